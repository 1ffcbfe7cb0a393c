#pragma once
// The client of BNB Smart Chain and its custom tokens: the EVM client with one
// addition. Unless the user customised the chain's explorer settings, the
// history comes from a node provider's transfer-history method
// ("nr_getTransactionByAddress", JSON-RPC), which a standard node does not
// offer. Every other operation is the EVM client's, asked of the RPC node (or
// of a customised explorer), and is refused when the type has neither.
//
// The node provider's URL carries its access token in the path ("/v1/" and
// 32 hexadecimal digits). The HTTP client redacts query values only, so this
// client sends those requests unlogged and writes its own log lines with the
// token replaced by "***".

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/webservice/WebServiceEtherScan.h"

class WebServiceBscTrace : public WebServiceEtherScan {
public:
    static constexpr int32_t kServiceId = 11;
    static constexpr const char* kDisplayName = "BscTrace";
    // Transfers asked for per address, newest first.
    static constexpr const char* kMaxCount = "0x3e8";  // 1000
    // The record's chain id when the explorer setting holds no decimal
    // number, as for an EVM reply without one.
    static constexpr int64_t kUnknownChainId = 0x7FFFFFFFFFFFFFFF;
    // Confirmations given to every transfer the provider lists: it lists
    // mined transfers only.
    static constexpr uint64_t kProviderConfirmations = 20;

    // The node provider comes from the maker configuration
    // (MAKER_BSC_NODE_PROVIDER_URL and _LABEL).
    WebServiceBscTrace(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                       const EndpointSettingsMap& rpcSettings);

    // --- Operations, in slot order ------------------------------------------
    // Without an RPC URL and without customised explorer settings the
    // operations other than the history, its unspent outputs and the fees
    // answer 0x6D00 (after their argument checks).

    uint16_t Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                     const std::string& contract, BalanceCompletion completion) override;
    uint16_t SpenderBalance(walletTypeE walletType, const std::vector<std::string>& owners, balanceReply* replies,
                            uint32_t count, const std::string& contract, const std::string& spender) override;
    // Every history record becomes one output; sourceText is left alone.
    uint16_t UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                 std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                 char* sourceText) override;
    // Customised explorer settings: the explorer's history. Otherwise the
    // node provider's: sourceText receives its label (also on failure);
    // 0x9407 when no provider is configured; an empty address list appends
    // nothing and sends nothing.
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
    uint16_t MinMaxFees(const std::vector<walletTypeE>& walletTypes, MinMaxFeesCompletion completion) override;

    // --- Node provider ----------------------------------------------------------

    // Replaces the configured node provider (tests point it at the local
    // server). url: https, path "/v1/" and the access token; empty: none.
    void SetNodeProvider(std::string url, std::string label);

    // The provider URL as it may be logged: scheme and host kept, the path
    // after "/v1/" (the access token; the whole path when it has another
    // form) replaced by "***", nothing after it.
    static std::string RedactProviderUrl(const std::string& url);

    // The transfer categories asked for: ["721"] for an ERC-721 type,
    // ["20"] with a contract, ["external","721"] otherwise.
    static std::vector<std::string> HistoryCategories(walletTypeE walletType, const std::string& contract);
    // The JSON-RPC batch: one "nr_getTransactionByAddress" call per address,
    // in order, with the address as given as its id.
    static std::string HistoryBatch(const std::vector<std::string>& addresses,
                                    const std::vector<std::string>& categories);
    // One checked reply of the batch into the records; a later transfer with
    // the same id replaces the earlier one. Transfers with missing or
    // mistyped members are skipped; a transfer whose value or gas is there
    // but no whole number within its range is left out and counted in
    // leftOut (when given), the others kept; 0x6A80 when the root is no
    // array.
    uint16_t ReadTransfers(walletTypeE walletType, const rapidjson::Document& document,
                           const std::string& contract, std::unordered_map<std::string, transactionDataS>& records,
                           size_t* leftOut = nullptr) const;

private:
    struct NodeProvider {
        std::string url;
        std::string label;
    };
    NodeProvider Provider() const;

    // Served by the EVM operations: an RPC URL or customised explorer
    // settings.
    bool Served(walletTypeE walletType) const;
    // The type's explorer settings (its chain's, as every lookup reads the
    // parent first) differ from the built-in row.
    bool ExplorerCustomised(walletTypeE walletType) const;

    uint16_t ProviderTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                  std::vector<transactionDataS>* transactions, const char* filter,
                                  std::string* sourceText, size_t* leftOut);
    // fetchUrlSync's request and reply check, sent unlogged and logged here
    // with the token hidden.
    static uint16_t FetchFromProvider(const std::string& url, const std::string& body, rapidjson::Document& document,
                                      size_t replyLimit = HttpAsioClientBase::kMaxReplyBytes);

    mutable std::mutex providerMutex_;  // guards provider_
    NodeProvider provider_;
};
