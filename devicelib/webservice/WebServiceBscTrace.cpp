/*
 * Answers wallet queries for a chain served by an EVM client, replacing its transaction history
 * with one read from a node provider. Most operations check arguments, ask Served whether the type
 * has an RPC URL or customised explorer settings, and then hand over to the base class.
 * Transactions chooses the route: customised explorer settings lead to the base class, otherwise
 * ProviderTransactions copies the provider settings, builds one batch with HistoryBatch, sends it
 * through FetchFromProvider and turns the reply into records with ReadTransfers. The provider's
 * URL and label are the state shared between threads here; a mutex guards them and each request
 * works on its own copy. Log lines written here carry the redacted form of the URL.
 */
#include "devicelib/webservice/WebServiceBscTrace.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string_view>
#include <thread>
#include <utility>

#include "config/MakerConfig.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/ReplyJson.h"
#include "shared/tools/TSTools.h"

namespace {

// The chain's own coin where a transfer names a contract.
constexpr const char* kZeroContract = "0000000000000000000000000000000000000000";

// "from" and "to" lose their first two characters (the "0x" of every
// address the provider writes); a shorter text leaves nothing.
std::string DropTwo(const std::string& text)
{
    return text.size() >= 2 ? text.substr(2) : std::string();
}

// The explorer setting's chain id: decimal digits within the signed 64-bit
// range, else unknown.
int64_t DecimalChainId(const std::string& text)
{
    // The limit of 19 characters keeps the sum below from wrapping: the largest such text,
    // nineteen nines, is under 2^64. It may still exceed the signed range, which the check after
    // the loop catches. Leading zeros count towards the 19.
    if (text.empty() || text.size() > 19)
        return WebServiceBscTrace::kUnknownChainId;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return WebServiceBscTrace::kUnknownChainId;
        // "56" gives 5, then 5 * 10 + 6 = 56. "0x38" ends at the x and yields the unknown id.
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return WebServiceBscTrace::kUnknownChainId;
    return static_cast<int64_t>(value);
}

// The client's own lines at the client's levels; no request id is known
// here, as the request went out unlogged.
void LogLine(unsigned level, const char* tag, std::string_view data, int32_t status)
{
    HttpAsioClient::Instance().Log(level, tag, data, status, -1);
}

} // namespace

WebServiceBscTrace::WebServiceBscTrace(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                                       const EndpointSettingsMap& rpcSettings)
    : WebServiceEtherScan(owner, explorerSettings, rpcSettings, kServiceId, kDisplayName),
      provider_{MAKER_BSC_NODE_PROVIDER_URL, MAKER_BSC_NODE_PROVIDER_LABEL}
{
}

// ---------------------------------------------------------------------------
// Operations handed to the EVM client
// ---------------------------------------------------------------------------

uint16_t WebServiceBscTrace::Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                                     const std::string& contract, BalanceCompletion completion)
{
    // On refusal the completion is neither moved nor called here, so the caller learns of it from
    // the return code alone.
    if (!Served(walletType))
        return EC_INS_NOT_SUPPORTED;
    return WebServiceEtherScan::Balance(walletType, addresses, contract, std::move(completion));
}

uint16_t WebServiceBscTrace::SpenderBalance(walletTypeE walletType, const std::vector<std::string>& owners,
                                            balanceReply* replies, uint32_t count, const std::string& contract,
                                            const std::string& spender)
{
    // A refused call leaves replies as the caller passed them.
    if (!Served(walletType))
        return EC_INS_NOT_SUPPORTED;
    return WebServiceEtherScan::SpenderBalance(walletType, owners, replies, count, contract, spender);
}

uint16_t WebServiceBscTrace::UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                                 std::vector<unspentOutputS>* outputs, bool,
                                                 char* sourceText)
{
    // There is no Served check, because the history can come from the node provider, which needs
    // neither an RPC URL nor explorer settings. The unnamed flag is not read, so both of its
    // values give the same result.
    return UnspentFromHistory(walletType, addresses, outputs, sourceText, UnspentRule::EveryRecord,
                              kExplorer | kProviderName);
}

