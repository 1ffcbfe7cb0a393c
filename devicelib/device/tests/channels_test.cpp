// Further command channels on one simulated device: their numbers, the
// current channel, their own HID channel ids and sessions over channel 0's
// handle, failures while opening, and termination.

#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using devtest::ModuleOnDevice;
using devtest::TestModuleHW;
using sim::SimReply;

constexpr uint16_t kOk = 0x9000;
constexpr uint16_t kNoChannel = 0x6901;
constexpr uint16_t kUnknownNumber = 0x6881;

// The HID channel id of a channel number, found by selecting it.
uint32_t HidIdOf(TestModuleHW& m, uint32_t number)
{
    const uint32_t was = m.CurrentChannel();
    EXPECT_EQ(m.SelectChannel(number), kOk);
    const auto channel = m.Channel();
    const uint32_t id = channel ? channel->ChannelId() : 0;
    EXPECT_EQ(m.SelectChannel(was), kOk);
    return id;
}

// A command on the current channel; the HID channel id it went out on.
uint16_t Command(sim::SimDevice& device, TestModuleHW& m, uint32_t* hidId = nullptr)
{
    device.SetReply(0x05, SimReply::Ok(R"({"walletTypes":[]})"));
    const size_t before = device.RequestsFor(0x05).size();
    const uint16_t status = m.ExchangeCommand(0x69, 0x05, "{}", {}, true, true).status;
    const auto requests = device.RequestsFor(0x05);
    if (hidId && requests.size() > before)
        *hidId = requests.back().channelId;
    return status;
}

TEST_F(ModuleOnDevice, AGeneratedChannelHasItsOwnIdAndSession)
{
    auto& m = Start();
    ASSERT_TRUE(m.IsReady());
    const uint32_t firstId = m.Channel()->ChannelId();

    uint32_t number = 99;
    ASSERT_EQ(m.GenerateChannel(&number), kOk);
    EXPECT_EQ(number, 1u) << "the first further channel is 1";
    EXPECT_EQ(m.CurrentChannel(), 0u) << "generating does not select";

    const uint32_t secondId = HidIdOf(m, 1);
    EXPECT_NE(secondId, firstId);
    EXPECT_TRUE(device->SessionEstablished(secondId));
    EXPECT_EQ(device->Channels().size(), 2u);
    EXPECT_EQ(device->OpenHandleCount(), 1u) << "the new channel shares channel 0's handle";

    // Commands go out on the selected channel's id, in turn on both.
    uint32_t used = 0;
    ASSERT_EQ(m.SelectChannel(1), kOk);
    EXPECT_EQ(m.CurrentChannel(), 1u);
    EXPECT_EQ(Command(*device, m, &used), kOk);
    EXPECT_EQ(used, secondId);
    ASSERT_EQ(m.SelectChannel(0), kOk);
    EXPECT_EQ(Command(*device, m, &used), kOk);
    EXPECT_EQ(used, firstId);
    ASSERT_EQ(m.SelectChannel(1), kOk);
    EXPECT_EQ(Command(*device, m, &used), kOk);
    EXPECT_EQ(used, secondId);
    EXPECT_TRUE(device->Violations().empty());
}

TEST_F(ModuleOnDevice, ANewChannelTakesChannel0sWaitFlag)
{
    for (const bool wait : {false, true}) {
        SCOPED_TRACE(wait);
        TearDown();
        SetUp();
        auto& m = Start(wait);
        uint32_t number = 0;
        ASSERT_EQ(m.GenerateChannel(&number), kOk);
        ASSERT_EQ(m.SelectChannel(number), kOk);
        EXPECT_EQ(m.Channel()->WaitForPending(), wait);
    }
}

