/*
 * Decides which source rows two proxies show, by comparing a row's role values with filter texts.
 * One proxy holds a flat set of role and text pairs joined by a single AND or OR; the other holds
 * nested layers, each with its own. Both turn role names into ids against the current source, so
 * they resolve their filter again when the source is replaced or reset. Each row then goes through
 * filterAcceptsRow to the shared TSFilterRowTest, which picks a boolean, date, number or text
 * comparison and caches role lists and compiled patterns. Those caches are cleared before the rows
 * are filtered again.
 */
#include "app/models/TSSortFilterProxies.h"

#include <QDateTime>

#include <algorithm>

#include "app/core/TSAmount.h"
#include "shared/bigint/uint256_t.h"

namespace {

using Op = TSFilterProxyModel::CompareOperatorE;

// A filter value as the text the row test reads: booleans as "true" or
// "false", numbers in decimal, nothing (undefined, null) as "".
QString filterText(const QVariant& value)
{
    // JavaScript null arrives as a valid variant of type Nullptr, hence the separate test. The
    // empty text returned here makes the row test accept every row, so an undefined value switches
    // its filter off.
    if (!value.isValid() || value.isNull() || value.typeId() == QMetaType::Nullptr)
        return {};
    return value.toString();
}

template <typename T>
bool compareWith(Op op, const T& value, const T& against)
{
    switch (op) {
    case Op::CO_Less:
        return value < against;
    case Op::CO_LessOrEqual:
        return value <= against;
    case Op::CO_Greater:
        return value > against;
    case Op::CO_GreaterOrEqual:
        return value >= against;
    case Op::CO_Equal:
        return value == against;
    case Op::CO_NotEqual:
        return value != against;
    // Has no comparison of its own and falls out to false, so no row passes.
    case Op::CO_Not:
        break;
    }
    return false;
}

// The lowest role id named `name`, 0 (the display role) when none is.
int filterRoleId(const QHash<int, QByteArray>& roleNames, const QString& name)
{
    const QByteArray wanted = name.toUtf8();
    // A hash is walked in no fixed order. Keeping the lowest id makes the choice repeatable when
    // names repeat: with 258 and 260 both carrying the name, 258 is taken.
    int found = -1;
    for (auto it = roleNames.cbegin(); it != roleNames.cend(); ++it) {
        if (it.value() == wanted && (found < 0 || it.key() < found))
            found = it.key();
    }
    return found < 0 ? 0 : found;
}

bool isList(const QVariant& value)
{
    return value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList;
}

} // namespace

QString SearchFolded(QString text)
{
    const auto turkish = [](QChar c) { return c.unicode() == 0x130 || c.unicode() == 0x131; };
    // Read through constant iterators: most texts hold neither letter and
    // keep the storage they share.
    const auto first = std::find_if(text.cbegin(), text.cend(), turkish);
    if (first == text.cend())
        return text;
    // Taken before data(), which may move the text to storage of its own and leave the iterator
    // pointing into the old one.
    const qsizetype from = first - text.cbegin();
    QChar* letters = text.data();
    for (qsizetype i = from; i < text.size(); ++i) {
        if (turkish(letters[i]))
            letters[i] = QLatin1Char('i');
    }
    return text;
}

// --- The row test both proxies share ---

void TSFilterRowTest::clear()
{
    // Dropping the source pointer along with the lists makes the next tested row read the roles
    // again. A reset model keeps its address, so the pointer alone would not show that its roles
    // changed.
    m_patterns[0].clear();
    m_patterns[1].clear();
    m_rolesSource.clear();
    m_numRoles.clear();
    m_dateTimeRoles.clear();
}

void TSFilterRowTest::readRoles(const TSFilterProxyModel& proxy) const
{
    // A source that went is no source of the lists held: the pointer is
    // then null and differs from the proxy's new one.
    const QAbstractItemModel* source = proxy.sourceModel();
    // A null source never counts as already read, since null is also what the pointer holds after
    // clear().
    if (m_rolesSource == source && source != nullptr)
        return;
    m_rolesSource = source;
    m_numRoles = proxy.numRoles();
    m_dateTimeRoles = proxy.dateTimeRoles();
}

