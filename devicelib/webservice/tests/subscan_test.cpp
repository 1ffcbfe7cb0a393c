// The Subscan client: exact amounts and decimal places, the transfer reader
// and the envelope of every reply, then the requests against the local HTTPS
// server answering in the shapes of Subscan's API documentation
// (support.subscan.io: POST JSON bodies, "X-API-Key" header, replies
// {"code", "message", "generated_at", "data"}; "/api/v2/scan/transfers" with
// "row" and "page", "/api/scan/extrinsic", "/api/v2/scan/search"), the API key
// kept out of the log, and the node service handing its Polkadot calls over.

#include "devicelib/webservice/WebServiceSubScan.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/HttpUrlPolicy.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "shared/tools/JsonText.h"
#include "shared/tools/TSTools.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

namespace {

// Made-up SS58 addresses and key; the key only has to be recognisable in a
// log line.
const std::string kAlice = "15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5";
const std::string kBob = "14E5nqKAp3oAJcmzgZhUD2RcptBeUBScxKHgJKU4HPNcKVf3";
const std::string kCarol = "1zugcag7cJVBtVRnFxv5Qftn7xKAnR6YJ9x4x3XLgGgmNnS";
constexpr const char* kApiKey = "a1f21ceeaab95adb242958711c60b9f0";
// Carries the 0x prefix Subscan sends. ReadTransfer drops those two characters, so the tests
// compare record.txId with kHash.substr(2).
const std::string kHash = "0x0b2f52c4b744df62ea93724e15bcdce85bbcf8687c1ca00121194895f8afce8d";

using wstest::ReplyOf;

// Subscan's envelope around a "data" value.
std::string Envelope(const std::string& data, int code = 0)
{
    // The data text goes in raw, so a caller may pass null, {} or a list to shape an odd reply. A
    // code other than 0 brings the message "Record Not Found", which the history test later looks
    // for in the log.
    return R"({"code":)" + std::to_string(code) + R"(,"message":")" + (code == 0 ? "Success" : "Record Not Found")
        + R"(","generated_at":1699000000,"data":)" + data + "}";
}

// One element of "transfers" with the fields the documentation lists.
std::string Transfer(const std::string& hash, const std::string& from, const std::string& to,
                     const std::string& amount, const std::string& module = "balances", bool success = true,
                     int eventIndex = 3)
{
    // The amount is placed between quotes as given, so malformed text such as "1.5 DOT" still
    // makes valid JSON. Fee, nonce, block number and timestamp are fixed, and the reader tests
    // compare against exactly these values.
    return R"({"from":")" + from + R"(","to":")" + to + R"(","extrinsic_index":"18000000-2","success":)"
        + (success ? "true" : "false") + R"(,"hash":")" + hash
        + R"(","block_num":18000000,"block_timestamp":1699000000,"module":")" + module + R"(","amount":")" + amount
        + R"(","amount_v2":"","fee":"156000000","nonce":12,"asset_symbol":"DOT","event_idx":)"
        + std::to_string(eventIndex) + "}";
}

// A negative count means the real number of elements. An explicit one lets a reply announce more
// transfers than it carries, which is how the paging tests say that further pages exist. Elements
// are joined unchecked, so a bare 17 can stand among the objects.
std::string TransfersData(const std::vector<std::string>& transfers, int count = -1)
{
    std::string list;
    for (const std::string& t : transfers)
        list += (list.empty() ? "" : ",") + t;
    return R"({"count":)" + std::to_string(count < 0 ? transfers.size() : count) + R"(,"transfers":[)" + list
        + "]}";
}

// Gives a distinct hash for each non-negative n, so a test can make many transfers that do not
// count as repeats of each other. HashOf(1) is 0x, then 63 zeros and a 1.
std::string HashOf(int n)
{
    // Two characters for 0x, 64 hex digits and the terminating zero make 67; a smaller buffer
    // would have snprintf cut off the last digits, and neighbouring numbers would share a hash.
    char text[67];
    std::snprintf(text, sizeof text, "0x%064x", n);
    return text;
}

// The returned document owns copies of its strings, so it may outlive the text it was read from. A
// parse error is recorded without stopping the test, and the message shows the JSON at fault.
rapidjson::Document Parse(const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json.c_str());
    EXPECT_FALSE(document.HasParseError()) << json;
    return document;
}

// Both networks get the same base URL, so one scripted reply can be read as Polkadot with ten
// decimal places or as Kusama with twelve. An empty key means that no key header is sent.
WebService::EndpointSettingsMap Settings(const std::string& base, const std::string& key = "")
{
    return {{WT_polkadot, endpointSettingS{base, "Subscan", key, ""}},
            {WT_kusama, endpointSettingS{base, "Subscan", key, ""}}};
}

} // namespace

// ---------------------------------------------------------------------------
// Amounts and decimal places

TEST(SubScanAmounts, ExactBaseUnitsAgainstPythonDecimal)
{
    // tests/data/make_subscan_amounts.py wrote the expected units with
    // Python's decimal module.
    std::ifstream file("data/subscan_amounts.json");
    // The path is relative, so the test has to run from the directory that holds data/. Stopping
    // here keeps a missing file from surfacing as a JSON error.
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    const rapidjson::Document fixture = Parse(text.str());
    ASSERT_TRUE(fixture["cases"].IsArray());
    // A loop over an empty list would pass without checking anything; the minimum size makes a
    // truncated fixture fail.
    ASSERT_GT(fixture["cases"].Size(), 20u);
    for (const rapidjson::Value& c : fixture["cases"].GetArray()) {
        const std::string amountText = c["text"].GetString();
        const int decimals = c["decimals"].GetInt();
        SCOPED_TRACE(amountText + " with " + std::to_string(decimals) + " places");
        // Starts at a value other than zero so that a write on the refusing path shows up.
        uint256_t units(77u);
        const bool read = WebServiceSubScan::AmountFromText(amountText, decimals, &units);
        // A null in the fixture marks a text that must be refused; any other value holds the
        // expected units as decimal digits.
        if (c["units"].IsNull()) {
            EXPECT_FALSE(read);
            EXPECT_EQ(units, uint256_t(77u)) << "a refused text leaves the amount alone";
        } else {
            ASSERT_TRUE(read);
            // Compared as decimal text, because the units can be larger than any built-in integer
            // a JSON reader would return.
            EXPECT_EQ(units.str(10, 0), c["units"].GetString());
        }
    }
    uint256_t units;
    // Bad arguments are refused with false as well: a negative number of places, then a missing
    // place for the result.
    EXPECT_FALSE(WebServiceSubScan::AmountFromText("1", -1, &units));
    EXPECT_FALSE(WebServiceSubScan::AmountFromText("1", 10, nullptr));
}

