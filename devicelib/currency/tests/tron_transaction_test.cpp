// Tron transactions: the unsigned build against protobuf bytes encoded by hand
// from Tron's public protocol definitions (data/tron_transactions.py, which
// also gives the signed form and the id, SHA-256 of the raw data, and raw data
// whose amount or fee limit the chain's int64 fields cannot hold); the signed
// read-back through a stand-in device; the reader's refusals; the summary of
// the signing check and the decoding for display.
#include "devicelib/currency/CurrencyTron.h"

#include <gtest/gtest.h>
#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "shared/hash/Hashes.h"
#include "shared/tools/tests/TestKeys.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Varint(uint64_t v)
{
    Bytes out;
    TSTools::AddVarintEncode(out, uint256_t(v));
    return out;
}

Bytes Field(uint8_t key, const Bytes& value) { return Cat({{key}, Varint(value.size()), value}); }

std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

// --- the fixture ----------------------------------------------------------------

struct Case {
    std::map<std::string, std::string> f;
    const std::string& operator[](const std::string& key) const
    {
        static const std::string none;
        const auto it = f.find(key);
        EXPECT_NE(it, f.end()) << "field " << key;
        return it == f.end() ? none : it->second;
    }
    Bytes Hex(const std::string& key) const { return (*this)[key] == "-" ? Bytes{} : TSTools::DecodeHex((*this)[key]); }
    uint64_t Number(const std::string& key) const { return std::stoull((*this)[key]); }
    uint8_t Kind() const { return static_cast<uint8_t>(Number("kind")); }
};

std::vector<Case> ReadCases(const char* path)
{
    std::vector<Case> out;
    std::ifstream file(path);
    EXPECT_TRUE(file.good()) << "missing fixture " << path;
    std::string line;
    while (std::getline(file, line)) {
        Case c;
        std::istringstream in(line);
        std::string field;
        while (in >> field) {
            const size_t eq = field.find('=');
            c.f[field.substr(0, eq)] = field.substr(eq + 1);
        }
        out.push_back(c);
    }
    return out;
}

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = [] {
        std::vector<Case> out = ReadCases("data/tron_transactions.txt");
        EXPECT_EQ(out.size(), 9u);
        return out;
    }();
    return cases;
}

// Raw data with an amount or fee limit of 2^63 or more: negative or cut on
// the chain.
const std::vector<Case>& RefusedCases()
{
    static const std::vector<Case> cases = [] {
        std::vector<Case> out = ReadCases("data/tron_refused.txt");
        EXPECT_EQ(out.size(), 10u);
        return out;
    }();
    return cases;
}

const Case& Named(const std::string& name)
{
    for (const Case& c : Cases())
        if (c["case"] == name)
            return c;
    ADD_FAILURE() << "no case " << name;
    return Cases().front();
}

// --- token-information blobs (CBOR map {0: payload, 1: signature}) -------------

Bytes CborHead(uint8_t major, uint64_t arg)
{
    Bytes out;
    TSTools::AppendCborType(cbPairS{static_cast<uint8_t>(major << 5), arg}, &out);
    return out;
}

Bytes CborBytes(const Bytes& b) { return Cat({CborHead(2, b.size()), b}); }

Bytes TokenBlob(const std::string& tokenId, const std::string& name, uint64_t decimals, uint64_t kind = 0)
{
    const Bytes payload = Cat({CborHead(5, 4), CborHead(0, 8), CborBytes(Bytes(tokenId.begin(), tokenId.end())),
                               CborHead(0, 9), CborBytes(Bytes(name.begin(), name.end())), CborHead(0, 10),
                               CborHead(0, decimals), CborHead(0, 12), CborHead(0, kind)});
    uint8_t digest[32];
    TSHash::Keccak256(payload.data(), payload.size(), digest);
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    secp256k1_ecdsa_recoverable_signature sig;
    EXPECT_EQ(secp256k1_ecdsa_sign_recoverable(ctx, &sig, digest, TestKeys::kBlobSigningPrivateKey, nullptr, nullptr),
              1);
    Bytes signature(65);
    int recid = 0;
    secp256k1_ecdsa_recoverable_signature_serialize_compact(ctx, signature.data(), &recid, &sig);
    signature[64] = static_cast<uint8_t>(27 + recid);
    secp256k1_context_destroy(ctx);
    return Cat({CborHead(5, 2), CborHead(0, 0), CborBytes(payload), CborHead(0, 1), CborBytes(signature)});
}

// --- the facade's steps before the build, and the device's after it ------------

struct Built {
    uint16_t status = 0;
    Bytes bytes;
    Bytes callData; // owns what the request's data pointer points at
};

