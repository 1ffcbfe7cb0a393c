#pragma once
// CurrencyStellar: the Stellar network ("XLM"; "XLM-T" on the test network).
// StrKey account ids (SEP-0023), the unsigned transaction with one Payment or
// CreateAccount of native lumens and an optional memo, its read-back in the
// unsigned form (the signature base: network id, envelope type, transaction)
// and the signed form (the transaction and its decorated signatures, the
// body of a TransactionV1Envelope), and the transaction hash.
//
// Address kinds: 2 account id, 24 "not an address".
// Stateless after construction: any thread may call anything at once.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/currency/Currency.h"

// One operation: a Payment (type 1) or a CreateAccount (type 0).
struct xlmOperationS {
    uint32_t sourcePresent = 0;      // 0: the transaction's source
    uint32_t type = 1;               // 0 CreateAccount, 1 Payment
    uint32_t destinationKeyType = 0; // 0: Ed25519
    std::array<uint8_t, 32> destination{};
    uint32_t assetType = 0;          // 0: native; Payment only
    int64_t amount = 0;              // stroops; CreateAccount: the starting balance
};

struct xlmSignatureS {
    std::array<uint8_t, 4> hint{};
    std::array<uint8_t, 64> signature{};
};

struct xlmTransactionS {
    std::array<uint8_t, 32> networkId{}; // written only in the signature base
    uint32_t envelopeType = 2;
    uint32_t sourceKeyType = 0;          // 0: Ed25519
    std::array<uint8_t, 32> sourceKey{};
    uint32_t fee = 0;                    // stroops
    int64_t sequenceNumber = 0;
    uint32_t preconditionsType = 0;      // 0: none, the only kind read or written
    uint32_t memoType = 0;               // 0 none, 1 text, 2 id
    uint64_t memoId = 0;
    std::string memoText;
    std::vector<xlmOperationS> operations;
    uint32_t ext = 0;
    std::vector<xlmSignatureS> signatures; // empty in the unsigned form
    uint64_t length = 0;                   // bytes read
};

class CurrencyStellar : public Currency {
public:
    explicit CurrencyStellar(bool testNetwork);
    ~CurrencyStellar() override;

    // --- slots of Currency
    std::string ValidatedAddress(const char* address) const override;
    bool IsUtxoCoin() const override;
    bool IsAccountCoin() const override;
    bool UsesEd25519() const override;
    // 0 when the bytes are no transaction of this network (or fail the
    // exchange check), else the bytes the transaction occupies.
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
                              const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                              const char* tokenId) override;
    // SHA-256 of the signature base, as 64 upper-case hexadecimal digits and a NUL.
    uint16_t TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                   uint32_t* outputLength) override;
    // inputCount: signatures, outputCount: operations, sizeFlag: signed.
    uint32_t TransactionSize(const sizeParametersS& parameters) const override;
    uint8_t AddressType(const std::string& address) const override;
    uint16_t GenerateUnsignedTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                         generateTransactionParameters* parameters,
                                         const std::vector<uint8_t>& tokenData) override;

    // --- account ids and transactions
    // The 32-byte key of an account id in its one canonical StrKey text;
    // empty for anything else.
    static std::vector<uint8_t> DecodeAccount(const std::string& address);
    // Empty unless key has 32 bytes.
    static std::string EncodeAccount(const std::vector<uint8_t>& key);
    // The object's network id: SHA-256 of the network passphrase.
    std::array<uint8_t, 32> NetworkId() const;
    // Without signatures: the signature base (network id, envelope type,
    // transaction). With signatures: the transaction and the signatures.
    static void WriteTransaction(const xlmTransactionS& transaction, std::vector<uint8_t>& out);
    // 0 when the bytes are no transaction of the given form for this
    // network; otherwise the bytes read (also in transaction->length).
    size_t ReadTransaction(const uint8_t* data, size_t length, bool isSigned, xlmTransactionS* transaction) const;
    bool CheckExchange(const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                       const parsedTransactionS& parsed) const;
};
