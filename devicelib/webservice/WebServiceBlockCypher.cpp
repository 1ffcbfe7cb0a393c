/*
 * Answers the library's web-service operations for BlockCypher: balances, unspent outputs, paged
 * histories and broadcasts, with single-transaction lookup reported as unsupported. An operation
 * reads the endpoint URL and token from the explorer settings, builds the URL with a static
 * helper, sends it and hands the reply to a static reader that turns JSON into the library's
 * records. The readers check a JSON member's type before taking its value, so a malformed amount
 * becomes a failure or a left-out record and not a wrong number. The file keeps no state of its
 * own; history paging lives in local variables of one call.
 */
#include "devicelib/webservice/WebServiceBlockCypher.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <tuple>
#include <unordered_set>
#include <utility>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/ReplyJson.h"
#include "shared/tools/TSTools.h"

namespace {

using replyjson::MemberOf;
using replyjson::TextOf;

// Longest provider name copied to a caller's buffer, without its terminator: 127 bytes and the
// zero fill the 128 bytes that the interface asks callers to provide.
constexpr size_t kSourceTextMax = 127;

// BlockCypher takes its API token as the "token" query parameter.
std::string TokenParameter(const std::string& token, char separator)
{
    // Without a token the parameter is dropped whole, so the URL carries no empty "token=".
    if (token.empty())
        return {};
    return std::string(1, separator) + "token=" + WebServiceExplorer::PercentEncode(token);
}

// One input or output of a BlockCypher transaction: the first of its
// "addresses" and its amount. Skipped without both (a coinbase input has
// neither); refused when the amount is there but no whole 64-bit number.
replyjson::ElementE ReadEntry(const rapidjson::Value& element, const char* amountName, transactionEntryS* entry)
{
    const rapidjson::Value* addresses = MemberOf(element, "addresses");
    const rapidjson::Value* amount = MemberOf(element, amountName);
    // Tested before the address: an entry with an unreadable amount is refused even when it has no
    // address, and so takes its whole transaction out. In the other order it would pass as merely
    // skipped.
    if (amount && !amount->IsUint64())
        return replyjson::ElementE::refused;
    if (!addresses || !addresses->IsArray() || addresses->Empty() || !(*addresses)[0].IsString() || !amount)
        return replyjson::ElementE::skipped;
    // Only the first address is kept; an output that names several shows its full amount under
    // that one.
    entry->address = TextOf((*addresses)[0]);
    entry->amount = uint256_t(amount->GetUint64());
    return replyjson::ElementE::taken;
}

// Days from 1970-01-01 to the date of the proleptic Gregorian calendar
// (the days-from-civil method: years counted from March, 400-year eras).
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day)
{
    // January and February count to the year before, which puts the leap day at the very end of
    // the counted year, where it shifts no other month.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are moved down by 399 first: year -1 gives
    // era -1, not 0.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // March is month 0 here and February month 11; (153 * m + 2) / 5 yields the days before month
    // m, such as 0 for March, 31 for April and 337 for February. The -3 is added in unsigned
    // arithmetic, which wraps back to the right value because the month is above 2.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 146097 is the number of days in 400 years, 719468 the days from 0000-03-01 to 1970-01-01.
    // Check: 1970-01-01 is counted year 1969, era 4, year of era 369, day of year 306, day of era
    // 135080; 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

// Reads exactly count decimal digits; signs and blanks fail. The caller must have made sure that
// the text reaches at + count, as no length is checked here. On failure the value may hold the
// digits read so far.
bool Digits(std::string_view text, size_t at, size_t count, unsigned* value)
{
    *value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        *value = *value * 10 + static_cast<unsigned>(text[i] - '0');
    }
    return true;
}

} // namespace

WebServiceBlockCypher::WebServiceBlockCypher(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                                             const EndpointSettingsMap& rpcSettings)
    : WebServiceExplorer(kServiceId, kDisplayName, owner, explorerSettings, rpcSettings)
{
}

// ---------------------------------------------------------------------------
// Operations
// ---------------------------------------------------------------------------

