// CurrencyEthereum transactions: the unsigned bytes against EIP-155's example
// and python fixtures of EIP-1559 and the RLP boundary (data/evm_vectors.py),
// the read-back of unsigned and device-signed bytes with the cut length and
// id, legacy transactions signed by ethers (data/evm_unprotected.js), the
// summary the facade compares, and the decoding for display.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "devicelib/currency/CurrencyEthereum.h"
#include "devicelib/currency/tests/EvmTestSupport.h"
#include "devicelib/currency/tests/ExchangeTestKeys.h"

using namespace evmtest;

namespace {

const uint256_t kEther = uint256_t(1000000000000000000ull);
const std::string kThirtyFive = "3535353535353535353535353535353535353535";
const std::string kContract = "dAC17F958D2ee523a2206206994597C13D831ec7";
const std::string kDest = "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed";

Bytes Build(CurrencyEthereum& currency, generateTransactionParameters p, const Bytes& token = {},
            uint16_t expected = EC_NO_ERROR)
{
    Bytes out;
    EXPECT_EQ(currency.GenerateUnsignedTransaction("", &out, &p, token), expected);
    return out;
}

// The signing check the facade makes: both parses succeed and describe the
// same transaction; returns the signed length.
uint32_t SignedParseMatches(CurrencyEthereum& currency, const Bytes& unsignedBuffer, const Bytes& signedBuffer,
                            const uint256_t& multiplier = kEther, const char* tokenId = nullptr)
{
    parsedTransactionS before, after;
    const uint32_t unsignedLength = currency.ParseTransaction(unsignedBuffer.data(),
                                                              static_cast<uint32_t>(unsignedBuffer.size()), &before,
                                                              false, nullptr, multiplier, tokenId);
    EXPECT_EQ(unsignedLength, unsignedBuffer.size()) << "unsigned parse answers its length plus the 72 bytes";
    const uint32_t signedLength = currency.ParseTransaction(signedBuffer.data(),
                                                            static_cast<uint32_t>(signedBuffer.size()), &after, true,
                                                            nullptr, multiplier, tokenId);
    EXPECT_NE(signedLength, 0u);
    EXPECT_EQ(before.valid, 1);
    EXPECT_EQ(after.valid, 1);
    EXPECT_EQ(before.entries.size(), after.entries.size());
    for (size_t i = 0; i < std::min(before.entries.size(), after.entries.size()); ++i) {
        EXPECT_EQ(before.entries[i].address, after.entries[i].address);
        EXPECT_EQ(before.entries[i].amount, after.entries[i].amount);
        EXPECT_EQ(before.entries[i].operation, after.entries[i].operation);
        EXPECT_EQ(before.entries[i].memo, after.entries[i].memo);
    }
    EXPECT_EQ(before.infoLines, after.infoLines);
    EXPECT_EQ(before.detailLines, after.detailLines);
    return signedLength;
}

// Where the device's signed transaction ends, by the device's own reading.
size_t DeviceListEnd(const Bytes& signedBuffer)
{
    size_t end = 0;
    RlpItems(signedBuffer, signedBuffer.at(0) == 0x02 ? 1 : 0, &end);
    return end;
}

std::string Id(CurrencyEthereum& currency, const Bytes& bytes)
{
    char id[65] = {};
    uint32_t length = sizeof id;
    EXPECT_EQ(currency.TransactionIdFromData(bytes.data(), static_cast<uint32_t>(bytes.size()), id, &length),
              EC_NO_ERROR);
    return id;
}

std::string KeccakHex(const Bytes& bytes)
{
    uint8_t digest[32];
    TSHash::Keccak256(bytes.data(), bytes.size(), digest);
    return Upper(ToHex(Bytes(digest, digest + 32)));
}

// A currency whose transactions carry no chain id (no such chain is built in;
// the slot is the hook for one).
class NoChainIdCurrency : public CurrencyEthereum {
public:
    NoChainIdCurrency() : CurrencyEthereum(false, "OLD", 61, true) {}
    bool UsesChainIdSigning() const override { return false; }
};

} // namespace

