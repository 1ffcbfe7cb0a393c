#include "shared/bigint/uint256_t.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const uint256_t kMax = ~uint256_t();

// Reads lower-case hexadecimal without going through the class's own parser,
// so that the fixture checks the parser rather than trusting it.
uint256_t hex(const std::string& digits)
{
    std::string padded = std::string(64 - digits.size(), '0') + digits;
    uint64_t words[4];
    for (int i = 0; i < 4; ++i)
        words[i] = std::stoull(padded.substr(16 * i, 16), nullptr, 16);
    return uint256_t(uint128_t(words[0], words[1]), uint128_t(words[2], words[3]));
}

uint256_t pow2(unsigned k)
{
    return uint256_1 << k;
}

struct ArithCase {
    uint256_t a, b;
    unsigned shift;
    uint256_t sum, diff, prod;
    bool divisible;  // b is not 0
    uint256_t quot, rem, shl, shr;
    int cmp;
    std::string line;
};

struct TextCase {
    uint256_t a;
    unsigned base;
    std::string text;
};

// Cases computed with Python integers by data/gen_uint256_cases.py.
class Uint256Fixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::ifstream in("data/uint256_cases.txt");
        ASSERT_TRUE(in) << "data/uint256_cases.txt";
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string tag;
            fields >> tag;
            if (tag == "A") {
                std::string a, b, sum, diff, prod, quot, rem, shl, shr;
                ArithCase c;
                fields >> a >> b >> c.shift >> sum >> diff >> prod >> quot >> rem >> shl >> shr >> c.cmp;
                c.a = hex(a);
                c.b = hex(b);
                c.sum = hex(sum);
                c.diff = hex(diff);
                c.prod = hex(prod);
                c.divisible = quot != "-";
                if (c.divisible) {
                    c.quot = hex(quot);
                    c.rem = hex(rem);
                }
                c.shl = hex(shl);
                c.shr = hex(shr);
                c.line = line.substr(0, 160);
                arith().push_back(c);
            } else if (tag == "T") {
                std::string a;
                TextCase c;
                fields >> a >> c.base >> c.text;
                c.a = hex(a);
                text().push_back(c);
            }
        }
    }

    static std::vector<ArithCase>& arith()
    {
        static std::vector<ArithCase> cases;
        return cases;
    }
    static std::vector<TextCase>& text()
    {
        static std::vector<TextCase> cases;
        return cases;
    }
};

TEST_F(Uint256Fixture, ArithmeticAgreesWithPythonIntegers)
{
    ASSERT_GT(arith().size(), 400u);
    for (const ArithCase& c : arith()) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(c.a + c.b, c.sum);
        EXPECT_EQ(c.a - c.b, c.diff);
        EXPECT_EQ(c.a * c.b, c.prod);
        EXPECT_EQ(c.a << uint256_t(c.shift), c.shl);
        EXPECT_EQ(c.a >> uint256_t(c.shift), c.shr);
        EXPECT_EQ(c.a << c.shift, c.shl);
        EXPECT_EQ(c.a >> c.shift, c.shr);
        if (c.divisible) {
            EXPECT_EQ(c.a / c.b, c.quot);
            EXPECT_EQ(c.a % c.b, c.rem);
            const auto [q, r] = uint256_t::divmod(c.a, c.b);
            EXPECT_EQ(q, c.quot);
            EXPECT_EQ(r, c.rem);
        } else {
            EXPECT_THROW(c.a / c.b, std::domain_error);
            EXPECT_THROW(c.a % c.b, std::domain_error);
        }
        EXPECT_EQ(c.a == c.b, c.cmp == 0);
        EXPECT_EQ(c.a != c.b, c.cmp != 0);
        EXPECT_EQ(c.a < c.b, c.cmp < 0);
        EXPECT_EQ(c.a > c.b, c.cmp > 0);
        EXPECT_EQ(c.a <= c.b, c.cmp <= 0);
        EXPECT_EQ(c.a >= c.b, c.cmp >= 0);
    }
}

