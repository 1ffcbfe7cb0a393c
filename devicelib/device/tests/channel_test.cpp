// The device channel over the real HID transport against the simulated
// device: opening, request messages byte for byte, replies and their status
// words, replies in parts, pending operations, closing, and the status word
// each injected device fault gives.

#include "devicelib/device/DevSession.h"
#include "devicelib/device/DeviceChannel.h"
#include "devicelib/device/simulator/SimDevice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono_literals;

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<uint8_t> Pattern(size_t length)
{
    std::vector<uint8_t> out(length);
    for (size_t i = 0; i < length; ++i)
        out[i] = uint8_t(i * 13 + i / 256);
    return out;
}

// The payloads of the messages the host wrote, reassembled from the raw
// reports by the rules of the report layout (not by the transport under test).
std::vector<std::vector<uint8_t>> HostMessages(const sim::SimDevice& dev)
{
    std::vector<std::vector<uint8_t>> messages;
    size_t expected = 0;
    for (const auto& r : dev.HostReports()) {
        if (r[4] & 0x80) {
            expected = size_t(r[5]) << 8 | r[6];
            messages.emplace_back(r.begin() + 7, r.begin() + 7 + std::min<size_t>(expected, 57));
        } else if (!messages.empty()) {
            auto& m = messages.back();
            size_t take = std::min<size_t>(59, expected - m.size());
            m.insert(m.end(), r.begin() + 5, r.begin() + 5 + take);
        }
    }
    return messages;
}

class Channel : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::SimDevices::Reset();
        // A read that finds nothing gives up after 20 ms, whatever its time-out.
        sim::SimDevices::SetReadWaitLimit(20ms);
        dev = sim::SimDevices::Plug();
        dev->SetRequireSession(false);
        channel = std::make_unique<DeviceChannel>(nullptr);
        channel->SetSleepFunction([this](std::chrono::milliseconds ms) { sleeps.push_back(ms); });
    }
    void TearDown() override
    {
        channel.reset();
        EXPECT_EQ(dev->OpenHandleCount(), 0u);
        EXPECT_TRUE(sim::SimDevices::HandleViolations().empty());
        sim::SimDevices::Reset();
    }

    void OpenChannel()
    {
        ASSERT_TRUE(channel->Open(dev->Path()));
        // Open waits 2 ms before its INIT request.
        EXPECT_EQ(sleeps, std::vector<std::chrono::milliseconds>{2ms});
        sleeps.clear();
        dev->ClearReports();
        dev->ClearRequests();
    }

    // The session set-up by hand: the key agreement with a fixed ephemeral
    // secret, the challenge under the new key, the answer checked.
    bool EstablishSession()
    {
        uint8_t secret[32];
        for (int i = 0; i < 32; ++i)
            secret[i] = uint8_t(0x11 + i);
        std::array<uint8_t, 32> key;
        uint8_t hostPubkey[33];
        if (!SessionAgree(secret, DeviceFamilyPubkey(), key.data(), hostPubkey))
            return false;
        channel->SetSessionKey(true, key);
        std::vector<uint8_t> request{0x01};
        request.insert(request.end(), hostPubkey, hostPubkey + 33);
        auto challenge = SessionChallengeText();
        auto block = channel->Encrypt(challenge);
        request.insert(request.end(), block.begin(), block.end());
        if (!channel->SendCommand(0x69, 0x60, request, true, -1))
            return false;
        commandReplyS reply = channel->Receive(false, 2000);
        auto answer = SessionAnswerText();
        return reply.status == 0x9000 && reply.data.size() == 16 &&
               std::equal(answer.begin(), answer.end(), reply.data.begin());
    }

    commandReplyS Exchange(uint8_t ins, const std::vector<uint8_t>& data = {}, bool marker = true)
    {
        if (!channel->SendCommand(0x69, ins, data, marker, -1))
            return {0x6501, {}};
        return channel->Receive(false, 2000);
    }

    std::shared_ptr<sim::SimDevice> dev;
    std::unique_ptr<DeviceChannel> channel;
    std::vector<std::chrono::milliseconds> sleeps;
};

// ---- open ----

