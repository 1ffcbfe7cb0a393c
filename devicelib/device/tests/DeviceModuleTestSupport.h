#pragma once
// Shared by the session and device-module tests: a hardware module whose
// operations of later files answer "not supported", an owner that holds a
// real Velas currency, a log that keeps its lines, and small byte helpers.

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "devicelib/currency/CurrencyVelas.h"
#include "devicelib/device/DeviceModuleHW.h"

namespace devtest {

inline std::vector<uint8_t> FromHex(const std::string& hex)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

inline std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// The lines a module logs, kept so that tests can look for secrets in them.
class LogRecorder {
public:
    deviceLogFunction Function()
    {
        return [this](uint32_t, const char* text) {
            std::lock_guard<std::mutex> lock(mutex);
            lines.emplace_back(text);
        };
    }
    std::string All() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::string all;
        for (const auto& line : lines)
            all += line + "\n";
        return all;
    }

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

// The wallet facade as far as a device module uses it: the currency objects.
class FakeOwner : public DeviceOwner {
public:
    FakeOwner() : velas(false, "VLX", 106, true) {}
    Currency* GetCurrency(walletTypeE walletType) override
    {
        ++lookups;
        return walletType == static_cast<walletTypeE>(0xC0000) && haveVelas ? &velas : nullptr;
    }
    CurrencyVelas velas;
    bool haveVelas = true;
    int lookups = 0;
};

// DeviceModuleHW with the operations that other files of the device area
// provide answered by 0x6D00, so that the start-up, the exchange and the
// operations of this area's own files can be driven on their own.
class TestModuleHW : public DeviceModuleHW {
public:
    static constexpr uint16_t kNo = 0x6D00;
    TestModuleHW(DeviceOwner* owner, const std::string& path, bool waitForPending, deviceLogFunction log)
        : DeviceModuleHW(owner, nullptr, path, waitForPending, std::move(log))
    {
    }

    // Reach into the channel table as the channel operations would.
    void SelectChannelNumber(uint32_t number)
    {
        std::lock_guard<std::mutex> lock(channelsMutex);
        currentChannel = number;
    }
    void AddChannel(uint32_t number, std::shared_ptr<DeviceChannel> channel)
    {
        std::lock_guard<std::mutex> lock(channelsMutex);
        channels[number] = std::move(channel);
        channelList.push_back(number);
    }
    std::shared_ptr<DeviceChannel> Channel() const { return FindCurrentChannel(); }
    size_t ChannelCount() const
    {
        std::lock_guard<std::mutex> lock(channelsMutex);
        return channels.size() + channelList.size();
    }
    void SetProtocolNumber(int32_t value) { protocolNumber.store(value); }

    uint16_t PkProtocols(uint8_t*, uint16_t*) override { return kNo; }
    uint16_t HashingAlgorithms(uint8_t*, uint16_t*) override { return kNo; }
    std::vector<uint32_t> ExchangeSignatureTypes() override { return {}; }
    uint16_t SymmetricalAlgorithms(uint8_t*, uint16_t*) override { return kNo; }
    uint16_t WalletTypes(uint32_t*, uint16_t*) override { return kNo; }
    uint16_t WalletAddressTypes(walletTypeE, uint8_t*, uint16_t*) override { return kNo; }
    uint16_t SavedWalletTypes(uint32_t*, uint16_t*) override { return kNo; }
    uint16_t WalletsOfTypes(const uint32_t*, uint16_t, uint32_t, void*, uint32_t*) override { return kNo; }
    uint16_t GenerateWallet(walletTypeE, const uint8_t*, uint16_t, const uint8_t*, uint16_t, char*, uint16_t*,
                            const char*) override
    {
        return kNo;
    }
    uint16_t ImportWallet(walletTypeE, const uint8_t*, uint16_t, const uint8_t*, uint16_t, const uint8_t*, uint16_t,
                          char*, uint16_t*, const char*) override
    {
        return kNo;
    }
    uint16_t RemoveWallet(walletTypeE, const char*, const uint8_t*, uint16_t) override { return kNo; }
    uint16_t ChangeWalletPassword(walletTypeE, const char*, const uint8_t*, uint16_t, const uint8_t*,
                                  uint16_t) override
    {
        return kNo;
    }
    uint16_t CheckWalletPassword(walletTypeE, const char*, const uint8_t*, uint16_t) override { return kNo; }
    uint16_t CopyWalletToType(walletTypeE, walletTypeE, const char*, const uint8_t*, uint16_t, char*,
                              uint16_t*) override
    {
        return kNo;
    }
    uint16_t WalletUserData(walletTypeE, const char*, uint8_t*, uint16_t*, uint16_t*, uint8_t*) override
    {
        return kNo;
    }
    uint16_t SetWalletUserData(walletTypeE, const char*, const uint8_t*, uint16_t, const char*) override
    {
        return kNo;
    }
    uint16_t WalletStatus(walletTypeE, const char*, uint16_t*) override { return kNo; }
    uint16_t SetWalletStatus(walletTypeE, const char*, uint16_t, uint16_t) override { return kNo; }
    uint16_t SignTransactionData(walletTypeE, const char*, const uint8_t*, uint16_t, std::vector<uint8_t>*,
                                 const uint256_t*, const char*, const exchangeSigInfoS*) override
    {
        return kNo;
    }
    uint16_t SignData(walletTypeE, uint8_t, const char*, const uint8_t*, uint16_t, const std::vector<uint8_t>*,
                      std::vector<uint8_t>*) override
    {
        return kNo;
    }
    uint16_t UpdateFirmware(const uint8_t*, uint32_t) override { return kNo; }
    uint16_t Backup(uint8_t, uint8_t*, uint32_t*) override { return kNo; }
    uint16_t AvailableBackups(std::vector<std::string>*) override { return kNo; }
    uint16_t Restore(uint8_t, const uint8_t*, uint32_t) override { return kNo; }
    uint16_t FormatSDCard() override { return kNo; }
    uint16_t EraseBackups(const std::vector<std::string>*, std::vector<backupEraseResultS>*) override { return kNo; }
    uint16_t MaxInputsForOutputs(walletTypeE, uint32_t, uint32_t*) override { return kNo; }
    uint16_t EnterGlobalPin(const uint8_t*, uint16_t) override { return kNo; }
    uint16_t DisplayPrivateKey(walletTypeE, const char*, const uint8_t*, uint16_t) override { return kNo; }
    uint16_t DeviceID(std::vector<uint8_t>*) override { return kNo; }
    uint16_t ResetRNGSeed() override { return kNo; }
    uint16_t ForgetGlobalPin() override { return kNo; }
    uint16_t DisplayAddress(walletTypeE, const char*, const char*) override { return kNo; }
    uint16_t GenerateChannel(uint32_t*) override { return kNo; }
    uint32_t CurrentChannel() override { return 0xFFFFFFFF; }
    uint16_t SelectChannel(uint32_t) override { return kNo; }
    uint16_t TerminateChannel(uint32_t) override { return kNo; }
    uint16_t CreateExchangeTransactionID(uint64_t, const std::string&, const std::string&, const uint256_t&,
                                         const std::string&, const std::string&, const std::string&, char*,
                                         uint32_t*) override
    {
        return kNo;
    }
    uint16_t DeviceDataAdd(deviceDataTypeE, const uint8_t*, uint32_t, uint32_t*) override { return kNo; }
    uint16_t DeviceDataRemove(deviceDataTypeE, uint32_t) override { return kNo; }
    uint16_t DeviceDataList(deviceDataTypeE, std::vector<deviceDataRecordS>*) override { return kNo; }
};

} // namespace devtest
