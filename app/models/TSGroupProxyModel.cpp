/*
 * Groups live in m_groups as lists of source row numbers, filled by addRows, which compares each
 * row's key text with the groups found so far. Source signals take one of two paths: an append is
 * worked out on a copy and announced as inserted rows, while a change that can renumber rows runs
 * through beginRebuild and endRebuild as one model reset. m_resetting carries the open reset
 * between those two calls, so begin and end stay paired. Proxy indexes hold the source row they
 * show, which lets mapToSource answer without looking at the groups.
 */
#include "app/models/TSGroupProxyModel.h"

#include <algorithm>
#include <utility>

#include "app/models/ProxyRoles.h"

TSGroupProxyModel::TSGroupProxyModel(QObject* parent) : QAbstractProxyModel(parent) {}

TSGroupProxyModel::~TSGroupProxyModel()
{
    disconnectSource();
}

// Drops the connections recorded in m_connections and no others, so those the proxy base class
// keeps to the source are untouched.
void TSGroupProxyModel::disconnectSource()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
}

void TSGroupProxyModel::setSourceModel(QAbstractItemModel* model)
{
    // The old source is let go first, so none of its signals can start a rebuild during the swap.
    // If it had already announced a change, the reset opened for that change is reused and ended
    // here, since its closing signal will no longer arrive.
    disconnectSource();
    // QML sets the source before a view reads the proxy; a source swapped
    // later must still not leave a view with the old rows.
    if (!m_resetting)
        beginResetModel();
    m_resetting = false;
    QAbstractProxyModel::setSourceModel(model);
    if (model) {
        using M = QAbstractItemModel;
        m_connections = {
            connect(model, &M::rowsAboutToBeInserted, this, &TSGroupProxyModel::onRowsAboutToBeInserted),
            connect(model, &M::rowsInserted, this, &TSGroupProxyModel::onRowsInserted),
            connect(model, &M::dataChanged, this, &TSGroupProxyModel::onDataChanged),
            connect(model, &M::rowsAboutToBeRemoved, this, &TSGroupProxyModel::onSourceAboutToChange),
            connect(model, &M::rowsRemoved, this, &TSGroupProxyModel::onRowsRemoved),
            connect(model, &M::modelAboutToBeReset, this, &TSGroupProxyModel::onSourceAboutToChange),
            connect(model, &M::modelReset, this, &TSGroupProxyModel::onSourceModelReset),
            connect(model, &M::rowsAboutToBeMoved, this, &TSGroupProxyModel::onSourceAboutToChange),
            connect(model, &M::rowsMoved, this, &TSGroupProxyModel::onSourceChanged),
            connect(model, &M::layoutAboutToBeChanged, this, &TSGroupProxyModel::onSourceAboutToChange),
            connect(model, &M::layoutChanged, this, &TSGroupProxyModel::onSourceChanged),
            connect(model, &QObject::destroyed, this, &TSGroupProxyModel::onSourceDestroyed),
        };
    }
    // The groups must match the new source before endResetModel, because views read rows again as
    // soon as the reset ends. Without a source the list becomes empty.
    rebuild();
    endResetModel();
}

void TSGroupProxyModel::setGroupRole(int role)
{
    if (role == m_groupRole)
        return;
    m_groupRole = role;
    emit groupRoleChanged();
    beginResetModel();
    rebuild();
    endResetModel();
}

// Reads column 0 and needs a source to be set. Rows whose value is missing or has no text form
// give an empty key and so share one group.
QString TSGroupProxyModel::keyOf(int sourceRow) const
{
    const QAbstractItemModel* source = sourceModel();
    return source->data(source->index(sourceRow, 0), m_groupRole).toString();
}

// Searches the groups linearly and appends the row to its group or opens a new one. Keys A, B, A
// in rows 0 to 2 of an empty list give A with rows 0 and 2, B with row 1, and the result 2. An
// empty source passes last as -1 and adds nothing.
int TSGroupProxyModel::addRows(QList<Group>& groups, int first, int last) const
{
    if (!sourceModel() || last < first)
        return 0;
    int created = 0;
    for (int row = first; row <= last; ++row) {
        const QString key = keyOf(row);
        auto group = std::find_if(groups.begin(), groups.end(), [&key](const Group& g) { return g.key == key; });
        if (group != groups.end()) {
            group->sourceRows.append(row);
        } else {
            groups.append(Group{key, {row}});
            ++created;
        }
    }
    return created;
}

int TSGroupProxyModel::myInsertRows(int first, int last)
{
    return addRows(m_groups, first, last);
}

QList<TSGroupProxyModel::Group> TSGroupProxyModel::builtGroups() const
{
    QList<Group> groups;
    if (const QAbstractItemModel* source = sourceModel())
        addRows(groups, 0, source->rowCount() - 1);
    return groups;
}

void TSGroupProxyModel::rebuild()
{
    m_groups = builtGroups();
}

// With (-1, -1) the groups are cleared and built from the whole source. With (3, 5) nothing is
// cleared and the three rows are added, so they must not be recorded yet. No signal tells views
// about either.
void TSGroupProxyModel::transformData(int first, int last)
{
    const QAbstractItemModel* source = sourceModel();
    if (first == -1 || last == -1)
        m_groups.clear();
    if (last == -1)
        last = source ? source->rowCount() - 1 : -1;
    if (first == -1)
        first = 0;
    myInsertRows(first, last);
}

int TSGroupProxyModel::groupIndex(const QString& key) const
{
    for (qsizetype at = 0; at < m_groups.size(); ++at) {
        if (m_groups[at].key == key)
            return int(at);
    }
    return -1;
}

