#pragma once
// The abstract base of every web-service client of the library: the maker's
// node service and the block-explorer and node clients. The library interface
// reaches any service through the virtual operations below, whose order is
// fixed; the base answers the operations a service does not support, keeps
// the service's endpoint settings per wallet type (explorer style and JSON-RPC
// style) and the short-lived cache of transaction histories.
//
// Every operation may be called from any thread, the HTTP client's
// completion thread included. No lock is held across a network request.

#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "devicelib/api/TLRecords.h"
#include "shared/bigint/uint256_t.h"
#include "shared/types/Enumerations.h"

// What a service asks of the providers that own it. The providers answer
// from their built-in endpoint tables and their currency objects; the web
// side sits below them and names only this.
class WebServiceOwner {
public:
    // The built-in default endpoint of a wallet type in the explorer table
    // (rpc false) or the RPC table (rpc true); none when the table has no row.
    virtual std::optional<endpointSettingS> DefaultEndpointSetting(walletTypeE walletType, bool rpc) = 0;
    // The address on the destination chain of a cross-chain transfer out of
    // the wallet type's network: the currency object of the type
    // (Providers::GetCurrency) converts the 40 hexadecimal digits
    // (CurrencyEthereum::HexToBridgeAddress); empty when the currency has no
    // such form or there is no currency.
    virtual std::string TransferOutAddress(walletTypeE walletType, const std::string& hexAddress) = 0;

protected:
    ~WebServiceOwner() = default;
};

class WebService {
public:
    using EndpointSettingsMap = std::unordered_map<walletTypeE, endpointSettingS>;
    using BalanceCompletion =
        std::function<void(uint16_t status, const std::unordered_map<std::string, balanceReply>& balances)>;
    using MinMaxFeesCompletion =
        std::function<void(uint16_t status, const std::unordered_map<walletTypeE, minMaxFeesS>& fees)>;
    // Whole seconds of the wall clock; the time base of the history cache.
    using WallClock = std::function<int64_t()>;

    // An answer of the history cache is served while it is at most this many
    // seconds old.
    static constexpr int64_t kTransactionCacheSeconds = 15;
    // Length of one NFT holding record (nftBalanceS) and its holder text.
    static constexpr size_t kNftRecordSize = 289;
    static constexpr size_t kNftOwnerMaxLength = 128;

    // Stores id, name and owner (which may be null: no defaults, no address
    // conversion), then applies the explorer map and the RPC map, in this
    // order, through SetEndpointSettings.
    WebService(int32_t serviceId, std::string displayName, WebServiceOwner* owner,
               const EndpointSettingsMap& explorerSettings, const EndpointSettingsMap& rpcSettings);
    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;

    // --- Virtual operations, in slot order --------------------------------
    // Every one answers a 16-bit status word; 0x6D00: not supported.

