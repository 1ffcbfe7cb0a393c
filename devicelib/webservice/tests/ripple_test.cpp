// The XRP Ledger JSON-RPC client: its request bodies, the readers of the
// server's replies, and every operation against the local HTTPS server
// playing an XRP Ledger server. The replies in tests/data/ripple_*.json and
// those written below follow the response shapes xrpl.org documents for
// rippled's public methods (account_info, account_tx, tx, submit,
// ledger_current; API version 1, the server's default): "result" holding
// "account_data", "transactions" of {"meta","tx","validated"}, "marker",
// "engine_result", "tx_json", "error":"actNotFound"/"txnNotFound".

#include "devicelib/webservice/WebServiceRipple.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "shared/tools/JsonText.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

// kOwn is the account the operations are mostly asked about, and kOther is the far side of its
// payments. The hashes are tied to the reply files: kHashIn and kHashFailed must match the
// payments in ripple_account_tx_page1.json and page2, and kHashTx must match both
// ripple_submit.json and ripple_tx.json. Changing a constant without its file breaks the history,
// submit and details tests.
const std::string kOwn = "rLNaPoKeeBjZe2qs6x52yVPZpZ8td4dc6w";
const std::string kOther = "rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe";
const std::string kMissing = "rDsbeomae4FXwgQTJp9Rs64Qg9vDiTCdBv";
const std::string kHashIn = "6B3F0B5A1C2D4E6F8091A2B3C4D5E6F708192A3B4C5D6E7F8091A2B3C4D5E6F70";
const std::string kHashFailed = "C0FFEE00C0FFEE00C0FFEE00C0FFEE00C0FFEE00C0FFEE00C0FFEE00C0FFEE00";
const std::string kHashTx = "E08D6E9754025BA2534A78707605E0601F03ACE063687A0CA1BDDACFCD1698C7";
// Goes into the endpoint settings beside the URL in Rpc, and has to come back unchanged as the
// source text of the history and unspent-output calls.
const std::string kProvider = "xrpl-test-node";
// A server URL with a path of its own: requests go to it unchanged.
const std::string kPath = "/xrpl/json-rpc";

// The path is relative, so the tests need a working directory that holds data/. A file that cannot
// be opened yields an empty string and no failure here; it shows up later as a reply or a JSON
// text that does not read as expected.
std::string ReadData(const std::string& name)
{
    std::ifstream in("data/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A parse error stays inside the returned document, so a caller that depends on valid input has to
// ask HasParseError itself.
rapidjson::Document Parse(const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    return document;
}

using wstest::ReplyOf;

// One scripted answer carrying a JSON value.
std::string Json(const std::string& value)
{
    // The value is spliced in as raw JSON, so it has to be valid JSON on its own. Replies meant to
    // be something else use the other script forms seen below: {"body":"..."} for text that is not
    // JSON and {"close":true} for a connection dropped without an answer.
    return R"({"json":)" + value + "}";
}

// A history payment element in the account_tx shape; extra members go
// into "tx" as given.
std::string PaymentElement(const std::string& hash, const std::string& from, const std::string& to,
                           const std::string& amount, const std::string& extra = "",
                           const std::string& result = "tesSUCCESS")
{
    // The extra text is placed directly after the closing quote of the hash, so it has to start
    // with a comma, as in ,"DestinationTag":7. The amount is put in quotes and therefore stands
    // for XRP drops; an issued currency would need an object there. The transaction carries no tag
    // by default, so its memo reads as empty.
    return R"({"meta":{"TransactionResult":")" + result + R"("},"tx":{"Account":")" + from + R"(","Amount":")"
           + amount + R"(","Destination":")" + to + R"(","Fee":"12","TransactionType":"Payment","date":759015770,)"
           + R"("hash":")" + hash + "\"" + extra + R"(},"validated":true})";
}

// The marker is raw JSON too: an object such as {"ledger":100,"seq":1}, or a string that brings
// its own quotes. An empty marker leaves the member out, which is how a last page looks. Elements
// are joined by the caller, with commas if there are several.
std::string AccountTxPage(const std::string& elements, const std::string& marker = "")
{
    return R"({"result":{"account":")" + kOwn + R"(","limit":1000,)"
           + (marker.empty() ? "" : R"("marker":)" + marker + ",") + R"("status":"success","transactions":[)"
           + elements + R"(],"validated":true}})";
}

// The same answer is read differently by two operations: TransactionStatus turns it into the
// status byte 0 and goes on, while TransactionDetails reports it as 0x6A83.
std::string TxNotFound()
{
    return R"({"result":{"error":"txnNotFound","error_code":29,"error_message":"Transaction not found.",)"
           R"("request":{"command":"tx","transaction":"00"},"status":"error"}})";
}

// In a tx reply the transaction's fields and its meta sit side by side in the result, unlike the
// separate tx and meta of a history element. The hash is AA whichever transaction was asked for,
// so the TransactionStatus test also shows that a result is placed by the hash of the request and
// not by the one in the reply.
std::string TxResult(const std::string& result)
{
    return R"({"result":{"Account":")" + kOwn + R"(","Amount":"5","Destination":")" + kOther
           + R"(","Fee":"10","TransactionType":"Payment","date":1,"hash":"AA","meta":{"TransactionResult":")"
           + result + R"("},"status":"success","validated":true}})";
}

// The test server's hash for a payment of the paging tests.
std::string HashOf(int n)
{
    // Pads the decimal number with zeros to the 64 characters of a transaction hash: 7 becomes 63
    // zeros and a 7. Different numbers give different hashes, so a repeat in a paging test is
    // there only when the test uses the same number twice.
    std::string hash = std::to_string(n);
    return std::string(64 - hash.size(), '0') + hash;
}

} // namespace

// ---------------------------------------------------------------------------
// Request bodies

TEST(RippleBodies, ExactTexts)
{
    // The bodies are compared as text and not as parsed JSON, so the order of members and even the
    // space after "strict": count. A harmless-looking change of layout in the client fails here.
    EXPECT_EQ(WebServiceRipple::AccountInfoBody(kOwn, false),
              R"({"method":"account_info","params":[{"account":")" + kOwn
                  + R"(","ledger_index":"current","queue":false}]})");
    EXPECT_EQ(WebServiceRipple::AccountInfoBody(kOwn, true),
              R"({"method":"account_info","params":[{"account":")" + kOwn
                  + R"(","strict": true,"ledger_index":"current","queue":false}]})");
    // With no marker the member is missing altogether instead of being sent empty. With one, the
    // JSON is inserted as it stands and without quotes, so an object from a reply goes back as an
    // object.
    EXPECT_EQ(WebServiceRipple::AccountTxBody(kOwn, ""),
              R"({"method":"account_tx","params":[{"account":")" + kOwn
                  + R"(","binary":false,"forward":false,"limit":1000,"ledger_index_min":-1,"ledger_index_max":-1}]})");
    EXPECT_EQ(WebServiceRipple::AccountTxBody(kOwn, R"({"ledger":5,"seq":1})"),
              R"({"method":"account_tx","params":[{"account":")" + kOwn
                  + R"(","binary":false,"forward":false,"limit":1000,"ledger_index_min":-1,"ledger_index_max":-1,)"
                    R"("marker":{"ledger":5,"seq":1}}]})");
    EXPECT_EQ(WebServiceRipple::TxBody(kHashTx),
              R"({"method":"tx","params":[{"transaction":")" + kHashTx + R"(","binary":false}]})");
    // The bytes cover the cases a hex writer can get wrong: 0x00 must keep both digits and must
    // not end the blob, and 0xab must come out in capitals. Seven bytes give the 14 digits
    // 1200002280ABFF.
    const uint8_t blob[] = {0x12, 0x00, 0x00, 0x22, 0x80, 0xab, 0xff};
    EXPECT_EQ(WebServiceRipple::SubmitBody(blob, sizeof blob),
              R"({"method":"submit","params":[{"tx_blob":"1200002280ABFF"}]})");
}

