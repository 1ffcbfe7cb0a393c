// The Bitcoin-family transaction reader: unsigned buffers with their prefix
// and trailer, and signed transactions with or without segwit data, read back
// by every slot that parses. The first byte picks the coin and the mode.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "devicelib/currency/CurrencyBitCoin.h"
#include "devicelib/currency/CurrencyBitCoinCash.h"
#include "devicelib/currency/CurrencyDash.h"
#include "devicelib/currency/CurrencyGroestlCoin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CurrencyBitCoin btc(false, "BTC");
    static CurrencyBitCoinCash bch(false, "BCH");
    static CurrencyDash dash(false, "DASH");
    static CurrencyGroestlCoin grs(false, "GRS");
    if (size < 1)
        return 0;
    CurrencyBitCoin* coins[] = {&btc, &bch, &dash, &grs};
    CurrencyBitCoin& coin = *coins[data[0] & 3];
    const bool isSigned = (data[0] & 4) != 0;
    // A copy of exactly the rest, so reading past it is caught.
    const std::vector<uint8_t> rest(data + 1, data + size);
    const uint32_t length = static_cast<uint32_t>(rest.size());

    parsedTransactionS parsed;
    const uint32_t result = coin.ParseTransaction(rest.data(), length, &parsed, isSigned, nullptr,
                                                  uint256_t(100000000), nullptr);
    if (result != 0 && isSigned && result > length)
        __builtin_trap(); // the signed length is where the facade cuts
    if ((result != 0) != (parsed.valid == 1))
        __builtin_trap();

    transactionDataS decoded;
    coin.DecodeTransaction(rest.data(), length, isSigned, &decoded);
    char id[65];
    uint32_t idLength = sizeof id;
    coin.TransactionIdFromData(rest.data(), length, id, &idLength);
    return 0;
}