    virtual ~WebService();
    // Asynchronous: on 0x9000 the completion runs once, later, on the HTTP
    // client's completion thread; on any other answer it never runs.
    virtual uint16_t Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                             const std::string& contract, BalanceCompletion completion) = 0;
    virtual uint16_t SpenderBalance(walletTypeE walletType, const std::vector<std::string>& owners,
                                    balanceReply* replies, uint32_t count, const std::string& contract,
                                    const std::string& spender);
    // sourceText: a buffer of at least 128 bytes, or null.
    virtual uint16_t UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                         std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                         char* sourceText) = 0;
    virtual uint16_t RawTransaction(walletTypeE walletType, const std::vector<std::string>& hashes,
                                    std::vector<uint8_t>* raw, char* sourceText);
    // Appends to transactions. filter: for token types the contract, or null;
    // sourceText: receives the name of the data source, or null; leftOut:
    // null, or a count that grows by each record of the history that could
    // not be read exactly and was left out (a reply that is no history
    // fails instead). Callers that want the cache use CachedTransactions.
    virtual uint16_t Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                  std::vector<transactionDataS>* transactions, const char* filter,
                                  std::string* sourceText, size_t* leftOut = nullptr) = 0;
    virtual uint16_t TransactionDetails(walletTypeE walletType, const std::string& hash,
                                        transactionDataS* transaction, char* sourceText) = 0;
    // buffer: the signed transaction in, the reply text out.
    virtual uint16_t SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length,
                                     bool testOnly) = 0;
    virtual uint16_t OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                               uint64_t* count);
    // The base reports every transaction as in the blockchain (1).
    virtual uint16_t TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes,
                                       uint8_t* statuses, uint32_t count);
    virtual uint16_t AddressExists(walletTypeE walletType, const std::string& address, bool* exists);
    // The base reports every address as not verified (3); the node service
    // answers 0 valid, 1 not existing, 2 invalid.
    virtual uint16_t VerifyAddress(walletTypeE walletType, const std::vector<std::string>& addresses,
                                   uint32_t* results, uint32_t count);
    virtual uint16_t TokenSearch(const std::string& typeName, const tokenSearchRequestS* request,
                                 std::vector<tokenInfoS>* tokens);
    // The ERC-721 holdings of the addresses, from their (cached) history;
    // shared by every service.
    virtual uint16_t WalletNftBalance(walletTypeE walletType, const std::vector<std::string>& addresses,
                                      std::vector<nftBalanceS>* nfts);
    virtual uint16_t MinMaxFees(const std::vector<walletTypeE>& walletTypes, MinMaxFeesCompletion completion);
    virtual uint16_t FeeForTransaction(walletTypeE walletType, const std::vector<uint8_t>& transaction,
                                       uint256_t* fee);

    // --- Endpoint settings -------------------------------------------------

    // Stores settings into the RPC map (rpc true) or the explorer map. An
    // empty URL or API key takes the owner's default; an empty URL without a
    // default removes the type's setting. A URL the HTTP client would not
    // fetch (not https, nor plain http to the loopback host) is refused: the
    // entry is skipped and the type's present setting stays.
    void SetEndpointSettings(const EndpointSettingsMap& settings, bool rpc);
    // One text of one wallet type's setting: kind 0 url, 1 apiKey,
    // 2 providerName, 3 chainId of the RPC settings; 0x80 to 0x83 the same of
    // the explorer settings; empty for any other kind or without a setting.
    // preferParent: the parent network's setting before the type's own.
    std::string EndpointSetting(uint32_t kind, walletTypeE walletType, bool preferParent) const;
    // Whether the type's setting of that kind differs from the owner's default.
    bool HasCustomSettings(walletTypeE walletType, bool rpc) const;
    // Whether the exact type has a setting of either kind.
    bool HasEndpointSettings(walletTypeE walletType) const;
    std::set<walletTypeE> SupportedTypes() const;

    int32_t ServiceId() const { return serviceId_; }
    const std::string& DisplayName() const { return displayName_; }

    // --- History helpers ---------------------------------------------------

    // Transactions behind a cache of kTransactionCacheSeconds, keyed by the
    // wallet type, the addresses joined with "," and, for the EVM families,
    // the filter. A hit replaces the list's content; a miss asks
    // Transactions, which appends.
    uint16_t CachedTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                std::vector<transactionDataS>* transactions, const char* filter,
                                std::string* sourceText, size_t* leftOut = nullptr);
    // Names an EVM contract call from its hexadecimal input ("0x" optional)
    // and rewrites the record's first input and first output entry.
    void DecodeContractInput(walletTypeE walletType, transactionDataS& record, const std::string& input) const;
    // Inserts the record under its id, or appends to the held record those
    // inputs and outputs it does not hold yet.
    static void MergeTransaction(std::unordered_map<std::string, transactionDataS>& records,
                                 const transactionDataS& record);

    // The time base of the cache; tests put a fake clock here. Empty: the
    // system clock.
    void SetWallClock(WallClock clock);
    // The system clock in whole Unix seconds: the one clock every stamp of
    // the library and the library's every look at a stamp's age read, where
    // no test clock is set. time() and the system clock part just after a
    // second begins (time() lags by up to milliseconds), and a stamp read
    // from one is "from the future" to a check read from the other.
    static int64_t WallSeconds();

protected:
    // Types a service answers without an endpoint setting of their own (the
    // node service's own chains) join the supported set.
    void AddSupportedTypes(const std::vector<walletTypeE>& types);
    WebServiceOwner* Owner() const { return owner_; }

private:
    struct TransactionCacheEntry {
        walletTypeE walletType;
        std::string filter;
        std::string addresses;
        int64_t stamp;
        // The records packed (WebServiceHistory.cpp): a long history's
        // records held as records take about three times the memory.
        std::vector<uint8_t> packed;
        size_t count;
        std::string source;
        size_t leftOut;  // records of the answer that could not be read
    };

    int64_t Now() const;  // under cacheMutex_

    const int32_t serviceId_;
    const std::string displayName_;
    WebServiceOwner* const owner_;

    mutable std::recursive_mutex settingsMutex_;  // guards the maps and sets below
    std::set<walletTypeE> supportedTypes;
    EndpointSettingsMap explorerSettings;
    EndpointSettingsMap rpcSettings;
    std::set<walletTypeE> customExplorerTypes;
    std::set<walletTypeE> customRpcTypes;

    mutable std::mutex cacheMutex_;  // guards the cache and the clock
    std::list<TransactionCacheEntry> transactionCache_;
    WallClock clock_;
};
