# Read by CTest in the thread sanitiser's tree, before a test executable's CTest file: which of its
# suites started no thread in the clang tree's run of the same tests. scripts/run-tests.sh names
# that run's records (tests/support/ThreadStartRecord.h) in VANTOR_SKIP_THREAD_FREE_SUITES; the
# sanitizer finds races between threads, so a process that never starts one has none to show,
# and the clang tree has already run it under AddressSanitizer and UndefinedBehaviorSanitizer.
# Without the variable, or without a suite's record (a new suite, a run that did not get there),
# the suite runs.

# _vantor_starts_threads(<out> <record names...>): FALSE when every named suite has a record and
# every line of each reads 0, else TRUE.
function(_vantor_starts_threads out)
  set(${out} TRUE PARENT_SCOPE)
  if(NOT DEFINED ENV{VANTOR_SKIP_THREAD_FREE_SUITES} OR "$ENV{VANTOR_SKIP_THREAD_FREE_SUITES}" STREQUAL "")
    return()
  endif()
  foreach(record IN LISTS ARGN)
    set(path "$ENV{VANTOR_SKIP_THREAD_FREE_SUITES}/${record}")
    if(NOT EXISTS "${path}")
      return()
    endif()
    file(STRINGS "${path}" counts)
    if(counts STREQUAL "")
      return()
    endif()
    foreach(count IN LISTS counts)
      if(NOT count STREQUAL "0")
        return()
      endif()
    endforeach()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()
