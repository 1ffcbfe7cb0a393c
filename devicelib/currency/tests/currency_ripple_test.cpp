// CurrencyRipple: addresses against XLS-5d's published examples and the
// genesis account, Payments against an independent serialisation after the
// XRP Ledger's binary-format documentation (data/ripple_vectors.py), the
// round trip through a stand-in for the device, the ids of Payments made by
// the ledger's own libraries (data/ripple_ledger_payments.js), and the
// refusals.
#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <secp256k1.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "devicelib/currency/CurrencyRipple.h"
#include "devicelib/currency/tests/ExchangeTestKeys.h"
#include "shared/hash/Hashes.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Hex(const std::string& text) { return text == "-" ? Bytes() : TSTools::DecodeHex(text); }

std::vector<std::vector<std::string>> Rows(const std::string& kind)
{
    std::ifstream in("data/ripple_vectors.txt");
    EXPECT_TRUE(in) << "data/ripple_vectors.txt";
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

struct PaymentRow {
    std::string name, source, destination, tagText;
    uint64_t amount = 0, fee = 0, sequence = 0;
    Bytes unsignedBytes, publicKey, signature, signedBytes;
    std::string id;
};

std::vector<PaymentRow> Payments()
{
    std::vector<PaymentRow> out;
    for (const auto& r : Rows("payment")) {
        PaymentRow p;
        p.name = r.at(1);
        p.source = r.at(2);
        p.destination = r.at(3);
        p.amount = std::stoull(r.at(4));
        p.fee = std::stoull(r.at(5));
        p.sequence = std::stoull(r.at(6));
        p.tagText = r.at(7) == "-" ? "" : r.at(7);
        p.unsignedBytes = Hex(r.at(8));
        p.publicKey = Hex(r.at(9));
        p.signature = Hex(r.at(10));
        p.signedBytes = Hex(r.at(11));
        p.id = r.at(12);
        out.push_back(p);
    }
    return out;
}

generateTransactionParameters Request(const std::string& destination, uint64_t amount, uint64_t fee,
                                      uint64_t sequence, const char* tag)
{
    generateTransactionParameters request{};
    std::strncpy(request.ripple.destination.address, destination.c_str(),
                 sizeof request.ripple.destination.address - 1);
    request.ripple.destination.amount[0] = amount;
    request.ripple.fee = fee;
    request.ripple.nonce = sequence;
    request.ripple.destinationTag = tag;
    return request;
}

// The device's part: the zero key of the unsigned Payment becomes the signer's
// key and the signature follows it (TxnSignature, field 7/4, sorts right
// behind SigningPubKey, 7/3); the Payment ends at the destination, so the
// zero padding is dropped, and a trailer of other bytes follows, which the
// reader must leave out of its length.
Bytes DeviceSign(const Bytes& unsignedBuffer, const Bytes& publicKey, const Bytes& signature, const Bytes& trailer)
{
    Bytes zeroKey = {0x73, 0x21};
    zeroKey.insert(zeroKey.end(), 33, 0x00);
    auto at = std::search(unsignedBuffer.begin(), unsignedBuffer.end(), zeroKey.begin(), zeroKey.end());
    EXPECT_NE(at, unsignedBuffer.end());
    Bytes out(unsignedBuffer.begin(), at);
    out.push_back(0x73);
    out.push_back(static_cast<uint8_t>(publicKey.size()));
    out.insert(out.end(), publicKey.begin(), publicKey.end());
    out.push_back(0x74);
    out.push_back(static_cast<uint8_t>(signature.size()));
    out.insert(out.end(), signature.begin(), signature.end());
    // Account and destination: two fields of 22 bytes each.
    auto rest = at + static_cast<std::ptrdiff_t>(zeroKey.size());
    out.insert(out.end(), rest, rest + 44);
    out.insert(out.end(), trailer.begin(), trailer.end());
    return out;
}

std::string TxId(CurrencyRipple& xrp, const Bytes& signedBytes, uint16_t* status = nullptr)
{
    char text[80] = {};
    uint32_t length = sizeof text;
    const uint16_t sw = xrp.TransactionIdFromData(signedBytes.data(), static_cast<uint32_t>(signedBytes.size()),
                                                  text, &length);
    if (status)
        *status = sw;
    EXPECT_EQ(length, 65u);
    return sw == EC_NO_ERROR ? std::string(text) : std::string();
}

// Copies the bytes into a buffer of exactly their size, so that a read past
// the end is a fault under AddressSanitizer.
uint32_t Parse(CurrencyRipple& xrp, const Bytes& bytes, bool isSigned, parsedTransactionS* parsed = nullptr,
               const exchangeSigInfoS* exchange = nullptr)
{
    std::unique_ptr<uint8_t[]> exact(new uint8_t[std::max<size_t>(bytes.size(), 1)]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    return xrp.ParseTransaction(exact.get(), static_cast<uint32_t>(bytes.size()), parsed, isSigned, exchange,
                                uint256_t(1000000u), nullptr);
}

const std::string kGenesis = "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh";
const std::string kXlsClassic = "rGWrZyQqhTp9Xu7G5Pkayo7bXjH4k4QYpf";
// XLS-5d, "Encoding for Main Net": no tag, and tag 2.
const std::string kXlsNoTag = "XVLhHMPHU98es4dbozjVtdWzVrDjtV5fdx1mHp98tDMoQXb";
const std::string kXlsTag2 = "XVLhHMPHU98es4dbozjVtdWzVrDjtV8zpDURx7DzBCkrQE7";

Bytes Built(CurrencyRipple& xrp, const std::string& source, generateTransactionParameters request,
            uint16_t expected = EC_NO_ERROR)
{
    Bytes out;
    EXPECT_EQ(xrp.GenerateUnsignedTransaction(source.c_str(), &out, &request, {}), expected);
    return out;
}

std::string SourceOfTestKey() { return Payments().at(0).source; }

// Signed Payments made and identified by the XRP Ledger's own libraries
// (data/ripple_ledger_payments.js): the bytes and the codec's id.
struct LedgerPayment {
    std::string name;
    Bytes bytes;
    std::string id;
};

std::vector<LedgerPayment> LedgerPayments()
{
    std::ifstream in("data/ripple_ledger_payments.json");
    EXPECT_TRUE(in) << "data/ripple_ledger_payments.json";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document document;
    document.Parse(text.c_str());
    std::vector<LedgerPayment> out;
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("payments")) {
        ADD_FAILURE() << "data/ripple_ledger_payments.json does not read";
        return out;
    }
    for (const auto& p : document["payments"].GetArray())
        out.push_back({p["name"].GetString(), Hex(p["signed"].GetString()), p["id"].GetString()});
    return out;
}

LedgerPayment LedgerPaymentNamed(const std::string& name)
{
    for (LedgerPayment& p : LedgerPayments())
        if (p.name == name)
            return p;
    ADD_FAILURE() << name;
    return {};
}

// SHA-512Half of "TXN\0" and exactly these bytes.
std::string IdOfBytes(const Bytes& bytes)
{
    Bytes prefixed = {0x54, 0x58, 0x4E, 0x00};
    prefixed.insert(prefixed.end(), bytes.begin(), bytes.end());
    uint8_t digest[64];
    TSHash::Sha512(prefixed.data(), prefixed.size(), digest);
    return TSTools::MakeHex(Bytes(digest, digest + 32), false);
}

} // namespace