TEST_F(Channel, OpenObtainsTheChannelIdFromTheDevice)
{
    ASSERT_TRUE(channel->Open(dev->Path()));
    EXPECT_TRUE(channel->IsOpen());
    auto reports = dev->HostReports();
    ASSERT_EQ(reports.size(), 1u);
    // INIT on the broadcast id with an 8-byte nonce and no leading zero.
    EXPECT_EQ(std::vector<uint8_t>(reports[0].begin(), reports[0].begin() + 7),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x86, 0x00, 0x08}));
    ASSERT_EQ(dev->Channels().size(), 1u);
    EXPECT_EQ(channel->ChannelId(), dev->Channels()[0]);
    // The id goes back on the wire in the bytes the device assigned
    // (the simulated device's ids begin with 0x5A).
    dev->ClearReports();
    EXPECT_EQ(Exchange(0x00).status, 0x9000);
    EXPECT_EQ(dev->HostReports().at(0)[0], 0x5A);
    // Two opens ask for two ids.
    DeviceChannel second(nullptr);
    ASSERT_TRUE(second.Open(dev->Path()));
    EXPECT_NE(second.ChannelId(), channel->ChannelId());
}

TEST_F(Channel, OpenWithAGivenIdSendsNothing)
{
    ASSERT_TRUE(channel->Open(dev->Path(), 0x12345678));
    EXPECT_EQ(channel->ChannelId(), 0x12345678u);
    EXPECT_TRUE(dev->HostReports().empty());
}

TEST_F(Channel, OpenFailures)
{
    struct Case {
        const char* name;
        std::optional<sim::SimFault> fault;
        bool opens;
    };
    const Case cases[] = {
        // The reply must hold the nonce and 4 id bytes; 10 bytes cannot.
        {"INIT reply of 10 bytes", sim::SimFault{.kind = sim::SimFaultKind::InitShortReply, .length = 10}, false},
        {"INIT reply of 8 bytes", sim::SimFault{.kind = sim::SimFaultKind::InitShortReply, .length = 8}, false},
        {"INIT reply of exactly 12 bytes", sim::SimFault{.kind = sim::SimFaultKind::InitShortReply, .length = 12}, true},
        {"an answer for another nonce first is skipped",
         sim::SimFault{.kind = sim::SimFaultKind::InitWrongNonceFirst}, true},
        {"no answer", sim::SimFault{.kind = sim::SimFaultKind::NoReply, .ins = sim::kInitReply}, false},
        {"the device answers ERROR", sim::SimFault{.kind = sim::SimFaultKind::ErrorReport, .ins = sim::kInitReply, .code = 6}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fault)
            dev->InjectFault(*c.fault);
        DeviceChannel ch(nullptr);
        EXPECT_EQ(ch.Open(dev->Path()), c.opens);
        EXPECT_EQ(ch.IsOpen(), c.opens);
        // A failed open leaves no handle behind, so trying again starts afresh.
        EXPECT_EQ(dev->OpenHandleCount(), c.opens ? 1u : 0u);
        ch.Close();
        dev->ClearFaults();
    }
    EXPECT_FALSE(channel->Open(""));
    EXPECT_FALSE(channel->Open("sim:none"));
    dev->Unplug();
    EXPECT_FALSE(channel->Open(dev->Path()));
}

TEST_F(Channel, ClosedChannelDoesNotOpenAgainAndRefusesExchanges)
{
    EXPECT_FALSE(channel->Send(0x69, 0x00, {}, true, -1));
    EXPECT_EQ(channel->Receive(false, 2000).status, 0x6985);
    EXPECT_EQ(channel->ReceiveWithPoller(2000).status, 0x6985);
    EXPECT_FALSE(channel->PollerRunning());
    OpenChannel();
    channel->Close();
    EXPECT_FALSE(channel->IsOpen());
    EXPECT_EQ(channel->SharedHandle(), nullptr);
    EXPECT_FALSE(channel->Open(dev->Path()));
    EXPECT_FALSE(channel->SendCommand(0x69, 0x00, {}, true, -1));
    EXPECT_EQ(channel->Receive(false, 2000).status, 0x6985);
}

// ---- request messages ----

