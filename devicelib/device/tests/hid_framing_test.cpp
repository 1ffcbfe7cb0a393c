// The HID transport against the simulated device (a fake hidapi under the
// real transport code): report framing byte for byte against reference
// sequences in the CTAPHID layout, the reading rules, handle sharing and the
// error codes with their status words.

#include "devicelib/device/DevTransportHID.h"
#include "devicelib/device/simulator/SimDevice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace std::chrono_literals;

constexpr uint32_t kChannel = 0x78563412; // wire bytes 12 34 56 78
constexpr uint32_t kOther = 0x01020304;

std::vector<uint8_t> FromHex(const std::string& hex)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

void PutId(std::vector<uint8_t>& r, uint32_t id)
{
    r[0] = uint8_t(id);
    r[1] = uint8_t(id >> 8);
    r[2] = uint8_t(id >> 16);
    r[3] = uint8_t(id >> 24);
}

// An initialisation report announcing `length` payload bytes; its data
// bytes are `fill`.
std::vector<uint8_t> InitReport(uint32_t id, uint8_t command, size_t length, uint8_t fill)
{
    std::vector<uint8_t> r(64, 0);
    PutId(r, id);
    r[4] = command;
    r[5] = uint8_t(length >> 8);
    r[6] = uint8_t(length);
    std::fill(r.begin() + 7, r.end(), fill);
    return r;
}

std::vector<uint8_t> ContReport(uint32_t id, uint8_t sequence, uint8_t fill)
{
    std::vector<uint8_t> r(64, fill);
    PutId(r, id);
    r[4] = sequence;
    return r;
}

struct FrameCase {
    uint8_t command = 0;
    uint32_t channelId = 0;
    std::vector<uint8_t> payload;
    std::vector<std::vector<uint8_t>> reports;
};

// tests/data/ctaphid_frames.txt, made by make_ctaphid_frames.py beside it.
std::vector<FrameCase> LoadFrameCases()
{
    std::ifstream in("data/ctaphid_frames.txt");
    std::vector<FrameCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("case ", 0) == 0) {
            std::istringstream fields(line.substr(5));
            std::string command, cid;
            size_t length = 0;
            fields >> command >> cid >> length;
            FrameCase c;
            c.command = uint8_t(std::stoi(command, nullptr, 16));
            auto idBytes = FromHex(cid);
            c.channelId = uint32_t(idBytes[0]) | uint32_t(idBytes[1]) << 8 | uint32_t(idBytes[2]) << 16 |
                          uint32_t(idBytes[3]) << 24;
            c.payload.push_back(0);
            for (size_t i = 0; i + 1 < length; ++i)
                c.payload.push_back(uint8_t((7 * i + 3) % 256));
            cases.push_back(std::move(c));
        } else if (!line.empty() && !cases.empty()) {
            cases.back().reports.push_back(FromHex(line));
        }
    }
    return cases;
}

class HidFraming : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::SimDevices::Reset();
        // A read that finds nothing gives up after 20 ms, whatever its time-out.
        sim::SimDevices::SetReadWaitLimit(20ms);
        dev = sim::SimDevices::Plug();
        ASSERT_TRUE(transport.Open(dev->Path(), nullptr));
    }
    void TearDown() override
    {
        transport.Close();
        EXPECT_TRUE(sim::SimDevices::HandleViolations().empty());
        sim::SimDevices::Reset();
    }

    int ReadInto(std::vector<uint8_t>& out, size_t capacity = 8192, uint32_t id = kChannel)
    {
        out.assign(capacity, 0xEE);
        int n = transport.Read(id, out.data(), out.size(), 1000);
        out.resize(n > 0 ? size_t(n) : 0);
        return n;
    }

    std::shared_ptr<sim::SimDevice> dev;
    DevTransportHID transport{nullptr};
};

// FIDO CTAP 2.1, section 11.2.4: the reports of a message. The sizes: 56 data
// bytes with the leading zero fill the initialisation report; 57 need one
// continuation numbered 0; the largest device message (7433 payload bytes)
// takes continuations 0 to 125; 7609 bytes, the framing's maximum, 0 to 127.
// The Part's framing and CTAPHID agree here byte for byte; where they part
// (the leading zero byte and the device message inside the payload) is the
// channel's business, not the report layout's.
TEST_F(HidFraming, WriteMatchesCtaphidReportsByteForByte)
{
    auto cases = LoadFrameCases();
    ASSERT_EQ(cases.size(), 4u);
    const size_t expectedReports[] = {1, 2, 1 + 126, 1 + 128};
    for (size_t i = 0; i < cases.size(); ++i) {
        const FrameCase& c = cases[i];
        SCOPED_TRACE(c.payload.size());
        ASSERT_EQ(c.reports.size(), expectedReports[i]);
        dev->ClearReports();
        // The payload begins with the zero byte the transport puts in front.
        int written = transport.Write(c.channelId, c.command, c.payload.data() + 1, c.payload.size() - 1, 1);
        EXPECT_EQ(written, int(c.payload.size() - 1));
        EXPECT_EQ(dev->HostReports(), c.reports);
    }
}

