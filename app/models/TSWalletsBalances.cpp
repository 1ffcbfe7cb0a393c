// Keeping the rows' balances current: which addresses a row's balance is made
// of, the requests and their count behind refreshingBalance, folding each
// reply into the amounts and the chain's extras, the NFT counts, and asking
// again for what failed once the network answers again. Also where the
// loading meets the validation of EOS accounts.
//
// All on the interface thread: the requests come from QML or the other
// models, the replies and the timer arrive here queued.

#include <QMutexLocker>
#include <QRandomGenerator>

#include <algorithm>
#include <limits>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"

#include "app/models/FoundationTypes.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSWallets.h"
#include "shared/tools/TSTools.h"

namespace {

// The Velas EVM chain: its balance is that of the key-hash form alone.
constexpr quint32 kVelasEvm = 0xC0000;

TSInfo::BaseTypeE Base(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::BaseTypeE>(TSTools::BaseType(FoundationType(type)));
}

// Duplicates out (the first kept), then the first empty entry.
void Tidy(QStringList& list)
{
    list.removeDuplicates();
    list.removeOne(QString());
}

uint256_t Wide(const uint64_t (&words)[10], int first)
{
    return uint256_t(uint128_t(words[first + 3], words[first + 2]), uint128_t(words[first + 1], words[first]));
}

// The longest wait of the recheck of failed requests.
constexpr int kRecheckLongestMs = 60000;

// Rows grouped by the exact list of roles they announce.
using ChangeGroups = QHash<QList<int>, QList<int>>;

}  // namespace

QStringList TSWallets::balanceAddresses(const walletInfo& row) const
{
    switch (Base(row.walletType)) {
    case TSInfo::BT_ripple: return {row.allAddresses.value(TSInfo::AT_PKH)};
    case TSInfo::BT_eos: return {row.displayName};
    case TSInfo::BT_solana: {
        const bool token = currencies_ != nullptr && !currencies_->customAddress(row.walletType).isEmpty();
        return {row.allAddresses.value(token ? TSInfo::AT_SolanaToken : TSInfo::AT_Solana)};
    }
    case TSInfo::BT_ethereum:
    case TSInfo::BT_ethereumCustom:
        if (static_cast<quint32>(TSTools::ParentNonTest(FoundationType(row.walletType))) == kVelasEvm)
            return {row.allAddresses.value(TSInfo::AT_PKH)};
        return row.allAddresses.values();
    default: return row.allAddresses.values();
    }
}

void TSWallets::requestBalances(TSInfo::WalletTypeE walletType, const QStringList& addresses)
{
    updateBalance(walletType, addresses, false);
}

void TSWallets::updateBalance(TSInfo::WalletTypeE walletType, QStringList publicAddresses, bool)
{
    QStringList list;
    for (const QString& address : std::as_const(publicAddresses)) {
        const int row = findAddress(walletType, address);
        if (row >= 0)
            list.append(balanceAddresses(rows_.at(row)));
    }
    Tidy(list);
    if (list.isEmpty())
        return;
    sendBalanceRequest(walletType, list);
}

void TSWallets::updateAllBalances()
{
    QList<TSInfo::WalletTypeE> order;
    QHash<TSInfo::WalletTypeE, QStringList> byType;
    for (const walletInfo& row : std::as_const(rows_)) {
        if (!byType.contains(row.walletType))
            order.append(row.walletType);
        byType[row.walletType].append(balanceAddresses(row));
    }
    for (const TSInfo::WalletTypeE type : std::as_const(order)) {
        if (currencies_ == nullptr || !currencies_->isEnabled(type, false))
            continue;
        QStringList list = byType.value(type);
        Tidy(list);
        if (!list.isEmpty())
            sendBalanceRequest(type, list);
    }
}

void TSWallets::sendBalanceRequest(TSInfo::WalletTypeE walletType, const QStringList& addresses)
{
    if (lib_ == nullptr)
        return;
    TSInfo::walletTypeWithAddressS typed;
    if (currencies_ != nullptr)
        typed = currencies_->typeWithAddress(walletType);
    else
        typed.type = walletType;
    // A request of the type on its way for every one of these addresses
    // answers for them: it may be waiting out a service's Retry-After or a
    // time-out, and a refresh or the recheck that sent one more beside it
    // made two, then three, wait against the same service.
    if (balanceRequestOnItsWay(typed, addresses)) {
        unparkBalanceRequest(typed, addresses);
        return;
    }
    // Counted before asking, since the gateway may answer a refusal before
    // it returns; a request it turns away is never answered, so it counts no
    // longer, or refreshingBalance would stay up for good.
    const QString key = balanceReplyKey(typed, addresses);
    awaitReply(key);
    const bool accepted = lib_->WalletBalance(typed, addresses);
    if (!accepted)
        replyArrived(key);
    else
        unparkBalanceRequest(typed, addresses);
    // The gateway turns a balance request away only while it stops, and then
    // drops the staking request without a word: it is not counted either.
    if (accepted && currencies_ != nullptr && currencies_->hasStaking(walletType)) {
        awaitReply(stakingReplyKey(walletType));
        lib_->WalletStakingInfo(walletType, addresses);
    }
}

