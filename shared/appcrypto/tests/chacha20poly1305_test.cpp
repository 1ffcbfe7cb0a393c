// ChaCha20, Poly1305 and ChaCha20-Poly1305 (RFC 8439).
#include "shared/appcrypto/ChaCha20Poly1305.h"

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

constexpr size_t failed = size_t(-1);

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

std::string toHex(const Bytes& b) { return toHex(b.data(), b.size()); }

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes range(int from, int to)
{
    Bytes out;
    for (int i = from; i < to; ++i)
        out.push_back(uint8_t(i));
    return out;
}

std::string polyTag(const Bytes& key, const Bytes& message)
{
    poly1305_context ctx;
    uint8_t tag[16];
    poly1305_init(&ctx, key.data());
    poly1305_update(&ctx, message.data(), message.size());
    poly1305_finish(&ctx, tag);
    return toHex(tag, 16);
}

// RFC 8439, section 2.8.2.
const Bytes aeadKey = range(0x80, 0xa0);
const Bytes aeadNonce = fromHex("070000004041424344454647");
const Bytes aeadAd = fromHex("50515253c0c1c2c3c4c5c6c7");
const Bytes sunscreen = text(
    "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the future, "
    "sunscreen would be it.");
const char* const aeadCipherHex =
    "d31a8d34648e60db7b86afbc53ef7ec2a4aded51296e08fea9e2b5a736ee62d63dbea45e8ca9671282fafb69da92728b"
    "1a71de0a9e060b2905d6a5b67ecd3b3692ddbd7f2d778b8c9803aee328091b58fab324e4fad675945585808b4831d7bc"
    "3ff4def08e4b7a9de576d26586cec64b6116";
const char* const aeadTagHex = "1ae10b594f09e26a7e902ecbd0600691";

Bytes seal(const Bytes& plain, const Bytes& ad = aeadAd, const Bytes& nonce = aeadNonce,
           const Bytes& key = aeadKey)
{
    Bytes out(plain.size() + 16);
    EXPECT_EQ(portable_chacha20_poly1305_encrypt(out.data(), key.data(), nonce.data(), ad.data(),
                                                 ad.size(), plain.data(), plain.size()),
              plain.size() + 16);
    return out;
}

// ---------------------------------------------------------------- ChaCha20

// RFC 8439, section 2.4.2 (counter 1).
TEST(ChaCha20, Rfc8439Encryption)
{
    const Bytes key = range(0, 32);
    const Bytes nonce = fromHex("000000000000004a00000000");
    const char* expected =
        "6e2e359a2568f98041ba0728dd0d6981e97e7aec1d4360c20a27afccfd9fae0bf91b65c5524733ab8f593dabcd62b357"
        "1639d624e65152ab8f530c359f0861d807ca0dbf500d6a6156a38e088a22b65e52bc514d16ccf806818ce91ab7793736"
        "5af90bbf74a35be6b40b8eedf2785e42874d";
    Bytes out(sunscreen.size());
    chacha20_xor_stream(out.data(), sunscreen.data(), sunscreen.size(), key.data(), nonce.data(), 1);
    EXPECT_EQ(toHex(out), expected);

    // In place, and back.
    Bytes buffer = sunscreen;
    chacha20_xor_stream(buffer.data(), buffer.data(), buffer.size(), key.data(), nonce.data(), 1);
    EXPECT_EQ(toHex(buffer), expected);
    chacha20_xor_stream(buffer.data(), buffer.data(), buffer.size(), key.data(), nonce.data(), 1);
    EXPECT_EQ(buffer, sunscreen);
}

