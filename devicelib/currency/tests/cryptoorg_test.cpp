// Crypto.org: account addresses and SignDoc / TxRaw bytes against a
// from-the-definition python (data/cryptoorg_vectors.py: Bech32 of
// RIPEMD-160(SHA-256(key)), hand-encoded Cosmos SDK protobuf messages),
// read-back of the unsigned SignDoc and of the TxRaw that a stand-in device
// makes, ids, and the refusals.
#include <gtest/gtest.h>

#include <secp256k1.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "devicelib/currency/CurrencyCryptoOrg.h"
#include "devicelib/currency/tests/ExchangeTestKeys.h"
#include "shared/hash/Hashes.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes FromHex(const std::string& hex)
{
    if (hex == "-")
        return {};
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::vector<std::vector<std::string>> FixtureRows(const std::string& kind)
{
    std::ifstream in("data/cryptoorg_vectors.txt");
    EXPECT_TRUE(in.good());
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

// --- protobuf written here, field by field (Protocol Buffers encoding guide)

void Varint(Bytes& out, uint64_t v)
{
    for (; v >= 0x80; v >>= 7)
        out.push_back(static_cast<uint8_t>(v | 0x80));
    out.push_back(static_cast<uint8_t>(v));
}

Bytes Ld(int field, const Bytes& payload)
{
    Bytes out;
    Varint(out, static_cast<uint64_t>(field) << 3 | 2);
    Varint(out, payload.size());
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}
Bytes Ld(int field, const std::string& text) { return Ld(field, Bytes(text.begin(), text.end())); }

Bytes Vi(int field, uint64_t value)
{
    Bytes out;
    Varint(out, static_cast<uint64_t>(field) << 3);
    Varint(out, value);
    return out;
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The fields of a SignDoc, each of which a refusal case changes.
struct Doc {
    std::string from = "cro1w508d6qejxtdg4y5r3zarvary0c5xw7kzxlrnf";
    std::string to = "cro1q6hag67dl53wl99vzg42z8eyzfz2xlkvgcw92a";
    std::string msgType = "/cosmos.bank.v1beta1.MsgSend";
    std::string amount = "1000";
    Bytes secondMessage;
    bool memo = true;
    bool timeout = true;
    std::string keyType = "/cosmos.crypto.secp256k1.PubKey";
    Bytes key = FromHex("0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798");
    uint64_t mode = 1;
    std::string feeDenom = "basecro";
    std::string fee = "5000";
    Bytes msgSendTrailer;

    Bytes Body() const
    {
        const Bytes coin = Cat({Ld(1, std::string("basecro")), Ld(2, amount)});
        const Bytes msgSend = Cat({Ld(1, from), Ld(2, to), Ld(3, coin), msgSendTrailer});
        const Bytes any = Cat({Ld(1, msgType), Ld(2, msgSend)});
        return Cat({Ld(1, any), secondMessage, memo ? Ld(2, std::string("hi")) : Bytes{}, timeout ? Vi(3, 9) : Bytes{}});
    }
    Bytes Auth() const
    {
        const Bytes keyAny = Cat({Ld(1, keyType), Ld(2, Ld(1, key))});
        const Bytes signer = Cat({Ld(1, keyAny), Ld(2, Ld(1, Vi(1, mode))), Vi(3, 4)});
        const Bytes feeMsg = Cat({Ld(1, Cat({Ld(1, feeDenom), Ld(2, fee)})), Vi(2, 200000)});
        return Cat({Ld(1, signer), Ld(2, feeMsg)});
    }
    Bytes SignDoc() const { return Cat({Ld(1, Body()), Ld(2, Auth()), Ld(3, std::string("chain")), Vi(4, 8)}); }
};

// What the device returns for a SignDoc: a TxRaw of the same body and auth
// info bytes and the 64-byte signature.
Bytes DeviceSign(const Bytes& unsignedTx, const Bytes& signature)
{
    // Two length-delimited fields; lengths below 2^14 in these tests.
    size_t p = 0;
    for (int field = 0; field < 2; ++field) {
        ++p;
        size_t length = unsignedTx[p] & 0x7f;
        if (unsignedTx[p++] & 0x80)
            length |= size_t(unsignedTx[p++]) << 7;
        p += length;
    }
    return Cat({Bytes(unsignedTx.begin(), unsignedTx.begin() + p), Ld(3, signature)});
}

generateTransactionParameters Request(const std::string& to, const uint256_t& amount, const std::string& denom,
                                      uint64_t account, uint64_t sequence, uint64_t gas, uint64_t fee,
                                      const std::string& memo, const std::string& chainId, uint64_t timeout)
{
    generateTransactionParameters r{};
    std::strncpy(r.cryptoOrg.destination.address, to.c_str(), sizeof r.cryptoOrg.destination.address - 1);
    AmountToWords(amount, r.cryptoOrg.destination.amount);
    std::strncpy(r.cryptoOrg.currencyAddress, denom.c_str(), sizeof r.cryptoOrg.currencyAddress - 1);
    r.cryptoOrg.accountNumber = account;
    r.cryptoOrg.nonce = sequence;
    r.cryptoOrg.gasLimit = gas;
    r.cryptoOrg.gasPrice = fee;
    // The texts live as long as the test's strings.
    r.cryptoOrg.memo = memo.c_str();
    r.cryptoOrg.chainId = chainId.c_str();
    r.cryptoOrg.timeOutBlock = timeout;
    return r;
}

uint32_t Parse(CurrencyCryptoOrg& c, const Bytes& data, bool isSigned, parsedTransactionS* parsed = nullptr,
               const exchangeSigInfoS* exchange = nullptr)
{
    return c.ParseTransaction(data.data(), static_cast<uint32_t>(data.size()), parsed, isSigned, exchange,
                              uint256_t(100000000u), nullptr);
}

} // namespace

TEST(CryptoOrgAddress, KeysAndAddresses)
{
    CurrencyCryptoOrg main(false), test(true);
    EXPECT_EQ(main.Name(), "CRO");
    EXPECT_EQ(test.Name(), "CRO-T");
    EXPECT_EQ(main.AddressPrefix(), "cro");
    EXPECT_EQ(test.AddressPrefix(), "tcro");
    EXPECT_EQ(main.Denomination(), "basecro");
    EXPECT_EQ(test.Denomination(), "basetcro");
    EXPECT_FALSE(main.IsUtxoCoin());
    EXPECT_TRUE(main.IsAccountCoin());
    EXPECT_FALSE(main.UsesEd25519());
    EXPECT_EQ(main.WalletAddressTypes(), std::vector<uint8_t>{AT_B32});
    EXPECT_EQ(main.DestinationAddressTypes(), std::vector<uint8_t>{AT_B32});
    uint32_t size = 0;
    sizeParametersS parameters{};
    parameters.sizeResult = &size;
    EXPECT_EQ(main.TransactionSize(parameters), 512u);
    EXPECT_EQ(size, 512u);

    const auto rows = FixtureRows("address");
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row[3]);
        CurrencyCryptoOrg& c = row[1] == "cro" ? main : test;
        CurrencyCryptoOrg& other = row[1] == "cro" ? test : main;
        const Bytes key = FromHex(row[2]);
        const std::string& address = row[3];
        const std::string base64 = TSTools::Base64Encode(key);
        ASSERT_EQ(base64.size(), 44u);

        EXPECT_EQ(c.AddressFromKey(key), address);
        EXPECT_EQ(c.AddressType(address), AT_B32);
        EXPECT_EQ(c.ValidatedAddress(address.c_str()), address);
        EXPECT_EQ(c.AddressType(base64), AT_Base);
        EXPECT_EQ(c.ValidatedAddress(base64.c_str()), base64);
        EXPECT_EQ(c.AddressToType(base64, AT_B32, ""), address);
        EXPECT_EQ(c.AddressToType(address, AT_B32, ""), address);
        EXPECT_EQ(c.AddressToType(address, AT_Base, ""), "");
        EXPECT_EQ(c.AddressToType(base64, AT_PKH, ""), "");
        // The other network's prefix.
        EXPECT_EQ(other.AddressType(address), AT_errType);
        EXPECT_EQ(other.ValidatedAddress(address.c_str()), "");

        // A 20-byte key hash is encoded as it is.
        uint8_t sha[32], hash[20];
        TSHash::Sha256(key.data(), key.size(), sha);
        TSHash::Ripemd160(sha, 32, hash);
        EXPECT_EQ(c.AddressFromKey(Bytes(hash, hash + 20)), address);

        std::string broken = address;
        broken.back() = broken.back() == 'q' ? 'p' : 'q';
        EXPECT_EQ(c.AddressType(broken), AT_errType);
    }
    EXPECT_EQ(main.AddressFromKey(Bytes(32, 1)), "");
    EXPECT_EQ(main.AddressFromKey({}), "");
    // BIP 173's example program under "cro": the same 20 bytes as G's key hash.
    EXPECT_EQ(main.AddressType("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4"), AT_errType);
    // 32 bytes of Base64 are no key.
    EXPECT_EQ(main.AddressType(TSTools::Base64Encode(Bytes(32, 2))), AT_errType);
    EXPECT_EQ(main.ValidatedAddress(nullptr), "");
}

