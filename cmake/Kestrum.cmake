# Helpers that give every folder the same shape: one library, one test
# program, and the few programs and tools beside them. Every target of the
# build is made by one of these helpers (the layer check refuses an
# add_library or add_executable anywhere else), so each one gets the
# precompiled headers, the unity batches, the compiler cache and the linker
# chosen here without a line of its own.

set(KESTRUM_WARNINGS -Wall -Wextra -Wno-unused-parameter)

option(KESTRUM_PCH "Precompile the standard and GoogleTest headers of every test program" ON)
option(KESTRUM_UNITY "Compile each library's sources in small batches (unity build)" ON)
set(KESTRUM_UNITY_BATCH 6 CACHE STRING
    "Sources of one library compiled together in a unity build; a change recompiles its batch")

# The headers every test program precompiles: GoogleTest's and the standard
# ones most files include. Together they are most of what a test file
# parses; the project's own headers are a few per cent and change often, so
# they stay out. The libraries have none: their files are compiled in unity
# batches, which already parse these headers once a batch, and GCC 12 loses
# the system-header mark of code it reads from a precompiled header, so its
# false -Warray-bounds findings inside <string> would show in optimised code.
set(KESTRUM_TEST_PCH_HEADERS
  <gtest/gtest.h>
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <exception>
  <filesystem> <fstream> <functional> <limits> <map> <memory> <optional> <sstream>
  <stdexcept> <string> <string_view> <system_error> <utility> <vector>)

# Test code is thin: it sets up records and compares results, and nearly all
# its time in the compiler goes to code generation. It compiles without
# optimisation; the libraries it calls keep theirs, so every number a test
# checks is computed by the code the programs run. The sanitized build keeps
# its line tables for the stack traces.
if(KESTRUM_SANITIZE OR KESTRUM_WITH_FUZZERS)
  set(KESTRUM_TEST_OPTIONS -O0)
  if(KESTRUM_WITH_FUZZERS)
    # The fuzz targets need coverage hooks in the libraries only; in test
    # code they add a fifth to its compile time and find nothing.
    list(APPEND KESTRUM_TEST_OPTIONS -fno-sanitize=fuzzer-no-link)
  endif()
else()
  set(KESTRUM_TEST_OPTIONS -O0 -g1)
endif()
# A test file's fixtures live in its anonymous namespace; in a unity batch
# the file is included, and GCC takes a class deriving from them for one a
# header shares between files.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND KESTRUM_TEST_OPTIONS -Wno-subobject-linkage)
endif()

# The compiler cache, when the machine has one. Precompiled headers need the
# cache told to trust them.
find_program(KESTRUM_CCACHE ccache)
if(KESTRUM_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      ${KESTRUM_CCACHE})
endif()

# The fastest linker the machine has: mold, else lld, else the compiler's own.
include(CheckLinkerFlag)
set(KESTRUM_LINKER "the compiler's default linker")
foreach(linker mold lld)
  check_linker_flag(CXX -fuse-ld=${linker} KESTRUM_LINKS_WITH_${linker})
  if(KESTRUM_LINKS_WITH_${linker})
    add_link_options(-fuse-ld=${linker})
    set(KESTRUM_LINKER ${linker})
    break()
  endif()
endforeach()

if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(kestrum_cache "compiler cache ${KESTRUM_CCACHE}")
else()
  set(kestrum_cache "no compiler cache (install ccache for faster rebuilds)")
endif()
if(KESTRUM_LINKER STREQUAL "the compiler's default linker")
  set(kestrum_linker_note " (install mold or lld for faster links)")
endif()
message(STATUS "Kestrum: linking with ${KESTRUM_LINKER}${kestrum_linker_note}; ${kestrum_cache}; "
               "precompiled test headers ${KESTRUM_PCH}; unity batches of ${KESTRUM_UNITY_BATCH}: ${KESTRUM_UNITY}")

# What every target of ours shares: the source root as include folder and
# the warnings; a test program also its compile options and the precompiled
# headers.
function(kestrum_common target)
  cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${KESTRUM_WARNINGS})
  if(ARG_TEST)
    target_compile_options(${target} PRIVATE ${KESTRUM_TEST_OPTIONS})
    if(KESTRUM_PCH)
      kestrum_test_headers()
      target_precompile_headers(${target} REUSE_FROM kestrum_test_headers)
      target_compile_options(${target} PRIVATE ${KESTRUM_TEST_PCH_OPTIONS})
    endif()
  endif()
endfunction()

