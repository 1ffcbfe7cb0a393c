// uint128_t: unsigned 128-bit integer, exact modulo 2^128.
//
// The layout (upper 64-bit word, then lower, each in native byte order) is part
// of the interface: values cross the library boundary in it, so it is pinned by
// static_asserts below. Construction and the cheap operators are constexpr so
// that tables holding these values are constant-initialised.
#ifndef TS_SHARED_BIGINT_UINT128_T_H
#define TS_SHARED_BIGINT_UINT128_T_H

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

class uint128_t {
public:
    constexpr uint128_t() noexcept = default;
    constexpr uint128_t(const uint128_t& rhs) noexcept = default;
    constexpr uint128_t& operator=(const uint128_t& rhs) noexcept = default;

    // A moved-from value reads 0.
    constexpr uint128_t(uint128_t&& rhs) noexcept : UPPER(rhs.UPPER), LOWER(rhs.LOWER)
    {
        rhs.UPPER = 0;
        rhs.LOWER = 0;
    }
    constexpr uint128_t& operator=(uint128_t&& rhs) noexcept
    {
        if (this != &rhs) {
            UPPER = rhs.UPPER;
            LOWER = rhs.LOWER;
            rhs.UPPER = 0;
            rhs.LOWER = 0;
        }
        return *this;
    }

    // Built-in integers are widened to 64 bits (signed ones with their sign)
    // and that pattern becomes the lowest 64 bits: -1 becomes 2^64 - 1.
    template <std::integral T>
    constexpr uint128_t(T value) noexcept : UPPER(0), LOWER(widen(value)) {}

    constexpr uint128_t(uint64_t upper, uint64_t lower) noexcept : UPPER(upper), LOWER(lower) {}

    // "0x" + hexadecimal digits, or decimal digits; any bad character gives 0.
    explicit uint128_t(const std::string& text) noexcept;

    // Conversions keep the lowest bits. uint64_t is unsigned long here, so it
    // is offered besides unsigned long long.
    constexpr explicit operator bool() const noexcept { return (UPPER | LOWER) != 0; }
    constexpr explicit operator unsigned char() const noexcept { return static_cast<unsigned char>(LOWER); }
    constexpr explicit operator unsigned short() const noexcept { return static_cast<unsigned short>(LOWER); }
    constexpr explicit operator unsigned int() const noexcept { return static_cast<unsigned int>(LOWER); }
    constexpr explicit operator unsigned long() const noexcept { return static_cast<unsigned long>(LOWER); }
    constexpr explicit operator unsigned long long() const noexcept { return static_cast<unsigned long long>(LOWER); }

    // Bitwise
    constexpr uint128_t operator&(const uint128_t& rhs) const noexcept { return uint128_t(UPPER & rhs.UPPER, LOWER & rhs.LOWER); }
    constexpr uint128_t operator|(const uint128_t& rhs) const noexcept { return uint128_t(UPPER | rhs.UPPER, LOWER | rhs.LOWER); }
    constexpr uint128_t operator^(const uint128_t& rhs) const noexcept { return uint128_t(UPPER ^ rhs.UPPER, LOWER ^ rhs.LOWER); }
    constexpr uint128_t operator~() const noexcept { return uint128_t(~UPPER, ~LOWER); }
    template <std::integral T> constexpr uint128_t operator&(T rhs) const noexcept { return *this & uint128_t(rhs); }
    template <std::integral T> constexpr uint128_t operator|(T rhs) const noexcept { return *this | uint128_t(rhs); }
    template <std::integral T> constexpr uint128_t operator^(T rhs) const noexcept { return *this ^ uint128_t(rhs); }
    constexpr uint128_t& operator&=(const uint128_t& rhs) noexcept { UPPER &= rhs.UPPER; LOWER &= rhs.LOWER; return *this; }
    constexpr uint128_t& operator|=(const uint128_t& rhs) noexcept { UPPER |= rhs.UPPER; LOWER |= rhs.LOWER; return *this; }
    constexpr uint128_t& operator^=(const uint128_t& rhs) noexcept { UPPER ^= rhs.UPPER; LOWER ^= rhs.LOWER; return *this; }
    template <std::integral T> constexpr uint128_t& operator&=(T rhs) noexcept { return *this &= uint128_t(rhs); }
    template <std::integral T> constexpr uint128_t& operator|=(T rhs) noexcept { return *this |= uint128_t(rhs); }
    template <std::integral T> constexpr uint128_t& operator^=(T rhs) noexcept { return *this ^= uint128_t(rhs); }

