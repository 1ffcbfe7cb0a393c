// The BlockCypher client: its reply readers fed with replies in the shapes of
// BlockCypher's API v1 documentation (Address Balance, Address with
// unspentOnly, Address Full, Push and Decode Raw Transaction endpoints), and
// its requests against the local HTTPS server, checked byte for byte from the
// server's log.

#include "devicelib/webservice/WebServiceBlockCypher.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/ReplyJson.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "shared/tools/JsonText.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Also the default recipient in FullTx and the page address in FullPage, so tests that build pages
// with those helpers ask for this address.
constexpr const char* kAddressA = "1DEP8i3QJCsomS4BSMY2RpU1upv62aGvhD";
constexpr const char* kAddressB = "1FGAsJFNgWvFz2tWQAnRq8S6fVX9Zmuxje";
// Letters and digits only, so it appears in a query without percent-encoding and can be searched
// for literally.
constexpr const char* kToken = "S3CRETT0KEN77";

using wstest::ReplyOf;

// Returns an empty string when the file cannot be opened; the parse in Parsed then reports the
// failure. Paths are relative, so the tests depend on the working directory.
std::string ReadFile(const std::string& path)
{
    // Binary mode keeps the fixture's bytes unchanged on platforms that translate line ends.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses a body with the client's own JSON reader, so the readers under test get documents as
// production replies would yield them.
rapidjson::Document Parsed(const std::string& text)
{
    rapidjson::Document document;
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot be
    // used in a function that returns one. After a failure the test goes on with whatever the
    // document holds.
    EXPECT_TRUE(ParseReplyJson(std::vector<uint8_t>(text.begin(), text.end()), document)) << text;
    return document;
}

// One transaction of an Address Full page: one input from elsewhere, one
// output to the address.
std::string FullTx(const std::string& hash, int64_t height, uint64_t value, const std::string& to = kAddressA)
{
    // The input is worth the output plus the fee of 1000: for value 100 it carries 1100. Hash and
    // recipient are pasted in unescaped, so they must not contain quotes or backslashes. A height
    // of -1 makes the transaction unconfirmed.
    return R"({"block_height":)" + std::to_string(height) + R"(,"hash":")" + hash
           + R"(","fees":1000,"size":225,"received":"2014-05-22T03:46:25Z","confirmations":1,"inputs":[)"
           + R"({"output_value":)" + std::to_string(value + 1000)
           + R"(,"addresses":["1GbMfYui17L5m6sAy3L3WXAtf1P32bxJXq"],"script_type":"pay-to-pubkey-hash"}],)"
           + R"("outputs":[{"value":)" + std::to_string(value) + R"(,"addresses":[")" + to
           + R"("],"script_type":"pay-to-pubkey-hash"}]})";
}

// Joins ready-made transaction objects into a page. The parts are not checked or escaped, which
// lets a test insert a deliberately odd transaction; an empty list gives a valid page with an
// empty "txs".
std::string FullPage(const std::vector<std::string>& txs, bool hasMore)
{
    std::string page = R"({"address":")" + std::string(kAddressA) + R"(","txs":[)";
    for (size_t i = 0; i < txs.size(); ++i)
        page += (i ? "," : "") + txs[i];
    return page + R"(],"hasMore":)" + (hasMore ? "true" : "false") + "}";
}

// Gives each small non-negative number its own 64-digit hash, zero-padded: 1 becomes 63 zeros and
// a 1, and 120 ends in 78.
std::string HashOf(int i)
{
    // 64 digits and the terminating zero.
    char text[65];
    std::snprintf(text, sizeof text, "%064x", i);
    return text;
}

} // namespace

// ---------------------------------------------------------------------------
// Readers

TEST(BlockCypherReaders, Balance)
{
    // The available amount is the final balance minus the unconfirmed one. An unconfirmed -50000
    // on 150000 gives 200000, and 1000 on 4434416 gives 4433416. The difference must itself fit
    // unsigned 64 bits, so 5 - 6 and 18446744073709551615 + 1 are both refused.
    const struct Case {
        const char* name;
        std::string body;
        bool stored;
        uint64_t balance;
        uint64_t available;
    } cases[] = {
        {"unconfirmed spend waiting", R"({"final_balance":150000,"unconfirmed_balance":-50000})", true, 150000,
         200000},
        {"documented shape", R"({"address":"1DEP8i3QJCsomS4BSMY2RpU1upv62aGvhD","total_received":4433416,
          "total_sent":0,"balance":4433416,"unconfirmed_balance":1000,"final_balance":4434416,"n_tx":7,
          "unconfirmed_n_tx":1,"final_n_tx":8})",
         true, 4434416, 4433416},
        {"byte-order mark", "\xEF\xBB\xBF{\"final_balance\":7,\"unconfirmed_balance\":0}", true, 7, 7},
        {"largest final balance", R"({"final_balance":18446744073709551615,"unconfirmed_balance":0})", true,
         UINT64_MAX, UINT64_MAX},
        {"negative final balance", R"({"final_balance":-1,"unconfirmed_balance":0})", false, 0, 0},
        {"floating-point final balance", R"({"final_balance":1.5,"unconfirmed_balance":0})", false, 0, 0},
        {"final balance as text", R"({"final_balance":"1","unconfirmed_balance":0})", false, 0, 0},
        {"no unconfirmed balance", R"({"final_balance":1})", false, 0, 0},
        {"unconfirmed beyond signed 64 bits", R"({"final_balance":1,"unconfirmed_balance":9223372036854775808})",
         false, 0, 0},
        {"confirmed part below zero", R"({"final_balance":5,"unconfirmed_balance":6})", false, 0, 0},
        {"confirmed part beyond 64 bits", R"({"final_balance":18446744073709551615,"unconfirmed_balance":-1})",
         false, 0, 0},
        {"an error object", R"({"error":"Address not found"})", false, 0, 0},
        {"not JSON", "<html>Too Many Requests</html>", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Zeroed for each row, so the zeros expected in refused rows mean that nothing was
        // written.
        balanceReply balance{};
        std::string key = kAddressA;
        // ASSERT ends the whole test at the first mismatch, so rows after it are not tried.
        ASSERT_EQ(WebServiceBlockCypher::ReadBalance(ReplyOf(c.body), &key, &balance), c.stored);
        EXPECT_EQ(key, kAddressA) << "kept under the address as given";
        EXPECT_EQ(balance.basic.balance, c.balance);
        EXPECT_EQ(balance.basic.available, c.available);
        // The words past the first two must stay zero even in rows where both amounts are set.
        for (size_t i = 2; i < 10; ++i)
            EXPECT_EQ(balance.words[i], 0u);
    }
    // A network error is refused whatever the body. The key pointer is null here, so the reader
    // has to return before it touches the key.
    AsioReplyS failed;
    failed.networkError = 1;
    balanceReply balance{};
    EXPECT_FALSE(WebServiceBlockCypher::ReadBalance(failed, nullptr, &balance));
}

