// The synchronous queries of the EVM client: allowances, the account nonce,
// histories from the explorer, one transaction by hash, broadcast and the
// status of sent transactions.

#include "devicelib/webservice/WebServiceEtherScan.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>

#include "shared/tools/TSTools.h"

namespace {

// Broadcast refusals the wallet can act on: the nonce is already used, or
// the fee is too low.
constexpr const char* kNonceUsedMessages[] = {"txn-mempool-conflict", "nonce too low", "already known"};
constexpr const char* kFeeTooLowMessages[] = {"replacement transaction underpriced", "transaction underpriced",
                                              "intrinsic gas too low", "INTERNAL_ERROR: IntrinsicGas"};
// A transaction hash is 32 bytes; a shorter "result" is no hash.
constexpr size_t kHashTextMin = 40;
// ERC-20 allowance(address,address), each argument a 32-byte word: 12 zero
// bytes before an address.
constexpr const char* kAllowanceSelector = "0xdd62ed3e";
constexpr const char* kWordPadding = "000000000000000000000000";

void StoreAmount(const uint256_t& amount, balanceReply& reply)
{
    AmountToWords(amount, reply.wide.balance);
    AmountToWords(amount, reply.wide.available);
}

std::string AfterFirstTwo(const std::string& text)
{
    return text.size() >= 2 ? text.substr(2) : std::string();
}

// The first of the named members that is a string.
const rapidjson::Value* FirstString(const rapidjson::Value& object, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const auto it = object.FindMember(name);
        if (it != object.MemberEnd() && it->value.IsString())
            return &it->value;
    }
    return nullptr;
}

bool IsNull(const rapidjson::Value* value)
{
    return value && value->IsNull();
}

} // namespace

// ---------------------------------------------------------------------------
// Allowance and nonce

void WebServiceEtherScan::ReadAllowanceBatch(const rapidjson::Value& batch, const std::vector<std::string>& owners,
                                             balanceReply* replies, uint32_t count)
{
    if (!batch.IsArray() || !replies)
        return;
    for (const rapidjson::Value& element : batch.GetArray()) {
        const rapidjson::Value* id = StringOf(element, "id");
        const rapidjson::Value* result = StringOf(element, "result");
        if (!id || !result)
            continue;
        const int index = TSTools::IndexOf(owners, TextOf(*id), true);
        if (index >= 0 && static_cast<uint32_t>(index) < count)
            StoreAmount(NumberOf(result), replies[index]);
    }
}

