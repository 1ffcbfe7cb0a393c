#pragma once
// The library's central object: the registry of currencies and services
// (Providers), the host callbacks, the device registry and the caches of the
// exports. One Wallet exists from the library's load to process exit; every
// tl_ function finds it through Wallet::Instance().
//
//   WalletFrame.cpp          load and exit, tl_Init, tl_Finish, host callbacks,
//                            the log bridge, the clean-up table
//   WalletDevices.cpp        the device registry, arrivals and removals, the
//                            view-only device exports
//   WalletDeviceCommands.cpp the device command exports
//   WalletChainData.cpp      the chain-data exports and their caches
//   ProvidersSelection.cpp   also the web-service selection exports
//   WalletPending.cpp        exports whose work is not part of this frame yet
//
// Threads: the host calls exports from any thread; arrivals and removals come
// from the USB notifier's thread; completions from the HTTP thread. Each
// structure below has its own lock, held only while the structure is read or
// changed: never across device input and output, a web request or a call
// into the host. Devices are shared-owned: an export holds its device while
// it works, so a device removed meanwhile is released when the export ends.

#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "devicelib/api/Providers.h"
#include "devicelib/api/TLRecords.h"
#include "devicelib/device/DeviceModule.h"

class USBNotifications;
class USBNotificationsLinux;

class Wallet final : public Providers, public DeviceOwner {
public:
    // Whole seconds of the wall clock; the time base of the caches.
    using WallClock = std::function<int64_t()>;
    using Notifier = void (*)(uint32_t message, void* data);

    static constexpr uint8_t kNoFreeId = 0;
    static constexpr uint8_t kFirstId = 1;
    static constexpr uint8_t kLastId = 254;
    static constexpr int64_t kDetailsCacheSeconds = 15;
    static constexpr int64_t kCurrencyInfoCacheSeconds = 120;
    // The maker's USB manufacturer string.
    static constexpr const char* kManufacturer = "Quennic";

    Wallet();
    ~Wallet();

    // --- Frame (WalletFrame.cpp) --------------------------------------------------

    // The central object; null before the library's load and after its exit.
    static Wallet* Instance();
    // The gate of every export: a central object and a most recent tl_Init
    // that returned 0.
    static bool Initialised();
    // tl_Init step 1: appends the pair (also a repeated one); works without a
    // central object.
    static void AddHostCallback(libraryCallback callback, void* user);
    // tl_Init steps 3 to 8; answers 0, 2, 3 or 4.
    int Init(int waitForPending, int logLevel, uint64_t notifierArg);
    // tl_Finish: closes every device, silences the host notifier for good,
    // runs the pending clean-ups.
    void Finish();
    void SetLogLevel(int level);
    void SetWaitForPending(uint8_t flag);
    uint8_t WaitForPending() const;
    void SetHostNotifier(Notifier notifier);
    // Sends one notification through the host notifier (nothing once it is
    // null). Never called with a lock held.
    void Notify(uint32_t message, void* data);
    // The log bridge handed to the HTTP client, the registry and the devices.
    static void LibraryLog(uint32_t level, const char* text);
    // The HTTP client's limit notice to the host (CM_ServiceLimited): the
    // request's tag is the wallet type it is for.
    static void ServiceLimited(uint32_t tag, int64_t delayMs);
    // Its slow-answer notice (CM_ServiceSlow), tagged the same way.
    static void ServiceSlow(uint32_t tag, int64_t waitedMs);
    // Its notice of a service's success (CM_ServiceAnswered), tagged the same way.
    static void ServiceAnswered(uint32_t tag);
    static void RegisterCleanup(cleanupFunction function, uint64_t key);
    static void UnregisterCleanup(uint64_t key);
    USBNotifications* UsbNotifier() const;

    // --- Device registry (WalletDevices.cpp) ---------------------------------------

