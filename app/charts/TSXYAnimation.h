#pragma once

#include "TSChartElement.h"

#include <QEasingCurve>
#include <QList>
#include <QPointF>

class TSXYChartItem;

// Plays a change of a line item's geometry: the old points move to the new
// ones. An added point grows out of its predecessor, a removed point shrinks
// into its predecessor, and a list of another length is revealed from the
// left. Set up by the item before the presenter starts it.
class TSXYAnimation : public TSChartAnimation
{
    Q_OBJECT

public:
    enum Kind { PointAdded = 0, PointRemoved = 1, SameCount = 2, Reveal = 3 };

    TSXYAnimation(TSXYChartItem* item, int duration, const QEasingCurve& curve);

    void setup(const QList<QPointF>& oldPoints, const QList<QPointF>& newPoints, int index = -1);
    int kind() const { return kind_; }
    int index() const { return index_; }

protected:
    void updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState) override;
    void updateCurrentValue(const QVariant& value) override;
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;

    // The point the inserted copy of an added or removed point sits on.
    static QPointF predecessor(const QList<QPointF>& points, int index)
    {
        return index > 0 ? points.at(index - 1) : points.at(0);
    }

    int kind_ = Reveal;
    // The start geometry was taken and no frame has shown since: a second
    // change before the first frame still starts from what is on screen.
    bool captured_ = false;
    int index_ = -1;

private:
    TSXYChartItem* item_;
    QList<QPointF> oldPoints_;
    QList<QPointF> newPoints_;
};
