// The BNB Smart Chain client: the node provider's transfer history (request
// batch, reply reading, which source a call goes to), the operations it hands
// to the EVM client, and the access token kept out of the log. The node
// provider, the RPC node and the explorer are played by the local HTTPS
// server in their public shapes (JSON-RPC 2.0 batches, Etherscan API).

#include "devicelib/webservice/WebServiceBscTrace.h"
#include "config/MakerConfig.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "shared/tools/TSTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A made-up access token (32 lower-case hexadecimal digits, as the provider
// issues them).
constexpr const char* kToken = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
constexpr const char* kLabel = "bsc-provider.test";
const auto kBscErc20 = static_cast<walletTypeE>(WT_bscErc20Custom);
const auto kBscErc721 = static_cast<walletTypeE>(WT_bscErc721Custom);
const auto kBscBuiltInErc20 = static_cast<walletTypeE>(0x03003000);  // ERC-20 bits, no custom bit

const std::string kAlice = "8894e0a0c962cb723c1976a4421c95949be2d4e3";
const std::string kBob = "3f349bbafec1551819b8be1efea2fc46ca749aa1";
const std::string kCake = "0e09fabb73bd3ade0a17ecc321fd13a19e81ce82";  // a token contract

rapidjson::Document Parse(const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json.c_str());
    EXPECT_FALSE(document.HasParseError()) << json;
    return document;
}

// One transfer as the provider lists it; fields are replaced or removed by
// name to make the malformed rows of a table.
std::string Transfer(const std::string& hash, const std::string& from, const std::string& to,
                     const std::string& value, const std::string& contract = "",
                     const std::string& extra = "")
{
    std::string json = R"({"category":"external","blockNum":"0x1a2b3c","hash":")" + hash + R"(","from":")" + from
                       + R"(","to":")" + to + R"(","value":")" + value
                       + R"(","gas":21000,"gasPrice":5000000000,"blockTimeStamp":1676270432,"gasUsed":21000,)"
                       + R"("receiptsStatus":1)";
    if (!contract.empty())
        json += R"(,"contractAddress":")" + contract + "\"";
    return json + extra + "}";
}

// The transfer with a failed receipt.
std::string Failed(std::string transfer)
{
    transfer.replace(transfer.find("\"receiptsStatus\":1"), 18, "\"receiptsStatus\":0");
    return transfer;
}

// One batch reply element: {"jsonrpc":"2.0","id":...,"result":{"transfers":[...]}}.
std::string Element(const std::string& id, const std::vector<std::string>& transfers)
{
    std::string joined;
    for (const std::string& t : transfers)
        joined += (joined.empty() ? "" : ",") + t;
    return R"({"jsonrpc":"2.0","id":")" + id + R"(","result":{"transfers":[)" + joined + R"(],"pageKey":""}})";
}

std::string Batch(const std::vector<std::string>& elements)
{
    std::string joined;
    for (const std::string& e : elements)
        joined += (joined.empty() ? "" : ",") + e;
    return "[" + joined + "]";
}

std::string Hash(char c) { return "0x" + std::string(64, c); }

const transactionDataS* Find(const std::vector<transactionDataS>& list, const std::string& id)
{
    for (const transactionDataS& r : list)
        if (r.txId == id)
            return &r;
    return nullptr;
}

std::vector<transactionDataS> Values(const std::unordered_map<std::string, transactionDataS>& records)
{
    std::vector<transactionDataS> out;
    for (const auto& [id, record] : records)
        out.push_back(record);
    return out;
}

// The built-in rows of the BNB Smart Chain endpoints; the URLs point at the
// local server once it runs.
class TestOwner final : public WebServiceOwner {
public:
    std::optional<endpointSettingS> DefaultEndpointSetting(walletTypeE walletType, bool rpc) override
    {
        if (walletType != WT_bsc)
            return std::nullopt;
        if (rpc)
            return rpcRow;
        return explorerRow;
    }
    std::string TransferOutAddress(walletTypeE, const std::string& hex) override { return "bridge:" + hex; }

    std::optional<endpointSettingS> explorerRow;
    std::optional<endpointSettingS> rpcRow;
};

WebService::EndpointSettingsMap Map(const endpointSettingS& setting) { return {{WT_bsc, setting}}; }

} // namespace

// ---------------------------------------------------------------------------
// The request
// ---------------------------------------------------------------------------

