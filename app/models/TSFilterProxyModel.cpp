/*
 * Sorts a source model's rows by several named roles, each with its own direction, and can be
 * frozen: signals stay blocked until a thaw, which announces a model reset. In a stack of proxies
 * a frozen one holds those above it through m_stacked and m_heldBySource. resolveSortRoles turns
 * role names into ids, and lessThan compares two rows id by id. It works on typed keys cached per
 * row, which are dropped when the source changes or control returns to the event loop. Where no
 * keys fit, comparison works on the raw values, so both ways must order values alike.
 */
#include "app/models/TSFilterProxyModel.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>

#include "app/core/TSAmount.h"
#include "app/models/ProxyRoles.h"
#include "shared/bigint/uint256_t.h"

namespace {

// Asks nothing of T but operator<, tried once each way; two values of which neither is less count
// as equal.
template <typename T>
TSFilterProxyModel::CompareOperatorE threeWay(const T& left, const T& right)
{
    if (left < right)
        return TSFilterProxyModel::CO_Less;
    if (right < left)
        return TSFilterProxyModel::CO_Greater;
    return TSFilterProxyModel::CO_Equal;
}

// The alternatives of TSFilterProxyModel::SortKey.
enum SortKeyKindE : size_t {
    // These serve as indices for std::in_place_index and std::get, so their order must match the
    // alternatives of the variant. Some alternatives share a C++ type, such as the two doubles, so
    // a key is picked by index and not by type.
    SK_None,
    SK_DateTime,
    SK_Double,
    SK_Bool,
    SK_Amount,
    SK_Number,
    SK_Integer,
    SK_NumericDouble,
    SK_Text,
};

} // namespace

TSFilterProxyModel::TSFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Set for the proxy base's own users; lessThan below consults neither.
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
}

TSFilterProxyModel::~TSFilterProxyModel()
{
    // The proxies stacked on this one are let go without a reset: their
    // source is going away, and the proxy base drops it for them.
    for (const QPointer<TSFilterProxyModel>& stacked : stackedCopy()) {
        if (stacked)
            stacked->releaseSilently();
    }
    detachFromSourceProxy();
}

// Ends a hold without the reset that setHeldBySource(false) would bring, and passes the release up
// the stack. A proxy that was not held returns at once, leaving its signals and the proxies above
// it as they are.
void TSFilterProxyModel::releaseSilently()
{
    if (!m_heldBySource)
        return;
    m_heldBySource = false;
    // Still frozen by its own m_updatesDisabled: its signals stay blocked and the proxies above
    // stay held.
    if (frozen())
        return;
    blockSignals(false);
    for (const QPointer<TSFilterProxyModel>& stacked : stackedCopy()) {
        if (stacked)
            stacked->releaseSilently();
    }
}

QStringList TSFilterProxyModel::sortRoles() const
{
    return m_sortRoleNames;
}

void TSFilterProxyModel::setSortRoles(const QStringList& roles)
{
    if (roles == m_sortRoleNames)
        return;
    // The names are kept even when the source does not have them yet; resolveSortRoles tries them
    // again after a source change, a source reset and componentComplete.
    m_sortRoleNames = roles;
    resolveSortRoles();
    emit sortRolesChanged();
}

QVariantList TSFilterProxyModel::sortOrders() const
{
    QVariantList orders;
    orders.reserve(m_sortOrders.size());
    for (Qt::SortOrder order : m_sortOrders)
        orders.append(int(order));
    return orders;
}