uint16_t WebServiceEtherScan::SpenderBalance(walletTypeE walletType, const std::vector<std::string>& owners,
                                             balanceReply* replies, uint32_t count, const std::string& contract,
                                             const std::string& spender)
{
    if (!IsToken(walletType) || contract.empty() || spender.empty() || (!replies && count != 0))
        return EC_WRONG_PARAMETER_VALUE;
    for (uint32_t i = 0; i < count; ++i)
        replies[i] = balanceReply{};

    const auto callData = [&spender](const std::string& owner) {
        return kAllowanceSelector + (kWordPadding + TSTools::no0x(owner)) + kWordPadding + TSTools::no0x(spender);
    };

    const std::string rpcUrl = RpcUrl(walletType);
    if (!rpcUrl.empty()) {
        std::vector<RpcCall> calls;
        for (const std::string& owner : owners)
            calls.push_back({"eth_call", CallParams(Hex0x(contract), callData(owner)), owner});
        rapidjson::Document document;
        const uint16_t status = fetchUrlSync(rpcUrl, RpcBatch(calls), kContentType, document);
        if (status != EC_NO_ERROR)
            return status;
        if (!document.IsArray())
            return EC_WRONG_DATA;
        ReadAllowanceBatch(document, owners, replies, count);
        return EC_NO_ERROR;
    }

    if (ExplorerBase(walletType).empty())
        return EC_BAD_CURRENCY;
    for (size_t i = 0; i < owners.size(); ++i) {
        const std::string url =
            ExplorerUrl(walletType, "&module=proxy&action=eth_call&to=0x" + PercentEncode(Without0x(contract)) +
                                        "&data=" + PercentEncode(callData(owners[i])) + "&tag=latest");
        rapidjson::Document document;
        const uint16_t status = fetchUrlSync(url, {}, {}, document);
        if (status == EC_WRONG_CHECKSUM)
            continue;
        if (status != EC_NO_ERROR)
            return status;
        const rapidjson::Value* result = StringOf(document, "result");
        if (result && i < count)
            StoreAmount(NumberOf(result), replies[i]);
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceEtherScan::ReadResultNumber(const rapidjson::Document& document, uint64_t* value)
{
    const rapidjson::Value* result = StringOf(document, "result");
    if (!result)
        return EC_WRONG_CHECKSUM;
    // A gas price that is no number, or beyond 64 bits, would be offered as
    // a fee of 0 or of its low bits.
    uint64_t read = 0;
    if (!replyjson::ReadAmount64(result, &read))
        return EC_WRONG_DATA;
    if (value)
        *value = read;
    return EC_NO_ERROR;
}

uint16_t WebServiceEtherScan::OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                                        uint64_t* count)
{
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    uint16_t status;
    const std::string rpcUrl = RpcUrl(walletType);
    if (!rpcUrl.empty()) {
        status = fetchUrlSync(rpcUrl,
                              RpcBody({"eth_getTransactionCount", TextParams({Hex0x(address), "latest"}), address}),
                              kContentType, document);
    } else {
        if (ExplorerBase(walletType).empty())
            return EC_BAD_CURRENCY;
        status = fetchUrlSync(ExplorerUrl(walletType, "&module=proxy&action=eth_getTransactionCount&address=0x" +
                                                          PercentEncode(address) + "&tag=latest"),
                              {}, {}, document);
    }
    if (status != EC_NO_ERROR)
        return status;
    return ReadResultNumber(document, count);
}

// ---------------------------------------------------------------------------
// Records

replyjson::ElementE WebServiceEtherScan::ReadRecord(walletTypeE walletType, const rapidjson::Value& element,
                                                    bool plainMode, transactionDataS* record) const
{
    using replyjson::ElementE;
    if (!record || !element.IsObject())
        return ElementE::skipped;
    const bool erc721 = IsErc721(walletType);
    std::string contract;
    if (erc721) {
        const rapidjson::Value* address = StringOf(element, "contractAddress");
        if (!address)
            return ElementE::skipped;
        contract = AfterFirstTwo(TextOf(*address));
    }
    const rapidjson::Value* hash = StringOf(element, "hash");
    const rapidjson::Value* from = StringOf(element, "from");
    const rapidjson::Value* to = StringOf(element, "to");
    const rapidjson::Value* amount = StringOf(element, erc721 ? "tokenID" : "value");
    const rapidjson::Value* gasPrice = StringOf(element, "gasPrice");
    if (!hash || !from || !to || !amount || !gasPrice)
        return ElementE::skipped;

    // The amount (or token id) in 256 bits, the gas and its price in 64: one
    // that is no number, or does not fit, fails the reply rather than show
    // as 0 or as its low bits. Without gas the fee reads as 0, as before.
    uint256_t value;
    uint64_t price = 0;
    uint64_t gas = 0;
    const rapidjson::Value* gasText = FirstString(element, {"gasUsed", "gas"});
    if (replyjson::ReadAmount(amount, ~uint256_t(0), &value) != NumberTextE::ok
        || !replyjson::ReadAmount64(gasPrice, &price) || (gasText && !replyjson::ReadAmount64(gasText, &gas)))
        return ElementE::refused;

    transactionDataS out;
    const rapidjson::Value* nonce = StringOf(element, "nonce");
    out.nonce = nonce ? static_cast<int64_t>(Low64(NumberOf(nonce))) : -1;
    const rapidjson::Value* time = FirstString(element, {"timestamp", "timeStamp"});
    out.time = time ? static_cast<int64_t>(Low64(NumberOf(time))) : -1;
    out.feeUnits = gas;
    out.confirmations = Low64(NumberOf(StringOf(element, "confirmations")));
    const rapidjson::Value* chainId = StringOf(element, "chainId");
    out.chainId = chainId ? static_cast<int64_t>(Low64(NumberOf(chainId))) : std::numeric_limits<int64_t>::max();
    out.feePrice = price;
    out.txId = AfterFirstTwo(TextOf(*hash));
    out.size = 0;

    transactionEntryS input;
    input.address = Without0x(TextOf(*from));
    input.amount = value;
    input.operation = contract;
    transactionEntryS output;
    output.address = Without0x(TextOf(*to));
    output.amount = input.amount;
    out.inputs.push_back(std::move(input));
    out.outputs.push_back(std::move(output));

    out.status = out.confirmations != 0 ? kStateConfirmed : kStatePending;
    const rapidjson::Value* isError = StringOf(element, "isError");
    if (isError && NumberOf(isError) != uint256_t())
        out.status = kStateFailed;

    if (plainMode) {
        if (erc721) {
            out.outputs.front().operation = "SAFETRANSFERFROM";
        } else if (const rapidjson::Value* input = StringOf(element, "input");
                   input && input->GetStringLength() >= 3) {
            DecodeContractInput(walletType, out, TextOf(*input));
        }
    }
    *record = std::move(out);
    return ElementE::taken;
}

uint16_t WebServiceEtherScan::ReadHistoryPage(walletTypeE walletType, const rapidjson::Document& document,
                                              const std::string& contract, bool tokenMode,
                                              std::unordered_map<std::string, transactionDataS>& records,
                                              size_t* leftOut) const
{
    const rapidjson::Value* result = MemberOf(document, "result");
    if (!result || !result->IsArray())
        return EC_WRONG_CHECKSUM;
    std::vector<transactionDataS> kept;
    for (const rapidjson::Value& element : result->GetArray()) {
        transactionDataS record;
        const replyjson::ElementE read = ReadRecord(walletType, element, !tokenMode, &record);
        if (read == replyjson::ElementE::refused && leftOut)
            ++*leftOut;
        if (read != replyjson::ElementE::taken)
            continue;
        bool keep;
        if (!contract.empty()) {
            keep = tokenMode || record.inputs.front().operation == contract;
        } else if (IsErc721(walletType)) {
            keep = true;
        } else {
            // A token transfer belongs to the token's history, not the coin's.
            const std::string& operation = record.outputs.front().operation;
            keep = operation.empty() || operation == "APPROVE" || operation == "SAFETRANSFERFROM";
        }
        if (keep)
            kept.push_back(std::move(record));
    }
    for (const transactionDataS& record : kept)
        MergeTransaction(records, record);
    return EC_NO_ERROR;
}

uint16_t WebServiceEtherScan::FetchHistoryPage(walletTypeE walletType, const std::string& address,
                                               const std::string& contract, bool tokenMode,
                                               std::unordered_map<std::string, transactionDataS>& records,
                                               size_t* leftOut)
{
    std::string parameters;
    if (IsErc721(walletType)) {
        parameters = "&module=account&action=tokennfttx&address=0x" + PercentEncode(address) + "&sort=asc";
        if (!contract.empty())
            parameters += "&contractaddress=0x" + PercentEncode(contract);
    } else if (tokenMode) {
        parameters = "&sort=desc&module=account&action=tokentx&contractaddress=0x" + PercentEncode(contract) +
                     "&address=0x" + PercentEncode(address);
    } else {
        parameters = "&sort=desc&module=account&action=txlist&address=0x" + PercentEncode(address);
    }
    // HECO's explorer takes a block range instead of a page.
    if (TSTools::ParentNonTest(walletType) == WT_huobi)
        parameters += "&startblock=0&endblock=9999999999";
    else
        parameters += "&offset=" + std::to_string(kHistoryPageSize) + "&page=1";

    const std::string url = ExplorerUrl(walletType, parameters);
    if (url.empty())
        return EC_BAD_CURRENCY;
    rapidjson::Document document;
    const uint16_t status = fetchUrlSync(url, {}, {}, document, nullptr, HttpAsioClientBase::kMaxHistoryReplyBytes);
    if (status != EC_NO_ERROR)
        return status;
    return ReadHistoryPage(walletType, document, contract, tokenMode, records, leftOut);
}

uint16_t WebServiceEtherScan::Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                           std::vector<transactionDataS>* transactions, const char* filter,
                                           std::string* sourceText, size_t* leftOut)
{
    std::string source;
    if (sourceText) {
        source = Setting(kExplorer | kProviderName, walletType);
        *sourceText = source;
    }
    if (!transactions)
        return EC_WRONG_PARAMETER_VALUE;
    if (ExplorerBase(walletType).empty())
        return EC_BAD_CURRENCY;
    const bool token = IsToken(walletType);
    if (token && !IsCustomToken(walletType))
        return EC_BAD_CURRENCY;
    const std::string contract = filter ? filter : "";
    if (IsErc20(walletType) && contract.empty())
        return EC_WRONG_PARAMETER_VALUE;

    struct Query {
        walletTypeE walletType;
        std::string contract;
        bool tokenMode;
    };
    std::vector<Query> queries;
    if (!contract.empty())
        queries.push_back({walletType, contract, true});
    if (!token) {
        // The coin's NFT transfers, asked as for the chain's ERC-721 custom type.
        queries.push_back({static_cast<walletTypeE>(static_cast<uint32_t>(walletType) | kCustomErc721Bits), {}, false});
        queries.push_back({walletType, {}, false});
    } else if (IsErc721(walletType)) {
        queries.push_back({walletType, contract, false});
    }

    std::unordered_map<std::string, transactionDataS> records;
    bool refused = false;
    for (const std::string& address : addresses) {
        for (const Query& query : queries) {
            const uint16_t status = FetchHistoryPage(query.walletType, address, query.contract, query.tokenMode,
                                                     records, leftOut);
            if (status == EC_PREVIOUS_COMMAND_NOT_COMPLETED)
                refused = true;  // the other queries still give what they have
            else if (status != EC_NO_ERROR)
                return status;
        }
    }
    if (!(sourceText && source == "~")) {
        for (auto& [id, record] : records)
            transactions->push_back(std::move(record));
    }
    return refused ? EC_PREVIOUS_COMMAND_NOT_COMPLETED : EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// One transaction

uint16_t WebServiceEtherScan::TransactionDetails(walletTypeE walletType, const std::string& hash,
                                                 transactionDataS* transaction, char*)
{
    if (!transaction)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    uint16_t status;
    const std::string rpcUrl = RpcUrl(walletType);
    if (!rpcUrl.empty()) {
        status = fetchUrlSync(rpcUrl, RpcBody({"eth_getTransactionByHash", TextParams({Hex0x(hash)}), int64_t{1}}),
                              kContentType, document);
    } else {
        const std::string url = ExplorerUrl(
            walletType, "&module=proxy&action=eth_getTransactionByHash&txhash=0x" + PercentEncode(Without0x(hash)));
        if (url.empty())
            return EC_BAD_CURRENCY;
        status = fetchUrlSync(url, {}, {}, document);
    }
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* result = MemberOf(document, "result");
    transactionDataS record;
    // A null "result" is the node's answer for a hash it does not know.
    if (!result || !result->IsObject())
        return EC_WRONG_CHECKSUM;
    const replyjson::ElementE read = ReadRecord(walletType, *result, true, &record);
    if (read != replyjson::ElementE::taken)
        return read == replyjson::ElementE::refused ? EC_WRONG_DATA : EC_WRONG_CHECKSUM;
    *transaction = std::move(record);
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Broadcast

uint16_t WebServiceEtherScan::ReadSendReply(uint16_t status, const rapidjson::Document& document,
                                            const std::vector<uint8_t>& rawBody, uint8_t* buffer, uint64_t length)
{
    if (status == EC_NO_ERROR) {
        const rapidjson::Value* result = StringOf(document, "result");
        if (result && result->GetStringLength() >= kHashTextMin)
            return EC_NO_ERROR;
        if (result)
            return EC_PREVIOUS_COMMAND_NOT_COMPLETED;
        // Neither a hash nor a refusal (a batch, or a "result" that is not a
        // text): the outcome is unknown, which must not read as sent.
    } else if (const rapidjson::Value* error = MemberOf(document, "error"); error && error->IsObject()) {
        if (const rapidjson::Value* message = StringOf(*error, "message")) {
            const std::string text = TextOf(*message);
            for (const char* known : kNonceUsedMessages)
                if (text == known)
                    return EC_FILE_ALREADY_EXISTS;
            for (const char* known : kFeeTooLowMessages)
                if (text == known)
                    return EC_CANDIDATE_S2_INVALID;
        }
    }
    if (buffer && length > 0 && !rawBody.empty()) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(rawBody.size(), length - 1));
        std::memcpy(buffer, rawBody.data(), n);
        buffer[n] = 0;
    }
    return EC_WRONG_CHECKSUM;
}

