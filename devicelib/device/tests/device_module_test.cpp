// The hardware device module through the real channel and transport
// against the simulated device: start-up, the command exchange with its
// attachments, the multi-part sender, the firmware version, the available
// space, close, abort and the wait flag; and the interface's non-virtual
// helpers (names of wallet types, Velas ids).

#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/DevSession.h"
#include "devicelib/device/TimingCritical.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"
#include "shared/tools/TSTools.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>

namespace {

using namespace std::chrono_literals;
using devtest::Bytes;
using devtest::TestModuleHW;
using sim::SimReply;

using devtest::ModuleOnDevice;


// ---------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------

TEST_F(ModuleOnDevice, StartUpOpensSetsUpTheSessionAndSendsTheClock)
{
    auto& m = Start(false);
    ASSERT_TRUE(m.IsReady());
    EXPECT_EQ(m.Kind(), DeviceModule::kKindHardware);
    EXPECT_EQ(m.Path(), device->Path());
    ASSERT_TRUE(m.Channel());
    EXPECT_TRUE(device->SessionEstablished(m.Channel()->ChannelId()));
    EXPECT_FALSE(m.Channel()->WaitForPending()) << "the wait flag reaches channel 0";

    const auto requests = device->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].ins, 0x60);
    EXPECT_EQ(requests[1].ins, 0x50);
    EXPECT_FALSE(requests[1].marker);
    EXPECT_TRUE(requests[1].encrypted);
    EXPECT_TRUE(std::regex_match(requests[1].Text(),
                                 std::regex(R"(\{"date":"\d{4}-\d\d-\d\d", "time":"\d\d:\d\d:\d\d"\})")))
        << requests[1].Text();
    EXPECT_EQ(TimingCriticalActivityCount(), 0) << "every begin has its end";
}

TEST(DateTimeRequest, SpelledAsThePatternGivesIt)
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 31;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    EXPECT_EQ(DeviceModuleHW::DateTimeRequest(t), R"({"date":"2026-01-31", "time":"09:05:07"})");
}

TEST_F(ModuleOnDevice, StartUpOutcomes)
{
    struct Row {
        const char* why;
        std::function<void(sim::SimDevice&)> script;
        bool ready;
        bool clockSent;
    } rows[] = {
        {"the first open fails, the second succeeds",
         [](sim::SimDevice& d) { d.InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = sim::kInitReply}); }, true,
         true},
        {"the clock's answer is not examined",
         [](sim::SimDevice& d) { d.SetReply(0x50, SimReply::Status(0x6D00)); }, true, true},
        {"a device without the family's key", [](sim::SimDevice& d) {
             std::array<uint8_t, 32> other{};
             other[31] = 9;
             d.SetDeviceKey(other);
         }, false, false},
        {"a device that refuses the session",
         [](sim::SimDevice& d) { d.InjectFault({.kind = sim::SimFaultKind::ReplaceStatus, .ins = 0x60,
                                                .status = 0x6982}); },
         false, false},
        {"a device that never opens a channel", [](sim::SimDevice& d) {
             d.InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = sim::kInitReply});
             d.InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = sim::kInitReply});
         }, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        TearDown();
        SetUp();
        row.script(*device);
        auto& m = Start();
        EXPECT_EQ(m.IsReady(), row.ready);
        EXPECT_EQ(device->RequestsFor(0x50).size(), row.clockSent ? 1u : 0u);
        if (!row.ready) {
            // A module that did not start answers no command with the device.
            device->ClearRequests();
            const auto reply = m.ExchangeCommand(0x69, 0x05, "{}", {}, true, true);
            EXPECT_NE(reply.status, 0x9000);
        }
    }
}

TEST_F(ModuleOnDevice, UnpluggedPathNeverBecomesReady)
{
    const std::string path = device->Path();
    device->Unplug();
    TestModuleHW m(&owner, path, true, log.Function());
    EXPECT_FALSE(m.IsReady());
    EXPECT_EQ(m.ExchangeCommand(0x69, 0x00, "", {}, true, true).status, 0x6901);
}

// ---------------------------------------------------------------------------
// Command exchange
// ---------------------------------------------------------------------------

