// Bitcoin-family transactions: the unsigned buffer for the device, its
// read-back, the signed read-back, transaction ids, the size estimate and the
// decoding for display.
//
// References: BIP 143's signed example transactions with ids computed by
// hashlib (data/bip143_txids.py); a hand-made unsigned buffer written from the
// layout's definition (data/bitcoin_unsigned_fixture.py); a stand-in device
// that signs the generated buffers (BitcoinTestSupport.h).

#include <secp256k1.h>

#include <gtest/gtest.h>

#include "devicelib/currency/Bech32.h"
#include "devicelib/currency/tests/BitcoinTestSupport.h"
#include "devicelib/currency/tests/ExchangeTestKeys.h"

using namespace btctest;

namespace {

struct Fixture {
    std::string source;
    std::vector<unspentOutputS> coins;
    std::vector<destinationS> destinations;
    std::vector<uint8_t> destinationKinds;
    uint32_t estimate = 0;
    uint32_t length = 0;
    uint64_t fee = 0;
    Bytes unsignedData;
};

Fixture LoadFixture()
{
    Fixture f;
    for (const auto& row : ReadFixture("bitcoin_unsigned_fixture.txt")) {
        if (row[0] == "source") {
            f.source = row.at(1);
        } else if (row[0] == "coin") {
            unspentOutputS coin;
            coin.txId = row.at(1);
            coin.outputIndex = static_cast<uint32_t>(std::stoul(row.at(2)));
            coin.addressType = static_cast<uint32_t>(std::stoul(row.at(3)));
            coin.amount = uint256_t(std::stoull(row.at(4)));
            const Bytes raw = FromHex(row.at(5));
            coin.script.assign(raw.begin(), raw.end());
            f.coins.push_back(coin);
        } else if (row[0] == "destination") {
            f.destinations.push_back({row.at(1), uint256_t(std::stoull(row.at(2)))});
            f.destinationKinds.push_back(static_cast<uint8_t>(std::stoul(row.at(3))));
        } else if (row[0] == "estimate") {
            f.estimate = static_cast<uint32_t>(std::stoul(row.at(1)));
        } else if (row[0] == "length") {
            f.length = static_cast<uint32_t>(std::stoul(row.at(1)));
        } else if (row[0] == "fee") {
            f.fee = std::stoull(row.at(1));
        } else if (row[0] == "unsigned") {
            f.unsignedData = FromHex(row.at(1));
        }
    }
    return f;
}

uint32_t Parse(CurrencyBitCoin& coin, const Bytes& data, bool isSigned, parsedTransactionS* parsed = nullptr,
               const exchangeSigInfoS* exchange = nullptr)
{
    return coin.ParseTransaction(data.data(), static_cast<uint32_t>(data.size()), parsed, isSigned, exchange,
                                 uint256_t(100000000), nullptr);
}

std::string TxId(CurrencyBitCoin& coin, const Bytes& data, uint16_t* status = nullptr)
{
    char text[80] = {};
    uint32_t length = sizeof text;
    const uint16_t sw = coin.TransactionIdFromData(data.data(), static_cast<uint32_t>(data.size()), text, &length);
    if (status)
        *status = sw;
    return sw == EC_NO_ERROR ? std::string(text) : std::string();
}

// A previous transaction paying `amount` to `script` at output `index`.
Tx PreviousTx(uint64_t amount, const Bytes& script, uint32_t index = 0, uint8_t seed = 0x44)
{
    Tx tx;
    tx.inputs.push_back({Bytes(32, seed), 7, {0x51}, 0xFFFFFFFF, {}});
    for (uint32_t i = 0; i < index; ++i)
        tx.outputs.push_back({1000, {0x76, 0xA9, 0x14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                     19, 20, 0x88, 0xAC}});
    tx.outputs.push_back({amount, script});
    return tx;
}

unspentOutputS Coin(const Tx& previous, uint32_t index, uint8_t kind)
{
    unspentOutputS coin;
    coin.txId = DisplayId(previous);
    coin.outputIndex = index;
    coin.amount = uint256_t(previous.outputs.at(index).amount);
    coin.addressType = kind;
    const Bytes raw = Serialize(previous, false);
    coin.script.assign(raw.begin(), raw.end());
    return coin;
}

const Bytes kKeyHash = FromHex("010966776006953d5567439e5e39f86a0d273bee");
const Bytes kPublicKey = FromHex("0250863ad64a87ae8a2fe83c1af1a8403cb53f53e486d8511dad8a04887e5b2352");
const std::string kSource = "16UwLL9Risc3QfPqBUvKofHmBQ7wMtjvM";

Bytes P2pkh(const Bytes& hash)
{
    Bytes s = {0x76, 0xA9, 0x14};
    s.insert(s.end(), hash.begin(), hash.end());
    s.insert(s.end(), {0x88, 0xAC});
    return s;
}

// A one-input, one-output unsigned buffer of the source key, built by the
// library itself; the starting point of the tampering cases.
Bytes SimpleUnsigned(CurrencyBitCoin& coin, uint64_t in = 50000, uint64_t out = 40000)
{
    const Tx prev = PreviousTx(in, P2pkh(kKeyHash));
    Bytes data;
    const uint16_t sw = coin.GenerateUtxoTransaction(kSource.c_str(), &data, {{kSource, uint256_t(out)}},
                                                     {Coin(prev, 0, AT_PKH)});
    EXPECT_EQ(sw, EC_NO_ERROR);
    return data;
}

} // namespace

