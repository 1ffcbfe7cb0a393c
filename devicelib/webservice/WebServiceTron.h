#pragma once
// The client of TronGrid, the REST interface of a Tron full node: balances of
// TRX, TRC-10 and TRC-20 tokens ("/v1/accounts/"), the transfer history
// paged by fingerprint, unspent outputs derived from it, and the java-tron
// wallet calls for broadcast ("/wallet/broadcasthex"), the newest block, a
// transaction's inclusion and an account's existence.
//
// Every request carries "TRON-PRO-API-KEY" when the explorer settings of the
// type hold an API key. The HTTP client never logs request headers, and a
// query parameter of that name would be redacted (HttpUrlPolicy::IsSecretName
// reads it as a key), so the key does not reach the log.
//
// Addresses travel as Base58Check text; the replies hold hexadecimal address
// texts, which the history turns back into Base58Check. Texts from outside
// (addresses, ids, the server's fingerprint) are percent-encoded where they
// enter a URL, so a value can never add a path segment or a query term; the
// texts of valid values are unchanged by it.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/webservice/ReplyJson.h"
#include "devicelib/webservice/WebServiceExplorer.h"

class WebServiceTron : public WebServiceExplorer {
public:
    static constexpr int32_t kServiceId = 7;  // WS_tronGrid
    static constexpr const char* kDisplayName = "Trongrid";
    static constexpr const char* kApiKeyHeader = "TRON-PRO-API-KEY";
    // Transactions asked for per history page; a shorter page is the last.
    static constexpr size_t kPageSize = 200;
    // Confirmations given to every listed transaction: TronGrid lists
    // transactions of blocks only.
    static constexpr uint64_t kListedConfirmations = 20;
    // addressTypeE 24: the entries of a history carry no address kind.
    static constexpr uint8_t kNoAddressType = 24;

    WebServiceTron(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                   const EndpointSettingsMap& rpcSettings);

    // --- Operations, in slot order ------------------------------------------
    // Each looks up the TronGrid base URL (explorer settings, parent type
    // first) before anything else and answers 0x9407 without one. Not
    // offered (the base's 0x6D00): SpenderBalance, RawTransaction,
    // TokenSearch, MinMaxFees; FeeForTransaction is the base's 0x9407.

    // contract: empty for TRX, a TRC-10 token id, or a TRC-20 contract in
    // Base58Check text. One GET per address; the balance goes to the four
    // words of `wide.balance`.
    uint16_t Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                     const std::string& contract, BalanceCompletion completion) override;
    // One output per TRX transfer paying one of the addresses; sourceText
    // receives the explorer settings' provider name.
    uint16_t UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                 std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                 char* sourceText) override;
    // filter: null or empty for TRX transfers, a TRC-10 token id, or a
    // TRC-20 contract in Base58Check text. Appends; records already appended
    // stay when a later page fails. sourceText receives the provider name
    // (also on failure).
    uint16_t Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                          std::vector<transactionDataS>* transactions, const char* filter,
                          std::string* sourceText, size_t* leftOut = nullptr) override;
    uint16_t TransactionDetails(walletTypeE walletType, const std::string& hash, transactionDataS* transaction,
                                char* sourceText) override;
    // The buffer holds the signed transaction on entry and the answer on
    // return, cut to length - 1 bytes and zero-terminated: the transaction
    // id (empty when the reply names none) with 0x9000, or the raw reply
    // with 0x6602. A transport failure (0x6385) leaves it untouched.
    uint16_t SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool testOnly) override;
    // Answers the newest block's timestamp in milliseconds, whatever the
    // address.
    uint16_t OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                       uint64_t* count) override;
    // 1 in a block, 0 not (yet) or unknown; one request per non-empty id,
    // its answer at the id's own position.
    uint16_t TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes, uint8_t* statuses,
                               uint32_t count) override;
    uint16_t AddressExists(walletTypeE walletType, const std::string& address, bool* exists) override;

    // The extra headers of every request of the type: the API key header
    // when the explorer settings hold a key, else none.
    AsioHeaderList apiKeyHeaders(walletTypeE walletType) const;

    // --- Reply readers (no network; also the fuzz target's entry points) ----

    // One account reply into the balance of contract (see Balance). False
    // when the reply is unusable: no reply, not JSON, no "data" array, or a
    // sum beyond 256 bits.
    static bool ReadBalance(const AsioReplyS& reply, const std::string& contract, balanceReply* balance);

    // What one history page said besides its records.
    struct PageResult {
        bool success = false;     // "success"; false ends the address's history
        std::string fingerprint;  // the next page's, empty when this is the last
        bool addedNew = false;    // some element carried a "txID" not seen before
        size_t leftOut = 0;       // new elements refused (an amount or fee that is no number)
    };
    // One history page of an address. seen holds the ids of the address's
    // earlier pages and receives this page's; an element whose id was seen
    // is not appended again, nor counted again when it was refused. 0x6385,
    // 0x6602 or 0x6A83 as the reply checks find it, else 0x9000.
    uint16_t ReadHistoryPage(walletTypeE walletType, const AsioReplyS& reply, const std::string& filter,
                             std::set<std::string>& seen, std::vector<transactionDataS>* transactions,
                             PageResult* page) const;
    // One element of "data" into a record; skipped when it is no transfer the
    // filter lists, or malformed; refused (the page fails) when its amount
    // or fee is no 64-bit integer.
    replyjson::ElementE ReadTransaction(walletTypeE walletType, const rapidjson::Value& element, const std::string& filter,
                         transactionDataS* record) const;
    // The answer of a broadcast into the caller's buffer (see
    // SendTransaction).
    static uint16_t ReadSendReply(const AsioReplyS& reply, uint8_t* buffer, uint64_t length);
    // "block_header"."raw_data"."timestamp" of a getnowblock reply.
    static uint16_t ReadBlockTimestamp(const AsioReplyS& reply, uint64_t* timestamp);
    // 1 when a gettransactioninfobyid reply is an object with
    // "blockNumber", else 0.
    static uint8_t ReadTransactionInfo(const AsioReplyS& reply);
    // Whether a getaccountnet reply knows the account ("TotalNetLimit").
    static uint16_t ReadAccountNet(const AsioReplyS& reply, bool* exists);

private:
    std::string BaseUrl(walletTypeE walletType) const;
};
