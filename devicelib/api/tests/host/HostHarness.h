#pragma once
// The host test program: it links the built libtarvolib exactly as the
// program does and drives every export through scenarios, against simulated
// devices (the program's own hid_* functions, which the library binds to)
// and the local HTTPS test services (whose authority and port the library of
// a test build takes from the environment).
//
// A scenario is a function registered with HOST_SCENARIO; scenarios run one
// after the other in their order, in one process, with one library. Checks
// record a failure and go on; HT_REQUIRE leaves the scenario. Every export is
// called through TL(...), which records its name: the run fails unless the
// exports called are exactly the 97 of the library's table.

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "devicelib/api/tarvolib.h"
#include "devicelib/api/tests/HostRecorder.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/webservice/tests/server/TestServer.h"

namespace hosttest {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

// ---------------------------------------------------------------------------
// Scenarios
// ---------------------------------------------------------------------------

using ScenarioFunction = void (*)();

struct RegisterScenario {
    RegisterScenario(int order, const char* name, ScenarioFunction run);
};

#define HOST_SCENARIO(order, name, function)                                                  \
    static void function();                                                                   \
    static const ::hosttest::RegisterScenario function##Registration(order, name, &function); \
    static void function()

// ---------------------------------------------------------------------------
// Export calls
// ---------------------------------------------------------------------------

// Notes that the export `name` was called (by the running scenario).
void RecordCall(const char* name);
std::set<std::string> CalledExports();

// Calls an export and records it: TL(tl_Devices, ids, &count).
#define TL(function, ...) (::hosttest::RecordCall(#function), function(__VA_ARGS__))

// ---------------------------------------------------------------------------
// Checks
// ---------------------------------------------------------------------------

void Fail(const char* file, int line, const std::string& what);
// The running scenario's failures so far.
size_t FailureCount();

template <class T>
std::string Show(const T& value)
{
    if constexpr (std::is_same_v<T, uint16_t>) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(value));
        return text;
    } else if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, bool>) {
        return std::to_string(static_cast<unsigned>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (requires(std::ostream& o, const T& v) { o << v; }) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else {
        return "(value)";
    }
}

template <class A, class B>
bool CheckEq(const char* file, int line, const char* aText, const char* bText, const A& a, const B& b)
{
    if (a == b)
        return true;
    Fail(file, line, std::string(aText) + " == " + bText + "  (" + Show(a) + " vs " + Show(b) + ")");
    return false;
}

#define HT_CHECK(condition) \
    ((condition) ? true : (::hosttest::Fail(__FILE__, __LINE__, #condition), false))
#define HT_CHECK_EQ(a, b) ::hosttest::CheckEq(__FILE__, __LINE__, #a, #b, (a), (b))
// Leaves the scenario (a void function) when the condition fails.
#define HT_REQUIRE(condition)      \
    do {                           \
        if (!HT_CHECK(condition))  \
            return;                \
    } while (0)
#define HT_REQUIRE_EQ(a, b)         \
    do {                            \
        if (!HT_CHECK_EQ(a, b))     \
            return;                 \
    } while (0)

// ---------------------------------------------------------------------------
// "Too small, grow and retry"
// ---------------------------------------------------------------------------

// Reads a variable-size output the way a host must: first with no room (a
// one-element buffer announced as capacity 0), which must answer 0x6700 with
// the needed size written back and the buffer untouched (or 0x9000 with size
// 0 when there is nothing); then with one element too few where that is
// possible, which must answer 0x6700 again; then with exactly the size
// written back. `call(buffer, &capacity)` calls the export. The result holds
// what the last call wrote; the status is the last call's (any status other
// than 0x6700 and 0x9000 is handed back at once).
template <class T, class Capacity>
uint16_t GrowAndRetry(std::vector<T>& result, const std::function<uint16_t(T*, Capacity*)>& call)
{
    result.clear();
    std::vector<T> probe(1);
    // A pattern shows whether anything was written; only for plain records.
    if constexpr (std::is_trivially_copyable_v<T>)
        std::memset(static_cast<void*>(probe.data()), 0xA5, sizeof(T));
    std::vector<T> untouched = probe;
    Capacity capacity = 0;
    uint16_t status = call(probe.data(), &capacity);
    if (status == EC_NO_ERROR) {
        HT_CHECK_EQ(static_cast<uint64_t>(capacity), 0u);
        return status;
    }
    if (status != EC_WRONG_LENGTH)
        return status;
    HT_CHECK(capacity > 0);
    if constexpr (std::is_trivially_copyable_v<T>)
        HT_CHECK(std::memcmp(probe.data(), untouched.data(), sizeof(T)) == 0);
    const Capacity needed = capacity;
    if (needed > 1) {
        std::vector<T> shortBuffer(static_cast<size_t>(needed));
        Capacity less = needed - 1;
        HT_CHECK_EQ(call(shortBuffer.data(), &less), static_cast<uint16_t>(EC_WRONG_LENGTH));
        HT_CHECK_EQ(static_cast<uint64_t>(less), static_cast<uint64_t>(needed));
    }
    result.assign(static_cast<size_t>(needed), T{});
    capacity = needed;
    status = call(result.data(), &capacity);
    if (status == EC_NO_ERROR) {
        HT_CHECK(capacity <= needed);
        result.resize(static_cast<size_t>(capacity));
    } else {
        result.clear();
    }
    return status;
}

// ---------------------------------------------------------------------------
// The host's callbacks, the local services, the simulated devices
// ---------------------------------------------------------------------------

// The host that every tl_Init of the run registers (once: a second
// registration would make it hear everything twice).
hostrec::Host& Recorder();
// The thread that runs the scenarios (the host's "interface thread").
std::thread::id MainThread();

// The local HTTPS server playing the node service, the explorers and the
// update server. The library reaches 127.0.0.1 on the https port through it.
wstest::TestServer& Server();
// Replaces the server's routes (a JSON script, see testserver.py) and
// clears its request log.
bool Script(const std::string& json);

// A private data folder (XDG_DATA_HOME) for the view-only devices.
const std::string& DataFolder();

// The firmware-version reply of a simulated device.
std::string FirmwareJson(int major, int minor);

// Plugs a simulated device configured by `configure` (before anything can
// see it), waits for the library to announce it (CM_DeviceAdded) and answers
// its id; 0 when no announcement came.
uint8_t PlugAndWait(std::shared_ptr<sim::SimDevice>* device,
                    const std::function<void(sim::SimDevice&)>& configure = {});
// Pulls the device and waits for CM_DeviceRemoved; answers the id announced.
uint8_t UnplugAndWait(sim::SimDevice& device);

// Waits, in short steps, until the condition holds or the limit passes.
using hostrec::WaitUntil;

// The C library's time(), which this program gives the library (exported,
// as its hid_* functions are): the system clock's second, or while a TimeLag
// lives the second of the system clock set back by its lag. time() trails
// the system clock by up to milliseconds just after a second begins; a lag
// of seconds makes that moment last, for the checks of what the library
// stamps with one clock and judges with another.
class TimeLag {
public:
    explicit TimeLag(std::chrono::milliseconds lag);
    ~TimeLag();
    TimeLag(const TimeLag&) = delete;
    TimeLag& operator=(const TimeLag&) = delete;
};

// Runs every scenario in order, checks the exports called against the table
// (one name per line, '#' comments) and prints the summary; 0 when all passed.
int RunAll(const std::string& exportTable);

// Text helpers for byte buffers.
std::string Hex(const Bytes& bytes);
Bytes FromHex(const std::string& hex);

}  // namespace hosttest
