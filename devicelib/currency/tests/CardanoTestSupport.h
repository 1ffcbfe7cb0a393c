#pragma once
// What the Cardano tests share: the fixtures made by data/cardano_*.py, an
// Ed25519 signer (RFC 8032, section 5.1.6) over the foundation's curve
// arithmetic, a test "device" that turns an unsigned transaction into the
// signed form the real device returns, and signed token-information records.
// The device reads the CBOR with a small walker of its own, not with the
// reader under test.

#include <gtest/gtest.h>
#include <secp256k1.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "devicelib/currency/primitives/Blake2b.h"
#include "shared/ed25519/Ed25519Point.h"
#include "shared/ed25519/Ed25519Scalar.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"
#include "shared/tools/tests/TestKeys.h"

namespace CardanoTest {

using Bytes = std::vector<uint8_t>;

inline Bytes Hex(const std::string& text) { return text == "-" ? Bytes() : TSTools::DecodeHex(text); }

inline Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline Bytes Sha256Of(const std::string& text)
{
    Bytes out(32);
    TSHash::Sha256(reinterpret_cast<const uint8_t*>(text.data()), text.size(), out.data());
    return out;
}

inline Bytes Blake2b256(const Bytes& data)
{
    Bytes out(32);
    EXPECT_EQ(Blake2b(data.data(), static_cast<uint32_t>(data.size()), out.data(), out.size()), 0);
    return out;
}

inline Bytes Blake2b224(const Bytes& data)
{
    Bytes out(28);
    EXPECT_EQ(Blake2b(data.data(), static_cast<uint32_t>(data.size()), out.data(), out.size()), 0);
    return out;
}

// --- CBOR heads written here (RFC 8949, section 3)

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
inline Bytes Bstr(const Bytes& b) { return Cat({Head(2, b.size()), b}); }
inline Bytes Array(size_t n) { return Head(4, n); }
inline Bytes Map(size_t n) { return Head(5, n); }

// --- Ed25519 (RFC 8032, section 5.1.5 and 5.1.6)

struct Ed25519Key {
    Bytes seed;
    Bytes publicKey;
};

inline Ed25519Key KeyFromSeed(const Bytes& seed)
{
    uint8_t h[64];
    TSHash::Sha512(seed.data(), seed.size(), h);
    h[0] &= 248;
    h[31] &= 127;
    h[31] |= 64;
    ge_p3 a;
    ge_scalarmult_base(&a, h);
    Bytes pub(32);
    ge_p3_tobytes(pub.data(), &a);
    return {seed, pub};
}

inline Bytes Ed25519Sign(const Ed25519Key& key, const Bytes& message)
{
    uint8_t h[64];
    TSHash::Sha512(key.seed.data(), key.seed.size(), h);
    h[0] &= 248;
    h[31] &= 127;
    h[31] |= 64;

    uint8_t r[64];
    TSHash::Sha512Context nonce;
    nonce.update(h + 32, 32);
    nonce.update(message);
    nonce.finish(r);
    sc_reduce(r);
    ge_p3 rPoint;
    ge_scalarmult_base(&rPoint, r);
    Bytes signature(64);
    ge_p3_tobytes(signature.data(), &rPoint);

    uint8_t k[64];
    TSHash::Sha512Context challenge;
    challenge.update(signature.data(), 32);
    challenge.update(key.publicKey);
    challenge.update(message);
    challenge.finish(k);
    sc_reduce(k);
    sc_muladd(signature.data() + 32, k, h, r);
    return signature;
}

// The wallet of the fixtures: Ed25519 keys of SHA-256 seeds and a chain code.
struct Wallet {
    Ed25519Key payment = KeyFromSeed(Sha256Of("Tessaro Cardano payment test key"));
    Ed25519Key stake = KeyFromSeed(Sha256Of("Tessaro Cardano stake test key"));
    Bytes chainCode = Sha256Of("Tessaro Cardano chain code");

