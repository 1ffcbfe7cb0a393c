// The list-model base through two small models built on it, as the program's
// models are: QAbstractItemModelTester watching inserts, removes and changes;
// changed rows announced in runs; reading, writing and finding rows by role
// name, from C++ and from QML's JavaScript; the standard search answering
// the first match only; and the role kinds a proxy passes on.

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QJSValue>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QRecursiveMutex>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QtTest>

#include <memory>

#include "app/core/TSItemModel.h"

namespace {

struct Entry {
    QString name;
    qlonglong amount = 0;
    bool flag = false;
    QDateTime when;
};

// A model as the program writes them: its own rows under its own recursive
// mutex, roles from 257 up, edits of two roles announced with emitChanges.
// It counts the calls the base makes into it.
class LedgerModel : public TSItemModel {
    Q_OBJECT

public:
    enum Role { NameRole = Qt::UserRole + 1, AmountRole, FlagRole, WhenRole };

    LedgerModel()
    {
        m_roleNames = {{NameRole, "name"}, {AmountRole, "amount"}, {FlagRole, "flag"}, {WhenRole, "when"}};
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        QMutexLocker lock(&mutex);
        return parent.isValid() ? 0 : int(rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        QMutexLocker lock(&mutex);
        ++dataCalls;
        if (!index.isValid() || index.row() >= rows.size())
            return {};
        const Entry& e = rows.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case NameRole:
            return e.name;
        case AmountRole:
            return e.amount;
        case FlagRole:
            return e.flag;
        case WhenRole:
            return e.when;
        default:
            return {};
        }
    }

    using TSItemModel::setData;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        {
            QMutexLocker lock(&mutex);
            edits.append({index.row(), role});
            if (!index.isValid() || index.row() >= rows.size())
                return false;
            Entry& e = rows[index.row()];
            if (role == NameRole)
                e.name = value.toString();
            else if (role == AmountRole)
                e.amount = value.toLongLong();
            else
                return false;
        }
        emitChanges({index.row()}, {role});
        return true;
    }

    QList<int> numRoles() const override { return {AmountRole}; }
    QList<int> boolRoles() const override { return {FlagRole}; }
    QList<int> dateTimeRoles() const override { return {WhenRole}; }

    void insert(int at, const QList<Entry>& entries)
    {
        beginInsertRows(QModelIndex(), at, at + int(entries.size()) - 1);
        {
            QMutexLocker lock(&mutex);
            for (int i = 0; i < entries.size(); ++i)
                rows.insert(at + i, entries.at(i));
        }
        endInsertRows();
    }

    void remove(int at, int count)
    {
        beginRemoveRows(QModelIndex(), at, at + count - 1);
        {
            QMutexLocker lock(&mutex);
            rows.remove(at, count);
        }
        endRemoveRows();
    }

    // Adds `delta` to the amounts of `changed`, then announces them.
    void addToAmounts(const QList<int>& changed, qlonglong delta)
    {
        {
            QMutexLocker lock(&mutex);
            for (int row : changed)
                rows[row].amount += delta;
        }
        emitChanges(changed, {AmountRole});
    }

    mutable QRecursiveMutex mutex;
    QList<Entry> rows;
    mutable int dataCalls = 0;
    QList<QPair<int, int>> edits;  // row and role of each setData reaching the model
};

// A model that overrides nothing of the base: no edits, no role kinds.
// Row r answers r * 10 under each of its roles.
class PlainModel : public TSItemModel {
    Q_OBJECT

public:
    PlainModel(int count, const QHash<int, QByteArray>& names) : count(count) { m_roleNames = names; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : count; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || !m_roleNames.contains(role))
            return {};
        return index.row() * 10;
    }

    int count;
};

// The role kinds of a proxy are those of its source, as the program's
// sorting and filtering proxies find them.
class KindsProxy : public QSortFilterProxyModel, public ModelAdditions {
public:
    QList<int> numRoles() const override { return source() ? source()->numRoles() : QList<int>{}; }
    QList<int> boolRoles() const override { return source() ? source()->boolRoles() : QList<int>{}; }
    QList<int> dateTimeRoles() const override { return source() ? source()->dateTimeRoles() : QList<int>{}; }

private:
    const ModelAdditions* source() const { return dynamic_cast<const ModelAdditions*>(sourceModel()); }
};

const QDateTime kNoon = QDateTime(QDate(2024, 2, 29), QTime(12, 0), Qt::UTC);

