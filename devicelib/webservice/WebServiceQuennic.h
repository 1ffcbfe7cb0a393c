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
#include "devicelib/webservice/ReplyJson.h"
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

    // Points every call at another base address. For tests of the library's
    // exports, whose node service the registry builds at load time: call it
    // before the first request, never while requests run.
    void SetBaseAddress(const std::string& baseAddress);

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
                          std::string* sourceText, size_t* leftOut = nullptr) override;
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
    // "errorCode" and "responseBody" (0x91CA, the rate limit, where such a
    // body came with 429 Too Many Requests), the table's word for an integer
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

    // How one element of a reply read (taken, skipped, or refused, which
    // fails the whole reply).
    using ElementE = replyjson::ElementE;
    // The words of one balance element for the family of walletType.
    static ElementE ReadBalanceElement(walletTypeE walletType, const rapidjson::Value& element,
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

    // One element of a history or details reply into record; record is
    // untouched unless it is taken.
    ElementE ReadTransaction(walletTypeE walletType, const rapidjson::Value& element, transactionDataS* record) const;
    // One getTransactions reply: accepted records appended; an element that
    // cannot be read exactly is left out and counted in leftOut (when
    // given); with a source text, "providedBy" and the "cutoffAny" marker
    // record are honoured.
    uint16_t ReadHistoryReply(walletTypeE walletType, const AsioReplyS* reply,
                              std::vector<transactionDataS>* transactions, std::string* sourceText,
                              size_t* leftOut = nullptr) const;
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
    // One currency element for the family of walletType: skipped (no entry
    // for the type) when a block id or hex field does not fit, refused
    // (the whole reply fails) when an amount or fee is no whole number
    // within its field.
    static ElementE ReadCurrencyInfoElement(walletTypeE walletType, const rapidjson::Value& element,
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

    // Wallet type to (explorer endpoint, JSON-RPC endpoint).
    using EndpointsMap = std::unordered_map<walletTypeE, std::pair<optWebServiceSettingS, optWebServiceSettingS>>;
    using EndpointsCompletion = std::function<void(uint16_t status, const EndpointsMap& endpoints)>;
    using DebugLogCompletion = std::function<void(uint16_t status, const std::string& text)>;
    using EvmChainListCompletion = std::function<void(uint16_t status, const std::vector<evmChainInfoS>& chains)>;

    // The signed endpoint list ("endpointsInfo"); only items whose signature
    // verifies against the service's signing key are delivered. Not logged.
    uint16_t EndpointSInfo(const std::string& application, EndpointsCompletion completion);
    // Uploads the program's log (Base64 of gzip) with a ticket and a
    // description. Secret values in the log are replaced by "***" before it
    // leaves; a log that cannot be checked is refused with 0x6AF0. Not logged.
    uint16_t SubmitDebugLog(const std::string& ticketId, const std::string& description,
                            const std::string& debugLog, DebugLogCompletion completion);
    // The node service's EVM chains. testnets is JSON text (empty: none); it
    // is parsed and written back compact, and text that is not JSON is
    // refused with 0x6AF0 without a request.
    uint16_t EvmChainList(const std::string& testnets, EvmChainListCompletion completion) const;

    static uint16_t ReadEndpointsReply(const AsioReplyS* reply, EndpointsMap* endpoints);
    static uint16_t ReadDebugLogReply(const AsioReplyS* reply, std::string* text);
    static uint16_t ReadEvmChainListReply(const AsioReplyS* reply, std::vector<evmChainInfoS>* chains);
    static std::string EndpointsBody(const std::string& application);
    static std::string DebugLogBody(const std::string& ticketId, const std::string& description,
                                    const std::string& debugLog);
    // false when testnets is neither empty nor one JSON text.
    static bool EvmChainListBody(const std::string& testnets, std::string* body);
    // The log as it may leave: unchanged when it holds no secret, else with
    // each secret value replaced by "***" (re-compressed and re-encoded when
    // it came as Base64 of gzip). false when a gzip log cannot be read
    // completely within the size bound.
    static bool RedactDebugLog(const std::string& debugLog, std::string* out);

    // --- Token search, token details, account existence -----------------------------

    // (contract address, token ids) of one NFT collection.
    using TokenDetailsRequest = std::vector<std::pair<std::string, std::vector<std::string>>>;
    using TokenDetailsCompletion =
        std::function<void(uint16_t status, const std::vector<nftTokenInfoReplyS>& collections)>;
    // The prefix of the token calls, beside the per-chain base paths.
    static constexpr const char* kTokenPrefix = "/api-live/blockChain/token/";

    // Tokens of a custom-token type named by its expanded name ("search"),
    // appended to tokens; Solana tokens go to the Solana explorer. Blocking.
    uint16_t TokenSearch(const std::string& typeName, const tokenSearchRequestS* request,
                         std::vector<tokenInfoS>* tokens) override;
    // For EOS: whether each "name:ownerKey:activeKey" entry names an account
    // held by those keys ("verifyAccounts"); results[i] for addresses[i],
    // i < count. Blocking.
    uint16_t VerifyAddress(walletTypeE walletType, const std::vector<std::string>& addresses,
                           uint32_t* results, uint32_t count) override;
    // The descriptive data of NFT collections and their items
    // ("tokenDetailsInfo"): 0x9000 when handed to the HTTP client, the
    // completion then runs once; 0x6985 when refused, and it never runs.
    uint16_t TokenDetailsInfo(walletTypeE walletType, const TokenDetailsRequest& requestInfo,
                              TokenDetailsCompletion completion);

    static std::string TokenSearchBody(const std::string& typeName, const tokenSearchRequestS& request);
    static uint16_t ReadTokenSearchReply(const AsioReplyS* reply, std::vector<tokenInfoS>* tokens);
    static std::string TokenDetailsBody(walletTypeE walletType, const TokenDetailsRequest& requestInfo);
    static uint16_t ReadTokenDetailsReply(const AsioReplyS* reply, std::vector<nftTokenInfoReplyS>* collections);
    static std::string AddressExistsBody(const std::string& address);
    static uint16_t ReadAddressExistsReply(const AsioReplyS* reply, bool* exists);
    // The "verifyAccounts" body and the requested names, in order, that the
    // answers are matched against; 0x6AF0 for an empty EOS entry.
    static uint16_t VerifyAccountsBody(walletTypeE walletType, const std::vector<std::string>& addresses,
                                       std::string* body, std::vector<std::string>* names);
    static uint16_t ReadVerifyAccountsReply(const AsioReplyS* reply, const std::vector<std::string>& names,
                                            uint32_t* results, uint32_t count);

    // --- Exchange offers, details, creation and report ------------------------------
    // Blocking; never on the HTTP client's completion thread.

    // Source ticker -> destination ticker -> offers in reply order.
    using ExchangeOffers =
        std::unordered_map<std::string, std::unordered_map<std::string, std::vector<exchangeOfferS>>>;
    // Unix seconds: the time of offers read from a list and of stored
    // exchange bundles.
    using ExchangeClock = std::function<int64_t()>;

    // The partners' offers (getOffer false) or one binding offer (true).
    // The map is replaced only once the reply's envelope has been read.
    uint16_t ExchangeDetails(const std::vector<std::string>& fromCurrencies,
                             const std::vector<std::string>& toCurrencies, const uint256_t& fromAmount,
                             uint32_t txType, uint64_t exchangeId, bool getOffer, ExchangeOffers* result) const;
    // Registers an exchange; the extra ids and the offer id count as absent
    // when empty. record is read (sigData's "deviceTxId") and written.
    uint16_t CreateExchangeTransaction(uint64_t exchangeId, const std::string& fromCurrency,
                                       const std::string& toCurrency, const uint256_t& fromAmount,
                                       const std::string& fromAddress, const std::string& toAddress,
                                       const std::string& toExtraId, const std::string& refundAddress,
                                       const std::string& refundExtraId, const std::string& offerId,
                                       const uint256_t& destMultiplier, exchangeTransactionReplyS* record);
    // Reports the payment of a created exchange by sending its bundle back.
    uint16_t ExchangeTransactionSent(uint64_t exchangeTransactionId);
    // Tests put a fake clock here; empty: the system clock.
    void SetExchangeClock(ExchangeClock clock);

    static std::string ExchangeDetailsBody(const std::vector<std::string>& fromCurrencies,
                                           const std::vector<std::string>& toCurrencies,
                                           const uint256_t& fromAmount, uint32_t txType, uint64_t exchangeId,
                                           bool getOffer);
    // now: the time given to offers of a list.
    static uint16_t ReadExchangeDetailsReply(const AsioReplyS* reply, const std::vector<std::string>& fromCurrencies,
                                             const std::vector<std::string>& toCurrencies,
                                             const uint256_t& fromAmount, uint64_t exchangeId, int64_t now,
                                             ExchangeOffers* result);
    // The device's exchange transaction id that goes with the request: from
    // sigData (bounded by its 512 bytes) for partners that sign; else empty.
    static std::string DeviceTransactionId(uint64_t exchangeId, const exchangeSigInfoS& sigInfo);
    static std::string CreateExchangeBody(uint64_t exchangeId, const std::string& fromCurrency,
                                          const std::string& toCurrency, const uint256_t& fromAmount,
                                          const std::string& fromAddress, const std::string& toAddress,
                                          const std::string& toExtraId, const std::string& refundAddress,
                                          const std::string& refundExtraId, const std::string& offerId,
                                          const std::string& deviceTxId);
    // The creation's reply into record (unchanged on any failure). *bundle
    // gets the "txInfoBundle" to store and *hasBundle says whether there is
    // one (a referral-link reply has none).
    static uint16_t ReadExchangeCreationReply(const AsioReplyS* reply, uint64_t exchangeId,
                                              const std::string& toCurrency, const uint256_t& destMultiplier,
                                              exchangeTransactionReplyS* record, std::string* bundle,
                                              bool* hasBundle);
    static std::string ExchangeSentBody(const std::string& bundle);
    // 0x9000 for "OK", 0x6A80 for any other string.
    static uint16_t ReadExchangeSentReply(const AsioReplyS* reply);

    // --- Cardano staking, exchange history ---------------------------------------------

    // Each answers 0x9000 when the HTTP client took the request (the
    // completion then runs once, on the completion queue, with the records
    // valid only during the call), 0x6985 when it refused it, 0x9407 for a
    // type the call does not serve; the completion never runs unless 0x9000.
    using StakePoolInfoCompletion =
        std::function<void(uint16_t status, const std::vector<stakePoolInfoS>& pools)>;
    using DrepInfoCompletion = std::function<void(uint16_t status, const std::vector<dRepInfoS>& dReps)>;
    using WalletStakingInfoCompletion =
        std::function<void(uint16_t status, const std::vector<walletStakingInfoS>& states)>;
    using MetaTransactionsCompletion =
        std::function<void(uint16_t status, const std::vector<metaTransactionDetailS>& exchanges)>;

    // poolId / drepId: empty for every pool (representative) of the network.
    uint16_t StakePoolInfo(walletTypeE walletType, const std::string& poolId,
                           StakePoolInfoCompletion completion) const;
    uint16_t DrepInfo(walletTypeE walletType, const std::string& drepId, DrepInfoCompletion completion) const;
    // 0x6AF0 for an empty address list, after the type checks.
    uint16_t WalletStakingInfo(walletTypeE walletType, const std::vector<std::string>& addresses,
                               WalletStakingInfoCompletion completion) const;
    // currency: the wallet type's expanded name as the library interface
    // passes it; unusedList is not read.
    uint16_t MetaTransactions(const std::string& currency, const std::vector<std::string>& addresses,
                              const std::vector<std::string>& unusedList,
                              MetaTransactionsCompletion completion) const;

    // Request bodies. idName is "poolId" or "drepId", left out with an
    // empty id.
    static std::string StakingQueryBody(const std::string& ticker, const char* idName, const std::string& id);
    static std::string WalletStakingBody(const std::vector<std::string>& addresses);
    static std::string MetaTransactionsBody(const std::string& currency, const std::vector<std::string>& addresses);

    // Reply readers; the list is emptied first and keeps only what the
    // status allows (the records before a malformed element with 0x6A80).
    // An element is refused, failing the whole reply with none of its
    // records, when an amount in it is no whole number within 64 bits.
    static ElementE ReadStakePool(walletTypeE walletType, const rapidjson::Value& details, stakePoolInfoS* pool);
    static uint16_t ReadStakePoolReply(walletTypeE walletType, const AsioReplyS* reply,
                                       std::vector<stakePoolInfoS>* pools);
    static ElementE ReadDrep(walletTypeE walletType, const rapidjson::Value& element, dRepInfoS* dRep);
    static uint16_t ReadDrepReply(walletTypeE walletType, const AsioReplyS* reply, std::vector<dRepInfoS>* dReps);
    static uint16_t ReadWalletStakingReply(walletTypeE walletType, const AsioReplyS* reply,
                                           std::vector<walletStakingInfoS>* states);
    static bool ReadMetaTransaction(const rapidjson::Value& details, metaTransactionDetailS* exchange);
    static uint16_t ReadMetaTransactionsReply(const AsioReplyS* reply, std::vector<metaTransactionDetailS>* exchanges);

    // --- Name and address resolution, events and banners ---------------------------------
    // Asynchronous: 0x9000 when the HTTP client accepted the request (the
    // completion then runs exactly once on its completion queue), 0x6985
    // when it refused it (no completion), 0x9407 without a configured node
    // service (no request, no completion).

    using ResolvedNames = std::vector<std::pair<std::string, std::string>>;  // (name, address)
    using ResolveNameCompletion = std::function<void(uint16_t status, const ResolvedNames& resolved)>;
    using ResolveAddressCompletion =
        std::function<void(uint16_t status, const std::vector<resolveAddressS>& resolved)>;
    using EventsCompletion = std::function<void(uint16_t status, const eventsInfoS& events)>;
    using BannersCompletion = std::function<void(uint16_t status, const bannersInfoS& banners)>;

    // crypto names the currency; it travels in the body only.
    uint16_t ResolveName(const std::string& crypto, const std::vector<std::string>& names,
                         ResolveNameCompletion completion) const;
    uint16_t ResolveAddress(const std::string& crypto, const std::vector<std::string>& addresses,
                            ResolveAddressCompletion completion) const;
    // application names the client application ("TSR_DESKTOP_V2").
    uint16_t FetchEvents(const std::string& application, EventsCompletion completion) const;
    uint16_t FetchBanners(const std::string& application, BannersCompletion completion) const;

    // The readers: the result is emptied first and stays empty with every
    // status but 0x9000 (banners: also 0x9301, with the banners that verified
    // on their own and an empty id).
    static uint16_t ReadResolveNameReply(const AsioReplyS* reply, ResolvedNames* resolved);
    static uint16_t ReadResolveAddressReply(const AsioReplyS* reply, std::vector<resolveAddressS>* resolved);
    static uint16_t ReadEventsReply(const AsioReplyS* reply, eventsInfoS* events);
    static uint16_t ReadBannersReply(const AsioReplyS* reply, bannersInfoS* banners);
    // A resolved address as handed on: a leading "0x" (lower-case x) removed
    // when present; any other text, of any length, unchanged.
    static std::string ResolvedAddress(const std::string& address);
    // "UNSTDOM1" 0, "ENS____1" 1, any other text -1 (exact, case included).
    static int32_t NameProvider(std::string_view text);

protected:
    // "type is configured": this service holds an endpoint setting for the
    // type's parent network.
    bool IsConfigured(walletTypeE walletType) const;

private:
    uint16_t AccountUnspent(walletTypeE walletType, const std::vector<std::string>& addresses,
                            std::vector<unspentOutputS>* outputs);

    std::string baseAddress_;
    std::unordered_map<walletTypeE, std::string> basePaths;
    std::unordered_map<walletTypeE, std::unique_ptr<Currency>> ownCurrencies;
    WebService* const rippleService;
    WebService* const subScanService;
    WebService* const solScanService;
    WebService* const etherScanService;
    const CurrencyInfoHandOver solScanCurrencyInfo;
    // --- Exchange bundles (private state of the exchange calls) ---
    // Exchange transaction id -> the bundle that reports it, kept until its
    // report succeeds or a later creation finds it older than 300 seconds.
    // One lock for the table and the clock, never held during a request.
    struct ExchangeBundle {
        std::string bundle;
        int64_t stored = 0; // Unix seconds
    };
    int64_t ExchangeNow() const;
    mutable std::mutex exchangeBundlesMutex;
    std::unordered_map<uint64_t, ExchangeBundle> exchangeBundles;
    ExchangeClock exchangeClock_;

    SteadyClock steadyClock_;
    uint64_t versionCode = 0;
};
