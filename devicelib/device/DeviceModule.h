#pragma once
// The library's abstract device: one object per connected hardware device
// (DeviceModuleHW) or view-only device (DeviceModuleSW), held by the wallet
// facade under a one-byte device number. Every device export calls one
// operation of this interface. The virtual operations keep the order of the
// exports' table: the facade and both kinds of device rely on it.

#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/api/TLRecords.h"
#include "devicelib/device/DevTransport.h"
#include "shared/bigint/uint256_t.h"
#include "shared/types/Enumerations.h"

class Currency;

// What a device module asks of the wallet facade that owns it. The facade
// (`Wallet`, a `Providers`) answers from its providers' currency objects; the
// device layer sits below the facade and names only this.
class DeviceOwner {
public:
    // Providers::GetCurrency: the currency object registered for the type,
    // or none.
    virtual Currency* GetCurrency(walletTypeE walletType) = 0;
    // Providers::WalletTypes: every wallet type that has a currency object.
    virtual std::vector<walletTypeE> WalletTypes() = 0;

protected:
    ~DeviceOwner() = default;
};

// One typed data record kept on a device, as DeviceModule::DeviceDataList
// answers it; the export flattens a list of them into the caller's
// deviceDataEntryS buffer.
struct deviceDataRecordS {
    uint32_t type = 0; // deviceDataTypeE
    uint32_t id = 0;   // the device's number for the record
    std::vector<uint8_t> data;
};

class DeviceModule {
public:
    static constexpr uint8_t kKindHardware = 0;
    static constexpr uint8_t kKindViewOnly = 1;

    DeviceModule(DeviceOwner* owner, std::string path, uint8_t kind, deviceLogFunction log);
    virtual ~DeviceModule();
    DeviceModule(const DeviceModule&) = delete;
    DeviceModule& operator=(const DeviceModule&) = delete;

