// Chain data of the families that live on their own nodes and explorers:
// Solana through its JSON-RPC node (SolScan client), Tron through
// TronGrid, and Cardano through the node service. Each step checks what reached the local services (path, query,
// JSON-RPC method and params) against the services' documented request
// shapes, and what the host got back against what the reply carried.
//
// Every built-in address of this build is the loopback host; the Solana
// node and TronGrid have no path of their own, so their routes are the
// services' own paths at the root, and the node service's are under
// "/api-live/".

#include "devicelib/api/tests/host/HostHarness.h"

#include <array>
#include <map>
#include <rapidjson/document.h>

#include "devicelib/api/tests/host/ChainDataSupport.h"
#include "shared/tools/TSTools.h"

namespace hosttest {
using namespace chaindata;
namespace {

constexpr uint32_t kSolanaServiceId = 10;

// ---------------------------------------------------------------------------
// Solana
// ---------------------------------------------------------------------------

// A wallet address and a peer (public examples of the Solana docs), the
// System Program, USDC's mint, and two transaction signatures.
constexpr const char* kSolOwner = "9WzDXwBbmkg8ZTbNMqUxvQRAyrZzDsGYdLVL9zYtAWWM";
constexpr const char* kSolPeer = "vines1vzrYbzLMRdu58ou5XTby4qAqVRLmqo36NKPTg";
constexpr const char* kSystemProgram = "11111111111111111111111111111111";
constexpr const char* kUsdcMint = "EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v";
constexpr const char* kBonkMint = "DezXAZ8z7PnrnRJjz3wXBoRgixCa6xjnB7YaB1pPB263";
constexpr const char* kSolSig1 =
    "5h6xBEauJ3PK6SWCZ1PGjBvj8vDdWG3KpwATGy1ARAXFSDwt8GFXM7W5Ncn16wmqokgpiKRLuS83KUxyZyv2sUYv";
constexpr const char* kSolSig2 =
    "4Mzo7Wkz7TAbbHgVRWPXAQsHNgyhuWq9dLzjGynDMc1gYm8Qbt7P8SfZFGzbqDCYJ4TPxa9f5qXvTdvvwn3nFs5K";
// The System Program's transfer instruction data (u32 LE 2, then u64 LE
// 1 500 000 000 lamports), in Base58.
constexpr const char* kSolTransferData = "3Bxs3ztTT2GbRVeo";

std::string SolRpc(const std::string& id, const std::string& result)
{
    return R"({"jsonrpc":"2.0","id":)" + id + R"(,"result":)" + result + "}";
}

std::string SolTokenAccount(const std::string& mint, const std::string& amount, int decimals)
{
    return R"({"pubkey":"acc)" + mint.substr(0, 8) + R"(","account":{"data":{"parsed":{"info":{"mint":")" + mint
           + R"(","owner":")" + kSolOwner + R"(","tokenAmount":{"amount":")" + amount + R"(","decimals":)"
           + std::to_string(decimals) + R"(}},"type":"account"},"program":"spl-token"},"executable":false}})";
}

}  // namespace

