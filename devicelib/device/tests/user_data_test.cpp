// Wallet user data and status flags against the simulated device: the
// request texts byte for byte, the reply readers, the caller's buffer and
// the refusals that happen before anything is sent.
//
// Base58 values come from draft-msporny-base58 (section 5, test vectors),
// cross-checked with a from-the-definition encoder in Python:
//   "Hello World!"            -> "2NEpo7TZRRrLZSi2U"
//   00 00 28 7f b4 cd         -> "11233QC4"

#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using devtest::ModuleOnDevice;
using sim::SimReply;

constexpr const char* kBtcAddress = "1BoatSLRHtKNngkdXEeobR76b53LETtpyT";
constexpr walletTypeE kNameless = static_cast<walletTypeE>(0x00000FFF);

class UserData : public ModuleOnDevice {
protected:
    void SetUp() override
    {
        ModuleOnDevice::SetUp();
        m = &Start();
        ASSERT_TRUE(m->IsReady());
        device->ClearRequests();
    }
    std::vector<sim::SimRequest> Sent(uint8_t ins) const { return device->RequestsFor(ins); }
    static std::string AsText(const uint8_t* data, size_t length)
    {
        return std::string(reinterpret_cast<const char*>(data), length);
    }

    devtest::TestModuleHW* m = nullptr;
};

// ---------------------------------------------------------------------------
// Reading user data
// ---------------------------------------------------------------------------

TEST_F(UserData, ReadsUserDataExtraFieldsAndPasswordId)
{
    device->SetReply(0x0B, SimReply::Ok(R"({"userData":"2NEpo7TZRRrLZSi2U","extraFields":{ "chain" : [1, 2] },)"
                                        R"("passId":300})"));
    uint8_t buffer[64];
    uint16_t length = sizeof buffer;
    uint16_t userLength = 0xAAAA;
    uint8_t passId = 0xAA;
    ASSERT_EQ(m->WalletUserData(WT_bitCoin, kBtcAddress, buffer, &length, &userLength, &passId), 0x9000);
    EXPECT_EQ(AsText(buffer, length), std::string("Hello World!") + R"({"chain":[1,2]})");
    EXPECT_EQ(userLength, 12);
    EXPECT_EQ(passId, 300 & 0xFF) << "the low 8 bits";

    const auto sent = Sent(0x0B);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Text(), R"({"type":"BitCoin1","wallet":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT"})");
    EXPECT_TRUE(sent[0].marker);
}

