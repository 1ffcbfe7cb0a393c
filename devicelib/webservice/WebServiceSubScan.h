#pragma once
// The client of the Subscan API of the Polkadot and Kusama asset hubs: the
// balance-transfer history of addresses ("/api/v2/scan/transfers", paged),
// one extrinsic's transfer and status ("/api/scan/extrinsic"), the account's
// next sequence number ("/api/v2/scan/search") and unspent outputs derived
// from the history. Balances, broadcast and fees are not offered.
//
// Every request is a POST of a small JSON object to the base URL of the
// type's explorer settings. Replies are Subscan's envelope
// {"code", "message", "generated_at", "data"}; "code" 0 is success.
//
// When the explorer settings hold an API key it travels in the "X-API-Key"
// header. The HTTP client never writes request headers to its log (and
// HttpUrlPolicy::IsSecretName reads the name as a key's), so the key does not
// reach the log.
//
// Amounts arrive as decimal text in whole coins ("1.5") and are turned into
// base units exactly, with the type's decimal places; a text with more
// fraction digits than the type has places, or that is no decimal number, is
// refused rather than cut, scaled or read as 0.

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/webservice/ReplyJson.h"
#include "devicelib/webservice/WebServiceExplorer.h"

class WebServiceSubScan : public WebServiceExplorer {
public:
    static constexpr int32_t kServiceId = 8;  // WS_subscan
    static constexpr const char* kDisplayName = "Subscan";
    static constexpr const char* kApiKeyHeader = "X-API-Key";
    // The source text of TransactionDetails: the explorer's domain name.
    static constexpr const char* kSourceName = "subscan.io";
    // Transfers asked for per history page (the API's largest "row").
    static constexpr uint32_t kPageRows = 100;
    // A history never reads more pages than this per address, whatever the
    // server claims to hold.
    static constexpr uint32_t kMaxPages = 100;
    // Decimal places of a type the currency table does not know.
    static constexpr int32_t kDefaultDecimals = 10;
    // Confirmations given to every listed transfer: Subscan lists transfers
    // of blocks only.
    static constexpr uint64_t kListedConfirmations = 20;
    // Log level of an API error's reply body (a warning).
    static constexpr unsigned kWarningLevel = 2;

    WebServiceSubScan(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                      const EndpointSettingsMap& rpcSettings);
    ~WebServiceSubScan() override;

    // --- Operations, in slot order ------------------------------------------
    // Not offered (the base's 0x6D00): SpenderBalance, RawTransaction,
    // AddressExists, TokenSearch, MinMaxFees; FeeForTransaction is the
    // base's 0x9407; VerifyAddress and WalletNftBalance the base's.

