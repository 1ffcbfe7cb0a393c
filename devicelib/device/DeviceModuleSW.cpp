// The view-only device's operations: construction, the capability answers
// from the library's own tables, unlocking with the view-only password,
// channels, and the wallet operations over the in-memory list, each stored
// change saving the whole file. Operations that need a private key or the
// hardware are refused.

#include "devicelib/device/DeviceModuleSW.h"
#include "devicelib/device/DeviceRecords.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <limits>
#include <set>
#include <unordered_map>
#include <utility>

#include <sys/random.h>
#include <unistd.h>

#include <mbedtls/platform_util.h>

#include "devicelib/currency/Currency.h"
#include "devicelib/device/DeviceJson.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr walletTypeE kAllTypes = static_cast<walletTypeE>(0xFFFFFFFE); // -2
constexpr uint16_t kStatusBits[] = {0x1, 0x2, 0x4};                    // hidden, secure, backed up
constexpr size_t kExchangeIdLength = 8;

std::string TextOrEmpty(const char* text)
{
    return text == nullptr ? std::string() : std::string(text);
}

// A pointer that must be there whenever its length says there are bytes.
bool MissingBytes(const void* data, size_t length)
{
    return data == nullptr && length > 0;
}

// The result-buffer convention: the count holds the capacity on entry and
// the number available on return; 0x6700 when the capacity is smaller, then
// 0x6AF0 for a missing buffer.
template <typename T>
uint16_t AnswerList(const std::vector<T>& items, T* buffer, uint16_t* count)
{
    if (items.size() > std::numeric_limits<uint16_t>::max())
        return EC_WRONG_DATA;
    const uint16_t capacity = *count;
    *count = static_cast<uint16_t>(items.size());
    if (capacity < items.size())
        return EC_WRONG_LENGTH;
    if (buffer == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    if (!items.empty())
        std::memcpy(buffer, items.data(), items.size() * sizeof(T));
    return EC_NO_ERROR;
}

// The public-key, hashing and symmetrical tables: a missing count is 0x6A80.
uint16_t AnswerTable(const std::vector<uint8_t>& codes, uint8_t* buffer, uint16_t* count)
{
    if (count == nullptr)
        return EC_WRONG_DATA;
    return AnswerList(codes, buffer, count);
}

void DoubleSha256(const uint8_t* data, size_t length, uint8_t out[32])
{
    static const uint8_t kNothing = 0;
    uint8_t first[32];
    TSHash::Sha256(data != nullptr ? data : &kNothing, length, first);
    TSHash::Sha256(first, sizeof first, out);
    mbedtls_platform_zeroize(first, sizeof first);
}

std::unordered_map<std::string, std::string> Unordered(const std::map<std::string, std::string>& fields)
{
    return std::unordered_map<std::string, std::string>(fields.begin(), fields.end());
}

// A stored change answers a failure when its file could not be written.
uint16_t SaveStatus(bool saved)
{
    return saved ? uint16_t(EC_NO_ERROR) : DeviceModuleSW::kStatusNotSaved;
}

// Eight capital letters, each drawn evenly from the secure source.
bool RandomLetters(std::string& letters)
{
    letters.clear();
    while (letters.size() < kExchangeIdLength) {
        uint8_t bytes[16];
        const ssize_t n = getrandom(bytes, sizeof bytes, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t i = 0; i < n && letters.size() < kExchangeIdLength; ++i) {
            // 234 = 9 x 26: larger bytes would favour the first letters.
            if (bytes[i] < 234)
                letters += static_cast<char>('A' + bytes[i] % 26);
        }
    }
    return true;
}

} // namespace

// --- construction -------------------------------------------------------------

