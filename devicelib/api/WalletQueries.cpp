// Address and transaction queries answered by the currency objects alone.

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

TL_EXPORT uint16_t tl_AddressToType(uint8_t, walletTypeE, const char*, uint8_t, char*, uint16_t*, const char*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_IsInputValid(uint8_t, walletTypeE, uint8_t, const char*)
{
    return NotYet();
}

// Answers an address type, not a status word: "none" until it is built.
TL_EXPORT uint16_t tl_AddressType(uint8_t, walletTypeE, const char*)
{
    return AT_errType;
}

TL_EXPORT uint16_t tl_DecodeTransaction(uint8_t, walletTypeE, const uint8_t*, uint32_t, bool, transactionDataS*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_TransactionSize(uint8_t, walletTypeE, const transactionSizeParameters*, uint32_t*)
{
    return NotYet();
}

