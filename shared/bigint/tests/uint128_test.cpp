#include "shared/bigint/uint128_t.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// The compiler's own 128-bit integer is the reference.
__extension__ typedef unsigned __int128 native;

native to_native(const uint128_t& v)
{
    return (static_cast<native>(v.upper()) << 64) | v.lower();
}

uint128_t from_native(native v)
{
    return uint128_t(static_cast<uint64_t>(v >> 64), static_cast<uint64_t>(v));
}

std::string native_text(native v, unsigned base)
{
    std::string out;
    do {
        out.push_back("0123456789abcdef"[static_cast<unsigned>(v % base)]);
        v /= base;
    } while (v != 0);
    std::reverse(out.begin(), out.end());
    return out;
}

const uint128_t kMax = ~uint128_t();

// Operands of random bit length, so that quotients, carries and shifts of
// every size occur; a fixed seed keeps failures reproducible.
class RandomOperands {
public:
    native next()
    {
        const unsigned bits = std::uniform_int_distribution<unsigned>(0, 128)(engine_);
        const native value = (static_cast<native>(engine_()) << 64) | engine_();
        return bits == 0 ? 0 : bits == 128 ? value : value & ((static_cast<native>(1) << bits) - 1);
    }
    unsigned shift() { return std::uniform_int_distribution<unsigned>(0, 140)(engine_); }

private:
    std::mt19937_64 engine_{20240611};
};

TEST(Uint128Random, ArithmeticAgreesWithNative)
{
    RandomOperands random;
    for (int i = 0; i < 20000; ++i) {
        const native a = random.next(), b = random.next();
        const unsigned s = random.shift();
        const uint128_t x = from_native(a), y = from_native(b);
        SCOPED_TRACE(x.str(16) + " " + y.str(16) + " " + std::to_string(s));
        ASSERT_EQ(to_native(x + y), static_cast<native>(a + b));
        ASSERT_EQ(to_native(x - y), static_cast<native>(a - b));
        ASSERT_EQ(to_native(x * y), static_cast<native>(a * b));
        ASSERT_EQ(to_native(x & y), a & b);
        ASSERT_EQ(to_native(x | y), a | b);
        ASSERT_EQ(to_native(x ^ y), a ^ b);
        ASSERT_EQ(to_native(~x), static_cast<native>(~a));
        ASSERT_EQ(to_native(-x), static_cast<native>(-a));
        ASSERT_EQ(to_native(x << uint128_t(s)), s < 128 ? static_cast<native>(a << s) : 0);
        ASSERT_EQ(to_native(x >> uint128_t(s)), s < 128 ? a >> s : 0);
        ASSERT_EQ(x == y, a == b);
        ASSERT_EQ(x != y, a != b);
        ASSERT_EQ(x < y, a < b);
        ASSERT_EQ(x > y, a > b);
        ASSERT_EQ(x <= y, a <= b);
        ASSERT_EQ(x >= y, a >= b);
        ASSERT_EQ(x.bits(), a == 0 ? 0 : 128 - (a >> 64 ? __builtin_clzll(static_cast<uint64_t>(a >> 64))
                                                          : 64 + __builtin_clzll(static_cast<uint64_t>(a))));
        if (b != 0) {
            ASSERT_EQ(to_native(x / y), a / b);
            ASSERT_EQ(to_native(x % y), a % b);
            const auto [q, r] = uint128_t::divmod(x, y);
            ASSERT_EQ(to_native(q), a / b);
            ASSERT_EQ(to_native(r), a % b);
        }
        uint128_t z = x;
        z += y;
        ASSERT_EQ(to_native(z), static_cast<native>(a + b));
        z = x;
        z *= y;
        ASSERT_EQ(to_native(z), static_cast<native>(a * b));
        z = x;
        z >>= s;
        ASSERT_EQ(to_native(z), s < 128 ? a >> s : 0);
    }
}

TEST(Uint128Random, TextAgreesWithNative)
{
    RandomOperands random;
    for (int i = 0; i < 400; ++i) {
        const native a = random.next();
        const uint128_t x = from_native(a);
        for (unsigned base = 2; base <= 16; ++base) {
            std::string expected = native_text(a, base);
            if (base == 16 && expected.size() % 2 != 0)
                expected.insert(0, "0");
            ASSERT_EQ(x.str(static_cast<uint8_t>(base), 0), expected) << base;
        }
        ASSERT_EQ(uint128_t(native_text(a, 10)), x);
        ASSERT_EQ(uint128_t("0x" + native_text(a, 16)), x);
    }
}

