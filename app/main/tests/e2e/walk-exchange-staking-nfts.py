"""Exists for the end-to-end tests only: three roads of the real program
walked on one start, as a user walks them (program-walk.sh starts this
inside the virtual display, with the local services running).

    walk-exchange-staking-nfts.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

The walk plays the chain and the partners behind the local services: the
scene's services get the data these roads need (exchange offers of a
partner that signs its deposit instructions, stake pools, a delegated
representative, the staking state of the Cardano wallet, NFTs with their
pictures), and after each broadcast the walk answers as the chain would
once it took the transaction (its status, the wallet's new coins, balance
and staking state).

- Exchange: 0.05 BTC of the savings wallet into ether for the Ether wallet,
  through the offers of the services, the review of the partner's terms and
  of the offer's expiry, the device's signature and the broadcast; the
  broadcast pays the deposit address of the partner's signed instructions
  the agreed amount, the services hear of the payment, and the exchange is
  then listed with the status the services report.
- Cardano staking: the unregistered wallet delegated to a stake pool (the
  stake registration and delegation certificates, the fee at or above the
  chain's minimum for the transaction), its vote delegated to a DRep (the
  vote delegation certificate), its rewards withdrawn (the withdrawal map).
- NFTs: the collection filled from the services, one NFT's details, its
  send (safeTransferFrom by the owner, signed by the device's key), and the
  collection without it once the chain has moved it.

Each broadcast is decoded here, apart from the program, from the public
standards: Bitcoin's transaction serialisation with Base58Check addresses,
Cardano's CBOR transactions as the ledger's CDDL describes them (RFC 8949
CBOR, BLAKE2b-256 body hashes and Ed25519 witnesses), EVM transactions and
signers with evmcheck.py. Each screen is kept as a PNG in the picture
folder.
"""

import base64
import hashlib
import json
import re
import struct
import sys
import time
import zlib

from cryptography.exceptions import InvalidSignature
from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.asymmetric import ec, ed25519, utils

import evmcheck
from simcontrol import post_script, server_log
from walking import ETHER, FIRMWARE_OFFER, SAVINGS, WALLET_PASSWORD, Walk, WalkFailed, check, walk_main

NODE = "/api-live/blockChain/"
EXCHANGE = NODE + "exchange/"
BTC_TYPE, ETH_TYPE, ADA_TYPE = 0, 0x1000000, 0xE0000
SECP256K1_ORDER = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141

# The exchange: Changelly, one of the partners whose signed instructions the
# scene device takes, offers ether for bitcoin at a fixed rate; its deposit
# address is the Bitcoin wiki's example P2PKH address.
PARTNER = "CHANGE01"
DEPOSIT = "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2"
EXCHANGED = 5000000                  # 0.05 BTC in satoshi
RECEIVED = 990000000000000000        # 0.99 ETH in wei
RATE = 19800000000000000000          # 19.8 ETH per BTC
DEVICE_EXCHANGE_ID = "scene-exchange-1"
BUNDLE = "walk-exchange-bundle-1"
EXCHANGE_TEXT = "walk-exchange-1"
# The partners' test keys are SHA-256("Tessaro <name> test key"), as
# config/test-maker.cmake holds their public halves.
CHANGELLY_KEY = ec.derive_private_key(
    int.from_bytes(hashlib.sha256(b"Tessaro Changelly test key").digest(), "big"), ec.SECP256K1())
BLOB_KEY = ec.derive_private_key(
    int.from_bytes(hashlib.sha256(b"Tessaro blob-signing test key").digest(), "big"), ec.SECP256K1())

# Cardano: the scene wallet's Shelley address (app/testing/SceneServices.h),
# a stake pool and a DRep of the walk's chain, the chain's protocol
# parameters as the services give them: the fee's base (min_fee_b) as the
# currency's base fee, its rate (min_fee_a, per byte) per 1024 bytes as the
# fee recommendation, and the stake-key deposit.
ADA = "addr1q9y3zykaqy24cp76kjzlwx6h9cx2uav79nfck8qwja2599c29ttg7vx7nulkdwqgrjwsw0hv0gyuxvd9u252xf3dpr4st02azc"
FIRST_ADA_COIN = ("d" * 64, 0, 12345678)
MIN_FEE_A, MIN_FEE_B, KEY_DEPOSIT = 44, 155381, 2000000
REWARD = 1500000
POOL_HASH = hashlib.blake2b(b"Tessaro walk stake pool", digest_size=28).digest()
OTHER_POOL_HASH = hashlib.blake2b(b"Tessaro walk other pool", digest_size=28).digest()
DREP_HASH = hashlib.blake2b(b"Tessaro walk DRep", digest_size=28).digest()

# NFTs: two tokens of one ERC-721 contract received by the Ether wallet; the
# walk sends token 7 to the first address of EIP-55's examples.
NFT_CONTRACT = "b47e3cd837ddf8e4c57f05d70ab865de6e193bbb"
NFT_SENDER = "fb6916095ca1df60bb79ce92ce3ea74c37c5d359"
NFT_IDS = (7, 4242)
SENT_NFT = 7
NFT_RECIPIENT = "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"


# --- Codecs, written from the standards ---

BASE58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"
BECH32 = "qpzry9x8gf2tvdw0s3jn54khce6mua7l"


def key_hash_of(address):
    """The 20-byte hash of a Base58Check P2PKH address."""
    number = 0
    for c in address:
        number = number * 58 + BASE58.index(c)
    raw = number.to_bytes(25, "big")
    check(hashlib.sha256(hashlib.sha256(raw[:21]).digest()).digest()[:4] == raw[21:], f"{address}: bad checksum")
    return raw[1:21]


def _bech32_polymod(values):
    generator = [0x3B6A57B2, 0x26508E6D, 0x1EA119FA, 0x3D4233DD, 0x2A1462B3]
    chk = 1
    for v in values:
        top = chk >> 25
        chk = (chk & 0x1FFFFFF) << 5 ^ v
        for i in range(5):
            chk ^= generator[i] if (top >> i) & 1 else 0
    return chk


def _hrp_expand(hrp):
    return [ord(c) >> 5 for c in hrp] + [0] + [ord(c) & 31 for c in hrp]


def _regroup(data, frm, to, pad):
    acc = bits = 0
    out = []
    for v in data:
        acc = acc << frm | v
        bits += frm
        while bits >= to:
            bits -= to
            out.append(acc >> bits & (1 << to) - 1)
    if pad and bits:
        out.append(acc << (to - bits) & (1 << to) - 1)
    return out