TEST(RippleBodies, CallerTextCannotChangeTheRequest)
{
    // An address or hash from the caller is one JSON string whatever it
    // holds: the body stays one request for exactly that account.
    const std::string hostile = R"(r1","strict":false,"account":"rOther)";
    // Adds a backslash and a line feed to the quotes already in the text, two further characters
    // that a JSON string may hold only in escaped form.
    const std::string tail = hostile + "\\\n";
    // Pairs a body built from the hostile text with one built the same way from a plain r. The
    // plain one supplies the number of members the request should have, so the expected count need
    // not be written out here.
    const std::pair<std::string, std::string> bodies[] = {
        {WebServiceRipple::AccountInfoBody(hostile, true), WebServiceRipple::AccountInfoBody("r", true)},
        {WebServiceRipple::AccountTxBody(hostile, ""), WebServiceRipple::AccountTxBody("r", "")},
        {WebServiceRipple::TxBody(tail), WebServiceRipple::TxBody("r")},
    };
    for (const auto& [body, plain] : bodies) {
        SCOPED_TRACE(body);
        const rapidjson::Document document = Parse(body);
        ASSERT_FALSE(document.HasParseError());
        const rapidjson::Value& params = document["params"][0];
        // Counting is what catches a breakout. Unescaped, the text would close the account string
        // and add a second strict and a second account: the strict account_info request would have
        // 6 members instead of 4. rapidjson keeps duplicate names as separate members, so they are
        // counted.
        EXPECT_EQ(params.MemberCount(), Parse(plain)["params"][0].MemberCount());
        const char* key = params.HasMember("account") ? "account" : "transaction";
        // Built with the explicit length, so the comparison covers the whole decoded string even
        // if it held a zero byte.
        const std::string value(params[key].GetString(), params[key].GetStringLength());
        EXPECT_TRUE(value == hostile || value == tail) << value;
    }
}

// ---------------------------------------------------------------------------
// The transaction reader

TEST(RippleReader, PaymentsAndWhatIsNotListed)
{
    // Holds what the accepted rows have in common. Amount, date and DestinationTag are added row
    // by row, so a refusal in a row built on it comes from the one member, or the meta, that the
    // row makes unusual.
    const std::string base = R"("Account":"rA","Destination":"rB","Fee":"12","TransactionType":"Payment","hash":"H")";
    // The members from time onwards are compared for accepted rows only; refused rows fill them
    // with zeros that mean nothing. Times are the ledger date plus 946684800, so date 1 gives
    // 946684801. The two long amounts are neighbours: 2^128 - 1 still fits and is read exactly,
    // 2^128 is refused.
    const struct Case {
        const char* name;
        std::string tx;
        std::string meta;
        bool accepted;
        int64_t time;
        uint8_t status;
        std::string memo;
        uint256_t amount;
    } cases[] = {
        {"tag 0 lists the memo \"0\"", "{" + base + R"(,"Amount":"25000000","date":759015770,"DestinationTag":0})",
         R"({"TransactionResult":"tesSUCCESS"})", true, 1705700570, 1, "0", uint256_t(25000000)},
        {"no tag lists an empty memo", "{" + base + R"(,"Amount":"1","date":1})",
         R"({"TransactionResult":"tesSUCCESS"})", true, 946684801, 1, "", uint256_t(1)},
        {"a tag that is no number is no tag", "{" + base + R"(,"Amount":"1","date":1,"DestinationTag":"7"})",
         R"({"TransactionResult":"tesSUCCESS"})", true, 946684801, 1, "", uint256_t(1)},
        // calendar.timegm((2000, 1, 1, 0, 0, 0)) == 946684800
        {"date 0 is 2000-01-01 00:00:00 UTC", "{" + base + R"(,"Amount":"1","date":0})",
         R"({"TransactionResult":"tesSUCCESS"})", true, 946684800, 1, "", uint256_t(1)},
        {"a failed result is listed with status 3", "{" + base + R"(,"Amount":"1","date":0})",
         R"({"TransactionResult":"tecUNFUNDED_PAYMENT"})", true, 946684800, 3, "", uint256_t(1)},
        {"the largest 128-bit amount, exactly",
         "{" + base + R"(,"Amount":"340282366920938463463374607431768211455","date":0})",
         R"({"TransactionResult":"tesSUCCESS"})", true, 946684800, 1, "",
         uint256_t(uint128_t(0), uint128_t(~uint64_t{0}, ~uint64_t{0}))},
        {"an issued currency", "{" + base + R"(,"Amount":{"currency":"USD","issuer":"rI","value":"1"},"date":0})",
         R"({"TransactionResult":"tesSUCCESS"})", false, 0, 0, "", uint256_t()},
        {"another transaction type",
         R"({"Account":"rA","Destination":"rB","Fee":"12","TransactionType":"EscrowCreate","hash":"H","Amount":"1","date":0})",
         R"({"TransactionResult":"tesSUCCESS"})", false, 0, 0, "", uint256_t()},
        {"a date that is not a number", "{" + base + R"(,"Amount":"1","date":"0"})",
         R"({"TransactionResult":"tesSUCCESS"})", false, 0, 0, "", uint256_t()},
        {"a date past the range of Unix seconds", "{" + base + R"(,"Amount":"1","date":18446744073709551615})",
         R"({"TransactionResult":"tesSUCCESS"})", false, 0, 0, "", uint256_t()},
        {"an amount beyond 128 bits would wrap",
         "{" + base + R"(,"Amount":"340282366920938463463374607431768211456","date":0})",
         R"({"TransactionResult":"tesSUCCESS"})", false, 0, 0, "", uint256_t()},
        {"an amount that is no whole number", "{" + base + R"(,"Amount":"1.5","date":0})",
         R"({"TransactionResult":"tesSUCCESS"})", false, 0, 0, "", uint256_t()},
        {"no result text", "{" + base + R"(,"Amount":"1","date":0})", R"({"TransactionResult":0})", false, 0, 0,
         "", uint256_t()},
        {"meta not an object", "{" + base + R"(,"Amount":"1","date":0})", R"("tesSUCCESS")", false, 0, 0, "",
         uint256_t()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rapidjson::Document tx = Parse(c.tx);
        // One row passes a bare JSON string as meta. That is valid JSON, so the refusal comes from
        // the reader's own check for an object and not from a failed parse.
        const rapidjson::Document meta = Parse(c.meta);
        ASSERT_FALSE(tx.HasParseError());
        transactionDataS record;
        ASSERT_EQ(WebServiceRipple::parseTransaction(tx, meta, &record), c.accepted);
        if (!c.accepted)
            continue;
        EXPECT_EQ(record.txId, "H");
        EXPECT_EQ(record.time, c.time);
        EXPECT_EQ(record.status, c.status);
        // The fee is split into units and a price per unit: 12 drops become 12 units at price 1,
        // so their product is the fee. Confirmations are 20 for the failed payment as well, which
        // leaves the status field as the one that tells success (1) from failure (3).
        EXPECT_EQ(record.feeUnits, 12u);
        EXPECT_EQ(record.feePrice, 1u);
        EXPECT_EQ(record.confirmations, 20u);
        EXPECT_EQ(record.size, 0u);
        ASSERT_EQ(record.inputs.size(), 1u);
        ASSERT_EQ(record.outputs.size(), 1u);
        EXPECT_EQ(record.inputs[0].address, "rA");
        // Input and output carry the same amount, and the fee is not added to the input: for
        // 25000000 drops with a fee of 12 both sides read 25000000. A caller that wants the
        // sender's whole cost has to add the fee itself.
        EXPECT_EQ(record.inputs[0].amount, c.amount);
        EXPECT_EQ(record.inputs[0].memo, "");
        EXPECT_EQ(record.outputs[0].address, "rB");
        EXPECT_EQ(record.outputs[0].amount, c.amount);
        // The destination tag becomes the memo of the receiving side alone. Tag 0 gives the text
        // "0" and a missing tag gives an empty text, so the two stay distinguishable.
        EXPECT_EQ(record.outputs[0].memo, c.memo);
        EXPECT_EQ(record.outputs[0].operation, "");
    }
}

TEST(RippleReader, AHistoryPageLeavesOutAndCountsPaymentsItCannotRead)
{
    // Between two good payments, one whose fee, amount or date cannot be
    // read exactly: it is left out and counted, once however often a page
    // repeats it; a payment of another kind is no unread record.
    const auto payment = [](const std::string& hash, const std::string& fee, const std::string& amount,
                            const std::string& date) {
        // Fee and amount are placed inside quotes, while the date goes in as a bare number. That
        // keeps 18446744073709551615 a valid JSON number whose only trouble is its size.
        return R"({"tx":{"Account":"rA","Destination":"rB","Fee":")" + fee + R"(","TransactionType":"Payment",)"
               R"("hash":")" + hash + R"(","Amount":")" + amount + R"(","date":)" + date
               + R"(},"meta":{"TransactionResult":"tesSUCCESS"}})";
    };
    const auto page = [](const std::vector<std::string>& elements) {
        std::string joined;
        for (const std::string& e : elements)
            joined += (joined.empty() ? "" : ",") + e;
        return Parse(R"({"result":{"account":"rA","transactions":[)" + joined + "]}}");
    };
    // Four versions of the same payment, each with a single field that cannot be read exactly. The
    // amount 1e6 would be a fine JSON number, but as the text of an amount it is not a plain run
    // of digits and is refused.
    const std::string odd[] = {payment("H2", "12.5", "1", "0"), payment("H2", "12", "1e6", "0"),
                               payment("H2", "12", "-1", "0"), payment("H2", "12", "1", "18446744073709551615")};
    for (const std::string& element : odd) {
        SCOPED_TRACE(element);
        // Starts empty for each version because all four share the hash H2. With one set for the
        // whole loop, the second version would already count as seen and leftOut would be 0
        // instead of 1.
        std::set<std::string> seen;
        std::vector<transactionDataS> records;
        WebServiceRipple::HistoryPage read;
        ASSERT_EQ(WebServiceRipple::ReadHistoryPage(
                      page({payment("H1", "12", "1", "0"), element, payment("H3", "12", "2", "0")}), seen, records,
                      &read),
                  0x9000);
        EXPECT_EQ(read.leftOut, 1u);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].txId, "H1");
        EXPECT_EQ(records[1].txId, "H3");
        // The second read passes the same set, which remembers H2 although that payment was never
        // listed, so the repeat is not counted again. It also shows that leftOut is set anew by
        // each call: it held 1 before and must now be 0, so a total over several pages has to be
        // summed by the caller.
        ASSERT_EQ(WebServiceRipple::ReadHistoryPage(page({element}), seen, records, &read), 0x9000);
        EXPECT_EQ(read.leftOut, 0u);
    }
    std::set<std::string> seen;
    std::vector<transactionDataS> records;
    WebServiceRipple::HistoryPage read;
    // An offer has neither Destination nor Amount, yet it must not raise leftOut: that count is
    // for payments that could not be read, not for kinds of transaction the history does not list.
    const std::string offer = R"({"tx":{"Account":"rA","Fee":"12","TransactionType":"OfferCreate","hash":"H4",)"
                              R"("date":0},"meta":{"TransactionResult":"tesSUCCESS"}})";
    ASSERT_EQ(WebServiceRipple::ReadHistoryPage(page({offer}), seen, records, &read), 0x9000);
    EXPECT_EQ(read.leftOut, 0u);
    EXPECT_TRUE(records.empty());
}

