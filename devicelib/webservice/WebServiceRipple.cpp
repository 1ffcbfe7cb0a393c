#include "devicelib/webservice/WebServiceRipple.h"
#include "devicelib/webservice/ReplyJson.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "shared/tools/JsonText.h"
#include "shared/tools/TSTools.h"

namespace {

using replyjson::MemberOf;
using replyjson::TextOf;

// The largest value of 128 bits in decimal: amounts beyond it would wrap.
constexpr std::string_view kMax128 = "340282366920938463463374607431768211455";

const rapidjson::Value* ObjectOf(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = MemberOf(object, name);
    return value && value->IsObject() ? value : nullptr;
}

const rapidjson::Value* StringOf(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = MemberOf(object, name);
    return value && value->IsString() ? value : nullptr;
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole decimal text of 64 bits; false for anything else (a sign, a
// fraction, an overflow), so a malformed fee never reads as a small one.
bool ReadU64(std::string_view text, uint64_t* value)
{
    if (!IsDigits(text))
        return false;
    uint64_t n = 0;
    for (const char c : text) {
        const auto digit = static_cast<uint64_t>(c - '0');
        if (n > (std::numeric_limits<uint64_t>::max() - digit) / 10)
            return false;
        n = n * 10 + digit;
    }
    *value = n;
    return true;
}

// A whole decimal text of drops within 128 bits, exactly.
bool ReadDrops(const std::string& text, uint256_t* amount)
{
    if (!IsDigits(text))
        return false;
    const size_t first = std::min(text.find_first_not_of('0'), text.size());
    const std::string_view digits = std::string_view(text).substr(first);
    if (digits.size() > kMax128.size() || (digits.size() == kMax128.size() && digits > kMax128))
        return false;
    *amount = uint256_t(uint128_t(0), uint128_t(std::string(digits)));
    return true;
}

// The "result" object of a reply, or null.
const rapidjson::Value* ResultOf(const rapidjson::Document& document)
{
    return ObjectOf(document, "result");
}

} // namespace

WebServiceRipple::WebServiceRipple(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                                   const EndpointSettingsMap& rpcSettings)
    : WebServiceExplorer(kServiceId, kDisplayName, owner, explorerSettings, rpcSettings)
{
}

std::string WebServiceRipple::ServerUrl(walletTypeE walletType) const
{
    return Setting(kUrl, walletType);
}

// ---------------------------------------------------------------------------
// Request bodies

std::string WebServiceRipple::AccountInfoBody(const std::string& address, bool strict)
{
    // The blank after "strict": matches the request the servers have always
    // been sent.
    return std::string(R"({"method":"account_info","params":[{"account":)") + JsonQuote(address)
           + (strict ? R"(,"strict": true)" : "") + R"(,"ledger_index":"current","queue":false}]})";
}

std::string WebServiceRipple::AccountTxBody(const std::string& address, const std::string& marker)
{
    std::string body = std::string(R"({"method":"account_tx","params":[{"account":)") + JsonQuote(address)
                       + R"(,"binary":false,"forward":false,"limit":)" + std::to_string(kHistoryPageLimit)
                       + R"(,"ledger_index_min":-1,"ledger_index_max":-1)";
    if (!marker.empty())
        body += R"(,"marker":)" + marker;
    return body + "}]}";
}

std::string WebServiceRipple::TxBody(const std::string& hash)
{
    return std::string(R"({"method":"tx","params":[{"transaction":)") + JsonQuote(hash) + R"(,"binary":false}]})";
}

std::string WebServiceRipple::SubmitBody(const uint8_t* bytes, uint64_t length)
{
    return std::string(R"({"method":"submit","params":[{"tx_blob":")")
           + TSTools::MakeHex(std::vector<uint8_t>(bytes, bytes + length), false) + R"("}]})";
}

