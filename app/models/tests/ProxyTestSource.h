#pragma once
// A small list model for the proxies' tests: rows of a name, a parent name,
// an amount (TSAmount), a count (64-bit) and a price (double), all three
// numeric roles, two flags (boolean roles), a date-time (date-time role) and
// a free tag. The tests
// insert, remove, change and reset rows directly, each with the signals a
// real model sends, and may write the name through setData as QML would.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include "app/core/TSAmount.h"
#include "app/core/TSItemModel.h"

namespace apptest {

struct ProxyTestRow {
    QString name;
    QString parentName;
    TSAmount amount = TSAmount(0ULL);
    qlonglong count = 0;
    double price = 0;
    bool flag = false;
    bool enabled = false;
    QDateTime when;
    // Left invalid, the row holds no tag at all.
    QVariant tag;
};

class ProxyTestSource : public TSItemModel {
public:
    enum Roles {
        NameRole = Qt::UserRole + 1,
        ParentNameRole,
        AmountRole,
        CountRole,
        PriceRole,
        FlagRole,
        EnabledRole,
        WhenRole,
        TagRole,
    };

    explicit ProxyTestSource(QList<ProxyTestRow> rows = {}, QObject* parent = nullptr)
        : TSItemModel(parent), m_rows(std::move(rows))
    {
        m_roleNames = {{NameRole, "name"},       {ParentNameRole, "parentName"}, {AmountRole, "amount"},
                       {CountRole, "count"},     {PriceRole, "price"},           {FlagRole, "flag"},
                       {EnabledRole, "enabled"}, {WhenRole, "when"},             {TagRole, "tag"}};
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        const ProxyTestRow& row = m_rows.at(index.row());
        switch (role) {
        case NameRole:
            return row.name;
        case ParentNameRole:
            return row.parentName;
        case AmountRole:
            return QVariant::fromValue(row.amount);
        case CountRole:
            return row.count;
        case PriceRole:
            return row.price;
        case FlagRole:
            return row.flag;
        case EnabledRole:
            return row.enabled;
        case WhenRole:
            return row.when;
        case TagRole:
            return row.tag;
        default:
            return {};
        }
    }

    // Only the name can be written.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override
    {
        if (!index.isValid() || index.row() >= m_rows.size() || role != NameRole)
            return false;
        m_rows[index.row()].name = value.toString();
        emitChanges({index.row()}, {NameRole});
        return true;
    }

    QList<int> numRoles() const override { return {AmountRole, CountRole, PriceRole}; }
    QList<int> boolRoles() const override { return {FlagRole, EnabledRole}; }
    QList<int> dateTimeRoles() const override { return {WhenRole}; }

    void insertAt(int position, const QList<ProxyTestRow>& rows)
    {
        if (rows.isEmpty())
            return;
        beginInsertRows({}, position, position + int(rows.size()) - 1);
        for (qsizetype i = 0; i < rows.size(); ++i)
            m_rows.insert(position + i, rows.at(i));
        endInsertRows();
    }
    void append(const QList<ProxyTestRow>& rows) { insertAt(int(m_rows.size()), rows); }

    void removeAt(int position, int count = 1)
    {
        beginRemoveRows({}, position, position + count - 1);
        m_rows.remove(position, count);
        endRemoveRows();
    }

    // Replaces row `position` and announces it.
    void change(int position, const ProxyTestRow& row)
    {
        m_rows[position] = row;
        emitChanges({position}, {});
    }

    void reset(const QList<ProxyTestRow>& rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

    // Role names can change with a reset, as a model whose roles come from
    // its data does.
    void resetWithRoleNames(const QHash<int, QByteArray>& names, const QList<ProxyTestRow>& rows)
    {
        beginResetModel();
        m_roleNames = names;
        m_rows = rows;
        endResetModel();
    }

    const ProxyTestRow& row(int position) const { return m_rows.at(position); }

private:
    QList<ProxyTestRow> m_rows;
};

// A row with only a name (and the parent name when given).
inline ProxyTestRow named(const QString& name, const QString& parentName = {})
{
    ProxyTestRow row;
    row.name = name;
    row.parentName = parentName;
    return row;
}

} // namespace apptest
