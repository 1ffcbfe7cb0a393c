// CurrencyBitCoin: classifying, validating and converting addresses. Nothing
// here reads parse state; every function may run on any thread.

#include <algorithm>
#include <cstring>
#include <string_view>

#include "devicelib/currency/Bech32.h"
#include "devicelib/currency/CashAddr.h"
#include "devicelib/currency/CurrencyBitCoin.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr size_t kHashLength = 20;
constexpr size_t kProgram32 = 32;
constexpr size_t kBase58CheckLength = 25; // version, 20-byte hash, 4-byte checksum
constexpr uint8_t kCashAddrKeyHash = 0;   // CashAddr version byte: type 0, 160 bits
constexpr uint8_t kCashAddrScriptHash = 8; // type 1, 160 bits
constexpr uint8_t kTaproot = 6;

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return !prefix.empty() && text.size() >= prefix.size()
        && TSTools::CaseInsensitiveEquals(std::string_view(text).substr(0, prefix.size()), prefix);
}

bool Contains(const std::vector<uint8_t>& kinds, uint8_t kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A CashAddr payload holds exactly its version byte and a 20-byte hash: the
// padding bits must be zero and nothing may follow the hash.
std::vector<uint8_t> CashAddrBytes(const std::vector<uint8_t>& values)
{
    std::vector<uint8_t> bytes;
    if (!ConvertBits(5, 8, false, &bytes, values) || bytes.size() != 1 + kHashLength)
        return {};
    return bytes;
}

} // namespace

bool CurrencyBitCoin::HasCashAddr() const { return Contains(WalletAddressTypes(), AT_BCHPKH); }

uint8_t CurrencyBitCoin::AddressType(const std::string& address) const
{
    if (address.empty())
        return AT_errType;
    const std::vector<uint8_t> kinds = WalletAddressTypes();
    std::string prefix = AddressPrefix();

    if (Contains(kinds, AT_BCHPKH)) {
        const bool hasPrefix = StartsWithNoCase(address, prefix);
        if (!prefix.empty())
            prefix.pop_back(); // the colon
        const cashAddrDecodeS decoded = CashAddrDecode(address, prefix);
        if (!decoded.payload.empty()) {
            const std::vector<uint8_t> bytes = CashAddrBytes(decoded.payload);
            if (bytes.empty())
                return AT_errType;
            if (bytes[0] == kCashAddrKeyHash)
                return AT_BCHPKH;
            if (bytes[0] == kCashAddrScriptHash)
                return AT_BCHPSH;
            return AT_errType;
        }
        if (hasPrefix)
            return AT_errType;
    }

    if (!prefix.empty() && StartsWithNoCase(address, prefix + "1")) {
        const segwitAddressS decoded = SegwitAddressDecode(prefix, address);
        if (decoded.version == 0 && decoded.program.size() == kHashLength)
            return AT_P2WPKH;
        if (decoded.version == 0 && decoded.program.size() == kProgram32)
            return AT_P2WSH;
        if (decoded.version == 1 && decoded.program.size() == kProgram32)
            return kTaproot;
        return AT_errType;
    }

    if (address.size() < 26 || address.size() > 64)
        return AT_errType;
    std::vector<uint8_t> bytes;
    if (!TSTools::DecodeBase58(address, &bytes, B58_bitcoin) || bytes.size() != kBase58CheckLength)
        return AT_errType;
    uint8_t digest[64] = {};
    ChecksumHash(bytes.data(), 1 + kHashLength, digest, sizeof digest);
    if (std::memcmp(digest, bytes.data() + 1 + kHashLength, 4) != 0)
        return AT_errType;
    if (Contains(kinds, AT_PSH) && bytes[0] == ScriptHashVersion())
        return AT_PSH;
    if (Contains(kinds, AT_PKH) && bytes[0] == PubKeyHashVersion())
        return AT_PKH;
    return AT_errType;
}

std::string CurrencyBitCoin::ValidatedAddress(const char* address) const
{
    if (!address)
        return {};
    const std::string text(address);
    return AddressType(text) == AT_errType ? std::string() : text;
}

std::vector<uint8_t> CurrencyBitCoin::AddressHash(const std::string& address, uint8_t type) const
{
    switch (type) {
    case AT_PKH:
    case AT_PSH: {
        std::vector<uint8_t> bytes;
        if (!TSTools::DecodeBase58(address, &bytes, B58_bitcoin) || bytes.size() != kBase58CheckLength)
            return {};
        uint8_t digest[64] = {};
        ChecksumHash(bytes.data(), 1 + kHashLength, digest, sizeof digest);
        if (std::memcmp(digest, bytes.data() + 1 + kHashLength, 4) != 0)
            return {};
        return std::vector<uint8_t>(bytes.begin() + 1, bytes.begin() + 1 + kHashLength);
    }
    case AT_P2WPKH:
    case AT_P2WSH: {
        const segwitAddressS decoded = SegwitAddressDecode(AddressPrefix(), address);
        if (decoded.version != 0 || (decoded.program.size() != kHashLength && decoded.program.size() != kProgram32))
            return {};
        return decoded.program;
    }
    case kTaproot: {
        const segwitAddressS decoded = SegwitAddressDecode(AddressPrefix(), address);
        if (decoded.version != 1 || decoded.program.size() != kProgram32)
            return {};
        return decoded.program;
    }
    case AT_BCHPKH:
    case AT_BCHPSH: {
        std::string prefix = AddressPrefix();
        if (!prefix.empty())
            prefix.pop_back();
        const std::vector<uint8_t> bytes = CashAddrBytes(CashAddrDecode(address, prefix).payload);
        if (bytes.empty())
            return {};
        return std::vector<uint8_t>(bytes.begin() + 1, bytes.end());
    }
    default:
        return {};
    }
}

