# ts_program_test(<name> SOURCES ... [LIBRARY real|fake] [LIBS ...] [LABELS ...])
#
# One Qt Test program of the program's back end. LIBRARY chooses what plays
# libtarvolib: "real" (default) is the library's test build with the simulated
# device and the local HTTPS services (app/testing/LibraryEnvironment.h);
# "fake" is the small stand-in with the same exports (app/testing/fakelib)
# for what the real one cannot be made to do on demand. The test's source is
# the same either way.
function(ts_program_test name)
  if(NOT TS_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "LIBRARY" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT ARG_LIBRARY)
    set(ARG_LIBRARY real)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tessaro_testenv_${ARG_LIBRARY} Qt6::Test)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -O0)
  if(ARG_LIBRARY STREQUAL "real")
    # The simulated device's hid_* functions in the program are the ones the
    # library binds to.
    target_link_libraries(${name} PRIVATE ts_simdevice)
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  endif()
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FORCE_STDERR_LOGGING=1"
    LABELS "program;${ARG_LABELS}" TIMEOUT 300)
  ts_label_targets(${name} program ${ARG_LABELS})
endfunction()

# ts_program_tests(<folder> [LIBS ...])
#
# Every tst_<name>.cpp of a tests/ folder becomes one test; a name ending in
# "_fake" runs against the fake library. The program's tests stay out of the
# ThreadSanitizer build: Debian's Qt is not instrumented, so the locks of its
# event queue are invisible and every queued signal would read as a race. A
# name ending in "_threads" is the exception: a test whose threads meet on
# the program's own locks joins the threaded set, with a suppression file of
# the same name beside it (tst_<name>.tsan) for Qt's event delivery alone.
function(ts_program_tests folder)
  if(NOT TS_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${folder}/tst_*.cpp)
  foreach(test IN LISTS tests)
    get_filename_component(stem ${test} NAME_WE)
    set(library real)
    if(stem MATCHES "_fake")
      set(library fake)
    endif()
    set(labels)
    if(stem MATCHES "_threads$")
      set(labels threads)
    endif()
    ts_program_test(${stem} SOURCES ${test} LIBRARY ${library} LIBS ${ARG_LIBS} LABELS ${labels})
    if(stem MATCHES "_threads$" AND TS_TSAN AND EXISTS ${folder}/${stem}.tsan)
      set_property(TEST ${stem} APPEND PROPERTY ENVIRONMENT
        "TSAN_OPTIONS=halt_on_error=1:suppressions=${folder}/${stem}.tsan")
    endif()
  endforeach()
endfunction()
