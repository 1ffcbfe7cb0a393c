#pragma once
// One row per distinct value of a group role, in the order the values first
// appear in the source; each row shows the data of the first source row
// with its value. The exchange pop-up lists every target currency once among
// all exchange offers this way (groupRole: the offers' "toType").
//
// Keys are the group role's values as text and compared exactly, so two keys
// that differ only in letter case are two groups.
//
// Keeping the groups exact: rows appended at the end of the source join
// their groups, and only the groups they create are announced, as rows
// inserted at the end. Everything that can renumber recorded source rows or
// move a row to another group (an insertion anywhere else, a removal, a move,
// a layout change, a reset of the source, a change of group-role values)
// rebuilds the groups inside a model reset, begun before the source changes
// where the source announces it. Any other data change is passed on for the
// group rows that show the rows changed: a group row shows its first source
// row only.
//
// The proxy is flat: rows live under the root only.

#include <QAbstractProxyModel>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "app/core/TSItemModel.h"

class TSGroupProxyModel : public QAbstractProxyModel, public ModelAdditions {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int groupRole READ groupRole WRITE setGroupRole NOTIFY groupRoleChanged FINAL)

public:
    explicit TSGroupProxyModel(QObject* parent = nullptr);
    ~TSGroupProxyModel() override;

    Q_INVOKABLE void setSourceModel(QAbstractItemModel* sourceModel) override;

    int groupRole() const { return m_groupRole; }
    void setGroupRole(int role);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The source's columns plus one.
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    // Any source row maps to the row of its group.
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

    Q_INVOKABLE QVariant dataFromRow(int row, const QString& role) const;
    Q_INVOKABLE int roleForName(const QString& roleName) const;

    QList<int> numRoles() const override;
    QList<int> boolRoles() const override;
    QList<int> dateTimeRoles() const override;

    // Adds source rows first to last to the groups; returns how many groups
    // it created. Announces nothing.
    int myInsertRows(int first, int last);
    // Regroups a range: -1 for `first` stands for row 0 and for `last` for
    // the source's last row, and either clears the groups first.
    void transformData(int first, int last);
    // The position of the group with `key`; -1 when none.
    int groupIndex(const QString& key) const;

signals:
    void groupRoleChanged();

private slots:
    void onRowsInserted(const QModelIndex& index, int first, int last);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onSourceModelReset();
    void onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void onSourceAboutToChange();
    void onSourceChanged();
    void onSourceDestroyed();

private:
    struct Group {
        QString key;
        QList<int> sourceRows;  // in the order added; the first represents the group
        bool operator==(const Group&) const = default;
    };

    QString keyOf(int sourceRow) const;
    // Groups as myInsertRows would leave them after adding rows first to last
    // to `groups`; returns how many it created.
    int addRows(QList<Group>& groups, int first, int last) const;
    QList<Group> builtGroups() const;
    void rebuild();
    void beginRebuild();
    void endRebuild();
    void disconnectSource();

    QList<Group> m_groups;
    int m_groupRole = 0;
    // A reset begun when the source announced a change, ended when it is done.
    bool m_resetting = false;
    QList<QMetaObject::Connection> m_connections;
};
