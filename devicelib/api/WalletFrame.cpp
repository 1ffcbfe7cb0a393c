// The library's frame: the central object's life, tl_Init and tl_Finish, the
// host callbacks, the log bridge and the clean-up table.

#include "devicelib/api/Wallet.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

#include "config/MakerConfig.h"
#include "devicelib/api/tarvolib.h"
#include "devicelib/device/USBNotificationsLinux.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"

namespace {

enum class lifeE { notCreated, alive, destroyed };

// The central object is created on first use rather than by a static
// initialiser: its constructor builds every currency object and web service,
// whose own statics in other files must already be there.
std::mutex lifeMutex;
std::atomic<lifeE> life{lifeE::notCreated};
std::atomic<Wallet*> central{nullptr};
int loadCounter = 0;  // under lifeMutex

std::atomic<bool> libraryInitialised{false};

// Host callbacks, appended by tl_Init in call order, never shortened. A
// notification walks a copy, so a callback that calls tl_Init does not
// deadlock and one that runs long does not hold up registration.
std::mutex callbacksMutex;
std::vector<std::pair<libraryCallback, void*>> hostCallbacks;

void NotifyHosts(uint32_t message, void* data)
{
    std::vector<std::pair<libraryCallback, void*>> callbacks;
    {
        std::lock_guard<std::mutex> lock(callbacksMutex);
        callbacks = hostCallbacks;
    }
    for (const auto& [callback, user] : callbacks)
        callback(user, message, data);
}

void ExitStep()
{
    Wallet* wallet = nullptr;
    {
        std::lock_guard<std::mutex> lock(lifeMutex);
        if (--loadCounter > 0)
            return;
        loadCounter = 0;
        wallet = central.exchange(nullptr);
        life = lifeE::destroyed;
    }
    libraryInitialised = false;
    delete wallet;
}

// The HTTP client's transport thread must end before the TLS library's own
// exit handler runs, and that handler is registered when the client first
// starts, after the central object's exit step: a second exit step,
// registered once after the first start, stops the client in time.
void StopHttpAtExit()
{
    static std::once_flag once;
    std::call_once(once, [] { std::atexit([] { HttpAsioClient::Stop(); }); });
}

// Test builds only: a host program that links the built library cannot reach
// its test hooks, so it names the local test services' authority and port,
// and asks for device re-scans (a simulated device raises no udev event), in
// the environment. Shipped builds read nothing.
USBNotificationsLinux::watchModeE ApplyTestEnvironment()
{
#if MAKER_TEST_ENVIRONMENT
    if (const char* ca = std::getenv("TESSARO_TEST_CA_FILE"); ca != nullptr && *ca != '\0')
        HttpAsioClientTesting::SetCaFile(ca);
    if (const char* port = std::getenv("TESSARO_TEST_LOOPBACK_PORT"); port != nullptr) {
        char* end = nullptr;
        const long value = std::strtol(port, &end, 10);
        if (end != port && *end == '\0' && value > 0 && value < 65536)
            HttpAsioClientTesting::SetLoopbackPort(static_cast<int>(value));
    }
    if (const char* rescan = std::getenv("TESSARO_TEST_USB_RESCAN"); rescan != nullptr && std::string(rescan) == "1")
        return USBNotificationsLinux::watchModeE::RescanOnly;
#endif
    return USBNotificationsLinux::watchModeE::UdevMonitor;
}

// The central object when it is alive; never creates it.
Wallet* AliveWallet()
{
    return central.load();
}

}  // namespace

// ---------------------------------------------------------------------------
// Life
// ---------------------------------------------------------------------------

Wallet* Wallet::Instance()
{
    if (life.load() == lifeE::alive)
        return central.load();
    std::lock_guard<std::mutex> lock(lifeMutex);
    if (life.load() == lifeE::notCreated) {
        ++loadCounter;
        auto* wallet = new Wallet();
        wallet->SetHostNotifier(&NotifyHosts);
        central = wallet;
        life = lifeE::alive;
        std::atexit(&ExitStep);
    }
    return central.load();
}

bool Wallet::Initialised()
{
    return libraryInitialised.load() && AliveWallet() != nullptr;
}

Wallet::Wallet()
    : Providers(&Wallet::LibraryLog, &Wallet::RegisterCleanup, &Wallet::UnregisterCleanup),
      usbNotifier(std::make_unique<USBNotificationsLinux>(ApplyTestEnvironment()))
{
}

Wallet::~Wallet()
{
    if (usbNotifier) {
        usbNotifier->Stop();
        usbNotifier.reset();  // waits for the notification thread
    }
    Finish();
    std::map<uint8_t, std::shared_ptr<DeviceModule>> devices;
    {
        std::lock_guard<std::mutex> lock(devicesMutex_);
        devices.swap(deviceRegistry);
    }
    devices.clear();
    HttpAsioClient::Stop();
}

// ---------------------------------------------------------------------------
// Start-up and shut-down
// ---------------------------------------------------------------------------

void Wallet::AddHostCallback(libraryCallback callback, void* user)
{
    if (callback == nullptr)
        return;
    std::lock_guard<std::mutex> lock(callbacksMutex);
    hostCallbacks.emplace_back(callback, user);
}

void Wallet::OnNotifierEvent(void* wallet, int kind, const std::string& path)
{
    auto* self = static_cast<Wallet*>(wallet);
    DeviceChangeLock change(*self);
    self->OnDeviceNotification(kind, path);
}

