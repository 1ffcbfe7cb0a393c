/*
 * Turns tick positions into the lines, labels, shade bands and minor ticks of a chart axis.
 * setAreas stores both areas, then drops the ticks of a degenerate axis or passes computed
 * positions to applyTickPositions, which matches the number of items to them, stores them and
 * calls updateGeometry. The horizontal and vertical classes place the title, then the items of
 * each tick, then the minor ticks. Items are found by their order in the groups, so creation,
 * removal and placement have to agree on it: the axis line is child 0 of the line group, tick k is
 * child k + 1.
 */
#include "TSCartesianChartAxis.h"

#include "TSAxis.h"
#include "TSChartPresenter.h"
#include "TSValueAxis.h"

#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QTextDocument>
#include <cmath>

namespace {

// The tolerance is relative, 1e-12 of the smaller magnitude: 100 and 100 + 1e-11 count as equal,
// because 1e-11 * 1e12 = 10 is at most 100. Next to zero the tolerance vanishes, so 0 equals only
// an exact 0.
bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

// The minor walk between dynamic ticks stops being worth drawing (and
// would take long) beyond this many steps.
constexpr double maxMinorSteps = 100000;

// An index past the end gives null, so callers can stop or skip when a group holds fewer items
// than there are positions.
QGraphicsLineItem* lineAt(const QList<QGraphicsItem*>& items, qsizetype index)
{
    return index < items.size() ? static_cast<QGraphicsLineItem*>(items.at(index)) : nullptr;
}

// Applies `change` to every item of a group; the group holds items of
// type T only.
template<typename T, typename Change>
void forEachIn(QGraphicsItemGroup* group, Change change)
{
    const QList<QGraphicsItem*> items = group->childItems();
    for (QGraphicsItem* item : items)
        change(static_cast<T*>(item));
}

// A line keeps its pen and takes another colour.
void recolour(QGraphicsLineItem* line, const QColor& color)
{
    QPen pen = line->pen();
    pen.setColor(color);
    line->setPen(pen);
}

QPointF rounded(double x, double y)
{
    return QPointF(std::round(x), std::round(y));
}

} // namespace

TSCartesianChartAxis::TSCartesianChartAxis(TSAxis* axis, QGraphicsItem* parent)
    : TSChartAxisElement(axis, parent)
{
}

QSizeF TSCartesianChartAxis::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    // Negative extents mean "no hint" to the graphics layout; the horizontal and vertical classes
    // supply real ones.
    Q_UNUSED(which)
    Q_UNUSED(constraint)
    return QSizeF(-1, -1);
}

void TSCartesianChartAxis::setAreas(const QRectF& axisArea, const QRectF& gridArea)
{
    // Both areas have to be stored before isDegenerate reads them.
    gridArea_ = gridArea;
    setAxisArea(axisArea);
    if (isDegenerate()) {
        prepareGeometryChange();
        dropTicksOfEmptyRange();
        return;
    }
    applyTickPositions(computeTickPositions());
}

// An empty area leaves no pixels to map to, and an empty range would put a zero under the
// divisions in placeMinorTicks. The range test is relative: 5 to 5 is empty, 0 to 1e-9 is not.
bool TSCartesianChartAxis::isDegenerate() const
{
    const QRectF area = axisArea();
    return area.width() <= 0 || area.height() <= 0 || gridArea_.width() <= 0 || gridArea_.height() <= 0
        || fuzzyEqual(axis()->min(), axis()->max());
}

void TSCartesianChartAxis::applyTickPositions(const QList<double>& positions)
{
    // Counted against the previous positions, so setTickPositions has to wait until the items
    // match: 5 old and 8 new positions give -3 and three new ticks. An equal count still calls
    // createTickItems with 0, which adds no tick but gives the title its full text and current
    // font back before updateGeometry shortens it again.
    const qsizetype surplus = tickPositions().size() - positions.size();
    if (surplus <= 0)
        createTickItems(int(-surplus));
    else
        removeTickItems(int(surplus));
    // The minor items and their offsets must be ready before updateGeometry, which places them
    // last.
    syncMinorTickItems();
    setTickPositions(positions);
    updateGeometry();
}