    // --- Virtual operations, in slot order --------------------------------
    virtual void Close() = 0;
    virtual void TerminateCurrentAction();
    virtual firmwareVersionS FirmwareVersion() = 0;
    virtual availableSpaceS AvailableSpace() = 0;
    virtual uint16_t PkProtocols(uint8_t* buffer, uint16_t* count) = 0;
    virtual uint16_t HashingAlgorithms(uint8_t* buffer, uint16_t* count) = 0;
    virtual std::vector<uint32_t> ExchangeSignatureTypes() = 0;
    virtual uint16_t SymmetricalAlgorithms(uint8_t* buffer, uint16_t* count) = 0;
    virtual uint16_t WalletTypes(uint32_t* walletTypes, uint16_t* count) = 0;
    virtual uint16_t WalletAddressTypes(walletTypeE walletType, uint8_t* addressTypes, uint16_t* count) = 0;
    virtual uint16_t SavedWalletTypes(uint32_t* walletTypes, uint16_t* count) = 0;
    virtual uint16_t WalletsOfTypes(const uint32_t* walletTypes, uint16_t count, uint32_t details, void* buffer,
                                    uint32_t* bufferLength) = 0;
    virtual uint16_t GenerateWallet(walletTypeE walletType, const uint8_t* password, uint16_t passwordLength,
                                    const uint8_t* userData, uint16_t userDataLength, char* publicID,
                                    uint16_t* publicIDLength, const char* extraFields) = 0;
    virtual uint16_t ImportWallet(walletTypeE walletType, const uint8_t* password, uint16_t passwordLength,
                                  const uint8_t* userData, uint16_t userDataLength, const uint8_t* privateKey,
                                  uint16_t privateKeyLength, char* publicID, uint16_t* publicIDLength,
                                  const char* extraFields) = 0;
    virtual uint16_t RemoveWallet(walletTypeE walletType, const char* sourcePublicID, const uint8_t* password,
                                  uint16_t passwordLength) = 0;
    virtual uint16_t ChangeWalletPassword(walletTypeE walletType, const char* sourcePublicID,
                                          const uint8_t* oldPassword, uint16_t oldPasswordLength,
                                          const uint8_t* newPassword, uint16_t newPasswordLength) = 0;
    virtual uint16_t CheckWalletPassword(walletTypeE walletType, const char* sourcePublicID, const uint8_t* password,
                                         uint16_t passwordLength) = 0;
    virtual uint16_t CopyWalletToType(walletTypeE walletType, walletTypeE newWalletType, const char* sourcePublicID,
                                      const uint8_t* password, uint16_t passwordLength, char* newPublicID,
                                      uint16_t* newPublicIDLength) = 0;
    virtual uint16_t WalletUserData(walletTypeE walletType, const char* sourcePublicID, uint8_t* buffer,
                                    uint16_t* bufferLength, uint16_t* userDataLength, uint8_t* passId) = 0;
    virtual uint16_t SetWalletUserData(walletTypeE walletType, const char* sourcePublicID, const uint8_t* userData,
                                       uint16_t userDataLength, const char* extraFields) = 0;
    virtual uint16_t WalletStatus(walletTypeE walletType, const char* sourcePublicID, uint16_t* status) = 0;
    virtual uint16_t SetWalletStatus(walletTypeE walletType, const char* sourcePublicID, uint16_t status,
                                     uint16_t mask) = 0;
    virtual uint16_t SignTransactionData(walletTypeE walletType, const char* sourcePublicID, const uint8_t* password,
                                         uint16_t passwordLength, std::vector<uint8_t>* data,
                                         const uint256_t* multiplier, const char* ticker,
                                         const exchangeSigInfoS* exchange) = 0;
    virtual uint16_t SignData(walletTypeE walletType, uint8_t dataType, const char* sourcePublicID,
                              const uint8_t* password, uint16_t passwordLength, const std::vector<uint8_t>* data,
                              std::vector<uint8_t>* out) = 0;
    virtual uint16_t UpdateFirmware(const uint8_t* data, uint32_t length) = 0;
    virtual uint16_t Backup(uint8_t backupType, uint8_t* buffer, uint32_t* length) = 0;
    virtual uint16_t AvailableBackups(std::vector<std::string>* names) = 0;
    virtual uint16_t Restore(uint8_t backupType, const uint8_t* data, uint32_t length) = 0;
    virtual uint16_t FormatSDCard() = 0;
    virtual uint16_t EraseBackups(const std::vector<std::string>* names,
                                  std::vector<backupEraseResultS>* results) = 0;
    virtual uint16_t MaxInputsForOutputs(walletTypeE walletType, uint32_t outputs, uint32_t* maxInputs) = 0;
    virtual uint16_t EnterGlobalPin(const uint8_t* pin, uint16_t length) = 0;
    virtual uint16_t DisplayPrivateKey(walletTypeE walletType, const char* sourcePublicID, const uint8_t* password,
                                       uint16_t passwordLength) = 0;
    virtual uint16_t DeviceID(std::vector<uint8_t>* id) = 0;
    virtual uint16_t ResetRNGSeed() = 0;
    virtual uint16_t ForgetGlobalPin() = 0;
    virtual uint16_t DisplayAddress(walletTypeE walletType, const char* sourcePublicID, const char* extraInfo) = 0;
    virtual uint16_t GenerateChannel(uint32_t* channel) = 0;
    virtual uint32_t CurrentChannel() = 0;
    virtual uint16_t SelectChannel(uint32_t channel) = 0;
    virtual uint16_t TerminateChannel(uint32_t channel) = 0;
    virtual uint16_t CreateExchangeTransactionID(uint64_t exchangeId, const std::string& fromCurrency,
                                                 const std::string& toCurrency, const uint256_t& fromAmount,
                                                 const std::string& fromAddress, const std::string& toAddress,
                                                 const std::string& refundAddress, char* transactionId,
                                                 uint32_t* transactionIdLength) = 0;
    virtual uint16_t DeviceDataAdd(deviceDataTypeE dataType, const uint8_t* data, uint32_t length, uint32_t* id) = 0;
    virtual uint16_t DeviceDataRemove(deviceDataTypeE dataType, uint32_t id) = 0;
    virtual uint16_t DeviceDataList(deviceDataTypeE dataType, std::vector<deviceDataRecordS>* entries) = 0;
    virtual void SetWaitForPending(bool waitForPending);

    // --- Non-virtual operations -------------------------------------------
    bool IsReady() const;
    std::string Path() const;
    uint8_t Kind() const;

    // Public ids of Velas wallets travel to the device in its address form
    // 23 and come back in form 2; every other id is passed unchanged.
    std::string PublicIdForDevice(walletTypeE walletType, const std::string& publicId) const;
    std::string PublicIdFromDevice(walletTypeE walletType, const std::string& publicId) const;

    // Requests name wallet types by the 8-character internal name of their
    // storage type; "AllTypes" stands for -2 (0xFFFFFFFE). Empty when the
    // table has no row.
    static std::string WalletTypeName(walletTypeE walletType);
    // The wallet type of an internal name; -1 (0xFFFFFFFF) for an empty or
    // unknown name.
    static walletTypeE WalletTypeFromName(const std::string& name);

protected:
    void Log(uint32_t level, const std::string& text) const;

    deviceLogFunction log;
    bool ready = false;
    DeviceOwner* owner;
    std::string path;
    uint8_t kind;

private:
    std::string ConvertVelasId(walletTypeE walletType, const std::string& publicId, uint8_t addressType) const;
};
