/*
 * Turns role names into role numbers and forwards reads, writes and searches to the virtual data,
 * setData and rowCount of the concrete model. The name-based searches and match share one linear
 * scan, rowsWith. Apart from the role table, which these methods only read, no state is kept here.
 */
#include "app/core/TSItemModel.h"

#include <algorithm>

TSItemModel::TSItemModel(QObject* parent) : QAbstractListModel(parent) {}

bool TSItemModel::setData(const QModelIndex&, const QVariant&, int)
{
    return false;
}

void TSItemModel::setData(int idx, const QString& role, const QVariant& value)
{
    const int number = roleForName(role);
    if (number < 0)
        return;
    // Virtual dispatch takes this to the concrete model's override; its bool result is dropped, so
    // the caller cannot tell a refused write.
    setData(index(idx, 0), value, number);
}

QVariant TSItemModel::dataFromRow(int idx, const QString& role) const
{
    const int number = roleForName(role);
    if (number < 0)
        return {};
    return data(index(idx, 0), number);
}

int TSItemModel::roleForName(const QString& roleName) const
{
    const QByteArray name = roleName.toLatin1();
    // The table is keyed by number, so finding a name means walking its values.
    for (auto it = m_roleNames.cbegin(); it != m_roleNames.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return -1;
}

int TSItemModel::indexOf(const QString& role, const QVariant& value) const
{
    const int number = roleForName(role);
    if (number < 0)
        return -1;
    const QList<int> rows = rowsWith(number, value, true);
    return rows.isEmpty() ? -1 : rows.first();
}

QList<int> TSItemModel::allIndexesOf(const QString& role, const QVariant& value) const
{
    const int number = roleForName(role);
    if (number < 0)
        return {};
    return rowsWith(number, value, false);
}

void TSItemModel::emitChanges(const QList<int>& rows, const QList<int>& roles)
{
    // Runs can only be found in ascending order. Rows 5, 3, 4, 4, 7 sort to 3, 4, 4, 5, 7 and are
    // announced as 3-4, 4-5 and 7; an empty list emits nothing.
    QList<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    qsizetype at = 0;
    while (at < sorted.size()) {
        const int first = sorted[at];
        int last = first;
        // A repeated row breaks the run, so it is announced again.
        while (at + 1 < sorted.size() && sorted[at + 1] == last + 1)
            last = sorted[++at];
        ++at;
        emit dataChanged(index(first, 0), index(last, 0), roles);
    }
}

QHash<int, QByteArray> TSItemModel::roleNames() const
{
    return m_roleNames;
}

QModelIndexList TSItemModel::match(const QModelIndex&, int role, const QVariant& value, int, Qt::MatchFlags) const
{
    const QList<int> rows = rowsWith(role, value, true);
    if (rows.isEmpty())
        return {};
    return {index(rows.first(), 0)};
}

QList<int> TSItemModel::rowsWith(int role, const QVariant& value, bool firstOnly) const
{
    QList<int> found;
    // Each call below takes the model's lock for itself; nothing holds it
    // across the scan.
    const int count = rowCount(QModelIndex());
    for (int row = 0; row < count; ++row) {
        // QVariant equality compares numbers across integer types, so an int 5 finds a qint64 5.
        if (data(index(row, 0), role) == value) {
            found.append(row);
            if (firstOnly)
                break;
        }
    }
    return found;
}