// The SignDoc is the python-written one followed by 64 zero bytes; it reads
// back; the device's TxRaw is the python-written one, reads back to the same
// entry and has the python-computed id.
TEST(CryptoOrgTransaction, BuildReadBackAndSignedForm)
{
    const auto rows = FixtureRows("tx");
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row[1]);
        CurrencyCryptoOrg c(row[2] == "test");
        const std::string denom = row[5] == "-" ? "" : row[5];
        const uint256_t amount(row[6]);
        const Bytes memoBytes = FromHex(row[11]);
        const std::string memo(memoBytes.begin(), memoBytes.end());
        const std::string chainId = row[12];
        generateTransactionParameters request =
            Request(row[4], amount, denom, std::stoull(row[7]), std::stoull(row[8]), std::stoull(row[9]),
                    std::stoull(row[10]), memo, chainId, std::stoull(row[13]));
        const Bytes signDoc = FromHex(row[14]);
        const Bytes txRaw = FromHex(row[15]);

        Bytes out{0xAA};
        ASSERT_EQ(c.GenerateUnsignedTransaction(row[3].c_str(), &out, &request, {}), EC_NO_ERROR);
        Bytes expected = signDoc;
        expected.insert(expected.end(), 64, 0x00);
        ASSERT_EQ(out, expected);

        parsedTransactionS before;
        EXPECT_EQ(Parse(c, out, false, &before), signDoc.size() + 64);
        ASSERT_EQ(before.valid, 1);
        ASSERT_EQ(before.entries.size(), 1u);
        EXPECT_EQ(before.entries[0].address, row[4]);
        EXPECT_EQ(before.entries[0].amount, amount);
        EXPECT_EQ(before.entries[0].operation, denom.empty() ? "CRO" : denom);
        EXPECT_EQ(before.entries[0].memo, memo);
        EXPECT_EQ(before.entries[0].addressType, AT_errType);
        EXPECT_EQ(before.fee, std::stoull(row[10]));
        EXPECT_EQ(before.feePrice, 1u);
        EXPECT_EQ(before.multiplier, uint256_t(0u));
        EXPECT_EQ(before.size, signDoc.size());
        EXPECT_EQ(before.currencyName, c.Name());
        const std::optional<CryptoOrgTransaction> read = c.ParseCryptoOrgTransaction(out.data(), out.size(), false);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->chainId, chainId);
        EXPECT_EQ(read->accountNumber, std::stoull(row[7]));
        EXPECT_EQ(read->sequence, std::stoull(row[8]));
        EXPECT_EQ(read->gasLimit, std::stoull(row[9]));
        EXPECT_EQ(read->timeoutHeight, std::stoull(row[13]));
        EXPECT_EQ(TSTools::Base64Encode(read->publicKey), row[3]);

        const Bytes signedTx = DeviceSign(out, Bytes(64, 0x11));
        ASSERT_EQ(signedTx, txRaw);
        parsedTransactionS after;
        EXPECT_EQ(Parse(c, signedTx, true, &after), txRaw.size());
        ASSERT_EQ(after.entries.size(), 1u);
        EXPECT_EQ(after.entries[0].address, before.entries[0].address);
        EXPECT_EQ(after.entries[0].amount, before.entries[0].amount);
        EXPECT_EQ(after.entries[0].operation, before.entries[0].operation);
        EXPECT_EQ(after.entries[0].memo, before.entries[0].memo);
        EXPECT_EQ(after.fee, before.fee);
        // Anything behind the TxRaw is not part of it.
        Bytes longer = signedTx;
        longer.insert(longer.end(), {1, 2, 3});
        EXPECT_EQ(Parse(c, longer, true), txRaw.size());
        // The encoder writes the same TxRaw from the record.
        CryptoOrgTransaction withSignature = *c.ParseCryptoOrgTransaction(signedTx.data(), signedTx.size(), true);
        EXPECT_EQ(withSignature.signature, Bytes(64, 0x11));
        EXPECT_EQ(c.EncodeCryptoOrgTransaction(withSignature, false), txRaw);

        char id[65];
        uint32_t length = sizeof id;
        ASSERT_EQ(c.TransactionIdFromData(txRaw.data(), static_cast<uint32_t>(txRaw.size()), id, &length),
                  EC_NO_ERROR);
        EXPECT_EQ(length, 65u);
        EXPECT_EQ(std::string(id), row[16]);

        // Each form is refused by the other form's reader, and every cut.
        EXPECT_EQ(Parse(c, signedTx, false), 0u);
        for (size_t n = 0; n < signDoc.size(); ++n)
            EXPECT_EQ(Parse(c, Bytes(out.begin(), out.begin() + n), false), 0u) << n;
    }
}

