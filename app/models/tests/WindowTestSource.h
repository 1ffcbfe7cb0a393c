#pragma once
// A small list model on the program's list-model base for the window, group
// and section proxies: each row has a name (unique, also its display text), a
// group key, an amount, a flag and a time, and the model lists its numeric,
// boolean and date-time roles as the program's models do. The test drives
// every change a source can make: insertions anywhere, removals, data
// changes naming chosen roles, resets and a re-sort announced as a layout
// change.

#include <QDateTime>
#include <QRandomGenerator>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <QtTest>

#include <algorithm>
#include <functional>

#include "app/core/TSAmount.h"
#include "app/core/TSItemModel.h"

namespace apptest {

class WindowTestSource : public TSItemModel {
public:
    enum Roles {
        NameRole = Qt::UserRole + 1,  // 257
        GroupRole,
        AmountRole,
        FlagRole,
        WhenRole,
    };

    struct Row {
        QString name;
        QString group;
        TSAmount amount;
        bool flag = false;
        QDateTime when;
    };

    explicit WindowTestSource(QObject* parent = nullptr) : TSItemModel(parent)
    {
        m_roleNames = {
            {NameRole, "name"}, {GroupRole, "group"}, {AmountRole, "amount"}, {FlagRole, "flag"}, {WhenRole, "when"},
        };
    }

    // Rows named `prefix`0, `prefix`1, ... with the given group keys.
    static QList<Row> rowsWithGroups(const QStringList& groups, const QString& prefix = QStringLiteral("r"))
    {
        QList<Row> rows;
        for (qsizetype at = 0; at < groups.size(); ++at) {
            Row row;
            row.name = prefix + QString::number(at);
            row.group = groups[at];
            row.amount = TSAmount(static_cast<unsigned long long>(at) * 1000);
            row.flag = at % 2 == 0;
            row.when = QDateTime::fromSecsSinceEpoch(1700000000 + at * 60, Qt::UTC);
            rows.append(row);
        }
        return rows;
    }

    static QList<Row> rowsNumbered(int count)
    {
        QStringList groups;
        for (int at = 0; at < count; ++at)
            groups.append(QStringLiteral("g") + QString::number(at % 3));
        return rowsWithGroups(groups);
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size() || index.column() != 0)
            return {};
        const Row& row = m_rows[index.row()];
        switch (role) {
        case Qt::DisplayRole:
        case NameRole:
            return row.name;
        case GroupRole:
            // An empty key reads as no value, as a model's missing field does.
            return row.group.isEmpty() ? QVariant() : QVariant(row.group);
        case AmountRole:
            return QVariant::fromValue(row.amount);
        case FlagRole:
            return row.flag;
        case WhenRole:
            return row.when;
        default:
            return {};
        }
    }

    QList<int> numRoles() const override { return {AmountRole}; }
    QList<int> boolRoles() const override { return {FlagRole}; }
    QList<int> dateTimeRoles() const override { return {WhenRole}; }

    const QList<Row>& rows() const { return m_rows; }

    void insert(int at, const QList<Row>& rows)
    {
        beginInsertRows(QModelIndex(), at, at + int(rows.size()) - 1);
        for (qsizetype i = 0; i < rows.size(); ++i)
            m_rows.insert(at + i, rows[i]);
        endInsertRows();
    }

    void remove(int first, int last)
    {
        beginRemoveRows(QModelIndex(), first, last);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
    }

    // Announced with `roles` (empty: every role).
    void setGroup(int row, const QString& group, const QList<int>& roles = {GroupRole})
    {
        m_rows[row].group = group;
        emit dataChanged(index(row, 0), index(row, 0), roles);
    }

    void setName(int row, const QString& name, const QList<int>& roles = {NameRole})
    {
        m_rows[row].name = name;
        emit dataChanged(index(row, 0), index(row, 0), roles);
    }

    void resetTo(const QList<Row>& rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

    // Rows by name, descending, announced as a layout change the way a
    // sorting proxy announces its new order.
    void reverseByName()
    {
        emit layoutAboutToBeChanged();
        const QModelIndexList before = persistentIndexList();
        QList<Row> old = m_rows;
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) { return a.name > b.name; });
        QModelIndexList after;
        for (const QModelIndex& index : before) {
            const QString name = old[index.row()].name;
            const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(), [&name](const Row& r) { return r.name == name; });
            after.append(this->index(int(found - m_rows.cbegin()), 0));
        }
        changePersistentIndexList(before, after);
        emit layoutChanged();
    }

private:
    QList<Row> m_rows;
};

// The names a model shows, row by row, under the name role.
inline QStringList namesOf(const QAbstractItemModel& model, int nameRole = WindowTestSource::NameRole)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.data(model.index(row, 0), nameRole).toString());
    return names;
}

// The rows of a proxy with section headers: "[name]" for a header row (role
// 511 true), the name otherwise.
inline QStringList sectionNamesOf(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const QString name = model.data(index, WindowTestSource::NameRole).toString();
        names.append(model.data(index, 511).toBool() ? QLatin1Char('[') + name + QLatin1Char(']') : name);
    }
    return names;
}

