// The chain-data exports: balances, histories, single transactions and their
// states, nonces, account and address checks, fee ranges, chain parameters
// (currency information), token search and NFT holdings. Each export checks
// its arguments, picks the service that serves the wallet type and forwards
// to one WebService operation. Two answers are cached in the Wallet:
// transaction details for 15 seconds, currency information for 120.
//
// Asynchronous requests may be answered in several disjoint parts (a cache,
// local data, one per service). Every part that a request sets out to
// answer completes exactly once: a service that refuses a call at once never
// runs its completion, so that part is completed here with the refusal.
// No lock is held while a service runs or a completion is called.

#include "devicelib/api/Wallet.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devicelib/api/tarvolib.h"
#include "devicelib/webservice/HttpAsioClientBase.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "devicelib/webservice/WebServiceSolScan.h"
#include "shared/tools/TSTools.h"

namespace {

using CurrencyInfoMap = std::unordered_map<walletTypeE, currencyExtraInfoS>;

// A Solana token found on a test network is named for the host in this form.
constexpr const char* kSolanaTestTokenPrefix = "SOL-T~SPL~";

bool IsEmpty(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

uint32_t BaseOf(walletTypeE walletType)
{
    return static_cast<uint32_t>(TSTools::BaseType(walletType));
}

// A comma-joined host list: split at ",", each part trimmed, empty parts kept.
std::vector<std::string> SplitList(const char* text)
{
    return TSTools::SplitWithSeparator(text, ',', true);
}

// NUL-terminated text cut to a fixed field with room for the NUL.
template <size_t N>
void PutText(char (&field)[N], const std::string& text)
{
    const size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

currencyExtraInfoS ZeroedInfo()
{
    // Every byte zero, the union and the padding included: the host copies
    // the record as it stands.
    currencyExtraInfoS record;
    std::memset(&record, 0, sizeof record);
    return record;
}

// Currency information split by the service that answers it. `answered`:
// the caller has already completed a part of this request (from its cache).
// When no part at all would complete (every type a local one without a
// currency object) one empty answer still goes out, so that a caller that
// waits for its answer is never left waiting. Always 0x9000, except that an
// empty list completes nothing.
uint16_t CurrencyInfoByService(const Providers& providers, const std::vector<walletTypeE>& walletTypes,
                               const Providers::CurrencyInfoCompletion& completion, bool fresh, bool localEvm,
                               bool answered)
{
    if (walletTypes.empty())
        return EC_NO_ERROR;

    CurrencyInfoMap local;
    std::vector<walletTypeE> solana;
    std::vector<walletTypeE> node;
    for (const walletTypeE walletType : walletTypes) {
        const uint32_t base = BaseOf(walletType);
        if (base == BT_ethereumCustom || (base == BT_ethereum && localEvm)) {
            // The chain id is the one the type's currency object was built
            // with; a type without one has nothing to say and is dropped.
            if (const std::optional<uint64_t> chainId = providers.EvmChainId(walletType)) {
                currencyExtraInfoS record = ZeroedInfo();
                record.evm.chainId = *chainId;
                std::memcpy(&local[walletType], &record, sizeof record);
            }
        } else if (base == BT_solana && fresh) {
            solana.push_back(walletType);
        } else {
            node.push_back(walletType);
        }
    }

    if (!local.empty()) {
        completion(EC_NO_ERROR, local);
        answered = true;
    }

    if (!solana.empty()) {
        auto* solScan = dynamic_cast<WebServiceSolScan*>(providers.WebServiceById(Providers::kSolScanServiceId));
        const uint16_t status =
            solScan != nullptr ? solScan->CurrencyInfo(solana, completion) : uint16_t{EC_REFERENCED_DATA_NOT_FOUND};
        if (status != EC_NO_ERROR)
            completion(status, {});
        answered = true;
    }

    if (!node.empty()) {
        // The node service does not know the chain ids: they come from the
        // currency objects, looked up when the answer arrives.
        auto withChainIds = [&providers, completion](uint16_t status, const CurrencyInfoMap& info) {
            CurrencyInfoMap copy;
            for (const auto& [walletType, record] : info) {
                currencyExtraInfoS& entry = copy[walletType];
                std::memcpy(&entry, &record, sizeof record);
                if (BaseOf(walletType) == BT_ethereum)
                    if (const std::optional<uint64_t> chainId = providers.EvmChainId(walletType))
                        entry.evm.chainId = *chainId;
            }
            completion(status, copy);
        };
        const uint16_t status = providers.NodeService()->CurrencyInfo(node, std::move(withChainIds));
        if (status != EC_NO_ERROR)
            completion(status, {});
        answered = true;
    }

    if (!answered)
        completion(EC_NO_ERROR, {});
    return EC_NO_ERROR;
}

} // namespace

// ---------------------------------------------------------------------------
// Clock
// ---------------------------------------------------------------------------

void Wallet::SetWallClock(WallClock clock)
{
    std::lock_guard<std::mutex> lock(clockMutex_);
    clock_ = std::move(clock);
}

int64_t Wallet::Now() const
{
    // Called outside the clock's lock, so a test clock may take its time.
    WallClock clock;
    {
        std::lock_guard<std::mutex> lock(clockMutex_);
        clock = clock_;
    }
    // The web services' clock: the exchange offers and the other answers
    // they stamp are judged fresh or not against it.
    return clock ? clock() : WebService::WallSeconds();
}

// ---------------------------------------------------------------------------
// Transaction details, cached
// ---------------------------------------------------------------------------

uint16_t Wallet::TransactionDetails(walletTypeE walletType, const std::string& transactionId,
                                    transactionDataS* transaction, char* sourceInfo)
{
    if (transaction == nullptr || transactionId.empty())
        return EC_WRONG_PARAMETER_VALUE;
    WebService* service = SelectedWebService(walletType);
    if (service == nullptr)
        return EC_REFERENCED_DATA_NOT_FOUND;

    // The key is the id as the service wrote it into the record. Entries
    // past their window go as the walk meets them; a later equal entry is
    // the one answered.
    const int64_t now = Now();
    {
        std::lock_guard<std::mutex> lock(detailsMutex_);
        std::optional<size_t> hit;
        for (size_t i = 0; i < detailsCache.size();) {
            // An entry stamped ahead of the clock (set back since) goes too.
            if (now - detailsCache[i].first > kDetailsCacheSeconds || detailsCache[i].first > now) {
                detailsCache.erase(detailsCache.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (detailsCache[i].second.txId == transactionId)
                hit = i;  // only entries behind it can still be erased
            ++i;
        }
        if (hit) {
            *transaction = detailsCache[*hit].second;
            return EC_NO_ERROR;
        }
    }

    const uint16_t status = service->TransactionDetails(walletType, transactionId, transaction, sourceInfo);
    if (status != EC_NO_ERROR)
        return status;
    const int64_t stamp = Now();
    std::lock_guard<std::mutex> lock(detailsMutex_);
    detailsCache.emplace_back(stamp, *transaction);
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Currency information, cached
// ---------------------------------------------------------------------------

uint16_t Wallet::CurrencyInfo(const std::vector<walletTypeE>& walletTypes, CurrencyInfoCompletion completion,
                              bool fresh, bool localEvm)
{
    if (!completion)
        return EC_WRONG_PARAMETER_VALUE;

    CurrencyInfoMap cached;
    std::vector<walletTypeE> fetch;
    const int64_t now = Now();
    {
        std::lock_guard<std::mutex> lock(currencyInfoMutex_);
        for (const walletTypeE walletType : walletTypes) {
            const auto found = currencyInfoCache.find(walletType);
            if (!fresh && found != currencyInfoCache.end() && found->second.first <= now
                && now - found->second.first <= kCurrencyInfoCacheSeconds)
                std::memcpy(&cached[walletType], &found->second.second, sizeof(currencyExtraInfoS));
            else
                fetch.push_back(walletType);
        }
    }
    if (!cached.empty())
        completion(EC_NO_ERROR, cached);

    // A fresh look-up neither reads nor writes the cache.
    CurrencyInfoCompletion keep = [this, fresh, completion](uint16_t status, const CurrencyInfoMap& info) {
        if (status == EC_NO_ERROR && !fresh) {
            const int64_t stamp = Now();
            std::lock_guard<std::mutex> lock(currencyInfoMutex_);
            for (const auto& [walletType, record] : info) {
                auto& entry = currencyInfoCache[walletType];
                entry.first = stamp;
                std::memcpy(&entry.second, &record, sizeof record);
            }
        }
        completion(status, info);
    };
    return CurrencyInfoByService(*this, fetch, keep, fresh, localEvm, !cached.empty());
}

void Wallet::EvictCurrencyInfo(walletTypeE walletType)
{
    std::lock_guard<std::mutex> lock(currencyInfoMutex_);
    currencyInfoCache.erase(walletType);
}

uint16_t Providers::CurrencyInfo(const std::vector<walletTypeE>& walletTypes, CurrencyInfoCompletion completion,
                                 bool fresh, bool localEvm)
{
    if (!completion)
        return EC_WRONG_PARAMETER_VALUE;
    return CurrencyInfoByService(*this, walletTypes, completion, fresh, localEvm, false);
}

// ---------------------------------------------------------------------------
// Fee ranges
// ---------------------------------------------------------------------------

uint16_t Providers::MinMaxFees(const std::vector<walletTypeE>& walletTypes,
                               WebService::MinMaxFeesCompletion completion)
{
    if (walletTypes.empty())
        return EC_NO_ERROR;
    if (!completion)
        return EC_WRONG_PARAMETER_VALUE;

    // Each custom network asks its own service; every other network goes to
    // the node service in one call, whichever service is selected for it.
    std::vector<walletTypeE> custom;
    std::vector<walletTypeE> common;
    for (const walletTypeE walletType : walletTypes) {
        const walletTypeE parent = TSTools::ParentType(walletType);
        auto& list = BaseOf(walletType) == BT_ethereumCustom ? custom : common;
        if (std::find(list.begin(), list.end(), parent) == list.end())
            list.push_back(parent);
    }

    size_t started = 0;
    std::vector<uint16_t> refused;
    auto ask = [&](WebService* service, const std::vector<walletTypeE>& types) {
        const uint16_t status = service->MinMaxFees(types, completion);
        if (status == EC_NO_ERROR)
            ++started;
        else
            refused.push_back(status);
    };
    for (const walletTypeE walletType : custom)
        if (WebService* service = SelectedWebService(walletType))
            ask(service, {walletType});
    if (!common.empty())
        ask(NodeService(), common);

    if (started == 0) {
        // Nothing will complete: a refusal is the answer; with every
        // network skipped the request is answered, empty, once.
        if (!refused.empty())
            return refused.back();
        completion(EC_NO_ERROR, {});
        return EC_NO_ERROR;
    }
    for (const uint16_t status : refused)
        completion(status, {});
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Token search and expanded names
// ---------------------------------------------------------------------------

std::string Providers::ExpandedTypeName(walletTypeE walletType) const
{
    std::string chainId;
    if (BaseOf(walletType) == BT_ethereumCustom)
        if (const std::optional<uint64_t> id = EvmChainId(TSTools::ParentType(walletType)))
            chainId = std::to_string(*id);
    return TSTools::WalletExpandedTypeFromType(walletType, chainId);
}

uint16_t Wallet::TokenSearch(const std::string& typeName, const tokenSearchRequestS* request,
                             std::vector<tokenInfoS>* tokens)
{
    if (request == nullptr || tokens == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    tokenSearchRequestS search = *request;

    // The tokens an owner holds on BNB Beacon and Solana are known to the
    // chain's own service; the node service describes them.
    walletTypeE walletType{};
    const bool parsed = TSTools::WalletTypeAddressFromExpandedName(typeName, &walletType, nullptr, nullptr);
    const bool chainPath = parsed
                           && (BaseOf(walletType) == BT_bnb || TSTools::ParentNonTest(walletType) == WT_solana)
                           && !IsEmpty(search.address);
    if (!chainPath)
        return NodeService()->TokenSearch(typeName, &search, tokens);

    WebService* service = SelectedWebService(walletType);
    if (service == nullptr)
        return EC_REFERENCED_DATA_NOT_FOUND;
    std::vector<tokenInfoS> found;
    const uint16_t status = service->TokenSearch(typeName, &search, &found);
    if (status != EC_NO_ERROR)
        return status;

    if (TSTools::ParentNonTest(walletType) == WT_solana && (walletType & WalletTypeMask::Test) != 0) {
        for (tokenInfoS& token : found) {
            token.contractAddress.insert(0, kSolanaTestTokenPrefix);
            tokens->push_back(std::move(token));
        }
        return EC_NO_ERROR;
    }

    // An owner without tokens has nothing to describe: a node search with
    // no contract and no owner would list every token of the chain.
    if (found.empty())
        return EC_NO_ERROR;
    std::vector<std::string> contracts;
    contracts.reserve(found.size());
    for (tokenInfoS& token : found) {
        contracts.push_back(token.contractAddress);
        tokens->push_back(std::move(token));
    }
    const std::string joined = TSTools::JoinWithSeparator(contracts, ",", false);
    search.contractAddress = joined.c_str();
    search.address = nullptr;
    return NodeService()->TokenSearch(typeName, &search, tokens);
}

// ---------------------------------------------------------------------------
// Exports
// ---------------------------------------------------------------------------

TL_EXPORT uint16_t tl_WalletBalance(walletTypeE walletType, const std::vector<std::string>* addresses,
                                    const std::string* contract, tlBalanceCompletion completion)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (addresses == nullptr || !completion)
            return EC_WRONG_PARAMETER_VALUE;
        WebService* service = w.SelectedWebService(walletType);
        if (service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;
        // A service's limit met on the way is told for the wallet type.
        const HttpAsioClientBase::RequestTag tag(walletType);
        // No contract text: the coin itself.
        return service->Balance(walletType, *addresses, contract != nullptr ? *contract : std::string(),
                                std::move(completion));
    });
}

TL_EXPORT uint16_t tl_Transactions(walletTypeE walletType, const char* addresses,
                                   std::vector<transactionDataS>* transactions, const char* filter,
                                   std::string* sourceInfo, size_t* leftOut)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (IsEmpty(addresses) || transactions == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        WebService* service = w.SelectedWebService(walletType);
        if (service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;
        const HttpAsioClientBase::RequestTag tag(walletType);
        return service->CachedTransactions(walletType, SplitList(addresses), transactions, filter, sourceInfo,
                                           leftOut);
    });
}

TL_EXPORT uint16_t tl_TransactionDetails(walletTypeE walletType, const char* transactionId,
                                         transactionDataS* transaction, char* sourceInfo)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (transactionId == nullptr || transaction == nullptr || transactionId[0] == '\0')
            return EC_WRONG_PARAMETER_VALUE;
        return w.TransactionDetails(walletType, transactionId, transaction, sourceInfo);
    });
}

TL_EXPORT uint16_t tl_TransactionStatus(walletTypeE walletType, const char* transactionIds, uint8_t* statuses,
                                        int count)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        // A count of 0 goes to the service, which judges it; a negative one
        // would reach it as a size of four thousand million bytes.
        if (statuses == nullptr || IsEmpty(transactionIds) || count < 0)
            return EC_WRONG_PARAMETER_VALUE;
        WebService* service = w.SelectedWebService(walletType);
        if (service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;
        return service->TransactionStatus(walletType, SplitList(transactionIds), statuses,
                                          static_cast<uint32_t>(count));
    });
}

