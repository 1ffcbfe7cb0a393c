// The device command exports: each hands one command to one registered
// device. The device is looked up under the registry's lock and held by its
// shared pointer while the command runs, outside every lock, so a removal or
// a tl_Init meanwhile releases it only when the command has returned, and a
// device closed by tl_Finish still answers with its own status word.
//
// Most exports only forward. The few that do more: the extra-field check of
// wallet creation, import and user data; the private-key decoding of the
// import; the list copies of the exchange signature types and of the device
// data list; the conversions of the exchange transaction id.
//
// Outputs that an export always writes (counts, lengths, status words, ids)
// are checked here before the device is asked, so that a null pointer is
// answered with 0x6AF0 whatever the device's own checks do. Buffers whose
// use depends on the size of the answer follow the size protocol: with a
// capacity of 0 they may be null.

#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <mbedtls/platform_util.h>

#include "devicelib/api/Wallet.h"
#include "devicelib/api/tarvolib.h"
#include "devicelib/currency/Currency.h"
#include "shared/tools/TSTools.h"

namespace {

// Shortest key text that is decoded: anything shorter cannot be a private
// key of any chain.
constexpr size_t kMinimumKeyText = 16;

// tl_DeviceDataList's buffer: the list header, then the entries, then the
// bytes of every entry.
constexpr uint64_t kListHeaderSize = sizeof(deviceDataListS);
constexpr uint64_t kListEntrySize = sizeof(deviceDataEntryS);
// No device keeps more than this; a larger total is a broken answer, refused
// before any arithmetic near the type's limit or any copy.
constexpr uint64_t kMaximumListSize = uint64_t(1) << 40;

// Key material owned for the length of one call and wiped on every way out,
// an exception included.
class WipedBytes {
public:
    WipedBytes() = default;
    WipedBytes(const WipedBytes&) = delete;
    WipedBytes& operator=(const WipedBytes&) = delete;
    ~WipedBytes() { Wipe(); }

