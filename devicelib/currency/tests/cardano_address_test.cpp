// Cardano addresses and key material: CIP-19's test vectors, Byron (Icarus)
// envelopes and the refusals, against data/cardano_addresses.py, which
// derives every text independently (hashlib BLAKE2b-224 and SHA3-256, BIP 173
// Bech32, CBOR, CRC-32 and Base58 written from their definitions).
#include "devicelib/currency/CurrencyCardano.h"

#include <gtest/gtest.h>

#include "devicelib/currency/Bech32.h"
#include "devicelib/currency/CurrencyCardanoCustom.h"
#include "devicelib/currency/tests/CardanoTestSupport.h"

namespace {

using namespace CardanoTest;

constexpr uint8_t kKeyMaterial = 1, kByron = 15, kBase = 16, kEnterprise = 17, kReward = 18, kInvalid = 24;

const CurrencyCardano& Main()
{
    static const CurrencyCardano currency(false);
    return currency;
}

const CurrencyCardano& Testnet()
{
    static const CurrencyCardano currency(true);
    return currency;
}

const CurrencyCardano& On(bool testNetwork) { return testNetwork ? Testnet() : Main(); }

// CIP-19, "Test vectors": the key-hash base (type-00), enterprise (type-06)
// and stake (type-14) addresses of its keys, on both networks, derived from
// key material that holds those keys.
TEST(CardanoAddress, Cip19VectorsFromKeyMaterial)
{
    const AddressFixtures& f = Addresses();
    const std::string& key = f.keys.at("cip19");
    const auto& rows = f.addr.at("cip19");
    for (const bool test : {false, true}) {
        const std::string net = test ? "test " : "main ";
        for (const uint8_t kind : {kBase, kEnterprise, kReward, kByron}) {
            SCOPED_TRACE(net + std::to_string(kind));
            const std::string& expected = rows.at(net + std::to_string(kind));
            EXPECT_EQ(On(test).AddressToType(key, kind, ""), expected);
            EXPECT_EQ(On(test).AddressType(expected), kind);
            // Every form on the other network is foreign.
            EXPECT_EQ(On(!test).AddressType(expected), kInvalid);
        }
    }
    EXPECT_EQ(rows.at("main 16"),
              "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x");
    EXPECT_EQ(rows.at("test 18"), "stake_test1uqehkck0lajq8gr28t9uxnuvgcqrc6070x3k9r8048z8y5gssrtvn");
}

// The forms of a second key material, Byron (Icarus) envelopes among them.
TEST(CardanoAddress, WalletFormsMatchIndependentDerivation)
{
    const AddressFixtures& f = Addresses();
    const std::string& key = f.keys.at("wallet");
    EXPECT_EQ(key, Wallet().KeyMaterial());
    for (const auto& [where, text] : f.addr.at("wallet")) {
        SCOPED_TRACE(where);
        const bool test = where.rfind("test", 0) == 0;
        const uint8_t kind = static_cast<uint8_t>(std::stoi(where.substr(5)));
        EXPECT_EQ(On(test).AddressToType(key, kind, ""), text);
        // An address into its own kind is the text unchanged.
        EXPECT_EQ(On(test).AddressToType(text, kind, ""), text);
        std::vector<uint8_t> bytes;
        ASSERT_EQ(On(test).DecodeAddress(text, &bytes), kind);
        EXPECT_EQ(On(test).AddressKind(bytes), kind);
        EXPECT_EQ(On(test).AddressText(bytes), text);
    }
    // Main-network Byron addresses of Icarus wallets read "Ae2", test ones "2cW".
    EXPECT_EQ(f.addr.at("wallet").at("main 15").substr(0, 3), "Ae2");
    EXPECT_EQ(f.addr.at("wallet").at("test 15").substr(0, 3), "2cW");
}

TEST(CardanoAddress, KindsOfGivenTexts)
{
    const AddressFixtures& f = Addresses();
    ASSERT_GE(f.checks.size(), 20u);
    for (const AddressFixtures::Check& c : f.checks) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(On(c.testNetwork).AddressType(c.text), c.type);
        EXPECT_EQ(On(c.testNetwork).ValidatedAddress(c.text.c_str()), c.type == kInvalid ? "" : c.text);
    }
}

