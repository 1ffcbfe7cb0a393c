#!/usr/bin/env python3
"""TON address, bag-of-cells and cell-hash vectors, built from the definitions.

Sources:
- User-friendly addresses (docs.ton.org, "Smart contract addresses"; the TON
  Lite Client HOWTO, section 1): 36 bytes = tag (0x11 bounceable, 0x51 not
  bounceable, +0x80 test network only), signed workchain byte, 32-byte account
  id, CRC-16/XMODEM of the 34 bytes before it (big-endian), in Base64 or its
  URL-safe form. The published pairs below (docs.ton.org; the system and
  elector contracts of the masterchain) are re-derived here from their raw
  forms before they are written. CRC-16/XMODEM is binascii.crc_hqx(data, 0).
- Bag of cells (crypto/tl/boc.tlb of the TON node, as reproduced on
  docs.ton.org "Bag of cells"): serialized_boc#b5ee9c72 has_idx has_crc32c
  has_cache_bits flags:2 size:3 off_bytes:8 cells roots absent tot_cells_size
  root_list cell_data crc32c. CRC-32C is checked against RFC 3720, B.4.
- Cells and their representation hash (TON Blockchain paper,
  sections 1.1.3 and 1.1.4): d1 = refs + 8*exotic + 32*level,
  d2 = floor(bits/8) + ceil(bits/8), data padded with a 1 bit and zeros when
  not byte-aligned, then each child's depth (2 bytes) and hash; SHA-256.
  The empty cell's hash 96a296d2...cfc7 is the well-known value.
- Messages (block.tlb): int_msg_info$0 ihr_disabled bounce bounced
  src:addr_none$00 dest:addr_std$10 anycast:nothing$0 workchain:int8
  address:bits256 value:(Grams, VarUInteger 16) extra:nothing$0 ihr_fee
  fwd_fee created_lt:uint64 created_at:uint32 init:nothing$0 body:$0 inline;
  a text comment body is op 0 (32 bits) and the text.
  ext_in_msg_info$10 src:addr_none$00 dest:addr_std$10 anycast$0
  workchain:int8 address:bits256 import_fee:Grams, init$0, body$0 inline:
  the wallet body (512-bit signature, wallet id 698983191 + workchain,
  valid-until, seqno, send mode) with one reference to the internal message.
  Our wallet writes the Grams count as the amount's number of hexadecimal
  digits (1 TON as 8 bytes 00 00 00 00 3b 9a ca 00).

Every bag of cells is at most 256 bytes, the size of the buffer handed to
the device; one of them fills it exactly.

The wallet form of the address check (56 Base32 characters of 0x30, 32 bytes
and a 16-bit check stored low byte first) uses the CRC-16 register run over
the message alone, without the two zero bytes that make it CRC-16/XMODEM.

Run once from this folder:  /usr/bin/python3 ton_vectors.py
It writes ton_vectors.txt (blank-separated fields, "-" for an empty field).
"""

import base64
import binascii
import hashlib

# --- CRCs -------------------------------------------------------------------


def register16(data):
    """The CRC-16 shift register as a polynomial division, bit by bit."""
    reg = 0
    for byte in data:
        for i in range(7, -1, -1):
            top = reg & 0x8000
            reg = ((reg << 1) | ((byte >> i) & 1)) & 0xFFFF
            if top:
                reg ^= 0x1021
    return reg


def crc32c(data):
    crc = 0xFFFFFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0x82F63B78 if crc & 1 else 0)
    return crc ^ 0xFFFFFFFF


# RFC 3720, appendix B.4: 32 bytes of zeros, and the usual check value.
assert crc32c(bytes(32)) == 0x8A9136AA
assert crc32c(b"123456789") == 0xE3069283
for sample in (b"", b"a", b"123456789", bytes(range(40))):
    assert register16(sample + b"\0\0") == binascii.crc_hqx(sample, 0)

# --- addresses --------------------------------------------------------------


def friendly(workchain, account, bounceable, test_only, url_safe=True):
    tag = (0x11 if bounceable else 0x51) | (0x80 if test_only else 0)
    body = bytes([tag, workchain & 0xFF]) + account
    raw = body + binascii.crc_hqx(body, 0).to_bytes(2, "big")
    text = base64.b64encode(raw).decode()
    return text.replace("+", "-").replace("/", "_") if url_safe else text


DOCS_ACCOUNT = bytes.fromhex("ca6e321c7cce9ecedf0a8ca2492ec8592494aa5fb5ce0387dff96ef6af982a3e")
assert friendly(0, DOCS_ACCOUNT, True, False) == "EQDKbjIcfM6ezt8KjKJJLshZJJSqX7XOA4ff-W72r5gqPrHF"
assert friendly(-1, bytes(32), True, False) == "Ef8AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAADAU"
assert friendly(-1, b"\x33" * 32, True, False) == "Ef8zMzMzMzMzMzMzMzMzMzMzMzMzMzMzMzMzMzMzMzMzM0vF"


