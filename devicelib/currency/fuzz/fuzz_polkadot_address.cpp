// SS58 addresses of the three prefixes the library knows (0, 2 and 42). An
// accepted text must be the address of the key it decodes to: Base58 has one
// spelling per byte string, so nothing else may pass.
#include <cstddef>
#include <cstdint>
#include <string>

#include "devicelib/currency/CurrencyKusama.h"
#include "devicelib/currency/CurrencyPolkadot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CurrencyPolkadot dot(false);
    static CurrencyKusama ksm(false);
    static CurrencyPolkadot westend(true);
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const CurrencyPolkadot* c : {static_cast<const CurrencyPolkadot*>(&dot),
                                      static_cast<const CurrencyPolkadot*>(&ksm),
                                      static_cast<const CurrencyPolkadot*>(&westend)}) {
        const std::vector<uint8_t> key = c->DecodeAddress(text);
        const uint8_t type = c->AddressType(text);
        if (key.empty() != (type == AT_errType))
            __builtin_trap();
        if (!key.empty() && (key.size() != 32 || c->AddressFromPublicKey(key) != text))
            __builtin_trap();
        if (c->NormalizedAddress(text) != (key.empty() ? std::string() : text))
            __builtin_trap();
    }
    return 0;
}