void TSFilterProxyModel::setSortOrders(const QVariantList& orders)
{
    // Converted before the comparison, so that lists differing only in how they write the same
    // directions do not cause a new sort. Any value other than Qt::DescendingOrder counts as
    // ascending.
    QList<Qt::SortOrder> converted;
    converted.reserve(orders.size());
    for (const QVariant& order : orders)
        converted.append(order.toInt() == int(Qt::DescendingOrder) ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (converted == m_sortOrders)
        return;
    m_sortOrders = converted;
    // lessThan reads the directions at each comparison, so an order worked out with the old ones
    // no longer holds.
    invalidate();
    emit sortOrdersChanged();
}

void TSFilterProxyModel::setSortAscending(bool ascending)
{
    if (ascending == m_sortAscending)
        return;
    m_sortAscending = ascending;
    sort(0, chosenOrder());
    emit sortAscendingChanged();
}

void TSFilterProxyModel::setUpdatesDisabled(bool disabled)
{
    if (disabled == m_updatesDisabled)
        return;
    // Read before the field changes: applyFrozen compares the state before with the state after to
    // tell a freeze, a thaw or no change.
    const bool wasFrozen = frozen();
    m_updatesDisabled = disabled;
    applyFrozen(wasFrozen, true);
}

// Carries out a change of the frozen state after the caller has set its flag. There are two
// reasons to be frozen, the proxy's own and the hold from below, so clearing one may change
// nothing here. `announce` says that the updatesDisabled property itself changed and its signal is
// owed.
void TSFilterProxyModel::applyFrozen(bool wasFrozen, bool announce)
{
    const bool now = frozen();
    if (now == wasFrozen) {
        // Written by QML while held from below: told once the proxy thaws.
        if (announce)
            m_unannounced = true;
        return;
    }
    if (now) {
        blockSignals(true);
        // Swallowed like every other signal while frozen, and told on the
        // thaw.
        if (announce)
            m_unannounced = true;
        for (const QPointer<TSFilterProxyModel>& stacked : stackedCopy()) {
            if (stacked)
                stacked->setHeldBySource(true);
        }
        return;
    }
    // Unblocked first, as the property signal and the reset below would otherwise be lost. If
    // updatesDisabled went on and off again during a hold, m_unannounced is still set and one
    // signal covers both changes.
    blockSignals(false);
    if (announce || m_unannounced) {
        m_unannounced = false;
        emit updatesDisabledChanged();
    }
    // While this reset runs the proxies above are still held, so they follow
    // it silently; each then thaws with a reset of its own, from rows that
    // are exact again.
    beginResetModel();
    endResetModel();
    for (const QPointer<TSFilterProxyModel>& stacked : stackedCopy()) {
        if (stacked)
            stacked->setHeldBySource(false);
    }
}

// Called by the proxy below when it freezes or thaws. The property updatesDisabled does not change
// here, so nothing is announced; applyFrozen passes the hold on to the proxies above.
void TSFilterProxyModel::setHeldBySource(bool held)
{
    if (held == m_heldBySource)
        return;
    const bool wasFrozen = frozen();
    m_heldBySource = held;
    applyFrozen(wasFrozen, false);
}

void TSFilterProxyModel::attachToSourceProxy()
{
    m_sourceProxy = qobject_cast<TSFilterProxyModel*>(sourceModel());
    if (!m_sourceProxy)
        return;
    // Joining the list is what lets the source proxy pass on later freezes and thaws; one that is
    // frozen already has to be followed at once.
    m_sourceProxy->m_stacked.append(this);
    if (m_sourceProxy->frozen())
        setHeldBySource(true);
}

// Only leaves the list and forgets the source proxy. m_heldBySource is not touched, so a caller
// that goes on using this proxy has to settle the hold itself, as setSourceModel does.
void TSFilterProxyModel::detachFromSourceProxy()
{
    if (m_sourceProxy)
        m_sourceProxy->m_stacked.removeAll(this);
    m_sourceProxy.clear();
}

void TSFilterProxyModel::setDataInRow(int row, const QString& role, const QVariant& value)
{
    const int id = roleIdOf(role.toUtf8());
    if (id < 0)
        return;
    setData(index(row, 0), value, id);
}

QVariant TSFilterProxyModel::dataFromRow(int row, const QString& role) const
{
    const int id = roleIdOf(role.toUtf8());
    if (id < 0)
        return {};
    return data(index(row, 0), id);
}

int TSFilterProxyModel::roleForName(const QString& roleName) const
{
    return roleIdOf(roleName.toUtf8());
}

void TSFilterProxyModel::defaultSort()
{
    sort(0, chosenOrder());
}

void TSFilterProxyModel::setSourceModel(QAbstractItemModel* source)
{
    if (source == sourceModel())
        return;
    disconnect(m_sourceReset);
    // Remembered because the flag is cleared before the new source is known, while the signals
    // stay blocked. The end of the method decides whether the block is lifted.
    const bool wasHeld = m_heldBySource;
    detachFromSourceProxy();
    m_heldBySource = false;

    dropSortKeys(true);
    // Connected before the base connects its own slots. Qt calls slots in the order of connection,
    // so stale keys are gone before the base reacts to the same signal and compares rows again.
    connectSourceChanges(source);
    QSortFilterProxyModel::setSourceModel(source);
    // Connected after the base, so the role names are looked up again once the base has dealt with
    // the reset.
    if (source)
        m_sourceReset = connect(source, &QAbstractItemModel::modelReset, this, &TSFilterProxyModel::resolveSortRoles);
    resolveSortRoles();

    attachToSourceProxy();
    // Let go by a frozen proxy and not taken up by a frozen one: thaw now.
    if (wasHeld && !m_heldBySource)
        applyFrozen(true, false);
}

QModelIndexList TSFilterProxyModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                          Qt::MatchFlags flags) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return {};
    // The search runs over the source's rows in the source's order; the hits are then mapped to
    // this proxy.
    const QModelIndexList found = source->match(mapToSource(start), role, value, hits, flags);
    QModelIndexList mapped;
    mapped.reserve(found.size());
    for (const QModelIndex& index : found)
        mapped.append(mapFromSource(index));
    return mapped;
}