TEST(CardanoAddress, KeyMaterial)
{
    const std::string key = Addresses().keys.at("wallet");
    const auto& rows = Addresses().addr.at("wallet");
    ASSERT_EQ(key.size(), 128u);
    EXPECT_EQ(Main().AddressType(key), kKeyMaterial);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(Main().DecodeAddress(key, &bytes), kKeyMaterial);
    EXPECT_EQ(bytes.size(), 96u);
    EXPECT_EQ(Main().ValidatedAddress(key.c_str()), rows.at("main 16"));
    EXPECT_EQ(Testnet().ValidatedAddress(key.c_str()), rows.at("test 16"));
    EXPECT_EQ(Main().AddressToType(key, kKeyMaterial, ""), key);

    // Enterprise addresses use only the payment key, reward addresses only
    // the stake key: changing the other key leaves them as they were.
    const Wallet wallet;
    const std::string otherStake = TSTools::Base64Encode(
        Cat({wallet.payment.publicKey, wallet.chainCode, Sha256Of("another stake key")}));
    const std::string otherPayment = TSTools::Base64Encode(
        Cat({Sha256Of("another payment key"), Sha256Of("another chain code"), wallet.stake.publicKey}));
    EXPECT_EQ(Main().AddressToType(otherStake, kEnterprise, ""), rows.at("main 17"));
    EXPECT_EQ(Main().AddressToType(otherStake, kByron, ""), rows.at("main 15"));
    EXPECT_NE(Main().AddressToType(otherStake, kBase, ""), rows.at("main 16"));
    EXPECT_EQ(Main().AddressToType(otherPayment, kReward, ""), rows.at("main 18"));

    // 95 and 97 bytes of Base64 are not key material (nor any address).
    for (const size_t n : {95u, 97u}) {
        const std::string text = TSTools::Base64Encode(std::vector<uint8_t>(n, 0x42));
        EXPECT_EQ(Main().AddressType(text), kInvalid) << n;
    }
}

TEST(CardanoAddress, AddressesAreNeverConverted)
{
    const auto& rows = Addresses().addr.at("wallet");
    EXPECT_EQ(Main().AddressToType(rows.at("main 16"), kReward, ""), "");
    EXPECT_EQ(Main().AddressToType(rows.at("main 15"), kBase, ""), "");
    EXPECT_EQ(Main().AddressToType(rows.at("main 17"), kBase, ""), "");
    EXPECT_EQ(Main().AddressToType("not an address", kBase, ""), "");
    // Key material into a kind Cardano has not.
    EXPECT_EQ(Main().AddressToType(Addresses().keys.at("wallet"), AT_PKH, ""), "");
}

