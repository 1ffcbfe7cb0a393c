// The sorting proxy base: sorting by several roles with their own directions
// and a comparison that knows amounts, integers, dates and booleans; the
// operator read off a filter text; rows by role name; the source's role
// names and lists passed up a stack; sort role names that survive QML's
// property order; and freezing, alone and stacked.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/models/TSFilterProxyModel.h"
#include "app/models/TSSortFilterProxies.h"
#include "app/models/tests/ProxyTestSource.h"

using apptest::named;
using apptest::ProxyTestRow;
using apptest::ProxyTestSource;

// QTest's addColumn and QFETCH look column types up in Qt's meta-type system, so the list of rows
// must be declared there before the sorting table can carry it. The macro has to stand at global
// scope, outside the namespace below.
Q_DECLARE_METATYPE(QList<ProxyTestRow>)

namespace {

// In this mode a broken model contract, such as a wrong row count around an insertion, ends the
// run with a fatal message. A tester attached to a proxy listens to its signals for as long as it
// lives, so it also checks the steps between the explicit comparisons.
constexpr auto Fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// Reads the rows through the model's own index and data calls, so the result is the order a view
// would see. Only top-level rows in column 0 are read, and a row without a name yields an empty
// string.
QStringList namesOf(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, 0).data(ProxyTestSource::NameRole).toString());
    return names;
}

// The count is a 64-bit integer, which lets the tests tell a comparison by value from one by text.
ProxyTestRow withCount(const QString& name, const QString& parentName, qlonglong count)
{
    ProxyTestRow row = named(name, parentName);
    row.count = count;
    return row;
}

// Passing an empty QVariant as the tag makes a row that has no value for that role, which is how
// the sorting table builds its missing values.
ProxyTestRow withTag(const QString& name, const QVariant& tag)
{
    ProxyTestRow row = named(name);
    row.tag = tag;
    return row;
}

ProxyTestRow withAmount(const QString& name, const uint256_t& amount)
{
    ProxyTestRow row = named(name);
    row.amount = TSAmount(amount);
    return row;
}

} // namespace

// QtTest runs the private slots in the order declared here and feeds a slot from the one with the
// same name plus _data. Each test builds its own source and proxies, so no state passes from one
// to the next. Sources are declared before the proxies that use them, so at the end of a scope the
// proxies are destroyed first.
class TestTSFilterProxyModel : public QObject {
    Q_OBJECT

private slots:
    void sorting_data();
    void sorting();
    void sortAscendingKeepsPerRoleOrders();
    void sortFollowsEveryChangeOfItsRows();
    void checkRegex_data();
    void checkRegex();
    void rowsByRoleName();
    void matchMapsIntoTheProxy();
    void roleNamesAndListsPassUpAStack();
    void sortRolesWrittenBeforeTheSource();
    void sortRolesFollowASourceReset();
    void freezingResetsOnceOnThaw();
    void freezingHoldsTheProxiesAbove();
    void heldProxyThawsOnlyAfterTheOneBelow();
    void heldProxyOutlivesTheOneBelow();
};