TEST(EthereumTransaction, Eip155ExampleEndToEnd)
{
    CurrencyEthereum eth(false, "ETH", 1, true);
    generateTransactionParameters p = Request(kThirtyFive, 0);
    AmountToWords(kEther, p.evm.destination.amount);
    const Bytes unsignedBuffer = Build(eth, p);
    // The EIP's unsigned payload, then the trailer and the device's room.
    EXPECT_EQ(ToHex(unsignedBuffer), Text("eip155_unsigned_buffer"));
    const Bytes rlp = Vec("eip155_unsigned");
    EXPECT_EQ(KeccakHex(Bytes(unsignedBuffer.begin(), unsignedBuffer.begin() + rlp.size())),
              Upper(Text("eip155_hash")));

    // libsecp256k1 signs with RFC 6979 nonces, so the device's answer is the
    // EIP's signed transaction byte for byte.
    const Bytes signedBuffer = DeviceSign(unsignedBuffer);
    const Bytes eipSigned = Vec("eip155_signed");
    ASSERT_EQ(Bytes(signedBuffer.begin(), signedBuffer.begin() + eipSigned.size()), eipSigned);

    const uint32_t cut = SignedParseMatches(eth, unsignedBuffer, signedBuffer);
    EXPECT_EQ(cut, eipSigned.size());
    EXPECT_EQ(Id(eth, Bytes(signedBuffer.begin(), signedBuffer.begin() + cut)), Text("eip155_txid"));

    parsedTransactionS summary;
    eth.ParseTransaction(unsignedBuffer.data(), static_cast<uint32_t>(unsignedBuffer.size()), &summary, false, nullptr,
                         kEther, nullptr);
    ASSERT_EQ(summary.entries.size(), 1u);
    EXPECT_EQ(summary.entries[0].address, "0x" + kThirtyFive);
    EXPECT_EQ(summary.entries[0].amount, kEther);
    EXPECT_EQ(summary.entries[0].operation, "ETH");
    EXPECT_EQ(summary.entries[0].addressType, AT_errType);
    EXPECT_EQ(summary.fee, 21000u);
    EXPECT_EQ(summary.feePrice, 20000000000u);
    EXPECT_EQ(summary.maxPriorityFee, -1);
    EXPECT_EQ(summary.multiplier, kEther);
    EXPECT_EQ(summary.currencyName, "ETH");
    EXPECT_EQ(summary.size, unsignedBuffer.size() - kEvmSignatureRoom);
    EXPECT_TRUE(summary.infoLines.empty());
    EXPECT_TRUE(summary.detailLines.empty());
}

TEST(EthereumTransaction, PlainTransferItemsAndChainIdSentinels)
{
    CurrencyEthereum eth(false, "ETH", 1, true);
    const Bytes expected = Vec("plain_legacy");
    // The request keeps 0x7FFFFFFFFFFFFFFF for "own chain id"; 0x7FFFFFFF means the same.
    for (uint64_t own : {kEvmOwnChainId, kEvmOwnChainId32, uint64_t{1}}) {
        generateTransactionParameters p = Request(kThirtyFive, 0);
        p.evm.nonce = 0;
        p.evm.gasPrice = 1000000000;
        p.evm.gasLimit = 0x5208;
        p.evm.chainId = own;
        const Bytes out = Build(eth, p);
        EXPECT_EQ(Bytes(out.begin(), out.begin() + expected.size()), expected) << own;
    }

    // Another chain id is written as given and shown as a line of its own.
    generateTransactionParameters p = Request(kThirtyFive, 5);
    p.evm.chainId = 5;
    const Bytes out = Build(eth, p);
    parsedTransactionS summary;
    ASSERT_NE(eth.ParseTransaction(out.data(), static_cast<uint32_t>(out.size()), &summary, false, nullptr, kEther,
                                   nullptr),
              0u);
    EXPECT_EQ(summary.infoLines, std::vector<std::string>{"Chain ID: 5"});
}

