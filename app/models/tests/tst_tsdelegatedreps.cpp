// The delegated representatives model: merging DRep lists by id (only the
// Cardano main network updates known DReps), the roles with the credential as
// lower-case hex, finding a DRep by id, payment address or credential, the
// vote targets without a credential, and reading rows from inside the
// model's own notifications. Every model here is watched by Qt's model
// tester.

#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include "app/models/TSDelegatedReps.h"
#include "app/models/tests/WatchedModel.h"

namespace {

using Rep = TSInfo::dRepInfoS;
using Roles = TSDelegatedReps::TSDelegatedRepsRoles;

// A key-hash credential: the kind's byte and a 28-byte hash.
QByteArray credential(char fill)
{
    // The result is 29 bytes, so its hex form has 58 characters: fill 0xAB gives "00" followed by
    // "ab" 28 times.
    return QByteArray(1, '\0') + QByteArray(28, fill);
}

// Address, name and image URL are built from the id, while the three texts, deposit and active
// flag are the same for each call. Two calls with the same arguments therefore give equal records,
// which the merge tests use as an unchanged DRep.
Rep rep(const QString& id, char fill, quint64 power)
{
    Rep r;
    r.id = id;
    r.delegatedRepresentative = credential(fill);
    r.paymentAddress = QStringLiteral("addr1") + id;
    r.givenName = QStringLiteral("Name ") + id;
    r.objectives = QStringLiteral("objectives");
    r.motivations = QStringLiteral("motivations");
    r.qualifications = QStringLiteral("qualifications");
    r.imageUrl = QStringLiteral("https://example.org/") + id;
    r.deposit = 500000000;
    r.power = power;
    r.active = true;
    return r;
}

struct Watched : apptest::WatchedModel<TSDelegatedReps> {
    explicit Watched(TSInfo::WalletTypeE type = TSInfo::WT_cardano)
        : WatchedModel(new TSDelegatedReps(type, nullptr))
    {
    }
};

} // namespace

// Each test builds its own Watched model, so no rows or signal counts carry over and the tests do
// not depend on their order.
class TestDelegatedReps : public QObject {
    Q_OBJECT

private slots:
    void freshModel();
    void rolesOfARow();
    // Qt Test finds this by the _data suffix and runs it first to fill the table; voteTargets then
    // runs once for each row.
    void voteTargets_data();
    void voteTargets();
    void mergeUpdatesKnownIds();
    void everyChangedFieldInOrder();
    void otherTypesOnlyAppend();
    void findDetails();
    void emptyListsChangeNothing();
    void refreshingAndError();
    void readsInsideNotifications();
};

void TestDelegatedReps::freshModel()
{
    Watched w;
    QVERIFY(w.model->isEmpty());
    QVERIFY(!w.model->refreshing());
    QVERIFY(!w.model->errorFetching());
    QCOMPARE(w.model->rowCount(), 0);
    // The model has no parent. QML may garbage-collect a parentless object that an invokable
    // returns, unless its ownership is C++.
    QCOMPARE(QQmlEngine::objectOwnership(w.model.get()), QQmlEngine::CppOwnership);
    QCOMPARE(QString(TSDelegatedReps::kUncreatableReason), QStringLiteral("Use the default instance"));
    // The numbers are written out instead of the enum names, so moving an entry in the enum fails
    // here. Custom roles start at 257, one above Qt::UserRole.
    const QHash<int, QByteArray> names = {
        {257, "id"},        {258, "paymentAddress"}, {259, "givenName"}, {260, "objectives"},
        {261, "motivations"}, {262, "qualifications"}, {263, "imageUrl"}, {264, "deposit"},
        {265, "power"},     {266, "active"},         {267, "delegatedRepresentative"},
    };
    QCOMPARE(w.model->roleNames(), names);
    QCOMPARE(w.model->numRoles(), (QList<int>{264, 265}));
    QVERIFY(w.model->boolRoles().isEmpty());
    QVERIFY(w.model->dateTimeRoles().isEmpty());
}

