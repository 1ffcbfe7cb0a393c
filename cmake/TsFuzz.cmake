# ts_add_fuzzer(<name> SOURCES ... LIBS ...): a libFuzzer target, built only in
# a clang configuration with -DTS_FUZZ=ON. Its committed corpus sits in
# fuzz/corpus/<name> beside the source; scripts/fuzz.sh replays and runs it.
function(ts_add_fuzzer name)
  if(NOT TS_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  if(NOT TARGET fuzzers)
    add_custom_target(fuzzers)
  endif()
  add_dependencies(fuzzers ${name})
  file(APPEND ${PROJECT_BINARY_DIR}/fuzzers.txt "${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}\n")
endfunction()

# ts_without_fuzz_coverage(<target>)
#
# Compiles the target without the coverage instrumentation that a TS_FUZZ
# build gives every object: for code no fuzz target needs to be guided
# through, where the instrumentation only slows the tests down.
function(ts_without_fuzz_coverage target)
  get_target_property(options ${target} COMPILE_OPTIONS)
  if(options)
    list(REMOVE_ITEM options -fsanitize=fuzzer-no-link)
    set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}")
  endif()
endfunction()