TEST_F(Channel, RequestMessageLayout)
{
    OpenChannel();
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
        bool marker;
        std::vector<uint8_t> payload; // as framed, leading zero included
    };
    const Case cases[] = {
        {"no data", {}, false, {0x00, 0x69, 0x05, 0x00}},
        {"no data, marker where the length would be", {}, true, {0x00, 0x69, 0x05, 0x00, 0x00, 0x1D, 0xB9}},
        {"data", {0xA1, 0xA2, 0xA3}, false, {0x00, 0x69, 0x05, 0x00, 0x00, 0x00, 0x03, 0xA1, 0xA2, 0xA3}},
        {"data with the marker between length and data", {0xA1, 0xA2, 0xA3}, true,
         {0x00, 0x69, 0x05, 0x00, 0x00, 0x00, 0x03, 0x1D, 0xB9, 0xA1, 0xA2, 0xA3}},
    };
    dev->SetReply(0x05, sim::SimReply::Ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dev->ClearReports();
        EXPECT_EQ(Exchange(0x05, c.data, c.marker).status, 0x9000);
        auto messages = HostMessages(*dev);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], c.payload);
    }
    EXPECT_TRUE(dev->Violations().empty());
}

TEST_F(Channel, RequestsAreCutIntoMessagesOf7424Bytes)
{
    OpenChannel();
    dev->SetReply(0x05, sim::SimReply::Ok());
    struct Case {
        size_t length;
        std::vector<uint8_t> p1;
    };
    const Case cases[] = {{7424, {0}}, {7425, {1, 0}}, {14848, {1, 0}}, {14849, {2, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        dev->ClearRequests();
        dev->ClearReports();
        auto data = Pattern(c.length);
        EXPECT_EQ(Exchange(0x05, data).status, 0x9000);
        auto requests = dev->RequestsFor(0x05);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].p1, c.p1);
        EXPECT_EQ(requests[0].data, data);
        EXPECT_TRUE(requests[0].marker);
        auto messages = HostMessages(*dev);
        ASSERT_EQ(messages.size(), c.p1.size());
        // The first message: header, length 7424 (0x1D00), then its data; the
        // marker only in the last.
        EXPECT_EQ(messages[0][6], 0x00);
        if (c.p1.size() > 1) {
            EXPECT_EQ(messages[0].size(), 1 + 6 + 7424u);
        }
    }
    // The largest device message, 7424 bytes with the marker: 7433 payload
    // bytes, the initialisation report and continuations 0 to 125.
    dev->ClearReports();
    EXPECT_EQ(Exchange(0x05, Pattern(7424)).status, 0x9000);
    auto reports = dev->HostReports();
    ASSERT_EQ(reports.size(), 127u);
    EXPECT_EQ(reports[0][5] << 8 | reports[0][6], 7433);
    EXPECT_EQ(reports.back()[4], 125);
    EXPECT_TRUE(dev->Violations().empty());
}

// P1 counts the messages still to follow, at most 255: a request of 300
// messages announces 255 until fewer than 255 follow, then counts down to 0.
// Counting down from the capped 255 would reach 0 with 44 messages unsent.
TEST_F(Channel, ContinuationCountIsMessagesStillToFollowCappedAt255)
{
    OpenChannel();
    dev->SetReply(0x05, sim::SimReply::Ok());
    const size_t messages = 300;
    auto data = Pattern(messages * 7424);
    EXPECT_EQ(Exchange(0x05, data).status, 0x9000);
    auto requests = dev->RequestsFor(0x05);
    ASSERT_EQ(requests.size(), 1u);
    std::vector<uint8_t> expected;
    for (size_t k = 0; k < messages; ++k)
        expected.push_back(uint8_t(std::min<size_t>(messages - 1 - k, 255)));
    EXPECT_EQ(requests[0].p1, expected);
    EXPECT_EQ(requests[0].data.size(), data.size());
    EXPECT_TRUE(requests[0].data == data);
    EXPECT_TRUE(dev->Violations().empty());
}