uint16_t WebServiceBscTrace::Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                          std::vector<transactionDataS>* transactions, const char* filter,
                                          std::string* sourceText, size_t* leftOut)
{
    // The two sources are alternatives, not a fallback chain: an error from the chosen one is
    // returned as it is and the other is not tried.
    if (ExplorerCustomised(walletType))
        return WebServiceEtherScan::Transactions(walletType, addresses, transactions, filter, sourceText, leftOut);
    return ProviderTransactions(walletType, addresses, transactions, filter, sourceText, leftOut);
}

uint16_t WebServiceBscTrace::TransactionDetails(walletTypeE walletType, const std::string& hash,
                                                transactionDataS* transaction, char* sourceText)
{
    // Arguments are checked before the type, so a null pointer is reported as a wrong parameter
    // even for a type that is not served.
    if (transaction == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    if (!Served(walletType))
        return EC_INS_NOT_SUPPORTED;
    return WebServiceEtherScan::TransactionDetails(walletType, hash, transaction, sourceText);
}

uint16_t WebServiceBscTrace::SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length,
                                             bool testOnly)
{
    if (buffer == nullptr || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    if (!Served(walletType))
        return EC_INS_NOT_SUPPORTED;
    return WebServiceEtherScan::SendTransaction(walletType, buffer, length, testOnly);
}

uint16_t WebServiceBscTrace::OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                                       uint64_t* count)
{
    if (count == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    if (!Served(walletType))
        return EC_INS_NOT_SUPPORTED;
    return WebServiceEtherScan::OutboundTransactionsCount(walletType, address, count);
}

uint16_t WebServiceBscTrace::TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes,
                                               uint8_t* statuses, uint32_t count)
{
    // An empty hash list is an error here, unlike an empty address list in ProviderTransactions,
    // which succeeds.
    if (statuses == nullptr || hashes.empty())
        return EC_WRONG_PARAMETER_VALUE;
    // Filled before the Served check, so that a refused call still leaves defined states behind.
    // The array must hold count elements, whatever the number of hashes.
    std::fill_n(statuses, count, uint8_t{kStateUnknown});
    if (!Served(walletType))
        return EC_INS_NOT_SUPPORTED;
    return WebServiceEtherScan::TransactionStatus(walletType, hashes, statuses, count);
}

uint16_t WebServiceBscTrace::MinMaxFees(const std::vector<walletTypeE>& walletTypes,
                                        MinMaxFeesCompletion completion)
{
    // The request covers a list of types, so it is not refused here because one of them is
    // unserved.
    return WebServiceEtherScan::MinMaxFees(walletTypes, std::move(completion));
}

bool WebServiceBscTrace::Served(walletTypeE walletType) const
{
    return !RpcUrl(walletType).empty() || ExplorerCustomised(walletType);
}

bool WebServiceBscTrace::ExplorerCustomised(walletTypeE walletType) const
{
    // A custom token has no settings of its own: it reads its chain's, so
    // its chain's customisation is its own.
    return HasCustomSettings(walletType, false) || HasCustomSettings(TSTools::ParentType(walletType), false);
}

// ---------------------------------------------------------------------------
// Node provider
// ---------------------------------------------------------------------------

void WebServiceBscTrace::SetNodeProvider(std::string url, std::string label)
{
    // Both strings change under one lock, so a reader cannot pair the new URL with the old label.
    // A request already running keeps the copy it took.
    std::lock_guard lock(providerMutex_);
    provider_.url = std::move(url);
    provider_.label = std::move(label);
}

WebServiceBscTrace::NodeProvider WebServiceBscTrace::Provider() const
{
    // The returned copy is made before the lock is released. Callers can therefore spend a slow
    // network request on it without blocking SetNodeProvider.
    std::lock_guard lock(providerMutex_);
    return provider_;
}

std::string WebServiceBscTrace::RedactProviderUrl(const std::string& url)
{
    // Text without a scheme has no recognisable host part, so nothing of it is shown.
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return "***";
    // Starting behind "://" skips the scheme's own slashes: for https the marker is at index 5 and
    // the search begins at 8. The first slash, question mark or hash sign then ends the origin.
    const size_t path = url.find_first_of("/?#", scheme + 3);
    const std::string origin = url.substr(0, path);
    if (path == std::string::npos)
        return origin;
    return origin + (url.compare(path, 4, "/v1/") == 0 ? "/v1/***" : "/***");
}

