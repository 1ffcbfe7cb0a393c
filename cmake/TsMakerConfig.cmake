# Reads the maker configuration and generates MakerConfig.h. Test builds use
# config/test-maker.cmake unless a file is given.
if(NOT TS_MAKER_CONFIG)
  if(TS_BUILD_TESTS)
    set(TS_MAKER_CONFIG ${PROJECT_SOURCE_DIR}/config/test-maker.cmake)
  else()
    set(TS_MAKER_CONFIG ${PROJECT_SOURCE_DIR}/config/maker.cmake)
  endif()
endif()
include(${TS_MAKER_CONFIG})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TS_MAKER_CONFIG})

# "0a1b..." -> "0x0a, 0x1b, ..."
function(ts_hex_to_c_bytes hex out)
  string(LENGTH "${hex}" n)
  math(EXPR last "${n} - 2")
  set(bytes "")
  foreach(i RANGE 0 ${last} 2)
    string(SUBSTRING "${hex}" ${i} 2 b)
    list(APPEND bytes "0x${b}")
  endforeach()
  list(JOIN bytes ", " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

string(LENGTH "${TS_SERVER_BLOBS_PUBKEY}" _len)
if(NOT _len EQUAL 66)
  message(FATAL_ERROR "TS_SERVER_BLOBS_PUBKEY must be 33 bytes of hexadecimal")
endif()
ts_hex_to_c_bytes("${TS_SERVER_BLOBS_PUBKEY}" TS_SERVER_BLOBS_PUBKEY_BYTES)

configure_file(${PROJECT_SOURCE_DIR}/config/MakerConfig.h.in
               ${PROJECT_BINARY_DIR}/generated/config/MakerConfig.h @ONLY)
include_directories(${PROJECT_BINARY_DIR}/generated)