// Each row gives a source order, the sort settings and the names expected from top to bottom. In
// sortOrders 0 means ascending and 1 descending, matched to sortRoles by position. The sources are
// listed out of their expected order, so a proxy that did not sort would fail.
void TestTSFilterProxyModel::sorting_data()
{
    QTest::addColumn<QList<ProxyTestRow>>("rows");
    QTest::addColumn<QStringList>("sortRoles");
    QTest::addColumn<QVariantList>("sortOrders");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<int>("sortRole");
    QTest::addColumn<QStringList>("expected");

    // Two rows share each parent, so the second role has to settle the order within a parent. With
    // parents ascending and names descending, P1 gives d, b and P2 gives c, a.
    const QList<ProxyTestRow> family = {named("a", "P2"), named("b", "P1"), named("c", "P2"), named("d", "P1")};
    QTest::newRow("parent ascending, name descending") << family << QStringList{"parentName", "name"}
                                                       << QVariantList{0, 1} << true << 0
                                                       << QStringList{"d", "b", "c", "a"};
    QTest::newRow("no orders, sortAscending false: every role descending")
        << family << QStringList{"parentName", "name"} << QVariantList{} << false << 0
        << QStringList{"c", "a", "d", "b"};
    // A single order covers the roles beyond it and wins over sortAscending, which is true here.
    // P2 puts w first, count 2 puts z next, and x and y tie until the name puts y ahead. If the
    // later roles fell back to ascending, the result would be w, x, y, z.
    QTest::newRow("[1] with three roles: all descending")
        << QList<ProxyTestRow>{withCount("x", "P1", 1), withCount("y", "P1", 1), withCount("z", "P1", 2),
                               withCount("w", "P2", 1)}
        << QStringList{"parentName", "count", "name"} << QVariantList{1} << true << 0
        << QStringList{"w", "z", "y", "x"};
    // Rows b and d have no tag and compare as equal, so they keep their source order ahead of the
    // tagged rows. The tags "a" and "m" then put c before a.
    QTest::newRow("rows without a value first, in source order")
        << QList<ProxyTestRow>{withTag("a", "m"), withTag("b", {}), withTag("c", "a"), withTag("d", {})}
        << QStringList{"tag"} << QVariantList{} << true << 0 << QStringList{"b", "d", "c", "a"};
    // A comparison that ignored case would see b and B as equal and leave them in source order,
    // giving b, B, c.
    QTest::newRow("code unit order: B < b < c") << QList<ProxyTestRow>{named("c"), named("b"), named("B")}
                                                << QStringList{"name"} << QVariantList{} << true << 0
                                                << QStringList{"B", "b", "c"};
    // By text the amounts would all read "" and keep their source order.
    QTest::newRow("2^200 and 2^201 base units by value")
        << QList<ProxyTestRow>{withAmount("big", uint256_t(1) << 201), withAmount("small", uint256_t(1) << 200),
                               withAmount("nine", 9)}
        << QStringList{"amount"} << QVariantList{} << true << 0 << QStringList{"nine", "small", "big"};
    // Compared as text, "10" and "100" would both come before "9" and the result would be ten,
    // hundred, nine.
    QTest::newRow("64-bit counts by value, not as text")
        << QList<ProxyTestRow>{withCount("ten", {}, 10), withCount("nine", {}, 9), withCount("hundred", {}, 100)}
        << QStringList{"count"} << QVariantList{} << true << 0 << QStringList{"nine", "ten", "hundred"};
    {
        ProxyTestRow early = named("early");
        early.when = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
        ProxyTestRow late = named("late");
        late.when = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
        // This copy has the same date as early and differs in name and flag. It also stands first
        // in the source, so if the flag were ignored it would tie with early on the date and come
        // out on top.
        ProxyTestRow onEarly = early;
        onEarly.name = "onEarly";
        onEarly.flag = true;
        QTest::newRow("false before true, then by date")
            << QList<ProxyTestRow>{onEarly, late, early} << QStringList{"flag", "when"} << QVariantList{} << true
            << 0 << QStringList{"early", "late", "onEarly"};
    }
    // The parent names 1, 2, 0 run against the names, so the expected a, b, c can come only from
    // sortRole. Source order would give b, a, c, and the parent names would give c, b, a.
    QTest::newRow("an unknown role name: sortRole decides")
        << QList<ProxyTestRow>{named("b", "1"), named("a", "2"), named("c", "0")} << QStringList{"nope"}
        << QVariantList{} << true << int(ProxyTestSource::NameRole) << QStringList{"a", "b", "c"};
}

// Applies the settings between classBegin and componentComplete, the two calls QML makes around an
// object's property writes, and looks at the order only once all of them are in place.
void TestTSFilterProxyModel::sorting()
{
    QFETCH(QList<ProxyTestRow>, rows);
    QFETCH(QStringList, sortRoles);
    QFETCH(QVariantList, sortOrders);
    QFETCH(bool, ascending);
    QFETCH(int, sortRole);
    QFETCH(QStringList, expected);

    // Both sensitivities must give the same order. The comparison of role values goes by code
    // units, so the row with B, b and c would fail in the insensitive pass if this setting reached
    // it.
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseInsensitive, Qt::CaseSensitive}) {
        ProxyTestSource source(rows);
        TSSortMultiFilterProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, Fatal);
        proxy.classBegin();
        proxy.setSourceModel(&source);
        proxy.setSortCaseSensitivity(sensitivity);
        proxy.setSortRole(sortRole);
        proxy.setSortRoles(sortRoles);
        proxy.setSortOrders(sortOrders);
        proxy.setSortAscending(ascending);
        proxy.componentComplete();
        QCOMPARE(namesOf(proxy), expected);
    }
}