TEST_F(Uint256Fixture, CompoundAssignmentsMatchBinaryOperators)
{
    for (const ArithCase& c : arith()) {
        SCOPED_TRACE(c.line);
        uint256_t v = c.a;
        EXPECT_EQ(v += c.b, c.sum);
        v = c.a;
        EXPECT_EQ(v -= c.b, c.diff);
        v = c.a;
        EXPECT_EQ(v *= c.b, c.prod);
        v = c.a;
        EXPECT_EQ(v <<= uint256_t(c.shift), c.shl);
        v = c.a;
        EXPECT_EQ(v >>= uint256_t(c.shift), c.shr);
        if (c.divisible) {
            v = c.a;
            EXPECT_EQ(v /= c.b, c.quot);
            v = c.a;
            EXPECT_EQ(v %= c.b, c.rem);
        }
    }
}

// The uint128_t forms must equal the same operation on the widened operand.
TEST_F(Uint256Fixture, MixedOperandsActAsWidened)
{
    for (const ArithCase& c : arith()) {
        SCOPED_TRACE(c.line);
        const uint128_t small = c.b.lower();
        const uint256_t wide(small);
        EXPECT_EQ(c.a + small, c.a + wide);
        EXPECT_EQ(c.a - small, c.a - wide);
        EXPECT_EQ(c.a * small, c.a * wide);
        EXPECT_EQ(c.a & small, c.a & wide);
        EXPECT_EQ(c.a | small, c.a | wide);
        EXPECT_EQ(c.a ^ small, c.a ^ wide);
        EXPECT_EQ(c.a < small, c.a < wide);
        EXPECT_EQ(c.a == small, c.a == wide);
        EXPECT_EQ(small - c.a, wide - c.a);
        EXPECT_EQ(small * c.a, wide * c.a);
        EXPECT_EQ(small < c.a, wide < c.a);
        EXPECT_EQ(small >= c.a, wide >= c.a);
        EXPECT_EQ(c.a << uint128_t(c.shift), c.shl);
        if (small) {
            EXPECT_EQ(c.a / small, c.a / wide);
            EXPECT_EQ(c.a % small, c.a % wide);
        }
        if (c.a) {
            EXPECT_EQ(small / c.a, wide / c.a);
            EXPECT_EQ(small % c.a, wide % c.a);
            uint128_t target = small;
            target %= c.a;
            EXPECT_EQ(target, (wide % c.a).lower());
        }
        uint128_t target = small;
        target -= c.a;
        EXPECT_EQ(target, (wide - c.a).lower());
        target = small;
        target *= c.a;
        EXPECT_EQ(target, (wide * c.a).lower());
    }
}

TEST_F(Uint256Fixture, TextInEveryBaseAgreesWithPython)
{
    ASSERT_EQ(text().size() % 15, 0u);
    for (const TextCase& c : text()) {
        SCOPED_TRACE(c.text + " base " + std::to_string(c.base));
        EXPECT_EQ(c.a.str(static_cast<uint8_t>(c.base), 0), c.text);
        if (c.base == 10) {
            EXPECT_EQ(uint256_t(c.text), c.a);
        }
        if (c.base == 16) {
            EXPECT_EQ(uint256_t("0x" + c.text), c.a);
        }
    }
}

