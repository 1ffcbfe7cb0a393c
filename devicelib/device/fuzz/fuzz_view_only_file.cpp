// The view-only device's readers over arbitrary bytes: a device document
// (given as parsed JSON, as a file, or as a restore), and a wallet list's
// plaintext encrypted under a known password and opened by unlocking. What
// loads must save and load again to the same state, and the wallet listing
// must stay within its own lengths.
//
// The first byte picks the reader; the rest is its input.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <rapidjson/document.h>

#include "devicelib/currency/CurrencyBitCoin.h"
#include "devicelib/currency/CurrencyEthereum.h"
#include "devicelib/currency/CurrencyVelas.h"
#include "devicelib/device/DeviceModuleSW.h"
#include "shared/hash/Hashes.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

class Owner : public DeviceOwner {
public:
    Owner() : btc(false, "BTC"), eth(false, "ETH", 1, true), velas(false, "VLX", 106, true) {}
    Currency* GetCurrency(walletTypeE type) override
    {
        if (type == WT_bitCoin)
            return &btc;
        if (type == WT_ethereum)
            return &eth;
        if (type == WT_velas)
            return &velas;
        return nullptr;
    }
    std::vector<walletTypeE> WalletTypes() override { return {WT_bitCoin, WT_velas, WT_ethereum}; }
    CurrencyBitCoin btc;
    CurrencyEthereum eth;
    CurrencyVelas velas;
};

class Device : public DeviceModuleSW {
public:
    Device(DeviceOwner* owner, const std::string& name) : DeviceModuleSW(owner, name, nullptr) {}
    using DeviceModuleSW::channels;
    using DeviceModuleSW::deviceData;
    using DeviceModuleSW::encryptedList;
    using DeviceModuleSW::label;
    using DeviceModuleSW::moduleKey;
    using DeviceModuleSW::passId;
    using DeviceModuleSW::uniqueId;
    using DeviceModuleSW::wallets;
};

const std::string kPassword = "fuzz password";

// The module key of a password: SHA-256 twice.
std::vector<uint8_t> KeyOf(const std::string& password)
{
    const std::vector<uint8_t> once =
        TSHash::Sha256(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(password.data()), password.size()));
    return TSHash::Sha256(once);
}

uint16_t Unlock(Device& device, const std::string& password)
{
    return device.EnterGlobalPin(reinterpret_cast<const uint8_t*>(password.data()),
                                 static_cast<uint16_t>(password.size()));
}

bool SameWallets(const std::vector<viewOnlyWalletS>& a, const std::vector<viewOnlyWalletS>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].type != b[i].type || a[i].publicId != b[i].publicId || a[i].userData != b[i].userData
            || a[i].extraFields != b[i].extraFields)
            return false;
    }
    return true;
}

// Whatever was loaded: the listing keeps to its layout.
void CheckListing(Device& device)
{
    const uint32_t all = 0xFFFFFFFE;
    uint32_t length = 0;
    const uint16_t status = device.WalletsOfTypes(&all, 1, 0xFFFFFFFF, nullptr, &length);
    if (status == EC_WRONG_DATA)
        return;
    Check(status == EC_WRONG_LENGTH || status == EC_WRONG_PARAMETER_VALUE);
    if (length == 0)
        return; // no wallets
    std::vector<uint8_t> buffer(length);
    Check(device.WalletsOfTypes(&all, 1, 0xFFFFFFFF, buffer.data(), &length) == EC_NO_ERROR);
    size_t at = 0;
    while (at < buffer.size()) {
        Check(buffer.size() - at >= 14);
        const size_t address = buffer[at + 8] | (buffer[at + 9] << 8);
        const size_t tail = buffer[at + 10] | (buffer[at + 11] << 8);
        const size_t user = buffer[at + 12] | (buffer[at + 13] << 8);
        Check(user <= tail && user <= DeviceModuleSW::kUserDataMax);
        Check(buffer.size() - at - 14 >= address + tail);
        at += 14 + address + tail;
    }
}