TEST(CryptoOrgTransaction, TransactionIdBuffer)
{
    CurrencyCryptoOrg c(false);
    const uint8_t abc[] = {'a', 'b', 'c'};
    char id[65];
    uint32_t length = 64;
    EXPECT_EQ(c.TransactionIdFromData(abc, 3, id, &length), EC_WRONG_LENGTH);
    EXPECT_EQ(length, 65u);
    length = 65;
    ASSERT_EQ(c.TransactionIdFromData(abc, 3, id, &length), EC_NO_ERROR);
    // FIPS 180-2, appendix B.1.
    EXPECT_STREQ(id, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

TEST(CryptoOrgTransaction, BuildRefusals)
{
    CurrencyCryptoOrg c(false);
    const std::string key = "Anm+Zn753LusVaBilc6HCwcCm/zbLc4o2VnygVsW+BeY";
    const std::string memo, chain = "crypto-org-chain-mainnet-1";
    const std::string to = "cro1q6hag67dl53wl99vzg42z8eyzfz2xlkvgcw92a";
    generateTransactionParameters request = Request(to, uint256_t(1u), "", 1, 1, 1, 1, memo, chain, 0);
    Bytes out{0xAA};
    EXPECT_EQ(c.GenerateUnsignedTransaction(key.c_str(), nullptr, &request, {}), EC_WRONG_PARAMETER_VALUE);
    const struct {
        const char* why;
        std::string source, destination;
    } cases[] = {
        {"key of 32 bytes", TSTools::Base64Encode(Bytes(32, 2)), to},
        {"key not Base64", "not a key", to},
        {"destination on the test network", key, "tcro1q6hag67dl53wl99vzg42z8eyzfz2xlkvxd8p2v"},
        {"destination with a broken checksum", key, "cro1q6hag67dl53wl99vzg42z8eyzfz2xlkvgcw92q"},
        {"destination a public key", key, key},
        {"no destination", key, ""},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.why);
        generateTransactionParameters r = Request(cs.destination, uint256_t(1u), "", 1, 1, 1, 1, memo, chain, 0);
        out = {0xAA};
        EXPECT_EQ(c.GenerateUnsignedTransaction(cs.source.c_str(), &out, &r, {}), EC_WRONG_PARAMETER_VALUE);
        EXPECT_EQ(out, Bytes{0xAA});
    }
    // Null texts are empty texts.
    request.cryptoOrg.memo = nullptr;
    request.cryptoOrg.chainId = nullptr;
    ASSERT_EQ(c.GenerateUnsignedTransaction(key.c_str(), &out, &request, {}), EC_NO_ERROR);
    const auto read = c.ParseCryptoOrgTransaction(out.data(), out.size(), false);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->memo, "");
    EXPECT_EQ(read->chainId, "");
}

