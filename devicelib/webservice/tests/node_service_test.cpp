// The node-service client: its tables, the hand-over of whole calls to the
// explorer services, and the reply envelope every node-service call reads
// (error codes, byte-order mark, bounds), locally and through the HTTP client
// against the local HTTPS test server.

#include "devicelib/webservice/WebServiceQuennic.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "shared/tools/TSTools.h"

#include <gtest/gtest.h>

#include <set>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kTestNet = 0x40000000;

walletTypeE W(uint32_t t)
{
    return static_cast<walletTypeE>(t);
}

AsioReplyS ReplyOf(const std::string& body, int32_t status = 200, int32_t networkError = 0)
{
    AsioReplyS reply;
    reply.data.assign(body.begin(), body.end());
    reply.statusCode = status;
    reply.networkError = networkError;
    return reply;
}

// An explorer service that records each call it takes and answers with its
// own marker word, so a test sees who answered and with which arguments.
class RecordingService final : public WebService {
public:
    struct Call {
        std::string slot;
        walletTypeE walletType;
        std::vector<std::string> addresses;
    };

    RecordingService(int32_t id, uint16_t marker) : WebService(id, "recording", nullptr, {}, {}), marker_(marker) {}

    uint16_t Balance(walletTypeE t, const std::vector<std::string>& a, const std::string&,
                     BalanceCompletion) override
    {
        return Record("Balance", t, a);
    }
    uint16_t UnspentTransactions(walletTypeE t, const std::vector<std::string>& a, std::vector<unspentOutputS>*,
                                 bool, char*) override
    {
        return Record("UnspentTransactions", t, a);
    }
    uint16_t Transactions(walletTypeE t, const std::vector<std::string>& a, std::vector<transactionDataS>*,
                          const char*, std::string*, size_t* = nullptr) override
    {
        return Record("Transactions", t, a);
    }
    uint16_t TransactionDetails(walletTypeE t, const std::string& hash, transactionDataS*, char*) override
    {
        return Record("TransactionDetails", t, {hash});
    }
    uint16_t SendTransaction(walletTypeE t, uint8_t*, uint64_t, bool) override
    {
        return Record("SendTransaction", t, {});
    }
    uint16_t OutboundTransactionsCount(walletTypeE t, const std::string& address, uint64_t*) override
    {
        return Record("OutboundTransactionsCount", t, {address});
    }
    uint16_t TransactionStatus(walletTypeE t, const std::vector<std::string>& h, uint8_t*, uint32_t) override
    {
        return Record("TransactionStatus", t, h);
    }
    uint16_t AddressExists(walletTypeE t, const std::string& address, bool*) override
    {
        return Record("AddressExists", t, {address});
    }
    uint16_t FeeForTransaction(walletTypeE t, const std::vector<uint8_t>&, uint256_t*) override
    {
        return Record("FeeForTransaction", t, {});
    }

    std::vector<Call> calls;

private:
    uint16_t Record(const char* slot, walletTypeE t, const std::vector<std::string>& a)
    {
        calls.push_back({slot, t, a});
        return marker_;
    }
    uint16_t marker_;
};

constexpr uint16_t kRipple = 0x7001, kSubScan = 0x7002, kSolScan = 0x7003, kEtherScan = 0x7004;

struct Explorers {
    RecordingService ripple{3, kRipple};
    RecordingService subScan{8, kSubScan};
    RecordingService solScan{10, kSolScan};
    RecordingService etherScan{9, kEtherScan};
    WebServiceQuennic::Delegates Delegates() { return {&ripple, &subScan, &solScan, &etherScan, {}}; }
    size_t Calls() const
    {
        return ripple.calls.size() + subScan.calls.size() + solScan.calls.size() + etherScan.calls.size();
    }
};

void Configure(WebService& service, walletTypeE walletType)
{
    service.SetEndpointSettings({{walletType, endpointSettingS{"https://explorer.example/api", "", "", ""}}}, false);
}

} // namespace

// ---------------------------------------------------------------------------
// Construction and tables