    // Takes the bytes over and wipes what was held before.
    void Take(std::vector<uint8_t>&& other)
    {
        Wipe();
        bytes.swap(other);
        mbedtls_platform_zeroize(other.data(), other.size());
        other.clear();
    }
    void Wipe()
    {
        mbedtls_platform_zeroize(bytes.data(), bytes.size());
        bytes.clear();
    }
    std::vector<uint8_t> bytes;
};

// The same for a text.
class WipedText {
public:
    WipedText(const char* text, size_t length) : value(text, length) {}
    WipedText(const WipedText&) = delete;
    WipedText& operator=(const WipedText&) = delete;
    ~WipedText() { mbedtls_platform_zeroize(value.data(), value.size()); }
    std::string value;
};

// The frame of every status-word export: gate, device lookup (0x6AF0 for an
// id that names no device), then the operation with the device held.
template <class Operation>
uint16_t WithDevice(uint8_t id, Operation&& operation) noexcept
{
    return RunExport([&](Wallet& wallet) -> uint16_t {
        const std::shared_ptr<DeviceModule> device = wallet.Device(id);
        if (!device)
            return EC_WRONG_PARAMETER_VALUE;
        auto serial = wallet.SerialiseViewOnly(*device);
        return operation(wallet, *device);
    });
}

// The frame of the exports without a status word: the value for "not
// initialised", the value for an id that names no device, or the device's
// answer. Nothing leaves as an exception.
template <class Result, class Operation>
Result WithDeviceOr(uint8_t id, Result notInitialised, Result unknownDevice, Operation&& operation) noexcept
{
    try {
        Wallet* wallet = Wallet::Initialised() ? Wallet::Instance() : nullptr;
        if (wallet == nullptr)
            return notInitialised;
        const std::shared_ptr<DeviceModule> device = wallet->Device(id);
        if (!device)
            return unknownDevice;
        auto serial = wallet->SerialiseViewOnly(*device);
        return operation(*device);
    } catch (...) {
        return unknownDevice;
    }
}

firmwareVersionS NoFirmware(bool viewOnly)
{
    firmwareVersionS version{};
    version.protoMajor = 1;
    version.protoMinor = 2;
    version.viewOnly = viewOnly ? 1 : 0;
    return version;
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The import's key bytes: the chain's own private-key form first, then
// hexadecimal (with or without "0x"). Empty when neither reads.
std::vector<uint8_t> DecodeImportKey(const Currency* currency, const std::string& text)
{
    if (currency == nullptr || text.size() < kMinimumKeyText)
        return {};
    std::vector<uint8_t> key = currency->DecodePrivateKey(text);
    if (!key.empty())
        return key;
    // The first two characters may be the "0x" prefix; DecodeHex checks
    // them as digits when they are not.
    if (text.size() % 2 != 0)
        return {};
    for (size_t i = 2; i < text.size(); ++i) {
        if (!IsHexDigit(text[i]))
            return {};
    }
    return TSTools::DecodeHex(text);
}

} // namespace

// ---------------------------------------------------------------------------
// Wallet
// ---------------------------------------------------------------------------

bool Wallet::CheckExtraFields(walletTypeE walletType, const char* extraFields)
{
    if (extraFields == nullptr || extraFields[0] == '\0')
        return true;
    const auto parsed = TSTools::ExtraDataFromJson(extraFields);
    if (parsed.empty())
        return false;
    // Held by its shared pointer: the registry's lock is not held while the
    // currency object works.
    const std::shared_ptr<Currency> currency = CurrencyFor(walletType);
    if (!currency)
        return false;
    const std::map<std::string, std::string> fields(parsed.begin(), parsed.end());
    return currency->ValidateExtraFields(fields);
}

// ---------------------------------------------------------------------------
// Exports without a status word
// ---------------------------------------------------------------------------

TL_EXPORT void tl_TerminateCurrentAction(uint8_t device)
{
    WithDeviceOr<int>(device, 0, 0, [](DeviceModule& module) {
        module.TerminateCurrentAction();
        return 0;
    });
}

TL_EXPORT firmwareVersionS tl_FirmwareVersion(uint8_t device)
{
    return WithDeviceOr<firmwareVersionS>(device, NoFirmware(false), NoFirmware(true),
                                          [](DeviceModule& module) { return module.FirmwareVersion(); });
}

TL_EXPORT availableSpaceS tl_AvailableSpace(uint8_t device)
{
    return WithDeviceOr<availableSpaceS>(device, availableSpaceS{0, 0}, availableSpaceS{0, 0},
                                         [](DeviceModule& module) { return module.AvailableSpace(); });
}

TL_EXPORT uint32_t tl_CurrentChannel(uint8_t device)
{
    constexpr uint32_t kNoChannel = 0xFFFFFFFF;
    return WithDeviceOr<uint32_t>(device, kNoChannel, kNoChannel,
                                  [](DeviceModule& module) { return module.CurrentChannel(); });
}

// ---------------------------------------------------------------------------
// What the device supports
// ---------------------------------------------------------------------------

TL_EXPORT uint16_t tl_ExchangeSignatureTypes(uint8_t device, uint32_t* types, uint16_t* count)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        // A capacity promised without a buffer is the caller's mistake, told
        // before the device is asked; capacity 0 asks for the count alone.
        if (count == nullptr || (types == nullptr && *count != 0))
            return EC_WRONG_PARAMETER_VALUE;
        const std::vector<uint32_t> list = module.ExchangeSignatureTypes();
        if (list.size() > std::numeric_limits<uint16_t>::max())
            return EC_WRONG_DATA;
        const uint16_t capacity = *count;
        *count = static_cast<uint16_t>(list.size());
        if (capacity < list.size())
            return EC_WRONG_LENGTH;
        if (!list.empty())
            std::memcpy(types, list.data(), list.size() * sizeof(uint32_t));
        return EC_NO_ERROR;
    });
}

TL_EXPORT uint16_t tl_WalletTypes(uint8_t device, uint32_t* walletTypes, uint16_t* count)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (count == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return module.WalletTypes(walletTypes, count);
    });
}

TL_EXPORT uint16_t tl_WalletAddressTypes(uint8_t device, walletTypeE walletType, uint8_t* addressTypes,
                                         uint16_t* count)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (count == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return module.WalletAddressTypes(walletType, addressTypes, count);
    });
}