// The reader's refusals, each on a SignDoc that differs from a good one in
// one place.
TEST(CryptoOrgTransaction, ReaderRefusals)
{
    CurrencyCryptoOrg c(false);
    const Doc good;
    ASSERT_GT(Parse(c, good.SignDoc(), false), 0u);

    const Bytes secondMessage = Ld(1, Cat({Ld(1, good.msgType), Ld(2, Bytes{})}));
    const struct {
        const char* why;
        Doc doc;
    } cases[] = {
        {"another message type", [] { Doc d; d.msgType = "/cosmos.bank.v1beta1.MsgMultiSend"; return d; }()},
        {"a second message", [&] { Doc d; d.secondMessage = secondMessage; return d; }()},
        {"no memo", [] { Doc d; d.memo = false; return d; }()},
        {"no timeout height", [] { Doc d; d.timeout = false; return d; }()},
        {"another key type", [] { Doc d; d.keyType = "/cosmos.crypto.ed25519.PubKey"; return d; }()},
        {"a key of 32 bytes", [] { Doc d; d.key.pop_back(); return d; }()},
        {"sign mode 127 (amino JSON)", [] { Doc d; d.mode = 127; return d; }()},
        {"fee in another denomination", [] { Doc d; d.feeDenom = "basetcro"; return d; }()},
        {"fee of 2^64", [] { Doc d; d.fee = "18446744073709551616"; return d; }()},
        {"fee not decimal", [] { Doc d; d.fee = "5e3"; return d; }()},
        {"amount not decimal", [] { Doc d; d.amount = "-1"; return d; }()},
        {"amount empty", [] { Doc d; d.amount = ""; return d; }()},
        {"amount above 2^256",
         [] { Doc d; d.amount = "115792089237316195423570985008687907853269984665640564039457584007913129639936"; return d; }()},
        {"a field behind the MsgSend's coin", [] { Doc d; d.msgSendTrailer = Vi(4, 1); return d; }()},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.why);
        const Bytes doc = cs.doc.SignDoc();
        EXPECT_EQ(Parse(c, doc, false), 0u);
    }

    // The largest amount and fee that fit.
    Doc largest;
    largest.amount = "115792089237316195423570985008687907853269984665640564039457584007913129639935";
    largest.fee = "18446744073709551615";
    parsedTransactionS parsed;
    ASSERT_GT(Parse(c, largest.SignDoc(), false, &parsed), 0u);
    EXPECT_EQ(parsed.entries[0].amount, ~uint256_t(0u));
    EXPECT_EQ(parsed.fee, UINT64_MAX);

    // Shorter than 100 bytes, not starting with field 1, an empty body.
    Bytes doc = good.SignDoc();
    EXPECT_EQ(Parse(c, Bytes(doc.begin(), doc.begin() + 99), false), 0u);
    Bytes wrongStart = doc;
    wrongStart[0] = 0x12;
    EXPECT_EQ(Parse(c, wrongStart, false), 0u);
    EXPECT_EQ(Parse(c, Cat({Ld(1, Bytes{}), Ld(2, good.Auth()), Ld(3, std::string("chain")), Vi(4, 8),
                            Bytes(64, 0)}),
                    false),
              0u);
    // A body length beyond the data.
    Bytes overlong = doc;
    overlong[1] = 0x7f;
    overlong[2] = 0x7f;
    EXPECT_EQ(Parse(c, overlong, false), 0u);

    parsed.valid = 1;
    EXPECT_EQ(Parse(c, Bytes(120, 0), false, &parsed), 0u);
    EXPECT_EQ(parsed.valid, 0);
    EXPECT_EQ(parsed.fee, UINT64_MAX);
    EXPECT_EQ(c.ParseTransaction(nullptr, 200, nullptr, false, nullptr, uint256_t(0u), nullptr), 0u);
}

