#pragma once
// The client of an XRP Ledger server's JSON-RPC interface (rippled): the
// balances, payment history, single transactions, broadcast, account
// sequence, transaction results and account existence of XRP, and the probe
// of a server the user typed in.
//
// Every request is a POST of {"method":...,"params":[{...}]} to the server
// URL of the RPC settings exactly as configured (no path is added). The
// replies are read in the server's default (version 1) shapes:
// {"result":{...}} with the transaction fields at the top of a "tx" result
// and {"tx":..., "meta":...} elements in an "account_tx" result. Texts from
// callers enter a request body only as JSON string literals, so no address
// or hash can change the request's shape.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/webservice/WebServiceExplorer.h"

class WebServiceRipple : public WebServiceExplorer {
public:
    static constexpr int32_t kServiceId = 3;  // WS_rippleApi
    static constexpr const char* kDisplayName = "Ripple";

    // The ledger counts seconds from 2000-01-01 00:00:00 UTC; records hold
    // Unix seconds.
    static constexpr int64_t kRippleEpochOffset = 946684800;
    // Transactions asked for per "account_tx" page.
    static constexpr int kHistoryPageLimit = 1000;
    // Pages followed per address; a server that keeps handing out new
    // markers cannot hold the caller's thread for ever.
    static constexpr int kMaxHistoryPages = 100;
    // What a history or detail record reports as its depth.
    static constexpr uint64_t kListedConfirmations = 20;
    // The answer to a broadcast with the test flag.
    static constexpr const char* kNoTestingText = "Ripple daemon doesn't support testing.";

    // Status bytes of TransactionStatus.
    enum TxState : uint8_t { kStateUnknown = 0, kStateSucceeded = 1, kStateFailed = 3 };

    WebServiceRipple(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                     const EndpointSettingsMap& rpcSettings);
    ~WebServiceRipple() override = default;

    // --- Operations, in slot order ------------------------------------------

    // One "account_info" per address; an account the server does not know
    // is absent from the map.
    uint16_t Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                     const std::string& contract, BalanceCompletion completion) override;
    // One output per payment to one of the addresses; sourceText receives the
    // provider name of the RPC settings.
    uint16_t UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                 std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                 char* sourceText) override;
    // The XRP payments of every address, newest first, following the
    // server's marker while each page brings transactions not seen yet.
    uint16_t Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                          std::vector<transactionDataS>* transactions, const char* filter,
                          std::string* sourceText, size_t* leftOut = nullptr) override;
    uint16_t TransactionDetails(walletTypeE walletType, const std::string& hash, transactionDataS* transaction,
                                char* sourceText) override;
    // The buffer receives the hash on success and the server's message on a
    // refusal, cut to length - 1 characters and zero-terminated.
    uint16_t SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool testOnly) override;
    // The account's "Sequence": the sequence its next transaction carries.
    uint16_t OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                       uint64_t* count) override;
    uint16_t TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes, uint8_t* statuses,
                               uint32_t count) override;
    uint16_t AddressExists(walletTypeE walletType, const std::string& address, bool* exists) override;

    // SpenderBalance, RawTransaction, TokenSearch and MinMaxFees are the
    // base's (0x6D00), FeeForTransaction too (0x9407): XRP has no use for
    // them.

    // Probe of the server in the RPC settings of WT_ripple ("ledger_current");
    // chainId is not touched.
    uint16_t CheckProvider(uint64_t* chainId);

    // --- Request bodies --------------------------------------------------------

    static std::string AccountInfoBody(const std::string& address, bool strict);
    // marker: the compact JSON of the server's continuation marker, or empty
    // for the first page.
    static std::string AccountTxBody(const std::string& address, const std::string& marker);
    static std::string TxBody(const std::string& hash);
    static std::string SubmitBody(const uint8_t* bytes, uint64_t length);

    // --- Reply readers (no network; also the fuzz target's entry points) ----

    // One history element's "tx" and "meta" into a record; false when it is
    // not an XRP payment with a readable result. The record is filled as far
    // as the reading got. unreadable (when given) tells a payment whose fee,
    // amount or date is there but cannot be read exactly.
    static bool parseTransaction(const rapidjson::Value& tx, const rapidjson::Value& meta, transactionDataS* record,
                                 bool* unreadable = nullptr);

    // The balance of an "account_info" reply: true with balance and available
    // in drops when "result.account_data.Balance" is a text whose leading
    // digits fit 64 bits.
    static bool ReadBalance(const AsioReplyS& reply, balanceReply* balance);

    // What one "account_tx" page brought.
    struct HistoryPage {
        std::string marker;    // compact JSON of "marker"; empty when there is none
        bool addedNew = false; // an element with a transaction hash not in seen
        size_t leftOut = 0;    // new payments whose fee, amount or date could not be read
    };
    // One parsed "account_tx" reply: 0x6A83 unless it is an object with an
    // object "result" holding an "account" text and a "transactions" array;
    // else the accepted payments whose hash is not in seen are appended (and
    // every hash of the page joins seen) and 0x9000.
    static uint16_t ReadHistoryPage(const rapidjson::Document& document, std::set<std::string>& seen,
                                    std::vector<transactionDataS>& records, HistoryPage* page);

    // A parsed "submit" reply: 0x9000 with the hash in the buffer, 0x6A80
    // with the engine's message, 0x6A83 without the expected members.
    static uint16_t ReadSubmitReply(const rapidjson::Document& document, uint8_t* buffer, uint64_t length);
    // The state of a "tx" result: 1 for "tesSUCCESS", 3 for another result
    // text, 0 without one.
    static uint8_t ReadTransactionState(const rapidjson::Value& result);
    // "result.account_data.Sequence" of a parsed "account_info" reply; 0x6A83
    // and count untouched without one.
    static uint16_t ReadSequence(const rapidjson::Document& document, uint64_t* count);
    // Whether a parsed "account_info" reply names an existing account; 0x6A83
    // without an object "result".
    static uint16_t ReadAccountExists(const rapidjson::Document& document, bool* exists);
    // 0x9000 when a parsed "ledger_current" reply holds a numeric
    // "ledger_current_index"; 0x6A83 otherwise.
    static uint16_t ReadLedgerCurrent(const rapidjson::Document& document);

    // Writes text into a caller's buffer, cut to length - 1 characters and
    // zero-terminated; nothing for a null buffer or a length of 0.
    static void WriteText(const std::string& text, uint8_t* buffer, uint64_t length);

private:
    // The server URL of the type (RPC settings, parent first).
    std::string ServerUrl(walletTypeE walletType) const;
};
