// Cardano transactions: building the unsigned form, the test device's signed
// form, the read-back the signing check compares, the cut length and the
// transaction id. The bodies and signed forms are checked byte for byte
// against data/cardano_transactions.py (an independent CBOR writer in the
// ledger's CDDL shapes, python3-cryptography Ed25519 signatures, hashlib
// BLAKE2b-256 ids).
#include "devicelib/currency/CurrencyCardano.h"

#include <gtest/gtest.h>
#include <secp256k1.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "devicelib/currency/ExchangeInfo.h"
#include "devicelib/currency/tests/CardanoTestSupport.h"
#include "devicelib/currency/tests/ExchangeTestKeys.h"

namespace {

using namespace CardanoTest;

constexpr uint32_t kRegister = 1, kUnregister = 2, kDelegate = 4, kWithdraw = 8, kDelegateRep = 16;

std::string W(bool test, int kind)
{
    return Addresses().addr.at("wallet").at(std::string(test ? "test " : "main ") + std::to_string(kind));
}

std::string Cip19Base() { return Addresses().addr.at("cip19").at("main 16"); }

std::string InputId(int n) { return TSTools::MakeHex(Sha256Of("Tessaro Cardano input " + std::to_string(n)), true); }

const Bytes& Pool()
{
    static const Bytes pool = [] {
        const std::string text = "Tessaro test pool";
        return Blake2b224(Bytes(text.begin(), text.end()));
    }();
    return pool;
}

const Bytes& Drep()
{
    static const Bytes drep = [] {
        const std::string text = "Tessaro test DRep";
        return Blake2b224(Bytes(text.begin(), text.end()));
    }();
    return drep;
}

const Bytes& Policy()
{
    static const Bytes policy = [] {
        const std::string text = "Tessaro test minting policy";
        return Blake2b224(Bytes(text.begin(), text.end()));
    }();
    return policy;
}

std::string TokenId() { return TSTools::MakeHex(Policy(), true) + "545352"; } // asset name "TSR"

// One build request, as the wallet facade hands it over.
struct Request {
    bool testNetwork = false;
    std::string source = Wallet().KeyMaterial();
    std::vector<transactionEntryS> destinations;
    std::vector<unspentOutputS> unspent;
    cardanoParametersS parameters{};
    Bytes tokenInfo;

