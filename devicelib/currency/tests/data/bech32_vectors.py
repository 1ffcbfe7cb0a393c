#!/usr/bin/env python3
"""Bech32, Bech32m and segwit-address vectors, checked from the definitions.

The vectors are the test vectors of BIP 173 and BIP 350, typed in from the
BIP texts, plus a few strings built here for our own rules (the 128-character
limit, a version-0 program of 25 bytes). Everything is checked with the small
from-the-definition codec below before it is written, so a mistyped vector
stops the script instead of reaching the tests.

Run once from this folder:  python3 bech32_vectors.py
It writes bech32_strings.txt, segwit_addresses.txt and bech32_payloads.txt.

Field rules of the output: blank-separated fields, "-" for an empty field,
texts with every byte outside 0x21-0x7e (and "\\", "#") written as \\xNN.
"""

CHARSET = "qpzry9x8gf2tvdw0s3jn54khce6mua7l"
GEN = [0x3B6A57B2, 0x26508E6D, 0x1EA119FA, 0x3D4233DD, 0x2A1462B3]
BECH32, BECH32M = 1, 2
CONST = {BECH32: 1, BECH32M: 0x2BC830A3}


def polymod(values):
    chk = 1
    for v in values:
        top = chk >> 25
        chk = ((chk & 0x1FFFFFF) << 5) ^ v
        for i in range(5):
            if (top >> i) & 1:
                chk ^= GEN[i]
    return chk


def hrp_expand(hrp):
    return [ord(c) >> 5 for c in hrp] + [0] + [ord(c) & 31 for c in hrp]


def encode(hrp, data, kind):
    mod = polymod(hrp_expand(hrp) + data + [0] * 6) ^ CONST[kind]
    checksum = [(mod >> 5 * (5 - i)) & 31 for i in range(6)]
    return hrp + "1" + "".join(CHARSET[d] for d in data + checksum)


def decode(text, max_length):
    """(kind, hrp, data) or None. max_length 90 is BIP 173's; ours is 128."""
    if any(ord(c) < 33 or ord(c) > 126 for c in text):
        return None
    if text.lower() != text and text.upper() != text:
        return None
    text_l = text.lower()
    pos = text_l.rfind("1")
    if pos < 1 or pos + 7 > len(text_l) or len(text_l) > max_length:
        return None
    if any(c not in CHARSET for c in text_l[pos + 1:]):
        return None
    hrp = text_l[:pos]
    data = [CHARSET.find(c) for c in text_l[pos + 1:]]
    mod = polymod(hrp_expand(hrp) + data)
    for kind, const in CONST.items():
        if mod == const:
            return kind, hrp, data[:-6]
    return None


def convertbits(data, frombits, tobits, pad):
    acc = bits = 0
    out = []
    maxv = (1 << tobits) - 1
    for v in data:
        if v >> frombits:
            return None
        acc = (acc << frombits) | v
        bits += frombits
        while bits >= tobits:
            bits -= tobits
            out.append((acc >> bits) & maxv)
    if pad:
        if bits:
            out.append((acc << (tobits - bits)) & maxv)
    elif bits >= frombits or ((acc << (tobits - bits)) & maxv):
        return None
    return out


def segwit_decode(hrp, addr, max_length=90):
    dec = decode(addr, max_length)
    if dec is None or dec[1] != hrp or not dec[2]:
        return None
    kind, _, data = dec
    prog = convertbits(data[1:], 5, 8, False)
    if prog is None or not 2 <= len(prog) <= 40 or data[0] > 16:
        return None
    if data[0] == 0 and len(prog) not in (20, 32):
        return None
    if (data[0] == 0) != (kind == BECH32):
        return None
    return data[0], prog


def segwit_encode(hrp, version, prog):
    kind = BECH32 if version == 0 else BECH32M
    return encode(hrp, [version] + convertbits(prog, 8, 5, True), kind)


def script_pubkey(version, prog):
    return bytes([version + 0x50 if version else 0, len(prog)] + prog)


def esc(text):
    if text == "":
        return "-"
    return "".join(c if 0x21 <= ord(c) <= 0x7E and c not in "\\#" else "\\x%02x" % ord(c) for c in text)


def hexs(values):
    return bytes(values).hex() if values else "-"


