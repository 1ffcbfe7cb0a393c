// The Velas address decoder over arbitrary text: either form. Whatever is an
// address must give 20 bytes, and converting it to the other form and back
// must give the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "devicelib/currency/CurrencyVelas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const CurrencyVelas velas(false, "VLX", 106, true);
    const std::string text(reinterpret_cast<const char*>(data), size);

    const uint8_t type = velas.AddressType(text);
    const std::vector<uint8_t> bytes = velas.AddressBytes(text);
    velas.ValidatedAddress(text.c_str());
    velas.NormalizedAddress(text);
    if (type == AT_errType)
        return 0;
    if (bytes.size() != 20)
        std::abort();
    const uint8_t other = type == AT_PKH ? AT_VelasLegacy : AT_PKH;
    const std::string converted = velas.AddressToType(text, other, "");
    if (velas.AddressType(converted) != other || velas.AddressBytes(converted) != bytes)
        std::abort();
    if (velas.AddressBytes(velas.AddressToType(converted, type, "")) != bytes)
        std::abort();
    return 0;
}
