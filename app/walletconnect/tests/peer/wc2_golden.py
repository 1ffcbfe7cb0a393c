#!/usr/bin/python3
"""Prints the golden values of the WalletConnect version 2 tests, computed
with python3-cryptography (wc2_crypto.py) from public vectors:

  * RFC 7748, section 6.1: Alice's private key and Bob's public key give the
    session key and topic of a wallet whose random bytes are Alice's key;
  * RFC 8032, section 7.1, TEST 1: the seed of the relay identity, with the
    token id of 32 bytes 0x01..0x20, audience wss://127.0.0.1 and iat
    1700000000;
  * one envelope of a fixed key, nonce and message.

Run: python3 wc2_golden.py
"""

import wc2_crypto as c

ALICE_PRIVATE = bytes.fromhex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a")
BOB_PUBLIC = bytes.fromhex("de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f")
SEED = bytes.fromhex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60")

sym, topic = c.derive(ALICE_PRIVATE, BOB_PUBLIC)
print("alicePublic", c.x25519_public(ALICE_PRIVATE).hex())
print("symKey", sym.hex())
print("topic", topic)
print("token", c.make_token(SEED, bytes(range(1, 33)).hex(), "wss://127.0.0.1", 1700000000))
print("envelope", c.seal(bytes(range(32)), '{"id":1,"jsonrpc":"2.0","result":"\u00e9\u2713"}', bytes(range(0xa0, 0xac))))
