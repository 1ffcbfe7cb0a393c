# Precompiled headers for the test programs: the test framework's and the
# standard library's headers took a third or more of each test's compile
# time, the headers of the code under test much of the rest. Clang only: the
# g++ build (the build users run) builds few tests, where g++'s large
# precompiled headers would not pay (cmake/TsProgram.cmake does the same for
# the program's tests).
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(ts_pch_default ON)
else()
  set(ts_pch_default OFF)
endif()
option(TS_PCH "Precompiled headers for the test programs" ${ts_pch_default})

# What nearly every GoogleTest program includes.
set(TS_GTEST_PCH <gtest/gtest.h> <algorithm> <chrono> <condition_variable> <cstdint> <cstring> <fstream>
  <functional> <map> <memory> <mutex> <set> <sstream> <string> <thread> <unordered_map> <vector>)

if(TS_BUILD_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  # Per-label build targets, so a build can make just the tests it runs.
  add_custom_target(foundation_tests)
  add_custom_target(library_tests)
  # Tests that run work on several threads at once; scripts/test.sh runs
  # them again under ThreadSanitizer.
  add_custom_target(threads_tests)
endif()

# The test programs' own code, and the precompiled headers they reuse (whose
# options must match): not worth optimising, since under the sanitizers the
# optimiser takes most of a test file's compile time, and without debug
# information, a sixth of the rest. A failed check names its file and line
# itself, and the sanitizers' reports keep the lines of the code under test,
# which keeps the build's own level and debug information.
set(TS_TEST_CODE_OPTIONS -O0 -g0)

# Compile options of a test program (or of the precompiled header it
# reuses). Only the fuzz targets use coverage instrumentation: the test
# programs' own code goes without it.
function(ts_test_compile_options target)
  ts_without_fuzz_coverage(${target})
  target_compile_options(${target} PRIVATE ${TS_TEST_CODE_OPTIONS})
endfunction()

# ts_gtest_pch(<holder> LIBS ... HEADERS ...)
#
# The target that builds one precompiled header for the GoogleTest programs
# that reuse it (ts_add_gtest's PCH_FROM). Clang takes a precompiled header
# only where the options that shape the code are the same (optimisation,
# sanitizers, position-independent executable), so the holder is compiled
# as the tests are and linked to the same libraries. It is an object library,
# built but never linked.
function(ts_gtest_pch holder)
  cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${holder}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header's own object.\n")
  add_library(${holder} OBJECT ${source})
  target_link_libraries(${holder} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${holder} PRIVATE ${PROJECT_SOURCE_DIR})
  ts_test_compile_options(${holder})
  # Executables are position-independent executables, not libraries.
  set_target_properties(${holder} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(${holder} PRIVATE -fPIE)
  # The header files' times are left out, so that the compiler cache can hand
  # the precompiled header to a fresh clone whose files are newer.
  target_compile_options(${holder} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  target_precompile_headers(${holder} PRIVATE ${ARG_HEADERS})
endfunction()

# ts_add_gtest(<name> SOURCES ... LIBS ... [LABELS ...] [PCH_FROM <holder>])
# One GoogleTest executable run as one CTest test; the working directory is the
# test's own source folder so that fixtures are read from tests/data. PCH_FROM
# names a ts_gtest_pch holder whose precompiled header the test reuses.
function(ts_add_gtest name)
  if(NOT TS_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "PCH_FROM" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  ts_test_compile_options(${name})
  if(ARG_PCH_FROM)
    target_precompile_headers(${name} REUSE_FROM ${ARG_PCH_FROM})
  endif()
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  ts_label_targets(${name} ${ARG_LABELS})
endfunction()

# Makes each label's build target (<label>_tests) depend on the test program,
# so a build can make just the tests of one label.
function(ts_label_targets name)
  foreach(label IN LISTS ARGN)
    if(NOT TARGET ${label}_tests)
      add_custom_target(${label}_tests)
    endif()
    add_dependencies(${label}_tests ${name})
  endforeach()
endfunction()

# A locale in which the C library folds letters otherwise than ASCII does
# (tr_TR: tolower('I') is 'I'), for the tests of protocol text. localedef
# compiles it from the sources of Debian's locales package into the build
# folder, and LOCPATH points the tests there: no system locale, no root.
if(TS_BUILD_TESTS)
  set(TS_FOLDING_LOCALE tr_TR.UTF-8)
  set(TS_LOCALE_DIR ${CMAKE_BINARY_DIR}/locales)
  if(NOT EXISTS ${TS_LOCALE_DIR}/${TS_FOLDING_LOCALE}/LC_CTYPE)
    find_program(TS_LOCALEDEF localedef)
    if(TS_LOCALEDEF)
      file(MAKE_DIRECTORY ${TS_LOCALE_DIR})
      execute_process(COMMAND ${TS_LOCALEDEF} -i tr_TR -f UTF-8 ${TS_LOCALE_DIR}/${TS_FOLDING_LOCALE}
                      OUTPUT_QUIET ERROR_VARIABLE localedef_errors)
    endif()
  endif()
  if(EXISTS ${TS_LOCALE_DIR}/${TS_FOLDING_LOCALE}/LC_CTYPE)
    set(TS_HAVE_FOLDING_LOCALE ON)
  elseif("$ENV{CI}" STREQUAL "true")
    message(FATAL_ERROR "localedef could not make ${TS_FOLDING_LOCALE} (Debian's locales package, "
                        "scripts/install-deps.sh): ${localedef_errors}")
  else()
    message(STATUS "No ${TS_FOLDING_LOCALE} (Debian's locales package): the tests of protocol text run in C only")
  endif()
endif()

# ts_add_locale_run(<test> [FILTER <gtest filter>])
# Runs the GoogleTest program <test> once more, as <test>_tr_TR, with the C
# locale of the program's start taken from an environment that names
# TS_FOLDING_LOCALE; the program includes shared/tools/tests/
# LocaleFromEnvironment.h, which sets it and fails when it cannot be had.
function(ts_add_locale_run name)
  if(NOT TS_BUILD_TESTS OR NOT TS_HAVE_FOLDING_LOCALE)
    return()
  endif()
  cmake_parse_arguments(ARG "" "FILTER" "" ${ARGN})
  set(arguments)
  if(ARG_FILTER)
    set(arguments --gtest_filter=${ARG_FILTER})
  endif()
  get_test_property(${name} WORKING_DIRECTORY folder)
  get_test_property(${name} LABELS labels)
  add_test(NAME ${name}_tr_TR COMMAND ${name} ${arguments} WORKING_DIRECTORY ${folder})
  set_tests_properties(${name}_tr_TR PROPERTIES
    ENVIRONMENT "LOCPATH=${TS_LOCALE_DIR};LANG=${TS_FOLDING_LOCALE};LC_ALL=${TS_FOLDING_LOCALE};TS_TEST_LOCALE=${TS_FOLDING_LOCALE};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan-locale.supp"
    LABELS "${labels}")
endfunction()
