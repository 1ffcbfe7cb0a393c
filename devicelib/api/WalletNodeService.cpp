// The exports of the maker's node service: exchange rates and offers, the
// creation and report of an exchange, the check of a partner's signed
// instructions, and the forwarding exports (exchange history, Cardano
// staking, NFT collections, names, events, banners, EVM chains, debug log).
//
// Four answers are cached in the Wallet for 120 seconds, each under its own
// lock: the supported currencies and the market capitalisations keep their
// lock across the request, so that concurrent callers wait for one fetch
// instead of sending their own; the fiat values and the exchange offers are
// released during the request and taken again to store the answer. The
// fiat-value export reaches the supported-currency cache only while it holds
// no other lock, so no two of these locks are ever nested.
//
// The forwarding exports keep nothing. The node service runs their
// completion exactly once when it answers 0x9000 and never otherwise; an
// empty completion is refused here, so that 0x9000 always means an answer
// will come. No lock of this file is held while a completion runs.

#include "devicelib/api/Wallet.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "devicelib/api/tarvolib.h"
#include "devicelib/currency/ExchangeInfo.h"
#include "devicelib/webservice/HttpAsioClientBase.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "shared/tools/TSTools.h"

// ---------------------------------------------------------------------------
// The caches
// ---------------------------------------------------------------------------

struct Wallet::NodeServiceState {
    // Every cache of this family: an entry at most this old is answered.
    static constexpr int64_t kWindowSeconds = 120;

    struct CodeList {
        int64_t fetched = 0;
        std::vector<std::string> codes;  // upper case
    };
    // Index 0: the cryptocurrencies; 1: the fiat currencies.
    std::mutex supportedMutex;
    std::optional<CodeList> supported[2];

    struct FiatValue {
        int64_t fetched = 0;
        fiatValueS value;
    };
    // (upper-case ticker, fiat) -> value; ticker -> its market fields (the
    // record's fiatValues stay empty). One lock for both.
    std::mutex fiatMutex;
    std::map<std::pair<std::string, fiatTypeE>, FiatValue> fiatValues;
    std::unordered_map<std::string, cryptoFiatDetailS> marketFields;

    struct MarketCaps {
        int64_t attempted = 0;
        // Absent until a fetch of the fiat succeeded.
        std::optional<std::unordered_map<std::string, uint64_t>> table;
    };
    // Fiat code -> its last attempt and table.
    std::mutex marketCapMutex;
    std::unordered_map<std::string, MarketCaps> marketCaps;

    // From-ticker -> to-ticker -> the offers last answered for the pair; an
    // empty list: the pair has none.
    std::mutex offersMutex;
    WebServiceQuennic::ExchangeOffers offers;
};

Wallet::NodeServiceState& Wallet::NodeState()
{
    std::call_once(nodeOnce_, [this] { nodeState_ = std::make_shared<NodeServiceState>(); });
    return *nodeState_;
}

