#include "devicelib/webservice/HttpRetryRules.h"

#include <algorithm>
#include <array>
#include <limits>

#include "shared/tools/TSTools.h"

namespace {

// Reads exactly n decimal digits at pos.
bool Digits(std::string_view s, size_t& pos, size_t n, int& out)
{
    if (pos + n > s.size())
        return false;
    int v = 0;
    for (size_t i = 0; i < n; ++i) {
        char c = s[pos + i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    pos += n;
    out = v;
    return true;
}

bool Literal(std::string_view s, size_t& pos, std::string_view lit)
{
    if (s.substr(pos, lit.size()) != lit)
        return false;
    pos += lit.size();
    return true;
}

// Index of a three-letter name in the table, -1 when absent.
template <size_t N>
int NameIndex(std::string_view s, size_t& pos, const std::array<std::string_view, N>& names)
{
    if (pos + 3 > s.size())
        return -1;
    for (size_t i = 0; i < N; ++i) {
        if (TSTools::CaseInsensitiveEquals(s.substr(pos, 3), names[i])) {
            pos += 3;
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool LeapYear(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

}  // namespace

const std::string* HttpRetryRules::FindHeader(
    const std::unordered_map<std::string, std::string>& headers, std::string_view name)
{
    for (const auto& [k, v] : headers) {
        if (TSTools::CaseInsensitiveEquals(k, name))
            return &v;
    }
    return nullptr;
}

int64_t HttpRetryRules::IntegerValue(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                               text[i] == '\r' || text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t v = 0;
    bool saturated = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int d = text[i] - '0';
        if (v > (kMax - d) / 10) {
            saturated = true;
            continue;
        }
        v = v * 10 + d;
    }
    if (saturated)
        return negative ? std::numeric_limits<int64_t>::min() : kMax;
    return negative ? -v : v;
}

std::optional<std::chrono::system_clock::time_point> HttpRetryRules::ParseHttpDate(std::string_view s)
{
    static constexpr std::array<std::string_view, 7> kDays = {"Mon", "Tue", "Wed", "Thu",
                                                              "Fri", "Sat", "Sun"};
    static constexpr std::array<std::string_view, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    size_t pos = 0;
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (NameIndex(s, pos, kDays) < 0 || !Literal(s, pos, ", ") || !Digits(s, pos, 2, day) ||
        !Literal(s, pos, " "))
        return std::nullopt;
    const int month = NameIndex(s, pos, kMonths);
    if (month < 0 || !Literal(s, pos, " ") || !Digits(s, pos, 4, year) || !Literal(s, pos, " ") ||
        !Digits(s, pos, 2, hour) || !Literal(s, pos, ":") || !Digits(s, pos, 2, minute) ||
        !Literal(s, pos, ":") || !Digits(s, pos, 2, second) || !Literal(s, pos, " "))
        return std::nullopt;
    const std::string_view zone = s.substr(pos);
    if (zone != "GMT" && zone != "UTC")
        return std::nullopt;
    const int monthDays = kMonthDays[month] + (month == 1 && LeapYear(year) ? 1 : 0);
    if (day < 1 || day > monthDays || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month + 1),
                                       static_cast<unsigned>(day));
    const int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
    // The clock counts nanoseconds in 64 bits, up to the year 2262: a later
    // date is as far ahead as it can hold, not a number wrapped round.
    using Clock = std::chrono::system_clock;
    constexpr int64_t kLatest =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::time_point::max().time_since_epoch()).count();
    constexpr int64_t kEarliest =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::time_point::min().time_since_epoch()).count();
    if (secs >= kLatest)
        return Clock::time_point::max();
    if (secs <= kEarliest)
        return Clock::time_point::min();
    return Clock::time_point(std::chrono::seconds(secs));
}

int64_t HttpRetryRules::RetryDelayMs(int32_t statusCode,
                                     const std::unordered_map<std::string, std::string>& headers,
                                     int32_t fullRetryCount, int32_t retryCount,
                                     std::chrono::system_clock::time_point now)
{
    if (statusCode != 429)
        return kBaseDelayMs;

    int64_t delay = 0;
    if (const std::string* retryAfter = FindHeader(headers, "Retry-After")) {
        const int64_t seconds = IntegerValue(*retryAfter);
        if (seconds > 0) {
            delay = seconds > kMaxRetryAfterMs / 1000 ? kMaxRetryAfterMs : seconds * 1000;
        } else if (auto date = ParseHttpDate(*retryAfter); date && *date > now) {
            // Whole milliseconds, the fraction cut off.
            delay = std::chrono::duration_cast<std::chrono::milliseconds>(*date - now).count();
        }
    }
    if (delay >= 1)
        return std::min(delay, kMaxRetryAfterMs);

    // 500 ms doubled for every retry already taken; past 2^7 the cap holds.
    const int64_t taken = std::max<int64_t>(0, int64_t{fullRetryCount} - retryCount);
    if (taken >= 7)
        return kMaxBackoffMs;
    return std::min(kBaseDelayMs << taken, kMaxBackoffMs);
}
