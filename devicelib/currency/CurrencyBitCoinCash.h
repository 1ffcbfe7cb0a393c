#pragma once
// Bitcoin Cash: legacy Base58 addresses and CashAddr (kinds 8 and 9), no segwit,
// signature-hash type 0x41 (SIGHASH_ALL | SIGHASH_FORKID) over the BIP 143 digest.

#include "devicelib/currency/CurrencyBitCoin.h"

class CurrencyBitCoinCash : public CurrencyBitCoin {
public:
    CurrencyBitCoinCash(bool testNetwork, const std::string& name);

    std::vector<uint8_t> WalletAddressTypes() const override;
    std::vector<uint8_t> DestinationAddressTypes() const override;
    // The text after the exact CashAddr prefix ("bitcoincash:"), else the text.
    std::string NormalizedAddress(const std::string& address) const override;
    std::string AddressPrefix() const override;
    uint32_t SignatureHashType() const override;
    bool SupportsSegwit() const override;
    bool SignalsReplaceByFee() const override;
    bool UsesWitnessDigest(uint8_t addressType) const override;
};
