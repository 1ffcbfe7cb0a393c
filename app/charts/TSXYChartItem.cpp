/*
 * Draws an XY series as a polyline or a smooth curve and keeps the drawing in step with the data.
 * A series signal lands in a handle slot, which builds the next list of mapped points and passes
 * it to applyPoints. That stores the list and either queues the animation or calls
 * refreshGeometry, which turns it into the path, the outline for hit tests and the bounding
 * rectangle. Style changes take another way: handleUpdated copies pens, flags and label settings
 * from the series, and paint reads these copies. Pointer events run backwards, from an item
 * position through valueAt to a data value that the item's signals hand on to the series.
 */
#include "TSXYChartItem.h"

#include "TSSplineAnimation.h"

#include "TSChartPresenter.h"
#include "TSChartW.h"
#include "TSXYDomain.h"
#include "TSXYSeries.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QHoverEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <climits>
#include <cmath>

namespace {

bool fitsInt(const QRectF& rect)
{
    // Compared as doubles, so a size beyond the int range is still judged correctly. The
    // refreshGeometry methods keep their previous path and bounds when this fails.
    return rect.width() <= double(INT_MAX) && rect.height() <= double(INT_MAX);
}

QPainterPath strokeOf(const QPainterPath& path, const QPen& pen)
{
    QPainterPathStroker stroker;
    // Only the whole part of the pen width counts, and the outline is wider than the drawn line: a
    // pen of 2 or 2.9 gives 2.84. The result serves as the item's shape, so it also sets how close
    // the pointer must come.
    stroker.setWidth(int(pen.widthF()) * 1.42);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setMiterLimit(pen.miterLimit());
    return stroker.createStroke(path);
}

} // namespace

// --- Base: following the series ---

TSXYChartItem::TSXYChartItem(TSXYSeries* series, QGraphicsItem* parent)
    : TSChartItem(series, parent)
    , xySeries_(series)
{
    connect(series, &TSXYSeries::pointReplaced, this, &TSXYChartItem::handlePointReplaced);
    connect(series, &TSXYSeries::pointsReplaced, this, &TSXYChartItem::handlePointsReplaced);
    connect(series, &TSXYSeries::pointAdded, this, &TSXYChartItem::handlePointAdded);
    connect(series, &TSXYSeries::pointRemoved, this, &TSXYChartItem::handlePointRemoved);
    connect(series, &TSXYSeries::pointsRemoved, this, &TSXYChartItem::handlePointsRemoved);
    // From here on the direction turns: the item's own signals are chained to the series' signals
    // of the same name, so they must carry data values by the time they are emitted.
    connect(this, &TSXYChartItem::clicked, series, &TSXYSeries::clicked);
    connect(this, &TSXYChartItem::hovered, series, &TSXYSeries::hovered);
    connect(this, &TSXYChartItem::hoveredVLine, series, &TSXYSeries::hoveredVLine);
    connect(this, &TSXYChartItem::pressed, series, &TSXYSeries::pressed);
    connect(this, &TSXYChartItem::released, series, &TSXYSeries::released);
    connect(this, &TSXYChartItem::doubleClicked, series, &TSXYSeries::doubleClicked);
}

bool TSXYChartItem::isEmpty() const
{
    const TSXYDomain* d = domain();
    return !d || d->isEmpty() || xySeries_->count() == 0;
}

QList<bool> TSXYChartItem::outOfDomainFlags() const
{
    QList<bool> flags;
    const TSXYDomain* d = domain();
    const QList<QPointF> values = xySeries_->points();
    if (!d || values.isEmpty())
        return flags;
    flags.reserve(points_.size());
    for (qsizetype i = 0; i < points_.size(); ++i) {
        // The result has one flag per mapped point, but the mapped list may be longer than the
        // series. Surplus points then use the last value: with 5 mapped points and 4 values, index
        // 4 reads value 3. A value exactly on a domain edge counts as inside.
        const QPointF& value = values.at(std::min(i, values.size() - 1));
        flags.append(value.x() < d->minX() || value.x() > d->maxX() || value.y() < d->minY() || value.y() > d->maxY());
    }
    return flags;
}

