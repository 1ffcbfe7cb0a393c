// The group proxy: one row per key in order of first appearance, each
// reading its first row; keys compared exactly; the groups kept exact through
// every change a source makes (insertions anywhere, removals, moves to
// another key, layout changes, resets), with only rows appended at the end
// announced as new groups; data changes of other roles announced for the
// group rows that show them; a group proxy over a window and over a sorting
// proxy; role access by name and the role lists. Every proxy here is watched
// by Qt's model tester.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QtTest>

#include <memory>

#include "app/models/TSGroupProxyModel.h"
#include "app/models/TSSortFilterLimitProxyModel.h"
#include "app/models/tests/WindowTestSource.h"

using apptest::WindowTestSource;

namespace {

constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// "key:name" per group row.
QStringList groupRowsOf(const QAbstractItemModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        rows.append(model.data(index, WindowTestSource::GroupRole).toString() + QLatin1Char(':') +
                    model.data(index, WindowTestSource::NameRole).toString());
    }
    return rows;
}

struct Grouped {
    explicit Grouped(const QStringList& groups)
    {
        source.resetTo(WindowTestSource::rowsWithGroups(groups));
        proxy.setGroupRole(WindowTestSource::GroupRole);
        proxy.setSourceModel(&source);
    }
    WindowTestSource source;
    TSGroupProxyModel proxy;
    QAbstractItemModelTester tester{&proxy, kFatal};

    QStringList shown() const { return groupRowsOf(proxy); }
    QStringList expected() const { return apptest::groupsOf(source.rows()); }
};

// The one kind of signal that may announce a change of groups.
struct Announcements {
    explicit Announcements(QAbstractItemModel* model)
        : resets(model, &QAbstractItemModel::modelReset), inserted(model, &QAbstractItemModel::rowsInserted),
          removed(model, &QAbstractItemModel::rowsRemoved), changed(model, &QAbstractItemModel::dataChanged)
    {
    }
    QSignalSpy resets;
    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy changed;
};

} // namespace

class TestGroupProxyModel : public QObject {
    Q_OBJECT

private slots:
    void oneRowPerKey();
    void keysDifferingInCaseStayApart();
    void emptySource();
    void appendedRowsAnnounceNewGroupsOnly();
    void insertionBeforeEndRegroups();
    void removalRegroups();
    void groupRoleChangeRegroups();
    void otherDataChangesNameGroupRows();
    void newGroupRoleRegroups();
    void sourceSwappedOrDestroyed();
    void churnUnderTester();
    void randomChangesUnderTester();
    void groupsOverWindow();
    void groupsOverSortingProxy();
    void rolesByName();
};

void TestGroupProxyModel::oneRowPerKey()
{
    Grouped grouped({"A", "B", "A", "C"});
    QCOMPARE(grouped.shown(), (QStringList{"A:r0", "B:r1", "C:r3"}));
    // Every role of row 0 is the first A's.
    const QModelIndex first = grouped.proxy.index(0, 0);
    const WindowTestSource::Row& firstA = grouped.source.rows().at(0);
    QCOMPARE(grouped.proxy.data(first, WindowTestSource::AmountRole).value<TSAmount>(), firstA.amount);
    QCOMPARE(grouped.proxy.data(first, WindowTestSource::FlagRole), QVariant(firstA.flag));
    QCOMPARE(grouped.proxy.data(first, WindowTestSource::WhenRole), QVariant(firstA.when));
    QCOMPARE(grouped.proxy.mapToSource(first), grouped.source.index(0, 0));
    // Any row of a group maps to the group's row.
    QCOMPARE(grouped.proxy.mapFromSource(grouped.source.index(2, 0)), first);
    QCOMPARE(grouped.proxy.groupIndex(QStringLiteral("C")), 2);
    QCOMPARE(grouped.proxy.groupIndex(QStringLiteral("D")), -1);
    // A list source gives two columns; rows live under the root only.
    QCOMPARE(grouped.proxy.columnCount(), 2);
    QCOMPARE(grouped.proxy.rowCount(first), 0);
    QVERIFY(!grouped.proxy.index(0, 0, first).isValid());
    QVERIFY(!grouped.proxy.parent(first).isValid());
}

