// The capability lock: calls that arrive together before anything is kept
// ask the device once and all see the same answer.

#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

namespace {

using devtest::ModuleOnDevice;
using sim::SimReply;

constexpr int kThreads = 8;

TEST_F(ModuleOnDevice, ConcurrentFirstCallsAskTheDeviceOnce)
{
    auto& m = Start();
    ASSERT_TRUE(m.IsReady());
    device->SetReply(0x02, SimReply::Ok(R"({"pkProtocols":["ED25519s","ECDSAsec"]})"));
    device->SetReply(0x12, SimReply::Ok(R"({"addressTypes":["WPubKeyH","PubKeyHa"]})"));
    device->SetReply(0x13, SimReply::Ok(R"({"exchangeSignatures":["CHGNOW01"]})"));
    device->ClearRequests();

    std::barrier start(kThreads);
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            uint8_t buffer[4] = {};
            uint16_t count = 4;
            switch (i % 3) {
            case 0:
                if (m.PkProtocols(buffer, &count) != 0x9000 || count != 2 || buffer[0] != 1 || buffer[1] != 0)
                    ++wrong;
                break;
            case 1:
                if (m.WalletAddressTypes(WT_liteCoin, buffer, &count) != 0x9000 || count != 2 || buffer[0] != 4
                    || buffer[1] != 2)
                    ++wrong;
                break;
            default:
                if (m.ExchangeSignatureTypes() != std::vector<uint32_t>{1})
                    ++wrong;
                break;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(device->RequestsFor(0x02).size(), 1u);
    EXPECT_EQ(device->RequestsFor(0x12).size(), 1u);
    EXPECT_EQ(device->RequestsFor(0x13).size(), 1u);
}

} // namespace
