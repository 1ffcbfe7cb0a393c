// History replies of the node service, as outside input: one getTransactions
// reply through the transaction reader of every chain family, with and
// without a source text. The first byte picks the wallet type; the rest is
// the body.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kTypes[] = {
    WT_bitCoin,   WT_ripple,   WT_stellar,  WT_groestlCoin, WT_eos,     WT_cardano,
    WT_solana,    WT_cryptoOrg, WT_ethereum, WT_velas,       WT_avalanche, WT_ethErc20Custom,
    0x260E0000,   WT_ton,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static WebServiceQuennic node(nullptr, {}, "");
    const auto walletType = static_cast<walletTypeE>(kTypes[data[0] % std::size(kTypes)]);
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = 200;

    std::vector<transactionDataS> records(1);
    records[0].txId = "present";
    std::string source = "before";
    const uint16_t status = node.ReadHistoryReply(walletType, &reply, &records, &source);
    // Records already in the list stay, and a failed reply appends nothing.
    if (records.empty() || records[0].txId != "present" || (status != EC_NO_ERROR && records.size() != 1))
        __builtin_trap();

    std::vector<transactionDataS> plain;
    const uint16_t again = node.ReadHistoryReply(walletType, &reply, &plain, nullptr);
    // Without a source text the same reply gives the same status and never
    // the cut-off marker, so never more records.
    if (again != status || plain.size() > records.size() - 1)
        __builtin_trap();
    return 0;
}
