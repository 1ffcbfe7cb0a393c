// Signing on the device with the read-back comparison, message signing, transaction ids and broadcast.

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

uint16_t Wallet::SignTransactionData(uint8_t, walletTypeE, const char*, const uint8_t*, uint16_t,
                                     const std::vector<uint8_t>*, std::vector<uint8_t>*, const uint64_t*, const char*,
                                     int*)
{
    return EC_INS_NOT_SUPPORTED;
}

TL_EXPORT uint16_t tl_SignTransactionData(uint8_t, walletTypeE, const char*, const uint8_t*, uint16_t,
                                          const std::vector<uint8_t>*, std::vector<uint8_t>*, const uint64_t[4],
                                          const char*, int*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_SignData(uint8_t, walletTypeE, uint8_t, const char*, const uint8_t*, uint16_t,
                               const std::vector<uint8_t>*, std::vector<uint8_t>*, std::vector<uint8_t>*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_SendTransaction(walletTypeE, const uint8_t*, size_t, bool)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_TransactionIdFromData(walletTypeE, const uint8_t*, uint32_t, char*, uint16_t*)
{
    return NotYet();
}

