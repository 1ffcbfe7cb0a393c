// Bech32 (BIP 173), Bech32m (BIP 350), segwit addresses and bit regrouping.
// The fixtures under data/ hold every test vector of both BIPs and a few
// strings for our own limits, each checked by the from-the-definition codec
// in data/bech32_vectors.py, which wrote them.
#include "devicelib/currency/Bech32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Row {
    std::vector<std::string> fields;
    std::string source;
};

// Blank-separated fields; "-" is an empty field; \xNN stands for one byte;
// " # " starts the row's source note.
std::vector<Row> ReadRows(const std::string& name)
{
    std::vector<Row> rows;
    std::ifstream file("data/" + name);
    EXPECT_TRUE(file.good()) << "missing fixture data/" << name;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        Row row;
        const size_t note = line.find(" # ");
        if (note != std::string::npos) {
            row.source = line.substr(note + 3);
            line.resize(note);
        }
        std::istringstream in(line);
        std::string field;
        while (in >> field) {
            std::string text;
            if (field != "-") {
                for (size_t i = 0; i < field.size(); ++i) {
                    if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] == 'x') {
                        text += char(std::stoi(field.substr(i + 2, 2), nullptr, 16));
                        i += 3;
                    } else {
                        text += field[i];
                    }
                }
            }
            row.fields.push_back(text);
        }
        rows.push_back(row);
    }
    EXPECT_FALSE(rows.empty()) << name;
    return rows;
}

std::vector<uint8_t> FromHex(const std::string& hex)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

} // namespace

// BIP 173 "Test vectors" and BIP 350 "Test vectors for Bech32m", valid and
// invalid, plus the 128/129-character boundary. The two over-long BIP
// vectors (91 characters, "overall max length exceeded") decode here: our
// limit is 128 so that Cardano's longer addresses fit.
TEST(Bech32, DecodesPublicVectorsAndLengthLimit)
{
    for (const Row& row : ReadRows("bech32_strings.txt")) {
        ASSERT_EQ(row.fields.size(), 4u);
        const std::string& text = row.fields[0];
        SCOPED_TRACE(text + " (" + row.source + ")");
        const int kind = std::stoi(row.fields[1]);
        const bech32DecodeS dec = Bech32Decode(text);
        EXPECT_EQ(dec.encoding, kind);
        EXPECT_EQ(dec.hrp, row.fields[2]);
        EXPECT_EQ(dec.data, FromHex(row.fields[3]));
        if (kind != BECH32_NONE) {
            EXPECT_EQ(Bech32Encode(dec.hrp, dec.data, kind), Lower(text));
        }
    }
}

TEST(Bech32, EncodeKindsAndHumanReadablePartAsGiven)
{
    // BIP 173 and BIP 350: the empty data under "a".
    EXPECT_EQ(Bech32Encode("a", {}, BECH32_BECH32), "a12uel5l");
    for (int kind : {int(BECH32_BECH32M), int(BECH32_NONE), 3, -1})
        EXPECT_EQ(Bech32Encode("a", {}, kind), "a1lqfn3a") << kind;

    // The part is written and checksummed as given: BIP 173's note on
    // bech32_encode('A', []) giving "A1g7sgd8", which no decoder accepts.
    const std::string upper = Bech32Encode("A", {}, BECH32_BECH32);
    EXPECT_EQ(upper, "A1g7sgd8");
    EXPECT_EQ(Bech32Decode(upper).encoding, BECH32_NONE);
    EXPECT_EQ(Bech32Decode("A1G7SGD8").encoding, BECH32_NONE);

    // A value that is not 5 bits has no character: nothing is written.
    const std::vector<uint8_t> wide{1, 32, 2};
    EXPECT_EQ(Bech32Encode("a", wide, BECH32_BECH32), "");
}

TEST(Bech32, FailureLeavesEverythingEmpty)
{
    // Mixed case, on an otherwise valid BIP 173 string.
    const bech32DecodeS dec = Bech32Decode("A12uEL5L");
    EXPECT_EQ(dec.encoding, BECH32_NONE);
    EXPECT_TRUE(dec.hrp.empty());
    EXPECT_TRUE(dec.data.empty());
    EXPECT_EQ(Bech32Decode("").encoding, BECH32_NONE);
    EXPECT_EQ(Bech32Decode(std::string("a1\0uel5l", 8)).encoding, BECH32_NONE);
}

