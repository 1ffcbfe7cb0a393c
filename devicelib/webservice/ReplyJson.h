#pragma once
// The JSON reading every web-service client applies to a reply body: a
// leading UTF-8 byte-order mark skipped, then one bounded document (no zero
// byte, nesting at most 128 deep, every number finite), so that outside
// input cannot exhaust the stack or smuggle in non-finite values.

#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "shared/bigint/uint256_t.h"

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

// An amount the reply sends as text, read whole and within max (the range
// of the record that carries it, or the chain's own); a missing value or
// another kind is no number. *value is set only on ok.
inline NumberTextE ReadAmount(const rapidjson::Value* text, const uint256_t& max, uint256_t* value)
{
    if (!text || !text->IsString())
        return NumberTextE::notANumber;
    return ReadNumberText(std::string_view(text->GetString(), text->GetStringLength()), max, value);
}

// How one element of a reply read: taken, skipped (not for this reader),
// or refused, which fails the whole reply: an amount that is not a number
// or does not fit where it goes would otherwise show as a wrong balance,
// fee or history.
enum class ElementE { taken, skipped, refused };

// The same for a 64-bit field.
inline bool ReadAmount64(const rapidjson::Value* text, uint64_t* value)
{
    uint256_t read;
    if (ReadAmount(text, uint256_t(UINT64_MAX), &read) != NumberTextE::ok)
        return false;
    *value = static_cast<uint64_t>(read);
    return true;
}

} // namespace replyjson
