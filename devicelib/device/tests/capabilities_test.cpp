// What the device supports, asked through the real channel and session of
// the simulated device: the seven name-list queries, their caches, the
// result-buffer convention, the address forms with their default, and that a
// failed exchange is never kept as the device's answer.

#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using devtest::ModuleOnDevice;
using devtest::TestModuleHW;
using sim::SimReply;

// A JSON object with one array of texts under key.
std::string NameReply(const std::string& key, const std::vector<std::string>& names)
{
    std::string json = "{\"" + key + "\":[";
    for (size_t i = 0; i < names.size(); ++i)
        json += (i ? ",\"" : "\"") + names[i] + "\"";
    return json + "]}";
}

// One member of the family behind a common face: capacity in, values out.
using Query = std::function<uint16_t(TestModuleHW&, uint16_t capacity, std::vector<uint32_t>* values)>;

template <typename Element>
Query BufferQuery(uint16_t (DeviceModuleHW::*op)(Element*, uint16_t*))
{
    return [op](TestModuleHW& m, uint16_t capacity, std::vector<uint32_t>* values) {
        std::vector<Element> buffer(capacity + 1u, Element(0xEE));
        uint16_t count = capacity;
        const uint16_t status = (m.*op)(buffer.data(), &count);
        values->assign(buffer.begin(), buffer.begin() + (status == 0x9000 ? count : 0));
        return status;
    };
}

struct Member {
    const char* name;
    uint8_t ins;
    const char* key;
    Query query;
    bool kept;
};

const std::vector<Member>& Family()
{
    static const std::vector<Member> family = {
        {"PkProtocols", 0x02, "pkProtocols", BufferQuery(&DeviceModuleHW::PkProtocols), true},
        {"HashingAlgorithms", 0x03, "hashingAlgorithms", BufferQuery(&DeviceModuleHW::HashingAlgorithms), true},
        {"SymmetricalAlgorithms", 0x04, "symmetricalAlgorithms",
         BufferQuery(&DeviceModuleHW::SymmetricalAlgorithms), true},
        {"WalletTypes", 0x05, "walletTypes", BufferQuery(&DeviceModuleHW::WalletTypes), true},
        {"SavedWalletTypes", 0x06, "savedWalletTypes", BufferQuery(&DeviceModuleHW::SavedWalletTypes), false},
        {"ExchangeSignatureTypes", 0x13, "exchangeSignatures",
         [](TestModuleHW& m, uint16_t, std::vector<uint32_t>* values) {
             *values = m.ExchangeSignatureTypes();
             return uint16_t(0x9000);
         },
         true},
    };
    return family;
}

const Member& Find(const char* name)
{
    for (const auto& member : Family())
        if (std::string(member.name) == name)
            return member;
    throw std::logic_error(name);
}

// ---------------------------------------------------------------------------
// The name tables: every known name maps to the value the device protocol
// gives it, unknown names and names of the wrong length are skipped.
// ---------------------------------------------------------------------------

