#include "devicelib/webservice/WebServiceTron.h"
#include "devicelib/webservice/ReplyJson.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "devicelib/currency/CurrencyTron.h"
#include "devicelib/currency/ExchangeInfo.h"
#include "shared/tools/JsonText.h"
#include "shared/tools/TSTools.h"

namespace {

using replyjson::MemberOf;
using replyjson::TextMember;
using replyjson::ObjectMember;
using replyjson::ArrayMember;
using replyjson::Uint64Member;
using replyjson::TextOf;

// The history query; the client selects transfers itself and does not rely
// on the server applying the terms.
constexpr const char* kHistoryQuery = "/transactions?type=Payment&result=tesSUCCESS&limit=200";

// sum += value, false (sum unchanged) when the total would pass 2^256 - 1: a
// wrapped balance would look plausible and be wrong.
bool AddChecked(uint256_t& sum, const uint256_t& value)
{
    const uint256_t total = sum + value;
    if (total < sum)
        return false;
    sum = total;
    return true;
}

// text cut to length - 1 bytes and a zero byte, into a buffer of length > 0.
void WriteText(uint8_t* buffer, uint64_t length, std::string_view text)
{
    const size_t n = static_cast<size_t>(std::min<uint64_t>(text.size(), length - 1));
    std::copy_n(text.data(), n, buffer);
    buffer[n] = 0;
}

transactionEntryS Entry(std::string address, const uint256_t& amount, std::string operation)
{
    transactionEntryS entry;
    entry.address = std::move(address);
    entry.amount = amount;
    entry.operation = std::move(operation);
    entry.addressType = WebServiceTron::kNoAddressType;
    return entry;
}

} // namespace

WebServiceTron::WebServiceTron(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                               const EndpointSettingsMap& rpcSettings)
    : WebServiceExplorer(kServiceId, kDisplayName, owner, explorerSettings, rpcSettings)
{
}

std::string WebServiceTron::BaseUrl(walletTypeE walletType) const
{
    return Setting(kExplorer | kUrl, walletType);
}

AsioHeaderList WebServiceTron::apiKeyHeaders(walletTypeE walletType) const
{
    const std::string key = Setting(kExplorer | kApiKey, walletType);
    if (key.empty())
        return {};
    return {{kApiKeyHeader, key}};
}

// ---------------------------------------------------------------------------
// Balances
// ---------------------------------------------------------------------------

bool WebServiceTron::ReadBalance(const AsioReplyS& reply, const std::string& contract, balanceReply* balance)
{
    rapidjson::Document document;
    if (!balance || ReadReply(reply, document) != EC_NO_ERROR)
        return false;
    const rapidjson::Value* data = ArrayMember(document, "data");
    if (!data)
        return false;

    uint256_t sum;
    for (const rapidjson::Value& account : data->GetArray()) {
        if (!account.IsObject())
            continue;
        // An amount that is there but no whole number within its range (a
        // negative one, a fraction, text) is no balance: skipped, it would
        // show as one of 0.
        if (contract.empty()) {
            // TRX, in sun, a JSON integer of 64 bits.
            if (const rapidjson::Value* sun = MemberOf(account, "balance"))
                if (!sun->IsUint64() || !AddChecked(sum, uint256_t(sun->GetUint64())))
                    return false;
            continue;
        }
        // TRC-10: [{"key": token id, "value": amount}, ...]
        if (const rapidjson::Value* assets = ArrayMember(account, "assetV2")) {
            for (const rapidjson::Value& asset : assets->GetArray()) {
                const rapidjson::Value* key = TextMember(asset, "key");
                if (!key || TextOf(*key) != contract)
                    continue;
                const rapidjson::Value* value = MemberOf(asset, "value");
                if (!value || !value->IsUint64() || !AddChecked(sum, uint256_t(value->GetUint64())))
                    return false;
            }
        }
        // TRC-20: [{contract: "decimal amount"}, ...], one member per entry.
        if (const rapidjson::Value* tokens = ArrayMember(account, "trc20")) {
            for (const rapidjson::Value& token : tokens->GetArray()) {
                if (!token.IsObject() || token.MemberCount() == 0)
                    continue;
                const auto first = token.MemberBegin();
                if (TextOf(first->name) != contract)
                    continue;
                // Exactly: digits only and at most 256 bits, never a
                // wrapped or zeroed reading.
                uint256_t amount;
                if (!first->value.IsString() || !ParseDecimalAmount(TextOf(first->value), &amount)
                    || !AddChecked(sum, amount))
                    return false;
            }
        }
    }
    *balance = balanceReply{};
    AmountToWords(sum, balance->wide.balance);
    return true;
}

