#include "app/models/TSFilterProxyModel.h"

#include <QDateTime>

#include "app/core/TSAmount.h"
#include "app/models/ProxyRoles.h"
#include "shared/bigint/uint256_t.h"

namespace {

template <typename T>
TSFilterProxyModel::CompareOperatorE threeWay(const T& left, const T& right)
{
    if (left < right)
        return TSFilterProxyModel::CO_Less;
    if (right < left)
        return TSFilterProxyModel::CO_Greater;
    return TSFilterProxyModel::CO_Equal;
}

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

void TSFilterProxyModel::releaseSilently()
{
    if (!m_heldBySource)
        return;
    m_heldBySource = false;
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
    QList<Qt::SortOrder> converted;
    converted.reserve(orders.size());
    for (const QVariant& order : orders)
        converted.append(order.toInt() == int(Qt::DescendingOrder) ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (converted == m_sortOrders)
        return;
    m_sortOrders = converted;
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
    const bool wasFrozen = frozen();
    m_updatesDisabled = disabled;
    applyFrozen(wasFrozen, true);
}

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
    m_sourceProxy->m_stacked.append(this);
    if (m_sourceProxy->frozen())
        setHeldBySource(true);
}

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
    const bool wasHeld = m_heldBySource;
    detachFromSourceProxy();
    m_heldBySource = false;

    QSortFilterProxyModel::setSourceModel(source);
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
    resolveSortRoles();
    if (dynamicSortFilter())
        sort(0, chosenOrder());
}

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

TSFilterProxyModel::CompareOperatorE TSFilterProxyModel::comparison(const QVariant& left, const QVariant& right,
                                                                    int role) const
{
    if (!left.isValid() || !right.isValid()) {
        if (left.isValid() == right.isValid())
            return CO_Equal;
        return left.isValid() ? CO_Greater : CO_Less;
    }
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
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const QList<int> roles = m_sortRoles.isEmpty() ? QList<int>{sortRole()} : m_sortRoles;
    const bool baseDescending = sortOrder() == Qt::DescendingOrder;
    for (qsizetype i = 0; i < roles.size(); ++i) {
        const int role = roles.at(i);
        const CompareOperatorE result =
            comparison(source->data(sourceLeft, role), source->data(sourceRight, role), role);
        if (result == CO_Equal)
            continue;
        Qt::SortOrder direction = sortOrder();
        if (!m_sortOrders.isEmpty())
            direction = i < m_sortOrders.size() ? m_sortOrders.at(i) : m_sortOrders.first();
        // The proxy base reverses everything in descending order; a role's
        // own direction is applied on top of that, so undo it first.
        return ((result == CO_Greater) == baseDescending) != (direction == Qt::DescendingOrder);
    }
    return false;
}

int TSFilterProxyModel::roleIdOf(const QByteArray& name) const
{
    return proxyroles::roleNamed(roleNames(), QString::fromUtf8(name));
}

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