TEST_F(HidFraming, ReadReassemblesCtaphidReports)
{
    for (const FrameCase& c : LoadFrameCases()) {
        SCOPED_TRACE(c.payload.size());
        // A handle of its own, so that whatever the device answered to the
        // writes above is not in its queue.
        DevTransportHID reader(nullptr);
        ASSERT_TRUE(reader.Open(dev->Path(), nullptr));
        for (const auto& r : c.reports)
            dev->InjectReport(r);
        std::vector<uint8_t> out(8192);
        int n = reader.Read(c.channelId, out.data(), out.size(), 1000);
        EXPECT_EQ(reader.lastError, 0);
        ASSERT_EQ(n, int(c.payload.size()));
        out.resize(size_t(n));
        EXPECT_EQ(out, c.payload);
        reader.Close();
    }
}

TEST_F(HidFraming, InitRequestCarriesTheNonceWithoutLeadingZero)
{
    const uint8_t nonce[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    dev->ClearReports();
    EXPECT_EQ(transport.Write(DevTransport::kBroadcastChannelId, 0x86, nonce, sizeof nonce, 0), 8);
    std::vector<uint8_t> expected(64, 0);
    const uint8_t head[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x86, 0x00, 0x08, 1, 2, 3, 4, 5, 6, 7, 8};
    std::copy(std::begin(head), std::end(head), expected.begin());
    ASSERT_EQ(dev->HostReports().size(), 1u);
    EXPECT_EQ(dev->HostReports()[0], expected);
    // The device's answer on the broadcast id: nonce, channel id, and the
    // five CTAPHID version bytes, which the channel does not use.
    std::vector<uint8_t> reply;
    ASSERT_EQ(ReadInto(reply, 8192, DevTransport::kBroadcastChannelId), 17);
    EXPECT_TRUE(std::equal(nonce, nonce + 8, reply.begin()));
}

TEST_F(HidFraming, WriteRefusesWhatTheFramingCannotCarry)
{
    std::vector<uint8_t> data(DevTransport::kMaxPayload, 0x55);
    dev->ClearReports();
    // 7609 data bytes plus the leading zero would need sequence number 128
    // and wrap the length field's meaning.
    EXPECT_EQ(transport.Write(kChannel, 0x83, data.data(), data.size(), 1), -1);
    EXPECT_EQ(transport.Write(kChannel, 0x83, data.data(), 10, 2), -1);
    EXPECT_TRUE(dev->HostReports().empty());
    EXPECT_EQ(transport.Write(kChannel, 0x83, data.data(), data.size(), 0), int(data.size()));
    EXPECT_EQ(dev->HostReports().size(), 129u);
}

TEST_F(HidFraming, VanishedDeviceFailsWritesAndReads)
{
    dev->Unplug();
    const uint8_t byte = 0;
    EXPECT_EQ(transport.Write(kChannel, 0x83, &byte, 1, 1), -1);
    std::vector<uint8_t> out;
    EXPECT_EQ(ReadInto(out), -1);
    EXPECT_EQ(transport.lastError, DevTransport::kErrMessageTimeout);
    EXPECT_EQ(DevTransport::StatusFromError(transport.lastError), 0x6401);
}

// One case of the reading rules: the reports the device sends, what Read
// answers, the error code and the bytes it stored.
struct ReadCase {
    const char* name;
    std::vector<std::vector<uint8_t>> reports;
    int result;
    uint8_t error;
    std::vector<uint8_t> data; // expected bytes when result > 0
    size_t capacity = 8192;
};

std::vector<uint8_t> Repeat(uint8_t value, size_t count) { return std::vector<uint8_t>(count, value); }

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<ReadCase> ReadCases()
{
    std::vector<uint8_t> errorNoCode = InitReport(kChannel, 0xBF, 1, 0);
    errorNoCode.resize(7);
    std::vector<uint8_t> errorBusy = InitReport(kChannel, 0xBF, 1, 0);
    errorBusy[7] = 6;
    const std::vector<uint8_t> errorZero = InitReport(kChannel, 0xBF, 1, 0);
    std::vector<uint8_t> longInit = InitReport(kChannel, 0x83, 70, 0x22);
    longInit.resize(100, 0x44);
    std::vector<uint8_t> sixBytes = InitReport(kChannel, 0x83, 4, 0xAA);
    sixBytes.resize(6);
    std::vector<std::vector<uint8_t>> flood(DevTransportHID::kMaxDroppedReports + 1,
                                            InitReport(kOther, 0x83, 3, 0x11));
    flood.push_back(InitReport(kChannel, 0x83, 3, 0x22));
    return {
        {"a report of another channel first is skipped",
         {InitReport(kOther, 0x83, 3, 0x11), InitReport(kChannel, 0x83, 3, 0x22)}, 3, 0, Repeat(0x22, 3)},
        {"another channel's report between our continuations is dropped",
         {InitReport(kChannel, 0x83, 100, 0x22), ContReport(kOther, 0, 0x11), ContReport(kChannel, 0, 0x33)},
         100, 0, Concat(Repeat(0x22, 57), Repeat(0x33, 43))},
        {"INIT replies are read like messages", {InitReport(kChannel, 0x86, 17, 0x44)}, 17, 0, Repeat(0x44, 17)},
        {"ERROR report with code 6", {errorBusy}, -1, 6, {}},
        {"ERROR report of exactly 7 bytes", {errorNoCode}, -1, 127, {}},
        {"ERROR report with code 0", {errorZero}, -1, 127, {}},
        {"unknown command byte", {InitReport(kChannel, 0x90, 3, 0)}, -1, 127, {}},
        {"continuation numbered 2 where 1 was due",
         {InitReport(kChannel, 0x83, 200, 0x22), ContReport(kChannel, 0, 0x33), ContReport(kChannel, 2, 0x55),
          ContReport(kChannel, 3, 0x66)},
         57 + 59, 4, Concat(Repeat(0x22, 57), Repeat(0x33, 59))},
        {"nothing comes: time-out", {}, -1, 3, {}},
        {"a report shorter than 7 bytes", {sixBytes}, -1, 3, {}},
        // The rest of the message never comes: the bytes are given back, but
        // flagged, so that nobody reads a status word out of half a message.
        {"continuations missing", {InitReport(kChannel, 0x83, 100, 0x22)}, 57, 3, Repeat(0x22, 57)},
        {"a report longer than 64 bytes carries only its frame's data",
         {longInit, ContReport(kChannel, 0, 0x33)}, 70, 0, Concat(Repeat(0x22, 57), Repeat(0x33, 13))},
        {"a message longer than the buffer is cut", {InitReport(kChannel, 0x83, 100, 0x22)}, 10, 0,
         Repeat(0x22, 10), 10},
        {"a device that only talks to other channels does not hold the reader for ever", flood, -1, 3, {}},
    };
}

TEST_F(HidFraming, ReadRules)
{
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.name);
        DevTransportHID reader(nullptr);
        ASSERT_TRUE(reader.Open(dev->Path(), nullptr));
        for (const auto& r : c.reports)
            dev->InjectReport(r);
        std::vector<uint8_t> out(c.capacity, 0xEE);
        int n = reader.Read(kChannel, out.data(), out.size(), 1000);
        EXPECT_EQ(n, c.result);
        EXPECT_EQ(reader.lastError, c.error);
        if (n > 0) {
            out.resize(size_t(n));
            EXPECT_EQ(out, c.data);
        }
        reader.Close();
    }
}