TEST_F(UserData, ReplyVariants)
{
    struct Row {
        const char* why;
        const char* reply;
        uint16_t status;
        std::string content; // user data bytes then the extra fields text
        uint16_t userLength;
        uint8_t passId;
    } rows[] = {
        {"empty user data and an empty object", R"({"userData":"","extraFields":{}})", 0x9000, "{}", 0, 0},
        {"leading zero bytes survive", R"({"userData":"11233QC4"})", 0x9000,
         std::string("\x00\x00\x28\x7f\xb4\xcd", 6), 6, 0},
        {"a byte-order mark and the cipher's padding", "\xEF\xBB\xBF{\"userData\":\"2NEpo7TZRRrLZSi2U\"}   ",
         0x9000, "Hello World!", 12, 0},
        {"a negative password id reads as none", R"({"userData":"","passId":-1})", 0x9000, "", 0, 0},
        {"a password id that is not an integer", R"({"userData":"","passId":"7"})", 0x9000, "", 0, 0},
        {"extra fields that are not an object are still written back", R"({"userData":"","extraFields":[ 1 ]})",
         0x9000, "[1]", 0, 0},
        {"extra fields without user data", R"({"extraFields":{}})", 0x6A80, "", 0, 0},
        {"user data that is not a string", R"({"userData":12})", 0x6A80, "", 0, 0},
        {"user data that is not Base58", R"({"userData":"0OIl"})", 0x6A80, "", 0, 0},
        {"a reply that is not an object", R"(["userData"])", 0x6A80, "", 0, 0},
        {"a reply that is not JSON", R"({"userData":)", 0x6602, "", 0, 0},
        {"an empty reply", "", 0x6602, "", 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->SetReply(0x0B, SimReply::Ok(row.reply));
        uint8_t buffer[64];
        std::memset(buffer, 0xEE, sizeof buffer);
        uint16_t length = sizeof buffer;
        uint16_t userLength = 0xAAAA;
        uint8_t passId = 0xAA;
        ASSERT_EQ(m->WalletUserData(WT_bitCoin, kBtcAddress, buffer, &length, &userLength, &passId), row.status);
        if (row.status != 0x9000) {
            EXPECT_EQ(length, sizeof buffer) << "outputs untouched";
            EXPECT_EQ(userLength, 0xAAAA);
            EXPECT_EQ(passId, 0xAA);
            continue;
        }
        EXPECT_EQ(AsText(buffer, length), row.content);
        EXPECT_EQ(userLength, row.userLength);
        EXPECT_EQ(passId, row.passId);
    }
}

TEST_F(UserData, CallerBufferSizes)
{
    device->SetReply(0x0B, SimReply::Ok(R"({"userData":"2NEpo7TZRRrLZSi2U","extraFields":{"a":1}})"));
    const std::string expected = std::string("Hello World!") + R"({"a":1})"; // 19 bytes

    std::vector<uint8_t> buffer(expected.size(), 0);
    uint16_t length = static_cast<uint16_t>(expected.size());
    uint16_t userLength = 0;
    ASSERT_EQ(m->WalletUserData(WT_bitCoin, kBtcAddress, buffer.data(), &length, &userLength, nullptr), 0x9000)
        << "a capacity equal to the size, optional outputs left out";
    EXPECT_EQ(AsText(buffer.data(), length), expected);
    EXPECT_EQ(userLength, 12);

    std::vector<uint8_t> small(expected.size() - 1, 0xEE);
    length = static_cast<uint16_t>(small.size());
    userLength = 0xAAAA;
    EXPECT_EQ(m->WalletUserData(WT_bitCoin, kBtcAddress, small.data(), &length, &userLength, nullptr), 0x6700);
    EXPECT_EQ(length, expected.size()) << "the size needed";
    EXPECT_EQ(userLength, 0xAAAA);
    EXPECT_EQ(small, std::vector<uint8_t>(expected.size() - 1, 0xEE)) << "nothing copied";

    length = 100;
    EXPECT_EQ(m->WalletUserData(WT_bitCoin, kBtcAddress, nullptr, &length, nullptr, nullptr), 0x6AF0);
    EXPECT_EQ(length, expected.size()) << "the size is written before the missing buffer is noticed";

    EXPECT_EQ(m->WalletUserData(WT_bitCoin, kBtcAddress, buffer.data(), nullptr, nullptr, nullptr), 0x6AF0);
    EXPECT_EQ(Sent(0x0B).size(), 3u) << "no length, no exchange";
}

TEST_F(UserData, DataThatDoesNotFitSixteenBitsIsRefused)
{
    // 40,000 zero bytes ("1" is Base58's zero byte) and 30,000 bytes of extra
    // fields: each fits 16 bits, together they do not, so no size could be
    // reported that is not wrapped.
    const std::string big = R"({"userData":")" + std::string(40000, '1') + R"(","extraFields":{"x":")"
                            + std::string(30000, 'a') + "\"}}";
    device->SetReply(0x0B, SimReply::Ok(big));
    std::vector<uint8_t> buffer(0xFFFF);
    uint16_t length = 0xFFFF;
    EXPECT_EQ(m->WalletUserData(WT_bitCoin, kBtcAddress, buffer.data(), &length, nullptr, nullptr), 0x6A80);
    EXPECT_EQ(length, 0xFFFF);

    // Just below the limit the data is answered whole.
    const std::string fits = R"({"userData":")" + std::string(40000, '1') + R"(","extraFields":{"x":")"
                             + std::string(0xFFFF - 40000 - 8, 'a') + "\"}}";
    device->SetReply(0x0B, SimReply::Ok(fits));
    uint16_t userLength = 0;
    ASSERT_EQ(m->WalletUserData(WT_bitCoin, kBtcAddress, buffer.data(), &length, &userLength, nullptr), 0x9000);
    EXPECT_EQ(length, 0xFFFF);
    EXPECT_EQ(userLength, 40000);
}

TEST_F(UserData, DeviceFailuresLeaveTheOutputsAlone)
{
    struct Row {
        const char* why;
        std::function<void(sim::SimDevice&)> script;
        uint16_t status;
    } rows[] = {
        {"no reply in time",
         [](sim::SimDevice& d) { d.InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x0B}); }, 0x6700},
        {"a device status passes unchanged", [](sim::SimDevice& d) { d.SetReply(0x0B, SimReply::Status(0x6A88)); },
         0x6A88},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->SetReply(0x0B, SimReply::Ok(R"({"userData":"2NEpo7TZRRrLZSi2U"})"));
        row.script(*device);
        uint8_t buffer[16] = {};
        uint16_t length = 5;
        uint16_t userLength = 0xAAAA;
        uint8_t passId = 0xAA;
        EXPECT_EQ(m->WalletUserData(WT_bitCoin, kBtcAddress, buffer, &length, &userLength, &passId), row.status);
        EXPECT_EQ(length, 5);
        EXPECT_EQ(userLength, 0xAAAA);
        EXPECT_EQ(passId, 0xAA);
    }
}