QList<int> TSFilterProxyModel::numRoles() const
{
    return proxyroles::numRolesOf(sourceModel());
}

QList<int> TSFilterProxyModel::boolRoles() const
{
    return proxyroles::boolRolesOf(sourceModel());
}

QList<int> TSFilterProxyModel::dateTimeRoles() const
{
    return proxyroles::dateTimeRolesOf(sourceModel());
}

void TSFilterProxyModel::classBegin() {}

void TSFilterProxyModel::componentComplete()
{
    // Looked up again at the end of the QML set-up, as the sort roles and the source may be
    // assigned in either order.
    resolveSortRoles();
    if (dynamicSortFilter())
        sort(0, chosenOrder());
}

// Splits a leading operator off `text` and returns it; the operand stays in `text`, trimmed. For
// example "<= 5" gives CO_LessOrEqual and leaves "5". Text without an operator comes back
// unchanged with CO_Equal, and a single '!' gives CO_Not with the text untouched.
TSFilterProxyModel::CompareOperatorE TSFilterProxyModel::checkRegex(QString& text) const
{
    if (text.isEmpty())
        return CO_Equal;
    const QChar first = text.at(0);
    if (first.unicode() > 255)
        return CO_Equal;
    switch (first.toLatin1()) {
    case '!':
        if (text.size() > 1 && text.at(1) == QLatin1Char('=')) {
            text = text.mid(2).trimmed();
            return CO_NotEqual;
        }
        return CO_Not;
    case '<':
    case '>': {
        const bool less = first == QLatin1Char('<');
        text = text.mid(1).trimmed();
        // Tested after trimming, so "> = 5" reads the same as ">=5".
        if (text.startsWith(QLatin1Char('='))) {
            text = text.mid(1).trimmed();
            return less ? CO_LessOrEqual : CO_GreaterOrEqual;
        }
        return less ? CO_Less : CO_Greater;
    }
    case '=':
        text = text.mid(1).trimmed();
        return CO_Equal;
    default:
        return CO_Equal;
    }
}

