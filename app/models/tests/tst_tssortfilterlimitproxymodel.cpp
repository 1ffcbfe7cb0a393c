// The row-window proxy: which source rows a window shows (pages of twelve
// over thirty rows, an empty window, the window a new proxy starts with), a
// window that follows insertions and removals before it, the window over a
// proxy with section headers and over another window, role access by name,
// match, the role lists passed on from the bottom of a stack, and sorting
// only when asked. Every proxy here is watched by Qt's model tester.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "app/models/TSAddSectionProxyModel.h"
#include "app/models/TSSortFilterLimitProxyModel.h"
#include "app/models/tests/WindowTestSource.h"

using apptest::WindowTestSource;

namespace {

constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// A source, a window over it, and the tester on the window.
struct Window {
    explicit Window(const QList<WindowTestSource::Row>& rows)
    {
        source.resetTo(rows);
        proxy.setSourceModel(&source);
    }
    WindowTestSource source;
    TSSortFilterLimitProxyModel proxy;
    QAbstractItemModelTester tester{&proxy, kFatal};

    void setWindow(int start, int end)
    {
        proxy.setStartPos(start);
        proxy.setEndPos(end);
    }
    QStringList expected() const { return apptest::windowOf(apptest::namesOf(source), proxy.startPos(), proxy.endPos()); }
};

} // namespace

class TestSortFilterLimitProxyModel : public QObject {
    Q_OBJECT

private slots:
    void windows_data();
    void windows();
    void newWindowShowsFirstRow();
    void followsInsertionsAndRemovals();
    void unchangedPositionAnnouncesNothing();
    void churnUnderTester();
    void randomChangesUnderTester();
    void windowOverWindow();
    void windowOverSections();
    void rolesByName();
    void matchMapsIntoWindow();
    void roleListsFromBottomOfStack();
    void sortsOnlyWhenAsked();
};

void TestSortFilterLimitProxyModel::windows_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("firstShown");
    QTest::addColumn<int>("count");

    // The printed QR pages: twelve parts a page, the last page shorter.
    QTest::newRow("page 0") << 0 << 11 << 0 << 12;
    QTest::newRow("page 1") << 12 << 23 << 12 << 12;
    QTest::newRow("page 2") << 24 << 35 << 24 << 6;
    // The header's overflow: from a start to the end of any list.
    QTest::newRow("overflow") << 25 << 99999 << 25 << 5;
    QTest::newRow("end before start") << 5 << 4 << 0 << 0;
    QTest::newRow("past the end") << 30 << 40 << 0 << 0;
}

void TestSortFilterLimitProxyModel::windows()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, firstShown);
    QFETCH(int, count);

    Window window(WindowTestSource::rowsNumbered(30));
    window.setWindow(start, end);
    QStringList wanted;
    for (int row = firstShown; row < firstShown + count; ++row)
        wanted.append(QStringLiteral("r") + QString::number(row));
    QCOMPARE(apptest::namesOf(window.proxy), wanted);
    QCOMPARE(window.proxy.rowCount(), count);
}

void TestSortFilterLimitProxyModel::newWindowShowsFirstRow()
{
    TSSortFilterLimitProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, kFatal);
    QCOMPARE(proxy.startPos(), 0);
    QCOMPARE(proxy.endPos(), 0);
    QCOMPARE(proxy.rowCount(), 0);

    WindowTestSource source;
    source.resetTo(WindowTestSource::rowsNumbered(30));
    proxy.setSourceModel(&source);
    QCOMPARE(apptest::namesOf(proxy), QStringList{QStringLiteral("r0")});
}

void TestSortFilterLimitProxyModel::followsInsertionsAndRemovals()
{
    Window window(WindowTestSource::rowsNumbered(30));
    window.setWindow(0, 11);

    // A row inserted at the front pushes r11 out and comes in itself.
    window.source.insert(0, WindowTestSource::rowsWithGroups({"A"}, QStringLiteral("new")));
    QCOMPARE(window.proxy.rowCount(), 12);
    QCOMPARE(apptest::namesOf(window.proxy).first(), QStringLiteral("new0"));
    QCOMPARE(apptest::namesOf(window.proxy).last(), QStringLiteral("r10"));
    QCOMPARE(apptest::namesOf(window.proxy), window.expected());

    // Removing two rows before the end of the window pulls two rows in.
    window.source.remove(3, 4);
    QCOMPARE(apptest::namesOf(window.proxy).last(), QStringLiteral("r12"));
    QCOMPARE(apptest::namesOf(window.proxy), window.expected());

    // A window further down moves with rows inserted and removed above it.
    window.setWindow(12, 23);
    window.source.insert(2, WindowTestSource::rowsWithGroups({"A", "B"}, QStringLiteral("mid")));
    QCOMPARE(apptest::namesOf(window.proxy), window.expected());
    window.source.remove(0, 5);
    QCOMPARE(apptest::namesOf(window.proxy), window.expected());
    QCOMPARE(window.proxy.rowCount(), 12);
}

