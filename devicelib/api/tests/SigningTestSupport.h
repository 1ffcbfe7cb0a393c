#pragma once
// Shared by the signing tests: the library of the test process with one
// simulated device plugged in before tl_Init, and that device's signing. The
// device speaks protocol 1.2, so the data to sign arrives as attachment 0 of
// the continuation (INS 0x41) behind the signing command, and the result goes
// back as attachment 0 of its reply. What the device answers is the test's
// choice: a function of the bytes it was given, written back with an exact
// length or with the length 0xFFFFFFFF ("all that remains"), which leaves the
// session cipher's space padding behind the result.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devicelib/api/tests/ApiTestSupport.h"
#include "devicelib/device/simulator/SimDevice.h"

namespace signtest {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kInsSignTransaction = 0x10;
constexpr uint8_t kInsSignData = 0x11;
constexpr uint8_t kInsExchangeSignatureTypes = 0x13;
constexpr uint8_t kInsAttachments = 0x41;
constexpr uint32_t kRestOfReply = 0xFFFFFFFF;
// The exchange signature types the device offers: ChangeNOW only.
constexpr const char* kOfferedExchanges = R"({"exchangeSignatures":["CHGNOW01"]})";

const char* const kPassword = "Tr0ub4dor&3-signing";
const char* const kWallet = "signing-test-wallet";

inline const uint8_t* Password() { return reinterpret_cast<const uint8_t*>(kPassword); }
inline uint16_t PasswordLength() { return static_cast<uint16_t>(std::char_traits<char>::length(kPassword)); }

// What the device does with the data of the next signing requests.
struct DeviceScript {
    std::mutex mutex;
    std::function<Bytes(const Bytes&)> answer;
    bool restOfReply = true;
    std::vector<Bytes> received; // attachment 0 of every continuation, in order
};

inline DeviceScript& Script()
{
    static DeviceScript script;
    return script;
}

inline uint32_t ReadU32(const Bytes& b, size_t at)
{
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8
           | static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

inline void PutU32(std::string* out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out->push_back(static_cast<char>(v >> (8 * i)));
}

// Attachment 0 of a continuation's block (count, then key, length, bytes),
// read by its own lengths; the cipher's padding behind it is left out.
inline Bytes FirstAttachment(const Bytes& block)
{
    if (block.size() < 12 || ReadU32(block, 0) == 0 || ReadU32(block, 4) != 0)
        return {};
    const uint32_t length = ReadU32(block, 8);
    if (block.size() - 12 < length)
        return {};
    return Bytes(block.begin() + 12, block.begin() + 12 + length);
}

inline sim::SimReply Answer(const sim::SimRequest& request)
{
    DeviceScript& script = Script();
    std::function<Bytes(const Bytes&)> answer;
    bool rest = true;
    const Bytes data = FirstAttachment(request.data);
    {
        std::lock_guard<std::mutex> lock(script.mutex);
        script.received.push_back(data);
        answer = script.answer;
        rest = script.restOfReply;
    }
    if (!answer)
        return sim::SimReply::Status(0x6F00);
    const Bytes result = answer(data);
    std::string block;
    PutU32(&block, 1);
    PutU32(&block, 0);
    PutU32(&block, rest ? kRestOfReply : static_cast<uint32_t>(result.size()));
    block.append(result.begin(), result.end());
    return sim::SimReply::Ok(block);
}

// The device signs with `answer` from now on.
inline void DeviceAnswers(std::function<Bytes(const Bytes&)> answer, bool restOfReply = true)
{
    DeviceScript& script = Script();
    std::lock_guard<std::mutex> lock(script.mutex);
    script.answer = std::move(answer);
    script.restOfReply = restOfReply;
    script.received.clear();
}

inline std::vector<Bytes> DeviceReceived()
{
    DeviceScript& script = Script();
    std::lock_guard<std::mutex> lock(script.mutex);
    return script.received;
}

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