uint16_t WebServiceTron::Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                                 const std::string& contract, BalanceCompletion completion)
{
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    std::vector<BalanceRequest> requests;
    requests.reserve(addresses.size());
    for (const std::string& address : addresses)
        requests.push_back({address, base + "/v1/accounts/" + PercentEncode(address), {}});
    auto reader = [contract](const AsioReplyS& reply, std::string*, balanceReply* balance) {
        return ReadBalance(reply, contract, balance);
    };
    // Replies with an HTTP error status are left out, as is every unusable one.
    return FanOutBalance(requests, std::move(reader), std::move(completion), true, apiKeyHeaders(walletType));
}

uint16_t WebServiceTron::UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                             std::vector<unspentOutputS>* outputs, bool, char* sourceText)
{
    return UnspentFromHistory(walletType, addresses, outputs, sourceText, UnspentRule::IncomingRecords,
                              kExplorer | kProviderName);
}

// ---------------------------------------------------------------------------
// History
// ---------------------------------------------------------------------------

replyjson::ElementE WebServiceTron::ReadTransaction(walletTypeE walletType, const rapidjson::Value& element,
                                                    const std::string& filter, transactionDataS* record) const
{
    using replyjson::ElementE;
    // Skipped: the element is not of this history, or lacks its members.
    constexpr ElementE kSkipped = ElementE::skipped;
    const rapidjson::Value* rawData = ObjectMember(element, "raw_data");
    const rapidjson::Value* txId = TextMember(element, "txID");
    const rapidjson::Value* ret = ArrayMember(element, "ret");
    if (!rawData || !txId || !ret || ret->Empty())
        return kSkipped;
    const rapidjson::Value* timestamp = Uint64Member(*rawData, "timestamp");
    const rapidjson::Value* contracts = ArrayMember(*rawData, "contract");
    if (!timestamp || !contracts || contracts->Empty())
        return kSkipped;
    const rapidjson::Value& contract = (*contracts)[0];
    const rapidjson::Value* parameter = ObjectMember(contract, "parameter");
    const rapidjson::Value* type = TextMember(contract, "type");
    if (!parameter || !type || !MemberOf(*parameter, "type_url"))
        return kSkipped;
    const rapidjson::Value* value = ObjectMember(*parameter, "value");
    if (!value)
        return kSkipped;

    const std::string kind = TextOf(*type);
    uint256_t amount;
    std::string sender;
    std::string recipient;
    std::string callData;
    bool call = false;
    if (kind == "TransferContract" && filter.empty()) {
        const rapidjson::Value* sun = MemberOf(*value, "amount");
        const rapidjson::Value* owner = TextMember(*value, "owner_address");
        const rapidjson::Value* to = TextMember(*value, "to_address");
        if (!sun || !owner || !to)
            return kSkipped;
        if (!sun->IsUint64())
            return ElementE::refused;  // no amount of 64 bits: a wrong one would be shown
        amount = uint256_t(sun->GetUint64());
        sender = CurrencyTron::AddressFromHex(TextOf(*owner));
        recipient = CurrencyTron::AddressFromHex(TextOf(*to));
    } else if (kind == "TransferAssetContract" && !filter.empty()) {
        const rapidjson::Value* units = MemberOf(*value, "amount");
        const rapidjson::Value* asset = TextMember(*value, "asset_name");
        const rapidjson::Value* owner = TextMember(*value, "owner_address");
        const rapidjson::Value* to = TextMember(*value, "to_address");
        if (!units || !asset || !owner || !to || TextOf(*asset) != filter)
            return kSkipped;
        if (!units->IsUint64())
            return ElementE::refused;
        amount = uint256_t(units->GetUint64());
        sender = CurrencyTron::AddressFromHex(TextOf(*owner));
        recipient = CurrencyTron::AddressFromHex(TextOf(*to));
    } else if (kind == "TriggerSmartContract" && !filter.empty()) {
        const rapidjson::Value* data = TextMember(*value, "data");
        const rapidjson::Value* owner = TextMember(*value, "owner_address");
        const rapidjson::Value* called = TextMember(*value, "contract_address");
        if (!data || !owner || !called || CurrencyTron::AddressFromHex(TextOf(*called)) != filter)
            return kSkipped;
        // Until the call data is read: no amount, the contract as recipient.
        sender = CurrencyTron::AddressFromHex(TextOf(*owner));
        recipient = filter;
        callData = TextOf(*data);
        call = true;
    } else {
        return kSkipped;
    }

    const rapidjson::Value& result = (*ret)[0];
    if (!result.IsObject())
        return kSkipped;
    // No fee member is no fee; one that is no 64-bit integer is refused.
    const rapidjson::Value* fee = MemberOf(result, "fee");
    if (fee && !fee->IsUint64())
        return ElementE::refused;
    const rapidjson::Value* outcome = TextMember(result, "contractRet");

    transactionDataS out;
    out.txId = TextOf(*txId);
    out.time = static_cast<int64_t>(timestamp->GetUint64() / 1000);
    out.feeUnits = fee ? fee->GetUint64() : 0;
    out.confirmations = kListedConfirmations;
    out.status = outcome && TextOf(*outcome) != "SUCCESS" ? 3 : 1;
    out.inputs.push_back(Entry(std::move(sender), amount, call ? filter : std::string()));
    out.outputs.push_back(Entry(std::move(recipient), amount, {}));
    if (call)
        DecodeContractInput(walletType, out, callData);
    *record = std::move(out);
    return ElementE::taken;
}

