// The filtering proxies: the row test on booleans, amounts, counts, dates and
// text; flat AND/OR filters and lists of them; layered filters; filters
// resolved again after the source resets; a typed text that is no pattern;
// the same rows as Qt's own proxy for plain patterns; the Turkish dotted and
// dotless i read as i without letter case, in any language; and every proxy,
// alone and stacked, under Qt's model tester while the source changes.

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include "app/models/TSSortFilterProxies.h"
#include "app/models/tests/ProxyTestSource.h"

using apptest::named;
using apptest::ProxyTestRow;
using apptest::ProxyTestSource;

namespace {

// On a failed consistency check the tester ends the program through qFatal, so a proxy that breaks
// the model rules cannot pass unnoticed while the compared rows still happen to be right.
constexpr auto Fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// Reads through the public model interface in the model's own row order, so a comparison with its
// result checks both which rows pass and how they are sorted. It serves the proxies, a stack of
// them and Qt's own proxy alike.
QStringList namesOf(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, 0).data(ProxyTestSource::NameRole).toString());
    return names;
}

// The rows every filter case runs over, in this order.
QList<ProxyTestRow> filterRows()
{
    // Read once per call, so the rows' dates keep their distances from each other. They lie whole
    // days from now, one to three either way, so the time a run takes cannot move a row across the
    // present.
    const QDateTime now = QDateTime::currentDateTime();
    auto row = [&](const QString& name, bool flag, bool enabled, quint64 amount, qlonglong count, int days,
                   const QVariant& tag) {
        ProxyTestRow made = named(name);
        made.flag = flag;
        made.enabled = enabled;
        made.amount = TSAmount(amount);
        made.count = count;
        made.when = now.addDays(days);
        // An empty text and a missing value are different here: beta's tag is a valid empty
        // string, gamma's {} is an invalid QVariant. The "!=spam" case depends on it.
        made.tag = tag;
        // Only alpha, the one row with amount 0, gets the fraction 0.5; the other five have price
        // 0. So "price >0" must give alpha alone.
        made.price = amount == 0 ? 0.5 : 0;
        return made;
    };
    return {
        row("alpha", true, true, 0, 15, -1, "spam"),
        row("beta", false, true, 1, 50, 1, ""),
        row("gamma", true, false, 100000, 7, -2, {}),
        row("delta", false, false, 100001, 5, 2, "15"),
        row("eps (old)", false, false, 2, 100000, -3, "50"),
        row("zeta", false, true, 3, 100001, 3, "a spammy one"),
    };
}

} // namespace

// QtTest runs each private slot as a test. One with a partner ending in _data runs once per data
// row, with the columns fetched by name and type, so QFETCH has to agree with addColumn.
class TestTSSortFilterProxies : public QObject {
    Q_OBJECT

private slots:
    void multiFilter_data();
    void multiFilter();
    void readBackAndLists();
    void filtersFollowTheSource();
    void itemObject();
    void layers_data();
    void layers();
    void layersFollowTheSource();
    void sameRowsAsQtsOwnProxy();
    void turkishLetters_data();
    void turkishLetters();
    void testersWhileTheSourceChanges();
};

