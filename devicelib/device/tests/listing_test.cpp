// The wallet listing against the simulated device: the request texts byte
// for byte, both reply forms, the type-by-type pass after a refusal, the
// packed records in the caller's buffer and the lengths that cannot be
// packed.
//
// Base58 values come from draft-msporny-base58 (section 5, test vectors),
// cross-checked with a from-the-definition encoder in Python:
//   "Hello World!" -> "2NEpo7TZRRrLZSi2U"

#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using devtest::FromHex;
using devtest::ModuleOnDevice;
using sim::SimReply;

constexpr uint32_t kAll = 0xFFFFFFFF;
constexpr uint32_t kAllTypes = 0xFFFFFFFE;
constexpr uint32_t kNameless = 0x00000FFF;
constexpr uint32_t kBtc = WT_bitCoin;
constexpr uint32_t kEth = WT_ethereum;
const std::string kBtcAddress = "1BoatSLRHtKNngkdXEeobR76b53LETtpyT";
const std::string kEip55 = "0x52908400098527886E0F7030069857D2E4169EE7"; // EIP-55 test address

// One record as a test reads it back, field by field.
struct Record {
    uint32_t type = 0;
    uint16_t status = 0;
    uint8_t passId = 0;
    std::string address;
    std::string userData;
    std::string extraFields;
    bool operator==(const Record&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Record& r)
{
    return out << "{type " << r.type << ", status " << r.status << ", passId " << int(r.passId) << ", address "
               << r.address << ", userData " << r.userData << ", extra " << r.extraFields << "}";
}

uint32_t Le(const uint8_t* p, int bytes)
{
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

// Splits packed records; fails the test on a record that runs past the end.
std::vector<Record> Unpack(const uint8_t* data, size_t length)
{
    std::vector<Record> out;
    size_t at = 0;
    while (at < length) {
        if (length - at < 14) {
            ADD_FAILURE() << "a record header cut short at " << at;
            break;
        }
        const uint8_t* p = data + at;
        const size_t a = Le(p + 8, 2);
        const size_t tail = Le(p + 10, 2);
        const size_t u = Le(p + 12, 2);
        EXPECT_EQ(p[7], 0) << "reserved byte";
        if (u > tail || length - at - 14 < a + tail) {
            ADD_FAILURE() << "a record runs past its end at " << at;
            break;
        }
        Record r;
        r.type = Le(p, 4);
        r.status = static_cast<uint16_t>(Le(p + 4, 2));
        r.passId = p[6];
        r.address.assign(reinterpret_cast<const char*>(p + 14), a);
        r.userData.assign(reinterpret_cast<const char*>(p + 14 + a), u);
        r.extraFields.assign(reinterpret_cast<const char*>(p + 14 + a + u), tail - u);
        out.push_back(r);
        at += 14 + a + tail;
    }
    return out;
}

std::vector<Record> Unpack(const std::vector<uint8_t>& data)
{
    return Unpack(data.data(), data.size());
}

class Listing : public ModuleOnDevice {
protected:
    void SetUp() override
    {
        ModuleOnDevice::SetUp();
        m = &Start();
        ASSERT_TRUE(m->IsReady());
        device->ClearRequests();
    }

    // The listing into a roomy buffer; records holds what was written.
    uint16_t List(std::vector<uint32_t> types, uint32_t details)
    {
        buffer.assign(4096, 0xEE);
        length = static_cast<uint32_t>(buffer.size());
        const uint16_t status =
            m->WalletsOfTypes(types.data(), static_cast<uint16_t>(types.size()), details, buffer.data(), &length);
        records = status == 0x9000 ? Unpack(buffer.data(), length) : std::vector<Record>{};
        return status;
    }
    std::vector<std::string> ListingTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& r : device->RequestsFor(0x07)) {
            EXPECT_TRUE(r.marker);
            texts.push_back(r.Text());
        }
        return texts;
    }
    // Answers listing requests by their text; any other text gets 0x6A88.
    void AnswerListings(std::map<std::string, SimReply> answers)
    {
        device->SetHandler(0x07, [answers](const sim::SimRequest& r) {
            const auto it = answers.find(r.Text());
            return it == answers.end() ? SimReply::Status(0x6A88) : it->second;
        });
    }