TEST(BscTraceRequest, CategoriesPerWalletType)
{
    struct Row {
        walletTypeE type;
        std::string contract;
        std::vector<std::string> categories;
    } rows[] = {
        {WT_bsc, "", {"external", "721"}},  // the coin: external and NFT transfers
        {kBscErc20, kCake, {"20"}},
        {kBscErc721, "", {"721"}},
        // An NFT contract must still ask for NFT transfers; "20" would list none.
        {kBscErc721, kCake, {"721"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(WebServiceBscTrace::HistoryCategories(row.type, row.contract), row.categories);
    }
}

TEST(BscTraceRequest, BatchIsJsonRpcWithTheAddressesAsIds)
{
    // JSON-RPC 2.0 batch: members in the order method, params, id, jsonrpc;
    // the id is the address as the caller gave it, the parameter carries
    // exactly one "0x".
    const std::string expected =
        R"([{"method":"nr_getTransactionByAddress","params":[{"category":["external","721"],"addressType":null,)"
        R"("address":"0x)" + kAlice + R"(","order":"desc","excludeZeroValue":false,"maxCount":"0x3e8"}],)"
        R"("id":")" + kAlice + R"(","jsonrpc":"2.0"},)"
        R"({"method":"nr_getTransactionByAddress","params":[{"category":["external","721"],"addressType":null,)"
        R"("address":"0x)" + kBob + R"(","order":"desc","excludeZeroValue":false,"maxCount":"0x3e8"}],)"
        R"("id":"0x)" + kBob + R"(","jsonrpc":"2.0"}])";
    EXPECT_EQ(WebServiceBscTrace::HistoryBatch({kAlice, "0x" + kBob}, {"external", "721"}), expected);

    // Caller text cannot change the request's shape.
    const std::string hostile = "\"],\"x\":[\"";
    const rapidjson::Document parsed = Parse(WebServiceBscTrace::HistoryBatch({hostile}, {"20"}));
    ASSERT_TRUE(parsed.IsArray());
    ASSERT_EQ(parsed.Size(), 1u);
    EXPECT_EQ(std::string(parsed[0]["id"].GetString()), hostile);
    EXPECT_EQ(parsed[0].MemberCount(), 4u);
}

TEST(BscTraceRequest, LoggedUrlHidesTheAccessToken)
{
    struct Row {
        std::string url;
        std::string shown;
    } rows[] = {
        {"https://bsc-mainnet.provider.test/v1/" + std::string(kToken), "https://bsc-mainnet.provider.test/v1/***"},
        {"https://127.0.0.1:8443/v1/" + std::string(kToken) + "?x=1", "https://127.0.0.1:8443/v1/***"},
        {"https://host.test/other/" + std::string(kToken), "https://host.test/***"},
        {"https://host.test", "https://host.test"},
        {"no url at all " + std::string(kToken), "***"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(WebServiceBscTrace::RedactProviderUrl(row.url), row.shown);
    }
}

// ---------------------------------------------------------------------------
// Reading a reply
// ---------------------------------------------------------------------------

class BscTraceReader : public ::testing::Test {
protected:
    BscTraceReader()
        : client(nullptr, Map({"https://127.0.0.1:1/v2/api", "Etherscan", "k", "56"}), {})
    {
    }
    std::vector<transactionDataS> Read(walletTypeE type, const std::string& reply, const std::string& contract = "",
                                       uint16_t expected = 0x9000)
    {
        std::unordered_map<std::string, transactionDataS> records;
        EXPECT_EQ(client.ReadTransfers(type, Parse(reply), contract, records), expected);
        return Values(records);
    }
    WebServiceBscTrace client;
};

TEST_F(BscTraceReader, OneCoinTransferBecomesOneRecord)
{
    // 0xde0b6b3a7640000 = 10^18 wei, one BNB.
    const auto list = Read(WT_bsc, Batch({Element(kAlice, {Transfer(Hash('a'), "0x" + kAlice, "0x" + kBob,
                                                                      "0xde0b6b3a7640000")})}));
    ASSERT_EQ(list.size(), 1u);
    const transactionDataS& r = list[0];
    EXPECT_EQ(r.txId, std::string(64, 'a'));
    EXPECT_EQ(r.feeUnits, 21000u);
    EXPECT_EQ(r.feePrice, 5000000000u);
    EXPECT_EQ(r.confirmations, 20u);
    EXPECT_EQ(r.time, 1676270432);
    EXPECT_EQ(r.chainId, 56);
    EXPECT_EQ(r.nonce, 0);
    EXPECT_EQ(r.size, 0u);
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.inputs.size(), 1u);
    ASSERT_EQ(r.outputs.size(), 1u);
    EXPECT_EQ(r.inputs[0].address, kAlice);
    EXPECT_EQ(r.inputs[0].amount, uint256_t(1000000000000000000ull));
    EXPECT_EQ(r.inputs[0].operation, "");
    EXPECT_EQ(r.inputs[0].memo, "");
    EXPECT_EQ(r.outputs[0].address, kBob);
    EXPECT_EQ(r.outputs[0].amount, uint256_t(1000000000000000000ull));
    EXPECT_EQ(r.outputs[0].operation, "");
}

TEST_F(BscTraceReader, MalformedTransfersAreSkipped)
{
    const std::string from = "0x" + kAlice;
    const std::string to = "0x" + kBob;
    // Each row breaks one member; the good transfer beside it is read.
    const std::string good = Transfer(Hash('1'), from, to, "5");
    struct Row {
        const char* why;
        std::string transfer;
    } rows[] = {
        {"no hash", R"({"from":"0x11","to":"0x22","value":"1","gas":1,"gasPrice":1,"blockTimeStamp":1,)"
                    R"("gasUsed":1,"receiptsStatus":1})"},
        {"value as number", R"({"hash":"0xab","from":"0x11","to":"0x22","value":1,"gas":1,"gasPrice":1,)"
                            R"("blockTimeStamp":1,"gasUsed":1,"receiptsStatus":1})"},
        {"fractional receipt status", R"({"hash":"0xab","from":"0x11","to":"0x22","value":"1","gas":1,)"
                                      R"("gasPrice":1,"blockTimeStamp":1,"gasUsed":1,"receiptsStatus":1.5})"},
        {"no gasUsed", R"({"hash":"0xab","from":"0x11","to":"0x22","value":"1","gas":1,"gasPrice":1,)"
                       R"("blockTimeStamp":1,"receiptsStatus":1})"},
        {"to is null", R"({"hash":"0xab","from":"0x11","to":null,"value":"1","gas":1,"gasPrice":1,)"
                       R"("blockTimeStamp":1,"gasUsed":1,"receiptsStatus":1})"},
        {"not an object", R"("0xab")"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const auto list = Read(WT_bsc, Batch({Element(kAlice, {row.transfer, good})}));
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].txId, std::string(64, '1'));
    }
}

TEST_F(BscTraceReader, ValuesAndGasThatAreNoNumberOrDoNotFitLeaveTheTransferOut)
{
    // The value is decimal or "0x" text of at most 256 bits; the gas words
    // are JSON integers of at most 64 bits. A transfer with any other value
    // is left out and counted; the good transfers around it stay.
    const std::string good = Transfer(Hash('1'), "0x" + kAlice, "0x" + kBob, "5");
    const auto transfer = [](const std::string& value, const std::string& gas, const std::string& gasPrice,
                             const std::string& gasUsed) {
        return R"({"hash":"0xab","from":"0x11","to":"0x22","value":")" + value + R"(","gas":)" + gas
               + R"(,"gasPrice":)" + gasPrice + R"(,"blockTimeStamp":1,"gasUsed":)" + gasUsed
               + R"(,"receiptsStatus":1})";
    };
    const std::string over64 = "18446744073709551621";  // 2^64 + 5
    const struct {
        const char* why;
        std::string transfer;
    } rows[] = {
        {"value not a number", transfer("12x", "1", "1", "1")},
        {"value empty", transfer("", "1", "1", "1")},
        {"value negative", transfer("-1", "1", "1", "1")},
        {"value with a fraction", transfer("0.5", "1", "1", "1")},
        {"value in exponent form", transfer("1e18", "1", "1", "1")},
        {"value beyond 256 bits", transfer("0x1" + std::string(64, '0'), "1", "1", "1")},
        {"gas as text", transfer("1", "\"21000\"", "1", "1")},
        {"gas beyond 64 bits", transfer("1", over64, "1", "1")},
        {"gas price negative", transfer("1", "1", "-1", "1")},
        {"gas price with a fraction", transfer("1", "1", "1.5", "1")},
        {"gas price in exponent form", transfer("1", "1", "5e9", "1")},
        {"gas used null", transfer("1", "1", "1", "null")},
    };
    const std::string other = Transfer(Hash('2'), "0x" + kBob, "0x" + kAlice, "7");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        std::unordered_map<std::string, transactionDataS> records;
        size_t leftOut = 0;
        ASSERT_EQ(client.ReadTransfers(WT_bsc, Parse(Batch({Element(kAlice, {good, row.transfer, other})})), "",
                                       records, &leftOut),
                  0x9000);
        EXPECT_EQ(leftOut, 1u);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records.count(std::string(64, '1')), 1u);
        EXPECT_EQ(records.count(std::string(64, '2')), 1u);
        EXPECT_EQ(records.count("ab"), 0u);
    }
    const auto list = Read(WT_bsc, Batch({Element(kAlice, {transfer("0x" + std::string(64, 'f'), "18446744073709551615",
                                                                     "18446744073709551615", "1")})}));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].inputs.at(0).amount, ~uint256_t(0));
    EXPECT_EQ(list[0].feeUnits, UINT64_MAX);
    EXPECT_EQ(list[0].feePrice, UINT64_MAX);
}