    // Logical shifts; a count of 128 or more gives 0.
    constexpr uint128_t operator<<(const uint128_t& rhs) const noexcept
    {
        if (rhs.UPPER != 0 || rhs.LOWER >= 128)
            return uint128_t();
        const unsigned shift = static_cast<unsigned>(rhs.LOWER);
        if (shift == 0)
            return *this;
        if (shift == 64)
            return uint128_t(LOWER, 0);
        if (shift < 64)
            return uint128_t((UPPER << shift) | (LOWER >> (64 - shift)), LOWER << shift);
        return uint128_t(LOWER << (shift - 64), 0);
    }
    constexpr uint128_t operator>>(const uint128_t& rhs) const noexcept
    {
        if (rhs.UPPER != 0 || rhs.LOWER >= 128)
            return uint128_t();
        const unsigned shift = static_cast<unsigned>(rhs.LOWER);
        if (shift == 0)
            return *this;
        if (shift == 64)
            return uint128_t(0, UPPER);
        if (shift < 64)
            return uint128_t(UPPER >> shift, (UPPER << (64 - shift)) | (LOWER >> shift));
        return uint128_t(0, UPPER >> (shift - 64));
    }
    template <std::integral T> constexpr uint128_t operator<<(T rhs) const noexcept { return *this << uint128_t(rhs); }
    template <std::integral T> constexpr uint128_t operator>>(T rhs) const noexcept { return *this >> uint128_t(rhs); }
    constexpr uint128_t& operator<<=(const uint128_t& rhs) noexcept { return *this = *this << rhs; }
    constexpr uint128_t& operator>>=(const uint128_t& rhs) noexcept { return *this = *this >> rhs; }
    template <std::integral T> constexpr uint128_t& operator<<=(T rhs) noexcept { return *this <<= uint128_t(rhs); }
    template <std::integral T> constexpr uint128_t& operator>>=(T rhs) noexcept { return *this >>= uint128_t(rhs); }

    // Logical; both operands are always evaluated.
    constexpr bool operator!() const noexcept { return (UPPER | LOWER) == 0; }
    constexpr bool operator&&(const uint128_t& rhs) const noexcept { return static_cast<bool>(*this) && static_cast<bool>(rhs); }
    constexpr bool operator||(const uint128_t& rhs) const noexcept { return static_cast<bool>(*this) || static_cast<bool>(rhs); }
    template <std::integral T> constexpr bool operator&&(T rhs) const noexcept { return *this && uint128_t(rhs); }
    template <std::integral T> constexpr bool operator||(T rhs) const noexcept { return *this || uint128_t(rhs); }

    // Comparison: the upper words decide unless they are equal.
    constexpr bool operator==(const uint128_t& rhs) const noexcept { return UPPER == rhs.UPPER && LOWER == rhs.LOWER; }
    constexpr bool operator!=(const uint128_t& rhs) const noexcept { return !(*this == rhs); }
    constexpr bool operator<(const uint128_t& rhs) const noexcept { return UPPER != rhs.UPPER ? UPPER < rhs.UPPER : LOWER < rhs.LOWER; }
    constexpr bool operator>(const uint128_t& rhs) const noexcept { return rhs < *this; }
    constexpr bool operator<=(const uint128_t& rhs) const noexcept { return !(rhs < *this); }
    constexpr bool operator>=(const uint128_t& rhs) const noexcept { return !(*this < rhs); }
    template <std::integral T> constexpr bool operator==(T rhs) const noexcept { return *this == uint128_t(rhs); }
    template <std::integral T> constexpr bool operator!=(T rhs) const noexcept { return *this != uint128_t(rhs); }
    template <std::integral T> constexpr bool operator<(T rhs) const noexcept { return *this < uint128_t(rhs); }
    template <std::integral T> constexpr bool operator>(T rhs) const noexcept { return *this > uint128_t(rhs); }
    template <std::integral T> constexpr bool operator<=(T rhs) const noexcept { return *this <= uint128_t(rhs); }
    template <std::integral T> constexpr bool operator>=(T rhs) const noexcept { return *this >= uint128_t(rhs); }

    // Arithmetic modulo 2^128; the carry or borrow passes from the lower word.
    constexpr uint128_t operator+(const uint128_t& rhs) const noexcept
    {
        const uint64_t lower = LOWER + rhs.LOWER;
        return uint128_t(UPPER + rhs.UPPER + (lower < LOWER ? 1 : 0), lower);
    }
    constexpr uint128_t operator-(const uint128_t& rhs) const noexcept
    {
        const uint64_t lower = LOWER - rhs.LOWER;
        return uint128_t(UPPER - rhs.UPPER - (lower > LOWER ? 1 : 0), lower);
    }
    constexpr uint128_t operator*(const uint128_t& rhs) const noexcept
    {
        // Only the low 128 bits of the product are kept, so the cross terms
        // contribute to the upper word alone.
        const uint128_t low = mul64(LOWER, rhs.LOWER);
        return uint128_t(low.UPPER + UPPER * rhs.LOWER + LOWER * rhs.UPPER, low.LOWER);
    }
    template <std::integral T> constexpr uint128_t operator+(T rhs) const noexcept { return *this + uint128_t(rhs); }
    template <std::integral T> constexpr uint128_t operator-(T rhs) const noexcept { return *this - uint128_t(rhs); }
    template <std::integral T> constexpr uint128_t operator*(T rhs) const noexcept { return *this * uint128_t(rhs); }
    constexpr uint128_t& operator+=(const uint128_t& rhs) noexcept { return *this = *this + rhs; }
    constexpr uint128_t& operator-=(const uint128_t& rhs) noexcept { return *this = *this - rhs; }
    constexpr uint128_t& operator*=(const uint128_t& rhs) noexcept { return *this = *this * rhs; }
    template <std::integral T> constexpr uint128_t& operator+=(T rhs) noexcept { return *this += uint128_t(rhs); }
    template <std::integral T> constexpr uint128_t& operator-=(T rhs) noexcept { return *this -= uint128_t(rhs); }
    template <std::integral T> constexpr uint128_t& operator*=(T rhs) noexcept { return *this *= uint128_t(rhs); }