// What the wallet facade does for a Tron send: the contract kind from the
// call and the token text; for a TRC-20 call the call data (ABI, from the
// fixture), the amount zeroed and the contract as the destination, as the
// EVM contract-call encoder leaves the request (checked on its own below).
Built Build(const Case& c, const std::string& token, const Bytes& blob, const char* source = nullptr)
{
    CurrencyTron tron(false);
    Built built;
    generateTransactionParameters request{};
    tronParametersS& p = request.tron;
    const std::string to = c["to"] == "-" ? std::string() : c["to"];
    std::strncpy(p.destination.address, to.c_str(), sizeof p.destination.address - 1);
    AmountToWords(uint256_t(c["amount"]), p.destination.amount);
    p.timeStamp = c.Number("timestamp");
    p.expiration = c.Number("expiration");
    const Bytes refBits = c.Hex("refbits");
    p.refBlockBytes = 0xFFFF0000u | (uint32_t(refBits[0]) << 8) | refBits[1]; // only the low 16 bits count
    std::memcpy(&p.refBlockHash, c.Hex("refhash").data(), 8);
    // The builder's own default stands in for the fixture's 1000 TRX.
    p.currencyType = c["feelimit"] == "-" || c["feelimit"] == "1000000000" ? UINT64_MAX : c.Number("feelimit");

    if (c.Kind() == kTronKindOther) {
        p.callFunction = ETHC_Unknown;
        p.tokenKind = kTronKindOther;
        built.callData = c.Hex("data");
        p.data = built.callData.data();
        p.dataLength = uint32_t(built.callData.size());
    } else if (token.empty()) {
        p.callFunction = ETHC_None;
        p.tokenKind = kTronKindTrx;
    } else {
        p.callFunction = int32_t(std::stoul(c["call"], nullptr, 16));
        p.data = reinterpret_cast<const uint8_t*>(token.c_str());
        p.dataLength = uint32_t(token.size());
        p.tokenKind = CurrencyTron::InputKind(token.c_str(), uint32_t(token.size()));
        if (p.tokenKind == kTronKindTrc20) {
            built.callData = c.Hex("calldata");
            p.data = built.callData.data();
            p.dataLength = uint32_t(built.callData.size());
            std::memset(p.destination.address, 0, sizeof p.destination.address);
            std::strncpy(p.destination.address, token.c_str(), sizeof p.destination.address - 1);
            AmountToWords(uint256_t(0), p.destination.amount);
        }
    }
    std::vector<uint8_t> out;
    built.status = tron.GenerateUnsignedTransaction(source ? source : c["owner"].c_str(), &out, &request, blob);
    built.bytes = out;
    return built;
}

// A stand-in signature of the right shape (byte i = 7i + 1): Tron signatures
// are carried, never checked, by our code. data/tron_transactions.py uses the
// same bytes.
Bytes StandInSignature()
{
    Bytes sig(65);
    for (size_t i = 0; i < sig.size(); ++i)
        sig[i] = uint8_t(7 * i + 1);
    return sig;
}

// The device: it reads the raw data's extent with its own protobuf walk,
// signs, and answers the Transaction message (raw data, one signature) with
// the trailer behind it, in the buffer it was given.
Bytes DeviceSign(const Bytes& unsignedBytes)
{
    // Raw data: fields 1, 4, 8, 11, 14 and optionally 18, each skipped by its
    // wire type; then the tagged trailer record until the zero bytes.
    size_t i = 0;
    const auto readVarint = [&] {
        uint64_t value = 0;
        for (int shift = 0; i < unsignedBytes.size(); shift += 7) {
            const uint8_t b = unsignedBytes[i++];
            value |= uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80))
                break;
        }
        return value;
    };
    while (i < unsignedBytes.size()) {
        const uint8_t key = unsignedBytes[i];
        if (key == 0x0A || key == 0x22 || key == 0x5A) {
            ++i;
            i += readVarint();
        } else if (key == 0x40 || key == 0x70) {
            ++i;
            readVarint();
        } else if (key == 0x90 && i + 1 < unsignedBytes.size() && unsignedBytes[i + 1] == 0x01) {
            i += 2;
            readVarint();
        } else {
            break;
        }
    }
    const Bytes raw(unsignedBytes.begin(), unsignedBytes.begin() + i);
    size_t trailerEnd = i;
    if (unsignedBytes.size() >= i + 8 && unsignedBytes[i] == 0x01 && unsignedBytes[i + 3] == 0xFE) {
        const uint32_t length = unsignedBytes[i + 4] | (unsignedBytes[i + 5] << 8) | (unsignedBytes[i + 6] << 16)
            | (uint32_t(unsignedBytes[i + 7]) << 24);
        trailerEnd = i + 8 + length;
    }
    Bytes out = Cat({Field(0x0A, raw), Field(0x12, StandInSignature()),
                     Bytes(unsignedBytes.begin() + i, unsignedBytes.begin() + trailerEnd)});
    EXPECT_LE(out.size(), unsignedBytes.size());
    out.resize(unsignedBytes.size(), 0);
    return out;
}

std::string TransactionId(CurrencyTron& tron, const Bytes& signedBytes, uint16_t* status)
{
    char id[80] = {};
    uint32_t length = sizeof id;
    *status = tron.TransactionIdFromData(signedBytes.data(), uint32_t(signedBytes.size()), id, &length);
    EXPECT_EQ(length, 65u);
    return id;
}

void ExpectSameSummary(const parsedTransactionS& a, const parsedTransactionS& b)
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
    EXPECT_EQ(a.unknownDataWarnings, b.unknownDataWarnings);
    EXPECT_EQ(a.multiplier, b.multiplier);
}

std::string TokenOf(const Case& c) { return c["token"] == "-" ? std::string() : c["token"]; }

const uint256_t kSun(1000000);

} // namespace

// --- build ------------------------------------------------------------------------

TEST(CurrencyTronTransaction, BuildGivesTheProtocolBytes)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c["case"]);
        const Built built = Build(c, TokenOf(c), {});
        ASSERT_EQ(built.status, EC_NO_ERROR);
        const Bytes raw = c.Hex("raw");
        // Raw data, no trailer record for an empty blob, 96 zero bytes.
        ASSERT_EQ(built.bytes.size(), raw.size() + kTronSignatureRoom);
        EXPECT_EQ(TSTools::MakeHex(Bytes(built.bytes.begin(), built.bytes.begin() + raw.size()), true), c["raw"]);
        EXPECT_EQ(Bytes(built.bytes.begin() + raw.size(), built.bytes.end()), Bytes(kTronSignatureRoom, 0));
    }
}

