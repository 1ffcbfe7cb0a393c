#include "shared/tools/TSTools.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes H(const std::string& hex)
{
    Bytes out;
    for (size_t i = 0; i < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return out;
}

Bytes Repeat(uint8_t b, size_t n) { return Bytes(n, b); }

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

const uint256_t kTwoTo64 = uint256_t(1) << 64;
const uint256_t kMax256 = ~uint256_t(0);

} // namespace

// --- protobuf varints

// Protocol Buffers encoding guide ("150" is 96 01, "300" is ac 02) and values
// computed with a few lines of Python from the definition.
TEST(Varint, EncodeAndReadBack)
{
    struct Case {
        uint256_t value;
        const char* hex;
    };
    const Case cases[] = {
        {0, "00"},
        {127, "7f"},
        {128, "80 01"},
        {150, "96 01"},
        {300, "ac 02"},
        {uint256_t(0xffffffffffffffffULL), "ff ff ff ff ff ff ff ff ff 01"},
        {kTwoTo64, "80 80 80 80 80 80 80 80 80 02"},
        {kMax256, "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff0f"},
    };
    for (const auto& c : cases) {
        Bytes out{0xee};
        TSTools::AddVarintEncode(out, c.value);
        EXPECT_EQ(out, Cat({{0xee}, H(c.hex)})) << c.value.str();

        const Bytes in = H(c.hex);
        const unsigned char* cursor = in.data();
        EXPECT_EQ(TSTools::VarintDecode(&cursor, in.data() + in.size()), c.value) << c.hex;
        EXPECT_EQ(cursor, in.data() + in.size()) << c.hex;
    }
}

TEST(Varint, ReadingStopsAtTheLastByteOrTheEnd)
{
    struct Case {
        const char* what;
        Bytes in;
        uint256_t value;
        size_t consumed;
    };
    const Case cases[] = {
        {"stops after the first byte without the top bit", H("ac 02 05"), 300, 2},
        {"80 80 at the end: 0, cursor at the end", H("80 80"), 0, 2},
        {"cut short: the sum so far", H("ff 01 80"), 255, 2},
        {"cut short mid-number", H("96 82"), 0x16 + (2 << 7), 2},
        {"nothing to read", {}, 0, 0},
        {"groups at bit 256 and beyond are lost", Cat({Repeat(0xff, 37), H("01")}), kMax256, 38},
    };
    for (const auto& c : cases) {
        const unsigned char* cursor = c.in.data();
        EXPECT_EQ(TSTools::VarintDecode(&cursor, c.in.data() + c.in.size()), c.value) << c.what;
        EXPECT_EQ(static_cast<size_t>(cursor - c.in.data()), c.consumed) << c.what;
    }
}

// --- flat protobuf reader

TEST(ProtoDecode, Messages)
{
    using Fields = std::map<int, std::string>;
    struct Case {
        const char* what;
        Bytes message;
        Fields fields;
    };
    const Case cases[] = {
        {"encoding guide: field 1 = 150", H("08 96 01"), {{1, "150"}}},
        {"varint beyond 64 bits in decimal", H("08 80 80 80 80 80 80 80 80 80 02"), {{1, "18446744073709551616"}}},
        {"fixed64, little-endian", H("11 ff ff ff ff ff ff ff ff"), {{2, "18446744073709551615"}}},
        {"fixed32, little-endian", H("1d 01 00 00 80"), {{3, "2147483649"}}},
        {"length-delimited bytes kept as they are", H("22 03 61 00 62"), {{4, std::string("a\0b", 3)}}},
        {"nested message not looked into", H("2a 02 08 01"), {{5, std::string("\x08\x01", 2)}}},
        {"empty length-delimited field", H("32 00 08 01"), {{6, ""}, {1, "1"}}},
        {"repeated field keeps the last value", H("08 01 08 02 08 03"), {{1, "3"}}},
        {"field number 2^29 - 1", H("f8 ff ff ff 0f 07"), {{536870911, "7"}}},
        {"empty message", {}, {}},
        {"ends right after a key", H("08 96 01 10"), {}},
        {"only a key", H("08"), {}},
        {"group (wire type 3) after a valid field", H("08 96 01 1b 00"), {}},
        {"end group (wire type 4)", H("0c 00"), {}},
        {"wire type 6", H("0e 00"), {}},
        {"wire type 7", H("0f 00"), {}},
        {"length exceeds the rest", H("08 01 12 05 61 62"), {}},
        {"length of 2^64 - 1", H("12 ff ff ff ff ff ff ff ff ff 01 61"), {}},
        {"fixed64 cut short", H("11 01 02 03 04 05 06 07"), {}},
        {"fixed32 cut short", H("1d 01 02 03"), {}},
    };
    for (const auto& c : cases) {
        const auto got = TSTools::ProtoDecode(c.message);
        EXPECT_EQ(Fields(got.begin(), got.end()), c.fields) << c.what;
    }
}