void TestGroupProxyModel::keysDifferingInCaseStayApart()
{
    Grouped grouped({"usdt", "USDT", "usdt", "Usdt"});
    QCOMPARE(grouped.shown(), (QStringList{"usdt:r0", "USDT:r1", "Usdt:r3"}));
}

void TestGroupProxyModel::emptySource()
{
    Grouped grouped({});
    QCOMPARE(grouped.proxy.rowCount(), 0);
    QVERIFY(!grouped.proxy.index(0, 0).isValid());

    TSGroupProxyModel sourceless;
    QCOMPARE(sourceless.rowCount(), 0);
    QCOMPARE(sourceless.columnCount(), 0);
    QVERIFY(!sourceless.index(0, 0).isValid());
}

void TestGroupProxyModel::appendedRowsAnnounceNewGroupsOnly()
{
    Grouped grouped({"A", "B"});
    Announcements seen(&grouped.proxy);

    // Rows of known keys join their groups unseen.
    grouped.source.insert(2, WindowTestSource::rowsWithGroups({"B", "A"}, QStringLiteral("k")));
    QCOMPARE(seen.inserted.count() + seen.resets.count() + seen.changed.count(), 0);
    QCOMPARE(grouped.shown(), grouped.expected());

    // New keys become rows at the end.
    grouped.source.insert(4, WindowTestSource::rowsWithGroups({"C", "A", "D"}, QStringLiteral("n")));
    QCOMPARE(seen.resets.count(), 0);
    QCOMPARE(seen.inserted.count(), 1);
    QCOMPARE(seen.inserted.first().at(1).toInt(), 2);
    QCOMPARE(seen.inserted.first().at(2).toInt(), 3);
    QCOMPARE(grouped.shown(), (QStringList{"A:r0", "B:r1", "C:n0", "D:n2"}));
}

void TestGroupProxyModel::insertionBeforeEndRegroups()
{
    // Rows recorded by number would point one row off after an insertion
    // before them: the groups are built again, inside one reset.
    Grouped grouped({"A", "B", "A", "C"});
    Announcements seen(&grouped.proxy);
    grouped.source.insert(0, WindowTestSource::rowsWithGroups({"X"}, QStringLiteral("f")));
    QCOMPARE(seen.resets.count(), 1);
    QCOMPARE(seen.inserted.count(), 0);
    QCOMPARE(grouped.shown(), (QStringList{"X:f0", "A:r0", "B:r1", "C:r3"}));

    grouped.source.insert(2, WindowTestSource::rowsWithGroups({"B"}, QStringLiteral("m")));
    QCOMPARE(seen.resets.count(), 2);
    QCOMPARE(grouped.shown(), (QStringList{"X:f0", "A:r0", "B:m0", "C:r3"}));
}

void TestGroupProxyModel::removalRegroups()
{
    Grouped grouped({"A", "B", "A", "C"});
    Announcements seen(&grouped.proxy);
    grouped.source.remove(0, 0);
    QCOMPARE(seen.resets.count(), 1);
    QCOMPARE(grouped.shown(), (QStringList{"B:r1", "A:r2", "C:r3"}));
    grouped.source.remove(1, 2);
    QCOMPARE(seen.resets.count(), 2);
    QCOMPARE(grouped.shown(), (QStringList{"B:r1"}));
}