void TestTSSortFilterProxies::multiFilter_data()
{
    QTest::addColumn<QVariantMap>("filter");
    QTest::addColumn<bool>("orFilter");
    QTest::addColumn<QStringList>("expected");

    // In source order. These cases set no sort role, so each expected list also keeps the order of
    // filterRows().
    const QStringList all{"alpha", "beta", "gamma", "delta", "eps (old)", "zeta"};
    QTest::newRow("no filter") << QVariantMap{} << false << all;
    QTest::newRow("flag true") << QVariantMap{{"flag", true}} << false << QStringList{"alpha", "gamma"};
    // A boolean filter given a text other than "true" asks for false; the text need not be
    // "false".
    QTest::newRow("flag false, any text but \"true\"")
        << QVariantMap{{"flag", "no"}} << false << QStringList{"beta", "delta", "eps (old)", "zeta"};
    QTest::newRow("two booleans, both") << QVariantMap{{"flag", true}, {"enabled", true}} << false
                                        << QStringList{"alpha"};
    // The same map as above, joined the other way: alpha has both, gamma only the flag, beta and
    // zeta only enabled.
    QTest::newRow("two booleans, either") << QVariantMap{{"flag", true}, {"enabled", true}} << true
                                          << QStringList{"alpha", "beta", "gamma", "zeta"};
    QTest::newRow("amount >0") << QVariantMap{{"amount", ">0"}} << false
                               << QStringList{"beta", "gamma", "delta", "eps (old)", "zeta"};
    // The limit itself belongs to the result: gamma has exactly 100000 and stays, delta has 100001
    // and goes.
    QTest::newRow("amount <=100000: 100000 shown, 100001 hidden")
        << QVariantMap{{"amount", "<=100000"}} << false << QStringList{"alpha", "beta", "gamma", "eps (old)", "zeta"};
    // A value without an operator tests a number for equality, and it may arrive as a number
    // rather than a text.
    QTest::newRow("amount = as a plain number") << QVariantMap{{"amount", 100001}} << false << QStringList{"delta"};
    // A lone "!" is not read as "not equal". Five rows have an amount other than 1, yet none is
    // shown.
    QTest::newRow("amount !") << QVariantMap{{"amount", "!1"}} << false << QStringList{};
    // The space after the operator is accepted. eps (old) sits on the limit with 100000, and zeta
    // is one above it.
    QTest::newRow("count <=100000 (64-bit)") << QVariantMap{{"count", "<= 100000"}} << false
                                             << QStringList{"alpha", "beta", "gamma", "delta", "eps (old)"};
    QTest::newRow("count !=7") << QVariantMap{{"count", "!=7"}} << false
                               << QStringList{"alpha", "beta", "delta", "eps (old)", "zeta"};
    QTest::newRow("a fraction is above 0") << QVariantMap{{"price", ">0"}} << false << QStringList{"alpha"};
    // Together with the case above this pins 0.5 from both sides: cut to 0 it would fail ">0",
    // rounded up to 1 it would fail "<1".
    QTest::newRow("a fraction is below 1, not rounded to it") << QVariantMap{{"price", "<1"}} << false << all;
    // The word currentDateTime in the filter stands for the present moment. The rows dated 1, 2
    // and 3 days back pass, those dated ahead do not.
    QTest::newRow("dated before now") << QVariantMap{{"when", "<currentDateTime"}} << false
                                      << QStringList{"alpha", "gamma", "eps (old)"};
    // A written date-time has dots, not colons, between hours, minutes and seconds.
    QTest::newRow("dated after a written date-time") << QVariantMap{{"when", ">2000-01-01 00.00.00"}} << false << all;
    QTest::newRow("date !") << QVariantMap{{"when", "!x"}} << false << QStringList{};
    // Text is searched, not compared as a whole, unlike the number columns: "5" is found inside
    // both "15" and "50".
    QTest::newRow("text 5 matches 15 and 50") << QVariantMap{{"tag", "5"}} << false
                                              << QStringList{"delta", "eps (old)"};
    // Inversion uses the same search, so zeta's "a spammy one" goes along with alpha's "spam".
    // gamma has no tag at all and fails even the inverted test, while beta's empty tag passes.
    QTest::newRow("!=spam keeps empty tags, not missing ones")
        << QVariantMap{{"tag", "!=spam"}} << false << QStringList{"beta", "delta", "eps (old)"};
    QTest::newRow("a dot matches any character") << QVariantMap{{"name", "a.p"}} << false << QStringList{"alpha"};
    QTest::newRow("a valid pattern stays a pattern") << QVariantMap{{"name", "^(al|be)"}} << false
                                                     << QStringList{"alpha", "beta"};
    // An opening bracket alone is no valid regular expression. The filter then looks for the typed
    // characters themselves, so a user halfway through typing a name still sees matching rows.
    QTest::newRow("a typed ( is found as text") << QVariantMap{{"name", "("}} << false << QStringList{"eps (old)"};
    QTest::newRow("a typed (o is found as text") << QVariantMap{{"name", "s (o"}} << false
                                                 << QStringList{"eps (old)"};
    // The fallback to plain text works behind "!=" too. No name contains "[", so the inverted
    // search keeps all six rows.
    QTest::newRow("!= and a typed [") << QVariantMap{{"name", "!=["}} << false << all;
    QTest::newRow("letter case counts by default") << QVariantMap{{"name", "ALPHA"}} << false << QStringList{};
    // A name the source does not know still counts as a filter once it has a value, and it hides
    // every row. With an empty, invalid or null value, as in the next three cases, it hides
    // nothing.
    QTest::newRow("unknown name: role 0, which no row has") << QVariantMap{{"nope", "x"}} << false << QStringList{};
    QTest::newRow("unknown name with an empty value") << QVariantMap{{"nope", ""}} << false << all;
    QTest::newRow("unknown name with no value") << QVariantMap{{"nope", QVariant()}} << false << all;
    QTest::newRow("null is no value") << QVariantMap{{"nope", QVariant::fromValue(nullptr)}} << false << all;
}

