# Values that belong to the deployment, not to the code: the maker's service
# hosts and public keys. These placeholders let the program build and run; with
# them, whatever needs the real value fails cleanly (an all-zero key verifies
# nothing). A deployment passes its own file with -DTS_MAKER_CONFIG=<file>.
# No private key is ever part of this file.

# secp256k1 public key (33 bytes, compressed, hexadecimal) of the service that
# signs token information and chain data.
set(TS_SERVER_BLOBS_PUBKEY "000000000000000000000000000000000000000000000000000000000000000000")

# Exchange partners whose signed deposit instructions the library checks:
# Changelly and ChangeNow sign with secp256k1 (33 bytes, compressed,
# hexadecimal), ChangeHero with Ed25519 (32 bytes, hexadecimal). A key of all
# zeros is taken as not configured and refuses every instruction.
set(TS_EXCHANGE_CHANGELLY_PUBKEY "000000000000000000000000000000000000000000000000000000000000000000")
set(TS_EXCHANGE_CHANGENOW_PUBKEY "000000000000000000000000000000000000000000000000000000000000000000")
set(TS_EXCHANGE_CHANGEHERO_PUBKEY "0000000000000000000000000000000000000000000000000000000000000000")
# The partners' web domain names, shown with a checked exchange.
set(TS_EXCHANGE_CHANGELLY_DOMAIN "changelly.com")
set(TS_EXCHANGE_CHANGENOW_DOMAIN "changenow.io")
set(TS_EXCHANGE_CHANGEHERO_DOMAIN "changehero.io")

# The device family's session constants, shared with the device firmware: its
# secp256k1 public key (33 bytes, compressed, hexadecimal) and the challenge
# and answer texts (16 printable ASCII characters each, no double quote or
# backslash). The all-zero key is not a curve point, so the library attempts
# no session and no device is kept.
set(TS_DEVICE_FAMILY_PUBKEY "000000000000000000000000000000000000000000000000000000000000000000")
set(TS_DEVICE_SESSION_CHALLENGE "unconfigured-chl")
set(TS_DEVICE_SESSION_ANSWER "unconfigured-ans")

# The maker's node service: scheme and host (and an optional port), without a
# trailing "/". Empty means "service not configured": every node-service call
# then answers without a request.
set(TS_NODE_SERVICE_URL "")
# The compressed secp256k1 key (33 bytes) with which the node service signs
# its endpoint list. All zeros is no curve point: no item then verifies and
# the built-in endpoints stay in force.
set(TS_NODE_SERVICE_PUBKEY "000000000000000000000000000000000000000000000000000000000000000000")

# The BNB Smart Chain node provider that answers the transfer history
# ("nr_getTransactionByAddress"): its https URL, whose path is "/v1/" and the
# provider's access token (32 lower-case hexadecimal digits), and its source
# label (the provider's domain name). The token is a secret: it is never
# logged. An empty URL means "not configured": that history then answers
# without a request.
set(TS_BSC_NODE_PROVIDER_URL "")
set(TS_BSC_NODE_PROVIDER_LABEL "")