QList<QPointF> TSXYChartItem::allPoints() const
{
    const TSXYDomain* d = domain();
    return d ? d->toPlotList(xySeries_->points()) : QList<QPointF>();
}

QPointF TSXYChartItem::mapped(int index) const
{
    const TSXYDomain* d = domain();
    // The flag is only there to satisfy toPlot; a domain that cannot map yields the point (0, 0)
    // here, whereas allPoints yields an empty list.
    bool ok = false;
    return d ? d->toPlot(xySeries_->at(index), ok) : QPointF();
}

QPointF TSXYChartItem::valueAt(const QPointF& position) const
{
    const TSXYDomain* d = domain();
    return d ? d->toValue(position) : QPointF();
}

QSizeF TSXYChartItem::plotSize() const
{
    const TSXYDomain* d = domain();
    return d ? d->size() : QSizeF();
}

void TSXYChartItem::repaintChart()
{
    if (TSChartW* chart = xySeries_->chart())
        chart->update();
    else
        update();
}

// The incremental forms keep the mapped list in step with the series; a
// stale or empty list (or an index that does not fit it) maps everything.
void TSXYChartItem::handlePointAdded(int index)
{
    QList<QPointF> next;
    // An index equal to the size is valid here, as it appends. The short way is right only while
    // the other points still match the current domain, hence the test for staleness.
    if (dirty_ || points_.isEmpty() || index < 0 || index > points_.size()) {
        next = allPoints();
    } else {
        next = points_;
        // Reads the new value from the series, so the series must already hold the point when this
        // slot runs.
        next.insert(index, mapped(index));
    }
    applyPoints(points_, next, index);
}

void TSXYChartItem::handlePointRemoved(int index)
{
    QList<QPointF> next;
    // Unlike for an added point, an index equal to the size fits no entry and leads to a full
    // mapping.
    if (dirty_ || points_.isEmpty() || index < 0 || index >= points_.size()) {
        next = allPoints();
    } else {
        next = points_;
        next.removeAt(index);
    }
    applyPoints(points_, next, index);
}

void TSXYChartItem::handlePointsRemoved(int index, int count)
{
    QList<QPointF> next;
    // Subtracting the index avoids an int overflow in index + count and also catches an index past
    // the end, where the right side turns negative. With 5 points, index 3 and count 3, the test
    // is 3 > 2, so everything is mapped again.
    if (dirty_ || points_.isEmpty() || index < 0 || count < 0 || count > points_.size() - index) {
        next = allPoints();
    } else {
        next = points_;
        next.remove(index, count);
    }
    applyPoints(points_, next, index);
}

void TSXYChartItem::handlePointReplaced(int index)
{
    QList<QPointF> next;
    if (dirty_ || points_.isEmpty() || index < 0 || index >= points_.size()) {
        next = allPoints();
    } else {
        next = points_;
        next[index] = mapped(index);
    }
    applyPoints(points_, next, index);
}

void TSXYChartItem::handlePointsReplaced()
{
    // An index of -1 tells the animation that no single point stands for the change.
    applyPoints(points_, allPoints(), -1);
}

void TSXYChartItem::handleDomainUpdated()
{
    const TSXYDomain* d = domain();
    // With nothing to map, the points from the last usable domain stay in place instead of being
    // replaced by an empty list.
    if (!d || d->isEmpty() || xySeries_->count() == 0)
        return;
    applyPoints(points_, allPoints(), -1);
}