def wallet_form(key, check=None):
    body = b"\x30" + key
    reg = register16(body) if check is None else check
    return base64.b32encode(body + reg.to_bytes(2, "little")).decode()


# --- cells ------------------------------------------------------------------


class Bits:
    def __init__(self):
        self.bits = []

    def uint(self, value, width):
        for i in range(width - 1, -1, -1):
            self.bits.append((value >> i) & 1)
        return self

    def raw(self, data):
        for byte in data:
            self.uint(byte, 8)
        return self

    def grams(self, amount):
        digits = len("%x" % amount) if amount else 0
        assert digits <= 15
        self.uint(digits, 4)
        return self.uint(amount, 8 * digits)


class Cell:
    def __init__(self, bits, refs=()):
        assert len(bits.bits) <= 1023 and len(refs) <= 4
        self.n = len(bits.bits)
        self.refs = list(refs)
        padded = list(bits.bits)
        if self.n % 8:
            padded += [1] + [0] * (7 - self.n % 8)
        self.data = bytes(int("".join(map(str, padded[i:i + 8])), 2) for i in range(0, len(padded), 8))

    def d1(self):
        return len(self.refs)

    def d2(self):
        return self.n // 8 + (self.n + 7) // 8

    def depth(self):
        return 0 if not self.refs else 1 + max(r.depth() for r in self.refs)

    def hash(self):
        repr_ = bytes([self.d1(), self.d2()]) + self.data
        repr_ += b"".join(r.depth().to_bytes(2, "big") for r in self.refs)
        repr_ += b"".join(r.hash() for r in self.refs)
        return hashlib.sha256(repr_).digest()


assert Cell(Bits()).hash().hex() == "96a296d224f285c67bee93c30f8a309157f0daa35dc5b87e410b78630a09cfc7"


def boc(root, child):
    """Two cells, root first; sizes of one byte, CRC-32C present."""
    cells = [root, child]
    body = b""
    for cell in cells:
        body += bytes([cell.d1(), cell.d2()]) + cell.data
        body += bytes(cells.index(r) for r in cell.refs)
    head = bytes.fromhex("b5ee9c72")
    head += bytes([0b01000000 | 1, 1, len(cells), 1, 0, len(body), 0])
    out = head + body
    return out + crc32c(out).to_bytes(4, "little")


def internal_message(workchain, account, bounce, amount, comment):
    b = Bits().uint(0, 1).uint(1, 1).uint(bounce, 1).uint(0, 1)
    b.uint(0b00, 2).uint(0b10, 2).uint(0, 1).uint(workchain & 0xFF, 8).raw(account)
    b.grams(amount).uint(0, 1).uint(0, 4).uint(0, 4).uint(0, 64).uint(0, 32).uint(0, 1).uint(0, 1)
    if comment:
        b.uint(0, 32).raw(comment)
    return Cell(b)


def external_message(workchain, account, signature, valid_until, seqno, mode, child):
    b = Bits().uint(0b10, 2).uint(0b00, 2).uint(0b10, 2).uint(0, 1)
    b.uint(workchain & 0xFF, 8).raw(account).uint(0, 4).uint(0, 1).uint(0, 1)
    b.raw(signature).uint((698983191 + workchain) & 0xFFFFFFFF, 32).uint(valid_until, 32).uint(seqno, 32).uint(mode, 8)
    return Cell(b, [child])


def signing_payload(workchain, valid_until, seqno, mode, message):
    return ((698983191 + workchain) & 0xFFFFFFFF).to_bytes(4, "big") + valid_until.to_bytes(4, "big") \
        + seqno.to_bytes(4, "big") + bytes([mode]) + message.data


def dummy_signature(payload):
    # The test device's signature of the right shape: SHA-512 of the payload.
    return hashlib.sha512(payload).digest()


# --- rows -------------------------------------------------------------------

rows = ["# ton_vectors.txt: written by ton_vectors.py; see its docstring for the sources"]

