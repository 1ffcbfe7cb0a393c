#include "devicelib/currency/primitives/Groestl512.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devicelib/currency/primitives/tests/hash_vectors.h"

using hashtest::FromHex;
using hashtest::ToHex;

namespace {

std::string Hash(const std::vector<uint8_t>& msg, size_t chunk = 0)
{
    Groestl512Context ctx;
    Groestl512Init(&ctx);
    if (chunk == 0) {
        Groestl512Update(&ctx, msg.data(), msg.size());
    } else {
        for (size_t done = 0; done < msg.size(); done += chunk)
            Groestl512Update(&ctx, msg.data() + done, std::min(chunk, msg.size() - done));
    }
    uint8_t out[64];
    Groestl512Close(&ctx, out);
    return ToHex(out, sizeof out);
}

std::vector<uint8_t> Bytes(const char* text)
{
    return std::vector<uint8_t>(text, text + std::strlen(text));
}

} // namespace

// Published Groestl-512 digests: the final-round submission package's
// ShortMsgKAT_512 (Len = 0 and Len = 24, Msg = 1F877C) and the widely
// quoted digests of "abc" and of the pangram.
TEST(Groestl512, PublishedDigests)
{
    struct Case {
        std::vector<uint8_t> message;
        const char* digest;
    };
    const Case cases[] = {
        {{},
         "6d3ad29d279110eef3adbd66de2a0345a77baede1557f5d099fce0c03d6dc2ba"
         "8e6d4a6633dfbd66053c20faa87d1a11f39a7fbe4a6c2f009801370308fc4ad8"},
        {{0x1f, 0x87, 0x7c},
         "413907c17d8ca9e5477de5491914dc4eb621f35c96267f8e807affc0335dd8f6"
         "781c053ced249ff3c8c5a4d4ac62fe3d9e6660b30cc09621de7162e6c271d3c7"},
        {Bytes("abc"),
         "70e1c68c60df3b655339d67dc291cc3f1dde4ef343f11b23fdd44957693815a7"
         "5a8339c682fc28322513fd1f283c18e53cff2b264e06bf83a2f0ac8c1f6fbff6"},
        {Bytes("The quick brown fox jumps over the lazy dog"),
         "badc1f70ccd69e0cf3760c3f93884289da84ec13c70b3d12a53a7a8a4a513f99"
         "715d46288f55e1dbf926e6d084a0538e4eebfc91cf2b21452921ccde9131718d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hash(c.message), c.digest) << ToHex(c.message);
}

// Messages around the padding edges (119 bytes: one padding block; 120 to
// 127: two; 128: a block absorbed and one padding block) and longer ones,
// against an independent from-the-definition Python implementation
// (data/groestl512_reference.py), in one chunk and in odd chunks.
TEST(Groestl512, MatchesReferenceAcrossPaddingEdges)
{
    size_t rows = 0;
    for (const auto& f : hashtest::ReadFields("groestl512_vectors.txt")) {
        if (f.size() != 2 || f[0].rfind("double:", 0) == 0)
            continue;
        ++rows;
        const auto msg = FromHex(f[0]);
        SCOPED_TRACE(msg.size());
        EXPECT_EQ(Hash(msg), f[1]);
        for (size_t chunk : {size_t{1}, size_t{5}, size_t{127}, size_t{128}, size_t{129}})
            EXPECT_EQ(Hash(msg, chunk), f[1]) << "chunks of " << chunk;
    }
    EXPECT_GE(rows, 20u);
}

// A full buffer is compressed during absorbing, not held back.
TEST(Groestl512, FullBlockIsCompressedAtOnce)
{
    const std::vector<uint8_t> msg(256, 0x33);
    Groestl512Context ctx;
    Groestl512Init(&ctx);
    Groestl512Update(&ctx, msg.data(), 127);
    EXPECT_EQ(ctx.ptr, 127u);
    EXPECT_EQ(ctx.count, 0u);
    Groestl512Update(&ctx, msg.data(), 1);
    EXPECT_EQ(ctx.ptr, 0u);
    EXPECT_EQ(ctx.count, 1u);
    Groestl512Update(&ctx, msg.data(), 128);
    EXPECT_EQ(ctx.ptr, 0u);
    EXPECT_EQ(ctx.count, 2u);
}

// Close leaves the context as Init does, so it can hash the next message.
TEST(Groestl512, CloseReinitialises)
{
    Groestl512Context fresh;
    Groestl512Init(&fresh);
    EXPECT_EQ(fresh.state[126], 0x02);
    EXPECT_EQ(fresh.state[127], 0x00);

    Groestl512Context ctx;
    Groestl512Init(&ctx);
    const auto first = Bytes("first message, long enough to fill more than one block of the hash: "
                             "0123456789012345678901234567890123456789012345678901234567890123456789");
    const auto second = Bytes("abc");
    uint8_t out1[64];
    uint8_t out2[64];
    Groestl512Update(&ctx, first.data(), first.size());
    Groestl512Close(&ctx, out1);
    EXPECT_EQ(ctx.ptr, 0u);
    EXPECT_EQ(ctx.count, 0u);
    EXPECT_EQ(std::memcmp(ctx.state, fresh.state, sizeof ctx.state), 0);

    Groestl512Update(&ctx, second.data(), second.size());
    Groestl512Close(&ctx, out2);
    EXPECT_EQ(ToHex(out1, 64), Hash(first));
    EXPECT_EQ(ToHex(out2, 64), Hash(second));
}

// GroestlCoin's checksum hash: Groestl-512 of the Groestl-512 digest.
TEST(Groestl512, DoubleHash)
{
    std::string expected;
    for (const auto& f : hashtest::ReadFields("groestl512_vectors.txt")) {
        if (f.size() == 2 && f[0] == "double:616263")
            expected = f[1];
    }
    ASSERT_FALSE(expected.empty());

    Groestl512Context ctx;
    uint8_t once[64];
    uint8_t twice[64];
    Groestl512Init(&ctx);
    Groestl512Update(&ctx, "abc", 3);
    Groestl512Close(&ctx, once);
    Groestl512Init(&ctx);
    Groestl512Update(&ctx, once, sizeof once);
    Groestl512Close(&ctx, twice);
    EXPECT_EQ(ToHex(twice, 64), expected);
}
