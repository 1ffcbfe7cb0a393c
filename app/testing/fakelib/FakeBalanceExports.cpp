// The fake's balance exports: the ordinary balance keeps its completion for
// the test to run, the NFT and spender exports write the scripted records,
// and every call is recorded with what it was handed (FakeBalances.h).

#include "app/testing/fakelib/FakeBalances.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "app/testing/fakelib/FakeCore.h"

namespace fakelib {
namespace {

// Keeps the scripted replies and a log of the balance calls behind one mutex, shared by the test's
// controls and the exports. An export copies its arguments into the log first, then calls Enter
// with the mutex released, and takes it again to keep the completion or copy records out. A call
// waiting at its gate is therefore already visible to the test, and a hook can use the controls
// without blocking on this mutex, which is not recursive.
struct BalanceState {
    std::mutex mutex;
    std::vector<WalletBalanceCall> balanceCalls;
    std::vector<tlBalanceCompletion> kept;
    std::vector<nftBalanceS> nfts;
    std::vector<NftCall> nftCalls;
    std::vector<balanceReply> spenderReplies;
    std::vector<SpenderCall> spenderCalls;
};

// Built on first use, which C++ makes thread-safe, so it is ready whichever thread or static
// initializer asks first.
BalanceState& B()
{
    static BalanceState state;
    return state;
}

}  // namespace

std::vector<WalletBalanceCall> walletBalanceCalls()
{
    std::lock_guard<std::mutex> lock(B().mutex);
    return B().balanceCalls;
}

size_t completeBalances(uint16_t status, const std::unordered_map<std::string, balanceReply>& balances)
{
    std::vector<tlBalanceCompletion> kept;
    {
        std::lock_guard<std::mutex> lock(B().mutex);
        // Taken out under the mutex and run after its release, so a completion can read the log or
        // make another balance call. A completion kept by such a call waits for the next
        // completeBalances and is not in this count.
        kept.swap(B().kept);
    }
    for (const tlBalanceCompletion& completion : kept)
        completion(status, balances);
    return kept.size();
}

void setNftRecords(std::vector<nftBalanceS> records)
{
    std::lock_guard<std::mutex> lock(B().mutex);
    B().nfts = std::move(records);
}

std::vector<NftCall> nftCalls()
{
    std::lock_guard<std::mutex> lock(B().mutex);
    return B().nftCalls;
}

void setSpenderReplies(std::vector<balanceReply> replies)
{
    std::lock_guard<std::mutex> lock(B().mutex);
    B().spenderReplies = std::move(replies);
}

std::vector<SpenderCall> spenderCalls()
{
    std::lock_guard<std::mutex> lock(B().mutex);
    return B().spenderCalls;
}

void resetBalances()
{
    std::lock_guard<std::mutex> lock(B().mutex);
    auto& b = B();
    b.balanceCalls.clear();
    // Dropped without being run.
    b.kept.clear();
    b.nfts.clear();
    b.nftCalls.clear();
    b.spenderReplies.clear();
    b.spenderCalls.clear();
}

}  // namespace fakelib

using namespace fakelib;

TL_EXPORT uint16_t tl_WalletBalance(walletTypeE walletType, const std::vector<std::string>* addresses,
                                    const std::string* contract, tlBalanceCompletion completion)
{
    {
        std::lock_guard<std::mutex> lock(B().mutex);
        B().balanceCalls.push_back({static_cast<uint32_t>(walletType),
                                    addresses != nullptr ? *addresses : std::vector<std::string>(),
                                    contract != nullptr ? *contract : std::string()});
    }
    const uint16_t status = Enter("tl_WalletBalance", 0);
    if (status == EC_NO_ERROR) {
        std::lock_guard<std::mutex> lock(B().mutex);
        B().kept.push_back(std::move(completion));
    }
    return status;
}

TL_EXPORT uint16_t tl_WalletNftBalance(walletTypeE walletType, const char* addresses, nftBalanceS* nfts,
                                       uint64_t* count)
{
    const uint64_t capacity = count != nullptr ? *count : 0;
    {
        std::lock_guard<std::mutex> lock(B().mutex);
        B().nftCalls.push_back({static_cast<uint32_t>(walletType), addresses != nullptr ? addresses : "", capacity});
    }
    uint16_t status = Enter("tl_WalletNftBalance", 0, static_cast<uint32_t>(capacity));
    // A scripted 0x6700 goes on from here, so that it too reports the number of records.
    if (count == nullptr || (status != EC_NO_ERROR && status != EC_WRONG_LENGTH))
        return status;
    std::lock_guard<std::mutex> lock(B().mutex);
    const std::vector<nftBalanceS>& records = B().nfts;
    *count = records.size();
    // With 3 records and a capacity of 2 the count becomes 3 and nothing is copied; a second call
    // with room for 3 then gets them.
    if (capacity < records.size())
        return EC_WRONG_LENGTH;
    if (status == EC_NO_ERROR && !records.empty())
        std::memcpy(nfts, records.data(), records.size() * sizeof(nftBalanceS));
    return status;
}

TL_EXPORT uint16_t tl_SpenderBalance(walletTypeE walletType, const char* owners, balanceReply* replies,
                                     uint32_t count, const char* contract, const char* spender)
{
    {
        std::lock_guard<std::mutex> lock(B().mutex);
        B().spenderCalls.push_back({static_cast<uint32_t>(walletType), owners != nullptr ? owners : "", count,
                                    contract != nullptr ? contract : "", spender != nullptr ? spender : ""});
    }
    const uint16_t status = Enter("tl_SpenderBalance", 0, count);
    if (status != EC_NO_ERROR)
        return status;
    std::lock_guard<std::mutex> lock(B().mutex);
    // Five replies for a count of 2 copy two. Two replies for a count of 5 leave the last three
    // entries as the caller had them, and the count, passed by value, does not tell it so.
    const size_t fit = std::min<size_t>(count, B().spenderReplies.size());
    if (fit != 0)
        std::memcpy(replies, B().spenderReplies.data(), fit * sizeof(balanceReply));
    return status;
}