// An unlocked device's state saves and loads back to itself.
void CheckRoundTrip(Device& device, const std::string& password)
{
    for (const auto& wallet : device.wallets)
        Check(wallet.status == 2 && wallet.userData.size() <= DeviceModuleSW::kUserDataMax);
    CheckListing(device);
    const std::string text = device.SaveFile("");
    Check(!text.empty());
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    Check(!document.HasParseError());

    static Owner owner;
    Device again(&owner, "fuzz-again");
    Check(again.LoadDocument(document));
    Check(again.label == device.label && again.uniqueId == device.uniqueId && again.passId == device.passId);
    Check(again.encryptedList == device.encryptedList);
    Check(again.deviceData.size() == device.deviceData.size());
    for (size_t i = 0; i < again.deviceData.size(); ++i)
        Check(again.deviceData[i].id == device.deviceData[i].id
              && again.deviceData[i].data == device.deviceData[i].data);
    Check(Unlock(again, password) == EC_NO_ERROR);
    Check(SameWallets(again.wallets, device.wallets));
}

void AfterLoad(Device& device)
{
    Check(device.label.size() <= DeviceModuleSW::kLabelMax);
    // Whatever the document held, a password either opens its list or not.
    for (const std::string& password : {std::string(), kPassword}) {
        const uint16_t status = Unlock(device, password);
        Check(status == EC_NO_ERROR || status == EC_SECURITY_CONDITION_NOT_SATISFIED);
        if (status == EC_NO_ERROR) {
            CheckRoundTrip(device, password);
            return;
        }
    }
}

std::string gFile;
std::string gDeviceFile;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Files go to memory where there is such a folder: every input saves.
    char pattern[] = "/dev/shm/fuzz_view_only_file_XXXXXX";
    char fallback[] = "/tmp/fuzz_view_only_file_XXXXXX";
    char* folder = mkdtemp(pattern);
    if (folder == nullptr)
        folder = mkdtemp(fallback);
    if (folder == nullptr)
        std::abort();
    setenv("XDG_DATA_HOME", folder, 1);
    gFile = std::string(folder) + "/input.ini";
    gDeviceFile = DeviceModuleSW::DataFolder() + "ViewOnlyDevices/fuzz.ini";
    static const std::string made = folder;
    std::atexit([] { std::filesystem::remove_all(made); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static Owner owner;
    const uint8_t mode = data[0] % 4;
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    // Each input starts from a device without a file.
    unlink(gDeviceFile.c_str());
    Device device(&owner, "fuzz");

    switch (mode) {
    case 0: { // a parsed document
        rapidjson::Document document;
        document.Parse<rapidjson::kParseIterativeFlag>(input.data(), input.size());
        if (!document.HasParseError() && device.LoadDocument(document))
            AfterLoad(device);
        break;
    }
    case 1: { // a file
        std::ofstream(gFile, std::ios::binary | std::ios::trunc) << input;
        if (device.LoadFile(gFile))
            AfterLoad(device);
        break;
    }
    case 2: { // a wallet list's plaintext, opened by unlocking
        device.moduleKey = KeyOf(kPassword);
        device.encryptedList = device.EncryptWalletList(input);
        device.moduleKey.clear();
        if (input.empty()) {
            Check(Unlock(device, kPassword) == EC_SECURITY_CONDITION_NOT_SATISFIED);
            break;
        }
        Check(Unlock(device, kPassword) == EC_NO_ERROR);
        CheckRoundTrip(device, kPassword);
        break;
    }
    default: { // a restore on an unlocked device
        device.moduleKey = KeyOf("");
        device.channels[0] = true;
        const uint16_t status =
            device.Restore(0, reinterpret_cast<const uint8_t*>(input.data()), static_cast<uint32_t>(input.size()));
        Check(status == EC_NO_ERROR || status == EC_WRONG_DATA || status == EC_WRONG_PARAMETER_VALUE);
        if (status == EC_NO_ERROR && Unlock(device, "") == EC_NO_ERROR)
            CheckRoundTrip(device, "");
        break;
    }
    }
    return 0;
}
