#include "devicelib/webservice/WebServiceStellar.h"
#include "devicelib/webservice/ReplyJson.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

#include "devicelib/webservice/HttpAsioClient.h"
#include "shared/tools/TSTools.h"

namespace {

using replyjson::MemberOf;
using replyjson::TextMember;

// Horizon's answer for a resource it does not hold (an unfunded account, a
// transaction not in any ledger).
constexpr int32_t kNotFound = 404;

std::string TextOf(const rapidjson::Value* text)
{
    return text ? std::string(text->GetString(), text->GetStringLength()) : std::string();
}

bool IsHttpError(const AsioReplyS& reply)
{
    return reply.statusCode >= 300;
}

// The "status" of an RFC 7807 problem document (section 3.1), or 0 when the
// object carries no such number. Horizon's accounts and transactions have no
// member of that name.
uint64_t ProblemStatus(const rapidjson::Value& object)
{
    const rapidjson::Value* status = MemberOf(object, "status");
    return status && status->IsUint64() ? status->GetUint64() : 0;
}

// Exactly n decimal digits at text[at]; false otherwise.
bool FixedDigits(std::string_view text, size_t at, size_t n, int* value)
{
    if (at + n > text.size())
        return false;
    int v = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        v = v * 10 + (text[i] - '0');
    }
    *value = v;
    return true;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (H.
// Hinnant, "chrono-Compatible Low-Level Date Algorithms", days_from_civil).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Writes text into the caller's buffer, cut to length - 1 bytes, with a zero
// byte after it.
void WriteText(uint8_t* buffer, uint64_t length, const std::string& text)
{
    const size_t n = static_cast<size_t>(std::min<uint64_t>(text.size(), length - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
}

} // namespace

WebServiceStellar::WebServiceStellar(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                                     const EndpointSettingsMap& rpcSettings)
    : WebServiceExplorer(kServiceId, kDisplayName, owner, explorerSettings, rpcSettings)
{
}

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------

bool WebServiceStellar::decimalStroops(std::string_view text, uint64_t* stroops)
{
    // Read as text, digit by digit: a binary floating-point detour turns
    // amounts such as "0.0000015" into one stroop less.
    constexpr uint64_t kMaxWhole = std::numeric_limits<uint64_t>::max() / kStroopsPerLumen;
    size_t i = 0;
    bool anyDigit = false;
    uint64_t whole = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        whole = whole * 10 + static_cast<uint64_t>(text[i] - '0');
        if (whole > kMaxWhole)
            return false;
        anyDigit = true;
    }
    uint64_t fraction = 0;
    unsigned places = 0;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            // Digits past the seventh are below one stroop: cut, as the
            // amount is truncated toward zero.
            if (places < kStroopDecimals) {
                fraction = fraction * 10 + static_cast<uint64_t>(text[i] - '0');
                ++places;
            }
            anyDigit = true;
        }
    }
    if (i != text.size() || !anyDigit)
        return false;
    for (; places < kStroopDecimals; ++places)
        fraction *= 10;
    const uint64_t scaled = whole * kStroopsPerLumen;
    if (scaled > std::numeric_limits<uint64_t>::max() - fraction)
        return false;
    *stroops = scaled + fraction;
    return true;
}

int64_t WebServiceStellar::CreatedAtSeconds(std::string_view text)
{
    // RFC 3339 as Horizon writes it, "2019-03-14T17:29:25Z"; the zone and any
    // fraction after the seconds are not read: Horizon writes UTC.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!FixedDigits(text, 0, 4, &year) || text.size() < 19 || text[4] != '-' || !FixedDigits(text, 5, 2, &month)
        || text[7] != '-' || !FixedDigits(text, 8, 2, &day) || text[10] != 'T' || !FixedDigits(text, 11, 2, &hour)
        || text[13] != ':' || !FixedDigits(text, 14, 2, &minute) || text[16] != ':'
        || !FixedDigits(text, 17, 2, &second))
        return -1;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return -1;
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

bool WebServiceStellar::ReadBalance(const AsioReplyS& reply, std::string*, balanceReply* balance)
{
    rapidjson::Document document;
    if (IsHttpError(reply) || ReadReply(reply, document) != EC_NO_ERROR)
        return false;
    const rapidjson::Value* balances = MemberOf(document, "balances");
    if (!balances || !balances->IsArray())
        return false;
    for (const rapidjson::Value& entry : balances->GetArray()) {
        const rapidjson::Value* amount = TextMember(entry, "balance");
        const rapidjson::Value* assetType = TextMember(entry, "asset_type");
        if (!amount || !assetType || TextOf(assetType) != "native")
            continue;
        // A native balance that is no amount is no answer: better absent
        // than a wrong number.
        uint64_t stroops = 0;
        if (!decimalStroops(TextOf(amount), &stroops))
            return false;
        balance->basic.balance = stroops;
        return true;
    }
    // Only issued assets: the account holds no lumens of its own.
    balance->basic.balance = 0;
    return true;
}

