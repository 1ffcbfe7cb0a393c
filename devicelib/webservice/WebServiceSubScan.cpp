#include "devicelib/webservice/WebServiceSubScan.h"
#include "devicelib/webservice/ReplyJson.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>

#include "devicelib/currency/ExchangeInfo.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "shared/tools/JsonText.h"
#include "shared/tools/TSTools.h"

namespace {

using replyjson::MemberOf;
using replyjson::TextMember;
using replyjson::Uint64Member;
using replyjson::TextOf;

constexpr const char* kTransfersPath = "/api/v2/scan/transfers";
constexpr const char* kExtrinsicPath = "/api/scan/extrinsic";
constexpr const char* kSearchPath = "/api/v2/scan/search";
constexpr size_t kSourceTextMax = 127;
constexpr uint64_t kInt64Max = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());

// Digits only, within 64 bits: a fee that is not a number is no fee of 0.
bool ReadDecimal64(const std::string& text, uint64_t* value)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return error == std::errc() && end == text.data() + text.size();
}

// What makes two transfer elements the same transfer: one extrinsic ("hash")
// may carry several transfers, so the parties, the amount and the event's
// index count too. Elements without a hash are compared whole.
std::string TransferIdentity(const rapidjson::Value& element)
{
    const rapidjson::Value* hash = TextMember(element, "hash");
    if (!hash)
        return "#" + CompactJson(element);
    std::string key = TextOf(*hash);
    for (const char* name : {"from", "to", "amount", "module"}) {
        key.push_back('\n');
        if (const rapidjson::Value* text = TextMember(element, name))
            key += TextOf(*text);
    }
    key.push_back('\n');
    if (const rapidjson::Value* index = MemberOf(element, "event_idx"))
        key += CompactJson(*index);
    return key;
}

transactionEntryS Entry(std::string address, const uint256_t& amount)
{
    transactionEntryS entry;
    entry.address = std::move(address);
    entry.amount = amount;
    return entry;
}

std::string JsonBody(const char* name, const std::string& value)
{
    return std::string("{\"") + name + "\":" + JsonQuote(value) + "}";
}

} // namespace

WebServiceSubScan::WebServiceSubScan(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                                     const EndpointSettingsMap& rpcSettings)
    : WebServiceExplorer(kServiceId, kDisplayName, owner, explorerSettings, rpcSettings)
{
    for (const walletTypeE walletType : SupportedTypes())
        decimalsByType[walletType] = TableDecimalPlaces(walletType);
}

WebServiceSubScan::~WebServiceSubScan() = default;

std::string WebServiceSubScan::BaseUrl(walletTypeE walletType) const
{
    return Setting(kExplorer | kUrl, walletType);
}

AsioHeaderList WebServiceSubScan::ApiKeyHeaders(walletTypeE walletType) const
{
    const std::string key = Setting(kExplorer | kApiKey, walletType);
    if (key.empty())
        return {};
    return {{kApiKeyHeader, key}};
}

void WebServiceSubScan::LogApiError(const AsioReplyS& reply)
{
    const std::string_view body(reinterpret_cast<const char*>(reply.data.data()), reply.data.size());
    HttpAsioClient::Instance().Log(kWarningLevel, "SUBSCAN API ERROR", body, reply.statusCode, -1);
}

// ---------------------------------------------------------------------------
// Amounts and decimal places
// ---------------------------------------------------------------------------

int32_t WebServiceSubScan::TableDecimalPlaces(walletTypeE walletType)
{
    const int row = TSTools::FindCurrency(walletType);
    if (row < 0 || row >= TSTools::CryptoDetailsCount())
        return kDefaultDecimals;
    // The units per coin as the table's low 64 bits give them; 10^k has k
    // places, 0 has none.
    const auto low = static_cast<uint64_t>(TSTools::cryptoDetails[row].multiplier);
    return static_cast<int32_t>(TSTools::MultiplierToDecimalPlaces(uint256_t(low)));
}

int32_t WebServiceSubScan::DecimalPlaces(walletTypeE walletType) const
{
    const auto it = decimalsByType.find(walletType);
    return it != decimalsByType.end() ? it->second : TableDecimalPlaces(walletType);
}