TEST(SubScanAmounts, DecimalPlacesFromTheCurrencyTable)
{
    const auto unknown = static_cast<walletTypeE>(0x1FF000);  // a Polkadot-family chain the table lacks
    // The first argument is null here and in the other tests of this file. That does not stop
    // requests: the server tests build their clients the same way and do reach the server.
    WebServiceSubScan client(nullptr,
                             {{WT_polkadot, endpointSettingS{"https://polkadot.example", "Subscan", "", ""}},
                              {WT_kusama, endpointSettingS{"https://kusama.example", "Subscan", "", ""}},
                              {unknown, endpointSettingS{"https://other.example", "Subscan", "", ""}}},
                             {});
    EXPECT_EQ(client.ServiceId(), 8);
    EXPECT_EQ(client.DisplayName(), "Subscan");
    EXPECT_EQ(client.DecimalPlaces(WT_polkadot), 10);  // 10^10 plancks per DOT
    EXPECT_EQ(client.DecimalPlaces(WT_kusama), 12);    // 10^12 per KSM
    EXPECT_EQ(client.DecimalPlaces(unknown), 10);      // no row: the default
    // A type added after construction reads the table as the constructor does.
    client.SetEndpointSettings({{WT_solana, endpointSettingS{"https://sol.example", "", "", ""}}}, false);
    EXPECT_EQ(client.DecimalPlaces(WT_solana), 9);
    // Static, so it needs no client and no settings: Ethereum is configured nowhere in this test.
    EXPECT_EQ(WebServiceSubScan::TableDecimalPlaces(WT_ethereum), 18);
}

// ---------------------------------------------------------------------------
// Readers

TEST(SubScanReader, TransferFields)
{
    // The base URL is never contacted; ReadTransfer works on a document that is already parsed and
    // uses the wallet type to find the decimal places.
    WebServiceSubScan client(nullptr, Settings("https://polkadot.example"), {});
    const rapidjson::Document dot = Parse(Transfer(kHash, kAlice, kBob, "1.5"));
    transactionDataS record;
    ASSERT_EQ(client.ReadTransfer(WT_polkadot, dot, &record), replyjson::ElementE::taken);
    EXPECT_EQ(record.txId, kHash.substr(2));
    EXPECT_EQ(record.status, 1);
    EXPECT_EQ(record.time, 1699000000);
    EXPECT_EQ(record.size, 0u);
    // The fee is stored as units times price. Subscan reports the total in base units, so the
    // total becomes the units and the price is 1.
    EXPECT_EQ(record.feeUnits, 156000000u);
    EXPECT_EQ(record.feePrice, 1u);
    // The block number, kept as decimal text.
    EXPECT_EQ(record.extraInfo, "18000000");
    EXPECT_EQ(record.nonce, 12);
    // The element holds no confirmation count, so the 20 is set by the reader and not taken from
    // the reply.
    EXPECT_EQ(record.confirmations, 20u);
    EXPECT_EQ(record.chainId, 0);
    // A transfer becomes one input and one output with the same amount. The fee stays in its own
    // fields and is not added to the input.
    ASSERT_EQ(record.inputs.size(), 1u);
    ASSERT_EQ(record.outputs.size(), 1u);
    EXPECT_EQ(record.inputs[0].address, kAlice);
    EXPECT_EQ(record.outputs[0].address, kBob);
    // With ten places 1.5 becomes 1.5 * 10^10 = 15000000000 plancks.
    EXPECT_EQ(record.inputs[0].amount, uint256_t(15000000000ull));
    EXPECT_EQ(record.outputs[0].amount, uint256_t(15000000000ull));
    EXPECT_TRUE(record.outputs[0].operation.empty());
    EXPECT_TRUE(record.outputs[0].memo.empty());
    EXPECT_EQ(record.outputs[0].reserved1, 0);
    EXPECT_EQ(record.outputs[0].reserved2, 0);
    EXPECT_EQ(record.outputs[0].addressType, 0);

    // The same text on Kusama has twelve places.
    transactionDataS ksm;
    ASSERT_EQ(client.ReadTransfer(WT_kusama, dot, &ksm), replyjson::ElementE::taken);
    // 1.5 * 10^12 units. The reply names no number of places, so the wallet type passed in decides
    // the amount.
    EXPECT_EQ(ksm.outputs[0].amount, uint256_t(1500000000000ull));
}