namespace {

using State = Wallet::NodeServiceState;
constexpr int64_t kWindow = State::kWindowSeconds;
// A ticker this long is no ticker.
constexpr size_t kTickerLimit = 256;

// A stamp ahead of the clock (the clock set back since) is stale: it would
// keep the entry for as long as the clock takes to catch up.
bool Fresh(int64_t now, int64_t stamped)
{
    return stamped <= now && stamped >= now - kWindow;
}

// A comma-joined host list, split and trimmed, each part in upper case.
std::vector<std::string> UpperList(const char* text)
{
    std::vector<std::string> parts = TSTools::SplitWithSeparator(text, ',', true);
    for (std::string& part : parts)
        part = TSTools::AsciiUpper(std::move(part));
    return parts;
}

bool AllEmpty(const std::vector<std::string>& parts)
{
    return std::all_of(parts.begin(), parts.end(), [](const std::string& part) { return part.empty(); });
}

std::string TextOrEmpty(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

template <class T>
void AddOnce(std::vector<T>& list, const T& item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// The size protocol of a text output: the needed size goes to *length; a
// smaller capacity answers 0x6700 and copies nothing; a null buffer is
// refused once there is something to copy.
template <class Length>
uint16_t CopyText(const std::string& text, bool withNul, char* buffer, Length* length)
{
    const uint64_t needed = static_cast<uint64_t>(text.size()) + (withNul ? 1u : 0u);
    const Length capacity = *length;
    if (needed > std::numeric_limits<Length>::max()) {
        *length = std::numeric_limits<Length>::max();
        return EC_WRONG_LENGTH;
    }
    *length = static_cast<Length>(needed);
    if (capacity < needed)
        return EC_WRONG_LENGTH;
    if (needed == 0)
        return EC_NO_ERROR;
    if (buffer == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    std::memcpy(buffer, text.data(), text.size());
    if (withNul)
        buffer[text.size()] = '\0';
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Supported currencies
// ---------------------------------------------------------------------------

// The kind's list joined with ",", fetched when there is none or it is past
// the window; a failed fetch leaves an older list, which is then answered.
// None when no list was ever obtained. Holds the supported-currency lock
// across the request; the caller holds no other lock of this file.
std::optional<std::string> SupportedCurrencies(Wallet& wallet, uint8_t kind)
{
    State& state = wallet.NodeState();
    std::optional<State::CodeList>& entry = state.supported[kind == 0 ? 0 : 1];
    std::lock_guard<std::mutex> lock(state.supportedMutex);
    if (!entry || !Fresh(wallet.Now(), entry->fetched)) {
        std::vector<std::string> codes;
        if (wallet.NodeService()->ExchangeSupportedCurrencies(kind, &codes) == EC_NO_ERROR) {
            for (std::string& code : codes)
                code = TSTools::AsciiUpper(std::move(code));
            entry = State::CodeList{wallet.Now(), std::move(codes)};
        }
    }
    if (!entry)
        return std::nullopt;
    return TSTools::JoinWithSeparator(entry->codes, ",", false);
}

// ---------------------------------------------------------------------------
// Fiat values
// ---------------------------------------------------------------------------

// Everything of the record but its fiat values.
void CopyMarketFields(const cryptoFiatDetailS& from, cryptoFiatDetailS& to)
{
    to.milPercent1h = from.milPercent1h;
    to.milPercent24h = from.milPercent24h;
    to.milPercent7d = from.milPercent7d;
    to.milPercent30d = from.milPercent30d;
    to.milPercentBtc24h = from.milPercentBtc24h;
    to.milTradingVol24h = from.milTradingVol24h;
    to.totalSupply = from.totalSupply;
    to.circulatingSupply = from.circulatingSupply;
    to.milBtcValue = from.milBtcValue;
}

// tickers: upper case, one per host record (an empty one names nothing and
// keeps an empty record). Only the (ticker, fiat) pairs that are not cached
// within the window are asked for, all in one request.
uint16_t FiatValues(Wallet& wallet, const std::vector<std::string>& tickers, const std::vector<fiatTypeE>& fiats,
                    std::vector<cryptoFiatDetailS>* out)
{
    if (!SupportedCurrencies(wallet, 0) || !SupportedCurrencies(wallet, 1))
        return EC_SERVICE_NOT_AVAILABLE;

    State& state = wallet.NodeState();
    // A fresh record per ticker: nothing of an earlier answer in the
    // caller's vector may pass for this one.
    out->assign(tickers.size(), cryptoFiatDetailS{});
    std::set<std::pair<std::string, fiatTypeE>> missing;
    std::vector<std::string> askTickers;
    std::vector<fiatTypeE> askFiats;
    {
        std::lock_guard<std::mutex> lock(state.fiatMutex);
        const int64_t now = wallet.Now();
        for (size_t i = 0; i < tickers.size(); ++i) {
            const std::string& ticker = tickers[i];
            if (ticker.empty())
                continue;
            cryptoFiatDetailS& record = (*out)[i];
            for (const fiatTypeE fiat : fiats) {
                const auto cached = state.fiatValues.find({ticker, fiat});
                if (cached != state.fiatValues.end() && Fresh(now, cached->second.fetched)) {
                    record.fiatValues[fiat] = cached->second.value;
                    const auto market = state.marketFields.find(ticker);
                    if (market != state.marketFields.end())
                        CopyMarketFields(market->second, record);
                } else if (missing.insert({ticker, fiat}).second) {
                    AddOnce(askTickers, ticker);
                    AddOnce(askFiats, fiat);
                }
            }
        }
    }
    if (missing.empty())
        return EC_NO_ERROR;

    std::vector<cryptoFiatDetailS> answer;
    const uint16_t status = wallet.NodeService()->ExchangeFiatValue(askTickers, askFiats, &answer);
    if (status != EC_NO_ERROR)
        return status;

    std::lock_guard<std::mutex> lock(state.fiatMutex);
    const int64_t now = wallet.Now();
    // The answer holds one record per asked ticker, in the order asked.
    for (size_t k = 0; k < askTickers.size() && k < answer.size(); ++k) {
        const std::string& ticker = askTickers[k];
        const cryptoFiatDetailS& reply = answer[k];
        for (const fiatTypeE fiat : askFiats) {
            if (missing.count({ticker, fiat}) == 0)
                continue;
            const auto value = reply.fiatValues.find(fiat);
            if (value == reply.fiatValues.end())
                continue;  // not answered: neither cached nor handed on
            state.fiatValues[{ticker, fiat}] = State::FiatValue{now, value->second};
            for (size_t i = 0; i < tickers.size(); ++i) {
                if (tickers[i] != ticker)
                    continue;
                cryptoFiatDetailS& record = (*out)[i];
                if (record.fiatValues.empty()) {
                    CopyMarketFields(reply, record);
                    CopyMarketFields(reply, state.marketFields[ticker]);
                }
                record.fiatValues[fiat] = value->second;
            }
        }
    }
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Market capitalisation
// ---------------------------------------------------------------------------

// ticker: upper case. The fiat's table is asked for when there is none or
// its last attempt is past the window; the attempt counts whether or not it
// succeeds, so a table from an earlier success keeps answering for the
// window after a failure. Holds the market-cap lock across the request.
uint16_t MarketCap(Wallet& wallet, const std::string& fiatCode, const std::string& ticker, uint64_t* marketCap)
{
    State& state = wallet.NodeState();
    std::lock_guard<std::mutex> lock(state.marketCapMutex);
    const int64_t now = wallet.Now();
    State::MarketCaps& entry = state.marketCaps[fiatCode];
    if (!entry.table || !Fresh(now, entry.attempted)) {
        std::unordered_map<std::string, uint64_t> table;
        const uint16_t status = wallet.NodeService()->ExchangeMarketCap(fiatCode, &table);
        entry.attempted = now;
        if (status == EC_NO_ERROR)
            entry.table = std::move(table);
    }
    if (!entry.table)
        return EC_SERVICE_NOT_AVAILABLE;
    const auto found = entry.table->find(ticker);
    if (found == entry.table->end())
        return EC_SERVICE_NOT_AVAILABLE;
    *marketCap = found->second;
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Exchange offers and details
// ---------------------------------------------------------------------------

// A cached non-empty list answers a request without an exchange id when it
// offers the asked rate type, was read for the same amount, and its oldest
// offer is within the window.
bool Reusable(const std::vector<exchangeOfferS>& offers, const uint256_t& amount, uint32_t txType, int64_t now)
{
    bool offersType = false;
    int64_t earliest = std::numeric_limits<int64_t>::max();
    for (const exchangeOfferS& offer : offers) {
        if (offer.fromAmount != amount)
            return false;
        offersType = offersType || offer.txType == txType;
        earliest = std::min(earliest, offer.time);
    }
    return offersType && Fresh(now, earliest);
}

void AppendOffers(const std::string& from, const std::string& to, const std::vector<exchangeOfferS>& offers,
                  std::vector<exchangeOfferS>& results)
{
    for (const exchangeOfferS& offer : offers) {
        results.push_back(offer);
        results.back().fromCurrency = from;
        results.back().toCurrency = to;
    }
}

const std::vector<exchangeOfferS>* PairOf(const WebServiceQuennic::ExchangeOffers& offers, const std::string& from,
                                          const std::string& to)
{
    const auto byFrom = offers.find(from);
    if (byFrom == offers.end())
        return nullptr;
    const auto pair = byFrom->second.find(to);
    return pair != byFrom->second.end() ? &pair->second : nullptr;
}

// from, to: upper case, neither empty. The offers found, in the host's
// order of pairs; the node service's status (0x9000 or 0x91CA, a partial
// answer) or its failure.
uint16_t ExchangeDetails(Wallet& wallet, const std::vector<std::string>& from, const std::vector<std::string>& to,
                         const uint256_t& amount, uint32_t txType, uint64_t exchangeId, bool getOffer,
                         std::vector<exchangeOfferS>* results)
{
    State& state = wallet.NodeState();
    std::vector<std::string> askFrom;
    std::vector<std::string> askTo;
    {
        std::lock_guard<std::mutex> lock(state.offersMutex);
        const int64_t now = wallet.Now();
        for (const std::string& f : from) {
            if (state.offers.find(f) == state.offers.end()) {
                AddOnce(askFrom, f);
                for (const std::string& t : to)
                    AddOnce(askTo, t);
                continue;
            }
            for (const std::string& t : to) {
                const std::vector<exchangeOfferS>* cached = PairOf(state.offers, f, t);
                // A pair known to have no offers stays without them,
                // whatever the amount.
                if (cached != nullptr
                    && (cached->empty() || (exchangeId == 0 && Reusable(*cached, amount, txType, now))))
                    continue;
                AddOnce(askFrom, f);
                AddOnce(askTo, t);
            }
        }
    }

    // With an exchange id and a single pair the partner is always asked.
    const bool direct = exchangeId != 0 && from.size() == 1 && to.size() == 1;
    if (direct) {
        askFrom = from;
        askTo = to;
    }
    uint16_t status = EC_NO_ERROR;
    WebServiceQuennic::ExchangeOffers answer;
    if (!askFrom.empty() || !askTo.empty()) {
        status = wallet.NodeService()->ExchangeDetails(askFrom, askTo, amount, txType, exchangeId, getOffer, &answer);
        if (status != EC_NO_ERROR && status != EC_PREVIOUS_COMMAND_NOT_COMPLETED)
            return status;
    }

    std::lock_guard<std::mutex> lock(state.offersMutex);
    if (exchangeId != 0) {
        // An exchange id's offers are the partner's answer to this request
        // alone: handed on, never cached. The asked pairs first, in order,
        // then any other the answer holds.
        std::set<std::pair<std::string, std::string>> taken;
        for (const std::string& f : askFrom)
            for (const std::string& t : askTo)
                if (const std::vector<exchangeOfferS>* offers = PairOf(answer, f, t)) {
                    AppendOffers(f, t, *offers, *results);
                    taken.insert({f, t});
                }
        const std::map<std::string, std::unordered_map<std::string, std::vector<exchangeOfferS>>> rest(answer.begin(),
                                                                                                     answer.end());
        for (const auto& [f, byTo] : rest) {
            const std::map<std::string, std::vector<exchangeOfferS>> sorted(byTo.begin(), byTo.end());
            for (const auto& [t, offers] : sorted)
                if (taken.count({f, t}) == 0)
                    AppendOffers(f, t, offers, *results);
        }
        return status;
    }

    for (auto& [f, byTo] : answer)
        for (auto& [t, offers] : byTo)
            state.offers[f][t] = std::move(offers);
    if (status == EC_NO_ERROR) {
        // A complete answer that leaves a pair out says it has no offers.
        for (const std::string& f : askFrom)
            for (const std::string& t : askTo)
                if (PairOf(answer, f, t) == nullptr)
                    state.offers[f][t].clear();
    }
    for (const std::string& f : from)
        for (const std::string& t : to)
            if (const std::vector<exchangeOfferS>* offers = PairOf(state.offers, f, t))
                AppendOffers(f, t, *offers, *results);
    return status;
}

}  // namespace

// ---------------------------------------------------------------------------
// Exports: exchange
// ---------------------------------------------------------------------------

TL_EXPORT uint16_t tl_ExchangeSupportedCurrencies(uint8_t currencyType, char* buffer, uint32_t* length)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (length == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        const std::optional<std::string> text = SupportedCurrencies(w, currencyType);
        if (!text)
            return EC_SERVICE_NOT_AVAILABLE;
        return CopyText(*text, true, buffer, length);
    });
}

TL_EXPORT uint16_t tl_ExchangeFiatValue(const char* tickers, const std::vector<fiatTypeE>* fiats,
                                        std::vector<cryptoFiatDetailS>* details)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (tickers == nullptr || fiats == nullptr || details == nullptr || fiats->empty())
            return EC_WRONG_PARAMETER_VALUE;
        const std::vector<std::string> requested = UpperList(tickers);
        if (AllEmpty(requested))
            return EC_WRONG_PARAMETER_VALUE;
        // The rate service's limit is told for the prices as a whole: the
        // fiat family, which names no currency.
        const HttpAsioClientBase::RequestTag tag(BT_fiat);
        return FiatValues(w, requested, *fiats, details);
    });
}

TL_EXPORT uint16_t tl_ExchangeMarketCap(const char* ticker, uint32_t fiat, uint64_t* marketCap)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        const std::string code =
            fiat < static_cast<uint32_t>(FT_count) ? TSTools::FiatNameFromId(static_cast<fiatTypeE>(fiat)) : "";
        if (code.empty())
            return EC_REFERENCED_DATA_NOT_FOUND;
        if (marketCap == nullptr || ticker == nullptr || strnlen(ticker, kTickerLimit) >= kTickerLimit)
            return EC_WRONG_PARAMETER_VALUE;
        return MarketCap(w, code, TSTools::AsciiUpper(ticker), marketCap);
    });
}