TEST(BlockCypherReaders, UnspentOutputs)
{
    std::vector<unspentOutputS> outputs(1);  // what the caller had stays first
    ASSERT_EQ(WebServiceBlockCypher::ReadUnspent(Parsed(ReadFile("data/blockcypher_addrs_unspent.json")), &outputs),
              0x9000);
    // One entry from the caller plus two appended. The reader adds to the list and does not
    // replace it.
    ASSERT_EQ(outputs.size(), 3u) << "the output of value 0 is skipped";
    EXPECT_EQ(outputs[1].txId, "14b1052855bbf6561bc4db8aa501762e7cc1e86994dda9e782a6b73b1ce0dc1e");
    EXPECT_EQ(outputs[1].outputIndex, 0u);
    EXPECT_EQ(outputs[1].amount, uint256_t(20213));
    // The largest index that fits 32 bits is accepted; the table below refuses 4294967296, one
    // more.
    EXPECT_EQ(outputs[2].outputIndex, 4294967295u);
    EXPECT_EQ(outputs[2].amount, uint256_t(4413203));
    // Starts at 1 to pass over the caller's own entry. The reader leaves address, type and script
    // unset for its outputs.
    for (size_t i = 1; i < outputs.size(); ++i) {
        EXPECT_EQ(outputs[i].address, "");
        EXPECT_EQ(outputs[i].addressType, 0u);
        EXPECT_EQ(outputs[i].script, "");
    }

    // Two kinds of failure are told apart: 0x6A83 when the root is no object with a "txrefs"
    // array, and 0x6A80 when an element of that array cannot be read. Outputs read before the bad
    // element stay appended, hence the count of 1 in the "index -1" row. The value
    // 18446744073709551621 is 2^64 + 5 and would pass as 5 if it wrapped round.
    const struct Case {
        const char* name;
        std::string body;
        uint16_t status;
        size_t appended;
    } cases[] = {
        {"no txrefs (an address without outputs)", R"({"address":"x","final_balance":0})", 0x6A83, 0},
        {"txrefs not an array", R"({"txrefs":{}})", 0x6A83, 0},
        {"root is an array", R"([{"txrefs":[]}])", 0x6A83, 0},
        {"empty txrefs", R"({"txrefs":[]})", 0x9000, 0},
        {"output index -1 after a good one",
         R"({"txrefs":[{"tx_hash":"aa","tx_output_n":2,"value":5},{"tx_hash":"bb","tx_output_n":-1,"value":5}]})",
         0x6A80, 1},
        {"output index beyond 32 bits", R"({"txrefs":[{"tx_hash":"aa","tx_output_n":4294967296,"value":5}]})",
         0x6A80, 0},
        {"value 0 is not checked further", R"({"txrefs":[{"tx_hash":"aa","tx_output_n":1,"value":0}]})", 0x9000,
         0},
        {"negative value", R"({"txrefs":[{"tx_hash":"aa","tx_output_n":1,"value":-5}]})", 0x6A80, 0},
        {"value with a fraction", R"({"txrefs":[{"tx_hash":"aa","tx_output_n":1,"value":1.5}]})", 0x6A80, 0},
        {"value in exponent form", R"({"txrefs":[{"tx_hash":"aa","tx_output_n":1,"value":1e3}]})", 0x6A80, 0},
        {"value beyond 64 bits",
         R"({"txrefs":[{"tx_hash":"aa","tx_output_n":1,"value":18446744073709551621}]})", 0x6A80, 0},
        {"value as text", R"({"txrefs":[{"tx_hash":"aa","tx_output_n":1,"value":"5"}]})", 0x6A80, 0},
        {"hash not a text", R"({"txrefs":[{"tx_hash":1,"tx_output_n":1,"value":5}]})", 0x6A80, 0},
        {"element not an object", R"({"txrefs":["aa"]})", 0x6A80, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied so that the size afterwards is the number appended by this row.
        outputs.clear();
        EXPECT_EQ(WebServiceBlockCypher::ReadUnspent(Parsed(c.body), &outputs), c.status);
        EXPECT_EQ(outputs.size(), c.appended);
    }
}

TEST(BlockCypherReaders, HistoryPage)
{
    WebServiceBlockCypher::HistoryPage page;
    // The fixture mixes well-formed transactions with elements that are none, so one call covers
    // both what is skipped and what is kept.
    ASSERT_EQ(WebServiceBlockCypher::ReadHistoryPage(Parsed(ReadFile("data/blockcypher_address_full.json")), &page),
              0x9000);
    EXPECT_TRUE(page.hasMore);
    ASSERT_EQ(page.records.size(), 3u) << "an outputs object and a string are skipped";
    // ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(page.lowestHeight);
    EXPECT_EQ(*page.lowestHeight, 271609) << "the unconfirmed -1 does not count";

    const transactionDataS& first = page.records[0];
    EXPECT_EQ(first.txId, "14b1052855bbf6561bc4db8aa501762e7cc1e86994dda9e782a6b73b1ce0dc1e");
    EXPECT_EQ(first.time, 1400730385);  // 2014-05-22T03:46:25Z, python3 calendar.timegm
    EXPECT_EQ(first.size, 636u);
    EXPECT_EQ(first.feeUnits, 0u);
    EXPECT_EQ(first.feePrice, 0u);
    EXPECT_EQ(first.nonce, -1);
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(first.confirmations, 0u);
    EXPECT_EQ(first.chainId, 0);
    // Skipping works per input and output as well as per transaction: an unusable entry drops out
    // while its transaction stays.
    ASSERT_EQ(first.inputs.size(), 1u) << "the input without addresses or value is skipped";
    EXPECT_EQ(first.inputs[0].address, "1GbMfYui17L5m6sAy3L3WXAtf1P32bxJXq");
    EXPECT_EQ(first.inputs[0].amount, uint256_t(16450000));
    EXPECT_EQ(first.inputs[0].operation, "");
    EXPECT_EQ(first.inputs[0].addressType, 0u);
    ASSERT_EQ(first.outputs.size(), 2u) << "the data output has no address; the zero one stays";
    EXPECT_EQ(first.outputs[0].amount, uint256_t(70320221545ull));
    EXPECT_EQ(first.outputs[1].amount, uint256_t(0));

    const transactionDataS& pending = page.records[1];
    EXPECT_EQ(pending.status, 1) << "unconfirmed is still status 1";
    EXPECT_EQ(pending.time, 1472240752);  // fractions ignored
    EXPECT_EQ(pending.feeUnits, 226u);

    // An unreadable date or address does not drop a transaction; it costs only that field or
    // entry. An unreadable amount does drop it, as the next test shows.
    const transactionDataS& odd = page.records[2];
    EXPECT_EQ(odd.time, WebServiceBlockCypher::kUnknownTime) << "\"received\" that is no date";
    EXPECT_TRUE(odd.inputs.empty()) << "first address not a text";
    ASSERT_EQ(odd.outputs.size(), 1u);
    EXPECT_EQ(odd.outputs[0].address, kAddressA) << "the first of several addresses";

    // A failed read leaves hasMore false even where the body says true, so a caller cannot be led
    // to a further page by a broken one. Text "true" does not count as true either.
    const struct Case {
        const char* name;
        std::string body;
        uint16_t status;
        bool hasMore;
    } cases[] = {
        {"no txs", R"({"address":"x","hasMore":true})", 0x6A83, false},
        {"txs not an array", R"({"txs":{},"hasMore":true})", 0x6A83, false},
        {"root an array", R"([])", 0x6A83, false},
        {"hasMore as text", R"({"txs":[],"hasMore":"true"})", 0x9000, false},
        {"hasMore absent", R"({"txs":[]})", 0x9000, false},
        {"hasMore false", R"({"txs":[],"hasMore":false})", 0x9000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh page per row, because the false and empty values expected below are those of an
        // untouched page.
        WebServiceBlockCypher::HistoryPage other;
        EXPECT_EQ(WebServiceBlockCypher::ReadHistoryPage(Parsed(c.body), &other), c.status);
        EXPECT_EQ(other.hasMore, c.hasMore);
        // No transaction in the list means no height, so there is nothing to page below.
        EXPECT_FALSE(other.lowestHeight);
    }
}

TEST(BlockCypherReaders, HistoryAmountsThatAreNoWholeNumberLeaveTheTransactionOut)
{
    // A fee, an input's "output_value" or an output's "value": each bad
    // value in each place, between good transactions, leaves its
    // transaction out and counted; the others are kept, and its height
    // still leads the next page.
    const char* const bad[] = {"-5", "1.5", "1e3", "18446744073709551621", "\"12\"", "\"\"", "null", "true"};
    // Pastes the three amounts in raw, so a caller can pass any JSON token: a number, quoted text,
    // null or true.
    const auto tx = [](const std::string& fee, const std::string& in, const std::string& out) {
        return R"({"block_height":5,"hash":"h2","fees":)" + fee
               + R"(,"size":1,"received":"2014-05-22T03:46:25Z","inputs":[{"output_value":)" + in
               + R"(,"addresses":["a"]}],"outputs":[{"value":)" + out + R"(,"addresses":["b"]}]})";
    };
    for (const char* value : bad) {
        // Place 0 is the fee, 1 the input's value and 2 the output's value. Just one is bad at a
        // time; the others get 1, 2 or 3, so the bad one alone explains the omission.
        for (int place = 0; place < 3; ++place) {
            SCOPED_TRACE(std::string(value) + " in place " + std::to_string(place));
            // The neighbours stand at heights 7 and 6 and the odd transaction at 5, the lowest of
            // the page. A lowest height of 5 can therefore come only from the transaction left
            // out.
            const std::string body =
                FullPage({FullTx(HashOf(1), 7, 100),
                          tx(place == 0 ? value : "1", place == 1 ? value : "2", place == 2 ? value : "3"),
                          FullTx(HashOf(3), 6, 100)},
                         true);
            WebServiceBlockCypher::HistoryPage page;
            ASSERT_EQ(WebServiceBlockCypher::ReadHistoryPage(Parsed(body), &page), 0x9000);
            EXPECT_EQ(page.leftOut, 1u);
            ASSERT_EQ(page.records.size(), 2u);
            // Both neighbours survive in page order, so reading went on after the bad transaction.
            EXPECT_EQ(page.records[0].txId, HashOf(1));
            EXPECT_EQ(page.records[1].txId, HashOf(3));
            // Were the height dropped with its transaction, this would be 6 and the next request
            // would ask for the same block again.
            EXPECT_EQ(page.lowestHeight, std::optional<int64_t>(5));
        }
    }
    // The same places at their largest value read.
    WebServiceBlockCypher::HistoryPage page;
    // 2^64 - 1, the counterpart to the refused 2^64 + 5 above.
    const std::string max = "18446744073709551615";
    ASSERT_EQ(WebServiceBlockCypher::ReadHistoryPage(Parsed(FullPage({tx(max, max, max)}, false)), &page), 0x9000);
    ASSERT_EQ(page.records.size(), 1u);
    EXPECT_EQ(page.records[0].feeUnits, UINT64_MAX);
    EXPECT_EQ(page.records[0].inputs.at(0).amount, uint256_t(UINT64_MAX));
    EXPECT_EQ(page.records[0].outputs.at(0).amount, uint256_t(UINT64_MAX));
}

// Each line of the data file holds a "received" text, a tab and the expected seconds since 1970.
TEST(BlockCypherReaders, ReceivedTimeAgainstPythonCalendar)
{
    // Generated once by data/blockcypher_received_times.py.
    std::ifstream in("data/blockcypher_received_times.txt");
    // Stops at once if the file is missing; the loop would otherwise run zero times and compare
    // nothing.
    ASSERT_TRUE(in.good());
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const std::string text = line.substr(0, tab);
        SCOPED_TRACE(text);
        // std::stoll throws on text that is no number, so a damaged line fails the test rather
        // than counting as 0.
        EXPECT_EQ(WebServiceBlockCypher::ReceivedTime(text), std::stoll(line.substr(tab + 1)));
        ++rows;
    }
    // Guards against a cut-off data file, which would leave few comparisons and still look like
    // success.
    EXPECT_GE(rows, 20);
    // A leap second is the first second of the next minute in POSIX time.
    EXPECT_EQ(WebServiceBlockCypher::ReceivedTime("2016-12-31T23:59:60Z"), 1483228800);
}

TEST(BlockCypherReaders, BroadcastAcceptance)
{
    // Status and body must both agree. A good body with 500 is refused, and so is a 200 whose body
    // carries "error" or "errors", is no JSON or is no object. Both the pushed shape, wrapped in
    // "tx", and the decoded shape, with "hash" at the top, are accepted.
    const struct Case {
        const char* name;
        std::string body;
        int32_t status;
        bool accepted;
    } cases[] = {
        {"pushed (201 with the transaction)", R"({"tx":{"hash":"ab","fees":1000}})", 201, true},
        {"decoded transaction", R"({"hash":"ab","inputs":[],"outputs":[]})", 200, true},
        {"refused with 400", R"({"error":"Error validating transaction: bad-txns-inputs-missingorspent."})", 400,
         false},
        {"refusal behind a 200", R"({"error":"Unable to push transaction"})", 200, false},
        {"list of errors", R"({"errors":[{"error":"Invalid hex"}]})", 200, false},
        {"not JSON", "Bad Gateway", 200, false},
        {"not an object", R"(["ab"])", 200, false},
        {"server error", R"({"tx":{"hash":"ab"}})", 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WebServiceBlockCypher::BroadcastAccepted(ReplyOf(c.body, c.status)), c.accepted);
    }
}

TEST(BlockCypherRequests, UrlsAndBody)
{
    // Without a trailing slash: the URL builders put in the slash before "addrs" and "txs"
    // themselves.
    const std::string base = "https://api.example/v1/btc/main";
    EXPECT_EQ(WebServiceBlockCypher::BalanceUrl(base, kAddressA, ""), base + "/addrs/" + kAddressA + "/balance");
    // The empty middle address leaves no trace, not even a doubled comma.
    EXPECT_EQ(WebServiceBlockCypher::UnspentUrl(base, {kAddressA, "", kAddressB}, ""),
              base + "/addrs/" + kAddressA + "," + kAddressB + "?unspentOnly=true");
    // Without a height the "before" parameter is left out altogether, which asks for the newest
    // page.
    EXPECT_EQ(WebServiceBlockCypher::HistoryUrl(base, kAddressA, std::nullopt, ""),
              base + "/addrs/" + kAddressA + "/full?limit=50");
    // The token is joined with '&' here, but with '?' below, where it is the first parameter.
    EXPECT_EQ(WebServiceBlockCypher::HistoryUrl(base, kAddressA, 951, "t"),
              base + "/addrs/" + kAddressA + "/full?limit=50&before=951&token=t");
    EXPECT_EQ(WebServiceBlockCypher::BroadcastUrl(base, false, ""), base + "/txs/push");
    // The space and '&' are percent-encoded; a bare '&' would end the token and start a new
    // parameter.
    EXPECT_EQ(WebServiceBlockCypher::BroadcastUrl(base, true, "a b&c"), base + "/txs/decode?token=a%20b%26c");
    // Outside text cannot add path segments or parameters.
    EXPECT_EQ(WebServiceBlockCypher::BalanceUrl(base, "x/../y?z#", ""), base + "/addrs/x%2F..%2Fy%3Fz%23/balance");

    // 0x01 and 0x00 check that small bytes keep both digits; dropping a leading zero would shift
    // the rest of the transaction.
    const uint8_t tx[] = {0x01, 0x00, 0xab, 0xff};
    EXPECT_EQ(WebServiceBlockCypher::BroadcastBody(tx, sizeof tx), R"({"tx":"0100ABFF"})");
}

// ---------------------------------------------------------------------------
// Against the local server

namespace {

using wstest::BalanceWaiter;
using wstest::gLog;
using wstest::gLogMutex;

// Runs the client against the local HTTPS server. A test scripts replies by route, calls the
// client, then reads the requests back from the server's log.
class BlockCypherOnServer : public wstest::RoutedServerTest {
protected:
    // Settings for two wallet types with different labels, so a test can tell which entry a source
    // label came from. WT_dogeCoin has no entry, and the tests use it for the refusal of a wallet
    // type without an endpoint. It reads server_, so call it only once the server is up.
    static WebService::EndpointSettingsMap Explorer(const std::string& token = "")
    {
        return {{WT_bitCoin, endpointSettingS{server_->Url("/v1/btc/main"), "BlockCypher", token, ""}},
                {WT_liteCoin, endpointSettingS{server_->Url("/v1/ltc/main"), "BlockCypher LTC", token, ""}}};
    }
};

} // namespace

TEST_F(BlockCypherOnServer, BalanceFansOutAndCompletesOnce)
{
    // Three addresses, three outcomes: a good reply, a readable body behind a 404, and a balance
    // the reader refuses.
    Script({Route("GET", std::string("/v1/btc/main/addrs/") + kAddressA + "/balance",
                  R"([{"status":200,"json":{"address":"1DEP","final_balance":150000,"unconfirmed_balance":-50000}}])"),
            // The status is not looked at: a readable body counts.
            Route("GET", std::string("/v1/btc/main/addrs/") + kAddressB + "/balance",
                  R"([{"status":404,"json":{"final_balance":5,"unconfirmed_balance":0}}])"),
            Route("GET", "/v1/btc/main/addrs/bad/balance",
                  R"([{"json":{"final_balance":-5,"unconfirmed_balance":0}}])")});
    WebServiceBlockCypher client(nullptr, Explorer(), {});
    BalanceWaiter waiter;
    // The return value says only that the requests were taken on; the balances arrive later
    // through the completion.
    ASSERT_EQ(client.Balance(WT_bitCoin, {kAddressA, kAddressB, "bad"}, "ignored", waiter.Completion()), 0x9000);
    ASSERT_TRUE(waiter.Wait());
    // One request for each of the two addresses answered with 200 and four for the 404 make six.
    const auto log = server_->Log(6);  // the 404 is tried four times
    // Leaves time for a wrong second completion call to arrive before the calls are counted.
    std::this_thread::sleep_for(100ms);
    // The completion fills the waiter from another thread, so its fields are read under its mutex.
    std::lock_guard lock(waiter.mutex);
    EXPECT_EQ(waiter.calls, 1);
    EXPECT_EQ(waiter.status, 0x9000);
    ASSERT_EQ(waiter.map.size(), 2u) << "the negative final balance is left out";
    EXPECT_EQ(waiter.map.at(kAddressA).basic.balance, 150000u);
    EXPECT_EQ(waiter.map.at(kAddressA).basic.available, 200000u);
    EXPECT_EQ(waiter.map.at(kAddressB).basic.balance, 5u);
    ASSERT_FALSE(log.empty());
    // Address and nothing else goes out: the "ignored" argument of the call shows up in neither
    // query nor body.
    for (const auto& request : log) {
        EXPECT_EQ(request.query, "");
        EXPECT_EQ(request.body, "");
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
    }

    // No base URL: refused at once, the completion never runs.
    BalanceWaiter none;
    EXPECT_EQ(client.Balance(WT_dogeCoin, {kAddressA}, "", none.Completion()), 0x9407);
    std::lock_guard noneLock(none.mutex);
    EXPECT_EQ(none.calls, 0);
}

TEST_F(BlockCypherOnServer, UnspentOutputs)
{
    // The addresses share one request, joined by a bare comma in the path.
    const std::string path = std::string("/v1/btc/main/addrs/") + kAddressA + "," + kAddressB;
    Script({Route("GET", path, R"([{"body":)" + JsonQuote(ReadFile("data/blockcypher_addrs_unspent.json")) + "}]")});
    WebServiceBlockCypher client(nullptr, Explorer(), {});
    std::vector<unspentOutputS> outputs;
    char source[128];
    // Filled without a zero byte, so the comparison below holds only if the client writes both the
    // label and its terminator.
    std::memset(source, 'x', sizeof source);
    ASSERT_EQ(client.UnspentTransactions(WT_bitCoin, {kAddressA, "", kAddressB}, &outputs, true, source), 0x9000);
    EXPECT_STREQ(source, "BlockCypher");
    // Two, where the reader test had three, because this list started out empty.
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].amount, uint256_t(20213));
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "GET");
    EXPECT_EQ(log[0].path, path) << "empty addresses are skipped in the list";
    EXPECT_EQ(log[0].query, "unspentOnly=true") << "includeUnconfirmed does not change the request";
    // Unlike the balance request, this one carries no content type.
    EXPECT_EQ(log[0].Header("Content-Type"), "");

    // Carries the reader's failures through a whole request and adds two of transport: a body that
    // is no JSON gives 0x6602, and a closed connection 0x6385. In the malformed row the good first
    // output is still handed to the caller.
    const struct Case {
        const char* name;
        std::string reply;
        uint16_t status;
        size_t outputs;
    } cases[] = {
        {"no txrefs", R"({"json":{"address":"x","final_balance":0}})", 0x6A83, 0},
        {"malformed second element",
         R"({"json":{"txrefs":[{"tx_hash":"aa","tx_output_n":0,"value":9},)"
         R"({"tx_hash":"bb","tx_output_n":-1,"value":9}]}})",
         0x6A80, 1},
        {"not JSON", R"({"body":"<html>busy</html>"})", 0x6602, 0},
        {"no reply", R"({"close":true})", 0x6385, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script({Route("GET", std::string("/v1/btc/main/addrs/") + kAddressA, "[" + c.reply + "]")});
        outputs.clear();
        std::memset(source, 'x', sizeof source);
        EXPECT_EQ(client.UnspentTransactions(WT_bitCoin, {kAddressA}, &outputs, false, source), c.status);
        EXPECT_EQ(outputs.size(), c.outputs);
        EXPECT_STREQ(source, "BlockCypher") << "the source label is written whatever follows";
    }

    // Argument checks send nothing; the source label comes first.
    ASSERT_TRUE(server_->Reset());
    std::memset(source, 'x', sizeof source);
    // A missing output list is refused, yet the label is already written.
    EXPECT_EQ(client.UnspentTransactions(WT_liteCoin, {kAddressA}, nullptr, false, source), 0x6AF0);
    EXPECT_STREQ(source, "BlockCypher LTC");
    // The null label pointer is allowed, here and in the next call.
    EXPECT_EQ(client.UnspentTransactions(WT_dogeCoin, {kAddressA}, &outputs, false, nullptr), 0x9407);
    // Nothing is left to ask for once empty addresses are dropped, and that counts as success.
    EXPECT_EQ(client.UnspentTransactions(WT_bitCoin, {"", ""}, &outputs, false, nullptr), 0x9000);
    EXPECT_TRUE(server_->Log(0, 0).empty());
}