TEST(EthereumTransaction, FeeMarketTransactions)
{
    CurrencyEthereum eth(false, "ETH", 1, true);
    // A priority fee of 0: [chain id, nonce, 0x80, max fee, gas limit, to, value, data, 0xC0].
    generateTransactionParameters p = Request(kThirtyFive, 0);
    p.evm.nonce = 0;
    p.evm.gasPrice = 1000000000;
    p.evm.gasLimit = 0x5208;
    p.evm.maxPriorityFee = 0;
    Bytes out = Build(eth, p);
    const Bytes plain = Vec("plain_type2");
    EXPECT_EQ(Bytes(out.begin(), out.begin() + plain.size()), plain);

    // The python fixture from the EIP-1559 / EIP-2718 definition.
    p = Request(kThirtyFive, 0);
    AmountToWords(uint256_t(100000000000000000ull), p.evm.destination.amount);
    p.evm.nonce = 7;
    p.evm.maxPriorityFee = 1500000000;
    p.evm.gasPrice = 30000000000ull;
    out = Build(eth, p);
    EXPECT_EQ(ToHex(out), Text("type2_unsigned_buffer"));
    const Bytes type2 = Vec("type2_unsigned");
    EXPECT_EQ(KeccakHex(Bytes(out.begin(), out.begin() + type2.size())), Upper(Text("type2_hash")));

    const Bytes signedBuffer = DeviceSign(out);
    const uint32_t cut = SignedParseMatches(eth, out, signedBuffer);
    ASSERT_EQ(cut, DeviceListEnd(signedBuffer));
    const Bytes signedTx(signedBuffer.begin(), signedBuffer.begin() + cut);
    EXPECT_EQ(signedTx[0], 0x02);
    // The id covers the type byte.
    EXPECT_EQ(Id(eth, signedTx), KeccakHex(signedTx));

    EvmTransaction tx;
    ASSERT_TRUE(eth.ReadTransaction(signedTx.data(), cut, true, &tx));
    EXPECT_EQ(tx.chainId, 1);
    EXPECT_EQ(tx.nonce, 7u);
    EXPECT_EQ(tx.maxPriorityFee, 1500000000);
    EXPECT_EQ(tx.gasPrice, 30000000000u);
    EXPECT_EQ(tx.unsignedLength, cut);
}

TEST(EthereumTransaction, ListHeaderAtThe55ByteBoundary)
{
    CurrencyEthereum eth(false, "ETH", 1, true);
    for (const auto& [name, dataLength] : {std::pair<const char*, size_t>{"boundary55", 24}, {"boundary56", 25}}) {
        SCOPED_TRACE(name);
        const Bytes data(dataLength, 0xAB);
        generateTransactionParameters p = Request(kThirtyFive, 0);
        p.evm.nonce = 0;
        p.evm.gasPrice = 1;
        p.evm.gasLimit = 0x5208;
        p.evm.data = data.data();
        p.evm.dataLength = static_cast<uint32_t>(data.size());
        p.evm.callFunction = ETHC_Unknown;
        const Bytes out = Build(eth, p);
        const Bytes expected = Vec(name);
        ASSERT_EQ(Bytes(out.begin(), out.begin() + expected.size()), expected);
        EXPECT_EQ(out[0], dataLength == 24 ? 0xF7 : 0xF8);

        EvmTransaction tx;
        ASSERT_TRUE(eth.ReadTransaction(out.data(), static_cast<uint32_t>(out.size()), false, &tx));
        EXPECT_EQ(tx.signedLength, expected.size());
        EXPECT_EQ(tx.data, data);
        EXPECT_EQ(tx.call, static_cast<int32_t>(ETHC_Unknown));
        SignedParseMatches(eth, out, DeviceSign(out), kEther);
    }
}

TEST(EthereumTransaction, BuildRefusals)
{
    CurrencyEthereum eth(false, "ETH", 1, true);
    generateTransactionParameters p = Request(kThirtyFive, 1);
    EXPECT_EQ(eth.GenerateUnsignedTransaction("", nullptr, &p, {}), EC_WRONG_PARAMETER_VALUE);

    Bytes out{1, 2, 3};
    generateTransactionParameters empty = Request("", 1);
    EXPECT_EQ(eth.GenerateUnsignedTransaction("", &out, &empty, {}), EC_WRONG_PARAMETER_VALUE);
    // A destination that does not decode would be an empty `to` (a contract
    // creation); one of 21 bytes is no account.
    for (const char* text : {"zz35353535353535353535353535353535353535", "353",
                             "413535353535353535353535353535353535353535"}) {
        generateTransactionParameters bad = Request(text, 1);
        EXPECT_EQ(eth.GenerateUnsignedTransaction("", &out, &bad, {}), EC_WRONG_PARAMETER_VALUE) << text;
    }

    // No chain-id signing: an explicit chain id is refused, the own one builds
    // the pre-EIP-155 payload (six items) and reads back with the own id.
    NoChainIdCurrency old;
    p.evm.chainId = 1;
    EXPECT_EQ(old.GenerateUnsignedTransaction("", &out, &p, {}), EC_COMMAND_NOT_ALLOWED);
    p.evm.chainId = kEvmOwnChainId32;
    ASSERT_EQ(old.GenerateUnsignedTransaction("", &out, &p, {}), EC_NO_ERROR);
    size_t listEnd = 0;
    EXPECT_EQ(RlpItems(out, 0, &listEnd).size(), 6u);
    EvmTransaction tx;
    ASSERT_TRUE(old.ReadTransaction(out.data(), static_cast<uint32_t>(out.size()), false, &tx));
    EXPECT_EQ(tx.chainId, 61);
    SignedParseMatches(old, out, DeviceSign(out));
}

