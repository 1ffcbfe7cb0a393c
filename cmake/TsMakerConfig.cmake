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

# Checks that the setting <var> holds <bytes> bytes of hexadecimal and sets
# <var>_BYTES to its C initialiser.
function(ts_maker_key var bytes)
  math(EXPR digits "${bytes} * 2")
  string(LENGTH "${${var}}" _len)
  if(NOT _len EQUAL digits OR NOT "${${var}}" MATCHES "^[0-9A-Fa-f]*$")
    message(FATAL_ERROR "${var} must be ${bytes} bytes of hexadecimal")
  endif()
  ts_hex_to_c_bytes("${${var}}" c_bytes)
  set(${var}_BYTES "${c_bytes}" PARENT_SCOPE)
endfunction()

# Checks that the setting <var> is a plain domain name, which the header then
# holds as a string literal.
function(ts_maker_domain var)
  if(NOT "${${var}}" MATCHES "^[0-9A-Za-z.-]+$")
    message(FATAL_ERROR "${var} must be a domain name (letters, digits, '.' and '-')")
  endif()
endfunction()

# Checks that the setting <var> is exactly 16 printable ASCII characters that a
# C string literal can hold unescaped (no '"' and no backslash).
function(ts_maker_text16 var)
  string(LENGTH "${${var}}" _len)
  if(NOT _len EQUAL 16 OR NOT "${${var}}" MATCHES "^[ -~]*$" OR "${${var}}" MATCHES "[\"\\]")
    message(FATAL_ERROR "${var} must be 16 printable ASCII characters without '\"' or '\\'")
  endif()
endfunction()

# Checks that the setting <var> is empty (not configured) or an https base
# address: scheme, host and an optional port, no path, nothing a C string
# literal would have to escape.
function(ts_maker_base_url var)
  if(NOT "${${var}}" STREQUAL "" AND NOT "${${var}}" MATCHES "^https://[0-9A-Za-z.-]+(:[0-9]+)?$")
    message(FATAL_ERROR "${var} must be empty or https://<host>[:<port>] without a trailing '/'")
  endif()
endfunction()

# Checks that the setting <var> is empty (not configured) or an https node
# provider address whose path is "/v1/" and a 32-digit lower-case hexadecimal
# access token.
function(ts_maker_provider_url var)
  if("${${var}}" STREQUAL "")
    return()
  endif()
  string(REGEX REPLACE "^.*/v1/" "" _token "${${var}}")
  string(LENGTH "${_token}" _len)
  if(NOT "${${var}}" MATCHES "^https://[0-9A-Za-z.-]+(:[0-9]+)?/v1/[0-9a-f]+$" OR NOT _len EQUAL 32)
    message(FATAL_ERROR "${var} must be empty or https://<host>[:<port>]/v1/<32 lower-case hexadecimal digits>")
  endif()
endfunction()

# Checks that the setting <var> is empty (not configured) or "https://<host>"
# alone: the library appends the API's path or port, so the host brings
# neither a port, a path nor a trailing "/".
function(ts_maker_endpoint_host var)
  if(NOT "${${var}}" STREQUAL "" AND NOT "${${var}}" MATCHES "^https://[0-9A-Za-z.-]+$")
    message(FATAL_ERROR "${var} must be empty or https://<host> without port, path or trailing '/'")
  endif()
endfunction()

# Checks that the setting <var> is empty (no key: a deployment supplies its
# own) or <length> characters of the class <chars> (a regular-expression
# bracket content).
function(ts_maker_api_key var length chars)
  if("${${var}}" STREQUAL "")
    return()
  endif()
  string(LENGTH "${${var}}" _len)
  if(NOT _len EQUAL length OR NOT "${${var}}" MATCHES "^[${chars}]+$")
    message(FATAL_ERROR "${var} must be empty or ${length} characters of [${chars}]")
  endif()
endfunction()

# Checks that the setting <var> is empty (not configured) or an https address
# with an optional port and path: no query, no trailing "/", nothing a C
# string literal would have to escape.
function(ts_maker_update_url var)
  if(NOT "${${var}}" STREQUAL "" AND NOT "${${var}}" MATCHES "^https://[0-9A-Za-z.-]+(:[0-9]+)?(/[0-9A-Za-z._~-]+)*$")
    message(FATAL_ERROR "${var} must be empty or https://<host>[:<port>][/<path>] without a trailing '/'")
  endif()
