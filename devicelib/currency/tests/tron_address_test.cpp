// Tron addresses and the answers of CurrencyTron that need no transaction:
// Base58Check and hexadecimal forms, the token-text classification, address
// kinds and size estimates. Addresses come from data/tron_transactions.py
// (Base58Check written from its definition, anchored on the public all-zero
// address T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb and the USDT TRC-20 contract).
#include "devicelib/currency/CurrencyTron.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

struct AddressRow {
    std::vector<uint8_t> bytes;
    std::string text;
};

std::vector<AddressRow> ReadAddresses()
{
    std::ifstream file("data/tron_addresses.txt");
    EXPECT_TRUE(file.good()) << "missing fixture data/tron_addresses.txt";
    std::vector<AddressRow> rows;
    std::string hex, text;
    while (file >> hex >> text)
        rows.push_back({TSTools::DecodeHex(hex), text});
    EXPECT_EQ(rows.size(), 7u);
    return rows;
}

uint8_t Kind(const std::string& text) { return CurrencyTron::InputKind(text.c_str(), uint32_t(text.size())); }

uint32_t Size(const CurrencyTron& tron, uint8_t signedFlag, uint8_t kind, uint32_t* result)
{
    tronSizeParametersS tronForm{signedFlag, kind, result};
    sizeParametersS record{};
    std::memcpy(&record, &tronForm, sizeof tronForm);
    return tron.TransactionSize(record);
}

} // namespace

TEST(CurrencyTronAddress, ZeroAddressIsThePublicOne)
{
    std::vector<uint8_t> zero(21, 0);
    zero[0] = 0x41;
    EXPECT_EQ(CurrencyTron::EncodeAddress(zero), "T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb");
    EXPECT_EQ(CurrencyTron::DecodeAddress("T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb"), zero);
    EXPECT_EQ(CurrencyTron::AddressToHex("T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb"),
              "410000000000000000000000000000000000000000");
}

TEST(CurrencyTronAddress, BothFormsAgreeWithTheFixture)
{
    CurrencyTron tron(false);
    for (const AddressRow& row : ReadAddresses()) {
        const std::string hex = TSTools::MakeHex(row.bytes, false);
        EXPECT_EQ(CurrencyTron::EncodeAddress(row.bytes), row.text);
        EXPECT_EQ(CurrencyTron::DecodeAddress(row.text), row.bytes);
        EXPECT_EQ(CurrencyTron::AddressToHex(row.text), hex);
        EXPECT_EQ(CurrencyTron::AddressFromHex(hex), row.text);
        EXPECT_EQ(CurrencyTron::AddressFromHex(TSTools::MakeHex(row.bytes, true)), row.text);
        EXPECT_EQ(tron.AddressType(row.text), AT_PKH) << row.text;
        EXPECT_EQ(tron.ValidatedAddress(row.text.c_str()), row.text);
        // AddressToType: a valid text stays, the hexadecimal form becomes the text,
        // whatever kind is asked for.
        EXPECT_EQ(tron.AddressToType(row.text, AT_errType, ""), row.text);
        EXPECT_EQ(tron.AddressToType(hex, AT_PKH, ""), row.text);
        EXPECT_EQ(Kind(row.text), kTronKindTrc20);
        EXPECT_EQ(Kind(hex), kTronKindTrc20);
    }
}

