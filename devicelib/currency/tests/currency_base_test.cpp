// The Currency base: its members, the behaviour a chain inherits, the
// Base58Check private-key reading and the fixed order of the virtual slots.
#include "devicelib/currency/Currency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace {

// The smallest concrete chain: every pure slot answers something neutral.
class TestCurrency : public Currency {
public:
    TestCurrency(bool testNetwork, const std::string& name = "TST", bool builtIn = true)
        : Currency(testNetwork, name, builtIn)
    {
    }
    std::string ValidatedAddress(const char* address) const override { return address ? address : ""; }
    bool IsUtxoCoin() const override { return false; }
    bool IsAccountCoin() const override { return true; }
    uint32_t ParseTransaction(const uint8_t*, uint32_t, parsedTransactionS*, bool, const exchangeSigInfoS*,
                              const uint256_t&, const char*) override
    {
        return 0;
    }
    uint16_t TransactionIdFromData(const uint8_t*, uint32_t, char*, uint32_t*) override { return EC_NO_ERROR; }
    uint8_t AddressType(const std::string&) const override { return AT_errType; }
};

// Replaces only the wallet's address kinds.
class SegwitWalletCurrency : public TestCurrency {
public:
    SegwitWalletCurrency() : TestCurrency(false) {}
    std::vector<uint8_t> WalletAddressTypes() const override { return {AT_PKH, AT_PSH, AT_P2WPKH}; }
};

// A chain with its own version byte and a single SHA-256 checksum, as a chain
// that replaces slots 20 and 21 but keeps the key reading.
class OtherChecksumCurrency : public TestCurrency {
public:
    OtherChecksumCurrency() : TestCurrency(false) {}
    void ChecksumHash(const uint8_t* data, size_t length, uint8_t* output, size_t capacity) const override
    {
        if (capacity >= 32)
            TSHash::Sha256(data, length, output);
    }
};

class OtherVersionCurrency : public TestCurrency {
public:
    explicit OtherVersionCurrency(uint8_t version = 0xB0) : TestCurrency(false), version_(version) {}
    uint8_t PrivateKeyVersion() const override { return version_; }

private:
    uint8_t version_;
};

// Replaces the hash only: the checksum hash follows it.
class ReversedHashCurrency : public TestCurrency {
public:
    ReversedHashCurrency() : TestCurrency(false) {}
    void Hash(const uint8_t* data, size_t length, uint8_t* output, size_t capacity) const override
    {
        Currency::Hash(data, length, output, capacity);
        if (capacity >= 32)
            std::reverse(output, output + 32);
    }
};

// The private key of the Bitcoin wiki's "Wallet import format" page.
const std::vector<uint8_t> kWikiKey =
    TSTools::DecodeHex("0C28FCA386C7A227600B2FE50B7CAE11EC86D3BF1FBE471BE89827E19D72AA1D");

std::vector<uint8_t> WithByte(std::vector<uint8_t> bytes, uint8_t last)
{
    bytes.push_back(last);
    return bytes;
}

// The texts come from tests/data/currency_base_keys.py (hashlib checksums,
// Base58 from its definition); the first is the wiki's own.
struct KeyCase {
    const char* why;
    const char* text;
    bool testNetwork;
    std::vector<uint8_t> expected;
};

TEST(CurrencyBase, DecodePrivateKey)
{
    const std::vector<KeyCase> cases = {
        {"wiki WIF, 37-byte decoding without flag", "5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ", false, kWikiKey},
        {"38-byte decoding: the 0x01 flag is dropped", "KwdMAjGmerYanjeui5SHS7JkmpZvVipYvB2LJGU1ZxJwYvP98617", false,
         kWikiKey},
        {"test network, version 0xEF", "cMzLdeGd5vEqxB8B6VFQoRopQ3sLAAvEzDAoQgvX54xwofSWj1fx", true, kWikiKey},
        {"33-byte remainder ending in 0x01 keeps it", "5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvYM7zbMx", false,
         WithByte(std::vector<uint8_t>(kWikiKey.begin(), kWikiKey.begin() + 31), 0x01)},
        {"34-byte remainder ending in 0x02 keeps it", "KwdMAjGmerYanjeui5SHS7JkmpZvVipYvB2LJGU1ZxJwYvWxyf5d", false,
         WithByte(kWikiKey, 0x02)},
        {"test-network key on the main network", "cMzLdeGd5vEqxB8B6VFQoRopQ3sLAAvEzDAoQgvX54xwofSWj1fx", false, {}},
        {"main-network key on the test network", "KwdMAjGmerYanjeui5SHS7JkmpZvVipYvB2LJGU1ZxJwYvP98617", true, {}},
        {"last checksum character changed", "5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTK", false, {}},
        {"a key character changed", "5HueCGU9rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ", false, {}},
        {"four decoded bytes", "4Gmkhx", false, {}},
        {"version byte and checksum only", "FXjQL6s", false, {}},
        {"version byte and 0x01 flag only", "26k9aD1PF", false, {}},
        {"character outside the alphabet", "5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvy0J", false, {}},
        {"empty text", "", false, {}},
        {"checksum made with another hash", "KwdMAjGmerYanjeui5SHS7JkmpZvVipYvB2LJGU1ZxJwYvPXCgaE", false, {}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.why);
        const TestCurrency currency(c.testNetwork);
        EXPECT_EQ(currency.DecodePrivateKey(c.text), c.expected);
    }
}

