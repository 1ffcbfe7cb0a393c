#pragma once
// Which URLs the client fetches, and how a URL is written to the log.

#include <string>
#include <string_view>

struct HttpUrlPolicy {
    enum class Access {
        Refused,        // not a URL, or neither https nor loopback http
        Https,
        LoopbackHttp,   // http to 127.0.0.1, [::1] or localhost
    };
    static Access Check(const std::string& url);

    // True when both URLs read (as libcurl reads them) and name the same
    // scheme, host and port, a missing port being the scheme's own; letter
    // case does not count.
    static bool SameOrigin(const std::string& a, const std::string& b);

    // The URL as the log shows it (TSTools::RedactUrlForLog, the one rule
    // every line of the log goes through).
    static std::string RedactForLog(std::string_view url);
    static bool IsSecretName(std::string_view name);

    // Header names and values must not carry line breaks or NUL, which would
    // end the field early and let the text add fields of its own.
    static bool IsHeaderTextSafe(std::string_view text);
};
