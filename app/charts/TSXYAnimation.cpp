/*
 * Animates a list of points from an old to a new state. setup classifies the change and, for one
 * added or removed point, pads the shorter list so that both can be blended pair by pair.
 * interpolated computes the frames, updateCurrentValue draws them, and updateState removes the
 * padding after a removal.
 */
#include "TSXYAnimation.h"

#include "TSXYChartItem.h"

#include <cmath>

TSXYAnimation::TSXYAnimation(TSXYChartItem* item, int duration, const QEasingCurve& curve)
    : TSChartAnimation(item)
    , item_(item)
{
    setDuration(duration);
    setEasingCurve(curve);
}

void TSXYAnimation::setup(const QList<QPointF>& oldPoints, const QList<QPointF>& newPoints, int index)
{
    // Must precede stop(), whose updateState call would otherwise still see PointRemoved and write
    // the interrupted run's target to the item.
    kind_ = Reveal;
    if (state() != QAbstractAnimation::Stopped) {
        stop();
        captured_ = false;
    }
    // Until a frame is drawn, further setups keep the first start and replace only the target.
    if (!captured_) {
        captured_ = true;
        oldPoints_ = oldPoints;
    }
    newPoints_ = newPoints;

    const qsizetype d = oldPoints_.size();
    const qsizetype e = newPoints_.size();
    const qsizetype g = oldPoints.size();
    // Both the captured start and the list passed in must be one longer than the target. If 5
    // points were captured and the step is now 6 to 4, index does not describe a one-point change,
    // so it ends as Reveal.
    if (index >= 0 && index <= e && e > 0 && d - e == 1 && g - e == 1) {
        newPoints_.insert(index, predecessor(newPoints_, index));
        kind_ = PointRemoved;
        index_ = index;
    } else if (index >= 0 && index <= d && e > 0 && d - e == -1 && g - e == -1) {
        oldPoints_.insert(index, predecessor(newPoints_, index));
        kind_ = PointAdded;
        index_ = index;
    }
    if (oldPoints_.size() != newPoints_.size())
        kind_ = Reveal;
    else if (kind_ == Reveal)
        kind_ = SameCount;

    setKeyValueAt(0.0, QVariant::fromValue(oldPoints_));
    setKeyValueAt(1.0, QVariant::fromValue(newPoints_));
}

void TSXYAnimation::updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState)
{
    TSChartAnimation::updateState(newState, oldState);
    if (oldState != QAbstractAnimation::Running || newState != QAbstractAnimation::Stopped)
        return;
    // updateCurrentValue sets the stale flag with each frame it draws; without it there is no
    // padded list to replace.
    if (!item_->isStale() || kind_ != PointRemoved)
        return;
    // The copy that stood in for the removed point has served its purpose.
    if (!newPoints_.isEmpty() && index_ >= 0 && index_ < newPoints_.size())
        newPoints_.removeAt(index_);
    item_->setPlotPoints(newPoints_);
}

void TSXYAnimation::updateCurrentValue(const QVariant& value)
{
    if (state() == QAbstractAnimation::Stopped)
        return;
    item_->setPlotPoints(value.value<QList<QPointF>>());
    item_->refreshGeometry();
    item_->setStale(true);
    // The item now shows a frame of this run, so the next setup takes the old points it is given.
    captured_ = false;
}

QVariant TSXYAnimation::interpolated(const QVariant& from, const QVariant& to, qreal progress) const
{
    const QList<QPointF> start = from.value<QList<QPointF>>();
    const QList<QPointF> end = to.value<QList<QPointF>>();
    QList<QPointF> result;
    if (kind_ != Reveal) {
        // Lists of different lengths give an empty frame rather than a read
        // past the shorter one.
        if (start.size() == end.size() && !end.isEmpty()) {
            // Progress is not clamped here, so an overshooting easing curve carries points past
            // their targets. From 2 to 10, progress 0.25 gives 4.
            result.reserve(end.size());
            for (qsizetype i = 0; i < end.size(); ++i)
                result << start[i] + (end[i] - start[i]) * progress;
        }
    } else {
        const qreal p = std::clamp(progress, qreal(0), qreal(1));
        // Rounds up: 10 points at 0.25 show 3, and the first point appears as soon as progress
        // leaves 0.
        const qsizetype k = std::min(end.size(), qsizetype(std::ceil(end.size() * p)));
        result = end.mid(0, k);
    }
    return QVariant::fromValue(result);
}
