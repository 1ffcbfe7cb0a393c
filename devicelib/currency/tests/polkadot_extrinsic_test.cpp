// Polkadot and Kusama transfers: the unsigned transaction against extrinsics
// written out by a from-the-definition python (data/polkadot_vectors.py),
// read-back of the unsigned and of the signed form that a stand-in device
// makes, ids, the chain information of signed blobs, and the refusals.
#include <gtest/gtest.h>

#include <memory>

#include "devicelib/currency/tests/ExchangeTestKeys.h"
#include "devicelib/currency/tests/PolkadotTestSupport.h"

using namespace dottest;

namespace {

const Bytes kAlice = FromHex("d43593c715fdd31c61141abd04a99fd6822c8558854ccde39a5684e7a56da27d");
const Bytes kBob = FromHex("8eaf04151687736326c9fea17e25fc5287613693c912909cb226aa4794f26a48");
const Bytes kMarker = {0x01, 0x00, 0xED, 0xFE};

struct BuildRow {
    std::string name;
    int prefix;
    uint32_t txVersion, spec;
    Bytes genesis, block;
    uint64_t nonce, tip;
    uint32_t period, blockNumber;
    uint8_t function;
    std::string source, destination;
    uint64_t amount;
    Bytes chainInfoPayload, unsignedPayload, signedExtrinsic;
    std::string id;
};

std::vector<BuildRow> BuildRows()
{
    std::vector<BuildRow> rows;
    for (const auto& f : FixtureRows("polkadot_vectors.txt", "build")) {
        BuildRow r;
        r.name = f.at(1);
        r.prefix = std::stoi(f.at(2));
        r.txVersion = static_cast<uint32_t>(std::stoul(f.at(3)));
        r.spec = static_cast<uint32_t>(std::stoul(f.at(4)));
        r.genesis = FromHex(f.at(5));
        r.block = FromHex(f.at(6));
        r.nonce = std::stoull(f.at(7));
        r.tip = std::stoull(f.at(8));
        r.period = static_cast<uint32_t>(std::stoul(f.at(9)));
        r.blockNumber = static_cast<uint32_t>(std::stoul(f.at(10)));
        r.function = static_cast<uint8_t>(std::stoul(f.at(11)));
        r.source = f.at(12);
        r.destination = f.at(13);
        r.amount = std::stoull(f.at(14));
        r.chainInfoPayload = FromHex(f.at(15));
        r.unsignedPayload = FromHex(f.at(16));
        r.signedExtrinsic = FromHex(f.at(17));
        r.id = f.at(18);
        rows.push_back(r);
    }
    return rows;
}

std::unique_ptr<CurrencyPolkadot> ForPrefix(int prefix)
{
    if (prefix == 2)
        return std::make_unique<CurrencyKusama>(false);
    return std::make_unique<CurrencyPolkadot>(prefix == 42);
}

std::span<const uint8_t, 32> Hash32(const Bytes& b) { return std::span<const uint8_t, 32>(b.data(), 32); }

uint32_t Parse(CurrencyPolkadot& c, const Bytes& data, bool isSigned, parsedTransactionS* parsed = nullptr,
               const exchangeSigInfoS* exchange = nullptr)
{
    return c.ParseTransaction(data.data(), static_cast<uint32_t>(data.size()), parsed, isSigned, exchange,
                              uint256_t(10000000000ull), nullptr);
}

// A Polkadot main-network build with the given table and chain information.
struct Builder {
    CurrencyPolkadot dot{false};
    Bytes genesis = Bytes(32, 0x91);
    Bytes block = Bytes(32, 0x53);
    std::string source = dot.AddressFromPublicKey(kAlice);
    std::string destination = dot.AddressFromPublicKey(kBob);