TEST(Uint256Text, ParsingTable)
{
    const struct {
        std::string text;
        uint256_t expected;
        const char* why;
    } cases[] = {
        {"0x" + std::string(64, 'f'), kMax, "all 256 bits"},
        {"0x" + std::string(65, 'f'), kMax, "only the lowest 256 bits are kept"},
        {"0x1" + std::string(64, '0'), uint256_0, "2^256 wraps to 0"},
        {"115792089237316195423570985008687907853269984665640564039457584007913129639936", uint256_0, "2^256 in decimal wraps"},
        {"115792089237316195423570985008687907853269984665640564039457584007913129639941", uint256_t(5), "2^256 + 5 wraps"},
        {"0xABCdef0123456789", uint256_t(0xabcdef0123456789ULL), "both letter cases"},
        {"18446744073709551616", pow2(64), "carry into the second word"},
        {"000123", uint256_t(123), "leading zeros change nothing"},
        {"0x000123", uint256_t(0x123), "leading zeros after the prefix"},
        {"123a", uint256_0, "decimal digits then a letter"},
        {"0x1g", uint256_0, "hex digit then g"},
        {"0X10", uint256_0, "capital X is not a prefix"},
        {"0x", uint256_0, "bare prefix"},
        {"", uint256_0, "empty text"},
        {"-1", uint256_0, "sign"},
        {"+1", uint256_0, "sign"},
        {" 1", uint256_0, "blank"},
        {"1.5", uint256_0, "decimal point"},
        {"12\n", uint256_0, "trailing newline"},
        {"ff", uint256_0, "hex digits need the prefix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(uint256_t(c.text), c.expected);
    }
}

TEST(Uint256Text, CheckedReadingTable)
{
    const uint256_t max64(UINT64_MAX);
    const struct {
        std::string text;
        uint256_t max;
        NumberTextE result;
        uint256_t expected;
    } cases[] = {
        {"0", kMax, NumberTextE::ok, uint256_0},
        {"000123", kMax, NumberTextE::ok, uint256_t(123)},
        {"0xABCdef0123456789", kMax, NumberTextE::ok, uint256_t(0xabcdef0123456789ULL)},
        {"0x" + std::string(64, 'f'), kMax, NumberTextE::ok, kMax},
        {"115792089237316195423570985008687907853269984665640564039457584007913129639935", kMax, NumberTextE::ok, kMax},
        {"115792089237316195423570985008687907853269984665640564039457584007913129639936", kMax,
         NumberTextE::tooLarge, {}},
        {"0x1" + std::string(64, '0'), kMax, NumberTextE::tooLarge, {}},
        {"0x" + std::string(65, 'f'), kMax, NumberTextE::tooLarge, {}},
        {"18446744073709551615", max64, NumberTextE::ok, max64},
        {"18446744073709551616", max64, NumberTextE::tooLarge, {}},
        {"18446744073709551621", max64, NumberTextE::tooLarge, {}},
        {"0x10000000000000000", max64, NumberTextE::tooLarge, {}},
        {"00000000000000000000000018446744073709551615", max64, NumberTextE::ok, max64},
        {"1000", uint256_t(999), NumberTextE::tooLarge, {}},
        {"999", uint256_t(999), NumberTextE::ok, uint256_t(999)},
        {"1", uint256_0, NumberTextE::tooLarge, {}},
        {"99999999999999999999x", max64, NumberTextE::notANumber, {}},
        {"", kMax, NumberTextE::notANumber, {}},
        {"0x", kMax, NumberTextE::notANumber, {}},
        {"0X10", kMax, NumberTextE::notANumber, {}},
        {"123a", kMax, NumberTextE::notANumber, {}},
        {"ff", kMax, NumberTextE::notANumber, {}},
        {"-1", kMax, NumberTextE::notANumber, {}},
        {"+1", kMax, NumberTextE::notANumber, {}},
        {" 1", kMax, NumberTextE::notANumber, {}},
        {"1.5", kMax, NumberTextE::notANumber, {}},
        {"1e3", kMax, NumberTextE::notANumber, {}},
        {"12\n", kMax, NumberTextE::notANumber, {}},
        {std::string("1\0" "2", 3), kMax, NumberTextE::notANumber, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        uint256_t value(77);
        EXPECT_EQ(ReadNumberText(c.text, c.max, &value), c.result);
        EXPECT_EQ(value, c.result == NumberTextE::ok ? c.expected : uint256_t(77)) << "set only when read";
    }
}

TEST(Uint256Text, StrTable)
{
    const struct {
        uint256_t value;
        uint8_t base;
        unsigned length;
        const char* expected;
    } cases[] = {
        {0, 16, 0, "00"},
        {15, 16, 0, "0f"},
        {255, 16, 0, "ff"},
        {256, 16, 0, "0100"},
        {4096, 16, 0, "1000"},
        {255, 16, 5, "000ff"},
        {256, 16, 3, "0100"},
        {0, 10, 0, "0"},
        {0, 2, 0, "0"},
        {5, 2, 0, "101"},
        {7, 8, 0, "7"},
        {42, 10, 5, "00042"},
        {42, 10, 1, "42"},
        {kMax, 10, 0, "115792089237316195423570985008687907853269984665640564039457584007913129639935"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.str(c.base, c.length), c.expected) << int(c.base) << " " << c.length;

    // The default arguments give decimal without padding.
    EXPECT_EQ(uint256_t(1234).str(), "1234");
}

TEST(Uint256Text, BaseOutsideRangeThrows)
{
    for (uint8_t base : {0, 1, 17, 255}) {
        try {
            (void)uint256_t(10).str(base, 0);
            ADD_FAILURE() << "no exception for base " << int(base);
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Base must be in the range 2-16");
        }
    }
}

TEST(Uint256Text, StreamUsesBaseField)
{
    const uint256_t v(255);
    const struct {
        std::ios_base::fmtflags base;
        const char* expected;
    } cases[] = {
        {std::ios_base::dec, "255"},
        {std::ios_base::hex, "ff"},
        {std::ios_base::oct, "377"},
        {std::ios_base::fmtflags(), ""},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        out.setf(c.base, std::ios_base::basefield);
        out << v;
        EXPECT_EQ(out.str(), c.expected);
    }

    std::ostringstream padded;
    padded << std::hex << std::showbase << std::uppercase << std::setw(6) << std::setfill('*') << uint256_t(15);
    EXPECT_EQ(padded.str(), "****0f");  // width and fill apply; showbase and uppercase do not
    std::ostringstream left;
    left << std::left << std::setw(4) << uint256_t(7) << "|";
    EXPECT_EQ(left.str(), "7   |");
}

TEST(Uint256Division, ZeroDivisorThrowsAndLeavesOperands)
{
    const uint256_t a = pow2(200) + 12345;
    auto expect_domain_error = [](auto&& operation) {
        try {
            operation();
            ADD_FAILURE() << "no exception";
        } catch (const std::domain_error& e) {
            EXPECT_STREQ(e.what(), "Error: division or modulus by 0");
        }
    };
    expect_domain_error([&] { (void)(a / uint256_0); });
    expect_domain_error([&] { (void)(a % uint256_0); });
    expect_domain_error([&] { (void)uint256_t::divmod(a, uint256_0); });
    expect_domain_error([&] { (void)(a / uint128_0); });
    expect_domain_error([&] { (void)(a % 0); });
    expect_domain_error([&] { (void)(uint128_t(7) / uint256_0); });
    expect_domain_error([&] { (void)(uint128_t(7) % uint256_0); });

    uint256_t target = a;
    expect_domain_error([&] { target /= uint256_0; });
    expect_domain_error([&] { target %= uint128_0; });
    EXPECT_EQ(target, a);
    uint128_t small(9);
    expect_domain_error([&] { small /= uint256_0; });
    expect_domain_error([&] { small %= uint256_0; });
    EXPECT_EQ(small, uint128_t(9));
}

TEST(Uint256Arithmetic, WrapAround)
{
    EXPECT_EQ(uint256_0 - uint256_1, kMax);
    EXPECT_EQ(kMax + uint256_1, uint256_0);
    EXPECT_EQ(-uint256_0, uint256_0);
    EXPECT_EQ(-uint256_1, kMax);
    EXPECT_EQ(+pow2(9), pow2(9));

    uint256_t v = kMax;
    EXPECT_EQ(v++, kMax);
    EXPECT_EQ(v, uint256_0);
    EXPECT_EQ(v--, uint256_0);
    EXPECT_EQ(v, kMax);
    EXPECT_EQ(++v, uint256_0);
    EXPECT_EQ(--v, kMax);
    // Carry across the half boundary.
    v = pow2(128) - 1;
    EXPECT_EQ(++v, pow2(128));
    EXPECT_EQ(--v, uint256_t(uint128_0, ~uint128_0));
}

TEST(Uint256Shift, CountsAtAndBeyondTheWidth)
{
    const uint256_t v(uint128_t(0x0123456789abcdefULL, 0xfedcba9876543210ULL),
                      uint128_t(0x1111111111111111ULL, 0x2222222222222222ULL));
    const struct {
        uint256_t count;
        uint256_t left, right;
    } cases[] = {
        {0, v, v},
        {128, uint256_t(v.lower(), uint128_0), uint256_t(uint128_0, v.upper())},
        {256, uint256_0, uint256_0},
        {257, uint256_0, uint256_0},
        {1000, uint256_0, uint256_0},
        {pow2(128), uint256_0, uint256_0},       // non-zero upper half of the count
        {pow2(128) + 1, uint256_0, uint256_0},
        {pow2(64), uint256_0, uint256_0},
        {-1, uint256_0, uint256_0},              // 2^64 - 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count.str());
        EXPECT_EQ(v << c.count, c.left);
        EXPECT_EQ(v >> c.count, c.right);
    }
    EXPECT_EQ(kMax << uint128_t(1, 0), uint256_0);  // uint128_t count of 2^64
}

TEST(Uint256Shift, BuiltInValueByCount)
{
    EXPECT_EQ(1 << uint256_t(255), pow2(255));
    EXPECT_EQ(true << uint256_t(3), uint256_t(8));
    EXPECT_EQ(static_cast<signed char>(-1) << uint256_t(64), uint256_t(uint128_0, uint128_t(~0ULL, 0)));
    EXPECT_EQ(-1 >> uint256_t(60), uint256_t(15));
    EXPECT_EQ(uint128_t(1, 0) << uint256_t(191), pow2(255));  // result is 256 bits wide
    EXPECT_EQ(uint128_t(1, 0) >> uint256_t(64), uint256_1);
}

TEST(Uint256Conversion, BuiltInsWidenTo64BitsOnly)
{
    const uint256_t low64 = pow2(64) - 1;
    EXPECT_EQ(uint256_t(-1), low64);
    EXPECT_EQ(uint256_t(static_cast<signed char>(-1)), low64);
    EXPECT_EQ(uint256_t(static_cast<short>(-2)), low64 - 1);
    EXPECT_EQ(uint256_t(static_cast<long long>(INT64_MIN)), pow2(63));
    EXPECT_EQ(uint256_t(static_cast<unsigned char>(200)), uint256_t(200u));
    EXPECT_EQ(uint256_t(true), uint256_1);
    EXPECT_EQ(uint256_t(false), uint256_0);
    EXPECT_EQ(uint256_t(uint128_t(5, 6)), uint256_t(uint128_0, uint128_t(5, 6)));
    EXPECT_EQ(uint256_t(-1) + uint256_t(1), pow2(64));  // no sign beyond 64 bits
}

TEST(Uint256Conversion, ToNarrowerTypesKeepsLowestBits)
{
    const uint256_t v(uint128_t(7, 8), uint128_t(0x1122334455667788ULL, 0x99aabbccddeeff01ULL));
    EXPECT_EQ(static_cast<unsigned char>(v), 0x01);
    EXPECT_EQ(static_cast<unsigned short>(v), 0xff01);
    EXPECT_EQ(static_cast<unsigned int>(v), 0xddeeff01u);
    EXPECT_EQ(static_cast<unsigned long long>(v), 0x99aabbccddeeff01ULL);
    EXPECT_EQ(static_cast<uint64_t>(v), 0x99aabbccddeeff01ULL);
    EXPECT_EQ(static_cast<uint128_t>(v), uint128_t(0x1122334455667788ULL, 0x99aabbccddeeff01ULL));
    EXPECT_EQ(v.upper(), uint128_t(7, 8));
    EXPECT_TRUE(static_cast<bool>(pow2(255)));
    EXPECT_FALSE(static_cast<bool>(uint256_0));
}

TEST(Uint256Logic, BoolNotAndOr)
{
    const uint256_t high = pow2(200), zero;
    EXPECT_TRUE(!zero);
    EXPECT_FALSE(!high);
    EXPECT_TRUE(high && uint256_1);
    EXPECT_FALSE(high && zero);
    EXPECT_TRUE(zero || high);
    EXPECT_FALSE(zero || uint128_0);
    EXPECT_TRUE(high && uint128_t(1, 0));
}

TEST(Uint256Bitwise, Uint128OperandHasZeroUpperHalf)
{
    const uint256_t v(uint128_t(0xaaaa, 0xbbbb), uint128_t(0xf0f0, 0x0ff0));
    const uint128_t m(0xffff, 0x00ff);
    EXPECT_EQ(v & m, uint256_t(uint128_0, uint128_t(0xf0f0, 0x00f0)));
    EXPECT_EQ(v | m, uint256_t(v.upper(), uint128_t(0xffff, 0x0fff)));
    EXPECT_EQ(v ^ m, uint256_t(v.upper(), uint128_t(0x0f0f, 0x0f0f)));
    uint256_t w = v;
    w &= m;
    EXPECT_EQ(w.upper(), uint128_0);
    w = v;
    w |= m;
    EXPECT_EQ(w.upper(), v.upper());
    EXPECT_EQ(~uint256_0, kMax);

    // A uint128_t target keeps the lowest 128 bits of the wide result.
    uint128_t t(0x1234, 0x5678);
    t |= v;
    EXPECT_EQ(t, uint128_t(0xf0f0 | 0x1234, 0x0ff0 | 0x5678));
    t = uint128_t(~0ULL, ~0ULL);
    t += uint256_1;
    EXPECT_EQ(t, uint128_0);
    t = uint128_1;
    t <<= uint256_t(128);
    EXPECT_EQ(t, uint128_0);
}

TEST(Uint256Value, BitsTable)
{
    const struct {
        uint256_t value;
        uint16_t bits;
    } cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {255, 8}, {pow2(64), 65}, {pow2(127), 128},
        {pow2(128), 129}, {pow2(128) - 1, 128}, {pow2(255), 256}, {kMax, 256},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.bits(), c.bits) << c.value.str(16);
}

TEST(Uint256Value, MovedFromReadsZero)
{
    uint256_t source = kMax;
    uint256_t target(std::move(source));
    EXPECT_EQ(target, kMax);
    EXPECT_EQ(source, uint256_0);  // NOLINT(bugprone-use-after-move)

    source = pow2(130);
    target = std::move(source);
    EXPECT_EQ(target, pow2(130));
    EXPECT_EQ(source, uint256_0);  // NOLINT(bugprone-use-after-move)

    uint256_t& alias = target;
    target = std::move(alias);
    EXPECT_EQ(target, pow2(130));  // moving onto itself keeps the value
}

// Values cross the library boundary as they lie in memory: upper half first,
// and within each half the upper 64-bit word first.
TEST(Uint256Value, MemoryLayout)
{
    const uint256_t v(uint128_t(1, 2), uint128_t(3, 4));
    uint64_t words[4];
    static_assert(sizeof(v) == sizeof(words));
    std::memcpy(words, &v, sizeof(words));
    EXPECT_EQ(words[0], 1u);
    EXPECT_EQ(words[1], 2u);
    EXPECT_EQ(words[2], 3u);
    EXPECT_EQ(words[3], 4u);
}

// Rows of a constant table are built at compile time, before any code runs.
struct Row {
    const char* name;
    uint256_t multiplier;
};
constinit const Row kRows[] = {{"eight", 100000000}, {"eighteen", uint256_t(1000000000000000000ULL)},
                               {"wide", uint256_t(uint128_1, uint128_0)}};
static_assert(uint256_t(uint128_1, uint128_0) == uint256_1 << 128);
static_assert(uint256_0 == 0 && uint256_1 == 1);
static_assert((uint256_t(1000000000000000000ULL) * uint256_t(1000000000000000000ULL)).bits() == 120);

TEST(Uint256Value, ConstantTable)
{
    EXPECT_EQ(kRows[0].multiplier.str(), "100000000");
    EXPECT_EQ(kRows[1].multiplier * kRows[1].multiplier, uint256_t("1000000000000000000000000000000000000"));
}

}  // namespace
