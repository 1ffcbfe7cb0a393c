#!/usr/bin/env python3
"""Writes tron_transactions.json: one page of TronGrid's
GET /v1/accounts/{address}/transactions in its documented public shape
(top level "data", "success", "meta" with "at", "fingerprint", "page_size";
per transaction "ret" with "contractRet" and "fee", "txID", "raw_data" with
"contract" [{"parameter": {"value", "type_url"}, "type"}] and "timestamp"),
and prints the Base58Check texts and call-data values the test expects.

The addresses are turned into their Base58Check text here, from the
definition (double SHA-256 checksum, Bitcoin alphabet), independently of
the library. Run once:  python3 make_tron_fixtures.py  (from tests/data).
"""

import hashlib
import json

ALPHABET = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def base58check(payload: bytes) -> str:
    data = payload + hashlib.sha256(hashlib.sha256(payload).digest()).digest()[:4]
    n = int.from_bytes(data, "big")
    out = ""
    while n:
        n, r = divmod(n, 58)
        out = ALPHABET[r] + out
    return "1" * (len(data) - len(data.lstrip(b"\0"))) + out


OWNER = "41608f8da72479edc7dd921e4c30bb7e7cddbe722e"
OTHER = "41e9d79cc47518930bc322d9bf7cddd260a0260a8d"
USDT = "41a614f803b6fd780986a42c78ec9c7f77e6ded13c"
OTHER_CONTRACT = "4142a1e39aefa49290f2b3f9ed688d7cecf86cd6e0"
TRC20_TO = "9ad1c2e4b4b3e2f1a0b1c2d3e4f5a6b7c8d9e0f1"
TRC20_AMOUNT = 25_000_000

# transfer(address,uint256): selector a9059cbb, then two 32-byte words.
CALL = "a9059cbb" + TRC20_TO.rjust(64, "0") + format(TRC20_AMOUNT, "064x")


def tx(txid, ctype, value, ts, ret):
    return {
        "ret": [ret],
        "signature": ["00" * 65],
        "txID": txid,
        "net_usage": 268,
        "raw_data_hex": "0a02",
        "net_fee": 0,
        "energy_usage": 0,
        "blockNumber": 52000000,
        "block_timestamp": ts,
        "energy_fee": 0,
        "energy_usage_total": 0,
        "raw_data": {
            "contract": [{
                "parameter": {"value": value, "type_url": "type.googleapis.com/protocol." + ctype},
                "type": ctype,
            }],
            "ref_block_bytes": "5e4b",
            "ref_block_hash": "47c9dc89341b300d",
            "expiration": ts + 60000,
            "timestamp": ts,
        },
        "internal_transactions": [],
    }


page = {
    "data": [
        # 1: TRX transfer, fee 1100000 sun, SUCCESS.
        tx("a1" * 32, "TransferContract",
           {"amount": 1500000, "owner_address": OWNER, "to_address": OTHER},
           1690000000999, {"contractRet": "SUCCESS", "fee": 1100000}),
        # 2: TRC-10 transfer of token 1002000.
        tx("b2" * 32, "TransferAssetContract",
           {"amount": 700, "asset_name": "1002000", "owner_address": OTHER, "to_address": OWNER},
           1690000100000, {"contractRet": "SUCCESS"}),
        # 3: TRC-20 transfer through the USDT contract, failed on chain.
        tx("c3" * 32, "TriggerSmartContract",
           {"data": CALL, "owner_address": OWNER, "contract_address": USDT},
           1690000200000, {"contractRet": "OUT_OF_ENERGY", "fee": 27255900}),
        # 4: TRX transfer to the owner without "contractRet".
        tx("d4" * 32, "TransferContract",
           {"amount": 42, "owner_address": OTHER, "to_address": OWNER},
           1690000300500, {}),
        # 5: a call of another contract.
        tx("e5" * 32, "TriggerSmartContract",
           {"data": CALL, "owner_address": OWNER, "contract_address": OTHER_CONTRACT},
           1690000400000, {"contractRet": "SUCCESS"}),
        # 6: a TRC-10 transfer of another token.
        tx("f6" * 32, "TransferAssetContract",
           {"amount": 9, "asset_name": "1000001", "owner_address": OTHER, "to_address": OWNER},
           1690000500000, {"contractRet": "SUCCESS"}),
        # 7: a vote, not a transfer.
        tx("07" * 32, "VoteWitnessContract",
           {"owner_address": OWNER, "votes": [{"vote_address": OTHER, "vote_count": 1}]},
           1690000600000, {"contractRet": "SUCCESS"}),
        # 8: TRX transfer without an amount: not read. (An amount that is
        # there but no integer fails the whole page instead.)
        tx("08" * 32, "TransferContract",
           {"owner_address": OWNER, "to_address": OTHER},
           1690000700000, {"contractRet": "SUCCESS"}),
        # 9: no "ret" entries.
        {**tx("09" * 32, "TransferContract",
              {"amount": 5, "owner_address": OWNER, "to_address": OTHER},
              1690000800000, {}), "ret": []},
        # 10: a "ret" entry that is no object.
        {**tx("0a" * 32, "TransferContract",
              {"amount": 6, "owner_address": OWNER, "to_address": OTHER},
              1690000900000, {}), "ret": ["SUCCESS"]},
    ],
    "success": True,
    "meta": {"at": 1690001000000, "page_size": 10},
}

with open("tron_transactions.json", "w") as f:
    json.dump(page, f, indent=1)
    f.write("\n")

print("owner   ", base58check(bytes.fromhex(OWNER)))
print("other   ", base58check(bytes.fromhex(OTHER)))
print("usdt    ", base58check(bytes.fromhex(USDT)))
print("contract", base58check(bytes.fromhex(OTHER_CONTRACT)))
print("to      ", TRC20_TO)
print("amount  ", TRC20_AMOUNT)
print("call    ", CALL)
