// Bitcoin-family addresses: classification, validation, conversion and the
// hash <-> address helpers, against addresses made independently from each
// coin's definition (data/bitcoin_addresses.py) and public examples.

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "devicelib/currency/Bech32.h"
#include "devicelib/currency/CashAddr.h"
#include "devicelib/currency/tests/BitcoinTestSupport.h"

using namespace btctest;

namespace {

struct Row {
    std::string coin, net, kind, address, payload;
};

std::vector<Row> Addresses()
{
    std::vector<Row> rows;
    for (const auto& f : ReadFixture("bitcoin_addresses.txt"))
        rows.push_back({f.at(0), f.at(1), f.at(2), f.at(3), f.at(4)});
    return rows;
}

const Row& Find(const std::string& coin, const std::string& net, const std::string& kind)
{
    static const std::vector<Row> rows = Addresses();
    auto it = std::find_if(rows.begin(), rows.end(),
                           [&](const Row& r) { return r.coin == coin && r.net == net && r.kind == kind; });
    if (it == rows.end())
        throw std::runtime_error("no fixture row " + coin + " " + net + " " + kind);
    return *it;
}

Bytes Hash160(const Bytes& data)
{
    uint8_t sha[32];
    uint8_t out[20];
    TSHash::Sha256(data.data(), data.size(), sha);
    TSHash::Ripemd160(sha, 32, out);
    return Bytes(out, out + 20);
}

} // namespace

// Bitcoin wiki, "Technical background of version 1 Bitcoin addresses": the
// uncompressed key of the older revision of the page gives
// 16UwLL9Risc3QfPqBUvKofHmBQ7wMtjvM, the compressed key (0x02 and the same X)
// of the current revision 1PMycacnJaSqwwJqjawXBErnLsZ7RkXUAs.
TEST(BitcoinAddress, WikiVersionOneExample)
{
    CurrencyBitCoin btc(false, "BTC");
    const struct {
        const char* key;
        const char* hash;
        const char* address;
    } cases[] = {
        {"0450863AD64A87AE8A2FE83C1AF1A8403CB53F53E486D8511DAD8A04887E5B23522CD470243453A299FA9E77237716103ABC11A1DF3885"
         "5ED6F2EE187E9C582BA6",
         "010966776006953d5567439e5e39f86a0d273bee", "16UwLL9Risc3QfPqBUvKofHmBQ7wMtjvM"},
        {"0250863AD64A87AE8A2FE83C1AF1A8403CB53F53E486D8511DAD8A04887E5B2352",
         "f54a5851e9372b87810a8e60cdd2e7cfd80b6e31", "1PMycacnJaSqwwJqjawXBErnLsZ7RkXUAs"},
    };
    for (const auto& c : cases) {
        const Bytes hash = Hash160(FromHex(c.key));
        EXPECT_EQ(ToHex(hash), c.hash);
        EXPECT_EQ(btc.AddressFromHash(hash.data(), hash.size(), AT_PKH, true), c.address);
        EXPECT_EQ(btc.AddressType(c.address), AT_PKH);
        EXPECT_EQ(btc.AddressHash(c.address, AT_PKH), hash);
        EXPECT_EQ(btc.ValidatedAddress(c.address), c.address);
    }
}

// Every address of every coin and network: classified as its kind (or 24
// where the coin's kinds list lacks it), written back from its payload, and
// its payload read out again.
TEST(BitcoinAddress, PerCoinForms)
{
    for (const Row& r : Addresses()) {
        SCOPED_TRACE(r.coin + " " + r.net + " " + r.kind + " " + r.address);
        auto coin = MakeCoin(r.coin, r.net == "test");
        const Bytes payload = FromHex(r.payload);
        if (r.kind == "wif") {
            EXPECT_EQ(coin->DecodePrivateKey(r.address), payload);
            continue;
        }
        if (r.kind == "m0" || r.kind == "b1") {
            // BIP 350: version 0 needs Bech32, version 1 and above Bech32m.
            EXPECT_EQ(coin->AddressType(r.address), AT_errType);
            continue;
        }
        if (r.kind == "n3" || r.kind == "n9") {
            // The nested-segwit script of the key hash of the kind-2 row.
            const Bytes keyHash = FromHex(Find(r.coin, r.net, "2").payload);
            const uint8_t kind = r.kind == "n3" ? AT_PSH : AT_BCHPSH;
            EXPECT_EQ(coin->AddressFromHash(keyHash.data(), keyHash.size(), kind, false), r.address);
            EXPECT_EQ(coin->AddressFromHash(payload.data(), payload.size(), kind, true), r.address);
            continue;
        }
        const uint8_t kind = static_cast<uint8_t>(std::stoi(r.kind));
        const std::vector<uint8_t> kinds = coin->WalletAddressTypes();
        const bool base58 = kind == AT_PKH || kind == AT_PSH;
        const bool known = !base58 || std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
        EXPECT_EQ(coin->AddressType(r.address), known ? kind : uint8_t(AT_errType));
        EXPECT_EQ(coin->ValidatedAddress(r.address.c_str()), known ? r.address : "");
        EXPECT_EQ(coin->AddressFromHash(payload.data(), payload.size(), kind, true), r.address);
        EXPECT_EQ(coin->AddressHash(r.address, kind), payload);
    }
}

