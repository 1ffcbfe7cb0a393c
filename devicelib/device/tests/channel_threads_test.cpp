// The device channel's threads against the simulated device: closing while
// a command waits or a read runs, polling while the next command runs, an
// abort during a pending wait, and destruction with the poller alive. These
// run under ThreadSanitizer as well.

#include "devicelib/device/DevTransportHID.h"
#include "devicelib/device/DeviceChannel.h"
#include "devicelib/device/simulator/SimDevice.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

class ChannelThreads : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::SimDevices::Reset();
        sim::SimDevices::SetReadWaitLimit(20ms);
        dev = sim::SimDevices::Plug();
        dev->SetRequireSession(false);
        channel = std::make_unique<DeviceChannel>(nullptr);
        ASSERT_TRUE(channel->Open(dev->Path()));
    }
    void TearDown() override
    {
        channel.reset();
        EXPECT_EQ(dev->OpenHandleCount(), 0u);
        // No hid_close while a read still used the handle, no use after close.
        EXPECT_TRUE(sim::SimDevices::HandleViolations().empty());
        for (const auto& v : sim::SimDevices::HandleViolations())
            ADD_FAILURE() << v;
        sim::SimDevices::Reset();
    }

    // A command as the device module runs it: under the command lock, the
    // reply read with the poller.
    std::future<commandReplyS> CommandInBackground(uint8_t ins)
    {
        return std::async(std::launch::async, [this, ins] {
            channel->LockCommands();
            commandReplyS reply{0x6501, {}};
            if (channel->SendCommand(0x69, ins, {}, true, -1))
                reply = channel->ReceiveWithPoller(2000);
            channel->UnlockCommands();
            return reply;
        });
    }

    std::shared_ptr<sim::SimDevice> dev;
    std::unique_ptr<DeviceChannel> channel;
};

TEST_F(ChannelThreads, ClosingWhileACommandWaitsForItsPendingResult)
{
    const uint32_t id = channel->ChannelId();
    dev->SetReply(0x05, sim::SimReply::Held(sim::SimReply::Ok("never")));
    auto command = CommandInBackground(0x05);
    // The command waits and the poller polls for it.
    ASSERT_TRUE(dev->WaitForRequests(0x40, 1, 90s));

    channel->Close();
    commandReplyS reply = command.get();
    // It saw the close (0x91CA), or the close's result reached it first.
    EXPECT_TRUE(reply.status == 0x91CA || reply.status == 0x911C) << std::hex << reply.status;
    EXPECT_TRUE(dev->ChannelClosed(id));
    EXPECT_EQ(dev->RequestsFor(0x61).size(), 1u);
    EXPECT_EQ(dev->OpenHandleCount(), 0u);
    EXPECT_TRUE(dev->Violations().empty());
}

TEST_F(ChannelThreads, ClosingWhileAReadRunsWaitsForTheRead)
{
    // The read waits its whole time-out, longer than the close waits for
    // active calls: nothing answers.
    sim::SimDevices::SetReadWaitLimit(0ms);
    dev->InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x05});
    auto reader = std::async(std::launch::async, [this] {
        if (!channel->SendCommand(0x69, 0x05, {}, true, -1))
            return commandReplyS{0x6501, {}};
        return channel->Receive(false, 1500);
    });
    ASSERT_TRUE(dev->WaitForRequests(0x05, 1, 90s));
    channel->Close();
    commandReplyS reply = reader.get();
    // The close waited for the exchange: the read timed out on an open
    // device, and only then did the close request go out.
    EXPECT_EQ(reply.status, 0x6700);
    EXPECT_EQ(dev->RequestsFor(0x61).size(), 1u);
    EXPECT_EQ(dev->OpenHandleCount(), 0u);
}

// Channel 0 owns the device handle; another channel reads through it. Closing
// channel 0 must not hid_close the handle under that read.
TEST_F(ChannelThreads, ClosingTheOwnerWhileAnotherChannelReads)
{
    sim::SimDevices::SetReadWaitLimit(0ms);
    DeviceChannel second(nullptr);
    ASSERT_TRUE(second.Open(dev->Path(), 0, channel->SharedHandle()));
    dev->InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x05});
    auto reader = std::async(std::launch::async, [&] {
        if (!second.SendCommand(0x69, 0x05, {}, true, -1))
            return commandReplyS{0x6501, {}};
        return second.Receive(false, 300);
    });
    ASSERT_TRUE(dev->WaitForRequests(0x05, 1, 90s));
    channel->Close();
    EXPECT_EQ(dev->OpenHandleCount(), 0u);
    commandReplyS reply = reader.get();
    EXPECT_TRUE(reply.status == 0x6700 || reply.status == 0x6401) << std::hex << reply.status;
    // The device is gone for the second channel too.
    EXPECT_FALSE(second.SendCommand(0x69, 0x05, {}, true, -1));
    second.Close();
}

TEST_F(ChannelThreads, TransportCloseDrainsAReadOnAnotherThread)
{
    sim::SimDevices::SetReadWaitLimit(0ms);
    DevTransportHID owner(nullptr), adopter(nullptr);
    ASSERT_TRUE(owner.Open(dev->Path(), nullptr));
    ASSERT_TRUE(adopter.Open(dev->Path(), owner.SharedHandle()));
    std::promise<void> started;
    auto reader = std::async(std::launch::async, [&] {
        std::vector<uint8_t> buffer(64);
        started.set_value();
        return adopter.Read(0x01020304, buffer.data(), buffer.size(), 300);
    });
    started.get_future().wait();
    owner.Close();
    EXPECT_EQ(reader.get(), -1);
    adopter.Close();
}

