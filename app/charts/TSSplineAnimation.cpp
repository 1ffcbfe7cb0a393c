/*
 * Animates a spline by blending points and control points as one value. setup picks the kind of
 * change and pads the shorter geometry by one point where an index tells which point came or went;
 * interpolated then builds each frame, updateCurrentValue hands it to the item, and updateState
 * takes the padding out again at the end. The kind, the index and the captured flag are the ones
 * TSXYAnimation uses too, while valid_ tells whether there is anything to play.
 */
#include "TSSplineAnimation.h"

#include "TSXYChartItem.h"

#include <cmath>

namespace {

// The control points a spline of `count` points has: two per segment.
bool controlsFit(const TSSplineGeometry& geometry)
{
    // Three points have two segments and so need four control points.
    const qsizetype n = geometry.points.size();
    return n >= 2 && geometry.controls.size() == 2 * (n - 1);
}

} // namespace

TSSplineAnimation::TSSplineAnimation(TSSplineChartItem* item, int duration, const QEasingCurve& curve)
    : TSXYAnimation(item, duration, curve)
    , splineItem_(item)
{
}

void TSSplineAnimation::setup(const QList<QPointF>& oldPoints, const QList<QPointF>& newPoints,
    const QList<QPointF>& oldControls, const QList<QPointF>& newControls, int index)
{
    // With 3 points, 4 controls pass (6 == 4 + 2). A single point has no controls and takes this
    // branch.
    if (newControls.size() < 2 || 2 * newPoints.size() != newControls.size() + 2) {
        // Nothing smooth to move towards: draw the new geometry at once. The
        // start the item still asks for stops straight away.
        valid_ = false;
        captured_ = false;
        splineItem_->setPlotPoints(newPoints);
        splineItem_->setControlPoints(newControls);
        // Clearing the flag also matters to updateState: kind_ may still be PointRemoved from an
        // earlier setup, and a stale item would then get that setup's geometry back when the
        // animation stops.
        splineItem_->setStale(false);
        static_cast<TSXYChartItem*>(splineItem_)->refreshGeometry();
        return;
    }
    // Reset before stop(), which runs updateState: with PointRemoved still set, the end of the
    // interrupted run would write its own target to the item.
    kind_ = Reveal;
    if (state() != QAbstractAnimation::Stopped) {
        stop();
        captured_ = false;
    }
    // The start is kept until a frame has been drawn. Two setups in a row without a frame between
    // them thus animate from the first old geometry to the latest new one.
    if (!captured_) {
        captured_ = true;
        old_ = {oldPoints, oldControls};
    }
    new_ = {newPoints, newControls};

    const qsizetype d = old_.points.size();
    const qsizetype e = new_.points.size();
    // Adds one point and two equal control points, which keeps two controls per segment. Index 2
    // in 4 points with 6 controls puts the new pair at 2 and 3, giving 5 points and 8 controls.
    const auto insertCopy = [index](TSSplineGeometry& geometry, QPointF point) {
        geometry.points.insert(index, point);
        const qsizetype at = std::min(geometry.controls.size(), qsizetype(index > 0 ? 2 * (index - 1) : 0));
        geometry.controls.insert(at, point);
        geometry.controls.insert(at + 1, point);
    };
    if (index >= 0 && index <= e && e >= 1 && d - e == 1) {
        insertCopy(new_, predecessor(new_.points, index));
        kind_ = PointRemoved;
        index_ = index;
    } else if (index >= 0 && index <= d && e == d + 1) {
        insertCopy(old_, predecessor(new_.points, index));
        kind_ = PointAdded;
        index_ = index;
    }
    // Different lengths cannot be blended pairwise, so 5 points becoming 8 are revealed instead.
    // Equal lengths without a padded point count as SameCount.
    if (old_.points.size() != new_.points.size())
        kind_ = Reveal;
    else if (kind_ == Reveal)
        kind_ = SameCount;

    setKeyValueAt(0.0, QVariant::fromValue(old_));
    setKeyValueAt(1.0, QVariant::fromValue(new_));
    valid_ = true;
}

void TSSplineAnimation::updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState)
{
    TSChartAnimation::updateState(newState, oldState);
    if (oldState == QAbstractAnimation::Running && newState == QAbstractAnimation::Stopped) {
        if (!splineItem_->isStale() || kind_ != PointRemoved)
            return;
        // The copies that stood in for the removed point have served.
        if (!new_.points.isEmpty() && index_ >= 0 && index_ < new_.points.size()) {
            new_.points.removeAt(index_);
            // The same position insertCopy used: for index 2 the controls at 2 and 3 go, and 8
            // become 6 again.
            const qsizetype at = index_ > 0 ? 2 * (index_ - 1) : 0;
            if (at + 1 < new_.controls.size())
                new_.controls.remove(at, 2);
        }
        splineItem_->setPlotPoints(new_.points);
        splineItem_->setControlPoints(new_.controls);
    } else if (oldState == QAbstractAnimation::Stopped && newState == QAbstractAnimation::Running && !valid_) {
        // This nested stop() enters updateState once more, as Running to Stopped.
        stop();
    }
}

void TSSplineAnimation::updateCurrentValue(const QVariant& value)
{
    // A value computed while the animation is not running is dropped, so it neither marks the item
    // stale nor uses up the captured start.
    if (state() != QAbstractAnimation::Running || !valid_)
        return;
    const auto geometry = value.value<TSSplineGeometry>();
    splineItem_->setPlotPoints(geometry.points);
    splineItem_->setControlPoints(geometry.controls);
    static_cast<TSXYChartItem*>(splineItem_)->refreshGeometry();
    splineItem_->setStale(true);
    captured_ = false;
}

QVariant TSSplineAnimation::interpolated(const QVariant& from, const QVariant& to, qreal progress) const
{
    const auto start = from.value<TSSplineGeometry>();
    const auto end = to.value<TSSplineGeometry>();
    TSSplineGeometry result;
    if (kind_ != Reveal) {
        // Every pair the set-up builds keeps two control points per segment;
        // one that does not (or lists of different lengths) gives an empty
        // frame rather than a read past a list.
        const qsizetype n = end.points.size();
        if (start.points.size() == n && n > 0 && (n == 1 || (controlsFit(start) && controlsFit(end)))) {
            const auto mix = [progress](QPointF a, QPointF b) { return a + (b - a) * progress; };
            for (qsizetype i = 0; i < n; ++i) {
                result.points << mix(start.points[i], end.points[i]);
                if (i + 1 < n)
                    result.controls << mix(start.controls[2 * i], end.controls[2 * i])
                                    << mix(start.controls[2 * i + 1], end.controls[2 * i + 1]);
            }
        }
    } else {
        // An easing curve may overshoot 0 to 1, hence the clamp. The count rounds down: 10 points
        // at 0.25 show 2 points and their 2 controls, and a single point shows no controls.
        const qreal p = std::clamp(progress, qreal(0), qreal(1));
        const qsizetype k = std::min(end.points.size(), qsizetype(p * end.points.size()));
        if (k > 0) {
            result.points = end.points.mid(0, k);
            result.controls = end.controls.mid(0, std::min(end.controls.size(), 2 * (k - 1)));
        }
    }
    return QVariant::fromValue(result);
}