TEST(Uint128Text, ParsingTable)
{
    const struct {
        std::string text;
        uint128_t expected;
        const char* why;
    } cases[] = {
        {"0x" + std::string(32, 'f'), kMax, "all 128 bits"},
        {"0x" + std::string(33, 'f'), kMax, "only the lowest 128 bits are kept"},
        {"0x1" + std::string(32, '0'), uint128_0, "2^128 wraps to 0"},
        {"340282366920938463463374607431768211456", uint128_0, "2^128 in decimal wraps"},
        {"340282366920938463463374607431768211457", uint128_1, "2^128 + 1 wraps"},
        {"0xDEADbeef", uint128_t(0xdeadbeefu), "both letter cases"},
        {"0007", uint128_t(7), "leading zeros"},
        {"7z", uint128_0, "decimal digit then a letter"},
        {"0xfg", uint128_0, "hex digit then g"},
        {"0X1", uint128_0, "capital X"},
        {"0x", uint128_0, "bare prefix"},
        {"", uint128_0, "empty"},
        {"-5", uint128_0, "sign"},
        {"5 ", uint128_0, "blank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(uint128_t(c.text), c.expected);
    }
}

TEST(Uint128Text, StrTable)
{
    const struct {
        uint128_t value;
        uint8_t base;
        unsigned length;
        const char* expected;
    } cases[] = {
        {0, 16, 0, "00"},
        {15, 16, 0, "0f"},
        {256, 16, 0, "0100"},
        {4096, 16, 0, "1000"},
        {0, 10, 0, "0"},
        {5, 2, 0, "101"},
        {42, 10, 5, "00042"},
        {kMax, 16, 0, "ffffffffffffffffffffffffffffffff"},
        {kMax, 10, 0, "340282366920938463463374607431768211455"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.str(c.base, c.length), c.expected) << int(c.base) << " " << c.length;
    EXPECT_EQ(uint128_t(99).str(), "99");

    for (uint8_t base : {0, 1, 17}) {
        try {
            (void)uint128_t(10).str(base, 0);
            ADD_FAILURE() << "no exception for base " << int(base);
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Base must be in the range [2, 16]");
        }
    }
}

TEST(Uint128Text, JstrSwitchesToExponentAt10To21)
{
    const uint128_t below("999999999999999999999");
    const struct {
        uint128_t value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {below, "999999999999999999999"},
        {below + 1, "1e+21"},
        {uint128_t("1234567890123456789012345"), "1.23457e+24"},
        {kMax, "3.40282e+38"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.jstr(), c.expected);
}

TEST(Uint128Text, StreamUsesBaseField)
{
    std::ostringstream out;
    out << uint128_t(255) << ' ' << std::hex << uint128_t(255) << ' ' << std::oct << uint128_t(255);
    EXPECT_EQ(out.str(), "255 ff 377");
    std::ostringstream none;
    none.unsetf(std::ios_base::basefield);
    none << uint128_t(255);
    EXPECT_EQ(none.str(), "");
    std::ostringstream padded;
    padded << std::setw(5) << std::setfill('.') << std::showbase << std::hex << uint128_t(1);
    EXPECT_EQ(padded.str(), "...01");
}

TEST(Uint128Division, ZeroDivisorThrowsAndLeavesTarget)
{
    const uint128_t a(5, 6);
    for (int op = 0; op < 5; ++op) {
        uint128_t target = a;
        try {
            switch (op) {
            case 0: (void)(a / uint128_0); break;
            case 1: (void)(a % uint128_0); break;
            case 2: (void)uint128_t::divmod(a, uint128_0); break;
            case 3: target /= 0; break;
            case 4: target %= uint128_0; break;
            }
            ADD_FAILURE() << "no exception, case " << op;
        } catch (const std::domain_error& e) {
            EXPECT_STREQ(e.what(), "Error: division or modulus by 0");
        }
        EXPECT_EQ(target, a);
    }
}

TEST(Uint128Arithmetic, EdgeValues)
{
    EXPECT_EQ(uint128_0 - uint128_1, kMax);
    EXPECT_EQ(kMax + 1, uint128_0);
    EXPECT_EQ(-uint128_0, uint128_0);
    uint128_t v = kMax;
    EXPECT_EQ(v++, kMax);
    EXPECT_EQ(v, uint128_0);
    EXPECT_EQ(--v, kMax);

    // Built-ins widen to 64 bits with their sign and no further.
    EXPECT_EQ(uint128_t(-1), uint128_t(0, ~0ULL));
    EXPECT_EQ(uint128_t(static_cast<short>(-1)), uint128_t(0, ~0ULL));
    EXPECT_EQ(uint128_t(true), uint128_1);

    const uint128_t x(0x0123456789abcdefULL, 0xfedcba9876543210ULL);
    EXPECT_EQ(x << 64, uint128_t(x.lower(), 0));
    EXPECT_EQ(x >> 64, uint128_t(0, x.upper()));
    EXPECT_EQ(x << 0, x);
    EXPECT_EQ(x << 128, uint128_0);
    EXPECT_EQ(x >> 128, uint128_0);
    EXPECT_EQ(x >> uint128_t(1, 0), uint128_0);  // count with a non-zero upper word
    EXPECT_EQ(1 << uint128_64, uint128_t(1, 0));
    EXPECT_EQ(static_cast<signed char>(-1) >> uint128_t(60), uint128_t(15));

    EXPECT_EQ(static_cast<unsigned char>(x), 0x10);
    EXPECT_EQ(static_cast<unsigned short>(x), 0x3210);
    EXPECT_EQ(static_cast<unsigned int>(x), 0x76543210u);
    EXPECT_EQ(static_cast<unsigned long long>(x), 0xfedcba9876543210ULL);

    EXPECT_TRUE(x && uint128_1);
    EXPECT_FALSE(x && uint128_0);
    EXPECT_TRUE(uint128_0 || x);
    EXPECT_TRUE(!uint128_0);

    EXPECT_EQ(uint128_0.bits(), 0);
    EXPECT_EQ(uint128_1.bits(), 1);
    EXPECT_EQ(kMax.bits(), 128);
    EXPECT_EQ(uint128_128, uint128_t(128));
    EXPECT_EQ(uint128_256, uint128_t(256));
}

TEST(Uint128Value, MoveAndLayout)
{
    uint128_t source(7, 9);
    uint128_t target(std::move(source));
    EXPECT_EQ(source, uint128_0);  // NOLINT(bugprone-use-after-move)
    source = uint128_t(3, 4);
    target = std::move(source);
    EXPECT_EQ(target, uint128_t(3, 4));
    EXPECT_EQ(source, uint128_0);  // NOLINT(bugprone-use-after-move)

    uint64_t words[2];
    std::memcpy(words, &target, sizeof(words));
    EXPECT_EQ(words[0], 3u);  // upper word first
    EXPECT_EQ(words[1], 4u);
}

}  // namespace
