#pragma once
// The client of a Blockbook explorer API for Groestlcoin: balances, unspent
// outputs, address histories, single transactions, their states and
// broadcasts. The explorer setting holds the API base URL (".../api") and the
// source label.
//
// Blockbook writes amounts as decimal texts in the smallest unit; they are
// read exactly (digits only, never through floating point) within the
// chain's 64 bits, and one that is no such number fails its reply. The
// client keeps a Groestlcoin currency object of its own to tell which kind
// of address each reported address is (Groestlcoin's Base58Check checksum is
// built on Groestl-512).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/currency/Currency.h"
#include "devicelib/webservice/ReplyJson.h"
#include "devicelib/webservice/WebServiceExplorer.h"

class WebServiceGroestl : public WebServiceExplorer {
public:
    static constexpr int32_t kServiceId = 6;
    static constexpr const char* kDisplayName = "GroestlCoin";
    // Transactions asked for per history page.
    static constexpr int kHistoryPageSize = 1000;
    static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";
    // Written back by a test broadcast, which this service does not offer.
    static constexpr const char* kNoTestBroadcast = "Groestlcoin doesn't support testing.";

    // TransactionStatus bytes.
    enum TxState : uint8_t { kStateUnknown = 0, kStateConfirmed = 1, kStatePending = 2 };

    WebServiceGroestl(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                      const EndpointSettingsMap& rpcSettings);
    ~WebServiceGroestl() override;

    // --- Operations, in slot order ------------------------------------------
    // UnspentTransactions and Transactions first split each address text at
    // ",". They and TransactionDetails answer 0x9407 for a wallet type
    // without a currency to classify its addresses (only Groestlcoin has one).

    // One GET per address; a reply with an HTTP status of 300 or more stores
    // nothing. balance = confirmed + unconfirmed, available = confirmed.
    uint16_t Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                     const std::string& contract, BalanceCompletion completion) override;
    // One GET per address, "?confirmed=true" unless includeUnconfirmed; each
    // output carries the address it was asked for and its kind.
    uint16_t UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                 std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                 char* sourceText) override;
    // Each address's history page by page from page 1 while the page number
    // stays within "totalPages" and the last page added a transaction not
    // seen yet for that address. A refused transaction fails with 0x6A80 and
    // adds none of its page's records.
    uint16_t Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                          std::vector<transactionDataS>* transactions, const char* filter,
                          std::string* sourceText, size_t* leftOut = nullptr) override;
    // Fills the caller's record (fields the reader does not set stay);
    // 0x6A80 for a refused transaction, 0x6602 for one that is not read.
    uint16_t TransactionDetails(walletTypeE walletType, const std::string& hash, transactionDataS* transaction,
                                char* sourceText) override;
    // Posts the form "rawtx=<upper-case hex>" to "/tx/send"; the "txid" of
    // the answer is written back (at most length - 1 bytes and a zero byte).
    uint16_t SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool testOnly) override;
    // One state per id below count: 1 confirmed, 2 in the mempool, 0 when the
    // details could not be had. Always 0x9000 (0x6AF0 for a null output).
    uint16_t TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes, uint8_t* statuses,
                               uint32_t count) override;

    // --- Reply readers (outside input) ----------------------------------------

    // One balance reply: true with the entry filled when the body is an
    // object whose "balance" (not negative) and "unconfirmedBalance" are
    // decimal texts and their sum is neither negative nor beyond 64 bits.
    static bool ReadBalance(const AsioReplyS& reply, std::string* key, balanceReply* balance);

    // One unspent-outputs reply for the address: 0x6602 when it is no array;
    // 0x6A80 at the first malformed element (earlier outputs stay).
    uint16_t ReadUnspent(walletTypeE walletType, const rapidjson::Value& reply, const std::string& address,
                         std::vector<unspentOutputS>* outputs) const;

    // One Blockbook transaction object into the record. Refused (record
    // untouched) when "fees" or an entry's "value" is there but no decimal
    // text within 64 bits; skipped (untouched) unless it has "txid", "fees"
    // and "vin"/"vout" of the right types, a block time ("blocktime", or
    // Blockbook's "blockTime") and "confirmations". Sets id, time, size 0,
    // fee, confirmations, status 1 and the entries; leaves the other fields
    // alone.
    replyjson::ElementE ReadTransaction(walletTypeE walletType, const rapidjson::Value& element,
                                        transactionDataS* record) const;

    // The kind of address (addressTypeE) by the wallet type's currency;
    // AT_errType (24) when the type has none.
    uint8_t AddressKind(walletTypeE walletType, const std::string& address) const;

    // Exact decimal texts: digits only (at least one), nothing else, within
    // 64 bits. Amount64 takes no sign; Signed64 takes one leading "-" and
    // gives the value with its sign, within -(2^64 - 1) .. 2^64 - 1.
    static std::optional<uint64_t> Amount64(std::string_view text);
    static std::optional<__int128> Signed64(std::string_view text);

    // The request URLs and the broadcast body.
    static std::string BalanceUrl(const std::string& base, const std::string& address);
    static std::string UnspentUrl(const std::string& base, const std::string& address, bool includeUnconfirmed);
    static std::string HistoryUrl(const std::string& base, const std::string& address, uint64_t page);
    static std::string DetailsUrl(const std::string& base, const std::string& hash);
    static std::string BroadcastUrl(const std::string& base);
    static std::string BroadcastBody(const uint8_t* transaction, size_t length);

    // Every address text split at "," (not trimmed), in order.
    static std::vector<std::string> SplitAddresses(const std::vector<std::string>& addresses);

private:
    // The source label written to a 128-byte buffer, cut to 127 characters.
    void CopySource(walletTypeE walletType, char* sourceText) const;
    // A blocking GET without content type, with the fixed arguments.
    static AsioReplyS Get(const std::string& url, size_t replyLimit = HttpAsioClientBase::kMaxReplyBytes);
    bool Classifies(walletTypeE walletType) const;

    // Created in the constructor, only read afterwards.
    std::unordered_map<walletTypeE, std::unique_ptr<Currency>> addressTypeCurrencies;
};