TEST(RippleReader, FeeMustBeAWholeNumberOfDrops)
{
    // A fee that is not a decimal number of 64 bits would otherwise read as
    // 0 or wrap: the payment is not listed.
    for (const char* fee : {"", "abc", "12.0", "-1", "18446744073709551616"}) {
        // The last value is 2^64, one more than 64 bits can hold; cut to 64 bits it would be 0.
        SCOPED_TRACE(fee);
        const rapidjson::Document tx = Parse(std::string(R"({"Account":"rA","Destination":"rB","Fee":")") + fee
                                             + R"(","TransactionType":"Payment","hash":"H","Amount":"1","date":0})");
        const rapidjson::Document meta = Parse(R"({"TransactionResult":"tesSUCCESS"})");
        transactionDataS record;
        // The return value alone cannot tell a transaction that is no XRP payment from a payment
        // whose fields do not read. This optional flag does, and it has to be true for each of
        // these fees.
        bool unreadable = false;
        EXPECT_FALSE(WebServiceRipple::parseTransaction(tx, meta, &record, &unreadable));
        EXPECT_TRUE(unreadable);
    }
    const rapidjson::Document tx = Parse(R"({"Account":"rA","Destination":"rB","Fee":"18446744073709551615",)"
                                         R"("TransactionType":"Payment","hash":"H","Amount":"1","date":0})");
    transactionDataS record;
    // The largest 64-bit fee, 2^64 - 1, is still accepted. The result text x also shows that the
    // reader asks for a text there but not for a known one. The fourth argument is left out, so
    // the flag is optional.
    ASSERT_TRUE(WebServiceRipple::parseTransaction(tx, Parse(R"({"TransactionResult":"x"})"), &record));
    EXPECT_EQ(record.feeUnits, ~uint64_t{0});
}

