// The one rule by which a secret is kept out of the log: the credentials a
// URL carries, header values and JSON members named like keys, in any line
// the program or its library writes, at every level, and in a log sent to
// support.

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "shared/tools/TSTools.h"

namespace {

// Percent-decoded, so "api%5Fkey" is caught as well as "api_key".
std::string DecodeName(std::string_view s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out.push_back(static_cast<char>((TSTools::parseNibble(s[i + 1]) << 4) | TSTools::parseNibble(s[i + 2])));
            i += 2;
            continue;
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

bool TSTools::IsSecretName(std::string_view name)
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

std::string TSTools::RedactUrlForLog(std::string_view url)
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

namespace {

constexpr const char* kRedacted = "***";

// JSON members whose values are secrets, compared without regard to case.
constexpr std::array<std::string_view, 7> kSecretMembers = {"apikey", "api_key", "token", "password",
                                                            "pin", "privatekey", "mnemonic"};

size_t BackslashesBefore(const std::string& text, size_t at)
{
    size_t n = 0;
    while (at > n && text[at - n - 1] == '\\')
        ++n;
    return n;
}

// "name": "value" with a secret name, in plain JSON and in JSON that was
// itself written into a JSON string (\"name\":\"value\"). The value becomes
// "***"; a number (a PIN written as one) becomes the string "***".
void RedactJsonMembers(std::string& text)
{
    for (const std::string_view name : kSecretMembers) {
        size_t from = 0;
        while (from + name.size() <= text.size()) {
            size_t s = from;
            while (s + name.size() <= text.size() && !TSTools::CaseInsensitiveEquals(std::string_view(text).substr(s, name.size()), name))
                ++s;
            if (s + name.size() > text.size())
                break;
            from = s + 1;
            const size_t e = s + name.size();
            bool escaped;
            size_t p;
            if (s >= 1 && text[s - 1] == '"' && e < text.size() && text[e] == '"'
                && !(s >= 2 && text[s - 2] == '\\')) {
                escaped = false;
                p = e + 1;
            } else if (s >= 2 && text.compare(s - 2, 2, "\\\"") == 0 && text.compare(e, 2, "\\\"") == 0) {
                escaped = true;
                p = e + 2;
            } else {
                continue;
            }
            while (p < text.size() && (text[p] == ' ' || text[p] == '\t'))
                ++p;
            if (p >= text.size() || text[p] != ':')
                continue;
            ++p;
            while (p < text.size() && (text[p] == ' ' || text[p] == '\t'))
                ++p;
            const std::string quote = escaped ? "\\\"" : "\"";
            if (text.compare(p, quote.size(), quote) == 0) {
                const size_t valueStart = p + quote.size();
                // The closing quote: one not escaped at this level (an even
                // number of backslashes before it; in the nested form each
                // inner backslash is written as two).
                size_t q = valueStart;
                size_t valueEnd = text.size();
                while (q < text.size()) {
                    if (text.compare(q, quote.size(), quote) == 0
                        && BackslashesBefore(text, q) % (escaped ? 4 : 2) == 0) {
                        valueEnd = q;
                        break;
                    }
                    ++q;
                }
                // An unterminated value is cut off to the end of the text:
                // better too much than a part of the secret.
                text.replace(valueStart, valueEnd - valueStart, kRedacted);
                from = valueStart + 3;
            } else if (p < text.size() && (text[p] == '-' || std::isdigit(static_cast<unsigned char>(text[p])))) {
                size_t q = p + 1;
                while (q < text.size() && (std::isdigit(static_cast<unsigned char>(text[q])) || text[q] == '.'))
                    ++q;
                const std::string replacement = quote + kRedacted + quote;
                text.replace(p, q - p, replacement);
                from = p + replacement.size();
            }
        }
    }
}

// Classified as ASCII, as the names are folded: in a single-byte locale the
// C library counts letters of other scripts, and a byte before "Authorization"
// would then hide the header's start.
bool IsAsciiAlnum(char c)
{
    const char lower = TSTools::AsciiLower(c);
    return (c >= '0' && c <= '9') || (lower >= 'a' && lower <= 'z');
}

bool IsHeaderNameChar(char c)
{
    return IsAsciiAlnum(c) || c == '-' || c == '_';
}

// "Authorization: Bearer ..." and header lines named like keys or tokens
// ("X-API-Key:", "X-Auth-Token:"): the value up to the end of the line (or of
// the quoted text it stands in) becomes "***".
void RedactHeaderValues(std::string& text)
{
    size_t colon = text.find(':');
    while (colon != std::string::npos) {
        size_t start = colon;
        while (start > 0 && IsHeaderNameChar(text[start - 1]))
            --start;
        const std::string_view name = std::string_view(text).substr(start, colon - start);
        const bool wordStart = start == 0 || !IsAsciiAlnum(text[start - 1]);
        size_t next = colon + 1;
        if (!name.empty() && wordStart
            && (TSTools::CaseInsensitiveEquals(name, "authorization") || TSTools::CaseInsensitiveEquals(name, "proxy-authorization")
                || TSTools::IsSecretName(name))) {
            size_t p = colon + 1;
            while (p < text.size() && (text[p] == ' ' || text[p] == '\t'))
                ++p;
            size_t end = p;
            while (end < text.size() && text[end] != '\r' && text[end] != '\n' && text[end] != '"'
                   && text[end] != '\\')
                ++end;
            if (end > p) {
                text.replace(p, end - p, kRedacted);
                next = p + 3;
            }
        }
        colon = text.find(':', next);
    }
}

bool IsTokenDelimiter(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r') || c == '"' || c == '\'' || c == '<' || c == '>'
        || c == '`' || c == '\\';
}

// Query parameters named like keys or tokens, a user-info password and access
// tokens in paths, in every URL of the text, by the same rule the HTTP client
// uses for the URLs it logs. A bare "name=value&..." run is read as a query
// too, and a word starting with "/" as a path (a request line's target, or
// the pieces of a URL whose slashes a JSON text escaped).
void RedactUrls(std::string& text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (IsTokenDelimiter(text[i])) {
            out.push_back(text[i++]);
            continue;
        }
        size_t end = i;
        while (end < text.size() && !IsTokenDelimiter(text[end]))
            ++end;
        const std::string_view token = std::string_view(text).substr(i, end - i);
        if (token.find('?') != std::string_view::npos || token.find("://") != std::string_view::npos
            || token.front() == '/')
            out.append(TSTools::RedactUrlForLog(token));
        else if (token.find('=') != std::string_view::npos)
            out.append(TSTools::RedactUrlForLog("?" + std::string(token)).substr(1));
        else
            out.append(token);
        i = end;
    }
    text.swap(out);
}

} // namespace

std::string TSTools::RedactLogText(std::string_view text)
{
    std::string out(text);
    RedactJsonMembers(out);
    RedactHeaderValues(out);
    RedactUrls(out);
    return out;
}