TEST(CurrencyTronAddress, RefusedTexts)
{
    CurrencyTron tron(false);
    const std::string good = "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t";
    std::string badChecksum = good;
    badChecksum.back() = badChecksum.back() == 't' ? 'u' : 't';

    // A correct Base58Check text with another version byte (Bitcoin's 0x00).
    std::vector<uint8_t> bitcoin(21, 0x11);
    bitcoin[0] = 0x00;
    const std::string otherVersion = CurrencyTron::EncodeAddress(bitcoin);
    ASSERT_FALSE(otherVersion.empty());
    EXPECT_EQ(CurrencyTron::DecodeAddress(otherVersion), bitcoin);

    struct Case {
        std::string text;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {badChecksum, "checksum"},
        {good + "1", "26 bytes decoded"},
        {"0" + good.substr(1), "outside the alphabet"},
        {otherVersion, "not 0x41"},
        {good.substr(0, 25), "25 characters: not decoded at all"},
        {std::string(65, '1'), "longer than 64"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tron.AddressType(c.text), AT_errType) << c.why;
        EXPECT_EQ(tron.ValidatedAddress(c.text.c_str()), "") << c.why;
        EXPECT_EQ(tron.AddressToType(c.text, AT_PKH, ""), "") << c.why;
    }
    EXPECT_TRUE(CurrencyTron::DecodeAddress(badChecksum).empty());
    EXPECT_EQ(CurrencyTron::AddressToHex(badChecksum), "");
    EXPECT_EQ(CurrencyTron::AddressFromHex("41a614f803"), "");
    EXPECT_EQ(CurrencyTron::AddressFromHex("zz"), "");
    EXPECT_EQ(CurrencyTron::EncodeAddress(std::vector<uint8_t>(20, 0x41)), "");
    EXPECT_EQ(tron.ValidatedAddress(nullptr), "");
}

TEST(CurrencyTronAddress, InputKind)
{
    struct Case {
        std::string text;
        uint8_t kind;
        const char* why;
    } cases[] = {
        {"1002000", kTronKindTrc10, "TRC-10 id"},
        {"100200", 255, "6 digits"},
        {"10020000", 255, "8 digits"},
        {"100200a", 255, "7 characters, not all digits"},
        {"41" + std::string(40, 'z'), kTronKindTrc20, "42 characters starting 41: the rest is not checked"},
        {"42" + std::string(40, '0'), 255, "42 characters not starting 41"},
        {"TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t", kTronKindTrc20, "Base58Check contract"},
        {"TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6u", 255, "bad checksum"},
        {"USDT", 255, "a ticker"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kind(c.text), c.kind) << c.why;

    EXPECT_EQ(CurrencyTron::InputKind(nullptr, 5), 0);
    EXPECT_EQ(CurrencyTron::InputKind("1002000", 0), 0);
    EXPECT_EQ(CurrencyTron::InputKind("\0" "1002000", 8), 0);
    // A length that also counts the terminating NUL.
    EXPECT_EQ(CurrencyTron::InputKind("1002000", 8), kTronKindTrc10);
}

TEST(CurrencyTronAddress, FixedAnswersOfTheSlots)
{
    CurrencyTron main(false), test(true);
    EXPECT_EQ(main.Name(), "TRX");
    EXPECT_EQ(test.Name(), "TRX-T");
    EXPECT_TRUE(main.IsBuiltIn());
    EXPECT_FALSE(main.IsUtxoCoin());
    EXPECT_FALSE(main.IsAccountCoin());
    EXPECT_FALSE(main.UsesEd25519());
    EXPECT_EQ(main.WalletAddressTypes(), std::vector<uint8_t>{AT_PKH});
    EXPECT_EQ(main.DestinationAddressTypes(), std::vector<uint8_t>{AT_PKH});
}

TEST(CurrencyTronAddress, SizeEstimates)
{
    CurrencyTron tron(false);
    struct Case {
        uint8_t signedFlag, kind;
        uint32_t size;
    } cases[] = {
        {0, kTronKindTrx, 148}, {0, kTronKindTrc10, 162}, {0, kTronKindTrc20, 211}, {0, kTronKindOther, 44},
        {1, kTronKindTrx, 217}, {1, kTronKindTrc10, 231}, {1, kTronKindTrc20, 280}, {1, 7, 113},
    };
    for (const Case& c : cases) {
        uint32_t result = 0;
        EXPECT_EQ(Size(tron, c.signedFlag, c.kind, &result), c.size);
        EXPECT_EQ(result, c.size);
        EXPECT_EQ(Size(tron, c.signedFlag, c.kind, nullptr), c.size);
    }
}