QList<Entry> sampleEntries()
{
    return {{"alpha", 5, true, kNoon},
            {"beta", 7, false, kNoon.addDays(1)},
            {"gamma", 5, true, kNoon},
            {"delta", 9, false, {}},
            {"beta", 5, true, kNoon}};
}

using Runs = QList<QPair<int, int>>;
using Roles = QList<int>;

} // namespace

class TestTSItemModel : public QObject {
    Q_OBJECT

private slots:
    // Inserts at the front, middle and end, removals, edits by name and
    // announced runs, with the model tester checking every signal and
    // answer, directly and through a proxy.
    void passesModelTester()
    {
        LedgerModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        KindsProxy proxy;
        proxy.setSourceModel(&model);
        proxy.setSortRole(LedgerModel::AmountRole);
        proxy.sort(0);
        QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);

        model.insert(0, sampleEntries());
        model.insert(0, {{"first", 1, false, kNoon}});
        model.insert(3, {{"middle", 3, true, kNoon}, {"middle2", 4, false, kNoon}});
        model.insert(model.rowCount(), {{"last", 100, true, kNoon}});
        QCOMPARE(model.rowCount(), 9);
        QCOMPARE(model.dataFromRow(3, "name").toString(), QStringLiteral("middle"));

        model.addToAmounts({8, 0, 1, 2, 5}, 1000);
        model.setData(4, "amount", 42);
        model.setData(4, "nothing", 43);
        model.setData(4, "name", QStringLiteral("renamed"));
        QCOMPARE(model.dataFromRow(4, "amount").toLongLong(), 42);
        QCOMPARE(model.indexOf("name", QStringLiteral("renamed")), 4);

