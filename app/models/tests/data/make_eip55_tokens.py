#!/usr/bin/python3
"""Writes eip55_tokens.txt: the EIP-55 mixed-case form of the built-in ERC-20
token contracts, made with a Keccak-256 that is not the program's.

Run once from this folder with Debian's python3 and python3-pycryptodome
(3.11 was used; the module is Cryptodome there, Crypto elsewhere); the output
is committed and the tests never run this script.

EIP-55: take the 40 hex digits in lower case, hash their ASCII text with
Keccak-256 (the original Keccak padding, not SHA3-256), and write each letter
a to f in upper case where the hash's hex digit at the same place is 8 or
more.

Line format (space-separated): <lower-case address> <keccak-256 hex> <EIP-55 form>
"""

try:
    from Cryptodome.Hash import keccak
except ImportError:
    from Crypto.Hash import keccak

ADDRESSES = [
    "4156d3342d5c385a87d264f90653733592000581",  # Salt
    "9992ec3cf6a55b00978cddf2b27bc6882d88d1ec",  # Polymath
    "e41d2489571d322189246dafa5ebde1f4699f498",  # 0X
    "d4c435f5b09f855c3317c8524cb1f586e42795fa",  # Cindicator
    "b6ee9668771a79be7967ee29a63d4184f8097143",  # CargoX
    "2c974b2d0ba1716e644c1fc59982a89ddd2ff724",  # Viberate
    "aa7a9ca87d3694b5755f213b5d04094b8d0f0a6f",  # OriginTrail
    "d26114cd6ee289accf82350c8d8487fedb8a0c07",  # OmiseGo
    "f4b5470523ccd314c6b9da041076e7d79e0df267",  # BlockBank
]


def checksummed(address, digest):
    return "".join(c.upper() if c in "abcdef" and int(digest[i], 16) >= 8 else c
                   for i, c in enumerate(address))


with open("eip55_tokens.txt", "w") as out:
    for address in ADDRESSES:
        digest = keccak.new(digest_bits=256, data=address.encode("ascii")).hexdigest()
        out.write(f"{address} {digest} {checksummed(address, digest)}\n")
