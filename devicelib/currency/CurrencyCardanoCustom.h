#pragma once
// CurrencyCardanoCustom: wallets of user-added Cardano native tokens. The
// same chain as CurrencyCardano; only the order of the wallet's address
// kinds differs (base address first).

#include "devicelib/currency/CurrencyCardano.h"

class CurrencyCardanoCustom : public CurrencyCardano {
public:
    explicit CurrencyCardanoCustom(bool testNetwork);

    std::vector<uint8_t> WalletAddressTypes() const override;
};
