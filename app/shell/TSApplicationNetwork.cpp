// The header's network status: the outcomes of the web requests of the last
// 60 seconds decide it. More failures than successes: failed; some failures
// or delays: limited; none: fine. A delay is a request still waiting well
// past its usual answer: it tells that the service is late, not that it
// failed, and the request's own outcome still comes and counts. The
// currencies that failed or are late are listed with the code of their
// earliest failure in the window (of their earliest delay when none
// failed), and each currency's outcomes go to the currency model.
//
// The outcomes come on the threads that met them, several at once; one lock
// orders them, and the currency model receives the windows in that order. The window is measured on a monotonic clock, so a change of
// the wall clock (daylight saving, a correction) neither keeps outcomes nor
// drops them early. An outcome leaves the window when a newer one arrives
// after its minute, or at the end of its minute while a newer one is still
// in the window: a refresh after the services came back tells them back once
// the failures before it are a minute old, not at some later outcome. The
// last outcome stands until a new one comes: a minute in which nothing was
// asked tells nothing new of the services.
//
// A service's good answer (the library tells it for the network, the prices
// or the exchange its request was for, before that request's own outcome)
// takes that service's failures and delays before it out of the window: the
// entry is back as soon as every failing service has answered, where it
// stayed red or yellow for the rest of the minute. A failure after the
// answer counts as ever, so a service that keeps failing still shows; the
// outcomes of no known service age out with their minute alone.

#include <QMap>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <optional>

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
    NetworkChanges changes;
    NetworkChange changed;
    bool firstMoved = false;
    {
        std::lock_guard<std::recursive_mutex> lock(networkLock_);
        const qint64 now = networkClock_();
        const std::optional<qint64> first =
            networkLog_.empty() ? std::nullopt : std::optional<qint64>(networkLog_.begin()->first);
        dropNetworkOutcomes(now - kWindowMs, changes);
        // After any outcome of the same moment.
        networkLog_.emplace_hint(networkLog_.end(), now, NetworkEvent{status, errorCode, walletType});
        changed = recountNetwork(changes);
        firstMoved = first != networkLog_.begin()->first;
    }
    emitNetworkChange(changed);
    // The expiry is timed on the interface thread, and only moves when the
    // window's first outcome did: most reports leave it as it was.
    if (firstMoved)
        QMetaObject::invokeMethod(this, &TSApplication::armNetworkExpiry, Qt::QueuedConnection);
}

void TSApplication::onServiceAnswered(TSInfo::WalletTypeE walletType)
{
    if (walletType == TSInfo::WT_err_walletType)
        return;
    NetworkChanges changes;
    NetworkChange changed;
    bool firstMoved = false;
    {
        std::lock_guard<std::recursive_mutex> lock(networkLock_);
        if (networkLog_.empty())
            return;
        const qint64 first = networkLog_.begin()->first;
        dropNetworkOutcomes(networkClock_() - kWindowMs, changes);
        for (auto it = networkLog_.begin(); it != networkLog_.end();) {
            if (it->second.walletType == walletType && it->second.status != TSInfo::NS_OK) {
                changes[walletType];
                it = networkLog_.erase(it);
            } else {
                ++it;
            }
        }
        if (changes.isEmpty())
            return;
        changed = recountNetwork(changes);
        firstMoved = networkLog_.empty() || first != networkLog_.begin()->first;
    }
    emitNetworkChange(changed);
    if (firstMoved)
        QMetaObject::invokeMethod(this, &TSApplication::armNetworkExpiry, Qt::QueuedConnection);
}

void TSApplication::expireNetworkOutcomes()
{
    NetworkChanges changes;
    NetworkChange changed;
    {
        std::lock_guard<std::recursive_mutex> lock(networkLock_);
        const qint64 cutOff = networkClock_() - kWindowMs;
        // Nothing newer than a minute: the last outcomes stand.
        if (networkLog_.empty() || networkLog_.rbegin()->first < cutOff)
            return;
        dropNetworkOutcomes(cutOff, changes);
        if (!changes.isEmpty())
            changed = recountNetwork(changes);
    }
    emitNetworkChange(changed);
    armNetworkExpiry();
}

void TSApplication::armNetworkExpiry()
{
    if (networkExpiry_ == nullptr)
        return;
    std::lock_guard<std::recursive_mutex> lock(networkLock_);
    const qint64 now = networkClock_();
    // Expiry leaves the last outcomes standing: with all of them past their
    // minute there is nothing to time.
    if (networkLog_.empty() || networkLog_.rbegin()->first < now - kWindowMs) {
        networkExpiry_->stop();
        return;
    }
    // The first outcome is out of the window one millisecond past its minute.
    const qint64 due = networkLog_.begin()->first + kWindowMs + 1 - now;
    networkExpiry_->start(static_cast<int>(std::clamp<qint64>(due, 0, kWindowMs + 1)));
}

void TSApplication::dropNetworkOutcomes(qint64 cutOff, NetworkChanges& changes)
{
    while (!networkLog_.empty() && networkLog_.begin()->first < cutOff) {
        changes[networkLog_.begin()->second.walletType];
        networkLog_.erase(networkLog_.begin());
    }
}

TSApplication::NetworkChange
TSApplication::recountNetwork(NetworkChanges& changes)
{
    NetworkChange changed;
    int failures = 0;
    int delays = 0;
    int successes = 0;
    std::map<quint32, quint32> failed;
    std::map<quint32, quint32> late;
    for (const auto& [time, event] : networkLog_) {
        const bool anyCurrency = event.walletType == TSInfo::WT_err_walletType;
        const auto type = static_cast<quint32>(event.walletType);
        if (event.status == TSInfo::NS_Limited) {
            ++delays;
            if (!anyCurrency)
                late.emplace(type, static_cast<quint32>(event.errorCode));
        } else if (event.status != TSInfo::NS_OK) {
            ++failures;
            if (!anyCurrency)
                failed.emplace(type, static_cast<quint32>(event.errorCode));
        } else {
            ++successes;
        }
        if (!anyCurrency)
            changes[event.walletType].append({event.status, event.errorCode});
    }

    // A failure's reason stands before a delay's.
    failed.merge(late);

    const TSInfo::NetworkStatusE newStatus = failures > successes
        ? TSInfo::NS_Failed
        : (failures > 0 || delays > 0 ? TSInfo::NS_Limited : TSInfo::NS_OK);
    if (newStatus != networkStatus_) {
        networkStatus_ = newStatus;
        changed.status = true;
    }
    if (failed != failedCurrencies_) {
        failedCurrencies_ = std::move(failed);
        changed.failed = true;
    }
    // Handed over before another report can take the lock: the rows get
    // the windows in the order they were counted, so a report held up on
    // its way out never leaves them showing an older window than the
    // last. From another thread this only posts the change; on the
    // interface thread the lock lets the rows' readers back in.
    if (currencies_)
        currencies_->setNetworkErrors(changes);
    return changed;
}

void TSApplication::emitNetworkChange(const NetworkChange& changed)
{
    if (changed.status)
        emit networkStatusChanged();
    if (changed.failed)
        emit failedCurrenciesChanged();
}
