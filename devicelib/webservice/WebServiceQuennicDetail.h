#pragma once
// Small pieces shared by the node-service client's source files: the chain
// families it tells apart and the readers of single reply members. Internal
// to the library; not part of any interface.

#include <charconv>
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/ReplyJson.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "shared/bigint/uint256_t.h"
#include "shared/tools/TSTools.h"
#include "shared/types/Enumerations.h"

namespace quennic {

// The answer of a hand-over whose explorer service is missing.
constexpr uint16_t kNoDelegate = EC_BAD_CURRENCY;
// The rate service, beside the chain calls under "/api-live/blockChain/".
constexpr const char* kRatesPrefix = "/api-live/rates/";

constexpr uint32_t kFamilyUtxo = 0;
constexpr uint32_t kFamilyStellar = 0x20000;
constexpr uint32_t kFamilyXrp = 0x40000;
constexpr uint32_t kFamilyEos = 0x60000;
constexpr uint32_t kFamilyCardano = 0xE0000;
constexpr uint32_t kFamilyPolkadot = 0x100000;
constexpr uint32_t kFamilySolana = 0x120000;
constexpr uint32_t kFamilyCryptoOrg = 0x140000;
constexpr uint32_t kFamilyEvm = 0x1000000;
constexpr uint32_t kFamilyEvmCustom = 0x1020000;
constexpr uint32_t kTestNetworkBit = 0x40000000;
// Token types carry their token standard in bits 25 to 28.
constexpr uint32_t kTokenStandardMask = 0x1E000000;
constexpr uint32_t kErc20Standard = 0x02000000;
constexpr uint32_t kErc721Standard = 0x0A000000;

inline uint32_t Family(walletTypeE t)
{
    return static_cast<uint32_t>(TSTools::BaseType(t));
}

inline bool IsToken(walletTypeE t)
{
    return (static_cast<uint32_t>(t) & kTokenStandardMask) != 0;
}

// Cronos or one of its tokens, on either network.
inline bool IsCronos(walletTypeE t)
{
    return (static_cast<uint32_t>(TSTools::ParentType(t)) & ~kTestNetworkBit) == WT_cronos;
}

using replyjson::TextOf;

// The member, or null when the object has none.
inline const rapidjson::Value* Member(const rapidjson::Value& object, const char* name)
{
    return replyjson::MemberOf(object, name);
}

// The member when it is a string; null otherwise.
inline const rapidjson::Value* StringMember(const rapidjson::Value& object, const char* name)
{
    return replyjson::TextMember(object, name);
}

// Decimal text into 64 bits; 0 when the text is empty, holds anything but
// digits, or does not fit.
inline uint64_t Decimal64(const rapidjson::Value* text)
{
    if (!text || !text->IsString())
        return 0;
    const char* begin = text->GetString();
    const char* end = begin + text->GetStringLength();
    uint64_t value = 0;
    const auto [at, error] = std::from_chars(begin, end, value);
    return error == std::errc() && at == end && begin != end ? value : 0;
}

inline uint64_t Low64(const uint256_t& value)
{
    return static_cast<uint64_t>(value.lower().lower());
}

// One asynchronous node-service request (POST, JSON, the fixed time-out and
// retries) whose reply read(reply, &result) turns into the status and result
// handed to the caller's completion. 0x9000 when handed to the HTTP client,
// which then runs the completion exactly once; 0x6985 when refused, and the
// completion never runs.
template <typename Result, typename Reader, typename Completion>
uint16_t PostForCompletion(const std::string& url, const std::string& body, bool skipLog, Reader read,
                           Completion completion)
{
    AsioCompletion onReply = [read = std::move(read), completion = std::move(completion)](const AsioReplyS* reply) {
        Result result{};
        const uint16_t status = read(reply, &result);
        if (completion)
            completion(status, result);
        return true;
    };
    HttpAsioClientBase* request =
        HttpAsioClient::OpenUrl(url, body, std::move(onReply), WebServiceQuennic::kContentType,
                                WebServiceQuennic::kTimeoutSeconds, WebServiceQuennic::kRetryCount, {}, skipLog);
    return request ? EC_NO_ERROR : EC_CONDITIONS_NOT_SATISFIED;
}

} // namespace quennic
