#pragma once
// CurrencVelasNative: the Velas native chain, which uses Solana's addresses,
// messages and programs under its own name ("VLX"); every slot is Solana's.

#include "devicelib/currency/CurrencySolana.h"

class CurrencVelasNative : public CurrencySolana {
public:
    explicit CurrencVelasNative(bool testNetwork);
    ~CurrencVelasNative() override;
};
