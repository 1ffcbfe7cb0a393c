// The fake's Cardano staking exports. Each answers its scripted status; when
// that is 0x9000 it runs the completion before it returns, with the status
// scripted for "<export> completion" and no records.

#include "app/testing/fakelib/FakeCore.h"
#include "devicelib/api/tarvolib.h"

namespace {

template <class Records, class Completion>
uint16_t Answer(const char* name, const char* completionName, const Completion& completion)
{
    const uint16_t status = fakelib::Enter(name, 0);
    if (status != EC_NO_ERROR || !completion)
        return status;
    completion(fakelib::Enter(completionName, 0), Records());
    return status;
}

}  // namespace

TL_EXPORT uint16_t tl_StakePoolInfo(walletTypeE, const char*, tlStakePoolInfoCompletion completion)
{
    return Answer<std::vector<stakePoolInfoS>>("tl_StakePoolInfo", "tl_StakePoolInfo completion", completion);
}

TL_EXPORT uint16_t tl_DrepInfo(walletTypeE, const char*, tlDrepInfoCompletion completion)
{
    return Answer<std::vector<dRepInfoS>>("tl_DrepInfo", "tl_DrepInfo completion", completion);
}

TL_EXPORT uint16_t tl_WalletStakingInfo(walletTypeE, const char*, tlWalletStakingInfoCompletion completion)
{
    return Answer<std::vector<walletStakingInfoS>>("tl_WalletStakingInfo", "tl_WalletStakingInfo completion",
                                                   completion);
}