// The order of the tests decides: empty text passes, a missing value fails, a boolean value is
// compared as one whatever lists its role is in, then come date roles, number roles and finally
// text.
bool TSFilterRowTest::accept(const TSFilterProxyModel& proxy, const QModelIndex& sourceIndex, int role,
                             QString text) const
{
    if (text.isEmpty())
        return true;
    const QAbstractItemModel* source = proxy.sourceModel();
    if (!source || !sourceIndex.isValid())
        return false;
    const QVariant value = source->data(sourceIndex, role);
    if (!value.isValid())
        return false;
    // Any text other than exactly "true" asks for false.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() == (text == QLatin1String("true"));

    readRoles(proxy);
    if (m_dateTimeRoles.contains(role)) {
        const Op op = proxy.checkRegex(text);
        // The word is resolved for each row tested, so it means the time of filtering; rows are
        // not tested again merely because time passes. Written times use dots between hours,
        // minutes and seconds.
        const QDateTime against = text == QLatin1String("currentDateTime")
                                      ? QDateTime::currentDateTime()
                                      : QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH.mm.ss"));
        return compareWith(op, value.toDateTime(), against);
    }

    if (m_numRoles.contains(role)) {
        const Op op = proxy.checkRegex(text);
        // A fraction would convert to a 64-bit integer too, and lose itself:
        // 0.5 is above 0.
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            return compareWith(op, value.toDouble(), text.toDouble());
        // The 256-bit forms are tried before the 64-bit integer, so that a value too large for 64
        // bits is compared whole.
        if (value.canConvert<TSAmount>())
            return compareWith(op, value.value<TSAmount>().value(), uint256_t(text.toStdString()));
        if (value.canConvert<uint256_t>())
            return compareWith(op, value.value<uint256_t>(), uint256_t(text.toStdString()));
        if (value.canConvert<qlonglong>())
            return compareWith(op, value.toLongLong(), text.toLongLong());
        return compareWith(op, value.toDouble(), text.toDouble());
    }

    const bool caseInsensitive = proxy.filterCaseSensitivity() == Qt::CaseInsensitive;
    const patternS& compiled = pattern(text, caseInsensitive);
    QString subject =
        value.typeId() == QMetaType::QString ? *static_cast<const QString*>(value.constData()) : value.toString();
    // The pattern was folded under the same condition; folding only one side would lose matches on
    // the two Turkish letters.
    if (caseInsensitive)
        subject = SearchFolded(std::move(subject));
    // For "!=abc" the row "xabc" matches and is inverted, so true != true rejects it, while "xyz"
    // passes. A bare "!=" leaves an empty pattern, which matches every text, so no row passes.
    return compiled.expression.match(subject).hasMatch() != compiled.inverted;
}

// The reference points into the cache and holds only until the next call, which may insert or
// clear.
const TSFilterRowTest::patternS& TSFilterRowTest::pattern(const QString& text, bool caseInsensitive) const
{
    // Case-sensitive and case-insensitive filters have separate caches, because the same text
    // compiles to a different expression in each.
    QHash<QString, patternS>& patterns = m_patterns[caseInsensitive ? 1 : 0];
    auto it = patterns.find(text);
    if (it == patterns.end()) {
        // A pattern typed letter by letter into the proxy base's filter adds
        // one entry per letter between two filter writes.
        if (patterns.size() >= 64)
            patterns.clear();
        // The prefix is cut off before compiling, but the cache key stays the full text, so "abc"
        // and "!=abc" are separate entries.
        const bool inverted = text.startsWith(QLatin1String("!="));
        const QString written = inverted ? text.mid(2) : text;
        const QString wanted = caseInsensitive ? SearchFolded(written) : written;
        const auto options =
            caseInsensitive ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption;
        QRegularExpression expression(wanted, options);
        // Someone typing a search rarely means a pattern; one that does not
        // compile ("(", "[a") is what they typed, to be found as such.
        if (!expression.isValid())
            expression = QRegularExpression(QRegularExpression::escape(wanted), options);
        it = patterns.insert(text, patternS{expression, inverted});
    }
    return it.value();
}

// --- TSSortMultiFilterProxyModel ---

TSSortMultiFilterProxyModel::TSSortMultiFilterProxyModel(QObject* parent) : TSFilterProxyModel(parent) {}

TSSortMultiFilterProxyModel::~TSSortMultiFilterProxyModel()
{
    // The source can outlive this proxy, and a reset arriving while the base classes are torn down
    // must not reach a slot whose members are gone.
    disconnect(m_sourceResetConnection);
}

void TSSortMultiFilterProxyModel::setSourceModel(QAbstractItemModel* source)
{
    if (source == sourceModel())
        return;
    disconnect(m_sourceResetConnection);
    TSFilterProxyModel::setSourceModel(source);
    if (!source)
        return;
    // Applied after the base has the new source, because roleNames() is what turns the filter's
    // names into ids.
    setMultiFilter(m_filterMap);
    m_sourceResetConnection =
        connect(source, &QAbstractItemModel::modelReset, this, &TSSortMultiFilterProxyModel::onSourceModelReset);
}

void TSSortMultiFilterProxyModel::onSourceModelReset()
{
    setMultiFilter(m_filterMap);
}

