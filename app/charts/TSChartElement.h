#pragma once

#include "TSChartFwd.h"

#include <QGraphicsObject>
#include <QVariantAnimation>
#include <cmath>

class QHoverEvent;

// Base of everything the chart draws: the series' chart items and the axes'
// elements. Holds the presenter (for the plot area, the locale and animation
// starts) and the series the element belongs to.
class TSChartElement : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit TSChartElement(QGraphicsItem* parent = nullptr);

    virtual TSChartAnimation* animation() const { return nullptr; }
    virtual void setPresenter(TSChartPresenter* presenter) { presenter_ = presenter; }
    virtual void setSeries(TSSeries* series) { series_ = series; }

    TSChartPresenter* presenter() const { return presenter_; }
    TSSeries* series() const { return series_; }

    static bool isFiniteValue(double value) { return std::isfinite(value); }
    static bool isFiniteValue(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

private:
    TSChartPresenter* presenter_ = nullptr;
    TSSeries* series_ = nullptr;
};

// Base of the items that draw a series (line, spline, pie).
class TSChartItem : public TSChartElement
{
    Q_OBJECT

public:
    TSChartItem(TSSeries* series, QGraphicsItem* parent);

    // Cuts the item's outgoing connections before it is deleted later, so
    // nothing it would still emit reaches the series.
    virtual void cleanup();
    // The series' domain (null while the series has none).
    TSXYDomain* domain() const;

public Q_SLOTS:
    virtual void handleDomainUpdated() {}
    // The chart view's hover moves; only the spline item draws a hover line.
    virtual void chartHovered(QHoverEvent* event) { Q_UNUSED(event) }
};

// Base of the series and slice animations. A stopped animation is kept (not
// deleted) so it can be started again; stopAndDiscard ends it for good and
// makes an already queued start do nothing.
class TSChartAnimation : public QVariantAnimation
{
    Q_OBJECT

public:
    explicit TSChartAnimation(QObject* parent = nullptr) : QVariantAnimation(parent) {}

    void stopAndDiscard();
    bool isDiscarded() const { return destroying_; }

public Q_SLOTS:
    void startChartAnimation();

private:
    bool destroying_ = false;
};