// BIP 143, "Example": the signed serialisations read back as signed data;
// the parse answers their length (also with bytes behind them: the facade
// cuts there) and the id is hashlib's double SHA-256 of the witness-free form.
TEST(BitcoinTransaction, Bip143SignedExamples)
{
    CurrencyBitCoin btc(false, "BTC");
    for (const auto& row : ReadFixture("bip143_txids.txt")) {
        SCOPED_TRACE(row.at(0));
        const Bytes signedTx = FromHex(row.at(3));
        const uint32_t length = static_cast<uint32_t>(std::stoul(row.at(1)));
        ASSERT_EQ(signedTx.size(), length);
        EXPECT_EQ(TxId(btc, signedTx), row.at(2));
        parsedTransactionS parsed;
        EXPECT_EQ(Parse(btc, signedTx, true, &parsed), length);
        EXPECT_EQ(parsed.valid, 1);
        EXPECT_EQ(parsed.fee, UINT64_MAX) << "no previous transactions: fee unknown";
        EXPECT_EQ(parsed.size, length);
        EXPECT_EQ(parsed.currencyName, "BTC");
        Bytes longer = signedTx;
        longer.insert(longer.end(), {0xDE, 0xAD, 0xBE, 0xEF, 0x00});
        EXPECT_EQ(Parse(btc, longer, true), length);
        EXPECT_EQ(TxId(btc, longer), row.at(2));
        // Cut short anywhere, it does not parse.
        for (size_t cut : {size_t(0), size_t(4), size_t(5), signedTx.size() / 2, signedTx.size() - 1}) {
            const Bytes shorter(signedTx.begin(), signedTx.begin() + static_cast<std::ptrdiff_t>(cut));
            EXPECT_EQ(Parse(btc, shorter, true), 0u) << cut;
        }
    }
}

TEST(BitcoinTransaction, TransactionIdStatusWords)
{
    CurrencyBitCoin btc(false, "BTC");
    const Bytes tx = FromHex(ReadFixture("bip143_txids.txt").at(1).at(3));
    char text[65];
    uint32_t length = 64;
    EXPECT_EQ(btc.TransactionIdFromData(tx.data(), static_cast<uint32_t>(tx.size()), text, &length), EC_WRONG_LENGTH);
    EXPECT_EQ(length, 65u);
    length = 65;
    EXPECT_EQ(btc.TransactionIdFromData(tx.data(), static_cast<uint32_t>(tx.size()), text, &length), EC_NO_ERROR);
    EXPECT_EQ(text[64], '\0');
    length = 65;
    EXPECT_EQ(btc.TransactionIdFromData(tx.data(), 10, text, &length), EC_WRONG_CHECKSUM);
    length = 65;
    EXPECT_EQ(btc.TransactionIdFromData(nullptr, 0, text, &length), EC_WRONG_CHECKSUM);
    EXPECT_EQ(btc.TransactionIdFromData(tx.data(), static_cast<uint32_t>(tx.size()), text, nullptr), EC_WRONG_LENGTH);
}