        model.remove(0, 1);
        model.remove(2, 3);
        model.remove(model.rowCount() - 1, 1);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(proxy.rowCount(), 4);
        QCOMPARE(model.allIndexesOf("amount", 1005), (QList<int>{0}));
        QCOMPARE(model.match(model.index(0, 0), LedgerModel::NameRole, QStringLiteral("delta")),
                 QModelIndexList{model.index(2, 0)});
    }

    // Changed rows go out as runs of consecutive rows, ascending, each with
    // the roles as given.
    void emitChangesInRuns_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<Roles>("roles");
        QTest::addColumn<Runs>("runs");

        QTest::newRow("5, 3, 4, 9: rows 3 to 5, then 9") << QList<int>{5, 3, 4, 9} << Roles{257} << Runs{{3, 5}, {9, 9}};
        QTest::newRow("2 twice: announced twice") << QList<int>{2, 2} << Roles{257} << Runs{{2, 2}, {2, 2}};
        QTest::newRow("a repeat inside a run splits it") << QList<int>{5, 4, 4} << Roles{258} << Runs{{4, 4}, {4, 5}};
        QTest::newRow("no rows: nothing") << QList<int>{} << Roles{257} << Runs{};
        QTest::newRow("no roles: all roles") << QList<int>{0, 1, 2} << Roles{} << Runs{{0, 2}};
        QTest::newRow("two roles, two runs") << QList<int>{8, 1, 7, 0} << Roles{257, 259} << Runs{{0, 1}, {7, 8}};
        QTest::newRow("one row") << QList<int>{6} << Roles{260} << Runs{{6, 6}};
    }

    void emitChangesInRuns()
    {
        QFETCH(QList<int>, rows);
        QFETCH(Roles, roles);
        QFETCH(Runs, runs);

        PlainModel model(10, {{257, "a"}});
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.emitChanges(rows, roles);

        QCOMPARE(changed.count(), runs.size());
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const auto top = changed.at(i).at(0).value<QModelIndex>();
            const auto bottom = changed.at(i).at(1).value<QModelIndex>();
            QCOMPARE((QPair<int, int>{top.row(), bottom.row()}), runs.at(i));
            QCOMPARE(top.column(), 0);
            QCOMPARE(bottom.column(), 0);
            QCOMPARE(changed.at(i).at(2).value<QList<int>>(), roles);
        }
    }

    // Lookups by role name and value.
    void findRowsByName_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("first");
        QTest::addColumn<QList<int>>("all");

        QTest::newRow("text, twice") << "name" << QVariant("beta") << 1 << QList<int>{1, 4};
        QTest::newRow("number, three times") << "amount" << QVariant(qlonglong(5)) << 0 << QList<int>{0, 2, 4};
        QTest::newRow("number of another width equals") << "amount" << QVariant(9) << 3 << QList<int>{3};
        QTest::newRow("number as QML gives it (a double)") << "amount" << QVariant(5.0) << 0 << QList<int>{0, 2, 4};
        QTest::newRow("boolean") << "flag" << QVariant(false) << 1 << QList<int>{1, 3};
        QTest::newRow("date-time") << "when" << QVariant(kNoon.addDays(1)) << 1 << QList<int>{1};
        QTest::newRow("no match") << "name" << QVariant("omega") << -1 << QList<int>{};
        QTest::newRow("unknown role name") << "colour" << QVariant("beta") << -1 << QList<int>{};
        QTest::newRow("role name in other case") << "Name" << QVariant("beta") << -1 << QList<int>{};
    }

    void findRowsByName()
    {
        QFETCH(QString, role);
        QFETCH(QVariant, value);
        QFETCH(int, first);
        QFETCH(QList<int>, all);

        LedgerModel model;
        model.insert(0, sampleEntries());
        QCOMPARE(model.indexOf(role, value), first);
        QCOMPARE(model.allIndexesOf(role, value), all);
    }

    void emptyModelFindsNothing()
    {
        LedgerModel model;
        QCOMPARE(model.indexOf("name", "alpha"), -1);
        QVERIFY(model.allIndexesOf("name", "alpha").isEmpty());
        QVERIFY(model.match(QModelIndex(), LedgerModel::NameRole, "alpha", -1).isEmpty());
    }

    // An unknown role name is answered before any row is read.
    void unknownRoleReadsNoRow()
    {
        LedgerModel model;
        model.insert(0, sampleEntries());
        model.dataCalls = 0;
        QCOMPARE(model.indexOf("colour", "beta"), -1);
        QVERIFY(model.allIndexesOf("colour", "beta").isEmpty());
        QVERIFY(!model.dataFromRow(0, "colour").isValid());
        QCOMPARE(model.dataCalls, 0);
    }

    void roleForName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");

        QTest::newRow("exact") << "amount" << 258;
        QTest::newRow("first letter in capital") << "Amount" << -1;
        QTest::newRow("all capitals") << "AMOUNT" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("prefix only") << "amoun" << -1;
        // Names are compared as Latin-1 bytes, not UTF-8.
        QTest::newRow("Latin-1 letters") << QStringLiteral("gr\u00f6\u00dfe") << 300;
        QTest::newRow("display role has no name here") << "display" << -1;
    }

    void roleForName()
    {
        QFETCH(QString, name);
        QFETCH(int, role);

        PlainModel model(3, {{257, "name"}, {258, "amount"}, {300, QByteArray("gr\xf6\xdf" "e")}});
        QCOMPARE(model.roleForName(name), role);
    }

    void dataFromRow()
    {
        LedgerModel model;
        model.insert(0, sampleEntries());
        QCOMPARE(model.dataFromRow(1, "name"), QVariant("beta"));
        QCOMPARE(model.dataFromRow(3, "amount"), QVariant(qlonglong(9)));
        QCOMPARE(model.dataFromRow(0, "flag"), QVariant(true));
        // Past the end and before the start: what the model answers for an
        // invalid row.
        QVERIFY(!model.dataFromRow(5, "name").isValid());
        QVERIFY(!model.dataFromRow(-1, "name").isValid());
        QVERIFY(!model.dataFromRow(0, "Name").isValid());
    }

    // A write by name reaches the model's own setData with that row and
    // role; an unknown name reaches nothing and announces nothing.
    void setDataByName()
    {
        LedgerModel model;
        model.insert(0, sampleEntries());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        model.setData(2, "amount", 77);
        QCOMPARE(model.edits, (QList<QPair<int, int>>{{2, LedgerModel::AmountRole}}));
        QCOMPARE(model.rows.at(2).amount, 77);
        QCOMPARE(changed.count(), 1);

        model.edits.clear();
        changed.clear();
        model.setData(2, "colour", 78);
        model.setData(2, "Amount", 79);
        QVERIFY(model.edits.isEmpty());
        QCOMPARE(model.rows.at(2).amount, 77);
        QCOMPARE(changed.count(), 0);

        // A role the model does not let change: its answer is not used.
        model.setData(2, "flag", false);
        QCOMPARE(model.edits, (QList<QPair<int, int>>{{2, LedgerModel::FlagRole}}));
        QCOMPARE(model.rows.at(2).flag, true);
        QCOMPARE(changed.count(), 0);
    }

    // A model without edits of its own refuses every write and says nothing.
    void baseRefusesEdits()
    {
        PlainModel model(3, {{257, "value"}});
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(!model.setData(model.index(1, 0), 5));
        QVERIFY(!model.setData(model.index(1, 0), 5, 257));
        model.setData(1, "value", 5);
        QCOMPARE(model.dataFromRow(1, "value"), QVariant(10));
        QCOMPARE(changed.count(), 0);
    }

    // The standard search gives the first equal row only, from row 0 on,
    // whatever start, number of hits and flags it is asked with.
    void matchGivesFirstOnly()
    {
        LedgerModel model;
        model.insert(0, {{"same", 1, false, {}}, {"same", 2, false, {}}, {"same", 3, false, {}}});
        const QModelIndexList all = model.match(model.index(1, 0), LedgerModel::NameRole, "same", -1,
                                                Qt::MatchExactly | Qt::MatchWrap);
        QCOMPARE(all, QModelIndexList{model.index(0, 0)});
        QCOMPARE(model.match(model.index(2, 0), LedgerModel::AmountRole, qlonglong(3), 1),
                 QModelIndexList{model.index(2, 0)});
        // Equality of values, not the text matching the flags would ask for.
        QVERIFY(model.match(model.index(0, 0), LedgerModel::NameRole, "sa", -1, Qt::MatchStartsWith).isEmpty());
        QVERIFY(model.match(model.index(0, 0), LedgerModel::NameRole, "other", -1).isEmpty());
    }

    // Role kinds: none by default, the model's own where it gives them, and
    // the same through a proxy; a proxy over a model that is no
    // ModelAdditions answers none.
    void roleKinds()
    {
        PlainModel plain(2, {{257, "value"}});
        LedgerModel ledger;
        QStringListModel foreign;

        const ModelAdditions& plainKinds = plain;
        QVERIFY(plainKinds.numRoles().isEmpty());
        QVERIFY(plainKinds.boolRoles().isEmpty());
        QVERIFY(plainKinds.dateTimeRoles().isEmpty());

        KindsProxy proxy;
        proxy.setSourceModel(&plain);
        QVERIFY(proxy.numRoles().isEmpty());
        QVERIFY(proxy.boolRoles().isEmpty());
        QVERIFY(proxy.dateTimeRoles().isEmpty());

        proxy.setSourceModel(&ledger);
        QCOMPARE(proxy.numRoles(), QList<int>{LedgerModel::AmountRole});
        QCOMPARE(proxy.boolRoles(), QList<int>{LedgerModel::FlagRole});
        QCOMPARE(proxy.dateTimeRoles(), QList<int>{LedgerModel::WhenRole});

        proxy.setSourceModel(&foreign);
        QVERIFY(proxy.numRoles().isEmpty());
    }

    // The same operations as QML calls them, with its overload choice
    // between the two setData forms and the display role of data(index).
    void reachableFromQml_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("indexOf") << "m.indexOf('name', 'beta')" << QVariant(1);
        QTest::newRow("indexOf, unknown name") << "m.indexOf('colour', 'beta')" << QVariant(-1);
        QTest::newRow("allIndexesOf") << "m.allIndexesOf('flag', true).join(',')" << QVariant("0,2,4");
        QTest::newRow("roleForName") << "m.roleForName('when')" << QVariant(260);
        QTest::newRow("dataFromRow") << "m.dataFromRow(3, 'name')" << QVariant("delta");
        QTest::newRow("setData by name") << "m.setData(1, 'amount', 70); m.dataFromRow(1, 'amount')" << QVariant(70);
        QTest::newRow("setData by index, role") << "m.setData(m.index(1, 0), 'zeta', 257)" << QVariant(true);
        QTest::newRow("setData by index: edit role") << "m.setData(m.index(1, 0), 'zeta')" << QVariant(false);
        QTest::newRow("data, role") << "m.data(m.index(2, 0), 258)" << QVariant(5);
        QTest::newRow("data: display role") << "m.data(m.index(3, 0))" << QVariant("delta");
    }

    void reachableFromQml()
    {
        QFETCH(QString, expression);
        QFETCH(QVariant, expected);

        LedgerModel model;
        model.insert(0, sampleEntries());
        QQmlEngine engine;
        QJSEngine::setObjectOwnership(&model, QJSEngine::CppOwnership);
        engine.globalObject().setProperty("m", engine.newQObject(&model));
        const QJSValue result = engine.evaluate(expression);
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        QCOMPARE(result.toVariant().toString(), expected.toString());
    }
};

QTEST_GUILESS_MAIN(TestTSItemModel)
#include "tst_tsitemmodel.moc"
