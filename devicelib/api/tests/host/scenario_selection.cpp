// Choosing web services and endpoints as the settings screens do: the
// services that can answer for Bitcoin listed, another one selected and a
// balance request then reaching it at the test server, an endpoint of the
// user's own set and used, and the way back to the built-in service; then a
// custom EVM network probed the way the add-network dialog probes it (a node
// of another chain first), added, used through its explorer and through a
// node, and removed again. Every selection and endpoint changed here is put
// back before the scenario ends.

#include "devicelib/api/tests/host/HostHarness.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include <rapidjson/document.h>

namespace hosttest {
namespace {

constexpr uint16_t kOk = EC_NO_ERROR;
constexpr uint32_t kBlockCypher = 0;
constexpr uint32_t kNodeService = 1;
constexpr uint32_t kEtherScan = 9;
constexpr uint32_t kSolanaClient = 10;
constexpr uint32_t kFamilyMask = 0xFFFF0FFF;  // a custom EVM network without its index

using Balances = std::unordered_map<std::string, balanceReply>;

// A Bitcoin address and an EVM address as the library carries it (no "0x").
const std::string kBitcoinAddress = "1BoatSLRHtKNngkdXEeobR76b53LETtpyT";
const std::string kEvmAddress = "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed";

std::string Route(const std::string& method, const std::string& path, const std::string& json)
{
    return R"({"method":")" + method + R"(","path":")" + path + R"(","replies":[{"json":)" + json + "}]}";
}

bool Routes(std::initializer_list<std::string> routes)
{
    std::string joined;
    for (const auto& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return Script(R"({"routes":[)" + joined + "]}");
}

// The query of a logged request, name to value.
std::map<std::string, std::string> QueryOf(const wstest::LoggedRequest& request)
{
    std::map<std::string, std::string> fields;
    size_t start = 0;
    while (start < request.query.size()) {
        size_t end = request.query.find('&', start);
        if (end == std::string::npos)
            end = request.query.size();
        const std::string part = request.query.substr(start, end - start);
        const size_t equals = part.find('=');
        fields[part.substr(0, equals)] = equals == std::string::npos ? "" : part.substr(equals + 1);
        start = end + 1;
    }
    return fields;
}

std::vector<webServiceDescriptionS> ServicesOf(walletTypeE type)
{
    std::vector<webServiceDescriptionS> services;
    const uint16_t status = GrowAndRetry<webServiceDescriptionS, uint16_t>(
        services,
        [&](webServiceDescriptionS* buffer, uint16_t* count) { return TL(tl_WebServices, type, buffer, count); });
    HT_CHECK_EQ(status, kOk);
    return services;
}

// One balance request with its completion; the status the export answered
// and, when it accepted the request, the completion's status and map.
struct BalanceResult {
    uint16_t accepted = 0;
    uint16_t status = 0;
    Balances balances;
};

BalanceResult Balance(walletTypeE type, const std::string& address)
{
    BalanceResult result;
    hostrec::Completion<Balances> completion;
    const std::vector<std::string> addresses = {address};
    const std::string contract;
    result.accepted = TL(tl_WalletBalance, type, &addresses, &contract, completion.Function());
    if (result.accepted != kOk)
        return result;
    if (!HT_CHECK(completion.WaitCalls(1)))
        return result;
    const auto calls = completion.Calls();
    HT_CHECK_EQ(calls.size(), 1u);
    result.status = calls[0].first;
    result.balances = calls[0].second;
    return result;
}

// The one request the test server received since the last script.
bool OneRequest(wstest::LoggedRequest* request)
{
    const auto log = Server().Log(1);
    if (!HT_CHECK_EQ(log.size(), 1u))
        return false;
    *request = log[0];
    return true;
}

// Parses a request body as JSON.
bool ParseBody(const wstest::LoggedRequest& request, rapidjson::Document* body)
{
    body->Parse(request.body.c_str());
    return HT_CHECK(!body->HasParseError());
}

// A JSON-RPC 2.0 call of the given method, as a node receives it.
void CheckRpcCall(const rapidjson::Value& call, const char* method)
{
    HT_REQUIRE(call.IsObject());
    HT_REQUIRE(call.HasMember("method") && call["method"].IsString());
    HT_CHECK_EQ(std::string(call["method"].GetString()), std::string(method));
    HT_CHECK(call.HasMember("jsonrpc") && call["jsonrpc"].IsString()
             && std::string(call["jsonrpc"].GetString()) == "2.0");
    HT_CHECK(call.HasMember("params") && call["params"].IsArray());
    HT_CHECK(call.HasMember("id"));
}

}  // namespace

HOST_SCENARIO(50, "selection: Bitcoin moved to BlockCypher, its endpoint set and used, back to the default",
              SelectionBitcoin)
{
    // The services that can answer for Bitcoin: the node service and
    // BlockCypher, under their own names.
    const auto services = ServicesOf(WT_bitCoin);
    std::map<uint32_t, std::string> names;
    for (const auto& service : services) {
        HT_REQUIRE(service.name != nullptr);
        names[service.serviceType] = service.name;
    }
    HT_CHECK_EQ(names.size(), 2u);
    HT_CHECK_EQ(names[kNodeService], std::string("Quennic"));
    HT_CHECK_EQ(names[kBlockCypher], std::string("Block Cypher"));

    // A service that does not serve Bitcoin, or no service at all, is refused.
    HT_CHECK_EQ(TL(tl_SelectWebService, WT_bitCoin, kSolanaClient), static_cast<uint16_t>(EC_WRONG_PARAMETER_VALUE));
    HT_CHECK_EQ(TL(tl_SelectWebService, WT_bitCoin, 2u), static_cast<uint16_t>(EC_REFERENCED_DATA_NOT_FOUND));

    const std::string builtInPath = "/v1/btc/main/addrs/" + kBitcoinAddress + "/balance";
    const std::string mirrorPath = "/mirror/btc/addrs/" + kBitcoinAddress + "/balance";
    const std::string nodePath = "/api-live/blockChain/BTC/getBalances";
    // BlockCypher's address-balance shape: "final_balance" counts the
    // unconfirmed amount in.
    HT_REQUIRE(Routes({Route("GET", builtInPath, R"({"address":")" + kBitcoinAddress
                                                     + R"(","final_balance":150000,"unconfirmed_balance":50000})"),
                       Route("GET", mirrorPath, R"({"address":")" + kBitcoinAddress
                                                    + R"(","final_balance":7000,"unconfirmed_balance":0})"),
                       Route("POST", nodePath, R"({"errorCode":null,"responseBody":[{"address":")" + kBitcoinAddress
                                                   + R"(","totalBalance":"123456","availableBalance":"100000"}]})")}));

    // Selected: the balance comes from BlockCypher's built-in endpoint.
    HT_REQUIRE_EQ(TL(tl_SelectWebService, WT_bitCoin, kBlockCypher), kOk);
    {
        const BalanceResult result = Balance(WT_bitCoin, kBitcoinAddress);
        HT_CHECK_EQ(result.accepted, kOk);
        HT_CHECK_EQ(result.status, kOk);
        const auto found = result.balances.find(kBitcoinAddress);
        HT_REQUIRE(found != result.balances.end());
        HT_CHECK_EQ(found->second.basic.balance, 150000u);
        HT_CHECK_EQ(found->second.basic.available, 100000u);
        wstest::LoggedRequest request;
        HT_REQUIRE(OneRequest(&request));
        HT_CHECK_EQ(request.method, std::string("GET"));
        HT_CHECK_EQ(request.path, builtInPath);
        HT_CHECK(request.query.empty());
    }

    // The user's own endpoint and access token for the selected service.
    const endpointSettingS mirror{Server().Url("/mirror/btc"), "mirror.example", "MIRRORTOKEN", ""};
    const endpointSettingS noRpc;
    HT_REQUIRE_EQ(TL(tl_SetWebServiceInfo, WT_bitCoin, kBlockCypher, &mirror, &noRpc), kOk);
    HT_REQUIRE(Server().Reset());
    {
        const BalanceResult result = Balance(WT_bitCoin, kBitcoinAddress);
        HT_CHECK_EQ(result.status, kOk);
        const auto found = result.balances.find(kBitcoinAddress);
        HT_REQUIRE(found != result.balances.end());
        HT_CHECK_EQ(found->second.basic.balance, 7000u);
        HT_CHECK_EQ(found->second.basic.available, 7000u);
        wstest::LoggedRequest request;
        HT_REQUIRE(OneRequest(&request));
        HT_CHECK_EQ(request.path, mirrorPath);
        HT_CHECK_EQ(QueryOf(request)["token"], std::string("MIRRORTOKEN"));
    }

    // Back to the built-in endpoint (an empty URL and key take the built-in
    // ones; the source label is the configured provider's domain).
    const endpointSettingS builtIn{"", "blockcypher.com", "", ""};
    HT_CHECK_EQ(TL(tl_SetWebServiceInfo, WT_bitCoin, kBlockCypher, &builtIn, &noRpc), kOk);
    HT_REQUIRE(Server().Reset());
    {
        const BalanceResult result = Balance(WT_bitCoin, kBitcoinAddress);
        HT_CHECK_EQ(result.status, kOk);
        wstest::LoggedRequest request;
        HT_REQUIRE(OneRequest(&request));
        HT_CHECK_EQ(request.path, builtInPath);
        HT_CHECK(request.query.empty());
    }

    // Back to the default service: the node service answers again.
    HT_REQUIRE_EQ(TL(tl_SetDefaultWebService, WT_bitCoin), kOk);
    HT_REQUIRE(Server().Reset());
    {
        const BalanceResult result = Balance(WT_bitCoin, kBitcoinAddress);
        HT_CHECK_EQ(result.status, kOk);
        const auto found = result.balances.find(kBitcoinAddress);
        HT_REQUIRE(found != result.balances.end());
        HT_CHECK_EQ(found->second.basic.balance, 123456u);
        HT_CHECK_EQ(found->second.basic.available, 100000u);
        wstest::LoggedRequest request;
        HT_REQUIRE(OneRequest(&request));
        HT_CHECK_EQ(request.method, std::string("POST"));
        HT_CHECK_EQ(request.path, nodePath);
        rapidjson::Document body;
        HT_REQUIRE(ParseBody(request, &body));
        HT_REQUIRE(body.IsObject() && body.HasMember("address") && body["address"].IsString());
        HT_CHECK_EQ(std::string(body["address"].GetString()), kBitcoinAddress);
        HT_CHECK(body.HasMember("includeUnconfirmed") && body["includeUnconfirmed"].IsFalse());
    }
}

