/*
 * Runs the registered scenarios one after another in a single process and turns what they did into
 * a summary and an exit status. Registration fills a list during static initialisation; RunAll
 * then checks the export table, sets up the data folder, the local server and the environment, and
 * only after that runs the scenarios. While one runs, its checks and export calls land in one
 * mutex-guarded state and the library's callbacks in one recorder, and RunAll reads both back
 * afterwards. The accessors for the server and the data folder depend on that setup, so they
 * belong inside scenarios. The file also defines the process's time().
 */
#include "devicelib/api/tests/host/HostHarness.h"
#include "devicelib/api/tests/TemporaryFolder.h"

#include "shared/tools/TSTools.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include <time.h>

namespace hosttest {
namespace {

struct ScenarioEntry {
    int order = 0;
    std::string name;
    ScenarioFunction run = nullptr;
};

// A function-local static, because RegisterScenario objects in other source files are constructed
// during static initialisation, in no fixed order between files; the list has to exist at the
// first push_back.
std::vector<ScenarioEntry>& Scenarios()
{
    static std::vector<ScenarioEntry> scenarios;
    return scenarios;
}

// What the running scenario did; written by the scenario's thread and, for
// calls, by any thread the scenario starts.
struct RunState {
    std::mutex mutex;
    std::set<std::string> called;           // whole run
    std::set<std::string> calledInScenario; // running scenario
    std::vector<std::string> failures;      // running scenario
    std::string scenario;
};

RunState& State()
{
    static RunState state;
    return state;
}

std::thread::id mainThread;
wstest::TestServer* server = nullptr;
std::string dataFolder;

}  // namespace

RegisterScenario::RegisterScenario(int order, const char* name, ScenarioFunction run)
{
    Scenarios().push_back({order, name, run});
}

// Sets keep one entry per name, so the counts are of distinct exports, however often each is
// called.
void RecordCall(const char* name)
{
    auto& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.called.insert(name);
    state.calledInScenario.insert(name);
}

std::set<std::string> CalledExports()
{
    auto& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.called;
}

// Keeps only the part after the last slash: "host/main.cpp" and 12 give "main.cpp:12". The lock is
// held through the print because the line also reads the running scenario's name.
void Fail(const char* file, int line, const std::string& what)
{
    const char* base = std::strrchr(file, '/');
    const std::string where = std::string(base != nullptr ? base + 1 : file) + ":" + std::to_string(line);
    auto& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.failures.push_back(where + ": " + what);
    std::fprintf(stderr, "  FAILED %s [%s]\n", (where + ": " + what).c_str(), state.scenario.c_str());
}

size_t FailureCount()
{
    auto& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.failures.size();
}

hostrec::Host& Recorder()
{
    static hostrec::Host host;
    return host;
}

std::thread::id MainThread() { return mainThread; }

wstest::TestServer& Server() { return *server; }

// The request log is reset only once the new script is accepted; after a false the old log may
// still be there.
bool Script(const std::string& json)
{
    return server->Script(json) && server->Reset();
}

const std::string& DataFolder() { return dataFolder; }

std::string FirmwareJson(int major, int minor)
{
    return R"({"type":"SIM","major":)" + std::to_string(major) + R"(,"minor":)" + std::to_string(minor)
           + R"(,"revision":1,"protoVer":"1.2","date":"2024-05-17"})";
}

namespace {

using hostrec::CountOf;

uint8_t LastIdOf(uint32_t message) { return hostrec::LastDeviceId(Recorder(), message); }

// Without a udev event the library re-scans every second.
constexpr auto kArrivalWait = 90s;

}  // namespace

uint8_t PlugAndWait(std::shared_ptr<sim::SimDevice>* device, const std::function<void(sim::SimDevice&)>& configure)
{
    // Counted before plugging, since the announcement can come before the wait begins. With two
    // additions already recorded, the wait ends at the third. The id answered is that of the
    // latest addition, so plug one device at a time.
    const size_t before = CountOf(Recorder().Events(), CM_DeviceAdded);
    auto plugged = sim::SimDevices::Plug(configure);
    if (device != nullptr)
        *device = plugged;
    const bool arrived = Recorder().WaitFor(
        [&](const std::vector<hostrec::HostEvent>& events) { return CountOf(events, CM_DeviceAdded) > before; },
        kArrivalWait);
    return arrived ? LastIdOf(CM_DeviceAdded) : 0;
}

uint8_t UnplugAndWait(sim::SimDevice& device)
{
    const size_t before = CountOf(Recorder().Events(), CM_DeviceRemoved);
    device.Unplug();
    const bool left = Recorder().WaitFor(
        [&](const std::vector<hostrec::HostEvent>& events) { return CountOf(events, CM_DeviceRemoved) > before; },
        kArrivalWait);
    return left ? LastIdOf(CM_DeviceRemoved) : 0;
}

std::string Hex(const Bytes& bytes) { return TSTools::MakeHex(bytes, true); }

Bytes FromHex(const std::string& hex) { return TSTools::DecodeHex(hex); }

// ---------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------

namespace {

// Spaces and carriage returns go first, so an indented '#' line is still a comment and " tl_Init
// \r" reads as "tl_Init". A comment needs its own line: text after a name would become part of it.
// A file that cannot be opened gives an empty set, which RunAll rejects by its size.
std::set<std::string> ReadExportTable(const std::string& path)
{
    std::set<std::string> names;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\r'; }),
                   line.end());
        if (!line.empty() && line[0] != '#')
            names.insert(line);
    }
    return names;
}