TEST(CurrencyRipple, SlotsAndNames)
{
    CurrencyRipple main(false), test(true);
    EXPECT_EQ(main.Name(), "XRP");
    EXPECT_EQ(test.Name(), "XRP-T");
    EXPECT_TRUE(main.IsBuiltIn());
    EXPECT_FALSE(main.IsUtxoCoin());
    EXPECT_TRUE(main.IsAccountCoin());
    EXPECT_FALSE(main.UsesEd25519());
    EXPECT_EQ(main.WalletAddressTypes(), (std::vector<uint8_t>{AT_PKH, AT_XRipple}));
    EXPECT_EQ(main.DestinationAddressTypes(), (std::vector<uint8_t>{AT_PKH, AT_XRipple}));
    transactionDataS decoded;
    EXPECT_FALSE(main.DecodeTransaction(nullptr, 0, true, &decoded));
}

// Every published XLS-5d example on both networks, the genesis account and
// the flag rules: type, account id, tag, and the text written back.
TEST(CurrencyRipple, AddressVectors)
{
    const auto rows = Rows("address");
    ASSERT_GE(rows.size(), 50u);
    CurrencyRipple main(false), test(true);
    for (const auto& r : rows) {
        CurrencyRipple& xrp = r.at(1) == "test" ? test : main;
        const std::string& text = r.at(2);
        const int type = std::stoi(r.at(3));
        SCOPED_TRACE(r.at(1) + " " + text);
        EXPECT_EQ(xrp.AddressType(text), type);
        EXPECT_EQ(xrp.ValidatedAddress(text.c_str()), type == AT_errType ? "" : text);
        const xrpAddressS decoded = xrp.DecodeAddress(text);
        EXPECT_EQ(decoded.type, type);
        if (type == AT_errType)
            continue;
        EXPECT_EQ(TSTools::MakeHex(decoded.accountId, false), r.at(4));
        EXPECT_EQ(decoded.hasTag, r.at(5) == "1");
        EXPECT_EQ(decoded.tag, std::stoull(r.at(6)));
        const std::string written = xrp.EncodeAddress(decoded);
        if (r.at(7) == "1") {
            EXPECT_EQ(written, text);
        }
        const xrpAddressS again = xrp.DecodeAddress(written);
        EXPECT_EQ(again.accountId, decoded.accountId);
        EXPECT_EQ(again.tag, decoded.tag);
        EXPECT_EQ(again.hasTag, decoded.hasTag);
    }
}

