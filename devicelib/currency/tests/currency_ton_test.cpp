// TON: wallet-form address check, user-friendly and raw addresses, the
// unsigned transfer as a bag of two cells, its read-back in both forms, the
// signed result of a test device and the transaction id. The reference
// values come from data/ton_vectors.py, which builds every address, cell and
// bag of cells from the TON definitions (docs.ton.org addresses, boc.tlb,
// block.tlb, the cell hash of the TON Blockchain paper 1.1.4).

#include "devicelib/currency/CurrencyTon.h"

#include <gtest/gtest.h>

#include <secp256k1.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "devicelib/currency/ExchangeInfo.h"
#include "devicelib/currency/tests/ExchangeTestKeys.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Hex(const std::string& text)
{
    return text == "-" ? Bytes{} : TSTools::DecodeHex(text);
}

std::string ToHex(const Bytes& data)
{
    return TSTools::MakeHex(data, true);
}

// --- fixture ---------------------------------------------------------------

struct AddrRow {
    std::string text;
    bool main = false, test = false;
    int workchain = 0, bounce = 0;
    Bytes account;
    std::string note;
};

struct WalletRow {
    std::string text;
    int type = 0;
    std::string note;
};

struct TxRow {
    int workchain = 0, bounce = 0;
    Bytes account;
    std::string amount;
    uint32_t validUntil = 0, sequence = 0;
    int mode = 0;
    Bytes comment, message, unsignedBoc, messageHash, rootHash;
    std::string id;
    Bytes payload, signedBoc, signedRootHash;
};

struct Vectors {
    std::vector<AddrRow> addresses;
    std::vector<WalletRow> wallets;
    std::vector<TxRow> transactions;
};

const Vectors& Fixture()
{
    static const Vectors vectors = [] {
        std::ifstream in("data/ton_vectors.txt");
        if (!in)
            throw std::runtime_error("missing data/ton_vectors.txt");
        Vectors v;
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream f(line);
            std::string kind;
            f >> kind;
            std::string note;
            const auto rest = [&] {
                std::string hash;
                f >> hash;
                std::getline(f, note);
                return note;
            };
            if (kind == "addr") {
                AddrRow r;
                std::string account;
                f >> r.text >> r.main >> r.test >> r.workchain >> r.bounce >> account;
                r.account = Hex(account);
                r.note = rest();
                v.addresses.push_back(r);
            } else if (kind == "wallet") {
                WalletRow r;
                f >> r.text >> r.type;
                r.note = rest();
                v.wallets.push_back(r);
            } else if (kind == "tx") {
                TxRow r;
                std::string account, comment, message, boc, mh, rh, payload, signedBoc, srh;
                f >> r.workchain >> r.bounce >> account >> r.amount >> r.validUntil >> r.sequence >> r.mode >> comment
                    >> message >> boc >> mh >> rh >> r.id >> payload >> signedBoc >> srh;
                r.account = Hex(account);
                r.comment = Hex(comment);
                r.message = Hex(message);
                r.unsignedBoc = Hex(boc);
                r.messageHash = Hex(mh);
                r.rootHash = Hex(rh);
                r.payload = Hex(payload);
                r.signedBoc = Hex(signedBoc);
                r.signedRootHash = Hex(srh);
                v.transactions.push_back(r);
            } else {
                throw std::runtime_error("unknown fixture row: " + line);
            }
        }
        return v;
    }();
    return vectors;
}

TonTransaction FromRow(const TxRow& r)
{
    TonTransaction t;
    t.workchain = static_cast<int8_t>(r.workchain);
    t.bounce = static_cast<uint8_t>(r.bounce);
    t.destination = r.account;
    t.amount = uint256_t(r.amount);
    t.validUntil = r.validUntil;
    t.sequence = r.sequence;
    t.sendMode = static_cast<uint8_t>(r.mode);
    t.comment.assign(r.comment.begin(), r.comment.end());
    return t;
}

// --- independent helpers ---------------------------------------------------

// CRC-32C, bit by bit (RFC 3720, B.4), for the test device and for mutated
// bags of cells that must still carry a sound checksum.
uint32_t Crc32c(const uint8_t* data, size_t length)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int b = 0; b < 8; ++b)
            crc = (crc >> 1) ^ ((crc & 1u) ? 0x82F63B78u : 0u);
    }
    return ~crc;
}

// Offsets of this wallet's bag of cells.
constexpr size_t kRootData = 13;
constexpr size_t kReference = kRootData + 112;
constexpr size_t kMessage = kReference + 3;

size_t CellsEnd(const Bytes& boc)
{
    return 11 + boc.at(9);
}

void Reseal(Bytes& boc)
{
    const size_t end = CellsEnd(boc);
    const uint32_t crc = Crc32c(boc.data(), end);
    for (int i = 0; i < 4; ++i)
        boc.at(end + i) = static_cast<uint8_t>(crc >> (8 * i));
}

uint64_t GetBits(const Bytes& data, size_t at, unsigned count)
{
    uint64_t v = 0;
    for (unsigned i = 0; i < count; ++i, ++at)
        v = (v << 1) | ((data.at(at / 8) >> (7 - at % 8)) & 1u);
    return v;
}

void PutByteAtBit(Bytes& data, size_t at, uint8_t value)
{
    for (unsigned i = 0; i < 8; ++i, ++at) {
        const uint8_t mask = static_cast<uint8_t>(0x80u >> (at % 8));
        data.at(at / 8) = static_cast<uint8_t>((value >> (7 - i)) & 1u ? data.at(at / 8) | mask
                                                                         : data.at(at / 8) & ~mask);
    }
}

