#pragma once
// The base of the program's list models. QML and the back end reach rows by
// role name (read one value, write one, find rows by value), and a model
// announces changed rows in runs. Through ModelAdditions the sorting,
// filtering and grouping proxies learn which roles hold numbers, booleans
// and date-times, to compare their values as such.
//
// The base holds no rows and takes no lock: each model keeps its rows,
// answers rowCount and data, and guards its rows with a recursive mutex of
// its own. The row scans here ask the model once per call they make, so on a
// model changed from another thread rows may change between two calls.

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QVariant>

// Which roles of a model hold numbers, booleans and date-times. A proxy
// answers with its source model's lists, found by a dynamic cast of the
// source (empty when the source is no ModelAdditions).
class ModelAdditions {
public:
    virtual ~ModelAdditions() = default;
    virtual QList<int> numRoles() const { return {}; }
    virtual QList<int> boolRoles() const { return {}; }
    virtual QList<int> dateTimeRoles() const { return {}; }
};

class TSItemModel : public QAbstractListModel, public ModelAdditions {
    Q_OBJECT

public:
    explicit TSItemModel(QObject* parent = nullptr);

    // Changes nothing and answers false; a model that allows edits
    // overrides it. Declared invokable again beside the form by name: QML
    // looks a method's overloads up in the class that declares the name
    // last, and would otherwise see only that one.
    Q_INVOKABLE bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Writes `value` under the role named `role` of row `idx`; an unknown
    // name does nothing.
    Q_INVOKABLE void setData(int idx, const QString& role, const QVariant& value);
    // The value under the role named `role` of row `idx`; invalid for an
    // unknown name. A row past the end reads as the model's invalid index.
    Q_INVOKABLE virtual QVariant dataFromRow(int idx, const QString& role) const;
    // The role number named `roleName` (Latin-1, letter case counts); -1
    // when there is none.
    Q_INVOKABLE int roleForName(const QString& roleName) const;
    // The first row whose value under `role` equals `value`; -1 for an
    // unknown name or no match.
    Q_INVOKABLE int indexOf(const QString& role, const QVariant& value) const;
    // Every such row, ascending.
    Q_INVOKABLE QList<int> allIndexesOf(const QString& role, const QVariant& value) const;

    // Announces changed rows: one dataChanged per run of consecutive rows,
    // ascending, each with `roles` (empty: all roles). A row listed twice is
    // announced twice. Called on the model's own thread after the rows
    // changed under the model's lock.
    void emitChanges(const QList<int>& rows, const QList<int>& roles);

    QHash<int, QByteArray> roleNames() const override;
    // The first row whose value under `role` equals `value`, as its only
    // index; the start, the number of hits and the flags are not used.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

protected:
    // Role number to name, filled by each model in its constructor; the
    // numbers start above Qt::UserRole and the names are unique.
    QHash<int, QByteArray> m_roleNames;

private:
    QList<int> rowsWith(int role, const QVariant& value, bool firstOnly) const;
};
