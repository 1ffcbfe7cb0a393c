// The update server's alert document, whatever its bytes: the reader ends,
// and it keeps exactly the elements that carry an unsigned severity, a text
// message and an integer date, in their order, each message as the server
// wrote it.

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/core/UpdateAlerts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const QList<UpdateAlert> alerts = UpdateAlerts(text);
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError() || !document.IsArray()) {
        if (!alerts.isEmpty())
            __builtin_trap();
        return 0;
    }
    qsizetype kept = 0;
    for (const auto& element : document.GetArray()) {
        if (!element.IsObject() || !element.HasMember("severity") || !element.HasMember("message")
            || !element.HasMember("date"))
            continue;
        const auto& severity = element["severity"];
        const auto& message = element["message"];
        const auto& date = element["date"];
        if (!severity.IsUint64() || !message.IsString() || !(date.IsInt64() || date.IsUint64()))
            continue;
        if (kept >= alerts.size()
            || alerts[kept].message
                   != QString::fromUtf8(message.GetString(), qsizetype(message.GetStringLength()))
            || !alerts[kept].date.isValid())
            __builtin_trap();
        ++kept;
    }
    if (kept != alerts.size())
        __builtin_trap();
    return 0;
}
