// The EVM client's request functions, reply check, balances, allowances,
// nonce, fee range and provider probe: readers fed with replies built in
// memory, requests against the local HTTPS server in the public shapes of an
// Etherscan-style explorer ({status, message, result}) and of Ethereum
// JSON-RPC 2.0 nodes (ethereum/execution-apis; batches answered in any
// order).

#include "devicelib/webservice/WebServiceEtherScan.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The addresses are 40 hex digits without "0x", the form the result maps use as keys; the expected
// requests add the prefix themselves. This one holds letters, so the allowance test can answer
// with its upper-case form and prove that ids are matched without regard to case.
constexpr const char* kA = "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678";
constexpr const char* kB = "00000000000000000000000000000000000000b2";
constexpr const char* kContract = "dac17f958d2ee523a2206206994597c13d831ec7";
// Made of letters and digits, which percent-encoding leaves alone, so the tests can look for this
// exact text in queries and log lines.
constexpr const char* kApiKey = "S3CRETAPIKEY42";

using wstest::ReplyOf;

// Joins four 64-bit words, least significant first, into one number, so that a check compares the
// whole balance and not just its low word. The words {1, 1, 0, 0} give 2^64 + 1.
uint256_t Wide(const uint64_t words[4])
{
    return AmountFromWords(words);
}

// The client with its protected request helpers in reach.
class Client : public WebServiceEtherScan {
public:
    using WebServiceEtherScan::WebServiceEtherScan;
    using WebServiceEtherScan::CallParams;
    using WebServiceEtherScan::RpcBatch;
    using WebServiceEtherScan::RpcBody;
    using WebServiceEtherScan::RpcCall;
    using WebServiceEtherScan::TextParams;
};

// Waits for one completion and counts every call.
template <typename Map>
struct Waiter {
    // Held by the completion while it writes calls, status and map, because it may run on a thread
    // other than the test's.
    std::mutex mutex;
    std::condition_variable cv;
    // A count and not a flag: several tests look at it again after a short sleep to show that the
    // completion did not run twice.
    int calls = 0;
    uint16_t status = 0;
    Map map;

    // The returned callback keeps a pointer to this object, so a Waiter has to stay in place and
    // outlive the request it was given to. The map is copied, which lets the test read it after
    // the callback has returned.
    auto Completion()
    {
        return [this](uint16_t s, const Map& m) {
            std::lock_guard lock(mutex);
            ++calls;
            status = s;
            map = m;
            // Notified with the lock still held, so the waiting test cannot leave Wait and destroy
            // the condition variable during this call.
            cv.notify_all();
        };
    }
    // Returns true as soon as one completion has run, also when it ran before Wait was entered,
    // since the predicate is tested first. A request that never completes gives false after 90
    // seconds and does not hang the test run.
    bool Wait()
    {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, 90s, [this] { return calls > 0; });
    }
};
using BalanceWaiter = Waiter<WebServiceEtherScan::BalanceMap>;
using FeeWaiter = Waiter<std::unordered_map<walletTypeE, minMaxFeesS>>;

} // namespace

// ---------------------------------------------------------------------------
// Readers

TEST(EtherScanReplyCheck, Table)
{
    // One row is a reply and what CheckReply must make of it. A refusal, the kind worth repeating,
    // needs the text "0" as status together with NOTOK: the number 0 passes, and so does "No
    // transactions found". The invalid key has its own status and is not marked as refused,
    // because asking again would not help.
    const struct Case {
        const char* name;
        std::string body;
        bool transportError;
        uint16_t status;
        bool refused;
    } cases[] = {
        {"no HTTP reply", "", true, 0x6385, false},
        {"not JSON", "<html>busy</html>", false, 0x6602, false},
        {"byte-order mark before an answer", "\xEF\xBB\xBF{\"status\":\"1\",\"message\":\"OK\",\"result\":\"5\"}",
         false, 0x9000, false},
        {"a JSON-RPC batch", R"([{"id":"a","result":"0x1"}])", false, 0x9000, false},
        {"a JSON-RPC error has no result", R"({"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"x"}})",
         false, 0x6602, false},
        {"root not an object", R"("result")", false, 0x6602, false},
        {"invalid API key", R"({"status":"0","message":"NOTOK","result":"Invalid API Key"})", false, 0x911C, false},
        {"rate limit", R"({"status":"0","message":"NOTOK","result":"Max rate limit reached"})", false, 0x91CA, true},
        {"refusal with a non-text result", R"({"status":"0","message":"NOTOK","result":null})", false, 0x91CA, true},
        {"status 0 with another message", R"({"status":"0","message":"No transactions found","result":[]})", false,
         0x9000, false},
        {"NOTOK needs status exactly 0", R"({"status":0,"message":"NOTOK","result":"x"})", false, 0x9000, false},
        {"a plain JSON-RPC answer", R"({"jsonrpc":"2.0","id":1,"result":null})", false, 0x9000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AsioReplyS reply = ReplyOf(c.body);
        // ReplyOf supplies just the body; the transport failure is set by hand. The first row thus
        // has an empty body and a network error, and must give a status other than that of a body
        // that is not JSON.
        reply.networkError = c.transportError ? 1 : 0;
        rapidjson::Document document;
        // Starts as the opposite of the expected value, so a CheckReply that leaves the flag
        // unwritten fails the row, also on the early error paths.
        bool refused = !c.refused;
        EXPECT_EQ(WebServiceEtherScan::CheckReply(reply, document, &refused), c.status);
        EXPECT_EQ(refused, c.refused);
    }
}