TEST(SubScanReader, TransferVariantsAndRejections)
{
    WebServiceSubScan client(nullptr, Settings("https://polkadot.example"), {});
    const std::string good = Transfer(kHash, kAlice, kBob, "2");
    // Swaps one member's value for another text; "" removes the member.
    auto with = [&](const std::string& name, const std::string& value) {
        // Parsed afresh on each call, so that one case's change does not carry over into the next.
        rapidjson::Document document = Parse(good);
        document.RemoveMember(name.c_str());
        if (!value.empty()) {
            // The value is JSON text itself, so a string case brings its own quotes: "\"-2\"" sets
            // a string and "1.5" sets a number.
            rapidjson::Document replacement = Parse(value);
            rapidjson::Value key(name.c_str(), document.GetAllocator());
            // A deep copy into the target's allocator. The replacement document is destroyed at
            // the end of this block, and a value still pointing into its memory would dangle by
            // the time the result is written out.
            rapidjson::Value copy(replacement, document.GetAllocator());
            document.AddMember(key, copy, document.GetAllocator());
        }
        return CompactJson(document);
    };
    using enum replyjson::ElementE;
    // An amount or fee that is present but unreadable is refused; a missing field, a wrong type
    // elsewhere or another module is skipped. The module is looked at before the amount, so an
    // asset transfer with the amount "x" is skipped, not refused. The limits: 0.00000000001 is a
    // tenth of a planck at ten places, 18446744073709551616 is 2^64 and so one more than a 64-bit
    // fee holds, and 10^80 lies above 2^256, which is about 1.16 * 10^77.
    const struct Case {
        const char* why;
        std::string json;
        replyjson::ElementE read;
        uint8_t status;
        std::string txId;
    } cases[] = {
        {"success false is listed as failed", with("success", "false"), taken, 3, kHash.substr(2)},
        {"a hash without 0x stays", with("hash", "\"abcdef\""), taken, 1, "abcdef"},
        {"a one-character hash stays", with("hash", "\"0\""), taken, 1, "0"},
        {"only 0x", with("hash", "\"0x\""), taken, 1, ""},
        {"an asset transfer is no balance transfer", with("module", "\"assets\""), skipped, 0, ""},
        {"amount finer than a planck", with("amount", "\"0.00000000001\""), refused, 0, ""},
        {"amount no number", with("amount", "\"1.5 DOT\""), refused, 0, ""},
        {"amount as a number", with("amount", "1.5"), refused, 0, ""},
        {"fee no number", with("fee", "\"0.0156\""), refused, 0, ""},
        {"fee beyond 64 bits", with("fee", "\"18446744073709551616\""), refused, 0, ""},
        {"amount empty", with("amount", "\"\""), refused, 0, ""},
        {"amount negative", with("amount", "\"-2\""), refused, 0, ""},
        {"amount in exponent form", with("amount", "\"2e10\""), refused, 0, ""},
        {"amount with two points", with("amount", "\"1.2.3\""), refused, 0, ""},
        {"amount beyond 256 bits", with("amount", "\"1" + std::string(80, '0') + "\""), refused, 0, ""},
        {"amount null", with("amount", "null"), refused, 0, ""},
        {"fee empty", with("fee", "\"\""), refused, 0, ""},
        {"fee negative", with("fee", "\"-1\""), refused, 0, ""},
        {"fee hexadecimal", with("fee", "\"0x10\""), refused, 0, ""},
        {"fee as a number", with("fee", "156000000"), refused, 0, ""},
        {"amount missing", with("amount", ""), skipped, 0, ""},
        {"fee missing", with("fee", ""), skipped, 0, ""},
        {"an asset transfer's amount is not read", Transfer(kHash, kAlice, kBob, "x", "assets"), skipped, 0, ""},
        {"negative nonce", with("nonce", "-1"), skipped, 0, ""},
        {"nonce beyond int64", with("nonce", "9223372036854775808"), skipped, 0, ""},
        {"timestamp as text", with("block_timestamp", "\"1699000000\""), skipped, 0, ""},
        {"block number missing", with("block_num", ""), skipped, 0, ""},
        {"success as a number", with("success", "1"), skipped, 0, ""},
        {"no recipient", with("to", ""), skipped, 0, ""},
        {"not an object", "[1,2]", skipped, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const rapidjson::Document document = Parse(c.json);
        transactionDataS record;
        // Preset to 1, so the 3 expected for a failed transfer has to be written by the reader.
        record.status = 1;
        ASSERT_EQ(client.ReadTransfer(WT_polkadot, document, &record), c.read);
        // Status and txId in the table mean something only for a taken element; for the other two
        // results the contents of the record are not checked.
        if (c.read == taken) {
            EXPECT_EQ(record.status, c.status);
            EXPECT_EQ(record.txId, c.txId);
        }
    }
}

TEST(SubScanReader, EnvelopeOfEveryReply)
{
    WebServiceSubScan client(nullptr, Settings("https://polkadot.example"), {});
    AsioReplyS noReply;
    // Any value but zero stands for a request that got no reply at all. The readers check it
    // before they look at the body.
    noReply.networkError = 1;
    // The same reply goes through three readers, because they share the envelope check but treat
    // its outcome differently. An API error is no failure for history and status, which return
    // 0x9000 with nothing found, while details has no record to give and returns 0x6A80. A code
    // that is text, even "0", counts as an API error. Null data fails the history and details
    // readers, but the status reader takes it as "nothing known".
    const struct Case {
        const char* why;
        AsioReplyS reply;
        uint16_t history;  // ReadHistoryPage
        uint16_t details;  // ReadDetails
        uint16_t status;   // ReadStatus
    } cases[] = {
        {"no reply", noReply, 0x6385, 0x6385, 0x6385},
        {"not JSON", ReplyOf("<html>busy</html>", 502), 0x6602, 0x6602, 0x6602},
        {"no code", ReplyOf(R"({"message":"x","data":{}})"), 0x6A83, 0x6A83, 0x6A83},
        {"no data", ReplyOf(R"({"code":0,"message":"Success"})"), 0x6A83, 0x6A83, 0x6A83},
        {"top level an array", ReplyOf("[]"), 0x6A83, 0x6A83, 0x6A83},
        {"data null", ReplyOf(Envelope("null")), 0x6A83, 0x6A83, 0x9000},
        {"API error", ReplyOf(Envelope("{}", 10004)), 0x9000, 0x6A80, 0x9000},
        {"code as text", ReplyOf(R"({"code":"0","data":{}})"), 0x9000, 0x6A80, 0x9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::set<std::string> seen;
        std::vector<transactionDataS> records;
        WebServiceSubScan::PageResult page;
        EXPECT_EQ(client.ReadHistoryPage(WT_polkadot, c.reply, seen, &records, &page), c.history);
        EXPECT_TRUE(records.empty());
        // An API error returns 0x9000 as well, so the status alone does not tell a caller whether
        // the page held a list. This flag does.
        EXPECT_FALSE(page.hasTransfers);
        transactionDataS record;
        // Filled beforehand to show that ReadDetails leaves the record alone on every one of these
        // replies.
        record.txId = "untouched";
        bool apiError = false;
        EXPECT_EQ(client.ReadDetails(WT_polkadot, c.reply, &record, &apiError), c.details);
        EXPECT_EQ(record.txId, "untouched");
        // Starts at 9 and must end at 0 in every case, failures included: ReadStatus clears the
        // state whatever it returns.
        uint8_t state = 9;
        EXPECT_EQ(WebServiceSubScan::ReadStatus(c.reply, &state, &apiError), c.status);
        EXPECT_EQ(state, 0);
    }
}

TEST(SubScanReader, HistoryPages)
{
    WebServiceSubScan client(nullptr, Settings("https://polkadot.example"), {});
    // 130 transfers with different hashes, 30 more than the 100 a page may hold.
    std::vector<std::string> many;
    for (int i = 0; i < 130; ++i)
        many.push_back(Transfer(HashOf(i), kAlice, kBob, "1"));
    // The elements figure counts every entry examined, not just those that became records. In the
    // mixed case four entries give two records: the asset transfer and the bare 17 are passed over
    // but still counted. With 130 entries the reader stops at 100, so both figures are 100.
    const struct Case {
        const char* why;
        std::string data;
        bool hasTransfers;
        size_t records;
        size_t elements;
    } cases[] = {
        {"count 0", R"({"count":0,"transfers":null})", false, 0, 0},
        {"transfers not a list", R"({"count":3,"transfers":{}})", false, 0, 0},
        {"count as text", R"({"count":"3","transfers":[]})", false, 0, 0},
        {"one asset transfer among balance transfers",
         TransfersData({Transfer(HashOf(1), kAlice, kBob, "1"), Transfer(HashOf(2), kAlice, kBob, "1", "assets"),
                        "17", Transfer(HashOf(3), kBob, kAlice, "0.25")}),
         true, 2, 4},
        {"more than a page: the first 100 only", TransfersData(many, 130), true, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::set<std::string> seen;
        std::vector<transactionDataS> records;
        records.resize(1);  // records are appended, never replaced
        WebServiceSubScan::PageResult page;
        ASSERT_EQ(client.ReadHistoryPage(WT_polkadot, ReplyOf(Envelope(c.data)), seen, &records, &page), 0x9000);
        EXPECT_EQ(page.hasTransfers, c.hasTransfers);
        EXPECT_EQ(records.size(), 1 + c.records);
        EXPECT_EQ(page.elements, c.elements);
        // The same page again adds nothing new.
        if (c.hasTransfers) {
            EXPECT_TRUE(page.addedNew);
            // The same set of seen transfers is passed in again. It is what lets the reader
            // recognise repeats, so a caller must keep one set for all the pages of a history.
            ASSERT_EQ(client.ReadHistoryPage(WT_polkadot, ReplyOf(Envelope(c.data)), seen, &records, &page),
                      0x9000);
            EXPECT_FALSE(page.addedNew);
            EXPECT_EQ(records.size(), 1 + c.records);
        }
    }
    // Two transfers of one extrinsic are two records.
    std::set<std::string> seen;
    std::vector<transactionDataS> records;
    WebServiceSubScan::PageResult page;
    // Same hash, but another recipient and event index. Recognising repeats by the hash alone
    // would lose the second transfer of a batch.
    const std::string batch = TransfersData({Transfer(kHash, kAlice, kBob, "1", "balances", true, 3),
                                             Transfer(kHash, kAlice, kCarol, "1", "balances", true, 4)});
    ASSERT_EQ(client.ReadHistoryPage(WT_polkadot, ReplyOf(Envelope(batch)), seen, &records, &page), 0x9000);
    EXPECT_EQ(records.size(), 2u);
}

TEST(SubScanReader, ARefusedTransferIsLeftOutOfItsPage)
{
    // Between good transfers, one whose amount or fee is no number: it is
    // left out and counted, the others added; on a later page that repeats
    // it, it is counted no more.
    WebServiceSubScan client(nullptr, Settings("https://polkadot.example"), {});
    const std::string good = Transfer(HashOf(1), kAlice, kBob, "1");
    // A well-formed transfer, from which the last case below cuts the nine characters of the fee
    // and puts 1.5 in their place. The quotes around it stay, so the fee is still text but no
    // longer a whole number of base units.
    const std::string badFee = Transfer(HashOf(2), kAlice, kBob, "1");
    const std::string bad[] = {
        Transfer(HashOf(2), kAlice, kBob, "12abc"),
        Transfer(HashOf(2), kAlice, kBob, "0.00000000001"),
        Transfer(HashOf(2), kAlice, kBob, "-1"),
        badFee.substr(0, badFee.find("156000000")) + "1.5" + badFee.substr(badFee.find("156000000") + 9),
    };
    for (const std::string& element : bad) {
        SCOPED_TRACE(element);
        // Neither the set nor the record list starts empty, as on a later page of a history. The
        // new records therefore begin at index 1.
        std::set<std::string> seen = {"earlier"};
        std::vector<transactionDataS> records(1);
        WebServiceSubScan::PageResult page;
        const std::string last = Transfer(HashOf(3), kBob, kAlice, "2");
        ASSERT_EQ(client.ReadHistoryPage(WT_polkadot, ReplyOf(Envelope(TransfersData({good, element, last}))), seen,
                                         &records, &page),
                  0x9000);
        // The refused element does not fail the page: the status stays 0x9000, and this count is
        // the only sign that something is absent.
        EXPECT_EQ(page.leftOut, 1u);
        ASSERT_EQ(records.size(), 3u);
        EXPECT_EQ(records[1].txId, HashOf(1).substr(2));
        EXPECT_EQ(records[2].txId, HashOf(3).substr(2));
        // A fresh result, so the zero below can only mean that the refused transfer was remembered
        // in the set and is not counted twice when pages overlap.
        WebServiceSubScan::PageResult again;
        ASSERT_EQ(client.ReadHistoryPage(WT_polkadot, ReplyOf(Envelope(TransfersData({element}))), seen, &records,
                                         &again),
                  0x9000);
        EXPECT_EQ(again.leftOut, 0u);
        EXPECT_EQ(records.size(), 3u);
    }
}

TEST(SubScanReader, StatusAndNonce)
{
    // State 1 is a success with a numeric block number, 2 a success without one, 3 a failure and 0
    // nothing known. A block number given as text counts as absent, so it yields 2. An object
    // whose "success" is missing or not a boolean is an error, while data that is no object at all
    // returns 0x9000 with state 0.
    const struct Case {
        const char* data;
        uint16_t status;
        uint8_t state;
    } statusCases[] = {
        {R"({"success":true,"block_num":18000000,"extrinsic_index":"18000000-2"})", 0x9000, 1},
        {R"({"success":true})", 0x9000, 2},
        {R"({"success":true,"block_num":"18000000"})", 0x9000, 2},
        {R"({"success":false,"block_num":18000000})", 0x9000, 3},
        {R"({"block_num":18000000})", 0x6A80, 0},
        {R"({"success":"true"})", 0x6A80, 0},
        {"[]", 0x9000, 0},
    };
    for (const Case& c : statusCases) {
        SCOPED_TRACE(c.data);
        uint8_t state = 9;
        // Preset to true, because the reader must also clear the flag when the reply is good.
        bool apiError = true;
        EXPECT_EQ(WebServiceSubScan::ReadStatus(ReplyOf(Envelope(c.data)), &state, &apiError), c.status);
        EXPECT_EQ(state, c.state);
        EXPECT_FALSE(apiError);
    }
    uint8_t state = 9;
    bool apiError = false;
    // The envelope's code comes before its data: with 10004 the "success" inside is not believed,
    // and the state stays 0.
    EXPECT_EQ(WebServiceSubScan::ReadStatus(ReplyOf(Envelope(R"({"success":true})", 10004)), &state, &apiError),
              0x9000);
    EXPECT_TRUE(apiError);
    EXPECT_EQ(state, 0);

    uint64_t nonce = 7;
    EXPECT_EQ(WebServiceSubScan::ReadNonce(
                  ReplyOf(Envelope(R"({"account":{"address":")" + kAlice + R"(","balance":"12.5","nonce":42}})")),
                  &nonce, &apiError),
              0x9000);
    EXPECT_EQ(nonce, 42u);
    // Reset to 7 for the two failing reads that follow; the last check shows that neither of them
    // wrote to it.
    nonce = 7;
    // A nonce in quotes is not converted, it makes the reply malformed.
    EXPECT_EQ(WebServiceSubScan::ReadNonce(ReplyOf(Envelope(R"({"account":{"nonce":"42"}})")), &nonce, &apiError),
              0x6A83);
    // Here the error code outweighs the null data and gives 0x6A80. The history reader decides the
    // other way round and returns 0x6A83 for null data even when the code is not 0.
    EXPECT_EQ(WebServiceSubScan::ReadNonce(ReplyOf(Envelope("null", 10004)), &nonce, &apiError), 0x6A80);
    EXPECT_TRUE(apiError);
    EXPECT_EQ(nonce, 7u);
}

// ---------------------------------------------------------------------------
// Without a request

TEST(SubScanOperations, AnswersWithoutARequest)
{
    // The calls below are expected to return their status before any connection is tried, so no
    // server is set up for this address.
    WebServiceSubScan client(nullptr, Settings("https://127.0.0.1:1"), {});
    // Not offered: no completion, not even one that repeats the refusal.
    int completions = 0;
    EXPECT_EQ(client.Balance(WT_polkadot, {kAlice}, "",
                             [&](uint16_t, const std::unordered_map<std::string, balanceReply>&) { ++completions; }),
              0x6D00);
    EXPECT_EQ(completions, 0);
    uint8_t signedBytes[4] = {1, 2, 3, 4};
    EXPECT_EQ(client.SendTransaction(WT_polkadot, signedBytes, sizeof signedBytes, false), 0x6D00);
    EXPECT_EQ(client.SpenderBalance(WT_polkadot, {}, nullptr, 0, "", ""), 0x6D00);
    EXPECT_EQ(client.AddressExists(WT_polkadot, kAlice, nullptr), 0x6D00);
    EXPECT_EQ(client.MinMaxFees({WT_polkadot}, {}), 0x6D00);
    // Returns 0x9407, not the 0x6D00 of the calls above, although a base URL is configured.
    EXPECT_EQ(client.FeeForTransaction(WT_polkadot, {}, nullptr), 0x9407);

    std::vector<transactionDataS> history;
    std::string source = "old";
    // The missing list is refused, yet the source name is already written: a caller finds
    // "Subscan" there even when the call fails.
    EXPECT_EQ(client.Transactions(WT_polkadot, {kAlice}, nullptr, nullptr, &source), 0x6AF0);
    EXPECT_EQ(source, "Subscan");
    // With no address there is nothing to ask, which is a success and needs no connection.
    EXPECT_EQ(client.Transactions(WT_polkadot, {}, &history, nullptr, nullptr), 0x9000);
    EXPECT_EQ(client.TransactionDetails(WT_polkadot, kHash, nullptr, nullptr), 0x6AF0);
    EXPECT_EQ(client.TransactionStatus(WT_polkadot, {kHash}, nullptr, 1), 0x6AF0);
    uint8_t statuses[2] = {7, 7};
    // The status bytes are cleared up to the count even with no hashes, so the caller does not
    // read old values.
    EXPECT_EQ(client.TransactionStatus(WT_polkadot, {}, statuses, 2), 0x9000);
    EXPECT_EQ(statuses[0], 0);
    EXPECT_EQ(statuses[1], 0);
    EXPECT_EQ(client.OutboundTransactionsCount(WT_polkadot, kAlice, nullptr), 0x6AF0);
    std::vector<unspentOutputS> outputs;
    char label[128] = "x";
    // As with Transactions, the label is filled in before the missing output list is refused.
    EXPECT_EQ(client.UnspentTransactions(WT_polkadot, {kAlice}, nullptr, false, label), 0x6AF0);
    EXPECT_STREQ(label, "Subscan");

    // A type without a base URL.
    WebServiceSubScan bare(nullptr, {}, {});
    uint64_t count = 0;
    transactionDataS record;
    // Without a base URL the source is emptied, so the "Subscan" left by the earlier call does not
    // remain.
    EXPECT_EQ(bare.Transactions(WT_polkadot, {kAlice}, &history, nullptr, &source), 0x9407);
    EXPECT_EQ(source, "");
    EXPECT_EQ(bare.TransactionDetails(WT_polkadot, kHash, &record, nullptr), 0x9407);
    EXPECT_EQ(bare.TransactionStatus(WT_polkadot, {kHash}, statuses, 2), 0x9407);
    EXPECT_EQ(bare.OutboundTransactionsCount(WT_polkadot, kAlice, nullptr), 0x9407) << "the base URL first";
    EXPECT_EQ(bare.OutboundTransactionsCount(WT_polkadot, kAlice, &count), 0x9407);
    EXPECT_EQ(bare.UnspentTransactions(WT_polkadot, {kAlice}, &outputs, false, nullptr), 0x9407);
}

// ---------------------------------------------------------------------------
// Against the local HTTPS server

namespace {

// Guards gLog, since log lines may arrive on a thread other than the one running the test.
std::mutex gLogMutex;
std::vector<std::pair<unsigned, std::string>> gLog;

// Passed to the client by address as a plain function, which is why the lines are kept in
// variables outside the fixture. The text is copied into a string, so the caller's buffer need not
// last.
void CaptureLog(unsigned level, const char* text)
{
    std::lock_guard lock(gLogMutex);
    gLog.emplace_back(level, text);
}

// Returns the lines gathered since the last call and leaves the list empty, both under one lock,
// so that no line is lost or seen twice.
std::vector<std::pair<unsigned, std::string>> TakeLog()
{
    std::lock_guard lock(gLogMutex);
    return std::exchange(gLog, {});
}

// Runs the client against the local HTTPS server that ServerTest provides. A test first scripts
// the replies for each path, then calls the client, then compares the recorded requests and the
// captured log lines with what it expects.
class SubScanOnServer : public wstest::ServerTest {
protected:
    // This suite keeps the level of each line.
    HttpLogFunction ClientLog() const override { return &CaptureLog; }

    void SetUp() override
    {
        ServerTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
        // checked here before going on.
        if (HasFatalFailure())
            return;
        // Drops lines left by earlier tests or by the start of the server; the log checks should
        // see only the lines of their own test.
        TakeLog();
    }

    // Routes: path -> list of replies (JSON objects of the server's script).
    static void Script(const std::vector<std::pair<std::string, std::vector<std::string>>>& routes)
    {
        // Builds the script as text, with every route a POST. The replies of a route are served in
        // order, and a route with a single reply serves it again, which the paging test needs. The
        // assertion below leaves only this helper, so the calling test runs on after a rejected
        // script.
        std::string json = R"({"routes":[)";
        for (size_t i = 0; i < routes.size(); ++i) {
            std::string replies;
            for (const std::string& r : routes[i].second)
                replies += (replies.empty() ? "" : ",") + r;
            json += (i ? "," : "") + std::string(R"({"method":"POST","path":")") + routes[i].first
                + R"(","replies":[)" + replies + "]}";
        }
        ASSERT_TRUE(server_->Script(json + "]}"));
    }
    static std::string Json(const std::string& body) { return R"({"status":200,"json":)" + body + "}"; }

    // The client appends its own API paths to this base. The test key is the default, so a test
    // has to pass an empty key to go without the header.
    static WebServiceSubScan::EndpointSettingsMap Here(const std::string& key = kApiKey)
    {
        return Settings(server_->Url(""), key);
    }

};

} // namespace

TEST_F(SubScanOnServer, HistoryRequestsErrorsAndKeyHeader)
{
    // The replies follow the order of the addresses: kCarol gets the API error, kAlice the page
    // with one balance transfer and one asset transfer. An error for one address must not end the
    // history of the next.
    Script({{"/api/v2/scan/transfers",
             {Json(Envelope("{}", 10004)),
              Json(Envelope(TransfersData({Transfer(kHash, kAlice, kBob, "1.5"),
                                           Transfer(HashOf(2), kBob, kCarol, "3", "assets")})))}}});
    WebServiceSubScan client(nullptr, Here(), {});
    std::vector<transactionDataS> history(1);
    std::string source;
    ASSERT_EQ(client.Transactions(WT_polkadot, {kCarol, kAlice}, &history, "ignored", &source), 0x9000);
    EXPECT_EQ(source, "Subscan");
    ASSERT_EQ(history.size(), 2u) << "appended after what the list held; the asset transfer left out";
    EXPECT_EQ(history[1].txId, kHash.substr(2));
    EXPECT_EQ(history[1].outputs[0].amount, uint256_t(15000000000ull));

    const auto requests = server_->Log(2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/v2/scan/transfers");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].Header("X-API-Key"), kApiKey);
    // The whole body is compared as text, so the order of its members and the absence of spaces
    // count too. Each address starts again at page 0.
    EXPECT_EQ(requests[0].body, R"({"row":100,"page":0,"address":")" + kCarol + R"("})");
    EXPECT_EQ(requests[1].body, R"({"row":100,"page":0,"address":")" + kAlice + R"("})");

    // The API error's body went to the log as a warning; the key went nowhere.
    bool warned = false;
    // Every captured line is searched for the key, not just the warning, because a request or its
    // headers could be logged at any level.
    for (const auto& [level, line] : TakeLog()) {
        EXPECT_EQ(line.find(kApiKey), std::string::npos) << line;
        warned = warned || (level == 2 && line.find("Record Not Found") != std::string::npos);
    }
    EXPECT_TRUE(warned);
    // Ties the header's name to the URL policy's own list of secret names; renaming the header
    // without updating the policy fails here.
    EXPECT_TRUE(HttpUrlPolicy::IsSecretName(WebServiceSubScan::kApiKeyHeader));

    // Without a key in the settings no header is sent.
    ASSERT_TRUE(server_->Reset());
    // The script has to be sent again, since the reset above clears what the server had been told.
    Script({{"/api/v2/scan/transfers", {Json(Envelope(TransfersData({Transfer(kHash, kAlice, kBob, "1.5")})))}}});
    WebServiceSubScan keyless(nullptr, Here(""), {});
    std::vector<transactionDataS> more;
    ASSERT_EQ(keyless.Transactions(WT_kusama, {kAlice}, &more, nullptr, nullptr), 0x9000);
    const auto again = server_->Log(1);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].Header("X-API-Key"), "");
    ASSERT_EQ(more.size(), 1u);
    EXPECT_EQ(more[0].outputs[0].amount, uint256_t(1500000000000ull)) << "Kusama's twelve places";
}

