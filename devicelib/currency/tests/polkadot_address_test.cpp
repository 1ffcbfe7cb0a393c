// Polkadot and Kusama: SS58 addresses against the published addresses of the
// Substrate development key and a from-the-definition python (data/
// polkadot_vectors.py), SCALE compact integers against the SCALE codec
// documentation's examples, eras, the hash slot, ids and size estimates.
#include <gtest/gtest.h>

#include <cstring>

#include "devicelib/currency/tests/PolkadotTestSupport.h"

using namespace dottest;

namespace {

std::string Hex(const uint8_t* data, size_t n)
{
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += digits[data[i] >> 4];
        s += digits[data[i] & 15];
    }
    return s;
}

// The three objects whose prefixes the fixture covers: 0, 2 and 42.
struct Networks {
    CurrencyPolkadot dot{false};
    CurrencyKusama ksm{false};
    CurrencyPolkadot westend{true};

    const CurrencyPolkadot& ForPrefix(int prefix) const
    {
        return prefix == 0 ? static_cast<const CurrencyPolkadot&>(dot)
                           : prefix == 2 ? static_cast<const CurrencyPolkadot&>(ksm) : westend;
    }
};

} // namespace

TEST(PolkadotAddress, NamesPrefixesAndKinds)
{
    Networks n;
    CurrencyKusama ksmTest(true);
    EXPECT_EQ(n.dot.Name(), "DOT");
    EXPECT_EQ(n.westend.Name(), "WST-T");
    EXPECT_EQ(n.ksm.Name(), "KSM");
    EXPECT_EQ(ksmTest.Name(), "KSM");
    EXPECT_EQ(n.dot.SS58Prefix(), 0);
    EXPECT_EQ(n.westend.SS58Prefix(), 42);
    EXPECT_EQ(n.ksm.SS58Prefix(), 2);
    EXPECT_EQ(ksmTest.SS58Prefix(), 2);
    EXPECT_TRUE(n.dot.IsBuiltIn());
    EXPECT_FALSE(n.dot.IsUtxoCoin());
    EXPECT_TRUE(n.dot.IsAccountCoin());
    EXPECT_FALSE(n.dot.UsesEd25519());
    EXPECT_EQ(n.dot.WalletAddressTypes(), std::vector<uint8_t>{AT_PKH});
    EXPECT_EQ(n.ksm.DestinationAddressTypes(), std::vector<uint8_t>{AT_PKH});
    generateTransactionParameters request{};
    std::vector<uint8_t> out;
    EXPECT_EQ(n.dot.GenerateUnsignedTransaction("", &out, &request, {}), EC_INS_NOT_SUPPORTED);
    transactionDataS decoded;
    EXPECT_FALSE(n.dot.DecodeTransaction(nullptr, 0, false, &decoded));
}

// Each fixture address is the key's address on exactly one of the three
// objects; the published development-key addresses are among them.
TEST(PolkadotAddress, Ss58OfTheFixtureKeys)
{
    Networks n;
    const auto rows = FixtureRows("polkadot_vectors.txt", "ss58");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0][3], "15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5");
    EXPECT_EQ(rows[1][3], "HNZata7iMYWmk5RvZRTiAsSDhV8366zq2YGb3tLH5Upf74F");
    EXPECT_EQ(rows[2][3], "5GrwvaEF5zXb26Fz9rcQpDWS57CtERHpNehXCPcNoHGKutQY");
    for (const auto& row : rows) {
        SCOPED_TRACE(row[3]);
        const int prefix = std::stoi(row[1]);
        const Bytes key = FromHex(row[2]);
        const std::string& address = row[3];
        for (int other : {0, 2, 42}) {
            const CurrencyPolkadot& c = n.ForPrefix(other);
            if (other == prefix) {
                EXPECT_EQ(c.AddressFromPublicKey(key), address);
                EXPECT_EQ(c.DecodeAddress(address), key);
                EXPECT_EQ(c.AddressType(address), AT_PKH);
                EXPECT_EQ(c.ValidatedAddress(address.c_str()), address);
                EXPECT_EQ(c.NormalizedAddress(address), address);
                EXPECT_EQ(c.AddressToType(address, AT_PKH, ""), address);
                EXPECT_EQ(c.AddressToType(address, AT_XRipple, ""), "");
            } else {
                // A Kusama address on Polkadot and the reverse, and the
                // test network's prefix 42 on either.
                EXPECT_TRUE(c.DecodeAddress(address).empty());
                EXPECT_EQ(c.AddressType(address), AT_errType);
                EXPECT_EQ(c.ValidatedAddress(address.c_str()), "");
                EXPECT_EQ(c.NormalizedAddress(address), "");
                EXPECT_EQ(c.AddressToType(address, AT_PKH, ""), "");
            }
        }
    }
}