TEST(CurrencyRipple, AddressEdgeCases)
{
    CurrencyRipple xrp(false);
    EXPECT_EQ(xrp.AddressType(""), AT_errType);
    EXPECT_EQ(xrp.ValidatedAddress(nullptr), "");
    EXPECT_EQ(xrp.ValidatedAddress(""), "");
    // Base58 with the Bitcoin alphabet is not an XRP address.
    EXPECT_EQ(xrp.AddressType("1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2"), AT_errType);
    xrpAddressS shortId;
    shortId.type = AT_PKH;
    shortId.accountId.assign(19, 1);
    EXPECT_EQ(xrp.EncodeAddress(shortId), "");
    shortId.accountId.assign(20, 1);
    shortId.type = AT_errType;
    EXPECT_EQ(xrp.EncodeAddress(shortId), "");
}

TEST(CurrencyRipple, AddressToType)
{
    CurrencyRipple xrp(false);
    // XLS-5d: the same account without a tag and with tag 2.
    EXPECT_EQ(xrp.AddressToType(kXlsClassic, AT_XRipple, ""), kXlsNoTag);
    EXPECT_EQ(xrp.AddressToType(kXlsTag2, AT_PKH, ""), kXlsClassic);
    EXPECT_EQ(xrp.AddressToType(kXlsTag2, AT_XRipple, ""), kXlsTag2);
    EXPECT_EQ(xrp.AddressToType(kGenesis, AT_PKH, ""), kGenesis);
    EXPECT_EQ(xrp.AddressToType(xrp.AddressToType(kGenesis, AT_XRipple, ""), AT_PKH, ""), kGenesis);
    EXPECT_EQ(xrp.AddressToType("rNotAnAddress", AT_PKH, ""), "");
    EXPECT_EQ(xrp.AddressToType(kGenesis, AT_PSH, ""), "");
    EXPECT_EQ(xrp.AddressToType(kGenesis, AT_errType, ""), "");
    // The test network writes its own prefix.
    CurrencyRipple test(true);
    EXPECT_EQ(test.AddressToType(kXlsClassic, AT_XRipple, ""), "TVE26TYGhfLC7tQDno7G8dGtxSkYQn49b3qD26PK7FcGSKE");
}

TEST(CurrencyRipple, TransactionSize)
{
    CurrencyRipple xrp(false);
    uint32_t result = 0;
    sizeParametersS p{};
    p.sizeResult = &result;
    p.sizeFlag = 1;
    EXPECT_EQ(xrp.TransactionSize(p), 188u);
    EXPECT_EQ(result, 188u);
    p.sizeFlag = 0;
    EXPECT_EQ(xrp.TransactionSize(p), 115u);
    EXPECT_EQ(result, 115u);
    p.sizeResult = nullptr;
    EXPECT_EQ(xrp.TransactionSize(p), 115u);
}

// Build, read back, have the stand-in device sign, read the signed form, cut
// and id: each step against the independent serialisation.
TEST(CurrencyRipple, PaymentVectorsRoundTrip)
{
    const auto payments = Payments();
    ASSERT_GE(payments.size(), 6u);
    CurrencyRipple xrp(false);
    for (const PaymentRow& p : payments) {
        SCOPED_TRACE(p.name);
        const Bytes built = Built(xrp, p.source,
                                  Request(p.destination, p.amount, p.fee, p.sequence,
                                          p.tagText.empty() ? nullptr : p.tagText.c_str()));
        ASSERT_EQ(built.size(), 188u);
        EXPECT_EQ(TSTools::MakeHex(Bytes(built.begin(), built.begin() + p.unsignedBytes.size()), false),
                  TSTools::MakeHex(p.unsignedBytes, false));
        EXPECT_TRUE(std::all_of(built.begin() + p.unsignedBytes.size(), built.end(), [](uint8_t b) { return b == 0; }));

        parsedTransactionS before;
        EXPECT_EQ(Parse(xrp, built, false, &before), p.unsignedBytes.size());
        EXPECT_EQ(Parse(xrp, built, true), 0u) << "the unsigned form has no signature";
        ASSERT_EQ(before.valid, 1);
        ASSERT_EQ(before.entries.size(), 1u);
        const transactionEntryS& out = before.entries[0];
        // An X-address destination reads back as the X-address with the
        // Payment's tag, which here is the text the user gave.
        EXPECT_EQ(out.address, p.destination);
        EXPECT_EQ(out.amount, uint256_t(p.amount));
        EXPECT_EQ(out.operation, "XRP");
        const bool xDestination = p.destination[0] == 'X';
        const std::string expectedTag = p.tagText.empty() && xDestination
                                            ? (xrp.DecodeAddress(p.destination).hasTag
                                                   ? std::to_string(xrp.DecodeAddress(p.destination).tag)
                                                   : "")
                                            : p.tagText;
        EXPECT_EQ(out.memo, expectedTag);
        EXPECT_EQ(out.reserved1, 0);
        EXPECT_EQ(out.reserved2, 0);
        EXPECT_EQ(out.addressType, AT_errType);
        EXPECT_EQ(before.fee, p.fee);
        EXPECT_EQ(before.feePrice, 1u);
        EXPECT_EQ(before.size, p.unsignedBytes.size());
        EXPECT_EQ(before.currencyName, "XRP");

        const Bytes trailer = {0xFE, 0xED, 0x00, 0x01, 0x12, 0x00};
        const Bytes device = DeviceSign(built, p.publicKey, p.signature, trailer);
        ASSERT_EQ(device.size(), p.signedBytes.size() + trailer.size());
        EXPECT_EQ(TSTools::MakeHex(Bytes(device.begin(), device.end() - static_cast<std::ptrdiff_t>(trailer.size())),
                                   false),
                  TSTools::MakeHex(p.signedBytes, false));

        parsedTransactionS after;
        const uint32_t cut = Parse(xrp, device, true, &after);
        EXPECT_EQ(cut, p.signedBytes.size());
        EXPECT_EQ(Parse(xrp, device, false), 0u) << "a signature where the account belongs";
        ASSERT_EQ(after.entries.size(), 1u);
        EXPECT_EQ(xrp.AddressToType(after.entries[0].address, AT_PKH, ""),
                  xrp.AddressToType(out.address, AT_PKH, ""));
        EXPECT_EQ(after.entries[0].amount, out.amount);
        EXPECT_EQ(after.entries[0].memo, out.memo);
        EXPECT_EQ(after.fee, before.fee);
        EXPECT_EQ(after.size, cut);

        const Bytes cutBytes(device.begin(), device.begin() + cut);
        EXPECT_EQ(TxId(xrp, cutBytes), p.id);
        // The device's trailer is no field of a transaction: an id over it
        // would be no transaction's, and one without it another's.
        uint16_t status = 0;
        TxId(xrp, device, &status);
        EXPECT_EQ(status, EC_WRONG_CHECKSUM) << "bytes behind the Payment";
    }
}