uint16_t WebServiceEtherScan::SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool)
{
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string hex = TSTools::MakeHex(std::vector<uint8_t>(buffer, buffer + length), false);
    rapidjson::Document document;
    std::vector<uint8_t> rawBody;
    uint16_t status;
    const std::string rpcUrl = RpcUrl(walletType);
    if (!rpcUrl.empty()) {
        status = fetchUrlSync(rpcUrl, RpcBody({"eth_sendRawTransaction", TextParams({"0x" + hex}), int64_t{1}}),
                              kContentType, document, &rawBody);
    } else {
        const std::string url = ExplorerUrl(walletType, "&module=proxy&action=eth_sendRawTransaction&hex=0x" + hex);
        if (url.empty())
            return EC_BAD_CURRENCY;
        status = fetchUrlSync(url, {}, {}, document, &rawBody);
    }
    return ReadSendReply(status, document, rawBody, buffer, length);
}

// ---------------------------------------------------------------------------
// Status of sent transactions

void WebServiceEtherScan::ReadStatusBatch(const rapidjson::Value& batch, const std::vector<std::string>& hashes,
                                          uint8_t* statuses, uint32_t count)
{
    if (!batch.IsArray() || !statuses)
        return;
    // The receipt decides when there is one; the transaction object only
    // tells pending from unknown. Kept apart so the order of the elements
    // does not matter.
    std::map<std::string, uint8_t> fromReceipt;
    std::map<std::string, uint8_t> fromTransaction;
    for (const rapidjson::Value& element : batch.GetArray()) {
        const rapidjson::Value* id = StringOf(element, "id");
        const rapidjson::Value* result = MemberOf(element, "result");
        if (!id || !result)
            continue;
        const std::string text = TextOf(*id);
        const size_t cut = text.find('_');
        if (cut == std::string::npos)
            continue;
        const std::string kind = text.substr(0, cut);
        const std::string hash = TSTools::AsciiLower(std::string_view(text).substr(cut + 1));
        if (kind == "1") {
            if (const rapidjson::Value* status = StringOf(*result, "status"))
                fromReceipt[hash] = TextOf(*status) == "0x0" ? kStateFailed : kStateConfirmed;
        } else if (kind == "2") {
            if (result->IsNull())
                fromTransaction[hash] = kStateUnknown;
            else if (IsNull(MemberOf(*result, "blockHash")))
                fromTransaction[hash] = kStatePending;
        }
    }
    for (size_t i = 0; i < hashes.size() && i < count; ++i) {
        const std::string hash = TSTools::AsciiLower(TSTools::no0x(hashes[i]));
        if (const auto it = fromReceipt.find(hash); it != fromReceipt.end())
            statuses[i] = it->second;
        else if (const auto jt = fromTransaction.find(hash); jt != fromTransaction.end())
            statuses[i] = jt->second;
    }
}