HOST_SCENARIO(64, "chain data: Solana balance, history, status, account, SPL tokens and holdings (JSON-RPC node)",
              ChainSolana)
{
    // The Solana node answers directly once its client is the selected
    // service (by default the node service hands Solana work to it).
    HT_REQUIRE_EQ(TL(tl_SelectWebService, WT_solana, kSolanaServiceId), SW(EC_NO_ERROR));
    struct Restore {
        ~Restore() { HT_CHECK_EQ(TL(tl_SetDefaultWebService, WT_solana), SW(EC_NO_ERROR)); }
    } restore;

    // SOL and an SPL token balance: "getBalance" answers lamports,
    // "getTokenAccountBalance" the token's smallest units as a text.
    {
        struct Case {
            std::string contract;
            const char* method;
            std::string value;
            uint64_t balance;
        } cases[] = {
            {"", "getBalance", "1500000000", 1500000000u},
            {kUsdcMint, "getTokenAccountBalance",
             R"({"amount":"2500000","decimals":6,"uiAmount":2.5,"uiAmountString":"2.5"})", 2500000u},
        };
        for (const Case& c : cases) {
            HT_REQUIRE(ScriptRoutes(
                {Route("POST", "/", {Json(SolRpc("1", R"({"context":{"slot":250000000},"value":)" + c.value + "}"))})}));
            hostrec::Completion<BalanceMap> balances;
            const std::vector<std::string> addresses = {kSolOwner};
            HT_REQUIRE_EQ(TL(tl_WalletBalance, WT_solana, &addresses, &c.contract, balances.Function()),
                          SW(EC_NO_ERROR));
            HT_REQUIRE(balances.WaitCalls(1));
            const auto calls = balances.Calls();
            HT_REQUIRE_EQ(calls.size(), 1u);
            HT_CHECK_EQ(calls[0].first, SW(EC_NO_ERROR));
            HT_REQUIRE_EQ(calls[0].second.count(kSolOwner), 1u);
            HT_CHECK_EQ(calls[0].second.at(kSolOwner).basic.balance, c.balance);
            HT_CHECK_EQ(calls[0].second.at(kSolOwner).basic.available, 0u);
            const auto log = Server().Log(1);
            HT_REQUIRE_EQ(log.size(), 1u);
            HT_CHECK_EQ(log[0].method, std::string("POST"));
            rapidjson::Document body;
            body.Parse(log[0].body.c_str());
            HT_REQUIRE(!body.HasParseError() && IsRpc(body, c.method));
            // The contract is not sent: the address names the token account.
            HT_CHECK(body["params"].Size() == 1 && Str(body["params"][0]) == kSolOwner);
        }
    }

    // The history: one batch of signatures, then one batch of the
    // transactions; a pure program call has no transfer and is not listed.
    {
        const std::string signatures =
            "[" + SolRpc(std::string("\"") + kSolOwner + "\"",
                         std::string(R"([{"signature":")") + kSolSig1 + R"(","slot":250000001,"err":null},)"
                             + R"({"signature":")" + kSolSig2 + R"(","slot":250000002,"err":null}])")
            + "]";
        const std::string transfer =
            std::string(R"({"blockTime":1700000000,"slot":250000001,"meta":{"err":null,"fee":5000,)"
                        R"("preTokenBalances":[],"postTokenBalances":[]},"transaction":{"message":{"accountKeys":[")")
            + kSolOwner + R"(",")" + kSolPeer + R"(",")" + kSystemProgram
            + R"("],"instructions":[{"programIdIndex":2,"accounts":[0,1],"data":")" + kSolTransferData
            + R"("}]},"signatures":[")" + kSolSig1 + R"("]}})";
        const std::string programCall =
            std::string(R"({"blockTime":1700000100,"slot":250000002,"meta":{"err":null,"fee":5000},)"
                        R"("transaction":{"message":{"accountKeys":[")")
            + kSolOwner + R"(","ComputeBudget111111111111111111111111111111"],"instructions":[)"
            + R"({"programIdIndex":1,"accounts":[],"data":"3DdGGhkhJbjm"}]},"signatures":[")" + kSolSig2 + R"("]}})";
        const std::string transactions = "[" + SolRpc(std::string("\"") + kSolSig1 + "\"", transfer) + ","
                                         + SolRpc(std::string("\"") + kSolSig2 + "\"", programCall) + "]";
        HT_REQUIRE(ScriptRoutes({Route("POST", "/", {Json(signatures), Json(transactions)})}));
        std::vector<transactionDataS> history;
        std::string source;
        HT_REQUIRE_EQ(TL(tl_Transactions, WT_solana, kSolOwner, &history, nullptr, &source), SW(EC_NO_ERROR));
        const auto log = Server().Log(2);
        HT_REQUIRE(log.size() >= 2u);
        rapidjson::Document first;
        first.Parse(log[0].body.c_str());
        HT_REQUIRE(!first.HasParseError() && first.IsArray() && first.Size() == 1);
        HT_CHECK(IsRpc(first[0], "getSignaturesForAddress") && Str(first[0]["id"]) == kSolOwner);
        HT_CHECK(first[0]["params"].Size() == 2 && Str(first[0]["params"][0]) == kSolOwner
                 && first[0]["params"][1].IsObject() && first[0]["params"][1]["limit"].GetInt() == 20);
        // The signature whose transfer is already known from an earlier
        // history of this run comes from the client's cache; the other one
        // is always asked for again.
        rapidjson::Document second;
        second.Parse(log[1].body.c_str());
        HT_REQUIRE(!second.HasParseError() && second.IsArray() && second.Size() >= 1);
        for (const auto& call : second.GetArray()) {
            HT_CHECK(IsRpc(call, "getTransaction"));
            HT_CHECK(call["params"].Size() == 2 && Str(call["params"][0]) == Str(call["id"]));
            const rapidjson::Value& options = call["params"][1];
            HT_CHECK(options.IsObject() && Str(options["encoding"]) == "json"
                     && Str(options["commitment"]) == "confirmed");
        }
        HT_CHECK_EQ(Str(second[second.Size() - 1]["id"]), std::string(kSolSig2));

        HT_REQUIRE_EQ(history.size(), 1u);
        const transactionDataS& tx = history[0];
        HT_CHECK_EQ(tx.txId, std::string(kSolSig1));
        HT_CHECK_EQ(tx.time, 1700000000);
        HT_CHECK(tx.feeUnits == 5000u && tx.feePrice == 1u);
        HT_CHECK_EQ(tx.status, static_cast<uint8_t>(1));
        HT_REQUIRE(tx.inputs.size() == 1 && tx.outputs.size() == 1);
        HT_CHECK_EQ(tx.inputs[0].address, std::string(kSolOwner));
        HT_CHECK_EQ(tx.outputs[0].address, std::string(kSolPeer));
        HT_CHECK(tx.outputs[0].amount == uint256_t(1500000000u));
    }

    // Transaction states in one request: finalized, and unknown to the node.
    {
        HT_REQUIRE(ScriptRoutes({Route(
            "POST", "/",
            {Json(SolRpc("1", R"({"context":{"slot":250000010},"value":[{"slot":250000001,"confirmations":null,)"
                              R"("err":null,"confirmationStatus":"finalized"},null]})"))})}));
        uint8_t states[3] = {7, 7, 7};
        const std::string ids = std::string(kSolSig1) + "," + kSolSig2;
        HT_REQUIRE_EQ(TL(tl_TransactionStatus, WT_solana, ids.c_str(), states, 2), SW(EC_NO_ERROR));
        HT_CHECK(states[0] == 1 && states[1] == 0 && states[2] == 7);
        const auto log = Server().Log(1);
        HT_REQUIRE_EQ(log.size(), 1u);
        rapidjson::Document body;
        body.Parse(log[0].body.c_str());
        HT_REQUIRE(!body.HasParseError() && IsRpc(body, "getSignatureStatuses"));
        const rapidjson::Value& params = body["params"];
        HT_REQUIRE(params.Size() == 2 && params[0].IsArray() && params[0].Size() == 2);
        HT_CHECK(Str(params[0][0]) == kSolSig1 && Str(params[0][1]) == kSolSig2);
        HT_CHECK(params[1].IsObject() && params[1]["searchTransactionHistory"].IsTrue());
    }

    // Whether an account exists: "getAccountInfo" answers a null value for
    // an account the chain does not know.
    {
        struct Case {
            const char* value;
            uint8_t exists;
        } cases[] = {
            {R"({"data":["","base64"],"executable":false,"lamports":1500000000,"owner":"11111111111111111111111111111111","rentEpoch":361})",
             1},
            {"null", 0},
        };
        for (const Case& c : cases) {
            HT_REQUIRE(ScriptRoutes(
                {Route("POST", "/", {Json(SolRpc("1", std::string(R"({"context":{"slot":1},"value":)") + c.value + "}"))})}));
            uint8_t exists = 7;
            HT_CHECK_EQ(TL(tl_AddressExists, WT_solana, kSolPeer, &exists), SW(EC_NO_ERROR));
            HT_CHECK_EQ(exists, c.exists);
            const auto log = Server().Log(1);
            HT_REQUIRE_EQ(log.size(), 1u);
            rapidjson::Document body;
            body.Parse(log[0].body.c_str());
            HT_REQUIRE(!body.HasParseError() && IsRpc(body, "getAccountInfo"));
            HT_CHECK(body["params"].Size() == 2 && Str(body["params"][0]) == kSolPeer
                     && Str(body["params"][1]["encoding"]) == "base64");
        }
    }

    // The SPL tokens an address holds: the Solana node lists the owner's
    // token accounts (an empty one is left out). For Solana the node
    // service's token search is itself answered by the Solana client, which
    // has nothing to add for bare contracts: the mints come back as the
    // chain named them, and no request reaches the node service.
    const std::string accounts = Json(SolRpc(
        "1", R"({"context":{"slot":1},"value":[)" + SolTokenAccount(kUsdcMint, "2500000", 6) + ","
                 + SolTokenAccount(kBonkMint, "0", 5) + "]}"));
    {
        const std::string typeName = TSTools::WalletExpandedTypeFromType(WT_solanaSplCustom, "");
        HT_REQUIRE(!typeName.empty());
        HT_REQUIRE(ScriptRoutes({Route("POST", "/", {accounts})}));
        const tokenSearchRequestS request{nullptr, kSolOwner, nullptr, false};
        std::vector<tokenInfoS> tokens;
        HT_REQUIRE_EQ(TL(tl_TokenSearch, typeName.c_str(), &request, &tokens), SW(EC_NO_ERROR));
        const auto log = Server().Log(1);
        HT_REQUIRE_EQ(log.size(), 1u);
        rapidjson::Document body;
        body.Parse(log[0].body.c_str());
        HT_REQUIRE(!body.HasParseError() && IsRpc(body, "getTokenAccountsByOwner"));
        HT_CHECK(body["params"].Size() == 3 && Str(body["params"][0]) == kSolOwner
                 && Str(body["params"][1]["programId"]) == "TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA"
                 && Str(body["params"][2]["encoding"]) == "jsonParsed");
        HT_REQUIRE_EQ(tokens.size(), 1u);
        HT_CHECK_EQ(tokens[0].contractAddress, std::string(kUsdcMint));
        HT_CHECK_EQ(tokens[0].name, std::string("UNKNOWN"));
        HT_CHECK_EQ(tokens[0].shortName, std::string("UNK"));
        HT_CHECK_EQ(tokens[0].decimals, 6);
        HT_CHECK_EQ(tokens[0].signedBlobLength, 0u);
    }

    // Holdings for the NFT screen: the same token-account listing, one
    // record per mint held, read with the size protocol.
    {
        HT_REQUIRE(ScriptRoutes({Route("POST", "/", {accounts})}));
        std::vector<nftBalanceS> nfts;
        const uint16_t status = GrowAndRetry<nftBalanceS, uint64_t>(nfts, [](nftBalanceS* buffer, uint64_t* count) {
            return TL(tl_WalletNftBalance, WT_solana, kSolOwner, buffer, count);
        });
        HT_REQUIRE_EQ(status, SW(EC_NO_ERROR));
        HT_REQUIRE_EQ(nfts.size(), 1u);
        HT_CHECK_EQ(std::string(nfts[0].solana.contract), std::string(kUsdcMint));
        HT_CHECK_EQ(std::string(nfts[0].solana.owner), std::string("UNKNOWN"));
        const auto log = Server().Log();
        HT_CHECK(!log.empty());
        for (const auto& request : log)
            HT_CHECK(request.path == "/" && request.body.find("getTokenAccountsByOwner") != std::string::npos);
    }

    // The fee range comes from the node service whichever service is
    // selected for Solana.
    {
        HT_REQUIRE(ScriptRoutes({Route(
            "POST", kFeesPath, {NodeReply(R"([{"tag":"SOL","fees":{"min":"5000","avg":"7500","max":"10000"}}])")})}));
        hostrec::Completion<FeesMap> fees;
        const std::vector<walletTypeE> solana = {WT_solana};
        HT_REQUIRE_EQ(TL(tl_MinMaxFees, &solana, fees.Function()), SW(EC_NO_ERROR));
        HT_REQUIRE(fees.WaitCalls(1));
        const auto log = Server().Log(1);
        HT_REQUIRE_EQ(log.size(), 1u);
        HT_CHECK_EQ(log[0].path, std::string(kFeesPath));
        HT_CHECK_EQ(log[0].body, std::string(R"({"crypto":"SOL"})"));
        const auto calls = fees.Calls();
        HT_REQUIRE_EQ(calls.size(), 1u);
        HT_CHECK_EQ(calls[0].first, SW(EC_NO_ERROR));
        HT_REQUIRE_EQ(calls[0].second.count(WT_solana), 1u);
        const minMaxFeesS& range = calls[0].second.at(WT_solana);
        HT_CHECK(range.minFee == 5000u && range.avgFee == 7500u && range.maxFee == 10000u);
    }
}

