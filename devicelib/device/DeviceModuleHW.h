#pragma once
// The hardware device over USB HID: its start-up (channel 0, the encrypted
// session, the date and time), the command exchange that every hardware
// operation uses, the firmware version and the available space. The other
// hardware operations live in their own files beside this one.
//
//   DeviceModuleHW.cpp          start-up, channels, close, abort, wait flag
//   DeviceModuleHWSession.cpp   key agreement and session set-up
//   DeviceModuleHWExchange.cpp  ExchangeCommand and the multi-part sender
//   DeviceModuleHWInfo.cpp      firmware version, available space, JSON replies
//   DeviceModuleHWCapabilities.cpp  what the device supports (cached)
//   DeviceModuleHWChannels.cpp  further channels
//   DeviceModuleHWListing.cpp   the wallet listing
//   DeviceModuleHWWallets.cpp   creation, import, removal, copy, passwords
//   DeviceModuleHWUserData.cpp  user data and wallet status
//   DeviceModuleHWSigning.cpp   signing, binary members, reply attachments
//   DeviceModuleHWBackup.cpp    firmware update and backups
//   DeviceModuleHWCommands.cpp  PIN, identity, display, exchange id, device data

#include <array>
#include <atomic>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/device/DeviceAttachments.h"
#include "devicelib/device/DeviceChannel.h"
#include "devicelib/device/DeviceModule.h"

class USBNotifications;

class DeviceModuleHW : public DeviceModule {
public:
    static constexpr uint8_t kCla = 0x69;

    // Command codes of this file's operations and of the start-up.
    static constexpr uint8_t kInsFirmwareVersion = 0x00;
    static constexpr uint8_t kInsAvailableSpace = 0x01;
    static constexpr uint8_t kInsPkProtocols = 0x02;
    static constexpr uint8_t kInsHashingAlgorithms = 0x03;
    static constexpr uint8_t kInsSymmetricalAlgorithms = 0x04;
    static constexpr uint8_t kInsWalletTypes = 0x05;
    static constexpr uint8_t kInsSavedWalletTypes = 0x06;
    static constexpr uint8_t kInsWalletsOfTypes = 0x07;
    static constexpr uint8_t kInsGenerateWallet = 0x08;
    static constexpr uint8_t kInsRemoveWallet = 0x09;
    static constexpr uint8_t kInsChangeWalletPassword = 0x0A;
    static constexpr uint8_t kInsWalletUserData = 0x0B;
    static constexpr uint8_t kInsSetWalletUserData = 0x0C;
    static constexpr uint8_t kInsMaxInputsForOutputs = 0x0D;
    static constexpr uint8_t kInsWalletStatus = 0x0E;
    static constexpr uint8_t kInsSetWalletStatus = 0x0F;
    static constexpr uint8_t kInsSignTransactionData = 0x10;
    static constexpr uint8_t kInsSignData = 0x11;
    static constexpr uint8_t kInsWalletAddressTypes = 0x12;
    static constexpr uint8_t kInsExchangeSignatureTypes = 0x13;
    static constexpr uint8_t kInsUpdateFirmware = 0x20;
    static constexpr uint8_t kInsBackup = 0x21;
    static constexpr uint8_t kInsRestore = 0x22;
    static constexpr uint8_t kInsAvailableBackups = 0x23;
    static constexpr uint8_t kInsFormatSDCard = 0x24;
    static constexpr uint8_t kInsEraseBackups = 0x25;
    static constexpr uint8_t kInsImportWallet = 0x30;
    static constexpr uint8_t kInsCopyWalletToType = 0x31;
    static constexpr uint8_t kInsDisplayAddress = 0x32;
    static constexpr uint8_t kInsDisplayPrivateKey = 0x33;
    static constexpr uint8_t kInsCreateExchangeTransactionID = 0x34;
    static constexpr uint8_t kInsCheckWalletPassword = 0x35;
    static constexpr uint8_t kInsAttachments = 0x41;
    static constexpr uint8_t kInsDateTime = 0x50;
    static constexpr uint8_t kInsEnterGlobalPin = 0x51;
    static constexpr uint8_t kInsDeviceID = 0x52;
    static constexpr uint8_t kInsResetRNGSeed = 0x53;
    static constexpr uint8_t kInsForgetGlobalPin = 0x54;
    static constexpr uint8_t kInsSessionSetUp = 0x60;
    static constexpr uint8_t kInsDeviceDataList = 0x70;
    static constexpr uint8_t kInsDeviceDataAdd = 0x71;
    static constexpr uint8_t kInsDeviceDataRemove = 0x72;

