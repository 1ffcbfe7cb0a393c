#pragma once
// The client of the EVM chains: an Etherscan-style explorer API (one base URL
// for every chain; each query names its chain by chain id and carries an API
// key) and a standard Ethereum JSON-RPC node. Every operation asks the
// wallet type's node when an RPC URL is configured and the explorer
// otherwise, except the history, which only the explorer gives.
//
// Addresses, contracts and hashes travel without "0x". Everything taken from
// outside that enters a request is written by a JSON writer (bodies) or
// percent-encoded (query values), so no caller text can change a request's
// shape; for valid hexadecimal texts both give the plain bytes.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "devicelib/webservice/ReplyJson.h"
#include "devicelib/webservice/WebServiceExplorer.h"

class WebServiceEtherScan : public WebServiceExplorer {
public:
    static constexpr int32_t kServiceId = 9;
    static constexpr const char* kDisplayName = "Etherscan";

    // Requests sent for one query the explorer keeps refusing, and the pause
    // before the next one.
    static constexpr int kRefusedAttempts = 5;
    static constexpr int kRefusalPauseMs = 500;
    // balancemulti takes at most this many addresses per query.
    static constexpr size_t kBalanceGroupSize = 20;
    // Explorer history: the first page of this many entries.
    static constexpr int kHistoryPageSize = 200;

    // Wallet-type bits: the token standard (bits 25 to 28) and the custom
    // token bit.
    static constexpr uint32_t kTokenStandardMask = 0x1E000000;
    static constexpr uint32_t kErc20Standard = 0x02000000;
    static constexpr uint32_t kErc721Standard = 0x0A000000;
    static constexpr uint32_t kCustomTokenBit = 0x20000000;
    // The chain's ERC-721 custom type: the coin's type with these bits.
    static constexpr uint32_t kCustomErc721Bits = 0x2A000000;

    // Status bytes of TransactionStatus.
    enum TxState : uint8_t { kStateUnknown = 0, kStateConfirmed = 1, kStatePending = 2, kStateFailed = 3 };

    using DocumentCompletion = std::function<void(uint16_t status, const rapidjson::Document& document)>;
    using BalanceMap = std::unordered_map<std::string, balanceReply>;

    WebServiceEtherScan(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                        const EndpointSettingsMap& rpcSettings, int32_t serviceId = kServiceId,
                        std::string displayName = kDisplayName);

    // --- Operations, in slot order ------------------------------------------

    // RPC path: the completion gets the reply check's status. Explorer path:
    // always 0x9000, a failed group only leaves its addresses out. An empty
    // address list completes at once with an empty map.
    uint16_t Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                     const std::string& contract, BalanceCompletion completion) override;
    // ERC-20 allowance of the owners towards the spender.
    uint16_t SpenderBalance(walletTypeE walletType, const std::vector<std::string>& owners, balanceReply* replies,
                            uint32_t count, const std::string& contract, const std::string& spender) override;
    // Every history record becomes one output; sourceText is left alone.
    uint16_t UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                 std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                 char* sourceText) override;
    uint16_t Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                          std::vector<transactionDataS>* transactions, const char* filter,
                          std::string* sourceText, size_t* leftOut = nullptr) override;
    uint16_t TransactionDetails(walletTypeE walletType, const std::string& hash, transactionDataS* transaction,
                                char* sourceText) override;
    uint16_t SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool testOnly) override;
    uint16_t OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                       uint64_t* count) override;
    uint16_t TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes, uint8_t* statuses,
                               uint32_t count) override;
    // A type whose chain has no RPC URL gets no entry; the completion still
    // runs exactly once.
    uint16_t MinMaxFees(const std::vector<walletTypeE>& walletTypes, MinMaxFeesCompletion completion) override;

    // Probe of a user-entered EVM network whose settings sit under
    // WT_ethereum; chainId: the entered chain id in, the node's out when they
    // differ (0x9302). 0x6A88 where the node's host name does not resolve,
    // 0x6602 where the node gives no chain id.
    uint16_t CheckProvider(uint64_t* chainId);

    // --- Reply readers (no network; also the fuzz target's entry points) ----

    // The checks every reply passes: 0x6385 without a reply, 0x6602 for a
    // body that is not JSON or an object without "result" (a JSON-RPC error),
    // 0x9000 for a batch (array) or an accepted answer, 0x911C for "Invalid
    // API Key". *refused is set when the explorer refused the query
    // ("status" "0", "message" "NOTOK") for another reason, which the request
    // functions repeat; the status is then 0x91CA.
    static uint16_t CheckReply(const AsioReplyS& reply, rapidjson::Document& document, bool* refused);

    // Stores the balances of one checked reply: a string "result" under
    // groupKey, or every {"account","balance"} element of a "result" array
    // under its account without "0x". Nothing unless status is 0x9000.
    // False when a balance is not a number: the reply is then a failed one.
    static bool FillBalances(uint16_t status, const rapidjson::Document& document, const std::string& groupKey,
                             BalanceMap& balances);
    // A JSON-RPC balance batch reply as {"result":[{"account":id,
    // "balance":result},...]}; elements without a string "result" (errors)
    // and without a string "id" are dropped. False when the root is no array.
    static bool RebuildRpcBalances(const rapidjson::Value& batch, rapidjson::Document& rebuilt);
    // An allowance batch reply matched by "id" to the owners (letter case
    // ignored); indexes at or beyond count are ignored.
    static void ReadAllowanceBatch(const rapidjson::Value& batch, const std::vector<std::string>& owners,
                                   balanceReply* replies, uint32_t count);
    // A string "result" read whole within 64 bits; 0x6602 without one,
    // 0x6A80 when it is no number or does not fit.
    static uint16_t ReadResultNumber(const rapidjson::Document& document, uint64_t* value);
    // The fee range of an eth_gasPrice reply: min P, avg 2P, max 4P.
    static bool ReadGasPrice(const AsioReplyS& reply, minMaxFeesS* fees);
    // A status batch reply ("1_h" receipts, "2_h" transactions) into the
    // status bytes at each hash's index (letter case ignored).
    static void ReadStatusBatch(const rapidjson::Value& batch, const std::vector<std::string>& hashes,
                                uint8_t* statuses, uint32_t count);
    // The answer of a broadcast from its checked reply; on an unrecognised
    // failure the raw body, cut to length - 1 and zero-terminated, goes to
    // the buffer.
    static uint16_t ReadSendReply(uint16_t status, const rapidjson::Document& document,
                                  const std::vector<uint8_t>& rawBody, uint8_t* buffer, uint64_t length);

    // One explorer element or node transaction object into a record:
    // skipped without its members, refused when its amount, gas or gas price
    // is no number or does not fit. plainMode: the record comes from a plain
    // (not token) query.
    replyjson::ElementE ReadRecord(walletTypeE walletType, const rapidjson::Value& element, bool plainMode,
                                   transactionDataS* record) const;
    // One checked history page into the records, keeping or dropping each
    // record by the query's rule; a refused record is left out and counted
    // in leftOut (when given). 0x6602 when "result" is no array.
    uint16_t ReadHistoryPage(walletTypeE walletType, const rapidjson::Document& document,
                             const std::string& contract, bool tokenMode,
                             std::unordered_map<std::string, transactionDataS>& records,
                             size_t* leftOut = nullptr) const;