TEST(BitcoinAddress, SegwitLetterCaseAndEncodings)
{
    CurrencyBitCoin btc(false, "BTC");
    const std::string p2wpkh = Find("BTC", "main", "4").address;
    const std::string p2wsh = Find("BTC", "main", "5").address;
    const std::string taproot = Find("BTC", "main", "6").address;
    // BIP 173, test vectors: an upper-case address is valid.
    EXPECT_EQ(btc.AddressType("BC1QW508D6QEJXTDG4Y5R3ZARVARY0C5XW7KV8F3T4"), AT_P2WPKH);
    EXPECT_EQ(btc.AddressType(Upper(p2wpkh)), AT_P2WPKH);
    EXPECT_EQ(btc.AddressType(Upper(p2wsh)), AT_P2WSH);
    EXPECT_EQ(btc.AddressType(Upper(taproot)), 6);
    std::string mixed = p2wpkh;
    mixed[5] = static_cast<char>(std::toupper(static_cast<unsigned char>(mixed[5])));
    EXPECT_EQ(btc.AddressType(mixed), AT_errType);
    // BIP 350, test vectors.
    EXPECT_EQ(btc.AddressType("bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqzk5jj0"), 6);
    // A test-network segwit address on the main network.
    EXPECT_EQ(btc.AddressType(Find("BTC", "test", "4").address), AT_errType);
    // One character changed: the checksum fails.
    std::string broken = p2wpkh;
    broken.back() = broken.back() == 'q' ? 'p' : 'q';
    EXPECT_EQ(btc.AddressType(broken), AT_errType);
}

TEST(BitcoinAddress, Base58CheckRules)
{
    CurrencyBitCoin btc(false, "BTC");
    const std::string pkh = Find("BTC", "main", "2").address;
    // The test network's version bytes are not the main network's.
    EXPECT_EQ(btc.AddressType(Find("BTC", "test", "2").address), AT_errType);
    EXPECT_EQ(btc.AddressType(Find("BTC", "test", "3").address), AT_errType);
    // 25 characters are refused before decoding; so are 65.
    EXPECT_EQ(btc.AddressType("1111111111111111111111111"), AT_errType);
    EXPECT_EQ(btc.AddressType(std::string(65, '2')), AT_errType);
    EXPECT_EQ(btc.AddressType(""), AT_errType);
    EXPECT_EQ(btc.ValidatedAddress(nullptr), "");
    // A changed character breaks the checksum; 0, O, I and l are no Base58.
    std::string broken = pkh;
    broken[10] = broken[10] == 'a' ? 'b' : 'a';
    EXPECT_EQ(btc.AddressType(broken), AT_errType);
    EXPECT_EQ(btc.AddressHash(broken, AT_PKH), Bytes());
    EXPECT_EQ(btc.AddressType("0" + pkh.substr(1)), AT_errType);

    // A Base58Check text of 26 bytes whose first 25 are a valid address:
    // the extra byte is refused, not ignored.
    Bytes raw;
    ASSERT_TRUE(TSTools::DecodeBase58(pkh, &raw, B58_bitcoin));
    ASSERT_EQ(raw.size(), 25u);
    raw.push_back(0x00);
    const std::string longer = TSTools::EncodeBase58(raw, B58_bitcoin);
    EXPECT_EQ(btc.AddressType(longer), AT_errType);
    EXPECT_EQ(btc.AddressHash(longer, AT_PKH), Bytes());
    EXPECT_EQ(btc.AddressToType(longer, AT_P2WPKH, ""), "");
}

