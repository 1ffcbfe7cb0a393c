#include "devicelib/currency/Currency.h"

#include <cstring>

#include <mbedtls/platform_util.h>

#include "shared/hash/Hashes.h"

namespace {

constexpr size_t kDigestLength = 32;
constexpr size_t kChecksumLength = 4;
constexpr uint8_t kCompressedKeyFlag = 0x01;

// A blob that does not verify reads as this: no texts, decimals unknown.
signedBlobS EmptySignedBlob()
{
    signedBlobS blob{};
    blob.decimals = UINT32_MAX;
    blob.kind = 0;
    return blob;
}

// Key material leaves no copy behind in freed memory.
void Wipe(std::vector<uint8_t>& bytes)
{
    mbedtls_platform_zeroize(bytes.data(), bytes.size());
    bytes.clear();
}

} // namespace

Currency::Currency(bool testNetwork, const std::string& name, bool builtIn)
    : testNetwork_(testNetwork), name_(name), builtIn_(builtIn)
{
}

Currency::~Currency() = default;

signedBlobS Currency::SignedBlob(const std::vector<uint8_t>& blob)
{
    signedBlobS out = EmptySignedBlob();
    // A payload that fails half-way leaves the fields read before the fault;
    // none of them may pass as checked data.
    if (!TSTools::DecodeBlob(blob, &out))
        return EmptySignedBlob();
    return out;
}

bool Currency::UsesEd25519() const { return false; }

uint32_t Currency::TransactionSize(const sizeParametersS&) const { return 0; }

std::vector<uint8_t> Currency::WalletAddressTypes() const { return {AT_PKH}; }

std::vector<uint8_t> Currency::DestinationAddressTypes() const { return WalletAddressTypes(); }

std::string Currency::AddressToType(const std::string& address, uint8_t, const std::string&) const
{
    return address;
}

void Currency::Hash(const uint8_t* data, size_t length, uint8_t* output, size_t capacity) const
{
    if (!output || capacity < kDigestLength)
        return;
    uint8_t first[kDigestLength];
    TSHash::Sha256(data, length, first);
    TSHash::Sha256(first, sizeof first, output);
}

std::vector<std::string> Currency::RequiredExtraFields() const { return {}; }

bool Currency::ValidateExtraFields(const std::map<std::string, std::string>&) const { return true; }

uint16_t Currency::GenerateUnsignedTransaction(const char*, std::vector<uint8_t>*, generateTransactionParameters*,
                                               const std::vector<uint8_t>&)
{
    return EC_INS_NOT_SUPPORTED;
}

// Base58Check (version byte, key, optional 0x01 compressed-key flag, 4-byte
// checksum). The version byte and checksum hash are this object's, so a chain
// with another version or hash keeps this reading.
std::vector<uint8_t> Currency::DecodePrivateKey(const std::string& key) const
{
    std::vector<uint8_t> decoded;
    const bool decodedOk = TSTools::DecodeBase58(key, &decoded, B58_bitcoin);
    if (!decodedOk || decoded.size() < 1 + kChecksumLength || decoded[0] != PrivateKeyVersion()) {
        Wipe(decoded);
        return {};
    }

    const size_t bodyLength = decoded.size() - kChecksumLength;
    uint8_t digest[64] = {};
    ChecksumHash(decoded.data(), bodyLength, digest, sizeof digest);
    const bool checksumOk = std::memcmp(digest, decoded.data() + bodyLength, kChecksumLength) == 0;
    mbedtls_platform_zeroize(digest, sizeof digest);
    if (!checksumOk) {
        Wipe(decoded);
        return {};
    }

    size_t keyEnd = bodyLength;
    if (bodyLength % 32 == 2 && decoded[bodyLength - 1] == kCompressedKeyFlag)
        --keyEnd;
    std::vector<uint8_t> result(decoded.begin() + 1, decoded.begin() + static_cast<std::ptrdiff_t>(keyEnd));
    Wipe(decoded);
    return result;
}

std::string Currency::NormalizedAddress(const std::string& address) const { return address; }

bool Currency::DecodeTransaction(const uint8_t*, uint32_t, bool, transactionDataS*) { return false; }

void Currency::ChecksumHash(const uint8_t* data, size_t length, uint8_t* output, size_t capacity) const
{
    Hash(data, length, output, capacity);
}

uint8_t Currency::PrivateKeyVersion() const { return testNetwork_ ? 0xEF : 0x80; }
