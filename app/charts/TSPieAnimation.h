#pragma once

#include "TSChartElement.h"
#include "TSPieSeries.h"

#include <QEasingCurve>
#include <QHash>
#include <QPointer>

class TSPieChartItem;
class TSPieSliceItem;

// Moves one slice item from one look and geometry to another: radii and
// angles linearly, the slice's pen and brush colours channel by channel;
// everything else takes the end value at once. A child of its slice item,
// so it goes with the item.
class TSPieSliceAnimation : public TSChartAnimation
{
    Q_OBJECT

public:
    explicit TSPieSliceAnimation(TSPieSliceItem* item);

    // Runs from `start` to `end`; `start` becomes what the item shows.
    void setStartAndEnd(const TSPieSliceData& start, const TSPieSliceData& end);
    // Runs from what the item shows now to `end`.
    void updateEndValue(const TSPieSliceData& end);
    TSPieSliceData currentSliceData() const { return current_; }
    TSPieSliceItem* sliceItem() const { return item_; }

protected:
    void updateCurrentValue(const QVariant& value) override;
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;

private:
    TSPieSliceItem* item_;
    TSPieSliceData current_;
};

// A pie's registry and factory of slice animations, made by the series when
// the chart animates series changes; never started itself. The chart item
// hands every animation it gets from here to
// TSChartPresenter::queueAnimationStart.
class TSPieAnimation : public TSChartAnimation
{
    Q_OBJECT

public:
    TSPieAnimation(TSPieChartItem* item, int duration, const QEasingCurve& curve);

    // From what the item shows now to `target`; a change while one runs
    // continues from the state last shown.
    TSPieSliceAnimation* animateSliceChange(TSPieSliceItem* item, const TSPieSliceData& target);
    // A new item grows out of the pie: on the pie's first show from 12
    // o'clock, otherwise from its own middle angle; from the centre, or
    // from the hole's edge on a ring.
    TSPieSliceAnimation* animateNewSlice(TSPieSliceItem* item, const TSPieSliceData& target, bool firstShow);
    // The item shrinks towards its clockwise edge and the centre (or the
    // hole), its label gone from the first step, and is deleted when the
    // animation ends. An item without a slice animation (animations were
    // switched on after it was made and it has not changed since) has
    // nothing to play: it is deleted at once and null is returned.
    TSPieSliceAnimation* animateRemovedSlice(TSPieSliceItem* item);

    // The item's slice animation, or null.
    TSPieSliceAnimation* sliceAnimation(TSPieSliceItem* item) const { return animations_.value(item); }
    TSPieChartItem* chartItem() const { return item_; }

private:
    TSPieSliceAnimation* makeSliceAnimation(TSPieSliceItem* item);

    TSPieChartItem* item_;
    // Not owned: each belongs to its slice item, and an entry whose item is
    // gone reads as null.
    QHash<TSPieSliceItem*, QPointer<TSPieSliceAnimation>> animations_;
};
