#pragma once
// A window over a list: only the source rows whose row numbers lie between
// startPos and endPos, both included, in the source's order. QML stacks it on
// a sorted proxy to cut a list into what fits: the first currency shortcuts
// of the header, the rest in its overflow pop-up, twelve backup parts per
// printed page.
//
// A new proxy shows source row 0 alone (both ends start at 0) until its
// window is set. The window counts source rows, so a row inserted or removed
// before it moves other rows into or out of it: the proxy filters again on
// every insertion and removal, not only on the rows concerned.
//
// It sorts only when asked (defaultSort, or at the end of QML creation when
// sortRole is above 256), by column sortRole - 257 with the proxy base's
// comparison; otherwise it keeps the source's order.

#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <QQmlParserStatus>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "app/core/TSItemModel.h"

class TSSortFilterLimitProxyModel : public QSortFilterProxyModel, public ModelAdditions, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int startPos READ startPos WRITE setStartPos NOTIFY startPosChanged FINAL)
    Q_PROPERTY(int endPos READ endPos WRITE setEndPos NOTIFY endPosChanged FINAL)

public:
    explicit TSSortFilterLimitProxyModel(QObject* parent = nullptr);
    ~TSSortFilterLimitProxyModel() override;

    Q_INVOKABLE void setSourceModel(QAbstractItemModel* sourceModel) override;

    int startPos() const { return m_startPos; }
    int endPos() const { return m_endPos; }
    // Equal values change nothing and announce nothing.
    Q_INVOKABLE void setStartPos(int position);
    Q_INVOKABLE void setEndPos(int position);

    // The role id named `roleName` among the source's role names; -1 when none.
    Q_INVOKABLE int roleForName(const QString& roleName) const;
    // One role of a proxy row by name; invalid for an unknown name or row.
    Q_INVOKABLE QVariant dataFromRow(int row, const QString& role) const;
    Q_INVOKABLE void defaultSort();

    // The source's answer, each index mapped here; a row outside the window
    // maps to an invalid index.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

    QList<int> numRoles() const override;
    QList<int> boolRoles() const override;
    QList<int> dateTimeRoles() const override;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void startPosChanged();
    void endPosChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private slots:
    void onSourceRowsRemoved(const QModelIndex& parent, int first, int last);
    void onSourceRowsInserted(const QModelIndex& parent, int first, int last);

private:
    void disconnectSource();
    int sortColumnOfRole() const;

    int m_startPos = 0;
    int m_endPos = 0;
    QMetaObject::Connection m_removedConnection;
    QMetaObject::Connection m_insertedConnection;
};
