// CurrencyVelas: both address forms against legacy texts made in python from
// the definition (data/evm_vectors.py), conversions between them, and a send
// to each form with the device's view of it.
#include <gtest/gtest.h>

#include "devicelib/currency/CurrencyVelas.h"
#include "devicelib/currency/tests/EvmTestSupport.h"

using namespace evmtest;

namespace {

const char kHex[] = "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"; // EIP-55

const CurrencyVelas& Velas()
{
    static const CurrencyVelas velas(false, "VLX", 106, true);
    return velas;
}

} // namespace

TEST(Velas, LegacyFormRoundTrips)
{
    for (const auto& [name, bytes] : {std::pair<const char*, Bytes>{"velas_zero", Bytes(20, 0)},
                                      {"velas_dest", FromHex(kHex)}}) {
        SCOPED_TRACE(name);
        const std::string legacy = Text(name);
        EXPECT_EQ(CurrencyVelas::LegacyAddress(bytes), legacy);
        EXPECT_EQ(Velas().AddressBytes(legacy), bytes);
        EXPECT_EQ(Velas().AddressType(legacy), AT_VelasLegacy);
        EXPECT_EQ(Velas().ValidatedAddress(legacy.c_str()), legacy);

        // Any one character changed: not an address.
        for (size_t i = 1; i < legacy.size(); ++i) {
            std::string bad = legacy;
            bad[i] = bad[i] == '2' ? '3' : '2';
            EXPECT_EQ(Velas().AddressType(bad), AT_errType) << bad;
            EXPECT_TRUE(Velas().AddressBytes(bad).empty()) << bad;
        }
    }
    // Base58 of another length than 24 bytes, and texts that are no form at all.
    const std::string short24 = "V" + TSTools::EncodeBase58(Bytes(23, 1), B58_bitcoin);
    for (const std::string& text : {short24, std::string("V"), std::string("v") + Text("velas_zero").substr(1),
                                    Text("velas_zero").substr(1), std::string("V0OIl"), std::string()})
        EXPECT_EQ(Velas().AddressType(text), AT_errType) << text;
}

TEST(Velas, HexadecimalForm)
{
    EXPECT_EQ(Velas().AddressType(kHex), AT_PKH);
    EXPECT_EQ(Velas().ValidatedAddress((std::string("0x") + kHex).c_str()), std::string("0x") + kHex);
    EXPECT_EQ(Velas().NormalizedAddress(std::string("0x") + kHex), std::string("0x") + kHex);
    EXPECT_EQ(Velas().AddressBytes(std::string("0x") + kHex), FromHex(kHex));
    // A wrong EIP-55 checksum, and not starting with "V": invalid.
    std::string bad = kHex;
    bad[1] = 'A';
    EXPECT_EQ(Velas().AddressType(bad), AT_errType);
    EXPECT_EQ(Velas().ValidatedAddress(bad.c_str()), "");
    EXPECT_EQ(Velas().ValidatedAddress(nullptr), "");
}

TEST(Velas, Conversions)
{
    std::string lower = kHex;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(c));
    const std::string legacy = Velas().AddressToType(lower, AT_VelasLegacy, "");
    EXPECT_EQ(legacy, Text("velas_dest"));
    EXPECT_EQ(Velas().AddressToType(legacy, AT_PKH, ""), kHex); // EIP-55, no "0x"
    EXPECT_EQ(Velas().AddressToType(legacy, AT_VelasLegacy, ""), legacy);
    EXPECT_EQ(Velas().AddressToType(lower, AT_PKH, ""), lower); // already that type: unchanged
    EXPECT_EQ(Velas().AddressToType(legacy, AT_B32, ""), "");
    EXPECT_EQ(Velas().AddressToType("nonsense", AT_PKH, ""), "");

    EXPECT_EQ(Velas().WalletAddressTypes(), (std::vector<uint8_t>{AT_PKH, AT_VelasLegacy}));
    EXPECT_EQ(Velas().DestinationAddressTypes(), (std::vector<uint8_t>{AT_PKH, AT_VelasLegacy}));

    const std::string fromKey = Velas().AddressFromPublicKey(Vec("pubkey_one"), true);
    EXPECT_EQ(fromKey, Text("velas_pubkey_one"));
    EXPECT_EQ(fromKey[0], 'V');
    EXPECT_EQ(Velas().AddressFromPublicKey(Cat({{0x04}, Vec("pubkey_one")}), true), "");
}

TEST(Velas, SendsToEitherForm)
{
    CurrencyVelas velas(false, "VLX", 106, true);
    const struct {
        std::string destination;
        uint8_t type;
        std::string shown;
    } cases[] = {
        {Text("velas_dest"), AT_VelasLegacy, Text("velas_dest")},
        {kHex, AT_PKH, std::string("0x") + kHex},
        {std::string("0x") + kHex, AT_PKH, std::string("0x") + kHex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.destination);
        generateTransactionParameters p = Request(c.destination, 1000);
        p.evm.destination.addressType = 0;
        const generateTransactionParameters before = p;
        Bytes out;
        ASSERT_EQ(velas.GenerateUnsignedTransaction("", &out, &p, {}), EC_NO_ERROR);
        EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0) << "the caller's request was changed";

        EvmTransaction tx;
        ASSERT_TRUE(velas.ReadTransaction(out.data(), static_cast<uint32_t>(out.size()), false, &tx));
        EXPECT_EQ(tx.destination, FromHex(kHex));
        EXPECT_EQ(tx.destinationType, c.type);
        EXPECT_EQ(tx.chainId, 106);
        EXPECT_EQ(tx.currencyName, "VLX");

        const Bytes signedBuffer = DeviceSign(out);
        parsedTransactionS before_, after;
        ASSERT_NE(velas.ParseTransaction(out.data(), static_cast<uint32_t>(out.size()), &before_, false, nullptr,
                                         uint256_t(1u), nullptr),
                  0u);
        ASSERT_NE(velas.ParseTransaction(signedBuffer.data(), static_cast<uint32_t>(signedBuffer.size()), &after, true,
                                         nullptr, uint256_t(1u), nullptr),
                  0u);
        ASSERT_EQ(before_.entries.size(), 1u);
        EXPECT_EQ(before_.entries[0].address, c.shown);
        EXPECT_EQ(after.entries.at(0).address, c.shown);
        EXPECT_EQ(before_.entries[0].operation, "VLX");
    }

    Bytes out;
    generateTransactionParameters bad = Request("Vnotanaddress", 1);
    EXPECT_EQ(velas.GenerateUnsignedTransaction("", &out, &bad, {}), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(velas.GenerateUnsignedTransaction("", &out, nullptr, {}), EC_WRONG_PARAMETER_VALUE);
}
