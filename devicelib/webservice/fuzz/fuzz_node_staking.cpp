// Reply bodies of the Cardano staking calls and the exchange history, as
// outside input. The first byte picks the wallet type; the rest is the body.
// Besides memory safety, the readers keep their promises on any input: no
// records with a failure status (but the records before a malformed element),
// a kind byte in every credential, and a DRep id only in "drep1".

#include "devicelib/webservice/WebServiceQuennic.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

constexpr uint32_t kTypes[] = {WT_cardano, 0x260E0000, WT_bitCoin, 0x400E0000, WT_ethereum, WT_ton};

bool MayHoldRecords(uint16_t status)
{
    return status == EC_NO_ERROR || status == EC_WRONG_DATA;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto walletType = static_cast<walletTypeE>(kTypes[data[0] % std::size(kTypes)]);
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = 200;

    std::vector<stakePoolInfoS> pools;
    const uint16_t poolStatus = WebServiceQuennic::ReadStakePoolReply(walletType, &reply, &pools);
    if (!pools.empty() && !MayHoldRecords(poolStatus))
        __builtin_trap();

    std::vector<dRepInfoS> dReps;
    const uint16_t dRepStatus = WebServiceQuennic::ReadDrepReply(walletType, &reply, &dReps);
    if (!dReps.empty() && !MayHoldRecords(dRepStatus))
        __builtin_trap();
    for (const dRepInfoS& dRep : dReps)
        if (dRep.hash.empty() || dRep.hash[0] > 1)
            __builtin_trap();

    std::vector<walletStakingInfoS> states;
    const uint16_t stateStatus = WebServiceQuennic::ReadWalletStakingReply(walletType, &reply, &states);
    if (!states.empty() && !MayHoldRecords(stateStatus))
        __builtin_trap();
    for (const walletStakingInfoS& state : states) {
        if (state.delegatedRepresentative.empty())
            __builtin_trap();
        if (!state.dRepId.empty() && state.dRepId.rfind("drep1", 0) != 0)
            __builtin_trap();
    }

    std::vector<metaTransactionDetailS> exchanges;
    const uint16_t historyStatus = WebServiceQuennic::ReadMetaTransactionsReply(&reply, &exchanges);
    if (!exchanges.empty() && historyStatus != EC_NO_ERROR)
        __builtin_trap();
    return 0;
}
