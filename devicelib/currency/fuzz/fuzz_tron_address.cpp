// The Tron address decoder and the texts built on it over arbitrary text.
// Whatever decodes must encode back to a text that decodes to the same bytes,
// and the hexadecimal form must lead to the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "devicelib/currency/CurrencyTron.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    static CurrencyTron tron(false);
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::vector<uint8_t> address = CurrencyTron::DecodeAddress(text);
    Check(address.empty() || address.size() == 21);
    if (!address.empty()) {
        const std::string encoded = CurrencyTron::EncodeAddress(address);
        Check(CurrencyTron::DecodeAddress(encoded) == address);
        const std::string hex = CurrencyTron::AddressToHex(text);
        Check(hex.size() == 42 && CurrencyTron::AddressFromHex(hex) == encoded);
    } else {
        Check(CurrencyTron::AddressToHex(text).empty());
    }

    const uint8_t type = tron.AddressType(text);
    Check(type == AT_PKH || type == AT_errType);
    Check(type == AT_errType || (!address.empty() && address[0] == 0x41));
    Check(tron.ValidatedAddress(text.c_str()).size() <= text.size());
    const std::string converted = tron.AddressToType(text, AT_PKH, "");
    Check(converted.empty() || !CurrencyTron::DecodeAddress(converted).empty());
    CurrencyTron::AddressFromHex(text);

    const uint8_t kind = CurrencyTron::InputKind(text.c_str(), static_cast<uint32_t>(size));
    Check(kind == 0 || kind == 1 || kind == 3 || kind == 255);
    return 0;
}
