#include "shared/tools/JsonText.h"

#include <cmath>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

// The deepest nesting of arrays and objects a text may have. The JSON
// reader and the compact writer both recurse once per level, and a reply
// may be megabytes long; RFC 8259, section 9 lets a parser limit the depth.
constexpr int kMaxNesting = 128;

// True when no array or object of the text opens deeper than limit. Brackets
// inside strings do not count; the count matches the reader's own up to the
// point where the reader would stop at a malformed text.
bool NestingWithin(std::string_view data, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char byte : data) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (byte == '\\')
                escaped = true;
            else if (byte == '"')
                inString = false;
            continue;
        }
        if (byte == '"') {
            inString = true;
        } else if (byte == '[' || byte == '{') {
            if (++depth > limit)
                return false;
        } else if (byte == ']' || byte == '}') {
            --depth;
        }
    }
    return true;
}

// False when a number of the value is infinite. The reader turns some
// numbers just beyond the double range (for example -423159496721953e302)
// into an infinity without an error, and the compact writer stops at one,
// which would leave a record's data cut short. Recursion is bounded by the
// nesting check.
bool AllFinite(const rapidjson::Value& value)
{
    if (value.IsDouble())
        return std::isfinite(value.GetDouble());
    if (value.IsArray()) {
        for (const rapidjson::Value& element : value.GetArray())
            if (!AllFinite(element))
                return false;
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject())
            if (!AllFinite(member.value))
                return false;
    }
    return true;
}

} // namespace

bool ParseJsonText(std::string_view text, rapidjson::Document& document)
{
    // The reader takes a zero byte for the end of the text.
    if (text.find('\0') != std::string_view::npos || !NestingWithin(text, kMaxNesting))
        return false;
    document.Parse(text.data(), text.size());
    return !document.HasParseError() && AllFinite(document);
}

std::string JsonQuote(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out.push_back(kHex[byte >> 4]);
                out.push_back(kHex[byte & 0x0F]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
    return out;
}

std::string CompactJson(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool CompactJsonObject(std::string_view text, std::string* compact)
{
    if (!compact)
        return false;
    // Anything after the object but white space makes the document fail.
    rapidjson::Document document;
    if (!ParseJsonText(text, document) || !document.IsObject())
        return false;
    *compact = CompactJson(document);
    return true;
}
