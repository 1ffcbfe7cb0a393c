// Wallet-type classification and the built-in currency table.
//
// The table is constant-initialised (constinit): both deliverables carry their
// own copy, and neither may depend on the order in which static initialisers
// of the program and the library run.

#include <cstring>

#include "shared/tools/TSTools.h"

namespace {

constexpr uint32_t kFamilyVelas = 0xc0000;
constexpr uint32_t kFamilyUserEvm = 0x1020000;
constexpr uint32_t kFamilyEvm = 0x1000000;

// Base units per whole coin; every multiplier of the table is a power of ten
// that fits 64 bits (at most 10^18).
constexpr uint256_t Dec(unsigned places) {
    unsigned long long m = 1;
    for (unsigned i = 0; i < places; ++i) {
        m *= 10;
    }
    return uint256_t(m);
}

constexpr uint32_t Family(walletTypeE t) { return t & WalletTypeMask::Family; }

// Families on which tokens can live; a token's parent is the chain code of
// its family and chain fields.
constexpr bool CarriesTokens(uint32_t family) {
    switch (family) {
    case 0x80000:   // BNB Beacon Chain
    case 0xa0000:   // Tron
    case 0xc0000:   // Velas (EVM)
    case 0xe0000:   // Cardano
    case 0x120000:  // Solana
    case 0x160000:  // TON
    case 0x1000000: // EVM chains
    case 0x1020000: // user-defined EVM networks
        return true;
    default:
        return false;
    }
}

constexpr walletTypeE WT(uint32_t code) { return static_cast<walletTypeE>(code); }

} // namespace

// Row order is the device's and the program's index order: FindCurrency returns
// it, and identifiers shared by several rows resolve to the first.
constinit const cryptoDetailsRowS TSTools::cryptoDetails[kCryptoDetailsCount] = {
    // type                      cryptoId    shortName    internalName  multiplier
    {WT_bitCoin,                 "BitCoin1", "BTC",       "BTC",        Dec(8)},  //  0
    {WT_ethereum,                "Ethereum", "ETH",       "ETH",        Dec(18)}, //  1
    {WT_ripple,                  "Ripple01", "XRP",       "XRP",        Dec(6)},  //  2
    {WT_stellar,                 "Stellar1", "XLM",       "XLM",        Dec(7)},  //  3
    {WT_eos,                     "Eos____1", "EOS",       "EOS",        Dec(4)},  //  4
    {WT_bnb,                     "Bnb____1", "BNB",       "BNB",        Dec(8)},  //  5
    {WT_tron,                    "Tron___1", "TRX",       "TRX",        Dec(6)},  //  6
    {WT_bitCoinCash,             "BcCash01", "BCH",       "BCH",        Dec(8)},  //  7
    {WT_liteCoin,                "LiteCoi1", "LTC",       "LTC",        Dec(8)},  //  8
    {WT_dash,                    "Dash0001", "DASH",      "DASH",       Dec(8)},  //  9
    {WT_dogeCoin,                "DogeCoi1", "DOGE",      "DOGE",       Dec(8)},  // 10
    {WT_groestlCoin,             "Groestl1", "GRS",       "GRS",        Dec(8)},  // 11
    {WT_velas,                   "Velas__1", "VLX",       "VLX",        Dec(18)}, // 12
    {WT_cardano,                 "Cardano1", "ADA",       "ADA",        Dec(6)},  // 13
    {WT_polkadot,                "Polkado1", "DOT",       "DOT",        Dec(10)}, // 14
    {WT_kusama,                  "DotKusa1", "KSM",       "KSM",        Dec(12)}, // 15
    {WT_polygon,                 "Polygon1", "POL",       "MATIC",      Dec(18)}, // 16
    {WT_bsc,                     "BnbBsc_1", "BNB",       "BSC",        Dec(18)}, // 17
    {WT_huobi,                   "Huobi__1", "HT",        "HT",         Dec(18)}, // 18
    {WT_fantom,                  "Fantom_1", "FTM",       "FTM",        Dec(18)}, // 19
    {WT_cronos,                  "Cronos_1", "CRO",       "CRO",        Dec(18)}, // 20
    {WT_avalanche,               "Avalan_1", "AVAX",      "AVAX",       Dec(18)}, // 21
    {WT_ethCustom,               "EthCusto", "ETHCUSTOM", "ETHCUSTOM",  Dec(18)}, // 22
    {WT_solana,                  "Solana_1", "SOL",       "SOL",        Dec(9)},  // 23
    {WT_velasNative,             "VelasNa1", "VLX",       "VLS",        Dec(9)},  // 24
    {WT_cryptoOrg,               "CrypOrg1", "CRO",       "CRORG",      Dec(8)},  // 25
    {WT_ton,                     "Ton____1", "TON",       "TON",        Dec(9)},  // 26
    // User-added tokens: custom bit, standard and chain; the multiplier is the
    // default for that kind of token.
    {WT_ethErc20Custom,          "E2Custom", "",          "",           Dec(18)}, // 27
    {WT_ethErc721Custom,         "E2Custom", "",          "",           Dec(18)}, // 28
    {WT_polygonErc20Custom,      "PolyE2Cu", "",          "",           Dec(18)}, // 29
    {WT_polygonErc721Custom,     "PolyE2Cu", "",          "",           Dec(18)}, // 30
    {WT_bscErc20Custom,          "BSCE2Cus", "",          "",           Dec(18)}, // 31
    {WT_bscErc721Custom,         "BSCE2Cus", "",          "",           Dec(18)}, // 32
    {WT_huobiErc20Custom,        "HuoE2Cus", "",          "",           Dec(18)}, // 33
    {WT_huobiErc721Custom,       "HuoE2Cus", "",          "",           Dec(18)}, // 34
    {WT_fantomErc20Custom,       "FtmE2Cus", "",          "",           Dec(18)}, // 35
    {WT_fantomErc721Custom,      "FtmE2Cus", "",          "",           Dec(18)}, // 36
    {WT_cronosErc20Custom,       "CroE2Cus", "",          "",           Dec(18)}, // 37
    {WT_cronosErc721Custom,      "CroE2Cus", "",          "",           Dec(18)}, // 38
    {WT_avalancheErc20Custom,    "AvaE2Cus", "",          "",           Dec(18)}, // 39
    {WT_avalancheErc721Custom,   "AvaE2Cus", "",          "",           Dec(18)}, // 40
    {WT(0x220c0000),             "VelE2Cus", "",          "",           Dec(18)}, // 41 Velas ERC-20
    {WT(0x2a0c0000),             "VelE2Cus", "",          "",           Dec(18)}, // 42 Velas ERC-721
    {WT(0x23020000),             "EthCuE2C", "",          "",           Dec(18)}, // 43 user network ERC-20
    {WT_bnbBep2Custom,           "BNBB2Cus", "",          "",           Dec(8)},  // 44
    {WT_cardanoNativeCustom,     "AdaNaCus", "",          "",           Dec(6)},  // 45
    {WT_cardanoNativeNftCustom,  "AdaNaCus", "",          "",           Dec(6)},  // 46
    {WT_solanaSplCustom,         "SolSplCu", "",          "",           Dec(9)},  // 47
    {WT(0x2c120000),             "SolSplCu", "",          "",           Dec(9)},  // 48 Solana SPL NFT
    {WT(0x28121000),             "VelSplCu", "",          "",           Dec(9)},  // 49 Velas native SPL
    {WT(0x2e0a0000),             "Tron___1", "",          "",           Dec(6)},  // 50 Tron TRC-10
    {WT(0x220a0000),             "Tron___1", "",          "",           Dec(6)},  // 51 Tron TRC-20
};

