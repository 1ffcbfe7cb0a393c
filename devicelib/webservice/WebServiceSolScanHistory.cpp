// The Solana history: one JSON-RPC batch of signature lists, one batch of the
// transactions not yet cached, and the reader that turns a "getTransaction"
// result into a record of its System Program or SPL Token Program transfers.

#include "devicelib/webservice/WebServiceSolScan.h"
#include "devicelib/webservice/ReplyJson.h"

#include <cstring>
#include <functional>
#include <set>

#include "shared/tools/TSTools.h"

namespace {

using replyjson::TextOf;

// The System Program's instruction index of Transfer, a little-endian u32
// in front of the lamports (u64): 12 bytes.
constexpr uint32_t kSystemTransfer = 2;
constexpr size_t kSystemTransferSize = 12;
// The SPL Token Program's instruction tag of Transfer, one byte in front of
// the amount (u64): 9 bytes.
constexpr uint8_t kTokenTransfer = 3;
constexpr size_t kTokenTransferSize = 9;

uint64_t LittleEndian(const uint8_t* bytes, size_t size)
{
    uint64_t value = 0;
    for (size_t i = size; i-- > 0;)
        value = (value << 8) | bytes[i];
    return value;
}

bool IsText(const rapidjson::Value& value, const std::string& text)
{
    return value.IsString() && value.GetStringLength() == text.size()
           && std::memcmp(value.GetString(), text.data(), text.size()) == 0;
}

} // namespace

size_t WebServiceSolScan::CacheKeyHash::operator()(const std::pair<std::string, std::string>& key) const
{
    const size_t first = std::hash<std::string>{}(key.first);
    return first ^ (std::hash<std::string>{}(key.second) + 0x9e3779b97f4a7c15ULL + (first << 6) + (first >> 2));
}

bool WebServiceSolScan::CachedRecord(const std::string& filter, const std::string& signature,
                                     transactionDataS* record) const
{
    std::lock_guard lock(cacheMutex_);
    const auto it = transactionBySignature.find({filter, signature});
    if (it == transactionBySignature.end())
        return false;
    *record = it->second;
    return true;
}

void WebServiceSolScan::CacheRecord(const std::string& filter, const transactionDataS& record)
{
    std::lock_guard lock(cacheMutex_);
    transactionBySignature.emplace(std::make_pair(filter, record.txId), record);
}

uint16_t WebServiceSolScan::UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                                std::vector<unspentOutputS>* outputs, bool, char* sourceText)
{
    return UnspentFromHistory(walletType, addresses, outputs, sourceText, UnspentRule::EveryRecord, kProviderName);
}

uint16_t WebServiceSolScan::Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                         std::vector<transactionDataS>* transactions, const char* filter,
                                         std::string* sourceText, size_t* leftOut)
{
    if (!transactions)
        return EC_WRONG_PARAMETER_VALUE;
    if (sourceText)
        *sourceText = Setting(kProviderName, walletType);
    const std::string tokenFilter = filter ? filter : "";
    const std::string url = Setting(kUrl, walletType);
    if (url.empty())
        return EC_BAD_CURRENCY;

    std::vector<std::string> lists;
    for (const std::string& address : addresses) {
        if (!address.empty())
            lists.push_back(SignaturesCall(address));
    }
    if (lists.empty())
        return EC_NO_ERROR;
    rapidjson::Document document;
    uint16_t status =
        ReadReply(Fetch(url, Batch(lists), {}, kTimeoutSeconds, HttpAsioClientBase::kMaxHistoryReplyBytes), document);
    if (status != EC_NO_ERROR)
        return status;
    if (!document.IsArray())
        return EC_WRONG_CHECKSUM;

    // The page of each address is the only one: a signature already met (a
    // transaction shared by two addresses) or already listed adds no
    // request, so a page of nothing new ends the call here.
    std::set<std::string> met;
    std::vector<std::string> details;
    for (const std::string& signature : ReadSignatures(document)) {
        if (!met.insert(signature).second)
            continue;
        transactionDataS record;
        if (CachedRecord(tokenFilter, signature, &record))
            transactions->push_back(std::move(record));
        else
            details.push_back(TransactionCall(signature));
    }
    if (details.empty())
        return EC_NO_ERROR;

    status =
        ReadReply(Fetch(url, Batch(details), {}, kTimeoutSeconds, HttpAsioClientBase::kMaxHistoryReplyBytes), document);
    if (status != EC_NO_ERROR)
        return status;
    return ReadTransactionBatch(document, transactions, tokenFilter, leftOut);
}

std::vector<std::string> WebServiceSolScan::ReadSignatures(const rapidjson::Value& batch)
{
    std::vector<std::string> signatures;
    if (!batch.IsArray())
        return signatures;
    for (const rapidjson::Value& element : batch.GetArray()) {
        const rapidjson::Value* result = Member(element, "result");
        if (!result || !result->IsArray())
            continue;  // an error answer for one address
        // A node that sends more than it was asked for does not make the
        // second batch grow with it.
        uint32_t taken = 0;
        for (const rapidjson::Value& entry : result->GetArray()) {
            if (taken == kSignatureLimit)
                break;
            const rapidjson::Value* signature = Member(entry, "signature");
            if (!signature || !signature->IsString())
                continue;
            signatures.push_back(TextOf(*signature));
            ++taken;
        }
    }
    return signatures;
}