TEST_F(Channel, AnnouncedMessageCount)
{
    OpenChannel();
    dev->SetReply(0x20, sim::SimReply::Ok());
    // One chunk of an upload announces the chunks still to come of the whole
    // upload, capped at 255.
    for (int count : {0, 3, 255, 256, 1000}) {
        SCOPED_TRACE(count);
        dev->ClearRequests();
        ASSERT_TRUE(channel->SendCommand(0x69, 0x20, Pattern(100), false, count));
        EXPECT_EQ(channel->Receive(false, 2000).status, 0x9000);
        auto requests = dev->RequestsFor(0x20);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].p1, std::vector<uint8_t>{uint8_t(std::min(count, 255))});
    }
    // Announcing fewer messages than the data needs would cut the request.
    dev->ClearReports();
    EXPECT_FALSE(channel->SendCommand(0x69, 0x05, Pattern(7425), true, 0));
    EXPECT_FALSE(channel->SendCommand(0x69, 0x05, Pattern(10), true, -2));
    EXPECT_TRUE(dev->HostReports().empty());
}

TEST_F(Channel, UnacknowledgedIntermediateMessageEndsTheRequest)
{
    OpenChannel();
    dev->InjectFault({.kind = sim::SimFaultKind::ReplaceStatus, .acknowledgement = true, .status = 0x6A80});
    EXPECT_FALSE(channel->SendCommand(0x69, 0x05, Pattern(7425 + 7424), true, -1));
    // Only the first message went out.
    EXPECT_EQ(HostMessages(*dev).size(), 1u);
}

// ---- secure mode ----

TEST_F(Channel, SecureModeEncryptsEveryChunkButTheSessionSetUp)
{
    dev->SetRequireSession(true);
    OpenChannel();
    ASSERT_TRUE(EstablishSession());
    auto setUp = dev->RequestsFor(0x60);
    ASSERT_EQ(setUp.size(), 1u);
    EXPECT_FALSE(setUp[0].encrypted);

    dev->SetReply(0x05, sim::SimReply::Ok("{}"));
    dev->ClearReports();
    auto data = Pattern(7425);
    commandReplyS reply = Exchange(0x05, data);
    EXPECT_EQ(reply.status, 0x9000);
    // The reply's data comes decrypted, with the cipher's space padding.
    EXPECT_EQ(reply.data, Bytes("{}              "));
    auto requests = dev->RequestsFor(0x05);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].encrypted);
    // The second message's 1 byte became one block: the byte and 15 spaces.
    auto expected = data;
    expected.insert(expected.end(), 15, 0x20);
    EXPECT_EQ(requests[0].data, expected);
    auto messages = HostMessages(*dev);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].size(), 1 + 6 + 2 + 16u); // zero, header with length 16, marker, block
    EXPECT_EQ(messages[1][5] << 8 | messages[1][6], 16);

    // Every message starts again from the zero IV: the same 16 plain bytes at
    // the start of two messages give the same cipher block.
    dev->ClearReports();
    auto twice = Pattern(7424 + 16);
    std::copy(twice.begin(), twice.begin() + 16, twice.begin() + 7424);
    EXPECT_EQ(Exchange(0x05, twice).status, 0x9000);
    messages = HostMessages(*dev);
    ASSERT_EQ(messages.size(), 2u);
    // zero, CLA, INS, P1, P2, length: data at 7; the last adds the marker: 9.
    EXPECT_TRUE(std::equal(messages[0].begin() + 7, messages[0].begin() + 7 + 16, messages[1].begin() + 9));
    EXPECT_FALSE(std::equal(messages[0].begin() + 7, messages[0].begin() + 7 + 16, twice.begin()));
}

TEST_F(Channel, SecureReplyOfWrongLengthIsRefused)
{
    dev->SetRequireSession(true);
    OpenChannel();
    ASSERT_TRUE(EstablishSession());
    // Data sent in clear in a session: 5 bytes are no whole cipher block.
    dev->SetReply(0x05, sim::SimReply{.status = 0x9000, .data = "12345", .raw = true});
    commandReplyS reply = Exchange(0x05);
    EXPECT_EQ(reply.status, 0x6669);
    EXPECT_TRUE(reply.data.empty());
}

// ---- replies ----

TEST_F(Channel, RepliesAndTheirStatusWords)
{
    OpenChannel();
    // Exactly two bytes: the status and no data; unnamed words pass unchanged.
    dev->SetReply(0x05, sim::SimReply::Status(0x6A80));
    commandReplyS reply = Exchange(0x05);
    EXPECT_EQ(reply.status, 0x6A80);
    EXPECT_TRUE(reply.data.empty());
    reply = Exchange(0x0E); // no handler: the device answers 0x6D00
    EXPECT_EQ(reply.status, 0x6D00);
    dev->SetReply(0x05, sim::SimReply::Status(0x1234, "xy"));
    reply = Exchange(0x05);
    EXPECT_EQ(reply.status, 0x1234);
    EXPECT_EQ(reply.data, Bytes("xy"));
}

