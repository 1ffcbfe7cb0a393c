#include "devicelib/currency/CurrencyDogeCoin.h"

CurrencyDogeCoin::CurrencyDogeCoin(bool testNetwork, const std::string& name) : CurrencyBitCoin(testNetwork, name) {}

std::vector<uint8_t> CurrencyDogeCoin::WalletAddressTypes() const { return {AT_PKH}; }

std::vector<uint8_t> CurrencyDogeCoin::DestinationAddressTypes() const { return {AT_PKH, AT_PSH}; }

uint8_t CurrencyDogeCoin::PubKeyHashVersion() const { return testNetwork_ ? 113 : 30; }

uint8_t CurrencyDogeCoin::ScriptHashVersion() const { return testNetwork_ ? 196 : 22; }

std::string CurrencyDogeCoin::AddressPrefix() const { return {}; }

std::string CurrencyDogeCoin::CoinName() const { return "Dogecoin"; }

bool CurrencyDogeCoin::SupportsSegwit() const { return false; }

bool CurrencyDogeCoin::UsesWitnessDigest(uint8_t) const { return false; }
