// The chart item's series and axis management: series declared in QML or
// made by createSeries, and the axes they name. The generic part works on
// TSSeries and TSAxis, line and spline series go through TSXYSeries and its
// axis holder (TSAxes); a pie series takes no axes.
#include "TSChart.h"

#include "TSAxis.h"
#include "TSChartElement.h"
#include "TSChartW.h"
#include "TSLineSeries.h"
#include "TSPieSeries.h"
#include "TSSeries.h"
#include "TSValueAxis.h"
#include "TSXYDomain.h"

#include <QChildEvent>

void TSChart::childEvent(QChildEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        if (auto* series = qobject_cast<TSSeries*>(event->child()))
            chart_->addSeries(series);
    }
    QQuickItem::childEvent(event);
}

void TSChart::componentComplete()
{
    // Attaching axes re-parents axis objects while the loop runs.
    const QObjectList children = this->children();
    for (QObject* child : children) {
        auto* series = qobject_cast<TSSeries*>(child);
        if (!series)
            continue;
        chart_->addSeries(series);
        if (series->type() != TSChartInfo::SeriesTypePie)
            attachSeries(series);
        if (series->type() == TSChartInfo::SeriesTypeLine || series->type() == TSChartInfo::SeriesTypeSpline)
            setupAxes(series);
    }
    QQuickItem::componentComplete();
}

TSSeries* TSChart::series(int index)
{
    Q_UNUSED(index)
    return chart_->series();
}

TSSeries* TSChart::createSeries(int type, const QString& name, TSAxis* axisX, TSAxis* axisY)
{
    Q_UNUSED(name)
    TSSeries* series = newSeries(type);
    if (!series)
        return nullptr;
    const bool pie = series->type() == TSChartInfo::SeriesTypePie;
    chart_->addSeries(series);
    if (!pie)
        attachSeries(series);
    if (axisX && axisY) {
        setSeriesAxis(series, axisX, Qt::Horizontal, Qt::AlignBottom);
    } else {
        if (!pie)
            setupAxes(series);
        if (axisX)
            setSeriesAxis(series, axisX, Qt::Horizontal, Qt::AlignBottom);
    }
    if (axisY)
        setSeriesAxis(series, axisY, Qt::Vertical, Qt::AlignLeft);
    return series;
}

void TSChart::removeSeries(TSSeries* series)
{
    if (series && series == chart_->series())
        chart_->removeAllSeries();
}

void TSChart::removeAllSeries()
{
    chart_->removeAllSeries();
}

void TSChart::setAxisX(TSAxis* axis, TSSeries* series)
{
    if (axis && series)
        setSeriesAxis(series, axis, Qt::Horizontal, Qt::AlignBottom);
}

void TSChart::setAxisY(TSAxis* axis, TSSeries* series)
{
    if (axis && series)
        setSeriesAxis(series, axis, Qt::Vertical, Qt::AlignLeft);
}

TSAxis* TSChart::axisX(TSSeries* series)
{
    const QList<TSAxis*> found = chart_->axes(Qt::Horizontal, series);
    return found.isEmpty() ? nullptr : found.first();
}

TSAxis* TSChart::axisY(TSSeries* series)
{
    const QList<TSAxis*> found = chart_->axes(Qt::Vertical, series);
    return found.isEmpty() ? nullptr : found.first();
}

void TSChart::handleAxisXSet(TSAxis* axis)
{
    if (auto* series = qobject_cast<TSSeries*>(sender()); series && axis)
        setSeriesAxis(series, axis, Qt::Horizontal, Qt::AlignBottom);
}

void TSChart::handleAxisYSet(TSAxis* axis)
{
    if (auto* series = qobject_cast<TSSeries*>(sender()); series && axis)
        setSeriesAxis(series, axis, Qt::Vertical, Qt::AlignLeft);
}

void TSChart::handleAxisXTopSet(TSAxis* axis)
{
    if (auto* series = qobject_cast<TSSeries*>(sender()); series && axis)
        setSeriesAxis(series, axis, Qt::Horizontal, Qt::AlignTop);
}

void TSChart::handleAxisYRightSet(TSAxis* axis)
{
    if (auto* series = qobject_cast<TSSeries*>(sender()); series && axis)
        setSeriesAxis(series, axis, Qt::Vertical, Qt::AlignRight);
}

