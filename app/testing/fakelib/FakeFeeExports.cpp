// The fake's fee-range and currency-information exports: each records what
// it was asked and, when it answers 0x9000, delivers its scripted answers
// through the completion before it returns (FakeBalances.h).

#include <mutex>

#include "app/testing/fakelib/FakeBalances.h"
#include "app/testing/fakelib/FakeCore.h"

namespace fakelib {

namespace {

// Holds the scripted answers and the logs of the fee and currency-information calls behind one
// mutex. An export logs its request and copies the answers in one locked step, enters through
// Enter, and then runs the completion on the calling thread with the mutex free. A completion can
// therefore use the controls or call an export again.
struct FeeState {
    std::mutex mutex;
    std::vector<FeeAnswer> feeAnswers;
    std::vector<InfoAnswer> infoAnswers;
    std::vector<FeeCall> feeCalls;
    std::vector<FeeCall> infoCalls;
};

FeeState& F()
{
    static FeeState state;
    return state;
}

}  // namespace

void setFeeAnswers(std::vector<FeeAnswer> answers)
{
    std::lock_guard<std::mutex> lock(F().mutex);
    // Calls copy the answers without using them up, so the same list serves later calls until it
    // is replaced or reset.
    F().feeAnswers = std::move(answers);
}

void setInfoAnswers(std::vector<InfoAnswer> answers)
{
    std::lock_guard<std::mutex> lock(F().mutex);
    F().infoAnswers = std::move(answers);
}

std::vector<FeeCall> feeCalls()
{
    std::lock_guard<std::mutex> lock(F().mutex);
    return F().feeCalls;
}

std::vector<FeeCall> infoCalls()
{
    std::lock_guard<std::mutex> lock(F().mutex);
    return F().infoCalls;
}

void resetFees()
{
    std::lock_guard<std::mutex> lock(F().mutex);
    F().feeAnswers.clear();
    F().infoAnswers.clear();
    F().feeCalls.clear();
    F().infoCalls.clear();
}

}  // namespace fakelib

using namespace fakelib;

TL_EXPORT uint16_t tl_MinMaxFees(const std::vector<walletTypeE>* walletTypes, tlMinMaxFeesCompletion completion)
{
    std::vector<FeeAnswer> answers;
    {
        std::lock_guard<std::mutex> lock(F().mutex);
        F().feeCalls.push_back({walletTypes != nullptr ? *walletTypes : std::vector<walletTypeE>(), false});
        // Copied before Enter, so answers set by a hook or while the call waits at its gate apply
        // to later calls and not to this one.
        answers = F().feeAnswers;
    }
    const uint16_t status = Enter("tl_MinMaxFees", 0);
    // Two answers run the completion twice; with no answers scripted the call succeeds and the
    // completion is not run at all.
    if (status == EC_NO_ERROR && completion)
        for (const FeeAnswer& answer : answers)
            completion(answer.status, answer.fees);
    return status;
}

TL_EXPORT uint16_t tl_CurrencyInfo(const std::vector<walletTypeE>* walletTypes,
                                   tlCurrencyInfoCompletion completion, bool localEvm)
{
    std::vector<InfoAnswer> answers;
    {
        std::lock_guard<std::mutex> lock(F().mutex);
        // The flag lands in onlyInternal, which fee calls log as false.
        F().infoCalls.push_back({walletTypes != nullptr ? *walletTypes : std::vector<walletTypeE>(), localEvm});
        answers = F().infoAnswers;
    }
    const uint16_t status = Enter("tl_CurrencyInfo", 0);
    if (status == EC_NO_ERROR && completion)
        for (const InfoAnswer& answer : answers)
            completion(answer.status, answer.info);
    return status;
}
