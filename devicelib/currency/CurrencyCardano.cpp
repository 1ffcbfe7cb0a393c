// CurrencyCardano: the object, its address forms and the key material.
// Shelley addresses follow CIP-19 (header nibble and network id, then
// BLAKE2b-224 key hashes, Bech32 of BIP 173); Byron addresses are the
// CBOR envelope of CIP-19's Byron annex in Base58.
#include "devicelib/currency/CurrencyCardano.h"

#include <map>
#include <new>

#include "devicelib/currency/Bech32.h"
#include "devicelib/currency/primitives/Blake2b.h"
#include "shared/hash/Hashes.h"

namespace {

constexpr size_t kKeyMaterialLength = 96;
constexpr size_t kKeyHashLength = 28;
constexpr size_t kShortAddressLength = 1 + kKeyHashLength;       // enterprise, reward
constexpr size_t kBaseAddressLength = 1 + 2 * kKeyHashLength;    // base
constexpr size_t kByronMinimumLength = 43;
constexpr size_t kByronAttributesOffset = 8 + kKeyHashLength;   // 82 D8 18 58 len 83 58 1C root
constexpr uint32_t kCrc32Polynomial = 0xEDB88320u;

// Shelley header nibbles (CIP-19): base key/key, enterprise key, reward key.
constexpr uint8_t kHeaderBase = 0x00;
constexpr uint8_t kHeaderEnterprise = 0x60;
constexpr uint8_t kHeaderReward = 0xE0;

// The test network's protocol magic 1097911063 as a CBOR unsigned integer.
constexpr uint8_t kTestMagic[] = {0x1A, 0x41, 0x70, 0xCB, 0x17};

bool Blake2b224(const uint8_t* data, size_t length, std::vector<uint8_t>* out)
{
    uint8_t digest[kKeyHashLength];
    if (length > UINT32_MAX || Blake2b(data, static_cast<uint32_t>(length), digest, sizeof digest) != 0)
        return false;
    out->insert(out->end(), digest, digest + sizeof digest);
    return true;
}

} // namespace

CurrencyCardano::CurrencyCardano(bool testNetwork) : Currency(testNetwork, testNetwork ? "ADA-T" : "ADA", true) {}

CurrencyCardano::~CurrencyCardano() = default;

bool CurrencyCardano::IsUtxoCoin() const { return false; }

bool CurrencyCardano::IsAccountCoin() const { return true; }

bool CurrencyCardano::UsesEd25519() const { return true; }

std::vector<uint8_t> CurrencyCardano::WalletAddressTypes() const { return {kAddressByron, kAddressBase}; }

std::vector<uint8_t> CurrencyCardano::DestinationAddressTypes() const
{
    return {kAddressByron, kAddressBase, kAddressEnterprise};
}

std::string CurrencyCardano::AddressPrefix(int kind) const
{
    switch (kind) {
    case kPrefixPayment: return testNetwork_ ? "addr_test" : "addr";
    case kPrefixStake: return testNetwork_ ? "stake_test" : "stake";
    // Pool and DRep ids name the same object on every network.
    case kPrefixPool: return "pool";
    case kPrefixDrep: return "drep";
    default: return {};
    }
}

std::vector<uint8_t> CurrencyCardano::NetworkAttributes() const
{
    if (!testNetwork_)
        return {0xA0};
    // {2: bytes(CBOR(protocol magic))}
    std::vector<uint8_t> attributes{0xA1, 0x02, 0x45};
    attributes.insert(attributes.end(), std::begin(kTestMagic), std::end(kTestMagic));
    return attributes;
}

