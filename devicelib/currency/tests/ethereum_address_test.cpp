// CurrencyEthereum addresses and ids: the EIP-55 examples, the text rules,
// public key to address, Keccak-256 and transaction ids, the fixed answers of
// the EVM slots and the built-in chains that differ from Ethereum.
#include <gtest/gtest.h>

#include <cstring>

#include "devicelib/currency/CurrencyBnbBsc.h"
#include "devicelib/currency/CurrencyEthereum.h"
#include "devicelib/currency/CurrencyEvmChains.h"
#include "devicelib/currency/CurrencyVelas.h"
#include "devicelib/currency/tests/EvmTestSupport.h"

using namespace evmtest;

namespace {

const CurrencyEthereum& Eth()
{
    static const CurrencyEthereum eth(false, "ETH", 1, true);
    return eth;
}

// EIP-55, "Test Cases": all caps, all lower, and normal (mixed) texts.
const char* const kEip55[] = {
    "52908400098527886E0F7030069857D2E4169EE7", "8617E340B3D01FA5F11F306F4090FD50E238070D",
    "de709f2102306220921060314715629080e2fb77", "27b1fdb04752bbc536007a920d24acb045561c26",
    "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", "fB6916095ca1df60bB79Ce92cE3Ea74c37c5d359",
    "dbF03B407c01E7cD3CBea99509d93f8DDDC8C6FB", "D1220A0cf47c7B9Be7A2E6BA89F429762e7b9aDb",
};

} // namespace

TEST(EthereumAddress, Eip55TestCases)
{
    for (const char* text : kEip55) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Eth().ChecksumAddress(TSTools::DecodeHex(text)), text);
        EXPECT_EQ(Eth().ValidatedAddress(text), text);
        EXPECT_EQ(Eth().ValidatedAddress(("0x" + std::string(text)).c_str()), text);
        EXPECT_EQ(Eth().AddressType(text), AT_PKH);
    }
}

TEST(EthereumAddress, MixedCaseWithOneLetterFlippedIsRefused)
{
    for (const char* text : {kEip55[4], kEip55[5], kEip55[6], kEip55[7]}) {
        const std::string good = text;
        for (size_t i = 0; i < good.size(); ++i) {
            const char c = good[i];
            if (!((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
                continue;
            std::string bad = good;
            bad[i] = static_cast<char>(c ^ 0x20);
            EXPECT_EQ(Eth().ValidatedAddress(bad.c_str()), "") << bad;
            EXPECT_EQ(Eth().AddressType(bad), AT_errType) << bad;
        }
        // One case only carries no checksum.
        std::string lower = good, upper = good;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(c));
        EXPECT_EQ(Eth().ValidatedAddress(lower.c_str()), lower);
        EXPECT_EQ(Eth().ValidatedAddress(Upper(upper).c_str()), Upper(upper));
    }
}

TEST(EthereumAddress, TextRules)
{
    const std::string digits = "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed";
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    } cases[] = {
        {"40 digits", digits, digits},
        {"0x and 40 lower-case digits", "0x" + digits, digits},
        {"upper-case 0X", "0X" + digits, ""},
        {"41 characters", digits + "a", ""},
        {"43 characters", "0x" + digits + "a", ""},
        {"39 characters", digits.substr(1), ""},
        {"42 characters without 0x", digits + "aa", ""},
        {"a non-hexadecimal character", digits.substr(0, 39) + "g", ""},
        {"a space", " " + digits.substr(1), ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Eth().ValidatedAddress(c.text.c_str()), c.expected) << c.what;
        EXPECT_EQ(Eth().AddressType(c.text), c.expected.empty() ? AT_errType : AT_PKH) << c.what;
    }
    EXPECT_EQ(Eth().ValidatedAddress(nullptr), "");
}

TEST(EthereumAddress, NormalizedAddressAndConversion)
{
    EXPECT_EQ(Eth().NormalizedAddress("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"),
              "5AAEB6053F3E94C9B9A09F33669435E7EF1BEAED");
    EXPECT_EQ(Eth().NormalizedAddress("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"),
              "5AAEB6053F3E94C9B9A09F33669435E7EF1BEAED");
    EXPECT_EQ(Eth().NormalizedAddress("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAe"), ""); // 41
    EXPECT_EQ(Eth().NormalizedAddress("0X5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"), "");
    // Only the length is looked at.
    EXPECT_EQ(Eth().NormalizedAddress(std::string(40, 'z')), std::string(40, 'Z'));

    EXPECT_EQ(Eth().AddressToType("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", AT_PKH, ""),
              "5AAEB6053F3E94C9B9A09F33669435E7EF1BEAED");
    EXPECT_EQ(Eth().AddressToType("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", AT_VelasLegacy, ""), "");
}

TEST(EthereumAddress, PublicKeyToAddress)
{
    for (const char* key : {"pubkey_one", "pubkey_eip155"}) {
        SCOPED_TRACE(key);
        const Bytes publicKey = Vec(key);
        const std::string expected = Text(std::string(key) + "_address");
        EXPECT_EQ(Eth().AddressFromPublicKey(publicKey, true), expected);
        std::string lower = expected;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(c));
        EXPECT_EQ(Eth().AddressFromPublicKey(publicKey, false), lower);
    }
    // The uncompressed point with its 0x04 prefix is not the argument.
    EXPECT_EQ(Eth().AddressFromPublicKey(Cat({{0x04}, Vec("pubkey_one")}), true), "");
    EXPECT_EQ(Eth().AddressFromPublicKey({}, true), "");
}

