/*
 * Holds an axis' side, the direction that follows from it, and one owned graphics element, deleted
 * on replacement and in the destructor unless it was taken first.
 */
#include "TSAxis.h"

#include "TSChartAxisElement.h"

TSAxis::TSAxis(QObject* parent)
    : QObject(parent)
{
}

TSAxis::~TSAxis()
{
    delete element_;
}

void TSAxis::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    if (alignment == Qt::AlignLeft || alignment == Qt::AlignRight)
        orientation_ = Qt::Vertical;
    else if (alignment == Qt::AlignTop || alignment == Qt::AlignBottom)
        orientation_ = Qt::Horizontal;
}

void TSAxis::setElement(TSChartAxisElement* element)
{
    // Setting the same element again must not delete it.
    if (element == element_)
        return;
    delete element_;
    element_ = element;
}

TSChartAxisElement* TSAxis::takeElement()
{
    TSChartAxisElement* element = element_;
    element_ = nullptr;
    return element;
}
