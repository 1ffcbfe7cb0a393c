/*
 * Animates pie slices by interpolating whole TSPieSliceData records and handing each frame to the
 * slice item. TSPieAnimation keeps one slice animation per item and sets its key values for a
 * change, an appearance or a removal; the caller starts what it returns. Each slice animation
 * remembers the last state it showed, so a new target set in mid-run continues from there without
 * a jump. Key values are set only while an animation is stopped, since a running one would pass
 * the reported values on to the item.
 */
#include "TSPieAnimation.h"

#include "TSPieChartItem.h"

namespace {

// Linear: from 10 to 20 at 0.25 gives 12.5. An easing curve that overshoots passes a t outside 0
// to 1, and the result then leaves the range too.
double blend(double from, double to, qreal t)
{
    return from + (to - from) * t;
}

QColor blend(const QColor& from, const QColor& to, qreal t)
{
    return QColor::fromRgbF(float(blend(from.redF(), to.redF(), t)), float(blend(from.greenF(), to.greenF(), t)),
        float(blend(from.blueF(), to.blueF(), t)), float(blend(from.alphaF(), to.alphaF(), t)));
}

// A variant that neither holds nor converts to slice data yields a default-constructed record.
TSPieSliceData toSliceData(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<TSPieSliceData>())
        return value.value<TSPieSliceData>();
    QVariant converted = value;
    if (converted.convert(QMetaType::fromType<TSPieSliceData>()))
        return converted.value<TSPieSliceData>();
    return TSPieSliceData();
}

} // namespace

// ---------------------------------------------------------------- one slice

TSPieSliceAnimation::TSPieSliceAnimation(TSPieSliceItem* item)
    : TSChartAnimation(item)
    , item_(item)
    , current_(item->sliceData())
{
}

void TSPieSliceAnimation::setStartAndEnd(const TSPieSliceData& start, const TSPieSliceData& end)
{
    if (state() != QAbstractAnimation::Stopped)
        stop();
    // Recorded before the first frame, so that updateEndValue called before then starts from this
    // state. The item itself is not touched until the animation runs.
    current_ = start;
    setKeyValueAt(0.0, QVariant::fromValue(start));
    setKeyValueAt(1.0, QVariant::fromValue(end));
}

void TSPieSliceAnimation::updateEndValue(const TSPieSliceData& end)
{
    if (state() != QAbstractAnimation::Stopped)
        stop();
    setKeyValueAt(0.0, QVariant::fromValue(current_));
    setKeyValueAt(1.0, QVariant::fromValue(end));
}

void TSPieSliceAnimation::updateCurrentValue(const QVariant& value)
{
    // Setting the key values of a stopped animation reports a value too;
    // only a running animation moves the item.
    if (state() == QAbstractAnimation::Stopped)
        return;
    // Stored before the item is updated; updateEndValue and animateRemovedSlice take it as their
    // starting point.
    current_ = value.value<TSPieSliceData>();
    item_->setSliceData(current_);
}

QVariant TSPieSliceAnimation::interpolated(const QVariant& from, const QVariant& to, qreal progress) const
{
    const TSPieSliceData start = toSliceData(from);
    const TSPieSliceData end = toSliceData(to);
    // Texts, fonts, flags and factors take the end value at once.
    TSPieSliceData result = end;
    result.centre = start.centre + (end.centre - start.centre) * progress;
    result.radius = blend(start.radius, end.radius, progress);
    result.startAngle = blend(start.startAngle, end.startAngle, progress);
    result.angleSpan = blend(start.angleSpan, end.angleSpan, progress);
    result.holeRadius = blend(start.holeRadius, end.holeRadius, progress);
    result.slicePen.setColor(blend(start.slicePen.color(), end.slicePen.color(), progress));
    result.sliceBrush.setColor(blend(start.sliceBrush.color(), end.sliceBrush.color(), progress));
    return QVariant::fromValue(result);
}

// ---------------------------------------------------------------- the pie

TSPieAnimation::TSPieAnimation(TSPieChartItem* item, int duration, const QEasingCurve& curve)
    : TSChartAnimation(item)
    , item_(item)
{
    // Kept here only to be copied to each slice animation in makeSliceAnimation.
    setDuration(duration);
    setEasingCurve(curve);
}

TSPieSliceAnimation* TSPieAnimation::makeSliceAnimation(TSPieSliceItem* item)
{
    auto* animation = new TSPieSliceAnimation(item);
    animation->setDuration(duration());
    animation->setEasingCurve(easingCurve());
    animations_.insert(item, animation);
    return animation;
}

TSPieSliceAnimation* TSPieAnimation::animateSliceChange(TSPieSliceItem* item, const TSPieSliceData& target)
{
    // Null both for an item never animated and for an entry whose animation is gone; either way a
    // new one is made, which starts from the item's present data.
    TSPieSliceAnimation* animation = animations_.value(item);
    if (animation)
        animation->stop();
    else
        animation = makeSliceAnimation(item);
    animation->updateEndValue(target);
    return animation;
}

TSPieSliceAnimation* TSPieAnimation::animateNewSlice(TSPieSliceItem* item, const TSPieSliceData& target,
    bool firstShow)
{
    TSPieSliceAnimation* animation = makeSliceAnimation(item);
    TSPieSliceData start = target;
    start.radius = target.holeRadius > 0.0 ? target.holeRadius : 0.0;
    start.angleSpan = 0.0;
    // A target starting at 90 with a span of 60 begins at 120 with no span; its edges then spread
    // to 90 and 150 together.
    start.startAngle = firstShow ? 0.0 : target.startAngle + target.angleSpan / 2.0;
    animation->setStartAndEnd(start, target);
    return animation;
}

TSPieSliceAnimation* TSPieAnimation::animateRemovedSlice(TSPieSliceItem* item)
{
    // Taken out of the registry first, so no later change can find this animation and give it
    // another target.
    TSPieSliceAnimation* animation = animations_.take(item);
    if (!animation) {
        delete item;
        return nullptr;
    }
    animation->stop();
    TSPieSliceData end = animation->currentSliceData();
    end.radius = end.holeRadius > 0.0 ? end.holeRadius : 0.0;
    // The clockwise edge stays put while the other closes in: a slice at 90 with a span of 60 ends
    // at 150 with span 0, and halfway it is at 120 with span 30.
    end.startAngle = end.startAngle + end.angleSpan;
    end.angleSpan = 0.0;
    end.labelVisible = false;
    animation->updateEndValue(end);
    // The animation is a child of the item, so this deletes both; the deferred delete lets the
    // signal finish first.
    connect(animation, &QAbstractAnimation::finished, item, &QObject::deleteLater);
    return animation;
}
