// Wallet-type classification and the built-in currency table.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "shared/tools/TSTools.h"

namespace {

constexpr walletTypeE WT(uint32_t code) { return static_cast<walletTypeE>(code); }

// Read during dynamic initialisation of this file: with a constant-initialised
// table the value is there whatever order the initialisers run in.
const std::string kReadAtStartUp = TSTools::cryptoDetails[16].internalName;

struct RowCase {
    uint32_t type;
    const char* cryptoId;
    const char* shortName;
    const char* internalName;
    int decimals;
};

// The currency table written out again, row by row, with raw codes.
const RowCase kRows[] = {
    {0x0, "BitCoin1", "BTC", "BTC", 8},
    {0x1000000, "Ethereum", "ETH", "ETH", 18},
    {0x6, "Ripple01", "XRP", "XRP", 6},
    {0x7, "Stellar1", "XLM", "XLM", 7},
    {0x60000, "Eos____1", "EOS", "EOS", 4},
    {0x80000, "Bnb____1", "BNB", "BNB", 8},
    {0xa0000, "Tron___1", "TRX", "TRX", 6},
    {0x1, "BcCash01", "BCH", "BCH", 8},
    {0x3, "LiteCoi1", "LTC", "LTC", 8},
    {0x4, "Dash0001", "DASH", "DASH", 8},
    {0x5, "DogeCoi1", "DOGE", "DOGE", 8},
    {0x8, "Groestl1", "GRS", "GRS", 8},
    {0xc0000, "Velas__1", "VLX", "VLX", 18},
    {0xe0000, "Cardano1", "ADA", "ADA", 6},
    {0x100000, "Polkado1", "DOT", "DOT", 10},
    {0x101000, "DotKusa1", "KSM", "KSM", 12},
    {0x1002000, "Polygon1", "POL", "MATIC", 18},
    {0x1003000, "BnbBsc_1", "BNB", "BSC", 18},
    {0x1004000, "Huobi__1", "HT", "HT", 18},
    {0x1005000, "Fantom_1", "FTM", "FTM", 18},
    {0x1006000, "Cronos_1", "CRO", "CRO", 18},
    {0x1007000, "Avalan_1", "AVAX", "AVAX", 18},
    {0x1020000, "EthCusto", "ETHCUSTOM", "ETHCUSTOM", 18},
    {0x120000, "Solana_1", "SOL", "SOL", 9},
    {0x121000, "VelasNa1", "VLX", "VLS", 9},
    {0x140000, "CrypOrg1", "CRO", "CRORG", 8},
    {0x160000, "Ton____1", "TON", "TON", 9},
    {0x23000000, "E2Custom", "", "", 18},
    {0x2b000000, "E2Custom", "", "", 18},
    {0x23002000, "PolyE2Cu", "", "", 18},
    {0x2b002000, "PolyE2Cu", "", "", 18},
    {0x23003000, "BSCE2Cus", "", "", 18},
    {0x2b003000, "BSCE2Cus", "", "", 18},
    {0x23004000, "HuoE2Cus", "", "", 18},
    {0x2b004000, "HuoE2Cus", "", "", 18},
    {0x23005000, "FtmE2Cus", "", "", 18},
    {0x2b005000, "FtmE2Cus", "", "", 18},
    {0x23006000, "CroE2Cus", "", "", 18},
    {0x2b006000, "CroE2Cus", "", "", 18},
    {0x23007000, "AvaE2Cus", "", "", 18},
    {0x2b007000, "AvaE2Cus", "", "", 18},
    {0x220c0000, "VelE2Cus", "", "", 18},
    {0x2a0c0000, "VelE2Cus", "", "", 18},
    {0x23020000, "EthCuE2C", "", "", 18},
    {0x24080000, "BNBB2Cus", "", "", 8},
    {0x260e0000, "AdaNaCus", "", "", 6},
    {0x300e0000, "AdaNaCus", "", "", 6},
    {0x28120000, "SolSplCu", "", "", 9},
    {0x2c120000, "SolSplCu", "", "", 9},
    {0x28121000, "VelSplCu", "", "", 9},
    {0x2e0a0000, "Tron___1", "", "", 6},
    {0x220a0000, "Tron___1", "", "", 6},
};
constexpr int kRowCount = sizeof(kRows) / sizeof(kRows[0]);
static_assert(kRowCount == 52);

// 10^n from its decimal text, independent of how the table builds it.
uint256_t PowerOfTen(int n) { return uint256_t("1" + std::string(static_cast<size_t>(n), '0')); }

// A fixed-size text field holds its text and a NUL within the field.
template <size_t N>
void ExpectField(const char (&field)[N], const char* expected, const char* what, int row) {
    const void* nul = std::memchr(field, '\0', N);
    ASSERT_NE(nul, nullptr) << what << " of row " << row << " is not terminated";
    EXPECT_STREQ(field, expected) << what << " of row " << row;
}

TEST(CryptoDetails, EveryRowAsWritten) {
    ASSERT_EQ(TSTools::CryptoDetailsCount(), kRowCount);
    ASSERT_EQ(TSTools::kCryptoDetailsCount, kRowCount);
    for (int i = 0; i < kRowCount; ++i) {
        const cryptoDetailsRowS& row = TSTools::cryptoDetails[i];
        EXPECT_EQ(static_cast<uint32_t>(row.type), kRows[i].type) << "row " << i;
        ExpectField(row.cryptoId, kRows[i].cryptoId, "cryptoId", i);
        EXPECT_EQ(std::strlen(row.cryptoId), 8u) << "row " << i;
        ExpectField(row.shortName, kRows[i].shortName, "shortName", i);
        ExpectField(row.internalName, kRows[i].internalName, "internalName", i);
        EXPECT_EQ(row.multiplier, PowerOfTen(kRows[i].decimals)) << "row " << i;
    }
}

TEST(CryptoDetails, TypesAndInternalNamesAreUnique) {
    std::set<uint32_t> types;
    std::set<std::string> internalNames;
    for (const cryptoDetailsRowS& row : TSTools::cryptoDetails) {
        EXPECT_TRUE(types.insert(row.type).second) << std::hex << row.type;
        if (row.internalName[0] != '\0') {
            EXPECT_TRUE(internalNames.insert(row.internalName).second) << row.internalName;
        }
    }
    EXPECT_EQ(types.size(), 52u);
    // Rows 0 to 26 are chains, each with a name of its own.
    EXPECT_EQ(internalNames.size(), 27u);
}

TEST(CryptoDetails, ConstantBeforeAnyStaticInitialiser) { EXPECT_EQ(kReadAtStartUp, "MATIC"); }

// Rows carry the program's enumeration names; a wrong enumerator value would
// show here as well as in the row comparison.
TEST(CryptoDetails, EnumeratorsMatchTheirRows) {
    struct Case {
        walletTypeE named;
        int row;
    };
    const Case cases[] = {
        {WT_bitCoin, 0},           {WT_ethereum, 1},          {WT_ripple, 2},
        {WT_stellar, 3},           {WT_eos, 4},               {WT_bnb, 5},
        {WT_tron, 6},              {WT_bitCoinCash, 7},       {WT_liteCoin, 8},
        {WT_dash, 9},              {WT_dogeCoin, 10},         {WT_groestlCoin, 11},
        {WT_velas, 12},            {WT_cardano, 13},          {WT_polkadot, 14},
        {WT_kusama, 15},           {WT_polygon, 16},          {WT_bsc, 17},
        {WT_huobi, 18},            {WT_fantom, 19},           {WT_cronos, 20},
        {WT_avalanche, 21},        {WT_ethCustom, 22},        {WT_solana, 23},
        {WT_velasNative, 24},      {WT_cryptoOrg, 25},        {WT_ton, 26},
        {WT_ethErc20Custom, 27},   {WT_ethErc721Custom, 28},  {WT_polygonErc20Custom, 29},
        {WT_polygonErc721Custom, 30}, {WT_bscErc20Custom, 31}, {WT_bscErc721Custom, 32},
        {WT_huobiErc20Custom, 33}, {WT_huobiErc721Custom, 34}, {WT_fantomErc20Custom, 35},
        {WT_fantomErc721Custom, 36}, {WT_cronosErc20Custom, 37}, {WT_cronosErc721Custom, 38},
        {WT_avalancheErc20Custom, 39}, {WT_avalancheErc721Custom, 40}, {WT_bnbBep2Custom, 44},
        {WT_cardanoNativeCustom, 45}, {WT_cardanoNativeNftCustom, 46}, {WT_solanaSplCustom, 47},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<uint32_t>(c.named), kRows[c.row].type) << "row " << c.row;
    }
}