void TSCartesianChartAxis::createTickItems(int count)
{
    TSAxis* model = axis();
    // The axis line goes in first and removeTickItems spares it, which keeps it at index 0 and the
    // tick marks one index behind their positions.
    if (lineGroup()->childItems().isEmpty()) {
        auto* arrow = new TSLineArrowItem(this, lineGroup());
        arrow->setPen(model->linePen());
    }
    QGraphicsTextItem* title = titleItem();
    title->setFont(model->titleFont());
    title->setDefaultTextColor(model->titleBrush().color());
    title->setHtml(model->titleText());

    for (int i = 0; i < count; ++i) {
        auto* tick = new QGraphicsLineItem(lineGroup());
        tick->setPen(model->linePen());
        auto* grid = new QGraphicsLineItem(gridGroup());
        grid->setPen(model->gridLinePen());
        auto* label = new TSLabel(labelGroup());
        label->document()->setDocumentMargin(0.5);
        label->setFont(model->labelsFont());
        label->setDefaultTextColor(model->labelsBrush().color());
        label->setRotation(model->labelsAngle());
        // One band before the first tick, then one for every second interval.
        const qsizetype grids = gridGroup()->childItems().size();
        // The count includes the grid line just added, so bands come with the 1st, 2nd, 4th and
        // 6th tick and so on: five ticks have three bands. updateGeometry relies on this, taking
        // band 0 for index 0 and band (k + 1) / 2 for an odd index k.
        if (grids == 1 || grids % 2 == 0) {
            auto* shade = new QGraphicsRectItem(shadeGroup());
            shade->setPen(model->shadesPen());
            shade->setBrush(model->shadesBrush());
        }
    }
}

// Takes items off the end of each group, undoing createTickItems tick by tick. The child lists are
// read anew on each pass because deleting a graphics item also removes it from its parent.
void TSCartesianChartAxis::removeTickItems(int count)
{
    for (int i = 0; i < count; ++i) {
        const qsizetype grids = gridGroup()->childItems().size();
        // Tested before the grid line goes, so the count is the one createTickItems saw when it
        // added the band: going from 4 lines to 3 removes a band, going from 3 to 2 does not.
        if (grids == 1 || (grids > 0 && grids % 2 == 0)) {
            const QList<QGraphicsItem*> shades = shadeGroup()->childItems();
            if (!shades.isEmpty())
                delete shades.last();
        }
        const QList<QGraphicsItem*> gridLines = gridGroup()->childItems();
        if (!gridLines.isEmpty())
            delete gridLines.last();
        const QList<QGraphicsItem*> labels = labelGroup()->childItems();
        if (!labels.isEmpty())
            delete labels.last();
        const QList<QGraphicsItem*> lines = lineGroup()->childItems();
        // A single remaining line is the axis line, which stays.
        if (lines.size() > 1)
            delete lines.last();
    }
}