    devtest::TestModuleHW* m = nullptr;
    std::vector<uint8_t> buffer;
    uint32_t length = 0;
    std::vector<Record> records;
};

// ---------------------------------------------------------------------------
// Requests
// ---------------------------------------------------------------------------

TEST(ListingRequest, TypesAndDetailsWords)
{
    struct Row {
        std::vector<std::string> names;
        uint32_t details;
        const char* text;
    } rows[] = {
        {{"AllTypes"}, kAll, R"({"type":"AllTypes","details":"all"})"},
        {{"BitCoin1"}, 0, R"({"type":"BitCoin1"})"},
        {{"BitCoin1"}, 1, R"({"type":"BitCoin1","details":"userData"})"},
        {{"BitCoin1"}, 2, R"({"type":"BitCoin1","details":"extraFields"})"},
        {{"BitCoin1"}, 4, R"({"type":"BitCoin1","details":"status"})"},
        {{"BitCoin1"}, 5, R"({"type":"BitCoin1","details":"userData,status"})"},
        {{"BitCoin1"}, 6, R"({"type":"BitCoin1","details":"status,extraFields"})"},
        {{"BitCoin1"}, 7, R"({"type":"BitCoin1","details":"userData,status,extraFields"})"},
        {{"BitCoin1", "", "Ethereum"}, 3, R"({"type":"BitCoin1,Ethereum","details":"userData,extraFields"})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(DeviceModuleHW::ListingRequest(row.names, row.details), row.text);
    }
}

TEST_F(Listing, RefusedBeforeAnyExchange)
{
    const uint32_t types[] = {kBtc};
    const uint32_t nameless[] = {kNameless, 0x00000FFE};
    uint8_t out[64];
    uint32_t size = sizeof out;
    EXPECT_EQ(m->WalletsOfTypes(nullptr, 1, 0, out, &size), 0x6AF0);
    EXPECT_EQ(m->WalletsOfTypes(types, 1, 0, out, nullptr), 0x6AF0);
    EXPECT_EQ(m->WalletsOfTypes(types, 0, 0, out, &size), 0x6AF0);
    EXPECT_EQ(m->WalletsOfTypes(nameless, 2, kAll, out, &size), 0x6AF0) << "no entry has a device name";
    EXPECT_EQ(size, sizeof out);
    EXPECT_TRUE(device->Requests().empty());
}

TEST_F(Listing, EntriesWithoutANameAreLeftOutOfTheRequest)
{
    device->SetReply(0x07, SimReply::Ok("[]"));
    EXPECT_EQ(List({kNameless, kBtc, kEth}, 5), 0x9000);
    EXPECT_EQ(ListingTexts(), std::vector<std::string>{R"({"type":"BitCoin1,Ethereum","details":"userData,status"})"});
}

// ---------------------------------------------------------------------------
// The full form
// ---------------------------------------------------------------------------

TEST_F(Listing, FullFormRecordsByteForByte)
{
    device->SetReply(0x07, SimReply::Ok(
        R"([{"type":"BitCoin1","address":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT",)"
        R"("status":{"hidden":1,"secure":0,"backedUp":1},"passId":258,"userData":"2NEpo7TZRRrLZSi2U",)"
        R"("extraFields":{ "k" : "v" }},)"
        R"({"type":"Nothing1","address":"x"},)"
        R"({"type":"Ethereum","address":"0xabc"}])"));
    ASSERT_EQ(List({kAllTypes}, kAll), 0x9000);
    EXPECT_EQ(ListingTexts(), std::vector<std::string>{R"({"type":"AllTypes","details":"all"})"});

    // Written out by hand from the record layout.
    const std::string first = "00000000"  // type 0 (BitCoin1)
                              "0500"      // hidden + backed up
                              "02"        // passId 258 & 0xFF
                              "00"        // reserved
                              "2200"      // A = 34
                              "1500"      // tail = 12 + 9
                              "0c00";     // U = 12
    const std::string second = "00000001" // type 0x01000000 (Ethereum)
                               "0000" "00" "00" "0500" "0000" "0000";
    std::vector<uint8_t> expected = FromHex(first);
    for (char c : kBtcAddress + "Hello World!" + R"({"k":"v"})")
        expected.push_back(static_cast<uint8_t>(c));
    for (uint8_t b : FromHex(second))
        expected.push_back(b);
    for (char c : std::string("0xabc"))
        expected.push_back(static_cast<uint8_t>(c));

    ASSERT_EQ(length, expected.size());
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + length), expected);
    EXPECT_EQ(buffer[length], 0xEE) << "nothing written past the records";
}