    // Status words the module makes itself.
    static constexpr uint16_t kStatusOk = 0x9000;
    static constexpr uint16_t kStatusNoChannel = 0x6901;
    static constexpr uint16_t kStatusNotWritten = 0x6501;
    static constexpr uint16_t kStatusNothingToSend = 0x6F00;
    // Selecting or terminating a channel the module does not have.
    static constexpr uint16_t kStatusNoSuchChannel = 0x6881;

    static constexpr int kReplyWaitMs = 2000;
    static constexpr int kOpenRetryWaitMs = 100;
    static constexpr size_t kChunkSize = DeviceChannel::kMaxChunk; // 7424
    // Above this protocol number (major x 100 + minor) attachments follow a
    // command as INS 0x41.
    static constexpr int32_t kAttachmentsFromProtocol = 100;

    // Constructs and starts the device; IsReady tells whether that worked.
    DeviceModuleHW(DeviceOwner* owner, USBNotifications* notifier, const std::string& path, bool waitForPending,
                   deviceLogFunction log);
    // Closes every channel.
    ~DeviceModuleHW() override;

    // --- Operations of this file -------------------------------------------
    void Close() override;
    void TerminateCurrentAction() override;
    firmwareVersionS FirmwareVersion() override;
    availableSpaceS AvailableSpace() override;
    void SetWaitForPending(bool waitForPending) override;

    // One command on the current channel: the request text's bytes as the
    // data, the reply read directly (direct) or through the channel's poller,
    // and, with protocol above 100 and a 0x9000 reply, the attachments as
    // INS 0x41 whose result then replaces the reply. The request text is
    // wiped before returning: callers move password-bearing requests in.
    commandReplyS ExchangeCommand(uint8_t cla, uint8_t ins, std::string request,
                                  const deviceAttachmentsT& attachments, bool withMarker, bool direct);

    // Sends data as requests of one chunk (at most 7424 bytes) each, P1
    // counting the chunks still to follow (at most 255), and reads the reply
    // after each; stops at the first reply other than 0x9000. The caller
    // holds the channel's command lock. 0x6F00 for no data, 0x6501 when a
    // request cannot be written.
    static commandReplyS SendMultiPart(DeviceChannel& channel, uint8_t ins, const uint8_t* data, uint32_t length,
                                       int firstWait, int finalWait);
    // The reply wait for the chunk with index chunkIndex after which
    // remainingAfter bytes are still unsent.
    static int MultiPartWait(size_t chunkIndex, size_t remainingAfter, int firstWait, int finalWait);
    // P1 of a chunk that starts with remaining bytes still unsent.
    static int PartsToCome(size_t remaining);

    // The session set-up on an open channel (command 0x60): true when the
    // device proved that it holds the family's private key.
    static bool SetUpSecureChannel(DeviceChannel& channel);
    // A fresh ephemeral key agreed with the device family's key: the session
    // key and the host's compressed public key. False when the agreement
    // fails (no usable family key, no random source).
    static bool AgreeSessionKey(std::array<uint8_t, 32>& sessionKey, std::array<uint8_t, 33>& hostPubkey);

    // The date-and-time request of the start-up for a local time.
    static std::string DateTimeRequest(const std::tm& localTime);

    // Parses JSON reply data: a UTF-8 byte-order mark at the start is
    // skipped, the session cipher's space padding at the end accepted.
    static bool ParseReply(const std::vector<uint8_t>& data, rapidjson::Document& document);

    // The firmware's protocol version, major x 100 + minor; 0 until read.
    int32_t ProtocolNumber() const;

