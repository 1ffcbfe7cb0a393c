# ts_add_gtest(<name> SOURCES ... LIBS ... [LABELS ...])
# One GoogleTest executable run as one CTest test; the working directory is the
# test's own source folder so that fixtures are read from tests/data.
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

function(ts_add_gtest name)
  if(NOT TS_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # The test code itself is not worth optimising: under the sanitizers the
  # optimiser takes most of a test file's compile time, and the code under
  # test keeps the build's own level.
  target_compile_options(${name} PRIVATE -O0)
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