TEST(Bech32, EverySingleSubstitutionIsCaught)
{
    // BIP 173, "Checksum design": any error in up to 4 characters is detected;
    // a single substitution must not even turn into the other kind.
    const std::string good = "abcdef1qpzry9x8gf2tvdw0s3jn54khce6mua7lmqqqxw";
    for (size_t i = 7; i < good.size(); ++i) {
        for (const char* c = kBech32Charset; *c; ++c) {
            if (*c == good[i])
                continue;
            std::string bad = good;
            bad[i] = *c;
            EXPECT_EQ(Bech32Decode(bad).encoding, BECH32_NONE) << bad;
        }
    }
}

// BIP 350 "Test vectors for v0-v16 native segregated witness addresses",
// valid with their scriptPubKeys and invalid (each against "bc" and "tb"),
// BIP 173's invalid list, its three version 1+ Bech32 addresses that BIP 350
// made invalid, and our own cases: a 25-byte version-0 program, version 17.
TEST(Segwit, DecodesPublicVectors)
{
    for (const Row& row : ReadRows("segwit_addresses.txt")) {
        ASSERT_EQ(row.fields.size(), 5u);
        const std::string& address = row.fields[0];
        const std::string& hrp = row.fields[1];
        SCOPED_TRACE(address + " under " + hrp + " (" + row.source + ")");
        const int version = std::stoi(row.fields[2]);
        const segwitAddressS dec = SegwitAddressDecode(hrp, address);
        EXPECT_EQ(dec.version, version);
        EXPECT_EQ(dec.program, FromHex(row.fields[3]));
        if (version < 0)
            continue;
        std::vector<uint8_t> script{uint8_t(version == 0 ? 0 : 0x50 + version), uint8_t(dec.program.size())};
        script.insert(script.end(), dec.program.begin(), dec.program.end());
        EXPECT_EQ(script, FromHex(row.fields[4]));
        EXPECT_EQ(SegwitAddressEncode(hrp, version, dec.program), Lower(address));
    }
}

TEST(Segwit, ExpectedPartIsComparedExactly)
{
    // The decoded part is lower case, so an upper-case expectation never matches.
    EXPECT_EQ(SegwitAddressDecode("BC", "BC1QW508D6QEJXTDG4Y5R3ZARVARY0C5XW7KV8F3T4").version, -1);
    EXPECT_EQ(SegwitAddressDecode("bc", "BC1QW508D6QEJXTDG4Y5R3ZARVARY0C5XW7KV8F3T4").version, 0);
    EXPECT_EQ(SegwitAddressDecode("b", "BC1QW508D6QEJXTDG4Y5R3ZARVARY0C5XW7KV8F3T4").version, -1);
}

TEST(Segwit, EncodeRejectsWhatCannotDecode)
{
    const std::vector<uint8_t> p20(20, 0x75), p25(25, 0x75), p32(32, 0x75), p1(1, 0x75), p41(41, 0x75);
    struct Case {
        int version;
        const std::vector<uint8_t>* program;
        bool accepted;
        const char* why;
    } cases[] = {
        {0, &p20, true, "P2WPKH"},
        {0, &p32, true, "P2WSH"},
        {1, &p32, true, "taproot"},
        {16, &p20, true, "highest version"},
        {0, &p25, false, "version 0 needs 20 or 32 bytes"},
        {1, &p25, true, "other versions take 2 to 40 bytes"},
        {1, &p1, false, "program shorter than 2 bytes"},
        {1, &p41, false, "program longer than 40 bytes"},
        {17, &p20, false, "version 17: the re-decode rejects it"},
        {31, &p20, false, "version 31"},
        {-1, &p20, false, "negative version"},
        {32, &p20, false, "version 32 would wrap to 0"},
        {256, &p20, false, "version 256 would wrap to 0"},
    };
    for (const Case& c : cases) {
        const std::string address = SegwitAddressEncode("bc", c.version, *c.program);
        EXPECT_EQ(!address.empty(), c.accepted) << c.why;
        if (!c.accepted)
            continue;
        const segwitAddressS dec = SegwitAddressDecode("bc", address);
        EXPECT_EQ(dec.version, c.version) << c.why;
        EXPECT_EQ(dec.program, *c.program) << c.why;
        EXPECT_EQ(Bech32Decode(address).encoding, c.version == 0 ? BECH32_BECH32 : BECH32_BECH32M) << c.why;
    }
    // An empty part leaves the separator first: the re-decode fails.
    EXPECT_EQ(SegwitAddressEncode("", 0, p20), "");
}

