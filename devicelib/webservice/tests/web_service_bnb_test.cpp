// The BNB Beacon Chain client: the exact amount reader, the UTC time reader,
// the reply readers (account, history entry, broadcast, transaction), and
// every operation against the local HTTPS server answering in the shapes of
// the BNB Beacon Chain HTTP API v1 (docs.bnbchain.org, "api-reference/dex-api/
// paths": Times {ap_time, block_time}; Account {account_number, address,
// balances [{free, frozen, locked, symbol}], flags, public_key, sequence};
// AccountSequence {sequence}; TxPage {total, tx [Tx]}; Tx {blockHeight, code,
// confirmBlocks, data, fromAddr, memo, orderId, proposalId, sequence, source,
// timeStamp, toAddr, txAge, txAsset, txFee, txHash, txType, value};
// broadcast: [Transaction {code, data, hash, log, ok}] or Error {code,
// message}; "/tx/{hash}?format=json": {code, hash, height, log, ok, tx}).

#include "devicelib/webservice/WebServiceBnb.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "shared/tools/TSTools.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Addresses in the chain's Bech32 form ("bnb" prefix), as in the API's own
// examples; the client treats them as opaque text.
const std::string kAlice = "bnb1grpf0955h0ykzq3ar5nmum7y6gdfl6lxfn46h2";
const std::string kBob = "bnb1jxfh2g85q3v0tdq56fnevx6xcxtcnhtsmcu64m";
const std::string kCarol = "bnb1u9j9hkst6gf09dkdvxlj7puk8c7vh68a0kkmht";
const std::string kToken = "XYZ-123";  // a BEP-2 symbol
const std::string kLabel = "Binance Chain";
// The fixture registers endpoint settings for WT_bnb alone, so a call made with this type succeeds
// only if the client falls back from a token type to its parent chain.
const auto kBep2 = static_cast<walletTypeE>(WT_bnbBep2Custom);

using wstest::ReplyOf;

// Uses EXPECT rather than ASSERT because gtest's fatal assertions need a function returning void.
// After a parse error the test goes on with a null document, so callers that need an array or
// object check for it themselves.
rapidjson::Document Parse(const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json.c_str());
    EXPECT_FALSE(document.HasParseError()) << json;
    return document;
}

// Paths are relative to the working directory of the test run. A file that cannot be opened gives
// an empty string instead of an error, which Parse then reports, since empty text is not a JSON
// document.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One element of "balances".
std::string Coin(const std::string& symbol, const std::string& free, const std::string& frozen,
                 const std::string& locked)
{
    // The amounts go in as JSON text, not numbers, and without any check, which lets a row pass
    // something like "1e3" to see it refused. An element that lacks a member has to be written out
    // by hand.
    return R"({"free":")" + free + R"(","frozen":")" + frozen + R"(","locked":")" + locked + R"(","symbol":")"
           + symbol + R"("})";
}

// An Account reply.
std::string Account(const std::string& number, const std::string& balances)
{
    // The number and the balances are spliced in unquoted, so a row can pass "\"42\"" or "-1" to
    // get an account_number of the wrong kind. The address is Alice's whichever account a route
    // serves; no expectation depends on it.
    return R"({"account_number":)" + number + R"(,"address":")" + kAlice + R"(","balances":[)" + balances
           + R"(],"flags":0,"public_key":[2,139,91],"sequence":5})";
}

// One Tx of a TxPage; extra members are appended, and a member named in
// drop is left out.
std::string Tx(const std::string& hash, const std::string& type, const std::string& from, const std::string& to,
               const std::string& value, const std::string& data = "null", const std::string& drop = "")
{
    // Each second string is raw JSON. The quotes for hash, type, addresses and value are added
    // here, while data is taken as it comes, so a caller passing text there must bring its own
    // quotes, and the default is a JSON null. The order of the members is the order in the output.
    const std::pair<std::string, std::string> members[] = {
        {"blockHeight", "7073694"},
        {"code", "0"},
        {"confirmBlocks", "0"},
        {"data", data},
        {"fromAddr", "\"" + from + "\""},
        {"memo", "\"invoice 7\""},
        {"orderId", "null"},
        {"proposalId", "null"},
        {"sequence", "12"},
        {"source", "0"},
        {"timeStamp", "\"2019-05-23T07:57:12.016Z\""},
        {"toAddr", "\"" + to + "\""},
        {"txAge", "1543"},
        {"txAsset", "\"BNB\""},
        {"txFee", "\"0.00037500\""},
        {"txHash", "\"" + hash + "\""},
        {"txType", "\"" + type + "\""},
        {"value", "\"" + value + "\""},
    };
    std::string json;
    for (const auto& [name, text] : members) {
        // The default drop is empty and matches no member name, so everything is written unless a
        // row names a member.
        if (name == drop)
            continue;
        // The opening brace depends on whether anything has been written yet, not on the index, so
        // leaving out the first member would still give a well-formed object.
        json += (json.empty() ? "{" : ",") + ("\"" + name + "\":") + text;
    }
    return json + "}";
}

// A TxPage.
std::string Page(const std::string& total, const std::vector<std::string>& entries)
{
    // The total is spliced in raw and need not agree with the number of entries. The paging tests
    // use that: a total of 1000 over two entries makes the client ask for more.
    std::string joined;
    for (const std::string& e : entries)
        joined += (joined.empty() ? "" : ",") + e;
    return R"({"total":)" + total + R"(,"tx":[)" + joined + "]}";
}

// Different characters give different transaction ids, which is all the tests need to tell
// records, paths and repeated entries apart.
std::string Hash(char c) { return std::string(64, c); }

// "data" of a cross-chain transfer: JSON text inside a JSON string.
const std::string kCrossData = R"("{\"amount\":100000000,\"toAddress\":\"0x5f8e8b4a8e7b1d2f9cd4d1ebfa3c0c1e0bd93e24\"}")";

} // namespace

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------

// Exact decimal reading against Python's decimal module (tests/data/
// bnb_fixtures.py). The rows marked lossy are texts a long double reading
// turns into one unit less.
TEST(BnbAmounts, ExactAgainstDecimalReference)
{
    const rapidjson::Document rows = Parse(ReadFile("data/bnb_amounts.json"));
    ASSERT_TRUE(rows.IsArray());
    // A floor on the row count, so that a truncated or empty fixture fails here instead of letting
    // the loop pass with little or nothing compared.
    ASSERT_GT(rows.Size(), 300u);
    for (const rapidjson::Value& row : rows.GetArray()) {
        const std::string text = row["text"].GetString();
        SCOPED_TRACE(text + " (" + row["source"].GetString() + ")");
        const std::optional<uint64_t> units = WebServiceBnb::AmountUnits(text);
        // A null in the fixture means the text must be refused. That is kept apart from an amount
        // of zero, which has to come back as a value.
        if (row["units"].IsNull()) {
            EXPECT_FALSE(units.has_value());
        } else {
            ASSERT_TRUE(units.has_value());
            EXPECT_EQ(*units, row["units"].GetUint64());
        }
    }
}

// The fixture's lossy rows really are the fault the exact reader avoids:
// read as an 80-bit long double, times 10^8, truncated, they lose a unit.
TEST(BnbAmounts, LossyRowsLoseAUnitThroughLongDouble)
{
    // The lost unit depends on a 64-bit mantissa. Where long double is plain double or a quad
    // format the rounding differs and the row-by-row claim would not hold, so the test is skipped
    // there.
    if (LDBL_MANT_DIG != 64)
        GTEST_SKIP() << "long double is not the 80-bit format here";
    const rapidjson::Document rows = Parse(ReadFile("data/bnb_amounts.json"));
    int lossy = 0;
    for (const rapidjson::Value& row : rows.GetArray()) {
        // The source text is compared exactly and has to stay in step with the generator of the
        // fixture. If the wording changed there, no row would match, and the count after the loop
        // is what would report it.
        if (std::string(row["source"].GetString()) != "80-bit long double loses a unit")
            continue;
        ++lossy;
        std::istringstream in(row["text"].GetString());
        long double value = 0;
        in >> value;
        // The cast cuts off the fraction, so a product landing just below the whole number of
        // units comes out one too small. Adding 1 must give the fixture's exact value, which shows
        // that the loss is one unit and not more.
        EXPECT_EQ(static_cast<uint64_t>(value * 100000000.0L) + 1, row["units"].GetUint64())
            << row["text"].GetString();
    }
    EXPECT_GE(lossy, 5);
}