TEST(EtherScanBalanceReaders, FillFromExplorerAndRebuiltBatch)
{
    // balancemulti: accounts carry "0x", the map keys do not; 2^64 + 1 shows
    // the word order (least significant first).
    rapidjson::Document multi;
    // Of the five items two are usable. An account that is a number, an item without account and a
    // bare text are skipped without failing the rest of the group.
    multi.Parse(R"({"status":"1","message":"OK","result":[
        {"account":"0xa1b2c3d4e5f60718293a4b5c6d7e8f9012345678","balance":"18446744073709551617"},
        {"account":"00000000000000000000000000000000000000b2","balance":"0"},
        {"account":7,"balance":"1"},{"balance":"1"},"junk"]})");
    WebServiceEtherScan::BalanceMap map;
    // The result is an array whose items name their accounts, so nothing is stored under "group";
    // the size of 2 below would show an extra entry.
    WebServiceEtherScan::FillBalances(EC_NO_ERROR, multi, "group", map);
    ASSERT_EQ(map.size(), 2u);
    const balanceReply& a = map.at(kA);
    // 18446744073709551617 is 2^64 + 1, hence 1 in word 0, 1 in word 1 and 0 above. Reading it as
    // a 64-bit number would lose word 1.
    EXPECT_EQ(a.wide.balance[0], 1u);
    EXPECT_EQ(a.wide.balance[1], 1u);
    EXPECT_EQ(a.wide.balance[2], 0u);
    EXPECT_EQ(Wide(a.wide.available), Wide(a.wide.balance));
    EXPECT_EQ(map.count(kB), 1u);

    // A token balance is a text stored under the group's key.
    rapidjson::Document token;
    // This shape names no account, so the key has to come from the caller's third argument. The
    // text is hexadecimal here and decimal above; the "0x" prefix decides.
    token.Parse(R"({"status":"1","message":"OK","result":"0xff"})");
    map.clear();
    WebServiceEtherScan::FillBalances(EC_NO_ERROR, token, kA, map);
    EXPECT_EQ(Wide(map.at(kA).wide.balance), uint256_t(255u));
    // Nothing unless the check passed.
    map.clear();
    // The same document as before, which would give 255, is ignored because the first argument
    // carries a failed check.
    WebServiceEtherScan::FillBalances(EC_PREVIOUS_COMMAND_NOT_COMPLETED, token, kA, map);
    EXPECT_TRUE(map.empty());

    // A JSON-RPC batch in any order; the element with "error" is dropped.
    rapidjson::Document batch;
    // Two of the four elements survive. "C" has an error in place of a result, and the id 1 is a
    // number where an address text is needed. The id "0xA" loses its prefix and becomes the key
    // "A".
    batch.Parse(R"([{"jsonrpc":"2.0","id":"B","result":"0x10"},
                    {"jsonrpc":"2.0","id":"C","error":{"code":-32000,"message":"header not found"}},
                    {"jsonrpc":"2.0","id":1,"result":"0x1"},
                    {"jsonrpc":"2.0","id":"0xA","result":"0xde0b6b3a7640000"}])");
    rapidjson::Document rebuilt;
    // RebuildRpcBalances turns the batch into the account and balance list of the explorer, so
    // FillBalances can read both sources with the same code.
    ASSERT_TRUE(WebServiceEtherScan::RebuildRpcBalances(batch, rebuilt));
    map.clear();
    WebServiceEtherScan::FillBalances(EC_NO_ERROR, rebuilt, "", map);
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(Wide(map.at("B").wide.balance), uint256_t(16u));
    EXPECT_EQ(Wide(map.at("A").wide.balance), uint256_t(1000000000000000000ull));
    // A single object with a text result is no batch, and the rebuild reports that by returning
    // false.
    EXPECT_FALSE(WebServiceEtherScan::RebuildRpcBalances(token, rebuilt));
}

TEST(EtherScanBalanceReaders, BalancesThatAreNoNumberOrDoNotFitFailTheReply)
{
    // A 1 followed by 64 hex zeros is 2^256, one more than the largest value four 64-bit words can
    // hold.
    const std::string over256 = "0x1" + std::string(64, '0');
    for (const std::string& text : {std::string("12x"), std::string(""), std::string("-1"), std::string("1.5"),
                                   std::string("0x"), std::string("0xzz"), over256}) {
        SCOPED_TRACE(text);
        WebServiceEtherScan::BalanceMap map;
        rapidjson::Document token;
        token.Parse((R"({"status":"1","message":"OK","result":")" + text + R"("})").c_str());
        // The false return and the empty map go together: a stored 0 would look like an account
        // that really is empty.
        EXPECT_FALSE(WebServiceEtherScan::FillBalances(EC_NO_ERROR, token, kA, map));
        EXPECT_TRUE(map.empty());
        rapidjson::Document multi;
        multi.Parse((R"({"result":[{"account":"0xb2","balance":")" + text + R"("}]})").c_str());
        // The list form must fail in the same way, so one unreadable balance rejects the reply and
        // is not skipped like an item without a usable account.
        EXPECT_FALSE(WebServiceEtherScan::FillBalances(EC_NO_ERROR, multi, "group", map));
        EXPECT_TRUE(map.empty());
    }
}

TEST(EtherScanBalanceReaders, AllowanceBatchMatchedByIdIgnoringCase)
{
    // There are three owners but room for two records. An owner's position in this list, not the
    // answer's position in the batch, picks the record.
    const std::vector<std::string> owners = {"AAAA", "bbbb", "cccc"};
    rapidjson::Document batch;
    // The answer for "cccc" has no record to go to, "dddd" was never asked for, and the second
    // "aaaa" has no result and must not disturb the value 1 read before it.
    batch.Parse(R"([{"id":"cccc","result":"0x3"},{"id":"aaaa","result":"0x1"},{"id":"BBBB","result":"0x2"},
                    {"id":"dddd","result":"0x9"},{"id":"aaaa"}])");
    balanceReply replies[2] = {};
    WebServiceEtherScan::ReadAllowanceBatch(batch, owners, replies, 2);
    EXPECT_EQ(Wide(replies[0].wide.balance), uint256_t(1u));
    EXPECT_EQ(Wide(replies[1].wide.available), uint256_t(2u));
}

