// JSON text from and for outside data: escapes as RFC 8259 section 7 lists
// them, caller JSON accepted only as one object, and parsing within bounds.
#include <gtest/gtest.h>

#include "shared/tools/JsonText.h"

TEST(JsonText, QuoteEscapesWhatJsonRequires)
{
    const struct {
        std::string text;
        const char* quoted;
    } cases[] = {
        {"", "\"\""},
        {"plain", "\"plain\""},
        {"a\"b", "\"a\\\"b\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {std::string("\x00\x01\x1f", 3), "\"\\u0000\\u0001\\u001f\""},
        {"/ and \x7f stay", "\"/ and \x7f stay\""},
        {"\xc3\xa9t\xc3\xa9", "\"\xc3\xa9t\xc3\xa9\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonQuote(c.text), c.quoted) << c.quoted;
}

TEST(JsonText, CallerJsonMustBeOneObject)
{
    const struct {
        std::string text;
        bool ok;
        const char* compact;
    } cases[] = {
        {"{}", true, "{}"},
        {" { \"a\" : [1, 2, {\"b\": null}] ,\n \"c\":\"d\\\"\" } \n", true, R"({"a":[1,2,{"b":null}],"c":"d\""})"},
        {"{\"u\":\"\\u00e9\"}", true, "{\"u\":\"\xc3\xa9\"}"},
        // What would end the request's object early or add members to it.
        {"{\"a\":1},\"password\":\"x\"", false, ""},
        {"{\"a\":1}}", false, ""},
        {"1", false, ""},
        {"\"text\"", false, ""},
        {"[1]", false, ""},
        {"", false, ""},
        {"{\"a\":1", false, ""},
        {std::string("{}\0{}", 5), false, ""},
        {"{} {}", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string compact = "unchanged";
        EXPECT_EQ(CompactJsonObject(c.text, &compact), c.ok);
        EXPECT_EQ(compact, c.ok ? std::string(c.compact) : std::string("unchanged"));
    }
    EXPECT_FALSE(CompactJsonObject("{}", nullptr));
}

// Outside text must not drive the recursive reader or writer off the stack,
// nor reach the writer with a number it cannot write.
TEST(JsonText, ParseStaysWithinBounds)
{
    const auto nested = [](int depth, const std::string& inner) {
        return std::string(depth, '[') + inner + std::string(depth, ']');
    };
    const struct {
        std::string text;
        bool ok;
    } cases[] = {
        {nested(128, "1"), true},
        {nested(129, "1"), false},
        {nested(200000, ""), false},
        // Brackets inside strings are text, escaped quotation marks included.
        {"[\"" + std::string(300, '[') + "\\\"" + std::string(300, '{') + "\"]", true},
        {"{\"a\":1e308}", true},
        {"{\"a\":-423159496721953e302}", false},
        {"{\"a\":1e400}", false},
        {std::string("{\"a\":1}\0", 8), false},
        {"  {\"a\":[1,2]}   ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        rapidjson::Document document;
        EXPECT_EQ(ParseJsonText(c.text, document), c.ok);
        if (c.ok) {
            EXPECT_FALSE(CompactJson(document).empty());
        }
    }
    std::string compact;
    EXPECT_FALSE(CompactJsonObject("{\"a\":" + nested(200, "") + "}", &compact));
}
