#pragma once
// The client of a Stellar Horizon server's REST interface, for Stellar lumens:
// balances, the payment history (native payments and account creations with
// their memos), unspent outputs derived from it, broadcast of a signed
// transaction, the account's next sequence number, transaction states and
// whether an account exists.
//
// Every request goes to the explorer setting's base URL followed by a Horizon
// path; only the broadcast is a POST (a form). Horizon answers a missing
// account or transaction with HTTP 404 and an RFC 7807 problem document
// ({"type", "title", "status", "detail"}); such error bodies never count as an
// account, a known transaction, a balance or a page of records.
//
// Amounts arrive as decimal texts in lumens with seven decimals; they are read
// exactly into stroops, never through floating point. Addresses, hashes and
// cursors are percent-encoded where they enter a URL, which leaves valid
// Stellar addresses, hexadecimal hashes and numeric cursors unchanged.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/webservice/WebServiceExplorer.h"

class WebServiceStellar : public WebServiceExplorer {
public:
    static constexpr int32_t kServiceId = 4;  // WS_stellarHorizon
    static constexpr const char* kDisplayName = "Stellar";

    // The synchronous requests wait longer than the other explorers': a
    // Horizon submission answers only once the transaction is in a ledger.
    static constexpr int32_t kSyncTimeoutSeconds = 60;
    static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";
    // Records asked for per page; a shorter page is the last one.
    static constexpr size_t kPageSize = 200;
    static constexpr uint64_t kStroopsPerLumen = 10000000;
    static constexpr unsigned kStroopDecimals = 7;
    // Every listed payment carries the network's base fee of 100 stroops
    // (one operation) and counts as settled: Horizon lists ledger entries only.
    static constexpr uint64_t kFixedFee = 100;
    static constexpr uint64_t kConfirmations = 20;

    // Status bytes of TransactionStatus.
    enum TxState : uint8_t { kStateUnknown = 0, kStateKnown = 1 };

    using MemoMap = std::unordered_map<std::string, std::string>;

    WebServiceStellar(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                      const EndpointSettingsMap& rpcSettings);

    // --- Operations, in slot order --------------------------------------------
    // SpenderBalance, RawTransaction, TokenSearch and MinMaxFees are not
    // offered (the base's 0x6D00); FeeForTransaction is the base's 0x9407.

    // One GET per address; an address whose account is missing or whose reply
    // is unreadable is absent from the map. Only `balance` is written.
    uint16_t Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                     const std::string& contract, BalanceCompletion completion) override;
    // The incoming payments of the history, with the explorer's source label.
    uint16_t UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                 std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                 char* sourceText) override;
    // Native payments and account creations of each address, appended. An
    // account Horizon does not know (404) contributes nothing and the next
    // address is still read. A page with a payment whose amount is no amount
    // fails with 0x6A80 and adds none of its records.
    uint16_t Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                          std::vector<transactionDataS>* transactions, const char* filter,
                          std::string* sourceText, size_t* leftOut = nullptr) override;
    uint16_t TransactionDetails(walletTypeE walletType, const std::string& hash, transactionDataS* transaction,
                                char* sourceText) override;
    // buffer: the signed transaction in; the hash (0x9000) or Horizon's reply
    // text (0x6602) out, cut to length - 1 characters and zero-terminated.
    uint16_t SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool testOnly) override;
    // The account's "sequence" plus one.
    uint16_t OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                       uint64_t* count) override;
    // One byte per hash: 1 known to the ledger, 0 unknown (404). Any other
    // error answer ends the operation with 0x6602.
    uint16_t TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes, uint8_t* statuses,
                               uint32_t count) override;
    // 404: false. Any other error answer: 0x6602, the flag unchanged.
    uint16_t AddressExists(walletTypeE walletType, const std::string& address, bool* exists) override;

    // --- Reply readers (public for the tests and the fuzz target) -------------

    // A lumen amount text ("digits[.digits]") in stroops, exactly; fraction
    // digits beyond the seventh are cut. False for anything else (signs,
    // exponents, blanks, no digit) and above 2^64 - 1 stroops.
    static bool decimalStroops(std::string_view text, uint64_t* stroops);
    // "YYYY-MM-DDTHH:MM:SS..." as UTC in Unix seconds, whatever the machine's
    // time zone; the rest of the text is not looked at. -1 when unreadable.
    static int64_t CreatedAtSeconds(std::string_view text);

    // The balance of one account reply: the native entry of "balances", 0
    // without one. False for a reply that is not an account.
    static bool ReadBalance(const AsioReplyS& reply, std::string* key, balanceReply* balance);
    // The "_embedded"."records" array of a page: 0x9000 and *records set;
    // 0x6385, 0x6602 (unreadable, or "records" no array) or 0x6A83 (an error
    // answer, or no "_embedded" with "records") otherwise. A 404 is the
    // caller's to look at first.
    static uint16_t ReadPage(const AsioReplyS& reply, rapidjson::Document& document,
                             const rapidjson::Value** records);
    // Memos of a page of transactions, by transaction hash.
    static void ReadMemos(const rapidjson::Value& records, MemoMap& memoByHash);
    // The records of a page of payments, appended: every element with the
    // five members that identify an operation moves the cursor; those whose
    // paging token is in `seen` add nothing (a page repeated by the server),
    // the others join `seen`. Returns how many elements were new. A listed
    // payment or creation whose amount is there but no amount is left out
    // and counted in leftOut (when given), once, as its token joins `seen`.
    static size_t ReadPayments(const rapidjson::Value& records, const MemoMap& memoByHash, std::string* cursor,
                               std::set<std::string>& seen, std::vector<transactionDataS>* transactions,
                               size_t* leftOut = nullptr);
    // The next sequence number of an account reply: 0x9000; 0x6602
    // unreadable; 0x6A83 no "sequence" text (an error answer has none); 0x6A80
    // a "sequence" that is no decimal number or has no successor in 64 bits.
    static uint16_t ReadSequence(const AsioReplyS& reply, uint64_t* next);
    // Whether a reply shows the resource (transaction or account): 0x9000
    // with *found; 0x6385 without a reply; 0x6602 unreadable, not an object,
    // or an error answer other than "not found".
    static uint16_t ReadFound(const AsioReplyS& reply, bool* found);
    // The hash of a submission reply: 0x9000 and *hash; 0x6602 when the
    // reply is an error answer, empty, unreadable or holds no "hash" text.
    static uint16_t ReadSubmission(const AsioReplyS& reply, std::string* hash);

    // The request bytes in standard Base64 with "+", "/" and "=" written as
    // "%2B", "%2F" and "%3D": the value of the form's "tx" field.
    static std::string FormBase64(const std::vector<uint8_t>& bytes);

private:
    // A blocking request with this client's arguments: 60 seconds, 3
    // retries, logged; a GET without content type, the broadcast as a form.
    static AsioReplyS FetchSync(const std::string& url, const std::string& body = {},
                                size_t replyLimit = HttpAsioClientBase::kMaxReplyBytes);
    std::string Base(walletTypeE walletType) const;
    // Reads the payments of one account page by page; 0x9000 also when the
    // account is unknown.
    static uint16_t AccountPayments(const std::string& accountUrl, const MemoMap& memoByHash,
                                    std::vector<transactionDataS>* transactions, size_t* leftOut);
};
