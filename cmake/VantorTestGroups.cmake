# Run after a test executable is linked (cmake -P, from vantor_add_test): lists the executable's
# GoogleTest cases and writes the CTest file that runs them one process per test suite, or per
# executable, instead of one per test case. A sanitised process spends a good part of a second
# starting and ending whatever it tests, so the sanitised trees run hundreds of processes instead
# of thousands; gtest's own summary in the output still names every failing test.
#
# Expects: EXECUTABLE, WORKING_DIR, CTEST_FILE, TARGET, LABEL (the area, which prefixes every
# name), EXTRA_LABELS (":"-separated), GROUP (test, suite or executable), KEEP_SLOW (ON: register
# the Slow cases too), and the gtest filters PORT_TESTS, SLOW_TESTS and LEFT_OUT (cases this tree
# does not run), each possibly empty, and SKIP_THREAD_FREE (ON: an entry whose suites all started
# no thread in the clang tree's run is not added, cmake/VantorThreadFreeSuites.cmake), with
# DRIVES_WAITING_THREADS (ON: the executable's cases drive the waiting threads every rack and
# surface starts, so a suite that started only those is added too).

cmake_minimum_required(VERSION 3.25)

# _filter_regex(<out> <gtest filter>): one anchored regular expression for a positive gtest
# filter ("A.*:B?.c").
function(_filter_regex out filter)
  set(alternatives "")
  string(REPLACE ":" ";" patterns "${filter}")
  foreach(pattern IN LISTS patterns)
    if(pattern STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "([][.+()^$|\\{}])" "\\\\\\1" pattern "${pattern}")
    string(REPLACE "*" ".*" pattern "${pattern}")
    string(REPLACE "?" "." pattern "${pattern}")
    list(APPEND alternatives "${pattern}")
  endforeach()
  if(alternatives)
    list(JOIN alternatives "|" regex)
    set(${out} "^(${regex})$" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# _quoted(<out> <text>): a CMake argument that reads back as <text>, whatever it holds.
function(_quoted out text)
  set(${out} "[==[${text}]==]" PARENT_SCOPE)
endfunction()

# The listing allocates next to nothing, and the sanitised trees' leak check at its exit held
# each listing for most of its time (0.24 s where 0.07 without), 169 times a tree.
if(NOT DEFINED ENV{ASAN_OPTIONS})
  set(ENV{ASAN_OPTIONS} "detect_leaks=0")
endif()
execute_process(
  COMMAND "${EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIR}"
  TIMEOUT 120
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${EXECUTABLE} failed (${result}):\n${listing}${errors}")
endif()

# Parameter values after "#" may hold anything, brackets and semicolons included: drop them
# before the listing becomes a CMake list.
string(REGEX REPLACE "[ \t]*#[^\n]*" "" listing "${listing}")
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

if(NOT DRIVES_WAITING_THREADS)
  set(DRIVES_WAITING_THREADS OFF)
endif()
string(REPLACE ":" ";" EXTRA_LABELS "${EXTRA_LABELS}")
_filter_regex(portRegex "${PORT_TESTS}")
_filter_regex(slowRegex "${SLOW_TESTS}")
_filter_regex(leftOutRegex "${LEFT_OUT}")

set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  +([^ ]+)")
    set(test "${suite}.${CMAKE_MATCH_1}")
    if(leftOutRegex AND test MATCHES "${leftOutRegex}")
      set(kind "")
    elseif(slowRegex AND test MATCHES "${slowRegex}")
      # A slow case on the fixed ports takes their lock like any other port case.
      if(portRegex AND test MATCHES "${portRegex}")
        set(kind "slowports")
      else()
        set(kind "slow")
      endif()
    elseif(portRegex AND test MATCHES "${portRegex}")
      set(kind "ports")
    else()
      set(kind "plain")
    endif()
    list(APPEND "all_${suite}" "${test}")
    if(kind MATCHES "^slow" AND NOT KEEP_SLOW)
      set(kind "")
    endif()
    if(kind)
      list(APPEND "${kind}_${suite}" "${test}")
    endif()
  elseif(line MATCHES "^([^ ]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
  endif()
endforeach()

# The sanitised trees run each process through scripts/sanitised-test.sh, which runs it once more
# when only LeakSanitizer's own tracer crashed at its exit.
if(KEEP_SLOW)
  set(launcher "")
else()
  get_filename_component(sanitisedTest "${CMAKE_CURRENT_LIST_DIR}/../scripts/sanitised-test.sh" ABSOLUTE)
  set(launcher "[==[/bin/bash]==] [==[${sanitisedTest}]==] ")
endif()

# The clang tree's tests draw Qt Quick with its software renderer, as the program does wherever no
# graphics device is: on Mesa's OpenGL rasteriser the tree's run took a seventh more CPU, a window
# suite up to a half more. A suite that needs OpenGL says so and clears the variable before its
# first window; one that draws with a context of its own is not affected. What the software
# renderer itself loses of a QQuickWidget's pictures is left out of the leak check
# (tests/QtGUIComponents/support/QuickWidgetTextures.h). The suite below stays on OpenGL: the
# I/O matrix item's QQuickView loses two painted cell pictures a process on the software
# renderer, while every texture the cells make is freed; nothing yet ties the loss to a cache of
# Qt's (docs/ci-speed.md). The plain tree's tests draw with it too: its program passes spent a
# third of their CPU in Mesa's rasteriser threads. The thread sanitiser's tree stays on OpenGL
# (SKIP_THREAD_FREE is its), so OpenGL's path keeps a tree of its own.
set(openGLSuites MatrixItemTest)
if(NOT SKIP_THREAD_FREE)
  set(softwareScene ON)
else()
  set(softwareScene OFF)
endif()
# The names, for scripts that set properties on them after this file is read.
set(script "set(${TARGET}_TESTS \"\")\nset(${TARGET}_SLOW_TESTS \"\")\n")
# _entry(<name> <filter> <kind> <suites...>): one CTest test running the cases <filter> names, of
# the GoogleTest suites given.
macro(_entry name filter kind)
  set(records "")
  foreach(entrySuite IN ITEMS ${ARGN})
    string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" record "${TARGET}.${entrySuite}")
    list(APPEND records "[==[${record}]==]")
  endforeach()
  list(JOIN records " " records)
  _quoted(quotedName "${name}")
  _quoted(quotedFilter "--gtest_filter=${filter}")
  set(environment "QT_QPA_PLATFORM=offscreen")
  if(softwareScene)
    set(environment "${environment};QT_QUICK_BACKEND=software")
    foreach(entrySuite IN ITEMS ${ARGN})
      if(entrySuite IN_LIST openGLSuites)
        set(environment "QT_QPA_PLATFORM=offscreen")
      endif()
    endforeach()
  endif()
  set(labels "${LABEL}")
  if(EXTRA_LABELS)
    string(APPEND labels ";${EXTRA_LABELS}")
  endif()
  set(extra "")
  set(names "list(APPEND ${TARGET}_TESTS ${quotedName})\n")
  if("${kind}" MATCHES "^slow")
    string(APPEND labels ";Slow")
    string(APPEND names "list(APPEND ${TARGET}_SLOW_TESTS ${quotedName})\n")
  endif()
  if("${kind}" MATCHES "ports$")
    set(extra " RESOURCE_LOCK KVNetPorts")
  endif()
  string(CONCAT test
    "add_test(${quotedName} ${launcher}[==[${EXECUTABLE}]==] ${quotedFilter})\n"
    "set_tests_properties(${quotedName} PROPERTIES LABELS \"${labels}\" "
    "ENVIRONMENT \"${environment}\" "
    "WORKING_DIRECTORY [==[${WORKING_DIR}]==]${extra})\n"
    "${names}")
  if(SKIP_THREAD_FREE)
    string(APPEND script "_vantor_starts_threads(startsThreads ${DRIVES_WAITING_THREADS} ${records})\nif(startsThreads)\n${test}endif()\n")
  else()
    string(APPEND script "${test}")
  endif()
endmacro()

if(GROUP STREQUAL "executable")
  # One entry per kind of case; the kinds keep their own entries since port cases take a lock and
  # slow ones a label.
  foreach(kind IN ITEMS plain ports slow slowports)
    set(cases "")
    set(kindSuites "")
    foreach(suite IN LISTS suites)
      if(${kind}_${suite})
        list(APPEND cases ${${kind}_${suite}})
        list(APPEND kindSuites "${suite}")
      endif()
    endforeach()
    if(cases)
      list(JOIN cases ":" filter)
      set(name "${LABEL}.${TARGET}")
      if(NOT kind STREQUAL "plain")
        string(APPEND name ".${kind}")
      endif()
      _entry("${name}" "${filter}" "${kind}" ${kindSuites})
    endif()
  endforeach()
else()
  foreach(suite IN LISTS suites)
    set(kinds "")
    foreach(kind IN ITEMS plain ports slow slowports)
      if(${kind}_${suite})
        list(APPEND kinds ${kind})
      endif()
    endforeach()
    list(LENGTH kinds kindCount)
    foreach(kind IN LISTS kinds)
      if(GROUP STREQUAL "test")
        foreach(test IN LISTS ${kind}_${suite})
          _entry("${LABEL}.${test}" "${test}" "${kind}" "${suite}")
        endforeach()
        continue()
      endif()
      # A suite run whole is named by its pattern; one split between kinds, or with cases left
      # out, names its cases.
      if("${${kind}_${suite}}" STREQUAL "${all_${suite}}")
        set(filter "${suite}.*")
      else()
        list(JOIN ${kind}_${suite} ":" filter)
      endif()
      set(name "${LABEL}.${suite}")
      if(kindCount GREATER 1 AND NOT kind STREQUAL "plain")
        string(APPEND name ".${kind}")
      endif()
      _entry("${name}" "${filter}" "${kind}" "${suite}")
    endforeach()
  endforeach()
endif()

file(WRITE "${CTEST_FILE}" "${script}")