TEST_F(Channel, ReplyInPartsIsCollected)
{
    OpenChannel();
    dev->SetReplyChunkSize(2);
    dev->SetReply(0x05, sim::SimReply::Ok("abcd"));
    // 0x6100 with "ab", then 0x9000 with "cd".
    commandReplyS reply = Exchange(0x05);
    EXPECT_EQ(reply.status, 0x9000);
    EXPECT_EQ(reply.data, Bytes("abcd"));
    EXPECT_EQ(dev->DeviceReports().size(), 2u);
}

TEST_F(Channel, AbortDuringAReplyInPartsReturnsWhatCameSoFar)
{
    OpenChannel();
    dev->SetReplyChunkSize(2);
    dev->SetReply(0x05, sim::SimReply::Ok("abcdef"));
    ASSERT_TRUE(channel->SendCommand(0x69, 0x05, {}, true, -1));
    channel->Abort();
    commandReplyS reply = channel->Receive(false, 2000);
    EXPECT_EQ(reply.status, 0x6100);
    EXPECT_EQ(reply.data, Bytes("ab"));
    // SendCommand clears the abort again.
    channel->Abort();
    dev->SetReplyChunkSize(7424);
    EXPECT_EQ(Exchange(0x05).status, 0x9000);
}

TEST_F(Channel, EndlessReplyInPartsIsRefused)
{
    OpenChannel();
    dev->SetReplyChunkSize(1);
    dev->SetReply(0x05, sim::SimReply::Ok(std::string(DeviceChannel::kMaxMoreDataReplies + 2, 'z')));
    commandReplyS reply = Exchange(0x05);
    EXPECT_EQ(reply.status, 0x6700);
    EXPECT_TRUE(reply.data.empty());
}

TEST_F(Channel, BusyDeviceIsAskedAgain)
{
    OpenChannel();
    dev->SetReply(0x05, sim::SimReply::Ok("ok"));
    // 50 busy answers in a row, then the reply: still a success.
    dev->InjectFault({.kind = sim::SimFaultKind::Busy, .ins = 0x05, .count = 50});
    commandReplyS reply = Exchange(0x05);
    EXPECT_EQ(reply.status, 0x9000);
    EXPECT_EQ(reply.data, Bytes("ok"));
    EXPECT_EQ(sleeps, std::vector<std::chrono::milliseconds>(50, 100ms));
    // A 51st busy answer gives up with "no usable channel".
    sleeps.clear();
    dev->InjectFault({.kind = sim::SimFaultKind::Busy, .ins = 0x05, .count = 51});
    EXPECT_EQ(Exchange(0x05).status, 0x6901);
    EXPECT_EQ(sleeps.size(), 50u);
}

