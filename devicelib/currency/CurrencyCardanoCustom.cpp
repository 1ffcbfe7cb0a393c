#include "devicelib/currency/CurrencyCardanoCustom.h"

CurrencyCardanoCustom::CurrencyCardanoCustom(bool testNetwork) : CurrencyCardano(testNetwork) {}

std::vector<uint8_t> CurrencyCardanoCustom::WalletAddressTypes() const
{
    return {kAddressBase, kAddressByron};
}
