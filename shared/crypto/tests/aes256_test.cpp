// AES-256 (FIPS 197) and its ECB, CBC and CTR modes (NIST SP 800-38A).
#include "shared/crypto/Aes256.h"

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

std::string toHex(const Bytes& b) { return toHex(b.data(), b.size()); }

// NIST SP 800-38A, appendix F: the AES-256 key, the four plaintext blocks and
// the CBC (F.2.5/F.2.6) and CTR (F.5.5/F.5.6) results.
const Bytes spKey = fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes spPlain = fromHex(
    "6bc1bee22e409f96e93d7e117393172a" "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef" "f69f2445df4f9b17ad2b417be66c3710");
const Bytes spCbcIv = fromHex("000102030405060708090a0b0c0d0e0f");
const Bytes spCbcCipher = fromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd6" "9cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461" "b2eb05e2c39be9fcda6c19078c6a9d1b");
const Bytes spCtrCounter = fromHex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
const Bytes spCtrCipher = fromHex(
    "601ec313775789a5b7a7f504bbf3d228" "f443e3ca4d62b59aca84e990cacaf5c5"
    "2b0930daa23de94ce87017ba2d84988d" "dfc9c58db67aada613c2dd08457941a6");

AES_ctx spContext(const Bytes& iv)
{
    AES_ctx ctx;
    AES_init_ctx(&ctx, spKey.data());
    AES_ctx_set_iv(&ctx, iv.data());
    return ctx;
}

// FIPS 197, appendix C.3.
TEST(Aes256, Fips197Example)
{
    Bytes key(32);
    for (int i = 0; i < 32; ++i)
        key[size_t(i)] = uint8_t(i);
    Bytes block = fromHex("00112233445566778899aabbccddeeff");
    AES_ctx ctx;
    AES_init_ctx(&ctx, key.data());
    AES_ECB_encrypt(&ctx, block.data());
    EXPECT_EQ(toHex(block), "8ea2b7ca516745bfeafc49904b496089");
    AES_ECB_decrypt(&ctx, block.data());
    EXPECT_EQ(toHex(block), "00112233445566778899aabbccddeeff");
}

TEST(Aes256, InitSetsTheIvOnlyWhenGiven)
{
    const Bytes iv = fromHex("0f0e0d0c0b0a09080706050403020100");
    AES_ctx ctx;
    std::memset(ctx.Iv, 0xA5, sizeof ctx.Iv);
    AES_init_ctx(&ctx, spKey.data());
    EXPECT_EQ(toHex(ctx.Iv, 16), toHex(Bytes(16, 0xA5)));

    AES_ctx withIv;
    AES_init_ctx_iv(&withIv, spKey.data(), iv.data());
    EXPECT_EQ(toHex(withIv.Iv, 16), toHex(iv));
    EXPECT_EQ(std::memcmp(withIv.RoundKey, ctx.RoundKey, sizeof ctx.RoundKey), 0);
    // FIPS 197, appendix A.3: the last expanded word of the AES-256 example
    // key is 706c631e.
    EXPECT_EQ(toHex(ctx.RoundKey + 236, 4), "706c631e");
}

// SP 800-38A F.2.5 and F.2.6, in one call and in two calls of two blocks:
// the context's iv carries the chain from one call to the next.
TEST(Aes256, CbcSp800_38a)
{
    for (uint32_t split : {64u, 32u, 16u}) {
        SCOPED_TRACE(split);
        AES_ctx enc = spContext(spCbcIv);
        Bytes buffer = spPlain;
        for (uint32_t at = 0; at < 64; at += split)
            AES_CBC_encrypt_buffer(&enc, buffer.data() + at, split);
        EXPECT_EQ(toHex(buffer), toHex(spCbcCipher));
        EXPECT_EQ(toHex(enc.Iv, 16), toHex(spCbcCipher.data() + 48, 16));

        AES_ctx dec = spContext(spCbcIv);
        for (uint32_t at = 0; at < 64; at += split)
            AES_CBC_decrypt_buffer(&dec, buffer.data() + at, split);
        EXPECT_EQ(toHex(buffer), toHex(spPlain));
        EXPECT_EQ(toHex(dec.Iv, 16), toHex(spCbcCipher.data() + 48, 16));
    }
}

