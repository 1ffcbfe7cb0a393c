// The fake's history exports. Each notes what it was handed (FakeHistories.h),
// answers its scripted status (FakeCore.h: gate, hook, status) and, on
// 0x9000, writes back what the test scripted. tl_MetaTransactions runs its
// completion only when it accepted the request, as the library does.

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "app/testing/fakelib/FakeCore.h"
#include "app/testing/fakelib/FakeHistories.h"
#include "devicelib/api/tarvolib.h"

namespace fakelib::histories {
namespace {

// Scripts the history exports and remembers what they were handed, with one mutex over both. An
// export builds a Seen from its arguments and notes it before Enter, so the entry shows the
// caller's buffers as they were on arrival. After Enter it locks the state and copies the scripted
// values out, so a hook can still change what the running call delivers. Completions of accepted
// meta calls either run inside the export or wait in the state for completeMeta, and in both cases
// run with the mutex free.
struct State {
    std::mutex mutex;
    std::vector<Seen> seen;
    std::vector<transactionDataS> history;
    std::string historySource;
    size_t historyLeftOut = 0;
    transactionDataS details;
    std::string detailsSource;
    bool detailsAlways = false;
    std::vector<uint8_t> states;
    uint64_t count = 0;
    bool metaBefore = false;
    uint16_t metaStatus = EC_NO_ERROR;
    std::vector<metaTransactionDetailS> metaRecords;
    std::vector<tlMetaTransactionsCompletion> waiting;
};

State& S()
{
    static State state;
    return state;
}

void Note(Seen seen)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    S().seen.push_back(std::move(seen));
}

// Starts the entry with what most of these exports have in common; the text is copied because the
// caller's pointer need not outlive the call. A null text is noted as an empty one.
Seen Begin(const char* name, walletTypeE walletType, const char* text)
{
    Seen seen;
    seen.name = name;
    seen.walletType = static_cast<uint32_t>(walletType);
    if (text != nullptr)
        seen.text = text;
    return seen;
}

// Judges by these fields alone; a change to some other field of the record would go unnoticed.
bool IsDefault(const transactionDataS& record)
{
    const transactionDataS fresh;
    return record.txId == fresh.txId && record.inputs.empty() && record.outputs.empty() && record.size == fresh.size
           && record.time == fresh.time && record.extraInfo == fresh.extraInfo;
}

}  // namespace

void reset()
{
    std::lock_guard<std::mutex> lock(S().mutex);
    S().seen.clear();
    S().history.clear();
    S().historySource.clear();
    S().historyLeftOut = 0;
    S().details = transactionDataS{};
    S().detailsSource.clear();
    S().detailsAlways = false;
    S().states.clear();
    S().count = 0;
    S().metaBefore = false;
    S().metaStatus = EC_NO_ERROR;
    S().metaRecords.clear();
    // Waiting completions are discarded here without being run, so a test that needs them must
    // call completeMeta first.
    S().waiting.clear();
}

std::vector<Seen> seen(const std::string& name)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    std::vector<Seen> found;
    // Copies the matching entries in the order they were noted, so the result stays valid when
    // later calls add to the log.
    for (const Seen& one : S().seen)
        if (one.name == name)
            found.push_back(one);
    return found;
}

void setHistory(std::vector<transactionDataS> records, std::string source, size_t leftOut)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    S().history = std::move(records);
    S().historySource = std::move(source);
    S().historyLeftOut = leftOut;
}

void setDetails(transactionDataS record, std::string source, bool always)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    S().details = std::move(record);
    S().detailsSource = std::move(source);
    S().detailsAlways = always;
}

void setStates(std::vector<uint8_t> states)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    S().states = std::move(states);
}

void setCount(uint64_t count)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    S().count = count;
}

void setMetaBefore(bool before, uint16_t status, std::vector<metaTransactionDetailS> records)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    // Decides for calls that reach this state afterwards; completions already waiting stay there
    // until completeMeta. The status and records are used only when before is true.
    S().metaBefore = before;
    S().metaStatus = status;
    S().metaRecords = std::move(records);
}

size_t completeMeta(uint16_t status, const std::vector<metaTransactionDetailS>& records)
{
    std::vector<tlMetaTransactionsCompletion> waiting;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        // Emptying the list under the mutex and running the completions outside it lets one of
        // them make a new meta call. A completion that call leaves waiting belongs to the next
        // completeMeta.
        waiting.swap(S().waiting);
    }
    for (const auto& completion : waiting)
        completion(status, records);
    return waiting.size();
}

}  // namespace fakelib::histories

using fakelib::histories::Seen;

TL_EXPORT uint16_t tl_Transactions(walletTypeE walletType, const char* addresses,
                                   std::vector<transactionDataS>* transactions, const char* filter,
                                   std::string* sourceInfo, size_t* leftOut)
{
    Seen seen = fakelib::histories::Begin("tl_Transactions", walletType, addresses);
    // Noted apart from the text, because a null filter and an empty one both leave the contract
    // empty.
    seen.contractNull = filter == nullptr;
    if (filter != nullptr)
        seen.contract = filter;
    // False for a null list as well as for one that already holds records.
    seen.outputWasDefault = transactions != nullptr && transactions->empty();
    fakelib::histories::Note(std::move(seen));
    const uint16_t status = fakelib::Enter("tl_Transactions", 0);
    // A rate limit still hands over what was fetched before it.
    if (status != EC_NO_ERROR && status != EC_PREVIOUS_COMMAND_NOT_COMPLETED)
        return status;
    auto& s = fakelib::histories::S();
    // Taken only after Enter has returned; holding it through the gate would block a test that
    // calls seen or a setter meanwhile.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (transactions != nullptr)
        *transactions = s.history;
    if (sourceInfo != nullptr)
        *sourceInfo = s.historySource;
    if (leftOut != nullptr)
        *leftOut += s.historyLeftOut;
    return status;
}

