// The hash dispatcher of the central object: each of the nine algorithm
// numbers against published vectors, the minimum output sizes (nothing is
// written below them), BLAKE2b's digest lengths, and the unknown numbers.
//
// Vectors, each with its source:
//   SHA-256, SHA-512   FIPS 180-4 examples ("abc") and the empty message
//   RIPEMD-160         the RIPEMD-160 authors' page (Dobbertin, Bosselaers, Preneel)
//   RIPEMD-256         the same authors' page, RIPEMD-256 test values
//   Keccak-256         the original Keccak (padding 0x01) of "" and "abc", as
//                      Ethereum uses it
//   Streebog-256       RFC 6986, section 10, messages M1 and M2, digests as printed
//   SHA3-256           FIPS 202 examples ("abc") and the empty message
//   Groestl-512        the final-round submission package's ShortMsgKAT_512,
//                      Len = 0 and Len = 24 (Msg = 1F877C)
//   BLAKE2b            RFC 7693, Appendix A (BLAKE2b-512 of "abc"); the other
//                      digest lengths from Python's hashlib.blake2b
// The same values stand in the primitives' own tests (shared/hash/tests,
// devicelib/currency/primitives/tests), checked there against independent
// implementations.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devicelib/api/Wallet.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::vector<uint8_t> FromHex(const std::string& hex)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string ToHex(const uint8_t* data, size_t length)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < length; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 0x0f]);
    }
    return out;
}

// RFC 6986, section 10.1: the 63 digits; the first byte is the lowest byte
// of the printed message number.
std::vector<uint8_t> StreebogM1()
{
    return Bytes("012345678901234567890123456789012345678901234567890123456789012");
}

// RFC 6986, section 10.2: the printed message number reversed into message
// bytes.
std::vector<uint8_t> StreebogM2()
{
    auto m = FromHex("fbe2e5f0eee3c820fbeafaebef20fffbf0e1e0f0f520e0ed20e8ece0ebe5f0f2"
                     "f120fff0eeec20f120faf2fee5e2202ce8f6f3ede220e8e6eee1e8f0f2d1202c"
                     "e8f0f2e5e220e5d1");
    std::reverse(m.begin(), m.end());
    return m;
}

struct Vector {
    const char* source;
    uint32_t algorithm;
    std::vector<uint8_t> message;
    size_t outputLength;
    const char* digest;
};

std::vector<Vector> PublishedVectors()
{
    return {
        {"FIPS 180-4, SHA-256 of abc", 0, Bytes("abc"), 32,
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"SHA-256 of the empty message", 0, {}, 32,
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"RIPEMD-160 authors, empty", 1, {}, 20, "9c1185a5c5e9fc54612808977ee8f548b2258d31"},
        {"RIPEMD-160 authors, abc", 1, Bytes("abc"), 20, "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc"},
        {"RIPEMD-256 authors, empty", 2, {}, 32,
         "02ba4c4e5f8ecd1877fc52d64d30e37a2d9774fb1e5d026380ae0168e3c5522d"},
        {"RIPEMD-256 authors, message digest", 2, Bytes("message digest"), 32,
         "87e971759a1ce47a514d5c914c392c9018c7c46bc14465554afcdf54a5070c0e"},
        {"Keccak-256 of the empty message", 3, {}, 32,
         "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470"},
        {"Keccak-256 of abc", 3, Bytes("abc"), 32,
         "4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45"},
        {"RFC 6986, 10.1, M1", 4, StreebogM1(), 32,
         "00557be5e584fd52a449b16b0251d05d27f94ab76cbaa6da890b59d8ef1e159d"},
        {"RFC 6986, 10.2, M2", 4, StreebogM2(), 32,
         "508f7e553c06501d749a66fc28c6cac0b005746d97537fa85d9e40904efed29d"},
        {"FIPS 202, SHA3-256 of abc", 5, Bytes("abc"), 32,
         "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532"},
        {"SHA3-256 of the empty message", 5, {}, 32,
         "a7ffc6f8bf1ed76651c14756a061d662f580ff4de43b49fa82d80a4b80f8434a"},
        {"FIPS 180-4, SHA-512 of abc", 6, Bytes("abc"), 64,
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
         "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
        {"Groestl ShortMsgKAT_512, Len = 0", 7, {}, 64,
         "6d3ad29d279110eef3adbd66de2a0345a77baede1557f5d099fce0c03d6dc2ba"
         "8e6d4a6633dfbd66053c20faa87d1a11f39a7fbe4a6c2f009801370308fc4ad8"},
        {"Groestl ShortMsgKAT_512, Len = 24", 7, {0x1f, 0x87, 0x7c}, 64,
         "413907c17d8ca9e5477de5491914dc4eb621f35c96267f8e807affc0335dd8f6"
         "781c053ced249ff3c8c5a4d4ac62fe3d9e6660b30cc09621de7162e6c271d3c7"},
        {"RFC 7693, Appendix A, BLAKE2b-512 of abc", 8, Bytes("abc"), 64,
         "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d1"
         "7d87c5392aab792dc252d5de4533cc9518d38aa8dbf1925ab92386edd4009923"},
        {"hashlib, BLAKE2b-160 of abc", 8, Bytes("abc"), 20, "384264f676f39536840523f284921cdc68b6846b"},
        {"hashlib, BLAKE2b-256 of the empty message", 8, {}, 32,
         "0e5751c026e543b2e8ab2eb06099daa1d1e5df47778f7787faab45cdf12fe3a8"},
    };
}

Wallet& Lib()
{
    Wallet* wallet = Wallet::Instance();
    EXPECT_NE(wallet, nullptr);
    return *wallet;
}

constexpr uint8_t kUntouched = 0xA5;

} // namespace

