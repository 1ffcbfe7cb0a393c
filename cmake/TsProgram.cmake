# Precompiled headers for the program's Qt Test programs (TS_PCH, see
# cmake/TsTesting.cmake). Qt's headers take most of a test program's compile
# time; each folder's tests share one precompiled header (see
# ts_program_tests).

# What nearly every program test includes: Qt Test and Qt Core whole, the
# gateway to the library and the test support of app/testing.
set(TS_PROGRAM_TEST_PCH <QtTest> <QSignalSpy> <QAbstractItemModelTester> <QJsonArray> <QJsonDocument>
  <QJsonObject> <memory> <string> <vector>
  ${PROJECT_SOURCE_DIR}/app/core/TSLib.h ${PROJECT_SOURCE_DIR}/app/core/MetaTypes.h
  ${PROJECT_SOURCE_DIR}/app/testing/LibraryEnvironment.h ${PROJECT_SOURCE_DIR}/app/testing/QueuedSpy.h
  ${PROJECT_SOURCE_DIR}/app/testing/WorkerWaits.h)

# ts_link_qml_imports(<target>)
#
# Links the libraries whose QML modules "import QtQml" brings along
# (QtQml.Models, QtQml.WorkerScript): their types are registered as the
# libraries load, so they must be loaded although nothing calls them. g++'s
# default linker drops a library nothing calls (--as-needed) where lld keeps
# it, so the target keeps every library it names.
function(ts_link_qml_imports target)
  find_package(Qt6 6.4 REQUIRED COMPONENTS QmlModels QmlWorkerScript)
  target_link_libraries(${target} PRIVATE Qt6::QmlModels Qt6::QmlWorkerScript)
  target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
endfunction()