TEST(ChaCha20, PartialBlocksAndCounterSteps)
{
    const Bytes key = range(0, 32);
    const Bytes nonce = range(100, 112);
    Bytes longest(200, 0);
    chacha20_xor_stream(longest.data(), longest.data(), longest.size(), key.data(), nonce.data(), 7);
    // Any length is a prefix of the longest stream, and nothing past it is
    // written.
    for (size_t n : {0u, 1u, 63u, 64u, 65u, 128u, 129u, 199u}) {
        SCOPED_TRACE(n);
        Bytes out(n + 1, 0xEE);
        const Bytes zero(n, 0);
        chacha20_xor_stream(out.data(), zero.data(), n, key.data(), nonce.data(), 7);
        EXPECT_EQ(toHex(out.data(), n), toHex(longest.data(), n));
        EXPECT_EQ(out[n], 0xEE);
    }
    // The second 64 bytes are block counter + 1.
    Bytes next(64, 0);
    chacha20_xor_stream(next.data(), next.data(), 64, key.data(), nonce.data(), 8);
    EXPECT_EQ(toHex(next), toHex(longest.data() + 64, 64));

    // The counter wraps modulo 2^32.
    Bytes wrap(128, 0), zeroBlock(64, 0);
    chacha20_xor_stream(wrap.data(), wrap.data(), 128, key.data(), nonce.data(), 0xFFFFFFFFu);
    chacha20_xor_stream(zeroBlock.data(), zeroBlock.data(), 64, key.data(), nonce.data(), 0);
    EXPECT_EQ(toHex(wrap.data() + 64, 64), toHex(zeroBlock));
}

// RFC 8439, section 2.6.2.
TEST(ChaCha20, Rfc8439PolyKeyGeneration)
{
    uint8_t polyKey[32];
    const Bytes nonce = fromHex("000000000001020304050607");
    rfc8439_keygen(polyKey, aeadKey.data(), nonce.data());
    EXPECT_EQ(toHex(polyKey, 32), "8ad5a08b905f81cc815040274ab29471a833b637e3fd0da508dbb8e2fdd1a646");
}

// ---------------------------------------------------------------- Poly1305

// RFC 8439, section 2.5.2 and appendix A.3 test vectors #5 to #11, which
// drive the accumulator to the edges of the final reduction modulo 2^130 - 5.
struct PolyCase {
    const char* name;
    const char* key;
    const char* message;
    const char* tag;
};

const PolyCase polyCases[] = {
    {"2.5.2", "85d6be7857556d337f4452fe42d506a80103808afb0db2fd4abff6af4149f51b",
     "43727970746f6772617068696320466f72756d2052657365617263682047726f7570",
     "a8061dc1305136c6c22b8baf0c0127a9"},
    {"A.3 #5", "02000000000000000000000000000000" "00000000000000000000000000000000",
     "ffffffffffffffffffffffffffffffff", "03000000000000000000000000000000"},
    {"A.3 #6", "02000000000000000000000000000000" "ffffffffffffffffffffffffffffffff",
     "02000000000000000000000000000000", "03000000000000000000000000000000"},
    {"A.3 #7", "01000000000000000000000000000000" "00000000000000000000000000000000",
     "ffffffffffffffffffffffffffffffff" "f0ffffffffffffffffffffffffffffff"
     "11000000000000000000000000000000",
     "05000000000000000000000000000000"},
    {"A.3 #8", "01000000000000000000000000000000" "00000000000000000000000000000000",
     "ffffffffffffffffffffffffffffffff" "fbfefefefefefefefefefefefefefefe"
     "01010101010101010101010101010101",
     "00000000000000000000000000000000"},
    {"A.3 #9", "02000000000000000000000000000000" "00000000000000000000000000000000",
     "fdffffffffffffffffffffffffffffff", "faffffffffffffffffffffffffffffff"},
    {"A.3 #10", "01000000000000000400000000000000" "00000000000000000000000000000000",
     "e33594d7505e43b900000000000000003394d7505e4379cd0100000000000000"
     "00000000000000000000000000000000" "01000000000000000000000000000000",
     "14000000000000005500000000000000"},
    {"A.3 #11", "01000000000000000400000000000000" "00000000000000000000000000000000",
     "e33594d7505e43b900000000000000003394d7505e4379cd0100000000000000"
     "00000000000000000000000000000000",
     "13000000000000000000000000000000"},
};

TEST(Poly1305, Rfc8439Vectors)
{
    for (const auto& c : polyCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(polyTag(fromHex(c.key), fromHex(c.message)), c.tag);
    }
}

