#include "devicelib/currency/CurrencyDash.h"

CurrencyDash::CurrencyDash(bool testNetwork, const std::string& name) : CurrencyBitCoin(testNetwork, name) {}

std::vector<uint8_t> CurrencyDash::WalletAddressTypes() const { return {AT_PKH}; }

std::vector<uint8_t> CurrencyDash::DestinationAddressTypes() const { return {AT_PKH, AT_PSH}; }

uint8_t CurrencyDash::PubKeyHashVersion() const { return testNetwork_ ? 140 : 76; }

uint8_t CurrencyDash::ScriptHashVersion() const { return testNetwork_ ? 19 : 16; }

std::string CurrencyDash::AddressPrefix() const { return {}; }

std::string CurrencyDash::CoinName() const { return "DarkCoin"; }

bool CurrencyDash::SupportsSegwit() const { return false; }

bool CurrencyDash::SignalsReplaceByFee() const { return false; }

bool CurrencyDash::UsesWitnessDigest(uint8_t) const { return false; }
