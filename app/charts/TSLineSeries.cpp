/*
 * Keeps the line settings in pens, announces changes of the point count and makes the chart item;
 * the spline series makes a different item. Points nested in QML are copied in once the component
 * is complete. Changes of the axis holder go out as the series' own signals, which TSChart uses to
 * attach axes.
 */
#include "TSLineSeries.h"

#include "TSXYChartItem.h"

TSLineSeries::TSLineSeries(QObject* parent)
    : TSXYSeries(parent)
{
    connect(this, &TSXYSeries::pointAdded, this, &TSLineSeries::handleCountChanged);
    connect(this, &TSXYSeries::pointRemoved, this, &TSLineSeries::handleCountChanged);
    connect(this, &TSXYSeries::pointsRemoved, this, &TSLineSeries::handleCountChanged);
    // TSChart's slots take the series from sender(), so the series itself must re-send the
    // holder's signals; connected straight to the holder, their cast to TSSeries would fail and no
    // axis would be attached.
    connect(axisHolder(), &TSAxes::axisXChanged, this, &TSXYSeries::axisXChanged);
    connect(axisHolder(), &TSAxes::axisYChanged, this, &TSXYSeries::axisYChanged);
    connect(axisHolder(), &TSAxes::axisXTopChanged, this, &TSXYSeries::axisXTopChanged);
    connect(axisHolder(), &TSAxes::axisYRightChanged, this, &TSXYSeries::axisYRightChanged);
}

void TSLineSeries::createChartItem(QGraphicsItem* parent)
{
    setChartItem(new TSLineChartItem(this, parent));
}

void TSLineSeries::componentComplete()
{
    const QObjectList children = this->children();
    for (QObject* child : children) {
        // Copies the coordinates, so a later change to the QML point does not reach the series.
        if (auto* point = qobject_cast<TSDeclarativeXYPoint*>(child))
            append(point->x(), point->y());
    }
}

void TSLineSeries::setWidth(double width)
{
    if (width == this->width())
        return;
    // Works on a copy of the pen, which keeps the colour and other settings; setPen stores it
    // before the signal goes out.
    QPen changed = pen();
    changed.setWidthF(width);
    setPen(changed);
    emit widthChanged(width);
}

void TSLineSeries::setVLineWidth(double width)
{
    if (width == vLineWidth())
        return;
    QPen changed = vLinePen();
    changed.setWidthF(width);
    setVLinePen(changed);
    emit vLineWidthChanged(width);
}

void TSLineSeries::setStyle(Qt::PenStyle style)
{
    if (int(style) == int(this->style()))
        return;
    QPen changed = pen();
    changed.setStyle(style);
    setPen(changed);
    emit styleChanged(style);
}

void TSLineSeries::setCapStyle(Qt::PenCapStyle capStyle)
{
    if (int(capStyle) == int(this->capStyle()))
        return;
    QPen changed = pen();
    changed.setCapStyle(capStyle);
    setPen(changed);
    emit capStyleChanged(capStyle);
}

QQmlListProperty<QObject> TSLineSeries::declarativeChildren()
{
    // Only append is given, so QML can add elements but not read or clear the list. append itself
    // does nothing: componentComplete goes by the QObject children.
    return QQmlListProperty<QObject>(this, nullptr, &TSLineSeries::appendDeclarativeChildren, nullptr, nullptr, nullptr);
}

void TSLineSeries::appendDeclarativeChildren(QQmlListProperty<QObject>* list, QObject* element)
{
    Q_UNUSED(list)
    Q_UNUSED(element)
}

void TSLineSeries::handleCountChanged(int index)
{
    Q_UNUSED(index)
    emit countChanged(count());
}

void TSSplineSeries::createChartItem(QGraphicsItem* parent)
{
    setChartItem(new TSSplineChartItem(this, parent));
}

void TSSplineSeries::setupAnimations(TSChartInfo::AnimationOptions options, int duration, const QEasingCurve& curve)
{
    // Without a chart item the call has no effect.
    if (!chartItem())
        return;
    // The base gives a spline item a TSSplineAnimation.
    TSXYSeries::setupAnimations(options, duration, curve);
}
