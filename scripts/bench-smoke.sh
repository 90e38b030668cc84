#!/usr/bin/env bash
# The benchmarks' smoke run: every benchmark program built and each of its
# benchmarks run once. The programs are turned on in the plain build folder
# (KESTRUM_BUILD_DIR, else build/): they only add targets, so what ./test.sh
# built there is reused, and the option is put back as it was at the end, so
# a later ./test.sh builds what it built before. The programs run side by
# side, each in a scratch folder of its own. Fails when one does not build,
# ends in an error, or reports an error for a benchmark (a joint that is not
# designed OK among them).
set -euo pipefail
started=$SECONDS
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

building=$SECONDS
cache="$BUILD_DIR/CMakeCache.txt"
was=OFF
[[ -f "$cache" ]] && was=$(sed -n 's/^KESTRUM_WITH_BENCHMARKS:BOOL=//p' "$cache")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kestrum-bench-smoke.XXXXXX")
trap 'rm -rf "$scratch"; cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -DKESTRUM_WITH_BENCHMARKS="${was:-OFF}" >/dev/null' EXIT
if [[ -f "$cache" ]]; then
  cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -DKESTRUM_WITH_BENCHMARKS=ON >/dev/null
else
  cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -G Ninja -DKESTRUM_WITH_BENCHMARKS=ON
fi
cmake --build "$BUILD_DIR" --target benchmarks -j "$(nproc 2>/dev/null || echo 2)"
built=$((SECONDS - building))

# A benchmark whose name holds "LongRun" runs for minutes (a whole
# program on a building's 10,000 blocks): the smoke run leaves it out; run
# it by hand with --benchmark_filter=LongRun.
# One program: its benchmarks once each (Google Benchmark 1.7 stops a
# benchmark after its first iteration when the minimum time is 0; a fixed
# count such as Iterations(1) stands), with its own temporary folder, user
# folder and working folder. Prints one line; fails on an error.
smoke_one() {
  local program=$1 scratch=$2 name folder start status=0
  name=$(basename "$program")
  folder="$scratch/$name"
  mkdir -p "$folder/tmp" "$folder/home"
  start=$(date +%s.%N)
  (cd "$folder" && TMPDIR="$folder/tmp" KESTRUM_HOME="$folder/home" "$program" \
    --benchmark_min_time=0 --benchmark_filter=-LongRun --benchmark_out="$folder/result.json" \
    --benchmark_out_format=json >"$folder/output.txt" 2>&1) || status=$?
  local seconds
  seconds=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
  local errors=""
  if [[ -f "$folder/result.json" ]]; then
    errors=$(grep -o '"error_message": "[^"]*"' "$folder/result.json" || true)
  fi
  if [[ $status -ne 0 || -n "$errors" || ! -f "$folder/result.json" ]]; then
    printf 'FAILED %s (%ss, exit %d)\n' "$name" "$seconds" "$status"
    [[ -n "$errors" ]] && sed 's/^/  /' <<<"$errors"
    if [[ $status -ne 0 || ! -f "$folder/result.json" ]]; then
      tail -n 20 "$folder/output.txt" | sed 's/^/  | /'
    fi
    return 1
  fi
  printf 'ok     %s (%ss)\n' "$name" "$seconds"
}
export -f smoke_one

list="$BUILD_DIR/benchmarks.txt"
count=$(grep -c . "$list")
failed=0
xargs -a "$list" -P "$(nproc 2>/dev/null || echo 2)" -I{} bash -c 'smoke_one "$1" "$2"' _ {} "$scratch" ||
  failed=1
echo "bench-smoke: $count programs, built in ${built}s, whole stage $((SECONDS - started))s"
if [[ $failed -ne 0 ]]; then
  echo "bench-smoke: a benchmark failed" >&2
  exit 1
fi
