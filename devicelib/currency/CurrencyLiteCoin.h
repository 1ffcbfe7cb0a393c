#pragma once
// Litecoin: Bitcoin's forms under Litecoin's version bytes and the "ltc" prefix.

#include "devicelib/currency/CurrencyBitCoin.h"

class CurrencyLiteCoin : public CurrencyBitCoin {
public:
    CurrencyLiteCoin(bool testNetwork, const std::string& name);

    uint8_t PubKeyHashVersion() const override;
    uint8_t ScriptHashVersion() const override;
    std::string AddressPrefix() const override;
    std::string CoinName() const override;
};