void TestTSSortFilterProxies::multiFilter()
{
    QFETCH(QVariantMap, filter);
    QFETCH(bool, orFilter);
    QFETCH(QStringList, expected);

    ProxyTestSource source(filterRows());
    TSSortMultiFilterProxyModel proxy;
    // Attached before the source is set, so the tester also sees the proxy reset and each
    // re-filtering that follows.
    QAbstractItemModelTester tester(&proxy, Fatal);
    // classBegin and componentComplete enclose the property writes as the QML engine does when it
    // creates an object.
    proxy.classBegin();
    proxy.setSourceModel(&source);
    // Has to come before setMultiFilter: writing orFilter does not filter the rows again by
    // itself, the filter written next does.
    proxy.setOrFilter(orFilter);
    proxy.setMultiFilter(filter);
    proxy.componentComplete();
    QCOMPARE(namesOf(proxy), expected);
}

void TestTSSortFilterProxies::readBackAndLists()
{
    ProxyTestSource source(filterRows());
    TSSortMultiFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, Fatal);
    proxy.setSourceModel(&source);
    QSignalSpy changed(&proxy, &TSSortMultiFilterProxyModel::multiFilterChanged);
    QSignalSpy orChanged(&proxy, &TSSortMultiFilterProxyModel::orFilterChanged);

    // Values read back as the texts that are tested.
    proxy.setMultiFilter({{"flag", true}, {"count", 15}, {"nope", "x"}});
    // The map is rebuilt from the resolved roles, not handed back as written. Values come back as
    // text, and "nope", which has no role in the source, comes back under an empty key.
    QCOMPARE(proxy.multiFilter(), (QVariantMap{{"flag", "true"}, {"count", "15"}, {"", "x"}}));
    QCOMPARE(changed.size(), 1);
    // Every write re-filters and tells, changed or not.
    proxy.setMultiFilter({{"flag", true}});
    proxy.setMultiFilter({{"flag", true}});
    // One signal from the first write and two from the equal ones above. orFilter below differs:
    // writing the value it already has sends nothing.
    QCOMPARE(changed.size(), 3);
    QCOMPARE(namesOf(proxy), (QStringList{"alpha", "gamma"}));

    // Two maps on one role: both filters apply; read back, the first added
    // stays.
    proxy.setOrFilter(true);
    QCOMPARE(orChanged.size(), 1);
    proxy.setOrFilter(true);
    QCOMPARE(orChanged.size(), 1);
    // Two maps let one role carry two filters, which a single map cannot hold. The 7 is no map and
    // adds no filter. With OR, "15" finds delta and "50" finds eps (old).
    proxy.setMultiFilterList({QVariantMap{{"tag", "15"}}, QVariantMap{{"tag", "50"}}, QVariant(7)});
    QCOMPARE(namesOf(proxy), (QStringList{"delta", "eps (old)"}));
    // A map has room for one value per name, so the "50" filter is still applied but does not show
    // up here or in the list below.
    QCOMPARE(proxy.multiFilter(), (QVariantMap{{"tag", "15"}}));
    QCOMPARE(proxy.multiFilterList(), (QVariantList{QVariantMap{{"tag", "15"}}}));
    proxy.setOrFilter(false);
    // orFilter waits for the next re-filtering, which QML asks for.
    QCOMPARE(namesOf(proxy), (QStringList{"delta", "eps (old)"}));
    proxy.invalidate();
    // Joined with AND, a tag would need both "15" and "50" in it, and no row has such a tag.
    QCOMPARE(namesOf(proxy), QStringList{});

    // A source reset brings back the map setMultiFilter stored, not the list.
    source.reset(filterRows());
    // The last map given to setMultiFilter was flag true. The two tag filters of the list are gone
    // after the reset, from the rows and from the map read back.
    QCOMPARE(namesOf(proxy), (QStringList{"alpha", "gamma"}));
    QCOMPARE(proxy.multiFilter(), (QVariantMap{{"flag", "true"}}));

    // Without filters the proxy base's filter role and pattern apply.
    proxy.setMultiFilter({});
    // An empty map removes the flag filter; only then do the filter role and pattern of
    // QSortFilterProxyModel decide. The pattern needs at least one digit, so beta's empty tag
    // fails.
    proxy.setFilterRole(ProxyTestSource::TagRole);
    proxy.setFilterRegularExpression(QStringLiteral("^\\d+$"));
    QCOMPARE(namesOf(proxy), (QStringList{"delta", "eps (old)"}));
}

