#include "devicelib/currency/CurrencyBitCoinCash.h"

CurrencyBitCoinCash::CurrencyBitCoinCash(bool testNetwork, const std::string& name)
    : CurrencyBitCoin(testNetwork, name)
{
}

std::vector<uint8_t> CurrencyBitCoinCash::WalletAddressTypes() const { return {AT_PKH, AT_PSH, AT_BCHPKH, AT_BCHPSH}; }

std::vector<uint8_t> CurrencyBitCoinCash::DestinationAddressTypes() const { return WalletAddressTypes(); }

// Only the exact lower-case prefix is removed, so "bitcoincash:q..." and
// "q..." normalise to the same text.
std::string CurrencyBitCoinCash::NormalizedAddress(const std::string& address) const
{
    const std::string prefix = AddressPrefix();
    if (!prefix.empty() && address.compare(0, prefix.size(), prefix) == 0)
        return address.substr(prefix.size());
    return address;
}

std::string CurrencyBitCoinCash::AddressPrefix() const { return testNetwork_ ? "bchtest:" : "bitcoincash:"; }

uint32_t CurrencyBitCoinCash::SignatureHashType() const { return 0x41; } // SIGHASH_ALL | SIGHASH_FORKID

bool CurrencyBitCoinCash::SupportsSegwit() const { return false; }

bool CurrencyBitCoinCash::SignalsReplaceByFee() const { return false; }

// Every Bitcoin Cash input is signed over the BIP 143 digest (the fork id).
bool CurrencyBitCoinCash::UsesWitnessDigest(uint8_t) const { return true; }
