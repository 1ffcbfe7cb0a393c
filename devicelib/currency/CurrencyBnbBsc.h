#pragma once
// CurrencyBnbBsc: BNB Smart Chain. An EVM chain whose token hub system
// contract moves funds to the BNB Beacon Chain; the bridge slots translate
// between Beacon Chain addresses and 20-byte accounts.

#include "devicelib/currency/CurrencyEthereum.h"

class CurrencyBnbBsc : public CurrencyEthereum {
public:
    CurrencyBnbBsc(bool testNetwork, const std::string& name, uint64_t chainId, bool builtIn);
    ~CurrencyBnbBsc() override;

    // The token hub system contract.
    std::string BridgeContractAddress() const override;
    // WT_bnb.
    uint32_t BridgeWalletType() const override;
    // A Beacon Chain address -> 40 upper-case hexadecimal digits; empty when
    // it does not read as a 20-byte account.
    std::string BridgeAddressToHex(const std::string& address) const override;
    // 40 hexadecimal digits -> the Beacon Chain address of their first 20
    // bytes (missing bytes count as zero).
    std::string HexToBridgeAddress(const std::string& hex) const override;
    // Ethereum's calls, then the token hub's transferOut.
    std::vector<uint32_t> SupportedCalls() const override;
};