    // Division: std::domain_error "Error: division or modulus by 0" for a zero
    // divisor; compound forms leave the target unchanged then.
    uint128_t operator/(const uint128_t& rhs) const;
    uint128_t operator%(const uint128_t& rhs) const;
    template <std::integral T> uint128_t operator/(T rhs) const { return *this / uint128_t(rhs); }
    template <std::integral T> uint128_t operator%(T rhs) const { return *this % uint128_t(rhs); }
    uint128_t& operator/=(const uint128_t& rhs);
    uint128_t& operator%=(const uint128_t& rhs);
    template <std::integral T> uint128_t& operator/=(T rhs) { return *this /= uint128_t(rhs); }
    template <std::integral T> uint128_t& operator%=(T rhs) { return *this %= uint128_t(rhs); }

    // (quotient, remainder) of lhs / rhs; the object it is called on plays no part.
    static std::pair<uint128_t, uint128_t> divmod(const uint128_t& lhs, const uint128_t& rhs);

    constexpr uint128_t& operator++() noexcept { return *this += uint128_t(0, 1); }
    constexpr uint128_t& operator--() noexcept { return *this -= uint128_t(0, 1); }
    constexpr uint128_t operator++(int) noexcept { const uint128_t old(*this); ++*this; return old; }
    constexpr uint128_t operator--(int) noexcept { const uint128_t old(*this); --*this; return old; }

    constexpr uint128_t operator+() const noexcept { return *this; }
    constexpr uint128_t operator-() const noexcept { return ~*this + uint128_t(0, 1); }

    constexpr const uint64_t& upper() const noexcept { return UPPER; }
    constexpr const uint64_t& lower() const noexcept { return LOWER; }

    // Number of significant bits: 0 for 0, up to 128.
    constexpr uint8_t bits() const noexcept
    {
        if (UPPER != 0)
            return static_cast<uint8_t>(128 - std::countl_zero(UPPER));
        return static_cast<uint8_t>(64 - std::countl_zero(LOWER));
    }

    // Digits "0123456789abcdef", no prefix; base 16 text always has an even
    // number of digits; zeros in front up to `length`. A base outside 2..16
    // throws std::invalid_argument "Base must be in the range [2, 16]".
    std::string str(uint8_t base = 10, const unsigned int& length = 0) const;

    // Decimal below 10^21, floating-point text from 10^21 up (as a JavaScript
    // number prints).
    std::string jstr() const;

private:
    template <std::integral T>
    static constexpr uint64_t widen(T value) noexcept
    {
        if constexpr (std::is_signed_v<T>)
            return static_cast<uint64_t>(static_cast<int64_t>(value));
        else
            return static_cast<uint64_t>(value);
    }

    static constexpr uint128_t mul64(uint64_t a, uint64_t b) noexcept
    {
        // Schoolbook on 32-bit halves: portable and usable in constant expressions.
        const uint64_t a_lo = a & 0xffffffffu, a_hi = a >> 32;
        const uint64_t b_lo = b & 0xffffffffu, b_hi = b >> 32;
        const uint64_t ll = a_lo * b_lo;
        const uint64_t lh = a_lo * b_hi;
        const uint64_t hl = a_hi * b_lo;
        const uint64_t hh = a_hi * b_hi;
        const uint64_t mid = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
        return uint128_t(hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xffffffffu));
    }

    // The layout crosses the library boundary: upper word first, no padding.
    static constexpr void check_layout() noexcept
    {
        static_assert(sizeof(uint128_t) == 16);
        static_assert(std::is_standard_layout_v<uint128_t>);
        static_assert(offsetof(uint128_t, UPPER) == 0);
        static_assert(offsetof(uint128_t, LOWER) == 8);
    }

    uint64_t UPPER = 0;
    uint64_t LOWER = 0;

    friend class uint256_t;
};

// A built-in value shifted by a uint128_t count: converted first, then shifted.
template <std::integral T>
constexpr uint128_t operator<<(T lhs, const uint128_t& rhs) noexcept { return uint128_t(lhs) << rhs; }
template <std::integral T>
constexpr uint128_t operator>>(T lhs, const uint128_t& rhs) noexcept { return uint128_t(lhs) >> rhs; }

// Text in the base of the stream's base field (8, 10 or 16); nothing when the
// field is empty. Width, fill and adjustment apply as to a string.
std::ostream& operator<<(std::ostream& stream, const uint128_t& value);

inline constexpr uint128_t uint128_0(0);
inline constexpr uint128_t uint128_1(1);
inline constexpr uint128_t uint128_64(64);
inline constexpr uint128_t uint128_128(128);
inline constexpr uint128_t uint128_256(256);

#endif
