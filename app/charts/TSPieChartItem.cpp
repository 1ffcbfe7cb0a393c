/*
 * Turns a pie series into one graphics item per slice and keeps their geometry, labels and events
 * in step with it. A domain or series change runs updateLayout, which works out the centre and
 * radii; sliceDataFor combines them with a slice's own data, and the result reaches
 * TSPieSliceItem::setSliceData directly or through an animation. The slice item then rebuilds its
 * paths and bounds, which paint only reads. Items are first made once the plot area has a size,
 * and sliceItems_ ties each to its slice until removal or cleanup. Mouse and hover events travel
 * the other way, from item to slice.
 */
#include "TSPieChartItem.h"

#include "TSChartAxisElement.h"
#include "TSPieAnimation.h"
#include "TSChartPresenter.h"
#include "TSXYDomain.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <cmath>

namespace {

constexpr double degreesToRadians = M_PI / 180.0;

// Like the series' fuzzy comparison, except that next to a zero two values
// count as equal within 1e-12.
bool sameCoordinate(double a, double b)
{
    // The rectangles compared in this code start at 0, 0, so x and y are decided here, where a
    // relative comparison would be of no use.
    if (a == 0.0 || b == 0.0)
        return std::abs(a - b) <= 1e-12;
    return tspie::fuzzyEqual(a, b);
}

bool sameRect(const QRectF& a, const QRectF& b)
{
    return sameCoordinate(a.x(), b.x()) && sameCoordinate(a.y(), b.y()) && sameCoordinate(a.width(), b.width())
        && sameCoordinate(a.height(), b.height());
}

} // namespace

// ---------------------------------------------------------------- slice item

TSPieSliceItem::TSPieSliceItem(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    // Hover events are off by default for graphics items, and the hovered signal depends on them.
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    setZValue(4.0);
    setFlag(QGraphicsItem::ItemIsSelectable);
    labelItem_ = new TSLabel(this);
    labelItem_->document()->setDocumentMargin(1.0);
}

TSPieSliceItem::~TSPieSliceItem()
{
    // An item deleted under the cursor gets no leave event, so the signal is sent here to balance
    // the earlier hovered(true).
    if (hovered_)
        emit hovered(false);
}

// Offset from a centre for an angle in degrees, clockwise from 12 o'clock, with y growing
// downwards: angle 0 and length 10 give (0, -10), angle 90 gives (10, 0).
QPointF TSPieSliceItem::pointAtAngle(double angle, double length)
{
    const double radians = angle * degreesToRadians;
    return QPointF(std::sin(radians) * length, -std::cos(radians) * length);
}

