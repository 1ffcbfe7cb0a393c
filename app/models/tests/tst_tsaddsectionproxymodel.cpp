// The section-header proxy: a header row before each run of rows sharing a
// key, reading the run's first row; rows without a key before the first
// run; a name that matches no role; headers moved by a data change, each
// announced; insertions and removals that only bring or take their own
// headers announced as rows, and every other one (a run split or joined, a
// section begun anew) as one reset, so that no view ever counts rows that
// are not there; the name set after the source; the source gone; sections
// over a window and over a sorting proxy. Every proxy here is watched by
// Qt's model tester.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QtTest>

#include <memory>

#include "app/models/TSAddSectionProxyModel.h"
#include "app/models/TSSortFilterLimitProxyModel.h"
#include "app/models/tests/WindowTestSource.h"

using apptest::WindowTestSource;

namespace {

// In Fatal mode the tester ends the test program at the first model rule broken, so a wrong row
// count or a mismatched begin and end cannot pass as a mere log line.
constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
constexpr int kHeaderRole = TSAddSectionProxyModel::kSectionHeaderRole;

// A proxy over its own source. Members are built in this order and destroyed in reverse, so the
// source outlives the proxy and the proxy outlives its tester. The constructor body runs once the
// tester is attached, so setting the name and the source is checked too.
struct Sectioned {
    explicit Sectioned(const QStringList& groups)
    {
        source.resetTo(WindowTestSource::rowsWithGroups(groups));
        proxy.setSectionGroup(QStringLiteral("group"));
        proxy.setSourceModel(&source);
    }
    WindowTestSource source;
    TSAddSectionProxyModel proxy;
    QAbstractItemModelTester tester{&proxy, kFatal};

    QStringList shown() const { return apptest::sectionNamesOf(proxy); }
    // Worked out from the source's rows as they stand at the call, without asking the proxy, so it
    // can be compared with shown() after a change as well as before.
    QStringList expected() const { return apptest::sectionsOf(source.rows()); }
};

// Each row change the proxy announces, in order: "+row", "-row", or "reset".
struct RowLog {
    // The connections last as long as the model, and the lambdas write into this log through its
    // address. The log must therefore stay in place while the model can still announce changes;
    // the tests declare it after the model and change nothing once it is gone.
    explicit RowLog(QAbstractItemModel* model)
    {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, model, [this](const QModelIndex&, int first, int last) {
            // First and last are proxy rows, both included: "+3-5" stands for the three rows 3, 4
            // and 5.
            entries.append(QStringLiteral("+%1-%2").arg(first).arg(last));
        });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, model, [this](const QModelIndex&, int first, int last) {
            entries.append(QStringLiteral("-%1-%2").arg(first).arg(last));
        });
        // Data and layout changes are not logged, so an empty log means only that no rows came or
        // went and nothing was reset.
        QObject::connect(model, &QAbstractItemModel::modelReset, model, [this] { entries.append(QStringLiteral("reset")); });
    }
    QStringList entries;
};

} // namespace

class TestAddSectionProxyModel : public QObject {
    Q_OBJECT

private slots:
    void headersBeforeRuns();
    void rowsWithoutKeyBeforeFirstRun();
    void unknownNameAddsNothing();
    void dataChangeMovesHeader();
    void otherRolesKeepSections();
    void ownHeadersAnnouncedAsRows_data();
    void ownHeadersAnnouncedAsRows();
    void otherHeadersChangeInsideReset_data();
    void otherHeadersChangeInsideReset();
    void nameSetAfterSource();
    void sourceSwapped();
    void sourceDestroyed();
    void churnUnderTester();
    void randomChangesUnderTester();
    void sectionsOverWindow();
    void sectionsOverSortingProxy();
};

