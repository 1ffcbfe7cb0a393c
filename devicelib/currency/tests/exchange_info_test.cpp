// Exchange partners' signed deposit instructions: records signed by
// python3-cryptography with the test keys (data/exchange_info_vectors.py),
// records signed here through libsecp256k1, and the refusals.
#include <gtest/gtest.h>

#include <secp256k1.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "devicelib/currency/ExchangeInfo.h"
#include "shared/ed25519/Ed25519Verify.h"
#include "devicelib/currency/tests/ExchangeTestKeys.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace {

// Smallest units per coin, handed to DecodeExchangeInfo as the source multiplier or stored in a
// record as the destination multiplier. Having two different scales lets a test tell which of them
// an amount was multiplied by.
const uint256_t kCoin8 = uint256_t(100000000u);
const uint256_t kCoin18 = uint256_t(1000000000000000000ull);

// A lone "-" stands for no bytes. The rows are read with >>, which skips whitespace, so a column
// left blank would vanish and shift every later column by one.
std::vector<uint8_t> Hex(const std::string& text)
{
    return text == "-" ? std::vector<uint8_t>() : TSTools::DecodeHex(text);
}

// Built from the byte range rather than a C string, so zero bytes inside a text survive.
std::string HexText(const std::string& text)
{
    const std::vector<uint8_t> bytes = Hex(text);
    return std::string(bytes.begin(), bytes.end());
}

// The record starts zeroed and signedInfo goes to the front of sigData, so the unused tail stays
// zero. The length of signedInfo is not stored; it has to follow from the encoding of the bytes
// themselves.
exchangeSigInfoS Record(uint32_t sigType, const std::vector<uint8_t>& signedInfo, const uint256_t& destMultiplier)
{
    exchangeSigInfoS record{};
    record.sigType = sigType;
    // EXPECT_LE reports an oversized input but does not stop the function, so the copy below still
    // has to be capped at the array size.
    EXPECT_LE(signedInfo.size(), sizeof record.sigData);
    std::copy_n(signedInfo.begin(), std::min(signedInfo.size(), sizeof record.sigData), record.sigData);
    record.sigDestMultiplier = destMultiplier;
    return record;
}

// One "decode" row of data/exchange_info_vectors.txt.
struct DecodeRow {
    std::string name;
    uint32_t sigType = 0;
    // Passed to the decoder as the source multiplier; destination travels inside the record
    // instead, as sigDestMultiplier.
    uint256_t source;
    uint256_t destination;
    bool ok = false;
    std::vector<uint8_t> signedInfo;
    // Expected output in the decoder's order, filled in only when ok is true.
    std::vector<std::string> texts;
};

// One "zerokey" row: a signature that verifies under an all-zero key.
struct ZeroKeyRow {
    std::string name;
    uint32_t sigType = 0;
    std::vector<uint8_t> key, signature, payload;
};

struct Vectors {
    std::vector<DecodeRow> decode;
    std::vector<ZeroKeyRow> zeroKey;
};