// Every fault the simulated device can inject into a reply, with the status
// word the channel gives for it.
TEST_F(Channel, DeviceFaultsGiveTheirStatusWords)
{
    using K = sim::SimFaultKind;
    struct Case {
        const char* name;
        sim::SimFault fault;
        uint16_t status;
    };
    const Case cases[] = {
        {"a stray report of another channel first", {.kind = K::StrayReportFirst, .ins = 0x05}, 0x9000},
        {"the reply on another channel: time-out", {.kind = K::OtherChannel, .ins = 0x05}, 0x6700},
        {"continuation out of sequence", {.kind = K::BadSequence, .ins = 0x05, .count = 0}, 0x91CA},
        {"ERROR invalid command", {.kind = K::ErrorReport, .ins = 0x05, .code = 1}, 0x911C},
        {"ERROR invalid parameter", {.kind = K::ErrorReport, .ins = 0x05, .code = 2}, 0x6AF0},
        {"ERROR invalid length", {.kind = K::ErrorReport, .ins = 0x05, .code = 3}, 0x6700},
        {"ERROR invalid sequence", {.kind = K::ErrorReport, .ins = 0x05, .code = 4}, 0x91CA},
        {"ERROR message time-out", {.kind = K::ErrorReport, .ins = 0x05, .code = 5}, 0x6401},
        {"ERROR lock required", {.kind = K::ErrorReport, .ins = 0x05, .code = 10}, 0x6985},
        {"ERROR invalid channel", {.kind = K::ErrorReport, .ins = 0x05, .code = 11}, 0x6881},
        {"ERROR other", {.kind = K::ErrorReport, .ins = 0x05, .code = 127}, 0x9301},
        {"ERROR with an unknown code", {.kind = K::ErrorReport, .ins = 0x05, .code = 99}, 0x6F00},
        {"ERROR without a code byte", {.kind = K::ShortErrorReport, .ins = 0x05}, 0x9301},
        {"busy three times", {.kind = K::Busy, .ins = 0x05, .count = 3}, 0x9000},
        {"no reply", {.kind = K::NoReply, .ins = 0x05}, 0x6700},
        {"reply cut after its first report", {.kind = K::TruncateReply, .ins = 0x05, .count = 1}, 0x6700},
        {"first report shorter than 7 bytes", {.kind = K::ShortReport, .ins = 0x05, .count = 0, .length = 6}, 0x6700},
        {"a continuation of 4 bytes", {.kind = K::ShortReport, .ins = 0x05, .count = 1, .length = 4}, 0x6700},
        {"unknown command byte", {.kind = K::CommandByte, .ins = 0x05, .code = 0x99}, 0x9301},
        {"another status", {.kind = K::ReplaceStatus, .ins = 0x05, .status = 0x6A82}, 0x6A82},
        {"the device goes during the reply", {.kind = K::UnplugMidReply, .ins = 0x05, .count = 1}, 0x6401},
        {"the device goes before the reply", {.kind = K::UnplugBeforeReply, .ins = 0x05}, 0x6401},
    };
    // A reply of 200 bytes takes the initialisation report and three
    // continuations.
    const std::string data(200, 'r');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = sim::SimDevices::Plug();
        device->SetRequireSession(false);
        device->SetReply(0x05, sim::SimReply::Ok(data));
        DeviceChannel ch(nullptr);
        ch.SetSleepFunction([](std::chrono::milliseconds) {});
        ASSERT_TRUE(ch.Open(device->Path()));
        device->InjectFault(c.fault);
        ASSERT_TRUE(ch.SendCommand(0x69, 0x05, {}, true, -1));
        commandReplyS reply = ch.Receive(false, 2000);
        EXPECT_EQ(reply.status, c.status);
        if (c.status == 0x9000)
            EXPECT_EQ(reply.data, Bytes(data));
        else
            EXPECT_TRUE(reply.data.empty());
        // Transport failures are not pending operations.
        EXPECT_TRUE(ch.PendingOperations().empty());
        EXPECT_FALSE(ch.PollerRunning());
    }
}

// ---- pending operations ----

TEST_F(Channel, PendingOperationIsPolledToItsResult)
{
    OpenChannel();
    dev->SetReply(0x05, sim::SimReply::Pending(2, sim::SimReply::Ok("done")));
    ASSERT_TRUE(channel->SendCommand(0x69, 0x05, {}, true, -1));
    commandReplyS reply = channel->ReceiveWithPoller(2000);
    EXPECT_EQ(reply.status, 0x9000);
    EXPECT_EQ(reply.data, Bytes("done"));
    EXPECT_TRUE(channel->PendingOperations().empty());
    // Each poll: INS 0x40, the 4 id bytes as they came, the marker, P1 0.
    auto polls = dev->RequestsFor(0x40);
    ASSERT_EQ(polls.size(), 2u);
    for (const auto& poll : polls) {
        EXPECT_EQ(poll.data, (std::vector<uint8_t>{0xA5, 0x00, 0x00, 0x01}));
        EXPECT_TRUE(poll.marker);
        EXPECT_EQ(poll.p1, std::vector<uint8_t>{0});
    }
    EXPECT_TRUE(dev->Violations().empty());
}

TEST_F(Channel, PendingReplyReadRawIsReturnedUnchanged)
{
    OpenChannel();
    dev->SetReply(0x05, sim::SimReply::Held(sim::SimReply::Ok()));
    ASSERT_TRUE(channel->SendCommand(0x69, 0x05, {}, true, -1));
    commandReplyS reply = channel->Receive(true, 2000);
    EXPECT_EQ(reply.status, 0x91CA);
    EXPECT_EQ(reply.data, (std::vector<uint8_t>{0xA5, 0x00, 0x00, 0x01}));
    EXPECT_TRUE(channel->PendingOperations().empty());
}