# The built-in endpoints of the outside block-explorer and node APIs. Each
# host is the scheme and host name only ("https://<host>": no port, no path,
# no trailing "/"); the library appends the path or port that its API needs
# ("/v1/btc/main", ":51234", "/v2/api", ...). An empty host leaves that
# endpoint not configured. Each label is the source name the clients hand
# back to their callers: the provider's domain name.
#
# Explorer APIs.
set(TS_ENDPOINT_BLOCKCYPHER_HOST "https://api.blockcypher.com")          # BTC, LTC, DOGE
set(TS_ENDPOINT_BLOCKCYPHER_LABEL "blockcypher.com")
set(TS_ENDPOINT_XRP_SERVER_HOST "https://s1.ripple.com")                 # JSON-RPC on port 51234
set(TS_ENDPOINT_XRP_SERVER_LABEL "ripple.com")
set(TS_ENDPOINT_STELLAR_HORIZON_HOST "https://horizon.stellar.org")
set(TS_ENDPOINT_STELLAR_HORIZON_LABEL "stellar.org")
set(TS_ENDPOINT_BINANCE_CHAIN_HOST "https://dex.binance.org")            # BEP2 API under /api/v1
set(TS_ENDPOINT_BINANCE_CHAIN_LABEL "binance.org")
set(TS_ENDPOINT_GROESTL_BLOCKBOOK_HOST "https://blockbook.groestlcoin.org")
set(TS_ENDPOINT_GROESTL_BLOCKBOOK_LABEL "groestlcoin.org")
set(TS_ENDPOINT_TRONGRID_HOST "https://api.trongrid.io")
set(TS_ENDPOINT_TRONGRID_LABEL "trongrid.io")
set(TS_ENDPOINT_ETHERSCAN_HOST "https://api.etherscan.io")               # version 2 multichain API
set(TS_ENDPOINT_ETHERSCAN_LABEL "etherscan.io")
set(TS_ENDPOINT_HECO_EXPLORER_HOST "https://api.hecoinfo.com")
set(TS_ENDPOINT_HECO_EXPLORER_LABEL "hecoinfo.com")
set(TS_ENDPOINT_FANTOM_EXPLORER_HOST "https://api.ftmscan.com")
set(TS_ENDPOINT_FANTOM_EXPLORER_LABEL "ftmscan.com")
set(TS_ENDPOINT_CRONOS_EXPLORER_HOST "https://explorer-api.cronos.org")
# The Cronos explorer API is named by its full host name.
set(TS_ENDPOINT_CRONOS_EXPLORER_LABEL "explorer-api.cronos.org")
set(TS_ENDPOINT_ROUTESCAN_HOST "https://api.routescan.io")               # Avalanche C-chain
set(TS_ENDPOINT_ROUTESCAN_LABEL "snowtrace.io")
set(TS_ENDPOINT_SOLSCAN_HOST "https://public-api.solscan.io")
set(TS_ENDPOINT_SOLSCAN_LABEL "solscan.io")
set(TS_ENDPOINT_SUBSCAN_POLKADOT_HOST "https://assethub-polkadot.api.subscan.io")
set(TS_ENDPOINT_SUBSCAN_POLKADOT_LABEL "subscan.io")
set(TS_ENDPOINT_SUBSCAN_KUSAMA_HOST "https://assethub-kusama.api.subscan.io")
set(TS_ENDPOINT_SUBSCAN_KUSAMA_LABEL "subscan.io")
#
# Public JSON-RPC nodes.
set(TS_ENDPOINT_ETHEREUM_RPC_HOST "https://ethereum-rpc.publicnode.com")
set(TS_ENDPOINT_ETHEREUM_RPC_LABEL "publicnode.com")
set(TS_ENDPOINT_POLYGON_RPC_HOST "https://polygon-rpc.com")
set(TS_ENDPOINT_POLYGON_RPC_LABEL "polygon-rpc.com")
set(TS_ENDPOINT_BSC_RPC_HOST "https://bsc-dataseed.binance.org")         # data-seed node, path "/"
set(TS_ENDPOINT_BSC_RPC_LABEL "binance.org")
set(TS_ENDPOINT_HECO_RPC_HOST "https://http-mainnet.hecochain.com")
set(TS_ENDPOINT_HECO_RPC_LABEL "hecochain.com")
set(TS_ENDPOINT_FANTOM_RPC_HOST "https://rpcapi.fantom.network")
set(TS_ENDPOINT_FANTOM_RPC_LABEL "fantom.network")
set(TS_ENDPOINT_AVALANCHE_RPC_HOST "https://api.avax.network")           # C-chain under /ext/bc/C/rpc
set(TS_ENDPOINT_AVALANCHE_RPC_LABEL "avax.network")
set(TS_ENDPOINT_SOLANA_RPC_HOST "https://api.mainnet-beta.solana.com")
set(TS_ENDPOINT_SOLANA_RPC_LABEL "solana.com")
#
# The explorers' API keys. They are secrets of the deployment, which supplies
# them in its own configuration file; none is checked in. Empty means the
# requests go without a key (the explorers then answer at their keyless rate,
# or refuse). Etherscan, HECO, Fantom and Routescan keys are 34 upper-case
# letters and digits; the three Etherscan keys (Ethereum, Polygon, BNB Smart
# Chain) are three different keys of the same account type. The Cronos key is
# 32 letters of both cases and digits and serves both Cronos rows.
set(TS_ENDPOINT_ETHERSCAN_KEY_ETHEREUM "")
set(TS_ENDPOINT_ETHERSCAN_KEY_POLYGON "")
set(TS_ENDPOINT_ETHERSCAN_KEY_BSC "")
set(TS_ENDPOINT_HECO_EXPLORER_KEY "")
set(TS_ENDPOINT_FANTOM_EXPLORER_KEY "")
set(TS_ENDPOINT_CRONOS_EXPLORER_KEY "")
set(TS_ENDPOINT_ROUTESCAN_KEY "")