// Brings the minor grid lines and tick marks to the wanted number. Fixed ticks need just a count,
// since placeMinorTicks derives their places from the major ticks. Dynamic ticks need their
// distances from the minimum, because some can lie before the first or after the last major tick
// in the range.
void TSCartesianChartAxis::syncMinorTickItems()
{
    // The type check is what makes the cast below valid.
    if (axis()->axisType() != 1)
        return;
    auto* value = static_cast<TSValueAxis*>(axis());
    const int minor = value->minorTickCount();
    qsizetype wanted = 0;
    QList<double> offsets;
    if (value->tickType() == TSValueAxis::TicksFixed) {
        // Minor ticks fill the gaps between major ones: 5 ticks with 4 minor ticks each give 4 * 4
        // = 16. The lower bound covers a tick count of 0, where the product would be negative.
        wanted = std::max<qsizetype>(0, qsizetype(minor) * (value->tickCount() - 1));
    } else {
        const double interval = value->tickInterval();
        const double anchor = value->tickAnchor();
        const double min = value->min();
        const double max = value->max();
        // The same conditions as for the major ticks: no walk that cannot end.
        if (minor > 0 && !dynamicTickValues(min, max, interval, anchor).isEmpty()) {
            // The nearest major position at or below the minimum, whichever side the anchor is on.
            // With minimum 3 and interval 5, anchor 0 gives 0 + trunc(0.6) * 5 = 0 and anchor 10
            // gives 10 - ceil(1.4) * 5 = 0.
            const double start = anchor > min ? anchor - std::ceil((anchor - min) / interval) * interval
                                              : anchor + std::trunc((min - anchor) / interval) * interval;
            const double step = interval / (minor + 1);
            // When this fails, offsets stays empty and the existing minor items are deleted below.
            if (step > 0 && (max - start) / step <= maxMinorSteps) {
                // The counter holds how many minor positions have passed since the last major one.
                // A range of 3 to 10 with interval 5, anchor 0 and 4 minor ticks has start 0 and
                // step 1: steps becomes 3 and counter 2, so 3 and 4 are minor, 5 is skipped as
                // major, 6 to 9 are minor and 10 is skipped. The offsets are 0, 1, 3, 4, 5 and 6.
                qint64 steps = 0;
                while (start + steps * step < min)
                    ++steps;
                // The start is a major tick; so is a position m + 1 steps on.
                int counter = steps == 0 ? minor : int(steps - 1);
                // Computing each position from the start, not by repeated addition, keeps rounding
                // errors from building up. The fuzzy test admits a last position that rounding
                // pushed just past the maximum.
                for (double at = start + steps * step; at <= max || fuzzyEqual(at, max);
                     at = start + (++steps) * step) {
                    if (counter < minor) {
                        offsets.append(at - min);
                        ++counter;
                    } else {
                        counter = 0;
                    }
                }
            }
        }
        wanted = offsets.size();
    }
    // Done for fixed ticks too, where the empty list clears what an earlier dynamic setting left.
    setMinorOffsets(offsets);

    // One count stands for both minor groups, since their items are added and deleted in pairs.
    qsizetype have = minorGridGroup()->childItems().size();
    for (; have < wanted; ++have) {
        auto* grid = new QGraphicsLineItem(minorGridGroup());
        grid->setPen(axis()->minorGridLinePen());
        auto* tick = new QGraphicsLineItem(minorTickGroup());
        tick->setPen(axis()->linePen());
    }
    for (; have > wanted; --have) {
        const QList<QGraphicsItem*> grids = minorGridGroup()->childItems();
        if (!grids.isEmpty())
            delete grids.last();
        const QList<QGraphicsItem*> ticks = minorTickGroup()->childItems();
        if (!ticks.isEmpty())
            delete ticks.last();
    }
}

void TSCartesianChartAxis::placeMinorTicks(bool horizontal)
{
    if (axis()->axisType() != 1)
        return;
    auto* value = static_cast<TSValueAxis*>(axis());
    const int minor = value->minorTickCount();
    if (minor <= 0)
        return;
    const QRectF g = gridArea();
    const Qt::Alignment alignment = axis()->alignment();
    const QList<QGraphicsItem*> grids = minorGridGroup()->childItems();
    const QList<QGraphicsItem*> ticks = minorTickGroup()->childItems();

    // Draws the grid line across the plot and a 2 pixel mark outwards from its edge, and hides
    // both when the position is off the plot. A position without items is skipped.
    const auto place = [&](qsizetype index, double q) {
        QGraphicsLineItem* grid = lineAt(grids, index);
        QGraphicsLineItem* tick = lineAt(ticks, index);
        if (!grid || !tick)
            return;
        bool inside = false;
        if (horizontal) {
            grid->setLine(q, g.top(), q, g.bottom());
            if (alignment == Qt::AlignTop)
                tick->setLine(q, g.top(), q, g.top() - 2);
            else if (alignment == Qt::AlignBottom)
                tick->setLine(q, g.bottom(), q, g.bottom() + 2);
            inside = g.left() <= q && q <= g.right();
        } else {
            grid->setLine(g.left(), q, g.right(), q);
            if (alignment == Qt::AlignLeft)
                tick->setLine(g.left() - 2, q, g.left(), q);
            else if (alignment == Qt::AlignRight)
                tick->setLine(g.right(), q, g.right() + 2, q);
            inside = g.top() <= q && q <= g.bottom();
        }
        grid->setVisible(inside);
        tick->setVisible(inside);
    };

    const QList<double> p = tickPositions();
    if (value->tickType() == TSValueAxis::TicksFixed) {
        // The signed spacing of the first two ticks serves all gaps, so the positions have to be
        // evenly spaced. The sign makes one formula fit both directions: 0 and 100 with 4 minor
        // ticks give s = -100 and places 20, 40, 60, 80, while 200 and 100 give s = 100 and places
        // 180, 160, 140, 120. A single tick has no gap, so nothing is placed.
        const double s = p.size() >= 2 ? p.at(0) - p.at(1) : 0.0;
        if (s == 0.0)
            return;
        for (qsizetype k = 0; k + 1 < p.size(); ++k) {
            for (int j = 0; j < minor; ++j)
                place(k * minor + j, std::ceil(p.at(k) - double(j + 1) / (minor + 1) * s));
        }
        return;
    }
    const double extent = value->max() - value->min();
    const QList<double> offsets = minorOffsets();
    for (qsizetype i = 0; i < offsets.size(); ++i) {
        const double o = offsets.at(i);
        // Offsets scale linearly to the plot: offset 3 in a range of 7 over 700 pixels lands 300
        // pixels from the left edge. A vertical axis measures from the bottom, since y grows
        // downwards.
        place(i, horizontal ? g.left() + o * g.width() / extent : g.bottom() - o * g.height() / extent);
    }
}

