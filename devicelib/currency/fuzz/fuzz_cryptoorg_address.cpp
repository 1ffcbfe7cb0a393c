// Crypto.org address kinds: Base64 public keys and Bech32 account addresses.
// A key converts to an account address that is itself one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "devicelib/currency/CurrencyCryptoOrg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CurrencyCryptoOrg main(false);
    static CurrencyCryptoOrg test(true);
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const CurrencyCryptoOrg* c : {&main, &test}) {
        const uint8_t type = c->AddressType(text);
        if (type != AT_Base && type != AT_B32 && type != AT_errType)
            __builtin_trap();
        const std::string account = c->AddressToType(text, AT_B32, "");
        if (type == AT_errType && !account.empty())
            __builtin_trap();
        if (type != AT_errType && c->AddressType(account) != AT_B32)
            __builtin_trap();
        // A text with a NUL reaches ValidatedAddress only up to it.
        if (text.find('\0') == std::string::npos
            && c->ValidatedAddress(text.c_str()) != (type == AT_errType ? std::string() : text))
            __builtin_trap();
    }
    return 0;
}
