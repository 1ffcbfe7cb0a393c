/*
 * Joins a value axis to the horizontal and vertical axis elements. Both classes have the same
 * slots, since one template in the .cpp connects the tick signals to either; a slot renamed in one
 * class alone breaks the build. Each slot refreshes the element, whose computations read the
 * settings anew from its axis.
 */
#pragma once

#include "TSCartesianChartAxis.h"

// The elements of a value axis: tick positions from the axis' range and
// tick settings, label texts from its format, and size hints that make
// room for the labels.
class TSChartValueAxisX : public TSHorizontalAxis
{
    Q_OBJECT

public:
    TSChartValueAxisX(TSValueAxis* axis, QGraphicsItem* parent);

    QList<double> computeTickPositions() override;
    void updateGeometry() override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

public Q_SLOTS:
    // The slots drop their argument: positions, texts and size hints are computed from the current
    // settings of valueAxis_, so the signal only has to say that something changed.
    void handleTickCountChanged(int count) { Q_UNUSED(count) refreshValueAxis(); }
    void handleMinorTickCountChanged(int count) { Q_UNUSED(count) refreshValueAxis(); }
    void handleLabelFormatChanged(const QString& format) { Q_UNUSED(format) refreshValueAxis(); }
    void handleTickIntervalChanged(double interval) { Q_UNUSED(interval) refreshValueAxis(); }
    void handleTickAnchorChanged(double anchor) { Q_UNUSED(anchor) refreshValueAxis(); }
    void handleTickTypeChanged(int type) { Q_UNUSED(type) refreshValueAxis(); }

private:
    void refreshValueAxis() { refresh(); }

    TSValueAxis* valueAxis_;
};

// Ticks run upwards from the bottom of the grid area, and the labels take up width instead of
// height.
class TSChartValueAxisY : public TSVerticalAxis
{
    Q_OBJECT

public:
    TSChartValueAxisY(TSValueAxis* axis, QGraphicsItem* parent);

    QList<double> computeTickPositions() override;
    void updateGeometry() override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

public Q_SLOTS:
    void handleTickCountChanged(int count) { Q_UNUSED(count) refreshValueAxis(); }
    void handleMinorTickCountChanged(int count) { Q_UNUSED(count) refreshValueAxis(); }
    void handleLabelFormatChanged(const QString& format) { Q_UNUSED(format) refreshValueAxis(); }
    void handleTickIntervalChanged(double interval) { Q_UNUSED(interval) refreshValueAxis(); }
    void handleTickAnchorChanged(double anchor) { Q_UNUSED(anchor) refreshValueAxis(); }
    void handleTickTypeChanged(int type) { Q_UNUSED(type) refreshValueAxis(); }

private:
    void refreshValueAxis() { refresh(); }

    TSValueAxis* valueAxis_;
};
