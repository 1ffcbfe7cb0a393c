#pragma once
// Helpers of the Polkadot tests: fixture rows of data/polkadot_vectors.txt,
// CBOR written independently of the reader (RFC 8949, section 3), chain-info
// blobs signed with the test blob-signing key, build requests, and a stand-in
// for the device that turns the unsigned transaction into the signed
// extrinsic it returns.

#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "devicelib/currency/CurrencyKusama.h"
#include "devicelib/currency/CurrencyPolkadot.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/tests/TestKeys.h"

namespace dottest {

using Bytes = std::vector<uint8_t>;

inline Bytes FromHex(const std::string& hex)
{
    if (hex == "-")
        return {};
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

inline Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Lines of a fixture in tests/data whose first field is `kind`, split at spaces.
inline std::vector<std::vector<std::string>> FixtureRows(const std::string& name, const std::string& kind)
{
    std::ifstream in("data/" + name);
    if (!in)
        throw std::runtime_error("missing fixture data/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<std::string> row;
        for (std::string f; fields >> f;)
            row.push_back(f);
        if (!row.empty() && row[0] == kind)
            rows.push_back(row);
    }
    return rows;
}

// --- CBOR

inline Bytes Head(uint8_t major, uint64_t arg)
{
    const uint8_t type = static_cast<uint8_t>(major << 5);
    if (arg < 24)
        return {static_cast<uint8_t>(type | arg)};
    const int size = arg <= 0xff ? 1 : arg <= 0xffff ? 2 : arg <= 0xffffffffULL ? 4 : 8;
    Bytes out{static_cast<uint8_t>(type | (size == 1 ? 24 : size == 2 ? 25 : size == 4 ? 26 : 27))};
    for (int i = size - 1; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(arg >> (8 * i)));
    return out;
}
inline Bytes Uint(uint64_t v) { return Head(0, v); }
inline Bytes Map(uint64_t n) { return Head(5, n); }
// An array of one-byte unsigned integers, the chain information's byte list.
inline Bytes ByteList(const Bytes& values) { return Cat({Head(4, values.size()), values}); }

struct CallEntry {
    uint8_t function;
    Bytes prefix;
    Bytes kinds;
};

// {0: {0: transaction version, 1: 0}, 1: {function: {0: prefix, 1: kinds}}, 2: extra}
inline Bytes ChainInfoPayload(uint32_t txVersion, const std::vector<CallEntry>& calls, const Bytes& extra)
{
    Bytes table = Map(calls.size());
    for (const CallEntry& c : calls)
        table = Cat({table, Uint(c.function), Map(2), Uint(0), ByteList(c.prefix), Uint(1), ByteList(c.kinds)});
    return Cat({Map(3), Uint(0), Map(2), Uint(0), Uint(txVersion), Uint(1), Uint(0), Uint(1), table, Uint(2),
                ByteList(extra)});
}

// The maker service's signed blob {0: payload, 1: r || s || v}, ECDSA over
// Keccak-256 of the payload with the test blob-signing key.
inline Bytes SignBlob(const Bytes& payload, const uint8_t* privateKey = TestKeys::kBlobSigningPrivateKey)
{
    uint8_t digest[32];
    TSHash::Keccak256(payload.data(), payload.size(), digest);
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    secp256k1_ecdsa_recoverable_signature sig;
    Bytes signature(65);
    int recovery = 0;
    if (secp256k1_ecdsa_sign_recoverable(ctx, &sig, digest, privateKey, nullptr, nullptr) != 1)
        throw std::runtime_error("signing failed");
    secp256k1_ecdsa_recoverable_signature_serialize_compact(ctx, signature.data(), &recovery, &sig);
    signature[64] = static_cast<uint8_t>(27 + recovery);
    secp256k1_context_destroy(ctx);
    return Cat({Map(2), Uint(0), Head(2, payload.size()), payload, Uint(1), Head(2, 65), signature});
}

// Polkadot's Balances pallet (index 5): transfer_allow_death (0) and
// transfer_keep_alive (3), each (destination, amount).
inline std::vector<CallEntry> PolkadotTable()
{
    return {{DF_BalanceSend, {5, 0}, {DA_Destination, DA_Amount}},
            {DF_BalanceSendKeepAlive, {5, 3}, {DA_Destination, DA_Amount}}};
}

// SCALE compact integer, written here from the SCALE codec documentation's
// four modes, apart from the writer under test.
inline Bytes Compact(uint64_t v)
{
    Bytes out;
    if (v < 64)
        return {static_cast<uint8_t>(v << 2)};
    if (v < (1u << 14))
        return {static_cast<uint8_t>(v << 2 | 1), static_cast<uint8_t>(v >> 6)};
    if (v < (1u << 30)) {
        const uint32_t x = static_cast<uint32_t>(v << 2 | 2);
        return {static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(x >> 16),
                static_cast<uint8_t>(x >> 24)};
    }
    for (uint64_t x = v; x; x >>= 8)
        out.push_back(static_cast<uint8_t>(x));
    out.insert(out.begin(), static_cast<uint8_t>((out.size() - 4) << 2 | 3));
    return out;
}

// --- requests

inline generateTransactionParameters Request(const std::string& destination, uint64_t amount, uint8_t function,
                                             uint64_t tip, uint32_t era, uint64_t nonce)
{
    generateTransactionParameters request{};
    std::strncpy(request.polkadot.destination.address, destination.c_str(),
                 sizeof request.polkadot.destination.address - 1);
    request.polkadot.destination.amount[0] = amount;
    request.polkadot.type = function;
    request.polkadot.tip = tip;
    request.polkadot.era = era;
    request.polkadot.nonce = nonce;
    return request;
}

// --- the device

// What the device returns for an unsigned transaction: the signed extrinsic
// (version 4, account-id signer, a dummy signature of type 01), then the blob
// marker and the blob it received. The device knows the layout from the
// chain information it checked: the unsigned payload is the call item, the
// extensions, then spec and transaction version, genesis and block hash and,
// with the metadata-hash fields, one more byte.
inline Bytes DeviceSign(const Bytes& unsignedTx, const Bytes& signer, bool metadataHash, size_t payloadLength,
                        const Bytes& signature = Cat({{0x01}, Bytes(64, 0x5A)}))
{
    // The call item: a compact length (one or two bytes in these tests), the call.
    size_t callLength, head;
    if ((unsignedTx[0] & 3) == 0) {
        callLength = unsignedTx[0] >> 2;
        head = 1;
    } else {
        callLength = (unsignedTx[0] | unsignedTx[1] << 8) >> 2;
        head = 2;
    }
    const Bytes call(unsignedTx.begin() + head, unsignedTx.begin() + head + callLength);
    const size_t extensionsEnd = payloadLength - 72 - (metadataHash ? 1 : 0);
    const Bytes extensions(unsignedTx.begin() + head + callLength, unsignedTx.begin() + extensionsEnd);
    Bytes body = Cat({{0x84, 0x00}, signer, signature, extensions, call});
    const Bytes out = Cat({Compact(body.size()), body});
    // Marker and blob as they follow the unsigned payload, zero bytes dropped.
    Bytes tail(unsignedTx.begin() + payloadLength, unsignedTx.end() - 32);
    return Cat({out, tail});
}

} // namespace dottest
