#include "devicelib/webservice/ReplyJson.h"

#include <string_view>

#include "shared/tools/JsonText.h"

bool ParseReplyJson(const std::vector<uint8_t>& body, rapidjson::Document& document)
{
    // Some servers put the mark in front of the JSON; each of its bytes is
    // dropped only when present, in order.
    size_t start = 0;
    for (const uint8_t mark : {uint8_t{0xEF}, uint8_t{0xBB}, uint8_t{0xBF}})
        if (start < body.size() && body[start] == mark)
            ++start;
    const std::string_view text(reinterpret_cast<const char*>(body.data()) + start, body.size() - start);
    return ParseJsonText(text, document);
}