    Request& Input(int n, uint32_t index, uint64_t amount, const std::string& address)
    {
        unspentOutputS coin;
        coin.txId = InputId(n);
        coin.outputIndex = index;
        coin.amount = uint256_t(amount);
        coin.address = address;
        unspent.push_back(coin);
        return *this;
    }
    Request& Output(const std::string& address, uint64_t amount, const std::string& token = "")
    {
        transactionEntryS entry;
        entry.address = address;
        entry.amount = uint256_t(amount);
        entry.operation = token;
        destinations.push_back(entry);
        return *this;
    }
    Request& Fee(uint64_t fee, uint64_t ttl)
    {
        parameters.fee = fee;
        parameters.ttl = ttl;
        return *this;
    }
    Request& Tasks(uint32_t flags, uint64_t deposit = 0, uint64_t reward = 0, uint8_t drepKind = 2)
    {
        parameters.delegation = flags;
        parameters.deposit = deposit;
        parameters.withdrawAmount = reward;
        std::copy(Pool().begin(), Pool().end(), parameters.poolHash);
        parameters.delegatedRep[0] = drepKind;
        std::copy(Drep().begin(), Drep().end(), parameters.delegatedRep + 1);
        return *this;
    }
    uint16_t Build(std::vector<uint8_t>* out) const
    {
        CurrencyCardano currency(testNetwork);
        return currency.GenerateCardanoTransaction(source, out, destinations, unspent, parameters, tokenInfo);
    }
};

struct FixtureCase {
    const char* name;
    bool stakeWitness;
    Request request;
};

std::vector<FixtureCase> FixtureCases()
{
    std::vector<FixtureCase> cases;
    auto add = [&](const char* name, bool test, bool stakeWitness) -> Request& {
        cases.push_back({name, stakeWitness, Request()});
        cases.back().request.testNetwork = test;
        return cases.back().request;
    };
    add("payment", false, false)
        .Input(0, 1, 5000000, W(false, 16))
        .Output(Cip19Base(), 3000000)
        .Output(W(false, 17), 1800000)
        .Fee(200000, 123456789);
    add("byron_inputs", false, false)
        .Input(1, 0, 2000000, W(false, 15))
        .Input(2, 7, 1000000, W(false, 16))
        .Output(W(false, 15), 2800000)
        .Fee(200000, 5000);
    add("byron_inputs_test", true, false)
        .Input(3, 300, 1170000, W(true, 15))
        .Output(W(true, 16), 1000000)
        .Fee(170000, 70000);
    add("token", false, false)
        .Input(4, 2, 10000000, W(false, 16))
        .Output(Cip19Base(), 500, TokenId())
        .Output(W(false, 16), 8200000)
        .Fee(200000, 99);
    add("register_delegate_vote", false, true)
        .Input(5, 0, 5000000, W(false, 16))
        .Output(W(false, 16), 2800000)
        .Fee(200000, 1ull << 32)
        .Tasks(kRegister | kDelegate | kDelegateRep, 2000000, 0, 0);
    add("deregister_withdraw", false, true)
        .Input(6, 0, 1000000, W(false, 16))
        .Output(W(false, 16), 4034567)
        .Fee(200000, 24)
        .Tasks(kUnregister | kWithdraw, 2000000, 1234567);
    add("vote_abstain", false, true).Input(7, 0, 300000, W(false, 16)).Fee(300000, 23).Tasks(kDelegateRep, 0, 0, 2);
    add("delegate_script_drep", false, true)
        .Input(8, 0, 250000, W(false, 16))
        .Fee(250000, 1000)
        .Tasks(kDelegate | kDelegateRep, 0, 0, 1);
    add("register_delegate_vote_withdraw_test", true, true)
        .Input(9, 1, 1000000, W(true, 16))
        .Output(W(true, 16), 1000000)
        .Fee(170000, 9)
        .Tasks(kRegister | kDelegate | kDelegateRep | kWithdraw, 2000000, 2170000, 3);
    return cases;
}

void ExpectSameSummary(const parsedTransactionS& a, const parsedTransactionS& b)
{
    ASSERT_EQ(a.entries.size(), b.entries.size());
    for (size_t i = 0; i < a.entries.size(); ++i) {
        EXPECT_EQ(a.entries[i].address, b.entries[i].address);
        EXPECT_EQ(a.entries[i].amount, b.entries[i].amount);
        EXPECT_EQ(a.entries[i].operation, b.entries[i].operation);
        EXPECT_EQ(a.entries[i].memo, b.entries[i].memo);
        EXPECT_EQ(a.entries[i].addressType, b.entries[i].addressType);
    }
    EXPECT_EQ(a.detailLines, b.detailLines);
    EXPECT_EQ(a.decimalsWarnings, b.decimalsWarnings);
    EXPECT_EQ(a.fee, b.fee);
    EXPECT_EQ(a.multiplier, b.multiplier);
    EXPECT_EQ(a.currencyName, b.currencyName);
    // The sizes differ: a signed transaction no longer says which kind of
    // address holds each input, so its estimate counts both witness kinds.
}

std::string Id(CurrencyCardano& currency, const Bytes& data, uint16_t* status = nullptr)
{
    char text[65] = {};
    uint32_t capacity = sizeof text;
    const uint16_t sw = currency.TransactionIdFromData(data.data(), uint32_t(data.size()), text, &capacity);
    if (status)
        *status = sw;
    return sw == EC_NO_ERROR ? std::string(text) : std::string();
}

// Build -> device -> read-back, the way the wallet facade signs: the unsigned
// bytes are the independent body and trailer, then zeros to the estimate;
// the device's result is the independent signed form; its read-back gives
// the length to cut at, the same summary, and the independent id.
TEST(CardanoTransaction, BuildSignReadBackAgainstIndependentEncoding)
{
    const TransactionFixtures& fixtures = Transactions();
    const std::vector<FixtureCase> cases = FixtureCases();
    ASSERT_EQ(cases.size(), fixtures.rows.size());
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TransactionRow& row = fixtures.rows.at(c.name);
        ASSERT_EQ(row.testNetwork, c.request.testNetwork);
        CurrencyCardano currency(row.testNetwork);

        std::vector<uint8_t> unsignedBytes;
        ASSERT_EQ(c.request.Build(&unsignedBytes), EC_NO_ERROR);
        const Bytes encoding = Cat({row.body, row.trailer});
        ASSERT_GE(unsignedBytes.size(), encoding.size());
        EXPECT_EQ(Bytes(unsignedBytes.begin(), unsignedBytes.begin() + static_cast<std::ptrdiff_t>(encoding.size())),
                  encoding);
        EXPECT_TRUE(std::all_of(unsignedBytes.begin() + static_cast<std::ptrdiff_t>(encoding.size()),
                                unsignedBytes.end(), [](uint8_t b) { return b == 0; }));

        parsedTransactionS before;
        const uint32_t estimate = currency.ParseTransaction(unsignedBytes.data(), uint32_t(unsignedBytes.size()),
                                                            &before, false, nullptr, uint256_t(1000000u), nullptr);
        EXPECT_EQ(estimate, unsignedBytes.size());
        EXPECT_EQ(before.valid, 1);
        EXPECT_EQ(before.size, estimate);

        const Bytes signedBytes = DeviceSign(unsignedBytes, row.testNetwork, c.stakeWitness);
        EXPECT_EQ(signedBytes, row.signedBytes);

        // The device hands back a buffer longer than the transaction.
        Bytes returned = signedBytes;
        returned.resize(unsignedBytes.size() + 16, 0);
        parsedTransactionS after;
        const uint32_t length = currency.ParseTransaction(returned.data(), uint32_t(returned.size()), &after, true,
                                                          nullptr, uint256_t(1000000u), nullptr);
        ASSERT_EQ(length, signedBytes.size());
        returned.resize(length);
        EXPECT_EQ(returned, signedBytes);
        ExpectSameSummary(before, after);

        EXPECT_EQ(Id(currency, returned), row.id);
        EXPECT_EQ(row.id, TSTools::MakeHex(Blake2b256(row.body), false));
    }
}

