#include "devicelib/currency/primitives/Isaac.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devicelib/currency/primitives/tests/hash_vectors.h"

namespace {

// data/isaac_vectors.txt, from the Python transcription
// data/isaac_reference.py: line 1 the block left by initialisation with an
// all-zero seed, lines 2 and 3 the next two blocks (Bob Jenkins' published
// randvect.txt), line 4 the block left by an initialisation without seed.
std::vector<std::vector<uint32_t>> Blocks()
{
    std::vector<std::vector<uint32_t>> blocks;
    for (const auto& f : hashtest::ReadFields("isaac_vectors.txt")) {
        std::vector<uint32_t> words;
        for (size_t i = 0; i + 8 <= f[0].size(); i += 8)
            words.push_back(static_cast<uint32_t>(std::stoul(f[0].substr(i, 8), nullptr, 16)));
        blocks.push_back(words);
    }
    return blocks;
}

void ExpectResults(const IsaacContext& ctx, const std::vector<uint32_t>& block)
{
    ASSERT_EQ(block.size(), 256u);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(ctx.results[i], block[i]) << "results[" << i << "]";
}

} // namespace

TEST(Isaac, ZeroSeedGivesTheReferenceOutput)
{
    const auto blocks = Blocks();
    ASSERT_EQ(blocks.size(), 4u);
    IsaacContext ctx;
    std::memset(&ctx, 0, sizeof ctx);
    IsaacInit(&ctx, true);
    EXPECT_EQ(ctx.count, 256u);
    ExpectResults(ctx, blocks[0]);

    // randvect.txt: the first word Jenkins' test program prints.
    IsaacGenerate(&ctx);
    EXPECT_EQ(ctx.results[0], 0xf650e4c8u);
    EXPECT_EQ(ctx.results[1], 0xe448e96du);
    ExpectResults(ctx, blocks[1]);
    EXPECT_EQ(ctx.count, 256u); // generating leaves count alone
    IsaacGenerate(&ctx);
    ExpectResults(ctx, blocks[2]);
    EXPECT_EQ(ctx.c, 3u);
}

// Without the seed flag whatever stands in the result table is ignored.
TEST(Isaac, UnseededInitIgnoresTheResultTable)
{
    const auto blocks = Blocks();
    ASSERT_EQ(blocks.size(), 4u);
    for (uint32_t fill : {0u, 0xdeadbeefu, 0xffffffffu}) {
        IsaacContext ctx;
        std::memset(&ctx, 0, sizeof ctx);
        for (auto& w : ctx.results)
            w = fill;
        IsaacInit(&ctx, false);
        ExpectResults(ctx, blocks[3]);
    }
}

// Draws run from results[255] down to results[0]; the 257th starts a new block.
TEST(Isaac, DrawOrder)
{
    const auto blocks = Blocks();
    ASSERT_EQ(blocks.size(), 4u);
    IsaacContext ctx;
    std::memset(&ctx, 0, sizeof ctx);
    IsaacInit(&ctx, true);
    EXPECT_EQ(IsaacNext(&ctx), blocks[0][255]);
    EXPECT_EQ(ctx.count, 255u);
    for (int i = 254; i >= 1; --i)
        ASSERT_EQ(IsaacNext(&ctx), blocks[0][i]);
    EXPECT_EQ(IsaacNext(&ctx), blocks[0][0]); // the 256th draw
    EXPECT_EQ(ctx.count, 0u);
    EXPECT_EQ(IsaacNext(&ctx), blocks[1][255]); // the 257th
    EXPECT_EQ(ctx.count, 255u);
    EXPECT_EQ(IsaacNext(&ctx), blocks[1][254]);
}

TEST(Isaac, SameSeedSameSequence)
{
    auto seeded = [](IsaacContext* ctx, uint8_t junk, uint32_t flip) {
        std::memset(ctx, junk, sizeof *ctx); // memory, a, b and c are set by init
        for (int i = 0; i < 256; ++i)
            ctx->results[i] = 0x01000193u * static_cast<uint32_t>(i + 1);
        ctx->results[17] ^= flip;
        IsaacInit(ctx, true);
    };
    IsaacContext a;
    IsaacContext b;
    IsaacContext c;
    seeded(&a, 0x00, 0);
    seeded(&b, 0xff, 0);
    seeded(&c, 0x00, 1); // one seed bit differs
    int equal = 0;
    for (int i = 0; i < 1000; ++i) {
        const uint32_t x = IsaacNext(&a);
        ASSERT_EQ(x, IsaacNext(&b)) << "draw " << i;
        equal += x == IsaacNext(&c) ? 1 : 0;
    }
    EXPECT_LT(equal, 4);
}

// A record whose count was never set by IsaacInit must not be read past
// the end of its table.
TEST(Isaac, CountBeyondTheTableStartsAFreshBlock)
{
    IsaacContext ctx;
    std::memset(&ctx, 0, sizeof ctx);
    IsaacInit(&ctx, true);
    ctx.count = 1000;
    const uint32_t first = IsaacNext(&ctx);
    EXPECT_EQ(ctx.count, 255u);
    EXPECT_EQ(first, ctx.results[255]);
}

TEST(Isaac, SeededFromTheSystemAndWiped)
{
    IsaacContext a{}, b{};
    ASSERT_TRUE(IsaacSeedFromSystem(&a));
    ASSERT_TRUE(IsaacSeedFromSystem(&b));
    EXPECT_EQ(a.count, 256u);
    // Two seeds of 8192 bits from the system never give the same first words.
    bool differ = false;
    for (int i = 0; i < 4; ++i)
        differ |= IsaacNext(&a) != IsaacNext(&b);
    EXPECT_TRUE(differ);

    IsaacWipe(&a);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&a);
    for (size_t i = 0; i < sizeof a; ++i)
        ASSERT_EQ(bytes[i], 0) << i;
}
