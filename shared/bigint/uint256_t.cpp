#include "shared/bigint/uint256_t.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace {

constexpr char kDigits[] = "0123456789abcdef";
constexpr int kLimbs = 8;  // 32-bit limbs, least significant first

// Value of `c` as a digit of `base` (10 or 16), or -1.
int digit_value(char c, unsigned base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16) {
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
    }
    return -1;
}

void to_limbs(const uint256_t& value, uint32_t (&limbs)[kLimbs])
{
    const uint64_t words[4] = {value.lower().lower(), value.lower().upper(),
                               value.upper().lower(), value.upper().upper()};
    for (int i = 0; i < 4; ++i) {
        limbs[2 * i] = static_cast<uint32_t>(words[i]);
        limbs[2 * i + 1] = static_cast<uint32_t>(words[i] >> 32);
    }
}

uint256_t from_limbs(const uint32_t (&limbs)[kLimbs])
{
    uint64_t words[4];
    for (int i = 0; i < 4; ++i)
        words[i] = (static_cast<uint64_t>(limbs[2 * i + 1]) << 32) | limbs[2 * i];
    return uint256_t(uint128_t(words[3], words[2]), uint128_t(words[1], words[0]));
}

int significant_limbs(const uint32_t (&limbs)[kLimbs])
{
    int n = kLimbs;
    while (n > 0 && limbs[n - 1] == 0)
        --n;
    return n;
}

// Long division on 32-bit limbs (Knuth, TAOCP vol. 2, 4.3.1, Algorithm D).
// Requires u >= v > 1. Each quotient limb is estimated from the top two limbs
// of the running remainder and corrected at most twice, so a division costs
// a few dozen word operations rather than one step per bit.
void divide(const uint32_t (&u)[kLimbs], const uint32_t (&v)[kLimbs],
            uint32_t (&q)[kLimbs], uint32_t (&r)[kLimbs])
{
    constexpr uint64_t b = 1ULL << 32;
    const int m = significant_limbs(u);
    const int n = significant_limbs(v);
    std::fill(std::begin(q), std::end(q), 0u);
    std::fill(std::begin(r), std::end(r), 0u);

    if (n == 1) {
        uint64_t rest = 0;
        for (int j = m - 1; j >= 0; --j) {
            const uint64_t current = (rest << 32) | u[j];
            q[j] = static_cast<uint32_t>(current / v[0]);
            rest = current - static_cast<uint64_t>(q[j]) * v[0];
        }
        r[0] = static_cast<uint32_t>(rest);
        return;
    }

    // Normalise so that the divisor's top limb has its high bit set; the
    // quotient estimate is then at most two too large.
    const int s = std::countl_zero(v[n - 1]);
    uint32_t vn[kLimbs] = {};
    uint32_t un[kLimbs + 1] = {};
    for (int i = n - 1; i > 0; --i)
        vn[i] = (v[i] << s) | (s ? v[i - 1] >> (32 - s) : 0);
    vn[0] = v[0] << s;
    un[m] = s ? u[m - 1] >> (32 - s) : 0;
    for (int i = m - 1; i > 0; --i)
        un[i] = (u[i] << s) | (s ? u[i - 1] >> (32 - s) : 0);
    un[0] = u[0] << s;

    for (int j = m - n; j >= 0; --j) {
        const uint64_t top = (static_cast<uint64_t>(un[j + n]) << 32) | un[j + n - 1];
        uint64_t qhat = top / vn[n - 1];
        uint64_t rhat = top - qhat * vn[n - 1];
        while (qhat >= b || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
            --qhat;
            rhat += vn[n - 1];
            if (rhat >= b)
                break;
        }

        // un[j..j+n] -= qhat * vn
        int64_t borrow = 0;
        int64_t t = 0;
        for (int i = 0; i < n; ++i) {
            const uint64_t p = qhat * vn[i];
            t = static_cast<int64_t>(un[i + j]) - borrow - static_cast<int64_t>(p & 0xffffffffu);
            un[i + j] = static_cast<uint32_t>(t);
            borrow = static_cast<int64_t>(p >> 32) - (t >> 32);
        }
        t = static_cast<int64_t>(un[j + n]) - borrow;
        un[j + n] = static_cast<uint32_t>(t);

        q[j] = static_cast<uint32_t>(qhat);
        if (t < 0) {
            // The estimate was one too large: add the divisor back.
            --q[j];
            uint64_t carry = 0;
            for (int i = 0; i < n; ++i) {
                const uint64_t sum = static_cast<uint64_t>(un[i + j]) + vn[i] + carry;
                un[i + j] = static_cast<uint32_t>(sum);
                carry = sum >> 32;
            }
            un[j + n] = static_cast<uint32_t>(un[j + n] + carry);
        }
    }

    for (int i = 0; i < n; ++i)
        r[i] = (un[i] >> s) | (s ? un[i + 1] << (32 - s) : 0);
}

}  // namespace

