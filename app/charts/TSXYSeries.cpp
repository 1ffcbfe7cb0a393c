/*
 * Stores an XY series' points and its pen, brush and label settings, and emits signals only once
 * the new value is in place, so a slot that reads the series back sees the new state. Setters
 * return early on an equal value and edits of single points check their input, but replaceAll()
 * does neither. Until a pen or brush is set, its field holds a marker value, which pen() and
 * brush() turn into a plain Qt default.
 */
#include "TSXYSeries.h"

#include "TSChartElement.h"
#include "TSChartPresenter.h"
#include "TSChartUnset.h"
#include "TSSplineAnimation.h"
#include "TSXYChartItem.h"
#include "TSValueAxis.h"
#include "TSXYDomain.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

TSXYSeries::TSXYSeries(QObject* parent)
    : TSSeries(parent)
    , pen_(unsetPen())
    , vLinePen_(unsetBrush(), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
    , brush_(unsetBrush())
    , pointLabelsFormat_(QStringLiteral("@xPoint, @yPoint"))
    , pointLabelsFont_(unsetFont())
    , pointLabelsColor_(unsetPen().color())
    , axisHolder_(new TSAxes(this))
{
    setVLineColor(QColor(Qt::black));
}

bool TSXYSeries::isValid(const QPointF& point)
{
    return TSChartElement::isFiniteValue(point.x(), point.y());
}

// --- Domain, animations, default axes ---

void TSXYSeries::setupDomain()
{
    if (!domain())
        return;
    if (points_.isEmpty()) {
        domain()->setRange(0.0, 1.0, 0.0, 1.0);
        return;
    }
    // Starts from the first point, not from 0, so the range covers the data alone: (1, 5) and (3,
    // 2) give x 1 to 3 and y 2 to 5. No margin is added, and a single point gives zero width on
    // both axes.
    double minX = points_.first().x();
    double maxX = minX;
    double minY = points_.first().y();
    double maxY = minY;
    for (const QPointF& point : std::as_const(points_)) {
        minX = std::min(minX, point.x());
        maxX = std::max(maxX, point.x());
        minY = std::min(minY, point.y());
        maxY = std::max(maxY, point.y());
    }
    domain()->setRange(minX, maxX, minY, maxY);
}

void TSXYSeries::setupAnimations(TSChartInfo::AnimationOptions options, int duration, const QEasingCurve& curve)
{
    TSChartItem* item = chartItem();
    if (!item)
        return;
    // The old animation is stopped first, even when the options then turn animations off or the
    // item is no XY item.
    if (TSChartAnimation* animation = item->animation())
        animation->stopAndDiscard();
    auto* xyItem = qobject_cast<TSXYChartItem*>(item);
    if (!xyItem)
        return;
    if (!options.testFlag(TSChartInfo::SeriesAnimations)) {
        xyItem->setAnimation(nullptr);
        return;
    }
    // A spline item passes the XY cast too, so it is tested for here; the other branch would give
    // it a TSXYAnimation.
    if (auto* splineItem = qobject_cast<TSSplineChartItem*>(xyItem))
        splineItem->setAnimation(new TSSplineAnimation(splineItem, duration, curve));
    else
        xyItem->setAnimation(new TSXYAnimation(xyItem, duration, curve));
}

int TSXYSeries::defaultAxisKind(Qt::Orientation orientation) const
{
    Q_UNUSED(orientation)
    return 1;
}

TSAxis* TSXYSeries::newDefaultAxis(Qt::Orientation orientation)
{
    Q_UNUSED(orientation)
    return new TSValueAxis;
}

// --- Pens and brush ---

QPen TSXYSeries::pen() const
{
    return pen_ == unsetPen() ? QPen() : pen_;
}

QBrush TSXYSeries::brush() const
{
    return brush_ == unsetBrush() ? QBrush() : brush_;
}

void TSXYSeries::setPen(const QPen& pen)
{
    // Compares with the raw field, so setting a plain QPen on an unset series counts as a change
    // although pen() reads the same.
    if (pen == pen_)
        return;
    // Must be read before pen_ is overwritten. A new width in the same colour gives updated() and
    // penChanged() but no colorChanged().
    const bool colorChanges = pen.color() != pen_.color();
    pen_ = pen;
    emit updated();
    if (colorChanges)
        emit colorChanged(pen.color());
    emit penChanged(pen);
}

void TSXYSeries::setVLinePen(const QPen& pen)
{
    if (pen == vLinePen_)
        return;
    const bool colorChanges = pen.color() != vLinePen_.color();
    vLinePen_ = pen;
    emit updated();
    if (colorChanges)
        emit vLineColorChanged(pen.color());
    emit vLinePenChanged(pen);
}

void TSXYSeries::setBrush(const QBrush& brush)
{
    if (brush == brush_)
        return;
    brush_ = brush;
    emit updated();
}

void TSXYSeries::setColor(const QColor& color)
{
    // Starts from pen(), not pen_, so the first colour lands on a plain QPen and nothing of the
    // marker is carried along.
    QPen changed = pen();
    if (changed.color() == color)
        return;
    changed.setColor(color);
    setPen(changed);
}

QColor TSXYSeries::color() const
{
    return pen().color();
}

void TSXYSeries::setVLineColor(const QColor& color)
{
    QPen changed = vLinePen_;
    if (changed.color() == color)
        return;
    changed.setColor(color);
    setVLinePen(changed);
}

QColor TSXYSeries::vLineColor() const
{
    return vLinePen_.color();
}

// --- Points ---

void TSXYSeries::append(const QPointF& point)
{
    if (!isValid(point))
        return;
    points_.append(point);
    emit pointAdded(count() - 1);
}

void TSXYSeries::append(const QList<QPointF>& points)
{
    // One signal per valid point: on an empty series, a valid, a NaN and a valid point give
    // pointAdded(0) and pointAdded(1).
    for (const QPointF& point : points)
        append(point);
}

void TSXYSeries::set(const QList<QPointF>& points)
{
    clear();
    append(points);
}

void TSXYSeries::replace(double oldX, double oldY, double newX, double newY)
{
    replace(QPointF(oldX, oldY), QPointF(newX, newY));
}

void TSXYSeries::replace(const QPointF& oldPoint, const QPointF& newPoint)
{
    // QPointF compares with a small tolerance, so a nearly equal point matches too. Of duplicates
    // only the first is replaced.
    const qsizetype index = points_.indexOf(oldPoint);
    if (index < 0 || !isValid(newPoint))
        return;
    points_[index] = newPoint;
    emit pointReplaced(int(index));
}

void TSXYSeries::replace(int index, const QPointF& point)
{
    // QML may pass any index; one outside the list must not touch memory.
    if (index < 0 || index >= count() || !isValid(point))
        return;
    points_[index] = point;
    emit pointReplaced(index);
}

void TSXYSeries::remove(const QPointF& point)
{
    const qsizetype index = points_.indexOf(point);
    if (index < 0)
        return;
    points_.removeAt(index);
    emit pointRemoved(int(index));
}

void TSXYSeries::remove(int index)
{
    if (index < 0 || index >= count())
        return;
    points_.removeAt(index);
    emit pointRemoved(index);
}

// All or nothing, with no trimming at the end. Of 5 points, (3, 2) removes the last two, while (3,
// 3) asks for 3 where 5 - 3 = 2 remain and does nothing.
void TSXYSeries::removePoints(int index, int count)
{
    if (count <= 0)
        return;
    // The whole span must lie in the list (compared without overflow).
    if (index < 0 || index >= this->count() || count > this->count() - index)
        return;
    points_.remove(index, count);
    emit pointsRemoved(index, count);
}

void TSXYSeries::insert(int index, const QPointF& point)
{
    if (!isValid(point))
        return;
    // Unlike replace and remove, an index outside the list is moved to the nearer end: with 3
    // points, -1 becomes 0 and 99 becomes 3.
    const int at = std::clamp(index, 0, count());
    points_.insert(at, point);
    emit pointAdded(at);
}

void TSXYSeries::clear()
{
    if (points_.isEmpty())
        return;
    const int old = count();
    points_.clear();
    emit pointsRemoved(0, old);
}

void TSXYSeries::replaceAll(const QList<QPointF>& points)
{
    // Nothing is filtered, so the caller must pass finite points. One signal covers the whole
    // change, where set() sends one per added point.
    points_ = points;
    emit pointsReplaced();
}

TSXYSeries& TSXYSeries::operator<<(const QPointF& point)
{
    append(point);
    return *this;
}

TSXYSeries& TSXYSeries::operator<<(const QList<QPointF>& points)
{
    append(points);
    return *this;
}

QRectF TSXYSeries::pointsArea() const
{
    if (points_.isEmpty())
        return {};
    double minX = points_.first().x();
    double maxX = minX;
    double minY = points_.first().y();
    double maxY = minY;
    for (const QPointF& point : points_) {
        minX = std::min(minX, point.x());
        maxX = std::max(maxX, point.x());
        minY = std::min(minY, point.y());
        maxY = std::max(maxY, point.y());
    }
    // In data units, so the top is the lowest y: (1, 5) and (3, 2) give left 1, top 2, width 2,
    // height 3. A single point gives an empty rectangle, so isEmpty() does not mean there are no
    // points.
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

QPointF TSXYSeries::at(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return points_.at(index);
}

// --- Point labels ---

void TSXYSeries::setPointsVisible(bool visible)
{
    if (visible == pointsVisible_)
        return;
    pointsVisible_ = visible;
    emit updated();
}

void TSXYSeries::setPointLabelsFormat(const QString& format)
{
    if (format == pointLabelsFormat_)
        return;
    pointLabelsFormat_ = format;
    // The label setters emit their own signals and not updated(), so code that redraws labels must
    // listen to these as well.
    emit pointLabelsFormatChanged(format);
}

void TSXYSeries::setPointLabelsVisible(bool visible)
{
    if (visible == pointLabelsVisible_)
        return;
    pointLabelsVisible_ = visible;
    emit pointLabelsVisibilityChanged(visible);
}

void TSXYSeries::setPointLabelsFont(const QFont& font)
{
    if (font == pointLabelsFont_)
        return;
    pointLabelsFont_ = font;
    emit pointLabelsFontChanged(font);
}

QColor TSXYSeries::pointLabelsColor() const
{
    return pointLabelsColor_ == unsetPen().color() ? QPen().color() : pointLabelsColor_;
}

void TSXYSeries::setPointLabelsColor(const QColor& color)
{
    if (color == pointLabelsColor_)
        return;
    pointLabelsColor_ = color;
    emit pointLabelsColorChanged(color);
}

void TSXYSeries::setPointLabelsClipping(bool clipping)
{
    if (clipping == pointLabelsClipping_)
        return;
    pointLabelsClipping_ = clipping;
    emit pointLabelsClippingChanged(clipping);
}

void TSXYSeries::drawPointLabels(QPainter* painter, const QList<QPointF>& positions, int offset)
{
    if (positions.isEmpty())
        return;
    QFont font = pointLabelsFont_;
    // Fixes the size in pixels: a font set in points has no pixel size of its own, so QFontInfo
    // supplies the resolved one.
    font.setPixelSize(QFontInfo(pointLabelsFont_).pixelSize());
    painter->setFont(font);
    painter->setPen(QPen(pointLabelsColor_));
    const QFontMetrics metrics(painter->font());
    const auto number = [this](double value) {
        return presenter() ? presenter()->formatNumber(value, 'g', 6) : QString::number(value, 'g', 6);
    };
    // The lists may differ in length; stopping at the shorter keeps the index inside both.
    const qsizetype n = std::min(positions.size(), points_.size());
    for (qsizetype i = 0; i < n; ++i) {
        QString text = pointLabelsFormat_;
        // A placeholder may occur several times or not at all. Without a presenter, the default
        // format turns (1.5, 20) into "1.5, 20".
        text.replace(QStringLiteral("@xPoint"), number(points_.at(i).x()), Qt::CaseSensitive);
        text.replace(QStringLiteral("@yPoint"), number(points_.at(i).y()), Qt::CaseSensitive);
        const int width = metrics.horizontalAdvance(text);
        const QPointF& position = positions.at(i);
        // drawText() takes the left end of the baseline: with width 40, offset 5 and position
        // (100, 80) the text starts at (80, 73).
        painter->drawText(QPointF(position.x() - width / 2, position.y() - (offset + 2)), text);
    }
}
