/*
 * Parses the text as JSON and turns each well-formed element of the top-level array into an alert,
 * in the array's order. A faulty element is skipped and the others still count, while text that
 * does not parse or is no array gives an empty list, just as an empty array does.
 */
#include "app/core/UpdateAlerts.h"

#include <rapidjson/document.h>

QList<UpdateAlert> UpdateAlerts(std::string_view text)
{
    constexpr std::string_view byteOrderMark("\xEF\xBB\xBF");
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark)
        text.remove_prefix(byteOrderMark.size());
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    QList<UpdateAlert> alerts;
    if (document.HasParseError() || !document.IsArray())
        return alerts;
    for (const rapidjson::Value& element : document.GetArray()) {
        if (!element.IsObject())
            continue;
        const auto severity = element.FindMember("severity");
        const auto message = element.FindMember("message");
        const auto date = element.FindMember("date");
        // The end checks come first, since an end iterator has no value to read. A negative or
        // fractional severity fails IsUint64.
        if (severity == element.MemberEnd() || message == element.MemberEnd() || date == element.MemberEnd()
            || !severity->value.IsUint64() || !message->value.IsString()
            || !(date->value.IsInt64() || date->value.IsUint64()))
            continue;
        const uint32_t seconds = date->value.IsInt64() ? static_cast<uint32_t>(date->value.GetInt64())
                                                       : static_cast<uint32_t>(date->value.GetUint64());
        // The explicit length keeps a message whole even with an escaped NUL inside.
        alerts.append({static_cast<uint>(severity->value.GetUint64()),
                       QString::fromUtf8(message->value.GetString(),
                                         static_cast<qsizetype>(message->value.GetStringLength())),
                       QDateTime::fromSecsSinceEpoch(seconds)});
    }
    return alerts;
}