// Legacy transactions signed and read by ethers (data/evm_unprotected.js).
// Signed without a chain id (v = 27 or 28, before EIP-155) a transaction has
// chain id 0 and no replay protection, and the summary and the display say
// so as they say any other chain id; a v that ethers refuses (below 27, 29 to
// 36) reads as no transaction rather than as a made-up chain.
TEST(EthereumTransaction, SignedChainIdFromVAsEthersReadsIt)
{
    std::ifstream in("data/evm_unprotected.json");
    ASSERT_TRUE(in) << "data/evm_unprotected.json";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document fixture;
    fixture.Parse(text.c_str());
    ASSERT_FALSE(fixture.HasParseError());
    CurrencyEthereum eth(false, "ETH", 1, true);

    const auto& signedTransactions = fixture["signed"].GetArray();
    ASSERT_EQ(signedTransactions.Size(), 3u);
    for (const auto& t : signedTransactions) {
        SCOPED_TRACE(t["name"].GetString());
        const Bytes raw = FromHex(t["raw"].GetString());
        const int64_t chainId = t["chainId"].GetInt64();
        EvmTransaction tx;
        ASSERT_TRUE(eth.ReadTransaction(raw.data(), static_cast<uint32_t>(raw.size()), true, &tx));
        EXPECT_EQ(tx.chainId, chainId);
        EXPECT_EQ(tx.signedLength, raw.size());

        parsedTransactionS summary;
        ASSERT_EQ(eth.ParseTransaction(raw.data(), static_cast<uint32_t>(raw.size()), &summary, true, nullptr, kEther,
                                       nullptr),
                  raw.size());
        EXPECT_EQ(summary.infoLines,
                  chainId == 1 ? std::vector<std::string>{} : std::vector<std::string>{"Chain ID: 0"});
        transactionDataS decoded;
        ASSERT_TRUE(eth.DecodeTransaction(raw.data(), static_cast<uint32_t>(raw.size()), true, &decoded));
        EXPECT_EQ(decoded.chainId, chainId);
        EXPECT_EQ(decoded.nonce, t["nonce"].GetInt64());
        EXPECT_EQ(Id(eth, raw), Upper(t["hash"].GetString()));
    }

    for (const auto& variant : fixture["v"].GetArray()) {
        const uint64_t v = variant["v"].GetUint64();
        SCOPED_TRACE("v = " + std::to_string(v));
        const Bytes raw = FromHex(variant["raw"].GetString());
        EvmTransaction tx;
        parsedTransactionS summary;
        transactionDataS decoded;
        const bool read = eth.ReadTransaction(raw.data(), static_cast<uint32_t>(raw.size()), true, &tx);
        const uint32_t parsed = eth.ParseTransaction(raw.data(), static_cast<uint32_t>(raw.size()), &summary, true,
                                                     nullptr, kEther, nullptr);
        const bool shown = eth.DecodeTransaction(raw.data(), static_cast<uint32_t>(raw.size()), true, &decoded);
        if (variant["chainId"].IsString()) {
            EXPECT_FALSE(read);
            EXPECT_EQ(parsed, 0u);
            EXPECT_FALSE(shown);
            continue;
        }
        const int64_t chainId = variant["chainId"].GetInt64();
        ASSERT_TRUE(read);
        EXPECT_EQ(tx.chainId, chainId);
        EXPECT_EQ(parsed, raw.size());
        ASSERT_TRUE(shown);
        EXPECT_EQ(decoded.chainId, chainId);
    }

    // The unsigned form carries the chain id itself, 0 included; the reader
    // keeps it as it is.
    const Bytes payload = Cat({RlpNumber(1), RlpNumber(1), RlpNumber(21000), RlpString(FromHex(kThirtyFive)),
                               RlpNumber(0), {0x80}, {0x80, 0x80, 0x80}});
    const Bytes chainZero = Cat({RlpHeader(0xC0, payload.size()), payload});
    EvmTransaction tx;
    ASSERT_TRUE(eth.ReadTransaction(chainZero.data(), static_cast<uint32_t>(chainZero.size()), false, &tx));
    EXPECT_EQ(tx.chainId, 0);
}

