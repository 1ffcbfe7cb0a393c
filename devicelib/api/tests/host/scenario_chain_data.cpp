// Chain data as the wallet screens ask for it: balances, histories, one
// transaction's details, transaction states, account nonces, fee ranges,
// chain parameters, tokens and NFTs, for the Bitcoin family through the
// node service, Polygon through its explorer and JSON-RPC node, and Stellar
// through Horizon. Each step checks what reached the local services (path,
// query, body, key) against the services' documented request shapes, and
// what the host got back against what the reply carried.
//
// Every built-in address of this build is the loopback host, so the routes
// below are the services' own paths: the node service under "/api-live/",
// the Etherscan v2 API at "/v2/api", and the Polygon node and Horizon at the
// root.

#include "devicelib/api/tests/host/HostHarness.h"

#include <array>
#include <map>
#include <set>
#include <thread>
#include <rapidjson/document.h>

#include "devicelib/api/tests/host/ChainDataSupport.h"
#include "shared/tools/TSTools.h"

namespace hosttest {
using namespace chaindata;
namespace {

constexpr const char* kBtcBase = "/api-live/blockChain/BTC/";
constexpr const char* kExplorerPath = "/v2/api";
// The Polygon explorer key of the test builds: the first 34 upper-case hex
// digits of SHA-256("Tessaro test explorer key B").
constexpr const char* kPolygonApiKey = "CB338F6F579C87A43A8CDA1F5F98306849";

// Whether the query holds `key` with exactly `value`.
bool Has(const std::map<std::string, std::string>& query, const std::string& key, const std::string& value)
{
    const auto it = query.find(key);
    return it != query.end() && it->second == value;
}

// Requests of the log that went to `path`.
std::vector<wstest::LoggedRequest> To(const std::vector<wstest::LoggedRequest>& log, const std::string& path)
{
    std::vector<wstest::LoggedRequest> out;
    for (const auto& entry : log)
        if (entry.path == path)
            out.push_back(entry);
    return out;
}

// Four amount words, least significant first, from a hexadecimal text of at
// most 64 digits (without "0x"): an independent reading of the reply.
std::array<uint64_t, 4> Words(const std::string& hex)
{
    std::array<uint64_t, 4> words{};
    const std::string padded = std::string(64 - hex.size(), '0') + hex;
    for (size_t i = 0; i < 4; ++i)
        words[3 - i] = std::stoull(padded.substr(i * 16, 16), nullptr, 16);
    return words;
}

bool SameWords(const uint64_t* got, const std::array<uint64_t, 4>& want)
{
    return std::equal(want.begin(), want.end(), got);
}

// ---------------------------------------------------------------------------
// Bitcoin: two addresses of one wallet, through the node service
// ---------------------------------------------------------------------------

// Two well-known main-network addresses (the genesis block's reward address
// and a BIP 173 example), and the genesis coinbase transaction.
constexpr const char* kBtcA = "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa";
constexpr const char* kBtcB = "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4";
constexpr const char* kBtcTx = "4a5e1e4baab89f3a32518a88c31bc87f618f76673e2cc77ab2127b7afdeda33b";
constexpr const char* kBtcTx2 = "0e3e2357e806b6cdb1f70b54c3a3a17b6714ee1f0e68bebb44a74b1efd512098";

// One history element of the node service for the UTXO family.
std::string BtcElement(const std::string& id, const std::string& time, int confirmations)
{
    return R"({"id":")" + id + R"(","time":")" + time + R"(","size":225,"confirmations":)"
           + std::to_string(confirmations) + R"(,"inputs":[{"address":")" + kBtcB
           + R"(","amount":"150000","vOut":1,"type":21}],"outputs":[{"address":")" + kBtcA
           + R"(","amount":"100000","type":16},{"address":")" + kBtcB + R"(","amount":"48000","type":21}]})";
}

}  // namespace

