#include "devicelib/currency/primitives/Streebog.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rhash.h>

#include "devicelib/currency/primitives/tests/hash_vectors.h"

using hashtest::FromHex;
using hashtest::ToHex;

namespace {

std::string Digest(const std::vector<uint8_t>& msg, int size, size_t chunk = 0)
{
    StreebogContext ctx;
    EXPECT_EQ(StreebogInit(&ctx, size), 1);
    if (chunk == 0) {
        EXPECT_EQ(StreebogUpdate(&ctx, msg.data(), msg.size()), 1);
    } else {
        for (size_t done = 0; done < msg.size(); done += chunk)
            StreebogUpdate(&ctx, msg.data() + done, std::min(chunk, msg.size() - done));
    }
    uint8_t out[64];
    EXPECT_EQ(StreebogFinal(out, &ctx), 1);
    return ToHex(out, static_cast<size_t>(size));
}

// librhash's GOST R 34.11-2012, an independent implementation; it writes the
// digest least significant byte first, so its bytes are reversed here.
std::string Rhash(const std::vector<uint8_t>& msg, int size)
{
    static const bool ready = (rhash_library_init(), true);
    (void)ready;
    unsigned char out[64];
    const unsigned id = size == 32 ? RHASH_GOST12_256 : RHASH_GOST12_512;
    EXPECT_EQ(rhash_msg(id, msg.data(), msg.size(), out), 0);
    std::reverse(out, out + size);
    return ToHex(out, static_cast<size_t>(size));
}

// RFC 6986, section 10.1: the 63-byte text of digits; its first byte '0'
// is the lowest byte of the printed message number.
std::vector<uint8_t> M1()
{
    const char* text = "012345678901234567890123456789012345678901234567890123456789012";
    return std::vector<uint8_t>(text, text + 63);
}

// RFC 6986, section 10.2: the message number as printed, most significant
// byte first; the message bytes are its reversal.
std::vector<uint8_t> M2()
{
    auto m = FromHex("fbe2e5f0eee3c820fbeafaebef20fffbf0e1e0f0f520e0ed20e8ece0ebe5f0f2"
                     "f120fff0eeec20f120faf2fee5e2202ce8f6f3ede220e8e6eee1e8f0f2d1202c"
                     "e8f0f2e5e220e5d1");
    std::reverse(m.begin(), m.end());
    return m;
}

} // namespace

// RFC 6986, section 10: our digests are the printed hash values, byte for
// byte in printed order.
TEST(Streebog, Rfc6986Examples)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> message;
        int size;
        const char* printed;
    };
    const Case cases[] = {
        {"M1", M1(), 64,
         "486f64c1917879417fef082b3381a4e211c324f074654c38823a7b76f830ad00"
         "fa1fbae42b1285c0352f227524bc9ab16254288dd6863dccd5b9f54a1ad0541b"},
        {"M1", M1(), 32, "00557be5e584fd52a449b16b0251d05d27f94ab76cbaa6da890b59d8ef1e159d"},
        {"M2", M2(), 64,
         "28fbc9bada033b1460642bdcddb90c3fb3e56c497ccd0f62b8a2ad4935e85f03"
         "7613966de4ee00531ae60f3b5a47f8dae06915d5f2f194996fcabf2622e6881e"},
        {"M2", M2(), 32, "508f7e553c06501d749a66fc28c6cac0b005746d97537fa85d9e40904efed29d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + std::to_string(c.size));
        EXPECT_EQ(Digest(c.message, c.size), c.printed);
        uint8_t out[64];
        ASSERT_EQ(StreebogDigest(c.message.data(), c.message.size(), out, c.size), out);
        EXPECT_EQ(ToHex(out, static_cast<size_t>(c.size)), c.printed);
    }
}

// The empty message: the byte reversal of the widely published digests
// (which other libraries write least significant byte first).
TEST(Streebog, EmptyMessage)
{
    std::string le256 = "3f539a213e97c802cc229d474c6aa32a825a360b2a933a949fd925208d9ce1bb";
    std::string le512 = "8e945da209aa869f0455928529bcae4679e9873ab707b55315f56ceb98bef0a7"
                        "362f715528356ee83cda5f2aac4c6ad2ba3a715c1bcd81cb8e9f90bf4c1c1a8a";
    auto reversed = [](const std::string& hex) {
        auto b = FromHex(hex);
        std::reverse(b.begin(), b.end());
        return ToHex(b);
    };
    EXPECT_EQ(Digest({}, 32), reversed(le256));
    EXPECT_EQ(Digest({}, 64), reversed(le512));
}