void TestDelegatedReps::rolesOfARow()
{
    Watched w;
    // A fill with hex letters makes the case of the credential visible in role 267; a digits-only
    // byte would read the same in either case.
    Rep r = rep("drep1a", '\xAB', 7);
    // The helper sets active to true. With false, the check on role 266 also tells a real false
    // from an invalid QVariant.
    r.active = false;
    w.model->AddDetails({r});
    QCOMPARE(w.at(0, 257), QVariant(QStringLiteral("drep1a")));
    QCOMPARE(w.at(0, 258), QVariant(QStringLiteral("addr1drep1a")));
    QCOMPARE(w.at(0, 259), QVariant(QStringLiteral("Name drep1a")));
    QCOMPARE(w.at(0, 260), QVariant(QStringLiteral("objectives")));
    QCOMPARE(w.at(0, 261), QVariant(QStringLiteral("motivations")));
    QCOMPARE(w.at(0, 262), QVariant(QStringLiteral("qualifications")));
    QCOMPARE(w.at(0, 263), QVariant(QStringLiteral("https://example.org/drep1a")));
    QCOMPARE(w.at(0, 264), QVariant::fromValue<quint64>(500000000));
    QCOMPARE(w.at(0, 265), QVariant::fromValue<quint64>(7));
    QCOMPARE(w.at(0, 266), QVariant(false));
    QCOMPARE(w.at(0, 267), QVariant(QStringLiteral("00") + QString("ab").repeated(28)));
    // Four reads outside the data must give an invalid QVariant: role 0 (Qt::DisplayRole), the
    // role after the last, the row after the last, and an invalid index.
    QVERIFY(!w.at(0, 0).isValid());
    QVERIFY(!w.at(0, 268).isValid());
    QVERIFY(!w.at(1, 257).isValid());
    QVERIFY(!w.model->data(QModelIndex(), 257).isValid());
}

void TestDelegatedReps::voteTargets_data()
{
    QTest::addColumn<TSInfo::DRepTypeE>("type");
    QTest::addColumn<QString>("target");

    const QString zeros(56, QLatin1Char('0'));
    // The + binds tighter than <<, so prefix and zeros are joined before they go into the column:
    // 2 + 56 = 58 characters.
    QTest::newRow("abstain") << TSInfo::DRT_Abstain << "02" + zeros;
    QTest::newRow("no confidence") << TSInfo::DRT_NoConfidence << "03" + zeros;
    QTest::newRow("none") << TSInfo::DRT_None << "ff" + zeros;
    QTest::newRow("key hash") << TSInfo::DRT_KeyHash << "00" + zeros;
}

void TestDelegatedReps::voteTargets()
{
    QFETCH(TSInfo::DRepTypeE, type);
    QFETCH(QString, target);

    Watched w;
    // The stored DRep has a hash of 0x11 bytes, yet the expected targets end in zeros, the
    // key-hash one too: the answer depends on the type and not on the rows.
    w.model->AddDetails({rep("drep1a", '\x11', 1)});
    QCOMPARE(w.model->delegatedRepresentative(type), target);
    QCOMPARE(w.model->delegatedRepresentative(type).size(), 58);
    // The form QML calls.
    QString viaMeta;
    // The lookup goes through the meta-object and returns false if no invokable method has this
    // name and argument type. The direct call above would still compile in that case.
    QVERIFY(QMetaObject::invokeMethod(w.model.get(), "delegatedRepresentative", Q_RETURN_ARG(QString, viaMeta),
                                      Q_ARG(TSInfo::DRepTypeE, type)));
    QCOMPARE(viaMeta, target);
}

void TestDelegatedReps::mergeUpdatesKnownIds()
{
    Watched w;
    QSignalSpy inserted(w.model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(w.model.get(), &QAbstractItemModel::dataChanged);
    w.model->AddDetails({rep("a", '\x01', 10), rep("b", '\x02', 20)});
    // Two new DReps are announced as one insertion of rows 0 to 1, not one for each DRep.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 1);

    // b with another power, a unchanged, c new; a DRep missing later stays.
    w.model->AddDetails({rep("b", '\x02', 25), rep("a", '\x01', 10), rep("c", '\x03', 30)});
    // Stored rows keep their places whatever the order of the incoming list: b is still row 1 and
    // c goes to the end as row 2. The equal a sends no signal.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{265});
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.at(1).at(1).toInt(), 2);
    QCOMPARE(inserted.at(1).at(2).toInt(), 2);
    QCOMPARE(w.at(1, 265), QVariant::fromValue<quint64>(25));

    // A list with c alone removes neither a nor b, and since c is equal to its stored row, the
    // change count stays at 1.
    w.model->AddDetails({rep("c", '\x03', 30)});
    QCOMPARE(w.model->rowCount(), 3);
    QCOMPARE(changed.count(), 1);
}

