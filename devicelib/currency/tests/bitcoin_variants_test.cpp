// The Bitcoin-family variants: each coin's slot answers, and what they change
// in addresses, checksums, transaction ids, sequences and size estimates.
// Addresses and keys come from data/bitcoin_addresses.py (each coin's
// published version bytes and prefixes, from the definitions).

#include <gtest/gtest.h>

#include "devicelib/currency/tests/BitcoinTestSupport.h"

using namespace btctest;

namespace {

std::string Address(const std::string& coin, const std::string& net, const std::string& kind)
{
    for (const auto& f : ReadFixture("bitcoin_addresses.txt")) {
        if (f.at(0) == coin && f.at(1) == net && f.at(2) == kind)
            return f.at(3);
    }
    throw std::runtime_error("no fixture row");
}

} // namespace

TEST(BitcoinVariants, SlotAnswers)
{
    using K = std::vector<uint8_t>;
    const struct {
        const char* coin;
        K wallet, destination;
        uint8_t pkh[2], psh[2];
        const char* prefix[2];
        const char* coinName;
        uint32_t hashType;
        bool segwit, rbf, doubleParts;
        K witnessDigestKinds; // of kinds 2 to 6
    } rows[] = {
        {"BTC", {2, 3, 4}, {2, 3, 4, 5, 6}, {0, 111}, {5, 196}, {"bc", "tb"}, "Bitcoin", 1, true, true, true, {3, 4, 5}},
        {"BCH", {2, 3, 8, 9}, {2, 3, 8, 9}, {0, 111}, {5, 196}, {"bitcoincash:", "bchtest:"}, "Bitcoin", 65, false,
         false, true, {2, 3, 4, 5, 6}},
        {"LTC", {2, 3, 4}, {2, 3, 4, 5, 6}, {48, 111}, {50, 58}, {"ltc", "tltc"}, "Litecoin", 1, true, true, true,
         {3, 4, 5}},
        {"DASH", {2}, {2, 3}, {76, 140}, {16, 19}, {"", ""}, "DarkCoin", 1, false, false, true, {}},
        {"DOGE", {2}, {2, 3}, {30, 113}, {22, 196}, {"", ""}, "Dogecoin", 1, false, true, true, {}},
        {"GRS", {2, 3, 4}, {2, 3, 4, 5, 6}, {36, 111}, {5, 196}, {"grs", "tgrs"}, "GroestlCoin", 1, true, true, false,
         {3, 4, 5}},
    };
    for (const auto& r : rows) {
        for (int net = 0; net < 2; ++net) {
            SCOPED_TRACE(std::string(r.coin) + (net ? " test" : " main"));
            auto coin = MakeCoin(r.coin, net == 1);
            EXPECT_EQ(coin->Name(), r.coin);
            EXPECT_TRUE(coin->IsBuiltIn());
            EXPECT_TRUE(coin->IsUtxoCoin());
            EXPECT_FALSE(coin->IsAccountCoin());
            EXPECT_FALSE(coin->UsesEd25519());
            EXPECT_EQ(coin->WalletAddressTypes(), r.wallet);
            EXPECT_EQ(coin->DestinationAddressTypes(), r.destination);
            EXPECT_EQ(coin->PubKeyHashVersion(), r.pkh[net]);
            EXPECT_EQ(coin->ScriptHashVersion(), r.psh[net]);
            EXPECT_EQ(coin->AddressPrefix(), r.prefix[net]);
            EXPECT_EQ(coin->CoinName(), r.coinName);
            EXPECT_EQ(coin->SignatureHashType(), r.hashType);
            EXPECT_EQ(coin->SupportsSegwit(), r.segwit);
            EXPECT_EQ(coin->SignalsReplaceByFee(), r.rbf);
            EXPECT_EQ(coin->DoubleHashesDigestParts(), r.doubleParts);
            EXPECT_EQ(coin->PrivateKeyVersion(), net ? 0xEF : 0x80);
            for (uint8_t kind = 2; kind <= 6; ++kind) {
                const bool expected = std::find(r.witnessDigestKinds.begin(), r.witnessDigestKinds.end(), kind)
                                      != r.witnessDigestKinds.end();
                EXPECT_EQ(coin->UsesWitnessDigest(kind), expected) << int(kind);
            }
            // The signed estimate adds 105 bytes per input only with segwit.
            sizeParametersS p{1, 2, 0, 1, nullptr, nullptr, nullptr};
            EXPECT_EQ(coin->TransactionSize(p), r.segwit ? 350u : 245u);
            EXPECT_EQ(coin->GenerateUnsignedTransaction("x", nullptr, nullptr, {}), EC_INS_NOT_SUPPORTED);
        }
    }
}