// A second announcement before the first change is finished finds the reset open and does nothing,
// since a nested beginResetModel would lack its own end.
void TSGroupProxyModel::beginRebuild()
{
    if (m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
}

void TSGroupProxyModel::endRebuild()
{
    // A source that announces a change only once it is done still gets a
    // whole reset.
    if (!m_resetting)
        beginResetModel();
    m_resetting = false;
    rebuild();
    endResetModel();
}

void TSGroupProxyModel::onRowsAboutToBeInserted(const QModelIndex& parent, int first, int)
{
    // The source still has its old row count here. With 5 rows, an insertion at 5 is an append and
    // opens no reset; one at 2 shifts rows 2 to 4 and does.
    if (parent.isValid())
        return;
    // Rows inserted before others renumber the recorded rows after them.
    if (first != sourceModel()->rowCount())
        beginRebuild();
}

void TSGroupProxyModel::onRowsInserted(const QModelIndex& index, int first, int last)
{
    if (index.isValid())
        return;
    if (m_resetting) {
        endRebuild();
        return;
    }
    // Appended rows join their groups; only new groups become rows, at the
    // end, announced before they are counted.
    QList<Group> groups = m_groups;
    const int created = addRows(groups, first, last);
    // Existing groups just gained members at their end. Their first rows, and so the data shown,
    // are the same, which is why no signal is sent.
    if (created == 0) {
        m_groups = std::move(groups);
        return;
    }
    // With 3 groups and 2 created, rows 3 to 4 are announced.
    const int count = rowCount();
    beginInsertRows(QModelIndex(), count, count + created - 1);
    m_groups = std::move(groups);
    endInsertRows();
}

void TSGroupProxyModel::onRowsRemoved(const QModelIndex& parent, int, int)
{
    if (parent.isValid())
        return;
    endRebuild();
}

void TSGroupProxyModel::onSourceModelReset()
{
    endRebuild();
}

void TSGroupProxyModel::onSourceAboutToChange()
{
    beginRebuild();
}

void TSGroupProxyModel::onSourceChanged()
{
    endRebuild();
}

void TSGroupProxyModel::onSourceDestroyed()
{
    // The source is being destroyed and can no longer be read, so the groups are cleared here
    // instead of rebuilt from it.
    disconnectSource();
    if (!m_resetting)
        beginResetModel();
    m_resetting = false;
    m_groups.clear();
    endResetModel();
}

void TSGroupProxyModel::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                      const QList<int>& roles)
{
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid())
        return;
    // An empty role list means that any role may have changed, so it counts as a change of the
    // group role.
    if (roles.isEmpty() || roles.contains(m_groupRole)) {
        // Rows may have changed group: regroup, and reset only when the
        // groups did change.
        QList<Group> groups = builtGroups();
        if (groups != m_groups) {
            beginResetModel();
            m_groups = std::move(groups);
            endResetModel();
            return;
        }
    }
    // A group row shows its first source row; the representatives ascend with
    // the groups, so the rows shown from the changed range are one run.
    const int top = topLeft.row();
    const int bottom = bottomRight.row();
    int firstGroup = -1;
    int lastGroup = -1;
    // With groups shown by source rows 0, 2 and 5, a change of rows 1 to 3 reaches group 1 alone.
    // A change of row 3 alone, if it is a later member of some group, reaches none.
    for (qsizetype at = 0; at < m_groups.size(); ++at) {
        const int represented = m_groups[at].sourceRows.first();
        if (represented > bottom)
            break;
        if (represented >= top) {
            if (firstGroup < 0)
                firstGroup = int(at);
            lastGroup = int(at);
        }
    }
    if (firstGroup < 0)
        return;
    emit dataChanged(index(firstGroup, topLeft.column()), index(lastGroup, bottomRight.column()), roles);
}

QModelIndex TSGroupProxyModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    // The source row is stored as the internal id, so an index kept across a rebuild may name a
    // row that its group no longer shows.
    return createIndex(row, column, quintptr(m_groups[row].sourceRows.first()));
}

QModelIndex TSGroupProxyModel::parent(const QModelIndex&) const
{
    return {};
}

int TSGroupProxyModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_groups.size());
}

int TSGroupProxyModel::columnCount(const QModelIndex& parent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source || parent.isValid())
        return 0;
    return source->columnCount() + 1;
}

bool TSGroupProxyModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && rowCount() > 0;
}

QModelIndex TSGroupProxyModel::mapToSource(const QModelIndex& proxyIndex) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source || !proxyIndex.isValid())
        return {};
    return source->index(int(proxyIndex.internalId()), proxyIndex.column());
}

QModelIndex TSGroupProxyModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceModel() || !sourceIndex.isValid())
        return {};
    // The key is read afresh from the source row and looked up among the groups. Whatever column
    // came in, the result is in column 0.
    const int group = groupIndex(keyOf(sourceIndex.row()));
    if (group < 0)
        return {};
    return index(group, 0);
}

QVariant TSGroupProxyModel::dataFromRow(int row, const QString& role) const
{
    const int number = proxyroles::roleNamed(roleNames(), role);
    if (number < 0)
        return {};
    return data(index(row, 0), number);
}

int TSGroupProxyModel::roleForName(const QString& roleName) const
{
    return proxyroles::roleNamed(roleNames(), roleName);
}

QList<int> TSGroupProxyModel::numRoles() const
{
    return proxyroles::numRolesOf(sourceModel());
}

QList<int> TSGroupProxyModel::boolRoles() const
{
    return proxyroles::boolRolesOf(sourceModel());
}

QList<int> TSGroupProxyModel::dateTimeRoles() const
{
    return proxyroles::dateTimeRolesOf(sourceModel());
}