TEST_F(SubScanOnServer, HistoryPagingEndsWhenAPageAddsNothingNew)
{
    // The first list fills a page of 100, the second holds the 30 hashes that follow. They do not
    // overlap, so both together give 130 records.
    std::vector<std::string> first;
    std::vector<std::string> second;
    for (int i = 0; i < 100; ++i)
        first.push_back(Transfer(HashOf(i), kAlice, kBob, "1"));
    for (int i = 100; i < 130; ++i)
        second.push_back(Transfer(HashOf(i), kAlice, kBob, "1"));
    // Each case ends the paging for another reason. After 100 + 30 transfers the announced 130 are
    // reached. A server repeating page 0 adds nothing new on the second request, so the loop stops
    // although 5000 were announced. A count of 100 is met by the first page and no second request
    // goes out. A page without a list ends the history and keeps the 100 records already read.
    const struct Case {
        const char* why;
        std::vector<std::string> replies;
        size_t requests;
        size_t records;
    } cases[] = {
        {"a full page, then a short one", {Json(Envelope(TransfersData(first, 130))),
                                           Json(Envelope(TransfersData(second, 130)))}, 2, 130},
        {"a server that ignores the page repeats page 0", {Json(Envelope(TransfersData(first, 5000)))}, 2, 100},
        {"count reached with a full page", {Json(Envelope(TransfersData(first, 100)))}, 1, 100},
        {"the next page empty", {Json(Envelope(TransfersData(first, 5000))),
                                 Json(Envelope(R"({"count":5000,"transfers":null})"))}, 2, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(server_->Reset());
        Script({{"/api/v2/scan/transfers", c.replies}});
        WebServiceSubScan client(nullptr, Here(), {});
        std::vector<transactionDataS> history;
        ASSERT_EQ(client.Transactions(WT_polkadot, {kAlice}, &history, nullptr, nullptr), 0x9000);
        EXPECT_EQ(history.size(), c.records);
        const auto requests = server_->Log(c.requests, 2000);
        ASSERT_EQ(requests.size(), c.requests);
        // The page number goes up by one per request, starting at 0, while the address and the row
        // count stay the same.
        for (size_t i = 0; i < requests.size(); ++i)
            EXPECT_EQ(requests[i].body,
                      R"({"row":100,"page":)" + std::to_string(i) + R"(,"address":")" + kAlice + R"("})");
    }
}

TEST_F(SubScanOnServer, HistoryFailuresEndTheOperation)
{
    // Unlike an API error with an empty object, these replies end the whole operation. The null
    // case shows the difference: its code is 20008, but the missing data decides and gives 0x6A83.
    const struct Case {
        const char* why;
        std::string reply;
        uint16_t status;
    } cases[] = {
        {"not JSON", R"({"status":200,"body":"<html>rate limited</html>"})", 0x6602},
        {"no envelope", Json(R"({"transfers":[]})"), 0x6A83},
        {"data null", Json(Envelope("null", 20008)), 0x6A83},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(server_->Reset());
        Script({{"/api/v2/scan/transfers", {c.reply}}});
        WebServiceSubScan client(nullptr, Here(), {});
        std::vector<transactionDataS> history;
        // Two addresses are passed, so that going on after the failure would show as a second
        // request.
        EXPECT_EQ(client.Transactions(WT_polkadot, {kAlice, kBob}, &history, nullptr, nullptr), c.status);
        EXPECT_EQ(server_->Log(1).size(), 1u) << "the second address is not asked";
        EXPECT_TRUE(history.empty());
    }
    // An amount that is no number leaves that transfer out, counted; the
    // history stands.
    ASSERT_TRUE(server_->Reset());
    // The comma in "1,5" is not taken as a decimal point, so this transfer is refused while the
    // first one is kept.
    Script({{"/api/v2/scan/transfers", {Json(Envelope(TransfersData({Transfer(HashOf(1), kAlice, kBob, "1"),
                                                                     Transfer(HashOf(2), kAlice, kBob, "1,5")})))}}});
    {
        WebServiceSubScan client(nullptr, Here(), {});
        std::vector<transactionDataS> kept;
        size_t leftOut = 0;
        // The last argument is optional. A caller that leaves it out gets the same 0x9000 and does
        // not learn that a transfer was left out.
        EXPECT_EQ(client.Transactions(WT_polkadot, {kAlice}, &kept, nullptr, nullptr, &leftOut), 0x9000);
        EXPECT_EQ(leftOut, 1u);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].txId, HashOf(1).substr(2));
    }
    // A refused connection is a transport failure.
    WebServiceSubScan closed(nullptr, Settings(server_->ClosedUrl("")), {});
    std::vector<transactionDataS> history;
    // The same status ReadHistoryPage returns for a reply with a network error.
    EXPECT_EQ(closed.Transactions(WT_polkadot, {kAlice}, &history, nullptr, nullptr), 0x6385);
}

