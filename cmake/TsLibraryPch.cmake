# How the large libraries compile: the program's back end (app/core,
# app/models, app/walletconnect) and the library's web clients
# (devicelib/webservice). Their files each parse the same large headers (Qt,
# rapidjson, the library's records), which took most of their compile time
# in the sanitizer and ThreadSanitizer builds.

# ts_library_pch(<target> HEADERS ...)
#
# One precompiled header of the target's own, made of the headers most of its
# files include; clang and g++ alike, since both sanitizer builds compile
# these libraries whole. TS_LIBRARY_PCH=OFF includes the headers file by file.
option(TS_LIBRARY_PCH "Precompiled headers for the large libraries" ON)

function(ts_library_pch target)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  if(NOT TS_LIBRARY_PCH)
    return()
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # The header files' times are left out, so that the compiler cache can
    # hand the precompiled header to a fresh clone whose files are newer.
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
endfunction()