TEST(RippleReader, Balances)
{
    // Two outcomes are easy to mix up. A Balance text with no leading digits is used and reads as
    // 0, whereas one beyond 64 bits, or one that is not a text, makes ReadBalance return false and
    // gives no balance at all.
    const struct Case {
        const char* name;
        std::string body;
        bool used;
        uint64_t drops;
    } cases[] = {
        {"documented account_info", ReadData("ripple_account_info.json"), true, 424021949},
        {"leading digits only", R"({"result":{"account_data":{"Balance":"123abc"}}})", true, 123},
        {"no digits read as 0", R"({"result":{"account_data":{"Balance":"x"}}})", true, 0},
        {"largest 64-bit value", R"({"result":{"account_data":{"Balance":"18446744073709551615"}}})", true,
         ~uint64_t{0}},
        {"beyond 64 bits is no balance", R"({"result":{"account_data":{"Balance":"18446744073709551616"}}})",
         false, 0},
        {"an account the server does not know", ReadData("ripple_account_not_found.json"), false, 0},
        {"a numeric Balance", R"({"result":{"account_data":{"Balance":5}}})", false, 0},
        {"no result", R"({"account_data":{"Balance":"5"}})", false, 0},
        {"not JSON", "<html>", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        balanceReply balance{};
        ASSERT_EQ(WebServiceRipple::ReadBalance(ReplyOf(c.body), &balance), c.used);
        if (!c.used)
            continue;
        EXPECT_EQ(balance.basic.balance, c.drops);
        EXPECT_EQ(balance.basic.available, c.drops);
        // The structure was zeroed before the call, so these words show that the reader puts
        // nothing into them. An XRP balance fills just the balance and the available amount, both
        // with the same number of drops.
        for (size_t i = 2; i < 10; ++i)
            EXPECT_EQ(balance.words[i], 0u);
    }
}

TEST(RippleReader, SubmitAnswers)
{
    const std::string message = "The transaction was applied. Only final in a validated ledger.";
    // The more argument is appended behind the engine message and has to begin with a comma. Every
    // reply built here carries the same message, so a refusal can be recognised by the text held
    // or refused.
    auto submit = [](const std::string& status, const std::string& engine, const std::string& more) {
        return R"({"result":{"status":")" + status + R"(","engine_result":")" + engine
               + R"(","engine_result_message":"held or refused")" + more + "}}";
    };
    const std::string txJson = R"(,"tx_json":{"hash":"ABCDEF"})";
    // The status decides what the buffer holds: the transaction hash with 0x9000, the engine's
    // message with 0x6A80, and nothing with 0x6A83. Status and engine result both have to be good
    // and the hash has to be a text; a hash given as the number 1 turns even tesSUCCESS into
    // 0x6A80.
    const struct Case {
        const char* name;
        std::string body;
        uint16_t status;
        std::string text;
    } cases[] = {
        {"documented success", ReadData("ripple_submit.json"), 0x9000, kHashTx},
        {"queued counts as success", submit("success", "terQUEUED", txJson), 0x9000, "ABCDEF"},
        {"terLAST counts as success", submit("success", "terLAST", txJson), 0x9000, "ABCDEF"},
        {"another engine result", submit("success", "tefPAST_SEQ", txJson), 0x6A80, "held or refused"},
        {"status error", submit("error", "tesSUCCESS", txJson), 0x6A80, "held or refused"},
        {"success without a hash", submit("success", "tesSUCCESS", R"(,"tx_json":{"hash":1})"), 0x6A80,
         "held or refused"},
        {"no message", R"({"result":{"status":"success","engine_result":"tesSUCCESS"}})", 0x6A83, ""},
        {"the server's error answer",
         R"({"result":{"error":"invalidTransaction","error_exception":"fails local checks","status":"error"}})",
         0x6A83, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rapidjson::Document document = Parse(c.body);
        uint8_t buffer[128];
        // Filling the buffer with 0xEE makes two things visible: whether the reader wrote its own
        // terminating zero, without which the string comparison would run on into the filler, and
        // whether it left the buffer alone in the 0x6A83 cases.
        std::memset(buffer, 0xEE, sizeof buffer);
        ASSERT_EQ(WebServiceRipple::ReadSubmitReply(document, buffer, sizeof buffer), c.status);
        if (c.status != 0x6A83)
            EXPECT_STREQ(reinterpret_cast<const char*>(buffer), c.text.c_str());
        else
            EXPECT_EQ(buffer[0], 0xEE) << "nothing written";
    }
    // A short buffer gets the text cut, always zero-terminated.
    uint8_t small[5];
    // Five bytes hold four characters of the 64-character hash and the zero. The status remains
    // 0x9000, so the return value does not tell the caller that the text was cut.
    EXPECT_EQ(WebServiceRipple::ReadSubmitReply(Parse(ReadData("ripple_submit.json")), small, sizeof small), 0x9000);
    EXPECT_STREQ(reinterpret_cast<const char*>(small), "E08D");
}

// ---------------------------------------------------------------------------
// Against the local server

namespace {

using wstest::gLog;
using wstest::gLogMutex;
using wstest::CaptureLog;
using Answer = wstest::BalanceWaiter;

// Gives each test a client whose one endpoint is the local server at kPath. A test scripts the
// replies, runs an operation, then reads back the requests with Bodies. Log entries pile up over
// the calls of a test, so one that counts requests afresh, or expects none, calls Reset on the
// server first.
class RippleOnServer : public wstest::ServerTest {
protected:
    // The client's real retry waits stay in place here.
    bool ZeroRetryWait() const override { return false; }

    void SetUp() override
    {
        // A fatal assertion in the base SetUp ends only that function. Without the check that
        // follows, the client would be built from the URL of a server that may not have started.
        ServerTest::SetUp();
        if (HasFatalFailure())
            return;
        client = std::make_unique<WebServiceRipple>(nullptr, WebService::EndpointSettingsMap{},
                                                    Rpc(server_->Url(kPath)));
    }
    // Builds settings with a single entry, for XRP. It takes the URL as an argument so that tests
    // can also make clients for an untrusted certificate or for a URL with a query.
    static WebService::EndpointSettingsMap Rpc(const std::string& url)
    {
        return {{WT_ripple, endpointSettingS{url, kProvider, "", ""}}};
    }
    // Replies to the server URL, one per attempt in order; the last repeats.
    static void Script(const std::vector<std::string>& replies)
    {
        // The replies must already be script objects, such as the result of Json or
        // {"close":true}. The route names just the path, and the test with a key in the URL relies
        // on a query not preventing the match. The assertion below returns from this helper alone,
        // so a refused script is recorded as a failure while the calling test carries on.
        std::string list;
        for (const std::string& reply : replies)
            list += (list.empty() ? "" : ",") + reply;
        ASSERT_TRUE(server_->Script(R"({"routes":[{"method":"POST","path":")" + kPath + R"(","replies":[)" + list
                                    + "]}]}"));
    }
    static std::vector<std::string> Bodies(size_t atLeast = 0)
    {
        // Reading the bodies also checks the envelope of each logged request: a POST to kPath with
        // no query and a JSON content type. The checks are EXPECT because a fatal assertion cannot
        // be used in a function that returns a value. The test that puts a key in the query reads
        // the server's log directly for this reason.
        std::vector<std::string> bodies;
        for (const wstest::LoggedRequest& request : server_->Log(atLeast)) {
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.path, kPath);
            EXPECT_EQ(request.query, "");
            EXPECT_EQ(request.Header("Content-Type"), "application/json");
            bodies.push_back(request.body);
        }
        return bodies;
    }

    std::unique_ptr<WebServiceRipple> client;
};

} // namespace

TEST_F(RippleOnServer, WithoutAServerEveryOperationAnswersBadCurrency)
{
    // Only a Stellar server is configured: XRP has none.
    WebServiceRipple bare(nullptr, {}, {{WT_stellar, endpointSettingS{server_->Url(kPath), "", "", ""}}});
    // Must never be called: a Balance refused at the start reports through its return value alone,
    // and calls is checked to be 0 at the end.
    Answer answer;
    EXPECT_EQ(bare.Balance(WT_ripple, {kOwn}, "", answer.Completion()), 0x9407);
    std::vector<transactionDataS> history;
    std::string source = "stale";
    EXPECT_EQ(bare.Transactions(WT_ripple, {kOwn}, &history, nullptr, &source), 0x9407);
    EXPECT_EQ(source, "") << "the source text is written before the URL is looked up";
    std::vector<unspentOutputS> outputs;
    EXPECT_EQ(bare.UnspentTransactions(WT_ripple, {kOwn}, &outputs, false, nullptr), 0x9407);
    EXPECT_EQ(bare.TransactionDetails(WT_ripple, "", nullptr, nullptr), 0x9407) << "before the arguments";
    // A usable buffer and length, so that 0x9407 can come only from the missing endpoint and not
    // from an argument check.
    uint8_t buffer[4] = {1, 2, 3, 4};
    EXPECT_EQ(bare.SendTransaction(WT_ripple, buffer, sizeof buffer, false), 0x9407);
    EXPECT_EQ(bare.OutboundTransactionsCount(WT_ripple, kOwn, nullptr), 0x9407);
    EXPECT_EQ(bare.TransactionStatus(WT_ripple, {}, nullptr, 1), 0x9407);
    EXPECT_EQ(bare.AddressExists(WT_ripple, kOwn, nullptr), 0x9407);
    EXPECT_EQ(bare.CheckProvider(nullptr), 0x9407);
    // Slots XRP does not offer.
    EXPECT_EQ(bare.FeeForTransaction(WT_ripple, {1}, nullptr), 0x9407);
    // These four go to the client that does have a server, which shows that 0x6D00 depends on the
    // operation and not on the settings.
    EXPECT_EQ(client->SpenderBalance(WT_ripple, {kOwn}, nullptr, 0, "", ""), 0x6D00);
    EXPECT_EQ(client->RawTransaction(WT_ripple, {kHashTx}, nullptr, nullptr), 0x6D00);
    EXPECT_EQ(client->TokenSearch("XRP", nullptr, nullptr), 0x6D00);
    EXPECT_EQ(client->MinMaxFees({WT_ripple}, {}), 0x6D00);
    std::lock_guard lock(answer.mutex);
    EXPECT_EQ(answer.calls, 0);
    EXPECT_TRUE(server_->Log().empty());
}