// Builds the outline in the coordinates of `centre` and, for callers that pass the pointers,
// reports the middle angle and the point 5 units outside the rim where a label arm begins.
QPainterPath TSPieSliceItem::buildSlicePath(const QPointF& centre, double radius, double startAngle,
    double angleSpan, double holeRadius, double* centreAngle, QPointF* armStart)
{
    const double middle = startAngle + angleSpan / 2.0;
    const QRectF outer(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    // Arc angles run counter-clockwise from 3 o'clock: 90 - start puts angle
    // 0 at 12 o'clock and a negative sweep runs clockwise.
    if (holeRadius > 0.0) {
        // A ring segment runs clockwise along the rim and back along the hole; arcTo itself adds
        // the straight edge between them and closeSubpath the other. With start 0 and span 90 the
        // outer arc goes from 90 to 0 and the inner one from 0 back to 90. arcMoveTo is needed
        // because arcTo on an empty path would first draw a line from the origin.
        const QRectF inner(centre.x() - holeRadius, centre.y() - holeRadius, 2 * holeRadius, 2 * holeRadius);
        path.arcMoveTo(outer, 90.0 - startAngle);
        path.arcTo(outer, 90.0 - startAngle, -angleSpan);
        path.arcTo(inner, 90.0 - startAngle - angleSpan, angleSpan);
        path.closeSubpath();
    } else {
        path.moveTo(centre);
        path.arcTo(outer, 90.0 - startAngle, -angleSpan);
        path.closeSubpath();
    }
    if (centreAngle)
        *centreAngle = middle;
    if (armStart)
        *armStart = centre + pointAtAngle(middle, radius + 5.0);
    return path;
}

QPainterPath TSPieSliceItem::buildLabelArmPath(const QSizeF& labelSize, const QPointF& start, double angle,
    double length, QPointF* labelCentre)
{
    // In whole tenths of a degree, within [0, 360).
    long long tenths = static_cast<long long>(angle * 10.0) % 3600;
    // The remainder keeps the sign of the angle: -30 gives -300 and then 3300, which is 330.0
    // degrees. An angle of 725.37 gives 7253, then 53, which is 5.3 degrees.
    if (tenths < 0)
        tenths += 3600;
    double a = tenths / 10.0;
    // Keep the arm off straight down, where labels would meet.
    if (a > 170.0 && a < 180.0)
        a = 170.0;
    else if (a > 180.0 && a < 190.0)
        a = 190.0;
    const QPointF end = start + pointAtAngle(a, length);
    QPainterPath path;
    path.moveTo(start);
    path.lineTo(end);
    if (labelCentre) {
        // The label's centre lies beyond the arm's end by half its size plus 5. At 90 degrees a
        // label 40 wide is centred 25 to the right, leaving a gap of 5 between arm and text.
        const double radians = a * degreesToRadians;
        *labelCentre = QPointF(end.x() + std::sin(radians) * (labelSize.width() / 2.0 + 5.0),
            end.y() - std::cos(radians) * (labelSize.height() / 2.0 + 5.0));
    }
    return path;
}

// The one way in for new data, for direct changes and animation frames alike. The paths are
// rebuilt at once, so paint never sees data and shapes that disagree.
void TSPieSliceItem::setSliceData(const TSPieSliceData& data)
{
    data_ = data;
    updateShapes();
    update();
}

void TSPieSliceItem::updateShapes()
{
    // Zero, negative and NaN radii keep the previous paths and bounds. An item growing from the
    // centre passes here with radius 0 in its first state and so shows nothing yet.
    if (!(data_.radius > 0.0))
        return;
    // The scene must be told before boundingRect_ changes, or it would go on using the old bounds
    // for painting and hit tests.
    prepareGeometryChange();
    double centreAngle = 0.0;
    QPointF armStart;
    slicePath_ = buildSlicePath(data_.centre, data_.radius, data_.startAngle, data_.angleSpan, data_.holeRadius,
        &centreAngle, &armStart);

    labelItem_->setVisible(data_.labelVisible);
    if (!data_.labelVisible) {
        boundingRect_ = slicePath_.boundingRect();
    } else {
        labelTextRect_ = TSChartPresenter::labelBounds(data_.labelFont, data_.labelText, 0.0);
        labelItem_->setDefaultTextColor(data_.labelBrush.color());
        labelItem_->setFont(data_.labelFont);
        const double margin = labelItem_->document()->documentMargin();
        if (data_.labelPosition != TSChartInfo::LabelOutside) {
            // Inside labels are cut off at the slice's outline.
            setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
            labelItem_->setTextWidth(labelTextRect_.width() + margin);
            labelItem_->setHtml(data_.labelText);
            // Halfway between hole and rim: radius 100 with a hole of 40 gives 70, and without a
            // hole 50.
            const double r = data_.holeRadius > 0.0 ? data_.holeRadius + (data_.radius - data_.holeRadius) / 2.0
                                                    : data_.radius / 2.0;
            const QPointF labelCentre = data_.centre + pointAtAngle(centreAngle, r);
            const QRectF labelRect = labelItem_->boundingRect();
            labelItem_->setPos(labelCentre - QPointF(labelRect.width() / 2.0, labelTextRect_.height() / 2.0));
            // Rotation turns about this point; with the default origin, the top left corner, a
            // rotated label would swing away from its place.
            labelItem_->setTransformOriginPoint(labelRect.center());
            switch (data_.labelPosition) {
            case TSChartInfo::LabelInsideNormal:
                // The text runs along the radius, outwards on the right half and inwards on the
                // left, so it is never upside down: a middle angle of 60 gives -30, and 240 gives
                // 330.
                labelItem_->setRotation(centreAngle < 180.0 ? centreAngle - 90.0 : centreAngle + 90.0);
                break;
            case TSChartInfo::LabelInsideTangential:
                // At right angles to the radius: level at 12 o'clock, running downwards at 3
                // o'clock.
                labelItem_->setRotation(centreAngle);
                break;
            default:
                labelItem_->setRotation(0.0);
                break;
            }
        } else {
            // An outside label lies beyond the slice's shape, so clipping left on by an earlier
            // inside position would cut it away. The rotation is reset below for the same reason.
            setFlag(QGraphicsItem::ItemClipsChildrenToShape, false);
            const QString text = TSChartPresenter::shortenedLabel(data_.labelFont, data_.labelText, 0.0,
                labelTextRect_.width(), labelTextRect_.height(), labelTextRect_);
            QPointF labelCentre;
            // The arm grows with the pie: radius 100 and a factor of 0.15 give a length of 15.
            armPath_ = buildLabelArmPath(labelTextRect_.size(), armStart, centreAngle,
                data_.radius * data_.labelArmLengthFactor, &labelCentre);
            labelTextRect_.moveCenter(labelCentre);
            labelItem_->setTextWidth(labelTextRect_.width() + margin);
            labelItem_->setHtml(text);
            labelItem_->setRotation(0.0);
            labelItem_->setPos(labelTextRect_.topLeft());
        }
        // A label that does not fit inside the chart item is hidden; its arm
        // is still drawn.
        const QRectF area = parentItem() ? parentItem()->boundingRect() : QRectF();
        // The label's position is in the slice item's coordinates and the area in the parent's.
        // They can be compared because slice items are never moved from the parent's origin; a
        // slice's place is in its path instead.
        const QPointF p = labelItem_->pos();
        const QSizeF b = labelItem_->boundingRect().size();
        // With the document margin of 1 set in the constructor, a label may overhang each side of
        // the area by just under 2 before it is hidden.
        const bool fits = p.x() + margin + 1 > area.left() && p.x() + b.width() - margin - 1 < area.right()
            && p.y() + margin + 1 > area.top() && p.y() + b.height() - margin - 1 < area.bottom();
        labelItem_->setVisible(fits);
        boundingRect_ = slicePath_.boundingRect().united(armPath_.boundingRect()).united(labelTextRect_);
    }
    // Room for the outline, which is drawn half outside the path: a pen 6 wide adds 4 on each
    // side.
    const int grow = (2 * data_.slicePen.width()) / 3;
    boundingRect_.adjust(-grow, -grow, grow, grow);
}

void TSPieSliceItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const QRectF area = parentItem() ? parentItem()->boundingRect() : boundingRect_;
    painter->save();
    // Keeps parts that reach past the chart item, such as an exploded slice, from being drawn
    // outside it.
    painter->setClipRect(area);
    painter->setPen(data_.slicePen);
    painter->setBrush(data_.sliceBrush);
    painter->drawPath(slicePath_);
    painter->restore();

    // Only the arm is drawn here; the text is painted by the child label item.
    if (data_.labelVisible) {
        painter->save();
        painter->setBrush(data_.labelBrush);
        if (data_.labelPosition == TSChartInfo::LabelOutside) {
            painter->setClipRect(area);
            // An arm colour that was never made valid falls back to the label's colour.
            painter->setPen(data_.labelArmColor.isValid() ? data_.labelArmColor : data_.labelBrush.color());
            painter->drawPath(armPath_);
        }
        painter->restore();
    }
}

void TSPieSliceItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    hovered_ = true;
    emit hovered(true);
}

void TSPieSliceItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    hovered_ = false;
    emit hovered(false);
}

void TSPieSliceItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The event stays accepted, which makes this item the mouse grabber, so the matching release
    // arrives here even if the cursor has left the slice.
    emit pressed(event->buttons());
    pressed_ = true;
}

void TSPieSliceItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    emit released(event->buttons());
    if (pressed_)
        emit clicked(event->buttons());
}

void TSPieSliceItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt delivers a double click in place of the second press, so pressed is emitted here to pair
    // with the release that follows.
    emit pressed(event->buttons());
    emit doubleClicked(event->buttons());
}

// ---------------------------------------------------------------- chart item

TSPieChartItem::TSPieChartItem(TSPieSeries* series, QGraphicsItem* parent)
    : TSChartItem(series, parent)
    , pieSeries_(series)
{
    setZValue(4.0);
    setFlag(QGraphicsItem::ItemIsSelectable);
    connect(series, &TSSeries::visibleChanged, this, &TSPieChartItem::handleSeriesVisibleChanged);
    connect(series, &TSSeries::opacityChanged, this, &TSPieChartItem::handleOpacityChanged);
    connect(series, &TSPieSeries::added, this, &TSPieChartItem::handleSlicesAdded);
    connect(series, &TSPieSeries::removed, this, &TSPieChartItem::handleSlicesRemoved);
    // These affect the pie as a whole, so every slice is laid out again; changes to a single slice
    // go through handleSliceChanged.
    connect(series, &TSPieSeries::horizontalPositionChanged, this, &TSPieChartItem::updateLayout);
    connect(series, &TSPieSeries::verticalPositionChanged, this, &TSPieChartItem::updateLayout);
    connect(series, &TSPieSeries::pieSizeChanged, this, &TSPieChartItem::updateLayout);
    connect(series, &TSPieSeries::calculatedDataChanged, this, &TSPieChartItem::updateLayout);
}

