// The fake libtarvolib: the controls of FakeLibrary.h and the exports of
// start-up and the gateway core. Each further family of exports has a file of
// its own beside this one (Fake<Family>Exports.cpp), built the same way.

#include "app/testing/fakelib/FakeLibrary.h"
#include "app/testing/fakelib/FakeCore.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>

#include "devicelib/api/tarvolib.h"

namespace fakelib {
namespace {

// Drives each export by a script kept under its name, so that a test decides what a call answers,
// when it may go on and what runs inside it. An export calls Enter, which records the call, waits
// while the name is held, picks the status, and runs the hook once the lock is gone. The controls
// edit and read the same state under one mutex, and one condition variable wakes both held calls
// and waitHeld. A test calls hold before the export starts on its own thread, then waitHeld, then
// release; reset lets out the calls still held.
struct Script {
    std::vector<uint16_t> statuses;
    size_t answered = 0;
    uint32_t neededSize = 0;
    bool held = false;
    size_t waiting = 0;
    std::function<void()> hook;
    std::vector<uint32_t> capacities;
};

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Script> scripts;
    std::vector<Call> calls;
    std::vector<Secret> secrets;
    std::vector<uint32_t> walletTypes;
    uint64_t generation = 0;  // bumped by reset(): held calls leave
};

State& S()
{
    static State state;
    return state;
}

}  // namespace

uint16_t Enter(const char* name, uint8_t device, uint32_t capacity)
{
    auto& s = S();
    std::function<void()> hook;
    uint16_t status = EC_NO_ERROR;
    {
        std::unique_lock<std::mutex> lock(s.mutex);
        // Recorded before the gate, so a test sees a held call in calls() while it is still
        // waiting.
        s.calls.push_back({name, device, std::this_thread::get_id()});
        auto& script = s.scripts[name];
        script.capacities.push_back(capacity);
        const uint64_t generation = s.generation;
        if (script.held) {
            ++script.waiting;
            s.changed.notify_all();
            // The script is looked up by name again here and below, because reset() clears the map
            // during the wait and would leave the reference `script` dangling.
            s.changed.wait(lock, [&] { return s.generation != generation || !s.scripts[name].held; });
            // After a reset the name has a new script whose count starts at 0, and decrementing
            // that would wrap the unsigned value.
            if (s.generation == generation)
                --s.scripts[name].waiting;
        }
        auto& current = s.scripts[name];
        if (!current.statuses.empty()) {
            // The last status repeats once the list is used up: with {A, B}, calls one to three
            // take indexes 0, 1 and min(2, 1) = 1, so they answer A, B, B.
            status = current.statuses[std::min(current.answered, current.statuses.size() - 1)];
            ++current.answered;
        }
        hook = current.hook;
    }
    // Runs on the calling thread without the lock, so a hook may use the controls without
    // deadlocking. The status is already chosen, so a setStatuses made here counts from the next
    // call.
    if (hook)
        hook();
    return status;
}

uint32_t NeededSize(const char* name)
{
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.scripts[name].neededSize;
}

void CaptureSecret(const char* name, const uint8_t* data, size_t size)
{
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    Secret secret;
    secret.name = name;
    secret.data = data;
    // A null buffer is recorded with size 0 whatever length came with it. Otherwise both the
    // caller's pointer and a copy of the bytes are kept; the pointer is borrowed and readable only
    // while the caller's buffer lives.
    secret.size = data != nullptr ? size : 0;
    if (data != nullptr)
        secret.atCall.assign(data, data + size);
    s.secrets.push_back(std::move(secret));
}

std::vector<uint32_t> WalletTypesScript()
{
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.walletTypes;
}

void reset()
{
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.scripts.clear();
    s.calls.clear();
    s.secrets.clear();
    s.walletTypes.clear();
    // The new generation frees a held call even when the test holds the same name again before
    // that call's thread wakes.
    ++s.generation;
    s.changed.notify_all();
}

void setStatuses(const std::string& name, std::vector<uint16_t> statuses)
{
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto& script = s.scripts[name];
    script.statuses = std::move(statuses);
    script.answered = 0;
}

void setNeededSize(const std::string& name, uint32_t size)
{
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.scripts[name].neededSize = size;
}

void setWalletTypes(std::vector<uint32_t> types)
{
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.walletTypes = std::move(types);
}

void hold(const std::string& name)
{
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.scripts[name].held = true;
}

void release(const std::string& name)
{
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.scripts[name].held = false;
    // Calls held under other names and waitHeld share this condition variable, so waking just one
    // waiter could pick the wrong one.
    s.changed.notify_all();
}

bool waitHeld(const std::string& name, size_t count, int milliseconds)
{
    auto& s = S();
    std::unique_lock<std::mutex> lock(s.mutex);
    // False means the time ran out with fewer than `count` calls at the gate; if enough are there
    // already, it returns at once.
    return s.changed.wait_for(lock, std::chrono::milliseconds(milliseconds),
                              [&] { return s.scripts[name].waiting >= count; });
}

size_t heldCount(const std::string& name)
{
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.scripts[name].waiting;
}

void setHook(const std::string& name, std::function<void()> hook)
{
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.scripts[name].hook = std::move(hook);
}

std::vector<Call> calls()
{
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.calls;
}

size_t callCount(const std::string& name)
{
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<size_t>(
        std::count_if(s.calls.begin(), s.calls.end(), [&](const Call& call) { return call.name == name; }));
}

std::vector<uint32_t> capacities(const std::string& name)
{
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.scripts[name].capacities;
}

std::vector<Secret> secrets()
{
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.secrets;
}

}  // namespace fakelib

// ---------------------------------------------------------------------------
// The exports
// ---------------------------------------------------------------------------

// Starts (0) unless a test scripted a start error (setStatuses("tl_Init", {4})).
TL_EXPORT int tl_Init(libraryCallback, void*, int, int, uint64_t)
{
    const uint16_t status = fakelib::Enter("tl_Init", 0);
    return status == EC_NO_ERROR ? 0 : status;
}

TL_EXPORT void tl_Finish()
{
    // The status has nowhere to go, but holds, hooks and call counts still work for this export.
    fakelib::Enter("tl_Finish", 0);
}

TL_EXPORT void tl_TerminateCurrentAction(uint8_t device)
{
    fakelib::Enter("tl_TerminateCurrentAction", device);
}

TL_EXPORT uint16_t tl_WalletTypes(uint8_t device, uint32_t* walletTypes, uint16_t* count)
{
    const uint16_t capacity = count != nullptr ? *count : 0;
    const uint16_t status = fakelib::Enter("tl_WalletTypes", device, capacity);
    if (count == nullptr)
        return status;
    if (status == EC_WRONG_LENGTH) {
        *count = static_cast<uint16_t>(fakelib::NeededSize("tl_WalletTypes"));
        return status;
    }
    if (status != EC_NO_ERROR)
        return status;
    const std::vector<uint32_t> types = fakelib::WalletTypesScript();
    // A short buffer is filled, not refused: 5 scripted types with room for 3 write 3 and report
    // 3. To play the refusal, script EC_WRONG_LENGTH and set the needed size.
    const size_t written = std::min<size_t>(types.size(), capacity);
    if (written > 0)
        std::memcpy(walletTypes, types.data(), written * sizeof(uint32_t));
    *count = static_cast<uint16_t>(written);
    return status;
}