void TestAddSectionProxyModel::headersBeforeRuns()
{
    Sectioned sectioned({"A", "A", "B", "B", "B", "C"});
    // Six source rows and one header for each of the three runs.
    QCOMPARE(sectioned.proxy.rowCount(), 9);
    QCOMPARE(sectioned.shown(), (QStringList{"[r0]", "r0", "r1", "[r2]", "r2", "r3", "r4", "[r5]", "r5"}));
    QList<int> headers;
    for (int row = 0; row < sectioned.proxy.rowCount(); ++row) {
        if (sectioned.proxy.data(sectioned.proxy.index(row, 0), kHeaderRole).toBool())
            headers.append(row);
    }
    // A header sits at the source row of its run's first row plus the number of headers before it:
    // 0 + 0, 2 + 1 and 5 + 2.
    QCOMPARE(headers, (QList<int>{0, 3, 7}));
    // Row 3 reads every other role from the first B.
    const QModelIndex header = sectioned.proxy.index(3, 0);
    const WindowTestSource::Row& firstB = sectioned.source.rows().at(2);
    QCOMPARE(sectioned.proxy.data(header, WindowTestSource::GroupRole), QVariant(QStringLiteral("B")));
    QCOMPARE(sectioned.proxy.data(header, WindowTestSource::AmountRole).value<TSAmount>(), firstB.amount);
    QCOMPARE(sectioned.proxy.data(header, WindowTestSource::WhenRole), QVariant(firstB.when));
    // The mapping is not symmetric. Header row 3 and plain row 4 both lead to source row 2, but
    // source row 2 leads back to row 4, so going to the source and back from a header lands one
    // row lower.
    QCOMPARE(sectioned.proxy.mapToSource(header), sectioned.source.index(2, 0));
    QCOMPARE(sectioned.proxy.mapFromSource(sectioned.source.index(2, 0)), sectioned.proxy.index(4, 0));
    QCOMPARE(sectioned.proxy.roleNames().value(kHeaderRole), QByteArray("isSectionHeader"));
    QCOMPARE(sectioned.proxy.roleNames().value(WindowTestSource::NameRole), QByteArray("name"));
}

void TestAddSectionProxyModel::rowsWithoutKeyBeforeFirstRun()
{
    Sectioned sectioned({"", "", "A", "A"});
    // The first two rows stay bare, so four source rows and one header give five proxy rows, with
    // the header at row 2.
    QCOMPARE(sectioned.shown(), (QStringList{"r0", "r1", "[r2]", "r2", "r3"}));
}

void TestAddSectionProxyModel::unknownNameAddsNothing()
{
    Sectioned sectioned({"A", "A", "B"});
    // The fixture has already set a working name, so this also checks that the two existing
    // headers are taken away again.
    sectioned.proxy.setSectionGroup(QStringLiteral("nothing"));
    QCOMPARE(sectioned.shown(), (QStringList{"r0", "r1", "r2"}));

    TSAddSectionProxyModel sourceless;
    QCOMPARE(sourceless.rowCount(), 0);
    QVERIFY(!sourceless.data(sourceless.index(0, 0), kHeaderRole).isValid());
}

void TestAddSectionProxyModel::dataChangeMovesHeader()
{
    // A, A, B turning into A, B, B: the header of B moves up one row.
    Sectioned sectioned({"A", "A", "B"});
    // Attached after the fixture is filled, so the reset of the first fill is not in the log.
    RowLog log(&sectioned.proxy);
    sectioned.source.setGroup(1, QStringLiteral("B"));
    // The second entry counts rows as they are after the first. From [r0] r0 r1 [r2] r2 the header
    // at row 3 goes, leaving r1 at row 2, and the new header is put in front of it there. In the
    // opposite order the numbers would differ.
    QCOMPARE(log.entries, (QStringList{"-3-3", "+2-2"}));
    QCOMPARE(sectioned.proxy.rowCount(), 5);
    QCOMPARE(sectioned.shown(), (QStringList{"[r0]", "r0", "[r1]", "r1", "r2"}));
}

