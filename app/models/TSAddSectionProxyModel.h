#pragma once
// A flat list with section headers as rows: before each run of source rows
// that share the value of the role named sectionGroup, one extra row for
// which role 511 "isSectionHeader" is true and which shows the data of the
// run's first row, so that a view with one delegate draws headers as rows.
// Rows before the first value of the role have no header.
//
// Layout, with S the source rows that begin a section (ascending) and k
// counting from 0: the header of section k is proxy row S[k] + k; source row
// r is proxy row r + (the number of starts <= r).
//
// Keeping the headers exact: an insertion or removal that only adds or drops
// the headers of its own rows is announced as those rows; one that adds,
// drops or moves any other header (a run split or joined, a section that
// begins anew) recomputes the sections inside a model reset, so views never
// count rows that are not there. A data change of the section role, or a
// new sectionGroup, announces each header removed and inserted. A reset,
// move or layout change of the source resets the proxy.

#include <QAbstractProxyModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "app/core/TSItemModel.h"

class TSAddSectionProxyModel : public QAbstractProxyModel, public ModelAdditions {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sectionGroup READ sectionGroup WRITE setSectionGroup NOTIFY sectionGroupChanged FINAL)

public:
    static constexpr int kSectionHeaderRole = 511;

    explicit TSAddSectionProxyModel(QObject* parent = nullptr);
    ~TSAddSectionProxyModel() override;

    Q_INVOKABLE void setSourceModel(QAbstractItemModel* sourceModel) override;

    QString sectionGroup() const { return m_sectionGroup; }
    void setSectionGroup(const QString& name);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // A header row maps to the first row of its section.
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

signals:
    void sectionGroupChanged();

private slots:
    void onSourceModelDestroyed();
    void onSourceModelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void onSourceModelRowsInserted(const QModelIndex& parent, int first, int last);
    void onSourceModelRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onSourceModelRowsRemoved(const QModelIndex& parent, int first, int last);
    void onSourceAboutToChange();
    void onSourceChanged();

private:
    void updateSectionRole();
    // The starts the source's rows give now.
    QList<int> updatedSectionStarts() const;
    // Announces each header that leaves or joins on the way to `starts`.
    void propagateChanges(const QList<int>& starts);
    static int sourceToProxy(int row, const QList<int>& starts);
    int proxyToSource(int row) const;
    // The position in the starts of the first header at or after proxy row
    // `row`; the number of starts when there is none.
    int headerAtOrAfter(int row) const;
    bool isHeaderRow(int row) const;
    QList<QVariant> sectionValues() const;
    void disconnectSM();
    // The source's rows as this proxy has announced them: rows the source
    // has inserted are left out until the proxy announces them, so that the
    // proxy shows its old rows while it tells of the new ones.
    int sourceRowCount() const;
    int announcedToSource(int sourceRow) const;

    QAbstractItemModel* m_source = nullptr;
    QString m_sectionGroup;
    int m_sectionRole = -1;
    QList<int> m_starts;
    QHash<int, QByteArray> m_roleNames;
    QList<QMetaObject::Connection> m_connections;

    // What the removal the source has announced will do.
    enum class Pending { Nothing, Removal, Reset };
    Pending m_pending = Pending::Nothing;
    QList<int> m_startsAfterRemoval;
    int m_unannouncedFirst = 0;
    int m_unannouncedCount = 0;
};
