#include "devicelib/currency/CurrencyVelas.h"

#include <algorithm>
#include <cstring>

#include "shared/hash/Hashes.h"

namespace {

constexpr size_t kAddressLength = 20;
constexpr size_t kChecksumLength = 4;

// The legacy checksum: the first 4 bytes of SHA-256 over the lower-case hex
// text of SHA-256 over the lower-case hex text of the address.
std::vector<uint8_t> LegacyChecksum(const std::vector<uint8_t>& address)
{
    const std::string h1 = TSTools::MakeHex(address, true);
    const std::vector<uint8_t> d1 = TSHash::Sha256(std::span<const uint8_t>(
        reinterpret_cast<const uint8_t*>(h1.data()), h1.size()));
    const std::string h2 = TSTools::MakeHex(d1, true);
    const std::vector<uint8_t> d2 = TSHash::Sha256(std::span<const uint8_t>(
        reinterpret_cast<const uint8_t*>(h2.data()), h2.size()));
    return std::vector<uint8_t>(d2.begin(), d2.begin() + kChecksumLength);
}

// The 20 bytes of a legacy text, or empty.
std::vector<uint8_t> LegacyBytes(const std::string& text)
{
    if (text.empty() || text[0] != 'V')
        return {};
    std::vector<uint8_t> decoded;
    if (!TSTools::DecodeBase58(text.substr(1), &decoded, B58_bitcoin)
        || decoded.size() != kAddressLength + kChecksumLength)
        return {};
    std::vector<uint8_t> address(decoded.begin(), decoded.begin() + kAddressLength);
    if (!std::equal(decoded.begin() + kAddressLength, decoded.end(), LegacyChecksum(address).begin()))
        return {};
    return address;
}

} // namespace

CurrencyVelas::CurrencyVelas(bool testNetwork, const std::string& name, uint64_t chainId, bool builtIn)
    : CurrencyEthereum(testNetwork, name, chainId, builtIn)
{
}

CurrencyVelas::~CurrencyVelas() = default;

std::string CurrencyVelas::LegacyAddress(const std::vector<uint8_t>& address)
{
    std::vector<uint8_t> payload = address;
    const std::vector<uint8_t> checksum = LegacyChecksum(address);
    payload.insert(payload.end(), checksum.begin(), checksum.end());
    return "V" + TSTools::EncodeBase58(payload, B58_bitcoin);
}

std::vector<uint8_t> CurrencyVelas::AddressBytes(const std::string& address) const
{
    // A text with a NUL inside is not what the C-string rule would look at.
    if (address.find('\0') != std::string::npos)
        return {};
    if (!CheckedHexAddress(address.c_str()).empty())
        return TSTools::DecodeHex(address);
    return LegacyBytes(address);
}

std::string CurrencyVelas::ValidatedAddress(const char* address) const
{
    if (!address)
        return {};
    return AddressType(address) == AT_errType ? std::string() : std::string(address);
}

std::vector<uint8_t> CurrencyVelas::WalletAddressTypes() const { return {AT_PKH, AT_VelasLegacy}; }

std::string CurrencyVelas::AddressToType(const std::string& address, uint8_t type, const std::string&) const
{
    const uint8_t current = AddressType(address);
    if (current == AT_errType)
        return {};
    if (current == type)
        return address;
    const std::vector<uint8_t> bytes = AddressBytes(address);
    if (bytes.size() != kAddressLength)
        return {};
    if (type == AT_VelasLegacy)
        return LegacyAddress(bytes);
    if (type == AT_PKH)
        return ChecksumAddress(bytes);
    return {};
}

uint8_t CurrencyVelas::AddressType(const std::string& address) const
{
    if (address.find('\0') != std::string::npos)
        return AT_errType;
    if (!CheckedHexAddress(address.c_str()).empty())
        return AT_PKH;
    if (!LegacyBytes(address).empty())
        return AT_VelasLegacy;
    return AT_errType;
}

uint16_t CurrencyVelas::GenerateUnsignedTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                                    generateTransactionParameters* parameters,
                                                    const std::vector<uint8_t>& tokenData)
{
    if (!parameters)
        return EC_WRONG_PARAMETER_VALUE;
    const char* text = parameters->evm.destination.address;
    const std::string destination(text, strnlen(text, sizeof parameters->evm.destination.address));
    const std::vector<uint8_t> bytes = AddressBytes(destination);
    if (bytes.empty())
        return EC_WRONG_PARAMETER_VALUE;

    // The caller's record keeps the form the user gave.
    generateTransactionParameters copy = *parameters;
    copy.evm.destination.addressType = AddressType(destination);
    const std::string hex = TSTools::MakeHex(bytes, false);
    std::memcpy(copy.evm.destination.address, hex.c_str(), hex.size() + 1);
    return CurrencyEthereum::GenerateUnsignedTransaction(sourceAddress, output, &copy, tokenData);
}

std::string CurrencyVelas::NormalizedAddress(const std::string& address) const
{
    return ValidatedAddress(address.c_str());
}

std::string CurrencyVelas::AddressFromPublicKey(const std::vector<uint8_t>& publicKey, bool) const
{
    return AddressToType(CurrencyEthereum::AddressFromPublicKey(publicKey, false), AT_VelasLegacy, "");
}