// Explicit per-role orders outrank sortAscending, so switching it back and forth must leave the
// rows alone. The same four rows without explicit orders come out as c, a, d, b when it is false,
// so a leak of the flag would show.
void TestTSFilterProxyModel::sortAscendingKeepsPerRoleOrders()
{
    ProxyTestSource source({named("a", "P2"), named("b", "P1"), named("c", "P2"), named("d", "P1")});
    TSSortMultiFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, Fatal);
    proxy.setSourceModel(&source);
    proxy.setSortRoles({"parentName", "name"});
    proxy.setSortOrders({0, 1});
    proxy.componentComplete();
    const QStringList expected{"d", "b", "c", "a"};
    QCOMPARE(namesOf(proxy), expected);
    // The getter must return the orders as they were written, not a list rewritten by the sort
    // direction.
    QCOMPARE(proxy.sortOrders(), (QVariantList{0, 1}));
    proxy.setSortAscending(false);
    QCOMPARE(namesOf(proxy), expected);
    proxy.setSortAscending(true);
    QCOMPARE(namesOf(proxy), expected);
    // Sorting stays dynamic: a renamed row moves to its place.
    source.setData(source.index(0, 0), "e", ProxyTestSource::NameRole);
    QCOMPARE(namesOf(proxy), (QStringList{"d", "b", "e", "c"}));
}

void TestTSFilterProxyModel::sortFollowsEveryChangeOfItsRows()
{
    // A sort reads each row's values once; whatever the source changes
    // between two sorts reaches the next one at once, before the event
    // loop runs again, however the rows were renumbered.
    const QList<ProxyTestRow> rows{withCount("a", {}, 5), withCount("b", {}, 3), withCount("c", {}, 8),
                                   withCount("d", {}, 1)};
    // The change runs on the source after a first sort has been checked, and why is the message
    // printed if the order after it is wrong.
    struct caseS {
        const char* why;
        std::function<void(ProxyTestSource&)> change;
        QStringList expected;
    };
    // The expected orders follow from the counts, with the name deciding ties. Inserting e with 4
    // into a 5, b 3, c 8, d 1 gives d, b, e, a, c. In the last case x and z both hold 2, so the
    // name orders them after y.
    const caseS cases[] = {
        {"a row's count changes", [](ProxyTestSource& s) { s.change(2, withCount("c", {}, 0)); },
         {"c", "d", "b", "a"}},
        {"two rows change in turn",
         [](ProxyTestSource& s) {
             s.change(3, withCount("d", {}, 9));
             s.change(0, withCount("a", {}, 2));
         },
         {"a", "b", "c", "d"}},
        {"a row comes in at the top", [](ProxyTestSource& s) { s.insertAt(0, {withCount("e", {}, 4)}); },
         {"d", "b", "e", "a", "c"}},
        {"the top row goes, then the new top row changes",
         [](ProxyTestSource& s) {
             // Once a is removed, b is source row 0, so the next change goes to b. Values
             // remembered under the old row numbers would mix up a and b here.
             s.removeAt(0);
             s.change(0, withCount("b", {}, 2));
         },
         {"d", "b", "c"}},
        {"the rows are replaced",
         [](ProxyTestSource& s) { s.reset({withCount("x", {}, 2), withCount("y", {}, 1), withCount("z", {}, 2)}); },
         {"y", "x", "z"}},
    };
    // The changes alter the source for good, so each case starts from a new source and proxy with
    // the original rows.
    for (const caseS& c : cases) {
        ProxyTestSource source(rows);
        TSSortMultiFilterProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, Fatal);
        proxy.setSourceModel(&source);
        proxy.setSortRoles({"count", "name"});
        proxy.componentComplete();
        // This check is also a step of the test: it makes sure a complete sort has already read
        // the rows before the change arrives.
        QCOMPARE(namesOf(proxy), (QStringList{"d", "b", "a", "c"}));
        c.change(source);
        // No event loop runs between the change and this comparison, so a refresh put off to a
        // later event would fail. QVERIFY2 is used because it can name the failing case.
        QVERIFY2(namesOf(proxy) == c.expected, c.why);
    }

    // The proxy's own sort role changes what is read.
    ProxyTestSource source({withCount("b", {}, 1), withCount("a", {}, 2), withCount("c", {}, 0)});
    TSSortMultiFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, Fatal);
    proxy.setSourceModel(&source);
    // No sortRoles are set here, so the single sort role decides the order: counts 0, 1, 2 give c,
    // b, a. Values kept from this sort must not be reused once the role switches to the name.
    proxy.setSortRole(ProxyTestSource::CountRole);
    proxy.componentComplete();
    QCOMPARE(namesOf(proxy), (QStringList{"c", "b", "a"}));
    proxy.setSortRole(ProxyTestSource::NameRole);
    QCOMPARE(namesOf(proxy), (QStringList{"a", "b", "c"}));
}