// Times against calendar.timegm (tests/data/bnb_fixtures.py).
TEST(BnbTimes, UtcAgainstTimegm)
{
    const rapidjson::Document rows = Parse(ReadFile("data/bnb_times.json"));
    ASSERT_TRUE(rows.IsArray());
    for (const rapidjson::Value& row : rows.GetArray()) {
        const std::string text = row["text"].GetString();
        // Passed on as the second argument of UtcSeconds, so the fixture decides row by row
        // whether the text has to carry a zone. The trace names the flag because the text alone
        // does not identify the case.
        const bool zone = row["requireZone"].GetBool();
        SCOPED_TRACE(text + (zone ? " (zone)" : ""));
        const std::optional<int64_t> seconds = WebServiceBnb::UtcSeconds(text, zone);
        if (row["seconds"].IsNull()) {
            EXPECT_FALSE(seconds.has_value());
        } else {
            ASSERT_TRUE(seconds.has_value());
            EXPECT_EQ(*seconds, row["seconds"].GetInt64());
        }
    }
}

TEST(BnbReaders, AccountBalance)
{
    // Amounts are in units of 10^-8, and available is free minus frozen minus locked, held at 0.
    // For the row with 12345.6789 that is 1234567890000 - 7 - 830000 = 1234567059993. With 0.6 and
    // 0.5 held out of 1.0 the difference would be negative, and 0 is expected instead of an
    // unsigned wrap. 184467440737.09551616 is exactly 2^64 units, one more than fits. Rows that
    // are not usable carry zeros which are never compared.
    struct Row {
        const char* name;
        std::string body;
        std::string asset;
        bool usable;
        uint64_t balance, available, accountNumber;
    } rows[] = {
        {"token: free 1.5, frozen 0.25, locked 0, account 42",
         Account("42", Coin("BNB", "3.00000000", "0.00000000", "0.00000000") + ","
                           + Coin(kToken, "1.50000000", "0.25000000", "0.00000000")),
         kToken, true, 150000000, 125000000, 42},
        {"no BNB element: amounts 0, the account number kept",
         Account("7", Coin(kToken, "1.00000000", "0.00000000", "0.00000000")), "BNB", true, 0, 0, 7},
        {"no balances at all", Account("9", ""), "BNB", true, 0, 0, 9},
        {"frozen and locked above free: nothing available, no wrap",
         Account("1", Coin("BNB", "1.00000000", "0.60000000", "0.50000000")), "BNB", true, 100000000, 0, 1},
        {"frozen and locked equal to free", Account("1", Coin("BNB", "1.0", "0.4", "0.6")), "BNB", true,
         100000000, 0, 1},
        {"amounts long double would cut",
         Account("3", Coin("BNB", "12345.6789", "0.00000007", "0.0083")), "BNB", true, 1234567890000,
         1234567059993, 3},
        {"the first complete element of the asset counts",
         Account("4", R"({"free":"5.0","symbol":"BNB"},)" + Coin("BNB", "2", "0.5", "0") + ","
                          + Coin("BNB", "9", "0", "0")),
         "BNB", true, 200000000, 150000000, 4},
        {"byte-order mark", "\xEF\xBB\xBF" + Account("5", Coin("BNB", "1", "0", "0")), "BNB", true, 100000000,
         100000000, 5},
        {"largest account number", Account("18446744073709551615", ""), "BNB", true, 0, 0, UINT64_MAX},
        {"no account_number", R"({"balances":[]})", "BNB", false, 0, 0, 0},
        {"account_number as text", Account("\"42\"", ""), "BNB", false, 0, 0, 0},
        {"negative account_number", Account("-1", ""), "BNB", false, 0, 0, 0},
        {"balances not an array", R"({"account_number":1,"balances":{}})", "BNB", false, 0, 0, 0},
        {"unreadable amount", Account("1", Coin("BNB", "1e3", "0", "0")), "BNB", false, 0, 0, 0},
        {"amount beyond 64 bits", Account("1", Coin("BNB", "184467440737.09551616", "0", "0")), "BNB", false, 0,
         0, 0},
        {"not JSON", "<html>", "BNB", false, 0, 0, 0},
        {"an array", "[]", "BNB", false, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        balanceReply balance{};
        // Dirties one word that the reply does not fill. The check of words 3 to 9 further down
        // would otherwise pass merely because the structure started out zeroed; with the 77 it
        // proves that a successful read clears them.
        balance.words[5] = 77;
        ASSERT_EQ(WebServiceBnb::ReadBalance(ReplyOf(row.body), row.asset, &balance), row.usable);
        // On a refused reply only the return value is checked, so nothing here promises what the
        // structure then holds.
        if (!row.usable)
            continue;
        EXPECT_EQ(balance.basic.balance, row.balance);
        EXPECT_EQ(balance.basic.available, row.available);
        EXPECT_EQ(balance.basic.accountNumber, row.accountNumber);
        for (int i = 3; i < 10; ++i)
            EXPECT_EQ(balance.words[i], 0u) << i;
    }
}

TEST(BnbReaders, TransferAndCrossTransferRecords)
{
    transactionDataS record;
    // The value 1.1 must become exactly 110000000 units on both the input and the output side, as
    // the record carries one amount from sender to receiver.
    ASSERT_EQ(WebServiceBnb::ReadHistoryEntry(Parse(Tx(Hash('A'), "TRANSFER", kAlice, kBob, "1.1")), &record),
              replyjson::ElementE::taken);
    EXPECT_EQ(record.txId, Hash('A'));
    EXPECT_EQ(record.time, 1558598232);  // 2019-05-23T07:57:12 UTC, the rest ignored
    // The fee text "0.00037500" is 37500 units. With a feePrice of 1, multiplying the two still
    // gives the whole fee.
    EXPECT_EQ(record.feeUnits, 37500u);
    EXPECT_EQ(record.feePrice, 1u);
    // The count comes from txAge, which is 1543 in the built entry, and not from confirmBlocks,
    // which is "0" there.
    EXPECT_EQ(record.confirmations, 1543u);
    // The entry does carry a sequence, 12, but the record's nonce stays at -1.
    EXPECT_EQ(record.nonce, -1);
    EXPECT_EQ(record.status, 1);
    EXPECT_EQ(record.size, 0u);
    EXPECT_EQ(record.chainId, 0);
    ASSERT_EQ(record.inputs.size(), 1u);
    EXPECT_EQ(record.inputs[0].address, kAlice);
    EXPECT_EQ(record.inputs[0].amount, uint256_t(110000000));
    // The asset symbol and the memo go on the output alone. The input leaves both empty, so code
    // that shows them has to look at the output.
    EXPECT_EQ(record.inputs[0].operation, "");
    EXPECT_EQ(record.inputs[0].memo, "");
    EXPECT_EQ(record.inputs[0].addressType, 0);
    ASSERT_EQ(record.outputs.size(), 1u);
    EXPECT_EQ(record.outputs[0].address, kBob);
    EXPECT_EQ(record.outputs[0].amount, uint256_t(110000000));
    EXPECT_EQ(record.outputs[0].operation, "BNB");
    EXPECT_EQ(record.outputs[0].memo, "invoice 7");
    EXPECT_EQ(record.outputs[0].addressType, 0);

    transactionDataS cross;
    ASSERT_EQ(WebServiceBnb::ReadHistoryEntry(
                  Parse(Tx(Hash('B'), "CROSS_TRANSFER_OUT", kAlice, kBob, "0.00000003", kCrossData)), &cross),
              replyjson::ElementE::taken);
    // A cross transfer gets a second input that moves no money: empty address, amount 0, and an
    // operation text that marks the record. Code that takes inputs for real senders has to expect
    // it.
    ASSERT_EQ(cross.inputs.size(), 2u);
    EXPECT_EQ(cross.inputs[0].address, kAlice);
    EXPECT_EQ(cross.inputs[0].amount, uint256_t(3));
    EXPECT_EQ(cross.inputs[1].address, "");
    EXPECT_EQ(cross.inputs[1].amount, uint256_t(0));
    EXPECT_EQ(cross.inputs[1].operation, "TRANSFEROUT");
    EXPECT_EQ(cross.inputs[1].memo, "");
    EXPECT_EQ(cross.inputs[1].addressType, 24);
    ASSERT_EQ(cross.outputs.size(), 1u);
    // The receiver comes from toAddress inside the data text, not from the entry's toAddr, which
    // is Bob here.
    EXPECT_EQ(cross.outputs[0].address, "0x5f8e8b4a8e7b1d2f9cd4d1ebfa3c0c1e0bd93e24");
    // The amount is the entry's own value, 0.00000003 or 3 units. The data text names an amount of
    // 100000000, and the record must not pick that up.
    EXPECT_EQ(cross.outputs[0].amount, uint256_t(3));
    EXPECT_EQ(cross.outputs[0].operation, "BNB");
    EXPECT_EQ(cross.outputs[0].memo, "invoice 7");
}

TEST(BnbReaders, HistoryEntriesReadOrSkipped)
{
    constexpr auto kTaken = replyjson::ElementE::taken;
    constexpr auto kSkipped = replyjson::ElementE::skipped;
    // Skipped is for entries that give no record, refused for a transfer whose value or fee cannot
    // be read as an amount. The type is decided first: FREEZE_TOKEN with the value "null" is
    // skipped, while TRANSFER with the same value is refused. When the client reads whole pages,
    // transfers with such values are left out and counted, as
    // HistoryLeavesOutTransfersThatAreNoAmount checks.
    constexpr auto kRefused = replyjson::ElementE::refused;
    // The lambdas in the table each change a copy of this entry by searching for a piece of its
    // text. If the defaults in Tx changed so that the piece was gone, find would return npos and
    // replace would throw, so such a row cannot quietly test the wrong thing.
    const std::string transfer = Tx(Hash('C'), "TRANSFER", kAlice, kBob, "2");
    struct Row {
        const char* name;
        std::string element;
        replyjson::ElementE read;
    } rows[] = {
        {"transfer", transfer, kTaken},
        {"another type", Tx(Hash('C'), "NEW_ORDER", kAlice, kBob, "2"), kSkipped},
        {"cross transfer whose data is not JSON", Tx(Hash('C'), "CROSS_TRANSFER_OUT", kAlice, kBob, "2", "\"{oops\""),
         kSkipped},
        {"cross transfer without toAddress",
         Tx(Hash('C'), "CROSS_TRANSFER_OUT", kAlice, kBob, "2", R"("{\"amount\":1}")"), kSkipped},
        {"cross transfer with toAddress not text",
         Tx(Hash('C'), "CROSS_TRANSFER_OUT", kAlice, kBob, "2", R"("{\"toAddress\":5}")"), kSkipped},
        {"cross transfer whose data is null", Tx(Hash('C'), "CROSS_TRANSFER_OUT", kAlice, kBob, "2"), kSkipped},
        {"no memo", Tx(Hash('C'), "TRANSFER", kAlice, kBob, "2", "null", "memo"), kSkipped},
        {"no txAge", Tx(Hash('C'), "TRANSFER", kAlice, kBob, "2", "null", "txAge"), kSkipped},
        {"no txHash", Tx(Hash('C'), "TRANSFER", kAlice, kBob, "2", "null", "txHash"), kSkipped},
        // A transfer's value or fee that is no amount of 8 decimals fails the page.
        {"value negative", Tx(Hash('C'), "TRANSFER", kAlice, kBob, "-2"), kRefused},
        {"value not a number", Tx(Hash('C'), "TRANSFER", kAlice, kBob, "two"), kRefused},
        {"value empty", Tx(Hash('C'), "TRANSFER", kAlice, kBob, ""), kRefused},
        {"value in exponent form", Tx(Hash('C'), "TRANSFER", kAlice, kBob, "1e8"), kRefused},
        {"value beyond 64 bits of units", Tx(Hash('C'), "TRANSFER", kAlice, kBob, "184467440737.09551616"), kRefused},
        {"value the word null", Tx(Hash('C'), "TRANSFER", kAlice, kBob, "null"), kRefused},
        {"cross transfer value not a number", Tx(Hash('C'), "CROSS_TRANSFER_OUT", kAlice, kBob, "x", kCrossData),
         kRefused},
        {"fee not a number", [&] {
             std::string e = transfer;
             // The 10 is the length of "0.00037500". The replacement may be longer or shorter,
             // because replace resizes the string.
             e.replace(e.find("0.00037500"), 10, "0.0003x");
             return e;
         }(), kRefused},
        {"fee negative", [&] {
             std::string e = transfer;
             e.replace(e.find("0.00037500"), 10, "-0.1");
             return e;
         }(), kRefused},
        {"another type with a value that is no amount", Tx(Hash('C'), "FREEZE_TOKEN", kAlice, kBob, "null"),
         kSkipped},
        {"txAge as text", [&] {
             std::string e = transfer;
             // Adds quotes around the number, which turns the same digits into JSON text. The
             // reader wants a number here and skips the entry.
             e.replace(e.find("1543"), 4, "\"1543\"");
             return e;
         }(), kSkipped},
        {"memo null reads as empty", [&] {
             std::string e = transfer;
             // The 11 characters include the two quotes, so the member becomes a real null and not
             // the text "null". A null memo is taken, whereas an entry without the member is
             // skipped.
             e.replace(e.find("\"invoice 7\""), 11, "null");
             return e;
         }(), kTaken},
        {"not an object", "[1,2]", kSkipped},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        transactionDataS record;
        // A marker that shows whether the reader wrote to the record. Entries that are skipped or
        // refused must leave it alone, so a caller can reuse one record for the next entry.
        record.txId = "untouched";
        EXPECT_EQ(WebServiceBnb::ReadHistoryEntry(Parse(row.element), &record), row.read);
        if (row.read != kTaken) {
            EXPECT_EQ(record.txId, "untouched");
        }
    }

    // A time stamp that does not read leaves the time unknown, not the record.
    std::string odd = transfer;
    odd.replace(odd.find("2019-05-23T07:57:12.016Z"), 24, "yesterday");
    transactionDataS record;
    ASSERT_EQ(WebServiceBnb::ReadHistoryEntry(Parse(odd), &record), kTaken);
    // The reader marks an unknown time with -1 and still takes the entry, so code that sorts or
    // shows times has to allow for it.
    EXPECT_EQ(record.time, -1);
}

TEST(BnbReaders, BroadcastReplies)
{
    // The length is the size of the buffer handed over, and text is what a C string read from it
    // must give. Accepted replies leave the hash, or an empty string when there is none; the
    // others leave the body itself. The terminator counts towards the length: 3 bytes hold "A1" of
    // "A1B2C3", and 5 bytes hold "Bad " of "Bad Gateway".
    struct Row {
        const char* name;
        std::string body;
        uint64_t length;
        uint16_t status;
        std::string text;
    } rows[] = {
        {"accepted with a hash", R"([{"code":0,"hash":"A1B2C3","log":"","ok":true}])", 64, 0x9000, "A1B2C3"},
        {"hash cut to the buffer", R"([{"code":0,"hash":"A1B2C3","log":"","ok":true}])", 3, 0x9000, "A1"},
        {"code 400 in the array", R"([{"code":400,"log":"bad signature"}])", 64, 0x6602,
         R"([{"code":400,"log":"bad signature"}])"},
        {"the service's error object", R"({"code":400,"message":"signature verification failed"})", 64, 0x6602,
         R"({"code":400,"message":"signature verification failed"})"},
        {"an error member", R"([{"error":"mempool full"}])", 64, 0x6602, R"([{"error":"mempool full"}])"},
        {"code 0 as text is not the number 0", R"([{"code":"0","hash":"H"}])", 64, 0x6602,
         R"([{"code":"0","hash":"H"}])"},
        {"not JSON, cut to the buffer", "Bad Gateway", 5, 0x6602, "Bad "},
        {"empty body", "", 64, 0x6602, ""},
        {"empty array", "[]", 64, 0x9000, ""},
        {"no hash", R"([{"code":0,"ok":true}])", 64, 0x9000, ""},
        {"first element not an object", "[5]", 64, 0x9000, ""},
        {"hash outside an array", R"({"hash":"H"})", 64, 0x9000, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Filled with a nonzero byte so that a missing terminator shows up as extra characters in
        // the comparison instead of being hidden by zeros.
        std::vector<uint8_t> buffer(row.length, 0xEE);
        EXPECT_EQ(WebServiceBnb::ReadBroadcast(ReplyOf(row.body), buffer.data(), buffer.size()), row.status);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data())), row.text);
    }
}

TEST(BnbReaders, TransactionHeight)
{
    // A height above zero gives 1, as text or as a number, and leading zeros do no harm: "0012"
    // reads as 12. Null, zero, negative and non-numeric heights give 2. No status at all is kept
    // for replies without the member and for a root that is an array.
    struct Row {
        std::string body;
        std::optional<uint8_t> status;
    } rows[] = {
        {R"({"code":0,"hash":"AB","height":"0","log":"","ok":true})", 2},
        {R"({"code":0,"hash":"AB","height":"12","log":"","ok":true})", 1},
        {R"({"height":null})", 2},
        {R"({"height":7})", 1},
        {R"({"height":0})", 2},
        {R"({"height":"-4"})", 2},
        {R"({"height":"abc"})", 2},
        {R"({"height":"0012"})", 1},
        {R"({"code":0,"hash":"AB"})", std::nullopt},
        {R"([{"height":"5"}])", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        EXPECT_EQ(WebServiceBnb::ReadTxStatus(Parse(row.body)), row.status);
    }
}

TEST(Bnb, IdentityAndOperationsNotOffered)
{
    // Built without any endpoint. The operations asked below must answer 0x6D00 all the same, and
    // not the 0x9407 that the offered operations give in this state, so the refusal does not
    // depend on settings.
    WebServiceBnb client(nullptr, {}, {});
    EXPECT_EQ(client.ServiceId(), 5);
    EXPECT_EQ(client.DisplayName(), "Binance");
    // The value before any server time has been read. The fixture tests use it to tell whether
    // they still have to fetch the time.
    EXPECT_EQ(client.ServerTimeMs(), -1);
    balanceReply reply{};
    EXPECT_EQ(client.SpenderBalance(WT_bnb, {kAlice}, &reply, 1, "", kBob), 0x6D00);
    std::vector<uint8_t> raw;
    EXPECT_EQ(client.RawTransaction(WT_bnb, {Hash('A')}, &raw, nullptr), 0x6D00);
    transactionDataS details;
    EXPECT_EQ(client.TransactionDetails(WT_bnb, Hash('A'), &details, nullptr), 0x6D00);
    EXPECT_EQ(client.MinMaxFees({WT_bnb}, {}), 0x6D00);
}

// ---------------------------------------------------------------------------
// Against the local server
// ---------------------------------------------------------------------------

namespace {

// Collects what a balance call delivers. The completion may run on another thread than the test,
// so the fields are written under the mutex, and a test holds it while reading them.
struct Answer {
    std::mutex mutex;
    std::condition_variable cv;
    int calls = 0;
    uint16_t status = 0;
    std::unordered_map<std::string, balanceReply> balances;

    WebService::BalanceCompletion Make()
    {
        // The completion captures this, so the Answer has to stay alive until the client can no
        // longer call it. Calls are counted instead of just flagged, which lets a test notice a
        // second completion.
        return [this](uint16_t s, const std::unordered_map<std::string, balanceReply>& b) {
            std::lock_guard lock(mutex);
            ++calls;
            status = s;
            balances = b;
            cv.notify_all();
        };
    }
    bool Wait()
    {
        std::unique_lock lock(mutex);
        // The predicate covers a completion that arrived before the wait began as well as spurious
        // wakeups. False means that nothing came within 90 seconds; the limit only matters when
        // the test is failing.
        return cv.wait_for(lock, 90s, [&] { return calls > 0; });
    }
};

// The replies are JSON objects made by Json or Body, or written by hand like {"close":true}.
// Requests to the route use them in order, and the last one keeps being served, which is how a
// single page stands for a server that repeats itself.
std::string Route(const std::string& method, const std::string& path, const std::vector<std::string>& replies)
{
    std::string joined;
    for (const std::string& r : replies)
        joined += (joined.empty() ? "" : ",") + r;
    return R"({"method":")" + method + R"(","path":")" + path + R"(","replies":[)" + joined + "]}";
}

// The payload is embedded as JSON, not as a string, so it has to be valid by itself or the whole
// script breaks. Replies that are meant to be unreadable go through Body.
std::string Json(const std::string& json, int status = 200)
{
    return R"({"status":)" + std::to_string(status) + R"(,"json":)" + json + "}";
}

// The text is put between quotes without escaping, so it must not hold quotes or backslashes. That
// is enough for the short unreadable bodies used here.
std::string Body(const std::string& text, int status = 200)
{
    return R"({"status":)" + std::to_string(status) + R"(,"body":")" + text + R"("})";
}

const std::string kNotFound = Json(R"({"code":404,"message":"account not found"})", 404);
const std::string kTime = Json(R"({"ap_time":"2019-01-21T10:30:00Z","block_time":"2019-01-21T10:29:59Z"})");
// Matches ap_time and not block_time, which is a second earlier in kTime, so reading the wrong
// member would shift every expected window.
constexpr int64_t kServerMs = 1548066600000;  // 2019-01-21T10:30:00Z

class BnbOnServer : public wstest::ServerTest {
protected:
    // This suite starts the client with its log only where a test reads it.
    HttpLogFunction ClientLog() const override { return nullptr; }

    void SetUp() override
    {
        ServerTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function. Without this check
        // the client would be built from the URL of a server that may not be running.
        if (HasFatalFailure())
            return;
        client = std::make_unique<WebServiceBnb>(
            nullptr, WebService::EndpointSettingsMap{{WT_bnb, endpointSettingS{Base(), kLabel, "", ""}}},
            WebService::EndpointSettingsMap{});
        // With the clock under the test's control, the time elapsed since the server time was
        // taken is exact, and whole query strings can be compared.
        client->SetClock([this] { return now.load(); });
    }
    static bool Script(const std::vector<std::string>& routes)
    {
        std::string joined;
        for (const std::string& r : routes)
            joined += (joined.empty() ? "" : ",") + r;
        return server_->Script(R"({"routes":[)" + joined + "]}");
    }
    static std::string Base() { return server_->Url("/api/v1"); }
    // The distinct paths of the log, in order of first arrival.
    static std::vector<std::string> Paths(const std::vector<wstest::LoggedRequest>& log)
    {
        std::vector<std::string> out;
        for (const auto& r : log)
            if (std::find(out.begin(), out.end(), r.path) == out.end())
                out.push_back(r.path);
        return out;
    }
    // The client with the server time already taken (at the fake clock's
    // present) and the log cleared.
    void TakeTime()
    {
        // An empty address list makes the client fetch the time and send no history request. The
        // time route has to be scripted before this is called. The assertions in here leave only
        // this helper, so a failure does not by itself stop the calling test.
        std::vector<transactionDataS> none;
        ASSERT_EQ(client->Transactions(WT_bnb, {}, &none, nullptr, nullptr), 0x9000);
        ASSERT_EQ(client->ServerTimeMs(), kServerMs);
        // Clears the log while the script goes on answering, so the log a test reads afterwards
        // holds its own requests only.
        ASSERT_TRUE(server_->Reset());
    }

    std::unique_ptr<WebServiceBnb> client;
    // Counted in seconds and read from within the client, hence atomic. The start value lies years
    // after the scripted server time, so a window built from the local clock instead of the
    // server's would be plainly off.
    std::atomic<int64_t> now{1700000000};
};

} // namespace

TEST_F(BnbOnServer, BalanceFanOutReadsTheAsset)
{
    // One account that reads, one unknown and one with an unreadable body. A single bad account
    // must neither fail the call nor appear in the result with zero amounts.
    ASSERT_TRUE(Script({
        Route("GET", "/api/v1/account/" + kAlice,
              {Json(Account("42", Coin("BNB", "3", "0", "0") + "," + Coin(kToken, "1.5", "0.25", "0")))}),
        Route("GET", "/api/v1/account/" + kBob, {kNotFound}),
        Route("GET", "/api/v1/account/" + kCarol, {Body("oops")}),
    }));
    Answer answer;
    // The token type finds the chain's settings through its parent.
    ASSERT_EQ(client->Balance(kBep2, {kAlice, kBob, kCarol}, kToken, answer.Make()), 0x9000);
    ASSERT_TRUE(answer.Wait());
    // The completion is due exactly once for the whole group of addresses. This pause gives a
    // wrong second call time to arrive before the count is checked.
    std::this_thread::sleep_for(100ms);
    {
        std::lock_guard lock(answer.mutex);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.status, 0x9000);
        ASSERT_EQ(answer.balances.size(), 1u) << "an unknown account (404) and an unreadable one are absent";
        const balanceReply& alice = answer.balances.at(kAlice);
        // These are the token's amounts, 1.5 and 1.5 - 0.25, and not the 3 BNB that stand first in
        // the same reply.
        EXPECT_EQ(alice.basic.balance, 150000000u);
        EXPECT_EQ(alice.basic.available, 125000000u);
        EXPECT_EQ(alice.basic.accountNumber, 42u);
    }
    const auto log = server_->Log(3);
    // Without this an empty log would let the loop below pass with nothing checked.
    ASSERT_FALSE(log.empty());
    for (const auto& request : log) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.query, "");
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
    }
}

TEST_F(BnbOnServer, BalanceWithoutEndpointOrWithARefusedRequestNeverCompletes)
{
    WebServiceBnb bare(nullptr, {}, {});
    Answer answer;
    EXPECT_EQ(bare.Balance(WT_bnb, {kAlice}, "", answer.Make()), 0x9407);
    // A URL the HTTP client will not take (beyond libcurl's URL length):
    // refused before anything is sent.
    EXPECT_EQ(client->Balance(WT_bnb, {kAlice, std::string(9000000, 'a')}, "", answer.Make()), 0x6985);
    // The usable address in the refused call must not have been requested either. The pause gives
    // a stray request or completion time to show up before both are ruled out, and a nonzero
    // return value therefore means here that the caller should not wait for an answer.
    std::this_thread::sleep_for(200ms);
    std::lock_guard lock(answer.mutex);
    EXPECT_EQ(answer.calls, 0);
    EXPECT_TRUE(server_->Log().empty());
}

TEST_F(BnbOnServer, HistoryNeedsTheServerTime)
{
    struct Row {
        const char* name;
        std::string reply;
    } rows[] = {
        {"no ap_time", Json(R"({"block_time":"2019-01-21T10:29:59Z"})")},
        {"ap_time of another form", Json(R"({"ap_time":"1548066600"})")},
        {"not JSON", Body("maintenance")},
        {"empty", Body("")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The history route is scripted even though it must not be reached, so a request sent
        // without a server time would be answered and show up in the log as a path of its own.
        ASSERT_TRUE(Script({Route("GET", "/api/v1/time", {row.reply}),
                            Route("GET", "/api/v1/transactions", {Json(Page("0", {}))})}));
        ASSERT_TRUE(server_->Reset());
        std::vector<transactionDataS> out;
        EXPECT_EQ(client->Transactions(WT_bnb, {kAlice}, &out, nullptr, nullptr), 0x9789);
        // A time reply that cannot be read leaves the time unknown instead of storing a partial
        // value. That is why each row starts from the same state although the client is shared.
        EXPECT_EQ(client->ServerTimeMs(), -1);
        const auto log = server_->Log(1);
        ASSERT_EQ(Paths(log), std::vector<std::string>{"/api/v1/time"}) << "no history request";
    }
    // Still unknown: the next call asks again, and now it reads.
    ASSERT_TRUE(Script({Route("GET", "/api/v1/time", {kTime}),
                        Route("GET", "/api/v1/transactions", {Json(Page("0", {}))})}));
    std::vector<transactionDataS> out;
    EXPECT_EQ(client->Transactions(WT_bnb, {kAlice}, &out, nullptr, nullptr), 0x9000);
    EXPECT_EQ(client->ServerTimeMs(), kServerMs);
}

TEST_F(BnbOnServer, HistoryWindowFollowsTheServerClock)
{
    ASSERT_TRUE(Script({Route("GET", "/api/v1/time", {kTime}),
                        Route("GET", "/api/v1/transactions", {Json(Page("0", {}))})}));
    TakeTime();
    now += 10;  // the server time was taken 10 seconds ago
    std::vector<transactionDataS> out;
    std::string source;
    // The filter text becomes txAsset in the query, and each address gets a request of its own, in
    // the order given.
    ASSERT_EQ(client->Transactions(kBep2, {kAlice, kBob}, &out, kToken.c_str(), &source), 0x9000);
    EXPECT_EQ(source, kLabel);
    const auto log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u) << "the server time is kept, not asked again";
    EXPECT_EQ(log[0].method, "GET");
    EXPECT_EQ(log[0].path, "/api/v1/transactions");
    // The end is the server time plus the 10 seconds that passed on the fake clock: 1548066600000
    // + 10000. The start lies 7776000000 ms earlier, which is 90 days. The order of the parameters
    // is part of the comparison.
    EXPECT_EQ(log[0].query, "address=" + kAlice + "&txAsset=XYZ-123&endTime=1548066610000&startTime=1540290610000");
    EXPECT_EQ(log[0].Header("Content-Type"), "") << "the synchronous GETs send no content type";
    EXPECT_EQ(log[1].query, "address=" + kBob + "&txAsset=XYZ-123&endTime=1548066610000&startTime=1540290610000");

    // No filter (or an empty one): the coin.
    ASSERT_TRUE(server_->Reset());
    ASSERT_EQ(client->Transactions(WT_bnb, {kAlice}, &out, "", nullptr), 0x9000);
    EXPECT_EQ(server_->Log(1).at(0).query,
              "address=" + kAlice + "&txAsset=BNB&endTime=1548066610000&startTime=1540290610000");
}

TEST_F(BnbOnServer, HistoryRecordsAndTheirUnspentOutputs)
{
    // Of the five entries three become records. NEW_ORDER is another type, and the fourth is a
    // cross transfer whose data text holds no JSON, so neither leaves a trace in the output.
    ASSERT_TRUE(Script({
        Route("GET", "/api/v1/time", {kTime}),
        Route("GET", "/api/v1/transactions",
              {Json(Page("5", {Tx(Hash('1'), "TRANSFER", kBob, kAlice, "1.1"),
                               Tx(Hash('2'), "CROSS_TRANSFER_OUT", kAlice, kBob, "0.5", kCrossData),
                               Tx(Hash('3'), "NEW_ORDER", kAlice, kBob, "0"),
                               Tx(Hash('4'), "CROSS_TRANSFER_OUT", kAlice, kBob, "0.5", "\"not json\""),
                               Tx(Hash('5'), "TRANSFER", kAlice, kCarol, "12345.6789")}))}),
    }));
    std::vector<transactionDataS> out(1);  // appended after what the caller had
    ASSERT_EQ(client->Transactions(WT_bnb, {kAlice}, &out, nullptr, nullptr), 0x9000);
    // The caller's one element plus the three records, in the order of the page.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[1].txId, Hash('1'));
    EXPECT_EQ(out[2].txId, Hash('2'));
    EXPECT_EQ(out[2].inputs.size(), 2u);
    EXPECT_EQ(out[3].txId, Hash('5'));
    EXPECT_EQ(out[3].outputs.at(0).amount, uint256_t(1234567890000));

    // Only the transfer paying Alice becomes an unspent output; the source
    // label is written.
    ASSERT_TRUE(server_->Reset());
    std::vector<unspentOutputS> unspent;
    char source[128] = {};
    ASSERT_EQ(client->UnspentTransactions(WT_bnb, {kAlice}, &unspent, false, source), 0x9000);
    // In the second and the fifth entry Alice is the sender, and their outputs go to another
    // address. Only the first has an output that names her.
    ASSERT_EQ(unspent.size(), 1u);
    EXPECT_EQ(unspent[0].txId, Hash('1'));
    EXPECT_EQ(unspent[0].outputIndex, 0u);
    EXPECT_EQ(unspent[0].amount, uint256_t(110000000));
    EXPECT_STREQ(source, kLabel.c_str());
    EXPECT_EQ(server_->Log(1).at(0).query,
              "address=" + kAlice + "&txAsset=BNB&endTime=1548066600000&startTime=1540290600000")
        << "no filter: the coin";
}

TEST_F(BnbOnServer, HistoryPagesUntilTheTotalIsReached)
{
    ASSERT_TRUE(Script({
        Route("GET", "/api/v1/time", {kTime}),
        Route("GET", "/api/v1/transactions",
              {Json(Page("3", {Tx(Hash('1'), "TRANSFER", kBob, kAlice, "1"),
                               Tx(Hash('2'), "TRANSFER", kBob, kAlice, "2")})),
               Json(Page("3", {Tx(Hash('3'), "TRANSFER", kBob, kAlice, "3")}))}),
    }));
    TakeTime();
    std::vector<transactionDataS> out;
    ASSERT_EQ(client->Transactions(WT_bnb, {kAlice}, &out, nullptr, nullptr), 0x9000);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[2].txId, Hash('3'));
    const auto log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u);
    const std::string first = "address=" + kAlice + "&txAsset=BNB&endTime=1548066600000&startTime=1540290600000";
    EXPECT_EQ(log[0].query, first);
    // The offset is the number of entries received so far, 2 after the first page, and the first
    // request carries none. The window is the same in both requests, so the pages are cut from one
    // list. After the second page 3 of 3 entries are in and no further request follows.
    EXPECT_EQ(log[1].query, first + "&offset=2");
}

