#include "devicelib/device/DeviceJson.h"

#include <algorithm>

#include <mbedtls/platform_util.h>

JsonRequest::~JsonRequest()
{
    WipeString(text);
}

// Grows the text without leaving an unwiped copy of it behind in freed
// memory: the requests carry passwords.
void JsonRequest::Append(std::string_view part)
{
    if (text.size() + part.size() > text.capacity()) {
        std::string grown;
        grown.reserve(std::max<size_t>(2 * text.capacity(), text.size() + part.size() + 64));
        grown.append(text);
        WipeString(text);
        text.swap(grown);
    }
    text.append(part);
}

void JsonRequest::Separator()
{
    Append(text.empty() ? "{" : ",");
}

JsonRequest& JsonRequest::String(std::string_view name, std::string_view value)
{
    Separator();
    Append(JsonQuote(name));
    Append(":");
    std::string quoted = JsonQuote(value);
    Append(quoted);
    WipeString(quoted);
    return *this;
}

JsonRequest& JsonRequest::Number(std::string_view name, uint64_t value)
{
    return Raw(name, std::to_string(value));
}

JsonRequest& JsonRequest::Raw(std::string_view name, std::string_view json)
{
    Separator();
    Append(JsonQuote(name));
    Append(":");
    Append(json);
    return *this;
}

JsonRequest& JsonRequest::Member(std::string_view member)
{
    Separator();
    Append(member);
    return *this;
}

std::string JsonRequest::Take()
{
    if (text.empty())
        Append("{");
    Append("}");
    std::string out;
    out.swap(text);
    return out;
}

void WipeString(std::string& text)
{
    if (!text.empty())
        mbedtls_platform_zeroize(text.data(), text.size());
    text.clear();
}