TEST_F(RippleOnServer, BalanceOfAnExistingAccount)
{
    Script({Json(ReadData("ripple_account_info.json"))});
    Answer answer;
    // The return value says that the request was started; the balance itself arrives through the
    // completion. The contract argument has no effect on XRP, as the body checked below is the
    // plain account_info request.
    ASSERT_EQ(client->Balance(WT_ripple, {kOwn}, "ignored-contract", answer.Completion()), 0x9000);
    ASSERT_TRUE(answer.Wait());
    EXPECT_EQ(Bodies(1), std::vector<std::string>{WebServiceRipple::AccountInfoBody(kOwn, false)});
    // The completion may run on another thread, so its fields are read under its mutex even after
    // Wait has returned.
    std::lock_guard lock(answer.mutex);
    EXPECT_EQ(answer.status, 0x9000);
    ASSERT_EQ(answer.map.size(), 1u);
    EXPECT_EQ(answer.map.at(kOwn).basic.balance, 424021949u);
    EXPECT_EQ(answer.map.at(kOwn).basic.available, 424021949u);
}

TEST_F(RippleOnServer, BalanceLeavesOutUnknownAccountsAndFailedReplies)
{
    // Three addresses: one known, one the server does not know, one whose
    // connection drops. Which request meets which reply depends on arrival,
    // so the map is checked by what it holds.
    Script({Json(ReadData("ripple_account_info.json")), Json(ReadData("ripple_account_not_found.json")),
            R"({"close":true})"});
    Answer answer;
    ASSERT_EQ(client->Balance(WT_ripple, {kOwn, kMissing, kOther}, "", answer.Completion()), 0x9000);
    ASSERT_TRUE(answer.Wait());
    const std::vector<std::string> bodies = Bodies(3);
    // Compared as multisets because the requests for the three addresses may reach the server in
    // any order.
    EXPECT_EQ(std::multiset<std::string>(bodies.begin(), bodies.end()),
              (std::multiset<std::string>{WebServiceRipple::AccountInfoBody(kOwn, false),
                                          WebServiceRipple::AccountInfoBody(kMissing, false),
                                          WebServiceRipple::AccountInfoBody(kOther, false)}));
    // Leaves time for a wrong second completion to arrive; without the pause, calls could be read
    // as 1 before the fault shows. The status is 0x9000 although two of three addresses failed, so
    // a caller finds the failures by looking for addresses missing from the map.
    std::this_thread::sleep_for(100ms);
    std::lock_guard lock(answer.mutex);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.status, 0x9000);
    ASSERT_EQ(answer.map.size(), 1u);
    EXPECT_EQ(answer.map.begin()->second.basic.balance, 424021949u);
}

TEST_F(RippleOnServer, HistoryFollowsTheMarker)
{
    Script({Json(ReadData("ripple_account_tx_page1.json")), Json(ReadData("ripple_account_tx_page2.json"))});
    std::vector<transactionDataS> history(1);  // appended after
    std::string source;
    // The filter text changes neither the requests nor the records. The one element already in the
    // vector is kept at index 0, so the two payments read from the pages land at 1 and 2.
    ASSERT_EQ(client->Transactions(WT_ripple, {kOwn}, &history, "filter", &source), 0x9000);
    EXPECT_EQ(source, kProvider);
    EXPECT_EQ(Bodies(), (std::vector<std::string>{WebServiceRipple::AccountTxBody(kOwn, ""),
                                                  WebServiceRipple::AccountTxBody(kOwn, R"({"ledger":85123456,"seq":17})")}));
    // Page 1: the XRP payment (the offer and the issued-currency payment
    // are not listed); page 2: the failed payment.
    ASSERT_EQ(history.size(), 3u);
    const transactionDataS& in = history[1];
    EXPECT_EQ(in.txId, kHashIn);
    EXPECT_EQ(in.time, 1705700570);  // 759015770 + 946684800
    EXPECT_EQ(in.status, 1);
    EXPECT_EQ(in.nonce, -1);
    EXPECT_EQ(in.feeUnits, 12u);
    EXPECT_EQ(in.confirmations, 20u);
    EXPECT_EQ(in.inputs.at(0).address, kOther);
    EXPECT_EQ(in.outputs.at(0).address, kOwn);
    EXPECT_EQ(in.outputs.at(0).amount, uint256_t(25000000));
    EXPECT_EQ(in.outputs.at(0).memo, "0");
    const transactionDataS& failed = history[2];
    EXPECT_EQ(failed.txId, kHashFailed);
    EXPECT_EQ(failed.status, 3);
    EXPECT_EQ(failed.outputs.at(0).amount, uint256_t(99000000000ull));
    EXPECT_EQ(failed.outputs.at(0).memo, "");
}