protected:
    // --- JSON-RPC requests ----------------------------------------------------

    using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;
    // One call: members written in the order "method", "params", "id",
    // "jsonrpc" ("2.0"). params writes the whole "params" value (an array).
    struct RpcCall {
        std::string method;
        std::function<void(JsonWriter&)> params;
        std::variant<int64_t, std::string> id;
    };
    // "params" of plain texts, e.g. ["0x...","latest"].
    static std::function<void(JsonWriter&)> TextParams(std::vector<std::string> texts);
    // "params" of an eth_call: [{"to":to,"data":data},"latest"].
    static std::function<void(JsonWriter&)> CallParams(std::string to, std::string data);
    // The body of one call, or of a batch (an array of calls in input order).
    static std::string RpcBody(const RpcCall& call);
    static std::string RpcBatch(const std::vector<RpcCall>& calls);

    // --- Reading members -------------------------------------------------------

    // The member when the value is an object holding it; null otherwise.
    static const rapidjson::Value* MemberOf(const rapidjson::Value& object, const char* name);
    // The member when it is a string; null otherwise.
    static const rapidjson::Value* StringOf(const rapidjson::Value& object, const char* name);
    static std::string TextOf(const rapidjson::Value& text);
    // A reply number: decimal text, or hexadecimal after a lower-case "0x";
    // 0 for null, a non-string or bad text. Not for amounts: those go
    // through replyjson::ReadAmount.
    static uint256_t NumberOf(const rapidjson::Value* text);
    static uint64_t Low64(const uint256_t& value);
    // The text without one leading "0x".
    static std::string Without0x(const std::string& text);
    static bool IsToken(walletTypeE walletType);
    static bool IsErc721(walletTypeE walletType);
    static bool IsErc20(walletTypeE walletType);
    static bool IsCustomToken(walletTypeE walletType);

    // --- Texts of a request ---------------------------------------------------

    // "0x" and the text without a leading "0x" (TSTools::no0x: an odd-length
    // text becomes empty), for JSON-RPC parameters.
    static std::string Hex0x(const std::string& text);
    // The wallet type's RPC URL (RPC settings, kind 0), parent first.
    std::string RpcUrl(walletTypeE walletType) const;
    // The explorer base URL (kind 0x80), parent first.
    std::string ExplorerBase(walletTypeE walletType) const;
    // Base URL, "?chainid=", the chain id, "&apikey=", the API key, then the
    // operation's parameters; empty when the base URL is empty.
    std::string ExplorerUrl(walletTypeE walletType, const std::string& parameters) const;

    // --- Request functions ----------------------------------------------------

    // One request through the HTTP client (15 s, 3 retries, logged), checked
    // by CheckReply and repeated while the explorer refuses it (500 ms apart,
    // five requests in all, 0x91CA after the fifth). The completion runs
    // exactly once when this answers true; a repeat the HTTP client does not
    // take completes with 0x6985.
    static bool fetchUrlAsync(const std::string& url, const std::string& body, const std::string& contentType,
                              DocumentCompletion completion);
    // The same, blocking. rawBody, when given, receives the last reply's body;
    // hostNotFound, whether the last request's host name did not resolve.
    static uint16_t fetchUrlSync(const std::string& url, const std::string& body, const std::string& contentType,
                                 rapidjson::Document& document, std::vector<uint8_t>* rawBody = nullptr,
                                 size_t replyLimit = HttpAsioClientBase::kMaxReplyBytes,
                                 bool* hostNotFound = nullptr);
    // The balance batch: eth_getBalance per address, or the ERC-20
    // balanceOf eth_call when a contract is given; ids are the addresses as
    // given. The completion gets the rebuilt {"result":[...]} document.
    static bool balanceRpc(const std::string& rpcUrl, const std::vector<std::string>& addresses,
                           const std::string& contract, DocumentCompletion completion);

    // One history page request (explorer) into the records.
    uint16_t FetchHistoryPage(walletTypeE walletType, const std::string& address, const std::string& contract,
                              bool tokenMode, std::unordered_map<std::string, transactionDataS>& records,
                              size_t* leftOut);
};
