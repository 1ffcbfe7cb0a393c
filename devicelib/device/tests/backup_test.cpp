// Backups on the hardware device through the real channel and session
// against the simulated device: the host blob and its check, card backups,
// the list of backups, restore (opening request and the multi-part upload),
// formatting the card and erasing backups; and the readers of their replies.
//
// Blobs and Base58 names come from data/make_backup_blobs.py (hashlib and a
// from-the-definition Base58), not from the library.

#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/TimingCritical.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <thread>

namespace {

using namespace std::chrono_literals;
using devtest::Bytes;
using devtest::FromHex;
using devtest::TestModuleHW;
using sim::SimReply;

// data/backup_blobs.txt: name<TAB>value per line.
const std::map<std::string, std::string>& Fixture()
{
    static const std::map<std::string, std::string> rows = [] {
        std::map<std::string, std::string> out;
        std::ifstream in("data/backup_blobs.txt");
        std::string line;
        while (std::getline(in, line)) {
            const size_t tab = line.find('\t');
            if (tab != std::string::npos)
                out[line.substr(0, tab)] = line.substr(tab + 1);
        }
        return out;
    }();
    return rows;
}

std::vector<uint8_t> Blob(const std::string& name)
{
    const auto it = Fixture().find(name);
    EXPECT_NE(it, Fixture().end()) << name << " missing from data/backup_blobs.txt";
    return it == Fixture().end() ? std::vector<uint8_t>{} : FromHex(it->second);
}

std::string Text(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The reply data as the host receives it from a session: the cipher pads
// with spaces to whole 16-byte blocks.
std::vector<uint8_t> Padded(std::vector<uint8_t> bytes)
{
    bytes.resize((bytes.size() + 15) / 16 * 16, 0x20);
    return bytes;
}

std::vector<uint8_t> LittleEndian32(uint32_t value)
{
    return {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
}

using BackupOnDevice = devtest::ModuleOnDevice;

// ---------------------------------------------------------------------------
// The host blob and its check
// ---------------------------------------------------------------------------

TEST(HostBlob, FixtureCheckIsTheKnownValue)
{
    // SHA-256d of the empty string (as Bitcoin computes it) begins 5d f6 e0 e2.
    EXPECT_EQ(Blob("check_empty"), (std::vector<uint8_t>{0x5d, 0xf6, 0xe0, 0xe2}));
    EXPECT_EQ(Blob("blob_empty"), (std::vector<uint8_t>{0, 0, 0, 0, 0x5d, 0xf6, 0xe0, 0xe2}));
}

TEST(HostBlob, CheckReadsWithinTheReplyOnly)
{
    const auto empty = Blob("blob_empty");
    const auto b300 = Blob("blob_300");
    auto flipped = b300;
    flipped[4 + 150] ^= 0x01;
    auto badCheck = b300;
    badCheck.back() ^= 0x80;
    auto padded = b300;
    padded.insert(padded.end(), 12, 0x20);
    const auto cut = std::vector<uint8_t>(b300.begin(), b300.end() - 1);

    // Length fields that wrap a 32-bit 8 + N round to 0, 4 or 7: the reply
    // must be refused without a read past its end.
    auto wrap = [](uint32_t n, size_t size) {
        auto bytes = LittleEndian32(n);
        bytes.resize(size, 0x5A);
        return bytes;
    };

    struct Row {
        const char* why;
        std::vector<uint8_t> reply;
        bool whole;
    } rows[] = {
        {"no data (a read time-out)", {}, false},
        {"shorter than the length field", {0, 0, 0}, false},
        {"7 bytes", {0, 0, 0, 0, 0x5d, 0xf6, 0xe0}, false},
        {"N = 0: 8 bytes, the check of SHA-256d(empty)", empty, true},
        {"N = 0 with a wrong check", {0, 0, 0, 0, 0x5d, 0xf6, 0xe0, 0xe3}, false},
        {"300 data bytes", b300, true},
        {"300 data bytes and padding after the check", padded, true},
        {"cut one byte short", cut, false},
        {"a data byte changed", flipped, false},
        {"a check byte changed", badCheck, false},
        {"N = 2^32 - 8 in 8 bytes", wrap(0xFFFFFFF8u, 8), false},
        {"N = 2^32 - 4 in 12 bytes", wrap(0xFFFFFFFCu, 12), false},
        {"N = 2^32 - 1 in 16 bytes", wrap(0xFFFFFFFFu, 16), false},
        {"N one more than the bytes there", wrap(9, 16), false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DeviceModuleHW::CheckHostBackup(row.reply), row.whole) << row.why;
}

// ---------------------------------------------------------------------------
// Backup
// ---------------------------------------------------------------------------

TEST_F(BackupOnDevice, HostBackupReturnsTheWholeReplyData)
{
    // N = 0: the 8-byte blob arrives with 8 spaces of the cipher's padding,
    // and the caller receives all 16 bytes.
    auto& m = Start();
    device->SetReply(0x21, SimReply::Ok(Text(Blob("blob_empty"))));
    std::vector<uint8_t> buffer(64, 0xEE);
    uint32_t length = uint32_t(buffer.size());
    EXPECT_EQ(m.Backup(0, buffer.data(), &length), 0x9000);
    ASSERT_EQ(length, 16u);
    auto expected = Blob("blob_empty");
    expected.insert(expected.end(), 8, 0x20);
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + 16), expected);
    EXPECT_EQ(buffer[16], 0xEE) << "nothing written after the reply data";

    const auto requests = device->RequestsFor(0x21);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Text(), R"({"type":"host","name":""})");
    EXPECT_TRUE(requests[0].marker);

    // A blob longer than one device message comes in several reply parts.
    const auto big = Blob("blob_10000");
    device->SetReply(0x21, SimReply::Ok(Text(big)));
    std::vector<uint8_t> large(20000, 0xEE);
    length = uint32_t(large.size());
    EXPECT_EQ(m.Backup(0, large.data(), &length), 0x9000);
    ASSERT_EQ(length, Padded(big).size());
    EXPECT_EQ(std::vector<uint8_t>(large.begin(), large.begin() + length), Padded(big));
    EXPECT_EQ(TimingCriticalActivityCount(), 0);
}

TEST_F(BackupOnDevice, HostBackupTooLargeForTheBufferAsksAgain)
{
    // The caller learns the size, grows its buffer and calls again; the
    // device then makes a new backup, whose blob is what it receives.
    auto& m = Start();
    const auto first = Padded(Blob("blob_300"));
    const auto second = Padded(Blob("blob_40"));
    device->PushReply(0x21, SimReply::Ok(Text(Blob("blob_300"))));
    device->PushReply(0x21, SimReply::Ok(Text(Blob("blob_40"))));

    std::vector<uint8_t> buffer(100, 0xEE);
    uint32_t length = uint32_t(buffer.size());
    EXPECT_EQ(m.Backup(0, buffer.data(), &length), 0x6700);
    EXPECT_EQ(length, first.size());
    EXPECT_EQ(buffer, std::vector<uint8_t>(100, 0xEE)) << "buffer untouched";

    buffer.assign(length, 0xEE);
    EXPECT_EQ(m.Backup(0, buffer.data(), &length), 0x9000);
    EXPECT_EQ(length, second.size());
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + length), second);
    EXPECT_EQ(device->RequestsFor(0x21).size(), 2u);

    // A buffer of exactly the size fits.
    device->PushReply(0x21, SimReply::Ok(Text(Blob("blob_40"))));
    std::vector<uint8_t> exact(second.size(), 0xEE);
    length = uint32_t(exact.size());
    EXPECT_EQ(m.Backup(0, exact.data(), &length), 0x9000);
    EXPECT_EQ(exact, second);
}

