#include "devicelib/webservice/HttpUrlPolicy.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <memory>

#include "shared/tools/TSTools.h"

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoded, so "api%5Fkey" is caught as well as "api_key".
std::string DecodeName(std::string_view s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            int hi = HexValue(s[i + 1]);
            int lo = HexValue(s[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(s[i] == '+' ? ' ' : s[i]);
    }
    return out;
}

bool EndsWith(std::string_view s, std::string_view tail)
{
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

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

bool HttpUrlPolicy::IsSecretName(std::string_view name)
{
    // Separators dropped, so api_key, api-key, apiKey and APIKEY read alike.
    std::string n;
    for (char c : TSTools::AsciiLower(DecodeName(name))) {
        if (c != '_' && c != '-' && c != '.' && c != ' ')
            n.push_back(c);
    }
    // "auth" and "sig" cover x-auth, basicAuth and the signature of a
    // pre-signed URL, which grants access as a token does.
    static constexpr std::array<std::string_view, 9> kTails = {
        "key", "token", "secret", "password", "passwd", "auth", "authorization", "sig", "signature"};
    return std::any_of(kTails.begin(), kTails.end(),
                       [&](std::string_view t) { return EndsWith(n, t); });
}

namespace {

bool IsVersionSegment(std::string_view segment)
{
    return segment.size() >= 2 && segment[0] == 'v'
        && segment.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

bool IsTokenChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}

// Segments after these words name what a request is about: an address, an
// account, a transaction or a block, all public and what a reader of the log
// needs to see.
bool IsSubjectWord(std::string_view segment)
{
    static constexpr std::array<std::string_view, 14> kWords = {
        "account", "accounts", "address", "addresses", "addr", "addrs", "utxo",
        "utxos",   "tx",       "txs",     "transaction", "transactions", "block", "blocks"};
    const std::string lower = TSTools::AsciiLower(segment);
    return std::find(kWords.begin(), kWords.end(), lower) != kWords.end();
}

// Right after an API version a run of 16 token characters is already a key:
// nothing else of that length stands there.
bool IsTokenAfterVersion(std::string_view run)
{
    constexpr size_t kShortestToken = 16;
    return run.size() >= kShortestToken;
}

// Anywhere else, a key or access token is 32 or more characters of the hex,
// base-58, base-64url and UUID alphabets (letters, digits, "-", "_") mixing
// at least two of digits, lower-case and upper-case letters. Shorter keys are
// rare and hard to tell from words. A number of any length (a block height,
// a token id) and a word in one letter case (a slug) are kept; a long
// camelCase word or a slug with digits reads as a token too, since a masked
// word costs a reader less than a leaked key costs the user.
bool IsSecretShaped(std::string_view run)
{
    constexpr size_t kShortestSecret = 32;
    if (run.size() < kShortestSecret)
        return false;
    bool digit = false;
    bool lower = false;
    bool upper = false;
    for (const char c : run) {
        digit = digit || (c >= '0' && c <= '9');
        lower = lower || (c >= 'a' && c <= 'z');
        upper = upper || (c >= 'A' && c <= 'Z');
    }
    return int{digit} + int{lower} + int{upper} >= 2;
}

// Each run of token characters in the segment that reads as a secret becomes
// "***"; the rest (a ".json" after it, punctuation a log line put after a URL)
// stays.
void AppendRedactedRuns(std::string_view segment, bool (*isSecret)(std::string_view), std::string& out)
{
    size_t i = 0;
    while (i < segment.size()) {
        if (!IsTokenChar(segment[i])) {
            out.push_back(segment[i++]);
            continue;
        }
        size_t end = i;
        while (end < segment.size() && IsTokenChar(segment[end]))
            ++end;
        const std::string_view run = segment.substr(i, end - i);
        out.append(isSecret(run) ? std::string_view("***") : run);
        i = end;
    }
}

// Node providers put their access token into the path: right after the API
// version ("/v3/<token>", where 16 characters already make a token), or as a
// segment of its own anywhere else ("/<token>/", "/eth/<token>"). An address
// or a hash has the same shape; it is kept only where a subject word names it
// ("/address/<address>", "/tx/<hash>"), so a token is never mistaken for one
// by shape alone. The scheme and host come through here as the first
// segments: a token as a host name label is masked by the same rule.
void AppendRedactedPath(std::string_view path, std::string& out)
{
    std::string_view previous;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos)
            slash = path.size();
        const std::string_view segment = path.substr(start, slash - start);
        if (IsSubjectWord(previous))
            out.append(segment);
        else
            AppendRedactedRuns(segment, IsVersionSegment(previous) ? IsTokenAfterVersion : IsSecretShaped, out);
        if (slash < path.size())
            out.push_back('/');
        previous = segment;
        start = slash + 1;
    }
}

} // namespace

std::string HttpUrlPolicy::RedactForLog(std::string_view url)
{
    std::string out;
    out.reserve(url.size());

    // user:password@ in the authority.
    size_t authority = url.find("://");
    size_t pos = 0;
    if (authority != std::string_view::npos) {
        authority += 3;
        const size_t end = url.find_first_of("/?#", authority);
        const std::string_view auth =
            url.substr(authority, (end == std::string_view::npos ? url.size() : end) - authority);
        const size_t at = auth.rfind('@');
        if (at != std::string_view::npos) {
            const size_t colon = auth.substr(0, at).find(':');
            if (colon != std::string_view::npos) {
                out.append(url.substr(0, authority + colon + 1));
                out.append("***");
                pos = authority + at;
            }
        }
    }

    const size_t query = url.find('?', pos);
    const size_t fragment = url.find('#', pos);
    const size_t pathEnd = std::min({query, fragment, url.size()});
    AppendRedactedPath(url.substr(pos, pathEnd - pos), out);
    pos = pathEnd;
    if (query == std::string_view::npos || (fragment != std::string_view::npos && fragment < query)) {
        out.append(url.substr(pos));
        return out;
    }
    out.append(url.substr(pos, query + 1 - pos));
    const size_t queryEnd = fragment == std::string_view::npos ? url.size() : fragment;
    size_t p = query + 1;
    while (p <= queryEnd) {
        size_t amp = url.find('&', p);
        if (amp == std::string_view::npos || amp > queryEnd)
            amp = queryEnd;
        const std::string_view pair = url.substr(p, amp - p);
        const size_t eq = pair.find('=');
        if (eq != std::string_view::npos && IsSecretName(pair.substr(0, eq))) {
            out.append(pair.substr(0, eq + 1));
            out.append("***");
        } else {
            out.append(pair);
        }
        if (amp < queryEnd)
            out.push_back('&');
        p = amp + 1;
    }
    out.append(url.substr(queryEnd));
    return out;
}

bool HttpUrlPolicy::IsHeaderTextSafe(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}