void TestGroupProxyModel::groupRoleChangeRegroups()
{
    Grouped grouped({"A", "B", "A", "C"});
    Announcements seen(&grouped.proxy);

    // The last C moves to A: one group less.
    grouped.source.setGroup(3, QStringLiteral("A"));
    QCOMPARE(seen.resets.count(), 1);
    QCOMPARE(grouped.shown(), (QStringList{"A:r0", "B:r1"}));

    // The first A moves to B: A is now represented by r2, after B.
    grouped.source.setGroup(0, QStringLiteral("B"), {});
    QCOMPARE(seen.resets.count(), 2);
    QCOMPARE(grouped.shown(), (QStringList{"B:r0", "A:r2"}));

    // A change that names the group role but leaves every row in its group
    // is an ordinary change of the rows shown.
    grouped.source.setGroup(1, QStringLiteral("B"));
    QCOMPARE(seen.resets.count(), 2);
}

void TestGroupProxyModel::otherDataChangesNameGroupRows()
{
    Grouped grouped({"A", "B", "A", "C", "C"});
    Announcements seen(&grouped.proxy);

    // r3 is the first C, shown by group row 2.
    grouped.source.setName(3, QStringLiteral("renamed"));
    QCOMPARE(seen.changed.count(), 1);
    QCOMPARE(seen.changed.first().at(0).value<QModelIndex>(), grouped.proxy.index(2, 0));
    QCOMPARE(seen.changed.first().at(1).value<QModelIndex>(), grouped.proxy.index(2, 0));
    QCOMPARE(seen.changed.first().at(2).value<QList<int>>(), QList<int>{WindowTestSource::NameRole});
    QCOMPARE(grouped.shown().at(2), QStringLiteral("C:renamed"));

    // The second A and the second C are shown by no group row.
    grouped.source.setName(2, QStringLiteral("hidden"));
    grouped.source.setName(4, QStringLiteral("hidden too"));
    QCOMPARE(seen.changed.count(), 1);

    // A run of source rows names the run of groups they represent.
    grouped.source.dataChanged(grouped.source.index(1, 0), grouped.source.index(3, 0), {WindowTestSource::FlagRole});
    QCOMPARE(seen.changed.count(), 2);
    QCOMPARE(seen.changed.last().at(0).value<QModelIndex>(), grouped.proxy.index(1, 0));
    QCOMPARE(seen.changed.last().at(1).value<QModelIndex>(), grouped.proxy.index(2, 0));
    QCOMPARE(seen.resets.count(), 0);
}

void TestGroupProxyModel::newGroupRoleRegroups()
{
    Grouped grouped({"A", "B", "A", "C"});
    QSignalSpy roleSpy(&grouped.proxy, &TSGroupProxyModel::groupRoleChanged);
    Announcements seen(&grouped.proxy);
    grouped.proxy.setGroupRole(WindowTestSource::FlagRole);
    QCOMPARE(roleSpy.count(), 1);
    QCOMPARE(seen.resets.count(), 1);
    QCOMPARE(grouped.proxy.rowCount(), 2);  // true, false
    grouped.proxy.setGroupRole(WindowTestSource::FlagRole);
    QCOMPARE(roleSpy.count(), 1);
    QCOMPARE(seen.resets.count(), 1);
}

void TestGroupProxyModel::sourceSwappedOrDestroyed()
{
    // A view already on the proxy is told of a new source, and of its
    // source going away.
    Grouped grouped({"A", "B", "A", "C"});
    auto other = std::make_unique<WindowTestSource>();
    other->resetTo(WindowTestSource::rowsWithGroups({"X", "X"}, QStringLiteral("o")));
    QSignalSpy resets(&grouped.proxy, &QAbstractItemModel::modelReset);
    grouped.proxy.setSourceModel(other.get());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(groupRowsOf(grouped.proxy), QStringList{QStringLiteral("X:o0")});

    other.reset();
    QCOMPARE(resets.count(), 2);
    QCOMPARE(grouped.proxy.rowCount(), 0);
    QVERIFY(!grouped.proxy.index(0, 0).isValid());
}

void TestGroupProxyModel::churnUnderTester()
{
    Grouped grouped({"A", "A", "B", "B", "B", "C", "A", "A", "D", "D"});
    apptest::churn(
        grouped.source, [&] { return grouped.shown(); }, [&] { return grouped.expected(); });
}

