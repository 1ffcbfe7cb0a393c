#pragma once

#include "TSChartAxisElement.h"

// The axis element of a Cartesian chart: keeps one tick mark, grid line and
// label per tick, a shade band for every second interval, and the minor
// ticks of a value axis; places them in the axis area and the grid area the
// layout hands it (setAreas).
class TSCartesianChartAxis : public TSChartAxisElement
{
    Q_OBJECT

public:
    TSCartesianChartAxis(TSAxis* axis, QGraphicsItem* parent);

    QRectF gridArea() const override { return gridArea_; }
    void setAreas(const QRectF& axisArea, const QRectF& gridArea) override;
    bool isDegenerate() const override;
    void applyTickPositions(const QList<double>& positions) override;

    void setGeometry(const QRectF& rect) override { Q_UNUSED(rect) }
    void updateGeometry() override = 0;

public Q_SLOTS:
    void handleShadesBrushChanged(const QBrush& brush) override;
    void handleShadesPenChanged(const QPen& pen) override;
    void handleArrowPenChanged(const QPen& pen) override;
    void handleGridPenChanged(const QPen& pen) override;
    void handleMinorArrowPenChanged(const QPen& pen) override;
    void handleMinorGridPenChanged(const QPen& pen) override;
    void handleMinorGridLineColorChanged(const QColor& color) override;
    void handleGridLineColorChanged(const QColor& color) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
    // The minor ticks' positions along the axis, as updateGeometry places them.
    void placeMinorTicks(bool horizontal);

private:
    void createTickItems(int count);
    void removeTickItems(int count);
    void syncMinorTickItems();

    QRectF gridArea_;
};

// Places a top or bottom axis.
class TSHorizontalAxis : public TSCartesianChartAxis
{
    Q_OBJECT

public:
    using TSCartesianChartAxis::TSCartesianChartAxis;

    void updateGeometry() override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
};

// Places a left or right axis.
class TSVerticalAxis : public TSCartesianChartAxis
{
    Q_OBJECT

public:
    using TSCartesianChartAxis::TSCartesianChartAxis;

    void updateGeometry() override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
};
