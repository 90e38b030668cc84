#!/usr/bin/env bash
# Runs the fuzz targets from their seed corpora, two at a time, in the
# sanitized build (built first when needed).
#   fuzz/run.sh SECONDS [TARGET...]          each target SECONDS long
#   fuzz/run.sh --total SECONDS [TARGET...]  SECONDS for the whole run, shared
#                                            out evenly, but never less than
#                                            MIN_SECONDS (5) a target
# e.g. fuzz/run.sh 300 weld_tables, or fuzz/run.sh --total 120 as CI does, so
# that adding targets does not lengthen CI.
# New inputs go to build-sanitize/fuzz-work/corpus/<target>/, so a later run
# goes on from them. A finding fails the run; its reproducer is printed and
# kept in build-sanitize/fuzz-work/findings/<target>/.
set -euo pipefail
total=""
if [[ "${1:-}" == "--total" ]]; then
  total="${2:?--total takes a number of seconds}"
  shift 2
  seconds=""
else
  seconds="${1:-15}"
  shift || true
fi
min_seconds="${MIN_SECONDS:-5}"
parallel=2
for value in "$total" "$seconds" "$min_seconds"; do
  if [[ -n "$value" && ! "$value" =~ ^[0-9]+$ ]]; then
    echo "fuzz/run.sh: '$value' is not a whole number of seconds" >&2
    exit 2
  fi
done
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
kestrum_use_sanitized_build
kestrum_build >/dev/null

work="$BUILD_DIR/fuzz-work"
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for dir in "$ROOT_DIR"/fuzz/corpus/*/; do
    targets+=("$(basename "$dir")")
  done
fi

run_target() {
  local name="$1"
  mkdir -p "$work/corpus/$name" "$work/findings/$name"
  rm -f "$work/findings/$name"/*
  "$BUILD_DIR/bin/fuzz_$name" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/findings/$name/" \
    "$work/corpus/$name" "$ROOT_DIR/fuzz/corpus/$name" >"$work/$name.log" 2>&1
}

passed=0
found=0

report_target() {
  local name="$1" status="$2" done_line
  done_line=$(grep -aE '^#[0-9]+[[:space:]]+DONE' "$work/$name.log" | tail -1 |
    sed -E 's/^#([0-9]+)[[:space:]]+DONE[[:space:]]+cov: ([0-9]+) ft: ([0-9]+) corp: ([^ ]+).*/\1 runs, cov \2, ft \3, corpus \4/' || true)
  if [[ "$status" -eq 0 ]]; then
    printf '%-20s ok      %s\n' "$name" "${done_line:-(no summary)}"
    passed=$((passed + 1))
    return 0
  fi
  found=$((found + 1))
  printf '%-20s FINDING (exit %s)\n' "$name" "$status"
  grep -avE '^(INFO|#[0-9]+[[:space:]])' "$work/$name.log" | head -60
  local unit
  for unit in "$work/findings/$name"/*; do
    [[ -f "$unit" ]] || continue
    echo "Reproducer $unit ($(stat -c %s "$unit") bytes; run: $BUILD_DIR/bin/fuzz_$name $unit):"
    od -A d -t x1z -v "$unit" | head -64
  done
  return 1
}

# A total budget: two targets run at once, so each may take twice its share.
if [[ -n "$total" ]]; then
  seconds=$(( total * parallel / ${#targets[@]} ))
  (( seconds < min_seconds )) && seconds=$min_seconds
  echo "fuzz: ${#targets[@]} targets, ${seconds} s each, in about $(( (seconds * ${#targets[@]} + parallel - 1) / parallel )) s"
fi

mkdir -p "$work"
failed=0
declare -A pids=()
for name in "${targets[@]}"; do
  if [[ ! -x "$BUILD_DIR/bin/fuzz_$name" ]]; then
    echo "no fuzz target $name" >&2
    failed=1
    continue
  fi
  # Two at a time: one per core.
  while [[ ${#pids[@]} -ge $parallel ]]; do
    wait -n || true
    for running in "${!pids[@]}"; do
      if ! kill -0 "${pids[$running]}" 2>/dev/null; then
        wait "${pids[$running]}" && status=0 || status=$?
        report_target "$running" "$status" || failed=1
        unset "pids[$running]"
      fi
    done
  done
  run_target "$name" &
  pids[$name]=$!
done
for running in "${!pids[@]}"; do
  wait "${pids[$running]}" && status=0 || status=$?
  report_target "$running" "$status" || failed=1
done
echo "fuzz: $passed passed, $found failed"
exit "$failed"