QString TSWallets::balanceReplyKey(const TSInfo::walletTypeWithAddressS& walletType, const QStringList& addresses)
{
    return QStringLiteral("b|%1|%2|%3|%4")
        .arg(QString::number(static_cast<quint32>(walletType.type), 16), walletType.address.toLower(),
             walletType.chainId.toLower(), addresses.join(QLatin1Char(',')));
}

bool TSWallets::balanceRequestOnItsWay(const TSInfo::walletTypeWithAddressS& walletType,
                                       const QStringList& addresses) const
{
    // The keys of the type's requests end with their addresses.
    const QString prefix = balanceReplyKey(walletType, {});
    QStringList covered;
    for (auto it = awaitedReplies_.constBegin(); it != awaitedReplies_.constEnd(); ++it)
        if (it.value() > 0 && it.key().startsWith(prefix))
            covered += it.key().mid(prefix.size()).split(QLatin1Char(','));
    return std::all_of(addresses.cbegin(), addresses.cend(),
                       [&covered](const QString& address) { return covered.contains(address); });
}

QString TSWallets::stakingReplyKey(TSInfo::WalletTypeE walletType)
{
    return QStringLiteral("s|%1").arg(QString::number(static_cast<quint32>(walletType), 16));
}

void TSWallets::awaitReply(const QString& key)
{
    ++awaitedReplies_[key];
    updateOutstandingRequests(1);
}

void TSWallets::replyArrived(const QString& key)
{
    // A reply to nothing counted (asked for another device, or not taken)
    // leaves the count alone.
    auto found = awaitedReplies_.find(key);
    if (found == awaitedReplies_.end())
        return;
    if (--found.value() <= 0)
        awaitedReplies_.erase(found);
    updateOutstandingRequests(-1);
}

void TSWallets::forgetAwaitedReplies()
{
    awaitedReplies_.clear();
    if (outstandingRequests_.exchange(0) != 0)
        emit refreshingBalanceChanged();
}

void TSWallets::updateOutstandingRequests(int delta)
{
    int now = outstandingRequests_.load();
    int next = 0;
    do {
        next = std::max(0, now + delta);
    } while (!outstandingRequests_.compare_exchange_weak(now, next));
    if (next != now && (next == 0 || (delta > 0 && next == delta)))
        emit refreshingBalanceChanged();
}

