// Solana transactions: the builder against messages hand-encoded in python
// from the documented wire format (data/solana_vectors.py), the signing-check
// reader on the unsigned data and on the signed answer of a test device that
// signs with Ed25519, the transaction id, the size estimate, the decoding for
// display and the rebuild of a version-0 message, token information, the
// exchange check, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>

#include <secp256k1.h>

#include "devicelib/currency/CurrencySolana.h"
#include "devicelib/currency/CurrencVelasNative.h"
#include "shared/ed25519/Ed25519Verify.h"
#include "devicelib/currency/tests/ExchangeTestKeys.h"
#include "devicelib/currency/tests/SolanaTestSupport.h"

using namespace soltest;

// --- allocation failure on demand, for the exhausted-memory answers

namespace {
thread_local bool gFailAllocations = false;
}

// The replacements pair malloc with free throughout; the compiler cannot see
// that through the sized forms.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    if (gFailAllocations)
        throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return gFailAllocations ? nullptr : std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

const Vectors& V() { return Vectors::Get(); }
Bytes Seed() { return FromHex(V().Key("sourceSeed")); }
Bytes Blockhash() { return From58(V().Key("blockhash")); }
Bytes Mint() { return From58(V().Key("mint")); }
Bytes Key(const std::string& name) { return From58(V().Key(name)); }

constexpr uint64_t kNativeAmount = 1234567890;
constexpr uint64_t kTokenAmount = 5000000;
constexpr uint64_t kSixDecimals = 1000000;

// The build request of each fixture, with the lists its pointers refer to.
struct Build {
    std::string name;
    generateTransactionParameters request{};
    Bytes tokenData;
    std::vector<SolanaInstruction> instructions;
    std::vector<Bytes> signatures;
    std::vector<Bytes> accountKeys;
    Bytes lookups;

    void Link()
    {
        solanaParametersS& p = request.solana;
        p.instructions = instructions.empty() ? nullptr : &instructions;
        p.signatures = signatures.empty() ? nullptr : &signatures;
        p.accountKeys = accountKeys.empty() ? nullptr : &accountKeys;
        p.lookups = lookups.empty() ? nullptr : &lookups;
    }
};

std::unique_ptr<Build> MakeBuild(const std::string& name)
{
    auto b = std::make_unique<Build>();
    b->name = name;
    const std::string destination = V().Key("destination");
    if (name == "native") {
        b->request = Request(TSInfo::SF_Transfer, destination, kNativeAmount, {}, Blockhash());
    } else if (name == "token" || name == "create") {
        b->request = Request(TSInfo::SF_TransferToken, destination, kTokenAmount, Mint(), Blockhash(),
                             name == "create" ? 1 : 0);
        b->tokenData = V().Blob("decimals6");
    } else if (name == "custom") {
        b->request = Request(TSInfo::SF_CustomInstructions, "", 0, {}, Blockhash());
        Bytes note(200);
        for (size_t i = 0; i < note.size(); ++i)
            note[i] = static_cast<uint8_t>(i);
        Bytes price{3, 0xe8, 0x03, 0, 0, 0, 0, 0, 0};
        b->instructions = {{{{Key("source"), 0}, {Key("memo"), 2}}, note}, {{{Key("budget"), 2}}, price}};
    } else if (name == "v0") {
        b->request = Request(TSInfo::SF_CustomInstructions, "", 0, {}, Blockhash());
        b->instructions = {{{{{0, 1, 3, 4}, 3}, {{2}, 2}}, {1, 2, 3}}};
        b->accountKeys = {Key("source"), Key("second"), Key("program")};
        const uint8_t header[3] = {2, 0, 1};
        std::memcpy(b->request.solana.header, header, 3);
        b->lookups = V().Tx("v0_lookups");
        b->signatures = {V().Tx("v0_prior_signature")};
    }
    b->Link();
    return b;
}

const char* const kFixtures[] = {"native", "token", "create", "custom", "v0"};

Bytes BuildBytes(CurrencySolana& currency, Build& b, uint16_t* status = nullptr)
{
    Bytes out;
    const uint16_t sw =
        currency.GenerateUnsignedTransaction(V().Key("source").c_str(), &out, &b.request, b.tokenData);
    if (status)
        *status = sw;
    else
        EXPECT_EQ(sw, EC_NO_ERROR);
    return out;
}

uint32_t Parse(CurrencySolana& c, const Bytes& data, bool isSigned, parsedTransactionS* parsed = nullptr,
               uint64_t multiplier = kSixDecimals, const char* tokenId = nullptr,
               const exchangeSigInfoS* exchange = nullptr)
{
    return c.ParseTransaction(data.data(), static_cast<uint32_t>(data.size()), parsed, isSigned, exchange,
                              uint256_t(multiplier), tokenId);
}

std::string TxId(CurrencySolana& c, const Bytes& data, uint16_t* status)
{
    char text[128] = {};
    uint32_t length = sizeof text;
    *status = c.TransactionIdFromData(data.data(), static_cast<uint32_t>(data.size()), text, &length);
    return *status == EC_NO_ERROR ? std::string(text) : std::string();
}

void ExpectSameRecord(const parsedTransactionS& a, const parsedTransactionS& b)
{
    ASSERT_EQ(a.entries.size(), b.entries.size());
    for (size_t i = 0; i < a.entries.size(); ++i) {
        EXPECT_EQ(a.entries[i].address, b.entries[i].address);
        EXPECT_EQ(a.entries[i].amount, b.entries[i].amount);
        EXPECT_EQ(a.entries[i].operation, b.entries[i].operation);
        EXPECT_EQ(a.entries[i].memo, b.entries[i].memo);
    }
    EXPECT_EQ(a.infoLines, b.infoLines);
    EXPECT_EQ(a.detailLines, b.detailLines);
}

