#include "devicelib/webservice/WebServiceBnb.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>
#include <utility>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpUrlPolicy.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/tools/JsonText.h"
#include "shared/tools/TSTools.h"

using quennic::Member;
using quennic::StringMember;
using quennic::TextOf;

namespace {

// The service's GETs carry no content type.
AsioReplyS Get(const std::string& url, size_t replyLimit = HttpAsioClientBase::kMaxReplyBytes)
{
    return HttpAsioClient::OpenUrlSync(url, {}, {}, WebServiceExplorer::kTimeoutSeconds,
                                       WebServiceExplorer::kRetryCount, {}, false, replyLimit);
}

} // namespace

WebServiceBnb::WebServiceBnb(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                             const EndpointSettingsMap& rpcSettings)
    : WebServiceExplorer(kServiceId, kDisplayName, owner, explorerSettings, rpcSettings)
{
    serverTimeTakenAt = Now();
}

// ---------------------------------------------------------------------------
// Server time
// ---------------------------------------------------------------------------

int64_t WebServiceBnb::Now() const
{
    WallClock clock;
    {
        std::lock_guard lock(timeMutex_);
        clock = clock_;
    }
    if (clock)
        return clock();
    return WallSeconds();
}

void WebServiceBnb::SetClock(WallClock clock)
{
    {
        std::lock_guard lock(timeMutex_);
        clock_ = clock;
    }
    SetWallClock(std::move(clock));
}

int64_t WebServiceBnb::ServerTimeMs() const
{
    return ServerTimeNow().ms;
}

WebServiceBnb::ServerTime WebServiceBnb::ServerTimeNow() const
{
    std::lock_guard lock(timeMutex_);
    return {serverTimeMs, serverTimeTakenAt};
}

void WebServiceBnb::TakeServerTime()
{
    // The coin's endpoint answers for every type this client serves.
    const std::string base = BaseUrl(WT_bnb);
    if (base.empty())
        return;
    const AsioReplyS reply = Get(base + "/time");
    rapidjson::Document document;
    std::optional<int64_t> seconds;
    if (ReadReply(reply, document) == EC_NO_ERROR) {
        if (const rapidjson::Value* apTime = StringMember(document, "ap_time"))
            seconds = UtcSeconds(TextOf(*apTime), true);
    }
    const int64_t now = Now();
    std::lock_guard lock(timeMutex_);
    if (!seconds) {
        // A time that does not read stays unknown, so the next history asks again.
        serverTimeMs = kUnknownTime;
        return;
    }
    serverTimeTakenAt = now;
    serverTimeMs = *seconds * 1000;
}

std::string WebServiceBnb::BaseUrl(walletTypeE walletType) const
{
    return Setting(kExplorer | kUrl, walletType);
}

// ---------------------------------------------------------------------------
// Operations
// ---------------------------------------------------------------------------

uint16_t WebServiceBnb::Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                                const std::string& contract, BalanceCompletion completion)
{
    const std::string asset = contract.empty() ? kNativeAsset : contract;
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    std::vector<BalanceRequest> requests;
    requests.reserve(addresses.size());
    for (const std::string& address : addresses) {
        std::string url = base + "/account/" + PercentEncode(address);
        // Refused before anything is sent, so the caller hears one answer:
        // this word, and no completion.
        if (HttpUrlPolicy::Check(url) == HttpUrlPolicy::Access::Refused)
            return EC_CONDITIONS_NOT_SATISFIED;
        requests.push_back({address, std::move(url), {}});
    }
    auto reader = [asset](const AsioReplyS& reply, std::string*, balanceReply* balance) {
        return ReadBalance(reply, asset, balance);
    };
    return FanOutBalance(requests, std::move(reader), std::move(completion), true);
}

uint16_t WebServiceBnb::UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                            std::vector<unspentOutputS>* outputs, bool, char* sourceText)
{
    return UnspentFromHistory(walletType, addresses, outputs, sourceText, UnspentRule::IncomingRecords,
                              kExplorer | kProviderName);
}

