// The stake-pool model as the currency model uses it: merging pool lists by
// id (only the Cardano main network updates known pools), finding a pool by id
// or hash, the roles with the epoch start times of each network, and the
// empty, refreshing and error flags. Every model here is watched by Qt's
// model tester.

#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <time.h>

#include "app/models/TSStakePools.h"
#include "app/models/tests/WatchedModel.h"

namespace {

using Pool = TSInfo::stakePoolInfoS;

Pool pool(const QString& id, quint64 margin)
{
    Pool p;
    p.id = id;
    p.name = QStringLiteral("Pool ") + id;
    p.description = QStringLiteral("about ") + id;
    p.ticker = id.toUpper().left(5);
    p.hash = QStringLiteral("hash-") + id;
    p.fixedCost = 340000000;
    p.margin = margin;
    p.pledge = 100000000000ull;  // 100,000 ADA: wider than 32 bits
    p.activeStake = 20000000000000ull;
    p.saturationLevel = 45000;
    return p;
}

const auto kTestNetwork = static_cast<TSInfo::WalletTypeE>(0x400E0000);

QDateTime utc(int y, int m, int d, int hh, int mm, int ss)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm, ss), Qt::UTC);
}

struct Watched : apptest::WatchedModel<TSStakePools> {
    explicit Watched(TSInfo::WalletTypeE type = TSInfo::WT_cardano) : WatchedModel(new TSStakePools(type, nullptr))
    {
    }
};

} // namespace

class TestStakePools : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void freshModel();
    void rolesOfARow();
    void epochStartTimes_data();
    void epochStartTimes();
    void lastEpochDoesNotWrap();
    void mergeUpdatesKnownIds();
    void everyChangedFieldInOrder();
    void otherTypesOnlyAppend();
    void findByIdOrHash();
    void flags();
};

void TestStakePools::initTestCase()
{
    // A fixed zone without daylight saving whose offset is no whole hour,
    // given as a POSIX rule so that no zone database is needed.
    qputenv("TZ", "TSZ-5:45");
    tzset();
    QCOMPARE(QDateTime::fromSecsSinceEpoch(0).offsetFromUtc(), 5 * 3600 + 45 * 60);
}

void TestStakePools::freshModel()
{
    Watched w;
    QVERIFY(w.model->isEmpty());
    QVERIFY(!w.model->refreshing());
    QVERIFY(!w.model->errorFetching());
    QCOMPARE(w.model->rowCount(), 0);
    QCOMPARE(QQmlEngine::objectOwnership(w.model.get()), QQmlEngine::CppOwnership);
    QCOMPARE(QString(TSStakePools::kUncreatableReason), QStringLiteral("Use the deafult instance"));
    const QHash<int, QByteArray> names = {
        {257, "name"},          {258, "description"},
        {259, "ticker"},        {260, "id"},
        {261, "hash"},          {262, "fixedCost"},
        {263, "margin"},        {264, "pledge"},
        {265, "retirementAnnounced"}, {266, "retirementAnnouncedTime"},
        {267, "retirementEffective"}, {268, "retirementEffectiveTime"},
        {269, "activeStake"},   {270, "saturationLevel"},
    };
    QCOMPARE(w.model->roleNames(), names);
    QCOMPARE(w.model->numRoles(), (QList<int>{262, 263, 264, 265, 267, 269, 270}));
    QVERIFY(w.model->boolRoles().isEmpty());
    QVERIFY(w.model->dateTimeRoles().isEmpty());
}

void TestStakePools::rolesOfARow()
{
    Watched w;
    Pool p = pool("pool1abc", 1500);
    p.retirementAnnounced = 250;
    p.retirementEffective = 252;
    w.model->AddDetails({p});
    QCOMPARE(w.at(0, 257), QVariant(QStringLiteral("Pool pool1abc")));
    QCOMPARE(w.at(0, 258), QVariant(QStringLiteral("about pool1abc")));
    QCOMPARE(w.at(0, 259), QVariant(QStringLiteral("POOL1")));
    QCOMPARE(w.at(0, 260), QVariant(QStringLiteral("pool1abc")));
    QCOMPARE(w.at(0, 261), QVariant(QStringLiteral("hash-pool1abc")));
    QCOMPARE(w.at(0, 262).toULongLong(), 340000000ull);
    QCOMPARE(w.at(0, 263).toULongLong(), 1500ull);
    QCOMPARE(w.at(0, 264).toULongLong(), 100000000000ull);
    QCOMPARE(w.at(0, 265).toUInt(), 250u);
    QCOMPARE(w.at(0, 267).toUInt(), 252u);
    QCOMPARE(w.at(0, 269).toULongLong(), 20000000000000ull);
    QCOMPARE(w.at(0, 270).toULongLong(), 45000ull);
    QCOMPARE(w.at(0, 268).toDateTime().toUTC(), utc(2021, 3, 6, 21, 44, 51));
    // The value types QML and the proxies see; the pledge is as wide as the
    // other amounts, so 100,000 ADA is not cut to its low 32 bits.
    const QList<std::pair<int, int>> types = {
        {262, QMetaType::ULongLong}, {263, QMetaType::ULongLong}, {264, QMetaType::ULongLong},
        {265, QMetaType::UInt},      {266, QMetaType::QDateTime}, {267, QMetaType::UInt},
        {268, QMetaType::QDateTime}, {269, QMetaType::ULongLong}, {270, QMetaType::ULongLong},
    };
    for (const auto& [role, type] : types) {
        QCOMPARE(w.at(0, role).typeId(), type);
    }

    QVERIFY(!w.at(-1, 260).isValid());
    QVERIFY(!w.at(1, 260).isValid());
    QVERIFY(!w.at(0, 271).isValid());
    QVERIFY(!w.at(0, 256).isValid());
    QVERIFY(!w.model->data(QModelIndex(), 260).isValid());
}