TEST_F(ModuleOnDevice, ChannelNumbers)
{
    auto& m = Start();
    uint32_t number = 0;

    // After the only further channel ends, the next one is 1 again.
    ASSERT_EQ(m.GenerateChannel(&number), kOk);
    ASSERT_EQ(number, 1u);
    ASSERT_EQ(m.TerminateChannel(1), kOk);
    ASSERT_EQ(m.GenerateChannel(&number), kOk);
    EXPECT_EQ(number, 1u);

    // One more than the largest number present, gaps left alone.
    m.AddChannel(5, std::make_shared<DeviceChannel>(nullptr));
    ASSERT_EQ(m.GenerateChannel(&number), kOk);
    EXPECT_EQ(number, 6u);
    ASSERT_EQ(m.GenerateChannel(&number), kOk);
    EXPECT_EQ(number, 7u);

    EXPECT_EQ(m.GenerateChannel(nullptr), 0x6AF0);
}

TEST_F(ModuleOnDevice, NoNumberAfterTheLargestOneIsMade)
{
    auto& m = Start();
    m.AddChannel(0xFFFFFFFF, std::make_shared<DeviceChannel>(nullptr));
    const size_t entries = m.ChannelCount();
    device->ClearRequests();

    uint32_t number = 42;
    // One more would wrap to 0 and put a new channel in channel 0's place.
    EXPECT_EQ(m.GenerateChannel(&number), kNoChannel);
    EXPECT_EQ(number, 42u);
    EXPECT_EQ(m.ChannelCount(), entries);
    EXPECT_TRUE(device->Requests().empty());
    EXPECT_EQ(Command(*device, m), kOk) << "channel 0 is untouched";
}

TEST_F(ModuleOnDevice, SelectAndTerminateUnknownNumbers)
{
    auto& m = Start();
    uint32_t number = 0;
    ASSERT_EQ(m.GenerateChannel(&number), kOk);
    ASSERT_EQ(m.SelectChannel(1), kOk);

    EXPECT_EQ(m.SelectChannel(2), kUnknownNumber);
    EXPECT_EQ(m.CurrentChannel(), 1u) << "a refused select keeps the current channel";
    EXPECT_EQ(m.TerminateChannel(2), kUnknownNumber);
    EXPECT_EQ(m.TerminateChannel(0), kUnknownNumber) << "channel 0 owns the handle";
    EXPECT_EQ(m.CurrentChannel(), 1u);
    EXPECT_EQ(Command(*device, m), kOk);
}

TEST_F(ModuleOnDevice, TerminatingTheCurrentChannelSelectsChannel0)
{
    auto& m = Start();
    uint32_t a = 0;
    uint32_t b = 0;
    ASSERT_EQ(m.GenerateChannel(&a), kOk);
    ASSERT_EQ(m.GenerateChannel(&b), kOk);
    ASSERT_EQ(m.SelectChannel(b), kOk);

    EXPECT_EQ(m.TerminateChannel(a), kOk);
    EXPECT_EQ(m.CurrentChannel(), b) << "another channel's end leaves the current one";
    EXPECT_EQ(m.SelectChannel(a), kUnknownNumber);

    EXPECT_EQ(m.TerminateChannel(b), kOk);
    EXPECT_EQ(m.CurrentChannel(), 0u);
    uint32_t used = 0;
    EXPECT_EQ(Command(*device, m, &used), kOk);
    EXPECT_EQ(used, HidIdOf(m, 0));
    EXPECT_EQ(m.TerminateChannel(b), kUnknownNumber) << "ended once";
}

TEST_F(ModuleOnDevice, TerminatingSendsTheCloseOnItsOwnIdOnly)
{
    auto& m = Start();
    uint32_t number = 0;
    ASSERT_EQ(m.GenerateChannel(&number), kOk);
    const uint32_t firstId = HidIdOf(m, 0);
    const uint32_t secondId = HidIdOf(m, number);
    device->ClearRequests();

    ASSERT_EQ(m.TerminateChannel(number), kOk);
    const auto closes = device->RequestsFor(0x61);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].channelId, secondId);
    EXPECT_TRUE(device->ChannelClosed(secondId));
    EXPECT_FALSE(device->ChannelClosed(firstId));

    // The HID handle stays open for channel 0, which goes on working.
    EXPECT_EQ(device->OpenHandleCount(), 1u);
    uint32_t used = 0;
    EXPECT_EQ(Command(*device, m, &used), kOk);
    EXPECT_EQ(used, firstId);
    EXPECT_TRUE(sim::SimDevices::HandleViolations().empty());
}

