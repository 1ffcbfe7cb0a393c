/*
 * Binds chart items to their series, reaches the series' domain through them, and ends or restarts
 * animations.
 */
#include "TSChartElement.h"

#include "TSSeries.h"

TSChartElement::TSChartElement(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
}

TSChartItem::TSChartItem(TSSeries* series, QGraphicsItem* parent)
    : TSChartElement(parent)
{
    setSeries(series);
}

void TSChartItem::cleanup()
{
    disconnect(this, nullptr, nullptr, nullptr);
}

TSXYDomain* TSChartItem::domain() const
{
    return series() ? series()->domain() : nullptr;
}

void TSChartAnimation::stopAndDiscard()
{
    // Set before stop(), so a slot that reacts to the stop cannot start the animation again.
    destroying_ = true;
    stop();
    deleteLater();
}

void TSChartAnimation::startChartAnimation()
{
    if (!destroying_)
        start(QAbstractAnimation::KeepWhenStopped);
}