TL_EXPORT uint16_t tl_TransactionDetails(walletTypeE walletType, const char* transactionId,
                                         transactionDataS* transaction, char* sourceInfo)
{
    Seen seen = fakelib::histories::Begin("tl_TransactionDetails", walletType, transactionId);
    seen.outputWasDefault = transaction != nullptr && fakelib::histories::IsDefault(*transaction);
    if (sourceInfo != nullptr)
        seen.sourceOnEntry.assign(sourceInfo, sourceInfo + 128);
    fakelib::histories::Note(std::move(seen));
    const uint16_t status = fakelib::Enter("tl_TransactionDetails", 0);
    auto& s = fakelib::histories::S();
    std::lock_guard<std::mutex> lock(s.mutex);
    // With detailsAlways set, a failing call still fills the record and the text and then answers
    // its failure status, which lets a test check that the caller ignores them.
    if (status != EC_NO_ERROR && !s.detailsAlways)
        return status;
    if (transaction != nullptr)
        *transaction = s.details;
    // The buffer holds 128 bytes, its text ended by a NUL.
    if (sourceInfo != nullptr) {
        // A source of 200 characters is cut to 127 with the NUL at index 127. One of 3 characters
        // puts the NUL at index 3 and leaves the bytes after it unchanged.
        const size_t n = std::min<size_t>(s.detailsSource.size(), 127);
        std::memcpy(sourceInfo, s.detailsSource.data(), n);
        sourceInfo[n] = '\0';
    }
    return status;
}

TL_EXPORT uint16_t tl_TransactionStatus(walletTypeE walletType, const char* transactionIds, uint8_t* statuses,
                                        int count)
{
    Seen seen = fakelib::histories::Begin("tl_TransactionStatus", walletType, transactionIds);
    seen.count = count;
    // A count of zero or less notes no states; the count itself is noted as it came.
    if (statuses != nullptr && count > 0)
        seen.states.assign(statuses, statuses + count);
    fakelib::histories::Note(std::move(seen));
    const uint16_t status = fakelib::Enter("tl_TransactionStatus", 0);
    if (status != EC_NO_ERROR)
        return status;
    auto& s = fakelib::histories::S();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The count is raised to at least 0 before the cast, since -1 would become a huge size_t and
    // let the loop write. With 2 scripted states and a count of 3, the third status keeps the
    // value it had on entry.
    for (size_t i = 0; statuses != nullptr && i < s.states.size() && i < static_cast<size_t>(std::max(count, 0)); ++i)
        statuses[i] = s.states[i];
    return status;
}

TL_EXPORT uint16_t tl_OutboundTransactionsCount(walletTypeE walletType, const char* address, uint64_t* count)
{
    fakelib::histories::Note(fakelib::histories::Begin("tl_OutboundTransactionsCount", walletType, address));
    const uint16_t status = fakelib::Enter("tl_OutboundTransactionsCount", 0);
    if (status != EC_NO_ERROR)
        return status;
    auto& s = fakelib::histories::S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (count != nullptr)
        *count = s.count;
    return status;
}

TL_EXPORT uint16_t tl_MetaTransactions(const std::string* crypto, const std::vector<std::string>* addresses,
                                       const std::vector<std::string>* unused,
                                       tlMetaTransactionsCompletion completion)
{
    // Built without Begin, because this call names its currency by text and has no wallet type to
    // note.
    Seen seen;
    seen.name = "tl_MetaTransactions";
    if (crypto != nullptr)
        seen.typeName = *crypto;
    if (addresses != nullptr)
        seen.addresses = *addresses;
    seen.unusedSize = unused != nullptr ? unused->size() : 0;
    fakelib::histories::Note(std::move(seen));
    const uint16_t status = fakelib::Enter("tl_MetaTransactions", 0);
    // An accepted call without a completion ends here too, so nothing empty is put in the waiting
    // list.
    if (status != EC_NO_ERROR || !completion)
        return status;
    auto& s = fakelib::histories::S();
    // A unique_lock, because the mutex has to be released before the completion runs further down.
    std::unique_lock<std::mutex> lock(s.mutex);
    if (!s.metaBefore) {
        s.waiting.push_back(std::move(completion));
        return status;
    }
    // Copied while locked, because once the mutex is free the completion or another thread may
    // call setMetaBefore or reset and change the originals.
    const uint16_t answer = s.metaStatus;
    const std::vector<metaTransactionDetailS> records = s.metaRecords;
    lock.unlock();
    // The scripted answer goes to the completion alone. The export returns the status from Enter,
    // so a call can be accepted with 0x9000 and still deliver a failure.
    completion(answer, records);
    return status;
}