TEST_F(BlockCypherOnServer, SourceLabelIsCutTo127Characters)
{
    // A 300-character label against a 128-byte buffer: 127 characters and the zero byte.
    WebServiceBlockCypher client(
        nullptr, {{WT_bitCoin, endpointSettingS{server_->Url("/v1/btc/main"), std::string(300, 'L'), "", ""}}}, {});
    char source[128];
    std::vector<unspentOutputS> outputs;
    // Refused for the null list, so no request is needed; the label is written before that check.
    EXPECT_EQ(client.UnspentTransactions(WT_bitCoin, {}, nullptr, false, source), 0x6AF0);
    EXPECT_EQ(std::string(source), std::string(127, 'L'));
}

TEST_F(BlockCypherOnServer, HistoryPagesDownwardsWithBefore)
{
    // 120 confirmed transactions, one per block from height 1000 down, newest
    // first, 50 to a page; an unconfirmed one comes first on every page.
    std::vector<std::string> all;
    // Index 0 has height 1000 and value 100, index 119 height 881 and value 219.
    for (int i = 0; i < 120; ++i)
        all.push_back(FullTx(HashOf(i + 1), 1000 - i, 100 + i));
    // Comes back on three pages but may be recorded only once. Its height of -1 must not become
    // the bound, or the next request would ask for blocks before -1.
    const std::string pending = FullTx(HashOf(999), -1, 7);
    // Takes the half-open range [from, to): (0, 50) covers heights 1000 to 951, (50, 100) covers
    // 950 to 901 and (100, 120) covers 900 to 881.
    auto page = [&](int from, int to, bool more) {
        std::vector<std::string> txs = {pending};
        txs.insert(txs.end(), all.begin() + from, all.begin() + to);
        return R"({"body":)" + JsonQuote(FullPage(txs, more)) + "}";
    };
    const std::string pathA = std::string("/v1/btc/main/addrs/") + kAddressA + "/full";
    const std::string pathB = std::string("/v1/btc/main/addrs/") + kAddressB + "/full";
    Script({Route("GET", pathA,
                  "[" + page(0, 50, true) + "," + page(50, 100, true) + "," + page(100, 120, false) + "]"),
            Route("GET", pathB, R"([{"json":{"txs":[],"hasMore":false}}])")});

    WebServiceBlockCypher client(nullptr, Explorer(), {});
    std::vector<transactionDataS> records;
    std::string source;
    // The "filter" argument has no effect on the requests, as the queries checked below show.
    ASSERT_EQ(client.Transactions(WT_bitCoin, {kAddressA, kAddressB}, &records, "filter", &source), 0x9000);
    EXPECT_EQ(source, "BlockCypher");
    // 120 confirmed and one pending.
    ASSERT_EQ(records.size(), 121u) << "every confirmed transaction and the pending one once";
    EXPECT_EQ(records[0].txId, HashOf(999));
    EXPECT_EQ(records[1].txId, HashOf(1));
    EXPECT_EQ(records[120].txId, HashOf(120)) << "the oldest is reached";
    EXPECT_EQ(records[120].outputs.at(0).amount, uint256_t(219));

    // Three pages for the first address and one for the second.
    const auto log = server_->Log(4);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].path, pathA);
    EXPECT_EQ(log[0].query, "limit=50");
    // "before" excludes its own height: 951 was on page 1, and page 2 starts at 950.
    EXPECT_EQ(log[1].query, "limit=50&before=951") << "below the lowest height of page 1";
    EXPECT_EQ(log[2].query, "limit=50&before=901");
    EXPECT_EQ(log[3].path, pathB);
    EXPECT_EQ(log[3].query, "limit=50") << "the next address starts from the top again";
    for (const auto& request : log)
        EXPECT_EQ(request.Header("Content-Type"), "");
}