// Parses the file on the first call and keeps the result for the whole run, so references into it
// stay valid. Failures met while parsing are reported in whichever test calls this first. The path
// is relative, so the tests must run from the directory that holds data/.
const Vectors& LoadVectors()
{
    static const Vectors vectors = [] {
        Vectors v;
        std::ifstream in("data/exchange_info_vectors.txt");
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // lambda returns one. If the file does not open, the loop reads nothing and both lists
        // stay empty; the tests that walk them check for that.
        EXPECT_TRUE(in) << "data/exchange_info_vectors.txt";
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            std::string kind;
            fields >> kind;
            if (kind == "decode") {
                DecodeRow row;
                std::string src, dst, result, info, texts;
                // The order of extraction is the column order of the file. A refused row may omit
                // the last column, since texts is then left empty and unused.
                fields >> row.name >> row.sigType >> src >> dst >> result >> info >> texts;
                row.source = uint256_t(src);
                row.destination = uint256_t(dst);
                // Any other word in this column counts as an expected refusal.
                row.ok = result == "ok";
                row.signedInfo = Hex(info);
                // Each text is hex between commas: "61,,62" gives "a", an empty text and "b". An
                // empty piece is turned into "-" so that Hex returns no bytes for it.
                if (row.ok) {
                    // Empty texts are empty between commas; the last one too.
                    for (const std::string& t : TSTools::SplitWithSeparator(texts + ",", ',', false))
                        row.texts.push_back(HexText(t.empty() ? "-" : t));
                }
                v.decode.push_back(std::move(row));
            } else if (kind == "zerokey") {
                ZeroKeyRow row;
                std::string key, sig, payload;
                fields >> row.name >> row.sigType >> key >> sig >> payload;
                row.key = Hex(key);
                row.signature = Hex(sig);
                row.payload = Hex(payload);
                v.zeroKey.push_back(std::move(row));
            } else {
                // A misspelt kind fails the run instead of silently dropping a test case.
                ADD_FAILURE() << "unknown row: " << line;
            }
        }
        return v;
    }();
    return vectors;
}

// Finds a row by name; with duplicate names the first one wins.
const DecodeRow& Row(const std::string& name)
{
    for (const DecodeRow& row : LoadVectors().decode) {
        if (row.name == name)
            return row;
    }
    // Static, so that the returned reference outlives the call. ADD_FAILURE does not stop the
    // caller, which goes on with this empty row of type 0.
    static const DecodeRow missing;
    ADD_FAILURE() << "no row " << name;
    return missing;
}

// Compact ECDSA (r, s) over SHA-256 of the payload, as libsecp256k1 signs
// (RFC 6979 nonce, lower S): a second signer beside python3-cryptography.
std::vector<uint8_t> SignSecp256k1(const uint8_t privateKey[32], const std::vector<uint8_t>& payload)
{
    uint8_t digest[32];
    TSHash::Sha256(payload.data(), payload.size(), digest);
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    secp256k1_ecdsa_signature sig;
    // The null nonce function selects the library's default one, which makes the signature
    // repeatable for the same key and payload.
    EXPECT_EQ(secp256k1_ecdsa_sign(ctx, &sig, digest, privateKey, nullptr, nullptr), 1);
    // 32 bytes of r followed by 32 bytes of s, with no recovery byte.
    std::vector<uint8_t> compact(64);
    secp256k1_ecdsa_signature_serialize_compact(ctx, compact.data(), &sig);
    secp256k1_context_destroy(ctx);
    return compact;
}

// An RLP list of two byte strings, signature first and payload second. The strings serve as byte
// containers and may hold zeros.
std::vector<uint8_t> SignedInfo(const std::vector<uint8_t>& signature, const std::vector<uint8_t>& payload)
{
    return TSTools::RLPEncode({std::string(signature.begin(), signature.end()),
                               std::string(payload.begin(), payload.end())},
                              false);
}

// A length-delimited protobuf field.
void AddField(std::vector<uint8_t>& payload, int field, const std::string& value)
{
    // The tag is the field number shifted left by three, plus wire type 2: field 1 gives 0x0a,
    // field 9 gives 0x4a and field 10 gives 0x52. Going through the varint encoder keeps field
    // numbers above 15 right, whose tags need a second byte.
    TSTools::AddVarintEncode(payload, uint256_t(static_cast<unsigned>(field << 3 | 2)));
    TSTools::AddVarintEncode(payload, uint256_t(value.size()));
    payload.insert(payload.end(), value.begin(), value.end());
}

