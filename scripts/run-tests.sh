#!/usr/bin/env bash
# The test command, what CI runs (.ci/run). Installs what is missing, checks that every target
# includes only what it declares and links downward only, compiles alone every source changed
# since the last green run, then builds and tests four trees:
#
#   build       clang at -O1 (the forms, the UI model and the widgets at -O0), unity batches, no
#               debug information: the program's libraries (what scripts/run-editor.sh builds,
#               there at -O2), the benchmarks (each started once in its shortest form, no figure
#               checked: label Benchmarks, scripts/run-benchmark-once.sh) and
#               the tests only this tree runs: those of several units (label Slow) and the
#               allocation tests (the CMake target vantor-plain-ci);
#   build-asan  clang, every library and test instrumented for AddressSanitizer and
#               UndefinedBehaviorSanitizer, the fuzz targets and the libraries they link for
#               libFuzzer's coverage too, and the fuzz targets on the same libraries: runs every
#               test but the Slow ones, one process per test suite,
#               then fuzzes every target within one budget of time (scripts/run-fuzzers.sh);
#   build-tsan  clang with ThreadSanitizer: the test executables marked THREAD_SANITISED (our
#               own threads below the rack and surface, the syscall thread's drivers), and (but
#               with VANTOR_TSAN_CHANGED=0) those whose threads can run what changed since the
#               last green run: that call it, or run a whole unit and link it (every one when
#               that cannot be told: scripts/thread-sanitiser-selection.py), with a
#               suite that started a thread in the clang tree's run (other than those Qt starts
#               for its own work and the waiting threads every rack and surface starts, unless
#               the executable drives those), and the libraries they link, run again, one
#               process per suite, but for the suites that started none;
#   build-alone no unity batches, configured only to compile the changed sources alone.
#
# A failed test, a sanitizer report, a data race, a crash, a leak or a failed check of the
# fuzzer fails the run. Prints how long each phase took, and all of them again at the end. A run
# that passes on a clean checkout records its commit as the last green run.
set -euo pipefail
cd "$(dirname "$0")/.."

# ccache keys on paths relative to the clone, so a build in another clone of the same tree (or
# in a fresh CI checkout) reuses what this one compiled.
export CCACHE_BASEDIR="$(pwd -P)"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

jobs=$(nproc)
# The builds run one compile more than there are cores: a build of as many as the cores left a
# core idle an eighth of the plain tree's build (1,026 CPU seconds in 590 s on two cores) while a
# job waited on its precompiled header, its moc step or a link, and the largest compile takes
# half a gigabyte.
build_jobs=$((jobs + 1))
# Links run at most one per 3 GB of the machine's memory: a sanitised test executable's link takes
# about 650 MB, the fuzz targets' more, and at the end of the clang tree's build they all come
# at once, while the plain tree's tests (whole editors and racks) run beside it.
memory_gb=$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo)
link_jobs=$((memory_gb / 3))
if [ "$link_jobs" -lt 1 ]; then
  link_jobs=1
elif [ "$link_jobs" -gt "$build_jobs" ]; then
  link_jobs=$build_jobs
fi
link_pool=(-DCMAKE_JOB_POOLS="link=${link_jobs}" -DCMAKE_JOB_POOL_LINK=link)
# On a machine of a few cores, every core already runs a compile or a link: lld's own threads then
# only cost CPU (a sanitised test executable's link took a tenth more with them than with one).
linker_threads=(-DVANTOR_LINKER_THREADS=)
if [ "$jobs" -le 4 ]; then
  linker_threads=(-DVANTOR_LINKER_THREADS=1)
fi

