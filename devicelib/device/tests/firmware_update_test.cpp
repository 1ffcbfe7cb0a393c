// The firmware update of the hardware device through the real channel and
// session against the simulated device: the empty opening request, the image
// in chunks whose P1 counts down, the reply waits, the failures, and the
// command lock and timing-critical activity held for the whole upload. Also
// the multi-part sender's results that device_module_test.cpp does not
// cover: which reply's data it answers, pending chunk replies, a device that
// goes away between chunks and a chunk that is never answered.

#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/TimingCritical.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using devtest::Bytes;
using devtest::TestModuleHW;
using sim::SimReply;

using FirmwareOnDevice = devtest::ModuleOnDevice;

constexpr size_t kChunk = 7424;

std::vector<uint8_t> Image(size_t length)
{
    std::vector<uint8_t> image(length);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i * 11 + i / 251 + 1);
    return image;
}

// ---------------------------------------------------------------------------
// Firmware update
// ---------------------------------------------------------------------------

TEST_F(FirmwareOnDevice, AnnouncesTheUpdateThenSendsTheImage)
{
    struct Row {
        size_t length;
        std::vector<size_t> chunks;
        std::vector<int> waits; // the reply wait of each chunk, in ms
    } rows[] = {
        // One chunk: only the first wait applies.
        {kChunk, {kChunk}, {20000}},
        {kChunk + 1, {kChunk, 1}, {20000, 2000}},
        {2 * kChunk, {kChunk, kChunk}, {20000, 2000}},
        {20000, {kChunk, kChunk, 5152}, {20000, 2000, 2000}},
        {1, {1}, {20000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.length);
        auto& m = Restart();
        std::vector<int> activity;
        device->SetHandler(0x20, [&](const sim::SimRequest&) {
            activity.push_back(TimingCriticalActivityCount());
            return SimReply::Ok();
        });
        const auto image = Image(row.length);
        EXPECT_EQ(m.UpdateFirmware(image.data(), uint32_t(image.size())), 0x9000);

        const auto requests = device->RequestsFor(0x20);
        ASSERT_EQ(requests.size(), 1 + row.chunks.size());
        // The opening request: no data, P1 0, no marker.
        EXPECT_TRUE(ModuleOnDevice::Unpadded(requests[0].data).empty());
        EXPECT_EQ(requests[0].p1, std::vector<uint8_t>{0});
        EXPECT_FALSE(requests[0].marker);
        std::vector<uint8_t> joined;
        size_t unsent = row.length;
        for (size_t i = 0; i < row.chunks.size(); ++i) {
            const auto& request = requests[1 + i];
            EXPECT_EQ(request.p1, std::vector<uint8_t>{uint8_t(row.chunks.size() - 1 - i)}) << i;
            EXPECT_FALSE(request.marker);
            ASSERT_GE(request.data.size(), row.chunks[i]);
            joined.insert(joined.end(), request.data.begin(), request.data.begin() + row.chunks[i]);
            unsent -= row.chunks[i];
            EXPECT_EQ(DeviceModuleHW::MultiPartWait(i, unsent, DeviceModuleHW::kFirmwareFirstWaitMs,
                                                    DeviceModuleHW::kFirmwareFinalWaitMs),
                      row.waits[i])
                << i;
        }
        EXPECT_EQ(joined, image);
        EXPECT_EQ(activity, std::vector<int>(requests.size(), 1)) << "held from the opening to the last chunk";
        EXPECT_EQ(TimingCriticalActivityCount(), 0);
        EXPECT_TRUE(device->Violations().empty());
    }
}

TEST_F(FirmwareOnDevice, Failures)
{
    const auto image = Image(20000);
    struct Row {
        const char* why;
        const uint8_t* data;
        uint32_t length;
        std::function<void(sim::SimDevice&, TestModuleHW&)> script;
        uint16_t answer;
        size_t requests; // INS 0x20 requests the device saw
    } rows[] = {
        {"no current channel", image.data(), 20000,
         [](sim::SimDevice&, TestModuleHW& m) { m.SelectChannelNumber(4); }, 0x6901, 0},
        {"the channel was closed", image.data(), 20000,
         [](sim::SimDevice&, TestModuleHW& m) { m.Channel()->Close(); }, 0x6901, 0},
        {"the channel is checked before the data", nullptr, 0,
         [](sim::SimDevice&, TestModuleHW& m) { m.SelectChannelNumber(4); }, 0x6901, 0},
        {"no data", nullptr, 20000, [](sim::SimDevice&, TestModuleHW&) {}, 0x6AF0, 0},
        {"length 0", image.data(), 0, [](sim::SimDevice&, TestModuleHW&) {}, 0x6AF0, 0},
        {"the device is gone", image.data(), 20000, [](sim::SimDevice& d, TestModuleHW&) { d.Unplug(); }, 0x6501,
         0},
        {"the opening request is refused: no part of the image is sent", image.data(), 20000,
         [](sim::SimDevice& d, TestModuleHW&) { d.PushReply(0x20, SimReply::Status(0x6985)); }, 0x6985, 1},
        {"no reply to the opening request", image.data(), 20000,
         [](sim::SimDevice& d, TestModuleHW&) { d.InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x20}); },
         0x6700, 1},
        {"the second chunk is refused: the third is never sent", image.data(), 20000,
         [](sim::SimDevice& d, TestModuleHW&) {
             d.PushReply(0x20, SimReply::Ok());
             d.PushReply(0x20, SimReply::Ok());
             d.PushReply(0x20, SimReply::Status(0x6A80));
         },
         0x6A80, 3},
        {"the first chunk is never answered", image.data(), 20000,
         [](sim::SimDevice& d, TestModuleHW&) {
             d.PushReply(0x20, SimReply::Ok());
             d.SetHandler(0x20, [&d](const sim::SimRequest&) {
                 d.InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x20});
                 return SimReply::Ok();
             });
         },
         0x6700, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        auto& m = Restart();
        row.script(*device, m);
        EXPECT_EQ(m.UpdateFirmware(row.data, row.length), row.answer);
        EXPECT_EQ(device->RequestsFor(0x20).size(), row.requests);
        EXPECT_EQ(TimingCriticalActivityCount(), 0) << "every begin has its end";
    }
}