// The type of the left value alone chooses how both are compared; the right one is converted to
// it. Any change to these tests has to be made in sortKeyOf and compareKeys too, or cached and
// uncached comparisons would disagree within one sort.
TSFilterProxyModel::CompareOperatorE TSFilterProxyModel::comparison(const QVariant& left, const QVariant& right,
                                                                    int role) const
{
    // A missing value sorts below every present one, and two missing values are equal.
    if (!left.isValid() || !right.isValid()) {
        if (left.isValid() == right.isValid())
            return CO_Equal;
        return left.isValid() ? CO_Greater : CO_Less;
    }
    // Floating point values are caught before the numeric tests below, where the conversion to
    // qlonglong would turn 1.2 and 1.4 both into 1.
    switch (left.typeId()) {
    case QMetaType::QDateTime:
        return threeWay(left.toDateTime(), right.toDateTime());
    case QMetaType::Double:
    case QMetaType::Float:
        // A NaN is neither less nor greater, so it compares equal.
        return threeWay(left.toDouble(), right.toDouble());
    case QMetaType::Bool:
        return threeWay(left.toBool(), right.toBool());
    default:
        break;
    }
    if (numRoles().contains(role)) {
        if (left.canConvert<TSAmount>())
            return threeWay(left.value<TSAmount>().value(), right.value<TSAmount>().value());
        if (left.canConvert<uint256_t>())
            return threeWay(left.value<uint256_t>(), right.value<uint256_t>());
        // Integers are compared as integers because a double is exact only up to 2^53:
        // 9007199254740992 and 9007199254740993 would come out equal.
        if (left.canConvert<qlonglong>())
            return threeWay(left.toLongLong(), right.toLongLong());
        return threeWay(left.toDouble(), right.toDouble());
    }
    // Code unit by code unit, letter case counting: the order is the same in
    // every locale and for every sortCaseSensitivity.
    const int order = QString::compare(left.toString(), right.toString(), Qt::CaseSensitive);
    return order < 0 ? CO_Less : order > 0 ? CO_Greater : CO_Equal;
}

bool TSFilterProxyModel::lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const
{
    // The rows' own model when it is the one keyed: the base's source is a
    // bindable property, which costs a look at the bindings being evaluated
    // at each of a sort's n log2(n) comparisons.
    const QAbstractItemModel* source =
        m_sortKeySource && sourceLeft.model() == m_sortKeySource ? m_sortKeySource : sourceModel();
    if (!source)
        return false;
    // Without resolved sort roles the base's single sortRole() is used, as a list of one.
    const int single = sortRole();
    const int* roles = m_sortRoles.isEmpty() ? &single : m_sortRoles.constData();
    const qsizetype count = m_sortRoles.isEmpty() ? 1 : m_sortRoles.size();
    const SortKey* left = nullptr;
    const SortKey* right = nullptr;
    if (prepareSortKeys(source, roles, count)) {
        const qsizetype leftAt = sortKeysAt(sourceLeft);
        const qsizetype rightAt = leftAt < 0 ? -1 : sortKeysAt(sourceRight);
        // Taken once both are read: reading a row may move the keys.
        if (rightAt >= 0) {
            left = m_sortKeys.data() + leftAt;
            right = m_sortKeys.data() + rightAt;
        }
    }
    const bool baseDescending = sortOrder() == Qt::DescendingOrder;
    // The first role in which the rows differ decides; later ones only break ties. Keys are used
    // only if both hold the same kind, since compareKeys cannot compare across kinds; otherwise
    // the raw values are read from the source.
    for (qsizetype i = 0; i < count; ++i) {
        const int role = roles[i];
        const CompareOperatorE result =
            right && left[i].index() == right[i].index()
                ? compareKeys(left[i], right[i])
                : comparison(source->data(sourceLeft, role), source->data(sourceRight, role), role);
        if (result == CO_Equal)
            continue;
        Qt::SortOrder direction = sortOrder();
        // Roles beyond the end of the list take the first direction: with three roles and the
        // orders descending, ascending, the third role is descending.
        if (!m_sortOrders.isEmpty())
            direction = i < m_sortOrders.size() ? m_sortOrders.at(i) : m_sortOrders.first();
        // The proxy base reverses everything in descending order; a role's
        // own direction is applied on top of that, so undo it first.
        return ((result == CO_Greater) == baseDescending) != (direction == Qt::DescendingOrder);
    }
    // Rows equal in every role: neither comes before the other, as a sort requires of its
    // comparison.
    return false;
}