// Every kind of change a source makes, one after another; after each,
// `shown()` must equal `expected()` (both worked out by the caller: what the
// proxy shows, and what it should show for the source's rows as they are).
// A failed comparison fails the test and names the step.
inline void churn(WindowTestSource& source, const std::function<QStringList()>& shown,
                  const std::function<QStringList()>& expected)
{
    using Source = WindowTestSource;
    const auto rows = [](const QStringList& groups, const char* prefix) {
        return Source::rowsWithGroups(groups, QString::fromLatin1(prefix));
    };
    const QList<std::pair<const char*, std::function<void()>>> steps = {
        {"start", [] {}},
        {"insert at the front, a new key and a known one", [&] { source.insert(0, rows({"E", "A"}, "f")); }},
        {"insert in the middle", [&] { source.insert(5, rows({"B"}, "m")); }},
        {"insert in the middle, splitting a run", [&] { source.insert(4, rows({"Q"}, "s")); }},
        {"insert at the end", [&] { source.insert(source.rowCount(), rows({"D", "F"}, "e")); }},
        {"insert at the end, a known key", [&] { source.insert(source.rowCount(), rows({"A"}, "k")); }},
        {"remove the first row", [&] { source.remove(0, 0); }},
        {"remove two middle rows", [&] { source.remove(3, 4); }},
        {"remove the last row", [&] { source.remove(source.rowCount() - 1, source.rowCount() - 1); }},
        {"group role changed", [&] { source.setGroup(2, QStringLiteral("Z")); }},
        {"group role changed, no roles named", [&] { source.setGroup(5, QStringLiteral("A"), {}); }},
        {"group role emptied", [&] { source.setGroup(0, QString()); }},
        {"another role changed", [&] { source.setName(1, QStringLiteral("renamed")); }},
        {"layout change", [&] { source.reverseByName(); }},
        {"reset", [&] { source.resetTo(rows({"B", "B", "A", "C", "A", "A", "D"}, "n")); }},
        {"remove every row", [&] { source.remove(0, source.rowCount() - 1); }},
        {"insert into the empty source", [&] { source.insert(0, rows({"A", "A", "B"}, "x")); }},
    };
    for (const auto& [label, step] : steps) {
        step();
        const QStringList actual = shown();
        const QStringList wanted = expected();
        if (actual != wanted) {
            QFAIL(qPrintable(QStringLiteral("after \"%1\": shown %2, expected %3")
                                 .arg(QLatin1String(label), actual.join(QLatin1Char(' ')),
                                      wanted.join(QLatin1Char(' ')))));
        }
    }
}

// Many small random changes (a fixed seed, so a failure repeats) over few
// keys, so that runs form, split and join and groups come and go; compared
// as churn does after each.
inline void randomChurn(WindowTestSource& source, const std::function<QStringList()>& shown,
                        const std::function<QStringList()>& expected, int steps = 400)
{
    QRandomGenerator random(36);
    const QStringList keys{"A", "B", "C", ""};
    const auto key = [&] { return keys[random.bounded(int(keys.size()))]; };
    int made = 0;
    for (int step = 0; step < steps; ++step) {
        const int count = source.rowCount();
        const int kind = random.bounded(count == 0 ? 1 : 5);
        QString label;
        if (kind == 0 || (kind == 1 && count < 4)) {
            const int at = random.bounded(count + 1);
            QStringList groups;
            for (int n = random.bounded(1, 4); n > 0; --n)
                groups.append(key());
            source.insert(at, WindowTestSource::rowsWithGroups(groups, QStringLiteral("z%1.").arg(made++)));
            label = QStringLiteral("insert %1 at %2").arg(groups.size()).arg(at);
        } else if (kind == 1) {
            const int first = random.bounded(count);
            const int last = std::min(count - 1, first + random.bounded(3));
            source.remove(first, last);
            label = QStringLiteral("remove %1 to %2").arg(first).arg(last);
        } else if (kind == 2 || kind == 3) {
            const int row = random.bounded(count);
            const QList<int> roles = kind == 2 ? QList<int>{WindowTestSource::GroupRole} : QList<int>{};
            source.setGroup(row, key(), roles);
            label = QStringLiteral("key of %1").arg(row);
        } else {
            const int row = random.bounded(count);
            source.setName(row, QStringLiteral("y%1").arg(made++));
            label = QStringLiteral("name of %1").arg(row);
        }
        const QStringList actual = shown();
        const QStringList wanted = expected();
        if (actual != wanted) {
            QFAIL(qPrintable(QStringLiteral("step %1, %2: shown %3, expected %4")
                                 .arg(step)
                                 .arg(label, actual.join(QLatin1Char(' ')), wanted.join(QLatin1Char(' ')))));
        }
    }
}

// What the proxies should show, worked out from the source's rows alone.

// The rows whose numbers lie in the window, by name.
inline QStringList windowOf(const QStringList& names, int start, int end)
{
    QStringList shown;
    for (int row = std::max(start, 0); row <= end && row < names.size(); ++row)
        shown.append(names[row]);
    return shown;
}

// One entry per key in order of first appearance: "key:first row's name".
inline QStringList groupsOf(const QList<WindowTestSource::Row>& rows)
{
    QStringList keys;
    QStringList shown;
    for (const WindowTestSource::Row& row : rows) {
        if (keys.contains(row.group))
            continue;
        keys.append(row.group);
        shown.append(row.group + QLatin1Char(':') + row.name);
    }
    return shown;
}

// A header "[name]" before each row whose key differs from the row before's,
// then the row's name; no key is no value, so leading rows without one have
// no header.
inline QStringList sectionsOf(const QList<WindowTestSource::Row>& rows)
{
    QStringList shown;
    QString previous;
    for (const WindowTestSource::Row& row : rows) {
        if (row.group != previous)
            shown.append(QLatin1Char('[') + row.name + QLatin1Char(']'));
        shown.append(row.name);
        previous = row.group;
    }
    return shown;
}

} // namespace apptest
