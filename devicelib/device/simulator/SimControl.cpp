// The control side of the simulated device: what tests call to script it,
// and the process-wide set of devices that the fake hidapi serves.

#include "devicelib/device/simulator/SimDeviceState.h"

#include <atomic>

namespace sim {

std::string SimRequest::Text() const
{
    size_t end = data.size();
    while (end > 0 && data[end - 1] == 0x20)
        --end;
    return std::string(data.begin(), data.begin() + end);
}

SimReply SimReply::Ok(std::string json)
{
    SimReply r;
    r.data = std::move(json);
    return r;
}

SimReply SimReply::Status(uint16_t status, std::string data)
{
    SimReply r;
    r.status = status;
    r.data = std::move(data);
    return r;
}

SimReply SimReply::Pending(int polls, SimReply result)
{
    result.pendingPolls = polls < 1 ? 1 : polls;
    return result;
}

SimReply SimReply::Held(SimReply result)
{
    result.holdPending = true;
    return result;
}

SimDevice::SimDevice(std::string path) : state_(std::make_unique<State>(std::move(path))) {}
SimDevice::~SimDevice() = default;

const std::string& SimDevice::Path() const { return state_->path; }

#define SIM_LOCK std::lock_guard lock(state_->m)

void SimDevice::SetManufacturer(std::wstring text) { SIM_LOCK; state_->manufacturer = std::move(text); }
void SimDevice::SetProduct(std::wstring text) { SIM_LOCK; state_->product = std::move(text); }
void SimDevice::SetSerial(std::wstring text) { SIM_LOCK; state_->serial = std::move(text); }
void SimDevice::SetIds(uint16_t vendorId, uint16_t productId)
{
    SIM_LOCK;
    state_->vendorId = vendorId;
    state_->productId = productId;
}
std::wstring SimDevice::Manufacturer() const { SIM_LOCK; return state_->manufacturer; }
std::wstring SimDevice::Product() const { SIM_LOCK; return state_->product; }
std::wstring SimDevice::Serial() const { SIM_LOCK; return state_->serial; }
uint16_t SimDevice::VendorId() const { SIM_LOCK; return state_->vendorId; }
uint16_t SimDevice::ProductId() const { SIM_LOCK; return state_->productId; }

void SimDevice::Unplug() { SIM_LOCK; state_->UnplugLocked(); }
bool SimDevice::Plugged() const { SIM_LOCK; return state_->plugged; }

void SimDevice::SetDeviceKey(const std::array<uint8_t, 32>& privateKey) { SIM_LOCK; state_->deviceKey = privateKey; }
void SimDevice::SetSessionTexts(const std::string& challenge, const std::string& answer)
{
    SIM_LOCK;
    state_->challenge = challenge;
    state_->answer = answer;
}
void SimDevice::SetRequireSession(bool required) { SIM_LOCK; state_->requireSession = required; }

bool SimDevice::SessionEstablished(uint32_t channelId) const
{
    SIM_LOCK;
    auto it = state_->channels.find(channelId);
    return it != state_->channels.end() && it->second.key.has_value();
}

std::optional<std::array<uint8_t, 32>> SimDevice::SessionKey(uint32_t channelId) const
{
    SIM_LOCK;
    auto it = state_->channels.find(channelId);
    if (it == state_->channels.end())
        return std::nullopt;
    return it->second.key;
}

std::vector<uint32_t> SimDevice::Channels() const
{
    SIM_LOCK;
    std::vector<uint32_t> ids;
    for (auto& [id, ch] : state_->channels)
        if (!ch.closed)
            ids.push_back(id);
    return ids;
}

bool SimDevice::ChannelClosed(uint32_t channelId) const
{
    SIM_LOCK;
    auto it = state_->channels.find(channelId);
    return it != state_->channels.end() && it->second.closed;
}

void SimDevice::SetHandler(uint8_t ins, SimHandler handler) { SIM_LOCK; state_->handlers[ins] = std::move(handler); }

void SimDevice::SetReply(uint8_t ins, SimReply reply)
{
    SIM_LOCK;
    state_->handlers[ins] = [reply](const SimRequest&) { return reply; };
}

void SimDevice::PushReply(uint8_t ins, SimReply reply) { SIM_LOCK; state_->pushed[ins].push_back(std::move(reply)); }

void SimDevice::SetReplyChunkSize(size_t bytes) { SIM_LOCK; state_->replyChunk = bytes == 0 ? 1 : bytes; }

void SimDevice::ReleasePending()
{
    SIM_LOCK;
    for (auto& op : state_->pending)
        op.held = false;
}

size_t SimDevice::PendingCount() const { SIM_LOCK; return state_->pending.size(); }

std::vector<SimRequest> SimDevice::Requests() const { SIM_LOCK; return state_->requests; }

std::vector<SimRequest> SimDevice::RequestsFor(uint8_t ins) const
{
    SIM_LOCK;
    std::vector<SimRequest> out;
    for (auto& r : state_->requests)
        if (r.ins == ins)
            out.push_back(r);
    return out;
}

void SimDevice::ClearRequests() { SIM_LOCK; state_->requests.clear(); }

bool SimDevice::WaitForRequests(uint8_t ins, size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(state_->m);
    return state_->cv.wait_for(lock, timeout, [&] {
        size_t n = 0;
        for (auto& r : state_->requests)
            n += r.ins == ins;
        return n >= count;
    });
}

void SimDevice::InjectFault(const SimFault& fault) { SIM_LOCK; state_->faults.push_back(fault); }
void SimDevice::ClearFaults() { SIM_LOCK; state_->faults.clear(); }
void SimDevice::InjectReport(std::vector<uint8_t> report) { SIM_LOCK; state_->QueueLocked(std::move(report)); }
std::vector<std::vector<uint8_t>> SimDevice::HostReports() const { SIM_LOCK; return state_->hostReports; }
std::vector<std::vector<uint8_t>> SimDevice::DeviceReports() const { SIM_LOCK; return state_->deviceReports; }
void SimDevice::ClearReports()
{
    SIM_LOCK;
    state_->hostReports.clear();
    state_->deviceReports.clear();
}
std::vector<std::string> SimDevice::Violations() const { SIM_LOCK; return state_->violations; }

size_t SimDevice::OpenHandleCount() const
{
    SIM_LOCK;
    return state_->handles.size();
}

bool SimDevice::WaitForWaitingReads(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(state_->m);
    return state_->readsCv.wait_for(lock, timeout, [&] { return state_->waitingReads >= count; });
}

#undef SIM_LOCK

// ---- the process-wide set ----

namespace {

struct Registry {
    std::mutex m;
    std::vector<std::shared_ptr<SimDevice>> devices;
    unsigned plugged = 0;
    std::vector<std::string> handleViolations;
};

Registry& TheRegistry()
{
    // Never destroyed: the library's central object closes its devices at
    // process exit, after the statics of the tests that plugged them are gone.
    static Registry* const r = new Registry;
    return *r;
}

std::atomic<int64_t> g_readWaitLimit{0};

} // namespace

void AddHandleViolation(std::string text)
{
    auto& r = TheRegistry();
    std::lock_guard l(r.m);
    r.handleViolations.push_back(std::move(text));
}

std::shared_ptr<SimDevice> SimDevices::Plug()
{
    return Plug({});
}

std::shared_ptr<SimDevice> SimDevices::Plug(const std::function<void(SimDevice&)>& configure)
{
    auto& r = TheRegistry();
    std::shared_ptr<SimDevice> dev;
    {
        std::lock_guard l(r.m);
        unsigned n = ++r.plugged;
        dev = std::make_shared<SimDevice>("sim:" + std::to_string(n));
        dev->SetSerial(L"SIM" + std::to_wstring(n));
    }
    // Configured before enumeration can list it; the device's own calls
    // must not run under the registry's lock.
    if (configure)
        configure(*dev);
    std::lock_guard l(r.m);
    r.devices.push_back(dev);
    return dev;
}

std::shared_ptr<SimDevice> SimDevices::Find(const std::string& path)
{
    auto& r = TheRegistry();
    std::lock_guard l(r.m);
    for (auto& d : r.devices)
        if (d->Path() == path)
            return d;
    return nullptr;
}

std::vector<std::shared_ptr<SimDevice>> SimDevices::All()
{
    auto& r = TheRegistry();
    std::lock_guard l(r.m);
    return r.devices;
}

void SimDevices::Reset()
{
    auto& r = TheRegistry();
    std::vector<std::shared_ptr<SimDevice>> gone;
    {
        std::lock_guard l(r.m);
        gone.swap(r.devices);
        r.handleViolations.clear();
    }
    for (auto& d : gone)
        d->Unplug();
    g_readWaitLimit = 0;
}

void SimDevices::SetReadWaitLimit(std::chrono::milliseconds limit) { g_readWaitLimit = limit.count(); }
std::chrono::milliseconds SimDevices::ReadWaitLimit() { return std::chrono::milliseconds(g_readWaitLimit.load()); }

std::vector<std::string> SimDevices::HandleViolations()
{
    auto& r = TheRegistry();
    std::lock_guard l(r.m);
    return r.handleViolations;
}

void SimDevices::ClearHandleViolations()
{
    auto& r = TheRegistry();
    std::lock_guard l(r.m);
    r.handleViolations.clear();
}

} // namespace sim
