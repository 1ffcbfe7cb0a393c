// TON address readers over arbitrary text: the wallet-form check of slot 12
// and the user-friendly and raw forms the builder reads, on both networks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "devicelib/currency/CurrencyTon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const CurrencyTon main(false), test(true);
    const std::string text(reinterpret_cast<const char*>(data), size);

    const uint8_t type = main.AddressType(text);
    if (type != AT_PKH && type != AT_errType)
        __builtin_trap();
    if (type == AT_PKH && text.size() != 56)
        __builtin_trap();
    // Slot 2 gives the text back exactly when slot 12 takes it.
    if (!text.empty() && text.find('\0') == std::string::npos
        && (main.ValidatedAddress(text.c_str()) == text) != (type == AT_PKH))
        __builtin_trap();

    for (const CurrencyTon* ton : {&main, &test}) {
        const TonAddress a = ton->ParseTonAddress(text);
        if (!a.accountId.empty() && a.accountId.size() != 32)
            __builtin_trap();
        // A user-friendly address is accepted by one network only.
        if (!a.accountId.empty() && text.find(':') == std::string::npos
            && !(ton == &main ? test : main).ParseTonAddress(text).accountId.empty())
            __builtin_trap();
    }
    return 0;
}