void WebServiceRipple::WriteText(const std::string& text, uint8_t* buffer, uint64_t length)
{
    if (!buffer || length == 0)
        return;
    const size_t n = static_cast<size_t>(std::min<uint64_t>(text.size(), length - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
}

// ---------------------------------------------------------------------------
// Reply readers

bool WebServiceRipple::parseTransaction(const rapidjson::Value& tx, const rapidjson::Value& meta,
                                        transactionDataS* record, bool* unreadable)
{
    bool ignored = false;
    bool& odd = unreadable ? *unreadable : ignored;
    odd = false;
    const rapidjson::Value* amount = StringOf(tx, "Amount");  // an object: an issued currency
    const rapidjson::Value* fee = StringOf(tx, "Fee");
    const rapidjson::Value* account = StringOf(tx, "Account");
    const rapidjson::Value* destination = StringOf(tx, "Destination");
    const rapidjson::Value* type = StringOf(tx, "TransactionType");
    const rapidjson::Value* date = MemberOf(tx, "date");
    const rapidjson::Value* hash = StringOf(tx, "hash");
    if (!amount || !fee || !account || !destination || !type || !date || !date->IsUint64() || !hash
        || TextOf(*type) != "Payment")
        return false;
    // A date past the range of Unix seconds would wrap into a wrong time.
    if (date->GetUint64() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max() - kRippleEpochOffset)) {
        odd = true;
        return false;
    }

    record->txId = TextOf(*hash);
    record->time = static_cast<int64_t>(date->GetUint64()) + kRippleEpochOffset;
    record->size = 0;
    uint64_t feeDrops = 0;
    if (!ReadU64(TextOf(*fee), &feeDrops)) {
        odd = true;
        return false;
    }
    record->feeUnits = feeDrops;
    record->feePrice = 1;

    uint256_t drops;
    if (!ReadDrops(TextOf(*amount), &drops)) {
        odd = true;
        return false;
    }

    const rapidjson::Value* tag = MemberOf(tx, "DestinationTag");
    const std::string tagText = tag && tag->IsUint64() ? std::to_string(tag->GetUint64()) : std::string();

    transactionEntryS input;
    input.address = TextOf(*account);
    input.amount = drops;
    record->inputs.push_back(std::move(input));
    transactionEntryS output;
    output.address = TextOf(*destination);
    output.amount = drops;
    output.memo = tagText;
    record->outputs.push_back(std::move(output));

    const rapidjson::Value* result = StringOf(meta, "TransactionResult");
    if (!result)
        return false;
    record->status = TextOf(*result) == "tesSUCCESS" ? kStateSucceeded : kStateFailed;
    record->confirmations = kListedConfirmations;
    return true;
}

bool WebServiceRipple::ReadBalance(const AsioReplyS& reply, balanceReply* balance)
{
    rapidjson::Document document;
    if (ReadReply(reply, document) != EC_NO_ERROR)
        return false;
    const rapidjson::Value* result = ResultOf(document);
    const rapidjson::Value* data = result ? ObjectOf(*result, "account_data") : nullptr;
    const rapidjson::Value* text = data ? StringOf(*data, "Balance") : nullptr;
    if (!text)
        return false;
    const std::string balanceText = TextOf(*text);
    const size_t digits = std::min(balanceText.find_first_not_of("0123456789"), balanceText.size());
    uint64_t drops = 0;
    // No digits read as 0; digits beyond 64 bits are no balance at all
    // rather than a wrapped one.
    if (digits != 0 && !ReadU64(std::string_view(balanceText).substr(0, digits), &drops))
        return false;
    balance->basic.balance = drops;
    balance->basic.available = drops;
    return true;
}

uint16_t WebServiceRipple::ReadHistoryPage(const rapidjson::Document& document, std::set<std::string>& seen,
                                           std::vector<transactionDataS>& records, HistoryPage* page)
{
    *page = HistoryPage{};
    const rapidjson::Value* result = ResultOf(document);
    const rapidjson::Value* transactions = result ? MemberOf(*result, "transactions") : nullptr;
    if (!result || !StringOf(*result, "account") || !transactions || !transactions->IsArray())
        return EC_RECORD_NOT_FOUND;

    for (const rapidjson::Value& element : transactions->GetArray()) {
        const rapidjson::Value* tx = MemberOf(element, "tx");
        const rapidjson::Value* meta = MemberOf(element, "meta");
        if (!tx || !meta)
            continue;
        // A transaction a page repeats is listed once; a page made only of
        // repeats ends the paging.
        if (const rapidjson::Value* hash = StringOf(*tx, "hash")) {
            if (!seen.insert(TextOf(*hash)).second)
                continue;
            page->addedNew = true;
        }
        transactionDataS record;
        record.status = 1;
        record.nonce = -1;
        bool unreadable = false;
        if (parseTransaction(*tx, *meta, &record, &unreadable))
            records.push_back(std::move(record));
        else if (unreadable)
            ++page->leftOut;
    }
    const rapidjson::Value* marker = MemberOf(*result, "marker");
    if (marker && !marker->IsNull())
        page->marker = CompactJson(*marker);
    return EC_NO_ERROR;
}

uint16_t WebServiceRipple::ReadSubmitReply(const rapidjson::Document& document, uint8_t* buffer, uint64_t length)
{
    const rapidjson::Value* result = ResultOf(document);
    const rapidjson::Value* status = result ? StringOf(*result, "status") : nullptr;
    const rapidjson::Value* engine = result ? StringOf(*result, "engine_result") : nullptr;
    const rapidjson::Value* message = result ? StringOf(*result, "engine_result_message") : nullptr;
    if (!status || !engine || !message)
        return EC_RECORD_NOT_FOUND;
    const std::string engineResult = TextOf(*engine);
    // terQUEUED and terLAST: held for a later ledger, not refused.
    const bool taken = engineResult == "tesSUCCESS" || engineResult == "terLAST" || engineResult == "terQUEUED";
    const rapidjson::Value* txJson = ObjectOf(*result, "tx_json");
    const rapidjson::Value* hash = txJson ? StringOf(*txJson, "hash") : nullptr;
    if (TextOf(*status) != "error" && taken && hash) {
        WriteText(TextOf(*hash), buffer, length);
        return EC_NO_ERROR;
    }
    WriteText(TextOf(*message), buffer, length);
    return EC_WRONG_DATA;
}

uint8_t WebServiceRipple::ReadTransactionState(const rapidjson::Value& result)
{
    const rapidjson::Value* meta = ObjectOf(result, "meta");
    const rapidjson::Value* text = meta ? StringOf(*meta, "TransactionResult") : nullptr;
    if (!text)
        return kStateUnknown;
    return TextOf(*text) == "tesSUCCESS" ? kStateSucceeded : kStateFailed;
}

uint16_t WebServiceRipple::ReadSequence(const rapidjson::Document& document, uint64_t* count)
{
    const rapidjson::Value* result = ResultOf(document);
    const rapidjson::Value* data = result ? ObjectOf(*result, "account_data") : nullptr;
    const rapidjson::Value* sequence = data ? MemberOf(*data, "Sequence") : nullptr;
    if (!sequence || !sequence->IsUint64())
        return EC_RECORD_NOT_FOUND;
    *count = sequence->GetUint64();
    return EC_NO_ERROR;
}

uint16_t WebServiceRipple::ReadAccountExists(const rapidjson::Document& document, bool* exists)
{
    const rapidjson::Value* result = ResultOf(document);
    if (!result)
        return EC_RECORD_NOT_FOUND;
    const rapidjson::Value* error = StringOf(*result, "error");
    *exists = !(error && TextOf(*error) == "actNotFound");
    return EC_NO_ERROR;
}

uint16_t WebServiceRipple::ReadLedgerCurrent(const rapidjson::Document& document)
{
    const rapidjson::Value* result = ResultOf(document);
    const rapidjson::Value* index = result ? MemberOf(*result, "ledger_current_index") : nullptr;
    return index && index->IsUint64() ? EC_NO_ERROR : EC_RECORD_NOT_FOUND;
}

// ---------------------------------------------------------------------------
// Operations

uint16_t WebServiceRipple::Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                                   const std::string&, BalanceCompletion completion)
{
    const std::string url = ServerUrl(walletType);
    if (url.empty())
        return EC_BAD_CURRENCY;
    std::vector<BalanceRequest> requests;
    requests.reserve(addresses.size());
    for (const std::string& address : addresses)
        requests.push_back({address, url, AccountInfoBody(address, false)});
    return FanOutBalance(
        requests, [](const AsioReplyS& reply, std::string*, balanceReply* balance) { return ReadBalance(reply, balance); },
        std::move(completion), true);
}