TEST_F(BackupOnDevice, HostBackupReplies)
{
    // How each reply is answered. A reply that ends inside its blob is
    // never read past its end: with 0x9000 the device sent wrong data
    // (0x6A80); with 0x6700 the read itself failed and says so.
    const auto blob = Text(Blob("blob_40"));
    auto badCheck = Blob("blob_40");
    badCheck.back() ^= 0x01;
    auto wrapping = LittleEndian32(0xFFFFFFF8u);
    wrapping.resize(12, 0x41);

    struct Row {
        const char* why;
        std::function<void(sim::SimDevice&)> script;
        uint16_t answer;
        bool copied;
    } rows[] = {
        {"a whole blob", [&](sim::SimDevice& d) { d.SetReply(0x21, SimReply::Ok(blob)); }, 0x9000, true},
        {"0x6700 with a whole blob is checked and copied",
         [&](sim::SimDevice& d) { d.SetReply(0x21, SimReply::Status(0x6700, blob)); }, 0x9000, true},
        {"check bytes that do not match",
         [&](sim::SimDevice& d) { d.SetReply(0x21, SimReply::Ok(Text(badCheck))); }, 0x6A80, false},
        {"0x9000 with no data", [](sim::SimDevice& d) { d.SetReply(0x21, SimReply::Ok()); }, 0x6A80, false},
        {"0x9000 with 3 bytes (and the padding)",
         [](sim::SimDevice& d) { d.SetReply(0x21, SimReply::Ok(std::string("\x01\x00\x00", 3))); },
         0x6A80, false},
        {"0x9000 with a length field that wraps in 32 bits",
         [&](sim::SimDevice& d) { d.SetReply(0x21, SimReply::Ok(Text(wrapping))); }, 0x6A80, false},
        {"no reply in time (0x6700, no data)",
         [](sim::SimDevice& d) { d.InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x21}); }, 0x6700,
         false},
        {"0x6700 with a cut blob",
         [&](sim::SimDevice& d) { d.SetReply(0x21, SimReply::Status(0x6700, blob.substr(0, 20))); }, 0x6700,
         false},
        {"another status passes unchanged",
         [&](sim::SimDevice& d) { d.SetReply(0x21, SimReply::Status(0x6985, blob)); }, 0x6985, false},
        {"the device is gone", [](sim::SimDevice& d) { d.Unplug(); }, 0x6501, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        auto& m = Restart();
        row.script(*device);
        std::vector<uint8_t> buffer(256, 0xEE);
        uint32_t length = 256;
        EXPECT_EQ(m.Backup(0, buffer.data(), &length), row.answer);
        if (row.copied) {
            EXPECT_EQ(length, Padded(Blob("blob_40")).size());
            EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + length), Padded(Blob("blob_40")));
        } else {
            EXPECT_EQ(length, 256u) << "no size written back";
            EXPECT_EQ(buffer, std::vector<uint8_t>(256, 0xEE)) << "buffer untouched";
        }
        EXPECT_EQ(TimingCriticalActivityCount(), 0);
    }
}