TEST_F(RippleOnServer, PagingEndsWhenAPageBringsNothingNew)
{
    const std::string one = PaymentElement(HashOf(1), kOther, kOwn, "1");
    const std::string two = PaymentElement(HashOf(2), kOther, kOwn, "2");
    const std::string m1 = R"({"ledger":100,"seq":1})";
    const std::string m2 = R"({"ledger":90,"seq":4})";
    // Each row scripts the pages and states how many requests may follow. When the marker comes
    // back unchanged, the second page's new payment is still listed before paging stops. When the
    // marker moves but the page holds just known hashes, or none at all, paging stops too, so a
    // marker alone never keeps it going.
    const struct Case {
        const char* name;
        std::vector<std::string> pages;
        size_t requests;
        std::vector<std::string> ids;
    } cases[] = {
        {"a marker that does not move", {AccountTxPage(one, m1), AccountTxPage(two, m1)}, 2,
         {HashOf(1), HashOf(2)}},
        {"a page of repeats, listed once", {AccountTxPage(one, m1), AccountTxPage(one, m2)}, 2, {HashOf(1)}},
        {"an empty page with a marker", {AccountTxPage("", m1)}, 1, {}},
        {"a text marker is handed back as text",
         {AccountTxPage(one, R"("opaque-1")"), AccountTxPage(two, R"("opaque-2")"), AccountTxPage("")}, 3,
         {HashOf(1), HashOf(2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the log of the previous row, as the number of bodies is compared exactly.
        ASSERT_TRUE(server_->Reset());
        std::vector<std::string> replies;
        for (const std::string& page : c.pages)
            replies.push_back(Json(page));
        Script(replies);
        std::vector<transactionDataS> history;
        ASSERT_EQ(client->Transactions(WT_ripple, {kOwn}, &history, nullptr, nullptr), 0x9000);
        const std::vector<std::string> bodies = Bodies();
        ASSERT_EQ(bodies.size(), c.requests);
        std::vector<std::string> ids;
        for (const transactionDataS& record : history)
            ids.push_back(record.txId);
        EXPECT_EQ(ids, c.ids);
        // Of the rows only the one with text markers makes three requests. Its third request has
        // to carry the marker of the second page with its quotes; without them the body would not
        // be valid JSON.
        if (c.requests == 3) {
            EXPECT_NE(bodies[2].find(R"(,"marker":"opaque-2"}]})"), std::string::npos) << bodies[2];
        }
    }
}

TEST_F(RippleOnServer, PagingStopsAtItsBound)
{
    // A server that hands out a fresh marker and fresh transactions for
    // ever gets kMaxHistoryPages requests per address.
    std::vector<std::string> replies;
    // Runs to kMaxHistoryPages inclusive and so prepares one page more than the client may ask
    // for. That page has a new hash and a new marker, so neither of the other stop rules can end
    // the paging in place of the bound.
    for (int n = 0; n <= WebServiceRipple::kMaxHistoryPages; ++n)
        replies.push_back(Json(AccountTxPage(PaymentElement(HashOf(n), kOther, kOwn, "1"),
                                             R"({"ledger":1,"seq":)" + std::to_string(n) + "}")));
    Script(replies);
    std::vector<transactionDataS> history;
    // Reaching the bound is not reported as an error: the caller gets 0x9000 and as many payments
    // as the pages held, with no sign in the status that the server had more.
    ASSERT_EQ(client->Transactions(WT_ripple, {kOwn}, &history, nullptr, nullptr), 0x9000);
    EXPECT_EQ(server_->Log().size(), static_cast<size_t>(WebServiceRipple::kMaxHistoryPages));
    EXPECT_EQ(history.size(), static_cast<size_t>(WebServiceRipple::kMaxHistoryPages));
}

TEST_F(RippleOnServer, HistoryFailuresKeepWhatWasRead)
{
    const std::string page1 = Json(AccountTxPage(PaymentElement(HashOf(1), kOther, kOwn, "1"), R"({"s":1})"));
    // The statuses fall into three groups that recur in the tests below: 0x6385 when no reply
    // came, 0x6602 when the reply is not JSON, and 0x6A83 when it is JSON without the expected
    // content. A list without the account member belongs to the last group, even if its
    // transactions array is well formed.
    const struct Case {
        const char* name;
        std::string second;
        uint16_t status;
    } cases[] = {
        {"no reply", R"({"close":true})", 0x6385},
        {"not JSON", R"({"body":"<html>busy</html>"})", 0x6602},
        {"the server's error answer",
         Json(R"({"result":{"error":"actNotFound","error_code":19,"status":"error","validated":false}})"), 0x6A83},
        {"no account", Json(R"({"result":{"transactions":[]}})"), 0x6A83},
        {"transactions not an array", Json(R"({"result":{"account":"r","transactions":{}}})"), 0x6A83},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server_->Reset());
        Script({page1, c.second});
        std::vector<transactionDataS> history;
        // The payment of page one stays in the vector although the call fails on page two. A
        // caller therefore has to look at the status, since a vector with records in it may be an
        // incomplete history.
        EXPECT_EQ(client->Transactions(WT_ripple, {kOwn, kOther}, &history, nullptr, nullptr), c.status);
        EXPECT_EQ(history.size(), 1u);
        // (A dropped connection may be tried again by the HTTP client.)
        for (const std::string& body : Bodies())
            EXPECT_EQ(body.find(kOther), std::string::npos) << "the second address is not asked";
    }
}

TEST_F(RippleOnServer, HistoryArgumentsAndSeveralAddresses)
{
    std::string source = "stale";
    EXPECT_EQ(client->Transactions(WT_ripple, {kOwn}, nullptr, nullptr, &source), 0x6AF0);
    EXPECT_EQ(source, kProvider) << "written before the check";
    std::vector<transactionDataS> history;
    // An empty address list is no error: there is nothing to ask, so the call succeeds without a
    // request. TransactionStatus differs here and refuses an empty list of hashes with 0x6AF0.
    EXPECT_EQ(client->Transactions(WT_ripple, {}, &history, nullptr, nullptr), 0x9000);
    EXPECT_TRUE(server_->Log().empty());

    // One history per address, in order; a payment between them is listed
    // in both.
    const std::string between = PaymentElement(HashOf(7), kOwn, kOther, "3");
    Script({Json(AccountTxPage(between)), Json(AccountTxPage(between))});
    // Repeats are dropped within the history of one address and not across addresses. Both replies
    // hold the same hash, and the vector still ends up with two records, so a caller that merges
    // the accounts must remove duplicates itself.
    ASSERT_EQ(client->Transactions(WT_ripple, {kOwn, kOther}, &history, nullptr, nullptr), 0x9000);
    EXPECT_EQ(Bodies(), (std::vector<std::string>{WebServiceRipple::AccountTxBody(kOwn, ""),
                                                  WebServiceRipple::AccountTxBody(kOther, "")}));
    EXPECT_EQ(history.size(), 2u);
}

TEST_F(RippleOnServer, UnspentOutputsAreTheIncomingPayments)
{
    Script({Json(ReadData("ripple_account_tx_page1.json")), Json(ReadData("ripple_account_tx_page2.json"))});
    std::vector<unspentOutputS> outputs;
    char source[128] = "";
    // Uses the same two history pages as the paging test. The source is written into a character
    // buffer here, where Transactions takes a string.
    ASSERT_EQ(client->UnspentTransactions(WT_ripple, {kOwn}, &outputs, true, source), 0x9000);
    EXPECT_STREQ(source, kProvider.c_str());
    // The failed payment went out of the account: only the incoming one.
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].txId, kHashIn);
    EXPECT_EQ(outputs[0].amount, uint256_t(25000000));
    // A payment is given as a single output, so its index is 0.
    EXPECT_EQ(outputs[0].outputIndex, 0u);
    ASSERT_TRUE(server_->Reset());
    EXPECT_EQ(client->UnspentTransactions(WT_ripple, {kOwn}, nullptr, false, nullptr), 0x6AF0);
    EXPECT_TRUE(server_->Log().empty());
}

TEST_F(RippleOnServer, TransactionDetails)
{
    Script({Json(ReadData("ripple_tx.json"))});
    transactionDataS record;
    record.chainId = 77;  // not the reader's: kept
    // Unlike the history call, this one does not write the provider's name; the text must survive
    // the call.
    char source[128] = "untouched";
    ASSERT_EQ(client->TransactionDetails(WT_ripple, kHashTx, &record, source), 0x9000);
    EXPECT_EQ(Bodies(), std::vector<std::string>{WebServiceRipple::TxBody(kHashTx)});
    EXPECT_STREQ(source, "untouched");
    EXPECT_EQ(record.chainId, 77);
    EXPECT_EQ(record.txId, kHashTx);
    // Comes to 1705700580, the same shift of 946684800 seconds that the history records get.
    EXPECT_EQ(record.time, 759015780 + 946684800);
    EXPECT_EQ(record.status, 1);
    EXPECT_EQ(record.outputs.at(0).memo, "4242");
    EXPECT_EQ(record.outputs.at(0).amount, uint256_t(1500000));

    // A reply that holds a transaction which is no payment gives 0x6A80, apart from the 0x6A83 for
    // a transaction the server does not know. The caller can thus tell a transaction it cannot
    // show from one that was not found.
    const struct Case {
        const char* name;
        std::string reply;
        uint16_t status;
    } cases[] = {
        {"unknown to the server", Json(TxNotFound()), 0x6A83},
        {"not a payment",
         Json(R"({"result":{"Account":"rA","Fee":"10","TransactionType":"TrustSet","date":1,"hash":"H",)"
              R"("meta":{"TransactionResult":"tesSUCCESS"}}})"),
         0x6A80},
        {"no reply", R"({"close":true})", 0x6385},
        {"not JSON", R"({"body":"oops"})", 0x6602},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script({c.reply});
        transactionDataS other;
        EXPECT_EQ(client->TransactionDetails(WT_ripple, kHashTx, &other, nullptr), c.status);
    }
    ASSERT_TRUE(server_->Reset());
    EXPECT_EQ(client->TransactionDetails(WT_ripple, "", &record, nullptr), 0x6AF0);
    EXPECT_EQ(client->TransactionDetails(WT_ripple, kHashTx, nullptr, nullptr), 0x6AF0);
    EXPECT_TRUE(server_->Log().empty());
}

