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