TEST(ExchangeInfo, VectorsSignedByPython)
{
    const Vectors& vectors = LoadVectors();
    // Without a minimum, a missing or truncated file would leave the loop little or nothing to
    // check and the test would pass.
    ASSERT_GE(vectors.decode.size(), 60u);
    for (const DecodeRow& row : vectors.decode) {
        SCOPED_TRACE(row.name);
        const exchangeSigInfoS record = Record(row.sigType, row.signedInfo, row.destination);
        // Starts non-empty so that a decoder which appended to the list, rather than replacing it,
        // would fail the comparison.
        std::vector<std::string> texts{"stale"};
        EXPECT_EQ(DecodeExchangeInfo(&record, row.source, &texts), row.ok);
        if (row.ok) {
            // Checks the row from the file, not the decoder: a miscounted text column shows up
            // here as a bad vector.
            ASSERT_EQ(row.texts.size(), kExchangeInfoTextCount);
            EXPECT_EQ(texts, row.texts);
            // Without a list only the answer comes back.
            EXPECT_TRUE(DecodeExchangeInfo(&record, row.source, nullptr));
        }
    }
}

// The texts of the python-signed records, spelled out.
TEST(ExchangeInfo, TextsOfEachPartner)
{
    std::vector<std::string> texts;
    const DecodeRow& changelly = Row("changelly_every_field");
    exchangeSigInfoS record = Record(changelly.sigType, changelly.signedInfo, changelly.destination);
    ASSERT_TRUE(DecodeExchangeInfo(&record, kCoin8, &texts));
    const std::vector<std::string> expected = {
        "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq",  // field 1, deposit address
        "memo-4711",                                   // field 2
        "btc",
        "eth",
        "bc1qrefund0000000000000000000000000000000",
        "0x52908400098527886E0F7030069857D2E4169EE7",
        "1700000000",                                  // field 7, a varint
        "16909060",                                    // field 8, fixed32 0x01020304
        "256",                                         // field 9: bytes 01 00
        "1000000000000000000",                         // field 10: 0de0b6b3a7640000
        "https://changelly.com/track/k1",              // field 11
        "changelly.com",
        "1000000000000000000",                         // destination multiplier
    };
    EXPECT_EQ(texts, expected);

    const DecodeRow& hero = Row("changehero_every_field");
    // The multiplier is replaced without signing again. That works because it sits in the record
    // beside the signed bytes and is not part of them.
    record = Record(hero.sigType, hero.signedInfo, kCoin18);
    ASSERT_TRUE(DecodeExchangeInfo(&record, kCoin8, &texts));
    ASSERT_EQ(texts.size(), kExchangeInfoTextCount);
    EXPECT_EQ(texts[0], "rEb8TK3gBgk5auZkwc6sHnwrGVJH8DuaLh");
    EXPECT_EQ(texts[1], "2045101");
    // This partner sends amounts as decimal text, the first scaled by the source multiplier and
    // the second by the destination one. Swapped multipliers would give 1500000000000000000 and
    // 25000000 instead.
    EXPECT_EQ(texts[8], "150000000");          // "1.5" coins at 10^8
    EXPECT_EQ(texts[9], "250000000000000000"); // "0.25" coins at 10^18
    EXPECT_EQ(texts[10], "https://changehero.io/status/77");
    EXPECT_EQ(texts[11], "changehero.io");
    EXPECT_EQ(texts[12], "1000000000000000000");

    const DecodeRow& now = Row("changenow_no_memo_high_s");
    record = Record(now.sigType, now.signedInfo, uint256_t(1000000u));
    ASSERT_TRUE(DecodeExchangeInfo(&record, kCoin18, &texts));
    ASSERT_EQ(texts.size(), kExchangeInfoTextCount);
    EXPECT_EQ(texts[1], ""); // no field 2: an empty memo
    // This is 2^256 - 1, the largest uint256_t. It has to come out whole and unscaled, although
    // the source multiplier is 10^18: a product with that number would overflow.
    EXPECT_EQ(texts[8], "115792089237316195423570985008687907853269984665640564039457584007913129639935");
    EXPECT_EQ(texts[11], "changenow.io");
    EXPECT_EQ(texts[12], "1000000");
}

