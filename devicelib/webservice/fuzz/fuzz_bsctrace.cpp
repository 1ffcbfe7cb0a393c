// Transfer-history replies of the BNB Smart Chain node provider, as outside
// input: the reply check, then the transfer reader for the chain's coin and
// its custom tokens, with and without a contract. The first byte picks the
// wallet type and the contract; the rest is the body.

#include "devicelib/webservice/WebServiceBscTrace.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <unordered_map>

namespace {

constexpr uint32_t kTypes[] = {WT_bsc, WT_bscErc20Custom, WT_bscErc721Custom};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static WebServiceBscTrace client(
        nullptr, {{WT_bsc, endpointSettingS{"https://127.0.0.1:1/v2/api", "Etherscan", "key", "56"}}}, {});
    const auto walletType = static_cast<walletTypeE>(kTypes[data[0] % std::size(kTypes)]);
    const std::string contract = (data[0] & 0x80) ? "0e09fabb73bd3ade0a17ecc321fd13a19e81ce82" : "";
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = 200;

    rapidjson::Document document;
    bool refused = false;
    if (WebServiceEtherScan::CheckReply(reply, document, &refused) != EC_NO_ERROR)
        return 0;
    std::unordered_map<std::string, transactionDataS> records;
    const uint16_t status = client.ReadTransfers(walletType, document, contract, records);
    if (status != EC_NO_ERROR && status != EC_WRONG_DATA)
        __builtin_trap();
    if (status != EC_NO_ERROR && !records.empty())
        __builtin_trap();
    for (const auto& [id, record] : records) {
        // Every record has its one sender and one recipient, under its id.
        if (record.txId != id || record.inputs.size() != 1 || record.outputs.empty())
            __builtin_trap();
        if (record.status != 1 && record.status != 3)
            __builtin_trap();
    }
    return 0;
}