// SP 800-38A F.5.5 and F.5.6 (the same operation): one call of 64 bytes and
// four calls of one block.
TEST(Aes256, CtrSp800_38a)
{
    for (uint32_t split : {64u, 16u}) {
        SCOPED_TRACE(split);
        for (const Bytes* input : {&spPlain, &spCtrCipher}) {
            const Bytes& expected = input == &spPlain ? spCtrCipher : spPlain;
            AES_ctx ctx = spContext(spCtrCounter);
            Bytes buffer = *input;
            for (uint32_t at = 0; at < 64; at += split)
                AES_CTR_xcrypt_buffer(&ctx, buffer.data() + at, split);
            EXPECT_EQ(toHex(buffer), toHex(expected));
            EXPECT_EQ(toHex(ctx.Iv, 16), "f0f1f2f3f4f5f6f7f8f9fafbfcfdff03");
        }
    }
}

TEST(Aes256, CtrPartialBlockConsumesAWholeCounter)
{
    // Two calls of 5 bytes: the second uses the next counter block, so its
    // bytes are the first five of the second SP 800-38A block.
    AES_ctx ctx = spContext(spCtrCounter);
    Bytes first(spPlain.begin(), spPlain.begin() + 5);
    Bytes second(spPlain.begin() + 16, spPlain.begin() + 21);
    AES_CTR_xcrypt_buffer(&ctx, first.data(), 5);
    EXPECT_EQ(toHex(ctx.Iv, 16), "f0f1f2f3f4f5f6f7f8f9fafbfcfdff00");
    AES_CTR_xcrypt_buffer(&ctx, second.data(), 5);
    EXPECT_EQ(toHex(first), toHex(spCtrCipher.data(), 5));
    EXPECT_EQ(toHex(second), toHex(spCtrCipher.data() + 16, 5));

    // 37 bytes: two whole blocks and a partial third.
    ctx = spContext(spCtrCounter);
    Bytes buffer(spPlain.begin(), spPlain.begin() + 37);
    AES_CTR_xcrypt_buffer(&ctx, buffer.data(), 37);
    EXPECT_EQ(toHex(buffer), toHex(spCtrCipher.data(), 37));
    EXPECT_EQ(toHex(ctx.Iv, 16), "f0f1f2f3f4f5f6f7f8f9fafbfcfdff02");
}

