#pragma once
// Dogecoin: Base58 addresses only, no segwit; inputs signal replace-by-fee.

#include "devicelib/currency/CurrencyBitCoin.h"

class CurrencyDogeCoin : public CurrencyBitCoin {
public:
    CurrencyDogeCoin(bool testNetwork, const std::string& name);

    std::vector<uint8_t> WalletAddressTypes() const override;
    std::vector<uint8_t> DestinationAddressTypes() const override;
    uint8_t PubKeyHashVersion() const override;
    uint8_t ScriptHashVersion() const override;
    std::string AddressPrefix() const override;
    std::string CoinName() const override;
    bool SupportsSegwit() const override;
    bool UsesWitnessDigest(uint8_t addressType) const override;
};
