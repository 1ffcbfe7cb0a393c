/*
 * Maps between data values and positions in a plot area, with y pointing down on the plot side.
 * The range and the size are the shared state: setRange and setSize change them and emit updated
 * only on a real difference, and toPlot, toPlotList and toValue derive their scale from them on
 * every call. Axes are bound in both directions, so a range change travels from axis to domain and
 * back. The tick functions use no state and work on their arguments alone.
 */
#include "TSXYDomain.h"

#include "TSAxis.h"

#include <cmath>
#include <limits>

namespace {

// Relative comparison: zero equals only zero, NaN equals nothing.
bool sameEnd(double a, double b)
{
    return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

// As sameEnd, but a zero compares absolutely (sizes start at 0 or -1).
bool sameLength(double a, double b)
{
    if (a == 0.0 || b == 0.0)
        return std::abs(a - b) <= 1e-12;
    return sameEnd(a, b);
}

} // namespace

TSXYDomain::TSXYDomain(QObject* parent)
    : QObject(parent)
{
}

void TSXYDomain::setRange(double minX, double maxX, double minY, double maxY)
{
    bool changed = false;
    // The comparison also ends the exchange with a bound axis: a range that comes back unchanged
    // emits nothing.
    if (!sameEnd(minX_, minX) || !sameEnd(maxX_, maxX)) {
        minX_ = minX;
        maxX_ = maxX;
        changed = true;
        if (!rangeSignalsHeld_)
            emit rangeHorizontalChanged(minX_, maxX_);
    }
    if (!sameEnd(minY_, minY) || !sameEnd(maxY_, maxY)) {
        minY_ = minY;
        maxY_ = maxY;
        changed = true;
        if (!rangeSignalsHeld_)
            emit rangeVerticalChanged(minY_, maxY_);
    }
    // Not subject to the hold: updated goes out even while the range signals are held back.
    if (changed)
        emit updated();
}

void TSXYDomain::setSize(const QSizeF& size)
{
    if (sameLength(size_.width(), size.width()) && sameLength(size_.height(), size.height()))
        return;
    size_ = size;
    emit updated();
}

bool TSXYDomain::isEmpty() const
{
    return maxX_ - minX_ == 0.0 || maxY_ - minY_ == 0.0 || size_.width() <= 0 || size_.height() <= 0;
}

bool TSXYDomain::isDegenerate() const
{
    // Looser than the exact test in isEmpty: a span of 1e-13 is not empty but counts as
    // degenerate. The mapping functions check this first because they divide by the span.
    return std::abs(maxX_ - minX_) <= 1e-12 || std::abs(maxY_ - minY_) <= 1e-12;
}

QPointF TSXYDomain::toPlot(const QPointF& value, bool& ok) const
{
    if (isDegenerate())
        return {};
    const double deltaX = size_.width() / (maxX_ - minX_);
    const double deltaY = size_.height() / (maxY_ - minY_);
    // Set only on success and left untouched otherwise, so the caller has to start it at false.
    ok = true;
    // For x from 0 to 10 on a width of 200 and y from 0 to 4 on a height of 100, the value (2.5,
    // 1) lands at (50, 75).
    return {(value.x() - minX_) * deltaX, size_.height() - (value.y() - minY_) * deltaY};
}

QList<QPointF> TSXYDomain::toPlotList(const QList<QPointF>& values) const
{
    QList<QPointF> result;
    if (isDegenerate())
        return result;
    const double deltaX = size_.width() / (maxX_ - minX_);
    const double deltaY = size_.height() / (maxY_ - minY_);
    result.reserve(values.size());
    // Values outside the range are mapped too, to positions beyond the plot area, so the indexes
    // match those of the input.
    for (const QPointF& value : values)
        result.append({(value.x() - minX_) * deltaX, size_.height() - (value.y() - minY_) * deltaY});
    return result;
}

QPointF TSXYDomain::toValue(const QPointF& position) const
{
    if (isDegenerate())
        return {};
    const double deltaX = size_.width() / (maxX_ - minX_);
    const double deltaY = size_.height() / (maxY_ - minY_);
    // Undoes toPlot: (50, 75) from the example there gives (2.5, 1) again. It divides by the
    // scale, so the size must be above zero.
    return {minX_ + position.x() / deltaX, minY_ + (size_.height() - position.y()) / deltaY};
}

bool TSXYDomain::bindAxis(TSAxis* axis)
{
    if (axis->orientation() == Qt::Vertical) {
        // Binding an axis twice would make each change arrive twice, as Qt does not merge equal
        // connections.
        connect(axis, &TSAxis::rangeChanged, this, &TSXYDomain::handleVerticalAxisRangeChanged);
        connect(this, &TSXYDomain::rangeVerticalChanged, axis, &TSAxis::handleRangeChanged);
    } else if (axis->orientation() == Qt::Horizontal) {
        connect(axis, &TSAxis::rangeChanged, this, &TSXYDomain::handleHorizontalAxisRangeChanged);
        connect(this, &TSXYDomain::rangeHorizontalChanged, axis, &TSAxis::handleRangeChanged);
    }
    return true;
}

bool TSXYDomain::unbindAxis(TSAxis* axis)
{
    // The orientation picks the connections to drop, so it must be the same as when the axis was
    // bound.
    if (axis->orientation() == Qt::Vertical) {
        disconnect(axis, &TSAxis::rangeChanged, this, &TSXYDomain::handleVerticalAxisRangeChanged);
        disconnect(this, &TSXYDomain::rangeVerticalChanged, axis, &TSAxis::handleRangeChanged);
    } else if (axis->orientation() == Qt::Horizontal) {
        disconnect(axis, &TSAxis::rangeChanged, this, &TSXYDomain::handleHorizontalAxisRangeChanged);
        disconnect(this, &TSXYDomain::rangeHorizontalChanged, axis, &TSAxis::handleRangeChanged);
    }
    return true;
}

void TSXYDomain::holdRangeSignals(bool hold)
{
    // The hold is a flag, not a counter: one release ends it however often it was set.
    if (rangeSignalsHeld_ == hold)
        return;
    // Cleared before emitting, so a listener that changes the range again is not silenced. Both
    // ranges are sent, changed or not.
    rangeSignalsHeld_ = hold;
    if (!hold) {
        emit rangeHorizontalChanged(minX_, maxX_);
        emit rangeVerticalChanged(minY_, maxY_);
    }
}

double TSXYDomain::roundNice(double x, bool ceiling)
{
    // The power of ten at or below x, which must be positive for the logarithm. For 230 it is 100
    // and f is 2.3, so rounding up gives 500 and rounding to a near value gives 200.
    const double e = std::pow(10.0, std::floor(std::log10(x)));
    const double f = x / e;
    double nice;
    if (ceiling) {
        if (f <= 1.0)
            nice = 1.0;
        else if (f <= 2.0)
            nice = 2.0;
        else if (f <= 5.0)
            nice = 5.0;
        else
            nice = 10.0;
    } else {
        if (f < 1.5)
            nice = 1.0;
        else if (f < 3.0)
            nice = 2.0;
        else if (f < 7.0)
            nice = 5.0;
        else
            nice = 10.0;
    }
    return nice * e;
}

bool TSXYDomain::niceTickRange(double& min, double& max, int& ticks)
{
    // Written as a negation so that NaN fails as well. On any false return the arguments keep
    // their values.
    if (!(max > min) || ticks < 2 || !std::isfinite(min) || !std::isfinite(max) || !std::isfinite(max - min))
        return false;
    // For 3 to 47 with 5 ticks, the span 44 becomes 50, and 50 / 4 = 12.5 becomes a step of 10.
    const double range = roundNice(max - min, true);
    const double step = roundNice(range / (ticks - 1), false);
    if (!std::isfinite(step) || !(step > 0.0))
        return false;
    // The step counts are whole numbers of 32 bits; converting a quotient
    // beyond that range would be undefined.
    const double firstStep = std::floor(min / step);
    const double lastStep = std::ceil(max / step);
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Both ends may fit while their count does not: steps from -2 billion to 2 billion would
    // overflow the tick count.
    if (!(firstStep >= lowest && lastStep <= highest && lastStep - firstStep + 1 <= highest))
        return false;
    const int first = static_cast<int>(firstStep);
    const int last = static_cast<int>(lastStep);
    // The count follows from the step and may differ from the one asked for: the example ends with
    // 6 ticks from 0 to 50.
    ticks = last - first + 1;
    min = first * step;
    max = last * step;
    return true;
}
