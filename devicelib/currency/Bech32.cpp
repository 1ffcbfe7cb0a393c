#include "devicelib/currency/Bech32.h"

#include <cstddef>

#include "shared/tools/TSTools.h"

namespace {

constexpr uint32_t kBech32Const = 1;
constexpr uint32_t kBech32mConst = 0x2BC830A3;

// Longer than BIP 173's 90 characters: Cardano addresses need the room.
constexpr size_t kMaxLength = 128;
constexpr size_t kChecksumLength = 6;

// Charset value of a character in either case, -1 for anything else.
int8_t CharValue(unsigned char c)
{
    c = static_cast<unsigned char>(TSTools::AsciiLower(static_cast<char>(c)));
    for (int v = 0; v < 32; ++v)
        if (static_cast<unsigned char>(kBech32Charset[v]) == c)
            return int8_t(v);
    return -1;
}

// BIP 173, "Checksum": the BCH code's remainder with the published generator.
uint32_t PolyMod(const std::vector<uint8_t>& values)
{
    static constexpr uint32_t kGenerator[5] = {0x3b6a57b2, 0x26508e6d, 0x1ea119fa, 0x3d4233dd, 0x2a1462b3};
    uint32_t chk = 1;
    for (uint8_t v : values) {
        uint32_t top = chk >> 25;
        chk = ((chk & 0x1ffffff) << 5) ^ v;
        for (int i = 0; i < 5; ++i)
            if ((top >> i) & 1)
                chk ^= kGenerator[i];
    }
    return chk;
}

// The human-readable part's upper 3 bits, a zero, then its lower 5 bits.
std::vector<uint8_t> ExpandHrp(std::string_view hrp)
{
    std::vector<uint8_t> out;
    out.reserve(hrp.size() * 2 + 1);
    for (char c : hrp)
        out.push_back(uint8_t(static_cast<unsigned char>(c) >> 5));
    out.push_back(0);
    for (char c : hrp)
        out.push_back(uint8_t(static_cast<unsigned char>(c) & 31));
    return out;
}

} // namespace

std::string Bech32Encode(const std::string& hrp, std::span<const uint8_t> values, int encoding)
{
    for (uint8_t v : values)
        if (v >= 32)
            return {};
    std::vector<uint8_t> check = ExpandHrp(hrp);
    check.insert(check.end(), values.begin(), values.end());
    check.insert(check.end(), kChecksumLength, 0);
    const uint32_t mod = PolyMod(check) ^ (encoding == BECH32_BECH32 ? kBech32Const : kBech32mConst);

    std::string out = hrp;
    out.reserve(hrp.size() + 1 + values.size() + kChecksumLength);
    out += '1';
    for (uint8_t v : values)
        out += kBech32Charset[v];
    for (size_t i = 0; i < kChecksumLength; ++i)
        out += kBech32Charset[(mod >> (5 * (5 - i))) & 31];
    return out;
}

bech32DecodeS Bech32Decode(std::string_view text)
{
    bool lower = false, upper = false;
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 33 || c > 126)
            return {};
        if (c >= 'a' && c <= 'z')
            lower = true;
        else if (c >= 'A' && c <= 'Z')
            upper = true;
    }
    if (lower && upper)
        return {};

    const size_t sep = text.rfind('1');
    if (sep == std::string_view::npos || sep == 0 || sep + kChecksumLength + 1 > text.size())
        return {};
    if (text.size() > kMaxLength)
        return {};

    std::vector<uint8_t> values;
    values.reserve(text.size() - sep - 1);
    for (size_t i = sep + 1; i < text.size(); ++i) {
        const int8_t v = CharValue(static_cast<unsigned char>(text[i]));
        if (v < 0)
            return {};
        values.push_back(uint8_t(v));
    }

    const std::string hrp = TSTools::AsciiLower(text.substr(0, sep));

    std::vector<uint8_t> check = ExpandHrp(hrp);
    check.insert(check.end(), values.begin(), values.end());
    const uint32_t mod = PolyMod(check);
    int encoding;
    if (mod == kBech32Const)
        encoding = BECH32_BECH32;
    else if (mod == kBech32mConst)
        encoding = BECH32_BECH32M;
    else
        return {};

    values.resize(values.size() - kChecksumLength);
    return {encoding, std::move(hrp), std::move(values)};
}

bool ConvertBits(int fromBits, int toBits, bool pad, std::vector<uint8_t>* out, std::span<const uint8_t> in)
{
    // Outside 1-8 the loop below would never end or shift past its word.
    if (out == nullptr || fromBits < 1 || fromBits > 8 || toBits < 1 || toBits > 8)
        return false;
    const uint32_t maxOut = (1u << toBits) - 1;
    const uint32_t maxAcc = (1u << (fromBits + toBits - 1)) - 1;
    uint32_t acc = 0;
    int bits = 0;
    for (uint8_t v : in) {
        if ((v >> fromBits) != 0)
            return false;
        acc = ((acc << fromBits) | v) & maxAcc;
        bits += fromBits;
        while (bits >= toBits) {
            bits -= toBits;
            out->push_back(uint8_t((acc >> bits) & maxOut));
        }
    }
    if (pad) {
        if (bits > 0)
            out->push_back(uint8_t((acc << (toBits - bits)) & maxOut));
    } else if (bits >= fromBits || ((acc << (toBits - bits)) & maxOut) != 0) {
        return false;
    }
    return true;
}

segwitAddressS SegwitAddressDecode(const std::string& hrp, std::string_view address)
{
    bech32DecodeS dec = Bech32Decode(address);
    if (dec.encoding == BECH32_NONE || dec.hrp != hrp || dec.data.empty())
        return {};
    const int version = dec.data[0];
    std::vector<uint8_t> program;
    if (!ConvertBits(5, 8, false, &program, std::span<const uint8_t>(dec.data).subspan(1)))
        return {};
    if (program.size() < 2 || program.size() > 40 || version > 16)
        return {};
    if (version == 0 && (program.size() != 20 && program.size() != 32))
        return {};
    if (version == 0 && dec.encoding != BECH32_BECH32)
        return {};
    if (version != 0 && dec.encoding != BECH32_BECH32M)
        return {};
    return {version, std::move(program)};
}

std::string SegwitAddressEncode(const std::string& hrp, int version, std::span<const uint8_t> program)
{
    // A version must fit one 5-bit value; a wider one would wrap into a
    // different, valid version.
    if (version < 0 || version > 31)
        return {};
    std::vector<uint8_t> values{uint8_t(version)};
    ConvertBits(8, 5, true, &values, program);
    std::string address = Bech32Encode(hrp, values, version == 0 ? BECH32_BECH32 : BECH32_BECH32M);
    if (SegwitAddressDecode(hrp, address).version < 0)
        return {};
    return address;
}

std::string EncodeBech32Address(const std::string& hrp, std::span<const uint8_t> bytes)
{
    std::vector<uint8_t> values;
    ConvertBits(8, 5, true, &values, bytes);
    return Bech32Encode(hrp, values, BECH32_BECH32);
}
