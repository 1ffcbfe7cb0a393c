#pragma once
// The sorting proxy that the program's filtering proxies derive from. It sorts
// by several roles at once, each with its own direction, comparing values by
// their kind: date-times, doubles, booleans, and in the source's numeric roles
// 256-bit amounts and integers; everything else as text, code unit by code
// unit. It also reads the comparison operator at the head of a filter text,
// gives QML a row's values by role name, forwards the source's role lists so
// that proxies stack, and freezes while its list is hidden.
//
// Sort role names are kept as they were written and resolved to role ids
// again whenever the source model is set or reset and when QML has finished
// creating the proxy, so the order in which QML writes `sortRoles` and
// `sourceModel` does not matter. A name the source does not know sorts by
// nothing until a source that knows it arrives.
//
// Freezing (`updatesDisabled`): the proxy keeps following its source, so its
// own mapping stays exact, but emits nothing, and thawing resets it so every
// view reloads. A proxy of this family stacked on a frozen one would be left
// mapping rows that silently moved under it, so it is frozen with it (held)
// and thawed, with its own reset, right after the proxy below has reset. Its
// own `updatesDisabled` stays as QML wrote it. Any other model stacked on a
// frozen proxy sees nothing until the thaw's reset, which reloads it; it must
// not be read in between.
//
// The proxies live on the GUI thread, with their source's signals handled
// there too; they take no locks.

#include <QDateTime>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlparserstatus.h>

#include <variant>
#include <vector>

#include "app/core/TSItemModel.h"
#include "shared/bigint/uint256_t.h"

class TSFilterProxyModel : public QSortFilterProxyModel, public ModelAdditions, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QStringList sortRoles READ sortRoles WRITE setSortRoles NOTIFY sortRolesChanged)
    Q_PROPERTY(QVariantList sortOrders READ sortOrders WRITE setSortOrders NOTIFY sortOrdersChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending WRITE setSortAscending NOTIFY sortAscendingChanged)
    Q_PROPERTY(bool updatesDisabled READ updatesDisabled WRITE setUpdatesDisabled NOTIFY updatesDisabledChanged)

public:
    // One numbering for the three-way result of comparison() and for the
    // operator that checkRegex() reads off a filter text.
    enum CompareOperatorE {
        CO_Less = 0,
        CO_LessOrEqual = 1,
        CO_Greater = 2,
        CO_GreaterOrEqual = 3,
        CO_Equal = 4,
        CO_NotEqual = 5,
        CO_Not = 6, // "!" not followed by "=": numeric and date-time filters pass no row with it
    };
    Q_ENUM(CompareOperatorE)

    explicit TSFilterProxyModel(QObject* parent = nullptr);
    ~TSFilterProxyModel() override;

    // The names as written.
    QStringList sortRoles() const;
    void setSortRoles(const QStringList& roles);
    // Qt::SortOrder values as integers, one per sort role by position; a role
    // beyond the list takes the first entry.
    QVariantList sortOrders() const;
    void setSortOrders(const QVariantList& orders);
    // The direction of every sort role while sortOrders is empty.
    bool sortAscending() const { return m_sortAscending; }
    void setSortAscending(bool ascending);
    bool updatesDisabled() const { return m_updatesDisabled; }
    void setUpdatesDisabled(bool disabled);

    // Writes one role, named as the source names it, of proxy row `row`
    // through to the source; an unknown name does nothing.
    Q_INVOKABLE void setDataInRow(int row, const QString& role, const QVariant& value);
    // One role of proxy row `row`; invalid for an unknown name or row.
    Q_INVOKABLE QVariant dataFromRow(int row, const QString& role) const;
    // The role id named `roleName` among the source's role names; -1 when none.
    Q_INVOKABLE int roleForName(const QString& roleName) const;
    // Sorts column 0 in the sortAscending direction, whether or not dynamic
    // sorting is on.
    Q_INVOKABLE void defaultSort();

    void setSourceModel(QAbstractItemModel* sourceModel) override;
    // The source's matches, mapped into the proxy; a match the proxy does not
    // show is an invalid index.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

    // The role lists of the model at the bottom of the stack.
    QList<int> numRoles() const override;
    QList<int> boolRoles() const override;
    QList<int> dateTimeRoles() const override;

    void classBegin() override;
    void componentComplete() override;

    // Reads the operator at the head of a non-empty filter text and strips it
    // (with the blanks after it) from `text`. No operator reads as CO_Equal
    // with the text unchanged; "!" alone as CO_Not, text unchanged.
    CompareOperatorE checkRegex(QString& text) const;
    // CO_Less, CO_Greater or CO_Equal; the left value's kind decides how both
    // are compared. Values that hold nothing come first.
    CompareOperatorE comparison(const QVariant& left, const QVariant& right, int role) const;

