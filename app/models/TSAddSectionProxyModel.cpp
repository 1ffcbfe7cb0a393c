/*
 * Draws section headers into a flat list without storing any: it keeps only the ascending source
 * rows that begin a section, and computes each proxy row from that list. Source signals arrive in
 * the slots, which work out the starts anew, compare them with what the change alone would give,
 * and announce either plain rows or a reset. Row changes swap the list between the begin and end
 * calls, so that row counts and mappings fit what views have been told. The pending state carries
 * an open announcement from a source's "about to" signal to the one that completes it.
 */
#include "app/models/TSAddSectionProxyModel.h"

#include <algorithm>
#include <utility>

#include "app/models/ProxyRoles.h"

namespace {

// A row whose value differs from the row before it begins a section; the
// value before the first row counts as no value.
QList<int> startsOf(const QList<QVariant>& values)
{
    // The values A, A, B, B give the starts 0 and 2. The result is ascending without duplicates,
    // which the binary searches below rely on.
    QList<int> starts;
    QVariant previous;
    for (qsizetype row = 0; row < values.size(); ++row) {
        if (values[row] != previous)
            starts.append(int(row));
        previous = values[row];
    }
    return starts;
}

int countUpTo(const QList<int>& starts, int row)
{
    // Counts the starts at or before the row, the row's own included: with starts 0 and 2, row 2
    // gives 2, while countBelow gives 1. The difference is the row's own header.
    return int(std::upper_bound(starts.cbegin(), starts.cend(), row) - starts.cbegin());
}

int countBelow(const QList<int>& starts, int row)
{
    return int(std::lower_bound(starts.cbegin(), starts.cend(), row) - starts.cbegin());
}

} // namespace

TSAddSectionProxyModel::TSAddSectionProxyModel(QObject* parent) : QAbstractProxyModel(parent) {}

TSAddSectionProxyModel::~TSAddSectionProxyModel()
{
    disconnectSM();
}

void TSAddSectionProxyModel::disconnectSM()
{
    // Only the connections kept here are cut, so those that the base class or others made to the
    // same source stay.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
}

void TSAddSectionProxyModel::setSourceModel(QAbstractItemModel* model)
{
    // The old source must fall silent first. If it had already opened a reset here, its closing
    // signal can no longer arrive, and the endResetModel of this method closes that reset instead.
    disconnectSM();
    // QML sets the source before a view reads the proxy; a source swapped
    // later must still not leave a view with the old rows.
    if (m_pending != Pending::Reset)
        beginResetModel();
    m_pending = Pending::Nothing;
    QAbstractProxyModel::setSourceModel(model);
    m_source = model;
    m_starts.clear();
    if (!model) {
        m_roleNames.clear();
        m_sectionRole = -1;
        endResetModel();
        return;
    }
    m_roleNames = model->roleNames();
    m_roleNames.insert(kSectionHeaderRole, QByteArrayLiteral("isSectionHeader"));
    using M = QAbstractItemModel;
    m_connections = {
        connect(model, &M::dataChanged, this, &TSAddSectionProxyModel::onSourceModelDataChanged),
        connect(model, &M::rowsInserted, this, &TSAddSectionProxyModel::onSourceModelRowsInserted),
        connect(model, &M::rowsAboutToBeRemoved, this, &TSAddSectionProxyModel::onSourceModelRowsAboutToBeRemoved),
        connect(model, &M::rowsRemoved, this, &TSAddSectionProxyModel::onSourceModelRowsRemoved),
        connect(model, &QObject::destroyed, this, &TSAddSectionProxyModel::onSourceModelDestroyed),
        connect(model, &M::modelAboutToBeReset, this, &TSAddSectionProxyModel::onSourceAboutToChange),
        connect(model, &M::modelReset, this, &TSAddSectionProxyModel::onSourceChanged),
        connect(model, &M::rowsAboutToBeMoved, this, &TSAddSectionProxyModel::onSourceAboutToChange),
        connect(model, &M::rowsMoved, this, &TSAddSectionProxyModel::onSourceChanged),
        connect(model, &M::layoutAboutToBeChanged, this, &TSAddSectionProxyModel::onSourceAboutToChange),
        connect(model, &M::layoutChanged, this, &TSAddSectionProxyModel::onSourceChanged),
    };
    // The role must be known before the starts are computed, as they are read through it; it is
    // looked up again because role ids belong to the source.
    updateSectionRole();
    m_starts = updatedSectionStarts();
    endResetModel();
}