void TSXYChartItem::applyPoints(const QList<QPointF>& oldPoints, const QList<QPointF>& newPoints, int index)
{
    // The handlers pass points_ itself as oldPoints, by reference. The animation must therefore be
    // set up before the assignment below, or old and new points would be the same list.
    if (auto* animation = qobject_cast<TSXYAnimation*>(animation_))
        animation->setup(oldPoints, newPoints, index);
    points_ = newPoints;
    dirty_ = false;
    // With an animation the item already holds the final points, but its path is not rebuilt here;
    // the frames of the animation do that. An animation of another type is started as well, only
    // without the setup above.
    if (animation_) {
        TSChartPresenter::queueAnimationStart(animation_);
        return;
    }
    refreshGeometry();
}

// --- Line item ---

TSLineChartItem::TSLineChartItem(TSXYSeries* series, QGraphicsItem* parent)
    : TSXYChartItem(series, parent)
    , pointLabelsFormat_(series->pointLabelsFormat())
    , pointLabelsFont_(series->pointLabelsFont())
    , pointLabelsColor_(series->pointLabelsColor())
{
    setAcceptHoverEvents(true);
    // In Qt's default handling, an item that is neither selectable nor movable ignores a press and
    // then gets no release, and clicked is emitted from the release.
    setFlag(QGraphicsItem::ItemIsSelectable);
    setZValue(4.0);
    connect(series, &TSXYSeries::updated, this, &TSLineChartItem::handleUpdated);
    connect(series, &TSSeries::visibleChanged, this, &TSLineChartItem::handleUpdated);
    connect(series, &TSSeries::opacityChanged, this, &TSLineChartItem::handleUpdated);
    connect(series, &TSXYSeries::pointLabelsFormatChanged, this, &TSLineChartItem::handleUpdated);
    connect(series, &TSXYSeries::pointLabelsVisibilityChanged, this, &TSLineChartItem::handleUpdated);
    connect(series, &TSXYSeries::pointLabelsFontChanged, this, &TSLineChartItem::handleUpdated);
    connect(series, &TSXYSeries::pointLabelsColorChanged, this, &TSLineChartItem::handleUpdated);
    connect(series, &TSXYSeries::pointLabelsClippingChanged, this, &TSLineChartItem::handleUpdated);
    // Takes over the current style at once, since the signals connected above report later changes
    // only. No points are mapped yet, so a rebuild at this stage just clears the geometry.
    handleUpdated();
}

void TSLineChartItem::handleUpdated()
{
    // The outline depends on the pen only when circles are drawn.
    const bool rebuild = xySeries_->pointsVisible() != pointsVisible_
        || (xySeries_->pointsVisible() && xySeries_->pen() != linePen_);
    setVisible(xySeries_->isVisible());
    setOpacity(xySeries_->opacity());
    // The rebuild test above compares the series with the previous copies, so they may be
    // overwritten only after it. The clipping flag further down follows the same order.
    pointsVisible_ = xySeries_->pointsVisible();
    linePen_ = xySeries_->pen();
    pointLabelsFormat_ = xySeries_->pointLabelsFormat();
    pointLabelsVisible_ = xySeries_->pointLabelsVisible();
    pointLabelsFont_ = xySeries_->pointLabelsFont();
    pointLabelsColor_ = xySeries_->pointLabelsColor();
    const bool clippingChanged = pointLabelsClipping_ != xySeries_->pointLabelsClipping();
    pointLabelsClipping_ = xySeries_->pointLabelsClipping();
    if (rebuild)
        refreshGeometry();
    // Labels that are not clipped can lie outside this item's rectangle, and update() alone would
    // not repaint that area.
    if (clippingChanged)
        repaintChart();
    else
        update();
}