# ts_test_pch(<holder> LIBS ... HEADERS ...)
#
# The target that builds one precompiled header for test programs that reuse
# it (target_precompile_headers(REUSE_FROM)). Clang accepts a precompiled
# header only where the compile options are the same and no definition
# contradicts one of the header's, so the holder is compiled at the tests'
# level and linked to the libraries they link (Qt's QT_*_LIB definitions
# come from them). It is an object library, built
# but never linked: Qt makes its users position-independent code (-fPIC
# last), executables and libraries alike.
function(ts_test_pch holder)
  cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${holder}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header's own object.\n")
  add_library(${holder} OBJECT ${source})
  target_link_libraries(${holder} PRIVATE ${ARG_LIBS})
  target_include_directories(${holder} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${holder} PRIVATE ${TS_TEST_CODE_OPTIONS})
  # The header files' times are left out of the precompiled header, so that
  # the compiler cache can hand one to a fresh clone whose files are newer.
  target_compile_options(${holder} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  set_target_properties(${holder} PROPERTIES AUTOMOC OFF)
  target_precompile_headers(${holder} PRIVATE ${ARG_HEADERS})
endfunction()

# moc for the test programs. A test's meta-object code comes from the class
# in its own source file, yet moc follows every include it finds, Qt's whole
# QtCore and QtTest among them, which took about 6 of the 7 CPU seconds of a
# test's AUTOMOC step. The test programs' moc runs without include paths: the
# same code for the same source, in a fraction of a second. Only where that
# holds: moc tells a pointer to a QObject class in a slot's or signal's
# arguments (registered for queued and QML calls) only from the class's
# header, so a test whose own class takes one (gui/tests/tst_qml.cpp) keeps
# Qt's moc. ts_program_tests and the chart tests use it; a test of
# ts_program_test alone does not.
if(TS_BUILD_TESTS)
  get_target_property(ts_moc Qt6::moc IMPORTED_LOCATION)
  set(TS_TEST_MOC ${PROJECT_BINARY_DIR}/ts-test-moc.sh)
  file(CONFIGURE OUTPUT ${TS_TEST_MOC} @ONLY CONTENT [=[#!/bin/sh
# moc without the include paths (cmake/TsProgram.cmake: TS_TEST_MOC).
skip=
for a do
  shift
  if [ -n "$skip" ]; then skip=; continue; fi
  case $a in
    -I) skip=1; continue ;;
    -I*) continue ;;
  esac
  set -- "$@" "$a"
done
exec "@ts_moc@" "$@"
]=])
  file(CHMOD ${TS_TEST_MOC} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
endif()

# ts_test_moc(<target>)
#
# A test program of one source file, whose meta-object code it includes
# itself ("tst_<name>.moc"): moc without include paths (TS_TEST_MOC above),
# and the file AUTOMOC adds to every target for the moc output nobody
# includes compiles without the precompiled header. For these tests that
# file is empty, yet loading the test's precompiled header made it a second
# of compile time each, about two and a half CPU minutes of a cold build.
function(ts_test_moc target)
  set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${TS_TEST_MOC})
  get_target_property(binary ${target} BINARY_DIR)
  set_source_files_properties(${binary}/${target}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# ts_program_test(<name> SOURCES ... [LIBRARY real|fake] [LIBS ...] [LABELS ...] [PCH_FROM <holder>] [NO_TEST])
#
# One Qt Test program of the program's back end. LIBRARY chooses what plays
# libtarvolib: "real" (default) is the library's test build with the simulated
# device and the local HTTPS services (app/testing/LibraryEnvironment.h);
# "fake" is the small stand-in with the same exports (app/testing/fakelib)
# for what the real one cannot be made to do on demand. The test's source is
# the same either way. PCH_FROM names a ts_test_pch holder whose precompiled
# header the test reuses. NO_TEST builds the program without its ctest entry,
# for a caller that adds entries of its own.
function(ts_program_test name)
  if(NOT TS_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "NO_TEST" "LIBRARY;PCH_FROM" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT ARG_LIBRARY)
    set(ARG_LIBRARY real)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tessaro_testenv_${ARG_LIBRARY} Qt6::Test)
  # Tests that load QML ("import QtQml") find the same modules as the program.
  ts_link_qml_imports(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # Fixtures of other folders are found from the source tree, wherever the
  # build folder is.
  target_compile_definitions(${name} PRIVATE TS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${TS_TEST_CODE_OPTIONS})
  if(ARG_PCH_FROM)
    target_precompile_headers(${name} REUSE_FROM ${ARG_PCH_FROM})
  endif()
  if(ARG_LIBRARY STREQUAL "real")
    # The simulated device's hid_* functions in the program are the ones the
    # library binds to.
    target_link_libraries(${name} PRIVATE ts_simdevice)
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  endif()
  if(NOT ARG_NO_TEST)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FORCE_STDERR_LOGGING=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan-program.supp"
      LABELS "program;${ARG_LABELS}" TIMEOUT 300)
  endif()
  # A program that is no test itself (NO_TEST) builds under its own labels
  # only: a build of the program tests' targets leaves out the tools that
  # only the whole-program walks start.
  if(ARG_NO_TEST AND ARG_LABELS)
    ts_label_targets(${name} ${ARG_LABELS})
  else()
    ts_label_targets(${name} program ${ARG_LABELS})
  endif()
endfunction()