HOST_SCENARIO(60, "chain data: Bitcoin balances, history, details, status and fees (node service)", ChainBitcoin)
{
    HT_REQUIRE(ScriptRoutes({
        Route("POST", std::string(kBtcBase) + "getBalances",
              {NodeReply(std::string(R"([{"address":")") + kBtcA + R"(","totalBalance":"5000000000",)"
                         R"("availableBalance":"4999000000"},{"address":")" + kBtcB + R"(","totalBalance":"148000"}])")}),
        Route("POST", std::string(kBtcBase) + "getTransactions",
              {NodeReply("[" + BtcElement(kBtcTx2, "1700000000", 6) + "]", "history-source")}),
        Route("POST", std::string(kBtcBase) + "getTransactionDetails",
              {NodeReply("[" + BtcElement(kBtcTx2, "1700000000", 7) + "]", "details-source")}),
        Route("POST", std::string(kBtcBase) + "getTransactionStatus",
              {NodeReply(std::string(R"([{"id":")") + kBtcTx2 + R"(","txStatus":"inMempool"},{"id":")" + kBtcTx
                         + R"(","txStatus":"inBlockchain"}])")}),
        Route("POST", kFeesPath,
              {NodeReply(R"([{"tag":"BTC","fees":{"min":"3","avg":"12","max":"40"}}])")}),
    }));

    // Balances of both addresses: one request, one completion, each address
    // under the text it was asked with.
    {
        hostrec::Completion<BalanceMap> balances;
        const std::vector<std::string> addresses = {kBtcA, kBtcB};
        HT_REQUIRE_EQ(TL(tl_WalletBalance, WT_bitCoin, &addresses, nullptr, balances.Function()),
                      SW(EC_NO_ERROR));
        HT_REQUIRE(balances.WaitCalls(1));
        const auto log = Server().Log(1);
        HT_REQUIRE_EQ(log.size(), 1u);
        HT_CHECK_EQ(log[0].method, std::string("POST"));
        HT_CHECK_EQ(log[0].path, std::string(kBtcBase) + "getBalances");
        HT_CHECK_EQ(log[0].body, std::string(R"({"address":")") + kBtcA + "," + kBtcB
                                     + R"(","includeUnconfirmed":false})");
        HT_CHECK(log[0].Header("Content-Type").find("application/json") == 0);
        const auto calls = balances.Calls();
        HT_REQUIRE_EQ(calls.size(), 1u);
        HT_CHECK_EQ(calls[0].first, SW(EC_NO_ERROR));
        HT_REQUIRE_EQ(calls[0].second.size(), 2u);
        HT_REQUIRE(calls[0].second.count(kBtcA) == 1 && calls[0].second.count(kBtcB) == 1);
        const balanceReply& a = calls[0].second.at(kBtcA);
        HT_CHECK_EQ(a.basic.balance, 5000000000u);
        HT_CHECK_EQ(a.basic.available, 4999000000u);
        HT_CHECK_EQ(a.basic.accountNumber, 0u);
        // Without an available amount everything counts as available.
        const balanceReply& b = calls[0].second.at(kBtcB);
        HT_CHECK_EQ(b.basic.balance, 148000u);
        HT_CHECK_EQ(b.basic.available, 148000u);
    }

    // The history of both addresses, as the wallet screen asks for it: the
    // list comma-joined, spaces around the commas trimmed.
    {
        std::vector<transactionDataS> history;
        std::string source;
        const std::string joined = std::string(kBtcA) + " , " + kBtcB;
        HT_REQUIRE_EQ(TL(tl_Transactions, WT_bitCoin, joined.c_str(), &history, nullptr, &source), SW(EC_NO_ERROR));
        const auto log = To(Server().Log(), std::string(kBtcBase) + "getTransactions");
        HT_REQUIRE_EQ(log.size(), 1u);
        HT_CHECK_EQ(log[0].body, std::string(R"({"address":")") + kBtcA + "," + kBtcB + R"("})");
        HT_CHECK_EQ(source, std::string("history-source"));
        HT_REQUIRE_EQ(history.size(), 1u);
        const transactionDataS& tx = history[0];
        HT_CHECK_EQ(tx.txId, std::string(kBtcTx2));
        HT_CHECK_EQ(tx.time, 1700000000);
        HT_CHECK_EQ(tx.size, 225u);
        HT_CHECK_EQ(tx.confirmations, 6u);
        // The fee is what the inputs bring and the outputs do not take.
        HT_CHECK_EQ(tx.feeUnits, 2000u);
        HT_REQUIRE_EQ(tx.inputs.size(), 1u);
        HT_REQUIRE_EQ(tx.outputs.size(), 2u);
        HT_CHECK_EQ(tx.inputs[0].address, std::string(kBtcB));
        HT_CHECK(tx.inputs[0].amount == uint256_t(150000));
        HT_CHECK_EQ(tx.inputs[0].addressType, static_cast<uint8_t>(AT_P2WPKH));
        HT_CHECK_EQ(tx.outputs[0].address, std::string(kBtcA));
        HT_CHECK(tx.outputs[0].amount == uint256_t(100000));
        HT_CHECK_EQ(tx.outputs[0].addressType, static_cast<uint8_t>(AT_PKH));
        HT_CHECK(tx.outputs[1].amount == uint256_t(48000));
    }

    // Details of the transaction the user opens; opened again at once, it
    // comes from the library's cache and leaves the source buffer alone.
    {
        transactionDataS record;
        char source[128];
        std::memset(source, 'Z', sizeof source);
        HT_REQUIRE_EQ(TL(tl_TransactionDetails, WT_bitCoin, kBtcTx2, &record, source), SW(EC_NO_ERROR));
        const auto log = To(Server().Log(), std::string(kBtcBase) + "getTransactionDetails");
        HT_REQUIRE_EQ(log.size(), 1u);
        HT_CHECK_EQ(log[0].body, std::string(R"({"txHash":")") + kBtcTx2 + R"("})");
        HT_CHECK_EQ(std::string(source), std::string("details-source"));
        HT_CHECK_EQ(record.txId, std::string(kBtcTx2));
        HT_CHECK_EQ(record.confirmations, 7u);
        HT_CHECK_EQ(record.outputs.size(), 2u);

        transactionDataS again;
        std::memset(source, 'Z', sizeof source);
        HT_CHECK_EQ(TL(tl_TransactionDetails, WT_bitCoin, kBtcTx2, &again, source), SW(EC_NO_ERROR));
        HT_CHECK_EQ(again.txId, std::string(kBtcTx2));
        HT_CHECK_EQ(again.confirmations, 7u);
        HT_CHECK(source[0] == 'Z' && source[127] == 'Z');
        HT_CHECK_EQ(To(Server().Log(), std::string(kBtcBase) + "getTransactionDetails").size(), 1u);
    }

    // States of two sent transactions, one byte each in the order asked;
    // nothing is written past the count.
    {
        uint8_t states[3] = {9, 9, 9};
        const std::string ids = std::string(kBtcTx) + "," + kBtcTx2;
        HT_REQUIRE_EQ(TL(tl_TransactionStatus, WT_bitCoin, ids.c_str(), states, 2), SW(EC_NO_ERROR));
        HT_CHECK_EQ(states[0], static_cast<uint8_t>(1));  // in the chain
        HT_CHECK_EQ(states[1], static_cast<uint8_t>(2));  // in the mempool
        HT_CHECK_EQ(states[2], static_cast<uint8_t>(9));
        const auto log = To(Server().Log(), std::string(kBtcBase) + "getTransactionStatus");
        HT_REQUIRE_EQ(log.size(), 1u);
        HT_CHECK_EQ(log[0].body, std::string(R"({"txHash":")") + ids + R"("})");
    }

    // The fee range of the send screen: one request, one completion.
    {
        hostrec::Completion<FeesMap> fees;
        const std::vector<walletTypeE> types = {WT_bitCoin};
        HT_REQUIRE_EQ(TL(tl_MinMaxFees, &types, fees.Function()), SW(EC_NO_ERROR));
        HT_REQUIRE(fees.WaitCalls(1));
        const auto log = To(Server().Log(1), kFeesPath);
        HT_REQUIRE_EQ(log.size(), 1u);
        HT_CHECK_EQ(log[0].body, std::string(R"({"crypto":"BTC"})"));
        const auto calls = fees.Calls();
        HT_REQUIRE_EQ(calls.size(), 1u);
        HT_CHECK_EQ(calls[0].first, SW(EC_NO_ERROR));
        HT_REQUIRE_EQ(calls[0].second.count(WT_bitCoin), 1u);
        const minMaxFeesS& range = calls[0].second.at(WT_bitCoin);
        HT_CHECK(range.minFee == 3 && range.avgFee == 12 && range.maxFee == 40);
    }
}

namespace {

// Public Polygon accounts and contracts (addresses travel without "0x").
constexpr const char* kEvmA = "d8da6bf26964af9d7eed9e03e53415d37aa96045";
constexpr const char* kEvmB = "ab5801a7d398351b8be11c439e05c5b3259aec9b";
constexpr const char* kEvmNftHolder = "71c7656ec7ab88b098defb751b7401b5f6d8976f";
constexpr const char* kUsdc = "3c499c542cef5e3811e1192ce70d8cc03d5c3359";
constexpr const char* kNftContract = "2953399124f0cbb46d2cbacd8a89cf0599974963";
constexpr const char* kEvmTx = "5c504ed432cb51138bcf09aa5e8a410dd4a1e204ef84bfed1be16dfba1b22060";
constexpr const char* kEvmTokenTx = "9fc76417374aa880d4449a1f7f31ec597f00b1f6f3dd2d66f4c9c6c445836d8b";

bool IsPolygonExplorerQuery(const wstest::LoggedRequest& request)
{
    // Every explorer query names the chain and carries the key first.
    return request.method == "GET" && request.path == kExplorerPath
           && request.query.rfind(std::string("chainid=137&apikey=") + kPolygonApiKey + "&", 0) == 0;
}

std::string EtherscanList(const std::string& items)
{
    return Json(R"({"status":"1","message":"OK","result":[)" + items + "]}");
}

std::string Word(const std::string& hex)
{
    return std::string(64 - hex.size(), '0') + hex;
}

std::string NftTransfer(const std::string& from, const std::string& to, const std::string& tokenId,
                        const std::string& confirmations, const std::string& hashDigit)
{
    return R"({"blockNumber":"50000000","timeStamp":"1700000000","hash":"0x)" + std::string(64, hashDigit[0])
           + R"(","nonce":"1","from":"0x)" + from + R"(","contractAddress":"0x)" + kNftContract + R"(","to":"0x)" + to
           + R"(","tokenID":")" + tokenId + R"(","tokenName":"Shared","tokenSymbol":"SHR","gas":"90000",)"
           + R"("gasPrice":"30000000000","gasUsed":"60000","confirmations":")" + confirmations + R"("})";
}

}  // namespace

HOST_SCENARIO(61, "chain data: Polygon balances, token, history, nonce, fees, info, token search, NFTs", ChainPolygon)
{
    // Coin balances of two accounts through the node: one JSON-RPC batch,
    // answered out of order; 1000 MATIC needs more than one 64-bit word.
    {
        HT_REQUIRE(ScriptRoutes({Route(
            "POST", "/",
            {Json(std::string(R"([{"jsonrpc":"2.0","id":")") + kEvmB + R"(","result":"0x2386f26fc10000"},)"
                  + R"({"jsonrpc":"2.0","id":")" + kEvmA + R"(","result":"0x3635c9adc5dea00000"}])")})}));
        hostrec::Completion<BalanceMap> balances;
        const std::vector<std::string> addresses = {kEvmA, kEvmB};
        HT_REQUIRE_EQ(TL(tl_WalletBalance, WT_polygon, &addresses, nullptr, balances.Function()), SW(EC_NO_ERROR));
        HT_REQUIRE(balances.WaitCalls(1));
        const auto log = Server().Log(1);
        HT_REQUIRE_EQ(log.size(), 1u);
        HT_CHECK_EQ(log[0].method, std::string("POST"));
        HT_CHECK_EQ(log[0].path, std::string("/"));
        HT_CHECK(log[0].Header("Content-Type").find("application/json") == 0);
        rapidjson::Document body;
        body.Parse(log[0].body.c_str());
        HT_REQUIRE(!body.HasParseError() && body.IsArray() && body.Size() == 2);
        for (rapidjson::SizeType i = 0; i < 2; ++i) {
            const std::string address = addresses[i];
            HT_CHECK(IsRpc(body[i], "eth_getBalance", address) && body[i]["params"].Size() == 2 && Str(body[i]["params"][0]) == "0x" + address
                     && Str(body[i]["params"][1]) == "latest");
        }
        const auto calls = balances.Calls();
        HT_REQUIRE_EQ(calls.size(), 1u);
        HT_CHECK_EQ(calls[0].first, SW(EC_NO_ERROR));
        HT_REQUIRE_EQ(calls[0].second.size(), 2u);
        HT_REQUIRE(calls[0].second.count(kEvmA) == 1 && calls[0].second.count(kEvmB) == 1);
        const balanceReply& a = calls[0].second.at(kEvmA);
        HT_CHECK(SameWords(a.wide.balance, Words("3635c9adc5dea00000")));
        HT_CHECK(SameWords(a.wide.available, Words("3635c9adc5dea00000")));
        HT_CHECK(SameWords(calls[0].second.at(kEvmB).wide.balance, Words("2386f26fc10000")));
    }

    // A custom ERC-20 token's balance: the balanceOf call of the contract.
    {
        HT_REQUIRE(ScriptRoutes({Route(
            "POST", "/", {Json(std::string(R"([{"jsonrpc":"2.0","id":")") + kEvmA + R"(","result":"0x)"
                               + Word("12d687") + R"("}])")})}));
        hostrec::Completion<BalanceMap> balances;
        const std::vector<std::string> addresses = {kEvmA};
        const std::string contract = kUsdc;
        HT_REQUIRE_EQ(TL(tl_WalletBalance, WT_polygonErc20Custom, &addresses, &contract, balances.Function()),
                      SW(EC_NO_ERROR));
        HT_REQUIRE(balances.WaitCalls(1));
        const auto log = Server().Log(1);
        HT_REQUIRE_EQ(log.size(), 1u);
        rapidjson::Document body;
        body.Parse(log[0].body.c_str());
        HT_REQUIRE(!body.HasParseError() && body.IsArray() && body.Size() == 1);
        HT_REQUIRE(IsRpc(body[0], "eth_call", kEvmA));
        const rapidjson::Value& params = body[0]["params"];
        HT_REQUIRE(params.Size() == 2 && params[0].IsObject() && params[0].HasMember("to")
                   && params[0].HasMember("data"));
        HT_CHECK_EQ(Str(params[0]["to"]), "0x" + contract);
        // balanceOf(address): selector 0x70a08231 and the owner as one word.
        HT_CHECK_EQ(Str(params[0]["data"]), "0x70a08231" + Word(kEvmA));
        HT_CHECK_EQ(Str(params[1]), std::string("latest"));
        const auto calls = balances.Calls();
        HT_REQUIRE_EQ(calls.size(), 1u);
        HT_CHECK_EQ(calls[0].first, SW(EC_NO_ERROR));
        HT_REQUIRE_EQ(calls[0].second.count(kEvmA), 1u);
        HT_CHECK(SameWords(calls[0].second.at(kEvmA).wide.balance, Words("12d687")));
    }

    // The coin's history from the explorer: the NFT transfers, then the
    // plain list; a token transfer made from the account belongs to the
    // token's history and is left out here.
    {
        const std::string plain = R"({"blockNumber":"50000001","timeStamp":"1700000100","hash":"0x)"
                                  + std::string(kEvmTx) + R"(","nonce":"4","from":"0x)" + kEvmB + R"(","to":"0x)"
                                  + kEvmA + R"(","value":"1500000000000000000","gas":"21000","gasPrice":"30000000000",)"
                                  R"("isError":"0","input":"0x","gasUsed":"21000","confirmations":"12"})";
        const std::string tokenCall = R"({"blockNumber":"50000002","timeStamp":"1700000200","hash":"0x)"
                                      + std::string(kEvmTokenTx) + R"(","nonce":"5","from":"0x)" + kEvmA
                                      + R"(","to":"0x)" + kUsdc + R"(","value":"0","gas":"65000",)"
                                        R"("gasPrice":"30000000000","isError":"0","input":"0xa9059cbb)"
                                      + Word(kEvmB) + Word("f4240") + R"(","gasUsed":"52000","confirmations":"10"})";
        HT_REQUIRE(ScriptRoutes({Route("GET", kExplorerPath,
                                       {Json(R"({"status":"0","message":"No transactions found","result":[]})"),
                                        EtherscanList(plain + "," + tokenCall)})}));
        std::vector<transactionDataS> history;
        std::string source;
        HT_REQUIRE_EQ(TL(tl_Transactions, WT_polygon, kEvmA, &history, nullptr, &source), SW(EC_NO_ERROR));
        const auto log = Server().Log();
        HT_REQUIRE_EQ(log.size(), 2u);
        for (const auto& request : log)
            HT_CHECK(IsPolygonExplorerQuery(request));
        const auto nftQuery = QueryOf(log[0].query);
        HT_CHECK(Has(nftQuery, "module", "account") && Has(nftQuery, "action", "tokennfttx"));
        HT_CHECK(Has(nftQuery, "address", std::string("0x") + kEvmA) && Has(nftQuery, "sort", "asc"));
        HT_CHECK_EQ(nftQuery.count("contractaddress"), 0u);
        const auto listQuery = QueryOf(log[1].query);
        HT_CHECK(Has(listQuery, "module", "account") && Has(listQuery, "action", "txlist"));
        HT_CHECK(Has(listQuery, "address", std::string("0x") + kEvmA) && Has(listQuery, "sort", "desc"));
        HT_CHECK(Has(listQuery, "offset", "200") && Has(listQuery, "page", "1"));
        HT_CHECK_EQ(source, std::string("etherscan.io"));

        HT_REQUIRE_EQ(history.size(), 1u);
        const transactionDataS& tx = history[0];
        HT_CHECK_EQ(tx.txId, std::string(kEvmTx));
        HT_CHECK_EQ(tx.time, 1700000100);
        HT_CHECK_EQ(tx.nonce, 4);
        HT_CHECK_EQ(tx.feeUnits, 21000u);
        HT_CHECK_EQ(tx.feePrice, 30000000000u);
        HT_CHECK_EQ(tx.confirmations, 12u);
        HT_CHECK_EQ(tx.status, static_cast<uint8_t>(1));
        HT_REQUIRE(tx.inputs.size() == 1 && tx.outputs.size() == 1);
        HT_CHECK_EQ(tx.inputs[0].address, std::string(kEvmB));
        HT_CHECK_EQ(tx.outputs[0].address, std::string(kEvmA));
        HT_CHECK(tx.outputs[0].amount == uint256_t(1500000000000000000ull));
    }

    // The account's nonce, before a send.
    {
        HT_REQUIRE(ScriptRoutes(
            {Route("POST", "/", {Json(std::string(R"({"jsonrpc":"2.0","id":")") + kEvmA + R"(","result":"0x1a"})")})}));
        uint64_t nonce = 0;
        HT_REQUIRE_EQ(TL(tl_OutboundTransactionsCount, WT_polygon, kEvmA, &nonce), SW(EC_NO_ERROR));
        HT_CHECK_EQ(nonce, 26u);
        const auto log = Server().Log(1);
        HT_REQUIRE_EQ(log.size(), 1u);
        rapidjson::Document body;
        body.Parse(log[0].body.c_str());
        HT_REQUIRE(!body.HasParseError() && body.IsObject());
        HT_CHECK(IsRpc(body, "eth_getTransactionCount", kEvmA) && body["params"].Size() == 2 && Str(body["params"][0]) == std::string("0x") + kEvmA
                 && Str(body["params"][1]) == "latest");
    }

    // Fee range (wei) and chain parameters: both from the node service for
    // a built-in network, whichever explorer is selected; the parameters
    // carry the network's chain id.
    {
        HT_REQUIRE(ScriptRoutes({
            Route("POST", kFeesPath,
                  {NodeReply(R"([{"tag":"MATIC","fees":{"min":"30000000000","avg":"45000000000","max":"90000000000"}}])")}),
            Route("POST", kInfoPath, {NodeReply(R"([{"currency":"MATIC","baseFee":"29000000000"}])")}),
        }));
        hostrec::Completion<FeesMap> fees;
        const std::vector<walletTypeE> polygon = {WT_polygon};
        HT_REQUIRE_EQ(TL(tl_MinMaxFees, &polygon, fees.Function()), SW(EC_NO_ERROR));
        HT_REQUIRE(fees.WaitCalls(1));
        const auto feeLog = To(Server().Log(1), kFeesPath);
        HT_REQUIRE_EQ(feeLog.size(), 1u);
        HT_CHECK_EQ(feeLog[0].body, std::string(R"({"crypto":"MATIC"})"));
        const auto feeCalls = fees.Calls();
        HT_REQUIRE_EQ(feeCalls.size(), 1u);
        HT_CHECK_EQ(feeCalls[0].first, SW(EC_NO_ERROR));
        HT_REQUIRE_EQ(feeCalls[0].second.size(), 1u);
        // Tokens share the network's ticker: the key is one of that family.
        HT_CHECK_EQ(TSTools::ParentType(feeCalls[0].second.begin()->first), WT_polygon);
        const minMaxFeesS& range = feeCalls[0].second.begin()->second;
        HT_CHECK(range.minFee == 30000000000u && range.avgFee == 45000000000u && range.maxFee == 90000000000u);

        // Answered locally, before the export returns, without a request.
        hostrec::Completion<InfoMap> local;
        HT_REQUIRE_EQ(TL(tl_CurrencyInfo, &polygon, local.Function(), true), SW(EC_NO_ERROR));
        {
            const auto calls = local.Calls();
            HT_REQUIRE_EQ(calls.size(), 1u);
            HT_CHECK_EQ(calls[0].first, SW(EC_NO_ERROR));
            HT_REQUIRE_EQ(calls[0].second.count(WT_polygon), 1u);
            currencyExtraInfoS expected;
            std::memset(&expected, 0, sizeof expected);
            expected.evm.chainId = 137;
            HT_CHECK(std::memcmp(&calls[0].second.at(WT_polygon), &expected, sizeof expected) == 0);
        }
        HT_CHECK(To(Server().Log(), kInfoPath).empty());

        // From the node service; within two minutes of an earlier answer the
        // library's cache answers before the export returns instead.
        hostrec::Completion<InfoMap> node;
        HT_REQUIRE_EQ(TL(tl_CurrencyInfo, &polygon, node.Function(), false), SW(EC_NO_ERROR));
        const bool cached = node.Count() == 1;
        HT_REQUIRE(node.WaitCalls(1));
        const auto calls = node.Calls();
        HT_REQUIRE_EQ(calls.size(), 1u);
        HT_CHECK_EQ(calls[0].first, SW(EC_NO_ERROR));
        HT_REQUIRE_EQ(calls[0].second.count(WT_polygon), 1u);
        HT_CHECK_EQ(calls[0].second.at(WT_polygon).evm.chainId, 137u);
        if (!cached) {
            HT_CHECK_EQ(calls[0].second.at(WT_polygon).baseFee, 29000000000u);
            const auto infoLog = To(Server().Log(1), kInfoPath);
            HT_REQUIRE_EQ(infoLog.size(), 1u);
            HT_CHECK_EQ(infoLog[0].body, std::string(R"({"crypto":"MATIC"})"));
        }
    }

    // A custom token looked up by its contract, with its signed descriptor.
    {
        HT_REQUIRE(ScriptRoutes({Route(
            "POST", kTokenSearchPath,
            {NodeReply(std::string(R"([{"contractAddress":")") + kUsdc + R"(","name":"USD Coin","shortName":"USDC",)"
                       R"("decimals":6,"canTransferTo":["MATIC",""],"type":1,"signedBlob":"0a0b0c0d"}])")})}));
        const std::string typeName = TSTools::WalletExpandedTypeFromType(WT_polygonErc20Custom, "");
        HT_REQUIRE(!typeName.empty());
        const tokenSearchRequestS request{kUsdc, nullptr, nullptr, true};
        std::vector<tokenInfoS> tokens;
        HT_REQUIRE_EQ(TL(tl_TokenSearch, typeName.c_str(), &request, &tokens), SW(EC_NO_ERROR));
        const auto log = Server().Log(1);
        HT_REQUIRE_EQ(log.size(), 1u);
        HT_CHECK_EQ(log[0].path, std::string(kTokenSearchPath));
        HT_CHECK_EQ(log[0].body, R"({"type":")" + typeName + R"(","contractAddress":")" + kUsdc
                                     + R"(","signedBlob":true})");
        HT_REQUIRE_EQ(tokens.size(), 1u);
        const tokenInfoS& token = tokens[0];
        HT_CHECK_EQ(token.contractAddress, std::string(kUsdc));
        HT_CHECK_EQ(token.name, std::string("USD Coin"));
        HT_CHECK_EQ(token.shortName, std::string("USDC"));
        HT_CHECK_EQ(token.decimals, 6);
        HT_CHECK_EQ(token.canTransferTo, std::string("MATIC"));
        HT_CHECK_EQ(token.type, 1);
        HT_CHECK_EQ(token.signedBlobLength, 4u);
        HT_CHECK(token.signedBlob[0] == 0x0a && token.signedBlob[3] == 0x0d && token.signedBlob[4] == 0);
    }

    // NFTs held: from the account's NFT transfers, oldest first; token 9
    // came in and went out again, token 7 is still held. The array is read
    // with the size protocol; the transfers are asked for once.
    {
        HT_REQUIRE(ScriptRoutes({Route(
            "GET", kExplorerPath,
            {EtherscanList(NftTransfer(std::string(40, '0'), kEvmNftHolder, "7", "300", "1") + ","
                           + NftTransfer(kEvmB, kEvmNftHolder, "9", "200", "2") + ","
                           + NftTransfer(kEvmNftHolder, kEvmB, "9", "100", "3"))})}));
        std::vector<nftBalanceS> nfts;
        const uint16_t status = GrowAndRetry<nftBalanceS, uint64_t>(nfts, [](nftBalanceS* buffer, uint64_t* count) {
            return TL(tl_WalletNftBalance, WT_polygonErc721Custom, kEvmNftHolder, buffer, count);
        });
        HT_REQUIRE_EQ(status, SW(EC_NO_ERROR));
        HT_REQUIRE_EQ(nfts.size(), 1u);
        HT_CHECK_EQ(std::string(nfts[0].evm.owner), std::string(kEvmNftHolder));
        HT_CHECK_EQ(Lower(Hex(Bytes(nfts[0].evm.contract, nfts[0].evm.contract + 20))), std::string(kNftContract));
        HT_CHECK_EQ(Hex(Bytes(nfts[0].evm.tokenId, nfts[0].evm.tokenId + 32)), Word("7"));
        const auto log = Server().Log();
        HT_REQUIRE_EQ(log.size(), 1u);
        HT_CHECK(IsPolygonExplorerQuery(log[0]));
        const auto query = QueryOf(log[0].query);
        HT_CHECK(Has(query, "module", "account") && Has(query, "action", "tokennfttx"));
        HT_CHECK(Has(query, "address", std::string("0x") + kEvmNftHolder) && Has(query, "sort", "asc"));
    }
}