// rest is what must remain in the text after the call. A recognised comparison sign is cut off and
// the blanks around the operand go with it, while a text without an operator stays as it was.
void TestTSFilterProxyModel::checkRegex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("rest");

    // An exclamation mark without an equals sign reports CO_Not but stays in the text, unlike the
    // comparison signs in the rows below.
    QTest::newRow("! and a word") << "!word" << int(TSFilterProxyModel::CO_Not) << "!word";
    QTest::newRow("<=100000") << "<=100000" << int(TSFilterProxyModel::CO_LessOrEqual) << "100000";
    // A blank between the two characters does not split the operator: this is still less-or-equal
    // with 5 left over, not less-than with "= 5".
    QTest::newRow("< = 5") << "< = 5" << int(TSFilterProxyModel::CO_LessOrEqual) << "5";
    QTest::newRow("!=spam") << "!=spam" << int(TSFilterProxyModel::CO_NotEqual) << "spam";
    QTest::newRow("!= spam, blanks trimmed") << "!= spam " << int(TSFilterProxyModel::CO_NotEqual) << "spam";
    // An operator with nothing after it is still recognised and leaves an empty text.
    QTest::newRow(">") << ">" << int(TSFilterProxyModel::CO_Greater) << "";
    QTest::newRow(">= 3") << ">= 3" << int(TSFilterProxyModel::CO_GreaterOrEqual) << "3";
    QTest::newRow("< 3") << "< 3" << int(TSFilterProxyModel::CO_Less) << "3";
    QTest::newRow("=7") << "=7" << int(TSFilterProxyModel::CO_Equal) << "7";
    // Only the start of the text is searched for an operator, so the angle brackets further on
    // stay part of the text.
    QTest::newRow("plain text") << "plain <text>" << int(TSFilterProxyModel::CO_Equal) << "plain <text>";
    QTest::newRow("a character above 255 is no operator")
        << QString::fromUtf8("\u2264 5") << int(TSFilterProxyModel::CO_Equal) << QString::fromUtf8("\u2264 5");
}

void TestTSFilterProxyModel::checkRegex()
{
    QFETCH(QString, text);
    QFETCH(int, op);
    QFETCH(QString, rest);
    TSSortMultiFilterProxyModel proxy;
    // checkRegex returns the operator and edits its argument in place, so the text can be compared
    // with rest only after this call. The proxy needs no source for it.
    QCOMPARE(int(proxy.checkRegex(text)), op);
    QCOMPARE(text, rest);
}