TL_EXPORT uint16_t tl_ExchangeDetails(const char* fromTickers, const char* toTickers, const uint256_t* fromAmount,
                                      uint32_t txType, uint64_t exchangeId, bool getOffer, exchangeOfferS* offers,
                                      uint32_t* count)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (fromTickers == nullptr || toTickers == nullptr || fromAmount == nullptr || count == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        // An empty part names no currency.
        std::vector<std::string> from = UpperList(fromTickers);
        std::vector<std::string> to = UpperList(toTickers);
        std::erase(from, std::string());
        std::erase(to, std::string());
        if (from.empty() || to.empty())
            return EC_WRONG_PARAMETER_VALUE;

        std::vector<exchangeOfferS> results;
        // The exchange service's limits and slow answers are told for the
        // service, under the type after the fiat family's: they are no
        // chain's.
        const HttpAsioClientBase::RequestTag tag(BT_fiat + 1);
        const uint16_t status = ExchangeDetails(w, from, to, *fromAmount, txType, exchangeId, getOffer, &results);
        if (status != EC_NO_ERROR && status != EC_PREVIOUS_COMMAND_NOT_COMPLETED)
            return status;
        const uint32_t capacity = *count;
        if (results.size() > std::numeric_limits<uint32_t>::max()) {
            *count = std::numeric_limits<uint32_t>::max();
            return EC_WRONG_LENGTH;
        }
        *count = static_cast<uint32_t>(results.size());
        if (capacity < results.size())
            return EC_WRONG_LENGTH;
        if (offers == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        std::copy(results.begin(), results.end(), offers);
        return status;
    });
}