void TSCartesianChartAxis::handleShadesBrushChanged(const QBrush& brush)
{
    forEachIn<QGraphicsRectItem>(shadeGroup(), [&](QGraphicsRectItem* shade) { shade->setBrush(brush); });
}

void TSCartesianChartAxis::handleShadesPenChanged(const QPen& pen)
{
    forEachIn<QGraphicsRectItem>(shadeGroup(), [&](QGraphicsRectItem* shade) { shade->setPen(pen); });
}

void TSCartesianChartAxis::handleArrowPenChanged(const QPen& pen)
{
    // The group holds the axis line as well as the major tick marks, so both take the pen.
    forEachIn<QGraphicsLineItem>(lineGroup(), [&](QGraphicsLineItem* line) { line->setPen(pen); });
}

void TSCartesianChartAxis::handleGridPenChanged(const QPen& pen)
{
    forEachIn<QGraphicsLineItem>(gridGroup(), [&](QGraphicsLineItem* line) { line->setPen(pen); });
}

void TSCartesianChartAxis::handleMinorArrowPenChanged(const QPen& pen)
{
    forEachIn<QGraphicsLineItem>(minorTickGroup(), [&](QGraphicsLineItem* line) { line->setPen(pen); });
}

void TSCartesianChartAxis::handleMinorGridPenChanged(const QPen& pen)
{
    forEachIn<QGraphicsLineItem>(minorGridGroup(), [&](QGraphicsLineItem* line) { line->setPen(pen); });
}

void TSCartesianChartAxis::handleMinorGridLineColorChanged(const QColor& color)
{
    forEachIn<QGraphicsLineItem>(minorGridGroup(), [&](QGraphicsLineItem* line) { recolour(line, color); });
}

void TSCartesianChartAxis::handleGridLineColorChanged(const QColor& color)
{
    forEachIn<QGraphicsLineItem>(gridGroup(), [&](QGraphicsLineItem* line) { recolour(line, color); });
}

// --- Horizontal axis ---

QSizeF TSHorizontalAxis::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    Q_UNUSED(constraint)
    const QString text = axis()->titleText();
    if (text.isEmpty() || !titleItem()->isVisible())
        return QSizeF(0, 0);
    // The hint covers the title alone. The minimum is measured with "..." because updateGeometry
    // can shorten the title to fit.
    QRectF bounds;
    if (which == Qt::MinimumSize)
        bounds = TSChartPresenter::labelBounds(axis()->titleFont(), QStringLiteral("..."));
    else if (which == Qt::PreferredSize || which == Qt::MaximumSize)
        bounds = TSChartPresenter::labelBounds(axis()->titleFont(), text);
    else
        return QSizeF(0, 0);
    return QSizeF(bounds.width(), bounds.height() + 2 * titleGap);
}

