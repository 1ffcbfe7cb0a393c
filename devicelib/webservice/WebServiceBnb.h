#pragma once
// The client of the BNB Beacon Chain API (v1): balances of the coin or one
// BEP-2 token, the history of one asset over the last 90 days and the unspent
// outputs derived from it, broadcasts, account sequence numbers and
// existence, transaction statuses, and the tokens an account holds. Only the
// explorer settings are read: the base URL (it ends in "/api/v1") and the
// source label.
//
// Amounts arrive as decimal texts of whole coins with 8 decimals; they are
// read exactly into base units (see AmountUnits), never through floating
// point, where about one value in sixteen would lose a unit.
//
// The history query takes a window in milliseconds of the server's clock, so
// the server's time is read once ("/time") and kept together with the local
// time at which it was read.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/webservice/ReplyJson.h"
#include "devicelib/webservice/WebServiceExplorer.h"

class WebServiceBnb : public WebServiceExplorer {
public:
    static constexpr int32_t kServiceId = 5;  // WS_binanceApi
    static constexpr const char* kDisplayName = "Binance";
    // The native coin's asset name; a BEP-2 token is named by its symbol.
    static constexpr const char* kNativeAsset = "BNB";
    // 8 decimals of every amount text.
    static constexpr uint64_t kUnitsPerCoin = 100000000;
    // The history window: 90 days in milliseconds.
    static constexpr int64_t kHistoryWindowMs = 7776000000;
    // serverTimeMs while the server's time is unknown.
    static constexpr int64_t kUnknownTime = -1;
    // Pages of one address's history at most. The server pages with
    // "offset"; this bound keeps a server that keeps inventing new entries
    // from holding the caller for ever.
    static constexpr size_t kMaxHistoryPages = 100;
    // Transaction statuses written by TransactionStatus.
    static constexpr uint8_t kStatusUnknown = 0;
    static constexpr uint8_t kStatusInBlock = 1;
    static constexpr uint8_t kStatusNotInBlock = 2;

    WebServiceBnb(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                  const EndpointSettingsMap& rpcSettings);

    // --- Operations, in slot order ------------------------------------------
    // SpenderBalance, RawTransaction and MinMaxFees are the base's (0x6D00),
    // VerifyAddress, WalletNftBalance and FeeForTransaction too.

    // One GET "/account/<address>" per address; the asset is the contract
    // (a token symbol) or "BNB". 0x9407 without a base URL and 0x6985 when
    // the HTTP client would refuse the requests; neither calls the
    // completion. Otherwise the completion runs exactly once: an address
    // whose reply is unusable (transport failure, HTTP status 300 or more,
    // not JSON, no "balances" array or "account_number", an unreadable
    // amount) is absent from the map.
    uint16_t Balance(walletTypeE walletType, const std::vector<std::string>& addresses, const std::string& contract,
                     BalanceCompletion completion) override;
    // The history records that pay one of the addresses; sourceText receives
    // the source label first.
    uint16_t UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                 std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                 char* sourceText) override;
    // The transfers of the asset (filter, or "BNB") over the last 90 days of
    // the server's clock, address by address, page by page: a further page
    // is asked while "total" says there is more and the last page added an
    // entry not seen before. 0x9789 when the server's time cannot be read.
    uint16_t Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                          std::vector<transactionDataS>* transactions, const char* filter,
                          std::string* sourceText, size_t* leftOut = nullptr) override;
    // Not offered: 0x6D00.
    uint16_t TransactionDetails(walletTypeE walletType, const std::string& hash, transactionDataS* transaction,
                                char* sourceText) override;
    // Broadcasts the transaction (upper-case hexadecimal body) whatever
    // testOnly says; buffer receives the transaction hash, or the reply text
    // of a rejection (0x6602).
    uint16_t SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool testOnly) override;
    // The account's sequence number.
    uint16_t OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                       uint64_t* count) override;
    // Per hash: 1 in a block, 2 known but not in a block, 0 unknown (an
    // unknown hash, HTTP 404, leaves 0 and the next hash is still asked).
    uint16_t TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes, uint8_t* statuses,
                               uint32_t count) override;
    uint16_t AddressExists(walletTypeE walletType, const std::string& address, bool* exists) override;
    // The BEP-2 symbols the accounts hold (the first token other than "BNB"
    // of each account), each once, as contractAddress.
    uint16_t TokenSearch(const std::string& typeName, const tokenSearchRequestS* request,
                         std::vector<tokenInfoS>* tokens) override;

    // --- Server time ----------------------------------------------------------

    // The server's time in milliseconds when it was read, -1 while unknown.
    int64_t ServerTimeMs() const;
    // The clock of serverTimeTakenAt and of the history window, in whole
    // seconds since the Unix epoch; tests put a fake clock here. It also
    // becomes the history cache's clock. Empty: the system clock.
    void SetClock(WallClock clock);

    // --- Readers of the service's replies (outside input) ---------------------

    // A decimal text of whole coins ("12.5", ".5", "7.") exactly in base
    // units; digits beyond the eighth decimal are cut (toward zero). None for
    // anything else (sign, exponent, blanks, no digit) or a value beyond 64
    // bits.
    static std::optional<uint64_t> AmountUnits(std::string_view text);
    // "YYYY-MM-DDTHH:MM:SS" as UTC in Unix seconds; with requireZone the text
    // must go on with "Z" ("ap_time"), else the rest is ignored
    // ("timeStamp"). None when the text does not match.
    static std::optional<int64_t> UtcSeconds(std::string_view text, bool requireZone);
    // The balance of the asset from a reply of "/account/<address>": words
    // 0 (free), 1 (free less frozen and locked, 0 when they exceed it) and 2
    // (the account number). False when the reply is not usable.
    static bool ReadBalance(const AsioReplyS& reply, const std::string& asset, balanceReply* balance);
    // One element of "tx" into a record; skipped for a member missing or
    // mistyped, a type other than "TRANSFER" and "CROSS_TRANSFER_OUT", a
    // cross transfer without a readable "toAddress"; refused (the page
    // fails) for a transfer whose value or fee is no amount.
    static replyjson::ElementE ReadHistoryEntry(const rapidjson::Value& element, transactionDataS* record);
    // The broadcast reply into buffer; 0x9000 or 0x6602 as SendTransaction.
    static uint16_t ReadBroadcast(const AsioReplyS& reply, uint8_t* buffer, uint64_t length);
    // A "/tx/<hash>" reply's status; none when it tells nothing (no "height").
    static std::optional<uint8_t> ReadTxStatus(const rapidjson::Document& document);

private:
    struct ServerTime {
        int64_t ms;       // serverTimeMs
        int64_t takenAt;  // serverTimeTakenAt
    };

    int64_t Now() const;
    ServerTime ServerTimeNow() const;
    // Asks "/time" of WT_bnb's base URL; the server time is unknown after a
    // failure.
    void TakeServerTime();
    std::string BaseUrl(walletTypeE walletType) const;
    // One address's history pages into transactions; a transfer that is no
    // amount is left out and counted in leftOut (when given).
    uint16_t AddressHistory(const std::string& base, const std::string& address, const std::string& asset,
                            int64_t end, std::vector<transactionDataS>* transactions, size_t* leftOut) const;

    mutable std::mutex timeMutex_;  // guards the pair and the clock: a reader sees one consistent pair
    int64_t serverTimeMs = kUnknownTime;
    int64_t serverTimeTakenAt = 0;
    WallClock clock_;
};
