#include "devicelib/currency/primitives/Ripemd256.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devicelib/currency/primitives/tests/hash_vectors.h"

using hashtest::FromHex;
using hashtest::ToHex;

namespace {

std::string Digest(const std::vector<uint8_t>& msg)
{
    uint8_t out[32];
    Ripemd256Digest(msg.data(), msg.size(), out);
    return ToHex(out, sizeof out);
}

std::string InPieces(const std::vector<uint8_t>& msg, size_t chunk)
{
    Ripemd256Context ctx;
    Ripemd256Init(&ctx);
    Ripemd256Starts(&ctx);
    for (size_t done = 0; done < msg.size(); done += chunk)
        Ripemd256Update(&ctx, msg.data() + done, std::min(chunk, msg.size() - done));
    uint8_t out[32];
    Ripemd256Finish(&ctx, out);
    Ripemd256Free(&ctx);
    return ToHex(out, sizeof out);
}

std::vector<uint8_t> Bytes(const char* text)
{
    return std::vector<uint8_t>(text, text + std::strlen(text));
}

bool AllZero(const Ripemd256Context& ctx)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&ctx);
    for (size_t i = 0; i < sizeof ctx; ++i) {
        if (bytes[i] != 0)
            return false;
    }
    return true;
}

} // namespace

// The RIPEMD-256 test values on the RIPEMD authors' page.
TEST(Ripemd256, PublishedVectors)
{
    struct Case {
        const char* message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "02ba4c4e5f8ecd1877fc52d64d30e37a2d9774fb1e5d026380ae0168e3c5522d"},
        {"a", "f9333e45d857f5d90a91bab70a1eba0cfb1be4b0783c9acfcd883a9134692925"},
        {"abc", "afbd6e228b9d8cbbcef5ca2d03e6dba10ac0bc7dcbe4680e1e42d2e975459b65"},
        {"message digest", "87e971759a1ce47a514d5c914c392c9018c7c46bc14465554afcdf54a5070c0e"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Digest(Bytes(c.message)), c.digest) << '"' << c.message << '"';
}

// Messages of 55, 56 and 64 bytes (one- and two-block padding) and others,
// against the from-the-definition Python oracle data/ripemd256_reference.py,
// whole and in chunks of 1, 63, 64 and 65 bytes.
TEST(Ripemd256, MatchesReferenceWholeAndInPieces)
{
    size_t rows = 0;
    for (const auto& f : hashtest::ReadFields("ripemd256_vectors.txt")) {
        if (f.size() != 2 || f[0].rfind("counted:", 0) == 0)
            continue;
        ++rows;
        if (f[0] == "a*1000000") {
            EXPECT_EQ(Digest(std::vector<uint8_t>(1000000, 'a')), f[1]);
            continue;
        }
        const auto msg = FromHex(f[0]);
        SCOPED_TRACE(msg.size());
        EXPECT_EQ(Digest(msg), f[1]);
        for (size_t chunk : {size_t{1}, size_t{63}, size_t{64}, size_t{65}})
            EXPECT_EQ(InPieces(msg, chunk), f[1]) << "chunks of " << chunk;
    }
    EXPECT_GE(rows, 20u);
}

TEST(Ripemd256, InitZeroesAndStartsSetsTheChainingValues)
{
    Ripemd256Context ctx;
    std::memset(&ctx, 0x3c, sizeof ctx);
    Ripemd256Init(&ctx);
    EXPECT_TRUE(AllZero(ctx));

    std::memset(&ctx, 0x3c, sizeof ctx);
    Ripemd256Starts(&ctx);
    EXPECT_EQ(ctx.total[0], 0u);
    EXPECT_EQ(ctx.total[1], 0u);
    const uint32_t iv[8] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476,
                            0x76543210, 0xfedcba98, 0x89abcdef, 0x01234567};
    EXPECT_EQ(std::memcmp(ctx.state, iv, sizeof iv), 0);
    for (uint8_t b : ctx.buffer)
        ASSERT_EQ(b, 0x3c); // the buffer is left as it was

    // Starts again on a used context hashes the next message afresh.
    Ripemd256Update(&ctx, reinterpret_cast<const uint8_t*>("xyz"), 3);
    Ripemd256Starts(&ctx);
    Ripemd256Update(&ctx, reinterpret_cast<const uint8_t*>("abc"), 3);
    uint8_t out[32];
    Ripemd256Finish(&ctx, out);
    EXPECT_EQ(ToHex(out, 32), "afbd6e228b9d8cbbcef5ca2d03e6dba10ac0bc7dcbe4680e1e42d2e975459b65");
}