// Rows are counted in the proxy's sorted order. The source holds b, a and the proxy shows a, b, so
// proxy row 0 is source row 1 and a mix-up of the two would return "second".
void TestTSFilterProxyModel::rowsByRoleName()
{
    ProxyTestSource source({withTag("b", "second"), withTag("a", "first")});
    TSSortMultiFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, Fatal);
    proxy.setSourceModel(&source);
    proxy.setSortRoles({"name"});
    proxy.componentComplete();

    QCOMPARE(proxy.dataFromRow(0, "tag"), QVariant("first"));
    // An unknown role name and a row past the end both give an invalid QVariant, so callers can
    // test the result without checking the range first.
    QVERIFY(!proxy.dataFromRow(0, "nope").isValid());
    QVERIFY(!proxy.dataFromRow(5, "tag").isValid());
    QCOMPARE(proxy.roleForName("tag"), int(ProxyTestSource::TagRole));
    QCOMPARE(proxy.roleForName("nope"), -1);

    // Written through the proxy's row to the source's row, then re-sorted.
    proxy.setDataInRow(0, "name", "c");
    QCOMPARE(source.row(1).name, QString("c"));
    QCOMPARE(namesOf(proxy), (QStringList{"b", "c"}));
    // Writing to an unknown role name changes nothing.
    proxy.setDataInRow(0, "nope", "z");
    QCOMPARE(namesOf(proxy), (QStringList{"b", "c"}));

    // Without a source only the standard names are known.
    TSSortMultiFilterProxyModel empty;
    QCOMPARE(empty.roleForName("display"), int(Qt::DisplayRole));
    QCOMPARE(empty.roleForName("tag"), -1);
}

// The source order b, a, hidden becomes a, b in the proxy, with hidden filtered out. The hit for b
// must therefore be row 1 of the proxy, although it is row 0 of the source.
void TestTSFilterProxyModel::matchMapsIntoTheProxy()
{
    ProxyTestSource source({named("b"), named("a"), named("hidden")});
    TSSortMultiFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    proxy.setSortRoles({"name"});
    proxy.setMultiFilter({{"name", "^(a|b)$"}});
    proxy.componentComplete();

    const QModelIndexList found = proxy.match(proxy.index(0, 0), ProxyTestSource::NameRole, "b");
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().model(), &proxy);
    QCOMPARE(found.first().row(), 1);
    const QModelIndexList hidden = proxy.match(proxy.index(0, 0), ProxyTestSource::NameRole, "hidden");
    // A row the filter hides still counts as a hit, but its index is invalid. A caller must check
    // the index and cannot rely on the list being empty.
    QCOMPARE(hidden.size(), 1);
    QVERIFY(!hidden.first().isValid());
}

void TestTSFilterProxyModel::roleNamesAndListsPassUpAStack()
{
    // Qt 6.4's proxy base forwards its source's role names; views and QML
    // rely on that at every level of a stack.
    ProxyTestSource source({named("a")});
    // The two levels are different proxy classes, and neither gets a componentComplete call, so
    // the names and lists must pass through without waiting for completion.
    TSSortMultiFilterProxyModel lower;
    TSSortMultiLayerFilterProxyModel upper;
    lower.setSourceModel(&source);
    upper.setSourceModel(&lower);
    QCOMPARE(lower.roleNames(), source.roleNames());
    QCOMPARE(upper.roleNames(), source.roleNames());
    QCOMPARE(upper.numRoles(), source.numRoles());
    QCOMPARE(upper.boolRoles(), source.boolRoles());
    QCOMPARE(upper.dateTimeRoles(), source.dateTimeRoles());
    QCOMPARE(upper.dataFromRow(0, "name"), QVariant("a"));

    // Over a model that is no ModelAdditions the lists are empty.
    QStringListModel plain({"x"});
    TSSortMultiFilterProxyModel overPlain;
    overPlain.setSourceModel(&plain);
    QVERIFY(overPlain.numRoles().isEmpty());
    QVERIFY(overPlain.dateTimeRoles().isEmpty());
}

