#include "devicelib/webservice/HttpUrlPolicy.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "shared/tools/TSTools.h"

HttpUrlPolicy::Access HttpUrlPolicy::Check(const std::string& url)
{
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return Access::Refused;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK)
        return Access::Refused;
    std::unique_ptr<char, decltype(&curl_free)> schemeHolder(scheme, &curl_free);
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return Access::Refused;
    std::unique_ptr<char, decltype(&curl_free)> hostHolder(host, &curl_free);

    const std::string s = TSTools::AsciiLower(scheme);
    if (s == "https")
        return Access::Https;
    if (s == "http") {
        const std::string h = TSTools::AsciiLower(host);
        if (h == "127.0.0.1" || h == "[::1]" || h == "localhost")
            return Access::LoopbackHttp;
    }
    return Access::Refused;
}

namespace {

struct Origin {
    std::string scheme;
    std::string host;
    std::string port;
};

bool ReadOrigin(const std::string& url, Origin* origin)
{
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return false;
    const auto part = [&](CURLUPart which, unsigned flags, std::string* out) {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), which, &text, flags) != CURLUE_OK || text == nullptr)
            return false;
        *out = TSTools::AsciiLower(text);
        curl_free(text);
        return true;
    };
    return part(CURLUPART_SCHEME, 0, &origin->scheme) && part(CURLUPART_HOST, 0, &origin->host)
           && part(CURLUPART_PORT, CURLU_DEFAULT_PORT, &origin->port);
}

}  // namespace

bool HttpUrlPolicy::SameOrigin(const std::string& a, const std::string& b)
{
    Origin first;
    Origin second;
    return ReadOrigin(a, &first) && ReadOrigin(b, &second) && first.scheme == second.scheme
           && first.host == second.host && first.port == second.port;
}

std::string HttpUrlPolicy::RedactForLog(std::string_view url)
{
    return TSTools::RedactUrlForLog(url);
}

bool HttpUrlPolicy::IsSecretName(std::string_view name)
{
    return TSTools::IsSecretName(name);
}

bool HttpUrlPolicy::IsHeaderTextSafe(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}
