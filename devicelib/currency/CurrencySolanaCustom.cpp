#include "devicelib/currency/CurrencySolanaCustom.h"

CurrencySolanaCustom::CurrencySolanaCustom(bool testNetwork) : CurrencySolana(testNetwork) {}

CurrencySolanaCustom::~CurrencySolanaCustom() = default;

std::vector<uint8_t> CurrencySolanaCustom::DestinationAddressTypes() const { return WalletAddressTypes(); }