// Lengths come from the sizes: a destination of 128 characters or more needs
// a two-byte length, and so does every message around it.
TEST(CryptoOrgTransaction, LongDestinationLengths)
{
    CurrencyCryptoOrg c(false);
    CryptoOrgTransaction tx;
    tx.destination = std::string(130, 'x');
    tx.denomination = "basecro";
    tx.amount = uint256_t(5u);
    tx.publicKey = FromHex("0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798");
    tx.chainId = "c";
    const Bytes doc = c.EncodeCryptoOrgTransaction(tx, true);
    const auto read = c.ParseCryptoOrgTransaction(doc.data(), doc.size(), false);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->destination, tx.destination);
    EXPECT_EQ(read->parsedLength, doc.size());
}

TEST(CryptoOrgTransaction, ExchangeRecord)
{
    CurrencyCryptoOrg c(false);
    const Doc doc; // 1000 basecro to `doc.to` with memo "hi"
    const Bytes signDoc = doc.SignDoc();

    auto record = [](const std::string& deposit, const std::string& memo, const Bytes& amount) {
        Bytes payload = Cat({Ld(1, deposit), Ld(2, memo), Ld(9, amount)});
        uint8_t digest[32];
        TSHash::Sha256(payload.data(), payload.size(), digest);
        secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
        secp256k1_ecdsa_signature sig;
        EXPECT_EQ(secp256k1_ecdsa_sign(ctx, &sig, digest, ExchangeTestKeys::kChangeNowPrivateKey, nullptr, nullptr),
                  1);
        Bytes compact(64);
        secp256k1_ecdsa_signature_serialize_compact(ctx, compact.data(), &sig);
        secp256k1_context_destroy(ctx);
        const std::vector<uint8_t> list = TSTools::RLPEncode(
            {std::string(compact.begin(), compact.end()), std::string(payload.begin(), payload.end())}, false);
        exchangeSigInfoS r{};
        r.sigType = EST_changeNow;
        std::copy(list.begin(), list.end(), r.sigData);
        r.sigDestMultiplier = uint256_t(1000000u);
        return r;
    };
    const Bytes amount1000 = {0x03, 0xE8};
    const exchangeSigInfoS matching = record(doc.to, "hi", amount1000);
    parsedTransactionS parsed;
    EXPECT_GT(Parse(c, signDoc, false, &parsed, &matching), 0u);
    EXPECT_EQ(parsed.valid, 1);
    const exchangeSigInfoS refused[] = {
        record(doc.from, "hi", amount1000),
        record(doc.to, "ho", amount1000),
        record(doc.to, "hi", {0x03, 0xE9}),
    };
    for (const auto& r : refused) {
        parsed.valid = 1;
        EXPECT_EQ(Parse(c, signDoc, false, &parsed, &r), 0u);
        EXPECT_EQ(parsed.valid, 0);
    }
}
