#pragma once
// What the chain-data scenarios have in common: the completion maps the
// wallet screens read, the node service's paths, the builders of the local
// services' route scripts and replies, and the readers of what reached them.
//
// They live in their own namespace because other scenario files keep
// helpers of the same names with other bodies (a different default route,
// another reply source); as inline functions of one namespace the linker
// would silently keep just one of them for the whole program.

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>
#include <rapidjson/document.h>

#include "devicelib/api/tests/host/HostHarness.h"

namespace hosttest {
namespace chaindata {

// The answers of the balance, fee-range and chain-parameter completions.
using BalanceMap = std::unordered_map<std::string, balanceReply>;
using FeesMap = std::unordered_map<walletTypeE, minMaxFeesS>;
using InfoMap = std::unordered_map<walletTypeE, currencyExtraInfoS>;

// The node service's paths that every family's fees, chain parameters and
// token look-ups go through, whichever service serves its chain.
inline constexpr const char* kFeesPath = "/api-live/rates/feeRecommendation";
inline constexpr const char* kInfoPath = "/api-live/rates/CryptoInfoBatch";
inline constexpr const char* kTokenSearchPath = "/api-live/blockChain/token/search";

// Gives status-word literals the exports' type, so that a failed check prints
// them as hexadecimal words rather than as plain numbers.
inline uint16_t SW(uint16_t status)
{
    return status;
}

// One route of the test server's script: the replies are served in turn.
inline std::string Route(const std::string& method, const std::string& path, const std::vector<std::string>& replies)
{
    std::string joined;
    for (const std::string& reply : replies)
        joined += (joined.empty() ? "" : ",") + reply;
    return R"({"method":")" + method + R"(","path":")" + path + R"(","replies":[)" + joined + "]}";
}

// Replaces the server's routes; anything else is a 404, so that a request to
// an unexpected path fails the step instead of being answered.
inline bool ScriptRoutes(const std::vector<std::string>& routes)
{
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return Script(R"({"routes":[)" + joined + R"(],"default":{"status":404,"body":"no route"}})");
}

// A reply of the script carrying a JSON body.
inline std::string Json(const std::string& json, int status = 200)
{
    return R"({"status":)" + std::to_string(status) + R"(,"json":)" + json + "}";
}

// The node service's envelope, naming the source that answered (which the
// history and details exports hand back to the host).
inline std::string NodeReply(const std::string& responseBody, const std::string& source = "node-source")
{
    return Json(R"({"errorCode":null,"responseBody":)" + responseBody + R"(,"metadata":{"providedBy":")" + source
                + R"("}})");
}

// Query text ("a=1&b=2") to its pairs, so that a check does not depend on
// their order; a later duplicate wins.
inline std::map<std::string, std::string> QueryOf(const std::string& query)
{
    std::map<std::string, std::string> pairs;
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        const std::string part = query.substr(start, end - start);
        const size_t eq = part.find('=');
        if (!part.empty())
            pairs[part.substr(0, eq)] = eq == std::string::npos ? "" : part.substr(eq + 1);
        start = end + 1;
    }
    return pairs;
}

// Hexadecimal addresses may travel in either case; checks compare them lowered.
inline std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A JSON text member; anything else reads as a marker that no expected
// text equals, and that a failed check shows for what it is.
inline std::string Str(const rapidjson::Value& value)
{
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string("(not a text)");
}

// Whether a parsed JSON-RPC 2.0 call names `method` with a params array and,
// when `id` is given, carries that text id (batched calls are matched by it).
inline bool IsRpc(const rapidjson::Value& call, const std::string& method,
                  const std::optional<std::string>& id = std::nullopt)
{
    if (!call.IsObject() || !call.HasMember("jsonrpc") || Str(call["jsonrpc"]) != "2.0" || !call.HasMember("method")
        || Str(call["method"]) != method || !call.HasMember("params") || !call["params"].IsArray())
        return false;
    return !id || (call.HasMember("id") && call["id"].IsString() && Str(call["id"]) == *id);
}

}  // namespace chaindata
}  // namespace hosttest
