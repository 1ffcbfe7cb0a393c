#pragma once
// The view-only device: a software device that answers the DeviceModule
// interface from one JSON file in the library's data folder instead of a USB
// link. It holds the public side of a hardware device's wallets (type, public
// id, user data, extra fields), the device's label, id and data entries; the
// wallet list is kept encrypted under a key derived from the view-only
// device's own password, and every operation that needs a private key or the
// hardware is refused.
//
//   DeviceModuleSW.cpp      construction and the interface's operations
//   DeviceModuleSWFile.cpp  the data folder, naming, listing and removal of
//                           device files, loading, saving and the encryption
//                           of the wallet list
//
// The module takes no lock: calls on one software device must not overlap.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/device/DeviceModule.h"
#include "shared/bigint/uint256_t.h"

// One wallet of a view-only device.
struct viewOnlyWalletS {
    walletTypeE type = static_cast<walletTypeE>(0); // always a storage type (TSTools::StorageType)
    uint16_t status = 0;                            // 1 hidden, 2 secure, 4 backed up
    uint8_t passId = 0;                             // always 0
    std::vector<uint8_t> userData;                  // at most 32 bytes
    std::string publicId;                           // as supplied at import
    // Ordered, so that the written wallet list is the same for the same wallets.
    std::map<std::string, std::string> extraFields;
};

// One device data entry of a view-only device.
struct viewOnlyDeviceDataS {
    deviceDataTypeE type = DDT_certificate;
    int32_t id = 0;
    std::vector<uint8_t> data;
};

// One exchange transaction id handed out; kept only so that ids stay unique
// for two minutes.
struct exchangeIdRecordS {
    uint64_t exchangeId = 0;
    walletTypeE fromType = static_cast<walletTypeE>(0);
    walletTypeE toType = static_cast<walletTypeE>(0);
    uint256_t fromAmount;
    std::string fromAddress;
    std::string toAddress;
    std::string refundAddress;
    int64_t created = 0; // seconds of the system clock
};

class DeviceModuleSW : public DeviceModule {
public:
    static constexpr size_t kSeedSize = 1024;
    static constexpr size_t kLabelMax = 32;
    static constexpr size_t kUserDataMax = 32;
    static constexpr size_t kKeySize = 32;
    static constexpr size_t kCheckSize = 4;
    static constexpr uint16_t kSecureStatus = 2; // every wallet read from the list
    static constexpr const char* kDefaultLabel = "Tessaro Software device";
    // The library's version text; the firmware answer is made from it.
    static constexpr const char* kVersionText = "3.303.2026.0720";
    static constexpr const char* kMakerFolder = "QUENNIC";
    static constexpr const char* kProductFolder = "Tessaro";
    static constexpr const char* kDevicesFolder = "ViewOnlyDevices";
    static constexpr const char* kBackupFolder = "SWBackup";
    static constexpr const char* kDeviceFileSuffix = ".ini";
    static constexpr int64_t kExchangeIdLifetime = 120; // seconds

    // Answered by every operation that stores the device file when the file
    // could not be written; the in-memory state stands.
    static constexpr uint16_t kStatusNotSaved = EC_WRITE_ERROR; // 0x6501
    // Selecting or terminating a channel the device does not have.
    static constexpr uint16_t kStatusNoSuchChannel = 0x6881;
    // Answered when the system's secure random source gives no bytes.
    static constexpr uint16_t kStatusNoRandom = EC_UNKNOWN; // 0x6F00

    // Constructs the device named `name` and loads its file when there is
    // one. A name that is not a single file-name component leaves the device
    // not ready, with no file to load or save.
    DeviceModuleSW(DeviceOwner* owner, const std::string& name, deviceLogFunction log);
    ~DeviceModuleSW() override;

