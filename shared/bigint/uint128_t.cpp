#include "shared/bigint/uint128_t.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

__extension__ typedef unsigned __int128 native128;

constexpr native128 to_native(const uint128_t& value)
{
    return (static_cast<native128>(value.upper()) << 64) | value.lower();
}

constexpr uint128_t from_native(native128 value)
{
    return uint128_t(static_cast<uint64_t>(value >> 64), static_cast<uint64_t>(value));
}

constexpr char kDigits[] = "0123456789abcdef";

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

}  // namespace

uint128_t::uint128_t(const std::string& text) noexcept
{
    // Only a lower-case "0x" selects hexadecimal; "0X" is read as decimal and
    // so stops at the X.
    const bool hex = text.size() >= 2 && text[0] == '0' && text[1] == 'x';
    const unsigned base = hex ? 16 : 10;
    native128 value = 0;
    for (size_t i = hex ? 2 : 0; i < text.size(); ++i) {
        const int digit = digit_value(text[i], base);
        if (digit < 0)
            return;  // bad text of any kind reads as 0
        value = value * base + static_cast<unsigned>(digit);
    }
    *this = from_native(value);
}

std::pair<uint128_t, uint128_t> uint128_t::divmod(const uint128_t& lhs, const uint128_t& rhs)
{
    if (!rhs)
        throw std::domain_error("Error: division or modulus by 0");
    const native128 l = to_native(lhs), r = to_native(rhs);
    return {from_native(l / r), from_native(l % r)};
}

uint128_t uint128_t::operator/(const uint128_t& rhs) const
{
    return divmod(*this, rhs).first;
}

uint128_t uint128_t::operator%(const uint128_t& rhs) const
{
    return divmod(*this, rhs).second;
}

uint128_t& uint128_t::operator/=(const uint128_t& rhs)
{
    *this = divmod(*this, rhs).first;
    return *this;
}

uint128_t& uint128_t::operator%=(const uint128_t& rhs)
{
    *this = divmod(*this, rhs).second;
    return *this;
}

std::string uint128_t::str(uint8_t base, const unsigned int& length) const
{
    if (base < 2 || base > 16)
        throw std::invalid_argument("Base must be in the range [2, 16]");
    std::string out;
    native128 value = to_native(*this);
    do {
        out.push_back(kDigits[static_cast<unsigned>(value % base)]);
        value /= base;
    } while (value != 0);
    // Hexadecimal text is whole bytes: an even number of digits.
    if (base == 16 && out.size() % 2 != 0)
        out.push_back('0');
    if (out.size() < length)
        out.append(length - out.size(), '0');
    std::reverse(out.begin(), out.end());
    return out;
}

std::string uint128_t::jstr() const
{
    // 10^21 is where a JavaScript number switches to exponent notation.
    static constexpr uint128_t kExponentFrom(0x36, 0x35c9adc5dea00000ULL);
    if (*this < kExponentFrom)
        return str(10, 0);
    const long double value = static_cast<long double>(UPPER) * 18446744073709551616.0L
        + static_cast<long double>(LOWER);
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

std::ostream& operator<<(std::ostream& stream, const uint128_t& value)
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