endfunction()

# Checks that the setting <var> is an operating-system name of lower-case
# letters, digits and '_' that names neither macOS nor Windows: the update
# server offers the installer of the system it is told.
function(ts_maker_os_name var)
  if(NOT "${${var}}" MATCHES "^[a-z][a-z0-9_]*$")
    message(FATAL_ERROR "${var} must be lower-case letters, digits and '_'")
  endif()
  if("${${var}}" MATCHES "^(os_x|osx|macos|mac|darwin|win|win32|win64|windows)$")
    message(FATAL_ERROR "${var} names another operating system than the one this build is for")
  endif()
endfunction()

# Checks that the setting <var> is empty (none) or a Bitcoin address: a
# legacy or script address in Base58 or a bech32 segwit address in lower
# case. The form alone is checked; the checksum is the maker's to get right.
function(ts_maker_bitcoin_address var)
  if(NOT "${${var}}" STREQUAL ""
     AND NOT "${${var}}" MATCHES "^[13][1-9A-HJ-NP-Za-km-z]+$"
     AND NOT "${${var}}" MATCHES "^bc1[02-9ac-hj-np-z]+$")
    message(FATAL_ERROR "${var} must be empty or a Bitcoin address (Base58 or bech32)")
  endif()
  string(LENGTH "${${var}}" _len)
  if(NOT _len EQUAL 0 AND (_len LESS 26 OR _len GREATER 90))
    message(FATAL_ERROR "${var} must be 26 to 90 characters long")
  endif()
endfunction()

# A mailbox the interface writes into a "mailto:" link: a plain address,
# nothing a link or rich text would read as more than the address.
function(ts_maker_mailbox var)
  if(NOT "${${var}}" STREQUAL "" AND NOT "${${var}}" MATCHES "^[A-Za-z0-9._+-]+@[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$")
    message(FATAL_ERROR "${var} must be empty or a plain mailbox (name@host)")
  endif()
endfunction()

ts_maker_key(TS_SERVER_BLOBS_PUBKEY 33)
ts_maker_key(TS_EXCHANGE_CHANGELLY_PUBKEY 33)
ts_maker_key(TS_EXCHANGE_CHANGENOW_PUBKEY 33)
ts_maker_key(TS_EXCHANGE_CHANGEHERO_PUBKEY 32)
ts_maker_domain(TS_EXCHANGE_CHANGELLY_DOMAIN)
ts_maker_domain(TS_EXCHANGE_CHANGENOW_DOMAIN)
ts_maker_domain(TS_EXCHANGE_CHANGEHERO_DOMAIN)
ts_maker_domain(TS_MARKET_DATA_PROVIDER)
ts_maker_key(TS_DEVICE_FAMILY_PUBKEY 33)
ts_maker_text16(TS_DEVICE_SESSION_CHALLENGE)
ts_maker_text16(TS_DEVICE_SESSION_ANSWER)
ts_maker_base_url(TS_NODE_SERVICE_URL)
ts_maker_key(TS_NODE_SERVICE_PUBKEY 33)
ts_maker_provider_url(TS_BSC_NODE_PROVIDER_URL)
if(NOT "${TS_BSC_NODE_PROVIDER_LABEL}" STREQUAL "")
  ts_maker_domain(TS_BSC_NODE_PROVIDER_LABEL)
endif()
foreach(endpoint IN ITEMS BLOCKCYPHER XRP_SERVER STELLAR_HORIZON BINANCE_CHAIN GROESTL_BLOCKBOOK TRONGRID
                          ETHERSCAN HECO_EXPLORER FANTOM_EXPLORER CRONOS_EXPLORER ROUTESCAN SOLSCAN
                          SUBSCAN_POLKADOT SUBSCAN_KUSAMA ETHEREUM_RPC POLYGON_RPC BSC_RPC HECO_RPC FANTOM_RPC
                          AVALANCHE_RPC SOLANA_RPC)
  ts_maker_endpoint_host(TS_ENDPOINT_${endpoint}_HOST)
  ts_maker_domain(TS_ENDPOINT_${endpoint}_LABEL)