// One row of the summary, copied out because the shared state is cleared when the next scenario
// starts.
struct ScenarioResult {
    std::string name;
    std::vector<std::string> failures;
    size_t exports = 0;
    size_t deviceEvents = 0;
    size_t logLines = 0;
    size_t callbackThreads = 0;
    bool callbackOnMain = false;
    double seconds = 0;
};

}  // namespace

int RunAll(const std::string& exportTable)
{
    mainThread = std::this_thread::get_id();
    const std::set<std::string> table = ReadExportTable(exportTable);
    // Repeated names collapse in the set, so 97 lines with one duplicate count as 96 and stop the
    // run here.
    if (table.size() != 97) {
        std::fprintf(stderr, "the export table %s lists %zu functions, not 97\n", exportTable.c_str(), table.size());
        return 1;
    }

    // The services first: the library reads their authority and port from
    // the environment when its central object is made, at the first export.
    // Removed when the program exits, after the services and the library's
    // objects made later have ended, whatever the scenarios' outcome.
    static const apitest::TemporaryFolder folder("tessaro-host-test-");
    if (folder.Path().empty()) {
        std::fprintf(stderr, "no temporary data folder\n");
        return 1;
    }
    dataFolder = folder.Path();
    // The final 1 replaces a value inherited from the caller's environment.
    setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
    static wstest::TestServer services;
    if (!services.Start()) {
        std::fprintf(stderr, "the local test server did not start\n");
        return 1;
    }
    server = &services;
    setenv("TESSARO_TEST_CA_FILE", services.CaFile().c_str(), 1);
    setenv("TESSARO_TEST_LOOPBACK_PORT", std::to_string(services.Port()).c_str(), 1);
    setenv("TESSARO_TEST_USB_RESCAN", "1", 1);

    auto scenarios = Scenarios();
    // Scenarios with equal order numbers stay in registration order, which between source files is
    // not fixed; give them different numbers when one must follow another.
    std::stable_sort(scenarios.begin(), scenarios.end(),
                     [](const ScenarioEntry& a, const ScenarioEntry& b) { return a.order < b.order; });

    std::vector<ScenarioResult> results;
    for (const auto& scenario : scenarios) {
        {
            auto& state = State();
            // The inner block frees the mutex before scenario.run(): RecordCall and Fail lock the
            // same non-recursive mutex and would otherwise deadlock. The whole-run set of calls is
            // left alone for the final comparison.
            std::lock_guard<std::mutex> lock(state.mutex);
            state.scenario = scenario.name;
            state.calledInScenario.clear();
            state.failures.clear();
        }
        std::fprintf(stderr, "[ RUN  ] %s\n", scenario.name.c_str());
        // The scenario's events are those from this index on: 40 before and 46 after means entries
        // 40 to 45. A callback that arrives late, during the next scenario, is counted there.
        const size_t eventsBefore = Recorder().Events().size();
        const auto start = std::chrono::steady_clock::now();
        scenario.run();
        const auto end = std::chrono::steady_clock::now();

        ScenarioResult result;
        result.name = scenario.name;
        result.seconds = std::chrono::duration<double>(end - start).count();
        {
            auto& state = State();
            std::lock_guard<std::mutex> lock(state.mutex);
            result.failures = state.failures;
            result.exports = state.calledInScenario.size();
        }
        const auto events = Recorder().Events();
        std::set<std::thread::id> threads;
        // Should the recorder hold fewer events than before, the loop starts at the end and counts
        // nothing.
        for (size_t i = std::min(eventsBefore, events.size()); i < events.size(); ++i) {
            const auto& event = events[i];
            if (event.message == CM_LogMessage)
                ++result.logLines;
            else
                ++result.deviceEvents;
            threads.insert(event.thread);
            if (event.thread == mainThread)
                result.callbackOnMain = true;
        }
        result.callbackThreads = threads.size();
        std::fprintf(stderr, "[ %s ] %s\n", result.failures.empty() ? " OK " : "FAIL", scenario.name.c_str());
        results.push_back(std::move(result));
    }

    // Every export of the table, and nothing else, was called.
    const std::set<std::string> called = CalledExports();
    std::vector<std::string> neverCalled;
    std::vector<std::string> unknown;
    for (const auto& name : table)
        if (!called.count(name))
            neverCalled.push_back(name);
    for (const auto& name : called)
        if (!table.count(name))
            unknown.push_back(name);

    // The summary names each scenario.
    size_t failed = 0;
    std::printf("\nlibtarvolib host test: %zu scenarios\n", results.size());
    // Eight is the length of the heading "scenario"; longer names widen the column.
    int width = 8;
    for (const auto& result : results)
        width = std::max(width, static_cast<int>(result.name.size()));
    std::printf("%-4s %-*s %7s %7s %6s %7s %7s\n", "", width, "scenario", "exports", "devmsgs", "logs", "threads",
                "seconds");
    for (const auto& result : results) {
        const bool ok = result.failures.empty();
        failed += ok ? 0 : 1;
        std::printf("%-4s %-*s %7zu %7zu %6zu %7zu %7.1f\n", ok ? "ok" : "FAIL", width, result.name.c_str(),
                    result.exports, result.deviceEvents, result.logLines, result.callbackThreads, result.seconds);
        for (const auto& failure : result.failures)
            std::printf("       %s\n", failure.c_str());
    }
    // The unknown names are a subset of those called, so the subtraction cannot wrap: 95 called
    // with 1 unknown prints 94 of 97.
    std::printf("exports called: %zu of %zu\n", called.size() - unknown.size(), table.size());
    for (const auto& name : neverCalled)
        std::printf("  never called: %s\n", name.c_str());
    for (const auto& name : unknown)
        std::printf("  not in the table: %s\n", name.c_str());
    const bool passed = failed == 0 && neverCalled.empty() && unknown.empty();
    std::printf("%s\n", passed ? "PASSED" : "FAILED");
    // Puts the summary out before the static server and folder are torn down at exit.
    std::fflush(stdout);
    return passed ? 0 : 1;
}

namespace {
// Atomic because any thread may call time() while a scenario changes the lag;
// constant-initialised, so it is valid even for calls made during static initialisation.
std::atomic<int64_t> timeLagMs{0};
}  // namespace

// There is one lag for the process, and the destructor sets it to zero rather than to an earlier
// value, so keep only one TimeLag alive at a time.
TimeLag::TimeLag(std::chrono::milliseconds lag)
{
    timeLagMs = lag.count();
}

TimeLag::~TimeLag()
{
    timeLagMs = 0;
}

}  // namespace hosttest

extern "C" time_t time(time_t* out)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Subtracts in milliseconds before cutting to seconds: 1700000000.250 with a lag of 1500 ms is
    // 1699999998750 ms, hence 1699999998.
    const int64_t ms = int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000 - hosttest::timeLagMs.load();
    // Integer division rounds toward zero, so negative times are shifted to round down: -1 ms
    // gives second -1, not 0, and -1000 ms also gives -1.
    const time_t seconds = static_cast<time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    if (out != nullptr)
        *out = seconds;
    return seconds;
}
