// CurrencyStellar: StrKey account ids against SEP-0023's test cases, the two
// network ids, transactions against hand-written XDR (data/stellar_vectors.py),
// the round trip through a stand-in for the device, and the refusals.
#include <gtest/gtest.h>

#include <secp256k1.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "devicelib/currency/CurrencyStellar.h"
#include "devicelib/currency/tests/ExchangeTestKeys.h"
#include "shared/hash/Hashes.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Hex(const std::string& text) { return text == "-" ? Bytes() : TSTools::DecodeHex(text); }

std::string Text(const std::string& hex)
{
    const Bytes b = Hex(hex);
    return std::string(b.begin(), b.end());
}

std::vector<std::vector<std::string>> Rows(const std::string& kind)
{
    std::ifstream in("data/stellar_vectors.txt");
    EXPECT_TRUE(in) << "data/stellar_vectors.txt";
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<std::string> row;
        for (std::string f; fields >> f;)
            row.push_back(f);
        if (!row.empty() && row[0] == kind)
            rows.push_back(row);
    }
    return rows;
}

struct TxRow {
    std::string name, network, source, destination;
    uint64_t amount = 0, fee = 0, sequence = 0;
    uint8_t create = 0;
    bool hasMemo = false;
    std::string memoInput;
    uint32_t memoType = 0;
    std::string memoShown; // what the parsed record must show
    Bytes base, signedBytes;
    std::string hash;
};

std::vector<TxRow> Transactions()
{
    std::vector<TxRow> out;
    for (const auto& r : Rows("tx")) {
        TxRow t;
        t.name = r.at(1);
        t.network = r.at(2);
        t.source = r.at(3);
        t.destination = r.at(4);
        t.amount = std::stoull(r.at(5));
        t.fee = std::stoull(r.at(6));
        t.sequence = std::stoull(r.at(7));
        t.create = static_cast<uint8_t>(std::stoi(r.at(8)));
        t.hasMemo = r.at(9) != "-";
        t.memoInput = Text(r.at(9));
        t.memoType = static_cast<uint32_t>(std::stoul(r.at(10)));
        t.memoShown = t.memoType == 2 ? r.at(11) : Text(r.at(11));
        t.base = Hex(r.at(12));
        t.signedBytes = Hex(r.at(13));
        t.hash = r.at(14);
        out.push_back(t);
    }
    return out;
}

// The test key's account: the source of every fixture transaction.
std::string Source() { return Transactions().at(0).source; }
const std::string kSep23 = "GA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJVSGZ";

generateTransactionParameters Request(const std::string& destination, uint64_t amount, uint64_t fee,
                                      uint64_t sequence, uint8_t create, const char* memo)
{
    generateTransactionParameters request{};
    std::strncpy(request.stellar.destination.address, destination.c_str(),
                 sizeof request.stellar.destination.address - 1);
    request.stellar.destination.amount[0] = amount;
    request.stellar.fee = fee;
    request.stellar.nonce = sequence;
    request.stellar.createDestination = create;
    request.stellar.memo = memo;
    return request;
}

uint32_t BigU32(const Bytes& b, size_t at)
{
    return static_cast<uint32_t>(b.at(at)) << 24 | static_cast<uint32_t>(b.at(at + 1)) << 16
           | static_cast<uint32_t>(b.at(at + 2)) << 8 | b.at(at + 3);
}