    // The registered device under the id; null when none.
    std::shared_ptr<DeviceModule> Device(uint8_t id) const;
    // Replaces the registry by the devices present now; announces nothing.
    void EnumerateDevices();
    // The USB notifier's handler: kind 0 arrival, 1 removal.
    void OnDeviceNotification(int kind, const std::string& path);
    // Every export's last step (RunExport). A device pulled out fails the
    // export that talks to it (0x6401 or 0x6501) before the notifier has
    // diffed the devices; when one of the registered hardware devices is no
    // longer enumerated, the notifier diffs now and the export returns once
    // the removal has been announced, so that a host hears of the removal
    // before the failure it caused. Nothing while this thread holds
    // deviceChangeMutex_ (a host call of an announcement), since the diff's
    // owner call waits for that lock.
    void AnnounceRemovalsBefore(uint16_t status) noexcept;
    uint8_t SmallestFreeId() const;
    uint16_t Devices(uint8_t* ids, uint8_t* count) const;
    uint16_t AddViewOnlyDevice(const std::string& name, uint8_t* newId);
    uint16_t ViewOnlyDevices(std::vector<std::string>* names) const;
    uint16_t RemoveViewOnlyDevice(uint8_t id);
    uint16_t InitViewOnlyDevice(const std::string& name, const std::vector<uint8_t>& newPassword,
                                const std::vector<uint8_t>& uniqueId, uint8_t* newId);
    // Held while an operation runs on the device when it is a view-only one;
    // an empty lock for hardware devices, which serialise their own commands.
    std::unique_lock<std::mutex> SerialiseViewOnly(const DeviceModule& device);

    // --- Device commands (WalletDeviceCommands.cpp) -----------------------------------

    // The extra-field check of wallet creation, import and user data.
    bool CheckExtraFields(walletTypeE walletType, const char* extraFields);

    // --- Chain data (WalletChainData.cpp) ------------------------------------------

    uint16_t TransactionDetails(walletTypeE walletType, const std::string& transactionId,
                                transactionDataS* transaction, char* sourceInfo);
    uint16_t CurrencyInfo(const std::vector<walletTypeE>& walletTypes, CurrencyInfoCompletion completion,
                          bool fresh, bool localEvm);
    uint16_t TokenSearch(const std::string& typeName, const tokenSearchRequestS* request,
                         std::vector<tokenInfoS>* tokens);
    // tl_RemoveProvider's cache step.
    void EvictCurrencyInfo(walletTypeE walletType);
    // Tests put a fake clock here; empty: the system clock.
    void SetWallClock(WallClock clock);
    int64_t Now() const;

    // --- Transaction assembly (WalletTransactions.cpp, WalletCoinSelection.cpp) ---------

    uint16_t GenerateUnsignedTransaction(uint8_t device, walletTypeE walletType, std::vector<uint8_t>* transaction,
                                         const char* sourcePublicID, generateTransactionParameters* parameters);
    // The two coin-spending branches of GenerateUnsignedTransaction, entered
    // with the device, the type, the validated source address, the record,
    // the caller's vector and the selected service (may be null).
    uint16_t GenerateBitcoinFamilyTransaction(uint8_t device, walletTypeE walletType, const std::string& source,
                                              generateTransactionParameters* parameters,
                                              std::vector<uint8_t>* transaction, WebService* service);
    uint16_t GenerateCardanoTransaction(uint8_t device, walletTypeE walletType, const std::string& source,
                                        generateTransactionParameters* parameters, std::vector<uint8_t>* transaction,
                                        WebService* service);
    // The blocking, uncached currency information of one type.
    uint16_t awaitedCurrencyInfo(walletTypeE walletType, currencyExtraInfoS* info);
    // The signed token descriptor of a token text (empty when none);
    // canTransferTo, when given, tells whether the token names chains it
    // can go to.
    uint16_t TokenDescriptor(walletTypeE walletType, const std::string& token, std::vector<uint8_t>* descriptor,
                             bool* canTransferTo = nullptr);

    // --- Signing and broadcast (WalletSigning.cpp) ----------------------------------------

    // multiplier: four words, least significant first.
    uint16_t SignTransactionData(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                 const uint8_t* password, uint16_t passwordLength, const std::vector<uint8_t>* data,
                                 std::vector<uint8_t>* signedData, const uint64_t* multiplier, const char* ticker,
                                 int* exchangeSignatureType);

    // --- Firmware and hashes (WalletFirmware.cpp) -------------------------------------------

