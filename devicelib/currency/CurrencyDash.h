#pragma once
// Dash: Base58 addresses only (key hash for wallets, key or script hash as
// destinations), no segwit, no replace-by-fee.

#include "devicelib/currency/CurrencyBitCoin.h"

class CurrencyDash : public CurrencyBitCoin {
public:
    CurrencyDash(bool testNetwork, const std::string& name);

    std::vector<uint8_t> WalletAddressTypes() const override;
    std::vector<uint8_t> DestinationAddressTypes() const override;
    uint8_t PubKeyHashVersion() const override;
    uint8_t ScriptHashVersion() const override;
    std::string AddressPrefix() const override;
    std::string CoinName() const override;
    bool SupportsSegwit() const override;
    bool SignalsReplaceByFee() const override;
    bool UsesWitnessDigest(uint8_t addressType) const override;
};