// A history page may be as long as a history reply, other requests keep the
// limit of other replies; a page over its limit is said to be too large. The
// hook shows which limit each request asked for and stands a small one in.
TEST_F(BlockCypherOnServer, AHistoryPageTakesTheHistoryLimit)
{
    const std::string path = std::string("/v1/btc/main/addrs/") + kAddressA + "/full";
    const std::string page = R"({"body":)" + JsonQuote(FullPage({FullTx(HashOf(1), 500, 1)}, false)) + "}";
    WebServiceBlockCypher client(nullptr, Explorer(), {});
    // 0 leaves the requested limit in place; 10 replaces it with ten bytes, fewer than the page
    // has.
    for (const size_t limit : {size_t(0), size_t(10)}) {
        SCOPED_TRACE(limit);
        std::vector<size_t> asked;
        // The hook refers to the local vector, so it has to be removed before the end of this
        // round.
        HttpAsioClientTesting::SetReplyLimitHook([&](size_t requested) {
            asked.push_back(requested);
            return limit == 0 ? requested : limit;
        });
        Script({Route("GET", path, "[" + page + "]")});
        std::vector<transactionDataS> records;
        const uint16_t status = client.Transactions(WT_bitCoin, {kAddressA}, &records, nullptr, nullptr);
        // Removed straight after the call and ahead of the checks, so it cannot reach into later
        // tests.
        HttpAsioClientTesting::SetReplyLimitHook({});
        EXPECT_EQ(status, limit == 0 ? 0x9000 : 0x6581);
        EXPECT_EQ(records.size(), limit == 0 ? 1u : 0u);
        // One limit asked for in both rounds, so an oversized page is not requested again.
        EXPECT_EQ(asked, std::vector<size_t>{HttpAsioClientBase::kMaxHistoryReplyBytes});
    }
}