# ts_program_tests(<folder> [LIBS ...] [PCH <header>...])
#
# Every tst_<name>.cpp of a tests/ folder becomes one test; a name ending in
# "_fake" runs against the fake library. PCH adds headers of the folder's own
# to the precompiled header its tests share (TS_PROGRAM_TEST_PCH). The program's tests stay out of the
# ThreadSanitizer build: Debian's Qt is not instrumented, so the locks of its
# event queue are invisible and a queued signal may read as a race. A name
# ending in "_threads" is the exception: a test whose threads meet on the
# program's own locks joins the threaded set (see TS_PROGRAM_TSAN_OPTIONS),
# with checks that a planted race of the program's own code is reported
# there, read in a slot (<name>_planted_race) and in a queued lambda's body
# (<name>_planted_race_lambda): each such test has the test function
# plantedRace, which plays app/testing/PlantedRace.h on request.
#
# The sanitizer sees uninstrumented code (Debian's Qt, GLib, glibc) only where
# it calls one of the sanitizer's interceptors: malloc, free, memcpy, the
# pthread functions, read and write. Such an access, a queued event freed
# after delivery or a wait condition destroyed after another thread's wake,
# is ordered by Qt's futex locks, which the sanitizer never sees.
# ignore_noninstrumented_modules drops exactly the accesses of interceptors
# that uninstrumented code calls, and keeps the ordering those calls make
# (QWaitCondition's pthread mutex, GLib's wake-up eventfd), which is what
# orders Qt's thread pool and queued calls in the sanitizer's eyes. Both
# sides of a race in the program's own code stay checked, wherever they run:
# a test function, or a slot or a queued lambda that Qt's event loop calls. Suppressions cannot
# do the same: race: matches any frame of either stack, so a Qt frame of
# event delivery hides every race of a slot; race_top cannot name the Qt
# function, since the interceptor is the top frame; called_from_lib skips
# that library's interceptors whole, locks included, and then reports Qt's
# own hand-offs as races. Qt's own code compiled into ours from Qt's headers
# is instrumented, though: the one hand-off of that kind the tests meet, a
# queued lambda's captures, is named in app/testing/qt-handoffs.tsan, with
# its reason; a test may keep its own file beside it (tst_<name>.tsan) in
# its place, which then repeats that entry.
set(TS_PROGRAM_TSAN_OPTIONS halt_on_error=1:ignore_noninstrumented_modules=1)

function(ts_program_tests folder)
  if(NOT TS_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS;PCH" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${folder}/tst_*.cpp)
  # One precompiled header for the folder's tests, whichever library they run
  # against: the two environments differ in what they link, and in the
  # real one's test server definition and hidapi include folder, neither of
  # which clang holds against a precompiled header (only a definition that
  # contradicts one does). A second header for the fake's tests took some
  # 40 CPU seconds of a cold sanitizer build.
  get_filename_component(area ${folder} DIRECTORY)
  get_filename_component(area ${area} NAME)
  set(pch)
  if(TS_PCH AND tests)
    set(pch ts_pch_${area})
    ts_test_pch(${pch} LIBS ${ARG_LIBS} tessaro_testenv_real ts_simdevice Qt6::Test
      HEADERS ${TS_PROGRAM_TEST_PCH} ${ARG_PCH})
  endif()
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
    ts_program_test(${stem} SOURCES ${test} LIBRARY ${library} LIBS ${ARG_LIBS} LABELS ${labels}
      PCH_FROM ${pch})
    ts_test_moc(${stem})
    if(stem MATCHES "_threads$" AND TS_TSAN)
      set(tsan_options "TSAN_OPTIONS=${TS_PROGRAM_TSAN_OPTIONS}")
      if(EXISTS ${folder}/${stem}.tsan)
        string(APPEND tsan_options ":suppressions=${folder}/${stem}.tsan")
      else()
        string(APPEND tsan_options ":suppressions=${PROJECT_SOURCE_DIR}/app/testing/qt-handoffs.tsan")
      endif()
      set_property(TEST ${stem} APPEND PROPERTY ENVIRONMENT ${tsan_options})
      # The same options must let a race of the program's own code through:
      # the test's plantedRace, a worker's write against a read in a slot
      # (_planted_race) or in a queued lambda's body (_planted_race_lambda),
      # is reported, and the sanitizer's summary line names the field's
      # accessor, not a lambda's captures.
      foreach(receiver slot lambda)
        set(check ${stem}_planted_race)
        if(receiver STREQUAL "lambda")
          set(check ${stem}_planted_race_lambda)
        endif()
        add_test(NAME ${check} COMMAND ${stem} plantedRace WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
        set_tests_properties(${check} PROPERTIES
          ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FORCE_STDERR_LOGGING=1;TS_PLANTED_RACE=${receiver};${tsan_options}"
          PASS_REGULAR_EXPRESSION "SUMMARY: ThreadSanitizer: data race [^\n]*app/testing/PlantedRace\\.cpp:[0-9]+(:[0-9]+)? in ([^\n]*::)?(read|write)Balance(\\([^\n]*\\))?\n"
          LABELS "program;threads" TIMEOUT 300)
      endforeach()
    endif()
  endforeach()
endfunction()
