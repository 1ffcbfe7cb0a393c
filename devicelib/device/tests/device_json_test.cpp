// The request texts: members in the order added, no spaces, wiped.
#include <gtest/gtest.h>

#include "devicelib/device/DeviceJson.h"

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

TEST(DeviceJson, WipeClears)
{
    std::string secret = "correct horse";
    WipeString(secret);
    EXPECT_TRUE(secret.empty());
}
