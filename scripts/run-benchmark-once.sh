#!/usr/bin/env bash
# Starts a benchmark program once in its shortest form (VANTOR_BENCH_ONCE=1), as the plain tree's
# CTest does for every program under bench/: fails when the program exits with anything but 0 or
# prints a failure of its own (a run Google Benchmark reports an error for, a line saying it could
# not do its work or that it failed). No figure is checked. The libraries' own trace lines
# ("ERROR: ..."), which a benchmark's world may print on its way, are not the program's failures.
#
# Usage: scripts/run-benchmark-once.sh [--own-network] <program> [arguments...]
#   --own-network  in a network namespace of its own with loopback up (as root), for a program
#                  that listens on fixed ports
set -uo pipefail

own_network=0
if [ "${1:-}" = --own-network ]; then
  own_network=1
  shift
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT

export VANTOR_BENCH_ONCE=1
if [ "$own_network" = 1 ]; then
  unshare --net bash -c 'ip link set lo up && exec "$@"' _ "$@" > "$log" 2>&1
else
  "$@" > "$log" 2>&1
fi
status=$?
cat "$log"

failures=$(grep -E 'ERROR OCCURRED|[Cc]ould not|[Cc]annot |FAILED|[Ff]ailed to' "$log" \
  | grep -vE $'^(\e\\[[0-9;]*m)*ERROR: ' || true)
if [ "$status" -ne 0 ]; then
  echo "run-benchmark-once: $(basename "$1") exited with ${status}"
  exit 1
fi
if [ -n "$failures" ]; then
  echo "run-benchmark-once: $(basename "$1") reported:"
  echo "$failures"
  exit 1
fi
