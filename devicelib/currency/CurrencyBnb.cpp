#include "devicelib/currency/CurrencyBnb.h"

#include <algorithm>

#include "devicelib/currency/Bech32.h"
#include "shared/hash/Hashes.h"

namespace {

constexpr size_t kAccountLength = 20;

} // namespace

CurrencyBnb::CurrencyBnb(bool testNetwork) : Currency(testNetwork, testNetwork ? "BNB-T" : "BNB", true) {}

CurrencyBnb::~CurrencyBnb() = default;

std::string CurrencyBnb::ValidatedAddress(const char* address) const
{
    return address ? std::string(address) : std::string();
}

bool CurrencyBnb::IsUtxoCoin() const { return false; }

bool CurrencyBnb::IsAccountCoin() const { return true; }

uint32_t CurrencyBnb::ParseTransaction(const uint8_t*, uint32_t, parsedTransactionS*, bool, const exchangeSigInfoS*,
                                       const uint256_t&, const char*)
{
    // The result is read as a length in which 0 means "does not parse"; a
    // status word such as EC_INS_NOT_SUPPORTED here would pass for a length
    // and let a transaction that nobody read go on to the device.
    return 0;
}

uint16_t CurrencyBnb::TransactionIdFromData(const uint8_t*, uint32_t, char*, uint32_t*)
{
    return EC_INS_NOT_SUPPORTED;
}

std::vector<uint8_t> CurrencyBnb::WalletAddressTypes() const { return {AT_B32}; }

uint8_t CurrencyBnb::AddressType(const std::string&) const { return AT_B32; }

std::string CurrencyBnb::AddressPrefix() const { return testNetwork_ ? "tbnb" : "bnb"; }

std::string CurrencyBnb::AccountToAddress(const std::vector<uint8_t>& bytes, bool asAccount) const
{
    std::vector<uint8_t> account(kAccountLength, 0);
    if (asAccount) {
        std::copy_n(bytes.begin(), std::min(bytes.size(), kAccountLength), account.begin());
    } else {
        uint8_t digest[32];
        TSHash::Sha256(bytes.data(), bytes.size(), digest);
        TSHash::Ripemd160(digest, sizeof digest, account.data());
    }
    return EncodeBech32Address(AddressPrefix(), account);
}

std::vector<uint8_t> CurrencyBnb::AddressToAccount(const std::string& address) const
{
    if (address.empty())
        return {};
    // Only the start of the text is held against the prefix; the Bech32
    // decoding below takes whatever prefix the text carries.
    const std::string prefix = AddressPrefix();
    if (address.size() < prefix.size() || !TSTools::CaseInsensitiveEquals(address.substr(0, prefix.size()), prefix))
        return {};
    const bech32DecodeS decoded = Bech32Decode(address);
    if (decoded.data.empty())
        return {};
    std::vector<uint8_t> account;
    ConvertBits(5, 8, true, &account, decoded.data);
    return account;
}