// Records signed through libsecp256k1 with the private halves of
// ExchangeTestKeys.h: the keys the test build compiles in are theirs.
TEST(ExchangeInfo, SignedWithLibsecp256k1)
{
    struct Partner {
        uint32_t sigType;
        const uint8_t* privateKey;
        const char* domain;
    };
    const Partner partners[] = {
        {EST_changelly, ExchangeTestKeys::kChangellyPrivateKey, "changelly.com"},
        {EST_changeNow, ExchangeTestKeys::kChangeNowPrivateKey, "changenow.io"},
    };
    for (const Partner& partner : partners) {
        SCOPED_TRACE(partner.domain);
        std::vector<uint8_t> payload;
        AddField(payload, 1, "deposit");
        // The explicit length keeps the zero byte. A plain literal would end after 01 and the
        // amount would read 1 instead of 256.
        AddField(payload, 9, std::string("\x01\x00", 2));
        // Big-endian with leading zeros: 0x3039 is 12345. Without the length the string would be
        // empty, as its first byte is zero.
        AddField(payload, 10, std::string("\x00\x00\x30\x39", 4));
        // The signature covers the bare payload, not the RLP list that later wraps both.
        const std::vector<uint8_t> signature = SignSecp256k1(partner.privateKey, payload);
        exchangeSigInfoS record = Record(partner.sigType, SignedInfo(signature, payload), kCoin8);

        std::vector<std::string> texts;
        ASSERT_TRUE(DecodeExchangeInfo(&record, kCoin18, &texts));
        // Field n lands at index n - 1 and absent fields leave empty texts, so positions do not
        // move: fields 9 and 10 are at 8 and 9. The domain and the record's multiplier follow at
        // 11 and 12.
        const std::vector<std::string> expected = {"deposit", "", "", "", "", "", "", "", "256", "12345", "",
                                                   partner.domain, "100000000"};
        EXPECT_EQ(texts, expected);

        // The other secp256k1 partner's key does not take it.
        record.sigType = partner.sigType == EST_changelly ? EST_changeNow : EST_changelly;
        EXPECT_FALSE(DecodeExchangeInfo(&record, kCoin18, &texts));
    }
}

// Nothing to verify counts as success with an empty list, so a caller must look at the list as
// well as the answer before showing any text.
TEST(ExchangeInfo, NoRecordOrNoSignatureGivesEmptyList)
{
    std::vector<std::string> texts{"left over"};
    EXPECT_TRUE(DecodeExchangeInfo(nullptr, kCoin8, &texts));
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(DecodeExchangeInfo(nullptr, kCoin8, nullptr));

    // Type 4 with a well-signed record, and with garbage: neither is read.
    const DecodeRow& row = Row("changelly_every_field");
    exchangeSigInfoS record = Record(EST_unknown, row.signedInfo, kCoin8);
    texts = {"left over"};
    EXPECT_TRUE(DecodeExchangeInfo(&record, kCoin8, &texts));
    EXPECT_TRUE(texts.empty());
    std::memset(record.sigData, 0xff, sizeof record.sigData);
    EXPECT_TRUE(DecodeExchangeInfo(&record, kCoin8, &texts));
    EXPECT_TRUE(texts.empty());
}

// A refusal leaves the same empty list as a record without a signature; the return value alone
// tells them apart. The signed bytes are good here, so the type is what gets refused.
TEST(ExchangeInfo, RefusalsEmptyTheListFirst)
{
    const DecodeRow& row = Row("changelly_every_field");
    exchangeSigInfoS record = Record(EST_refLink1, row.signedInfo, kCoin8);
    std::vector<std::string> texts{"left over"};
    EXPECT_FALSE(DecodeExchangeInfo(&record, kCoin8, &texts));
    EXPECT_TRUE(texts.empty());
}