namespace {

constexpr const char* kStellarFunded = "GAAZI4TCR3TY5OJHCTJC2A4QSY6CJWJH5IAJTGKIN2ER7LBNVKOCCWN7";
constexpr const char* kStellarNew = "GBRPYHIL2CI3FNQ4BXLFMNDLFJUNPU2HY3ZMFSHONUCEOASW7QC7OX2H";
constexpr const char* kStellarPeer = "GCEZWKCA5VLDNRLN3RPRJMRZOX3Z6G5CHCGSNFHEYVXM3XOJMDS674JZ";
constexpr const char* kStellarTx1 = "3389e9f0f1a65f19736cacf544c2e825313e8447f569233bb8db39aa607c8889";
constexpr const char* kStellarTx2 = "2db4b22ca018119c5027a80578813ffcf582cda4aa9e31cd92b43cf1bda4fc5a";
constexpr const char* kStellarTx3 = "b9d0b2292c4e09e8eb22d036171491e87b8d2086bf8b265874c8d182cb9c9020";

// Horizon's answer for an account it does not know.
std::string HorizonNotFound()
{
    return Json(R"({"type":"https://stellar.org/horizon-errors/not_found","title":"Resource Missing","status":404})",
                404);
}

std::string HorizonRecords(const std::string& records)
{
    return Json(R"({"_links":{},"_embedded":{"records":[)" + records + "]}}");
}

}  // namespace