TEST(BitcoinTransaction, SizeEstimate)
{
    CurrencyBitCoin btc(false, "BTC");
    auto size = [&](uint32_t in, uint32_t out, uint8_t flag) {
        sizeParametersS p{};
        p.inputCount = in;
        p.outputCount = out;
        p.sizeFlag = flag;
        return btc.TransactionSize(p);
    };
    EXPECT_EQ(size(1, 2, 1), 5u + 1 + 66 + 68 + 8 + 97 + 105);
    EXPECT_EQ(size(1, 2, 0), 5u + 1 + 66 + 68 + 8 + 8 + 4 + 8 + 4);
    EXPECT_EQ(size(1, 2, 2), 5u + 1 + 66 + 68 + 8 + 97) << "the segwit part only for flag 1";
    // Compact-size rule: 252 inputs take one byte, 253 take three.
    EXPECT_EQ(size(253, 1, 0) - size(252, 1, 0), 2u + 66 + 8);
    EXPECT_EQ(size(65536, 1, 0) - size(65535, 1, 0), 2u + 66 + 8);
    EXPECT_EQ(size(1, 253, 0) - size(1, 252, 0), 2u + 34 + 4);
    EXPECT_EQ(size(0, 1, 1), 0u);
    EXPECT_EQ(size(1, 0, 1), 0u);
    EXPECT_EQ(size(UINT32_MAX, UINT32_MAX, 1), 0u) << "no 32-bit answer";

    // Fee size from the per-kind table.
    const uint8_t ins[] = {2, 4};
    const uint8_t outs[] = {4, 3, 6};
    uint32_t fee = 77;
    sizeParametersS p{2, 3, 0, 1, ins, outs, &fee};
    EXPECT_EQ(btc.TransactionSize(p), 5u + 1 + 132 + 102 + 8 + 194 + 210);
    EXPECT_EQ(fee, 5u + 1 + 8 + 149 + 68 + 31 + 32 + 43);
    const uint8_t taprootIn[] = {6, 2};
    fee = 77;
    p.inputTypes = taprootIn;
    EXPECT_EQ(btc.TransactionSize(p), 0u) << "kind 6 cannot be an input";
    EXPECT_EQ(fee, 0u);
    const uint8_t badOut[] = {2, 7, 2};
    p.inputTypes = ins;
    p.outputTypes = badOut;
    EXPECT_EQ(btc.TransactionSize(p), 0u);
    p.inputCount = 0;
    fee = 77;
    EXPECT_EQ(btc.TransactionSize(p), 0u);
    EXPECT_EQ(fee, 77u) << "no counts: the fee place is left alone";
}

