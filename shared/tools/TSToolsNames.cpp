// Expanded wallet-type names (the text form of a wallet type in files,
// settings and service requests) and the fiat table.
//
// Grammar, components joined by "~":
//   chain             parent's internal name, e.g. MATIC
//   user network      ETHCUSTOM_<chain id>
//   custom token      <chain>~<standard>~<contract address>
//   fiat currency     FIAT~<ISO 4217 code>

#include <cstring>

#include "shared/tools/TSTools.h"

namespace {

constexpr uint32_t kFamilyUserEvm = 0x1020000;
constexpr uint32_t kFamilyFiat = 0x1fe0000;

// Standard names by standard field; 0 and 9 to 14 have none.
constexpr const char* kStandardNames[16] = {
    nullptr,     // 0: a coin
    "ERC20",     // 1 (Tron TRC-20 tokens too)
    "BEP2",      // 2
    "NATIVE",    // 3: Cardano native tokens
    "SPL",       // 4
    "ERC721",    // 5
    "SPLNFT",    // 6
    "TRC10",     // 7
    "NATIVENFT", // 8: Cardano NFTs
    nullptr,     nullptr, nullptr, nullptr, nullptr, nullptr,
    "ANY", // 15
};

constexpr uint32_t Standard(walletTypeE t) {
    return (t & WalletTypeMask::Standard) >> WalletTypeMask::StandardShift;
}

constexpr walletTypeE WT(uint32_t code) { return static_cast<walletTypeE>(code); }

// The chain part of an expanded name: internal name, and the user network's
// chain id where there is one.
std::string ChainPart(walletTypeE t, const std::string& chainId) {
    std::string n = TSTools::parentInternalName(t);
    if (!n.empty() && (t & WalletTypeMask::Family) == kFamilyUserEvm && !chainId.empty()) {
        n += '_';
        n += chainId;
    }
    return n;
}

} // namespace

// Row index equals fiatTypeE.
constinit const fiatRowS TSTools::fiats[kFiatTypeCount] = {
    {FT_Euro,              "EUR", "€"},
    {FT_USDollar,          "USD", "$"},
    {FT_Yen,               "JPY", "¥"},
    {FT_Yuan,              "CNY", "¥"},
    {FT_Ruble,             "RUB", "₽"},
    {FT_SwissFranc,        "CHF", "CHF"},
    {FT_AustralianDollar,  "AUD", "$"},
    {FT_CanadianDollar,    "CAD", "$"},
    {FT_IndianRupee,       "INR", "₹"},
    {FT_HongKongDollar,    "HKD", "$"},
    {FT_SouthKoreanWon,    "KRW", "₩"},
    {FT_SouthAfricanRand,  "ZAR", "R"},
    {FT_MexicanPeso,       "MXN", "$"},
    {FT_SingaporeDollar,   "SGD", "$"},
    {FT_TurkishLira,       "TRY", "₺"},
    {FT_BrazilianReal,     "BRL", "R$"},
    {FT_BritishPound,      "GBP", "£"},
    {FT_NewZealandDollar,  "NZD", "$"},
};

std::string TSTools::parentInternalName(walletTypeE t) {
    int row = FindCurrency(ParentType(t));
    if (row < 0) {
        row = FindCurrency(t);
    }
    if (row < 0 && (t & WalletTypeMask::Family) == kFamilyUserEvm) {
        // Every user-defined network, and every token on one, is "ETHCUSTOM".
        row = FindCurrency(WT_ethCustom);
    }
    return row < 0 ? std::string() : std::string(cryptoDetails[row].internalName);
}

std::string TSTools::subtypeToName(walletTypeE t) {
    const char* name = kStandardNames[Standard(t)];
    return name ? std::string(name) : std::string();
}

walletTypeE TSTools::subtypeFromName(std::string name) {
    for (uint32_t s = 0; s < 16; ++s) {
        if (kStandardNames[s] && CaseInsensitiveEquals(name, kStandardNames[s])) {
            return WT(s << WalletTypeMask::StandardShift);
        }
    }
    return WT(0);
}