TEST(EthereumTransaction, ReaderRefusals)
{
    CurrencyEthereum eth(false, "ETH", 1, true);
    const Bytes good = Vec("eip155_unsigned");
    const Bytes transfer = Vec("abi_transfer");
    auto legacy = [](const Bytes& to, const Bytes& valueItem, const Bytes& data) {
        const Bytes payload = Cat({RlpNumber(1), RlpNumber(1), RlpNumber(21000), RlpString(to), valueItem,
                                   Cat({RlpHeader(0x80, data.size()), data}), RlpNumber(1), {0x80, 0x80}});
        return Cat({RlpHeader(0xC0, payload.size()), payload});
    };
    const Bytes to = FromHex(kThirtyFive);
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"one byte", {0xC0}},
        {"not a list", Cat({{0x80}, good})},
        {"list longer than the data", Bytes(good.begin(), good.end() - 1)},
        {"long list header without its length bytes", {0xF9, 0x01}},
        {"empty list", {0xC0, 0x00}},
        {"empty to (contract creation)", legacy({}, RlpNumber(0), {})},
        {"transfer call beside a value", legacy(to, RlpNumber(1), transfer)},
        {"transfer call data of 67 bytes", legacy(to, RlpNumber(0), Bytes(transfer.begin(), transfer.end() - 1))},
        {"call data of 3 bytes", legacy(to, RlpNumber(0), {0xa9, 0x05, 0x9c})},
        {"value of 33 bytes", legacy(to, Cat({{0xA1}, Bytes(33, 0xFF)}), {})},
        {"type 2 with a non-empty access list",
         FromHex("02e6018080843b9aca008252089435353535353535353535353535353535353535358080c3c20101")},
        {"type 2 without an access list",
         FromHex("02e2018080843b9aca00825208943535353535353535353535353535353535353535" "8080")},
        {"nonce of 9 bytes", [&] {
             const Bytes payload = Cat({{0x89, 1, 0, 0, 0, 0, 0, 0, 0, 0}, RlpNumber(1), RlpNumber(21000), RlpString(to),
                                        {0x80, 0x80, 0x01, 0x80, 0x80}});
             return Cat({RlpHeader(0xC0, payload.size()), payload});
         }()},
    };
    for (const Case& c : cases) {
        EvmTransaction tx;
        EXPECT_FALSE(eth.ReadTransaction(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()), false, &tx)) << c.what;
        parsedTransactionS parsed;
        parsed.valid = 1;
        parsed.fee = 5;
        EXPECT_EQ(eth.ParseTransaction(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()), &parsed, false, nullptr,
                                       kEther, nullptr),
                  0u)
            << c.what;
        EXPECT_EQ(parsed.valid, 0) << c.what;
        EXPECT_EQ(parsed.fee, UINT64_MAX) << c.what;
    }
    EvmTransaction tx;
    EXPECT_FALSE(eth.ReadTransaction(nullptr, 10, false, &tx));
}