TEST(EthereumAddress, HashIsKeccak256)
{
    uint8_t out[32] = {};
    Eth().Hash(nullptr, 0, out, sizeof out);
    EXPECT_EQ(ToHex(Bytes(out, out + 32)), Text("keccak_empty"));

    const Bytes unsignedTx = Vec("eip155_unsigned");
    Eth().Hash(unsignedTx.data(), unsignedTx.size(), out, sizeof out);
    EXPECT_EQ(ToHex(Bytes(out, out + 32)), Text("eip155_hash"));

    uint8_t untouched[32];
    std::memset(untouched, 0xEE, sizeof untouched);
    Eth().Hash(unsignedTx.data(), unsignedTx.size(), untouched, 31);
    EXPECT_EQ(Bytes(untouched, untouched + 32), Bytes(32, 0xEE));
}

TEST(EthereumAddress, PrivateKeyChecksumUsesKeccak)
{
    // Base58Check with version 0x80 and a Keccak-256 checksum (slot 20 calls slot 13).
    Bytes body(33, 0x11);
    body[0] = 0x80;
    uint8_t digest[32];
    TSHash::Keccak256(body.data(), body.size(), digest);
    const Bytes keccakKey = Cat({body, Bytes(digest, digest + 4)});
    EXPECT_EQ(Eth().DecodePrivateKey(TSTools::EncodeBase58(keccakKey, B58_bitcoin)), Bytes(32, 0x11));

    uint8_t first[32], second[32];
    TSHash::Sha256(body.data(), body.size(), first);
    TSHash::Sha256(first, 32, second);
    const Bytes bitcoinKey = Cat({body, Bytes(second, second + 4)});
    EXPECT_TRUE(Eth().DecodePrivateKey(TSTools::EncodeBase58(bitcoinKey, B58_bitcoin)).empty());
}

TEST(EthereumAddress, TransactionId)
{
    CurrencyEthereum eth(false, "ETH", 1, true);
    const Bytes signedTx = Vec("eip155_signed");
    char id[65];
    uint32_t length = sizeof id;
    ASSERT_EQ(eth.TransactionIdFromData(signedTx.data(), static_cast<uint32_t>(signedTx.size()), id, &length),
              EC_NO_ERROR);
    EXPECT_EQ(std::string(id), Text("eip155_txid"));
    EXPECT_EQ(length, 65u);

    // A buffer of 64 characters has no room for the NUL: nothing but the length is written.
    char small[64];
    std::memset(small, 'x', sizeof small);
    length = sizeof small;
    EXPECT_EQ(eth.TransactionIdFromData(signedTx.data(), static_cast<uint32_t>(signedTx.size()), small, &length),
              EC_WRONG_LENGTH);
    EXPECT_EQ(length, 65u);
    EXPECT_EQ(std::string(small, sizeof small), std::string(64, 'x'));

    EXPECT_EQ(eth.TransactionIdFromData(signedTx.data(), 1, id, nullptr), EC_WRONG_PARAMETER_VALUE);
}

