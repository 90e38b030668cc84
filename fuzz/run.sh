#!/usr/bin/env bash
# Runs the fuzz targets from their seed corpora, two at a time, in the
# sanitized build (built first when needed).
#   fuzz/run.sh --fixed [TARGET...]          each target a fixed number of
#                                            mutations from a fixed seed, as CI
#                                            does: one commit, one verdict
#   fuzz/run.sh SECONDS [TARGET...]          each target SECONDS long
#   fuzz/run.sh --total SECONDS [TARGET...]  SECONDS for the whole run, shared
#                                            out evenly, but never less than
#                                            MIN_SECONDS (5) a target
# e.g. fuzz/run.sh 300 weld_tables before a submission. The timed runs are
# randomly seeded and go on from what earlier runs found: new inputs go to
# build-sanitize/fuzz-work/corpus/<target>/. The fixed run starts from the
# committed seeds alone each time (fixed-runs.txt sets each target's number
# of mutations; FUZZ_SEED the seed, 1 unless set). A finding fails the run;
# its reproducer is printed and kept in build-sanitize/fuzz-work/findings/<target>/.
set -euo pipefail
total=""
fixed=""
if [[ "${1:-}" == "--fixed" ]]; then
  fixed=1
  shift
  seconds=""
elif [[ "${1:-}" == "--total" ]]; then
  total="${2:?--total takes a number of seconds}"
  shift 2
  seconds=""
else
  seconds="${1:-15}"
  shift || true
fi
min_seconds="${MIN_SECONDS:-5}"
# How long a fixed run waits for another fixed run of its target on this
# machine (another clone's) to be done with the target's scratch folder.
lock_seconds="${FUZZ_LOCK_SECONDS:-3600}"
parallel=2
seed="${FUZZ_SEED:-1}"
for value in "$total" "$seconds" "$min_seconds" "$seed" "$lock_seconds"; do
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

# The fixed number of mutations of a target: its line in fixed-runs.txt,
# else the line "*".
fixed_runs() {
  local name="$1" runs
  runs=$(awk -v t="$name" '$1 == t { print $2; exit }' "$ROOT_DIR/fuzz/fixed-runs.txt")
  [[ -n "$runs" ]] || runs=$(awk '$1 == "*" { print $2; exit }' "$ROOT_DIR/fuzz/fixed-runs.txt")
  echo "${runs:-1000}"
}

run_target() {
  local name="$1"
  mkdir -p "$work/findings/$name"
  rm -f "$work/findings/$name"/*
  if [[ -n "$fixed" ]]; then
    # Nothing but the committed seeds and the seed number decide what runs,
    # so the new inputs go to a folder emptied first. The time limit of one
    # input is generous: a slow machine must not turn a pass into a finding.
    # Nothing that differs between machines or runs may steer the
    # mutations: the seeds go in by a list in name order (a folder's listing
    # order differs between file systems), the scratch folder has one name,
    # addresses are not randomised, the corpus is never reloaded on a timer,
    # and the values the code compares are not taken as mutations (they
    # include file times and inode numbers).
    rm -rf "$work/fixed/$name"
    mkdir -p "$work/fixed/$name/new"
    local seeds
    seeds=$(find "$ROOT_DIR/fuzz/corpus/$name" -maxdepth 1 -type f | LC_ALL=C sort | paste -sd, -)
    printf '%s' "$seeds" >"$work/fixed/$name/seeds"
    # The scratch folder's one name is the same for every clone on the
    # machine, and each run empties it at its start and end: a run holds
    # the folder's lock for as long as it uses it, and another run of the
    # target waits its turn.
    local scratch="/tmp/kestrum-fuzz-fixed-$name" lock_fd
    exec {lock_fd}>>"$scratch.lock"
    if ! flock -n "$lock_fd"; then
      echo "fuzz: $name waits (up to $lock_seconds s) for another fixed run of it on this machine" >&2
      if ! flock -w "$lock_seconds" "$lock_fd"; then
        echo "fuzz: $name: another fixed run still holds $scratch after $lock_seconds s" >"$work/$name.log"
        return 3
      fi
    fi
    KESTRUM_FUZZ_SCRATCH="$scratch" $no_aslr \
      "$BUILD_DIR/bin/fuzz_$name" -seed="$seed" -runs="$(fixed_runs "$name")" -timeout=60 \
      -rss_limit_mb=2048 -reload=0 -use_cmp=0 -use_memmem=0 -print_final_stats=1 \
      -artifact_prefix="$work/findings/$name/" -seed_inputs="@$work/fixed/$name/seeds" \
      "$work/fixed/$name/new" >"$work/$name.log" 2>&1
    return
  fi
  mkdir -p "$work/corpus/$name"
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
no_aslr=""
if [[ -n "$fixed" ]]; then
  if setarch "$(uname -m)" -R true 2>/dev/null; then
    no_aslr="setarch $(uname -m) -R"
  else
    echo "fuzz: addresses stay randomised here (setarch -R refused), so a run may differ" >&2
  fi
  echo "fuzz: ${#targets[@]} targets, fixed mutations from seed $seed"
elif [[ -n "$total" ]]; then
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
