#pragma once
// When a failed attempt is retried: the delay before the next attempt.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct HttpRetryRules {
    static constexpr int64_t kBaseDelayMs = 500;
    // The doubling backoff after a 429 that names no delay stops growing here.
    static constexpr int64_t kMaxBackoffMs = 60 * 1000;
    // A server's Retry-After is waited out as it says, a day if need be: an
    // earlier attempt is only refused again, and counts against the caller.
    // Only a value beyond any real limit (a year) is cut, so that the clocks'
    // arithmetic stays in range.
    static constexpr int64_t kMaxRetryAfterMs = int64_t{365} * 24 * 60 * 60 * 1000;

    // A success is a reply with a status from 200 to 299; a transport
    // failure is delivered at once; anything else is retried while retries
    // last.
    static bool IsSuccess(bool networkError, int32_t statusCode)
    {
        return !networkError && statusCode >= 200 && statusCode <= 299;
    }
    static bool ShouldRetry(bool networkError, int32_t statusCode, int32_t retryCount)
    {
        return !networkError && !IsSuccess(networkError, statusCode) && retryCount > 0;
    }

    // Delay before the next attempt after an HTTP status outside 200..299:
    // 500 ms, except for 429 with a usable Retry-After (seconds or an HTTP
    // date in the future), which is its delay, and 429 without one, which
    // doubles per retry taken.
    static int64_t RetryDelayMs(int32_t statusCode,
                                const std::unordered_map<std::string, std::string>& headers,
                                int32_t fullRetryCount, int32_t retryCount,
                                std::chrono::system_clock::time_point now);

    // The leading integer of a text as Foundation reads it: blanks skipped,
    // an optional sign, digits up to the first other character; 0 without
    // digits; saturated at the 64-bit bounds.
    static int64_t IntegerValue(std::string_view text);

    // IMF-fixdate, "Sun, 06 Nov 1994 08:49:37 GMT" (RFC 9110, section 5.6.7);
    // the zone may be written "GMT" or "UTC".
    static std::optional<std::chrono::system_clock::time_point> ParseHttpDate(std::string_view text);

    // Header value by name, ignoring letter case; null when absent.
    static const std::string* FindHeader(const std::unordered_map<std::string, std::string>& headers,
                                         std::string_view name);
};