uint16_t WebServiceBnb::Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                     std::vector<transactionDataS>* transactions, const char* filter,
                                     std::string* sourceText, size_t* leftOut)
{
    if (sourceText)
        *sourceText = Setting(kExplorer | kProviderName, walletType);
    if (!transactions)
        return EC_WRONG_PARAMETER_VALUE;
    if (ServerTimeNow().ms == kUnknownTime) {
        TakeServerTime();
        if (ServerTimeNow().ms == kUnknownTime)
            return EC_SERVICE_NOT_AVAILABLE;
    }
    const std::string asset = filter && *filter ? filter : kNativeAsset;
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    for (const std::string& address : addresses) {
        // The server's present time, from its time when read and the local
        // seconds since.
        const ServerTime time = ServerTimeNow();
        const int64_t end = time.ms + (Now() - time.takenAt) * 1000;
        const uint16_t status = AddressHistory(base, address, asset, end, transactions, leftOut);
        if (status != EC_NO_ERROR)
            return status;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceBnb::AddressHistory(const std::string& base, const std::string& address,
                                       const std::string& asset, int64_t end,
                                       std::vector<transactionDataS>* transactions, size_t* leftOut) const
{
    const std::string query = base + "/transactions?address=" + PercentEncode(address) + "&txAsset=" + PercentEncode(asset)
                              + "&endTime=" + std::to_string(end)
                              + "&startTime=" + std::to_string(end - kHistoryWindowMs);
    // Entries of earlier pages, as compact JSON: a page that only repeats
    // them (a server that ignores "offset", or entries shifted by new
    // arrivals) adds nothing and ends the paging.
    std::set<std::string> seen;
    uint64_t offset = 0;
    for (size_t page = 0; page < kMaxHistoryPages; ++page) {
        const AsioReplyS reply = Get(page == 0 ? query : query + "&offset=" + std::to_string(offset),
                                     HttpAsioClientBase::kMaxHistoryReplyBytes);
        rapidjson::Document document;
        const uint16_t status = ReadReply(reply, document);
        if (status != EC_NO_ERROR)
            return status;
        const rapidjson::Value* total = Member(document, "total");
        const rapidjson::Value* entries = Member(document, "tx");
        if (!total || !entries)
            return EC_RECORD_NOT_FOUND;
        if (!entries->IsArray())
            return EC_WRONG_CHECKSUM;

        std::vector<std::string> keys;
        std::vector<transactionDataS> records;
        for (const rapidjson::Value& element : entries->GetArray()) {
            std::string key = CompactJson(element);
            if (seen.count(key) != 0)
                continue;
            keys.push_back(std::move(key));
            transactionDataS record;
            const replyjson::ElementE read = ReadHistoryEntry(element, &record);
            // Counted once: a page that repeats the entry skips it above.
            if (read == replyjson::ElementE::refused && leftOut)
                ++*leftOut;
            if (read == replyjson::ElementE::taken)
                records.push_back(std::move(record));
        }
        transactions->insert(transactions->end(), std::make_move_iterator(records.begin()),
                             std::make_move_iterator(records.end()));
        offset += entries->Size();
        if (keys.empty() || !total->IsUint64() || offset >= total->GetUint64())
            break;
        seen.insert(std::make_move_iterator(keys.begin()), std::make_move_iterator(keys.end()));
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceBnb::TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceBnb::SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool)
{
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    const std::string body = TSTools::MakeHex(std::vector<uint8_t>(buffer, buffer + length), false);
    const AsioReplyS reply = Fetch(base + "/broadcast?sync=true", body);
    if (reply.networkError)
        return TransportFailureStatus(reply);
    return ReadBroadcast(reply, buffer, length);
}

uint16_t WebServiceBnb::OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                                  uint64_t* count)
{
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    rapidjson::Document document;
    const uint16_t status = ReadReply(Get(base + "/account/" + PercentEncode(address) + "/sequence"), document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* sequence = Member(document, "sequence");
    if (!sequence || !sequence->IsUint64())
        return EC_RECORD_NOT_FOUND;
    *count = sequence->GetUint64();
    return EC_NO_ERROR;
}

uint16_t WebServiceBnb::TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes,
                                          uint8_t* statuses, uint32_t count)
{
    if (hashes.empty() || !statuses)
        return EC_WRONG_PARAMETER_VALUE;
    if (count < hashes.size())
        return EC_WRONG_LENGTH;
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    std::memset(statuses, kStatusUnknown, count);
    for (size_t i = 0; i < hashes.size(); ++i) {
        const AsioReplyS reply = Get(base + "/tx/" + PercentEncode(hashes[i]) + "?format=json");
        if (reply.networkError)
            return TransportFailureStatus(reply);
        // An unknown hash (404) stays unknown; the hashes after it are
        // still asked.
        if (reply.statusCode == 404)
            continue;
        rapidjson::Document document;
        if (ReadReply(reply, document) != EC_NO_ERROR)
            continue;
        // Written at the hash's own position, so a hash listed twice gets
        // its status at both.
        if (const std::optional<uint8_t> status = ReadTxStatus(document))
            statuses[i] = *status;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceBnb::AddressExists(walletTypeE walletType, const std::string& address, bool* exists)
{
    if (!exists)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    const AsioReplyS reply = Get(base + "/account/" + PercentEncode(address) + "/sequence");
    if (reply.networkError)
        return TransportFailureStatus(reply);
    if (reply.statusCode == 404 || reply.data.empty()) {
        *exists = false;
        return EC_NO_ERROR;
    }
    rapidjson::Document document;
    const uint16_t status = ReadReply(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    *exists = Member(document, "sequence") != nullptr;
    return EC_NO_ERROR;
}

uint16_t WebServiceBnb::TokenSearch(const std::string& typeName, const tokenSearchRequestS* request,
                                    std::vector<tokenInfoS>* tokens)
{
    walletTypeE walletType{};
    std::string address;
    std::string chainId;
    if (!TSTools::WalletTypeAddressFromExpandedName(typeName, &walletType, &address, &chainId))
        return EC_BAD_CURRENCY;
    if (!request || !tokens)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;

    std::vector<std::string> symbols;
    const std::string holders = request->address ? request->address : "";
    for (const std::string& holder : TSTools::SplitWithSeparator(holders, ',', false)) {
        // "/account/" alone is no account.
        if (holder.empty())
            continue;
        const AsioReplyS reply = Get(base + "/account/" + PercentEncode(holder));
        if (reply.networkError)
            return TransportFailureStatus(reply);
        if (reply.statusCode == 404)
            continue;
        rapidjson::Document document;
        const uint16_t status = ReadReply(reply, document);
        if (status != EC_NO_ERROR)
            return status;
        const rapidjson::Value* balances = Member(document, "balances");
        if (!balances || !Member(document, "account_number"))
            return EC_RECORD_NOT_FOUND;
        if (!balances->IsArray())
            return EC_WRONG_CHECKSUM;
        for (const rapidjson::Value& element : balances->GetArray()) {
            const rapidjson::Value* symbol = StringMember(element, "symbol");
            if (!symbol || TextOf(*symbol) == kNativeAsset)
                continue;
            std::string text = TextOf(*symbol);
            if (std::find(symbols.begin(), symbols.end(), text) == symbols.end())
                symbols.push_back(std::move(text));
            break;
        }
    }
    tokens->clear();
    for (std::string& symbol : symbols) {
        tokenInfoS token;
        token.contractAddress = std::move(symbol);
        tokens->push_back(std::move(token));
    }
    return EC_NO_ERROR;
}