// The counter block is one 128-bit big-endian number, carried from the last
// byte towards the first and wrapping to zero.
TEST(Aes256, CtrCounterCarries)
{
    struct Case {
        const char* before;
        uint32_t length;
        const char* after;
    };
    const Case cases[] = {
        {"ffffffffffffffffffffffffffffffff", 16, "00000000000000000000000000000000"},
        {"ffffffffffffffffffffffffffffffff", 5, "00000000000000000000000000000000"},
        {"ffffffffffffffffffffffffffffffff", 17, "00000000000000000000000000000001"},
        {"000000000000000000000000000000ff", 16, "00000000000000000000000000000100"},
        {"00ffffffffffffffffffffffffffffff", 16, "01000000000000000000000000000000"},
        {"0000000000000000ffffffffffffffff", 32, "00000000000000010000000000000001"},
        {"00000000000000000000000000000000", 0, "00000000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + std::to_string(c.length));
        AES_ctx ctx = spContext(fromHex(c.before));
        Bytes buffer(c.length + 1, 0x5A);
        AES_CTR_xcrypt_buffer(&ctx, buffer.data(), c.length);
        EXPECT_EQ(toHex(ctx.Iv, 16), c.after);
        EXPECT_EQ(buffer[c.length], 0x5A);
        if (c.length >= 16) {
            // The first key-stream block is the encryption of the counter
            // block before the call.
            Bytes expected = fromHex(c.before);
            AES_ECB_encrypt(&ctx, expected.data());
            for (auto& b : expected)
                b ^= 0x5A;
            EXPECT_EQ(toHex(buffer.data(), 16), toHex(expected));
        }
    }
}

TEST(Aes256, CbcEmptyChangesNothing)
{
    AES_ctx ctx = spContext(spCbcIv);
    Bytes buffer = spPlain;
    AES_CBC_encrypt_buffer(&ctx, buffer.data(), 0);
    AES_CBC_decrypt_buffer(&ctx, buffer.data(), 0);
    EXPECT_EQ(toHex(buffer), toHex(spPlain));
    EXPECT_EQ(toHex(ctx.Iv, 16), toHex(spCbcIv));
}

// A length that is not a multiple of 16: only the whole blocks are processed;
// the tail and everything beyond length stay as they were.
TEST(Aes256, CbcPartialTailIsLeftUntouched)
{
    for (uint32_t length : {1u, 15u, 20u, 47u}) {
        SCOPED_TRACE(length);
        const uint32_t whole = length / 16 * 16;
        Bytes buffer = spPlain;
        AES_ctx enc = spContext(spCbcIv);
        AES_CBC_encrypt_buffer(&enc, buffer.data(), length);
        EXPECT_EQ(toHex(buffer.data(), whole), toHex(spCbcCipher.data(), whole));
        EXPECT_EQ(toHex(buffer.data() + whole, 64 - whole), toHex(spPlain.data() + whole, 64 - whole));
        EXPECT_EQ(toHex(enc.Iv, 16), whole ? toHex(spCbcCipher.data() + whole - 16, 16) : toHex(spCbcIv));

        AES_ctx dec = spContext(spCbcIv);
        AES_CBC_decrypt_buffer(&dec, buffer.data(), length);
        EXPECT_EQ(toHex(buffer), toHex(spPlain));
        EXPECT_EQ(toHex(dec.Iv, 16), toHex(enc.Iv, 16));
    }
}

// ---------------------------------------------------------------- Wycheproof

rapidjson::Document loadJson(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document doc;
    doc.Parse(content.c_str());
    return doc;
}

// PKCS#5/#7 padding, which callers of the cipher add and remove themselves.
Bytes pad(Bytes msg)
{
    const size_t n = 16 - msg.size() % 16;
    msg.insert(msg.end(), n, uint8_t(n));
    return msg;
}

bool unpad(Bytes& data)
{
    if (data.empty() || data.size() % 16 != 0)
        return false;
    const uint8_t n = data.back();
    if (n == 0 || n > 16)
        return false;
    for (size_t i = data.size() - n; i < data.size(); ++i)
        if (data[i] != n)
            return false;
    data.erase(data.end() - n, data.end());
    return true;
}

// Wycheproof aes_cbc_pkcs5_test.json: every vector of the 256-bit group.
// The 128- and 192-bit groups (tcId 1 to 144) are outside an AES-256
// interface and are skipped.
TEST(Aes256, WycheproofCbcPkcs5)
{
    const rapidjson::Document doc = loadJson("data/wycheproof/aes_cbc_pkcs5_test.json");
    ASSERT_TRUE(doc.IsObject());
    int run = 0, skipped = 0;
    for (const auto& group : doc["testGroups"].GetArray()) {
        const bool ours = group["keySize"].GetInt() == 256;
        for (const auto& t : group["tests"].GetArray()) {
            const int tcId = t["tcId"].GetInt();
            SCOPED_TRACE("tcId " + std::to_string(tcId));
            if (!ours) {
                EXPECT_LE(tcId, 144);
                ++skipped;
                continue;
            }
            ++run;
            const Bytes key = fromHex(t["key"].GetString());
            const Bytes iv = fromHex(t["iv"].GetString());
            const Bytes msg = fromHex(t["msg"].GetString());
            const Bytes ct = fromHex(t["ct"].GetString());
            const bool valid = std::string(t["result"].GetString()) == "valid";
            ASSERT_EQ(key.size(), 32u);
            ASSERT_EQ(iv.size(), 16u);

            AES_ctx ctx;
            Bytes plain = ct;
            AES_init_ctx_iv(&ctx, key.data(), iv.data());
            AES_CBC_decrypt_buffer(&ctx, plain.data(), uint32_t(plain.size()));
            const bool unpadded = unpad(plain);
            if (!valid) {
                EXPECT_FALSE(unpadded) << t["comment"].GetString();
                continue;
            }
            ASSERT_TRUE(unpadded);
            EXPECT_EQ(toHex(plain), toHex(msg));

            Bytes sealed = pad(msg);
            AES_init_ctx_iv(&ctx, key.data(), iv.data());
            AES_CBC_encrypt_buffer(&ctx, sealed.data(), uint32_t(sealed.size()));
            EXPECT_EQ(toHex(sealed), toHex(ct));
        }
    }
    EXPECT_EQ(run, 72);
    EXPECT_EQ(skipped, 144);
    EXPECT_EQ(run + skipped, doc["numberOfTests"].GetInt());
}

} // namespace
