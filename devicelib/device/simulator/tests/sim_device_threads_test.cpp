// The fake hidapi across threads: a read blocks on the device until a report
// comes, the device goes or its handle is closed; one handle is read on one
// thread while it is written on another; two channels are used at once.

#include "devicelib/device/simulator/tests/SimRawHost.h"

#include <gtest/gtest.h>

#include <thread>

using namespace simtest;
using namespace std::chrono_literals;

namespace {

using SimThreads = ClearTextDeviceTest;

TEST_F(SimThreads, WaitingReadWakesForReportUnplugAndClose)
{
    enum class Wake { Report, Unplug, Close };
    for (Wake wake : {Wake::Report, Wake::Unplug, Wake::Close}) {
        SCOPED_TRACE(int(wake));
        sim::SimDevices::Reset();
        dev = sim::SimDevices::Plug();
        hid_device* h = hid_open_path(dev->Path().c_str());
        ASSERT_NE(h, nullptr);
        int result = -5;
        std::thread reader([&] {
            uint8_t buf[64];
            result = hid_read_timeout(h, buf, sizeof buf, -1); // blocks until woken
        });
        ASSERT_TRUE(dev->WaitForWaitingReads(1, 90s));
        if (wake == Wake::Report)
            dev->InjectReport(Bytes(64, 1));
        else if (wake == Wake::Unplug)
            dev->Unplug();
        else
            hid_close(h);
        reader.join();
        EXPECT_EQ(result, wake == Wake::Report ? 64 : -1);
        if (wake == Wake::Close) {
            // Closing under a running read frees the handle under it in the
            // real library: recorded, and the handle outlives the read here.
            auto v = sim::SimDevices::HandleViolations();
            ASSERT_EQ(v.size(), 1u);
            EXPECT_NE(v[0].find("hid_close while"), std::string::npos);
        } else {
            hid_close(h);
            EXPECT_TRUE(sim::SimDevices::HandleViolations().empty());
        }
    }
}

TEST_F(SimThreads, ReadOnOneThreadWhileWritingOnAnother)
{
    dev->SetHandler(0x05, [](const sim::SimRequest& r) { return sim::SimReply::Ok(r.Text()); });
    RawHost host(dev->Path());
    uint32_t cid = host.Init();
    ASSERT_NE(cid, 0u);
    constexpr int kCount = 200;
    std::vector<Bytes> received;
    std::thread reader([&] {
        for (int i = 0; i < kCount; ++i) {
            auto reply = host.ReadReply(cid, 10000);
            if (!reply.ok)
                return;
            received.push_back(reply.data);
        }
    });
    std::thread writer([&] {
        for (int i = 0; i < kCount; ++i)
            host.Write(cid, 0x83, Message(0x05, 0, ToBytes("request " + std::to_string(i) + std::string(i, 'x')), true));
    });
    writer.join();
    reader.join();
    ASSERT_EQ(received.size(), size_t(kCount));
    for (int i = 0; i < kCount; ++i)
        EXPECT_EQ(received[i], ToBytes("request " + std::to_string(i) + std::string(i, 'x')));
    EXPECT_TRUE(dev->Violations().empty());
}

TEST_F(SimThreads, TwoChannelsAtOnce)
{
    dev->SetHandler(0x05, [](const sim::SimRequest& r) { return sim::SimReply::Ok(r.Text()); });
    auto run = [&](uint8_t tag, bool& ok) {
        RawHost host(dev->Path());
        uint32_t cid = host.Init({tag, tag, tag, tag, tag, tag, tag, tag});
        ok = cid != 0;
        for (int i = 0; ok && i < 100; ++i) {
            Bytes data(size_t(100 + i), tag);
            auto reply = host.Exchange(cid, 0x05, data, true);
            ok = reply.ok && reply.sw == 0x9000 && reply.data == data;
        }
    };
    bool a = false, b = false;
    std::thread ta(run, uint8_t('a'), std::ref(a));
    std::thread tb(run, uint8_t('b'), std::ref(b));
    ta.join();
    tb.join();
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    EXPECT_TRUE(dev->Violations().empty());
}

TEST_F(SimThreads, WaitForRequestsSeesAnotherThreadsRequest)
{
    RawHost host(dev->Path());
    uint32_t cid = host.Init();
    std::thread t([&] { host.Exchange(cid, 0x50, ToBytes("{}")); });
    EXPECT_TRUE(dev->WaitForRequests(0x50, 1, 90s));
    t.join();
}

} // namespace
