// Amount text and multipliers.

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>

#include "shared/tools/TSTools.h"

namespace {

uint256_t U(const char* decimal) { return uint256_t(std::string(decimal)); }
uint256_t Pow10(int n) { return uint256_t("1" + std::string(static_cast<size_t>(n), '0')); }
const uint256_t kMax = ~uint256_t(0);

TEST(StringFromAmount, Cases) {
    struct Case {
        uint256_t amount;
        uint256_t multiplier;
        const char* suffix;
        const char* text;
    };
    const Case cases[] = {
        {150000000, Pow10(8), "", "1.5"},
        {1, Pow10(8), "", "0.00000001"},
        {0, Pow10(8), "", "0"},
        {0, Pow10(8), "BTC", "0 BTC"},
        {100000000, Pow10(8), "", "1"},              // no point for a whole amount
        {123456789, Pow10(8), "BTC", "1.23456789 BTC"},
        {1050, 1000, "", "1.05"},
        {1000000000000000001ull, Pow10(18), "ETH", "1.000000000000000001 ETH"},
        {7, 1, "", "7"},                            // multiplier 1: no fraction ever
        {5, 0, "BTC", "0"},                         // zero multiplier: "0", no suffix
        {0, 0, "", "0"},
        // The fraction is the remainder's decimal digits, which is the true
        // fraction only for a power of ten.
        {10, 3, "", "3.1"},
        {151, 150, "", "1.001"},
        {299, 150, "", "1.149"},
        // Multipliers near the top of the range: the leading-zero count stops
        // where the next product would pass 2^256 instead of wrapping round.
        {1, kMax, "", "0.000000000000000000000000000000000000000000000000000000000000000000000000000001"},
        {U("57896044618658097711785492504343953926634992332820282019728792003956564819968"), kMax, "",
         "0.57896044618658097711785492504343953926634992332820282019728792003956564819968"},
        {kMax, kMax, "", "1"},
        {kMax, Pow10(77), "", "1.15792089237316195423570985008687907853269984665640564039457584007913129639935"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSTools::stringFromAmount(c.amount, c.multiplier, c.suffix), c.text)
            << c.amount.str(10, 0) << " / " << c.multiplier.str(10, 0);
    }
}

TEST(DenominatedAmount, Cases) {
    struct Case {
        std::string text;
        uint256_t multiplier;
        uint256_t amount;
    };
    const Case cases[] = {
        {"1.5", Pow10(8), 150000000},
        {"1", Pow10(8), 100000000},
        {"1.", Pow10(8), 100000000},
        {"0.123456789", Pow10(8), 12345678},   // cut, not rounded
        {"0.999999999", Pow10(8), 99999999},
        {".5", Pow10(8), 50000000},
        {"7.9", 1, 7},
        {" 2 . 5 ", Pow10(6), 2500000},        // pieces are trimmed
        {"\t2.5\n", Pow10(6), 2500000},
        {"1.2.3", Pow10(8), 120000000},        // pieces after the second ignored
        {"2,5", Pow10(6), 0},                  // a comma is not a digit
        {"-1", Pow10(6), 0},                   // nor is a sign
        {"1e5", Pow10(6), 0},
        {"abc", Pow10(6), 0},
        {"", Pow10(6), 0},
        {".", Pow10(6), 0},
        {"1.5", 0, 0},                         // zero multiplier
        // "0x" in front makes the joined digits hexadecimal.
        {"0x1.5", Pow10(8), U("5637144576")},  // 0x150000000
        {"1", Pow10(77), Pow10(77)},
        {"0.00000000000000000000000000000000000000000000000000000000000000000000000000001", Pow10(77), 1},
        // A multiplier that is not a power of ten still counts its places.
        {"1.5", 150, 150},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSTools::denominatedAmount(c.text, c.multiplier), c.amount) << c.text;
    }
}

// Vectors from data/amounts_vectors.py (exact integer arithmetic in Python).
TEST(AmountText, PythonVectorsBothWays) {
    std::ifstream in("data/amounts_vectors.txt");
    ASSERT_TRUE(in) << "data/amounts_vectors.txt";
    std::string line;
    int strings = 0;
    int readings = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string kind, a, b;
        int places = 0;
        fields >> kind >> places >> a >> b;
        ASSERT_TRUE(fields) << line;
        const uint256_t multiplier = TSTools::DecimalPlacesToMultiplier(places);
        if (kind == "S") {
            const uint256_t amount(a);
            EXPECT_EQ(TSTools::stringFromAmount(amount, multiplier, ""), b) << line;
            // The text reads back to the same amount.
            EXPECT_EQ(TSTools::denominatedAmount(b, multiplier), amount) << line;
            ++strings;
        } else {
            ASSERT_EQ(kind, "D") << line;
            EXPECT_EQ(TSTools::denominatedAmount(a, multiplier), uint256_t(b)) << line;
            ++readings;
        }
    }
    EXPECT_GT(strings, 0);
    EXPECT_GT(readings, 0);
}

TEST(Multiplier, DecimalPlaces) {
    struct Case {
        uint256_t multiplier;
        unsigned long long places;
    };
    const Case cases[] = {
        {0, 0}, {1, 0}, {9, 0}, {10, 1}, {99, 1}, {150, 2}, {Pow10(18), 18}, {Pow10(77), 77}, {kMax, 77},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSTools::MultiplierToDecimalPlaces(c.multiplier), c.places) << c.multiplier.str(10, 0);
    }
}

TEST(Multiplier, FromDecimalPlaces) {
    struct Case {
        unsigned long long places;
        uint256_t multiplier;
    };
    const Case cases[] = {
        {0, 1},
        {1, 10},
        {18, Pow10(18)},
        {77, Pow10(77)},
        // From 78 places on the product wraps modulo 2^256 (Python: 10**n % 2**256).
        {78, U("73663286101470436611432119930496737173840122674875487684339327936694962880512")},
        {255, U("57896044618658097711785492504343953926634992332820282019728792003956564819968")},
        {256, 0},
        {1000, 0},
        {ULLONG_MAX, 0},  // answers at once, no 2^64 multiplications
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSTools::DecimalPlacesToMultiplier(c.places), c.multiplier) << c.places;
    }
}

TEST(Multiplier, PlacesRoundTrip) {
    for (unsigned long long n = 0; n <= 77; ++n) {
        EXPECT_EQ(TSTools::MultiplierToDecimalPlaces(TSTools::DecimalPlacesToMultiplier(n)), n);
    }
}

} // namespace