uint16_t WebServiceTron::ReadHistoryPage(walletTypeE walletType, const AsioReplyS& reply, const std::string& filter,
                                         std::set<std::string>& seen, std::vector<transactionDataS>* transactions,
                                         PageResult* page) const
{
    rapidjson::Document document;
    const uint16_t status = ReadReply(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* meta = ObjectMember(document, "meta");
    const rapidjson::Value* data = ArrayMember(document, "data");
    const rapidjson::Value* success = MemberOf(document, "success");
    if (!meta || !data || !success || !success->IsBool())
        return EC_RECORD_NOT_FOUND;

    *page = PageResult{};
    page->success = success->GetBool();
    if (!page->success)
        return EC_NO_ERROR;
    if (const rapidjson::Value* fingerprint = TextMember(*meta, "fingerprint"))
        page->fingerprint = TextOf(*fingerprint);
    if (data->Size() < kPageSize)
        page->fingerprint.clear();

    std::vector<transactionDataS> records;
    for (const rapidjson::Value& element : data->GetArray()) {
        // A transaction the address's earlier pages held adds nothing: it is
        // neither listed twice nor a reason to ask for more pages.
        const rapidjson::Value* txId = TextMember(element, "txID");
        if (!txId || !seen.insert(TextOf(*txId)).second)
            continue;
        page->addedNew = true;
        transactionDataS record;
        const replyjson::ElementE read = ReadTransaction(walletType, element, filter, &record);
        // Left out and counted, once: a later page's repeat is skipped above.
        if (read == replyjson::ElementE::refused)
            ++page->leftOut;
        if (read == replyjson::ElementE::taken)
            records.push_back(std::move(record));
    }
    transactions->insert(transactions->end(), std::make_move_iterator(records.begin()),
                         std::make_move_iterator(records.end()));
    return EC_NO_ERROR;
}

uint16_t WebServiceTron::Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                      std::vector<transactionDataS>* transactions, const char* filter,
                                      std::string* sourceText, size_t* leftOut)
{
    if (sourceText)
        *sourceText = Setting(kExplorer | kProviderName, walletType);
    if (!transactions)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    const std::string tokenFilter = filter ? filter : "";
    const AsioHeaderList headers = apiKeyHeaders(walletType);

    for (const std::string& address : addresses) {
        const std::string first = base + "/v1/accounts/" + PercentEncode(address) + kHistoryQuery;
        std::set<std::string> seen;
        std::string fingerprint;
        for (;;) {
            const std::string url = fingerprint.empty() ? first : first + "&fingerprint=" + PercentEncode(fingerprint);
            PageResult page;
            const uint16_t status = ReadHistoryPage(
                walletType, Fetch(url, {}, headers, kTimeoutSeconds, HttpAsioClientBase::kMaxHistoryReplyBytes),
                tokenFilter, seen, transactions, &page);
            if (status != EC_NO_ERROR)
                return status;
            if (leftOut)
                *leftOut += page.leftOut;
            // A server that keeps handing out a fingerprint with pages it
            // already gave would otherwise be asked for ever.
            if (!page.success || !page.addedNew || page.fingerprint.empty())
                break;
            fingerprint = std::move(page.fingerprint);
        }
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceTron::TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*)
{
    return EC_INS_NOT_SUPPORTED;
}

// ---------------------------------------------------------------------------
// Broadcast and chain state
// ---------------------------------------------------------------------------

uint16_t WebServiceTron::ReadSendReply(const AsioReplyS& reply, uint8_t* buffer, uint64_t length)
{
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    if (reply.networkError)
        return TransportFailureStatus(reply);
    rapidjson::Document document;
    if (!reply.data.empty() && ReadReply(reply, document) == EC_NO_ERROR && document.IsObject()) {
        const rapidjson::Value* result = MemberOf(document, "result");
        if (result && !(result->IsBool() && !result->GetBool())) {
            // Accepted. Without a "txid" the caller still gets a text, the
            // empty one, and never reads its own transaction bytes back as
            // an answer.
            const rapidjson::Value* txId = TextMember(document, "txid");
            WriteText(buffer, length,
                      txId ? std::string_view(txId->GetString(), txId->GetStringLength()) : std::string_view());
            return EC_NO_ERROR;
        }
    }
    WriteText(buffer, length,
              std::string_view(reinterpret_cast<const char*>(reply.data.data()), reply.data.size()));
    return EC_WRONG_CHECKSUM;
}

uint16_t WebServiceTron::SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool)
{
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    // The test flag is not looked at: TronGrid has no dry run.
    const std::string body =
        "{\"transaction\":" + JsonQuote(TSTools::MakeHex(std::vector<uint8_t>(buffer, buffer + length), false)) + "}";
    return ReadSendReply(Fetch(base + "/wallet/broadcasthex", body, apiKeyHeaders(walletType)), buffer, length);
}