void TestGroupProxyModel::randomChangesUnderTester()
{
    Grouped grouped({"A", "B", "A", "C"});
    apptest::randomChurn(
        grouped.source, [&] { return grouped.shown(); }, [&] { return grouped.expected(); });
}

void TestGroupProxyModel::groupsOverWindow()
{
    WindowTestSource source;
    source.resetTo(WindowTestSource::rowsWithGroups({"A", "A", "B", "B", "B", "C", "A", "A", "D", "D"}));
    TSSortFilterLimitProxyModel window;
    QAbstractItemModelTester windowTester(&window, kFatal);
    window.setSourceModel(&source);
    window.setStartPos(2);
    window.setEndPos(8);
    TSGroupProxyModel groups;
    QAbstractItemModelTester tester(&groups, kFatal);
    groups.setSourceModel(&window);
    groups.setGroupRole(WindowTestSource::GroupRole);
    apptest::churn(
        source, [&] { return groupRowsOf(groups); },
        [&] { return apptest::groupsOf(source.rows().mid(2, 7)); });
}

void TestGroupProxyModel::groupsOverSortingProxy()
{
    // The exchange pop-up's stack: the offers filtered and sorted below, one
    // row per target above. A re-sort below is a layout change.
    WindowTestSource source;
    source.resetTo(WindowTestSource::rowsWithGroups({"A", "A", "B", "B", "B", "C", "A", "A", "D", "D"}));
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&source);
    sorted.setSortRole(WindowTestSource::NameRole);
    sorted.sort(0, Qt::DescendingOrder);
    TSGroupProxyModel groups;
    QAbstractItemModelTester tester(&groups, kFatal);
    groups.setGroupRole(WindowTestSource::GroupRole);
    groups.setSourceModel(&sorted);
    // The rows in the order the sorting proxy keeps them.
    const auto expected = [&] {
        QList<WindowTestSource::Row> rows;
        for (int row = 0; row < sorted.rowCount(); ++row) {
            WindowTestSource::Row entry;
            entry.name = sorted.index(row, 0).data(WindowTestSource::NameRole).toString();
            entry.group = sorted.index(row, 0).data(WindowTestSource::GroupRole).toString();
            rows.append(entry);
        }
        return apptest::groupsOf(rows);
    };
    apptest::churn(
        source, [&] { return groupRowsOf(groups); }, expected);
}

void TestGroupProxyModel::rolesByName()
{
    Grouped grouped({"A", "B", "A"});
    // The proxy base passes the source's role names on (checked on Qt 6.4).
    QCOMPARE(grouped.proxy.roleNames(), grouped.source.roleNames());
    QCOMPARE(grouped.proxy.roleForName(QStringLiteral("when")), int(WindowTestSource::WhenRole));
    QCOMPARE(grouped.proxy.roleForName(QStringLiteral("nothing")), -1);
    QCOMPARE(grouped.proxy.dataFromRow(1, QStringLiteral("name")), QVariant(QStringLiteral("r1")));
    QVERIFY(!grouped.proxy.dataFromRow(0, QStringLiteral("nothing")).isValid());
    QVERIFY(!grouped.proxy.dataFromRow(2, QStringLiteral("name")).isValid());
    QCOMPARE(grouped.proxy.numRoles(), QList<int>{WindowTestSource::AmountRole});
    QCOMPARE(grouped.proxy.boolRoles(), QList<int>{WindowTestSource::FlagRole});
    QCOMPARE(grouped.proxy.dateTimeRoles(), QList<int>{WindowTestSource::WhenRole});

    // Without a source, only the standard names are known.
    TSGroupProxyModel sourceless;
    QCOMPARE(sourceless.roleForName(QStringLiteral("display")), int(Qt::DisplayRole));
    QCOMPARE(sourceless.roleForName(QStringLiteral("name")), -1);
    QVERIFY(sourceless.numRoles().isEmpty());
}

QTEST_GUILESS_MAIN(TestGroupProxyModel)
#include "tst_tsgroupproxymodel.moc"
