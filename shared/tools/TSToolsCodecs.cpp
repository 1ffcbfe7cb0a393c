// Text codecs: Base58 (Bitcoin and XRP Ledger alphabets), Base32 and Base64
// after RFC 4648, and hexadecimal text with an optional "0x" prefix.
// Bad input is reported by value (false or an empty result), never thrown.

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <mbedtls/platform_util.h>

#include "shared/tools/TSTools.h"

const char TSTools::Base58Table[59] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
const char TSTools::Ripple58Table[59] = "rpshnaf39wBUDNEGHJKLM4PQRST7VWXYZ2bcdeCg65jkm8oFqi1tuvAxyz";
const char* const TSTools::b58Tables[2] = {TSTools::Base58Table, TSTools::Ripple58Table};
const char TSTools::hexBytes[17] = "0123456789ABCDEF";
const char TSTools::hexBytesL[17] = "0123456789abcdef";

namespace {

constexpr char kBase32Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned char kInvalid = 255;
constexpr unsigned char kBase32Fill = 32;
constexpr unsigned char kBase64Fill = 64;
// Longest text the Base32 decoder takes, as a signed 32-bit length.
constexpr size_t kBase32MaxText = 0x7FFFFFFF;

const char* AlphabetOf(Base58TableE table)
{
    if (table != B58_bitcoin && table != B58_ripple)
        return nullptr;
    return TSTools::b58Tables[table];
}

bool DecodeBase58Core(const char* text, size_t size, std::vector<uint8_t>* out, Base58TableE table)
{
    const char* alphabet = AlphabetOf(table);
    if (!alphabet || !out || (!text && size > 0))
        return false;

    unsigned char digit[256];
    std::memset(digit, kInvalid, sizeof digit);
    for (unsigned char i = 0; i < 58; ++i)
        digit[static_cast<unsigned char>(alphabet[i])] = i;

    // Each leading "zero digit" stands for one leading zero byte.
    size_t zeroes = 0;
    while (zeroes < size && text[zeroes] == alphabet[0])
        ++zeroes;
    const char* rest = text + zeroes;
    const size_t restSize = size - zeroes;
    for (size_t i = 0; i < restSize; ++i) {
        if (digit[static_cast<unsigned char>(rest[i])] == kInvalid)
            return false;
    }

    // log(58) / log(256) = 0.7322..., so 733/1000 per digit always suffices.
    std::vector<uint8_t> b256;
    try {
        b256.resize(restSize * 733 / 1000 + 1);
    } catch (const std::bad_alloc&) {
        return false;
    }

    size_t length = 0; // bytes the number occupies at the end of b256
    for (size_t n = 0; n < restSize; ++n) {
        unsigned int carry = digit[static_cast<unsigned char>(rest[n])];
        size_t i = 0;
        for (auto it = b256.rbegin(); (carry != 0 || i < length) && it != b256.rend(); ++it, ++i) {
            carry += 58u * *it;
            *it = static_cast<uint8_t>(carry & 0xFF);
            carry >>= 8;
        }
        if (carry != 0)
            return false; // cannot happen with the size above; never write past the buffer
        length = i;
    }

    auto it = b256.begin() + static_cast<std::ptrdiff_t>(b256.size() - length);
    while (it != b256.end() && *it == 0)
        ++it;

    std::vector<uint8_t> result;
    try {
        result.reserve(zeroes + static_cast<size_t>(b256.end() - it));
    } catch (const std::bad_alloc&) {
        return false;
    }
    result.assign(zeroes, 0x00);
    result.insert(result.end(), it, b256.end());
    *out = std::move(result);
    return true;
}

// RFC 4648, section 6. `*length` holds the capacity of `out` on entry.
bool Base32DecodeCore(const char* text, size_t size, unsigned char* out, unsigned long* length)
{
    if (!text || !out || !length)
        return false;
    if (size > kBase32MaxText || size % 8 != 0)
        return false;
    const size_t groups = size / 8;
    if (*length < groups * 5)
        return false;

    *length = 0;
    for (size_t g = 0; g < groups; ++g) {
        const char* group = text + g * 8;
        unsigned char v[8];
        for (int i = 0; i < 8; ++i) {
            const auto c = static_cast<unsigned char>(group[i]);
            if (c & 0x80)
                return false;
            v[i] = TSTools::De32(c);
            if (v[i] == kInvalid)
                return false;
            if (i < 2 && v[i] == kBase32Fill)
                return false;
        }
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = (bits << 5) | (v[i] == kBase32Fill ? 0u : v[i]);
        unsigned char* dst = out + *length;
        for (int i = 0; i < 5; ++i)
            dst[i] = static_cast<unsigned char>(bits >> (8 * (4 - i)));

        // Fill characters can only follow 2, 4, 5 or 7 data characters, so
        // these four positions tell how many bytes the group carries.
        unsigned long produced = 5;
        if (v[7] == kBase32Fill) {
            produced = 4;
            if (v[5] == kBase32Fill) {
                produced = 3;
                if (v[4] == kBase32Fill) {
                    produced = 2;
                    if (v[2] == kBase32Fill)
                        produced = 1;
                }
            }
        }
        *length += produced;
    }
    return true;
}

// RFC 4648, section 4. `*length` holds the capacity of `out` on entry.
bool Base64DecodeCore(const char* text, size_t size, unsigned char* out, unsigned long* length)
{
    if (!text || !out || !length)
        return false;
    if (size % 4 != 0)
        return false;
    const size_t groups = size / 4;
    if (*length < groups * 3)
        return false;

    *length = 0;
    for (size_t g = 0; g < groups; ++g) {
        const char* group = text + g * 4;
        unsigned char v[4];
        for (int i = 0; i < 4; ++i) {
            v[i] = TSTools::De64(static_cast<unsigned char>(group[i]));
            if (v[i] == kInvalid)
                return false;
            if (i < 2 && v[i] == kBase64Fill)
                return false;
        }
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits = (bits << 6) | (v[i] == kBase64Fill ? 0u : v[i]);
        unsigned char* dst = out + *length;
        dst[0] = static_cast<unsigned char>(bits >> 16);
        dst[1] = static_cast<unsigned char>(bits >> 8);
        dst[2] = static_cast<unsigned char>(bits);

        unsigned long produced = 3;
        if (v[3] == kBase64Fill)
            produced = (v[2] == kBase64Fill) ? 1 : 2;
        *length += produced;
    }
    return true;
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

// --- Base58

bool TSTools::DecodeBase58(const char* text, std::vector<uint8_t>* out, Base58TableE table)
{
    if (!text)
        return false;
    return DecodeBase58Core(text, std::strlen(text), out, table);
}

bool TSTools::DecodeBase58(const std::string& text, std::vector<uint8_t>* out, Base58TableE table)
{
    // Every character counts: an embedded NUL is outside the alphabet and fails.
    return DecodeBase58Core(text.data(), text.size(), out, table);
}

std::string TSTools::EncodeBase58(const unsigned char* data, unsigned long length, Base58TableE table)
{
    const char* alphabet = AlphabetOf(table);
    if (!alphabet || (!data && length > 0))
        return {};

    const unsigned char* begin = data;
    const unsigned char* end = data + length;
    size_t zeroes = 0;
    while (begin != end && *begin == 0) {
        ++begin;
        ++zeroes;
    }

    // log(256) / log(58) = 1.3657..., so 138/100 per byte always suffices.
    const size_t restSize = static_cast<size_t>(end - begin);
    std::vector<uint8_t> b58;
    try {
        b58.resize(restSize * 138 / 100 + 1);
    } catch (const std::bad_alloc&) {
        return {};
    }

    size_t used = 0; // digits the number occupies at the end of b58
    for (; begin != end; ++begin) {
        unsigned int carry = *begin;
        size_t i = 0;
        for (auto it = b58.rbegin(); (carry != 0 || i < used) && it != b58.rend(); ++it, ++i) {
            carry += 256u * *it;
            *it = static_cast<uint8_t>(carry % 58);
            carry /= 58;
        }
        if (carry != 0) {
            mbedtls_platform_zeroize(b58.data(), b58.size());
            return {}; // cannot happen with the size above
        }
        used = i;
    }

    auto it = b58.begin() + static_cast<std::ptrdiff_t>(b58.size() - used);
    while (it != b58.end() && *it == 0)
        ++it;

    std::string text;
    try {
        text.reserve(zeroes + static_cast<size_t>(b58.end() - it));
    } catch (const std::bad_alloc&) {
        mbedtls_platform_zeroize(b58.data(), b58.size());
        return {};
    }
    text.assign(zeroes, alphabet[0]);
    for (; it != b58.end(); ++it)
        text += alphabet[*it];
    // The digits are the encoded value itself, and callers encode passwords
    // and keys: nothing of them stays behind in freed memory.
    mbedtls_platform_zeroize(b58.data(), b58.size());
    return text;
}

std::string TSTools::EncodeBase58(const std::vector<uint8_t>& data, Base58TableE table)
{
    return EncodeBase58(data.data(), data.size(), table);
}

// --- Base32

std::string TSTools::Base32Encode(const std::vector<uint8_t>& data)
{
    std::string text;
    text.reserve((data.size() + 4) / 5 * 8);
    for (size_t pos = 0; pos < data.size(); pos += 5) {
        const size_t n = std::min<size_t>(5, data.size() - pos);
        uint64_t bits = 0;
        for (size_t i = 0; i < 5; ++i)
            bits = (bits << 8) | (i < n ? data[pos + i] : 0u);
        // 1, 2, 3, 4 or 5 bytes give 2, 4, 5, 7 or 8 characters (RFC 4648, section 6).
        static constexpr int kChars[6] = {0, 2, 4, 5, 7, 8};
        for (int i = 0; i < 8; ++i) {
            if (i < kChars[n])
                text += kBase32Alphabet[(bits >> (35 - 5 * i)) & 0x1F];
            else
                text += '=';
        }
    }
    return text;
}

bool TSTools::Base32Decode(const char* text, unsigned char* out, unsigned long* length)
{
    if (!text)
        return false;
    // Count no further than one past the longest accepted text.
    return Base32DecodeCore(text, strnlen(text, kBase32MaxText + 1), out, length);
}

std::vector<uint8_t> TSTools::Base32Decode(const std::string& text)
{
    if (text.size() % 8 != 0 || text.size() > kBase32MaxText)
        return {};
    std::vector<uint8_t> buffer(text.size() / 8 * 5 + 1);
    unsigned long length = buffer.size();
    if (!Base32DecodeCore(text.data(), text.size(), buffer.data(), &length))
        return {};
    buffer.resize(length);
    return buffer;
}

unsigned char TSTools::De32(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a';
    if (c >= '2' && c <= '7')
        return c - '2' + 26;
    if (c == '=')
        return kBase32Fill;
    return kInvalid;
}

unsigned long TSTools::B32NeededLength(unsigned long n, unsigned long group, unsigned long out)
{
    if (group == 0)
        return 0; // no grouping to speak of; avoids the division by zero
    return out * (n / group + (n % group != 0 ? 1 : 0)) + 1;
}

// --- Base64

std::string TSTools::Base64Encode(const std::vector<uint8_t>& data)
{
    std::string text;
    text.reserve((data.size() + 2) / 3 * 4);
    for (size_t pos = 0; pos < data.size(); pos += 3) {
        const size_t n = std::min<size_t>(3, data.size() - pos);
        uint32_t bits = 0;
        for (size_t i = 0; i < 3; ++i)
            bits = (bits << 8) | (i < n ? data[pos + i] : 0u);
        for (size_t i = 0; i < 4; ++i) {
            if (i <= n)
                text += kBase64Alphabet[(bits >> (18 - 6 * i)) & 0x3F];
            else
                text += '=';
        }
    }
    return text;
}

bool TSTools::Base64Decode(const char* text, unsigned char* out, unsigned long* length)
{
    if (!text)
        return false;
    return Base64DecodeCore(text, std::strlen(text), out, length);
}

std::vector<uint8_t> TSTools::Base64Decode(const std::string& text)
{
    if (text.size() % 4 != 0)
        return {};
    std::vector<uint8_t> buffer(text.size() / 4 * 3 + 1);
    unsigned long length = buffer.size();
    if (!Base64DecodeCore(text.data(), text.size(), buffer.data(), &length))
        return {};
    buffer.resize(length);
    return buffer;
}

unsigned char TSTools::De64(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    if (c == '=')
        return kBase64Fill;
    return kInvalid;
}

// --- hexadecimal

uint16_t TSTools::MakeHex(unsigned char byte, bool lower)
{
    // Low-order byte first: stored little-endian, the digits read in order.
    const char* digits = lower ? hexBytesL : hexBytes;
    return static_cast<uint16_t>(static_cast<unsigned char>(digits[byte >> 4]) |
                                 (static_cast<unsigned char>(digits[byte & 0x0F]) << 8));
}

std::string TSTools::MakeHex(std::vector<uint8_t> data, bool lower)
{
    const char* digits = lower ? hexBytesL : hexBytes;
    std::string text;
    text.reserve(data.size() * 2);
    for (uint8_t b : data) {
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

unsigned char TSTools::parseNibble(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned char>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned char>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned char>(c - 'A' + 10);
    return 0;
}

unsigned char TSTools::ParseHex(const char* p)
{
    if (!p)
        return 0;
    const unsigned char high = parseNibble(p[0]);
    // A NUL in the first place ends the text; the second is not read then.
    const unsigned char low = p[0] != '\0' ? parseNibble(p[1]) : 0;
    return static_cast<unsigned char>((high << 4) | low);
}

std::string TSTools::no0x(const std::string& text)
{
    if (text.size() % 2 != 0)
        return {};
    if (text.size() >= 2 && text[0] == '0' && text[1] == 'x')
        return text.substr(2);
    return text;
}

std::vector<uint8_t> TSTools::DecodeHex(const std::string& text)
{
    const std::string t = no0x(text);
    if (t.empty())
        return {};
    for (char c : t) {
        if (!IsHexDigit(c))
            return {};
    }
    std::vector<uint8_t> bytes(t.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>((parseNibble(t[2 * i]) << 4) | parseNibble(t[2 * i + 1]));
    return bytes;
}