// A command that leaves its operation to the poller, then more commands
// while the poller polls: no poll exchange may cross a command's.
TEST_F(ChannelThreads, PollingWhileTheNextCommandRuns)
{
    channel->SetWaitForPending(false);
    dev->SetReply(0x05, sim::SimReply::Held(sim::SimReply::Ok("first")));
    // Each command takes the device a little while and echoes its data.
    dev->SetHandler(0x07, [](const sim::SimRequest& r) {
        std::this_thread::sleep_for(2ms); // the device at work
        return sim::SimReply::Ok(std::string(r.data.begin(), r.data.end()));
    });
    ASSERT_TRUE(channel->SendCommand(0x69, 0x05, {}, true, -1));
    EXPECT_EQ(channel->ReceiveWithPoller(2000).status, 0x91CA);
    ASSERT_TRUE(channel->PollerRunning());

    for (int i = 0; i < 150; ++i) {
        const std::string text = "command " + std::to_string(i);
        channel->LockCommands();
        ASSERT_TRUE(channel->SendCommand(0x69, 0x07, Bytes(text), true, -1));
        commandReplyS reply = channel->ReceiveWithPoller(2000);
        channel->UnlockCommands();
        ASSERT_EQ(reply.status, 0x9000) << i;
        ASSERT_EQ(reply.data, Bytes(text)) << i;
    }
    EXPECT_GE(dev->RequestsFor(0x40).size(), 2u);

    dev->ReleasePending();
    auto result = channel->PendingResult({0xA5, 0x00, 0x00, 0x01}, 10s);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->status, 0x9000);
    EXPECT_EQ(result->data, Bytes("first"));
    EXPECT_TRUE(dev->Violations().empty());
    for (const auto& v : dev->Violations())
        ADD_FAILURE() << v;
}

TEST_F(ChannelThreads, AbortEndsAPendingWaitWithTheNextPollReply)
{
    dev->SetReply(0x05, sim::SimReply::Held(sim::SimReply::Ok("never")));
    auto command = CommandInBackground(0x05);
    ASSERT_TRUE(dev->WaitForRequests(0x40, 1, 90s));
    channel->Abort();
    commandReplyS reply = command.get();
    EXPECT_EQ(reply.status, 0x91CA);
    EXPECT_TRUE(channel->PendingOperations().empty());
}

TEST_F(ChannelThreads, DestructionWaitsForThePoller)
{
    channel->SetWaitForPending(false);
    dev->SetReply(0x05, sim::SimReply::Held(sim::SimReply::Ok()));
    ASSERT_TRUE(channel->SendCommand(0x69, 0x05, {}, true, -1));
    EXPECT_EQ(channel->ReceiveWithPoller(2000).status, 0x91CA);
    ASSERT_TRUE(dev->WaitForRequests(0x40, 2, 90s));
    const uint32_t id = channel->ChannelId();
    channel.reset();
    EXPECT_TRUE(dev->ChannelClosed(id));
}

TEST_F(ChannelThreads, CommandsFromTwoThreadsUnderTheCommandLock)
{
    dev->SetHandler(0x07, [](const sim::SimRequest& r) {
        return sim::SimReply::Ok(std::string(r.data.begin(), r.data.end()));
    });
    auto worker = [this](const std::string& who) {
        for (int i = 0; i < 40; ++i) {
            const std::string text = who + std::to_string(i);
            channel->LockCommands();
            bool sent = channel->SendCommand(0x69, 0x07, Bytes(text), true, -1);
            commandReplyS reply = channel->ReceiveWithPoller(2000);
            channel->UnlockCommands();
            if (!sent || reply.status != 0x9000 || reply.data != Bytes(text))
                return false;
        }
        return true;
    };
    auto a = std::async(std::launch::async, worker, "a");
    auto b = std::async(std::launch::async, worker, "b");
    EXPECT_TRUE(a.get());
    EXPECT_TRUE(b.get());
    EXPECT_TRUE(dev->Violations().empty());
}

// A request whose reply nobody reads must not leave the channel blocked: the
// release of the command lock ends the exchange...
TEST_F(ChannelThreads, CommandLockReleaseEndsAnUnfinishedExchange)
{
    dev->SetReply(0x07, sim::SimReply::Ok("seven"));
    channel->LockCommands();
    ASSERT_TRUE(channel->SendCommand(0x69, 0x07, {}, true, -1));
    channel->UnlockCommands();
    auto other = std::async(std::launch::async, [this] {
        channel->LockCommands();
        commandReplyS reply = channel->Receive(false, 2000);
        channel->UnlockCommands();
        return reply;
    });
    EXPECT_EQ(other.get().data, Bytes("seven"));
}

// ... and so does a close on the same thread, while the poller polls.
TEST_F(ChannelThreads, ClosingRightAfterARequestWhoseReplyWasNotRead)
{
    channel->SetWaitForPending(false);
    dev->SetReply(0x05, sim::SimReply::Held(sim::SimReply::Ok()));
    ASSERT_TRUE(channel->SendCommand(0x69, 0x05, {}, true, -1));
    EXPECT_EQ(channel->ReceiveWithPoller(2000).status, 0x91CA);
    ASSERT_TRUE(dev->WaitForRequests(0x40, 1, 90s));
    ASSERT_TRUE(channel->SendCommand(0x69, 0x00, {}, true, -1));
    channel->Close();
    EXPECT_EQ(dev->RequestsFor(0x61).size(), 1u);
}

} // namespace
