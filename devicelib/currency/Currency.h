#pragma once
// Currency: the abstract base of the per-chain transaction logic. The library
// creates one object per supported wallet type and keeps it for the life of
// the process; every caller reaches a chain through the virtual operations
// below, whose order is fixed (the destructor first).
//
// The base keeps only constant members, so its operations may run on any
// number of threads at once. Subclasses that keep parse state say so.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devicelib/api/TLRecords.h"
#include "devicelib/currency/CurrencyRecords.h"
#include "shared/bigint/uint256_t.h"
#include "shared/tools/TSTools.h"
#include "shared/types/Enumerations.h"

class Currency {
public:
    Currency(bool testNetwork, const std::string& name, bool builtIn);
    virtual ~Currency();

    Currency(const Currency&) = delete;
    Currency& operator=(const Currency&) = delete;

    std::string Name() const { return name_; }
    bool IsBuiltIn() const { return builtIn_; }
    // The fields of a signed blob of the maker's service; the empty record
    // (decimals and kind all ones) when it does not verify.
    static signedBlobS SignedBlob(const std::vector<uint8_t>& blob);

    // The address itself when it is valid for this chain, otherwise empty.
    virtual std::string ValidatedAddress(const char* address) const = 0;
    virtual bool IsUtxoCoin() const = 0;
    virtual bool IsAccountCoin() const = 0;
    virtual bool UsesEd25519() const;
    // 0 when the bytes do not parse, otherwise a size the chain defines.
    // `parsed` and `exchange` may be null; `tokenId` may be null.
    virtual uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
                                      bool isSigned, const exchangeSigInfoS* exchange,
                                      const uint256_t& multiplier, const char* tokenId) = 0;
    // Writes the id of a signed transaction as NUL-terminated text.
    // `outputLength`: capacity in, length out. A status word.
    virtual uint16_t TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                           uint32_t* outputLength) = 0;
    virtual uint32_t TransactionSize(const sizeParametersS& parameters) const;
    // The address kinds a wallet of this chain can show.
    virtual std::vector<uint8_t> WalletAddressTypes() const;
    // The address kinds accepted as a destination.
    virtual std::vector<uint8_t> DestinationAddressTypes() const;
    virtual std::string AddressToType(const std::string& address, uint8_t type, const std::string& extra) const;
    // AT_errType (24) when the text is not an address of this chain; the one
    // test of validity.
    virtual uint8_t AddressType(const std::string& address) const = 0;
    // Writes the 32-byte digest to the start of `output`; writes nothing when
    // `capacity` is below 32.
    virtual void Hash(const uint8_t* data, size_t length, uint8_t* output, size_t capacity) const;
    virtual std::vector<std::string> RequiredExtraFields() const;
    virtual bool ValidateExtraFields(const std::map<std::string, std::string>& fields) const;
    // Serialises the unsigned transaction of an account chain; a status word.
    virtual uint16_t GenerateUnsignedTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                                 generateTransactionParameters* parameters,
                                                 const std::vector<uint8_t>& tokenData);
    // The key bytes of a Base58Check private key, empty when the text is no
    // key of this chain.
    virtual std::vector<uint8_t> DecodePrivateKey(const std::string& key) const;
    virtual std::string NormalizedAddress(const std::string& address) const;
    virtual bool DecodeTransaction(const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* output);
    // The hash of Base58Check checksums; Hash unless a chain differs.
    virtual void ChecksumHash(const uint8_t* data, size_t length, uint8_t* output, size_t capacity) const;
    virtual uint8_t PrivateKeyVersion() const;

protected:
    const bool testNetwork_;
    const std::string name_;
    const bool builtIn_;
};