    // Not offered: answers 0x6D00 and, as every answer other than 0x9000,
    // never calls the completion.
    uint16_t Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                     const std::string& contract, BalanceCompletion completion) override;
    // One output per history record paying one of the addresses; sourceText
    // receives the explorer settings' provider name first.
    uint16_t UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                 std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                 char* sourceText) override;
    // The balance transfers of every address, appended in the API's order.
    // Pages of kPageRows are read while a page is full, adds a transfer not
    // seen before and the address's "count" is not reached. An API error or
    // an address without transfers goes on with the next address; a
    // transport failure (0x6385), an unparsable body (0x6602) or a reply
    // without the envelope (0x6A83) ends the operation, records already
    // appended staying. filter is not used.
    uint16_t Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                          std::vector<transactionDataS>* transactions, const char* filter,
                          std::string* sourceText, size_t* leftOut = nullptr) override;
    // The transfer of one extrinsic; the record changes only on 0x9000.
    // sourceText (at least 128 bytes, or null) receives kSourceName.
    uint16_t TransactionDetails(walletTypeE walletType, const std::string& hash, transactionDataS* transaction,
                                char* sourceText) override;
    // Not offered: 0x6D00 without a request.
    uint16_t SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool testOnly) override;
    // The account's next sequence number: "data"."account"."nonce" of an
    // account search, the number of extrinsics the account has sent.
    uint16_t OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                       uint64_t* count) override;
    // One byte per hash (1 in a block, 2 pending, 3 failed, 0 unknown),
    // written at the hash's first position in the list when below count.
    uint16_t TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes, uint8_t* statuses,
                               uint32_t count) override;

    // --- Amounts and decimal places -----------------------------------------

    // The decimal places of the type's amounts: from decimalsByType, else
    // (a type added after construction) from the currency table as the
    // constructor reads it.
    int32_t DecimalPlaces(walletTypeE walletType) const;
    // The places the currency table gives a type: those of the low 64 bits
    // of its multiplier, kDefaultDecimals without a row.
    static int32_t TableDecimalPlaces(walletTypeE walletType);
    // Decimal text in whole coins into base units with decimals places:
    // digits with at most one ".", at least one digit, at most decimals
    // fraction digits, at most 256 bits. False (amount unchanged) otherwise.
    static bool AmountFromText(const std::string& text, int32_t decimals, uint256_t* amount);

    // --- Reply readers (no network; also the fuzz target's entry points) ----

    // What the envelope check of one reply found.
    struct Envelope {
        bool apiError = false;  // "code" not the number 0: the body goes to the log
        const rapidjson::Value* data = nullptr;  // "data" (object or not), valid with the document
    };
    // Transport (0x6385), parse (0x6602) and envelope checks: the top level
    // must be an object with "code" and "data" (0x6A83 otherwise).
    static uint16_t ReadEnvelope(const AsioReplyS& reply, rapidjson::Document& document, Envelope* envelope);

    // One transfer object into a fresh record: refused when the "amount" or
    // "fee" of a balance transfer is there but no exact number in the
    // chain's units, skipped when it is otherwise malformed or no balance
    // transfer; the record is unusable unless taken.
    replyjson::ElementE ReadTransfer(walletTypeE walletType, const rapidjson::Value& transfer,
                                     transactionDataS* record) const;

    // What one history page said besides its records.
    struct PageResult {
        bool apiError = false;      // logged by the caller; the address ends
        bool hasTransfers = false;  // "count" above 0 and "transfers" an array
        uint32_t count = 0;         // the address's transfers as the API counts them
        size_t elements = 0;        // elements of "transfers" looked at (at most kPageRows)
        bool addedNew = false;      // some element not seen on an earlier page
        size_t leftOut = 0;         // new elements refused (an amount or fee that is no number)
    };
    // One page of an address's transfers. seen holds the identities of the
    // address's earlier elements and receives this page's; an element seen
    // before is not appended again, nor counted again when it was refused.
    // 0x6385, 0x6602 or 0x6A83 end the operation; 0x9000 otherwise.
    uint16_t ReadHistoryPage(walletTypeE walletType, const AsioReplyS& reply, std::set<std::string>& seen,
                             std::vector<transactionDataS>* transactions, PageResult* page) const;
    // An extrinsic reply into the record (see TransactionDetails): 0x6A80
    // for an API error, no "transfer" object or a rejected transfer.
    uint16_t ReadDetails(walletTypeE walletType, const AsioReplyS& reply, transactionDataS* transaction,
                         bool* apiError) const;
    // An extrinsic reply into one status byte: 0x9000 with *state 0 (API
    // error or "data" not an object), 1, 2 or 3; 0x6A80 without a boolean
    // "success"; the envelope's failures as ReadEnvelope.
    static uint16_t ReadStatus(const AsioReplyS& reply, uint8_t* state, bool* apiError);
    // An account search reply: 0x6A80 for an API error, 0x6A83 without a
    // "data"."account"."nonce" number.
    static uint16_t ReadNonce(const AsioReplyS& reply, uint64_t* nonce, bool* apiError);

private:
    std::string BaseUrl(walletTypeE walletType) const;
    // "X-API-Key" when the type's explorer settings hold a key, else none.
    AsioHeaderList ApiKeyHeaders(walletTypeE walletType) const;
    static void LogApiError(const AsioReplyS& reply);

    // Filled by the constructor for every served type, only read afterwards.
    std::unordered_map<walletTypeE, int32_t> decimalsByType;
};