TEST_F(ModuleOnDevice, EveryMemberMapsItsNamesAndSkipsOthers)
{
    struct Row {
        const char* member;
        std::vector<std::string> names;
        std::vector<uint32_t> values;
    } rows[] = {
        {"PkProtocols", {"ECDSAsec", "ED25519s", "Schnorr1"}, {0, 1}},
        {"HashingAlgorithms",
         {"SHA2_256", "RIPEM160", "RIPEM256", "KECCA256", "STRIB256", "SHA3_256", "SHA2_512", "GROES512", "BLAKE2B_",
          "MD5_____"},
         {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"SymmetricalAlgorithms", {"AES256_2", "AES256_1"}, {0}},
        {"ExchangeSignatureTypes", {"CHANGE01", "CHGNOW01", "CHGHER01", "URL_REF1", "CHANGE02"}, {0, 1, 2, 3}},
        {"WalletTypes", {"BitCoin1", "Ethereum", "NoSuchC1", "Velas__1"}, {0x0, 0x1000000, 0xC0000}},
        {"SavedWalletTypes", {"Cardano1", "BcCash01"}, {0xE0000, 0x1}},
        // A name matches only with exactly 8 characters.
        {"PkProtocols", {"ECDSAsecX", "ECDSAse", "ecdsasec", "", "ED25519s"}, {1}},
        {"WalletTypes", {"BitCoin", "BitCoin1 ", "BitCoin1"}, {0x0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.member);
        auto& m = Restart();
        const Member& member = Find(row.member);
        device->SetReply(member.ins, SimReply::Ok(NameReply(member.key, row.names)));
        device->ClearRequests();

        std::vector<uint32_t> values;
        EXPECT_EQ(member.query(m, 16, &values), 0x9000);
        EXPECT_EQ(values, row.values);

        const auto requests = device->RequestsFor(member.ins);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Text(), "") << "the queries carry no request";
        EXPECT_TRUE(requests[0].marker);
        EXPECT_EQ(requests[0].cla, 0x69);
    }
}

TEST_F(ModuleOnDevice, NonTextElementsAreSkipped)
{
    auto& m = Start();
    device->SetReply(0x02, SimReply::Ok(R"({"pkProtocols":[1,null,{"a":"ECDSAsec"},["ED25519s"],"ED25519s"]})"));
    std::vector<uint32_t> values;
    EXPECT_EQ(Find("PkProtocols").query(m, 4, &values), 0x9000);
    EXPECT_EQ(values, (std::vector<uint32_t>{1}));
}

// ---------------------------------------------------------------------------
// Caches
// ---------------------------------------------------------------------------

TEST_F(ModuleOnDevice, AKeptListAnswersWithoutTheDevice)
{
    for (const auto& member : Family()) {
        SCOPED_TRACE(member.name);
        auto& m = Restart();
        // The two values of each table that come first.
        const std::vector<std::string> names =
            member.ins == 0x02   ? std::vector<std::string>{"ECDSAsec", "ED25519s"}
            : member.ins == 0x03 ? std::vector<std::string>{"SHA2_256", "SHA2_512"}
            : member.ins == 0x04 ? std::vector<std::string>{"AES256_1", "AES256_1"}
            : member.ins == 0x13 ? std::vector<std::string>{"CHANGE01", "URL_REF1"}
                                 : std::vector<std::string>{"BitCoin1", "Ethereum"};
        device->SetReply(member.ins, SimReply::Ok(NameReply(member.key, names)));
        device->ClearRequests();

        std::vector<uint32_t> first;
        std::vector<uint32_t> second;
        if (member.ins == 0x13) {
            member.query(m, 0, &first);
            member.query(m, 0, &second);
            EXPECT_EQ(first, (std::vector<uint32_t>{0, 3}));
        } else {
            // Two values and a capacity of 1: 0x6700 with count 2; then a
            // capacity of 2 gets them.
            EXPECT_EQ(member.query(m, 1, &first), 0x6700);
            EXPECT_EQ(member.query(m, 2, &second), 0x9000);
        }
        EXPECT_EQ(second.size(), 2u);
        EXPECT_EQ(device->RequestsFor(member.ins).size(), member.kept ? 1u : 2u);
    }
}

TEST_F(ModuleOnDevice, CountFollowsTheResultBufferConvention)
{
    auto& m = Start();
    device->SetReply(0x02, SimReply::Ok(R"({"pkProtocols":["ECDSAsec","ED25519s"]})"));

    uint16_t count = 1;
    uint8_t buffer[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(m.PkProtocols(buffer, &count), 0x6700);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(buffer[0], 0xEE) << "nothing is copied when it does not fit";

    count = 2;
    EXPECT_EQ(m.PkProtocols(nullptr, &count), 0x6AF0) << "the buffer is missing";
    EXPECT_EQ(count, 2);

    count = 3;
    EXPECT_EQ(m.PkProtocols(buffer, &count), 0x9000);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(buffer[1], 1);
    EXPECT_EQ(buffer[2], 0xEE) << "nothing past the list is written";

    device->ClearRequests();
    EXPECT_EQ(m.PkProtocols(buffer, nullptr), 0x6AF0);
    EXPECT_EQ(m.HashingAlgorithms(buffer, nullptr), 0x6AF0);
    EXPECT_EQ(m.SymmetricalAlgorithms(buffer, nullptr), 0x6AF0);
    EXPECT_EQ(m.WalletTypes(nullptr, nullptr), 0x6AF0);
    EXPECT_EQ(m.SavedWalletTypes(nullptr, nullptr), 0x6AF0);
    EXPECT_EQ(m.WalletAddressTypes(WT_bitCoin, buffer, nullptr), 0x6AF0);
    EXPECT_TRUE(device->Requests().empty()) << "a missing count asks nothing";
}

TEST_F(ModuleOnDevice, AnEmptyAnswerIsNotKept)
{
    auto& m = Start();
    device->PushReply(0x05, SimReply::Ok(R"({"walletTypes":[]})"));
    device->PushReply(0x05, SimReply::Ok(R"({"walletTypes":["Unknown1"]})"));
    device->SetReply(0x05, SimReply::Ok(R"({"walletTypes":["Tron___1"]})"));

    uint32_t types[2] = {};
    uint16_t count = 2;
    EXPECT_EQ(m.WalletTypes(types, &count), 0x9000);
    EXPECT_EQ(count, 0);
    count = 2;
    EXPECT_EQ(m.WalletTypes(types, &count), 0x9000);
    EXPECT_EQ(count, 0) << "only unknown names: nothing to keep either";
    count = 2;
    EXPECT_EQ(m.WalletTypes(types, &count), 0x9000);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(types[0], 0xA0000u);
    EXPECT_EQ(device->RequestsFor(0x05).size(), 3u);

    // Once kept, the list does not change.
    count = 2;
    EXPECT_EQ(m.WalletTypes(types, &count), 0x9000);
    EXPECT_EQ(device->RequestsFor(0x05).size(), 3u);
}

TEST_F(ModuleOnDevice, RepliesThatDoNotReadAreNotKept)
{
    struct Row {
        const char* why;
        SimReply reply;
        uint16_t status;
    } rows[] = {
        {"a device status passes unchanged", SimReply::Status(0x6D00), 0x6D00},
        {"not JSON", SimReply::Ok(R"({"hashingAlgorithms":[)"), 0x6602},
        {"no reply data", SimReply::Ok(""), 0x6602},
        {"the key is missing", SimReply::Ok(R"({"hashing":["SHA2_256"]})"), 0x6A80},
        {"the key does not hold an array", SimReply::Ok(R"({"hashingAlgorithms":"SHA2_256"})"), 0x6A80},
        {"not an object", SimReply::Ok(R"(["SHA2_256"])"), 0x6A80},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        auto& m = Restart();
        device->PushReply(0x03, row.reply);
        device->SetReply(0x03, SimReply::Ok(R"({"hashingAlgorithms":["BLAKE2B_"]})"));

        uint8_t buffer[4] = {};
        uint16_t count = 4;
        EXPECT_EQ(m.HashingAlgorithms(buffer, &count), row.status);
        EXPECT_EQ(count, 4) << "the count is not touched";

        // The next call asks again and keeps the good answer.
        EXPECT_EQ(m.HashingAlgorithms(buffer, &count), 0x9000);
        ASSERT_EQ(count, 1);
        EXPECT_EQ(buffer[0], 8);
        EXPECT_EQ(device->RequestsFor(0x03).size(), 2u);

        // ExchangeSignatureTypes has no status: a failure is an empty list.
        device->PushReply(0x13, row.reply);
        device->SetReply(0x13, SimReply::Ok(R"({"exchangeSignatures":["CHGHER01"]})"));
        EXPECT_TRUE(m.ExchangeSignatureTypes().empty());
        EXPECT_EQ(m.ExchangeSignatureTypes(), std::vector<uint32_t>{2});
    }
}

TEST_F(ModuleOnDevice, ByteOrderMarkAndCipherPaddingAreAccepted)
{
    auto& m = Start();
    device->SetReply(0x04, SimReply::Ok("\xEF\xBB\xBF{\"symmetricalAlgorithms\":[\"AES256_1\"]}   "));
    uint8_t buffer[2] = {};
    uint16_t count = 2;
    EXPECT_EQ(m.SymmetricalAlgorithms(buffer, &count), 0x9000);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(buffer[0], 0);
}

TEST_F(ModuleOnDevice, SavedWalletTypesAreAskedEveryTime)
{
    auto& m = Start();
    device->PushReply(0x06, SimReply::Ok(R"({"savedWalletTypes":["BitCoin1"]})"));
    device->SetReply(0x06, SimReply::Ok(R"({"savedWalletTypes":["BitCoin1","Stellar1"]})"));
    uint32_t types[4] = {};
    uint16_t count = 4;
    EXPECT_EQ(m.SavedWalletTypes(types, &count), 0x9000);
    EXPECT_EQ(count, 1);
    count = 4;
    EXPECT_EQ(m.SavedWalletTypes(types, &count), 0x9000);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(types[1], 0x7u);
    EXPECT_EQ(device->RequestsFor(0x06).size(), 2u);
}

// ---------------------------------------------------------------------------
// Address forms
// ---------------------------------------------------------------------------

TEST_F(ModuleOnDevice, AddressFormsAreAskedOncePerWalletType)
{
    auto& m = Start();
    device->SetHandler(0x12, [](const sim::SimRequest& r) {
        if (r.Text() == R"({ "type": "BitCoin1" })")
            return SimReply::Ok(
                R"({"addressTypes":["AddrBase","PubKeyHa","ScriptHa","WPubKeyH","WPubKeyS","Bech32__","Bch1____",)"
                R"("BchPsh1_","AdaByron","AdaShell","XRipple_","Solana__","SolanaTo","VelasLeg","Taproot_"]})");
        return SimReply::Ok(R"({"addressTypes":["VelasLeg","PubKeyHa"]})");
    });

    uint8_t forms[16] = {};
    uint16_t count = 16;
    EXPECT_EQ(m.WalletAddressTypes(WT_bitCoin, forms, &count), 0x9000);
    ASSERT_EQ(count, 14);
    const uint8_t expected[14] = {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 20, 21, 22, 23};
    EXPECT_TRUE(std::equal(expected, expected + 14, forms));

    count = 16;
    EXPECT_EQ(m.WalletAddressTypes(WT_bitCoin, forms, &count), 0x9000);
    EXPECT_EQ(count, 14);
    ASSERT_EQ(device->RequestsFor(0x12).size(), 1u);

    count = 16;
    EXPECT_EQ(m.WalletAddressTypes(WT_velas, forms, &count), 0x9000);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(forms[0], 23);
    EXPECT_EQ(forms[1], 2);

    const auto requests = device->RequestsFor(0x12);
    ASSERT_EQ(requests.size(), 2u);
    // The request is spelled with one space after the brace, after the
    // colon and before the closing brace.
    EXPECT_EQ(requests[0].Text(), R"({ "type": "BitCoin1" })");
    EXPECT_EQ(requests[1].Text(), R"({ "type": "Velas__1" })");
    EXPECT_TRUE(requests[0].marker);

    // A capacity too small for a kept list.
    count = 1;
    EXPECT_EQ(m.WalletAddressTypes(WT_velas, forms, &count), 0x6700);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(device->RequestsFor(0x12).size(), 2u);
}

TEST_F(ModuleOnDevice, ARefusedAddressFormQueryGivesPublicKeyHash)
{
    auto& m = Start();
    device->SetReply(0x12, SimReply::Status(0x6D00));

    // Capacity 0: 0x6700 and count 1, and nothing is stored.
    uint8_t forms[2] = {0xEE, 0xEE};
    uint16_t count = 0;
    EXPECT_EQ(m.WalletAddressTypes(WT_ethereum, forms, &count), 0x6700);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(device->RequestsFor(0x12).size(), 1u);

    count = 2;
    EXPECT_EQ(m.WalletAddressTypes(WT_ethereum, forms, &count), 0x9000);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(forms[0], 2);
    EXPECT_EQ(forms[1], 0xEE);
    EXPECT_EQ(device->RequestsFor(0x12).size(), 2u) << "the capacity-0 call stored nothing";

    // Kept from now on, even when the device would answer otherwise.
    device->SetReply(0x12, SimReply::Ok(R"({"addressTypes":["AddrBase"]})"));
    count = 2;
    EXPECT_EQ(m.WalletAddressTypes(WT_ethereum, forms, &count), 0x9000);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(forms[0], 2);
    EXPECT_EQ(device->RequestsFor(0x12).size(), 2u);

    // A refused query with no buffer answers 0x6AF0 instead of writing
    // through a null pointer.
    device->SetReply(0x12, SimReply::Status(0x6A88));
    count = 4;
    EXPECT_EQ(m.WalletAddressTypes(WT_tron, nullptr, &count), 0x6AF0);
    EXPECT_EQ(count, 1);
}

TEST_F(ModuleOnDevice, AddressFormsOfAnUnknownWalletTypeAskNothing)
{
    auto& m = Start();
    ASSERT_TRUE(DeviceModule::WalletTypeName(static_cast<walletTypeE>(0x2)).empty());
    device->ClearRequests();
    uint8_t forms[2] = {};
    uint16_t count = 2;
    EXPECT_EQ(m.WalletAddressTypes(static_cast<walletTypeE>(0x2), forms, &count), 0x6AF0);
    EXPECT_TRUE(device->Requests().empty());
}

TEST_F(ModuleOnDevice, AddressFormRepliesThatDoNotReadAreNotKept)
{
    struct Row {
        const char* why;
        SimReply reply;
        uint16_t status;
    } rows[] = {
        {"not JSON", SimReply::Ok("addressTypes"), 0x6602},
        {"the key is missing", SimReply::Ok(R"({"types":["PubKeyHa"]})"), 0x6A80},
        {"an empty list", SimReply::Ok(R"({"addressTypes":[]})"), 0x9000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        auto& m = Restart();
        device->PushReply(0x12, row.reply);
        device->SetReply(0x12, SimReply::Ok(R"({"addressTypes":["Bech32__"]})"));
        uint8_t forms[2] = {};
        uint16_t count = 2;
        EXPECT_EQ(m.WalletAddressTypes(WT_liteCoin, forms, &count), row.status);
        count = 2;
        EXPECT_EQ(m.WalletAddressTypes(WT_liteCoin, forms, &count), 0x9000);
        ASSERT_EQ(count, 1);
        EXPECT_EQ(forms[0], 7);
        EXPECT_EQ(device->RequestsFor(0x12).size(), 2u);
    }
}

// A time-out or a vanished device during the address-form query is no
// answer of the device: it is passed on unchanged and nothing is stored, so
// the default [2] is never kept for a wallet type whose forms were not heard.
TEST_F(ModuleOnDevice, ATransportFailureIsNotKeptAsTheDevicesAnswer)
{
    struct Row {
        const char* why;
        bool waitForPending;
        std::function<void(sim::SimDevice&, TestModuleHW&)> script;
        uint16_t status;
        bool recovers; // the device can still answer afterwards
    } rows[] = {
        {"no reply in time", true,
         [](sim::SimDevice& d, TestModuleHW&) { d.InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x12}); },
         0x6700, true},
        {"the device vanishes after the request", true,
         [](sim::SimDevice& d, TestModuleHW&) {
             d.InjectFault({.kind = sim::SimFaultKind::UnplugBeforeReply, .ins = 0x12});
         },
         0x6401, false},
        {"the device is gone before the request", true,
         [](sim::SimDevice& d, TestModuleHW&) { d.Unplug(); }, 0x6501, false},
        {"no current channel", true,
         [](sim::SimDevice&, TestModuleHW& m) { m.SelectChannelNumber(7); }, 0x6901, false},
        {"a pending operation not waited for", false,
         [](sim::SimDevice& d, TestModuleHW&) {
             d.PushReply(0x12, SimReply::Pending(2, SimReply::Ok(R"({"addressTypes":["ScriptHa"]})")));
         },
         0x91CA, true},
        {"an encrypted reply of a wrong length", true,
         [](sim::SimDevice& d, TestModuleHW&) {
             d.PushReply(0x12, [] {
                 SimReply r = SimReply::Ok("abc");
                 r.raw = true;
                 return r;
             }());
         },
         0x6669, true},
        {"the channel closed while the command waited", true,
         [](sim::SimDevice& d, TestModuleHW&) {
             d.InjectFault({.kind = sim::SimFaultKind::ReplaceStatus, .ins = 0x12, .status = 0x911C});
         },
         0x911C, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        TearDown();
        SetUp();
        auto& m = Start(row.waitForPending);
        ASSERT_TRUE(m.IsReady());
        device->SetReply(0x12, SimReply::Ok(R"({"addressTypes":["Bch1____","BchPsh1_"]})"));
        device->ClearRequests();
        row.script(*device, m);

        uint8_t forms[4] = {0xEE, 0xEE, 0xEE, 0xEE};
        uint16_t count = 4;
        EXPECT_EQ(m.WalletAddressTypes(WT_bitCoinCash, forms, &count), row.status);
        EXPECT_EQ(count, 4) << "the count is not touched";
        EXPECT_EQ(forms[0], 0xEE);

        // The next call asks again: the device's real answer, or the same
        // failure, but never a kept [2].
        count = 4;
        if (row.recovers) {
            EXPECT_EQ(m.WalletAddressTypes(WT_bitCoinCash, forms, &count), 0x9000);
            ASSERT_EQ(count, 2);
            EXPECT_EQ(forms[0], 8);
            EXPECT_EQ(forms[1], 9);
        } else {
            // Still no device: a failure again (the write now fails for
            // a vanished device), with the count untouched.
            EXPECT_NE(m.WalletAddressTypes(WT_bitCoinCash, forms, &count), 0x9000);
            EXPECT_EQ(count, 4);
            EXPECT_EQ(forms[0], 0xEE);
        }
    }
}

TEST_F(ModuleOnDevice, TransportFailuresOfTheKeptListsAreNotKeptEither)
{
    auto& m = Start();
    device->SetReply(0x02, SimReply::Ok(R"({"pkProtocols":["ED25519s"]})"));
    device->InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x02});
    uint8_t buffer[2] = {};
    uint16_t count = 2;
    EXPECT_EQ(m.PkProtocols(buffer, &count), 0x6700);
    EXPECT_EQ(m.PkProtocols(buffer, &count), 0x9000);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(buffer[0], 1);
}