    uint16_t Build(const Bytes& blob, const generateTransactionParameters& request, Bytes* out, uint32_t spec = 1003000)
    {
        return dot.GenerateExtrinsic(source.c_str(), out, request, blob, spec, Hash32(genesis), Hash32(block), 1000);
    }
    generateTransactionParameters Transfer(uint8_t function = DF_BalanceSendKeepAlive, uint64_t amount = 5000)
    {
        return Request(destination, amount, function, 0, 64, 3);
    }
};

exchangeSigInfoS ChangellyRecord(const std::string& deposit, const std::string& memo, const Bytes& amountBigEndian)
{
    auto field = [](Bytes& out, int number, const Bytes& value) {
        out.push_back(static_cast<uint8_t>(number << 3 | 2));
        out.push_back(static_cast<uint8_t>(value.size()));
        out.insert(out.end(), value.begin(), value.end());
    };
    Bytes payload;
    field(payload, 1, Bytes(deposit.begin(), deposit.end()));
    if (!memo.empty())
        field(payload, 2, Bytes(memo.begin(), memo.end()));
    field(payload, 9, amountBigEndian);
    uint8_t digest[32];
    TSHash::Sha256(payload.data(), payload.size(), digest);
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    secp256k1_ecdsa_signature sig;
    EXPECT_EQ(secp256k1_ecdsa_sign(ctx, &sig, digest, ExchangeTestKeys::kChangellyPrivateKey, nullptr, nullptr), 1);
    Bytes compact(64);
    secp256k1_ecdsa_signature_serialize_compact(ctx, compact.data(), &sig);
    secp256k1_context_destroy(ctx);
    const std::vector<uint8_t> list = TSTools::RLPEncode(
        {std::string(compact.begin(), compact.end()), std::string(payload.begin(), payload.end())}, false);
    exchangeSigInfoS record{};
    record.sigType = EST_changelly;
    std::copy(list.begin(), list.end(), record.sigData);
    record.sigDestMultiplier = uint256_t(100000000u);
    return record;
}

} // namespace