endforeach()
foreach(key IN ITEMS ETHERSCAN_KEY_ETHEREUM ETHERSCAN_KEY_POLYGON ETHERSCAN_KEY_BSC HECO_EXPLORER_KEY
                     FANTOM_EXPLORER_KEY ROUTESCAN_KEY)
  ts_maker_api_key(TS_ENDPOINT_${key} 34 "0-9A-Z")
endforeach()
ts_maker_api_key(TS_ENDPOINT_CRONOS_EXPLORER_KEY 32 "0-9A-Za-z")
ts_maker_update_url(TS_UPDATE_SERVER_URL)
ts_maker_update_url(TS_REMOVED_CURRENCY_ARTICLE_URL)
ts_maker_update_url(TS_MAKER_SITE_URL)
ts_maker_update_url(TS_MAKER_ICON_URL)
ts_maker_update_url(TS_SERVER_STATUS_URL)
ts_maker_update_url(TS_COMPROMISED_DEVICE_URL)
ts_maker_os_name(TS_UPDATE_OS_NAME)
ts_maker_base_url(TS_SUPPORT_DESK_URL)
ts_maker_bitcoin_address(TS_BOUNTY_WALLET_ADDRESS)
ts_maker_mailbox(TS_EXCHANGE_KYC_MAILBOX)
ts_maker_bitcoin_address(TS_BOUNTY_WALLET_P2SH_ADDRESS)
ts_maker_bitcoin_address(TS_BOUNTY_WALLET_BECH32_ADDRESS)
ts_maker_domain(TS_SUPPORT_WEB_ADDRESS)
ts_maker_mailbox(TS_SUPPORT_MAILBOX)
ts_maker_key(TS_UPDATE_PUBKEY 33)
# The Etherscan rows of Ethereum, Polygon and BNB Smart Chain each have a key
# of their own.
foreach(pair IN ITEMS "ETHEREUM;POLYGON" "ETHEREUM;BSC" "POLYGON;BSC")
  list(GET pair 0 first)
  list(GET pair 1 second)
  if(NOT "${TS_ENDPOINT_ETHERSCAN_KEY_${first}}" STREQUAL ""
     AND "${TS_ENDPOINT_ETHERSCAN_KEY_${first}}" STREQUAL "${TS_ENDPOINT_ETHERSCAN_KEY_${second}}")
    message(FATAL_ERROR "TS_ENDPOINT_ETHERSCAN_KEY_${first} and _${second} must be different keys")
  endif()
endforeach()

# The test environment lets the environment choose trust anchors; only a
# build whose services all live on the loopback host may have it.
if(TS_TEST_ENVIRONMENT)
  set(urls TS_NODE_SERVICE_URL TS_UPDATE_SERVER_URL TS_BSC_NODE_PROVIDER_URL)
  foreach(endpoint IN ITEMS BLOCKCYPHER XRP_SERVER STELLAR_HORIZON BINANCE_CHAIN GROESTL_BLOCKBOOK TRONGRID
                            ETHERSCAN HECO_EXPLORER FANTOM_EXPLORER CRONOS_EXPLORER ROUTESCAN SOLSCAN
                            SUBSCAN_POLKADOT SUBSCAN_KUSAMA ETHEREUM_RPC POLYGON_RPC BSC_RPC HECO_RPC FANTOM_RPC
                            AVALANCHE_RPC SOLANA_RPC)
    list(APPEND urls TS_ENDPOINT_${endpoint}_HOST)
  endforeach()
  foreach(url IN LISTS urls)
    if(NOT "${${url}}" STREQUAL "" AND NOT "${${url}}" MATCHES "^https://127\\.0\\.0\\.1(/|$)")
      message(FATAL_ERROR "TS_TEST_ENVIRONMENT needs ${url} on https://127.0.0.1")
    endif()
  endforeach()
  set(TS_MAKER_TEST_ENVIRONMENT_VALUE 1)
else()
  set(TS_MAKER_TEST_ENVIRONMENT_VALUE 0)
endif()

configure_file(${PROJECT_SOURCE_DIR}/config/MakerConfig.h.in
               ${PROJECT_BINARY_DIR}/generated/config/MakerConfig.h @ONLY)
include_directories(${PROJECT_BINARY_DIR}/generated)
