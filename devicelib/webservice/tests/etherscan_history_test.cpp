// The EVM client's history, single transactions, broadcast and transaction
// status: the record reader fed in memory, the operations against the local
// HTTPS server answering in the shapes of an Etherscan-style explorer and of
// Ethereum JSON-RPC 2.0 nodes. The data/etherscan_*.json pages are written
// by hand in the explorer's published reply shape (txlist, tokennfttx) and
// the execution-apis transaction object.

#include "devicelib/webservice/WebServiceEtherScan.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Addresses are kept as 40 bare lower-case hexadecimal digits, the form in which a record reports
// them. The expected queries put the 0x prefix on themselves, so adding it here would double it.
constexpr const char* kA = "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678";
constexpr const char* kB = "00000000000000000000000000000000000000b2";
constexpr const char* kApiKey = "S3CRETAPIKEY42";
constexpr const char* kNft = "bc4ca0eda7647a8ab7c2061c2e118a18a936f13d";

// The path is relative, so the tests must run from the directory that holds data/. A file that
// can't be opened gives an empty string and no error here; the parse of that text then fails in
// the test that asked for it.
std::string Fixture(const char* name)
{
    std::ifstream in(std::string("data/") + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A transaction id in the form the records use: 32 bytes as 64 hexadecimal digits with no 0x. One
// repeated digit per transaction lets the tests name a record by a single character.
std::string Hash(char digit)
{
    return std::string(64, digit);
}

void IgnoreLog(unsigned, const char*) {}

// The pointer leads into the caller's vector, so it holds only until that vector is changed or
// destroyed. With duplicate ids the first one is returned; with none, nullptr.
const transactionDataS* Find(const std::vector<transactionDataS>& list, const std::string& id)
{
    for (const transactionDataS& record : list)
        if (record.txId == id)
            return &record;
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// Record reader

TEST(EtherScanRecords, ExplorerElementAndNodeObject)
{
    // The reader works on JSON already in memory, so a client with no HTTP client and two empty
    // endpoint maps is enough. Where endpoints matter below, the second argument takes the
    // explorers and the third the nodes.
    WebServiceEtherScan client(nullptr, {}, {});
    rapidjson::Document page;
    page.Parse(Fixture("etherscan_txlist.json").c_str());
    ASSERT_TRUE(page.IsObject());
    const rapidjson::Value& first = page["result"][0];
    transactionDataS record;
    ASSERT_EQ(client.ReadRecord(WT_ethereum, first, true, &record), replyjson::ElementE::taken);
    EXPECT_EQ(record.txId, Hash('1'));
    EXPECT_EQ(record.nonce, 4);
    EXPECT_EQ(record.time, 1705000000);
    // The fee is kept as two factors and not multiplied out: 21000 units at 30000000000 wei make
    // 630000000000000 wei, or 0.00063 ether.
    EXPECT_EQ(record.feeUnits, 21000u);
    EXPECT_EQ(record.feePrice, 30000000000u);
    EXPECT_EQ(record.confirmations, 120u);
    // The explorer's element leaves the chain id at the largest int64_t, which marks it as not
    // known. The node's object further down gives a real one.
    EXPECT_EQ(record.chainId, std::numeric_limits<int64_t>::max());
    // The status numbers are the same in the records and in the status calls: 1 confirmed, 2
    // pending, 3 failed, and 0 for a hash nobody knows.
    EXPECT_EQ(record.status, 1);
    ASSERT_EQ(record.inputs.size(), 1u);
    ASSERT_EQ(record.outputs.size(), 1u);
    EXPECT_EQ(record.inputs[0].address, kA);
    EXPECT_EQ(record.outputs[0].address, kB);
    // Amounts are in wei, so 10^18 is one ether. With one sender and one receiver the input and
    // the output carry the same amount, as the fee is held apart from both.
    EXPECT_EQ(record.inputs[0].amount, uint256_t(1000000000000000000ull));
    EXPECT_EQ(record.outputs[0].amount, record.inputs[0].amount);
    // A plain coin transfer has no operation. Token records use the field twice: the input's holds
    // the contract and the output's the name of the call.
    EXPECT_TRUE(record.outputs[0].operation.empty());

    // isError "1" marks the failure; no confirmations means pending.
    ASSERT_EQ(client.ReadRecord(WT_ethereum, page["result"][3], true, &record), replyjson::ElementE::taken);
    EXPECT_EQ(record.status, 3);
    ASSERT_EQ(client.ReadRecord(WT_ethereum, page["result"][4], true, &record), replyjson::ElementE::taken);
    EXPECT_EQ(record.status, 2);
    // A value that is not a text rejects the element and leaves the record.
    EXPECT_EQ(client.ReadRecord(WT_ethereum, page["result"][5], true, &record), replyjson::ElementE::skipped);
    // The id is still that of the element at index 4, read just before into the same record. A
    // reader that filled the record while it was still checking would fail here.
    EXPECT_EQ(record.txId, Hash('5'));

    // A node's transaction object: hexadecimal numbers, the EIP-155 chain id
    // of BNB Smart Chain (56), no time and no confirmations.
    rapidjson::Document node;
    node.Parse(Fixture("etherscan_node_transaction.json").c_str());
    ASSERT_EQ(client.ReadRecord(WT_bsc, node["result"], true, &record), replyjson::ElementE::taken);
    EXPECT_EQ(record.chainId, 56);
    EXPECT_EQ(record.nonce, 5);
    // A time of -1 means that none was given; 0 would read as a real moment, the start of 1970.
    EXPECT_EQ(record.time, -1);
    EXPECT_EQ(record.status, 2);
    EXPECT_EQ(record.feeUnits, 21000u);
    EXPECT_EQ(record.feePrice, 1000000000u);
    EXPECT_EQ(record.inputs[0].amount, uint256_t(1000000000000000000ull));

    // ERC-721: the token id is the amount and the contract is required.
    rapidjson::Document nft;
    nft.Parse(Fixture("etherscan_tokennfttx.json").c_str());
    ASSERT_EQ(client.ReadRecord(WT_ethErc721Custom, nft["result"][0], true, &record), replyjson::ElementE::taken);
    EXPECT_EQ(record.inputs[0].amount, uint256_t(7u));
    // The contract's place in the first input matters to the history: ReadHistoryPage compares
    // that field with the contract asked for when it filters a page in plain mode.
    EXPECT_EQ(record.inputs[0].operation, kNft);
    EXPECT_EQ(record.outputs[0].operation, "SAFETRANSFERFROM");
    EXPECT_EQ(client.ReadRecord(WT_ethErc721Custom, nft["result"][1], true, &record), replyjson::ElementE::skipped);
}

// An element can be turned away in two ways. One of the wrong shape is skipped, while one whose
// number can't be held exactly is refused and counted, so that the caller can tell that a real
// transaction is absent. Clamping or wrapping the number instead would show a wrong amount or fee
// as if it were true.
TEST(EtherScanRecords, AmountsAndGasThatAreNoNumberOrDoNotFitLeaveTheRecordOut)
{
    WebServiceEtherScan client(nullptr, {}, {});
    // The three numbers go in as JSON strings, just as the explorer sends them, so even 12x or an
    // empty text leaves the JSON well formed. The hash is fixed to nines, which the page test
    // below relies on to find and replace it.
    const auto element = [](const std::string& value, const std::string& gas, const std::string& gasPrice) {
        return R"({"hash":"0x)" + Hash('9') + R"(","from":"0xa1","to":"0xb2","value":")" + value + R"(","gasUsed":")"
               + gas + R"(","gasPrice":")" + gasPrice + R"(","confirmations":"3"})";
    };
    // Exactly 2^256, one more than the largest uint256_t. Arithmetic that wraps would turn it into
    // an amount of 0.
    const std::string over256 = "115792089237316195423570985008687907853269984665640564039457584007913129639936";
    // Wrapped to 64 bits this would come out as 5, a believable gas figure, so an unchecked
    // overflow would go unnoticed. The hexadecimal gas price among the cases, 0x10000000000000005,
    // is the same number.
    const std::string over64 = "18446744073709551621";  // 2^64 + 5
    const struct {
        const char* name;
        std::string element;
    } cases[] = {
        {"value not a number", element("12x", "1", "1")},
        {"value empty", element("", "1", "1")},
        {"value negative", element("-1", "1", "1")},
        {"value with a fraction", element("1.5", "1", "1")},
        {"value in exponent form", element("1e18", "1", "1")},
        {"value beyond 256 bits", element(over256, "1", "1")},
        {"value in hexadecimal beyond 256 bits", element("0x1" + std::string(64, '0'), "1", "1")},
        {"gas beyond 64 bits", element("1", over64, "1")},
        {"gas negative", element("1", "-21000", "1")},
        {"gas price beyond 64 bits", element("1", "1", over64)},
        {"gas price in hexadecimal beyond 64 bits", element("1", "1", "0x10000000000000005")},
        {"gas price with a fraction", element("1", "1", "2.5")},
        {"gas price empty", element("1", "1", "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rapidjson::Document parsed;
        parsed.Parse(c.element.c_str());
        // Shows that the JSON itself is sound, so that the refusal which follows can only come
        // from the number.
        ASSERT_FALSE(parsed.HasParseError());
        transactionDataS record;
        // A marker in the id shows whether a refused element has written to the record.
        record.txId = "untouched";
        EXPECT_EQ(client.ReadRecord(WT_ethereum, parsed, true, &record), replyjson::ElementE::refused);
        EXPECT_EQ(record.txId, "untouched");

        // Such an element, between good ones, is left out of the page and
        // counted; the good ones are kept.
        const auto other = [&](char c) {
            std::string good = element("1", "2", "3");
            good.replace(good.find(Hash('9')), 64, Hash(c));
            return good;
        };
        rapidjson::Document page;
        // The bad element stands in the middle, so the second good one is found only if reading
        // goes on after a refusal.
        page.Parse((R"({"status":"1","result":[)" + other('1') + "," + c.element + "," + other('2') + "]}").c_str());
        std::unordered_map<std::string, transactionDataS> records;
        size_t leftOut = 0;
        // One refused element does not fail the page: the answer stays 0x9000, and the counter is
        // the sign that something was left out.
        ASSERT_EQ(client.ReadHistoryPage(WT_ethereum, page, "", false, records, &leftOut), 0x9000);
        EXPECT_EQ(leftOut, 1u);
        EXPECT_EQ(records.size(), 2u);
        EXPECT_EQ(records.count(Hash('9')), 0u);
    }

    // The largest values that fit read whole.
    rapidjson::Document parsed;
    // 64 digits f are 2^256 - 1, the upper edge of the range. Together with the 2^256 cases above,
    // this pins the limit to the exact number. The two fee fields get 2^64 - 1, once in decimal
    // and once in hexadecimal.
    const std::string max256 = "0x" + std::string(64, 'f');
    parsed.Parse(element(max256, "18446744073709551615", "0xffffffffffffffff").c_str());
    transactionDataS record;
    ASSERT_EQ(client.ReadRecord(WT_ethereum, parsed, true, &record), replyjson::ElementE::taken);
    EXPECT_EQ(record.inputs.at(0).amount, ~uint256_t(0));
    EXPECT_EQ(record.feeUnits, UINT64_MAX);
    EXPECT_EQ(record.feePrice, UINT64_MAX);
}

TEST(EtherScanRecords, TokenTransfersLeaveTheCoinHistory)
{
    WebServiceEtherScan client(nullptr, {}, {});
    rapidjson::Document page;
    page.Parse(Fixture("etherscan_txlist.json").c_str());
    std::unordered_map<std::string, transactionDataS> records;
    // An empty contract asks for the coin's own history. The counter of refused elements is
    // optional and is left out here.
    ASSERT_EQ(client.ReadHistoryPage(WT_ethereum, page, "", false, records), 0x9000);
    // The ERC-20 transfer call (TRANSFER) is dropped; the approval stays,
    // decoded; the malformed element is skipped.
    EXPECT_EQ(records.size(), 4u);
    EXPECT_EQ(records.count(Hash('2')), 0u);
    // Has to be an ASSERT: the at() calls below would throw if the record were absent.
    ASSERT_EQ(records.count(Hash('3')), 1u);
    EXPECT_EQ(records.at(Hash('3')).outputs[0].operation, "APPROVE");
    EXPECT_EQ(records.at(Hash('3')).outputs[0].address, "1111111254eeb25477b68fb85ed929f73a960582");

    // The same page asked for a token contract in plain mode keeps only the
    // records whose first input names that contract (none here).
    records.clear();
    // A page in which no record matches the contract is still a good answer, 0x9000 with nothing
    // added.
    ASSERT_EQ(client.ReadHistoryPage(WT_ethErc721Custom, page, kNft, false, records), 0x9000);
    EXPECT_TRUE(records.empty());

    rapidjson::Document bad;
    // The result must be an array. A status of "0" alone is no failure, since the explorer also
    // sends it with an empty array for an address without transactions, which the token history
    // test expects to succeed. Here the result is a text, and the page is refused.
    bad.Parse(R"({"status":"0","message":"No transactions found","result":"none"})");
    EXPECT_EQ(client.ReadHistoryPage(WT_ethereum, bad, "", false, records), 0x6602);
}

// A node may answer the calls of a JSON-RPC batch in any order, so replies have to be matched by
// id and not by position. Each hash has two: the id beginning 1_ carries the receipt and the one
// beginning 2_ the transaction. The receipt decides between confirmed and failed; without one, a
// transaction that the node still knows is pending, and if both are null the hash is unknown.
TEST(EtherScanRecords, StatusBatchInAnyOrder)
{
    // The second hash has a prefix and upper-case digits, while the ids in the replies have
    // neither. It is matched all the same, so callers may pass hashes in either form.
    const std::vector<std::string> hashes = {Hash('a'), "0x" + Hash('B'), Hash('c'), Hash('d')};
    // Elements: a confirmed, b failed, c pending, d unknown.
    std::vector<std::string> elements = {
        R"({"id":"1_)" + Hash('a') + R"(","result":{"status":"0x1"}})",
        R"({"id":"2_)" + Hash('a') + R"(","result":{"blockHash":"0x01"}})",
        R"({"id":"1_)" + Hash('b') + R"(","result":{"status":"0x0"}})",
        R"({"id":"2_)" + Hash('b') + R"(","result":{"blockHash":"0x02"}})",
        R"({"id":"1_)" + Hash('c') + R"(","result":null})",
        R"({"id":"2_)" + Hash('c') + R"(","result":{"blockHash":null}})",
        R"({"id":"1_)" + Hash('d') + R"(","result":null})",
        R"({"id":"2_)" + Hash('d') + R"(","result":null})",
        R"({"id":"junk","result":1})",
    };
    // next_permutation goes through every order only when it starts from the sorted one; from any
    // other start it would end early.
    std::sort(elements.begin(), elements.end());
    int orders = 0;
    do {
        // Nine distinct elements have 362880 orders. Taking those numbered 1, 998, 1995 and so on
        // tests 364 of them, which keeps the run short.
        if (++orders % 997 != 1)
            continue;  // a spread of the orders is enough
        std::string text = "[";
        for (size_t i = 0; i < elements.size(); ++i)
            text += (i ? "," : "") + elements[i];
        rapidjson::Document batch;
        batch.Parse((text + "]").c_str());
        // One byte more than the count passed. It is set to 9 and must still be 9 at the end,
        // which shows that nothing is written past the four statuses. The four themselves start at
        // 0, the value that an unknown hash must end with.
        uint8_t statuses[5];
        std::memset(statuses, 9, sizeof statuses);
        std::memset(statuses, 0, 4);
        // The junk element has an id without a known beginning and a result that is a number, not
        // an object. It must be passed over wherever it falls in the order.
        WebServiceEtherScan::ReadStatusBatch(batch, hashes, statuses, 4);
        EXPECT_EQ(statuses[0], 1) << text;
        EXPECT_EQ(statuses[1], 3) << text;
        EXPECT_EQ(statuses[2], 2) << text;
        EXPECT_EQ(statuses[3], 0) << text;
        EXPECT_EQ(statuses[4], 9);
    } while (std::next_permutation(elements.begin(), elements.end()));
}

// ReadSendReply turns a reply into what the caller can act on. A full hash is success, a known
// refusal gets a code of its own, and anything else becomes 0x6602 with the raw reply copied out,
// so that the user can read what the node said. Refusals are matched on the whole message: one
// that goes on after "nonce too low" counts as unknown.
TEST(EtherScanRecords, BroadcastAnswers)
{
    const struct Case {
        const char* name;
        // The result of the earlier check of the reply. It does not settle the outcome: a reply
        // that passed with 0x9000 can still turn into 0x91CA or 0x6602 once its result is looked
        // at.
        uint16_t checked;
        std::string body;
        uint16_t status;
        bool bodyCopied;
    } cases[] = {
        {"hash", 0x9000, R"({"jsonrpc":"2.0","id":1,"result":"0x)" + Hash('e') + R"("})", 0x9000, false},
        {"short result", 0x9000, R"({"jsonrpc":"2.0","id":1,"result":"0x"})", 0x91CA, false},
        {"nonce too low", 0x6602, R"({"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"nonce too low"}})",
         0x6A89, false},
        {"already known", 0x6602, R"({"error":{"message":"already known"}})", 0x6A89, false},
        {"underpriced", 0x6602, R"({"error":{"message":"replacement transaction underpriced"}})", 0x9302, false},
        {"intrinsic gas", 0x6602, R"({"error":{"message":"INTERNAL_ERROR: IntrinsicGas"}})", 0x9302, false},
        {"message only begins with a known one", 0x6602,
         R"({"error":{"message":"nonce too low: next nonce 5, tx nonce 4"}})", 0x6602, true},
        {"invalid API key", 0x911C, R"({"status":"0","message":"NOTOK","result":"Invalid API Key"})", 0x6602, true},
        // Neither a hash nor a refusal: the outcome is unknown, not a success.
        {"batch instead of an answer", 0x9000, R"([{"result":"0x1"}])", 0x6602, true},
        {"null result", 0x9000, R"({"jsonrpc":"2.0","id":1,"result":null})", 0x6602, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rapidjson::Document document;
        document.Parse(c.body.c_str());
        uint8_t buffer[256];
        // The fill pattern shows whether the buffer was touched. It must stay whole for every
        // outcome that has a code of its own, because the buffer is also the one that held the
        // signed transaction.
        std::memset(buffer, 0xCC, sizeof buffer);
        // The copy is made from the bytes as received and not from the parsed document, so it also
        // works for a reply that could not be parsed.
        const std::vector<uint8_t> raw(c.body.begin(), c.body.end());
        EXPECT_EQ(WebServiceEtherScan::ReadSendReply(c.checked, document, raw, buffer, sizeof buffer), c.status);
        if (c.bodyCopied)
            EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer)), c.body);
        else
            EXPECT_EQ(buffer[0], 0xCC);
    }
    // The copy is cut to the buffer less its terminating zero; no body, no copy.
    rapidjson::Document none;
    const std::string body = R"({"error":{"message":"gas required exceeds allowance"}})";
    // Eight bytes hold seven characters and the terminating zero, so the text ends after {"error.
    // The parsed document is left null, and the message in the body is therefore not recognised.
    uint8_t small[8];
    EXPECT_EQ(WebServiceEtherScan::ReadSendReply(0x6602, none, {body.begin(), body.end()}, small, sizeof small),
              0x6602);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(small)), body.substr(0, 7));
    std::memset(small, 0xCC, sizeof small);
    // An earlier failure code is not passed on: 0x6385 comes out as 0x6602. With no body there is
    // nothing to copy, and the buffer keeps its old bytes.
    EXPECT_EQ(WebServiceEtherScan::ReadSendReply(0x6385, none, {}, small, sizeof small), 0x6602);
    EXPECT_EQ(small[0], 0xCC);
}

