#include "devicelib/currency/CashAddr.h"

#include <cstddef>

#include "devicelib/currency/Bech32.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr size_t kChecksumLength = 8;

// The CashAddr checksum: a BCH code over GF(32) with a 40-bit remainder, the
// published generator, initial value 1 and final XOR 1. A text verifies when
// the remainder over prefix, zero and all values (checksum included) is 0.
uint64_t PolyMod(std::string_view prefix, std::span<const uint8_t> values, size_t zeros)
{
    static constexpr uint64_t kGenerator[5] = {0x98f2bc8e61, 0x79b76d99e2, 0xf33e5fb3c4, 0xae2eabe2a8,
                                               0x1e4f43e470};
    uint64_t c = 1;
    auto feed = [&c](uint8_t d) {
        const uint8_t top = uint8_t(c >> 35);
        c = ((c & 0x07ffffffff) << 5) ^ d;
        for (int i = 0; i < 5; ++i)
            if ((top >> i) & 1)
                c ^= kGenerator[i];
    };
    for (char ch : prefix)
        feed(uint8_t(static_cast<unsigned char>(ch) & 31));
    feed(0);
    for (uint8_t v : values)
        feed(v);
    for (size_t i = 0; i < zeros; ++i)
        feed(0);
    return c ^ 1;
}

int8_t CharValue(unsigned char c)
{
    c = static_cast<unsigned char>(TSTools::AsciiLower(static_cast<char>(c)));
    for (int v = 0; v < 32; ++v)
        if (static_cast<unsigned char>(kBech32Charset[v]) == c)
            return int8_t(v);
    return -1;
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }

} // namespace

std::string CashAddrEncode(const std::string& prefix, std::span<const uint8_t> values)
{
    for (uint8_t v : values)
        if (v >= 32)
            return {};
    const uint64_t mod = PolyMod(prefix, values, kChecksumLength);
    std::string out = prefix;
    out.reserve(prefix.size() + 1 + values.size() + kChecksumLength);
    out += ':';
    for (uint8_t v : values)
        out += kBech32Charset[v];
    for (size_t i = 0; i < kChecksumLength; ++i)
        out += kBech32Charset[(mod >> (5 * (7 - i))) & 31];
    return out;
}

cashAddrDecodeS CashAddrDecode(std::string_view text, const std::string& expectedPrefix)
{
    if (text.empty())
        return {};
    const unsigned char first = static_cast<unsigned char>(text[0]);
    if (!IsDigit(first) && !IsLower(first) && !IsUpper(first))
        return {};

    bool lower = false, upper = false, digit = false;
    size_t colon = std::string_view::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (IsLower(c)) {
            lower = true;
        } else if (IsUpper(c)) {
            upper = true;
        } else if (IsDigit(c)) {
            digit = true;
        } else if (c == ':' && colon == std::string_view::npos && !digit) {
            colon = i;
        } else {
            return {};
        }
    }
    if (lower && upper)
        return {};

    std::string prefix;
    size_t start = 0;
    if (colon != std::string_view::npos) {
        prefix = TSTools::AsciiLower(text.substr(0, colon));
        if (!expectedPrefix.empty() && prefix != expectedPrefix)
            return {};
        start = colon + 1;
    } else {
        prefix = expectedPrefix;
    }

    std::vector<uint8_t> values;
    values.reserve(text.size() - start);
    for (size_t i = start; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int8_t v = c > 127 ? int8_t(-1) : CharValue(c);
        if (v < 0)
            return {};
        values.push_back(uint8_t(v));
    }

    if (PolyMod(prefix, values, 0) != 0)
        return {};
    if (values.size() < kChecksumLength)
        return {};
    values.resize(values.size() - kChecksumLength);
    return {std::move(prefix), std::move(values)};
}