std::vector<std::string> WebServiceBscTrace::HistoryCategories(walletTypeE walletType, const std::string& contract)
{
    // An ERC-721 type asks for NFT transfers also when a contract narrows
    // them: the ERC-20 category would never list them.
    if (IsErc721(walletType))
        return {"721"};
    if (!contract.empty())
        return {"20"};
    // ERC-20 transfers are not asked for here; ProviderTransactions turns away an ERC-20 type
    // without a contract before it gets this far.
    return {"external", "721"};
}

std::string WebServiceBscTrace::HistoryBatch(const std::vector<std::string>& addresses,
                                             const std::vector<std::string>& categories)
{
    std::vector<RpcCall> calls;
    calls.reserve(addresses.size());
    for (const std::string& address : addresses) {
        RpcCall call;
        call.method = "nr_getTransactionByAddress";
        // Writes the params of one call, an array holding a single object. The lambda owns copies
        // of the categories and of the prefixed address, so it does not depend on the loop
        // variable when the batch is written.
        call.params = [categories, hexAddress = Hex0x(address)](JsonWriter& w) {
            w.StartArray();
            w.StartObject();
            w.Key("category");
            w.StartArray();
            for (const std::string& category : categories)
                w.String(category.data(), static_cast<rapidjson::SizeType>(category.size()));
            w.EndArray();
            w.Key("addressType");
            w.Null();
            w.Key("address");
            w.String(hexAddress.data(), static_cast<rapidjson::SizeType>(hexAddress.size()));
            // Together with maxCount this decides what is cut: an address with 1500 transfers
            // yields the newest 1000, and no further page is requested.
            w.Key("order");
            w.String("desc");
            w.Key("excludeZeroValue");
            // Zero-value transfers must stay in the list, since a contract call often moves no
            // coin and ReadTransfers decodes such calls from their input.
            w.Bool(false);
            w.Key("maxCount");
            w.String(kMaxCount);
            w.EndObject();
            w.EndArray();
        };
        // The id is the address as given, while the params carry it with the prefix. ReadTransfers
        // requires a text id but does not match it to an address, so the replies may come in any
        // order.
        call.id = address;
        calls.push_back(std::move(call));
    }
    return RpcBatch(calls);
}