void PutU32(Bytes& out, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The length of the Transaction that starts at `at`, walked field by field
// after the XDR definitions.
size_t WalkTransaction(const Bytes& b, size_t at)
{
    size_t p = at + 4 + 32 + 4 + 8 + 4; // source, fee, seqNum, cond
    const uint32_t memo = BigU32(b, p);
    p += 4;
    if (memo == 1)
        p += 4 + (BigU32(b, p) + 3) / 4 * 4;
    else if (memo == 2)
        p += 8;
    const uint32_t ops = BigU32(b, p);
    p += 4;
    for (uint32_t i = 0; i < ops; ++i) {
        const uint32_t type = BigU32(b, p + 4);
        p += 12 + 32 + (type == 1 ? 4 : 0) + 8;
    }
    return p + 4 - at; // ext
}

// The device's part: the network id and envelope type go, one decorated
// signature (hint = the key's last four bytes) follows the transaction, and
// a trailer of other bytes follows that, which the reader must not count.
Bytes DeviceSign(const Bytes& unsignedBuffer, const Bytes& key, const Bytes& signature, const Bytes& trailer)
{
    const size_t length = WalkTransaction(unsignedBuffer, 36);
    Bytes out(unsignedBuffer.begin() + 36, unsignedBuffer.begin() + 36 + static_cast<std::ptrdiff_t>(length));
    PutU32(out, 1);
    out.insert(out.end(), key.end() - 4, key.end());
    PutU32(out, static_cast<uint32_t>(signature.size()));
    out.insert(out.end(), signature.begin(), signature.end());
    out.insert(out.end(), trailer.begin(), trailer.end());
    return out;
}

// A buffer of exactly the bytes' size, so that a read past the end is a
// fault under AddressSanitizer.
uint32_t Parse(CurrencyStellar& xlm, const Bytes& bytes, bool isSigned, parsedTransactionS* parsed = nullptr,
               const exchangeSigInfoS* exchange = nullptr)
{
    std::unique_ptr<uint8_t[]> exact(new uint8_t[std::max<size_t>(bytes.size(), 1)]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    return xlm.ParseTransaction(exact.get(), static_cast<uint32_t>(bytes.size()), parsed, isSigned, exchange,
                                uint256_t(10000000u), nullptr);
}

std::string TxId(CurrencyStellar& xlm, const Bytes& signedBytes, uint16_t* status = nullptr)
{
    char text[80] = {};
    uint32_t length = sizeof text;
    const uint16_t sw = xlm.TransactionIdFromData(signedBytes.data(), static_cast<uint32_t>(signedBytes.size()),
                                                  text, &length);
    if (status)
        *status = sw;
    EXPECT_EQ(length, 65u);
    return sw == EC_NO_ERROR ? std::string(text) : std::string();
}

Bytes Build(CurrencyStellar& xlm, generateTransactionParameters request, uint16_t expected = EC_NO_ERROR,
            const std::string& source = Source())
{
    Bytes out;
    EXPECT_EQ(xlm.GenerateUnsignedTransaction(source.c_str(), &out, &request, {}), expected);
    return out;
}

} // namespace

TEST(CurrencyStellar, SlotsAndNames)
{
    CurrencyStellar main(false), test(true);
    EXPECT_EQ(main.Name(), "XLM");
    EXPECT_EQ(test.Name(), "XLM-T");
    EXPECT_TRUE(main.IsBuiltIn());
    EXPECT_FALSE(main.IsUtxoCoin());
    EXPECT_TRUE(main.IsAccountCoin());
    EXPECT_TRUE(main.UsesEd25519());
    EXPECT_EQ(main.WalletAddressTypes(), (std::vector<uint8_t>{AT_PKH}));
    EXPECT_EQ(main.DestinationAddressTypes(), (std::vector<uint8_t>{AT_PKH}));
    EXPECT_EQ(main.AddressToType(kSep23, AT_XRipple, ""), kSep23);
    EXPECT_EQ(main.NormalizedAddress(kSep23), kSep23);
    transactionDataS decoded;
    EXPECT_FALSE(main.DecodeTransaction(nullptr, 0, true, &decoded));
}

// SHA-256 of "Public Global Stellar Network ; September 2015" and of
// "Test SDF Network ; September 2015".
TEST(CurrencyStellar, NetworkIds)
{
    const auto rows = Rows("network");
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& r : rows) {
        CurrencyStellar xlm(r.at(1) == "test");
        const auto id = xlm.NetworkId();
        EXPECT_EQ(TSTools::MakeHex(Bytes(id.begin(), id.end()), false), r.at(2));
    }
    CurrencyStellar main(false), test(true);
    EXPECT_EQ(main.NetworkId()[0], 0x7A);
    EXPECT_EQ(test.NetworkId()[0], 0xCE);
}

