// The simulated device at the report level: enumeration and unplugging
// through the fake hidapi, the U2F HID layout of requests and replies byte
// for byte, the device's ERROR reports and every injectable report fault.

#include "devicelib/device/simulator/tests/SimRawHost.h"

#include <gtest/gtest.h>

#include <cwchar>

using namespace simtest;

namespace {

using SimFraming = ClearTextDeviceTest;

TEST_F(SimFraming, EnumerationFollowsPluggingAndManufacturer)
{
    auto second = sim::SimDevices::Plug();
    second->SetManufacturer(L"Other maker");
    std::vector<std::pair<std::string, std::wstring>> seen;
    hid_device_info* list = hid_enumerate(0, 0);
    for (auto* i = list; i != nullptr; i = i->next)
        seen.emplace_back(i->path, i->manufacturer_string);
    hid_free_enumeration(list);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(dev->Path(), std::wstring(L"Quennic")));
    EXPECT_EQ(seen[1], std::make_pair(second->Path(), std::wstring(L"Other maker")));

    dev->Unplug();
    list = hid_enumerate(0, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(std::string(list->path), second->Path());
    EXPECT_EQ(list->next, nullptr);
    hid_free_enumeration(list);
    EXPECT_EQ(hid_open_path(dev->Path().c_str()), nullptr);
    EXPECT_EQ(hid_open_path("sim:none"), nullptr);
}

TEST_F(SimFraming, OpenHandleReportsStringsAndFailsOnceUnplugged)
{
    hid_device* h = hid_open(dev->VendorId(), dev->ProductId(), nullptr);
    ASSERT_NE(h, nullptr);
    wchar_t text[64];
    ASSERT_EQ(hid_get_manufacturer_string(h, text, 64), 0);
    EXPECT_EQ(std::wstring(text), L"Quennic");
    ASSERT_EQ(hid_get_serial_number_string(h, text, 64), 0);
    EXPECT_EQ(std::wstring(text), dev->Serial());
    ASSERT_EQ(hid_get_manufacturer_string(h, text, 4), 0); // cut to the buffer, terminated
    EXPECT_EQ(std::wstring(text), L"Que");

    dev->Unplug();
    uint8_t report[65] = {};
    EXPECT_EQ(hid_write(h, report, sizeof report), -1);
    EXPECT_EQ(hid_read_timeout(h, report, sizeof report, 10), -1);
    EXPECT_EQ(hid_read(h, report, sizeof report), -1);
    hid_close(h);
    EXPECT_TRUE(sim::SimDevices::HandleViolations().empty());
}

TEST_F(SimFraming, InitAssignsChannelEchoingNonce)
{
    RawHost host(dev->Path());
    Bytes init = {0xFF, 0xFF, 0xFF, 0xFF, 0x86, 0x00, 0x08, 9, 8, 7, 6, 5, 4, 3, 2};
    init.resize(64, 0);
    ASSERT_EQ(host.WriteReport(init), 65);
    int n = 0;
    Bytes r = host.ReadReport(n);
    ASSERT_EQ(n, 64);
    Bytes expected(64, 0);
    Bytes head = {0xFF, 0xFF, 0xFF, 0xFF, 0x86, 0x00, 17, 9, 8, 7, 6, 5, 4, 3, 2};
    std::copy(head.begin(), head.end(), expected.begin());
    Bytes cid(r.begin() + 15, r.begin() + 19);
    std::copy(cid.begin(), cid.end(), expected.begin() + 15);
    expected[19] = 2; // CTAPHID protocol version
    expected[20] = 1;
    EXPECT_EQ(r, expected);
    ASSERT_EQ(dev->Channels().size(), 1u);
    EXPECT_EQ(ChannelBytes(dev->Channels()[0]), cid);
    EXPECT_NE(host.Init(), ChannelOf(cid)); // each INIT gets a channel of its own
}

// Request sizes as the framing counts them (leading zero included): one
// report exactly full, one byte into a continuation, the largest host
// message (7433) and the largest framed payload (7609).
TEST_F(SimFraming, RequestsOfEveryFramingSizeAreReassembled)
{
    struct Case {
        size_t payload;
        size_t reports;
    } cases[] = {{57, 1}, {58, 2}, {7433, 127}, {7609, 129}};
    RawHost host(dev->Path());
    uint32_t cid = host.Init();
    ASSERT_NE(cid, 0u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        dev->ClearRequests();
        Bytes data(c.payload - 7); // leading zero, CLA, INS, P1, P2 and the length
        for (size_t i = 0; i < data.size(); ++i)
            data[i] = uint8_t(i * 7 + 1);
        Bytes payload = Message(0x50, 0, data, false);
        ASSERT_EQ(payload.size(), c.payload);
        auto reports = Frame(cid, 0x83, payload);
        ASSERT_EQ(reports.size(), c.reports);
        if (reports.size() > 1) {
            EXPECT_EQ(reports.back()[4], reports.size() - 2); // sequence numbers 0 .. n-2
        }
        for (auto& r : reports)
            ASSERT_EQ(host.WriteReport(r), 65);
        auto reqs = dev->Requests();
        ASSERT_EQ(reqs.size(), 1u);
        EXPECT_EQ(reqs[0].ins, 0x50);
        EXPECT_EQ(reqs[0].data, data);
        EXPECT_EQ(host.ReadReply(cid).sw, 0x9000);
    }
    EXPECT_TRUE(dev->Violations().empty());
}

// Replies of the same sizes, checked report by report: channel id, MSG with
// the big-endian length in the first report, sequence numbers from 0 in the
// others, the payload in place and zero bytes after its end.
TEST_F(SimFraming, RepliesOfEveryFramingSizeAreFramedByteForByte)
{
    RawHost host(dev->Path());
    uint32_t cid = host.Init();
    ASSERT_NE(cid, 0u);
    Bytes cidBytes = ChannelBytes(cid);
    dev->SetReplyChunkSize(sim::kMaxPayload); // one reply message, however long
    for (size_t size : {57u, 58u, 7433u, 7609u}) {
        SCOPED_TRACE(size);
        std::string data(size - 2, '\0');
        for (size_t i = 0; i < data.size(); ++i)
            data[i] = char('A' + i % 26);
        dev->SetReply(0x05, sim::SimReply::Ok(data));
        dev->ClearReports();
        ASSERT_TRUE(host.Write(cid, 0x83, Message(0x05, 0, {}, true)));
        auto sent = dev->DeviceReports();
        Bytes payload(data.begin(), data.end());
        payload.push_back(0x90);
        payload.push_back(0x00);
        size_t expectedReports = size <= 57 ? 1 : 1 + (size - 57 + 58) / 59;
        ASSERT_EQ(sent.size(), expectedReports);
        size_t at = 0;
        for (size_t i = 0; i < sent.size(); ++i) {
            const Bytes& r = sent[i];
            ASSERT_EQ(r.size(), 64u);
            EXPECT_TRUE(std::equal(cidBytes.begin(), cidBytes.end(), r.begin()));
            size_t start = 5;
            if (i == 0) {
                EXPECT_EQ(r[4], 0x83);
                EXPECT_EQ(r[5], size >> 8);
                EXPECT_EQ(r[6], size & 0xFF);
                start = 7;
            } else {
                EXPECT_EQ(r[4], i - 1);
            }
            for (size_t k = start; k < 64; ++k, ++at)
                ASSERT_EQ(r[k], at < payload.size() ? payload[at] : 0) << "report " << i << " byte " << k;
        }
        auto reply = host.ReadReply(cid);
        ASSERT_TRUE(reply.ok);
        EXPECT_EQ(reply.sw, 0x9000);
        EXPECT_EQ(reply.data, Bytes(data.begin(), data.end()));
    }
}

// Framing faults of the host are answered with ERROR reports: cid, 0xBF,
// length 1, code.
TEST_F(SimFraming, HostFramingErrorsGetErrorReports)
{
    RawHost host(dev->Path());
    uint32_t cid = host.Init();
    ASSERT_NE(cid, 0u);
    auto report = [&](uint32_t id, std::initializer_list<uint8_t> rest) {
        Bytes r = ChannelBytes(id);
        r.insert(r.end(), rest);
        r.resize(64, 0);
        return r;
    };
    struct Case {
        const char* what;
        std::vector<Bytes> reports;
        uint32_t errorChannel;
        uint8_t code;
    } cases[] = {
        {"payload longer than 7609", {report(cid, {0x83, 0x1D, 0xBA})}, cid, 3},
        {"INIT nonce of 9 bytes", {report(sim::kBroadcastChannel, {0x86, 0x00, 0x09})}, sim::kBroadcastChannel, 3},
        {"continuation out of sequence", {report(cid, {0x83, 0x00, 0x60}), report(cid, {0x01})}, cid, 4},
        {"channel never assigned", {report(0x01020304, {0x83, 0x00, 0x04, 0x00, 0x69, 0x00, 0x00})}, 0x01020304, 11},
        {"message on the broadcast id", {report(sim::kBroadcastChannel, {0x83, 0x00, 0x04, 0x00, 0x69, 0x00, 0x00})},
         sim::kBroadcastChannel, 11},
        {"unknown command byte", {report(cid, {0x99, 0x00, 0x00})}, cid, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        size_t before = dev->Violations().size();
        for (auto& r : k.reports)
            ASSERT_EQ(host.WriteReport(r), 65);
        int n = 0;
        Bytes got = host.ReadReport(n, 50);
        ASSERT_EQ(n, 64);
        Bytes expected = report(k.errorChannel, {0xBF, 0x00, 0x01, k.code});
        EXPECT_EQ(got, expected);
        EXPECT_GT(dev->Violations().size(), before);
        host.ReadReport(n, 0);
        EXPECT_EQ(n, 0) << "nothing else follows";
    }
}

TEST_F(SimFraming, NewMessageBeforePreviousCompleteIsRecorded)
{
    RawHost host(dev->Path());
    uint32_t cid = host.Init();
    auto first = Frame(cid, 0x83, Message(0x50, 0, Bytes(100, 1), false));
    ASSERT_EQ(host.WriteReport(first[0]), 65);
    ASSERT_TRUE(host.Write(cid, 0x83, Message(0x50, 0, Bytes(3, 2), false)));
    ASSERT_EQ(dev->Violations().size(), 1u);
    EXPECT_NE(dev->Violations()[0].find("began before"), std::string::npos);
    ASSERT_EQ(dev->Requests().size(), 1u);
    EXPECT_EQ(dev->Requests()[0].data, Bytes(3, 2));
}

// Every report fault, seen the way a host read sees it. The reply to INS
// 0x05 is 150 data bytes + status: three reports.
TEST_F(SimFraming, InjectedFaultsAreVisibleAtReportLevel)
{
    using K = sim::SimFaultKind;
    struct Case {
        const char* what;
        sim::SimFault fault;
        std::function<void(RawHost&, uint32_t)> check;
    };
    auto readN = [](RawHost& h, int expected, int ms = 20) {
        int n = 0;
        Bytes r = h.ReadReport(n, ms);
        EXPECT_EQ(n, expected);
        return r;
    };
    auto expectReply = [](RawHost& h, uint32_t cid) {
        auto reply = h.ReadReply(cid);
        EXPECT_TRUE(reply.ok);
        EXPECT_EQ(reply.sw, 0x9000);
        EXPECT_EQ(reply.data.size(), 150u);
    };
    std::vector<Case> cases = {
        {"stray reports first", {.kind = K::StrayReportFirst, .count = 2},
         [&](RawHost& h, uint32_t cid) {
             for (int i = 0; i < 2; ++i) {
                 Bytes r = readN(h, 64);
                 EXPECT_EQ(ChannelOf(r), cid ^ 0x80808080u);
                 EXPECT_EQ(r[4], 0x83);
             }
             expectReply(h, cid);
         }},
        {"other channel", {.kind = K::OtherChannel},
         [&](RawHost& h, uint32_t cid) {
             for (int i = 0; i < 3; ++i)
                 EXPECT_EQ(ChannelOf(readN(h, 64)), cid ^ 0x80808080u);
             readN(h, 0);
         }},
        {"bad sequence", {.kind = K::BadSequence, .count = 1},
         [&](RawHost& h, uint32_t) {
             EXPECT_EQ(readN(h, 64)[4], 0x83);
             EXPECT_EQ(readN(h, 64)[4], 0);
             EXPECT_EQ(readN(h, 64)[4], 2);
         }},
        {"error report", {.kind = K::ErrorReport, .code = 6},
         [&](RawHost& h, uint32_t cid) {
             Bytes r = readN(h, 64);
             EXPECT_EQ(ChannelOf(r), cid);
             EXPECT_EQ(Bytes(r.begin() + 4, r.begin() + 8), (Bytes{0xBF, 0x00, 0x01, 0x06}));
             readN(h, 0);
         }},
        {"error report of 7 bytes", {.kind = K::ShortErrorReport},
         [&](RawHost& h, uint32_t cid) {
             Bytes r = readN(h, 7);
             EXPECT_EQ(r, [&] { Bytes b = ChannelBytes(cid); b.insert(b.end(), {0xBF, 0x00, 0x01}); return b; }());
         }},
        {"busy three times", {.kind = K::Busy, .count = 3},
         [&](RawHost& h, uint32_t cid) {
             for (int i = 0; i < 3; ++i) {
                 Bytes r = readN(h, 64);
                 EXPECT_EQ(Bytes(r.begin() + 4, r.begin() + 8), (Bytes{0xBF, 0x00, 0x01, 0x06}));
             }
             expectReply(h, cid);
         }},
        {"no reply", {.kind = K::NoReply}, [&](RawHost& h, uint32_t) { readN(h, 0); }},
        {"unplug before the reply", {.kind = K::UnplugBeforeReply},
         [&](RawHost& h, uint32_t) { readN(h, -1); }},
        {"unplug after two reports", {.kind = K::UnplugMidReply, .count = 2},
         [&](RawHost& h, uint32_t) {
             readN(h, 64);
             readN(h, 64);
             readN(h, -1);
         }},
        {"reply cut after one report", {.kind = K::TruncateReply, .count = 1},
         [&](RawHost& h, uint32_t) {
             readN(h, 64);
             readN(h, 0);
         }},
        {"continuation cut to 4 bytes", {.kind = K::ShortReport, .count = 1, .length = 4},
         [&](RawHost& h, uint32_t) {
             readN(h, 64);
             readN(h, 4);
             readN(h, 64);
         }},
        {"unknown command byte", {.kind = K::CommandByte, .code = 0x99},
         [&](RawHost& h, uint32_t) { EXPECT_EQ(readN(h, 64)[4], 0x99); }},
        {"status replaced", {.kind = K::ReplaceStatus, .status = 0x6A80},
         [&](RawHost& h, uint32_t cid) {
             auto reply = h.ReadReply(cid);
             EXPECT_EQ(reply.sw, 0x6A80);
             EXPECT_TRUE(reply.data.empty());
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::SimDevices::Reset();
        dev = sim::SimDevices::Plug();
        dev->SetRequireSession(false);
        dev->SetReply(0x05, sim::SimReply::Ok(std::string(150, 'x')));
        RawHost host(dev->Path());
        uint32_t cid = host.Init();
        ASSERT_NE(cid, 0u);
        c.fault.ins = 0x05;
        dev->InjectFault(c.fault);
        ASSERT_TRUE(host.Write(cid, 0x83, Message(0x05, 0, {}, true)));
        c.check(host, cid);
    }
}

TEST_F(SimFraming, InitFaults)
{
    RawHost host(dev->Path());
    dev->InjectFault({.kind = sim::SimFaultKind::InitWrongNonceFirst});
    dev->InjectFault({.kind = sim::SimFaultKind::InitShortReply, .length = 11});
    Bytes nonce = {1, 2, 3, 4, 5, 6, 7, 8};
    // First INIT: a reply with another nonce, then the right one.
    ASSERT_TRUE(host.Write(sim::kBroadcastChannel, 0x86, nonce));
    auto wrong = host.ReadMessage(sim::kBroadcastChannel);
    ASSERT_TRUE(wrong);
    EXPECT_NE(Bytes(wrong->second.begin(), wrong->second.begin() + 8), nonce);
    auto right = host.ReadMessage(sim::kBroadcastChannel);
    ASSERT_TRUE(right);
    EXPECT_EQ(Bytes(right->second.begin(), right->second.begin() + 8), nonce);
    // Second INIT: the reply stops after 11 bytes, one short of a channel id.
    ASSERT_TRUE(host.Write(sim::kBroadcastChannel, 0x86, nonce));
    auto shortReply = host.ReadMessage(sim::kBroadcastChannel);
    ASSERT_TRUE(shortReply);
    EXPECT_EQ(shortReply->second.size(), 11u);
}

// A fault waits for the reply it names: acknowledgements, other commands and
// INIT replies pass it by.
TEST_F(SimFraming, FaultsMatchTheirReplyOnly)
{
    RawHost host(dev->Path());
    dev->InjectFault({.kind = sim::SimFaultKind::ReplaceStatus, .ins = 0x05, .status = 0x6F00});
    dev->InjectFault({.kind = sim::SimFaultKind::ReplaceStatus, .ins = 0x50, .acknowledgement = true,
                      .status = 0x6A80});
    uint32_t cid = host.Init();
    ASSERT_NE(cid, 0u);
    EXPECT_EQ(host.Exchange(cid, 0x00, {}, true).sw, 0x9000);
    // An intermediate message of INS 0x50: its acknowledgement carries the fault.
    EXPECT_EQ(host.Exchange(cid, 0x50, Bytes(7424, 'a'), false, 1).sw, 0x6A80);
    EXPECT_EQ(host.Exchange(cid, 0x05, {}, true).sw, 0x6F00);
    EXPECT_EQ(host.Exchange(cid, 0x05, {}, true).sw, 0x6D00); // used once
}

TEST_F(SimFraming, InjectedReportReachesEveryOpenHandle)
{
    RawHost a(dev->Path());
    RawHost b(dev->Path());
    EXPECT_EQ(dev->OpenHandleCount(), 2u);
    dev->InjectReport(Bytes{1, 2, 3, 4, 5, 6, 7});
    int n = 0;
    EXPECT_EQ(a.ReadReport(n, 0), (Bytes{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(b.ReadReport(n, 0), (Bytes{1, 2, 3, 4, 5, 6, 7}));
    // A read into a smaller buffer gets the start of the report, as hidraw gives it.
    dev->InjectReport(Bytes(64, 9));
    uint8_t small[10];
    EXPECT_EQ(hid_read_timeout(a.h, small, sizeof small, 0), 10);
}

TEST_F(SimFraming, ReadTimesOutWithZero)
{
    RawHost host(dev->Path());
    uint8_t buf[64];
    EXPECT_EQ(hid_read_timeout(host.h, buf, sizeof buf, 0), 0);
    EXPECT_EQ(hid_read_timeout(host.h, buf, sizeof buf, 5), 0);
    sim::SimDevices::SetReadWaitLimit(std::chrono::milliseconds(1));
    EXPECT_EQ(hid_read_timeout(host.h, buf, sizeof buf, 60000), 0); // capped wait
    ASSERT_EQ(hid_set_nonblocking(host.h, 1), 0);
    EXPECT_EQ(hid_read(host.h, buf, sizeof buf), 0);
}

} // namespace
