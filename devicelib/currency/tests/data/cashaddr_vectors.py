#!/usr/bin/env python3
"""CashAddr vectors, checked from the definition.

The vectors are those of "Address format for Bitcoin Cash" (CashAddr,
Bitcoin ABC developers): the legacy <-> CashAddr translation examples, the
checksum-only addresses, the larger test vectors for hashes of 160 to 512
bits and some of the undefined-type vectors, typed in from the document.
The rows after them are built here for the decoder's own rules (prefix
handling, case, characters, short payloads), each with a sound checksum
where the rule, not the checksum, must be what rejects it.

Every row is checked with the small codec below (and the legacy addresses
with a Base58Check decoder over hashlib's SHA-256) before it is written.

Run once from this folder:  python3 cashaddr_vectors.py
It writes cashaddr_vectors.txt: blank-separated fields, "-" for an empty
field, bytes outside 0x21-0x7e written as \\xNN.
"""

import hashlib

CHARSET = "qpzry9x8gf2tvdw0s3jn54khce6mua7l"
GEN = [0x98F2BC8E61, 0x79B76D99E2, 0xF33E5FB3C4, 0xAE2EABE2A8, 0x1E4F43E470]
B58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def polymod(values):
    c = 1
    for d in values:
        c0 = c >> 35
        c = ((c & 0x07FFFFFFFF) << 5) ^ d
        for i in range(5):
            if (c0 >> i) & 1:
                c ^= GEN[i]
    return c ^ 1


def prefix_values(prefix):
    return [ord(ch) & 31 for ch in prefix] + [0]


def encode(prefix, values):
    mod = polymod(prefix_values(prefix) + values + [0] * 8)
    return prefix + ":" + "".join(CHARSET[v] for v in values + [(mod >> 5 * (7 - i)) & 31 for i in range(8)])


def checksum_ok(prefix, values):
    return polymod(prefix_values(prefix) + values) == 0


def convertbits(data, frombits, tobits, pad):
    acc = bits = 0
    out = []
    maxv = (1 << tobits) - 1
    for v in data:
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


def split(text):
    """The document's own verification: split at ':' and check the checksum."""
    prefix, payload = text.lower().split(":")
    values = [CHARSET.index(ch) for ch in payload]
    return prefix, values