walletTypeE TSTools::BaseType(walletTypeE t) {
    const uint32_t f = Family(t);
    if (f != 0) {
        // Velas is an EVM chain with a family of its own.
        return WT(f == kFamilyVelas ? kFamilyEvm : f);
    }
    // XRP and Stellar share family 0 with the Bitcoin-family coins; they get
    // made-up family values of their own.
    switch (t & WalletTypeMask::Coin) {
    case 6:
        return WT(0x40000);
    case 7:
        return WT(0x20000);
    default:
        return WT(0);
    }
}

walletTypeE TSTools::ParentType(walletTypeE t) {
    // Keeps the test bit, bit 31, the family and the chain.
    return CarriesTokens(Family(t)) ? WT(t & 0xc1fff000u) : t;
}

walletTypeE TSTools::ParentNonTest(walletTypeE t) {
    return CarriesTokens(Family(t)) ? WT(t & 0x81fff000u) : WT(t & 0xbfffffffu);
}

walletTypeE TSTools::StorageType(walletTypeE t) {
    walletTypeE p = ParentType(t);
    // The device keeps every user-defined network, and every token on one,
    // under the single code of the user-defined EVM family.
    if (Family(t) == kFamilyUserEvm) {
        p = WT(p & 0xfffe0fffu);
    }
    return p;
}

int TSTools::FindCurrency(walletTypeE t) {
    for (int i = 0; i < kCryptoDetailsCount; ++i) {
        if (cryptoDetails[i].type == t) {
            return i;
        }
    }
    return -1;
}

int TSTools::FindCurrency(const char* id) {
    if (id == nullptr) {
        return -1;
    }
    // strncmp stops at the row's NUL, so at most sizeof(cryptoId) bytes of id
    // are read.
    for (int i = 0; i < kCryptoDetailsCount; ++i) {
        if (std::strncmp(cryptoDetails[i].cryptoId, id, sizeof(cryptoDetails[i].cryptoId)) == 0) {
            return i;
        }
    }
    return -1;
}

int TSTools::CryptoDetailsCount() { return kCryptoDetailsCount; }

std::string TSTools::WalletShortNameFromType(walletTypeE t) {
    const int i = FindCurrency(t);
    return i < 0 ? std::string() : std::string(cryptoDetails[i].shortName);
}