def bech32_decode(text):
    hrp, data = text.rsplit("1", 1)
    values = [BECH32.index(c) for c in data]
    check(_bech32_polymod(_hrp_expand(hrp) + values) == 1, f"{text}: bad checksum")
    return bytes(_regroup(values[:-6], 5, 8, False))


def bech32_encode(hrp, raw):
    values = _regroup(raw, 8, 5, True)
    poly = _bech32_polymod(_hrp_expand(hrp) + values + [0] * 6) ^ 1
    return hrp + "1" + "".join(BECH32[v] for v in values + [poly >> 5 * (5 - i) & 31 for i in range(6)])


def cbor_read(data, at=0):
    """One CBOR data item (RFC 8949) from `at`: (value, end). Maps become
    dicts (array keys become tuples), tags (6) become ("tag", n, value)."""
    major, info = data[at] >> 5, data[at] & 31
    at += 1
    if info < 24:
        arg = info
    elif info <= 27:
        size = 1 << info - 24
        arg = int.from_bytes(data[at:at + size], "big")
        at += size
    elif info == 31 and major in (4, 5):
        arg = None
    else:
        raise WalkFailed(f"CBOR head {data[at - 1]:#x} is not read here")
    if major == 0:
        return arg, at
    if major == 1:
        return -1 - arg, at
    if major in (2, 3):
        raw = bytes(data[at:at + arg])
        return (raw if major == 2 else raw.decode()), at + arg
    if major == 4:
        items = []
        while len(items) != arg and not (arg is None and data[at] == 0xFF):
            item, at = cbor_read(data, at)
            items.append(item)
        return items, at + (1 if arg is None else 0)
    if major == 5:
        entries = {}
        while len(entries) != arg and not (arg is None and data[at] == 0xFF):
            key, at = cbor_read(data, at)
            value, at = cbor_read(data, at)
            entries[tuple(key) if isinstance(key, list) else key] = value
        return entries, at + (1 if arg is None else 0)
    if major == 6:
        value, at = cbor_read(data, at)
        return ("tag", arg, value), at
    return {20: False, 21: True, 22: None}.get(arg, arg), at


def cbor_head(major, arg):
    if arg < 24:
        return bytes([major << 5 | arg])
    for info, size in ((24, 1), (25, 2), (26, 4), (27, 8)):
        if arg < 1 << 8 * size:
            return bytes([major << 5 | info]) + arg.to_bytes(size, "big")
    raise ValueError(arg)


def cbor_set(value):
    """The ledger's sets may carry tag 258 (Conway era)."""
    return value[2] if isinstance(value, tuple) and value[:2] == ("tag", 258) else value


def read_cardano(raw):
    """A signed Cardano transaction: [body, witnesses, valid, auxiliary
    data]; its id is the BLAKE2b-256 of the body's bytes."""
    tx, end = cbor_read(raw)
    check(end == len(raw) and isinstance(tx, list) and len(tx) == 4, "no Cardano transaction")
    body, body_end = cbor_read(raw, 1)
    return {"body": body, "witnesses": tx[1], "valid": tx[2], "size": len(raw),
            "id": hashlib.blake2b(raw[1:body_end], digest_size=32).digest()}


def read_bitcoin(raw):
    """The outputs of a legacy-serialised Bitcoin transaction and its id."""
    at = 4

    def varint():
        nonlocal at
        first = raw[at]
        at += 1
        if first < 0xFD:
            return first
        size = {0xFD: 2, 0xFE: 4, 0xFF: 8}[first]
        value = int.from_bytes(raw[at:at + size], "little")
        at += size
        return value

    inputs = []
    for _ in range(varint()):
        outpoint = raw[at:at + 36]
        at += 36
        script = varint()
        at += script + 4
        inputs.append((outpoint[:32][::-1].hex(), int.from_bytes(outpoint[32:], "little")))
    outputs = []
    for _ in range(varint()):
        value = int.from_bytes(raw[at:at + 8], "little")
        at += 8
        size = varint()
        outputs.append((value, raw[at:at + size]))
        at += size
    check(at + 4 == len(raw), "the Bitcoin transaction does not end where it should")
    txid = hashlib.sha256(hashlib.sha256(raw).digest()).digest()[::-1].hex()
    return {"inputs": inputs, "outputs": outputs, "id": txid}


def compact_list(*items):
    """Bitcoin's compact-size length-prefixed list, as the partners' signed
    information travels."""
    size = lambda n: bytes([n]) if n < 0xFD else b"\xfd" + n.to_bytes(2, "little")
    return size(len(items)) + b"".join(size(len(i)) + i for i in items)


def protobuf_bytes(field, data):
    varint = lambda v: bytes([v]) if v < 0x80 else bytes([v & 0x7F | 0x80]) + varint(v >> 7)
    return varint(field << 3 | 2) + varint(len(data)) + data


def low_s_signature(key, digest_or_data, prehashed):
    algorithm = ec.ECDSA(utils.Prehashed(hashes.SHA256())) if prehashed else ec.ECDSA(hashes.SHA256())
    r, s = utils.decode_dss_signature(key.sign(digest_or_data, algorithm))
    return r, min(s, SECP256K1_ORDER - s)


def png(rgb, side=64):
    rows = b"".join(b"\x00" + bytes(rgb) * side for _ in range(side))
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


# --- The services' answers ---

def node(body):
    return {"json": {"errorCode": None, "responseBody": body, "metadata": {"providedBy": "scene"}}}


def route(path, reply, contains=None, method="POST"):
    r = {"method": method, "path": path, "replies": [reply]}
    if contains:
        r["bodyContains"] = contains
    return r


def signed_token_blob(contract, name, decimals, kind):
    """The maker's signed token information (a CBOR map {0: payload, 1:
    r || s || v}, the payload {8: contract, 9: name, 10: decimals, 12:
    kind} signed over its Keccak-256 with the test builds' blob key)."""
    text = lambda b: cbor_head(2, len(b)) + b
    payload = (cbor_head(5, 4) + cbor_head(0, 8) + text(contract) + cbor_head(0, 9) + cbor_head(3, len(name))
               + name.encode() + cbor_head(0, 10) + cbor_head(0, decimals) + cbor_head(0, 12) + cbor_head(0, kind))
    digest = evmcheck.keccak256(payload)
    r, s = low_s_signature(BLOB_KEY, digest, True)
    public = BLOB_KEY.public_key().public_numbers()
    account = evmcheck.keccak256(public.x.to_bytes(32, "big") + public.y.to_bytes(32, "big"))[12:].hex()
    parity = next(p for p in (0, 1) if evmcheck.recover(digest, r, s, p) == account)
    signature = r.to_bytes(32, "big") + s.to_bytes(32, "big") + bytes([27 + parity])
    return cbor_head(5, 2) + cbor_head(0, 0) + text(payload) + cbor_head(0, 1) + text(signature)


