#pragma once

#include "TSChartElement.h"

#include <QGraphicsLayoutItem>

// Base of the axes' graphics elements. This part is what the chart layout
// and the presenter rely on: an element reports size hints as a layout item
// (effectiveSizeHint), and receives the rectangle it owns beside the plot
// area and the plot area itself (setAreas). The element draws nothing
// itself; its line, ticks, grid, shades, labels and title are items of its
// own that it places in setAreas.
class TSChartAxisElement : public TSChartElement, public QGraphicsLayoutItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsLayoutItem)

public:
    TSChartAxisElement(TSAxis* axis, QGraphicsItem* parent);

    TSAxis* axis() const { return axis_; }

    virtual QRectF gridArea() const = 0;
    virtual void setAreas(const QRectF& axisArea, const QRectF& gridArea) = 0;
    virtual bool isDegenerate() const = 0;

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    // --- Axis element: item groups, tick bookkeeping, value labels (TSChartAxisElement.cpp) ---

private:
    TSAxis* axis_;

    // --- Axis element: stored state (TSChartAxisElement.cpp) ---
};