TEST_F(HidFraming, OutOfSequenceDrainsTheRestOfTheMessage)
{
    for (const auto& r : {InitReport(kChannel, 0x83, 300, 0x22), ContReport(kChannel, 0, 0x33),
                          ContReport(kChannel, 2, 0x55), ContReport(kChannel, 3, 0x66), ContReport(kChannel, 4, 0x77)})
        dev->InjectReport(r);
    std::vector<uint8_t> out;
    EXPECT_EQ(ReadInto(out), 57 + 59);
    EXPECT_EQ(transport.lastError, DevTransport::kErrInvalidSequence);
    // Continuations 3 and 4 went with the drain: the next read finds nothing.
    EXPECT_EQ(ReadInto(out), -1);
    EXPECT_EQ(transport.lastError, DevTransport::kErrInvalidLength);
}

// 7609 bytes fill continuations 0 to 127 (read whole above); a device
// announcing more would need continuations numbered 128 and up, which the
// layout has not.
TEST_F(HidFraming, MessageLongerThanTheFramingIsRefusedAndDrained)
{
    dev->InjectReport(InitReport(kChannel, 0x83, DevTransport::kMaxPayload + 1, 0x22));
    for (size_t i = 0; i <= DevTransport::kMaxContinuations; ++i)
        dev->InjectReport(ContReport(kChannel, uint8_t(i), 0x33));
    std::vector<uint8_t> out;
    EXPECT_EQ(ReadInto(out), -1);
    EXPECT_EQ(transport.lastError, DevTransport::kErrInvalidLength);
    // Its continuations went with it: the next read finds nothing, rather
    // than a continuation taken for a message.
    EXPECT_EQ(ReadInto(out), -1);
    EXPECT_EQ(transport.lastError, DevTransport::kErrInvalidLength);
}

