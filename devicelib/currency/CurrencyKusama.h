#pragma once
// Kusama: Polkadot's transfers and readers under SS58 prefix 2, named "KSM" on
// both networks.

#include "devicelib/currency/CurrencyPolkadot.h"

class CurrencyKusama : public CurrencyPolkadot {
public:
    explicit CurrencyKusama(bool testNetwork);

    uint8_t SS58Prefix() const override;
};