std::string TSTools::WalletExpandedNameFromType(walletTypeE t, const std::string& address,
                                                const std::string& chainId) {
    if ((t & WalletTypeMask::Family) == kFamilyFiat) {
        const int f = FiatIndex(static_cast<fiatTypeE>(t & WalletTypeMask::Coin));
        return f < 0 ? std::string() : std::string("FIAT~") + fiats[f].code;
    }
    std::string n = ChainPart(t, chainId);
    if (n.empty()) {
        return n;
    }
    const char* standard = kStandardNames[Standard(t)];
    if (standard == nullptr) {
        return n; // a chain or a user-defined network
    }
    if ((t & WalletTypeMask::Custom) == 0) {
        // A standard alone names a kind of token, not a wallet type.
        return std::string();
    }
    // An empty address still gets its separator: the name then ends in "~".
    n += '~';
    n += standard;
    n += '~';
    n += address;
    return n;
}

std::string TSTools::WalletExpandedTypeFromType(walletTypeE t, const std::string& chainId) {
    std::string n = ChainPart(t, chainId);
    if (n.empty()) {
        return n;
    }
    if (const char* standard = kStandardNames[Standard(t)]) {
        n += '~';
        n += standard;
    }
    return n;
}

bool TSTools::WalletTypeAddressFromExpandedName(const std::string& name, walletTypeE* type, std::string* address,
                                                std::string* chainId) {
    if (type == nullptr || name.empty()) {
        return false;
    }
    const std::vector<std::string> parts = SplitWithSeparator(name, '~', false);
    if (address) {
        address->clear();
    }
    if (parts.empty()) {
        return false;
    }

    // The fiat prefix is matched exactly; the fiat code too.
    if (parts[0] == "FIAT") {
        if (parts.size() < 2) {
            return false;
        }
        const fiatTypeE f = FiatIdFromName(parts[1]);
        if (FiatIndex(f) < 0) {
            return false;
        }
        *type = WT(kFamilyFiat | static_cast<uint32_t>(fiats[f].type));
        return true;
    }

    // Chain name, and the user network's chain id after the first "_".
    const std::string& first = parts[0];
    const size_t underscore = first.find('_');
    const std::string chainName = first.substr(0, underscore);
    const std::string id = underscore == std::string::npos ? std::string() : first.substr(underscore + 1);
    if (chainName.empty()) {
        return false;
    }

    int match = -1;
    if (parts.size() == 1) {
        for (int i = 0; i < kCryptoDetailsCount && match < 0; ++i) {
            if (CaseInsensitiveEquals(chainName, parentInternalName(cryptoDetails[i].type))) {
                match = i;
            }
        }
    } else {
        // No table row carries standard 0 or "ANY" with the custom bit, so a
        // second part that names neither a standard nor a row's never matches.
        const uint32_t standard = subtypeFromName(parts[1]);
        for (int i = 0; i < kCryptoDetailsCount && match < 0; ++i) {
            const walletTypeE rowType = cryptoDetails[i].type;
            if ((rowType & WalletTypeMask::Custom) != 0 && (rowType & WalletTypeMask::Standard) == standard &&
                CaseInsensitiveEquals(chainName, parentInternalName(rowType))) {
                match = i;
            }
        }
        if (match >= 0 && address && parts.size() > 2) {
            *address = parts[2];
        }
    }
    if (match < 0) {
        return false;
    }
    *type = cryptoDetails[match].type;
    if (chainId) {
        *chainId = id;
    }
    return true;
}

int TSTools::FiatIndex(fiatTypeE f) { return f >= 0 && f < kFiatTypeCount ? static_cast<int>(f) : -1; }

fiatTypeE TSTools::FiatIdFromName(const std::string& code) {
    for (const fiatRowS& row : fiats) {
        if (code == row.code) {
            return row.type;
        }
    }
    return FT_count;
}

std::string TSTools::FiatNameFromId(fiatTypeE f) {
    const int i = FiatIndex(f);
    return i < 0 ? std::string() : std::string(fiats[i].code);
}

int TSTools::FiatTypeCount() { return kFiatTypeCount; }
