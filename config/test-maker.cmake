# The maker configuration of the test builds: test keys whose private halves
# live only in test sources, every host on 127.0.0.1.
include(${CMAKE_CURRENT_LIST_DIR}/maker.cmake)

# Public half of the blob-signing test key (private key in shared/tools/tests/TestKeys.h).
set(TS_SERVER_BLOBS_PUBKEY "03a8e878baff2e9b37e0d3d046cf5d0a5d7b760651c9157f455091afcd964383cb")

# Public halves of the exchange partners' test keys (private keys in
# devicelib/currency/tests/ExchangeTestKeys.h); the domain names stay as in
# maker.cmake.
set(TS_EXCHANGE_CHANGELLY_PUBKEY "020210d1d6de42ecf9a084d3e82f59e8b4c2fe72325c8842c1096a5b0a3446ead3")
set(TS_EXCHANGE_CHANGENOW_PUBKEY "0205d9db865887c1b4da604d8dec496498ad91f597cd69baccf44c0b9cf92b6823")
set(TS_EXCHANGE_CHANGEHERO_PUBKEY "9b3bb3f1a85a04a1475ab45aaf8fcd8e33d003dc7e7822f85897e959ff33e349")

# The simulated device's family key: the private half is
# SHA-256("Tessaro device-family test key") =
# 6eb2820d8fee38616e35c6c39f2fbce0f8a5708d0b5de499d3d75aca6ed0d51a, public
# knowledge, held only by the simulated device and the tests.
set(TS_DEVICE_FAMILY_PUBKEY "035c0021debe5eb72f6acfebb1235322a51ac7da462071e5a64766995d6c5b8f7d")
set(TS_DEVICE_SESSION_CHALLENGE "TessaroChallenge")
set(TS_DEVICE_SESSION_ANSWER "TessaroResponse!")

# The node service of the test builds points at the loopback host; tests give
# the client the local test server's address with its per-run port.
set(TS_NODE_SERVICE_URL "https://127.0.0.1")

# The node service's signing test key: the private half is
# SHA-256("Tessaro node-service test key") =
# f705d76f1b9f58bbdcc4d3b5309f889768e90f0c93c5daca02b0819c8c9d575a, public
# knowledge, held only by the tests that sign fixtures with it.
set(TS_NODE_SERVICE_PUBKEY "03e1501ab84f9768f87fb926a001547967a57d35bbc6a0fe06ee2ccc79034b012f")

# The BNB Smart Chain node provider of the test builds: the loopback host with
# a made-up access token; tests give the client the local test server's
# address with its per-run port.
set(TS_BSC_NODE_PROVIDER_URL "https://127.0.0.1/v1/5e7a1c0d9b3f4e2a8c6d0b1f7e9a3c5d")
set(TS_BSC_NODE_PROVIDER_LABEL "127.0.0.1")

# The built-in explorer and node endpoints of the test builds: every host is
# the loopback host (the library appends each API's path or port); the labels
# stay the providers' domain names of maker.cmake. The API keys are made up,
# of the explorers' forms: the first 34 upper-case hexadecimal digits of
# SHA-256("Tessaro test explorer key <name>"), and for Cronos the first 32
# characters of that digest's Base64 text with '+' and '/' left out.
foreach(endpoint IN ITEMS BLOCKCYPHER XRP_SERVER STELLAR_HORIZON BINANCE_CHAIN GROESTL_BLOCKBOOK TRONGRID
                          ETHERSCAN HECO_EXPLORER FANTOM_EXPLORER CRONOS_EXPLORER ROUTESCAN SOLSCAN
                          SUBSCAN_POLKADOT SUBSCAN_KUSAMA ETHEREUM_RPC POLYGON_RPC BSC_RPC HECO_RPC FANTOM_RPC
                          AVALANCHE_RPC SOLANA_RPC)
  set(TS_ENDPOINT_${endpoint}_HOST "https://127.0.0.1")
endforeach()
set(TS_ENDPOINT_ETHERSCAN_KEY_ETHEREUM "B0ABD4DE368D4149189129E0D6235B95C0")  # <name> A
set(TS_ENDPOINT_ETHERSCAN_KEY_POLYGON "CB338F6F579C87A43A8CDA1F5F98306849")   # <name> B
set(TS_ENDPOINT_ETHERSCAN_KEY_BSC "192E8D612843BA05153D28C05391E31F60")       # <name> C
set(TS_ENDPOINT_HECO_EXPLORER_KEY "E2C801F9751C3B29A81BC0E0B85E034EAD")       # <name> HECO
set(TS_ENDPOINT_FANTOM_EXPLORER_KEY "90B074A421B5CB1BAC86621226F2A50F0A")     # <name> FANTOM
set(TS_ENDPOINT_CRONOS_EXPLORER_KEY "uAhNAu5Ydl1OHqm1paoPP73PPcNGpF87")        # <name> CRONOS
set(TS_ENDPOINT_ROUTESCAN_KEY "64900B3E630875620885D6C29C2AEC041E")           # <name> ROUTESCAN

# The update server of the test builds points at the loopback host; tests give
# the library the local test server's address with its per-run port.
set(TS_UPDATE_SERVER_URL "https://127.0.0.1")

# The installer signing test key: the private half is
# SHA-256("Tessaro update test key") =
# 576cda56f395bfa82a93565a07208a21e96ca05b4284eefc51279d2ea92cd41d, public
# knowledge, held only by the script that signs the tests' installer
# (app/shell/tests/data/updates/make_installer_fixture.py).
set(TS_UPDATE_PUBKEY "02aa2b8371d6bb856f31b8b8b6b038d13fd310df986fc5f0dd0c150c993698f548")

# The host test program runs the built library against the local test
# services: the library takes their authority, port and device re-scans from
# the environment (TESSARO_TEST_CA_FILE, TESSARO_TEST_LOOPBACK_PORT,
# TESSARO_TEST_USB_RESCAN).
set(TS_TEST_ENVIRONMENT ON)

# The withdrawn-currency article of the test builds: a host that never
# resolves, since tests only look at the link.
set(TS_REMOVED_CURRENCY_ARTICLE_URL "https://support.invalid/withdrawn-currencies")

# The maker's web site and the address of the product's icon image, which a
# WalletConnect session shows the connected site as this wallet's identity
# (scheme, host, an optional port and path, no trailing "/"). The site also
# serves the password and PIN tips the first-connection tutorial links to,
# under "/tsapplink/passwordhints.html".
set(TS_MAKER_SITE_URL "https://www.quennic.com")
set(TS_MAKER_ICON_URL "https://www.quennic.com/tessaro/icon.png")

# The bounty wallet of the test builds, an address of none of the fixtures'
# wallets: its key hash is the first 20 bytes of
# SHA-256("Tessaro bounty wallet test").
set(TS_BOUNTY_WALLET_ADDRESS "1G2vu8EG2oFe2WUW6VMu3PgjUzp7jxymDD")

# The exchange desk of the test builds, in the domain reserved for tests.
set(TS_EXCHANGE_KYC_MAILBOX "kyc@exchange.test")

# Its script and bech32 forms, made the same way from
# SHA-256("Tessaro bounty wallet test p2sh") and "... bech32".
set(TS_BOUNTY_WALLET_P2SH_ADDRESS "37ufKEdsVcfWewpHfFjHrLFuLJiEDebMEr")
set(TS_BOUNTY_WALLET_BECH32_ADDRESS "bc1qvw66u6exwawasxwan8m08l5q5zesawfetzd0mv")

# The market-data provider of the test builds, in the domain reserved for tests.
set(TS_MARKET_DATA_PROVIDER "marketdata.test")