// The root's wallet body starts after 7 header bits, the workchain, the
// account id, the import fee and two flag bits.
constexpr size_t kSignatureBit = 7 + 8 + 256 + 4 + 2;
constexpr size_t kHeaderBit = kSignatureBit + 512;

// The device's part, as this test plays it: from the unsigned 256 bytes it
// takes the wallet header and the internal message (the signing payload),
// signs them and writes the signature into the root cell, then closes the
// bag with a fresh CRC-32C. TON signatures are not checked by the library,
// so SHA-512 of the payload stands in for one: 64 bytes in the right place.
Bytes DeviceSign(Bytes buffer)
{
    Bytes payload;
    for (size_t i = 0; i < 13; ++i)
        payload.push_back(static_cast<uint8_t>(GetBits(Bytes(buffer.begin() + kRootData, buffer.begin() + kReference),
                                                       kHeaderBit + 8 * i, 8)));
    const size_t messageLength = buffer.at(kMessage - 1) / 2;
    payload.insert(payload.end(), buffer.begin() + kMessage, buffer.begin() + kMessage + messageLength);
    const Bytes signature = TSHash::Sha512(payload);
    Bytes root(buffer.begin() + kRootData, buffer.begin() + kReference);
    for (size_t i = 0; i < 64; ++i)
        PutByteAtBit(root, kSignatureBit + 8 * i, signature[i]);
    std::copy(root.begin(), root.end(), buffer.begin() + kRootData);
    Reseal(buffer);
    return buffer;
}

// Representation hashes (TON Blockchain paper, 1.1.4) of the two
// cells of a bag: the message cell has no references; the root has one, of
// depth 0.
std::pair<Bytes, Bytes> CellHashes(const Bytes& boc)
{
    const size_t messageLength = boc.at(kMessage - 1) / 2;
    Bytes message{boc.at(kMessage - 2), boc.at(kMessage - 1)};
    message.insert(message.end(), boc.begin() + kMessage, boc.begin() + kMessage + messageLength);
    const Bytes messageHash = TSHash::Sha256(message);
    Bytes root(boc.begin() + kRootData - 2, boc.begin() + kReference);
    root.push_back(0);
    root.push_back(0);
    root.insert(root.end(), messageHash.begin(), messageHash.end());
    return {messageHash, TSHash::Sha256(root)};
}

generateTransactionParameters Request(const std::string& destination, const uint256_t& amount,
                                      const char* comment = nullptr, uint8_t mode = 3)
{
    generateTransactionParameters p{};
    std::snprintf(p.ton.destination.address, sizeof p.ton.destination.address, "%s", destination.c_str());
    AmountToWords(amount, p.ton.destination.amount);
    p.ton.validUntil = 1700000000;
    p.ton.sequence = 7;
    p.ton.sendMode = mode;
    p.ton.comment = comment;
    return p;
}

std::string Raw(int workchain, const Bytes& account)
{
    return std::to_string(workchain) + ":" + ToHex(account);
}

const std::string kDocsRaw = "0:ca6e321c7cce9ecedf0a8ca2492ec8592494aa5fb5ce0387dff96ef6af982a3e";

std::string Id(CurrencyTon& ton, const Bytes& data, uint16_t* status)
{
    char out[65] = {};
    uint32_t length = sizeof out;
    *status = ton.TransactionIdFromData(data.data(), static_cast<uint32_t>(data.size()), out, &length);
    return out;
}

// --- the register and the addresses -----------------------------------------

TEST(TonCrc16, WithTwoZeroBytesIsXmodem)
{
    // CRC-16/XMODEM check value of "123456789" (CRC catalogue): 0x31C3.
    const std::string check = "123456789";
    Bytes data(check.begin(), check.end());
    EXPECT_NE(TonCrc16(data), 0x31C3);
    data.push_back(0);
    data.push_back(0);
    EXPECT_EQ(TonCrc16(data), 0x31C3);
    EXPECT_EQ(TonCrc16({}), 0);
}

TEST(CurrencyTon, WalletFormAddressType)
{
    CurrencyTon ton(false);
    for (const WalletRow& r : Fixture().wallets) {
        SCOPED_TRACE(r.text + r.note);
        EXPECT_EQ(ton.AddressType(r.text), r.type);
        EXPECT_EQ(ton.ValidatedAddress(r.text.c_str()), r.type == AT_PKH ? r.text : "");
    }
    const std::string good = Fixture().wallets.at(0).text;
    ASSERT_EQ(good.size(), 56u);
    // 55 and 57 characters; a character outside Base32; lower case decodes alike.
    EXPECT_EQ(ton.AddressType(good.substr(0, 55)), AT_errType);
    EXPECT_EQ(ton.AddressType(good + "A"), AT_errType);
    EXPECT_EQ(ton.AddressType("1" + good.substr(1)), AT_errType);
    std::string lower = good;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(ton.AddressType(lower), AT_PKH);
    // A user-friendly address is no wallet-form address.
    EXPECT_EQ(ton.AddressType(Fixture().addresses.at(0).text), AT_errType);
    EXPECT_EQ(ton.ValidatedAddress(nullptr), "");
}

TEST(CurrencyTon, UserFriendlyAndRawAddresses)
{
    const CurrencyTon main(false), test(true);
    for (const AddrRow& r : Fixture().addresses) {
        SCOPED_TRACE(r.text + r.note);
        for (const CurrencyTon* ton : {&main, &test}) {
            const bool accepted = ton == &main ? r.main : r.test;
            const TonAddress a = ton->ParseTonAddress(r.text);
            if (!accepted) {
                EXPECT_TRUE(a.accountId.empty());
                continue;
            }
            EXPECT_EQ(a.accountId, r.account);
            EXPECT_EQ(a.workchain, r.workchain);
            EXPECT_EQ(a.bounce, r.bounce);
        }
    }
}

