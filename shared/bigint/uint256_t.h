// uint256_t: unsigned 256-bit integer, exact modulo 2^256. Every amount, fee,
// balance and multiplier is one of these.
//
// The layout (upper uint128_t, then lower) is part of the interface: values
// cross the library boundary in it, so it is pinned by static_asserts below.
// Construction and the cheap operators are constexpr so that tables holding
// these values are constant-initialised.
#ifndef TS_SHARED_BIGINT_UINT256_T_H
#define TS_SHARED_BIGINT_UINT256_T_H

#include "shared/bigint/uint128_t.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class uint256_t {
public:
    constexpr uint256_t() noexcept = default;
    constexpr uint256_t(const uint256_t& rhs) noexcept = default;
    constexpr uint256_t& operator=(const uint256_t& rhs) noexcept = default;

    // A moved-from value reads 0.
    constexpr uint256_t(uint256_t&& rhs) noexcept : UPPER(rhs.UPPER), LOWER(rhs.LOWER)
    {
        rhs.UPPER = uint128_t();
        rhs.LOWER = uint128_t();
    }
    constexpr uint256_t& operator=(uint256_t&& rhs) noexcept
    {
        if (this != &rhs) {
            UPPER = rhs.UPPER;
            LOWER = rhs.LOWER;
            rhs.UPPER = uint128_t();
            rhs.LOWER = uint128_t();
        }
        return *this;
    }

    // Built-in integers: widened to 64 bits with their sign, that pattern is
    // the lowest 64 bits (-1 becomes 2^64 - 1, not 2^256 - 1).
    template <std::integral T>
    constexpr uint256_t(T value) noexcept : UPPER(), LOWER(value) {}

    constexpr uint256_t(const uint128_t& lower) noexcept : UPPER(), LOWER(lower) {}
    constexpr uint256_t(const uint128_t& upper, const uint128_t& lower) noexcept : UPPER(upper), LOWER(lower) {}

    // "0x" + hexadecimal digits, or decimal digits; any bad character gives 0.
    // Right for text the program writes itself; text from outside goes
    // through ReadNumberText, where a bad or oversized number is no zero.
    explicit uint256_t(const std::string& text) noexcept;

    // Conversions keep the lowest bits. uint64_t is unsigned long here, so it
    // is offered besides unsigned long long.
    constexpr explicit operator bool() const noexcept { return static_cast<bool>(UPPER) || static_cast<bool>(LOWER); }
    constexpr explicit operator unsigned char() const noexcept { return static_cast<unsigned char>(LOWER); }
    constexpr explicit operator unsigned short() const noexcept { return static_cast<unsigned short>(LOWER); }
    constexpr explicit operator unsigned int() const noexcept { return static_cast<unsigned int>(LOWER); }
    constexpr explicit operator unsigned long() const noexcept { return static_cast<unsigned long>(LOWER); }
    constexpr explicit operator unsigned long long() const noexcept { return static_cast<unsigned long long>(LOWER); }
    constexpr explicit operator uint128_t() const noexcept { return LOWER; }

    // Bitwise. A uint128_t operand has a zero upper half: & clears ours,
    // | and ^ leave it.
    constexpr uint256_t operator&(const uint256_t& rhs) const noexcept { return uint256_t(UPPER & rhs.UPPER, LOWER & rhs.LOWER); }
    constexpr uint256_t operator|(const uint256_t& rhs) const noexcept { return uint256_t(UPPER | rhs.UPPER, LOWER | rhs.LOWER); }
    constexpr uint256_t operator^(const uint256_t& rhs) const noexcept { return uint256_t(UPPER ^ rhs.UPPER, LOWER ^ rhs.LOWER); }
    constexpr uint256_t operator~() const noexcept { return uint256_t(~UPPER, ~LOWER); }
    constexpr uint256_t operator&(const uint128_t& rhs) const noexcept { return *this & uint256_t(rhs); }
    constexpr uint256_t operator|(const uint128_t& rhs) const noexcept { return *this | uint256_t(rhs); }
    constexpr uint256_t operator^(const uint128_t& rhs) const noexcept { return *this ^ uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t operator&(T rhs) const noexcept { return *this & uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t operator|(T rhs) const noexcept { return *this | uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t operator^(T rhs) const noexcept { return *this ^ uint256_t(rhs); }
    constexpr uint256_t& operator&=(const uint256_t& rhs) noexcept { UPPER &= rhs.UPPER; LOWER &= rhs.LOWER; return *this; }
    constexpr uint256_t& operator|=(const uint256_t& rhs) noexcept { UPPER |= rhs.UPPER; LOWER |= rhs.LOWER; return *this; }
    constexpr uint256_t& operator^=(const uint256_t& rhs) noexcept { UPPER ^= rhs.UPPER; LOWER ^= rhs.LOWER; return *this; }
    constexpr uint256_t& operator&=(const uint128_t& rhs) noexcept { return *this &= uint256_t(rhs); }
    constexpr uint256_t& operator|=(const uint128_t& rhs) noexcept { return *this |= uint256_t(rhs); }
    constexpr uint256_t& operator^=(const uint128_t& rhs) noexcept { return *this ^= uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t& operator&=(T rhs) noexcept { return *this &= uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t& operator|=(T rhs) noexcept { return *this |= uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t& operator^=(T rhs) noexcept { return *this ^= uint256_t(rhs); }

    // Logical shifts; a count of 256 or more gives 0.
    constexpr uint256_t operator<<(const uint256_t& rhs) const noexcept
    {
        if (rhs.UPPER || rhs.LOWER >= uint128_t(256))
            return uint256_t();
        const unsigned shift = static_cast<unsigned>(rhs.LOWER);
        if (shift == 0)
            return *this;
        if (shift == 128)
            return uint256_t(LOWER, uint128_t());
        if (shift < 128)
            return uint256_t((UPPER << shift) | (LOWER >> (128 - shift)), LOWER << shift);
        return uint256_t(LOWER << (shift - 128), uint128_t());
    }
    constexpr uint256_t operator>>(const uint256_t& rhs) const noexcept
    {
        if (rhs.UPPER || rhs.LOWER >= uint128_t(256))
            return uint256_t();
        const unsigned shift = static_cast<unsigned>(rhs.LOWER);
        if (shift == 0)
            return *this;
        if (shift == 128)
            return uint256_t(uint128_t(), UPPER);
        if (shift < 128)
            return uint256_t(UPPER >> shift, (UPPER << (128 - shift)) | (LOWER >> shift));
        return uint256_t(uint128_t(), UPPER >> (shift - 128));
    }
    constexpr uint256_t operator<<(const uint128_t& rhs) const noexcept { return *this << uint256_t(rhs); }
    constexpr uint256_t operator>>(const uint128_t& rhs) const noexcept { return *this >> uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t operator<<(T rhs) const noexcept { return *this << uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t operator>>(T rhs) const noexcept { return *this >> uint256_t(rhs); }
    constexpr uint256_t& operator<<=(const uint256_t& rhs) noexcept { return *this = *this << rhs; }
    constexpr uint256_t& operator>>=(const uint256_t& rhs) noexcept { return *this = *this >> rhs; }
    constexpr uint256_t& operator<<=(const uint128_t& rhs) noexcept { return *this = *this << uint256_t(rhs); }
    constexpr uint256_t& operator>>=(const uint128_t& rhs) noexcept { return *this = *this >> uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t& operator<<=(T rhs) noexcept { return *this <<= uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t& operator>>=(T rhs) noexcept { return *this >>= uint256_t(rhs); }

    // Logical; both operands are always evaluated.
    constexpr bool operator!() const noexcept { return !static_cast<bool>(*this); }
    constexpr bool operator&&(const uint256_t& rhs) const noexcept { return static_cast<bool>(*this) && static_cast<bool>(rhs); }
    constexpr bool operator||(const uint256_t& rhs) const noexcept { return static_cast<bool>(*this) || static_cast<bool>(rhs); }
    constexpr bool operator&&(const uint128_t& rhs) const noexcept { return *this && uint256_t(rhs); }
    constexpr bool operator||(const uint128_t& rhs) const noexcept { return *this || uint256_t(rhs); }
    template <std::integral T> constexpr bool operator&&(T rhs) const noexcept { return *this && uint256_t(rhs); }
    template <std::integral T> constexpr bool operator||(T rhs) const noexcept { return *this || uint256_t(rhs); }

    // Comparison: the upper halves decide unless they are equal.
    constexpr bool operator==(const uint256_t& rhs) const noexcept { return UPPER == rhs.UPPER && LOWER == rhs.LOWER; }
    constexpr bool operator!=(const uint256_t& rhs) const noexcept { return !(*this == rhs); }
    constexpr bool operator<(const uint256_t& rhs) const noexcept { return UPPER != rhs.UPPER ? UPPER < rhs.UPPER : LOWER < rhs.LOWER; }
    constexpr bool operator>(const uint256_t& rhs) const noexcept { return rhs < *this; }
    constexpr bool operator<=(const uint256_t& rhs) const noexcept { return !(rhs < *this); }
    constexpr bool operator>=(const uint256_t& rhs) const noexcept { return !(*this < rhs); }
    constexpr bool operator==(const uint128_t& rhs) const noexcept { return *this == uint256_t(rhs); }
    constexpr bool operator!=(const uint128_t& rhs) const noexcept { return *this != uint256_t(rhs); }
    constexpr bool operator<(const uint128_t& rhs) const noexcept { return *this < uint256_t(rhs); }
    constexpr bool operator>(const uint128_t& rhs) const noexcept { return *this > uint256_t(rhs); }
    constexpr bool operator<=(const uint128_t& rhs) const noexcept { return *this <= uint256_t(rhs); }
    constexpr bool operator>=(const uint128_t& rhs) const noexcept { return *this >= uint256_t(rhs); }
    template <std::integral T> constexpr bool operator==(T rhs) const noexcept { return *this == uint256_t(rhs); }
    template <std::integral T> constexpr bool operator!=(T rhs) const noexcept { return *this != uint256_t(rhs); }
    template <std::integral T> constexpr bool operator<(T rhs) const noexcept { return *this < uint256_t(rhs); }
    template <std::integral T> constexpr bool operator>(T rhs) const noexcept { return *this > uint256_t(rhs); }
    template <std::integral T> constexpr bool operator<=(T rhs) const noexcept { return *this <= uint256_t(rhs); }
    template <std::integral T> constexpr bool operator>=(T rhs) const noexcept { return *this >= uint256_t(rhs); }

    // Arithmetic modulo 2^256; the carry or borrow passes from the lower half.
    constexpr uint256_t operator+(const uint256_t& rhs) const noexcept
    {
        const uint128_t lower = LOWER + rhs.LOWER;
        return uint256_t(UPPER + rhs.UPPER + uint128_t(lower < LOWER ? 1 : 0), lower);
    }
    constexpr uint256_t operator-(const uint256_t& rhs) const noexcept
    {
        const uint128_t lower = LOWER - rhs.LOWER;
        return uint256_t(UPPER - rhs.UPPER - uint128_t(lower > LOWER ? 1 : 0), lower);
    }
    constexpr uint256_t operator*(const uint256_t& rhs) const noexcept
    {
        // Full product of the lower halves; the cross terms only reach the
        // upper half and the product of the upper halves falls off the top.
        uint256_t result = mul128(LOWER, rhs.LOWER);
        result.UPPER += UPPER * rhs.LOWER + LOWER * rhs.UPPER;
        return result;
    }
    constexpr uint256_t operator+(const uint128_t& rhs) const noexcept { return *this + uint256_t(rhs); }
    constexpr uint256_t operator-(const uint128_t& rhs) const noexcept { return *this - uint256_t(rhs); }
    constexpr uint256_t operator*(const uint128_t& rhs) const noexcept { return *this * uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t operator+(T rhs) const noexcept { return *this + uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t operator-(T rhs) const noexcept { return *this - uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t operator*(T rhs) const noexcept { return *this * uint256_t(rhs); }
    constexpr uint256_t& operator+=(const uint256_t& rhs) noexcept { return *this = *this + rhs; }
    constexpr uint256_t& operator-=(const uint256_t& rhs) noexcept { return *this = *this - rhs; }
    constexpr uint256_t& operator*=(const uint256_t& rhs) noexcept { return *this = *this * rhs; }
    constexpr uint256_t& operator+=(const uint128_t& rhs) noexcept { return *this += uint256_t(rhs); }
    constexpr uint256_t& operator-=(const uint128_t& rhs) noexcept { return *this -= uint256_t(rhs); }
    constexpr uint256_t& operator*=(const uint128_t& rhs) noexcept { return *this *= uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t& operator+=(T rhs) noexcept { return *this += uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t& operator-=(T rhs) noexcept { return *this -= uint256_t(rhs); }
    template <std::integral T> constexpr uint256_t& operator*=(T rhs) noexcept { return *this *= uint256_t(rhs); }

    // Division: std::domain_error "Error: division or modulus by 0" for a zero
    // divisor; compound forms leave the target unchanged then.
    uint256_t operator/(const uint256_t& rhs) const;
    uint256_t operator%(const uint256_t& rhs) const;
    uint256_t operator/(const uint128_t& rhs) const { return *this / uint256_t(rhs); }
    uint256_t operator%(const uint128_t& rhs) const { return *this % uint256_t(rhs); }
    template <std::integral T> uint256_t operator/(T rhs) const { return *this / uint256_t(rhs); }
    template <std::integral T> uint256_t operator%(T rhs) const { return *this % uint256_t(rhs); }
    uint256_t& operator/=(const uint256_t& rhs);
    uint256_t& operator%=(const uint256_t& rhs);
    uint256_t& operator/=(const uint128_t& rhs) { return *this /= uint256_t(rhs); }
    uint256_t& operator%=(const uint128_t& rhs) { return *this %= uint256_t(rhs); }
    template <std::integral T> uint256_t& operator/=(T rhs) { return *this /= uint256_t(rhs); }
    template <std::integral T> uint256_t& operator%=(T rhs) { return *this %= uint256_t(rhs); }

    // (quotient, remainder) of lhs / rhs; the object it is called on plays no part.
    static std::pair<uint256_t, uint256_t> divmod(const uint256_t& lhs, const uint256_t& rhs);

    constexpr uint256_t& operator++() noexcept { return *this += uint256_t(1); }
    constexpr uint256_t& operator--() noexcept { return *this -= uint256_t(1); }
    constexpr uint256_t operator++(int) noexcept { const uint256_t old(*this); ++*this; return old; }
    constexpr uint256_t operator--(int) noexcept { const uint256_t old(*this); --*this; return old; }

    constexpr uint256_t operator+() const noexcept { return *this; }
    constexpr uint256_t operator-() const noexcept { return ~*this + uint256_t(1); }

    constexpr const uint128_t& upper() const noexcept { return UPPER; }
    constexpr const uint128_t& lower() const noexcept { return LOWER; }

    // Number of significant bits: 0 for 0, up to 256.
    constexpr uint16_t bits() const noexcept
    {
        if (UPPER)
            return static_cast<uint16_t>(128 + UPPER.bits());
        return LOWER.bits();
    }

    // Digits "0123456789abcdef", no prefix; base 16 text always has an even
    // number of digits; zeros in front up to `length`. A base outside 2..16
    // throws std::invalid_argument "Base must be in the range 2-16".
    std::string str(uint8_t base = 10, const unsigned int& length = 0) const;

private:
    // Full 256-bit product of two 128-bit values.
    static constexpr uint256_t mul128(const uint128_t& a, const uint128_t& b) noexcept
    {
        const uint128_t ll = uint128_t::mul64(a.LOWER, b.LOWER);
        const uint128_t lh = uint128_t::mul64(a.LOWER, b.UPPER);
        const uint128_t hl = uint128_t::mul64(a.UPPER, b.LOWER);
        const uint128_t hh = uint128_t::mul64(a.UPPER, b.UPPER);
        return uint256_t(hh, ll)
            + uint256_t(uint128_t(0, lh.UPPER), uint128_t(lh.LOWER, 0))
            + uint256_t(uint128_t(0, hl.UPPER), uint128_t(hl.LOWER, 0));
    }

    // The layout crosses the library boundary: upper half first, no padding.
    static constexpr void check_layout() noexcept
    {
        static_assert(sizeof(uint256_t) == 32);
        static_assert(std::is_standard_layout_v<uint256_t>);
        static_assert(offsetof(uint256_t, UPPER) == 0);
        static_assert(offsetof(uint256_t, LOWER) == 16);
    }

    uint128_t UPPER;
    uint128_t LOWER;
};

// A uint128_t on the left of a uint256_t: the left operand is widened to 256
// bits first.
constexpr uint256_t operator&(const uint128_t& lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) & rhs; }
constexpr uint256_t operator|(const uint128_t& lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) | rhs; }
constexpr uint256_t operator^(const uint128_t& lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) ^ rhs; }
constexpr uint256_t operator<<(const uint128_t& lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) << rhs; }
constexpr uint256_t operator>>(const uint128_t& lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) >> rhs; }
constexpr uint256_t operator+(const uint128_t& lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) + rhs; }
constexpr uint256_t operator-(const uint128_t& lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) - rhs; }
constexpr uint256_t operator*(const uint128_t& lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) * rhs; }
uint256_t operator/(const uint128_t& lhs, const uint256_t& rhs);
uint256_t operator%(const uint128_t& lhs, const uint256_t& rhs);

constexpr bool operator==(const uint128_t& lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) == rhs; }
constexpr bool operator!=(const uint128_t& lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) != rhs; }
constexpr bool operator<(const uint128_t& lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) < rhs; }
constexpr bool operator>(const uint128_t& lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) > rhs; }
constexpr bool operator<=(const uint128_t& lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) <= rhs; }
constexpr bool operator>=(const uint128_t& lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) >= rhs; }

