#!/usr/bin/python3
"""Cardano transaction fixtures, made once from the ledger's public CDDL.

Run in this folder (it imports cardano_addresses.py):
  /usr/bin/python3 cardano_transactions.py > cardano_transactions.txt

The bodies are written here with a CBOR writer of our own (RFC 8949, shortest
heads) in the shapes of the Cardano ledger's Conway CDDL
(eras/conway/impl/cddl-files/conway.cddl in IntersectMBO/cardano-ledger):

  transaction_body = {0: [transaction_input], 1: [transaction_output],
                      2: fee, 3: ttl, ? 4: certificates, ? 5: withdrawals}
  transaction_input = [transaction_id: bytes .size 32, index: uint]
  transaction_output = [address, value]; value = coin / [coin, {policy: {asset: uint}}]
  stake_registration = (0, credential); stake_deregistration = (1, credential)
  stake_delegation = (2, credential, pool_keyhash)
  vote_deleg_cert = (9, credential, drep); drep = [0, keyhash // 1, scripthash // 2 // 3]
  credential = [0, addr_keyhash]; withdrawals = {reward_account: coin}
  transaction = [body, witness_set, true, null]
  witness_set = {? 0: [[vkey, signature]], ? 2: [[vkey, signature, chain_code, attributes]]}

The signed form is what the device returns: the witnesses are real Ed25519
signatures (python3-cryptography, RFC 8032) over BLAKE2b-256 of the body, and
the transaction id is BLAKE2b-256 of the body bytes (hashlib).

The wallet is the "wallet" key material of cardano_addresses.py: Ed25519 keys
of SHA-256 seeds, so the test device signs with the same keys.

Rows, space separated, "-" for nothing:
  tx <name> <net> <body> <trailer> <signed> <id>
  longheads <name> <net> <signed> <id of the bytes as sent> <id of a shortest re-encoding>
  id <what> <bech32 text>      pool and DRep ids (BIP 173, prefixes "pool" and "drep")
"""
import hashlib

from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric.ed25519 import Ed25519PrivateKey

from cardano_addresses import bech32_decode, bech32_encode, blake224, byron_bytes, cbor, network_attributes, shelley


def seed(text):
    return hashlib.sha256(text).digest()


PAY_SK = Ed25519PrivateKey.from_private_bytes(seed(b"Tessaro Cardano payment test key"))
STAKE_SK = Ed25519PrivateKey.from_private_bytes(seed(b"Tessaro Cardano stake test key"))
CHAIN = seed(b"Tessaro Cardano chain code")


def raw(sk):
    return sk.public_key().public_bytes(serialization.Encoding.Raw, serialization.PublicFormat.Raw)


PAY_PK, STAKE_PK = raw(PAY_SK), raw(STAKE_SK)
STAKE_HASH = blake224(STAKE_PK)
POOL = blake224(b"Tessaro test pool")
DREP = blake224(b"Tessaro test DRep")
POLICY = blake224(b"Tessaro test minting policy")
CIP19_BASE = bech32_decode(
    "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x")[1]


def wallet(net, kind):
    nid = 1 if net == "main" else 0
    if kind == 16:
        return shelley(0x00 | nid, blake224(PAY_PK), STAKE_HASH)
    if kind == 17:
        return shelley(0x60 | nid, blake224(PAY_PK))
    if kind == 15:
        return byron_bytes(PAY_PK + CHAIN, network_attributes(net == "test"))
    raise ValueError(kind)


def txid(n):
    return hashlib.sha256(b"Tessaro Cardano input %d" % n).digest()


def credential():
    return [0, STAKE_HASH]