// The marker bit 0 is the wallet's own; the id is that of the Payment
// without it.
TEST(CurrencyRipple, IdIgnoresTheXAddressMarker)
{
    for (const PaymentRow& p : Payments()) {
        SCOPED_TRACE(p.name);
        CurrencyRipple xrp(false);
        Bytes flipped = p.signedBytes;
        flipped[7] ^= 0x01; // low byte of Flags
        EXPECT_EQ(TxId(xrp, flipped), p.id);
    }
}

// The ids the ledger's codec gives its own signed Payments. A Payment with
// fields behind Destination (memos, credentials) has its own id, not that of
// the Payment without them; one with fields the reader does not know between
// those it does (SourceTag, InvoiceID) or without a TxnSignature is refused.
TEST(CurrencyRipple, IdsOfPaymentsMadeByTheLedgersLibraries)
{
    CurrencyRipple xrp(false);
    const std::vector<LedgerPayment> payments = LedgerPayments();
    ASSERT_EQ(payments.size(), 8u);
    const std::vector<std::string> refused = {"source_tag", "invoice_id", "multi_signed"};
    for (const LedgerPayment& p : payments) {
        SCOPED_TRACE(p.name);
        ASSERT_EQ(IdOfBytes(p.bytes), p.id) << "the fixture's id is SHA-512Half of TXN\\0 and its bytes";
        uint16_t status = 0;
        const std::string id = TxId(xrp, p.bytes, &status);
        if (std::find(refused.begin(), refused.end(), p.name) != refused.end()) {
            EXPECT_EQ(status, EC_WRONG_CHECKSUM);
            continue;
        }
        EXPECT_EQ(status, EC_NO_ERROR);
        EXPECT_EQ(id, p.id);

        // What the display shows of it: the fields the reader knows.
        parsedTransactionS parsed;
        EXPECT_GT(Parse(xrp, p.bytes, true, &parsed), 0u);
        ASSERT_EQ(parsed.entries.size(), 1u);
        EXPECT_EQ(parsed.entries[0].address, kGenesis);
        EXPECT_EQ(parsed.entries[0].amount, uint256_t(1500000u));
        EXPECT_EQ(parsed.fee, 12u);
    }
}

// Whatever the bytes, an id is that of exactly the bytes given: every cut of
// a Payment with memos and credentials, and bytes behind it that are no
// field of it, either have their own id or none.
TEST(CurrencyRipple, IdIsOfTheBytesGivenOrNone)
{
    CurrencyRipple xrp(false);
    for (const std::string name : {"memo", "tag_and_two_memos", "long_memo", "memo_and_credentials"}) {
        SCOPED_TRACE(name);
        const Bytes full = LedgerPaymentNamed(name).bytes;
        size_t identified = 0;
        for (size_t n = 0; n <= full.size(); ++n) {
            const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
            uint16_t status = 0;
            const std::string id = TxId(xrp, cut, &status);
            EXPECT_TRUE(status == EC_NO_ERROR || status == EC_WRONG_CHECKSUM) << n;
            if (status == EC_NO_ERROR) {
                EXPECT_EQ(id, IdOfBytes(cut)) << n;
                ++identified;
            }
        }
        // The whole, and the cut right behind Destination (the Payment the
        // reader knows, with the signature of another).
        EXPECT_GE(identified, 2u);

        for (const Bytes& behind : {Bytes{0x00}, Bytes{0xFE, 0xED, 0x00, 0x01, 0x12, 0x00}, Bytes{0xE1},
                                    Bytes{0xF1}, Bytes{0xF9, 0xF1}}) {
            Bytes longer = full;
            longer.insert(longer.end(), behind.begin(), behind.end());
            uint16_t status = 0;
            TxId(xrp, longer, &status);
            EXPECT_EQ(status, EC_WRONG_CHECKSUM) << TSTools::MakeHex(behind, false);
        }
    }
}