TEST(CurrencyTronTransaction, TrxTransferValueAndFeeLimit)
{
    const Case& trx = Named("trx");
    const Built built = Build(trx, "", {});
    const Bytes owner = CurrencyTron::DecodeAddress(trx["owner"]);
    const Bytes to = CurrencyTron::DecodeAddress(trx["to"]);
    // 1 TRX: 0x0A 0x15 owner 0x12 0x15 to 0x18 0xC0 0x84 0x3D.
    const Bytes value = Cat({{0x0A, 0x15}, owner, {0x12, 0x15}, to, {0x18, 0xC0, 0x84, 0x3D}});
    EXPECT_NE(std::search(built.bytes.begin(), built.bytes.end(), value.begin(), value.end()), built.bytes.end());
    // No fee limit behind a TRX transfer: the raw data ends with the timestamp.
    const Bytes raw = trx.Hex("raw");
    const Bytes timestamp = Cat({{0x70}, Varint(trx.Number("timestamp"))});
    EXPECT_TRUE(std::equal(timestamp.begin(), timestamp.end(), raw.end() - timestamp.size()));

    // A TRC-20 call ends with 0x90 0x01 and the fee limit.
    const Case& trc20 = Named("trc20_transfer");
    const Bytes raw20 = Build(trc20, TokenOf(trc20), {}).bytes;
    const Bytes tail = Cat({{0x90, 0x01}, Varint(30000000)});
    const size_t rawLength = trc20.Hex("raw").size();
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), raw20.begin() + rawLength - tail.size()));
}

TEST(CurrencyTronTransaction, TokenInHexadecimalFormBuildsTheSameCall)
{
    const Case& c = Named("trc20_transfer");
    const std::string hexToken = CurrencyTron::AddressToHex(c["token"]);
    ASSERT_EQ(hexToken.size(), 42u);
    for (const std::string& token : {hexToken, TSTools::MakeHex(TSTools::DecodeHex(hexToken), true)}) {
        const Built built = Build(c, token, {});
        ASSERT_EQ(built.status, EC_NO_ERROR) << token;
        EXPECT_EQ(TSTools::MakeHex(Bytes(built.bytes.begin(), built.bytes.end() - kTronSignatureRoom), true),
                  c["raw"]);
    }
}

// The facade's TRC-20 step: the EVM contract-call encoder takes the Tron
// contract text (Base58Check or 42 hexadecimal digits) and the recipient word
// (its hexadecimal form without "41"), writes the ABI call data, zeroes the
// amount and leaves the contract text as the destination, which the builder
// then decodes.
TEST(CurrencyTronTransaction, ContractCallEncoderTakesTronContracts)
{
    CurrencyTron tron(false);
    for (const char* name : {"trc20_transfer", "trc20_approve"}) {
        const Case& c = Named(name);
        for (const std::string& token : {c["token"], CurrencyTron::AddressToHex(c["token"])}) {
            SCOPED_TRACE(std::string(name) + " " + token);
            generateTransactionParameters request{};
            tronParametersS& p = request.tron;
            std::strcpy(p.destination.address, c["to"].c_str());
            AmountToWords(uint256_t(c["amount"]), p.destination.amount);
            p.data = reinterpret_cast<const uint8_t*>(token.c_str());
            p.dataLength = uint32_t(token.size());
            ContractCallRequest call;
            call.call = int32_t(std::stoul(c["call"], nullptr, 16));
            call.parameters = &request;
            call.callData = &p.data;
            call.callDataLength = &p.dataLength;
            call.destination = CurrencyTron::AddressToHex(c["to"]).substr(2);
            Bytes callData;
            std::string contract;
            ASSERT_EQ(CurrencyEthereum::EncodeContractCall(call, &callData, &contract), EC_NO_ERROR);
            EXPECT_EQ(TSTools::MakeHex(callData, true), c["calldata"]);
            EXPECT_EQ(std::string(p.destination.address), token);
            EXPECT_EQ(AmountFromWords(p.destination.amount), uint256_t(0));

            p.tokenKind = kTronKindTrc20;
            p.callFunction = call.call;
            p.timeStamp = c.Number("timestamp");
            p.expiration = c.Number("expiration");
            const Bytes refBits = c.Hex("refbits");
            p.refBlockBytes = (uint32_t(refBits[0]) << 8) | refBits[1];
            std::memcpy(&p.refBlockHash, c.Hex("refhash").data(), 8);
            p.currencyType = c.Number("feelimit");
            std::vector<uint8_t> out;
            ASSERT_EQ(tron.GenerateUnsignedTransaction(c["owner"].c_str(), &out, &request, {}), EC_NO_ERROR);
            EXPECT_EQ(TSTools::MakeHex(Bytes(out.begin(), out.end() - kTronSignatureRoom), true), c["raw"]);
        }
    }
}

TEST(CurrencyTronTransaction, BuildRefusals)
{
    CurrencyTron tron(false);
    const Case& trx = Named("trx");
    generateTransactionParameters request{};
    std::strcpy(request.tron.destination.address, trx["to"].c_str());
    std::vector<uint8_t> out;
    EXPECT_EQ(tron.GenerateUnsignedTransaction(trx["owner"].c_str(), nullptr, &request, {}), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tron.GenerateUnsignedTransaction(trx["owner"].c_str(), &out, nullptr, {}), EC_WRONG_PARAMETER_VALUE);

    // An owner or destination that is empty or does not decode would be
    // signed as empty address fields: refused.
    struct Case {
        std::string source, destination;
        const char* why;
    } cases[] = {
        {"", trx["to"], "empty owner"},
        {trx["owner"], "", "empty destination"},
        {trx["owner"], trx["to"].substr(1), "destination does not decode"},
        {"TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6u", trx["to"], "owner checksum"},
        {trx["owner"], "42a614f803b6fd780986a42c78ec9c7f77e6ded13c", "hexadecimal without the Tron prefix"},
        {trx["owner"], "41a614f803b6fd780986a42c78ec9c7f77e6ded1zz", "not hexadecimal"},
    };
    for (const Case& c : cases) {
        generateTransactionParameters r{};
        std::strcpy(r.tron.destination.address, c.destination.c_str());
        out.assign(3, 0xAA);
        EXPECT_EQ(tron.GenerateUnsignedTransaction(c.source.c_str(), &out, &r, {}), EC_WRONG_PARAMETER_VALUE) << c.why;
        EXPECT_EQ(out, Bytes(3, 0xAA)) << c.why;
    }
    EXPECT_EQ(tron.GenerateUnsignedTransaction(nullptr, &out, &request, {}), EC_WRONG_PARAMETER_VALUE);

    // A contract kind the writer has no form for.
    request.tron.tokenKind = 2;
    EXPECT_EQ(tron.GenerateUnsignedTransaction(trx["owner"].c_str(), &out, &request, {}), EC_WRONG_PARAMETER_VALUE);
    // Call data length without call data.
    request.tron.tokenKind = kTronKindTrc10;
    request.tron.dataLength = 7;
    EXPECT_EQ(tron.GenerateUnsignedTransaction(trx["owner"].c_str(), &out, &request, {}), EC_WRONG_PARAMETER_VALUE);
}