    // --- Capabilities (DeviceModuleHWCapabilities.cpp) ----------------------
    uint16_t PkProtocols(uint8_t* buffer, uint16_t* count) override;
    uint16_t HashingAlgorithms(uint8_t* buffer, uint16_t* count) override;
    std::vector<uint32_t> ExchangeSignatureTypes() override;
    uint16_t SymmetricalAlgorithms(uint8_t* buffer, uint16_t* count) override;
    uint16_t WalletTypes(uint32_t* walletTypes, uint16_t* count) override;
    uint16_t WalletAddressTypes(walletTypeE walletType, uint8_t* addressTypes, uint16_t* count) override;
    uint16_t SavedWalletTypes(uint32_t* walletTypes, uint16_t* count) override;

    // --- Channels (DeviceModuleHWChannels.cpp) ------------------------------
    uint16_t GenerateChannel(uint32_t* channel) override;
    uint32_t CurrentChannel() override;
    uint16_t SelectChannel(uint32_t channel) override;
    uint16_t TerminateChannel(uint32_t channel) override;

    // --- Wallet listing (DeviceModuleHWListing.cpp) -------------------------
    uint16_t WalletsOfTypes(const uint32_t* walletTypes, uint16_t count, uint32_t details, void* buffer,
                            uint32_t* bufferLength) override;

    // --- Wallets (DeviceModuleHWWallets.cpp) --------------------------------
    uint16_t GenerateWallet(walletTypeE walletType, const uint8_t* password, uint16_t passwordLength,
                            const uint8_t* userData, uint16_t userDataLength, char* publicID,
                            uint16_t* publicIDLength, const char* extraFields) override;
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

    // --- User data and status (DeviceModuleHWUserData.cpp) ------------------
    uint16_t WalletUserData(walletTypeE walletType, const char* sourcePublicID, uint8_t* buffer,
                            uint16_t* bufferLength, uint16_t* userDataLength, uint8_t* passId) override;
    uint16_t SetWalletUserData(walletTypeE walletType, const char* sourcePublicID, const uint8_t* userData,
                               uint16_t userDataLength, const char* extraFields) override;
    uint16_t WalletStatus(walletTypeE walletType, const char* sourcePublicID, uint16_t* status) override;
    uint16_t SetWalletStatus(walletTypeE walletType, const char* sourcePublicID, uint16_t status,
                             uint16_t mask) override;

    // --- Signing (DeviceModuleHWSigning.cpp) --------------------------------
    uint16_t SignTransactionData(walletTypeE walletType, const char* sourcePublicID, const uint8_t* password,
                                 uint16_t passwordLength, std::vector<uint8_t>* data, const uint256_t* multiplier,
                                 const char* ticker, const exchangeSigInfoS* exchange) override;
    uint16_t SignData(walletTypeE walletType, uint8_t dataType, const char* sourcePublicID, const uint8_t* password,
                      uint16_t passwordLength, const std::vector<uint8_t>* data,
                      std::vector<uint8_t>* out) override;

    // --- Firmware update and backups (DeviceModuleHWBackup.cpp) -------------
    uint16_t UpdateFirmware(const uint8_t* data, uint32_t length) override;
    uint16_t Backup(uint8_t backupType, uint8_t* buffer, uint32_t* length) override;
    uint16_t AvailableBackups(std::vector<std::string>* names) override;
    uint16_t Restore(uint8_t backupType, const uint8_t* data, uint32_t length) override;
    uint16_t FormatSDCard() override;
    uint16_t EraseBackups(const std::vector<std::string>* names,
                          std::vector<backupEraseResultS>* results) override;