void TestTSSortFilterProxies::filtersFollowTheSource()
{
    ProxyTestSource first(filterRows());
    TSSortMultiFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, Fatal);
    // Written before any source: the names cannot be resolved yet.
    proxy.setMultiFilter({{"tag", "5"}});
    QCOMPARE(namesOf(proxy), QStringList{});
    proxy.setSourceModel(&first);
    // Setting the source is enough to resolve "tag"; the filter is not written a second time.
    QCOMPARE(namesOf(proxy), (QStringList{"delta", "eps (old)"}));

    // A reset that renumbers the roles: the filter stays on the named one.
    first.resetWithRoleNames({{ProxyTestSource::NameRole, "name"}, {ProxyTestSource::ParentNameRole, "tag"}},
                             {named("a", "x5"), named("b", "y"), named("c", "55")});
    // The name "tag" now belongs to the role that carries the parent name, the second argument of
    // named(): "x5" and "55" contain a 5, "y" does not. A filter left on the old role number would
    // look at tags these rows never set.
    QCOMPARE(namesOf(proxy), (QStringList{"a", "c"}));

    // Another source, with its own numbering.
    ProxyTestSource second({named("p", "5"), named("q", "6")});
    proxy.setSourceModel(&second);
    // With this source's own role names "tag" means the tag again, which neither row has set. The
    // reset below moves the name to the parent name, and "p" with "5" appears.
    QCOMPARE(namesOf(proxy), QStringList{});
    second.resetWithRoleNames({{ProxyTestSource::NameRole, "name"}, {ProxyTestSource::ParentNameRole, "tag"}},
                              {named("p", "5"), named("q", "6")});
    QCOMPARE(namesOf(proxy), QStringList{"p"});
    // The old source's resets no longer reach the proxy.
    QSignalSpy changed(&proxy, &TSSortMultiFilterProxyModel::multiFilterChanged);
    first.reset({});
    QCOMPARE(changed.size(), 0);
}

