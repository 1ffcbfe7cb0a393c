#include "shared/tools/TSTools.h"

#include <gtest/gtest.h>
#include <secp256k1.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "shared/hash/Hashes.h"
#include "shared/tools/tests/TestKeys.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes FromHex(const std::string& hex)
{
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

Bytes ReadHexFixture(const std::string& name)
{
    std::ifstream in("data/blobs/" + name);
    std::string hex;
    in >> hex;
    return FromHex(hex);
}

// CBOR heads written here, independently of the writer under test (RFC 8949, section 3).
Bytes Head(uint8_t major, uint64_t arg)
{
    const uint8_t type = static_cast<uint8_t>(major << 5);
    if (arg < 24)
        return {static_cast<uint8_t>(type | arg)};
    int size = arg <= 0xff ? 1 : arg <= 0xffff ? 2 : arg <= 0xffffffffULL ? 4 : 8;
    Bytes out{static_cast<uint8_t>(type | (size == 1 ? 24 : size == 2 ? 25 : size == 4 ? 26 : 27))};
    for (int i = size - 1; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(arg >> (8 * i)));
    return out;
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Uint(uint64_t v) { return Head(0, v); }
Bytes Bstr(const Bytes& b) { return Cat({Head(2, b.size()), b}); }
Bytes Tstr(const std::string& s) { return Cat({Head(3, s.size()), Bytes(s.begin(), s.end())}); }

// r || s of an ECDSA signature over Keccak-256(payload), made with libsecp256k1
// (RFC 6979 nonces, lower-S) and the given private key.
Bytes SignCompact(const Bytes& payload, const uint8_t* privateKey = TestKeys::kBlobSigningPrivateKey)
{
    uint8_t digest[32];
    TSHash::Keccak256(payload.data(), payload.size(), digest);
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    secp256k1_ecdsa_signature sig;
    EXPECT_EQ(secp256k1_ecdsa_sign(ctx, &sig, digest, privateKey, nullptr, nullptr), 1);
    Bytes compact(64);
    secp256k1_ecdsa_signature_serialize_compact(ctx, compact.data(), &sig);
    secp256k1_context_destroy(ctx);
    return compact;
}

// The same signature with s replaced by n - s: equally valid, but high-S.
Bytes HighS(Bytes compact)
{
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    EXPECT_EQ(secp256k1_ec_seckey_negate(ctx, compact.data() + 32), 1);
    secp256k1_context_destroy(ctx);
    return compact;
}

Bytes WithRecoveryByte(Bytes compact)
{
    compact.push_back(0x1b);
    return compact;
}

Bytes Envelope(const Bytes& payload, const Bytes& signature)
{
    return Cat({Head(5, 2), Uint(0), Bstr(payload), Uint(1), Bstr(signature)});
}

Bytes SignedBlob(const Bytes& payload) { return Envelope(payload, WithRecoveryByte(SignCompact(payload))); }

const Bytes kTokenPayload = Cat({Head(5, 2), Uint(8), Bstr({0xaa, 0xbb}), Uint(10), Uint(18)});

} // namespace

// Test builds compile in the public half of the test key (config/test-maker.cmake).
TEST(SignedBlob, BuiltInKeyIsTheTestKey)
{
    EXPECT_EQ(Bytes(std::begin(TSTools::serverBlobsPubkey), std::end(TSTools::serverBlobsPubkey)),
              Bytes(std::begin(TestKeys::kBlobSigningPublicKey), std::end(TestKeys::kBlobSigningPublicKey)));
}

// Blobs signed by python3-cryptography over pycryptodome's Keccak-256
// (tests/data/blobs/make_blobs.py): both the lower-S signature and its
// high-S twin verify, the latter after normalisation.
TEST(SignedBlob, IndependentSignerFixtures)
{
    const Bytes payload = ReadHexFixture("token_payload.hex");
    ASSERT_FALSE(payload.empty());
    for (const char* name : {"token_low_s.hex", "token_high_s.hex"}) {
        const Bytes blob = ReadHexFixture(name);
        ASSERT_FALSE(blob.empty()) << name;
        EXPECT_EQ(TSTools::ParseSignedBlob(blob), payload) << name;

        signedBlobS record{{}, {}, {0xee}, 0xffffffffu, 0xffffffffu};
        ASSERT_TRUE(TSTools::DecodeBlob(blob, &record)) << name;
        EXPECT_EQ(record.tokenId, FromHex("dac17f958d2ee523a2206206994597c13d831ec7"));
        EXPECT_EQ(std::string(record.tokenName.begin(), record.tokenName.end()), "Tether USD");
        EXPECT_EQ(record.decimals, 6u);
        EXPECT_EQ(record.kind, 1u);
        EXPECT_EQ(record.extraBytes, Bytes{0xee}); // key 11 absent: left as the caller set it

        // One flipped payload bit breaks the signature.
        Bytes tampered = blob;
        tampered[10] ^= 0x01;
        EXPECT_TRUE(TSTools::ParseSignedBlob(tampered).empty()) << name;
    }
}

TEST(SignedBlob, EnvelopeShapes)
{
    const Bytes& p = kTokenPayload;
    const Bytes sig = SignCompact(p);
    const Bytes sig65 = WithRecoveryByte(sig);
    Bytes sig66 = sig65;
    sig66.push_back(0x00);
    const Bytes sig64 = sig;
    Bytes zeroR = sig65;
    std::fill(zeroR.begin(), zeroR.begin() + 32, 0);
    Bytes overflowingS = sig65; // s >= n does not parse
    std::fill(overflowingS.begin() + 32, overflowingS.begin() + 64, 0xff);
    const uint8_t otherKey[32] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                  17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    const Bytes validBlob = Envelope(p, sig65);

    struct Case {
        const char* what;
        Bytes blob;
        bool accepted;
    };
    const Case cases[] = {
        {"well formed", validBlob, true},
        {"high-S signature is normalised", Envelope(p, WithRecoveryByte(HighS(sig))), true},
        {"the 65th byte is not read", Envelope(p, Cat({sig, {0x00}})), true},
        {"bytes after the signature are ignored", Cat({validBlob, {0xff, 0x00}}), true},
        {"map of three entries", Cat({Head(5, 3), Uint(0), Bstr(p), Uint(1), Bstr(sig65), Uint(2), Uint(0)}), false},
        {"map of one entry", Cat({Head(5, 1), Uint(0), Bstr(p)}), false},
        {"keys in the order 1, 0", Cat({Head(5, 2), Uint(1), Bstr(sig65), Uint(0), Bstr(p)}), false},
        {"array instead of map", Cat({Head(4, 2), Bstr(p), Bstr(sig65)}), false},
        {"payload as text string", Cat({Head(5, 2), Uint(0), Head(3, p.size()), p, Uint(1), Bstr(sig65)}), false},
        {"signature as text string", Cat({Head(5, 2), Uint(0), Bstr(p), Uint(1), Head(3, 65), sig65}), false},
        {"signature of 64 bytes", Envelope(p, sig64), false},
        {"signature of 66 bytes", Envelope(p, sig66), false},
        {"signature cut short", Bytes(validBlob.begin(), validBlob.end() - 1), false},
        {"payload length past the end", Cat({Head(5, 2), Uint(0), Head(2, 1000), p}), false},
        {"key 0 as a negative integer", Cat({Head(5, 2), Head(1, 0), Bstr(p), Uint(1), Bstr(sig65)}), false},
        {"valid signature over another payload", Envelope(p, WithRecoveryByte(SignCompact(Uint(1)))), false},
        {"signed with another key", Envelope(p, WithRecoveryByte(SignCompact(p, otherKey))), false},
        {"r is zero", Envelope(p, zeroR), false},
        {"s overflows the group order", Envelope(p, overflowingS), false},
        {"empty blob", {}, false},
        {"empty payload, correctly signed", SignedBlob({}), false},
    };
    for (const auto& c : cases) {
        const Bytes got = TSTools::ParseSignedBlob(c.blob);
        if (c.accepted)
            EXPECT_EQ(got, p) << c.what;
        else
            EXPECT_TRUE(got.empty()) << c.what;
        signedBlobS record{};
        EXPECT_EQ(TSTools::DecodeBlob(c.blob, &record), c.accepted) << c.what;
    }
}

// Payloads that verify; what DecodeBlob makes of their contents.
TEST(SignedBlob, DecodePayloads)
{
    const Bytes idBytes{0x01, 0x02, 0x03};
    struct Case {
        const char* what;
        Bytes payload;
        bool result;
        Bytes tokenId, tokenName, extraBytes;
        uint32_t decimals, kind;
    };
    // The caller's starting record; fields the payload does not carry stay so.
    const Bytes kUnset{0x5a};
    const uint32_t kNoNumber = 0xdeadbeef;
    const Case cases[] = {
        {"empty map: true, record untouched", Head(5, 0), true, kUnset, kUnset, kUnset, kNoNumber, kNoNumber},
        {"every key, in any order",
         Cat({Head(5, 5), Uint(12), Uint(3), Uint(11), Bstr({0x09}), Uint(10), Uint(8), Uint(9), Tstr("Tok"), Uint(8),
              Bstr(idBytes)}),
         true, idBytes, {'T', 'o', 'k'}, {0x09}, 8, 3},
        {"text string for the id, byte string for the name", Cat({Head(5, 2), Uint(8), Tstr("0xab"), Uint(9), Bstr({})}),
         true, {'0', 'x', 'a', 'b'}, {}, kUnset, kNoNumber, kNoNumber},
        {"decimals 2^32 + 5 keeps the low 32 bits", Cat({Head(5, 1), Uint(10), Uint(0x100000005ULL)}), true, kUnset,
         kUnset, kUnset, 5, kNoNumber},
        {"bytes after the last entry are ignored", Cat({Head(5, 1), Uint(12), Uint(2), {0xff, 0xff}}), true, kUnset,
         kUnset, kUnset, kNoNumber, 2},
        {"key 13 after 8 and 9: false, 8 and 9 already stored",
         Cat({Head(5, 3), Uint(8), Bstr(idBytes), Uint(9), Tstr("N"), Uint(13), Uint(1)}), false, idBytes, {'N'},
         kUnset, kNoNumber, kNoNumber},
        {"key 7", Cat({Head(5, 1), Uint(7), Uint(1)}), false, kUnset, kUnset, kUnset, kNoNumber, kNoNumber},
        {"text key", Cat({Head(5, 1), Tstr("8"), Bstr(idBytes)}), false, kUnset, kUnset, kUnset, kNoNumber, kNoNumber},
        {"decimals as a string", Cat({Head(5, 1), Uint(10), Tstr("6")}), false, kUnset, kUnset, kUnset, kNoNumber,
         kNoNumber},
        {"decimals negative", Cat({Head(5, 1), Uint(10), Head(1, 5)}), false, kUnset, kUnset, kUnset, kNoNumber,
         kNoNumber},
        {"id as an integer", Cat({Head(5, 1), Uint(8), Uint(5)}), false, kUnset, kUnset, kUnset, kNoNumber, kNoNumber},
        {"name longer than the payload", Cat({Head(5, 1), Uint(9), Head(3, 50), {'a', 'b'}}), false, kUnset, kUnset,
         kUnset, kNoNumber, kNoNumber},
        {"fewer entries than counted", Cat({Head(5, 2), Uint(12), Uint(4)}), false, kUnset, kUnset, kUnset, kNoNumber,
         4},
        {"a count of 2^64 - 1 stops at the end of the bytes", Cat({Head(5, 0xffffffffffffffffULL), Uint(10), Uint(1)}),
         false, kUnset, kUnset, kUnset, 1, kNoNumber},
        {"array instead of map", Cat({Head(4, 2), Uint(10), Uint(1)}), false, kUnset, kUnset, kUnset, kNoNumber,
         kNoNumber},
    };
    for (const auto& c : cases) {
        signedBlobS record{kUnset, kUnset, kUnset, kNoNumber, kNoNumber};
        const Bytes blob = SignedBlob(c.payload);
        ASSERT_EQ(TSTools::ParseSignedBlob(blob), c.payload) << c.what;
        EXPECT_EQ(TSTools::DecodeBlob(blob, &record), c.result) << c.what;
        EXPECT_EQ(record.tokenId, c.tokenId) << c.what;
        EXPECT_EQ(record.tokenName, c.tokenName) << c.what;
        EXPECT_EQ(record.extraBytes, c.extraBytes) << c.what;
        EXPECT_EQ(record.decimals, c.decimals) << c.what;
        EXPECT_EQ(record.kind, c.kind) << c.what;
    }
}

// Each call makes its own verification context, so calls may overlap.
TEST(SignedBlob, ConcurrentCalls)
{
    const Bytes blob = SignedBlob(kTokenPayload);
    std::vector<std::thread> threads;
    std::vector<int> accepted(8, 0);
    for (size_t i = 0; i < accepted.size(); ++i)
        threads.emplace_back([&, i] {
            for (int n = 0; n < 20; ++n)
                accepted[i] += TSTools::ParseSignedBlob(blob) == kTokenPayload;
        });
    for (auto& t : threads)
        t.join();
    for (int a : accepted)
        EXPECT_EQ(a, 20);
}