TEST(Ripemd256, CloneContinuesIndependently)
{
    const auto msg = Bytes("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq");
    Ripemd256Context a;
    Ripemd256Context b;
    Ripemd256Init(&a);
    Ripemd256Starts(&a);
    Ripemd256Update(&a, msg.data(), 20);
    Ripemd256Clone(&b, &a);
    Ripemd256Update(&a, msg.data() + 20, msg.size() - 20);
    Ripemd256Update(&b, msg.data() + 20, msg.size() - 20);
    uint8_t da[32];
    uint8_t db[32];
    Ripemd256Finish(&a, da);
    Ripemd256Finish(&b, db);
    EXPECT_EQ(ToHex(da, 32), Digest(msg));
    EXPECT_EQ(ToHex(db, 32), Digest(msg));
}

TEST(Ripemd256, ByteCountCarriesIntoTheHighWord)
{
    Ripemd256Context ctx;
    Ripemd256Init(&ctx);
    Ripemd256Starts(&ctx);
    ctx.total[0] = 0xfffffff0u; // 16 bytes short of the wrap, block-aligned
    const std::vector<uint8_t> msg(32, 0x11);
    Ripemd256Update(&ctx, msg.data(), msg.size());
    EXPECT_EQ(ctx.total[0], 0x10u);
    EXPECT_EQ(ctx.total[1], 1u);
}

// The length field of the padding: bits beyond 32 (messages of 512 MiB and
// more) go to its high word. The oracle's "counted" rows start the byte
// counter at a large block-aligned value instead of hashing gigabytes.
TEST(Ripemd256, LengthFieldCarriesHighBits)
{
    size_t rows = 0;
    for (const auto& f : hashtest::ReadFields("ripemd256_vectors.txt")) {
        if (f.size() != 2 || f[0].rfind("counted:", 0) != 0)
            continue;
        ++rows;
        const size_t colon = f[0].find(':', 8);
        ASSERT_NE(colon, std::string::npos);
        const uint64_t counted = std::stoull(f[0].substr(8, colon - 8), nullptr, 16);
        const auto msg = FromHex(f[0].substr(colon + 1));
        const uint64_t before = counted - msg.size();
        ASSERT_EQ(before % 64, 0u);

        Ripemd256Context ctx;
        Ripemd256Init(&ctx);
        Ripemd256Starts(&ctx);
        ctx.total[0] = static_cast<uint32_t>(before);
        ctx.total[1] = static_cast<uint32_t>(before >> 32);
        Ripemd256Update(&ctx, msg.data(), msg.size());
        uint8_t out[32];
        Ripemd256Finish(&ctx, out);
        EXPECT_EQ(ToHex(out, 32), f[1]) << f[0];
    }
    EXPECT_EQ(rows, 3u);
}

TEST(Ripemd256, FreeWipesEveryByte)
{
    Ripemd256Context ctx;
    Ripemd256Init(&ctx);
    Ripemd256Starts(&ctx);
    const auto msg = Bytes("some bytes left in the buffer");
    Ripemd256Update(&ctx, msg.data(), msg.size());
    uint8_t out[32];
    Ripemd256Finish(&ctx, out);
    EXPECT_FALSE(AllZero(ctx)); // finish does not wipe
    Ripemd256Free(&ctx);
    EXPECT_TRUE(AllZero(ctx));
    Ripemd256Free(nullptr); // ignored
}