void TSChart::handleSeriesAdded(TSSeries* series)
{
    emit seriesAdded(series);
}

void TSChart::setSeriesAxis(TSSeries* series, TSAxis* axis, Qt::Orientation orientation, Qt::Alignment alignment)
{
    if (series->boundAxes().contains(axis))
        return;
    // The axis replaces the series' axes of that orientation, unless another
    // series still uses one of them.
    const QList<TSAxis*> current = chart_->axes(orientation, series);
    for (TSAxis* old : current) {
        if (old == axis)
            continue;
        TSSeries* held = chart_->series();
        if (held != series && held && held->boundAxes().contains(old))
            break;
        chart_->removeAxis(old);
        delete old;
    }
    if (!chart_->axes(orientation).contains(axis))
        chart_->addAxis(axis, alignment);
    series->bindAxis(axis);
}

// Wires a line or spline series to the item: its axis properties attach
// the axes they name, and the item's hover moves reach its chart item.
void TSChart::attachSeries(TSSeries* series)
{
    if (auto* xy = qobject_cast<TSXYSeries*>(series)) {
        connect(xy, &TSXYSeries::axisXChanged, this, &TSChart::handleAxisXSet, Qt::UniqueConnection);
        connect(xy, &TSXYSeries::axisXTopChanged, this, &TSChart::handleAxisXTopSet, Qt::UniqueConnection);
        connect(xy, &TSXYSeries::axisYChanged, this, &TSChart::handleAxisYSet, Qt::UniqueConnection);
        connect(xy, &TSXYSeries::axisYRightChanged, this, &TSChart::handleAxisYRightSet, Qt::UniqueConnection);
    }
    if (TSChartItem* item = series->chartItem())
        connect(this, &TSChart::chartHovered, item, &TSChartItem::chartHovered, Qt::UniqueConnection);
}

// Gives a line or spline series an axis in each direction: the one its
// axis holder names (announced again so the axis slots attach it), or a
// default axis with the series' data range (widened by 0.5 on each side
// when the data is flat).
void TSChart::setupAxes(TSSeries* series)
{
    if (!series)
        return;
    // An XY series names its holder; other series keep theirs as a direct
    // child.
    auto* xy = qobject_cast<TSXYSeries*>(series);
    TSAxes* holder = xy ? xy->axisHolder() : series->findChild<TSAxes*>(QString(), Qt::FindDirectChildrenOnly);
    if (!holder)
        return;
    const auto giveRange = [series](TSAxis* axis, Qt::Orientation orientation) {
        if (!axis)
            return;
        double min = 0.0;
        double max = 0.0;
        series->axisRangeFor(orientation, min, max);
        axis->setRange(min, max);
    };
    if (holder->axisX()) {
        holder->notifyAxisX();
    } else if (holder->axisXTop()) {
        holder->notifyAxisXTop();
    } else {
        TSAxis* axis = defaultAxisFor(Qt::Horizontal, series);
        holder->setAxisX(axis);
        giveRange(axis, Qt::Horizontal);
    }
    if (holder->axisY()) {
        holder->notifyAxisY();
    } else if (holder->axisYRight()) {
        holder->notifyAxisYRight();
    } else {
        TSAxis* axis = defaultAxisFor(Qt::Vertical, series);
        holder->setAxisY(axis);
        giveRange(axis, Qt::Vertical);
    }
}

TSAxis* TSChart::defaultAxisFor(Qt::Orientation orientation, TSSeries* series)
{
    if (!series)
        return nullptr;
    const int kind = series->defaultAxisKind(orientation);
    const QList<TSAxis*> existing = chart_->axes(orientation);
    for (TSAxis* axis : existing) {
        if (axis->axisType() == kind)
            return axis;
    }
    // Value axis: none yet of that kind, so a new one.
    if (kind == 1)
        return new TSValueAxis(this);
    return nullptr;
}

TSSeries* TSChart::newSeries(int type)
{
    switch (type) {
    case TSChartInfo::SeriesTypeLine:
        return new TSLineSeries;
    case TSChartInfo::SeriesTypeSpline:
        return new TSSplineSeries;
    case TSChartInfo::SeriesTypePie:
        return new TSPieSeries;
    default:
        return nullptr;
    }
}
