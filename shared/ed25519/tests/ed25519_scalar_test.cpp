// Arithmetic modulo L against Python's integers (data/make_vectors.py).
#include <gtest/gtest.h>

#include <cstring>

#include "shared/ed25519/Ed25519Scalar.h"
#include "shared/ed25519/tests/Ed25519TestData.h"

using namespace ed25519test;

namespace {

// L, little-endian (RFC 8032, section 5.1).
const char* const kL = "edd3f55c1a631258d69cf7a2def9de1400000000000000000000000000000010";

} // namespace

TEST(Ed25519Scalar, ReduceMatchesReference)
{
    // Includes 0, L, 2L, L - 1, L + 1 and 2^512 - 1.
    const auto cases = Cases("sc_reduce");
    ASSERT_GT(cases.size(), 10u);
    for (const auto& c : cases) {
        uint8_t s[64];
        std::memcpy(s, c[0].data(), 64);
        sc_reduce(s);
        EXPECT_EQ(ToHex(s, 32), ToHex(c[1].data(), 32)) << ToHex(c[0].data(), 64);
        EXPECT_EQ(0, std::memcmp(s + 32, c[0].data() + 32, 32)) << "upper half must stay";
    }
}

TEST(Ed25519Scalar, ReduceOfZeroAndOfL)
{
    uint8_t s[64] = {};
    sc_reduce(s);
    EXPECT_EQ(ToHex(s, 32), std::string(64, '0'));

    const auto l = Hex(kL);
    uint8_t t[64] = {};
    std::memcpy(t, l.data(), 32);
    sc_reduce(t);
    EXPECT_EQ(ToHex(t, 32), std::string(64, '0'));
}

TEST(Ed25519Scalar, MulAddMatchesReference)
{
    // Operands include 0, 1, L - 1, L, 2^255 and 2^256 - 1 (unreduced inputs).
    const auto cases = Cases("sc_muladd");
    ASSERT_GT(cases.size(), 10u);
    for (const auto& c : cases) {
        uint8_t s[32];
        sc_muladd(s, c[0].data(), c[1].data(), c[2].data());
        EXPECT_EQ(ToHex(s, 32), ToHex(c[3].data(), 32));
        // The result may overwrite an operand.
        uint8_t a[32];
        std::memcpy(a, c[0].data(), 32);
        sc_muladd(a, a, c[1].data(), c[2].data());
        EXPECT_EQ(ToHex(a, 32), ToHex(c[3].data(), 32));
    }
}
