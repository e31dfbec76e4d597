#!/usr/bin/env bash
# Runs one test process of a sanitised tree (the CTest command of its entries): the process's own
# command line, its output shown as it comes. LeakSanitizer checks for leaks at the process's exit
# by stopping every thread from a tracer of its own; now and then that tracer crashes itself
# ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal error") after every case has
# passed, a fault of the checker, not of the test. Such a process is run once more, and the second
# run's result stands; any other failure stands as it is.
set -uo pipefail
log=$(mktemp)
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ] && grep -q "Tracer caught signal" "$log" &&
  grep -q "LeakSanitizer has encountered a fatal error" "$log" && ! grep -q "^\[  FAILED  \]" "$log"; then
  rm -f "$log"
  echo "=== The leak checker's tracer crashed after every case passed; running the process once more"
  "$@"
  exit $?
fi
rm -f "$log"
exit "$status"