TEST(NodeServiceTables, TickersBasePathsSupportedTypesAndVersion)
{
    Explorers explorers;
    WebServiceQuennic node(nullptr, explorers.Delegates(), "https://node.example");
    EXPECT_EQ(node.ServiceId(), 1);
    EXPECT_EQ(node.DisplayName(), "Quennic");
    EXPECT_EQ(node.VersionCode(), 30303u);

    const struct {
        uint32_t walletType;
        const char* ticker;
    } rows[] = {
        {WT_ethereum, "ETH"},   {WT_ethErc20Custom, "ETH"}, {WT_ethErc721Custom, "ETH"},
        {WT_cryptoOrg, "CRORG"}, {WT_cronos, "CRO"},         {WT_groestlCoin, "GRS"},
        {0x220C0000, "VLX"},     {0x28121000, "VLS"},        {0x2E0A0000, "TRX"},
        {WT_polygon, "MATIC"},   {WT_bitCoin, "BTC"},        {WT_kusama, "KSM"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ticker);
        EXPECT_EQ(WebServiceQuennic::Ticker(W(row.walletType)), row.ticker);
        EXPECT_EQ(node.BasePath(W(row.walletType)),
                  std::string("https://node.example/api-live/blockChain/") + row.ticker + "/");
    }
    // Test networks, and types without a row, have no base address.
    for (const uint32_t t : {kTestNet | WT_bitCoin, kTestNet | WT_ethereum, uint32_t{WT_ton}, uint32_t{WT_ethCustom}}) {
        EXPECT_EQ(WebServiceQuennic::Ticker(W(t)), "");
        EXPECT_EQ(node.BasePath(W(t)), "");
    }

    const auto& types = WebServiceQuennic::NodeSupportedTypes();
    ASSERT_EQ(types.size(), 27u);
    EXPECT_EQ(types.front(), WT_bitCoin);
    EXPECT_EQ(types.back(), W(0x28121000));
    const std::set<walletTypeE> listed = node.SupportedTypes();
    for (const walletTypeE t : types) {
        EXPECT_TRUE(node.IsSupported(t));
        EXPECT_EQ(listed.count(t), 1u) << "the providers learn the node's types from the list";
        EXPECT_EQ(static_cast<uint32_t>(t) & kTestNet, 0u);
    }
    // Rows with a ticker but no chain slots.
    for (const uint32_t t : {uint32_t{WT_bnb}, uint32_t{WT_tron}, uint32_t{WT_polygon}, uint32_t{WT_bsc}})
        EXPECT_FALSE(node.IsSupported(W(t)));
    // A stored endpoint setting adds its type.
    Configure(node, WT_bsc);
    EXPECT_TRUE(node.IsSupported(WT_bsc));
}

TEST(NodeServiceTables, WithoutConfiguredServiceEveryChainCallFailsCleanly)
{
    Explorers explorers;
    WebServiceQuennic node(nullptr, explorers.Delegates(), "");
    EXPECT_EQ(node.BasePath(WT_bitCoin), "");
    std::vector<unspentOutputS> outputs;
    EXPECT_EQ(node.UnspentTransactions(WT_bitCoin, {"addr"}, &outputs, false, nullptr), EC_BAD_CURRENCY);
    bool called = false;
    EXPECT_EQ(node.Balance(WT_bitCoin, {"addr"}, "", [&](uint16_t, const auto&) { called = true; }),
              EC_BAD_CURRENCY);
    EXPECT_FALSE(called);
    EXPECT_TRUE(outputs.empty());
}

TEST(NodeServiceTables, AddressKindsAndTransactionStates)
{
    const std::pair<uint64_t, uint8_t> kinds[] = {{16, AT_PKH},           {18, AT_PSH},
                                                  {21, AT_P2WPKH},        {128, AT_CardanoByron},
                                                  {129, AT_CardanoShelley}, {130, 19},
                                                  {0, AT_All},            {17, AT_All},
                                                  {UINT64_MAX, AT_All}};
    for (const auto& [type, kind] : kinds)
        EXPECT_EQ(WebServiceQuennic::AddressKindForType(type), kind) << type;

    const std::pair<const char*, uint8_t> states[] = {
        {"nonExistant", 0}, {"inBlockchain", 1}, {"inMempool", 2}, {"rejected", 3},
        {"InBlockchain", 4}, {"nonExistent", 4}, {"", 4},
    };
    for (const auto& [text, state] : states)
        EXPECT_EQ(WebServiceQuennic::TransactionState(text), state) << text;
}

