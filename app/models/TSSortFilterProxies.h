#pragma once
// The two filtering proxies QML puts in front of the program's list models.
// Both sort as TSFilterProxyModel does and test one role of one row against
// one filter text the same way:
// - a boolean value passes "true" when true and any other text when false;
// - a date-time role (the source's dateTimeRoles) and a numeric role (its
//   numRoles) read a comparison operator off the text (checkRegex) and
//   compare against a date-time ("yyyy-MM-dd HH.mm.ss" or
//   "currentDateTime") or a number (amounts as 256-bit integers);
// - any other role is matched, anywhere in its text, against the filter as
//   a regular expression, inverted by a leading "!=". A text that is not a
//   valid pattern (a typed "(") is matched as literal text instead. Without
//   letter case, the pattern and the text are read as SearchFolded reads
//   them.
// An empty filter text passes every row.
//
// Role names in the filters are resolved to role ids whenever a filter is
// written and again whenever the source model is set or reset, from the
// filter map as it was last written.

#include <QHash>
#include <QMap>
#include <QMetaType>
#include <QPointer>
#include <QRegularExpression>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app/models/TSFilterProxyModel.h"

// A text as a search with letter case aside reads it: the Turkish dotted
// capital I and dotless small i (U+0130, U+0131) as i. Unicode's case rules
// tie them to i only in Turkish and Azeri, where the plain I and i go with
// them instead; a search folds both to i whatever the language, so that
// "BİTCOİN" or "bıtcoın" typed on a Turkish keyboard finds Bitcoin and a
// name written with them is found from a plain i.
QString SearchFolded(QString text);

// The compiled patterns of one proxy's text filters, looked up by pattern
// and letter-case rule so that rows are not compiled against one by one.
class TSFilterRowTest {
public:
    // Does source row `sourceIndex` (column 0) pass `text` on `role`?
    bool accept(const TSFilterProxyModel& proxy, const QModelIndex& sourceIndex, int role, QString text) const;
    void clear();

private:
    // A text filter as compiled: the pattern after a leading "!=", and
    // whether that inverts it.
    struct patternS {
        QRegularExpression expression;
        bool inverted = false;
    };
    // By the filter text as written, one table per letter-case rule, so
    // that a row's test neither builds a key nor cuts the "!=" off again.
    const patternS& pattern(const QString& text, bool caseInsensitive) const;
    mutable QHash<QString, patternS> m_patterns[2];
    // The source's numeric and date-time roles, asked once per source
    // rather than for every row and filter.
    void readRoles(const TSFilterProxyModel& proxy) const;
    mutable QPointer<const QAbstractItemModel> m_rolesSource;
    mutable QList<int> m_numRoles;
    mutable QList<int> m_dateTimeRoles;
};

// A flat set of role filters: every one must pass, or any one with orFilter.
class TSSortMultiFilterProxyModel : public TSFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap multiFilter READ multiFilter WRITE setMultiFilter NOTIFY multiFilterChanged)
    Q_PROPERTY(QVariantList multiFilterList READ multiFilterList WRITE setMultiFilterList NOTIFY multiFilterChanged)
    Q_PROPERTY(bool orFilter READ orFilter WRITE setOrFilter NOTIFY orFilterChanged)

public:
    explicit TSSortMultiFilterProxyModel(QObject* parent = nullptr);
    ~TSSortMultiFilterProxyModel() override;

    Q_INVOKABLE void setSourceModel(QAbstractItemModel* sourceModel) override;

    // Role name to filter text, rebuilt from the filters in use (values
    // read back as text; of several texts on one role, the first added).
    QVariantMap multiFilter() const;
    // Replaces every filter with `filter`, name to value; a name the source
    // does not know filters on role 0. Re-filters on every write.
    Q_INVOKABLE void setMultiFilter(QVariantMap filter);
    // One element: the map multiFilter reads.
    QVariantList multiFilterList() const;
    // Filters from every pair of every map, so that several maps may filter
    // one role; the map stored by setMultiFilter stays, and comes back when
    // the source is set or reset.
    void setMultiFilterList(const QVariantList& filters);
    bool orFilter() const { return m_orFilter; }
    // Takes effect at the next re-filtering.
    void setOrFilter(bool orFilter);

    // Role name to value of proxy row `row`: the roles named in
    // `rolesFilter`, or all of them when it is empty; empty for a row the
    // proxy does not have.
    Q_INVOKABLE QVariantMap itemObject(int row, QStringList rolesFilter) const;
    Q_INVOKABLE QVariantMap itemObject(int row) const;

    // Adds the pairs of `filter` to the filters and to the stored map.
    void addMultiFilter(const QVariantMap& filter);
    bool acceptRow(int sourceRow, const QModelIndex& sourceParent, int role, const QString& text) const;

signals:
    void multiFilterChanged();
    void orFilterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private slots:
    void onSourceModelReset();

private:
    void addFilterPairs(const QVariantMap& filter);

    QVariantMap m_filterMap;
    // Ascending role id; for one role the text added last comes first.
    QMultiMap<int, QString> m_roleFilters;
    bool m_orFilter = false;
    QMetaObject::Connection m_sourceResetConnection;
    TSFilterRowTest m_rowTest;
};

// A tree of AND and OR layers whose leaves are single role filters, as QML
// writes it: {"type": "OR" | "AND", "filter": [leaf or layer, ...]}, a leaf
// being a map of one role name to one value.
class TSSortMultiLayerFilterProxyModel : public TSFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap multiFilter READ multiFilter WRITE setMultiFilter NOTIFY multiFilterChanged)

public:
    // One layer. Each element is a leaf (QMap<int, QString>: one role id to
    // one filter text) or a nested FilterData.
    struct FilterData {
        bool isOr = false;
        QVariantList filters;
    };

    explicit TSSortMultiLayerFilterProxyModel(QObject* parent = nullptr);
    ~TSSortMultiLayerFilterProxyModel() override;

    void setSourceModel(QAbstractItemModel* sourceModel) override;

    // The map as last written.
    QVariantMap multiFilter() const { return m_filterMap; }
    void setMultiFilter(const QVariantMap& filter);

    // Reads a layer map; anything that is not one reads as an empty AND
    // layer. A list is read up to its first element that is not a map.
    FilterData filterValue(const QVariant& value, const QHash<int, QByteArray>& roleNames) const;
    // An empty AND layer passes and an empty OR layer fails.
    bool acceptFilter(const FilterData& layer, const QModelIndex& sourceIndex) const;
    bool acceptRow(const QModelIndex& sourceIndex, int role, const QString& text) const;

signals:
    void multiFilterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private slots:
    void onSourceModelReset();

private:
    QVariantMap m_filterMap;
    FilterData m_rootFilter;
    QMetaObject::Connection m_sourceResetConnection;
    TSFilterRowTest m_rowTest;
};

Q_DECLARE_METATYPE(TSSortMultiLayerFilterProxyModel::FilterData)