// ---------------------------------------------------------------------------
// Against the local server

namespace {

// Sets up clients whose endpoints lead to the local server and scripts what it answers. The
// endpoint maps are built inside each test because the server's address is known only while it
// runs.
class EtherScanHistoryOnServer : public wstest::ServerTest {
protected:
    // The log is not read here.
    HttpLogFunction ClientLog() const override { return &IgnoreLog; }

    // The map has an entry for just one wallet type. Any other type asked of such a client has no
    // endpoint and gives 0x9407.
    static WebService::EndpointSettingsMap Explorer(walletTypeE type = WT_ethereum, const char* label = "Etherscan",
                                                    const char* chainId = "1")
    {
        return {{type, endpointSettingS{server_->Url("/api"), label, kApiKey, chainId}}};
    }
    // A node's endpoint has neither key nor chain id; its requests are JSON-RPC bodies sent by
    // POST.
    static WebService::EndpointSettingsMap Rpc(walletTypeE type = WT_ethereum)
    {
        return {{type, endpointSettingS{server_->Url("/rpc"), "Node", "", ""}}};
    }
    // One route answering the given replies (a JSON array of reply objects).
    static void Route(const std::string& method, const std::string& path, const std::string& replies)
    {
        ASSERT_TRUE(server_->Script(R"({"routes":[{"method":")" + method + R"(","path":")" + path +
                                    R"(","replies":)" + replies + "}]}"));
    }
    // The expected queries are compared as whole strings, so the order of the parameters counts:
    // chain id and key come first, then those of the single request.
    static std::string Query(const std::string& parameters, const char* chainId = "1")
    {
        return std::string("chainid=") + chainId + "&apikey=" + kApiKey + parameters;
    }

};

} // namespace