TEST(CardanoAddress, RefusedTexts)
{
    const auto& rows = Addresses().addr.at("wallet");
    std::string upper = rows.at("main 16");
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string mixed = rows.at("main 16");
    mixed[5] = static_cast<char>(std::toupper(static_cast<unsigned char>(mixed[5])));
    std::string typo = rows.at("main 16");
    typo[20] = typo[20] == 'q' ? 'p' : 'q';
    std::string byronTypo = rows.at("main 15");
    byronTypo[10] = byronTypo[10] == 'A' ? 'B' : 'A';
    struct Case {
        std::string text;
        uint8_t type;
        const char* what;
    };
    const Case cases[] = {
        {"", kInvalid, "empty"},
        {"addr1", kInvalid, "prefix only"},
        {typo, kInvalid, "Bech32 checksum"},
        {byronTypo, kInvalid, "Base58 text changed"},
        {mixed, kInvalid, "mixed case (BIP 173)"},
        // BIP 173 allows an all-upper-case text; the prefix compares in lower case.
        {upper, kBase, "upper case"},
        {rows.at("main 15") + "0", kInvalid, "character outside Base58"},
        {std::string("addr1") + std::string(200, 'q'), kInvalid, "too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Main().AddressType(c.text), c.type);
    }
    EXPECT_EQ(Main().ValidatedAddress(nullptr), "");
    EXPECT_EQ(Main().ValidatedAddress(""), "");
}

TEST(CardanoAddress, PrefixesAndAttributes)
{
    EXPECT_EQ(Main().AddressPrefix(0), "addr");
    EXPECT_EQ(Main().AddressPrefix(1), "stake");
    EXPECT_EQ(Testnet().AddressPrefix(0), "addr_test");
    EXPECT_EQ(Testnet().AddressPrefix(1), "stake_test");
    // Pool and DRep ids get no test suffix.
    for (const bool test : {false, true}) {
        EXPECT_EQ(On(test).AddressPrefix(2), "pool");
        EXPECT_EQ(On(test).AddressPrefix(3), "drep");
        EXPECT_EQ(On(test).AddressPrefix(4), "");
    }
    EXPECT_EQ(Main().NetworkAttributes(), Bytes({0xA0}));
    // {2: bytes(CBOR(1097911063))}, the test network's protocol magic.
    EXPECT_EQ(Testnet().NetworkAttributes(), Bytes({0xA1, 0x02, 0x45, 0x1A, 0x41, 0x70, 0xCB, 0x17}));
}

TEST(CardanoAddress, KindOfBytes)
{
    const Bytes hash(28, 0x11);
    struct Case {
        Bytes bytes;
        uint8_t main, test;
        const char* what;
    };
    const Case cases[] = {
        {Cat({{0x61}, hash}), kEnterprise, kInvalid, "enterprise main"},
        {Cat({{0x60}, hash}), kInvalid, kEnterprise, "enterprise test"},
        {Cat({{0xE1}, hash}), kReward, kInvalid, "reward main"},
        {Cat({{0xE0}, hash}), kInvalid, kReward, "reward test"},
        {Cat({{0x01}, hash, hash}), kBase, kInvalid, "base main"},
        {Cat({{0x00}, hash, hash}), kInvalid, kBase, "base test"},
        {Cat({{0x71}, hash}), kInvalid, kInvalid, "script enterprise"},
        {Cat({{0x01}, hash, hash, {0x00}}), kInvalid, kInvalid, "58 bytes"},
        {Bytes(42, 0x82), kInvalid, kInvalid, "42 bytes"},
        {Bytes(), kInvalid, kInvalid, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Main().AddressKind(c.bytes), c.main);
        EXPECT_EQ(Testnet().AddressKind(c.bytes), c.test);
    }
    EXPECT_EQ(Main().AddressText(Cat({{0x71}, hash})), "");
}

TEST(CardanoAddress, ClassAnswers)
{
    const CurrencyCardanoCustom custom(false);
    EXPECT_EQ(Main().Name(), "ADA");
    EXPECT_EQ(Testnet().Name(), "ADA-T");
    EXPECT_EQ(custom.Name(), "ADA");
    EXPECT_TRUE(Main().IsBuiltIn());
    EXPECT_FALSE(Main().IsUtxoCoin());
    EXPECT_TRUE(Main().IsAccountCoin());
    EXPECT_TRUE(Main().UsesEd25519());
    EXPECT_EQ(Main().WalletAddressTypes(), Bytes({15, 16}));
    EXPECT_EQ(custom.WalletAddressTypes(), Bytes({16, 15}));
    EXPECT_EQ(Main().DestinationAddressTypes(), Bytes({15, 16, 17}));
    EXPECT_EQ(custom.DestinationAddressTypes(), Bytes({15, 16, 17}));
    EXPECT_TRUE(Main().RequiredExtraFields().empty());
    const std::string address = Addresses().addr.at("wallet").at("main 16");
    EXPECT_EQ(Main().NormalizedAddress(address), address);

    CurrencyCardano currency(false);
    generateTransactionParameters request{};
    std::vector<uint8_t> out;
    EXPECT_EQ(currency.GenerateUnsignedTransaction(address.c_str(), &out, &request, {}), EC_INS_NOT_SUPPORTED);
    transactionDataS decoded;
    const uint8_t data[] = {0x84, 0xA0, 0xA0};
    EXPECT_FALSE(currency.DecodeTransaction(data, sizeof data, true, &decoded));
}

} // namespace
