# The one place for how every library, test and benchmark of the project is declared:
# warnings, include root, unity builds, sanitizers, fuzzing and the compiler launcher.

set(CMAKE_AUTOMOC ON)
set(CMAKE_UNITY_BUILD ${VANTOR_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
# A test executable's sources in larger batches: each of them instantiates and compiles the same
# GoogleTest, Qt and fixture templates again, once a batch, and its compile is half front end.
# Batches of 48 took a fifth to a third less CPU than batches of 16 for every test executable of
# the clang tree. The libraries, whose compile is mostly their own optimised code, keep 16.
set(VANTOR_TEST_UNITY_BATCH_SIZE 48)

find_program(VANTOR_CCACHE ccache)
find_program(VANTOR_ENV env)
if(VANTOR_CCACHE AND VANTOR_ENV)
  # ccache reuses a compile that uses a precompiled header only with this sloppiness. The
  # environment is set by env, not cmake -E env: a compile launched through cmake costs a
  # start of cmake, some 35 ms of CPU, and a tree compiles a thousand sources.
  # A precompiled header's checksum file stands for the header, where there is one (below).
  set(_vantorCcacheSettings
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_PCH_EXTSUM=true)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${VANTOR_ENV} ${_vantorCcacheSettings} ${VANTOR_CCACHE})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # clang's precompiled header holds the absolute paths it was made from, so ccache, which hashes
    # it into every compile that uses it, missed all of those in another clone of the tree; the
    # targets that make one write a checksum of it without the clone's path beside it
    # (scripts/ccache-pch.sh). And a header used through -include, as with gcc, is named relative
    # to the clone in ccache's key, where clang's own -Xclang options kept its absolute path;
    # clang's driver uses the precompiled header beside it just the same.
    set(VANTOR_PCH_LAUNCHER
      ${VANTOR_ENV} ${_vantorCcacheSettings} ${PROJECT_SOURCE_DIR}/scripts/ccache-pch.sh ${VANTOR_CCACHE})
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
  endif()
endif()
# __FILE__ (in every trace) names a source relative to the tree, not the clone: a unity source
# includes its sources by absolute path, and the same compile in another clone would differ.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

# A target whose common headers (the standard library, Qt and GoogleTest) are not those of a shared
# precompiled header (vantor_add_shared_precompiled_header) precompiles its own once it compiles
# into this many translation units or more; below that, building the precompiled header costs
# about what it saves. In a unity build a translation unit is a batch of the target's
# UNITY_BUILD_BATCH_SIZE sources. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON turns both off.
set(VANTOR_PCH_MIN_UNITS 3 CACHE STRING
  "Precompile common headers for targets of at least this many translation units")

# How much debug information every object carries, when it should differ from what the build type
# gives: CI builds its plain tree with -g0 and its sanitizer and fuzz trees with -g1 (line
# tables, enough for a sanitizer's report to name file and line), which compiles and links a good
# deal faster than full -g. Later flags win, so this overrides the build type's -g.
set(VANTOR_DEBUG_INFO "" CACHE STRING "Debug information flag for every object (-g0, -g1, ...); empty keeps the build type's")
if(VANTOR_DEBUG_INFO)
  add_compile_options(${VANTOR_DEBUG_INFO})
endif()

# The optimisation level of every object, when it should differ from what the build type gives:
# CI's sanitised trees build Debug (assertions on) at -O1, whose tests run several times faster
# than at -O0 for a compile that costs little more. Later flags win here too.
set(VANTOR_OPTIMIZATION "" CACHE STRING "Optimisation flag for every object (-O0, -O1, ...); empty keeps the build type's")
if(VANTOR_OPTIMIZATION)
  add_compile_options(${VANTOR_OPTIMIZATION})
endif()

# The optimisation level of the test executables' own sources, when it should differ from the
# rest: CI's clang tree compiles the libraries at -O1, where the tests spend most of their time,
# and the tests' own sources (GoogleTest's macros and their templates, instrumented, two thirds
# of that tree's compile) at -O0, which compiles them in about half the time. Later flags win.
set(VANTOR_TEST_OPTIMIZATION "" CACHE STRING "Optimisation flag for the test executables' own sources; empty keeps VANTOR_OPTIMIZATION's")

# The optimisation level of the touch screen's shell and forms (the libraries under TouchScreen/),
# when it should differ from the other libraries': CI's clang tree compiles them at -O0, where a
# batch of forms, instrumented for both sanitizers, compiles in 55% of the CPU it takes at -O1, and
# the forms were about half of that tree's library compile. Their tests spend their time in
# the rack, the surface, the UI model and the widgets below, which stay at VANTOR_OPTIMIZATION,
# as does a library that a fuzz target covers, the code it fuzzes, whose inputs a second
# would be fewer at -O0. Every check stays: the sanitizers instrument the same accesses at either
# level.
set(VANTOR_FORMS_OPTIMIZATION "" CACHE STRING "Optimisation flag for the libraries under VANTOR_FORMS_OPTIMIZATION_FOLDERS; empty keeps VANTOR_OPTIMIZATION's")
# The folders (from the source root) whose libraries VANTOR_FORMS_OPTIMIZATION applies to. CI's
# plain tree adds the layers between the forms and the rack and surface (the UI model, the widgets,
# the editor's own libraries, the IP controllers): its tests run whole racks and surfaces across
# units and spend their time in those, the KVNet core and the shared code, which keep
# VANTOR_OPTIMIZATION.
set(VANTOR_FORMS_OPTIMIZATION_FOLDERS "TouchScreen" CACHE STRING "Source folders whose libraries compile at VANTOR_FORMS_OPTIMIZATION (a list)")

# The linker (-fuse-ld=<name>: lld, gold, ...), when it should not be the compiler's default: lld
# links the large sanitised executables several times faster than the default bfd linker.
set(VANTOR_LINKER "" CACHE STRING "Linker for every executable (lld, gold, ...); empty keeps the compiler's")
if(VANTOR_LINKER)
  add_link_options(-fuse-ld=${VANTOR_LINKER})
endif()
# How many threads lld links with (--threads=<n>); empty lets it take every core. The CMake
# cache's linker flags cannot carry it: CMake's check of the compiler links without lld.
set(VANTOR_LINKER_THREADS "" CACHE STRING "With VANTOR_LINKER=lld, the threads of each link; empty for lld's default")
if(VANTOR_LINKER_THREADS AND VANTOR_LINKER STREQUAL "lld")
  add_link_options(-Wl,--threads=${VANTOR_LINKER_THREADS})
endif()

if(VANTOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VANTOR_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback in the fuzz targets and the libraries whose code they fuzz, so one build of
  # those serves the sanitised tests and the fuzz targets alike; libFuzzer's own main is linked
  # into the fuzz targets only, and the sanitizers' runtime answers the coverage calls of the test
  # executables. Which libraries those are is known once the whole tree is configured
  # (_vantor_cover_fuzzed_targets, below): the others, most forms and widgets, nothing fuzzes,
  # and coverage was a tenth of their compile and slowed their tests.
  set(VANTOR_FUZZ_COVERAGE -fsanitize=fuzzer-no-link)
endif()

if(VANTOR_SANITIZE)
  # Without UndefinedBehaviorSanitizer's object-size check: AddressSanitizer checks every access
  # against the bounds of its object already, and the check cost the tests 6% of their CPU. Nor
  # its alignment check, a twelfth of a library's compile: the program runs on x86-64, which
  # loads and stores at any alignment. Nor its dynamic type check (vptr), the costliest of all:
  # a fifth to a third of a Qt-heavy library's compile and as much of the tests' run time, the
  # largest share of a cold CI run. What it alone finds is a call through an object of the wrong
  # or a half-destroyed class over memory still allocated; AddressSanitizer still finds every
  # access past an object or after it is freed. Nor the instrumentation for stack use after
  # return, which the tests' runtime leaves off (ASAN_OPTIONS without
  # detect_stack_use_after_return) and which was a sixth of a large widget library's compile.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=object-size,alignment,vptr
    -fsanitize-address-use-after-return=never -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Every test is a process of its own, and a position-independent executable this size spends a
  # third of its start-up relocating itself; the sanitised run starts hundreds of them.
  add_link_options(-no-pie)
endif()

if(VANTOR_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # clang's line tables name an inlined function without its class or template arguments
    # (operator->, not QScopedPointer<QObjectData>::operator->); the suppressions name Qt's
    # functions in full, as a report should.
    add_compile_options(-fdebug-info-for-profiling)
  endif()
endif()

# What the editor program needs, built by scripts/run-editor.sh and checked by CI: the executable
# VANTOR_PROGRAM and what it links (in a tree without it, every library of the product, not those
# of the tests, benchmarks or fuzz targets).
set(VANTOR_PROGRAM orvex-vantor)
add_custom_target(vantor-program)
# What CI's plain tree builds, since the sanitised trees build and run every other test: the
# program, every executable under bench/ (benchmarks and galleries, built, never run), and the test
# executables only the plain tree runs, those with cases of several units (label Slow) or linking
# the allocation counter.
add_custom_target(vantor-plain-ci)
add_dependencies(vantor-plain-ci vantor-program)

function(vantor_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_DEPRECATED_WARNINGS)
endfunction()

# _vantor_reaches(<target> <out>): every target whose headers <target> compiles against: what it
# links, and what those pass on to their users, transitively (aliases resolved).
function(_vantor_reaches target out)
  get_target_property(queue ${target} LINK_LIBRARIES)
  set(reached "")
  while(queue)
    list(POP_FRONT queue item)
    if(item MATCHES "^\\$<" OR NOT TARGET "${item}")
      continue()
    endif()
    get_target_property(aliased "${item}" ALIASED_TARGET)
    if(aliased)
      set(item "${aliased}")
    endif()
    if(item IN_LIST reached)
      continue()
    endif()
    list(APPEND reached "${item}")
    get_target_property(interface "${item}" INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND queue ${interface})
    endif()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

# _vantor_common_headers(<target> <out>): the headers most sources include, among those of what
# <target> compiles against. Only headers with include guards: a header guarded by #pragma once
# (all of ours) is read a second time when ccache compiles from preprocessed output next to a
# precompiled header.
function(_vantor_common_headers target out)
  _vantor_reaches(${target} reached)
  set(headers
    <algorithm> <array> <atomic> <cstdint> <cstring> <functional> <map> <memory> <mutex>
    <string> <utility> <vector>)
  if(Qt5::Core IN_LIST reached)
    list(APPEND headers <QByteArray> <QList> <QMutex> <QObject> <QString> <QThread> <QtGlobal>)
  endif()
  if(Qt5::Widgets IN_LIST reached)
    # What the forms, widgets and their tests include most: under clang parsing these was an
    # eighth of a widget library's batch on top of the headers above.
    list(APPEND headers
      <QColor> <QCoreApplication> <QEvent> <QFontMetrics> <QHBoxLayout> <QImage> <QMetaType>
      <QMouseEvent> <QPainter> <QPainterPath> <QPixmap> <QPoint> <QPointer> <QRect> <QSpacerItem>
      <QTimer> <QVBoxLayout> <QWidget>)
  endif()
  if(GTest::gmock IN_LIST reached)
    list(APPEND headers <gmock/gmock.h>)
  endif()
  if(GTest::gtest IN_LIST reached)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  # The offline system a form's test builds its cases on: its headers (the rack, the surface, the
  # UI manager holder) were a third of such a test's compile, parsed again in every batch. Told
  # by name, since the fixtures' library is declared after the test folders that link it.
  # They are guarded by #pragma once, which the note above warns of: ccache still compiles the
  # source itself (its default), so a header its preprocessed copy reads twice only changes that
  # copy's hash, and the trees that take a precompiled header compile with clang.
  get_target_property(directLinks ${target} LINK_LIBRARIES)
  if("Vantor::UITestFixtures" IN_LIST directLinks)
    list(APPEND headers [["tests/support/UI/OfflineSystemTest.h"]] [["tests/support/UI/OfflineFormSuiteTest.h"]])
  endif()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# _vantor_precompile_settings(<target>): what every target using a precompiled header needs.
function(_vantor_precompile_settings target)
  if(VANTOR_CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Lets ccache see which precompiled header a compile used.
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
  # Automoc's own translation unit holds no moc code here (each source includes its own), and
  # loading a precompiled header into it would cost gcc most of a second for nothing.
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# _vantor_make_precompiled_header(<target> <headers...>): the target precompiles the headers for
# its own sources, and for those of the targets that reuse its header.
function(_vantor_make_precompiled_header target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  if(VANTOR_PCH_LAUNCHER)
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER ${VANTOR_PCH_LAUNCHER})
  endif()
  _vantor_precompile_settings(${target})
endfunction()

# _vantor_test_compile_options(<target>): what a test executable's own sources compile with beyond
# the project's defaults; the test executables' shared precompiled header is built with the same.
function(_vantor_test_compile_options target)
  if(VANTOR_TEST_OPTIMIZATION)
    target_compile_options(${target} PRIVATE ${VANTOR_TEST_OPTIMIZATION})
  endif()
  if(VANTOR_SANITIZE OR VANTOR_TSAN)
    # No line tables for a test's own sources in the sanitised trees, where they cost a seventh
    # of those sources' compile: a report still names the test's functions, and every library
    # frame keeps its file and line, as a failed expectation its own.
    target_compile_options(${target} PRIVATE -g0)
  endif()
  if(VANTOR_SANITIZE AND NOT VANTOR_TSAN)
    # A test's own sources leave out two of UndefinedBehaviorSanitizer's checks, which were a tenth
    # to a fifth of their compile (the rest of it, and AddressSanitizer, stay): the null pointer
    # check, where a test's own null dereference still stops the process with AddressSanitizer's
    # report, and the check of a call through a function pointer of another type, which the
    # libraries' calls keep. Nor AddressSanitizer's check of a local used after its scope has
    # ended: at -O0 it marks every temporary of every expectation, a tenth of a test batch's
    # compile (53.4 CPU s for four batches where 59.5). Every library a test runs keeps every check.
    target_compile_options(${target} PRIVATE -fno-sanitize=null,function
      -fno-sanitize-address-use-after-scope)
  endif()
endfunction()

# _vantor_add_coverage(<target>): libFuzzer's coverage feedback in the target's objects. The flag
# goes where it stood when every object of the tree had it, before the sanitizers', so that these
# compiles are the ones a kept cache holds.
function(_vantor_add_coverage target)
  get_target_property(options ${target} COMPILE_OPTIONS)
  if(NOT options)
    set(options "")
  endif()
  list(FIND options "-fsanitize=address,undefined" at)
  if(at LESS 0)
    list(APPEND options ${VANTOR_FUZZ_COVERAGE})
  else()
    list(INSERT options ${at} ${VANTOR_FUZZ_COVERAGE})
  endif()
  set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS "${options}")
endfunction()

# vantor_add_shared_precompiled_header(<name> KIND <libraries|tests> SOURCES <file>
#                                      DEPENDS <targets...>)
# A target with no code of its own that precompiles the common headers of what it DEPENDS on,
# once per tree, for every later target of its kind (libraries and benchmarks, or test
# executables, compiled with the tests' own flags) whose common headers are the same. Most
# targets are one or two batches, too few to pay for a header of their own, while parsing those
# headers is a third of a batch's compile under clang and a fifth under gcc. DEPENDS should add
# no definition that some such target lacks: gcc refuses a header made with one.
function(vantor_add_shared_precompiled_header name)
  cmake_parse_arguments(ARG "" "KIND" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_KIND MATCHES "^(libraries|tests)$")
    message(FATAL_ERROR "vantor_add_shared_precompiled_header(${name}): KIND is libraries or tests")
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  vantor_target_defaults(${name})
  if(ARG_KIND STREQUAL "tests")
    _vantor_test_compile_options(${name})
  endif()
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  _vantor_common_headers(${name} headers)
  _vantor_make_precompiled_header(${name} ${headers})
  set_property(GLOBAL APPEND PROPERTY VANTOR_SHARED_PCH_${ARG_KIND} ${name})
  set_property(GLOBAL PROPERTY VANTOR_SHARED_PCH_HEADERS_${name} "${headers}")
  if(VANTOR_FUZZ AND ARG_KIND STREQUAL "libraries")
    # In a fuzzing tree the header is made with coverage, for the libraries the fuzz targets
    # link, and a twin without it for the others: clang refuses a precompiled header made with
    # another coverage setting than the source's (_vantor_cover_fuzzed_targets).
    _vantor_add_coverage(${name})
    add_library(${name}Uncovered STATIC ${ARG_SOURCES})
    target_link_libraries(${name}Uncovered PRIVATE ${ARG_DEPENDS})
    vantor_target_defaults(${name}Uncovered)
    _vantor_make_precompiled_header(${name}Uncovered ${headers})
    set_property(GLOBAL PROPERTY VANTOR_SHARED_PCH_UNCOVERED_${name} ${name}Uncovered)
  endif()
  if(VANTOR_FORMS_OPTIMIZATION AND ARG_KIND STREQUAL "libraries")
    # The forms' twins of the header, at their optimisation level: clang and gcc refuse a header
    # made at another level than the source's (_vantor_lower_forms_optimisation).
    set(twins ${name})
    if(VANTOR_FUZZ)
      list(APPEND twins ${name}Uncovered)
    endif()
    foreach(twin IN LISTS twins)
      string(REGEX REPLACE "^${name}" "${name}Forms" formsTwin "${twin}")
      add_library(${formsTwin} STATIC ${ARG_SOURCES})
      target_link_libraries(${formsTwin} PRIVATE ${ARG_DEPENDS})
      vantor_target_defaults(${formsTwin})
      if(twin STREQUAL name AND VANTOR_FUZZ)
        _vantor_add_coverage(${formsTwin})
      endif()
      target_compile_options(${formsTwin} PRIVATE ${VANTOR_FORMS_OPTIMIZATION})
      _vantor_make_precompiled_header(${formsTwin} ${headers})
      set_property(GLOBAL PROPERTY VANTOR_SHARED_PCH_FORMS_${twin} ${formsTwin})
    endforeach()
  endif()
endfunction()

# _vantor_precompile(<target> <libraries|tests>): the shared precompiled header of the target's
# kind where the target compiles against the same common headers, else one of its own for a
# large target, holding only headers of what the target itself compiles against.
function(_vantor_precompile target kind)
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  _vantor_common_headers(${target} headers)
  get_property(sharedHeaderTargets GLOBAL PROPERTY VANTOR_SHARED_PCH_${kind})
  foreach(shared IN LISTS sharedHeaderTargets)
    get_property(sharedHeaders GLOBAL PROPERTY VANTOR_SHARED_PCH_HEADERS_${shared})
    if(headers STREQUAL sharedHeaders)
      target_precompile_headers(${target} REUSE_FROM ${shared})
      _vantor_precompile_settings(${target})
      return()
    endif()
  endforeach()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources units)
  if(CMAKE_UNITY_BUILD)
    get_target_property(batch ${target} UNITY_BUILD_BATCH_SIZE)
    math(EXPR units "(${units} + ${batch} - 1) / ${batch}")
  endif()
  if(units LESS VANTOR_PCH_MIN_UNITS)
    return()
  endif()
  _vantor_make_precompiled_header(${target} ${headers})
endfunction()

# vantor_add_library(<name> SOURCES <files...> [PUBLIC_DEPENDS <targets...>] [DEPENDS <targets...>])
# A static library of one area; its headers are included from the source root
# ("KVNet/Core/NetObject.h"). DEPENDS lists what only the library's sources use; PUBLIC_DEPENDS
# what its own headers include, which every target that uses it gets as well. Between them they
# list everything the library includes, and scripts/check-includes.py holds them to it.
function(vantor_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPENDS;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  add_library(Vantor::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPENDS} PRIVATE ${ARG_DEPENDS})
  vantor_target_defaults(${name})
  _vantor_precompile(${name} libraries)
endfunction()

# vantor_add_interface_library(<name> DEPENDS <targets...>)
# No sources of its own: the libraries a family of libraries all use, named once. Whoever links it
# gets them as if it listed them, and scripts/check-includes.py counts them so.
function(vantor_add_interface_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  add_library(${name} INTERFACE)
  add_library(Vantor::${name} ALIAS ${name})
  target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
endfunction()

# vantor_add_preload_library(<name> SOURCES <files...>)
# A shared library that a script preloads (LD_PRELOAD) into processes it runs, the test
# executables of a sanitised tree among them: built without sanitizers or coverage, whose runtime
# lives in those executables, and without the precompiled header, which carries their flags.
function(vantor_add_preload_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fno-sanitize=all)
  target_link_options(${name} PRIVATE -fno-sanitize=all)
  target_link_libraries(${name} PRIVATE ${CMAKE_DL_LIBS})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF CXX_VISIBILITY_PRESET hidden)
  vantor_target_defaults(${name})
endfunction()

# How many test cases one CTest test runs, each in a process of its own: "test" (one case per
# process, the most isolated), "suite" (one GoogleTest suite per process) or "executable". A
# sanitised process spends a good part of a second starting and ending what it tests, so the
# sanitised trees run one process per suite unless told otherwise. One per executable took 4% less
# CPU on two cores, but a suite then runs after what the suites before it left in the process: the
# set-up pages' pass crashed on a font an earlier suite's window had taken down.
if(VANTOR_SANITIZE OR VANTOR_TSAN)
  set(_vantorDefaultTestProcesses suite)
else()
  set(_vantorDefaultTestProcesses test)
endif()
set(VANTOR_TEST_PROCESSES "${_vantorDefaultTestProcesses}" CACHE STRING
  "One CTest test per GoogleTest case (test), per suite (suite) or per executable (executable)")
set_property(CACHE VANTOR_TEST_PROCESSES PROPERTY STRINGS test suite executable)

# The test executables the thread sanitiser's tree runs besides those marked THREAD_SANITISED:
# scripts/run-tests.sh sets it to those that link what changed since the last green run
# (scripts/thread-sanitiser-selection.py).
set(VANTOR_TSAN_TESTS "" CACHE STRING
  "With VANTOR_TSAN, the test executables to register besides those marked THREAD_SANITISED")

# vantor_add_test(<name> LABEL <area> SOURCES <files...> DEPENDS <targets...> [PORT_TESTS <gtest filter>]
#                 [SLOW_TESTS <gtest filter>] [DRIVES_WAITING_THREADS] [THREAD_SANITISED]
#                 [PICTURES_DIR])
# One GoogleTest executable per library, linking DEPENDS privately. Its cases are listed once it is
# linked and registered with CTest as VANTOR_TEST_PROCESSES groups them, named
# "<area>.<suite>[.<case>]" and labelled <area>. The test cases PORT_TESTS matches listen on the
# system's fixed KVNet ports, which all test processes of the loopback namespace share, so CTest
# runs them one at a time (resource lock "KVNetPorts"). The test cases SLOW_TESTS matches take
# seconds each (whole units talking across network namespaces, in child processes the sanitizers
# do not see) and carry the label "Slow" as well, so `ctest -LE Slow` leaves them out; the
# sanitised trees do not run them. An executable that links the allocation counter is labelled
# "Allocation" as well. Cases a tree must leave out are named with vantor_leave_out_of_tsan().
# DRIVES_WAITING_THREADS: the cases drive the threads that every rack or surface starts and that
# wait until something uses them (MIDI over TCP, the wireless receivers' registry, the show
# store's scene compression), so the thread sanitiser's tree keeps a suite of it that started only
# those; elsewhere such a suite leaves them waiting, and the suites that drive them run them.
# THREAD_SANITISED: the thread sanitiser's tree runs the executable (below).
# PICTURES_DIR: the cases write the PNGs a person looks at into the folder the macro PICTURES_DIR
# names, "pictures" in the test's build folder.
function(vantor_add_test name)
  cmake_parse_arguments(ARG "DRIVES_WAITING_THREADS;THREAD_SANITISED;PICTURES_DIR" "LABEL;PORT_TESTS;SLOW_TESTS" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} Vantor::TestMain Qt5::Core GTest::gtest GTest::gmock)
  if(VANTOR_TSAN)
    target_link_libraries(${name} PRIVATE QtMutexesInSight)
  endif()
  vantor_target_defaults(${name})
  _vantor_test_compile_options(${name})
  set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${VANTOR_TEST_UNITY_BATCH_SIZE})
  _vantor_precompile(${name} tests)
  if(ARG_PICTURES_DIR)
    set(pictures "${CMAKE_CURRENT_BINARY_DIR}/pictures")
    target_compile_definitions(${name} PRIVATE PICTURES_DIR="${pictures}")
    # The same folder for the fixtures' SavePicture (tests/support/UI/OfflineSystemTest.h).
    set(folderSource "${CMAKE_CURRENT_BINARY_DIR}/${name}_PicturesFolder.cpp")
    file(CONFIGURE OUTPUT "${folderSource}" CONTENT
      "const char* TestPicturesFolder();\nconst char* TestPicturesFolder()\n{\n    return \"${pictures}\";\n}\n")
    target_sources(${name} PRIVATE "${folderSource}")
  endif()
  # The target graph (vantor-targets.json) names the test executables and those always sanitised.
  set_target_properties(${name} PROPERTIES VANTOR_TEST ON VANTOR_THREAD_SANITISED ${ARG_THREAD_SANITISED})
  # An executable of Slow cases only (SLOW_TESTS "*": the tests of several units, the program
  # started as a user starts it) has nothing for a sanitised tree to run, which leaves its Slow
  # cases out: it is not built there. Its sources compile alone with gcc too.
  if((VANTOR_SANITIZE OR VANTOR_TSAN) AND ARG_SLOW_TESTS STREQUAL "*")
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  # The thread sanitiser's tree runs the executables marked THREAD_SANITISED: the tests of our
  # own threads that need neither a whole rack nor a surface (the messaging library's, the event
  # log's, the receivers' network's, the board threads', the graphics thread's) and the race
  # checks of the widgets and drivers the syscall thread feeds. Everything above them needs the
  # rack and the surface built under that sanitizer, most of the test command's time on two
  # cores (646 of 2,828 s), and their own suites run there.
  # It runs as well those VANTOR_TSAN_TESTS names, which link what a change touched, and
  # VANTOR_TSAN_EVERY_TEST=ON registers every executable again, for a developer's run.
  if(VANTOR_TSAN AND NOT ARG_THREAD_SANITISED AND NOT VANTOR_TSAN_EVERY_TEST
      AND NOT name IN_LIST VANTOR_TSAN_TESTS)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  set(extraLabels "")
  if(Vantor::AllocationCounter IN_LIST ARG_DEPENDS OR AllocationCounter IN_LIST ARG_DEPENDS)
    list(APPEND extraLabels Allocation)
  endif()
  if(extraLabels OR ARG_SLOW_TESTS)
    add_dependencies(vantor-plain-ci ${name})
  endif()
  if(VANTOR_SANITIZE OR VANTOR_TSAN)
    set(keepSlow OFF)
  else()
    set(keepSlow ON)
  endif()
  if(VANTOR_TSAN)
    set(leftOut "$<JOIN:$<TARGET_PROPERTY:${name},VANTOR_TSAN_LEFT_OUT>,:>")
    set(skipThreadFree ON)
  else()
    set(leftOut "")
    set(skipThreadFree OFF)
  endif()
  if(ARG_DRIVES_WAITING_THREADS)
    set(drivesWaitingThreads ON)
  else()
    set(drivesWaitingThreads OFF)
  endif()
  list(JOIN extraLabels ":" extraLabels)
  set(ctestFile "${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.cmake")
  add_custom_command(TARGET ${name} POST_BUILD
    BYPRODUCTS "${ctestFile}"
    COMMAND "${CMAKE_COMMAND}"
      "-DEXECUTABLE=$<TARGET_FILE:${name}>"
      "-DWORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
      "-DCTEST_FILE=${ctestFile}"
      "-DTARGET=${name}"
      "-DLABEL=${ARG_LABEL}"
      "-DEXTRA_LABELS=${extraLabels}"
      "-DGROUP=${VANTOR_TEST_PROCESSES}"
      "-DKEEP_SLOW=${keepSlow}"
      "-DPORT_TESTS=${ARG_PORT_TESTS}"
      "-DSLOW_TESTS=${ARG_SLOW_TESTS}"
      "-DLEFT_OUT=${leftOut}"
      "-DSKIP_THREAD_FREE=${skipThreadFree}"
      "-DDRIVES_WAITING_THREADS=${drivesWaitingThreads}"
      -P "${PROJECT_SOURCE_DIR}/cmake/VantorTestGroups.cmake"
    VERBATIM)
  # CTest reads the cases once they are listed; an executable not built yet shows as one failing
  # test that says so (scripts/run-tests.sh builds the thread sanitiser's tree by those names).
  set(includeFile "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  set(helpers "")
  set(placeholder "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n")
  if(skipThreadFree)
    # The thread sanitiser's tree reads which suites ran on one thread (VantorThreadFreeSuites.cmake);
    # an executable none of whose suites started a thread need not be built there at all.
    set(helpers "include(\"${PROJECT_SOURCE_DIR}/cmake/VantorThreadFreeSuites.cmake\")\n")
    string(CONCAT placeholder
      "  _vantor_executable_starts_threads(startsThreads ${name} ${drivesWaitingThreads})\n"
      "  if(startsThreads)\n  ${placeholder}  endif()\n")
  endif()
  file(WRITE "${includeFile}"
    "${helpers}"
    "if(EXISTS \"${ctestFile}\")\n"
    "  include(\"${ctestFile}\")\n"
    "else()\n"
    "${placeholder}"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${includeFile}")
endfunction()

# vantor_keep_test_sources_optimised(<sources...>)
# Test sources whose own loops carry their test's time (a sweep over every state, say) keep the
# libraries' VANTOR_OPTIMIZATION where VANTOR_TEST_OPTIMIZATION lowers the rest of the test's
# sources. Call it in the folder that adds the test; such a source compiles outside the unity
# batches and without the precompiled header, whose optimisation level differs.
function(vantor_keep_test_sources_optimised)
  if(VANTOR_TEST_OPTIMIZATION AND VANTOR_OPTIMIZATION)
    set_source_files_properties(${ARGN} PROPERTIES
      COMPILE_OPTIONS "${VANTOR_OPTIMIZATION}"
      SKIP_PRECOMPILE_HEADERS ON
      SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()

# vantor_leave_out_of_tsan(<test executable> <gtest names or patterns...>)
# Test cases the ThreadSanitizer tree does not run, since their point is volume or a time bound
# the sanitizer's tenfold slow-down defeats, or since a race they show waits for its fix (named
# beside the call); the other trees run them.
function(vantor_leave_out_of_tsan name)
  set_property(TARGET ${name} APPEND PROPERTY VANTOR_TSAN_LEFT_OUT ${ARGN})
endfunction()

# vantor_add_benchmark(<name> SOURCES <files...> DEPENDS <targets...> [ONCE <arguments...>]
#                      [ONCE_OWN_NETWORK] [ONCE_ENVIRONMENT <name=value...>])
# Built with everything else. One program per area, compiled in unity batches like the libraries:
# each source registers its benchmarks, the world they run in (EnterBenchEnvironment) and what it
# prints after the runs (VANTOR_BENCHMARK_REPORT), and the area links the main it shares
# (bench/support). Linking an executable and its automoc pass cost more than compiling most
# benchmark sources, so a program of its own is kept for one that must run alone (its CMake
# comment says why).
# The plain tree's CTest starts each program once in its shortest form (test "Benchmarks.<name>",
# label Benchmarks; scripts/run-benchmark-once.sh), so that a benchmark that can no longer run
# fails CI; no figure is checked. ONCE gives its arguments (by default each benchmark once:
# --benchmark_min_time=0), ONCE_OWN_NETWORK runs it in a network namespace of its own, for a
# program that listens on fixed ports (the others take the port tests' lock), and ONCE_ENVIRONMENT sets variables for it.
function(vantor_add_benchmark name)
  cmake_parse_arguments(ARG "ONCE_OWN_NETWORK" "" "SOURCES;DEPENDS;ONCE;ONCE_ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark)
  vantor_target_defaults(${name})
  _vantor_precompile(${name} libraries)
  if(VANTOR_SANITIZE OR VANTOR_TSAN)
    return()
  endif()
  if(NOT ARG_ONCE)
    set(ARG_ONCE --benchmark_min_time=0)
  endif()
  set(network "")
  if(ARG_ONCE_OWN_NETWORK)
    set(network --own-network)
  endif()
  add_test(NAME Benchmarks.${name}
    COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/run-benchmark-once.sh" ${network} $<TARGET_FILE:${name}> ${ARG_ONCE})
  set_tests_properties(Benchmarks.${name} PROPERTIES LABELS Benchmarks TIMEOUT 600)
  if(ARG_ONCE_ENVIRONMENT)
    set_tests_properties(Benchmarks.${name} PROPERTIES ENVIRONMENT "${ARG_ONCE_ENVIRONMENT}")
  endif()
  # A program in the test namespace may build a rack or surface, which listens on the system's
  # fixed ports (MIDI over TCP, KVNet): it takes the lock the port tests take, so two never bind
  # at once and the second is refused its port.
  if(NOT ARG_ONCE_OWN_NETWORK)
    set_tests_properties(Benchmarks.${name} PROPERTIES RESOURCE_LOCK KVNetPorts)
  endif()
endfunction()

# vantor_add_fuzzer(<name> SOURCES <files...> DEPENDS <targets...> [COVERS <targets...>])
# A libFuzzer target, with libFuzzer's own main. COVERS names the libraries that hold the code
# its bytes drive, the parsers and handlers whose branches steer libFuzzer; by default those it
# DEPENDS on itself, but the fuzzing and test support. Only they and the target's own sources
# compile with coverage feedback (_vantor_cover_fuzzed_targets): the messaging core, widgets and
# forms a target only links to run them give libFuzzer nothing it steers by, and coverage was a
# quarter of each such compile. The sources compile with the libraries' flags and reuse the
# covered libraries' precompiled header.
function(vantor_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;COVERS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  if(NOT ARG_COVERS)
    set(ARG_COVERS ${ARG_DEPENDS})
    list(REMOVE_ITEM ARG_COVERS Vantor::FuzzSupport FuzzSupport Vantor::TestSupport TestSupport)
  endif()
  set_property(TARGET ${name} PROPERTY VANTOR_FUZZ_COVERS ${ARG_COVERS})
  vantor_target_defaults(${name})
  _vantor_precompile(${name} libraries)
endfunction()

# vantor_fuzz_target(<name> SEEDS <folder> REGRESSIONS <folder> SHARE <n>)
# A row of fuzz/FuzzTargets.cmake: where the fuzz target <name> finds its seeds and keeps each
# input that once failed it (folders relative to the source root), and its share of the fuzzing
# time. Every tree reads the rows, so the tests replay the same folders run-fuzzers.sh writes to.
function(vantor_fuzz_target name)
  cmake_parse_arguments(ARG "" "SEEDS;REGRESSIONS;SHARE" "" ${ARGN})
  foreach(folder IN ITEMS "${ARG_SEEDS}" "${ARG_REGRESSIONS}")
    if(folder STREQUAL "" OR NOT IS_DIRECTORY "${PROJECT_SOURCE_DIR}/${folder}")
      message(FATAL_ERROR "Fuzz target ${name}: no folder '${folder}' under ${PROJECT_SOURCE_DIR} "
                          "(keep a .gitkeep in an empty one)")
    endif()
  endforeach()
  if(NOT ARG_SHARE MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "Fuzz target ${name}: SHARE must be a positive whole number")
  endif()
  set_property(GLOBAL APPEND PROPERTY VANTOR_FUZZ_TARGETS ${name})
  set_property(GLOBAL PROPERTY VANTOR_FUZZ_${name} "${ARG_SEEDS}" "${ARG_REGRESSIONS}" "${ARG_SHARE}")
endfunction()

# vantor_replay_fuzz_inputs(<test> <fuzz target> <prefix>)
# Gives the test executable <prefix>_CORPUS_DIR and <prefix>_REGRESSIONS_DIR, the absolute seed
# and regression folders of the fuzz target's row, for the test that replays them through the
# target's entry.
function(vantor_replay_fuzz_inputs test fuzzTarget prefix)
  get_property(row GLOBAL PROPERTY VANTOR_FUZZ_${fuzzTarget})
  if(NOT row)
    message(FATAL_ERROR "${test} replays ${fuzzTarget}, which has no row in fuzz/FuzzTargets.cmake")
  endif()
  list(GET row 0 seeds)
  list(GET row 1 regressions)
  target_compile_definitions(${test} PRIVATE
    ${prefix}_CORPUS_DIR="${PROJECT_SOURCE_DIR}/${seeds}"
    ${prefix}_REGRESSIONS_DIR="${PROJECT_SOURCE_DIR}/${regressions}")
endfunction()

# _vantor_project_targets(<out> <items...>): the items that are targets of this project, aliases
# resolved, imported targets and generator expressions left out.
function(_vantor_project_targets out)
  set(targets "")
  foreach(item IN LISTS ARGN)
    if(item MATCHES "^\\$<" OR NOT TARGET "${item}")
      continue()
    endif()
    get_target_property(aliased "${item}" ALIASED_TARGET)
    if(aliased)
      set(item "${aliased}")
    endif()
    get_target_property(imported "${item}" IMPORTED)
    if(NOT imported)
      list(APPEND targets "${item}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES targets)
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# _vantor_fuzz_executables(<out> <all targets>): the fuzz targets, linked with libFuzzer's main.
function(_vantor_fuzz_executables out allTargets)
  set(fuzzers "")
  foreach(target IN LISTS allTargets)
    get_target_property(linkOptions ${target} LINK_OPTIONS)
    if(linkOptions AND "-fsanitize=fuzzer" IN_LIST linkOptions)
      list(APPEND fuzzers ${target})
    endif()
  endforeach()
  set(${out} ${fuzzers} PARENT_SCOPE)
endfunction()

# _vantor_fuzzed_code(<out> <all targets>): the fuzz targets (linked with libFuzzer's main) and
# the libraries each one COVERS (vantor_add_fuzzer), the code whose coverage steers them.
function(_vantor_fuzzed_code out allTargets)
  _vantor_fuzz_executables(fuzzers "${allTargets}")
  set(fuzzed ${fuzzers})
  foreach(fuzzer IN LISTS fuzzers)
    get_target_property(covers ${fuzzer} VANTOR_FUZZ_COVERS)
    if(covers)
      _vantor_project_targets(covers ${covers})
      list(APPEND fuzzed ${covers})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES fuzzed)
  set(${out} ${fuzzed} PARENT_SCOPE)
endfunction()

# _vantor_cover_fuzzed_targets(<all targets>): coverage feedback for every fuzz target and the
# libraries it COVERS; the libraries it links only to run them compile without, as every other
# library does. Those that reuse the libraries' shared precompiled header, made with coverage,
# reuse its twin without it.
function(_vantor_cover_fuzzed_targets allTargets)
  _vantor_fuzz_executables(fuzzers "${allTargets}")
  _vantor_fuzzed_code(covered "${allTargets}")
  get_property(sharedHeaderTargets GLOBAL PROPERTY VANTOR_SHARED_PCH_libraries)
  set(count 0)
  foreach(target IN LISTS allTargets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" OR target IN_LIST sharedHeaderTargets)
      continue()
    endif()
    if(target IN_LIST covered)
      _vantor_add_coverage(${target})
      math(EXPR count "${count} + 1")
      continue()
    endif()
    get_target_property(reuse ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(reuse AND reuse IN_LIST sharedHeaderTargets)
      get_property(uncovered GLOBAL PROPERTY VANTOR_SHARED_PCH_UNCOVERED_${reuse})
      set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM ${uncovered})
    endif()
  endforeach()
  list(LENGTH fuzzers fuzzerCount)
  message(STATUS "Coverage feedback in ${count} targets: ${fuzzerCount} fuzz targets and the code they cover")
endfunction()

# _vantor_lower_forms_optimisation(<all targets>): the libraries under
# VANTOR_FORMS_OPTIMIZATION_FOLDERS compile at VANTOR_FORMS_OPTIMIZATION, after every other option
# (later flags win), but those a fuzz target covers; those that reuse a shared precompiled header
# reuse its twin made at that level, with the same coverage.
function(_vantor_lower_forms_optimisation allTargets)
  _vantor_fuzzed_code(fuzzed "${allTargets}")
  list(JOIN VANTOR_FORMS_OPTIMIZATION_FOLDERS "|" folders)
  set(folders "^(${folders})(/|$)")
  set(count 0)
  set(kept 0)
  foreach(target IN LISTS allTargets)
    get_target_property(type ${target} TYPE)
    get_target_property(sourceDir ${target} SOURCE_DIR)
    cmake_path(RELATIVE_PATH sourceDir BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY)$" OR NOT sourceDir MATCHES "${folders}")
      continue()
    endif()
    if(target IN_LIST fuzzed)
      math(EXPR kept "${kept} + 1")
      continue()
    endif()
    set_property(TARGET ${target} APPEND PROPERTY COMPILE_OPTIONS ${VANTOR_FORMS_OPTIMIZATION})
    get_target_property(reuse ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(reuse)
      get_property(formsTwin GLOBAL PROPERTY VANTOR_SHARED_PCH_FORMS_${reuse})
      if(NOT formsTwin)
        message(FATAL_ERROR "${target} reuses the precompiled header of ${reuse}, which has no twin "
                            "at VANTOR_FORMS_OPTIMIZATION")
      endif()
      set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM ${formsTwin})
    endif()
    math(EXPR count "${count} + 1")
  endforeach()
  message(STATUS "${count} libraries under ${VANTOR_FORMS_OPTIMIZATION_FOLDERS} at ${VANTOR_FORMS_OPTIMIZATION}; "
                 "${kept} that a fuzz target covers keep VANTOR_OPTIMIZATION")
endfunction()

# The fuzz targets' rows for scripts/run-fuzzers.sh, one a line: name, seeds, regressions, share.
# In a fuzzing tree every libFuzzer executable must have a row and every row an executable.
function(_vantor_write_fuzz_targets allTargets)
  get_property(fuzzTargets GLOBAL PROPERTY VANTOR_FUZZ_TARGETS)
  set(lines "")
  foreach(name IN LISTS fuzzTargets)
    get_property(row GLOBAL PROPERTY VANTOR_FUZZ_${name})
    list(JOIN row " " rowText)
    string(APPEND lines "${name} ${rowText}\n")
    if(VANTOR_FUZZ AND NOT TARGET ${name})
      message(FATAL_ERROR "fuzz/FuzzTargets.cmake names ${name}, which this tree does not define")
    endif()
  endforeach()
  if(VANTOR_FUZZ)
    foreach(target IN LISTS allTargets)
      get_target_property(linkOptions ${target} LINK_OPTIONS)
      if(linkOptions AND "-fsanitize=fuzzer" IN_LIST linkOptions AND NOT target IN_LIST fuzzTargets)
        message(FATAL_ERROR "Fuzz target ${target} has no row in fuzz/FuzzTargets.cmake: give it "
                            "its seed and regression folders and its share there")
      endif()
    endforeach()
  endif()
  file(WRITE "${CMAKE_BINARY_DIR}/fuzz-targets.txt" "${lines}")
endfunction()

# The dependency graph as configured, for scripts/check-includes.py: every target this project
# defines (through the helpers above or not), its sources, and the project targets it links,
# PRIVATE or PUBLIC. Written once the whole tree is configured, to <build>/vantor-targets.json.
function(_vantor_collect_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _vantor_collect_targets("${sub}" subTargets)
    list(APPEND targets ${subTargets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# _vantor_json_targets(<out> <project targets> <items...>): the project targets among link items,
# aliases resolved; PRIVATE dependencies of a static library appear in its interface as
# $<LINK_ONLY:...> and are left out, as are imported targets and flags.
function(_vantor_json_targets out projectTargets)
  set(names "")
  foreach(item IN LISTS ARGN)
    if(item MATCHES "^\\$<" OR NOT TARGET "${item}")
      continue()
    endif()
    get_target_property(aliased "${item}" ALIASED_TARGET)
    if(aliased)
      set(item "${aliased}")
    endif()
    if(item IN_LIST projectTargets)
      list(APPEND names "\"${item}\"")
    endif()
  endforeach()
  list(JOIN names ", " json)
  set(${out} "[${json}]" PARENT_SCOPE)
endfunction()

function(_vantor_fill_ci_targets projectTargets)
  # The program builds what it links and nothing else; a tree without it (the thread-checking
  # one) builds every library of the product instead. CI's plain tree builds every library of the
  # product too, whether the program links it yet or not, and every benchmark and gallery.
  foreach(target IN LISTS projectTargets)
    get_target_property(type ${target} TYPE)
    get_target_property(sourceDir ${target} SOURCE_DIR)
    cmake_path(RELATIVE_PATH sourceDir BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
    if(type STREQUAL "STATIC_LIBRARY" AND NOT sourceDir MATCHES "^(tests|fuzz|bench)(/|$)")
      add_dependencies(vantor-plain-ci ${target})
    elseif(type STREQUAL "EXECUTABLE" AND sourceDir MATCHES "^bench(/|$)")
      add_dependencies(vantor-plain-ci ${target})
    endif()
  endforeach()
  if(TARGET ${VANTOR_PROGRAM})
    add_dependencies(vantor-program ${VANTOR_PROGRAM})
    file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/vantor-program-path" CONTENT "$<TARGET_FILE:${VANTOR_PROGRAM}>\n")
  else()
    foreach(target IN LISTS projectTargets)
      get_target_property(type ${target} TYPE)
      get_target_property(sourceDir ${target} SOURCE_DIR)
      cmake_path(RELATIVE_PATH sourceDir BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
      if(type STREQUAL "STATIC_LIBRARY" AND NOT sourceDir MATCHES "^(tests|fuzz|bench)(/|$)")
        add_dependencies(vantor-program ${target})
      endif()
    endforeach()
    file(REMOVE "${CMAKE_BINARY_DIR}/vantor-program-path")
  endif()
endfunction()

# _vantor_moc_only_where_needed(<project targets>): AUTOMOC stays on only for the targets one of
# whose sources declares a class moc reads (Q_OBJECT, Q_GADGET, Q_NAMESPACE). Its step runs for
# every target it is on, whether there is anything to read or not: it asks the compiler for its
# predefined macros and scans every source, some 0.3 s of CPU a target in each tree, and two
# targets in three (most test executables, the rack's and surface's libraries) have no such class.
# Every header is one of its target's sources (scripts/check-includes.py holds them to it), so the
# scan sees every file moc would read.
# A target that keeps it runs moc through the tree's vantor-moc (cmake/VantorMoc.sh.in), which
# leaves the compiler's implicit include folders out.
function(_vantor_moc_only_where_needed projectTargets)
  get_target_property(qtMoc Qt5::moc IMPORTED_LOCATION)
  set(VANTOR_QT_MOC "${qtMoc}")
  set(VANTOR_MOC_IMPLICIT_INCLUDES "")
  foreach(folder IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    string(APPEND VANTOR_MOC_IMPLICIT_INCLUDES " \"${folder}\"")
  endforeach()
  set(moc "${CMAKE_BINARY_DIR}/vantor-moc")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/VantorMoc.sh.in" "${moc}" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                     WORLD_EXECUTE)
  foreach(target IN LISTS projectTargets)
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT automoc)
      continue()
    endif()
    get_target_property(sourceDir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(needed OFF)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<")
        # A generator expression's file is not known here: keep moc.
        set(needed ON)
        break()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${sourceDir}" NORMALIZE)
      if(NOT EXISTS "${source}")
        get_source_file_property(generated "${source}" GENERATED)
        if(NOT generated)
          set(needed ON)
          break()
        endif()
        # A generated source (a resource's) is not one moc reads.
        continue()
      endif()
      if(NOT source MATCHES "\\.(h|hpp|hxx|cpp|cxx|cc)$")
        continue()
      endif()
      file(STRINGS "${source}" declarations REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
      if(declarations)
        set(needed ON)
        break()
      endif()
    endforeach()
    if(needed)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE "${moc}")
    else()
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()

# _vantor_json_flag(<out> <target> <property>): the target's property as JSON's true or false.
function(_vantor_json_flag out target property)
  get_target_property(value ${target} ${property})
  if(value)
    set(${out} true PARENT_SCOPE)
  else()
    set(${out} false PARENT_SCOPE)
  endif()
endfunction()

function(_vantor_write_target_graph)
  _vantor_collect_targets("${PROJECT_SOURCE_DIR}" allTargets)
  set(projectTargets "")
  foreach(target IN LISTS allTargets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|MODULE_LIBRARY|INTERFACE_LIBRARY|EXECUTABLE)$")
      list(APPEND projectTargets ${target})
    endif()
  endforeach()
  set(entries "")
  foreach(target IN LISTS projectTargets)
    get_target_property(type ${target} TYPE)
    get_target_property(sourceDir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    if(NOT sources)
      # An interface library has none.
      set(sources "")
    endif()
    set(files "")
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${sourceDir}" NORMALIZE)
      list(APPEND files "\"${source}\"")
    endforeach()
    list(JOIN files ",\n      " filesJson)
    if(NOT links)
      set(links "")
    endif()
    if(NOT interface)
      set(interface "")
    endif()
    _vantor_json_targets(linksJson "${projectTargets}" ${links})
    _vantor_json_targets(publicJson "${projectTargets}" ${interface})
    _vantor_json_flag(isTest ${target} VANTOR_TEST)
    _vantor_json_flag(threadSanitised ${target} VANTOR_THREAD_SANITISED)
    list(APPEND entries
      "    \"${target}\": {\n      \"type\": \"${type}\",\n      \"sourceDir\": \"${sourceDir}\",\n      \"test\": ${isTest},\n      \"threadSanitised\": ${threadSanitised},\n      \"links\": ${linksJson},\n      \"public\": ${publicJson},\n      \"sources\": [\n      ${filesJson}]\n    }")
  endforeach()
  list(JOIN entries ",\n" entriesJson)
  _vantor_write_fuzz_targets("${allTargets}")
  if(VANTOR_FUZZ)
    _vantor_cover_fuzzed_targets("${allTargets}")
  endif()
  if(VANTOR_FORMS_OPTIMIZATION)
    _vantor_lower_forms_optimisation("${allTargets}")
  endif()
  _vantor_fill_ci_targets("${projectTargets}")
  _vantor_moc_only_where_needed("${projectTargets}")
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/vantor-targets.json" @ONLY CONTENT
    "{\n  \"includeRoot\": \"${PROJECT_SOURCE_DIR}\",\n  \"targets\": {\n${entriesJson}\n  }\n}\n")
endfunction()

cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL _vantor_write_target_graph)