TEST_F(ModuleOnDevice, ExchangeSendsTheRequestAndReadsTheReply)
{
    auto& m = Start();
    device->SetReply(0x05, SimReply::Ok(R"({"walletTypes":[0]})"));
    device->ClearRequests();

    const auto reply = m.ExchangeCommand(0x69, 0x05, R"({"a":1})", {}, true, true);
    EXPECT_EQ(reply.status, 0x9000);
    EXPECT_EQ(Unpadded(reply.data), Bytes(R"({"walletTypes":[0]})"));
    const auto requests = device->RequestsFor(0x05);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Text(), R"({"a":1})");
    EXPECT_TRUE(requests[0].marker);
    EXPECT_EQ(requests[0].p1, std::vector<uint8_t>{0});
    EXPECT_FALSE(m.Channel()->PollerRunning()) << "a direct read starts no poller";

    // Read with the poller: a pending reply completes through its polls.
    device->SetReply(0x07, SimReply::Pending(2, SimReply::Ok(R"({"done":true})")));
    const auto polled = m.ExchangeCommand(0x69, 0x07, "", {}, false, false);
    EXPECT_EQ(polled.status, 0x9000);
    EXPECT_EQ(Unpadded(polled.data), Bytes(R"({"done":true})"));
    EXPECT_FALSE(device->RequestsFor(0x07)[0].marker);
    EXPECT_TRUE(m.Channel()->PollerRunning());
    EXPECT_GE(device->RequestsFor(0x40).size(), 2u);
    EXPECT_EQ(TimingCriticalActivityCount(), 0);
}

TEST_F(ModuleOnDevice, ExchangeFailures)
{
    struct Row {
        const char* why;
        std::function<void(sim::SimDevice&, TestModuleHW&)> script;
        uint16_t status;
        bool sent;
    } rows[] = {
        {"the current channel number names no channel",
         [](sim::SimDevice&, TestModuleHW& m) { m.SelectChannelNumber(5); }, 0x6901, false},
        {"the module was closed", [](sim::SimDevice&, TestModuleHW& m) { m.Close(); }, 0x6901, false},
        {"the channel was closed under the module",
         [](sim::SimDevice&, TestModuleHW& m) { m.Channel()->Close(); }, 0x6901, false},
        {"the device is gone", [](sim::SimDevice& d, TestModuleHW&) { d.Unplug(); }, 0x6501, false},
        {"the device vanishes after the request",
         [](sim::SimDevice& d, TestModuleHW&) {
             d.InjectFault({.kind = sim::SimFaultKind::UnplugBeforeReply, .ins = 0x05});
         },
         0x6401, true},
        {"no reply in time",
         [](sim::SimDevice& d, TestModuleHW&) { d.InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x05}); },
         0x6700, true},
        {"a device status passes unchanged",
         [](sim::SimDevice& d, TestModuleHW&) { d.SetReply(0x05, SimReply::Status(0x6A88)); }, 0x6A88, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        auto& m = Restart();
        ASSERT_TRUE(m.IsReady());
        device->SetReply(0x05, SimReply::Ok("{}"));
        device->ClearRequests();
        row.script(*device, m);
        EXPECT_EQ(m.ExchangeCommand(0x69, 0x05, "{}", {}, true, true).status, row.status);
        EXPECT_EQ(device->RequestsFor(0x05).size(), row.sent ? 1u : 0u);
        EXPECT_EQ(TimingCriticalActivityCount(), 0);
    }
}

