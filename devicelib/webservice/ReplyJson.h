#pragma once
// The JSON reading every web-service client applies to a reply body: a
// leading UTF-8 byte-order mark skipped, then one bounded document (no zero
// byte, nesting at most 128 deep, every number finite), so that outside
// input cannot exhaust the stack or smuggle in non-finite values.

#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

bool ParseReplyJson(const std::vector<uint8_t>& body, rapidjson::Document& document);

// Readers of single members of a parsed reply: each answers null when the
// value is not an object, has no such member, or holds another kind.
namespace replyjson {

inline const rapidjson::Value* MemberOf(const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject())
        return nullptr;
    const auto it = object.FindMember(name);
    return it != object.MemberEnd() ? &it->value : nullptr;
}

inline const rapidjson::Value* TextMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = MemberOf(object, name);
    return value && value->IsString() ? value : nullptr;
}

inline const rapidjson::Value* ObjectMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = MemberOf(object, name);
    return value && value->IsObject() ? value : nullptr;
}

inline const rapidjson::Value* ArrayMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = MemberOf(object, name);
    return value && value->IsArray() ? value : nullptr;
}

inline const rapidjson::Value* Uint64Member(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = MemberOf(object, name);
    return value && value->IsUint64() ? value : nullptr;
}

// The text of a string value.
inline std::string TextOf(const rapidjson::Value& text)
{
    return std::string(text.GetString(), text.GetStringLength());
}

} // namespace replyjson