    // --- The interface's operations, in its order --------------------------
    void Close() override;
    void TerminateCurrentAction() override;
    firmwareVersionS FirmwareVersion() override;
    availableSpaceS AvailableSpace() override;
    uint16_t PkProtocols(uint8_t* buffer, uint16_t* count) override;
    uint16_t HashingAlgorithms(uint8_t* buffer, uint16_t* count) override;
    std::vector<uint32_t> ExchangeSignatureTypes() override;
    uint16_t SymmetricalAlgorithms(uint8_t* buffer, uint16_t* count) override;
    uint16_t WalletTypes(uint32_t* walletTypes, uint16_t* count) override;
    uint16_t WalletAddressTypes(walletTypeE walletType, uint8_t* addressTypes, uint16_t* count) override;
    uint16_t SavedWalletTypes(uint32_t* walletTypes, uint16_t* count) override;
    uint16_t WalletsOfTypes(const uint32_t* walletTypes, uint16_t count, uint32_t details, void* buffer,
                            uint32_t* bufferLength) override;
    uint16_t GenerateWallet(walletTypeE walletType, const uint8_t* password, uint16_t passwordLength,
                            const uint8_t* userData, uint16_t userDataLength, char* publicID, uint16_t* publicIDLength,
                            const char* extraFields) override;
    uint16_t ImportWallet(walletTypeE walletType, const uint8_t* password, uint16_t passwordLength,
                          const uint8_t* userData, uint16_t userDataLength, const uint8_t* privateKey,
                          uint16_t privateKeyLength, char* publicID, uint16_t* publicIDLength,
                          const char* extraFields) override;
    uint16_t RemoveWallet(walletTypeE walletType, const char* sourcePublicID, const uint8_t* password,
                          uint16_t passwordLength) override;
    uint16_t ChangeWalletPassword(walletTypeE walletType, const char* sourcePublicID, const uint8_t* oldPassword,
                                  uint16_t oldPasswordLength, const uint8_t* newPassword,
                                  uint16_t newPasswordLength) override;
    uint16_t CheckWalletPassword(walletTypeE walletType, const char* sourcePublicID, const uint8_t* password,
                                 uint16_t passwordLength) override;
    uint16_t CopyWalletToType(walletTypeE walletType, walletTypeE newWalletType, const char* sourcePublicID,
                              const uint8_t* password, uint16_t passwordLength, char* newPublicID,
                              uint16_t* newPublicIDLength) override;
    uint16_t WalletUserData(walletTypeE walletType, const char* sourcePublicID, uint8_t* buffer,
                            uint16_t* bufferLength, uint16_t* userDataLength, uint8_t* passId) override;
    uint16_t SetWalletUserData(walletTypeE walletType, const char* sourcePublicID, const uint8_t* userData,
                               uint16_t userDataLength, const char* extraFields) override;
    uint16_t WalletStatus(walletTypeE walletType, const char* sourcePublicID, uint16_t* status) override;
    uint16_t SetWalletStatus(walletTypeE walletType, const char* sourcePublicID, uint16_t status,
                             uint16_t mask) override;
    uint16_t SignTransactionData(walletTypeE walletType, const char* sourcePublicID, const uint8_t* password,
                                 uint16_t passwordLength, std::vector<uint8_t>* data, const uint256_t* multiplier,
                                 const char* ticker, const exchangeSigInfoS* exchange) override;
    uint16_t SignData(walletTypeE walletType, uint8_t dataType, const char* sourcePublicID, const uint8_t* password,
                      uint16_t passwordLength, const std::vector<uint8_t>* data,
                      std::vector<uint8_t>* out) override;
    uint16_t UpdateFirmware(const uint8_t* data, uint32_t length) override;
    uint16_t Backup(uint8_t backupType, uint8_t* buffer, uint32_t* length) override;
    uint16_t AvailableBackups(std::vector<std::string>* names) override;
    uint16_t Restore(uint8_t backupType, const uint8_t* data, uint32_t length) override;
    uint16_t FormatSDCard() override;
    uint16_t EraseBackups(const std::vector<std::string>* names, std::vector<backupEraseResultS>* results) override;
    uint16_t MaxInputsForOutputs(walletTypeE walletType, uint32_t outputs, uint32_t* maxInputs) override;
    uint16_t EnterGlobalPin(const uint8_t* pin, uint16_t length) override;
    uint16_t DisplayPrivateKey(walletTypeE walletType, const char* sourcePublicID, const uint8_t* password,
                               uint16_t passwordLength) override;
    uint16_t DeviceID(std::vector<uint8_t>* id) override;
    uint16_t ResetRNGSeed() override;
    uint16_t ForgetGlobalPin() override;
    uint16_t DisplayAddress(walletTypeE walletType, const char* sourcePublicID, const char* extraInfo) override;
    uint16_t GenerateChannel(uint32_t* channel) override;
    uint32_t CurrentChannel() override;
    uint16_t SelectChannel(uint32_t channel) override;
    uint16_t TerminateChannel(uint32_t channel) override;
    uint16_t CreateExchangeTransactionID(uint64_t exchangeId, const std::string& fromCurrency,
                                         const std::string& toCurrency, const uint256_t& fromAmount,
                                         const std::string& fromAddress, const std::string& toAddress,
                                         const std::string& refundAddress, char* transactionId,
                                         uint32_t* transactionIdLength) override;
    uint16_t DeviceDataAdd(deviceDataTypeE dataType, const uint8_t* data, uint32_t length, uint32_t* id) override;
    uint16_t DeviceDataRemove(deviceDataTypeE dataType, uint32_t id) override;
    uint16_t DeviceDataList(deviceDataTypeE dataType, std::vector<deviceDataRecordS>* entries) override;
    void SetWaitForPending(bool waitForPending) override;