// Amounts of TRX and TRC-10 transfers and the fee limit are int64 fields on
// the chain: 2^63 and more would be written as a varint the chain reads as a
// negative number (or, past 64 bits, as its low bits), while the read-back
// gives the same large number, so the signing check could not see it.
TEST(CurrencyTronTransaction, BuildRefusesWhatTheInt64FieldsCannotHold)
{
    const uint256_t int64Max(uint64_t(INT64_MAX));
    const uint256_t beyond[] = {int64Max + 1, uint256_t(UINT64_MAX), uint256_t(UINT64_MAX) + 1,
                                (uint256_t(1) << 64) + 5, uint256_t(1) << 255};
    for (const char* name : {"trx", "trc10"}) {
        Case c = Named(name);
        // The largest amount the field holds builds (the *_max fixture cases
        // give its bytes).
        c.f["amount"] = int64Max.str();
        EXPECT_EQ(Build(c, TokenOf(c), {}).status, EC_NO_ERROR) << name;
        for (const uint256_t& amount : beyond) {
            SCOPED_TRACE(std::string(name) + " amount " + amount.str());
            c.f["amount"] = amount.str();
            const Built built = Build(c, TokenOf(c), {});
            EXPECT_EQ(built.status, EC_WRONG_PARAMETER_VALUE);
            EXPECT_TRUE(built.bytes.empty());
        }
    }

    // The fee limit of a TRC-20 call: all ones stands for the default, the
    // largest int64 is written as nine varint bytes, anything between is no
    // fee limit the chain takes.
    Case c = Named("trc20_transfer");
    c.f["feelimit"] = std::to_string(INT64_MAX);
    const Built max = Build(c, TokenOf(c), {});
    ASSERT_EQ(max.status, EC_NO_ERROR);
    const Bytes tail = {0x90, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    ASSERT_GT(max.bytes.size(), kTronSignatureRoom + tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), max.bytes.end() - kTronSignatureRoom - tail.size()));
    for (uint64_t feeLimit : {uint64_t(INT64_MAX) + 1, UINT64_MAX - 1}) {
        c.f["feelimit"] = std::to_string(feeLimit);
        const Built built = Build(c, TokenOf(c), {});
        EXPECT_EQ(built.status, EC_WRONG_PARAMETER_VALUE) << feeLimit;
        EXPECT_TRUE(built.bytes.empty()) << feeLimit;
    }
}

// --- build, device, read-back -------------------------------------------------------

TEST(CurrencyTronTransaction, SignedRoundTripThroughTheDevice)
{
    CurrencyTron tron(false);
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c["case"]);
        // Token-info blobs travel in the trailer; the TRC-20 cases get one.
        const Bytes blob = c.Kind() == kTronKindTrc20 ? TokenBlob(c["token"], "Tether USD", 6) : Bytes{};
        const Built built = Build(c, TokenOf(c), blob);
        ASSERT_EQ(built.status, EC_NO_ERROR);
        const uint256_t multiplier = c.Kind() == kTronKindTrc20 ? uint256_t(1000000) : kSun;

        parsedTransactionS before;
        const uint32_t unsignedLength = tron.ParseTransaction(built.bytes.data(), uint32_t(built.bytes.size()),
                                                              &before, false, nullptr, multiplier, nullptr);
        // The unsigned answer is the length with the trailer plus the room.
        EXPECT_EQ(unsignedLength, built.bytes.size());
        EXPECT_EQ(before.size, built.bytes.size() - kTronSignatureRoom);
        EXPECT_EQ(before.valid, 1);

        const Bytes deviceOut = DeviceSign(built.bytes);
        const Bytes expectedSigned = c.Hex("signed");
        ASSERT_GE(deviceOut.size(), expectedSigned.size());
        EXPECT_TRUE(std::equal(expectedSigned.begin(), expectedSigned.end(), deviceOut.begin()));

        parsedTransactionS after;
        const uint32_t signedLength = tron.ParseTransaction(deviceOut.data(), uint32_t(deviceOut.size()), &after,
                                                            true, nullptr, multiplier, nullptr);
        // The facade cuts the device's answer to this length.
        ASSERT_EQ(signedLength, expectedSigned.size());
        const Bytes cut(deviceOut.begin(), deviceOut.begin() + signedLength);
        ExpectSameSummary(before, after);

        uint16_t status = 0;
        EXPECT_EQ(TransactionId(tron, cut, &status), c["id"]);
        EXPECT_EQ(status, EC_NO_ERROR);
    }
}