TEST(NodeServiceTables, RequestTextsAreJsonStrings)
{
    // A text with a quote, a backslash, a line break and a control byte reads
    // back unchanged through a JSON parser.
    const std::string text = "a\"b\\c\nd\x01" "e\tf";
    const std::string body = "{\"v\":" + WebServiceQuennic::JsonString(text) + "}";
    rapidjson::Document document;
    document.Parse(body.c_str());
    ASSERT_FALSE(document.HasParseError());
    EXPECT_EQ(std::string(document["v"].GetString(), document["v"].GetStringLength()), text);
    EXPECT_EQ(WebServiceQuennic::JoinList({"a", "", "b", ""}), "a,b");
}

TEST(NodeServiceTables, FeeIsNeverAWrappedDifference)
{
    auto entries = [](std::initializer_list<uint64_t> amounts) {
        std::vector<transactionEntryS> out;
        for (const uint64_t a : amounts) {
            transactionEntryS e;
            e.amount = uint256_t(a);
            out.push_back(e);
        }
        return out;
    };
    const struct {
        const char* name;
        std::vector<transactionEntryS> inputs, outputs;
        uint64_t fee;
    } cases[] = {
        {"inputs minus outputs", entries({700, 300}), entries({900, 50}), 50},
        {"no fee", entries({5}), entries({5}), 0},
        // A reply whose outputs exceed its inputs (a coinbase, or inputs the
        // service left out): 0, not 2^64 - 100.
        {"outputs exceed inputs", entries({100}), entries({200}), 0},
        {"no inputs", entries({}), entries({1}), 0},
        {"sums beyond 64 bits", entries({UINT64_MAX, UINT64_MAX}), entries({UINT64_MAX}), UINT64_MAX},
        {"difference beyond 64 bits saturates", entries({UINT64_MAX, UINT64_MAX, 5}), entries({1}), UINT64_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebServiceQuennic::FeeFromEntries(c.inputs, c.outputs), c.fee) << c.name;
}

TEST(NodeServiceTables, DefaultBaseAddressIsTheBuildsConfiguration)
{
    WebServiceQuennic node(nullptr, {});
    EXPECT_EQ(node.BaseAddress(), WebServiceQuennic::ConfiguredBaseAddress());
    if (!node.BaseAddress().empty())
        EXPECT_EQ(node.BasePath(WT_dash), node.BaseAddress() + "/api-live/blockChain/DASH/");
    else
        EXPECT_EQ(node.BasePath(WT_dash), "");
}

// ---------------------------------------------------------------------------
// Envelope

TEST(NodeServiceEnvelope, ErrorCodesBodiesAndBounds)
{
    using Kind = WebServiceQuennic::BodyKind;
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    const struct Case {
        const char* name;
        std::string body;
        Kind kind;
        uint16_t status;
        int32_t httpStatus = 200;
    } cases[] = {
        {"null errorCode is success", R"({"errorCode":null,"responseBody":[]})", Kind::Array, 0x9000},
        {"errorCode 0 is outside the table", R"({"errorCode":0,"responseBody":[]})", Kind::Array, 0x6602},
        {"1400", R"({"errorCode":1400,"responseBody":[]})", Kind::Array, 0x6AF0},
        {"1503", R"({"errorCode":1503,"responseBody":[]})", Kind::Array, 0x6F00},
        {"3000", R"({"errorCode":3000,"responseBody":[]})", Kind::Array, 0x9302},
        {"3001", R"({"errorCode":3001,"responseBody":[]})", Kind::Array, 0x6983},
        {"3002", R"({"errorCode":3002,"responseBody":[]})", Kind::Array, 0x6A89},
        {"3003 is not in the table", R"({"errorCode":3003,"responseBody":[]})", Kind::Array, 0x6602},
        {"3004", R"({"errorCode":3004,"responseBody":[]})", Kind::Array, 0x910E},
        {"3005", R"({"errorCode":3005,"responseBody":"why"})", Kind::Array, 0x6985},
        {"3006 like 3000", R"({"errorCode":3006,"responseBody":[]})", Kind::Array, 0x9302},
        {"3007", R"({"errorCode":3007,"responseBody":[]})", Kind::Array, 0x9403},
        {"3008 is not in the table", R"({"errorCode":3008,"responseBody":[]})", Kind::Array, 0x6602},
        {"3009", R"({"errorCode":3009,"responseBody":[]})", Kind::Array, 0x9407},
        {"3010", R"({"errorCode":3010,"responseBody":[]})", Kind::Array, 0x6300},
        {"3011", R"({"errorCode":3011,"responseBody":[]})", Kind::Array, 0x6A83},
        {"negative code", R"({"errorCode":-1,"responseBody":[]})", Kind::Array, 0x6602},
        {"fractional code is no success", R"({"errorCode":3000.5,"responseBody":[]})", Kind::Array, 0x6602},
        {"code beyond 2^63 is no success", R"({"errorCode":18446744073709551615,"responseBody":[]})",
         Kind::Array, 0x6602},
        {"text code means success", R"({"errorCode":"3000","responseBody":[]})", Kind::Array, 0x9000},
        {"error code wins over the body's kind", R"({"errorCode":3011,"responseBody":null})", Kind::Array,
         0x6A83},
        {"wrong body kind", R"({"errorCode":null,"responseBody":{}})", Kind::Array, 0x6602},
        {"object expected", R"({"errorCode":null,"responseBody":{}})", Kind::Object, 0x9000},
        {"string expected", R"({"errorCode":null,"responseBody":5})", Kind::String, 0x6602},
        {"any kind", R"({"errorCode":null,"responseBody":5})", Kind::Any, 0x9000},
        {"errorCode missing", R"({"responseBody":[]})", Kind::Array, 0x6602},
        {"responseBody missing", R"({"errorCode":null})", Kind::Array, 0x6602},
        {"root is an array", R"([{"errorCode":null,"responseBody":[]}])", Kind::Array, 0x6602},
        {"not JSON", "<html>busy</html>", Kind::Array, 0x6602},
        {"empty body", "", Kind::Array, 0x6602},
        {"byte-order mark skipped", "\xEF\xBB\xBF" R"({"errorCode":null,"responseBody":[]})", Kind::Array,
         0x9000},
        {"half a mark skipped too", "\xEF\xBB" R"({"errorCode":null,"responseBody":[]})", Kind::Array, 0x9000},
        {"HTTP 500 with an envelope is read", R"({"errorCode":3009,"responseBody":[]})", Kind::Array, 0x9407,
         500},
        {"HTTP 500 success envelope", R"({"errorCode":null,"responseBody":[]})", Kind::Array, 0x9000, 500},
        {"HTTP 429 without an envelope is the rate limit", "<html>Too Many Requests</html>", Kind::Array, 0x91CA,
         429},
        {"HTTP 429 with an object that is no envelope", R"({"message":"slow down"})", Kind::Array, 0x91CA, 429},
        {"HTTP 429 with an envelope is read", R"({"errorCode":3009,"responseBody":[]})", Kind::Array, 0x9407, 429},
        {"HTTP 503 without an envelope", "<html>busy</html>", Kind::Array, 0x6602, 503},
        {"nesting beyond 128", R"({"errorCode":null,"responseBody":)" + deep + "}", Kind::Any, 0x6602},
        {"infinite number", R"({"errorCode":null,"responseBody":[1e400]})", Kind::Array, 0x6602},
        {"zero byte", std::string(R"({"errorCode":null,"responseBody":[]})") + std::string(1, '\0'), Kind::Array,
         0x6602},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AsioReplyS reply = ReplyOf(c.body, c.httpStatus);
        rapidjson::Document document;
        EXPECT_EQ(WebServiceQuennic::ReadEnvelope(&reply, c.kind, document), c.status);
    }

    // A transport failure is read no further, whatever came with it.
    const AsioReplyS failed = ReplyOf(R"({"errorCode":null,"responseBody":[]})", 200, 1);
    rapidjson::Document document;
    EXPECT_EQ(WebServiceQuennic::ReadEnvelope(&failed, Kind::Array, document), 0x6385);
    EXPECT_EQ(WebServiceQuennic::ReadEnvelope(nullptr, Kind::Array, document), 0x6385);

    // The kind checked before the error code (the balance reply's order).
    const AsioReplyS nullBody = ReplyOf(R"({"errorCode":3011,"responseBody":null})");
    EXPECT_EQ(WebServiceQuennic::ReadEnvelope(&nullBody, Kind::Array, document, true), 0x6602);
}

TEST(NodeServiceEnvelope, SourceTextIsCutTo127Characters)
{
    const std::string provider(200, 'p');
    rapidjson::Document document;
    const std::string body = R"({"metadata":{"providedBy":")" + provider + R"("}})";
    document.Parse(body.c_str());

    char buffer[128];
    std::memset(buffer, 'x', sizeof buffer);
    WebServiceQuennic::CopySourceText(document, buffer);
    EXPECT_EQ(std::string(buffer), provider.substr(0, 127));
    std::string full;
    EXPECT_TRUE(WebServiceQuennic::SourceText(document, &full));
    EXPECT_EQ(full, provider);

    // No string "providedBy": the buffer is not touched.
    for (const char* other : {R"({"metadata":{"providedBy":5}})", R"({"metadata":"x"})", R"({})"}) {
        rapidjson::Document d;
        d.Parse(other);
        std::memset(buffer, 'x', sizeof buffer);
        WebServiceQuennic::CopySourceText(d, buffer);
        EXPECT_EQ(buffer[0], 'x') << other;
    }
    WebServiceQuennic::CopySourceText(document, nullptr);  // a null buffer is skipped
}

// ---------------------------------------------------------------------------
// Hand-over to the explorer services

TEST(NodeServiceHandOver, EachCallReachesItsExplorerWithItsOwnArguments)
{
    enum Who : uint16_t { None = 0, Ripple = kRipple, SubScan = kSubScan, SolScan = kSolScan, EtherScan = kEtherScan };
    const uint32_t sol = WT_solana, xrp = WT_ripple, dot = WT_polkadot, ksm = WT_kusama, cro = WT_cronos;
    const struct Case {
        const char* slot;
        uint32_t walletType;
        bool configured;  // an explorer setting for the parent network
        Who who;
    } cases[] = {
        {"Balance", xrp, false, None},           {"Balance", xrp, true, Ripple},
        {"Balance", sol, false, None},           {"Balance", sol, true, SolScan},
        {"Balance", 0x28120000, true, SolScan},  {"Balance", dot, true, None},
        {"UnspentTransactions", xrp, false, Ripple}, {"UnspentTransactions", dot, false, SubScan},
        {"UnspentTransactions", ksm, false, SubScan}, {"UnspentTransactions", sol, false, None},
        {"UnspentTransactions", sol, true, SolScan}, {"UnspentTransactions", cro, false, EtherScan},
        {"UnspentTransactions", WT_cronosErc20Custom, false, EtherScan},
        {"UnspentTransactions", kTestNet | cro, false, EtherScan},
        {"Transactions", xrp, false, Ripple},    {"Transactions", dot, false, SubScan},
        {"Transactions", sol, true, SolScan},    {"Transactions", sol, false, None},
        {"Transactions", WT_cronosErc721Custom, false, EtherScan},
        {"Transactions", WT_ethErc721Custom, false, EtherScan},
        {"Transactions", kTestNet | WT_ethErc721Custom, false, EtherScan},
        {"Transactions", WT_ethErc20Custom, false, None},
        {"Transactions", WT_polygonErc721Custom, false, None},
        {"TransactionDetails", dot, false, SubScan}, {"TransactionDetails", xrp, false, None},
        {"TransactionDetails", xrp, true, Ripple},   {"TransactionDetails", WT_cronosErc20Custom, false, EtherScan},
        {"SendTransaction", xrp, true, Ripple},      {"SendTransaction", xrp, false, None},
        {"SendTransaction", sol, true, SolScan},     {"SendTransaction", sol, false, None},
        {"OutboundTransactionsCount", xrp, true, Ripple}, {"OutboundTransactionsCount", xrp, false, None},
        {"TransactionStatus", xrp, true, Ripple},    {"TransactionStatus", xrp, false, None},
        {"TransactionStatus", dot, false, SubScan},  {"TransactionStatus", sol, false, SolScan},
        {"AddressExists", xrp, true, Ripple},        {"AddressExists", sol, true, SolScan},
        {"AddressExists", sol, false, None},
        {"FeeForTransaction", sol, false, SolScan},  {"FeeForTransaction", 0x28120000, false, SolScan},
        {"FeeForTransaction", kTestNet | sol, false, None}, {"FeeForTransaction", WT_bitCoin, false, None},
    };
    const std::vector<std::string> addresses = {"first", "second"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slot) + " " + std::to_string(c.walletType) + (c.configured ? " configured" : ""));
        Explorers explorers;
        WebServiceQuennic node(nullptr, explorers.Delegates(), "");
        const walletTypeE t = W(c.walletType);
        if (c.configured)
            Configure(node, TSTools::ParentType(t));

        const std::string slot = c.slot;
        uint16_t status = 0;
        std::vector<unspentOutputS> outputs;
        std::vector<transactionDataS> history;
        transactionDataS record;
        uint8_t statuses[2] = {};
        uint8_t signedTx[4] = {1, 2, 3, 4};
        uint64_t count = 0;
        bool exists = false;
        uint256_t fee;
        if (slot == "Balance")
            status = node.Balance(t, addresses, "", {});
        else if (slot == "UnspentTransactions")
            status = node.UnspentTransactions(t, addresses, &outputs, false, nullptr);
        else if (slot == "Transactions")
            status = node.Transactions(t, addresses, &history, nullptr, nullptr);
        else if (slot == "TransactionDetails")
            status = node.TransactionDetails(t, "first", &record, nullptr);
        else if (slot == "SendTransaction")
            status = node.SendTransaction(t, signedTx, sizeof signedTx, false);
        else if (slot == "OutboundTransactionsCount")
            status = node.OutboundTransactionsCount(t, "first", &count);
        else if (slot == "TransactionStatus")
            status = node.TransactionStatus(t, addresses, statuses, 2);
        else if (slot == "AddressExists")
            status = node.AddressExists(t, "first", &exists);
        else if (slot == "FeeForTransaction")
            status = node.FeeForTransaction(t, {1, 2}, &fee);

        if (c.who == None) {
            EXPECT_EQ(explorers.Calls(), 0u);
            for (const uint16_t marker : {kRipple, kSubScan, kSolScan, kEtherScan})
                EXPECT_NE(status, marker);
            continue;
        }
        // The explorer's word comes back unchanged, and the explorer saw the
        // caller's wallet type.
        EXPECT_EQ(status, c.who);
        ASSERT_EQ(explorers.Calls(), 1u);
        const RecordingService& taker = c.who == Ripple    ? explorers.ripple
                                        : c.who == SubScan ? explorers.subScan
                                        : c.who == SolScan ? explorers.solScan
                                                           : explorers.etherScan;
        ASSERT_EQ(taker.calls.size(), 1u);
        EXPECT_EQ(taker.calls[0].slot, slot);
        EXPECT_EQ(taker.calls[0].walletType, t);
        if (slot == "Balance" || slot == "UnspentTransactions" || slot == "Transactions"
            || slot == "TransactionStatus") {
            EXPECT_EQ(taker.calls[0].addresses, addresses);
        }
    }
}