TEST_F(HidFraming, ReadClearsTheLastError)
{
    std::vector<uint8_t> out;
    EXPECT_EQ(ReadInto(out), -1);
    EXPECT_EQ(transport.lastError, 3);
    dev->InjectReport(InitReport(kChannel, 0x83, 2, 0x90));
    EXPECT_EQ(ReadInto(out), 2);
    EXPECT_EQ(transport.lastError, 0);
}

TEST(HidOpen, EmptyOrUnknownPathFails)
{
    sim::SimDevices::Reset();
    auto dev = sim::SimDevices::Plug();
    DevTransportHID transport(nullptr);
    EXPECT_FALSE(transport.Open("", nullptr));
    EXPECT_FALSE(transport.Open("sim:none", nullptr));
    EXPECT_EQ(dev->OpenHandleCount(), 0u);
    // With a shared record the path is only checked for emptiness.
    DevTransportHID owner(nullptr);
    ASSERT_TRUE(owner.Open(dev->Path(), nullptr));
    EXPECT_FALSE(transport.Open("", owner.SharedHandle()));
    EXPECT_TRUE(transport.Open("any", owner.SharedHandle()));
    transport.Close();
    owner.Close();
    sim::SimDevices::Reset();
}

TEST(HidOpen, AdoptedHandleStaysWithItsOwner)
{
    sim::SimDevices::Reset();
    sim::SimDevices::SetReadWaitLimit(20ms);
    auto dev = sim::SimDevices::Plug();
    DevTransportHID owner(nullptr);
    ASSERT_TRUE(owner.Open(dev->Path(), nullptr));
    EXPECT_TRUE(owner.OwnsHandle());

    DevTransportHID second(nullptr);
    ASSERT_TRUE(second.Open(dev->Path(), owner.SharedHandle()));
    EXPECT_FALSE(second.OwnsHandle());
    EXPECT_EQ(dev->OpenHandleCount(), 1u); // no second hid_open_path

    // Both talk through the one handle; reads keep to their channel ids.
    dev->InjectReport(InitReport(kOther, 0x83, 2, 0x11));
    std::vector<uint8_t> out(64);
    EXPECT_EQ(second.Read(kOther, out.data(), out.size(), 1000), 2);

    // The adopter lets go without closing the device.
    second.Close();
    EXPECT_EQ(dev->OpenHandleCount(), 1u);
    const uint8_t byte = 7;
    EXPECT_EQ(owner.Write(kChannel, 0x83, &byte, 1, 1), 1);

    owner.Close();
    EXPECT_EQ(dev->OpenHandleCount(), 0u);
    // A record whose device was closed is adopted closed.
    DevTransportHID late(nullptr);
    EXPECT_FALSE(late.Open(dev->Path(), owner.SharedHandle()));
    EXPECT_TRUE(sim::SimDevices::HandleViolations().empty());
    sim::SimDevices::Reset();
}

TEST(HidOpen, DestroyingTheTransportLeavesTheDeviceOpen)
{
    sim::SimDevices::Reset();
    auto dev = sim::SimDevices::Plug();
    std::shared_ptr<sharedHandleS> record;
    {
        DevTransportHID transport(nullptr);
        ASSERT_TRUE(transport.Open(dev->Path(), nullptr));
        record = transport.SharedHandle();
    }
    EXPECT_EQ(dev->OpenHandleCount(), 1u);
    // Only Close closes it: here by hand, through the record.
    hid_close(record->handle);
    EXPECT_EQ(dev->OpenHandleCount(), 0u);
    sim::SimDevices::Reset();
}

TEST(HidOpen, OpeningAgainDoesNotLeakTheFirstHandle)
{
    sim::SimDevices::Reset();
    auto dev = sim::SimDevices::Plug();
    DevTransportHID transport(nullptr);
    ASSERT_TRUE(transport.Open(dev->Path(), nullptr));
    ASSERT_TRUE(transport.Open(dev->Path(), nullptr));
    EXPECT_EQ(dev->OpenHandleCount(), 1u);
    transport.Close();
    EXPECT_EQ(dev->OpenHandleCount(), 0u);
    sim::SimDevices::Reset();
}

// The status words of the transport error codes (U2F HID ERROR codes).
TEST(HidStatus, StatusFromErrorTable)
{
    const std::pair<uint8_t, uint16_t> table[] = {
        {0, 0x9000}, {1, 0x911C}, {2, 0x6AF0}, {3, 0x6700}, {4, 0x91CA},  {5, 0x6401},  {6, 0x6901},
        {10, 0x6985}, {11, 0x6881}, {127, 0x9301}, {7, 0x6F00}, {9, 0x6F00}, {12, 0x6F00}, {255, 0x6F00},
    };
    for (auto [code, status] : table)
        EXPECT_EQ(DevTransport::StatusFromError(code), status) << int(code);
}

} // namespace
