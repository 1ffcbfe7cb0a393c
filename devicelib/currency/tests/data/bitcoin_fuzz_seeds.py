#!/usr/bin/env python3
"""Seed inputs of the fuzz targets fuzz_bitcoin_parse and fuzz_base58check,
cut from the fixtures beside this script. Run once from this folder:
  python3 bitcoin_fuzz_seeds.py
fuzz_bitcoin_parse inputs start with one byte: bits 0-1 pick the coin (BTC,
BCH, DASH, GRS), bit 2 reads the rest as signed data.
"""
import os

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fuzz", "corpus")


def main():
    rows = [line.split() for line in open("bip143_txids.txt")]
    fixture = dict((line.split()[0], line.split()[1:]) for line in open("bitcoin_unsigned_fixture.txt"))
    unsigned = bytes.fromhex(fixture["unsigned"][0])[:int(fixture["length"][0])]
    seeds = {
        "unsigned_btc": b"\x00" + unsigned,
        "unsigned_grs": b"\x03" + unsigned,
        "signed_p2wpkh": b"\x04" + bytes.fromhex(rows[0][3]),
        "signed_p2sh_p2wpkh": b"\x05" + bytes.fromhex(rows[1][3]),
        "signed_p2wsh": b"\x06" + bytes.fromhex(rows[2][3]),
        "cut_short": b"\x04" + bytes.fromhex(rows[1][3])[:60],
    }
    for name, data in seeds.items():
        with open(os.path.join(CORPUS, "fuzz_bitcoin_parse", name), "wb") as f:
            f.write(data)

    addresses = {tuple(line.split()[:3]): line.split()[3] for line in open("bitcoin_addresses.txt")}
    picks = {
        ("BTC", "main", "2"): "p2pkh", ("BTC", "main", "3"): "p2sh", ("BTC", "main", "4"): "p2wpkh",
        ("BTC", "main", "6"): "taproot", ("BCH", "main", "8"): "cashaddr", ("GRS", "main", "2"): "groestl",
        ("DOGE", "main", "2"): "doge", ("BTC", "main", "m0"): "bech32m_v0", ("BTC", "main", "wif"): "wif",
    }
    texts = {name: addresses[key] for key, name in picks.items()}
    texts["cashaddr_bare"] = addresses[("BCH", "main", "8")].split(":")[1].upper()
    for name, text in texts.items():
        with open(os.path.join(CORPUS, "fuzz_base58check", name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