TSPieChartItem::~TSPieChartItem()
{
    cleanup();
}

void TSPieChartItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // The slice items draw themselves.
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

void TSPieChartItem::setSeries(TSSeries* series)
{
    TSChartItem::setSeries(series);
    // Null for a null series or one of another type; the handlers test pieSeries_ and then do
    // nothing.
    pieSeries_ = qobject_cast<TSPieSeries*>(series);
}

// Cuts the links to the series and slices. Slice items are not deleted: they remain children of
// this item and go with it.
void TSPieChartItem::cleanup()
{
    TSChartItem::cleanup();
    // Must come before setSeries(nullptr), which clears the pointer needed for the disconnect.
    if (pieSeries_)
        disconnect(pieSeries_, nullptr, this, nullptr);
    setSeries(nullptr);
    // The keys are dereferenced, so each slice in the map has to be alive; handleSlicesRemoved
    // takes removed ones out.
    for (auto it = sliceItems_.cbegin(); it != sliceItems_.cend(); ++it)
        disconnect(it.key(), nullptr, this, nullptr);
    sliceItems_.clear();
}

void TSPieChartItem::handleDomainUpdated()
{
    const TSXYDomain* d = domain();
    if (!d)
        return;
    const QRectF rect(0, 0, d->size().width(), d->size().height());
    // An unchanged size must stop here, since a layout would give every slice a new target and
    // restart its animation.
    if (sameRect(rect, rect_))
        return;
    prepareGeometryChange();
    rect_ = rect;
    // Layout comes first because handleSlicesAdded reads the centre and radii it computes. On the
    // first pass there are no items yet, so it does only that; the items are made right after.
    updateLayout();
    if (sliceItems_.isEmpty() && pieSeries_)
        handleSlicesAdded(pieSeries_->sliceList());
}