signals:
    void sortRolesChanged();
    void sortOrdersChanged();
    void sortAscendingChanged();
    void updatesDisabledChanged();

protected:
    bool lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const override;

private:
    // The lowest role id that carries `name` among roleNames(); -1 when none.
    int roleIdOf(const QByteArray& name) const;
    // Looks the written names up again; re-sorts when the ids changed.
    void resolveSortRoles();
    Qt::SortOrder chosenOrder() const { return m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder; }

    // A row's value of one sort role as comparison() reads it, by the kind
    // of value it is: none, a date-time (as its milliseconds since the epoch,
    // which is how two date-times compare), a double, a boolean, and in numeric
    // roles an amount, a 256-bit number, an integer or another number as a
    // double; text otherwise. Two values of one kind compare by what they
    // hold, exactly as comparison() compares them; values of two kinds are
    // compared by comparison() itself.
    using SortKey = std::variant<std::monostate, qint64, double, bool, uint256_t, uint256_t, qlonglong, double,
                                 QString>;
    static SortKey sortKeyOf(const QVariant& value, bool numeric);
    static CompareOperatorE compareKeys(const SortKey& left, const SortKey& right);
    // The keys of `roles` for a sort about to compare rows; false when the
    // rows cannot be keyed (no source).
    bool prepareSortKeys(const QAbstractItemModel* source, const int* roles, qsizetype count) const;
    // Where row `index`'s keys start, read from the source the first time;
    // -1 when the index is no row of the list the keys were made for.
    qsizetype sortKeysAt(const QModelIndex& index) const;
    // Forgets the keys read (a change of the source); `release` gives their
    // memory back as well.
    void dropSortKeys(bool release) const;
    void dropSortKeysOfRows(const QModelIndex& topLeft, const QModelIndex& bottomRight) const;
    void connectSourceChanges(QAbstractItemModel* source);

    // Frozen by QML or held by the frozen proxy below.
    bool frozen() const { return m_updatesDisabled || m_heldBySource; }
    // Blocks or unblocks after frozen() may have changed from `wasFrozen`,
    // holding or releasing the proxies stacked on this one.
    void applyFrozen(bool wasFrozen, bool announce);
    void setHeldBySource(bool held);
    // Let go by a proxy below that is going away: unblocked, no reset.
    void releaseSilently();
    // Walked as a copy: a view's reaction to a reset may destroy a proxy
    // above, which then leaves the list.
    QList<QPointer<TSFilterProxyModel>> stackedCopy() const { return m_stacked; }
    void attachToSourceProxy();
    void detachFromSourceProxy();

    QStringList m_sortRoleNames;
    QList<int> m_sortRoles;
    QList<Qt::SortOrder> m_sortOrders;
    bool m_sortAscending = true;
    bool m_updatesDisabled = false;
    bool m_heldBySource = false;
    // A change of updatesDisabled made while frozen, not yet told.
    bool m_unannounced = false;

    QMetaObject::Connection m_sourceReset;
    // Connected before the proxy base connects to the same source, so that
    // the keys are forgotten before the base sorts what changed.
    QList<QMetaObject::Connection> m_sourceChanges;

    // A sort of n rows makes some n log2(n) comparisons of two rows each;
    // the rows' values are read once per row into keys instead, kept for the
    // roles and numeric roles they were read for, and given back once the
    // event loop runs again.
    mutable QList<int> m_sortKeyRoles;
    mutable QList<int> m_sortKeyNumRoles;
    mutable std::vector<SortKey> m_sortKeys;       // m_sortKeyRoles.size() a row read, in the order read
    mutable std::vector<qsizetype> m_sortKeyAt;    // by source row: its first key's place, -1 when not read
    mutable bool m_sortKeysReleaseQueued = false;
    mutable const QAbstractItemModel* m_sortKeySource = nullptr;  // the model keyed, while keys are kept
    mutable bool m_sortKeysOfList = false;          // the keys' source is a list model
    // The proxy of this family this one is stacked on, if any, and those
    // stacked on this one.
    QPointer<TSFilterProxyModel> m_sourceProxy;
    QList<QPointer<TSFilterProxyModel>> m_stacked;
};