    std::string KeyMaterial() const
    {
        return TSTools::Base64Encode(Cat({payment.publicKey, chainCode, stake.publicKey}));
    }
    Bytes StakeKeyHash() const { return Blake2b224(stake.publicKey); }
};

// --- a CBOR walker for the device: definite lengths only

inline bool ReadHead(const Bytes& data, size_t* pos, uint8_t* major, uint64_t* arg)
{
    if (*pos >= data.size())
        return false;
    const uint8_t b = data[(*pos)++];
    *major = b >> 5;
    const uint8_t info = b & 0x1f;
    if (info < 24) {
        *arg = info;
        return true;
    }
    if (info > 27)
        return false;
    const size_t size = size_t(1) << (info - 24);
    if (data.size() - *pos < size)
        return false;
    *arg = 0;
    for (size_t i = 0; i < size; ++i)
        *arg = (*arg << 8) | data[(*pos)++];
    return true;
}

inline bool SkipItem(const Bytes& data, size_t* pos)
{
    uint8_t major = 0;
    uint64_t arg = 0;
    if (!ReadHead(data, pos, &major, &arg))
        return false;
    switch (major) {
    case 0:
    case 1:
    case 7: return true;
    case 2:
    case 3:
        if (data.size() - *pos < arg)
            return false;
        *pos += arg;
        return true;
    case 4:
        for (uint64_t i = 0; i < arg; ++i)
            if (!SkipItem(data, pos))
                return false;
        return true;
    case 5:
        for (uint64_t i = 0; i < 2 * arg; ++i)
            if (!SkipItem(data, pos))
                return false;
        return true;
    case 6: return SkipItem(data, pos);
    default: return false;
    }
}

// The test device: signs BLAKE2b-256 of the body with the payment key (a
// vkey witness for Shelley inputs, a bootstrap witness for Byron inputs) and,
// when asked, with the stake key; returns [body, witnesses, true, null].
// Empty when the unsigned bytes are not what a device would accept.
inline Bytes DeviceSign(const Bytes& unsignedBytes, bool testNetwork, bool stakeWitness,
                        const Wallet& wallet = Wallet())
{
    size_t pos = 0;
    uint8_t major = 0;
    uint64_t entries = 0, key = 0, inputs = 0;
    if (!ReadHead(unsignedBytes, &pos, &major, &entries) || major != 5 || !ReadHead(unsignedBytes, &pos, &major, &key)
        || key != 0 || !ReadHead(unsignedBytes, &pos, &major, &inputs) || major != 4)
        return {};
    pos = 0;
    if (!SkipItem(unsignedBytes, &pos))
        return {};
    const Bytes body(unsignedBytes.begin(), unsignedBytes.begin() + static_cast<std::ptrdiff_t>(pos));
    const Bytes marker{0x01, 0x00, 0xED, 0xFE};
    if (unsignedBytes.size() - pos < 4 + inputs
        || !std::equal(marker.begin(), marker.end(), unsignedBytes.begin() + static_cast<std::ptrdiff_t>(pos)))
        return {};
    bool byron = false, shelley = false;
    for (uint64_t i = 0; i < inputs; ++i)
        (unsignedBytes[pos + 4 + i] == 15 ? byron : shelley) = true;

    const Bytes digest = Blake2b256(body);
    Bytes witnesses = Map((shelley || stakeWitness ? 1 : 0) + (byron ? 1 : 0));
    if (shelley || stakeWitness) {
        witnesses = Cat({witnesses, Uint(0), Array((shelley ? 1 : 0) + (stakeWitness ? 1 : 0))});
        if (shelley)
            witnesses = Cat({witnesses, Array(2), Bstr(wallet.payment.publicKey),
                             Bstr(Ed25519Sign(wallet.payment, digest))});
        if (stakeWitness)
            witnesses = Cat({witnesses, Array(2), Bstr(wallet.stake.publicKey),
                             Bstr(Ed25519Sign(wallet.stake, digest))});
    }
    if (byron) {
        const Bytes attributes = testNetwork ? Bytes{0xA1, 0x02, 0x45, 0x1A, 0x41, 0x70, 0xCB, 0x17} : Bytes{0xA0};
        witnesses = Cat({witnesses, Uint(2), Array(1), Array(4), Bstr(wallet.payment.publicKey),
                         Bstr(Ed25519Sign(wallet.payment, digest)), Bstr(wallet.chainCode), Bstr(attributes)});
    }
    return Cat({{0x84}, body, witnesses, {0xF5, 0xF6}});
}

// --- token-information records: {0: payload, 1: signature} signed with the
// test blob key (ECDSA over Keccak-256 of the payload, 65 bytes).

inline Bytes SignedTokenInfo(const Bytes& tokenId, const std::string& name, int decimals = -1,
                             const uint8_t* privateKey = TestKeys::kBlobSigningPrivateKey)
{
    Bytes payload = Map(2 + (decimals >= 0 ? 1 : 0));
    payload = Cat({payload, Uint(8), Bstr(tokenId), Uint(9), Bstr(Bytes(name.begin(), name.end()))});
    if (decimals >= 0)
        payload = Cat({payload, Uint(10), Uint(static_cast<uint64_t>(decimals))});
    uint8_t digest[32];
    TSHash::Keccak256(payload.data(), payload.size(), digest);
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    secp256k1_ecdsa_signature sig;
    EXPECT_EQ(secp256k1_ecdsa_sign(ctx, &sig, digest, privateKey, nullptr, nullptr), 1);
    Bytes compact(64);
    secp256k1_ecdsa_signature_serialize_compact(ctx, compact.data(), &sig);
    secp256k1_context_destroy(ctx);
    compact.push_back(0);
    return Cat({Map(2), Uint(0), Bstr(payload), Uint(1), Bstr(compact)});
}

// --- fixtures

struct TransactionRow {
    std::string name;
    bool testNetwork = false;
    Bytes body, trailer, signedBytes;
    std::string id;
};

struct AddressFixtures {
    std::map<std::string, std::string> keys;                       // name -> key material
    std::map<std::string, std::map<std::string, std::string>> addr; // name -> "net kind" -> text
    struct Check {
        bool testNetwork;
        int type;
        std::string text, what;
    };
    std::vector<Check> checks;
};

inline const AddressFixtures& Addresses()
{
    static const AddressFixtures fixtures = [] {
        AddressFixtures f;
        std::ifstream in("data/cardano_addresses.txt");
        EXPECT_TRUE(in.good()) << "data/cardano_addresses.txt";
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string kind;
            fields >> kind;
            if (kind == "key") {
                std::string name, text;
                fields >> name >> text;
                f.keys[name] = text;
            } else if (kind == "addr") {
                std::string name, net, type, text;
                fields >> name >> net >> type >> text;
                f.addr[name][net + " " + type] = text;
            } else if (kind == "check") {
                AddressFixtures::Check c;
                std::string net;
                fields >> net >> c.type >> c.text >> c.what;
                c.testNetwork = net == "test";
                f.checks.push_back(c);
            }
        }
        return f;
    }();
    return fixtures;
}