void TestAddSectionProxyModel::otherRolesKeepSections()
{
    Sectioned sectioned({"A", "A", "B"});
    RowLog log(&sectioned.proxy);
    QSignalSpy changed(&sectioned.proxy, &QAbstractItemModel::dataChanged);
    // A change of the first B names its header row too, which shows it.
    sectioned.source.setName(2, QStringLiteral("renamed"));
    QVERIFY(log.entries.isEmpty());
    // One signal covers header row 3 and plain row 4 together; two separate signals would fail
    // here.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).value<QModelIndex>(), sectioned.proxy.index(3, 0));
    QCOMPARE(changed.first().at(1).value<QModelIndex>(), sectioned.proxy.index(4, 0));
    QCOMPARE(sectioned.shown(), (QStringList{"[r0]", "r0", "r1", "[renamed]", "renamed"}));
    sectioned.source.setName(1, QStringLiteral("second"));
    // Source row 1 lies inside the run of A with one header above it, so it is proxy row 2, and as
    // it is not the first of its run the range starts at the row itself.
    QCOMPARE(changed.last().at(0).value<QModelIndex>(), sectioned.proxy.index(2, 0));
}

// An insertion uses "first" and "inserted", a removal "first" and "last"; the column a case does
// not use holds a filler. Source rows go in, proxy rows are expected back.
void TestAddSectionProxyModel::ownHeadersAnnouncedAsRows_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("insert");  // else remove
    QTest::addColumn<int>("first");
    QTest::addColumn<QStringList>("inserted");  // keys of the rows inserted
    QTest::addColumn<int>("last");              // of the rows removed
    QTest::addColumn<QString>("announced");

    const QStringList base{"A", "A", "C"};
    // The base shows as [A] A A [C] C, rows 0 to 4. Source row 1 is proxy row 2, and a further A
    // needs no header.
    QTest::newRow("insert into a run") << base << true << 1 << QStringList{"A"} << 0 << "+2-2";
    // The new header and the two B rows take rows 3 to 5. The header of C moves down along with
    // its row and needs no announcement of its own.
    QTest::newRow("insert a section between two") << base << true << 2 << QStringList{"B", "B"} << 0 << "+3-5";
    QTest::newRow("insert a section at the end") << base << true << 3 << QStringList{"D"} << 0 << "+5-6";
    QTest::newRow("insert a section at the front") << base << true << 0 << QStringList{"Z"} << 0 << "+0-1";
    QTest::newRow("append to the last run") << base << true << 3 << QStringList{"C"} << 0 << "+5-5";
    const QStringList runs{"A", "A", "B", "B", "C"};
    // These five rows show as eight, with headers at 0, 3 and 6. Source rows 2 and 3 are proxy
    // rows 4 and 5, and their header at row 3 goes in the same announcement.
    QTest::newRow("remove a whole section") << runs << false << 2 << QStringList{} << 3 << "-3-5";
    QTest::newRow("remove inside a run") << runs << false << 1 << QStringList{} << 1 << "-2-2";
    QTest::newRow("remove the last section") << runs << false << 4 << QStringList{} << 4 << "-6-7";
}

void TestAddSectionProxyModel::ownHeadersAnnouncedAsRows()
{
    QFETCH(QStringList, groups);
    QFETCH(bool, insert);
    QFETCH(int, first);
    QFETCH(QStringList, inserted);
    QFETCH(int, last);
    QFETCH(QString, announced);

    Sectioned sectioned(groups);
    RowLog log(&sectioned.proxy);
    // The prefix gives the new rows names of their own, so they cannot be taken for the "r" rows
    // already there.
    if (insert)
        sectioned.source.insert(first, WindowTestSource::rowsWithGroups(inserted, QStringLiteral("n")));
    else
        sectioned.source.remove(first, last);
    // Comparing the whole list demands exactly one announcement, so a header announced apart from
    // its rows fails even if the final rows are right.
    QCOMPARE(log.entries, QStringList{announced});
    QCOMPARE(sectioned.shown(), sectioned.expected());
}

