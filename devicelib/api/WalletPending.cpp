// Exports whose work does not belong to the library frame yet: transaction
// assembly, signing and broadcast, address and transaction queries, firmware
// update and update check, and the node-service exports. Each one exists so
// that the list of exports is complete and stable; until its body arrives it
// passes the gate and answers 0x6D00 (not supported), never success, and
// writes nothing.

#include "devicelib/api/Wallet.h"
#include "devicelib/api/tarvolib.h"

namespace {

// Answers for exports that have no body yet: their parameters are unnamed, so nothing a caller
// passes can be read, checked or changed, and a null pointer gets the same answer as a good one.
// Control goes from the export through NotYet into RunExport, whose callback ignores the wallet
// and yields one fixed status. The address type query is the exception, because its return value
// is not a status and it answers with a constant of its own. No state is shared between the
// exports and no order of calls is needed among them.
uint16_t NotYet() noexcept
{
    // Going through RunExport, rather than returning the constant directly, keeps these exports
    // behind the same entry as those with real bodies. The explicit return type gives the callback
    // a 16-bit result whatever type the constant is declared with.
    return RunExport([](Wallet&) -> uint16_t { return EC_INS_NOT_SUPPORTED; });
}

}  // namespace

// --- Transaction assembly ---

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
    // The number behind the pointer keeps its old value. A caller that set it to 0 and skips the
    // status would take 0 for the fee.
    return NotYet();
}

TL_EXPORT uint16_t tl_SpenderBalance(walletTypeE, const char*, balanceReply*, uint32_t, const char*, const char*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_UnspentTransactions(walletTypeE, const char*, std::vector<unspentOutputS>*, bool, char*)
{
    // The vector is not cleared either: if it came in with three entries it still holds three, and
    // they say nothing about the wallet.
    return NotYet();
}

// --- Signing and broadcast ---

TL_EXPORT uint16_t tl_SignTransactionData(uint8_t, walletTypeE, const char*, const uint8_t*, uint16_t,
                                          const std::vector<uint8_t>*, std::vector<uint8_t>*, const uint64_t[4],
                                          const char*, int*)
{
    // The array parameter is really a plain pointer in C++, so its 4 is not enforced by the
    // compiler; a body that reads it must rely on the caller for four elements.
    return NotYet();
}

TL_EXPORT uint16_t tl_SignData(uint8_t, walletTypeE, uint8_t, const char*, const uint8_t*, uint16_t,
                               const std::vector<uint8_t>*, std::vector<uint8_t>*, std::vector<uint8_t>*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_SendTransaction(walletTypeE, const uint8_t*, size_t, bool)
{
    // Nothing is broadcast on this path, so this status means that the bytes were not sent by this
    // call.
    return NotYet();
}

TL_EXPORT uint16_t tl_TransactionIdFromData(walletTypeE, const uint8_t*, uint32_t, char*, uint16_t*)
{
    // The length is left alone too, so a first call made to learn the needed size learns nothing
    // here.
    return NotYet();
}

// --- Address and transaction queries ---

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
    // Going through NotYet would hand 0x6D00 to a caller that expects an address type. Returning
    // directly also makes the answer independent of the library's state.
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

// --- Firmware update and update check ---

TL_EXPORT uint16_t tl_UpdateFirmware(uint8_t, const uint8_t*, uint32_t)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_UpdateCheck(char**, const char*, firmwareVersionS*, char*, uint32_t*, const char*, bool)
{
    // The pointer behind the first argument is not set, so the caller must not read or free it
    // unless it gave it a value itself.
    return NotYet();
}

// --- The maker's node service ---

TL_EXPORT uint16_t tl_ExchangeSupportedCurrencies(uint8_t, char*, uint32_t*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_ExchangeFiatValue(const char*, const std::vector<fiatTypeE>*, std::vector<cryptoFiatDetailS>*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_ExchangeMarketCap(const char*, uint32_t, uint64_t*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_ExchangeDetails(const char*, const char*, const uint256_t*, uint32_t, uint64_t, bool,
                                      exchangeOfferS*, uint32_t*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_CreateExchangeTransaction(uint64_t, const char*, const char*, const uint64_t*, const char*,
                                                const char*, const char*, const char*, const char*, const char*,
                                                const uint64_t*, exchangeTransactionReplyS*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_ExchangeTransactionSent(uint64_t)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_DecodeExchangeInfo(const exchangeSigInfoS*, const uint64_t*, char*, uint64_t*)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_MetaTransactions(const std::string*, const std::vector<std::string>*,
                                       const std::vector<std::string>*, tlMetaTransactionsCompletion)
{
    // The completion is dropped without being called, so a caller has to look at the returned
    // status before it starts waiting for a result.
    return NotYet();
}

TL_EXPORT uint16_t tl_StakePoolInfo(walletTypeE, const char*, tlStakePoolInfoCompletion)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_DrepInfo(walletTypeE, const char*, tlDrepInfoCompletion)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_WalletStakingInfo(walletTypeE, const char*, tlWalletStakingInfoCompletion)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_TokenDetailsInfo(walletTypeE, const tlTokenDetailsRequest*, tlTokenDetailsCompletion)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_ResolveName(const std::string*, const std::vector<std::string>*, tlResolveNameCompletion)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_ResolveAddress(const std::string*, const std::vector<std::string>*,
                                     tlResolveAddressCompletion)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_FetchEvents(const std::string*, tlEventsCompletion)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_FetchBanners(const std::string*, tlBannersCompletion)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_EvmChainList(const std::string*, tlEvmChainListCompletion)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_SubmitDebugLog(const std::string*, const std::string*, const std::string*,
                                     tlDebugLogCompletion)
{
    // No reference to the strings is kept, so the caller may release them as soon as the call
    // returns.
    return NotYet();
}