void TestTSFilterProxyModel::sortRolesWrittenBeforeTheSource()
{
    // QML may write sortRoles before sourceModel; the names wait for it.
    ProxyTestSource source({named("c", "1"), named("a", "2"), named("b", "0")});
    TSSortMultiFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, Fatal);
    proxy.classBegin();
    proxy.setSortRoles({"name"});
    // The written names can be read back even while there is no source to look them up in.
    QCOMPARE(proxy.sortRoles(), QStringList{"name"});
    proxy.setSourceModel(&source);
    proxy.componentComplete();
    QCOMPARE(namesOf(proxy), (QStringList{"a", "b", "c"}));

    // Set after completion as well (a source bound late).
    TSSortMultiFilterProxyModel late;
    QAbstractItemModelTester lateTester(&late, Fatal);
    late.classBegin();
    late.setSortRoles({"parentName"});
    // Completing without a source must leave the sort pending. The later setSourceModel call then
    // finds the role and sorts by the parent names 0, 1, 2, which gives b, c, a.
    late.componentComplete();
    late.setSourceModel(&source);
    QCOMPARE(namesOf(late), (QStringList{"b", "c", "a"}));
}

// Sort roles are remembered by name and looked up again after each source reset, because a reset
// may give the same name a different role id.
void TestTSFilterProxyModel::sortRolesFollowASourceReset()
{
    ProxyTestSource source({named("c", "1"), named("a", "2"), named("b", "0")});
    TSSortMultiFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, Fatal);
    proxy.setSourceModel(&source);
    proxy.setSortRoles({"name"});
    proxy.componentComplete();
    QCOMPARE(namesOf(proxy), (QStringList{"a", "b", "c"}));

    // The reset moves "name" to another id and gives the old id to the
    // parent name: the proxy must keep sorting by the name.
    source.resetWithRoleNames({{ProxyTestSource::ParentNameRole, "name"}, {ProxyTestSource::NameRole, "label"}},
                              {named("9", "y"), named("8", "x"), named("7", "z")});
    // namesOf reads a fixed role id, which after this reset carries "label", so the values are
    // fetched by role name instead. Sorting by the old id would order 7, 8, 9 and show z, x, y.
    QStringList parents;
    for (int row = 0; row < proxy.rowCount(); ++row)
        parents.append(proxy.dataFromRow(row, "name").toString());
    QCOMPARE(parents, (QStringList{"x", "y", "z"}));

    // A name no role carries yet sorts by nothing, and by its role once a
    // reset brings one.
    ProxyTestSource later({}, nullptr);
    later.resetWithRoleNames({}, {named("b"), named("a")});
    TSSortMultiFilterProxyModel waiting;
    QAbstractItemModelTester waitingTester(&waiting, Fatal);
    waiting.setSourceModel(&later);
    waiting.setSortRoles({"name"});
    waiting.componentComplete();
    // With no role called "name" in the source, the rows stay in source order.
    QCOMPARE(namesOf(waiting), (QStringList{"b", "a"}));
    later.resetWithRoleNames({{ProxyTestSource::NameRole, "name"}}, {named("b"), named("c"), named("a")});
    QCOMPARE(namesOf(waiting), (QStringList{"a", "b", "c"}));
}

// While updates are disabled the proxy keeps its mapping current but sends no model signals, and
// enabling them again sends one reset in place of everything held back.
void TestTSFilterProxyModel::freezingResetsOnceOnThaw()
{
    ProxyTestSource source({named("b"), named("a")});
    TSSortMultiFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, Fatal);
    proxy.setSourceModel(&source);
    proxy.setSortRoles({"name"});
    proxy.componentComplete();

    // The spies are attached after the setup, so its resets are not counted. They live to the end
    // of the test, which makes the second round's totals 2 rather than 1.
    QSignalSpy resets(&proxy, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&proxy, &TSFilterProxyModel::updatesDisabledChanged);
    QSignalSpy inserted(&proxy, &QAbstractItemModel::rowsInserted);
    QSignalSpy data(&proxy, &QAbstractItemModel::dataChanged);
    proxy.setUpdatesDisabled(true);
    QVERIFY(proxy.updatesDisabled());
    source.append({named("c"), named("0")});
    // Source row 0 is b, so after the append the source reads z, a, c, 0. The proxy must show
    // these sorted even though it is still frozen.
    source.change(0, named("z"));
    // The mapping kept up, silently.
    QCOMPARE(namesOf(proxy), (QStringList{"0", "a", "c", "z"}));
    proxy.setUpdatesDisabled(false);

    QCOMPARE(resets.size(), 1);
    // The property was written twice, to true and back to false, yet the spy sees one change
    // signal for the whole freeze.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(data.size(), 0);
    QCOMPARE(namesOf(proxy), (QStringList{"0", "a", "c", "z"}));

    // A source reset while frozen is told as the same single reset.
    proxy.setUpdatesDisabled(true);
    // The source's own reset must not be passed on in addition to the one sent on thaw, so the
    // total rises by exactly one.
    source.reset({named("y"), named("x")});
    proxy.setUpdatesDisabled(false);
    QCOMPARE(resets.size(), 2);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(namesOf(proxy), (QStringList{"x", "y"}));
}

