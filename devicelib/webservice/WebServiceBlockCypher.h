#pragma once
// The client of the BlockCypher REST API (v1) for Bitcoin, Litecoin and
// Dogecoin: balances, unspent outputs, address histories and broadcasts.
// The explorer setting of each coin holds the API base URL (".../v1/btc/main"
// and so on) and the source label; when it also holds an API key, every
// request carries it as BlockCypher's "token" query parameter, which the HTTP
// client keeps out of its log.
//
// Amounts arrive as JSON integers in the coin's smallest unit and are taken
// unchanged.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/webservice/WebServiceExplorer.h"

class WebServiceBlockCypher : public WebServiceExplorer {
public:
    static constexpr int32_t kServiceId = 0;
    static constexpr const char* kDisplayName = "Block Cypher";
    // Transactions asked for per history page.
    static constexpr int kHistoryPageSize = 50;
    // The record time when "received" does not read as a date and time.
    static constexpr int64_t kUnknownTime = -1;

    WebServiceBlockCypher(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                          const EndpointSettingsMap& rpcSettings);

    // --- Operations, in slot order ------------------------------------------

    // One GET per address; the completion gets "final_balance" as balance
    // and the confirmed part as available. The HTTP status is not looked at.
    uint16_t Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                     const std::string& contract, BalanceCompletion completion) override;
    // The addresses in one request; the outputs of "txrefs" in reply order,
    // without address. No addresses: 0x9000 without a request.
    uint16_t UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                 std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                 char* sourceText) override;
    // Each address's history, newest first, page by page: the next page asks
    // for the transactions below the lowest block height seen ("before"),
    // until BlockCypher says there is no more or a page adds no transaction
    // not seen yet for that address.
    uint16_t Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                          std::vector<transactionDataS>* transactions, const char* filter,
                          std::string* sourceText, size_t* leftOut = nullptr) override;
    uint16_t TransactionDetails(walletTypeE walletType, const std::string& hash, transactionDataS* transaction,
                                char* sourceText) override;
    // Posts {"tx":"<upper-case hex>"} to "/txs/push" ("/txs/decode" with
    // testOnly) and writes the reply text back into the buffer (at most
    // length - 1 bytes and a zero byte). 0x9000 only when the service
    // accepted the transaction; a refusal is 0x6602 with the service's error
    // text in the buffer; 0x9789 when no byte could be written back.
    uint16_t SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool testOnly) override;

    // --- Reply readers (outside input) ----------------------------------------

    // One balance reply: true with the entry filled when the body is an
    // object with an unsigned "final_balance" and a signed
    // "unconfirmed_balance" whose confirmed part fits 64 bits unsigned.
    static bool ReadBalance(const AsioReplyS& reply, std::string* key, balanceReply* balance);

    // The "txrefs" of an unspent-outputs reply appended to outputs: 0x6A83
    // without an object holding a "txrefs" array; 0x6A80 at the first
    // malformed element (earlier outputs stay); outputs of value 0 skipped.
    static uint16_t ReadUnspent(const rapidjson::Document& document, std::vector<unspentOutputS>* outputs);

    // One page of an address history.
    struct HistoryPage {
        std::vector<transactionDataS> records;  // the readable "txs" elements, in reply order
        std::optional<int64_t> lowestHeight;    // lowest block height (0 or more) among them and the left out
        bool hasMore = false;                   // "hasMore" is the boolean true
        size_t leftOut = 0;                     // elements left out for a fee or amount
    };
    // 0x6A83 without an object holding a "txs" array; unreadable elements are
    // skipped; an element with a fee or amount that is there but no whole
    // 64-bit number is left out and counted (its block height still counts
    // for the next page, which would list it again).
    static uint16_t ReadHistoryPage(const rapidjson::Document& document, HistoryPage* page);

    // "received": the leading "YYYY-MM-DDTHH:MM:SS" as UTC (RFC 3339 date and
    // time, the rest ignored) in Unix seconds; kUnknownTime when the text
    // does not start with a valid date and time of that form.
    static int64_t ReceivedTime(std::string_view text);

    // Whether a broadcast reply is the service's acceptance: an HTTP status
    // from 200 to 299 and a JSON object that carries no "error" or "errors".
    static bool BroadcastAccepted(const AsioReplyS& reply);

    // The request URLs (base URL, API key) of the operations.
    static std::string BalanceUrl(const std::string& base, const std::string& address, const std::string& token);
    static std::string UnspentUrl(const std::string& base, const std::vector<std::string>& addresses,
                                  const std::string& token);
    static std::string HistoryUrl(const std::string& base, const std::string& address,
                                  std::optional<int64_t> before, const std::string& token);
    static std::string BroadcastUrl(const std::string& base, bool testOnly, const std::string& token);
    static std::string BroadcastBody(const uint8_t* transaction, size_t length);

private:
    // The source label written to a 128-byte buffer, cut to 127 characters.
    void CopySource(walletTypeE walletType, char* sourceText) const;
    // A blocking GET without content type, with the fixed arguments.
    static AsioReplyS Get(const std::string& url, size_t replyLimit = HttpAsioClientBase::kMaxReplyBytes);
};