TEST_F(BscTraceReader, ElementsWithoutTransfersAndRootsThatAreNoBatch)
{
    const std::string good = Transfer(Hash('1'), "0x" + kAlice, "0x" + kBob, "5");
    // Elements that hold no readable list give nothing, the others still count.
    const std::string elements[] = {
        R"(7)",
        R"({"jsonrpc":"2.0","id":1,"result":{"transfers":[)" + good + "]}}",       // id not a string
        R"({"jsonrpc":"2.0","id":"x","error":{"code":-32000,"message":"busy"}})",  // an error element
        R"({"jsonrpc":"2.0","id":"x","result":[)" + good + "]}",                  // result not an object
        R"({"jsonrpc":"2.0","id":"x","result":{"transfers":{}}})",
        R"({"jsonrpc":"2.0","id":"x","result":{"transfers":[]}})",
    };
    for (const std::string& element : elements) {
        SCOPED_TRACE(element);
        EXPECT_TRUE(Read(WT_bsc, Batch({element})).empty());
        EXPECT_EQ(Read(WT_bsc, Batch({element, Element(kBob, {good})})).size(), 1u);
    }
    EXPECT_TRUE(Read(WT_bsc, "[]").empty());
    EXPECT_TRUE(Read(WT_bsc, R"({"result":[]})", "", 0x6A80).empty());
}