uint16_t WebServiceSolScan::ReadTransactionBatch(const rapidjson::Value& batch,
                                                 std::vector<transactionDataS>* transactions,
                                                 const std::string& filter, size_t* leftOut)
{
    if (!batch.IsArray() || !transactions)
        return EC_WRONG_CHECKSUM;
    for (const rapidjson::Value& element : batch.GetArray()) {
        const rapidjson::Value* result = Member(element, "result");
        if (!result || Member(element, "error"))
            continue;
        // A null result is the node's "not found" (not yet confirmed, or
        // pruned from its ledger): that one transaction is missing, the
        // history is not wrong.
        if (result->IsNull())
            continue;
        // A transaction that cannot be read is left out, the others kept.
        if (!ReadTransaction(*result, transactions, filter) && leftOut)
            ++*leftOut;
    }
    return EC_NO_ERROR;
}

bool WebServiceSolScan::ReadTransaction(const rapidjson::Value& result, std::vector<transactionDataS>* transactions,
                                        const std::string& filter)
{
    const rapidjson::Value* transaction = Member(result, "transaction");
    const rapidjson::Value* meta = Member(result, "meta");
    const rapidjson::Value* blockTime = Member(result, "blockTime");
    const rapidjson::Value* fee = meta ? Member(*meta, "fee") : nullptr;
    const rapidjson::Value* message = transaction ? Member(*transaction, "message") : nullptr;
    const rapidjson::Value* signatures = transaction ? Member(*transaction, "signatures") : nullptr;
    const rapidjson::Value* keys = message ? Member(*message, "accountKeys") : nullptr;
    const rapidjson::Value* instructions = message ? Member(*message, "instructions") : nullptr;
    // A time past the signed range is no time of this chain.
    if (!transactions || !blockTime || !blockTime->IsUint64() || blockTime->GetUint64() > INT64_MAX || !IsU64(fee)
        || !signatures || !signatures->IsArray() || !keys || !keys->IsArray() || !instructions
        || !instructions->IsArray() || signatures->Empty() || !(*signatures)[0].IsString())
        return false;

    transactionDataS record;
    record.txId = TextOf((*signatures)[0]);
    record.feeUnits = fee->GetUint64();  // lamports
    record.feePrice = 1;
    record.confirmations = kListedConfirmations;
    record.time = static_cast<int64_t>(blockTime->GetUint64());
    const rapidjson::Value* error = Member(*meta, "err");
    record.status = error && !error->IsNull() ? 3 : 1;

    // The first token balance names the mint a token transfer moves.
    bool mintMatches = false;
    if (!filter.empty()) {
        const rapidjson::Value* balances = Member(*meta, "preTokenBalances");
        if (balances && balances->IsArray() && !balances->Empty()) {
            const rapidjson::Value* mint = Member((*balances)[0], "mint");
            mintMatches = mint && IsText(*mint, filter);
        }
    }

    const rapidjson::SizeType keyCount = keys->Size();
    for (const rapidjson::Value& instruction : instructions->GetArray()) {
        const rapidjson::Value* programIndex = Member(instruction, "programIdIndex");
        const rapidjson::Value* accounts = Member(instruction, "accounts");
        const rapidjson::Value* data = Member(instruction, "data");
        if (!IsU64(programIndex) || !accounts || !accounts->IsArray() || !data || !data->IsString()
            || programIndex->GetUint64() >= keyCount)
            continue;
        const rapidjson::Value& program = (*keys)[static_cast<rapidjson::SizeType>(programIndex->GetUint64())];
        const bool system = filter.empty() && IsText(program, kSystemProgram);
        const bool token = !filter.empty() && mintMatches && IsText(program, kTokenProgram);
        if ((!system && !token) || data->GetStringLength() > kBase58TextMax)
            continue;

        std::vector<uint8_t> bytes;
        if (!TSTools::DecodeBase58(TextOf(*data), &bytes, B58_bitcoin))
            continue;
        uint64_t amount = 0;
        if (system) {
            if (bytes.size() != kSystemTransferSize || LittleEndian(bytes.data(), 4) != kSystemTransfer)
                continue;
            amount = LittleEndian(bytes.data() + 4, 8);  // lamports
        } else {
            if (bytes.size() != kTokenTransferSize || bytes[0] != kTokenTransfer)
                continue;
            amount = LittleEndian(bytes.data() + 1, 8);  // the token's smallest units
        }

        // Source and destination (for a token: the two token accounts).
        if (accounts->Size() < 2 || !IsU64(&(*accounts)[0]) || !IsU64(&(*accounts)[1]))
            continue;
        const uint64_t from = (*accounts)[0].GetUint64();
        const uint64_t to = (*accounts)[1].GetUint64();
        if (from >= keyCount || to >= keyCount)
            continue;
        const rapidjson::Value& fromKey = (*keys)[static_cast<rapidjson::SizeType>(from)];
        const rapidjson::Value& toKey = (*keys)[static_cast<rapidjson::SizeType>(to)];
        if (!fromKey.IsString() || !toKey.IsString())
            continue;

        transactionEntryS entry;
        entry.amount = uint256_t(amount);
        entry.addressType = AT_Solana;
        entry.address = TextOf(fromKey);
        record.inputs.push_back(entry);
        entry.address = TextOf(toKey);
        record.outputs.push_back(std::move(entry));
    }

    // A transaction without a transfer of this kind is neither listed nor
    // remembered: the next history asks for it again.
    if (!record.outputs.empty()) {
        CacheRecord(filter, record);
        transactions->push_back(std::move(record));
    }
    return true;
}
