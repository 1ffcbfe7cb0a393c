// The device's 8-character vocabularies: exchange-partner signature types,
// public-key protocols, symmetric and hashing algorithms, address types and
// device data records. The device names each value by exactly 8 characters;
// a name matches only with length 8 and the same bytes (case matters).

#include <cstring>

#include "shared/tools/TSTools.h"

namespace {

constexpr size_t kNameLength = 8;

bool SameName(const std::string& name, const char (&entry)[9]) {
    return name.size() == kNameLength && std::memcmp(name.data(), entry, kNameLength) == 0;
}

// Index of the row that carries name, or -1.
template <size_t N>
int RowOf(const std::string& name, const char (&table)[N][9]) {
    for (size_t i = 0; i < N; ++i) {
        if (SameName(name, table[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// hashingAlgoIDs keeps the device's row order, which is not the order of
// hashingAlgorithmE.
constexpr hashingAlgorithmE kHashingAlgoValues[9] = {
    HA_sha2_256, HA_sha2_512, HA_ripemd160, HA_ripemd256, HA_keccak256,
    HA_streebog256, HA_sha3_256, HA_groestl512, HA_blake2b,
};

// addressTypeE of each row of addrTypNames.
constexpr addressTypeE kAddrTypValues[14] = {
    AT_Base, AT_PKH, AT_PSH, AT_P2WPKH, AT_P2WSH, AT_B32, AT_BCHPKH,
    AT_BCHPSH, AT_CardanoByron, AT_CardanoShelley, AT_XRipple, AT_Solana, AT_SolanaToken, AT_VelasLegacy,
};

} // namespace

// Row index equals exchangeSigTypeE.
constinit const char TSTools::exchangeSigIds[4][9] = {
    "CHANGE01", // changelly
    "CHGNOW01", // ChangeNOW
    "CHGHER01", // ChangeHero
    "URL_REF1", // referral link
};

// 0 ECDSA on secp256k1, 1 Ed25519.
constinit const char TSTools::publicCryptoIDs[2][9] = {"ECDSAsec", "ED25519s"};

// 0 AES-256.
constinit const char TSTools::symmetricCryptoIDs[1][9] = {"AES256_1"};

constinit const char TSTools::hashingAlgoIDs[9][9] = {
    "SHA2_256", "SHA2_512", "RIPEM160", "RIPEM256", "KECCA256",
    "STRIB256", "SHA3_256", "GROES512", "BLAKE2B_",
};

constinit const char TSTools::addrTypNames[14][9] = {
    "AddrBase", //  1 base address of the chain
    "PubKeyHa", //  2 pay-to-public-key-hash
    "ScriptHa", //  3 pay-to-script-hash
    "WPubKeyH", //  4 segwit v0, 20-byte program
    "WPubKeyS", //  5 segwit v0, 32-byte program
    "Bech32__", //  7
    "Bch1____", //  8 CashAddr public-key hash
    "BchPsh1_", //  9 CashAddr script hash
    "AdaByron", // 15
    "AdaShell", // 16
    "XRipple_", // 20 X-address
    "Solana__", // 21
    "SolanaTo", // 22 token account
    "VelasLeg", // 23
};

// 0 the device's certificate record.
constinit const char TSTools::deviceDataTypeNames[1][9] = {"CERT0000"};

exchangeSigTypeE TSTools::ExchangeSignatureType(const std::string& name) {
    const int row = RowOf(name, exchangeSigIds);
    return row < 0 ? EST_unknown : static_cast<exchangeSigTypeE>(row);
}

int TSTools::ExchangeSignaturesCount() { return 4; }

std::string TSTools::ExchangeSignatureName(exchangeSigTypeE t) {
    return t >= 0 && t < ExchangeSignaturesCount() ? std::string(exchangeSigIds[t]) : std::string();
}

std::string TSTools::ExchangeIDToString(unsigned long long id) {
    // The device sends an 8-character name as a little-endian 64-bit number.
    std::string text;
    for (size_t i = 0; i < kNameLength; ++i) {
        const char c = static_cast<char>((id >> (8 * i)) & 0xff);
        if (c == '\0') {
            break;
        }
        text += c;
    }
    return text;
}

int TSTools::PubkeyAlgoType(const std::string& name) {
    const int row = RowOf(name, publicCryptoIDs);
    return row < 0 ? PubkeyAlgoCount() : row;
}

int TSTools::PubkeyAlgoCount() { return 2; }

int TSTools::SymmetricalAlgoType(const std::string& name) {
    const int row = RowOf(name, symmetricCryptoIDs);
    return row < 0 ? SymmetricalAlgoCount() : row;
}

int TSTools::SymmetricalAlgoCount() { return 1; }

hashingAlgorithmE TSTools::HashingAlgoType(const std::string& name) {
    const int row = RowOf(name, hashingAlgoIDs);
    return row < 0 ? HA_unknown : kHashingAlgoValues[row];
}

int TSTools::HashingAlgoCount() { return 9; }

addressTypeE TSTools::AddressType(const std::string& name) {
    const int row = RowOf(name, addrTypNames);
    return row < 0 ? AT_errType : kAddrTypValues[row];
}

const char* TSTools::AddressName(addressTypeE t) {
    for (int i = 0; i < AddressTypeCount(); ++i) {
        if (kAddrTypValues[i] == t) {
            return addrTypNames[i];
        }
    }
    return nullptr;
}

int TSTools::AddressTypeCount() { return 14; }

deviceDataTypeE TSTools::DeviceDataType(const std::string& name) {
    return RowOf(name, deviceDataTypeNames) < 0 ? DDT_unknown : DDT_certificate;
}

const char* TSTools::DeviceDataName(deviceDataTypeE t) {
    return t == DDT_certificate ? deviceDataTypeNames[0] : nullptr;
}

int TSTools::DeviceDataTypeCount() { return 1; }
