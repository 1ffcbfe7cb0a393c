/*
 * Turns a Blockbook explorer's JSON into balances, unspent outputs and transaction records, and
 * posts raw transactions to it. An operation takes the base URL from the explorer settings, builds
 * the path with a URL helper, makes a blocking request and hands the parsed document to a reader;
 * balances go through the base class's fan-out instead and come back through a completion. The
 * address-classifying operations first require an entry in addressTypeCurrencies, which the
 * constructor fills and the readers consult for address kinds. Amounts pass through Digits, so a
 * malformed one is reported or left out rather than guessed.
 */
#include "devicelib/webservice/WebServiceGroestl.h"
#include "devicelib/webservice/ReplyJson.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_set>
#include <utility>

#include "devicelib/currency/CurrencyGroestlCoin.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "shared/tools/TSTools.h"

namespace {

using replyjson::MemberOf;
using replyjson::TextOf;

constexpr size_t kSourceTextMax = 127;

// Folds "missing" and "there but not a string" into one null, so callers need a single test before
// they use the text. The pointer refers into the parsed document and is valid only as long as that
// document.
const rapidjson::Value* StringOf(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = MemberOf(object, name);
    return value && value->IsString() ? value : nullptr;
}

std::string_view ViewOf(const rapidjson::Value& value)
{
    return std::string_view(value.GetString(), value.GetStringLength());
}

// Digits only, at least one, at most the value given; nothing else.
template <typename Wide>
std::optional<Wide> Digits(std::string_view text, Wide limit)
{
    // Without this test an empty text would run through the loop zero times and read as the amount
    // 0.
    if (text.empty())
        return std::nullopt;
    Wide value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<unsigned>(c - '0');
        // Tests before multiplying, so value * 10 + digit cannot pass the limit or wrap. With a
        // limit of 255 and value 25, digit 5 gives (255 - 5) / 10 = 25 and is taken, while digit 6
        // gives 249 / 10 = 24 and is refused. The limit must be at least 9, or limit - digit would
        // itself wrap for an unsigned type.
        if (value > (limit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace

WebServiceGroestl::WebServiceGroestl(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                                     const EndpointSettingsMap& rpcSettings)
    : WebServiceExplorer(kServiceId, kDisplayName, owner, explorerSettings, rpcSettings)
{
    addressTypeCurrencies.max_load_factor(1.0f);
    // This entry is what makes Classifies answer true for the wallet type, so it both opens the
    // address-classifying operations and supplies their address kinds. A further wallet type would
    // need its own entry here.
    addressTypeCurrencies.emplace(WT_groestlCoin, std::make_unique<CurrencyGroestlCoin>(false, "GRS"));
}

WebServiceGroestl::~WebServiceGroestl()
{
    addressTypeCurrencies.clear();
}

// ---------------------------------------------------------------------------
// Operations
// ---------------------------------------------------------------------------

uint16_t WebServiceGroestl::Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                                    const std::string&, BalanceCompletion completion)
{
    // Balances need no address kind, so the URL alone decides whether the type is served;
    // Classifies is not asked. This early return leaves the completion uncalled, and the caller
    // learns of the failure from the status only.
    const std::string base = Setting(kExplorer | kUrl, walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    std::vector<BalanceRequest> requests;
    requests.reserve(addresses.size());
    for (const std::string& address : addresses)
        requests.push_back({address, BalanceUrl(base, address), ""});
    // ReadBalance leaves the key alone, so each balance is stored under the address exactly as the
    // caller wrote it. Unlike the output and history operations, this one does not split address
    // texts at commas.
    return FanOutBalance(requests, ReadBalance, std::move(completion), true);
}

uint16_t WebServiceGroestl::UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                                std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                                char* sourceText)
{
    // Written before the checks, so the caller has the source label even when the operation then
    // fails.
    CopySource(walletType, sourceText);
    if (outputs == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = Setting(kExplorer | kUrl, walletType);
    if (base.empty() || !Classifies(walletType))
        return EC_BAD_CURRENCY;

    // Outputs are appended to whatever the vector already holds. The first address that fails ends
    // the call with its status, and the outputs gathered for earlier addresses stay in the vector.
    for (const std::string& address : SplitAddresses(addresses)) {
        rapidjson::Document document;
        uint16_t status = ReadReply(Get(UnspentUrl(base, address, includeUnconfirmed)), document);
        if (status != EC_NO_ERROR)
            return status;
        status = ReadUnspent(walletType, document, address, outputs);
        if (status != EC_NO_ERROR)
            return status;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceGroestl::Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                         std::vector<transactionDataS>* transactions, const char*,
                                         std::string* sourceText, size_t* leftOut)
{
    // Replaces the caller's text before any check, so the label is there on failure too.
    if (sourceText)
        *sourceText = Setting(kExplorer | kProviderName, walletType);
    if (transactions == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = Setting(kExplorer | kUrl, walletType);
    if (base.empty() || !Classifies(walletType))
        return EC_BAD_CURRENCY;

    for (const std::string& address : SplitAddresses(addresses)) {
        // Pages shift while new transactions arrive, so one may repeat a
        // transaction of the page before: each is kept, or counted as left
        // out, once per address.
        std::unordered_set<std::string> seen;
        // Ids of refused transactions, kept apart from the ids already added, so that a refused
        // one met again on a shifted page does not raise the count twice.
        std::unordered_set<std::string> unread;
        uint64_t totalPages = 0;
        for (uint64_t page = 1;; ++page) {
            rapidjson::Document document;
            // A page may carry up to kHistoryPageSize full transactions, hence the larger reply
            // limit here than for the other requests.
            const uint16_t status =
                ReadReply(Get(HistoryUrl(base, address, page), HttpAsioClientBase::kMaxHistoryReplyBytes), document);
            if (status != EC_NO_ERROR)
                return status;
            if (!document.IsObject())
                return EC_WRONG_CHECKSUM;
            const rapidjson::Value* list = MemberOf(document, "transactions");
            if (list == nullptr)
                break;  // no history: the next address
            const rapidjson::Value* pages = MemberOf(document, "totalPages");
            // Once a transaction list is present, the page count must be a non-negative integer
            // and the list an array; otherwise the whole call ends, though records from earlier
            // pages remain in the output.
            if (!pages || !pages->IsUint64() || !list->IsArray())
                return EC_RECORD_NOT_FOUND;
            // Read afresh from each page, so the bound follows a history that grows during paging.
            // With a count of 3, pages 1, 2 and 3 are fetched and the test 3 >= 3 ends the loop.
            totalPages = pages->GetUint64();

            // A transaction refused is left out, the others kept.
            std::vector<transactionDataS> fresh;
            for (const rapidjson::Value& element : list->GetArray()) {
                transactionDataS record;
                record.status = 1;
                const replyjson::ElementE read = ReadTransaction(walletType, element, &record);
                if (read == replyjson::ElementE::refused) {
                    const rapidjson::Value* txid = StringOf(element, "txid");
                    // A refused transaction without a text id cannot be matched against earlier
                    // ones, so it counts each time it appears. The counter is only incremented
                    // here, never reset, so its starting value is the caller's.
                    if (leftOut && (!txid || unread.insert(TextOf(*txid)).second))
                        ++*leftOut;
                    continue;
                }
                // A skipped element is neither kept nor counted as left out; only a refused one
                // reaches the counter.
                if (read == replyjson::ElementE::taken)
                    fresh.push_back(std::move(record));
            }
            bool added = false;
            for (transactionDataS& record : fresh) {
                // The insertion copies the id into the set, and must come before the record is
                // moved into the output below.
                if (!seen.insert(record.txId).second)
                    continue;
                transactions->push_back(std::move(record));
                added = true;
            }
            // A page that adds nothing ends the address, whatever page count
            // the reply claims.
            if (!added || page >= totalPages)
                break;
        }
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceGroestl::TransactionDetails(walletTypeE walletType, const std::string& hash,
                                               transactionDataS* transaction, char* sourceText)
{
    if (transaction == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    CopySource(walletType, sourceText);
    const std::string base = Setting(kExplorer | kUrl, walletType);
    if (base.empty() || !Classifies(walletType))
        return EC_BAD_CURRENCY;

    rapidjson::Document document;
    const uint16_t status = ReadReply(Get(DetailsUrl(base, hash)), document);
    if (status != EC_NO_ERROR)
        return status;
    // An object with an "error" member is taken as the server's answer that it has no such
    // transaction, whatever else the object holds.
    if (!document.IsObject() || document.HasMember("error"))
        return EC_RECORD_NOT_FOUND;
    // The reader changes the record only when it takes the element, so for the other two results
    // the caller's record is as it was passed in.
    switch (ReadTransaction(walletType, document, transaction)) {
    case replyjson::ElementE::taken:
        return EC_NO_ERROR;
    case replyjson::ElementE::refused:
        return EC_WRONG_DATA;
    case replyjson::ElementE::skipped:
        break;
    }
    return EC_WRONG_CHECKSUM;
}

// The buffer serves both ways: it brings in the raw transaction and takes back a text, with length
// as both the transaction's size and the room for the answer. The caller must therefore expect the
// transaction bytes to be overwritten on success.
uint16_t WebServiceGroestl::SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length,
                                            bool testOnly)
{
    if (testOnly) {
        // A length of 0 has to be excluded first, because length - 1 would wrap to a huge value.
        // With a length of 5, four characters are copied and the fifth byte is the closing zero:
        // "Groe".
        if (buffer != nullptr && length != 0) {
            const size_t n = std::min<size_t>(std::strlen(kNoTestBroadcast), static_cast<size_t>(length - 1));
            std::memcpy(buffer, kNoTestBroadcast, n);
            buffer[n] = 0;
        }
        return EC_SERVICE_NOT_AVAILABLE;
    }
    const std::string base = Setting(kExplorer | kUrl, walletType);
    if (length == 0 || base.empty())
        return EC_BAD_CURRENCY;
    // The hexadecimal body takes two characters per byte, so a length above half the size_t range
    // could not be expressed as text. The test also makes the narrowing casts of length below
    // lossless.
    if (buffer == nullptr || length > std::numeric_limits<size_t>::max() / 2)
        return EC_WRONG_PARAMETER_VALUE;

    // Called directly rather than through Get, since this request needs a body and the form
    // content type. The body is a copy in hexadecimal, so the buffer is still untouched while the
    // request runs.
    const AsioReplyS reply =
        HttpAsioClient::OpenUrlSync(BroadcastUrl(base), BroadcastBody(buffer, static_cast<size_t>(length)),
                                    kFormContentType, kTimeoutSeconds, kRetryCount, {}, false);
    rapidjson::Document document;
    const uint16_t status = ReadReply(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    // Success is reported only when the answer names a transaction id. Up to this point the buffer
    // still holds the transaction, so a failed call leaves the caller's bytes as they were.
    const rapidjson::Value* txid = StringOf(document, "txid");
    if (txid == nullptr)
        return EC_WRONG_DATA;
    // A longer id is cut without an error. A 64-character id in a buffer of 200 bytes fills 64
    // bytes and a zero; in a buffer of 40 bytes only its first 39 characters fit.
    const size_t n = std::min<size_t>(txid->GetStringLength(), static_cast<size_t>(length - 1));
    std::memcpy(buffer, txid->GetString(), n);
    buffer[n] = 0;
    return EC_NO_ERROR;
}

uint16_t WebServiceGroestl::TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes,
                                              uint8_t* statuses, uint32_t count)
{
    // A null output is refused only when there would be something to write; with no ids or a count
    // of 0 the call succeeds without touching it.
    if (statuses == nullptr && count != 0 && !hashes.empty())
        return EC_WRONG_PARAMETER_VALUE;
    // The shorter of the two bounds holds: with a count of 5 and 3 ids, three bytes are written
    // and the last two keep their old content.
    const size_t n = std::min<size_t>(count, hashes.size());
    // Each id costs a blocking request, one after the other. A failed one marks only its own byte
    // as unknown and the loop goes on.
    for (size_t i = 0; i < n; ++i) {
        transactionDataS record;
        record.status = 1;
        // Through the operation slot, so that a subclass's details count.
        if (TransactionDetails(walletType, hashes[i], &record, nullptr) != EC_NO_ERROR)
            statuses[i] = kStateUnknown;
        else
            statuses[i] = record.confirmations != 0 ? kStateConfirmed : kStatePending;
    }
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Reply readers
// ---------------------------------------------------------------------------

bool WebServiceGroestl::ReadBalance(const AsioReplyS& reply, std::string*, balanceReply* balance)
{
    rapidjson::Document document;
    if (ReadReply(reply, document) != EC_NO_ERROR || !document.IsObject())
        return false;
    // Both figures must be JSON strings; a JSON number is refused even if its value would be
    // valid.
    const rapidjson::Value* confirmedText = StringOf(document, "balance");
    const rapidjson::Value* unconfirmedText = StringOf(document, "unconfirmedBalance");
    if (!confirmedText || !unconfirmedText)
        return false;
    // Only the unconfirmed figure may be negative, since it is a change and not a holding. Both
    // lie within 64 bits in size, so their sum always fits the 128-bit type and the range test
    // below sees the true value.
    const std::optional<uint64_t> confirmed = Amount64(ViewOf(*confirmedText));
    const std::optional<__int128> unconfirmed = Signed64(ViewOf(*unconfirmedText));
    if (!confirmed || !unconfirmed)
        return false;
    // A spend waiting in the mempool lowers the total; a total below zero or
    // beyond 64 bits is no balance at all, not a wrapped one.
    const __int128 total = static_cast<__int128>(*confirmed) + *unconfirmed;
    if (total < 0 || total > static_cast<__int128>(std::numeric_limits<uint64_t>::max()))
        return false;
    // With a confirmed "1000" and an unconfirmed "-300", the balance becomes 700 while available
    // stays 1000. The entry is written only after every check, so a refused reply leaves it
    // unchanged.
    balance->basic.balance = static_cast<uint64_t>(total);
    balance->basic.available = *confirmed;
    return true;
}

uint16_t WebServiceGroestl::ReadUnspent(walletTypeE walletType, const rapidjson::Value& reply,
                                        const std::string& address, std::vector<unspentOutputS>* outputs) const
{
    if (!reply.IsArray())
        return EC_WRONG_CHECKSUM;
    // Worked out once, because every output of the reply belongs to the address that was asked
    // for.
    const uint8_t kind = AddressKind(walletType, address);
    for (const rapidjson::Value& element : reply.GetArray()) {
        const rapidjson::Value* txid = StringOf(element, "txid");
        const rapidjson::Value* vout = MemberOf(element, "vout");
        const rapidjson::Value* value = StringOf(element, "value");
        // IsUint also rejects negative numbers, fractions and values beyond 32 bits, which GetUint
        // below relies on.
        if (!txid || !vout || !vout->IsUint() || !value)
            return EC_WRONG_DATA;
        // An amount that is no exact decimal number within the chain's 64
        // bits is as malformed as a missing one: a guess would feed the coin
        // selection a wrong value.
        const std::optional<uint64_t> amount = Amount64(ViewOf(*value));
        if (!amount)
            return EC_WRONG_DATA;
        unspentOutputS output;
        output.txId = TextOf(*txid);
        output.outputIndex = vout->GetUint();
        output.amount = uint256_t(*amount);
        output.address = address;
        output.addressType = kind;
        outputs->push_back(std::move(output));
    }
    return EC_NO_ERROR;
}

// Works in two stages: everything is read and checked into locals, and the record is written only
// at the end. That keeps the record untouched for refused and skipped elements. Refusal marks an
// amount that cannot be trusted and lets the caller report it; skipping marks an element that does
// not have the expected shape.
replyjson::ElementE WebServiceGroestl::ReadTransaction(walletTypeE walletType, const rapidjson::Value& element,
                                                       transactionDataS* record) const
{
    using replyjson::ElementE;
    const rapidjson::Value* txid = StringOf(element, "txid");
    // Blockbook's API writes "blockTime"; "blocktime" is read first where a
    // server writes it so.
    const rapidjson::Value* blockTime = MemberOf(element, "blocktime");
    if (blockTime == nullptr)
        blockTime = MemberOf(element, "blockTime");
    const rapidjson::Value* fees = MemberOf(element, "fees");
    const rapidjson::Value* confirmations = MemberOf(element, "confirmations");
    const rapidjson::Value* vin = MemberOf(element, "vin");
    const rapidjson::Value* vout = MemberOf(element, "vout");
    // A fee that is there but no exact decimal text within 64 bits (a
    // negative one included) fails the reply: the transaction would be shown
    // with a wrong fee, or the history without it.
    std::optional<uint64_t> fee;
    // The assignment inside the condition keeps the parsed fee for later use. The order matters: a
    // malformed fee is refused even when other members are missing, while an absent fee falls
    // through to the next test and is only skipped.
    if (fees && (!fees->IsString() || !(fee = Amount64(ViewOf(*fees)))))
        return ElementE::refused;
    if (!txid || !blockTime || !blockTime->IsUint64() || !fees || !confirmations || !confirmations->IsUint64()
        || !vin || !vin->IsArray() || !vout || !vout->IsArray())
        return ElementE::skipped;
    // Unix seconds beyond the signed range are no time.
    if (blockTime->GetUint64() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return ElementE::skipped;

    // Entries with an address and an amount; a coinbase input has neither a
    // sender nor a spent output. An amount that is there but no exact
    // decimal text within 64 bits fails the reply rather than leave a
    // transfer out.
    auto entry = [&](const rapidjson::Value& item, transactionEntryS* out) {
        // The amount is judged before the address, so a malformed "value" refuses the transaction
        // even in an entry that has no address and would otherwise be passed over.
        const rapidjson::Value* addresses = MemberOf(item, "addresses");
        const rapidjson::Value* value = MemberOf(item, "value");
        std::optional<uint64_t> amount;
        if (value && (!value->IsString() || !(amount = Amount64(ViewOf(*value)))))
            return ElementE::refused;
        // Only the first address represents the entry, even if several are listed. Past this test
        // "value" is known to be present, so the amount dereferenced below is set.
        if (!addresses || !addresses->IsArray() || addresses->Empty() || !(*addresses)[0].IsString() || !value)
            return ElementE::skipped;
        out->address = TextOf((*addresses)[0]);
        out->amount = uint256_t(*amount);
        out->addressType = AddressKind(walletType, out->address);
        return ElementE::taken;
    };
    std::vector<transactionEntryS> inputs;
    for (const rapidjson::Value& item : vin->GetArray()) {
        // Leaves the loop step before the lambda is called, so a coinbase input cannot refuse the
        // transaction through its "value".
        if (!item.IsObject() || item.HasMember("coinbase"))
            continue;
        transactionEntryS input;
        const ElementE read = entry(item, &input);
        if (read == ElementE::refused)
            return read;
        if (read == ElementE::taken)
            inputs.push_back(std::move(input));
    }
    std::vector<transactionEntryS> outputs;
    for (const rapidjson::Value& item : vout->GetArray()) {
        transactionEntryS output;
        const ElementE read = entry(item, &output);
        if (read == ElementE::refused)
            return read;
        // Outputs that pay nothing (data carriers) are no transfer.
        if (read == ElementE::taken && output.amount != uint256_t(0))
            outputs.push_back(std::move(output));
    }

    // From here on nothing can fail. The fee is certain to be set, because a missing "fees" was
    // skipped and a malformed one refused above.
    record->txId = TextOf(*txid);
    record->time = static_cast<int64_t>(blockTime->GetUint64());
    record->size = 0;
    record->feeUnits = *fee;
    record->feePrice = 0;
    record->confirmations = confirmations->GetUint64();
    record->status = 1;
    record->inputs = std::move(inputs);
    record->outputs = std::move(outputs);
    return ElementE::taken;
}

uint8_t WebServiceGroestl::AddressKind(walletTypeE walletType, const std::string& address) const
{
    // Looks the type up without inserting it. The operations check Classifies beforehand, but the
    // readers can also be called on their own, and then an unknown type must still give a defined
    // kind.
    const auto it = addressTypeCurrencies.find(walletType);
    if (it == addressTypeCurrencies.end() || !it->second)
        return AT_errType;
    return it->second->AddressType(address);
}

std::optional<uint64_t> WebServiceGroestl::Amount64(std::string_view text)
{
    // Takes "18446744073709551615", the largest 64-bit value, and refuses "18446744073709551616",
    // "1.5", "+5" and " 5". Leading zeros are accepted, so "007" is 7.
    return Digits<uint64_t>(text, std::numeric_limits<uint64_t>::max());
}

std::optional<__int128> WebServiceGroestl::Signed64(std::string_view text)
{
    // Strips at most one sign and leaves the rest to Amount64, so "-" alone fails as an empty text
    // and "--5" fails on its second sign.
    const bool negative = !text.empty() && text.front() == '-';
    const std::optional<uint64_t> magnitude = Amount64(negative ? text.substr(1) : text);
    if (!magnitude)
        return std::nullopt;
    // The magnitude is widened before it is negated; negating the unsigned 64-bit value would wrap
    // it to a large positive number.
    return negative ? -static_cast<__int128>(*magnitude) : static_cast<__int128>(*magnitude);
}

// ---------------------------------------------------------------------------
// Requests
// ---------------------------------------------------------------------------

std::string WebServiceGroestl::BalanceUrl(const std::string& base, const std::string& address)
{
    // The basic detail level asks for the address totals without its transactions, which is all
    // ReadBalance looks at.
    return base + "/v2/address/" + PercentEncode(address) + "?details=basic";
}

std::string WebServiceGroestl::UnspentUrl(const std::string& base, const std::string& address,
                                          bool includeUnconfirmed)
{
    return base + "/v2/utxo/" + PercentEncode(address) + (includeUnconfirmed ? "" : "?confirmed=true");
}

std::string WebServiceGroestl::HistoryUrl(const std::string& base, const std::string& address, uint64_t page)
{
    // Pages are numbered from 1. The page size must stay the same through a history walk, since it
    // decides where each page begins.
    return base + "/v2/address/" + PercentEncode(address) + "?details=txs&pageSize=" + std::to_string(kHistoryPageSize)
           + "&page=" + std::to_string(page);
}

std::string WebServiceGroestl::DetailsUrl(const std::string& base, const std::string& hash)
{
    return base + "/v2/tx/" + PercentEncode(hash);
}

std::string WebServiceGroestl::BroadcastUrl(const std::string& base)
{
    // Unlike the reading paths, this one carries no "/v2" segment.
    return base + "/tx/send";
}

// The pointer must cover length readable bytes; they are copied before being converted, so the
// caller's buffer is not changed.
std::string WebServiceGroestl::BroadcastBody(const uint8_t* transaction, size_t length)
{
    // Hexadecimal digits need no form encoding.
    return "rawtx=" + TSTools::MakeHex(std::vector<uint8_t>(transaction, transaction + length), false);
}

// Turns {"a,b", "c"} into "a", "b", "c". Repeated addresses are not merged, so one that is listed
// twice is queried twice.
std::vector<std::string> WebServiceGroestl::SplitAddresses(const std::vector<std::string>& addresses)
{
    std::vector<std::string> list;
    for (const std::string& text : addresses) {
        std::vector<std::string> parts = TSTools::SplitWithSeparator(text, ',', false);
        list.insert(list.end(), std::make_move_iterator(parts.begin()), std::make_move_iterator(parts.end()));
    }
    return list;
}

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------

void WebServiceGroestl::CopySource(walletTypeE walletType, char* sourceText) const
{
    if (sourceText == nullptr)
        return;
    const std::string source = Setting(kExplorer | kProviderName, walletType);
    // The buffer must hold one byte more than is copied: a label of 200 characters is cut to 127
    // and the zero lands at index 127, the last byte of the 128.
    const size_t n = std::min(source.size(), kSourceTextMax);
    std::memcpy(sourceText, source.data(), n);
    sourceText[n] = '\0';
}

// The empty body makes this a GET. Callers that expect long replies pass their own limit, as the
// history walk does.
AsioReplyS WebServiceGroestl::Get(const std::string& url, size_t replyLimit)
{
    return HttpAsioClient::OpenUrlSync(url, "", "", kTimeoutSeconds, kRetryCount, {}, false, replyLimit);
}

// Asked before any request is made, so a wallet type whose addresses could not be classified is
// turned away without network traffic.
bool WebServiceGroestl::Classifies(walletTypeE walletType) const
{
    return addressTypeCurrencies.count(walletType) != 0;
}