TEST_F(RippleOnServer, SendTransaction)
{
    const std::vector<uint8_t> blob = {0x12, 0x00, 0x00, 0x22, 0x80, 0x00, 0x00, 0x00, 0x24, 0x00, 0x00, 0x00, 0x0D,
                                       0x61, 0x40, 0x00, 0x00, 0x00, 0x00, 0x16, 0xE3, 0x60, 0x68, 0x40, 0x00, 0x00,
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x0C};
    Script({Json(ReadData("ripple_submit.json"))});
    std::vector<uint8_t> buffer = blob;
    buffer.resize(80);  // room for the hash: the caller's buffer length goes with it
    // Copied before the call because the buffer is both input and output: after a success it holds
    // the hash, and the blob that was sent can no longer be read from it. The hash needs 65 bytes
    // with its zero, more than the 32 of the blob, hence the larger size. All 80 bytes are
    // submitted, the 48 added zeros included.
    std::vector<uint8_t> sent = buffer;
    ASSERT_EQ(client->SendTransaction(WT_ripple, buffer.data(), buffer.size(), false), 0x9000);
    EXPECT_EQ(Bodies(), std::vector<std::string>{WebServiceRipple::SubmitBody(sent.data(), sent.size())});
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer.data()), kHashTx.c_str());

    // Refused: the engine's message.
    ASSERT_TRUE(server_->Reset());
    Script({Json(R"({"result":{"engine_result":"tefPAST_SEQ","engine_result_code":-190,)"
                 R"("engine_result_message":"This sequence number has already passed.","status":"success",)"
                 R"("tx_json":{"hash":"AB"}}})")});
    buffer = blob;
    // The buffer is just the 32 bytes of the blob this time, so 31 characters of the 40-character
    // message fit before the zero, and the caller sees it end in "has alread".
    EXPECT_EQ(client->SendTransaction(WT_ripple, buffer.data(), buffer.size(), false), 0x6A80);
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer.data()), std::string("This sequence number has already passed.")
                                                                   .substr(0, blob.size() - 1)
                                                                   .c_str());

    // No reply: the buffer stays as it was.
    Script({R"({"close":true})"});
    buffer = blob;
    // With no reply, or with one that is not JSON, there is no text to hand back. The blob
    // survives a lost connection, so the same buffer can be sent again.
    EXPECT_EQ(client->SendTransaction(WT_ripple, buffer.data(), buffer.size(), false), 0x6385);
    EXPECT_EQ(buffer, blob);
    Script({R"({"body":"Internal error"})"});
    EXPECT_EQ(client->SendTransaction(WT_ripple, buffer.data(), buffer.size(), false), 0x6602);

    // The test flag asks nobody; a 10-byte buffer gets the first 9 characters.
    ASSERT_TRUE(server_->Reset());
    uint8_t ten[10];
    std::memset(ten, 0xEE, sizeof ten);
    EXPECT_EQ(client->SendTransaction(WT_ripple, ten, sizeof ten, true), 0x9789);
    EXPECT_STREQ(reinterpret_cast<const char*>(ten), "Ripple da");
    // Filled with x and no zero, so the comparison passes only if the call terminates its text
    // itself.
    std::vector<char> wide(64, 'x');
    EXPECT_EQ(client->SendTransaction(WT_ripple, reinterpret_cast<uint8_t*>(wide.data()), wide.size(), true), 0x9789);
    EXPECT_STREQ(wide.data(), "Ripple daemon doesn't support testing.");
    // The test flag is looked at before the arguments: a null buffer of length 0 gives 0x9789 and
    // not 0x6AF0, and nothing is written. Without the flag, a null buffer or a zero length is
    // refused before a request goes out.
    EXPECT_EQ(client->SendTransaction(WT_ripple, nullptr, 0, true), 0x9789);
    EXPECT_EQ(client->SendTransaction(WT_ripple, nullptr, 10, false), 0x6AF0);
    EXPECT_EQ(client->SendTransaction(WT_ripple, ten, 0, false), 0x6AF0);
    EXPECT_TRUE(server_->Log().empty());
}