// --- Bitcoin compact sizes

TEST(CompactSize, WriteAndRead)
{
    struct Case {
        unsigned long long value;
        const char* hex;
    };
    const Case cases[] = {
        {0, "00"},
        {252, "fc"},
        {253, "fd fd 00"},
        {0xffff, "fd ff ff"},
        {65536, "fe 00 00 01 00"},
        {0xffffffffULL, "fe ff ff ff ff"},
        {0x100000000ULL, "ff 00 00 00 00 01 00 00 00"},
        {0xffffffffffffffffULL, "ff ff ff ff ff ff ff ff ff"},
    };
    for (const auto& c : cases) {
        Bytes out;
        TSTools::AppendVarInt(&out, c.value);
        EXPECT_EQ(out, H(c.hex)) << c.value;

        const Bytes in = Cat({H(c.hex), {0x99}});
        const unsigned char* cursor = in.data();
        unsigned long long value = 0;
        EXPECT_TRUE(TSTools::GetVarInt(&cursor, &value, in.data() + in.size())) << c.hex;
        EXPECT_EQ(value, c.value) << c.hex;
        EXPECT_EQ(cursor, in.data() + in.size() - 1) << c.hex;
    }
}

TEST(CompactSize, CutShortLeavesCursorAndValue)
{
    for (const Bytes& in : {Bytes{}, H("fd"), H("fd 01"), H("fe 01 02 03"), H("ff 01 02 03 04 05 06 07")}) {
        const unsigned char* cursor = in.data();
        unsigned long long value = 42;
        EXPECT_FALSE(TSTools::GetVarInt(&cursor, &value, in.data() + in.size())) << in.size();
        EXPECT_EQ(cursor, in.data());
        EXPECT_EQ(value, 42u);
    }
    // Non-minimal forms are read as they are.
    const Bytes in = H("fd 05 00");
    const unsigned char* cursor = in.data();
    unsigned long long value = 0;
    EXPECT_TRUE(TSTools::GetVarInt(&cursor, &value, in.data() + in.size()));
    EXPECT_EQ(value, 5u);
}

// --- length-prefixed lists