TEST_F(BlockCypherOnServer, HistoryStopsWhenAPageAddsNothingNew)
{
    const std::string path = std::string("/v1/btc/main/addrs/") + kAddressA + "/full";
    // Heights 500 and 400 with more promised, so the second request asks below 400.
    const std::string first = FullPage({FullTx(HashOf(1), 500, 1), FullTx(HashOf(2), 400, 2)}, true);
    // In each row the second page claims that more follows, yet paging ends after two requests. A
    // new transaction at height 450 is kept, giving three records, but the bound stays at 400 and
    // a third request would repeat the second. A pending one likewise brings no lower height.
    const struct Case {
        const char* name;
        std::string second;
        size_t records;
        size_t requests;
    } cases[] = {
        // A server that ignores "before" and repeats itself.
        {"the same page again", first, 2, 2},
        {"only transactions seen already", FullPage({FullTx(HashOf(2), 400, 2)}, true), 2, 2},
        // New, but no lower: the next request would be the same one.
        {"nothing below the bound", FullPage({FullTx(HashOf(3), 450, 3)}, true), 3, 2},
        {"only a pending transaction", FullPage({FullTx(HashOf(4), -1, 3)}, true), 3, 2},
    };
    WebServiceBlockCypher client(nullptr, Explorer(), {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script({Route("GET", path, "[{\"body\":" + JsonQuote(first) + "},{\"body\":" + JsonQuote(c.second) + "}]")});
        std::vector<transactionDataS> records;
        ASSERT_EQ(client.Transactions(WT_bitCoin, {kAddressA}, &records, nullptr, nullptr), 0x9000);
        EXPECT_EQ(records.size(), c.records);
        // Counts requests, since a client that kept asking could still end with the right records.
        EXPECT_EQ(server_->Log(0, 0).size(), c.requests);
        // Starts the next row's count at zero.
        ASSERT_TRUE(server_->Reset());
    }
}

TEST_F(BlockCypherOnServer, HistoryFailuresKeepEarlierRecords)
{
    const std::string path = std::string("/v1/btc/main/addrs/") + kAddressA + "/full";
    // Promises more, so the client has to ask for the second reply, which fails in each row.
    const std::string first = R"({"body":)" + JsonQuote(FullPage({FullTx(HashOf(1), 500, 1)}, true)) + "}";
    const struct Case {
        const char* name;
        std::string second;
        uint16_t status;
    } cases[] = {
        {"not JSON", R"({"body":"<html>"})", 0x6602},
        {"no txs", R"({"json":{"error":"Limits reached."}})", 0x6A83},
        {"no reply", R"({"close":true})", 0x6385},
    };
    WebServiceBlockCypher client(nullptr, Explorer(), {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script({Route("GET", path, "[" + first + "," + c.second + "]")});
        std::vector<transactionDataS> records;
        // Address B has no scripted route. The status expected is the one from A's second page,
        // and the record from A's first page stays with the caller.
        EXPECT_EQ(client.Transactions(WT_bitCoin, {kAddressA, kAddressB}, &records, nullptr, nullptr), c.status);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].txId, HashOf(1));
    }

    // A fee that is no whole number on a later page: that transaction is
    // left out and counted, the history stands.
    const std::string odd = R"({"body":)"
                            + JsonQuote(FullPage({R"({"block_height":400,"hash":"h","fees":2.5,"size":1,)"
                                                  R"("received":"2014-05-22T03:46:25Z","inputs":[],"outputs":[]})"},
                                                 false))
                            + "}";
    Script({Route("GET", path, "[" + first + "," + odd + "]")});
    {
        std::vector<transactionDataS> kept;
        // Optional last argument; the calls above leave it out.
        size_t leftOut = 0;
        EXPECT_EQ(client.Transactions(WT_bitCoin, {kAddressA}, &kept, nullptr, nullptr, &leftOut), 0x9000);
        EXPECT_EQ(leftOut, 1u);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].txId, HashOf(1));
    }

    ASSERT_TRUE(server_->Reset());
    std::vector<transactionDataS> records;
    std::string source;
    // No addresses means success without a request, and the label is still given.
    EXPECT_EQ(client.Transactions(WT_bitCoin, {}, &records, nullptr, &source), 0x9000);
    EXPECT_EQ(source, "BlockCypher");
    // Cleared so that the next check cannot pass on the label from the call before.
    source.clear();
    // As with unspent outputs, a missing list is refused after the label is written.
    EXPECT_EQ(client.Transactions(WT_liteCoin, {kAddressA}, nullptr, nullptr, &source), 0x6AF0);
    EXPECT_EQ(source, "BlockCypher LTC");
    EXPECT_EQ(client.Transactions(WT_dogeCoin, {kAddressA}, &records, nullptr, nullptr), 0x9407);
    EXPECT_TRUE(server_->Log(0, 0).empty());
}