    // --- PIN, identity, display, exchange id, device data
    //     (DeviceModuleHWCommands.cpp) ---------------------------------------
    uint16_t MaxInputsForOutputs(walletTypeE walletType, uint32_t outputs, uint32_t* maxInputs) override;
    uint16_t EnterGlobalPin(const uint8_t* pin, uint16_t length) override;
    uint16_t DisplayPrivateKey(walletTypeE walletType, const char* sourcePublicID, const uint8_t* password,
                               uint16_t passwordLength) override;
    uint16_t DeviceID(std::vector<uint8_t>* id) override;
    uint16_t ResetRNGSeed() override;
    uint16_t ForgetGlobalPin() override;
    uint16_t DisplayAddress(walletTypeE walletType, const char* sourcePublicID, const char* extraInfo) override;
    uint16_t CreateExchangeTransactionID(uint64_t exchangeId, const std::string& fromCurrency,
                                         const std::string& toCurrency, const uint256_t& fromAmount,
                                         const std::string& fromAddress, const std::string& toAddress,
                                         const std::string& refundAddress, char* transactionId,
                                         uint32_t* transactionIdLength) override;
    uint16_t DeviceDataAdd(deviceDataTypeE dataType, const uint8_t* data, uint32_t length, uint32_t* id) override;
    uint16_t DeviceDataRemove(deviceDataTypeE dataType, uint32_t id) override;
    uint16_t DeviceDataList(deviceDataTypeE dataType, std::vector<deviceDataRecordS>* entries) override;

