#!/usr/bin/env bash
# Installs what is missing and builds the project. There is no editor program yet: until the
# application shell exists this builds the libraries and stops.
set -euo pipefail
cd "$(dirname "$0")/.."

# ccache keys on paths relative to the clone, so another clone of the same tree hits the cache.
export CCACHE_BASEDIR="$(pwd -P)"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j "$(nproc)"
echo "Built. The editor program does not exist yet; nothing to start."