TEST(Poly1305, UpdatesInAnyPiecesGiveTheSameTag)
{
    const Bytes key = fromHex(polyCases[0].key);
    const Bytes message = range(0, 100);
    const std::string whole = polyTag(key, message);
    for (size_t piece : {1u, 5u, 15u, 16u, 17u, 33u}) {
        SCOPED_TRACE(piece);
        poly1305_context ctx;
        uint8_t tag[16];
        poly1305_init(&ctx, key.data());
        for (size_t at = 0; at < message.size(); at += piece) {
            poly1305_update(&ctx, message.data() + at, std::min(piece, message.size() - at));
            poly1305_update(&ctx, nullptr, 0);
        }
        poly1305_finish(&ctx, tag);
        EXPECT_EQ(toHex(tag, 16), whole);
    }
}

TEST(Poly1305, FinishClearsTheKeyAndAccumulator)
{
    poly1305_context ctx;
    uint8_t tag[16];
    const Bytes key = fromHex(polyCases[0].key);
    poly1305_init(&ctx, key.data());
    poly1305_update(&ctx, sunscreen.data(), 21);
    poly1305_finish(&ctx, tag);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ctx.r[i], 0u);
        EXPECT_EQ(ctx.h[i], 0u);
    }
    EXPECT_EQ(ctx.pad[0], 0u);
    EXPECT_EQ(ctx.pad[1], 0u);
}

TEST(Poly1305, VerifyComparesEveryByte)
{
    const Bytes tag = fromHex(aeadTagHex);
    EXPECT_EQ(poly1305_verify(tag.data(), tag.data()), 1);
    for (size_t i = 0; i < 16; ++i) {
        for (uint8_t bit : {0x01, 0x80}) {
            Bytes other = tag;
            other[i] ^= bit;
            EXPECT_EQ(poly1305_verify(tag.data(), other.data()), 0) << i;
        }
    }
}

// ---------------------------------------------------------------- AEAD

TEST(ChaCha20Poly1305, Rfc8439Aead)
{
    const Bytes sealed = seal(sunscreen);
    EXPECT_EQ(toHex(sealed.data(), sunscreen.size()), aeadCipherHex);
    EXPECT_EQ(toHex(sealed.data() + sunscreen.size(), 16), aeadTagHex);

    Bytes opened(sunscreen.size());
    ASSERT_EQ(portable_chacha20_poly1305_decrypt(opened.data(), aeadKey.data(), aeadNonce.data(),
                                                 aeadAd.data(), aeadAd.size(), sealed.data(),
                                                 sealed.size()),
              sunscreen.size());
    EXPECT_EQ(opened, sunscreen);
}

// RFC 8439, appendix A.5: decryption of a received message, checked against
// the plaintext the RFC prints (an Internet-Draft boilerplate text).
TEST(ChaCha20Poly1305, Rfc8439AppendixA5Decryption)
{
    const Bytes key = fromHex("1c9240a5eb55d38af333888604f6b5f0473917c1402b80099dca5cbc207075c0");
    const Bytes nonce = fromHex("000000000102030405060708");
    const Bytes ad = fromHex("f33388860000000000004e91");
    const Bytes sealed = fromHex(
        "64a0861575861af460f062c79be643bd5e805cfd345cf389f108670ac76c8cb24c6cfc18755d43eea09ee94e382d26b0"
        "bdb7b73c321b0100d4f03b7f355894cf332f830e710b97ce98c8a84abd0b948114ad176e008d33bd60f982b1ff37c855"
        "9797a06ef4f0ef61c186324e2b3506383606907b6a7c02b0f9f6157b53c867e4b9166c767b804d46a59b5216cde7a4e9"
        "9040c5a40433225ee282a1b0a06c523eaf4534d7f83fa1155b0047718cbc546a0d072b04b3564eea1b422273f548271a"
        "0bb2316053fa76991955ebd63159434ecebb4e466dae5a1073a6727627097a1049e617d91d361094fa68f0ff77987130"
        "305beaba2eda04df997b714d6c6f2c29a6ad5cb4022b02709b"
        "eead9d67890cbb22392336fea1851f38");
    const std::string expected =
        "Internet-Drafts are draft documents valid for a maximum of six months and may be updated, "
        "replaced, or obsoleted by other documents at any time. It is inappropriate to use "
        "Internet-Drafts as reference material or to cite them other than as /\xe2\x80\x9cwork in "
        "progress./\xe2\x80\x9d";

    Bytes plain(sealed.size() - 16);
    ASSERT_EQ(portable_chacha20_poly1305_decrypt(plain.data(), key.data(), nonce.data(), ad.data(), ad.size(),
                                                 sealed.data(), sealed.size()),
              plain.size());
    EXPECT_EQ(std::string(plain.begin(), plain.end()), expected);

    // Sealing the plaintext again gives the received bytes back.
    Bytes again(sealed.size());
    ASSERT_EQ(portable_chacha20_poly1305_encrypt(again.data(), key.data(), nonce.data(), ad.data(), ad.size(),
                                                 plain.data(), plain.size()),
              again.size());
    EXPECT_EQ(toHex(again), toHex(sealed));
}