# addr <text> <accepted-by-main> <accepted-by-test> <workchain> <bounce> <account-hex>  # note
addr = []
lib_account = bytes.fromhex("ba60bfbd527c0cd2d70c6396630c50a498af015b987adaad1d4a9e287f604536")
assert friendly(0, lib_account, True, False) == "EQC6YL-9UnwM0tcMY5ZjDFCkmK8BW5h62q0dSp4of2BFNvnA"
assert friendly(0, lib_account, False, False) == "UQC6YL-9UnwM0tcMY5ZjDFCkmK8BW5h62q0dSp4of2BFNqQF"
for wc, acct, b, t, safe, note in [
    (0, DOCS_ACCOUNT, True, False, True, "docs.ton.org example, bounceable"),
    (0, DOCS_ACCOUNT, False, False, True, "docs.ton.org example, not bounceable"),
    (0, DOCS_ACCOUNT, True, True, True, "docs.ton.org example, test network"),
    (0, DOCS_ACCOUNT, False, True, True, "docs.ton.org example, test network, not bounceable"),
    (0, DOCS_ACCOUNT, True, False, False, "standard Base64 alphabet"),
    (0, lib_account, False, False, True, "published non-bounceable example"),
    (-1, bytes(32), True, False, True, "masterchain system contract"),
    (-1, b"\x33" * 32, True, False, True, "masterchain elector contract"),
]:
    text = friendly(wc, acct, b, t, safe)
    addr.append(f"addr {text} {0 if t else 1} {1 if t else 0} {wc} {1 if b else 0} {acct.hex()} # {note}")
addr.append(f"addr 0:{DOCS_ACCOUNT.hex()} 1 1 0 0 {DOCS_ACCOUNT.hex()} # raw form of the docs.ton.org example")
addr.append(f"addr -1:{'33' * 32} 1 1 -1 0 {'33' * 32} # raw masterchain address")
# A bad checksum: the last Base64 digit changed.
bad = friendly(0, DOCS_ACCOUNT, True, False)
bad = bad[:-1] + ("G" if bad[-1] != "G" else "H")
addr.append(f"addr {bad} 0 0 0 0 - # CRC-16 does not match")
rows += addr

# wallet <text> <type>  # note
key = bytes(range(1, 33))
rows.append(f"wallet {wallet_form(key)} 2 # register over the 33 bytes, low byte first")
rows.append(f"wallet {wallet_form(bytes(32))} 2 # all-zero key")
changed = register16(b"\x30" + key) ^ 0x0100
rows.append(f"wallet {wallet_form(key, changed)} 24 # check value changed")
xmodem = binascii.crc_hqx(b"\x30" + key, 0)
assert xmodem != register16(b"\x30" + key)
rows.append(f"wallet {wallet_form(key, xmodem)} 24 # CRC-16/XMODEM is not the wallet form's check")
other = base64.b32encode(b"\x31" + key + register16(b"\x31" + key).to_bytes(2, "little")).decode()
rows.append(f"wallet {other} 24 # leading byte 0x31")

# tx <workchain> <bounce> <account> <amount> <valid-until> <seqno> <mode> <comment-hex|-> <message-hex>
#    <unsigned-boc> <message-hash> <root-hash> <id> <signing-payload> <signed-boc> <signed-root-hash>
dest = bytes.fromhex("9a" * 16 + "5c" * 16)
for wc, bounce, acct, amount, vu, seq, mode, comment in [
    (0, 1, DOCS_ACCOUNT, 1_000_000_000, 1700000000, 7, 3, b""),
    (0, 0, DOCS_ACCOUNT, 0, 0, 0, 3, b""),
    (-1, 1, dest, 1, 0xFFFFFFFF, 0xFFFFFFFF, 3, b"hello"),
    (0, 0, dest, 256, 1234, 1, 3, "Привет, TON".encode()),
    (0, 1, lib_account, 2**60 - 1, 42, 3, 3, b"x" * 57),  # exactly 256 bytes
    (-1, 0, bytes(32), 123456789, 99, 5, 3, b"y" * 64),
]:
    msg = internal_message(wc, acct, bounce, amount, comment)
    assert msg.n % 8 == 0 and len(msg.data) <= 127
    root = external_message(wc, acct, bytes(64), vu, seq, mode, msg)
    unsigned = boc(root, msg)
    assert len(unsigned) <= 256
    payload = signing_payload(wc, vu, seq, mode, msg)
    sig = dummy_signature(payload)
    signed_root = external_message(wc, acct, sig, vu, seq, mode, msg)
    signed = boc(signed_root, msg)
    rows.append(" ".join([
        "tx", str(wc), str(bounce), acct.hex(), str(amount), str(vu), str(seq), str(mode),
        comment.hex() if comment else "-", msg.data.hex(), unsigned.hex(), msg.hash().hex(), root.hash().hex(),
        hashlib.sha256(unsigned).hexdigest().upper(), payload.hex(), signed.hex(), signed_root.hash().hex(),
    ]))

with open("ton_vectors.txt", "w", encoding="utf-8") as f:
    f.write("\n".join(rows) + "\n")