void TestAddSectionProxyModel::otherHeadersChangeInsideReset_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("first");
    QTest::addColumn<QStringList>("inserted");
    QTest::addColumn<int>("last");

    // A, B, A needs a header for the new B and another for the old second A, which is not among
    // the inserted rows.
    QTest::newRow("insert splits a run") << QStringList{"A", "A"} << true << 1 << QStringList{"B"} << 0;
    // The header of B stays at row 2 but now has to read the new row instead of the old first B.
    QTest::newRow("insert continues the next run") << QStringList{"A", "B"} << true << 1 << QStringList{"B"} << 0;
    QTest::newRow("insert before the first keyless rows") << QStringList{"", "A"} << true << 0 << QStringList{"A"} << 0;
    // The second A stays, but its header must go because its row now continues the first run.
    QTest::newRow("remove joins two runs") << QStringList{"A", "B", "A"} << false << 1 << QStringList{} << 1;
    QTest::newRow("remove a section's first row") << QStringList{"A", "B", "B"} << false << 1 << QStringList{} << 1;
    // The header stays at row 0 while the row it reads changes from r0 to r1.
    QTest::newRow("remove the first row of a run") << QStringList{"A", "A", "B"} << false << 0 << QStringList{} << 0;
}

void TestAddSectionProxyModel::otherHeadersChangeInsideReset()
{
    QFETCH(QStringList, groups);
    QFETCH(bool, insert);
    QFETCH(int, first);
    QFETCH(QStringList, inserted);
    QFETCH(int, last);

    Sectioned sectioned(groups);
    RowLog log(&sectioned.proxy);
    if (insert)
        sectioned.source.insert(first, WindowTestSource::rowsWithGroups(inserted, QStringLiteral("n")));
    else
        sectioned.source.remove(first, last);
    // The reset must stand alone: a row signal beside it would make a view count the same change
    // twice.
    QCOMPARE(log.entries, QStringList{QStringLiteral("reset")});
    QCOMPARE(sectioned.shown(), sectioned.expected());
}

void TestAddSectionProxyModel::nameSetAfterSource()
{
    // QML may write sourceModel before sectionGroup.
    WindowTestSource source;
    source.resetTo(WindowTestSource::rowsWithGroups({"A", "A", "B"}));
    TSAddSectionProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, kFatal);
    proxy.setSourceModel(&source);
    QCOMPARE(apptest::sectionNamesOf(proxy), (QStringList{"r0", "r1", "r2"}));
    QSignalSpy nameSpy(&proxy, &TSAddSectionProxyModel::sectionGroupChanged);
    proxy.setSectionGroup(QStringLiteral("group"));
    QCOMPARE(nameSpy.count(), 1);
    QCOMPARE(apptest::sectionNamesOf(proxy), (QStringList{"[r0]", "r0", "r1", "[r2]", "r2"}));
    proxy.setSectionGroup(QStringLiteral("group"));
    // Setting the same name again emits nothing, so the count stays at one.
    QCOMPARE(nameSpy.count(), 1);
    proxy.setSectionGroup(QStringLiteral("flag"));  // true, false, true
    // Neighbouring rows differ in this role, so each of the three is a run of its own.
    QCOMPARE(apptest::sectionNamesOf(proxy), (QStringList{"[r0]", "r0", "[r1]", "r1", "[r2]", "r2"}));
}

void TestAddSectionProxyModel::sourceSwapped()
{
    // A view already on the proxy is told of a new source.
    Sectioned sectioned({"A", "A", "B"});
    WindowTestSource other;
    other.resetTo(WindowTestSource::rowsWithGroups({"X"}, QStringLiteral("o")));
    QSignalSpy resets(&sectioned.proxy, &QAbstractItemModel::modelReset);
    sectioned.proxy.setSourceModel(&other);
    // Leaving the old source and taking the new one is a single reset, not one for each.
    QCOMPARE(resets.count(), 1);
    // The section name survives the swap, so the new source is sectioned without setting it again.
    QCOMPARE(apptest::sectionNamesOf(sectioned.proxy), (QStringList{"[o0]", "o0"}));
    sectioned.proxy.setSourceModel(nullptr);
    QCOMPARE(resets.count(), 2);
    QCOMPARE(sectioned.proxy.rowCount(), 0);
    // Without a source even the header role has no name.
    QVERIFY(sectioned.proxy.roleNames().isEmpty());
}