void TSAddSectionProxyModel::setSectionGroup(const QString& name)
{
    if (name == m_sectionGroup)
        return;
    m_sectionGroup = name;
    // Looked up before the headers are recomputed below. A name the source lacks gives -1, hence
    // no section values and no starts, and the existing headers are removed one by one.
    updateSectionRole();
    emit sectionGroupChanged();
    // QML may set the name after the source: the headers follow either way.
    if (m_source)
        propagateChanges(updatedSectionStarts());
}

void TSAddSectionProxyModel::updateSectionRole()
{
    m_sectionRole = proxyroles::roleNamed(m_roleNames, m_sectionGroup);
}

QList<QVariant> TSAddSectionProxyModel::sectionValues() const
{
    QList<QVariant> values;
    if (!m_source || m_sectionRole < 0)
        return values;
    // Asks the source directly and not through sourceRowCount, so rows just inserted count here
    // even while the proxy still hides them from its views.
    const int count = m_source->rowCount();
    values.reserve(count);
    for (int row = 0; row < count; ++row)
        values.append(m_source->data(m_source->index(row, 0), m_sectionRole));
    return values;
}

QList<int> TSAddSectionProxyModel::updatedSectionStarts() const
{
    return startsOf(sectionValues());
}

void TSAddSectionProxyModel::propagateChanges(const QList<int>& starts)
{
    if (starts == m_starts)
        return;
    // Walks a copy, since m_starts shrinks inside the loop. Old headers go before new ones come,
    // and m_starts changes by one entry within each begin and end pair, so every announced row
    // number fits the list of that moment. From starts 0, 2 to 0, 3: the header at proxy row 3 is
    // removed, then one is inserted at row 4. The source's own row count must not change
    // meanwhile.
    const QList<int> current = m_starts;
    for (int start : current) {
        if (starts.contains(start))
            continue;
        const int position = int(m_starts.indexOf(start));
        beginRemoveRows(QModelIndex(), start + position, start + position);
        m_starts.removeAt(position);
        endRemoveRows();
    }
    for (int start : starts) {
        if (m_starts.contains(start))
            continue;
        const int position = countBelow(m_starts, start);
        beginInsertRows(QModelIndex(), start + position, start + position);
        m_starts.insert(position, start);
        endInsertRows();
    }
}

int TSAddSectionProxyModel::sourceToProxy(int row, const QList<int>& starts)
{
    return row + countUpTo(starts, row);
}

int TSAddSectionProxyModel::headerAtOrAfter(int row) const
{
    // S[k] + k grows strictly with k.
    int low = 0;
    // With starts 0 and 2 the headers sit at proxy rows 0 and 3: row 1 and row 3 both answer 1,
    // row 4 answers 2, the number of starts.
    int high = int(m_starts.size());
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (m_starts[middle] + middle >= row)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

int TSAddSectionProxyModel::proxyToSource(int row) const
{
    // The position found equals the number of headers above the row. With starts 0 and 2, header
    // row 3 gives 3 - 1 = 2 and the row below it 4 - 2 = 2, the same source row.
    return row - headerAtOrAfter(row);
}

bool TSAddSectionProxyModel::isHeaderRow(int row) const
{
    const int k = headerAtOrAfter(row);
    // The size check comes first, because a row below the last header yields a position past the
    // end of the list.
    return k < m_starts.size() && m_starts[k] + k == row;
}

void TSAddSectionProxyModel::onSourceModelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                                      const QList<int>& roles)
{
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid())
        return;
    // An empty role list means that any role may have changed. Headers are brought up to date
    // before the rows are mapped below, so that the mapping uses the new starts.
    if (m_sectionRole >= 0 && (roles.isEmpty() || roles.contains(m_sectionRole)))
        propagateChanges(updatedSectionStarts());
    // The header of a section whose first row changed shows that row too.
    int top = mapFromSource(topLeft).row();
    if (std::binary_search(m_starts.cbegin(), m_starts.cend(), topLeft.row()))
        --top;
    const int bottom = mapFromSource(bottomRight).row();
    emit dataChanged(index(top, topLeft.column()), index(bottom, bottomRight.column()), roles);
}

