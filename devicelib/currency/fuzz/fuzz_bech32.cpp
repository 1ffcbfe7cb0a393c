// Bech32Decode and SegwitAddressDecode over arbitrary text. Whatever decodes
// must write back to the same text in lower case; ConvertBits must give the
// input bytes back after 8 -> 5 -> 8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "devicelib/currency/Bech32.h"

namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const bech32DecodeS dec = Bech32Decode(text);
    if (dec.encoding != BECH32_NONE) {
        for (uint8_t v : dec.data)
            if (v >= 32)
                __builtin_trap();
        if (Bech32Encode(dec.hrp, dec.data, dec.encoding) != Lower(text))
            __builtin_trap();
        const segwitAddressS seg = SegwitAddressDecode(dec.hrp, text);
        if (seg.version >= 0 && SegwitAddressEncode(dec.hrp, seg.version, seg.program) != Lower(text))
            __builtin_trap();
    } else if (!dec.hrp.empty() || !dec.data.empty()) {
        __builtin_trap();
    }

    std::vector<uint8_t> five, back;
    const std::span<const uint8_t> bytes(data, size);
    if (!ConvertBits(8, 5, true, &five, bytes) || !ConvertBits(5, 8, false, &back, five))
        __builtin_trap();
    if (back != std::vector<uint8_t>(bytes.begin(), bytes.end()))
        __builtin_trap();
    return 0;
}