TEST(ChaCha20Poly1305, EmptyPlaintextIsTheTagAlone)
{
    const Bytes empty;
    uint8_t out[16];
    EXPECT_EQ(portable_chacha20_poly1305_encrypt(out, aeadKey.data(), aeadNonce.data(), nullptr, 0,
                                                 empty.data(), 0),
              16u);
    uint8_t plain[1] = {0xEE};
    EXPECT_EQ(portable_chacha20_poly1305_decrypt(plain, aeadKey.data(), aeadNonce.data(), nullptr, 0,
                                                 out, 16),
              0u);
    EXPECT_EQ(plain[0], 0xEE);
}

TEST(ChaCha20Poly1305, LengthsRoundTrip)
{
    for (size_t n : {1u, 15u, 16u, 17u, 63u, 64u, 65u, 128u, 300u}) {
        SCOPED_TRACE(n);
        const Bytes plain = range(0, int(n));
        const Bytes sealed = seal(plain);
        Bytes opened(n + 1, 0xEE);
        ASSERT_EQ(portable_chacha20_poly1305_decrypt(opened.data(), aeadKey.data(), aeadNonce.data(),
                                                     aeadAd.data(), aeadAd.size(), sealed.data(),
                                                     sealed.size()),
                  n);
        EXPECT_EQ(Bytes(opened.begin(), opened.begin() + long(n)), plain);
        EXPECT_EQ(opened[n], 0xEE);
        // The payload starts at block 1: it is the plain key stream from
        // counter 1 XORed in.
        Bytes stream = plain;
        chacha20_xor_stream(stream.data(), stream.data(), n, aeadKey.data(), aeadNonce.data(), 1);
        EXPECT_EQ(toHex(sealed.data(), n), toHex(stream));
    }
}

TEST(ChaCha20Poly1305, AnyFlippedBitIsRejectedAndNothingReleased)
{
    const Bytes plain = text("a relay payload of 33 bytes long!");
    const Bytes sealed = seal(plain);
    auto open = [&](const Bytes& input, const Bytes& nonce, const Bytes& ad, Bytes& out) {
        out.assign(plain.size(), 0xEE);
        return portable_chacha20_poly1305_decrypt(out.data(), aeadKey.data(), nonce.data(), ad.data(),
                                                  ad.size(), input.data(), input.size());
    };
    Bytes out;
    ASSERT_EQ(open(sealed, aeadNonce, aeadAd, out), plain.size());

    const Bytes untouched(plain.size(), 0xEE);
    for (size_t bit = 0; bit < sealed.size() * 8; ++bit) {
        Bytes bad = sealed;
        bad[bit / 8] ^= uint8_t(1 << (bit % 8));
        EXPECT_EQ(open(bad, aeadNonce, aeadAd, out), failed) << "ciphertext/tag bit " << bit;
        EXPECT_EQ(out, untouched);
    }
    for (size_t bit = 0; bit < aeadNonce.size() * 8; ++bit) {
        Bytes nonce = aeadNonce;
        nonce[bit / 8] ^= uint8_t(1 << (bit % 8));
        EXPECT_EQ(open(sealed, nonce, aeadAd, out), failed) << "nonce bit " << bit;
        EXPECT_EQ(out, untouched);
    }
    for (size_t bit = 0; bit < aeadAd.size() * 8; ++bit) {
        Bytes ad = aeadAd;
        ad[bit / 8] ^= uint8_t(1 << (bit % 8));
        EXPECT_EQ(open(sealed, aeadNonce, ad, out), failed) << "ad bit " << bit;
        EXPECT_EQ(out, untouched);
    }
    // Dropping the associated data altogether, or truncating, fails too.
    EXPECT_EQ(open(sealed, aeadNonce, Bytes(), out), failed);
    EXPECT_EQ(open(Bytes(sealed.begin(), sealed.end() - 1), aeadNonce, aeadAd, out), failed);
}