TEST_F(SubScanOnServer, UnspentOutputsOfIncomingTransfers)
{
    // Two transfers come in to kAlice and one goes out. Only the incoming ones are listed, and the
    // 4 DOT sent away are not subtracted from them.
    Script({{"/api/v2/scan/transfers",
             {Json(Envelope(TransfersData({Transfer(HashOf(1), kBob, kAlice, "0.25"),
                                           Transfer(HashOf(2), kAlice, kBob, "4"),
                                           Transfer(HashOf(3), kCarol, kAlice, "1.0000000001")})))}}});
    WebServiceSubScan client(nullptr, Here(), {});
    std::vector<unspentOutputS> outputs;
    char label[128] = {};
    ASSERT_EQ(client.UnspentTransactions(WT_polkadot, {kAlice}, &outputs, true, label), 0x9000);
    EXPECT_STREQ(label, "Subscan");
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].txId, HashOf(1).substr(2));
    EXPECT_EQ(outputs[0].amount, uint256_t(2500000000ull));
    EXPECT_EQ(outputs[1].txId, HashOf(3).substr(2));
    // 1.0000000001 DOT is 10^10 + 1 plancks; the final 1 would vanish if the amount were rounded
    // on the way.
    EXPECT_EQ(outputs[1].amount, uint256_t(10000000001ull));
}