TEST_F(Listing, FullFormDetailsDecideTheTail)
{
    device->SetReply(0x07, SimReply::Ok(
        R"([{"type":"BitCoin1","address":"A","status":{"hidden":0,"secure":1,"backedUp":0},"passId":7,)"
        R"("userData":"2NEpo7TZRRrLZSi2U","extraFields":{"k":[1, 2]}},)"
        R"({"type":"BitCoin1","address":"B","extraFields":{},"userData":""},)"
        R"({"type":"BitCoin1","address":"C","passId":-3,"extraFields":null}])"));
    struct Row {
        uint32_t details;
        std::vector<Record> records;
    } rows[] = {
        // What the reply carries unasked (status, passId) stays; the tail is empty.
        {0, {{kBtc, 2, 7, "A", "", ""}, {kBtc, 0, 0, "B", "", ""}, {kBtc, 0, 0, "C", "", ""}}},
        {1, {{kBtc, 2, 7, "A", "Hello World!", ""}, {kBtc, 0, 0, "B", "", ""}, {kBtc, 0, 0, "C", "", ""}}},
        {2, {{kBtc, 2, 7, "A", "", R"({"k":[1,2]})"}, {kBtc, 0, 0, "B", "", ""}, {kBtc, 0, 0, "C", "", ""}}},
        {4, {{kBtc, 2, 7, "A", "", ""}, {kBtc, 0, 0, "B", "", ""}, {kBtc, 0, 0, "C", "", ""}}},
        {kAll,
         {{kBtc, 2, 7, "A", "Hello World!", R"({"k":[1,2]})"}, {kBtc, 0, 0, "B", "", ""},
          {kBtc, 0, 0, "C", "", ""}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.details);
        ASSERT_EQ(List({kBtc}, row.details), 0x9000);
        EXPECT_EQ(records, row.records);
    }
}

TEST_F(Listing, FullFormElementsAndFailures)
{
    struct Row {
        const char* why;
        const char* reply;
        uint16_t status;
        size_t count;
    } rows[] = {
        {"unknown names, missing or non-string members are skipped",
         R"([{"type":"Nothing1","address":"x"},{"type":"BitCoin1"},{"address":"x"},{"type":"BitCoin1","address":5},)"
         R"({"type":7,"address":"x"},"BitCoin1",{"type":"BitCoin1\u0000zz","address":"x"},)"
         R"({"type":"BitCoin1","address":"kept"}])",
         0x9000, 1},
        {"an empty list", "[]", 0x9000, 0},
        {"a status without secure", R"([{"type":"BitCoin1","address":"x","status":{"hidden":1,"backedUp":0}}])",
         0x6A80, 0},
        {"a status that is not an object", R"([{"type":"BitCoin1","address":"x","status":5}])", 0x6A80, 0},
        {"user data that is not Base58, though not asked for",
         R"([{"type":"BitCoin1","address":"x","userData":"0OIl"}])", 0x6A80, 0},
        {"user data that is not a string", R"([{"type":"BitCoin1","address":"x","userData":[]}])", 0x6A80, 0},
        {"a reply that is not JSON", R"([{"type":)", 0x6602, 0},
        {"a reply of neither form", R"("wallets")", 0x6A80, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->SetReply(0x07, SimReply::Ok(row.reply));
        ASSERT_EQ(List({kBtc}, 0), row.status);
        if (row.status == 0x9000) {
            EXPECT_EQ(records.size(), row.count);
            if (row.count) {
                EXPECT_EQ(records.back().address, "kept");
            }
        } else {
            EXPECT_EQ(length, 4096u) << "bufferLength left as it was";
            EXPECT_EQ(buffer[0], 0xEE) << "nothing copied";
        }
    }
}

TEST_F(Listing, VelasAddressesComeBackInTheCallersForm)
{
    const std::string legacy = owner.velas.AddressToType(kEip55, AT_VelasLegacy, "");
    const std::string hostForm = owner.velas.AddressToType(legacy, AT_PKH, "");
    ASSERT_FALSE(legacy.empty());
    ASSERT_NE(legacy, hostForm);
    device->SetReply(0x07, SimReply::Ok(R"([{"type":"Velas__1","address":")" + legacy + R"("}])"));
    ASSERT_EQ(List({WT_velas}, 0), 0x9000);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].address, hostForm);
    EXPECT_EQ(records[0].type, WT_velas);
}