void TestTSFilterProxyModel::freezingHoldsTheProxiesAbove()
{
    // A hidden list's proxy below a visible one: what the upper proxy
    // would announce while the lower one maps silently is computed from
    // rows that moved under it, so it announces nothing until the lower
    // one thaws, then reloads once from exact rows.
    ProxyTestSource source({named("a"), named("b"), named("c"), named("d")});
    TSSortMultiFilterProxyModel lower;
    QAbstractItemModelTester lowerTester(&lower, Fatal);
    lower.setSourceModel(&source);
    lower.setSortRoles({"name"});
    lower.componentComplete();
    TSSortMultiFilterProxyModel upper;
    QAbstractItemModelTester upperTester(&upper, Fatal);
    upper.setSourceModel(&lower);
    upper.setSortRoles({"name"});
    upper.setSortAscending(false);
    upper.componentComplete();

    QSignalSpy upperResets(&upper, &QAbstractItemModel::modelReset);
    QSignalSpy upperRemoved(&upper, &QAbstractItemModel::rowsRemoved);
    QSignalSpy upperInserted(&upper, &QAbstractItemModel::rowsInserted);
    QSignalSpy upperLayout(&upper, &QAbstractItemModel::layoutChanged);
    QSignalSpy upperFilter(&upper, &TSSortMultiFilterProxyModel::multiFilterChanged);

    lower.setUpdatesDisabled(true);
    // Removing a and b and inserting e and f leaves e, f, c, d in the source. The upper proxy
    // sorts descending and its new filter drops f, so it must end with e, d, c.
    source.removeAt(0, 2);
    source.insertAt(0, {named("e"), named("f")});
    // QML writes the upper filter while the lower list is hidden.
    upper.setMultiFilter({{"name", "[a-e]"}});
    QCOMPARE(upperRemoved.size(), 0);
    QCOMPARE(upperInserted.size(), 0);
    QCOMPARE(upperLayout.size(), 0);
    QCOMPARE(upperFilter.size(), 0);
    QCOMPARE(upperResets.size(), 0);
    // Being held by a frozen proxy below is a separate state: the upper proxy's own property still
    // reads false, because nobody set it.
    QVERIFY(!upper.updatesDisabled());

    lower.setUpdatesDisabled(false);
    QCOMPARE(upperResets.size(), 1);
    QCOMPARE(namesOf(upper), (QStringList{"e", "d", "c"}));

    // A fresh proxy over the same rows agrees.
    TSSortMultiFilterProxyModel fresh;
    fresh.setSourceModel(&lower);
    fresh.setSortRoles({"name"});
    fresh.setSortAscending(false);
    fresh.setMultiFilter({{"name", "[a-e]"}});
    fresh.componentComplete();
    QCOMPARE(namesOf(upper), namesOf(fresh));

    // Thawed, the upper proxy follows again.
    source.append({named("b")});
    // One appended row must arrive as one ordinary insertion, which shows that the upper proxy has
    // gone back from resets to fine-grained signals.
    QCOMPARE(upperInserted.size(), 1);
    QCOMPARE(namesOf(upper), (QStringList{"e", "d", "c", "b"}));
}