TEST_F(SubScanOnServer, DetailsOfOneExtrinsic)
{
    // The record is read from the nested "transfer" object, which has the same shape as an element
    // of the history list.
    const std::string extrinsic = R"({"block_timestamp":1699000000,"block_num":18000000,"extrinsic_index":"18000000-2",)"
                                  R"("call_module":"balances","success":true,"fee":"156000000","nonce":12,"transfer":)"
        + Transfer(kHash, kAlice, kBob, "10") + "}";
    // Four replies for the four calls below, in order: two good ones, an API error, and a success
    // whose transfer is null.
    Script({{"/api/scan/extrinsic",
             {Json(Envelope(extrinsic)), Json(Envelope(extrinsic)), Json(Envelope("{}", 10004)),
              Json(Envelope(R"({"transfer":null})"))}}});
    WebServiceSubScan client(nullptr, Here(), {});
    transactionDataS record;
    char source[128] = "x";
    ASSERT_EQ(client.TransactionDetails(WT_polkadot, kHash, &record, source), 0x9000);
    // This call names its source "subscan.io", while the history and the unspent outputs report
    // "Subscan".
    EXPECT_STREQ(source, "subscan.io");
    EXPECT_EQ(record.txId, kHash.substr(2));
    EXPECT_EQ(record.outputs.at(0).amount, uint256_t(100000000000ull));

    transactionDataS second;
    EXPECT_EQ(client.TransactionDetails(WT_polkadot, "ABC", &second, nullptr), 0x9000) << "no source buffer";
    // One record serves both failing calls, and its txId must survive them: the caller's record is
    // written only once a transfer was read.
    transactionDataS untouched;
    untouched.txId = "kept";
    EXPECT_EQ(client.TransactionDetails(WT_polkadot, kHash, &untouched, nullptr), 0x6A80) << "API error";
    EXPECT_EQ(client.TransactionDetails(WT_polkadot, kHash, &untouched, nullptr), 0x6A80) << "no transfer";
    EXPECT_EQ(untouched.txId, "kept");

    const auto requests = server_->Log(4);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].body, R"({"hash":")" + kHash + R"("})");
    // The hash is sent as given, without a prefix or a change of case. TransactionStatus differs
    // in this and rewrites each hash first.
    EXPECT_EQ(requests[1].body, R"({"hash":"ABC"})") << "the hash unchanged";
}