void TestSortFilterLimitProxyModel::unchangedPositionAnnouncesNothing()
{
    Window window(WindowTestSource::rowsNumbered(30));
    QSignalSpy startSpy(&window.proxy, &TSSortFilterLimitProxyModel::startPosChanged);
    QSignalSpy endSpy(&window.proxy, &TSSortFilterLimitProxyModel::endPosChanged);
    QSignalSpy layoutSpy(&window.proxy, &QAbstractItemModel::layoutChanged);

    window.proxy.setStartPos(0);
    window.proxy.setEndPos(0);
    QCOMPARE(startSpy.count(), 0);
    QCOMPARE(endSpy.count(), 0);
    QCOMPARE(layoutSpy.count(), 0);

    window.proxy.setEndPos(4);
    QCOMPARE(endSpy.count(), 1);
    window.proxy.setStartPos(2);
    QCOMPARE(startSpy.count(), 1);
    QCOMPARE(apptest::namesOf(window.proxy), (QStringList{"r2", "r3", "r4"}));
}

void TestSortFilterLimitProxyModel::churnUnderTester()
{
    Window window(WindowTestSource::rowsWithGroups({"A", "A", "B", "B", "B", "C", "A", "A", "D", "D"}));
    window.setWindow(2, 6);
    apptest::churn(
        window.source, [&] { return apptest::namesOf(window.proxy); }, [&] { return window.expected(); });
}

void TestSortFilterLimitProxyModel::randomChangesUnderTester()
{
    // Sections over the window, the window over the source: both watched.
    Window window(WindowTestSource::rowsWithGroups({"A", "A", "B", "B", "B", "C"}));
    window.setWindow(2, 9);
    TSAddSectionProxyModel sections;
    QAbstractItemModelTester tester(&sections, kFatal);
    sections.setSourceModel(&window.proxy);
    sections.setSectionGroup(QStringLiteral("group"));
    apptest::randomChurn(
        window.source, [&] { return apptest::sectionNamesOf(sections); },
        [&] { return apptest::sectionsOf(window.source.rows().mid(2, 8)); });
}

void TestSortFilterLimitProxyModel::windowOverWindow()
{
    Window lower(WindowTestSource::rowsWithGroups({"A", "A", "B", "B", "B", "C", "A", "A", "D", "D"}));
    lower.setWindow(1, 8);
    TSSortFilterLimitProxyModel upper;
    QAbstractItemModelTester tester(&upper, kFatal);
    upper.setSourceModel(&lower.proxy);
    upper.setStartPos(2);
    upper.setEndPos(4);
    apptest::churn(
        lower.source, [&] { return apptest::namesOf(upper); }, [&] { return apptest::windowOf(lower.expected(), 2, 4); });
}

void TestSortFilterLimitProxyModel::windowOverSections()
{
    WindowTestSource source;
    source.resetTo(WindowTestSource::rowsWithGroups({"A", "A", "B", "B", "B", "C", "A", "A", "D", "D"}));
    TSAddSectionProxyModel sections;
    QAbstractItemModelTester sectionsTester(&sections, kFatal);
    sections.setSourceModel(&source);
    sections.setSectionGroup(QStringLiteral("group"));
    TSSortFilterLimitProxyModel window;
    QAbstractItemModelTester tester(&window, kFatal);
    window.setSourceModel(&sections);
    window.setStartPos(3);
    window.setEndPos(9);
    apptest::churn(
        source, [&] { return apptest::sectionNamesOf(window); },
        [&] { return apptest::windowOf(apptest::sectionsOf(source.rows()), 3, 9); });
}