void TSAddSectionProxyModel::onSourceModelRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // The source already holds the new rows, while m_starts still describes the list without them.
    const QList<int> starts = updatedSectionStarts();
    const int count = last - first + 1;
    // The insertion is its own rows and their headers only when every other
    // start stays where it was, shifted past the new rows.
    QList<int> expected;
    // With values A, A, B, inserting an A at row 1 moves the start 2 to 3, as expected, and is
    // announced as a plain insertion. Inserting a B at row 2 leads to the starts 0, 2 where 0, 2,
    // 3 was expected, because the old B row loses its header; that takes a reset.
    for (int start : std::as_const(m_starts)) {
        if (start < first)
            expected.append(start);
    }
    for (int start : starts) {
        if (start >= first && start <= last)
            expected.append(start);
    }
    for (int start : std::as_const(m_starts)) {
        if (start >= first)
            expected.append(start + count);
    }
    // From here until the count returns to 0, the row count and the mappings leave the new rows
    // out. The begin calls below emit signals, and a view that reads the proxy on hearing them
    // must still find the old rows.
    m_unannouncedFirst = first;
    m_unannouncedCount = count;
    if (starts != expected) {
        beginResetModel();
        m_unannouncedCount = 0;
        m_starts = starts;
        endResetModel();
        return;
    }
    // The range starts at the header of the first new row when it has one. Inserting C at row 2 of
    // A, A, B gives the starts 0, 2, 3 and announces proxy rows 3 to 4, the header and its row.
    beginInsertRows(QModelIndex(), first + countBelow(starts, first), sourceToProxy(last, starts));
    m_unannouncedCount = 0;
    m_starts = starts;
    endInsertRows();
}

void TSAddSectionProxyModel::onSourceModelRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // The starts the rows left behind will give, read before they go.
    QList<QVariant> values = sectionValues();
    if (!values.isEmpty())
        values.remove(first, last - first + 1);
    const QList<int> starts = startsOf(values);
    const int count = last - first + 1;
    // Starts inside the removed range drop out and later ones move up. Removing the B from A, B, A
    // expects 0, 1, but the joined run gives only 0, so a reset follows. Taking just the first row
    // of a longer section also ends in a reset, as its next row becomes a start.
    QList<int> expected;
    for (int start : std::as_const(m_starts)) {
        if (start < first)
            expected.append(start);
        else if (start > last)
            expected.append(start - count);
    }
    if (starts != expected) {
        m_pending = Pending::Reset;
        beginResetModel();
        return;
    }
    // The removal stays open until the source reports it done. The new starts wait in
    // m_startsAfterRemoval, since the rows are still there and the old starts must go on mapping
    // them.
    m_pending = Pending::Removal;
    m_startsAfterRemoval = starts;
    beginRemoveRows(QModelIndex(), first + countBelow(m_starts, first), sourceToProxy(last, m_starts));
}

void TSAddSectionProxyModel::onSourceModelRowsRemoved(const QModelIndex& parent, int, int)
{
    if (parent.isValid())
        return;
    const Pending pending = std::exchange(m_pending, Pending::Nothing);
    if (pending == Pending::Removal) {
        // The source has dropped its rows by now, so the starts are swapped before endRemoveRows,
        // when views begin to read the new count.
        m_starts = std::exchange(m_startsAfterRemoval, {});
        endRemoveRows();
        return;
    }
    // A removal that was not announced beforehand can no longer be told row by row and becomes a
    // whole reset; one already opened as a reset is only completed.
    if (pending == Pending::Nothing)
        beginResetModel();
    m_starts = updatedSectionStarts();
    endResetModel();
}