TEST_F(BscTraceReader, ContractTextsStatusAndTheLastTransferOfAHash)
{
    const std::string from = "0x" + kAlice;
    const std::string to = "0x" + kBob;
    const std::string zero = "0x0000000000000000000000000000000000000000";
    const auto list = Read(
        WT_bsc,
        Batch({Element(kAlice,
                       {// BNB itself under the zero contract: no contract text.
                        Transfer(Hash('1'), from, to, "10", zero),
                        // A failed transfer.
                        Failed(Transfer(Hash('2'), from, to, "11")),
                        // Same hash twice: the one read last stands.
                        Transfer(Hash('3'), from, to, "12"),
                        Transfer(Hash('3'), to, from, "13", "0x" + kCake)}),
               // Replies may come in any order; every element is read.
               Element(kBob, {Transfer(Hash('4'), to, from, "0x0f")})}));
    ASSERT_EQ(list.size(), 4u);
    const transactionDataS* bnb = Find(list, std::string(64, '1'));
    ASSERT_NE(bnb, nullptr);
    EXPECT_EQ(bnb->inputs[0].operation, "");
    const transactionDataS* failed = Find(list, std::string(64, '2'));
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->status, 3);
    const transactionDataS* twice = Find(list, std::string(64, '3'));
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->inputs.size(), 1u) << "replaced, not merged";
    EXPECT_EQ(twice->inputs[0].address, kBob);
    EXPECT_EQ(twice->inputs[0].amount, uint256_t(13));
    EXPECT_EQ(twice->inputs[0].operation, kCake);
    const transactionDataS* other = Find(list, std::string(64, '4'));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->outputs[0].amount, uint256_t(15));
}

TEST_F(BscTraceReader, DuplicateKeysInTheReplyAreReadOnce)
{
    // A JSON object with a repeated member (RFC 8259, section 4, leaves the
    // meaning open): the reader takes one of them and does not fail.
    const auto list = Read(WT_bsc, R"([{"id":"a","id":"b","result":{"transfers":[)"
                                       + Transfer(Hash('1'), "0x11", "0x22", "1") + "]}}]");
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(BscTraceReader, ContractFilterIgnoresLetterCase)
{
    const std::string from = "0x" + kAlice;
    const std::string to = "0x" + kBob;
    // The caller's filter is upper case with "0x"; the client passes it on
    // without "0x" (TSTools::no0x); the provider writes lower case.
    std::string upper = kCake;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    const std::string contract = TSTools::no0x("0x" + upper);
    const auto list = Read(kBscErc20,
                           Batch({Element(kAlice, {Transfer(Hash('1'), from, to, "100", "0x" + kCake),
                                                   Transfer(Hash('2'), from, to, "200", "0x" + kAlice),
                                                   Transfer(Hash('3'), from, to, "300")})}),
                           contract);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].txId, std::string(64, '1'));
    EXPECT_EQ(list[0].inputs[0].operation, kCake) << "the provider's text, without 0x";
    EXPECT_EQ(list[0].outputs[0].operation, "");
}