TEST_F(EtherScanHistoryOnServer, CoinHistoryMergesNftAndPlainQueries)
{
    // The NFT page has to come first because the client sends that query first.
    Route("GET", "/api", "[{\"json\":" + Fixture("etherscan_tokennfttx.json") + "},{\"json\":" +
                             Fixture("etherscan_txlist.json") + "}]");
    WebServiceEtherScan client(nullptr, Explorer(), {});
    std::vector<transactionDataS> history;
    std::string source;
    ASSERT_EQ(client.Transactions(WT_ethereum, {kA}, &history, nullptr, &source), 0x9000);
    EXPECT_EQ(source, "Etherscan");
    // The plain page gives four records. The NFT transfer belongs to a transaction already among
    // them, so it adds entries to that record and not a fifth one.
    EXPECT_EQ(history.size(), 4u);
    EXPECT_EQ(Find(history, Hash('2')), nullptr);  // the token transfer
    const transactionDataS* merged = Find(history, Hash('5'));
    ASSERT_NE(merged, nullptr);
    // The NFT transfer's entries and the plain call's, in one record.
    ASSERT_EQ(merged->inputs.size(), 2u);
    ASSERT_EQ(merged->outputs.size(), 2u);

    const auto log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u);
    // In the explorer's interface offset is the page size, so each query asks for the first 200
    // records. The NFT query sorts oldest first and the plain one newest first.
    EXPECT_EQ(log[0].query, Query(std::string("&module=account&action=tokennfttx&address=0x") + kA +
                                  "&sort=asc&offset=200&page=1"));
    EXPECT_EQ(log[1].query, Query(std::string("&sort=desc&module=account&action=txlist&address=0x") + kA +
                                  "&offset=200&page=1"));

    // The every-record rule turns the same history into unspent outputs.
    ASSERT_TRUE(server_->Reset());
    std::vector<unspentOutputS> outputs;
    char text[128] = "untouched";
    ASSERT_EQ(client.UnspentTransactions(WT_ethereum, {kA}, &outputs, false, text), 0x9000);
    // One output for each record, although the merged record holds two outputs.
    EXPECT_EQ(outputs.size(), 4u);
    EXPECT_STREQ(text, "untouched");
    EXPECT_EQ(client.UnspentTransactions(WT_ethereum, {kA}, nullptr, false, text), 0x6AF0);
    // Both requests come from the good call above. The call without an output list was turned down
    // before it asked the server anything.
    EXPECT_EQ(server_->Log(0, 0).size(), 2u);
}

