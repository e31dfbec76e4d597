#!/usr/bin/env bash
# Installs what is missing, builds the editor program (the CMake target vantor-program: the
# executable orvex-vantor and what it links, not the tests, benchmarks or fuzz targets) and
# starts it. Arguments go to the program.
#
# The tree is CI's plain tree, configured the same way (unity batches, no debug information) but
# optimised for the program (-O2, where CI compiles at -O1 and -O0), and CI builds vantor-program in
# it on every run, so what this command builds is what CI has checked. Offline the program listens
# on loopback only (the KVNet port 51321 and MIDI over TCP, 51325); it still looks for units by
# broadcast, so it runs in a network namespace of its own with only loopback (as root), and nothing
# it sends leaves the machine. Its window reaches the display through the display's socket file,
# which the namespace leaves alone.
set -euo pipefail
cd "$(dirname "$0")/.."

# ccache keys on paths relative to the clone, so another clone of the same tree hits the cache.
export CCACHE_BASEDIR="$(pwd -P)"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

bash scripts/install-deps.sh
# With clang, as the test command's plain tree, so both commands keep one tree in build/; every
# library at the build type's -O2, where the test command leaves some at -O0.
cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_UNITY_BUILD=ON -DVANTOR_DEBUG_INFO=-g0 \
  -DVANTOR_OPTIMIZATION= -DVANTOR_FORMS_OPTIMIZATION= -DVANTOR_LINKER=lld
cmake --build build -j "$(nproc)" --target vantor-program
if [ ! -f build/vantor-program-path ]; then
  echo "The build defines no editor program; nothing to start." >&2
  exit 1
fi
exec unshare --net bash -c 'ip link set lo up && exec "$0" "$@"' "$(cat build/vantor-program-path)" "$@"