TEST_F(BackupOnDevice, HostBackupNeedsBufferAndLength)
{
    auto& m = Start();
    device->SetReply(0x21, SimReply::Ok(Text(Blob("blob_empty"))));
    uint8_t buffer[16];
    uint32_t length = sizeof buffer;
    EXPECT_EQ(m.Backup(0, nullptr, &length), 0x6AF0);
    EXPECT_EQ(m.Backup(0, buffer, nullptr), 0x6AF0);
    EXPECT_TRUE(device->RequestsFor(0x21).empty());
}

TEST_F(BackupOnDevice, CardBackupNamesTheBackupInBase58)
{
    ASSERT_EQ(Fixture().at("name_a"), "2g");
    const auto named = [](const std::string& fixture) {
        return R"({"type":"microSD","name":")" + Fixture().at(fixture) + "\"}";
    };
    const std::string unnamed = R"({"type":"microSD","name":""})";
    struct Row {
        const char* why;
        uint8_t type;
        bool withBuffer;
        std::string name;
        bool withLength;
        uint16_t device;
        std::string request;
    } rows[] = {
        {"the name byte 0x61", 1, true, "a", true, 0x9000, named("name_a")},
        {"a UTF-8 name", 1, true, "Backup M\xC3\xA4rz", true, 0x9000, named("name_backup")},
        {"leading zero bytes", 1, true, std::string("\0\0x", 3), true, 0x9000, named("name_zeros")},
        {"no name", 1, false, "", false, 0x6A89, unnamed},
        {"a name without its length", 1, true, "a", false, 0x9000, unnamed},
        {"a type other than 0 and 1 is a card backup", 7, true, "a", true, 0x6985, named("name_a")},
    };
    auto& m = Start();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->ClearRequests();
        // The reply's data is dropped for a card backup.
        device->SetReply(0x21, SimReply::Status(row.device, Text(Blob("blob_empty"))));
        std::vector<uint8_t> buffer(row.name.begin(), row.name.end());
        uint32_t length = uint32_t(buffer.size());
        EXPECT_EQ(m.Backup(row.type, row.withBuffer ? buffer.data() : nullptr, row.withLength ? &length : nullptr),
                  row.device);
        EXPECT_EQ(length, row.name.size()) << "length left as it was";
        EXPECT_EQ(buffer, std::vector<uint8_t>(row.name.begin(), row.name.end()));
        const auto requests = device->RequestsFor(0x21);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Text(), row.request);
        EXPECT_TRUE(requests[0].marker);
    }
}

