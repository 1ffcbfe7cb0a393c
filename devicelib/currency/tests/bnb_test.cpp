// The BNB Beacon Chain currency: its fixed answers, and the conversion between
// Beacon Chain addresses and 20-byte accounts. Addresses come from
// data/bnb_addresses.py (Bech32 of BIP 173 written from its definition; the
// key case is the program of BIP 173's example address).
#include "devicelib/currency/CurrencyBnb.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "devicelib/currency/Bech32.h"

namespace {

struct AddressCase {
    std::vector<uint8_t> key; // empty for an account row
    std::vector<uint8_t> account;
    std::string mainAddress;
    std::string testAddress;
};

std::vector<AddressCase> ReadAddresses()
{
    std::ifstream file("data/bnb_addresses.txt");
    EXPECT_TRUE(file.good()) << "missing fixture data/bnb_addresses.txt";
    std::vector<AddressCase> cases;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream in(line);
        std::string kind, key, account;
        AddressCase c;
        in >> kind;
        if (kind == "key") {
            in >> key;
            c.key = TSTools::DecodeHex(key);
        }
        in >> account >> c.mainAddress >> c.testAddress;
        c.account = TSTools::DecodeHex(account);
        cases.push_back(c);
    }
    EXPECT_EQ(cases.size(), 5u);
    return cases;
}

std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

} // namespace

TEST(CurrencyBnb, FixedAnswersOfTheSlots)
{
    CurrencyBnb main(false), test(true);
    EXPECT_EQ(main.Name(), "BNB");
    EXPECT_EQ(test.Name(), "BNB-T");
    EXPECT_TRUE(main.IsBuiltIn());
    EXPECT_FALSE(main.IsUtxoCoin());
    EXPECT_TRUE(main.IsAccountCoin());
    EXPECT_FALSE(main.UsesEd25519());
    EXPECT_EQ(main.WalletAddressTypes(), std::vector<uint8_t>{AT_B32});
    EXPECT_EQ(main.DestinationAddressTypes(), std::vector<uint8_t>{AT_B32});
    EXPECT_EQ(main.AddressPrefix(), "bnb");
    EXPECT_EQ(test.AddressPrefix(), "tbnb");
    EXPECT_EQ(main.TransactionSize(sizeParametersS{1, 1, 0, 1, nullptr, nullptr, nullptr}), 0u);

    // No address check at all: any text is kind 7 and passes unchanged.
    for (const char* text : {"", "not an address", "bnb1qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq38lnxn", "0x12"}) {
        EXPECT_EQ(main.AddressType(text), AT_B32) << text;
        EXPECT_EQ(main.ValidatedAddress(text), text);
        EXPECT_EQ(main.AddressToType(text, AT_PKH, ""), text);
    }
    EXPECT_EQ(main.ValidatedAddress(nullptr), "");
}

TEST(CurrencyBnb, TransactionSlotsRefuse)
{
    CurrencyBnb bnb(false);
    const uint8_t bytes[] = {0x0a, 0x02, 0x01, 0x02};

    // The parse slot answers 0, the "does not parse" length, so that signing
    // never goes ahead; the record stays as the caller prepared it.
    parsedTransactionS parsed;
    parsed.valid = 7;
    parsed.currencyName = "prepared";
    EXPECT_EQ(bnb.ParseTransaction(bytes, sizeof bytes, &parsed, false, nullptr, uint256_t(1), nullptr), 0u);
    EXPECT_EQ(bnb.ParseTransaction(bytes, sizeof bytes, &parsed, true, nullptr, uint256_t(1), "X"), 0u);
    EXPECT_EQ(parsed.valid, 7);
    EXPECT_EQ(parsed.currencyName, "prepared");
    EXPECT_EQ(bnb.ParseTransaction(nullptr, 0, nullptr, false, nullptr, uint256_t(1), nullptr), 0u);

    char id[65] = {};
    uint32_t idLength = sizeof id;
    EXPECT_EQ(bnb.TransactionIdFromData(bytes, sizeof bytes, id, &idLength), EC_INS_NOT_SUPPORTED);

    std::vector<uint8_t> out;
    generateTransactionParameters request{};
    EXPECT_EQ(bnb.GenerateUnsignedTransaction("bnb1x", &out, &request, {}), EC_INS_NOT_SUPPORTED);
    EXPECT_TRUE(out.empty());
}

