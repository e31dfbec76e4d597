#!/usr/bin/env bash
# Fuzzes every libFuzzer target of a fuzzing tree, as many at a time as there are cores. The
# targets, their seed and regression folders and their shares of the time are the rows of
# fuzz/FuzzTargets.cmake, which the tree writes to <tree>/fuzz-targets.txt. Each target grows its
# corpus in a scratch copy of its seeds, so the run never changes them.
#
# By default the targets share one budget of wall time, 90 seconds, by their shares: what CI runs,
# whatever the number of targets. --seconds N gives every target N seconds instead, for a longer
# search; --budget S changes the shared budget.
#
# An input that fails a target (a crash, a sanitizer report, a leak, a timeout) is moved into the
# target's regressions folder, the one its area's tests replay, so the next test run fails on it
# until it is fixed: commit it with the fix. Call this inside the test command's network namespace.
#
# Usage: scripts/run-fuzzers.sh [--tree DIR] [--budget SECONDS | --seconds N]
set -euo pipefail
cd "$(dirname "$0")/.."

tree=build-asan
budget=90
per_target=""
while [ $# -gt 0 ]; do
  case "$1" in
    --tree) tree=$2; shift 2 ;;
    --budget) budget=$2; shift 2 ;;
    --seconds) per_target=$2; shift 2 ;;
    *) echo "usage: $0 [--tree DIR] [--budget SECONDS | --seconds N]" >&2; exit 2 ;;
  esac
done
for number in "$budget" "${per_target:-1}"; do
  if ! [[ "$number" =~ ^[1-9][0-9]*$ ]]; then
    echo "run-fuzzers: seconds must be a positive whole number, not '$number'" >&2
    exit 2
  fi
done
if [ ! -f "$tree/fuzz-targets.txt" ]; then
  echo "run-fuzzers: no $tree/fuzz-targets.txt: configure and build a fuzzing tree first" >&2
  exit 2
fi

slots=$(nproc)
work="$(cd "$tree" && pwd)/fuzzing"
rm -rf "$work"
mkdir -p "$work"

# Each target's seconds: its share of the budget on every core, or the seconds asked for. Longest
# first, so the slots end together. A target takes about a second more than it is given, to start,
# to end and to check for leaks (30 targets on two cores ran 90 s of budget in 113 s): the shared
# budget leaves that second out for every target a slot runs, so the run ends within it.
total_share=$(awk '{ sum += $4 } END { print sum }' "$tree/fuzz-targets.txt")
targets=$(awk 'NF == 4' "$tree/fuzz-targets.txt" | wc -l)
fuzzing=$((budget - (targets + slots - 1) / slots))
plan=$(awk -v budget="$fuzzing" -v slots="$slots" -v total="$total_share" -v fixed="$per_target" '
  NF == 4 {
    seconds = fixed != "" ? fixed : int(budget * slots * $4 / total)
    if (seconds < 2) seconds = 2
    print seconds, $1, $2, $3
  }' "$tree/fuzz-targets.txt" | sort -rn)

pids=()
names=()
failed_names=()

# Prints the output of the oldest running target once it ends, and keeps what failed it.
finish_oldest() {
  local status=0 name=${names[0]} regressions artifact
  wait "${pids[0]}" || status=$?
  read -r regressions < "$work/$name.regressions"
  cat "$work/$name.log"
  if [ "$status" -ne 0 ]; then
    echo "=== ${name} failed (exit ${status})"
    failed_names+=("$name")
    for artifact in "$work/$name.artifacts"/*; do
      [ -e "$artifact" ] || continue
      mv "$artifact" "$regressions/"
      echo "=== kept $regressions/$(basename "$artifact"): its tests replay it; commit it with the fix"
    done
  fi
  pids=("${pids[@]:1}")
  names=("${names[@]:1}")
}

while read -r seconds name seeds regressions; do
  executable="$tree/fuzz/$name"
  if [ ! -x "$executable" ]; then
    echo "run-fuzzers: $executable is not built" >&2
    exit 1
  fi
  corpus="$work/$name.corpus"
  mkdir -p "$corpus" "$work/$name.artifacts" "$work/$name.tmp"
  cp "$seeds"/* "$corpus"/
  echo "$regressions" > "$work/$name.regressions"
  while [ "${#pids[@]}" -ge "$slots" ]; do
    finish_oldest
  done
  echo "=== ${name}: ${seconds} s"
  # Targets keep their scratch folders in a TMPDIR of their own, since libFuzzer's exit skips their
  # clean-up. Rejected input prints error traces on standard output: -close_fd_mask=1 keeps them
  # out. An input that runs for two minutes is a hang: some take several seconds on a busy machine
  # (a stereo change rebuilds much of the audio core).
  TMPDIR="$work/$name.tmp" "$executable" -max_total_time="$seconds" -timeout=120 \
    -print_final_stats=1 -close_fd_mask=1 -artifact_prefix="$work/$name.artifacts/" "$corpus" \
    > "$work/$name.log" 2>&1 &
  pids+=("$!")
  names+=("$name")
done <<< "$plan"
while [ "${#pids[@]}" -gt 0 ]; do
  finish_oldest
done
# The logs above are long; what failed is repeated last, where a shortened output still shows it.
for name in "${failed_names[@]}"; do
  echo "=== ${name} failed:"
  grep -E "ERROR|SUMMARY|deadly signal|Test unit written|Base64" "$work/$name.log" | head -20
done
rm -rf "$work"
[ "${#failed_names[@]}" -eq 0 ]