TEST(EtherScanBalanceReaders, GasPriceAndNonce)
{
    minMaxFeesS fees{};
    ASSERT_TRUE(WebServiceEtherScan::ReadGasPrice(ReplyOf(R"({"jsonrpc":"2.0","id":1,"result":"0x3b9aca00"})"),
                                                  &fees));
    // 0x3b9aca00 is 1,000,000,000. The price itself is the minimum, twice the price the average
    // and four times the price the maximum.
    EXPECT_EQ(fees.minFee, 1000000000u);
    EXPECT_EQ(fees.avgFee, 2000000000u);
    EXPECT_EQ(fees.maxFee, 4000000000u);
    // A price beyond a quarter of the range saturates instead of wrapping.
    ASSERT_TRUE(WebServiceEtherScan::ReadGasPrice(ReplyOf(R"({"result":"0x8000000000000000"})"), &fees));
    // The price here is 2^63. Four times that is 2^65, which would wrap to 0 in 64 bits and offer
    // a maximum below the minimum.
    EXPECT_EQ(fees.maxFee, UINT64_MAX);
    EXPECT_FALSE(WebServiceEtherScan::ReadGasPrice(ReplyOf(R"({"error":{"message":"x"}})"), &fees));
    AsioReplyS dropped;
    dropped.networkError = 1;
    EXPECT_FALSE(WebServiceEtherScan::ReadGasPrice(dropped, &fees));

    rapidjson::Document nonce;
    nonce.Parse(R"({"result":"0x1a"})");
    uint64_t count = 0;
    // 0x1a is 16 + 10 = 26.
    EXPECT_EQ(WebServiceEtherScan::ReadResultNumber(nonce, &count), 0x9000);
    EXPECT_EQ(count, 26u);
    nonce.Parse(R"({"result":26})");
    // The result must be a text: the JSON number 26 has the wrong type and gives 0x6602. A text
    // that is no number gives 0x6A80, as the next test shows.
    EXPECT_EQ(WebServiceEtherScan::ReadResultNumber(nonce, &count), 0x6602);
    nonce.Parse(R"({"result":"0xffffffffffffffff"})");
    EXPECT_EQ(WebServiceEtherScan::ReadResultNumber(nonce, &count), 0x9000);
    // The largest 64-bit value is still accepted, so the range check must not refuse the limit
    // itself.
    EXPECT_EQ(count, UINT64_MAX);
}

TEST(EtherScanBalanceReaders, GasPricesThatAreNoNumberOrDoNotFitGiveNoFees)
{
    // No fee of 0, nor the low 64 bits of a larger price: the request fails.
    const char* const bad[] = {"", "0x", "gwei", "12abc", "-1", "1.5", "1e9", "0X10", "18446744073709551621",
                               "0x10000000000000005"};
    // The last two texts are both 2^64 + 5, once in decimal and once in hexadecimal; cut to 64
    // bits they would pass as a price of 5. "0X10" shows that the prefix must be lower case, and
    // "1e9" that exponents are not read.
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Filled beforehand with values no reply here could give, so the check on minFee shows
        // that a failed read leaves the caller's record alone.
        minMaxFeesS fees{7, 8, 9};
        EXPECT_FALSE(WebServiceEtherScan::ReadGasPrice(ReplyOf(std::string(R"({"result":")") + text + "\"}"), &fees));
        EXPECT_EQ(fees.minFee, 7u);
        rapidjson::Document document;
        document.Parse((std::string(R"({"result":")") + text + "\"}").c_str());
        uint64_t count = 5;
        EXPECT_EQ(WebServiceEtherScan::ReadResultNumber(document, &count), 0x6A80);
        EXPECT_EQ(count, 5u);
    }
}

TEST(EtherScanRequests, SelectorsAreTheKeccakOfTheirSignatures)
{
    // Solidity ABI: a function selector is the first four bytes of the
    // Keccak-256 of its signature.
    const auto selector = [](const std::string& signature) {
        uint8_t digest[32];
        // Ethereum uses the original Keccak padding. The later SHA3-256 standard pads differently
        // and would give other digests, and so other selectors.
        TSHash::Keccak256(reinterpret_cast<const uint8_t*>(signature.data()), signature.size(), digest);
        return TSTools::MakeHex(std::vector<uint8_t>(digest, digest + 4), true);
    };
    // The two selectors are the ones that open the call data in the balance and allowance requests
    // further down, where they are compared as fixed text.
    EXPECT_EQ(selector("balanceOf(address)"), "70a08231");
    EXPECT_EQ(selector("allowance(address,address)"), "dd62ed3e");
}

TEST(EtherScanRequests, OutsideTextCannotChangeARequest)
{
    // Valid hexadecimal texts pass unchanged (RFC 3986, section 2.3:
    // unreserved characters); anything else is percent-encoded.
    EXPECT_EQ(Client::PercentEncode(kA), kA);
    EXPECT_EQ(Client::PercentEncode("0xABCdef-._~"), "0xABCdef-._~");
    // Left as they are, "&" and "=" would add a parameter of their own and "#" would cut the query
    // short. A space becomes %20 and not "+", and the percent sign is encoded too.
    EXPECT_EQ(Client::PercentEncode("a&apikey=x #/?%"), "a%26apikey%3Dx%20%23%2F%3F%25");
    // The length is given because a string built from the literal alone would end at the zero
    // byte. 0xFF checks that a byte above 127 is not treated as a negative number.
    EXPECT_EQ(Client::PercentEncode(std::string("\x00\xff", 2)), "%00%FF");

    // JSON-RPC bodies come from the writer: quotes and control characters in
    // an address stay inside its string.
    const std::string hostile = "x\",\"method\":\"eth_sendRawTransaction\n";
    // The hostile text goes in twice, as part of the address and as the id, since the client uses
    // the address for both. Its quote would end the string early and its newline is not allowed
    // raw inside JSON.
    const std::string body =
        Client::RpcBatch({{"eth_getBalance", Client::TextParams({"0x" + hostile, "latest"}), hostile}});
    rapidjson::Document parsed;
    parsed.Parse(body.c_str(), body.size());
    ASSERT_FALSE(parsed.HasParseError()) << body;
    ASSERT_TRUE(parsed.IsArray());
    ASSERT_EQ(parsed.Size(), 1u);
    EXPECT_STREQ(parsed[0]["method"].GetString(), "eth_getBalance");
    // The id must come back byte for byte after parsing, because batch answers are matched to
    // addresses by it.
    EXPECT_EQ(std::string(parsed[0]["id"].GetString()), hostile);

    // With valid texts the writer gives the plain bytes.
    EXPECT_EQ(Client::RpcBody({"eth_call", Client::CallParams("0xc0ffee", "0x1234"), int64_t{1}}),
              R"({"method":"eth_call","params":[{"to":"0xc0ffee","data":"0x1234"},"latest"],"id":1,"jsonrpc":"2.0"})");
}

// ---------------------------------------------------------------------------
// Against the local server

namespace {

using wstest::gLog;
using wstest::gLogMutex;
using wstest::CaptureLog;

// The tests hand the client two endpoint maps, first the explorer's and then the node's. Which of
// them is filled decides whether requests go out as GET on /api or as POST on /rpc.
class EtherScanOnServer : public wstest::ServerTest {
protected:

    // The type given here is the chain the endpoint serves. The chain id is sent as the chainid
    // parameter, so it has to agree with the one passed to ExplorerQuery.
    static WebService::EndpointSettingsMap Explorer(walletTypeE type = WT_ethereum, const char* chainId = "1")
    {
        return {{type, endpointSettingS{server_->Url("/api"), "Etherscan", kApiKey, chainId}}};
    }
    // A token needs no entry of its own: requests for WT_ethErc20Custom also work when just
    // WT_ethereum has a node.
    static WebService::EndpointSettingsMap Rpc(walletTypeE type = WT_ethereum)
    {
        return {{type, endpointSettingS{server_->Url("/rpc"), "Node", "", ""}}};
    }
    // The replies argument is the text of a JSON array, taken in order, with the last one repeated
    // for further requests. A failed ASSERT_TRUE in here leaves this helper and not the calling
    // test.
    static void Route(const std::string& method, const std::string& path, const std::string& replies)
    {
        ASSERT_TRUE(server_->Script(R"({"routes":[{"method":")" + method + R"(","path":")" + path +
                                    R"(","replies":)" + replies + "}]}"));
    }
    // The client puts chainid and apikey in front, and queries are compared as whole texts, so the
    // parameters passed in must start with "&" and keep the client's order.
    static std::string ExplorerQuery(const std::string& parameters, const char* chainId = "1")
    {
        return std::string("chainid=") + chainId + "&apikey=" + kApiKey + parameters;
    }

};

// Builds the items for the indexes from up to, but not including, to. Index i has account i + 1 in
// hexadecimal and balance i + 1 in decimal: index 30 gives an account ending in 1f with the
// balance "31".
std::string Accounts(size_t from, size_t to)
{
    std::string items;
    for (size_t i = from; i < to; ++i) {
        // 40 digits and the closing zero byte.
        char account[41];
        std::snprintf(account, sizeof account, "%040zx", i + 1);
        items += std::string(items.empty() ? "" : ",") + R"({"account":"0x)" + account + R"(","balance":")" +
                 std::to_string(i + 1) + R"("})";
    }
    return "[" + items + "]";
}

} // namespace

TEST_F(EtherScanOnServer, BalanceOfManyAddressesInGroupsOfTwenty)
{
    std::vector<std::string> addresses;
    // The same numbering as in Accounts, but without "0x", so each address equals the key its
    // balance is stored under.
    for (size_t i = 0; i < 45; ++i) {
        char account[41];
        std::snprintf(account, sizeof account, "%040zx", i + 1);
        addresses.emplace_back(account);
    }
    // Each group's reply lists every account; the map keys drop "0x".
    Route("GET", "/api", R"([{"json":{"status":"1","message":"OK","result":)" + Accounts(0, 45) + "}}]");
    WebServiceEtherScan client(nullptr, Explorer(), {});
    BalanceWaiter waiter;
    ASSERT_EQ(client.Balance(WT_ethereum, addresses, "", waiter.Completion()), 0x9000);
    ASSERT_TRUE(waiter.Wait());
    EXPECT_EQ(waiter.status, 0x9000);
    // Since each of the three replies lists the 45 accounts, the same key arrives three times and
    // must still end up as one entry.
    EXPECT_EQ(waiter.map.size(), 45u);
    EXPECT_EQ(Wide(waiter.map.at(addresses[44]).wide.balance), uint256_t(45u));

    const auto log = server_->Log(3);
    ASSERT_EQ(log.size(), 3u);
    std::vector<std::string> queries;
    for (const auto& request : log) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_TRUE(request.body.empty());
        queries.push_back(request.query);
    }
    // The groups may reach the server in any order, so both lists are sorted before they are
    // compared.
    std::sort(queries.begin(), queries.end());
    // The first address takes its "0x" from the fixed text and the others from the separator. For
    // 45 addresses the groups hold 20, 20 and 5.
    const auto group = [&](size_t from, size_t to) {
        std::string text;
        for (size_t i = from; i < to; ++i)
            text += (i == from ? "" : ",0x") + addresses[i];
        return ExplorerQuery("&module=account&action=balancemulti&address=0x" + text + "&tag=latest");
    };
    std::vector<std::string> expected = {group(0, 20), group(20, 40), group(40, 45)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(queries, expected);
    std::this_thread::sleep_for(50ms);  // a second completion would land now
    EXPECT_EQ(waiter.calls, 1);
}

TEST_F(EtherScanOnServer, BalanceGroupWithANoNumberLeavesOnlyItsAddressesOut)
{
    // 45 addresses in three balancemulti groups; the second group's reply
    // holds one balance that is no number. Each group is answered with its
    // own accounts, as the explorer answers.
    std::vector<std::string> addresses;
    for (size_t i = 0; i < 45; ++i) {
        char account[41];
        std::snprintf(account, sizeof account, "%040zx", i + 1);
        addresses.emplace_back(account);
    }
    std::string second = Accounts(20, 40);
    const std::string bad = R"("balance":"31")";
    ASSERT_NE(second.find(bad), std::string::npos);
    // "31 ETH" starts with a valid number, so a reader that stops at the first odd character would
    // accept 31. The balance belongs to index 30, in the middle of the second group.
    second.replace(second.find(bad), bad.size(), R"("balance":"31 ETH")");
    // The query of a group has "address=0x" once, right before its first address, so this text
    // picks the right group whatever order the requests arrive in.
    const auto route = [&](size_t first, const std::string& accounts) {
        return R"({"method":"GET","path":"/api","queryContains":"address=0x)" + addresses[first] +
               R"(","replies":[{"json":{"status":"1","message":"OK","result":)" + accounts + "}}]}";
    };
    ASSERT_TRUE(server_->Script(R"({"routes":[)" + route(0, Accounts(0, 20)) + "," + route(20, second) + "," +
                                route(40, Accounts(40, 45)) + "]}"));
    WebServiceEtherScan client(nullptr, Explorer(), {});
    BalanceWaiter waiter;
    ASSERT_EQ(client.Balance(WT_ethereum, addresses, "", waiter.Completion()), 0x9000);
    ASSERT_TRUE(waiter.Wait());
    EXPECT_EQ(waiter.status, 0x9000);
    // 45 less the 20 of the rejected group. The nineteen readable balances beside the bad one are
    // dropped as well.
    EXPECT_EQ(waiter.map.size(), 25u);
    for (size_t i = 0; i < addresses.size(); ++i) {
        SCOPED_TRACE(i);
        const bool inBadGroup = i >= 20 && i < 40;
        // The overall status stays 0x9000, so a missing key is the one sign that a balance is
        // unknown; a caller must not take it for zero.
        ASSERT_EQ(waiter.map.count(addresses[i]), inBadGroup ? 0u : 1u);
        if (!inBadGroup)
            EXPECT_EQ(Wide(waiter.map.at(addresses[i]).wide.balance), uint256_t(i + 1));
    }
    EXPECT_EQ(server_->Log(3).size(), 3u);
}