// ---------------------------------------------------------------------------
// Tron
// ---------------------------------------------------------------------------

namespace {

// A Tron account (example of the TRON developer docs), a peer whose
// 20-byte body is 0x11 repeated, and USDT's TRC-20 contract, with their
// hexadecimal forms (0x41 and the 20 bytes), decoded independently from
// the Base58Check texts.
constexpr const char* kTronA = "TJRabPrwbZy45sbavfcjinPJC18kjpRTv8";
constexpr const char* kTronAHex = "415cbdd86a2fa8dc4bddd8a8f69dba48572eec07fb";
constexpr const char* kTronPeer = "TBXSw8fM4jpQkGc6zZjsVABFpVN7UvXPdV";
constexpr const char* kTronPeerHex = "411111111111111111111111111111111111111111";
constexpr const char* kTronUsdt = "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t";
constexpr const char* kTronTx1 = "d8e7fb4f2e1bd0d5a6ec6d6b1e2ebce0b7a0ee7a1e49b6a4b4e4a0e3c1c3b3f1";
constexpr const char* kTronTx2 = "0f2a4b6c8d0e1f2a3b4c5d6e7f8091a2b3c4d5e6f708192a3b4c5d6e7f809101";

std::string TronAccount(const std::string& fields)
{
    return Json(R"({"data":[{"address":")" + std::string(kTronAHex) + R"(",)" + fields
                + R"(}],"success":true,"meta":{"at":1700000000000,"page_size":1}})");
}

}  // namespace

