// The readers of the BNB Beacon Chain API's replies: exact amounts, UTC
// times, accounts, history entries, broadcast answers and transactions. All
// of it is outside input.

#include "devicelib/webservice/WebServiceBnb.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "devicelib/webservice/ReplyJson.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/tools/JsonText.h"

using quennic::Member;
using quennic::StringMember;
using quennic::TextOf;

namespace {

// The marker entry of a cross-chain transfer out of the chain.
constexpr const char* kTransferOut = "TRANSFEROUT";

// A text member of a history entry: null reads as empty text; missing or of
// another type, none.
std::optional<std::string> EntryText(const rapidjson::Value& element, const char* name)
{
    const rapidjson::Value* value = Member(element, name);
    if (!value)
        return std::nullopt;
    if (value->IsNull())
        return std::string();
    if (!value->IsString())
        return std::nullopt;
    return TextOf(*value);
}

// Text into the caller's buffer of length bytes (length > 0): at most
// length - 1 bytes and a terminating zero.
void CopyText(uint8_t* buffer, uint64_t length, const void* text, size_t size)
{
    const size_t n = static_cast<size_t>(std::min<uint64_t>(size, length - 1));
    if (n != 0)
        std::memcpy(buffer, text, n);
    buffer[n] = 0;
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian); H. Hinnant,
// "chrono-Compatible Low-Level Date Algorithms", days_from_civil.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Digits of a fixed-width field; -1 when one is not a digit.
int Field(std::string_view text, size_t at, size_t width)
{
    int value = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Whether a height text, read as a decimal integer the way a stream reads
// one (an optional sign, then digits up to the first other character), is
// above 0.
bool HeightTextAboveZero(std::string_view text)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    bool nonZero = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        nonZero = nonZero || text[i] != '0';
    return nonZero && !negative;
}

} // namespace

std::optional<uint64_t> WebServiceBnb::AmountUnits(std::string_view text)
{
    constexpr uint64_t kMax = UINT64_MAX;
    constexpr int kDecimals = 8;
    uint64_t units = 0;
    bool digits = false;
    bool point = false;
    int decimals = 0;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        digits = true;
        if (point && decimals == kDecimals)
            continue;  // beyond the smallest unit: cut, as truncation toward zero does
        const auto digit = static_cast<uint64_t>(c - '0');
        if (units > (kMax - digit) / 10)
            return std::nullopt;
        units = units * 10 + digit;
        if (point)
            ++decimals;
    }
    if (!digits)
        return std::nullopt;
    for (; decimals < kDecimals; ++decimals) {
        if (units > kMax / 10)
            return std::nullopt;
        units *= 10;
    }
    return units;
}

std::optional<int64_t> WebServiceBnb::UtcSeconds(std::string_view text, bool requireZone)
{
    // 0123456789012345678
    // YYYY-MM-DDTHH:MM:SS
    constexpr size_t kLength = 19;
    if (text.size() < kLength + (requireZone ? 1 : 0))
        return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    if (requireZone && text[kLength] != 'Z')
        return std::nullopt;
    const int year = Field(text, 0, 4);
    const int month = Field(text, 5, 2);
    const int day = Field(text, 8, 2);
    const int hour = Field(text, 11, 2);
    const int minute = Field(text, 14, 2);
    const int second = Field(text, 17, 2);
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0
        || minute > 59 || second < 0 || second > 60)
        return std::nullopt;
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

bool WebServiceBnb::ReadBalance(const AsioReplyS& reply, const std::string& asset, balanceReply* balance)
{
    rapidjson::Document document;
    if (ReadReply(reply, document) != EC_NO_ERROR)
        return false;
    const rapidjson::Value* balances = Member(document, "balances");
    const rapidjson::Value* accountNumber = Member(document, "account_number");
    if (!balances || !balances->IsArray() || !accountNumber || !accountNumber->IsUint64())
        return false;

    uint64_t free = 0;
    uint64_t locked = 0;
    for (const rapidjson::Value& element : balances->GetArray()) {
        const rapidjson::Value* symbol = Member(element, "symbol");
        if (!symbol || !Member(element, "free") || !Member(element, "frozen") || !Member(element, "locked"))
            continue;
        if (!symbol->IsString() || TextOf(*symbol) != asset)
            continue;
        const rapidjson::Value* texts[] = {StringMember(element, "free"), StringMember(element, "frozen"),
                                           StringMember(element, "locked")};
        std::optional<uint64_t> amounts[3];
        for (size_t i = 0; i < 3; ++i) {
            if (texts[i])
                amounts[i] = AmountUnits(TextOf(*texts[i]));
            if (!amounts[i])
                return false;  // a wrong amount would look plausible; no entry does not
        }
        if (*amounts[1] > UINT64_MAX - *amounts[2])
            return false;
        free = *amounts[0];
        locked = *amounts[1] + *amounts[2];
        break;
    }
    *balance = balanceReply{};
    balance->words[0] = free;
    // Frozen and locked above free (the service's rounding, or a reply in
    // flux) leave nothing available; the difference must not wrap.
    balance->words[1] = free > locked ? free - locked : 0;
    balance->words[2] = accountNumber->GetUint64();
    return true;
}

