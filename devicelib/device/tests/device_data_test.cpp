// Typed data records kept on the device: adding one (Base58 in the request up
// to protocol 1.0, an attachment block above), removing one, and reading the
// list, whose reader is also exercised alone on reply texts. Base58 values
// come from tests/data/make_command_vectors.py.

#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using devtest::Bytes;
using devtest::ModuleOnDevice;
using devtest::TestModuleHW;
using sim::SimReply;

class DeviceData : public ModuleOnDevice {
protected:
    void SetUp() override
    {
        ModuleOnDevice::SetUp();
        Start();
        ASSERT_TRUE(module->IsReady());
        device->ClearRequests();
    }
    sim::SimRequest Only(uint8_t ins) const
    {
        const auto requests = device->RequestsFor(ins);
        EXPECT_EQ(requests.size(), 1u) << "INS " << int(ins);
        return requests.size() == 1 ? requests[0] : sim::SimRequest{};
    }
    TestModuleHW& M() { return *module; }
};

const std::vector<uint8_t> kRecord = {0x00, 0x30, 0x82, 0x01, 0x0A, 0xFF};

// ---------------------------------------------------------------------------
// DeviceDataAdd
// ---------------------------------------------------------------------------

TEST_F(DeviceData, AddUpToProtocol100SendsBase58)
{
    M().SetProtocolNumber(100);
    device->SetReply(0x71, SimReply::Ok(R"({"ID":5})"));
    uint32_t id = 0;
    EXPECT_EQ(M().DeviceDataAdd(DDT_certificate, kRecord.data(), uint32_t(kRecord.size()), &id), 0x9000);
    EXPECT_EQ(id, 5u);
    const auto request = Only(0x71);
    EXPECT_EQ(request.Text(), R"({"type":"CERT0000","data":"16URFaoY"})");
    EXPECT_TRUE(request.marker);
    EXPECT_TRUE(device->RequestsFor(0x41).empty()) << "no continuation";
}

TEST_F(DeviceData, AddAbove100SendsTheBytesAsAttachment)
{
    M().SetProtocolNumber(101);
    device->SetReply(0x71, SimReply::Ok(R"({"ID":4})"));
    device->SetReply(0x41, SimReply::Ok(R"({"ID":9})"));
    uint32_t id = 0;
    EXPECT_EQ(M().DeviceDataAdd(DDT_certificate, kRecord.data(), uint32_t(kRecord.size()), &id), 0x9000);
    EXPECT_EQ(id, 9u) << "the continuation's reply is the one read";
    EXPECT_EQ(Only(0x71).Text(), R"({"type":"CERT0000","dataBinaryID":0})");
    // One entry: id 0, 6 bytes, the bytes (all little-endian).
    std::vector<uint8_t> block = {1, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0};
    block.insert(block.end(), kRecord.begin(), kRecord.end());
    EXPECT_EQ(Unpadded(Only(0x41).data), block);

    // A refused command sends no block and passes its status.
    device->ClearRequests();
    device->SetReply(0x71, SimReply::Status(0x6A84));
    EXPECT_EQ(M().DeviceDataAdd(DDT_certificate, kRecord.data(), uint32_t(kRecord.size()), &id), 0x6A84);
    EXPECT_TRUE(device->RequestsFor(0x41).empty());
    // A refused block passes its status.
    device->SetReply(0x71, SimReply::Ok());
    device->SetReply(0x41, SimReply::Status(0x6581));
    EXPECT_EQ(M().DeviceDataAdd(DDT_certificate, kRecord.data(), uint32_t(kRecord.size()), &id), 0x6581);
}

