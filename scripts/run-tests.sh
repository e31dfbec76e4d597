#!/usr/bin/env bash
# Installs what is missing, checks that every target includes only what it declares, builds
# everything (unity build) and runs every test inside a network namespace that has only loopback;
# then builds every library and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# (unity build too) and runs them again, runs the messaging library's tests once more under
# ThreadSanitizer, and fuzzes every parser of outside bytes briefly with clang's libFuzzer. A
# failed test, a sanitizer report, a data race, a crash, a leak or a failed check of the fuzzer
# fails the run. Prints how long each phase took, and all of them again at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

# ccache keys on paths relative to the clone, so a build in another clone of the same tree (or
# in a fresh CI checkout) reuses what this one compiled.
export CCACHE_BASEDIR="$(pwd -P)"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

jobs=$(nproc)

timings=()
# phase <name> <command...>: runs one phase of the run and prints its time.
phase() {
  local name=$1 start seconds
  shift
  echo "=== ${name}"
  start=$(date +%s%N)
  "$@"
  seconds=$(printf '%.1f' "$((($(date +%s%N) - start) / 1000000))e-3")
  timings+=("$(printf '%-16s %7s s' "${name}" "${seconds}")")
  echo "=== ${name}: ${seconds} s"
}
summary() {
  echo "=== Time per phase"
  printf '%s\n' "${timings[@]}"
}
trap summary EXIT

# isolated <command...>: runs the command in a network namespace that has only loopback, so
# nothing a test sends reaches the machine's real interfaces.
isolated() {
  unshare --net bash -c 'set -euo pipefail; ip link set lo up; "$@"' _ "$@"
}

phase install bash scripts/install-deps.sh

# No debug information in the plain tree and line tables only in the others: a failing test names
# its file and line itself, a sanitizer's report needs no more, and full -g costs a quarter of
# the compile.
phase "configure" cmake -S . -B build -G Ninja -DVANTOR_UNITY_BUILD=ON -DVANTOR_DEBUG_INFO=-g0
phase "configure asan" cmake -S . -B build-asan -G Ninja -DVANTOR_SANITIZE=ON \
  -DVANTOR_UNITY_BUILD=ON -DCMAKE_BUILD_TYPE=Debug -DVANTOR_DEBUG_INFO=-g1
phase "configure tsan" cmake -S . -B build-tsan -G Ninja -DVANTOR_TSAN=ON -DVANTOR_UNITY_BUILD=ON \
  -DVANTOR_DEBUG_INFO=-g1
phase "configure fuzz" cmake -S . -B build-fuzz -G Ninja -DVANTOR_FUZZ=ON -DVANTOR_UNITY_BUILD=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_DEBUG_INFO=-g1
# Every target of every tree includes only what it declares, before anything is compiled.
phase "check includes" python3 scripts/check-includes.py build build-asan build-tsan build-fuzz

phase "build" cmake --build build -j "$jobs"
phase "tests" isolated ctest --test-dir build --output-on-failure -j "$jobs"

phase "build asan" cmake --build build-asan -j "$jobs"
phase "tests asan" isolated env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

phase "build tsan" cmake --build build-tsan -j "$jobs"
phase "tests tsan" isolated env \
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/KVNet/ThreadSanitizer.supp" \
  ctest --test-dir build-tsan --output-on-failure -j "$jobs"

phase "build fuzz" cmake --build build-fuzz -j "$jobs"
phase "fuzz" isolated bash scripts/run-fuzzers.sh --tree build-fuzz