TEST_F(BnbOnServer, HistoryPagingEndsWhenAPageAddsNothingNew)
{
    // The total of 1000 is never reached, so the client has to stop for another reason: a page
    // that brings no entry it has not seen before. Without that rule a server that repeats a page
    // would keep it asking.
    const std::string page = Json(Page("1000", {Tx(Hash('1'), "TRANSFER", kBob, kAlice, "1"),
                                                Tx(Hash('2'), "TRANSFER", kBob, kAlice, "2")}));
    // In the row with one new entry the second page repeats 2 and adds 3, so paging goes on; the
    // third page holds only 3 and ends it, which gives 3 records from 3 requests. A total that is
    // no number ends the paging after the first page but keeps that page's record.
    struct Row {
        const char* name;
        std::vector<std::string> replies;
        size_t records;
        size_t requests;
    } rows[] = {
        // A server that ignores "offset" answers the same page again.
        {"the same page again", {page}, 2, 2},
        {"an empty page", {page, Json(Page("1000", {}))}, 2, 2},
        {"a page of entries already seen and one new",
         {page, Json(Page("1000", {Tx(Hash('2'), "TRANSFER", kBob, kAlice, "2"),
                                   Tx(Hash('3'), "TRANSFER", kBob, kAlice, "3")})),
          Json(Page("1000", {Tx(Hash('3'), "TRANSFER", kBob, kAlice, "3")}))},
         3, 3},
        {"a total that is no number", {Json(R"({"total":"many","tx":[)" + Tx(Hash('1'), "TRANSFER", kBob, kAlice, "1")
                                            + "]}")},
         1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(Script({Route("GET", "/api/v1/time", {kTime}), Route("GET", "/api/v1/transactions", row.replies)}));
        // The client is shared by the rows and keeps its server time, so only the first row has to
        // fetch it. After that each row logs history requests alone, which makes the exact count
        // below meaningful.
        if (client->ServerTimeMs() == -1)
            TakeTime();
        ASSERT_TRUE(server_->Reset());
        std::vector<transactionDataS> out;
        ASSERT_EQ(client->Transactions(WT_bnb, {kAlice}, &out, nullptr, nullptr), 0x9000);
        EXPECT_EQ(out.size(), row.records);
        EXPECT_EQ(server_->Log(row.requests).size(), row.requests);
    }
}

TEST_F(BnbOnServer, HistoryFailuresEndTheCallAndKeepWhatWasRead)
{
    // A total of 1 with one entry completes Alice's history in a single request, so the second
    // scripted reply falls to Bob.
    const std::string good = Json(Page("1", {Tx(Hash('1'), "TRANSFER", kBob, kAlice, "1")}));
    // A reply without one of its members, or with an array as its root, gives 0x6A83. A body that
    // is not JSON and a tx of the wrong type give 0x6602, and a dropped connection gives 0x6385.
    struct Row {
        const char* name;
        std::string reply;
        uint16_t status;
    } rows[] = {
        {"not JSON", Body("<html>"), 0x6602},
        {"no total", Json(R"({"tx":[]})"), 0x6A83},
        {"no tx", Json(R"({"total":0})"), 0x6A83},
        {"tx not an array", Json(R"({"total":0,"tx":{}})"), 0x6602},
        {"an array", Json("[]"), 0x6A83},
        {"connection dropped", R"({"close":true})", 0x6385},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Alice's page reads; Bob's reply fails, and Carol is never asked.
        ASSERT_TRUE(Script({Route("GET", "/api/v1/time", {kTime}),
                            Route("GET", "/api/v1/transactions", {good, row.reply})}));
        if (client->ServerTimeMs() == -1)
            TakeTime();
        ASSERT_TRUE(server_->Reset());
        std::vector<transactionDataS> out;
        EXPECT_EQ(client->Transactions(WT_bnb, {kAlice, kBob, kCarol}, &out, nullptr, nullptr), row.status);
        // Records read before the failure stay in the output, so a caller must look at the status
        // before taking the list as complete.
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].txId, Hash('1'));
        for (const auto& request : server_->Log(2))
            EXPECT_EQ(request.query.find(kCarol), std::string::npos);
    }
}