TEST(PolkadotAddress, RejectedTexts)
{
    CurrencyPolkadot dot(false);
    const Bytes alice = FromHex("d43593c715fdd31c61141abd04a99fd6822c8558854ccde39a5684e7a56da27d");
    const std::string good = dot.AddressFromPublicKey(alice);
    Bytes raw;
    ASSERT_TRUE(TSTools::DecodeBase58(good, &raw, B58_bitcoin));
    ASSERT_EQ(raw.size(), 35u);

    Bytes secondChecksumByte = raw;
    secondChecksumByte[34] ^= 0x01;
    Bytes firstChecksumByte = raw;
    firstChecksumByte[33] ^= 0x80;
    Bytes keyByte = raw;
    keyByte[5] ^= 0x01;
    const Bytes shorter(raw.begin(), raw.end() - 1);
    Bytes longer = raw;
    longer.push_back(0);

    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"checksum differs in its second byte only", TSTools::EncodeBase58(secondChecksumByte, B58_bitcoin)},
        {"checksum differs in its first byte", TSTools::EncodeBase58(firstChecksumByte, B58_bitcoin)},
        {"key changed under the checksum", TSTools::EncodeBase58(keyByte, B58_bitcoin)},
        {"34 bytes", TSTools::EncodeBase58(shorter, B58_bitcoin)},
        {"36 bytes", TSTools::EncodeBase58(longer, B58_bitcoin)},
        {"character outside the alphabet", good.substr(0, 10) + "0" + good.substr(11)},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(dot.AddressType(c.text), AT_errType);
        EXPECT_EQ(dot.ValidatedAddress(c.text.c_str()), "");
        EXPECT_TRUE(dot.DecodeAddress(c.text).empty());
    }
    EXPECT_EQ(dot.ValidatedAddress(nullptr), "");
    EXPECT_EQ(dot.AddressFromPublicKey(Bytes(31, 1)), "");
    EXPECT_EQ(dot.AddressFromPublicKey(Bytes(33, 1)), "");
}

// SCALE codec documentation, "Compact/general integers", and the mode
// boundaries (data/polkadot_vectors.py).
TEST(PolkadotScale, CompactIntegers)
{
    const auto rows = FixtureRows("polkadot_vectors.txt", "compact");
    ASSERT_GE(rows.size(), 17u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row[1]);
        const uint256_t value(row[1]);
        const Bytes expected = FromHex(row[2]);
        Bytes written;
        PolkadotDetail::AppendCompact(written, value);
        EXPECT_EQ(written, expected);

        const uint8_t* p = expected.data();
        uint256_t read;
        ASSERT_TRUE(PolkadotDetail::ReadCompact(&p, expected.data() + expected.size(), 32, false, &read));
        EXPECT_EQ(read, value);
        EXPECT_EQ(p, expected.data() + expected.size());
        if (value <= uint256_t(UINT64_MAX)) {
            EXPECT_EQ(PolkadotDetail::CompactLength(static_cast<uint64_t>(value)), expected.size());
        }
        // Every shorter cut runs out of bytes.
        for (size_t cut = 0; cut < expected.size(); ++cut) {
            const uint8_t* q = expected.data();
            EXPECT_FALSE(PolkadotDetail::ReadCompact(&q, expected.data() + cut, 32, false, &read)) << cut;
            EXPECT_EQ(q, expected.data());
        }
    }
}