std::string UpperHex(const Bytes& b) { return TSTools::MakeHex(b, false); }

} // namespace

// Build -> unsigned bytes equal to the hand-encoded message and records ->
// read-back -> the device's signed answer equal to python's (so the test
// signer agrees with python3-cryptography) -> signed read-back, cut length
// and transaction id.
TEST(SolanaTransaction, BuildSignAndReadBackTheFixtures)
{
    CurrencySolana sol(false);
    for (const char* name : kFixtures) {
        SCOPED_TRACE(name);
        auto build = MakeBuild(name);
        const Bytes unsignedData = BuildBytes(sol, *build);
        const std::string n(name);
        ASSERT_EQ(ToHex(unsignedData), ToHex(V().Tx(n + "_unsigned")));

        parsedTransactionS before;
        EXPECT_EQ(Parse(sol, unsignedData, false, &before), unsignedData.size());
        EXPECT_EQ(before.valid, 1);
        EXPECT_EQ(before.size, unsignedData.size() - 65);

        const size_t messageLength = V().Tx(n + "_message").size();
        const Bytes signedData = DeviceSign(Seed(), unsignedData, messageLength);
        ASSERT_EQ(ToHex(signedData), ToHex(V().Tx(n + "_signed")));
        EXPECT_EQ(Ed25519Verify(signedData.data() + 1, unsignedData.data(), messageLength, Key("source").data()), 1);

        parsedTransactionS after;
        const uint32_t cut = Parse(sol, signedData, true, &after);
        EXPECT_EQ(cut, 1 + 64 + messageLength);
        ExpectSameRecord(before, after);

        // The facade keeps the signed bytes up to the length it was given:
        // the signatures and the message, which still read.
        const Bytes cutData(signedData.begin(), signedData.begin() + cut);
        SolanaTransaction cutTx;
        ASSERT_TRUE(CurrencySolana::ParseSolanaTransaction(cutData.data(), cut, &cutTx, true));
        EXPECT_EQ(cutTx.messageLength, cut);
        EXPECT_EQ(cutTx.totalLength, cut);
        uint16_t status = 0;
        const std::string signatureId = To58(Bytes(signedData.begin() + 1, signedData.begin() + 65));
        EXPECT_EQ(TxId(sol, cutData, &status), signatureId);
        EXPECT_EQ(status, EC_NO_ERROR);
        // With its records the version-0 answer still carries the signature
        // list of the request, which takes the place of the device's.
        EXPECT_EQ(TxId(sol, signedData, &status),
                  n == "v0" ? To58(V().Tx("v0_prior_signature")) : signatureId);
    }
}