TEST(NodeServiceHandOver, TestNetworkTypesAreNotServedAndMissingExplorersFailCleanly)
{
    Explorers explorers;
    WebServiceQuennic node(nullptr, explorers.Delegates(), "https://127.0.0.1:1");
    std::vector<unspentOutputS> outputs;
    for (const uint32_t t : {kTestNet | WT_bitCoin, kTestNet | WT_liteCoin, kTestNet | WT_groestlCoin}) {
        EXPECT_EQ(node.UnspentTransactions(W(t), {"a"}, &outputs, false, nullptr), EC_BAD_CURRENCY);
        EXPECT_EQ(node.Balance(W(t), {"a"}, "", {}), EC_BAD_CURRENCY);
    }
    EXPECT_EQ(explorers.Calls(), 0u);

    WebServiceQuennic alone(nullptr, {}, "");
    EXPECT_EQ(alone.UnspentTransactions(WT_ripple, {"a"}, &outputs, false, nullptr), EC_BAD_CURRENCY);
    EXPECT_EQ(alone.FeeForTransaction(WT_solana, {}, nullptr), EC_BAD_CURRENCY);
    std::vector<transactionDataS> history;
    EXPECT_EQ(alone.Transactions(WT_polkadot, {"a"}, &history, nullptr, nullptr), EC_BAD_CURRENCY);
}