TEST_F(BnbOnServer, HistoryLeavesOutTransfersThatAreNoAmount)
{
    // Each odd value, between two good transfers: those two are kept, the
    // odd one is left out and counted once, also when the next page
    // repeats it.
    const char* const odd[] = {"1.x", "", "-1", "1e3", "184467440737.09551616"};
    for (const char* value : odd) {
        SCOPED_TRACE(value);
        // The hash is readable although the value is not, so the client can recognise the entry
        // when it comes back on the next page.
        const std::string bad = Tx(Hash('3'), "TRANSFER", kBob, kAlice, value);
        // Both pages hold the odd entry. The total of 4 is above the 2 entries of the first page,
        // so the second is requested; there the odd one is a repeat and Hash('4') is new.
        const std::string first = Json(Page("4", {Tx(Hash('2'), "TRANSFER", kBob, kAlice, "3"), bad}));
        const std::string second = Json(Page("4", {bad, Tx(Hash('4'), "TRANSFER", kBob, kAlice, "1")}));
        ASSERT_TRUE(
            Script({Route("GET", "/api/v1/time", {kTime}), Route("GET", "/api/v1/transactions", {first, second})}));
        if (client->ServerTimeMs() == -1)
            TakeTime();
        std::vector<transactionDataS> out;
        size_t leftOut = 0;
        // The count of left-out transfers is passed back through an optional last argument. The
        // status stays 0x9000, so this count is the only sign that the list is not the whole
        // history.
        ASSERT_EQ(client->Transactions(WT_bnb, {kAlice}, &out, nullptr, nullptr, &leftOut), 0x9000);
        EXPECT_EQ(leftOut, 1u);
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].txId, Hash('2'));
        EXPECT_EQ(out[1].txId, Hash('4'));
    }
}