// Fields behind Destination are taken only in the form the ledger writes
// them: the ledger identifies a transaction by its canonical bytes, so bytes
// in any other form would be given an id the ledger never uses.
TEST(CurrencyRipple, IdRefusesFieldsOutOfTheirCanonicalForm)
{
    CurrencyRipple xrp(false);
    const Bytes memo = LedgerPaymentNamed("memo").bytes;
    const Bytes credentials = LedgerPaymentNamed("memo_and_credentials").bytes;
    xrpPaymentS payment;
    const size_t payment_end = CurrencyRipple::ReadPayment(memo.data(), memo.size(), true, &payment);
    ASSERT_GT(payment_end, 0u);
    ASSERT_EQ(memo[payment_end], 0xF9); // Memos: STArray (15), field 9
    const Bytes head(memo.begin(), memo.begin() + static_cast<std::ptrdiff_t>(payment_end));
    const Bytes memos(memo.begin() + static_cast<std::ptrdiff_t>(payment_end), memo.end());
    // CredentialIDs: Vector256 (19), field 5, one 32-byte hash.
    const Bytes ids(credentials.end() - 35, credentials.end());
    ASSERT_EQ(ids[0], 0x05);
    ASSERT_EQ(ids[1], 0x13);
    ASSERT_EQ(ids[2], 0x20);
    auto with = [&head](std::initializer_list<Bytes> parts) {
        Bytes out = head;
        for (const Bytes& part : parts)
            out.insert(out.end(), part.begin(), part.end());
        return out;
    };
    uint16_t status = 0;
    EXPECT_EQ(TxId(xrp, with({memos, ids}), &status), IdOfBytes(with({memos, ids})));
    EXPECT_EQ(status, EC_NO_ERROR);

    Bytes longHeader = memos; // F9 written as F0 09: field code 9 in the second byte
    longHeader[0] = 0xF0;
    longHeader.insert(longHeader.begin() + 1, 0x09);
    Bytes unsortedMemo = memos; // MemoData (7/13) before MemoType (7/12)
    ASSERT_EQ(unsortedMemo[2], 0x7C);
    const size_t typeLength = unsortedMemo[3];
    ASSERT_EQ(unsortedMemo[4 + typeLength], 0x7D);
    const size_t dataLength = unsortedMemo[5 + typeLength];
    Bytes swapped(unsortedMemo.begin() + 4 + static_cast<std::ptrdiff_t>(typeLength),
                  unsortedMemo.begin() + 6 + static_cast<std::ptrdiff_t>(typeLength + dataLength));
    swapped.insert(swapped.end(), unsortedMemo.begin() + 2, unsortedMemo.begin() + 4 + static_cast<std::ptrdiff_t>(typeLength));
    std::copy(swapped.begin(), swapped.end(), unsortedMemo.begin() + 2);
    // Deeper than any transaction nests, and deeper than a stack would hold
    // were each level a call.
    Bytes deep = {0xF9};
    deep.insert(deep.end(), 100000, 0xEA);
    deep.insert(deep.end(), 100000, 0xE1);
    deep.push_back(0xF1);

    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"CredentialIDs before Memos", with({ids, memos})},
        {"Memos twice", with({memos, memos})},
        {"a field header in the long form", with({longHeader})},
        {"memo fields out of order", with({unsortedMemo})},
        {"a field of the Payment behind Destination", with({{0x2E, 0x00, 0x00, 0x00, 0x07}})},
        {"Account again", with({Bytes(head.end() - 44, head.end() - 22)})},
        {"an Issue (type 24), a type the reader cannot size", with({{0x01, 0x18}, Bytes(20, 0)})},
        {"an end marker with no object", with({{0xE1}})},
        {"an array element that is no object", with({{0xF9, 0x7D, 0x01, 0x41, 0xF1}})},
        {"a length past the end", with({{0x05, 0x13, 0x21}, Bytes(32, 0)})},
        {"nested a hundred thousand deep", with({deep})},
    };
    for (const Case& c : cases) {
        TxId(xrp, c.bytes, &status);
        EXPECT_EQ(status, EC_WRONG_CHECKSUM) << c.what;
    }
}

TEST(CurrencyRipple, TransactionIdRefusals)
{
    CurrencyRipple xrp(false);
    const PaymentRow p = Payments().at(0);
    char text[65];
    uint32_t length = 64;
    EXPECT_EQ(xrp.TransactionIdFromData(p.signedBytes.data(), static_cast<uint32_t>(p.signedBytes.size()), text,
                                        &length),
              EC_WRONG_LENGTH);
    EXPECT_EQ(length, 65u);
    EXPECT_EQ(xrp.TransactionIdFromData(p.signedBytes.data(), 0, text, nullptr), EC_WRONG_LENGTH);
    uint16_t status = 0;
    TxId(xrp, p.unsignedBytes, &status);
    EXPECT_EQ(status, EC_WRONG_CHECKSUM) << "an unsigned Payment has no id";
    TxId(xrp, Bytes(), &status);
    EXPECT_EQ(status, EC_WRONG_CHECKSUM);
}