// Turns a value into the form in which it is compared, so the costly QVariant conversions happen
// once per row and role and not at each comparison. `numeric` tells whether the role is among
// numRoles().
TSFilterProxyModel::SortKey TSFilterProxyModel::sortKeyOf(const QVariant& value, bool numeric)
{
    // The same tests in the same order as comparison()'s on its left value.
    if (!value.isValid())
        return SortKey();
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return SortKey(std::in_place_index<SK_DateTime>, value.toDateTime().toMSecsSinceEpoch());
    case QMetaType::Double:
    case QMetaType::Float:
        return SortKey(std::in_place_index<SK_Double>, value.toDouble());
    case QMetaType::Bool:
        return SortKey(std::in_place_index<SK_Bool>, value.toBool());
    default:
        break;
    }
    if (numeric) {
        if (value.canConvert<TSAmount>())
            return SortKey(std::in_place_index<SK_Amount>, value.value<TSAmount>().value());
        if (value.canConvert<uint256_t>())
            return SortKey(std::in_place_index<SK_Number>, value.value<uint256_t>());
        if (value.canConvert<qlonglong>())
            return SortKey(std::in_place_index<SK_Integer>, value.toLongLong());
        return SortKey(std::in_place_index<SK_NumericDouble>, value.toDouble());
    }
    return SortKey(std::in_place_index<SK_Text>, value.toString());
}

// Both keys must be of the same kind: std::get on the right key throws if it holds another
// alternative. Two SK_None keys, from missing values, end in the default branch as equal.
TSFilterProxyModel::CompareOperatorE TSFilterProxyModel::compareKeys(const SortKey& left, const SortKey& right)
{
    switch (left.index()) {
    case SK_DateTime:
        return threeWay(std::get<SK_DateTime>(left), std::get<SK_DateTime>(right));
    case SK_Double:
        return threeWay(std::get<SK_Double>(left), std::get<SK_Double>(right));
    case SK_Bool:
        return threeWay(std::get<SK_Bool>(left), std::get<SK_Bool>(right));
    case SK_Amount:
        return threeWay(std::get<SK_Amount>(left), std::get<SK_Amount>(right));
    case SK_Number:
        return threeWay(std::get<SK_Number>(left), std::get<SK_Number>(right));
    case SK_Integer:
        return threeWay(std::get<SK_Integer>(left), std::get<SK_Integer>(right));
    case SK_NumericDouble:
        return threeWay(std::get<SK_NumericDouble>(left), std::get<SK_NumericDouble>(right));
    case SK_Text: {
        const int order = QString::compare(std::get<SK_Text>(left), std::get<SK_Text>(right), Qt::CaseSensitive);
        return order < 0 ? CO_Less : order > 0 ? CO_Greater : CO_Equal;
    }
    default:
        return CO_Equal;
    }
}

// Makes the key cache ready for these roles and returns false only without a source. If the cache
// is already for the same roles in the same order, it is kept. Otherwise it starts empty, and
// sortKeysAt fills in a row when it is first compared.
bool TSFilterProxyModel::prepareSortKeys(const QAbstractItemModel* source, const int* roles, qsizetype count) const
{
    if (!source)
        return false;
    if (!m_sortKeyRoles.isEmpty() && m_sortKeyRoles.size() == count
        && std::equal(roles, roles + count, m_sortKeyRoles.cbegin()))
        return true;
    m_sortKeyRoles = QList<int>(roles, roles + count);
    m_sortKeyNumRoles = numRoles();
    // A list's rows have no parent: asking each index for it, twice a
    // comparison, costs a call into the source every time.
    m_sortKeysOfList = qobject_cast<const QAbstractListModel*>(source) != nullptr;
    m_sortKeySource = source;
    m_sortKeys.clear();
    m_sortKeyAt.assign(static_cast<size_t>(std::max(source->rowCount(), 0)), -1);
    if (!m_sortKeysReleaseQueued) {
        m_sortKeysReleaseQueued = true;
        // Runs once control is back in the event loop, so the keys last through the sort under way
        // but do not hold memory afterwards. The flag spares a timer for each new preparation.
        QTimer::singleShot(0, this, [this] { dropSortKeys(true); });
    }
    return true;
}