TEST_F(DeviceData, AddReplies)
{
    struct Row {
        const char* why;
        SimReply reply;
        uint16_t status;
        uint32_t id; // 77 = untouched
    } rows[] = {
        {"a number", SimReply::Ok(R"({"ID":12})"), 0x9000, 12},
        {"the largest 32-bit number", SimReply::Ok(R"({"ID":4294967295})"), 0x9000, 4294967295u},
        {"after a pending wait", SimReply::Pending(2, SimReply::Ok(R"({"ID":3})")), 0x9000, 3},
        {"missing", SimReply::Ok(R"({"id":12})"), 0x6A80, 77},
        {"given as text", SimReply::Ok(R"({"ID":"12"})"), 0x6A80, 77},
        {"negative", SimReply::Ok(R"({"ID":-1})"), 0x6A80, 77},
        {"wider than 32 bits", SimReply::Ok(R"({"ID":4294967296})"), 0x6A80, 77},
        {"not an integer", SimReply::Ok(R"({"ID":1.0})"), 0x6A80, 77},
        {"not JSON", SimReply::Ok("ID 12"), 0x6602, 77},
        {"the device's status passes", SimReply::Status(0x6A84, R"({"ID":12})"), 0x6A84, 77},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->SetReply(0x71, row.reply);
        uint32_t id = 77;
        EXPECT_EQ(M().DeviceDataAdd(DDT_certificate, kRecord.data(), uint32_t(kRecord.size()), &id), row.status);
        EXPECT_EQ(id, row.id);
    }
    // The new record's number is optional.
    device->SetReply(0x71, SimReply::Ok(R"({"ID":12})"));
    EXPECT_EQ(M().DeviceDataAdd(DDT_certificate, kRecord.data(), uint32_t(kRecord.size()), nullptr), 0x9000);
}

TEST_F(DeviceData, RefusedArgumentsSendNothing)
{
    uint32_t id = 77;
    std::vector<deviceDataRecordS> entries(1);
    EXPECT_EQ(M().DeviceDataAdd(DDT_unknown, kRecord.data(), uint32_t(kRecord.size()), &id), 0x6AF0);
    EXPECT_EQ(M().DeviceDataAdd(DDT_certificate, nullptr, 6, &id), 0x6AF0);
    EXPECT_EQ(M().DeviceDataRemove(DDT_unknown, 7), 0x6AF0);
    EXPECT_EQ(M().DeviceDataList(DDT_unknown, &entries), 0x6AF0);
    EXPECT_EQ(M().DeviceDataList(DDT_certificate, nullptr), 0x6AF0);
    EXPECT_EQ(M().DeviceDataList(static_cast<deviceDataTypeE>(-1), &entries), 0x6AF0);
    EXPECT_EQ(id, 77u);
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_TRUE(device->Requests().empty());
}

// ---------------------------------------------------------------------------
// DeviceDataRemove
// ---------------------------------------------------------------------------

TEST_F(DeviceData, RemoveSendsTheNumberAsANumber)
{
    for (const SimReply& reply : {SimReply::Ok(), SimReply::Status(0x6A83)}) {
        device->ClearRequests();
        device->SetReply(0x72, reply);
        EXPECT_EQ(M().DeviceDataRemove(DDT_certificate, 7), reply.status);
        const auto request = Only(0x72);
        EXPECT_EQ(request.Text(), R"({"type":"CERT0000","ID":7})");
        EXPECT_FALSE(request.marker);
    }
    device->ClearRequests();
    device->SetReply(0x72, SimReply::Ok());
    EXPECT_EQ(M().DeviceDataRemove(DDT_certificate, 4294967295u), 0x9000);
    EXPECT_EQ(Only(0x72).Text(), R"({"type":"CERT0000","ID":4294967295})");
}

// ---------------------------------------------------------------------------
// DeviceDataList through the device
// ---------------------------------------------------------------------------

