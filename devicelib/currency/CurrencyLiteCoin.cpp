#include "devicelib/currency/CurrencyLiteCoin.h"

CurrencyLiteCoin::CurrencyLiteCoin(bool testNetwork, const std::string& name) : CurrencyBitCoin(testNetwork, name) {}

uint8_t CurrencyLiteCoin::PubKeyHashVersion() const { return testNetwork_ ? 111 : 48; }

uint8_t CurrencyLiteCoin::ScriptHashVersion() const { return testNetwork_ ? 58 : 50; }

std::string CurrencyLiteCoin::AddressPrefix() const { return testNetwork_ ? "tltc" : "ltc"; }

std::string CurrencyLiteCoin::CoinName() const { return "Litecoin"; }