uint8_t CurrencyCardano::AddressKind(std::span<const uint8_t> bytes) const
{
    const uint8_t network = testNetwork_ ? 0 : 1;
    if (bytes.size() == kShortAddressLength) {
        if (bytes[0] == (kHeaderEnterprise | network))
            return kAddressEnterprise;
        if (bytes[0] == (kHeaderReward | network))
            return kAddressReward;
        return AT_errType;
    }
    if (bytes.size() == kBaseAddressLength && bytes[0] == (kHeaderBase | network))
        return kAddressBase;
    if (bytes.size() < kByronMinimumLength)
        return AT_errType;

    // Byron: [tag 24 (bytes [root, attributes, 0]), crc32]. The length byte at
    // offset 4 is not compared: the checksum covers what matters.
    const size_t n = bytes.size();
    if (bytes[0] != 0x82 || bytes[1] != 0xD8 || bytes[2] != 0x18 || bytes[3] != 0x58 || bytes[5] != 0x83
        || bytes[6] != 0x58 || bytes[7] != 0x1C || bytes[n - 6] != 0x00 || bytes[n - 5] != 0x1A)
        return AT_errType;

    const unsigned char* cursor = bytes.data() + kByronAttributesOffset;
    const unsigned char* end = bytes.data() + n;
    const cbPairS map = TSTools::ParseCbor(&cursor, end);
    if (map.type != 0xA0)
        return AT_errType;
    std::map<uint64_t, std::vector<uint8_t>> attributes;
    // The count only bounds the loop: every entry consumes bytes or fails.
    for (uint64_t i = 0; i < map.value; ++i) {
        const cbPairS key = TSTools::ParseCbor(&cursor, end);
        if (key.type != 0x00)
            return AT_errType;
        const cbPairS value = TSTools::ParseCbor(&cursor, end);
        if (value.type != 0x40 || value.value > static_cast<uint64_t>(end - cursor))
            return AT_errType;
        attributes[key.value].assign(cursor, cursor + value.value);
        cursor += value.value;
    }
    const auto magic = attributes.find(2);
    if (magic != attributes.end()) {
        if (!testNetwork_ || magic->second != std::vector<uint8_t>(std::begin(kTestMagic), std::end(kTestMagic)))
            return AT_errType;
    } else if (testNetwork_) {
        return AT_errType;
    }
    if (end - cursor < 5)
        return AT_errType;

    // The payload runs from offset 5 up to the address type right after the
    // attributes; its CRC-32 is the last four bytes, most significant first.
    const unsigned char* payload = bytes.data() + 5;
    const size_t payloadLength = static_cast<size_t>(cursor + 1 - payload);
    const uint32_t stored = (uint32_t(bytes[n - 4]) << 24) | (uint32_t(bytes[n - 3]) << 16)
        | (uint32_t(bytes[n - 2]) << 8) | uint32_t(bytes[n - 1]);
    if (TSTools::Crc32(payload, payloadLength, kCrc32Polynomial) != stored)
        return AT_errType;
    return kAddressByron;
}

uint8_t CurrencyCardano::DecodeAddress(const std::string& text, std::vector<uint8_t>* bytes) const
{
    std::vector<uint8_t> decoded = TSTools::Base64Decode(text);
    if (decoded.size() == kKeyMaterialLength) {
        if (bytes)
            *bytes = std::move(decoded);
        return kAddressKeyMaterial;
    }

    decoded.clear();
    if (TSTools::DecodeBase58(text, &decoded, B58_bitcoin) && AddressKind(decoded) == kAddressByron) {
        if (bytes)
            *bytes = std::move(decoded);
        return kAddressByron;
    }

    const bech32DecodeS bech = Bech32Decode(text);
    if (bech.encoding == BECH32_NONE)
        return AT_errType;
    decoded.clear();
    if (!ConvertBits(5, 8, false, &decoded, bech.data))
        return AT_errType;
    const uint8_t kind = AddressKind(decoded);
    if (kind == AT_errType)
        return AT_errType;
    if (bech.hrp != AddressPrefix(kind == kAddressReward ? kPrefixStake : kPrefixPayment))
        return AT_errType;
    if (bytes)
        *bytes = std::move(decoded);
    return kind;
}