HOST_SCENARIO(51, "selection: a custom EVM network probed, added, used by explorer and node, removed",
              SelectionCustomNetwork)
{
    const std::string rpcPath = "/net-rpc";
    const std::string apiPath = "/net/api";
    const std::string rpcUrl = Server().Url(rpcPath);
    const std::string apiUrl = Server().Url(apiPath);
    const std::string apiKey = "NETKEY0123";
    const uint64_t entered = 31337;  // 0x7a69

    // The dialog probes the node first. A node of BNB Smart Chain (56): the
    // probe says so and writes the node's chain id back, asking nothing of
    // the explorer.
    HT_REQUIRE(Routes({Route("POST", rpcPath, R"({"jsonrpc":"2.0","id":1,"result":"0x38"})")}));
    uint64_t chainId = entered;
    HT_CHECK_EQ(TL(tl_CheckProviderInfo, static_cast<uint32_t>(BT_ethereum), &rpcUrl, &apiUrl, &apiKey, &chainId),
                static_cast<uint16_t>(EC_CANDIDATE_S2_INVALID));
    HT_CHECK_EQ(chainId, 56u);
    {
        wstest::LoggedRequest request;
        HT_REQUIRE(OneRequest(&request));
        HT_CHECK_EQ(request.method, std::string("POST"));
        HT_CHECK(request.Header("Content-Type").find("application/json") == 0);
        rapidjson::Document body;
        HT_REQUIRE(ParseBody(request, &body));
        CheckRpcCall(body, "eth_chainId");
        HT_CHECK(body.IsObject() && body.HasMember("params") && body["params"].IsArray()
                 && body["params"].Empty());
    }

    // The right node: then the explorer is asked once, with the chain id and
    // the key, for the balance of the zero address.
    HT_REQUIRE(Routes({Route("POST", rpcPath, R"({"jsonrpc":"2.0","id":1,"result":"0x7a69"})"),
                       Route("GET", apiPath,
                             R"({"status":"1","message":"OK","result":[{"account":"0x0000000000000000000000000000000000000000","balance":"0"}]})")}));
    chainId = entered;
    HT_CHECK_EQ(TL(tl_CheckProviderInfo, static_cast<uint32_t>(BT_ethereum), &rpcUrl, &apiUrl, &apiKey, &chainId), kOk);
    HT_CHECK_EQ(chainId, entered);
    {
        const auto log = Server().Log(2);
        HT_REQUIRE_EQ(log.size(), 2u);
        HT_CHECK_EQ(log[0].path, rpcPath);
        HT_CHECK_EQ(log[1].method, std::string("GET"));
        HT_CHECK_EQ(log[1].path, apiPath);
        auto query = QueryOf(log[1]);
        HT_CHECK_EQ(query["module"], std::string("account"));
        HT_CHECK_EQ(query["action"], std::string("balancemulti"));
        HT_CHECK_EQ(query["address"], std::string("0x0000000000000000000000000000000000000000"));
        HT_CHECK_EQ(query["chainid"], std::string("31337"));
        HT_CHECK_EQ(query["apikey"], apiKey);
    }

    // Added with the explorer only (a slash the user typed at the end goes).
    const std::string ticker = "TST";
    const std::string wsName = "Test network";
    const std::string source = "net.example";
    const std::string endpoint = apiUrl + "/";
    const std::string noRpcUrl;
    walletTypeE added = WT_err_walletType;
    // A network is an EVM network: a Bitcoin parent makes none.
    HT_CHECK_EQ(TL(tl_AddProvider, WT_bitCoin, &ticker, int64_t{31337}, &wsName, &source, &endpoint, &apiKey,
                   &noRpcUrl, &added),
                static_cast<uint16_t>(EC_WRONG_PARAMETER_VALUE));
    HT_CHECK_EQ(added, WT_err_walletType);
    HT_REQUIRE_EQ(TL(tl_AddProvider, WT_ethereum, &ticker, int64_t{31337}, &wsName, &source, &endpoint, &apiKey,
                     &noRpcUrl, &added),
                  kOk);
    HT_REQUIRE_EQ(static_cast<uint32_t>(added) & kFamilyMask, static_cast<uint32_t>(BT_ethereumCustom));
    HT_CHECK((static_cast<uint32_t>(added) & 0xF000u) != 0);  // index 0 is the built-in custom type

    const auto services = ServicesOf(added);
    HT_REQUIRE_EQ(services.size(), 1u);
    HT_CHECK_EQ(services[0].serviceType, kEtherScan);
    HT_CHECK_EQ(std::string(services[0].name), std::string("Etherscan"));

    // Its balance through the explorer: one balancemulti query carrying the
    // chain id and the key; 10^18 wei, least significant word first.
    HT_REQUIRE(Routes({Route("GET", apiPath, R"({"status":"1","message":"OK","result":[{"account":"0x)" + kEvmAddress
                                                 + R"(","balance":"1000000000000000000"}]})")}));
    {
        const BalanceResult result = Balance(added, kEvmAddress);
        HT_CHECK_EQ(result.accepted, kOk);
        HT_CHECK_EQ(result.status, kOk);
        const auto found = result.balances.find(kEvmAddress);
        HT_REQUIRE(found != result.balances.end());
        HT_CHECK_EQ(found->second.wide.balance[0], 1000000000000000000ull);
        HT_CHECK(found->second.wide.balance[1] == 0 && found->second.wide.balance[2] == 0
                 && found->second.wide.balance[3] == 0);
        wstest::LoggedRequest request;
        HT_REQUIRE(OneRequest(&request));
        HT_CHECK_EQ(request.path, apiPath);
        auto query = QueryOf(request);
        HT_CHECK_EQ(query["chainid"], std::string("31337"));
        HT_CHECK_EQ(query["apikey"], apiKey);
        HT_CHECK_EQ(query["module"], std::string("account"));
        HT_CHECK_EQ(query["action"], std::string("balancemulti"));
        HT_CHECK_EQ(query["address"], "0x" + kEvmAddress);
        HT_CHECK_EQ(query["tag"], std::string("latest"));
    }

    // A node of its own: balances and the nonce are then asked of the node.
    const endpointSettingS explorer{apiUrl, source, apiKey, "31337"};
    const endpointSettingS node{rpcUrl, source, "", ""};
    HT_REQUIRE_EQ(TL(tl_SetWebServiceInfo, added, kEtherScan, &explorer, &node), kOk);
    HT_REQUIRE(Routes({Route("POST", rpcPath, R"([{"jsonrpc":"2.0","id":")" + kEvmAddress
                                                  + R"(","result":"0x1bc16d674ec80000"}])")}));
    {
        const BalanceResult result = Balance(added, kEvmAddress);
        HT_CHECK_EQ(result.status, kOk);
        const auto found = result.balances.find(kEvmAddress);
        HT_REQUIRE(found != result.balances.end());
        HT_CHECK_EQ(found->second.wide.balance[0], 2000000000000000000ull);
        wstest::LoggedRequest request;
        HT_REQUIRE(OneRequest(&request));
        HT_CHECK_EQ(request.method, std::string("POST"));
        HT_CHECK_EQ(request.path, rpcPath);
        rapidjson::Document body;
        HT_REQUIRE(ParseBody(request, &body));
        HT_REQUIRE(body.IsArray() && body.Size() == 1);
        CheckRpcCall(body[0], "eth_getBalance");
        const auto& params = body[0]["params"];
        HT_REQUIRE(params.IsArray() && params.Size() == 2 && params[0].IsString() && params[1].IsString());
        HT_CHECK_EQ(std::string(params[0].GetString()), "0x" + kEvmAddress);
        HT_CHECK_EQ(std::string(params[1].GetString()), std::string("latest"));
    }
    HT_REQUIRE(Routes({Route("POST", rpcPath, R"({"jsonrpc":"2.0","id":")" + kEvmAddress + R"(","result":"0x2a"})")}));
    {
        uint64_t nonce = 0;
        HT_CHECK_EQ(TL(tl_OutboundTransactionsCount, added, kEvmAddress.c_str(), &nonce), kOk);
        HT_CHECK_EQ(nonce, 42u);
        wstest::LoggedRequest request;
        HT_REQUIRE(OneRequest(&request));
        HT_CHECK_EQ(request.path, rpcPath);
        rapidjson::Document body;
        HT_REQUIRE(ParseBody(request, &body));
        CheckRpcCall(body, "eth_getTransactionCount");
        const auto& params = body["params"];
        HT_REQUIRE(params.IsArray() && params.Size() == 2 && params[0].IsString());
        HT_CHECK_EQ(std::string(params[0].GetString()), "0x" + kEvmAddress);
    }

    // Removed: no service answers for it any more, and it cannot be removed twice.
    HT_REQUIRE(Server().Reset());
    HT_CHECK_EQ(TL(tl_RemoveProvider, added), kOk);
    const BalanceResult after = Balance(added, kEvmAddress);
    HT_CHECK_EQ(after.accepted, static_cast<uint16_t>(EC_REFERENCED_DATA_NOT_FOUND));
    HT_CHECK_EQ(TL(tl_RemoveProvider, added), static_cast<uint16_t>(EC_BAD_CURRENCY));
    HT_CHECK(Server().Log(0, 0).empty());
}

}  // namespace hosttest