void TSPieChartItem::updateLayout()
{
    if (!pieSeries_)
        return;
    // Positions and sizes are fractions: in a 400 x 300 area, position 0.5, 0.5 gives the centre
    // (200, 150). The shorter side sets the base radius of 150, so a pie size of 0.7 gives 105 and
    // a hole size of 0.3 gives 45.
    pieCentre_ = QPointF(rect_.x() + pieSeries_->horizontalPosition() * rect_.width(),
        rect_.y() + pieSeries_->verticalPosition() * rect_.height());
    const double baseRadius = std::min(rect_.width(), rect_.height()) / 2.0;
    pieRadius_ = pieSeries_->pieSize() * baseRadius;
    holeRadius_ = pieSeries_->holeSize() * baseRadius;
    const QList<TSPieSlice*> slices = pieSeries_->sliceList();
    for (TSPieSlice* slice : slices) {
        // A slice that has no item yet is skipped; it gets this geometry when handleSlicesAdded
        // makes one.
        if (TSPieSliceItem* item = sliceItems_.value(slice))
            applySliceChange(item, sliceDataFor(slice));
    }
    update();
}

QPointF TSPieChartItem::explodedCentre(const TSPieSlice* slice, const QPointF& centre, double radius)
{
    if (!slice->isExploded())
        return centre;
    // Moves the centre outwards along the slice's middle angle. For a slice from 0 to 90, radius
    // 100 and factor 0.15, it shifts 15 units at 45 degrees, about 10.6 right and 10.6 up.
    const double angle = slice->startAngle() + slice->angleSpan() / 2.0;
    return centre + TSPieSliceItem::pointAtAngle(angle, radius * slice->explodeDistanceFactor());
}

TSPieSliceData TSPieChartItem::sliceDataFor(TSPieSlice* slice)
{
    // A reference, so the geometry is written into the slice's own record. The return value is a
    // copy, which lets an animation keep its target while the slice changes further. updateLayout
    // must have set the centre and radii before.
    TSPieSliceData& data = slice->data();
    data.centre = explodedCentre(slice, pieCentre_, pieRadius_);
    data.radius = pieRadius_;
    data.holeRadius = holeRadius_;
    return data;
}

void TSPieChartItem::handleSlicesAdded(const QList<TSPieSlice*>& slices)
{
    // True only when the pie's first items are made in an area with a size; the animation then
    // opens all slices from 12 o'clock. If items exist already, new ones are made even while the
    // area is empty.
    bool firstShow = false;
    if (rect_.width() > 0 && rect_.height() > 0)
        firstShow = sliceItems_.isEmpty();
    else if (sliceItems_.isEmpty())
        return; // made by handleDomainUpdated once the plot area has a size
    for (TSPieSlice* slice : slices) {
        auto* item = new TSPieSliceItem(this);
        sliceItems_.insert(slice, item);
        // All of these lead to one slot that finds the slice through sender(), so it needs no
        // argument saying what changed.
        connect(slice, &TSPieSlice::labelChanged, this, &TSPieChartItem::handleSliceChanged);
        connect(slice, &TSPieSlice::labelVisibleChanged, this, &TSPieChartItem::handleSliceChanged);
        connect(slice, &TSPieSlice::penChanged, this, &TSPieChartItem::handleSliceChanged);
        connect(slice, &TSPieSlice::brushChanged, this, &TSPieChartItem::handleSliceChanged);
        connect(slice, &TSPieSlice::labelBrushChanged, this, &TSPieChartItem::handleSliceChanged);
        connect(slice, &TSPieSlice::labelFontChanged, this, &TSPieChartItem::handleSliceChanged);
        connect(slice, &TSPieSlice::labelPositionChanged, this, &TSPieChartItem::handleSliceChanged);
        connect(slice, &TSPieSlice::labelArmColorChanged, this, &TSPieChartItem::handleSliceChanged);
        connect(slice, &TSPieSlice::explodedChanged, this, &TSPieChartItem::handleSliceChanged);
        connect(slice, &TSPieSlice::labelArmLengthFactorChanged, this, &TSPieChartItem::handleSliceChanged);
        connect(slice, &TSPieSlice::explodeDistanceFactorChanged, this, &TSPieChartItem::handleSliceChanged);
        // Item events are passed on as the slice's own signals.
        connect(item, &TSPieSliceItem::clicked, slice, &TSPieSlice::clicked);
        connect(item, &TSPieSliceItem::hovered, slice, &TSPieSlice::hovered);
        connect(item, &TSPieSliceItem::pressed, slice, &TSPieSlice::pressed);
        connect(item, &TSPieSliceItem::released, slice, &TSPieSlice::released);
        connect(item, &TSPieSliceItem::doubleClicked, slice, &TSPieSlice::doubleClicked);
        applyNewSlice(item, sliceDataFor(slice), firstShow);
    }
}

