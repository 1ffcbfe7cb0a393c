#pragma once
// CurrencySolanaCustom: the object of user-added SPL tokens. Everything is
// Solana's, except that a payment may also go to a token account directly.

#include "devicelib/currency/CurrencySolana.h"

class CurrencySolanaCustom : public CurrencySolana {
public:
    explicit CurrencySolanaCustom(bool testNetwork);
    ~CurrencySolanaCustom() override;

    // The wallet kinds of slot 9: wallet keys and token accounts.
    std::vector<uint8_t> DestinationAddressTypes() const override;
};
