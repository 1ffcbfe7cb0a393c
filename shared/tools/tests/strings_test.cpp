// Split, join, trim, replace, case-insensitive comparison and the flat JSON
// object of strings.

#include <random>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "shared/tools/TSTools.h"
#include "shared/tools/tests/LocaleFromEnvironment.h"

namespace {

using Strings = std::vector<std::string>;
using Map = std::unordered_map<std::string, std::string>;

// ---------------------------------------------------------------- split

TEST(SplitWithSeparator, Cases)
{
    struct Case {
        const char* text;
        char separator;
        bool trim;
        Strings parts;
    };
    const Case cases[] = {
        {"a,b,c", ',', false, {"a", "b", "c"}},
        {"a,,b", ',', false, {"a", "", "b"}},
        {"a,b,", ',', false, {"a", "b"}},   // no empty last part
        {"a,,", ',', false, {"a", ""}},
        {",a", ',', false, {"", "a"}},
        {",", ',', false, {""}},
        {"", ',', false, {}},
        {"", ',', true, {}},
        {"abc", ',', false, {"abc"}},
        {"a;b,c", ';', false, {"a", "b,c"}},
        {" a , b ", ',', true, {"a", "b"}},
        {" a , b ", ',', false, {" a ", " b "}},
        {"\ta\n| b\r\v\f|c ", '|', true, {"a", "b", "c"}},
        {" , ", ',', true, {"", ""}}, // trimmed to empty, still kept
        {"a b", ' ', false, {"a", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSTools::SplitWithSeparator(c.text, c.separator, c.trim), c.parts)
            << '"' << c.text << "\" trim=" << c.trim;
}

TEST(SplitWithSeparator, AgreesWithLineReads)
{
    // The parts are those of successive std::getline calls with the
    // separator as line end.
    std::mt19937 rng(7);
    const char alphabet[] = {'a', 'b', ',', ',', ' '};
    std::uniform_int_distribution<int> pick(0, 4);
    std::uniform_int_distribution<int> length(0, 12);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (int i = length(rng); i > 0; --i)
            text += alphabet[pick(rng)];
        Strings expected;
        std::istringstream in(text);
        for (std::string part; std::getline(in, part, ',');)
            expected.push_back(part);
        ASSERT_EQ(TSTools::SplitWithSeparator(text, ',', false), expected) << '"' << text << '"';
    }
}

// ---------------------------------------------------------------- trim

TEST(Trim, Cases)
{
    struct Case {
        const char* text;
        const char* trimmed;
    };
    const Case cases[] = {
        {"  a b \t\n", "a b"},
        {"\v\f\r x \r", "x"},
        {"x", "x"},
        {"", ""},
        {" \t\n\v\f\r", ""},
        {"a  b", "a  b"},
        {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"}, // no-break space is not POSIX white space
        {"\x1Fx", "\x1Fx"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        TSTools::trim(text);
        EXPECT_EQ(text, c.trimmed) << '"' << c.text << '"';
    }
}

// ---------------------------------------------------------------- join

TEST(JoinWithSeparator, Cases)
{
    struct Case {
        Strings parts;
        const char* separator;
        bool skipEmpty;
        const char* joined;
    };
    const Case cases[] = {
        {{"a", "", "b"}, ",", false, "a,,b"},
        {{"a", "", "b"}, ",", true, "a,b"},
        {{}, ",", false, ""},
        {{"", ""}, ",", true, ""},
        {{"", ""}, ",", false, ","},
        {{"", "a"}, ",", false, ",a"},
        {{"a", ""}, ",", false, "a,"},
        {{"a"}, ",", false, "a"},
        {{"a", "b", "c"}, ", ", false, "a, b, c"},
        {{"a", "b"}, "", false, "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSTools::JoinWithSeparator(c.parts, c.separator, c.skipEmpty), c.joined)
            << '"' << c.joined << '"';
}

TEST(JoinWithSeparator, UndoesSplit)
{
    const std::string text = "eth,,btc,sol";
    EXPECT_EQ(TSTools::JoinWithSeparator(TSTools::SplitWithSeparator(text, ',', false), ",", false), text);
}

// ---------------------------------------------------------------- replace

TEST(ReplaceAll, Cases)
{
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    };
    const Case cases[] = {
        {"aaa", "a", "aa", "aaaaaa"}, // inserted text is not searched again
        {"xx", "x", "xx", "xxxx"},
        {"aaaa", "aa", "b", "bb"},
        {"aaa", "aa", "b", "ba"},
        {"abcabc", "bc", "", "aa"},
        {"hello", "l", "L", "heLLo"},
        {"hello", "", "x", "hello"}, // empty search text: nothing happens
        {"hello", "z", "x", "hello"},
        {"", "a", "b", ""},
        {"a.b.c", ".", "::", "a::b::c"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        TSTools::ReplaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.result) << c.text << ": " << c.from << " -> " << c.to;
    }
}

// ---------------------------------------------------------------- compare

TEST(CaseInsensitiveEquals, Cases)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"ETH", "eth", true},
        {"eTh", "EtH", true},
        {"", "", true},
        {"eth", "eth2", false},
        {"eth", "et", false},
        // Pairs that differ by 0x20 but are not letters.
        {"[", "{", false},
        {"@", "`", false},
        {"^", "~", false},
        // ASCII only: bytes of other scripts compare as they stand.
        {"\xC4", "\xE4", false},
        {"\xC3\x84", "\xC3\xA4", false},
        // The letter the C library folds otherwise in tr_TR (its run
        // strings_test_tr_TR): protocol names are ASCII whatever the locale.
        {"SIGNATURE", "signature", true},
        {"PIN", "pin", true},
        // Dotted capital I and dotless small i (UTF-8) are no 'i'.
        {"\xC4\xB0", "i", false},
        {"\xC4\xB1", "I", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TSTools::CaseInsensitiveEquals(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(TSTools::CaseInsensitiveEquals(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}

TEST(AsciiFold, Cases)
{
    struct Case {
        const char* text;
        const char* lower;
        const char* upper;
    };
    const Case cases[] = {
        {"", "", ""},
        {"Authorization", "authorization", "AUTHORIZATION"},
        {"IiIi", "iiii", "IIII"},
        {"0xAbCdEf09", "0xabcdef09", "0XABCDEF09"},
        // Neighbours of the letters by 0x20 are not letters.
        {"@[`{", "@[`{", "@[`{"},
        // Bytes of other scripts stand as they are (UTF-8 \u0130, \u0131, \u00C4).
        {"\xC4\xB0\xC4\xB1\xC3\x84", "\xC4\xB0\xC4\xB1\xC3\x84", "\xC4\xB0\xC4\xB1\xC3\x84"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TSTools::AsciiLower(c.text), c.lower) << c.text;
        EXPECT_EQ(TSTools::AsciiUpper(c.text), c.upper) << c.text;
    }
    // Every byte: only A-Z and a-z move, by 0x20.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        EXPECT_EQ(TSTools::AsciiLower(c), b >= 'A' && b <= 'Z' ? static_cast<char>(b + 0x20) : c) << b;
        EXPECT_EQ(TSTools::AsciiUpper(c), b >= 'a' && b <= 'z' ? static_cast<char>(b - 0x20) : c) << b;
    }
}

TEST(IndexOf, Cases)
{
    const Strings list = {"btc", "eth"};
    EXPECT_EQ(TSTools::IndexOf(list, "ETH", false), -1);
    EXPECT_EQ(TSTools::IndexOf(list, "ETH", true), 1);
    EXPECT_EQ(TSTools::IndexOf(list, "btc", false), 0);
    EXPECT_EQ(TSTools::IndexOf(list, "bt", true), -1);
    EXPECT_EQ(TSTools::IndexOf({}, "btc", true), -1);
    // The first match wins.
    EXPECT_EQ(TSTools::IndexOf({"x", "ETH", "eth"}, "eth", true), 1);
    EXPECT_EQ(TSTools::IndexOf({"x", "ETH", "eth"}, "eth", false), 2);
    EXPECT_EQ(TSTools::IndexOf({"", "a"}, "", false), 0);
}

// ---------------------------------------------------------------- flat JSON

TEST(ExtraDataFromJson, Objects)
{
    EXPECT_EQ(TSTools::ExtraDataFromJson(R"({"a":"1","b":"two"})"), (Map{{"a", "1"}, {"b", "two"}}));
    EXPECT_EQ(TSTools::ExtraDataFromJson(R"( { "k" : "v" } )"), (Map{{"k", "v"}}));
    EXPECT_EQ(TSTools::ExtraDataFromJson("{}"), Map{});
    // A name that occurs twice keeps the later value.
    EXPECT_EQ(TSTools::ExtraDataFromJson(R"({"a":"1","a":"2"})"), (Map{{"a", "2"}}));
    // Escapes are read (RFC 8259, section 7), an escaped NUL included.
    const char value[] = "say \"hi\"\\\n\xC3\xA9\0!";
    EXPECT_EQ(TSTools::ExtraDataFromJson(R"({"q\"":"say \"hi\"\\\n\u00e9\u0000!"})"),
              (Map{{"q\"", std::string(value, sizeof value - 1)}}));
}

TEST(ExtraDataFromJson, NonStringMembersAreSkipped)
{
    const Map map = TSTools::ExtraDataFromJson(
        R"({"n":1,"s":"x","z":null,"o":{"e":"f"},"l":["h"],"t":true,"f":1.5,"u":"y"})");
    EXPECT_EQ(map, (Map{{"s", "x"}, {"u", "y"}}));
    // A later non-string value does not replace an earlier string.
    EXPECT_EQ(TSTools::ExtraDataFromJson(R"({"a":"1","a":2})"), (Map{{"a", "1"}}));
}

TEST(ExtraDataFromJson, WhatIsNotAnObjectGivesNothing)
{
    const char* texts[] = {
        "", "[1,2]", R"(["a","b"])", "\"text\"", "42", "null", "not json", "{", R"({"a":"b")",
        R"({"a":"b"} x)", R"({"a":"b"}{"c":"d"})", R"({'a':'b'})", R"({"a":"b",})", "   ",
    };
    for (const char* text : texts)
        EXPECT_TRUE(TSTools::ExtraDataFromJson(text).empty()) << text;
}

TEST(ExtraDataFromJson, DeepNestingDoesNotExhaustTheStack)
{
    const size_t depth = 200000;
    std::string nested = R"({"ok":"1","deep":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
    EXPECT_EQ(TSTools::ExtraDataFromJson(nested), (Map{{"ok", "1"}}));
    EXPECT_TRUE(TSTools::ExtraDataFromJson(std::string(depth, '[')).empty());
}

TEST(ExtraDataToJson, Layout)
{
    EXPECT_EQ(TSTools::ExtraDataToJson({}), "");
    EXPECT_EQ(TSTools::ExtraDataToJson({{"k", "v"}}), R"({ "k": "v" })");
    EXPECT_EQ(TSTools::ExtraDataToJson({{"", ""}}), R"({ "": "" })");

    // Entries follow the map's own order.
    const Map map = {{"name", "Main"}, {"xpub", "abc"}, {"chain", "1"}};
    std::string expected = "{ ";
    for (const auto& [k, v] : map)
        expected += "\"" + k + "\": \"" + v + "\", ";
    expected.resize(expected.size() - 2);
    expected += " }";
    EXPECT_EQ(TSTools::ExtraDataToJson(map), expected);
}

TEST(ExtraDataToJson, EscapesWhatJsonRequires)
{
    // RFC 8259, section 7: quotation mark, reverse solidus and the control
    // characters U+0000 to U+001F must be escaped.
    EXPECT_EQ(TSTools::ExtraDataToJson({{"a\"b", "c\\d"}}), R"({ "a\"b": "c\\d" })");
    EXPECT_EQ(TSTools::ExtraDataToJson({{"k", "\b\f\n\r\t"}}), R"({ "k": "\b\f\n\r\t" })");
    EXPECT_EQ(TSTools::ExtraDataToJson({{"k", std::string("\x01\x1F\0", 3)}}),
              R"({ "k": "\u0001\u001f\u0000" })");
    // Solidus, DEL and UTF-8 stay as they are.
    EXPECT_EQ(TSTools::ExtraDataToJson({{"k", "a/b\x7F\xC3\xA9"}}), "{ \"k\": \"a/b\x7F\xC3\xA9\" }");
}

TEST(ExtraDataToJson, ReadsBackThroughAJsonParser)
{
    std::string everyControl;
    for (int c = 0; c < 0x20; ++c)
        everyControl += static_cast<char>(c);
    const Map map = {
        {"plain", "value"},
        {"quote\"d", "\"x\""},
        {"back\\slash", "C:\\dir\\"},
        {"controls", everyControl},
        {"utf8 \xE2\x82\xAC", "\xF0\x9F\x94\x91"},
        {"json", R"({"nested":"text"})"},
    };
    const std::string json = TSTools::ExtraDataToJson(map);

    rapidjson::Document doc;
    doc.Parse(json.data(), json.size());
    ASSERT_FALSE(doc.HasParseError()) << json;
    ASSERT_TRUE(doc.IsObject());
    EXPECT_EQ(doc.MemberCount(), map.size());

    EXPECT_EQ(TSTools::ExtraDataFromJson(json), map);
}

} // namespace