TEST_F(EtherScanOnServer, TokenBalanceWithOneFailingAddress)
{
    // Two answers, then dropped connections for every later request: one of
    // the three addresses gets no reply.
    Route("GET", "/api", R"([{"json":{"status":"1","message":"OK","result":"1000"}},
                             {"json":{"status":"1","message":"OK","result":"1000"}},
                             {"close":true}])");
    WebServiceEtherScan client(nullptr, Explorer(WT_ethErc20Custom), {});
    BalanceWaiter waiter;
    // Token balances are asked one address per request. Which of the three meets the closed
    // connection depends on the order of arrival, so the loop below checks that each key was asked
    // for, not which one is missing.
    const std::vector<std::string> addresses = {kA, kB, "c3"};
    ASSERT_EQ(client.Balance(WT_ethErc20Custom, addresses, kContract, waiter.Completion()), 0x9000);
    ASSERT_TRUE(waiter.Wait());
    EXPECT_EQ(waiter.status, 0x9000);
    EXPECT_EQ(waiter.map.size(), 2u);
    for (const auto& [address, balance] : waiter.map) {
        EXPECT_NE(std::find(addresses.begin(), addresses.end(), address), addresses.end());
        EXPECT_EQ(Wide(balance.wide.balance), uint256_t(1000u));
    }
    bool sawFirst = false;
    // The request for kA may be at any place in the log, so the log is searched and not indexed.
    for (const auto& request : server_->Log(3))
        sawFirst = sawFirst || request.query == ExplorerQuery(std::string("&module=account&action=tokenbalance") +
                                                              "&contractaddress=0x" + kContract + "&address=0x" +
                                                              kA + "&tag=latest");
    EXPECT_TRUE(sawFirst);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(waiter.calls, 1);
}

TEST_F(EtherScanOnServer, BalanceRefusalsAndArguments)
{
    WebServiceEtherScan client(nullptr, Explorer(), {});
    BalanceWaiter never;
    // A built-in token type, and a custom token without its contract.
    EXPECT_EQ(client.Balance(static_cast<walletTypeE>(0x03000000), {kA}, kContract, never.Completion()), 0x9407);
    EXPECT_EQ(client.Balance(WT_ethErc20Custom, {kA}, "", never.Completion()), 0x6AF0);
    // A chain without explorer URL.
    EXPECT_EQ(client.Balance(WT_polygon, {kA}, "", never.Completion()), 0x9407);
    // A call refused for its arguments reports through its return value alone. Waiting for the
    // completion after such a status would last until the timeout.
    EXPECT_EQ(never.calls, 0);

    // No address: the caller hears once, at once, and nothing is sent.
    BalanceWaiter empty;
    // The count is read without Wait, so the completion has to run inside this call. A caller must
    // therefore not hold a lock that its own completion takes.
    EXPECT_EQ(client.Balance(WT_ethereum, {}, "", empty.Completion()), 0x9000);
    EXPECT_EQ(empty.calls, 1);
    EXPECT_EQ(empty.status, 0x9000);
    EXPECT_TRUE(empty.map.empty());
    EXPECT_TRUE(server_->Log(0, 0).empty());
}

TEST_F(EtherScanOnServer, RefusedFiveTimesThenRepeatedNoMore)
{
    // The rate limit, answered five times: five requests about 500 ms apart,
    // then 0x91CA.
    Route("GET", "/api", R"([{"json":{"status":"0","message":"NOTOK","result":"Max rate limit reached"}}])");
    WebServiceEtherScan client(nullptr, Explorer(), {});
    uint64_t nonce = 7;
    // This call blocks through the repeats: five requests with four pauses of about 500 ms take
    // some two seconds.
    EXPECT_EQ(client.OutboundTransactionsCount(WT_ethereum, kA, &nonce), 0x91CA);
    // The earlier 7 is still there, so a failed request does not write the nonce.
    EXPECT_EQ(nonce, 7u);
    auto log = server_->Log(5);
    ASSERT_EQ(log.size(), 5u);
    for (size_t i = 1; i < log.size(); ++i) {
        EXPECT_EQ(log[i].query, log[0].query);
        // A limit of 450 ms leaves some room below the 500 ms pause for differences in when the
        // server notes the requests.
        EXPECT_GE(log[i].timeMs - log[i - 1].timeMs, 450.0);
    }

    // The invalid key is final after one request.
    ASSERT_TRUE(server_->Reset());
    Route("GET", "/api", R"([{"json":{"status":"0","message":"NOTOK","result":"Invalid API Key"}}])");
    EXPECT_EQ(client.OutboundTransactionsCount(WT_ethereum, kA, &nonce), 0x911C);
    EXPECT_EQ(server_->Log(1).size(), 1u);

    // An asynchronous request is repeated the same way: a refusal lifted at
    // the second request gives the balance.
    ASSERT_TRUE(server_->Reset());
    Route("GET", "/api", R"([{"json":{"status":"0","message":"NOTOK","result":"Max rate limit reached"}},
                             {"json":{"status":"1","message":"OK","result":"12"}}])");
    BalanceWaiter waiter;
    // The return value says that the request was started. The refusal and its repeat happen
    // afterwards, and the completion hears of the final answer alone.
    ASSERT_EQ(client.Balance(WT_ethErc20Custom, {kA}, kContract, waiter.Completion()), 0x9000);
    ASSERT_TRUE(waiter.Wait());
    EXPECT_EQ(Wide(waiter.map.at(kA).wide.balance), uint256_t(12u));
    log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_GE(log[1].timeMs - log[0].timeMs, 450.0);
}