void TestDelegatedReps::everyChangedFieldInOrder()
{
    Watched w;
    w.model->AddDetails({rep("a", '\x01', 10)});
    QSignalSpy changed(w.model.get(), &QAbstractItemModel::dataChanged);
    // Building from "x" changes credential, address, name, image URL and power in one go. The id
    // is then set back to "a" so that the record matches the stored row, and the remaining fields
    // are changed by hand.
    Rep other = rep("x", '\x09', 11);
    other.id = QStringLiteral("a");
    other.objectives = QStringLiteral("o");
    other.motivations = QStringLiteral("m");
    other.qualifications = QStringLiteral("q");
    other.deposit = 1;
    other.active = false;
    w.model->AddDetails({other});
    QCOMPARE(changed.count(), 1);
    // List equality depends on order, so this fixes the sequence too: the credential's role 267
    // comes first, then 258 to 266.
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(),
             (QList<int>{267, 258, 259, 260, 261, 262, 263, 264, 265, 266}));
    QCOMPARE(w.at(0, 267), QVariant(QStringLiteral("00") + QString("09").repeated(28)));
    QCOMPARE(w.at(0, 266), QVariant(false));
}

void TestDelegatedReps::otherTypesOnlyAppend()
{
    const auto testNet = static_cast<TSInfo::WalletTypeE>(0x400E0000);
    Watched w(testNet);
    QSignalSpy changed(w.model.get(), &QAbstractItemModel::dataChanged);
    w.model->AddDetails({rep("a", '\x01', 10)});
    w.model->AddDetails({rep("a", '\x01', 99), rep("b", '\x02', 20)});
    // The second a, with power 99, is dropped: it neither changes row 0 nor becomes a second row.
    // Only b is added.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(w.model->rowCount(), 2);
    QCOMPARE(w.at(0, 265), QVariant::fromValue<quint64>(10));
    Rep stored = rep("a", '\x01', 10);
    // The incoming record is the first argument and the stored one the second. The result lists
    // the changed roles; here it is empty and the stored power stays 10.
    QVERIFY(w.model->updateDrepData(rep("a", '\x01', 99), stored).isEmpty());
    QCOMPARE(stored.power, 10u);
}

void TestDelegatedReps::findDetails()
{
    Watched w;
    QCOMPARE(w.model->findDetails(TSDelegatedReps::IdRole, "a"), -1);
    QCOMPARE(w.model->findDetails(TSDelegatedReps::DelegatedRepresentativeRole, QString()), -1);
    // b and c share a credential so that the search has two candidates; the checks below expect
    // the first, row 1.
    w.model->AddDetails({rep("a", '\x0A', 1), rep("b", '\xBC', 2), rep("c", '\xBC', 3)});

    QCOMPARE(w.model->findDetails(TSDelegatedReps::IdRole, "b"), 1);
    // Ids are compared with case, whereas credentials are found in upper and lower case alike.
    QCOMPARE(w.model->findDetails(TSDelegatedReps::IdRole, "B"), -1);
    QCOMPARE(w.model->findDetails(TSDelegatedReps::PaymentAddressRole, "addr1c"), 2);
    const QString upper = QStringLiteral("00") + QString("BC").repeated(28);
    QCOMPARE(w.model->findDetails(TSDelegatedReps::DelegatedRepresentativeRole, upper), 1);
    QCOMPARE(w.model->findDetails(TSDelegatedReps::DelegatedRepresentativeRole, upper.toLower()), 1);
    // The credential is compared whole: a prefix is no match.
    QCOMPARE(w.model->findDetails(TSDelegatedReps::DelegatedRepresentativeRole, upper.left(56)), -1);
    // Only ids, addresses and credentials are searched.
    QCOMPARE(w.model->findDetails(TSDelegatedReps::GivenNameRole, "Name a"), -1);
    // Row 0 does have power 1, so -1 shows that the role is not searched rather than that the
    // value is absent.
    QCOMPARE(w.model->findDetails(TSDelegatedReps::PowerRole, 1), -1);
}