DeviceModuleSW::DeviceModuleSW(DeviceOwner* owner_, const std::string& name, deviceLogFunction log_)
    : DeviceModule(owner_, name, kKindViewOnly, std::move(log_))
{
    if (owner != nullptr)
        walletTypes = owner->WalletTypes();
    channels[0] = false;
    currentChannel = 0;
    const bool haveId = NewRandomSeed();
    if (!haveId)
        Log(1, "view-only device: no random bytes for a device id");
    label.assign(kDefaultLabel, kDefaultLabel + std::strlen(kDefaultLabel));

    if (!IsFileNameComponent(name)) {
        Log(1, "view-only device: the name is not a single file name");
        return;
    }
    const std::string folder = DataFolder();
    if (folder.empty()) {
        Log(1, "view-only device: the user has no data folder");
        return;
    }
    MakePath(folder + kDevicesFolder);
    filePath = folder + kDevicesFolder + "/" + name + kDeviceFileSuffix;
    const bool loaded = LoadFile(filePath);
    const bool exists = loaded || access(filePath.c_str(), F_OK) == 0;
    // Ready when the device has an id and a file it can keep.
    ready = (haveId || loaded) && (exists || IsNewDeviceName(name));
}

DeviceModuleSW::~DeviceModuleSW()
{
    if (!moduleKey.empty())
        mbedtls_platform_zeroize(moduleKey.data(), moduleKey.size());
    if (!randSeed.empty())
        mbedtls_platform_zeroize(randSeed.data(), randSeed.size());
    mbedtls_platform_zeroize(&passwordCheck, sizeof passwordCheck);
}

bool DeviceModuleSW::IsUnlocked() const
{
    const auto channel = channels.find(currentChannel);
    return channel != channels.end() && channel->second;
}

int64_t DeviceModuleSW::NowSeconds() const
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

long DeviceModuleSW::FindWallet(walletTypeE storageType, const std::string& publicId) const
{
    // Ids are stored as imported, and the host imports them in its own form;
    // the look-up gets the device form (Velas), so both sides are compared in
    // the device form.
    std::vector<std::string> stored;
    stored.reserve(wallets.size());
    for (const auto& wallet : wallets)
        stored.push_back(wallet.type == storageType ? PublicIdForDevice(wallet.type, wallet.publicId) : std::string());
    for (size_t i = 0; i < wallets.size(); ++i) {
        if (wallets[i].type == storageType && stored[i] == publicId)
            return static_cast<long>(i);
    }
    for (size_t i = 0; i < wallets.size(); ++i) {
        if (wallets[i].type == storageType && TSTools::CaseInsensitiveEquals(stored[i], publicId))
            return static_cast<long>(i);
    }
    return -1;
}

// --- what the device is ---------------------------------------------------------

void DeviceModuleSW::Close() {}

void DeviceModuleSW::TerminateCurrentAction() {}

firmwareVersionS DeviceModuleSW::FirmwareVersion()
{
    // "n1.n2.n3.n4": major n1, minor and revision in n2 (3.03), year n3, and
    // month and day in n4 (07 20).
    unsigned n[4] = {0, 0, 0, 0};
    const std::string text = kVersionText;
    size_t start = 0;
    for (int i = 0; i < 4 && start <= text.size(); ++i) {
        size_t end = text.find('.', start);
        if (end == std::string::npos)
            end = text.size();
        std::from_chars(text.data() + start, text.data() + end, n[i]);
        start = end + 1;
    }
    firmwareVersionS version{};
    version.major = static_cast<uint8_t>(n[0]);
    version.minor = static_cast<uint8_t>(n[1] / 100);
    version.revision = static_cast<uint16_t>(n[1] % 100);
    version.year = static_cast<uint16_t>(n[2]);
    version.month = static_cast<uint8_t>(n[3] / 100);
    version.day = static_cast<uint8_t>(n[3] % 100);
    version.protoMajor = 1;
    version.protoMinor = 2;
    version.viewOnly = 1;
    return version;
}