TEST(CurrencyTon, RawAddressEdges)
{
    const CurrencyTon ton(false);
    const Bytes account(32, 0x33);
    const std::string hex = ToHex(account);
    struct Case {
        std::string text;
        bool accepted;
        int64_t workchain;
        const char* why;
    } cases[] = {
        {"-1:" + hex, true, -1, "masterchain"},
        {"+0:" + hex, true, 0, "explicit sign"},
        {"0:" + hex + ":extra", true, 0, "parts after the second are not read"},
        {"300:" + hex, true, 300, "kept as written; the builder refuses it"},
        {"-9223372036854775808:" + hex, true, INT64_MIN, "smallest 64-bit workchain"},
        {"9223372036854775808:" + hex, false, 0, "does not fit 64 bits"},
        {"-1:", false, 0, "empty second part: one part, no user-friendly address"},
        {":" + hex, false, 0, "empty first part dropped: one part"},
        {"x1:" + hex, false, 0, "workchain not decimal"},
        {"-:" + hex, false, 0, "a sign alone"},
        {"0:" + hex.substr(2), false, 0, "account id of 31 bytes"},
        {"0:" + hex.substr(1), false, 0, "odd number of digits"},
        {"0:" + hex + "00", false, 0, "account id of 33 bytes"},
        {"0:" + hex.substr(2) + "zz", false, 0, "not hexadecimal"},
        {"", false, 0, "empty text"},
        {":::", false, 0, "separators only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const TonAddress a = ton.ParseTonAddress(c.text);
        EXPECT_EQ(!a.accountId.empty(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(a.accountId, account);
            EXPECT_EQ(a.workchain, c.workchain);
            EXPECT_EQ(a.bounce, 0);
        }
    }
}

// --- the builder -------------------------------------------------------------

TEST(CurrencyTon, UnsignedTransactionsMatchIndependentBagsOfCells)
{
    for (const TxRow& r : Fixture().transactions) {
        SCOPED_TRACE(ToHex(r.unsignedBoc));
        const TonTransaction t = FromRow(r);
        EXPECT_EQ(CurrencyTon::EncodeInternalMessage(t), r.message);
        EXPECT_EQ(CurrencyTon::EncodeTonTransaction(t), r.unsignedBoc);

        // Through slot 16, from a raw destination (never bounceable) or a
        // user-friendly one that carries the bounce flag.
        CurrencyTon ton(false);
        const std::string comment(r.comment.begin(), r.comment.end());
        generateTransactionParameters p = Request(Raw(r.workchain, r.account), uint256_t(r.amount),
                                                  comment.empty() ? nullptr : comment.c_str(),
                                                  static_cast<uint8_t>(r.mode));
        p.ton.validUntil = r.validUntil;
        p.ton.sequence = r.sequence;
        Bytes out{1, 2, 3};
        ASSERT_EQ(ton.GenerateUnsignedTransaction("", &out, &p, {}), EC_NO_ERROR);
        ASSERT_EQ(out.size(), 256u);
        TonTransaction raw = t;
        raw.bounce = 0;
        const Bytes expected = CurrencyTon::EncodeTonTransaction(raw);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), out.begin()));
        EXPECT_TRUE(std::all_of(out.begin() + expected.size(), out.end(), [](uint8_t b) { return b == 0; }));
        if (r.bounce == 0) {
            EXPECT_EQ(expected, r.unsignedBoc);
        }
    }
}

TEST(CurrencyTon, UserFriendlyDestinationCarriesBounce)
{
    CurrencyTon ton(false);
    const TxRow& r = Fixture().transactions.at(0); // docs.ton.org account, bounceable, 1 TON
    generateTransactionParameters p = Request("EQDKbjIcfM6ezt8KjKJJLshZJJSqX7XOA4ff-W72r5gqPrHF", uint256_t(r.amount));
    Bytes out;
    ASSERT_EQ(ton.GenerateUnsignedTransaction(nullptr, &out, &p, {}), EC_NO_ERROR);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + r.unsignedBoc.size()), r.unsignedBoc);

    // The test-network form is refused by the main-network object.
    p = Request("kQDKbjIcfM6ezt8KjKJJLshZJJSqX7XOA4ff-W72r5gqPgpP", uint256_t(r.amount));
    EXPECT_EQ(ton.GenerateUnsignedTransaction(nullptr, &out, &p, {}), EC_WRONG_PARAMETER_VALUE);
    CurrencyTon testNet(true);
    EXPECT_EQ(testNet.GenerateUnsignedTransaction(nullptr, &out, &p, {}), EC_NO_ERROR);
}

