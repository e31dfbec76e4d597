#!/usr/bin/env bash
# Installs what is missing, builds everything (unity build) and runs every test inside a network
# namespace that has only loopback; then builds and runs the messaging library's tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and fuzzes a connection's receiver for a
# minute with clang's libFuzzer. A crash, a leak or a failed check of the fuzzer fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)

cmake -S . -B build -G Ninja -DVANTOR_UNITY_BUILD=ON
# Every target includes only what it declares, before anything is compiled.
python3 scripts/check-includes.py build
cmake --build build -j "$jobs"

cmake -S . -B build-asan -G Ninja -DVANTOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-asan -j "$jobs"

cmake -S . -B build-fuzz -G Ninja -DVANTOR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
python3 scripts/check-includes.py build-fuzz
cmake --build build-fuzz -j "$jobs"

# Nothing a test sends may reach the machine's real interfaces.
unshare --net bash -c '
  set -euo pipefail
  ip link set lo up
  ctest --test-dir build --output-on-failure -j "$1"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$1"
  bash scripts/run-fuzzers.sh
' _ "$jobs"