void TSWallets::onWalletBalanceFinished(TSInfo::ErrorCodeE err, const TSInfo::walletTypeWithAddressS& walletType,
                                        const QStringList& addresses, const QHash<QString, balanceReply>& balances)
{
    if (err == TSInfo::EC_NO_ERROR) {
        const QDateTime answered = clock_();
        const TSInfo::BaseTypeE family = Base(walletType.type);
        ChangeGroups groups;
        QHash<QString, balanceReply> left = balances;
        while (!left.isEmpty()) {
            const QString firstKey = left.constBegin().key();
            const int at = findAddress(walletType.type, firstKey);
            if (at < 0) {
                left.remove(firstKey);
                continue;
            }
            walletInfo& row = rows_[at];
            row.balanceTime = answered;
            row.balanceFailed = false;
            uint256_t full;
            uint256_t available;
            if (family == TSInfo::BT_cardano) {
                full = row.extraBalances.value(QStringLiteral("stakeReward")).value<TSAmount>().value();
                available = full;
                row.extraBalances.insert(QStringLiteral("byronAmount"), QVariant::fromValue(TSAmount()));
            }
            bool extraChanged = false;
            bool checkExists = false;
            for (const QString& address : addressSet(row)) {
                const QString key = address.toLower();
                auto entry = left.find(key);
                if (entry == left.end())
                    continue;
                const balanceReply reply = entry.value();
                left.erase(entry);
                const uint64_t(&w)[10] = reply.words;
                switch (family) {
                case TSInfo::BT_bitcoin:
                case TSInfo::BT_ripple:
                    full += w[0];
                    available += w[1];
                    break;
                case TSInfo::BT_stellar:
                case TSInfo::BT_solana:
                    full += w[0];
                    available += w[0];
                    break;
                case TSInfo::BT_eos: {
                    full += w[0];
                    available += w[1];
                    static const char* const keys[] = {"netLimitUsed", "netLimitTotal", "netLimitOwned",
                                                       "cpuLimitUsed", "cpuLimitTotal", "cpuLimitOwned",
                                                       "ramLimitUsed", "ramLimitTotal"};
                    const uint64_t values[] = {w[3], w[2], w[4], w[6], w[5], w[7], w[9], w[8]};
                    for (int i = 0; i < 8; ++i) {
                        const QString name = QString::fromLatin1(keys[i]);
                        const quint64 old = row.extraBalances.value(name).toULongLong();
                        row.extraBalances.insert(name, QVariant::fromValue<quint64>(values[i]));
                        if (old != values[i])
                            extraChanged = true;
                    }
                    checkExists = !row.exists;
                    break;
                }
                case TSInfo::BT_bnb:
                    full += w[0];
                    available += w[1];
                    row.extraBalances.insert(QStringLiteral("accountNumber"), QVariant::fromValue<quint64>(w[2]));
                    break;
                case TSInfo::BT_cardano: {
                    full += w[0];
                    available += w[0];
                    TSInfo::AddressTypeE type = TSInfo::AT_errType;
                    for (auto it = row.allAddresses.constBegin(); it != row.allAddresses.constEnd(); ++it) {
                        if (it.value().toLower() == key) {
                            type = it.key();
                            break;
                        }
                    }
                    if (type == TSInfo::AT_CardanoByron)
                        row.extraBalances.insert(QStringLiteral("byronAmount"), QVariant::fromValue(TSAmount(w[0])));
                    break;
                }
                case TSInfo::BT_tron:
                    full += Wide(w, 0);
                    available += Wide(w, 0);
                    break;
                case TSInfo::BT_polkadot:
                case TSInfo::BT_cryptoOrg:
                case TSInfo::BT_ethereum:
                case TSInfo::BT_ethereumCustom:
                    full += Wide(w, 0);
                    available += Wide(w, 4);
                    break;
                default: break;
                }
            }
            if (family == TSInfo::BT_cardano
                && row.extraBalances.value(QStringLiteral("byronAmount")).value<TSAmount>().value() != 0)
                extraChanged = true;

            QList<int> roles;
            row.prevFullAmount = row.fullAmount;
            if (row.fullAmount != full) {
                row.fullAmount = full;
                roles << FullAmountRole << PrevFullAmountRole << FullFiatRole;
            }
            row.prevAvailableAmount = row.availableAmount;
            if (row.availableAmount != available) {
                row.availableAmount = available;
                roles << AvailableAmountRole << PrevAvailableAmountRole << AvailableFiatRole;
            }
            if (extraChanged)
                roles << ExtraBalancesRole;
            if (!roles.isEmpty())
                groups[roles].append(at);
            if (checkExists)
                checkWalletExists(row.walletType, row.publicAddress);
        }
        for (auto it = groups.constBegin(); it != groups.constEnd(); ++it)
            emitChanges(it.value(), it.key());
    } else {
        parkBalanceRequest(walletType, addresses);
        // The figures it was to refresh stay as they were: they age from
        // their last answer.
        for (const QString& address : addresses) {
            const int at = findAddress(walletType.type, address);
            if (at >= 0)
                rows_[at].balanceFailed = true;
        }
    }
    updateBalanceMarks();
    replyArrived(balanceReplyKey(walletType, addresses));
}

void TSWallets::onWalletNftBalanceFinished(TSInfo::ErrorCodeE err, const TSInfo::walletTypeWithAddressS& walletType,
                                           const QStringList& address, const QHash<QString, int>& itemCounts)
{
    if (err != TSInfo::EC_NO_ERROR)
        return;
    const auto parent = static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(walletType.type)));
    QHash<int, int> counts;
    for (const int r : findAddresses(parent, address))
        counts.insert(r, 0);
    for (auto it = itemCounts.constBegin(); it != itemCounts.constEnd(); ++it) {
        const int r = findAddress(parent, it.key());
        if (counts.contains(r))
            counts[r] += it.value();
    }
    QList<int> changed;
    const QString key = QStringLiteral("nftItemsCount");
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        QVariantMap& extra = rows_[it.key()].extraBalances;
        if (!extra.contains(key) || extra.value(key).toInt() != it.value()) {
            extra.insert(key, it.value());
            changed.append(it.key());
        }
    }
    emitChanges(changed, {ExtraBalancesRole});
}