// Compound forms keep the lowest 128 bits of the 256-bit result.
constexpr uint128_t& operator&=(uint128_t& lhs, const uint256_t& rhs) noexcept { return lhs = static_cast<uint128_t>(lhs & rhs); }
constexpr uint128_t& operator|=(uint128_t& lhs, const uint256_t& rhs) noexcept { return lhs = static_cast<uint128_t>(lhs | rhs); }
constexpr uint128_t& operator^=(uint128_t& lhs, const uint256_t& rhs) noexcept { return lhs = static_cast<uint128_t>(lhs ^ rhs); }
constexpr uint128_t& operator<<=(uint128_t& lhs, const uint256_t& rhs) noexcept { return lhs = static_cast<uint128_t>(lhs << rhs); }
constexpr uint128_t& operator>>=(uint128_t& lhs, const uint256_t& rhs) noexcept { return lhs = static_cast<uint128_t>(lhs >> rhs); }
constexpr uint128_t& operator+=(uint128_t& lhs, const uint256_t& rhs) noexcept { return lhs = static_cast<uint128_t>(lhs + rhs); }
constexpr uint128_t& operator-=(uint128_t& lhs, const uint256_t& rhs) noexcept { return lhs = static_cast<uint128_t>(lhs - rhs); }
constexpr uint128_t& operator*=(uint128_t& lhs, const uint256_t& rhs) noexcept { return lhs = static_cast<uint128_t>(lhs * rhs); }
uint128_t& operator/=(uint128_t& lhs, const uint256_t& rhs);
uint128_t& operator%=(uint128_t& lhs, const uint256_t& rhs);

// A built-in value shifted by a uint256_t count: converted first, then shifted.
template <std::integral T>
constexpr uint256_t operator<<(T lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) << rhs; }
template <std::integral T>
constexpr uint256_t operator>>(T lhs, const uint256_t& rhs) noexcept { return uint256_t(lhs) >> rhs; }

// Text in the base of the stream's base field (8, 10 or 16); nothing when the
// field is empty. Width, fill and adjustment apply as to a string.
std::ostream& operator<<(std::ostream& stream, const uint256_t& value);

inline constexpr uint256_t uint256_0(0);
inline constexpr uint256_t uint256_1(1);

// How number text from outside read.
enum class NumberTextE {
    ok,
    notANumber,  // empty, a bare "0x", or any character that is not a digit
    tooLarge,    // a number, but above the limit the reader was given
};

// The forms the text constructor reads (decimal digits, or hexadecimal
// digits after a lower-case "0x"), checked whole: a wrong amount is never
// shown as a plausible one, so bad text is not 0 and a number above max is
// not its lowest bits. *value is set only on ok.
NumberTextE ReadNumberText(std::string_view text, const uint256_t& max, uint256_t* value) noexcept;

#endif
