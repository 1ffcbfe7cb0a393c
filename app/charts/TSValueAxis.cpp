/*
 * Keeps the range and tick settings of a numeric axis and exchanges the range with a domain.
 * Writes of one end and writes from QVariant all pass through setRange(double, double), which
 * refuses bad input and sends the signals. syncWithDomain decides by the axis' own range which
 * side gives and which takes. applyNiceNumbers changes range and tick count together and guards
 * itself against being called again by its own signals.
 */
#include "TSValueAxis.h"

#include "TSChartValueAxis.h"
#include "TSChartW.h"
#include "TSXYDomain.h"

#include <cmath>

TSValueAxis::TSValueAxis(QObject* parent)
    : TSAxis(parent)
{
}

TSValueAxis::~TSValueAxis()
{
    // TSSeries::releaseAxis sets the chart to null, so an axis deleted after its release does not
    // call back into the chart.
    if (TSChartW* holder = chart())
        holder->removeAxis(this);
}

void TSValueAxis::syncWithDomain(TSXYDomain* domain)
{
    // An axis whose range was never set takes the domain's; once it has one,
    // the domain follows the axis.
    const bool empty = std::abs(max_ - min_) <= 1e-12;
    // Vertical axes deal with the domain's Y range, horizontal ones with X; without an orientation
    // neither side changes.
    if (orientation() == Qt::Vertical) {
        if (empty)
            setRange(domain->minY(), domain->maxY());
        else
            domain->setRangeY(min_, max_);
    } else if (orientation() == Qt::Horizontal) {
        if (empty)
            setRange(domain->minX(), domain->maxX());
        else
            domain->setRangeX(min_, max_);
    }
}

void TSValueAxis::createElement(QGraphicsItem* parent)
{
    if (orientation() == Qt::Vertical)
        setElement(new TSChartValueAxisY(this, parent));
    else if (orientation() == Qt::Horizontal)
        setElement(new TSChartValueAxisX(this, parent));
    else
        setElement(nullptr);
}

void TSValueAxis::setMin(const QVariant& min)
{
    bool ok = false;
    const double value = min.toDouble(&ok);
    // Goes through setMinValue, so a minimum above the current maximum moves the maximum too. A
    // value that does not convert to a number changes nothing.
    if (ok)
        setMinValue(value);
}

void TSValueAxis::setMax(const QVariant& max)
{
    bool ok = false;
    const double value = max.toDouble(&ok);
    if (ok)
        setMaxValue(value);
}

void TSValueAxis::setRange(const QVariant& min, const QVariant& max)
{
    bool minOk = false;
    bool maxOk = false;
    const double low = min.toDouble(&minOk);
    const double high = max.toDouble(&maxOk);
    // Both ends must convert; one bad value leaves the whole range as it was.
    if (minOk && maxOk)
        setRange(low, high);
}

void TSValueAxis::setRange(double min, double max)
{
    // NaN passes the min > max test, because comparisons with it are false, so the finite checks
    // are needed. Equal ends are accepted, and syncWithDomain treats them as a range not yet set.
    if (min > max || !std::isfinite(min) || !std::isfinite(max))
        return;
    if (min != min_) {
        min_ = min;
        emit minChanged(min);
        if (max != max_) {
            max_ = max;
            emit maxChanged(max);
        }
    } else {
        if (max == max_)
            return;
        max_ = max;
        emit maxChanged(max);
    }
    // Sent last, when both ends are stored. Going from 0..10 to 0..20 sends maxChanged and then
    // this, without minChanged.
    emit rangeChanged(min, max);
}

void TSValueAxis::setMinValue(double min)
{
    // With a range of 0..10, a minimum of 15 gives 15..15.
    setRange(min, std::max(min, max_));
}

void TSValueAxis::setMaxValue(double max)
{
    // With a range of 0..10, a maximum of -5 gives -5..-5.
    setRange(std::min(min_, max), max);
}

void TSValueAxis::setTickCount(int count)
{
    // Fixed ticks split the range into count - 1 steps, so fewer than 2 would leave no step.
    if (count < 2 || count == tickCount_)
        return;
    tickCount_ = count;
    emit tickCountChanged(count);
}

void TSValueAxis::setMinorTickCount(int count)
{
    if (count < 0 || count == minorTickCount_)
        return;
    minorTickCount_ = count;
    emit minorTickCountChanged(count);
}

void TSValueAxis::setLabelFormat(const QString& format)
{
    // Announced on every write: the labels are made again even when the
    // text is the same (the locale may have changed).
    labelFormat_ = format;
    emit labelFormatChanged(format);
}

void TSValueAxis::setTickInterval(double interval)
{
    if (interval == tickInterval_)
        return;
    tickInterval_ = interval;
    emit tickIntervalChanged(interval);
}

void TSValueAxis::setTickAnchor(double anchor)
{
    if (anchor == tickAnchor_)
        return;
    tickAnchor_ = anchor;
    emit tickAnchorChanged(anchor);
}

void TSValueAxis::setTickType(TickType type)
{
    if (type == tickType_)
        return;
    tickType_ = type;
    emit tickTypeChanged(type);
}

void TSValueAxis::applyNiceNumbers()
{
    // setRange and the tick signal below can lead a listener back here; the flag ends such a
    // nested call at once.
    if (applying_)
        return;
    double low = min_;
    double high = max_;
    int ticks = tickCount_;
    // No nice layout for an empty range or step counts beyond 32 bits: the
    // range stays as it is.
    if (!TSXYDomain::niceTickRange(low, high, ticks))
        return;
    applying_ = true;
    setRange(low, high);
    // The range has already been announced, so its listeners still read the old tick count;
    // tickCountChanged tells them of the new one.
    if (ticks >= 2 && ticks != tickCount_) {
        tickCount_ = ticks;
        emit tickCountChanged(ticks);
    }
    applying_ = false;
}