// destinationMultiplier: the bought currency's base units per coin, four
// words least significant first. The node service keeps it in the record's
// signed-information block (sigDestMultiplier), against which the partner's
// amounts are read for display, and it is the record's deviceTxId.
TL_EXPORT uint16_t tl_CreateExchangeTransaction(uint64_t exchangeId, const char* fromCurrency,
                                                const char* toCurrency, const uint64_t* fromAmount,
                                                const char* fromAddress, const char* toAddress,
                                                const char* toExtraId, const char* refundAddress,
                                                const char* refundExtraId, const char* offerId,
                                                const uint64_t* deviceTransactionId,
                                                exchangeTransactionReplyS* reply)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (exchangeId == 0 || fromCurrency == nullptr || toCurrency == nullptr || fromAmount == nullptr
            || toAddress == nullptr || deviceTransactionId == nullptr || reply == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        const uint256_t amount = AmountFromWords(fromAmount);
        if (amount == uint256_t(0u))
            return EC_WRONG_PARAMETER_VALUE;
        const uint256_t destinationMultiplier = AmountFromWords(deviceTransactionId);
        // Absent extra ids, refund address and offer id travel as empty
        // texts, which the request leaves out or sends as null.
        const uint16_t status = w.NodeService()->CreateExchangeTransaction(
            exchangeId, fromCurrency, toCurrency, amount, TextOrEmpty(fromAddress), toAddress, TextOrEmpty(toExtraId),
            TextOrEmpty(refundAddress), TextOrEmpty(refundExtraId), TextOrEmpty(offerId), destinationMultiplier,
            reply);
        if (status == EC_NO_ERROR)
            reply->deviceTxId = destinationMultiplier;
        return status;
    });
}

