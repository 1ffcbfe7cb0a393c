// CurrencyEthereum: the object, its addresses (EIP-55) and transaction ids.
// The transaction side lives in CurrencyEthereumBuild.cpp (unsigned
// transactions, ABI call data) and CurrencyEthereumRead.cpp (reader, summary,
// decoding for display).

#include "devicelib/currency/CurrencyEthereum.h"

#include <algorithm>
#include <cstring>

#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr size_t kAddressDigits = 40;
constexpr size_t kAddressBytes = 20;
constexpr size_t kPublicKeyLength = 64;
constexpr uint32_t kTransactionIdCapacity = 65; // 64 digits and a NUL

bool IsLowerHexLetter(char c) { return c >= 'a' && c <= 'f'; }
bool IsUpperHexLetter(char c) { return c >= 'A' && c <= 'F'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }


// EIP-55: character i is upper-case exactly when nibble i of the digest of
// the lower-case text is 8 or more.
bool NibbleSaysUpper(const uint8_t digest[32], size_t i)
{
    const uint8_t byte = digest[i / 2];
    const uint8_t nibble = (i % 2 == 0) ? static_cast<uint8_t>(byte >> 4) : static_cast<uint8_t>(byte & 0x0F);
    return nibble >= 8;
}

} // namespace

CurrencyEthereum::CurrencyEthereum(bool testNetwork, const std::string& name, uint64_t chainId, bool builtIn)
    : Currency(testNetwork, name, builtIn), chainId_(chainId)
{
}

CurrencyEthereum::~CurrencyEthereum() = default;

std::string CurrencyEthereum::CheckedHexAddress(const char* address) const
{
    if (!address || address[0] == '\0')
        return {};
    const size_t length = std::strlen(address);
    const char* digits = address;
    if (length == kAddressDigits + 2 && address[0] == '0' && address[1] == 'x')
        digits += 2;
    else if (length != kAddressDigits)
        return {};

    bool upper = false;
    bool lower = false;
    for (size_t i = 0; i < kAddressDigits; ++i) {
        const char c = digits[i];
        if (IsLowerHexLetter(c))
            lower = true;
        else if (IsUpperHexLetter(c))
            upper = true;
        else if (!IsDigit(c))
            return {};
    }

    // One case only carries no checksum (EIP-55 keeps such texts valid).
    if (upper && lower) {
        char lowered[kAddressDigits];
        for (size_t i = 0; i < kAddressDigits; ++i)
            lowered[i] = TSTools::AsciiLower(digits[i]);
        uint8_t digest[32];
        Hash(reinterpret_cast<const uint8_t*>(lowered), kAddressDigits, digest, sizeof digest);
        for (size_t i = 0; i < kAddressDigits; ++i) {
            const char c = digits[i];
            if (IsDigit(c))
                continue;
            if (IsUpperHexLetter(c) != NibbleSaysUpper(digest, i))
                return {};
        }
    }
    return std::string(digits, kAddressDigits);
}

std::string CurrencyEthereum::ApplyChecksumCase(const std::string& lowerHex) const
{
    std::string text = lowerHex;
    const size_t count = std::min(text.size(), kAddressDigits);
    uint8_t digest[32];
    Hash(reinterpret_cast<const uint8_t*>(text.data()), count, digest, sizeof digest);
    for (size_t i = 0; i < count; ++i) {
        if (NibbleSaysUpper(digest, i))
            text[i] = TSTools::AsciiUpper(text[i]);
    }
    return text;
}

std::string CurrencyEthereum::ValidatedAddress(const char* address) const { return CheckedHexAddress(address); }

bool CurrencyEthereum::IsUtxoCoin() const { return false; }

bool CurrencyEthereum::IsAccountCoin() const { return true; }

uint16_t CurrencyEthereum::TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                                 uint32_t* outputLength)
{
    if (!outputLength)
        return EC_WRONG_PARAMETER_VALUE;
    const uint32_t capacity = *outputLength;
    *outputLength = kTransactionIdCapacity;
    if (capacity < kTransactionIdCapacity)
        return EC_WRONG_LENGTH;
    if (!output || (!data && length != 0))
        return EC_WRONG_PARAMETER_VALUE;

    // The id covers the bytes as broadcast, the type byte of an EIP-2718
    // envelope included.
    uint8_t digest[32];
    Hash(data, length, digest, sizeof digest);
    const std::string hex = TSTools::MakeHex(std::vector<uint8_t>(digest, digest + sizeof digest), false);
    std::memcpy(output, hex.data(), hex.size());
    output[hex.size()] = '\0';
    return EC_NO_ERROR;
}

std::string CurrencyEthereum::AddressToType(const std::string& address, uint8_t type, const std::string&) const
{
    if (type != AT_PKH)
        return {};
    return NormalizedAddress(address);
}

uint8_t CurrencyEthereum::AddressType(const std::string& address) const
{
    // A NUL inside the text would hide its tail from the C-string rule.
    if (address.find('\0') != std::string::npos)
        return AT_errType;
    return CheckedHexAddress(address.c_str()).empty() ? AT_errType : AT_PKH;
}

void CurrencyEthereum::Hash(const uint8_t* data, size_t length, uint8_t* output, size_t capacity) const
{
    if (!output || capacity < 32)
        return;
    TSHash::Keccak256(data, length, output);
}

std::string CurrencyEthereum::NormalizedAddress(const std::string& address) const
{
    std::string digits;
    if (address.size() == kAddressDigits)
        digits = address;
    else if (address.size() == kAddressDigits + 2 && address[0] == '0' && address[1] == 'x')
        digits = address.substr(2);
    else
        return {};
    for (char& c : digits)
        c = TSTools::AsciiUpper(c);
    return digits;
}

std::string CurrencyEthereum::BridgeContractAddress() const { return {}; }

uint32_t CurrencyEthereum::BridgeWalletType() const { return 0xFFFFFFFFu; }

std::string CurrencyEthereum::BridgeAddressToHex(const std::string&) const { return {}; }

std::string CurrencyEthereum::HexToBridgeAddress(const std::string&) const { return {}; }

bool CurrencyEthereum::UsesChainIdSigning() const { return true; }

std::string CurrencyEthereum::ChecksumAddress(const std::vector<uint8_t>& address) const
{
    return ApplyChecksumCase(TSTools::MakeHex(address, true));
}

std::vector<uint32_t> CurrencyEthereum::SupportedCalls() const
{
    return {ETHC_Transfer, ETHC_Approve, ETHC_TransferFrom, ETHC_SafeTransferFrom};
}

std::string CurrencyEthereum::AddressFromPublicKey(const std::vector<uint8_t>& publicKey, bool checksum) const
{
    if (publicKey.size() != kPublicKeyLength)
        return {};
    uint8_t digest[32];
    Hash(publicKey.data(), publicKey.size(), digest, sizeof digest);
    const std::string hex =
        TSTools::MakeHex(std::vector<uint8_t>(digest + sizeof digest - kAddressBytes, digest + sizeof digest), true);
    return checksum ? ApplyChecksumCase(hex) : hex;
}