# --- BIP 173, "Test vectors": valid Bech32; BIP 350, "Test vectors for Bech32m": valid Bech32m.
VALID = [
    (BECH32, "A12UEL5L"),
    (BECH32, "a12uel5l"),
    (BECH32, "an83characterlonghumanreadablepartthatcontainsthenumber1andtheexcludedcharactersbio1tt5tgs"),
    (BECH32, "abcdef1qpzry9x8gf2tvdw0s3jn54khce6mua7lmqqqxw"),
    (BECH32, "11qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqc8247j"),
    (BECH32, "split1checkupstagehandshakeupstreamerranterredcaperred2y9e3w"),
    (BECH32, "?1ezyfcl"),
    (BECH32M, "A1LQFN3A"),
    (BECH32M, "a1lqfn3a"),
    (BECH32M, "an83characterlonghumanreadablepartthatcontainsthetheexcludedcharactersbioandnumber11sg7hg6"),
    (BECH32M, "abcdef1l7aum6echk45nj3s0wdvt2fg8x9yrzpqzd3ryx"),
    (BECH32M, "11llllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllludsr8"),
    (BECH32M, "split1checkupstagehandshakeupstreamerranterredcaperredlc445v"),
    (BECH32M, "?1v759aa"),
]

# --- BIP 173 and BIP 350: strings that are not valid Bech32 / Bech32m.
INVALID = [
    ("\x20" + "1nwldj5", "BIP173: HRP character out of range"),
    ("\x7f" + "1axkwrx", "BIP173: HRP character out of range"),
    ("\x80" + "1eym55h", "BIP173: HRP character out of range"),
    ("an84characterslonghumanreadablepartthatcontainsthenumber1andtheexcludedcharactersbio1569pvx",
     "BIP173: overall max length exceeded"),
    ("pzry9x0s0muk", "BIP173: no separator character"),
    ("1pzry9x0s0muk", "BIP173: empty HRP"),
    ("x1b4n0q5v", "BIP173: invalid data character"),
    ("li1dgmt3", "BIP173: too short checksum"),
    ("de1lg7wt" + "\xff", "BIP173: invalid character in checksum"),
    ("A1G7SGD8", "BIP173: checksum calculated with uppercase form of HRP"),
    ("10a06t8", "BIP173: empty HRP"),
    ("1qzzfhee", "BIP173: empty HRP"),
    ("\x20" + "1xj0phk", "BIP350: HRP character out of range"),
    ("\x7f" + "1g6xzxy", "BIP350: HRP character out of range"),
    ("\x80" + "1vctc34", "BIP350: HRP character out of range"),
    ("an84characterslonghumanreadablepartthatcontainsthetheexcludedcharactersbioandnumber11d6pts4",
     "BIP350: overall max length exceeded"),
    ("qyrz8wqd2c9m", "BIP350: no separator character"),
    ("1qyrz8wqd2c9m", "BIP350: empty HRP"),
    ("y1b0jsk6g", "BIP350: invalid data character"),
    ("lt1igcx5c0", "BIP350: invalid data character"),
    ("in1muywd", "BIP350: too short checksum"),
    ("mm1crxm3i", "BIP350: invalid character in checksum"),
    ("au1s5cgom", "BIP350: invalid character in checksum"),
    ("M1VUXWEZ", "BIP350: checksum calculated with uppercase form of HRP"),
    ("16plkw9", "BIP350: empty HRP"),
    ("1p2gdwpf", "BIP350: empty HRP"),
]

# --- BIP 350 valid segwit addresses (superseding BIP 173's list) with their scriptPubKeys.
SEGWIT_VALID = [
    ("BC1QW508D6QEJXTDG4Y5R3ZARVARY0C5XW7KV8F3T4", "0014751e76e8199196d454941c45d1b3a323f1433bd6"),
    ("tb1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3q0sl5k7",
     "00201863143c14c5166804bd19203356da136c985678cd4d27a1b8c6329604903262"),
    ("bc1pw508d6qejxtdg4y5r3zarvary0c5xw7kw508d6qejxtdg4y5r3zarvary0c5xw7kt5nd6y",
     "5128751e76e8199196d454941c45d1b3a323f1433bd6751e76e8199196d454941c45d1b3a323f1433bd6"),
    ("BC1SW50QGDZ25J", "6002751e"),
    ("bc1zw508d6qejxtdg4y5r3zarvaryvaxxpcs", "5210751e76e8199196d454941c45d1b3a323"),
    ("tb1qqqqqp399et2xygdj5xreqhjjvcmzhxw4aywxecjdzew6hylgvsesrxh6hy",
     "0020000000c4a5cad46221b2a187905e5266362b99d5e91c6ce24d165dab93e86433"),
    ("tb1pqqqqp399et2xygdj5xreqhjjvcmzhxw4aywxecjdzew6hylgvsesf3hn0c",
     "5120000000c4a5cad46221b2a187905e5266362b99d5e91c6ce24d165dab93e86433"),
    ("bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqzk5jj0",
     "512079be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"),
]