TL_EXPORT uint16_t tl_SavedWalletTypes(uint8_t device, uint32_t* walletTypes, uint16_t* count)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (count == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return module.SavedWalletTypes(walletTypes, count);
    });
}

// ---------------------------------------------------------------------------
// Wallets
// ---------------------------------------------------------------------------

TL_EXPORT uint16_t tl_WalletsOfTypes(uint8_t device, const uint32_t* walletTypes, uint16_t count, uint32_t details,
                                     void* buffer, uint32_t* bufferLength)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (bufferLength == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return module.WalletsOfTypes(walletTypes, count, details, buffer, bufferLength);
    });
}

TL_EXPORT uint16_t tl_GenerateWallet(uint8_t device, walletTypeE walletType, const uint8_t* password,
                                     uint16_t passwordLength, const uint8_t* userData, uint16_t userDataLength,
                                     char* publicID, uint16_t* publicIDLength, const char* extraFields)
{
    return WithDevice(device, [&](Wallet& wallet, DeviceModule& module) -> uint16_t {
        // The new wallet's id must have somewhere to go before a wallet is
        // made: a retry would make a second one.
        if (publicID == nullptr || publicIDLength == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        if (!wallet.CheckExtraFields(walletType, extraFields))
            return EC_WRONG_PARAMETER_VALUE;
        return module.GenerateWallet(walletType, password, passwordLength, userData, userDataLength, publicID,
                                     publicIDLength, extraFields);
    });
}

TL_EXPORT uint16_t tl_ImportWallet(uint8_t device, walletTypeE walletType, const uint8_t* password,
                                   uint16_t passwordLength, const uint8_t* userData, uint16_t userDataLength,
                                   const char* privateKey, uint16_t privateKeyLength, char* publicID,
                                   uint16_t* publicIDLength, const char* extraFields)
{
    return WithDevice(device, [&](Wallet& wallet, DeviceModule& module) -> uint16_t {
        if (privateKey == nullptr || publicID == nullptr || publicIDLength == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        if (!wallet.CheckExtraFields(walletType, extraFields))
            return EC_WRONG_PARAMETER_VALUE;

        // The device keeps a token's key under the wallet of its chain.
        const walletTypeE parentType = TSTools::ParentType(walletType);
        const std::shared_ptr<Currency> currency = wallet.CurrencyFor(parentType);
        // Nothing on this path logs: the text and the bytes are the key.
        const WipedText text(privateKey, privateKeyLength);
        WipedBytes key;
        key.Take(DecodeImportKey(currency.get(), text.value));
        // The bytes are never more than the text's u16 length.
        if (key.bytes.empty())
            return EC_WRONG_PARAMETER_VALUE;
        return module.ImportWallet(parentType, password, passwordLength, userData, userDataLength, key.bytes.data(),
                                   static_cast<uint16_t>(key.bytes.size()), publicID, publicIDLength, extraFields);
    });
}

TL_EXPORT uint16_t tl_WalletUserData(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                     uint8_t* buffer, uint16_t* bufferLength, uint16_t* userDataLength,
                                     uint8_t* passId)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (bufferLength == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return module.WalletUserData(walletType, sourcePublicID, buffer, bufferLength, userDataLength, passId);
    });
}

TL_EXPORT uint16_t tl_SetWalletUserData(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                        const uint8_t* userData, uint16_t userDataLength, const char* extraFields)
{
    return WithDevice(device, [&](Wallet& wallet, DeviceModule& module) -> uint16_t {
        if (!wallet.CheckExtraFields(walletType, extraFields))
            return EC_WRONG_PARAMETER_VALUE;
        return module.SetWalletUserData(walletType, sourcePublicID, userData, userDataLength, extraFields);
    });
}

TL_EXPORT uint16_t tl_WalletStatus(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                   uint16_t* status)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (status == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return module.WalletStatus(walletType, sourcePublicID, status);
    });
}

TL_EXPORT uint16_t tl_SetWalletStatus(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                      uint16_t status, uint16_t mask)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        return module.SetWalletStatus(walletType, sourcePublicID, status, mask);
    });
}

TL_EXPORT uint16_t tl_RemoveWallet(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                   const uint8_t* password, uint16_t passwordLength)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        return module.RemoveWallet(walletType, sourcePublicID, password, passwordLength);
    });
}