TEST_F(ModuleOnDevice, AChannelThatFailedToOpenStaysListedButUnusable)
{
    struct Row {
        const char* why;
        std::function<void(sim::SimDevice&)> script;
        bool idHandedOut; // the host learned a channel id that must go back
    } rows[] = {
        {"the device refuses the session",
         [](sim::SimDevice& d) {
             d.InjectFault({.kind = sim::SimFaultKind::ReplaceStatus, .ins = 0x60, .status = 0x6982});
         },
         true},
        {"the device answers the session with the wrong text",
         [](sim::SimDevice& d) { d.SetSessionTexts("another challenge", "another answer"); }, true},
        {"the device hands out no channel id, twice",
         [](sim::SimDevice& d) {
             d.InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = sim::kInitReply});
             d.InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = sim::kInitReply});
         },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        auto& m = Restart();
        ASSERT_TRUE(m.IsReady());
        row.script(*device);

        uint32_t number = 42;
        EXPECT_EQ(m.GenerateChannel(&number), kNoChannel);
        EXPECT_EQ(number, 42u) << "no number is handed out";
        EXPECT_EQ(m.CurrentChannel(), 0u);
        if (row.idHandedOut) {
            EXPECT_EQ(device->Channels().size(), 1u) << "the id of the failed session is given back";
        }

        // Listed under 1, not open: every command answers 0x6901.
        ASSERT_EQ(m.SelectChannel(1), kOk);
        device->ClearRequests();
        EXPECT_EQ(Command(*device, m), kNoChannel);
        uint8_t buffer[4] = {};
        uint16_t count = 4;
        EXPECT_EQ(m.PkProtocols(buffer, &count), kNoChannel);
        EXPECT_TRUE(device->Requests().empty());

        EXPECT_EQ(m.TerminateChannel(1), kOk);
        EXPECT_EQ(m.CurrentChannel(), 0u);
        EXPECT_EQ(Command(*device, m), kOk);
    }
}

TEST_F(ModuleOnDevice, NoFurtherChannelAfterTheModuleClosed)
{
    auto& m = Start();
    m.Close();
    EXPECT_EQ(device->OpenHandleCount(), 0u);
    device->ClearRequests();
    uint32_t number = 0;
    EXPECT_EQ(m.GenerateChannel(&number), kNoChannel);
    EXPECT_EQ(device->OpenHandleCount(), 0u) << "no handle is opened without channel 0";
    EXPECT_TRUE(device->Requests().empty());
    EXPECT_EQ(m.TerminateChannel(1), kOk) << "the half-made channel can be ended";
}

TEST_F(ModuleOnDevice, CloseEndsTheChannelsLastCreatedFirst)
{
    auto& m = Start();
    uint32_t a = 0;
    uint32_t b = 0;
    ASSERT_EQ(m.GenerateChannel(&a), kOk);
    ASSERT_EQ(m.GenerateChannel(&b), kOk);
    const uint32_t ids[3] = {HidIdOf(m, 0), HidIdOf(m, a), HidIdOf(m, b)};
    device->ClearRequests();

    m.Close();
    const auto closes = device->RequestsFor(0x61);
    ASSERT_EQ(closes.size(), 3u);
    EXPECT_EQ(closes[0].channelId, ids[2]);
    EXPECT_EQ(closes[1].channelId, ids[1]);
    EXPECT_EQ(closes[2].channelId, ids[0]) << "channel 0, the owner of the handle, last";
    EXPECT_EQ(device->OpenHandleCount(), 0u);
    EXPECT_TRUE(sim::SimDevices::HandleViolations().empty());
}

} // namespace
