// X25519 against RFC 7748 (sections 5.2 and 6.1), python3-cryptography
// (data/make_fixtures.py) and every vector of Project Wycheproof's
// x25519_test.json; and the HKDF step.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "shared/appcrypto/X25519.h"

namespace {

std::vector<uint8_t> Hex(const std::string& text)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(uint8_t(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

std::string ToHex(const uint8_t* data, size_t length)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < length; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

std::string Shared(const std::string& privateKey, const std::string& peer)
{
    const auto k = Hex(privateKey);
    const auto u = Hex(peer);
    uint8_t out[32];
    x25519_shared(out, k.data(), u.data());
    return ToHex(out, 32);
}

// Lines of space-separated hexadecimal fields, comments skipped.
std::vector<std::vector<std::string>> Lines(const char* path)
{
    std::vector<std::vector<std::string>> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::vector<std::string> row;
        std::string field;
        while (fields >> field)
            row.push_back(field);
        out.push_back(row);
    }
    return out;
}

} // namespace

TEST(X25519, Rfc7748Section5_2)
{
    // The scalars are not clamped; x25519_shared clamps its copy. The second
    // u-coordinate has bit 255 set, which is masked.
    EXPECT_EQ(Shared("a546e36bf0527c9d3b16154b82465edd62144c0ac1fc5a18506a2244ba449ac4",
                     "e6db6867583030db3594c1a424b15f7c726624ec26b3353b10a903a6d0ab1c4c"),
              "c3da55379de9c6908e94ea4df28d084f32eccf03491c71f754b4075577a28552");
    EXPECT_EQ(Shared("4b66e9d4d1b4673c5ad22691957d6af5c11b6421e0ea01d42ca4169e7918ba0d",
                     "e5210f12786811d3f4b7959d0538ae2c31dbe7106fc03c3efc4cd549c715a493"),
              "95cbde9476e8907d7aade45cb4b873f88b595a68799fa152e6f8f7647aac7957");
}

TEST(X25519, Rfc7748Section5_2Iterations)
{
    // k = u = 9; each round k, u = X25519(k, u), k. (The million-round value
    // is left out for time.)
    uint8_t k[32] = {9}, u[32] = {9}, r[32];
    for (int i = 1; i <= 1000; ++i) {
        x25519_shared(r, k, u);
        std::memcpy(u, k, 32);
        std::memcpy(k, r, 32);
        if (i == 1) {
            EXPECT_EQ(ToHex(k, 32), "422c8e7a6227d7bca1350b3e2bb7279f7897b87bb6854b783c60e80311ae3079");
        }
    }
    EXPECT_EQ(ToHex(k, 32), "684cf59ba83309552800ef566f2f4d3c1c3887c49360e3875f2eb94d99532c51");
}

TEST(X25519, Rfc7748Section6_1)
{
    const auto alice = Hex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a");
    const auto bob = Hex("5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb");
    uint8_t alicePrivate[32], alicePublic[32], bobPrivate[32], bobPublic[32], k1[32], k2[32];
    x25519_keygen(alicePrivate, alicePublic, alice.data());
    x25519_keygen(bobPrivate, bobPublic, bob.data());
    EXPECT_EQ(ToHex(alicePublic, 32), "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a");
    EXPECT_EQ(ToHex(bobPublic, 32), "de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f");
    x25519_shared(k1, alicePrivate, bobPublic);
    x25519_shared(k2, bobPrivate, alicePublic);
    EXPECT_EQ(ToHex(k1, 32), "4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742");
    EXPECT_EQ(ToHex(k2, 32), ToHex(k1, 32));
}

TEST(X25519, MatchesPythonCryptography)
{
    // Fields: random (unclamped) private key, its public key, a peer's
    // public key, the shared secret.
    const auto rows = Lines("data/x25519_extra.txt");
    ASSERT_GE(rows.size(), 10u);
    for (const auto& row : rows) {
        const auto random = Hex(row[0]);
        uint8_t privateKey[32], publicKey[32];
        x25519_keygen(privateKey, publicKey, random.data());
        EXPECT_EQ(ToHex(publicKey, 32), row[1]);
        EXPECT_EQ(Shared(row[0], row[2]), row[3]); // from the unclamped bytes
        EXPECT_EQ(Shared(ToHex(privateKey, 32), row[2]), row[3]);
    }
}

TEST(X25519, KeygenClampsAndClampingIsIdempotent)
{
    for (int fill : {0x00, 0xff, 0x55, 0xaa, 0x07, 0x80}) {
        uint8_t random[32], privateKey[32], publicKey[32], again[32], againPublic[32];
        std::memset(random, fill, 32);
        x25519_keygen(privateKey, publicKey, random);
        EXPECT_EQ(privateKey[0] & 0x07, 0) << fill;
        EXPECT_EQ(privateKey[31] & 0x80, 0) << fill;
        EXPECT_EQ(privateKey[31] & 0x40, 0x40) << fill;
        for (int i = 1; i < 31; ++i)
            EXPECT_EQ(privateKey[i], fill);
        x25519_keygen(again, againPublic, privateKey);
        EXPECT_EQ(ToHex(again, 32), ToHex(privateKey, 32));
        EXPECT_EQ(ToHex(againPublic, 32), ToHex(publicKey, 32));
    }
    // The random bytes may be the private key's own buffer.
    uint8_t buffer[32];
    std::memset(buffer, 0xff, 32);
    uint8_t publicKey[32];
    x25519_keygen(buffer, publicKey, buffer);
    EXPECT_EQ(buffer[0], 0xf8);
    EXPECT_EQ(buffer[31], 0x7f);
}

TEST(X25519, SharedIgnoresTheClampedBits)
{
    const std::string peer = "de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f";
    auto key = Hex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a");
    const std::string expected = Shared(ToHex(key.data(), 32), peer);
    key[0] |= 0x07;
    key[31] |= 0x80;
    key[31] &= 0xbf;
    EXPECT_EQ(Shared(ToHex(key.data(), 32), peer), expected);
}

TEST(X25519, ZeroPeerKeyGivesZeroSecret)
{
    // A small-order peer key yields the all-zero secret and is not refused.
    EXPECT_EQ(Shared("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a", std::string(64, '0')),
              std::string(64, '0'));
}

TEST(X25519, Bit255OfThePeerKey)
{
    // x25519_shared masks bit 255 (RFC 7748, section 5); the ladder itself
    // takes all 256 bits mod p. Both results come from python3-cryptography.
    const auto row = Lines("data/x25519_bit255.txt").at(0);
    EXPECT_EQ(Shared(row[0], row[1]), row[2]);
    auto k = Hex(row[0]);
    k[0] &= 0xf8;
    k[31] = uint8_t((k[31] & 0x3f) | 0x40);
    const auto u = Hex(row[1]);
    uint8_t out[32];
    c25519_smult(out, u.data(), k.data());
    EXPECT_EQ(ToHex(out, 32), row[3]);
}

TEST(X25519, Wycheproof)
{
    // Project Wycheproof, testvectors_v1/x25519_test.json (data/wycheproof/).
    // Every vector is run and its shared secret compared, the "acceptable"
    // ones included: low-order public keys give the all-zero secret that the
    // set expects, twist points and non-canonical u-coordinates give the
    // set's values. None is listed as a deviation.
    std::ifstream in("data/wycheproof/x25519_test.json");
    ASSERT_TRUE(in.good());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    ASSERT_FALSE(doc.HasParseError());
    int run = 0;
    for (const auto& group : doc["testGroups"].GetArray()) {
        ASSERT_STREQ(group["curve"].GetString(), "curve25519");
        for (const auto& test : group["tests"].GetArray()) {
            const std::string result = test["result"].GetString();
            ASSERT_NE(result, "invalid") << test["tcId"].GetInt(); // the set has none
            const std::string priv = test["private"].GetString();
            const std::string pub = test["public"].GetString();
            ASSERT_EQ(priv.size(), 64u);
            ASSERT_EQ(pub.size(), 64u);
            EXPECT_EQ(Shared(priv, pub), test["shared"].GetString())
                << "tcId " << test["tcId"].GetInt() << ": " << test["comment"].GetString();
            ++run;
        }
    }
    EXPECT_EQ(run, doc["numberOfTests"].GetInt());
}

TEST(X25519, HkdfOfTheSharedSecret)
{
    // data/x25519_hkdf.txt: HKDF-SHA-256 with no salt and no info, by Python's hmac.
    const auto row = Lines("data/x25519_hkdf.txt").at(0);
    const auto ikm = Hex(row[0]);
    const auto expected = Hex(row[1]);
    std::vector<uint8_t> out(expected.size());
    ASSERT_EQ(x25519_hkdf(ikm.data(), 32, nullptr, 0, nullptr, 0, out.data(), int(out.size())), 0);
    EXPECT_EQ(ToHex(out.data(), out.size()), row[1]);

    // A null salt is 32 zero bytes of salt.
    const uint8_t zeros[32] = {};
    uint8_t a[32], b[32];
    ASSERT_EQ(x25519_hkdf(ikm.data(), 32, nullptr, 0, nullptr, 0, a, 32), 0);
    ASSERT_EQ(x25519_hkdf(ikm.data(), 32, zeros, 32, nullptr, 0, b, 32), 0);
    EXPECT_EQ(ToHex(a, 32), ToHex(b, 32));
    EXPECT_EQ(ToHex(a, 32), row[1].substr(0, 64));
    // ... and not the same as an empty salt or other info.
    const uint8_t info[] = {'x'};
    ASSERT_EQ(x25519_hkdf(ikm.data(), 32, nullptr, 0, info, 1, b, 32), 0);
    EXPECT_NE(ToHex(a, 32), ToHex(b, 32));
}

TEST(X25519, HkdfRejectsBadArguments)
{
    const uint8_t ikm[32] = {1};
    uint8_t out[8200];
    const struct {
        const char* what;
        const uint8_t* salt;
        int saltLen;
        int infoLen;
        uint8_t* out;
        int outLen;
        int ikmLen;
        int expected;
    } rows[] = {
        {"output length 0", nullptr, 0, 0, out, 0, 32, 1},
        {"negative output length", nullptr, 0, 0, out, -1, 32, 1},
        {"null output", nullptr, 0, 0, nullptr, 32, 32, 1},
        {"255 blocks", nullptr, 0, 0, out, 255 * 32, 32, 0},
        {"more than 255 blocks", nullptr, 0, 0, out, 255 * 32 + 1, 32, 1},
        {"negative input length", nullptr, 0, 0, out, 32, -1, 1},
        {"negative salt length", ikm, -1, 0, out, 32, 32, 1},
        {"negative info length", nullptr, 0, -1, out, 32, 32, 1},
    };
    const uint8_t info[] = {'i'};
    for (const auto& r : rows)
        EXPECT_EQ(x25519_hkdf(ikm, r.ikmLen, r.salt, r.saltLen, info, r.infoLen, r.out, r.outLen), r.expected)
            << r.what;
}
