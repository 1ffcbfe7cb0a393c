#include "TSChartAxisElement.h"

TSChartAxisElement::TSChartAxisElement(TSAxis* axis, QGraphicsItem* parent)
    : TSChartElement(parent)
    , axis_(axis)
{
    setFlag(QGraphicsItem::ItemHasNoContents);
}