def token_id_text(number):
    """A token id as the NFT model names it: upper-case hexadecimal of its
    big-endian bytes."""
    return number.to_bytes(max(1, (number.bit_length() + 7) // 8), "big").hex().upper()


def nft_transfers(sent_hash=None):
    """The explorer's ERC-721 transfers of the Ether wallet: the two tokens
    received, and the send once the chain has it."""
    transfers = [{"blockNumber": str(19000000 + i), "timeStamp": str(1767225600 + 3600 * i),
                  "hash": "0x" + ("%02x" % (0x70 + i)) * 32, "nonce": str(i), "from": "0x" + NFT_SENDER,
                  "contractAddress": "0x" + NFT_CONTRACT, "to": "0x" + ETHER, "tokenID": str(t),
                  "tokenName": "Walk Punks", "tokenSymbol": "WPUNK", "gas": "120000", "gasPrice": "1000000000",
                  "gasUsed": "90000", "confirmations": "100"} for i, t in enumerate(NFT_IDS)]
    if sent_hash:
        transfers.append({"blockNumber": "19000100", "timeStamp": str(int(time.time())), "hash": "0x" + sent_hash,
                          "nonce": "8", "from": "0x" + ETHER, "contractAddress": "0x" + NFT_CONTRACT,
                          "to": NFT_RECIPIENT.lower(), "tokenID": str(SENT_NFT), "tokenName": "Walk Punks",
                          "tokenSymbol": "WPUNK", "gas": "200000", "gasPrice": "2000000000", "gasUsed": "80000",
                          "confirmations": "1"})
    return {"method": "GET", "path": "/v2/api", "queryContains": "action=tokennfttx",
            "replies": [{"json": {"status": "1", "message": "OK", "result": transfers}}]}


def stake_pool(pool_hash, name, ticker):
    return {"currency": "ADA", "details": {
        "name": name, "description": name + " of the walk's chain", "ticker": ticker,
        "id": bech32_encode("pool", pool_hash), "hash": pool_hash.hex(), "fixedCost": "340000000",
        "pledge": "1000000000000", "margin": 150, "retirement": None, "activeStake": "25000000000000",
        "saturationLevel": 40}}


def staking_state(registered, pool_hash=None, drep=None, reward=0):
    """The node service's staking record of the Cardano wallet; `drep` is
    the DRep's key hash, or "abstain"."""
    representative = None
    if drep == "abstain":
        representative = {"type": 2, "hash": None}
    elif drep:
        representative = {"type": 0, "hash": drep.hex()}
    record = {"address": ADA, "stakeAddressRegistered": registered, "stakeReward": str(reward),
              "currentlyDelegatedTo": {"poolHash": pool_hash.hex(), "epoch": 560} if pool_hash else None,
              "nextDelegatedTo": {"poolHash": pool_hash.hex(), "epoch": 561} if pool_hash else None,
              "delegatedRepresentative": representative}
    return route(NODE + "ADA/getStakingInfo", node([record]))


def cardano_coins(txid, index, amount):
    """The wallet's one coin, and its balance."""
    return [route(NODE + "ADA/getUnspent",
                  node([{"address": ADA, "txHash": txid, "amount": str(amount), "vOut": index, "type": 16}])),
            route(NODE + "ADA/getBalances", node([{"address": ADA, "totalBalance": str(amount)}]))]


def confirmed(chain, txid):
    return route(NODE + chain + "/getTransactionStatus", node([{"id": txid.upper(), "txStatus": "inBlockchain"}]),
                 txid.upper())


class ExchangeStakingNftWalk(Walk):
    # --- The scene's services for these roads ---

    def road_routes(self):
        host = "https://127.0.0.1:%d" % self.services["port"]
        offer = {"exchangeId": PARTNER, "exchangeName": "Changelly", "supportedConversions": [
            {"fromCurrency": "btc", "toCurrency": "eth", "toAmount": str(RATE), "minAmountFrom": "100000",
             "maxAmountFrom": "100000000", "signatureType": PARTNER, "txType": 1}]}
        quote = json.loads(json.dumps(offer))
        quote["supportedConversions"][0]["toAmount"] = str(RECEIVED)
        # The partner's instructions: field 1 the deposit address, 9 the
        # amount to pay and 10 the amount paid out, both big-endian.
        self.instructions = (protobuf_bytes(1, DEPOSIT.encode()) + protobuf_bytes(9, EXCHANGED.to_bytes(3, "big"))
                             + protobuf_bytes(10, RECEIVED.to_bytes(8, "big")))
        r, s = low_s_signature(CHANGELLY_KEY, self.instructions, False)
        self.instructions_signature = r.to_bytes(32, "big") + s.to_bytes(32, "big")
        items = [{"id": token_id_text(t), "name": "Walk Punk #%d" % t, "description": "Punk %d of the walk" % t,
                  "imageUrl": host + "/nft/%d.png" % t, "sourceInfo": "scene"} for t in NFT_IDS]
        pictures = {"collection": (200, 60, 220), NFT_IDS[0]: (240, 140, 40), NFT_IDS[1]: (40, 180, 240)}
        return [
            # Exchange: no purchases, the offers of BTC, the quote of the
            # amount, the binding offer, the creation and its report.
            route(EXCHANGE + "getExchangeDetails", node({"exchangeDetails": []}), "FIAT~"),
            route(EXCHANGE + "getExchangeDetails", node({"exchangeDetails": [quote]}), '"fromAmount":"%d"' % EXCHANGED),
            route(EXCHANGE + "getExchangeDetails", node({"exchangeDetails": [offer]}), '"fromCurrency":"BTC"'),
            route(EXCHANGE + "getExchangeOffer", node({
                "offerId": "walk-offer-1", "amountFrom": str(EXCHANGED), "amountTo": str(RECEIVED),
                "validUntil": self.valid_until, "signatureType": PARTNER, "txType": 1})),
            route(EXCHANGE + "createExchangeTransaction", node({
                "signatureType": PARTNER, "expectedTo": str(RECEIVED),
                "destination": {"publicAddress": DEPOSIT, "extraId": None},
                "providedSignature": {"signature": self.instructions_signature.hex(),
                                      "binaryPayload": self.instructions.hex()},
                "validUntil": self.valid_until, "kycRequired": False, "kycAddress": "",
                "exchangeTxString": EXCHANGE_TEXT, "txInfoBundle": BUNDLE})),
            route(EXCHANGE + "exchangeTransactionSent", node("OK")),
            # Cardano: fee parameters beside the scene's two chains, the
            # chain's state, the pools and the DRep, broadcasts taken.
            route("/api-live/rates/feeRecommendation", node([
                {"tag": "BTC", "fees": {"min": "2", "avg": "5", "max": "20"}},
                {"tag": "ETH", "fees": {"min": "1000000000", "avg": "2000000000", "max": "5000000000"}},
                {"tag": "ADA", "fees": {"min": str(MIN_FEE_A * 1024), "avg": str(MIN_FEE_A * 1024),
                                        "max": str(MIN_FEE_A * 2048)}}])),
            route("/api-live/rates/CryptoInfoBatch", node([{
                "currency": "ADA", "keyDeposit": KEY_DEPOSIT, "poolDeposit": 500000000, "minPoolCost": 170000000,
                "curEpoch": 560, "headBlockNumber": 150000000, "baseFee": str(MIN_FEE_B)}])),
            route("/api-live/rates/StakePoolInfo", node([stake_pool(POOL_HASH, "Walk Pool", "WALK"),
                                                         stake_pool(OTHER_POOL_HASH, "Other Pool", "OTHR")])),
            route("/api-live/rates/DrepInfo", node([{"currency": "ADA", "details": [{
                "id": bech32_encode("drep", DREP_HASH), "hash": DREP_HASH.hex(), "isScript": 0, "active": 1,
                "deposit": 500000000, "amount": 9000000000000, "paymentAddress": "", "givenName": "Walk DRep",
                "objectives": "Keeps the walk's chain honest", "motivations": "Walks", "qualifications": "None",
                "imageUrl": ""}]}])),
            route(NODE + "ADA/sendTransaction", node("accepted")),
            # NFTs: the explorer's transfers, the collection's details with
            # pictures served here, the maker's signed information of the
            # contract that a transfer hands the device (kind 2: an NFT).
            route(NODE + "token/search", node([{
                "contractAddress": NFT_CONTRACT, "name": "Walk Punks", "shortName": "WPUNK", "decimals": 0,
                "signedBlob": signed_token_blob(bytes.fromhex(NFT_CONTRACT), "Walk Punks", 0, 2).hex()}]),
                NFT_CONTRACT),
            route(NODE + "token/tokenDetailsInfo", node([{
                "contract": "ETH~ERC721~" + NFT_CONTRACT.upper(), "name": "Walk Punks",
                "description": "Punks that walk the program", "imageUrl": host + "/nft/collection.png",
                "projectUrl": "https://walk.example/punks", "sourceInfo": "scene", "items": items}])),
        ] + [{"method": "GET", "path": "/nft/%s.png" % name,
              "replies": [{"bodyBase64": base64.b64encode(png(rgb)).decode(),
                           "headers": {"Content-Type": "image/png"}}]} for name, rgb in pictures.items()]

    def post_services(self):
        """The chain's latest state first, then the roads' data, then the
        scene's own routes (without the firmware offer, as in start)."""
        script = dict(self.full_services)
        script["routes"] = self.chain + self.roads + [
            r for r in self.full_services["routes"] if FIRMWARE_OFFER not in r.get("bodyContains", "")]
        post_script(self.control, script)

    def chain_takes(self, routes):
        self.chain = routes + self.chain
        self.post_services()

    def requests_to(self, path, since=0):
        return [r for r in server_log(self.control)[since:] if r["path"] == path]

    # --- The screen ---

    def menu_entry(self, name):
        """A visible entry of the wallet menu, once it stands still (the
        menu opens with a move)."""
        def found():
            for h in self.d.find_all(name):
                if h["className"].startswith("MoreButton") and h["visible"]:
                    return h
            return None
        entry = self.d.wait(found, what=f"the menu entry {name}")
        self.wait_still(entry)
        return entry

    def wallet_menu(self, entry, *path):
        """Opens the wallet tile's menu, the sub-menus of `path` and clicks
        `entry` once it takes clicks."""
        self.wait_settled()

        def back_in_menu():
            menu = self.d.find("walletMenu")
            return menu and self.d.find("backMa", within=menu)
        # The wallets view fades in: on a busy machine its first frames
        # still draw the menu fully transparent, which takes no click.
        self.click_found(back_in_menu, "the wallet menu's way back")
        for name in path:
            self.d.click(self.menu_entry(name))
        item = self.menu_entry(entry)
        self.d.wait(lambda: self.d.get(item, "enabled"), what=f"{entry} to take clicks")
        self.d.click(item)

    def select_currency(self, wallet_type):
        self.wait_settled()
        self.d.click(self.d.wait_find("tile %d" % wallet_type))
        self.d.wait(lambda: self.ev("Globals.selectedWalletType") == wallet_type
                    and self.ev("Globals.activeView") == "wallets", what=f"the wallets of {wallet_type:#x}")

    def staking(self):
        row = self.ev("TSWallets.findAddress(%d, %s)" % (ADA_TYPE, json.dumps(ADA)))
        return json.loads(self.ev("JSON.stringify(TSWallets.dataFromRow(%d, 'extraBalances'))" % row))

    def review_rows(self, popup):
        """The review's shown rows as title: value."""
        rows = {}
        for index in range(40):
            for row in self.d.find_all("row%d" % index, within=popup):
                rows[self.d.get(row, "title")] = self.d.get(row, "value").strip()
        return rows

    def review_title(self, title, english=None):
        """A review row's title as the program shows it: in another language
        than English the translation, a slash and the English (`english`
        where the program spells it otherwise than the source)."""
        self.read_language()
        return self.tr(title) + ("" if self.language == "en" else "/" + (english or title))

    def fees_known(self):
        self.d.wait(lambda: self.ev("TSApplication.compare256(Globals.currentPopup.thisObj.fees.high.number, 0) > 0"),
                    timeout=60, what="the fees")

    def sign_form(self, form):
        """Send on the filled form, up to the wallet's password."""
        signs = self.p.sim.signRequests(self.p.device)
        self.d.wait(lambda: not self.d.get(self.d.wait_find("sendButton", within=form), "btnDisabled"),
                    timeout=60, what="the send button to take the form")
        self.press("sendButton", within=form)
        prompt = self.wait_popup("PopupSendPasswordPrompt", timeout=60)
        return prompt, signs

    def at_device(self, prompt, signs, picture, confirm=None):
        """The wallet password, then (after `confirm`, a review the user
        answers first) the device asked: it keeps the transaction on its
        screen for the picture, then signs; the send ends in "Success".
        Answers the device's signing request."""
        self.d.click(self.d.wait_find("passwordField", within=prompt))
        self.d.type(WALLET_PASSWORD)
        self.p.sim.setSigningHeld(self.p.device, True)
        self.press("continueButton", within=prompt)
        if confirm:
            confirm()
        self.d.wait(lambda: self.p.sim.heldSignatures(self.p.device) == 1, timeout=60, what="the device to ask")
        self.wait_settled()
        self.shot(picture)
        request = self.p.sim.requests(self.p.device, 0x10)[-1]["text"]
        self.p.sim.setSigningHeld(self.p.device, False)
        h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
        check(self.popup()["title"] == self.tr("Success"), f"the send ended in {self.popup()}")
        check(self.p.sim.signRequests(self.p.device) == signs + 1, "the device signed no transaction")
        self.press("confirmButton", within=h)
        self.wait_no_popup()
        return json.loads(request)

    def last_broadcast(self, chain, since):
        sent = self.requests_to(NODE + chain + "/sendTransaction", since)
        check(len(sent) == 1, f"{len(sent)} {chain} broadcasts")
        return bytes.fromhex(json.loads(sent[0]["body"])["hexStr"].removeprefix("0x"))

    # --- Cardano's checks ---

    def check_cardano(self, raw, coin, what):
        """What every Cardano broadcast of the walk must be: one input, the
        wallet's coin; every output to the wallet's own address; the fee at
        or above the chain's minimum for the transaction's size; value in
        equal to value out; each witness a valid Ed25519 signature of the
        body's hash. Answers the transaction and its one output."""
        tx = read_cardano(raw)
        body = tx["body"]
        inputs = [tuple(i) for i in cbor_set(body[0])]
        check(inputs == [(bytes.fromhex(coin[0]), coin[1])], f"{what} spends {inputs}, not the wallet's coin")
        outputs = body[1]
        check(len(outputs) == 1 and outputs[0][0] == self.ada_raw,
              f"{what} pays {[(o[0].hex(), o[1]) for o in outputs]}, not the wallet back")
        fee = body[2]
        minimum = MIN_FEE_A * tx["size"] + MIN_FEE_B
        check(fee >= minimum, f"{what} pays {fee} lovelace, below the chain's minimum {minimum} for "
                              f"{tx['size']} bytes")
        certificates = body.get(4, [])
        deposit = KEY_DEPOSIT * sum(1 for c in certificates if c[0] == 0)
        withdrawn = sum(body.get(5, {}).values())
        check(coin[2] + withdrawn == outputs[0][1] + fee + deposit,
              f"{what}: {coin[2]} in and {withdrawn} withdrawn, {outputs[0][1]} out, {fee} fee, {deposit} deposit")
        check(tx["valid"] is True, f"{what} is not marked valid")
        witnesses = tx["witnesses"].get(0, [])
        check(len(witnesses) == 2, f"{what} carries {len(witnesses)} key witnesses, not the payment and stake keys")
        for key, signature in witnesses:
            try:
                ed25519.Ed25519PublicKey.from_public_bytes(key).verify(signature, tx["id"])
            except InvalidSignature:
                raise WalkFailed(f"{what}: the witness of {key.hex()} does not sign the body") from None
        return tx, (tx["id"].hex(), 0, outputs[0][1])

    # --- Road 3: Cardano staking ---

    def delegate(self):
        """The unregistered wallet delegated to the walk's pool from its
        menu: the pool list, the pool's details, the delegation form, the
        device; the broadcast registers the stake key and delegates it."""
        self.select_currency(ADA_TYPE)
        self.d.wait(lambda: self.staking().get("delegationBusy") is False, timeout=60, what="the staking record")
        check(self.staking()["registered"] is False, "the scene's wallet is registered already")
        self.wallet_menu("delegate", "staking")
        self.d.wait(lambda: self.ev("Globals.activeView") == "stakingPools", what="the stake pool list")
        names = self.d.wait(lambda: [self.d.get(n, "text") for n in self.d.find_all("nameText")] or None,
                            what="the stake pools")
        check(sorted(names) == ["Other Pool", "Walk Pool"], f"the pools listed are {names}")
        self.wait_settled()
        self.shot("stake-pools")
        self.d.click(self.d.find_all("rowArea")[names.index("Walk Pool")])
        details = self.wait_popup("PopupStakePoolDetails")
        check(self.d.get(self.d.find("idLabel", within=details, visibleOnly=False), "text")
              == bech32_encode("pool", POOL_HASH), "the details show another pool")
        self.shot("stake-pool-details")
        self.press("delegateButton", within=details)
        form = self.wait_popup("PopupSend3", timeout=60)
        self.fees_known()
        self.shot("delegate-form")
        since = len(server_log(self.control))
        prompt, signs = self.sign_form(form)
        asked = self.at_device(prompt, signs, "delegate-device")
        check(asked["type"] == "Cardano1", f"the device was asked to sign {asked}")
        # Where the user goes on: the wallets of Cardano.
        check(self.ev("Globals.activeView") == "wallets" and self.ev("Globals.selectedWalletType") == ADA_TYPE,
              f"the delegation ended on {self.ev('Globals.activeView')} of {self.ev('Globals.selectedWalletType')}")
        check(self.ev("Globals.isWalletSelected") is False, "the wallet picked for the delegation stays picked")
        self.wait_settled()
        self.shot("delegated")
        raw = self.last_broadcast("ADA", since)
        tx, self.ada_coin = self.check_cardano(raw, FIRST_ADA_COIN, "the delegation")
        credential = [0, self.stake_hash]
        certificates = tx["body"].get(4, [])
        check(certificates[:2] == [[0, credential], [2, credential, POOL_HASH]],
              f"the delegation's certificates are {certificates}, not the stake key's registration and its "
              f"delegation to {POOL_HASH.hex()}")
        # A wallet that has chosen no DRep delegates its vote as well: to
        # abstain, so that its rewards can be withdrawn.
        check(all(c[0] == 9 and c[1] == credential for c in certificates[2:]),
              f"the delegation's further certificates are {certificates[2:]}")
        check(5 not in tx["body"], "the delegation withdraws")
        # The chain takes it: the stake key registered and delegated.
        self.chain_takes([confirmed("ADA", tx["id"].hex()),
                          staking_state(True, POOL_HASH, "abstain" if certificates[2:] else None)]
                         + cardano_coins(*self.ada_coin))

    def vote(self):
        """The vote delegated to the walk's DRep from the governance menu:
        the DRep list, its details, the form, the device; the broadcast
        carries the vote delegation certificate alone."""
        self.select_currency(ADA_TYPE)
        self.d.wait(lambda: (lambda s: s["registered"] and s["nextDelegatedPoolHash"] == POOL_HASH.hex()
                             and not s["delegationBusy"])(self.staking()), timeout=120,
                    what="the chain to take the delegation")
        self.wallet_menu("delegateToDRep", "staking", "governance")
        self.d.wait(lambda: self.ev("Globals.activeView") == "stakedRepsList", what="the DRep list")
        names = self.d.wait(lambda: [self.d.get(n, "text") for n in self.d.find_all("nameText")] or None,
                            what="the DReps")
        check(names == ["Walk DRep"], f"the DReps listed are {names}")
        self.wait_settled()
        self.shot("dreps")
        self.d.click(self.d.find_all("rowArea")[0])
        details = self.wait_popup("PopupDReps")
        self.shot("drep-details")
        self.press("okButton", within=details)
        form = self.wait_popup("PopupSend3", timeout=60)
        self.fees_known()
        self.shot("vote-form")
        since = len(server_log(self.control))
        prompt, signs = self.sign_form(form)
        self.at_device(prompt, signs, "vote-device")
        raw = self.last_broadcast("ADA", since)
        tx, coin = self.check_cardano(raw, self.ada_coin, "the vote")
        certificates = tx["body"].get(4, [])
        check(certificates == [[9, [0, self.stake_hash], [0, DREP_HASH]]],
              f"the vote's certificates are {certificates}, not the vote delegation to {DREP_HASH.hex()}")
        self.ada_coin = coin
        # The chain takes it, and the epoch's rewards come.
        self.chain_takes([confirmed("ADA", tx["id"].hex()), staking_state(True, POOL_HASH, DREP_HASH, REWARD)]
                         + cardano_coins(*self.ada_coin))

    def withdraw(self):
        """The rewards withdrawn from the staking menu: the form sends the
        whole balance with the rewards back to the wallet; the broadcast
        withdraws the reward account's rewards."""
        self.select_currency(ADA_TYPE)
        self.d.wait(lambda: (lambda s: s["delegatedRepresentativeType"] == 0
                             and s["delegatedRepresentativeId"] == bech32_encode("drep", DREP_HASH)
                             and not s["delegationBusy"])(self.staking()), timeout=120,
                    what="the chain to take the vote")
        self.d.wait(lambda: self.ev("TSApplication.compare256(TSWallets.dataFromRow(TSWallets.findAddress(%d, %s), "
                                    "'fullAmount'), %s) === 0" % (ADA_TYPE, json.dumps(ADA),
                                                                  json.dumps(str(self.ada_coin[2] + REWARD)))),
                    timeout=60, what="the balance with the rewards")
        self.wallet_menu("withdrawRewards", "staking")
        form = self.wait_popup("PopupSend3", timeout=60)
        self.fees_known()
        self.shot("withdraw-form")
        since = len(server_log(self.control))
        prompt, signs = self.sign_form(form)
        self.at_device(prompt, signs, "withdraw-device")
        raw = self.last_broadcast("ADA", since)
        tx, _ = self.check_cardano(raw, self.ada_coin, "the withdrawal")
        reward_account = bytes([0xE1]) + self.stake_hash
        check(tx["body"].get(5) == {reward_account: REWARD},
              f"the withdrawal map is {tx['body'].get(5)}, not {REWARD} of {reward_account.hex()}")
        check(4 not in tx["body"], "the withdrawal carries certificates")

    # --- Road 2: exchange ---

    def exchange(self):
        """0.05 BTC into ether: the offers, the form, the review of the
        partner's terms and expiry, the device, the broadcast."""
        self.exchange_log_start = len(server_log(self.control))
        self.wallet_popup_for("fifth", "Bitcoin", "Savings")
        offers = self.wait_popup("PopupExchangeSelect")
        asked = [json.loads(r["body"]) for r in self.requests_to(EXCHANGE + "getExchangeDetails")]
        check(any(a.get("fromCurrency") == "BTC" and "ETH" in a.get("toCurrency", "").split(",") for a in asked),
              f"the offers of BTC were not asked of the services: {asked}")
        self.choose(self.d.wait_find("currencyList", within=offers), "Ethereum")
        row = self.d.wait_find("rowClick", within=offers)
        rate = self.tr("1 %1 %2 ").replace("%1", "BTC").replace("%2", "=") + " " + self.number("19.8") + " ETH\n"
        check(self.text_of("rateText", within=offers) == rate
              and self.text_of("offerTypeLabel", within=offers) == self.tr("FIXED"), "the offer's rate")
        # The list grows to its rows with an animation of its height, and
        # shows them only as far as it has grown.
        offer_list = self.d.find("repeater", within=offers)
        holder = self.d.find("listHolder", within=offers)
        self.d.wait(lambda: self.d.get(holder, "height") == self.d.get(offer_list, "wantedHeight") > 0,
                    what="the offers shown whole")
        self.d.click(row)
        self.d.wait(lambda: self.d.get(offer_list, "currentIndex") == 0, what="the offer chosen")
        check(self.d.get(self.d.wait_find("nextButton", within=offers), "btnDisabled"),
              "Next takes the offer before the terms are agreed to")
        check("Changelly" in self.text_of("agreementText", within=offers), "the terms are not the partner's")
        agreed = self.d.wait_find("agreed", within=offers)
        self.wait_still(agreed)
        self.d.click(agreed)
        self.d.wait(lambda: self.d.get(agreed, "checked"), what="the terms agreed to")
        self.shot("exchange-offers")
        self.press("nextButton", within=offers)
        form = self.wait_popup("PopupSend3", timeout=60)
        titled = self.tr("Exchange %1 to %2").replace("%1", "BTC").replace("%2", "ETH")
        check(self.popup()["title"] == titled, f"the exchange's form is {self.popup()}")
        self.d.wait(lambda: self.ev("Globals.currentPopup.thisObj.fees.hasUnspent"), timeout=60,
                    what="the unspent outputs")
        self.choose(self.d.wait_find("targetWalletCombo", within=form), "Ether")
        self.d.click(self.d.wait_find("amtField", within=form))
        self.d.type(self.number("0.05"))
        self.fees_known()
        # The quote for the amount, as the form shows what it brings.
        totals = self.d.wait_find("totalAmountContainerExchange", within=form)
        self.d.wait(lambda: self.number("0.99") in self.d.get(totals, "exchangeAmountCrypto"), timeout=60,
                    what="the quote of 0.05 BTC")
        self.shot("exchange-form")
        since = len(server_log(self.control))
        prompt, signs = self.sign_form(form)

        def review():
            # The partner's terms and the offer's expiry, before the device.
            popup = self.wait_popup("PopupSendTransactionDetails", title="Exchange transaction", timeout=60)
            rows = self.review_rows(popup)
            # The amounts' titles end in the exchange's name of the currency.
            amount = lambda title: [v for t, v in rows.items() if t.startswith(self.review_title(title))]
            check(rows.get(self.review_title("Verified exchange transaction by", "Verified exchange tranasction by"))
                  == "Changelly", f"the review shows {rows}")
            check(amount("From amount") == [self.number("0.05")] and amount("To amount") == [self.number("0.99")],
                  f"the review shows {rows}")
            left = rows.get(self.review_title("Offer valid until"), "")
            counted = re.fullmatch(re.escape(self.tr("%1:%2 left")).replace("%1", r"(\d+)").replace("%2", r"\d\d"),
                                   left)
            minutes = int(counted.group(1)) if counted else -1
            check(10 <= minutes <= 15, f"the offer shows {left!r} left of its 15 minutes")
            confirm = self.d.wait_find("confirmButton", within=popup)
            check(self.d.get(confirm, "btnDisabled"), "the review confirms before the terms are agreed to")
            box = self.d.wait_find("agreed", within=popup)
            self.d.click(box)
            self.d.wait(lambda: not self.d.get(confirm, "btnDisabled"), what="the terms agreed to")
            self.shot("exchange-review")
            self.check_exchange_created(since)
            self.press("confirmButton", within=popup)
        asked = self.at_device(prompt, signs, "exchange-device", confirm=review)
        # The device was handed the partner's signed instructions.
        carried = asked.get("exchangeSigInfo", {})
        signed = base64.b32decode(carried.get("sigData", ""))
        listed = compact_list(self.instructions_signature, self.instructions)
        check(carried.get("sigType") == PARTNER and signed.startswith(listed) and not signed[len(listed):].strip(b"\0"),
              f"the device was handed {carried}, not the partner's signed instructions")
        raw = self.last_broadcast("BTC", since)
        tx = read_bitcoin(raw)
        deposit = b"\x76\xa9\x14" + key_hash_of(DEPOSIT) + b"\x88\xac"
        check((EXCHANGED, deposit) in tx["outputs"], f"the broadcast pays {tx['outputs']}, not {EXCHANGED} satoshi "
                                                     f"to the deposit {DEPOSIT}")
        reported = self.requests_to(EXCHANGE + "exchangeTransactionSent", since)
        check(len(reported) == 1 and json.loads(reported[0]["body"]) == {"txInfoBundle": BUNDLE},
              f"the services heard of the payment {len(reported)} times")
        # The partner pays out; the services list the exchange as finished.
        self.exchange_txid = tx["id"]
        self.chain_takes([route(EXCHANGE + "getMetaTransactions", node([{"txType": "Exchange", "txDetails": {
            "timestamp": int(time.time()), "status": 4, "txType": 1, "exchangeTxString": EXCHANGE_TEXT,
            "exchangeId": PARTNER, "fromCurrency": "BTC", "toCurrency": "ETH", "fromAmount": str(EXCHANGED),
            "toAmount": str(RECEIVED), "kycAddress": "", "payinTxId": tx["id"], "payoutTxId": "ab" * 32,
            "fromAddress": {"publicAddress": SAVINGS, "extraId": ""},
            "toAddress": {"publicAddress": "0x" + ETHER, "extraId": ""},
            "refundAddress": {"publicAddress": SAVINGS, "extraId": ""}}}]), '"currency":"BTC"')])

    def check_exchange_created(self, since):
        """The order as the services and the device were asked for it: the
        binding offer of the amount, the device's id of the exchange, the
        creation with the Ether wallet to pay out to and the savings wallet
        to refund."""
        offers = self.requests_to(EXCHANGE + "getExchangeOffer", since)
        check(len(offers) == 1 and '"fromAmount":"%d"' % EXCHANGED in offers[0]["body"].replace(" ", ""),
              f"the offers asked: {offers}")
        registered = self.p.sim.requests(self.p.device, 0x34)
        check(len(registered) == 1, f"the device was asked {len(registered)} times to register the exchange")
        planned = json.loads(registered[0]["text"])
        check((planned["exchangeID"], planned["fromAmount"], planned["toAddress"].lower(), planned["refundAddress"])
              == (PARTNER, str(EXCHANGED), "0x" + ETHER, SAVINGS), f"the device registered {planned}")
        created = self.requests_to(EXCHANGE + "createExchangeTransaction", since)
        check(len(created) == 1, f"{len(created)} exchanges created")
        body = json.loads(created[0]["body"])
        check((body["exchangeId"], body["fromAmount"], body["toAddress"]["publicAddress"].lower(),
               body["refundAddress"]["publicAddress"], body["offerId"],
               body["providedInfo"]["device_transaction_id"])
              == (PARTNER, str(EXCHANGED), "0x" + ETHER, SAVINGS, "walk-offer-1", DEVICE_EXCHANGE_ID),
              f"the exchange was created as {body}")

    def exchange_listed(self):
        """The savings wallet's transactions list the exchange with the
        status the services report."""
        # The list may have asked for the exchange's status before it is
        # shown (it follows the send's end): any ask since the exchange
        # began counts.
        since = self.exchange_log_start
        self.select_currency(BTC_TYPE)

        def listed():
            for row in range(self.ev("TSTransactions.rowCount()")):
                if str(self.ev("TSTransactions.dataFromRow(%d, 'hash')" % row)).lower() == self.exchange_txid:
                    info = self.ev("TSTransactions.dataFromRow(%d, 'exchangeInfo')" % row)
                    return row if info and info.get("status") == 4 else None
            return None
        self.d.wait(listed, timeout=60, what="the exchange listed as finished")
        # The other wallets ask too, in no set order: the savings wallet's
        # ask is any of them.
        asked = self.requests_to(EXCHANGE + "getMetaTransactions", since)
        check(any(SAVINGS in json.loads(a["body"])["address"] for a in asked), "the services were not asked")
        amounts = [self.d.get(a, "text") for a in self.d.find_all("amountText", within=self.d.wait_find(
            "transactionView"))]
        self.d.click(self.d.find_all("rowArea", within=self.d.wait_find("transactionView"))[
            amounts.index(self.number("0.05") + " BTC")])
        text = self.d.wait(lambda: [self.d.get(t, "text") for t in self.d.find_all("typeText")] or None,
                           what="the exchange's row opened")
        exchanged = self.tr("EXCHANGED %1 TO %2").replace("%1", self.number("0.05")).replace("%2", "ETH")
        check(exchanged in text, f"the exchange's row reads {text}")
        self.wait_settled()
        self.shot("exchange-listed")

    # --- Road 5: NFTs ---

    def nfts(self):
        """The collection from the services, token 7's details, its send."""
        self.wait_settled()
        self.d.click(self.d.wait_find("sixth"))
        self.d.wait(lambda: self.ev("Globals.activeView") == "NTFs" and self.ev("TSNFTs.rowCount()") == 2,
                    timeout=60, what="the NFT collection")
        screen = self.ev("References.nftScreen")
        names = self.d.wait(lambda: sorted(self.d.get(n, "text") for n in self.d.find_all("name", within=screen))
                            or None, what="the NFT tiles")
        check(names == ["Walk Punk #4242", "Walk Punk #7"], f"the collection shows {names}")
        described = [json.loads(r["body"]) for r in self.requests_to(NODE + "token/tokenDetailsInfo")]
        wanted = {"contract": "ETH~ERC721~" + NFT_CONTRACT, "tokens": ",".join(sorted(map(token_id_text, NFT_IDS)))}
        check(any({"contract": e["contract"].upper(), "tokens": ",".join(sorted(e["tokens"].split(",")))}
                  == {"contract": wanted["contract"].upper(), "tokens": wanted["tokens"]}
                  for d in described for e in d["tokenList"]), f"the collection's details were asked as {described}")
        pictures = lambda: {r["path"] for r in server_log(self.control) if r["path"].startswith("/nft/")}
        self.d.wait(lambda: {"/nft/7.png", "/nft/4242.png"} <= pictures(), timeout=60, what="the NFT pictures")
        self.wait_settled()
        self.shot("nft-collection")
        tiles = self.d.find_all("ma", within=screen)
        shown = [self.d.get(n, "text") for n in self.d.find_all("name", within=screen)]
        self.d.click(tiles[shown.index("Walk Punk #%d" % SENT_NFT)])
        details = self.wait_popup("PopupNFT")
        fields = {n: self.text_of(n, within=details) for n in ("tokenNameField", "tokenIdField", "collectionText")}
        # The address may stand in even parts under its label: the line's
        # whole text is the one read.
        fields["walletText"] = self.d.get(self.d.wait_find("walletText", within=details), "whole")
        check(fields == {"tokenNameField": "Walk Punk #7", "tokenIdField": self.tr("ID:") + " 0x07",
                         "walletText": self.tr("Wallet: ") + "0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F",
                         "collectionText": self.tr("Collection name: ") + "Walk Punks"}, f"the details show {fields}")
        send = self.d.wait_find("okButton", within=details)
        self.d.wait(lambda: not self.d.get(self.d.find_all("actionButton", within=send)[0], "btnDisabled"),
                    what="the NFT ready to send")
        picture = self.d.wait_find("imageField", within=details)
        self.d.wait(lambda: self.picture_shown(picture), what="the NFT's picture")
        self.shot("nft-details")
        self.press(send)
        form = self.wait_popup("PopupSend3", timeout=60)
        self.fees_known()
        self.d.click(self.d.wait_find("toField", within=form))
        self.d.type(NFT_RECIPIENT)
        self.shot("nft-form")
        since = len(server_log(self.control))
        prompt, signs = self.sign_form(form)
        self.at_device(prompt, signs, "nft-device")
        tx = evmcheck.read_transaction(self.last_broadcast("ETH", since))
        word = lambda hex_text: hex_text.rjust(64, "0")
        call = "42842e0e" + word(ETHER) + word(NFT_RECIPIENT[2:].lower()) + word("%x" % SENT_NFT)
        check((tx["to"], tx["value"], tx["data"], tx["chainId"], tx["signer"]) == (NFT_CONTRACT, 0, call, 1, ETHER),
              f"the broadcast is not the owner's safeTransferFrom of token {SENT_NFT} to {NFT_RECIPIENT}: {tx}")
        # The chain moves the token.
        self.chain_takes([confirmed("ETH", tx["hash"]), nft_transfers(tx["hash"])])

    def nft_gone(self):
        """The collection without the sent token once the chain has it. The
        program follows the chain's answers about a sent transaction only
        while its currency's transactions are listed (a reply about another
        currency's updates only the saved record): the user looks at the
        Ethereum wallets, then at the collection."""
        self.select_currency(ETH_TYPE)
        self.d.click(self.d.wait_find("sixth"))
        self.d.wait(lambda: self.ev("TSNFTs.rowCount()") == 1, timeout=120, what="the sent NFT to leave the collection")
        screen = self.ev("References.nftScreen")
        # The view drops the row's tile at its next layout, after the model.
        shown = lambda: [self.d.get(n, "text") for n in self.d.find_all("name", within=screen)]
        self.d.wait(lambda: shown() == ["Walk Punk #4242"],
                    what=lambda: f"the collection to show the kept token alone (it shows {shown()})")
        self.wait_settled()
        self.shot("nft-collection-after-send")

    def run_roads(self):
        try:
            self.walk_roads()
        except BaseException:
            # What the services were asked last, for the failure's story.
            try:
                for r in server_log(self.control)[-60:]:
                    print(r["seq"], r["status"], r["method"], r["path"], r["query"][:60], r["body"][:100],
                          file=sys.stderr)
            except Exception:
                pass
            raise

    def walk_roads(self):
        self.start("first")
        self.valid_until = int(time.time()) + 15 * 60
        self.ada_raw = bech32_decode(ADA)
        self.stake_hash = self.ada_raw[29:57]
        self.chain = [nft_transfers()] + cardano_coins(*FIRST_ADA_COIN) + [staking_state(False)]
        self.roads = self.road_routes()
        self.post_services()
        # The device's id of the planned exchange.
        self.p.sim.reply(self.p.device, 0x34, 0x9000, data=json.dumps({"exchangeTransactionID": DEVICE_EXCHANGE_ID}))
        self.unlock("first")
        # Each chain takes its transaction while the walk goes on elsewhere.
        self.delegate()
        self.exchange()
        self.vote()
        self.nfts()
        self.withdraw()
        self.nft_gone()
        self.exchange_listed()
        # The test builds' maker host (https://127.0.0.1 on the standard
        # port) serves no partner logos: Qt says so for each one asked, in
        # the user's language where Qt's own catalogues are installed.
        refused = re.escape(self.qt_tr("QHttp", "Connection refused"))
        self.p.end(expected_err=[r"qrc:/com/quennic/tessaro/gui/Desktop/Popups/(PopupExchangeSelect|PopupSend3)\.qml:"
                                 r"\d+:\d+: QML QQuickImage: " + refused])


if __name__ == "__main__":
    walk_main(ExchangeStakingNftWalk)