// ---------------------------------------------------------------------------
// The list of backups on the card
// ---------------------------------------------------------------------------

TEST(BackupNames, ReadBackupNames)
{
    struct Row {
        const char* why;
        std::string reply;
        uint16_t status;
        std::vector<std::string> names;
    } rows[] = {
        {"texts and a number", R"({"backups":["a",1,"b"]})", 0x9000, {"a", "b"}},
        {"every kind but text skipped", R"({"backups":[null,true,{},[],"x",2.5]})", 0x9000, {"x"}},
        {"an empty list", R"({"backups":[]})", 0x9000, {}},
        {"byte-order mark and padding", "\xEF\xBB\xBF{\"backups\":[\"c\"]}   ", 0x9000, {"c"}},
        {"escapes and a NUL inside a name", R"({"backups":["q\"\\\u0000z"]})", 0x9000,
         {std::string("q\"\\\0z", 5)}},
        {"no backups member", R"({"files":["a"]})", 0x6A80, {}},
        {"backups not an array", R"({"backups":"a"})", 0x6A80, {}},
        {"an array, not an object", R"(["a"])", 0x6A80, {}},
        {"not JSON", R"({"backups":["a")", 0x6602, {}},
        {"no data", "", 0x6602, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        std::vector<std::string> names = {"left over"};
        EXPECT_EQ(DeviceModuleHW::ReadBackupNames(Bytes(row.reply), &names), row.status);
        EXPECT_EQ(names, row.names);
    }
    EXPECT_EQ(DeviceModuleHW::ReadBackupNames(Bytes("{}"), nullptr), 0x6AF0);
}

TEST_F(BackupOnDevice, AvailableBackups)
{
    auto& m = Start();
    device->SetReply(0x23, SimReply::Ok(R"({"backups":["one",7,"two"]})"));
    std::vector<std::string> names = {"stale"};
    EXPECT_EQ(m.AvailableBackups(&names), 0x9000);
    EXPECT_EQ(names, (std::vector<std::string>{"one", "two"}));
    const auto requests = device->RequestsFor(0x23);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].data.empty());
    EXPECT_TRUE(requests[0].marker);

    device->SetReply(0x23, SimReply::Ok(R"({"names":[]})"));
    EXPECT_EQ(m.AvailableBackups(&names), 0x6A80);

    // A failed reply leaves the list as it was.
    names = {"kept"};
    device->SetReply(0x23, SimReply::Status(0x6985, R"({"backups":["x"]})"));
    EXPECT_EQ(m.AvailableBackups(&names), 0x6985);
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
    device->InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x23});
    EXPECT_EQ(m.AvailableBackups(&names), 0x6700);
    EXPECT_EQ(names, std::vector<std::string>{"kept"});

    device->ClearRequests();
    EXPECT_EQ(m.AvailableBackups(nullptr), 0x6AF0);
    EXPECT_TRUE(device->RequestsFor(0x23).empty());
    EXPECT_EQ(TimingCriticalActivityCount(), 0);
}

// ---------------------------------------------------------------------------
// Restore
// ---------------------------------------------------------------------------

TEST_F(BackupOnDevice, CardRestoreSendsTypeNameAndZero)
{
    auto& m = Start();
    const uint8_t name[] = {0x78};
    EXPECT_EQ(m.Restore(1, name, 1), 0x9000);
    const auto requests = device->RequestsFor(0x22);
    ASSERT_EQ(requests.size(), 1u) << "nothing follows the opening request";
    EXPECT_EQ(ModuleOnDevice::Unpadded(requests[0].data), (std::vector<uint8_t>{0x01, 0x78, 0x00}));
    EXPECT_EQ(requests[0].p1, std::vector<uint8_t>{0});
    EXPECT_FALSE(requests[0].marker);

    // The device's verdict on a card restore is the answer, 0x9000 or not.
    device->ClearRequests();
    device->SetReply(0x22, SimReply::Status(0x6A88));
    const std::string longer = "_20240517_120000_2g.bkp";
    EXPECT_EQ(m.Restore(1, reinterpret_cast<const uint8_t*>(longer.data()), uint32_t(longer.size())), 0x6A88);
    ASSERT_EQ(device->RequestsFor(0x22).size(), 1u);
    std::vector<uint8_t> expected = {0x01};
    expected.insert(expected.end(), longer.begin(), longer.end());
    expected.push_back(0);
    EXPECT_EQ(ModuleOnDevice::Unpadded(device->RequestsFor(0x22)[0].data), expected);
    EXPECT_EQ(TimingCriticalActivityCount(), 0);
}