// The expected texts come from coreutils, not from this code: for each
// second count N = epoch * 432000 + G (G 1506203091 on the main network,
// 1563999616 on the test network)
//   date -u -d @N '+%Y-%m-%d %H:%M:%S UTC'
//   TZ='TSZ-5:45' date -d @N '+%Y-%m-%d %H:%M:%S'
// The second is local time in the zone initTestCase sets: 5 h 45 min ahead of
// UTC, so a time left in UTC or converted by whole hours shows.
void TestStakePools::epochStartTimes_data()
{
    QTest::addColumn<TSInfo::WalletTypeE>("type");
    QTest::addColumn<quint32>("epoch");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("utcText");
    QTest::addColumn<QString>("localText");

    QTest::newRow("main 250") << TSInfo::WT_cardano << 250u << 1614203091ll << "2021-02-24 21:44:51 UTC"
                              << "2021-02-25 03:29:51";
    QTest::newRow("main 252") << TSInfo::WT_cardano << 252u << 1615067091ll << "2021-03-06 21:44:51 UTC"
                              << "2021-03-07 03:29:51";
    QTest::newRow("main 0") << TSInfo::WT_cardano << 0u << 1506203091ll << "2017-09-23 21:44:51 UTC"
                            << "2017-09-24 03:29:51";
    QTest::newRow("test 100") << kTestNetwork << 100u << 1607199616ll << "2020-12-05 20:20:16 UTC"
                              << "2020-12-06 02:05:16";
    QTest::newRow("test 0") << kTestNetwork << 0u << 1563999616ll << "2019-07-24 20:20:16 UTC"
                            << "2019-07-25 02:05:16";
    // Only the main network's own type counts as the main network: a Cardano
    // token type takes the test network's start.
    QTest::newRow("token 100") << static_cast<TSInfo::WalletTypeE>(TSInfo::WT_cardano | 1) << 100u << 1607199616ll
                               << "2020-12-05 20:20:16 UTC" << "2020-12-06 02:05:16";
}

void TestStakePools::epochStartTimes()
{
    QFETCH(TSInfo::WalletTypeE, type);
    QFETCH(quint32, epoch);
    QFETCH(qint64, seconds);
    QFETCH(QString, utcText);
    QFETCH(QString, localText);

    Watched w(type);
    Pool p = pool("a", 1);
    p.retirementAnnounced = epoch;
    p.retirementEffective = epoch;
    w.model->AddDetails({p});
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    for (int role : {266, 268}) {
        const QDateTime start = w.at(0, role).toDateTime();
        QCOMPARE(start.timeSpec(), Qt::LocalTime);
        QCOMPARE(start.toSecsSinceEpoch(), seconds);
        QCOMPARE(start.toUTC().toString(format) + QStringLiteral(" UTC"), utcText);
        QCOMPARE(start.toString(format), localText);
    }
}

// Computed in 64 bits: the largest epoch does not wrap.
void TestStakePools::lastEpochDoesNotWrap()
{
    Watched w;
    Pool p = pool("a", 1);
    p.retirementEffective = 4294967295u;
    w.model->AddDetails({p});
    QCOMPARE(w.at(0, 268).toDateTime().toSecsSinceEpoch(), 4294967295ll * 432000 + 1506203091);
}

void TestStakePools::mergeUpdatesKnownIds()
{
    Watched w;
    QSignalSpy inserted(w.model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(w.model.get(), &QAbstractItemModel::dataChanged);
    w.model->AddDetails({pool("a", 1000), pool("b", 2000)});
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 1);

    // All fields equal: nothing. A changed margin: that row, role 263 only.
    w.model->AddDetails({pool("a", 1000)});
    QCOMPARE(changed.count(), 0);
    w.model->AddDetails({pool("b", 2500), pool("c", 1), pool("c", 2)});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{263});
    // A list naming one new id twice adds two rows.
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.at(1).at(1).toInt(), 2);
    QCOMPARE(inserted.at(1).at(2).toInt(), 3);
    QCOMPARE(w.model->rowCount(), 4);

    // A pool missing from a later list keeps its row.
    w.model->AddDetails({pool("b", 2500)});
    QCOMPARE(w.model->rowCount(), 4);
}