QVariantMap TSSortMultiFilterProxyModel::multiFilter() const
{
    // Built from the resolved filters, so values come back as texts (true as "true"), and a name
    // the source did not know comes back under the name of role 0.
    QVariantMap read;
    const QHash<int, QByteArray> names = roleNames();
    // For one role the text added first comes last, and so stays.
    for (auto it = m_roleFilters.cbegin(); it != m_roleFilters.cend(); ++it)
        read.insert(QString::fromUtf8(names.value(it.key())), it.value());
    return read;
}

// Taken by value on purpose: the source handlers pass m_filterMap itself, and a reference would be
// emptied by the clear() below before it was read.
void TSSortMultiFilterProxyModel::setMultiFilter(QVariantMap filter)
{
    m_filterMap.clear();
    m_roleFilters.clear();
    addMultiFilter(filter);
    // invalidateFilter tests rows at once, so the caches have to be emptied before it; the signal
    // follows when the new filter is in force.
    m_rowTest.clear();
    invalidateFilter();
    emit multiFilterChanged();
}

QVariantList TSSortMultiFilterProxyModel::multiFilterList() const
{
    return {multiFilter()};
}

void TSSortMultiFilterProxyModel::setMultiFilterList(const QVariantList& filters)
{
    m_roleFilters.clear();
    // The maps are flattened into one set of pairs, which lets several of them name the same role
    // with different texts. Entries that are not maps are ignored.
    for (const QVariant& filter : filters) {
        if (filter.typeId() == QMetaType::QVariantMap)
            addFilterPairs(filter.toMap());
    }
    m_rowTest.clear();
    invalidateFilter();
    emit multiFilterChanged();
}

void TSSortMultiFilterProxyModel::setOrFilter(bool orFilter)
{
    if (orFilter == m_orFilter)
        return;
    m_orFilter = orFilter;
    emit orFilterChanged();
}

void TSSortMultiFilterProxyModel::addMultiFilter(const QVariantMap& filter)
{
    // The names are kept beside the resolved ids, because ids belong to one source and have to be
    // looked up again for the next.
    for (auto it = filter.cbegin(); it != filter.cend(); ++it)
        m_filterMap.insert(it.key(), it.value());
    addFilterPairs(filter);
}

void TSSortMultiFilterProxyModel::addFilterPairs(const QVariantMap& filter)
{
    const QHash<int, QByteArray> names = roleNames();
    for (auto it = filter.cbegin(); it != filter.cend(); ++it)
        m_roleFilters.insert(filterRoleId(names, it.key()), filterText(it.value()));
}

QVariantMap TSSortMultiFilterProxyModel::itemObject(int row, QStringList rolesFilter) const
{
    // A row outside the proxy gives an empty map; an empty rolesFilter means every role.
    if (row < 0 || row >= rowCount())
        return {};
    QVariantMap item;
    const QModelIndex at = index(row, 0);
    const QHash<int, QByteArray> names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        const QString name = QString::fromUtf8(it.value());
        if (rolesFilter.isEmpty() || rolesFilter.contains(name))
            item.insert(name, data(at, it.key()));
    }
    return item;
}

QVariantMap TSSortMultiFilterProxyModel::itemObject(int row) const
{
    return itemObject(row, {});
}

bool TSSortMultiFilterProxyModel::acceptRow(int sourceRow, const QModelIndex& sourceParent, int role,
                                            const QString& text) const
{
    if (text.isEmpty())
        return true;
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    return m_rowTest.accept(*this, source->index(sourceRow, 0, sourceParent), role, text);
}

bool TSSortMultiFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!sourceModel())
        return false;
    // With no role filters set, the proxy's ordinary filter role and pattern decide.
    if (m_roleFilters.isEmpty())
        return acceptRow(sourceRow, sourceParent, filterRole(), filterRegularExpression().pattern());
    for (auto it = m_roleFilters.cbegin(); it != m_roleFilters.cend(); ++it) {
        const bool passed = acceptRow(sourceRow, sourceParent, it.key(), it.value());
        // Stops at the first result that settles the matter: a failure under AND, a pass under OR.
        // If none does, AND accepts and OR rejects. An empty text counts as a pass, so under OR it
        // lets every row in.
        if (passed == m_orFilter)
            return passed;
    }
    return !m_orFilter;
}

// --- TSSortMultiLayerFilterProxyModel ---

TSSortMultiLayerFilterProxyModel::TSSortMultiLayerFilterProxyModel(QObject* parent) : TSFilterProxyModel(parent)
{
    qRegisterMetaType<FilterData>("TSSortMultiLayerFilterProxyModel::FilterData");
}

TSSortMultiLayerFilterProxyModel::~TSSortMultiLayerFilterProxyModel()
{
    disconnect(m_sourceResetConnection);
}