TEST(CurrencyBnb, AccountsAndAddressesAgreeWithTheFixture)
{
    CurrencyBnb main(false), test(true);
    for (const AddressCase& c : ReadAddresses()) {
        if (!c.key.empty()) {
            EXPECT_EQ(main.AccountToAddress(c.key, false), c.mainAddress);
            EXPECT_EQ(test.AccountToAddress(c.key, false), c.testAddress);
        }
        EXPECT_EQ(main.AccountToAddress(c.account, true), c.mainAddress);
        EXPECT_EQ(test.AccountToAddress(c.account, true), c.testAddress);
        EXPECT_EQ(main.AddressToAccount(c.mainAddress), c.account);
        EXPECT_EQ(test.AddressToAccount(c.testAddress), c.account);
        // The prefix is compared without regard to case, and Bech32 allows an
        // all-upper-case text.
        EXPECT_EQ(main.AddressToAccount(Upper(c.mainAddress)), c.account);
        // The other network's address stops at the prefix.
        EXPECT_TRUE(main.AddressToAccount(c.testAddress).empty()) << c.testAddress;
        EXPECT_TRUE(test.AddressToAccount(c.mainAddress).empty()) << c.mainAddress;
    }
}

TEST(CurrencyBnb, AccountToAddressTakesTheFirstTwentyBytes)
{
    CurrencyBnb bnb(false);
    const std::vector<uint8_t> account = TSTools::DecodeHex("1996ef71fd6984ef40b48317407ea18484343d13");
    const std::string address = "bnb1rxtw7u0adxzw7s95svt5ql4psjzrg0gnjzrvh9";

    std::vector<uint8_t> longer = account;
    longer.insert(longer.end(), {0xff, 0xee});
    EXPECT_EQ(bnb.AccountToAddress(longer, true), address);

    // A shorter input is filled up with zero bytes.
    std::vector<uint8_t> shorter(account.begin(), account.begin() + 5);
    std::vector<uint8_t> filled = shorter;
    filled.resize(20, 0);
    EXPECT_EQ(bnb.AccountToAddress(shorter, true), bnb.AccountToAddress(filled, true));
    EXPECT_EQ(bnb.AddressToAccount(bnb.AccountToAddress(shorter, true)), filled);
    EXPECT_EQ(bnb.AccountToAddress({}, true), "bnb1qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq38lnxn");
}

TEST(CurrencyBnb, AddressToAccountRefusals)
{
    CurrencyBnb bnb(false);
    const std::string good = "bnb1rxtw7u0adxzw7s95svt5ql4psjzrg0gnjzrvh9";
    std::string badChecksum = good;
    badChecksum.back() = badChecksum.back() == 'q' ? 'p' : 'q';
    for (const std::string& text : {std::string(), std::string("bn"), std::string("cosmos1xyz"), badChecksum,
                                    std::string("bnb1"), std::string("bnb1qqqqqq")})
        EXPECT_TRUE(bnb.AddressToAccount(text).empty()) << text;

    // Only the first three characters are held against the prefix: a longer
    // Bech32 prefix that starts with "bnb" is decoded under its own prefix.
    std::vector<uint8_t> values;
    const std::vector<uint8_t> account = TSTools::DecodeHex("1996ef71fd6984ef40b48317407ea18484343d13");
    ConvertBits(8, 5, true, &values, account);
    const std::string longerPrefix = Bech32Encode("bnbx", values, BECH32_BECH32);
    ASSERT_EQ(longerPrefix.rfind("bnbx1", 0), 0u);
    EXPECT_EQ(bnb.AddressToAccount(longerPrefix), account);
}
