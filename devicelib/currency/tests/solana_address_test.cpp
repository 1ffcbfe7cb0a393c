// Solana addresses: classification of keys on and off the Ed25519 curve,
// associated token accounts against the program-derived addresses of
// data/solana_vectors.py (bump search and the RFC 8032 point test written
// out in python), the well-known program ids, the compact-u16 numbers of the
// message format, and what the three Solana classes answer.
#include <gtest/gtest.h>

#include "devicelib/currency/CurrencySolana.h"
#include "devicelib/currency/CurrencySolanaCustom.h"
#include "devicelib/currency/CurrencVelasNative.h"
#include "devicelib/currency/tests/SolanaTestSupport.h"

using namespace soltest;

namespace {

const CurrencySolana& Sol()
{
    static const CurrencySolana sol(false);
    return sol;
}

} // namespace

TEST(SolanaAddress, WellKnownProgramIds)
{
    EXPECT_EQ(To58(Bytes(SolanaProgram::kSystem.begin(), SolanaProgram::kSystem.end())),
              "11111111111111111111111111111111");
    EXPECT_EQ(To58(Bytes(SolanaProgram::kToken.begin(), SolanaProgram::kToken.end())),
              "TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA");
    EXPECT_EQ(To58(Bytes(SolanaProgram::kAssociatedToken.begin(), SolanaProgram::kAssociatedToken.end())),
              "ATokenGPvbdGVxr1b2hvZbsiqW5xWH25efTNsLJA8knL");
}

// Points and non-points as the RFC 8032 decompression in python judged them.
TEST(SolanaAddress, KindFollowsTheCurve)
{
    const Vectors& v = Vectors::Get();
    ASSERT_GE(v.curve.size(), 8u);
    for (const auto& [bytes, onCurve] : v.curve) {
        const std::string text = To58(bytes);
        SCOPED_TRACE(text);
        EXPECT_EQ(Sol().AddressType(text), onCurve ? AT_Solana : AT_SolanaToken);
        EXPECT_EQ(Sol().ValidatedAddress(text.c_str()), text);
    }
    EXPECT_EQ(Sol().AddressType(v.Key("source")), AT_Solana);
    EXPECT_EQ(Sol().AddressType(v.Key("destinationToken")), AT_SolanaToken);
}

TEST(SolanaAddress, InvalidTextsAreKind24)
{
    const Bytes key = From58(Vectors::Get().Key("destination"));
    const std::string withZero = "0" + Vectors::Get().Key("destination").substr(1);
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"31 bytes", To58(Bytes(key.begin(), key.end() - 1))},
        {"33 bytes", To58([&] { Bytes b = key; b.push_back(7); return b; }())},
        {"digit zero outside the alphabet", withZero},
        {"letter l outside the alphabet", "l" + Vectors::Get().Key("destination").substr(1)},
        {"empty", ""},
        {"embedded NUL", Vectors::Get().Key("destination") + std::string(1, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Sol().AddressType(c.text), AT_errType);
        EXPECT_EQ(Sol().AddressToType(c.text, AT_SolanaToken, Vectors::Get().Key("mint")), "");
    }
    EXPECT_EQ(Sol().ValidatedAddress(withZero.c_str()), "");
    EXPECT_EQ(Sol().ValidatedAddress(nullptr), "");
}

// The associated token account of each wallet and mint, including mints whose
// first off-curve bump is below 255 and 254, and the public USDC and wrapped
// SOL mints.
TEST(SolanaAddress, AssociatedTokenAccountsMatchTheDerivation)
{
    const Vectors& v = Vectors::Get();
    ASSERT_GE(v.ata.size(), 6u);
    int below255 = 0;
    int below254 = 0;
    for (const AtaRow& row : v.ata) {
        SCOPED_TRACE(row.wallet + " " + row.mint);
        EXPECT_EQ(Sol().AddressToType(row.wallet, AT_SolanaToken, row.mint), row.account);
        EXPECT_EQ(Sol().AddressType(row.account), AT_SolanaToken);
        below255 += row.bump < 255;
        below254 += row.bump < 254;
    }
    EXPECT_GE(below255, 3);
    EXPECT_GE(below254, 2);
}

TEST(SolanaAddress, ConversionEdgeCases)
{
    const Vectors& v = Vectors::Get();
    const std::string wallet = v.Key("destination");
    const std::string account = v.Key("destinationToken");
    const std::string mint = v.Key("mint");
    const struct {
        const char* why;
        std::string address;
        uint8_t target;
        std::string extra;
        std::string expected;
    } cases[] = {
        {"a token account asked as token account stays", account, AT_SolanaToken, mint, account},
        {"the same without a mint", account, AT_SolanaToken, "", account},
        {"a wallet asked as wallet stays", wallet, AT_Solana, "", wallet},
        {"a token account has no wallet form", account, AT_Solana, mint, ""},
        {"no mint text", wallet, AT_SolanaToken, "", ""},
        {"another target", wallet, AT_PKH, mint, ""},
        // A mint that is no Base58 names no account.
        {"mint outside the alphabet", wallet, AT_SolanaToken, "0OIl", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Sol().AddressToType(c.address, c.target, c.extra), c.expected);
    }
}

// The compact-u16 numbers of Solana's transaction format, which the message
// writer and reader use for every count, index and length.
TEST(SolanaAddress, CompactU16Numbers)
{
    const Vectors& v = Vectors::Get();
    ASSERT_EQ(v.shortvec.size(), 9u);
    for (const auto& [value, encoded] : v.shortvec) {
        SCOPED_TRACE(value);
        Bytes out;
        TSTools::AddVarintEncode(out, uint256_t(value));
        EXPECT_EQ(ToHex(out), ToHex(encoded));
        const uint8_t* cursor = encoded.data();
        EXPECT_EQ(static_cast<uint64_t>(TSTools::VarintDecode(&cursor, encoded.data() + encoded.size())), value);
        EXPECT_EQ(cursor, encoded.data() + encoded.size());
    }
}

TEST(SolanaAddress, TheThreeClasses)
{
    const CurrencySolana sol(false);
    const CurrencySolana solTest(true);
    const CurrencVelasNative vlx(false);
    const CurrencySolanaCustom custom(false);
    EXPECT_EQ(sol.Name(), "SOL");
    EXPECT_EQ(solTest.Name(), "SOL-T");
    EXPECT_EQ(vlx.Name(), "VLX");
    EXPECT_EQ(custom.Name(), "SOL");

    const std::vector<uint8_t> both{AT_Solana, AT_SolanaToken};
    const std::vector<uint8_t> walletOnly{AT_Solana};
    for (const CurrencySolana* c : {&sol, &solTest, static_cast<const CurrencySolana*>(&vlx),
                                     static_cast<const CurrencySolana*>(&custom)}) {
        SCOPED_TRACE(c->Name());
        EXPECT_FALSE(c->IsUtxoCoin());
        EXPECT_TRUE(c->IsAccountCoin());
        EXPECT_TRUE(c->UsesEd25519());
        EXPECT_TRUE(c->IsBuiltIn());
        EXPECT_EQ(c->WalletAddressTypes(), both);
        EXPECT_EQ(c->DestinationAddressTypes(), c == &custom ? both : walletOnly);
        // Velas native uses Solana's addresses unchanged.
        const AtaRow& row = Vectors::Get().ata.front();
        EXPECT_EQ(c->AddressToType(row.wallet, AT_SolanaToken, row.mint), row.account);
    }
}