TEST_F(BackupOnDevice, HostRestoreSendsTheBackupInParts)
{
    // 20000 bytes: the opening request holds the type byte 00 alone, then
    // three parts of 7424, 7424 and 5152 bytes counting down 2, 1, 0.
    auto& m = Start();
    std::vector<uint8_t> backup(20000);
    for (size_t i = 0; i < backup.size(); ++i)
        backup[i] = uint8_t(i * 5 + 9);
    std::vector<int> activity;
    device->SetHandler(0x22, [&](const sim::SimRequest&) {
        activity.push_back(TimingCriticalActivityCount());
        return SimReply::Ok();
    });
    EXPECT_EQ(m.Restore(0, backup.data(), uint32_t(backup.size())), 0x9000);

    const auto requests = device->RequestsFor(0x22);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(ModuleOnDevice::Unpadded(requests[0].data), std::vector<uint8_t>{0x00});
    EXPECT_EQ(requests[0].p1, std::vector<uint8_t>{0});
    const size_t sizes[] = {7424, 7424, 5152};
    std::vector<uint8_t> joined;
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(requests[i].p1, std::vector<uint8_t>{uint8_t(3 - i)});
        EXPECT_FALSE(requests[i].marker);
        ASSERT_GE(requests[i].data.size(), sizes[i - 1]);
        joined.insert(joined.end(), requests[i].data.begin(), requests[i].data.begin() + sizes[i - 1]);
    }
    EXPECT_EQ(joined, backup);
    // The replies to the second and third part are awaited for 10000 ms,
    // the first for 2000 ms (bytes left unsent after each: 12576, 5152, 0).
    const size_t after[] = {12576, 5152, 0};
    const int waits[] = {2000, 10000, 10000};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(DeviceModuleHW::MultiPartWait(i, after[i], DeviceModuleHW::kRestoreFirstWaitMs,
                                                DeviceModuleHW::kRestoreFinalWaitMs),
                  waits[i])
            << i;
    // The activity is held from the opening request to the last part.
    EXPECT_EQ(activity, std::vector<int>(4, 1));
    EXPECT_EQ(TimingCriticalActivityCount(), 0);
    EXPECT_TRUE(device->Violations().empty());
}

TEST_F(BackupOnDevice, RestoreFailures)
{
    std::vector<uint8_t> backup(20000, 0x3C);
    struct Row {
        const char* why;
        uint8_t type;
        bool withData;
        std::function<void(sim::SimDevice&, TestModuleHW&)> script;
        uint16_t answer;
        size_t requests; // INS 0x22 requests the device saw
    } rows[] = {
        {"no data", 0, false, [](sim::SimDevice&, TestModuleHW&) {}, 0x6AF0, 0},
        {"no data for a card restore", 1, false, [](sim::SimDevice&, TestModuleHW&) {}, 0x6AF0, 0},
        {"no current channel", 0, true, [](sim::SimDevice&, TestModuleHW& m) { m.SelectChannelNumber(9); },
         0x6901, 0},
        {"the channel was closed", 0, true, [](sim::SimDevice&, TestModuleHW& m) { m.Channel()->Close(); },
         0x6901, 0},
        {"the device is gone", 0, true, [](sim::SimDevice& d, TestModuleHW&) { d.Unplug(); }, 0x6501, 0},
        {"the opening request is refused", 0, true,
         [](sim::SimDevice& d, TestModuleHW&) { d.PushReply(0x22, SimReply::Status(0x6985)); }, 0x6985, 1},
        {"no reply to the opening request", 0, true,
         [](sim::SimDevice& d, TestModuleHW&) { d.InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x22}); },
         0x6700, 1},
        {"the second part is refused", 0, true,
         [](sim::SimDevice& d, TestModuleHW&) {
             d.PushReply(0x22, SimReply::Ok());
             d.PushReply(0x22, SimReply::Ok());
             d.PushReply(0x22, SimReply::Status(0x6A80));
         },
         0x6A80, 3},
        {"a refused card restore", 1, true,
         [](sim::SimDevice& d, TestModuleHW&) { d.PushReply(0x22, SimReply::Status(0x6A88)); }, 0x6A88, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        auto& m = Restart();
        row.script(*device, m);
        // A card restore names its backup: a few bytes.
        const uint32_t length = row.type == 0 ? uint32_t(backup.size()) : 5;
        EXPECT_EQ(m.Restore(row.type, row.withData ? backup.data() : nullptr, length), row.answer);
        EXPECT_EQ(device->RequestsFor(0x22).size(), row.requests);
        EXPECT_EQ(TimingCriticalActivityCount(), 0) << "every begin has its end";
    }
}

