#pragma once

#include "TSChartElement.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>

class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;

// Base of the items that draw an XY series. Keeps the series' points mapped
// into item coordinates (origin at the plot area's top-left, y downwards),
// follows single point changes where it can and maps everything again
// otherwise, and turns pointer events into the series' data-value signals.
class TSXYChartItem : public TSChartItem
{
    Q_OBJECT

public:
    TSXYChartItem(TSXYSeries* series, QGraphicsItem* parent);

    TSXYSeries* xySeries() const { return xySeries_; }

    // The animation that plays point changes; none means every change is
    // drawn at once.
    TSChartAnimation* animation() const override { return animation_; }
    virtual void setAnimation(TSChartAnimation* animation) { animation_ = animation; }

    QList<QPointF> plotPoints() const { return points_; }
    void setPlotPoints(const QList<QPointF>& points) { points_ = points; }
    // A stale item maps all series points again at the next change.
    bool isStale() const { return dirty_; }
    void setStale(bool stale) { dirty_ = stale; }

    // No domain to map through, or nothing to map.
    bool isEmpty() const;
    // Per mapped point: whether its data value lies outside the domain.
    QList<bool> outOfDomainFlags() const;

Q_SIGNALS:
    void clicked(const QPointF& point);
    void hovered(const QPointF& point, const QPointF& coor, bool state);
    void hoveredVLine(const QPointF& point, const QPointF& value, bool state);
    void pressed(const QPointF& point);
    void released(const QPointF& point);
    void doubleClicked(const QPointF& point);

public Q_SLOTS:
    void handlePointAdded(int index);
    void handlePointRemoved(int index);
    void handlePointsRemoved(int index, int count);
    void handlePointReplaced(int index);
    void handlePointsReplaced();
    void handleDomainUpdated() override;

protected:
    // The animations write their frames into the item and rebuild it.
    friend class TSXYAnimation;
    friend class TSSplineAnimation;

    virtual void refreshGeometry() {}
    virtual void applyPoints(const QList<QPointF>& oldPoints, const QList<QPointF>& newPoints, int index);

    // Every series point mapped through the domain.
    QList<QPointF> allPoints() const;
    QPointF mapped(int index) const;
    // The data value at an item position.
    QPointF valueAt(const QPointF& position) const;
    // The plot area's size as the domain knows it.
    QSizeF plotSize() const;
    // Repaints the whole chart (clipping changes reach beyond the item).
    void repaintChart();

    TSXYSeries* xySeries_;
    QList<QPointF> points_;
    TSChartAnimation* animation_ = nullptr;
    bool dirty_ = true;
    QPainterPath hoverLine_;
};

// Draws a line series: a polyline, a filled circle at every point when
// points are visible, and point labels.
class TSLineChartItem : public TSXYChartItem
{
    Q_OBJECT

public:
    TSLineChartItem(TSXYSeries* series, QGraphicsItem* parent);

    QPainterPath linePath() const { return linePath_; }

    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QPainterPath shape() const override { return outline_; }

public Q_SLOTS:
    void handleUpdated();

protected:
    void refreshGeometry() override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPainterPath path_;
    QPainterPath linePath_;
    QPainterPath outline_;
    QList<QPointF> linePoints_;
    QRectF rect_;
    QPen linePen_;
    bool pointsVisible_ = false;
    bool pointLabelsVisible_ = false;
    QString pointLabelsFormat_;
    QFont pointLabelsFont_;
    QColor pointLabelsColor_;
    bool pointLabelsClipping_ = true;
    QPointF pressPosition_;
    bool pressed_ = false;
};

// Draws a spline series: a cubic Bézier curve through the points, the hover
// line with the value where it crosses the curve, points and point labels.
class TSSplineChartItem : public TSXYChartItem
{
    Q_OBJECT

public:
    TSSplineChartItem(TSXYSeries* series, QGraphicsItem* parent);

    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QPainterPath shape() const override { return outline_; }

    void setAnimation(TSChartAnimation* animation) override;

    QList<QPointF> controlPoints() const { return controlPoints_; }
    void setControlPoints(const QList<QPointF>& points) { controlPoints_ = points; }
    // Two control points per segment (2i and 2i + 1 for the segment from
    // point i) of the smooth curve through `points` (at least two).
    static QList<QPointF> controlPointsFor(const QList<QPointF>& points);

    QPainterPath curve() const { return path_; }
    QPainterPath hoverLine() const { return hoverLine_; }

public Q_SLOTS:
    void handleUpdated();
    void chartHovered(QHoverEvent* event) override;

protected:
    void refreshGeometry() override;
    void applyPoints(const QList<QPointF>& oldPoints, const QList<QPointF>& newPoints, int index) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPointF plotAreaTopLeft() const;

    QPainterPath path_;
    QPainterPath outline_;
    double lastHoverX_ = -1.0;
    QRectF rect_;
    QPen linePen_;
    QPen vLinePen_;
    QPen pointsPen_;
    bool pointsVisible_ = false;
    QList<QPointF> controlPoints_;
    // The spline animation (a TSSplineAnimation) also plays the control
    // points.
    TSChartAnimation* splineAnimation_ = nullptr;
    bool pointLabelsVisible_ = false;
    QString pointLabelsFormat_;
    QFont pointLabelsFont_;
    QColor pointLabelsColor_;
    bool pointLabelsClipping_ = true;
    QPointF pressPosition_;
    bool pressed_ = false;
};