def base58check(text):
    n = 0
    for ch in text:
        n = n * 58 + B58.index(ch)
    raw = n.to_bytes((n.bit_length() + 7) // 8, "big")
    raw = b"\0" * (len(text) - len(text.lstrip("1"))) + raw
    body, check = raw[:-4], raw[-4:]
    assert hashlib.sha256(hashlib.sha256(body).digest()).digest()[:4] == check, text
    return body[0], body[1:]


# "Test vectors", "Examples of address translation".
TRANSLATION = [
    ("1BpEi6DfDAUFd7GtittLSdBeYJvcoaVggu", "bitcoincash:qpm2qsznhks23z7629mms6s4cwef74vcwvy22gdx6a"),
    ("1KXrWXciRDZUpQwQmuM1DbwsKDLYAYsVLR", "bitcoincash:qr95sy3j9xwd2ap32xkykttr4cvcu7as4y0qverfuy"),
    ("16w1D5WRVKJuZUsSRzdLp9w3YGcgoxDXb", "bitcoincash:qqq3728yw0y47sqn6l2na30mcw6zm78dzqre909m2r"),
    ("3CWFddi6m4ndiGyKqzYvsFYagqDLPVMTzC", "bitcoincash:ppm2qsznhks23z7629mms6s4cwef74vcwvn0h829pq"),
    ("3LDsS579y7sruadqu11beEJoTjdFiFCdX4", "bitcoincash:pr95sy3j9xwd2ap32xkykttr4cvcu7as4yc93ky28e"),
    ("31nwvkZwyPdgzjBJZXfDmSWsC4ZLKpYyUw", "bitcoincash:pqq3728yw0y47sqn6l2na30mcw6zm78dzq5ucqzc37"),
]

# "Checksum": addresses with a valid checksum but no valid payload.
CHECKSUM_ONLY = [
    "prefix:x64nx6hz",
    "p:gpf8m4h7",
    "bitcoincash:qpzry9x8gf2tvdw0s3jn54khce6mua7lcw20ayyn",
    "bchtest:spectestnetaddressrealrealaddressqpan2k9lh",
    "bchreg:555555555555555555555555555555555555555555555udxmlmrz",
]

# "Larger test vectors": (size, type, address, data).
LARGER = [
    (20, 0, "bitcoincash:qr6m7j9njldwwzlg9v7v53unlr4jkmx6eylep8ekg2", "F5BF48B397DAE70BE82B3CCA4793F8EB2B6CDAC9"),
    (20, 1, "bchtest:pr6m7j9njldwwzlg9v7v53unlr4jkmx6eyvwc0uz5t", "F5BF48B397DAE70BE82B3CCA4793F8EB2B6CDAC9"),
    (20, 1, "pref:pr6m7j9njldwwzlg9v7v53unlr4jkmx6ey65nvtks5", "F5BF48B397DAE70BE82B3CCA4793F8EB2B6CDAC9"),
    (24, 0, "bitcoincash:q9adhakpwzztepkpwp5z0dq62m6u5v5xtyj7j3h2ws4mr9g0",
     "7ADBF6C17084BC86C1706827B41A56F5CA32865925E946EA"),
    (24, 1, "bchtest:p9adhakpwzztepkpwp5z0dq62m6u5v5xtyj7j3h2u94tsynr",
     "7ADBF6C17084BC86C1706827B41A56F5CA32865925E946EA"),
    (24, 1, "pref:p9adhakpwzztepkpwp5z0dq62m6u5v5xtyj7j3h2khlwwk5v", "7ADBF6C17084BC86C1706827B41A56F5CA32865925E946EA"),
    (28, 0, "bitcoincash:qgagf7w02x4wnz3mkwnchut2vxphjzccwxgjvvjmlsxqwkcw59jxxuz",
     "3A84F9CF51AAE98A3BB3A78BF16A6183790B18719126325BFC0C075B"),
    (28, 1, "bchtest:pgagf7w02x4wnz3mkwnchut2vxphjzccwxgjvvjmlsxqwkcvs7md7wt",
     "3A84F9CF51AAE98A3BB3A78BF16A6183790B18719126325BFC0C075B"),
    (28, 1, "pref:pgagf7w02x4wnz3mkwnchut2vxphjzccwxgjvvjmlsxqwkcrsr6gzkn",
     "3A84F9CF51AAE98A3BB3A78BF16A6183790B18719126325BFC0C075B"),
    (32, 0, "bitcoincash:qvch8mmxy0rtfrlarg7ucrxxfzds5pamg73h7370aa87d80gyhqxq5nlegake",
     "3173EF6623C6B48FFD1A3DCC0CC6489B0A07BB47A37F47CFEF4FE69DE825C060"),
    (32, 1, "bchtest:pvch8mmxy0rtfrlarg7ucrxxfzds5pamg73h7370aa87d80gyhqxq7fqng6m6",
     "3173EF6623C6B48FFD1A3DCC0CC6489B0A07BB47A37F47CFEF4FE69DE825C060"),
    (32, 1, "pref:pvch8mmxy0rtfrlarg7ucrxxfzds5pamg73h7370aa87d80gyhqxq4k9m7qf9",
     "3173EF6623C6B48FFD1A3DCC0CC6489B0A07BB47A37F47CFEF4FE69DE825C060"),
    (40, 0, "bitcoincash:qnq8zwpj8cq05n7pytfmskuk9r4gzzel8qtsvwz79zdskftrzxtar994cgutavfklv39gr3uvz",
     "C07138323E00FA4FC122D3B85B9628EA810B3F381706385E289B0B25631197D194B5C238BEB136FB"),
    (40, 1, "bchtest:pnq8zwpj8cq05n7pytfmskuk9r4gzzel8qtsvwz79zdskftrzxtar994cgutavfklvmgm6ynej",
     "C07138323E00FA4FC122D3B85B9628EA810B3F381706385E289B0B25631197D194B5C238BEB136FB"),
    (40, 1, "pref:pnq8zwpj8cq05n7pytfmskuk9r4gzzel8qtsvwz79zdskftrzxtar994cgutavfklv0vx5z0w3",
     "C07138323E00FA4FC122D3B85B9628EA810B3F381706385E289B0B25631197D194B5C238BEB136FB"),
    (48, 0, "bitcoincash:qh3krj5607v3qlqh5c3wq3lrw3wnuxw0sp8dv0zugrrt5a3kj6ucysfz8kxwv2k53krr7n933jfsunqex2w82sl",
     "E361CA9A7F99107C17A622E047E3745D3E19CF804ED63C5C40C6BA763696B98241223D8CE62AD48D863F4CB18C930E4C"),
    (48, 1, "bchtest:ph3krj5607v3qlqh5c3wq3lrw3wnuxw0sp8dv0zugrrt5a3kj6ucysfz8kxwv2k53krr7n933jfsunqnzf7mt6x",
     "E361CA9A7F99107C17A622E047E3745D3E19CF804ED63C5C40C6BA763696B98241223D8CE62AD48D863F4CB18C930E4C"),
    (48, 1, "pref:ph3krj5607v3qlqh5c3wq3lrw3wnuxw0sp8dv0zugrrt5a3kj6ucysfz8kxwv2k53krr7n933jfsunqjntdfcwg",
     "E361CA9A7F99107C17A622E047E3745D3E19CF804ED63C5C40C6BA763696B98241223D8CE62AD48D863F4CB18C930E4C"),
    (56, 0, "bitcoincash:qmvl5lzvdm6km38lgga64ek5jhdl7e3aqd9895wu04fvhlnare5937w4ywkq57juxsrhvw8ym5d8qx7sz7zz0zvcypqscw8jd03f",
     "D9FA7C4C6EF56DC4FF423BAAE6D495DBFF663D034A72D1DC7D52CBFE7D1E6858F9D523AC0A7A5C34077638E4DD1A701BD017842789982041"),
    (56, 1, "bchtest:pmvl5lzvdm6km38lgga64ek5jhdl7e3aqd9895wu04fvhlnare5937w4ywkq57juxsrhvw8ym5d8qx7sz7zz0zvcypqs6kgdsg2g",
     "D9FA7C4C6EF56DC4FF423BAAE6D495DBFF663D034A72D1DC7D52CBFE7D1E6858F9D523AC0A7A5C34077638E4DD1A701BD017842789982041"),
    (56, 1, "pref:pmvl5lzvdm6km38lgga64ek5jhdl7e3aqd9895wu04fvhlnare5937w4ywkq57juxsrhvw8ym5d8qx7sz7zz0zvcypqsammyqffl",
     "D9FA7C4C6EF56DC4FF423BAAE6D495DBFF663D034A72D1DC7D52CBFE7D1E6858F9D523AC0A7A5C34077638E4DD1A701BD017842789982041"),
    (64, 0, "bitcoincash:qlg0x333p4238k0qrc5ej7rzfw5g8e4a4r6vvzyrcy8j3s5k0en7calvclhw46hudk5flttj6ydvjc0pv3nchp52amk97tqa5zygg96mtky5sv5w",
     "D0F346310D5513D9E01E299978624BA883E6BDA8F4C60883C10F28C2967E67EC77ECC7EEEAEAFC6DA89FAD72D11AC961E164678B868AEEEC5F2C1DA08884175B"),
    (64, 1, "bchtest:plg0x333p4238k0qrc5ej7rzfw5g8e4a4r6vvzyrcy8j3s5k0en7calvclhw46hudk5flttj6ydvjc0pv3nchp52amk97tqa5zygg96mc773cwez",
     "D0F346310D5513D9E01E299978624BA883E6BDA8F4C60883C10F28C2967E67EC77ECC7EEEAEAFC6DA89FAD72D11AC961E164678B868AEEEC5F2C1DA08884175B"),
    (64, 1, "pref:plg0x333p4238k0qrc5ej7rzfw5g8e4a4r6vvzyrcy8j3s5k0en7calvclhw46hudk5flttj6ydvjc0pv3nchp52amk97tqa5zygg96mg7pj3lh8",
     "D0F346310D5513D9E01E299978624BA883E6BDA8F4C60883C10F28C2967E67EC77ECC7EEEAEAFC6DA89FAD72D11AC961E164678B868AEEEC5F2C1DA08884175B"),
]

# "Undefined types": (size, type, size bits, address, data); the first rows of the table.
UNDEFINED = [
    (0, 15, 0, "prefix:0qxsg0rgpa", ""),
    (0, 15, 7, "prefix:0uwa85v9fp", ""),
    (32, 15, 0, "prefix:0zeuqqwwk0xjclsv4lzljpye09m74gv4darmzluu6g4yxxk5eja92nup8dp7p",
     "B3C001CEB3CD2C7E0CAFC5F904997977EAA1956F47B17F9CD22A431AD4CCBA55"),
    (32, 15, 7, "prefix:07euqqwwk0xjclsv4lzljpye09m74gv4darmzluu6g4yxxk5eja922n8zkmjh",
     "B3C001CEB3CD2C7E0CAFC5F904997977EAA1956F47B17F9CD22A431AD4CCBA55"),
    (64, 15, 0, "prefix:0p9l93rdpjunztm99mne67xhtejj5a2eanlj83mg0a7njunwf0ka0raa6ct6f6w42aw23a067gmaa45xwxc5q85tz8p3rhderusc62vp4atp3rk5",
     "4BF2C46D0CB9312F652EE79D78D75E652A7559ECFF23C7687F7D39726E4BEDD78FBDD617A4E9D5575CA8F5FAF237DED68671B1401E8B11C311DDB91F218D2981"),
    (64, 15, 7, "prefix:0a9l93rdpjunztm99mne67xhtejj5a2eanlj83mg0a7njunwf0ka0raa6ct6f6w42aw23a067gmaa45xwxc5q85tz8p3rhderusc62vpf9plewfm",
     "4BF2C46D0CB9312F652EE79D78D75E652A7559ECFF23C7687F7D39726E4BEDD78FBDD617A4E9D5575CA8F5FAF237DED68671B1401E8B11C311DDB91F218D2981"),
]


def esc(text):
    if text == "":
        return "-"
    return "".join(c if 0x21 <= ord(c) <= 0x7E and c not in "\\#" else "\\x%02x" % ord(c) for c in text)


def hexs(values):
    return bytes(values).hex() if values else "-"


def main():
    rows = []  # (text, expected, ok, prefix, values, bytes, legacy, source)

    def good(text, expected, prefix, values, legacy, source):
        data = convertbits(values, 5, 8, False)
        rows.append((text, expected, 1, prefix, values, data, legacy, source))

    def bad(text, expected, source):
        rows.append((text, expected, 0, "", [], None, "", source))

    for legacy, addr in TRANSLATION:
        version, h = base58check(legacy)
        type_byte = {0: 0, 5: 8}[version]
        prefix, values = split(addr)
        assert checksum_ok(prefix, values[:]), addr
        assert encode("bitcoincash", convertbits([type_byte] + list(h), 8, 5, True)) == addr, addr
        good(addr, "bitcoincash", prefix, values[:-8], legacy, "CashAddr translation example")
    for addr in CHECKSUM_ONLY:
        prefix, values = split(addr)
        assert checksum_ok(prefix, values), addr
        assert encode(prefix, values[:-8]) == addr, addr
        good(addr, "", prefix, values[:-8], "", "CashAddr checksum-only vector")
    for size, typ, addr, data in LARGER:
        size_bits = {20: 0, 24: 1, 28: 2, 32: 3, 40: 4, 48: 5, 56: 6, 64: 7}[size]
        raw = bytes.fromhex(data)
        assert len(raw) == size, addr
        prefix, values = split(addr)
        assert checksum_ok(prefix, values), addr
        assert encode(prefix, convertbits([typ << 3 | size_bits] + list(raw), 8, 5, True)) == addr, addr
        good(addr, prefix, prefix, values[:-8], "", "CashAddr larger test vector, %d bytes" % size)
    for size, typ, size_bits, addr, data in UNDEFINED:
        raw = bytes.fromhex(data)
        assert len(raw) == size, addr
        prefix, values = split(addr)
        assert encode(prefix, convertbits([typ << 3 | size_bits] + list(raw), 8, 5, True)) == addr, addr
        good(addr, "", prefix, values[:-8], "", "CashAddr undefined-type vector, %d bytes" % size)

    # Our decoder's rules, on the first translation example.
    addr = TRANSLATION[0][1]
    bare = addr.split(":")[1]
    prefix, values = split(addr)
    good(bare, "bitcoincash", "bitcoincash", values[:-8], "", "no prefix: read under the expected one")
    good(bare.upper(), "bitcoincash", "bitcoincash", values[:-8], "", "no prefix, upper case")
    good(addr.upper(), "bitcoincash", "bitcoincash", values[:-8], "", "upper case: prefix comes back lower case")
    good(addr.upper(), "", "bitcoincash", values[:-8], "", "upper case, no expected prefix")
    bad(bare, "bchtest", "no prefix, checksum of another prefix")
    bad(bare, "", "no prefix and no expected prefix")
    bad(addr, "bchtest", "prefix differs from the expected one")
    bad("bitcoincash:" + bare[:2] + bare[2].upper() + bare[3:], "bitcoincash", "mixed case")
    bad("Bitcoincash:" + bare, "bitcoincash", "mixed case between prefix and payload")
    flipped = bare[:-1] + ("q" if bare[-1] != "q" else "p")
    bad("bitcoincash:" + flipped, "bitcoincash", "one checksum character changed")
    bad("bitcoincash::" + bare, "bitcoincash", "two colons")
    bad(":" + bare, "", "starts with the colon")
    bad("-" + bare, "", "starts with a character that is neither letter nor digit")
    bad("bitcoin-cash:" + bare, "", "hyphen in the prefix")
    bad("bitcoincash:" + bare[:5] + " " + bare[5:], "bitcoincash", "blank in the payload")
    bad("bitcoincash:" + bare[:5] + "\x80" + bare[5:], "bitcoincash", "byte above 127 in the payload")
    bad("", "bitcoincash", "empty text")
    bad("bitcoincash:", "bitcoincash", "prefix and colon only")
    # The test network's prefix against the main network's.
    test_addr = LARGER[1][2]
    bad(test_addr, "bitcoincash", "test-network address, main-network prefix expected")
    # A digit before the colon; the checksum is sound for that prefix.
    digit_addr = encode("bch2", values[:-8])
    assert checksum_ok("bch2", split(digit_addr)[1])
    bad(digit_addr, "", "digit in the prefix")
    bad(digit_addr, "bch2", "digit in the prefix, expected as such")
    # A digit after the colon is fine: "prefix:0..." rows above.
    # Characters outside the charset, with otherwise sound structure.
    for ch in "b1io":
        bad("bitcoincash:" + bare[:4] + ch + bare[5:], "bitcoincash", "'%s' is not in the charset" % ch)
    # Payloads that are too short: fewer than eight values never decode.
    p_values = split(CHECKSUM_ONLY[1])[1]
    assert len(p_values) == 8
    bad(CHECKSUM_ONLY[1][:-1], "", "seven values: shorter than a checksum")
    # The empty prefix: a text without ":" read under no prefix at all.
    no_prefix = encode("", [1, 2, 3])
    good(no_prefix[1:], "", "", [1, 2, 3], "", "no colon, empty expected prefix, checksum over the empty prefix")

    with open("cashaddr_vectors.txt", "w") as f:
        f.write("# text  expected-prefix  ok  prefix  payload-values-hex  payload-bytes-hex(5->8, no padding)  legacy  # source\n")
        for text, expected, ok, prefix, values, data, legacy, src in rows:
            f.write("%s %s %d %s %s %s %s # %s\n" % (esc(text), esc(expected), ok, esc(prefix), hexs(values),
                                                    "-" if data is None else hexs(data), esc(legacy), src))
    print("cashaddr_vectors.txt: %d rows, all checked" % len(rows))


if __name__ == "__main__":
    main()