// ---------------------------------------------------------------------------
// The caller's buffer
// ---------------------------------------------------------------------------

TEST_F(Listing, CapacityNullBufferAndEmptyResult)
{
    device->SetReply(0x07, SimReply::Ok(R"([{"type":"BitCoin1","address":"abc"},{"type":"Ethereum","address":"de"}])"));
    const uint32_t types[] = {kBtc, kEth};
    const uint32_t total = 14 + 3 + 14 + 2;

    std::vector<uint8_t> exact(total, 0xEE);
    uint32_t size = total;
    ASSERT_EQ(m->WalletsOfTypes(types, 2, 0, exact.data(), &size), 0x9000) << "a capacity equal to the total";
    EXPECT_EQ(size, total);
    EXPECT_EQ(Unpack(exact).size(), 2u);

    std::vector<uint8_t> small(total - 1, 0xEE);
    size = total - 1;
    EXPECT_EQ(m->WalletsOfTypes(types, 2, 0, small.data(), &size), 0x6700);
    EXPECT_EQ(size, total) << "the size needed";
    EXPECT_EQ(small, std::vector<uint8_t>(total - 1, 0xEE)) << "nothing copied";

    size = total;
    EXPECT_EQ(m->WalletsOfTypes(types, 2, 0, nullptr, &size), 0x6AF0);
    EXPECT_EQ(size, total);

    device->SetReply(0x07, SimReply::Ok("[]"));
    uint8_t one = 0xEE;
    size = 1;
    EXPECT_EQ(m->WalletsOfTypes(types, 2, 0, &one, &size), 0x9000);
    EXPECT_EQ(size, 0u);
}

TEST_F(Listing, FirstExchangeFailuresPassUnchanged)
{
    struct Row {
        const char* why;
        std::function<void(sim::SimDevice&)> script;
        uint16_t status;
    } rows[] = {
        {"no reply in time",
         [](sim::SimDevice& d) { d.InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x07}); }, 0x6700},
        {"a device status", [](sim::SimDevice& d) { d.SetReply(0x07, SimReply::Status(0x6982)); }, 0x6982},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->SetReply(0x07, SimReply::Ok(R"([{"type":"BitCoin1","address":"abc"}])"));
        device->ClearRequests();
        row.script(*device);
        ASSERT_EQ(List({kBtc, kEth}, kAll), row.status);
        EXPECT_EQ(length, 4096u) << "bufferLength left as it was";
        EXPECT_EQ(ListingTexts().size(), 1u) << "no type-by-type pass";
    }
}

// ---------------------------------------------------------------------------
// Type by type
// ---------------------------------------------------------------------------

