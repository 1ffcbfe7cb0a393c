// Reply bodies of Etherscan-style explorers and Ethereum JSON-RPC nodes, as
// outside input: the reply check, the balance readers (explorer answers and
// rebuilt JSON-RPC batches), allowance and status batches, numbers, the fee
// range, the broadcast answer, and the history page and record readers. The
// first byte picks the wallet type and a few switches; the rest is the body.

#include "devicelib/webservice/WebServiceEtherScan.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr uint32_t kTypes[] = {
    WT_ethereum, WT_bsc, WT_huobi, WT_ethErc20Custom, WT_ethErc721Custom, WT_bscErc721Custom, 0x03000000, WT_polygon,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static WebServiceEtherScan client(nullptr, {}, {});
    const auto walletType = static_cast<walletTypeE>(kTypes[data[0] % std::size(kTypes)]);
    const bool tokenMode = (data[0] & 0x40) != 0;
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = 200;

    rapidjson::Document document;
    bool refused = false;
    const uint16_t status = WebServiceEtherScan::CheckReply(reply, document, &refused);
    if (refused && status != EC_PREVIOUS_COMMAND_NOT_COMPLETED)
        __builtin_trap();

    WebServiceEtherScan::BalanceMap balances;
    WebServiceEtherScan::FillBalances(EC_NO_ERROR, document, "group", balances);
    rapidjson::Document rebuilt;
    if (WebServiceEtherScan::RebuildRpcBalances(document, rebuilt)) {
        balances.clear();
        WebServiceEtherScan::FillBalances(EC_NO_ERROR, rebuilt, "", balances);
        // Never more balances than batch elements.
        if (balances.size() > document.Size())
            __builtin_trap();
    }

    static const std::vector<std::string> keys = {"a1", "A1", "0xb2", "", "1_a1"};
    balanceReply replies[3];
    WebServiceEtherScan::ReadAllowanceBatch(document, keys, replies, 3);
    uint8_t statuses[4] = {0, 0, 0, 0xEE};
    WebServiceEtherScan::ReadStatusBatch(document, keys, statuses, 3);
    // Only the first three bytes may change, and only to a status value.
    if (statuses[3] != 0xEE || statuses[0] > 3 || statuses[1] > 3 || statuses[2] > 3)
        __builtin_trap();

    uint64_t number = 0;
    WebServiceEtherScan::ReadResultNumber(document, &number);
    minMaxFeesS fees{};
    if (WebServiceEtherScan::ReadGasPrice(reply, &fees) && (fees.avgFee < fees.minFee || fees.maxFee < fees.avgFee))
        __builtin_trap();

    uint8_t buffer[17];
    std::memset(buffer, 0xCC, sizeof buffer);
    WebServiceEtherScan::ReadSendReply(status, document, reply.data, buffer, sizeof buffer - 1);
    // The copied body stays within the length given, zero-terminated.
    if (buffer[sizeof buffer - 1] != 0xCC)
        __builtin_trap();

    std::unordered_map<std::string, transactionDataS> records;
    const std::string contract = (data[0] & 0x80) != 0 ? "bc4ca0eda7647a8ab7c2061c2e118a18a936f13d" : "";
    client.ReadHistoryPage(walletType, document, contract, tokenMode, records);
    for (const auto& [id, record] : records)
        if (record.inputs.empty() || record.outputs.empty() || record.status < 1 || record.status > 3)
            __builtin_trap();
    const rapidjson::Value* result = document.IsObject() && document.HasMember("result") ? &document["result"]
                                                                                        : nullptr;
    if (result) {
        transactionDataS record;
        client.ReadRecord(walletType, *result, !tokenMode, &record);
    }
    return 0;
}