TEST(LengthPrefixedList, Encode)
{
    struct Case {
        const char* what;
        std::vector<std::string> items;
        bool hex;
        Bytes encoded;
    };
    const std::string long300(300, 'x');
    const Case cases[] = {
        {"two characters and an empty item", {"ab", ""}, false, H("02 02 61 62 00")},
        {"no items", {}, false, H("00")},
        {"raw characters are not decoded", {"0a0b"}, false, H("01 04 30 61 30 62")},
        {"hexadecimal items", {"0a0b", "0xff", ""}, true, H("03 02 0a 0b 01 ff 00")},
        {"text that is not hexadecimal becomes an empty item", {"zz", "01"}, true, H("02 00 01 01")},
        {"item of 300 bytes takes a three-byte length", {long300}, false,
         Cat({H("01 fd 2c 01"), Bytes(long300.begin(), long300.end())})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSTools::RLPEncode(c.items, c.hex), c.encoded) << c.what;
}

TEST(LengthPrefixedList, Decode)
{
    struct Case {
        const char* what;
        Bytes data;
        std::vector<Bytes> items;
    };
    const Case cases[] = {
        {"two items read back", H("02 02 61 62 00"), {H("61 62"), {}}},
        {"bytes after the last item are ignored", H("01 01 61 ff ff"), {H("61")}},
        {"non-minimal sizes are accepted", H("fd 01 00 fd 01 00 61"), {H("61")}},
        {"no items", H("00"), {}},
        {"empty data", {}, {}},
        {"second item missing", H("02 01 61"), {}},
        {"item longer than the rest", H("01 03 61 62"), {}},
        {"count cut short", H("fd 01"), {}},
        {"item length cut short", H("01 fe 01 00"), {}},
        // A count of 2^64 - 1 must fail on the bytes, not allocate for the count.
        {"huge count, one item", H("ff ff ff ff ff ff ff ff ff 01 61"), {}},
        {"item length near 2^64", H("01 ff ff ff ff ff ff ff ff ff 61"), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSTools::RLPDecode(c.data), c.items) << c.what;

    const std::vector<std::string> items{"first", "", std::string(70000, 'z')};
    const auto decoded = TSTools::RLPDecode(TSTools::RLPEncode(items, false));
    ASSERT_EQ(decoded.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(std::string(decoded[i].begin(), decoded[i].end()), items[i]);
}

// --- CBOR heads

// RFC 8949, Appendix A, and the shortest-argument rule of section 4.2.1.
TEST(Cbor, WriteHeads)
{
    struct Case {
        uint8_t type;
        uint64_t value;
        const char* hex;
    };
    const Case cases[] = {
        {0x00, 0, "00"},
        {0x00, 23, "17"},
        {0x00, 24, "18 18"},
        {0x00, 100, "18 64"},
        {0x00, 256, "19 01 00"},
        {0x00, 1000, "19 03 e8"},
        {0x00, 1000000, "1a 00 0f 42 40"},
        {0x00, 1000000000000ULL, "1b 00 00 00 e8 d4 a5 10 00"},
        {0x00, 18446744073709551615ULL, "1b ff ff ff ff ff ff ff ff"},
        {0x20, static_cast<uint64_t>(-1), "20"},
        {0x20, static_cast<uint64_t>(-10), "29"},
        {0x20, static_cast<uint64_t>(-25), "38 18"},
        {0x20, static_cast<uint64_t>(-100), "38 63"},
        {0x20, static_cast<uint64_t>(-1000), "39 03 e7"},
        {0x40, 4, "44"},
        {0x60, 24, "78 18"},
        {0x80, 3, "83"},
        {0xa0, 2, "a2"},
        {0xa0, 0x10000, "ba 00 01 00 00"},
        {0xf4, 0, "f4"},
        {0xf4, 1, "f5"},
        {0xf4, 7, "f5"},
        {0xf6, 0, "f6"},
    };
    for (const auto& c : cases) {
        Bytes out{0xee};
        TSTools::AppendCborType({c.type, c.value}, &out);
        EXPECT_EQ(out, Cat({{0xee}, H(c.hex)})) << c.hex;
    }
}

// A null or an error head cannot take an argument: writing one never turns
// into some other byte.
TEST(Cbor, WriteHeadsWithoutArgument)
{
    Bytes out;
    TSTools::AppendCborType({0xf6, 5}, &out);
    EXPECT_EQ(out, H("f6"));
    out.clear();
    TSTools::AppendCborType({0xff, 0}, &out);
    EXPECT_TRUE(out.empty());
}

TEST(Cbor, ReadHeads)
{
    struct Case {
        const char* what;
        Bytes in;
        uint8_t type;
        uint64_t value;
        size_t consumed;
    };
    const Case cases[] = {
        {"RFC 8949 A: 0", H("00"), 0x00, 0, 1},
        {"RFC 8949 A: 23", H("17"), 0x00, 23, 1},
        {"RFC 8949 A: 24", H("18 18"), 0x00, 24, 2},
        {"RFC 8949 A: 1000000", H("1a 00 0f 42 40"), 0x00, 1000000, 5},
        {"RFC 8949 A: 2^64 - 1", H("1b ff ff ff ff ff ff ff ff"), 0x00, 18446744073709551615ULL, 9},
        {"negative: the argument, -1000 has 999", H("39 03 e7"), 0x20, 999, 3},
        {"byte string head", H("44 01 02 03 04"), 0x40, 4, 1},
        {"text string head", H("78 20"), 0x60, 32, 2},
        {"array", H("83 01 02 03"), 0x80, 3, 1},
        {"map", H("a2"), 0xa0, 2, 1},
        {"false", H("f4"), 0xf4, 0, 1},
        {"true", H("f5"), 0xf4, 1, 1},
        {"null", H("f6"), 0xf6, 0, 1},
        {"tag 2 (c2)", H("c2 41 01"), 0xff, 0, 1},
        {"undefined (f7)", H("f7"), 0xff, 0, 1},
        {"half float", H("f9 3c 00"), 0xff, 0, 1},
        {"double", H("fb 3f f1 99 99 99 99 99 9a"), 0xff, 0, 1},
        {"break", H("ff"), 0xff, 0, 1},
        {"indefinite byte string (5f)", H("5f 41 01 ff"), 0xff, 0, 1},
        {"indefinite map (bf)", H("bf"), 0xff, 0, 1},
        {"reserved additional information 28", H("1c 00"), 0xff, 0, 1},
        {"one argument byte missing", H("18"), 0xff, 0, 1},
        {"eight argument bytes, seven there", H("1b 01 02 03 04 05 06 07"), 0xff, 0, 1},
        {"at the end", {}, 0xff, 0, 0},
    };
    for (const auto& c : cases) {
        const unsigned char* cursor = c.in.data();
        const cbPairS head = TSTools::ParseCbor(&cursor, c.in.data() + c.in.size());
        EXPECT_EQ(head.type, c.type) << c.what;
        EXPECT_EQ(head.value, c.value) << c.what;
        EXPECT_EQ(static_cast<size_t>(cursor - c.in.data()), c.consumed) << c.what;
    }
}

TEST(Cbor, ReadStrings)
{
    struct Case {
        const char* what;
        Bytes in;
        bool ok;
        Bytes out;
        size_t consumed;
    };
    const Bytes kBefore{0x77};
    const Case cases[] = {
        {"byte string", H("43 01 02 03 ff"), true, H("01 02 03"), 4},
        {"text string", H("62 61 62"), true, H("61 62"), 3},
        {"empty byte string replaces the output", H("40"), true, {}, 1},
        {"longer than the rest", H("44 01 02"), false, kBefore, 1},
        {"length near 2^64", H("5b ff ff ff ff ff ff ff ff 00"), false, kBefore, 9},
        {"an integer", H("01"), false, kBefore, 1},
        {"an array", H("82 01 02"), false, kBefore, 1},
        {"indefinite-length string", H("5f 41 01 ff"), false, kBefore, 1},
        {"nothing", {}, false, kBefore, 0},
    };
    for (const auto& c : cases) {
        const unsigned char* cursor = c.in.data();
        Bytes out = kBefore;
        EXPECT_EQ(TSTools::CborDataArray(&cursor, c.in.data() + c.in.size(), &out), c.ok) << c.what;
        EXPECT_EQ(out, c.out) << c.what;
        EXPECT_EQ(static_cast<size_t>(cursor - c.in.data()), c.consumed) << c.what;
    }
}

// --- CRC-32

TEST(Crc32, CheckValues)
{
    constexpr unsigned int kIso3309 = 0xedb88320u;
    constexpr unsigned int kCastagnoli = 0x82f63b78u;
    const std::string digits = "123456789";
    const std::string fox = "The quick brown fox jumps over the lazy dog";
    Bytes ascending(32);
    for (size_t i = 0; i < ascending.size(); ++i)
        ascending[i] = static_cast<uint8_t>(i);
    const Bytes zeros(32, 0x00), ones(32, 0xff);
    auto crc = [](const void* p, size_t n, unsigned int poly) {
        return TSTools::Crc32(static_cast<const unsigned char*>(p), n, poly);
    };
    // The catalogue's check values of CRC-32/ISO-HDLC and CRC-32/ISCSI.
    EXPECT_EQ(crc(digits.data(), digits.size(), kIso3309), 0xcbf43926u);
    EXPECT_EQ(crc(digits.data(), digits.size(), kCastagnoli), 0xe3069283u);
    // Python's zlib.crc32.
    EXPECT_EQ(crc(fox.data(), fox.size(), kIso3309), 0x414fa339u);
    // RFC 3720, appendix B.4 (CRC-32C of iSCSI).
    EXPECT_EQ(crc(zeros.data(), zeros.size(), kCastagnoli), 0x8a9136aau);
    EXPECT_EQ(crc(ones.data(), ones.size(), kCastagnoli), 0x62a8ab43u);
    EXPECT_EQ(crc(ascending.data(), ascending.size(), kCastagnoli), 0x46dd794eu);
    // An empty input.
    EXPECT_EQ(crc(nullptr, 0, kIso3309), 0u);
    EXPECT_EQ(crc(nullptr, 0, kCastagnoli), 0u);
}

// --- tagged records

TEST(TaggedRecord, WriteThenReadInOrder)
{
    Bytes out;
    TSTools::AppendBlob(H("01 02"), out, 7);
    TSTools::AppendBlob({}, out, 9); // absent: nothing, not even the tag
    TSTools::AppendBlob(H("aa"), out, 0xFEED0001u);
    EXPECT_EQ(out, H("07000000 02000000 0102 0100edfe 01000000 aa"));

    const unsigned char* cursor = out.data();
    const unsigned char* end = out.data() + out.size();
    EXPECT_TRUE(TSTools::BlobIfExists(&cursor, end, 9).empty());
    EXPECT_EQ(cursor, out.data()); // still before the tag-7 record
    EXPECT_EQ(TSTools::BlobIfExists(&cursor, end, 7), H("01 02"));
    EXPECT_TRUE(TSTools::BlobIfExists(&cursor, end, 9).empty());
    EXPECT_EQ(TSTools::BlobIfExists(&cursor, end, 0xFEED0001u), H("aa"));
    EXPECT_EQ(cursor, end);
    EXPECT_TRUE(TSTools::BlobIfExists(&cursor, end, 0xFEED0001u).empty());
    EXPECT_EQ(cursor, end);
}

TEST(TaggedRecord, ShortOrOverlongRecordsAreNotRead)
{
    struct Case {
        const char* what;
        Bytes in;
    };
    const Case cases[] = {
        {"nothing left", {}},
        {"seven bytes left", H("07000000 010000")},
        {"length one past the end", H("07000000 03000000 0102")},
        {"length 2^32 - 1", H("07000000 ffffffff 0102")},
    };
    for (const auto& c : cases) {
        // Exactly sized copies, so that a read past the end is a heap overflow under ASan.
        const Bytes in = c.in;
        const unsigned char* cursor = in.data();
        EXPECT_TRUE(TSTools::BlobIfExists(&cursor, in.data() + in.size(), 7).empty()) << c.what;
        EXPECT_EQ(cursor, in.data()) << c.what;
    }
}