TEST_F(BackupOnDevice, RestoreHoldsTheChannelForTheWholeUpload)
{
    // The device keeps the opening request pending; a command from another
    // thread must wait until the last part has its reply.
    auto& m = Start();
    device->PushReply(0x22, SimReply::Held(SimReply::Ok()));
    device->SetReply(0x24, SimReply::Ok());
    std::vector<uint8_t> backup(9000, 0x77);

    uint16_t restored = 0;
    std::thread restore([&] { restored = m.Restore(0, backup.data(), uint32_t(backup.size())); });
    ASSERT_TRUE(device->WaitForRequests(0x40, 1, 90s)) << "the restore waits for its pending reply";
    EXPECT_EQ(TimingCriticalActivityCount(), 1) << "held during the wait";

    uint16_t formatted = 0;
    std::thread format([&] { formatted = m.FormatSDCard(); });
    EXPECT_FALSE(device->WaitForRequests(0x24, 1, 200ms)) << "no command gets between the restore's requests";
    device->ReleasePending();
    restore.join();
    format.join();

    EXPECT_EQ(restored, 0x9000);
    EXPECT_EQ(formatted, 0x9000);
    std::vector<uint8_t> order;
    for (const auto& request : device->Requests())
        if (request.ins == 0x22 || request.ins == 0x24)
            order.push_back(request.ins);
    EXPECT_EQ(order, (std::vector<uint8_t>{0x22, 0x22, 0x22, 0x24}));
    EXPECT_EQ(TimingCriticalActivityCount(), 0);
}

// ---------------------------------------------------------------------------
// Formatting the card
// ---------------------------------------------------------------------------

TEST_F(BackupOnDevice, FormatSDCard)
{
    auto& m = Start();
    device->SetReply(0x24, SimReply::Ok());
    EXPECT_EQ(m.FormatSDCard(), 0x9000);
    const auto requests = device->RequestsFor(0x24);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].data.empty());
    EXPECT_FALSE(requests[0].marker);

    device->SetReply(0x24, SimReply::Status(0x6581));
    EXPECT_EQ(m.FormatSDCard(), 0x6581);
    m.SelectChannelNumber(3);
    EXPECT_EQ(m.FormatSDCard(), 0x6901);
}

// ---------------------------------------------------------------------------
// Erasing backups
// ---------------------------------------------------------------------------