void TestStakePools::everyChangedFieldInOrder()
{
    Watched w;
    w.model->AddDetails({pool("a", 1000)});
    QSignalSpy changed(w.model.get(), &QAbstractItemModel::dataChanged);
    Pool fresh = pool("a", 1);
    fresh.name = QStringLiteral("Renamed");
    fresh.description.clear();  // an empty text is a change too
    fresh.ticker = QStringLiteral("NEW");
    fresh.hash = QStringLiteral("another hash");
    fresh.fixedCost = 1;
    fresh.pledge = 2;
    fresh.retirementAnnounced = 3;
    fresh.retirementEffective = 4;
    fresh.activeStake = 5;
    fresh.saturationLevel = 6;
    w.model->AddDetails({fresh});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), (QList<int>{257, 258, 259, 262, 263, 264, 265, 267, 269, 270}));
    QCOMPARE(w.at(0, 258), QVariant(QString()));
    // The hash is no field an update changes.
    QCOMPARE(w.at(0, 261), QVariant(QStringLiteral("hash-a")));
}

// The test network's model never updates a known pool, whatever changed;
// new ids are still appended.
void TestStakePools::otherTypesOnlyAppend()
{
    Watched w(kTestNetwork);
    QSignalSpy changed(w.model.get(), &QAbstractItemModel::dataChanged);
    const Pool first = pool("a", 1000);
    w.model->AddDetails({first});
    QList<QVariant> before;
    for (int role = 257; role <= 270; ++role)
        before.append(w.at(0, role));

    Pool fresh = pool("a", 9999);
    fresh.name = QStringLiteral("Renamed");
    fresh.description.clear();
    fresh.ticker = QStringLiteral("NEW");
    fresh.fixedCost = 1;
    fresh.pledge = 2;
    fresh.retirementAnnounced = 3;
    fresh.retirementEffective = 4;
    fresh.activeStake = 5;
    fresh.saturationLevel = 6;
    Pool stored = first;
    QVERIFY(w.model->updateStakePoolData(fresh, stored).isEmpty());
    QCOMPARE(stored.name, first.name);
    QCOMPARE(stored.margin, first.margin);

    w.model->AddDetails({fresh, pool("b", 1)});
    QCOMPARE(changed.count(), 0);
    QCOMPARE(w.model->rowCount(), 2);
    for (int role = 257; role <= 270; ++role)
        QCOMPARE(w.at(0, role), before.at(role - 257));
    QCOMPARE(w.at(1, 260), QVariant(QStringLiteral("b")));
}

void TestStakePools::findByIdOrHash()
{
    Watched w;
    QCOMPARE(w.model->findDetails(TSStakePools::IdRole, "a"), -1);
    QCOMPARE(w.model->findDetails(TSStakePools::HashRole, "hash-a"), -1);
    w.model->AddDetails({pool("a", 1), pool("b", 2)});
    QCOMPARE(w.model->findDetails(TSStakePools::IdRole, "b"), 1);
    QCOMPARE(w.model->findDetails(TSStakePools::HashRole, "hash-b"), 1);
    QCOMPARE(w.model->findDetails(TSStakePools::HashRole, "HASH-B"), -1);
    QCOMPARE(w.model->findDetails(TSStakePools::IdRole, "hash-b"), -1);
    QCOMPARE(w.model->findDetails(TSStakePools::NameRole, "Pool a"), -1);
}

void TestStakePools::flags()
{
    Watched w;
    QSignalSpy empty(w.model.get(), &TSStakePools::isEmptyChanged);
    QSignalSpy refreshing(w.model.get(), &TSStakePools::refreshingChanged);
    QSignalSpy error(w.model.get(), &TSStakePools::errorFetchingChanged);

    w.model->AddDetails({});
    QCOMPARE(empty.count(), 0);
    w.model->AddDetails({pool("a", 1)});
    QVERIFY(!w.model->isEmpty());
    w.model->AddDetails({pool("b", 1)});
    QCOMPARE(empty.count(), 1);

    // An unpaired end of a refresh leaves the count at 0: the next refresh
    // still shows, and ends with its own end.
    w.model->updateRefreshing(false);
    QVERIFY(!w.model->refreshing());
    QCOMPARE(refreshing.count(), 0);
    w.model->updateRefreshing(true);
    w.model->updateRefreshing(true);
    w.model->updateRefreshing(false);
    QCOMPARE(refreshing.count(), 1);
    QVERIFY(w.model->refreshing());
    w.model->updateRefreshing(false);
    QCOMPARE(refreshing.count(), 2);
    QVERIFY(!w.model->refreshing());
    w.model->updateRefreshing(false);
    QCOMPARE(refreshing.count(), 2);
    w.model->updateRefreshing(true);
    QCOMPARE(refreshing.count(), 3);
    QVERIFY(w.model->refreshing());

    w.model->setError(false);
    w.model->setError(true);
    w.model->setError(true);
    QCOMPARE(error.count(), 1);
    QVERIFY(w.model->errorFetching());
}

QTEST_GUILESS_MAIN(TestStakePools)
#include "tst_tsstakepools.moc"
