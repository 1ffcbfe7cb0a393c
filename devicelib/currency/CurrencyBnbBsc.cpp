#include "devicelib/currency/CurrencyBnbBsc.h"

#include "devicelib/currency/CurrencyBnb.h"

namespace {

// BNB Smart Chain system contract "TokenHub" (0x...1004).
const char kTokenHub[] = "0000000000000000000000000000000000001004";
constexpr size_t kAccountLength = 20;

} // namespace

CurrencyBnbBsc::CurrencyBnbBsc(bool testNetwork, const std::string& name, uint64_t chainId, bool builtIn)
    : CurrencyEthereum(testNetwork, name, chainId, builtIn)
{
}

CurrencyBnbBsc::~CurrencyBnbBsc() = default;

std::string CurrencyBnbBsc::BridgeContractAddress() const { return kTokenHub; }

uint32_t CurrencyBnbBsc::BridgeWalletType() const { return WT_bnb; }

std::string CurrencyBnbBsc::BridgeAddressToHex(const std::string& address) const
{
    const CurrencyBnb beacon(testNetwork_);
    const std::vector<uint8_t> account = beacon.AddressToAccount(address);
    // Any other length would become a recipient word that is not the
    // address the user gave.
    if (account.size() != kAccountLength)
        return {};
    return TSTools::MakeHex(account, false);
}

std::string CurrencyBnbBsc::HexToBridgeAddress(const std::string& hex) const
{
    std::vector<uint8_t> account = TSTools::DecodeHex(hex);
    account.resize(kAccountLength, 0);
    const CurrencyBnb beacon(testNetwork_);
    return beacon.AccountToAddress(account, true);
}

std::vector<uint32_t> CurrencyBnbBsc::SupportedCalls() const
{
    std::vector<uint32_t> calls = CurrencyEthereum::SupportedCalls();
    calls.push_back(ETHC_TransferOut);
    return calls;
}