TEST_F(DeviceData, ListAsksForTheTypeAndReadsTheReply)
{
    device->SetReply(0x70, SimReply::Pending(
                               2, SimReply::Ok(R"([{"ID":3,"type":"CERT0000","data":"abc"},)"
                                               R"({"ID":4,"type":"OTHER000","data":"x"}])")));
    std::vector<deviceDataRecordS> entries;
    EXPECT_EQ(M().DeviceDataList(DDT_certificate, &entries), 0x9000);
    const auto request = Only(0x70);
    EXPECT_EQ(request.Text(), R"({"type":"CERT0000"})");
    EXPECT_TRUE(request.marker);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, uint32_t(DDT_certificate));
    EXPECT_EQ(entries[0].id, 3u);
    EXPECT_EQ(entries[0].data, Bytes("\"abc\""));

    // A refusal passes and leaves the list as it was.
    device->SetReply(0x70, SimReply::Status(0x6982, "[]"));
    EXPECT_EQ(M().DeviceDataList(DDT_certificate, &entries), 0x6982);
    EXPECT_EQ(entries.size(), 1u);

    M().Close();
    EXPECT_EQ(M().DeviceDataList(DDT_certificate, &entries), 0x6901);
    EXPECT_EQ(M().DeviceDataRemove(DDT_certificate, 1), 0x6901);
    EXPECT_EQ(M().DeviceDataAdd(DDT_certificate, kRecord.data(), 6, nullptr), 0x6901);
}

// ---------------------------------------------------------------------------
// The list reader alone
// ---------------------------------------------------------------------------

struct Entry {
    uint32_t id;
    std::string data;
};

TEST(ReadDeviceDataList, Replies)
{
    struct Row {
        const char* why;
        std::string reply;
        uint16_t status;
        std::vector<Entry> entries;
    } rows[] = {
        {"a text keeps its quotation marks", R"([{"ID":1,"type":"CERT0000","data":"abc"}])", 0x9000,
         {{1, "\"abc\""}}},
        {"an object is written compact",
         R"([ { "data" : { "a" : [ 1 , 2 ] , "b" : "x" } , "type" : "CERT0000" , "ID" : 2 } ])", 0x9000,
         {{2, R"({"a":[1,2],"b":"x"})"}}},
        {"any JSON kind", R"([{"ID":1,"type":"CERT0000","data":12},{"ID":2,"type":"CERT0000","data":true},)"
                          R"({"ID":3,"type":"CERT0000","data":null},{"ID":4,"type":"CERT0000","data":[]},)"
                          R"({"ID":5,"type":"CERT0000","data":-1.5}])",
         0x9000, {{1, "12"}, {2, "true"}, {3, "null"}, {4, "[]"}, {5, "-1.5"}}},
        {"a text is escaped again", R"([{"ID":1,"type":"CERT0000","data":"q\"\\\u0001\n/"}])", 0x9000,
         {{1, R"("q\"\\\u0001\n/")"}}},
        {"other members are ignored", R"([{"ID":7,"type":"CERT0000","data":"d","note":"x"}])", 0x9000,
         {{7, "\"d\""}}},
        {"the largest 32-bit number", R"([{"ID":4294967295,"type":"CERT0000","data":0}])", 0x9000,
         {{4294967295u, "0"}}},
        {"another type is skipped",
         R"([{"ID":1,"type":"KEY00000","data":"a"},{"ID":2,"type":"CERT0000","data":"b"},)"
         R"({"ID":3,"type":"cert0000","data":"c"},{"ID":4,"type":"CERT0000 ","data":"d"}])",
         0x9000, {{2, "\"b\""}}},
        {"an empty list", "[]", 0x9000, {}},
        {"byte-order mark and the cipher's padding", "\xEF\xBB\xBF[{\"ID\":1,\"type\":\"CERT0000\",\"data\":1}]   ",
         0x9000, {{1, "1"}}},
        {"the second element lacks data",
         R"([{"ID":1,"type":"CERT0000","data":"a"},{"ID":2,"type":"CERT0000"},{"ID":3,"type":"CERT0000","data":"c"}])",
         0x6A80, {{1, "\"a\""}}},
        {"an incomplete element after a skipped one",
         R"([{"ID":1,"type":"OTHER000","data":"a"},{"ID":2,"data":"b"}])", 0x6A80, {}},
        {"an element that is not an object", R"([{"ID":1,"type":"CERT0000","data":"a"},5])", 0x6A80,
         {{1, "\"a\""}}},
        {"an ID given as text", R"([{"ID":"1","type":"CERT0000","data":"a"}])", 0x6A80, {}},
        {"a negative ID", R"([{"ID":-1,"type":"CERT0000","data":"a"}])", 0x6A80, {}},
        {"an ID wider than 32 bits", R"([{"ID":4294967296,"type":"CERT0000","data":"a"}])", 0x6A80, {}},
        {"a type that is not a text", R"([{"ID":1,"type":0,"data":"a"}])", 0x6A80, {}},
        {"not an array", R"({"ID":1,"type":"CERT0000","data":"a"})", 0x6A80, {{99, "kept"}}},
        {"not JSON", "[{]", 0x6602, {{99, "kept"}}},
        // The reader makes infinities of these without an error; written back
        // they would be cut short.
        {"a number just beyond the double range",
         R"([{"ID":1,"type":"CERT0000","data":[null,-423159496721953e302]}])", 0x6602, {{99, "kept"}}},
        {"another one",
         R"([{"ID":1,"type":"CERT0000","data":"a"},{"ID":2,"type":"CERT0000","data":17976931348623158e292}])",
         0x6602, {{99, "kept"}}},
        {"no data", "", 0x6602, {{99, "kept"}}},
        {"a byte-order mark alone", "\xEF\xBB\xBF", 0x6602, {{99, "kept"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        std::vector<deviceDataRecordS> entries = {{0, 99, Bytes("kept")}};
        EXPECT_EQ(DeviceModuleHW::ReadDeviceDataList(Bytes(row.reply), &entries), row.status);
        ASSERT_EQ(entries.size(), row.entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].type, uint32_t(DDT_certificate));
            EXPECT_EQ(entries[i].id, row.entries[i].id);
            EXPECT_EQ(std::string(entries[i].data.begin(), entries[i].data.end()), row.entries[i].data);
        }
    }
    EXPECT_EQ(DeviceModuleHW::ReadDeviceDataList(Bytes("[]"), nullptr), 0x6AF0);
}

