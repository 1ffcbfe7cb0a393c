#pragma once
// The client of the maker's node service, an HTTPS JSON API. It serves the
// chain operations of the WebService slots for the wallet types it supports,
// handing some chains to four explorer services (its delegates), and the node
// service's own operations that no explorer offers.
//
// Every node-service call is a one-line JSON POST through HttpAsioClient and
// answers in one envelope: {"errorCode": null | integer, "responseBody": ...,
// "metadata": {"providedBy": ...}}. The readers below are static where they
// need no object, so that the fuzz target and the tests reach them without a
// network.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/webservice/AsioReply.h"
#include "devicelib/webservice/WebService.h"

class Currency;

class WebServiceQuennic : public WebService {
public:
    using CurrencyInfoCompletion =
        std::function<void(uint16_t status, const std::unordered_map<walletTypeE, currencyExtraInfoS>& info)>;
    // The Solana explorer's own currency-information operation (not a slot of
    // the base): wallet types and a completion, answering a status word.
    using CurrencyInfoHandOver =
        std::function<uint16_t(const std::vector<walletTypeE>& walletTypes, CurrencyInfoCompletion completion)>;
    // Monotonic nanoseconds; the time base of the wait for the explorer's
    // share of an ERC-20 history.
    using SteadyClock = std::function<int64_t()>;

    // The four explorer services that take whole calls for some chains. They
    // belong to the providers and outlive this object; a missing one makes
    // the calls it would take answer 0x9407.
    struct Delegates {
        WebService* ripple = nullptr;     // service id 3
        WebService* subScan = nullptr;    // service id 8
        WebService* solScan = nullptr;    // service id 10
        WebService* etherScan = nullptr;  // service id 9
        // The Solana explorer's currency information; empty: none.
        CurrencyInfoHandOver solScanCurrencyInfo;
    };

    // The JSON kind an operation expects in "responseBody".
    enum class BodyKind { Any, Array, Object, String };

    static constexpr int32_t kServiceId = 1;
    static constexpr const char* kDisplayName = "Quennic";
    static constexpr const char* kLibraryVersion = "3.303.2026.0720";
    static constexpr int32_t kTimeoutSeconds = 15;
    static constexpr int32_t kRetryCount = 3;
    static constexpr const char* kContentType = "application/json";
    // A source text written into a caller's buffer: at most this many
    // characters and a terminating zero.
    static constexpr size_t kSourceTextMax = 127;

    // The node service's base address (scheme, host and optional port, no
    // trailing "/") from the build's configuration; empty when the build
    // has none, and then every chain call answers 0x9407 without a request.
    static std::string ConfiguredBaseAddress();

    // baseAddress: as ConfiguredBaseAddress; tests give the local server's.
    WebServiceQuennic(WebServiceOwner* owner, const Delegates& delegates,
                      const std::string& baseAddress = ConfiguredBaseAddress());
    ~WebServiceQuennic() override;

    // --- WebService slots ----------------------------------------------------