// The buffer for the device, byte for byte, against the hand-made fixture.
TEST(BitcoinTransaction, GeneratedLayoutMatchesFixture)
{
    CurrencyBitCoin btc(false, "BTC");
    const Fixture f = LoadFixture();
    Bytes out = {0x99};
    ASSERT_EQ(btc.GenerateUtxoTransaction(f.source.c_str(), &out, f.destinations, f.coins), EC_NO_ERROR);
    EXPECT_EQ(ToHex(out), ToHex(f.unsignedData));
    // The prefix's length field excludes the zero padding, which follows it.
    EXPECT_EQ(GetU32(out, 4), f.length);
    EXPECT_TRUE(std::all_of(out.begin() + f.length, out.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_GT(out.size(), f.length);
}

// Build -> read-back: the outputs are the destinations, the fee the
// difference, the answer the estimate of the signed transaction.
TEST(BitcoinTransaction, UnsignedReadBack)
{
    CurrencyBitCoin btc(false, "BTC");
    const Fixture f = LoadFixture();
    parsedTransactionS parsed;
    ASSERT_EQ(Parse(btc, f.unsignedData, false, &parsed), f.estimate);
    EXPECT_EQ(parsed.valid, 1);
    EXPECT_EQ(parsed.fee, f.fee);
    EXPECT_EQ(parsed.feePrice, 1u);
    EXPECT_EQ(parsed.size, f.estimate);
    EXPECT_EQ(parsed.multiplier, uint256_t(100000000));
    EXPECT_EQ(parsed.currencyName, "BTC");
    ASSERT_EQ(parsed.entries.size(), f.destinations.size());
    for (size_t i = 0; i < f.destinations.size(); ++i) {
        EXPECT_EQ(parsed.entries[i].address, f.destinations[i].address);
        EXPECT_EQ(parsed.entries[i].amount, f.destinations[i].amount);
        EXPECT_EQ(parsed.entries[i].addressType, f.destinationKinds[i]);
        EXPECT_EQ(parsed.entries[i].operation, "BTC");
        EXPECT_EQ(parsed.entries[i].memo, "");
    }

    transactionDataS decoded;
    ASSERT_TRUE(btc.DecodeTransaction(f.unsignedData.data(), static_cast<uint32_t>(f.unsignedData.size()), false,
                                      &decoded));
    EXPECT_EQ(decoded.feeUnits, f.fee);
    EXPECT_EQ(decoded.feePrice, 1u);
    EXPECT_EQ(decoded.size, f.length + 0u) << "parsed length: prefix, body, type word and trailer";
    ASSERT_EQ(decoded.inputs.size(), 3u);
    // The coins' own address forms of the one key: P2PKH, native, nested.
    const std::string expected[] = {kSource, "bc1qqyykvamqq62n64t8gw09uw0cdgxjwwlw7mypam",
                                    "3R1ZpeYRXx5oFtJWNoUwLFoACixRQ7sDQa"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(decoded.inputs[i].address, expected[i]);
        EXPECT_EQ(decoded.inputs[i].amount, f.coins[i].amount);
        EXPECT_EQ(decoded.inputs[i].operation, Upper(f.coins[i].txId));
        EXPECT_EQ(static_cast<uint32_t>(decoded.inputs[i].reserved2), f.coins[i].outputIndex);
        EXPECT_EQ(decoded.inputs[i].addressType, f.coins[i].addressType);
    }
    EXPECT_EQ(decoded.outputs.size(), f.destinations.size());
    EXPECT_EQ(decoded.txId.size(), 64u);
    EXPECT_FALSE(btc.DecodeTransaction(f.unsignedData.data(), 20, false, &decoded));
    EXPECT_FALSE(btc.DecodeTransaction(f.unsignedData.data(), 20, false, nullptr));
}

TEST(BitcoinTransaction, GenerationRefusals)
{
    CurrencyBitCoin btc(false, "BTC");
    const Tx prevA = PreviousTx(50000, P2pkh(kKeyHash), 0, 0x41);
    const Tx prevB = PreviousTx(60000, P2pkh(kKeyHash), 1, 0x42);
    const unspentOutputS a = Coin(prevA, 0, AT_PKH);
    const unspentOutputS b = Coin(prevB, 1, AT_PKH);
    unspentOutputS bare = b;
    bare.script.clear();
    unspentOutputS kind5 = a;
    kind5.addressType = AT_P2WSH;
    unspentOutputS longId = a;
    longId.txId += "00";
    const std::vector<destinationS> one = {{kSource, uint256_t(1000)}};
    const struct {
        const char* why;
        const char* source;
        std::vector<destinationS> destinations;
        std::vector<unspentOutputS> coins;
        uint16_t status;
    } cases[] = {
        {"no destinations", kSource.c_str(), {}, {a}, EC_WRONG_PARAMETER_VALUE},
        {"only one coin carries its previous transaction", kSource.c_str(), one, {a, bare}, EC_WRONG_DATA},
        {"no coin carries one: the read-back cannot check", kSource.c_str(), one, {bare}, EC_INTEGRITY_ERROR},
        {"a coin kind without an input form", kSource.c_str(), one, {kind5}, EC_WRONG_DATA},
        {"a transaction id of more than 64 digits", kSource.c_str(), one, {longId}, EC_WRONG_DATA},
        {"an invalid source address", "1notanaddress", one, {a}, EC_WRONG_DATA},
        {"a null source address", nullptr, one, {a}, EC_WRONG_DATA},
        {"an invalid destination", kSource.c_str(), {{"bc1qnotvalid", uint256_t(5)}}, {a}, EC_WRONG_DATA},
        {"no coins", kSource.c_str(), one, {}, EC_WRONG_DATA},
        {"an amount beyond 64 bits does not read back",
         kSource.c_str(),
         {{kSource, (uint256_t(1) << 64) + 5}},
         {a},
         EC_INTEGRITY_ERROR},
        {"two coins", kSource.c_str(), one, {a, b}, EC_NO_ERROR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Bytes out;
        EXPECT_EQ(btc.GenerateUtxoTransaction(c.source, &out, c.destinations, c.coins), c.status);
    }
    EXPECT_EQ(btc.GenerateUtxoTransaction(kSource.c_str(), nullptr, one, {a}), EC_WRONG_PARAMETER_VALUE);

    // Bitcoin Cash reads "bitcoincash1..." as a segwit text of its prefix, a
    // kind it cannot pay to.
    CurrencyBitCoinCash bch(false, "BCH");
    const std::string segwitLike = SegwitAddressEncode("bitcoincash", 0, kKeyHash);
    ASSERT_EQ(bch.AddressType(segwitLike), AT_P2WPKH);
    Bytes out;
    EXPECT_EQ(bch.GenerateUtxoTransaction(kSource.c_str(), &out, {{segwitLike, uint256_t(10)}}, {a}), EC_WRONG_DATA);
}

// Short transaction-id texts leave the leading bytes zero; odd digits are 0.
TEST(BitcoinTransaction, TransactionIdTextToOutpoint)
{
    CurrencyBitCoin btc(false, "BTC");
    const Tx prev = PreviousTx(50000, P2pkh(kKeyHash));
    unspentOutputS coin = Coin(prev, 0, AT_PKH);
    coin.script.clear(); // no read-back check, so the outpoint can be anything
    coin.txId = "ABzz";
    Bytes out;
    EXPECT_EQ(btc.GenerateUtxoTransaction(kSource.c_str(), &out, {{kSource, uint256_t(1)}}, {coin}),
              EC_INTEGRITY_ERROR);
    const Tx body = ReadBody(out);
    Bytes expected(32, 0);
    expected[31] = 0xAB;
    EXPECT_EQ(body.inputs.at(0).previousId, expected);
}

// Tampered unsigned buffers that must not read back.
TEST(BitcoinTransaction, UnsignedTampering)
{
    CurrencyBitCoin btc(false, "BTC");
    const Bytes good = SimpleUnsigned(btc);
    ASSERT_GT(Parse(btc, good, false), 0u);
    size_t bodyAt = 0;
    const Tx body = ReadBody(good, &bodyAt);

    // The first input's outpoint differs from the previous transaction's id.
    Bytes wrongId = good;
    wrongId[bodyAt + 5] ^= 1;
    EXPECT_EQ(Parse(btc, wrongId, false), 0u);
    // ... or from the output index named in the prefix.
    Bytes wrongIndex = good;
    wrongIndex[bodyAt + 5 + 32] ^= 1;
    EXPECT_EQ(Parse(btc, wrongIndex, false), 0u);

    // No prefix: unsigned data cannot be checked against its coins.
    Bytes noPrefix(good.begin() + static_cast<std::ptrdiff_t>(bodyAt), good.end());
    EXPECT_EQ(Parse(btc, noPrefix, false), 0u);
    EXPECT_EQ(Parse(btc, noPrefix, true), static_cast<uint32_t>(Serialize(body, false).size()));

    // Without the signature-hash type word the data ends too early.
    const size_t bodyLength = Serialize(body, false).size();
    Bytes noType(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(bodyAt + bodyLength + 2));
    EXPECT_EQ(Parse(btc, noType, false), 0u);
    // A trailer cut short.
    Bytes shortTrailer(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(bodyAt + bodyLength + 10));
    EXPECT_EQ(Parse(btc, shortTrailer, false), 0u);
}

// Unsigned data may end after the signature-hash type: the outputs then
// carry the addresses of their scripts' own kinds.
TEST(BitcoinTransaction, UnsignedWithoutTrailer)
{
    CurrencyBitCoin btc(false, "BTC");
    const Fixture f = LoadFixture();
    size_t bodyAt = 0;
    const Tx body = ReadBody(f.unsignedData, &bodyAt);
    const size_t typeEnd = bodyAt + Serialize(body, false).size() + 4;
    const Bytes cut(f.unsignedData.begin(), f.unsignedData.begin() + static_cast<std::ptrdiff_t>(typeEnd));
    parsedTransactionS parsed;
    ASSERT_EQ(Parse(btc, cut, false, &parsed), f.estimate);
    ASSERT_EQ(parsed.entries.size(), f.destinations.size());
    for (size_t i = 0; i < f.destinations.size(); ++i) {
        EXPECT_EQ(parsed.entries[i].address, f.destinations[i].address);
        EXPECT_EQ(parsed.entries[i].addressType, f.destinationKinds[i]);
    }
    transactionDataS decoded;
    ASSERT_TRUE(btc.DecodeTransaction(cut.data(), static_cast<uint32_t>(cut.size()), false, &decoded));
    EXPECT_EQ(decoded.size, typeEnd);
}

// A transaction assembled here, wrapped in the unsigned layout by hand.
Bytes Wrap(const std::vector<std::pair<uint32_t, Tx>>& previous, const Tx& body, uint32_t sigHashType,
           const std::vector<uint32_t>& trailer)
{
    Bytes out;
    PutU32(&out, 0xFEED0001);
    PutU32(&out, 0);
    PutU32(&out, static_cast<uint32_t>(previous.size()));
    for (const auto& [index, tx] : previous) {
        PutU32(&out, index);
        const Bytes raw = Serialize(tx, HasWitness(tx));
        out.insert(out.end(), raw.begin(), raw.end());
    }
    const Bytes raw = Serialize(body, false);
    out.insert(out.end(), raw.begin(), raw.end());
    PutU32(&out, sigHashType);
    if (!trailer.empty()) {
        PutU32(&out, 0xFEED0002);
        for (uint32_t k : trailer)
            PutU32(&out, k);
    }
    return out;
}

Bytes InternalId(const Tx& tx)
{
    const std::string display = DisplayId(tx);
    Bytes id = FromHex(display);
    std::reverse(id.begin(), id.end());
    return id;
}

TEST(BitcoinTransaction, ReaderRefusals)
{
    CurrencyBitCoin btc(false, "BTC");
    Tx prev = PreviousTx(50000, P2pkh(kKeyHash));
    prev.inputs[0].witness = {{0x01, 0x02}}; // the segwit form is read as well
    auto body = [&](uint32_t index, uint64_t amount, const Bytes& script) {
        Tx tx;
        tx.inputs.push_back({InternalId(prev), index, P2pkh(kKeyHash), 0xFFFFFFFD, {}});
        tx.outputs.push_back({amount, script});
        return tx;
    };
    const Bytes p2pkh = P2pkh(kKeyHash);
    Bytes opReturn = {0x6A, 0x04, 1, 2, 3, 4};
    const struct {
        const char* why;
        Bytes data;
        bool parses;
    } cases[] = {
        {"a well-formed buffer", Wrap({{0, prev}}, body(0, 40000, p2pkh), 1, {2}), true},
        {"type word 0x41 is read the same", Wrap({{0, prev}}, body(0, 40000, p2pkh), 0x41, {8}), true},
        {"an OP_RETURN output", Wrap({{0, prev}}, body(0, 40000, opReturn), 1, {2}), false},
        {"an index beyond the previous transaction's outputs", Wrap({{1, prev}}, body(1, 40000, p2pkh), 1, {2}),
         false},
        {"outputs above the inputs (a negative fee)", Wrap({{0, prev}}, body(0, 50001, p2pkh), 1, {2}), false},
        {"outputs equal to the inputs (no fee)", Wrap({{0, prev}}, body(0, 50000, p2pkh), 1, {2}), true},
        {"a trailer kind the script cannot have", Wrap({{0, prev}}, body(0, 40000, p2pkh), 1, {4}), false},
        {"a script-hash trailer kind on a key-hash script", Wrap({{0, prev}}, body(0, 40000, p2pkh), 1, {3}),
         false},
        {"more previous transactions than inputs", Wrap({{0, prev}, {0, prev}}, body(0, 40000, p2pkh), 1, {2}),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        parsedTransactionS parsed;
        const uint32_t result = Parse(btc, c.data, false, &parsed);
        EXPECT_EQ(result != 0, c.parses);
        EXPECT_EQ(parsed.valid, c.parses ? 1 : 0);
        EXPECT_EQ(parsed.currencyName, "BTC");
        if (!c.parses) {
            EXPECT_EQ(parsed.fee, UINT64_MAX);
        }
    }
    // A segwit marker must be followed by the flag 1.
    Bytes badFlag = Serialize(prev, true);
    EXPECT_GT(Parse(btc, badFlag, true), 0u);
    badFlag[5] = 2;
    EXPECT_EQ(Parse(btc, badFlag, true), 0u);
}

// A stand-in device signs the generated buffer; the signed read-back gives
// its exact length (where the facade cuts), its id, and outputs that can be
// held against the unsigned read-back output by output.
TEST(BitcoinTransaction, SignedByDeviceReadBack)
{
    const struct {
        const char* coin;
        std::vector<uint8_t> kinds;
        uint8_t hashType;
    } cases[] = {
        {"BTC", {2, 3, 4}, 1},
        {"BTC", {2}, 1},
        {"LTC", {4, 4}, 1},
        {"BCH", {2, 2}, 0x41},
        {"DOGE", {2}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coin);
        auto coin = MakeCoin(c.coin);
        const std::string source = coin->AddressFromHash(kKeyHash.data(), 20, AT_PKH, true);
        std::vector<unspentOutputS> coins;
        uint64_t total = 0;
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            Bytes script;
            if (c.kinds[i] == 2)
                script = P2pkh(kKeyHash);
            else if (c.kinds[i] == 4)
                script = Bytes{0x00, 0x14}, script.insert(script.end(), kKeyHash.begin(), kKeyHash.end());
            else
                script = Bytes(23, 0xA9); // the read-back takes the kind from the coin, not this script
            const uint64_t amount = 100000 * (i + 1);
            total += amount;
            coins.push_back(Coin(PreviousTx(amount, script, static_cast<uint32_t>(i), static_cast<uint8_t>(i)),
                                 static_cast<uint32_t>(i), c.kinds[i]));
        }
        std::vector<destinationS> destinations;
        for (uint8_t kind : coin->DestinationAddressTypes()) {
            if (kind == AT_P2WSH || kind == 6)
                continue;
            const std::string address = coin->AddressFromHash(kKeyHash.data(), 20, kind, kind == AT_PSH);
            ASSERT_FALSE(address.empty()) << int(kind);
            if (coin->AddressType(address) != kind)
                continue; // Dash and Dogecoin list kind 3 but do not read it
            destinations.push_back({address, uint256_t(1000 + kind)});
        }
        Bytes unsignedData;
        ASSERT_EQ(coin->GenerateUtxoTransaction(source.c_str(), &unsignedData, destinations, coins), EC_NO_ERROR);
        // Sequence and type word as the coin asks.
        size_t bodyAt = 0;
        const Tx body = ReadBody(unsignedData, &bodyAt);
        EXPECT_EQ(body.inputs[0].sequence, coin->SignalsReplaceByFee() ? 0xFFFFFFFDu : 0xFFFFFFFFu);
        EXPECT_EQ(GetU32(unsignedData, bodyAt + Serialize(body, false).size()), coin->SignatureHashType());

        const Tx signedTx = SignLikeDevice(unsignedData, c.kinds, kPublicKey, c.hashType);
        const Bytes signedData = Serialize(signedTx, HasWitness(signedTx));
        Bytes returned = signedData;
        returned.resize(unsignedData.size(), 0); // the device answers in the whole buffer
        parsedTransactionS u;
        parsedTransactionS s;
        ASSERT_GT(Parse(*coin, unsignedData, false, &u), 0u);
        ASSERT_EQ(Parse(*coin, returned, true, &s), signedData.size());
        EXPECT_EQ(TxId(*coin, Bytes(returned.begin(), returned.begin() + static_cast<std::ptrdiff_t>(signedData.size()))),
                  DisplayId(signedTx));
        uint64_t paid = 0;
        for (const auto& d : destinations)
            paid += static_cast<uint64_t>(d.amount);
        EXPECT_EQ(u.fee, total - paid);
        EXPECT_EQ(s.fee, UINT64_MAX);

        // What the facade compares: per output the amount, and the address
        // of the unsigned entry brought to the signed entry's kind.
        ASSERT_EQ(u.entries.size(), s.entries.size());
        for (size_t i = 0; i < u.entries.size(); ++i) {
            EXPECT_EQ(u.entries[i].amount, s.entries[i].amount);
            EXPECT_FALSE(s.entries[i].address.empty());
            EXPECT_NE(s.entries[i].addressType, AT_errType);
            EXPECT_EQ(coin->AddressToType(u.entries[i].address, s.entries[i].addressType, ""), s.entries[i].address);
            EXPECT_EQ(u.entries[i].operation, s.entries[i].operation);
            EXPECT_EQ(u.entries[i].memo, s.entries[i].memo);
        }
        // Signed inputs carry signature scripts: no display decoding.
        transactionDataS decoded;
        EXPECT_FALSE(coin->DecodeTransaction(signedData.data(), static_cast<uint32_t>(signedData.size()), true,
                                             &decoded));
    }
}

// A device that swaps an output's script for another of the same amount is
// caught by the comparison the signed read-back allows.
TEST(BitcoinTransaction, SignedOutputSwapIsVisible)
{
    CurrencyBitCoin btc(false, "BTC");
    const Bytes unsignedData = SimpleUnsigned(btc);
    Tx signedTx = SignLikeDevice(unsignedData, {2}, kPublicKey);
    signedTx.outputs[0].script = P2pkh(Bytes(20, 0xEE));
    const Bytes signedData = Serialize(signedTx, false);
    parsedTransactionS u;
    parsedTransactionS s;
    ASSERT_GT(Parse(btc, unsignedData, false, &u), 0u);
    ASSERT_GT(Parse(btc, signedData, true, &s), 0u);
    EXPECT_EQ(u.entries[0].amount, s.entries[0].amount);
    EXPECT_NE(btc.AddressToType(u.entries[0].address, s.entries[0].addressType, ""), s.entries[0].address);

    // A coin without segwit has no address for a segwit script: the script
    // itself stands in the extra text.
    CurrencyDash dash(false, "DASH");
    Bytes program = {0x00, 0x14};
    program.insert(program.end(), kKeyHash.begin(), kKeyHash.end());
    signedTx.outputs[0].script = program;
    ASSERT_GT(Parse(dash, Serialize(signedTx, false), true, &s), 0u);
    EXPECT_EQ(s.entries[0].address, "");
    EXPECT_EQ(s.entries[0].memo, ToHex(program));
    EXPECT_EQ(s.entries[0].addressType, AT_P2WPKH);
}

// Upper-case and prefix-less destinations read back as the same address.
TEST(BitcoinTransaction, DestinationLetterCaseAndPrefix)
{
    const Tx prev = PreviousTx(50000, P2pkh(kKeyHash));
    CurrencyBitCoin btc(false, "BTC");
    Bytes out;
    const std::string upper = "BC1QQYYKVAMQQ62N64T8GW09UW0CDGXJWWLW7MYPAM";
    EXPECT_EQ(btc.GenerateUtxoTransaction(kSource.c_str(), &out, {{upper, uint256_t(100)}}, {Coin(prev, 0, AT_PKH)}),
              EC_NO_ERROR);

    CurrencyBitCoinCash bch(false, "BCH");
    const std::string cash = bch.AddressFromHash(kKeyHash.data(), 20, AT_BCHPKH, true);
    for (const std::string& d : {cash, cash.substr(12), Upper(cash.substr(12)), Upper(cash)}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(bch.GenerateUtxoTransaction(kSource.c_str(), &out, {{d, uint256_t(100)}}, {Coin(prev, 0, AT_PKH)}),
                  EC_NO_ERROR);
        parsedTransactionS parsed;
        ASSERT_GT(Parse(bch, out, false, &parsed), 0u);
        EXPECT_EQ(parsed.entries.at(0).address, cash) << "CashAddr texts carry the prefix";
    }
}

// A Changelly record signed with the test key: protobuf fields 1 (deposit
// address), 2 (memo) and 9 (amount sent, big-endian bytes).
exchangeSigInfoS ChangellyRecord(const std::string& deposit, uint64_t amount, const std::string& memo)
{
    Bytes payload;
    auto field = [&payload](uint8_t tag, const Bytes& value) {
        payload.push_back(tag);
        payload.push_back(static_cast<uint8_t>(value.size()));
        payload.insert(payload.end(), value.begin(), value.end());
    };
    field(0x0A, Bytes(deposit.begin(), deposit.end()));
    if (!memo.empty())
        field(0x12, Bytes(memo.begin(), memo.end()));
    Bytes big;
    for (int i = 7; i >= 0; --i) {
        if (!big.empty() || (amount >> (8 * i)) & 0xFF)
            big.push_back(static_cast<uint8_t>(amount >> (8 * i)));
    }
    field(0x4A, big);

    uint8_t digest[32];
    TSHash::Sha256(payload.data(), payload.size(), digest);
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    secp256k1_ecdsa_signature sig;
    EXPECT_EQ(secp256k1_ecdsa_sign(ctx, &sig, digest, ExchangeTestKeys::kChangellyPrivateKey, nullptr, nullptr), 1);
    std::string compact(64, '\0');
    secp256k1_ecdsa_signature_serialize_compact(ctx, reinterpret_cast<uint8_t*>(compact.data()), &sig);
    secp256k1_context_destroy(ctx);
    const Bytes info = TSTools::RLPEncode({compact, std::string(payload.begin(), payload.end())}, false);

    exchangeSigInfoS record{};
    record.sigType = EST_changelly;
    std::copy(info.begin(), info.end(), record.sigData);
    record.sigDestType = WT_ethereum;
    record.sigDestMultiplier = uint256_t(1000000000000000000ULL);
    return record;
}

// With an exchange record the deposit must be paid: an output to the deposit
// address, of the amount sent, without memo. A record that does not verify
// fails the parse; "no exchange" (type 4) changes nothing.
TEST(BitcoinTransaction, ExchangeRecord)
{
    CurrencyBitCoin btc(false, "BTC");
    const Bytes data = SimpleUnsigned(btc, 50000, 40000);
    const struct {
        const char* why;
        exchangeSigInfoS record;
        bool parses;
    } cases[] = {
        {"the deposit is paid", ChangellyRecord(kSource, 40000, ""), true},
        {"another amount", ChangellyRecord(kSource, 40001, ""), false},
        {"another address", ChangellyRecord("1PMycacnJaSqwwJqjawXBErnLsZ7RkXUAs", 40000, ""), false},
        {"a memo this family cannot carry", ChangellyRecord(kSource, 40000, "memo"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Parse(btc, data, false, nullptr, &c.record) != 0, c.parses);
    }
    exchangeSigInfoS tampered = ChangellyRecord(kSource, 40000, "");
    tampered.sigData[10] ^= 1;
    EXPECT_EQ(Parse(btc, data, false, nullptr, &tampered), 0u);
    exchangeSigInfoS none{};
    none.sigType = EST_unknown;
    EXPECT_GT(Parse(btc, data, false, nullptr, &none), 0u);
    exchangeSigInfoS referral{};
    referral.sigType = EST_refLink1;
    EXPECT_EQ(Parse(btc, data, false, nullptr, &referral), 0u);
}

// The budget is the signed estimate, which counts 34 bytes per output; many
// 43-byte outputs (32-byte programs) outgrow it before any padding.
TEST(BitcoinTransaction, BudgetExceeded)
{
    CurrencyBitCoin btc(false, "BTC");
    const Tx prev = PreviousTx(5000000, P2pkh(kKeyHash));
    const std::string taproot = "bc1pft5p2uhsdcdc3l2ua4ap5qqfg4pjaqlp250x7us7a8qqhrxrxfsqqlpcsa";
    std::vector<destinationS> few(3, {taproot, uint256_t(1000)});
    std::vector<destinationS> many(30, {taproot, uint256_t(1000)});
    Bytes out;
    EXPECT_EQ(btc.GenerateUtxoTransaction(kSource.c_str(), &out, few, {Coin(prev, 0, AT_PKH)}), EC_NO_ERROR);
    EXPECT_EQ(btc.GenerateUtxoTransaction(kSource.c_str(), &out, many, {Coin(prev, 0, AT_PKH)}), EC_WRONG_DATA);
}
