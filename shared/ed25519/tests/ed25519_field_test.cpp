// GF(2^255 - 19): every operation against Python's integers on edge and
// random values (data/make_vectors.py), and the constant-time selections.
#include <gtest/gtest.h>

#include <cstring>

#include "shared/ed25519/Ed25519Field.h"
#include "shared/ed25519/tests/Ed25519TestData.h"

using namespace ed25519test;

namespace {

std::string Encoded(const fe f)
{
    uint8_t s[32];
    fe_tobytes(s, f);
    return ToHex(s, 32);
}

using Unary = void (*)(fe, const fe);
using Binary = void (*)(fe, const fe, const fe);

void Sq2(fe h, const fe f) { fe_sq2(h, f); }

} // namespace

TEST(Ed25519Field, UnaryOperationsMatchReference)
{
    const struct {
        const char* name;
        Unary op;
    } ops[] = {
        {"fe_neg", fe_neg},           {"fe_sq", fe_sq},           {"fe_sq2", Sq2},
        {"fe_mul121666", fe_mul121666}, {"fe_invert", fe_invert}, {"fe_pow22523", fe_pow22523},
    };
    for (const auto& op : ops) {
        const auto cases = Cases(op.name);
        ASSERT_GT(cases.size(), 20u) << op.name;
        for (const auto& c : cases) {
            fe f, h;
            fe_frombytes(f, c[0].data());
            op.op(h, f);
            EXPECT_EQ(Encoded(h), ToHex(c[1].data(), 32)) << op.name << " of " << ToHex(c[0].data(), 32);
            // The result may alias the operand.
            op.op(f, f);
            EXPECT_EQ(Encoded(f), ToHex(c[1].data(), 32)) << op.name << " in place";
        }
    }
}

TEST(Ed25519Field, BinaryOperationsMatchReference)
{
    const struct {
        const char* name;
        Binary op;
    } ops[] = {{"fe_add", fe_add}, {"fe_sub", fe_sub}, {"fe_mul", fe_mul}};
    for (const auto& op : ops) {
        const auto cases = Cases(op.name);
        ASSERT_GT(cases.size(), 20u) << op.name;
        for (const auto& c : cases) {
            fe f, g, h;
            fe_frombytes(f, c[0].data());
            fe_frombytes(g, c[1].data());
            op.op(h, f, g);
            EXPECT_EQ(Encoded(h), ToHex(c[2].data(), 32)) << op.name;
            op.op(f, f, g);
            EXPECT_EQ(Encoded(f), ToHex(c[2].data(), 32)) << op.name << " in place";
        }
    }
}

TEST(Ed25519Field, DecodingIgnoresBit255AndReducesAboveP)
{
    // Includes p, p + 1 (which must give 1), 2^255 - 1 and values with bit 255 set.
    for (const auto& c : Cases("fe_canon")) {
        fe f;
        fe_frombytes(f, c[0].data());
        EXPECT_EQ(Encoded(f), ToHex(c[1].data(), 32)) << ToHex(c[0].data(), 32);
    }
    uint8_t pPlusOne[32];
    std::memset(pPlusOne, 0xff, 32);
    pPlusOne[0] = 0xee;
    pPlusOne[31] = 0x7f;
    fe f, one;
    fe_frombytes(f, pPlusOne);
    fe_1(one);
    EXPECT_EQ(Encoded(f), Encoded(one));
}

TEST(Ed25519Field, SignAndZeroTestsUseTheCanonicalValue)
{
    const struct {
        uint8_t low;     // byte 0
        uint8_t high;    // byte 31
        uint8_t middle;  // bytes 1..30
        int negative;
        int nonzero;
    } rows[] = {
        {0x00, 0x00, 0x00, 0, 0}, // 0
        {0x01, 0x00, 0x00, 1, 1}, // 1
        {0xed, 0x7f, 0xff, 0, 0}, // p, which is 0
        {0xee, 0x7f, 0xff, 1, 1}, // p + 1, which is 1
        {0xec, 0x7f, 0xff, 0, 1}, // p - 1, even
        {0x00, 0x80, 0x00, 0, 0}, // bit 255 alone: ignored, so 0
    };
    for (const auto& r : rows) {
        uint8_t s[32];
        std::memset(s, r.middle, 32);
        s[0] = r.low;
        s[31] = r.high;
        fe f;
        fe_frombytes(f, s);
        EXPECT_EQ(fe_isnegative(f), r.negative) << ToHex(s, 32);
        EXPECT_EQ(fe_isnonzero(f), r.nonzero) << ToHex(s, 32);
    }
}

TEST(Ed25519Field, ConditionalMoveAndSwap)
{
    fe a, b, a0, b0;
    for (int i = 0; i < 10; ++i) {
        a[i] = a0[i] = 1000 + i;
        b[i] = b0[i] = -(2000 + i);
    }
    fe_cmov(a, b, 0);
    EXPECT_EQ(0, std::memcmp(a, a0, sizeof(fe)));
    fe_cmov(a, b, 1);
    EXPECT_EQ(0, std::memcmp(a, b0, sizeof(fe)));

    fe_copy(a, a0);
    fe_cswap(a, b, 0);
    EXPECT_EQ(0, std::memcmp(a, a0, sizeof(fe)));
    EXPECT_EQ(0, std::memcmp(b, b0, sizeof(fe)));
    fe_cswap(a, b, 1);
    EXPECT_EQ(0, std::memcmp(a, b0, sizeof(fe)));
    EXPECT_EQ(0, std::memcmp(b, a0, sizeof(fe)));
}

TEST(Ed25519Field, LongChainsStayWithinTheLimbBounds)
{
    // A thousand rounds of dependent sums, differences, squares and products
    // from the largest encodable input: a carry that let limbs drift would
    // overflow and break x * x^-1 = 1.
    uint8_t s[32];
    std::memset(s, 0xff, 32);
    fe x, y, inv, product;
    fe_frombytes(x, s);
    fe_copy(y, x);
    for (int i = 0; i < 1000; ++i) {
        fe_sq(y, y);
        fe_add(y, y, x);
        fe_mul(y, y, x);
        fe_sub(y, y, x);
    }
    fe_invert(inv, y);
    fe_mul(product, inv, y);
    fe one;
    fe_1(one);
    EXPECT_EQ(Encoded(product), Encoded(one));
}