void TestTSFilterProxyModel::heldProxyThawsOnlyAfterTheOneBelow()
{
    // Both lists hidden; the upper one is shown first. It cannot reload
    // from the lower one's stale rows, so it waits for the lower thaw.
    ProxyTestSource source({named("a"), named("b")});
    TSSortMultiFilterProxyModel lower;
    QAbstractItemModelTester lowerTester(&lower, Fatal);
    lower.setSourceModel(&source);
    lower.componentComplete();
    TSSortMultiLayerFilterProxyModel upper;
    QAbstractItemModelTester upperTester(&upper, Fatal);
    upper.setSourceModel(&lower);
    upper.setSortRoles({"name"});
    upper.componentComplete();
    // A third proxy that is never frozen itself, used to check that the hold reaches past the
    // middle one.
    TSSortMultiFilterProxyModel top;
    QAbstractItemModelTester topTester(&top, Fatal);
    top.setSourceModel(&upper);
    top.setSortRoles({"name"});
    top.componentComplete();

    lower.setUpdatesDisabled(true);
    upper.setUpdatesDisabled(true);
    // The source goes from a, b to c, a, b and then to c, b, so both its rows and their order
    // differ from what the upper proxies last read.
    source.insertAt(0, {named("c")});
    source.removeAt(1);

    QSignalSpy upperResets(&upper, &QAbstractItemModel::modelReset);
    QSignalSpy topResets(&top, &QAbstractItemModel::modelReset);
    // Created after the upper proxy was frozen, so it can count only the signal for the write back
    // to false.
    QSignalSpy upperChanged(&upper, &TSFilterProxyModel::updatesDisabledChanged);
    upper.setUpdatesDisabled(false);
    QCOMPARE(upperResets.size(), 0);
    QCOMPARE(topResets.size(), 0);

    // This one call releases the whole stack, and each proxy above resets once even though the
    // upper one had two reasons to be silent.
    lower.setUpdatesDisabled(false);
    QCOMPARE(upperResets.size(), 1);
    QCOMPARE(topResets.size(), 1);
    QCOMPARE(namesOf(upper), (QStringList{"b", "c"}));
    QCOMPARE(namesOf(top), (QStringList{"b", "c"}));
    source.append({named("a")});
    QCOMPARE(namesOf(top), (QStringList{"a", "b", "c"}));
    // QML's own write was announced, once the proxy could speak again.
    QCOMPARE(upperChanged.size(), 1);
}

// A hold must end when the frozen proxy that causes it is destroyed, or the proxies above would
// stay silent for good.
void TestTSFilterProxyModel::heldProxyOutlivesTheOneBelow()
{
    ProxyTestSource source({named("a"), named("b")});
    // Kept on the heap so that it can be destroyed in the middle of the test while the upper proxy
    // still has it as its source.
    auto lower = std::make_unique<TSSortMultiFilterProxyModel>();
    lower->setSourceModel(&source);
    TSSortMultiFilterProxyModel upper;
    upper.setSourceModel(lower.get());
    TSSortMultiFilterProxyModel top;
    top.setSourceModel(&upper);
    lower->setUpdatesDisabled(true);

    // The frozen proxy goes away: the ones above speak again.
    lower.reset();
    QSignalSpy upperChanged(&upper, &TSSortMultiFilterProxyModel::multiFilterChanged);
    QSignalSpy topChanged(&top, &TSSortMultiFilterProxyModel::multiFilterChanged);
    // These writes only probe whether a proxy may send signals. No filter was set before, so the
    // signal follows the write itself and does not need a changed value.
    upper.setMultiFilter({});
    top.setMultiFilter({});
    QCOMPARE(upperChanged.size(), 1);
    QCOMPARE(topChanged.size(), 1);
    // With its source destroyed, the upper proxy has to report no rows instead of keeping the old
    // ones.
    QCOMPARE(upper.rowCount(), 0);

    // Stacked on another proxy, they are held by that one in turn.
    TSSortMultiFilterProxyModel other;
    other.setSourceModel(&source);
    upper.setSourceModel(&other);
    // The top proxy's source has not changed, but the one below it now sits on another proxy, so
    // the new freeze must reach the top through that new link.
    other.setUpdatesDisabled(true);
    QSignalSpy topResets(&top, &QAbstractItemModel::modelReset);
    other.setUpdatesDisabled(false);
    QCOMPARE(topResets.size(), 1);
    QCOMPARE(namesOf(top), (QStringList{"a", "b"}));
}

// Runs the tests with a core application, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTSFilterProxyModel)
#include "tst_tsfilterproxymodel.moc"