uint16_t WebServiceEtherScan::TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes,
                                                uint8_t* statuses, uint32_t count)
{
    if (!statuses || hashes.empty())
        return EC_WRONG_PARAMETER_VALUE;
    std::memset(statuses, 0, count);

    const std::string rpcUrl = RpcUrl(walletType);
    if (!rpcUrl.empty()) {
        std::vector<RpcCall> calls;
        for (const std::string& hash : hashes) {
            const std::string h = TSTools::no0x(hash);
            calls.push_back({"eth_getTransactionReceipt", TextParams({"0x" + h}), "1_" + h});
            calls.push_back({"eth_getTransactionByHash", TextParams({"0x" + h}), "2_" + h});
        }
        rapidjson::Document document;
        const uint16_t status = fetchUrlSync(rpcUrl, RpcBatch(calls), kContentType, document);
        if (status != EC_NO_ERROR)
            return status;
        ReadStatusBatch(document, hashes, statuses, count);
        return EC_NO_ERROR;
    }

    if (ExplorerBase(walletType).empty())
        return EC_BAD_CURRENCY;
    for (size_t i = 0; i < hashes.size(); ++i) {
        const std::string hash = PercentEncode(hashes[i]);
        rapidjson::Document document;
        uint16_t status = fetchUrlSync(
            ExplorerUrl(walletType, "&module=transaction&action=gettxreceiptstatus&txhash=0x" + hash), {}, {},
            document);
        if (status != EC_NO_ERROR)
            return status;
        const rapidjson::Value* result = MemberOf(document, "result");
        const rapidjson::Value* receipt = result ? StringOf(*result, "status") : nullptr;
        if (!receipt)
            return EC_RECORD_NOT_FOUND;
        uint8_t value;
        if (receipt->GetStringLength() != 0) {
            value = TextOf(*receipt) == "0" ? kStateFailed : kStateConfirmed;
        } else {
            // No receipt yet: the transaction itself tells pending from unknown.
            status = fetchUrlSync(
                ExplorerUrl(walletType, "&module=proxy&action=eth_getTransactionByHash&txhash=0x" + hash), {}, {},
                document);
            if (status != EC_NO_ERROR)
                return status;
            const rapidjson::Value* transaction = MemberOf(document, "result");
            if (!transaction || !transaction->IsObject()) {
                value = kStateUnknown;
            } else {
                const rapidjson::Value* block = MemberOf(*transaction, "blockNumber");
                if (!block)
                    return EC_RECORD_NOT_FOUND;
                value = block->IsNull() ? kStatePending : kStateConfirmed;
            }
        }
        if (i < count)
            statuses[i] = value;
    }
    return EC_NO_ERROR;
}
