// The byte-limb field of X25519, on values whose answers follow from
// p = 2^255 - 19 by hand, and identities over many inputs.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "shared/appcrypto/F25519.h"

namespace {

using Element = std::array<uint8_t, 32>;

Element Bytes(uint8_t low, uint8_t middle, uint8_t high)
{
    Element e;
    e.fill(middle);
    e[0] = low;
    e[31] = high;
    return e;
}

Element Normalized(Element e)
{
    f25519_normalize(e.data());
    return e;
}

Element Small(uint32_t v)
{
    Element e;
    f25519_load(e.data(), v);
    return e;
}

} // namespace

TEST(F25519, Normalize)
{
    const struct {
        Element in;
        Element out;
    } rows[] = {
        {Bytes(0xed, 0xff, 0x7f), Small(0)},          // p
        {Bytes(0xee, 0xff, 0x7f), Small(1)},          // p + 1
        {Bytes(0xec, 0xff, 0x7f), Bytes(0xec, 0xff, 0x7f)}, // p - 1 stays
        {Bytes(0xff, 0xff, 0x7f), Small(18)},         // 2^255 - 1
        {Bytes(0xff, 0xff, 0xff), Small(37)},         // 2^256 - 1 = 2p + 37
        {Bytes(0x00, 0x00, 0x80), Small(19)},         // 2^255
    };
    for (const auto& r : rows)
        EXPECT_EQ(Normalized(r.in), r.out);
}

TEST(F25519, ArithmeticIdentities)
{
    // x * x^-1 = 1, (x + y) - y = x, x + (-x) = 0, sqrt(x^2)^2 = x^2, and a
    // constant product equal to the general one, over edge and mixed values.
    const Element values[] = {
        Small(1), Small(2), Small(9), Small(486662), Bytes(0xec, 0xff, 0x7f), Bytes(0xff, 0xff, 0xff),
        Bytes(0x12, 0x34, 0x56), Bytes(0x00, 0x80, 0x00), Bytes(0xee, 0xff, 0x7f),
    };
    const Element one = Small(1), zero = Small(0);
    for (const auto& x : values) {
        for (const auto& y : values) {
            Element t;
            f25519_add(t.data(), x.data(), y.data());
            f25519_sub(t.data(), t.data(), y.data());
            EXPECT_EQ(Normalized(t), Normalized(x));
            f25519_sub(t.data(), x.data(), y.data());
            f25519_add(t.data(), t.data(), y.data());
            EXPECT_EQ(Normalized(t), Normalized(x));
        }
        Element inv, product, neg, sum, square, root, rootSquared, c1, c2;
        f25519_inv__distinct(inv.data(), x.data());
        f25519_mul__distinct(product.data(), inv.data(), x.data());
        EXPECT_EQ(Normalized(product), one);
        f25519_neg(neg.data(), x.data());
        f25519_add(sum.data(), neg.data(), x.data());
        EXPECT_EQ(Normalized(sum), zero);
        f25519_mul__distinct(square.data(), x.data(), x.data());
        f25519_sqrt(root.data(), square.data());
        f25519_mul__distinct(rootSquared.data(), root.data(), root.data());
        EXPECT_EQ(Normalized(rootSquared), Normalized(square));
        const Element k = Small(121665);
        f25519_mul_c(c1.data(), x.data(), 121665);
        f25519_mul__distinct(c2.data(), x.data(), k.data());
        EXPECT_EQ(Normalized(c1), Normalized(c2));
    }
    Element inv;
    f25519_inv__distinct(inv.data(), zero.data());
    EXPECT_EQ(Normalized(inv), zero);
}

TEST(F25519, SelectAndEqual)
{
    const Element a = Small(5), b = Bytes(1, 2, 3);
    Element d;
    f25519_select(d.data(), a.data(), b.data(), 0);
    EXPECT_EQ(d, a);
    f25519_select(d.data(), a.data(), b.data(), 1);
    EXPECT_EQ(d, b);
    EXPECT_EQ(f25519_eq(a.data(), a.data()), 1);
    EXPECT_EQ(f25519_eq(a.data(), b.data()), 0);
    Element c = a;
    c[31] ^= 0x80; // a difference in the last byte only
    EXPECT_EQ(f25519_eq(a.data(), c.data()), 0);
}