TEST(EthereumTransaction, TokenSummaries)
{
    CurrencyEthereum eth(false, "ETH", 1, true);
    const Bytes unsignedBuffer = Vec("token_unsigned_buffer");
    const Bytes contract = FromHex(kContract);
    const uint256_t tokenAmount = (uint256_t(0xAB) << 248) | uint256_t(0x0102);
    const uint256_t sixDecimals = uint256_t(1000000u);

    auto withBlob = [&](const TokenInfo& info) {
        // Same transaction, the token blob as its first trailer record.
        const Bytes rlp(unsignedBuffer.begin(), unsignedBuffer.begin() + 0x6a);
        Bytes out = rlp;
        TSTools::AppendBlob(TokenBlob(info), out, kEvmTagTokenInfo);
        out.insert(out.end(), unsignedBuffer.begin() + 0x6a, unsignedBuffer.end());
        return out;
    };

    // No token info: the contract is shown, the amount keeps the caller's multiplier.
    parsedTransactionS s;
    ASSERT_EQ(eth.ParseTransaction(unsignedBuffer.data(), static_cast<uint32_t>(unsignedBuffer.size()), &s, false,
                                   nullptr, sixDecimals, "USDT"),
              unsignedBuffer.size());
    EXPECT_EQ(s.infoLines, std::vector<std::string>{"Contract Address:\n0x" + kContract});
    ASSERT_EQ(s.entries.size(), 1u);
    EXPECT_EQ(s.entries[0].address, "0x" + Upper(kDest));
    EXPECT_EQ(s.entries[0].amount, tokenAmount);
    EXPECT_EQ(s.entries[0].operation, "USDT");
    EXPECT_EQ(s.multiplier, sixDecimals);
    EXPECT_TRUE(s.decimalsWarnings.empty());

    // Token info of this contract: its name, its decimals, a warning when they differ.
    const Bytes good = withBlob({contract, "Tether USD", 6, 0, {}});
    ASSERT_NE(eth.ParseTransaction(good.data(), static_cast<uint32_t>(good.size()), &s, false, nullptr, kEther,
                                   "USDT"),
              0u);
    EXPECT_TRUE(s.infoLines.empty());
    EXPECT_EQ(s.entries.at(0).operation, "Tether USD");
    EXPECT_EQ(s.multiplier, sixDecimals);
    EXPECT_EQ(s.decimalsWarnings,
              std::vector<std::string>{"Decimals setting for this custom token differs from the blockchain."});
    SignedParseMatches(eth, good, DeviceSign(good), kEther, "USDT");

    // Token info naming another contract fails the summary.
    const Bytes other = withBlob({FromHex(kDest), "Tether USD", 6, 0, {}});
    EXPECT_EQ(eth.ParseTransaction(other.data(), static_cast<uint32_t>(other.size()), &s, false, nullptr, kEther,
                                   "USDT"),
              0u);
    // A blob signed with another key reads as no token info.
    Bytes wrongKey(32, 0x01);
    Bytes unverified = Bytes(unsignedBuffer.begin(), unsignedBuffer.begin() + 0x6a);
    TSTools::AppendBlob(TokenBlob({FromHex(kDest), "Fake", 6, 0, {}}, wrongKey.data()), unverified, kEvmTagTokenInfo);
    unverified.insert(unverified.end(), unsignedBuffer.begin() + 0x6a, unsignedBuffer.end());
    ASSERT_NE(eth.ParseTransaction(unverified.data(), static_cast<uint32_t>(unverified.size()), &s, false, nullptr,
                                   sixDecimals, "USDT"),
              0u);
    EXPECT_EQ(s.entries.at(0).operation, "USDT");

    // A non-fungible token: the contract line, "To:" and the token id in hexadecimal.
    const Bytes nft = withBlob({contract, "Kitties", 0, 2, {}});
    ASSERT_NE(eth.ParseTransaction(nft.data(), static_cast<uint32_t>(nft.size()), &s, false, nullptr, uint256_t(1u),
                                   nullptr),
              0u);
    EXPECT_EQ(s.infoLines, std::vector<std::string>{"Contract Address:\n0x" + kContract});
    EXPECT_TRUE(s.entries.empty());
    EXPECT_EQ(s.detailLines, (std::vector<std::string>{"To:\n0x" + Upper(kDest), "Token ID:\n0x" + tokenAmount.str(16)}));
    EXPECT_TRUE(s.decimalsWarnings.empty());
}