TL_EXPORT uint16_t tl_OutboundTransactionsCount(walletTypeE walletType, const char* address, uint64_t* count)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (count == nullptr || IsEmpty(address))
            return EC_WRONG_PARAMETER_VALUE;
        WebService* service = w.SelectedWebService(walletType);
        if (service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;
        return service->OutboundTransactionsCount(walletType, address, count);
    });
}

TL_EXPORT uint16_t tl_AddressExists(walletTypeE walletType, const char* address, uint8_t* exists)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (exists == nullptr || IsEmpty(address))
            return EC_WRONG_PARAMETER_VALUE;
        WebService* service = w.SelectedWebService(walletType);
        if (service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;
        bool found = false;
        const uint16_t status = service->AddressExists(walletType, address, &found);
        if (status == EC_NO_ERROR)
            *exists = found ? 1 : 0;
        return status;
    });
}

TL_EXPORT uint16_t tl_VerifyAddress(walletTypeE walletType, const char* addresses, uint32_t* results, int count)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (results == nullptr || addresses == nullptr || count <= 0 || addresses[0] == '\0')
            return EC_WRONG_PARAMETER_VALUE;
        WebService* service = w.SelectedWebService(walletType);
        if (service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;
        return service->VerifyAddress(walletType, SplitList(addresses), results, static_cast<uint32_t>(count));
    });
}

