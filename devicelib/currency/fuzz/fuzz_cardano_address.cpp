// Cardano address decoding over arbitrary text (Shelley Bech32, Byron
// Base58 of a CBOR envelope, Base64 key material) and the Byron envelope
// check over arbitrary bytes. Whatever decodes must print back as an address
// of the same kind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/currency/CurrencyCardano.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    static const CurrencyCardano mainNet(false);
    static const CurrencyCardano testNet(true);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<uint8_t> raw(data, data + size);

    for (const CurrencyCardano* currency : {&mainNet, &testNet}) {
        std::vector<uint8_t> bytes;
        const uint8_t type = currency->DecodeAddress(text, &bytes);
        if (currency->AddressType(text) != type)
            __builtin_trap();
        // The text as a C string (which ends at a NUL) is valid exactly when
        // it is an address; key material stands for its base address.
        if (text.find('\0') == std::string::npos) {
            const std::string validated = currency->ValidatedAddress(text.c_str());
            if ((type == 24) != validated.empty() || (type != 24 && type != 1 && validated != text))
                __builtin_trap();
        }
        switch (type) {
        case 1:
            if (bytes.size() != 96)
                __builtin_trap();
            for (const uint8_t wanted : {15, 16, 17, 18})
                if (currency->AddressType(currency->AddressToType(text, wanted, "")) != wanted)
                    __builtin_trap();
            break;
        case 15:
        case 16:
        case 17:
        case 18: {
            if (currency->AddressKind(bytes) != type)
                __builtin_trap();
            const std::string printed = currency->AddressText(bytes);
            if (currency->AddressType(printed) != type || currency->AddressToType(text, type, "") != text)
                __builtin_trap();
            break;
        }
        case 24:
            break;
        default:
            __builtin_trap();
        }

        // The envelope check alone, over raw bytes of any length.
        const uint8_t kind = currency->AddressKind(raw);
        if (kind != 15 && kind != 16 && kind != 17 && kind != 18 && kind != 24)
            __builtin_trap();
        if (kind != 24 && currency->AddressText(raw).empty())
            __builtin_trap();
    }
    return 0;
}