uint16_t WebServiceStellar::ReadPage(const AsioReplyS& reply, rapidjson::Document& document,
                                     const rapidjson::Value** records)
{
    const uint16_t status = ReadReply(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    // An error answer (rate limit, server failure) is no page, whatever
    // its body holds.
    if (IsHttpError(reply))
        return EC_RECORD_NOT_FOUND;
    const rapidjson::Value* embedded = MemberOf(document, "_embedded");
    const rapidjson::Value* list = embedded ? MemberOf(*embedded, "records") : nullptr;
    if (!list)
        return EC_RECORD_NOT_FOUND;
    if (!list->IsArray())
        return EC_WRONG_CHECKSUM;
    *records = list;
    return EC_NO_ERROR;
}

void WebServiceStellar::ReadMemos(const rapidjson::Value& records, MemoMap& memoByHash)
{
    if (!records.IsArray())
        return;
    for (const rapidjson::Value& record : records.GetArray()) {
        const rapidjson::Value* memo = TextMember(record, "memo");
        const rapidjson::Value* hash = TextMember(record, "hash");
        if (memo && hash && TextMember(record, "paging_token"))
            memoByHash[TextOf(hash)] = TextOf(memo);
    }
}

size_t WebServiceStellar::ReadPayments(const rapidjson::Value& records, const MemoMap& memoByHash,
                                       std::string* cursor, std::set<std::string>& seen,
                                       std::vector<transactionDataS>* transactions, size_t* leftOut)
{
    if (!records.IsArray())
        return 0;
    std::vector<transactionDataS> listed;
    size_t fresh = 0;
    std::string moved = *cursor;
    for (const rapidjson::Value& element : records.GetArray()) {
        const rapidjson::Value* pagingToken = TextMember(element, "paging_token");
        const rapidjson::Value* source = TextMember(element, "source_account");
        const rapidjson::Value* type = MemberOf(element, "type_i");
        const rapidjson::Value* createdAt = TextMember(element, "created_at");
        const rapidjson::Value* hash = TextMember(element, "transaction_hash");
        if (!pagingToken || !source || !type || !type->IsInt64() || !createdAt || !hash)
            continue;
        moved = TextOf(pagingToken);
        if (!seen.insert(moved).second)
            continue;  // listed already: the server repeated it
        ++fresh;

        const rapidjson::Value* recipient = nullptr;
        const rapidjson::Value* amountValue = nullptr;
        switch (type->GetInt64()) {
        case 1: {  // payment: lumens only
            const rapidjson::Value* assetType = TextMember(element, "asset_type");
            if (!assetType || TextOf(assetType) != "native")
                continue;
            recipient = TextMember(element, "to");
            amountValue = MemberOf(element, "amount");
            break;
        }
        case 0:  // account creation
            recipient = TextMember(element, "account");
            amountValue = MemberOf(element, "starting_balance");
            break;
        default:  // trust lines, offers, other operations
            continue;
        }
        // An amount that is there but no amount leaves the transfer out, and
        // counted, so that the history says it lacks one. Without a
        // recipient or an amount the record would tell a wrong story; it is
        // left out.
        uint64_t amount = 0;
        if (amountValue && (!amountValue->IsString() || !decimalStroops(TextOf(amountValue), &amount))) {
            if (leftOut)
                ++*leftOut;
            continue;
        }
        if (!recipient || !amountValue)
            continue;

        transactionDataS record;
        record.txId = TextOf(hash);
        record.time = CreatedAtSeconds(TextOf(createdAt));
        record.size = 0;
        record.feeUnits = kFixedFee;
        record.feePrice = 1;
        record.confirmations = kConfirmations;
        record.status = 1;
        record.nonce = -1;
        transactionEntryS input;
        input.address = TextOf(source);
        input.amount = uint256_t(amount);
        record.inputs.push_back(std::move(input));
        transactionEntryS output;
        output.address = TextOf(recipient);
        output.amount = uint256_t(amount);
        const auto memo = memoByHash.find(record.txId);
        if (memo != memoByHash.end())
            output.memo = memo->second;
        record.outputs.push_back(std::move(output));
        listed.push_back(std::move(record));
    }
    *cursor = std::move(moved);
    transactions->insert(transactions->end(), std::make_move_iterator(listed.begin()),
                         std::make_move_iterator(listed.end()));
    return fresh;
}

uint16_t WebServiceStellar::ReadSequence(const AsioReplyS& reply, uint64_t* next)
{
    rapidjson::Document document;
    const uint16_t status = ReadReply(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* sequence = IsHttpError(reply) ? nullptr : TextMember(document, "sequence");
    if (!sequence)
        return EC_RECORD_NOT_FOUND;
    // Sequence numbers are 64-bit: read as text, never through a double,
    // and never wrapped when adding one.
    const std::string text = TextOf(sequence);
    if (text.empty())
        return EC_WRONG_DATA;
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return EC_WRONG_DATA;
        const auto digit = static_cast<uint64_t>(c - '0');
        if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10)
            return EC_WRONG_DATA;
        value = value * 10 + digit;
    }
    if (value == std::numeric_limits<uint64_t>::max())
        return EC_WRONG_DATA;
    *next = value + 1;
    return EC_NO_ERROR;
}