# --- Invalid segwit addresses: BIP 350's list, then BIP 173's.
SEGWIT_INVALID = [
    ("tc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vq5zuyut", "BIP350: invalid human-readable part"),
    ("bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqh2y7hd", "BIP350: Bech32 instead of Bech32m"),
    ("tb1z0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqglt7rf", "BIP350: Bech32 instead of Bech32m"),
    ("BC1S0XLXVLHEMJA6C4DQV22UAPCTQUPFHLXM9H8Z3K2E72Q4K9HCZ7VQ54WELL", "BIP350: Bech32 instead of Bech32m"),
    ("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kemeawh", "BIP350: Bech32m instead of Bech32"),
    ("tb1q0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vq24jc47", "BIP350: Bech32m instead of Bech32"),
    ("bc1p38j9r5y49hruaue7wxjce0updqjuyyx0kh56v8s25huc6995vvpql3jow4", "BIP350: invalid character in checksum"),
    ("BC130XLXVLHEMJA6C4DQV22UAPCTQUPFHLXM9H8Z3K2E72Q4K9HCZ7VQ7ZWS8R", "BIP350: invalid witness version"),
    ("bc1pw5dgrnzv", "BIP350: invalid program length (1 byte)"),
    ("bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7v8n0nx0muaewav253zgeav",
     "BIP350: invalid program length (41 bytes)"),
    ("BC1QR508D6QEJXTDG4Y5R3ZARVARYV98GJ9P", "BIP350: invalid program length for witness version 0"),
    ("tb1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vq47Zagq", "BIP350: mixed case"),
    ("bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7v07qwwzcrf", "BIP350: zero padding of more than 4 bits"),
    ("tb1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vpggkg4j", "BIP350: non-zero padding in 8-to-5 conversion"),
    ("bc1gmk9yu", "BIP350: empty data section"),
    ("tc1qw508d6qejxtdg4y5r3zarvary0c5xw7kg3g4ty", "BIP173: invalid human-readable part"),
    ("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t5", "BIP173: invalid checksum"),
    ("BC13W508D6QEJXTDG4Y5R3ZARVARY0C5XW7KN40WF2", "BIP173: invalid witness version"),
    ("bc1rw5uspcuh", "BIP173: invalid program length"),
    ("bc10w508d6qejxtdg4y5r3zarvary0c5xw7kw508d6qejxtdg4y5r3zarvary0c5xw7kw5rljs90", "BIP173: invalid program length"),
    ("BC1QR508D6QEJXTDG4Y5R3ZARVARYV98GJ9P", "BIP173: invalid program length for witness version 0"),
    ("tb1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3q0sL5k7", "BIP173: mixed case"),
    ("bc1zw508d6qejxtdg4y5r3zarvaryvqyzf3du", "BIP173: zero padding of more than 4 bits"),
    ("tb1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3pjxtptv", "BIP173: non-zero padding in 8-to-5 conversion"),
    ("bc1gmk9yu", "BIP173: empty data section"),
    # BIP 173's valid list had these version 1-16 addresses in Bech32; BIP 350
    # replaced them: version 1 and above must use Bech32m.
    ("bc1pw508d6qejxtdg4y5r3zarvary0c5xw7kw508d6qejxtdg4y5r3zarvary0c5xw7k7grplx",
     "BIP173 valid list, superseded by BIP350: version 1 in Bech32"),
    ("BC1SW50QA3JX3S", "BIP173 valid list, superseded by BIP350: version 16 in Bech32"),
    ("bc1zw508d6qejxtdg4y5r3zarvaryvg6kdaj", "BIP173 valid list, superseded by BIP350: version 2 in Bech32"),
]