TEST(ReadDeviceDataList, NestingIsBounded)
{
    // Deep nesting would exhaust the stack of the recursive reader and
    // writer; a reply may be megabytes long.
    const auto nested = [](size_t depth) {
        return std::string(depth, '[') + "1" + std::string(depth, ']');
    };
    std::vector<deviceDataRecordS> entries;
    const std::string element = R"([{"ID":1,"type":"CERT0000","data":)";
    EXPECT_EQ(DeviceModuleHW::ReadDeviceDataList(Bytes(element + nested(100) + "}]"), &entries), 0x9000);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(std::string(entries[0].data.begin(), entries[0].data.end()), nested(100));

    EXPECT_EQ(DeviceModuleHW::ReadDeviceDataList(Bytes(element + nested(1000000) + "}]"), &entries), 0x6602);
    EXPECT_EQ(DeviceModuleHW::ReadDeviceDataList(Bytes(std::string(4000000, '[')), &entries), 0x6602);
    uint32_t value = 0;
    std::vector<uint8_t> id;
    std::string text;
    const auto deep = Bytes(std::string(1000000, '{'));
    EXPECT_EQ(DeviceModuleHW::ReadMaxInputs(deep, &value), 0x6602);
    EXPECT_EQ(DeviceModuleHW::ReadDeviceID(deep, &id), 0x6602);
    EXPECT_EQ(DeviceModuleHW::ReadExchangeTransactionID(deep, &text), 0x6602);
    EXPECT_EQ(DeviceModuleHW::ReadDeviceDataID(deep, &value), 0x6602);

    // Brackets inside texts are not nesting.
    const std::string quoted = "\"" + std::string(100000, '[') + "\\\"" + std::string(100000, '{') + "\"";
    EXPECT_EQ(DeviceModuleHW::ReadDeviceDataList(Bytes(element + quoted + "}]"), &entries), 0x9000);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].data, Bytes(quoted));
}

} // namespace