TEST_F(UserData, AddressesAndNamesOfTheRequest)
{
    device->SetReply(0x0B, SimReply::Ok(R"({"userData":""})"));
    const std::string hex = "0x52908400098527886E0F7030069857D2E4169EE7"; // EIP-55 test address
    const std::string legacy = owner.velas.AddressToType(hex, AT_VelasLegacy, "");
    ASSERT_FALSE(legacy.empty());

    uint8_t buffer[8];
    uint16_t length = sizeof buffer;
    EXPECT_EQ(m->WalletUserData(WT_velas, hex.c_str(), buffer, &length, nullptr, nullptr), 0x9000);
    length = sizeof buffer;
    EXPECT_EQ(m->WalletUserData(kNameless, nullptr, buffer, &length, nullptr, nullptr), 0x9000)
        << "no address: sent even for a type without a name";
    length = sizeof buffer;
    EXPECT_EQ(m->WalletUserData(kNameless, kBtcAddress, buffer, &length, nullptr, nullptr), 0x6A80)
        << "an address of a type without a name is not sent";

    const auto sent = Sent(0x0B);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Text(), R"({"type":"Velas__1","wallet":")" + legacy + R"("})") << "the device's form";
    EXPECT_EQ(sent[1].Text(), R"({"type":"","wallet":""})");
}

// ---------------------------------------------------------------------------
// Writing user data
// ---------------------------------------------------------------------------

TEST_F(UserData, SetWalletUserDataRequests)
{
    const std::string hello = "Hello World!";
    const auto* helloBytes = reinterpret_cast<const uint8_t*>(hello.data());
    const uint8_t zeros[] = {0x00, 0x00, 0x28, 0x7f, 0xb4, 0xcd};
    struct Row {
        const char* why;
        walletTypeE type;
        const char* address;
        const uint8_t* data;
        uint16_t length;
        const char* extraFields;
        std::string request;
    } rows[] = {
        {"bytes and extra fields written back compact", WT_bitCoin, kBtcAddress, helloBytes, 12,
         " {\n \"memo\" : \"a\\\"b\",\t\"n\": [1, 2] } ",
         R"({"type":"BitCoin1","wallet":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT","userData":"2NEpo7TZRRrLZSi2U",)"
         R"("extraFields":{"memo":"a\"b","n":[1,2]}})"},
        {"no extra fields: no member", WT_bitCoin, kBtcAddress, zeros, 6, nullptr,
         R"({"type":"BitCoin1","wallet":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT","userData":"11233QC4"})"},
        {"empty extra fields: no member", WT_bitCoin, kBtcAddress, zeros, 6, "",
         R"({"type":"BitCoin1","wallet":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT","userData":"11233QC4"})"},
        {"no bytes", WT_bitCoin, kBtcAddress, nullptr, 0, "{}",
         R"({"type":"BitCoin1","wallet":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT","userData":"","extraFields":{}})"},
        {"sent unchecked: a type without a name, no address", kNameless, nullptr, helloBytes, 12, nullptr,
         R"({"type":"","wallet":"","userData":"2NEpo7TZRRrLZSi2U"})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->ClearRequests();
        device->SetReply(0x0C, SimReply::Ok());
        EXPECT_EQ(m->SetWalletUserData(row.type, row.address, row.data, row.length, row.extraFields), 0x9000);
        const auto sent = Sent(0x0C);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Text(), row.request);
        EXPECT_FALSE(sent[0].marker);
    }

    device->SetReply(0x0C, SimReply::Status(0x6A88));
    EXPECT_EQ(m->SetWalletUserData(WT_bitCoin, kBtcAddress, helloBytes, 12, nullptr), 0x6A88)
        << "the device's status unchanged";
}

TEST_F(UserData, ExtraFieldsThatAreNotOneObjectAreNotSent)
{
    device->SetReply(0x0C, SimReply::Ok());
    const char* refused[] = {
        R"({"a":1},"type":"Ethereum")", // would add a member to our object
        R"({"a":1}} )",
        R"({"a":)",
        R"([1,2])",
        "1",
        "\"text\"",
        "null",
        " ",
    };
    const uint8_t byte = 7;
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(m->SetWalletUserData(WT_bitCoin, kBtcAddress, &byte, 1, text), 0x6AF0);
    }
    EXPECT_EQ(m->SetWalletUserData(WT_bitCoin, kBtcAddress, nullptr, 3, nullptr), 0x6AF0)
        << "a length without its bytes";
    EXPECT_TRUE(Sent(0x0C).empty());
}

// ---------------------------------------------------------------------------
// Status flags
// ---------------------------------------------------------------------------