TEST(PolkadotScale, CompactReaderLimits)
{
    const struct {
        const char* why;
        Bytes bytes;
        size_t maxBytes;
        bool exact;
        bool ok;
    } cases[] = {
        {"0 in the two-byte mode is not the shortest", {0x01, 0x00}, 8, false, false},
        {"63 in the two-byte mode", {0xfd, 0x00}, 8, false, false},
        {"16383 in the four-byte mode", {0xfe, 0xff, 0x00, 0x00}, 8, false, false},
        {"2^30 - 1 in the big-integer mode", {0x03, 0xff, 0xff, 0xff, 0x3f}, 8, false, false},
        {"a zero top byte in the big-integer mode", {0x07, 0x00, 0x00, 0x00, 0x40, 0x00}, 8, false, false},
        {"8 bytes in a 64-bit field", {0x13, 1, 2, 3, 4, 5, 6, 7, 8}, 8, false, true},
        {"9 bytes in a 64-bit field", {0x17, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 8, false, false},
        {"32 bytes in a 256-bit field", Cat({{0x73}, Bytes(32, 0xff)}), 32, false, true},
        {"33 bytes in a 256-bit field", Cat({{0x77}, Bytes(33, 0xff)}), 32, false, false},
        {"a length in 4 bytes", {0x03, 0, 0, 0, 0x40}, 4, true, true},
        {"a length in 5 bytes", {0x07, 0, 0, 0, 0, 1}, 4, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const uint8_t* p = c.bytes.data();
        uint256_t value;
        EXPECT_EQ(PolkadotDetail::ReadCompact(&p, c.bytes.data() + c.bytes.size(), c.maxBytes, c.exact, &value), c.ok);
    }
}

TEST(PolkadotScale, MortalEras)
{
    const struct {
        uint32_t period, block;
        uint16_t era;
    } cases[] = {
        {0, 1000, 0},                       // immortal
        {64, 1000, 5 + 16 * 40},            // 645, written 85 02
        {100, 1000, 5 + 16 * 40},           // as 64
        {4, 7, 1 + 16 * 3},
        {4096, 5000, 11 + 16 * 904},
        {1, 7, 1 + 16 * 3},                 // below 4: the shortest era
        {3, 7, 1 + 16 * 3},
        {5000, 5000, 11 + 16 * 904},        // above 4096: the longest unquantised era
        {UINT32_MAX, UINT32_MAX, 11 + 16 * 4095},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        EXPECT_EQ(PolkadotDetail::MortalEra(c.period, c.block), c.era);
    }
}

// RFC 7693, appendix A (BLAKE2b-512 of "abc"), and BLAKE2b-256 of "abc" from
// python's hashlib.
TEST(PolkadotHash, Blake2bOfTheCapacity)
{
    CurrencyPolkadot dot(false);
    const uint8_t abc[] = {'a', 'b', 'c'};
    uint8_t out[80];
    for (size_t capacity : {size_t(0), size_t(65)}) {
        std::memset(out, 0xEE, sizeof out);
        dot.Hash(abc, 3, out, capacity);
        EXPECT_EQ(Hex(out, sizeof out), std::string(160, 'e')) << capacity;
    }
    std::memset(out, 0xEE, sizeof out);
    dot.Hash(abc, 3, out, 32);
    EXPECT_EQ(Hex(out, 32), "bddd813c634239723171ef3fee98579b94964e3bb1cb3e427262c8c068d52319");
    EXPECT_EQ(out[32], 0xEE);
    dot.Hash(abc, 3, out, 64);
    EXPECT_EQ(Hex(out, 64), "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d1"
                            "7d87c5392aab792dc252d5de4533cc9518d38aa8dbf1925ab92386edd4009923");
}

TEST(PolkadotHash, TransactionIdBuffer)
{
    CurrencyPolkadot dot(false);
    const uint8_t abc[] = {'a', 'b', 'c'};
    char text[80];
    uint32_t length = 64;
    EXPECT_EQ(dot.TransactionIdFromData(abc, 3, text, &length), EC_WRONG_LENGTH);
    EXPECT_EQ(length, 65u);
    length = 65;
    ASSERT_EQ(dot.TransactionIdFromData(abc, 3, text, &length), EC_NO_ERROR);
    EXPECT_EQ(length, 65u);
    EXPECT_STREQ(text, "BDDD813C634239723171EF3FEE98579B94964E3BB1CB3E427262C8C068D52319");
}

TEST(PolkadotSize, Estimates)
{
    CurrencyPolkadot dot(false);
    CurrencyKusama ksm(false);
    uint32_t result = 0;
    sizeParametersS parameters{};
    parameters.sizeResult = &result;
    EXPECT_EQ(dot.TransactionSize(parameters), 141u);
    EXPECT_EQ(result, 141u);
    EXPECT_EQ(ksm.TransactionSize(parameters), 142u);
    EXPECT_EQ(result, 142u);
    parameters.sizeResult = nullptr;
    EXPECT_EQ(dot.TransactionSize(parameters), 141u);

    EXPECT_EQ(dot.EstimatedSize(0, 0, 0), 141u);
    EXPECT_EQ(dot.EstimatedSize(64, 16384, 1ull << 30), 138u + 2 + 4 + 5);
    EXPECT_EQ(ksm.EstimatedSize(UINT64_MAX, 63, 12345678900ull), 139u + 9 + 1 + 6);
}
