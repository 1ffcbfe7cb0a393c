// The hardware module with several threads inside (run under ThreadSanitizer
// too): closing or aborting while a command waits for a pending result,
// commands while the poller polls, and version reads from two threads.

#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/TimingCritical.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;
using devtest::TestModuleHW;
using sim::SimReply;

class ModuleThreads : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::SimDevices::SetReadWaitLimit(50ms);
        sim::SimDevices::ClearHandleViolations();
        device = sim::SimDevices::Plug();
    }
    void TearDown() override
    {
        module.reset();
        EXPECT_TRUE(sim::SimDevices::HandleViolations().empty());
        sim::SimDevices::Reset();
        sim::SimDevices::SetReadWaitLimit(0ms);
    }
    TestModuleHW& Start(bool waitForPending)
    {
        module = std::make_unique<TestModuleHW>(&owner, device->Path(), waitForPending, log.Function());
        EXPECT_TRUE(module->IsReady());
        return *module;
    }
    // Runs a command on its own thread; the device holds it pending until
    // the test acts, and the command waits for its result.
    std::future<commandReplyS> WaitingCommand(TestModuleHW& m)
    {
        device->SetReply(0x10, SimReply::Held(SimReply::Ok(R"({"signed":"x"})")));
        auto result = std::async(std::launch::async, [&m] {
            return m.ExchangeCommand(0x69, 0x10, R"({"password":"pw"})", {}, true, false);
        });
        // The command is waiting once its operation is polled.
        EXPECT_TRUE(device->WaitForRequests(0x40, 1, 90s));
        return result;
    }

    devtest::LogRecorder log;
    devtest::FakeOwner owner;
    std::shared_ptr<sim::SimDevice> device;
    std::unique_ptr<TestModuleHW> module;
};

TEST_F(ModuleThreads, CloseWhileACommandWaits)
{
    auto& m = Start(true);
    const uint32_t id = m.Channel()->ChannelId();
    auto waiting = WaitingCommand(m);

    m.Close();
    ASSERT_EQ(waiting.wait_for(90s), std::future_status::ready);
    const uint16_t status = waiting.get().status;
    EXPECT_TRUE(status == 0x91CA || status == 0x911C) << std::hex << status;
    EXPECT_TRUE(device->ChannelClosed(id));
    EXPECT_EQ(m.ExchangeCommand(0x69, 0x10, "{}", {}, true, false).status, 0x6901);
    EXPECT_EQ(TimingCriticalActivityCount(), 0);
}

TEST_F(ModuleThreads, DestructionAfterACloseThatEndedAWait)
{
    auto& m = Start(true);
    auto waiting = WaitingCommand(m);
    std::thread closer([&m] { m.Close(); });
    ASSERT_EQ(waiting.wait_for(90s), std::future_status::ready);
    closer.join();
    module.reset(); // the channel is freed by whoever leaves it last
    EXPECT_EQ(device->OpenHandleCount(), 0u);
}

TEST_F(ModuleThreads, AbortEndsTheWaitWithTheNextPollReply)
{
    auto& m = Start(true);
    auto waiting = WaitingCommand(m);

    m.TerminateCurrentAction();
    ASSERT_EQ(waiting.wait_for(90s), std::future_status::ready);
    EXPECT_EQ(waiting.get().status, 0x91CA);

    // The channel stays usable.
    device->SetReply(0x10, SimReply::Ok("{}"));
    EXPECT_EQ(m.ExchangeCommand(0x69, 0x10, "{}", {}, true, false).status, 0x9000);
    device->ReleasePending();
}

TEST_F(ModuleThreads, CommandsRunWhileThePollerPolls)
{
    auto& m = Start(false);
    // One operation stays pending: the poller keeps polling it.
    device->SetReply(0x10, SimReply::Held(SimReply::Ok("{}")));
    ASSERT_EQ(m.ExchangeCommand(0x69, 0x10, "{}", {}, true, false).status, 0x91CA);
    ASSERT_TRUE(device->WaitForRequests(0x40, 1, 90s));

    device->SetReply(0x05, SimReply::Ok(R"({"walletTypes":[0,1,2]})"));
    const size_t pollsBefore = device->RequestsFor(0x40).size();
    std::atomic<bool> stop{false};
    auto worker = [&m, &stop] {
        int failures = 0;
        while (!stop.load())
            if (m.ExchangeCommand(0x69, 0x05, "{}", {}, true, true).status != 0x9000)
                ++failures;
        return failures;
    };
    auto a = std::async(std::launch::async, worker);
    auto b = std::async(std::launch::async, worker);
    // Keep the commands going over several passes of the poller.
    EXPECT_TRUE(device->WaitForRequests(0x40, pollsBefore + 3, 90s));
    stop.store(true);
    EXPECT_EQ(a.get(), 0);
    EXPECT_EQ(b.get(), 0);
    EXPECT_TRUE(device->Violations().empty()) << device->Violations().front();
    device->ReleasePending();
}

TEST_F(ModuleThreads, VersionReadFromTwoThreadsAsksOnce)
{
    auto& m = Start(true);
    device->ClearRequests();
    auto first = std::async(std::launch::async, [&m] { return m.FirmwareVersion(); });
    auto second = std::async(std::launch::async, [&m] { return m.FirmwareVersion(); });
    const firmwareVersionS a = first.get();
    const firmwareVersionS b = second.get();
    EXPECT_EQ(a.major, 3);
    EXPECT_EQ(b.major, 3);
    EXPECT_EQ(a.revision, b.revision);
    EXPECT_EQ(device->RequestsFor(0x00).size(), 1u);
}

} // namespace