uint16_t WebServiceBlockCypher::Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                                        const std::string&, BalanceCompletion completion)
{
    // An empty URL means no usable explorer setting for the type; the call then ends before any
    // request, and the completion never runs.
    const std::string base = Setting(kExplorer | kUrl, walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    const std::string token = Setting(kExplorer | kApiKey, walletType);
    std::vector<BalanceRequest> requests;
    requests.reserve(addresses.size());
    for (const std::string& address : addresses)
        requests.push_back({address, BalanceUrl(base, address, token), ""});
    // One request per address goes out, and ReadBalance judges each reply. The contract argument
    // is ignored, so the balances are those of the chain's own coin.
    return FanOutBalance(requests, ReadBalance, std::move(completion), false);
}

uint16_t WebServiceBlockCypher::UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                                    std::vector<unspentOutputS>* outputs, bool, char* sourceText)
{
    // Filled in before any check, so the caller has the provider's name even when the call fails.
    CopySource(walletType, sourceText);
    if (outputs == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = Setting(kExplorer | kUrl, walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    // Nothing to ask about: a request for an empty list would only earn an
    // error object.
    if (std::all_of(addresses.begin(), addresses.end(), [](const std::string& a) { return a.empty(); }))
        return EC_NO_ERROR;

    rapidjson::Document document;
    const uint16_t status =
        ReadReply(Get(UnspentUrl(base, addresses, Setting(kExplorer | kApiKey, walletType))), document);
    if (status != EC_NO_ERROR)
        return status;
    // Found outputs are appended; what the caller's list already held stays.
    return ReadUnspent(document, outputs);
}

uint16_t WebServiceBlockCypher::Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                             std::vector<transactionDataS>* transactions, const char*,
                                             std::string* sourceText, size_t* leftOut)
{
    if (sourceText)
        *sourceText = Setting(kExplorer | kProviderName, walletType);
    if (transactions == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = Setting(kExplorer | kUrl, walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    const std::string token = Setting(kExplorer | kApiKey, walletType);

    for (const std::string& address : addresses) {
        // BlockCypher lists newest first; "before" asks for what lies below
        // a block height. A transaction is kept once per address, however
        // often the pages repeat it (unconfirmed ones may come on each).
        std::unordered_set<std::string> seen;
        // Empty for the first request, which therefore starts at the newest transaction.
        std::optional<int64_t> before;
        for (;;) {
            rapidjson::Document document;
            // Full transactions make long replies, so the history passes its own size limit to
            // Get.
            uint16_t status = ReadReply(
                Get(HistoryUrl(base, address, before, token), HttpAsioClientBase::kMaxHistoryReplyBytes), document);
            // A failure on a later page or address ends the call with that status, but records
            // appended from earlier pages stay in the caller's list.
            if (status != EC_NO_ERROR)
                return status;
            HistoryPage page;
            status = ReadHistoryPage(document, &page);
            if (status != EC_NO_ERROR)
                return status;
            if (leftOut)
                *leftOut += page.leftOut;
            bool added = false;
            for (transactionDataS& record : page.records) {
                // The set takes its own copy of the id before the record is moved away below; the
                // order of the two steps matters.
                if (!seen.insert(record.txId).second)
                    continue;
                transactions->push_back(std::move(record));
                added = true;
            }
            // The next page must reach further down than this one did;
            // otherwise it would repeat this request.
            const bool lower = page.lowestHeight && (!before || *page.lowestHeight < *before);
            // Example: a first page whose lowest height is 850 leads to a request with before=850.
            // If the next page again reports 850 as its lowest, or brings only known ids, the loop
            // ends, even if the service still claims to have more. This bounds the loop against a
            // service that repeats itself.
            if (!page.hasMore || !added || !lower)
                break;
            before = page.lowestHeight;
        }
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceBlockCypher::TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*)
{
    // Neither the record nor the source text is touched, so callers must go by the status.
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceBlockCypher::SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length,
                                                bool testOnly)
{
    const std::string base = Setting(kExplorer | kUrl, walletType);
    // Refusing length 0 here also protects the length - 1 below, which would otherwise wrap to a
    // huge copy limit.
    if (length == 0 || base.empty())
        return EC_BAD_CURRENCY;
    if (buffer == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    // Its hexadecimal text must fit one JSON string.
    if (length > std::numeric_limits<rapidjson::SizeType>::max() / 2)
        return EC_WRONG_PARAMETER_VALUE;

    // The body is built from the buffer before the reply overwrites it.
    const AsioReplyS reply = Fetch(BroadcastUrl(base, testOnly, Setting(kExplorer | kApiKey, walletType)),
                                   BroadcastBody(buffer, static_cast<size_t>(length)));
    // On a transport failure the buffer still holds the signed transaction; past this point it is
    // replaced by the reply text.
    if (reply.networkError)
        return TransportFailureStatus(reply);

    // The reply text goes back to the caller whatever it says, so that a
    // refusal can be shown with the service's own words.
    const size_t n = std::min<size_t>(reply.data.size(), static_cast<size_t>(length - 1));
    // The copy is bounded by the transaction's own length, the only size known for the buffer.
    // With a 226-byte transaction at most 225 bytes of the reply fit, followed by the terminator.
    if (n != 0)
        std::memcpy(buffer, reply.data.data(), n);
    buffer[n] = 0;
    // Nothing to show: either the reply was empty or a one-byte buffer has room for the terminator
    // alone.
    if (n == 0)
        return EC_SERVICE_NOT_AVAILABLE;
    // Judged on the complete reply, not on the possibly shortened copy in the buffer, which may no
    // longer parse as JSON.
    return BroadcastAccepted(reply) ? EC_NO_ERROR : EC_WRONG_CHECKSUM;
}

// ---------------------------------------------------------------------------
// Reply readers
// ---------------------------------------------------------------------------

bool WebServiceBlockCypher::ReadBalance(const AsioReplyS& reply, std::string*, balanceReply* balance)
{
    rapidjson::Document document;
    if (ReadReply(reply, document) != EC_NO_ERROR || !document.IsObject())
        return false;
    const rapidjson::Value* total = MemberOf(document, "final_balance");
    const rapidjson::Value* unconfirmed = MemberOf(document, "unconfirmed_balance");
    // The unconfirmed amount is signed, since pending spending makes it negative; the total must
    // be unsigned.
    if (!total || !total->IsUint64() || !unconfirmed || !unconfirmed->IsInt64())
        return false;
    // "final_balance" counts the unconfirmed amount in; what is left without
    // it is what is confirmed. A difference outside 64 bits unsigned is no
    // balance at all, not a wrapped one.
    const __int128 confirmed = static_cast<__int128>(total->GetUint64()) - unconfirmed->GetInt64();
    if (confirmed < 0 || confirmed > static_cast<__int128>(std::numeric_limits<uint64_t>::max()))
        return false;
    // Written only after all checks have passed, so a refused reply leaves the balance as it was.
    balance->basic.balance = total->GetUint64();
    balance->basic.available = static_cast<uint64_t>(confirmed);
    return true;
}

uint16_t WebServiceBlockCypher::ReadUnspent(const rapidjson::Document& document,
                                            std::vector<unspentOutputS>* outputs)
{
    const rapidjson::Value* refs = MemberOf(document, "txrefs");
    if (!refs || !refs->IsArray())
        return EC_RECORD_NOT_FOUND;
    for (const rapidjson::Value& ref : refs->GetArray()) {
        const rapidjson::Value* value = MemberOf(ref, "value");
        const rapidjson::Value* hash = MemberOf(ref, "tx_hash");
        const rapidjson::Value* index = MemberOf(ref, "tx_output_n");
        // One malformed entry fails the whole reply, because a silently shorter list would
        // understate what can be spent. Entries before it have already been appended.
        if (!value || !value->IsUint64() || !hash || !hash->IsString() || !index || !index->IsUint())
            return EC_WRONG_DATA;
        // An output without value adds nothing to spend.
        if (value->GetUint64() == 0)
            continue;
        unspentOutputS output;
        output.txId = TextOf(*hash);
        output.outputIndex = index->GetUint();
        output.amount = uint256_t(value->GetUint64());
        outputs->push_back(std::move(output));
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceBlockCypher::ReadHistoryPage(const rapidjson::Document& document, HistoryPage* page)
{
    const rapidjson::Value* txs = MemberOf(document, "txs");
    if (!txs || !txs->IsArray())
        return EC_RECORD_NOT_FOUND;
    for (const rapidjson::Value& tx : txs->GetArray()) {
        const rapidjson::Value* hash = MemberOf(tx, "hash");
        const rapidjson::Value* received = MemberOf(tx, "received");
        const rapidjson::Value* size = MemberOf(tx, "size");
        const rapidjson::Value* fees = MemberOf(tx, "fees");
        const rapidjson::Value* inputs = MemberOf(tx, "inputs");
        const rapidjson::Value* outputs = MemberOf(tx, "outputs");
        const rapidjson::Value* height = MemberOf(tx, "block_height");
        // Unconfirmed transactions carry -1 and say nothing about depth.
        const auto noteHeight = [&] {
            // A missing or non-integer height is treated like an unconfirmed one.
            const int64_t blockHeight = height && height->IsInt64() ? height->GetInt64() : -1;
            if (blockHeight >= 0 && (!page->lowestHeight || blockHeight < *page->lowestHeight))
                page->lowestHeight = blockHeight;
        };
        // A fee that is there but no whole 64-bit number leaves the
        // transaction out, as does such an amount below: a wrong one would
        // be shown as the fee.
        if (fees && !fees->IsUint64()) {
            ++page->leftOut;
            noteHeight();
            continue;
        }
        if (!hash || !hash->IsString() || !received || !received->IsString() || !size || !size->IsUint64() || !fees
            || !inputs || !inputs->IsArray() || !outputs || !outputs->IsArray() || !height || !height->IsInt64())
            continue;

        transactionDataS record;
        record.txId = TextOf(*hash);
        // A time that cannot be read does not drop the transaction; it is kept with kUnknownTime.
        record.time = ReceivedTime(std::string_view(received->GetString(), received->GetStringLength()));
        record.size = size->GetUint64();
        record.feeUnits = fees->GetUint64();
        record.feePrice = 0;  // the fee is given whole
        record.nonce = -1;
        record.status = 1;
        bool refused = false;
        // One loop serves both lists, which differ in the name of the amount: "output_value" on
        // inputs, "value" on outputs. Both tuples must have the same type to share the initializer
        // list.
        for (const auto& [list, amountName, entries] :
             {std::tuple(inputs, "output_value", &record.inputs), std::tuple(outputs, "value", &record.outputs)}) {
            for (const rapidjson::Value& element : list->GetArray()) {
                transactionEntryS entry;
                const replyjson::ElementE read = ReadEntry(element, amountName, &entry);
                // Once set, the flag stays set: a later good entry cannot bring the transaction
                // back.
                refused = refused || read == replyjson::ElementE::refused;
                if (read == replyjson::ElementE::taken)
                    entries->push_back(std::move(entry));
            }
        }
        // Comes before the refusal check, so a left-out transaction still counts toward how deep
        // the page reached, and paging continues from the right height.
        noteHeight();
        if (refused) {
            ++page->leftOut;
            continue;
        }
        page->records.push_back(std::move(record));
    }
    // Without a proper boolean the page counts as the last one.
    const rapidjson::Value* more = MemberOf(document, "hasMore");
    page->hasMore = more && more->IsBool() && more->GetBool();
    return EC_NO_ERROR;
}

// Returns Unix seconds, or kUnknownTime for text of another shape. Whatever follows the seconds,
// such as a fraction or a zone mark, is ignored and the time is taken as UTC.
// "2014-03-29T01:29:19Z" is day 16158, so 16158 * 86400 + 5359 = 1396056559.
int64_t WebServiceBlockCypher::ReceivedTime(std::string_view text)
{
    // "2014-03-29T01:29:19Z", "2016-08-26T19:45:52.633Z": fixed positions.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':'
        || text[16] != ':')
        return kUnknownTime;
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(text, 0, 4, &year) || !Digits(text, 5, 2, &month) || !Digits(text, 8, 2, &day)
        || !Digits(text, 11, 2, &hour) || !Digits(text, 14, 2, &minute) || !Digits(text, 17, 2, &second))
        return kUnknownTime;
    // February is listed with 29 days; the separate test on leap years turns away the 29th in the
    // others.
    static constexpr unsigned kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 and 2016 are leap years, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month < 1 || month > 12 || day < 1 || day > kMonthDays[month - 1] || (month == 2 && day == 29 && !leap)
        || hour > 23 || minute > 59 || second > 60)
        return kUnknownTime;
    // A leap second (":60") reads as the first second of the next minute,
    // as POSIX time has no place for it.
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

bool WebServiceBlockCypher::BroadcastAccepted(const AsioReplyS& reply)
{
    // The HTTP status alone does not decide: a success status still needs a JSON object without an
    // error member.
    if (reply.networkError || reply.statusCode < 200 || reply.statusCode > 299)
        return false;
    rapidjson::Document document;
    if (!ParseReplyJson(reply.data, document) || !document.IsObject())
        return false;
    // The service may name its refusal in either member; the mere presence of one counts, whatever
    // its value.
    return !document.HasMember("error") && !document.HasMember("errors");
}

// ---------------------------------------------------------------------------
// Requests
// ---------------------------------------------------------------------------

std::string WebServiceBlockCypher::BalanceUrl(const std::string& base, const std::string& address,
                                              const std::string& token)
{
    return base + "/addrs/" + PercentEncode(address) + "/balance" + TokenParameter(token, '?');
}

std::string WebServiceBlockCypher::UnspentUrl(const std::string& base, const std::vector<std::string>& addresses,
                                              const std::string& token)
{
    // Addresses are encoded one by one before joining, so the commas between them stay plain
    // separators.
    std::vector<std::string> encoded;
    encoded.reserve(addresses.size());
    for (const std::string& address : addresses)
        encoded.push_back(PercentEncode(address));
    return base + "/addrs/" + TSTools::JoinWithSeparator(encoded, ",", true) + "?unspentOnly=true"
           + TokenParameter(token, '&');
}

std::string WebServiceBlockCypher::HistoryUrl(const std::string& base, const std::string& address,
                                              std::optional<int64_t> before, const std::string& token)
{
    std::string url = base + "/addrs/" + PercentEncode(address) + "/full?limit=" + std::to_string(kHistoryPageSize);
    if (before)
        url += "&before=" + std::to_string(*before);
    // The query already began with "limit", hence "&" here, where the balance and broadcast URLs
    // use "?".
    return url + TokenParameter(token, '&');
}

std::string WebServiceBlockCypher::BroadcastUrl(const std::string& base, bool testOnly, const std::string& token)
{
    // Decoding has the service parse the transaction without sending it to the network; both paths
    // take the same body.
    return base + (testOnly ? "/txs/decode" : "/txs/push") + TokenParameter(token, '?');
}

std::string WebServiceBlockCypher::BroadcastBody(const uint8_t* transaction, size_t length)
{
    // Two digits per byte: the caller must keep length within half of rapidjson's SizeType, as
    // SendTransaction does, or the cast below would cut the text short.
    const std::string hex = TSTools::MakeHex(std::vector<uint8_t>(transaction, transaction + length), false);
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    writer.StartObject();
    writer.Key("tx");
    writer.String(hex.data(), static_cast<rapidjson::SizeType>(hex.size()));
    writer.EndObject();
    // Copied out, because the text belongs to the local StringBuffer.
    return std::string(text.GetString(), text.GetSize());
}

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------

void WebServiceBlockCypher::CopySource(walletTypeE walletType, char* sourceText) const
{
    if (sourceText == nullptr)
        return;
    const std::string source = Setting(kExplorer | kProviderName, walletType);
    // A 200-byte name is cut to 127 bytes and the terminator lands at index 127, the last byte of
    // the smallest permitted buffer.
    const size_t n = std::min(source.size(), kSourceTextMax);
    std::memcpy(sourceText, source.data(), n);
    sourceText[n] = '\0';
}

AsioReplyS WebServiceBlockCypher::Get(const std::string& url, size_t replyLimit)
{
    // Blocks the calling thread until the reply or the failure is there; failures come back inside
    // the reply, for ReadReply to turn into a status.
    return HttpAsioClient::OpenUrlSync(url, "", "", kTimeoutSeconds, kRetryCount, {}, false, replyLimit);
}
