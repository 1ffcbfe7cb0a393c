#pragma once
// The client of a Solana node's JSON-RPC interface, for SOL, SPL tokens and
// SPL NFTs: balances, the transfer history (and the unspent outputs derived
// from it), broadcast, transaction states, account existence, the tokens an
// address holds, the fee of a prepared message, the latest block hash, and
// the probe of a user-entered endpoint.
//
// Every request is a JSON-RPC 2.0 POST to the wallet type's RPC URL (kind 0
// of the RPC settings, the parent network's first). Outside text (addresses,
// signatures, mints) goes into a request only as a JSON string literal, so
// no caller or reply text can change a request's shape.
//
// The readers are public and need no network, so that the tests and the
// fuzz target reach them directly.

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/webservice/WebServiceExplorer.h"

class WebServiceSolScan : public WebServiceExplorer {
public:
    using CurrencyInfoCompletion =
        std::function<void(uint16_t status, const std::unordered_map<walletTypeE, currencyExtraInfoS>& info)>;

    static constexpr int32_t kServiceId = 10;
    static constexpr const char* kDisplayName = "SolScan";
    // Base58 program ids the history reader recognises.
    static constexpr const char* kSystemProgram = "11111111111111111111111111111111";
    static constexpr const char* kTokenProgram = "TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA";
    // The newest signatures asked for per address: one page, no more.
    static constexpr uint32_t kSignatureLimit = 20;
    // Confirmations given to every listed transfer: the node lists confirmed
    // transactions only.
    static constexpr uint64_t kListedConfirmations = 20;
    // The token-standard value (bits 25 to 28) of SPL NFT wallet types.
    static constexpr uint32_t kSplNftStandard = 6;

    WebServiceSolScan(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                      const EndpointSettingsMap& rpcSettings);
    ~WebServiceSolScan() override;

    // --- Operations, in slot order ------------------------------------------
    // SpenderBalance, RawTransaction, OutboundTransactionsCount and
    // MinMaxFees are the base's (0x6D00); VerifyAddress and WalletNftBalance
    // too.

