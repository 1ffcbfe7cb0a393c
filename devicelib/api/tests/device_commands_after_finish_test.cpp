// After tl_Finish the devices stay registered but closed, and the library
// still passes its gate: a device command must reach the closed device and
// come back with a status word, never touch freed memory. tl_Finish silences
// the host for the rest of the process, so this runs in a binary of its own.

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devicelib/api/tests/ApiTestSupport.h"
#include "devicelib/device/simulator/SimDevice.h"

namespace {

constexpr uint16_t kClosedChannel = 0x6901; // the hardware module's "no open channel"

TEST(DeviceCommandsAfterFinish, ClosedDevicesAnswerWithStatusWords)
{
    apitest::UseTemporaryDataFolder();
    apitest::Host host;
    auto device = sim::SimDevices::Plug();
    ASSERT_EQ(tl_Init(&apitest::Host::Callback, &host, 1, 5, 0), 0);

    std::array<uint8_t, 255> ids{};
    uint8_t count = static_cast<uint8_t>(ids.size());
    ASSERT_EQ(tl_Devices(ids.data(), &count), 0x9000);
    uint8_t hardware = 0;
    for (uint8_t i = 0; i < count; ++i) {
        const auto module = Wallet::Instance()->Device(ids[i]);
        if (module && module->Path() == device->Path())
            hardware = ids[i];
    }
    ASSERT_NE(hardware, 0);
    const std::string name = "afterfinish";
    uint8_t viewer = 0;
    ASSERT_EQ(tl_AddViewOnlyDevice(&name, &viewer), 0x9000);

    device->SetReply(0x0E, sim::SimReply::Ok(R"({"hidden":0,"secure":0,"backedUp":0})"));
    uint16_t status = 0xFFFF;
    ASSERT_EQ(tl_WalletStatus(hardware, WT_bitCoin, "1PMycacnJaSqwwJqjawXBErnLsZ7RkXUAs", &status), 0x9000);

    tl_Finish();
    device->ClearRequests();

    // Still registered, still past the gate: the closed channel answers.
    EXPECT_EQ(tl_WalletStatus(hardware, WT_bitCoin, "1PMycacnJaSqwwJqjawXBErnLsZ7RkXUAs", &status), kClosedChannel);
    EXPECT_EQ(tl_ResetRNGSeed(hardware), kClosedChannel);
    const uint8_t pin[] = {'1'};
    EXPECT_EQ(tl_EnterGlobalPin(hardware, pin, 1), kClosedChannel);
    std::vector<uint8_t> deviceId;
    EXPECT_EQ(tl_DeviceID(hardware, &deviceId), kClosedChannel);
    uint64_t length = 0;
    EXPECT_EQ(tl_DeviceDataList(hardware, DDT_certificate, nullptr, &length), kClosedChannel);
    uint32_t channel = 0;
    EXPECT_NE(tl_GenerateChannel(hardware, &channel), 0x9000);
    uint16_t typeCount = 0;
    EXPECT_NE(tl_WalletTypes(hardware, nullptr, &typeCount), 0x9000);

    // The exports without a status word answer too, without asking.
    const availableSpaceS space = tl_AvailableSpace(hardware);
    EXPECT_EQ(space.available, 0);
    EXPECT_EQ(space.complete, 0);
    EXPECT_EQ(tl_CurrentChannel(hardware), 0u);
    tl_TerminateCurrentAction(hardware);
    EXPECT_EQ(tl_FirmwareVersion(hardware).viewOnly, 0);

    EXPECT_TRUE(device->Requests().empty()) << "nothing reached the device after it was closed";

    // The view-only device keeps answering from its own state.
    EXPECT_EQ(tl_FirmwareVersion(viewer).viewOnly, 1);
    EXPECT_EQ(tl_WalletStatus(viewer, WT_bitCoin, "1PMycacnJaSqwwJqjawXBErnLsZ7RkXUAs", &status), 0x6982);

    // Unknown ids are still unknown.
    EXPECT_EQ(tl_ResetRNGSeed(200), 0x6AF0);
}

} // namespace