TEST(ChaCha20Poly1305, InputShorterThanATagIsRejected)
{
    const Bytes sealed = seal(Bytes());
    for (size_t n = 0; n < 16; ++n) {
        uint8_t out[16];
        std::memset(out, 0xEE, sizeof out);
        EXPECT_EQ(portable_chacha20_poly1305_decrypt(out, aeadKey.data(), aeadNonce.data(),
                                                     aeadAd.data(), aeadAd.size(), sealed.data(), n),
                  failed)
            << n;
        EXPECT_EQ(toHex(out, 16), std::string(32, 'e'));
    }
}

TEST(ChaCha20Poly1305, OverlappingBuffersAreRefused)
{
    const size_t n = 40;
    const Bytes plain = range(0, int(n));
    const Bytes sealed = seal(plain);
    std::vector<uint8_t> arena(4 * n + 64, 0);

    // Encryption: output range n + 16 bytes. Output ending one byte into the
    // input, and input ending one byte into the output.
    struct Layout {
        const char* name;
        size_t input, output;
        bool overlaps;
    };
    const Layout encryptLayouts[] = {
        {"output ends on the input's first byte", n + 16 - 1, 0, true},
        {"input ends on the output's first byte", 0, n - 1, true},
        {"output right before the input", n + 16, 0, false},
        {"input right before the output", 0, n, false},
        {"same buffer", 0, 0, true},
    };
    for (const auto& l : encryptLayouts) {
        SCOPED_TRACE(l.name);
        std::fill(arena.begin(), arena.end(), 0);
        std::copy(plain.begin(), plain.end(), arena.begin() + long(l.input));
        const Bytes before = arena;
        const size_t result = portable_chacha20_poly1305_encrypt(
            arena.data() + l.output, aeadKey.data(), aeadNonce.data(), aeadAd.data(), aeadAd.size(),
            arena.data() + l.input, n);
        if (l.overlaps) {
            EXPECT_EQ(result, failed);
            EXPECT_EQ(arena, before);
        } else {
            EXPECT_EQ(result, n + 16);
            EXPECT_EQ(toHex(arena.data() + l.output, n + 16), toHex(sealed));
        }
    }

    // Decryption: input n + 16 bytes, output n bytes.
    const Layout decryptLayouts[] = {
        {"output ends on the input's first byte", n - 1, 0, true},
        {"input ends on the output's first byte", 0, n + 16 - 1, true},
        {"output right before the input", n, 0, false},
        {"input right before the output", 0, n + 16, false},
    };
    for (const auto& l : decryptLayouts) {
        SCOPED_TRACE(l.name);
        std::fill(arena.begin(), arena.end(), 0);
        std::copy(sealed.begin(), sealed.end(), arena.begin() + long(l.input));
        const Bytes before = arena;
        const size_t result = portable_chacha20_poly1305_decrypt(
            arena.data() + l.output, aeadKey.data(), aeadNonce.data(), aeadAd.data(), aeadAd.size(),
            arena.data() + l.input, n + 16);
        if (l.overlaps) {
            EXPECT_EQ(result, failed);
            EXPECT_EQ(arena, before);
        } else {
            EXPECT_EQ(result, n);
            EXPECT_EQ(toHex(arena.data() + l.output, n), toHex(plain));
        }
    }
}