TEST_F(EtherScanOnServer, AsyncRefusedFiveTimesCompletesOnce)
{
    Route("GET", "/api", R"([{"json":{"status":"0","message":"NOTOK","result":"Max rate limit reached"}}])");
    WebServiceEtherScan client(nullptr, Explorer(), {});
    BalanceWaiter waiter;
    ASSERT_EQ(client.Balance(WT_ethereum, {kA}, "", waiter.Completion()), 0x9000);
    ASSERT_TRUE(waiter.Wait());
    EXPECT_EQ(waiter.status, 0x9000);  // the explorer path hides a group's failure
    EXPECT_TRUE(waiter.map.empty());
    EXPECT_EQ(server_->Log(5).size(), 5u);
    // Longer than the 500 ms pause between repeats, so a sixth request or a second completion
    // would have shown up by now.
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(server_->Log(0, 0).size(), 5u);
    EXPECT_EQ(waiter.calls, 1);
}

TEST_F(EtherScanOnServer, RpcBalanceBatchMatchedById)
{
    // Answers out of order; the second address's element is an error.
    Route("POST", "/rpc", R"([{"json":[{"jsonrpc":"2.0","id":"00000000000000000000000000000000000000b2",
                                          "error":{"code":-32000,"message":"missing trie node"}},
                                         {"jsonrpc":"2.0","id":"0xa1b2c3d4e5f60718293a4b5c6d7e8f9012345678",
                                          "result":"0xde0b6b3a7640000"}]}])");
    // With both an explorer and a node set up for the chain, the balance is asked of the node: the
    // one request logged is a POST.
    WebServiceEtherScan client(nullptr, Explorer(), Rpc());
    BalanceWaiter waiter;
    // One address comes with "0x" and one without. Both are sent with a single prefix in params,
    // the id keeps the caller's spelling, and the map key has no prefix in the end.
    ASSERT_EQ(client.Balance(WT_ethereum, {std::string("0x") + kA, kB}, "", waiter.Completion()), 0x9000);
    ASSERT_TRUE(waiter.Wait());
    EXPECT_EQ(waiter.status, 0x9000);
    // The failed element costs its own address alone; the other balance and the status of the
    // whole call are not affected.
    ASSERT_EQ(waiter.map.size(), 1u);
    EXPECT_EQ(Wide(waiter.map.at(kA).wide.balance), uint256_t(1000000000000000000ull));

    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(log[0].body, std::string(R"([{"method":"eth_getBalance","params":["0x)") + kA +
                               R"(","latest"],"id":"0x)" + kA + R"(","jsonrpc":"2.0"},)" +
                               R"({"method":"eth_getBalance","params":["0x)" + kB + R"(","latest"],"id":")" + kB +
                               R"(","jsonrpc":"2.0"}])");

    // An ERC-20 balance asks balanceOf of the contract; a JSON-RPC error
    // reply reaches the caller as the check's status.
    ASSERT_TRUE(server_->Reset());
    Route("POST", "/rpc", R"([{"json":{"jsonrpc":"2.0","id":1,"error":{"code":-32600,"message":"bad"}}}])");
    WebServiceEtherScan tokens(nullptr, {}, Rpc(WT_ethereum));
    BalanceWaiter failed;
    ASSERT_EQ(tokens.Balance(WT_ethErc20Custom, {kA}, kContract, failed.Completion()), 0x9000);
    ASSERT_TRUE(failed.Wait());
    // The node answers the whole batch with one error object. Unlike an error inside an array,
    // this fails the call, and unlike the explorer path the status is passed on.
    EXPECT_EQ(failed.status, 0x6602);
    EXPECT_TRUE(failed.map.empty());
    // The call data is the selector followed by the address, padded on the left to 32 bytes: 24
    // zeros and 40 digits make the 64 hex digits of one argument.
    EXPECT_EQ(server_->Log(1).at(0).body,
              std::string(R"([{"method":"eth_call","params":[{"to":"0x)") + kContract +
                  R"(","data":"0x70a08231000000000000000000000000)" + kA + R"("},"latest"],"id":")" + kA +
                  R"(","jsonrpc":"2.0"}])");
}

TEST_F(EtherScanOnServer, AllowanceOfThreeOwnersIntoTwoRecords)
{
    const std::string owners[3] = {kA, kB, "00000000000000000000000000000000000000c3"};
    const std::string spender = "1111111254eeb25477b68fb85ed929f73a960582";
    Route("POST", "/rpc", R"([{"json":[{"id":"00000000000000000000000000000000000000c3","result":"0x3"},
                                         {"id":"A1B2C3D4E5F60718293A4B5C6D7E8F9012345678","result":"0x1"},
                                         {"id":"00000000000000000000000000000000000000b2","result":"0x2"}]}])");
    WebServiceEtherScan client(nullptr, {}, Rpc());
    balanceReply replies[2];
    // The records start with rubbish, so a field that SpenderBalance neither fills nor clears
    // would be seen.
    std::memset(replies, 0xAB, sizeof replies);
    ASSERT_EQ(client.SpenderBalance(WT_ethErc20Custom, {owners[0], owners[1], owners[2]}, replies, 2, kContract,
                                    spender),
              0x9000);
    // The answers come in the order third, first, second, and the first owner's id is in upper
    // case; the records still follow the order of the owners.
    EXPECT_EQ(Wide(replies[0].wide.balance), uint256_t(1u));
    EXPECT_EQ(Wide(replies[1].wide.available), uint256_t(2u));
    EXPECT_EQ(replies[1].wide.accountNumber, 0u);  // every record starts at zero
    // The request names the three owners although there is room for two records; the third answer
    // is simply left out. Here the selector is followed by two padded arguments, the owner and
    // then the spender.
    std::string expected = "[";
    for (int i = 0; i < 3; ++i)
        expected += std::string(i ? "," : "") + R"({"method":"eth_call","params":[{"to":"0x)" + kContract +
                    R"(","data":"0xdd62ed3e000000000000000000000000)" + owners[i] + "000000000000000000000000" +
                    spender + R"("},"latest"],"id":")" + owners[i] + R"(","jsonrpc":"2.0"})";
    EXPECT_EQ(server_->Log(1).at(0).body, expected + "]");

    // A reply that is no batch.
    ASSERT_TRUE(server_->Reset());
    Route("POST", "/rpc", R"([{"json":{"jsonrpc":"2.0","id":1,"result":"0x1"}}])");
    // A valid single answer is refused here because values can be assigned to owners by their ids
    // in a batch and in no other way.
    EXPECT_EQ(client.SpenderBalance(WT_ethErc20Custom, {kA}, replies, 2, kContract, spender), 0x6A80);
    // Arguments.
    EXPECT_EQ(client.SpenderBalance(WT_ethereum, {kA}, replies, 2, kContract, spender), 0x6AF0);
    EXPECT_EQ(client.SpenderBalance(WT_ethErc20Custom, {kA}, replies, 2, kContract, ""), 0x6AF0);

    // The explorer asks one owner at a time; an unreadable answer skips it.
    ASSERT_TRUE(server_->Reset());
    Route("GET", "/api", R"([{"json":{"jsonrpc":"2.0","id":1,"result":"0x00000000000000000000000000000000000000000000000000000000000000ff"}},
                             {"body":"oops"}])");
    WebServiceEtherScan explorer(nullptr, Explorer(WT_ethereum), {});
    // The contract is passed with "0x" this time, and the query below shows that the prefix is not
    // doubled.
    ASSERT_EQ(explorer.SpenderBalance(WT_ethErc20Custom, {kA, kB}, replies, 2, std::string("0x") + kContract,
                                      spender),
              0x9000);
    EXPECT_EQ(Wide(replies[0].wide.balance), uint256_t(255u));
    // The body "oops" is not JSON, yet the call succeeds and the record stays zero. From the
    // records alone a caller cannot tell this from an allowance that really is zero.
    EXPECT_EQ(Wide(replies[1].wide.balance), uint256_t(0u));
    const auto log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].query, ExplorerQuery(std::string("&module=proxy&action=eth_call&to=0x") + kContract +
                                          "&data=0xdd62ed3e000000000000000000000000" + kA +
                                          "000000000000000000000000" + spender + "&tag=latest"));
}