TEST_F(EtherScanHistoryOnServer, TokenHistoryQueriesAndHeco)
{
    const std::string contract = "dac17f958d2ee523a2206206994597c13d831ec7";
    Route("GET", "/api", R"([{"json":{"status":"0","message":"No transactions found","result":[]}}])");
    WebServiceEtherScan client(nullptr, Explorer(), {});
    std::vector<transactionDataS> history;
    // A token history takes one query per address and has no NFT query in front, so two addresses
    // make two requests and the second names kB.
    ASSERT_EQ(client.Transactions(WT_ethErc20Custom, {kA, kB}, &history, contract.c_str(), nullptr), 0x9000);
    EXPECT_TRUE(history.empty());
    auto log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].query, Query("&sort=desc&module=account&action=tokentx&contractaddress=0x" + contract +
                                  "&address=0x" + kB + "&offset=200&page=1"));

    // HECO asks a block range instead of a page.
    ASSERT_TRUE(server_->Reset());
    WebServiceEtherScan heco(nullptr, Explorer(WT_huobi, "HecoInfo", "128"), {});
    ASSERT_EQ(heco.Transactions(WT_huobi, {kA}, &history, nullptr, nullptr), 0x9000);
    log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u);
    // Entry 1 is the plain query, as the NFT query goes first here too.
    EXPECT_EQ(log[1].query, Query(std::string("&sort=desc&module=account&action=txlist&address=0x") + kA +
                                      "&startblock=0&endblock=9999999999",
                                  "128"));

    // Arguments and types.
    EXPECT_EQ(client.Transactions(WT_ethErc20Custom, {kA}, &history, nullptr, nullptr), 0x6AF0);
    EXPECT_EQ(client.Transactions(static_cast<walletTypeE>(0x03000000), {kA}, &history, "c", nullptr), 0x9407);
    // A known type this time, but the client has an endpoint for Ethereum alone, so the answer is
    // the same as for an unknown type.
    EXPECT_EQ(client.Transactions(WT_polygon, {kA}, &history, nullptr, nullptr), 0x9407);
    std::string source = "old";
    EXPECT_EQ(client.Transactions(WT_ethereum, {kA}, nullptr, nullptr, &source), 0x6AF0);
    EXPECT_EQ(source, "Etherscan");  // written first, also on failure
}