TEST_F(BnbOnServer, HistoryArguments)
{
    // No history route exists in this script, as none of the calls below may get as far as asking
    // for one.
    ASSERT_TRUE(Script({Route("GET", "/api/v1/time", {kTime})}));
    std::string source;
    EXPECT_EQ(client->Transactions(WT_bnb, {kAlice}, nullptr, nullptr, &source), 0x6AF0);
    EXPECT_EQ(source, kLabel) << "the source label is written first";
    EXPECT_TRUE(server_->Log().empty());
    std::vector<transactionDataS> out;
    // A type without settings of its own or of its parent, after the time.
    EXPECT_EQ(client->Transactions(WT_stellar, {kAlice}, &out, nullptr, nullptr), 0x9407);
    EXPECT_EQ(client->Transactions(WT_bnb, {}, &out, nullptr, nullptr), 0x9000);
    EXPECT_TRUE(out.empty());
    // Two calls got past the argument check, yet only the time path appears: the missing settings
    // and the empty address list both end the work before any history request.
    EXPECT_EQ(Paths(server_->Log(1)), std::vector<std::string>{"/api/v1/time"});
}

TEST_F(BnbOnServer, SendTransaction)
{
    const std::vector<uint8_t> signed_ = {0x0a, 0xff, 0x01, 0xc2, 0x3d};
    struct Row {
        const char* name;
        std::string reply;
        uint16_t status;
        std::string text;
    } rows[] = {
        {"accepted", Json(R"([{"code":0,"data":"","hash":"E2C1A9","log":"","ok":true}])"), 0x9000, "E2C1A9"},
        {"rejected in the array", Json(R"([{"code":400,"log":"bad seq"}])"), 0x6602,
         R"([{"code":400,"log":"bad seq"}])"},
        // The service's Error object, delivered after the client's retries.
        {"the service's error object", Json(R"({"code":400,"message":"bad seq"})", 400), 0x6602,
         R"({"code":400,"message":"bad seq"})"},
        {"empty answer", Body(""), 0x6602, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(Script({Route("POST", "/api/v1/broadcast", {row.reply})}));
        // The buffer goes both ways: it holds the signed transaction on the way in and the reply
        // text on the way out. The caller therefore loses the transaction once an answer has
        // arrived and needs a copy to send it again.
        std::vector<uint8_t> buffer(256, 0);
        std::copy(signed_.begin(), signed_.end(), buffer.begin());
        // Every call broadcasts, test-only or not.
        EXPECT_EQ(client->SendTransaction(WT_bnb, buffer.data(), signed_.size() + 60, true), row.status);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data())), row.text);
        const auto log = server_->Log(1);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0].method, "POST");
        EXPECT_EQ(log[0].query, "sync=true");
        EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
        // The whole given length is sent as uppercase hex, not just the signed part. The 5 bytes
        // give 0AFF01C23D, and the 60 zero bytes that the length also covers give 120 zeros.
        EXPECT_EQ(log[0].body, "0AFF01C23D" + std::string(120, '0'));
        ASSERT_TRUE(server_->Reset());
    }

    // No answer: the buffer keeps the transaction.
    ASSERT_TRUE(Script({Route("POST", "/api/v1/broadcast", {R"({"close":true})"})}));
    // Sized exactly to the transaction and compared as a whole afterwards, so any byte written
    // without an answer would be noticed.
    std::vector<uint8_t> buffer = signed_;
    EXPECT_EQ(client->SendTransaction(WT_bnb, buffer.data(), buffer.size(), false), 0x6385);
    EXPECT_EQ(buffer, signed_);

    // A null buffer and a length of zero are refused alike.
    EXPECT_EQ(client->SendTransaction(WT_bnb, nullptr, 5, false), 0x6AF0);
    EXPECT_EQ(client->SendTransaction(WT_bnb, buffer.data(), 0, false), 0x6AF0);
    WebServiceBnb bare(nullptr, {}, {});
    EXPECT_EQ(bare.SendTransaction(WT_bnb, buffer.data(), buffer.size(), false), 0x9407);
}

