# Read by CTest in the thread sanitiser's tree, before a test executable's CTest file: which of its
# suites started no thread of the program's in the clang tree's run of the same tests (none, or
# only those Qt starts for its own work), or none but the waiting threads every rack and surface
# starts besides. scripts/run-tests.sh names that run's records
# (tests/support/ThreadStartRecord.h) in VANTOR_SKIP_THREAD_FREE_SUITES; the sanitizer finds
# races between threads, so a process that never starts one has none to show, and the clang
# tree has already run it under AddressSanitizer and UndefinedBehaviorSanitizer. Without the
# variable, or without a suite's record (a new suite, a run that did not get there), the suite
# runs.

# _vantor_starts_threads(<out> <drives waiting threads> <record names...>): FALSE when every named
# suite has a record and every line of each reads no thread started but Qt's own, or, where the
# executable does not drive the waiting threads (ON/OFF), none but those and Qt's; else TRUE.
function(_vantor_starts_threads out drivesWaitingThreads)
  set(${out} TRUE PARENT_SCOPE)
  if(NOT DEFINED ENV{VANTOR_SKIP_THREAD_FREE_SUITES} OR "$ENV{VANTOR_SKIP_THREAD_FREE_SUITES}" STREQUAL "")
    return()
  endif()
  # No suite named is no record of one.
  if(NOT ARGN)
    return()
  endif()
  foreach(record IN LISTS ARGN)
    set(path "$ENV{VANTOR_SKIP_THREAD_FREE_SUITES}/${record}")
    if(NOT EXISTS "${path}")
      return()
    endif()
    file(STRINGS "${path}" lines)
    if(lines STREQUAL "")
      return()
    endif()
    # "<threads started> <of them waiting threads, ended> <of them Qt's own>", or an older
    # record's first one or two.
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^([0-9]+)( ([0-9]+)( ([0-9]+))?)?$")
        return()
      endif()
      set(started "${CMAKE_MATCH_1}")
      set(waiting "${CMAKE_MATCH_3}")
      set(qt "${CMAKE_MATCH_5}")
      if(waiting STREQUAL "" OR drivesWaitingThreads)
        set(waiting 0)
      endif()
      if(qt STREQUAL "")
        set(qt 0)
      endif()
      math(EXPR notTheProgramsOwn "${waiting} + ${qt}")
      if(started GREATER notTheProgramsOwn)
        return()
      endif()
    endforeach()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# _vantor_executable_starts_threads(<out> <executable> <drives waiting threads>): FALSE when the
# clang tree's run recorded suites of the executable and none of them started a thread of the
# program's (as above), so the thread sanitiser's tree need not build it; else TRUE.
function(_vantor_executable_starts_threads out executable drivesWaitingThreads)
  set(${out} TRUE PARENT_SCOPE)
  if(NOT DEFINED ENV{VANTOR_SKIP_THREAD_FREE_SUITES} OR "$ENV{VANTOR_SKIP_THREAD_FREE_SUITES}" STREQUAL "")
    return()
  endif()
  file(GLOB records RELATIVE "$ENV{VANTOR_SKIP_THREAD_FREE_SUITES}"
    "$ENV{VANTOR_SKIP_THREAD_FREE_SUITES}/${executable}.*")
  if(NOT records)
    return()
  endif()
  _vantor_starts_threads(startsThreads ${drivesWaitingThreads} ${records})
  set(${out} ${startsThreads} PARENT_SCOPE)
endfunction()
