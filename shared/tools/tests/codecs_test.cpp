// Base58, Base32, Base64 and hexadecimal text.
// References: RFC 4648, section 10 (Base16, Base32, Base64 test vectors); the
// IETF draft "The Base58 Encoding Scheme" and the cases common to Bitcoin
// implementations (data/base58/); the XRP Ledger's genesis account address;
// random vectors whose texts were written by Python (data/codecs/).

#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "shared/tools/TSTools.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes FromHex(const std::string& hex)
{
    // Independent of TSTools::DecodeHex, which is itself under test here.
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return out;
}

Bytes FromText(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

rapidjson::Document LoadJson(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    rapidjson::Document doc;
    doc.Parse(content.str().c_str());
    return doc;
}

Bytes RandomBytes(std::mt19937& rng, size_t length)
{
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes data(length);
    for (auto& b : data)
        b = static_cast<uint8_t>(byte(rng));
    return data;
}

// ---------------------------------------------------------------- Base58

TEST(Base58, BitcoinCasesAndIetfDraftExamples)
{
    const auto doc = LoadJson("data/base58/base58_encode_decode.json");
    ASSERT_TRUE(doc.IsArray());
    ASSERT_GT(doc.Size(), 0u);
    for (const auto& pair : doc.GetArray()) {
        const Bytes bytes = FromHex(pair[0].GetString());
        const std::string text = pair[1].GetString();
        EXPECT_EQ(TSTools::EncodeBase58(bytes, B58_bitcoin), text);
        Bytes decoded{0xEE};
        EXPECT_TRUE(TSTools::DecodeBase58(text, &decoded, B58_bitcoin)) << text;
        EXPECT_EQ(decoded, bytes) << text;
    }
}

TEST(Base58, IetfDraftHelloWorld)
{
    // "The Base58 Encoding Scheme", section 5: the text "Hello World!".
    EXPECT_EQ(TSTools::EncodeBase58(FromText("Hello World!"), B58_bitcoin), "2NEpo7TZRRrLZSi2U");
    Bytes out;
    ASSERT_TRUE(TSTools::DecodeBase58("2NEpo7TZRRrLZSi2U", &out, B58_bitcoin));
    EXPECT_EQ(out, FromText("Hello World!"));
}

TEST(Base58, XrpLedgerGenesisAccount)
{
    // Version 0x00, account id and double-SHA-256 checksum; computed by
    // data/base58/xrp_genesis.py.
    const Bytes payload = FromHex("00b5f762798a53d543a014caf8b297cff8f2f937e8bf32ba9f");
    const char* address = "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh";
    EXPECT_EQ(TSTools::EncodeBase58(payload, B58_ripple), address);
    Bytes out;
    ASSERT_TRUE(TSTools::DecodeBase58(address, &out, B58_ripple));
    EXPECT_EQ(out, payload);
    // The same text read with the other alphabet is a different number.
    Bytes other;
    ASSERT_TRUE(TSTools::DecodeBase58(address, &other, B58_bitcoin));
    EXPECT_NE(other, payload);
}

TEST(Base58, DecodeEdgeCases)
{
    struct Case {
        const char* text;
        Base58TableE table;
        bool ok;
        Bytes bytes;
    };
    const Case cases[] = {
        {"1", B58_bitcoin, true, {0x00}},
        {"11", B58_bitcoin, true, {0x00, 0x00}},
        {"r", B58_ripple, true, {0x00}},
        {"rrp", B58_ripple, true, {0x00, 0x00, 0x01}},
        {"", B58_bitcoin, true, {}},
        {"112", B58_bitcoin, true, {0x00, 0x00, 0x01}},
        // Not in the Bitcoin alphabet.
        {"0", B58_bitcoin, false, {}},
        {"2O", B58_bitcoin, false, {}},
        {"I2", B58_bitcoin, false, {}},
        {"1l", B58_bitcoin, false, {}},
        // The Bitcoin "1" is not in the XRP alphabet's first place, but is a digit there.
        {"1", B58_ripple, true, {50}},
        // "0", "O", "I" and "l" are outside the XRP alphabet too.
        {"0", B58_ripple, false, {}},
        {"l", B58_ripple, false, {}},
        // White space anywhere fails, leading and trailing included.
        {" 2g", B58_bitcoin, false, {}},
        {"2g ", B58_bitcoin, false, {}},
        {"2 g", B58_bitcoin, false, {}},
        {"1 ", B58_bitcoin, false, {}},
        {"2g\n", B58_bitcoin, false, {}},
        // Bytes with the top bit set.
        {"2\xC3\xA9", B58_bitcoin, false, {}},
        {"\xFF", B58_ripple, false, {}},
    };
    for (const auto& c : cases) {
        const Bytes sentinel{0xDE, 0xAD};
        Bytes out = sentinel;
        EXPECT_EQ(TSTools::DecodeBase58(c.text, &out, c.table), c.ok) << '"' << c.text << '"';
        // A failure leaves the output as it was.
        EXPECT_EQ(out, c.ok ? c.bytes : sentinel) << '"' << c.text << '"';
        Bytes fromString = sentinel;
        EXPECT_EQ(TSTools::DecodeBase58(std::string(c.text), &fromString, c.table), c.ok);
        EXPECT_EQ(fromString, out);
    }
}

TEST(Base58, EncodeEdgeCases)
{
    EXPECT_EQ(TSTools::EncodeBase58(Bytes{0x00, 0x00, 0x01}, B58_bitcoin), "112");
    EXPECT_EQ(TSTools::EncodeBase58(Bytes{0x00, 0x00, 0x01}, B58_ripple), "rrp");
    EXPECT_EQ(TSTools::EncodeBase58(Bytes{}, B58_bitcoin), "");
    EXPECT_EQ(TSTools::EncodeBase58(nullptr, 0, B58_ripple), "");
    EXPECT_EQ(TSTools::EncodeBase58(Bytes{0x00}, B58_ripple), "r");
    EXPECT_EQ(TSTools::EncodeBase58(Bytes{57}, B58_bitcoin), "z");
    EXPECT_EQ(TSTools::EncodeBase58(Bytes{58}, B58_bitcoin), "21");
    const unsigned char raw[] = {0x00, 0x61};
    EXPECT_EQ(TSTools::EncodeBase58(raw, sizeof raw, B58_bitcoin), "12g");
}

TEST(Base58, RejectsWhatIsNotText)
{
    Bytes out{0x01};
    EXPECT_FALSE(TSTools::DecodeBase58(static_cast<const char*>(nullptr), &out, B58_bitcoin));
    EXPECT_FALSE(TSTools::DecodeBase58("2g", nullptr, B58_bitcoin));
    // An embedded NUL is a character outside the alphabet, not the end.
    EXPECT_FALSE(TSTools::DecodeBase58(std::string("2g\0" "2g", 5), &out, B58_bitcoin));
    EXPECT_EQ(out, Bytes{0x01});
    // Only the two alphabets exist.
    EXPECT_FALSE(TSTools::DecodeBase58("2g", &out, static_cast<Base58TableE>(2)));
    EXPECT_EQ(TSTools::EncodeBase58(Bytes{0x61}, static_cast<Base58TableE>(-1)), "");
    EXPECT_EQ(TSTools::EncodeBase58(nullptr, 3, B58_bitcoin), "");
}

TEST(Base58, Alphabets)
{
    EXPECT_EQ(std::strlen(TSTools::Base58Table), 58u);
    EXPECT_EQ(std::strlen(TSTools::Ripple58Table), 58u);
    EXPECT_EQ(TSTools::b58Tables[B58_bitcoin], TSTools::Base58Table);
    EXPECT_EQ(TSTools::b58Tables[B58_ripple], TSTools::Ripple58Table);
    // Each single digit value encodes to the alphabet's character at that place.
    for (uint8_t v = 1; v < 58; ++v) {
        EXPECT_EQ(TSTools::EncodeBase58(Bytes{v}, B58_bitcoin), std::string(1, TSTools::Base58Table[v]));
        EXPECT_EQ(TSTools::EncodeBase58(Bytes{v}, B58_ripple), std::string(1, TSTools::Ripple58Table[v]));
    }
}

TEST(Base58, LongInputRoundTrip)
{
    std::mt19937 rng(58);
    Bytes data = RandomBytes(rng, 4096);
    data[0] = 0;
    data[1] = 0;
    for (auto table : {B58_bitcoin, B58_ripple}) {
        const std::string text = TSTools::EncodeBase58(data, table);
        // About 1.366 digits per byte; two leading zero bytes give two zero digits.
        EXPECT_GT(text.size(), 5500u);
        EXPECT_LT(text.size(), 5600u);
        Bytes out;
        ASSERT_TRUE(TSTools::DecodeBase58(text, &out, table));
        EXPECT_EQ(out, data);
    }
}

// ---------------------------------------------------------------- Base32

struct Rfc4648Case {
    const char* plain;
    const char* base16;
    const char* base32;
    const char* base64;
};

// RFC 4648, section 10.
const Rfc4648Case kRfc4648[] = {
    {"", "", "", ""},
    {"f", "66", "MY======", "Zg=="},
    {"fo", "666F", "MZXQ====", "Zm8="},
    {"foo", "666F6F", "MZXW6===", "Zm9v"},
    {"foob", "666F6F62", "MZXW6YQ=", "Zm9vYg=="},
    {"fooba", "666F6F6261", "MZXW6YTB", "Zm9vYmE="},
    {"foobar", "666F6F626172", "MZXW6YTBOI======", "Zm9vYmFy"},
};

TEST(Base32, Rfc4648Vectors)
{
    for (const auto& c : kRfc4648) {
        const Bytes plain = FromText(c.plain);
        EXPECT_EQ(TSTools::Base32Encode(plain), c.base32);
        EXPECT_EQ(TSTools::Base32Decode(std::string(c.base32)), plain) << c.base32;

        std::string lower = c.base32;
        for (auto& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(TSTools::Base32Decode(lower), plain) << lower;

        unsigned char buffer[16];
        unsigned long length = sizeof buffer;
        ASSERT_TRUE(TSTools::Base32Decode(c.base32, buffer, &length)) << c.base32;
        EXPECT_EQ(Bytes(buffer, buffer + length), plain);
    }
}

TEST(Base32, MalformedTextFails)
{
    const char* bad[] = {
        "MY=====",          // 7 characters
        "MY=======",        // 9 characters
        "=Y======",         // fill in the first place
        "M=======",         // fill in the second place
        "MZXW6YTB=Y======", // fill in the first place of the second group
        "MZXW6YT1",         // "1" is not a Base32 digit
        "MZXW6YT8",
        "MZXW6YT0",
        "MZXW6YT ",
        "MZXW6YT\xC1",      // top bit set
        "MZXW6YT-",
    };
    for (const char* text : bad) {
        EXPECT_TRUE(TSTools::Base32Decode(std::string(text)).empty()) << text;
        unsigned char buffer[16];
        unsigned long length = sizeof buffer;
        EXPECT_FALSE(TSTools::Base32Decode(text, buffer, &length)) << text;
    }
    // An embedded NUL is a character like any other in the string form.
    EXPECT_TRUE(TSTools::Base32Decode(std::string("MY======\0AAAAAAA", 16)).empty());
}

TEST(Base32, CallerBufferCapacity)
{
    unsigned char buffer[10] = {};
    unsigned long length = 4;
    // 5 bytes per group are needed, even when the group carries fewer.
    EXPECT_FALSE(TSTools::Base32Decode("MZXW6YTB", buffer, &length));
    length = 4;
    EXPECT_FALSE(TSTools::Base32Decode("MZXW6YQ=", buffer, &length));
    length = 5;
    ASSERT_TRUE(TSTools::Base32Decode("MZXW6YQ=", buffer, &length));
    EXPECT_EQ(length, 4u);
    EXPECT_EQ(Bytes(buffer, buffer + 4), FromText("foob"));
    length = 9;
    EXPECT_FALSE(TSTools::Base32Decode("MZXW6YTBOI======", buffer, &length));
    length = 10;
    ASSERT_TRUE(TSTools::Base32Decode("MZXW6YTBOI======", buffer, &length));
    EXPECT_EQ(length, 6u);

    EXPECT_FALSE(TSTools::Base32Decode(nullptr, buffer, &length));
    length = 10;
    EXPECT_FALSE(TSTools::Base32Decode("MY======", nullptr, &length));
    EXPECT_FALSE(TSTools::Base32Decode("MY======", buffer, nullptr));
}

TEST(Base32, CharacterValues)
{
    struct Case {
        unsigned char c;
        unsigned char value;
    };
    const Case cases[] = {
        {'A', 0},   {'Z', 25},  {'a', 0},   {'z', 25},  {'M', 12},  {'m', 12},   {'2', 26},
        {'7', 31},  {'=', 32},  {'0', 255}, {'1', 255}, {'8', 255}, {'9', 255},  {'+', 255},
        {' ', 255}, {'\0', 255}, {0xC1, 255}, {0xE1, 255}, {'@', 255}, {'[', 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSTools::De32(c.c), c.value) << int(c.c);
}

TEST(Base32, NeededLength)
{
    struct Case {
        unsigned long n, group, out, needed;
    };
    const Case cases[] = {
        {0, 5, 8, 1}, {1, 5, 8, 9}, {5, 5, 8, 9}, {6, 5, 8, 17}, {10, 5, 8, 17}, {11, 5, 8, 25},
        {4, 3, 4, 9}, {3, 3, 4, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSTools::B32NeededLength(c.n, c.group, c.out), c.needed) << c.n << '/' << c.group;
    // Encoded text plus its NUL always fits.
    for (unsigned long n = 0; n < 40; ++n)
        EXPECT_EQ(TSTools::B32NeededLength(n, 5, 8), TSTools::Base32Encode(Bytes(n, 0xA5)).size() + 1);
    EXPECT_EQ(TSTools::B32NeededLength(10, 0, 8), 0u);
}

// ---------------------------------------------------------------- Base64

TEST(Base64, Rfc4648Vectors)
{
    for (const auto& c : kRfc4648) {
        const Bytes plain = FromText(c.plain);
        EXPECT_EQ(TSTools::Base64Encode(plain), c.base64);
        EXPECT_EQ(TSTools::Base64Decode(std::string(c.base64)), plain) << c.base64;

        unsigned char buffer[12];
        unsigned long length = sizeof buffer;
        ASSERT_TRUE(TSTools::Base64Decode(c.base64, buffer, &length)) << c.base64;
        EXPECT_EQ(Bytes(buffer, buffer + length), plain);
    }
}

TEST(Base64, FillAndMalformedText)
{
    EXPECT_EQ(TSTools::Base64Decode(std::string("Zg==")), Bytes{0x66});
    EXPECT_EQ(TSTools::Base64Decode(std::string("Zm8=")), (Bytes{0x66, 0x6F}));
    EXPECT_TRUE(TSTools::Base64Decode(std::string("")).empty());
    EXPECT_EQ(TSTools::Base64Decode(std::string("+/+/")), (Bytes{0xFB, 0xFF, 0xBF}));

    const char* bad[] = {
        "Zg",       // 2 characters
        "Zm9vY",    // not a multiple of 4
        "=Zg=",     // fill in the first place
        "Z===",     // fill in the second place
        "Zm9v=Zg=", // fill in the first place of the second group
        "Zm9*",
        "Zm9-",     // URL-safe alphabet is not this one
        "Zm9_",
        "Zm 9",
        "Zm9v\n",
        "Zm9\xC1",
    };
    for (const char* text : bad) {
        EXPECT_TRUE(TSTools::Base64Decode(std::string(text)).empty()) << text;
        unsigned char buffer[16];
        unsigned long length = sizeof buffer;
        EXPECT_FALSE(TSTools::Base64Decode(text, buffer, &length)) << text;
    }
    EXPECT_TRUE(TSTools::Base64Decode(std::string("Zg==\0\0\0\0", 8)).empty());
}

TEST(Base64, CallerBufferCapacity)
{
    // The capacity travels in through the length, as for Base32; a text
    // that does not fit is refused before anything is written.
    unsigned char buffer[7] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    unsigned long length = 2;
    EXPECT_FALSE(TSTools::Base64Decode("Zm9v", buffer, &length));
    EXPECT_EQ(buffer[0], 0xAA);
    length = 2;
    EXPECT_FALSE(TSTools::Base64Decode("Zg==", buffer, &length)); // 3 per group, whatever it carries
    length = 5;
    EXPECT_FALSE(TSTools::Base64Decode("Zm9vYmFy", buffer, &length));
    EXPECT_EQ(buffer[0], 0xAA);
    length = 6;
    ASSERT_TRUE(TSTools::Base64Decode("Zm9vYmFy", buffer, &length));
    EXPECT_EQ(length, 6u);
    EXPECT_EQ(Bytes(buffer, buffer + 6), FromText("foobar"));
    EXPECT_EQ(buffer[6], 0xAA);

    length = 0;
    ASSERT_TRUE(TSTools::Base64Decode("", buffer, &length));
    EXPECT_EQ(length, 0u);

    length = 6;
    EXPECT_FALSE(TSTools::Base64Decode(nullptr, buffer, &length));
    EXPECT_FALSE(TSTools::Base64Decode("Zm9v", nullptr, &length));
    EXPECT_FALSE(TSTools::Base64Decode("Zm9v", buffer, nullptr));
}

TEST(Base64, CharacterValues)
{
    struct Case {
        unsigned char c;
        unsigned char value;
    };
    const Case cases[] = {
        {'A', 0},    {'Z', 25},   {'a', 26},   {'z', 51},   {'0', 52},  {'9', 61},
        {'+', 62},   {'/', 63},   {'=', 64},   {'-', 255},  {'_', 255}, {' ', 255},
        {'\0', 255}, {0xC1, 255}, {0xE1, 255}, {'@', 255},  {'[', 255}, {'`', 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSTools::De64(c.c), c.value) << int(c.c);
}

// ---------------------------------------------------------------- hexadecimal

TEST(Hex, Rfc4648Base16Vectors)
{
    for (const auto& c : kRfc4648) {
        const Bytes plain = FromText(c.plain);
        EXPECT_EQ(TSTools::MakeHex(plain, false), c.base16);
        if (!plain.empty()) {
            EXPECT_EQ(TSTools::DecodeHex(c.base16), plain) << c.base16;
            EXPECT_EQ(TSTools::DecodeHex(std::string("0x") + c.base16), plain);
        }
    }
}

TEST(Hex, DecodeCases)
{
    struct Case {
        const char* text;
        Bytes bytes; // empty: failure
    };
    const Case cases[] = {
        {"0x0aFF", {0x0A, 0xFF}},
        {"0aFF", {0x0A, 0xFF}},
        {"0X0aFF", {}}, // only a lower-case x makes a prefix
        {"0x0aF", {}},  // odd length
        {"0aF", {}},
        {"", {}},
        {"0x", {}},
        {"0g", {}},
        {"0a f", {}},
        {" 0a ", {}},
        {"0x0x", {}},
        {"00", {0x00}},
        {"0123456789abcdefABCDEF", {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0xAB, 0xCD, 0xEF}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSTools::DecodeHex(c.text), c.bytes) << '"' << c.text << '"';
    EXPECT_TRUE(TSTools::DecodeHex(std::string("0a\0b", 4)).empty());
}

TEST(Hex, No0x)
{
    EXPECT_EQ(TSTools::no0x("0x12"), "12");
    EXPECT_EQ(TSTools::no0x("0X12"), "0X12");
    EXPECT_EQ(TSTools::no0x("12"), "12");
    EXPECT_EQ(TSTools::no0x("0x1"), "");
    EXPECT_EQ(TSTools::no0x("x"), "");
    EXPECT_EQ(TSTools::no0x(""), "");
    EXPECT_EQ(TSTools::no0x("0x"), "");
}

TEST(Hex, MakeHex)
{
    EXPECT_EQ(TSTools::MakeHex(Bytes{0x0A, 0xFF}, true), "0aff");
    EXPECT_EQ(TSTools::MakeHex(Bytes{0x0A, 0xFF}, false), "0AFF");
    EXPECT_EQ(TSTools::MakeHex(Bytes{}, true), "");

    // The digit of the high nibble sits in the low-order byte, so that
    // little-endian storage reads in order.
    EXPECT_EQ(TSTools::MakeHex(static_cast<unsigned char>(0xA5), true), 'a' | ('5' << 8));
    EXPECT_EQ(TSTools::MakeHex(static_cast<unsigned char>(0xA5), false), 'A' | ('5' << 8));
    EXPECT_EQ(TSTools::MakeHex(static_cast<unsigned char>(0x0F), false), '0' | ('F' << 8));
    for (int b = 0; b < 256; ++b) {
        const uint16_t v = TSTools::MakeHex(static_cast<unsigned char>(b), true);
        const char digits[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
        EXPECT_EQ(std::string(digits, 2), TSTools::MakeHex(Bytes{static_cast<uint8_t>(b)}, true));
    }
    EXPECT_STREQ(TSTools::hexBytes, "0123456789ABCDEF");
    EXPECT_STREQ(TSTools::hexBytesL, "0123456789abcdef");
}

TEST(Hex, ParseNibbleAndParseHex)
{
    const char digits[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(TSTools::parseNibble(digits[i]), i);
        EXPECT_EQ(TSTools::parseNibble(static_cast<char>(std::toupper(digits[i]))), i);
    }
    for (char c : {'g', 'G', 'x', ' ', '\0', '/', ':', '@', '`', static_cast<char>(0xC1)})
        EXPECT_EQ(TSTools::parseNibble(c), 0) << int(c);

    EXPECT_EQ(TSTools::ParseHex("a5"), 0xA5);
    EXPECT_EQ(TSTools::ParseHex("A5"), 0xA5);
    EXPECT_EQ(TSTools::ParseHex("0f"), 0x0F);
    EXPECT_EQ(TSTools::ParseHex("zz"), 0x00);
    EXPECT_EQ(TSTools::ParseHex("5"), 0x50); // the NUL reads as 0
    // An empty text: the byte behind the NUL is not read.
    const char* empty = "";
    EXPECT_EQ(TSTools::ParseHex(empty), 0x00);
}

// ---------------------------------------------------------------- all codecs

TEST(Codecs, PythonRandomVectors)
{
    const auto doc = LoadJson("data/codecs/random_vectors.json");
    ASSERT_TRUE(doc.IsArray());
    ASSERT_GT(doc.Size(), 0u);
    for (const auto& v : doc.GetArray()) {
        const std::string hex = v["hex"].GetString();
        const Bytes bytes = FromHex(hex);
        SCOPED_TRACE(hex);
        EXPECT_EQ(TSTools::MakeHex(bytes, true), hex);
        if (!bytes.empty()) {
            EXPECT_EQ(TSTools::DecodeHex(hex), bytes);
        }
        EXPECT_EQ(TSTools::EncodeBase58(bytes, B58_bitcoin), v["base58"].GetString());
        EXPECT_EQ(TSTools::EncodeBase58(bytes, B58_ripple), v["ripple58"].GetString());
        Bytes out;
        EXPECT_TRUE(TSTools::DecodeBase58(v["base58"].GetString(), &out, B58_bitcoin));
        EXPECT_EQ(out, bytes);
        EXPECT_TRUE(TSTools::DecodeBase58(v["ripple58"].GetString(), &out, B58_ripple));
        EXPECT_EQ(out, bytes);
        EXPECT_EQ(TSTools::Base32Encode(bytes), v["base32"].GetString());
        EXPECT_EQ(TSTools::Base32Decode(std::string(v["base32"].GetString())), bytes);
        EXPECT_EQ(TSTools::Base64Encode(bytes), v["base64"].GetString());
        EXPECT_EQ(TSTools::Base64Decode(std::string(v["base64"].GetString())), bytes);
    }
}

TEST(Codecs, RandomRoundTrips)
{
    std::mt19937 rng(4648);
    std::uniform_int_distribution<int> lengths(0, 120);
    for (int round = 0; round < 400; ++round) {
        Bytes data = RandomBytes(rng, static_cast<size_t>(lengths(rng)));
        // Leading zero bytes in a quarter of the rounds.
        for (size_t i = 0; i < data.size() && i < static_cast<size_t>(round % 4 == 0 ? round % 5 : 0); ++i)
            data[i] = 0;
        for (auto table : {B58_bitcoin, B58_ripple}) {
            Bytes out{0x42};
            ASSERT_TRUE(TSTools::DecodeBase58(TSTools::EncodeBase58(data, table), &out, table));
            ASSERT_EQ(out, data);
        }
        ASSERT_EQ(TSTools::Base32Decode(TSTools::Base32Encode(data)), data);
        ASSERT_EQ(TSTools::Base64Decode(TSTools::Base64Encode(data)), data);
        if (!data.empty()) {
            ASSERT_EQ(TSTools::DecodeHex(TSTools::MakeHex(data, round % 2 == 0)), data);
            ASSERT_EQ(TSTools::DecodeHex("0x" + TSTools::MakeHex(data, false)), data);
        }
    }
}

} // namespace
