// CashAddrDecode over arbitrary text, with and without an expected prefix.
// Whatever decodes must write back to the same text in lower case.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "devicelib/currency/CashAddr.h"

namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

void Check(std::string_view text, const std::string& expected)
{
    const cashAddrDecodeS dec = CashAddrDecode(text, expected);
    if (dec.prefix.empty() && dec.payload.empty())
        return;
    for (uint8_t v : dec.payload)
        if (v >= 32)
            __builtin_trap();
    const bool hasColon = text.find(':') != std::string_view::npos;
    const std::string written = hasColon ? Lower(text) : dec.prefix + ":" + Lower(text);
    if (CashAddrEncode(dec.prefix, dec.payload) != written)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text, "");
    Check(text, "bitcoincash");
    return 0;
}