void TSHorizontalAxis::updateGeometry()
{
    const QList<double> p = tickPositions();
    // Dynamic ticks can leave no major tick in the range and still have minor ones to place, so
    // only both being empty ends the work.
    if (p.isEmpty() && minorOffsets().isEmpty())
        return;
    TSAxis* model = axis();
    const QStringList t = tickLabels();
    const QRectF a = axisArea();
    const QRectF g = gridArea();
    const Qt::Alignment alignment = model->alignment();
    const QList<QGraphicsItem*> lines = lineGroup()->childItems();
    const QList<QGraphicsItem*> grids = gridGroup()->childItems();
    const QList<QGraphicsItem*> labels = labelGroup()->childItems();
    const QList<QGraphicsItem*> shades = shadeGroup()->childItems();

    // The axis line follows the edge of the axis area that faces the plot, but spans the plot's
    // width.
    if (QGraphicsLineItem* arrow = lineAt(lines, 0)) {
        if (alignment == Qt::AlignTop)
            arrow->setLine(g.left(), a.bottom(), g.right(), a.bottom());
        else if (alignment == Qt::AlignBottom)
            arrow->setLine(g.left(), a.top(), g.right(), a.top());
    }

    // Height left for the labels. The title takes its share first, and the labels are shortened to
    // what remains.
    double room = a.height() - labelGap;
    QGraphicsTextItem* title = titleItem();
    if (!model->titleText().isEmpty() && title->isVisible()) {
        // The height of one "..." label is held back while the title is fitted, so that a tall
        // title leaves the labels some room.
        const double ellipsis = TSChartPresenter::labelBounds(model->labelsFont(), QStringLiteral("...")).height();
        room -= 2 * titleGap;
        QRectF reported;
        const QString text = TSChartPresenter::shortenedLabel(
            model->titleFont(), model->titleText(), 0, g.width(), room - ellipsis, reported);
        title->setHtml(text);
        title->setTextWidth(reported.width());
        const QRectF b = title->boundingRect();
        // Centred on the plot rather than on the axis area, and placed at the outer edge, away
        // from the plot.
        const double x = g.left() + g.width() / 2 - (b.x() + b.width() / 2);
        const double y = alignment == Qt::AlignTop ? a.top() + titleGap : a.bottom() - b.height() - titleGap;
        title->setPos(x, y);
        room -= b.height();
    }

    const qsizetype n = p.size();
    double lastEnd = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const double pk = p.at(k);
        QGraphicsLineItem* grid = lineAt(grids, k);
        QGraphicsLineItem* tick = lineAt(lines, k + 1);
        auto* label = k < labels.size() ? static_cast<QGraphicsTextItem*>(labels.at(k)) : nullptr;
        if (!grid || !tick || !label)
            break;
        grid->setLine(pk, g.top(), pk, g.bottom());

        const QString text = k < t.size() ? t.at(k) : QString();
        QRectF reported;
        // Each label gets an equal slot: 600 pixels and 6 ticks give 100, less a gap on either
        // side. Without text, reported stays empty and counts as size 0 below.
        if (!text.isEmpty()) {
            const QString shown = TSChartPresenter::shortenedLabel(model->labelsFont(), text, model->labelsAngle(),
                a.width() / n - 2 * labelGap, room, reported);
            label->setTextWidth(TSChartPresenter::labelBounds(model->labelsFont(), shown).width());
            label->setHtml(shown);
        } else {
            label->setHtml(QString());
        }
        const QRectF b = label->boundingRect();
        const QPointF c = b.center();
        label->setTransformOriginPoint(c);
        // The label turns about its centre, while boundingRect ignores the rotation. Half the
        // difference to the reported size corrects for that: if a height of 20 is reported as 60,
        // dh is -40, so a bottom label is set 20 below the gap, its centre lies 30 below it, and
        // 60 pixels around that centre begin right at the gap.
        const double dh = b.height() - reported.height();
        const double dw = b.width() - reported.width();
        QPointF at(0, 0);
        if (alignment == Qt::AlignTop) {
            tick->setLine(pk, a.bottom(), pk, a.bottom() - labelGap);
            at = rounded(pk - c.x(), a.bottom() - b.height() + dh / 2 - labelGap);
        } else if (alignment == Qt::AlignBottom) {
            tick->setLine(pk, a.top(), pk, a.top() + labelGap);
            at = rounded(pk - c.x(), a.top() + labelGap - dh / 2);
        }
        label->setPos(at);

        // A label cut down to "..." that runs into the previous one says
        // nothing: hide it. Labels outside the axis area go too.
        if (lastEnd > at.x() && label->toPlainText() == QLatin1String("...")) {
            label->setVisible(false);
        } else {
            // Left edge of the label as reported, with a pixel of tolerance on both sides. Only a
            // shown label moves lastEnd, so a hidden one takes no room from the next.
            const double left = at.x() + dw / 2;
            if (left < a.left() - 1 || left - 1 > a.right()) {
                label->setVisible(false);
            } else {
                label->setVisible(true);
                lastEnd = at.x() + reported.width();
            }
        }

        // Every second interval is shaded: ticks at 100, 200, 300 and 400 in a plot from 50 to 450
        // shade 50 to 100, 200 to 300 and 400 to 450. A band without a following tick runs to the
        // plot's edge, and one that clamping leaves without width is hidden.
        if (k == 0) {
            if (auto* shade = static_cast<QGraphicsRectItem*>(shades.value(0))) {
                const double right = std::min(g.right(), pk);
                shade->setRect(g.left(), g.top(), right - g.left(), g.height());
                shade->setVisible(right - g.left() > 0);
            }
        } else if (k % 2 == 1) {
            if (auto* shade = static_cast<QGraphicsRectItem*>(shades.value((k + 1) / 2))) {
                const double left = std::max(g.left(), pk);
                const double right = k == n - 1 ? g.right() : std::min(g.right(), p.at(k + 1));
                shade->setRect(left, g.top(), right - left, g.height());
                shade->setVisible(right - left > 0);
            }
        }

        // A tick exactly on the edge counts as inside. This governs the grid line and tick mark;
        // the label's visibility was settled above.
        const bool inside = g.left() <= pk && pk <= g.right();
        grid->setVisible(inside);
        tick->setVisible(inside);
    }
    placeMinorTicks(true);
}