TEST_F(EtherScanHistoryOnServer, SourceLabelTildeAndRefusedQuery)
{
    Route("GET", "/api", "[{\"json\":" + Fixture("etherscan_tokennfttx.json") + "},{\"json\":" +
                             Fixture("etherscan_txlist.json") + "}]");
    // A label of "~" gives success with an empty history, even though the server has records
    // ready. The label still comes back as the source.
    WebServiceEtherScan tilde(nullptr, Explorer(WT_ethereum, "~"), {});
    std::vector<transactionDataS> history;
    std::string source;
    EXPECT_EQ(tilde.Transactions(WT_ethereum, {kA}, &history, nullptr, &source), 0x9000);
    EXPECT_EQ(source, "~");
    EXPECT_TRUE(history.empty());

    // The NFT query refused five times: the plain query still gives its
    // records, and the answer says the history is incomplete.
    ASSERT_TRUE(server_->Reset());
    // The script fixes the number of attempts: five refusals use up the NFT query, and the sixth
    // reply must meet the plain one. With fewer or more attempts the pages would go to the wrong
    // query.
    const std::string refusal = R"({"json":{"status":"0","message":"NOTOK","result":"Max rate limit reached"}})";
    Route("GET", "/api", "[" + refusal + "," + refusal + "," + refusal + "," + refusal + "," + refusal +
                             ",{\"json\":" + Fixture("etherscan_txlist.json") + "}]");
    WebServiceEtherScan client(nullptr, Explorer(), {});
    // 0x91CA still comes with usable records, so a caller must not throw the list away on this
    // code. The four are all from this call, as the list was empty before it.
    EXPECT_EQ(client.Transactions(WT_ethereum, {kA}, &history, nullptr, nullptr), 0x91CA);
    EXPECT_EQ(history.size(), 4u);

    // Any other failure ends the history with nothing appended.
    ASSERT_TRUE(server_->Reset());
    // The first query gets a good page and the second a body that is not JSON. What the first one
    // found must not reach the caller, or half a history would look like a whole one.
    Route("GET", "/api", "[{\"json\":" + Fixture("etherscan_txlist.json") + R"(},{"body":"<html>"}])");
    history.clear();
    EXPECT_EQ(client.Transactions(WT_ethereum, {kA}, &history, nullptr, nullptr), 0x6602);
    EXPECT_TRUE(history.empty());
}