void TestDelegatedReps::emptyListsChangeNothing()
{
    Watched w;
    QSignalSpy empty(w.model.get(), &TSDelegatedReps::isEmptyChanged);
    QSignalSpy inserted(w.model.get(), &QAbstractItemModel::rowsInserted);
    // An empty list must not start an insertion: its range would be 0 to -1, which beginInsertRows
    // does not allow.
    w.model->AddDetails({});
    QVERIFY(w.model->isEmpty());
    QCOMPARE(empty.count(), 0);
    QCOMPARE(inserted.count(), 0);
    w.model->AddDetails({rep("a", '\x01', 1)});
    QVERIFY(!w.model->isEmpty());
    QCOMPARE(empty.count(), 1);
    w.model->AddDetails({rep("b", '\x02', 1)});
    // The signal marks the step between empty and not empty only. Neither a second DRep nor a
    // direct call to the update repeats it.
    w.model->updatePropertyChanges();
    QCOMPARE(empty.count(), 1);
}

void TestDelegatedReps::refreshingAndError()
{
    Watched w;
    QSignalSpy refreshing(w.model.get(), &TSDelegatedReps::refreshingChanged);
    QSignalSpy error(w.model.get(), &TSDelegatedReps::errorFetchingChanged);
    // Calls are counted, not stored as a flag: the count goes 1, 2, 1, so one signal is sent and
    // the model is still refreshing. The next false brings it to 0 and sends the second. Each true
    // needs its own false.
    w.model->updateRefreshing(true);
    w.model->updateRefreshing(true);
    w.model->updateRefreshing(false);
    QCOMPARE(refreshing.count(), 1);
    QVERIFY(w.model->refreshing());
    w.model->updateRefreshing(false);
    QCOMPARE(refreshing.count(), 2);
    QVERIFY(!w.model->refreshing());

    // The error is a plain flag, unlike refreshing: setting the value it already has sends
    // nothing, however often it is repeated.
    w.model->setError(false);
    QCOMPARE(error.count(), 0);
    w.model->setError(true);
    w.model->setError(true);
    QCOMPARE(error.count(), 1);
    QVERIFY(w.model->errorFetching());
}

// Views read rows from inside the notifications: the recursive mutex lets
// the same thread in again.
void TestDelegatedReps::readsInsideNotifications()
{
    Watched w;
    QStringList seen;
    connect(w.model.get(), &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex&, int first, int last) {
        // Both ends of the range are included, hence <= and not <.
        for (int row = first; row <= last; ++row)
            seen.append(w.at(row, 257).toString());
    });
    connect(w.model.get(), &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex& topLeft, const QModelIndex&, const QList<int>&) {
                seen.append(w.at(topLeft.row(), 259).toString());
                seen.append(QString::number(w.model->findDetails(TSDelegatedReps::IdRole, "a")));
            });
    connect(w.model.get(), &TSDelegatedReps::isEmptyChanged, this,
            [&] { seen.append(QString::number(w.model->rowCount())); });
    w.model->AddDetails({rep("a", '\x01', 1), rep("b", '\x02', 1)});
    // Only the name differs from the stored a, so the second merge sends dataChanged and no
    // insertion.
    Rep renamed = rep("a", '\x01', 1);
    renamed.givenName = QStringLiteral("Renamed");
    w.model->AddDetails({renamed});
    // The first merge gives "a" and "b" from rowsInserted, then "2" from isEmptyChanged, which
    // comes once both rows are in. The second gives "Renamed", already the new value, and "0", the
    // row where a is found.
    QCOMPARE(seen, (QStringList{"a", "b", "2", "Renamed", "0"}));
}

// The guiless main creates a QCoreApplication, so the test needs no display. The moc include below
// is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDelegatedReps)
#include "tst_tsdelegatedreps.moc"
