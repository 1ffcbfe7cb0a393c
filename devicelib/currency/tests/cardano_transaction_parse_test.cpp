// Reading Cardano transactions: what the reader refuses, made by hand from
// CBOR heads written here (RFC 8949) in and around the ledger's CDDL shapes,
// and the refusals of the encoder and the summary.
#include "devicelib/currency/CurrencyCardano.h"

#include <gtest/gtest.h>

#include "devicelib/currency/tests/CardanoTestSupport.h"

namespace {

using namespace CardanoTest;

const Bytes kMarker{0x01, 0x00, 0xED, 0xFE};

Bytes Hash32(uint8_t fill = 7) { return Bytes(32, fill); }
Bytes StakeHash() { return Wallet().StakeKeyHash(); }
Bytes Credential(const Bytes& hash = StakeHash()) { return Cat({Array(2), Uint(0), Bstr(hash)}); }
Bytes BaseAddress(bool testNetwork = false)
{
    return Cat({{uint8_t(testNetwork ? 0x00 : 0x01)}, Bytes(28, 0x22), Bytes(28, 0x33)});
}
Bytes OneInput() { return Cat({Array(1), Array(2), Bstr(Hash32()), Uint(0)}); }
Bytes OneOutput(bool testNetwork = false)
{
    return Cat({Array(1), Array(2), Bstr(BaseAddress(testNetwork)), Uint(1000000)});
}

// A body map: keys 0 to 3, then `extra` holding `extraEntries` further entries.
Bytes Body(const Bytes& extra = {}, size_t extraEntries = 0, const Bytes& inputs = OneInput(),
           const Bytes& outputs = OneOutput())
{
    return Cat({Map(4 + extraEntries), Uint(0), inputs, Uint(1), outputs, Uint(2), Uint(170000), Uint(3), Uint(99),
                extra});
}

Bytes VkeyWitnesses(size_t count = 1)
{
    Bytes out = Cat({Map(1), Uint(0), Array(count)});
    for (size_t i = 0; i < count; ++i)
        out = Cat({out, Array(2), Bstr(Hash32(1)), Bstr(Bytes(64, 2))});
    return out;
}

Bytes BootstrapWitness(const Bytes& attributes)
{
    return Cat({Map(1), Uint(2), Array(1), Array(4), Bstr(Hash32(1)), Bstr(Bytes(64, 2)), Bstr(Hash32(3)),
                Bstr(attributes)});
}

Bytes Unsigned(const Bytes& body, const Bytes& types = {16}) { return Cat({body, kMarker, types}); }
Bytes Signed(const Bytes& body, const Bytes& witnesses = VkeyWitnesses())
{
    return Cat({{0x84}, body, witnesses, {0xF5, 0xF6}});
}

Bytes Certificates(std::initializer_list<Bytes> certs)
{
    Bytes out = Cat({Uint(4), Array(certs.size())});
    for (const Bytes& c : certs)
        out = Cat({out, c});
    return out;
}
Bytes Registration(const Bytes& cred = Credential()) { return Cat({Array(2), Uint(0), cred}); }
Bytes Deregistration(const Bytes& cred = Credential()) { return Cat({Array(2), Uint(1), cred}); }
Bytes Delegation(const Bytes& cred = Credential()) { return Cat({Array(3), Uint(2), cred, Bstr(Bytes(28, 0x44))}); }
Bytes VoteDelegation(const Bytes& drep) { return Cat({Array(3), Uint(9), Credential(), drep}); }
Bytes Withdrawal(uint8_t header = 0xE1, size_t entries = 1, const Bytes& keyHash = StakeHash())
{
    Bytes out = Cat({Uint(5), Map(entries)});
    for (size_t i = 0; i < entries; ++i)
        out = Cat({out, Bstr(Cat({{header}, keyHash})), Uint(5000)});
    return out;
}

struct Case {
    const char* what;
    Bytes data;
    bool isSigned;
    bool testNetwork;
    bool ok;
};

uint32_t Parse(const Case& c)
{
    CurrencyCardano currency(c.testNetwork);
    return currency.ParseTransaction(c.data.data(), static_cast<uint32_t>(c.data.size()), nullptr, c.isSigned,
                                     nullptr, uint256_t(1000000u), nullptr);
}

TEST(CardanoTransactionParse, WhatIsReadAndWhatIsRefused)
{
    const Bytes testAttributes{0xA1, 0x02, 0x45, 0x1A, 0x41, 0x70, 0xCB, 0x17};
    const Bytes twoPolicies = Cat({Array(1), Array(2), Bstr(BaseAddress()), Array(2), Uint(1600000), Map(2),
                                   Bstr(Bytes(28, 9)), Map(1), Bstr({0x41}), Uint(1), Bstr(Bytes(28, 8)), Map(1),
                                   Bstr({0x41}), Uint(1)});
    const Bytes shortPolicy = Cat({Array(1), Array(2), Bstr(BaseAddress()), Array(2), Uint(1600000), Map(1),
                                   Bstr(Bytes(27, 9)), Map(1), Bstr({0x41}), Uint(1)});
    const Bytes tokenOutput = Cat({Array(1), Array(2), Bstr(BaseAddress()), Array(2), Uint(1600000), Map(1),
                                   Bstr(Bytes(28, 9)), Map(1), Bstr({0x41}), Uint(1)});
    const Bytes set258 = Cat({{0xD9, 0x01, 0x02}, OneInput()});
    const Bytes wideIndex = Cat({Array(1), Array(2), Bstr(Hash32()), Uint(0x100000000ull)});
    const Bytes twoInputs = Cat({Array(2), Array(2), Bstr(Hash32()), Uint(0), Array(2), Bstr(Hash32(8)), Uint(1)});

    const Case cases[] = {
        {"unsigned payment", Unsigned(Body()), false, false, true},
        {"signed payment", Signed(Body()), true, false, true},
        {"zero padding after the trailer", Cat({Unsigned(Body()), Bytes(300, 0)}), false, false, true},
        {"a native token", Unsigned(Body({}, 0, OneInput(), tokenOutput)), false, false, true},
        {"no outputs", Unsigned(Body({}, 0, OneInput(), Array(0))), false, false, true},
        {"withdrawal before certificates",
         Unsigned(Body(Cat({Withdrawal(), Certificates({Delegation()})}), 2)), false, false, true},
        {"registration, delegation, vote",
         Unsigned(Body(Certificates({Registration(), Delegation(), VoteDelegation(Cat({Array(2), Uint(0),
                                                                                      Bstr(Bytes(28, 6))}))}),
                       1)),
         false, false, true},
        {"bootstrap witness of this network", Signed(Body(), BootstrapWitness({0xA0})), true, false, true},
        {"bootstrap witness on the test network",
         Signed(Body({}, 0, OneInput(), OneOutput(true)), BootstrapWitness(testAttributes)), true, true, true},
        {"empty witness set", Signed(Body(), Map(0)), true, false, true},

        {"two bytes", {0xA0, 0x00}, false, false, false},
        {"nothing", {}, false, false, false},
        {"signed without 0x84", Cat({{0x83}, Body(), VkeyWitnesses(), {0xF5, 0xF6}}), true, false, false},
        {"unsigned read as signed", Unsigned(Body()), true, false, false},
        {"a map of three entries", Unsigned(Cat({Map(3), Uint(0), OneInput(), Uint(1), OneOutput(), Uint(2),
                                                 Uint(1)})),
         false, false, false},
        {"no inputs", Unsigned(Body({}, 0, Array(0)), {}), false, false, false},
        {"an input hash of 31 bytes",
         Unsigned(Body({}, 0, Cat({Array(1), Array(2), Bstr(Bytes(31, 7)), Uint(0)}))), false, false, false},
        {"an output index beyond 32 bits", Unsigned(Body({}, 0, wideIndex)), false, false, false},
        {"inputs as a tagged set", Unsigned(Body({}, 0, set258)), false, false, false},
        {"an output of two policies", Unsigned(Body({}, 0, OneInput(), twoPolicies)), false, false, false},
        {"a policy id of 27 bytes", Unsigned(Body({}, 0, OneInput(), shortPolicy)), false, false, false},
        {"an output address past the end", Cat({Map(4), Uint(0), OneInput(), Uint(1), Array(1), Array(2),
                                                Head(2, 5000), Bytes(10, 1)}),
         false, false, false},
        {"key 6", Unsigned(Body(Cat({Uint(6), Uint(1)}), 1)), false, false, false},
        {"certificates twice",
         Unsigned(Body(Cat({Certificates({Delegation()}), Certificates({Delegation()})}), 2)), false, false, false},
        {"withdrawals twice", Unsigned(Body(Cat({Withdrawal(), Withdrawal()}), 2)), false, false, false},
        {"no certificates", Unsigned(Body(Certificates({}), 1)), false, false, false},
        {"certificate type 3", Unsigned(Body(Certificates({Cat({Array(2), Uint(3), Credential()})}), 1)), false,
         false, false},
        {"certificate type 7 (Conway registration with deposit)",
         Unsigned(Body(Certificates({Cat({Array(3), Uint(7), Credential(), Uint(2000000)})}), 1)), false, false,
         false},
        {"a script credential",
         Unsigned(Body(Certificates({Registration(Cat({Array(2), Uint(1), Bstr(StakeHash())}))}), 1)), false, false,
         false},
        {"registration of three items",
         Unsigned(Body(Certificates({Cat({Array(3), Uint(0), Credential(), Uint(0)})}), 1)), false, false, false},
        {"a credential hash of 27 bytes", Unsigned(Body(Certificates({Registration(Credential(Bytes(27, 1)))}), 1)),
         false, false, false},
        {"DRep kind 4", Unsigned(Body(Certificates({VoteDelegation(Cat({Array(1), Uint(4)}))}), 1)), false, false,
         false},
        {"DRep key hash missing", Unsigned(Body(Certificates({VoteDelegation(Cat({Array(1), Uint(0)}))}), 1)), false,
         false, false},
        {"abstain with a hash",
         Unsigned(Body(Certificates({VoteDelegation(Cat({Array(2), Uint(2), Bstr(Bytes(28, 6))}))}), 1)), false,
         false, false},
        {"DRep of three items", Unsigned(Body(Certificates({VoteDelegation(Cat({Array(3), Uint(2), Uint(0),
                                                                               Uint(0)}))}),
                                              1)),
         false, false, false},
        {"registration and deregistration together",
         Unsigned(Body(Certificates({Registration(), Deregistration()}), 1)), false, false, false},
        {"certificates on two stake keys",
         Unsigned(Body(Certificates({Registration(), Delegation(Credential(Bytes(28, 0x66)))}), 1)), false, false,
         false},
        {"a test-network reward address on the main network", Unsigned(Body(Withdrawal(0xE0), 1)), false, false,
         false},
        {"a main-network reward address on the test network",
         Unsigned(Body(Withdrawal(0xE1), 1, OneInput(), OneOutput(true))), false, true, false},
        {"a test-network reward address on the test network",
         Unsigned(Body(Withdrawal(0xE0), 1, OneInput(), OneOutput(true))), false, true, true},
        {"two withdrawals", Unsigned(Body(Withdrawal(0xE1, 2), 1)), false, false, false},
        {"withdrawal from another stake key than the certificates",
         Unsigned(Body(Cat({Certificates({Delegation()}), Withdrawal(0xE1, 1, Bytes(28, 0x55))}), 2)), false, false,
         false},
        {"the same, withdrawal first",
         Unsigned(Body(Cat({Withdrawal(0xE1, 1, Bytes(28, 0x55)), Certificates({Delegation()})}), 2)), false, false,
         false},
        {"bootstrap witness of the other network", Signed(Body(), BootstrapWitness(testAttributes)), true, false,
         false},
        {"bootstrap witness of the main network on the test network",
         Signed(Body({}, 0, OneInput(), OneOutput(true)), BootstrapWitness({0xA0})), true, true, false},
        {"witness key 1", Signed(Body(), Cat({Map(1), Uint(1), Array(0)})), true, false, false},
        {"a signature of 63 bytes",
         Signed(Body(), Cat({Map(1), Uint(0), Array(1), Array(2), Bstr(Hash32(1)), Bstr(Bytes(63, 2))})), true,
         false, false},
        {"no 0xF6 at the end", Cat({{0x84}, Body(), VkeyWitnesses(), {0xF5}}), true, false, false},
        {"0xF4 instead of 0xF5", Cat({{0x84}, Body(), VkeyWitnesses(), {0xF4, 0xF6}}), true, false, false},
        {"a trailer shorter than the inputs", Cat({Body({}, 0, twoInputs), kMarker, {16}}), false, false, false},
        {"a wrong marker", Cat({Body(), {0x01, 0x00, 0xED, 0xFF, 16}}), false, false, false},
        {"no trailer", Body(), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CurrencyCardano currency(c.testNetwork);
        EXPECT_EQ(currency.ParseCardanoTransaction(c.data.data(), uint32_t(c.data.size()), c.isSigned).has_value(),
                  c.ok);
        EXPECT_EQ(Parse(c) != 0, c.ok);
    }
}

TEST(CardanoTransactionParse, FieldsRead)
{
    const Bytes drepHash(28, 6);
    const Bytes body = Body(Cat({Certificates({Registration(), Delegation(),
                                               VoteDelegation(Cat({Array(2), Uint(0), Bstr(drepHash)}))}),
                                 Withdrawal(0xE1)}),
                            2);
    const Bytes data = Cat({Unsigned(body, {15}), Bytes(7, 0)});
    const CurrencyCardano currency(false);
    const std::optional<CardanoTransaction> tx =
        currency.ParseCardanoTransaction(data.data(), uint32_t(data.size()), false);
    ASSERT_TRUE(tx);
    ASSERT_EQ(tx->inputs.size(), 1u);
    EXPECT_EQ(tx->inputs[0].hash, Hash32());
    EXPECT_EQ(tx->inputs[0].addressType, 15);
    ASSERT_EQ(tx->outputs.size(), 1u);
    EXPECT_EQ(tx->outputs[0].address, BaseAddress());
    EXPECT_EQ(tx->outputs[0].lovelace, 1000000u);
    EXPECT_EQ(tx->outputs[0].addressKind, 16);
    EXPECT_EQ(tx->fee, 170000u);
    EXPECT_EQ(tx->timeToLive, 99u);
    EXPECT_EQ(tx->taskFlags, 1u | 4u | 16u | 8u);
    EXPECT_EQ(tx->drepKind, 0);
    EXPECT_EQ(tx->withdrawal, 5000u);
    EXPECT_EQ(tx->keyHashData, Cat({StakeHash(), Bytes(28, 0x44), drepHash}));
    EXPECT_EQ(tx->parsedLength, body.size());
    EXPECT_EQ(tx->bodyBytes, body);
    EXPECT_TRUE(tx->tokenInfo.empty());

    // A withdrawal alone names its stake key.
    const Bytes withdrawalOnly = Unsigned(Body(Withdrawal(0xE1, 1, Bytes(28, 0x55)), 1));
    const std::optional<CardanoTransaction> w =
        currency.ParseCardanoTransaction(withdrawalOnly.data(), uint32_t(withdrawalOnly.size()), false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->keyHashData, Bytes(28, 0x55));
    EXPECT_EQ(w->taskFlags, 8u);

    // Signed: the witness set is kept, the length covers the closing bytes.
    const Bytes signedBytes = Cat({Signed(body, BootstrapWitness({0xA0})), Bytes(5, 0)});
    const std::optional<CardanoTransaction> s =
        currency.ParseCardanoTransaction(signedBytes.data(), uint32_t(signedBytes.size()), true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->witnesses, BootstrapWitness({0xA0}));
    EXPECT_EQ(s->parsedLength, signedBytes.size() - 5);
    EXPECT_EQ(s->inputs[0].addressType, 24);
    // Re-encoding the parsed transaction gives the bytes back.
    CardanoTransaction again = *s;
    EXPECT_EQ(currency.EncodeCardanoTransaction(again, false), Bytes(signedBytes.begin(), signedBytes.end() - 5));
}

TEST(CardanoTransactionParse, UnprintableOutputFailsTheSummary)
{
    const Bytes odd = Cat({Array(1), Array(2), Bstr(Bytes(10, 1)), Uint(5)});
    const Case c{"an output address of 10 bytes", Unsigned(Body({}, 0, OneInput(), odd)), false, false, true};
    const CurrencyCardano currency(false);
    EXPECT_TRUE(currency.ParseCardanoTransaction(c.data.data(), uint32_t(c.data.size()), false));
    parsedTransactionS summary;
    summary.valid = 1;
    summary.fee = 5;
    CurrencyCardano parser(false);
    EXPECT_EQ(parser.ParseTransaction(c.data.data(), uint32_t(c.data.size()), &summary, false, nullptr,
                                      uint256_t(1000000u), nullptr),
              0u);
    EXPECT_EQ(summary.valid, 0);
    EXPECT_EQ(summary.fee, UINT64_MAX);
}

TEST(CardanoTransactionParse, KeyHashDataTooShort)
{
    const CurrencyCardano currency(false);
    CardanoTransaction tx;
    tx.inputs.push_back({Hash32(), 0, 0, 16});
    struct Case {
        uint32_t flags;
        uint8_t drepKind;
        size_t keyBytes;
        bool encodes, summarises;
        const char* what;
    };
    const Case cases[] = {
        {0, 2, 0, true, true, "no tasks"},
        {1, 2, 27, false, false, "registration, 27 bytes"},
        {1, 2, 28, true, true, "registration, 28 bytes"},
        {8, 2, 27, false, true, "withdrawal, 27 bytes (its line needs no key)"},
        {4, 2, 55, false, false, "pool delegation, 55 bytes"},
        {4, 2, 56, true, true, "pool delegation, 56 bytes"},
        {16, 0, 55, false, false, "vote for a DRep, 55 bytes"},
        {16, 0, 56, true, true, "vote for a DRep, 56 bytes"},
        {16 | 4, 1, 83, false, false, "pool and DRep, 83 bytes"},
        {16 | 4, 1, 84, true, true, "pool and DRep, 84 bytes"},
        {16, 3, 28, true, true, "no confidence, 28 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tx.taskFlags = c.flags;
        tx.drepKind = c.drepKind;
        tx.keyHashData.assign(c.keyBytes, 0x5A);
        EXPECT_EQ(!currency.EncodeCardanoTransaction(tx, true).empty(), c.encodes);
        EXPECT_EQ(currency.SummarizeCardanoTransaction(tx, uint256_t(1000000u), nullptr).has_value(), c.summarises);
    }
}

} // namespace