TEST_F(EtherScanHistoryOnServer, DetailsFromNodeAndExplorer)
{
    Route("POST", "/rpc", "[{\"json\":" + Fixture("etherscan_node_transaction.json") +
                              R"(},{"json":{"jsonrpc":"2.0","id":1,"result":null}}])");
    WebServiceEtherScan node(nullptr, {}, Rpc(WT_bsc));
    transactionDataS record;
    // The hash may be given with or without 0x. The request below carries the prefix once, so it
    // is not doubled, and the record's id comes back bare.
    ASSERT_EQ(node.TransactionDetails(WT_bsc, "0x" + Hash('8'), &record, nullptr), 0x9000);
    EXPECT_EQ(record.txId, Hash('8'));
    EXPECT_EQ(record.chainId, 56);
    EXPECT_EQ(server_->Log(1).at(0).body,
              R"({"method":"eth_getTransactionByHash","params":["0x)" + Hash('8') + R"("],"id":1,"jsonrpc":"2.0"})");
    // An unknown hash: null result, record untouched.
    record.txId = "kept";
    EXPECT_EQ(node.TransactionDetails(WT_bsc, Hash('9'), &record, nullptr), 0x6602);
    EXPECT_EQ(record.txId, "kept");
    EXPECT_EQ(node.TransactionDetails(WT_bsc, Hash('9'), nullptr, nullptr), 0x6AF0);

    ASSERT_TRUE(server_->Reset());
    Route("GET", "/api", "[{\"json\":" + Fixture("etherscan_node_transaction.json") + "}]");
    WebServiceEtherScan explorer(nullptr, Explorer(WT_bsc, "BscScan", "56"), {});
    // The explorer's proxy module answers with the same JSON-RPC object as a node, so one fixture
    // serves both ways. The difference lies in the request, a GET with the hash in its query.
    ASSERT_EQ(explorer.TransactionDetails(WT_bsc, "0x" + Hash('8'), &record, nullptr), 0x9000);
    EXPECT_EQ(server_->Log(1).at(0).query,
              Query("&module=proxy&action=eth_getTransactionByHash&txhash=0x" + Hash('8'), "56"));
}