TEST_F(FirmwareOnDevice, HoldsTheChannelForTheWholeUpload)
{
    // The device keeps the opening request pending; a command from another
    // thread must wait until the image's last chunk has its reply.
    auto& m = Start();
    device->PushReply(0x20, SimReply::Held(SimReply::Ok()));
    device->SetReply(0x24, SimReply::Ok());
    const auto image = Image(kChunk + 100);

    uint16_t updated = 0;
    std::thread update([&] { updated = m.UpdateFirmware(image.data(), uint32_t(image.size())); });
    ASSERT_TRUE(device->WaitForRequests(0x40, 1, 90s)) << "the update waits for its pending reply";
    EXPECT_EQ(TimingCriticalActivityCount(), 1) << "held during the wait";

    uint16_t other = 0;
    std::thread command([&] { other = m.FormatSDCard(); });
    EXPECT_FALSE(device->WaitForRequests(0x24, 1, 200ms)) << "no command gets between the update's requests";
    device->ReleasePending();
    update.join();
    command.join();

    EXPECT_EQ(updated, 0x9000);
    EXPECT_EQ(other, 0x9000);
    std::vector<uint8_t> order;
    for (const auto& request : device->Requests())
        if (request.ins == 0x20 || request.ins == 0x24)
            order.push_back(request.ins);
    EXPECT_EQ(order, (std::vector<uint8_t>{0x20, 0x20, 0x20, 0x24}));
    EXPECT_EQ(TimingCriticalActivityCount(), 0);
}

// ---------------------------------------------------------------------------
// The multi-part sender's results
// ---------------------------------------------------------------------------

TEST_F(FirmwareOnDevice, MultiPartResults)
{
    struct Row {
        const char* why;
        size_t length;
        std::function<void(sim::SimDevice&)> script;
        uint16_t status;
        std::string data; // the result's data without the cipher's padding
        size_t sent;      // chunks the device saw
    } rows[] = {
        {"one chunk: 0x9000 with that reply's data", 100,
         [](sim::SimDevice& d) { d.PushReply(0x41, SimReply::Ok(R"({"id":1})")); }, 0x9000, R"({"id":1})", 1},
        {"several chunks: the last reply's data", 20000,
         [](sim::SimDevice& d) {
             d.PushReply(0x41, SimReply::Ok(R"({"id":1})"));
             d.PushReply(0x41, SimReply::Ok(R"({"id":2})"));
             d.PushReply(0x41, SimReply::Ok(R"({"id":3})"));
         },
         0x9000, R"({"id":3})", 3},
        {"the first chunk refused: its status and data", 20000,
         [](sim::SimDevice& d) { d.PushReply(0x41, SimReply::Status(0x6985, R"({"why":2})")); }, 0x6985,
         R"({"why":2})", 1},
        {"a pending chunk reply is waited for", 20000,
         [](sim::SimDevice& d) {
             d.PushReply(0x41, SimReply::Pending(2, SimReply::Ok(R"({"id":1})")));
             d.PushReply(0x41, SimReply::Ok(R"({"id":2})"));
         },
         0x9000, "", 3},
        {"a chunk never answered: the read's status, no later chunk", 20000,
         [](sim::SimDevice& d) {
             d.PushReply(0x41, SimReply::Ok(R"({"id":1})"));
             d.SetHandler(0x41, [&d](const sim::SimRequest&) {
                 d.InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x41});
                 return SimReply::Ok();
             });
         },
         0x6700, "", 2},
        {"the device goes away between chunks: the read's status, no data", 20000,
         [](sim::SimDevice& d) {
             // Gone once the first chunk's reply was read: the second chunk
             // still reaches it, its reply never comes back.
             d.InjectFault({.kind = sim::SimFaultKind::UnplugMidReply, .ins = 0x41, .count = 1});
             d.SetReply(0x41, SimReply::Ok(R"({"id":1})"));
         },
         0x6401, "", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        auto& m = Restart();
        row.script(*device);
        const auto data = Image(row.length);
        auto channel = m.Channel();
        channel->LockCommands();
        const auto reply = DeviceModuleHW::SendMultiPart(*channel, 0x41, data.data(), uint32_t(data.size()),
                                                         2000, 2000);
        channel->UnlockCommands();
        EXPECT_EQ(reply.status, row.status);
        EXPECT_EQ(ModuleOnDevice::Unpadded(reply.data), Bytes(row.data));
        EXPECT_EQ(device->RequestsFor(0x41).size(), row.sent);
    }
}

} // namespace