TEST_F(BscTraceReader, CallDataIsDecodedForCoinHistoryOnly)
{
    // transfer(address,uint256) of 0x2a tokens to kBob.
    const std::string call = ",\"input\":\"0xa9059cbb000000000000000000000000" + kBob
                             + "000000000000000000000000000000000000000000000000000000000000002a\"";
    const std::string from = "0x" + kAlice;
    const std::string contractTo = "0x" + kCake;

    auto coin = Read(WT_bsc, Batch({Element(kAlice, {Transfer(Hash('1'), from, contractTo, "0", "", call),
                                                     Transfer(Hash('2'), from, contractTo, "0", "", R"(,"input":"0x")"),
                                                     Transfer(Hash('3'), from, contractTo, "7", "0x" + kCake, call)})}));
    ASSERT_EQ(coin.size(), 3u);
    const transactionDataS* decoded = Find(coin, std::string(64, '1'));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->outputs[0].operation, "TRANSFER");
    EXPECT_EQ(decoded->outputs[0].address, kBob);
    EXPECT_EQ(decoded->outputs[0].amount, uint256_t(42));
    EXPECT_EQ(Find(coin, std::string(64, '2'))->outputs[0].operation, "") << "\"0x\" is no call";
    EXPECT_EQ(Find(coin, std::string(64, '3'))->outputs[0].operation, "") << "a token transfer is not decoded";

    // With a contract filter nothing is decoded.
    auto token = Read(kBscErc20, Batch({Element(kAlice, {Transfer(Hash('1'), from, contractTo, "9",
                                                                  "0x" + kCake, call)})}),
                      kCake);
    ASSERT_EQ(token.size(), 1u);
    EXPECT_EQ(token[0].outputs[0].operation, "");
    EXPECT_EQ(token[0].outputs[0].amount, uint256_t(9));

    // ERC-721: every transfer is a safeTransferFrom, with or without contract.
    for (const std::string& filter : {std::string(), kCake}) {
        auto nft = Read(kBscErc721, Batch({Element(kAlice, {Transfer(Hash('1'), from, kBob, "0x2a",
                                                                     "0x" + kCake, call)})}),
                        filter);
        ASSERT_EQ(nft.size(), 1u);
        EXPECT_EQ(nft[0].outputs[0].operation, "SAFETRANSFERFROM");
        EXPECT_EQ(nft[0].outputs[0].amount, uint256_t(42));
    }
}

TEST(BscTraceReaderEdges, ShortAddressesAndChainIds)
{
    // "from"/"to" of fewer than two characters leave an empty address
    // instead of reading before the text.
    struct Row {
        std::string chainId;
        int64_t expected;
    } rows[] = {
        {"56", 56},
        {"", WebServiceBscTrace::kUnknownChainId},
        {"0x38", WebServiceBscTrace::kUnknownChainId},
        {"-1", WebServiceBscTrace::kUnknownChainId},
        {"99999999999999999999", WebServiceBscTrace::kUnknownChainId},
        {"9223372036854775807", 9223372036854775807},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chainId);
        WebServiceBscTrace client(nullptr, Map({"https://127.0.0.1:1/v2/api", "Etherscan", "k", row.chainId}), {});
        std::unordered_map<std::string, transactionDataS> records;
        const std::string reply = Batch({Element("a", {Transfer("x", "1", "", "7")})});
        ASSERT_EQ(client.ReadTransfers(WT_bsc, Parse(reply), "", records), 0x9000);
        ASSERT_EQ(records.size(), 1u);
        const transactionDataS& r = records.begin()->second;
        EXPECT_EQ(r.txId, "x");
        EXPECT_EQ(r.inputs[0].address, "");
        EXPECT_EQ(r.outputs[0].address, "");
        EXPECT_EQ(r.chainId, row.expected);
    }

    // A time stamp beyond the signed range is no time.
    WebServiceBscTrace client(nullptr, {}, {});
    std::unordered_map<std::string, transactionDataS> records;
    std::string transfer = Transfer(Hash('1'), "0x11", "0x22", "1");
    transfer.replace(transfer.find("1676270432"), 10, "18446744073709551615");
    ASSERT_EQ(client.ReadTransfers(WT_bsc, Parse(Batch({Element("a", {transfer})})), "", records), 0x9000);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.begin()->second.time, -1);
    EXPECT_EQ(records.begin()->second.chainId, WebServiceBscTrace::kUnknownChainId) << "no explorer setting";
}

// ---------------------------------------------------------------------------
// Against the local server
// ---------------------------------------------------------------------------

namespace {

using wstest::gLog;
using wstest::gLogMutex;
using wstest::CaptureLog;
using BalanceAnswer = wstest::BalanceWaiter;

class BscTraceOnServer : public wstest::ServerTest {
protected:
    // Tests that read the log start the client with it themselves.
    HttpLogFunction ClientLog() const override { return nullptr; }
    // The client's real retry waits stay in place here.
    bool ZeroRetryWait() const override { return false; }

    void SetUp() override
    {
        ServerTest::SetUp();
        if (HasFatalFailure())
            return;
        owner.explorerRow = endpointSettingS{server_->Url("/v2/api"), "Etherscan", "explorer-key", "56"};
        owner.rpcRow = endpointSettingS{server_->Url("/rpc"), "Binance", "", ""};
    }

    // The built-in rows as the providers hand them over: not customised.
    std::unique_ptr<WebServiceBscTrace> Client(std::optional<endpointSettingS> explorer,
                                               std::optional<endpointSettingS> rpc)
    {
        WebService::EndpointSettingsMap explorerMap;
        WebService::EndpointSettingsMap rpcMap;
        if (explorer)
            explorerMap[WT_bsc] = *explorer;
        if (rpc)
            rpcMap[WT_bsc] = *rpc;
        auto client = std::make_unique<WebServiceBscTrace>(&owner, explorerMap, rpcMap);
        client->SetNodeProvider(ProviderUrl(), kLabel);
        return client;
    }
    std::unique_ptr<WebServiceBscTrace> BuiltIn() { return Client(owner.explorerRow, owner.rpcRow); }

