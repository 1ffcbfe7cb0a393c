// Address texts of the Bitcoin family: classification, payload extraction and
// conversion into every kind, for coins with Base58Check, segwit, CashAddr and
// the Groestl checksum.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/currency/CurrencyBitCoin.h"
#include "devicelib/currency/CurrencyBitCoinCash.h"
#include "devicelib/currency/CurrencyDogeCoin.h"
#include "devicelib/currency/CurrencyGroestlCoin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CurrencyBitCoin btc(false, "BTC");
    static CurrencyBitCoinCash bch(false, "BCH");
    static CurrencyDogeCoin doge(false, "DOGE");
    static CurrencyGroestlCoin grs(false, "GRS");
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (CurrencyBitCoin* coin : {static_cast<CurrencyBitCoin*>(&btc), static_cast<CurrencyBitCoin*>(&bch),
                                  static_cast<CurrencyBitCoin*>(&doge), static_cast<CurrencyBitCoin*>(&grs)}) {
        const uint8_t kind = coin->AddressType(text);
        if (kind == AT_errType)
            continue;
        const std::vector<uint8_t> hash = coin->AddressHash(text, kind);
        if (hash.size() != 20 && hash.size() != 32)
            __builtin_trap(); // a valid address always has its payload
        // A payload written back in the same kind reads as that kind again.
        const std::string again = coin->AddressFromHash(hash.data(), hash.size(), kind, true);
        if (!again.empty() && coin->AddressType(again) != kind)
            __builtin_trap();
        // A conversion into one of the coin's own kinds reads as that kind.
        for (uint8_t target : coin->WalletAddressTypes()) {
            const std::string converted = coin->AddressToType(text, target, "");
            if (!converted.empty() && coin->AddressType(converted) != target)
                __builtin_trap();
        }
        coin->DecodePrivateKey(text);
    }
    return 0;
}
