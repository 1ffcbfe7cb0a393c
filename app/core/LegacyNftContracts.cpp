#include "app/core/LegacyNftContracts.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>

namespace {

// Lower case, without "0x".
constexpr std::array<QLatin1StringView, 1> kLegacyNftContracts{
    QLatin1StringView("06012c8cf97bead5deae237070f9587f8e7a266d"), // CryptoKitties
};

} // namespace

bool isLegacyNftContract(const QString& contract)
{
    QString key = contract.toLower();
    // The same contract is often written with the prefix, as wallets and
    // explorers show it.
    if (key.startsWith(QLatin1StringView("0x")))
        key.remove(0, 2);
    return std::find(kLegacyNftContracts.begin(), kLegacyNftContracts.end(), key) != kLegacyNftContracts.end();
}