    static std::string ProviderPath() { return std::string("/v1/") + kToken; }
    static std::string ProviderUrl() { return server_->Url(ProviderPath()); }
    static bool Script(const std::string& routes) { return server_->Script(R"({"routes":[)" + routes + "]}"); }
    static std::string Route(const std::string& method, const std::string& path, const std::string& replies)
    {
        return R"({"method":")" + method + R"(","path":")" + path + R"(","replies":[)" + replies + "]}";
    }
    static std::string Json(const std::string& json) { return R"({"json":)" + json + "}"; }

    TestOwner owner;
};

} // namespace

TEST_F(BscTraceOnServer, BuiltInTableHistoryFromTheProviderBalancesFromTheNode)
{
    const std::string reply =
        Batch({Element(kBob, {Transfer(Hash('b'), "0x" + kBob, "0x" + kAlice, "0x1")}),  // answers out of order
               Element(kAlice, {Transfer(Hash('a'), "0x" + kAlice, "0x" + kBob, "0x2")})});
    ASSERT_TRUE(Script(Route("POST", ProviderPath(), Json(reply)) + ","
                       + Route("POST", "/rpc",
                               Json(R"([{"jsonrpc":"2.0","id":")" + kAlice + R"(","result":"0x1bc16d674ec80000"}])"))));
    auto client = BuiltIn();

    std::vector<transactionDataS> list(1);  // what the caller held stays
    list[0].txId = "held";
    std::string source;
    ASSERT_EQ(client->Transactions(WT_bsc, {kAlice, kBob}, &list, nullptr, &source), 0x9000);
    EXPECT_EQ(source, kLabel);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].txId, "held");
    EXPECT_NE(Find(list, std::string(64, 'a')), nullptr);
    EXPECT_NE(Find(list, std::string(64, 'b')), nullptr);

    auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].path, ProviderPath());
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(log[0].body, WebServiceBscTrace::HistoryBatch({kAlice, kBob}, {"external", "721"}));

    // The balance goes to the RPC node; its completion runs once.
    ASSERT_TRUE(server_->Reset());
    BalanceAnswer answer;
    ASSERT_EQ(client->Balance(WT_bsc, {kAlice}, "", answer.Completion()), 0x9000);
    ASSERT_TRUE(answer.Wait());
    std::this_thread::sleep_for(100ms);
    {
        std::lock_guard lock(answer.mutex);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.status, 0x9000);
        ASSERT_EQ(answer.map.count(kAlice), 1u);
        EXPECT_EQ(answer.map.at(kAlice).wide.balance[0], 2000000000000000000ull);
    }
    log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "/rpc");

    // Unspent outputs: one per history record, the source text untouched.
    ASSERT_TRUE(server_->Reset());
    std::vector<unspentOutputS> outputs;
    char text[128] = "untouched";
    ASSERT_EQ(client->UnspentTransactions(WT_bsc, {kAlice, kBob}, &outputs, false, text), 0x9000);
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_STREQ(text, "untouched");
    for (const unspentOutputS& output : outputs) {
        EXPECT_EQ(output.outputIndex, 0u);
        EXPECT_EQ(output.address, "");
        EXPECT_EQ(output.amount, uint256_t(output.txId == std::string(64, 'a') ? 2 : 1));
    }
    EXPECT_EQ(server_->Log(1).size(), 1u);
}

TEST_F(BscTraceOnServer, CustomisedExplorerAnswersTheHistory)
{
    const std::string empty = Json(R"({"status":"0","message":"No transactions found","result":[]})");
    ASSERT_TRUE(Script(Route("GET", "/v2/api", empty) + "," + Route("POST", ProviderPath(), Json("[]"))));
    // Another source label than the built-in row: customised.
    auto client = Client(endpointSettingS{server_->Url("/v2/api"), "MyScan", "explorer-key", "56"}, owner.rpcRow);
    std::vector<transactionDataS> list;
    std::string source;
    ASSERT_EQ(client->Transactions(WT_bsc, {kAlice}, &list, nullptr, &source), 0x9000);
    EXPECT_EQ(source, "MyScan");
    const auto log = server_->Log(2);
    ASSERT_FALSE(log.empty());
    for (const auto& request : log) {
        EXPECT_EQ(request.path, "/v2/api");
        EXPECT_EQ(request.method, "GET");
    }

    // The chain's customisation also holds for its custom tokens.
    ASSERT_TRUE(server_->Reset());
    ASSERT_EQ(client->Transactions(kBscErc20, {kAlice}, &list, kCake.c_str(), &source), 0x9000);
    for (const auto& request : server_->Log(1))
        EXPECT_EQ(request.path, "/v2/api");
}