TEST(WalletStatusFromJson, FlagsOfAnObject)
{
    struct Row {
        const char* json;
        uint16_t flags;
    } rows[] = {
        {R"({"hidden":0,"secure":0,"backedUp":0})", 0x0},
        {R"({"hidden":1,"secure":0,"backedUp":0})", 0x1},
        {R"({"hidden":0,"secure":1,"backedUp":0})", 0x2},
        {R"({"hidden":0,"secure":0,"backedUp":1})", 0x4},
        {R"({"backedUp":1,"secure":1,"hidden":1,"other":1})", 0x7},
        // Only the integer 1 sets a flag.
        {R"({"hidden":2,"secure":"1","backedUp":true})", 0x0},
        {R"({"hidden":1.0,"secure":-1,"backedUp":null})", 0x0},
        // One member missing: unread.
        {R"({"hidden":1,"backedUp":0})", 0xFFFF},
        {R"({"secure":1,"backedUp":0})", 0xFFFF},
        {R"({"hidden":1,"secure":1})", 0xFFFF},
        {R"({})", 0xFFFF},
        {R"([1,1,1])", 0xFFFF},
        {R"(7)", 0xFFFF},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        rapidjson::Document document;
        document.Parse(row.json);
        ASSERT_FALSE(document.HasParseError());
        EXPECT_EQ(DeviceModuleHW::WalletStatusFromJson(document), row.flags);
    }
}

TEST_F(UserData, WalletStatusReads)
{
    struct Row {
        const char* why;
        SimReply reply;
        uint16_t status;
        uint16_t stored;
    } rows[] = {
        {"all three members", SimReply::Ok(R"({"hidden":1,"backedUp":1,"secure":0})"), 0x9000, 0x5},
        {"secure missing", SimReply::Ok(R"({"hidden":1,"backedUp":0})"), 0x6A80, 0xFFFF},
        {"not JSON", SimReply::Ok(R"({"hidden":1,)"), 0x6602, 0x1234},
        {"a device status", SimReply::Status(0x6A88), 0x6A88, 0x1234},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->ClearRequests();
        device->SetReply(0x0E, row.reply);
        uint16_t stored = 0x1234;
        EXPECT_EQ(m->WalletStatus(WT_bitCoin, kBtcAddress, &stored), row.status);
        EXPECT_EQ(stored, row.stored);
        const auto sent = Sent(0x0E);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Text(), R"({"type":"BitCoin1","wallet":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT"})");
        EXPECT_TRUE(sent[0].marker);
    }
}

TEST_F(UserData, StatusArgumentsRefusedBeforeAnyExchange)
{
    uint16_t stored = 0x1234;
    EXPECT_EQ(m->WalletStatus(WT_bitCoin, kBtcAddress, nullptr), 0x6AF0);
    EXPECT_EQ(m->WalletStatus(WT_bitCoin, nullptr, &stored), 0x6AF0);
    EXPECT_EQ(m->WalletStatus(WT_bitCoin, "", &stored), 0x6AF0);
    EXPECT_EQ(m->WalletStatus(kNameless, kBtcAddress, &stored), 0x6AF0);
    EXPECT_EQ(stored, 0x1234);
    EXPECT_EQ(m->SetWalletStatus(WT_bitCoin, nullptr, 1, 1), 0x6AF0);
    EXPECT_EQ(m->SetWalletStatus(WT_bitCoin, "", 1, 1), 0x6AF0);
    EXPECT_EQ(m->SetWalletStatus(kNameless, kBtcAddress, 1, 1), 0x6AF0);
    EXPECT_TRUE(device->Requests().empty());
}

TEST_F(UserData, SetWalletStatusRequests)
{
    const std::string head = R"({"type":"BitCoin1","wallet":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT","status":)";
    struct Row {
        uint16_t status;
        uint16_t mask;
        const char* flags; // nullptr: nothing is sent
    } rows[] = {
        {0x4, 0x4, R"({"backedUp":1})"},
        {0x0, 0x4, R"({"backedUp":0})"},
        {0x5, 0x7, R"({"hidden":1,"backedUp":1,"secure":0})"},
        {0x2, 0x3, R"({"hidden":0,"secure":1})"},
        {0xFFFF, 0x8 | 0x2, R"({"secure":1})"},
        {0x7, 0x0, nullptr},
        {0x7, 0xFFF8, nullptr},
    };
    device->SetReply(0x0F, SimReply::Ok());
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "status " << row.status << " mask " << row.mask);
        device->ClearRequests();
        EXPECT_EQ(m->SetWalletStatus(WT_bitCoin, kBtcAddress, row.status, row.mask), 0x9000);
        const auto sent = Sent(0x0F);
        if (row.flags == nullptr) {
            EXPECT_TRUE(device->Requests().empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Text(), head + row.flags + "}");
        EXPECT_FALSE(sent[0].marker);
    }

    device->SetReply(0x0F, SimReply::Status(0x6982));
    EXPECT_EQ(m->SetWalletStatus(WT_bitCoin, kBtcAddress, 1, 1), 0x6982);
}

} // namespace