# The maker's update server: the https address to which the update check is
# posted (scheme, host, an optional port and path, no trailing "/"); the
# alerts are asked at this address followed by "/alerts", and a firmware
# download is taken only from this server's own host. Empty means "not
# configured": the check then answers without a request.
set(TS_UPDATE_SERVER_URL "")
# The operating-system name that the update check sends, so that the server
# offers the build of this system. It must not name another system (macOS's
# "os_X", Windows), whose installer the server would then offer.
set(TS_UPDATE_OS_NAME "linux")
# The compressed secp256k1 key (33 bytes, hexadecimal) with which the maker
# signs the application installers it publishes: the detached signature beside
# each installer is checked with it before the installer is opened. All zeros
# is no curve point: no installer then verifies and none is opened.
set(TS_UPDATE_PUBKEY "000000000000000000000000000000000000000000000000000000000000000000")

# Test builds only: the library reads a few settings from the environment
# (trust anchors, the local test server's port, re-scans for a simulated
# device) so that a host program linking the built library can run it against
# the local test services. Off for every build that is shipped; it can only be
# on when the node service is the loopback host.
set(TS_TEST_ENVIRONMENT OFF)

# The support article on currencies whose support was withdrawn, linked from
# the warning shown when such a currency is selected (scheme, host, an
# optional port and path, no trailing "/"). Empty leaves the link out.
set(TS_REMOVED_CURRENCY_ARTICLE_URL "")

# The maker's web site and the address of the product's icon image, which a
# WalletConnect session shows the connected site as this wallet's identity
# (scheme, host, an optional port and path, no trailing "/"). The site also
# serves the password and PIN tips the first-connection tutorial links to,
# under "/tsapplink/passwordhints.html".
set(TS_MAKER_SITE_URL "https://www.quennic.com")
set(TS_MAKER_ICON_URL "https://www.quennic.com/tessaro/icon.png")

# The server status page, linked from the texts shown when the update or
# node servers cannot be reached, and the page telling owners what to do with
# a device that signed with a wrong key (same form as above). The values here
# are placeholders for the maker to replace.
set(TS_SERVER_STATUS_URL "https://status.tessaro.invalid")
set(TS_COMPROMISED_DEVICE_URL "https://support.tessaro.invalid/compromised-device")

# The support desk, whose ticket pages ("/support/tickets/" and the ticket
# number) the debug-log upload links to once the log was sent (scheme, host
# and an optional port, no path, no trailing "/"). The value here is a
# placeholder for the maker to replace.
set(TS_SUPPORT_DESK_URL "https://support.tessaro.invalid")

# The maker's bounty wallet, a Bitcoin address (legacy or bech32). Copying it
# from a transaction's details first warns the user not to send funds there.
# Empty: no bounty wallet. The value here is a placeholder for the maker to
# replace: its key hash is the first 20 bytes of
# SHA-256("Tessaro bounty wallet placeholder"), so nobody holds its key.
set(TS_BOUNTY_WALLET_ADDRESS "1PcfJ4gMDhzTQpgNZcwEbYaG83ijZGs5jB")

# The exchange desk that verifies the identity of a user whose exchange is
# held for it: the transaction lists offer to write to it (a plain mailbox,
# name@host). Empty: no mailbox known, the notice offers no message.
set(TS_EXCHANGE_KYC_MAILBOX "")

# The bounty wallet's other two address forms, a script (P2SH) and a bech32
# address, which the receive popup warns about beside the legacy one above.
# Empty: none. Placeholders made as above from
# SHA-256("Tessaro bounty wallet placeholder p2sh") and "... bech32".
set(TS_BOUNTY_WALLET_P2SH_ADDRESS "38xvWVWcKuRUc2PNfY6HVpY9cerurt9Eib")
set(TS_BOUNTY_WALLET_BECH32_ADDRESS "bc1qkah2hpmta0aq59h5t05pqsm3vhwz053vf7plx4")

# The market-data provider whose prices and market figures the price history
# shows: its domain name, which the screen's credit line names ("Provided By"
# and the name).
set(TS_MARKET_DATA_PROVIDER "coingecko.com")
# The support addresses printed in the footer of every QR page (paper
# backups, settings exports): a web address on the left (a host name, shown
# as written) and a mailbox on the right (name@host). Placeholders for the
# maker to replace.
set(TS_SUPPORT_WEB_ADDRESS "support.tessaro.invalid")
set(TS_SUPPORT_MAILBOX "support@tessaro.invalid")