uint16_t WebServiceStellar::ReadFound(const AsioReplyS& reply, bool* found)
{
    if (reply.networkError)
        return TransportFailureStatus(reply);
    if (reply.statusCode == kNotFound) {
        *found = false;
        return EC_NO_ERROR;
    }
    rapidjson::Document document;
    const uint16_t status = ReadReply(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    if (!document.IsObject())
        return EC_WRONG_CHECKSUM;
    const uint64_t problem = ProblemStatus(document);
    if (problem == static_cast<uint64_t>(kNotFound)) {
        *found = false;
        return EC_NO_ERROR;
    }
    // A rate limit or a server failure says nothing about the resource:
    // it must not pass for "found".
    if (IsHttpError(reply) || problem >= 300)
        return EC_WRONG_CHECKSUM;
    *found = true;
    return EC_NO_ERROR;
}

uint16_t WebServiceStellar::ReadSubmission(const AsioReplyS& reply, std::string* hash)
{
    rapidjson::Document document;
    if (reply.data.empty() || IsHttpError(reply) || ReadReply(reply, document) != EC_NO_ERROR)
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value* text = TextMember(document, "hash");
    if (!text)
        return EC_WRONG_CHECKSUM;
    *hash = TextOf(text);
    return EC_NO_ERROR;
}

std::string WebServiceStellar::FormBase64(const std::vector<uint8_t>& bytes)
{
    std::string text = TSTools::Base64Encode(bytes);
    TSTools::ReplaceAll(text, "+", "%2B");
    TSTools::ReplaceAll(text, "/", "%2F");
    TSTools::ReplaceAll(text, "=", "%3D");
    return text;
}

// ---------------------------------------------------------------------------
// Operations
// ---------------------------------------------------------------------------

AsioReplyS WebServiceStellar::FetchSync(const std::string& url, const std::string& body, size_t replyLimit)
{
    return HttpAsioClient::OpenUrlSync(url, body, body.empty() ? std::string() : std::string(kFormContentType),
                                       kSyncTimeoutSeconds, kRetryCount, {}, false, replyLimit);
}

std::string WebServiceStellar::Base(walletTypeE walletType) const
{
    return Setting(kExplorer | kUrl, walletType);
}

uint16_t WebServiceStellar::Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                                    const std::string&, BalanceCompletion completion)
{
    const std::string base = Base(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    std::vector<BalanceRequest> requests;
    requests.reserve(addresses.size());
    for (const std::string& address : addresses)
        requests.push_back({address, base + "/accounts/" + PercentEncode(address), ""});
    return FanOutBalance(requests, ReadBalance, std::move(completion), true);
}

uint16_t WebServiceStellar::UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                                std::vector<unspentOutputS>* outputs, bool, char* sourceText)
{
    return UnspentFromHistory(walletType, addresses, outputs, sourceText, UnspentRule::IncomingRecords,
                              kExplorer | kProviderName);
}

