// Amount text: whole numbers of base units with a multiplier (base units per
// coin) to decimal text and back, and multipliers to decimal places.

#include "shared/tools/TSTools.h"

namespace {

// 10^k carries the factor 2^k, so from 256 places on every power of ten is 0
// modulo 2^256.
constexpr unsigned long long kPlacesBeyondWidth = 256;

} // namespace

std::string TSTools::stringFromAmount(const uint256_t& amount, const uint256_t& multiplier, const std::string& suffix) {
    if (!multiplier) {
        return "0";
    }
    const auto [whole, rest] = uint256_t::divmod(amount, multiplier);
    std::string text = whole.str(10, 0);
    if (rest) {
        text += '.';
        // Leading zeros of the fraction: one per power of ten by which the
        // remainder stays below the multiplier. A product that would pass
        // 2^256 is certainly not below any multiplier, so the loop ends there
        // instead of wrapping round (and spinning on a product of 0).
        const uint256_t limit = ~uint256_0 / 10;
        uint256_t d = rest;
        while (d <= limit) {
            d *= 10;
            if (d >= multiplier) {
                break;
            }
            text += '0';
        }
        // The remainder's own digits; the true fraction only when the
        // multiplier is a power of ten.
        text += rest.str(10, 0);
        // rest is not 0, so this stops within its digits.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (!suffix.empty()) {
        text += ' ';
        text += suffix;
    }
    return text;
}

uint256_t TSTools::denominatedAmount(const std::string& text, const uint256_t& multiplier) {
    if (!multiplier || text.empty()) {
        return uint256_0;
    }
    const std::vector<std::string> pieces = SplitWithSeparator(text, '.', true);
    const std::string whole = pieces.empty() ? std::string() : pieces[0];
    std::string fraction = pieces.size() > 1 ? pieces[1] : std::string("0");

    // Exactly as many fraction digits as the multiplier has places; more are
    // cut, not rounded.
    const unsigned long long places = MultiplierToDecimalPlaces(multiplier);
    fraction.resize(places, '0');

    // A character that is not a digit makes the text constructor give 0.
    return uint256_t(whole + fraction);
}

unsigned long long TSTools::MultiplierToDecimalPlaces(const uint256_t& multiplier) {
    unsigned long long places = 0;
    uint256_t m = multiplier;
    while (m >= 10) {
        m /= 10;
        ++places;
    }
    return places;
}

uint256_t TSTools::DecimalPlacesToMultiplier(const unsigned long long& places) {
    // Same value as multiplying on, without looping up to 2^64 times for a
    // count that came from outside.
    if (places >= kPlacesBeyondWidth) {
        return uint256_0;
    }
    uint256_t m = uint256_1;
    for (unsigned long long i = 0; i < places; ++i) {
        m *= 10;
    }
    return m;
}