TEST_F(BnbOnServer, SequenceAndExistence)
{
    const std::string path = "/api/v1/account/" + kAlice + "/sequence";
    // The two operations read the same reply differently. The count needs a numeric sequence,
    // while existence asks only whether the member is there: "17" as text fails the count with
    // 0x6A83 but still means that the account exists. An empty body is an error for the count and
    // a plain no for existence; a body that is not JSON is an error for both.
    struct Row {
        const char* name;
        std::string reply;
        uint16_t countStatus;
        uint64_t count;
        uint16_t existsStatus;
        bool exists;
    } rows[] = {
        {"known account", Json(R"({"sequence":17})"), 0x9000, 17, 0x9000, true},
        {"unknown account", kNotFound, 0x6A83, 0, 0x9000, false},
        {"empty body", Body(""), 0x6602, 0, 0x9000, false},
        {"not JSON", Body("<html>"), 0x6602, 0, 0x6602, false},
        {"no sequence", Json(R"({"code":0})"), 0x6A83, 0, 0x9000, false},
        {"sequence as text", Json(R"({"sequence":"17"})"), 0x6A83, 0, 0x9000, true},
        {"connection dropped", R"({"close":true})", 0x6385, 0, 0x6385, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(Script({Route("GET", path, {row.reply})}));
        uint64_t count = 99;
        EXPECT_EQ(client->OutboundTransactionsCount(WT_bnb, kAlice, &count), row.countStatus);
        // The 99 set before the call must survive a failure, so the output is written only
        // together with 0x9000.
        EXPECT_EQ(count, row.countStatus == 0x9000 ? row.count : 99u);
        // Starts as the opposite of the expected answer, so a call that reports success without
        // writing the result is caught.
        bool exists = !row.exists;
        EXPECT_EQ(client->AddressExists(kBep2, kAlice, &exists), row.existsStatus);
        if (row.existsStatus == 0x9000) {
            EXPECT_EQ(exists, row.exists);
        }
        const auto log = server_->Log(1);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0].path, path);
        EXPECT_EQ(log[0].Header("Content-Type"), "");
        ASSERT_TRUE(server_->Reset());
    }
    // A caller's text stays inside its path segment: it cannot reach another
    // path or add query parameters.
    ASSERT_TRUE(Script({Route("GET", path, {Json(R"({"sequence":17})")})}));
    uint64_t encoded = 99;
    EXPECT_EQ(client->OutboundTransactionsCount(WT_bnb, "../x?y=1&z#", &encoded), 0x6602) << "no route: 404 text";
    bool dots = true;
    // The unknown path is answered with 404, and existence takes that as a no with 0x9000,
    // although the text of the reply is not JSON. The count above reports the same kind of answer
    // as 0x6602.
    EXPECT_EQ(client->AddressExists(WT_bnb, "..", &dots), 0x9000);
    EXPECT_FALSE(dots);
    const auto log = server_->Log(2);
    ASSERT_FALSE(log.empty());
    // Slash, question mark, equals sign, ampersand and hash are all percent-encoded, so the text
    // remains one segment and the query stays empty. The two dots can stand as they are, since
    // with more text behind them they do not make up a segment of their own.
    EXPECT_EQ(log.front().path, "/api/v1/account/..%2Fx%3Fy%3D1%26z%23/sequence");
    EXPECT_EQ(log.front().query, "");
    EXPECT_EQ(log.back().path, "/api/v1/account/%2E%2E/sequence") << "not a step up the path";
    ASSERT_TRUE(server_->Reset());

    // These argument and settings errors are found before anything is sent, as the empty log at
    // the end confirms.
    EXPECT_EQ(client->OutboundTransactionsCount(WT_bnb, kAlice, nullptr), 0x6AF0);
    EXPECT_EQ(client->AddressExists(WT_bnb, kAlice, nullptr), 0x6AF0);
    WebServiceBnb bare(nullptr, {}, {});
    uint64_t count = 0;
    bool exists = false;
    EXPECT_EQ(bare.OutboundTransactionsCount(WT_bnb, kAlice, &count), 0x9407);
    EXPECT_EQ(bare.AddressExists(WT_bnb, kAlice, &exists), 0x9407);
    EXPECT_TRUE(server_->Log().empty());
}

