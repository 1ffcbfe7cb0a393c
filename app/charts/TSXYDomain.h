#pragma once

#include "TSChartFwd.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>

// Maps a series' data values to positions in the plot area and back. Holds
// the visible range on each axis and the plot area's size in pixels, and
// keeps its ranges in step with the axes bound to it: each side passes a
// change on until the other finds the value unchanged. GUI thread only.
class TSXYDomain : public QObject
{
    Q_OBJECT

public:
    explicit TSXYDomain(QObject* parent = nullptr);

    void setRange(double minX, double maxX, double minY, double maxY);
    void setRangeX(double min, double max) { setRange(min, max, minY_, maxY_); }
    void setRangeY(double min, double max) { setRange(minX_, maxX_, min, max); }

    double minX() const { return minX_; }
    double maxX() const { return maxX_; }
    double minY() const { return minY_; }
    double maxY() const { return maxY_; }
    double extentX() const { return maxX_ - minX_; }
    double extentY() const { return maxY_ - minY_; }

    void setSize(const QSizeF& size);
    QSizeF size() const { return size_; }

    // No range on an axis, or no valid plot size.
    bool isEmpty() const;

    // On a range of (almost) zero width these answer (0, 0) or an empty list
    // rather than divide by zero; toPlot then leaves ok as it was.
    QPointF toPlot(const QPointF& value, bool& ok) const;
    QList<QPointF> toPlotList(const QList<QPointF>& values) const;
    QPointF toValue(const QPointF& position) const;

    bool bindAxis(TSAxis* axis);
    bool unbindAxis(TSAxis* axis);

    // While held, range changes emit only updated(); releasing re-announces
    // both current ranges.
    void holdRangeSignals(bool hold);
    bool rangeSignalsHeld() const { return rangeSignalsHeld_; }

    // Widens min and max to whole multiples of a nice step for about `ticks`
    // ticks and sets ticks to the number between them. Answers false and
    // leaves all three alone when there is no such layout: max not above min,
    // fewer than 2 ticks, a non-finite value, or step counts beyond 32 bits.
    static bool niceTickRange(double& min, double& max, int& ticks);
    // 1, 2, 5 or 10 times a power of ten: the next at or above x (ceiling),
    // or the nearest.
    static double roundNice(double x, bool ceiling);

Q_SIGNALS:
    void updated();
    void rangeHorizontalChanged(double min, double max);
    void rangeVerticalChanged(double min, double max);

public Q_SLOTS:
    void handleVerticalAxisRangeChanged(double min, double max) { setRangeY(min, max); }
    void handleHorizontalAxisRangeChanged(double min, double max) { setRangeX(min, max); }

private:
    bool isDegenerate() const;

    double minX_ = 0.0;
    double maxX_ = 0.0;
    double minY_ = 0.0;
    double maxY_ = 0.0;
    QSizeF size_{-1, -1};
    bool rangeSignalsHeld_ = false;
};