TL_EXPORT uint16_t tl_ExchangeTransactionSent(uint64_t id)
{
    return RunExport([&](Wallet& w) -> uint16_t { return w.NodeService()->ExchangeTransactionSent(id); });
}

// The partner's instructions as display lines joined with ";;"; a record
// whose signature does not verify gives the empty text, and still 0x9000.
// value: the sold currency's base units per coin, four words least
// significant first.
TL_EXPORT uint16_t tl_DecodeExchangeInfo(const exchangeSigInfoS* info, const uint64_t* value, char* buffer,
                                         uint64_t* length)
{
    return RunExport([&](Wallet&) -> uint16_t {
        if (length == nullptr || info == nullptr || value == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        std::vector<std::string> texts;
        std::string text;
        if (DecodeExchangeInfo(info, AmountFromWords(value), &texts))
            text = TSTools::JoinWithSeparator(texts, ";;", false);
        return CopyText(text, false, buffer, length);
    });
}

// ---------------------------------------------------------------------------
// Exports: forwarded to the node service
// ---------------------------------------------------------------------------

TL_EXPORT uint16_t tl_MetaTransactions(const std::string* crypto, const std::vector<std::string>* addresses,
                                       const std::vector<std::string>* unused,
                                       tlMetaTransactionsCompletion completion)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (crypto == nullptr || addresses == nullptr || !completion)
            return EC_WRONG_PARAMETER_VALUE;
        // Told for the exchange service, as its offers are.
        const HttpAsioClientBase::RequestTag tag(BT_fiat + 1);
        return w.NodeService()->MetaTransactions(*crypto, *addresses,
                                                 unused != nullptr ? *unused : std::vector<std::string>(),
                                                 std::move(completion));
    });
}