TEST_F(EtherScanHistoryOnServer, Broadcast)
{
    const std::vector<uint8_t> signedTx = {0xf8, 0x6b, 0x04, 0x0a, 0xbe};
    // The buffer serves both ways: it holds the signed bytes on entry and may hold the text of a
    // refusal afterwards, so it is filled anew before each send. The length passed is 5 + 40 = 45
    // bytes. All 45 are sent, the last 40 as zeros, and they leave room for 44 characters of a
    // reply. Any buffer given must have at least 45 bytes.
    const auto send = [&](WebServiceEtherScan& client, uint8_t* buffer, size_t size) {
        std::memset(buffer, 0, size);
        std::memcpy(buffer, signedTx.data(), signedTx.size());
        return client.SendTransaction(WT_ethereum, buffer, signedTx.size() + 40, false);
    };
    const std::string tooLow = R"({"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"nonce too low"}})";
    const std::string almost =
        R"({"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"nonce too low: next nonce 5"}})";
    Route("POST", "/rpc", R"([{"json":{"jsonrpc":"2.0","id":1,"result":"0x)" + Hash('e') + R"("}},{"json":)" +
                              tooLow + R"(},{"json":)" + almost + "}]");
    WebServiceEtherScan node(nullptr, {}, Rpc());
    uint8_t buffer[128];
    EXPECT_EQ(send(node, buffer, sizeof buffer), 0x9000);
    // The signed bytes as upper-case hexadecimal.
    EXPECT_EQ(server_->Log(1).at(0).body, std::string(R"({"method":"eth_sendRawTransaction","params":["0x)") +
                                              "F86B040ABE" + std::string(80, '0') + R"("],"id":1,"jsonrpc":"2.0"})");
    // The second and third sends differ only in the text after "nonce too low". The exact message
    // gets its own code, the longer one 0x6602 and a copy of the body.
    EXPECT_EQ(send(node, buffer, sizeof buffer), 0x6A89);
    EXPECT_EQ(send(node, buffer, sizeof buffer), 0x6602);
    // Cut to the length given less the terminating zero.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer)), almost.substr(0, signedTx.size() + 40 - 1));
    EXPECT_EQ(node.SendTransaction(WT_ethereum, buffer, 0, false), 0x6AF0);
    EXPECT_EQ(node.SendTransaction(WT_ethereum, nullptr, 5, false), 0x6AF0);

    ASSERT_TRUE(server_->Reset());
    Route("GET", "/api", R"([{"json":{"jsonrpc":"2.0","id":1,"result":"0x)" + Hash('e') + R"("}}])");
    WebServiceEtherScan explorer(nullptr, Explorer(), {});
    EXPECT_EQ(send(explorer, buffer, sizeof buffer), 0x9000);
    // Through the explorer the same bytes travel in the query: 5 bytes as 10 digits, then 80 zeros
    // for the other 40.
    EXPECT_EQ(server_->Log(1).at(0).query,
              Query("&module=proxy&action=eth_sendRawTransaction&hex=0xF86B040ABE" + std::string(80, '0')));
    WebServiceEtherScan nothing(nullptr, {}, {});
    EXPECT_EQ(send(nothing, buffer, sizeof buffer), 0x9407);
}

