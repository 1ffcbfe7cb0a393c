// Key pairs and signatures against RFC 8032, section 7.1 and against
// python3-cryptography (data/make_fixtures.py).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shared/appcrypto/Ed25519Keys.h"

namespace {

std::vector<uint8_t> Hex(const std::string& text)
{
    std::vector<uint8_t> out;
    if (text == "-")
        return out;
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

struct Vector {
    std::string name;
    std::vector<uint8_t> seed, publicKey, message, signature;
};

// Lines of hexadecimal fields: [name] seed public message signature.
std::vector<Vector> Load(const char* path, bool named)
{
    std::vector<Vector> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Vector v;
        std::string seed, pub, msg, sig;
        if (named)
            fields >> v.name;
        fields >> seed >> pub >> msg >> sig;
        v.seed = Hex(seed);
        v.publicKey = Hex(pub);
        v.message = Hex(msg);
        v.signature = Hex(sig);
        if (v.name.empty())
            v.name = pub;
        out.push_back(v);
    }
    return out;
}

void CheckVector(const Vector& v)
{
    ASSERT_EQ(v.seed.size(), 32u) << v.name;
    uint8_t publicKey[32], privateKey[64], signature[64];
    ed25519_create_keypair(publicKey, privateKey, v.seed.data());
    EXPECT_EQ(ToHex(publicKey, 32), ToHex(v.publicKey.data(), 32)) << v.name;
    ed25519_sign(signature, v.message.empty() ? nullptr : v.message.data(), v.message.size(), publicKey,
                 privateKey);
    EXPECT_EQ(ToHex(signature, 64), ToHex(v.signature.data(), 64)) << v.name;
}

} // namespace

TEST(Ed25519Keys, Rfc8032Section7_1)
{
    const auto vectors = Load("data/ed25519_rfc8032.txt", true);
    ASSERT_EQ(vectors.size(), 5u); // TEST 1, 2, 3, 1024 and SHA(abc)
    EXPECT_EQ(vectors[3].message.size(), 1023u);
    for (const auto& v : vectors)
        CheckVector(v);
}

TEST(Ed25519Keys, MatchesPythonCryptography)
{
    // Message lengths around the SHA-512 block (128 bytes with the 64 bytes
    // of R and A in front) and the empty message.
    const auto vectors = Load("data/ed25519_extra.txt", false);
    ASSERT_GE(vectors.size(), 10u);
    for (const auto& v : vectors)
        CheckVector(v);
}

TEST(Ed25519Keys, PrivateKeyIsClamped)
{
    // Seeds whose hash halves differ; the clamping must hold for each.
    for (int fill : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
        uint8_t seed[32], publicKey[32], privateKey[64];
        for (int i = 0; i < 32; ++i)
            seed[i] = uint8_t(fill ^ i);
        ed25519_create_keypair(publicKey, privateKey, seed);
        EXPECT_EQ(privateKey[0] & 0x07, 0) << fill;
        EXPECT_EQ(privateKey[31] & 0x80, 0) << fill;
        EXPECT_EQ(privateKey[31] & 0x40, 0x40) << fill;
    }
}

TEST(Ed25519Keys, SignatureDependsOnThePublicKeyGiven)
{
    // The public key enters the hash unchanged: a wrong one gives a
    // different S (and a signature that does not verify), never the right one.
    const auto v = Load("data/ed25519_rfc8032.txt", true).at(1);
    uint8_t publicKey[32], privateKey[64], good[64], bad[64];
    ed25519_create_keypair(publicKey, privateKey, v.seed.data());
    ed25519_sign(good, v.message.data(), v.message.size(), publicKey, privateKey);
    publicKey[0] ^= 1;
    ed25519_sign(bad, v.message.data(), v.message.size(), publicKey, privateKey);
    EXPECT_EQ(ToHex(good, 32), ToHex(bad, 32)); // R depends on prefix and message only
    EXPECT_NE(ToHex(good + 32, 32), ToHex(bad + 32, 32));
}