TEST(CurrencyTronTransaction, ReaderGivesTheFieldsBack)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c["case"]);
        for (bool isSigned : {false, true}) {
            const Bytes bytes = c.Hex(isSigned ? "signed" : "raw");
            TronTransaction tx;
            ASSERT_TRUE(CurrencyTron::ReadTransaction(bytes.data(), uint32_t(bytes.size()), isSigned, &tx));
            EXPECT_EQ(tx.consumedLength, bytes.size());
            EXPECT_EQ(tx.trailerLength, bytes.size());
            EXPECT_EQ(tx.contractKind, c.Kind());
            EXPECT_EQ(TSTools::MakeHex(tx.rawData, true), c["raw"]);
            EXPECT_EQ(tx.timestamp, c.Number("timestamp"));
            EXPECT_EQ(tx.expiration, c.Number("expiration"));
            EXPECT_EQ(TSTools::MakeHex({uint8_t(tx.refBlockBytes >> 8), uint8_t(tx.refBlockBytes)}, true), c["refbits"]);
            EXPECT_EQ(TSTools::MakeHex(Bytes(tx.refBlockHash.begin(), tx.refBlockHash.end()), true), c["refhash"]);
            EXPECT_EQ(tx.feeLimit, c["feelimit"] == "-" ? kTronDefaultFeeLimit : c.Number("feelimit"));
            // Another contract type is carried unread, its owner included.
            if (c["case"] != "freeze") {
                EXPECT_EQ(CurrencyTron::EncodeAddress(tx.owner), c["owner"]);
            }
            EXPECT_EQ(tx.signature, isSigned ? StandInSignature() : Bytes{});
            EXPECT_EQ(uint32_t(tx.call), std::stoul(c["call"], nullptr, 16));
            if (c.Kind() != kTronKindOther) {
                EXPECT_EQ(CurrencyTron::EncodeAddress(tx.to), c["to"]);
                EXPECT_EQ(tx.amount, uint256_t(c["amount"]));
            } else {
                EXPECT_EQ(TSTools::MakeHex(tx.data, true), c["data"]);
            }
            if (c.Kind() == kTronKindTrc10) {
                EXPECT_EQ(std::string(tx.data.begin(), tx.data.end()), c["token"]);
            }
            if (c.Kind() == kTronKindTrc20) {
                EXPECT_EQ(CurrencyTron::EncodeAddress(tx.contractAddress), c["token"]);
            }

            // What was read writes back to the same bytes.
            EXPECT_EQ(CurrencyTron::WriteTransaction(tx), bytes);
        }
    }
}

TEST(CurrencyTronTransaction, IdIsTheHashOfTheReceivedRawData)
{
    CurrencyTron tron(false);
    const Case& trx = Named("trx");
    const Bytes raw = trx.Hex("raw");
    // The same raw data with the expiration written as a longer varint (one
    // more group of zero bits): it reads to the same fields, but the device
    // signed these bytes, so the id is their hash, not a re-encoding's.
    const Bytes expiration = Cat({{0x40}, Varint(trx.Number("expiration"))});
    auto at = std::search(raw.begin(), raw.end(), expiration.begin(), expiration.end());
    ASSERT_NE(at, raw.end());
    Bytes longer(raw.begin(), at);
    Bytes widened = expiration;
    widened.back() |= 0x80;
    widened.push_back(0x00);
    longer.insert(longer.end(), widened.begin(), widened.end());
    longer.insert(longer.end(), at + expiration.size(), raw.end());

    const Bytes signedTx = Cat({Field(0x0A, longer), Field(0x12, StandInSignature())});
    TronTransaction tx;
    ASSERT_TRUE(CurrencyTron::ReadTransaction(signedTx.data(), uint32_t(signedTx.size()), true, &tx));
    EXPECT_EQ(tx.expiration, trx.Number("expiration"));
    uint8_t digest[32];
    TSHash::Sha256(longer.data(), longer.size(), digest);
    uint16_t status = 0;
    const std::string id = TransactionId(tron, signedTx, &status);
    EXPECT_EQ(status, EC_NO_ERROR);
    EXPECT_EQ(id, TSTools::MakeHex(Bytes(digest, digest + 32), false));
    EXPECT_NE(id, trx["id"]);
}

TEST(CurrencyTronTransaction, IdRefusals)
{
    CurrencyTron tron(false);
    const Bytes signedTx = Named("trx").Hex("signed");
    char id[65];
    uint32_t length = 64;
    EXPECT_EQ(tron.TransactionIdFromData(signedTx.data(), uint32_t(signedTx.size()), id, &length), EC_WRONG_LENGTH);
    EXPECT_EQ(length, 65u);
    EXPECT_EQ(tron.TransactionIdFromData(signedTx.data(), uint32_t(signedTx.size()), id, nullptr),
              EC_WRONG_PARAMETER_VALUE);

    // Unsigned bytes, a cut signed transaction, a signed one whose raw data
    // holds a byte the reader did not read, and one with no signature bytes.
    const Bytes raw = Named("trx").Hex("raw");
    const Bytes extra = Cat({Field(0x0A, Cat({raw, {0x00}})), Field(0x12, StandInSignature())});
    const Bytes noSignature = Cat({Field(0x0A, raw), Field(0x12, {})});
    for (const Bytes& bad : {raw, Bytes(signedTx.begin(), signedTx.end() - 1), extra, noSignature, Bytes{}}) {
        length = sizeof id;
        EXPECT_EQ(tron.TransactionIdFromData(bad.data(), uint32_t(bad.size()), id, &length), EC_WRONG_CHECKSUM);
        EXPECT_EQ(length, 65u);
    }
}

// --- the reader's refusals ----------------------------------------------------------

TEST(CurrencyTronTransaction, EveryCutFails)
{
    for (const Case& c : Cases()) {
        const Bytes signedTx = c.Hex("signed");
        for (size_t n = 0; n < signedTx.size(); ++n) {
            TronTransaction tx;
            EXPECT_FALSE(CurrencyTron::ReadTransaction(signedTx.data(), uint32_t(n), true, &tx))
                << c["case"] << " cut to " << n;
        }
    }
}