HOST_SCENARIO(65, "chain data: Tron balances, history, transaction states, block time, account (TronGrid)", ChainTron)
{
    const std::string accountA = std::string("/v1/accounts/") + kTronA;
    const std::string accountPeer = std::string("/v1/accounts/") + kTronPeer;

    // TRX (sun) and a TRC-20 balance larger than 64 bits; an account the
    // node has no data for is listed with 0.
    {
        struct Case {
            std::string contract;
            std::string fields;
            std::array<uint64_t, 4> words;
        } cases[] = {
            {"", R"("balance":123456789)", {123456789u, 0, 0, 0}},
            // 123456789012345678901234 = 0x1a24_9b1f10a06c96aff2.
            {kTronUsdt, std::string(R"("balance":5,"trc20":[{")") + kTronUsdt + R"(":"123456789012345678901234"}])",
             {0x9b1f10a06c96aff2ull, 0x1a24u, 0, 0}},
        };
        for (const Case& c : cases) {
            HT_REQUIRE(ScriptRoutes({Route("GET", accountA, {TronAccount(c.fields)}),
                                     Route("GET", accountPeer, {Json(R"({"data":[],"success":true,"meta":{}})")})}));
            hostrec::Completion<BalanceMap> balances;
            const std::vector<std::string> addresses = {kTronA, kTronPeer};
            HT_REQUIRE_EQ(TL(tl_WalletBalance, WT_tron, &addresses, &c.contract, balances.Function()),
                          SW(EC_NO_ERROR));
            HT_REQUIRE(balances.WaitCalls(1));
            const auto calls = balances.Calls();
            HT_REQUIRE_EQ(calls.size(), 1u);
            HT_CHECK_EQ(calls[0].first, SW(EC_NO_ERROR));
            HT_REQUIRE_EQ(calls[0].second.count(kTronA), 1u);
            HT_REQUIRE_EQ(calls[0].second.count(kTronPeer), 1u);
            HT_CHECK(std::equal(c.words.begin(), c.words.end(), calls[0].second.at(kTronA).wide.balance));
            for (int i = 0; i < 4; ++i) {
                HT_CHECK_EQ(calls[0].second.at(kTronA).wide.available[i], 0u);
                HT_CHECK_EQ(calls[0].second.at(kTronPeer).wide.balance[i], 0u);
            }
            const auto log = Server().Log(2);
            HT_CHECK_EQ(log.size(), 2u);
            for (const auto& request : log) {
                HT_CHECK_EQ(request.method, std::string("GET"));
                HT_CHECK(request.query.empty() && request.body.empty());
            }
        }
    }

    // The TRX history: the Payment query, 200 to a page; one transfer in,
    // one failed transfer out.
    {
        auto transfer = [](const char* id, const char* from, const char* to, uint64_t sun, const char* ret,
                           uint64_t timeMs) {
            return std::string(R"({"ret":[{"contractRet":")") + ret + R"(","fee":1100000}],"txID":")" + id
                   + R"(","net_usage":268,"raw_data":{"contract":[{"parameter":{"value":{"amount":)"
                   + std::to_string(sun) + R"(,"owner_address":")" + from + R"(","to_address":")" + to
                   + R"("},"type_url":"type.googleapis.com/protocol.TransferContract"},"type":"TransferContract"}],)"
                   + R"("timestamp":)" + std::to_string(timeMs) + R"(},"block_timestamp":)" + std::to_string(timeMs)
                   + "}";
        };
        const std::string page = Json(R"({"data":[)" + transfer(kTronTx1, kTronPeerHex, kTronAHex, 2500000, "SUCCESS",
                                                                1700000000123)
                                      + "," + transfer(kTronTx2, kTronAHex, kTronPeerHex, 1000000, "OUT_OF_ENERGY",
                                                       1700000100999)
                                      + R"(],"success":true,"meta":{"at":1700000200000,"page_size":2}})");
        HT_REQUIRE(ScriptRoutes({Route("GET", accountA + "/transactions", {page})}));
        std::vector<transactionDataS> history;
        std::string source;
        HT_REQUIRE_EQ(TL(tl_Transactions, WT_tron, kTronA, &history, nullptr, &source), SW(EC_NO_ERROR));
        HT_CHECK_EQ(source, std::string("trongrid.io"));
        const auto log = Server().Log();
        HT_REQUIRE_EQ(log.size(), 1u);
        HT_CHECK_EQ(log[0].path, accountA + "/transactions");
        HT_CHECK(QueryOf(log[0].query)
                 == (std::map<std::string, std::string>{{"type", "Payment"}, {"result", "tesSUCCESS"}, {"limit", "200"}}));

        struct Expected {
            const char* txId;
            int64_t time;
            const char* from;
            const char* to;
            uint64_t sun;
            uint8_t status;
        } expected[] = {
            {kTronTx1, 1700000000, kTronPeer, kTronA, 2500000, 1},
            {kTronTx2, 1700000100, kTronA, kTronPeer, 1000000, 3},
        };
        HT_REQUIRE_EQ(history.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const transactionDataS& tx = history[i];
            const Expected& e = expected[i];
            HT_CHECK_EQ(tx.txId, std::string(e.txId));
            HT_CHECK_EQ(tx.time, e.time);
            HT_CHECK_EQ(tx.status, e.status);
            HT_CHECK_EQ(tx.feeUnits, 1100000u);
            HT_REQUIRE(tx.inputs.size() == 1 && tx.outputs.size() == 1);
            HT_CHECK_EQ(tx.inputs[0].address, std::string(e.from));
            HT_CHECK_EQ(tx.outputs[0].address, std::string(e.to));
            HT_CHECK(tx.outputs[0].amount == uint256_t(e.sun));
        }
    }

    // Transaction states, one request each: in a block, not yet.
    {
        HT_REQUIRE(ScriptRoutes({Route(
            "GET", "/wallet/gettransactioninfobyid",
            {Json(std::string(R"({"id":")") + kTronTx1 + R"(","blockNumber":56000000,"blockTimeStamp":1700000000000})"),
             Json("{}")})}));
        uint8_t states[2] = {7, 7};
        const std::string ids = std::string(kTronTx1) + "," + kTronTx2;
        HT_REQUIRE_EQ(TL(tl_TransactionStatus, WT_tron, ids.c_str(), states, 2), SW(EC_NO_ERROR));
        HT_CHECK(states[0] == 1 && states[1] == 0);
        const auto log = Server().Log(2);
        HT_REQUIRE_EQ(log.size(), 2u);
        HT_CHECK_EQ(log[0].query, std::string("value=") + kTronTx1);
        HT_CHECK_EQ(log[1].query, std::string("value=") + kTronTx2);
    }

    // Tron has no account nonce: the count export answers the newest
    // block's time (milliseconds), which a send uses for its reference.
    {
        HT_REQUIRE(ScriptRoutes({Route(
            "GET", "/wallet/getnowblock",
            {Json(R"({"blockID":"0000000003567e0a","block_header":{"raw_data":{"number":56000010,)"
                  R"("timestamp":1700000123000}}})")})}));
        uint64_t count = 0;
        HT_REQUIRE_EQ(TL(tl_OutboundTransactionsCount, WT_tron, kTronA, &count), SW(EC_NO_ERROR));
        HT_CHECK_EQ(count, 1700000123000u);
        const auto log = Server().Log(1);
        HT_REQUIRE_EQ(log.size(), 1u);
        HT_CHECK(log[0].method == "GET" && log[0].query.empty());
    }

    // Whether an account exists: asked by its hexadecimal form.
    {
        struct Case {
            const char* address;
            const char* hex;
            const char* reply;
            uint8_t exists;
        } cases[] = {
            {kTronA, kTronAHex, R"({"freeNetLimit":600,"TotalNetLimit":43200000000,"TotalNetWeight":84687233463517})", 1},
            {kTronPeer, kTronPeerHex, "{}", 0},
        };
        for (const Case& c : cases) {
            HT_REQUIRE(ScriptRoutes({Route("GET", "/wallet/getaccountnet", {Json(c.reply)})}));
            uint8_t exists = 7;
            HT_CHECK_EQ(TL(tl_AddressExists, WT_tron, c.address, &exists), SW(EC_NO_ERROR));
            HT_CHECK_EQ(exists, c.exists);
            const auto log = Server().Log(1);
            HT_REQUIRE_EQ(log.size(), 1u);
            HT_CHECK_EQ(Lower(log[0].query), std::string("address=") + c.hex);
        }
    }

    // TronGrid verifies no addresses and has no single-transaction look-up:
    // the first answers "not verified by the service" (3) for each address,
    // the second is refused; neither sends anything.
    {
        HT_REQUIRE(ScriptRoutes({}));
        uint32_t results[3] = {7, 7, 7};
        const std::string both = std::string(kTronA) + "," + kTronPeer;
        HT_CHECK_EQ(TL(tl_VerifyAddress, WT_tron, both.c_str(), results, 3), SW(EC_NO_ERROR));
        HT_CHECK(results[0] == 3 && results[1] == 3 && results[2] == 7);
        transactionDataS record;
        char sourceInfo[128] = {};
        HT_CHECK_EQ(TL(tl_TransactionDetails, WT_tron, kTronTx1, &record, sourceInfo), SW(EC_INS_NOT_SUPPORTED));
        HT_CHECK(Server().Log(0, 0).empty());
    }
}