HOST_SCENARIO(62, "chain data: Stellar balance, account exists, address check, history (Horizon)", ChainStellar)
{
    const std::string funded = std::string("/accounts/") + kStellarFunded;
    const std::string fresh = std::string("/accounts/") + kStellarNew;
    const std::string account = Json(
        R"({"id":")" + std::string(kStellarFunded) + R"(","sequence":"103420918407103888","balances":[)"
        R"({"balance":"5.0000000","asset_type":"credit_alphanum4","asset_code":"USDC"},)"
        R"({"balance":"12.3456789","asset_type":"native"}]})");
    HT_REQUIRE(ScriptRoutes({Route("GET", funded, {account}), Route("GET", fresh, {HorizonNotFound()})}));

    // The balance of a funded and of a new account: the new one is left out
    // of the answer; lumens are counted in stroops.
    {
        hostrec::Completion<BalanceMap> balances;
        const std::vector<std::string> addresses = {kStellarFunded, kStellarNew};
        HT_REQUIRE_EQ(TL(tl_WalletBalance, WT_stellar, &addresses, nullptr, balances.Function()), SW(EC_NO_ERROR));
        HT_REQUIRE(balances.WaitCalls(1));
        const auto calls = balances.Calls();
        HT_REQUIRE_EQ(calls.size(), 1u);
        HT_CHECK_EQ(calls[0].first, SW(EC_NO_ERROR));
        HT_REQUIRE_EQ(calls[0].second.size(), 1u);
        HT_REQUIRE_EQ(calls[0].second.count(kStellarFunded), 1u);
        HT_CHECK_EQ(calls[0].second.at(kStellarFunded).basic.balance, 123456789u);
        HT_CHECK_EQ(calls[0].second.at(kStellarFunded).basic.available, 0u);
        // Horizon's 404 is an HTTP error like any other: the client asks
        // three more times before the completion hears it.
        const auto log = Server().Log(5);
        HT_CHECK_EQ(To(log, funded).size(), 1u);
        HT_CHECK_EQ(To(log, fresh).size(), 4u);
        for (const auto& request : log) {
            HT_CHECK_EQ(request.method, std::string("GET"));
            HT_CHECK(request.body.empty() && request.query.empty());
        }
    }

    // Whether a destination exists decides whether a send must create it.
    {
        struct Case {
            const char* address;
            uint8_t exists;
        } cases[] = {{kStellarFunded, 1}, {kStellarNew, 0}};
        for (const Case& c : cases) {
            HT_REQUIRE(Script(R"({"routes":[)" + Route("GET", funded, {account}) + ","
                              + Route("GET", fresh, {HorizonNotFound()}) + "]}"));
            uint8_t exists = 7;
            HT_CHECK_EQ(TL(tl_AddressExists, WT_stellar, c.address, &exists), SW(EC_NO_ERROR));
            HT_CHECK_EQ(exists, c.exists);
            const auto log = Server().Log(1);
            HT_CHECK_EQ(log.size(), c.exists ? 1u : 4u);
            for (const auto& request : log)
                HT_CHECK_EQ(request.path, std::string("/accounts/") + c.address);
        }
    }

    // Horizon verifies no addresses: each comes back as not verified by the
    // service (3), one result per address, none past the list, no request.
    {
        HT_REQUIRE(ScriptRoutes({}));
        uint32_t results[3] = {7, 7, 7};
        const std::string both = std::string(kStellarFunded) + "," + kStellarNew;
        HT_CHECK_EQ(TL(tl_VerifyAddress, WT_stellar, both.c_str(), results, 3), SW(EC_NO_ERROR));
        HT_CHECK(results[0] == 3 && results[1] == 3 && results[2] == 7);
        HT_CHECK(Server().Log(0, 0).empty());
    }

    // The history: the memos from the latest transactions, then the
    // payments; a payment in another asset than lumens is not listed.
    {
        const std::string transactions = HorizonRecords(
            R"({"hash":")" + std::string(kStellarTx1) + R"(","paging_token":"1","memo_type":"text","memo":"invoice 42"},)"
            + R"({"hash":")" + kStellarTx2 + R"(","paging_token":"2","memo_type":"none"})");
        const std::string payments = HorizonRecords(
            R"({"paging_token":"11","type_i":1,"type":"payment","created_at":"2024-01-02T03:04:05Z",)"
            R"("transaction_hash":")" + std::string(kStellarTx1) + R"(","source_account":")" + kStellarPeer
            + R"(","asset_type":"native","from":")" + kStellarPeer + R"(","to":")" + kStellarFunded
            + R"(","amount":"2.5000000"},)"
            + R"({"paging_token":"12","type_i":0,"type":"create_account","created_at":"2023-12-31T23:59:59Z",)"
            + R"("transaction_hash":")" + kStellarTx2 + R"(","source_account":")" + kStellarFunded
            + R"(","starting_balance":"1.0000000","funder":")" + kStellarFunded + R"(","account":")" + kStellarNew
            + R"("},)"
            + R"({"paging_token":"13","type_i":1,"type":"payment","created_at":"2024-01-03T00:00:00Z",)"
            + R"("transaction_hash":")" + kStellarTx3 + R"(","source_account":")" + kStellarPeer
            + R"(","asset_type":"credit_alphanum4","asset_code":"USDC","from":")" + kStellarPeer + R"(","to":")"
            + kStellarFunded + R"(","amount":"100.0000000"})");
        HT_REQUIRE(ScriptRoutes({Route("GET", funded + "/transactions", {transactions}),
                                 Route("GET", funded + "/payments", {payments})}));
        std::vector<transactionDataS> history;
        std::string source;
        HT_REQUIRE_EQ(TL(tl_Transactions, WT_stellar, kStellarFunded, &history, nullptr, &source), SW(EC_NO_ERROR));
        HT_CHECK_EQ(source, std::string("stellar.org"));
        const auto log = Server().Log();
        HT_REQUIRE_EQ(log.size(), 2u);
        HT_CHECK_EQ(log[0].path, funded + "/transactions");
        HT_CHECK(QueryOf(log[0].query) == (std::map<std::string, std::string>{{"limit", "200"}, {"order", "desc"}}));
        HT_CHECK_EQ(log[1].path, funded + "/payments");
        HT_CHECK(QueryOf(log[1].query) == (std::map<std::string, std::string>{
                                              {"type", "Payment"}, {"result", "tesSUCCESS"}, {"limit", "200"}}));

        HT_REQUIRE_EQ(history.size(), 2u);
        struct Expected {
            const char* txId;
            int64_t time;
            const char* from;
            const char* to;
            uint64_t stroops;
            const char* memo;
        } expected[] = {
            {kStellarTx1, 1704164645, kStellarPeer, kStellarFunded, 25000000, "invoice 42"},
            {kStellarTx2, 1704067199, kStellarFunded, kStellarNew, 10000000, ""},
        };
        for (size_t i = 0; i < 2; ++i) {
            const transactionDataS& tx = history[i];
            const Expected& e = expected[i];
            HT_CHECK_EQ(tx.txId, std::string(e.txId));
            HT_CHECK_EQ(tx.time, e.time);
            HT_CHECK_EQ(tx.status, static_cast<uint8_t>(1));
            HT_CHECK(tx.feeUnits == 100 && tx.feePrice == 1);
            HT_REQUIRE(tx.inputs.size() == 1 && tx.outputs.size() == 1);
            HT_CHECK_EQ(tx.inputs[0].address, std::string(e.from));
            HT_CHECK_EQ(tx.outputs[0].address, std::string(e.to));
            HT_CHECK(tx.outputs[0].amount == uint256_t(e.stroops));
            HT_CHECK_EQ(tx.outputs[0].memo, std::string(e.memo));
        }
    }
}

