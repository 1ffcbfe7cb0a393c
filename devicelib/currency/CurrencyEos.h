#pragma once
// CurrencyEos: EOS. It builds, reads and signs nothing and does not look at
// addresses; its one decision is that an EOS wallet needs the extra field
// "account". Immutable after construction; any thread may use it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devicelib/currency/Currency.h"

class CurrencyEos : public Currency {
public:
    explicit CurrencyEos(bool testNetwork);
    ~CurrencyEos() override;

    // Slots of Currency, in their order.
    // Any text passes unchanged.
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
    // The account-name kind for any text, the empty one included.
    uint8_t AddressType(const std::string& address) const override;
    // {"account"}: the wallet's account name is kept among its extra fields.
    std::vector<std::string> RequiredExtraFields() const override;
};