void TestTSSortFilterProxies::itemObject()
{
    ProxyTestSource source(filterRows());
    TSSortMultiFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    proxy.setMultiFilter({{"flag", true}});
    // The row is counted in the proxy: with flag true, row 1 is gamma, which is row 2 of the
    // source. A name without a role is left out of the map rather than added with an invalid
    // value.
    const QVariantMap some = proxy.itemObject(1, {"name", "count", "nope"});
    QCOMPARE(some, (QVariantMap{{"name", "gamma"}, {"count", qlonglong(7)}}));
    // Without a list of names the map holds one entry for each role name of the source.
    const QVariantMap all = proxy.itemObject(0);
    QCOMPARE(all.size(), source.roleNames().size());
    QCOMPARE(all.value("tag"), QVariant("spam"));
    QCOMPARE(all.value("amount").value<TSAmount>().value(), uint256_t(0));
    // One past the last row and -1 both give an empty map, so a caller may pass a row that has
    // just gone.
    QVERIFY(proxy.itemObject(proxy.rowCount()).isEmpty());
    QVERIFY(proxy.itemObject(-1).isEmpty());
}

void TestTSSortFilterProxies::layers_data()
{
    QTest::addColumn<QVariantMap>("filter");
    QTest::addColumn<QStringList>("expected");

    const QStringList all{"alpha", "beta", "gamma", "delta", "eps (old)", "zeta"};
    // Builds one inner node of the filter tree. Its elements are either leaves, maps from a role
    // name to a value, or further nodes made the same way.
    auto layer = [](const QString& type, const QVariantList& elements) {
        return QVariantMap{{"type", type}, {"filter", elements}};
    };
    QTest::newRow("empty OR at the root: every row") << layer("OR", {}) << all;
    // Only the root treats an empty OR as "no filter". Nested, it follows logic: no alternative
    // holds, so the AND around it fails for every row.
    QTest::newRow("empty OR inside an AND: no row") << layer("AND", {layer("OR", {})}) << QStringList{};
    QTest::newRow("empty AND inside an OR: every row") << layer("OR", {layer("AND", {})}) << all;
    QTest::newRow("AND of leaves") << layer("AND", {QVariantMap{{"flag", false}}, QVariantMap{{"enabled", true}}})
                                   << QStringList{"beta", "zeta"};
    QTest::newRow("OR of leaves") << layer("OR", {QVariantMap{{"name", "^a"}}, QVariantMap{{"amount", ">=100001"}}})
                                  << QStringList{"alpha", "delta"};
    // The OR finds alpha and zeta by tag and gamma by name; the flag around it then drops zeta.
    QTest::newRow("a search layer inside a type filter")
        << layer("AND", {QVariantMap{{"flag", true}},
                         layer("OR", {QVariantMap{{"tag", "spam"}}, QVariantMap{{"name", "gam"}}})})
        << QStringList{"alpha", "gamma"};
    // Elements after the number are not read. If "zzz" were, no row would be left.
    QTest::newRow("a plain number ends the list")
        << layer("AND", {QVariantMap{{"flag", true}}, 5, QVariantMap{{"name", "zzz"}}})
        << QStringList{"alpha", "gamma"};
    // The valueless leaf lets gamma pass although it has no tag; the count alone decides, with 7
    // and 5 below 10.
    QTest::newRow("a leaf without value passes every row")
        << layer("AND", {QVariantMap{{"tag", QVariant()}}, QVariantMap{{"count", "<10"}}})
        << QStringList{"gamma", "delta"};
    // The type is compared with its letter case. Read as OR, these leaves would also let beta,
    // gamma and zeta through.
    QTest::newRow("a type other than OR is AND")
        << layer("and", {QVariantMap{{"flag", true}}, QVariantMap{{"enabled", true}}}) << QStringList{"alpha"};
    // The root has to be a node. This map would filter in the flat proxy, but here it is not taken
    // as a leaf.
    QTest::newRow("a map without type and filter: every row")
        << QVariantMap{{"flag", true}, {"enabled", true}} << all;
    QTest::newRow("filter not a list: every row") << QVariantMap{{"type", "OR"}, {"filter", "x"}} << all;
    QTest::newRow("a typed ( in a leaf is found as text") << layer("AND", {QVariantMap{{"name", "("}}})
                                                          << QStringList{"eps (old)"};
}