void TSLineChartItem::refreshGeometry()
{
    linePoints_ = points_;
    if (linePoints_.isEmpty()) {
        // Qt needs this call before the value returned by boundingRect changes; otherwise the
        // scene's index keeps the old rectangle.
        prepareGeometryChange();
        path_ = QPainterPath();
        linePath_ = QPainterPath();
        rect_ = QRectF();
        return;
    }
    QPainterPath path(linePoints_.first());
    if (pointsVisible_) {
        // The whole pen width is the radius, not the diameter: a pen of 3 draws circles 6 across,
        // twice as wide as the line.
        const int r = int(linePen_.widthF());
        const auto circle = [&path, r](const QPointF& p) {
            path.addEllipse(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r));
            // Adding an ellipse ends the current subpath away from the point. Moving back to the
            // centre lets the next line start at the point, and each segment stays a subpath of
            // two points that encloses no area when paint fills the path.
            path.moveTo(p);
        };
        circle(linePoints_.first());
        for (qsizetype i = 1; i < linePoints_.size(); ++i) {
            path.lineTo(linePoints_.at(i));
            circle(linePoints_.at(i));
        }
    } else {
        for (qsizetype i = 1; i < linePoints_.size(); ++i)
            path.lineTo(linePoints_.at(i));
    }
    const QPainterPath outline = strokeOf(path, linePen_);
    // Path, outline and rectangle change together or not at all, so that shape and bounds always
    // describe the same curve. linePoints_ is already the new list in both cases.
    if (fitsInt(outline.boundingRect()) && fitsInt(path.boundingRect())) {
        prepareGeometryChange();
        path_ = path;
        linePath_ = path;
        outline_ = outline;
        rect_ = outline.boundingRect();
    } else {
        update();
    }
}

void TSLineChartItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    // The clip follows the plot area, which may start and end between
    // pixels.
    const QSizeF size = plotSize();
    // The fractions of the item's position and of its size widen the clip to cover partly touched
    // pixels. At x = 10.25 with a width of 100.3, dx is 0.25 and fw is 0.8, so the clip runs from
    // -0.25 to 101.1.
    const double dx = pos().x() - std::trunc(pos().x());
    const double dy = pos().y() - std::trunc(pos().y());
    const double fw = (size.width() + 0.5) - std::trunc(size.width() + 0.5);
    const double fh = (size.height() + 0.5) - std::trunc(size.height() + 0.5);
    const QRectF clip(-dx, -dy, size.width() + dx + std::max(fw, dx), size.height() + dy + std::max(fh, dy));

    painter->save();
    painter->setPen(linePen_);
    painter->setClipRect(clip, Qt::ReplaceClip);
    if (pointsVisible_) {
        // The brush fills the circles in the line's colour; the line segments in the same path
        // have no area to fill.
        painter->setBrush(QBrush(linePen_.color()));
        painter->drawPath(path_);
    } else {
        painter->setBrush(Qt::NoBrush);
        // A solid line looks the same in separate pieces. Other styles need the whole path,
        // because a dash pattern would start anew with each separate line.
        if (linePen_.style() == Qt::SolidLine) {
            for (qsizetype i = 1; i < linePoints_.size(); ++i)
                painter->drawLine(linePoints_.at(i - 1), linePoints_.at(i));
        } else {
            painter->drawPath(path_);
        }
    }
    if (pointLabelsVisible_) {
        // Switching clipping off lets labels reach past the plot area; the restore below brings
        // back the painter's earlier clip state.
        painter->setClipping(pointLabelsClipping_);
        xySeries_->drawPointLabels(painter, linePoints_, int(linePen_.widthF()) / 2);
    }
    painter->restore();
}

void TSLineChartItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    emit pressed(valueAt(event->pos()));
    pressPosition_ = event->pos();
    pressed_ = true;
    TSXYChartItem::mousePressEvent(event);
}

void TSLineChartItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    // The second argument is in item coordinates here, while the spline item adds the plot area's
    // corner to it. A receiver that serves both kinds has to allow for that.
    emit hovered(valueAt(event->pos()), event->pos(), true);
    TSXYChartItem::hoverEnterEvent(event);
}

void TSLineChartItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    emit hovered(valueAt(event->pos()), event->pos(), false);
    TSXYChartItem::hoverLeaveEvent(event);
}

void TSLineChartItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Release and click both report where the button went down, not where it came up, so a drag
    // still names the value first pressed.
    emit released(valueAt(pressPosition_));
    if (pressed_)
        emit clicked(valueAt(pressPosition_));
    pressed_ = false;
    TSXYChartItem::mouseReleaseEvent(event);
}

void TSLineChartItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt's default double-click handler forwards the event as a press, which would overwrite
    // pressPosition_. Emitting first keeps the position of the earlier press.
    emit doubleClicked(valueAt(pressPosition_));
    TSXYChartItem::mouseDoubleClickEvent(event);
}

// --- Spline item ---

TSSplineChartItem::TSSplineChartItem(TSXYSeries* series, QGraphicsItem* parent)
    : TSXYChartItem(series, parent)
{
    setAcceptHoverEvents(true);
    setFlag(QGraphicsItem::ItemIsSelectable);
    setZValue(4.0);
    connect(series, &TSXYSeries::updated, this, &TSSplineChartItem::handleUpdated);
    connect(series, &TSSeries::visibleChanged, this, &TSSplineChartItem::handleUpdated);
    connect(series, &TSSeries::opacityChanged, this, &TSSplineChartItem::handleUpdated);
    connect(series, &TSXYSeries::pointLabelsFormatChanged, this, &TSSplineChartItem::handleUpdated);
    connect(series, &TSXYSeries::pointLabelsVisibilityChanged, this, &TSSplineChartItem::handleUpdated);
    connect(series, &TSXYSeries::pointLabelsFontChanged, this, &TSSplineChartItem::handleUpdated);
    connect(series, &TSXYSeries::pointLabelsColorChanged, this, &TSSplineChartItem::handleUpdated);
    connect(series, &TSXYSeries::pointLabelsClippingChanged, this, &TSSplineChartItem::handleUpdated);
    handleUpdated();
}

void TSSplineChartItem::setAnimation(TSChartAnimation* animation)
{
    // The pointer is kept here as well as in the base, and the two must stay equal: applyPoints
    // sets up this one but starts the one in the base.
    splineAnimation_ = animation;
    TSXYChartItem::setAnimation(animation);
}

void TSSplineChartItem::handleUpdated()
{
    setVisible(xySeries_->isVisible());
    setOpacity(xySeries_->opacity());
    pointsVisible_ = xySeries_->pointsVisible();
    linePen_ = xySeries_->pen();
    vLinePen_ = xySeries_->vLinePen();
    pointsPen_ = xySeries_->pen();
    // Points are drawn as dots of the pen's width, so doubling the whole width gives them the same
    // size as the line item's circles: a pen of 3 gives dots 6 across.
    pointsPen_.setWidthF(2 * int(linePen_.widthF()));
    pointLabelsFormat_ = xySeries_->pointLabelsFormat();
    pointLabelsVisible_ = xySeries_->pointLabelsVisible();
    pointLabelsFont_ = xySeries_->pointLabelsFont();
    pointLabelsColor_ = xySeries_->pointLabelsColor();
    const bool clippingChanged = pointLabelsClipping_ != xySeries_->pointLabelsClipping();
    pointLabelsClipping_ = xySeries_->pointLabelsClipping();
    if (clippingChanged)
        repaintChart();
    else
        update();
}