    bool Hash(uint32_t algorithm, const uint8_t* data, size_t length, uint8_t* output, size_t outputLength);

    // --- State of the later families, defined in their own files and made on
    // first use (call_once); released with the Wallet.
    struct AssemblyState;     // WalletTransactions.cpp: the last unspent-output request
    struct UpdateState;       // WalletFirmware.cpp: the update downloads
    struct NodeServiceState;  // WalletNodeService.cpp: the node-service caches
    AssemblyState& Assembly();
    UpdateState& Updates();
    NodeServiceState& NodeState();

    // --- DeviceOwner -------------------------------------------------------------------

    Currency* GetCurrency(walletTypeE walletType) override { return Providers::GetCurrency(walletType); }
    std::vector<walletTypeE> WalletTypes() override { return Providers::WalletTypes(); }

private:
    // deviceChangeMutex_, held and counted on this thread for
    // AnnounceRemovalsBefore.
    class DeviceChangeLock {
    public:
        explicit DeviceChangeLock(Wallet& wallet);
        ~DeviceChangeLock();
        DeviceChangeLock(const DeviceChangeLock&) = delete;
        DeviceChangeLock& operator=(const DeviceChangeLock&) = delete;

    private:
        std::lock_guard<std::recursive_mutex> lock;
    };

    static void OnNotifierEvent(void* wallet, int kind, const std::string& path);
    std::shared_ptr<DeviceModule> MakeHardwareDevice(const std::string& path);
    // Registers under the smallest free id; 0 (nothing registered) when
    // every id is taken. Under devicesMutex_.
    uint8_t RegisterLocked(std::shared_ptr<DeviceModule> device);

    // Frame.
    std::atomic<int> logThreshold{0};
    std::atomic<uint8_t> waitForPending{1};
    std::atomic<Notifier> hostNotifier{nullptr};
    std::unique_ptr<USBNotificationsLinux> usbNotifier;
    std::mutex cleanupMutex_;
    std::unordered_map<uint64_t, cleanupFunction> cleanups;

    // Serialises the changes of the registry together with their
    // announcements: tl_Init's enumeration, the notifier's arrivals and
    // removals and the view-only exports. An id released and given again is
    // thus announced in that order. Recursive: a host that calls tl_Init or a
    // view-only export from inside a device notification re-enters it.
    std::recursive_mutex deviceChangeMutex_;
    // A view-only device answers from its file and keeps no lock of its own:
    // its operations run one at a time under this.
    std::mutex viewOnlyMutex_;
    // Device registry: id -> device, walked in id order.
    mutable std::mutex devicesMutex_;
    std::map<uint8_t, std::shared_ptr<DeviceModule>> deviceRegistry;

    // The later families' state (see Assembly, Updates, NodeState).
    std::once_flag assemblyOnce_;
    std::shared_ptr<AssemblyState> assemblyState_;
    std::once_flag updateOnce_;
    std::shared_ptr<UpdateState> updateState_;
    std::once_flag nodeOnce_;
    std::shared_ptr<NodeServiceState> nodeState_;

    // Caches.
    mutable std::mutex clockMutex_;
    WallClock clock_;
    std::mutex detailsMutex_;
    std::vector<std::pair<int64_t, transactionDataS>> detailsCache;
    std::mutex currencyInfoMutex_;
    std::unordered_map<walletTypeE, std::pair<int64_t, currencyExtraInfoS>> currencyInfoCache;
};

// The frame of every export that answers a status word: 0x6985 unless the
// library is initialised, then the body; no exception leaves the library
// (an unexpected one answers 0x6F00). A failure that a device pulled out
// caused is answered once the removal has been announced.
template <class Body>
uint16_t RunExport(Body&& body) noexcept
{
    Wallet* wallet = Wallet::Initialised() ? Wallet::Instance() : nullptr;
    if (wallet == nullptr)
        return EC_CONDITIONS_NOT_SATISFIED;
    try {
        const uint16_t status = body(*wallet);
        wallet->AnnounceRemovalsBefore(status);
        return status;
    } catch (...) {
        return EC_UNKNOWN;
    }
}