// The Grams count is the number of hexadecimal digits of the amount.
TEST(CurrencyTon, AmountAsGrams)
{
    struct Case {
        uint64_t amount;
        unsigned count;
        Bytes bytes;
    } cases[] = {
        {0, 0, {}},
        {1, 1, {0x01}},
        {256, 3, {0x00, 0x01, 0x00}},
        {0x3B9ACA00, 8, {0x00, 0x00, 0x00, 0x00, 0x3B, 0x9A, 0xCA, 0x00}},
        {0x0FFFFFFFFFFFFFFF, 15, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0F, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        TonTransaction t;
        t.destination = Bytes(32, 0xAB);
        t.amount = uint256_t(c.amount);
        const Bytes message = CurrencyTon::EncodeInternalMessage(t);
        ASSERT_EQ(message.size(), 48u + c.count);
        // Flags, addresses and the account id take 273 bits.
        EXPECT_EQ(GetBits(message, 273, 4), c.count);
        for (size_t i = 0; i < c.bytes.size(); ++i) {
            EXPECT_EQ(GetBits(message, 277 + 8 * i, 8), c.bytes[i]);
        }
        TonTransaction back;
        ASSERT_TRUE(CurrencyTon::ReadInternalMessage(message.data(), message.size(), &back));
        EXPECT_EQ(back.amount, t.amount);
    }
}

TEST(CurrencyTon, ReaderAcceptsAnyGramsCount)
{
    // The message fields up to the Grams count (273 bits) of a zero amount,
    // then a count and amount bytes of another writer's choosing, then the
    // 107 zero bits that end the message.
    TonTransaction t;
    t.destination = Bytes(32, 0x11);
    const Bytes zero = CurrencyTon::EncodeInternalMessage(t);
    const auto message = [&](unsigned count, const Bytes& amount) {
        Bytes out(zero.begin(), zero.begin() + 35);
        out.resize(48 + amount.size(), 0);
        out[34] &= 0x80; // bit 272 is the account id's last
        size_t bit = 273;
        for (unsigned i = 0; i < 4; ++i, ++bit)
            if ((count >> (3 - i)) & 1u)
                out[bit / 8] |= static_cast<uint8_t>(0x80u >> (bit % 8));
        for (uint8_t b : amount) {
            PutByteAtBit(out, bit, b);
            bit += 8;
        }
        return out;
    };
    struct Case {
        unsigned count;
        Bytes amount;
        uint256_t expected;
    } cases[] = {
        {2, {0x00, 0x01}, uint256_t(1u)},
        {1, {0x01}, uint256_t(1u)},
        {15, Bytes(15, 0xFF), (uint256_t(1u) << 120) - uint256_t(1u)},
    };
    CurrencyTon ton(false);
    for (const Case& c : cases) {
        const Bytes m = message(c.count, c.amount);
        ASSERT_EQ(m.size(), 48u + c.amount.size());
        TonTransaction back;
        ASSERT_TRUE(CurrencyTon::ReadInternalMessage(m.data(), m.size(), &back));
        EXPECT_EQ(back.amount, c.expected);
        EXPECT_EQ(back.destination, t.destination);
    }
    // An amount read that this wallet cannot write has no id.
    Bytes payload = {0x29, 0xA9, 0xA3, 0x17, 0, 0, 0, 1, 0, 0, 0, 2, 3};
    const Bytes large = message(15, Bytes(15, 0xFF));
    payload.insert(payload.end(), large.begin(), large.end());
    TonTransaction read;
    ASSERT_TRUE(CurrencyTon::ReadTonTransaction(payload.data(), payload.size(), &read));
    uint16_t status = 0;
    Id(ton, payload, &status);
    EXPECT_EQ(status, EC_WRONG_CHECKSUM);
}

TEST(CurrencyTon, BuilderRefusals)
{
    CurrencyTon ton(false);
    const std::string dest = kDocsRaw;
    const Bytes untouched{9, 9, 9};
    const std::string comment128(128, 'c'), comment129(129, 'c');
    // The bag of cells takes 20 bytes, the root's data 112, the message 48
    // + 8 (1 TON) + 4 (text op) + the comment: 64 bytes fill the 256.
    const std::string fits(256 - 20 - 112 - 48 - 8 - 4, 'f'), tooLong(fits + "f");
    struct Case {
        std::string destination;
        uint256_t amount;
        const char* comment;
        uint16_t status;
        const char* why;
    } cases[] = {
        {dest, uint256_t(1000000000u), fits.c_str(), EC_NO_ERROR, "comment filling the 256 bytes"},
        {dest, uint256_t(1000000000u), "", EC_NO_ERROR, "empty comment: none"},
        {dest, uint256_t(1000000000u), tooLong.c_str(), EC_WRONG_DATA, "comment one byte past the 256 bytes"},
        {dest, uint256_t(1u), comment128.c_str(), EC_WRONG_DATA, "128 bytes pass a cell"},
        {dest, uint256_t(1u), comment129.c_str(), EC_WRONG_DATA, "comment longer than 128 bytes"},
        {dest, (uint256_t(1u) << 60) - uint256_t(1u), nullptr, EC_NO_ERROR, "15 hexadecimal digits"},
        {dest, uint256_t(1u) << 60, nullptr, EC_WRONG_DATA, "16 digits do not fit the Grams count"},
        {dest, ~uint256_t(), nullptr, EC_WRONG_DATA, "largest amount"},
        {"127:" + ToHex(Bytes(32, 1)), uint256_t(1u), nullptr, EC_NO_ERROR, "workchain 127"},
        {"-128:" + ToHex(Bytes(32, 1)), uint256_t(1u), nullptr, EC_NO_ERROR, "workchain -128"},
        {"128:" + ToHex(Bytes(32, 1)), uint256_t(1u), nullptr, EC_WRONG_DATA, "workchain past a signed byte"},
        {"-129:" + ToHex(Bytes(32, 1)), uint256_t(1u), nullptr, EC_WRONG_DATA, "workchain past a signed byte"},
        {"-1:", uint256_t(1u), nullptr, EC_WRONG_PARAMETER_VALUE, "raw address without account id"},
        {"0:abcd", uint256_t(1u), nullptr, EC_WRONG_PARAMETER_VALUE, "short account id"},
        {"", uint256_t(1u), nullptr, EC_WRONG_PARAMETER_VALUE, "no destination"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        generateTransactionParameters p = Request(c.destination, c.amount, c.comment);
        Bytes out = untouched;
        EXPECT_EQ(ton.GenerateUnsignedTransaction("", &out, &p, {}), c.status);
        if (c.status != EC_NO_ERROR) {
            EXPECT_EQ(out, untouched);
            continue;
        }
        ASSERT_EQ(out.size(), 256u);
        TonTransaction back;
        ASSERT_TRUE(CurrencyTon::ReadTonTransaction(out.data(), out.size(), &back));
        EXPECT_EQ(back.amount, c.amount);
        EXPECT_EQ(back.comment, c.comment ? c.comment : "");
    }
    generateTransactionParameters p = Request(dest, uint256_t(1u));
    EXPECT_EQ(ton.GenerateUnsignedTransaction("", nullptr, &p, {}), EC_WRONG_PARAMETER_VALUE);

    // A destination filling the whole field without a NUL is read no further.
    std::memset(p.ton.destination.address, 'A', sizeof p.ton.destination.address);
    Bytes out = untouched;
    EXPECT_EQ(ton.GenerateUnsignedTransaction("", &out, &p, {}), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(out, untouched);
}

// An ordinary cell holds 1023 bits: the message's whole bytes stop at 127.
TEST(CurrencyTon, CellLimit)
{
    TonTransaction t;
    t.destination = Bytes(32, 0x22);
    t.sendMode = 3;
    t.comment.assign(127 - 48 - 4, 'c'); // amount 0: no Grams bytes
    const Bytes message = CurrencyTon::EncodeInternalMessage(t);
    ASSERT_EQ(message.size(), 127u);
    TonTransaction back;
    EXPECT_TRUE(CurrencyTon::ReadInternalMessage(message.data(), message.size(), &back));
    // Encoded, it makes a bag of 259 bytes, which the builder refuses and
    // the reader still reads.
    const Bytes boc = CurrencyTon::EncodeTonTransaction(t);
    ASSERT_EQ(boc.size(), 20u + 112u + 127u);
    EXPECT_EQ(boc[kMessage - 1], 254);
    EXPECT_TRUE(CurrencyTon::ReadTonTransaction(boc.data(), boc.size(), &back));

    t.comment += "c";
    EXPECT_TRUE(CurrencyTon::EncodeInternalMessage(t).empty());
    EXPECT_TRUE(CurrencyTon::EncodeTonTransaction(t).empty());
    t.signature.assign(64, 1);
    EXPECT_TRUE(CurrencyTon::EncodeTonTransaction(t).empty());
    // Neither form is read with a message past a cell.
    Bytes longer = message;
    longer.push_back('c');
    EXPECT_FALSE(CurrencyTon::ReadInternalMessage(longer.data(), longer.size(), &back));
    // A signature that is not 64 bytes is not written.
    t.comment.clear();
    t.signature.assign(63, 1);
    EXPECT_TRUE(CurrencyTon::EncodeTonTransaction(t).empty());
    // Nor is an account id that is not 32 bytes.
    t.signature.clear();
    t.destination.pop_back();
    EXPECT_TRUE(CurrencyTon::EncodeTonTransaction(t).empty());
}

// --- cells, read-back, the device's signed form and the id -------------------

TEST(CurrencyTon, CellHashesMatchTheDefinition)
{
    for (const TxRow& r : Fixture().transactions) {
        const Bytes boc = CurrencyTon::EncodeTonTransaction(FromRow(r));
        const auto [messageHash, rootHash] = CellHashes(boc);
        EXPECT_EQ(messageHash, r.messageHash);
        EXPECT_EQ(rootHash, r.rootHash);
        // Signing changes the root's hash, never the message's.
        const auto [signedMessageHash, signedRootHash] = CellHashes(r.signedBoc);
        EXPECT_EQ(signedMessageHash, r.messageHash);
        EXPECT_EQ(signedRootHash, r.signedRootHash);
    }
}

TEST(CurrencyTon, BuildSignReadBackAndId)
{
    CurrencyTon ton(false);
    for (const TxRow& r : Fixture().transactions) {
        SCOPED_TRACE(r.id);
        const TonTransaction t = FromRow(r);
        Bytes unsignedBuffer = CurrencyTon::EncodeTonTransaction(t);
        unsignedBuffer.resize(256, 0);

        // Unsigned read-back: every field, no signature.
        TonTransaction u;
        ASSERT_TRUE(CurrencyTon::ReadTonTransaction(unsignedBuffer.data(), unsignedBuffer.size(), &u));
        EXPECT_EQ(u.workchain, t.workchain);
        EXPECT_EQ(u.bounce, t.bounce);
        EXPECT_EQ(u.destination, t.destination);
        EXPECT_EQ(u.amount, t.amount);
        EXPECT_EQ(u.validUntil, t.validUntil);
        EXPECT_EQ(u.sequence, t.sequence);
        EXPECT_EQ(u.sendMode, 3);
        EXPECT_EQ(u.comment, t.comment);
        EXPECT_TRUE(u.signature.empty());

        // The device's signed result, padded like the buffer it was given.
        const Bytes signedBuffer = DeviceSign(unsignedBuffer);
        EXPECT_EQ(Bytes(signedBuffer.begin(), signedBuffer.begin() + r.signedBoc.size()), r.signedBoc);
        TonTransaction s;
        ASSERT_TRUE(CurrencyTon::ReadTonTransaction(signedBuffer.data(), signedBuffer.size(), &s));
        EXPECT_EQ(s.signature, TSHash::Sha512(r.payload));
        EXPECT_EQ(s.amount, t.amount);
        EXPECT_EQ(s.comment, t.comment);

        // With its signature the transaction writes the signing payload,
        // which reads back to the same fields.
        EXPECT_EQ(CurrencyTon::EncodeTonTransaction(s), r.payload);
        TonTransaction p;
        ASSERT_TRUE(CurrencyTon::ReadTonTransaction(r.payload.data(), r.payload.size(), &p));
        EXPECT_EQ(p.workchain, t.workchain);
        EXPECT_EQ(p.destination, t.destination);
        EXPECT_EQ(p.amount, t.amount);
        EXPECT_EQ(p.validUntil, t.validUntil);
        EXPECT_EQ(p.sequence, t.sequence);
        EXPECT_EQ(p.comment, t.comment);

        // Slot 6 answers the cut length for both; the facade cuts the signed
        // result to it.
        parsedTransactionS parsed;
        parsed.entries.push_back({});
        EXPECT_EQ(ton.ParseTransaction(unsignedBuffer.data(), 256, &parsed, false, nullptr, uint256_t(1u), nullptr),
                  256u);
        EXPECT_EQ(ton.ParseTransaction(signedBuffer.data(), 256, &parsed, true, nullptr, uint256_t(1u), nullptr),
                  256u);
        EXPECT_TRUE(parsed.entries.empty());
        EXPECT_EQ(parsed.valid, 0);
        EXPECT_EQ(parsed.size, 256u);
        EXPECT_EQ(parsed.currencyName, "TON");

        // One id for the signed bytes, the unsigned ones and the payload:
        // SHA-256 of the unsigned bag of cells.
        uint16_t status = 0;
        EXPECT_EQ(Id(ton, signedBuffer, &status), r.id);
        EXPECT_EQ(status, EC_NO_ERROR);
        EXPECT_EQ(Id(ton, Bytes(signedBuffer.begin(), signedBuffer.begin() + r.signedBoc.size()), &status), r.id);
        EXPECT_EQ(Id(ton, r.unsignedBoc, &status), r.id);
        EXPECT_EQ(Id(ton, r.payload, &status), r.id);
        EXPECT_EQ(ToHex(TSHash::Sha256(r.unsignedBoc)), TSTools::MakeHex(Hex(r.id), true));
    }
}

TEST(CurrencyTon, TransactionIdStatuses)
{
    CurrencyTon ton(false);
    const Bytes& boc = Fixture().transactions.at(0).signedBoc;
    char out[80];
    uint32_t length = 64;
    EXPECT_EQ(ton.TransactionIdFromData(boc.data(), uint32_t(boc.size()), out, &length), EC_WRONG_LENGTH);
    EXPECT_EQ(length, 65u);
    length = 80;
    EXPECT_EQ(ton.TransactionIdFromData(boc.data(), uint32_t(boc.size()), out, &length), EC_NO_ERROR);
    EXPECT_EQ(length, 65u);
    EXPECT_EQ(std::strlen(out), 64u);
    length = 65;
    const Bytes junk(40, 0x5A);
    EXPECT_EQ(ton.TransactionIdFromData(junk.data(), uint32_t(junk.size()), out, &length), EC_WRONG_CHECKSUM);
    EXPECT_EQ(ton.TransactionIdFromData(boc.data(), 3, out, &length), EC_WRONG_CHECKSUM);
    EXPECT_EQ(ton.TransactionIdFromData(boc.data(), uint32_t(boc.size()), out, nullptr), EC_WRONG_LENGTH);
}

// Every change the writer would not make is refused; a sound CRC-32C is put
// back where the change, not the checksum, must be what refuses it.
TEST(CurrencyTon, BagOfCellsRefusals)
{
    const Bytes good = Fixture().transactions.at(2).unsignedBoc; // with a comment
    TonTransaction t;
    ASSERT_TRUE(CurrencyTon::ReadTonTransaction(good.data(), good.size(), &t));
    const size_t end = CellsEnd(good);
    ASSERT_EQ(end + 4, good.size());

    struct Case {
        const char* why;
        size_t at;
        uint8_t value;
        bool reseal;
    } cases[] = {
        {"magic", 3, 0x73, false},
        {"flags without CRC-32C", 4, 0x01, true},
        {"two-byte references", 5, 0x02, true},
        {"three cells", 6, 0x03, true},
        {"two roots", 7, 0x02, true},
        {"an absent cell", 8, 0x01, true},
        {"size one short", 9, uint8_t(good[9] - 1), false},
        {"root index 1", 10, 0x01, true},
        {"root with two references", 11, 0x02, true},
        {"root descriptor 0xCC", 12, 0xCC, true},
        {"root descriptor 0xCD", 12, 0xCD, true},
        {"external message header", kRootData, uint8_t(good[kRootData] ^ 0x40), true},
        {"reference to cell 0", kReference, 0x00, true},
        {"message cell with a reference", kReference + 1, 0x01, true},
        {"message descriptor odd", kReference + 2, uint8_t(good[kReference + 2] + 1), true},
        {"message descriptor shorter", kReference + 2, uint8_t(good[kReference + 2] - 2), true},
        {"message not int_msg_info", kMessage, 0x63, true},
        {"message anycast", kMessage + 1, uint8_t(good[kMessage + 1] | 0x80), true},
        {"comment op not zero", end - 6, 0x01, true},
        {"a byte of the message", kMessage + 5, uint8_t(good[kMessage + 5] ^ 1), false},
        {"CRC-32C", end, uint8_t(good[end] ^ 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Bytes bad = good;
        bad.at(c.at) = c.value;
        if (c.reseal && bad[9] == good[9])
            Reseal(bad);
        TonTransaction out;
        EXPECT_FALSE(CurrencyTon::ReadTonTransaction(bad.data(), bad.size(), &out));
    }

    // Fields inside the root cell, resealed.
    struct BitCase {
        const char* why;
        size_t bit;
        uint8_t value;
    } bitCases[] = {
        {"send mode 1", kHeaderBit + 96, 0x01},
        {"wallet id of another workchain", kHeaderBit + 24, 0x17},
        {"wallet id's upper byte", kHeaderBit, 0x2A},
        {"root workchain differs from the message's", 7, 0x01},
        {"account id differs from the message's", 7 + 8, 0x01},
        {"import fee", 7 + 8 + 256, 0x10},
    };
    for (const BitCase& c : bitCases) {
        SCOPED_TRACE(c.why);
        Bytes bad = good;
        Bytes root(bad.begin() + kRootData, bad.begin() + kReference);
        PutByteAtBit(root, c.bit, c.value);
        std::copy(root.begin(), root.end(), bad.begin() + kRootData);
        ASSERT_NE(bad, good);
        Reseal(bad);
        TonTransaction out;
        EXPECT_FALSE(CurrencyTon::ReadTonTransaction(bad.data(), bad.size(), &out));
    }

    // The completion tag of the root's 893 bits: "100" and nothing else.
    for (uint8_t tag : {0x00, 0x01, 0x05, 0x06}) {
        Bytes bad = good;
        bad[kReference - 1] = static_cast<uint8_t>((bad[kReference - 1] & 0xF8) | tag);
        Reseal(bad);
        TonTransaction out;
        EXPECT_FALSE(CurrencyTon::ReadTonTransaction(bad.data(), bad.size(), &out)) << int(tag);
    }

    // Every cut short of the checksum's end fails; bytes behind it are padding.
    for (size_t n = 0; n < good.size(); ++n) {
        TonTransaction out;
        EXPECT_FALSE(CurrencyTon::ReadTonTransaction(good.data(), n, &out)) << n;
    }
    Bytes padded = good;
    padded.resize(256, 0xEE);
    EXPECT_TRUE(CurrencyTon::ReadTonTransaction(padded.data(), padded.size(), &t));
}

TEST(CurrencyTon, SigningPayloadRefusals)
{
    const Bytes good = Fixture().transactions.at(2).payload; // workchain -1, comment "hello"
    TonTransaction t;
    ASSERT_TRUE(CurrencyTon::ReadTonTransaction(good.data(), good.size(), &t));
    EXPECT_EQ(t.workchain, -1);
    EXPECT_EQ(t.comment, "hello");
    EXPECT_TRUE(t.signature.empty());

    struct Case {
        const char* why;
        size_t at;
        uint8_t value;
    } cases[] = {
        {"send mode 2", 12, 0x02},
        {"send mode 0", 12, 0x00},
        {"message starts 0x63", 13, 0x63},
        {"message starts 0x00", 13, 0x00},
        {"wallet id names workchain 0, the message -1", 3, 0x17},
        {"wallet id's upper bytes", 0, 0x00},
        {"comment op not zero", good.size() - 6, 0x01},
        {"non-zero logical time", 13 + 48 + 1 - 6, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Bytes bad = good;
        bad.at(c.at) = c.value;
        TonTransaction out;
        EXPECT_FALSE(CurrencyTon::ReadTonTransaction(bad.data(), bad.size(), &out));
    }
    TonTransaction out;
    // Header only, header and less than a message, and fewer than 4 bytes.
    EXPECT_FALSE(CurrencyTon::ReadTonTransaction(good.data(), 13, &out));
    EXPECT_FALSE(CurrencyTon::ReadTonTransaction(good.data(), 13 + 40, &out));
    EXPECT_FALSE(CurrencyTon::ReadTonTransaction(good.data(), 3, &out));
    EXPECT_FALSE(CurrencyTon::ReadTonTransaction(nullptr, 0, &out));
    // Up to three bytes behind the message are no comment.
    const Bytes plain = Fixture().transactions.at(1).payload;
    Bytes trailing = plain;
    trailing.insert(trailing.end(), {0, 0, 0});
    ASSERT_TRUE(CurrencyTon::ReadTonTransaction(trailing.data(), trailing.size(), &out));
    EXPECT_EQ(out.comment, "");
    // A payload whose message passes a cell is no payload this wallet wrote.
    Bytes huge = good;
    huge.insert(huge.end(), 127, 'z');
    EXPECT_FALSE(CurrencyTon::ReadTonTransaction(huge.data(), huge.size(), &out));
}

// --- slot 6 with exchange records, and the exchange check --------------------

exchangeSigInfoS ExchangeRecord(uint32_t sigType, const Bytes& info)
{
    exchangeSigInfoS record{};
    record.sigType = sigType;
    std::copy_n(info.begin(), std::min(info.size(), sizeof record.sigData), record.sigData);
    record.sigDestMultiplier = uint256_t(100000000u);
    return record;
}

Bytes SignedChangellyInfo()
{
    // Field 1 "deposit", field 9 the amount 256 as big-endian bytes.
    Bytes payload = {0x0A, 0x07, 'd', 'e', 'p', 'o', 's', 'i', 't', 0x4A, 0x02, 0x01, 0x00};
    uint8_t digest[32];
    TSHash::Sha256(payload.data(), payload.size(), digest);
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    secp256k1_ecdsa_signature sig;
    EXPECT_EQ(secp256k1_ecdsa_sign(ctx, &sig, digest, ExchangeTestKeys::kChangellyPrivateKey, nullptr, nullptr), 1);
    Bytes compact(64);
    secp256k1_ecdsa_signature_serialize_compact(ctx, compact.data(), &sig);
    secp256k1_context_destroy(ctx);
    return TSTools::RLPEncode({std::string(compact.begin(), compact.end()), std::string(payload.begin(), payload.end())},
                              false);
}

TEST(CurrencyTon, ParseTransactionWithExchangeRecords)
{
    CurrencyTon ton(false);
    Bytes buffer = Fixture().transactions.at(0).unsignedBoc;
    buffer.resize(256, 0);
    const auto parse = [&](const exchangeSigInfoS* record, parsedTransactionS* parsed = nullptr) {
        return ton.ParseTransaction(buffer.data(), 256, parsed, false, record, uint256_t(1000000000u), nullptr);
    };
    const exchangeSigInfoS none = ExchangeRecord(EST_unknown, {});
    EXPECT_EQ(parse(&none), 256u);
    EXPECT_EQ(parse(nullptr), 256u);
    // "URL_REF1" does not decode: 0.
    const exchangeSigInfoS urlRef = ExchangeRecord(EST_refLink1, {});
    EXPECT_EQ(parse(&urlRef), 0u);
    // A sound partner instruction has nothing in the summary to pay it.
    const Bytes info = SignedChangellyInfo();
    exchangeSigInfoS changelly = ExchangeRecord(EST_changelly, info);
    std::vector<std::string> texts;
    ASSERT_TRUE(DecodeExchangeInfo(&changelly, uint256_t(1000000000u), &texts));
    parsedTransactionS parsed;
    parsed.size = 7;
    EXPECT_EQ(parse(&changelly, &parsed), 0u);
    EXPECT_EQ(parsed.size, 0u);

    // Bytes that do not read: 0, and the record cleared.
    const Bytes junk(256, 0x42);
    parsed.entries.push_back({});
    EXPECT_EQ(ton.ParseTransaction(junk.data(), 256, &parsed, false, nullptr, uint256_t(1u), nullptr), 0u);
    EXPECT_TRUE(parsed.entries.empty());
    EXPECT_EQ(ton.ParseTransaction(nullptr, 0, nullptr, false, nullptr, uint256_t(1u), nullptr), 0u);
}

TEST(CurrencyTon, CheckExchangeOutput)
{
    const CurrencyTon ton(false);
    std::vector<std::string> texts(13);
    texts[0] = "deposit";
    texts[1] = "memo";
    texts[8] = "256";
    transactionEntryS entry;
    entry.address = "deposit";
    entry.amount = uint256_t(256u);
    entry.memo = "memo";

    EXPECT_TRUE(ton.CheckExchangeOutput({}, {}));
    EXPECT_TRUE(ton.CheckExchangeOutput({entry}, {}));
    EXPECT_FALSE(ton.CheckExchangeOutput({}, texts)); // the TON summary
    EXPECT_TRUE(ton.CheckExchangeOutput({entry}, texts));
    EXPECT_FALSE(ton.CheckExchangeOutput({entry, entry}, texts));

    std::vector<std::string> longer = texts;
    longer.push_back("");
    EXPECT_FALSE(ton.CheckExchangeOutput({entry}, longer));
    std::vector<std::string> shorter(texts.begin(), texts.begin() + 8);
    EXPECT_FALSE(ton.CheckExchangeOutput({entry}, shorter));

    struct Case {
        int text;
        std::string value;
        const char* why;
    } cases[] = {
        {0, "other", "deposit address"},
        {1, "", "memo"},
        {8, "257", "amount"},
        {8, "", "empty amount"},
        {8, "25x", "amount not decimal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> changed = texts;
        changed[c.text] = c.value;
        EXPECT_FALSE(ton.CheckExchangeOutput({entry}, changed));
    }
    // Bad amount text is not read as zero.
    transactionEntryS zero = entry;
    zero.amount = uint256_t(0u);
    std::vector<std::string> bad = texts;
    bad[8] = "abc";
    EXPECT_FALSE(ton.CheckExchangeOutput({zero}, bad));
}

// --- the remaining slots -----------------------------------------------------

TEST(CurrencyTon, ClassAnswers)
{
    CurrencyTon main(false), test(true);
    EXPECT_EQ(main.Name(), "TON");
    EXPECT_EQ(test.Name(), "TON-T");
    EXPECT_TRUE(main.IsBuiltIn());
    EXPECT_FALSE(main.IsUtxoCoin());
    EXPECT_TRUE(main.IsAccountCoin());
    EXPECT_TRUE(main.UsesEd25519());
    EXPECT_EQ(main.WalletAddressTypes(), std::vector<uint8_t>{AT_PKH});
    EXPECT_EQ(main.AddressToType("x", AT_PKH, ""), "x");

    uint32_t result = 0;
    sizeParametersS size{};
    EXPECT_EQ(main.TransactionSize(size), 256u);
    size.sizeResult = &result;
    EXPECT_EQ(main.TransactionSize(size), 256u);
    EXPECT_EQ(result, 256u);

    transactionDataS decoded;
    const Bytes& boc = Fixture().transactions.at(0).unsignedBoc;
    EXPECT_FALSE(main.DecodeTransaction(boc.data(), uint32_t(boc.size()), false, &decoded));
}

} // namespace