QList<QPointF> TSSplineChartItem::controlPointsFor(const QList<QPointF>& points)
{
    const qsizetype n = points.size();
    QList<QPointF> result;
    if (n < 2)
        return result;
    if (n == 2) {
        // Two points give a straight segment with its control points at one third and two thirds.
        // For the coordinates 0 and 3 they are 1 and 2.
        const QPointF first((2 * points[0].x() + points[1].x()) / 3, (2 * points[0].y() + points[1].y()) / 3);
        result << first << 2 * first - points[0];
        return result;
    }
    // The first control points of a smooth curve (continuous first and
    // second derivatives, free ends) solve a tridiagonal system, once for
    // x and once for y.
    const qsizetype m = n - 1;
    const auto solve = [&points, n, m](auto coordinate) {
        QList<double> r(m);
        // The right-hand side has one row per segment. For the coordinates 0, 6, 0 there are two
        // rows: r[0] = 0 + 2 * 6 = 12 and r[1] = (8 * 6 + 0) / 2 = 24. The last row is halved so
        // that its coefficient beside the diagonal is 1 like in the rows before, which leaves 3.5
        // on the diagonal.
        r[0] = coordinate(points[0]) + 2 * coordinate(points[1]);
        for (qsizetype i = 1; i <= n - 3; ++i)
            r[i] = 4 * coordinate(points[i]) + 2 * coordinate(points[i + 1]);
        r[n - 2] = (8 * coordinate(points[n - 2]) + coordinate(points[n - 1])) / 2;
        QList<double> c(m);
        QList<double> t(m);
        double b = 2.0;
        c[0] = r[0] / b;
        t[0] = 0.0;
        // Forward elimination, where b is the current pivot. It starts at 2 and t[i] never exceeds
        // 0.5, so later pivots are at least 3 and the division cannot hit zero. In the example
        // c[0] = 6, b = 3.5 - 0.5 = 3 and c[1] = (24 - 6) / 3 = 6.
        for (qsizetype i = 1; i < m; ++i) {
            t[i] = 1 / b;
            b = (i < m - 1 ? 4.0 : 3.5) - t[i];
            c[i] = (r[i] - c[i - 1]) / b;
        }
        // Back substitution runs from the end, because each value needs the finished one after it:
        // c[0] = 6 - 0.5 * 6 = 3.
        for (qsizetype i = m - 1; i >= 1; --i)
            c[i - 1] -= t[i] * c[i];
        return c;
    };
    const QList<double> cx = solve([](const QPointF& p) { return p.x(); });
    const QList<double> cy = solve([](const QPointF& p) { return p.y(); });
    result.reserve(2 * m);
    for (qsizetype i = 0; i < m; ++i) {
        result << QPointF(cx[i], cy[i]);
        // An inner second control point mirrors the next segment's first one through their shared
        // point, which keeps the slope continuous. The last one lies halfway between its partner
        // and the end point, so the curve ends without curvature. The example gives 3, 6, 6, 3.
        if (i < n - 2)
            result << 2 * points[i + 1] - QPointF(cx[i + 1], cy[i + 1]);
        else
            result << QPointF((points[n - 1].x() + cx[n - 2]) / 2, (points[n - 1].y() + cy[n - 2]) / 2);
    }
    return result;
}

void TSSplineChartItem::applyPoints(const QList<QPointF>& oldPoints, const QList<QPointF>& newPoints, int index)
{
    const QList<QPointF> controls = newPoints.size() > 1 ? controlPointsFor(newPoints) : QList<QPointF>();
    // As in the base, the setup has to see the old lists, so it comes before both points_ and
    // controlPoints_ are replaced.
    if (auto* animation = qobject_cast<TSSplineAnimation*>(splineAnimation_))
        animation->setup(oldPoints, newPoints, controlPoints_, controls, index);
    points_ = newPoints;
    controlPoints_ = controls;
    dirty_ = false;
    if (animation_)
        TSChartPresenter::queueAnimationStart(animation_);
    else
        refreshGeometry();
}

void TSSplineChartItem::refreshGeometry()
{
    if (points_.size() > 1 && controlPoints_.size() > 1) {
        QPainterPath curve(points_.first());
        // The second condition stops at the last complete pair of control points, so lists of
        // different lengths are not read past their end. Four points need six control points.
        for (qsizetype i = 0; i + 1 < points_.size() && 2 * i + 1 < controlPoints_.size(); ++i)
            curve.cubicTo(controlPoints_.at(2 * i), controlPoints_.at(2 * i + 1), points_.at(i + 1));
        const QPainterPath outline = strokeOf(curve, linePen_);
        // If the curve is too large, the previous path, outline and bounds all stay.
        if (fitsInt(outline.boundingRect()) && fitsInt(curve.boundingRect())) {
            path_ = curve;
            prepareGeometryChange();
            outline_ = outline;
            rect_ = outline.boundingRect();
        }
        return;
    }
    // The outline stays, so the hover line still finds the last curve.
    prepareGeometryChange();
    path_ = QPainterPath();
    rect_ = QRectF();
}

void TSSplineChartItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const QSizeF size = plotSize();
    painter->save();
    // The item's origin is the corner of the plot area, so the clip starts at 0, 0. It replaces
    // any clip already set until the restore.
    painter->setClipRect(QRectF(0, 0, size.width(), size.height()), Qt::ReplaceClip);
    painter->setPen(linePen_);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path_);
    if (vLinePen_.widthF() > 0) {
        painter->setPen(vLinePen_);
        painter->drawPath(hoverLine_);
    }
    if (pointsVisible_) {
        painter->setPen(pointsPen_);
        painter->drawPoints(points_.constData(), int(points_.size()));
    }
    if (pointLabelsVisible_) {
        painter->setClipping(pointLabelsClipping_);
        xySeries_->drawPointLabels(painter, points_, int(linePen_.widthF()) / 2);
    }
    painter->restore();
}

QPointF TSSplineChartItem::plotAreaTopLeft() const
{
    return presenter() ? presenter()->plotArea().topLeft() : QPointF();
}

void TSSplineChartItem::chartHovered(QHoverEvent* event)
{
    // A hover pen of width 0 switches the feature off, signals included.
    if (vLinePen_.widthF() == 0.0 || !event)
        return;
    const QRectF area = presenter() ? presenter()->plotArea() : QRectF();
    const QPointF p = event->position();
    if (area.contains(p)) {
        if (p.x() == lastHoverX_)
            return;
        lastHoverX_ = p.x();
        // The event and the plot area share chart coordinates, while the line is stored in item
        // coordinates: x = 100 with the area starting at 40 puts it at 60.
        const double lx = p.x() - area.left();
        hoverLine_ = QPainterPath(QPointF(lx, 0));
        hoverLine_.lineTo(lx, area.height());
        // The stroker takes only width, cap, join and dash style from the pen, so the empty brush
        // has no effect. A line has no area to intersect, hence the strip 1.4 wide.
        QPainterPathStroker stroker(QPen(QBrush(), 1.4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const QPainterPath crossing = stroker.createStroke(hoverLine_).intersected(outline_);
        // The centre of the box around the overlap stands for the crossing point. If the curve
        // meets the line several times, the box spans all crossings and the centre lies between
        // them.
        const QPointF m = crossing.boundingRect().center();
        emit hoveredVLine(m + area.topLeft(), valueAt(m), true);
        update();
        return;
    }
    // The line is cleared on the way out, so the signal with state false is sent once and not for
    // each further move outside.
    if (hoverLine_.isEmpty())
        return;
    hoverLine_ = QPainterPath();
    emit hoveredVLine(p - area.topLeft(), QPointF(), false);
    update();
}

void TSSplineChartItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    emit pressed(valueAt(event->pos()));
    pressPosition_ = event->pos();
    pressed_ = true;
    TSXYChartItem::mousePressEvent(event);
}

void TSSplineChartItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    emit hovered(valueAt(event->pos()), event->pos() + plotAreaTopLeft(), true);
    TSXYChartItem::hoverEnterEvent(event);
}

void TSSplineChartItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    emit hovered(valueAt(event->pos()), event->pos() + plotAreaTopLeft(), false);
    TSXYChartItem::hoverLeaveEvent(event);
}

void TSSplineChartItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Uses the position of the press, as the line item does.
    emit released(valueAt(pressPosition_));
    if (pressed_)
        emit clicked(valueAt(pressPosition_));
    pressed_ = false;
    TSXYChartItem::mouseReleaseEvent(event);
}

void TSSplineChartItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    emit doubleClicked(valueAt(pressPosition_));
    TSXYChartItem::mouseDoubleClickEvent(event);
}