TEST(WalletTypeCode, BaseType) {
    struct Case {
        uint32_t type;
        uint32_t base;
    };
    const Case cases[] = {
        {0x0, 0x0},               // Bitcoin
        {0x3, 0x0},               // Litecoin
        {0x8, 0x0},               // Groestlcoin
        {0x6, 0x40000},           // XRP gets a made-up family
        {0x7, 0x20000},           // Stellar too
        {0x40000006, 0x40000},    // test bit never in the result
        {0x40000003, 0x0},
        {0x60000, 0x60000},       // EOS
        {0x2e0a0000, 0xa0000},    // TRC-10 token: family of Tron
        {0xc0000, 0x1000000},     // Velas counts as an EVM chain
        {0x220c0000, 0x1000000},  // and so do its tokens
        {0x2b007000, 0x1000000},  // ERC-721 on Avalanche
        {0x1023000, 0x1020000},   // user network 3
        {0x101000, 0x100000},     // Kusama
        {0x121000, 0x120000},     // Velas native
        {0x160000, 0x160000},     // TON
        {0x1fe0002, 0x1fe0000},   // fiat
        {0xfffffffe, 0x1fe0000},  // "any type" carries every family bit
        {0xffffffff, 0x1fe0000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<uint32_t>(TSTools::BaseType(WT(c.type))), c.base) << std::hex << c.type;
    }
}