TEST(BitcoinVariants, AddressesAcrossCoins)
{
    CurrencyBitCoin btc(false, "BTC");
    CurrencyLiteCoin ltc(false, "LTC");
    CurrencyDogeCoin doge(false, "DOGE");
    CurrencyDash dash(false, "DASH");
    CurrencyGroestlCoin grs(false, "GRS");
    // A Litecoin segwit address is Litecoin's, not Bitcoin's.
    EXPECT_EQ(ltc.AddressType(Address("LTC", "main", "4")), AT_P2WPKH);
    EXPECT_EQ(ltc.AddressType(Address("LTC", "main", "5")), AT_P2WSH);
    EXPECT_EQ(btc.AddressType(Address("LTC", "main", "4")), AT_errType);
    EXPECT_EQ(ltc.AddressType(Address("BTC", "main", "4")), AT_errType);
    // Dogecoin: version 30 is a key hash; the same hash under version 22 (its
    // script-hash byte) is refused, kind 3 not being a wallet kind.
    EXPECT_EQ(doge.AddressType(Address("DOGE", "main", "2")), AT_PKH);
    EXPECT_EQ(doge.AddressType(Address("DOGE", "main", "3")), AT_errType);
    EXPECT_EQ(dash.AddressType(Address("DASH", "main", "3")), AT_errType);
    EXPECT_EQ(dash.AddressType(Address("BTC", "main", "4")), AT_errType);
    // Groestlcoin checksums are Groestl-512 twice: its own addresses pass, the
    // same bytes with a double-SHA-256 checksum do not.
    EXPECT_EQ(grs.AddressType(Address("GRS", "main", "2")), AT_PKH);
    EXPECT_EQ(grs.AddressType(Address("GRS", "main", "3")), AT_PSH);
    EXPECT_EQ(grs.AddressType(Address("BTC", "main", "3")), AT_errType) << "version 5, SHA-256 checksum";
    EXPECT_EQ(btc.AddressType(Address("GRS", "main", "3")), AT_errType);
    // Coins without segwit write no segwit address.
    const Bytes hash(20, 0x11);
    EXPECT_EQ(dash.AddressFromHash(hash.data(), 20, AT_P2WPKH, true), "");
    EXPECT_EQ(dash.AddressToType(Address("DASH", "main", "2"), AT_P2WPKH, ""), "");
}

TEST(BitcoinVariants, BitcoinCashNormalisation)
{
    CurrencyBitCoinCash bch(false, "BCH");
    const std::string cash = Address("BCH", "main", "8");
    const std::string bare = cash.substr(12);
    EXPECT_EQ(bch.NormalizedAddress(cash), bare);
    EXPECT_EQ(bch.NormalizedAddress(bare), bare);
    // Only the exact lower-case prefix is removed.
    EXPECT_EQ(bch.NormalizedAddress(Upper(bare)), Upper(bare));
    EXPECT_EQ(bch.NormalizedAddress(Upper(cash)), Upper(cash));
    EXPECT_EQ(bch.AddressType(Upper(bare)), AT_BCHPKH);
    CurrencyBitCoinCash test(true, "BCH");
    EXPECT_EQ(test.NormalizedAddress(Address("BCH", "test", "8")), Address("BCH", "test", "8").substr(8));
    EXPECT_EQ(CurrencyBitCoin(false, "BTC").NormalizedAddress(cash), cash);
}