void TSPieChartItem::handleSlicesRemoved(const QList<TSPieSlice*>& slices)
{
    if (sliceItems_.isEmpty())
        return;
    for (TSPieSlice* slice : slices) {
        // Taken from the map before the item is dropped, so a layout during the closing animation
        // no longer reaches it.
        TSPieSliceItem* item = sliceItems_.take(slice);
        if (!item)
            continue;
        disconnect(slice, nullptr, this, nullptr);
        dropSliceItem(item);
    }
}

void TSPieChartItem::handleSliceChanged()
{
    // Works only when called through a signal: in a direct call sender() is null, no item is found
    // and nothing happens.
    auto* slice = qobject_cast<TSPieSlice*>(sender());
    TSPieSliceItem* item = sliceItems_.value(slice);
    if (!item)
        return;
    applySliceChange(item, sliceDataFor(slice));
    update();
}

void TSPieChartItem::handleSeriesVisibleChanged()
{
    if (pieSeries_)
        setVisible(pieSeries_->isVisible());
}

void TSPieChartItem::handleOpacityChanged()
{
    if (pieSeries_)
        setOpacity(pieSeries_->opacity());
}

TSChartAnimation* TSPieChartItem::animation() const
{
    return animation_;
}

void TSPieChartItem::setAnimation(TSPieAnimation* animation)
{
    // With null, later changes are applied to the items at once.
    animation_ = animation;
}

void TSPieChartItem::applySliceChange(TSPieSliceItem* item, const TSPieSliceData& data)
{
    // The item keeps its present look until the queued animation runs; an animation already
    // running for it is stopped and given the new target.
    if (animation_)
        TSChartPresenter::queueAnimationStart(animation_->animateSliceChange(item, data));
    else
        item->setSliceData(data);
}

void TSPieChartItem::applyNewSlice(TSPieSliceItem* item, const TSPieSliceData& data, bool firstShow)
{
    if (animation_)
        TSChartPresenter::queueAnimationStart(animation_->animateNewSlice(item, data, firstShow));
    else
        item->setSliceData(data);
}

void TSPieChartItem::dropSliceItem(TSPieSliceItem* item)
{
    if (!animation_) {
        delete item;
        return;
    }
    // Deleted when its animation ends, or at once when it has none.
    if (TSPieSliceAnimation* removal = animation_->animateRemovedSlice(item))
        TSChartPresenter::queueAnimationStart(removal);
}

void TSPieChartItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    // Hovering matters only to the slice items, which handle it themselves.
    event->ignore();
}

void TSPieChartItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    event->ignore();
}

void TSPieChartItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // An ignored press is offered to the items beneath, and this item does not become the mouse
    // grabber.
    event->ignore();
}

void TSPieChartItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}

void TSPieChartItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Ignored like the press, so a double click beside the slices also passes through to what lies
    // beneath.
    event->ignore();
}