// SendTransaction uses one buffer both ways: the transaction goes in and the reply text comes back
// over it. The length passed in therefore also limits how much of the reply the caller sees.
TEST_F(BlockCypherOnServer, Broadcast)
{
    WebServiceBlockCypher client(nullptr, Explorer(), {});
    const std::vector<uint8_t> tx = {0x02, 0x00, 0x00, 0x00, 0x01, 0xfe};
    const std::string accepted = R"({"tx":{"hash":"0a1b2c","fees":1000,"size":6,"received":"2024-01-01T00:00:00Z"}})";

    // Pushed: the reply text comes back in the buffer.
    Script({Route("POST", "/v1/btc/main/txs/push", R"([{"status":201,"body":)" + JsonQuote(accepted) + "}]")});
    // The buffer has 256 bytes but the call is told of 6, so the reply must be cut to 5 characters
    // and a zero byte.
    std::vector<uint8_t> buffer(256, 0xEE);
    std::copy(tx.begin(), tx.end(), buffer.begin());
    ASSERT_EQ(client.SendTransaction(WT_bitCoin, buffer.data(), tx.size(), false), 0x9000);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data()), 5), accepted.substr(0, 5));
    EXPECT_EQ(buffer[5], 0) << "length - 1 bytes and a zero byte";
    auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    // The hex text is taken from the buffer before the reply overwrites it.
    EXPECT_EQ(log[0].body, R"({"tx":"0200000001FE"})");
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");

    // A 4-byte buffer and a 100-byte reply: 3 bytes and a zero.
    const std::string hundred = R"({"tx":{"hash":")" + std::string(100 - 18, 'c') + R"("}})";
    ASSERT_EQ(hundred.size(), 100u);
    Script({Route("POST", "/v1/btc/main/txs/push", R"([{"status":201,"body":)" + JsonQuote(hundred) + "}]")});
    uint8_t four[4] = {0xAA, 0xBB, 0xCC, 0xDD};
    ASSERT_EQ(client.SendTransaction(WT_bitCoin, four, sizeof four, false), 0x9000);
    // Building a string from the array relies on the zero byte in its fourth place.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(four)), hundred.substr(0, 3));
    EXPECT_EQ(server_->Log(1).at(0).body, R"({"tx":"AABBCCDD"})");

    // Test-only goes to the decoder and returns its text.
    const std::string decoded = R"({"hash":"0a1b2c","inputs":[],"outputs":[]})";
    Script({Route("POST", "/v1/ltc/main/txs/decode", R"([{"body":)" + JsonQuote(decoded) + "}]")});
    // Here the full 256 bytes are passed as length, so the trailing zeros are sent too and the
    // reply fits uncut.
    buffer.assign(256, 0);
    std::copy(tx.begin(), tx.end(), buffer.begin());
    // The last argument picks "decode" over "push", and the wallet type picks the Litecoin base
    // URL.
    ASSERT_EQ(client.SendTransaction(WT_liteCoin, buffer.data(), buffer.size(), true), 0x9000);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data())), decoded);
    EXPECT_EQ(server_->Log(1).at(0).path, "/v1/ltc/main/txs/decode");
}