TEST_F(ModuleOnDevice, AttachmentsFollowFromProtocolAbove100)
{
    const std::vector<uint8_t> block = {1, 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0, 0xAA, 0xBB, 0xCC};
    struct Row {
        const char* why;
        int32_t protocol;
        uint16_t firstStatus;
        uint16_t attachmentStatus;
        bool withAttachments;
        uint16_t answer;
        bool sent;
    } rows[] = {
        {"protocol 1.2 sends the block after 0x9000", 102, 0x9000, 0x9000, true, 0x9000, true},
        {"the block's reply replaces the answer", 102, 0x9000, 0x6985, true, 0x6985, true},
        {"protocol 1.0 sends nothing after the command", 100, 0x9000, 0x9000, true, 0x9000, false},
        {"a refused command sends no block", 102, 0x6A80, 0x9000, true, 0x6A80, false},
        {"no attachments, no block", 102, 0x9000, 0x9000, false, 0x9000, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        auto& m = Restart();
        m.SetProtocolNumber(row.protocol);
        device->SetReply(0x71, SimReply::Status(row.firstStatus, R"({"ID":4})"));
        device->SetReply(0x41, SimReply::Status(row.attachmentStatus, R"({"ID":5})"));
        device->ClearRequests();
        deviceAttachmentsT attachments;
        if (row.withAttachments)
            attachments[7] = {0xAA, 0xBB, 0xCC};
        const auto reply = m.ExchangeCommand(0x69, 0x71, R"({"dataBinaryID":7})", attachments, true, false);
        EXPECT_EQ(reply.status, row.answer);
        const auto uploads = device->RequestsFor(0x41);
        ASSERT_EQ(uploads.size(), row.sent ? 1u : 0u);
        if (row.sent) {
            EXPECT_EQ(uploads[0].p1, std::vector<uint8_t>{0});
            EXPECT_FALSE(uploads[0].marker);
            EXPECT_EQ(Unpadded(uploads[0].data), block);
            // The answer is the block's reply, the first reply's data dropped.
            if (row.answer == 0x9000) {
                EXPECT_EQ(Unpadded(reply.data), Bytes(R"({"ID":5})"));
            }
        }
    }
}

TEST_F(ModuleOnDevice, ProtocolNumberComesFromTheFirmwareVersion)
{
    auto& m = Start();
    EXPECT_EQ(m.ProtocolNumber(), 0);
    m.FirmwareVersion(); // the simulated device reports protoVer 1.2
    EXPECT_EQ(m.ProtocolNumber(), 102);
    device->SetReply(0x71, SimReply::Ok());
    device->ClearRequests();
    m.ExchangeCommand(0x69, 0x71, "{}", {{0, {0xAA, 0xBB, 0xCC}}}, true, false);
    ASSERT_EQ(device->RequestsFor(0x41).size(), 1u);
    EXPECT_EQ(Unpadded(device->RequestsFor(0x41)[0].data),
              (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0xAA, 0xBB, 0xCC}));
}

// ---------------------------------------------------------------------------
// Multi-part sender and attachment block
// ---------------------------------------------------------------------------

TEST(SerializeAttachments, LayoutIsCountThenIdLengthBytes)
{
    EXPECT_EQ(SerializeAttachments({}), (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(SerializeAttachments({{0, {0xAA, 0xBB, 0xCC}}}),
              (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0xAA, 0xBB, 0xCC}));

    // Several entries: each carries its own id, in the map's order.
    const deviceAttachmentsT map = {{0x01020304, {}}, {9, std::vector<uint8_t>(300, 0x5A)}};
    const auto block = SerializeAttachments(map);
    ASSERT_EQ(block.size(), 4u + 8 + 0 + 8 + 300);
    EXPECT_EQ(block[0], 2);
    size_t at = 4;
    deviceAttachmentsT read;
    while (at + 8 <= block.size()) {
        const uint32_t id = block[at] | block[at + 1] << 8 | block[at + 2] << 16 | uint32_t(block[at + 3]) << 24;
        const uint32_t n = block[at + 4] | block[at + 5] << 8 | block[at + 6] << 16 | uint32_t(block[at + 7]) << 24;
        at += 8;
        ASSERT_LE(at + n, block.size());
        read[id].assign(block.begin() + at, block.begin() + at + n);
        at += n;
    }
    EXPECT_EQ(at, block.size());
    EXPECT_EQ(read, map);
}

TEST(MultiPartPlan, PartsToComeAndWaits)
{
    constexpr size_t c = 7424;
    struct Row {
        size_t remaining;
        int partsToCome;
    } parts[] = {{1, 0}, {c, 0}, {c + 1, 1}, {2 * c, 1}, {2 * c + 1, 2}, {256 * c, 255}, {257 * c, 255},
                 {1000 * c, 255}};
    for (const auto& row : parts)
        EXPECT_EQ(DeviceModuleHW::PartsToCome(row.remaining), row.partsToCome) << row.remaining;

    // firstWait 20000 and finalWait 10000; other chunks wait 2000.
    struct Wait {
        size_t index;
        size_t remainingAfter;
        int wait;
    } waits[] = {{0, 0, 20000}, {0, c, 20000}, {0, 5 * c, 20000}, {1, 0, 10000}, {1, c, 10000},
                 {1, c + 1, 2000}, {7, 2 * c, 2000}};
    for (const auto& row : waits)
        EXPECT_EQ(DeviceModuleHW::MultiPartWait(row.index, row.remainingAfter, 20000, 10000), row.wait)
            << row.index << " " << row.remainingAfter;
}

TEST_F(ModuleOnDevice, MultiPartChunksAndCountDown)
{
    constexpr size_t c = 7424;
    struct Row {
        size_t length;
        std::vector<size_t> chunks;
    } rows[] = {
        {c, {c}},
        {c + 1, {c, 1}},
        {2 * c, {c, c}},
        {20000, {c, c, 5152}},
    };
    auto& m = Start();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.length);
        device->ClearRequests();
        std::vector<uint8_t> data(row.length);
        for (size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<uint8_t>(i * 7 + 1);
        auto channel = m.Channel();
        channel->LockCommands();
        const auto reply = DeviceModuleHW::SendMultiPart(*channel, 0x22, data.data(),
                                                         static_cast<uint32_t>(data.size()), 2000, 10000);
        channel->UnlockCommands();
        EXPECT_EQ(reply.status, 0x9000);
        const auto requests = device->RequestsFor(0x22);
        ASSERT_EQ(requests.size(), row.chunks.size());
        std::vector<uint8_t> joined;
        for (size_t i = 0; i < requests.size(); ++i) {
            EXPECT_EQ(requests[i].p1, std::vector<uint8_t>{uint8_t(row.chunks.size() - 1 - i)});
            EXPECT_FALSE(requests[i].marker);
            // The device sees the chunk with the cipher's padding.
            ASSERT_GE(requests[i].data.size(), row.chunks[i]);
            joined.insert(joined.end(), requests[i].data.begin(), requests[i].data.begin() + row.chunks[i]);
        }
        EXPECT_EQ(joined, data);
    }
}