// Returns where the row's keys start in m_sortKeys, reading them if needed, or -1 if the row
// cannot be keyed. With two roles, the first row read gets offset 0 and the next one 2, whatever
// their row numbers. A negative row becomes a huge size_t and fails the range test.
qsizetype TSFilterProxyModel::sortKeysAt(const QModelIndex& index) const
{
    // Keyed by row: the rows of a list, in the column the keys were read
    // from.
    const size_t row = static_cast<size_t>(index.row());
    if (index.column() != 0 || row >= m_sortKeyAt.size() || (!m_sortKeysOfList && index.parent().isValid()))
        return -1;
    qsizetype& at = m_sortKeyAt[row];
    if (at < 0) {
        at = static_cast<qsizetype>(m_sortKeys.size());
        for (const int role : std::as_const(m_sortKeyRoles))
            m_sortKeys.push_back(sortKeyOf(index.data(role), m_sortKeyNumRoles.contains(role)));
    }
    return at;
}

// Empty m_sortKeyRoles mark the cache as unusable, so the next prepareSortKeys starts afresh.
// Without `release` the buffers keep their capacity for the next sort.
void TSFilterProxyModel::dropSortKeys(bool release) const
{
    m_sortKeySource = nullptr;
    m_sortKeyRoles.clear();
    m_sortKeys.clear();
    if (!release)
        return;
    m_sortKeyNumRoles.clear();
    // Swapped with an empty vector because clear() alone would keep the memory.
    std::vector<SortKey>().swap(m_sortKeys);
    std::vector<qsizetype>().swap(m_sortKeyAt);
    m_sortKeysReleaseQueued = false;
}

// Marks only the changed rows as unread. Their old keys stay in m_sortKeys unused and new ones are
// appended: with two roles and three rows read, a changed row's next keys start at offset 6.
void TSFilterProxyModel::dropSortKeysOfRows(const QModelIndex& topLeft, const QModelIndex& bottomRight) const
{
    if (m_sortKeyRoles.isEmpty())
        return;
    // Keys are kept by top-level row number, so a change under a parent or without a valid row
    // cannot be matched to entries; everything is dropped.
    if (topLeft.parent().isValid() || topLeft.row() < 0) {
        dropSortKeys(false);
        return;
    }
    const size_t end = std::min(m_sortKeyAt.size(), static_cast<size_t>(bottomRight.row()) + 1);
    for (size_t row = static_cast<size_t>(topLeft.row()); row < end; ++row)
        m_sortKeyAt[row] = -1;
}

void TSFilterProxyModel::connectSourceChanges(QAbstractItemModel* source)
{
    // The old source may live on, and its signals must no longer drop keys that belong to the new
    // one.
    for (const QMetaObject::Connection& connection : std::as_const(m_sourceChanges))
        disconnect(connection);
    m_sourceChanges.clear();
    if (!source)
        return;
    // Rows that moved, came or went renumber the rows after them; a changed
    // row's keys are read again.
    const auto dropAll = [this] { dropSortKeys(false); };
    m_sourceChanges = {
        connect(source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    dropSortKeysOfRows(topLeft, bottomRight);
                }),
        connect(source, &QAbstractItemModel::rowsInserted, this, dropAll),
        connect(source, &QAbstractItemModel::rowsRemoved, this, dropAll),
        connect(source, &QAbstractItemModel::rowsMoved, this, dropAll),
        connect(source, &QAbstractItemModel::columnsInserted, this, dropAll),
        connect(source, &QAbstractItemModel::columnsRemoved, this, dropAll),
        connect(source, &QAbstractItemModel::columnsMoved, this, dropAll),
        connect(source, &QAbstractItemModel::layoutChanged, this, dropAll),
        connect(source, &QAbstractItemModel::modelReset, this, dropAll),
    };
}

int TSFilterProxyModel::roleIdOf(const QByteArray& name) const
{
    return proxyroles::roleNamed(roleNames(), QString::fromUtf8(name));
}

// Names the model does not know are left out, and the rest keep their order. The rows are sorted
// again only if the ids differ, so repeated calls after resets cost little.
void TSFilterProxyModel::resolveSortRoles()
{
    QList<int> ids;
    for (const QString& name : std::as_const(m_sortRoleNames)) {
        const int id = roleIdOf(name.toUtf8());
        if (id >= 0)
            ids.append(id);
    }
    if (ids == m_sortRoles)
        return;
    m_sortRoles = ids;
    invalidate();
}