    // --- Device files (DeviceModuleSWFile.cpp) -------------------------------
    // The data folder, "<user data folder>/QUENNIC/Tessaro/", computed and
    // created on the first call and kept for the life of the process; empty
    // when the user has no data folder (then no file is read or written).
    static std::string DataFolder();
    // The user's per-user data folder as the environment names it now:
    // $XDG_DATA_HOME when it is an absolute path, else the home folder (HOME,
    // or the password database) + "/.local/share"; empty when there is none.
    static std::string UserDataFolder();
    // Creates every missing folder along the path (mode 0700); failures are
    // left to the file operations that follow.
    static void MakePath(const std::string& path);
    // Names of the stored view-only devices: each entry of the devices'
    // folder cut before its first "."; each name once, empty names skipped.
    static std::vector<std::string> ViewOnlyDevices();
    // Deletes the file of the device named `name`; true when it was removed.
    static bool RemoveViewOnlyDevice(const std::string& name);
    // A device name, or the name of a backup file, is one file-name
    // component: not empty, not "." or "..", no "/" and no NUL. A name for a
    // file still to be created must also hold no ".", which the listing
    // would cut.
    static bool IsFileNameComponent(const std::string& name);
    static bool IsNewDeviceName(const std::string& name);

    // Fills the random seed from the system's secure source and derives the
    // device id from it; false, with nothing changed, when there are no
    // random bytes.
    bool NewRandomSeed();
    // Reads the file and applies LoadDocument; false, with nothing changed,
    // when the file cannot be read or is not a device document.
    bool LoadFile(const std::string& filePath);
    // Replaces the stored state (label, seed, counter, encrypted wallet list,
    // device id, device data) from a parsed document; false, with nothing
    // changed, unless it is an object with a "general" object. The wallet
    // list is emptied; it is opened on the next unlock.
    bool LoadDocument(const rapidjson::Value& document);
    // Builds the document with the wallet list freshly encrypted (which
    // replaces the encrypted list held in memory). An empty path: nothing is
    // written and the document's JSON text is returned. Otherwise the
    // document is written to the path atomically and empty text is returned;
    // `written` (when given) tells whether the file now holds the document.
    std::string SaveFile(const std::string& filePath, bool* written = nullptr);
    // The wallet array's JSON text padded with spaces to whole blocks,
    // encrypted with AES-256-CBC under the module key and a zero vector, and
    // followed by the first 4 bytes of SHA-256(SHA-256(padded text)). Empty
    // without a module key.
    std::vector<uint8_t> EncryptWalletList(const std::string& text) const;
    // Replaces the in-memory wallet list when the value is an array.
    void LoadWalletList(const rapidjson::Value& value);
    // Standard compact JSON text of the value.
    static std::string JsonText(const rapidjson::Value& value);

    // Sets the device id, empties the wallets and the label, sets the key of
    // the empty password and saves. The channels keep their lock state.
    uint16_t InitViewOnlyDevice(const std::vector<uint8_t>& deviceId);

protected:
    // True when the current channel is unlocked.
    bool IsUnlocked() const;
    // Seconds of the system clock; a test may stand in its own clock.
    virtual int64_t NowSeconds() const;

    std::vector<uint8_t> label;
    std::vector<uint8_t> uniqueId;
    uint8_t passId = 0;
    std::vector<uint8_t> randSeed;
    std::vector<walletTypeE> walletTypes;
    std::vector<viewOnlyWalletS> wallets;
    std::vector<viewOnlyDeviceDataS> deviceData;
    std::map<uint32_t, bool> channels;
    uint32_t currentChannel = 0;
    std::vector<uint8_t> moduleKey; // empty or 32 bytes; wiped when replaced
    uint32_t passwordCheck = 0;     // the check's 4 bytes as stored in memory
    std::vector<uint8_t> encryptedList;
    std::string filePath; // empty when the name is not usable as a file name
    std::map<std::string, exchangeIdRecordS> exchangeIds;
    std::vector<uint32_t> exchangeSignatureTypes;

private:
    // Opens the encrypted wallet list with the password: on success the
    // module key and password check are replaced and the wallet list too
    // when the opened text parses. False, with nothing changed, otherwise.
    bool OpenWalletList(const uint8_t* password, size_t length);
    // Opens the encrypted wallet list with a key: true and the list's
    // plaintext in `plain`, or false.
    bool DecryptWalletList(const uint8_t key[32], std::vector<uint8_t>& plain) const;
    void SetModuleKey(const uint8_t key[32]);
    // Writes the device file: with `reencrypt` false the encrypted wallet
    // list held in memory is written as it is. False when it was not written.
    bool Save(bool reencrypt = true);
    std::string DocumentText(bool reencrypt, bool* ok);
    // Index of the stored wallet of that storage type and public id: an
    // exact match first, then one that differs only in letter case; -1.
    long FindWallet(walletTypeE storageType, const std::string& publicId) const;
};