uint8_t CurrencyCardano::AddressType(const std::string& address) const
{
    try {
        return DecodeAddress(address, nullptr);
    } catch (const std::bad_alloc&) {
        return AT_errType;
    }
}

std::string CurrencyCardano::AddressText(std::span<const uint8_t> bytes) const
{
    switch (AddressKind(bytes)) {
    case kAddressBase:
    case kAddressEnterprise: return EncodeBech32Address(AddressPrefix(kPrefixPayment), bytes);
    case kAddressReward: return EncodeBech32Address(AddressPrefix(kPrefixStake), bytes);
    case kAddressByron: return TSTools::EncodeBase58(bytes.data(), bytes.size(), B58_bitcoin);
    default: return {};
    }
}

std::string CurrencyCardano::ValidatedAddress(const char* address) const
{
    if (!address)
        return {};
    try {
        const std::string text(address);
        const uint8_t type = AddressType(text);
        if (type == AT_errType)
            return {};
        if (type != kAddressKeyMaterial)
            return text;
        return AddressToType(text, kAddressBase, {});
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string CurrencyCardano::AddressToType(const std::string& address, uint8_t type, const std::string&) const
{
    try {
        const uint8_t current = AddressType(address);
        if (current == type)
            return address;
        // Addresses are never converted into one another: only key material
        // derives the others.
        if (current != kAddressKeyMaterial)
            return {};
        const std::vector<uint8_t> key = TSTools::Base64Decode(address);
        if (key.size() != kKeyMaterialLength)
            return {};
        const uint8_t network = testNetwork_ ? 0 : 1;

        if (type == kAddressBase || type == kAddressEnterprise || type == kAddressReward) {
            const uint8_t header = type == kAddressBase ? kHeaderBase : type == kAddressEnterprise ? kHeaderEnterprise
                                                                                                   : kHeaderReward;
            std::vector<uint8_t> bytes{static_cast<uint8_t>(header | network)};
            if (type != kAddressReward && !Blake2b224(key.data(), 32, &bytes))
                return {};
            if (type != kAddressEnterprise && !Blake2b224(key.data() + 64, 32, &bytes))
                return {};
            return EncodeBech32Address(AddressPrefix(type == kAddressReward ? kPrefixStake : kPrefixPayment), bytes);
        }

        if (type == kAddressByron) {
            const std::vector<uint8_t> attributes = NetworkAttributes();
            // Spending data: [0, [0, extended payment key], attributes].
            std::vector<uint8_t> spending{0x83, 0x00, 0x82, 0x00, 0x58, 0x40};
            spending.insert(spending.end(), key.begin(), key.begin() + 64);
            spending.insert(spending.end(), attributes.begin(), attributes.end());
            uint8_t sha3[32];
            TSHash::Sha3_256(spending.data(), spending.size(), sha3);

            // Payload: [root, attributes, 0].
            std::vector<uint8_t> payload{0x83, 0x58, 0x1C};
            if (!Blake2b224(sha3, sizeof sha3, &payload))
                return {};
            payload.insert(payload.end(), attributes.begin(), attributes.end());
            payload.push_back(0x00);
            const uint32_t crc = TSTools::Crc32(payload.data(), payload.size(), kCrc32Polynomial);

            // [tag 24 (bytes payload), crc32]
            std::vector<uint8_t> bytes;
            bytes.reserve(5 + payload.size() + 5);
            for (const uint8_t b : {uint8_t(0x82), uint8_t(0xD8), uint8_t(0x18), uint8_t(0x58)})
                bytes.push_back(b);
            bytes.push_back(static_cast<uint8_t>(payload.size()));
            bytes.insert(bytes.end(), payload.begin(), payload.end());
            bytes.push_back(0x1A);
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.push_back(static_cast<uint8_t>(crc >> shift));
            return TSTools::EncodeBase58(bytes, B58_bitcoin);
        }
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}