void TestTSSortFilterProxies::layers()
{
    QFETCH(QVariantMap, filter);
    QFETCH(QStringList, expected);

    ProxyTestSource source(filterRows());
    TSSortMultiLayerFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, Fatal);
    proxy.setSourceModel(&source);
    QSignalSpy changed(&proxy, &TSSortMultiLayerFilterProxyModel::multiFilterChanged);
    proxy.setMultiFilter(filter);
    QCOMPARE(changed.size(), 1);
    // Unlike the flat proxy, this one returns the map exactly as written, with values unconverted
    // and unknown names kept.
    QCOMPARE(proxy.multiFilter(), filter);
    QCOMPARE(namesOf(proxy), expected);
}

void TestTSSortFilterProxies::layersFollowTheSource()
{
    const QVariantMap filter{{"type", "AND"}, {"filter", QVariantList{QVariantMap{{"tag", "5"}}}}};
    ProxyTestSource source(filterRows());
    TSSortMultiLayerFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, Fatal);
    proxy.setMultiFilter(filter);
    proxy.setSourceModel(&source);
    // Written before there was a source, the leaf gets its role when the source arrives. The reset
    // below gives "tag" another role, and the leaf has to follow it there.
    QCOMPARE(namesOf(proxy), (QStringList{"delta", "eps (old)"}));
    source.resetWithRoleNames({{ProxyTestSource::NameRole, "name"}, {ProxyTestSource::ParentNameRole, "tag"}},
                              {named("a", "x5"), named("b", "y")});
    QCOMPARE(namesOf(proxy), QStringList{"a"});
}

void TestTSSortFilterProxies::sameRowsAsQtsOwnProxy()
{
    // Names of a few hundred rows from a small alphabet, so that the
    // patterns below match some rows and not others, in either case.
    QRandomGenerator random(36);
    // The alphabet has no letter i, so the special reading of the Turkish letters cannot make the
    // proxies differ from Qt's.
    const QString alphabet = QStringLiteral("abcAB.x- 5");
    QList<ProxyTestRow> rows;
    for (int i = 0; i < 400; ++i) {
        QString name;
        // The upper bound is exclusive: lengths run from 0 to 6. The empty names are what the
        // pattern "^$" finds.
        const int length = random.bounded(0, 7);
        for (int c = 0; c < length; ++c)
            name.append(alphabet.at(random.bounded(alphabet.size())));
        ProxyTestRow row = named(name);
        // The filters test the tag while namesOf() reads the name. With both equal, a failed
        // comparison shows the very texts that were matched.
        row.tag = name;
        rows.append(row);
    }
    ProxyTestSource source(rows);

    // None begins with "!", "=", "<" or ">", so none can be taken for an operator, which Qt's
    // proxy does not know.
    const QStringList patterns{"a", "AB", "^b", "c$", "a.b", "\\.", "[ab]{2}", "x|5", "^$", "b+c", "(a|B)x", " ",
                               "", "-", "^[^a]*$"};
    for (const QString& pattern : patterns) {
        QSortFilterProxyModel reference;
        reference.setSourceModel(&source);
        reference.setFilterRole(ProxyTestSource::TagRole);
        reference.setFilterRegularExpression(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));

        TSSortMultiFilterProxyModel flat;
        flat.setSourceModel(&source);
        flat.setFilterCaseSensitivity(Qt::CaseInsensitive);
        flat.setMultiFilter({{"tag", pattern}});

        TSSortMultiLayerFilterProxyModel layered;
        layered.setSourceModel(&source);
        layered.setFilterCaseSensitivity(Qt::CaseInsensitive);
        layered.setMultiFilter({{"type", "AND"}, {"filter", QVariantList{QVariantMap{{"tag", pattern}}}}});

        const QStringList expected = namesOf(reference);
        // Guards the comparison itself: a pattern that matches no row or every row would let a
        // broken filter agree by chance. The empty pattern is excepted because it matches
        // everything.
        QVERIFY2((expected.size() > 0 && expected.size() < rows.size()) || pattern.isEmpty(), qPrintable(pattern));
        QCOMPARE(namesOf(flat), expected);
        QCOMPARE(namesOf(layered), expected);
    }
}