TEST_F(Listing, AllTypesRefusedAsksEverySavedType)
{
    device->SetReply(0x06, SimReply::Ok(R"({"savedWalletTypes":["BitCoin1","Ethereum","Nothing1","Ripple01"]})"));
    AnswerListings({
        {R"({"type":"AllTypes","details":"all"})", SimReply::Status(0x6A80)},
        {R"({"type":"BitCoin1","details":"all"})",
         SimReply::Ok(R"([{"type":"BitCoin1","address":"b1","userData":"2NEpo7TZRRrLZSi2U"}])")},
        {R"({"type":"Ethereum","details":"all"})", SimReply::Status(0x6A88)},
        {R"({"type":"Ripple01","details":"all"})", SimReply::Ok(R"([{"type":"Ripple01","address":"r1"}])")},
    });
    ASSERT_EQ(List({kAllTypes}, kAll), 0x9000);
    EXPECT_EQ(ListingTexts(), (std::vector<std::string>{
                                  R"({"type":"AllTypes","details":"all"})",
                                  R"({"type":"BitCoin1","details":"all"})",
                                  R"({"type":"Ethereum","details":"all"})",
                                  R"({"type":"Ripple01","details":"all"})",
                              }));
    EXPECT_EQ(device->RequestsFor(0x06).size(), 1u);
    EXPECT_EQ(records, (std::vector<Record>{{kBtc, 0, 0, "b1", "Hello World!", ""},
                                            {WT_ripple, 0, 0, "r1", "", ""}}));
}

TEST_F(Listing, AllTypesWhenTheSavedTypesCannotBeRead)
{
    // The caller's list is asked for again; with no reply read, the saved
    // types' status is the answer.
    device->SetReply(0x06, SimReply::Status(0x6A88));
    device->SetReply(0x07, SimReply::Status(0x6A80));
    EXPECT_EQ(List({kAllTypes}, 0), 0x6A88);
    EXPECT_EQ(ListingTexts(), (std::vector<std::string>{R"({"type":"AllTypes"})", R"({"type":"AllTypes"})"}));

    // A per-type reply that is read replaces it.
    device->ClearRequests();
    device->PushReply(0x07, SimReply::Status(0x6A80));
    device->PushReply(0x07, SimReply::Ok(R"([{"type":"BitCoin1","address":"b1"}])"));
    ASSERT_EQ(List({kAllTypes}, 0), 0x9000);
    EXPECT_EQ(records.size(), 1u);
}