int Wallet::Init(int waitForPendingFlag, int logLevel, uint64_t /*notifierArg: no use on Linux*/)
{
    SetLogLevel(logLevel);
    SetWaitForPending(static_cast<uint8_t>(waitForPendingFlag));

    int result = 0;
    if (!HttpAsioClient::Start(&Wallet::LibraryLog, &Wallet::ServiceLimited, &Wallet::ServiceSlow,
                               &Wallet::ServiceAnswered)) {
        result = 2;
    } else if (StopHttpAtExit(), false) {
    } else if (!usbNotifier) {
        result = 3;
    } else if (!usbNotifier->IsStarted() && !usbNotifier->Start(&Wallet::OnNotifierEvent, this)) {
        result = 4;
    } else {
        if (!usbNotifier->IsRunning())
            usbNotifier->StartThread();
        CheckChangedEndpoints();
    }

    {
        // The notifier's first scan reports the devices already present as
        // arrivals; the registry drops those that come before the first
        // enumeration, and later ones find their paths taken.
        DeviceChangeLock change(*this);
        EnumerateDevices();
    }
    libraryInitialised = (result == 0);
    return result;
}

void Wallet::Finish()
{
    std::vector<std::shared_ptr<DeviceModule>> devices;
    {
        std::lock_guard<std::mutex> lock(devicesMutex_);
        for (const auto& entry : deviceRegistry)
            devices.push_back(entry.second);
    }
    for (const auto& device : devices)
        device->Close();

    hostNotifier = nullptr;

    // The clean-ups run outside the table's lock: one that registers or
    // unregisters another key must not deadlock. Keys registered while they
    // run are taken in the next round.
    for (;;) {
        std::unordered_map<uint64_t, cleanupFunction> pending;
        {
            std::lock_guard<std::mutex> lock(cleanupMutex_);
            pending.swap(cleanups);
        }
        if (pending.empty())
            break;
        for (const auto& [key, function] : pending)
            function(key);
    }
}

void Wallet::SetLogLevel(int level)
{
    logThreshold = level;
}

void Wallet::SetWaitForPending(uint8_t flag)
{
    waitForPending = flag;
    std::vector<std::shared_ptr<DeviceModule>> devices;
    {
        std::lock_guard<std::mutex> lock(devicesMutex_);
        for (const auto& entry : deviceRegistry)
            if (entry.second->Kind() == DeviceModule::kKindHardware)
                devices.push_back(entry.second);
    }
    for (const auto& device : devices)
        device->SetWaitForPending(flag != 0);
}

uint8_t Wallet::WaitForPending() const
{
    return waitForPending.load();
}

void Wallet::SetHostNotifier(Notifier notifier)
{
    hostNotifier = notifier;
}

void Wallet::Notify(uint32_t message, void* data)
{
    Notifier notifier = hostNotifier.load();
    if (notifier != nullptr)
        notifier(message, data);
}

std::unique_lock<std::mutex> Wallet::SerialiseViewOnly(const DeviceModule& device)
{
    if (device.Kind() == DeviceModule::kKindViewOnly)
        return std::unique_lock<std::mutex>(viewOnlyMutex_);
    return {};
}

USBNotifications* Wallet::UsbNotifier() const
{
    return usbNotifier.get();
}

// ---------------------------------------------------------------------------
// Log bridge and clean-up table
// ---------------------------------------------------------------------------

void Wallet::LibraryLog(uint32_t level, const char* text)
{
    Wallet* wallet = AliveWallet();
    if (wallet == nullptr || text == nullptr)
        return;
    if (level > static_cast<uint32_t>(wallet->logThreshold.load()))
        return;
    logMessageS line{level, text};
    wallet->Notify(CM_LogMessage, &line);
}

void Wallet::ServiceLimited(uint32_t tag, int64_t delayMs)
{
    Wallet* wallet = AliveWallet();
    if (wallet == nullptr)
        return;
    serviceLimitS notice{tag, static_cast<uint32_t>(std::clamp<int64_t>(delayMs, 0, UINT32_MAX))};
    wallet->Notify(CM_ServiceLimited, &notice);
}

void Wallet::ServiceSlow(uint32_t tag, int64_t waitedMs)
{
    Wallet* wallet = AliveWallet();
    if (wallet == nullptr)
        return;
    serviceSlowS notice{tag, static_cast<uint32_t>(std::clamp<int64_t>(waitedMs, 0, UINT32_MAX))};
    wallet->Notify(CM_ServiceSlow, &notice);
}

void Wallet::ServiceAnswered(uint32_t tag)
{
    Wallet* wallet = AliveWallet();
    if (wallet == nullptr)
        return;
    serviceAnswerS notice{tag};
    wallet->Notify(CM_ServiceAnswered, &notice);
}

void Wallet::RegisterCleanup(cleanupFunction function, uint64_t key)
{
    Wallet* wallet = AliveWallet();
    if (wallet == nullptr || function == nullptr)
        return;
    std::lock_guard<std::mutex> lock(wallet->cleanupMutex_);
    wallet->cleanups[key] = function;
}

void Wallet::UnregisterCleanup(uint64_t key)
{
    Wallet* wallet = AliveWallet();
    if (wallet == nullptr)
        return;
    std::lock_guard<std::mutex> lock(wallet->cleanupMutex_);
    wallet->cleanups.erase(key);
}

// ---------------------------------------------------------------------------
// Exports
// ---------------------------------------------------------------------------

TL_EXPORT int tl_Init(libraryCallback callback, void* user, int waitForPending, int logLevel, uint64_t notifierArg)
{
    try {
        Wallet::AddHostCallback(callback, user);
        Wallet* wallet = Wallet::Instance();
        if (wallet == nullptr)
            return 10;
        return wallet->Init(waitForPending, logLevel, notifierArg);
    } catch (...) {
        libraryInitialised = false;
        return 2;
    }
}

TL_EXPORT void tl_Finish()
{
    try {
        if (Wallet* wallet = AliveWallet())
            wallet->Finish();
    } catch (...) {
    }
}