void TestTSSortFilterProxies::turkishLetters_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    // Typed on a Turkish keyboard with the caps lock on, "i" gives U+0130
    // and "I" without it gives U+0131; the language the program runs in
    // changes nothing.
    for (const char* locale : {"en_US", "tr_TR"}) {
        // Returns the data row with the locale already filled in, so that each line below adds the
        // two remaining columns. The locale is part of the row's name, which keeps the names of
        // the two rounds apart.
        auto row = [&](const char* tag) -> QTestData& {
            return QTest::addRow("%s, %s", locale, tag) << QString::fromLatin1(locale);
        };
        // Plain Unicode case folding turns neither the dotted capital nor the dotless small letter
        // into a single i, so a search that only ignores case would miss these names.
        row("capitals with a dotted I") << QStringLiteral("BİTCOİN") << QStringList{"Bitcoin"};
        row("one dotted I") << QStringLiteral("RİPPLE") << QStringList{"Ripple"};
        row("small letters with a dotless i") << QStringLiteral("bıtcoın") << QStringList{"Bitcoin"};
        row("a dotless i alone, every i") << QStringLiteral("ı") << QStringList{"Bitcoin", "Ripple", "Altın"};
        // The reading as i applies to the rows' texts as well as to the search, so a plain i finds
        // the dotless one in a name.
        row("a name with a dotless i, from a plain i") << QStringLiteral("altin") << QStringList{"Altın"};
        row("a name with a dotless i, from capitals") << QStringLiteral("ALTIN") << QStringList{"Altın"};
        row("inverted") << QStringLiteral("!=bİt") << QStringList{"Ripple", "Ethereum", "Altın"};
    }
}

void TestTSSortFilterProxies::turkishLetters()
{
    QFETCH(QString, locale);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);

    // A default-constructed QLocale is a copy of the current default, taken here before it is
    // replaced.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    // QCOMPARE leaves the function when it fails, so a plain call at the end could be skipped and
    // the Turkish locale would stay on for the tests that follow.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    ProxyTestSource source({named("Bitcoin"), named("Ripple"), named("Ethereum"), named(QStringLiteral("Altın"))});

    TSSortMultiFilterProxyModel flat;
    flat.setSourceModel(&source);
    flat.setFilterCaseSensitivity(Qt::CaseInsensitive);
    flat.setMultiFilter({{"name", search}});
    QCOMPARE(namesOf(flat), expected);

    TSSortMultiLayerFilterProxyModel layered;
    layered.setSourceModel(&source);
    layered.setFilterCaseSensitivity(Qt::CaseInsensitive);
    layered.setMultiFilter({{"type", "AND"}, {"filter", QVariantList{QVariantMap{{"name", search}}}}});
    QCOMPARE(namesOf(layered), expected);
}