TEST_F(BnbOnServer, TransactionStatusAsksEveryHash)
{
    // The two replies differ in the height alone: "12" gives status 1 and "0" gives status 2.
    const std::string known = R"({"code":0,"hash":"AB","height":"12","log":"","ok":true,"tx":{}})";
    const std::string pending = R"({"code":0,"hash":"AB","height":"0","log":"","ok":true,"tx":{}})";
    ASSERT_TRUE(Script({
        Route("GET", "/api/v1/tx/" + Hash('1'), {Json(R"({"code":404,"message":"tx not found"})", 404)}),
        Route("GET", "/api/v1/tx/" + Hash('2'), {Json(pending)}),
        Route("GET", "/api/v1/tx/" + Hash('3'), {Json(known)}),
        Route("GET", "/api/v1/tx/" + Hash('4'), {Json(R"({"code":0,"hash":"AB"})")}),
        Route("GET", "/api/v1/tx/" + Hash('5'), {Body("oops")}),
        Route("GET", "/api/v1/tx/" + Hash('6'), {R"({"close":true})"}),
    }));
    // An unknown first hash no longer ends the loop: the others are still
    // asked and answered.
    std::vector<uint8_t> statuses(6, 0xEE);
    ASSERT_EQ(client->TransactionStatus(WT_bnb, {Hash('1'), Hash('2'), Hash('3'), Hash('4'), Hash('5')},
                                        statuses.data(), 6),
              0x9000);
    // In the order of the hashes: not found is 0, height 0 is 2, height 12 is 1, a reply without
    // height is 0, and an unreadable body is 0. The last 0 is the unused sixth slot. A caller
    // cannot tell an unknown transaction from an unreadable reply by the status alone.
    EXPECT_EQ(statuses, (std::vector<uint8_t>{0, 2, 1, 0, 0, 0}));
    const auto log = server_->Log(5);
    EXPECT_EQ(Paths(log).size(), 5u);
    for (const auto& request : log)
        EXPECT_EQ(request.query, "format=json");

    // A hash listed twice gets its status at both places.
    std::vector<uint8_t> twice(2, 0xEE);
    ASSERT_EQ(client->TransactionStatus(WT_bnb, {Hash('3'), Hash('3')}, twice.data(), 2), 0x9000);
    // Results are stored by position. Storing them by hash, with one place for each, would leave
    // the other slot at 0.
    EXPECT_EQ(twice, (std::vector<uint8_t>{1, 1}));

    // A transport failure ends the call.
    std::vector<uint8_t> failed(2, 0xEE);
    EXPECT_EQ(client->TransactionStatus(WT_bnb, {Hash('3'), Hash('6')}, failed.data(), 2), 0x6385);
    // The status already read for the first hash is kept, and the one that failed reads 0 and not
    // the 0xEE it held before the call.
    EXPECT_EQ(failed, (std::vector<uint8_t>{1, 0}));

    ASSERT_TRUE(server_->Reset());
    // Two hashes with room for one status are refused outright, without filling the one slot or
    // sending a request.
    EXPECT_EQ(client->TransactionStatus(WT_bnb, {Hash('2'), Hash('3')}, statuses.data(), 1), 0x6700);
    EXPECT_EQ(client->TransactionStatus(WT_bnb, {}, statuses.data(), 6), 0x6AF0);
    EXPECT_EQ(client->TransactionStatus(WT_bnb, {Hash('2')}, nullptr, 1), 0x6AF0);
    WebServiceBnb bare(nullptr, {}, {});
    EXPECT_EQ(bare.TransactionStatus(WT_bnb, {Hash('2')}, statuses.data(), 1), 0x9407);
    EXPECT_TRUE(server_->Log().empty());
}