TL_EXPORT uint16_t tl_ChangeWalletPassword(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                           const uint8_t* oldPassword, uint16_t oldPasswordLength,
                                           const uint8_t* newPassword, uint16_t newPasswordLength)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        return module.ChangeWalletPassword(walletType, sourcePublicID, oldPassword, oldPasswordLength, newPassword,
                                           newPasswordLength);
    });
}

TL_EXPORT uint16_t tl_CheckWalletPassword(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                          const uint8_t* password, uint16_t passwordLength)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        return module.CheckWalletPassword(walletType, sourcePublicID, password, passwordLength);
    });
}

TL_EXPORT uint16_t tl_CopyWalletToType(uint8_t device, walletTypeE walletType, walletTypeE newWalletType,
                                       const char* sourcePublicID, const uint8_t* password, uint16_t passwordLength,
                                       char* newPublicID, uint16_t* newPublicIDLength)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (newPublicID == nullptr || newPublicIDLength == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return module.CopyWalletToType(walletType, newWalletType, sourcePublicID, password, passwordLength,
                                       newPublicID, newPublicIDLength);
    });
}

// ---------------------------------------------------------------------------
// Backups
// ---------------------------------------------------------------------------

TL_EXPORT uint16_t tl_Backup(uint8_t device, uint8_t backupType, uint8_t* buffer, uint32_t* length)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (length == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return module.Backup(backupType, buffer, length);
    });
}

TL_EXPORT uint16_t tl_AvailableBackups(uint8_t device, std::vector<std::string>* names)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (names == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return module.AvailableBackups(names);
    });
}

TL_EXPORT uint16_t tl_Restore(uint8_t device, uint8_t backupType, const uint8_t* data, uint32_t length)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        return module.Restore(backupType, data, length);
    });
}

TL_EXPORT uint16_t tl_FormatSDCard(uint8_t device)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t { return module.FormatSDCard(); });
}

TL_EXPORT uint16_t tl_EraseBackups(uint8_t device, const std::vector<std::string>* names,
                                   std::vector<backupEraseResultS>* results)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (names == nullptr || results == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return module.EraseBackups(names, results);
    });
}

// ---------------------------------------------------------------------------
// PIN, identity and display
// ---------------------------------------------------------------------------

TL_EXPORT uint16_t tl_MaxInputsForOutputs(uint8_t device, walletTypeE walletType, uint32_t outputs,
                                          uint32_t* maxInputs)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (maxInputs == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return module.MaxInputsForOutputs(walletType, outputs, maxInputs);
    });
}

TL_EXPORT uint16_t tl_EnterGlobalPin(uint8_t device, const uint8_t* pin, uint16_t length)
{
    return WithDevice(device,
                      [&](Wallet&, DeviceModule& module) -> uint16_t { return module.EnterGlobalPin(pin, length); });
}

TL_EXPORT uint16_t tl_DisplayPrivateKey(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                        const uint8_t* password, uint16_t passwordLength)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        return module.DisplayPrivateKey(walletType, sourcePublicID, password, passwordLength);
    });
}

TL_EXPORT uint16_t tl_DeviceID(uint8_t device, std::vector<uint8_t>* id)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (id == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return module.DeviceID(id);
    });
}

TL_EXPORT uint16_t tl_ResetRNGSeed(uint8_t device)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t { return module.ResetRNGSeed(); });
}

TL_EXPORT uint16_t tl_ForgetGlobalPin(uint8_t device)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t { return module.ForgetGlobalPin(); });
}

TL_EXPORT uint16_t tl_DisplayAddress(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                     const char* extraInfo)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        return module.DisplayAddress(walletType, sourcePublicID, extraInfo);
    });
}

// ---------------------------------------------------------------------------
// Channels
// ---------------------------------------------------------------------------

TL_EXPORT uint16_t tl_GenerateChannel(uint8_t device, uint32_t* channel)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (channel == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return module.GenerateChannel(channel);
    });
}

TL_EXPORT uint16_t tl_SelectChannel(uint8_t device, uint32_t channel)
{
    return WithDevice(device,
                      [&](Wallet&, DeviceModule& module) -> uint16_t { return module.SelectChannel(channel); });
}