void TestTSSortFilterProxies::testersWhileTheSourceChanges()
{
    // The parent name is the first letter of the name, so "r1" and "r2" share one and the second
    // sort role has to order them. The tag repeats the name for the text filters.
    auto row = [](const QString& name, bool flag, quint64 amount) {
        ProxyTestRow made = named(name, name.left(1));
        made.flag = flag;
        made.amount = TSAmount(amount);
        made.tag = name;
        return made;
    };
    ProxyTestSource source({row("m1", true, 5), row("c1", false, 7), row("x1", true, 0), row("a1", true, 9)});

    TSSortMultiFilterProxyModel flat;
    QAbstractItemModelTester flatTester(&flat, Fatal);
    flat.setSourceModel(&source);
    flat.setSortRoles({"amount"});
    flat.setSortAscending(false);
    flat.setMultiFilter({{"flag", true}});
    flat.componentComplete();

    TSSortMultiLayerFilterProxyModel layered;
    QAbstractItemModelTester layeredTester(&layered, Fatal);
    layered.setSourceModel(&source);
    layered.setSortRoles({"parentName", "name"});
    // One order per sort role, in Qt's numbering: 0 is ascending, 1 descending. Parent names run
    // upwards, and names within the same parent downwards.
    layered.setSortOrders({0, 1});
    layered.setMultiFilter({{"type", "OR"},
                            {"filter", QVariantList{QVariantMap{{"amount", ">0"}}, QVariantMap{{"tag", "^x"}}}}});
    layered.componentComplete();

    // Stacked: a text filter over the flag filter, sorted by name.
    TSSortMultiLayerFilterProxyModel stacked;
    QAbstractItemModelTester stackedTester(&stacked, Fatal);
    // The source here is the flat proxy, so a row needs flag true as well, and each change in the
    // source arrives as the flat proxy passes it on.
    stacked.setSourceModel(&flat);
    stacked.setSortRoles({"name"});
    stacked.setMultiFilter({{"type", "AND"}, {"filter", QVariantList{QVariantMap{{"tag", "!=^c"}}}}});
    stacked.componentComplete();

    source.insertAt(0, {row("b2", true, 3), row("c2", true, 1)});
    source.insertAt(3, {row("k2", false, 4), row("a3", true, 11)});
    source.append({row("z2", true, 2), row("x3", false, 0)});
    source.removeAt(0);
    source.removeAt(2, 3);
    source.removeAt(source.rowCount() - 1);
    // Row 0 is c2, whose flag goes from true to false: it has to leave the flat proxy, while its
    // amount of 1 keeps it in the layered one.
    source.change(0, row("c2", false, 1));
    // The amount of 100 is now the highest, so the row has to move to the front of the flat proxy,
    // which sorts downwards.
    source.change(1, row("q9", true, 100));
    source.setData(source.index(2, 0), "d5", ProxyTestSource::NameRole);
    source.reset({row("r1", true, 8), row("r2", false, 0), row("r3", true, 0)});
    source.insertAt(1, {row("c9", true, 6)});
    source.change(2, row("r2", true, 9));

    // The source now holds r1 with 8, c9 with 6, r2 with 9 and r3 with 0, all with flag true. The
    // stack drops c9 by its tag, and the layered proxy drops r3, whose amount is 0 and whose tag
    // has no x in front.
    QCOMPARE(namesOf(flat), (QStringList{"r2", "r1", "c9", "r3"}));
    QCOMPARE(namesOf(stacked), (QStringList{"r1", "r2", "r3"}));
    QCOMPARE(namesOf(layered), (QStringList{"c9", "r2", "r1"}));

    // Filters written while the rows are on show.
    flat.setMultiFilter({{"amount", "<9"}});
    stacked.setMultiFilter({});
    layered.setSortOrders({1, 0});
    // The stack has no filter left but still shows only what the flat proxy passes, so r2 with 9
    // is missing. The layered proxy reads the source directly and keeps it.
    QCOMPARE(namesOf(stacked), (QStringList{"c9", "r1", "r3"}));
    QCOMPARE(namesOf(layered), (QStringList{"r1", "r2", "c9"}));
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in a .cpp file, not in a header.
QTEST_GUILESS_MAIN(TestTSSortFilterProxies)
#include "tst_tssortfilterproxies.moc"