// ---------------------------------------------------------------------------
// Through the HTTP client

namespace {

using wstest::gLog;
using wstest::gLogMutex;
using wstest::CaptureLog;

class NodeServiceOnServer : public wstest::ServerTest {
protected:
    std::string Base() const { return server_->Url(""); }

};

} // namespace

TEST_F(NodeServiceOnServer, ReplyEnvelopeOverTheWire)
{
    const char* path = "/api-live/blockChain/BTC/getUnspent";
    const struct Case {
        const char* name;
        std::string reply;  // one scripted reply, repeated for every attempt
        uint16_t status;
    } cases[] = {
        {"500 with a valid envelope is read", R"({"status":500,"json":{"errorCode":3007,"responseBody":[]}})",
         0x9403},
        {"byte-order mark", R"({"status":200,"bodyBase64":"77u/eyJlcnJvckNvZGUiOm51bGwsInJlc3BvbnNlQm9keSI6W119"})",
         0x9000},
        {"no body", R"({"status":200,"body":""})", 0x6602},
        {"not JSON whatever the status", R"({"status":503,"body":"busy"})", 0x6602},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server_->Script(std::string(R"({"routes":[{"method":"POST","path":")") + path
                                    + R"(","replies":[)" + c.reply + "]}]}"));
        Explorers explorers;
        WebServiceQuennic node(nullptr, explorers.Delegates(), Base());
        std::vector<unspentOutputS> outputs;
        EXPECT_EQ(node.UnspentTransactions(WT_bitCoin, {"addr"}, &outputs, false, nullptr), c.status);
    }
    // A refused connection is a network error.
    Explorers explorers;
    WebServiceQuennic closed(nullptr, explorers.Delegates(), server_->ClosedUrl(""));
    std::vector<unspentOutputS> outputs;
    EXPECT_EQ(closed.UnspentTransactions(WT_bitCoin, {"addr"}, &outputs, false, nullptr), 0x6385);
}

TEST_F(NodeServiceOnServer, RequestShapeAndLog)
{
    ASSERT_TRUE(server_->Script(R"({"routes":[{"method":"POST","path":"/api-live/blockChain/DOGE/getUnspent",
        "replies":[{"json":{"errorCode":null,"responseBody":[]}}]}]})"));
    {
        std::lock_guard lock(gLogMutex);
        gLog.clear();
    }
    Explorers explorers;
    WebServiceQuennic node(nullptr, explorers.Delegates(), Base());
    std::vector<unspentOutputS> outputs;
    ASSERT_EQ(node.UnspentTransactions(WT_dogeCoin, {"D1", "", "D2"}, &outputs, false, nullptr), 0x9000);
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(log[0].body, R"({"address":"D1,D2"})");
    // The chain calls are logged.
    std::lock_guard lock(gLogMutex);
    bool logged = false;
    for (const std::string& line : gLog)
        logged = logged || line.find("/api-live/blockChain/DOGE/getUnspent") != std::string::npos;
    EXPECT_TRUE(logged);
}
