#!/usr/bin/env bash
# Installs what is missing, builds what the editor program needs (the CMake target
# vantor-program: today every library of the product) and starts the program once the application
# shell defines it (the executable orvex-vantor, which joins vantor-program by itself). Arguments
# go to the program.
#
# The tree is CI's plain tree, configured the same way (unity batches, no debug information) but
# optimised for the program (-O2, where CI compiles at -O1), and CI builds vantor-program in it
# on every run, so what this command builds is what CI has checked.
set -euo pipefail
cd "$(dirname "$0")/.."

# ccache keys on paths relative to the clone, so another clone of the same tree hits the cache.
export CCACHE_BASEDIR="$(pwd -P)"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DVANTOR_UNITY_BUILD=ON -DVANTOR_DEBUG_INFO=-g0 -DVANTOR_OPTIMIZATION= \
  -DVANTOR_LINKER=lld
cmake --build build -j "$(nproc)" --target vantor-program
if [ -f build/vantor-program-path ]; then
  exec "$(cat build/vantor-program-path)" "$@"
fi
echo "Built. The editor program does not exist yet; nothing to start."
