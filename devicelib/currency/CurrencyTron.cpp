// Tron addresses, the unsigned-transaction build, transaction ids and size
// estimates. The reader and writer are in CurrencyTronCodec.cpp, the
// descriptions in CurrencyTronDescribe.cpp.
#include "devicelib/currency/CurrencyTron.h"

#include <cstring>
#include <new>

#include "shared/hash/Hashes.h"

namespace {

constexpr uint8_t kAddressPrefix = 0x41;
constexpr size_t kAddressLength = 21;
constexpr size_t kChecksumLength = 4;
constexpr size_t kHexAddressDigits = 2 * kAddressLength;
// Base58Check texts outside this range are not looked at.
constexpr size_t kShortestAddressText = 26;
constexpr size_t kLongestAddressText = 64;
constexpr size_t kTrc10IdDigits = 7;
constexpr uint32_t kIdTextLength = 65; // 64 hexadecimal digits and a NUL

void Checksum(const uint8_t* data, size_t length, uint8_t out[32])
{
    uint8_t first[32];
    TSHash::Sha256(data, length, first);
    TSHash::Sha256(first, sizeof first, out);
}

// An owner or destination of a build: the Base58Check text, or the 42-digit
// hexadecimal form in which a TRC-20 contract may arrive. Either must give 21
// bytes with the Tron prefix; anything else is empty.
std::vector<uint8_t> BuildAddress(const std::string& text)
{
    std::vector<uint8_t> address = CurrencyTron::DecodeAddress(text);
    if (address.empty() && text.size() == kHexAddressDigits)
        address = TSTools::DecodeHex(text);
    if (address.size() != kAddressLength || address[0] != kAddressPrefix)
        return {};
    return address;
}

} // namespace

CurrencyTron::CurrencyTron(bool testNetwork) : Currency(testNetwork, testNetwork ? "TRX-T" : "TRX", true) {}

CurrencyTron::~CurrencyTron() = default;

// --- addresses

std::vector<uint8_t> CurrencyTron::DecodeAddress(const std::string& text)
{
    std::vector<uint8_t> decoded;
    if (!TSTools::DecodeBase58(text, &decoded, B58_bitcoin) || decoded.size() != kAddressLength + kChecksumLength)
        return {};
    uint8_t digest[32];
    Checksum(decoded.data(), kAddressLength, digest);
    if (std::memcmp(digest, decoded.data() + kAddressLength, kChecksumLength) != 0)
        return {};
    decoded.resize(kAddressLength);
    return decoded;
}

std::string CurrencyTron::EncodeAddress(const std::vector<uint8_t>& address)
{
    if (address.size() != kAddressLength)
        return {};
    std::vector<uint8_t> full = address;
    uint8_t digest[32];
    Checksum(address.data(), address.size(), digest);
    full.insert(full.end(), digest, digest + kChecksumLength);
    return TSTools::EncodeBase58(full, B58_bitcoin);
}

std::string CurrencyTron::AddressFromHex(const std::string& hex) { return EncodeAddress(TSTools::DecodeHex(hex)); }

std::string CurrencyTron::AddressToHex(const std::string& text)
{
    const std::vector<uint8_t> address = DecodeAddress(text);
    return address.empty() ? std::string() : TSTools::MakeHex(address, false);
}

uint8_t CurrencyTron::InputKind(const char* text, uint32_t length)
{
    if (!text || length == 0 || text[0] == '\0')
        return 0;
    // A length that counts the text's NUL does not make it another kind.
    const std::string input(text, strnlen(text, length));
    if (input.size() == kHexAddressDigits && input.compare(0, 2, "41") == 0)
        return kTronKindTrc20;
    if (input.size() == kTrc10IdDigits) {
        for (char c : input)
            if (c < '0' || c > '9')
                return 255;
        return kTronKindTrc10;
    }
    const std::vector<uint8_t> address = DecodeAddress(input);
    return !address.empty() && address[0] == kAddressPrefix ? kTronKindTrc20 : 255;
}

// --- slots

std::string CurrencyTron::ValidatedAddress(const char* address) const
{
    if (!address)
        return {};
    const std::string text(address);
    return AddressType(text) == AT_PKH ? text : std::string();
}

bool CurrencyTron::IsUtxoCoin() const { return false; }

bool CurrencyTron::IsAccountCoin() const { return false; }

std::string CurrencyTron::AddressToType(const std::string& address, uint8_t, const std::string&) const
{
    if (AddressType(address) == AT_PKH)
        return address;
    const std::vector<uint8_t> bytes = TSTools::DecodeHex(address);
    return bytes.size() == kAddressLength ? EncodeAddress(bytes) : std::string();
}