availableSpaceS DeviceModuleSW::AvailableSpace()
{
    if (!IsUnlocked())
        return availableSpaceS{0, 0};
    constexpr int64_t kUnlimited = std::numeric_limits<int64_t>::max();
    return availableSpaceS{kUnlimited, kUnlimited};
}

uint16_t DeviceModuleSW::PkProtocols(uint8_t* buffer, uint16_t* count)
{
    std::vector<uint8_t> codes;
    for (int i = 0; i < TSTools::PubkeyAlgoCount(); ++i)
        codes.push_back(static_cast<uint8_t>(TSTools::PubkeyAlgoType(TSTools::publicCryptoIDs[i])));
    return AnswerTable(codes, buffer, count);
}

uint16_t DeviceModuleSW::HashingAlgorithms(uint8_t* buffer, uint16_t* count)
{
    std::vector<uint8_t> codes;
    for (int i = 0; i < TSTools::HashingAlgoCount(); ++i)
        codes.push_back(static_cast<uint8_t>(TSTools::HashingAlgoType(TSTools::hashingAlgoIDs[i])));
    return AnswerTable(codes, buffer, count);
}

std::vector<uint32_t> DeviceModuleSW::ExchangeSignatureTypes()
{
    if (exchangeSignatureTypes.empty()) {
        for (int i = 0; i < TSTools::ExchangeSignaturesCount(); ++i)
            exchangeSignatureTypes.push_back(
                static_cast<uint32_t>(TSTools::ExchangeSignatureType(TSTools::exchangeSigIds[i])));
    }
    return exchangeSignatureTypes;
}

uint16_t DeviceModuleSW::SymmetricalAlgorithms(uint8_t* buffer, uint16_t* count)
{
    std::vector<uint8_t> codes;
    for (int i = 0; i < TSTools::SymmetricalAlgoCount(); ++i)
        codes.push_back(static_cast<uint8_t>(TSTools::SymmetricalAlgoType(TSTools::symmetricCryptoIDs[i])));
    return AnswerTable(codes, buffer, count);
}

