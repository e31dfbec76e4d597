#!/usr/bin/env bash
# ctest-once-more.sh <ctest arguments...>: runs CTest, giving a test that fails one more run.
#
# On a shared, loaded CI host a few of the 1,200 window and program suites miss a deadline in
# roughly one run in two (a slide that starts seconds late under a sanitiser); a run that fails
# does not land. A test that fails twice still fails the run, and so does any sanitiser report,
# in either run: a race or a memory fault seen once is a fault, not load. The tests that passed
# only on their second run are named at the end, so a flake stays visible.
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT
ctest --repeat until-pass:2 "$@" 2>&1 | tee "$log"
rc=${PIPESTATUS[0]}

if grep -q -E '(ERROR: (Address|Leak)Sanitizer|WARNING: ThreadSanitizer|SUMMARY: ThreadSanitizer)' "$log"; then
  echo "A sanitiser reported a fault (above): the run fails, whatever a second run of its test did" >&2
  rc=1
fi
# A test CTest ran again shows one line per run ("Test #N: name ... ***Failed", then its rerun's):
# those whose last run passed.
# Two executables may hold suites of one name: a test is told by its number.
again=$(awk '/^ *([0-9]+\/[0-9]+ )?Test +#[0-9]+: / {
    id = $0; sub(/^.*Test +#/, "", id); sub(/:.*/, "", id)
    name = $0; sub(/^.*Test +#[0-9]+: /, "", name); sub(/ .*/, "", name)
    names[id] = name; runs[id]++; passed[id] = ($0 ~ / Passed /) }
  END { for (id in runs) if (runs[id] > 1 && passed[id]) print names[id] }' "$log" | sort)
if [ -n "$again" ]; then
  echo "Passed only on a second run (a flake to mend):"
  echo "$again" | sed 's/^/  /'
fi
# The ten slowest tests of this run, by their last run's time ("Test #N: name .... Passed 1.23 sec"):
# printed here and, where the caller names a file ($VANTOR_SLOWEST_TESTS), kept for its summary.
slowest=$(awk '/^ *([0-9]+\/[0-9]+ )?Test +#[0-9]+: .* sec$/ {
    name = $0; sub(/^.*Test +#[0-9]+: /, "", name); sub(/ .*/, "", name)
    seconds = $(NF - 1); last[name] = seconds }
  END { for (name in last) printf "%9.1f s  %s\n", last[name], name }' "$log" | sort -rn | head -10)
if [ -n "$slowest" ]; then
  tree=$(printf '%s\n' "$@" | awk 'previous == "--test-dir" { print } { previous = $0 }')
  label=$(printf '%s\n' "$@" | awk 'previous == "-L" { print } { previous = $0 }')
  heading="Slowest tests of ${tree:-the tree}${label:+ (labels $label)}:"
  printf '%s\n%s\n' "$heading" "$slowest"
  if [ -n "${VANTOR_SLOWEST_TESTS:-}" ]; then
    printf '%s\n%s\n' "$heading" "$slowest" >> "$VANTOR_SLOWEST_TESTS"
  fi
fi
exit "$rc"