TEST(EthereumTransaction, RoundTripsOfEveryCall)
{
    CurrencyEthereum eth(false, "ETH", 1, true);
    const Bytes contractBytes = FromHex(kContract);
    const Bytes nftBlob = TokenBlob({contractBytes, "Kitties", 0, 2, {}});
    const Bytes tokenBlob = TokenBlob({contractBytes, "Tether USD", 6, 0, {}});
    const Bytes custom = {0xde, 0xad, 0xbe, 0xef, 0x01};
    struct Case {
        const char* what;
        EthCallE call;
        const Bytes* blob;
        std::vector<std::string> details;
        const char* warning;
    } cases[] = {
        {"coin", ETHC_None, nullptr, {}, nullptr},
        {"ERC-20 transfer", ETHC_Transfer, &tokenBlob, {}, nullptr},
        {"ERC-20 approve", ETHC_Approve, &tokenBlob,
         {"Approve:\n0x" + Upper(kDest), "Amount (Tether USD):\n0.000042"}, nullptr},
        {"ERC-721 safeTransferFrom", ETHC_SafeTransferFrom, &nftBlob, {"To:\n0x" + Upper(kDest), "Token ID:\n0x2a"},
         nullptr},
        {"custom call data", ETHC_Unknown, nullptr, {}, "Contains unknown data provided by 3rd party"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        generateTransactionParameters p = Request(kDest, 42);
        p.evm.gasLimit = 90000;
        p.evm.callFunction = static_cast<int32_t>(c.call);
        const std::string contractText = kContract;
        std::vector<uint8_t> callData;
        std::string contractOut;
        if (c.call == ETHC_Unknown) {
            p.evm.data = custom.data();
            p.evm.dataLength = static_cast<uint32_t>(custom.size());
        } else if (c.call != ETHC_None) {
            p.evm.data = reinterpret_cast<const uint8_t*>(contractText.data());
            p.evm.dataLength = static_cast<uint32_t>(contractText.size());
            ContractCallRequest request;
            request.call = static_cast<int32_t>(c.call);
            request.parameters = &p;
            request.callData = &p.evm.data;
            request.callDataLength = &p.evm.dataLength;
            request.source = "fB6916095ca1df60bB79Ce92cE3Ea74c37c5d359";
            request.destination = Upper(kDest);
            ASSERT_EQ(CurrencyEthereum::EncodeContractCall(request, &callData, &contractOut), EC_NO_ERROR);
            EXPECT_EQ(contractOut, kContract);
        }
        const Bytes unsignedBuffer = Build(eth, p, c.blob ? *c.blob : Bytes{});
        const Bytes signedBuffer = DeviceSign(unsignedBuffer);
        const uint32_t cut = SignedParseMatches(eth, unsignedBuffer, signedBuffer, uint256_t(1000000u), "TOK");
        ASSERT_EQ(cut, DeviceListEnd(signedBuffer));
        const Bytes signedTx(signedBuffer.begin(), signedBuffer.begin() + cut);
        EXPECT_EQ(Id(eth, signedTx), KeccakHex(signedTx));

        parsedTransactionS s;
        // What the facade reads: the device's whole answer, trailer records included.
        ASSERT_NE(eth.ParseTransaction(signedBuffer.data(), static_cast<uint32_t>(signedBuffer.size()), &s, true,
                                       nullptr, uint256_t(1000000u), "TOK"),
                  0u);
        EXPECT_EQ(s.detailLines, c.details);
        EXPECT_EQ(s.unknownDataWarnings.size(), c.warning ? 1u : 0u);
        if (c.warning) {
            EXPECT_EQ(s.unknownDataWarnings[0], c.warning);
        }
        if (c.call == ETHC_None || c.call == ETHC_Transfer || c.call == ETHC_Unknown) {
            ASSERT_EQ(s.entries.size(), 1u);
            EXPECT_EQ(s.entries[0].address, "0x" + Upper(kDest));
            EXPECT_EQ(s.entries[0].amount, uint256_t(42u));
            // Without token info the caller's token identifier names the amount.
            EXPECT_EQ(s.entries[0].operation, c.call == ETHC_Transfer ? "Tether USD" : "TOK");
        }
    }
}

TEST(EthereumTransaction, ExchangeRecordMustMatchTheEntry)
{
    CurrencyEthereum eth(false, "ETH", 1, true);
    // Changelly's signed instruction: field 1 the deposit address, field 9 the amount (256).
    auto record = [](const std::string& depositAddress) {
        std::vector<uint8_t> payload;
        auto field = [&](int number, const std::string& value) {
            payload.push_back(static_cast<uint8_t>(number << 3 | 2));
            payload.push_back(static_cast<uint8_t>(value.size()));
            payload.insert(payload.end(), value.begin(), value.end());
        };
        field(1, depositAddress);
        field(9, std::string("\x01\x00", 2));
        uint8_t digest[32];
        TSHash::Sha256(payload.data(), payload.size(), digest);
        secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
        secp256k1_ecdsa_signature sig;
        EXPECT_EQ(secp256k1_ecdsa_sign(ctx, &sig, digest, ExchangeTestKeys::kChangellyPrivateKey, nullptr, nullptr),
                  1);
        std::vector<uint8_t> signature(64);
        secp256k1_ecdsa_signature_serialize_compact(ctx, signature.data(), &sig);
        secp256k1_context_destroy(ctx);
        const std::vector<uint8_t> info = TSTools::RLPEncode(
            {std::string(signature.begin(), signature.end()), std::string(payload.begin(), payload.end())}, false);
        exchangeSigInfoS r{};
        r.sigType = EST_changelly;
        std::memcpy(r.sigData, info.data(), std::min(info.size(), sizeof r.sigData));
        r.sigDestMultiplier = uint256_t(100000000u);
        return r;
    };
    const Bytes tx = Build(eth, Request(kDest, 256));
    parsedTransactionS s;
    const exchangeSigInfoS matching = record("0x" + kDest);
    EXPECT_EQ(eth.ParseTransaction(tx.data(), static_cast<uint32_t>(tx.size()), &s, false, &matching, kEther, nullptr),
              tx.size());
    const exchangeSigInfoS elsewhere = record("0x" + kThirtyFive);
    EXPECT_EQ(eth.ParseTransaction(tx.data(), static_cast<uint32_t>(tx.size()), &s, false, &elsewhere, kEther, nullptr),
              0u);
    const Bytes otherAmount = Build(eth, Request(kDest, 257));
    EXPECT_EQ(eth.ParseTransaction(otherAmount.data(), static_cast<uint32_t>(otherAmount.size()), &s, false, &matching,
                                   kEther, nullptr),
              0u);
    exchangeSigInfoS none{};
    none.sigType = 4;
    EXPECT_EQ(eth.ParseTransaction(tx.data(), static_cast<uint32_t>(tx.size()), &s, false, &none, kEther, nullptr),
              tx.size());
}

TEST(EthereumTransaction, DecodeForDisplay)
{
    CurrencyEthereum eth(false, "ETH", 1, true);
    const Bytes token = Vec("token_unsigned_buffer");
    transactionDataS d;
    ASSERT_TRUE(eth.DecodeTransaction(token.data(), static_cast<uint32_t>(token.size()), false, &d));
    EXPECT_EQ(d.feeUnits, 60000u);
    EXPECT_EQ(d.feePrice, 1000000000u);
    EXPECT_EQ(d.nonce, 3);
    EXPECT_EQ(d.chainId, 1);
    // Transfers: the recipient with the token amount, then the call data in 64-byte pieces.
    ASSERT_EQ(d.outputs.size(), 3u);
    EXPECT_EQ(d.outputs[0].address, Upper(kDest));
    EXPECT_EQ(d.outputs[0].amount, (uint256_t(0xAB) << 248) | uint256_t(0x0102));
    EXPECT_EQ(d.outputs[0].reserved1, 0);
    EXPECT_EQ(d.outputs[0].reserved2, 0);
    EXPECT_EQ(d.outputs[0].addressType, AT_PKH);
    const std::string data = Upper(Text("abi_transfer"));
    EXPECT_EQ(d.outputs[1].address, data.substr(0, 128));
    EXPECT_EQ(d.outputs[1].amount, uint256_t(64u));
    EXPECT_EQ(d.outputs[2].address, data.substr(128));
    EXPECT_EQ(d.outputs[2].amount, uint256_t(4u));
    EXPECT_EQ(d.outputs[2].reserved1, 1);
    EXPECT_EQ(d.outputs[2].reserved2, 1);
    // Calls: the name, then the argument entry (the contract and the coin value).
    ASSERT_EQ(d.inputs.size(), 2u);
    EXPECT_EQ(d.inputs[0].operation, "ethcTransfer");
    EXPECT_EQ(d.inputs[0].reserved1, 1);
    EXPECT_EQ(d.inputs[0].reserved2, 2);
    EXPECT_EQ(d.inputs[0].addressType, AT_PKH);
    EXPECT_EQ(d.inputs[1].address, Upper(kContract));
    EXPECT_EQ(d.inputs[1].amount, uint256_t(0u));
    EXPECT_EQ(d.inputs[1].reserved2, 1);

    // Bare call data behind the tag 0xFEED0002.
    struct Case {
        const char* what;
        Bytes data;
        std::vector<std::string> names;
    } cases[] = {
        {"two bytes", {0xa9, 0x05}, {"err_ethCall"}},
        {"unknown selector", {1, 2, 3, 4, 5}, {"ethcUnknown"}},
        {"nothing", {}, {}},
        {"transferFrom", Vec("abi_transferFrom"), {"ethcTransferFrom", "FB6916095CA1DF60BB79CE92CE3EA74C37C5D359"}},
        {"safeTransferFrom", Vec("abi_safeTransferFrom"), {"ethcSafeTransferFrom", "FB6916095CA1DF60BB79CE92CE3EA74C37C5D359"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes bare = Cat({{0x02, 0x00, 0xED, 0xFE}, c.data});
        transactionDataS out;
        out.feeUnits = 77;
        ASSERT_TRUE(eth.DecodeTransaction(bare.data(), static_cast<uint32_t>(bare.size()), false, &out));
        EXPECT_EQ(out.feeUnits, 77u); // no transaction numbers
        ASSERT_EQ(out.inputs.size(), c.names.size());
        if (!c.names.empty()) {
            EXPECT_EQ(out.inputs[0].operation, c.names[0]);
        }
        if (c.names.size() == 2) {
            EXPECT_EQ(out.inputs[1].operation, c.names[1]); // the source
            EXPECT_EQ(out.inputs[1].address, "");          // no contract for bare data
            EXPECT_EQ(out.outputs[0].address, Upper(kDest));
            EXPECT_EQ(out.outputs[0].amount, uint256_t(42u));
        }
    }
    EXPECT_FALSE(eth.DecodeTransaction(token.data(), 5, false, &d));
    EXPECT_FALSE(eth.DecodeTransaction(token.data(), static_cast<uint32_t>(token.size()), false, nullptr));
}