TEST_F(BscTraceOnServer, WithoutNodeOrCustomExplorerOnlyTheHistoryIsServed)
{
    ASSERT_TRUE(Script(Route("POST", ProviderPath(),
                             Json(Batch({Element(kAlice, {Transfer(Hash('a'), "0x11", "0x22", "1")})})))));
    auto client = Client(owner.explorerRow, std::nullopt);

    BalanceAnswer answer;
    EXPECT_EQ(client->Balance(WT_bsc, {kAlice}, "", answer.Completion()), 0x6D00);
    balanceReply replies[2];
    EXPECT_EQ(client->SpenderBalance(kBscErc20, {kAlice}, replies, 2, kCake, kBob), 0x6D00);

    // Argument checks come first, then the refusal.
    transactionDataS details;
    EXPECT_EQ(client->TransactionDetails(WT_bsc, std::string(64, 'a'), nullptr, nullptr), 0x6AF0);
    EXPECT_EQ(client->TransactionDetails(WT_bsc, std::string(64, 'a'), &details, nullptr), 0x6D00);
    uint8_t signedTx[4] = {1, 2, 3, 4};
    EXPECT_EQ(client->SendTransaction(WT_bsc, nullptr, 4, false), 0x6AF0);
    EXPECT_EQ(client->SendTransaction(WT_bsc, signedTx, 0, false), 0x6AF0);
    EXPECT_EQ(client->SendTransaction(WT_bsc, signedTx, 4, false), 0x6D00);
    uint64_t nonce = 0;
    EXPECT_EQ(client->OutboundTransactionsCount(WT_bsc, kAlice, nullptr), 0x6AF0);
    EXPECT_EQ(client->OutboundTransactionsCount(WT_bsc, kAlice, &nonce), 0x6D00);
    uint8_t statuses[3] = {0xAA, 0xAA, 0xAA};
    EXPECT_EQ(client->TransactionStatus(WT_bsc, {"a"}, nullptr, 3), 0x6AF0);
    EXPECT_EQ(client->TransactionStatus(WT_bsc, {}, statuses, 3), 0x6AF0);
    EXPECT_EQ(statuses[0], 0xAA);
    EXPECT_EQ(client->TransactionStatus(WT_bsc, {"a", "b"}, statuses, 3), 0x6D00);
    EXPECT_EQ(statuses[0], 0);
    EXPECT_EQ(statuses[2], 0) << "all of count, not only one per hash";

    // The history still comes from the provider.
    std::vector<transactionDataS> list;
    ASSERT_EQ(client->Transactions(WT_bsc, {kAlice}, &list, nullptr, nullptr), 0x9000);
    EXPECT_EQ(list.size(), 1u);
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u) << "nothing but the history reached a server";
    EXPECT_EQ(log[0].path, ProviderPath());
    std::this_thread::sleep_for(100ms);
    std::lock_guard lock(answer.mutex);
    EXPECT_EQ(answer.calls, 0) << "a refused balance never completes";
}

TEST(BscTraceConfiguration, TheProviderComesFromTheMakerConfiguration)
{
    // Test builds configure a provider on the loopback host; a null output
    // shows its label without sending anything.
    WebServiceBscTrace client(nullptr, {}, {});
    std::string source;
    EXPECT_EQ(client.Transactions(WT_bsc, {kAlice}, nullptr, nullptr, &source), 0x6AF0);
    EXPECT_EQ(source, MAKER_BSC_NODE_PROVIDER_LABEL);
    EXPECT_EQ(std::string(MAKER_BSC_NODE_PROVIDER_URL).rfind("https://127.0.0.1/v1/", 0), 0u);
}