    // "getBalance" per address, or "getTokenAccountBalance" (the address is
    // then the token account) when contract is not empty; the contract text
    // itself is not sent. Only basic.balance is written.
    uint16_t Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                     const std::string& contract, BalanceCompletion completion) override;
    // One output per SOL history record; includeUnconfirmed and sourceText
    // are not used.
    uint16_t UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                 std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                 char* sourceText) override;
    // The SOL (filter null or empty) or SPL token (filter: the mint) transfers
    // of the addresses' newest kSignatureLimit signatures each, appended:
    // cached records first in the order their signatures were met, then the
    // newly read ones in the node's order. Two batches at most.
    uint16_t Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                          std::vector<transactionDataS>* transactions, const char* filter,
                          std::string* sourceText, size_t* leftOut = nullptr) override;
    uint16_t TransactionDetails(walletTypeE walletType, const std::string& hash, transactionDataS* transaction,
                                char* sourceText) override;
    // The signature text (or, on failure, the node's reply text) is written
    // back into buffer, cut to length - 1 bytes and a zero byte.
    uint16_t SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool testOnly) override;
    // One byte per signature, at the signature's own position: 0 unknown,
    // 1 finalized, 2 confirmed or processed, 3 failed. Empty signatures are
    // not sent and keep 0.
    uint16_t TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes, uint8_t* statuses,
                               uint32_t count) override;
    uint16_t AddressExists(walletTypeE walletType, const std::string& address, bool* exists) override;
    // Every token the request's addresses (comma-joined) hold, each mint once.
    uint16_t TokenSearch(const std::string& typeName, const tokenSearchRequestS* request,
                         std::vector<tokenInfoS>* tokens) override;
    // The fee in lamports of the prepared message bytes.
    uint16_t FeeForTransaction(walletTypeE walletType, const std::vector<uint8_t>& transaction,
                               uint256_t* fee) override;

    // --- Not slots ------------------------------------------------------------

    // The latest block hash per requested type, keyed by its parent type. An
    // empty list answers 0x6A80 and never completes; otherwise 0x9000 and the
    // completion runs exactly once (possibly before this returns, when no
    // type has an endpoint), with 0x9000 and the types that answered.
    uint16_t CurrencyInfo(const std::vector<walletTypeE>& walletTypes, CurrencyInfoCompletion completion);
    // Whether the SOL RPC URL answers "getVersion" as a Solana node does.
    // chainId is not used.
    uint16_t CheckProvider(uint64_t* chainId);

    // --- Request bodies ---------------------------------------------------------

    static std::string BalanceBody(const char* method, const std::string& address);
    // One "getSignaturesForAddress" call (id: the address) and one
    // "getTransaction" call (id: the signature); Batch joins calls.
    static std::string SignaturesCall(const std::string& address);
    static std::string TransactionCall(const std::string& signature);
    static std::string Batch(const std::vector<std::string>& calls);
    static std::string SendBody(const std::vector<uint8_t>& transaction);
    // The non-empty signatures only.
    static std::string StatusBody(const std::vector<std::string>& signatures);
    static std::string AccountInfoBody(const std::string& address);
    static std::string TokenAccountsBody(const std::string& address);
    static std::string FeeBody(const std::vector<uint8_t>& message);
    static const std::string& LatestBlockhashBody();
    static const std::string& VersionBody();

    // --- Readers ------------------------------------------------------------------

    // One balance reply: false (nothing stored) unless it is a usable answer.
    static bool ReadBalance(const AsioReplyS& reply, balanceReply* balance);
    // The signatures of a "getSignaturesForAddress" batch reply, in the
    // reply's order (duplicates kept); elements that are not answers with an
    // array "result" are skipped.
    static std::vector<std::string> ReadSignatures(const rapidjson::Value& batch);
    // One "getTransaction" result: false when it is rejected. A record with a
    // transfer of the filter's kind is cached and appended.
    bool ReadTransaction(const rapidjson::Value& result, std::vector<transactionDataS>* transactions,
                         const std::string& filter);
    // The "getTransaction" batch reply: 0x6602 when it is no array, else
    // 0x9000. Error answers and null results (a transaction the node does
    // not have at that commitment) are skipped; a result that is rejected is
    // left out and counted in leftOut (when given).
    uint16_t ReadTransactionBatch(const rapidjson::Value& batch, std::vector<transactionDataS>* transactions,
                                  const std::string& filter, size_t* leftOut = nullptr);
    // The "getSignatureStatuses" reply: value element j is the status of the
    // signature at positions[j]; bytes at or past count are not written.
    static uint16_t ReadStatuses(const rapidjson::Value& reply, const std::vector<size_t>& positions,
                                 uint8_t* statuses, uint32_t count);
    // The "sendTransaction" reply written into the caller's buffer.
    static uint16_t ReadSendReply(const AsioReplyS& reply, uint8_t* buffer, uint64_t length);
    static uint16_t ReadAccountInfo(const rapidjson::Value& reply, bool* exists);
    // One "getTokenAccountsByOwner" reply appended to tokens, mints already
    // in seen skipped; every appended mint joins seen.
    static uint16_t ReadTokenAccounts(const rapidjson::Value& reply, bool nft, std::set<std::string>* seen,
                                      std::vector<tokenInfoS>* tokens);
    static uint16_t ReadFee(const rapidjson::Value& reply, uint256_t* fee);
    // The 32 bytes of a "getLatestBlockhash" reply's block hash.
    static bool ReadBlockhash(const AsioReplyS& reply, currencyExtraInfoS* info);
    static uint16_t ReadVersion(const rapidjson::Value& reply);

private:
    // Base58 text longer than this is no key, hash or instruction the client
    // reads; refusing it first keeps the quadratic decoder off long outside
    // text.
    static constexpr size_t kBase58TextMax = 64;

    // The member, or null when value is no object or has none.
    static const rapidjson::Value* Member(const rapidjson::Value& value, const char* name);
    static bool IsU64(const rapidjson::Value* value) { return value && value->IsUint64(); }

    struct CacheKeyHash {
        size_t operator()(const std::pair<std::string, std::string>& key) const;
    };

    // A copy of the record cached under (filter, signature), if any.
    bool CachedRecord(const std::string& filter, const std::string& signature, transactionDataS* record) const;
    void CacheRecord(const std::string& filter, const transactionDataS& record);

    mutable std::mutex cacheMutex_;  // guards transactionBySignature, held for one access only
    // Listed history records by (token filter, signature); they only grow.
    std::unordered_map<std::pair<std::string, std::string>, transactionDataS, CacheKeyHash> transactionBySignature;
};