TEST_F(Listing, TypeByTypeOutcomes)
{
    const std::string btcOk = R"([{"type":"BitCoin1","address":"b1","status":{"hidden":1,"secure":1,"backedUp":1}}])";
    const std::string ethOk = R"([{"type":"Ethereum","address":"e1"}])";
    const Record btc{kBtc, 7, 0, "b1", "", ""};
    const Record eth{kEth, 0, 0, "e1", "", ""};
    struct Row {
        const char* why;
        std::vector<uint32_t> types;
        std::map<std::string, SimReply> answers;
        uint16_t status;
        std::vector<Record> records;
        size_t requests;
    } rows[] = {
        {"a type the device refuses contributes nothing",
         {kBtc, kEth},
         {{R"({"type":"BitCoin1,Ethereum","details":"status"})", SimReply::Status(0x6A80)},
          {R"({"type":"BitCoin1","details":"status"})", SimReply::Ok(btcOk)}},
         0x9000, {btc}, 3},
        {"a later reply read well makes up for a broken one",
         {kEth, kBtc},
         {{R"({"type":"Ethereum,BitCoin1","details":"status"})", SimReply::Status(0x6A80)},
          {R"({"type":"Ethereum","details":"status"})", SimReply::Ok(R"([{"type":"Ethereum","address":"e0"},)")},
          {R"({"type":"BitCoin1","details":"status"})", SimReply::Ok(btcOk)}},
         0x9000, {btc}, 3},
        {"records of a reply that failed part-way are kept",
         {kEth, kBtc},
         {{R"({"type":"Ethereum,BitCoin1","details":"status"})", SimReply::Status(0x6A80)},
          {R"({"type":"Ethereum","details":"status"})",
           SimReply::Ok(R"([{"type":"Ethereum","address":"e1"},{"type":"Ethereum","address":"e2","status":{}}])")},
          {R"({"type":"BitCoin1","details":"status"})", SimReply::Ok(btcOk)}},
         0x9000, {eth, btc}, 3},
        {"the last reply read decides",
         {kBtc, kEth},
         {{R"({"type":"BitCoin1,Ethereum","details":"status"})", SimReply::Status(0x6A80)},
          {R"({"type":"BitCoin1","details":"status"})", SimReply::Ok(btcOk)},
          {R"({"type":"Ethereum","details":"status"})", SimReply::Ok("not json")}},
         0x6602, {}, 3},
        {"every type refused: an empty list",
         {kBtc, kEth},
         {{R"({"type":"BitCoin1,Ethereum","details":"status"})", SimReply::Status(0x6A80)}},
         0x9000, {}, 3},
        {"a type without a name stops the pass",
         {kBtc, kNameless, kEth},
         {{R"({"type":"BitCoin1,Ethereum","details":"status"})", SimReply::Status(0x6A80)},
          {R"({"type":"BitCoin1","details":"status"})", SimReply::Ok(btcOk)},
          {R"({"type":"Ethereum","details":"status"})", SimReply::Ok(ethOk)}},
         0x6AF0, {}, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->ClearRequests();
        AnswerListings(row.answers);
        ASSERT_EQ(List(row.types, 4), row.status);
        EXPECT_EQ(records, row.records);
        EXPECT_EQ(ListingTexts().size(), row.requests);
        if (row.status != 0x9000) {
            EXPECT_EQ(length, 4096u);
        }
    }
}

// ---------------------------------------------------------------------------
// The address form
// ---------------------------------------------------------------------------

class AddressForm : public Listing {
protected:
    void SetUp() override
    {
        Listing::SetUp();
        legacyA = owner.velas.AddressToType(kEip55, AT_VelasLegacy, "");
        legacyB = owner.velas.AddressToType("0x" + std::string(40, '1'), AT_VelasLegacy, "");
        ASSERT_FALSE(legacyA.empty());
        ASSERT_FALSE(legacyB.empty());
        hostA = owner.velas.AddressToType(legacyA, AT_PKH, "");
        hostB = owner.velas.AddressToType(legacyB, AT_PKH, "");
        device->SetReply(0x07, SimReply::Ok(R"({"wallets":[")" + legacyA + R"(",17,")" + legacyB + R"("]})"));
        const std::string a = legacyA;
        device->SetHandler(0x0E, [a](const sim::SimRequest& r) {
            // The second wallet's status lacks "secure".
            return r.Text().find(a) != std::string::npos
                       ? SimReply::Ok(R"({"hidden":0,"secure":1,"backedUp":1})")
                       : SimReply::Ok(R"({"hidden":1,"backedUp":1})");
        });
        device->SetHandler(0x0B, [a](const sim::SimRequest& r) {
            return r.Text().find(a) != std::string::npos
                       ? SimReply::Ok(R"({"userData":"2NEpo7TZRRrLZSi2U","extraFields":{"a" : 1},"passId":9})")
                       : SimReply::Status(0x6A88);
        });
    }
    std::string Wallet(const std::string& legacy) const
    {
        return R"({"type":"Velas__1","wallet":")" + legacy + R"("})";
    }

    std::string legacyA, legacyB, hostA, hostB;
};

TEST_F(AddressForm, DetailsAreReadWalletByWallet)
{
    const uint32_t velas = WT_velas;
    struct Row {
        uint32_t details;
        std::vector<Record> records;
        std::vector<uint8_t> sequence; // INS of the requests, in order
    } rows[] = {
        {0, {{velas, 0, 0, hostA, "", ""}, {velas, 0, 0, hostB, "", ""}}, {0x07}},
        // A failed user-data read: no user data, password id 0; the extra
        // fields of a good one stay out with details 1.
        {1, {{velas, 0, 9, hostA, "Hello World!", ""}, {velas, 0, 0, hostB, "", ""}}, {0x07, 0x0B, 0x0B}},
        {2, {{velas, 0, 9, hostA, "", R"({"a":1})"}, {velas, 0, 0, hostB, "", ""}}, {0x07, 0x0B, 0x0B}},
        // An incomplete status answer is not taken as every flag set.
        {4, {{velas, 6, 0, hostA, "", ""}, {velas, 0, 0, hostB, "", ""}}, {0x07, 0x0E, 0x0E}},
        {kAll,
         {{velas, 6, 9, hostA, "Hello World!", R"({"a":1})"}, {velas, 0, 0, hostB, "", ""}},
         {0x07, 0x0E, 0x0B, 0x0E, 0x0B}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.details);
        device->ClearRequests();
        ASSERT_EQ(List({WT_velas}, row.details), 0x9000);
        EXPECT_EQ(records, row.records);
        std::vector<uint8_t> sequence;
        for (const auto& r : device->Requests())
            sequence.push_back(r.ins);
        EXPECT_EQ(sequence, row.sequence);
    }
    // The per-wallet reads name the wallet in the device's form.
    const auto status = device->RequestsFor(0x0E);
    const auto userData = device->RequestsFor(0x0B);
    ASSERT_EQ(status.size(), 2u);
    ASSERT_EQ(userData.size(), 2u);
    EXPECT_EQ(status[0].Text(), Wallet(legacyA));
    EXPECT_EQ(status[1].Text(), Wallet(legacyB));
    EXPECT_EQ(userData[0].Text(), Wallet(legacyA));
    EXPECT_EQ(userData[1].Text(), Wallet(legacyB));
}

TEST_F(AddressForm, ObjectReplies)
{
    struct Row {
        const char* reply;
        uint16_t status;
    } rows[] = {
        {R"({"wallets":[]})", 0x9000},
        {R"({"wallets":"abc"})", 0x6A80},
        {R"({"wallet":["abc"]})", 0x6A80},
        {R"({})", 0x6A80},
        {"17", 0x6A80},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reply);
        device->SetReply(0x07, SimReply::Ok(row.reply));
        ASSERT_EQ(List({WT_velas}, kAll), row.status);
        if (row.status == 0x9000) {
            EXPECT_EQ(length, 0u);
        }
    }
}