timings=()
declare -A beside_pids=() beside_dirs=()
# cpu_total: the CPU seconds (user and system) of every process this shell has waited for so far.
# times must run in this shell, not in a command substitution's.
cpu_now() {
  local record
  record=$(mktemp)
  times > "$record"
  cpu_total=$(awk 'END { split($1, u, "m"); split($2, s, "m"); printf "%.1f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$record")
  rm -f "$record"
}
# seconds_since <start>: the wall seconds, to a tenth, since <start> (from date +%s%N).
seconds_since() {
  printf '%.1f' "$((($(date +%s%N) - $1) / 1000000))e-3"
}
# phase <name> <command...>: runs one phase of the run and prints its wall and CPU time; on a busy
# machine the CPU time, divided by the cores, is the better measure of what the phase costs.
phase() {
  local name=$1 start cpu_start seconds cpu
  shift
  echo "=== ${name}"
  start=$(date +%s%N)
  cpu_now
  cpu_start=$cpu_total
  "$@"
  seconds=$(seconds_since "$start")
  cpu_now
  cpu=$(awk -v a="$cpu_start" -v b="$cpu_total" 'BEGIN { printf "%.1f", b - a }')
  timings+=("$(printf '%-16s %7s s wall %8s s CPU' "${name}" "${seconds}" "${cpu}")")
  echo "=== ${name}: ${seconds} s wall, ${cpu} s CPU"
}
run_start=$(date +%s%N)
# Each tree's CTest run adds its ten slowest tests here (scripts/ctest-once-more.sh); the summary
# prints them, so a test that grows slow is seen without reading the whole log.
VANTOR_SLOWEST_TESTS=$(mktemp)
export VANTOR_SLOWEST_TESTS
summary() {
  if [ -s "$VANTOR_SLOWEST_TESTS" ]; then
    echo "=== Ten slowest tests of each tree"
    cat "$VANTOR_SLOWEST_TESTS"
  fi
  rm -f "$VANTOR_SLOWEST_TESTS"
  echo "=== Time per phase (${jobs} cores)"
  printf '%s\n' "${timings[@]}"
  cpu_now
  printf '%-16s %7s s wall %8s s CPU\n' total "$(seconds_since "$run_start")" "$cpu_total"
}
# A phase still running beside the others when the run stops (a failed build) stops with it.
stop_tree() {
  local child
  for child in $(pgrep -P "$1" || true); do
    stop_tree "$child"
  done
  kill "$1" 2> /dev/null || true
}
on_exit() {
  local pid
  for pid in "${beside_pids[@]}"; do
    stop_tree "$pid"
  done
  if [ -n "${scratch:-}" ]; then
    rm -rf "$scratch"
  fi
  summary
}
trap on_exit EXIT

# The tests' scratch files (QTemporaryDir, TMPDIR) go to a folder of the run's own on the
# machine's RAM file system, where it has one with room: a show store writes and syncs a file for
# every scene, and on disk the kernel's side of that was half the show suites' CPU time (the show
# archive's suite took 35 CPU seconds where it took 53). Removed when the run ends.
scratch=""
shm_free_mb=$(df --output=avail -B 1M /dev/shm 2> /dev/null | awk 'NR == 2 { print $1 }')
if [ "$(stat -f -c %T /dev/shm 2> /dev/null)" = tmpfs ] && [ "${shm_free_mb:-0}" -ge 4096 ]; then
  scratch=$(mktemp -d /dev/shm/vantor-tests.XXXXXX)
fi

# isolated <command...>: runs the command in a network namespace that has only loopback, so
# nothing a test sends reaches the machine's real interfaces, with the tests' scratch folder.
isolated() {
  unshare --net bash -c 'set -euo pipefail; ip link set lo up; "$@"' _ \
    env ${scratch:+TMPDIR="$scratch"} "$@"
}

# beside <name> <command...>: starts a phase in the background, to run beside the phases that
# follow; its output goes to a log. A phase that mostly waits (on sockets, timers, a fixed time
# budget) leaves cores idle that the next phase's compile can take. That compile runs niced
# (niced), so the phase beside it keeps the CPU whenever it wants it.
# joined <name>: waits for it, prints its log, its wall and its CPU time, and fails if it failed.
# The phase during which it ends counts its CPU time in its own too, as the shell collects it then.
beside() {
  local name=$1 dir
  shift
  dir=$(mktemp -d)
  beside_dirs[$name]=$dir
  echo "=== ${name} (in the background; its output follows when it ends)"
  (
    start=$(date +%s%N)
    rc=0
    "$@" > "$dir/log" 2>&1 || rc=$?
    seconds_since "$start" > "$dir/wall"
    cpu_now
    echo "$cpu_total" > "$dir/cpu"
    exit "$rc"
  ) &
  beside_pids[$name]=$!
}
joined() {
  local name=$1 dir rc=0 wall cpu
  dir=${beside_dirs[$name]}
  wait "${beside_pids[$name]}" || rc=$?
  unset "beside_pids[$name]"
  echo "=== ${name}: its output"
  cat "$dir/log"
  wall=$(cat "$dir/wall")
  cpu=$(cat "$dir/cpu")
  rm -rf "$dir"
  echo "=== ${name} took ${wall} s of wall time and ${cpu} s of CPU"
  return "$rc"
}
niced() {
  nice -n 15 "$@"
}
# once_more_if_failed <command...>: a build that fails is run once more, saying so. A compiler or
# linker that crashed (out of memory, a signal: CI saw clang's crash report on one link of the
# clang tree's, which built at once when run again) fails only once; a fault of the code fails
# the second build too, at the same step.
once_more_if_failed() {
  "$@" && return 0
  echo "=== The build failed: building once more, to tell a step that crashed from a fault of the code"
  "$@"
}

phase install bash scripts/install-deps.sh

# The four trees configure at once: each configure is one process, so one after another they
# leave a core idle; four of them on two cores take less than half the time (13 s where 31).
configure_trees() {
  # No debug information in the plain and clang trees and line tables only in the thread
  # sanitiser's: a failing test names its file and line itself, full -g costs a quarter of the
  # compile, and the line tables were a ninth of the clang tree's library compile, where an
  # AddressSanitizer report still names every frame's function (a developer's tree with -g gives
  # the lines); a data race's report is the hardest to read back to its source, so it keeps
  # them. Every tree builds at -O1, which compiles faster than -O2 (CI times nothing: the
  # benchmarks are built, not run), but for the layers below that each tree puts at -O0; the
  # sanitised trees keep assertions (Debug).
  # Every tree links with lld, which links the large test executables several times faster than
  # the default linker. The plain tree compiles with clang, as scripts/run-editor.sh does: cold,
  # with the same flags, the program's libraries took 706 CPU s where gcc took 882. gcc still
  # compiles every source a change touches (build-alone).
  # Its tests' own sources compile at -O0, as in the sanitised trees, and so do the libraries
  # between the forms and the rack and surface: the forms, the UI model, the widgets, the
  # editor's and the IP controllers' own. Its tests run whole racks, surfaces and editors across
  # units and spend their time in the rack, the surface, KVNet and the shared code, which stay at
  # -O1: paired on four cores each, the tree's CI target built cold in 781 CPU s where it took
  # 915 with every library at -O1, and its tests took 141 CPU s where 136.
  # The benchmarks built here time nothing; scripts/run-editor.sh configures the tree at -O2
  # throughout, where the README times them.
  beside "configure plain" cmake -S . -B build -G Ninja "${link_pool[@]}" "${linker_threads[@]}" \
    -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_UNITY_BUILD=ON -DVANTOR_DEBUG_INFO=-g0 \
    -DVANTOR_OPTIMIZATION=-O1 -DVANTOR_TEST_OPTIMIZATION=-O0 -DVANTOR_FORMS_OPTIMIZATION=-O0 \
    "-DVANTOR_FORMS_OPTIMIZATION_FOLDERS=TouchScreen;QRVCommon/TouchScreen;QRVQtGUIComponents;QtGUIComponents;QRVEditor;IPController" \
    -DVANTOR_LINKER=lld
  # The clang tree compiles the tests' own sources at -O0: instrumented for both sanitizers and
  # coverage, they were two thirds of its compile at -O1 and take less than half of that at -O0,
  # while the libraries the tests exercise stay at -O1. So do the touch screen's shell and forms,
  # about half of its library compile, where a batch takes 55% of its CPU at -O0 and the tests
  # spend little of their time.
  beside "configure asan" cmake -S . -B build-asan -G Ninja "${link_pool[@]}" "${linker_threads[@]}" \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DVANTOR_FUZZ=ON -DVANTOR_UNITY_BUILD=ON -DCMAKE_BUILD_TYPE=Debug -DVANTOR_OPTIMIZATION=-O1 \
    -DVANTOR_TEST_OPTIMIZATION=-O0 -DVANTOR_FORMS_OPTIMIZATION=-O0 -DVANTOR_DEBUG_INFO=-g0 \
    -DVANTOR_LINKER=lld
  # The thread sanitiser's tree likewise, where the instrumented compile of the tests' own
  # sources was the larger half of the tree and takes 30% less at -O0 (the sanitizer instruments
  # every access at either level), while the libraries, where the tests spend their time, stay
  # at -O1. With clang: side by side with gcc, it compiled the 57 test executables and their
  # libraries with a fifth less CPU, and its runtime ran their tests with a third less.
  beside "configure tsan" cmake -S . -B build-tsan -G Ninja "${link_pool[@]}" "${linker_threads[@]}" \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DVANTOR_TSAN=ON -DVANTOR_UNITY_BUILD=ON \
    -DCMAKE_BUILD_TYPE=Debug -DVANTOR_OPTIMIZATION=-O1 -DVANTOR_TEST_OPTIMIZATION=-O0 \
    -DVANTOR_DEBUG_INFO=-g1 -DVANTOR_LINKER=lld
  # Without unity batches or precompiled headers, so a source compiles with its own includes only.
  beside "configure alone" cmake -S . -B build-alone -G Ninja -DVANTOR_UNITY_BUILD=OFF \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DCMAKE_BUILD_TYPE=Debug -DVANTOR_DEBUG_INFO=-g0
  local failed=0 tree
  for tree in plain asan tsan alone; do
    joined "configure ${tree}" || failed=1
  done
  return "$failed"
}
phase "configure" configure_trees
# Every target of every tree includes only what it declares, before anything is compiled.
phase "check includes" python3 scripts/check-includes.py build build-asan build-tsan build-alone
# Every class moc reads is compiled with its own source, not in a translation unit of its own.
phase "check moc includes" python3 scripts/check-moc-includes.py
phase "compile alone" python3 scripts/compile-alone.py build-alone -j "$jobs"
# Besides the executables marked THREAD_SANITISED, the thread sanitiser's tree runs those whose
# threads can run what changed since the last green run (by the rule of the compile-alone check:
# those that call it, and those that run a whole unit and link it), so a change to a thread of the
# rack, the surface or a form gets its race check in the run that lands it. The
# tree is configured again with that list (VANTOR_TSAN_TESTS) beside the plain build, which takes
# the cores one configure leaves idle; its tests are listed only once that has ended.
# VANTOR_TSAN_CHANGED=0 leaves the selection out: the tree runs the always-sanitised ones only
# (configured so again, as a tree that ran a selection before keeps it in its cache). A selection
# the script cannot give at all runs every executable, saying so: never fewer.
select_tsan_tests() {
  local definitions
  if [ "${VANTOR_TSAN_CHANGED:-1}" = 0 ]; then
    echo "thread sanitiser: the executables marked THREAD_SANITISED only (VANTOR_TSAN_CHANGED=0)"
    tsan_definitions=(-DVANTOR_TSAN_EVERY_TEST=OFF -DVANTOR_TSAN_TESTS=)
  elif definitions=$(python3 scripts/thread-sanitiser-selection.py build-tsan); then
    mapfile -t tsan_definitions <<< "$definitions"
  else
    echo "thread sanitiser: every test executable, as the selection script failed"
    tsan_definitions=(-DVANTOR_TSAN_EVERY_TEST=ON -DVANTOR_TSAN_TESTS=)
  fi
}
phase "select tsan" select_tsan_tests
beside "configure tsan again" cmake -S . -B build-tsan "${tsan_definitions[@]}"

# The program's libraries, the benchmarks and the tests only this tree runs, with clang, as
# scripts/run-editor.sh builds the program; every source a change touches compiles alone with gcc
# above, tests included.
phase "build" once_more_if_failed cmake --build build -j "$build_jobs" --target vantor-plain-ci
# Its tests wait on sockets and timers (26 CPU seconds in 63 s on two cores): they run beside the
# clang tree's build, which takes the cores they leave idle.
beside "tests" isolated bash scripts/ctest-once-more.sh --test-dir build -L '^(Slow|Allocation|Scripts|Benchmarks)$' \
  --output-on-failure -j "$jobs"

# The sanitised tests wait on sockets and timers for part of their time (the clang tree's took
# 903 s of CPU in 547 s on two cores, a sixth of it idle): one test more for every two cores
# keeps the cores busy.
test_jobs=$((jobs + (jobs + 1) / 2))

# The clang tree's tests record which suites start a thread (tests/support/ThreadStartRecord.h);
# the thread sanitiser's run leaves out those that start none, or none but those Qt starts for its
# own work (its X event queue, QML loader, thread pool), whose program has no race to show, and
# those whose only threads besides are the waiting ones every rack and surface starts: the suites
# of the executables that drive those (DRIVES_WAITING_THREADS) run them for races.
thread_starts="$PWD/build-asan/thread-starts"
rm -rf "$thread_starts"
mkdir -p "$thread_starts"
report_thread_starts() {
  local all free waiting_only
  all=$(find "$thread_starts" -type f | wc -l)
  free=$(find "$thread_starts" -type f -exec grep -L -v -E '^0( 0( 0)?)?$' {} + | wc -l)
  # Every suite without threads would mean a counter that counted nothing, not a tree without any.
  if [ "$all" -eq 0 ] || [ "$free" -eq "$all" ]; then
    echo "The clang tree's run recorded no suite starting a thread: the thread start counter failed" >&2
    return 1
  fi
  # Lines read "<threads started> <of them waiting threads> <of them Qt's own>".
  waiting_only=$(find "$thread_starts" -type f -exec awk '
    FNR == 1 { if (NR > 1 && only && some) n++; only = 1; some = 0 }
    { if ($1 > $2 + $3) only = 0; if ($1 > 0) some = 1 }
    END { if (only && some) n++; print n + 0 }' {} + | awk '{ n += $1 } END { print n + 0 }')
  echo "${free} of ${all} suites started no thread in the clang tree's run, and ${waiting_only} none but" \
    "waiting threads and those Qt starts for its own work: the thread sanitiser's run leaves them" \
    "out (those with waiting threads where the executable does not drive them)"
}

phase "build asan" once_more_if_failed niced cmake --build build-asan -j "$build_jobs"
phase "tests (end)" joined "tests"

# The clang tree's tests leave a twelfth of the cores idle while suites wait (1,361 CPU s in 738 s
# on two cores): the thread sanitiser's tree compiles the libraries its executables link beside
# them, niced, so the tests keep the CPU whenever they want it. Which executables have a suite to
# run is known only after the tests, so this builds the libraries of every executable the tree
# has; a failure here is left to the tree's own build below, which reports it.
joined "configure tsan again"
tsan_libraries=()
if tsan_library_list=$(python3 scripts/thread-sanitiser-targets.py build-tsan --libraries) &&
    [ -n "$tsan_library_list" ]; then
  mapfile -t tsan_libraries <<< "$tsan_library_list"
  beside "tsan libraries" niced cmake --build build-tsan -j "$build_jobs" --target "${tsan_libraries[@]}"
fi
tsan_libraries_end() {
  if [ "${#tsan_libraries[@]}" -gt 0 ]; then
    joined "tsan libraries" ||
      echo "=== The thread sanitiser's libraries did not all build beside the tests: its build below tries again"
  fi
}
# A process that hangs fails after 15 minutes, named by CTest, where it held the run until CI's
# own limit: a program pass whose checks stopped a step before it closed the window turned for
# 514 s until stopped by hand. The longest suite took 141 s of wall time on a machine loaded
# with three times as many jobs as cores.
phase "tests asan" isolated env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LD_PRELOAD="$PWD/build-asan/tests/support/libThreadStartCounter.so" \
  VANTOR_RECORD_THREAD_STARTS="$thread_starts" \
  bash scripts/ctest-once-more.sh --test-dir build-asan --output-on-failure --timeout 900 -j "$test_jobs"

report_thread_starts
# Only the test executables with a suite to run: one none of whose suites started a thread (but
# the waiting ones) is not built there at all. gcc still compiles every source a
# change touches alone (build-alone).
tsan_list=$(VANTOR_SKIP_THREAD_FREE_SUITES="$thread_starts" python3 scripts/thread-sanitiser-targets.py build-tsan)
mapfile -t tsan_targets <<< "$tsan_list"
echo "The thread sanitiser's tree builds ${#tsan_targets[@]} test executables"
# Fuzzing has a fixed budget of wall time, and its targets start, end and check for leaks in part
# of it (169 CPU seconds in 100 s on two cores): the thread sanitiser's build, niced, takes what
# they leave, and fuzzing keeps its cores whenever it wants them.
beside "fuzz" isolated bash scripts/run-fuzzers.sh --tree build-asan
phase "tsan libs (end)" tsan_libraries_end
phase "build tsan" once_more_if_failed niced cmake --build build-tsan -j "$build_jobs" --target "${tsan_targets[@]}"
phase "fuzz (end)" joined "fuzz"
# Qt Quick renders on the GUI thread here: its threaded render loop hands the scene over to the
# render thread and back through Qt's own futex waits, which the sanitiser cannot see, so every
# item a render thread touched would be reported as a race with the GUI thread that made it.
phase "tests tsan" isolated env \
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/KVNet/ThreadSanitizer.supp" \
  QSG_RENDER_LOOP=basic \
  VANTOR_SKIP_THREAD_FREE_SUITES="$thread_starts" \
  bash scripts/ctest-once-more.sh --test-dir build-tsan --output-on-failure -j "$test_jobs"

# The base of the next run's compile-alone check: only a clean checkout is a commit that passed.
if [ -z "$(git status --porcelain)" ]; then
  state="${VANTOR_CI_STATE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvex-vantor}"
  mkdir -p "$state"
  git rev-parse HEAD > "$state/last-green"
fi