    // --- Helpers of the operations above, open to tests and fuzz targets ----
    // A capability reply: the array under key, each element mapped by name
    // (a name matches only with exactly 8 characters); values equal to
    // unknown are skipped. 0x9000, 0x6602 (not JSON) or 0x6A80 (no array).
    static uint16_t ReadNameList(const std::vector<uint8_t>& data, const char* key,
                                 uint32_t (*map)(const std::string& name), uint32_t unknown,
                                 std::vector<uint32_t>* values);
    // The listing request for device names and a details selector.
    static std::string ListingRequest(const std::vector<std::string>& names, uint32_t details);
    // One listing reply: its wallet records appended to records (those read
    // before a failure stay); the status.
    uint16_t ReadWalletList(const std::vector<uint8_t>& data, uint32_t details, walletTypeE walletType,
                            std::vector<uint8_t>* records);
    // The password member of a request: "name":"<Base58 of the bytes>" up to
    // protocol 100, "nameHash":"<Base58 of SHA-256 of that Base58 text>"
    // above. The caller wipes the text.
    std::string PasswordMember(const char* name, const uint8_t* password, uint16_t length) const;
    // The reply of a creation or import: the new wallet's id in the caller's
    // form and a zero byte into publicID (*publicIDLength: capacity in, size
    // needed out). The device's status other than 0x9000 and 0x6700
    // unchanged; 0x6602, 0x6A80, 0x6700, 0x6AF0 or 0x9000.
    uint16_t ReadNewWallet(const commandReplyS& reply, walletTypeE walletType, char* publicID,
                           uint16_t* publicIDLength) const;
    // The reply of a copy: the id without a zero byte; a status other than
    // 0x9000 unchanged; 0x6602, 0x6A80, 0x6700, 0x6AF0 or 0x9000.
    uint16_t ReadCopiedWallet(const commandReplyS& reply, walletTypeE newWalletType, char* publicID,
                              uint16_t* publicIDLength) const;
    // Status flags of a JSON object: 0x1 hidden, 0x2 secure, 0x4 backed up;
    // 0xFFFF when one of the three members is missing.
    static uint16_t WalletStatusFromJson(const rapidjson::Value& object);
    // A user data reply: the decoded "userData" bytes, "extraFields" as
    // compact JSON text (empty when absent) and the "passId" low 8 bits (0
    // when absent or negative). 0x9000, 0x6602 (not JSON) or 0x6A80 (no
    // "userData" string, or one that is not Base58).
    static uint16_t ReadUserDataReply(const std::vector<uint8_t>& data, std::vector<uint8_t>* userData,
                                      std::string* extraFields, uint8_t* passId);
    // The binary member of a request: "name":"<Base58>" up to protocol 100,
    // "nameBinaryID":key above (the bytes then travel as attachment key).
    std::string BinaryMember(const char* name, const std::vector<uint8_t>& data, uint32_t key) const;
    // The attachments of a reply; empty when the block is cut short.
    static deviceAttachmentsT ReadAttachments(const std::vector<uint8_t>& reply);
    // A multiplier as JSON: a number up to 2^64 - 1, a quoted string above.
    static std::string MultiplierText(const uint256_t& multiplier);
    // The 8-character name of a signature kind ("SDTDefau" for 0 and unknown).
    static std::string SignatureTypeName(uint8_t kind);
    // Reply waits (ms) of the two uploads that drive the channel themselves:
    // the first chunk's and those of the last two chunks (MultiPartWait).
    static constexpr int kFirmwareFirstWaitMs = 20000;
    static constexpr int kFirmwareFinalWaitMs = 2000;
    static constexpr int kRestoreFirstWaitMs = 2000;
    static constexpr int kRestoreFinalWaitMs = 10000;
    // A host backup reply: true when it holds a whole blob whose check
    // bytes match (read within the reply only).
    static bool CheckHostBackup(const std::vector<uint8_t>& reply);
    // The names of a backup list reply; the status.
    static uint16_t ReadBackupNames(const std::vector<uint8_t>& data, std::vector<std::string>* names);
    // The per-name results of an erase reply; the status (0x9000, 0x6602, 0x6A80).
    static uint16_t ReadEraseResults(const std::vector<uint8_t>& data, std::vector<backupEraseResultS>* results);
    // The records of a device data list reply (those read before an
    // incomplete element stay); the status.
    static uint16_t ReadDeviceDataList(const std::vector<uint8_t>& data, std::vector<deviceDataRecordS>* entries);
    // The other replies of DeviceModuleHWCommands.cpp, each 0x9000, 0x6602
    // (not JSON) or 0x6A80 (member missing or of the wrong kind), the output
    // untouched on failure: "MaxInputs" (0 to 2^32 - 1), the Base58 "deviceID",
    // the text "exchangeTransactionID" and the new record's "ID" (0 to 2^32 - 1).
    static uint16_t ReadMaxInputs(const std::vector<uint8_t>& data, uint32_t* maxInputs);
    static uint16_t ReadDeviceID(const std::vector<uint8_t>& data, std::vector<uint8_t>* id);
    static uint16_t ReadExchangeTransactionID(const std::vector<uint8_t>& data, std::string* transactionId);
    static uint16_t ReadDeviceDataID(const std::vector<uint8_t>& data, uint32_t* id);
    // The signed result of a signing reply into out (left alone on any
    // failure): its status when that is not 0x9000; the reply's attachment 0
    // when the data travelled as attachments, else the Base58 text of
    // "signedData". failure names what did not read.
    static uint16_t ReadSignedResult(const commandReplyS& reply, bool fromAttachments, std::vector<uint8_t>* out,
                                     const char** failure);

protected:
    // The channel that commands use, shared so that a Close from another
    // thread never frees it under a running command.
    std::shared_ptr<DeviceChannel> FindCurrentChannel() const;
    // Opens a channel on the device's path (a second try after 100 ms),
    // sets its wait flag and sets up its session: the start-up's way of
    // opening channel 0 and the way of every further channel, which passes
    // channel 0's shared handle.
    bool OpenSecureChannel(DeviceChannel& channel, std::shared_ptr<sharedHandleS> sharedHandle,
                           bool waitForPending);

    // Guards the channel map, the channel list and the current number.
    mutable std::mutex channelsMutex;
    std::unordered_map<uint32_t, std::shared_ptr<DeviceChannel>> channels;
    std::vector<uint32_t> channelList;
    uint32_t currentChannel = 0;

    USBNotifications* notifier;
    std::atomic<int32_t> protocolNumber{0};

private:
    void StartUp(bool waitForPending);
    static firmwareVersionS EmptyFirmwareRecord();

    std::mutex firmwareMutex; // the firmware record and type; held across its exchange
    firmwareVersionS firmware;
    std::string firmwareType;

    // What the device said it supports, kept for the module's life once a
    // query named at least one known value; guarded by capabilityMutex,
    // which is held across the query.
    std::mutex capabilityMutex;
    std::vector<uint32_t> keptPkProtocols;
    std::vector<uint32_t> keptHashingAlgorithms;
    std::vector<uint32_t> keptSymmetricalAlgorithms;
    std::vector<uint32_t> keptWalletTypes;
    std::vector<uint32_t> keptExchangeSignatureTypes;
    std::unordered_map<uint32_t, std::vector<uint8_t>> keptAddressTypes;
};