    uint16_t Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                     const std::string& contract, BalanceCompletion completion) override;
    uint16_t UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                 std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                 char* sourceText) override;
    uint16_t RawTransaction(walletTypeE walletType, const std::vector<std::string>& hashes,
                            std::vector<uint8_t>* raw, char* sourceText) override;
    uint16_t Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                          std::vector<transactionDataS>* transactions, const char* filter,
                          std::string* sourceText) override;
    uint16_t TransactionDetails(walletTypeE walletType, const std::string& hash, transactionDataS* transaction,
                                char* sourceText) override;
    uint16_t SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool testOnly) override;
    uint16_t OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                       uint64_t* count) override;
    uint16_t TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes, uint8_t* statuses,
                               uint32_t count) override;
    uint16_t AddressExists(walletTypeE walletType, const std::string& address, bool* exists) override;
    // Solana and its tokens on the main network go to the Solana explorer;
    // every other type answers 0x9407.
    uint16_t FeeForTransaction(walletTypeE walletType, const std::vector<uint8_t>& transaction,
                               uint256_t* fee) override;
    // The fee range per network, from the rate service ("feeRecommendation").
    uint16_t MinMaxFees(const std::vector<walletTypeE>& walletTypes, MinMaxFeesCompletion completion) override;

    // --- Currency information (not a slot) --------------------------------------

    // The chain parameters of each requested type ("CryptoInfoBatch"):
    // 0x9000 when handed to the HTTP client, the completion then runs once.
    uint16_t CurrencyInfo(const std::vector<walletTypeE>& walletTypes, CurrencyInfoCompletion completion);

    // --- Tables ----------------------------------------------------------------

    // The process-wide ticker table (39 rows); empty text for other types.
    static std::string Ticker(walletTypeE walletType);
    // The base address of a chain call for the exact type ("<base>/api-live/
    // blockChain/<ticker>/"); empty when the type has none.
    std::string BasePath(walletTypeE walletType) const;
    const std::string& BaseAddress() const { return baseAddress_; }
    // major * 10000 + minor of kLibraryVersion; sent with every broadcast.
    uint64_t VersionCode() const { return versionCode; }
    // The 27 chain types of the node service, or a type that has an
    // endpoint setting of this service.
    bool IsSupported(walletTypeE walletType) const;
    static const std::vector<walletTypeE>& NodeSupportedTypes();

    // --- Conventions of every call ---------------------------------------------

    // The status word of an integer "errorCode".
    static uint16_t StatusForErrorCode(int64_t errorCode);
    // addressTypeE of a numeric "type" of the service.
    static uint8_t AddressKindForType(uint64_t type);
    // The kind of an address of a reply: for Groestlcoin the address itself
    // decides, elsewhere the service's "type" (null: absent).
    uint8_t AddressKind(walletTypeE walletType, const std::string& address, const rapidjson::Value* type) const;
    // The "txStatus" texts: 0 to 3, and 4 for any other text.
    static uint8_t TransactionState(std::string_view text);

    // Reads the envelope of a reply into document: 0x6385 without a usable
    // reply, 0x6602 for a body that is not a bounded JSON object with both
    // "errorCode" and "responseBody", the table's word for an integer
    // "errorCode", 0x6602 when "responseBody" is not of the expected kind,
    // else 0x9000. kindFirst checks the kind before "errorCode".
    static uint16_t ReadEnvelope(const AsioReplyS* reply, BodyKind kind, rapidjson::Document& document,
                                 bool kindFirst = false);
    // Parses a reply body within bounds safe for outside input: a leading
    // UTF-8 byte-order mark skipped, no zero byte, nesting at most 128 deep,
    // every number finite.
    static bool ParseBody(const std::vector<uint8_t>& body, rapidjson::Document& document);
    // The "providedBy" text of "metadata", when it is a string, into a
    // caller's 128-byte buffer (cut to kSourceTextMax) or a caller's string.
    static bool SourceText(const rapidjson::Document& document, std::string* text);
    static void CopySourceText(const rapidjson::Document& document, char* buffer);
    // The fee of a UTXO-family transaction of a reply: the input amounts
    // minus the output amounts (low 64 bits of each, summed without
    // overflow). A reply whose outputs exceed its inputs gives 0, never a
    // difference wrapped round to nearly 2^64.
    static uint64_t FeeFromEntries(const std::vector<transactionEntryS>& inputs,
                                   const std::vector<transactionEntryS>& outputs);
    // The node service's signature (hexadecimal, optional "0x": r then s) of
    // a Keccak-256 digest, checked with the configured signing key. With
    // exactly64 only 64-byte signatures count; otherwise longer ones verify
    // on their first 64 bytes (a recovery byte may follow).
    static bool VerifyServiceSignature(const uint8_t digest[32], const std::string& signatureHex, bool exactly64);
    // A JSON string literal with the standard escapes (RFC 8259, section 7).
    static std::string JsonString(std::string_view text);
    // The addresses or hashes of a request, joined with "," (empty ones
    // skipped).
    static std::string JoinList(const std::vector<std::string>& items);

    // --- Balances and unspent outputs --------------------------------------------

    // The words of one balance element for the family of walletType; false
    // when the element is skipped.
    static bool ReadBalanceElement(walletTypeE walletType, const rapidjson::Value& element,
                                   std::string* address, balanceReply* reply);
    // A getBalances reply into the map (left empty on every failure).
    static uint16_t ReadBalanceReply(walletTypeE walletType, const AsioReplyS* reply,
                                     std::unordered_map<std::string, balanceReply>& balances);
    // A getUnspent reply appended to outputs.
    uint16_t ReadUnspentReply(walletTypeE walletType, const AsioReplyS* reply,
                              std::vector<unspentOutputS>* outputs, char* sourceText) const;
    static std::string BalanceBody(walletTypeE walletType, const std::vector<std::string>& addresses,
                                   const std::string& contract);
    static std::string UnspentBody(const std::vector<std::string>& addresses, bool includeUnconfirmed);

    // --- History (getTransactions) ------------------------------------------------

    // One element of a history or details reply into record; false (record
    // untouched) when the element is rejected.
    bool ReadTransaction(walletTypeE walletType, const rapidjson::Value& element, transactionDataS* record) const;
    // One getTransactions reply: accepted records appended; with a source
    // text, "providedBy" and the "cutoffAny" marker record are honoured.
    uint16_t ReadHistoryReply(walletTypeE walletType, const AsioReplyS* reply,
                              std::vector<transactionDataS>* transactions, std::string* sourceText) const;
    // The address batches of a history call, each the comma-joined text of
    // one request.
    static std::vector<std::string> HistoryBatches(const std::vector<std::string>& addresses);
    // Tests put a fake clock here before any call; empty: the steady clock.
    void SetSteadyClock(SteadyClock clock);

    // --- Raw transactions, details, status, broadcast, nonce ----------------------

    static uint16_t ReadRawTransactionReply(const AsioReplyS* reply, std::vector<uint8_t>* raw, char* sourceText);
    uint16_t ReadDetailsReply(walletTypeE walletType, const AsioReplyS* reply, transactionDataS* transaction,
                              char* sourceText) const;
    static uint16_t ReadStatusReply(const AsioReplyS* reply, const std::vector<std::string>& hashes,
                                    uint8_t* statuses, uint32_t count);
    static uint16_t ReadSendReply(const AsioReplyS* reply, uint8_t* buffer, uint64_t length);
    static uint16_t ReadNonceReply(const AsioReplyS* reply, uint64_t* count);
    std::string SendBody(walletTypeE walletType, const uint8_t* buffer, uint64_t length) const;

    // --- Fees and currency information -------------------------------------------

    // The de-duplicated tickers of a request, in request order; with
    // firstTypes, each ticker's first requested type.
    static std::vector<std::string> RequestTickers(const std::vector<walletTypeE>& walletTypes,
                                                   std::unordered_map<std::string, walletTypeE>* firstTypes);
    static uint16_t ReadMinMaxFeesReply(const AsioReplyS* reply, std::unordered_map<walletTypeE, minMaxFeesS>* fees);
    // One currency element for the family of walletType; false when it is
    // refused (no entry for the type).
    static bool ReadCurrencyInfoElement(walletTypeE walletType, const rapidjson::Value& element,
                                        currencyExtraInfoS* info);
    static uint16_t ReadCurrencyInfoReply(const AsioReplyS* reply,
                                          const std::unordered_map<std::string, walletTypeE>& firstTypes,
                                          std::unordered_map<walletTypeE, currencyExtraInfoS>* info);

    // --- rates
    // The rate service under "/api-live/rates/". Its replies are the bare
    // data, without the envelope; a body beginning with "Invalid" is its
    // refusal. Blocking; never on the HTTP client's completion thread.

    // kind 0 (XC_excCrypto): the cryptocurrencies, any other: the fiat
    // currencies. out is replaced by the reply's codes on success.
    uint16_t ExchangeSupportedCurrencies(uint8_t kind, std::vector<std::string>* out) const;
    // out gets one record per entry of cryptos (record i for cryptos[i]).
    uint16_t ExchangeFiatValue(const std::vector<std::string>& cryptos, const std::vector<fiatTypeE>& fiats,
                               std::vector<cryptoFiatDetailS>* out) const;
    // out: upper-case ticker to capitalisation, emptied first.
    uint16_t ExchangeMarketCap(const std::string& fiatCode, std::unordered_map<std::string, uint64_t>* out) const;

    // The check every rate reply passes first: 0x6385 without a usable
    // reply, 0x6602 for an empty body, 0x6A83 for the service's "Invalid..."
    // refusal, 0x6602 when the body is not bounded JSON; else 0x9000.
    static uint16_t ReadRatesDocument(const AsioReplyS* reply, rapidjson::Document& document);
    static uint16_t ReadSupportedCurrencies(const AsioReplyS* reply, std::vector<std::string>* out);
    static uint16_t ReadFiatValues(const AsioReplyS* reply, const std::vector<std::string>& cryptos,
                                   std::vector<cryptoFiatDetailS>* out);
    static uint16_t ReadMarketCap(const AsioReplyS* reply, std::unordered_map<std::string, uint64_t>* out);
    static std::string FiatValueBody(const std::vector<std::string>& cryptos, const std::vector<fiatTypeE>& fiats);
    static std::string MarketCapBody(const std::string& fiatCode);

    // --- Endpoint list, debug-log upload, EVM chain list ---------------------------

    // --- Token search, token details, account existence -----------------------------

    // --- Exchange offers, details, creation and report ------------------------------

    // --- Cardano staking, exchange history ---------------------------------------------

    // --- Name and address resolution, events and banners ---------------------------------

protected:
    // "type is configured": this service holds an endpoint setting for the
    // type's parent network.
    bool IsConfigured(walletTypeE walletType) const;

private:
    uint16_t AccountUnspent(walletTypeE walletType, const std::vector<std::string>& addresses,
                            std::vector<unspentOutputS>* outputs);

    const std::string baseAddress_;
    std::unordered_map<walletTypeE, std::string> basePaths;
    std::unordered_map<walletTypeE, std::unique_ptr<Currency>> ownCurrencies;
    WebService* const rippleService;
    WebService* const subScanService;
    WebService* const solScanService;
    WebService* const etherScanService;
    const CurrencyInfoHandOver solScanCurrencyInfo;
    // --- Exchange bundles (private state of the exchange calls) ---

    SteadyClock steadyClock_;
    uint64_t versionCode = 0;
};
