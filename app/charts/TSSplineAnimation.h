#pragma once

#include "TSXYAnimation.h"

#include <QMetaType>

class TSSplineChartItem;

// A spline's geometry as one animated value: its points and the two
// control points of every segment (2(n - 1) for n >= 2 points).
struct TSSplineGeometry
{
    QList<QPointF> points;
    QList<QPointF> controls;
};
Q_DECLARE_METATYPE(TSSplineGeometry)

// Plays a change of a spline item's geometry: points and control points
// move together, so the curve stays smooth on every frame. A change without
// usable control points (fewer than two points) is drawn at once.
class TSSplineAnimation : public TSXYAnimation
{
    Q_OBJECT

public:
    TSSplineAnimation(TSSplineChartItem* item, int duration, const QEasingCurve& curve);

    void setup(const QList<QPointF>& oldPoints, const QList<QPointF>& newPoints, const QList<QPointF>& oldControls,
        const QList<QPointF>& newControls, int index = -1);
    bool isValid() const { return valid_; }

protected:
    void updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState) override;
    void updateCurrentValue(const QVariant& value) override;
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;

private:
    TSSplineGeometry old_;
    TSSplineGeometry new_;
    TSSplineChartItem* splineItem_;
    bool valid_ = false;
};