uint16_t WebServiceRipple::UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                               std::vector<unspentOutputS>* outputs, bool, char* sourceText)
{
    return UnspentFromHistory(walletType, addresses, outputs, sourceText, UnspentRule::IncomingRecords,
                              kProviderName);
}

uint16_t WebServiceRipple::Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                        std::vector<transactionDataS>* transactions, const char*,
                                        std::string* sourceText, size_t* leftOut)
{
    if (sourceText)
        *sourceText = Setting(kProviderName, walletType);
    if (!transactions)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string url = ServerUrl(walletType);
    if (url.empty())
        return EC_BAD_CURRENCY;

    for (const std::string& address : addresses) {
        std::set<std::string> seen;
        std::string marker;
        for (int page = 0; page < kMaxHistoryPages; ++page) {
            rapidjson::Document document;
            uint16_t status = ReadReply(Fetch(url, AccountTxBody(address, marker), {}, kTimeoutSeconds,
                                              HttpAsioClientBase::kMaxHistoryReplyBytes),
                                        document);
            if (status != EC_NO_ERROR)
                return status;
            HistoryPage read;
            status = ReadHistoryPage(document, seen, *transactions, &read);
            if (status != EC_NO_ERROR)
                return status;
            if (leftOut)
                *leftOut += read.leftOut;
            // The last page has no marker; a marker that does not move or a
            // page of repeats would only ask the same again.
            if (read.marker.empty() || read.marker == marker || !read.addedNew)
                break;
            marker = read.marker;
        }
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceRipple::TransactionDetails(walletTypeE walletType, const std::string& hash,
                                              transactionDataS* transaction, char*)
{
    const std::string url = ServerUrl(walletType);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (!transaction || hash.empty())
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t status = ReadReply(Fetch(url, TxBody(hash)), document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* result = ResultOf(document);
    const rapidjson::Value* meta = result ? MemberOf(*result, "meta") : nullptr;
    if (!meta)
        return EC_RECORD_NOT_FOUND;
    return parseTransaction(*result, *meta, transaction) ? EC_NO_ERROR : EC_WRONG_DATA;
}

uint16_t WebServiceRipple::SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool testOnly)
{
    if (testOnly) {
        WriteText(kNoTestingText, buffer, length);
        return EC_SERVICE_NOT_AVAILABLE;
    }
    const std::string url = ServerUrl(walletType);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t status = ReadReply(Fetch(url, SubmitBody(buffer, length)), document);
    if (status != EC_NO_ERROR)
        return status;
    return ReadSubmitReply(document, buffer, length);
}

uint16_t WebServiceRipple::OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                                     uint64_t* count)
{
    const std::string url = ServerUrl(walletType);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t status = ReadReply(Fetch(url, AccountInfoBody(address, true)), document);
    if (status != EC_NO_ERROR)
        return status;
    return ReadSequence(document, count);
}

uint16_t WebServiceRipple::TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes,
                                             uint8_t* statuses, uint32_t count)
{
    const std::string url = ServerUrl(walletType);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (hashes.empty() || !statuses)
        return EC_WRONG_PARAMETER_VALUE;
    std::fill_n(statuses, count, uint8_t{kStateUnknown});
    for (const std::string& hash : hashes) {
        rapidjson::Document document;
        const uint16_t status = ReadReply(Fetch(url, TxBody(hash)), document);
        if (status != EC_NO_ERROR)
            return status;
        const rapidjson::Value* result = ResultOf(document);
        if (!result)
            return EC_RECORD_NOT_FOUND;
        const auto position = static_cast<size_t>(std::find(hashes.begin(), hashes.end(), hash) - hashes.begin());
        if (position < count)
            statuses[position] = ReadTransactionState(*result);
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceRipple::AddressExists(walletTypeE walletType, const std::string& address, bool* exists)
{
    const std::string url = ServerUrl(walletType);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (!exists)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t status = ReadReply(Fetch(url, AccountInfoBody(address, false)), document);
    if (status != EC_NO_ERROR)
        return status;
    return ReadAccountExists(document, exists);
}

uint16_t WebServiceRipple::CheckProvider(uint64_t*)
{
    const std::string url = ServerUrl(WT_ripple);
    if (url.empty())
        return EC_BAD_CURRENCY;
    rapidjson::Document document;
    const uint16_t status = ReadReply(Fetch(url, R"({"method":"ledger_current","params":[{}]})"), document);
    if (status != EC_NO_ERROR)
        return status;
    return ReadLedgerCurrent(document);
}
