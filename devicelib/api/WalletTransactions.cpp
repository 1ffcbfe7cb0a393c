// Transaction assembly: building unsigned transactions for every chain family, the fee of a built transaction, spender balances and unspent outputs.

#include "devicelib/api/Wallet.h"
#include "devicelib/api/tarvolib.h"

namespace {

// Until this family's work arrives, its exports pass the gate and answer
// "not supported", never success, and write nothing.
uint16_t NotYet() noexcept
{
    return RunExport([](Wallet&) -> uint16_t { return EC_INS_NOT_SUPPORTED; });
}

}  // namespace

uint16_t Wallet::awaitedCurrencyInfo(walletTypeE, currencyExtraInfoS*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t Wallet::TokenDescriptor(walletTypeE, const std::string&, std::vector<uint8_t>*, bool*)
{
    return EC_INS_NOT_SUPPORTED;
}

TL_EXPORT uint16_t tl_GenerateTransaction(uint8_t, walletTypeE, std::vector<uint8_t>*, const char*, const uint8_t*,
                                          uint16_t, generateTransactionParameters*, int*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_GenerateUnsignedTransaction(uint8_t, walletTypeE, std::vector<uint8_t>*, const char*,
                                                  generateTransactionParameters*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_FeeForTransaction(uint8_t, walletTypeE, const char*, generateTransactionParameters*,
                                        uint256_t*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_SpenderBalance(walletTypeE, const char*, balanceReply*, uint32_t, const char*, const char*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_UnspentTransactions(walletTypeE, const char*, std::vector<unspentOutputS>*, bool, char*)
{
    return NotYet();
}

