// The header's network status: the outcomes of the web requests of the last
// 60 seconds decide it. More failures than successes: failed; some failures:
// limited; none: fine. The currencies that failed are listed with the code
// of their earliest failure in the window, and each currency's outcomes go
// to the currency model.
//
// The outcomes come on the threads that met them, several at once; one lock
// orders them, and the currency model receives the windows in that order. The window is measured on a monotonic clock, so a change of
// the wall clock (daylight saving, a correction) neither keeps outcomes nor
// drops them early. Outcomes expire only when a new one arrives.

#include <QMap>
#include <QVariantMap>

#include "app/models/TSCurrencies.h"
#include "app/shell/TSApplication.h"

namespace {

constexpr qint64 kWindowMs = 60 * 1000;

}  // namespace

void TSApplication::setNetworkClock(std::function<qint64()> clock)
{
    std::lock_guard<std::recursive_mutex> lock(networkLock_);
    networkClock_ = std::move(clock);
}

TSInfo::NetworkStatusE TSApplication::networkStatus() const
{
    std::lock_guard<std::recursive_mutex> lock(networkLock_);
    return networkStatus_;
}

QVariantList TSApplication::failedCurrencies() const
{
    std::lock_guard<std::recursive_mutex> lock(networkLock_);
    QVariantList list;
    for (const auto& [walletType, errorCode] : failedCurrencies_)
        list.append(QVariantMap{{QStringLiteral("walletType"), walletType}, {QStringLiteral("errorCode"), errorCode}});
    return list;
}

void TSApplication::onNetworkStatus(TSInfo::NetworkStatusE status, TSInfo::ErrorCodeE errorCode, QString,
                                    TSInfo::WalletTypeE walletType)
{
    QMap<TSInfo::WalletTypeE, TSCurrencies::NetworkOutcomes> changes;
    bool statusChanged = false;
    bool failedChanged = false;
    {
        std::lock_guard<std::recursive_mutex> lock(networkLock_);
        const qint64 now = networkClock_();
        const qint64 cutOff = now - kWindowMs;
        while (!networkLog_.empty() && networkLog_.begin()->first < cutOff) {
            changes[networkLog_.begin()->second.walletType];
            networkLog_.erase(networkLog_.begin());
        }
        // After any outcome of the same moment.
        networkLog_.emplace_hint(networkLog_.end(), now, NetworkEvent{status, errorCode, walletType});

        int failures = 0;
        int successes = 0;
        std::map<quint32, quint32> failed;
        for (const auto& [time, event] : networkLog_) {
            const bool anyCurrency = event.walletType == TSInfo::WT_err_walletType;
            if (event.status != TSInfo::NS_OK) {
                ++failures;
                if (!anyCurrency)
                    failed.emplace(static_cast<quint32>(event.walletType), static_cast<quint32>(event.errorCode));
            } else {
                ++successes;
            }
            if (!anyCurrency)
                changes[event.walletType].append({event.status, event.errorCode});
        }

        const TSInfo::NetworkStatusE newStatus =
            failures > successes ? TSInfo::NS_Failed : (failures > 0 ? TSInfo::NS_Limited : TSInfo::NS_OK);
        if (newStatus != networkStatus_) {
            networkStatus_ = newStatus;
            statusChanged = true;
        }
        if (failed != failedCurrencies_) {
            failedCurrencies_ = std::move(failed);
            failedChanged = true;
        }
        // Handed over before another report can take the lock: the rows get
        // the windows in the order they were counted, so a report held up on
        // its way out never leaves them showing an older window than the
        // last. From another thread this only posts the change; on the
        // interface thread the lock lets the rows' readers back in.
        if (currencies_)
            currencies_->setNetworkErrors(changes);
    }
    if (statusChanged)
        emit networkStatusChanged();
    if (failedChanged)
        emit failedCurrenciesChanged();
}