uint16_t DeviceModuleSW::WalletTypes(uint32_t* list, uint16_t* count)
{
    if (count == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const std::vector<uint32_t> types(walletTypes.begin(), walletTypes.end());
    return AnswerList(types, list, count);
}

uint16_t DeviceModuleSW::WalletAddressTypes(walletTypeE walletType, uint8_t* addressTypes, uint16_t* count)
{
    Currency* currency = owner != nullptr ? owner->GetCurrency(walletType) : nullptr;
    if (currency == nullptr || count == nullptr || addressTypes == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    return AnswerList(currency->WalletAddressTypes(), addressTypes, count);
}

// --- wallets ------------------------------------------------------------------

uint16_t DeviceModuleSW::SavedWalletTypes(uint32_t* list, uint16_t* count)
{
    if (!IsUnlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (count == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    std::set<uint32_t> collected;
    for (const auto& wallet : wallets) {
        if (std::find(walletTypes.begin(), walletTypes.end(), wallet.type) == walletTypes.end())
            continue;
        collected.insert(wallet.type);
        // Every supported type that the device would store under this one.
        for (walletTypeE type : walletTypes) {
            if (TSTools::StorageType(type) == wallet.type)
                collected.insert(type);
        }
    }
    return AnswerList(std::vector<uint32_t>(collected.begin(), collected.end()), list, count);
}

uint16_t DeviceModuleSW::WalletsOfTypes(const uint32_t* types, uint16_t count, uint32_t details, void* buffer,
                                        uint32_t* bufferLength)
{
    if (!IsUnlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (types == nullptr || bufferLength == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    bool all = false;
    std::set<uint32_t> filter;
    for (uint16_t i = 0; i < count; ++i) {
        all = all || types[i] == kAllTypes;
        filter.insert(TSTools::StorageType(static_cast<walletTypeE>(types[i])));
    }

    std::vector<uint8_t> records;
    std::set<std::pair<uint32_t, std::string>> emitted;
    for (const auto& wallet : wallets) {
        if (!all && filter.count(wallet.type) == 0)
            continue;
        if (!emitted.insert({wallet.type, wallet.publicId}).second)
            continue;
        walletListEntryS entry;
        entry.type = wallet.type;
        entry.status = wallet.status;
        entry.address = PublicIdFromDevice(wallet.type, wallet.publicId);
        if (details & 0x1)
            entry.userData = wallet.userData;
        if (details & 0x2)
            entry.extraFields = TSTools::ExtraDataToJson(Unordered(wallet.extraFields));
        // The record's lengths are 16-bit fields: refused rather than wrapped.
        if (!AppendWalletListRecord(records, entry, details))
            return EC_WRONG_DATA;
    }

    return CopyWalletListRecords(records, buffer, bufferLength);
}

uint16_t DeviceModuleSW::GenerateWallet(walletTypeE, const uint8_t*, uint16_t, const uint8_t*, uint16_t, char*,
                                        uint16_t*, const char*)
{
    return EC_SECURITY_CONDITION_NOT_SATISFIED;
}

uint16_t DeviceModuleSW::ImportWallet(walletTypeE walletType, const uint8_t* password, uint16_t passwordLength,
                                      const uint8_t* userData, uint16_t userDataLength, const uint8_t* privateKey,
                                      uint16_t privateKeyLength, char* publicID, uint16_t* publicIDLength,
                                      const char* extraFields)
{
    // The password and the private key are not used: a view-only device
    // keeps no secrets of its wallets.
    if (!IsUnlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    Currency* currency = owner != nullptr ? owner->GetCurrency(walletType) : nullptr;
    if (currency == nullptr || publicID == nullptr || publicIDLength == nullptr
        || MissingBytes(password, passwordLength) || MissingBytes(userData, userDataLength)
        || MissingBytes(privateKey, privateKeyLength))
        return EC_WRONG_PARAMETER_VALUE;

    viewOnlyWalletS wallet;
    if (extraFields != nullptr && extraFields[0] != '\0') {
        // Only one JSON object is a set of extra fields.
        std::string compact;
        if (!CompactJsonObject(extraFields, &compact))
            return EC_WRONG_PARAMETER_VALUE;
        const auto fields = TSTools::ExtraDataFromJson(compact);
        wallet.extraFields.insert(fields.begin(), fields.end());
        if (!currency->ValidateExtraFields(wallet.extraFields))
            return EC_WRONG_PARAMETER_VALUE;
    }
    const void* zero = std::memchr(publicID, 0, *publicIDLength);
    const size_t idLength = zero != nullptr ? static_cast<size_t>(static_cast<const char*>(zero) - publicID)
                                            : *publicIDLength;
    wallet.publicId.assign(publicID, idLength);
    // A wallet without a public id could never be named again.
    if (wallet.publicId.empty())
        return EC_WRONG_PARAMETER_VALUE;
    if (userData != nullptr)
        wallet.userData.assign(userData, userData + std::min<size_t>(userDataLength, kUserDataMax));
    wallet.status = 0;
    wallet.passId = 0;
    wallet.type = TSTools::StorageType(walletType);

    for (const auto& stored : wallets) {
        if (stored.type == wallet.type && stored.publicId == wallet.publicId)
            return EC_DF_NAME_ALREADY_EXISTS;
    }
    wallets.push_back(std::move(wallet));
    return SaveStatus(Save());
}

uint16_t DeviceModuleSW::RemoveWallet(walletTypeE, const char*, const uint8_t*, uint16_t)
{
    return EC_SECURITY_CONDITION_NOT_SATISFIED;
}

uint16_t DeviceModuleSW::ChangeWalletPassword(walletTypeE walletType, const char* sourcePublicID,
                                              const uint8_t* oldPassword, uint16_t oldPasswordLength,
                                              const uint8_t* newPassword, uint16_t newPasswordLength)
{
    if (!IsUnlocked() || !TextOrEmpty(sourcePublicID).empty())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (MissingBytes(oldPassword, oldPasswordLength) || MissingBytes(newPassword, newPasswordLength))
        return EC_WRONG_PARAMETER_VALUE;
    if (CheckWalletPassword(walletType, nullptr, oldPassword, oldPasswordLength) != EC_NO_ERROR)
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    uint8_t key[32];
    DoubleSha256(newPassword, newPasswordLength, key);
    SetModuleKey(key);
    mbedtls_platform_zeroize(key, sizeof key);
    passId = static_cast<uint8_t>(passId + 1);
    return SaveStatus(Save());
}

uint16_t DeviceModuleSW::CheckWalletPassword(walletTypeE, const char* sourcePublicID, const uint8_t* password,
                                             uint16_t passwordLength)
{
    if (!IsUnlocked() || !TextOrEmpty(sourcePublicID).empty())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (MissingBytes(password, passwordLength))
        return EC_WRONG_PARAMETER_VALUE;
    // SHA-256 four times: the check value of the key of this password.
    uint8_t key[32];
    uint8_t check[32];
    DoubleSha256(password, passwordLength, key);
    DoubleSha256(key, sizeof key, check);
    uint8_t stored[4];
    std::memcpy(stored, &passwordCheck, sizeof stored);
    uint8_t difference = 0;
    for (size_t i = 0; i < sizeof stored; ++i)
        difference |= static_cast<uint8_t>(check[i] ^ stored[i]);
    mbedtls_platform_zeroize(key, sizeof key);
    mbedtls_platform_zeroize(check, sizeof check);
    mbedtls_platform_zeroize(stored, sizeof stored);
    return difference == 0 ? EC_NO_ERROR : EC_SECURITY_CONDITION_NOT_SATISFIED;
}

uint16_t DeviceModuleSW::CopyWalletToType(walletTypeE, walletTypeE, const char*, const uint8_t*, uint16_t, char*,
                                          uint16_t*)
{
    return EC_SECURITY_CONDITION_NOT_SATISFIED;
}

uint16_t DeviceModuleSW::WalletUserData(walletTypeE walletType, const char* sourcePublicID, uint8_t* buffer,
                                        uint16_t* bufferLength, uint16_t* userDataLength, uint8_t* passIdOut)
{
    if (bufferLength == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string publicId = TextOrEmpty(sourcePublicID);
    const uint16_t capacity = *bufferLength;

    // No public id: the device's label, which needs no unlock.
    if (publicId.empty()) {
        *bufferLength = static_cast<uint16_t>(label.size());
        if (capacity < label.size())
            return EC_WRONG_LENGTH;
        if (buffer == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        if (!label.empty())
            std::memcpy(buffer, label.data(), label.size());
        if (userDataLength != nullptr)
            *userDataLength = static_cast<uint16_t>(label.size());
        return EC_NO_ERROR;
    }

    if (!IsUnlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    const std::string deviceId = PublicIdForDevice(walletType, publicId);
    if (owner == nullptr || owner->GetCurrency(walletType) == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const long index = FindWallet(TSTools::StorageType(walletType), deviceId);
    if (index < 0)
        return EC_RECORD_NOT_FOUND;
    const viewOnlyWalletS& wallet = wallets[static_cast<size_t>(index)];
    const std::string extra = TSTools::ExtraDataToJson(Unordered(wallet.extraFields));
    const size_t needed = wallet.userData.size() + (userDataLength != nullptr ? extra.size() : 0);
    if (needed > 0xFFFF)
        return EC_WRONG_DATA;
    *bufferLength = static_cast<uint16_t>(needed);
    if (capacity < needed)
        return EC_WRONG_LENGTH;
    if (buffer == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    if (!wallet.userData.empty())
        std::memcpy(buffer, wallet.userData.data(), wallet.userData.size());
    if (userDataLength != nullptr) {
        if (!extra.empty())
            std::memcpy(buffer + wallet.userData.size(), extra.data(), extra.size());
        *userDataLength = static_cast<uint16_t>(wallet.userData.size());
    }
    if (passIdOut != nullptr)
        *passIdOut = wallet.passId;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleSW::SetWalletUserData(walletTypeE, const char* sourcePublicID, const uint8_t* userData,
                                           uint16_t userDataLength, const char*)
{
    if (!IsUnlocked() || !TextOrEmpty(sourcePublicID).empty())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (MissingBytes(userData, userDataLength))
        return EC_WRONG_PARAMETER_VALUE;
    label.clear();
    if (userData != nullptr)
        label.assign(userData, userData + std::min<size_t>(userDataLength, kLabelMax));
    return SaveStatus(Save());
}

uint16_t DeviceModuleSW::WalletStatus(walletTypeE walletType, const char* sourcePublicID, uint16_t* status)
{
    if (!IsUnlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    const std::string publicId = TextOrEmpty(sourcePublicID);
    if (status == nullptr || publicId.empty() || owner == nullptr || owner->GetCurrency(walletType) == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const long index = FindWallet(TSTools::StorageType(walletType), PublicIdForDevice(walletType, publicId));
    if (index < 0)
        return EC_RECORD_NOT_FOUND;
    *status = wallets[static_cast<size_t>(index)].status;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleSW::SetWalletStatus(walletTypeE walletType, const char* sourcePublicID, uint16_t status,
                                         uint16_t mask)
{
    if (!IsUnlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    const std::string publicId = TextOrEmpty(sourcePublicID);
    if (publicId.empty() || owner == nullptr || owner->GetCurrency(walletType) == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const long index = FindWallet(TSTools::StorageType(walletType), PublicIdForDevice(walletType, publicId));
    if (index < 0)
        return EC_RECORD_NOT_FOUND;
    viewOnlyWalletS& wallet = wallets[static_cast<size_t>(index)];
    for (uint16_t bit : kStatusBits) {
        if (mask & bit)
            wallet.status = static_cast<uint16_t>((wallet.status & ~bit) | (status & bit));
    }
    return SaveStatus(Save());
}

uint16_t DeviceModuleSW::SignTransactionData(walletTypeE, const char*, const uint8_t*, uint16_t,
                                             std::vector<uint8_t>*, const uint256_t*, const char*,
                                             const exchangeSigInfoS*)
{
    return EC_SECURITY_CONDITION_NOT_SATISFIED;
}

uint16_t DeviceModuleSW::SignData(walletTypeE, uint8_t, const char*, const uint8_t*, uint16_t,
                                  const std::vector<uint8_t>*, std::vector<uint8_t>*)
{
    return EC_SECURITY_CONDITION_NOT_SATISFIED;
}

uint16_t DeviceModuleSW::UpdateFirmware(const uint8_t*, uint32_t) { return EC_INS_NOT_SUPPORTED; }

// --- backups --------------------------------------------------------------------

uint16_t DeviceModuleSW::Backup(uint8_t backupType, uint8_t* buffer, uint32_t* length)
{
    if (!IsUnlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (backupType == 1)
        return EC_NO_ERROR;
    if (length == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    std::string text = SaveFile(std::string());
    if (text.empty())
        return EC_SECURITY_CONDITION_NOT_SATISFIED; // no module key to encrypt with
    if (text.size() > std::numeric_limits<uint32_t>::max())
        return EC_WRONG_DATA;
    const uint32_t capacity = *length;
    *length = static_cast<uint32_t>(text.size());
    if (capacity < text.size())
        return EC_WRONG_LENGTH;
    if (buffer == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    std::memcpy(buffer, text.data(), text.size());
    return EC_NO_ERROR;
}

uint16_t DeviceModuleSW::AvailableBackups(std::vector<std::string>*) { return EC_SECURITY_CONDITION_NOT_SATISFIED; }

uint16_t DeviceModuleSW::Restore(uint8_t backupType, const uint8_t* data, uint32_t length)
{
    if (!IsUnlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (MissingBytes(data, length))
        return EC_WRONG_PARAMETER_VALUE;
    if (length == 0)
        return EC_WRONG_DATA;

    if (backupType == 1) {
        // A file of the backup folder, named by one file-name component.
        const std::string name(reinterpret_cast<const char*>(data), length);
        const std::string folder = DataFolder();
        if (!IsFileNameComponent(name) || folder.empty())
            return EC_WRONG_DATA;
        if (!LoadFile(folder + kBackupFolder + "/" + name))
            return EC_WRONG_DATA;
    } else {
        rapidjson::Document document;
        document.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(data), length);
        if (document.HasParseError() || !LoadDocument(document))
            return EC_WRONG_DATA;
    }

    // Loading emptied the wallet list and took the document's encrypted one.
    // When the current key opens it, the restored wallets are read now;
    // otherwise the list belongs to another password: it is kept exactly as
    // restored, and the device locks until that password opens it.
    bool reencrypt = false;
    std::vector<uint8_t> plain;
    if (moduleKey.size() == kKeySize && DecryptWalletList(moduleKey.data(), plain)) {
        plain.push_back('\0');
        rapidjson::Document list;
        list.ParseInsitu<rapidjson::kParseIterativeFlag>(reinterpret_cast<char*>(plain.data()));
        if (!list.HasParseError() && list.IsArray()) {
            LoadWalletList(list);
            reencrypt = true;
        }
        mbedtls_platform_zeroize(plain.data(), plain.size());
    } else {
        for (auto& channel : channels)
            channel.second = false;
    }
    return SaveStatus(Save(reencrypt));
}

uint16_t DeviceModuleSW::FormatSDCard() { return EC_INS_NOT_SUPPORTED; }

uint16_t DeviceModuleSW::EraseBackups(const std::vector<std::string>*, std::vector<backupEraseResultS>*)
{
    return EC_SECURITY_CONDITION_NOT_SATISFIED;
}

uint16_t DeviceModuleSW::MaxInputsForOutputs(walletTypeE, uint32_t, uint32_t* maxInputs)
{
    if (maxInputs == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    *maxInputs = 0xFFFFFFFF; // -1: no limit
    return EC_NO_ERROR;
}

// --- password, identity -------------------------------------------------------------

uint16_t DeviceModuleSW::EnterGlobalPin(const uint8_t* pin, uint16_t length)
{
    const auto channel = channels.find(currentChannel);
    if (channel == channels.end())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (MissingBytes(pin, length))
        return EC_WRONG_PARAMETER_VALUE;
    if (!OpenWalletList(pin, length))
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    channel->second = true;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleSW::DisplayPrivateKey(walletTypeE, const char*, const uint8_t*, uint16_t)
{
    return EC_NO_ERROR; // nothing to show
}

uint16_t DeviceModuleSW::DeviceID(std::vector<uint8_t>* id)
{
    if (!IsUnlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (id == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    *id = uniqueId;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleSW::ResetRNGSeed()
{
    return NewRandomSeed() ? uint16_t(EC_NO_ERROR) : kStatusNoRandom;
}

uint16_t DeviceModuleSW::ForgetGlobalPin()
{
    const auto channel = channels.find(currentChannel);
    if (channel == channels.end())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    channel->second = false;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleSW::DisplayAddress(walletTypeE, const char*, const char*) { return EC_INS_NOT_SUPPORTED; }

uint16_t DeviceModuleSW::InitViewOnlyDevice(const std::vector<uint8_t>& deviceId)
{
    uniqueId = deviceId;
    wallets.clear();
    label.clear();
    // The key of the empty password, so that the empty password opens the
    // device until the caller sets its own.
    uint8_t key[32];
    DoubleSha256(nullptr, 0, key);
    SetModuleKey(key);
    mbedtls_platform_zeroize(key, sizeof key);
    return SaveStatus(Save());
}

// --- channels -----------------------------------------------------------------------

uint16_t DeviceModuleSW::GenerateChannel(uint32_t* channel)
{
    if (channel == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const uint32_t id = channels.rbegin()->first + 1;
    channels[id] = false;
    *channel = id;
    return EC_NO_ERROR;
}

uint32_t DeviceModuleSW::CurrentChannel() { return currentChannel; }

uint16_t DeviceModuleSW::SelectChannel(uint32_t channel)
{
    if (channels.count(channel) == 0)
        return kStatusNoSuchChannel;
    currentChannel = channel;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleSW::TerminateChannel(uint32_t channel)
{
    if (channel == 0 || channels.count(channel) == 0)
        return kStatusNoSuchChannel;
    channels.erase(channel);
    if (currentChannel == channel)
        currentChannel = 0;
    return EC_NO_ERROR;
}

// --- exchange ids, device data ---------------------------------------------------------

uint16_t DeviceModuleSW::CreateExchangeTransactionID(uint64_t exchangeId, const std::string& fromCurrency,
                                                     const std::string& toCurrency, const uint256_t& fromAmount,
                                                     const std::string& fromAddress, const std::string& toAddress,
                                                     const std::string& refundAddress, char* transactionId,
                                                     uint32_t* transactionIdLength)
{
    const int64_t now = NowSeconds();
    for (auto it = exchangeIds.begin(); it != exchangeIds.end();) {
        if (now - it->second.created > kExchangeIdLifetime)
            it = exchangeIds.erase(it);
        else
            ++it;
    }
    std::string id;
    do {
        if (!RandomLetters(id))
            return kStatusNoRandom;
    } while (exchangeIds.count(id) != 0);

    if (transactionIdLength == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const uint32_t capacity = *transactionIdLength;
    *transactionIdLength = kExchangeIdLength;
    if (capacity < kExchangeIdLength)
        return EC_WRONG_LENGTH;
    if (transactionId == nullptr)
        return EC_WRONG_PARAMETER_VALUE;

    exchangeIdRecordS record;
    std::string address;
    std::string chainId;
    if (!TSTools::WalletTypeAddressFromExpandedName(fromCurrency, &record.fromType, &address, &chainId)
        || !TSTools::WalletTypeAddressFromExpandedName(toCurrency, &record.toType, &address, &chainId))
        return EC_WRONG_PARAMETER_VALUE;
    record.exchangeId = exchangeId;
    record.fromAmount = fromAmount;
    record.fromAddress = fromAddress;
    record.toAddress = toAddress;
    record.refundAddress = refundAddress;
    record.created = now;
    exchangeIds[id] = std::move(record);
    std::memcpy(transactionId, id.data(), kExchangeIdLength);
    return EC_NO_ERROR;
}

uint16_t DeviceModuleSW::DeviceDataAdd(deviceDataTypeE, const uint8_t*, uint32_t, uint32_t*)
{
    return EC_SECURITY_CONDITION_NOT_SATISFIED;
}

uint16_t DeviceModuleSW::DeviceDataRemove(deviceDataTypeE, uint32_t) { return EC_SECURITY_CONDITION_NOT_SATISFIED; }

uint16_t DeviceModuleSW::DeviceDataList(deviceDataTypeE dataType, std::vector<deviceDataRecordS>* entries)
{
    if (entries == nullptr || TSTools::DeviceDataName(dataType) == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    entries->clear();
    for (const auto& entry : deviceData) {
        if (entry.type == dataType)
            entries->push_back(deviceDataRecordS{static_cast<uint32_t>(entry.type), static_cast<uint32_t>(entry.id),
                                                 entry.data});
    }
    return EC_NO_ERROR;
}

void DeviceModuleSW::SetWaitForPending(bool) {}