TEST_F(BlockCypherOnServer, RefusedBroadcastIsAFailureWithTheServiceText)
{
    const std::string refusal =
        R"({"error":"Error validating transaction: Transaction with hash 0a1b already exists."})";
    // A refusal still fills the buffer, so the caller can show the service's reason next to the
    // failure status. An empty body has its own status, 0x9789, and leaves an empty string.
    const struct Case {
        const char* name;
        std::string reply;
        std::string text;
        uint16_t status;
    } cases[] = {
        {"400 with an error", R"({"status":400,"body":)" + JsonQuote(refusal) + "}", refusal, 0x6602},
        {"error behind a 200", R"({"status":200,"body":)" + JsonQuote(refusal) + "}", refusal, 0x6602},
        {"not JSON", R"({"status":201,"body":"Service Unavailable"})", "Service Unavailable", 0x6602},
        {"empty body", R"({"status":201,"body":""})", "", 0x9789},
    };
    WebServiceBlockCypher client(nullptr, Explorer(), {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script({Route("POST", "/v1/btc/main/txs/push", "[" + c.reply + "]")});
        // Filled with a non-zero byte, so the terminator, and the empty string in the last row,
        // must have been written by the client.
        std::vector<uint8_t> buffer(512, 0x01);
        EXPECT_EQ(client.SendTransaction(WT_bitCoin, buffer.data(), buffer.size(), false), c.status);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data())), c.text);
    }

    // No reply: the buffer stays as it was.
    Script({Route("POST", "/v1/btc/main/txs/push", R"([{"close":true}])")});
    uint8_t buffer[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Without a reply there is no text to hand over, and the transaction bytes remain for another
    // try.
    EXPECT_EQ(client.SendTransaction(WT_bitCoin, buffer, sizeof buffer, false), 0x6385);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(buffer[7], 8);

    // A one-byte buffer has room for the zero byte only.
    Script({Route("POST", "/v1/btc/main/txs/push", R"([{"status":201,"json":{"tx":{}}}])")});
    uint8_t one[1] = {0x42};
    // The service accepted this one, but no character of the text fits, which gives the same
    // 0x9789 as an empty body.
    EXPECT_EQ(client.SendTransaction(WT_bitCoin, one, 1, false), 0x9789);
    EXPECT_EQ(one[0], 0);

    ASSERT_TRUE(server_->Reset());
    // A zero length and a wallet type without an endpoint share 0x9407; a null buffer gives
    // 0x6AF0. None of the three reaches the server.
    EXPECT_EQ(client.SendTransaction(WT_bitCoin, buffer, 0, false), 0x9407);
    EXPECT_EQ(client.SendTransaction(WT_dogeCoin, buffer, sizeof buffer, false), 0x9407);
    EXPECT_EQ(client.SendTransaction(WT_bitCoin, nullptr, 8, false), 0x6AF0);
    EXPECT_TRUE(server_->Log(0, 0).empty());
}