TEST(EthereumAddress, FixedAnswersOfTheSlots)
{
    CurrencyEthereum eth(false, "ETH", 1, true);
    EXPECT_FALSE(eth.IsUtxoCoin());
    EXPECT_TRUE(eth.IsAccountCoin());
    EXPECT_FALSE(eth.UsesEd25519());
    EXPECT_EQ(eth.TransactionSize(sizeParametersS{}), 0u);
    EXPECT_EQ(eth.WalletAddressTypes(), std::vector<uint8_t>{AT_PKH});
    EXPECT_EQ(eth.DestinationAddressTypes(), std::vector<uint8_t>{AT_PKH});
    EXPECT_TRUE(eth.UsesChainIdSigning());
    EXPECT_EQ(eth.BridgeContractAddress(), "");
    EXPECT_EQ(eth.BridgeWalletType(), 0xFFFFFFFFu);
    EXPECT_EQ(eth.BridgeAddressToHex(Text("bnb_recipient")), "");
    EXPECT_EQ(eth.HexToBridgeAddress("751e76e8199196d454941c45d1b3a323f1433bd6"), "");
    EXPECT_TRUE(eth.IsBuiltIn());
    EXPECT_FALSE(CurrencyEthereum(false, "MYNET", 7777, false).IsBuiltIn());
}

TEST(EthereumAddress, CallSelectorsAreKeccakOfTheSignatures)
{
    const struct {
        EthCallE call;
        const char* vector;
    } calls[] = {{ETHC_Transfer, "selector_transfer"},
                 {ETHC_Approve, "selector_approve"},
                 {ETHC_TransferFrom, "selector_transferFrom"},
                 {ETHC_SafeTransferFrom, "selector_safeTransferFrom"},
                 {ETHC_TransferOut, "selector_transferOut"}};
    for (const auto& c : calls)
        EXPECT_EQ(static_cast<uint32_t>(c.call), std::stoul(Text(c.vector), nullptr, 16)) << c.vector;

    const std::vector<uint32_t> ethereumCalls = {ETHC_Transfer, ETHC_Approve, ETHC_TransferFrom,
                                                 ETHC_SafeTransferFrom};
    EXPECT_EQ(Eth().SupportedCalls(), ethereumCalls);
}

TEST(EthereumAddress, BuiltInChainsDifferOnlyWhereTheyShould)
{
    const CurrencyPolygon polygon(false, "POL", 137, true);
    const CurrencyHuobi huobi(false, "HT", 128, true);
    const CurrencyFantom fantom(false, "FTM", 250, true);
    const CurrencyCronos cronos(false, "CRO", 25, true);
    const CurrencyAvalanche avalanche(false, "AVAX", 43114, true);
    const CurrencyBnbBsc bsc(false, "BNB", 56, true);
    const CurrencyVelas velas(false, "VLX", 106, true);
    const struct {
        const CurrencyEthereum* currency;
        const char* name;
        uint64_t chainId;
    } chains[] = {{&polygon, "POL", 137}, {&huobi, "HT", 128},  {&fantom, "FTM", 250}, {&cronos, "CRO", 25},
                  {&avalanche, "AVAX", 43114}, {&bsc, "BNB", 56}, {&velas, "VLX", 106}};
    for (const auto& chain : chains) {
        SCOPED_TRACE(chain.name);
        EXPECT_EQ(chain.currency->Name(), chain.name);
        EXPECT_EQ(chain.currency->ChainId(), chain.chainId);
        const bool isBsc = chain.currency == &bsc;
        EXPECT_EQ(chain.currency->BridgeWalletType(), isBsc ? uint32_t{WT_bnb} : 0xFFFFFFFFu);
        EXPECT_EQ(chain.currency->BridgeContractAddress(),
                  isBsc ? "0000000000000000000000000000000000001004" : "");
        EXPECT_EQ(chain.currency->SupportedCalls().size(), isBsc ? 5u : 4u);
        EXPECT_EQ(chain.currency->AddressType(kEip55[4]), AT_PKH);
    }
    EXPECT_EQ(bsc.SupportedCalls().back(), static_cast<uint32_t>(ETHC_TransferOut));
}