TEST(WalletTypeCode, ParentStorageAndNonTest) {
    struct Case {
        uint32_t type;
        uint32_t parent;
        uint32_t parentNonTest;
        uint32_t storage;
    };
    const Case cases[] = {
        {0x2e0a0000, 0xa0000, 0xa0000, 0xa0000},           // TRC-10 token on Tron
        {0x220a0000, 0xa0000, 0xa0000, 0xa0000},           // TRC-20 token on Tron
        {0x23002000, 0x1002000, 0x1002000, 0x1002000},     // custom ERC-20 on Polygon
        {0x63002000, 0x41002000, 0x1002000, 0x41002000},   // the same on a test network
        {0x41000000, 0x41000000, 0x1000000, 0x41000000},   // Ethereum test network
        {0x40000006, 0x40000006, 0x6, 0x40000006},         // XRP test network: no tokens
        {0x60000, 0x60000, 0x60000, 0x60000},              // EOS carries no tokens
        {0x101000, 0x101000, 0x101000, 0x101000},          // Kusama is its own parent
        {0x140000, 0x140000, 0x140000, 0x140000},          // Crypto.org
        {0x1023000, 0x1023000, 0x1023000, 0x1020000},      // user network 3
        {0x23023000, 0x1023000, 0x1023000, 0x1020000},     // ERC-20 on user network 3
        {0x41023000, 0x41023000, 0x1023000, 0x41020000},   // test bit survives storage
        {0x28121000, 0x121000, 0x121000, 0x121000},        // SPL on Velas native
        {0x2a0c0000, 0xc0000, 0xc0000, 0xc0000},           // ERC-721 on Velas
        {0x300e0000, 0xe0000, 0xe0000, 0xe0000},           // Cardano NFT
        {0x2c120000, 0x120000, 0x120000, 0x120000},        // Solana NFT
        {0x24080000, 0x80000, 0x80000, 0x80000},           // BEP-2 token
        {0x2e160000, 0x160000, 0x160000, 0x160000},        // token on TON
        {0x1fe0001, 0x1fe0001, 0x1fe0001, 0x1fe0001},      // fiat: unchanged
        {0x3000000, 0x1000000, 0x1000000, 0x1000000},      // standard without custom bit
        {0x81000000, 0x81000000, 0x81000000, 0x81000000},  // bit 31 is kept
        {0xffffffff, 0xffffffff, 0xbfffffff, 0xffffffff},  // fiat family: only test cleared
    };
    for (const Case& c : cases) {
        const walletTypeE t = WT(c.type);
        EXPECT_EQ(static_cast<uint32_t>(TSTools::ParentType(t)), c.parent) << std::hex << c.type;
        EXPECT_EQ(static_cast<uint32_t>(TSTools::ParentNonTest(t)), c.parentNonTest) << std::hex << c.type;
        EXPECT_EQ(static_cast<uint32_t>(TSTools::StorageType(t)), c.storage) << std::hex << c.type;
    }
}