TEST_F(ModuleOnDevice, MultiPartAnnouncesAtMost255)
{
    constexpr size_t c = 7424;
    auto& m = Start();
    device->SetReply(0x20, SimReply::Ok());
    device->ClearRequests();
    std::vector<uint8_t> data(257 * c, 0x11);
    auto channel = m.Channel();
    channel->LockCommands();
    EXPECT_EQ(DeviceModuleHW::SendMultiPart(*channel, 0x20, data.data(), uint32_t(data.size()), 2000, 2000).status,
              0x9000);
    channel->UnlockCommands();
    const auto requests = device->RequestsFor(0x20);
    ASSERT_EQ(requests.size(), 257u);
    EXPECT_EQ(requests[0].p1[0], 255);
    EXPECT_EQ(requests[1].p1[0], 255);
    for (size_t i = 2; i < requests.size(); ++i)
        ASSERT_EQ(requests[i].p1[0], 256 - i) << i;
    EXPECT_TRUE(device->Violations().empty());
}

TEST_F(ModuleOnDevice, MultiPartStopsAtTheFirstRefusal)
{
    auto& m = Start();
    auto channel = m.Channel();
    std::vector<uint8_t> data(20000, 0x42);

    device->PushReply(0x22, SimReply::Ok());
    device->PushReply(0x22, SimReply::Status(0x6A80, R"({"why":1})"));
    device->ClearRequests();
    channel->LockCommands();
    const auto refused = DeviceModuleHW::SendMultiPart(*channel, 0x22, data.data(), 20000, 2000, 2000);
    channel->UnlockCommands();
    EXPECT_EQ(refused.status, 0x6A80);
    EXPECT_EQ(Unpadded(refused.data), Bytes(R"({"why":1})"));
    EXPECT_EQ(device->RequestsFor(0x22).size(), 2u) << "the third chunk is never sent";

    device->ClearRequests();
    channel->LockCommands();
    EXPECT_EQ(DeviceModuleHW::SendMultiPart(*channel, 0x22, data.data(), 0, 2000, 2000).status, 0x6F00);
    channel->UnlockCommands();
    EXPECT_TRUE(device->RequestsFor(0x22).empty());

    device->Unplug();
    channel->LockCommands();
    EXPECT_EQ(DeviceModuleHW::SendMultiPart(*channel, 0x22, data.data(), 20000, 2000, 2000).status, 0x6501);
    channel->UnlockCommands();
}

