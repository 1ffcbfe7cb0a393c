#pragma once
// Shared by the signing tests: the library of the test process with one
// simulated device plugged in before tl_Init, signing as SimSigningDevice.h
// scripts it.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devicelib/api/tests/ApiTestSupport.h"
#include "devicelib/api/tests/SimSigningDevice.h"
#include "devicelib/device/simulator/SimDevice.h"

namespace signtest {

// The library of this process: a private data folder, the device plugged
// in and scripted before tl_Init finds it, every log line recorded.
struct Library {
    apitest::Host host;
    std::shared_ptr<sim::SimDevice> device;
    uint8_t deviceId = 0;
    int initResult = -1;
};

inline Library& Lib()
{
    static Library* library = [] {
        auto* lib = new Library;
        apitest::UseTemporaryDataFolder();
        lib->device = sim::SimDevices::Plug();
        lib->device->SetReply(kInsSignTransaction, sim::SimReply::Ok());
        lib->device->SetReply(kInsSignData, sim::SimReply::Ok());
        lib->device->SetReply(kInsExchangeSignatureTypes, sim::SimReply::Ok(kOfferedExchanges));
        lib->device->SetHandler(kInsAttachments, Answer);
        // Log level 5: every line reaches the host, so a password in any of
        // them would be seen.
        lib->initResult = tl_Init(&apitest::Host::Callback, &lib->host, 1, 5, 0);
        std::array<uint8_t, 255> ids{};
        uint8_t count = static_cast<uint8_t>(ids.size());
        if (lib->initResult == 0 && tl_Devices(ids.data(), &count) == 0x9000) {
            for (uint8_t i = 0; i < count; ++i) {
                const auto module = Wallet::Instance()->Device(ids[i]);
                if (module && module->Path() == lib->device->Path())
                    lib->deviceId = ids[i];
            }
        }
        return lib;
    }();
    return *library;
}

// Four amount words, least significant first.
inline std::array<uint64_t, 4> Words(const uint256_t& value)
{
    std::array<uint64_t, 4> words{};
    AmountToWords(value, words.data());
    return words;
}

// No log line the library sent carries the password.
inline void ExpectPasswordNeverLogged()
{
    for (const apitest::HostEvent& event : Lib().host.Events()) {
        if (event.message == CM_LogMessage) {
            EXPECT_EQ(event.text.find(kPassword), std::string::npos) << event.text;
        }
    }
}

class SigningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Lib().initResult, 0);
        ASSERT_NE(Lib().deviceId, 0) << "the simulated device was not registered by tl_Init";
        id = Lib().deviceId;
        Lib().device->ClearRequests();
        DeviceAnswers({});
    }
    void TearDown() override { ExpectPasswordNeverLogged(); }

    // tl_SignTransactionData of `data` into `out`.
    uint16_t Sign(walletTypeE type, const Bytes& data, Bytes* out, const uint256_t& multiplier, const char* ticker,
                  int* exchange = nullptr)
    {
        const auto words = Words(multiplier);
        return tl_SignTransactionData(id, type, kWallet, Password(), PasswordLength(), &data, out, words.data(),
                                      ticker, exchange);
    }
    size_t SigningRequests() const { return Lib().device->RequestsFor(kInsSignTransaction).size(); }

    uint8_t id = 0;
};

}  // namespace signtest