TEST_F(EtherScanOnServer, NonceFromNodeAndExplorer)
{
    Route("POST", "/rpc", R"([{"json":{"jsonrpc":"2.0","id":"x","result":"0x2a"}}])");
    WebServiceEtherScan node(nullptr, {}, Rpc());
    uint64_t nonce = 0;
    // The answer carries the id "x" and not the address that was sent. With one answer to one
    // request there is nothing to match, so the id is not compared.
    ASSERT_EQ(node.OutboundTransactionsCount(WT_ethereum, kA, &nonce), 0x9000);
    EXPECT_EQ(nonce, 42u);
    EXPECT_EQ(server_->Log(1).at(0).body, std::string(R"({"method":"eth_getTransactionCount","params":["0x)") + kA +
                                              R"(","latest"],"id":")" + kA + R"(","jsonrpc":"2.0"})");
    EXPECT_EQ(node.OutboundTransactionsCount(WT_ethereum, kA, nullptr), 0x6AF0);

    ASSERT_TRUE(server_->Reset());
    Route("GET", "/api", R"([{"json":{"jsonrpc":"2.0","id":83,"result":"0x7"}}])");
    WebServiceEtherScan explorer(nullptr, Explorer(WT_bsc, "56"), {});
    // The chain id 56 from the endpoint settings must appear as chainid in the query, since one
    // explorer URL can serve several chains.
    ASSERT_EQ(explorer.OutboundTransactionsCount(WT_bsc, kA, &nonce), 0x9000);
    EXPECT_EQ(nonce, 7u);
    EXPECT_EQ(server_->Log(1).at(0).query,
              ExplorerQuery(std::string("&module=proxy&action=eth_getTransactionCount&address=0x") + kA +
                                "&tag=latest",
                            "56"));
    EXPECT_EQ(explorer.OutboundTransactionsCount(WT_polygon, kA, &nonce), 0x9407);
}

TEST_F(EtherScanOnServer, FeeRangeFromTheGasPrice)
{
    Route("POST", "/rpc", R"([{"json":{"jsonrpc":"2.0","id":1,"result":"0x3b9aca00"}}])");
    // Ethereum and its token share the chain's node; Polygon has none.
    WebServiceEtherScan client(nullptr, {}, Rpc());
    FeeWaiter waiter;
    ASSERT_EQ(client.MinMaxFees({WT_ethErc20Custom, WT_polygon}, waiter.Completion()), 0x9000);
    ASSERT_TRUE(waiter.Wait());
    EXPECT_EQ(waiter.status, 0x9000);
    ASSERT_EQ(waiter.map.size(), 1u);
    // The entry is found under the chain's own type although the token type was asked for, so a
    // caller has to look up the chain. Polygon has no node and is left out without failing the
    // call.
    const minMaxFeesS& fees = waiter.map.at(WT_ethereum);
    EXPECT_EQ(fees.minFee, 1000000000u);
    EXPECT_EQ(fees.avgFee, 2000000000u);
    EXPECT_EQ(fees.maxFee, 4000000000u);
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    // This body has blanks around its commas, unlike the bodies built by the JSON writer, and is
    // compared byte for byte.
    EXPECT_EQ(log[0].body, R"({"method":"eth_gasPrice", "params":[] , "id":1, "jsonrpc":"2.0"})");
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(waiter.calls, 1);

    // Only types without a node: the caller hears once, with no entry.
    FeeWaiter none;
    EXPECT_EQ(client.MinMaxFees({WT_polygon}, none.Completion()), 0x9000);
    EXPECT_EQ(none.calls, 1);
    EXPECT_TRUE(none.map.empty());
    // An empty list of types is an error and calls nobody back, where Balance accepts an empty
    // list of addresses and completes at once.
    EXPECT_EQ(client.MinMaxFees({}, none.Completion()), 0x6A80);
    EXPECT_EQ(none.calls, 1);
}