// The unsigned transaction is the python-written payload, the marker, the
// blob and 32 zero bytes; it reads back; the device's signed form reads back
// to the same entries, cuts to the python-written signed extrinsic, and has
// the python-computed id.
TEST(PolkadotExtrinsic, BuildReadBackAndSignedForm)
{
    const auto rows = BuildRows();
    ASSERT_EQ(rows.size(), 3u);
    for (const BuildRow& row : rows) {
        SCOPED_TRACE(row.name);
        auto currency = ForPrefix(row.prefix);
        const Bytes blob = SignBlob(row.chainInfoPayload);
        const generateTransactionParameters request =
            Request(row.destination, row.amount, row.function, row.tip, row.period, row.nonce);
        Bytes unsignedTx{0xAA};
        ASSERT_EQ(currency->GenerateExtrinsic(row.source.c_str(), &unsignedTx, request, blob, row.spec,
                                              Hash32(row.genesis), Hash32(row.block), row.blockNumber),
                  EC_NO_ERROR);
        const Bytes expected = Cat({row.unsignedPayload, kMarker, Compact(blob.size()), blob, Bytes(32, 0)});
        ASSERT_EQ(unsignedTx, expected);

        parsedTransactionS before;
        const uint32_t callItem = Parse(*currency, unsignedTx, false, &before);
        const size_t callLength = row.unsignedPayload[0] >> 2; // one-byte compact in these rows
        EXPECT_EQ(callItem, 1 + callLength);
        ASSERT_EQ(before.valid, 1);
        ASSERT_EQ(before.entries.size(), 1u);
        EXPECT_EQ(before.entries[0].address, row.destination);
        EXPECT_EQ(before.entries[0].amount, uint256_t(row.amount));
        EXPECT_EQ(before.entries[0].operation, currency->Name());
        EXPECT_EQ(before.entries[0].memo, "");
        EXPECT_EQ(before.entries[0].reserved1, 0);
        EXPECT_EQ(before.entries[0].addressType, AT_errType);
        EXPECT_EQ(before.fee, row.tip);
        EXPECT_EQ(before.feePrice, 1u);
        EXPECT_EQ(before.size, unsignedTx.size());
        EXPECT_EQ(before.currencyName, currency->Name());
        // The zero bytes are not needed to read it.
        EXPECT_EQ(Parse(*currency, Bytes(unsignedTx.begin(), unsignedTx.end() - 32), false), callItem);

        const bool metadata = row.txVersion > 14;
        const Bytes signedTx = DeviceSign(unsignedTx, kAlice, metadata, row.unsignedPayload.size());
        parsedTransactionS after;
        const uint32_t cut = Parse(*currency, signedTx, true, &after);
        ASSERT_EQ(cut, row.signedExtrinsic.size());
        EXPECT_EQ(Bytes(signedTx.begin(), signedTx.begin() + cut), row.signedExtrinsic);
        ASSERT_EQ(after.valid, 1);
        ASSERT_EQ(after.entries.size(), 1u);
        EXPECT_EQ(after.entries[0].address, before.entries[0].address);
        EXPECT_EQ(after.entries[0].amount, before.entries[0].amount);
        EXPECT_EQ(after.fee, before.fee);
        EXPECT_EQ(after.size, signedTx.size());

        char id[65];
        uint32_t idLength = sizeof id;
        ASSERT_EQ(currency->TransactionIdFromData(row.signedExtrinsic.data(),
                                                  static_cast<uint32_t>(row.signedExtrinsic.size()), id, &idLength),
                  EC_NO_ERROR);
        std::string upper = row.id;
        for (char& ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(std::string(id), upper);

        // Each form is refused by the other form's reader.
        EXPECT_EQ(Parse(*currency, unsignedTx, true), 0u);
        EXPECT_EQ(Parse(*currency, signedTx, false), 0u);
        // The facade's cut signed bytes no longer carry the chain information.
        EXPECT_EQ(Parse(*currency, row.signedExtrinsic, true), 0u);
    }
}

// The metadata-hash fields: absent up to transaction version 14, both present
// from 15 on.
TEST(PolkadotExtrinsic, MetadataHashFieldsFollowTheTransactionVersion)
{
    Builder b;
    Bytes v14, v15;
    const Bytes blob14 = SignBlob(ChainInfoPayload(14, PolkadotTable(), {}));
    const Bytes blob15 = SignBlob(ChainInfoPayload(15, PolkadotTable(), {}));
    ASSERT_EQ(b.Build(blob14, b.Transfer(), &v14), EC_NO_ERROR);
    ASSERT_EQ(b.Build(blob15, b.Transfer(), &v15), EC_NO_ERROR);
    const size_t tail14 = 4 + Compact(blob14.size()).size() + blob14.size() + 32;
    const size_t tail15 = 4 + Compact(blob15.size()).size() + blob15.size() + 32;
    EXPECT_EQ(v15.size() - tail15, v14.size() - tail14 + 2);
    // Call item (1 + 2 + 33 + 2), era (2), nonce, tip: then the mode byte.
    const size_t extensions = 1 + 37 + 2 + 1 + 1;
    EXPECT_EQ(v15[extensions], 0x00);
    EXPECT_EQ(v15[v15.size() - tail15 - 1], 0x00);
}

// The reader takes the extension layout from the chain information: a spec
// version whose first byte is 0 right behind the mode byte, and extra bytes
// that begin with 0, both read as the chain information lays them out.
TEST(PolkadotExtrinsic, LayoutComesFromTheChainInformation)
{
    const struct {
        const char* why;
        uint32_t txVersion;
        Bytes extra;
        uint32_t spec;
    } cases[] = {
        {"no extra bytes, spec version 256", 26, {}, 256},
        {"extra bytes 00 00, spec version 256", 26, {0, 0}, 256},
        {"extra byte 00 without metadata hash", 14, {0}, 0},
        {"extra bytes 00 01", 15, {0, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Builder b;
        const Bytes blob = SignBlob(ChainInfoPayload(c.txVersion, PolkadotTable(), c.extra));
        Bytes out;
        ASSERT_EQ(b.Build(blob, b.Transfer(), &out, c.spec), EC_NO_ERROR);
        dotChainInfoS info = CurrencyPolkadot::ReadChainInfo(blob);
        dotExtrinsicS read;
        ASSERT_TRUE(CurrencyPolkadot::ReadExtrinsic(out.data(), out.size(), false, info, &read));
        EXPECT_EQ(read.specVersion, c.spec);
        EXPECT_EQ(read.transactionVersion, c.txVersion);
        EXPECT_EQ(read.extra, c.extra);
        EXPECT_EQ(Bytes(read.genesisHash, read.genesisHash + 32), b.genesis);
        EXPECT_EQ(read.chainInfo, blob);
        EXPECT_EQ(read.nonce, 3u);
        EXPECT_EQ(read.era, 645);

        const Bytes signedTx = DeviceSign(out, kAlice, c.txVersion > 14, read.payloadLength);
        parsedTransactionS parsed;
        EXPECT_GT(Parse(b.dot, signedTx, true, &parsed), 0u);
        ASSERT_EQ(parsed.entries.size(), 1u);
        EXPECT_EQ(parsed.entries[0].address, b.destination);

        // Another layout does not read these bytes.
        dotChainInfoS other = info;
        other.extra.push_back(0);
        EXPECT_FALSE(CurrencyPolkadot::ReadExtrinsic(out.data(), out.size(), false, other, &read));
        EXPECT_FALSE(CurrencyPolkadot::ReadExtrinsic(signedTx.data(), signedTx.size(), true, other, &read));
        other = info;
        other.transactionVersion = c.txVersion > 14 ? 14 : 15;
        EXPECT_FALSE(CurrencyPolkadot::ReadExtrinsic(out.data(), out.size(), false, other, &read));
    }
}

// A call table entry of function 1 with prefix 0A 03 and kinds 00 01.
TEST(PolkadotExtrinsic, CallFromTheTable)
{
    Builder b;
    dotChainInfoS info;
    info.calls[DF_BalanceSendKeepAlive] = {{0x0A, 0x03}, {DA_Destination, DA_Amount}};
    const Bytes call = b.dot.BuildCall(info, b.Transfer(DF_BalanceSendKeepAlive, 69));
    EXPECT_EQ(call, Cat({{0x0A, 0x03, 0x00}, kBob, {0x15, 0x01}}));
    EXPECT_TRUE(b.dot.BuildCall(info, b.Transfer(DF_BalanceSend, 69)).empty());

    std::vector<transactionEntryS> outputs;
    ASSERT_TRUE(b.dot.DecodeCalls(info, call, &outputs));
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].amount, uint256_t(69u));
    // Two calls one behind the other give two outputs.
    ASSERT_TRUE(b.dot.DecodeCalls(info, Cat({call, call}), &outputs));
    EXPECT_EQ(outputs.size(), 2u);

    const struct {
        const char* why;
        Bytes call;
    } refused[] = {
        {"empty", {}},
        {"no entry with this prefix", Cat({{0x0A, 0x04, 0x00}, kBob, {0x04}})},
        {"the prefix alone", {0x0A, 0x03}},
        {"destination not in account-id form", Cat({{0x0A, 0x03, 0x01}, kBob, {0x04}})},
        {"destination cut short", Cat({{0x0A, 0x03, 0x00}, Bytes(kBob.begin(), kBob.end() - 1)})},
        {"amount missing", Cat({{0x0A, 0x03, 0x00}, kBob})},
        {"a second call that does not decode", Cat({call, {0x0A, 0x03, 0x00}})},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(b.dot.DecodeCalls(info, c.call, &outputs));
    }
    // An entry that reads nothing cannot loop.
    dotChainInfoS empty;
    empty.calls[0] = {{}, {}};
    EXPECT_FALSE(b.dot.DecodeCalls(empty, {0x01, 0x02}, &outputs));
}

TEST(PolkadotExtrinsic, BuildRefusals)
{
    Builder b;
    const Bytes blob = SignBlob(ChainInfoPayload(26, PolkadotTable(), {}));
    Bytes out{0xAA};
    EXPECT_EQ(b.dot.GenerateExtrinsic(b.source.c_str(), nullptr, b.Transfer(), blob, 1, Hash32(b.genesis),
                                      Hash32(b.block), 1),
              EC_WRONG_PARAMETER_VALUE);

    // No call table: an unsigned blob, one signed with another key, a
    // payload without key 1.
    uint8_t otherKey[32];
    std::fill(std::begin(otherKey), std::end(otherKey), 0x42);
    const Bytes payload = ChainInfoPayload(26, PolkadotTable(), {});
    const Bytes noTable = Cat({Map(2), Uint(0), Map(1), Uint(0), Uint(26), Uint(2), ByteList({})});
    for (const Bytes& bad : {Bytes{}, payload, SignBlob(payload, otherKey), SignBlob(noTable)}) {
        out = {0xAA};
        EXPECT_EQ(b.Build(bad, b.Transfer(), &out), EC_FILE_INVALID);
        EXPECT_TRUE(out.empty());
    }

    // No call: a function outside the table, an argument kind the builder
    // does not know, a destination that is no Polkadot address, an amount
    // above 64 bits.
    const Bytes unknownKind = SignBlob(ChainInfoPayload(26, {{DF_BalanceSendKeepAlive, {5, 3}, {0, 7}}}, {}));
    generateTransactionParameters kusamaDestination = b.Transfer();
    const std::string ksm = CurrencyKusama(false).AddressFromPublicKey(kBob);
    std::strncpy(kusamaDestination.polkadot.destination.address, ksm.c_str(), 128);
    generateTransactionParameters wide = b.Transfer();
    wide.polkadot.destination.amount[1] = 1;
    const struct {
        const char* why;
        Bytes blob;
        generateTransactionParameters request;
    } noCall[] = {
        {"function 2", blob, b.Transfer(2)},
        {"argument kind 7", unknownKind, b.Transfer()},
        {"Kusama destination", blob, kusamaDestination},
        {"amount of 2^64", blob, wide},
    };
    for (const auto& c : noCall) {
        SCOPED_TRACE(c.why);
        out = {0xAA};
        EXPECT_EQ(b.Build(c.blob, c.request, &out), EC_WRONG_DATA);
        EXPECT_TRUE(out.empty());
    }
}

// A build whose own output does not read back answers 0x9301 and no bytes.
TEST(PolkadotExtrinsic, OwnOutputThatDoesNotReadBack)
{
    Builder b;
    const struct {
        const char* why;
        std::vector<CallEntry> table;
    } cases[] = {
        // Function 0's prefix 05 is a prefix of function 1's 05 03 and comes
        // first: the call of function 1 reads as function 0 and fails.
        {"shadowed prefix", {{DF_BalanceSend, {5}, {0, 1}}, {DF_BalanceSendKeepAlive, {5, 3}, {0, 1}}}},
        // A call of nothing but its prefix leaves no byte behind the prefix.
        {"call without arguments", {{DF_BalanceSendKeepAlive, {5, 3}, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Bytes out{0xAA};
        EXPECT_EQ(b.Build(SignBlob(ChainInfoPayload(26, c.table, {})), b.Transfer(), &out), EC_INTEGRITY_ERROR);
        EXPECT_TRUE(out.empty());
    }
}

TEST(PolkadotExtrinsic, DamagedTransactionsDoNotRead)
{
    Builder b;
    const Bytes blob = SignBlob(ChainInfoPayload(26, PolkadotTable(), {}));
    Bytes out;
    ASSERT_EQ(b.Build(blob, b.Transfer(), &out), EC_NO_ERROR);
    const size_t payloadLength = out.size() - 32 - blob.size() - Compact(blob.size()).size() - 4;
    const Bytes signedTx = DeviceSign(out, kAlice, true, payloadLength);
    ASSERT_GT(Parse(b.dot, signedTx, true), 0u);

    // Every cut short of the blob's end.
    for (size_t n = 0; n < out.size() - 32; ++n)
        EXPECT_EQ(Parse(b.dot, Bytes(out.begin(), out.begin() + n), false), 0u) << n;
    for (size_t n = 0; n < signedTx.size(); ++n)
        EXPECT_EQ(Parse(b.dot, Bytes(signedTx.begin(), signedTx.begin() + n), true), 0u) << n;

    // Any changed byte of the marker, the blob length or the blob, but the
    // blob's last (the recovery byte of its signature, which no one reads).
    for (size_t i = signedTx.size() - blob.size() - Compact(blob.size()).size() - 4; i + 1 < signedTx.size(); ++i) {
        Bytes damaged = signedTx;
        damaged[i] ^= 0x01;
        EXPECT_EQ(Parse(b.dot, damaged, true), 0u) << i;
    }
    Bytes noMarker = signedTx;
    noMarker.resize(signedTx.size() - blob.size());
    EXPECT_EQ(Parse(b.dot, noMarker, true), 0u);
    EXPECT_EQ(b.dot.ParseTransaction(nullptr, 10, nullptr, true, nullptr, uint256_t(0u), nullptr), 0u);

    parsedTransactionS parsed;
    parsed.valid = 1;
    parsed.fee = 5;
    EXPECT_EQ(Parse(b.dot, Bytes(5, 0), false, &parsed), 0u);
    EXPECT_EQ(parsed.valid, 0);
    EXPECT_EQ(parsed.fee, UINT64_MAX);

    // The Kusama object reads the transaction, but its destination is not
    // one of its addresses: it shows the key under its own prefix.
    CurrencyKusama ksm(false);
    parsedTransactionS kusama;
    ASSERT_GT(Parse(ksm, signedTx, true, &kusama), 0u);
    EXPECT_EQ(kusama.entries[0].address, ksm.AddressFromPublicKey(kBob));
}

TEST(PolkadotExtrinsic, ExchangeRecord)
{
    Builder b;
    const Bytes blob = SignBlob(ChainInfoPayload(26, PolkadotTable(), {}));
    Bytes out;
    ASSERT_EQ(b.Build(blob, b.Transfer(DF_BalanceSendKeepAlive, 5000), &out), EC_NO_ERROR);
    const Bytes amount5000 = {0x13, 0x88};

    const exchangeSigInfoS matching = ChangellyRecord(b.destination, "", amount5000);
    parsedTransactionS parsed;
    EXPECT_GT(Parse(b.dot, out, false, &parsed, &matching), 0u);
    EXPECT_EQ(parsed.valid, 1);

    const struct {
        const char* why;
        exchangeSigInfoS record;
    } refused[] = {
        {"another deposit address", ChangellyRecord(b.source, "", amount5000)},
        {"another amount", ChangellyRecord(b.destination, "", {0x13, 0x89})},
        {"a memo the transfer does not carry", ChangellyRecord(b.destination, "42", amount5000)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        parsed.valid = 1;
        EXPECT_EQ(Parse(b.dot, out, false, &parsed, &c.record), 0u);
        EXPECT_EQ(parsed.valid, 0);
    }
    exchangeSigInfoS forged = matching;
    forged.sigData[10] ^= 1;
    EXPECT_EQ(Parse(b.dot, out, false, nullptr, &forged), 0u);
    exchangeSigInfoS none{};
    none.sigType = EST_unknown;
    EXPECT_GT(Parse(b.dot, out, false, nullptr, &none), 0u);
}

// The chain-info payload reader, step by step.
TEST(PolkadotChainInfo, PayloadReading)
{
    const Bytes table = Cat({Map(1), Uint(1), Map(2), Uint(0), ByteList({5, 3}), Uint(1), ByteList({0, 1})});
    const Bytes versions = Cat({Map(2), Uint(0), Uint(26), Uint(1), Uint(9)});
    const struct {
        const char* why;
        Bytes payload;
        bool hasTable;
        uint32_t txVersion;
        Bytes extra;
    } cases[] = {
        {"all three keys", Cat({Map(3), Uint(0), versions, Uint(1), table, Uint(2), ByteList({0, 7})}), true, 26, {0, 7}},
        {"not a map", Cat({Head(4, 2), Uint(0), Uint(1)}), false, 0, {}},
        {"a map of one entry", Cat({Map(1), Uint(1), table}), false, 0, {}},
        {"unknown version key ends the reading",
         Cat({Map(2), Uint(0), Map(2), Uint(0), Uint(26), Uint(5), Uint(1), Uint(1), table}), false, 26, {}},
        {"versions not a map end the reading", Cat({Map(2), Uint(0), Uint(26), Uint(1), table}), false, 0, {}},
        {"unknown key ends the reading", Cat({Map(3), Uint(1), table, Uint(7), Uint(0), Uint(2), ByteList({1})}),
         true, 0, {}},
        {"a list byte of 24 empties everything",
         Cat({Map(2), Uint(0), versions, Uint(1), Map(1), Uint(1), Map(2), Uint(0), ByteList({24}), Uint(1),
              ByteList({})}),
         false, 0, {}},
        {"a call entry of three keys empties everything",
         Cat({Map(2), Uint(0), versions, Uint(1), Map(1), Uint(1), Map(3), Uint(0), ByteList({5}), Uint(1),
              ByteList({}), Uint(2), ByteList({})}),
         false, 0, {}},
        {"a list longer than the payload empties everything",
         Cat({Map(2), Uint(1), table, Uint(2), Head(4, 9), Bytes{1, 2}}), false, 0, {}},
        {"extra bytes not a list empty everything", Cat({Map(2), Uint(1), table, Uint(2), Head(2, 1), Bytes{1}}),
         false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const dotChainInfoS info = PolkadotDetail::ReadChainInfoPayload(c.payload);
        EXPECT_EQ(!info.calls.empty(), c.hasTable);
        EXPECT_EQ(info.transactionVersion, c.txVersion);
        EXPECT_EQ(info.extra, c.extra);
        if (c.hasTable) {
            ASSERT_EQ(info.calls.count(1), 1u);
            EXPECT_EQ(info.calls.at(1).first, (Bytes{5, 3}));
            EXPECT_EQ(info.calls.at(1).second, (Bytes{0, 1}));
        }
    }
    // A later entry of the same function replaces the earlier one.
    const Bytes twice = Cat({Map(2), Uint(1), Map(2), Uint(1), Map(2), Uint(0), ByteList({5, 3}), Uint(1),
                             ByteList({0, 1}), Uint(1), Map(2), Uint(0), ByteList({4, 3}), Uint(9), ByteList({1}),
                             Uint(2), ByteList({})});
    const dotChainInfoS info = PolkadotDetail::ReadChainInfoPayload(twice);
    ASSERT_EQ(info.calls.size(), 1u);
    EXPECT_EQ(info.calls.at(1).first, (Bytes{4, 3}));
    EXPECT_EQ(info.calls.at(1).second, (Bytes{1}));
    EXPECT_EQ(info.secondNumber, 0);
    EXPECT_EQ(PolkadotDetail::ReadChainInfoPayload(Cat({Map(3), Uint(0), versions, Uint(1), table, Uint(2),
                                                        ByteList({})}))
                  .secondNumber,
              9);
}
