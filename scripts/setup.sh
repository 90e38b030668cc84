#!/usr/bin/env bash
# Shared by ./test.sh and ./run.sh: install missing Debian packages, then
# configure and build. Sourced, not run; sets BUILD_DIR.
set -euo pipefail

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${KESTRUM_BUILD_DIR:-$ROOT_DIR/build}"

kestrum_missing_packages() {
  local pkg
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg -s "$pkg" >/dev/null 2>&1 || ! dpkg -s "$pkg" 2>/dev/null | grep -q '^Status: install ok installed'; then
      printf '%s\n' "$pkg"
    fi
  done < "$ROOT_DIR/scripts/packages.txt"
}

# Two runs at once on one machine (two clones' ./test.sh) would both install,
# and the second would fail at once on the package manager's lock: each takes
# a lock of its own first, waiting at most KESTRUM_PACKAGE_LOCK_SECONDS (600)
# and saying so, looks again at what is missing once it has it, and lets the
# package manager wait as long for its own lock.
kestrum_install_packages() {
  local missing
  missing=$(kestrum_missing_packages | tr '\n' ' ')
  [[ -z "${missing// /}" ]] && return 0
  local wait_seconds="${KESTRUM_PACKAGE_LOCK_SECONDS:-600}"
  local lock="${TMPDIR:-/tmp}/kestrum-packages.lock" lock_fd=""
  if command -v flock >/dev/null 2>&1 && exec {lock_fd}>>"$lock"; then
    if ! flock -n "$lock_fd"; then
      echo "Waiting up to $wait_seconds s for another install of these packages to end: $missing" >&2
      if ! flock -w "$wait_seconds" "$lock_fd"; then
        echo "Another install of these packages still runs after $wait_seconds s ($lock): $missing" >&2
        exit 1
      fi
    fi
    missing=$(kestrum_missing_packages | tr '\n' ' ')
    if [[ -z "${missing// /}" ]]; then
      exec {lock_fd}>&-
      return 0
    fi
  fi
  local sudo=""
  if [[ $(id -u) -ne 0 ]]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "These packages are missing and cannot be installed without root or sudo: $missing" >&2
      exit 1
    fi
  fi
  echo "Installing: $missing"
  $sudo apt-get -o DPkg::Lock::Timeout="$wait_seconds" update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout="$wait_seconds" \
    install -y -qq --no-install-recommends $missing
  # The lock is held only while installing, not for the build and tests.
  [[ -n "$lock_fd" ]] && exec {lock_fd}>&-
  return 0
}

# The sanitized build: its own folder, clang, AddressSanitizer and
# UndefinedBehaviorSanitizer on every target, and the fuzz targets, which
# share its libraries. Sets BUILD_DIR and the settings the sanitizers run with.
kestrum_use_sanitized_build() {
  BUILD_DIR="${KESTRUM_SANITIZE_BUILD_DIR:-$ROOT_DIR/build-sanitize}"
  KESTRUM_CONFIGURE_ARGS=(-DCMAKE_CXX_COMPILER=clang++ -DKESTRUM_SANITIZE=ON -DKESTRUM_WITH_FUZZERS=ON)
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
}

KESTRUM_CONFIGURE_ARGS=()

kestrum_build() {
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  # The configure step picks the compiler cache and the linker itself and
  # says once which it uses.
  if [[ ! -f "$BUILD_DIR/CMakeCache.txt" ]]; then
    cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -G Ninja "${KESTRUM_CONFIGURE_ARGS[@]}" "$@"
  else
    cmake -S "$ROOT_DIR" -B "$BUILD_DIR" "${KESTRUM_CONFIGURE_ARGS[@]}" "$@" >/dev/null
  fi
  cmake --build "$BUILD_DIR" -j "$jobs"
}

kestrum_install_packages