TEST_F(EtherScanHistoryOnServer, StatusFromExplorerAndNode)
{
    // Three hashes: the explorer has a receipt for the first and the third
    // (failed); the second has none and the node shows it without a block.
    Route("GET", "/api", R"([
        {"json":{"status":"1","message":"OK","result":{"isError":"0","status":"1"}}},
        {"json":{"status":"1","message":"OK","result":{"isError":"0","status":""}}},
        {"json":{"jsonrpc":"2.0","id":1,"result":{"hash":"0x2","blockNumber":null}}},
        {"json":{"status":"1","message":"OK","result":{"isError":"1","status":"0"}}}])");
    WebServiceEtherScan explorer(nullptr, Explorer(), {});
    const std::vector<std::string> hashes = {Hash('1'), Hash('2'), Hash('3')};
    // 7 is none of the status values, so an entry that was passed over would show.
    uint8_t statuses[3] = {7, 7, 7};
    ASSERT_EQ(explorer.TransactionStatus(WT_ethereum, hashes, statuses, 3), 0x9000);
    EXPECT_EQ(statuses[0], 1);
    EXPECT_EQ(statuses[1], 2);
    EXPECT_EQ(statuses[2], 3);
    const auto log = server_->Log(4);
    ASSERT_EQ(log.size(), 4u);
    // Three hashes take four requests. Only the second, whose receipt status is empty, needs the
    // extra lookup of the transaction itself; the third follows after it, so the replies must be
    // scripted in that order.
    EXPECT_EQ(log[1].query, Query("&module=transaction&action=gettxreceiptstatus&txhash=0x" + Hash('2')));
    EXPECT_EQ(log[2].query, Query("&module=proxy&action=eth_getTransactionByHash&txhash=0x" + Hash('2')));

    // A reply without the receipt's members ends the loop.
    ASSERT_TRUE(server_->Reset());
    Route("GET", "/api", R"([{"json":{"status":"1","message":"OK","result":"1"}}])");
    // A result of the wrong shape gives 0x6A83, a different code from the 0x6AF0 for an empty list
    // of hashes.
    EXPECT_EQ(explorer.TransactionStatus(WT_ethereum, hashes, statuses, 3), 0x6A83);
    EXPECT_EQ(explorer.TransactionStatus(WT_ethereum, {}, statuses, 3), 0x6AF0);

    // The node: one batch of two calls per hash, answered in reverse order.
    ASSERT_TRUE(server_->Reset());
    Route("POST", "/rpc", R"([{"json":[
        {"jsonrpc":"2.0","id":"2_)" + Hash('2') + R"(","result":{"blockHash":null}},
        {"jsonrpc":"2.0","id":"1_)" + Hash('2') + R"(","result":null},
        {"jsonrpc":"2.0","id":"2_)" + Hash('1') + R"(","result":{"blockHash":"0x9"}},
        {"jsonrpc":"2.0","id":"1_)" + Hash('1') + R"(","result":{"status":"0x1"}}]}])");
    WebServiceEtherScan node(nullptr, {}, Rpc());
    uint8_t two[2] = {7, 7};
    // One hash has the prefix and the other does not. In the request both are prefixed among the
    // parameters and bare in the ids, and the replies are matched by those ids.
    ASSERT_EQ(node.TransactionStatus(WT_ethereum, {"0x" + Hash('1'), Hash('2')}, two, 2), 0x9000);
    EXPECT_EQ(two[0], 1);
    EXPECT_EQ(two[1], 2);
    EXPECT_EQ(server_->Log(1).at(0).body,
              R"([{"method":"eth_getTransactionReceipt","params":["0x)" + Hash('1') + R"("],"id":"1_)" + Hash('1') +
                  R"(","jsonrpc":"2.0"},{"method":"eth_getTransactionByHash","params":["0x)" + Hash('1') +
                  R"("],"id":"2_)" + Hash('1') + R"(","jsonrpc":"2.0"},{"method":"eth_getTransactionReceipt",)" +
                  R"("params":["0x)" + Hash('2') + R"("],"id":"1_)" + Hash('2') +
                  R"(","jsonrpc":"2.0"},{"method":"eth_getTransactionByHash","params":["0x)" + Hash('2') +
                  R"("],"id":"2_)" + Hash('2') + R"(","jsonrpc":"2.0"}])");
}

TEST_F(EtherScanHistoryOnServer, NodeServiceHandsCronosDetailsOver)
{
    // The node service keeps this client as its delegate for the EVM chains
    // it does not serve itself; a whole call reaches the client's node.
    Route("POST", "/rpc", "[{\"json\":" + Fixture("etherscan_node_transaction.json") + "}]");
    // The delegate is held by address, so this client must outlive the node service. Declared
    // first, it is destroyed last.
    WebServiceEtherScan etherScan(nullptr, {}, Rpc(WT_cronos));
    WebServiceQuennic::Delegates delegates;
    delegates.etherScan = &etherScan;
    WebServiceQuennic node(nullptr, delegates, server_->Url(""));
    transactionDataS record;
    ASSERT_EQ(node.TransactionDetails(WT_cronos, Hash('8'), &record, nullptr), 0x9000);
    EXPECT_EQ(record.txId, Hash('8'));
    const auto log = server_->Log(1);
    // A single request, and on the client's own path, shows that the node service passed the call
    // on without first trying its own address.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "/rpc");
    EXPECT_EQ(log[0].body,
              R"({"method":"eth_getTransactionByHash","params":["0x)" + Hash('8') + R"("],"id":1,"jsonrpc":"2.0"})");
}