// The network hashes the body bytes it is sent. A body with longer heads
// than needed is valid CBOR; its id is not that of a shortest re-encoding.
TEST(CardanoTransaction, IdIsTheHashOfTheBodyAsReceived)
{
    const TransactionFixtures& f = Transactions();
    CurrencyCardano currency(false);
    ASSERT_NE(f.longHeadsId, f.longHeadsReencodedId);
    EXPECT_EQ(Id(currency, f.longHeadsSigned), f.longHeadsId);
    EXPECT_EQ(currency.ParseTransaction(f.longHeadsSigned.data(), uint32_t(f.longHeadsSigned.size()), nullptr, true,
                                        nullptr, uint256_t(1000000u), nullptr),
              f.longHeadsSigned.size());
}

TEST(CardanoTransaction, IdStatusWords)
{
    CurrencyCardano currency(false);
    const Bytes& signedBytes = Transactions().rows.at("payment").signedBytes;
    char text[80];
    uint32_t capacity = 64;
    EXPECT_EQ(currency.TransactionIdFromData(signedBytes.data(), uint32_t(signedBytes.size()), text, &capacity),
              EC_WRONG_LENGTH);
    EXPECT_EQ(capacity, 65u);
    EXPECT_EQ(currency.TransactionIdFromData(signedBytes.data(), uint32_t(signedBytes.size()), text, nullptr),
              EC_WRONG_LENGTH);

    capacity = sizeof text;
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(currency.TransactionIdFromData(signedBytes.data(), uint32_t(signedBytes.size()), text, &capacity),
              EC_NO_ERROR);
    EXPECT_EQ(capacity, 65u);
    EXPECT_EQ(std::strlen(text), 64u);
    EXPECT_EQ(std::string(text), Transactions().rows.at("payment").id);

    // Unsigned bytes, a cut transaction and nothing at all are no signed
    // transaction.
    const TransactionRow& row = Transactions().rows.at("payment");
    const Bytes unsignedBytes = Cat({row.body, row.trailer});
    const Bytes cut(signedBytes.begin(), signedBytes.end() - 1);
    for (const Bytes* data : {&unsignedBytes, &cut}) {
        capacity = sizeof text;
        EXPECT_EQ(currency.TransactionIdFromData(data->data(), uint32_t(data->size()), text, &capacity),
                  EC_WRONG_CHECKSUM);
    }
    capacity = sizeof text;
    EXPECT_EQ(currency.TransactionIdFromData(nullptr, 0, text, &capacity), EC_WRONG_CHECKSUM);
}

// One Shelley input and one base-address output: 33 + 40 + 69 + 101 + 35 =
// 278 for the signed form, and 584 beyond it.
TEST(CardanoTransaction, SimplePaymentIs862Bytes)
{
    Request request;
    request.Input(0, 0, 2000000, W(false, 16)).Output(Cip19Base(), 1800000).Fee(200000, 100);
    std::vector<uint8_t> out;
    ASSERT_EQ(request.Build(&out), EC_NO_ERROR);
    EXPECT_EQ(out.size(), 862u);
}

