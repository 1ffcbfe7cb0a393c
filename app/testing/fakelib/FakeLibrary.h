#pragma once
// The controls of the fake libtarvolib: a stand-in with the library's
// exported signatures for what the real library cannot be made to do on
// demand. Per export (by its name, "tl_WalletTypes"):
//   - a gate that holds every call until released, to fill the worker limit
//     or to end the program while a call is blocked;
//   - the status words to answer, call by call (the last one repeats), and
//     the size or count to write back with them;
//   - a hook that runs inside the call, before it returns (a completion
//     called before the export returns, a check of what the caller handed);
//   - the log of every call with its thread;
//   - the secret buffers passed (passwords, PINs, keys): where they live, so
//     that a test can read them after the call and prove they were wiped.
// Exports that a test did not script answer 0x9000 and write back nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace fakelib {

struct Call {
    std::string name;
    uint8_t device = 0;
    std::thread::id thread;
};

// One secret buffer as the caller handed it: its place and its bytes at the
// moment of the call. Read `data` only while the caller still owns it.
struct Secret {
    std::string name;
    const uint8_t* data = nullptr;
    size_t size = 0;
    std::vector<uint8_t> atCall;
    // The bytes at that place now.
    std::vector<uint8_t> now() const { return std::vector<uint8_t>(data, data + size); }
};

// Forgets every script, gate, hook, log and capture (and releases held calls).
void reset();

// Status words answered by the export's calls, in order; the last repeats.
void setStatuses(const std::string& name, std::vector<uint16_t> statuses);
// The size (or count) the export writes back with a 0x6700 answer.
void setNeededSize(const std::string& name, uint32_t size);
// The wallet types tl_WalletTypes writes (as many as fit).
void setWalletTypes(std::vector<uint32_t> types);

// Gates: hold() makes every later call of the export wait inside the call
// until release(); waitHeld(n) waits until n calls are waiting.
void hold(const std::string& name);
void release(const std::string& name);
bool waitHeld(const std::string& name, size_t count, int milliseconds = 90000);
size_t heldCount(const std::string& name);

// Runs inside each call of the export, after its gate and before it answers.
void setHook(const std::string& name, std::function<void()> hook);

std::vector<Call> calls();
size_t callCount(const std::string& name);
// The capacities the export's calls were given (buffer sizes), in order.
std::vector<uint32_t> capacities(const std::string& name);
std::vector<Secret> secrets();

}  // namespace fakelib