// ---------------------------------------------------------------------------
// Cardano, through the node service
// ---------------------------------------------------------------------------

namespace {

// A Shelley base address and an enterprise address (CIP-19 test vectors),
// and a policy id of 56 hexadecimal digits with the asset name "NFT1".
constexpr const char* kAdaBase =
    "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x";
constexpr const char* kAdaEnterprise = "addr1vx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzers66hrl8";
constexpr const char* kAdaPolicy = "1ec85dcee27f2d90ec1f9a1e4ce74a667dc9be8b184463223f9c9601";
constexpr const char* kAdaAssetHex = "4e465431";

}  // namespace

HOST_SCENARIO(66, "chain data: Cardano balances, chain parameters and NFT holdings (node service)", ChainCardano)
{
    // The balances of two addresses in one request, lovelace in the first
    // word only.
    {
        HT_REQUIRE(ScriptRoutes({Route(
            "POST", "/api-live/blockChain/ADA/getBalances",
            {NodeReply(std::string(R"([{"address":")") + kAdaBase
                       + R"(","totalBalance":"12345678","availableBalance":"12000000"},{"address":")" + kAdaEnterprise
                       + R"(","totalBalance":"0x3b9aca00"}])")})}));
        hostrec::Completion<BalanceMap> balances;
        const std::vector<std::string> addresses = {kAdaBase, kAdaEnterprise};
        HT_REQUIRE_EQ(TL(tl_WalletBalance, WT_cardano, &addresses, nullptr, balances.Function()), SW(EC_NO_ERROR));
        HT_REQUIRE(balances.WaitCalls(1));
        const auto calls = balances.Calls();
        HT_REQUIRE_EQ(calls.size(), 1u);
        HT_CHECK_EQ(calls[0].first, SW(EC_NO_ERROR));
        HT_REQUIRE_EQ(calls[0].second.size(), 2u);
        HT_CHECK_EQ(calls[0].second.at(kAdaBase).basic.balance, 12345678u);
        HT_CHECK_EQ(calls[0].second.at(kAdaEnterprise).basic.balance, 1000000000u);
        HT_CHECK_EQ(calls[0].second.at(kAdaBase).basic.available, 0u);
        const auto log = Server().Log(1);
        HT_REQUIRE_EQ(log.size(), 1u);
        HT_CHECK_EQ(log[0].body, std::string(R"({"address":")") + kAdaBase + "," + kAdaEnterprise
                                     + R"(","includeUnconfirmed":false})");
    }

    // The chain parameters a staking transaction needs; within two minutes
    // of an earlier answer the library's cache answers before the export
    // returns instead.
    {
        HT_REQUIRE(ScriptRoutes({Route(
            "POST", kInfoPath,
            {NodeReply(R"([{"currency":"ADA","keyDeposit":2000000,"poolDeposit":500000000,"minPoolCost":170000000,)"
                       R"("curEpoch":480}])")})}));
        hostrec::Completion<InfoMap> info;
        const std::vector<walletTypeE> cardano = {WT_cardano};
        HT_REQUIRE_EQ(TL(tl_CurrencyInfo, &cardano, info.Function(), false), SW(EC_NO_ERROR));
        const bool cached = info.Count() == 1;
        HT_REQUIRE(info.WaitCalls(1));
        const auto calls = info.Calls();
        HT_REQUIRE_EQ(calls.size(), 1u);
        HT_CHECK_EQ(calls[0].first, SW(EC_NO_ERROR));
        HT_REQUIRE_EQ(calls[0].second.count(WT_cardano), 1u);
        if (!cached) {
            const currencyExtraInfoS& got = calls[0].second.at(WT_cardano);
            HT_CHECK(got.cardano.keyDeposit == 2000000u && got.cardano.poolDeposit == 500000000u
                     && got.cardano.minPoolCost == 170000000u && got.cardano.curEpoch == 480u);
            const auto log = Server().Log(1);
            HT_REQUIRE_EQ(log.size(), 1u);
            HT_CHECK_EQ(log[0].body, std::string(R"({"crypto":"ADA"})"));
        }
    }

    // NFT holdings: the node's token search for the owner; a token whose
    // contract is no expanded type name is left out.
    {
        const std::string nft = std::string("ADA~NATIVENFT~") + kAdaPolicy + kAdaAssetHex;
        HT_REQUIRE(ScriptRoutes({Route(
            "POST", kTokenSearchPath,
            {NodeReply(R"([{"contractAddress":")" + nft + R"(","name":"Space Cat #1","shortName":"CAT","decimals":0,)"
                       R"("type":0},{"contractAddress":"not an expanded name","name":"junk","decimals":0,"type":0}])")})}));
        std::vector<nftBalanceS> nfts;
        const uint16_t status = GrowAndRetry<nftBalanceS, uint64_t>(nfts, [](nftBalanceS* buffer, uint64_t* count) {
            return TL(tl_WalletNftBalance, WT_cardano, kAdaBase, buffer, count);
        });
        HT_REQUIRE_EQ(status, SW(EC_NO_ERROR));
        HT_REQUIRE_EQ(nfts.size(), 1u);
        HT_CHECK_EQ(std::string(nfts[0].cardano.contract), std::string(kAdaPolicy) + kAdaAssetHex);
        HT_CHECK_EQ(std::string(nfts[0].cardano.owner), std::string("Space Cat #1"));
        const auto log = Server().Log();
        HT_CHECK(!log.empty());
        for (const auto& request : log)
            HT_CHECK_EQ(request.body, std::string(R"({"type":"ADA","address":")") + kAdaBase + R"("})");
    }
}

}  // namespace hosttest
