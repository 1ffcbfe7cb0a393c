#include "app/models/TSSortFilterLimitProxyModel.h"

#include "app/models/ProxyRoles.h"

#include <algorithm>

namespace {
// Roles above this one are the models' own; sortRole - 257 is then the
// column sorted.
constexpr int kFirstOwnRole = Qt::UserRole + 1;
} // namespace

TSSortFilterLimitProxyModel::TSSortFilterLimitProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
}

TSSortFilterLimitProxyModel::~TSSortFilterLimitProxyModel()
{
    disconnectSource();
}

void TSSortFilterLimitProxyModel::disconnectSource()
{
    QObject::disconnect(m_removedConnection);
    QObject::disconnect(m_insertedConnection);
}

void TSSortFilterLimitProxyModel::setSourceModel(QAbstractItemModel* model)
{
    disconnectSource();
    // The proxy base connects first, so it has taken an inserted or removed
    // row into its mapping before the window is filtered again.
    QSortFilterProxyModel::setSourceModel(model);
    if (model) {
        m_removedConnection = connect(model, &QAbstractItemModel::rowsRemoved, this,
                                      &TSSortFilterLimitProxyModel::onSourceRowsRemoved);
        m_insertedConnection = connect(model, &QAbstractItemModel::rowsInserted, this,
                                       &TSSortFilterLimitProxyModel::onSourceRowsInserted);
    }
}

void TSSortFilterLimitProxyModel::setStartPos(int position)
{
    if (position == m_startPos)
        return;
    m_startPos = position;
    invalidate();
    emit startPosChanged();
}

void TSSortFilterLimitProxyModel::setEndPos(int position)
{
    if (position == m_endPos)
        return;
    m_endPos = position;
    invalidate();
    emit endPosChanged();
}

bool TSSortFilterLimitProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return sourceRow >= m_startPos && sourceRow <= m_endPos;
}

void TSSortFilterLimitProxyModel::onSourceRowsRemoved(const QModelIndex&, int, int)
{
    invalidateFilter();
}

void TSSortFilterLimitProxyModel::onSourceRowsInserted(const QModelIndex&, int, int)
{
    invalidateFilter();
}

int TSSortFilterLimitProxyModel::roleForName(const QString& roleName) const
{
    return proxyroles::roleNamed(roleNames(), roleName);
}

QVariant TSSortFilterLimitProxyModel::dataFromRow(int row, const QString& role) const
{
    const int number = roleForName(role);
    if (number < 0)
        return {};
    return data(index(row, 0), number);
}

int TSSortFilterLimitProxyModel::sortColumnOfRole() const
{
    // Column -1 is the proxy base's "source order"; a column further below
    // would have it compare rows that are not there, in an order of its own.
    return std::max(sortRole() - kFirstOwnRole, -1);
}

void TSSortFilterLimitProxyModel::defaultSort()
{
    sort(sortColumnOfRole(), Qt::AscendingOrder);
}

void TSSortFilterLimitProxyModel::componentComplete()
{
    if (sortRole() >= kFirstOwnRole)
        sort(sortColumnOfRole(), Qt::AscendingOrder);
}

QModelIndexList TSSortFilterLimitProxyModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                                   Qt::MatchFlags flags) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return {};
    // The start is a row of this proxy; the source is asked from the row it
    // stands for.
    QModelIndex sourceStart = mapToSource(start);
    if (!sourceStart.isValid())
        sourceStart = source->index(0, 0);
    QModelIndexList found = source->match(sourceStart, role, value, hits, flags);
    for (QModelIndex& index : found)
        index = mapFromSource(index);
    return found;
}

QList<int> TSSortFilterLimitProxyModel::numRoles() const
{
    return proxyroles::numRolesOf(sourceModel());
}

QList<int> TSSortFilterLimitProxyModel::boolRoles() const
{
    return proxyroles::boolRolesOf(sourceModel());
}

QList<int> TSSortFilterLimitProxyModel::dateTimeRoles() const
{
    return proxyroles::dateTimeRolesOf(sourceModel());
}