// Every length from 0 to 200 and a few long messages, in one chunk and in
// chunks, against librhash.
TEST(Streebog, MatchesLibrhash)
{
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 200; ++n)
        lengths.push_back(n);
    for (size_t n : {255u, 256u, 257u, 1000u, 4099u})
        lengths.push_back(n);
    for (size_t n : lengths) {
        std::vector<uint8_t> msg(n);
        for (size_t i = 0; i < n; ++i)
            msg[i] = static_cast<uint8_t>(i * 151 + n);
        for (int size : {32, 64}) {
            SCOPED_TRACE(std::to_string(n) + "/" + std::to_string(size));
            const std::string expected = Rhash(msg, size);
            EXPECT_EQ(Digest(msg, size), expected);
            if (n % 17 == 0) {
                EXPECT_EQ(Digest(msg, size, 13), expected);
            }
        }
    }
}

// A 64-byte message is compressed during the update; the final pads an
// empty block to 0...01.
TEST(Streebog, ExactBlockIsCompressedDuringUpdate)
{
    std::vector<uint8_t> msg(64);
    for (size_t i = 0; i < msg.size(); ++i)
        msg[i] = static_cast<uint8_t>(0xa0 + i);
    StreebogContext ctx;
    ASSERT_EQ(StreebogInit(&ctx, 64), 1);
    StreebogUpdate(&ctx, msg.data(), msg.size());
    EXPECT_EQ(ctx.n, 512u);
    EXPECT_EQ(ctx.index, 63);
    // The block was filled from byte 63 down: the first message byte is
    // the lowest byte of the block.
    EXPECT_EQ(ctx.m[63], 0xa0);
    EXPECT_EQ(ctx.m[0], 0xa0 + 63);
    uint8_t out[64];
    StreebogFinal(out, &ctx);
    EXPECT_EQ(ToHex(out, 64), Rhash(msg, 64));
}

TEST(Streebog, InitialValues)
{
    StreebogContext ctx;
    ASSERT_EQ(StreebogInit(&ctx, 32), 1);
    for (uint8_t b : ctx.h)
        ASSERT_EQ(b, 0x01);
    EXPECT_EQ(ctx.index, 63);
    EXPECT_EQ(ctx.size, 32);
    ASSERT_EQ(StreebogInit(&ctx, 64), 1);
    for (uint8_t b : ctx.h)
        ASSERT_EQ(b, 0x00);
    EXPECT_EQ(ctx.size, 64);
    EXPECT_EQ(ctx.n, 0u);
}

TEST(Streebog, RejectsOtherSizes)
{
    for (int size : {16, 48, 0, -1, 128}) {
        SCOPED_TRACE(size);
        StreebogContext ctx;
        std::memset(&ctx, 0x5c, sizeof ctx);
        EXPECT_EQ(StreebogInit(&ctx, size), 0);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&ctx);
        for (size_t i = 0; i < sizeof ctx; ++i)
            ASSERT_EQ(bytes[i], 0x5c) << "context touched at byte " << i;

        uint8_t out[64];
        std::memset(out, 0x77, sizeof out);
        EXPECT_EQ(StreebogDigest(reinterpret_cast<const uint8_t*>("abc"), 3, out, size), nullptr);
        for (uint8_t b : out)
            ASSERT_EQ(b, 0x77);
    }
}

TEST(Streebog, FinalClearsTheContext)
{
    for (int size : {32, 64}) {
        StreebogContext ctx;
        ASSERT_EQ(StreebogInit(&ctx, size), 1);
        const auto msg = M2();
        StreebogUpdate(&ctx, msg.data(), msg.size());
        uint8_t out[64];
        ASSERT_EQ(StreebogFinal(out, &ctx), 1);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&ctx);
        for (size_t i = 0; i < sizeof ctx; ++i)
            ASSERT_EQ(bytes[i], 0) << "byte " << i;
    }
}