TEST(WalletTypeCode, TokenRowsHaveChainRowsAsParents) {
    for (int i = 27; i < kRowCount; ++i) {
        const int parent = TSTools::FindCurrency(TSTools::ParentType(WT(kRows[i].type)));
        ASSERT_GE(parent, 0) << "row " << i;
        EXPECT_LT(parent, 27) << "row " << i;
    }
}

TEST(FindCurrency, ByTypeFindsEveryRowAndOnlyWholeCodes) {
    for (int i = 0; i < kRowCount; ++i) {
        EXPECT_EQ(TSTools::FindCurrency(WT(kRows[i].type)), i);
    }
    struct Case {
        uint32_t type;
        int row;
    };
    const Case cases[] = {
        {0x1020000, 22},
        {0x1023000, -1},   // a user network's index is not in the table
        {0x41000000, -1},  // nor is a test network
        {0x2, -1},         // unassigned coin
        {0x1fe0001, -1},   // fiat has no row
        {0xfffffffe, -1},
        {0xffffffff, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSTools::FindCurrency(WT(c.type)), c.row) << std::hex << c.type;
    }
}

TEST(FindCurrency, ByIdentifierFindsTheFirstRow) {
    for (int i = 0; i < kRowCount; ++i) {
        int first = 0;
        while (std::strcmp(kRows[first].cryptoId, kRows[i].cryptoId) != 0) {
            ++first;
        }
        EXPECT_EQ(TSTools::FindCurrency(kRows[i].cryptoId), first) << kRows[i].cryptoId;
    }
    struct Case {
        const char* id;
        int row;
    };
    const Case cases[] = {
        {"Tron___1", 6},     // never the token rows 50 or 51
        {"E2Custom", 27},
        {"AdaNaCus", 45},
        {"bitcoin1", -1},    // case matters
        {"BITCOIN1", -1},
        {"BitCoin", -1},     // a prefix is not the identifier
        {"BitCoin1 ", -1},   // nor is a longer text
        {"BitCoin1BitCoin1", -1},
        {"", -1},
        {nullptr, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSTools::FindCurrency(c.id), c.row) << (c.id ? c.id : "(null)");
    }
}

TEST(ShortName, FromType) {
    struct Case {
        uint32_t type;
        const char* name;
    };
    const Case cases[] = {
        {0x1003000, "BNB"},       // BNB Smart Chain reads like the Beacon Chain
        {0x80000, "BNB"},
        {0x1006000, "CRO"},
        {0x140000, "CRO"},
        {0x121000, "VLX"},
        {0x1002000, "POL"},
        {0x1020000, "ETHCUSTOM"},
        {0x23000000, ""},         // token row: empty although the row exists
        {0x41000000, ""},         // no row
        {0xffffffff, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSTools::WalletShortNameFromType(WT(c.type)), c.name) << std::hex << c.type;
    }
}

} // namespace
