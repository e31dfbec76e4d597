# The one place for how every library, test and benchmark of the project is declared:
# warnings, include root, unity builds, sanitizers, fuzzing and the compiler launcher.

set(CMAKE_AUTOMOC ON)
set(CMAKE_UNITY_BUILD ${VANTOR_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

find_program(VANTOR_CCACHE ccache)
if(VANTOR_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${VANTOR_CCACHE})
endif()

if(VANTOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(VANTOR_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(VANTOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VANTOR_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback in every object; libFuzzer's own main is linked into the fuzz targets only.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(vantor_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_DEPRECATED_WARNINGS)
endfunction()

# vantor_add_library(<name> SOURCES <files...> DEPENDS <targets...>)
# A static library of one area; its headers are included from the source root
# ("KVNet/Core/NetObject.h"), so an area's dependencies are exactly what DEPENDS lists.
function(vantor_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  add_library(Vantor::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  vantor_target_defaults(${name})
endfunction()

# vantor_add_test(<name> LABEL <area> SOURCES <files...> DEPENDS <targets...> [PORT_TESTS <gtest filter>]
#                 [SLOW_TESTS <gtest filter>])
# One GoogleTest executable per library; every test case becomes its own CTest test. The test
# cases PORT_TESTS matches listen on the system's fixed KVNet ports, which all test processes of
# the loopback namespace share, so CTest runs them one at a time (resource lock "KVNetPorts").
# The test cases SLOW_TESTS matches take seconds each (whole units talking across network
# namespaces) and carry the label "Slow" as well, so `ctest -LE Slow` leaves them out.
function(vantor_add_test name)
  cmake_parse_arguments(ARG "" "LABEL;PORT_TESTS;SLOW_TESTS" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} Vantor::TestMain GTest::gtest GTest::gmock)
  vantor_target_defaults(${name})
  set(excluded "")
  if(ARG_PORT_TESTS)
    gtest_discover_tests(${name}
      TEST_PREFIX "${ARG_LABEL}."
      TEST_FILTER "${ARG_PORT_TESTS}"
      PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen" RESOURCE_LOCK KVNetPorts
      DISCOVERY_TIMEOUT 60)
    list(APPEND excluded "${ARG_PORT_TESTS}")
  endif()
  if(ARG_SLOW_TESTS)
    gtest_discover_tests(${name}
      TEST_PREFIX "${ARG_LABEL}."
      TEST_FILTER "${ARG_SLOW_TESTS}"
      TEST_LIST ${name}_SLOW_TESTS
      PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
    # PROPERTIES cannot carry a list through test discovery, so the second label is added by a
    # script CTest runs after the discovered tests are defined.
    set(labelScript "${CMAKE_CURRENT_BINARY_DIR}/${name}_slow_labels.cmake")
    file(WRITE "${labelScript}"
      "if(${name}_SLOW_TESTS)\n"
      "  set_tests_properties(\${${name}_SLOW_TESTS} PROPERTIES LABELS \"${ARG_LABEL};Slow\")\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${labelScript}")
    list(APPEND excluded "${ARG_SLOW_TESTS}")
  endif()
  if(excluded)
    list(JOIN excluded ":" excludedFilter)
    gtest_discover_tests(${name}
      TEST_PREFIX "${ARG_LABEL}."
      TEST_FILTER "-${excludedFilter}"
      PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
  else()
    gtest_discover_tests(${name}
      TEST_PREFIX "${ARG_LABEL}."
      PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# vantor_add_benchmark(<name> SOURCES <files...> DEPENDS <targets...>)
# Built with everything else, never run by CTest.
function(vantor_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark)
  vantor_target_defaults(${name})
endfunction()