TEST_F(SubScanOnServer, StatusesPerHash)
{
    // One reply per hash, in the order of the list; an API error for one hash leaves its state at
    // 0 and the next is still asked.
    Script({{"/api/scan/extrinsic",
             {Json(Envelope(R"({"success":true,"block_num":18000000})")), Json(Envelope("{}", 10004)),
              Json(Envelope(R"({"success":true})")), Json(Envelope(R"({"success":false,"block_num":1})"))}}});
    WebServiceSubScan client(nullptr, Here(), {});
    // Filled with 9, a value no state has, so that both untouched and cleared bytes can be told
    // apart.
    uint8_t statuses[4] = {9, 9, 9, 9};
    // Four hashes, count 3: the fourth answer is read, nothing is written
    // past the count.
    ASSERT_EQ(client.TransactionStatus(WT_polkadot, {"AB01", "cd02", "0xEF03", "ab04"}, statuses, 3), 0x9000);
    EXPECT_EQ(statuses[0], 1);
    EXPECT_EQ(statuses[1], 0) << "API error";
    EXPECT_EQ(statuses[2], 2) << "no block yet";
    EXPECT_EQ(statuses[3], 9) << "beyond the count";
    const auto requests = server_->Log(4);
    ASSERT_EQ(requests.size(), 4u);
    // Hashes are put in lower case and given the 0x prefix before they are sent: AB01 becomes
    // 0xab01, and 0xEF03 becomes 0xef03.
    EXPECT_EQ(requests[0].body, R"({"hash":"0xab01"})");
    EXPECT_EQ(requests[1].body, R"({"hash":"0xcd02"})");
    EXPECT_EQ(requests[2].body, R"({"hash":"0xef03"})") << "a prefix is not doubled";

    // A reply without "success" ends the operation; earlier bytes stay.
    uint8_t more[2] = {9, 9};
    ASSERT_TRUE(server_->Reset());
    Script({{"/api/scan/extrinsic", {Json(Envelope(R"({"success":false})")), Json(Envelope(R"({"fee":"1"})"))}}});
    // The first hash has failed on chain and gets 3 even without a block number. The second reply
    // cannot be read, so the call returns 0x6A80 and its byte is 0, not the 9 it began with.
    EXPECT_EQ(client.TransactionStatus(WT_polkadot, {"ab", "cd"}, more, 2), 0x6A80);
    EXPECT_EQ(more[0], 3);
    EXPECT_EQ(more[1], 0);
}