// The python rows' refusals cover the record's own faults; here each
// well-signed record of a partner is refused by every other signature type.
TEST(ExchangeInfo, EachPartnerKeyTakesOnlyItsOwnSignatures)
{
    const char* const rows[] = {"changelly_every_field", "changenow_no_memo_high_s", "changehero_every_field"};
    for (const char* name : rows) {
        const DecodeRow& row = Row(name);
        // Type 4 is left out because it is EST_unknown, which returns true without reading the
        // record. The last value has the top bit set, which a signed comparison would take for a
        // negative type.
        for (uint32_t sigType : {0u, 1u, 2u, 3u, 5u, 0x80000000u}) {
            SCOPED_TRACE(std::string(name) + " as type " + std::to_string(sigType));
            const exchangeSigInfoS record = Record(sigType, row.signedInfo, kCoin8);
            EXPECT_EQ(DecodeExchangeInfo(&record, kCoin8, nullptr), sigType == row.sigType);
        }
    }
}

// A signature under the all-zero placeholder key of an unconfigured build:
// Ed25519 verification alone accepts this forgery (the key is a point of
// order 4), so the placeholder must be refused before verification.
TEST(ExchangeInfo, PlaceholderKeyVerifiesNothing)
{
    const Vectors& vectors = LoadVectors();
    // An empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(vectors.zeroKey.empty());
    for (const ZeroKeyRow& row : vectors.zeroKey) {
        SCOPED_TRACE(row.name);
        // Ed25519Verify takes bare pointers for key and signature, so both sizes must be settled,
        // fatally, before the call.
        ASSERT_EQ(row.key.size(), 32u);
        ASSERT_EQ(row.signature.size(), 64u);
        // The plain verifier has to accept the row first; otherwise the refusal on the next line
        // could come from a bad signature rather than from the key.
        EXPECT_EQ(Ed25519Verify(row.signature.data(), row.payload.data(), row.payload.size(), row.key.data()), 1);
        EXPECT_FALSE(ExchangeInfoDetail::VerifyPartnerSignature(row.sigType, row.key, row.signature, row.payload));
    }

    // The secp256k1 placeholder, with a signature that would verify under
    // the real test key.
    std::vector<uint8_t> payload;
    AddField(payload, 1, "deposit");
    const std::vector<uint8_t> signature = SignSecp256k1(ExchangeTestKeys::kChangellyPrivateKey, payload);
    // The control case: with the real key this signature and payload pass, so the key is the one
    // thing that differs in the refusal below.
    ASSERT_TRUE(ExchangeInfoDetail::VerifyPartnerSignature(EST_changelly, ExchangeTestKeys::kChangellyPublicKey,
                                                           signature, payload));
    // 33 bytes, the length of a compressed secp256k1 key, so the refusal cannot be put down to a
    // wrong key length.
    const uint8_t zeros[33] = {};
    EXPECT_FALSE(ExchangeInfoDetail::VerifyPartnerSignature(EST_changelly, zeros, signature, payload));
}

TEST(ExchangeInfo, VerifyPartnerSignatureChecksLengths)
{
    std::vector<uint8_t> payload;
    AddField(payload, 1, "deposit");
    const std::vector<uint8_t> signature = SignSecp256k1(ExchangeTestKeys::kChangellyPrivateKey, payload);
    const std::span<const uint8_t> key(ExchangeTestKeys::kChangellyPublicKey);
    // The full-length call must succeed first. Each refusal that follows changes one argument of
    // it, so the changed argument is the cause.
    EXPECT_TRUE(ExchangeInfoDetail::VerifyPartnerSignature(EST_changelly, key, signature, payload));
    EXPECT_FALSE(ExchangeInfoDetail::VerifyPartnerSignature(EST_changelly, key.first(32), signature, payload));
    EXPECT_FALSE(ExchangeInfoDetail::VerifyPartnerSignature(EST_changelly, key, std::span(signature).first(63),
                                                            payload));
    EXPECT_FALSE(ExchangeInfoDetail::VerifyPartnerSignature(EST_changelly, {}, signature, payload));
    // A 33-byte secp256k1 key is no Ed25519 key.
    EXPECT_FALSE(ExchangeInfoDetail::VerifyPartnerSignature(EST_changeHero, key, signature, payload));
}

} // namespace