void TestAddSectionProxyModel::sourceDestroyed()
{
    // Held by pointer so that the source can be destroyed while the proxy and its tester live on.
    auto source = std::make_unique<WindowTestSource>();
    source->resetTo(WindowTestSource::rowsWithGroups({"A", "B"}));
    TSAddSectionProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, kFatal);
    proxy.setSectionGroup(QStringLiteral("group"));
    proxy.setSourceModel(source.get());
    QCOMPARE(proxy.rowCount(), 4);
    QSignalSpy resets(&proxy, &QAbstractItemModel::modelReset);
    source.reset();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(proxy.rowCount(), 0);
    // A read after the source is gone must give an invalid value instead of reaching into the dead
    // model.
    QVERIFY(!proxy.data(proxy.index(0, 0), WindowTestSource::NameRole).isValid());
}

void TestAddSectionProxyModel::churnUnderTester()
{
    // A comes back after C. Sections follow neighbouring rows, so the two runs of A have a header
    // each.
    Sectioned sectioned({"A", "A", "B", "B", "B", "C", "A", "A", "D", "D"});
    // Both sides are passed as functions, so each call reads the rows as they are at that moment.
    apptest::churn(
        sectioned.source, [&] { return sectioned.shown(); }, [&] { return sectioned.expected(); });
}

void TestAddSectionProxyModel::randomChangesUnderTester()
{
    Sectioned sectioned({"A", "A", "B", "B", "B", "C"});
    apptest::randomChurn(
        sectioned.source, [&] { return sectioned.shown(); }, [&] { return sectioned.expected(); });
}

void TestAddSectionProxyModel::sectionsOverWindow()
{
    WindowTestSource source;
    source.resetTo(WindowTestSource::rowsWithGroups({"A", "A", "B", "B", "B", "C", "A", "A", "D", "D"}));
    TSSortFilterLimitProxyModel window;
    // The window has its own tester, so a rule broken there is reported there and not first
    // noticed in the sections above it.
    QAbstractItemModelTester windowTester(&window, kFatal);
    window.setSourceModel(&source);
    window.setStartPos(1);
    // The end position is included: 1 to 7 is seven rows, which is why the expected rows are
    // mid(1, 7), whose second argument is a count. At the start r1 is the first row seen and
    // carries the header of A, although r0 begins that run in the source.
    window.setEndPos(7);
    TSAddSectionProxyModel sections;
    QAbstractItemModelTester tester(&sections, kFatal);
    sections.setSourceModel(&window);
    sections.setSectionGroup(QStringLiteral("group"));
    apptest::churn(
        source, [&] { return apptest::sectionNamesOf(sections); },
        [&] { return apptest::sectionsOf(source.rows().mid(1, 7)); });
}

void TestAddSectionProxyModel::sectionsOverSortingProxy()
{
    // Sections over a list sorted by key: a change of key re-sorts below,
    // announced as a layout change.
    WindowTestSource source;
    source.resetTo(WindowTestSource::rowsWithGroups({"C", "A", "B", "A", "C", "B", "D"}));
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&source);
    sorted.setSortRole(WindowTestSource::GroupRole);
    // Sorted by key the seven rows form four runs, where the source's own order would give seven.
    sorted.sort(0);
    TSAddSectionProxyModel sections;
    QAbstractItemModelTester tester(&sections, kFatal);
    sections.setSourceModel(&sorted);
    sections.setSectionGroup(QStringLiteral("group"));
    // The rows in the order the sorting proxy keeps them.
    const auto expected = [&] {
        // The rows are read back from the sorting proxy and not sorted again here, so the test
        // does not depend on how rows with equal keys are ordered.
        QList<WindowTestSource::Row> rows;
        for (int row = 0; row < sorted.rowCount(); ++row) {
            WindowTestSource::Row entry;
            entry.name = sorted.index(row, 0).data(WindowTestSource::NameRole).toString();
            entry.group = sorted.index(row, 0).data(WindowTestSource::GroupRole).toString();
            rows.append(entry);
        }
        return apptest::sectionsOf(rows);
    };
    apptest::churn(
        source, [&] { return apptest::sectionNamesOf(sections); }, expected);
}

// The models need no window system, so a main function with only a core application is enough.
QTEST_GUILESS_MAIN(TestAddSectionProxyModel)
#include "tst_tsaddsectionproxymodel.moc"