TEST(ChaCha20Poly1305, NullAndEmptyAssociatedDataAgree)
{
    const uint8_t someAd[1] = {0x42};
    const Bytes plain = text("payload");
    uint8_t withNull[7 + 16], withEmpty[7 + 16];
    ASSERT_EQ(portable_chacha20_poly1305_encrypt(withNull, aeadKey.data(), aeadNonce.data(), nullptr,
                                                 0, plain.data(), plain.size()),
              plain.size() + 16);
    ASSERT_EQ(portable_chacha20_poly1305_encrypt(withEmpty, aeadKey.data(), aeadNonce.data(), someAd,
                                                 0, plain.data(), plain.size()),
              plain.size() + 16);
    EXPECT_EQ(toHex(withNull, sizeof withNull), toHex(withEmpty, sizeof withEmpty));
}

// Wycheproof chacha20_poly1305_test.json: every vector. Our interface takes
// a 12-byte nonce only, so the vectors with other nonce sizes (all marked
// "invalid", flag InvalidNonceSize: tcId 317 to 325, nonces of 0, 8, 11, 13,
// 14, 16, 24, 20 and 32 bytes) cannot be expressed and are skipped.
TEST(ChaCha20Poly1305, Wycheproof)
{
    std::ifstream in("data/wycheproof/chacha20_poly1305_test.json", std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document doc;
    doc.Parse(content.c_str());
    ASSERT_TRUE(doc.IsObject());

    const std::vector<int> otherNonceSizes = {317, 318, 319, 320, 321, 322, 323, 324, 325};
    int run = 0;
    std::vector<int> skipped;
    for (const auto& group : doc["testGroups"].GetArray()) {
        for (const auto& t : group["tests"].GetArray()) {
            const int tcId = t["tcId"].GetInt();
            SCOPED_TRACE("tcId " + std::to_string(tcId));
            const Bytes key = fromHex(t["key"].GetString());
            const Bytes iv = fromHex(t["iv"].GetString());
            const Bytes ad = fromHex(t["aad"].GetString());
            const Bytes msg = fromHex(t["msg"].GetString());
            const Bytes ct = fromHex(t["ct"].GetString());
            const Bytes tag = fromHex(t["tag"].GetString());
            const bool valid = std::string(t["result"].GetString()) == "valid";
            if (iv.size() != 12) {
                EXPECT_FALSE(valid);
                skipped.push_back(tcId);
                continue;
            }
            ++run;
            ASSERT_EQ(key.size(), 32u);
            ASSERT_EQ(tag.size(), 16u);

            Bytes input = ct;
            input.insert(input.end(), tag.begin(), tag.end());
            Bytes opened(msg.size() + 1, 0xEE);
            const size_t got = portable_chacha20_poly1305_decrypt(
                opened.data(), key.data(), iv.data(), ad.empty() ? nullptr : ad.data(), ad.size(),
                input.data(), input.size());
            if (!valid) {
                EXPECT_EQ(got, failed) << t["comment"].GetString();
                EXPECT_EQ(opened, Bytes(msg.size() + 1, 0xEE));
                continue;
            }
            ASSERT_EQ(got, msg.size());
            EXPECT_EQ(toHex(opened.data(), msg.size()), toHex(msg));

            Bytes sealed(msg.size() + 16);
            ASSERT_EQ(portable_chacha20_poly1305_encrypt(sealed.data(), key.data(), iv.data(),
                                                         ad.empty() ? nullptr : ad.data(), ad.size(),
                                                         msg.data(), msg.size()),
                      msg.size() + 16);
            EXPECT_EQ(toHex(sealed), toHex(input));
        }
    }
    EXPECT_EQ(skipped, otherNonceSizes);
    EXPECT_EQ(run + int(skipped.size()), doc["numberOfTests"].GetInt());
}

} // namespace
