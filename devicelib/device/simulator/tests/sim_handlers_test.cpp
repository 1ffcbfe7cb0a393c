// Scripted command handlers of the simulated device: the defaults of the
// start-up commands, handlers that read the request, replies pushed for one
// use, and the record of every request.

#include "devicelib/device/simulator/tests/SimRawHost.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

using namespace simtest;

namespace {

using SimHandlers = ClearTextHostTest;

TEST_F(SimHandlers, StartUpCommandsHaveDefaults)
{
    auto firmware = host->Exchange(cid, 0x00, {}, true);
    ASSERT_EQ(firmware.sw, 0x9000);
    rapidjson::Document doc;
    doc.Parse(reinterpret_cast<const char*>(firmware.data.data()), firmware.data.size());
    ASSERT_TRUE(doc.IsObject());
    EXPECT_STREQ(doc["type"].GetString(), "SIM");
    EXPECT_EQ(doc["major"].GetInt(), 3);
    EXPECT_EQ(doc["minor"].GetInt(), 1);
    EXPECT_EQ(doc["revision"].GetInt(), 260);
    EXPECT_STREQ(doc["protoVer"].GetString(), "1.2");
    EXPECT_STREQ(doc["date"].GetString(), "2024-05-17");

    auto space = host->Exchange(cid, 0x01, {}, true);
    ASSERT_EQ(space.sw, 0x9000);
    doc.Parse(reinterpret_cast<const char*>(space.data.data()), space.data.size());
    ASSERT_TRUE(doc.IsObject());
    EXPECT_EQ(doc["free"].GetInt64(), 1048576);
    EXPECT_EQ(doc["complete"].GetInt64(), 4194304);

    struct Case {
        uint8_t ins;
        uint16_t sw;
    } cases[] = {{0x50, 0x9000}, {0x20, 0x9000}, {0x22, 0x9000}, {0x41, 0x9000}, {0x13, 0x6D00}, {0x07, 0x6D00}};
    for (auto c : cases) {
        auto reply = host->Exchange(cid, c.ins, ToBytes("{}"));
        EXPECT_EQ(reply.sw, c.sw) << int(c.ins);
        EXPECT_TRUE(reply.data.empty());
    }
}

TEST_F(SimHandlers, HandlerAnswersFromTheRequest)
{
    dev->SetHandler(0x0E, [](const sim::SimRequest& r) {
        if (r.Text().find("\"walletType\":\"BITCOIN_\"") == std::string::npos)
            return sim::SimReply::Status(0x6A80);
        return sim::SimReply::Ok(R"({"status":4})");
    });
    auto good = host->Exchange(cid, 0x0E, ToBytes(R"({"walletType":"BITCOIN_"}      )"), true);
    EXPECT_EQ(good.sw, 0x9000);
    EXPECT_EQ(good.data, ToBytes(R"({"status":4})"));
    EXPECT_EQ(host->Exchange(cid, 0x0E, ToBytes(R"({"walletType":"ETHEREUM"})"), true).sw, 0x6A80);
    auto reqs = dev->RequestsFor(0x0E);
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].Text(), R"({"walletType":"BITCOIN_"})"); // padding spaces dropped
    EXPECT_EQ(reqs[0].data.size(), 31u);                         // data keeps them
}

TEST_F(SimHandlers, PushedRepliesComeFirstInOrder)
{
    dev->SetReply(0x05, sim::SimReply::Ok("handler"));
    dev->PushReply(0x05, sim::SimReply::Ok("one"));
    dev->PushReply(0x05, sim::SimReply::Status(0x6A88, "two"));
    EXPECT_EQ(host->Exchange(cid, 0x05, {}, true).data, ToBytes("one"));
    auto second = host->Exchange(cid, 0x05, {}, true);
    EXPECT_EQ(second.sw, 0x6A88);
    EXPECT_EQ(second.data, ToBytes("two"));
    EXPECT_EQ(host->Exchange(cid, 0x05, {}, true).data, ToBytes("handler"));
    EXPECT_EQ(host->Exchange(cid, 0x05, {}, true).data, ToBytes("handler"));
}

TEST_F(SimHandlers, EveryRequestIsRecordedInOrder)
{
    host->Exchange(cid, 0x00, {}, true);
    host->Exchange(cid, 0x50, ToBytes("{}"));
    host->Exchange(cid, 0x00, {}, true);
    auto all = dev->Requests();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].ins, 0x00);
    EXPECT_EQ(all[1].ins, 0x50);
    EXPECT_EQ(all[2].ins, 0x00);
    EXPECT_EQ(dev->RequestsFor(0x00).size(), 2u);
    EXPECT_TRUE(dev->WaitForRequests(0x00, 2, std::chrono::milliseconds(0)));
    EXPECT_FALSE(dev->WaitForRequests(0x00, 3, std::chrono::milliseconds(1)));
    dev->ClearRequests();
    EXPECT_TRUE(dev->Requests().empty());
}

// Handlers run without the device's lock: one may pull the device out, and
// the host then sees its reads fail.
TEST_F(SimHandlers, HandlerMayUseTheControlInterface)
{
    dev->SetHandler(0x24, [this](const sim::SimRequest&) {
        dev->InjectFault({.kind = sim::SimFaultKind::ReplaceStatus, .ins = 0x24, .status = 0x6F00});
        return sim::SimReply::Ok();
    });
    EXPECT_EQ(host->Exchange(cid, 0x24, {}).sw, 0x6F00);
    dev->SetHandler(0x24, [this](const sim::SimRequest&) {
        dev->Unplug();
        return sim::SimReply::Ok();
    });
    EXPECT_FALSE(host->Exchange(cid, 0x24, {}).ok);
    EXPECT_FALSE(dev->Plugged());
}

} // namespace
