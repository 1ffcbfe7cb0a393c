#include "devicelib/currency/primitives/Blake2b.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devicelib/currency/primitives/tests/hash_vectors.h"

using hashtest::FromHex;
using hashtest::ToHex;

namespace {

struct Row {
    size_t outlen;
    std::vector<uint8_t> key;
    std::vector<uint8_t> personal;
    std::vector<uint8_t> message;
    std::string digest;
};

// Written once from Python's hashlib.blake2b by data/blake2b_vectors.py.
std::vector<Row> FixtureRows()
{
    std::vector<Row> rows;
    for (const auto& f : hashtest::ReadFields("blake2b_vectors.txt")) {
        if (f.size() != 5)
            continue;
        rows.push_back({std::stoul(f[0]), FromHex(f[1]), FromHex(f[2]), FromHex(f[3]), f[4]});
    }
    return rows;
}

int InitFor(Blake2bState* s, const Row& row)
{
    if (!row.key.empty())
        return Blake2bInitKey(s, row.outlen, row.key.data(), row.key.size());
    if (!row.personal.empty())
        return Blake2bInitPersonal(s, row.outlen, row.personal.data(), row.personal.size());
    return Blake2bInit(s, row.outlen);
}

// Three-step form with the message cut into chunks of the given size.
std::string ThreeStep(const Row& row, size_t chunk)
{
    Blake2bState s;
    EXPECT_EQ(InitFor(&s, row), 0);
    size_t done = 0;
    while (done < row.message.size()) {
        const size_t n = std::min(chunk, row.message.size() - done);
        EXPECT_EQ(Blake2bUpdate(&s, row.message.data() + done, n), 0);
        done += n;
    }
    uint8_t out[64];
    EXPECT_EQ(Blake2bFinal(&s, out, row.outlen), 0);
    return ToHex(out, row.outlen);
}

} // namespace

// RFC 7693, Appendix A: BLAKE2b-512 of "abc".
TEST(Blake2b, Rfc7693AppendixA)
{
    uint8_t out[64];
    ASSERT_EQ(Blake2b("abc", 3, out, sizeof out), 0);
    EXPECT_EQ(ToHex(out, 64),
              "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d1"
              "7d87c5392aab792dc252d5de4533cc9518d38aa8dbf1925ab92386edd4009923");
}

// The BLAKE2 package's blake2b-kat.txt, first entry: empty message, key 00..3f.
TEST(Blake2b, KeyedKnownAnswer)
{
    uint8_t key[64];
    for (int i = 0; i < 64; ++i)
        key[i] = static_cast<uint8_t>(i);
    uint8_t out[64];
    ASSERT_EQ(Blake2bKeyed(nullptr, 0, key, sizeof key, out, sizeof out), 0);
    EXPECT_EQ(ToHex(out, 64),
              "10ebb67700b1868efb4417987acf4690ae9d972fb7a590c2f02871799aaa4786"
              "b5e996e8f0f4eb981fc214b005f42d2ff4233499391653df7aefcbc13fc51568");
}

// Unkeyed, keyed (including the package's KAT shape with a 64-byte key) and
// personalised digests of lengths 1 to 64 against hashlib, through the
// one-shot functions and the three-step form fed in several chunk sizes.
TEST(Blake2b, MatchesHashlib)
{
    const auto rows = FixtureRows();
    ASSERT_GE(rows.size(), 80u);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.outlen) + " " + ToHex(row.key) + " " + ToHex(row.personal) + " " +
                     std::to_string(row.message.size()));
        for (size_t chunk : {size_t{1}, size_t{7}, size_t{128}, size_t{129}, size_t{4096}})
            EXPECT_EQ(ThreeStep(row, chunk), row.digest) << "chunks of " << chunk;

        uint8_t out[64];
        if (row.personal.empty()) {
            const int rc = row.key.empty()
                               ? Blake2b(row.message.data(), static_cast<uint32_t>(row.message.size()), out, row.outlen)
                               : Blake2bKeyed(row.message.data(), static_cast<uint32_t>(row.message.size()),
                                              row.key.data(), row.key.size(), out, row.outlen);
            ASSERT_EQ(rc, 0);
            EXPECT_EQ(ToHex(out, row.outlen), row.digest);
        }
    }
}

