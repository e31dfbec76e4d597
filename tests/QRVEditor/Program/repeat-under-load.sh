#!/usr/bin/env bash
# Runs one program test N times, J at a time, each in its own network namespace, beside B busy
# loops on the same cores, and prints how many passed. A start-up race shows here long before it
# shows in a single run.
#   tests/QRVEditor/Program/repeat-under-load.sh [N] [J] [B] [test name regex] [build tree]
set -u
runs=${1:-25}
parallel=${2:-3}
busy=${3:-6}
test=${4:-AModeKeyClickedAsSoonAsTheWindowMapsOpensItsMenu}
tree=${5:-build}
cores=2-14
logs=$(mktemp -d)

busyPids=()
for ((i = 0; i < busy; ++i)); do
    taskset -c "$cores" bash -c 'while :; do :; done' &
    busyPids+=($!)
done
stopBusy() { for pid in "${busyPids[@]}"; do kill "$pid" 2>/dev/null; done; }
trap stopBusy EXIT

runOne() {
    taskset -c "$cores" unshare --net bash -c \
        "ip link set lo up; ctest --test-dir '$tree' -R '$test' --output-on-failure" >"$logs/run-$1.log" 2>&1
}

passed=0
for ((run = 1; run <= runs; run += parallel)); do
    pids=()
    for ((k = run; k < run + parallel && k <= runs; ++k)); do
        runOne "$k" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do
        wait "$pid" && passed=$((passed + 1))
    done
done
echo "$passed of $runs passed under $busy busy loops, $parallel at a time; logs in $logs"
uptime
[ "$passed" -eq "$runs" ]
