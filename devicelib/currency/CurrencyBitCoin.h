#pragma once
// CurrencyBitCoin: the unspent-output chains. Bitcoin itself, and through the
// subclasses Bitcoin Cash, Litecoin, Dash, Dogecoin and Groestlcoin, which
// change only the answers of the coin-parameter slots declared last below.
//
// Address kinds: 2 Base58Check key hash, 3 Base58Check script hash, 4 and 5
// segwit version 0 (20- and 32-byte programs), 6 segwit version 1 (Bech32m),
// 8 and 9 CashAddr key hash and script hash, 24 "not an address".
//
// Every parse (ParseTransaction, TransactionIdFromData, DecodeTransaction and
// the self-check of GenerateUtxoTransaction) keeps its state on its own stack:
// one object serves every thread of the library, and any number of parses may
// run on it at once.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <mbedtls/sha256.h>

#include "devicelib/currency/Currency.h"

class CurrencyBitCoin : public Currency {
public:
    CurrencyBitCoin(bool testNetwork, const std::string& name);
    ~CurrencyBitCoin() override;

    // --- slots of Currency
    std::string ValidatedAddress(const char* address) const override;
    bool IsUtxoCoin() const override;
    bool IsAccountCoin() const override;
    // 0 when the bytes do not parse; for signed data the bytes the transaction
    // occupies, for unsigned data the size estimate of its signed form. The
    // multiplier and the token identifier are not used by this family.
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
                              const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                              const char* tokenId) override;
    // 0x9000 with 64 upper-case hexadecimal digits and a NUL; 0x6700 when the
    // capacity is below 65 (the length is set to 65 either way); 0x6602 when
    // the bytes are no signed transaction.
    uint16_t TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                   uint32_t* outputLength) override;
    uint32_t TransactionSize(const sizeParametersS& parameters) const override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    std::vector<uint8_t> DestinationAddressTypes() const override;
    std::string AddressToType(const std::string& address, uint8_t type, const std::string& extra) const override;
    uint8_t AddressType(const std::string& address) const override;
    bool DecodeTransaction(const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* output) override;

    // --- coin parameters, the slots this family adds (order fixed)
    virtual uint8_t PubKeyHashVersion() const;
    virtual uint8_t ScriptHashVersion() const;
    // Segwit human-readable part; for Bitcoin Cash the CashAddr prefix with
    // its colon; empty when the coin has neither.
    virtual std::string AddressPrefix() const;
    virtual std::string CoinName() const;
    // The word written behind an unsigned transaction.
    virtual uint32_t SignatureHashType() const;
    virtual bool SupportsSegwit() const;
    // Inputs of new transactions carry sequence 0xFFFFFFFD instead of 0xFFFFFFFF.
    virtual bool SignalsReplaceByFee() const;
    // Whether an input of this address kind is signed over the BIP 143 digest.
    virtual bool UsesWitnessDigest(uint8_t addressType) const;
    // Finishes a running SHA-256 into a transaction id (double SHA-256 here)
    // and releases the context. Nothing is written when capacity is below 32.
    virtual void FinishTransactionHash(mbedtls_sha256_context* context, uint8_t* output, size_t capacity) const;
    // Whether the BIP 143 intermediate digests are hashed twice.
    virtual bool DoubleHashesDigestParts() const;

    // --- address helpers, shared by the transaction code
    // The payload of an address read as the given kind: the 20-byte hash of
    // kinds 2, 3, 8 and 9, the witness program of kinds 4, 5 and 6. Empty on
    // any failure.
    std::vector<uint8_t> AddressHash(const std::string& address, uint8_t type) const;
    // The address of a hash in the given kind; empty for a kind this coin
    // cannot write. For kinds 3 and 9 without isHash, hash is a key hash and
    // the address is that of its nested-segwit script (0x00 0x14 keyhash).
    std::string AddressFromHash(const uint8_t* hash, size_t length, uint8_t type, bool isHash) const;

    // The unsigned transaction the device signs, for the wallet's base address
    // (kind 2) and the chosen coins; change is one of the destinations. A
    // status word: 0x9000, 0x6AF0, 0x6A80 or 0x9301.
    uint16_t GenerateUtxoTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                     const std::vector<destinationS>& destinations,
                                     const std::vector<unspentOutputS>& unspentOutputs);

    // Script kinds as the transaction reader sees them (24: none of the forms
    // this family writes). An input's script in its unsigned form reads as
    // 2, 3 or 4; an output's script as 2 to 6.
    static uint8_t InputScriptKind(const uint8_t* script, size_t length);
    static uint8_t OutputScriptKind(const uint8_t* script, size_t length);

protected:
    static constexpr uint64_t kAmountMultiplier = 100000000; // 10^8 base units per coin

private:
    struct TxInputS {
        uint8_t previousId[32] = {}; // internal byte order
        uint32_t outputIndex = 0;
        std::vector<uint8_t> script;
        uint32_t sequence = 0;
        uint64_t amount = 0;
        uint8_t addressType = AT_errType;
    };
    struct TxOutputS {
        uint64_t amount = 0;
        std::vector<uint8_t> script;
        uint8_t addressType = AT_errType;
    };
    struct TransactionS {
        uint32_t version = 0;
        bool segwit = false;
        std::vector<TxInputS> inputs;
        std::vector<TxOutputS> outputs;
        uint32_t lockTime = 0;
        uint8_t id[32] = {}; // internal byte order
    };
    class Reader;
    // One parse, start to end; lives on the caller's stack.
    struct ParseStateS {
        bool isSigned = false;
        bool hasPrefix = false;
        TransactionS body;
        uint32_t signatureHashType = 0;
        bool hasTrailer = false;
        std::vector<uint8_t> trailerTypes; // per output
        size_t parsedLength = 0;           // bytes read from the start of the data
        uint64_t fee = UINT64_MAX;         // all ones when no previous transactions were given
        std::vector<transactionEntryS> outputEntries;
        uint32_t result = 0;
    };

    bool ReadTransaction(Reader& reader, TransactionS* tx) const;
    // The whole grammar and its checks; false when the bytes do not parse.
    bool Parse(const uint8_t* data, uint32_t length, bool isSigned, const exchangeSigInfoS* exchange,
               ParseStateS* state) const;
    bool OutputEntries(ParseStateS* state) const;
    bool MatchesExchange(const exchangeSigInfoS* exchange, const ParseStateS& state) const;
    // Two texts name the same address: equal after NormalizedAddress, letter
    // case aside for the case-free forms (Bech32, CashAddr).
    bool SameAddress(const std::string& a, const std::string& b) const;
    bool HasCashAddr() const;
};
