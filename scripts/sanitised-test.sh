#!/usr/bin/env bash
# Runs one test process of a sanitised tree (the CTest command of its entries): the process's own
# command line, its output shown as it comes. LeakSanitizer checks for leaks at the process's exit
# by stopping every thread from a tracer of its own; now and then that tracer crashes itself
# ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal error") after every case has
# passed, a fault of the checker, not of the test. Such a process is run once more, and the second
# run's result stands; any other failure stands as it is.
# With VANTOR_TEST_CPU_LOG set, appends "<CPU seconds> <command line>" of each process to that
# file, so a developer can see where the tests' time goes (CTest records only wall time).
set -uo pipefail
log_cpu() {
  if [ -n "${VANTOR_TEST_CPU_LOG:-}" ]; then
    local record
    record=$(mktemp)
    times > "$record"
    awk -v cmd="$*" 'NR == 2 { split($1, u, "m"); split($2, s, "m");
      printf "%.1f %s\n", u[1] * 60 + u[2] + s[1] * 60 + s[2], cmd }' "$record" >> "$VANTOR_TEST_CPU_LOG"
    rm -f "$record"
  fi
}
log=$(mktemp)
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ] && grep -q "Tracer caught signal" "$log" &&
  grep -q "LeakSanitizer has encountered a fatal error" "$log" && ! grep -q "^\[  FAILED  \]" "$log"; then
  rm -f "$log"
  echo "=== The leak checker's tracer crashed after every case passed; running the process once more"
  "$@"
  status=$?
  log_cpu "$@"
  exit "$status"
fi
rm -f "$log"
log_cpu "$@"
exit "$status"