TEST(EraseResults, ReadEraseResults)
{
    using R = std::vector<std::pair<std::string, int>>;
    struct Row {
        const char* why;
        std::string reply;
        uint16_t status;
        R results; // {"untouched", 9} when the results must stay as they were
    } rows[] = {
        {"two results", R"([{"name":"a","status":0},{"name":"b","status":1}])", 0x9000, {{"a", 0}, {"b", 1}}},
        {"elements that are not results are skipped",
         R"([1,"a",{"name":"n"},{"status":2},{"name":3,"status":2},{"name":"s","status":"2"},{"name":"ok","status":2}])",
         0x9000, {{"ok", 2}}},
        {"the low 8 bits of the status", R"([{"name":"x","status":258},{"name":"y","status":-1}])", 0x9000,
         {{"x", 2}, {"y", 255}}},
        {"a fractional status by its integer part; one no integer holds is skipped",
         R"([{"name":"f","status":1.0},{"name":"g","status":2.9},{"name":"h","status":1e300}])", 0x9000,
         {{"f", 1}, {"g", 2}}},
        {"status above 2^63", R"([{"name":"u","status":18446744073709551615}])", 0x9000, {{"u", 255}}},
        {"an empty array", "[]", 0x9000, {}},
        {"byte-order mark and padding", "\xEF\xBB\xBF[{\"name\":\"p\",\"status\":0}]    ", 0x9000, {{"p", 0}}},
        {"an object, not an array", R"({"name":"a","status":0})", 0x6A80, {{"untouched", 9}}},
        {"not JSON", R"([{"name":"a")", 0x6602, {{"untouched", 9}}},
        {"no data", "", 0x6602, {{"untouched", 9}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        std::vector<backupEraseResultS> results = {{"untouched", 9}};
        EXPECT_EQ(DeviceModuleHW::ReadEraseResults(Bytes(row.reply), &results), row.status);
        R got;
        for (const auto& result : results)
            got.emplace_back(result.name, result.result);
        EXPECT_EQ(got, row.results);
    }
    EXPECT_EQ(DeviceModuleHW::ReadEraseResults(Bytes("[]"), nullptr), 0x6AF0);
}

TEST_F(BackupOnDevice, EraseBackupsRequest)
{
    struct Row {
        const char* why;
        std::vector<std::string> names;
        std::string request;
    } rows[] = {
        {"two names", {"a", "b"}, R"({"backups":["a","b"]})"},
        {"empty names are left out", {"", "a", ""}, R"({"backups":["a"]})"},
        {"nothing but empty names sends one empty text", {"", ""}, R"({"backups":[""]})"},
        {"names are JSON-escaped (RFC 8259)",
         {"q\"uote", "back\\slash", "line\nfeed", std::string("nul\0x\x01", 6), "caf\xC3\xA9"},
         R"({"backups":["q\"uote","back\\slash","line\nfeed","nul\u0000x\u0001","caf)"
         "\xC3\xA9\"]}"},
        {"a name that tries to end the array", {R"(a"],"x":[")"}, R"({"backups":["a\"],\"x\":[\""]})"},
    };
    auto& m = Start();
    device->SetReply(0x25, SimReply::Ok("[]"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->ClearRequests();
        std::vector<backupEraseResultS> results;
        EXPECT_EQ(m.EraseBackups(&row.names, &results), 0x9000);
        const auto requests = device->RequestsFor(0x25);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Text(), row.request);
        EXPECT_TRUE(requests[0].marker);
    }
}

TEST_F(BackupOnDevice, EraseBackupsReplies)
{
    const std::string two = R"([{"name":"a","status":0},{"name":"b","status":1}])";
    struct Row {
        const char* why;
        SimReply reply;
        uint16_t answer;
        std::vector<std::string> names; // of the results afterwards
    } rows[] = {
        {"0x9000 with results", SimReply::Ok(two), 0x9000, {"a", "b"}},
        {"0x6A80 with two results returns both", SimReply::Status(0x6A80, two), 0x6A80, {"a", "b"}},
        {"0x6A80 that is not an array", SimReply::Status(0x6A80, "{}"), 0x6A80, {"untouched"}},
        {"0x9000 that is not JSON", SimReply::Ok("[{"), 0x6602, {"untouched"}},
        {"0x6A80 that is not JSON", SimReply::Status(0x6A80), 0x6602, {"untouched"}},
        {"another status leaves the results", SimReply::Status(0x6985, two), 0x6985, {"untouched"}},
    };
    auto& m = Start();
    const std::vector<std::string> names = {"a", "b"};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->SetReply(0x25, row.reply);
        std::vector<backupEraseResultS> results = {{"untouched", 9}};
        EXPECT_EQ(m.EraseBackups(&names, &results), row.answer);
        std::vector<std::string> got;
        for (const auto& result : results)
            got.push_back(result.name);
        EXPECT_EQ(got, row.names);
        if (row.names.size() == 2) {
            EXPECT_EQ(results[0].result, 0);
            EXPECT_EQ(results[1].result, 1);
        }
    }

    // No names: 0x9000 at once, nothing sent, the results as they were.
    device->ClearRequests();
    const std::vector<std::string> none;
    std::vector<backupEraseResultS> results = {{"untouched", 9}};
    EXPECT_EQ(m.EraseBackups(&none, &results), 0x9000);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(m.EraseBackups(nullptr, &results), 0x6AF0);
    EXPECT_EQ(m.EraseBackups(&names, nullptr), 0x6AF0);
    EXPECT_TRUE(device->RequestsFor(0x25).empty());

    device->InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x25});
    EXPECT_EQ(m.EraseBackups(&names, &results), 0x6700);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(TimingCriticalActivityCount(), 0);
}

} // namespace