TL_EXPORT uint16_t tl_StakePoolInfo(walletTypeE walletType, const char* poolId, tlStakePoolInfoCompletion completion)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (!completion)
            return EC_WRONG_PARAMETER_VALUE;
        return w.NodeService()->StakePoolInfo(walletType, TextOrEmpty(poolId), std::move(completion));
    });
}

TL_EXPORT uint16_t tl_DrepInfo(walletTypeE walletType, const char* drepId, tlDrepInfoCompletion completion)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (!completion)
            return EC_WRONG_PARAMETER_VALUE;
        return w.NodeService()->DrepInfo(walletType, TextOrEmpty(drepId), std::move(completion));
    });
}

TL_EXPORT uint16_t tl_WalletStakingInfo(walletTypeE walletType, const char* addresses,
                                        tlWalletStakingInfoCompletion completion)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (addresses == nullptr || !completion)
            return EC_WRONG_PARAMETER_VALUE;
        const std::vector<std::string> list = TSTools::SplitWithSeparator(addresses, ',', true);
        if (AllEmpty(list))
            return EC_WRONG_PARAMETER_VALUE;
        const HttpAsioClientBase::RequestTag tag(walletType);
        return w.NodeService()->WalletStakingInfo(walletType, list, std::move(completion));
    });
}

TL_EXPORT uint16_t tl_TokenDetailsInfo(walletTypeE walletType, const tlTokenDetailsRequest* contracts,
                                       tlTokenDetailsCompletion completion)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (contracts == nullptr || !completion)
            return EC_WRONG_PARAMETER_VALUE;
        return w.NodeService()->TokenDetailsInfo(walletType, *contracts, std::move(completion));
    });
}

TL_EXPORT uint16_t tl_ResolveName(const std::string* crypto, const std::vector<std::string>* names,
                                  tlResolveNameCompletion completion)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (crypto == nullptr || names == nullptr || !completion)
            return EC_WRONG_PARAMETER_VALUE;
        return w.NodeService()->ResolveName(*crypto, *names, std::move(completion));
    });
}

TL_EXPORT uint16_t tl_ResolveAddress(const std::string* crypto, const std::vector<std::string>* addresses,
                                     tlResolveAddressCompletion completion)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (crypto == nullptr || addresses == nullptr || !completion)
            return EC_WRONG_PARAMETER_VALUE;
        return w.NodeService()->ResolveAddress(*crypto, *addresses, std::move(completion));
    });
}

TL_EXPORT uint16_t tl_FetchEvents(const std::string* application, tlEventsCompletion completion)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (application == nullptr || !completion)
            return EC_WRONG_PARAMETER_VALUE;
        return w.NodeService()->FetchEvents(*application, std::move(completion));
    });
}

TL_EXPORT uint16_t tl_FetchBanners(const std::string* application, tlBannersCompletion completion)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (application == nullptr || !completion)
            return EC_WRONG_PARAMETER_VALUE;
        return w.NodeService()->FetchBanners(*application, std::move(completion));
    });
}

TL_EXPORT uint16_t tl_EvmChainList(const std::string* testnets, tlEvmChainListCompletion completion)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (testnets == nullptr || !completion)
            return EC_WRONG_PARAMETER_VALUE;
        return w.NodeService()->EvmChainList(*testnets, std::move(completion));
    });
}

TL_EXPORT uint16_t tl_SubmitDebugLog(const std::string* ticketId, const std::string* description,
                                     const std::string* debugLog, tlDebugLogCompletion completion)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (ticketId == nullptr || description == nullptr || debugLog == nullptr || !completion)
            return EC_WRONG_PARAMETER_VALUE;
        return w.NodeService()->SubmitDebugLog(*ticketId, *description, *debugLog, std::move(completion));
    });
}