TEST_F(EtherScanOnServer, ProviderProbe)
{
    // Builds a new client for each probe, so no state passes from one case to the next. The
    // temporary lives until the end of the statement that calls CheckProvider on it.
    const auto probe = [](const std::string& explorerUrl) {
        WebService::EndpointSettingsMap explorer;
        if (!explorerUrl.empty())
            explorer[WT_ethereum] = endpointSettingS{explorerUrl, "Custom", kApiKey, ""};
        return std::make_unique<WebServiceEtherScan>(nullptr, explorer, Rpc());
    };
    // EIP-155: the node serves BNB Smart Chain (56) while 1 was entered.
    Route("POST", "/rpc", R"([{"json":{"jsonrpc":"2.0","id":1,"result":"0x38"}}])");
    // Used in both directions: it goes in as the entered chain id and comes back as the one the
    // node reports. 0x38 is 3 * 16 + 8 = 56, which differs from 1.
    uint64_t chainId = 1;
    EXPECT_EQ(probe(server_->Url("/api"))->CheckProvider(&chainId), 0x9302);
    EXPECT_EQ(chainId, 56u);
    EXPECT_EQ(server_->Log(1).at(0).body, R"({"method":"eth_chainId", "params":[] , "id":1, "jsonrpc":"2.0"})");

    // The same chain: the explorer is asked with the entered chain id.
    const std::string script = R"({"routes":[
        {"method":"POST","path":"/rpc","replies":[{"json":{"jsonrpc":"2.0","id":1,"result":"0x38"}}]},
        {"method":"GET","path":"/api","replies":[%s]}]})";
    const struct Case {
        const char* name;
        const char* explorerReply;
        uint16_t status;
    } cases[] = {
        {"explorer answers", R"({"json":{"status":"1","message":"OK","result":[]}})", 0x9000},
        {"invalid API key", R"({"json":{"status":"0","message":"NOTOK","result":"Invalid API Key"}})", 0x911C},
        {"explorer broken", R"({"status":500,"body":"down"})", 0x9789},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server_->Reset());
        char text[1024];
        // The script serves as a format string, so it may contain no percent sign other than the
        // %s that takes the explorer's reply.
        std::snprintf(text, sizeof text, script.c_str(), c.explorerReply);
        ASSERT_TRUE(server_->Script(text));
        chainId = 56;
        EXPECT_EQ(probe(server_->Url("/api"))->CheckProvider(&chainId), c.status);
        EXPECT_EQ(chainId, 56u);
        bool asked = false;
        // The probe puts chainid and apikey at the end of the query, while other explorer requests
        // have them in front, so ExplorerQuery cannot build the expected text.
        for (const auto& request : server_->Log(2))
            asked = asked || (request.path == "/api" &&
                              request.query == std::string("module=account&action=balancemulti&address=0x0000000000"
                                                           "000000000000000000000000000000&tag=latest&chainid=56"
                                                           "&apikey=") + kApiKey);
        EXPECT_TRUE(asked);
    }
    chainId = 56;
    // With the chain confirmed but no explorer set up, the status is the same as for an explorer
    // that answers with HTTP 500.
    EXPECT_EQ(probe("")->CheckProvider(&chainId), 0x9789);
    WebServiceEtherScan noNode(nullptr, {}, {});
    EXPECT_EQ(noNode.CheckProvider(&chainId), 0x6AF0);
    ASSERT_TRUE(server_->Script(R"({"routes":[{"method":"POST","path":"/rpc","replies":[{"json":{"id":1,"result":56}}]}]})"));
    // The node sends the number 56 where a hexadecimal text is expected, and that counts as an
    // unreadable answer and not as a match.
    EXPECT_EQ(probe("")->CheckProvider(&chainId), 0x6602);

    // A node that cannot be reached: its host's name not found (a label
    // longer than DNS allows fails in the resolver, with no query sent)
    // is told apart from a node that answers, without a chain id.
    const struct Node {
        const char* name;
        std::string url;
        uint16_t status;
    } nodes[] = {
        {"host not found", "https://" + std::string(64, 'a') + ".invalid/rpc", 0x6A88},
        {"node answers 404", server_->Url("/nothing-here"), 0x6602},
    };
    for (const Node& node : nodes) {
        SCOPED_TRACE(node.name);
        WebServiceEtherScan unreachable(nullptr, {}, {{WT_ethereum, endpointSettingS{node.url, "Node", "", ""}}});
        chainId = 56;
        EXPECT_EQ(unreachable.CheckProvider(&chainId), node.status);
        // Without an answer from the node the entered chain id is left as it was.
        EXPECT_EQ(chainId, 56u);
    }
}

TEST_F(EtherScanOnServer, NoKeyReachesTheLog)
{
    // The explorer key travels as "apikey"; a node whose URL carries its
    // provider token as a query value is logged without it too.
    const std::string token = "N0DET0KEN99";
    Route("*", "/rpc", R"([{"json":{"jsonrpc":"2.0","id":1,"result":"0x1"}}])");
    WebServiceEtherScan node(nullptr, {},
                             {{WT_ethereum, endpointSettingS{server_->Url("/rpc?token=" + token), "Node", "", ""}}});
    uint64_t nonce = 0;
    // The call succeeds, so the node's URL still works with its own query attached.
    ASSERT_EQ(node.OutboundTransactionsCount(WT_ethereum, kA, &nonce), 0x9000);

    ASSERT_TRUE(server_->Script(R"({"routes":[{"method":"GET","path":"/api",
        "replies":[{"json":{"status":"0","message":"NOTOK","result":"Invalid API Key"}}]}]})"));
    WebServiceEtherScan explorer(nullptr, Explorer(), {});
    EXPECT_EQ(explorer.OutboundTransactionsCount(WT_ethereum, kA, &nonce), 0x911C);
    BalanceWaiter waiter;
    ASSERT_EQ(explorer.Balance(WT_ethereum, {kA}, "", waiter.Completion()), 0x9000);
    ASSERT_TRUE(waiter.Wait());

    // The server saw the key; the log did not.
    bool keySent = false;
    // Without this proof that the key was really sent, its absence from the log would show
    // nothing.
    for (const auto& request : server_->Log(3))
        keySent = keySent || request.query.find(kApiKey) != std::string::npos;
    EXPECT_TRUE(keySent);
    // Log lines may still be added by other threads, so the list is read under its lock.
    std::lock_guard lock(gLogMutex);
    size_t explorerLines = 0;
    for (const std::string& line : gLog) {
        EXPECT_EQ(line.find(kApiKey), std::string::npos) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        // Counts the lines with the masked form. At least two are needed, for the nonce and the
        // balance request, or the test could pass simply because nothing was logged.
        if (line.find("apikey=***") != std::string::npos)
            ++explorerLines;
    }
    EXPECT_GE(explorerLines, 2u);
}