// A node service that fails: the balance screen's completion hears the
// failure once, after the HTTP client's retries, with the status word of a
// reply that is not the service's JSON.
HOST_SCENARIO(63, "chain data: a failing node service answers the balance completion once (0x6602)",
              ChainServiceFailure)
{
    HT_REQUIRE(ScriptRoutes({Route("POST", std::string(kBtcBase) + "getBalances",
                                   {R"({"status":500,"body":"<html><body>Internal Server Error</body></html>"})"})}));
    hostrec::Completion<BalanceMap> balances;
    const std::vector<std::string> addresses = {kBtcA};
    HT_REQUIRE_EQ(TL(tl_WalletBalance, WT_bitCoin, &addresses, nullptr, balances.Function()), SW(EC_NO_ERROR));
    HT_REQUIRE(balances.WaitCalls(1, 90s));
    // Nothing more comes, not even from a late retry.
    std::this_thread::sleep_for(700ms);
    const auto calls = balances.Calls();
    HT_REQUIRE_EQ(calls.size(), 1u);
    HT_CHECK_EQ(calls[0].first, SW(EC_WRONG_CHECKSUM));
    HT_CHECK(calls[0].second.empty());
    // The first request and the client's three retries, all the same.
    const auto log = Server().Log();
    HT_CHECK_EQ(log.size(), 4u);
    for (const auto& request : log) {
        HT_CHECK_EQ(request.path, std::string(kBtcBase) + "getBalances");
        HT_CHECK_EQ(request.body, std::string(R"({"address":")") + kBtcA + R"(","includeUnconfirmed":false})");
    }
}

}  // namespace hosttest
