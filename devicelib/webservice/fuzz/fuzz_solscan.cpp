// Replies of a Solana JSON-RPC node, as outside input: every reader of the
// Solana client over the same body. The first byte picks the history filter
// (bit 0: a mint instead of SOL) and the status positions (bit 1); the rest
// is the body.

#include "devicelib/webservice/WebServiceSolScan.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// The mint of the fixtures in tests/data/solscan_fixtures.json.
constexpr const char* kMint = "FqUwnBMN1shpeqKVm7W5fN73tvrjVr19TQFFgkoFFzhq";

void CheckRecords(const std::vector<transactionDataS>& records)
{
    for (const transactionDataS& record : records) {
        // One sender and one recipient entry per transfer, at least one transfer.
        if (record.txId.empty() || record.outputs.empty() || record.inputs.size() != record.outputs.size())
            __builtin_trap();
        if ((record.status != 1 && record.status != 3) || record.time < 0 || record.feePrice != 1)
            __builtin_trap();
        for (const transactionEntryS& entry : record.outputs) {
            if (entry.addressType != AT_Solana)
                __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string filter = (data[0] & 1) ? kMint : "";
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = 200;

    balanceReply balance{};
    WebServiceSolScan::ReadBalance(reply, &balance);
    currencyExtraInfoS info{};
    WebServiceSolScan::ReadBlockhash(reply, &info);

    // The broadcast answer stays inside the length passed, zero-terminated.
    uint8_t buffer[33];
    std::memset(buffer, 0xEE, sizeof buffer);
    WebServiceSolScan::ReadSendReply(reply, buffer, 32);
    if (buffer[32] != 0xEE || std::memchr(buffer, 0, 32) == nullptr)
        __builtin_trap();

    rapidjson::Document document;
    if (WebServiceExplorer::ReadReply(reply, document) != EC_NO_ERROR)
        return 0;

    // A fresh client per input: its cache only grows.
    WebServiceSolScan client(nullptr, {}, {});
    const std::vector<std::string> signatures = WebServiceSolScan::ReadSignatures(document);
    for (const std::string& signature : signatures) {
        if (signature.size() > size)
            __builtin_trap();
    }
    std::vector<transactionDataS> records;
    client.ReadTransactionBatch(document, &records, filter);
    CheckRecords(records);
    records.clear();
    if (client.ReadTransaction(document, &records, filter))
        CheckRecords(records);
    else if (!records.empty())
        __builtin_trap();

    // Statuses land only at the given positions below the count.
    const std::vector<size_t> positions = (data[0] & 2) ? std::vector<size_t>{1, 3, 7} : std::vector<size_t>{0, 1, 2};
    uint8_t statuses[5] = {0, 0, 0, 0, 0xEE};
    WebServiceSolScan::ReadStatuses(document, positions, statuses, 4);
    for (size_t i = 0; i < 4; ++i) {
        const bool placed = (data[0] & 2) ? (i == 1 || i == 3) : i < 3;
        if (statuses[i] > 3 || (!placed && statuses[i] != 0))
            __builtin_trap();
    }
    if (statuses[4] != 0xEE)
        __builtin_trap();

    bool exists = false;
    WebServiceSolScan::ReadAccountInfo(document, &exists);
    uint256_t fee;
    WebServiceSolScan::ReadFee(document, &fee);
    WebServiceSolScan::ReadVersion(document);

    // Each mint once, and an NFT always one of no decimals.
    for (const bool nft : {false, true}) {
        std::set<std::string> seen;
        std::vector<tokenInfoS> tokens;
        WebServiceSolScan::ReadTokenAccounts(document, nft, &seen, &tokens);
        std::set<std::string> mints;
        for (const tokenInfoS& token : tokens) {
            if (!mints.insert(token.contractAddress).second || (nft && token.decimals != 0))
                __builtin_trap();
        }
    }
    return 0;
}
