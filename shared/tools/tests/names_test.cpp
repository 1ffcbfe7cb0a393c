// Expanded wallet-type names and the fiat table.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "shared/tools/TSTools.h"

namespace {

constexpr walletTypeE WT(uint32_t code) { return static_cast<walletTypeE>(code); }

const char kUntouched[] = "untouched";

TEST(FiatTable, EveryRowAsWritten) {
    struct Case {
        const char* code;
        const char* symbol; // UTF-8 bytes
    };
    const Case rows[] = {
        {"EUR", "\xE2\x82\xAC"}, // euro sign
        {"USD", "$"},
        {"JPY", "\xC2\xA5"},     // yen sign
        {"CNY", "\xC2\xA5"},
        {"RUB", "\xE2\x82\xBD"}, // ruble sign
        {"CHF", "CHF"},
        {"AUD", "$"},
        {"CAD", "$"},
        {"INR", "\xE2\x82\xB9"}, // rupee sign
        {"HKD", "$"},
        {"KRW", "\xE2\x82\xA9"}, // won sign
        {"ZAR", "R"},
        {"MXN", "$"},
        {"SGD", "$"},
        {"TRY", "\xE2\x82\xBA"}, // lira sign
        {"BRL", "R$"},
        {"GBP", "\xC2\xA3"},     // pound sign
        {"NZD", "$"},
    };
    ASSERT_EQ(TSTools::FiatTypeCount(), 18);
    ASSERT_EQ(static_cast<int>(sizeof(rows) / sizeof(rows[0])), TSTools::FiatTypeCount());
    for (int i = 0; i < TSTools::FiatTypeCount(); ++i) {
        const fiatRowS& row = TSTools::fiats[i];
        EXPECT_EQ(row.type, i);
        ASSERT_NE(std::memchr(row.code, '\0', sizeof(row.code)), nullptr) << i;
        ASSERT_NE(std::memchr(row.symbol, '\0', sizeof(row.symbol)), nullptr) << i;
        EXPECT_STREQ(row.code, rows[i].code);
        EXPECT_STREQ(row.symbol, rows[i].symbol) << rows[i].code;
    }
    EXPECT_EQ(FT_USDollar, 1);
    EXPECT_EQ(FT_BritishPound, 16);
    EXPECT_EQ(FT_NewZealandDollar, 17);
}

TEST(FiatTable, Lookups) {
    struct IndexCase {
        int32_t fiat;
        int index;
        const char* name;
    };
    const IndexCase byIndex[] = {
        {0, 0, "EUR"}, {1, 1, "USD"}, {16, 16, "GBP"}, {17, 17, "NZD"},
        {18, -1, ""},  {-1, -1, ""},  {INT32_MIN, -1, ""}, {INT32_MAX, -1, ""},
    };
    for (const IndexCase& c : byIndex) {
        EXPECT_EQ(TSTools::FiatIndex(static_cast<fiatTypeE>(c.fiat)), c.index) << c.fiat;
        EXPECT_EQ(TSTools::FiatNameFromId(static_cast<fiatTypeE>(c.fiat)), c.name) << c.fiat;
    }

    struct NameCase {
        std::string code;
        int fiat;
    };
    const NameCase byName[] = {
        {"EUR", 0},
        {"USD", 1},
        {"NZD", 17},
        {"usd", 18},                  // case matters
        {"Usd", 18},
        {"US", 18},
        {"USDX", 18},
        {std::string("USD\0", 4), 18}, // equal length is part of equality
        {"", 18},
    };
    for (const NameCase& c : byName) {
        EXPECT_EQ(TSTools::FiatIdFromName(c.code), c.fiat) << c.code;
    }
}

TEST(Standards, NamesBothWays) {
    const char* names[16] = {"", "ERC20", "BEP2", "NATIVE", "SPL", "ERC721", "SPLNFT", "TRC10",
                             "NATIVENFT", "", "", "", "", "", "", "ANY"};
    for (uint32_t s = 0; s < 16; ++s) {
        const walletTypeE field = WT(s << 25);
        EXPECT_EQ(TSTools::subtypeToName(field), names[s]) << s;
        // Other bits of the code play no part.
        EXPECT_EQ(TSTools::subtypeToName(WT(field | 0xe1fff000u)), names[s]) << s;
        if (names[s][0] != '\0') {
            EXPECT_EQ(static_cast<uint32_t>(TSTools::subtypeFromName(names[s])), s << 25) << names[s];
        }
    }

    struct Case {
        const char* name;
        uint32_t field;
    };
    const Case cases[] = {
        {"spl", 0x8000000},        {"Erc721", 0xa000000}, {"nativeNft", 0x10000000},
        {"any", 0x1e000000},       {"trc10", 0xe000000},  {"bep2", 0x4000000},
        {"", 0},                   {"ERC 20", 0},         {"ERC20 ", 0},
        {"ERC", 0},                {"EUR", 0},            {"ERC20~", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<uint32_t>(TSTools::subtypeFromName(c.name)), c.field) << c.name;
    }
    EXPECT_EQ(TSTools::subtypeToName(WT(0x3e000000)), "ANY");
}

TEST(ExpandedName, ParentInternalName) {
    struct Case {
        uint32_t type;
        const char* name;
    };
    const Case cases[] = {
        {0x23002000, "MATIC"},     // token: its chain's internal name
        {0x1002000, "MATIC"},
        {0x6, "XRP"},
        {0x28121000, "VLS"},
        {0x2a0c0000, "VLX"},
        {0x1023000, "ETHCUSTOM"},  // every user network
        {0x23023000, "ETHCUSTOM"}, // and every token on one
        {0x41023000, "ETHCUSTOM"},
        {0x41000000, ""},          // a test network has no row
        {0x1fe0001, ""},
        {0x2, ""},
        {0xffffffff, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSTools::parentInternalName(WT(c.type)), c.name) << std::hex << c.type;
    }
}

TEST(ExpandedName, FromType) {
    struct Case {
        uint32_t type;
        const char* address;
        const char* chainId;
        const char* name;
    };
    const Case cases[] = {
        {0x1003000, "", "", "BSC"},
        {0x140000, "", "", "CRORG"},
        {0x101000, "", "", "KSM"},
        {0x1000000, "", "5", "ETH"},                          // chain id only for user networks
        {0x23002000, "0xAbCdEf0123456789", "", "MATIC~ERC20~0xAbCdEf0123456789"},
        {0x23000000, "", "", "ETH~ERC20~"},                    // empty address keeps its "~"
        {0x1021000, "", "97", "ETHCUSTOM_97"},
        {0x1021000, "", "", "ETHCUSTOM"},
        {0x23023000, "0xabc", "1337", "ETHCUSTOM_1337~ERC20~0xabc"},
        {0x2e0a0000, "1002000", "", "TRX~TRC10~1002000"},
        {0x3000000, "0xabc", "", ""},                          // standard without the custom bit
        {0x3000000, "", "", ""},
        {0x21000000, "0xabc", "", "ETH"},                      // custom bit, no standard
        {0x33000000, "0xabc", "", "ETH"},                      // unassigned standard 9
        {0x3f000000, "0xabc", "", "ETH~ANY~0xabc"},
        {0x41000000, "", "", ""},                              // test network: no row
        {0x1fe0010, "", "", "FIAT~GBP"},
        {0x1fe0000, "0xabc", "7", "FIAT~EUR"},
        {0x1fe0011, "", "", "FIAT~NZD"},
        {0x1fe0012, "", "", ""},
        {0xffffffff, "", "", ""},
        {0xfffffffe, "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSTools::WalletExpandedNameFromType(WT(c.type), c.address, c.chainId), c.name) << std::hex << c.type;
    }
}

TEST(ExpandedName, TypeWithoutAddress) {
    struct Case {
        uint32_t type;
        const char* chainId;
        const char* name;
    };
    const Case cases[] = {
        {0x3000000, "", "ETH~ERC20"},  // named even without the custom bit
        {0x23002000, "", "MATIC~ERC20"},
        {0x23023000, "1337", "ETHCUSTOM_1337~ERC20"},
        {0x1023000, "1337", "ETHCUSTOM_1337"},
        {0x2e0a0000, "", "TRX~TRC10"},
        {0x3f000000, "", "ETH~ANY"},
        {0x33000000, "", "ETH"},
        {0x1003000, "", "BSC"},
        {0x1fe0001, "", ""},           // no fiat branch here
        {0x41000000, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSTools::WalletExpandedTypeFromType(WT(c.type), c.chainId), c.name) << std::hex << c.type;
    }
}

TEST(ExpandedName, Parse) {
    struct Case {
        std::string name;
        bool ok;
        uint32_t type;       // when ok
        const char* address; // after the call; starts as kUntouched
        const char* chainId; // after the call; starts as kUntouched
    };
    const Case cases[] = {
        {"matic~erc20~0xAbCdEf0123", true, 0x23002000, "0xAbCdEf0123", ""},
        {"MATIC~ERC20~0xAbCdEf0123", true, 0x23002000, "0xAbCdEf0123", ""},
        {"ETH~ERC20", true, 0x23000000, "", ""},
        {"ETH~ERC20~", true, 0x23000000, "", ""},
        {"ETH~ERC20~0xa~extra", true, 0x23000000, "0xa", ""},   // parts after the third ignored
        {"ETH~ERC721~0xa", true, 0x2b000000, "0xa", ""},
        {"ETH~ANY~0xabc", false, 0, "", kUntouched},            // no row has the standard ANY
        {"ETH~FOO~0xabc", false, 0, "", kUntouched},            // names no standard
        {"ETH~~0xabc", false, 0, "", kUntouched},
        {"TRX~ERC20~TXyz", true, 0x220a0000, "TXyz", ""},       // Tron TRC-20 tokens
        {"TRX~TRC10~1002000", true, 0x2e0a0000, "1002000", ""},
        {"VLX~ERC721~0xa", true, 0x2a0c0000, "0xa", ""},
        {"VLS~SPL~mint", true, 0x28121000, "mint", ""},
        {"VLX~SPL~mint", false, 0, "", kUntouched},             // SPL lives on Velas native (VLS)
        {"ADA~NATIVENFT~policy", true, 0x300e0000, "policy", ""},
        {"SOL~splnft~mint", true, 0x2c120000, "mint", ""},
        {"BNB~BEP2~TOK-123", true, 0x24080000, "TOK-123", ""},
        {"BTC~ERC20~x", false, 0, "", kUntouched},
        {"ETHCUSTOM_1337~ERC20~0xabc", true, 0x23020000, "0xabc", "1337"},
        {"ETHCUSTOM~ERC721~0xabc", false, 0, "", kUntouched},   // no such row
        {"MATIC", true, 0x1002000, "", ""},
        {"matic", true, 0x1002000, "", ""},
        {"POL", false, 0, "", kUntouched},                      // short names are not internal names
        {"BNB", true, 0x80000, "", ""},                         // the Beacon Chain, not BNB Smart Chain
        {"BSC", true, 0x1003000, "", ""},
        {"CRO", true, 0x1006000, "", ""},                       // Cronos, not Crypto.org
        {"CRORG", true, 0x140000, "", ""},
        {"VLX", true, 0xc0000, "", ""},
        {"VLS", true, 0x121000, "", ""},
        {"XRP", true, 0x6, "", ""},
        {"TON", true, 0x160000, "", ""},
        {"ETHCUSTOM", true, 0x1020000, "", ""},
        {"ETHCUSTOM_1337", true, 0x1020000, "", "1337"},
        {"ETHCUSTOM_", true, 0x1020000, "", ""},
        {"ETH_5", true, 0x1000000, "", "5"},                    // the chain id is passed on as text
        {"ETH ", false, 0, "", kUntouched},                     // no trimming
        {"FIAT~EUR", true, 0x1fe0000, "", kUntouched},          // fiat leaves the chain id alone
        {"FIAT~GBP", true, 0x1fe0010, "", kUntouched},
        {"FIAT~NZD~x", true, 0x1fe0011, "", kUntouched},
        {"FIAT~eur", false, 0, "", kUntouched},                 // fiat codes are case-sensitive
        {"fiat~EUR", false, 0, "", kUntouched},                 // so is the prefix; EUR names no standard
        {"FIAT", false, 0, "", kUntouched},
        {"FIAT~", false, 0, "", kUntouched},
        {"FIAT~XXX", false, 0, "", kUntouched},
        {"~ERC20~0xabc", false, 0, "", kUntouched},
        {"~", false, 0, "", kUntouched},
        {"_1337", false, 0, "", kUntouched},
        {"", false, 0, kUntouched, kUntouched},                 // nothing touched at all
    };
    for (const Case& c : cases) {
        walletTypeE type = WT(0xdeadbeef);
        std::string address = kUntouched;
        std::string chainId = kUntouched;
        EXPECT_EQ(TSTools::WalletTypeAddressFromExpandedName(c.name, &type, &address, &chainId), c.ok) << c.name;
        EXPECT_EQ(static_cast<uint32_t>(type), c.ok ? c.type : 0xdeadbeefu) << c.name;
        EXPECT_EQ(address, c.address) << c.name;
        EXPECT_EQ(chainId, c.chainId) << c.name;
    }
}

TEST(ExpandedName, ParseWithoutOptionalOutputs) {
    walletTypeE type = WT(0);
    EXPECT_TRUE(TSTools::WalletTypeAddressFromExpandedName("ETHCUSTOM_1337~ERC20~0xabc", &type, nullptr, nullptr));
    EXPECT_EQ(static_cast<uint32_t>(type), 0x23020000u);
    EXPECT_TRUE(TSTools::WalletTypeAddressFromExpandedName("FIAT~USD", &type, nullptr, nullptr));
    EXPECT_EQ(static_cast<uint32_t>(type), 0x1fe0001u);

    std::string address = kUntouched;
    std::string chainId = kUntouched;
    EXPECT_FALSE(TSTools::WalletTypeAddressFromExpandedName("ETH~ERC20~0xabc", nullptr, &address, &chainId));
    EXPECT_EQ(address, kUntouched);
    EXPECT_EQ(chainId, kUntouched);
}

// Every row of the table has an expanded name, and reading it back gives the
// row again: internal names are unique, the chain rows come before the token
// rows, and no two token rows share both parent and standard.
TEST(ExpandedName, RoundTripEveryRow) {
    const char* addresses[] = {"0xAbCdEf0123456789aBcDeF0123456789AbCdEf01", ""};
    for (const cryptoDetailsRowS& row : TSTools::cryptoDetails) {
        for (const char* address : addresses) {
            const std::string name = TSTools::WalletExpandedNameFromType(row.type, address, "");
            ASSERT_FALSE(name.empty()) << std::hex << row.type;
            walletTypeE type = WT(0);
            std::string back;
            std::string chainId = kUntouched;
            ASSERT_TRUE(TSTools::WalletTypeAddressFromExpandedName(name, &type, &back, &chainId)) << name;
            EXPECT_EQ(type, row.type) << name;
            EXPECT_EQ(back, (row.type & WalletTypeMask::Custom) ? address : "") << name;
            EXPECT_EQ(chainId, "") << name;
        }
    }
}

TEST(ExpandedName, RoundTripUserNetworksKeepTheChainIdApart) {
    // A user network's index in the code is not part of its name: the chain
    // id travels as text, and the name reads back as the table's row.
    struct Case {
        uint32_t type;
        uint32_t readBack;
    };
    const Case cases[] = {
        {0x1020000, 0x1020000},
        {0x1021000, 0x1020000},
        {0x23020000, 0x23020000},
        {0x23023000, 0x23020000},
    };
    for (const Case& c : cases) {
        const std::string name = TSTools::WalletExpandedNameFromType(WT(c.type), "0xabc", "1337");
        walletTypeE type = WT(0);
        std::string address;
        std::string chainId;
        ASSERT_TRUE(TSTools::WalletTypeAddressFromExpandedName(name, &type, &address, &chainId)) << name;
        EXPECT_EQ(static_cast<uint32_t>(type), c.readBack) << name;
        EXPECT_EQ(chainId, "1337") << name;
    }
}

TEST(ExpandedName, RoundTripEveryFiat) {
    for (int f = 0; f < TSTools::FiatTypeCount(); ++f) {
        const walletTypeE code = WT(0x1fe0000u | static_cast<uint32_t>(f));
        const std::string name = TSTools::WalletExpandedNameFromType(code, "", "");
        EXPECT_EQ(name, std::string("FIAT~") + TSTools::fiats[f].code);
        walletTypeE type = WT(0);
        ASSERT_TRUE(TSTools::WalletTypeAddressFromExpandedName(name, &type, nullptr, nullptr)) << name;
        EXPECT_EQ(type, code) << name;
        EXPECT_EQ(TSTools::FiatIdFromName(TSTools::FiatNameFromId(static_cast<fiatTypeE>(f))), f);
    }
}

} // namespace