// SEP-0023's account example and every invalid case it lists, the muxed and
// contract forms, and damaged texts made by the generator.
TEST(CurrencyStellar, StrKeyVectors)
{
    const auto rows = Rows("strkey");
    ASSERT_GE(rows.size(), 15u);
    CurrencyStellar xlm(false);
    for (const auto& r : rows) {
        const std::string& text = r.at(1);
        SCOPED_TRACE(text);
        const bool valid = r.at(2) != "-";
        EXPECT_EQ(xlm.AddressType(text), valid ? AT_PKH : AT_errType);
        EXPECT_EQ(xlm.ValidatedAddress(text.c_str()), valid ? text : "");
        const Bytes key = CurrencyStellar::DecodeAccount(text);
        EXPECT_EQ(TSTools::MakeHex(key, false), valid ? r.at(2) : "");
        if (valid) {
            EXPECT_EQ(CurrencyStellar::EncodeAccount(key), text);
        }
    }
}

TEST(CurrencyStellar, StrKeyEdgeCases)
{
    CurrencyStellar xlm(false);
    EXPECT_EQ(xlm.AddressType(""), AT_errType);
    EXPECT_EQ(xlm.ValidatedAddress(nullptr), "");
    EXPECT_EQ(xlm.AddressType(kSep23.substr(0, 55)), AT_errType);
    EXPECT_EQ(xlm.AddressType(kSep23 + "A"), AT_errType);
    EXPECT_EQ(CurrencyStellar::EncodeAccount(Bytes(31, 0)), "");
    EXPECT_EQ(CurrencyStellar::EncodeAccount(Bytes(33, 0)), "");
    // A version byte other than 0x30 with a correct CRC: encode a key, then
    // re-encode its bytes under version 0x38 (an "H").
    const Bytes key = CurrencyStellar::DecodeAccount(kSep23);
    Bytes raw = {0x38};
    raw.insert(raw.end(), key.begin(), key.end());
    uint16_t crc = 0;
    for (uint8_t byte : raw) {
        crc = static_cast<uint16_t>(crc ^ (byte << 8));
        for (int i = 0; i < 8; ++i)
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    raw.push_back(static_cast<uint8_t>(crc));
    raw.push_back(static_cast<uint8_t>(crc >> 8));
    const std::string other = TSTools::Base32Encode(raw);
    ASSERT_EQ(other.size(), 56u);
    EXPECT_EQ(xlm.AddressType(other), AT_errType);
}

TEST(CurrencyStellar, TransactionSize)
{
    CurrencyStellar xlm(false);
    struct Case {
        uint32_t signatures, operations;
        uint8_t isSigned;
        uint32_t size;
    } cases[] = {
        {0, 1, 0, 188},
        {5, 1, 0, 188}, // signatures count only in the signed form
        {1, 1, 1, 228},
        {2, 2, 1, 356},
        {0, 0, 0, 132},
        {0, 0, 1, 100},
        {0xFFFFFFFF, 0xFFFFFFFF, 1, 0xFFFFFFFF}, // no wrap to a small size
    };
    for (const Case& c : cases) {
        uint32_t result = 0;
        sizeParametersS p{};
        p.inputCount = c.signatures;
        p.outputCount = c.operations;
        p.sizeFlag = c.isSigned;
        p.sizeResult = &result;
        EXPECT_EQ(xlm.TransactionSize(p), c.size);
        EXPECT_EQ(result, c.size);
        p.sizeResult = nullptr;
        EXPECT_EQ(xlm.TransactionSize(p), c.size);
    }
}

// Build, read back, have the stand-in device sign, read the signed form, cut
// and hash: each step against the hand-written XDR.
TEST(CurrencyStellar, TransactionVectorsRoundTrip)
{
    const auto rows = Transactions();
    ASSERT_GE(rows.size(), 8u);
    for (const TxRow& t : rows) {
        SCOPED_TRACE(t.name);
        CurrencyStellar xlm(t.network == "test"), other(t.network != "test");
        const Bytes built = Build(xlm, Request(t.destination, t.amount, t.fee, t.sequence, t.create,
                                               t.hasMemo ? t.memoInput.c_str() : nullptr));
        ASSERT_EQ(built.size(), 228u);
        EXPECT_EQ(TSTools::MakeHex(Bytes(built.begin(), built.begin() + static_cast<std::ptrdiff_t>(t.base.size())),
                                   false),
                  TSTools::MakeHex(t.base, false));
        EXPECT_TRUE(std::all_of(built.begin() + static_cast<std::ptrdiff_t>(t.base.size()), built.end(),
                                [](uint8_t b) { return b == 0; }));

        parsedTransactionS before;
        EXPECT_EQ(Parse(xlm, built, false, &before), t.base.size());
        EXPECT_EQ(Parse(other, built, false), 0u) << "the other network's id";
        ASSERT_EQ(before.valid, 1);
        ASSERT_EQ(before.entries.size(), 1u);
        const transactionEntryS& out = before.entries[0];
        EXPECT_EQ(out.address, t.destination);
        EXPECT_EQ(out.amount, uint256_t(t.amount));
        EXPECT_EQ(out.operation, xlm.Name());
        EXPECT_EQ(out.memo, t.memoShown);
        EXPECT_EQ(out.reserved1, 0);
        EXPECT_EQ(out.reserved2, 0);
        EXPECT_EQ(out.addressType, AT_errType);
        EXPECT_EQ(before.fee, t.fee);
        EXPECT_EQ(before.feePrice, 1u);
        EXPECT_EQ(before.size, t.base.size());
        EXPECT_EQ(before.currencyName, xlm.Name());

        const Bytes key = CurrencyStellar::DecodeAccount(t.source);
        const Bytes signature(t.signedBytes.end() - 64, t.signedBytes.end());
        const Bytes trailer = {0xFE, 0xED, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01};
        const Bytes device = DeviceSign(built, key, signature, trailer);
        EXPECT_EQ(TSTools::MakeHex(Bytes(device.begin(), device.end() - static_cast<std::ptrdiff_t>(trailer.size())),
                                   false),
                  TSTools::MakeHex(t.signedBytes, false));

        parsedTransactionS after;
        const uint32_t cut = Parse(xlm, device, true, &after);
        EXPECT_EQ(cut, t.signedBytes.size());
        EXPECT_EQ(Parse(xlm, device, false), 0u);
        ASSERT_EQ(after.entries.size(), 1u);
        EXPECT_EQ(after.entries[0].address, out.address);
        EXPECT_EQ(after.entries[0].amount, out.amount);
        EXPECT_EQ(after.entries[0].memo, out.memo);
        EXPECT_EQ(after.fee, before.fee);
        EXPECT_EQ(after.size, cut);

        EXPECT_EQ(TxId(xlm, Bytes(device.begin(), device.begin() + cut)), t.hash);
        EXPECT_EQ(TxId(xlm, device), t.hash);
        EXPECT_NE(TxId(other, device), t.hash) << "the id covers the network";
    }
}

// Memo texts: an id only for canonical decimal digits and the 0x form;
// everything else is the text itself, never silently another number.
TEST(CurrencyStellar, MemoRules)
{
    CurrencyStellar xlm(false);
    struct Case {
        const char* text;
        uint16_t status;
        uint32_t type;
        uint64_t id;
    } cases[] = {
        {nullptr, EC_NO_ERROR, 0, 0},
        {"", EC_NO_ERROR, 0, 0},
        {"12345", EC_NO_ERROR, 2, 12345},
        {"12345a", EC_NO_ERROR, 1, 0},
        {"0", EC_NO_ERROR, 2, 0},
        {"0x10", EC_NO_ERROR, 2, 16},
        {"0X10", EC_NO_ERROR, 2, 16},
        {"0xfFfF", EC_NO_ERROR, 2, 0xFFFF},
        {"0x", EC_NO_ERROR, 1, 0},
        {"0x1g", EC_NO_ERROR, 1, 0},
        {"18446744073709551614", EC_NO_ERROR, 2, 18446744073709551614ull},
        {"18446744073709551615", EC_NO_ERROR, 1, 0}, // 2^64 - 1
        {"18446744073709551616", EC_NO_ERROR, 1, 0}, // past 64 bits
        {"0xFFFFFFFFFFFFFFFF", EC_NO_ERROR, 1, 0},
        {"0x10000000000000000", EC_NO_ERROR, 1, 0},
        {"010", EC_NO_ERROR, 1, 0},  // not octal 8
        {"00", EC_NO_ERROR, 1, 0},
        {"-5", EC_NO_ERROR, 1, 0},   // not 2^64 - 5
        {"+5", EC_NO_ERROR, 1, 0},
        {" 5", EC_NO_ERROR, 1, 0},
        {"5 ", EC_NO_ERROR, 1, 0},
        {"1e3", EC_NO_ERROR, 1, 0},
        {"hello", EC_NO_ERROR, 1, 0},
        {"abcdefghijklmnopqrstuvwxyz01", EC_NO_ERROR, 1, 0},           // 28 bytes
        {"abcdefghijklmnopqrstuvwxyz012", EC_WRONG_DATA, 0, 0},        // 29 bytes
        {"1234567890123456789012345678901", EC_WRONG_DATA, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        Bytes out = {1, 2, 3};
        generateTransactionParameters request = Request(kSep23, 10, 100, 1, 0, c.text);
        ASSERT_EQ(xlm.GenerateUnsignedTransaction(Source().c_str(), &out, &request, {}), c.status);
        if (c.status != EC_NO_ERROR)
            continue;
        xlmTransactionS tx;
        ASSERT_GT(xlm.ReadTransaction(out.data(), out.size(), false, &tx), 0u);
        EXPECT_EQ(tx.memoType, c.type);
        if (c.type == 2) {
            EXPECT_EQ(tx.memoId, c.id);
        }
        if (c.type == 1) {
            EXPECT_EQ(tx.memoText, c.text);
        }
    }
}

// A 28-byte memo is written without padding, a 5-byte one with three zero
// bytes behind it.
TEST(CurrencyStellar, MemoPadding)
{
    CurrencyStellar xlm(false);
    const size_t memoAt = 36 + 36 + 4 + 8 + 4 + 4; // signature base up to the memo length
    for (const std::string& memo : {std::string("hello"), std::string(28, 'm')}) {
        const Bytes out = Build(xlm, Request(kSep23, 10, 100, 1, 0, memo.c_str()));
        ASSERT_EQ(BigU32(out, memoAt - 4), 1u);
        ASSERT_EQ(BigU32(out, memoAt), memo.size());
        EXPECT_EQ(std::string(out.begin() + memoAt + 4, out.begin() + memoAt + 4 + memo.size()), memo);
        const size_t next = memoAt + 4 + (memo.size() + 3) / 4 * 4;
        EXPECT_TRUE(std::all_of(out.begin() + memoAt + 4 + memo.size(), out.begin() + next,
                                [](uint8_t b) { return b == 0; }));
        EXPECT_EQ(BigU32(out, next), 1u) << "operation count follows the padding";
    }
}

TEST(CurrencyStellar, CreateDestinationFlag)
{
    CurrencyStellar xlm(false);
    const Bytes payment = Build(xlm, Request(kSep23, 10, 100, 1, 0, nullptr));
    const Bytes create = Build(xlm, Request(kSep23, 10, 100, 1, 1, nullptr));
    xlmTransactionS p, c;
    ASSERT_GT(xlm.ReadTransaction(payment.data(), payment.size(), false, &p), 0u);
    ASSERT_EQ(xlm.ReadTransaction(create.data(), create.size(), false, &c), p.length - 4) << "no asset type";
    EXPECT_EQ(p.operations.at(0).type, 1u);
    EXPECT_EQ(c.operations.at(0).type, 0u);
    // 2 to 254 are refused; 0xFF (not yet decided) is no instruction either.
    for (const uint8_t flag : {2, 3, 254, 255})
        Build(xlm, Request(kSep23, 10, 100, 1, flag, nullptr), EC_WRONG_PARAMETER_VALUE);
}

TEST(CurrencyStellar, BuilderRefusals)
{
    CurrencyStellar xlm(false);
    generateTransactionParameters ok = Request(kSep23, 10, 100, 1, 0, nullptr);
    EXPECT_EQ(xlm.GenerateUnsignedTransaction(Source().c_str(), nullptr, &ok, {}), EC_WRONG_PARAMETER_VALUE);
    Bytes out;
    EXPECT_EQ(xlm.GenerateUnsignedTransaction(Source().c_str(), &out, nullptr, {}), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(xlm.GenerateUnsignedTransaction(nullptr, &out, &ok, {}), EC_WRONG_PARAMETER_VALUE);
    for (const char* source : {"", "GA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJVSGA",
                               "MA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJUAAAAAAAAAAAACJUQ"})
        Build(xlm, ok, EC_WRONG_PARAMETER_VALUE, source);
    for (const char* destination : {"", "GAAAAAAAACGC6", "CA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJUWDA",
                                    "ga7qynf7sowq3glr2bgmzehxavirza4kvwltjjfc7mgxua74p7ujvsgz"})
        Build(xlm, Request(destination, 10, 100, 1, 0, nullptr), EC_WRONG_PARAMETER_VALUE);
    generateTransactionParameters unterminated = ok;
    std::memset(unterminated.stellar.destination.address, 'G', sizeof unterminated.stellar.destination.address);
    Build(xlm, unterminated, EC_WRONG_PARAMETER_VALUE);

    // The amount is an int64 on the chain: refused, not cut or turned negative.
    Build(xlm, Request(kSep23, 0x8000000000000000ull, 100, 1, 0, nullptr), EC_WRONG_PARAMETER_VALUE);
    generateTransactionParameters wide = ok;
    wide.stellar.destination.amount[2] = 1;
    Build(xlm, wide, EC_WRONG_PARAMETER_VALUE);
    // The fee is a uint32 on the chain: 2^32 + 100 stroops must not become
    // a fee of 100. The largest fee the field holds still builds.
    for (const uint64_t fee : {uint64_t{0x100000064}, uint64_t{1} << 63, UINT64_MAX})
        Build(xlm, Request(kSep23, 10, fee, 1, 0, nullptr), EC_WRONG_PARAMETER_VALUE);
    const Bytes built = Build(xlm, Request(kSep23, 10, UINT32_MAX, 1, 0, nullptr));
    xlmTransactionS tx;
    ASSERT_GT(xlm.ReadTransaction(built.data(), built.size(), false, &tx), 0u);
    EXPECT_EQ(tx.fee, UINT32_MAX);
}

namespace {

// The signed form of the first fixture row.
Bytes SignedFixture() { return Transactions().at(0).signedBytes; }

} // namespace

// Every cut short of the whole transaction fails in both forms, and nothing
// is read past the end.
TEST(CurrencyStellar, TruncatedTransactionsDoNotRead)
{
    for (const TxRow& t : Transactions()) {
        CurrencyStellar xlm(t.network == "test");
        for (size_t n = 0; n < t.signedBytes.size(); ++n)
            EXPECT_EQ(Parse(xlm, Bytes(t.signedBytes.begin(), t.signedBytes.begin() + n), true), 0u) << n;
        for (size_t n = 0; n < t.base.size(); ++n)
            EXPECT_EQ(Parse(xlm, Bytes(t.base.begin(), t.base.begin() + n), false), 0u) << n;
        EXPECT_EQ(Parse(xlm, t.base, false), t.base.size());
    }
}

// Hand-altered signed transactions (payment, no memo): offsets into the
// Transaction as the XDR lays it out.
TEST(CurrencyStellar, ReaderFieldRules)
{
    CurrencyStellar xlm(false);
    const Bytes base = SignedFixture();
    ASSERT_EQ(Parse(xlm, base, true), base.size());
    // 0 key type, 36 fee, 40 seqNum, 48 cond, 52 memo type, 56 op count,
    // 60 op source, 64 op type, 68 key type, 104 asset, 108 amount, 116 ext,
    // 120 signature count, 124 hint, 128 signature length.
    struct Case {
        const char* what;
        size_t offset;
        uint8_t value;
    } refusals[] = {
        {"source key type 1", 3, 1},
        {"preconditions (time bounds)", 51, 1},
        {"memo hash", 55, 3},
        {"memo return", 55, 4},
        {"operation with a source", 63, 1},
        {"path payment (type 2)", 67, 2},
        {"muxed destination", 71, 1},
        {"credit asset", 107, 1},
        {"negative amount", 108, 0x80},
        {"ext v1", 119, 1},
        {"63-byte signature", 131, 63},
        {"65-byte signature", 131, 65},
        {"more signatures than bytes", 123, 2},
    };
    for (const Case& c : refusals) {
        Bytes bytes = base;
        ASSERT_LT(c.offset, bytes.size());
        bytes[c.offset] = c.value;
        EXPECT_EQ(Parse(xlm, bytes, true), 0u) << c.what;
    }
    // No signature at all is a signed form the reader takes (count 0).
    Bytes noSignature(base.begin(), base.begin() + 124);
    noSignature[123] = 0;
    EXPECT_EQ(Parse(xlm, noSignature, true), 124u);
}

TEST(CurrencyStellar, MemoTextReaderRules)
{
    CurrencyStellar xlm(false);
    const Bytes built = Build(xlm, Request(kSep23, 10, 100, 1, 0, "hello"));
    const size_t lengthAt = 36 + 56;
    ASSERT_EQ(BigU32(built, lengthAt), 5u);
    ASSERT_GT(Parse(xlm, built, false), 0u);
    Bytes padding = built;
    padding[lengthAt + 4 + 6] = 1; // second padding byte
    EXPECT_EQ(Parse(xlm, padding, false), 0u) << "padding must be zero";
    Bytes tooLong = built;
    tooLong[lengthAt + 3] = 29;
    EXPECT_EQ(Parse(xlm, tooLong, false), 0u) << "string<28>";
    Bytes huge = built;
    huge[lengthAt] = 0xFF;
    EXPECT_EQ(Parse(xlm, huge, false), 0u);
}

// A transaction without operations reads, but is nothing to show; one with
// two operations shows both, so the comparison before and after signing
// sees either.
TEST(CurrencyStellar, OperationCount)
{
    CurrencyStellar xlm(false);
    const Bytes base = SignedFixture();
    Bytes none(base.begin(), base.begin() + 56);
    PutU32(none, 0);
    none.insert(none.end(), base.begin() + 116, base.end()); // ext and signatures
    xlmTransactionS tx;
    EXPECT_EQ(xlm.ReadTransaction(none.data(), none.size(), true, &tx), none.size());
    EXPECT_EQ(Parse(xlm, none, true), 0u);
    EXPECT_FALSE(TxId(xlm, none).empty());

    Bytes two(base.begin(), base.begin() + 56);
    PutU32(two, 2);
    two.insert(two.end(), base.begin() + 60, base.begin() + 116);
    Bytes second(base.begin() + 60, base.begin() + 116);
    second[second.size() - 1] ^= 0x01; // another amount
    two.insert(two.end(), second.begin(), second.end());
    two.insert(two.end(), base.begin() + 116, base.end());
    parsedTransactionS parsed;
    EXPECT_EQ(Parse(xlm, two, true, &parsed), two.size());
    ASSERT_EQ(parsed.entries.size(), 2u);
    EXPECT_NE(parsed.entries[0].amount, parsed.entries[1].amount);
}

TEST(CurrencyStellar, TransactionIdRefusals)
{
    CurrencyStellar xlm(false);
    const TxRow t = Transactions().at(0);
    char text[65];
    uint32_t length = 64;
    EXPECT_EQ(xlm.TransactionIdFromData(t.signedBytes.data(), static_cast<uint32_t>(t.signedBytes.size()), text,
                                        &length),
              EC_WRONG_LENGTH);
    EXPECT_EQ(length, 65u);
    EXPECT_EQ(xlm.TransactionIdFromData(t.signedBytes.data(), 0, text, nullptr), EC_WRONG_LENGTH);
    uint16_t status = 0;
    TxId(xlm, t.base, &status);
    EXPECT_EQ(status, EC_WRONG_CHECKSUM) << "the signature base is no signed transaction";
    TxId(xlm, Bytes(), &status);
    EXPECT_EQ(status, EC_WRONG_CHECKSUM);
}

TEST(CurrencyStellar, ParseFailureLeavesRecordInvalid)
{
    CurrencyStellar xlm(false);
    parsedTransactionS parsed;
    parsed.valid = 1;
    parsed.fee = 5;
    EXPECT_EQ(Parse(xlm, Bytes(10, 0), false, &parsed), 0u);
    EXPECT_EQ(parsed.valid, 0);
    EXPECT_EQ(parsed.fee, UINT64_MAX);
    EXPECT_EQ(xlm.ParseTransaction(nullptr, 0, nullptr, true, nullptr, uint256_t(1u), nullptr), 0u);
}

namespace {

// A deposit instruction signed with the Changelly test key: field 1 the
// deposit address, 2 the memo, 9 the amount sent (raw big-endian).
exchangeSigInfoS Instruction(const std::string& address, const std::string& memo, uint64_t amount)
{
    auto field = [](Bytes& payload, int number, const std::string& value) {
        TSTools::AddVarintEncode(payload, uint256_t(static_cast<unsigned>(number << 3 | 2)));
        TSTools::AddVarintEncode(payload, uint256_t(value.size()));
        payload.insert(payload.end(), value.begin(), value.end());
    };
    Bytes payload;
    field(payload, 1, address);
    if (!memo.empty())
        field(payload, 2, memo);
    std::string raw;
    for (int i = 7; i >= 0; --i)
        raw += static_cast<char>(amount >> (8 * i));
    field(payload, 9, raw);

    uint8_t digest[32];
    TSHash::Sha256(payload.data(), payload.size(), digest);
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    secp256k1_ecdsa_signature sig;
    EXPECT_EQ(secp256k1_ecdsa_sign(ctx, &sig, digest, ExchangeTestKeys::kChangellyPrivateKey, nullptr, nullptr), 1);
    uint8_t compact[64];
    secp256k1_ecdsa_signature_serialize_compact(ctx, compact, &sig);
    secp256k1_context_destroy(ctx);

    const Bytes list = TSTools::RLPEncode(
        {std::string(compact, compact + 64), std::string(payload.begin(), payload.end())}, false);
    exchangeSigInfoS record{};
    record.sigType = EST_changelly;
    EXPECT_LE(list.size(), sizeof record.sigData);
    std::copy(list.begin(), list.end(), record.sigData);
    record.sigDestMultiplier = uint256_t(100000000u);
    return record;
}

} // namespace

TEST(CurrencyStellar, ExchangeCheck)
{
    CurrencyStellar xlm(false);
    const Bytes built = Build(xlm, Request(kSep23, 2500000, 100, 1, 0, "deposit-17"));
    const exchangeSigInfoS matching = Instruction(kSep23, "deposit-17", 2500000);
    parsedTransactionS parsed;
    EXPECT_GT(Parse(xlm, built, false, &parsed, &matching), 0u);
    EXPECT_EQ(parsed.valid, 1);

    struct Case {
        const char* what;
        exchangeSigInfoS record;
    } refusals[] = {
        {"other deposit address", Instruction(Source(), "deposit-17", 2500000)},
        {"other memo", Instruction(kSep23, "deposit-18", 2500000)},
        {"no memo", Instruction(kSep23, "", 2500000)},
        {"other amount", Instruction(kSep23, "deposit-17", 2499999)},
    };
    for (Case& c : refusals) {
        EXPECT_EQ(Parse(xlm, built, false, &parsed, &c.record), 0u) << c.what;
        EXPECT_EQ(parsed.valid, 0) << c.what;
    }
    // A memo id compares as its decimal text.
    const Bytes withId = Build(xlm, Request(kSep23, 5, 100, 1, 0, "0x10"));
    const exchangeSigInfoS idRecord = Instruction(kSep23, "16", 5);
    EXPECT_GT(Parse(xlm, withId, false, nullptr, &idRecord), 0u);
}
