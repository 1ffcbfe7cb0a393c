// Point encoding, decoding and the two multiplications, against points that
// Python computed from the curve definition (data/make_vectors.py) and the
// public keys of RFC 8032, section 7.1.
#include <gtest/gtest.h>

#include <cstring>

#include "shared/ed25519/Ed25519Point.h"
#include "shared/ed25519/tests/Ed25519TestData.h"

using namespace ed25519test;

namespace {

// RFC 8032, section 7.1: the public keys of TEST 1, 2, 3, 1024 and SHA(abc).
const char* const kRfcPublicKeys[] = {
    "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a",
    "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c",
    "fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025",
    "278117fc144c72340f67d0f2316e8386ceffbf2b2428c9c51fef7c597f1d426e",
    "ec172b93ad5e563bf4932c70e1245034c35467ef2efd4d64ebf819683467e2bf",
};

void Negate(ge_p3* p)
{
    fe_neg(p->X, p->X);
    fe_neg(p->T, p->T);
}

std::string Encode(const ge_p3& p)
{
    uint8_t s[32];
    ge_p3_tobytes(s, &p);
    return ToHex(s, 32);
}

} // namespace

TEST(Ed25519Point, DecodeGivesTheNegationOfValidKeys)
{
    std::vector<std::string> keys(std::begin(kRfcPublicKeys), std::end(kRfcPublicKeys));
    for (const auto& c : Cases("scalarmult_base"))
        keys.push_back(ToHex(c[1].data(), 32));
    for (const auto& hex : keys) {
        const auto key = Hex(hex);
        ge_p3 p;
        ASSERT_EQ(ge_frombytes_negate_vartime(&p, key.data()), 0) << hex;
        ge_p2 projective;
        ge_p3_to_p2(&projective, &p);
        EXPECT_EQ(ge_is_on_curve(&projective), 0) << hex;
        // Decoding hands back -P; negated again it encodes as the input.
        const bool neutral = hex == "01" + std::string(62, '0'); // its own negation
        if (!neutral) {
            EXPECT_NE(Encode(p), hex);
        }
        Negate(&p);
        EXPECT_EQ(Encode(p), hex);
    }
}

TEST(Ed25519Point, DecodeRejectsYWithoutMatchingX)
{
    // y = 2: (y^2 - 1) / (d*y^2 + 1) is not a square mod p (checked in Python).
    uint8_t s[32] = {2};
    ge_p3 p;
    EXPECT_EQ(ge_frombytes_negate_vartime(&p, s), -1);
    s[31] = 0x80;
    EXPECT_EQ(ge_frombytes_negate_vartime(&p, s), -1);
}

TEST(Ed25519Point, DecodeAcceptsNonCanonicalForms)
{
    // y = p + 1 acts as y = 1, the neutral point; x = 0 is taken with either sign.
    uint8_t s[32];
    std::memset(s, 0xff, 32);
    s[0] = 0xee;
    s[31] = 0x7f;
    const std::string neutral = "01" + std::string(62, '0');
    for (uint8_t sign : {uint8_t(0x00), uint8_t(0x80)}) {
        ge_p3 p;
        s[31] = uint8_t(0x7f | sign);
        ASSERT_EQ(ge_frombytes_negate_vartime(&p, s), 0);
        EXPECT_EQ(Encode(p), neutral);
        uint8_t one[32] = {1};
        one[31] = sign;
        ASSERT_EQ(ge_frombytes_negate_vartime(&p, one), 0);
        EXPECT_EQ(Encode(p), neutral);
    }
}

TEST(Ed25519Point, OffCurvePointIsReported)
{
    ge_p2 p;
    ge_p2_0(&p);
    EXPECT_EQ(ge_is_on_curve(&p), 0);
    fe_1(p.X); // (1, 1) is not on the curve
    EXPECT_NE(ge_is_on_curve(&p), 0);
}

TEST(Ed25519Point, FixedBaseMultiplicationMatchesReference)
{
    const auto cases = Cases("scalarmult_base");
    ASSERT_GT(cases.size(), 10u);
    for (const auto& c : cases) {
        ge_p3 h;
        ge_scalarmult_base(&h, c[0].data());
        EXPECT_EQ(Encode(h), ToHex(c[1].data(), 32)) << ToHex(c[0].data(), 32);
    }
}

TEST(Ed25519Point, DoubleMultiplicationMatchesReference)
{
    const auto cases = Cases("double_scalarmult");
    ASSERT_GT(cases.size(), 5u);
    for (const auto& c : cases) {
        // The decoder gives -A; negate to get A itself.
        ge_p3 A;
        ASSERT_EQ(ge_frombytes_negate_vartime(&A, c[1].data()), 0);
        Negate(&A);
        ge_p2 r;
        ge_double_scalarmult_vartime(&r, c[0].data(), &A, c[2].data());
        uint8_t s[32];
        ge_tobytes(s, &r);
        EXPECT_EQ(ToHex(s, 32), ToHex(c[3].data(), 32));
    }
}

TEST(Ed25519Point, AdditionAndSubtractionAgree)
{
    // For P = 5B and Q = 3B: P + Q - Q == P, via cached and precomputed forms.
    uint8_t five[32] = {5}, three[32] = {3}, eight[32] = {8}, two[32] = {2};
    ge_p3 P, Q, sum, diff, expect;
    ge_scalarmult_base(&P, five);
    ge_scalarmult_base(&Q, three);
    ge_cached q;
    ge_p3_to_cached(&q, &Q);
    ge_p1p1 t;
    ge_add(&t, &P, &q);
    ge_p1p1_to_p3(&sum, &t);
    ge_scalarmult_base(&expect, eight);
    EXPECT_EQ(Encode(sum), Encode(expect));
    ge_sub(&t, &sum, &q);
    ge_p1p1_to_p3(&diff, &t);
    EXPECT_EQ(Encode(diff), Encode(P));
    ge_sub(&t, &P, &q);
    ge_p1p1_to_p3(&diff, &t);
    ge_scalarmult_base(&expect, two);
    EXPECT_EQ(Encode(diff), Encode(expect));
    ge_p3_dbl(&t, &Q);
    ge_p1p1_to_p3(&diff, &t);
    uint8_t six[32] = {6};
    ge_scalarmult_base(&expect, six);
    EXPECT_EQ(Encode(diff), Encode(expect));
}
