// The exports of the maker's node service and their caches.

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
    return NotYet();
}