// ---------------------------------------------------------------------------
// Firmware version and available space
// ---------------------------------------------------------------------------

TEST_F(ModuleOnDevice, FirmwareVersionReadsTheReply)
{
    struct Row {
        const char* why;
        SimReply reply;
        firmwareVersionS expected; // major, minor, revision, day, month, year, protoMajor, protoMinor, viewOnly
        int32_t protocol;
        bool kept; // a second call answers without asking again
    } rows[] = {
        {"the documented example",
         SimReply::Ok(R"({"type":"x","major":3,"minor":1,"revision":260,"protoVer":"1.2","date":"2024-05-17"})"),
         {3, 1, 260, 17, 5, 2024, 1, 2, 0}, 102, true},
        {"no point in protoVer",
         SimReply::Ok(R"({"type":"x","major":3,"minor":0,"revision":0,"protoVer":"2","date":"2024-05-17"})"),
         {3, 0, 0, 17, 5, 2024, 1, 2, 0}, 200, true},
        {"numbers keep their low bits",
         SimReply::Ok(R"({"type":"x","major":259,"minor":-1,"revision":65796,"protoVer":"300.1","date":"70000-13"})"),
         {3, 255, 260, 0, 13, 4464, 1, 2, 0}, 4401, true},
        {"parts that are not numbers count 0",
         SimReply::Ok(R"({"type":"x","major":1,"minor":0,"revision":0,"protoVer":"1.x","date":"2024"})"),
         {1, 0, 0, 0, 0, 2024, 1, 2, 0}, 100, true},
        {"a byte-order mark and the cipher's padding",
         SimReply::Ok("\xEF\xBB\xBF{\"type\":\"x\",\"major\":4,\"minor\":2,\"revision\":1,\"protoVer\":\"1.0\","
                      "\"date\":\"2025-1-2\"}    "),
         {4, 2, 1, 2, 1, 2025, 1, 2, 0}, 100, true},
        {"without the key date",
         SimReply::Ok(R"({"type":"x","major":3,"minor":1,"revision":260,"protoVer":"1.2"})"),
         {0, 0, 0, 0, 0, 0, 1, 2, 0}, 0, false},
        {"a number given as text",
         SimReply::Ok(R"({"type":"x","major":"3","minor":1,"revision":260,"protoVer":"1.2","date":"2024-05-17"})"),
         {0, 0, 0, 0, 0, 0, 1, 2, 0}, 0, false},
        {"not JSON", SimReply::Ok("version 3.1"), {0, 0, 0, 0, 0, 0, 1, 2, 0}, 0, false},
        {"a JSON array", SimReply::Ok("[3,1]"), {0, 0, 0, 0, 0, 0, 1, 2, 0}, 0, false},
        {"the device refuses", SimReply::Status(0x6D00), {0, 0, 0, 0, 0, 0, 1, 2, 0}, 0, false},
        {"all zero versions are asked again",
         SimReply::Ok(R"({"type":"x","major":0,"minor":0,"revision":0,"protoVer":"1.2","date":"2024-05-17"})"),
         {0, 0, 0, 17, 5, 2024, 1, 2, 0}, 102, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        auto& m = Restart();
        device->SetReply(0x00, row.reply);
        device->ClearRequests();
        const firmwareVersionS v = m.FirmwareVersion();
        EXPECT_EQ(v.major, row.expected.major);
        EXPECT_EQ(v.minor, row.expected.minor);
        EXPECT_EQ(v.revision, row.expected.revision);
        EXPECT_EQ(v.day, row.expected.day);
        EXPECT_EQ(v.month, row.expected.month);
        EXPECT_EQ(v.year, row.expected.year);
        EXPECT_EQ(v.protoMajor, 1);
        EXPECT_EQ(v.protoMinor, 2);
        EXPECT_EQ(v.viewOnly, 0);
        EXPECT_EQ(m.ProtocolNumber(), row.protocol);
        const auto requests = device->RequestsFor(0x00);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_TRUE(requests[0].marker);
        EXPECT_TRUE(requests[0].data.empty());

        const firmwareVersionS again = m.FirmwareVersion();
        EXPECT_EQ(device->RequestsFor(0x00).size(), row.kept ? 1u : 2u);
        if (row.kept) {
            EXPECT_EQ(std::memcmp(&again, &v, sizeof v), 0);
        }
    }
}

TEST_F(ModuleOnDevice, StoredVersionIsAnsweredWithoutTheDevice)
{
    auto& m = Start();
    ASSERT_EQ(m.FirmwareVersion().major, 3); // the simulated device's default answer
    // A stored record is answered without the device...
    device->SetReply(0x00, SimReply::Status(0x6D00));
    EXPECT_EQ(m.FirmwareVersion().major, 3);
    EXPECT_EQ(device->RequestsFor(0x00).size(), 1u);
}

TEST_F(ModuleOnDevice, AvailableSpace)
{
    struct Row {
        const char* why;
        SimReply reply;
        int64_t available;
        int64_t complete;
    } rows[] = {
        {"both values", SimReply::Ok(R"({"free":1048576,"complete":4194304})"), 1048576, 4194304},
        {"64-bit values", SimReply::Ok(R"({"free":8589934592,"complete":17179869184})"), 8589934592LL,
         17179869184LL},
        {"after a pending wait", SimReply::Pending(2, SimReply::Ok(R"({"free":5,"complete":6})")), 5, 6},
        {"complete missing", SimReply::Ok(R"({"free":5})"), 0, 0},
        {"a value given as text", SimReply::Ok(R"({"free":"5","complete":6})"), 0, 0},
        {"not JSON", SimReply::Ok("5/6"), 0, 0},
        {"the device refuses", SimReply::Status(0x6985, R"({"free":5,"complete":6})"), 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        auto& m = Restart();
        device->SetReply(0x01, row.reply);
        device->ClearRequests();
        const availableSpaceS space = m.AvailableSpace();
        EXPECT_EQ(space.available, row.available);
        EXPECT_EQ(space.complete, row.complete);
        ASSERT_EQ(device->RequestsFor(0x01).size(), 1u);
        EXPECT_TRUE(device->RequestsFor(0x01)[0].marker);
    }
}

// ---------------------------------------------------------------------------
// Close, abort and the wait flag
// ---------------------------------------------------------------------------

TEST_F(ModuleOnDevice, CloseEndsChannelsLastCreatedFirst)
{
    auto& m = Start();
    auto second = std::make_shared<DeviceChannel>(log.Function());
    ASSERT_TRUE(second->Open(device->Path(), 0, m.Channel()->SharedHandle()));
    ASSERT_TRUE(DeviceModuleHW::SetUpSecureChannel(*second));
    const uint32_t first = m.Channel()->ChannelId();
    const uint32_t later = second->ChannelId();
    m.AddChannel(1, second);
    second.reset();
    device->ClearRequests();

    m.Close();
    std::vector<uint32_t> closes;
    for (const auto& r : device->Requests())
        if (r.ins == 0x61)
            closes.push_back(r.channelId);
    EXPECT_EQ(closes, (std::vector<uint32_t>{later, first}));
    EXPECT_EQ(m.ChannelCount(), 0u);
    EXPECT_TRUE(device->ChannelClosed(first));
    EXPECT_TRUE(device->ChannelClosed(later));

    // Closing again, aborting and setting the wait flag without channels do
    // nothing.
    m.Close();
    m.TerminateCurrentAction();
    m.SetWaitForPending(false);
    EXPECT_EQ(m.ExchangeCommand(0x69, 0x00, "", {}, true, true).status, 0x6901);
}

TEST_F(ModuleOnDevice, DestructionClosesTheDevice)
{
    Start();
    const uint32_t id = module->Channel()->ChannelId();
    module.reset();
    EXPECT_TRUE(device->ChannelClosed(id));
    EXPECT_EQ(device->OpenHandleCount(), 0u);
}

TEST_F(ModuleOnDevice, WaitFlagDecidesPendingReplies)
{
    auto& m = Start(true);
    device->SetReply(0x0E, SimReply::Pending(2, SimReply::Ok(R"({"status":1})")));
    EXPECT_EQ(m.ExchangeCommand(0x69, 0x0E, "{}", {}, true, false).status, 0x9000);

    m.SetWaitForPending(false);
    EXPECT_FALSE(m.Channel()->WaitForPending());
    device->SetReply(0x0E, SimReply::Held(SimReply::Ok(R"({"status":1})")));
    EXPECT_EQ(m.ExchangeCommand(0x69, 0x0E, "{}", {}, true, false).status, 0x91CA);
    EXPECT_EQ(m.Channel()->PendingOperations().size(), 1u);
    device->ReleasePending();
}

TEST_F(ModuleOnDevice, SecretsInRequestsAreNotLogged)
{
    auto& m = Start();
    device->SetReply(0x0A, SimReply::Status(0x6982));
    m.ExchangeCommand(0x69, 0x0A, R"({"password":"hunter2-secret"})", {{1, Bytes("key-material-xyz")}}, false,
                      false);
    device->SetReply(0x0A, SimReply::Ok());
    m.SetProtocolNumber(102);
    m.ExchangeCommand(0x69, 0x0A, R"({"password":"hunter2-secret"})", {{1, Bytes("key-material-xyz")}}, false,
                      false);
    const std::string lines = log.All();
    EXPECT_EQ(lines.find("hunter2"), std::string::npos);
    EXPECT_EQ(lines.find("key-material"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Names and ids
// ---------------------------------------------------------------------------

TEST(DeviceModuleNames, WalletTypeNamesFollowTheTable)
{
    EXPECT_EQ(DeviceModule::WalletTypeName(static_cast<walletTypeE>(0xFFFFFFFE)), "AllTypes");
    EXPECT_EQ(DeviceModule::WalletTypeName(WT_bitCoin), "BitCoin1");
    EXPECT_EQ(DeviceModule::WalletTypeName(WT_velas), "Velas__1");
    // A token is stored under its network.
    EXPECT_EQ(DeviceModule::WalletTypeName(static_cast<walletTypeE>(0x220C0000)), "Velas__1");
    EXPECT_EQ(DeviceModule::WalletTypeName(static_cast<walletTypeE>(0x00000FFF)), "");

    EXPECT_EQ(DeviceModule::WalletTypeFromName("BitCoin1"), WT_bitCoin);
    EXPECT_EQ(DeviceModule::WalletTypeFromName("Velas__1"), WT_velas);
    EXPECT_EQ(DeviceModule::WalletTypeFromName(""), static_cast<walletTypeE>(0xFFFFFFFF));
    EXPECT_EQ(DeviceModule::WalletTypeFromName("Nothing1"), static_cast<walletTypeE>(0xFFFFFFFF));
    EXPECT_EQ(DeviceModule::WalletTypeFromName("BitCoin1X"), static_cast<walletTypeE>(0xFFFFFFFF));
    for (int i = 0; i < TSTools::CryptoDetailsCount(); ++i) {
        const walletTypeE t = TSTools::cryptoDetails[i].type;
        if (TSTools::StorageType(t) == t && TSTools::FindCurrency(TSTools::cryptoDetails[i].cryptoId) == i) {
            EXPECT_EQ(DeviceModule::WalletTypeFromName(DeviceModule::WalletTypeName(t)), t) << i;
        }
    }
}

TEST_F(ModuleOnDevice, VelasIdsTakeTheDeviceFormOnTheWay)
{
    const std::string hex = "0x52908400098527886E0F7030069857D2E4169EE7"; // EIP-55 test address
    auto& m = Start();
    const std::string legacy = owner.velas.AddressToType(hex, AT_VelasLegacy, "");
    ASSERT_FALSE(legacy.empty());
    ASSERT_EQ(legacy[0], 'V');

    EXPECT_EQ(m.PublicIdForDevice(WT_velas, hex), legacy);
    EXPECT_EQ(m.PublicIdForDevice(static_cast<walletTypeE>(0x400C0000), hex), legacy) << "test network";
    EXPECT_EQ(m.PublicIdFromDevice(WT_velas, legacy), owner.velas.AddressToType(legacy, AT_PKH, ""));

    const int before = owner.lookups;
    EXPECT_EQ(m.PublicIdForDevice(WT_ethereum, hex), hex);
    EXPECT_EQ(m.PublicIdFromDevice(WT_bitCoin, "1BoatSLRHtKNngkdXEeobR76b53LETtpyT"),
              "1BoatSLRHtKNngkdXEeobR76b53LETtpyT");
    EXPECT_EQ(owner.lookups, before) << "only Velas ids ask for a currency";

    owner.haveVelas = false;
    EXPECT_EQ(m.PublicIdForDevice(WT_velas, hex), hex) << "without the currency the id stays";
}

} // namespace