uint8_t CurrencyTron::AddressType(const std::string& address) const
{
    if (address.size() < kShortestAddressText || address.size() > kLongestAddressText)
        return AT_errType;
    const std::vector<uint8_t> bytes = DecodeAddress(address);
    return !bytes.empty() && bytes[0] == kAddressPrefix ? AT_PKH : AT_errType;
}

uint16_t CurrencyTron::TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                             uint32_t* outputLength)
{
    if (!outputLength)
        return EC_WRONG_PARAMETER_VALUE;
    const uint32_t capacity = *outputLength;
    *outputLength = kIdTextLength;
    if (capacity < kIdTextLength)
        return EC_WRONG_LENGTH;
    if (!output)
        return EC_WRONG_PARAMETER_VALUE;
    try {
        TronTransaction tx;
        if (!ReadTransaction(data, length, true, &tx))
            return EC_WRONG_CHECKSUM;
        uint8_t digest[32];
        TSHash::Sha256(tx.rawData.data(), tx.rawData.size(), digest);
        const std::string hex = TSTools::MakeHex(std::vector<uint8_t>(digest, digest + sizeof digest), false);
        std::memcpy(output, hex.c_str(), hex.size() + 1);
        return EC_NO_ERROR;
    } catch (const std::bad_alloc&) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

uint32_t CurrencyTron::TransactionSize(const sizeParametersS& parameters) const
{
    static_assert(sizeof(tronSizeParametersS) <= sizeof(sizeParametersS));
    tronSizeParametersS size;
    std::memcpy(&size, &parameters, sizeof size);
    uint32_t estimate;
    switch (size.contractKind) {
    case kTronKindTrx: estimate = 148; break;
    case kTronKindTrc10: estimate = 162; break;
    case kTronKindTrc20: estimate = 211; break;
    default: estimate = 44; break;
    }
    if (size.signedFlag)
        estimate += 69;
    if (size.result)
        *size.result = estimate;
    return estimate;
}

uint16_t CurrencyTron::GenerateUnsignedTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                                   generateTransactionParameters* parameters,
                                                   const std::vector<uint8_t>& tokenData)
{
    if (!output || !parameters)
        return EC_WRONG_PARAMETER_VALUE;
    const tronParametersS& request = parameters->tron;
    const uint8_t kind = request.tokenKind;
    if (kind != kTronKindTrx && kind != kTronKindTrc20 && kind != kTronKindTrc10 && kind != kTronKindOther)
        return EC_WRONG_PARAMETER_VALUE;
    if (!request.data && request.dataLength != 0)
        return EC_WRONG_PARAMETER_VALUE;
    // Amounts of TRX and TRC-10 transfers and the fee limit are int64 fields
    // on the chain: a larger value would be written as a negative or cut
    // number and read back here as the large one. A TRC-20 amount travels in
    // the 256-bit call data and a kind-240 contract carries its own.
    const uint256_t amount = AmountFromWords(request.destination.amount);
    const uint64_t int64Max = static_cast<uint64_t>(INT64_MAX);
    if ((kind == kTronKindTrx || kind == kTronKindTrc10) && amount > uint256_t(int64Max))
        return EC_WRONG_PARAMETER_VALUE;
    if (request.currencyType != UINT64_MAX && request.currencyType > int64Max)
        return EC_WRONG_PARAMETER_VALUE;
    try {
        TronTransaction tx;
        tx.contractKind = kind;
        tx.amount = amount;
        // A transfer without a readable owner or recipient would be signed
        // with empty address fields; it is refused instead. A kind-240
        // contract carries its own addresses, so only its owner is required.
        tx.owner = BuildAddress(sourceAddress ? std::string(sourceAddress) : std::string());
        const char* destination = request.destination.address;
        tx.to = BuildAddress(std::string(destination, strnlen(destination, sizeof request.destination.address)));
        if (tx.owner.empty() || (tx.to.empty() && kind != kTronKindOther))
            return EC_WRONG_PARAMETER_VALUE;
        tx.timestamp = request.timeStamp;
        tx.expiration = request.expiration;
        tx.refBlockBytes = static_cast<uint16_t>(request.refBlockBytes & 0xFFFF);
        // The 8 hash bytes are held in the 64-bit member in their chain order.
        std::memcpy(tx.refBlockHash.data(), &request.refBlockHash, tx.refBlockHash.size());
        if (kind != kTronKindTrx && request.dataLength != 0)
            tx.data.assign(request.data, request.data + request.dataLength);
        tx.feeLimit = request.currencyType == UINT64_MAX ? kTronDefaultFeeLimit : request.currencyType;
        tx.tokenInfo = tokenData;

        std::vector<uint8_t> bytes = WriteTransaction(tx);
        bytes.resize(bytes.size() + kTronSignatureRoom, 0);
        *output = std::move(bytes);
        return EC_NO_ERROR;
    } catch (const std::bad_alloc&) {
        return EC_INSUFFICIENT_MEMORY;
    }
}
