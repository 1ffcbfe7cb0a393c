// The device's 8-character vocabularies.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shared/tools/TSTools.h"

namespace {

// Names that are close to a table's but not equal: case, length, a NUL.
const std::string kNearMisses[] = {
    "", "SHA2_25", "SHA2_2566", "sha2_256", std::string("SHA2_256\0", 9), std::string("SHA2\0" "256", 8),
    "CHANGE0", "change01", "Bech32", "bch1____", "CERT000", "CERT00000", "ED25519S", "aes256_1",
};

TEST(ExchangeSignatures, BothWays) {
    struct Case {
        const char* name;
        int type;
    };
    const Case cases[] = {
        {"CHANGE01", 0}, {"CHGNOW01", 1}, {"CHGHER01", 2}, {"URL_REF1", 3},
    };
    ASSERT_EQ(TSTools::ExchangeSignaturesCount(), 4);
    for (const Case& c : cases) {
        EXPECT_EQ(TSTools::ExchangeSignatureType(c.name), c.type) << c.name;
        EXPECT_EQ(TSTools::ExchangeSignatureName(static_cast<exchangeSigTypeE>(c.type)), c.name);
        EXPECT_STREQ(TSTools::exchangeSigIds[c.type], c.name);
    }
    for (const std::string& name : kNearMisses) {
        EXPECT_EQ(TSTools::ExchangeSignatureType(name), EST_unknown) << name;
    }
    EXPECT_EQ(TSTools::ExchangeSignatureType("url_ref1"), EST_unknown);
    for (int t : {4, -1, 100}) {
        EXPECT_EQ(TSTools::ExchangeSignatureName(static_cast<exchangeSigTypeE>(t)), "") << t;
    }
}

TEST(ExchangeSignatures, IdToString) {
    struct Case {
        unsigned long long id;
        std::string text;
    };
    const Case cases[] = {
        // Names read as little-endian 64-bit numbers (Python: struct.unpack("<Q", name)).
        {0x314645525F4C5255ull, "URL_REF1"},
        {0x313045474E414843ull, "CHANGE01"},
        {0, ""},
        {0x434241ull, "ABC"},                     // ends at the first zero byte
        {0x4100ull, ""},                          // even when text follows it
        {0xFF00000000000041ull, "A"},
        {0xFFFFFFFFFFFFFFFFull, std::string(8, '\xFF')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSTools::ExchangeIDToString(c.id), c.text) << std::hex << c.id;
    }
}

TEST(AlgorithmNames, PublicKeyAndSymmetric) {
    EXPECT_EQ(TSTools::PubkeyAlgoCount(), 2);
    EXPECT_EQ(TSTools::PubkeyAlgoType("ECDSAsec"), 0);
    EXPECT_EQ(TSTools::PubkeyAlgoType("ED25519s"), 1);
    EXPECT_STREQ(TSTools::publicCryptoIDs[0], "ECDSAsec");
    EXPECT_STREQ(TSTools::publicCryptoIDs[1], "ED25519s");
    EXPECT_EQ(TSTools::SymmetricalAlgoCount(), 1);
    EXPECT_EQ(TSTools::SymmetricalAlgoType("AES256_1"), 0);
    EXPECT_STREQ(TSTools::symmetricCryptoIDs[0], "AES256_1");
    for (const std::string& name : kNearMisses) {
        EXPECT_EQ(TSTools::PubkeyAlgoType(name), 2) << name;
        EXPECT_EQ(TSTools::SymmetricalAlgoType(name), 1) << name;
    }
}

TEST(AlgorithmNames, Hashing) {
    struct Case {
        const char* name;
        int type;
    };
    const Case cases[] = {
        {"SHA2_256", 0}, {"RIPEM160", 1}, {"RIPEM256", 2}, {"KECCA256", 3}, {"STRIB256", 4},
        {"SHA3_256", 5}, {"SHA2_512", 6}, // second row of the device's table, value 6
        {"GROES512", 7}, {"BLAKE2B_", 8},
    };
    ASSERT_EQ(TSTools::HashingAlgoCount(), 9);
    for (const Case& c : cases) {
        EXPECT_EQ(TSTools::HashingAlgoType(c.name), c.type) << c.name;
    }
    // The table keeps the device's row order.
    const char* rows[9] = {"SHA2_256", "SHA2_512", "RIPEM160", "RIPEM256", "KECCA256",
                           "STRIB256", "SHA3_256", "GROES512", "BLAKE2B_"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_STREQ(TSTools::hashingAlgoIDs[i], rows[i]);
    }
    for (const std::string& name : kNearMisses) {
        EXPECT_EQ(TSTools::HashingAlgoType(name), HA_unknown) << name;
    }
    EXPECT_EQ(TSTools::HashingAlgoType("BLAKE2B"), HA_unknown);
}

TEST(AddressTypes, BothWays) {
    struct Case {
        const char* name;
        int type;
    };
    const Case cases[] = {
        {"AddrBase", 1}, {"PubKeyHa", 2}, {"ScriptHa", 3}, {"WPubKeyH", 4}, {"WPubKeyS", 5},
        {"Bech32__", 7}, {"Bch1____", 8}, {"BchPsh1_", 9}, {"AdaByron", 15}, {"AdaShell", 16},
        {"XRipple_", 20}, {"Solana__", 21}, {"SolanaTo", 22}, {"VelasLeg", 23},
    };
    ASSERT_EQ(TSTools::AddressTypeCount(), 14);
    for (const Case& c : cases) {
        EXPECT_EQ(TSTools::AddressType(c.name), c.type) << c.name;
        const char* name = TSTools::AddressName(static_cast<addressTypeE>(c.type));
        ASSERT_NE(name, nullptr) << c.type;
        EXPECT_STREQ(name, c.name);
    }
    for (int t : {0, 6, 10, 11, 12, 13, 14, 17, 18, 19, 24, 25, 255}) {
        EXPECT_EQ(TSTools::AddressName(static_cast<addressTypeE>(t)), nullptr) << t;
    }
    for (const std::string& name : kNearMisses) {
        EXPECT_EQ(TSTools::AddressType(name), AT_errType) << name;
    }
    EXPECT_EQ(TSTools::AddressType("Bech32"), AT_errType);
    EXPECT_EQ(TSTools::AddressType("Bech32__"), AT_B32);
}

TEST(DeviceData, BothWays) {
    EXPECT_EQ(TSTools::DeviceDataTypeCount(), 1);
    EXPECT_EQ(TSTools::DeviceDataType("CERT0000"), DDT_certificate);
    EXPECT_STREQ(TSTools::DeviceDataName(DDT_certificate), "CERT0000");
    EXPECT_STREQ(TSTools::deviceDataTypeNames[0], "CERT0000");
    EXPECT_EQ(TSTools::DeviceDataName(DDT_unknown), nullptr);
    EXPECT_EQ(TSTools::DeviceDataName(static_cast<deviceDataTypeE>(-1)), nullptr);
    for (const std::string& name : kNearMisses) {
        EXPECT_EQ(TSTools::DeviceDataType(name), DDT_unknown) << name;
    }
}

} // namespace