TEST(SolanaTransaction, SummariesOfTheBuiltKinds)
{
    CurrencySolana sol(false);
    const std::string destination = V().Key("destination");
    const struct {
        const char* name;
        size_t entries;
        std::string address;
        uint64_t amount;
        std::string currency;
        uint8_t type;
        std::vector<std::string> detail;
    } cases[] = {
        {"native", 1, destination, kNativeAmount, "SOL", AT_Solana, {}},
        // The token entry names the wallet, not its token account.
        {"token", 1, destination, kTokenAmount, "Tessaro Test Token", AT_SolanaToken, {}},
        {"create", 1, destination, kTokenAmount, "Tessaro Test Token", AT_SolanaToken,
         {"Generate token account for:\n" + destination}},
        {"custom", 0, "", 0, "", 0, {"Contains unknown instructions"}},
        {"v0", 0, "", 0, "", 0, {"Contains unknown instructions"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        parsedTransactionS parsed;
        ASSERT_GT(Parse(sol, V().Tx(std::string(c.name) + "_unsigned"), false, &parsed), 0u);
        ASSERT_EQ(parsed.entries.size(), c.entries);
        if (c.entries) {
            const transactionEntryS& e = parsed.entries[0];
            EXPECT_EQ(e.address, c.address);
            EXPECT_EQ(e.amount, uint256_t(c.amount));
            EXPECT_EQ(e.operation, c.currency);
            EXPECT_EQ(e.memo, "");
            EXPECT_EQ(e.reserved2, 0);
            EXPECT_EQ(e.addressType, c.type);
        }
        EXPECT_EQ(parsed.detailLines, c.detail);
        EXPECT_TRUE(parsed.infoLines.empty());
        EXPECT_TRUE(parsed.decimalsWarnings.empty());
        EXPECT_EQ(parsed.fee, 0u);
        EXPECT_EQ(parsed.feePrice, 1u);
        EXPECT_EQ(parsed.currencyName, "SOL");
    }
}

// Velas native is Solana under its own name.
TEST(SolanaTransaction, VelasNativeUsesTheSameFormats)
{
    CurrencVelasNative vlx(false);
    auto build = MakeBuild("native");
    const Bytes data = BuildBytes(vlx, *build);
    EXPECT_EQ(ToHex(data), ToHex(V().Tx("native_unsigned")));
    parsedTransactionS parsed;
    ASSERT_EQ(Parse(vlx, data, false, &parsed), data.size());
    ASSERT_EQ(parsed.entries.size(), 1u);
    EXPECT_EQ(parsed.entries[0].operation, "VLX");
    EXPECT_EQ(parsed.currencyName, "VLX");
}

// Token information decides the currency text and the decimals warning. The
// power of ten is exact, and a blob without decimals is compared with nothing.
TEST(SolanaTransaction, TokenInformationAndDecimals)
{
    CurrencySolana sol(false);
    const std::string warning = "Decimals setting for this custom token differs from the blockchain.";
    const std::string tokenLine = "Token Address: " + V().Key("mint");
    const struct {
        const char* why;
        const char* blob; // empty: no record
        uint64_t multiplier;
        const char* tokenId;
        bool warns;
        bool tokenLineShown;
        std::string currency;
    } cases[] = {
        {"matching decimals", "decimals6", kSixDecimals, nullptr, false, false, "Tessaro Test Token"},
        {"other decimals", "decimals6", 1000000000ull, nullptr, true, false, "Tessaro Test Token"},
        {"10^6 - 1 is not 10^6", "decimals6", kSixDecimals - 1, nullptr, true, false, "Tessaro Test Token"},
        {"no decimals in the blob: no comparison", "nodecimals", 1000000000ull, nullptr, false, false,
         "Tessaro Test Token"},
        {"no decimals, multiplier 0", "nodecimals", 0, nullptr, false, false, "Tessaro Test Token"},
        {"21 decimals fit no multiplier", "decimals21", UINT64_MAX, nullptr, true, false, "Tessaro Test Token"},
        {"a blob without a name is no information", "noname", kSixDecimals, "TTT", false, true, "TTT"},
        {"a blob that does not verify is no information", "badsignature", 7, "TTT", false, true, "TTT"},
        {"no record and no identifier", "", kSixDecimals, nullptr, false, true, ""},
        {"no record, empty identifier", "", kSixDecimals, "", false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto build = MakeBuild("token");
        build->tokenData = *c.blob ? V().Blob(c.blob) : Bytes();
        const Bytes data = BuildBytes(sol, *build);
        parsedTransactionS parsed;
        ASSERT_EQ(Parse(sol, data, false, &parsed, c.multiplier, c.tokenId), data.size());
        EXPECT_EQ(parsed.decimalsWarnings, c.warns ? std::vector<std::string>{warning} : std::vector<std::string>{});
        EXPECT_EQ(parsed.infoLines,
                  c.tokenLineShown ? std::vector<std::string>{tokenLine} : std::vector<std::string>{});
        ASSERT_EQ(parsed.entries.size(), 1u);
        EXPECT_EQ(parsed.entries[0].operation, c.currency);
    }

    SolanaTokenInfoS info;
    ASSERT_TRUE(CurrencySolana::ReadTokenInfo(V().Blob("nodecimals"), &info));
    EXPECT_EQ(info.decimals, -1);
    ASSERT_TRUE(CurrencySolana::ReadTokenInfo(V().Blob("decimals6"), &info));
    EXPECT_EQ(info.decimals, 6);
    EXPECT_EQ(info.name, "Tessaro Test Token");
    EXPECT_EQ(std::string(info.tokenId.begin(), info.tokenId.end()), V().Key("mint"));
}

TEST(SolanaTransaction, BuilderRefusals)
{
    CurrencySolana sol(false);
    const std::string tokenAccount = V().Key("destinationToken");
    const Bytes source = Key("source");
    const struct {
        const char* why;
        std::function<void(Build&)> change;
        const char* source;
        bool outputKept; // refused before the encoding: the vector keeps its contents
    } cases[] = {
        {"source outside the alphabet", [](Build&) {}, "0abc", true},
        {"source of 31 bytes", [](Build&) {}, "2222222222222222222222222222222", true},
        {"destination outside the alphabet",
         [](Build& b) { std::strcpy(b.request.solana.destination.address, "0OIl"); }, nullptr, true},
        {"native transfer to a token account",
         [&](Build& b) { std::strcpy(b.request.solana.destination.address, tokenAccount.c_str()); }, nullptr, true},
        {"creation for a token account",
         [&](Build& b) {
             b = std::move(*MakeBuild("create"));
             b.Link();
             std::strcpy(b.request.solana.destination.address, tokenAccount.c_str());
         },
         nullptr, true},
        // The creation needs derived accounts that custom instructions lack.
        {"creation with custom instructions",
         [](Build& b) {
             b = std::move(*MakeBuild("custom"));
             b.Link();
             b.request.solana.createAccount = 1;
         },
         nullptr, true},
        {"a signature that is not 64 bytes",
         [](Build& b) {
             b.signatures = {Bytes(63, 1)};
             b.Link();
         },
         nullptr, true},
        // From the encoding on, a failed encoding leaves the vector empty.
        {"a key of 31 bytes",
         [&](Build& b) {
             b = std::move(*MakeBuild("custom"));
             b.instructions[0].accounts[0].key.pop_back();
             b.Link();
         },
         nullptr, false},
        {"an instruction without accounts",
         [&](Build& b) {
             b = std::move(*MakeBuild("custom"));
             b.instructions[1].accounts.clear();
             b.Link();
         },
         nullptr, false},
        {"a key missing from the explicit list",
         [&](Build& b) {
             b = std::move(*MakeBuild("custom"));
             b.accountKeys = {source};
             b.Link();
         },
         nullptr, false},
        {"a version-0 instruction not in compiled form",
         [&](Build& b) {
             b = std::move(*MakeBuild("v0"));
             b.instructions[0].accounts.push_back({source, 0});
             b.Link();
         },
         nullptr, false},
        {"a version-0 program index of two bytes",
         [&](Build& b) {
             b = std::move(*MakeBuild("v0"));
             b.instructions[0].accounts[1].key = {2, 0};
             b.Link();
         },
         nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto build = MakeBuild("native");
        c.change(*build);
        Bytes out{0xEE};
        const uint16_t sw = sol.GenerateUnsignedTransaction(c.source ? c.source : V().Key("source").c_str(), &out,
                                                            &build->request, build->tokenData);
        EXPECT_EQ(sw, EC_WRONG_PARAMETER_VALUE);
        EXPECT_EQ(out, c.outputKept ? Bytes{0xEE} : Bytes{});
    }

    auto build = MakeBuild("native");
    EXPECT_EQ(sol.GenerateUnsignedTransaction(V().Key("source").c_str(), nullptr, &build->request, {}),
              EC_WRONG_PARAMETER_VALUE);
    Bytes out;
    EXPECT_EQ(sol.GenerateUnsignedTransaction(V().Key("source").c_str(), &out, nullptr, {}),
              EC_WRONG_PARAMETER_VALUE);
}

// The transfer instructions carry a u64 amount: a request with any higher
// amount word set is refused, not cut to its low word (2^64 + 5 lamports
// must not become a transfer of 5), for SOL, tokens and Velas native alike.
// The largest amount the field holds still builds.
TEST(SolanaTransaction, AmountsBeyondTheU64FieldAreRefused)
{
    CurrencySolana sol(false);
    CurrencVelasNative vlx(false);
    const struct {
        const char* fixture;
        CurrencySolana* currency;
    } kinds[] = {{"native", &sol}, {"token", &sol}, {"create", &sol}, {"native", &vlx}};
    for (const auto& kind : kinds) {
        for (size_t word = 1; word < 4; ++word) {
            SCOPED_TRACE(std::string(kind.fixture) + " " + kind.currency->Name() + ", word " + std::to_string(word));
            auto build = MakeBuild(kind.fixture);
            build->request.solana.destination.amount[0] = 5;
            build->request.solana.destination.amount[word] = 1;
            Bytes out{0xEE};
            EXPECT_EQ(kind.currency->GenerateUnsignedTransaction(V().Key("source").c_str(), &out, &build->request,
                                                                 build->tokenData),
                      EC_WRONG_PARAMETER_VALUE);
            EXPECT_EQ(out, Bytes{0xEE});
        }
        SCOPED_TRACE(std::string(kind.fixture) + " " + kind.currency->Name() + ", 2^64 - 1");
        auto build = MakeBuild(kind.fixture);
        build->request.solana.destination.amount[0] = UINT64_MAX;
        const Bytes data = BuildBytes(*kind.currency, *build);
        parsedTransactionS parsed;
        ASSERT_EQ(Parse(*kind.currency, data, false, &parsed), data.size());
        ASSERT_EQ(parsed.entries.size(), 1u);
        EXPECT_EQ(parsed.entries[0].amount, uint256_t(UINT64_MAX));
    }
}

// A kind the builder does not know adds no instruction of its own: with a
// creation the message holds only that, which reads back as no transfer.
TEST(SolanaTransaction, UnknownKindBuildsNoTransfer)
{
    CurrencySolana sol(false);
    auto build = MakeBuild("create");
    build->request.solana.type = 7;
    const Bytes data = BuildBytes(sol, *build);
    parsedTransactionS parsed;
    ASSERT_EQ(Parse(sol, data, false, &parsed), data.size());
    EXPECT_TRUE(parsed.entries.empty());
    EXPECT_EQ(parsed.detailLines, std::vector<std::string>{"Generate token account for:\n" + V().Key("destination")});
    transactionDataS decoded;
    ASSERT_TRUE(sol.DecodeTransaction(data.data(), static_cast<uint32_t>(data.size()), false, &decoded));
    EXPECT_EQ(decoded.outputs.size(), 1u);
}

// Instructions the reader does not know are shown as such; those that look
// like a transfer but are not the one the summary can show are refused.
TEST(SolanaTransaction, InstructionRecognition)
{
    CurrencySolana sol(false);
    const Bytes S = Key("source"), D = Key("destination"), SA = Key("sourceToken"), DA = Key("destinationToken");
    const Bytes M = Mint();
    const Bytes Z(SolanaProgram::kSystem.begin(), SolanaProgram::kSystem.end());
    const Bytes T(SolanaProgram::kToken.begin(), SolanaProgram::kToken.end());
    const Bytes A(SolanaProgram::kAssociatedToken.begin(), SolanaProgram::kAssociatedToken.end());
    Bytes transferData{2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    Bytes checked{12, 1, 0, 0, 0, 0, 0, 0, 0, 6};
    const SolanaInstruction nativeTransfer{{{S, 0}, {D, 1}, {Z, 2}}, transferData};
    const struct {
        const char* why;
        std::vector<SolanaInstruction> instructions;
        bool accepted;
        std::vector<std::string> detail;
    } cases[] = {
        {"System Program CreateAccount", {{{{S, 0}, {D, 0}, {Z, 2}}, Bytes(52, 0)}}, true,
         {"Contains unknown instructions"}},
        {"System Program with three data bytes", {{{{S, 0}, {Z, 2}}, {2, 0, 0}}}, true,
         {"Contains unknown instructions"}},
        {"another program", {{{{S, 0}, {Key("memo"), 2}}, {'h', 'i'}}}, true, {"Contains unknown instructions"}},
        {"a lone native transfer", {nativeTransfer}, true, {}},
        // Two transfers cannot be shown as one entry.
        {"two native transfers", {nativeTransfer, nativeTransfer}, true, {"Contains unknown instructions"}},
        // A site's token transfer, plain or checked, comes without the
        // destination record that ties its token account to a wallet: read,
        // and told as unknown instructions rather than refused.
        {"a lone token Transfer", {{{{SA, 1}, {DA, 1}, {S, 0}, {T, 2}}, {3, 1, 0, 0, 0, 0, 0, 0, 0}}}, true,
         {"Contains unknown instructions"}},
        {"TransferChecked", {{{{SA, 1}, {M, 2}, {DA, 1}, {S, 0}, {T, 2}}, checked}}, true,
         {"Contains unknown instructions"}},
        {"TransferChecked and a native transfer", {{{{SA, 1}, {M, 2}, {DA, 1}, {S, 0}, {T, 2}}, checked}, nativeTransfer},
         true, {"Contains unknown instructions"}},
        {"TransferChecked without its decimals", {{{{SA, 1}, {M, 2}, {DA, 1}, {S, 0}, {T, 2}}, {12, 1, 0, 0, 0, 0, 0, 0, 0}}},
         false, {}},
        {"TransferChecked with a plain transfer's accounts", {{{{SA, 1}, {DA, 1}, {S, 0}, {T, 2}}, checked}}, false, {}},
        // A multisignature owner brings its signers behind it.
        {"TransferChecked with a signer after the owner",
         {{{{SA, 1}, {M, 2}, {DA, 1}, {S, 0}, {D, 0}, {T, 2}}, checked}}, false, {}},
        {"token transfer of eight data bytes", {{{{SA, 1}, {DA, 1}, {S, 0}, {T, 2}}, {3, 1, 0, 0, 0, 0, 0, 0}}},
         false, {}},
        {"System transfer with four accounts", {{{{S, 0}, {D, 1}, {SA, 1}, {Z, 2}}, transferData}}, false, {}},
        {"System transfer of thirteen data bytes",
         {{{{S, 0}, {D, 1}, {Z, 2}}, [&] { Bytes d = transferData; d.push_back(0); return d; }()}}, false, {}},
        {"token-account creation naming another program",
         {{{{S, 0}, {DA, 1}, {D, 2}, {M, 2}, {T, 2}, {Z, 2}, {A, 2}}, {}}}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto build = MakeBuild("custom");
        build->instructions = c.instructions;
        build->Link();
        const Bytes data = BuildBytes(sol, *build);
        parsedTransactionS parsed;
        const uint32_t answer = Parse(sol, data, false, &parsed);
        transactionDataS decoded;
        EXPECT_EQ(sol.DecodeTransaction(data.data(), static_cast<uint32_t>(data.size()), false, &decoded),
                  c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(answer, 0u);
            continue;
        }
        ASSERT_EQ(answer, data.size());
        EXPECT_EQ(parsed.detailLines, c.detail);
        EXPECT_EQ(parsed.entries.size(), c.detail.empty() ? 1u : 0u);
    }
}

// TransferChecked is held to the destination record as Transfer is: the
// token transfer with creation, its transfer rewritten by hand in the
// checked form (12, the amount, the decimals; source, mint, destination,
// owner), reads as the same transfer to the wallet, and a checked transfer
// to another account than the wallet's token account of the mint is refused.
TEST(SolanaTransaction, TransferCheckedHeldToTheDestinationRecord)
{
    CurrencySolana sol(false);
    const Bytes built = V().Tx("create_unsigned");
    // Account list S, DA, SA, D, M, Z, T, A; the transfer is program 6 over
    // SA, DA, S with 03 and the amount.
    Bytes plain{6, 3, 2, 1, 0, 9, 3};
    for (int i = 0; i < 8; ++i)
        plain.push_back(static_cast<uint8_t>(kTokenAmount >> (8 * i)));
    const auto at = std::search(built.begin(), built.end(), plain.begin(), plain.end());
    ASSERT_NE(at, built.end());
    const auto checkedTo = [&](uint8_t destination) {
        Bytes instruction{6, 4, 2, 4, destination, 0, 10, 12};
        instruction.insert(instruction.end(), plain.end() - 8, plain.end());
        instruction.push_back(6);
        Bytes data(built.begin(), at);
        data.insert(data.end(), instruction.begin(), instruction.end());
        data.insert(data.end(), at + static_cast<long>(plain.size()), built.end());
        return data;
    };
    parsedTransactionS parsed;
    const Bytes checked = checkedTo(1);
    ASSERT_EQ(Parse(sol, checked, false, &parsed), checked.size());
    ASSERT_EQ(parsed.entries.size(), 1u);
    EXPECT_EQ(parsed.entries[0].address, V().Key("destination"));
    EXPECT_EQ(parsed.entries[0].amount, uint256_t(kTokenAmount));
    EXPECT_EQ(parsed.entries[0].addressType, AT_SolanaToken);
    EXPECT_EQ(parsed.detailLines, std::vector<std::string>{"Generate token account for:\n" + V().Key("destination")});
    // The wallet itself (D) and the source's own account (SA) are not the
    // destination's token account.
    EXPECT_EQ(Parse(sol, checkedTo(3), false), 0u);
    EXPECT_EQ(Parse(sol, checkedTo(2), false), 0u);
}

// Damaged data fails every reader; every count is held against the bytes
// that remain.
TEST(SolanaTransaction, ReaderRefusals)
{
    CurrencySolana sol(false);
    const Bytes message = V().Tx("native_message"); // legacy, 150 bytes
    ASSERT_EQ(message.size(), 150u);
    // Offsets in the native message: 3 account count, 132 instruction count,
    // 133 program index, 134 account-index count, 135 and 136 indexes, 137
    // data length.
    const auto with = [&](size_t at, Bytes replacement, size_t drop = 1) {
        Bytes m = message;
        m.erase(m.begin() + static_cast<long>(at), m.begin() + static_cast<long>(at + drop));
        m.insert(m.begin() + static_cast<long>(at), replacement.begin(), replacement.end());
        return m;
    };
    const Bytes trailer = [] {
        Bytes t(V().Tx("native_unsigned").begin() + 150, V().Tx("native_unsigned").end());
        return t;
    }();
    const auto plus = [&](Bytes m) {
        m.insert(m.end(), trailer.begin(), trailer.end());
        return m;
    };
    const Bytes sig(64, 0x11);
    const auto signedWith = [&](Bytes count, size_t signatures, Bytes m) {
        Bytes out = count;
        for (size_t i = 0; i < signatures; ++i)
            out.insert(out.end(), sig.begin(), sig.end());
        out.insert(out.end(), m.begin(), m.end());
        return plus(out);
    };
    const Bytes v0 = V().Tx("v0_message");
    const Bytes version1 = [&] {
        Bytes m{0x81};
        m.insert(m.end(), message.begin(), message.end());
        return m;
    }();
    const struct {
        const char* why;
        Bytes data;
        bool isSigned;
    } cases[] = {
        {"version 1", plus(version1), false},
        {"version 1 signed", signedWith({1}, 1, version1), true},
        {"no account", plus(with(3, {0})), false},
        {"256 accounts", plus(with(3, {0x80, 0x02})), false},
        {"program index beyond the accounts", plus(with(133, {3})), false},
        {"account index beyond the accounts", plus(with(135, {3})), false},
        {"256 instructions", plus(with(132, {0x80, 0x02})), false},
        {"data longer than the input", with(137, {0x0d}), false},
        {"data length of 2^35", with(137, {0xff, 0xff, 0xff, 0xff, 0x7f}), false},
        {"a number cut off at the end", Bytes{0x01, 0x00, 0x80}, false},
        {"no signature", signedWith({0}, 0, message), true},
        {"256 signatures", signedWith({0x80, 0x02}, 256, message), true},
        {"signatures beyond the end", signedWith({3}, 2, {}), true},
        {"unsigned data read as signed", V().Tx("native_unsigned"), true},
        // Version 0: the lookup section's last count announces more.
        {"version-0 lookups cut inside a number",
         [&] { Bytes m(v0.begin(), v0.end() - 3); m.push_back(0x80); return m; }(), false},
        {"version-0 message without lookups", Bytes(v0.begin(), v0.end() - 40), false},
        // The program index sits at offset 134; 128 would come back as the
        // single byte 0x80.
        {"version-0 program index of 128",
         [&] {
             Bytes m = v0;
             EXPECT_EQ(m.at(134), 2);
             m[134] = 0x80;
             m.insert(m.begin() + 135, 0x01);
             return m;
         }(),
         false},
        {"a signature record of 63-byte signatures",
         [&] {
             Bytes m = message;
             Bytes list{1, 63};
             list.insert(list.end(), 63, 9);
             TSTools::AppendBlob(list, m, 0xFEED0004);
             return m;
         }(),
         false},
        // The builder writes whole keys only; an empty mint record would clear
        // the mint that a token-account creation names.
        {"an empty mint record", [&] { Bytes m = message; m.insert(m.end(), {2, 0, 0xed, 0xfe, 0, 0, 0, 0}); return m; }(),
         false},
        {"a 31-byte destination record",
         [&] {
             Bytes m = message;
             TSTools::AppendBlob(Bytes(31, 7), m, 0xFEED0003);
             return m;
         }(),
         false},
        {"nothing", Bytes{}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        parsedTransactionS parsed;
        parsed.valid = 1;
        EXPECT_EQ(Parse(sol, c.data, c.isSigned, &parsed), 0u);
        EXPECT_EQ(parsed.valid, 0);
        EXPECT_EQ(parsed.fee, UINT64_MAX);
        transactionDataS decoded;
        EXPECT_FALSE(sol.DecodeTransaction(c.data.data(), static_cast<uint32_t>(c.data.size()), c.isSigned, &decoded));
        if (c.isSigned) {
            uint16_t status = 0;
            TxId(sol, c.data, &status);
            EXPECT_EQ(status, EC_WRONG_CHECKSUM);
        }
    }
    EXPECT_EQ(sol.ParseTransaction(nullptr, 10, nullptr, false, nullptr, uint256_t(1u), nullptr), 0u);
    EXPECT_FALSE(sol.DecodeTransaction(message.data(), 150, false, nullptr));
}

// Any cut of the data inside the message fails; from the end of the message
// on, the records that are complete are read and the rest is left.
TEST(SolanaTransaction, EveryCutLength)
{
    CurrencySolana sol(false);
    for (const char* name : {"native", "create", "v0"}) {
        SCOPED_TRACE(name);
        const Bytes full = V().Tx(std::string(name) + "_signed");
        const size_t messageEnd = 1 + 64 + V().Tx(std::string(name) + "_message").size();
        for (size_t n = 0; n <= full.size(); ++n) {
            const Bytes part(full.begin(), full.begin() + static_cast<long>(n));
            SolanaTransaction tx;
            const bool ok = CurrencySolana::ParseSolanaTransaction(part.data(), static_cast<uint32_t>(n), &tx, true);
            EXPECT_EQ(ok, n >= messageEnd) << n;
            if (ok) {
                EXPECT_EQ(tx.messageLength, messageEnd);
                EXPECT_LE(tx.totalLength, n);
            }
        }
    }
}

TEST(SolanaTransaction, TransactionId)
{
    CurrencySolana sol(false);
    const Bytes signedData = V().Tx("native_signed");
    const std::string id = To58(Bytes(signedData.begin() + 1, signedData.begin() + 65));
    const uint32_t size = static_cast<uint32_t>(signedData.size());

    char text[128];
    const struct {
        uint32_t capacity;
        uint16_t status;
    } cases[] = {
        {static_cast<uint32_t>(id.size() + 1), EC_NO_ERROR},
        {sizeof text, EC_NO_ERROR},
        // No room for the NUL.
        {static_cast<uint32_t>(id.size()), EC_WRONG_LENGTH},
        {0, EC_WRONG_LENGTH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        std::memset(text, 'x', sizeof text);
        uint32_t length = c.capacity;
        EXPECT_EQ(sol.TransactionIdFromData(signedData.data(), size, text, &length), c.status);
        EXPECT_EQ(length, id.size() + 1);
        if (c.status == EC_NO_ERROR)
            EXPECT_EQ(std::string(text), id);
        else
            EXPECT_EQ(text[0], 'x');
    }

    uint32_t length = sizeof text;
    const Bytes unsignedData = V().Tx("native_unsigned");
    EXPECT_EQ(sol.TransactionIdFromData(unsignedData.data(), static_cast<uint32_t>(unsignedData.size()), text, &length),
              EC_WRONG_CHECKSUM);
    EXPECT_EQ(sol.TransactionIdFromData(signedData.data(), 100, text, &length), EC_WRONG_CHECKSUM);
    EXPECT_EQ(sol.TransactionIdFromData(nullptr, 0, text, &length), EC_WRONG_CHECKSUM);
    EXPECT_EQ(sol.TransactionIdFromData(signedData.data(), size, text, nullptr), EC_WRONG_PARAMETER_VALUE);
}

TEST(SolanaTransaction, ExhaustedMemory)
{
    CurrencySolana sol(false);
    const Bytes signedData = V().Tx("token_signed");
    char text[128];
    uint32_t length = sizeof text;
    parsedTransactionS parsed;
    gFailAllocations = true;
    const uint16_t status =
        sol.TransactionIdFromData(signedData.data(), static_cast<uint32_t>(signedData.size()), text, &length);
    const uint32_t answer = sol.ParseTransaction(signedData.data(), static_cast<uint32_t>(signedData.size()),
                                                 &parsed, true, nullptr, uint256_t(kSixDecimals), nullptr);
    gFailAllocations = false;
    EXPECT_EQ(status, EC_INSUFFICIENT_MEMORY);
    EXPECT_EQ(answer, 0u);
    EXPECT_EQ(parsed.valid, 0);
}

TEST(SolanaTransaction, SizeEstimate)
{
    CurrencySolana sol(false);
    const struct {
        uint8_t isSigned, create, token;
        uint32_t size;
    } cases[] = {
        {0, 0, 0, 150}, {1, 0, 0, 215}, {0, 0, 1, 415}, {1, 0, 1, 480},
        {0, 1, 1, 445}, {1, 1, 1, 510}, {1, 1, 0, 245}, {0, 1, 0, 180},
        // Any other value of a flag counts as set.
        {2, 0, 3, 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        uint32_t result = 0;
        EXPECT_EQ(sol.TransactionSize(SizeRecord(c.isSigned, c.create, c.token, &result)), c.size);
        EXPECT_EQ(result, c.size);
        EXPECT_EQ(sol.TransactionSize(SizeRecord(c.isSigned, c.create, c.token, nullptr)), c.size);
    }
}

TEST(SolanaTransaction, DecodeForDisplay)
{
    CurrencySolana sol(false);
    const Bytes S = Key("source"), D = Key("destination"), SA = Key("sourceToken"), DA = Key("destinationToken");
    const Bytes M = Mint();
    const Bytes Z(32, 0);
    const Bytes T(SolanaProgram::kToken.begin(), SolanaProgram::kToken.end());
    const Bytes A(SolanaProgram::kAssociatedToken.begin(), SolanaProgram::kAssociatedToken.end());
    const auto join = [](std::vector<Bytes> list) {
        std::string s;
        for (const Bytes& b : list)
            s += (s.empty() ? "" : ",") + UpperHex(b);
        return s;
    };

    const Bytes signedData = V().Tx("create_signed");
    transactionDataS out;
    out.outputs.resize(5);
    ASSERT_TRUE(sol.DecodeTransaction(signedData.data(), static_cast<uint32_t>(signedData.size()), true, &out));
    EXPECT_EQ(out.txId, UpperHex(Bytes(signedData.begin() + 1, signedData.begin() + 65)));
    ASSERT_EQ(out.inputs.size(), 1u);
    EXPECT_EQ(out.inputs[0].address, join({S, DA, SA, D, M, Z, T, A}));
    ASSERT_EQ(out.outputs.size(), 2u);
    // Each instruction's accounts, its program last.
    EXPECT_EQ(out.outputs[0].address, join({S, DA, D, M, Z, T, A}));
    EXPECT_EQ(out.outputs[0].memo, "");
    EXPECT_EQ(out.outputs[1].address, join({SA, DA, S, T}));
    EXPECT_EQ(out.outputs[1].memo, "03404B4C0000000000");
    for (const transactionEntryS& e : out.outputs) {
        EXPECT_EQ(e.amount, uint256_t(0u));
        EXPECT_EQ(e.addressType, AT_errType);
    }
    EXPECT_EQ(out.feeUnits, 1u);
    EXPECT_EQ(out.feePrice, 0u);
    EXPECT_EQ(out.confirmations, 1u);
    EXPECT_EQ(out.extraInfo, UpperHex(Blockhash()));

    const Bytes unsignedV0 = V().Tx("v0_unsigned");
    ASSERT_TRUE(sol.DecodeTransaction(unsignedV0.data(), static_cast<uint32_t>(unsignedV0.size()), false, &out));
    EXPECT_EQ(out.txId, UpperHex(V().Tx("v0_prior_signature"))); // the request's signature list
    ASSERT_EQ(out.inputs.size(), 2u);
    EXPECT_EQ(out.inputs[1].address, "v0");
    EXPECT_EQ(out.inputs[1].memo, UpperHex(V().Tx("v0_lookups")));
    ASSERT_EQ(out.outputs.size(), 1u);
    EXPECT_EQ(out.outputs[0].address, "00010304,02"); // the compiled account indexes, the program index
    EXPECT_EQ(out.outputs[0].memo, "010203");
    EXPECT_EQ(out.feeUnits, 2u);
}

// The program rebuilds a decentralised application's version-0 transaction
// from the decoded texts: the lookup section comes back byte for byte.
TEST(SolanaTransaction, VersionZeroRebuild)
{
    CurrencySolana sol(false);
    const Bytes original = V().Tx("v0_unsigned");
    transactionDataS out;
    ASSERT_TRUE(sol.DecodeTransaction(original.data(), static_cast<uint32_t>(original.size()), false, &out));

    auto build = MakeBuild("v0");
    build->accountKeys.clear();
    for (const std::string& hex : TSTools::SplitWithSeparator(out.inputs[0].address, ',', false))
        build->accountKeys.push_back(TSTools::DecodeHex(hex));
    build->lookups = TSTools::DecodeHex(out.inputs[1].memo);
    const std::vector<std::string> accounts = TSTools::SplitWithSeparator(out.outputs[0].address, ',', false);
    ASSERT_EQ(accounts.size(), 2u);
    build->instructions = {{{{TSTools::DecodeHex(accounts[0]), 3}, {TSTools::DecodeHex(accounts[1]), 2}},
                            TSTools::DecodeHex(out.outputs[0].memo)}};
    build->signatures = {TSTools::DecodeHex(out.txId)};
    const uint8_t header[3] = {static_cast<uint8_t>(out.feeUnits), static_cast<uint8_t>(out.feePrice),
                               static_cast<uint8_t>(out.confirmations)};
    std::memcpy(build->request.solana.header, header, 3);
    build->Link();
    EXPECT_EQ(ToHex(BuildBytes(sol, *build)), ToHex(original));
}

// A payment to an exchange is held against the partner's signed deposit
// instruction: address, amount (text 8) and extra id (text 1).
TEST(SolanaTransaction, ExchangeCheck)
{
    CurrencySolana sol(false);
    const auto record = [](const std::string& address, uint64_t amount) {
        std::vector<uint8_t> payload;
        const auto field = [&](int number, const std::string& value) {
            TSTools::AddVarintEncode(payload, uint256_t(static_cast<unsigned>(number << 3 | 2)));
            TSTools::AddVarintEncode(payload, uint256_t(value.size()));
            payload.insert(payload.end(), value.begin(), value.end());
        };
        field(1, address);
        std::string big;
        for (int i = 7; i >= 0; --i)
            big.push_back(static_cast<char>(amount >> (8 * i)));
        field(9, big);
        uint8_t digest[32];
        TSHash::Sha256(payload.data(), payload.size(), digest);
        secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
        secp256k1_ecdsa_signature sig;
        EXPECT_EQ(secp256k1_ecdsa_sign(ctx, &sig, digest, ExchangeTestKeys::kChangellyPrivateKey, nullptr, nullptr), 1);
        std::string compact(64, '\0');
        secp256k1_ecdsa_signature_serialize_compact(ctx, reinterpret_cast<unsigned char*>(compact.data()), &sig);
        secp256k1_context_destroy(ctx);
        const Bytes info = TSTools::RLPEncode({compact, std::string(payload.begin(), payload.end())}, false);
        exchangeSigInfoS r{};
        r.sigType = EST_changelly;
        std::copy(info.begin(), info.end(), r.sigData);
        r.sigDestMultiplier = uint256_t(100000000u);
        return r;
    };
    const Bytes data = V().Tx("native_unsigned");
    const std::string destination = V().Key("destination");
    const exchangeSigInfoS good = record(destination, kNativeAmount);
    const exchangeSigInfoS otherAmount = record(destination, kNativeAmount + 1);
    const exchangeSigInfoS otherAddress = record(V().Key("source"), kNativeAmount);
    exchangeSigInfoS none{};
    none.sigType = EST_unknown;
    exchangeSigInfoS forged = good;
    forged.sigData[10] ^= 1;

    EXPECT_EQ(Parse(sol, data, false, nullptr, 1000000000ull, nullptr, &good), data.size());
    EXPECT_EQ(Parse(sol, data, false, nullptr, 1000000000ull, nullptr, &none), data.size());
    EXPECT_EQ(Parse(sol, data, false, nullptr, 1000000000ull, nullptr, &otherAmount), 0u);
    EXPECT_EQ(Parse(sol, data, false, nullptr, 1000000000ull, nullptr, &otherAddress), 0u);
    EXPECT_EQ(Parse(sol, data, false, nullptr, 1000000000ull, nullptr, &forged), 0u);
    // A payment of no single entry cannot be the exchange's.
    EXPECT_EQ(Parse(sol, V().Tx("custom_unsigned"), false, nullptr, 1000000000ull, nullptr, &good), 0u);

    transactionEntryS entry;
    entry.address = destination;
    entry.amount = uint256_t(kNativeAmount);
    std::vector<std::string> texts(13);
    texts[0] = destination;
    texts[8] = "1234567890";
    EXPECT_TRUE(sol.CheckExchangeOutput({entry}, texts));
    EXPECT_TRUE(sol.CheckExchangeOutput({entry}, {}));
    EXPECT_FALSE(sol.CheckExchangeOutput({entry, entry}, texts));
    texts[1] = "memo";
    EXPECT_FALSE(sol.CheckExchangeOutput({entry}, texts));
    texts[1].clear();
    texts.push_back("fourteenth");
    EXPECT_FALSE(sol.CheckExchangeOutput({entry}, texts));
    // Too few texts to hold an amount.
    EXPECT_FALSE(sol.CheckExchangeOutput({entry}, std::vector<std::string>(8, destination)));
}