uint16_t WebServiceStellar::Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                         std::vector<transactionDataS>* transactions, const char*,
                                         std::string* sourceText, size_t* leftOut)
{
    if (sourceText)
        *sourceText = Setting(kExplorer | kProviderName, walletType);
    if (!transactions)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = Base(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;

    for (const std::string& address : addresses) {
        const std::string accountUrl = base + "/accounts/" + PercentEncode(address);
        // Memos: only the latest transactions, newest first; older payments
        // list an empty memo.
        const AsioReplyS reply =
            FetchSync(accountUrl + "/transactions?limit=" + std::to_string(kPageSize) + "&order=desc", {},
                      HttpAsioClientBase::kMaxHistoryReplyBytes);
        if (reply.networkError)
            return TransportFailureStatus(reply);
        // An unfunded account has no history; the next address may have one.
        if (reply.statusCode == kNotFound)
            continue;
        rapidjson::Document document;
        const rapidjson::Value* records = nullptr;
        const uint16_t status = ReadPage(reply, document, &records);
        if (status != EC_NO_ERROR)
            return status;
        MemoMap memoByHash;
        ReadMemos(*records, memoByHash);

        const uint16_t payments = AccountPayments(accountUrl, memoByHash, transactions, leftOut);
        if (payments != EC_NO_ERROR)
            return payments;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceStellar::AccountPayments(const std::string& accountUrl, const MemoMap& memoByHash,
                                            std::vector<transactionDataS>* transactions, size_t* leftOut)
{
    const std::string first =
        accountUrl + "/payments?type=Payment&result=tesSUCCESS&limit=" + std::to_string(kPageSize);
    std::string cursor;
    std::set<std::string> seen;
    for (;;) {
        const AsioReplyS reply = FetchSync(cursor.empty() ? first : first + "&cursor=" + PercentEncode(cursor), {},
                                           HttpAsioClientBase::kMaxHistoryReplyBytes);
        if (reply.networkError)
            return TransportFailureStatus(reply);
        if (reply.statusCode == kNotFound)
            return EC_NO_ERROR;  // the account went away between the two requests
        rapidjson::Document document;
        const rapidjson::Value* records = nullptr;
        const uint16_t status = ReadPage(reply, document, &records);
        if (status != EC_NO_ERROR)
            return status;
        const std::string before = cursor;
        const size_t fresh = ReadPayments(*records, memoByHash, &cursor, seen, transactions, leftOut);
        if (records->Size() < kPageSize)
            return EC_NO_ERROR;
        // A full page that leaves the cursor where it was, or brings nothing
        // not seen before, would only be asked for again and again.
        if (cursor == before || fresh == 0)
            return EC_NO_ERROR;
    }
}

uint16_t WebServiceStellar::TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceStellar::SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool)
{
    const std::string base = Base(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    const std::vector<uint8_t> signedBytes(buffer, buffer + length);
    const AsioReplyS reply = FetchSync(base + "/transactions", "tx=" + FormBase64(signedBytes));
    if (reply.networkError)
        return TransportFailureStatus(reply);
    std::string hash;
    if (ReadSubmission(reply, &hash) == EC_NO_ERROR) {
        WriteText(buffer, length, hash);
        return EC_NO_ERROR;
    }
    // Horizon's own words on the refusal (result codes) for the caller.
    WriteText(buffer, length, std::string(reply.data.begin(), reply.data.end()));
    return EC_WRONG_CHECKSUM;
}

uint16_t WebServiceStellar::OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                                      uint64_t* count)
{
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = Base(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    return ReadSequence(FetchSync(base + "/accounts/" + PercentEncode(address)), count);
}

uint16_t WebServiceStellar::TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes,
                                              uint8_t* statuses, uint32_t count)
{
    const std::string base = Base(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    if (hashes.empty() || count == 0)
        return EC_NO_ERROR;
    if (!statuses)
        return EC_WRONG_PARAMETER_VALUE;
    const size_t n = std::min<size_t>(hashes.size(), count);
    for (size_t i = 0; i < n; ++i) {
        const std::string hash = TSTools::AsciiLower(hashes[i]);
        bool found = false;
        const uint16_t status = ReadFound(FetchSync(base + "/transactions/" + PercentEncode(hash)), &found);
        if (status != EC_NO_ERROR)
            return status;
        statuses[i] = found ? kStateKnown : kStateUnknown;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceStellar::AddressExists(walletTypeE walletType, const std::string& address, bool* exists)
{
    const std::string base = Base(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    if (!exists)
        return EC_WRONG_PARAMETER_VALUE;
    bool found = false;
    const uint16_t status = ReadFound(FetchSync(base + "/accounts/" + PercentEncode(address)), &found);
    if (status == EC_NO_ERROR)
        *exists = found;
    return status;
}
