// Classic addresses and X-addresses from outside text, on both networks.
// Whatever decodes must encode to an address that decodes to the same
// account and tag, and the conversions must agree with the decoder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "devicelib/currency/CurrencyRipple.h"

namespace {

void Check(const CurrencyRipple& xrp, const std::string& text)
{
    const xrpAddressS decoded = xrp.DecodeAddress(text);
    const uint8_t type = xrp.AddressType(text);
    if (!text.empty() && type != decoded.type)
        __builtin_trap();
    const std::string classic = xrp.AddressToType(text, AT_PKH, "");
    const std::string tagged = xrp.AddressToType(text, AT_XRipple, "");
    if (decoded.type == AT_errType) {
        if (!classic.empty() || !tagged.empty())
            __builtin_trap();
        return;
    }
    if (decoded.accountId.size() != 20 || (decoded.type != AT_PKH && decoded.type != AT_XRipple))
        __builtin_trap();
    const xrpAddressS again = xrp.DecodeAddress(xrp.EncodeAddress(decoded));
    if (again.type != decoded.type || again.accountId != decoded.accountId || again.hasTag != decoded.hasTag
        || again.tag != decoded.tag)
        __builtin_trap();
    if (xrp.AddressType(classic) != AT_PKH || xrp.AddressType(tagged) != AT_XRipple
        || xrp.DecodeAddress(classic).accountId != decoded.accountId)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const CurrencyRipple main(false), test(true);
    const std::string text(reinterpret_cast<const char*>(data), size);
    Check(main, text);
    Check(test, text);
    return 0;
}