// The digest length is in the parameter block, so the shorter standard
// digests are not prefixes of the longer ones.
TEST(Blake2b, DigestLengthIsPartOfTheParameters)
{
    uint8_t d28[28];
    uint8_t d32[32];
    uint8_t d64[64];
    ASSERT_EQ(Blake2b("", 0, d28, sizeof d28), 0);
    ASSERT_EQ(Blake2b("", 0, d32, sizeof d32), 0);
    ASSERT_EQ(Blake2b("", 0, d64, sizeof d64), 0);
    EXPECT_NE(std::memcmp(d28, d32, 28), 0);
    EXPECT_NE(std::memcmp(d32, d64, 32), 0);

    // Word 0 of the block: digest length, key length, fanout 1, depth 1.
    Blake2bState s;
    ASSERT_EQ(Blake2bInit(&s, 32), 0);
    EXPECT_EQ(s.h[0], 0x6a09e667f3bcc908ULL ^ 0x01010020ULL);
    for (int i = 1; i < 8; ++i)
        EXPECT_NE(s.h[i], 0u);
    EXPECT_EQ(s.outlen, 32u);
    EXPECT_EQ(s.buflen, 0u);
    EXPECT_EQ(s.last_node, 0);
}

TEST(Blake2b, EmptyMessageIsOneFinalCompressionOfZeros)
{
    Blake2bState s;
    ASSERT_EQ(Blake2bInit(&s, 64), 0);
    uint8_t out[64];
    ASSERT_EQ(Blake2bFinal(&s, out, sizeof out), 0);
    EXPECT_EQ(s.t[0], 0u);
    EXPECT_EQ(s.t[1], 0u);
    EXPECT_EQ(s.f[0], ~0ULL);
    EXPECT_EQ(s.f[1], 0u);
    // Published BLAKE2b-512 of the empty string.
    EXPECT_EQ(ToHex(out, 64),
              "786a02f742015903c6c6fd852552d272912f4740e15847618a86e217f71f5419"
              "d25e1031afee585313896444934eb04b903a685b1448b755d56f701afe9be2ce");
}

// A message that ends on a block boundary keeps its last block for the
// final compression, which then runs with t = 128 and the flag set.
TEST(Blake2b, FullBlockIsHeldForTheFinalStep)
{
    std::vector<uint8_t> msg(128, 0x5a);
    Blake2bState s;
    ASSERT_EQ(Blake2bInit(&s, 32), 0);
    ASSERT_EQ(Blake2bUpdate(&s, msg.data(), msg.size()), 0);
    EXPECT_EQ(s.buflen, 128u);
    EXPECT_EQ(s.t[0], 0u);
    uint8_t out[32];
    ASSERT_EQ(Blake2bFinal(&s, out, sizeof out), 0);
    EXPECT_EQ(s.t[0], 128u);

    // One byte more compresses the first block during the update.
    ASSERT_EQ(Blake2bInit(&s, 32), 0);
    msg.push_back(1);
    ASSERT_EQ(Blake2bUpdate(&s, msg.data(), msg.size()), 0);
    EXPECT_EQ(s.t[0], 128u);
    EXPECT_EQ(s.buflen, 1u);
}

TEST(Blake2b, ByteCounterCarriesIntoTheHighWord)
{
    Blake2bState s;
    ASSERT_EQ(Blake2bInit(&s, 64), 0);
    s.t[0] = ~0ULL - 127; // one block short of the wrap
    std::vector<uint8_t> msg(129, 0);
    ASSERT_EQ(Blake2bUpdate(&s, msg.data(), 129), 0);
    EXPECT_EQ(s.t[0], 0u);
    EXPECT_EQ(s.t[1], 1u);
}

