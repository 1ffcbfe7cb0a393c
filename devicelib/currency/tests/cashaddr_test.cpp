// CashAddr, the address text of Bitcoin Cash. data/cashaddr_vectors.txt holds
// the examples and test vectors of "Address format for Bitcoin Cash" (the
// legacy translations, the checksum-only addresses, the larger and the
// undefined-type vectors) and our decoder's own cases, each checked by the
// from-the-definition codec in data/cashaddr_vectors.py, which wrote them.
#include "devicelib/currency/CashAddr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "devicelib/currency/Bech32.h"
#include "shared/tools/TSTools.h"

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

TEST(CashAddr, DecodesPublicVectorsAndOwnCases)
{
    for (const Row& row : ReadRows("cashaddr_vectors.txt")) {
        ASSERT_EQ(row.fields.size(), 7u);
        const std::string& text = row.fields[0];
        const std::string& expected = row.fields[1];
        SCOPED_TRACE(text + " against \"" + expected + "\" (" + row.source + ")");
        const bool ok = row.fields[2] == "1";
        const cashAddrDecodeS dec = CashAddrDecode(text, expected);
        EXPECT_EQ(dec.prefix, row.fields[3]);
        EXPECT_EQ(dec.payload, FromHex(row.fields[4]));
        if (!ok)
            continue;

        // The type byte and hash, where the payload is whole bytes.
        if (!row.fields[5].empty()) {
            std::vector<uint8_t> bytes;
            EXPECT_TRUE(ConvertBits(5, 8, false, &bytes, dec.payload));
            EXPECT_EQ(bytes, FromHex(row.fields[5]));
        }
        // Writing it again gives the text in lower case, with its prefix.
        const bool hasColon = text.find(':') != std::string::npos;
        EXPECT_EQ(CashAddrEncode(dec.prefix, dec.payload), hasColon ? Lower(text) : dec.prefix + ":" + Lower(text));

        // The document's legacy twin: version byte 0 is P2PKH (type 0),
        // 5 is P2SH (type 8), over the same 20-byte hash.
        const std::string& legacy = row.fields[6];
        if (!legacy.empty()) {
            std::vector<uint8_t> raw, bytes;
            ASSERT_TRUE(TSTools::DecodeBase58(legacy, &raw, B58_bitcoin));
            ASSERT_EQ(raw.size(), 25u);
            ASSERT_TRUE(ConvertBits(5, 8, false, &bytes, dec.payload));
            ASSERT_EQ(bytes.size(), 21u);
            EXPECT_EQ(bytes[0], raw[0] == 5 ? 8 : raw[0]);
            EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 1, bytes.end()),
                      std::vector<uint8_t>(raw.begin() + 1, raw.begin() + 21));
        }
    }
}

TEST(CashAddr, EncodeWritesPrefixAsGiven)
{
    // P2PKH of the document's first example: type byte 0 and the hash.
    std::vector<uint8_t> values;
    const std::vector<uint8_t> body = {0x00, 0x76, 0xa0, 0x40, 0x53, 0xbd, 0xa0, 0xa8, 0x8b, 0xda, 0x51,
                                       0x77, 0xb8, 0x6a, 0x15, 0xc3, 0xb2, 0x9f, 0x55, 0x98, 0x73};
    ASSERT_TRUE(ConvertBits(8, 5, true, &values, body));
    EXPECT_EQ(CashAddrEncode("bitcoincash", values), "bitcoincash:qpm2qsznhks23z7629mms6s4cwef74vcwvy22gdx6a");
    // Only a character's lower 5 bits enter the checksum, so the upper-case
    // prefix is written as given over the same payload and checksum.
    EXPECT_EQ(CashAddrEncode("BITCOINCASH", values), "BITCOINCASH:qpm2qsznhks23z7629mms6s4cwef74vcwvy22gdx6a");
    // A value that is not 5 bits has no character: nothing is written.
    values[3] = 32;
    EXPECT_EQ(CashAddrEncode("bitcoincash", values), "");
}

TEST(CashAddr, EverySingleSubstitutionIsCaught)
{
    // The document's "Checksum": up to 6 errors in an address are detected.
    const std::string good = "bitcoincash:qpm2qsznhks23z7629mms6s4cwef74vcwvy22gdx6a";
    for (size_t i = 12; i < good.size(); ++i) {
        for (const char* c = kBech32Charset; *c; ++c) {
            if (*c == good[i])
                continue;
            std::string bad = good;
            bad[i] = *c;
            EXPECT_TRUE(CashAddrDecode(bad, "bitcoincash").prefix.empty()) << bad;
            EXPECT_TRUE(CashAddrDecode(bad, "").payload.empty()) << bad;
        }
    }
}