TL_EXPORT uint16_t tl_MinMaxFees(const std::vector<walletTypeE>* walletTypes, tlMinMaxFeesCompletion completion)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (walletTypes == nullptr || !completion)
            return EC_WRONG_PARAMETER_VALUE;
        return w.MinMaxFees(*walletTypes, std::move(completion));
    });
}

TL_EXPORT uint16_t tl_CurrencyInfo(const std::vector<walletTypeE>* walletTypes,
                                   tlCurrencyInfoCompletion completion, bool localEvm)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (walletTypes == nullptr || !completion)
            return EC_WRONG_PARAMETER_VALUE;
        return w.CurrencyInfo(*walletTypes, std::move(completion), false, localEvm);
    });
}

TL_EXPORT uint16_t tl_TokenSearch(const char* typeName, const tokenSearchRequestS* request,
                                  std::vector<tokenInfoS>* tokens)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (typeName == nullptr || request == nullptr || tokens == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return w.TokenSearch(typeName, request, tokens);
    });
}

TL_EXPORT uint16_t tl_WalletNftBalance(walletTypeE walletType, const char* addresses, nftBalanceS* nfts,
                                       uint64_t* count)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (addresses == nullptr || count == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        WebService* service = w.SelectedWebService(walletType);
        if (service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;

        std::vector<nftBalanceS> records;
        const uint32_t base = BaseOf(walletType);
        if (base == BT_solana || base == BT_cardano) {
            // Solana and Cardano NFTs are tokens: the owner's token list.
            const tokenSearchRequestS request{nullptr, addresses, nullptr, false};
            std::vector<tokenInfoS> tokens;
            const uint16_t status =
                service->TokenSearch(TSTools::WalletExpandedTypeFromType(walletType, std::string()), &request, &tokens);
            if (status != EC_NO_ERROR)
                return status;
            for (const tokenInfoS& token : tokens) {
                nftBalanceS record;
                std::memset(&record, 0, sizeof record);
                if (base == BT_solana) {
                    PutText(record.solana.owner, token.name);
                    PutText(record.solana.contract, token.contractAddress);
                } else {
                    // A Cardano token names its asset as an expanded name;
                    // one that does not read is no NFT of ours.
                    walletTypeE assetType{};
                    std::string asset;
                    if (!TSTools::WalletTypeAddressFromExpandedName(token.contractAddress, &assetType, &asset, nullptr))
                        continue;
                    PutText(record.cardano.contract, asset);
                    PutText(record.cardano.owner, token.name);
                }
                records.push_back(record);
            }
        } else {
            const uint16_t status = service->WalletNftBalance(walletType, SplitList(addresses), &records);
            if (status != EC_NO_ERROR)
                return status;
        }

        const uint64_t capacity = *count;
        *count = records.size();
        if (capacity < records.size())
            return EC_WRONG_LENGTH;
        if (records.empty())
            return EC_NO_ERROR;
        if (nfts == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        std::memcpy(nfts, records.data(), records.size() * sizeof(nftBalanceS));
        return EC_NO_ERROR;
    });
}
