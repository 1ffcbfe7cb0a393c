/*
 * Keeps the graphics items of one chart axis in step with its TSAxis and produces the text of its
 * value labels. The constructor connects the axis signals to handlers: some just show, hide or
 * recolour a group of items, while those that can change the needed room call refresh(), which
 * makes the layout ask for size hints again. A range change recomputes the tick positions and, if
 * the preferred size has changed, runs the layout at once. valueLabels works out the tick values
 * and formats them through the printf helpers at the top or through the locale. TSLineArrowItem
 * makes the axis line clickable, and TSLabel paints text as outlines.
 */
#include "TSChartAxisElement.h"

#include "TSAxis.h"
#include "TSCartesianChartLayout.h"
#include "TSChartPresenter.h"
#include "TSValueAxis.h"

#include <QGraphicsItemGroup>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRegularExpression>
#include <QTextDocument>
#include <cmath>
#include <limits>

namespace {

// Equal when the difference is negligible next to both values; zero equals
// only zero.
bool fuzzyEqual(double a, double b)
{
    // The tolerance is relative to the smaller value: 0.1 + 0.2 and 0.3 differ by about 5.6e-17,
    // which scales to 5.6e-5 and is below 0.3, so they are equal. Against 0 the right side is 0,
    // and no difference passes.
    return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

// A quotient of the tick walk as a whole number of 32 bits; false beyond.
bool wholeQuotient(double quotient, double& whole, bool ceiling)
{
    whole = ceiling ? std::ceil(quotient) : std::trunc(quotient);
    // A NaN quotient fails both comparisons and so returns false as well.
    return whole >= double(std::numeric_limits<int>::min()) && whole <= double(std::numeric_limits<int>::max());
}

// Double to integer without the undefined conversions of values beyond the
// integer's range (or NaN): those are clamped.
qint64 toInt64(double value)
{
    if (std::isnan(value))
        return 0;
    // The limit is 2^63 with >=, because the largest qint64 has no exact double and would round up
    // to this value. The lower limit uses <, since -2^63 is exact and converts normally.
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (value < -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

quint64 toUInt64(double value)
{
    // Negative values go through the signed conversion and wrap, as printf shows them for an
    // unsigned conversion: -1 becomes 18446744073709551615.
    if (value < 0)
        return quint64(toInt64(value));
    if (value >= 18446744073709551616.0)
        return std::numeric_limits<quint64>::max();
    // NaN fails both comparisons above and ends up here as 0.
    return std::isnan(value) ? 0 : quint64(value);
}

// A label format for printf: the user's text with exactly one number
// conversion, its length modifier replaced by the one matching the argument
// the label passes (ll for integers, none for doubles). Anything printf
// would read another argument for ("%s", "%n", "*", a second conversion)
// makes the format unusable: such labels stay empty.
struct PrintfFormat
{
    bool usable = false;
    char conversion = 0;
    QByteArray text;
    // Where the digits of an explicit precision (".2") stand in `text`, and
    // how many there are; -1 when the conversion names none.
    qsizetype precisionAt = -1;
    qsizetype precisionLength = 0;
};

// Copies the format while checking it, so the result can differ from the input: "%5d%%" becomes
// "%5lld%%", and "%.2f" stays as it is with precisionAt 2 and precisionLength 1. A format without
// any conversion is unusable too.
PrintfFormat parsePrintfFormat(const QString& format)
{
    static const QByteArray flagsAndWidth = QByteArrayLiteral("-+# 0123456789.'");
    static const QByteArray lengths = QByteArrayLiteral("lhjztLq");
    static const QByteArray conversions = QByteArrayLiteral("dicuoxXfFeEgG");
    const QByteArray utf8 = format.toUtf8();
    PrintfFormat result;
    QByteArray text;
    int found = 0;
    for (qsizetype at = 0; at < utf8.size(); ++at) {
        const char c = utf8.at(at);
        text.append(c);
        if (c != '%')
            continue;
        // An escaped percent sign is copied as a pair and does not count as a conversion.
        if (at + 1 < utf8.size() && utf8.at(at + 1) == '%') {
            text.append('%');
            ++at;
            continue;
        }
        ++at;
        qsizetype precisionAt = -1;
        qsizetype precisionLength = 0;
        while (at < utf8.size() && flagsAndWidth.contains(utf8.at(at))) {
            if (utf8.at(at) == '.') {
                // The point itself is appended further down, so the first digit will stand one
                // place after the current end of the text.
                precisionAt = text.size() + 1;
                precisionLength = 0;
            } else if (precisionAt >= 0 && utf8.at(at) >= '0' && utf8.at(at) <= '9') {
                // Digits before the point belong to the flags or the width and are not counted.
                ++precisionLength;
            }
            text.append(utf8.at(at++));
        }
        // Length modifiers are skipped without being copied: "%ld" and "%d" both end up as "%lld".
        while (at < utf8.size() && lengths.contains(utf8.at(at)))
            ++at;
        // This also catches a format that ends in the middle of a conversion, such as a lone
        // percent sign at the end.
        if (at >= utf8.size() || !conversions.contains(utf8.at(at)))
            return {};
        const char conversion = utf8.at(at);
        if (++found > 1)
            return {};
        // %c is left without a length modifier, because printfLabel passes it an int.
        if (QByteArrayLiteral("dicuoxX").contains(conversion) && conversion != 'c')
            text.append("ll");
        text.append(conversion);
        result.conversion = conversion;
        result.precisionAt = precisionAt;
        result.precisionLength = precisionLength;
    }
    if (found != 1)
        return {};
    result.usable = true;
    result.text = text;
    return result;
}

// The format with `precision` places in place of its explicit precision.
PrintfFormat withPrecision(const PrintfFormat& format, int precision)
{
    // Needs a format whose precisionAt is not negative.
    PrintfFormat changed = format;
    changed.text.replace(format.precisionAt, format.precisionLength, QByteArray::number(precision));
    // The length must follow the new digits: going from "%.9f" to "%.10f" makes it 2. With the old
    // length of 1, the next step to 11 would give "%.110f".
    changed.precisionLength = QByteArray::number(precision).size();
    return changed;
}

// Whether two ticks side by side read alike.
bool repeats(const QStringList& labels)
{
    // Comparing neighbours is enough for tick labels, because the tick values rise from one to the
    // next. Lists with fewer than two labels never repeat.
    for (qsizetype k = 1; k < labels.size(); ++k) {
        if (labels.at(k) == labels.at(k - 1))
            return true;
    }
    return false;
}

// A format's places are a floor: where ticks lie closer than they tell
// apart (seven ticks 0.005 apart at two places: 0.34, 0.34, 0.35, ...), a
// label naming its tick needs more, the same number for every label.
constexpr int kMostPlaces = 15;

// The type passed in each case must match the length modifier that parsePrintfFormat put into the
// text; a new conversion has to be added in both places.
QString printfLabel(const PrintfFormat& format, double value)
{
    switch (format.conversion) {
    case 'e': case 'f': case 'g': case 'E': case 'F': case 'G':
        return QString::asprintf(format.text.constData(), value);
    case 'd': case 'i':
        return QString::asprintf(format.text.constData(), static_cast<long long>(toInt64(value)));
    case 'c': {
        // %c takes an int; a value beyond one gives no character.
        const qint64 whole = toInt64(value);
        // 0x10FFFF is the last Unicode code point. The fraction is already cut off, so 65.9 gives
        // the character for 65.
        if (whole < 0 || whole > 0x10FFFF)
            return {};
        return QString::asprintf(format.text.constData(), int(whole));
    }
    case 'u': case 'o': case 'x': case 'X':
        return QString::asprintf(format.text.constData(), static_cast<unsigned long long>(toUInt64(value)));
    default:
        return {};
    }
}

} // namespace

// The groups and the title get the same parent as this element, so they are its siblings and not
// its children. Hiding or deleting the element does not reach them by itself, which is why
// handleVisibleChanged and the destructor go through them one by one.
TSChartAxisElement::TSChartAxisElement(TSAxis* axis, QGraphicsItem* parent)
    : TSChartElement(parent)
    , axis_(axis)
    , grid_(new QGraphicsItemGroup(parent))
    , line_(new QGraphicsItemGroup(parent))
    , minorGrid_(new QGraphicsItemGroup(parent))
    , minorArrow_(new QGraphicsItemGroup(parent))
    , shades_(new QGraphicsItemGroup(parent))
    , labels_(new QGraphicsItemGroup(parent))
    , title_(new QGraphicsTextItem(parent))
{
    // The z values put the shades (1) behind the grids and the title (2), and the axis lines and
    // labels (3) in front.
    grid_->setZValue(2);
    line_->setZValue(3);
    // A group normally takes the mouse events of its children; switched off here, the items inside
    // the group receive their own presses.
    line_->setHandlesChildEvents(false);
    minorGrid_->setZValue(2);
    minorArrow_->setZValue(3);
    minorArrow_->setHandlesChildEvents(false);
    shades_->setZValue(1);
    labels_->setZValue(3);
    title_->setZValue(2);
    title_->document()->setDocumentMargin(0.5);

    // These copies let the alignment and grid handlers ignore signals that bring no change. They
    // are read before the connections are made, so they start out equal to the axis.
    labelsAlignment_ = int(axis->labelsAlignment());
    extendedGrid_ = axis->extendedGrid();
    handleVisibleChanged(axis->isVisible());

    connect(axis, &TSAxis::visibleChanged, this, &TSChartAxisElement::handleVisibleChanged);
    connect(axis, &TSAxis::lineVisibleChanged, this, &TSChartAxisElement::handleArrowVisibleChanged);
    connect(axis, &TSAxis::gridVisibleChanged, this, &TSChartAxisElement::handleGridVisibleChanged);
    connect(axis, &TSAxis::labelsVisibleChanged, this, &TSChartAxisElement::handleLabelsVisibleChanged);
    connect(axis, &TSAxis::shadesVisibleChanged, this, &TSChartAxisElement::handleShadesVisibleChanged);
    connect(axis, &TSAxis::labelsAngleChanged, this, &TSChartAxisElement::handleLabelsAngleChanged);
    connect(axis, &TSAxis::linePenChanged, this, &TSChartAxisElement::handleArrowPenChanged);
    connect(axis, &TSAxis::labelsBrushChanged, this, &TSChartAxisElement::handleLabelsBrushChanged);
    connect(axis, &TSAxis::labelsFontChanged, this, &TSChartAxisElement::handleLabelsFontChanged);
    connect(axis, &TSAxis::labelsAlignmentChanged, this, &TSChartAxisElement::handleLabelsAlignmentChanged);
    connect(axis, &TSAxis::gridLinePenChanged, this, &TSChartAxisElement::handleGridPenChanged);
    connect(axis, &TSAxis::extendedGridChanged, this, &TSChartAxisElement::handleExtendedGridChanged);
    connect(axis, &TSAxis::shadesPenChanged, this, &TSChartAxisElement::handleShadesPenChanged);
    connect(axis, &TSAxis::shadesBrushChanged, this, &TSChartAxisElement::handleShadesBrushChanged);
    connect(axis, &TSAxis::titleTextChanged, this, &TSChartAxisElement::handleTitleTextChanged);
    connect(axis, &TSAxis::titleFontChanged, this, &TSChartAxisElement::handleTitleFontChanged);
    connect(axis, &TSAxis::titleBrushChanged, this, &TSChartAxisElement::handleTitleBrushChanged);
    connect(axis, &TSAxis::titleVisibleChanged, this, &TSChartAxisElement::handleTitleVisibleChanged);
    connect(axis, &TSAxis::rangeChanged, this, &TSChartAxisElement::handleRangeChanged);
    connect(axis, &TSAxis::lineVisibleChanged, this, &TSChartAxisElement::handleMinorArrowVisibleChanged);
    connect(axis, &TSAxis::linePenChanged, this, &TSChartAxisElement::handleMinorArrowPenChanged);
    connect(axis, &TSAxis::minorGridVisibleChanged, this, &TSChartAxisElement::handleMinorGridVisibleChanged);
    connect(axis, &TSAxis::minorGridLinePenChanged, this, &TSChartAxisElement::handleMinorGridPenChanged);
    connect(axis, &TSAxis::gridLineColorChanged, this, &TSChartAxisElement::handleGridLineColorChanged);
    connect(axis, &TSAxis::minorGridLineColorChanged, this, &TSChartAxisElement::handleMinorGridLineColorChanged);

    // The element paints nothing itself; what is seen comes from the groups and the title.
    setFlag(QGraphicsItem::ItemHasNoContents);
}

TSChartAxisElement::~TSChartAxisElement()
{
    delete title_;
    delete labels_;
    delete shades_;
    delete minorArrow_;
    delete minorGrid_;
    delete line_;
    delete grid_;
}

void TSChartAxisElement::refresh()
{
    // Drops the cached size hints of this element, so that the next layout pass asks for them
    // anew. Without a presenter there is no layout to tell.
    QGraphicsLayoutItem::updateGeometry();
    if (presenter())
        presenter()->layout()->invalidate();
}

bool TSChartAxisElement::preferredHintChanged() const
{
    // effectiveSizeHint gives the cached hint and sizeHint works out a fresh one, so a difference
    // means the cache is out of date. Ask before updateGeometry, which clears that cache.
    return effectiveSizeHint(Qt::PreferredSize) != sizeHint(Qt::PreferredSize);
}

// --- Reactions to the axis ---

void TSChartAxisElement::handleVisibleChanged(bool visible)
{
    setVisible(visible);
    // Each part needs both the axis and its own switch to be on, so showing the axis again does
    // not bring back a part that was switched off.
    grid_->setVisible(visible && axis_->isGridLineVisible());
    line_->setVisible(visible && axis_->isLineVisible());
    minorGrid_->setVisible(visible && axis_->isMinorGridLineVisible());
    minorArrow_->setVisible(visible && axis_->isLineVisible());
    shades_->setVisible(visible && axis_->shadesVisible());
    labels_->setVisible(visible && axis_->labelsVisible());
    title_->setVisible(visible && axis_->isTitleVisible());
    if (presenter()) {
        if (preferredHintChanged())
            QGraphicsLayoutItem::updateGeometry();
        presenter()->layout()->invalidate();
    }
}

void TSChartAxisElement::handleArrowVisibleChanged(bool visible)
{
    line_->setVisible(visible);
}

void TSChartAxisElement::handleGridVisibleChanged(bool visible)
{
    grid_->setVisible(visible);
}

void TSChartAxisElement::handleLabelsVisibleChanged(bool visible)
{
    refresh();
    labels_->setVisible(visible);
}

void TSChartAxisElement::handleShadesVisibleChanged(bool visible)
{
    shades_->setVisible(visible);
}

void TSChartAxisElement::handleLabelsAngleChanged(int angle)
{
    // Existing labels are turned in place, and the layout is told because turned text takes up a
    // different amount of room.
    const QList<QGraphicsItem*> items = labels_->childItems();
    for (QGraphicsItem* item : items)
        item->setRotation(angle);
    refresh();
}

void TSChartAxisElement::handleLabelsAlignmentChanged(Qt::Alignment alignment)
{
    if (int(alignment) == labelsAlignment_)
        return;
    labelsAlignment_ = int(alignment);
    refresh();
}

void TSChartAxisElement::handleExtendedGridChanged(bool extended)
{
    if (extended == extendedGrid_)
        return;
    extendedGrid_ = extended;
    refresh();
}

void TSChartAxisElement::handleLabelsBrushChanged(const QBrush& brush)
{
    const QList<QGraphicsItem*> items = labels_->childItems();
    // The cast relies on labels_ holding nothing but QGraphicsTextItem objects or classes derived
    // from it. A colour does not change the size of the text, so no new layout is requested.
    for (QGraphicsItem* item : items)
        static_cast<QGraphicsTextItem*>(item)->setDefaultTextColor(brush.color());
}

void TSChartAxisElement::handleLabelsFontChanged(const QFont& font)
{
    const QList<QGraphicsItem*> items = labels_->childItems();
    for (QGraphicsItem* item : items)
        static_cast<QGraphicsTextItem*>(item)->setFont(font);
    refresh();
}

void TSChartAxisElement::handleTitleBrushChanged(const QBrush& brush)
{
    title_->setDefaultTextColor(brush.color());
}

void TSChartAxisElement::handleTitleFontChanged(const QFont& font)
{
    if (title_->font() == font)
        return;
    title_->setFont(font);
    refresh();
}

void TSChartAxisElement::handleTitleTextChanged(const QString& title)
{
    refresh();
    // A shown title gets its (possibly shortened) text in the next geometry
    // pass; an empty or hidden one at once.
    if (title.isEmpty() || !title_->isVisible())
        title_->setHtml(title);
}

void TSChartAxisElement::handleTitleVisibleChanged(bool visible)
{
    refresh();
    title_->setVisible(visible);
}

void TSChartAxisElement::dropTicksOfEmptyRange()
{
    // Ticks are dropped when both ends of the range coincide; a caller that is degenerate for
    // another reason keeps its ticks and labels.
    if (!fuzzyEqual(axis_->min(), axis_->max()))
        return;
    if (!tickPositions_.isEmpty())
        applyTickPositions({});
    tickLabels_.clear();
}

void TSChartAxisElement::handleRangeChanged(double min, double max)
{
    Q_UNUSED(min)
    Q_UNUSED(max)
    if (isDegenerate()) {
        // No positions can be computed in this state, so the method stops after removing ticks
        // that an empty range has made meaningless.
        dropTicksOfEmptyRange();
        return;
    }
    applyTickPositions(computeTickPositions());
    if (preferredHintChanged()) {
        // Clears the old hint first, or the layout pass below would still read it.
        QGraphicsLayoutItem::updateGeometry();
        if (presenter()) {
            TSCartesianChartLayout* layout = presenter()->layout();
            // Setting the geometry it already has runs the layout immediately, instead of waiting
            // for the event that invalidate() would post.
            layout->setGeometry(layout->geometry());
        }
    }
}

void TSChartAxisElement::handleMinorArrowVisibleChanged(bool visible)
{
    minorArrow_->setVisible(visible);
}

void TSChartAxisElement::handleMinorGridVisibleChanged(bool visible)
{
    minorGrid_->setVisible(visible);
}

void TSChartAxisElement::handleLabelsPositionChanged()
{
    refresh();
}

// --- Value labels ---

QList<double> TSChartAxisElement::dynamicTickValues(double min, double max, double interval, double anchor)
{
    // A walk with a step that is not a positive finite number never ends,
    // and a tiny one makes more ticks than anyone can read: no ticks then.
    if (!(interval > 0) || !std::isfinite(interval) || !std::isfinite(min) || !std::isfinite(max)
        || !std::isfinite(anchor))
        return {};
    double whole = 0;
    double first = 0;
    // The walk starts at the first tick on the anchor's raster that is not below min. With min 0,
    // max 10 and interval 3, anchor 5 steps back once (5 / 3 is cut to 1) to 2, and anchor -1
    // steps forward once (1 / 3 is rounded up to 1), also to 2; both give 2, 5 and 8.
    if (anchor > min) {
        if (!wholeQuotient((anchor - min) / interval, whole, false))
            return {};
        first = anchor - whole * interval;
    } else {
        if (!wholeQuotient((min - anchor) / interval, whole, true))
            return {};
        first = anchor + whole * interval;
    }
    // Estimates the number of ticks before building the list, so too fine an interval is turned
    // down without walking it.
    if (!((max - first) / interval < maxDynamicTicks))
        return {};
    QList<double> values;
    // Repeated addition can overshoot max slightly: from 0 in steps of 0.1 the fourth value is
    // 0.30000000000000004, and the fuzzy comparison still keeps it for a max of 0.3.
    for (double value = first; value <= max || fuzzyEqual(value, max); value += interval) {
        // Also ends a walk that stands still because the interval is too small beside the value to
        // change the sum. The result is then no ticks at all, not a partial list.
        if (values.size() >= maxDynamicTicks)
            return {};
        values.append(value);
    }
    return values;
}

QStringList TSChartAxisElement::valueLabels(double min, double max, int ticks, int tickType, const QString& format,
    double interval, double anchor) const
{
    QStringList labels;
    // An empty or reversed range gives no labels, and so does one with a NaN end, because the
    // comparison is negated.
    if (ticks < 1 || !(min < max))
        return labels;

    QList<double> values;
    if (tickType == TSValueAxis::TicksFixed) {
        values.reserve(ticks);
        // Fixed ticks are spread evenly with both ends included: 0 to 10 with 5 ticks gives 0,
        // 2.5, 5, 7.5 and 10. The first is taken directly, so a single tick does not divide 0 by
        // 0.
        for (int k = 0; k < ticks; ++k)
            values.append(k == 0 ? min : min + k * (max - min) / (ticks - 1));
    } else {
        values = dynamicTickValues(min, max, interval, anchor);
    }

    TSChartPresenter* chartPresenter = presenter();
    const bool localize = chartPresenter && chartPresenter->localizeNumbers();
    if (format.isEmpty()) {
        // The places follow from the distance between fixed ticks, one more than its first
        // significant digit needs: a distance of 2.5 gives 1 place, and 0.05 gives 3. A single
        // tick makes the distance infinite, which ends in 1 place.
        const int precision = int(std::max(0.0, -std::floor(std::log10((max - min) / (ticks - 1))))) + 1;
        for (double value : std::as_const(values))
            labels.append(chartPresenter ? chartPresenter->formatNumber(value, 'f', precision)
                                         : QString::number(value, 'f', precision));
        return labels;
    }

    if (localize) {
        // The localized path needs an explicit precision, even for whole numbers: "%.0d" matches
        // and "%d" does not. "%.1f km" splits into an empty prefix, precision 1, conversion f and
        // the suffix " km".
        static const QRegularExpression pattern(QStringLiteral("^([^%]*)%\\.(\\d+)([defgiEG])(.*)$"));
        const QRegularExpressionMatch match = pattern.match(format);
        if (!match.hasMatch()) {
            // One empty label for each value keeps the list as long as the list of ticks.
            for (qsizetype k = 0; k < values.size(); ++k)
                labels.append(QString());
            return labels;
        }
        const QString prefix = match.captured(1);
        bool fits = false;
        int precision = match.captured(2).toInt(&fits);
        // Too many digits for an int count as precision 0.
        if (!fits)
            precision = 0;
        const char conversion = match.captured(3).at(0).toLatin1();
        const QString suffix = match.captured(4);
        // The presenter needs no check here, because localize is true only when there is one.
        const QLocale locale = chartPresenter->locale();
        const bool whole = conversion == 'd' || conversion == 'i';
        // Formats all labels again with one more place until neighbours differ: "%.1f" on 1, 1.02
        // and 1.04 first gives 1.0 three times, then 1.00, 1.02 and 1.04.
        for (;;) {
            labels.clear();
            for (double value : std::as_const(values)) {
                if (whole)
                    labels.append(prefix + locale.toString(qlonglong(toInt64(value))) + suffix);
                else
                    labels.append(prefix + locale.toString(value, conversion, precision) + suffix);
            }
            // Whole numbers have no places to add, so their repeated labels are returned as they
            // are.
            if (whole || precision >= kMostPlaces || !repeats(labels))
                return labels;
            ++precision;
        }
    }

    PrintfFormat parsed = parsePrintfFormat(format);
    // Places can be added only where the format names a precision for a floating-point conversion;
    // "%f" and "%d" are formatted once and returned, repeated or not.
    const bool placed = parsed.usable && parsed.precisionAt >= 0
                        && QByteArrayLiteral("eEfFgG").contains(parsed.conversion);
    // A point without digits, as in "%.f", reads as 0 places.
    int precision = placed ? parsed.text.mid(parsed.precisionAt, parsed.precisionLength).toInt() : 0;
    for (;;) {
        labels.clear();
        for (double value : std::as_const(values))
            labels.append(parsed.usable ? printfLabel(parsed, value) : QString());
        if (!placed || precision >= kMostPlaces || !repeats(labels))
            return labels;
        parsed = withPrecision(parsed, ++precision);
    }
}

// --- Axis line and labels ---

TSLineArrowItem::TSLineArrowItem(TSChartAxisElement* element, QGraphicsItem* parent)
    : QGraphicsLineItem(parent)
    , element_(element)
    , orientation_(element->axis()->orientation())
{
}

QRectF TSLineArrowItem::boundingRect() const
{
    // Taken from shape(), so the bounds include the wider area for clicks along the line.
    return shape().boundingRect();
}

QPainterPath TSLineArrowItem::shape() const
{
    // Built from the line itself: QGraphicsLineItem's own shape and bounds
    // ask each other through these overrides.
    QPainterPath path;
    const QLineF l = line();
    // A line without length has an empty shape, and therefore empty bounds and nothing to click.
    if (l.p1() == l.p2())
        return path;
    path.moveTo(l.p1());
    path.lineTo(l.p2());
    QPainterPathStroker stroker;
    // A pen of width 0 still needs a positive width for the stroker.
    stroker.setWidth(std::max(pen().widthF(), 0.00000001));
    path = stroker.createStroke(path);
    const double half = pen().widthF() / 2;
    // Normalized, so a line drawn right to left or upwards does not give a negative size. A
    // horizontal line from (0, 100) to (200, 100) with a pen of 2 gives y from 99 to 101, and the
    // step below extends it to 109: 8 more units below a horizontal line, or to the right of a
    // vertical one, react to the mouse.
    QRectF rect = QRectF(l.p1(), l.p2()).normalized().adjusted(-half, -half, half, half);
    if (orientation_ == Qt::Horizontal)
        rect.adjust(0, 0, 0, 8);
    else
        rect.adjust(0, 0, 8, 0);
    path.addRect(rect);
    return path;
}

void TSLineArrowItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The click is announced through the axis element, since the line item has no signals of its
    // own.
    emit element_->clicked();
    QGraphicsItem::mousePressEvent(event);
}

TSLabel::TSLabel(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{
}

TSLabel::TSLabel(const QString& text, QGraphicsItem* parent)
    : QGraphicsTextItem(text, parent)
{
}

void TSLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    QPainterPath path;
    // addText places the baseline at the given y, so the ascent moves the top of the text to the
    // top of the item. The plain text is drawn in one font and one colour; formatting inside the
    // document does not show.
    path.addText(0, QFontMetricsF(font()).ascent(), font(), toPlainText());
    const QBrush brush(defaultTextColor());
    painter->setBrush(brush);
    // Without a pen the outlines are filled but not stroked, so the letters do not grow thicker.
    painter->setPen(QPen(brush, 0, Qt::NoPen));
    painter->drawPath(path);
}