void TSAddSectionProxyModel::onSourceAboutToChange()
{
    // A reset already open covers this change too, so a second one is not begun inside it.
    if (m_pending == Pending::Reset)
        return;
    m_pending = Pending::Reset;
    beginResetModel();
}

void TSAddSectionProxyModel::onSourceChanged()
{
    // A source that announces a change only once it is done still gets a
    // whole reset.
    if (std::exchange(m_pending, Pending::Nothing) != Pending::Reset)
        beginResetModel();
    m_starts = updatedSectionStarts();
    endResetModel();
}

void TSAddSectionProxyModel::onSourceModelDestroyed()
{
    disconnectSM();
    // The source is half gone already: nothing may read it, not even the
    // views told of the reset.
    m_source = nullptr;
    m_starts.clear();
    if (std::exchange(m_pending, Pending::Nothing) != Pending::Reset)
        beginResetModel();
    endResetModel();
}

QModelIndex TSAddSectionProxyModel::index(int row, int column, const QModelIndex& parent) const
{
    // Bounds are checked against the rows announced so far, headers included, so a row still held
    // back gets no valid index.
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex TSAddSectionProxyModel::parent(const QModelIndex&) const
{
    return {};
}

int TSAddSectionProxyModel::sourceRowCount() const
{
    // Needs a source: rowCount checks for one before it calls this.
    return m_source->rowCount() - m_unannouncedCount;
}

int TSAddSectionProxyModel::announcedToSource(int sourceRow) const
{
    // The hidden rows push the later ones down in the source. With 3 rows inserted at row 2, the
    // row that views still know as 2 is source row 5.
    if (m_unannouncedCount > 0 && sourceRow >= m_unannouncedFirst)
        return sourceRow + m_unannouncedCount;
    return sourceRow;
}

int TSAddSectionProxyModel::rowCount(const QModelIndex& parent) const
{
    if (!m_source || parent.isValid())
        return 0;
    return sourceRowCount() + int(m_starts.size());
}

int TSAddSectionProxyModel::columnCount(const QModelIndex& parent) const
{
    if (!m_source || parent.isValid())
        return 0;
    return m_source->columnCount();
}

bool TSAddSectionProxyModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && rowCount() > 0;
}

QVariant TSAddSectionProxyModel::data(const QModelIndex& index, int role) const
{
    if (!m_source || !index.isValid())
        return {};
    // The one role answered here; for all others a header row shows the data of its section's
    // first row through the mapping.
    if (role == kSectionHeaderRole)
        return isHeaderRow(index.row());
    return m_source->data(mapToSource(index), role);
}

QHash<int, QByteArray> TSAddSectionProxyModel::roleNames() const
{
    return m_roleNames;
}

QModelIndex TSAddSectionProxyModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!m_source || !proxyIndex.isValid())
        return {};
    // Two steps: the headers are taken out of the row number first, then rows inserted but not yet
    // announced are skipped.
    return m_source->index(announcedToSource(proxyToSource(proxyIndex.row())), 0);
}

QModelIndex TSAddSectionProxyModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!m_source || !sourceIndex.isValid())
        return {};
    int row = sourceIndex.row();
    // The reverse of announcedToSource: with 3 rows inserted at row 2, source rows 2 to 4 have no
    // proxy row yet and row 5 counts as row 2 before headers are added.
    if (m_unannouncedCount > 0 && row >= m_unannouncedFirst) {
        if (row < m_unannouncedFirst + m_unannouncedCount)
            return {};
        row -= m_unannouncedCount;
    }
    return index(sourceToProxy(row, m_starts), 0);
}