// Every cut short of the whole Payment fails, in both forms, and nothing is
// read past the end (the buffers are of the exact size).
TEST(CurrencyRipple, TruncatedPaymentsDoNotRead)
{
    CurrencyRipple xrp(false);
    for (const PaymentRow& p : Payments()) {
        for (size_t n = 0; n < p.signedBytes.size(); ++n)
            EXPECT_EQ(Parse(xrp, Bytes(p.signedBytes.begin(), p.signedBytes.begin() + n), true), 0u) << n;
        for (size_t n = 0; n < p.unsignedBytes.size(); ++n)
            EXPECT_EQ(Parse(xrp, Bytes(p.unsignedBytes.begin(), p.unsignedBytes.begin() + n), false), 0u) << n;
        EXPECT_EQ(Parse(xrp, p.unsignedBytes, false), p.unsignedBytes.size());
    }
}

// Hand-altered Payments: what the reader must refuse and what it must take.
TEST(CurrencyRipple, ReaderFieldRules)
{
    CurrencyRipple xrp(false);
    const Bytes base = Payments().at(0).unsignedBytes; // no tag, no last ledger sequence
    ASSERT_EQ(Parse(xrp, base, false), base.size());
    struct Case {
        const char* what;
        size_t offset;
        uint8_t value;
    } refusals[] = {
        {"not a Payment (type 1)", 2, 0x01},
        {"Flags field id", 3, 0x23},
        {"Sequence field id", 8, 0x25},
        {"Amount field id", 13, 0x62},
        {"token amount (bit 63)", 14, 0xC0},
        {"negative amount (bit 62 clear)", 14, 0x00},
        {"Fee field id", 22, 0x69},
        {"token fee", 23, 0xC0},
        {"SigningPubKey field id", 31, 0x72},
        {"key length past the data", 32, 0xC0},
        {"key length of two-byte form", 32, 0xC1},
        {"Account field id", 66, 0x82},
        {"account of 19 bytes", 67, 0x13},
        {"Destination field id", 88, 0x84},
    };
    for (const Case& c : refusals) {
        Bytes bytes = base;
        ASSERT_LT(c.offset, bytes.size());
        bytes[c.offset] = c.value;
        EXPECT_EQ(Parse(xrp, bytes, false), 0u) << c.what;
    }

    // A LastLedgerSequence (20 1B) sits between Sequence and Amount; the
    // reader takes it and the writer puts it back.
    Bytes withLedger(base.begin(), base.begin() + 13);
    const Bytes ledger = {0x20, 0x1B, 0x00, 0x00, 0x30, 0x39};
    withLedger.insert(withLedger.end(), ledger.begin(), ledger.end());
    withLedger.insert(withLedger.end(), base.begin() + 13, base.end());
    xrpPaymentS payment;
    ASSERT_EQ(CurrencyRipple::ReadPayment(withLedger.data(), withLedger.size(), false, &payment), withLedger.size());
    EXPECT_EQ(payment.lastLedgerSequence, 12345u);
    EXPECT_FALSE(payment.hasDestinationTag);
    Bytes written;
    CurrencyRipple::WritePayment(payment, written);
    EXPECT_EQ(written, withLedger);
    EXPECT_EQ(CurrencyRipple::ReadPayment(nullptr, 100, false, &payment), 0u);

    // A signed Payment whose TxnSignature is empty has nothing to identify.
    const PaymentRow signedRow = Payments().at(0);
    Bytes emptySignature(signedRow.signedBytes.begin(), signedRow.signedBytes.begin() + 66);
    ASSERT_EQ(signedRow.signedBytes[66], 0x74);
    emptySignature.push_back(0x74);
    emptySignature.push_back(0x00);
    const size_t accountAt = 68 + signedRow.signature.size();
    emptySignature.insert(emptySignature.end(), signedRow.signedBytes.begin() + static_cast<std::ptrdiff_t>(accountAt),
                          signedRow.signedBytes.end());
    EXPECT_EQ(Parse(xrp, emptySignature, true), 0u);
    uint16_t status = 0;
    TxId(xrp, emptySignature, &status);
    EXPECT_EQ(status, EC_WRONG_CHECKSUM);
}