bool WebServiceSubScan::AmountFromText(const std::string& text, int32_t decimals, uint256_t* amount)
{
    if (!amount || decimals < 0)
        return false;
    std::string digits;
    digits.reserve(text.size() + static_cast<size_t>(decimals));
    bool point = false;
    int64_t fraction = 0;
    for (const char c : text) {
        if (c == '.') {
            if (point)
                return false;
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        digits.push_back(c);
        if (point)
            ++fraction;
    }
    // Extra fraction digits would have to be cut, which changes the amount:
    // such a text is refused, never scaled or rounded.
    if (digits.empty() || fraction > decimals)
        return false;
    digits.append(static_cast<size_t>(decimals - fraction), '0');
    return ParseDecimalAmount(digits, amount);
}

// ---------------------------------------------------------------------------
// Reply readers
// ---------------------------------------------------------------------------

uint16_t WebServiceSubScan::ReadEnvelope(const AsioReplyS& reply, rapidjson::Document& document,
                                         Envelope* envelope)
{
    const uint16_t status = ReadReply(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* code = MemberOf(document, "code");
    const rapidjson::Value* data = MemberOf(document, "data");
    if (!code || !data)
        return EC_RECORD_NOT_FOUND;
    envelope->data = data;
    envelope->apiError = !(code->IsNumber() && code->GetDouble() == 0);
    return EC_NO_ERROR;
}

replyjson::ElementE WebServiceSubScan::ReadTransfer(walletTypeE walletType, const rapidjson::Value& transfer,
                                                    transactionDataS* record) const
{
    using replyjson::ElementE;
    const rapidjson::Value* from = TextMember(transfer, "from");
    const rapidjson::Value* to = TextMember(transfer, "to");
    const rapidjson::Value* hash = TextMember(transfer, "hash");
    const rapidjson::Value* success = MemberOf(transfer, "success");
    const rapidjson::Value* timestamp = Uint64Member(transfer, "block_timestamp");
    const rapidjson::Value* module = TextMember(transfer, "module");
    const rapidjson::Value* amountValue = MemberOf(transfer, "amount");
    const rapidjson::Value* feeValue = MemberOf(transfer, "fee");
    const rapidjson::Value* block = Uint64Member(transfer, "block_num");
    const rapidjson::Value* nonce = Uint64Member(transfer, "nonce");
    // Only balance transfers: asset transfers carry other units, so their
    // amounts are not read at all.
    if (!record || !module || TextOf(*module) != "balances")
        return ElementE::skipped;
    // An amount or fee that is there but no exact number in the chain's
    // units fails the reply: the history would otherwise lack a transfer, or
    // show a wrong one, without saying so.
    uint64_t fee = 0;
    uint256_t amount;
    if (amountValue
        && (!amountValue->IsString() || !AmountFromText(TextOf(*amountValue), DecimalPlaces(walletType), &amount)))
        return ElementE::refused;
    if (feeValue && (!feeValue->IsString() || !ReadDecimal64(TextOf(*feeValue), &fee)))
        return ElementE::refused;
    if (!from || !to || !hash || !success || !success->IsBool() || !timestamp || !amountValue || !feeValue || !block
        || !nonce)
        return ElementE::skipped;
    // The record's signed fields must not turn negative.
    if (timestamp->GetUint64() > kInt64Max || nonce->GetUint64() > kInt64Max)
        return ElementE::skipped;

    std::string id = TextOf(*hash);
    if (id.size() >= 2 && id.compare(0, 2, "0x") == 0)
        id.erase(0, 2);
    record->txId = std::move(id);
    record->status = success->GetBool() ? 1 : 3;
    record->time = static_cast<int64_t>(timestamp->GetUint64());
    record->size = 0;
    record->feeUnits = fee;
    record->feePrice = 1;
    record->extraInfo = std::to_string(block->GetUint64());
    record->nonce = static_cast<int64_t>(nonce->GetUint64());
    record->confirmations = kListedConfirmations;
    record->chainId = 0;
    record->inputs.push_back(Entry(TextOf(*from), amount));
    record->outputs.push_back(Entry(TextOf(*to), amount));
    return ElementE::taken;
}

uint16_t WebServiceSubScan::ReadHistoryPage(walletTypeE walletType, const AsioReplyS& reply,
                                            std::set<std::string>& seen,
                                            std::vector<transactionDataS>* transactions, PageResult* page) const
{
    *page = PageResult{};
    rapidjson::Document document;
    Envelope envelope;
    const uint16_t status = ReadEnvelope(reply, document, &envelope);
    if (status != EC_NO_ERROR)
        return status;
    if (!envelope.data->IsObject())
        return EC_RECORD_NOT_FOUND;
    if (envelope.apiError) {
        page->apiError = true;
        return EC_NO_ERROR;
    }
    const rapidjson::Value* count = MemberOf(*envelope.data, "count");
    const rapidjson::Value* transfers = MemberOf(*envelope.data, "transfers");
    if (!count || !count->IsUint() || count->GetUint() == 0 || !transfers || !transfers->IsArray())
        return EC_NO_ERROR;
    page->hasTransfers = true;
    page->count = count->GetUint();

    // A refused transfer is left out and counted, the others added.
    std::vector<transactionDataS> listed;
    for (const rapidjson::Value& element : transfers->GetArray()) {
        // A page never lists more than was asked for.
        if (page->elements == kPageRows)
            break;
        ++page->elements;
        std::string identity = TransferIdentity(element);
        if (!seen.insert(std::move(identity)).second)
            continue;
        page->addedNew = true;
        transactionDataS record;
        record.status = 1;
        const replyjson::ElementE read = ReadTransfer(walletType, element, &record);
        if (read == replyjson::ElementE::refused)
            ++page->leftOut;
        if (read == replyjson::ElementE::taken)
            listed.push_back(std::move(record));
    }
    transactions->insert(transactions->end(), std::make_move_iterator(listed.begin()),
                         std::make_move_iterator(listed.end()));
    return EC_NO_ERROR;
}

uint16_t WebServiceSubScan::ReadDetails(walletTypeE walletType, const AsioReplyS& reply,
                                        transactionDataS* transaction, bool* apiError) const
{
    *apiError = false;
    rapidjson::Document document;
    Envelope envelope;
    const uint16_t status = ReadEnvelope(reply, document, &envelope);
    if (status != EC_NO_ERROR)
        return status;
    if (!envelope.data->IsObject())
        return EC_RECORD_NOT_FOUND;
    if (envelope.apiError) {
        *apiError = true;
        return EC_WRONG_DATA;
    }
    const rapidjson::Value* transfer = MemberOf(*envelope.data, "transfer");
    if (!transfer || !transfer->IsObject())
        return EC_WRONG_DATA;
    transactionDataS fresh;
    fresh.status = 1;
    if (ReadTransfer(walletType, *transfer, &fresh) != replyjson::ElementE::taken)
        return EC_WRONG_DATA;
    *transaction = std::move(fresh);
    return EC_NO_ERROR;
}

uint16_t WebServiceSubScan::ReadStatus(const AsioReplyS& reply, uint8_t* state, bool* apiError)
{
    *state = 0;
    *apiError = false;
    rapidjson::Document document;
    Envelope envelope;
    const uint16_t status = ReadEnvelope(reply, document, &envelope);
    if (status != EC_NO_ERROR)
        return status;
    if (envelope.apiError) {
        *apiError = true;
        return EC_NO_ERROR;
    }
    if (!envelope.data->IsObject())
        return EC_NO_ERROR;
    const rapidjson::Value* success = MemberOf(*envelope.data, "success");
    if (!success || !success->IsBool())
        return EC_WRONG_DATA;
    if (!success->GetBool())
        *state = 3;
    else
        *state = Uint64Member(*envelope.data, "block_num") ? 1 : 2;
    return EC_NO_ERROR;
}

uint16_t WebServiceSubScan::ReadNonce(const AsioReplyS& reply, uint64_t* nonce, bool* apiError)
{
    *apiError = false;
    rapidjson::Document document;
    Envelope envelope;
    const uint16_t status = ReadEnvelope(reply, document, &envelope);
    if (status != EC_NO_ERROR)
        return status;
    if (envelope.apiError) {
        *apiError = true;
        return EC_WRONG_DATA;
    }
    const rapidjson::Value* account = MemberOf(*envelope.data, "account");
    const rapidjson::Value* value = account ? Uint64Member(*account, "nonce") : nullptr;
    if (!value)
        return EC_RECORD_NOT_FOUND;
    *nonce = value->GetUint64();
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Operations
// ---------------------------------------------------------------------------

uint16_t WebServiceSubScan::Balance(walletTypeE, const std::vector<std::string>&, const std::string&,
                                    BalanceCompletion)
{
    // A caller hears a completion only after 0x9000; an answer of 0x6D00
    // that also completed would report the one request twice.
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceSubScan::UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                                std::vector<unspentOutputS>* outputs, bool, char* sourceText)
{
    return UnspentFromHistory(walletType, addresses, outputs, sourceText, UnspentRule::IncomingRecords,
                              kExplorer | kProviderName);
}

uint16_t WebServiceSubScan::Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                         std::vector<transactionDataS>* transactions, const char*,
                                         std::string* sourceText, size_t* leftOut)
{
    if (sourceText)
        *sourceText = Setting(kExplorer | kProviderName, walletType);
    if (!transactions)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    const AsioHeaderList headers = ApiKeyHeaders(walletType);

    for (const std::string& address : addresses) {
        std::set<std::string> seen;
        for (uint32_t pageNumber = 0; pageNumber < kMaxPages; ++pageNumber) {
            const std::string body = "{\"row\":" + std::to_string(kPageRows) + ",\"page\":"
                + std::to_string(pageNumber) + ",\"address\":" + JsonQuote(address) + "}";
            const AsioReplyS reply =
                Fetch(base + kTransfersPath, body, headers, kTimeoutSeconds, HttpAsioClientBase::kMaxHistoryReplyBytes);
            PageResult page;
            const uint16_t status = ReadHistoryPage(walletType, reply, seen, transactions, &page);
            if (status != EC_NO_ERROR)
                return status;
            if (leftOut)
                *leftOut += page.leftOut;
            if (page.apiError)
                LogApiError(reply);
            // A server that ignores "page" repeats itself: a page that adds
            // nothing new ends the address, so it cannot loop.
            if (page.apiError || !page.hasTransfers || !page.addedNew || page.elements < kPageRows
                || seen.size() >= page.count)
                break;
        }
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceSubScan::TransactionDetails(walletTypeE walletType, const std::string& hash,
                                               transactionDataS* transaction, char* sourceText)
{
    if (sourceText) {
        const size_t n = std::min(std::strlen(kSourceName), kSourceTextMax);
        std::memcpy(sourceText, kSourceName, n);
        sourceText[n] = '\0';
    }
    if (!transaction)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    const AsioReplyS reply = Fetch(base + kExtrinsicPath, JsonBody("hash", hash), ApiKeyHeaders(walletType));
    bool apiError = false;
    const uint16_t status = ReadDetails(walletType, reply, transaction, &apiError);
    if (apiError)
        LogApiError(reply);
    return status;
}

uint16_t WebServiceSubScan::SendTransaction(walletTypeE, uint8_t*, uint64_t, bool)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceSubScan::OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                                      uint64_t* count)
{
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    // Subscan's API takes POST only; the account search carries the nonce.
    const AsioReplyS reply = Fetch(base + kSearchPath, JsonBody("key", address), ApiKeyHeaders(walletType));
    bool apiError = false;
    uint64_t nonce = 0;
    const uint16_t status = ReadNonce(reply, &nonce, &apiError);
    if (apiError)
        LogApiError(reply);
    if (status == EC_NO_ERROR)
        *count = nonce;
    return status;
}

uint16_t WebServiceSubScan::TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes,
                                              uint8_t* statuses, uint32_t count)
{
    if (!statuses)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = BaseUrl(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    std::memset(statuses, 0, count);
    const AsioHeaderList headers = ApiKeyHeaders(walletType);

    for (const std::string& hash : hashes) {
        // The API knows extrinsics by "0x" and lower-case digits; a prefix
        // the caller already wrote is not doubled.
        std::string digits = hash;
        if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
            digits.erase(0, 2);
        const AsioReplyS reply = Fetch(base + kExtrinsicPath, JsonBody("hash", "0x" + TSTools::AsciiLower(digits)), headers);
        uint8_t state = 0;
        bool apiError = false;
        const uint16_t status = ReadStatus(reply, &state, &apiError);
        if (apiError)
            LogApiError(reply);
        if (status != EC_NO_ERROR)
            return status;
        const int index = TSTools::IndexOf(hashes, hash, false);
        if (index >= 0 && static_cast<uint64_t>(index) < count)
            statuses[index] = state;
    }
    return EC_NO_ERROR;
}