void TSSortMultiLayerFilterProxyModel::setSourceModel(QAbstractItemModel* source)
{
    if (source == sourceModel())
        return;
    disconnect(m_sourceResetConnection);
    // The filter is read against the new source's roles before the proxy
    // base maps its rows, so that they are filtered as they are mapped:
    // mapped whole and then filtered, the rows that fail are taken out one
    // gap at a time, each gap moving the rows after it (over 100,000 rows
    // with every tenth failing, more than a second).
    if (source) {
        // Asks the source itself for its names, since roleNames() of the proxy still answers for
        // the previous source here.
        m_rootFilter = filterValue(m_filterMap, source->roleNames());
        m_rowTest.clear();
    }
    TSFilterProxyModel::setSourceModel(source);
    if (!source)
        return;
    setMultiFilter(m_filterMap);
    m_sourceResetConnection = connect(source, &QAbstractItemModel::modelReset, this,
                                      &TSSortMultiLayerFilterProxyModel::onSourceModelReset);
}

void TSSortMultiLayerFilterProxyModel::onSourceModelReset()
{
    setMultiFilter(m_filterMap);
}

void TSSortMultiLayerFilterProxyModel::setMultiFilter(const QVariantMap& filter)
{
    m_filterMap = filter;
    // The whole tree is rebuilt from the stored map, so role ids from an earlier source do not
    // linger in nested layers.
    m_rootFilter = filterValue(filter, roleNames());
    m_rowTest.clear();
    invalidateFilter();
    emit multiFilterChanged();
}

TSSortMultiLayerFilterProxyModel::FilterData
TSSortMultiLayerFilterProxyModel::filterValue(const QVariant& value, const QHash<int, QByteArray>& roleNames) const
{
    FilterData layer;
    if (value.typeId() != QMetaType::QVariantMap)
        return layer;
    const QVariantMap map = value.toMap();
    const auto type = map.constFind(QStringLiteral("type"));
    const auto elements = map.constFind(QStringLiteral("filter"));
    // A map lacking either key, or whose "filter" is no list, gives a layer without elements. At
    // the root that hands the decision to the ordinary filter.
    if (type == map.cend() || elements == map.cend() || !isList(elements.value()))
        return layer;
    // Only the exact text "OR" selects OR; anything else, "or" included, means AND.
    layer.isOr = type.value().toString() == QLatin1String("OR");
    const QVariantList list = elements.value().toList();
    for (const QVariant& element : list) {
        // The first element that is not a map ends the layer: those before it count, those after
        // it are not read.
        if (element.typeId() != QMetaType::QVariantMap)
            break;
        const QVariantMap entry = element.toMap();
        // One key makes a leaf, any other count a nested layer. In {type: "OR", filter: [{name:
        // "abc"}, {type: "AND", filter: [...]}]} the first element is a role test and the second
        // is resolved by recursion.
        if (entry.size() == 1) {
            QMap<int, QString> leaf;
            leaf.insert(filterRoleId(roleNames, entry.firstKey()), filterText(entry.first()));
            layer.filters.append(QVariant::fromValue(leaf));
        } else {
            layer.filters.append(QVariant::fromValue(filterValue(element, roleNames)));
        }
    }
    return layer;
}

bool TSSortMultiLayerFilterProxyModel::acceptFilter(const FilterData& layer, const QModelIndex& sourceIndex) const
{
    for (const QVariant& element : layer.filters) {
        bool passed = false;
        // The list mixes layers and leaves, and the stored type is what tells them apart, so
        // filterValue and this test must use the same two types.
        if (element.metaType() == QMetaType::fromType<FilterData>()) {
            passed = acceptFilter(element.value<FilterData>(), sourceIndex);
        } else {
            const auto leaf = element.value<QMap<int, QString>>();
            passed = leaf.isEmpty() || acceptRow(sourceIndex, leaf.firstKey(), leaf.first());
        }
        // An OR layer ends at its first pass and an AND layer at its first failure, so elements
        // after that are not evaluated for this row.
        if (passed == layer.isOr)
            return passed;
    }
    // Empty, or every element tested: an AND layer passed, an OR layer failed.
    return !layer.isOr;
}

bool TSSortMultiLayerFilterProxyModel::acceptRow(const QModelIndex& sourceIndex, int role, const QString& text) const
{
    return m_rowTest.accept(*this, sourceIndex, role, text);
}

bool TSSortMultiLayerFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const QModelIndex sourceIndex = source->index(sourceRow, 0, sourceParent);
    if (!sourceIndex.isValid())
        return false;
    // An empty root is not evaluated as a layer, even one marked OR, which would reject every row;
    // the ordinary filter role and pattern are used instead.
    if (!m_rootFilter.filters.isEmpty())
        return acceptFilter(m_rootFilter, sourceIndex);
    return acceptRow(sourceIndex, filterRole(), filterRegularExpression().pattern());
}