TEST(CurrencyBase, DecodePrivateKeyUsesTheObjectsVersionAndChecksum)
{
    // Base58Check with a single SHA-256 checksum: only the chain that hashes
    // that way reads it.
    const char* singleHash = "KwdMAjGmerYanjeui5SHS7JkmpZvVipYvB2LJGU1ZxJwYvPXCgaE";
    EXPECT_EQ(OtherChecksumCurrency().DecodePrivateKey(singleHash), kWikiKey);
    EXPECT_TRUE(OtherChecksumCurrency().DecodePrivateKey("KwdMAjGmerYanjeui5SHS7JkmpZvVipYvB2LJGU1ZxJwYvP98617").empty());

    const char* version0xB0 = "T3TccUZx4EXBZaHnFiP9eTr8igDEZoqSjNvbA56Z8vV74oyAcjTK";
    EXPECT_EQ(OtherVersionCurrency().DecodePrivateKey(version0xB0), kWikiKey);
    EXPECT_TRUE(TestCurrency(false).DecodePrivateKey(version0xB0).empty());
    EXPECT_TRUE(OtherVersionCurrency().DecodePrivateKey("KwdMAjGmerYanjeui5SHS7JkmpZvVipYvB2LJGU1ZxJwYvP98617").empty());

    // 5d f6 e0 e2 are the first checksum bytes of nothing: behind version 0x5D
    // they would pass as version and checksum, with no key between them. Only
    // the five-byte minimum refuses them.
    EXPECT_TRUE(OtherVersionCurrency(0x5D).DecodePrivateKey("3QJmnh").empty());
}

TEST(CurrencyBase, HashIsDoubleSha256)
{
    struct HashCase {
        const char* data;
        const char* digest; // tests/data/currency_base_keys.py
    };
    const HashCase cases[] = {
        {"", "5df6e0e2761359d30a8275058e299fcc0381534545f55cf43e41983f5d4c9456"},
        {"hello", "9595c9df90075148eb06860365df33584b75bff782a510c6cd4883a419833d50"},
    };
    const TestCurrency currency(false);
    for (const HashCase& c : cases) {
        SCOPED_TRACE(c.data);
        uint8_t out[40];
        std::memset(out, 0xAA, sizeof out);
        currency.Hash(reinterpret_cast<const uint8_t*>(c.data), std::strlen(c.data), out, sizeof out);
        EXPECT_EQ(std::vector<uint8_t>(out, out + 32), TSTools::DecodeHex(c.digest));
        for (size_t i = 32; i < sizeof out; ++i)
            EXPECT_EQ(out[i], 0xAA) << "byte " << i << " is past the digest";

        uint8_t viaChecksum[32] = {};
        currency.ChecksumHash(reinterpret_cast<const uint8_t*>(c.data), std::strlen(c.data), viaChecksum, 32);
        EXPECT_EQ(std::memcmp(viaChecksum, out, 32), 0);
    }
}

TEST(CurrencyBase, HashBelowCapacity32WritesNothing)
{
    const TestCurrency currency(false);
    const uint8_t data[] = {'h', 'e', 'l', 'l', 'o'};
    for (size_t capacity : {size_t{0}, size_t{1}, size_t{31}}) {
        SCOPED_TRACE(capacity);
        uint8_t out[32];
        std::memset(out, 0x5C, sizeof out);
        currency.Hash(data, sizeof data, out, capacity);
        currency.ChecksumHash(data, sizeof data, out, capacity);
        for (uint8_t b : out)
            ASSERT_EQ(b, 0x5C);
    }
    currency.Hash(data, sizeof data, nullptr, 32); // no buffer: nothing happens
}

TEST(CurrencyBase, ChecksumHashFollowsAReplacedHash)
{
    const ReversedHashCurrency currency;
    const uint8_t data[] = {'h', 'e', 'l', 'l', 'o'};
    uint8_t hash[32], checksum[32];
    currency.Hash(data, sizeof data, hash, sizeof hash);
    currency.ChecksumHash(data, sizeof data, checksum, sizeof checksum);
    EXPECT_EQ(std::memcmp(hash, checksum, 32), 0);
    EXPECT_EQ(hash[0], 0x50); // the last byte of the plain digest
}

TEST(CurrencyBase, DestinationAddressTypesFollowWalletAddressTypes)
{
    EXPECT_EQ(TestCurrency(false).WalletAddressTypes(), std::vector<uint8_t>{AT_PKH});
    EXPECT_EQ(TestCurrency(false).DestinationAddressTypes(), std::vector<uint8_t>{AT_PKH});

    const SegwitWalletCurrency segwit;
    const Currency& asBase = segwit;
    const std::vector<uint8_t> expected = {AT_PKH, AT_PSH, AT_P2WPKH};
    EXPECT_EQ(asBase.DestinationAddressTypes(), expected);
}

