#pragma once

#include "TSChartFwd.h"
#include "TSChartInfo.h"

#include <QEasingCurve>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QGraphicsItem;

// Base of every series (XY and pie). This part is what the chart, its widget
// and its presenter rely on: the chart the series is in, its domain, the
// chart item that draws it, and the axes it owns (adopted) and links to its
// domain (bound). Each kind of series makes its own chart item and
// animation.
class TSSeries : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit TSSeries(QObject* parent = nullptr);
    // Releases and deletes the owned axes, then the domain and the item.
    ~TSSeries() override;

    virtual TSChartInfo::SeriesType type() const = 0;
    // Fits the domain to the data.
    virtual void setupDomain() = 0;
    // Makes the series' chart item under `parent` (see setChartItem).
    virtual void createChartItem(QGraphicsItem* parent) = 0;
    virtual void setupAnimations(TSChartInfo::AnimationOptions options, int duration, const QEasingCurve& curve) = 0;
    virtual void onAxisBound() = 0;
    virtual int defaultAxisKind(Qt::Orientation orientation) const = 0;
    virtual TSAxis* newDefaultAxis(Qt::Orientation orientation) = 0;
    virtual void setPresenter(TSChartPresenter* presenter) { presenter_ = presenter; }
    TSChartPresenter* presenter() const { return presenter_; }

    TSChartW* chart() const { return chart_; }
    void setChart(TSChartW* chart) { chart_ = chart; }

    // The owned domain. Replacing it deletes the old one and hands the chart
    // item the new one (its updated() drives handleDomainUpdated()).
    TSXYDomain* domain() const { return domain_; }
    void setDomain(TSXYDomain* domain);

    // The owned chart item. setChartItem replaces (and deletes) the old one
    // and links the domain to the new one; forgetChartItem lets go of it
    // without deleting it (the presenter deletes it on the next pass).
    TSChartItem* chartItem() const { return chartItem_; }
    void setChartItem(TSChartItem* item);
    void forgetChartItem() { chartItem_ = nullptr; }
    void linkDomainToItem();

    void adoptAxis(TSAxis* axis, Qt::Alignment alignment);
    void releaseAxis(TSAxis* axis);
    bool bindAxis(TSAxis* axis);
    bool unbindAxis(TSAxis* axis);
    QList<TSAxis*> axes() const { return axes_; }
    QList<TSAxis*> boundAxes() const { return boundAxes_; }
    void deleteAllAxes();

    // --- Series model: visibility, opacity, default axes (TSSeries.cpp) ---

Q_SIGNALS:
    void nameChanged();
    void visibleChanged();
    void opacityChanged();
    void countChanged();
    void axisAdded(TSAxis* axis);
    void axisRemoved(TSAxis* axis);

private:
    TSChartW* chart_ = nullptr;
    TSChartItem* chartItem_ = nullptr;
    QList<TSAxis*> boundAxes_;
    TSChartPresenter* presenter_ = nullptr;
    TSXYDomain* domain_ = nullptr;
    QList<TSAxis*> axes_;

    // --- Series model: stored settings (TSSeries.cpp) ---
};
