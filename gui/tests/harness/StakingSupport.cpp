// TestSupport's staking models and model tester (Harness.h).

#include <QQmlEngine>

#include "app/core/TSInfo.h"
#include "app/models/TSDelegatedReps.h"
#include "app/models/TSStakePools.h"
#include "gui/tests/harness/Harness.h"

namespace harness {

namespace {

// Turns each map from a test into one record, in list order. Keys that are absent read as empty
// strings or zeros, so a test names just the fields it cares about; an entry that is no map still
// yields a record, with all the fields set here empty or zero.
QList<TSInfo::stakePoolInfoS> PoolRecords(const QVariantList& pools)
{
    QList<TSInfo::stakePoolInfoS> records;
    for (const QVariant& entry : pools) {
        const QVariantMap m = entry.toMap();
        TSInfo::stakePoolInfoS pool;
        pool.id = m.value(QStringLiteral("id")).toString();
        pool.name = m.value(QStringLiteral("name")).toString();
        pool.description = m.value(QStringLiteral("description")).toString();
        pool.ticker = m.value(QStringLiteral("ticker")).toString();
        pool.hash = m.value(QStringLiteral("hash")).toString();
        // The 64-bit amounts may come as numbers or as decimal text. A JavaScript number is exact
        // only up to 2^53, so 9007199254740993 has to be passed as a string to arrive whole; as a
        // number it becomes 9007199254740992.
        pool.fixedCost = m.value(QStringLiteral("fixedCost")).toULongLong();
        pool.margin = m.value(QStringLiteral("margin")).toULongLong();
        pool.pledge = m.value(QStringLiteral("pledge")).toULongLong();
        pool.retirementAnnounced = m.value(QStringLiteral("retirementAnnounced")).toUInt();
        pool.retirementEffective = m.value(QStringLiteral("retirementEffective")).toUInt();
        pool.activeStake = m.value(QStringLiteral("activeStake")).toULongLong();
        pool.saturationLevel = m.value(QStringLiteral("saturationLevel")).toULongLong();
        records.append(pool);
    }
    return records;
}

// Follows the same rules as PoolRecords for absent keys and entries that are no maps; an absent
// "active" reads as false.
QList<TSInfo::dRepInfoS> RepRecords(const QVariantList& reps)
{
    QList<TSInfo::dRepInfoS> records;
    for (const QVariant& entry : reps) {
        const QVariantMap m = entry.toMap();
        TSInfo::dRepInfoS rep;
        rep.id = m.value(QStringLiteral("id")).toString();
        // Raw bytes, given by the test as hexadecimal text: "0aff" becomes the two bytes 0x0a and
        // 0xff. fromHex skips characters that are not hex digits, so a typing slip gives shorter
        // or shifted bytes and no error.
        rep.delegatedRepresentative =
            QByteArray::fromHex(m.value(QStringLiteral("delegatedRepresentative")).toString().toLatin1());
        rep.paymentAddress = m.value(QStringLiteral("paymentAddress")).toString();
        rep.givenName = m.value(QStringLiteral("givenName")).toString();
        rep.objectives = m.value(QStringLiteral("objectives")).toString();
        rep.motivations = m.value(QStringLiteral("motivations")).toString();
        rep.qualifications = m.value(QStringLiteral("qualifications")).toString();
        rep.imageUrl = m.value(QStringLiteral("imageUrl")).toString();
        rep.deposit = m.value(QStringLiteral("deposit")).toULongLong();
        rep.power = m.value(QStringLiteral("power")).toULongLong();
        rep.active = m.value(QStringLiteral("active")).toBool();
        records.append(rep);
    }
    return records;
}

}  // namespace

// The wallet type is cast from the plain int without a range check, so the caller must pass a
// value of the enum.
QObject* TestSupport::stakePools(int walletType, const QVariantList& pools, QObject* parent) const
{
    auto* model = new TSStakePools(static_cast<TSInfo::WalletTypeE>(walletType), parent);
    // Filled through the same call a test uses to add later batches, so first and later records
    // are converted alike.
    addStakePools(model, pools);
    return model;
}

void TestSupport::addStakePools(QObject* model, const QVariantList& pools) const
{
    // A null object or a model of another class fails the cast and the call does nothing, without
    // a warning. An empty list still reaches AddDetails.
    if (auto* stakePools = qobject_cast<TSStakePools*>(model))
        stakePools->AddDetails(PoolRecords(pools));
}

QObject* TestSupport::delegatedReps(int walletType, const QVariantList& reps, QObject* parent) const
{
    auto* model = new TSDelegatedReps(static_cast<TSInfo::WalletTypeE>(walletType), parent);
    addDelegatedReps(model, reps);
    return model;
}

void TestSupport::addDelegatedReps(QObject* model, const QVariantList& reps) const
{
    // As with the pools, a wrong or null model is passed over silently, and the whole batch goes
    // in with one AddDetails call.
    if (auto* delegatedReps = qobject_cast<TSDelegatedReps*>(model))
        delegatedReps->AddDetails(RepRecords(reps));
}

}  // namespace harness