TEST(CurrencyBase, MembersAndInheritedAnswers)
{
    TestCurrency builtIn(false, "BTC", true);
    const TestCurrency added(true, "MYNET", false);
    EXPECT_EQ(builtIn.Name(), "BTC");
    EXPECT_EQ(added.Name(), "MYNET");
    EXPECT_TRUE(builtIn.IsBuiltIn());
    EXPECT_FALSE(added.IsBuiltIn());
    EXPECT_EQ(builtIn.PrivateKeyVersion(), 0x80);
    EXPECT_EQ(added.PrivateKeyVersion(), 0xEF);

    EXPECT_FALSE(builtIn.UsesEd25519());
    EXPECT_EQ(builtIn.TransactionSize(sizeParametersS{2, 2, 0, 1, nullptr, nullptr, nullptr}), 0u);
    EXPECT_EQ(builtIn.AddressToType("1BoatSLRHtKNngkdXEeobR76b53LETtpyT", AT_P2WPKH, "x"),
              "1BoatSLRHtKNngkdXEeobR76b53LETtpyT");
    EXPECT_EQ(builtIn.NormalizedAddress("AbC"), "AbC");
    EXPECT_TRUE(builtIn.RequiredExtraFields().empty());
    EXPECT_TRUE(builtIn.ValidateExtraFields({{"anything", "goes"}}));

    std::vector<uint8_t> out = {1, 2, 3};
    generateTransactionParameters parameters{};
    EXPECT_EQ(builtIn.GenerateUnsignedTransaction("src", &out, &parameters, {}), EC_INS_NOT_SUPPORTED);
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3}));

    transactionDataS decoded;
    const uint8_t bytes[] = {0x01, 0x00};
    EXPECT_FALSE(builtIn.DecodeTransaction(bytes, sizeof bytes, true, &decoded));
}

TEST(CurrencyBase, SignedBlobThatDoesNotVerifyIsEmpty)
{
    // CBOR {0: h'01', 1: 65 zero bytes}: well formed, but no signature of the
    // maker's key; and plain garbage.
    std::vector<uint8_t> wellFormed = {0xA2, 0x00, 0x41, 0x01, 0x01, 0x58, 0x41};
    wellFormed.resize(wellFormed.size() + 65, 0x00);
    for (const std::vector<uint8_t>& blob : {std::vector<uint8_t>{}, std::vector<uint8_t>{0xFF, 0x00}, wellFormed}) {
        const signedBlobS record = Currency::SignedBlob(blob);
        EXPECT_TRUE(record.tokenId.empty());
        EXPECT_TRUE(record.tokenName.empty());
        EXPECT_TRUE(record.extraBytes.empty());
        EXPECT_EQ(record.decimals, UINT32_MAX);
        EXPECT_EQ(record.kind, 0u);
    }
}

// The slot of a virtual function under the Itanium C++ ABI: a pointer to a
// virtual member holds 1 + its byte offset in the vtable. Slots 0 and 1 are
// the two destructors.
template <typename F>
long Slot(F member)
{
    struct Raw {
        uintptr_t ptr;
        ptrdiff_t adj;
    } raw;
    static_assert(sizeof(F) == sizeof(Raw));
    std::memcpy(&raw, &member, sizeof raw);
    EXPECT_EQ(raw.ptr & 1u, 1u) << "not virtual";
    return static_cast<long>((raw.ptr - 1) / sizeof(void*));
}

TEST(CurrencyBase, SlotOrder)
{
    EXPECT_EQ(Slot(&Currency::ValidatedAddress), 2);
    EXPECT_EQ(Slot(&Currency::IsUtxoCoin), 3);
    EXPECT_EQ(Slot(&Currency::IsAccountCoin), 4);
    EXPECT_EQ(Slot(&Currency::UsesEd25519), 5);
    EXPECT_EQ(Slot(&Currency::ParseTransaction), 6);
    EXPECT_EQ(Slot(&Currency::TransactionIdFromData), 7);
    EXPECT_EQ(Slot(&Currency::TransactionSize), 8);
    EXPECT_EQ(Slot(&Currency::WalletAddressTypes), 9);
    EXPECT_EQ(Slot(&Currency::DestinationAddressTypes), 10);
    EXPECT_EQ(Slot(&Currency::AddressToType), 11);
    EXPECT_EQ(Slot(&Currency::AddressType), 12);
    EXPECT_EQ(Slot(&Currency::Hash), 13);
    EXPECT_EQ(Slot(&Currency::RequiredExtraFields), 14);
    EXPECT_EQ(Slot(&Currency::ValidateExtraFields), 15);
    EXPECT_EQ(Slot(&Currency::GenerateUnsignedTransaction), 16);
    EXPECT_EQ(Slot(&Currency::DecodePrivateKey), 17);
    EXPECT_EQ(Slot(&Currency::NormalizedAddress), 18);
    EXPECT_EQ(Slot(&Currency::DecodeTransaction), 19);
    EXPECT_EQ(Slot(&Currency::ChecksumHash), 20);
    EXPECT_EQ(Slot(&Currency::PrivateKeyVersion), 21);
}

} // namespace