std::string CurrencyBitCoin::AddressFromHash(const uint8_t* hash, size_t length, uint8_t type, bool isHash) const
{
    if (!hash || length < kHashLength)
        return {};

    // Kinds 3 and 9 name a script: the hash itself, or the nested-segwit
    // script 0x00 0x14 <key hash> of a key hash.
    uint8_t scriptHash[kHashLength];
    if (type == AT_PSH || type == AT_BCHPSH) {
        if (isHash) {
            std::memcpy(scriptHash, hash, kHashLength);
        } else {
            uint8_t redeem[2 + kHashLength] = {0x00, 0x14};
            std::memcpy(redeem + 2, hash, kHashLength);
            uint8_t sha[32];
            TSHash::Sha256(redeem, sizeof redeem, sha);
            TSHash::Ripemd160(sha, sizeof sha, scriptHash);
        }
    }

    auto base58Check = [this](uint8_t version, const uint8_t* payload) {
        uint8_t bytes[kBase58CheckLength];
        bytes[0] = version;
        std::memcpy(bytes + 1, payload, kHashLength);
        uint8_t digest[64] = {};
        ChecksumHash(bytes, 1 + kHashLength, digest, sizeof digest);
        std::memcpy(bytes + 1 + kHashLength, digest, 4);
        return TSTools::EncodeBase58(bytes, sizeof bytes, B58_bitcoin);
    };
    // A coin writes only its own forms: CashAddr only where it has CashAddr,
    // segwit only where it knows witness data.
    auto cashAddr = [this](uint8_t version, const uint8_t* payload) -> std::string {
        if (!HasCashAddr())
            return {};
        std::string prefix = AddressPrefix();
        if (!prefix.empty())
            prefix.pop_back();
        std::vector<uint8_t> bytes(1 + kHashLength);
        bytes[0] = version;
        std::memcpy(bytes.data() + 1, payload, kHashLength);
        std::vector<uint8_t> values;
        ConvertBits(8, 5, true, &values, bytes);
        return CashAddrEncode(prefix, values);
    };

    switch (type) {
    case AT_PKH:
        return base58Check(PubKeyHashVersion(), hash);
    case AT_PSH:
        return base58Check(ScriptHashVersion(), scriptHash);
    case AT_BCHPKH:
        return length == kHashLength ? cashAddr(kCashAddrKeyHash, hash) : std::string();
    case AT_BCHPSH:
        return cashAddr(kCashAddrScriptHash, scriptHash);
    case AT_P2WPKH:
    case AT_P2WSH:
        if (!SupportsSegwit())
            return {};
        return SegwitAddressEncode(AddressPrefix(), 0, std::span<const uint8_t>(hash, length));
    case kTaproot:
        if (!SupportsSegwit() || length != kProgram32)
            return {};
        return SegwitAddressEncode(AddressPrefix(), 1, std::span<const uint8_t>(hash, length));
    default:
        return {};
    }
}

std::string CurrencyBitCoin::AddressToType(const std::string& address, uint8_t type, const std::string&) const
{
    const uint8_t source = AddressType(address);
    if (source == AT_errType)
        return {};
    if (type == source)
        return address;
    const std::vector<uint8_t> hash = AddressHash(address, source);
    if (hash.size() < kHashLength)
        return {};

    // Only a key hash changes its form. A script hash is no key hash (a
    // P2PKH or P2WPKH address of it would pay a key nobody holds), and a
    // 32-byte witness program or taproot key cannot be shortened into
    // another kind.
    const bool fromScriptHash = source == AT_PSH || source == AT_BCHPSH;
    if (source == AT_P2WSH || source == kTaproot)
        return {};
    switch (type) {
    case AT_PSH:
    case AT_BCHPSH:
        return AddressFromHash(hash.data(), kHashLength, type, fromScriptHash);
    case AT_P2WPKH:
    case AT_PKH:
    case AT_BCHPKH:
        if (fromScriptHash)
            return {};
        return AddressFromHash(hash.data(), hash.size(), type, true);
    default:
        return {};
    }
}

bool CurrencyBitCoin::SameAddress(const std::string& a, const std::string& b) const
{
    if (NormalizedAddress(a) == NormalizedAddress(b))
        return true;
    const uint8_t kind = AddressType(a);
    const bool caseFree = kind == AT_P2WPKH || kind == AT_P2WSH || kind == kTaproot || kind == AT_BCHPKH
                          || kind == AT_BCHPSH;
    return caseFree && !a.empty() && NormalizedAddress(TSTools::AsciiLower(a)) == NormalizedAddress(TSTools::AsciiLower(b));
}