// The Bitcoin wiki's "Wallet import format" key: 0x80 and a double-SHA-256
// checksum on every coin but Groestlcoin, whose checksum is its own.
TEST(BitcoinVariants, PrivateKeys)
{
    const Bytes key = FromHex("0c28fca386c7a227600b2fe50b7cae11ec86d3bf1fbe471be89827e19d72aa1d");
    const std::string wif = "5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ";
    EXPECT_EQ(CurrencyDash(false, "DASH").DecodePrivateKey(wif), key);
    EXPECT_EQ(CurrencyBitCoin(false, "BTC").DecodePrivateKey(wif), key);
    EXPECT_EQ(CurrencyGroestlCoin(false, "GRS").DecodePrivateKey(wif), Bytes());
    EXPECT_EQ(CurrencyGroestlCoin(false, "GRS").DecodePrivateKey(Address("GRS", "main", "wif")), key);
    EXPECT_EQ(CurrencyBitCoin(true, "BTC").DecodePrivateKey(wif), Bytes()) << "0x80 is not the test network's";
}

TEST(BitcoinVariants, GroestlHashes)
{
    CurrencyGroestlCoin grs(false, "GRS");
    // Groestl-512 applied twice to "abc", from the from-the-definition
    // reference (../primitives/tests/data/groestl512_vectors.txt, "double:").
    const uint8_t abc[] = {'a', 'b', 'c'};
    uint8_t out[64];
    std::fill(std::begin(out), std::end(out), 0xCC);
    grs.ChecksumHash(abc, 3, out, 63);
    EXPECT_EQ(std::count(std::begin(out), std::end(out), 0xCC), 64) << "capacity 63: nothing written";
    grs.ChecksumHash(abc, 3, out, 64);
    std::string expected;
    for (const auto& row : ReadFixture("../../primitives/tests/data/groestl512_vectors.txt")) {
        if (row.at(0) == "double:616263")
            expected = row.at(1);
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ToHex(out, 64), expected);

    // Transaction ids: one SHA-256 for Groestlcoin, two for the others.
    auto finish = [&abc](const CurrencyBitCoin& coin, size_t capacity) {
        mbedtls_sha256_context ctx;
        mbedtls_sha256_init(&ctx);
        mbedtls_sha256_starts_ret(&ctx, 0);
        mbedtls_sha256_update_ret(&ctx, abc, 3);
        uint8_t id[32];
        std::fill(std::begin(id), std::end(id), 0xCC);
        coin.FinishTransactionHash(&ctx, id, capacity);
        return ToHex(id, 32);
    };
    uint8_t once[32];
    uint8_t twice[32];
    TSHash::Sha256(abc, 3, once);
    TSHash::Sha256(once, 32, twice);
    CurrencyBitCoin btc(false, "BTC");
    EXPECT_EQ(finish(grs, 32), ToHex(once, 32));
    EXPECT_EQ(finish(btc, 32), ToHex(twice, 32));
    EXPECT_EQ(finish(grs, 31), std::string(64, 'c'));
    EXPECT_EQ(finish(btc, 31), std::string(64, 'c'));

    // So a Groestlcoin transaction's id differs from Bitcoin's for the same
    // bytes: BIP 143's P2SH-P2WPKH example, hashed once.
    const auto row = ReadFixture("bip143_txids.txt").at(1);
    const Bytes tx = FromHex(row.at(3));
    char text[65];
    uint32_t length = sizeof text;
    ASSERT_EQ(grs.TransactionIdFromData(tx.data(), static_cast<uint32_t>(tx.size()), text, &length), EC_NO_ERROR);
    EXPECT_NE(std::string(text), row.at(2));
    Tx parsed = ReadBody(tx);
    const Bytes stripped = Serialize(parsed, false);
    uint8_t single[32];
    TSHash::Sha256(stripped.data(), stripped.size(), single);
    std::string display;
    for (int i = 31; i >= 0; --i)
        display += ToHex(single + i, 1);
    EXPECT_EQ(std::string(text), Upper(display));
}