TEST(CurrencyTronTransaction, MalformedContractsFail)
{
    const Case& c = Named("trc10");
    const Bytes owner = CurrencyTron::DecodeAddress(c["owner"]);
    const Bytes to = CurrencyTron::DecodeAddress(c["to"]);
    const std::string url = "type.googleapis.com/protocol.TransferAssetContract";
    const auto rawWith = [&](const Bytes& contract) {
        return Cat({{0x0A, 0x02, 0x01, 0x02, 0x22, 0x08}, Bytes(8, 0x11), {0x40, 0x01}, Field(0x5A, contract),
                    {0x70, 0x02}});
    };
    const auto asset = [&](const std::string& id, const std::string& typeUrl = "") {
        const Bytes value = Cat({Field(0x0A, Bytes(id.begin(), id.end())), Field(0x12, owner), Field(0x1A, to),
                                 {0x20, 0x05}});
        const std::string u = typeUrl.empty() ? url : typeUrl;
        return Cat({{0x08, 0x02}, Field(0x12, Cat({Field(0x0A, Bytes(u.begin(), u.end())), Field(0x12, value)}))});
    };

    TronTransaction tx;
    const Bytes good = rawWith(asset("1002000"));
    ASSERT_TRUE(CurrencyTron::ReadTransaction(good.data(), uint32_t(good.size()), false, &tx));
    EXPECT_EQ(tx.amount, uint256_t(5));

    struct Bad {
        Bytes bytes;
        const char* why;
    } cases[] = {
        {rawWith(asset("100200")), "asset id of 6 bytes"},
        {rawWith(asset("10020000")), "asset id of 8 bytes"},
        {rawWith(asset("1002000", "type.googleapis.com/protocol.TransferContract")), "type URL of another contract"},
        {rawWith(Cat({asset("1002000"), {0x28, 0x01}})), "a field behind the parameter"},
        {rawWith(Cat({{0x08, 0x01}, Field(0x12, {})})), "TransferContract with an empty Any"},
        {Cat({{0x0A, 0x03, 0x01, 0x02, 0x03}}), "reference bytes of 3"},
        {Cat({{0x0A, 0x02, 0x01, 0x02, 0x22, 0x07}, Bytes(7, 0)}), "reference hash of 7"},
        {Cat({{0x0A, 0x02, 0x01, 0x02, 0x22, 0x08}, Bytes(8, 0), {0x48, 0x01}}), "unexpected tag"},
        {Cat({{0x0A, 0x02, 0x01, 0x02, 0x22, 0x08}, Bytes(8, 0), {0x40}, Bytes(10, 0xFF), {0x01}}),
         "expiration wider than 64 bits"},
        {Cat({{0x0A, 0x02, 0x01, 0x02, 0x22, 0x08}, Bytes(8, 0), {0x40, 0x01, 0x5A, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}),
         "contract length past the end"},
    };
    for (const Bad& bad : cases)
        EXPECT_FALSE(CurrencyTron::ReadTransaction(bad.bytes.data(), uint32_t(bad.bytes.size()), false, &tx)) << bad.why;
    EXPECT_FALSE(CurrencyTron::ReadTransaction(nullptr, 0, false, &tx));
}

// What the chain reads as a negative amount or fee limit is no transaction to
// show or sign, in either form.
TEST(CurrencyTronTransaction, ReaderRefusesWhatTheInt64FieldsCannotHold)
{
    CurrencyTron tron(false);
    for (const Case& c : RefusedCases()) {
        SCOPED_TRACE(c["case"]);
        const Bytes raw = c.Hex("raw");
        const Bytes signedTx = Cat({Field(0x0A, raw), Field(0x12, StandInSignature())});
        for (bool isSigned : {false, true}) {
            const Bytes& bytes = isSigned ? signedTx : raw;
            TronTransaction tx;
            EXPECT_FALSE(CurrencyTron::ReadTransaction(bytes.data(), uint32_t(bytes.size()), isSigned, &tx));
            parsedTransactionS s;
            EXPECT_EQ(tron.ParseTransaction(bytes.data(), uint32_t(bytes.size()), &s, isSigned, nullptr, kSun, nullptr),
                      0u);
            transactionDataS d;
            EXPECT_FALSE(tron.DecodeTransaction(bytes.data(), uint32_t(bytes.size()), isSigned, &d));
        }
        uint16_t status = 0;
        TransactionId(tron, signedTx, &status);
        EXPECT_EQ(status, EC_WRONG_CHECKSUM);
    }
}

// --- the signing check's summary ----------------------------------------------------

TEST(CurrencyTronTransaction, SummaryOfTransfers)
{
    CurrencyTron tron(false);
    const Case& trx = Named("trx");
    const Bytes raw = Build(trx, "", {}).bytes;
    parsedTransactionS s;
    ASSERT_GT(tron.ParseTransaction(raw.data(), uint32_t(raw.size()), &s, false, nullptr, kSun, nullptr), 0u);
    ASSERT_EQ(s.entries.size(), 1u);
    EXPECT_EQ(s.entries[0].address, trx["to"]);
    EXPECT_EQ(s.entries[0].amount, uint256_t(1000000));
    EXPECT_EQ(s.entries[0].operation, "TRX");
    EXPECT_EQ(s.entries[0].addressType, AT_errType);
    EXPECT_EQ(s.currencyName, "TRX");
    EXPECT_EQ(s.multiplier, kSun);
    EXPECT_EQ(s.fee, UINT64_MAX);
    EXPECT_EQ(s.feePrice, UINT64_MAX);
    EXPECT_TRUE(s.infoLines.empty() && s.detailLines.empty() && s.unknownDataWarnings.empty());

    // TRC-10 without token info: the caller's token identifier names it.
    const Case& trc10 = Named("trc10");
    const Bytes raw10 = Build(trc10, trc10["token"], {}).bytes;
    ASSERT_GT(tron.ParseTransaction(raw10.data(), uint32_t(raw10.size()), &s, false, nullptr, uint256_t(1), "1002000"),
              0u);
    ASSERT_EQ(s.entries.size(), 1u);
    EXPECT_EQ(s.entries[0].operation, "1002000");
    EXPECT_EQ(s.entries[0].amount, uint256_t(250));

    // TRC-10 with token info: its name, and its decimals over the caller's.
    const Bytes raw10Info = Build(trc10, trc10["token"], TokenBlob("1002000", "BitTorrent", 6)).bytes;
    ASSERT_GT(tron.ParseTransaction(raw10Info.data(), uint32_t(raw10Info.size()), &s, false, nullptr, uint256_t(1),
                                    "1002000"),
              0u);
    EXPECT_EQ(s.entries[0].operation, "BitTorrent");
    EXPECT_EQ(s.multiplier, kSun);
    EXPECT_EQ(s.decimalsWarnings,
              std::vector<std::string>{"Decimals setting for this custom token differs from the blockchain."});
}

TEST(CurrencyTronTransaction, SummaryOfTokenCalls)
{
    CurrencyTron tron(false);
    const Case& c = Named("trc20_transfer");
    parsedTransactionS s;

    // Without token info the contract is named in an information line.
    const Bytes plain = Build(c, c["token"], {}).bytes;
    ASSERT_GT(tron.ParseTransaction(plain.data(), uint32_t(plain.size()), &s, false, nullptr, uint256_t(1000000), "USDT"),
              0u);
    EXPECT_EQ(s.infoLines, std::vector<std::string>{"Contract Address:\n" + c["token"]});
    ASSERT_EQ(s.entries.size(), 1u);
    EXPECT_EQ(s.entries[0].address, c["to"]);
    EXPECT_EQ(s.entries[0].amount, uint256_t(12345678));
    EXPECT_EQ(s.entries[0].operation, "USDT");

    // With the token info of that contract: no line, the token's name.
    const Bytes withInfo = Build(c, c["token"], TokenBlob(c["token"], "Tether USD", 6)).bytes;
    ASSERT_GT(tron.ParseTransaction(withInfo.data(), uint32_t(withInfo.size()), &s, false, nullptr, uint256_t(1000000),
                                    nullptr),
              0u);
    EXPECT_TRUE(s.infoLines.empty());
    EXPECT_EQ(s.entries[0].operation, "Tether USD");
    EXPECT_TRUE(s.decimalsWarnings.empty());

    // Token info of another contract: the summary, and so the parse, fails.
    const Bytes other = Build(c, c["token"], TokenBlob("T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb", "Tether USD", 6)).bytes;
    EXPECT_EQ(tron.ParseTransaction(other.data(), uint32_t(other.size()), &s, false, nullptr, uint256_t(1000000),
                                    nullptr),
              0u);
    EXPECT_EQ(s.valid, 0);

    // Approve: two detail lines, no entry.
    const Case& a = Named("trc20_approve");
    const Bytes approve = Build(a, a["token"], TokenBlob(a["token"], "Tether USD", 6)).bytes;
    ASSERT_GT(tron.ParseTransaction(approve.data(), uint32_t(approve.size()), &s, false, nullptr, uint256_t(1000000),
                                    nullptr),
              0u);
    EXPECT_TRUE(s.entries.empty());
    EXPECT_EQ(s.detailLines, (std::vector<std::string>{"Approve:\n" + a["to"],
                                                       "Amount (Tether USD):\n1180591620717411.303427"}));
}

TEST(CurrencyTronTransaction, SummaryOfTransferFromAndUnknownData)
{
    CurrencyTron tron(false);
    const Case& c = Named("trc20_transfer");
    // transferFrom(source, recipient, 7) as call data of a TRC-20 call.
    const Bytes source = CurrencyTron::DecodeAddress(c["owner"]);
    const Bytes recipient = CurrencyTron::DecodeAddress(c["to"]);
    Bytes call = {0x23, 0xb8, 0x72, 0xdd};
    const auto word = [&](const Bytes& address) {
        Bytes w(12, 0);
        w.insert(w.end(), address.begin() + 1, address.end());
        return w;
    };
    Bytes amountWord(32, 0);
    amountWord[31] = 0x2A;
    call = Cat({call, word(source), word(recipient), amountWord});

    TronTransaction tx;
    tx.contractKind = kTronKindTrc20;
    tx.owner = source;
    tx.contractAddress = CurrencyTron::DecodeAddress(c["token"]);
    tx.data = call;
    const Bytes bytes = CurrencyTron::WriteTransaction(tx);

    parsedTransactionS s;
    ASSERT_GT(tron.ParseTransaction(bytes.data(), uint32_t(bytes.size()), &s, false, nullptr, uint256_t(1), nullptr), 0u);
    EXPECT_TRUE(s.entries.empty());
    EXPECT_EQ(s.detailLines, (std::vector<std::string>{"To:\n" + c["to"], "Token ID:\n0x2a"}));

    // A call that also sends TRX, and another contract type: carried
    // unchanged, described only by the warning.
    for (const char* name : {"trigger_call_value", "freeze"}) {
        const Bytes raw = Named(name).Hex("raw");
        ASSERT_GT(tron.ParseTransaction(raw.data(), uint32_t(raw.size()), &s, false, nullptr, kSun, nullptr), 0u) << name;
        EXPECT_TRUE(s.entries.empty()) << name;
        EXPECT_EQ(s.unknownDataWarnings, std::vector<std::string>{"Contains unknown data provided by 3rd party"});
        EXPECT_EQ(s.valid, 1);
    }
}

TEST(CurrencyTronTransaction, ExchangeRecord)
{
    CurrencyTron tron(false);
    const Bytes raw = Named("trx").Hex("raw");
    parsedTransactionS s;
    exchangeSigInfoS none{};
    none.sigType = 4;
    EXPECT_EQ(tron.ParseTransaction(raw.data(), uint32_t(raw.size()), &s, false, &none, kSun, nullptr),
              raw.size() + kTronSignatureRoom);
    // A partner record whose signature does not verify stops the parse.
    exchangeSigInfoS forged{};
    forged.sigType = 0;
    forged.sigData[0] = 2;
    EXPECT_EQ(tron.ParseTransaction(raw.data(), uint32_t(raw.size()), &s, false, &forged, kSun, nullptr), 0u);
}

// --- decoding for display ------------------------------------------------------------

TEST(CurrencyTronTransaction, DecodeForDisplay)
{
    CurrencyTron tron(false);
    const Case& c = Named("trc20_transfer");
    const Bytes signedTx = c.Hex("signed");
    transactionDataS d;
    ASSERT_TRUE(tron.DecodeTransaction(signedTx.data(), uint32_t(signedTx.size()), true, &d));
    EXPECT_EQ(d.feeUnits, 30000000u);
    EXPECT_EQ(d.feePrice, 0x4E5Fu);
    EXPECT_EQ(d.confirmations, c.Number("expiration"));
    EXPECT_EQ(d.time, int64_t(c.Number("timestamp")));
    int64_t hash = 0;
    std::memcpy(&hash, c.Hex("refhash").data(), 8);
    EXPECT_EQ(d.nonce, hash);

    ASSERT_EQ(d.outputs.size(), 2u);
    EXPECT_EQ(d.outputs[0].address, c["to"]);
    EXPECT_EQ(d.outputs[0].amount, uint256_t(12345678));
    EXPECT_EQ(d.outputs[0].operation, c["token"]);
    EXPECT_EQ(d.outputs[0].reserved2, int32_t(ETHC_Transfer));
    EXPECT_EQ(d.outputs[0].addressType, AT_PKH);
    EXPECT_EQ(d.outputs[0].memo.substr(0, 8), "A9059CBB");
    EXPECT_EQ(d.outputs[1].address, Upper(TSTools::MakeHex(StandInSignature(), true)));
    EXPECT_EQ(d.outputs[1].reserved2, 24);
    EXPECT_EQ(d.outputs[1].addressType, AT_errType);

    ASSERT_EQ(d.inputs.size(), 2u);
    EXPECT_EQ(d.inputs[0].operation, "ethcTransfer");
    EXPECT_EQ(d.inputs[0].reserved2, 2);
    EXPECT_EQ(d.inputs[1].address, c["token"]);
    EXPECT_EQ(d.inputs[1].amount, uint256_t(0));
    EXPECT_EQ(d.inputs[1].reserved1, 1);
    EXPECT_EQ(d.inputs[1].reserved2, 1);

    // A TRX transfer: one transfer entry, no call; a kind-240 contract: the
    // unknown call's name.
    const Bytes trx = Named("trx").Hex("raw");
    ASSERT_TRUE(tron.DecodeTransaction(trx.data(), uint32_t(trx.size()), false, &d));
    EXPECT_EQ(d.outputs.size(), 1u);
    EXPECT_TRUE(d.inputs.empty());
    EXPECT_EQ(d.outputs[0].operation, "");
    EXPECT_EQ(d.feeUnits, UINT64_MAX);
    const Bytes freeze = Named("freeze").Hex("raw");
    ASSERT_TRUE(tron.DecodeTransaction(freeze.data(), uint32_t(freeze.size()), false, &d));
    ASSERT_EQ(d.inputs.size(), 1u);
    EXPECT_EQ(d.inputs[0].operation, "ethcUnknown");
    EXPECT_EQ(d.outputs[0].memo, Upper(Named("freeze")["data"]));

    EXPECT_FALSE(tron.DecodeTransaction(trx.data(), uint32_t(trx.size()), true, &d));
}

// The fee limit shown is the one the transaction carries: a TRX or TRC-10
// transfer, another contract, or a call without the field has none (all
// ones), never the builder's default.
TEST(CurrencyTronTransaction, DecodeGivesOnlyTheFeeLimitTheTransactionCarries)
{
    CurrencyTron tron(false);
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c["case"]);
        const uint64_t expected = c["feelimit"] == "-" ? UINT64_MAX : c.Number("feelimit");
        for (bool isSigned : {false, true}) {
            const Bytes bytes = c.Hex(isSigned ? "signed" : "raw");
            transactionDataS d;
            ASSERT_TRUE(tron.DecodeTransaction(bytes.data(), uint32_t(bytes.size()), isSigned, &d));
            EXPECT_EQ(d.feeUnits, expected) << (isSigned ? "signed" : "unsigned");
        }
    }

    // A TRC-20 call without the fee-limit field (the field is optional in the
    // protocol), and one whose fee limit is written out as 1000 TRX.
    const Case& c = Named("trc20_transfer");
    const Bytes raw = c.Hex("raw");
    const Bytes tail = Cat({{0x90, 0x01}, Varint(c.Number("feelimit"))});
    ASSERT_TRUE(std::equal(tail.begin(), tail.end(), raw.end() - tail.size()));
    const Bytes without(raw.begin(), raw.end() - tail.size());
    const Bytes withDefault = Cat({without, {0x90, 0x01, 0x80, 0x94, 0xEB, 0xDC, 0x03}});
    transactionDataS d;
    ASSERT_TRUE(tron.DecodeTransaction(without.data(), uint32_t(without.size()), false, &d));
    EXPECT_EQ(d.feeUnits, UINT64_MAX);
    EXPECT_EQ(d.outputs[0].amount, uint256_t(12345678));
    ASSERT_TRUE(tron.DecodeTransaction(withDefault.data(), uint32_t(withDefault.size()), false, &d));
    EXPECT_EQ(d.feeUnits, 1000000000u);
}