// Asked again once the network answers again (the recheck). While the
// services are gone every refresh and every recheck fails anew: one request
// waits for a wallet type, holding what every failed one asked for, or the
// waiting requests would grow by each refresh and go all at once when the
// services come back.
void TSWallets::parkBalanceRequest(const TSInfo::walletTypeWithAddressS& walletType, const QStringList& addresses)
{
    QMutexLocker lock(&pendingMutex_);
    auto waiting = std::find_if(pendingBalanceRequests_.begin(), pendingBalanceRequests_.end(),
                                [&walletType](const auto& parked) { return parked.first == walletType; });
    if (waiting == pendingBalanceRequests_.end()) {
        pendingBalanceRequests_.append({walletType, addresses});
    } else {
        QStringList merged = addresses;
        for (const QString& address : std::as_const(waiting->second)) {
            if (!merged.contains(address))
                merged.append(address);
        }
        waiting->second = merged;
    }
    pendingRequestCount_ = static_cast<quint32>(pendingBalanceRequests_.size());
}

// A request on its way answers for the addresses it names: they no longer
// wait, and come back to the queue only if it fails too.
void TSWallets::unparkBalanceRequest(const TSInfo::walletTypeWithAddressS& walletType, const QStringList& addresses)
{
    QMutexLocker lock(&pendingMutex_);
    auto waiting = std::find_if(pendingBalanceRequests_.begin(), pendingBalanceRequests_.end(),
                                [&walletType](const auto& parked) { return parked.first == walletType; });
    if (waiting == pendingBalanceRequests_.end())
        return;
    waiting->second.removeIf([&addresses](const QString& address) { return addresses.contains(address); });
    if (waiting->second.isEmpty())
        pendingBalanceRequests_.erase(waiting);
    pendingRequestCount_ = static_cast<quint32>(pendingBalanceRequests_.size());
}

qint64 TSWallets::balanceMaxAgeSecs() const
{
    // A figure is asked again at each refresh, and what failed at the
    // recheck after it, which may come a minute later.
    const int interval = settings_ != nullptr ? settings_->transactionsUpdateInterval() : 180;
    return static_cast<qint64>(interval) + kRecheckLongestMs / 1000;
}

bool TSWallets::balanceOld(const walletInfo& row, const QDateTime& now) const
{
    // Only a figure the services gave once, and whose refresh failed since:
    // a wallet whose balance nothing asked again, or that was never
    // answered (it reads N/A), has nothing old to tell.
    return row.balanceFailed && row.balanceTime.isValid() && row.balanceTime.secsTo(now) > balanceMaxAgeSecs();
}

void TSWallets::updateBalanceMarks()
{
    const QDateTime now = clock_();
    QList<int> changed;
    qint64 nextDueMs = -1;
    for (int r = 0; r < rows_.size(); ++r) {
        walletInfo& row = rows_[r];
        const bool old = balanceOld(row, now);
        if (old != row.balanceMarked) {
            row.balanceMarked = old;
            changed.append(r);
        }
        if (!old && row.balanceFailed && row.balanceTime.isValid()) {
            const qint64 dueMs = now.msecsTo(row.balanceTime.addSecs(balanceMaxAgeSecs() + 1));
            if (nextDueMs < 0 || dueMs < nextDueMs)
                nextDueMs = std::max<qint64>(dueMs, 0);
        }
    }
    emitChanges(changed, {BalanceOldSinceRole});
    if (nextDueMs < 0)
        balanceAgeTimer_.stop();
    else
        balanceAgeTimer_.start(static_cast<int>(std::min<qint64>(nextDueMs, std::numeric_limits<int>::max())));
}

int TSWallets::nextRecheckMs()
{
    // Half a minute to a minute: never later than the minute the recheck
    // always kept, spread over half of it.
    return static_cast<int>(QRandomGenerator::global()->bounded(30000, kRecheckLongestMs + 1));
}

void TSWallets::onRecheckPendingTimeout()
{
    recheckTimer_.setInterval(nextRecheckMs());
    {
        QMutexLocker lock(&pendingMutex_);
        if (pendingRequestCount_ == 0 || !networkOk_->load())
            return;
    }
    QList<std::pair<TSInfo::walletTypeWithAddressS, QStringList>> parked;
    {
        QMutexLocker lock(&pendingMutex_);
        parked.swap(pendingBalanceRequests_);
        pendingRequestCount_ = 0;
    }
    // Until the network answers again, what fails now waits for that.
    networkOk_->store(false);
    for (const auto& [walletType, addresses] : std::as_const(parked))
        updateBalance(walletType.type, addresses, false);
}
