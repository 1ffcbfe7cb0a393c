// The simulated device's message layer in clear (no session): request
// layouts with and without data and marker, acknowledgements of intermediate
// messages, 0x6100 continuation, pending operations and polls, channel close,
// uploads and refusals.

#include "devicelib/device/simulator/tests/SimRawHost.h"

#include <gtest/gtest.h>

using namespace simtest;

namespace {

using SimMessages = ClearTextHostTest;

TEST_F(SimMessages, RequestLayoutsAreRead)
{
    struct Case {
        const char* what;
        Bytes message; // without the leading zero
        bool marker;
        Bytes data;
    } cases[] = {
        {"no data", {0x69, 0x50, 0x00}, false, {}},
        {"marker only", {0x69, 0x50, 0x00, 0x00, 0x1D, 0xB9}, true, {}},
        {"data", {0x69, 0x50, 0x00, 0x00, 0x00, 0x02, 0xAA, 0xBB}, false, {0xAA, 0xBB}},
        {"marker between length and data", {0x69, 0x50, 0x00, 0x00, 0x00, 0x02, 0x1D, 0xB9, 0xAA, 0xBB}, true,
         {0xAA, 0xBB}},
        // data that happens to begin with the marker's bytes is still data
        {"data starting 1D B9", {0x69, 0x50, 0x00, 0x00, 0x00, 0x02, 0x1D, 0xB9}, false, {0x1D, 0xB9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dev->ClearRequests();
        Bytes payload = {0x00};
        payload.insert(payload.end(), c.message.begin(), c.message.end());
        ASSERT_TRUE(host->Write(cid, 0x83, payload));
        EXPECT_EQ(host->ReadReply(cid).sw, 0x9000);
        auto reqs = dev->Requests();
        ASSERT_EQ(reqs.size(), 1u);
        EXPECT_EQ(reqs[0].channelId, cid);
        EXPECT_EQ(reqs[0].cla, 0x69);
        EXPECT_EQ(reqs[0].ins, 0x50);
        EXPECT_EQ(reqs[0].marker, c.marker);
        EXPECT_EQ(reqs[0].data, c.data);
        EXPECT_FALSE(reqs[0].encrypted);
    }
    EXPECT_TRUE(dev->Violations().empty());
}

TEST_F(SimMessages, MalformedMessagesAreRefused)
{
    struct Case {
        const char* what;
        Bytes payload;
    } cases[] = {
        {"no leading zero", {0x69, 0x50, 0x00}},
        {"too short", {0x00, 0x69, 0x50}},
        {"length beyond the data", {0x00, 0x69, 0x50, 0x00, 0x00, 0x00, 0x05, 0x01}},
        {"five bytes", {0x00, 0x69, 0x50, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        size_t before = dev->Violations().size();
        ASSERT_TRUE(host->Write(cid, 0x83, c.payload));
        EXPECT_EQ(host->ReadReply(cid).sw, 0x6700);
        EXPECT_EQ(dev->Violations().size(), before + 1);
    }
    EXPECT_TRUE(dev->Requests().empty());
}

// 7425 bytes: 7424 in a first message with P1 = 1, acknowledged by a bare
// 0x9000, then one byte with P1 = 0; the request carries both parts.
TEST_F(SimMessages, IntermediateMessagesAreAcknowledged)
{
    Bytes data(7425);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i);
    ASSERT_TRUE(host->Write(cid, 0x83, Message(0x10, 1, Bytes(data.begin(), data.begin() + 7424), false)));
    auto ack = host->ReadMessage(cid);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->second, (Bytes{0x90, 0x00}));
    EXPECT_TRUE(dev->Requests().empty());
    dev->SetReply(0x10, sim::SimReply::Ok("{}"));
    ASSERT_TRUE(host->Write(cid, 0x83, Message(0x10, 0, Bytes(data.begin() + 7424, data.end()), true)));
    auto reply = host->ReadReply(cid);
    EXPECT_EQ(reply.sw, 0x9000);
    EXPECT_EQ(reply.data, ToBytes("{}"));
    auto reqs = dev->Requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].data, data);
    EXPECT_EQ(reqs[0].p1, (std::vector<uint8_t>{1, 0}));
    EXPECT_TRUE(reqs[0].marker);
    EXPECT_TRUE(dev->Violations().empty());
}

TEST_F(SimMessages, IrregularMultiMessageRequestsAreRecorded)
{
    struct Case {
        const char* what;
        std::vector<std::pair<uint8_t, size_t>> messages; // P1, data bytes
        const char* violation;
    } cases[] = {
        {"short intermediate chunk", {{1, 100}, {0, 1}}, "intermediate message with 100"},
        {"P1 not counting down", {{2, 7424}, {2, 7424}, {1, 7424}, {0, 1}}, "P1 2 after 2"},
        {"P1 stays at 255 while more than 255 follow", {{255, 7424}, {255, 7424}, {254, 7424}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::SimDevices::Reset();
        dev = sim::SimDevices::Plug();
        dev->SetRequireSession(false);
        RawHost h(dev->Path());
        uint32_t id = h.Init();
        for (auto [p1, n] : c.messages)
            EXPECT_EQ(h.Exchange(id, 0x10, Bytes(n, 1), false, p1).sw, p1 > 0 ? 0x9000 : 0x6D00);
        auto v = dev->Violations();
        if (c.violation) {
            ASSERT_EQ(v.size(), 1u);
            EXPECT_NE(v[0].find(c.violation), std::string::npos) << v[0];
        } else {
            EXPECT_TRUE(v.empty());
        }
    }
}

// Uploads announce the chunks still to come in P1, yet every chunk is a
// request of its own with its own verdict.
TEST_F(SimMessages, UploadChunksAreRequestsOfTheirOwn)
{
    for (uint8_t p1 : {2, 1, 0})
        EXPECT_EQ(host->Exchange(cid, 0x41, Bytes(10, p1), false, p1).sw, 0x9000);
    auto reqs = dev->RequestsFor(0x41);
    ASSERT_EQ(reqs.size(), 3u);
    for (uint8_t i = 0; i < 3; ++i) {
        EXPECT_EQ(reqs[i].p1, std::vector<uint8_t>{uint8_t(2 - i)});
        EXPECT_EQ(reqs[i].data, Bytes(10, uint8_t(2 - i)));
    }
}

TEST_F(SimMessages, LongRepliesGoOutInMoreDataParts)
{
    dev->SetReply(0x07, sim::SimReply::Ok("abcde"));
    dev->SetReplyChunkSize(2);
    ASSERT_TRUE(host->Write(cid, 0x83, Message(0x07, 0, {}, true)));
    std::vector<Bytes> parts;
    for (int i = 0; i < 3; ++i) {
        auto m = host->ReadMessage(cid);
        ASSERT_TRUE(m);
        parts.push_back(m->second);
    }
    EXPECT_EQ(parts[0], (Bytes{'a', 'b', 0x61, 0x00}));
    EXPECT_EQ(parts[1], (Bytes{'c', 'd', 0x61, 0x00}));
    EXPECT_EQ(parts[2], (Bytes{'e', 0x90, 0x00}));

    // By default a part holds 7424 data bytes.
    dev->SetReplyChunkSize(7424);
    dev->SetReply(0x07, sim::SimReply::Ok(std::string(10000, 'z')));
    ASSERT_TRUE(host->Write(cid, 0x83, Message(0x07, 0, {}, true)));
    auto first = host->ReadReply(cid);
    auto second = host->ReadReply(cid);
    EXPECT_EQ(first.sw, 0x6100);
    EXPECT_EQ(first.data.size(), 7424u);
    EXPECT_EQ(second.sw, 0x9000);
    EXPECT_EQ(second.data.size(), 10000u - 7424u);
}

TEST_F(SimMessages, PendingOperationCompletesAtTheNamedPoll)
{
    dev->SetReply(0x08, sim::SimReply::Pending(2, sim::SimReply::Ok(R"({"done":1})")));
    auto first = host->Exchange(cid, 0x08, ToBytes("{}"), true);
    ASSERT_EQ(first.sw, 0x91CA);
    ASSERT_EQ(first.data.size(), 4u);
    Bytes id = first.data;
    EXPECT_EQ(dev->PendingCount(), 1u);

    auto poll = host->Exchange(cid, 0x40, id, true);
    EXPECT_EQ(poll.sw, 0x91CA);
    EXPECT_EQ(poll.data, id);
    poll = host->Exchange(cid, 0x40, id, true);
    EXPECT_EQ(poll.sw, 0x9000);
    EXPECT_EQ(poll.data, ToBytes(R"({"done":1})"));
    EXPECT_EQ(dev->PendingCount(), 0u);
    EXPECT_EQ(host->Exchange(cid, 0x40, id, true).sw, 0x6A88); // gone once answered
    EXPECT_EQ(host->Exchange(cid, 0x40, {1, 2}, true).sw, 0x6A80);
    EXPECT_EQ(dev->RequestsFor(0x40).size(), 4u);
}

TEST_F(SimMessages, HeldOperationWaitsForRelease)
{
    dev->SetReply(0x08, sim::SimReply::Held(sim::SimReply::Status(0x6A83)));
    Bytes a = host->Exchange(cid, 0x08, {}, true).data;
    Bytes b = host->Exchange(cid, 0x08, {}, true).data;
    ASSERT_EQ(a.size(), 4u);
    EXPECT_NE(a, b); // every operation has an id of its own
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(host->Exchange(cid, 0x40, a, true).sw, 0x91CA);
    dev->ReleasePending();
    EXPECT_EQ(host->Exchange(cid, 0x40, b, true).sw, 0x6A83);
    EXPECT_EQ(host->Exchange(cid, 0x40, a, true).sw, 0x6A83);
}

TEST_F(SimMessages, PendingIdsBelongToTheirChannel)
{
    dev->SetReply(0x08, sim::SimReply::Pending(1, sim::SimReply::Ok()));
    uint32_t other = host->Init({8, 7, 6, 5, 4, 3, 2, 1});
    Bytes id = host->Exchange(cid, 0x08, {}, true).data;
    EXPECT_EQ(host->Exchange(other, 0x40, id, true).sw, 0x6A88);
    EXPECT_EQ(host->Exchange(cid, 0x40, id, true).sw, 0x9000);
}

TEST_F(SimMessages, CloseEndsTheChannelAndItsOperations)
{
    dev->SetReply(0x08, sim::SimReply::Held(sim::SimReply::Ok()));
    host->Exchange(cid, 0x08, {}, true);
    ASSERT_EQ(dev->PendingCount(), 1u);
    ASSERT_TRUE(host->Write(cid, 0x83, Bytes{0x00, 0x69, 0x61, 0x00}));
    EXPECT_EQ(host->ReadReply(cid).sw, 0x9000);
    EXPECT_TRUE(dev->ChannelClosed(cid));
    EXPECT_EQ(dev->PendingCount(), 0u);
    EXPECT_TRUE(dev->Channels().empty());
    // Anything further on the closed channel: ERROR invalid channel.
    ASSERT_TRUE(host->Write(cid, 0x83, Message(0x00, 0, {}, true)));
    int n = 0;
    Bytes r = host->ReadReport(n, 20);
    ASSERT_EQ(n, 64);
    EXPECT_EQ(Bytes(r.begin() + 4, r.begin() + 8), (Bytes{0xBF, 0x00, 0x01, 11}));
    EXPECT_EQ(dev->RequestsFor(0x61).size(), 1u);
}

TEST_F(SimMessages, RefusedRequests)
{
    EXPECT_EQ(host->Exchange(cid, 0x77, {}, true).sw, 0x6D00); // no handler
    ASSERT_TRUE(host->Write(cid, 0x83, Message(0x00, 0, {}, true, 0x70)));
    EXPECT_EQ(host->ReadReply(cid).sw, 0x6E00);
    // Without a session every command but the set-up, poll and close is refused.
    dev->SetRequireSession(true);
    EXPECT_EQ(host->Exchange(cid, 0x00, {}, true).sw, 0x6982);
}

} // namespace
