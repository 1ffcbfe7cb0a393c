// Short-string helpers: split, join, trim, replace, compare, and the flat
// JSON object of strings that carries the device's extra wallet fields.

#include <string>
#include <unordered_map>
#include <vector>

#include <rapidjson/document.h>

#include "shared/tools/JsonText.h"
#include "shared/tools/TSTools.h"

namespace {

// White space of the POSIX locale, independent of the process's locale.
bool IsPosixSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// JSON string body (RFC 8259, section 7): the literal without its quotation
// marks, so plain keys and values come out byte for byte.
void AppendJsonEscaped(std::string& out, const std::string& text)
{
    const std::string quoted = JsonQuote(text);
    out.append(quoted, 1, quoted.size() - 2);
}

} // namespace

std::vector<std::string> TSTools::SplitWithSeparator(const std::string& text, char separator, bool trim)
{
    // Behaves like successive line reads with the separator as line end: a
    // separator closes a part, so a final separator opens no empty part.
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(separator, pos);
        if (end == std::string::npos)
            end = text.size();
        std::string part = text.substr(pos, end - pos);
        if (trim)
            TSTools::trim(part);
        parts.push_back(std::move(part));
        pos = end + 1;
    }
    return parts;
}

std::string TSTools::JoinWithSeparator(const std::vector<std::string>& parts, const std::string& separator,
                                       bool skipEmpty)
{
    std::string result;
    for (const auto& part : parts) {
        if (skipEmpty && part.empty())
            continue;
        result += part;
        result += separator;
    }
    if (!result.empty())
        result.resize(result.size() - separator.size());
    return result;
}

void TSTools::trim(std::string& text)
{
    size_t end = text.size();
    while (end > 0 && IsPosixSpace(text[end - 1]))
        --end;
    size_t begin = 0;
    while (begin < end && IsPosixSpace(text[begin]))
        ++begin;
    text = text.substr(begin, end - begin);
}

void TSTools::ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return;
    // The search resumes behind the inserted text, so a replacement that
    // contains `from` cannot make the loop run forever.
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

char TSTools::AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char TSTools::AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string TSTools::AsciiLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = AsciiLower(c);
    return out;
}

std::string TSTools::AsciiUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = AsciiUpper(c);
    return out;
}

bool TSTools::CaseInsensitiveEquals(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

int TSTools::IndexOf(const std::vector<std::string>& list, const std::string& text, bool caseInsensitive)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (caseInsensitive ? CaseInsensitiveEquals(list[i], text) : list[i] == text)
            return static_cast<int>(i);
    }
    return -1;
}

std::unordered_map<std::string, std::string> TSTools::ExtraDataFromJson(const std::string& json)
{
    std::unordered_map<std::string, std::string> map;
    if (json.empty())
        return map;

    rapidjson::Document doc;
    // The iterative parser keeps deeply nested input from exhausting the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (doc.HasParseError() || !doc.IsObject())
        return map;

    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        // Only string values belong in this map; anything else is skipped
        // rather than read as a string.
        if (!it->value.IsString())
            continue;
        std::string key(it->name.GetString(), it->name.GetStringLength());
        map[std::move(key)] = std::string(it->value.GetString(), it->value.GetStringLength());
    }
    return map;
}

std::string TSTools::ExtraDataToJson(const std::unordered_map<std::string, std::string>& map)
{
    if (map.empty())
        return {};
    std::string text = "{ ";
    for (const auto& [key, value] : map) {
        text += '"';
        AppendJsonEscaped(text, key);
        text += "\": \"";
        AppendJsonEscaped(text, value);
        text += "\", ";
    }
    text.resize(text.size() - 2);
    text += " }";
    return text;
}
