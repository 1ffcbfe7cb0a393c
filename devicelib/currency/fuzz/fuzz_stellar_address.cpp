// StrKey account ids from outside text. SEP-0023 allows one text per key:
// whatever decodes must encode to the very same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/currency/CurrencyStellar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const CurrencyStellar xlm(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<uint8_t> key = CurrencyStellar::DecodeAccount(text);
    const uint8_t type = xlm.AddressType(text);
    if (key.empty()) {
        if (type != AT_errType)
            __builtin_trap();
        return 0;
    }
    if (type != AT_PKH || key.size() != 32 || CurrencyStellar::EncodeAccount(key) != text)
        __builtin_trap();
    return 0;
}