TEST_F(BscTraceOnServer, ArgumentChecksAndTheMissingProvider)
{
    ASSERT_TRUE(Script(Route("POST", ProviderPath(), Json("[]"))));
    auto client = BuiltIn();
    std::vector<transactionDataS> list;
    std::string source;
    struct Row {
        const char* why;
        walletTypeE type;
        const char* filter;
        bool nullOutput;
        uint16_t status;
    } rows[] = {
        {"null output", WT_bsc, nullptr, true, 0x6AF0},
        {"built-in token", kBscBuiltInErc20, kCake.c_str(), false, 0x9407},
        {"ERC-20 without contract", kBscErc20, nullptr, false, 0x6AF0},
        {"ERC-20 with an empty contract", kBscErc20, "", false, 0x6AF0},
        {"ERC-20 with an odd-length contract", kBscErc20, "0xabc", false, 0x6AF0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        source = "before";
        EXPECT_EQ(client->Transactions(row.type, {kAlice}, row.nullOutput ? nullptr : &list, row.filter, &source),
                  row.status);
        EXPECT_EQ(source, kLabel) << "the source label is set first";
    }
    // No address: nothing to ask.
    EXPECT_EQ(client->Transactions(WT_bsc, {}, &list, nullptr, nullptr), 0x9000);
    // A build without a provider answers without a request.
    client->SetNodeProvider("", "");
    EXPECT_EQ(client->Transactions(WT_bsc, {kAlice}, &list, nullptr, &source), 0x9407);
    EXPECT_EQ(source, "");
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(server_->Log(0).empty());
}

TEST_F(BscTraceOnServer, TokenHistoryWithAnUpperCaseFilter)
{
    std::string upper = kCake;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    const std::string filter = "0x" + upper;
    ASSERT_TRUE(Script(Route("POST", ProviderPath(),
                             Json(Batch({Element(kAlice, {Transfer(Hash('1'), "0x" + kAlice, "0x" + kBob, "100",
                                                                   "0x" + kCake),
                                                          Transfer(Hash('2'), "0x" + kAlice, "0x" + kBob, "5")})})))));
    auto client = BuiltIn();
    std::vector<transactionDataS> list;
    ASSERT_EQ(client->Transactions(kBscErc20, {kAlice}, &list, filter.c_str(), nullptr), 0x9000);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].txId, std::string(64, '1'));
    EXPECT_EQ(list[0].inputs[0].amount, uint256_t(100));
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].body, WebServiceBscTrace::HistoryBatch({kAlice}, {"20"}));
}

TEST_F(BscTraceOnServer, FailedRepliesAppendNothing)
{
    struct Row {
        const char* why;
        std::string reply;
        uint16_t status;
    } rows[] = {
        {"not JSON", R"({"body":"<html>bad gateway</html>","status":502})", 0x6602},
        {"JSON-RPC error", Json(R"({"jsonrpc":"2.0","id":null,"error":{"code":-32600,"message":"invalid"}})"), 0x6602},
        {"an object result", Json(R"({"jsonrpc":"2.0","id":1,"result":{"transfers":[]}})"), 0x6A80},
        {"invalid key", Json(R"({"status":"0","message":"NOTOK","result":"Invalid API Key"})"), 0x911C},
    };
    auto client = BuiltIn();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        ASSERT_TRUE(Script(Route("POST", ProviderPath(), row.reply)));
        std::vector<transactionDataS> list(1);
        EXPECT_EQ(client->Transactions(WT_bsc, {kAlice}, &list, nullptr, nullptr), row.status);
        EXPECT_EQ(list.size(), 1u);
    }
    // No HTTP reply at all.
    client->SetNodeProvider(server_->ClosedUrl(ProviderPath()), kLabel);
    std::vector<transactionDataS> list;
    EXPECT_EQ(client->Transactions(WT_bsc, {kAlice}, &list, nullptr, nullptr), 0x6385);
    EXPECT_TRUE(list.empty());
}

TEST_F(BscTraceOnServer, ARefusedQueryIsAskedAgain)
{
    const std::string refused = Json(R"({"status":"0","message":"NOTOK","result":"Max rate limit reached"})");
    const std::string good = Json(Batch({Element(kAlice, {Transfer(Hash('a'), "0x11", "0x22", "1")})}));
    ASSERT_TRUE(Script(Route("POST", ProviderPath(), refused + "," + good)));
    auto client = BuiltIn();
    std::vector<transactionDataS> list;
    ASSERT_EQ(client->Transactions(WT_bsc, {kAlice}, &list, nullptr, nullptr), 0x9000);
    EXPECT_EQ(list.size(), 1u);
    const auto log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].body, log[0].body) << "the same request again";
    EXPECT_GE(log[1].timeMs - log[0].timeMs, 450.0);
}

TEST_F(BscTraceOnServer, TheAccessTokenNeverReachesTheLog)
{
    {
        std::lock_guard lock(gLogMutex);
        gLog.clear();
    }
    ASSERT_TRUE(HttpAsioClient::Start(CaptureLog));
    ASSERT_TRUE(Script(Route("POST", ProviderPath(),
                             Json(Batch({Element(kAlice, {Transfer(Hash('a'), "0x11", "0x22", "1")})})))));
    auto client = BuiltIn();
    std::vector<transactionDataS> list;
    const uint16_t status = client->Transactions(WT_bsc, {kAlice}, &list, nullptr, nullptr);
    ASSERT_TRUE(HttpAsioClient::Start(nullptr));
    ASSERT_EQ(status, 0x9000);

    std::lock_guard lock(gLogMutex);
    bool opened = false;
    bool replied = false;
    for (const std::string& line : gLog) {
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
        if (line == "OPEN URL - Data: " + server_->Url("/v1/***") + " (-1)")
            opened = true;
        if (line.rfind("REPLY - Data: [", 0) == 0 && line.size() > 6 && line.substr(line.size() - 6) == " - 200")
            replied = true;
    }
    EXPECT_TRUE(opened);
    EXPECT_TRUE(replied);
}