TEST_F(SubScanOnServer, SequenceNumberOfAnAccount)
{
    Script({{"/api/v2/scan/search",
             {Json(Envelope(R"({"account":{"address":")" + kAlice + R"(","balance":"12.5","nonce":42}})")),
              Json(Envelope("null", 10004))}}});
    WebServiceSubScan client(nullptr, Here(), {});
    uint64_t count = 0;
    ASSERT_EQ(client.OutboundTransactionsCount(WT_polkadot, kAlice, &count), 0x9000);
    EXPECT_EQ(count, 42u);
    count = 5;
    // An account Subscan does not know is an error and not a count of zero, and the caller's value
    // stays at 5.
    EXPECT_EQ(client.OutboundTransactionsCount(WT_polkadot, kBob, &count), 0x6A80);
    EXPECT_EQ(count, 5u);
    const auto requests = server_->Log(2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    // The "key" in this body is the search term, here the address; the API key travels only in the
    // header.
    EXPECT_EQ(requests[0].body, R"({"key":")" + kAlice + R"("})");
    EXPECT_EQ(requests[0].Header("X-API-Key"), kApiKey);
    for (const auto& [level, line] : TakeLog())
        EXPECT_EQ(line.find(kApiKey), std::string::npos) << line;
}

TEST_F(SubScanOnServer, NodeServiceHandsPolkadotCallsOver)
{
    Script({{"/api/v2/scan/transfers", {Json(Envelope(TransfersData({Transfer(kHash, kBob, kAlice, "2")})))}},
            {"/api/scan/extrinsic", {Json(Envelope(R"({"success":true,"block_num":7})"))}}});
    // Declared before the node service that is given its address. Locals are destroyed in reverse
    // order, so the client outlives its user.
    WebServiceSubScan subScan(nullptr, Here(), {});
    WebServiceQuennic::Delegates delegates;
    delegates.subScan = &subScan;
    // The node service gets the same server as its own base, so the paths in the log tell which
    // service really asked.
    WebServiceQuennic node(nullptr, delegates, server_->Url(""));

    std::vector<transactionDataS> history;
    std::string source;
    ASSERT_EQ(node.Transactions(WT_polkadot, {kAlice}, &history, nullptr, &source), 0x9000);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].outputs[0].amount, uint256_t(20000000000ull));
    EXPECT_EQ(source, "Subscan");
    uint8_t status = 0;
    // The hash "AB" arrives at the server as 0xab on Subscan's extrinsic path, which shows that
    // the call went through the Subscan client and its rewriting of hashes.
    ASSERT_EQ(node.TransactionStatus(WT_polkadot, {"AB"}, &status, 1), 0x9000);
    EXPECT_EQ(status, 1);

    const auto requests = server_->Log(2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/api/v2/scan/transfers");
    EXPECT_EQ(requests[0].body, R"({"row":100,"page":0,"address":")" + kAlice + R"("})");
    EXPECT_EQ(requests[1].path, "/api/scan/extrinsic");
    EXPECT_EQ(requests[1].body, R"({"hash":"0xab"})");
}