# name, net, inputs [(id, index, kind)], outputs [(address, value)], fee, ttl,
# certificates, withdrawal (or None), stake witness
CASES = [
    ("payment", "main", [(txid(0), 1, 16)],
     [(CIP19_BASE, 3000000), (wallet("main", 17), 1800000)], 200000, 123456789, None, None, False),
    ("byron_inputs", "main", [(txid(1), 0, 15), (txid(2), 7, 16)],
     [(wallet("main", 15), 2800000)], 200000, 5000, None, None, False),
    ("byron_inputs_test", "test", [(txid(3), 300, 15)],
     [(wallet("test", 16), 1000000)], 170000, 70000, None, None, False),
    ("token", "main", [(txid(4), 2, 16)],
     [(CIP19_BASE, [1600000, {POLICY: {b"TSR": 500}}]), (wallet("main", 16), 8200000)], 200000, 99, None, None,
     False),
    ("register_delegate_vote", "main", [(txid(5), 0, 16)], [(wallet("main", 16), 2800000)], 200000, 1 << 32,
     [[0, credential()], [2, credential(), POOL], [9, credential(), [0, DREP]]], None, True),
    ("deregister_withdraw", "main", [(txid(6), 0, 16)], [(wallet("main", 16), 4034567)], 200000, 24,
     [[1, credential()]], 1234567, True),
    ("vote_abstain", "main", [(txid(7), 0, 16)], [], 300000, 23, [[9, credential(), [2]]], None, True),
    ("delegate_script_drep", "main", [(txid(8), 0, 16)], [], 250000, 1000,
     [[2, credential(), POOL], [9, credential(), [1, DREP]]], None, True),
    ("register_delegate_vote_withdraw_test", "test", [(txid(9), 1, 16)], [(wallet("test", 16), 1000000)], 170000,
     9, [[0, credential()], [2, credential(), POOL], [9, credential(), [3]]], 2170000, True),
]


def body_map(net, inputs, outputs, fee, ttl, certs, withdrawal):
    body = {0: [[tid, index] for tid, index, _ in inputs], 1: [[a, v] for a, v in outputs], 2: fee, 3: ttl}
    if certs:
        body[4] = certs
    if withdrawal is not None:
        body[5] = {bytes([0xE1 if net == "main" else 0xE0]) + STAKE_HASH: withdrawal}
    return body


def signed_form(net, body, inputs, stake_witness):
    digest = hashlib.blake2b(body, digest_size=32).digest()
    witnesses = {}
    vkeys = []
    if any(kind != 15 for _, _, kind in inputs):
        vkeys.append([PAY_PK, PAY_SK.sign(digest)])
    if stake_witness:
        vkeys.append([STAKE_PK, STAKE_SK.sign(digest)])
    if vkeys:
        witnesses[0] = vkeys
    if any(kind == 15 for _, _, kind in inputs):
        attributes = cbor(network_attributes(net == "test"))
        witnesses[2] = [[PAY_PK, PAY_SK.sign(digest), CHAIN, attributes]]
    return b"\x84" + body + cbor(witnesses) + b"\xf5\xf6", digest


def main():
    assert cbor(network_attributes(True)) == bytes.fromhex("a102451a4170cb17")
    for name, net, inputs, outputs, fee, ttl, certs, withdrawal, stake_witness in CASES:
        body = cbor(body_map(net, inputs, outputs, fee, ttl, certs, withdrawal))
        trailer = bytes([0x01, 0x00, 0xED, 0xFE]) + bytes(kind for _, _, kind in inputs)
        signed, digest = signed_form(net, body, inputs, stake_witness)
        print(f"tx {name} {net} {body.hex()} {trailer.hex()} {signed.hex()} {digest.hex().upper()}")

    # The "payment" body with its fee under an eight-byte head (1B ...) and
    # an output index under a one-byte head (18 01): valid CBOR, not the
    # shortest. The network hashes the bytes it is sent.
    name, net, inputs, outputs, fee, ttl, certs, withdrawal, _ = CASES[0]
    short = cbor(body_map(net, inputs, outputs, fee, ttl, certs, withdrawal))
    long_fee = short.replace(b"\x02" + cbor(fee), b"\x02\x1b" + fee.to_bytes(8, "big"), 1)
    long_body = long_fee.replace(cbor(txid(0)) + b"\x01", cbor(txid(0)) + b"\x18\x01", 1)
    assert len(long_body) == len(short) + 5
    signed, digest = signed_form(net, long_body, inputs, False)
    short_id = hashlib.blake2b(short, digest_size=32).hexdigest().upper()
    print(f"longheads payment main {signed.hex()} {digest.hex().upper()} {short_id}")

    print("id pool " + bech32_encode("pool", POOL))
    print("id drep " + bech32_encode("drep", DREP))


if __name__ == "__main__":
    main()
