#pragma once
// Shared pieces of the EVM tests: the reference values of
// data/evm_vectors.py, a token-information blob signed with the test blob key,
// and a test "device" that signs an unsigned buffer the way the wallet does
// (EIP-155 v for legacy transactions, y-parity for EIP-1559 ones). The device
// splits and re-encodes RLP with its own code, not the library's.

#include <gtest/gtest.h>
#include <secp256k1.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "devicelib/currency/CurrencyEthereum.h"
#include "devicelib/currency/tests/EvmSigningFixtures.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/tests/TestKeys.h"

namespace evmtest {

using Bytes = std::vector<uint8_t>;

// The device's RLP, shared with the host program's Ethereum scenarios.
using evmsigning::Cat;
using evmsigning::RlpHeader;
using evmsigning::RlpItems;
using evmsigning::RlpNumber;
using evmsigning::RlpString;

inline Bytes FromHex(const std::string& hex)
{
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

inline std::string ToHex(const Bytes& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

inline std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// data/evm_vectors.txt: "<name> <value>" per line.
inline const std::map<std::string, std::string>& Vectors()
{
    static const std::map<std::string, std::string> vectors = [] {
        std::map<std::string, std::string> v;
        std::ifstream in("data/evm_vectors.txt");
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string name, value;
            if (fields >> name >> value)
                v[name] = value;
        }
        return v;
    }();
    return vectors;
}

inline std::string Text(const std::string& name)
{
    const auto it = Vectors().find(name);
    EXPECT_NE(it, Vectors().end()) << "missing vector " << name << " in data/evm_vectors.txt";
    return it == Vectors().end() ? std::string() : it->second;
}

inline Bytes Vec(const std::string& name) { return FromHex(Text(name)); }

// --- token-information blobs (CBOR, RFC 8949; signed over Keccak-256) ---------

inline Bytes CborHead(uint8_t major, uint64_t arg)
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

inline Bytes CborBytes(const Bytes& b) { return Cat({CborHead(2, b.size()), b}); }

struct TokenInfo {
    Bytes tokenId;
    std::string name;
    uint64_t decimals = 18;
    uint64_t kind = 0;
    Bytes extra;
};

inline Bytes TokenBlob(const TokenInfo& info, const uint8_t* key = TestKeys::kBlobSigningPrivateKey)
{
    Bytes payload = CborHead(5, info.extra.empty() ? 4 : 5);
    payload = Cat({payload, CborHead(0, 8), CborBytes(info.tokenId), CborHead(0, 9),
                   CborHead(3, info.name.size()), Bytes(info.name.begin(), info.name.end()), CborHead(0, 10),
                   CborHead(0, info.decimals), CborHead(0, 12), CborHead(0, info.kind)});
    if (!info.extra.empty())
        payload = Cat({payload, CborHead(0, 11), CborBytes(info.extra)});

    uint8_t digest[32];
    TSHash::Keccak256(payload.data(), payload.size(), digest);
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    secp256k1_ecdsa_signature sig;
    EXPECT_EQ(secp256k1_ecdsa_sign(ctx, &sig, digest, key, nullptr, nullptr), 1);
    Bytes signature(64);
    secp256k1_ecdsa_signature_serialize_compact(ctx, signature.data(), &sig);
    secp256k1_context_destroy(ctx);
    signature.push_back(0x1b);
    return Cat({CborHead(5, 2), CborHead(0, 0), CborBytes(payload), CborHead(0, 1), CborBytes(signature)});
}

// --- the test device ------------------------------------------------------------

// The number in one raw item that RlpItems split off.
inline uint64_t RlpItemNumber(const Bytes& item)
{
    if (item.size() == 1 && item[0] < 0x80)
        return item[0];
    uint64_t v = 0;
    for (size_t i = 1; i < item.size(); ++i)
        v = (v << 8) | item[i];
    return v;
}

// What the device returns for an unsigned buffer: in the same buffer, the
// signed transaction, then the trailer records as they were, then zeros up to
// the buffer's size (the 72 bytes of room take the signature). The facade
// cuts the answer to the signed length.
inline Bytes DeviceSign(const Bytes& unsignedBuffer, const uint8_t* key = evmsigning::DeviceKey().data())
{
    const bool feeMarket = unsignedBuffer.at(0) == 0x02;
    size_t listEnd = 0;
    std::vector<Bytes> items = RlpItems(unsignedBuffer, feeMarket ? 1 : 0, &listEnd);

    uint8_t digest[32];
    TSHash::Keccak256(unsignedBuffer.data(), listEnd, digest);
    Bytes compact(64);
    int recid = 0;
    EXPECT_EQ(evmsigning::SignDigestWith(key, digest, compact.data(), &recid), 1);
    const Bytes r(compact.begin(), compact.begin() + 32);
    const Bytes s(compact.begin() + 32, compact.end());

    Bytes payload;
    if (feeMarket) {
        for (const Bytes& item : items) // chain id ... access list
            payload = Cat({payload, item});
        payload = Cat({payload, RlpNumber(static_cast<uint64_t>(recid)), RlpString(r), RlpString(s)});
    } else {
        const uint64_t chainId = items.size() >= 9 ? RlpItemNumber(items[6]) : 0;
        const uint64_t v = items.size() >= 9 ? chainId * 2 + 35 + static_cast<uint64_t>(recid) : 27u + recid;
        for (size_t i = 0; i < 6; ++i)
            payload = Cat({payload, items[i]});
        payload = Cat({payload, RlpNumber(v), RlpString(r), RlpString(s)});
    }
    Bytes out = Cat({feeMarket ? Bytes{0x02} : Bytes{}, RlpHeader(0xC0, payload.size()), payload});
    EXPECT_GE(unsignedBuffer.size(), listEnd + kEvmSignatureRoom);
    out.insert(out.end(), unsignedBuffer.begin() + static_cast<std::ptrdiff_t>(listEnd),
               unsignedBuffer.end() - kEvmSignatureRoom);
    EXPECT_LE(out.size(), unsignedBuffer.size()) << "the signed transaction outgrew the buffer";
    out.resize(unsignedBuffer.size(), 0);
    return out;
}

// An EVM build request with the usual defaults.
inline generateTransactionParameters Request(const std::string& destination, uint64_t amount)
{
    generateTransactionParameters p{};
    std::strncpy(p.evm.destination.address, destination.c_str(), sizeof p.evm.destination.address - 1);
    p.evm.destination.amount[0] = amount;
    p.evm.destination.addressType = AT_PKH;
    p.evm.gasLimit = 21000;
    p.evm.gasPrice = 20000000000ull;
    p.evm.maxPriorityFee = UINT64_MAX;
    p.evm.nonce = 9;
    p.evm.chainId = kEvmOwnChainId;
    p.evm.callFunction = ETHC_None;
    return p;
}

} // namespace evmtest
