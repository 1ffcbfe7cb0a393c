# Every outside library comes from a Debian package; the ones without a CMake
# package are found through pkg-config or by their header and library names.
find_package(PkgConfig REQUIRED)

pkg_check_modules(SECP256K1 REQUIRED IMPORTED_TARGET libsecp256k1)
pkg_check_modules(HIDAPI REQUIRED IMPORTED_TARGET hidapi-hidraw)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
find_package(ZLIB REQUIRED)
pkg_check_modules(UDEV REQUIRED IMPORTED_TARGET libudev)

find_package(RapidJSON REQUIRED)
if(NOT TARGET ts::rapidjson)
  add_library(ts::rapidjson INTERFACE IMPORTED)
  target_include_directories(ts::rapidjson INTERFACE ${RapidJSON_INCLUDE_DIRS} ${RAPIDJSON_INCLUDE_DIRS})
endif()

find_path(RHASH_INCLUDE_DIR rhash.h REQUIRED)
find_library(RHASH_LIBRARY rhash REQUIRED)
add_library(ts::rhash UNKNOWN IMPORTED)
set_target_properties(ts::rhash PROPERTIES IMPORTED_LOCATION ${RHASH_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${RHASH_INCLUDE_DIR})

find_path(MBEDTLS_INCLUDE_DIR mbedtls/sha512.h REQUIRED)
find_library(MBEDCRYPTO_LIBRARY mbedcrypto REQUIRED)
add_library(ts::mbedcrypto UNKNOWN IMPORTED)
set_target_properties(ts::mbedcrypto PROPERTIES IMPORTED_LOCATION ${MBEDCRYPTO_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${MBEDTLS_INCLUDE_DIR})
