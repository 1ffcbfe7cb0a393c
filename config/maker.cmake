# Values that belong to the deployment, not to the code: the maker's service
# hosts and public keys. These placeholders let the program build and run; with
# them, whatever needs the real value fails cleanly (an all-zero key verifies
# nothing). A deployment passes its own file with -DTS_MAKER_CONFIG=<file>.
# No private key is ever part of this file.

# secp256k1 public key (33 bytes, compressed, hexadecimal) of the service that
# signs token information and chain data.
set(TS_SERVER_BLOBS_PUBKEY "000000000000000000000000000000000000000000000000000000000000000000")
