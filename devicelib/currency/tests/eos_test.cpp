// The EOS currency: it reads and builds nothing, accepts any text as an
// account and asks for the wallet's "account" extra field.
#include "devicelib/currency/CurrencyEos.h"

#include <gtest/gtest.h>

TEST(CurrencyEos, FixedAnswersOfTheSlots)
{
    CurrencyEos main(false), test(true);
    EXPECT_EQ(main.Name(), "EOS");
    EXPECT_EQ(test.Name(), "EOS-T");
    EXPECT_TRUE(main.IsBuiltIn());
    EXPECT_FALSE(main.IsUtxoCoin());
    EXPECT_FALSE(main.IsAccountCoin());
    EXPECT_FALSE(main.UsesEd25519());
    // 13, then 14; the destination list is the same.
    EXPECT_EQ(main.WalletAddressTypes(), (std::vector<uint8_t>{13, 14}));
    EXPECT_EQ(main.DestinationAddressTypes(), (std::vector<uint8_t>{13, 14}));
    EXPECT_EQ(main.TransactionSize(sizeParametersS{1, 1, 0, 1, nullptr, nullptr, nullptr}), 0u);

    for (const char* text : {"", "eosio.token", "not an account at all!"}) {
        EXPECT_EQ(main.AddressType(text), 13) << text;
        EXPECT_EQ(main.ValidatedAddress(text), text);
        EXPECT_EQ(main.AddressToType(text, 14, ""), text);
    }
    EXPECT_EQ(main.ValidatedAddress(nullptr), "");
}

TEST(CurrencyEos, AccountIsRequiredButNotEnforced)
{
    CurrencyEos eos(false);
    EXPECT_EQ(eos.RequiredExtraFields(), std::vector<std::string>{"account"});
    // The requirement is only stated; the check accepts any map.
    EXPECT_TRUE(eos.ValidateExtraFields({}));
    EXPECT_TRUE(eos.ValidateExtraFields({{"memo", "x"}}));
    EXPECT_TRUE(eos.ValidateExtraFields({{"account", "alice"}}));
}

TEST(CurrencyEos, TransactionSlotsRefuse)
{
    CurrencyEos eos(false);
    const uint8_t bytes[] = {0x01, 0x02, 0x03};

    // The parse slot answers 0, the "does not parse" length, so that signing
    // never goes ahead; the record stays as the caller prepared it.
    parsedTransactionS parsed;
    parsed.valid = 3;
    parsed.entries.push_back({});
    EXPECT_EQ(eos.ParseTransaction(bytes, sizeof bytes, &parsed, false, nullptr, uint256_t(1), nullptr), 0u);
    EXPECT_EQ(eos.ParseTransaction(bytes, sizeof bytes, &parsed, true, nullptr, uint256_t(1), nullptr), 0u);
    EXPECT_EQ(parsed.valid, 3);
    EXPECT_EQ(parsed.entries.size(), 1u);

    char id[65] = {};
    uint32_t idLength = sizeof id;
    EXPECT_EQ(eos.TransactionIdFromData(bytes, sizeof bytes, id, &idLength), EC_INS_NOT_SUPPORTED);

    std::vector<uint8_t> out;
    generateTransactionParameters request{};
    EXPECT_EQ(eos.GenerateUnsignedTransaction("alice", &out, &request, {}), EC_INS_NOT_SUPPORTED);
    EXPECT_TRUE(out.empty());

    transactionDataS decoded;
    EXPECT_FALSE(eos.DecodeTransaction(bytes, sizeof bytes, false, &decoded));
}
