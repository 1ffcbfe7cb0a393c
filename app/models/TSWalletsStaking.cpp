// The staking state of Cardano wallets: the staking reply that fills the
// delegation keys of a row's extras and moves its amounts by the change of
// the reward, the pool ids once the pool list has loaded, and the busy mark
// of a delegation under way. On the interface thread, like the rows.

#include "app/core/TSLib.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSWallets.h"
#include "shared/tools/TSTools.h"

namespace {

// The comparison is made on the base type, so a wallet type passes whenever its base is
// BT_cardano, whatever other bits set it apart.
bool IsCardano(TSInfo::WalletTypeE type)
{
    return TSTools::BaseType(FoundationType(type)) == static_cast<walletTypeE>(TSInfo::BT_cardano);
}

}  // namespace

// Each address in the reply is matched to its row, the row's extras are rewritten in place, and
// the rows that really changed are announced after the loop. An address without a row, or one that
// is not a Shelley address, is passed over without stopping the rest.
void TSWallets::onWalletStakingInfoFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                          QHash<QString, TSInfo::walletStakingInfoS> walletStakingInfoS)
{
    if (err == TSInfo::EC_NO_ERROR && IsCardano(walletType)) {
        const uchar device = lib_ != nullptr ? lib_->currentDevice() : 255;
        // Rows are gathered by the roles they changed, so a row whose reward stayed the same does
        // not announce its amounts. If rows 2, 5 and 7 change and only 5 has a new reward, 2 and 7
        // share the group of ExtraBalancesRole alone and 5 goes under the longer list.
        QHash<QList<int>, QList<int>> groups;
        for (auto it = walletStakingInfoS.constBegin(); it != walletStakingInfoS.constEnd(); ++it) {
            const int at = findAddress(walletType, it.key());
            if (at < 0 || lib_ == nullptr
                || lib_->AddressType(device, walletType, it.key()) != TSInfo::AT_CardanoShelley)
                continue;
            const TSInfo::walletStakingInfoS& info = it.value();
            walletInfo& row = rows_[at];
            // This copy keeps the values from before the inserts below, which go through a
            // reference into the row. It serves both the test for a change and the old reward.
            const QVariantMap old = row.extraBalances;
            QVariantMap& extra = row.extraBalances;
            // Without a currency model the id is empty; the hash is stored beside it, so
            // onStakePoolsFilled can work the id out later.
            const auto pool = [this, walletType](const QString& hash) {
                return currencies_ != nullptr ? currencies_->poolIdFromHash(walletType, hash) : QString();
            };
            extra.insert(QStringLiteral("stakeReward"), QVariant::fromValue(TSAmount(info.stakeReward)));
            extra.insert(QStringLiteral("registered"), info.registered);
            if (info.registered) {
                extra.insert(QStringLiteral("curDelegatedPoolHash"), info.curDelegatedPoolHash);
                extra.insert(QStringLiteral("curDelegatedPoolID"), pool(info.curDelegatedPoolHash));
                extra.insert(QStringLiteral("curDelegatedEpoch"), info.curDelegatedEpoch);
                extra.insert(QStringLiteral("nextDelegatedPoolHash"), info.nextDelegatedPoolHash);
                extra.insert(QStringLiteral("nextDelegatedPoolID"), pool(info.nextDelegatedPoolHash));
                extra.insert(QStringLiteral("nextDelegatedEpoch"), info.nextDelegatedEpoch);
                extra.insert(QStringLiteral("delegatedRepresentative"), info.delegatedRepresentative);
                extra.insert(QStringLiteral("delegatedRepresentativeId"), info.delegatedRepresentativeId);
                // The type is the first byte of the representative; the test for an empty array
                // must come first, as at(0) needs at least one byte.
                extra.insert(QStringLiteral("delegatedRepresentativeType"),
                             QVariant::fromValue(info.delegatedRepresentative.isEmpty()
                                                     ? TSInfo::DRT_None
                                                     : static_cast<TSInfo::DRepTypeE>(
                                                           static_cast<quint8>(info.delegatedRepresentative.at(0)))));
            } else {
                // The same keys are written as for a registered address, so nothing of an earlier
                // delegation stays in the extras once the address is no longer registered.
                extra.insert(QStringLiteral("curDelegatedPoolHash"), QString());
                extra.insert(QStringLiteral("curDelegatedPoolID"), QString());
                extra.insert(QStringLiteral("curDelegatedEpoch"), qint64(0));
                extra.insert(QStringLiteral("nextDelegatedPoolHash"), QString());
                extra.insert(QStringLiteral("nextDelegatedPoolID"), QString());
                extra.insert(QStringLiteral("nextDelegatedEpoch"), qint64(0));
                extra.insert(QStringLiteral("delegatedRepresentative"), QByteArray(1, char(0xFF)));
                extra.insert(QStringLiteral("delegatedRepresentativeId"), QString());
                extra.insert(QStringLiteral("delegatedRepresentativeType"), QVariant::fromValue(TSInfo::DRT_None));
            }
            // A repeated reply with equal values stops here, leaving the previous amounts as they
            // were and sending no signal.
            if (extra == old)
                continue;
            row.prevFullAmount = row.fullAmount;
            row.prevAvailableAmount = row.availableAmount;
            QList<int> roles{ExtraBalancesRole};
            const uint256_t oldReward = old.value(QStringLiteral("stakeReward")).value<TSAmount>().value();
            if (oldReward != info.stakeReward) {
                // The amounts hold the reward once: the old one out, the new
                // one in (added first, so nothing wraps below 0).
                row.fullAmount = row.fullAmount + info.stakeReward - oldReward;
                // With 40 available and a reward going from 5 to 3, this gives 40 + 3 - 5 = 38.
                row.availableAmount = row.availableAmount + info.stakeReward - oldReward;
                roles << FullAmountRole << PrevFullAmountRole << FullFiatRole << AvailableAmountRole
                      << PrevAvailableAmountRole << AvailableFiatRole;
            }
            groups[roles].append(at);
        }
        for (auto it = groups.constBegin(); it != groups.constEnd(); ++it)
            emitChanges(it.value(), it.key());
    }
    // Reached for failed replies and other wallet types too, since it stands outside the check
    // above.
    replyArrived(stakingReplyKey(walletType));
}

