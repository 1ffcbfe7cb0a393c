#pragma once
// The library quotes market figures in thousandths, its "mil" fields: prices
// and price histories in thousandths of the fiat unit, changes in thousandths
// of a percent, the trading volume in thousandths of a coin, the value in
// thousandths of a bitcoin. The models, like every fiat amount of the
// interface (the fiat currencies' multiplier), count millionths. Figures
// change unit here, where the models take them from the gateway, and only
// here.

#include <cstdint>
#include <limits>

#include "shared/bigint/uint256_t.h"

namespace marketunits {

// Millionths in one of the library's thousandths.
inline constexpr uint64_t kScale = 1000;
// The library's thousandths in one unit, for figures read as plain numbers.
inline constexpr double kThousandthsPerUnit = 1000.0;

// A price: the library's 64-bit values widened to 256 bits never overflow.
inline uint256_t Millionths(const uint256_t& thousandths)
{
    return thousandths * kScale;
}

// A count beyond what 64 bits hold in millionths is unknown: all bits set,
// as the models keep an unknown count.
inline constexpr uint64_t Millionths(uint64_t thousandths)
{
    return thousandths > std::numeric_limits<uint64_t>::max() / kScale ? std::numeric_limits<uint64_t>::max()
                                                                       : thousandths * kScale;
}

// A change beyond what 64 bits hold in millionths is unknown: the largest
// signed value, as the models keep an unknown change.
inline constexpr int64_t Millionths(int64_t thousandths)
{
    constexpr auto scale = static_cast<int64_t>(kScale);
    return thousandths > std::numeric_limits<int64_t>::max() / scale
                   || thousandths < std::numeric_limits<int64_t>::min() / scale
               ? std::numeric_limits<int64_t>::max()
               : thousandths * scale;
}

}  // namespace marketunits
