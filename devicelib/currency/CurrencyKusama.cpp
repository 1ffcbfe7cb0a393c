#include "devicelib/currency/CurrencyKusama.h"

CurrencyKusama::CurrencyKusama(bool testNetwork) : CurrencyPolkadot(testNetwork, "KSM") {}

uint8_t CurrencyKusama::SS58Prefix() const { return 2; }