// Works only from the pool hashes already in the extras, so the staking reply and the pool list
// may arrive in either order.
void TSWallets::onStakePoolsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType)
{
    if (err != TSInfo::EC_NO_ERROR || !IsCardano(walletType) || currencies_ == nullptr)
        return;
    QList<int> changed;
    for (int r = 0; r < rows_.size(); ++r) {
        walletInfo& row = rows_[r];
        if (row.walletType != walletType)
            continue;
        const QVariantMap old = row.extraBalances;
        QVariantMap& extra = row.extraBalances;
        const auto pool = [&](const char* hashKey) {
            return currencies_->poolIdFromHash(walletType, extra.value(QString::fromLatin1(hashKey)).toString());
        };
        // A row with no staking reply yet gains both id keys here, and so counts as changed the
        // first time.
        extra.insert(QStringLiteral("curDelegatedPoolID"), pool("curDelegatedPoolHash"));
        extra.insert(QStringLiteral("nextDelegatedPoolID"), pool("nextDelegatedPoolHash"));
        if (extra != old)
            changed.append(r);
    }
    emitChanges(changed, {ExtraBalancesRole});
}

void TSWallets::setWalletBusyStaking(TSInfo::WalletTypeE walletType, QString address, bool busy)
{
    const int at = findAddress(walletType, address);
    if (at < 0 || !IsCardano(walletType))
        return;
    QVariantMap& extra = rows_[at].extraBalances;
    // A missing mark reads as false, so clearing one that was never set adds no key and sends no
    // signal.
    if (extra.value(QStringLiteral("delegationBusy")).toBool() == busy)
        return;
    // The mark shares the map with the staking keys; a staking reply inserts only its own keys, so
    // the mark stays until this method changes it.
    extra.insert(QStringLiteral("delegationBusy"), busy);
    const QModelIndex changed = index(at, 0);
    emit dataChanged(changed, changed, {ExtraBalancesRole});
}