TEST_F(BnbOnServer, TokenSearchCollectsEachAccountsFirstToken)
{
    // TokenSearch finds the chain by this display name and not by a wallet type, so the test takes
    // the name from the same helper instead of spelling it out.
    const std::string name = TSTools::WalletExpandedNameFromType(WT_bnb, "", "");
    ASSERT_FALSE(name.empty());
    // Alice's BNB entry is passed over because the coin itself is not a token. Bob's first element
    // has no symbol and is passed over too, so his first token is XYZ-123, the one Alice also
    // holds.
    ASSERT_TRUE(Script({
        Route("GET", "/api/v1/account/" + kAlice,
              {Json(Account("1", Coin("BNB", "1", "0", "0") + "," + Coin(kToken, "5", "0", "0")))}),
        Route("GET", "/api/v1/account/" + kBob,
              {Json(Account("2", R"({"free":"1"},)" + Coin(kToken, "1", "0", "0") + ","
                                     + Coin("ABC-456", "1", "0", "0")))}),
        Route("GET", "/api/v1/account/" + kCarol, {kNotFound}),
    }));
    // The holders are one comma-separated text. The request keeps only a pointer to it, so this
    // string has to live as long as the request is in use.
    const std::string holders = kAlice + "," + kCarol + ",," + kBob;
    tokenSearchRequestS request{nullptr, holders.c_str(), nullptr, false};
    // The two elements present beforehand must be gone afterwards: on success the result replaces
    // the list, whereas Transactions appends to it.
    std::vector<tokenInfoS> tokens(2);
    ASSERT_EQ(client->TokenSearch(name, &request, &tokens), 0x9000);
    ASSERT_EQ(tokens.size(), 1u) << "the same symbol once; Bob's second token is not looked at";
    EXPECT_EQ(tokens[0].contractAddress, kToken);
    EXPECT_EQ(tokens[0].name, "");
    EXPECT_EQ(tokens[0].decimals, 0);
    EXPECT_EQ(Paths(server_->Log(3)).size(), 3u) << "an empty entry of the list asks nothing";

    // The account_number is required even though the search does not report it, because its
    // absence marks a reply that is no account. Missing members give 0x6A83, wrong types and
    // unreadable bodies 0x6602.
    struct Row {
        const char* name;
        std::string reply;
        uint16_t status;
    } rows[] = {
        {"no account_number", Json(R"({"balances":[]})"), 0x6A83},
        {"no balances", Json(R"({"account_number":1})"), 0x6A83},
        {"balances not an array", Json(R"({"account_number":1,"balances":{}})"), 0x6602},
        {"not JSON", Body("<html>"), 0x6602},
        {"connection dropped", R"({"close":true})", 0x6385},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(Script({Route("GET", "/api/v1/account/" + kAlice, {row.reply})}));
        tokenSearchRequestS one{nullptr, kAlice.c_str(), nullptr, false};
        std::vector<tokenInfoS> kept(1);
        EXPECT_EQ(client->TokenSearch(name, &one, &kept), row.status);
        EXPECT_EQ(kept.size(), 1u) << "the output is untouched on failure";
    }
    // A name that belongs to no known chain gives the same status as a chain without an endpoint,
    // so the two cannot be told apart by the return value.
    EXPECT_EQ(client->TokenSearch("no such chain", &request, &tokens), 0x9407);
    EXPECT_EQ(client->TokenSearch(name, nullptr, &tokens), 0x6AF0);
    EXPECT_EQ(client->TokenSearch(name, &request, nullptr), 0x6AF0);
    WebServiceBnb bare(nullptr, {}, {});
    EXPECT_EQ(bare.TokenSearch(name, &request, &tokens), 0x9407);
}
