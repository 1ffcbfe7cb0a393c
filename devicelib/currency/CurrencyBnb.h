#pragma once
// CurrencyBnb: the BNB Beacon Chain. It builds, reads and signs nothing; its
// own knowledge is the chain's Bech32 address prefix and the conversion
// between Beacon Chain addresses and 20-byte accounts, which the BNB Smart
// Chain currency uses for its bridge. Immutable after construction; any
// thread may use it.

#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/currency/Currency.h"

class CurrencyBnb : public Currency {
public:
    explicit CurrencyBnb(bool testNetwork);
    ~CurrencyBnb() override;

    // Slots of Currency, in their order.
    // Beacon Chain addresses are not checked here: any text passes unchanged.
    std::string ValidatedAddress(const char* address) const override;
    bool IsUtxoCoin() const override;
    bool IsAccountCoin() const override;
    // Nothing is read, so the answer is 0: the caller treats the bytes as
    // unreadable and never goes on to sign them.
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
                              const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                              const char* tokenId) override;
    uint16_t TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                   uint32_t* outputLength) override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    // AT_B32 for any text.
    uint8_t AddressType(const std::string& address) const override;

    // The slot this chain adds behind Currency's: the Bech32 prefix.
    virtual std::string AddressPrefix() const;

    // asAccount: the first 20 bytes of `bytes` are the account (zero bytes
    // fill up a shorter input); otherwise `bytes` is a public key and the
    // account is RIPEMD-160(SHA-256(key)).
    std::string AccountToAddress(const std::vector<uint8_t>& bytes, bool asAccount) const;
    // The account bytes of a Beacon Chain address; empty when the text does
    // not start with this network's prefix or does not Bech32-decode.
    std::vector<uint8_t> AddressToAccount(const std::string& address) const;
};