TEST(CurrencyRipple, DestinationTagText)
{
    CurrencyRipple xrp(false);
    const std::string source = SourceOfTestKey();
    struct Case {
        const char* text;
        uint16_t status;
        const char* memo; // the tag read back
    } cases[] = {
        {nullptr, EC_NO_ERROR, ""},
        {"", EC_NO_ERROR, ""},
        {"0", EC_NO_ERROR, "0"},
        {"7", EC_NO_ERROR, "7"},
        {"0000000007", EC_NO_ERROR, "7"},
        {"4294967295", EC_NO_ERROR, "4294967295"},
        // Never the low 32 bits, never a number from other characters.
        {"4294967296", EC_WRONG_PARAMETER_VALUE, nullptr},
        {"99999999999", EC_WRONG_PARAMETER_VALUE, nullptr},
        {"00000000007", EC_WRONG_PARAMETER_VALUE, nullptr},
        {"18446744073709551616", EC_WRONG_PARAMETER_VALUE, nullptr},
        {"-1", EC_WRONG_PARAMETER_VALUE, nullptr},
        {"+7", EC_WRONG_PARAMETER_VALUE, nullptr},
        {" 7", EC_WRONG_PARAMETER_VALUE, nullptr},
        {"7 ", EC_WRONG_PARAMETER_VALUE, nullptr},
        {"7a", EC_WRONG_PARAMETER_VALUE, nullptr},
        {"0x10", EC_WRONG_PARAMETER_VALUE, nullptr},
        {"tag", EC_WRONG_PARAMETER_VALUE, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        Bytes out = {0xAA};
        generateTransactionParameters request = Request(kGenesis, 1000, 12, 1, c.text);
        ASSERT_EQ(xrp.GenerateUnsignedTransaction(source.c_str(), &out, &request, {}), c.status);
        if (c.status != EC_NO_ERROR)
            continue;
        parsedTransactionS parsed;
        ASSERT_GT(Parse(xrp, out, false, &parsed), 0u);
        EXPECT_EQ(parsed.entries.at(0).memo, c.memo);
    }
}

TEST(CurrencyRipple, XAddressDestinationAndTagText)
{
    CurrencyRipple main(false), test(true);
    const std::string source = SourceOfTestKey();
    // 64-bit tag under the reserved flag, and its 32-bit-sized sibling.
    const std::string wide = "XVLhHMPHU98es4dbozjVtdWzVrDjtV18pX8zeDrtrzn4kTD"; // tag 2^40
    const std::string seven = "XVLhHMPHU98es4dbozjVtdWzVrDjtV8zpDURx7DzBCkrQE7"; // tag 2
    struct Case {
        const char* what;
        std::string destination;
        const char* tag;
        uint16_t status;
    } cases[] = {
        {"same tag", seven, "2", EC_NO_ERROR},
        {"tag of the X-address taken", seven, nullptr, EC_NO_ERROR},
        {"other tag", seven, "3", EC_WRONG_DATA},
        {"tag text without a tag in the address", kXlsNoTag, "2", EC_WRONG_DATA},
        {"no tag at all", kXlsNoTag, "", EC_NO_ERROR},
        {"64-bit tag: never its low 32 bits", wide, nullptr, EC_WRONG_PARAMETER_VALUE},
        {"64-bit tag against a tag text", wide, "0", EC_WRONG_DATA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        generateTransactionParameters request = Request(c.destination, 5, 10, 2, c.tag);
        Bytes out;
        EXPECT_EQ(main.GenerateUnsignedTransaction(source.c_str(), &out, &request, {}), c.status);
    }
    // The network's own prefix only.
    generateTransactionParameters request = Request(kXlsTag2, 5, 10, 2, nullptr);
    Bytes out;
    EXPECT_EQ(test.GenerateUnsignedTransaction(source.c_str(), &out, &request, {}), EC_WRONG_PARAMETER_VALUE);
}

TEST(CurrencyRipple, BuilderRefusals)
{
    CurrencyRipple xrp(false);
    const std::string source = SourceOfTestKey();
    generateTransactionParameters ok = Request(kGenesis, 1000, 12, 1, nullptr);
    EXPECT_EQ(xrp.GenerateUnsignedTransaction(source.c_str(), nullptr, &ok, {}), EC_WRONG_PARAMETER_VALUE);
    Bytes out;
    EXPECT_EQ(xrp.GenerateUnsignedTransaction(source.c_str(), &out, nullptr, {}), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(xrp.GenerateUnsignedTransaction(nullptr, &out, &ok, {}), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(xrp.GenerateUnsignedTransaction("", &out, &ok, {}), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(xrp.GenerateUnsignedTransaction("rHb9CJAWyB4rj91VRWn96DkukG4bwdtyT0", &out, &ok, {}),
              EC_WRONG_PARAMETER_VALUE);

    for (const std::string& destination : {std::string(), std::string("rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTi"),
                                           std::string("TVE26TYGhfLC7tQDno7G8dGtxSkYQn49b3qD26PK7FcGSKE")}) {
        generateTransactionParameters request = Request(destination, 1000, 12, 1, nullptr);
        EXPECT_EQ(xrp.GenerateUnsignedTransaction(source.c_str(), &out, &request, {}), EC_WRONG_PARAMETER_VALUE)
            << destination;
    }
    // A destination filling all 129 bytes without a NUL is read no further.
    generateTransactionParameters unterminated = Request(kGenesis, 1000, 12, 1, nullptr);
    std::memset(unterminated.ripple.destination.address, 'r', sizeof unterminated.ripple.destination.address);
    EXPECT_EQ(xrp.GenerateUnsignedTransaction(source.c_str(), &out, &unterminated, {}), EC_WRONG_PARAMETER_VALUE);

    // Amounts and fees the 62 drop bits cannot hold are refused, not cut.
    generateTransactionParameters big = Request(kGenesis, 0x4000000000000000ull, 12, 1, nullptr);
    EXPECT_EQ(xrp.GenerateUnsignedTransaction(source.c_str(), &out, &big, {}), EC_WRONG_PARAMETER_VALUE);
    big = Request(kGenesis, 1000, 12, 1, nullptr);
    big.ripple.destination.amount[1] = 1;
    EXPECT_EQ(xrp.GenerateUnsignedTransaction(source.c_str(), &out, &big, {}), EC_WRONG_PARAMETER_VALUE);
    big = Request(kGenesis, 1000, 0x4000000000000000ull, 1, nullptr);
    EXPECT_EQ(xrp.GenerateUnsignedTransaction(source.c_str(), &out, &big, {}), EC_WRONG_PARAMETER_VALUE);
    big = Request(kGenesis, 0x3FFFFFFFFFFFFFFFull, 0x3FFFFFFFFFFFFFFFull, 1, nullptr);
    ASSERT_EQ(xrp.GenerateUnsignedTransaction(source.c_str(), &out, &big, {}), EC_NO_ERROR);
    parsedTransactionS parsed;
    ASSERT_GT(Parse(xrp, out, false, &parsed), 0u);
    EXPECT_EQ(parsed.entries.at(0).amount, uint256_t(0x3FFFFFFFFFFFFFFFull));
    EXPECT_EQ(parsed.fee, 0x3FFFFFFFFFFFFFFFull);
}

// The sequence keeps its low 32 bits; the builder replaces what the vector held.
TEST(CurrencyRipple, BuilderSequenceAndOutput)
{
    CurrencyRipple xrp(false);
    Bytes out(500, 0xAB);
    generateTransactionParameters request = Request(kGenesis, 1, 1, 0x1234567890ull, nullptr);
    ASSERT_EQ(xrp.GenerateUnsignedTransaction(SourceOfTestKey().c_str(), &out, &request, {}), EC_NO_ERROR);
    ASSERT_EQ(out.size(), 188u);
    xrpPaymentS payment;
    ASSERT_GT(CurrencyRipple::ReadPayment(out.data(), out.size(), false, &payment), 0u);
    EXPECT_EQ(payment.sequence, 0x34567890u);
    EXPECT_EQ(payment.flags, 0x80000000u);
    EXPECT_EQ(payment.signingPubKey, Bytes(33, 0));
    EXPECT_TRUE(payment.txnSignature.empty());
}

TEST(CurrencyRipple, ParseFailureLeavesRecordInvalid)
{
    CurrencyRipple xrp(false);
    parsedTransactionS parsed;
    parsed.valid = 1;
    parsed.fee = 5;
    EXPECT_EQ(Parse(xrp, Bytes{0x12, 0x00}, false, &parsed), 0u);
    EXPECT_EQ(parsed.valid, 0);
    EXPECT_EQ(parsed.fee, UINT64_MAX);
    EXPECT_EQ(xrp.ParseTransaction(nullptr, 0, nullptr, false, nullptr, uint256_t(1u), nullptr), 0u);
}

namespace {

// An exchange partner's deposit instruction signed with the Changelly test
// key: field 1 the deposit address, 2 the memo, 9 the amount sent (raw
// big-endian).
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

    const Bytes list = TSTools::RLPEncode({std::string(compact, compact + 64), std::string(payload.begin(), payload.end())},
                                          false);
    exchangeSigInfoS record{};
    record.sigType = EST_changelly;
    EXPECT_LE(list.size(), sizeof record.sigData);
    std::copy(list.begin(), list.end(), record.sigData);
    record.sigDestMultiplier = uint256_t(100000000u);
    return record;
}

} // namespace

TEST(CurrencyRipple, ExchangeCheck)
{
    CurrencyRipple xrp(false);
    const std::string source = SourceOfTestKey();
    generateTransactionParameters request = Request(kGenesis, 2500000, 12, 1, "4711");
    Bytes built;
    ASSERT_EQ(xrp.GenerateUnsignedTransaction(source.c_str(), &built, &request, {}), EC_NO_ERROR);

    const exchangeSigInfoS matching = Instruction(kGenesis, "4711", 2500000);
    parsedTransactionS parsed;
    EXPECT_GT(Parse(xrp, built, false, &parsed, &matching), 0u);
    EXPECT_EQ(parsed.valid, 1);

    struct Case {
        const char* what;
        exchangeSigInfoS record;
    } refusals[] = {
        {"other deposit address", Instruction(kXlsClassic, "4711", 2500000)},
        {"other memo", Instruction(kGenesis, "4712", 2500000)},
        {"no memo", Instruction(kGenesis, "", 2500000)},
        {"other amount", Instruction(kGenesis, "4711", 2500001)},
    };
    for (Case& c : refusals) {
        EXPECT_EQ(Parse(xrp, built, false, &parsed, &c.record), 0u) << c.what;
        EXPECT_EQ(parsed.valid, 0) << c.what;
    }
    exchangeSigInfoS broken = matching;
    broken.sigData[10] ^= 0x01;
    EXPECT_EQ(Parse(xrp, built, false, nullptr, &broken), 0u) << "signature does not verify";
    exchangeSigInfoS none{};
    none.sigType = EST_unknown; // 4: no signature
    EXPECT_GT(Parse(xrp, built, false, nullptr, &none), 0u);
}