# The one precompiled header every test program reads, made once by a target
# of its own rather than once a program. A program may use it only when it
# compiles as the header was made: with the same options and without
# defining differently a macro the header saw, so the header's target has
# every test program's options and none of their own macros, and all of
# them compile position-independent code (the Qt ones must).
set(KESTRUM_TEST_PCH_OPTIONS -fPIC)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Clang refuses a precompiled header older than the files it read, and a
  # compiler cache hands back old ones: leave the time out.
  list(APPEND KESTRUM_TEST_PCH_OPTIONS -Xclang -fno-pch-timestamp)
else()
  # A header GCC cannot use it would quietly parse again: say so.
  list(APPEND KESTRUM_TEST_PCH_OPTIONS -Winvalid-pch)
endif()

function(kestrum_test_headers)
  if(TARGET kestrum_test_headers)
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/kestrum_test_headers.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header's own translation unit.\n")
  add_library(kestrum_test_headers OBJECT ${source})
  target_include_directories(kestrum_test_headers PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(kestrum_test_headers PRIVATE
                         ${KESTRUM_WARNINGS} ${KESTRUM_TEST_OPTIONS} ${KESTRUM_TEST_PCH_OPTIONS})
  target_link_libraries(kestrum_test_headers PRIVATE GTest::gtest)
  target_precompile_headers(kestrum_test_headers PRIVATE ${KESTRUM_TEST_PCH_HEADERS})
endfunction()

# kestrum_library(<target> SOURCES ... [DEPS ...])
# A library whose public headers are included as "<folder>/<file>.h" from the
# source root.
function(kestrum_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  kestrum_common(${target})
  if(KESTRUM_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                                               UNITY_BUILD_BATCH_SIZE ${KESTRUM_UNITY_BATCH})
  endif()
  if(ARG_DEPS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# kestrum_tests(<library> SOURCES ... [PROGRAM <name>] [DEPS ...])
# One GoogleTest program per library, named test_<library> (or PROGRAM, for
# a second program of the same library, such as the one under the Qt host),
# registered with CTest a suite at a time (kestrum_suite_tests).
function(kestrum_tests library)
  cmake_parse_arguments(ARG "" "PROGRAM" "SOURCES;DEPS" ${ARGN})
  set(exe test_${library})
  if(ARG_PROGRAM)
    set(exe ${ARG_PROGRAM})
  endif()
  add_executable(${exe} ${ARG_SOURCES})
  kestrum_common(${exe} TEST)
  if(KESTRUM_UNITY)
    set_target_properties(${exe} PROPERTIES UNITY_BUILD ON
                                            UNITY_BUILD_BATCH_SIZE ${KESTRUM_UNITY_BATCH})
  endif()
  target_link_libraries(${exe} PRIVATE ${library} ${ARG_DEPS} kestrum_private_home
                        GTest::gtest GTest::gtest_main)
  target_compile_definitions(${exe} PRIVATE
    KESTRUM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KESTRUM_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    KESTRUM_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  kestrum_suite_tests(${exe})
endfunction()

# kestrum_suite_tests(<program>)
# Each GoogleTest suite of the program is one CTest test, "<program>/<Suite>",
# run as one process with its tests shuffled. The suites are listed when
# CTest runs, not at build time (cmake/KestrumSuites.cmake), so building does
# not start every test program.
function(kestrum_suite_tests exe)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${exe}_suites.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(KESTRUM_SUITE_PROGRAM [==[$<TARGET_FILE:${exe}>]==])
set(KESTRUM_SUITE_NAME [==[${exe}]==])
set(KESTRUM_SUITE_WORKDIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(KESTRUM_SUITE_HOME [==[${CMAKE_CURRENT_BINARY_DIR}/home]==])
set(KESTRUM_SUITE_CMAKE [==[${CMAKE_COMMAND}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/KestrumSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# kestrum_program(<target> SOURCES ... [DEPS ...])
# A program of ours: the two applications, the table makers, the layer
# check, the benchmarks and the fuzz targets.
function(kestrum_program target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  kestrum_common(${target})
  if(ARG_DEPS)
    target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  endif()
endfunction()

# kestrum_object_library(<target> SOURCES ...)
# Object files linked into every program that names the target.
function(kestrum_object_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_library(${target} OBJECT ${ARG_SOURCES})
  kestrum_common(${target})
endfunction()

# kestrum_qt_plugin(<target> KIND <kind> SOURCES ... [DEPS ...])
# A Qt plugin of ours, put where Qt finds plugins of its kind when the
# folder bin/plugins is on QT_PLUGIN_PATH (the batch benchmarks' driver).
function(kestrum_qt_plugin target)
  cmake_parse_arguments(ARG "" "KIND" "SOURCES;DEPS" ${ARGN})
  add_library(${target} MODULE ${ARG_SOURCES})
  kestrum_common(${target})
  set_target_properties(${target} PROPERTIES AUTOMOC ON
                        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/plugins/${ARG_KIND})
  if(ARG_DEPS)
    target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  endif()
endfunction()
