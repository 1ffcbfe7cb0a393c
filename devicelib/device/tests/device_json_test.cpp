// The request texts: escapes as RFC 8259 section 7 lists them, members in
// the order added, no spaces, and caller JSON accepted only as one object.
#include <gtest/gtest.h>

#include "devicelib/device/DeviceJson.h"

TEST(DeviceJson, QuoteEscapesWhatJsonRequires)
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

TEST(DeviceJson, RequestKeepsOrderAndSpelling)
{
    EXPECT_EQ(JsonRequest().Take(), "{}");
    JsonRequest request;
    request.String("type", "BTC_____").Number("outputs", 3).Raw("extraFields", "{\"a\":1}").Member("\"x\":\"y\"");
    request.String("name", "say \"hi\"");
    EXPECT_EQ(request.Take(), R"({"type":"BTC_____","outputs":3,"extraFields":{"a":1},"x":"y","name":"say \"hi\""})");
    // The builder starts again empty.
    EXPECT_EQ(request.Take(), "{}");
    EXPECT_EQ(JsonRequest().Number("n", UINT64_MAX).Take(), "{\"n\":18446744073709551615}");
}

TEST(DeviceJson, LongRequestsGrowIntact)
{
    JsonRequest request;
    std::string expected = "{";
    for (int i = 0; i < 200; ++i) {
        const std::string name = "m" + std::to_string(i);
        const std::string value(i, 'v');
        request.String(name, value);
        expected += (i ? "," : "") + ("\"" + name + "\":\"" + value + "\"");
    }
    EXPECT_EQ(request.Take(), expected + "}");
}

TEST(DeviceJson, CallerJsonMustBeOneObject)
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

TEST(DeviceJson, WipeClears)
{
    std::string secret = "correct horse";
    WipeString(secret);
    EXPECT_TRUE(secret.empty());
}

// Outside text must not drive the recursive reader or writer off the stack,
// nor reach the writer with a number it cannot write.
TEST(DeviceJson, ParseStaysWithinBounds)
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
        if (c.ok)
            EXPECT_FALSE(CompactJson(document).empty());
    }
    std::string compact;
    EXPECT_FALSE(CompactJsonObject("{\"a\":" + nested(200, "") + "}", &compact));
}