TEST(ConvertBits, RegroupsAndChecksPadding)
{
    struct Case {
        int from, to;
        bool pad;
        std::vector<uint8_t> in;
        bool ok;
        std::vector<uint8_t> out;
        const char* why;
    } cases[] = {
        {8, 5, true, {0xff}, true, {31, 28}, "padded with two zero bits"},
        {8, 5, false, {0xff}, false, {31}, "three set bits left over"},
        {8, 5, false, {0xf8}, true, {31}, "three zero bits dropped"},
        {5, 8, false, {31, 28}, true, {0xff}, "two zero bits dropped"},
        {5, 8, false, {31, 29}, false, {0xff}, "leftover bit set"},
        {5, 8, false, {0, 0, 0}, false, {0}, "seven bits left over: a whole 5-bit group"},
        {5, 8, true, {0, 0, 0}, true, {0, 0}, "seven bits padded into one more byte"},
        {5, 8, true, {1}, true, {8}, "padding puts the bits on top"},
        {8, 8, false, {1, 2, 3}, true, {1, 2, 3}, "same width"},
        {8, 1, false, {0xa5}, true, {1, 0, 1, 0, 0, 1, 0, 1}, "most significant first"},
        {8, 5, true, {}, true, {}, "nothing in, nothing out"},
        {5, 8, false, {32}, false, {}, "input value wider than from-width"},
        {0, 8, true, {1}, false, {}, "width 0"},
        {8, 9, true, {1}, false, {}, "width above 8"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out{0xee};
        EXPECT_EQ(ConvertBits(c.from, c.to, c.pad, &out, c.in), c.ok) << c.why;
        ASSERT_FALSE(out.empty()) << c.why;
        EXPECT_EQ(out[0], 0xee) << "appends, keeps what was there: " << c.why;
        if (c.ok) {
            EXPECT_EQ(std::vector<uint8_t>(out.begin() + 1, out.end()), c.out) << c.why;
        }
    }
    EXPECT_FALSE(ConvertBits(8, 5, true, nullptr, std::vector<uint8_t>{1}));
}

TEST(ConvertBits, EightToFiveAndBackIsLossless)
{
    std::vector<uint8_t> bytes;
    for (size_t n = 0; n <= 65; ++n) {
        std::vector<uint8_t> five, back;
        ASSERT_TRUE(ConvertBits(8, 5, true, &five, bytes));
        EXPECT_EQ(five.size(), (n * 8 + 4) / 5);
        ASSERT_TRUE(ConvertBits(5, 8, false, &back, five)) << n;
        EXPECT_EQ(back, bytes) << n;
        bytes.push_back(uint8_t(n * 151 + 7));
    }
}

TEST(Bech32, EncodeBech32AddressIsAlwaysBech32)
{
    for (const Row& row : ReadRows("bech32_payloads.txt")) {
        ASSERT_EQ(row.fields.size(), 3u);
        const std::vector<uint8_t> bytes = FromHex(row.fields[1]);
        EXPECT_EQ(EncodeBech32Address(row.fields[0], bytes), row.fields[2]);
        const bech32DecodeS dec = Bech32Decode(row.fields[2]);
        EXPECT_EQ(dec.encoding, BECH32_BECH32) << row.fields[2];
        std::vector<uint8_t> back;
        EXPECT_TRUE(ConvertBits(5, 8, false, &back, dec.data));
        EXPECT_EQ(back, bytes);
    }
}
