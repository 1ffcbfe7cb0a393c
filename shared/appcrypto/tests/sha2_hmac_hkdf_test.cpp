// SHA-224/SHA-256 (FIPS 180-4), HMAC-SHA-256 (RFC 2104, RFC 4231) and
// HKDF-SHA-256 (RFC 5869) with the RFC 6234 interface and return codes.
#include "shared/appcrypto/Sha2Hmac.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes fromHex(const std::string& hex)
{
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string toHex(const uint8_t* data, size_t length)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < length; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes range(int from, int to)
{
    Bytes out;
    for (int i = from; i < to; ++i)
        out.push_back(uint8_t(i));
    return out;
}

std::string sha256Hex(const Bytes& data)
{
    SHA256Context c;
    uint8_t digest[SHA256HashSize];
    EXPECT_EQ(SHA256Reset(&c), shaSuccess);
    EXPECT_EQ(SHA256Input(&c, data.data(), unsigned(data.size())), shaSuccess);
    EXPECT_EQ(SHA256Result(&c, digest), shaSuccess);
    return toHex(digest, sizeof digest);
}

std::string sha224Hex(const Bytes& data)
{
    SHA224Context c;
    uint8_t digest[SHA224HashSize];
    EXPECT_EQ(SHA224Reset(&c), shaSuccess);
    EXPECT_EQ(SHA224Input(&c, data.data(), unsigned(data.size())), shaSuccess);
    EXPECT_EQ(SHA224Result(&c, digest), shaSuccess);
    return toHex(digest, sizeof digest);
}

std::string hmacHex(const Bytes& key, const Bytes& message)
{
    uint8_t digest[USHAMaxHashSize] = {};
    EXPECT_EQ(hmac(SHA256, message.data(), int(message.size()), key.data(), int(key.size()), digest),
              shaSuccess);
    return toHex(digest, SHA256HashSize);
}

rapidjson::Document loadJson(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document doc;
    doc.Parse(content.c_str());
    return doc;
}

const SHAversion otherVersions[] = {SHAversion(0), SHAversion(1), SHAversion(3), SHAversion(4),
                                    SHAversion(5), SHAversion(-1)};

// ---------------------------------------------------------------- SHA-2

// FIPS 180-4 examples (NIST's "SHA-224/SHA-256 example" documents) and the
// one-million-'a' message of FIPS 180-2, appendix B.3.
struct DigestCase {
    std::string message;
    const char* sha224;
    const char* sha256;
};

const DigestCase digestCases[] = {
    {"", "d14a028c2a3a2bc9476102bb288234c415a2b01f828ea62ac5b3e42f",
     "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7",
     "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "75388b16512776cc5dba5da1fd890150b0c6455cb4f58b1952522525",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {std::string(1000000, 'a'), "20794655980c91d8bbb4c1ea97618a4bf03f42581948b2ee4ee7ad67",
     "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(Sha2, FipsExamples)
{
    for (const auto& c : digestCases) {
        SCOPED_TRACE(c.message.substr(0, 60));
        EXPECT_EQ(sha224Hex(text(c.message)), c.sha224);
        EXPECT_EQ(sha256Hex(text(c.message)), c.sha256);
    }
}

TEST(Sha2, InputInPiecesOfAnySizeGivesTheSameDigest)
{
    const Bytes message = range(0, 256);
    const std::string whole = sha256Hex(message);
    for (unsigned piece : {1u, 3u, 55u, 63u, 64u, 65u, 127u}) {
        SCOPED_TRACE(piece);
        SHA256Context c;
        ASSERT_EQ(SHA256Reset(&c), shaSuccess);
        for (size_t at = 0; at < message.size(); at += piece) {
            const unsigned n = unsigned(std::min<size_t>(piece, message.size() - at));
            ASSERT_EQ(SHA256Input(&c, message.data() + at, n), shaSuccess);
        }
        uint8_t digest[SHA256HashSize];
        ASSERT_EQ(SHA256Result(&c, digest), shaSuccess);
        EXPECT_EQ(toHex(digest, sizeof digest), whole);
    }
}

// Messages that end in a partial byte; digests from tests/data/
// sha2_final_bits_vectors.py (a from-the-definition SHA-2 checked against
// hashlib). The first row is RFC 6234's own bit-oriented SHA-256 test.
struct FinalBitsCase {
    const char* unit;
    int repeat;
    uint8_t bits;
    unsigned count;
    const char* sha224;
    const char* sha256;
};

const FinalBitsCase finalBitsCases[] = {
    {"", 1, 0x68, 5, "e3b048552c3c387bcab37f6eb06bb79b96a4aee5ff27f51531a9551c",
     "d6d3e02a31a84a8caa9718ed6c2057be09db45e7823eb5079ce7a573a3760f95"},
    {"abc", 1, 0xFE, 7, "941563d2cf6e1f7ec19eda70f550a81cc4b4ce6ccfd61be1badbe5e8",
     "9f5893e1b85faf8d646489927b5bc22b7394e2a14bbd47da00bbce3a1b27a5ba"},
    // The padding still fits the block / needs a second block.
    {"a", 55, 0xA0, 3, "403faa9d5615e1493c5e959ab2170ed0ffaba04ff8600a0dcd2d246e",
     "99935e8eae6a052e439a8b982f8232c17c4048cd9700a0d4f2bafdd501799d5f"},
    {"a", 56, 0x80, 1, "0c69c3186286573d143b559c2589f9b2131e8cb8ff2b310ae2f19c41",
     "5542226c1c374f9c41507bc327300284a42abd726d4ae6a25b357777903fb8bb"},
    {"a", 63, 0x55, 6, "c20ec8ab172374b8b875fc1558afc40d8dd7134c8b60560bcf4f5013",
     "bc0e7cba763f73fe3c3fc9c05810e420e6898005cc7b3d8d0a40e412fe81cdfe"},
};

TEST(Sha2, FinalBits)
{
    for (const auto& c : finalBitsCases) {
        std::string whole;
        for (int i = 0; i < c.repeat; ++i)
            whole += c.unit;
        SCOPED_TRACE(whole + " + " + std::to_string(c.count) + " bits");
        const Bytes message = text(whole);

        SHA256Context c256;
        uint8_t d256[SHA256HashSize];
        ASSERT_EQ(SHA256Reset(&c256), shaSuccess);
        ASSERT_EQ(SHA256Input(&c256, message.data(), unsigned(message.size())), shaSuccess);
        ASSERT_EQ(SHA256FinalBits(&c256, c.bits, c.count), shaSuccess);
        ASSERT_EQ(SHA256Result(&c256, d256), shaSuccess);
        EXPECT_EQ(toHex(d256, sizeof d256), c.sha256);

        SHA224Context c224;
        uint8_t d224[SHA224HashSize];
        ASSERT_EQ(SHA224Reset(&c224), shaSuccess);
        ASSERT_EQ(SHA224Input(&c224, message.data(), unsigned(message.size())), shaSuccess);
        ASSERT_EQ(SHA224FinalBits(&c224, c.bits, c.count), shaSuccess);
        ASSERT_EQ(SHA224Result(&c224, d224), shaSuccess);
        EXPECT_EQ(toHex(d224, sizeof d224), c.sha224);
    }
}

TEST(Sha2, FinalBitsWithNoBitsChangesNothing)
{
    SHA256Context c;
    uint8_t digest[SHA256HashSize];
    ASSERT_EQ(SHA256Reset(&c), shaSuccess);
    ASSERT_EQ(SHA256Input(&c, reinterpret_cast<const uint8_t*>("abc"), 3), shaSuccess);
    EXPECT_EQ(SHA256FinalBits(&c, 0xFF, 0), shaSuccess);
    ASSERT_EQ(SHA256Result(&c, digest), shaSuccess);
    EXPECT_EQ(toHex(digest, sizeof digest), digestCases[1].sha256);
}

TEST(Sha2, FinalBitsWithEightBitsFailsForGood)
{
    SHA256Context c;
    uint8_t digest[SHA256HashSize] = {};
    ASSERT_EQ(SHA256Reset(&c), shaSuccess);
    EXPECT_EQ(SHA256FinalBits(&c, 0xFF, 8), shaBadParam);
    EXPECT_EQ(SHA256Input(&c, reinterpret_cast<const uint8_t*>("a"), 1), shaBadParam);
    EXPECT_EQ(SHA256FinalBits(&c, 0x80, 1), shaBadParam);
    EXPECT_EQ(SHA256Result(&c, digest), shaBadParam);
    EXPECT_EQ(toHex(digest, sizeof digest), std::string(64, '0'));
}

TEST(Sha2, ResultTwiceThenInputIsAStateError)
{
    SHA256Context c;
    uint8_t first[SHA256HashSize], second[SHA256HashSize];
    ASSERT_EQ(SHA256Reset(&c), shaSuccess);
    ASSERT_EQ(SHA256Input(&c, reinterpret_cast<const uint8_t*>("abc"), 3), shaSuccess);
    ASSERT_EQ(SHA256Result(&c, first), shaSuccess);
    ASSERT_EQ(SHA256Result(&c, second), shaSuccess);
    EXPECT_EQ(toHex(first, 32), digestCases[1].sha256);
    EXPECT_EQ(toHex(second, 32), digestCases[1].sha256);

    EXPECT_EQ(SHA256Input(&c, reinterpret_cast<const uint8_t*>("d"), 1), shaStateError);
    uint8_t third[SHA256HashSize];
    std::memset(third, 0xEE, sizeof third);
    EXPECT_EQ(SHA256Result(&c, third), shaStateError);
    EXPECT_EQ(toHex(third, 32), std::string(64, 'e'));
    EXPECT_EQ(SHA256FinalBits(&c, 0x80, 1), shaStateError);

    // FinalBits finishes the message as well.
    ASSERT_EQ(SHA256Reset(&c), shaSuccess);
    ASSERT_EQ(SHA256FinalBits(&c, 0x68, 5), shaSuccess);
    EXPECT_EQ(SHA256Input(&c, reinterpret_cast<const uint8_t*>("d"), 1), shaStateError);
}

TEST(Sha2, NullPointers)
{
    SHA256Context c;
    uint8_t digest[SHA256HashSize];
    EXPECT_EQ(SHA256Reset(nullptr), shaNull);
    EXPECT_EQ(SHA224Reset(nullptr), shaNull);
    EXPECT_EQ(SHA256Input(nullptr, digest, 1), shaNull);
    EXPECT_EQ(SHA256FinalBits(nullptr, 0, 1), shaNull);
    EXPECT_EQ(SHA256Result(nullptr, digest), shaNull);
    EXPECT_EQ(SHA224Result(nullptr, digest), shaNull);

    ASSERT_EQ(SHA256Reset(&c), shaSuccess);
    // An empty input never looks at the pointer; a null pointer with a length
    // is refused without spoiling the context.
    EXPECT_EQ(SHA256Input(&c, nullptr, 0), shaSuccess);
    EXPECT_EQ(SHA256Input(&c, nullptr, 3), shaNull);
    EXPECT_EQ(SHA256Result(&c, nullptr), shaNull);
    ASSERT_EQ(SHA256Result(&c, digest), shaSuccess);
    EXPECT_EQ(toHex(digest, 32), digestCases[0].sha256);
}

TEST(Sha2, LengthBeyond64BitsIsInputTooLong)
{
    SHA256Context c;
    uint8_t digest[SHA256HashSize];
    ASSERT_EQ(SHA256Reset(&c), shaSuccess);
    // Pretend 2^64 - 16 bits were absorbed already: one byte more still
    // fits, a second one does not.
    c.Length_High = 0xFFFFFFFF;
    c.Length_Low = 0xFFFFFFF0;
    EXPECT_EQ(SHA256Input(&c, reinterpret_cast<const uint8_t*>("a"), 1), shaSuccess);
    EXPECT_EQ(SHA256Input(&c, reinterpret_cast<const uint8_t*>("a"), 1), shaInputTooLong);
    EXPECT_EQ(c.Message_Block_Index, 1);
    EXPECT_EQ(SHA256Result(&c, digest), shaInputTooLong);

    ASSERT_EQ(SHA256Reset(&c), shaSuccess);
    c.Length_High = 0xFFFFFFFF;
    c.Length_Low = 0xFFFFFFFC;
    EXPECT_EQ(SHA256FinalBits(&c, 0x80, 5), shaInputTooLong);
}

// ---------------------------------------------------------------- version layer

TEST(Usha, Sha256IsVersionTwo)
{
    EXPECT_EQ(USHABlockSize(SHA256), 64);
    EXPECT_EQ(USHAHashSize(SHA256), 32);
    EXPECT_EQ(USHAHashSizeBits(SHA256), 256);
    EXPECT_STREQ(USHAHashName(SHA256), "SHA256");

    USHAContext c;
    uint8_t digest[USHAMaxHashSize];
    ASSERT_EQ(USHAReset(&c, SHA256), shaSuccess);
    ASSERT_EQ(USHAInput(&c, reinterpret_cast<const uint8_t*>("abc"), 3), shaSuccess);
    ASSERT_EQ(USHAResult(&c, digest), shaSuccess);
    EXPECT_EQ(toHex(digest, 32), digestCases[1].sha256);

    ASSERT_EQ(USHAReset(&c, SHA256), shaSuccess);
    ASSERT_EQ(USHAFinalBits(&c, 0x68, 5), shaSuccess);
    ASSERT_EQ(USHAResult(&c, digest), shaSuccess);
    EXPECT_EQ(toHex(digest, 32), finalBitsCases[0].sha256);
}

TEST(Usha, OtherVersionsAreSizedAsSha512AndRefused)
{
    for (const SHAversion v : otherVersions) {
        SCOPED_TRACE(int(v));
        EXPECT_EQ(USHABlockSize(v), 128);
        EXPECT_EQ(USHAHashSize(v), 64);
        EXPECT_EQ(USHAHashSizeBits(v), 512);
        EXPECT_STREQ(USHAHashName(v), "SHA512");

        USHAContext c;
        uint8_t digest[USHAMaxHashSize];
        std::memset(digest, 0xEE, sizeof digest);
        EXPECT_EQ(USHAReset(&c, v), shaBadParam);
        EXPECT_EQ(USHAInput(&c, reinterpret_cast<const uint8_t*>("abc"), 3), shaBadParam);
        EXPECT_EQ(USHAFinalBits(&c, 0x80, 1), shaBadParam);
        EXPECT_EQ(USHAResult(&c, digest), shaBadParam);
        EXPECT_EQ(toHex(digest, sizeof digest), std::string(128, 'e'));
    }
    EXPECT_EQ(USHAReset(nullptr, SHA256), shaNull);
    EXPECT_EQ(USHAInput(nullptr, nullptr, 0), shaNull);
    EXPECT_EQ(USHAFinalBits(nullptr, 0, 0), shaNull);
    EXPECT_EQ(USHAResult(nullptr, nullptr), shaNull);
}

// ---------------------------------------------------------------- HMAC

// RFC 4231, section 4: HMAC-SHA-256 test cases 1 to 7 (case 5 is truncated to
// 128 bits; case 6 and 7 use a key longer than the block).
struct HmacCase {
    const char* name;
    Bytes key;
    Bytes data;
    const char* mac;
};

const HmacCase hmacCases[] = {
    {"4231 case 1", Bytes(20, 0x0b), text("Hi There"),
     "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
    {"4231 case 2", text("Jefe"), text("what do ya want for nothing?"),
     "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
    {"4231 case 3", Bytes(20, 0xaa), Bytes(50, 0xdd),
     "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
    {"4231 case 4", range(1, 26), Bytes(50, 0xcd),
     "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
    {"4231 case 5", Bytes(20, 0x0c), text("Test With Truncation"), "a3b6167473100ee06e0c796c2955552b"},
    {"4231 case 6", Bytes(131, 0xaa), text("Test Using Larger Than Block-Size Key - Hash Key First"),
     "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    {"4231 case 7", Bytes(131, 0xaa),
     text("This is a test using a larger than block-size key and a larger than block-size data. "
          "The key needs to be hashed before being used by the HMAC algorithm."),
     "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
};

TEST(Hmac, Rfc4231)
{
    for (const auto& c : hmacCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hmacHex(c.key, c.data).substr(0, std::strlen(c.mac)), c.mac);
    }
}

TEST(Hmac, InPiecesMatchesOneCall)
{
    const HmacCase& c = hmacCases[6];
    HMACContext ctx;
    uint8_t digest[USHAMaxHashSize];
    ASSERT_EQ(hmacReset(&ctx, SHA256, c.key.data(), int(c.key.size())), shaSuccess);
    ASSERT_EQ(hmacInput(&ctx, c.data.data(), 70), shaSuccess);
    ASSERT_EQ(hmacInput(&ctx, c.data.data() + 70, int(c.data.size()) - 70), shaSuccess);
    ASSERT_EQ(hmacResult(&ctx, digest), shaSuccess);
    EXPECT_EQ(toHex(digest, 32), c.mac);
    EXPECT_EQ(hmacResult(&ctx, digest), shaStateError);
    EXPECT_EQ(hmacInput(&ctx, c.data.data(), 1), shaStateError);
}

TEST(Hmac, LongKeyEqualsItsDigestAsKey)
{
    for (size_t keyLength : {65u, 100u, 200u}) {
        SCOPED_TRACE(keyLength);
        const Bytes key = range(0, int(keyLength));
        uint8_t keyDigest[SHA256HashSize];
        SHA256Context c;
        ASSERT_EQ(SHA256Reset(&c), shaSuccess);
        ASSERT_EQ(SHA256Input(&c, key.data(), unsigned(key.size())), shaSuccess);
        ASSERT_EQ(SHA256Result(&c, keyDigest), shaSuccess);
        const Bytes message = text("message");
        EXPECT_EQ(hmacHex(key, message), hmacHex(Bytes(keyDigest, keyDigest + 32), message));
    }
    // A key of exactly one block is used as it is.
    const Bytes block = range(0, 64);
    EXPECT_NE(hmacHex(block, text("m")), hmacHex(fromHex(sha256Hex(block)), text("m")));
}

TEST(Hmac, FinalBitsFeedTheInnerHash)
{
    // HMAC over a message of 5 bits, checked by building it from the hash
    // layer: H((K ^ opad) || H((K ^ ipad) || bits)).
    const Bytes key = text("key");
    HMACContext ctx;
    uint8_t mac[USHAMaxHashSize];
    ASSERT_EQ(hmacReset(&ctx, SHA256, key.data(), int(key.size())), shaSuccess);
    ASSERT_EQ(hmacFinalBits(&ctx, 0x68, 5), shaSuccess);
    ASSERT_EQ(hmacResult(&ctx, mac), shaSuccess);

    uint8_t pad[64];
    uint8_t inner[32], outer[32];
    SHA256Context c;
    for (int i = 0; i < 64; ++i)
        pad[i] = uint8_t((i < 3 ? key[i] : 0) ^ 0x36);
    SHA256Reset(&c);
    SHA256Input(&c, pad, 64);
    SHA256FinalBits(&c, 0x68, 5);
    SHA256Result(&c, inner);
    for (int i = 0; i < 64; ++i)
        pad[i] = uint8_t((i < 3 ? key[i] : 0) ^ 0x5c);
    SHA256Reset(&c);
    SHA256Input(&c, pad, 64);
    SHA256Input(&c, inner, 32);
    SHA256Result(&c, outer);
    EXPECT_EQ(toHex(mac, 32), toHex(outer, 32));
}

TEST(Hmac, Failures)
{
    HMACContext ctx;
    uint8_t digest[USHAMaxHashSize];
    const uint8_t key[4] = {1, 2, 3, 4};
    EXPECT_EQ(hmacReset(nullptr, SHA256, key, 4), shaNull);
    EXPECT_EQ(hmacInput(nullptr, key, 4), shaNull);
    EXPECT_EQ(hmacFinalBits(nullptr, 0, 1), shaNull);
    EXPECT_EQ(hmacResult(nullptr, digest), shaNull);

    // Other versions: every step of the combined call comes out as 1.
    for (const SHAversion v : otherVersions) {
        SCOPED_TRACE(int(v));
        EXPECT_EQ(hmac(v, key, 4, key, 4, digest), shaNull);
        EXPECT_EQ(hmac(v, key, 4, Bytes(200, 1).data(), 200, digest), shaNull);
        EXPECT_EQ(hmacReset(&ctx, v, key, 4), shaNull);
        EXPECT_EQ(hmacInput(&ctx, key, 4), shaNull);
        EXPECT_EQ(hmacResult(&ctx, digest), shaNull);
    }

    // A null key with a length, and negative lengths, are refused rather than
    // read (or taken for an empty key).
    EXPECT_EQ(hmacReset(&ctx, SHA256, nullptr, 4), shaNull);
    EXPECT_EQ(hmacResult(&ctx, digest), shaNull);
    EXPECT_EQ(hmacReset(&ctx, SHA256, key, -1), shaBadParam);
    EXPECT_EQ(hmacInput(&ctx, key, 4), shaBadParam);
    ASSERT_EQ(hmacReset(&ctx, SHA256, key, 4), shaSuccess);
    EXPECT_EQ(hmacInput(&ctx, key, -1), shaBadParam);
    EXPECT_EQ(hmacResult(&ctx, digest), shaBadParam);
    EXPECT_EQ(hmac(SHA256, key, -1, key, 4, digest), shaNull);
    EXPECT_EQ(hmac(SHA256, key, 4, key, -1, digest), shaNull);
    EXPECT_EQ(hmac(SHA256, nullptr, 4, key, 4, digest), shaNull);
    EXPECT_EQ(hmac(SHA256, key, 4, key, 4, nullptr), shaNull);

    // An empty key and an empty message are fine, null or not.
    EXPECT_EQ(hmac(SHA256, nullptr, 0, nullptr, 0, digest), shaSuccess);
    EXPECT_EQ(toHex(digest, 32), hmacHex(Bytes(), Bytes()));
}

// Wycheproof hmac_sha256_test.json: every vector; truncated tags compare the
// prefix of the full MAC.
TEST(Hmac, Wycheproof)
{
    const rapidjson::Document doc = loadJson("data/wycheproof/hmac_sha256_test.json");
    ASSERT_TRUE(doc.IsObject());
    int run = 0;
    for (const auto& group : doc["testGroups"].GetArray()) {
        const size_t tagBytes = group["tagSize"].GetUint() / 8;
        for (const auto& t : group["tests"].GetArray()) {
            SCOPED_TRACE("tcId " + std::to_string(t["tcId"].GetInt()));
            const Bytes key = fromHex(t["key"].GetString());
            const Bytes msg = fromHex(t["msg"].GetString());
            const Bytes tag = fromHex(t["tag"].GetString());
            const std::string result = t["result"].GetString();
            ASSERT_LE(tag.size(), 32u);
            ASSERT_EQ(tag.size(), tagBytes);
            uint8_t digest[USHAMaxHashSize];
            ASSERT_EQ(hmac(SHA256, msg.data(), int(msg.size()), key.data(), int(key.size()), digest),
                      shaSuccess);
            const bool match = std::memcmp(digest, tag.data(), tag.size()) == 0;
            EXPECT_EQ(match, result == "valid") << result;
            ++run;
        }
    }
    EXPECT_EQ(run, doc["numberOfTests"].GetInt());
}

// ---------------------------------------------------------------- HKDF

// RFC 5869, appendix A.1 to A.3.
struct HkdfCase {
    const char* name;
    Bytes ikm, salt, info;
    int length;
    const char* prk;
    const char* okm;
};

const HkdfCase hkdfCases[] = {
    {"5869 A.1", Bytes(22, 0x0b), range(0x00, 0x0d), range(0xf0, 0xfa), 42,
     "077709362c2e32df0ddc3f0dc47bba6390b6c73bb50f9c3122ec844ad7c2b3e5",
     "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865"},
    {"5869 A.2", range(0x00, 0x50), range(0x60, 0xb0), range(0xb0, 0x100), 82,
     "06a6b88c5853361a06104c9ceb35b45cef760014904671014a193f40c15fc244",
     "b11e398dc80327a1c8e7f78c596a49344f012eda2d4efad8a050cc4c19afa97c59045a99cac7827271cb41c65e59"
     "0e09da3275600c2f09b8367793a9aca3db71cc30c58179ec3e87c14c01d5c1f3434f1d87"},
    {"5869 A.3", Bytes(22, 0x0b), Bytes(), Bytes(), 42,
     "19ef24a32c717b167f33a91d6f648bdf96596776afdb6377ac434c1c293ccb04",
     "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d9d201395faa4b61a96c8"},
};

TEST(Hkdf, Rfc5869)
{
    for (const auto& c : hkdfCases) {
        SCOPED_TRACE(c.name);
        // Empty salt and info are passed as null pointers, as the one user
        // of these functions does.
        const uint8_t* salt = c.salt.empty() ? nullptr : c.salt.data();
        const uint8_t* info = c.info.empty() ? nullptr : c.info.data();
        uint8_t prk[USHAMaxHashSize];
        std::vector<uint8_t> okm(size_t(c.length));
        ASSERT_EQ(hkdfExtract(SHA256, salt, int(c.salt.size()), c.ikm.data(), int(c.ikm.size()), prk),
                  shaSuccess);
        EXPECT_EQ(toHex(prk, 32), c.prk);
        ASSERT_EQ(hkdfExpand(SHA256, prk, 32, info, int(c.info.size()), okm.data(), c.length),
                  shaSuccess);
        EXPECT_EQ(toHex(okm.data(), okm.size()), c.okm);

        std::fill(okm.begin(), okm.end(), 0);
        ASSERT_EQ(hkdf(SHA256, salt, int(c.salt.size()), c.ikm.data(), int(c.ikm.size()), info,
                       int(c.info.size()), okm.data(), c.length),
                  shaSuccess);
        EXPECT_EQ(toHex(okm.data(), okm.size()), c.okm);

        // The same fed in pieces, with the key asked back.
        HKDFContext ctx;
        uint8_t prk2[USHAMaxHashSize];
        std::fill(okm.begin(), okm.end(), 0);
        ASSERT_EQ(hkdfReset(&ctx, SHA256, salt, int(c.salt.size())), shaSuccess);
        ASSERT_EQ(hkdfInput(&ctx, c.ikm.data(), 5), shaSuccess);
        ASSERT_EQ(hkdfInput(&ctx, c.ikm.data() + 5, int(c.ikm.size()) - 5), shaSuccess);
        ASSERT_EQ(hkdfResult(&ctx, prk2, info, int(c.info.size()), okm.data(), c.length), shaSuccess);
        EXPECT_EQ(toHex(prk2, 32), c.prk);
        EXPECT_EQ(toHex(okm.data(), okm.size()), c.okm);
        EXPECT_EQ(hkdfResult(&ctx, prk2, info, int(c.info.size()), okm.data(), c.length),
                  shaStateError);
        EXPECT_EQ(hkdfInput(&ctx, c.ikm.data(), 1), shaStateError);
    }
}

TEST(Hkdf, NullSaltIsHashSizeZeros)
{
    const Bytes ikm = Bytes(32, 0x42);
    const Bytes zeros(32, 0);
    uint8_t a[USHAMaxHashSize], b[USHAMaxHashSize], c[USHAMaxHashSize];
    ASSERT_EQ(hkdfExtract(SHA256, nullptr, 0, ikm.data(), 32, a), shaSuccess);
    ASSERT_EQ(hkdfExtract(SHA256, zeros.data(), 32, ikm.data(), 32, b), shaSuccess);
    ASSERT_EQ(hkdfExtract(SHA256, zeros.data(), 0, ikm.data(), 32, c), shaSuccess);
    EXPECT_EQ(toHex(a, 32), toHex(b, 32));
    EXPECT_EQ(toHex(a, 32), toHex(c, 32));
    // A null salt ignores its length, even a negative one.
    ASSERT_EQ(hkdfExtract(SHA256, nullptr, -5, ikm.data(), 32, c), shaSuccess);
    EXPECT_EQ(toHex(a, 32), toHex(c, 32));
}

TEST(Hkdf, OutputLengthLimits)
{
    uint8_t prk[32];
    std::memset(prk, 0x11, sizeof prk);
    std::vector<uint8_t> okm(32 * 255 + 1, 0);
    EXPECT_EQ(hkdfExpand(SHA256, prk, 32, nullptr, 0, okm.data(), 32 * 255), shaSuccess);
    EXPECT_EQ(okm[32 * 255], 0) << "wrote past the output length";
    EXPECT_EQ(hkdfExpand(SHA256, prk, 32, nullptr, 0, okm.data(), 32 * 255 + 1), shaBadParam);
    EXPECT_EQ(hkdf(SHA256, nullptr, 0, prk, 32, nullptr, 0, okm.data(), 32 * 255 + 1), shaNull);

    // Every length from 1 to 65 is a prefix of the longest: the last block is
    // cut, not rounded.
    std::vector<uint8_t> longest(65);
    ASSERT_EQ(hkdfExpand(SHA256, prk, 32, nullptr, 0, longest.data(), 65), shaSuccess);
    for (int n = 1; n <= 65; ++n) {
        std::vector<uint8_t> out(size_t(n) + 1, 0xEE);
        ASSERT_EQ(hkdfExpand(SHA256, prk, 32, nullptr, 0, out.data(), n), shaSuccess);
        EXPECT_TRUE(std::equal(out.begin(), out.begin() + n, longest.begin())) << n;
        EXPECT_EQ(out[size_t(n)], 0xEE) << n;
    }
}

TEST(Hkdf, ExpandParameterChecks)
{
    uint8_t prk[64];
    std::memset(prk, 0x11, sizeof prk);
    uint8_t okm[32];
    const uint8_t info[1] = {0};
    EXPECT_EQ(hkdfExpand(SHA256, prk, 31, nullptr, 0, okm, 32), shaBadParam);
    EXPECT_EQ(hkdfExpand(SHA256, prk, 32, info, -1, okm, 32), shaBadParam);
    EXPECT_EQ(hkdfExpand(SHA256, prk, 32, nullptr, 0, okm, 0), shaBadParam);
    EXPECT_EQ(hkdfExpand(SHA256, prk, 32, nullptr, 0, okm, -1), shaBadParam);
    EXPECT_EQ(hkdfExpand(SHA256, prk, 32, nullptr, 0, nullptr, 32), shaBadParam);
    // A null info ignores its length; a longer key is used whole.
    EXPECT_EQ(hkdfExpand(SHA256, prk, 32, nullptr, -1, okm, 32), shaSuccess);
    EXPECT_EQ(hkdfExpand(SHA256, prk, 64, nullptr, 0, okm, 32), shaSuccess);
    // A null key that claims a length fails in the HMAC step.
    EXPECT_EQ(hkdfExpand(SHA256, nullptr, 32, nullptr, 0, okm, 32), shaNull);

    EXPECT_EQ(hkdfExtract(SHA256, info, -1, prk, 32, okm), shaBadParam);
    EXPECT_EQ(hkdf(SHA256, info, -1, prk, 32, nullptr, 0, okm, 32), shaNull);
    EXPECT_EQ(hkdf(SHA256, nullptr, 0, prk, 32, nullptr, 0, okm, 0), shaNull);

    // Other versions: sized as SHA-512 (a 64-byte key), then refused.
    for (const SHAversion v : otherVersions) {
        SCOPED_TRACE(int(v));
        EXPECT_EQ(hkdfExpand(v, prk, 32, nullptr, 0, okm, 32), shaBadParam);
        EXPECT_EQ(hkdfExpand(v, prk, 64, nullptr, 0, okm, 32), shaNull);
        EXPECT_EQ(hkdfExtract(v, nullptr, 0, prk, 32, okm), shaNull);
        EXPECT_EQ(hkdf(v, nullptr, 0, prk, 32, nullptr, 0, okm, 32), shaNull);
    }
}

TEST(Hkdf, ContextFailures)
{
    HKDFContext ctx;
    uint8_t okm[32];
    const uint8_t ikm[4] = {1, 2, 3, 4};
    EXPECT_EQ(hkdfReset(nullptr, SHA256, nullptr, 0), shaNull);
    EXPECT_EQ(hkdfInput(nullptr, ikm, 4), shaNull);
    EXPECT_EQ(hkdfFinalBits(nullptr, 0, 1), shaNull);
    EXPECT_EQ(hkdfResult(nullptr, nullptr, nullptr, 0, okm, 32), shaNull);

    // A null output is refused and stays refused.
    ASSERT_EQ(hkdfReset(&ctx, SHA256, nullptr, 0), shaSuccess);
    ASSERT_EQ(hkdfInput(&ctx, ikm, 4), shaSuccess);
    EXPECT_EQ(hkdfResult(&ctx, nullptr, nullptr, 0, nullptr, 32), shaBadParam);
    EXPECT_EQ(hkdfResult(&ctx, nullptr, nullptr, 0, okm, 32), shaBadParam);

    // A reused context starts clean, and matches the one-call form.
    ASSERT_EQ(hkdfReset(&ctx, SHA256, nullptr, 0), shaSuccess);
    ASSERT_EQ(hkdfInput(&ctx, ikm, 4), shaSuccess);
    ASSERT_EQ(hkdfFinalBits(&ctx, 0, 0), shaSuccess);
    ASSERT_EQ(hkdfResult(&ctx, nullptr, nullptr, 0, okm, 32), shaSuccess);
    uint8_t expected[32];
    ASSERT_EQ(hkdf(SHA256, nullptr, 0, ikm, 4, nullptr, 0, expected, 32), shaSuccess);
    EXPECT_EQ(toHex(okm, 32), toHex(expected, 32));

    // An expansion that fails inside hkdfResult comes out as 1.
    ASSERT_EQ(hkdfReset(&ctx, SHA256, nullptr, 0), shaSuccess);
    EXPECT_EQ(hkdfResult(&ctx, nullptr, nullptr, 0, okm, 0), shaNull);
    EXPECT_EQ(hkdfResult(&ctx, nullptr, nullptr, 0, okm, 32), shaNull);

    // Negative lengths.
    EXPECT_EQ(hkdfReset(&ctx, SHA256, ikm, -1), shaBadParam);
    EXPECT_EQ(hkdfInput(&ctx, ikm, 4), shaBadParam);
    ASSERT_EQ(hkdfReset(&ctx, SHA256, ikm, 4), shaSuccess);
    EXPECT_EQ(hkdfInput(&ctx, ikm, -1), shaBadParam);
    EXPECT_EQ(hkdfResult(&ctx, nullptr, nullptr, 0, okm, 32), shaBadParam);

    // Another version fails at the reset with 1.
    EXPECT_EQ(hkdfReset(&ctx, SHAversion(4), nullptr, 0), shaNull);
    EXPECT_EQ(hkdfInput(&ctx, ikm, 4), shaNull);
    EXPECT_EQ(hkdfResult(&ctx, nullptr, nullptr, 0, okm, 32), shaNull);
}

// Wycheproof hkdf_sha256_test.json: every vector. The invalid ones ask for
// more than 255 blocks, which the expansion refuses with 4 (and the one-call
// form with 1).
TEST(Hkdf, Wycheproof)
{
    const rapidjson::Document doc = loadJson("data/wycheproof/hkdf_sha256_test.json");
    ASSERT_TRUE(doc.IsObject());
    int run = 0;
    for (const auto& group : doc["testGroups"].GetArray()) {
        for (const auto& t : group["tests"].GetArray()) {
            SCOPED_TRACE("tcId " + std::to_string(t["tcId"].GetInt()));
            const Bytes ikm = fromHex(t["ikm"].GetString());
            const Bytes salt = fromHex(t["salt"].GetString());
            const Bytes info = fromHex(t["info"].GetString());
            const Bytes expected = fromHex(t["okm"].GetString());
            const int size = t["size"].GetInt();
            const bool valid = std::string(t["result"].GetString()) == "valid";
            ++run;

            std::vector<uint8_t> okm(size_t(size) + 1, 0xEE);
            uint8_t prk[USHAMaxHashSize];
            ASSERT_EQ(hkdfExtract(SHA256, salt.data(), int(salt.size()), ikm.data(), int(ikm.size()), prk),
                      shaSuccess);
            const int expanded =
                hkdfExpand(SHA256, prk, 32, info.data(), int(info.size()), okm.data(), size);
            const int oneCall = hkdf(SHA256, salt.data(), int(salt.size()), ikm.data(),
                                     int(ikm.size()), info.data(), int(info.size()), okm.data(), size);
            if (!valid) {
                EXPECT_EQ(expanded, shaBadParam);
                EXPECT_EQ(oneCall, shaNull);
                continue;
            }
            ASSERT_EQ(expanded, shaSuccess);
            ASSERT_EQ(oneCall, shaSuccess);
            EXPECT_EQ(toHex(okm.data(), size_t(size)), toHex(expected.data(), expected.size()));
            EXPECT_EQ(okm[size_t(size)], 0xEE);
        }
    }
    EXPECT_EQ(run, doc["numberOfTests"].GetInt());
}

} // namespace
