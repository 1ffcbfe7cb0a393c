# ts_area(<name> [DEPS <area>...] [LIBS <target>...] [TEST_LIBS ...] [LABELS ...]
#         [TEST_PCH <header>...] [NO_FUZZ_COVERAGE])
#
# One folder of the foundation or of the library: its sources form the object
# library ts_<name>; each tests/*_test.cpp beside it becomes one test that links
# this area and the areas it depends on (object files do not travel through
# dependencies, so the whole chain is linked explicitly). The tests share one
# precompiled header (TS_PCH): the test framework's and TEST_PCH, headers
# that most of the area's tests include. NO_FUZZ_COVERAGE leaves the area's
# code without coverage instrumentation (ts_without_fuzz_coverage).
function(ts_area name)
  cmake_parse_arguments(ARG "NO_FUZZ_COVERAGE" "" "DEPS;LIBS;TEST_LIBS;LABELS;TEST_PCH" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  add_library(ts_${name} OBJECT ${sources})
  target_include_directories(ts_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_NO_FUZZ_COVERAGE)
    ts_without_fuzz_coverage(ts_${name})
  endif()
  set(chain ts_${name})
  foreach(dep IN LISTS ARG_DEPS)
    target_link_libraries(ts_${name} PUBLIC ts_${dep})
    get_property(depchain GLOBAL PROPERTY TS_AREA_CHAIN_${dep})
    list(APPEND chain ${depchain})
  endforeach()
  list(REMOVE_DUPLICATES chain)
  target_link_libraries(ts_${name} PUBLIC ${ARG_LIBS})
  set_property(GLOBAL PROPERTY TS_AREA_CHAIN_${name} ${chain})

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  set(pch)
  if(tests AND TS_BUILD_TESTS AND TS_PCH)
    set(pch ts_pch_area_${name})
    ts_gtest_pch(${pch} LIBS ${chain} ${ARG_LIBS} ${ARG_TEST_LIBS} HEADERS ${TS_GTEST_PCH} ${ARG_TEST_PCH})
  endif()
  foreach(test IN LISTS tests)
    get_filename_component(stem ${test} NAME_WE)
    set(labels ${ARG_LABELS})
    # *_threads_test.cpp run work on several threads: they also run under TSan.
    if(stem MATCHES "_threads_test$")
      list(APPEND labels threads)
    endif()
    ts_add_gtest(${stem} SOURCES ${test} LIBS ${chain} ${ARG_LIBS} ${ARG_TEST_LIBS}
                 LABELS ${labels} PCH_FROM ${pch})
    if(TS_BUILD_TESTS)
      set_tests_properties(${stem} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    endif()
  endforeach()
endfunction()
