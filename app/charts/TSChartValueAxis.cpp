/*
 * Computes where the ticks of a value axis lie and how much room its labels take. The X and Y
 * elements share the free helpers: X counts from the left edge of the grid area, Y from the bottom
 * edge upwards. A changed tick setting reaches an element through the connected slots.
 * updateGeometry makes the label texts before the base class goes on, and sizeHint measures them
 * to tell the layout the space needed.
 */
#include "TSChartValueAxis.h"

#include "TSChartPresenter.h"
#include "TSValueAxis.h"

namespace {

// Tick marks, labels and size hints follow every tick setting of the axis.
template <typename Element> void connectTickSettings(TSValueAxis* axis, Element* element)
{
    QObject::connect(axis, &TSValueAxis::tickCountChanged, element, &Element::handleTickCountChanged);
    QObject::connect(axis, &TSValueAxis::minorTickCountChanged, element, &Element::handleMinorTickCountChanged);
    QObject::connect(axis, &TSValueAxis::labelFormatChanged, element, &Element::handleLabelFormatChanged);
    QObject::connect(axis, &TSValueAxis::tickIntervalChanged, element, &Element::handleTickIntervalChanged);
    QObject::connect(axis, &TSValueAxis::tickAnchorChanged, element, &Element::handleTickAnchorChanged);
    // The slot takes an int, so a lambda converts the enum. Passing the element as context ends
    // the connection when the element is destroyed, before the captured pointer could dangle.
    QObject::connect(axis, &TSValueAxis::tickTypeChanged, element,
        [element](TSValueAxis::TickType type) { element->handleTickTypeChanged(int(type)); });
}

// sign gives the direction in which values grow: 1.0 from a left edge, -1.0 from a bottom edge,
// because y runs downwards in a graphics scene.
QList<double> valueTickPositions(const TSValueAxis* axis, double start, double length, double sign)
{
    QList<double> positions;
    const double min = axis->min();
    const double max = axis->max();
    if (axis->tickType() == TSValueAxis::TicksFixed) {
        const int n = axis->tickCount();
        positions.reserve(n);
        // n ticks enclose n - 1 equal gaps: 5 ticks over a length of 200 from 0 lie at 0, 50, 100,
        // 150 and 200.
        for (int k = 0; k < n; ++k)
            positions.append(start + sign * k * length / (n - 1));
        return positions;
    }
    const QList<double> values =
        TSChartAxisElement::dynamicTickValues(min, max, axis->tickInterval(), axis->tickAnchor());
    positions.reserve(values.size());
    // Each value is scaled from the axis range to the length: with a range of 10 to 20 over a
    // length of 200, the value 15 lies 100 from the start.
    for (double value : values)
        positions.append(start + sign * (value - min) * length / (max - min));
    return positions;
}

struct LabelSizes
{
    QRectF ellipsis;
    double widest = 0;
    double tallest = 0;
    // The end labels; a single label is both, and without labels they stay empty rectangles.
    QRectF first;
    QRectF last;
};

LabelSizes measureLabels(const TSChartAxisElement* element, const TSValueAxis* axis)
{
    LabelSizes sizes;
    const QFont font = axis->labelsFont();
    const double angle = axis->labelsAngle();
    sizes.ellipsis = TSChartPresenter::labelBounds(font, QStringLiteral("..."), angle);
    const QStringList labels = element->valueLabels(axis->min(), axis->max(), axis->tickCount(), axis->tickType(),
        axis->labelFormat(), axis->tickInterval(), axis->tickAnchor());
    for (qsizetype k = 0; k < labels.size(); ++k) {
        const QRectF bounds = TSChartPresenter::labelBounds(font, labels.at(k), angle);
        sizes.widest = std::max(sizes.widest, bounds.width());
        sizes.tallest = std::max(sizes.tallest, bounds.height());
        if (k == 0)
            sizes.first = bounds;
        if (k == labels.size() - 1)
            sizes.last = bounds;
    }
    return sizes;
}

} // namespace

// --- X ---

TSChartValueAxisX::TSChartValueAxisX(TSValueAxis* axis, QGraphicsItem* parent)
    : TSHorizontalAxis(axis, parent)
    , valueAxis_(axis)
{
    connectTickSettings(axis, this);
}

QList<double> TSChartValueAxisX::computeTickPositions()
{
    const QRectF g = gridArea();
    return valueTickPositions(valueAxis_, g.left(), g.width(), 1.0);
}

void TSChartValueAxisX::updateGeometry()
{
    if (tickPositions().isEmpty() && minorOffsets().isEmpty())
        return;
    setTickLabels(valueLabels(valueAxis_->min(), valueAxis_->max(), int(tickPositions().size()),
        valueAxis_->tickType(), valueAxis_->labelFormat(), valueAxis_->tickInterval(), valueAxis_->tickAnchor()));
    TSHorizontalAxis::updateGeometry();
}

QSizeF TSChartValueAxisX::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    const QSizeF title = TSHorizontalAxis::sizeHint(which, constraint);
    // A negative size is Qt's sign for no hint.
    if (which != Qt::MinimumSize && which != Qt::PreferredSize)
        return QSizeF(-1, -1);
    const LabelSizes labels = measureLabels(this, valueAxis_);
    // The smallest axis still has room for labels shortened to "...".
    if (which == Qt::MinimumSize)
        return QSizeF(labels.ellipsis.width() / 2, title.height() + labels.ellipsis.height() + labelGap + 1);
    // Only half of an end label counts along the axis: first and last labels 20 and 40 wide give a
    // width of 20. Across it the tallest label counts.
    return QSizeF(std::max(labels.first.width(), labels.last.width()) / 2,
        title.height() + labels.tallest + labelGap + 1);
}

// --- Y ---

TSChartValueAxisY::TSChartValueAxisY(TSValueAxis* axis, QGraphicsItem* parent)
    : TSVerticalAxis(axis, parent)
    , valueAxis_(axis)
{
    connectTickSettings(axis, this);
}

QList<double> TSChartValueAxisY::computeTickPositions()
{
    const QRectF g = gridArea();
    return valueTickPositions(valueAxis_, g.bottom(), g.height(), -1.0);
}

void TSChartValueAxisY::updateGeometry()
{
    if (tickPositions().isEmpty() && minorOffsets().isEmpty())
        return;
    setTickLabels(valueLabels(valueAxis_->min(), valueAxis_->max(), int(tickPositions().size()),
        valueAxis_->tickType(), valueAxis_->labelFormat(), valueAxis_->tickInterval(), valueAxis_->tickAnchor()));
    TSVerticalAxis::updateGeometry();
}

QSizeF TSChartValueAxisY::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    const QSizeF title = TSVerticalAxis::sizeHint(which, constraint);
    if (which != Qt::MinimumSize && which != Qt::PreferredSize)
        return QSizeF(-1, -1);
    const LabelSizes labels = measureLabels(this, valueAxis_);
    if (which == Qt::MinimumSize)
        return QSizeF(title.width() + labels.ellipsis.width() + labelGap + 1, labels.ellipsis.height() / 2);
    // For a title 15 wide and a widest label of 30 the width is 47 plus labelGap; end labels 12
    // high give a height of 6.
    return QSizeF(title.width() + labels.widest + labelGap + 2,
        std::max(labels.first.height(), labels.last.height()) / 2);
}