// ---------------------------------------------------------------------------
// The reader itself
// ---------------------------------------------------------------------------

uint32_t PkValue(const std::string& name)
{
    return name == "ECDSAsec" ? 0u : 2u;
}

TEST(ReadNameList, ListsLongerThanACountCanHoldAreRefused)
{
    const auto reply = [](size_t n) {
        std::string json = R"({"k":[)";
        for (size_t i = 0; i < n; ++i)
            json += i ? R"(,"ECDSAsec")" : R"("ECDSAsec")";
        json += "]}";
        return std::vector<uint8_t>(json.begin(), json.end());
    };
    std::vector<uint32_t> values{7};
    EXPECT_EQ(DeviceModuleHW::ReadNameList(reply(65536), "k", PkValue, 2, &values), 0x6A80);
    EXPECT_EQ(values, std::vector<uint32_t>{7}) << "nothing appended on a refusal";
    EXPECT_EQ(DeviceModuleHW::ReadNameList(reply(65535), "k", PkValue, 2, &values), 0x9000);
    EXPECT_EQ(values.size(), 65536u) << "appended behind what was there";
}

TEST(ReadNameList, NamesWithANulInsideDoNotMatch)
{
    const std::string json = std::string(R"({"k":["ECDSAsec","ECDSA\u0000ec","ECDSAse\u0000"]})");
    std::vector<uint32_t> values;
    const auto map = [](const std::string& name) -> uint32_t {
        // A look-up that stops at a NUL, as C-string tables do.
        return std::string(name.c_str()).rfind("ECDSA", 0) == 0 ? 0u : 2u;
    };
    EXPECT_EQ(DeviceModuleHW::ReadNameList(std::vector<uint8_t>(json.begin(), json.end()), "k", map, 2, &values),
              0x9000);
    EXPECT_EQ(values, std::vector<uint32_t>{0});
}

} // namespace