TEST_F(BlockCypherOnServer, TokenReachesTheServiceButNotTheLog)
{
    // One route for each of the four calls below, so the token is checked on each kind of request
    // the client sends.
    Script({Route("GET", std::string("/v1/btc/main/addrs/") + kAddressA + "/balance",
                  R"([{"json":{"final_balance":1,"unconfirmed_balance":0}}])"),
            Route("GET", std::string("/v1/btc/main/addrs/") + kAddressA,
                  R"([{"json":{"txrefs":[]}}])"),
            Route("GET", std::string("/v1/btc/main/addrs/") + kAddressA + "/full",
                  R"([{"json":{"txs":[],"hasMore":false}}])"),
            Route("POST", "/v1/btc/main/txs/push", R"([{"status":201,"json":{"tx":{"hash":"ab"}}}])")});
    WebServiceBlockCypher client(nullptr, Explorer(kToken), {});
    BalanceWaiter waiter;
    ASSERT_EQ(client.Balance(WT_bitCoin, {kAddressA}, "", waiter.Completion()), 0x9000);
    // The balance request runs in the background; waiting here means it is finished before the
    // other calls start.
    ASSERT_TRUE(waiter.Wait());
    std::vector<unspentOutputS> outputs;
    EXPECT_EQ(client.UnspentTransactions(WT_bitCoin, {kAddressA}, &outputs, false, nullptr), 0x9000);
    std::vector<transactionDataS> records;
    EXPECT_EQ(client.Transactions(WT_bitCoin, {kAddressA}, &records, nullptr, nullptr), 0x9000);
    uint8_t buffer[64] = {0x01};
    EXPECT_EQ(client.SendTransaction(WT_bitCoin, buffer, sizeof buffer, false), 0x9000);

    const auto log = server_->Log(4);
    ASSERT_EQ(log.size(), 4u);
    std::vector<std::string> queries;
    for (const auto& request : log)
        queries.push_back(request.query);
    // Sorted so that the comparison does not depend on the order of arrival. The two bare "token="
    // queries are those of the balance and the push.
    std::sort(queries.begin(), queries.end());
    EXPECT_EQ(queries, (std::vector<std::string>{std::string("limit=50&token=") + kToken,
                                                 std::string("token=") + kToken, std::string("token=") + kToken,
                                                 std::string("unspentOnly=true&token=") + kToken}));

    // The log lines are shared between threads, so they are read under their mutex.
    std::lock_guard lock(gLogMutex);
    // Counting masked lines matters because an empty log would also contain no token.
    size_t redacted = 0;
    for (const std::string& line : gLog) {
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
        if (line.find("token=***") != std::string::npos)
            ++redacted;
    }
    // At least four, one per request; further lines about the same request do no harm.
    EXPECT_GE(redacted, 4u) << "every request was logged, without its token";
}

TEST(BlockCypherService, IdentityAndUnofferedOperations)
{
    // No endpoint at all, so the answers below cannot come from a server.
    WebServiceBlockCypher client(nullptr, {}, {});
    EXPECT_EQ(client.ServiceId(), 0);
    EXPECT_EQ(client.DisplayName(), "Block Cypher");
    transactionDataS record;
    // Preset so the check after the call shows that an operation not offered leaves the label
    // alone.
    char source[128] = "kept";
    EXPECT_EQ(client.TransactionDetails(WT_bitCoin, "ab", &record, source), 0x6D00);
    EXPECT_STREQ(source, "kept");
    uint64_t count = 0;
    EXPECT_EQ(client.OutboundTransactionsCount(WT_bitCoin, kAddressA, &count), 0x6D00);
    bool exists = false;
    EXPECT_EQ(client.AddressExists(WT_bitCoin, kAddressA, &exists), 0x6D00);
    EXPECT_EQ(client.MinMaxFees({WT_bitCoin}, nullptr), 0x6D00);
    std::vector<uint8_t> raw;
    EXPECT_EQ(client.RawTransaction(WT_bitCoin, {"ab"}, &raw, nullptr), 0x6D00);
    // Preset to 9 so that the 1s below must have been written. The status call succeeds without an
    // endpoint and reports 1 for both hashes.
    uint8_t states[2] = {9, 9};
    EXPECT_EQ(client.TransactionStatus(WT_bitCoin, {"a", "b"}, states, 2), 0x9000);
    EXPECT_EQ(states[0], 1);
    EXPECT_EQ(states[1], 1);
}