TL_EXPORT uint16_t tl_TerminateChannel(uint8_t device, uint32_t channel)
{
    return WithDevice(device,
                      [&](Wallet&, DeviceModule& module) -> uint16_t { return module.TerminateChannel(channel); });
}

// ---------------------------------------------------------------------------
// Exchange transaction id and device data
// ---------------------------------------------------------------------------

TL_EXPORT uint16_t tl_CreateExchangeTransactionID(uint8_t device, uint64_t exchangeId, const char* fromCurrency,
                                                  const char* toCurrency, const uint64_t* amount,
                                                  const char* fromAddress, const char* toAddress,
                                                  const char* refundAddress, char* transactionId,
                                                  uint32_t* transactionIdLength)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (fromCurrency == nullptr || toCurrency == nullptr || amount == nullptr || transactionIdLength == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        const auto text = [](const char* value) { return value != nullptr ? std::string(value) : std::string(); };
        // The words stand least significant first; uint256_t keeps its upper
        // half first.
        const uint256_t fromAmount = AmountFromWords(amount);
        return module.CreateExchangeTransactionID(exchangeId, fromCurrency, toCurrency, fromAmount, text(fromAddress),
                                                  text(toAddress), text(refundAddress), transactionId,
                                                  transactionIdLength);
    });
}

TL_EXPORT uint16_t tl_DeviceDataAdd(uint8_t device, uint8_t dataType, const uint8_t* data, uint32_t length,
                                    uint32_t* id)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (id == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return module.DeviceDataAdd(static_cast<deviceDataTypeE>(dataType), data, length, id);
    });
}

TL_EXPORT uint16_t tl_DeviceDataRemove(uint8_t device, uint8_t dataType, uint32_t id)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        return module.DeviceDataRemove(static_cast<deviceDataTypeE>(dataType), id);
    });
}

TL_EXPORT uint16_t tl_DeviceDataList(uint8_t device, uint8_t dataType, void* buffer, uint64_t* length)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& module) -> uint16_t {
        if (length == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        std::vector<deviceDataRecordS> entries;
        const uint16_t status = module.DeviceDataList(static_cast<deviceDataTypeE>(dataType), &entries);
        if (status != EC_NO_ERROR)
            return status;

        // Every term is bounded before it is added, so the sum cannot wrap;
        // an entry's length must also fit its 32-bit field.
        if (entries.size() > kMaximumListSize / kListEntrySize)
            return EC_WRONG_DATA;
        uint64_t needed = kListHeaderSize + kListEntrySize * entries.size();
        for (const auto& entry : entries) {
            if (entry.data.size() > std::numeric_limits<uint32_t>::max()
                || entry.data.size() > kMaximumListSize - needed)
                return EC_WRONG_DATA;
            needed += entry.data.size();
        }
        const uint64_t capacity = *length;
        *length = needed;
        if (capacity < needed)
            return EC_WRONG_LENGTH;
        if (buffer == nullptr)
            return EC_WRONG_PARAMETER_VALUE;

        // The caller's buffer need not be aligned for the records: each one
        // is built here and copied in whole.
        auto* out = static_cast<uint8_t*>(buffer);
        deviceDataListS list;
        std::memset(&list, 0, sizeof list);
        list.count = entries.size();
        list.entries = reinterpret_cast<deviceDataEntryS*>(out + kListHeaderSize);
        std::memcpy(out, &list, sizeof list);

        uint8_t* bytes = out + kListHeaderSize + kListEntrySize * entries.size();
        for (size_t i = 0; i < entries.size(); ++i) {
            const deviceDataRecordS& entry = entries[i];
            deviceDataEntryS record;
            // Padding included, so no stale bytes of ours reach the caller.
            std::memset(&record, 0, sizeof record);
            record.type = static_cast<uint8_t>(entry.type);
            record.id = entry.id;
            record.data = bytes;
            record.length = static_cast<uint32_t>(entry.data.size());
            std::memcpy(out + kListHeaderSize + kListEntrySize * i, &record, sizeof record);
            if (!entry.data.empty())
                std::memcpy(bytes, entry.data.data(), entry.data.size());
            bytes += entry.data.size();
        }
        return EC_NO_ERROR;
    });
}