// --- Vertical axis ---

QSizeF TSVerticalAxis::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    Q_UNUSED(constraint)
    const QString text = axis()->titleText();
    if (text.isEmpty() || !titleItem()->isVisible())
        return QSizeF(0, 0);
    QRectF bounds;
    if (which == Qt::MinimumSize)
        bounds = TSChartPresenter::labelBounds(axis()->titleFont(), QStringLiteral("..."));
    else if (which == Qt::PreferredSize || which == Qt::MaximumSize)
        bounds = TSChartPresenter::labelBounds(axis()->titleFont(), text);
    else
        return QSizeF(0, 0);
    // The title stands on its side, so its text height adds to the axis' width and its text width
    // becomes the height.
    return QSizeF(bounds.height() + 2 * titleGap, bounds.width());
}

void TSVerticalAxis::updateGeometry()
{
    const QList<double> p = tickPositions();
    if (p.isEmpty() && minorOffsets().isEmpty())
        return;
    TSAxis* model = axis();
    const QStringList t = tickLabels();
    const QRectF a = axisArea();
    const QRectF g = gridArea();
    const Qt::Alignment alignment = model->alignment();
    const QList<QGraphicsItem*> lines = lineGroup()->childItems();
    const QList<QGraphicsItem*> grids = gridGroup()->childItems();
    const QList<QGraphicsItem*> labels = labelGroup()->childItems();
    const QList<QGraphicsItem*> shades = shadeGroup()->childItems();

    if (QGraphicsLineItem* arrow = lineAt(lines, 0)) {
        if (alignment == Qt::AlignLeft)
            arrow->setLine(a.right(), g.top(), a.right(), g.bottom());
        else if (alignment == Qt::AlignRight)
            arrow->setLine(a.left(), g.top(), a.left(), g.bottom());
    }

    // Here title and labels share the width, not the height.
    double room = a.width() - labelGap;
    QGraphicsTextItem* title = titleItem();
    if (!model->titleText().isEmpty() && title->isVisible()) {
        const double ellipsis = TSChartPresenter::labelBounds(model->labelsFont(), QStringLiteral("...")).width();
        room -= 2 * titleGap;
        QRectF reported;
        // Measured as turned text, so the reported height is the length along the text and serves
        // as the title's text width.
        const QString text = TSChartPresenter::shortenedLabel(
            model->titleFont(), model->titleText(), 90, room - ellipsis, g.height(), reported);
        title->setHtml(text);
        title->setTextWidth(reported.height());
        const QRectF b = title->boundingRect();
        const double y = g.top() + g.height() / 2 - (b.y() + b.height() / 2);
        // setPos works on the unturned box, but the title turns about its centre. For a box of 100
        // by 20 on a left axis, x is a.left() - 40 plus the gap. The centre then lies 10 beyond
        // the gap, so the turned title, 20 wide, starts right at the gap. A right axis mirrors
        // this.
        const double x = alignment == Qt::AlignLeft ? a.left() - b.width() / 2 + b.height() / 2 + titleGap
                                                    : a.right() - b.width() / 2 - b.height() / 2 - titleGap;
        title->setTransformOriginPoint(b.center());
        title->setRotation(270);
        title->setPos(x, y);
        room -= b.height();
    }

    const qsizetype n = p.size();
    // Starting at the bottom edge hides a first label that would reach below the axis area.
    double lastTop = a.bottom();
    for (qsizetype k = 0; k < n; ++k) {
        const double pk = p.at(k);
        QGraphicsLineItem* grid = lineAt(grids, k);
        QGraphicsLineItem* tick = lineAt(lines, k + 1);
        auto* label = k < labels.size() ? static_cast<QGraphicsTextItem*>(labels.at(k)) : nullptr;
        if (!grid || !tick || !label)
            break;
        // An extended grid line begins at the left edge of the axis area, so on a left axis it
        // also crosses the label zone.
        grid->setLine(extendedGrid() ? a.left() : g.left(), pk, g.right(), pk);

        const QString text = k < t.size() ? t.at(k) : QString();
        QRectF reported;
        if (!text.isEmpty()) {
            const QString shown = TSChartPresenter::shortenedLabel(model->labelsFont(), text, model->labelsAngle(),
                room, a.height() / n - 2 * labelGap, reported);
            label->setTextWidth(TSChartPresenter::labelBounds(model->labelsFont(), shown).width());
            label->setHtml(shown);
        } else {
            label->setHtml(QString());
        }
        const QRectF b = label->boundingRect();
        const QPointF c = b.center();
        label->setTransformOriginPoint(c);
        // Same correction for rotation as on the horizontal axis, applied to the width.
        const double dw = b.width() - reported.width();
        const Qt::Alignment labelsAt = labelsAlignment();
        // How far the label's top lies above the tick: its full height puts it on the line, 0
        // hangs it below, and the centre's y sets it astride.
        const double o = labelsAt == Qt::AlignTop ? b.height() : labelsAt == Qt::AlignBottom ? 0.0 : c.y();
        QPointF at(0, 0);
        if (alignment == Qt::AlignLeft) {
            tick->setLine(a.right() - labelGap, pk, a.right(), pk);
            at = rounded(a.right() - b.width() + dw / 2 - labelGap, pk - o);
        } else if (alignment == Qt::AlignRight) {
            tick->setLine(a.left(), pk, a.left() + labelGap, pk);
            at = rounded(a.left() + labelGap - dw / 2, pk - o);
        }
        label->setPos(at);

        // Ticks go upwards: a label reaching below the last one shown would
        // overlap it.
        if (at.y() + reported.height() > lastTop) {
            label->setVisible(false);
        } else {
            label->setVisible(true);
            lastTop = at.y();
        }

        // Positions run upwards, so the first band lies between the lowest tick and the plot's
        // bottom. Ticks at 400, 300, 200 and 100 in a plot from 50 to 450 shade 400 to 450, 200 to
        // 300 and 50 to 100.
        if (k == 0) {
            if (auto* shade = static_cast<QGraphicsRectItem*>(shades.value(0))) {
                const double top = std::max(g.top(), pk);
                shade->setRect(g.left(), top, g.width(), g.bottom() - top);
                shade->setVisible(g.bottom() - top > 0);
            }
        } else if (k % 2 == 1) {
            if (auto* shade = static_cast<QGraphicsRectItem*>(shades.value((k + 1) / 2))) {
                const double top = k == n - 1 ? g.top() : std::max(g.top(), p.at(k + 1));
                const double bottom = std::min(g.bottom(), pk);
                shade->setRect(g.left(), top, g.width(), bottom - top);
                shade->setVisible(bottom - top > 0);
            }
        }

        const bool inside = g.top() <= pk && pk <= g.bottom();
        grid->setVisible(inside);
        tick->setVisible(inside);
    }
    placeMinorTicks(false);
}