TEST_F(Channel, PendingWithWaitingOffReturnsAtOnceAndThePollerFinishesIt)
{
    OpenChannel();
    channel->SetWaitForPending(false);
    dev->SetReply(0x05, sim::SimReply::Held(sim::SimReply::Ok("later")));
    commandReplyS reply = Exchange(0x05);
    EXPECT_EQ(reply.status, 0x91CA);
    const std::array<uint8_t, 4> id{0xA5, 0x00, 0x00, 0x01};
    EXPECT_EQ(channel->PendingOperations(), (std::vector<std::array<uint8_t, 4>>{id}));

    // The poller takes it over once it runs, and stores its result.
    ASSERT_TRUE(channel->SendCommand(0x69, 0x00, {}, true, -1));
    EXPECT_EQ(channel->ReceiveWithPoller(2000).status, 0x9000);
    EXPECT_TRUE(channel->PollerRunning());
    ASSERT_TRUE(dev->WaitForRequests(0x40, 1, 90s));
    dev->ReleasePending();
    auto result = channel->PendingResult(id, 10s);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->status, 0x9000);
    EXPECT_EQ(result->data, Bytes("later"));
    EXPECT_TRUE(channel->PendingOperations().empty());
}

TEST_F(Channel, PendingReplyWithoutAnOperationIdIsRefused)
{
    OpenChannel();
    dev->SetReply(0x05, sim::SimReply::Status(0x91CA, "abc"));
    commandReplyS reply = Exchange(0x05);
    EXPECT_EQ(reply.status, 0x6700);
    EXPECT_TRUE(reply.data.empty());
    EXPECT_TRUE(channel->PendingOperations().empty());
    EXPECT_FALSE(channel->PollerRunning());
}

TEST_F(Channel, ClosingCompletesPendingOperationsAndSendsTheCloseRequest)
{
    OpenChannel();
    const uint32_t id = channel->ChannelId();
    channel->SetWaitForPending(false);
    dev->SetReply(0x05, sim::SimReply::Held(sim::SimReply::Ok()));
    EXPECT_EQ(Exchange(0x05).status, 0x91CA);
    EXPECT_EQ(Exchange(0x05).status, 0x91CA);
    const std::array<uint8_t, 4> first{0xA5, 0x00, 0x00, 0x01}, second{0xA5, 0x00, 0x00, 0x02};
    ASSERT_EQ(channel->PendingOperations().size(), 2u);
    dev->ClearReports();

    channel->Close();
    EXPECT_FALSE(channel->IsOpen());
    for (const auto& op : {first, second}) {
        auto result = channel->PendingResult(op);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->status, 0x911C);
        EXPECT_TRUE(result->data.empty());
    }
    EXPECT_TRUE(channel->PendingOperations().empty());
    // The close request: 69 61 00, no data, no marker.
    auto messages = HostMessages(*dev);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], (std::vector<uint8_t>{0x00, 0x69, 0x61, 0x00}));
    EXPECT_TRUE(dev->ChannelClosed(id));
    EXPECT_EQ(dev->OpenHandleCount(), 0u);
}

TEST_F(Channel, ChannelsSharingOneDevice)
{
    OpenChannel();
    DeviceChannel second(nullptr);
    ASSERT_TRUE(second.Open(dev->Path(), 0, channel->SharedHandle()));
    EXPECT_EQ(dev->OpenHandleCount(), 1u);
    EXPECT_NE(second.ChannelId(), channel->ChannelId());
    dev->SetReply(0x05, sim::SimReply::Ok("one"));
    ASSERT_TRUE(second.SendCommand(0x69, 0x05, {}, true, -1));
    EXPECT_EQ(second.Receive(false, 2000).data, Bytes("one"));
    // The second channel's close leaves the device open for the first.
    second.Close();
    EXPECT_EQ(dev->OpenHandleCount(), 1u);
    EXPECT_EQ(Exchange(0x05).status, 0x9000);
}

} // namespace