struct TransactionFixtures {
    std::map<std::string, TransactionRow> rows;
    Bytes longHeadsSigned;
    std::string longHeadsId, longHeadsReencodedId;
    std::string poolId, drepId; // Bech32 of the fixtures' pool and DRep hashes
};

inline const TransactionFixtures& Transactions()
{
    static const TransactionFixtures fixtures = [] {
        TransactionFixtures f;
        std::ifstream in("data/cardano_transactions.txt");
        EXPECT_TRUE(in.good()) << "data/cardano_transactions.txt";
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string kind, name, net;
            fields >> kind >> name >> net;
            if (kind == "tx") {
                TransactionRow row;
                std::string body, trailer, signedHex;
                fields >> body >> trailer >> signedHex >> row.id;
                row.name = name;
                row.testNetwork = net == "test";
                row.body = Hex(body);
                row.trailer = Hex(trailer);
                row.signedBytes = Hex(signedHex);
                f.rows[name] = row;
            } else if (kind == "longheads") {
                std::string signedHex;
                fields >> signedHex >> f.longHeadsId >> f.longHeadsReencodedId;
                f.longHeadsSigned = Hex(signedHex);
            } else if (kind == "id") {
                (name == "pool" ? f.poolId : f.drepId) = net;
            }
        }
        return f;
    }();
    return fixtures;
}

} // namespace CardanoTest