TEST(HashDispatcher, PublishedVectors)
{
    for (const Vector& v : PublishedVectors()) {
        SCOPED_TRACE(v.source);
        // Room behind the digest shows that only its bytes are written.
        std::vector<uint8_t> out(v.outputLength + 8, kUntouched);
        ASSERT_TRUE(Lib().Hash(v.algorithm, v.message.empty() ? nullptr : v.message.data(), v.message.size(),
                               out.data(), v.outputLength));
        EXPECT_EQ(ToHex(out.data(), v.outputLength), v.digest);
        EXPECT_TRUE(std::all_of(out.begin() + long(v.outputLength), out.end(),
                                [](uint8_t b) { return b == kUntouched; }));
    }
}

TEST(HashDispatcher, LargerOutputGetsTheDigestInItsFirstBytes)
{
    // Every fixed-size digest into a 100-byte output: the same digest, the
    // rest left alone.
    for (const Vector& v : PublishedVectors()) {
        if (v.algorithm == 8)
            continue; // BLAKE2b's length is the output's
        SCOPED_TRACE(v.source);
        std::vector<uint8_t> out(100, kUntouched);
        ASSERT_TRUE(Lib().Hash(v.algorithm, v.message.data(), v.message.size(), out.data(), out.size()));
        const size_t digestLength = std::strlen(v.digest) / 2;
        EXPECT_EQ(ToHex(out.data(), digestLength), v.digest);
        EXPECT_TRUE(std::all_of(out.begin() + long(digestLength), out.end(),
                                [](uint8_t b) { return b == kUntouched; }));
    }
}

TEST(HashDispatcher, RefusesWithoutWriting)
{
    const std::vector<uint8_t> message = Bytes("abc");
    struct Case {
        const char* why;
        uint32_t algorithm;
        size_t outputLength;
    } cases[] = {
        {"SHA-256 below 32", 0, 31},
        {"RIPEMD-160 below 20", 1, 19},
        {"RIPEMD-256 below 32", 2, 31},
        {"Keccak-256 below 32", 3, 31},
        {"Streebog-256 below 32", 4, 31},
        {"SHA3-256 below 32", 5, 31},
        {"SHA-512 into 32 bytes", 6, 32},
        {"SHA-512 below 64", 6, 63},
        {"Groestl-512 below 64", 7, 63},
        {"BLAKE2b of no length", 8, 0},
        {"BLAKE2b longer than 64", 8, 65},
        {"an unknown algorithm", 9, 64},
        {"the largest number", 0xFFFFFFFF, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<uint8_t> out(128, kUntouched);
        EXPECT_FALSE(Lib().Hash(c.algorithm, message.data(), message.size(), out.data(), c.outputLength));
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint8_t b) { return b == kUntouched; }));
    }
}

TEST(HashDispatcher, RefusesMissingPointers)
{
    uint8_t out[64];
    EXPECT_FALSE(Lib().Hash(0, nullptr, 3, out, sizeof out)) << "bytes promised but not there";
    const uint8_t abc[] = {'a', 'b', 'c'};
    EXPECT_FALSE(Lib().Hash(0, abc, sizeof abc, nullptr, 32));
}