uint256_t TwoTo64Plus(uint64_t low) { return (uint256_t(1u) << 64) + uint256_t(low); }

TEST(CardanoTransaction, BuildRefusals)
{
    auto payment = [] {
        Request r;
        r.Input(0, 0, 2000000, W(false, 16)).Output(Cip19Base(), 1800000).Fee(200000, 100);
        return r;
    };
    struct Case {
        const char* what;
        std::function<void(Request&)> change;
        uint16_t status;
    };
    const Case cases[] = {
        {"inputs one lovelace above outputs and fee", [](Request& r) { r.unspent[0].amount = uint256_t(2000001u); },
         EC_WRONG_DATA},
        {"outputs above the inputs (the balance wraps)",
         [](Request& r) { r.destinations[0].amount = uint256_t(2000000u); }, EC_WRONG_DATA},
        {"reward address as destination", [](Request& r) { r.destinations[0].address = W(false, 18); },
         EC_WRONG_DATA},
        {"key material as destination", [](Request& r) { r.destinations[0].address = Wallet().KeyMaterial(); },
         EC_WRONG_DATA},
        {"test-network address on the main network", [](Request& r) { r.destinations[0].address = W(true, 16); },
         EC_WRONG_DATA},
        {"a token text that is no token id",
         [](Request& r) { r.destinations[0].operation = "zz" + TokenId().substr(2); }, EC_WRONG_DATA},
        {"a token of a zero policy", [](Request& r) { r.destinations[0].operation = std::string(56, '0') + "41"; },
         EC_WRONG_DATA},
        {"token lovelace not taken from the balance",
         [](Request& r) {
             r.destinations[0].operation = TokenId();
             r.destinations[0].amount = uint256_t(7u);
         },
         EC_WRONG_DATA},
        // Lovelace and token quantities are u64 on the chain: an output above
        // them is refused, not cut to its low 64 bits (here the cut amounts
        // would balance and build). A coin is counted whole in the balance.
        {"an output of 2^64 + 1,800,000 lovelace",
         [](Request& r) { r.destinations[0].amount = TwoTo64Plus(1800000); }, EC_WRONG_DATA},
        {"a token quantity of 2^64 + 500",
         [](Request& r) {
             r.unspent[0].amount = uint256_t(1800000u);
             r.destinations[0].operation = TokenId();
             r.destinations[0].amount = TwoTo64Plus(500);
         },
         EC_WRONG_DATA},
        {"no coins", [](Request& r) { r.unspent.clear(); }, EC_WRONG_PARAMETER_VALUE},
        {"neither destinations nor tasks", [](Request& r) { r.destinations.clear(); }, EC_WRONG_PARAMETER_VALUE},
        {"register and deregister together",
         [](Request& r) {
             r.Tasks(kRegister | kUnregister, 2000000);
         },
         EC_WRONG_PARAMETER_VALUE},
        {"a task without a stake key in the source",
         [](Request& r) {
             r.Tasks(kDelegate);
             r.source = W(false, 16);
         },
         EC_WRONG_PARAMETER_VALUE},
        {"an input id of 31 bytes", [](Request& r) { r.unspent[0].txId = r.unspent[0].txId.substr(2); },
         EC_INTEGRITY_ERROR},
        {"an input id that is not hexadecimal", [](Request& r) { r.unspent[0].txId[0] = 'g'; }, EC_INTEGRITY_ERROR},
        {"a DRep kind above 3", [](Request& r) { r.Tasks(kDelegateRep, 0, 0, 4); }, EC_INTEGRITY_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Request request = payment();
        c.change(request);
        std::vector<uint8_t> out{0xAB, 0xCD};
        EXPECT_EQ(request.Build(&out), c.status);
        if (c.status == EC_INTEGRITY_ERROR) {
            // The encoding (a CBOR map) is written; its read-back refused it.
            ASSERT_FALSE(out.empty());
            EXPECT_EQ(out[0] & 0xE0, 0xA0);
        } else {
            EXPECT_EQ(out, Bytes({0xAB, 0xCD})) << "output left as it was";
        }
    }
    Request request = payment();
    EXPECT_EQ(CurrencyCardano(false).GenerateCardanoTransaction(request.source, nullptr, request.destinations,
                                                                request.unspent, request.parameters, {}),
              EC_WRONG_PARAMETER_VALUE);
}

TEST(CardanoTransaction, DepositAndRewardsBalance)
{
    // Deregistration returns the deposit, a withdrawal adds the rewards: one
    // lovelace less on the output leaves the balance off by one.
    Request request;
    request.Input(6, 0, 1000000, W(false, 16))
        .Output(W(false, 16), 4034566)
        .Fee(200000, 24)
        .Tasks(kUnregister | kWithdraw, 2000000, 1234567);
    std::vector<uint8_t> out;
    EXPECT_EQ(request.Build(&out), EC_WRONG_DATA);
    request.destinations[0].amount = uint256_t(4034567u);
    EXPECT_EQ(request.Build(&out), EC_NO_ERROR);
    // Registration takes the deposit.
    Request reg;
    reg.Input(5, 0, 2200000, W(false, 16)).Fee(200000, 24).Tasks(kRegister, 2000000);
    EXPECT_EQ(reg.Build(&out), EC_NO_ERROR);
    reg.parameters.deposit = 1999999;
    EXPECT_EQ(reg.Build(&out), EC_WRONG_DATA);
}

// ParseCardanoTokenId: hexadecimal (an optional "0x") of at least 28 bytes;
// the policy id is the first 28, the asset name the rest.
TEST(CardanoTransaction, TokenIds)
{
    const std::string policy = TSTools::MakeHex(Policy(), true);
    std::string upperPolicy = policy;
    for (char& c : upperPolicy)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        std::string text;
        bool token;
        size_t assetLength;
        const char* what;
    };
    const Case cases[] = {
        {policy + "545352", true, 3, "policy and asset"},
        {"0x" + policy + "545352", true, 3, "with 0x"},
        {upperPolicy, true, 0, "policy alone, upper case"},
        {policy + std::string(64, 'a'), true, 32, "32-byte asset name"},
        {"", false, 0, "empty"},
        {policy.substr(2), false, 0, "27 bytes"},
        {"0x" + policy.substr(2), false, 0, "0x and 27 bytes (56 characters)"},
        {policy + "5", false, 0, "odd length"},
        {"zz" + policy.substr(2), false, 0, "not hexadecimal at the start"},
        {policy + "5g", false, 0, "not hexadecimal at the end"},
        {"0X" + policy, false, 0, "upper-case 0X"},
        {std::string(56, '0') + "545352", false, 0, "zero policy"},
        {"0x" + std::string(56, '0'), false, 0, "zero policy with 0x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<CardanoTokenS> token = ParseCardanoTokenId(c.text, uint256_t(1, 42));
        ASSERT_EQ(token.has_value(), c.token);
        if (token) {
            EXPECT_EQ(token->policyId, Policy());
            EXPECT_EQ(token->assetName.size(), c.assetLength);
            EXPECT_EQ(token->quantity, 42u) << "the low 64 bits of the amount";
        }
    }
}

TEST(CardanoTransaction, TokenInformationRecord)
{
    const Bytes tokenIdBytes = TSTools::DecodeHex(TokenId());
    const Bytes record = SignedTokenInfo(tokenIdBytes, "Tessaro Token", 2);
    Request request = FixtureCases()[3].request;
    ASSERT_EQ(request.destinations[0].operation, TokenId());
    request.tokenInfo = record;
    request.parameters.multiplier = 1;
    std::vector<uint8_t> out;
    ASSERT_EQ(request.Build(&out), EC_NO_ERROR);

    // Body, trailer, the tagged record, zeros up to an estimate that counts it.
    const TransactionRow& row = Transactions().rows.at("token");
    const Bytes tagged = Cat({{0x02, 0x00, 0xED, 0xFE}, {uint8_t(record.size()), 0, 0, 0}, record});
    const Bytes head = Cat({row.body, row.trailer, tagged});
    ASSERT_GE(out.size(), head.size());
    EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    Request plain = FixtureCases()[3].request;
    std::vector<uint8_t> plainOut;
    ASSERT_EQ(plain.Build(&plainOut), EC_NO_ERROR);
    EXPECT_EQ(out.size(), plainOut.size() + record.size());

    CurrencyCardano currency(false);
    const std::optional<CardanoTransaction> tx =
        currency.ParseCardanoTransaction(out.data(), uint32_t(out.size()), false);
    ASSERT_TRUE(tx);
    EXPECT_EQ(tx->tokenInfo, record);

    struct Case {
        const char* what;
        Bytes record;
        uint64_t callerMultiplier;
        const char* tokenId;
        std::string name;
        uint256_t multiplier;
        bool warning;
    };
    const Bytes otherKey = Sha256Of("not the blob-signing key");
    const Case cases[] = {
        {"record names the token", record, 100, nullptr, "Tessaro Token", uint256_t(100u), false},
        {"record's decimals differ from the caller's", record, 1000000, "TSR", "Tessaro Token", uint256_t(100u),
         true},
        {"record signed by another key", SignedTokenInfo(tokenIdBytes, "Tessaro Token", 2, otherKey.data()), 1000,
         "TSR", "TSR", uint256_t(1000u), false},
        {"record without a name", SignedTokenInfo(tokenIdBytes, "", 2), 1000, "TSR", "TSR", uint256_t(1000u), false},
        {"record without decimals", SignedTokenInfo(tokenIdBytes, "Tessaro Token"), 1000, nullptr, "Tessaro Token",
         uint256_t(1000u), false},
        {"no record, no identifier", {}, 1, "",
         "Token " + TSTools::MakeHex(Policy(), true) + ".TSR", uint256_t(1u), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CardanoTransaction copy = *tx;
        copy.tokenInfo = c.record;
        const std::optional<parsedTransactionS> summary =
            currency.SummarizeCardanoTransaction(copy, uint256_t(c.callerMultiplier), c.tokenId);
        ASSERT_TRUE(summary);
        ASSERT_EQ(summary->entries.size(), 3u);
        EXPECT_EQ(summary->entries[0].operation, c.name);
        EXPECT_EQ(summary->entries[0].amount, uint256_t(500u));
        EXPECT_EQ(summary->entries[0].addressType, 19);
        EXPECT_EQ(summary->entries[1].operation, "ADA");
        EXPECT_EQ(summary->entries[1].amount, uint256_t(1600000u));
        EXPECT_EQ(summary->multiplier, c.multiplier);
        if (c.warning)
            EXPECT_EQ(summary->decimalsWarnings,
                      std::vector<std::string>{"Decimals setting for this custom token differs from the blockchain."});
        else
            EXPECT_TRUE(summary->decimalsWarnings.empty());
    }
}

TEST(CardanoTransaction, SummaryLines)
{
    const TransactionFixtures& f = Transactions();
    struct Case {
        const char* name;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"payment", {}},
        {"register_delegate_vote",
         {"Register address:\n" + W(false, 18), "Deposit (ADA):\n2", "Delegate to pool " + f.poolId + "\n",
          "Delegate to dRep " + f.drepId + "\n"}},
        {"deregister_withdraw",
         {"Unregister address:\n" + W(false, 18), "Return (ADA):\n2", "Withdraw rewards (ADA):\n1.234567"}},
        {"vote_abstain", {"Always abstain from voting\n"}},
        {"delegate_script_drep", {"Delegate to pool " + f.poolId + "\n", "Delegate to dRep " + f.drepId + "\n"}},
        {"register_delegate_vote_withdraw_test",
         {"Register address:\n" + W(true, 18), "Deposit (ADA-T):\n2", "Delegate to pool " + f.poolId + "\n",
          "Always no confidence vote\n", "Withdraw rewards (ADA-T):\n2.17"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TransactionRow& row = f.rows.at(c.name);
        CurrencyCardano currency(row.testNetwork);
        parsedTransactionS summary;
        summary.infoLines = {"the caller's own line"};
        summary.maxPriorityFee = 77;
        ASSERT_NE(currency.ParseTransaction(row.signedBytes.data(), uint32_t(row.signedBytes.size()), &summary, true,
                                            nullptr, uint256_t(1000000u), nullptr),
                  0u);
        EXPECT_EQ(summary.detailLines, c.lines);
        EXPECT_EQ(summary.infoLines, std::vector<std::string>{"the caller's own line"});
        EXPECT_EQ(summary.maxPriorityFee, 77);
        EXPECT_TRUE(summary.unknownDataWarnings.empty());
        EXPECT_EQ(summary.feePrice, 1u);
        EXPECT_EQ(summary.currencyName, row.testNetwork ? "ADA-T" : "ADA");
    }

    // The payment's entries: each output's address, lovelace and kind.
    CurrencyCardano currency(false);
    const TransactionRow& row = f.rows.at("payment");
    parsedTransactionS summary;
    ASSERT_EQ(currency.ParseTransaction(row.signedBytes.data(), uint32_t(row.signedBytes.size()), &summary, true,
                                        nullptr, uint256_t(1000000u), nullptr),
              row.signedBytes.size());
    // Signed, the inputs' kinds are unknown: both witness kinds are counted,
    // 33 + 40 + 69 + 99 + 138 + 101 + 35, and 584.
    EXPECT_EQ(summary.size, 1099u);
    const Bytes unsignedBytes = Cat({row.body, row.trailer});
    ASSERT_EQ(currency.ParseTransaction(unsignedBytes.data(), uint32_t(unsignedBytes.size()), &summary, false,
                                        nullptr, uint256_t(1000000u), nullptr),
              961u);
    ASSERT_EQ(summary.entries.size(), 2u);
    EXPECT_EQ(summary.entries[0].address, Cip19Base());
    EXPECT_EQ(summary.entries[0].amount, uint256_t(3000000u));
    EXPECT_EQ(summary.entries[0].operation, "ADA");
    EXPECT_EQ(summary.entries[0].addressType, 16);
    EXPECT_EQ(summary.entries[1].address, W(false, 17));
    EXPECT_EQ(summary.entries[1].addressType, 17);
    EXPECT_EQ(summary.fee, 200000u);
    // A Shelley input: 33 + 40 + 69 + 99 + 101 + 35, and 584.
    EXPECT_EQ(summary.size, 961u);
}

// A length-delimited protobuf field of an exchange partner's payload.
void AddField(std::vector<uint8_t>& payload, int field, const std::string& value)
{
    TSTools::AddVarintEncode(payload, uint256_t(static_cast<unsigned>(field << 3 | 2)));
    TSTools::AddVarintEncode(payload, uint256_t(value.size()));
    payload.insert(payload.end(), value.begin(), value.end());
}

exchangeSigInfoS ChangellyRecord(const std::string& deposit, uint32_t amount)
{
    std::vector<uint8_t> payload;
    AddField(payload, 1, deposit);
    const std::string amountBytes{char(amount >> 24), char(amount >> 16), char(amount >> 8), char(amount)};
    AddField(payload, 9, amountBytes);
    uint8_t digest[32];
    TSHash::Sha256(payload.data(), payload.size(), digest);
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    secp256k1_ecdsa_signature sig;
    EXPECT_EQ(secp256k1_ecdsa_sign(ctx, &sig, digest, ExchangeTestKeys::kChangellyPrivateKey, nullptr, nullptr), 1);
    std::vector<uint8_t> compact(64);
    secp256k1_ecdsa_signature_serialize_compact(ctx, compact.data(), &sig);
    secp256k1_context_destroy(ctx);
    const std::vector<uint8_t> info = TSTools::RLPEncode(
        {std::string(compact.begin(), compact.end()), std::string(payload.begin(), payload.end())}, false);
    exchangeSigInfoS record{};
    record.sigType = EST_changelly;
    EXPECT_LE(info.size(), sizeof record.sigData);
    std::copy(info.begin(), info.end(), record.sigData);
    record.sigDestMultiplier = uint256_t(100000000u);
    return record;
}

TEST(CardanoTransaction, ExchangeRecordHeldAgainstTheOutputs)
{
    CurrencyCardano currency(false);
    const TransactionRow& row = Transactions().rows.at("payment");
    const Bytes unsignedBytes = Cat({row.body, row.trailer});
    auto parse = [&](const exchangeSigInfoS* record) {
        parsedTransactionS summary;
        return currency.ParseTransaction(unsignedBytes.data(), uint32_t(unsignedBytes.size()), &summary, false,
                                         record, uint256_t(1000000u), nullptr);
    };
    const exchangeSigInfoS good = ChangellyRecord(Cip19Base(), 3000000);
    EXPECT_EQ(parse(&good), 961u);
    const exchangeSigInfoS otherAmount = ChangellyRecord(Cip19Base(), 3000001);
    EXPECT_EQ(parse(&otherAmount), 0u);
    const exchangeSigInfoS otherAddress = ChangellyRecord(W(false, 16), 3000000);
    EXPECT_EQ(parse(&otherAddress), 0u);
    exchangeSigInfoS forged = good;
    forged.sigData[10] ^= 1;
    EXPECT_EQ(parse(&forged), 0u);
    exchangeSigInfoS none = good;
    none.sigType = EST_unknown;
    EXPECT_EQ(parse(&none), 961u);

    // The check itself, on entries and texts.
    std::vector<transactionEntryS> entries(2);
    entries[0].address = "first";
    entries[0].amount = uint256_t(5u);
    entries[1].address = "deposit";
    entries[1].amount = uint256_t(3000000u);
    auto texts = [](const std::string& address, const std::string& memo, const std::string& amount) {
        std::vector<std::string> t(kExchangeInfoTextCount);
        t[0] = address;
        t[1] = memo;
        t[8] = amount;
        return t;
    };
    struct Case {
        std::vector<std::string> texts;
        bool ok;
        const char* what;
    };
    std::vector<std::string> longer = texts("deposit", "", "3000000");
    longer.push_back("");
    std::vector<std::string> shorter = texts("deposit", "", "3000000");
    shorter.pop_back();
    const Case cases[] = {
        {{}, true, "no record"},
        {texts("deposit", "", "3000000"), true, "matching"},
        {texts("deposit", "", "0003000000"), true, "leading zeros"},
        {texts("deposit", "", "3000001"), false, "amount differs"},
        {texts("deposit", "", ""), false, "no amount"},
        {texts("deposit", "", "0x2DC6C0"), false, "not decimal"},
        {texts("deposit", "memo", "3000000"), false, "memo differs (Cardano has none)"},
        {texts("elsewhere", "", "3000000"), false, "address not among the outputs"},
        {longer, false, "more than 13 texts"},
        {shorter, false, "fewer than 13 texts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(currency.CheckExchangeOutput(entries, c.texts), c.ok);
    }
}

TEST(CardanoTransaction, SizeEstimate)
{
    struct Case {
        std::vector<uint8_t> inputs;
        bool inputTypesGiven;
        std::vector<uint8_t> outputs;
        bool outputTypesGiven;
        uint32_t flags;
        uint8_t withWitnesses;
        uint32_t main, test;
        const char* what;
    };
    const Case cases[] = {
        {{16}, true, {16}, true, 0, 1, 278, 278, "one Shelley input, one base output"},
        {{15}, true, {16}, true, 0, 1, 315, 322, "one Byron input"},
        {{15, 16}, true, {16}, true, 0, 1, 33 + 80 + 69 + 138 + 101 + 35, 33 + 80 + 69 + 145 + 101 + 35, "both"},
        {{19}, true, {19}, true, 0, 1, 33 + 40 + 145 + 101 + 35, 33 + 40 + 145 + 101 + 35, "token kinds"},
        {{2, 16}, true, {17}, true, 0, 1, 33 + 80 + 99 + 138 + 101 + 35, 33 + 80 + 99 + 145 + 101 + 35,
         "an unknown input kind marks both"},
        {{16, 16}, false, {16, 16}, false, 0, 1, 33 + 80 + 198 + 138 + 101 + 35, 33 + 80 + 198 + 145 + 101 + 35,
         "no kinds given"},
        {{}, true, {16}, true, 0, 1, 33 + 69 + 35, 33 + 69 + 35, "no inputs"},
        {{16}, true, {16}, true, 0, 0, 142, 142, "without witnesses"},
        {{16}, true, {}, true, kRegister, 1, 33 + 36 + 40 + 101 + 35, 33 + 36 + 40 + 101 + 35, "registration"},
        {{16}, true, {}, true, kUnregister, 1, 33 + 36 + 40 + 101 + 136, 33 + 36 + 40 + 101 + 136,
         "deregistration"},
        {{16}, true, {}, true, kRegister | kDelegate, 1, 33 + 36 + 66 - 2 + 40 + 101 + 136,
         33 + 36 + 66 - 2 + 40 + 101 + 136, "registration and delegation"},
        {{16}, true, {}, true, kWithdraw | kDelegateRep, 1, 33 + 38 + 66 + 40 + 101 + 136,
         33 + 38 + 66 + 40 + 101 + 136, "withdrawal and vote"},
        {{16}, true, {}, true, 0x20, 1, 33 + 40 + 101 + 35, 33 + 40 + 101 + 35, "an unknown task bit"},
    };
    const CurrencyCardano main(false), test(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint32_t result = 0;
        sizeParametersS p{uint32_t(c.inputs.size()), uint32_t(c.outputs.size()), c.flags, c.withWitnesses,
                          c.inputTypesGiven ? c.inputs.data() : nullptr,
                          c.outputTypesGiven ? c.outputs.data() : nullptr, &result};
        EXPECT_EQ(main.TransactionSize(p), c.main);
        EXPECT_EQ(result, c.main);
        p.sizeResult = nullptr;
        EXPECT_EQ(test.TransactionSize(p), c.test);
    }
}

} // namespace