replyjson::ElementE WebServiceBnb::ReadHistoryEntry(const rapidjson::Value& element, transactionDataS* record)
{
    using replyjson::ElementE;
    const std::optional<std::string> timeStamp = EntryText(element, "timeStamp");
    const std::optional<std::string> hash = EntryText(element, "txHash");
    const std::optional<std::string> from = EntryText(element, "fromAddr");
    const std::optional<std::string> to = EntryText(element, "toAddr");
    const std::optional<std::string> value = EntryText(element, "value");
    const std::optional<std::string> asset = EntryText(element, "txAsset");
    const std::optional<std::string> fee = EntryText(element, "txFee");
    const std::optional<std::string> memo = EntryText(element, "memo");
    const std::optional<std::string> type = EntryText(element, "txType");
    const rapidjson::Value* age = Member(element, "txAge");
    if (!timeStamp || !hash || !from || !to || !value || !asset || !fee || !memo || !type || !age
        || !age->IsUint64())
        return ElementE::skipped;
    // Other kinds of entry (orders, freezes) are not read, whatever their
    // value holds.
    if (*type != "TRANSFER" && *type != "CROSS_TRANSFER_OUT")
        return ElementE::skipped;
    // A transfer whose amount or fee is no amount is refused: the history
    // leaves it out and says so, rather than show a wrong amount.
    const std::optional<uint64_t> amount = AmountUnits(*value);
    const std::optional<uint64_t> feeUnits = AmountUnits(*fee);
    if (!amount || !feeUnits)
        return ElementE::refused;

    std::string recipient;
    if (*type == "TRANSFER") {
        recipient = *to;
    } else {
        // The destination on the other chain is inside "data", itself JSON text.
        const rapidjson::Value* data = StringMember(element, "data");
        rapidjson::Document inner;
        if (!data || !ParseJsonText(std::string_view(data->GetString(), data->GetStringLength()), inner))
            return ElementE::skipped;
        const rapidjson::Value* toAddress = StringMember(inner, "toAddress");
        if (!toAddress)
            return ElementE::skipped;
        recipient = TextOf(*toAddress);
    }

    transactionDataS out;
    out.txId = *hash;
    out.time = UtcSeconds(*timeStamp, false).value_or(-1);
    out.feeUnits = *feeUnits;
    out.feePrice = 1;
    out.confirmations = age->GetUint64();
    out.nonce = -1;
    out.status = 1;
    transactionEntryS sender;
    sender.address = *from;
    sender.amount = uint256_t(*amount);
    out.inputs.push_back(std::move(sender));
    if (*type == "CROSS_TRANSFER_OUT") {
        transactionEntryS marker;
        marker.operation = kTransferOut;
        marker.addressType = AT_errType;  // no address
        out.inputs.push_back(std::move(marker));
    }
    transactionEntryS output;
    output.address = std::move(recipient);
    output.amount = uint256_t(*amount);
    output.operation = *asset;
    output.memo = *memo;
    out.outputs.push_back(std::move(output));
    *record = std::move(out);
    return ElementE::taken;
}

uint16_t WebServiceBnb::ReadBroadcast(const AsioReplyS& reply, uint8_t* buffer, uint64_t length)
{
    if (reply.data.empty()) {
        buffer[0] = 0;
        return EC_WRONG_CHECKSUM;
    }
    rapidjson::Document document;
    const bool parsed = ParseReplyJson(reply.data, document);
    // The accepted transactions come as an array; the service's error reply
    // is a bare object {"code":..., "message":...}, which must not pass for
    // an accepted broadcast.
    const rapidjson::Value* first = nullptr;
    if (parsed && document.IsArray() && !document.Empty())
        first = &document[0];
    else if (parsed && document.IsObject())
        first = &document;
    bool rejected = !parsed;
    if (first) {
        const rapidjson::Value* code = Member(*first, "code");
        rejected = rejected || Member(*first, "error") || (code && !(code->IsNumber() && code->GetDouble() == 0));
    }
    if (rejected) {
        CopyText(buffer, length, reply.data.data(), reply.data.size());
        return EC_WRONG_CHECKSUM;
    }
    const rapidjson::Value* hash = first && document.IsArray() ? StringMember(*first, "hash") : nullptr;
    if (hash)
        CopyText(buffer, length, hash->GetString(), hash->GetStringLength());
    else
        buffer[0] = 0;
    return EC_NO_ERROR;
}

std::optional<uint8_t> WebServiceBnb::ReadTxStatus(const rapidjson::Document& document)
{
    const rapidjson::Value* height = Member(document, "height");
    if (!height)
        return std::nullopt;
    bool inBlock = false;
    if (height->IsString())
        inBlock = HeightTextAboveZero(std::string_view(height->GetString(), height->GetStringLength()));
    else if (height->IsNumber())
        inBlock = height->GetDouble() > 0;
    return inBlock ? kStatusInBlock : kStatusNotInBlock;
}