uint16_t WebServiceBscTrace::ReadTransfers(walletTypeE walletType, const rapidjson::Document& document,
                                           const std::string& contract,
                                           std::unordered_map<std::string, transactionDataS>& records,
                                           size_t* leftOut) const
{
    // A JSON-RPC server may answer a whole batch with one error object instead of an array.
    if (!document.IsArray())
        return EC_WRONG_DATA;
    const bool erc721 = IsErc721(walletType);
    const int64_t chainId = DecimalChainId(Setting(kExplorer | kChainId, walletType));

    for (const rapidjson::Value& element : document.GetArray()) {
        if (!element.IsObject())
            continue;
        const rapidjson::Value* id = MemberOf(element, "id");
        const rapidjson::Value* result = MemberOf(element, "result");
        // An element without an object as its result, such as an error for one address, adds no
        // records and does not stop the reading of the others.
        if (!id || !id->IsString() || !result || !result->IsObject())
            continue;
        const rapidjson::Value* transfers = MemberOf(*result, "transfers");
        if (!transfers || !transfers->IsArray())
            continue;

        for (const rapidjson::Value& transfer : transfers->GetArray()) {
            if (!transfer.IsObject())
                continue;
            const rapidjson::Value* hash = MemberOf(transfer, "hash");
            const rapidjson::Value* from = MemberOf(transfer, "from");
            const rapidjson::Value* to = MemberOf(transfer, "to");
            const rapidjson::Value* value = MemberOf(transfer, "value");
            const rapidjson::Value* gas = MemberOf(transfer, "gas");
            const rapidjson::Value* gasPrice = MemberOf(transfer, "gasPrice");
            const rapidjson::Value* timeStamp = MemberOf(transfer, "blockTimeStamp");
            const rapidjson::Value* gasUsed = MemberOf(transfer, "gasUsed");
            const rapidjson::Value* receipt = MemberOf(transfer, "receiptsStatus");
            // The gas words are JSON numbers and the value is text: a
            // transfer with one that is there but no whole number within its
            // range (negative, with a fraction or an exponent, beyond 64 or
            // 256 bits) is left out rather than shown with 0 or its low
            // bits; the transfers beside it stay.
            uint256_t amount;
            // A missing word passes here and is skipped uncounted further down. One that is
            // present must be a plain unsigned integer: 21000 passes, while -1, 2.5, 1e3 or null
            // makes the transfer count as left out.
            const bool wordsFit = (!gas || gas->IsUint64()) && (!gasPrice || gasPrice->IsUint64())
                                  && (!gasUsed || gasUsed->IsUint64());
            // ReadAmount also fills amount, used for both entries below; its limit is the largest
            // 256-bit number. A value that is not text passes this test and is skipped by the next
            // one.
            if (!wordsFit
                || (value && value->IsString()
                    && replyjson::ReadAmount(value, ~uint256_t(0), &amount) != NumberTextE::ok)) {
                // The counter is raised, never reset, so the caller sets its start value. It
                // counts before the contract filter and per listing, so a transfer of another
                // contract counts, and one listed under two addresses counts twice.
                if (leftOut != nullptr)
                    ++*leftOut;
                continue;
            }
            // Past this check every member read below has its proper type, and amount has been
            // set. A transfer with a null "to" ends here.
            if (!hash || !hash->IsString() || !from || !from->IsString() || !to || !to->IsString() || !value
                || !value->IsString() || !gas || !gasPrice || !timeStamp || !timeStamp->IsUint64() || !gasUsed
                || !receipt || !(receipt->IsInt64() || receipt->IsUint64()))
                continue;

            const rapidjson::Value* contractAddress = MemberOf(transfer, "contractAddress");
            std::string transferContract =
                contractAddress && contractAddress->IsString() ? Without0x(TextOf(*contractAddress)) : std::string();
            // The comparison ignores case but not a prefix, so contract must arrive without "0x".
            // A transfer that names no contract has an empty text here and fails any filter.
            if (!contract.empty() && !TSTools::CaseInsensitiveEquals(transferContract, contract))
                continue;
            // Clearing makes the zero contract and a missing one look alike, which the call data
            // test below relies on. It comes after the filter, which compares the address as
            // received.
            if (transferContract == kZeroContract)
                transferContract.clear();

            transactionDataS record;
            record.txId = Without0x(TextOf(*hash));
            record.feeUnits = gas->GetUint64();
            record.feePrice = gasPrice->GetUint64();
            record.confirmations = kProviderConfirmations;
            // A time beyond the signed range is no time at all.
            const uint64_t seconds = timeStamp->GetUint64();
            record.time = seconds <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                              ? static_cast<int64_t>(seconds)
                              : -1;
            record.chainId = chainId;
            record.nonce = 0;
            record.size = 0;
            // The signed getter must not be used on a number beyond the signed range, hence the
            // two branches. Zero means failed; 1 and every other number mean confirmed.
            const bool failed = receipt->IsInt64() ? receipt->GetInt64() == 0 : receipt->GetUint64() == 0;
            record.status = failed ? kStateFailed : kStateConfirmed;

            transactionEntryS input;
            input.address = DropTwo(TextOf(*from));
            input.amount = amount;
            // The input's operation carries the token contract and stays empty for the chain's own
            // coin.
            input.operation = transferContract;
            record.inputs.push_back(std::move(input));
            transactionEntryS output;
            output.address = DropTwo(TextOf(*to));
            output.amount = amount;
            record.outputs.push_back(std::move(output));

            // An ERC-721 type gets a fixed operation on the output pushed just above. Otherwise
            // call data is decoded only when neither the request nor the transfer names a
            // contract.
            if (erc721) {
                record.outputs.front().operation = "SAFETRANSFERFROM";
            } else if (contract.empty() && transferContract.empty()) {
                const rapidjson::Value* callData = MemberOf(transfer, "input");
                // More than two characters means there is data behind "0x"; a bare "0x" is a plain
                // coin transfer.
                if (callData && callData->IsString() && callData->GetStringLength() > 2)
                    DecodeContractInput(walletType, record, TextOf(*callData));
            }
            // std::move is only a cast, so txId is still intact when it serves as the key. A
            // transfer between two of the requested addresses is listed under both and ends up as
            // one record.
            records[record.txId] = std::move(record);
        }
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceBscTrace::ProviderTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                                  std::vector<transactionDataS>* transactions, const char* filter,
                                                  std::string* sourceText, size_t* leftOut)
{
    // One copy serves the whole call, so the label reported and the URL asked belong together even
    // if the provider is replaced meanwhile. The label is written before any check, so failures
    // report it too.
    const NodeProvider provider = Provider();
    if (sourceText)
        *sourceText = provider.label;
    if (transactions == nullptr)
        return EC_WRONG_PARAMETER_VALUE;

    std::string contract;
    // A token type must be a custom one. An ERC-20 type also needs a contract in filter, while an
    // ERC-721 type may go without. For a type that is no token, filter is ignored and contract
    // stays empty.
    if (IsToken(walletType)) {
        if (!IsCustomToken(walletType))
            return EC_BAD_CURRENCY;
        if (filter != nullptr && filter[0] != '\0')
            contract = TSTools::no0x(filter);
        if (IsErc20(walletType) && contract.empty())
            return EC_WRONG_PARAMETER_VALUE;
    }
    // Checked ahead of the address list, so a missing provider is reported even when there is
    // nothing to ask.
    if (provider.url.empty())
        return EC_BAD_CURRENCY;  // no provider in this build
    if (addresses.empty())
        return EC_NO_ERROR;

    rapidjson::Document document;
    // All addresses share one request, so the reply grows with their number: five addresses can
    // bring 5000 transfers. It is therefore read under the history limit instead of the default
    // one.
    uint16_t status = FetchFromProvider(provider.url, HistoryBatch(addresses, HistoryCategories(walletType, contract)),
                                        document, HttpAsioClientBase::kMaxHistoryReplyBytes);
    if (status != EC_NO_ERROR)
        return status;
    // Records are gathered here first, so a failed request or a wrong reply leaves the caller's
    // vector unchanged.
    std::unordered_map<std::string, transactionDataS> records;
    status = ReadTransfers(walletType, document, contract, records, leftOut);
    if (status != EC_NO_ERROR)
        return status;
    transactions->reserve(transactions->size() + records.size());
    // Records are appended in the map's unspecified order: the provider's newest-first order is
    // lost, and a caller that needs it must sort. Entries already in the vector are neither
    // removed nor compared.
    for (auto& entry : records)
        transactions->push_back(std::move(entry.second));
    return EC_NO_ERROR;
}

uint16_t WebServiceBscTrace::FetchFromProvider(const std::string& url, const std::string& body,
                                               rapidjson::Document& document, size_t replyLimit)
{
    // The log gets this text, while the full URL goes to OpenUrlSync.
    const std::string shown = RedactProviderUrl(url);
    for (int attempt = 1;; ++attempt) {
        LogLine(HttpAsioClientBase::kLevelExtended, "OPEN URL", shown, -1);
        LogLine(HttpAsioClientBase::kLevelVerbose, "POST DATA", body, -1);
        const AsioReplyS reply =
            HttpAsioClient::OpenUrlSync(url, body, kContentType, kTimeoutSeconds, kRetryCount, {}, true, replyLimit);
        // Logged before CheckReply, so a reply that is then rejected appears in the log as well.
        // The view points into reply, which outlives the call.
        LogLine(HttpAsioClientBase::kLevelVerbose, "REPLY",
                std::string_view(reinterpret_cast<const char*>(reply.data.data()), reply.data.size()),
                reply.statusCode);
        bool refused = false;
        const uint16_t status = CheckReply(reply, document, &refused);
        // Only a refusal is tried again; success and every other error return at once. With a
        // limit of 3 there would be at most two pauses, and the third refusal's status is
        // returned.
        if (!refused || attempt >= kRefusedAttempts)
            return status;
        // The pause blocks the calling thread; the provider lock is not held at this point.
        std::this_thread::sleep_for(std::chrono::milliseconds(kRefusalPauseMs));
    }
}