// ---------------------------------------------------------------------------
// Lengths that do not fit a record's 16-bit fields
// ---------------------------------------------------------------------------

TEST_F(Listing, LengthsBeyondSixteenBitsAreRefused)
{
    // "1" is Base58's zero byte, so n ones decode to n bytes.
    const auto wallet = [](const std::string& address, size_t userBytes, size_t extraChars) {
        std::string w = R"({"type":"BitCoin1","address":")" + address + R"(","userData":")"
                        + std::string(userBytes, '1') + "\"";
        if (extraChars)
            w += R"(,"extraFields":{"x":")" + std::string(extraChars - 8, 'a') + "\"}";
        return w + "}";
    };
    const std::string small = wallet("first", 3, 0);
    struct Row {
        const char* why;
        std::string element;
        uint32_t details;
        uint16_t status;
    } rows[] = {
        {"an address of 65,535 bytes fits", wallet(std::string(65535, 'a'), 0, 0), 0, 0x9000},
        {"an address of 65,536 bytes", wallet(std::string(65536, 'a'), 0, 0), 0, 0x6A80},
        {"user data of 65,536 bytes", wallet("b", 65536, 0), 1, 0x6A80},
        {"user data of 65,536 bytes not asked for", wallet("b", 65536, 0), 4, 0x9000},
        {"a tail of 40,000 + 30,000 bytes", wallet("b", 40000, 30000), 3, 0x6A80},
        {"the same user data alone", wallet("b", 40000, 30000), 1, 0x9000},
        {"a tail of exactly 65,535 bytes", wallet("b", 40000, 65535 - 40000), kAll, 0x9000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        const std::string reply = "[" + small + "," + row.element + "]";
        std::vector<uint8_t> out;
        const uint16_t status = m->ReadWalletList(std::vector<uint8_t>(reply.begin(), reply.end()), row.details,
                                                  WT_bitCoin, &out);
        EXPECT_EQ(status, row.status);
        const auto read = Unpack(out);
        ASSERT_EQ(read.size(), row.status == 0x9000 ? 2u : 1u) << "records before the refusal stay";
        EXPECT_EQ(read[0].address, "first");
    }
}

} // namespace
