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
#include "devicelib/device/simulator/SimDevice.h"

#include <gtest/gtest.h>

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
    std::vector<walletTypeE> WalletTypes() override
    {
        return haveVelas ? std::vector<walletTypeE>{static_cast<walletTypeE>(0xC0000)} : std::vector<walletTypeE>{};
    }
    CurrencyVelas velas;
    bool haveVelas = true;
    int lookups = 0;
};

// DeviceModuleHW with a way into its channel table and protocol number, as
// the channel operations and the firmware reply would change them.
class TestModuleHW : public DeviceModuleHW {
public:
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
};

// A plugged simulated device and a module started on it (Start), through the
// real transport, channel and session; reads that wait for a reply that
// never comes give up after 50 ms.
class ModuleOnDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::SimDevices::SetReadWaitLimit(std::chrono::milliseconds(50));
        device = sim::SimDevices::Plug();
    }
    void TearDown() override
    {
        module.reset();
        sim::SimDevices::Reset();
        sim::SimDevices::SetReadWaitLimit(std::chrono::milliseconds(0));
    }
    TestModuleHW& Start(bool waitForPending = true)
    {
        module = std::make_unique<TestModuleHW>(&owner, device->Path(), waitForPending, log.Function());
        return *module;
    }
    // A fresh device and module for one row of a table.
    TestModuleHW& Restart()
    {
        TearDown();
        SetUp();
        return Start();
    }
    // The request's data without the cipher's space padding.
    static std::vector<uint8_t> Unpadded(std::vector<uint8_t> data)
    {
        while (!data.empty() && data.back() == 0x20)
            data.pop_back();
        return data;
    }

    LogRecorder log;
    FakeOwner owner;
    std::shared_ptr<sim::SimDevice> device;
    std::unique_ptr<TestModuleHW> module;
};

} // namespace devtest
