#pragma once
// Crypto.org, a Cosmos SDK chain: Bech32 account addresses of secp256k1 keys,
// the unsigned bank transfer the device signs (a SignDoc in direct signing
// mode, followed by 64 zero bytes), the reading of that SignDoc and of the
// signed TxRaw the device returns, and transaction ids.
//
// The object is immutable after construction: every operation may run on any
// thread at once.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devicelib/currency/Currency.h"

// The one bank transfer that the builder writes and the reader takes back.
struct CryptoOrgTransaction {
    std::string destination;
    std::string denomination; // of the amount
    uint256_t amount;
    uint64_t accountNumber = 0;
    uint64_t sequence = 0;
    uint64_t gasLimit = 0;
    uint64_t feeAmount = 0; // in the chain's own denomination
    std::string memo;
    std::string chainId;
    uint64_t timeoutHeight = 0;
    std::vector<uint8_t> publicKey; // 33-byte compressed secp256k1 key
    std::vector<uint8_t> signature; // empty for an unsigned transaction
    uint32_t parsedLength = 0;
};

class CurrencyCryptoOrg : public Currency {
public:
    explicit CurrencyCryptoOrg(bool testNetwork);

    std::string ValidatedAddress(const char* address) const override;
    bool IsUtxoCoin() const override { return false; }
    bool IsAccountCoin() const override { return true; }
    bool UsesEd25519() const override { return false; }
    // 0 on failure; the parsed length (signed) or the parsed length plus 64
    // (unsigned).
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
                              const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                              const char* tokenId) override;
    // SHA-256 of exactly the bytes given, 64 upper-case hexadecimal digits.
    uint16_t TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                   uint32_t* outputLength) override;
    uint32_t TransactionSize(const sizeParametersS& parameters) const override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    std::string AddressToType(const std::string& address, uint8_t type, const std::string& extra) const override;
    // 1: a Base64 public key of 33 bytes; 7: a Bech32 account address of
    // this network; 24 otherwise.
    uint8_t AddressType(const std::string& address) const override;
    // sourceAddress is the Base64 public key. 0x6AF0 without an output, for a
    // key that is not 33 bytes or for a destination that is no account
    // address of this network.
    uint16_t GenerateUnsignedTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                         generateTransactionParameters* parameters,
                                         const std::vector<uint8_t>& tokenData) override;

    // Slot 22: "cro" / "tcro".
    virtual std::string AddressPrefix() const;
    // Slot 23: "basecro" / "basetcro".
    virtual std::string Denomination() const;

    // A 20-byte key hash is encoded as it is, a 33-byte key is hashed
    // (RIPEMD-160 of SHA-256) first; any other length gives empty text.
    std::string AddressFromKey(const std::vector<uint8_t>& key) const;
    // The SignDoc (signDocument) or the TxRaw of the transaction.
    std::vector<uint8_t> EncodeCryptoOrgTransaction(const CryptoOrgTransaction& transaction, bool signDocument) const;
    std::optional<CryptoOrgTransaction> ParseCryptoOrgTransaction(const uint8_t* data, size_t length,
                                                                  bool isSigned) const;
};