void TestSortFilterLimitProxyModel::rolesByName()
{
    Window window(WindowTestSource::rowsNumbered(5));
    window.setWindow(2, 4);
    // The proxy base passes the source's role names on (checked on Qt 6.4).
    QCOMPARE(window.proxy.roleNames(), window.source.roleNames());
    QCOMPARE(window.proxy.roleForName(QStringLiteral("group")), int(WindowTestSource::GroupRole));
    QCOMPARE(window.proxy.roleForName(QStringLiteral("Group")), -1);
    QCOMPARE(window.proxy.roleForName(QStringLiteral("nothing")), -1);
    QCOMPARE(window.proxy.dataFromRow(0, QStringLiteral("name")), QVariant(QStringLiteral("r2")));
    QCOMPARE(window.proxy.dataFromRow(1, QStringLiteral("flag")), QVariant(false));
    QVERIFY(!window.proxy.dataFromRow(0, QStringLiteral("nothing")).isValid());
    QVERIFY(!window.proxy.dataFromRow(3, QStringLiteral("name")).isValid());
}

void TestSortFilterLimitProxyModel::matchMapsIntoWindow()
{
    Window window(WindowTestSource::rowsNumbered(10));
    window.setWindow(3, 6);
    const QModelIndex start = window.proxy.index(0, 0);
    const QModelIndexList inside = window.proxy.match(start, WindowTestSource::NameRole, QStringLiteral("r5"));
    QCOMPARE(inside.size(), 1);
    QCOMPARE(inside.first(), window.proxy.index(2, 0));
    // The source finds r8, which the window does not show.
    const QModelIndexList outside = window.proxy.match(start, WindowTestSource::NameRole, QStringLiteral("r8"));
    QCOMPARE(outside.size(), 1);
    QVERIFY(!outside.first().isValid());
    QVERIFY(window.proxy.match(start, WindowTestSource::NameRole, QStringLiteral("none")).isEmpty());
}

void TestSortFilterLimitProxyModel::roleListsFromBottomOfStack()
{
    Window lower(WindowTestSource::rowsNumbered(5));
    TSSortFilterLimitProxyModel upper;
    upper.setSourceModel(&lower.proxy);
    const QList<int> nums{WindowTestSource::AmountRole};
    const QList<int> bools{WindowTestSource::FlagRole};
    const QList<int> times{WindowTestSource::WhenRole};
    QCOMPARE(upper.numRoles(), nums);
    QCOMPARE(upper.boolRoles(), bools);
    QCOMPARE(upper.dateTimeRoles(), times);

    // A source that is no program model has no lists.
    QStringListModel plain(QStringList{"a"});
    upper.setSourceModel(&plain);
    QVERIFY(upper.numRoles().isEmpty());
    QVERIFY(upper.boolRoles().isEmpty());
    QVERIFY(upper.dateTimeRoles().isEmpty());
}

void TestSortFilterLimitProxyModel::sortsOnlyWhenAsked()
{
    WindowTestSource source;
    source.resetTo(WindowTestSource::rowsWithGroups({"a", "b", "c", "d"}, QStringLiteral("x")));
    source.setName(0, QStringLiteral("delta"));
    source.setName(1, QStringLiteral("bravo"));
    source.setName(2, QStringLiteral("charlie"));
    source.setName(3, QStringLiteral("alpha"));

    // The display role (the default sort role) keeps the source's order,
    // at the end of QML creation and when asked.
    TSSortFilterLimitProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, kFatal);
    proxy.setSourceModel(&source);
    proxy.setEndPos(99);
    proxy.componentComplete();
    const QStringList sourceOrder{"delta", "bravo", "charlie", "alpha"};
    QCOMPARE(apptest::namesOf(proxy), sourceOrder);
    proxy.defaultSort();
    QCOMPARE(apptest::namesOf(proxy), sourceOrder);
    // A role past the source's one column leaves the order too.
    proxy.setSortRole(WindowTestSource::GroupRole);
    proxy.defaultSort();
    QCOMPARE(apptest::namesOf(proxy), sourceOrder);

    // Role 257 sorts column 0 with the proxy base's comparison.
    proxy.setSortRole(WindowTestSource::NameRole);
    proxy.componentComplete();
    QCOMPARE(apptest::namesOf(proxy), (QStringList{"alpha", "bravo", "charlie", "delta"}));

    // The window cuts the sorted order.
    proxy.setEndPos(1);
    QCOMPARE(apptest::namesOf(proxy), (QStringList{"bravo", "delta"}));
}

QTEST_GUILESS_MAIN(TestSortFilterLimitProxyModel)
#include "tst_tssortfilterlimitproxymodel.moc"