uint256_t::uint256_t(const std::string& text) noexcept
{
    // Only a lower-case "0x" selects hexadecimal; "0X" is read as decimal and
    // so stops at the X.
    const bool hex = text.size() >= 2 && text[0] == '0' && text[1] == 'x';
    const unsigned base = hex ? 16 : 10;
    uint256_t value;
    for (size_t i = hex ? 2 : 0; i < text.size(); ++i) {
        const int digit = digit_value(text[i], base);
        if (digit < 0)
            return;  // bad text of any kind reads as 0
        value = value * base + static_cast<unsigned>(digit);
    }
    *this = value;
}

NumberTextE ReadNumberText(std::string_view text, const uint256_t& max, uint256_t* value) noexcept
{
    const bool hex = text.size() >= 2 && text[0] == '0' && text[1] == 'x';
    const unsigned base = hex ? 16 : 10;
    const std::string_view digits = text.substr(hex ? 2 : 0);
    if (digits.empty())
        return NumberTextE::notANumber;
    // value * base + digit <= max exactly when value < max / base, or
    // value == max / base and digit <= max % base; the quotient is taken once.
    const auto [limit, last] = uint256_t::divmod(max, uint256_t(base));
    uint256_t read;
    bool above = false;
    for (const char c : digits) {
        const int digit = digit_value(c, base);
        if (digit < 0)
            return NumberTextE::notANumber;
        if (above)
            continue;  // a later bad character still makes it no number
        if (read > limit || (read == limit && uint256_t(digit) > last))
            above = true;
        else
            read = read * base + static_cast<unsigned>(digit);
    }
    if (above)
        return NumberTextE::tooLarge;
    if (value)
        *value = read;
    return NumberTextE::ok;
}

std::pair<uint256_t, uint256_t> uint256_t::divmod(const uint256_t& lhs, const uint256_t& rhs)
{
    if (!rhs)
        throw std::domain_error("Error: division or modulus by 0");
    if (rhs == uint256_1)
        return {lhs, uint256_0};
    if (lhs == rhs)
        return {uint256_1, uint256_0};
    if (!lhs || lhs < rhs)
        return {uint256_0, lhs};

    uint32_t u[kLimbs], v[kLimbs], q[kLimbs], r[kLimbs];
    to_limbs(lhs, u);
    to_limbs(rhs, v);
    divide(u, v, q, r);
    return {from_limbs(q), from_limbs(r)};
}

uint256_t uint256_t::operator/(const uint256_t& rhs) const
{
    return divmod(*this, rhs).first;
}

uint256_t uint256_t::operator%(const uint256_t& rhs) const
{
    return divmod(*this, rhs).second;
}

uint256_t& uint256_t::operator/=(const uint256_t& rhs)
{
    *this = divmod(*this, rhs).first;
    return *this;
}

uint256_t& uint256_t::operator%=(const uint256_t& rhs)
{
    *this = divmod(*this, rhs).second;
    return *this;
}

std::string uint256_t::str(uint8_t base, const unsigned int& length) const
{
    if (base < 2 || base > 16)
        throw std::invalid_argument("Base must be in the range 2-16");
    std::string out;
    uint256_t value = *this;
    const uint256_t divisor(base);
    do {
        auto [quotient, remainder] = divmod(value, divisor);
        out.push_back(kDigits[static_cast<unsigned>(remainder)]);
        value = quotient;
    } while (value);
    // Hexadecimal text is whole bytes: an even number of digits.
    if (base == 16 && out.size() % 2 != 0)
        out.push_back('0');
    if (out.size() < length)
        out.append(length - out.size(), '0');
    std::reverse(out.begin(), out.end());
    return out;
}

uint256_t operator/(const uint128_t& lhs, const uint256_t& rhs)
{
    return uint256_t(lhs) / rhs;
}

uint256_t operator%(const uint128_t& lhs, const uint256_t& rhs)
{
    return uint256_t(lhs) % rhs;
}

uint128_t& operator/=(uint128_t& lhs, const uint256_t& rhs)
{
    return lhs = static_cast<uint128_t>(uint256_t(lhs) / rhs);
}

uint128_t& operator%=(uint128_t& lhs, const uint256_t& rhs)
{
    return lhs = static_cast<uint128_t>(uint256_t(lhs) % rhs);
}

std::ostream& operator<<(std::ostream& stream, const uint256_t& value)
{
    const std::ios_base::fmtflags field = stream.flags() & std::ios_base::basefield;
    if (field == std::ios_base::oct)
        stream << value.str(8);
    else if (field == std::ios_base::dec)
        stream << value.str(10);
    else if (field == std::ios_base::hex)
        stream << value.str(16);
    return stream;
}