def main():
    strings = []  # (text, kind, hrp, data, source)
    for kind, text in VALID:
        dec = decode(text, 90)
        assert dec is not None and dec[0] == kind, text
        assert encode(dec[1], dec[2], kind) == text.lower(), text
        strings.append((text, kind, dec[1], dec[2], "BIP173/BIP350 valid"))
    for text, why in INVALID:
        assert decode(text, 90) is None, text
        ours = decode(text, 128)
        if ours is None:
            strings.append((text, 0, "", [], why))
        else:
            # The longer limit admits the over-long BIP vectors; their
            # checksums are otherwise sound.
            assert "max length" in why, text
            strings.append((text, ours[0], ours[1], ours[2], why + "; within our 128-character limit"))

    # Our length limit: 128 characters decode, 129 do not (checksums sound).
    hrp = "a"
    for kind in (BECH32, BECH32M):
        at128 = encode(hrp, [i % 32 for i in range(120)], kind)
        at129 = encode(hrp, [i % 32 for i in range(121)], kind)
        assert len(at128) == 128 and len(at129) == 129
        assert decode(at128, 128) is not None and decode(at129, 129) is not None
        strings.append((at128, kind, hrp, [i % 32 for i in range(120)], "128 characters: the longest accepted"))
        strings.append((at128.upper(), kind, hrp, [i % 32 for i in range(120)], "128 characters in upper case"))
        strings.append((at129, 0, "", [], "129 characters: over the limit"))
    # A separator with exactly six characters after it, and with five.
    strings.append((encode("z", [], BECH32M), BECH32M, "z", [], "empty data, checksum only"))
    # The separator is the last "1": a "1" inside the human-readable part stays in it.
    t = encode("a1b", [3, 1, 4], BECH32)
    strings.append((t, BECH32, "a1b", [3, 1, 4], "human-readable part holding 1"))

    segwit = []  # (address, hrp, version, program, script, source)
    for addr, spk in SEGWIT_VALID:
        hrp = addr.lower()[:addr.lower().rfind("1")]
        dec = segwit_decode(hrp, addr)
        assert dec is not None, addr
        assert script_pubkey(*dec).hex() == spk, addr
        assert segwit_encode(hrp, *dec) == addr.lower(), addr
        segwit.append((addr, hrp, dec[0], dec[1], spk, "BIP350 valid"))
    for addr, why in SEGWIT_INVALID:
        for hrp in ("bc", "tb"):
            assert segwit_decode(hrp, addr) is None, addr
            assert segwit_decode(hrp, addr, 128) is None, addr
        segwit.append((addr, "bc", -1, [], "-", why))
        segwit.append((addr, "tb", -1, [], "-", why))
    # A version-0 program of 25 bytes, well-formed otherwise.
    prog25 = list(range(1, 26))
    t = encode("bc", [0] + convertbits(prog25, 8, 5, True), BECH32)
    assert decode(t, 128)[0] == BECH32 and segwit_decode("bc", t) is None
    segwit.append((t, "bc", -1, [], "-", "version 0 with a 25-byte program"))
    # The same 25 bytes are fine under version 1 (Bech32m).
    t = segwit_encode("bc", 1, prog25)
    assert segwit_decode("bc", t) == (1, prog25)
    segwit.append((t, "bc", 1, prog25, script_pubkey(1, prog25).hex(), "version 1 with a 25-byte program"))
    # Version 17 cannot be decoded, even with a sound Bech32m checksum.
    t = encode("bc", [17] + convertbits([0x75] * 20, 8, 5, True), BECH32M)
    assert decode(t, 128)[0] == BECH32M and segwit_decode("bc", t) is None
    segwit.append((t, "bc", -1, [], "-", "version 17"))
    # Expected human-readable part compared exactly: "bc" is not "tb".
    segwit.append(("BC1QW508D6QEJXTDG4Y5R3ZARVARY0C5XW7KV8F3T4", "tb", -1, [], "-", "other network's hrp"))

    # EncodeBech32Address: bytes regrouped 8 -> 5 with padding, Bech32 only.
    payloads = []  # (hrp, bytes, text)
    for hrp, data in [
        ("bc", bytes.fromhex("751e76e8199196d454941c45d1b3a323f1433bd6")),
        ("drep", bytes(range(28))),
        ("addr", bytes((i * 37 + 11) % 256 for i in range(57))),
        ("x", b""),
    ]:
        text = encode(hrp, convertbits(list(data), 8, 5, True), BECH32)
        assert decode(text, 128) is not None
        payloads.append((hrp, list(data), text))

    with open("bech32_strings.txt", "w") as f:
        f.write("# text  kind(0 failed, 1 Bech32, 2 Bech32m)  hrp  data-values-hex  # source\n")
        for text, kind, hrp, data, src in strings:
            f.write("%s %d %s %s # %s\n" % (esc(text), kind, esc(hrp), hexs(data), src))
    with open("segwit_addresses.txt", "w") as f:
        f.write("# address  expected-hrp  version(-1 failed)  program-hex  scriptPubKey-hex  # source\n")
        for addr, hrp, ver, prog, spk, src in segwit:
            f.write("%s %s %d %s %s # %s\n" % (esc(addr), hrp, ver, hexs(prog), spk, src))
    with open("bech32_payloads.txt", "w") as f:
        f.write("# hrp  bytes-hex  EncodeBech32Address-text\n")
        for hrp, data, text in payloads:
            f.write("%s %s %s\n" % (hrp, hexs(data), text))
    print("bech32_strings.txt: %d rows; segwit_addresses.txt: %d rows; bech32_payloads.txt: %d rows; all checked"
          % (len(strings), len(segwit), len(payloads)))


if __name__ == "__main__":
    main()