TEST(Blake2b, RejectsBadLengths)
{
    const uint8_t key[65] = {1};
    const uint8_t personal[17] = {2};
    uint8_t out[80];
    for (size_t outlen : {size_t{0}, size_t{65}}) {
        SCOPED_TRACE(outlen);
        Blake2bState s;
        EXPECT_EQ(Blake2bInit(&s, outlen), -1);
        EXPECT_EQ(Blake2bInitKey(&s, outlen, key, 32), -1);
        EXPECT_EQ(Blake2bInitPersonal(&s, outlen, personal, 16), -1);
        EXPECT_EQ(Blake2b("abc", 3, out, outlen), -1);
        EXPECT_EQ(Blake2bKeyed("abc", 3, key, 32, out, outlen), -1);
    }

    struct KeyCase {
        const void* key;
        size_t keylen;
    };
    for (const KeyCase& c : {KeyCase{nullptr, 32}, KeyCase{key, 0}, KeyCase{key, 65}}) {
        SCOPED_TRACE(c.keylen);
        Blake2bState s;
        EXPECT_EQ(Blake2bInitKey(&s, 32, c.key, c.keylen), -1);
        EXPECT_EQ(Blake2bKeyed("abc", 3, c.key, c.keylen, out, 32), -1);
    }

    struct PersonalCase {
        const void* personal;
        size_t length;
    };
    for (const PersonalCase& c :
         {PersonalCase{personal, 15}, PersonalCase{personal, 17}, PersonalCase{personal, 0},
          PersonalCase{nullptr, 16}}) {
        SCOPED_TRACE(c.length);
        Blake2bState s;
        EXPECT_EQ(Blake2bInitPersonal(&s, 32, c.personal, c.length), -1);
    }
}

TEST(Blake2b, FinalChecksItsOutput)
{
    Blake2bState s;
    uint8_t out[80];

    // A buffer smaller than the configured length: refused, nothing written.
    ASSERT_EQ(Blake2bInit(&s, 32), 0);
    std::memset(out, 0xaa, sizeof out);
    EXPECT_EQ(Blake2bFinal(&s, out, 31), -1);
    for (uint8_t b : out)
        ASSERT_EQ(b, 0xaa);
    EXPECT_EQ(Blake2bFinal(&s, nullptr, 32), -1);

    // A larger buffer gets exactly outlen bytes; the rest stays as it was.
    ASSERT_EQ(Blake2bFinal(&s, out, sizeof out), 0);
    uint8_t expected[32];
    ASSERT_EQ(Blake2b(nullptr, 0, expected, sizeof expected), 0);
    EXPECT_EQ(std::memcmp(out, expected, 32), 0);
    for (size_t i = 32; i < sizeof out; ++i)
        ASSERT_EQ(out[i], 0xaa);

    // A second final on the same state is refused and writes nothing.
    std::memset(out, 0xbb, sizeof out);
    EXPECT_EQ(Blake2bFinal(&s, out, sizeof out), -1);
    for (uint8_t b : out)
        ASSERT_EQ(b, 0xbb);

    // Re-initialising makes the state usable again.
    ASSERT_EQ(Blake2bInit(&s, 32), 0);
    EXPECT_EQ(Blake2bFinal(&s, out, 32), 0);
    EXPECT_EQ(std::memcmp(out, expected, 32), 0);
}

// A parameter block may carry a digest length above 64; such a state has
// no digest to give and must not copy past the 64-byte chaining value.
TEST(Blake2b, OversizedDigestLengthInParameterBlockIsRefusedAtFinal)
{
    Blake2bParam param{};
    param.digest_length = 200;
    param.fanout = 1;
    param.depth = 1;
    Blake2bState s;
    ASSERT_EQ(Blake2bInitParam(&s, &param), 0);
    uint8_t out[256];
    std::memset(out, 0xcc, sizeof out);
    EXPECT_EQ(Blake2bFinal(&s, out, sizeof out), -1);
    for (uint8_t b : out)
        ASSERT_EQ(b, 0xcc);
}

// Blake2bInitParam with the block the personalised init builds gives the same state.
TEST(Blake2b, InitParamMatchesPersonalInit)
{
    Blake2bParam param{};
    param.digest_length = 28;
    param.fanout = 1;
    param.depth = 1;
    std::memcpy(param.personal, "0123456789abcdef", 16);
    Blake2bState a;
    Blake2bState b;
    ASSERT_EQ(Blake2bInitParam(&a, &param), 0);
    ASSERT_EQ(Blake2bInitPersonal(&b, 28, "0123456789abcdef", 16), 0);
    EXPECT_EQ(std::memcmp(a.h, b.h, sizeof a.h), 0);
    EXPECT_EQ(a.outlen, b.outlen);
}