uint16_t WebServiceTron::ReadBlockTimestamp(const AsioReplyS& reply, uint64_t* timestamp)
{
    rapidjson::Document document;
    const uint16_t status = ReadReply(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* header = ObjectMember(document, "block_header");
    const rapidjson::Value* rawData = header ? ObjectMember(*header, "raw_data") : nullptr;
    const rapidjson::Value* stamp = rawData ? Uint64Member(*rawData, "timestamp") : nullptr;
    if (!stamp)
        return EC_RECORD_NOT_FOUND;
    *timestamp = stamp->GetUint64();
    return EC_NO_ERROR;
}

uint16_t WebServiceTron::OutboundTransactionsCount(walletTypeE walletType, const std::string&, uint64_t* count)
{
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    return ReadBlockTimestamp(Fetch(base + "/wallet/getnowblock", {}, apiKeyHeaders(walletType)), count);
}

uint8_t WebServiceTron::ReadTransactionInfo(const AsioReplyS& reply)
{
    rapidjson::Document document;
    // An unknown id is answered with {}; an unreadable body counts the same.
    return ReadReply(reply, document) == EC_NO_ERROR && MemberOf(document, "blockNumber") ? 1 : 0;
}

uint16_t WebServiceTron::TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes,
                                           uint8_t* statuses, uint32_t count)
{
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    if (hashes.empty() || !statuses)
        return EC_WRONG_PARAMETER_VALUE;
    if (count == 0 || count < hashes.size())
        return EC_WRONG_LENGTH;
    std::fill_n(statuses, count, uint8_t{0});
    const AsioHeaderList headers = apiKeyHeaders(walletType);
    for (size_t i = 0; i < hashes.size(); ++i) {
        if (hashes[i].empty())
            continue;
        const AsioReplyS reply = Fetch(base + "/wallet/gettransactioninfobyid?value=" + PercentEncode(hashes[i]), {}, headers);
        if (reply.networkError)
            return TransportFailureStatus(reply);
        // At the id's own position: a repeated id gets its answer too.
        statuses[i] = ReadTransactionInfo(reply);
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceTron::ReadAccountNet(const AsioReplyS& reply, bool* exists)
{
    rapidjson::Document document;
    const uint16_t status = ReadReply(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    *exists = MemberOf(document, "TotalNetLimit") != nullptr;
    return EC_NO_ERROR;
}

uint16_t WebServiceTron::AddressExists(walletTypeE walletType, const std::string& address, bool* exists)
{
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    if (!exists)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string hex = CurrencyTron::AddressToHex(address);
    if (hex.empty())
        return EC_WRONG_PARAMETER_VALUE;
    return ReadAccountNet(Fetch(base + "/wallet/getaccountnet?address=" + hex, {}, apiKeyHeaders(walletType)),
                          exists);
}