// Conversions of a key-hash address, and the refusals.
TEST(BitcoinAddress, ConversionTable)
{
    CurrencyBitCoin btc(false, "BTC");
    const std::string pkh = Find("BTC", "main", "2").address;
    const std::string nested = Find("BTC", "main", "n3").address;
    const std::string wpkh = Find("BTC", "main", "4").address;
    const std::string psh = Find("BTC", "main", "3").address;
    const std::string wsh = Find("BTC", "main", "5").address;
    const std::string tr = Find("BTC", "main", "6").address;
    const struct {
        std::string address;
        uint8_t target;
        std::string expected;
        const char* why;
    } cases[] = {
        {pkh, AT_PKH, pkh, "same kind: unchanged"},
        {pkh, AT_PSH, nested, "P2SH of 0x00 0x14 <key hash>"},
        {pkh, AT_P2WPKH, wpkh, "version-0 program of the key hash"},
        {pkh, AT_P2WSH, "", "a key hash is no 32-byte program"},
        {pkh, 6, "", "no taproot key from a hash"},
        {pkh, 0, "", "no such kind"},
        {pkh, 7, "", "no such kind"},
        {pkh, 10, "", "no such kind"},
        {pkh, AT_BCHPKH, "", "Bitcoin has no CashAddr"},
        {wpkh, AT_PKH, pkh, "key hash back to Base58"},
        {wpkh, AT_PSH, nested, "nested segwit of the same key"},
        {Upper(wpkh), AT_PKH, pkh, "upper-case source"},
        {psh, AT_PKH, "", "a script hash is no key hash"},
        {psh, AT_P2WPKH, "", "a script hash is no key hash"},
        {nested, AT_PKH, "", "a script hash is no key hash"},
        {wsh, AT_P2WPKH, "", "a 32-byte script hash is no key hash"},
        {wsh, AT_PSH, "", "a 32-byte program is not shortened"},
        {tr, AT_PKH, "", "a taproot key is not shortened"},
        {tr, AT_P2WSH, "", "a taproot key is no script hash"},
        {"notanaddress", AT_PKH, "", "invalid source"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address + " -> " + std::to_string(c.target) + ": " + c.why);
        EXPECT_EQ(btc.AddressToType(c.address, c.target, "ignored"), c.expected);
    }
}

TEST(BitcoinAddress, BitcoinCashForms)
{
    CurrencyBitCoinCash bch(false, "BCH");
    const Row& k = Find("BCH", "main", "8");
    const Row& s = Find("BCH", "main", "9");
    const std::string pkh = Find("BCH", "main", "2").address;
    const std::string psh = Find("BCH", "main", "3").address;
    const std::string bare = k.address.substr(std::strlen("bitcoincash:"));
    // Recognised with and without the prefix, in either case.
    EXPECT_EQ(bch.AddressType(k.address), AT_BCHPKH);
    EXPECT_EQ(bch.AddressType(bare), AT_BCHPKH);
    EXPECT_EQ(bch.AddressType(Upper(bare)), AT_BCHPKH);
    EXPECT_EQ(bch.AddressType(Upper(k.address)), AT_BCHPKH);
    EXPECT_EQ(bch.AddressType(s.address.substr(std::strlen("bitcoincash:"))), AT_BCHPSH);
    // The test network's prefix, or a broken text with the prefix, is not
    // read any further.
    EXPECT_EQ(bch.AddressType(Find("BCH", "test", "8").address), AT_errType);
    std::string broken = k.address;
    broken.back() = broken.back() == 'q' ? 'p' : 'q';
    EXPECT_EQ(bch.AddressType(broken), AT_errType);
    // Legacy forms stay valid.
    EXPECT_EQ(bch.AddressType(pkh), AT_PKH);
    EXPECT_EQ(bch.AddressType(psh), AT_PSH);

    // Conversions keep the hash and always write the prefix.
    EXPECT_EQ(bch.AddressToType(pkh, AT_BCHPKH, ""), k.address);
    EXPECT_EQ(bch.AddressToType(bare, AT_PKH, ""), pkh);
    EXPECT_EQ(bch.AddressToType(psh, AT_BCHPSH, ""), s.address);
    EXPECT_EQ(bch.AddressToType(s.address, AT_PSH, ""), psh);
    EXPECT_EQ(bch.AddressToType(k.address, AT_BCHPSH, ""), Find("BCH", "main", "n9").address);
    EXPECT_EQ(bch.AddressToType(s.address, AT_BCHPKH, ""), "");
    EXPECT_EQ(bch.AddressToType(s.address, AT_PKH, ""), "");
    EXPECT_EQ(bch.AddressToType(k.address, AT_P2WPKH, ""), "") << "Bitcoin Cash has no segwit";
}

// CashAddr payloads other than a version byte of 0 or 8 and a 20-byte hash.
TEST(BitcoinAddress, CashAddrPayloadRules)
{
    CurrencyBitCoinCash bch(false, "BCH");
    auto make = [](std::vector<uint8_t> bytes) {
        std::vector<uint8_t> values;
        ConvertBits(8, 5, true, &values, bytes);
        return CashAddrEncode("bitcoincash", values);
    };
    Bytes payload(21, 0x5A);
    payload[0] = 0;
    EXPECT_EQ(bch.AddressType(make(payload)), AT_BCHPKH);
    payload[0] = 8;
    EXPECT_EQ(bch.AddressType(make(payload)), AT_BCHPSH);
    payload[0] = 1; // type 0, 192 bits
    EXPECT_EQ(bch.AddressType(make(payload)), AT_errType);
    payload[0] = 0;
    payload.push_back(0x77); // a byte behind the declared 160-bit hash
    EXPECT_EQ(bch.AddressType(make(payload)), AT_errType);
    EXPECT_EQ(bch.AddressHash(make(payload), AT_BCHPKH), Bytes());
}
