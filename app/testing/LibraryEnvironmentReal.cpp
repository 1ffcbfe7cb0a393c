#include "app/testing/LibraryEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <mutex>

#include "devicelib/api/tarvolib.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/webservice/tests/server/TestServer.h"

namespace apptest {
namespace {

using namespace std::chrono_literals;

struct RealState {
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<wstest::TestServer> server;
    bool started = false;
    std::mutex listenerMutex;
    std::function<void(uint32_t, uint8_t)> listener;
};

RealState& State()
{
    static RealState state;
    return state;
}

// The host callback: handed to the listener, if any, then recorded. The
// listener is called under its mutex, so that clearing it waits for a call
// still running. A test that waits for the record (plugDevice) knows the
// listener has had the notice too: a device list it makes and connects
// afterwards lists the device once, never again from a relayed arrival that
// was still on its way (the library's thread, preempted between the record
// and the listener on a busy machine, did that: the device's row was listed
// twice and one stayed after its removal).
void Callback(void* user, uint32_t message, void* data)
{
    if (message != CM_LogMessage && message != CM_ServiceLimited && message != CM_ServiceSlow
        && message != CM_ServiceAnswered) {
        const bool named = message == CM_DeviceAdded || message == CM_DeviceRemoved;
        const uint8_t device = named && data != nullptr ? *static_cast<const uint8_t*>(data) : 0;
        auto& state = State();
        std::lock_guard<std::mutex> lock(state.listenerMutex);
        if (state.listener)
            state.listener(message, device);
    }
    hostrec::Host::Callback(user, message, data);
}

// Without a udev event the library re-scans for devices every second.
constexpr auto kArrivalWait = 90s;

}  // namespace

bool LibraryEnvironment::start()
{
    auto& state = State();
    if (state.started)
        return true;
    // The library reads the services' authority and port from the environment
    // when its central object is made, at the first export.
    state.folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tessaro-app-test-XXXXXX"));
    if (!state.folder->isValid())
        return false;
    qputenv("XDG_DATA_HOME", state.folder->path().toUtf8());
    state.server = std::make_unique<wstest::TestServer>();
    if (!state.server->Start())
        return false;
    setenv("TESSARO_TEST_CA_FILE", state.server->CaFile().c_str(), 1);
    setenv("TESSARO_TEST_LOOPBACK_PORT", std::to_string(state.server->Port()).c_str(), 1);
    setenv("TESSARO_TEST_USB_RESCAN", "1", 1);
    if (tl_Init(&Callback, &host(), 1, 5, 0) != 0)
        return false;
    state.started = true;
    std::atexit([] { LibraryEnvironment::stop(); });
    return true;
}

void LibraryEnvironment::stop()
{
    auto& state = State();
    if (state.started) {
        tl_Finish();
        state.started = false;
    }
    sim::SimDevices::Reset();
    state.server.reset();
    state.folder.reset();
}

bool LibraryEnvironment::isReal() { return true; }

void LibraryEnvironment::setDeviceListener(std::function<void(uint32_t, uint8_t)> listener)
{
    auto& state = State();
    std::lock_guard<std::mutex> lock(state.listenerMutex);
    state.listener = std::move(listener);
}

hostrec::Host& LibraryEnvironment::host()
{
    static hostrec::Host recorder;
    return recorder;
}

QString LibraryEnvironment::dataFolder()
{
    auto& state = State();
    return state.folder ? state.folder->path() : QString();
}

uint8_t LibraryEnvironment::plugDevice(const std::function<void(sim::SimDevice&)>& configure,
                                       std::shared_ptr<sim::SimDevice>* device)
{
    const size_t before = hostrec::CountOf(host().Events(), CM_DeviceAdded);
    auto plugged = sim::SimDevices::Plug(configure);
    if (device != nullptr)
        *device = plugged;
    const bool arrived = host().WaitFor(
        [&](const std::vector<hostrec::HostEvent>& events) {
            return hostrec::CountOf(events, CM_DeviceAdded) > before;
        },
        kArrivalWait);
    return arrived ? hostrec::LastDeviceId(host(), CM_DeviceAdded) : 0;
}

bool LibraryEnvironment::script(const std::string& json)
{
    auto& state = State();
    return state.server && state.server->Script(json) && state.server->Reset();
}

std::vector<wstest::LoggedRequest> LibraryEnvironment::requests(size_t atLeast, int waitMs)
{
    auto& state = State();
    return state.server ? state.server->Log(atLeast, waitMs) : std::vector<wstest::LoggedRequest>();
}

wstest::TestServer* LibraryEnvironment::server()
{
    return State().server.get();
}

}  // namespace apptest