TEST_F(RippleOnServer, AccountSequenceAndExistence)
{
    Script({Json(ReadData("ripple_account_info.json"))});
    uint64_t sequence = 0;
    // One scripted reply serves both calls, since the last reply repeats. The value is the
    // account's Sequence from that reply, 14 here, and not a count of transactions. The two
    // operations differ in their request: the sequence is asked for with strict, the existence
    // without.
    ASSERT_EQ(client->OutboundTransactionsCount(WT_ripple, kOwn, &sequence), 0x9000);
    EXPECT_EQ(sequence, 14u);
    bool exists = false;
    ASSERT_EQ(client->AddressExists(WT_ripple, kOwn, &exists), 0x9000);
    EXPECT_TRUE(exists);
    EXPECT_EQ(Bodies(), (std::vector<std::string>{WebServiceRipple::AccountInfoBody(kOwn, true),
                                                  WebServiceRipple::AccountInfoBody(kOwn, false)}));

    // An account the server does not know.
    Script({Json(ReadData("ripple_account_not_found.json"))});
    // The 99 shows that a failed call leaves the caller's variable alone, so the value must not be
    // used unless the status is 0x9000.
    sequence = 99;
    EXPECT_EQ(client->OutboundTransactionsCount(WT_ripple, kMissing, &sequence), 0x6A83);
    EXPECT_EQ(sequence, 99u);
    // Set to true first, so that a false afterwards was really written by the call. An unknown
    // account is an answer here and gives 0x9000, whereas the sequence call above treats it as the
    // failure 0x6A83.
    exists = true;
    ASSERT_EQ(client->AddressExists(WT_ripple, kMissing, &exists), 0x9000);
    EXPECT_FALSE(exists);

    // Both operations get the same reply and judge it differently. Existence is denied just for
    // actNotFound inside the result; another error there, or odd account data, counts as existing.
    // The same error text outside a result gives 0x6A83. For rows with a failing existsStatus,
    // false is simply the starting value left in place.
    const struct Case {
        const char* name;
        std::string reply;
        uint16_t sequenceStatus;
        uint16_t existsStatus;
        bool exists;
    } cases[] = {
        {"another error still means it may exist",
         Json(R"({"result":{"error":"noNetwork","status":"error"}})"), 0x6A83, 0x9000, true},
        {"a sequence that is no number", Json(R"({"result":{"account_data":{"Sequence":"14"}}})"), 0x6A83, 0x9000,
         true},
        {"no result", Json(R"({"error":"actNotFound"})"), 0x6A83, 0x6A83, false},
        {"no reply", R"({"close":true})", 0x6385, 0x6385, false},
        {"not JSON", R"({"body":"x"})", 0x6602, 0x6602, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script({c.reply});
        sequence = 99;
        EXPECT_EQ(client->OutboundTransactionsCount(WT_ripple, kOwn, &sequence), c.sequenceStatus);
        EXPECT_EQ(sequence, 99u);
        exists = false;
        EXPECT_EQ(client->AddressExists(WT_ripple, kOwn, &exists), c.existsStatus);
        EXPECT_EQ(exists, c.exists);
    }
    ASSERT_TRUE(server_->Reset());
    EXPECT_EQ(client->OutboundTransactionsCount(WT_ripple, kOwn, nullptr), 0x6AF0);
    EXPECT_EQ(client->AddressExists(WT_ripple, kOwn, nullptr), 0x6AF0);
    EXPECT_TRUE(server_->Log().empty());
}

TEST_F(RippleOnServer, TransactionStatus)
{
    // A validated success, a validated failure, one unknown to the server,
    // the first hash again.
    Script({Json(TxResult("tesSUCCESS")), Json(TxResult("tecNO_DST_INSUF_XRP")), Json(TxNotFound()),
            Json(TxResult("tecPATH_DRY"))});
    // One byte longer than the count passed below; the fifth byte must keep its 0xEE, which shows
    // that the call clears and writes within the count.
    uint8_t statuses[5];
    std::memset(statuses, 0xEE, sizeof statuses);
    // Traced: A writes 1 at position 0, B writes 3 at 1, and C is unknown and leaves 0 at 2. The
    // second A then gets tecPATH_DRY and overwrites position 0 with 3. Position 3 has no writer,
    // so a caller passing repeated hashes must look up the first place of each.
    ASSERT_EQ(client->TransactionStatus(WT_ripple, {"A", "B", "C", "A"}, statuses, 4), 0x9000);
    EXPECT_EQ(Bodies(), (std::vector<std::string>{WebServiceRipple::TxBody("A"), WebServiceRipple::TxBody("B"),
                                                  WebServiceRipple::TxBody("C"), WebServiceRipple::TxBody("A")}));
    // The repeated hash writes at its first position; the fourth byte was
    // only cleared.
    EXPECT_EQ(statuses[0], 3);
    EXPECT_EQ(statuses[1], 3);
    EXPECT_EQ(statuses[2], 0);
    EXPECT_EQ(statuses[3], 0);
    EXPECT_EQ(statuses[4], 0xEE);

    // A count of 1: both hashes asked, only the first written.
    ASSERT_TRUE(server_->Reset());
    Script({Json(TxResult("tesSUCCESS")), Json(TxResult("tesSUCCESS"))});
    std::memset(statuses, 0xEE, sizeof statuses);
    // The count limits the writes and not the requests: the second hash is still asked, and its
    // result is dropped instead of being written past the array.
    ASSERT_EQ(client->TransactionStatus(WT_ripple, {"A", "B"}, statuses, 1), 0x9000);
    EXPECT_EQ(server_->Log().size(), 2u);
    EXPECT_EQ(statuses[0], 1);
    EXPECT_EQ(statuses[1], 0xEE);

    // A failure stops; the bytes already written stay.
    ASSERT_TRUE(server_->Reset());
    Script({Json(TxResult("tesSUCCESS")), Json(R"({"status":"error"})"), Json(TxResult("tesSUCCESS"))});
    std::memset(statuses, 0xEE, sizeof statuses);
    // The second reply is valid JSON but has no result, which ends the call before C is asked. The
    // zeros at positions 1 and 2 come from the clearing at the start and look the same as an
    // unknown transaction, so after a failure they say nothing about B and C.
    EXPECT_EQ(client->TransactionStatus(WT_ripple, {"A", "B", "C"}, statuses, 3), 0x6A83);
    EXPECT_EQ(server_->Log().size(), 2u);
    EXPECT_EQ(statuses[0], 1);
    EXPECT_EQ(statuses[1], 0);
    EXPECT_EQ(statuses[2], 0);
    Script({R"({"close":true})"});
    EXPECT_EQ(client->TransactionStatus(WT_ripple, {"A"}, statuses, 1), 0x6385);
    Script({R"({"body":"no"})"});
    EXPECT_EQ(client->TransactionStatus(WT_ripple, {"A"}, statuses, 1), 0x6602);

    ASSERT_TRUE(server_->Reset());
    EXPECT_EQ(client->TransactionStatus(WT_ripple, {}, statuses, 1), 0x6AF0);
    EXPECT_EQ(client->TransactionStatus(WT_ripple, {"A"}, nullptr, 1), 0x6AF0);
    EXPECT_TRUE(server_->Log().empty());
}

TEST_F(RippleOnServer, CheckProviderOfAUserEnteredServer)
{
    // The probe instance holds only the entered server.
    WebServiceRipple probe(nullptr, {}, Rpc(server_->Url(kPath)));
    // The ledger index has to be a number: the same digits as a text are refused with 0x6A83, like
    // a reply that carries an error.
    const struct Case {
        const char* name;
        std::string reply;
        uint16_t status;
    } cases[] = {
        {"a server", Json(R"({"result":{"ledger_current_index":85123480,"status":"success"}})"), 0x9000},
        {"an index as text", Json(R"({"result":{"ledger_current_index":"85123480"}})"), 0x6A83},
        {"an error answer", Json(R"({"result":{"error":"noNetwork","status":"error"}})"), 0x6A83},
        {"no reply", R"({"close":true})", 0x6385},
        {"not JSON", R"({"body":"<html></html>"})", 0x6602},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server_->Reset());
        Script({c.reply});
        uint64_t chainId = 12345;
        EXPECT_EQ(probe.CheckProvider(&chainId), c.status);
        // The probe never touches the caller's chain id for XRP, whether it succeeds or fails.
        EXPECT_EQ(chainId, 12345u);
        const std::vector<std::string> bodies = Bodies();
        // The number of requests is left open because a dropped connection may lead to another
        // attempt. The test asks for at least one and compares them all with the one expected
        // body.
        ASSERT_FALSE(bodies.empty());
        for (const std::string& body : bodies)
            EXPECT_EQ(body, R"({"method":"ledger_current","params":[{}]})");
    }
    // An untrusted certificate is no server, and told as a refused
    // certificate.
    WebServiceRipple untrusted(nullptr, {}, Rpc(server_->UntrustedUrl(kPath)));
    // The code differs from the 0x6385 of a server that gives no reply, so the caller can tell the
    // two apart. A null chain id is accepted.
    EXPECT_EQ(untrusted.CheckProvider(nullptr), 0x6982);
}

TEST_F(RippleOnServer, LogCarriesNoKeyOfTheServerUrl)
{
    // Hosted XRP servers hand out URLs with a key in the query; it must not
    // reach the log.
    const std::string secret = "9ff3bcff2243182040e21a35f4d81590";
    // The same key stands under two parameter names, so leaving out or masking just one of them
    // would still be caught.
    WebServiceRipple keyed(nullptr, {}, Rpc(server_->Url(kPath + "?apikey=" + secret + "&token=" + secret)));
    Script({Json(R"({"result":{"ledger_current_index":1}})")});
    {
        // The log is shared with earlier tests, so it is emptied to judge only lines of this call.
        // The inner block ends before the client runs, which frees the mutex while the client
        // logs.
        std::lock_guard lock(gLogMutex);
        gLog.clear();
    }
    ASSERT_EQ(keyed.CheckProvider(nullptr), 0x9000);
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].query.find(secret), std::string::npos) << "the server got the URL unchanged";
    std::lock_guard lock(gLogMutex);
    // Guards against an empty proof: if nothing had been logged, the search for the key would pass
    // as well. A line with the path has to be there, so the URL was logged, but without its key.
    bool logged = false;
    for (const std::string& line : gLog) {
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
        logged = logged || line.find(kPath) != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(RippleOnServer, NodeServiceHandsXrpHistoryToThisClient)
{
    // The node service's own host is the same server under another path; an
    // XRP history never goes there but to its XRP delegate.
    Script({Json(ReadData("ripple_account_tx_page1.json")), Json(ReadData("ripple_account_tx_page2.json"))});
    WebServiceQuennic::Delegates delegates;
    // A plain pointer: the fixture keeps ownership, and its client outlives the node service,
    // which is local to this test.
    delegates.ripple = client.get();
    // Points at the root of the same server. Bodies checks the path of every request, so a history
    // request sent by the node service to its own host would show up as a wrong path.
    WebServiceQuennic node(nullptr, delegates, server_->Url(""));
    std::vector<transactionDataS> history;
    std::string source;
    ASSERT_EQ(node.Transactions(WT_ripple, {kOwn}, &history, nullptr, &source), 0x9000);
    EXPECT_EQ(source, kProvider);
    EXPECT_EQ(Bodies(), (std::vector<std::string>{WebServiceRipple::AccountTxBody(kOwn, ""),
                                                  WebServiceRipple::AccountTxBody(kOwn, R"({"ledger":85123456,"seq":17})")}));
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].txId, kHashIn);
    EXPECT_EQ(history[1].txId, kHashFailed);

    // The unspent outputs too.
    ASSERT_TRUE(server_->Reset());
    // No new script follows the Reset above. The two requests and the payment from page one
    // expected below rely on the scripted replies starting over from the first, and on the log
    // being empty.
    std::vector<unspentOutputS> outputs;
    char buffer[128] = "";
    ASSERT_EQ(node.UnspentTransactions(WT_ripple, {kOwn}, &outputs, false, buffer), 0x9000);
    EXPECT_STREQ(buffer, kProvider.c_str());
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].txId, kHashIn);
    EXPECT_EQ(server_->Log().size(), 2u);
}
