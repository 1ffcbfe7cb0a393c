/*
 * Turns a list of slice values into shares and angles, and tells listeners what changed. A slice
 * setter stores the new value first and then emits its signal; of the data signals, the series
 * listens to valueChanged alone and answers with recalculateSlices, which writes shares and angles
 * back into the slices. Adding, removing and changing the pie's angles run the same recalculation
 * before their own signals go out, so receivers find the new geometry in place. Input signals of a
 * slice leave the series again with the slice as argument. setupAnimations has an effect only
 * after createChartItem.
 */
#include "TSPieSeries.h"

#include "TSChartElement.h"
#include "TSPieAnimation.h"
#include "TSPieChartItem.h"

#include <QMetaType>
#include <algorithm>
#include <cmath>

namespace tspie {

// The tolerance is relative. 100 and 100.00000000001 differ by about 1e-11, which gives 10 <= 100,
// so they count as equal. NaN equals nothing here, not even itself, because the comparison is then
// false.
bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

// Registers the type by name with Qt's meta-type system. It runs for each new series, and
// registering the same type again changes nothing.
void registerPieMetaTypes()
{
    qRegisterMetaType<TSPieSliceData>("TSPieSliceData");
}

} // namespace tspie

namespace {
// The tolerance is absolute, unlike tspie::fuzzyEqual: 0 and 1e-13 are equal here, which suits
// shares and angles that may be zero.
bool nearlyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-12;
}
} // namespace

bool TSPieSliceData::operator==(const TSPieSliceData& other) const
{
    return nearlyEqual(value, other.value) && slicePen == other.slicePen && sliceBrush == other.sliceBrush
        && exploded == other.exploded && nearlyEqual(explodeDistanceFactor, other.explodeDistanceFactor)
        && labelVisible == other.labelVisible && labelText == other.labelText && labelFont == other.labelFont
        && labelPosition == other.labelPosition && nearlyEqual(labelArmLengthFactor, other.labelArmLengthFactor)
        && labelBrush == other.labelBrush && nearlyEqual(percentage, other.percentage) && centre == other.centre
        && nearlyEqual(radius, other.radius) && nearlyEqual(startAngle, other.startAngle)
        && nearlyEqual(angleSpan, other.angleSpan);
}

// ---------------------------------------------------------------- slice

TSPieSlice::TSPieSlice(QObject* parent)
    : QObject(parent)
{
    // Connected in the constructor, so this is the first receiver of brushChanged: an outdated
    // file name is already gone when outside receivers run.
    connect(this, &TSPieSlice::brushChanged, this, &TSPieSlice::handleBrushChanged);
}

TSPieSlice::TSPieSlice(const QString& label, double value, QObject* parent)
    : QObject(parent)
{
    // Only the size of the value counts: -5 is stored as 5, so shares cannot be negative. setValue
    // does the same.
    data_.value = std::abs(value);
    data_.labelText = label;
    connect(this, &TSPieSlice::brushChanged, this, &TSPieSlice::handleBrushChanged);
}

void TSPieSlice::setLabel(const QString& label)
{
    if (data_.labelText == label)
        return;
    data_.labelText = label;
    emit labelChanged();
}

void TSPieSlice::setValue(double value)
{
    // The sign goes before the comparison, so setting -5 on a slice that holds 5 emits nothing.
    value = std::abs(value);
    if (tspie::fuzzyEqual(data_.value, value))
        return;
    data_.value = value;
    // In a series this signal runs the recalculation, so the shares and angles of the other slices
    // can change before this call returns.
    emit valueChanged();
}

void TSPieSlice::setLabelVisible(bool visible)
{
    if (data_.labelVisible == visible)
        return;
    data_.labelVisible = visible;
    emit labelVisibleChanged();
}

void TSPieSlice::setLabelPosition(TSChartInfo::LabelPosition position)
{
    if (data_.labelPosition == position)
        return;
    data_.labelPosition = position;
    emit labelPositionChanged();
}

void TSPieSlice::setExploded(bool exploded)
{
    if (data_.exploded == exploded)
        return;
    data_.exploded = exploded;
    emit explodedChanged();
}

void TSPieSlice::setPen(const QPen& pen)
{
    if (data_.slicePen == pen)
        return;
    // The old pen is kept because the colour and width signals depend on what changed, and the new
    // pen must be stored before any receiver reads it. Widths are compared as whole numbers, so
    // going from 1.0 to 1.2 emits penChanged alone.
    const QPen old = data_.slicePen;
    data_.slicePen = pen;
    emit penChanged();
    if (old.color() != pen.color())
        emit borderColorChanged();
    if (old.width() != pen.width())
        emit borderWidthChanged();
}

void TSPieSlice::setBorderColor(const QColor& color)
{
    if (data_.slicePen.color() == color)
        return;
    // Works on a copy and hands it to setPen, so that penChanged goes out together with
    // borderColorChanged. Changing data_.slicePen in place would make setPen see no difference and
    // emit nothing.
    QPen pen = data_.slicePen;
    pen.setColor(color);
    setPen(pen);
}

void TSPieSlice::setBorderWidth(int width)
{
    if (data_.slicePen.width() == width)
        return;
    QPen pen = data_.slicePen;
    pen.setWidth(width);
    setPen(pen);
}

void TSPieSlice::setBrush(const QBrush& brush)
{
    if (data_.sliceBrush == brush)
        return;
    // Taken before the brush is replaced; afterwards there would be nothing left to compare the
    // new colour with.
    const QColor oldColor = data_.sliceBrush.color();
    data_.sliceBrush = brush;
    emit brushChanged();
    if (oldColor != brush.color())
        emit colorChanged();
}

void TSPieSlice::setColor(const QColor& color)
{
    QBrush brush = data_.sliceBrush;
    // A fresh brush has no pattern: a colour alone would fill nothing.
    if (brush == QBrush())
        brush.setStyle(Qt::SolidPattern);
    brush.setColor(color);
    setBrush(brush);
}

void TSPieSlice::setLabelBrush(const QBrush& brush)
{
    if (data_.labelBrush == brush)
        return;
    const QColor oldColor = data_.labelBrush.color();
    data_.labelBrush = brush;
    emit labelBrushChanged();
    if (oldColor != brush.color())
        emit labelColorChanged();
}

void TSPieSlice::setLabelColor(const QColor& color)
{
    if (data_.labelBrush.color() == color)
        return;
    // A changed copy goes through setLabelBrush, so labelBrushChanged is emitted as well as
    // labelColorChanged.
    QBrush brush = data_.labelBrush;
    brush.setColor(color);
    setLabelBrush(brush);
}

void TSPieSlice::setLabelFont(const QFont& font)
{
    if (data_.labelFont == font)
        return;
    data_.labelFont = font;
    emit labelFontChanged();
}

void TSPieSlice::setLabelArmLengthFactor(double factor)
{
    if (tspie::fuzzyEqual(data_.labelArmLengthFactor, factor))
        return;
    data_.labelArmLengthFactor = factor;
    emit labelArmLengthFactorChanged();
}

QColor TSPieSlice::labelArmColor() const
{
    // The fallback is worked out on each read, so an arm without a colour of its own follows later
    // changes of the label brush.
    return data_.labelArmColor.isValid() ? data_.labelArmColor : data_.labelBrush.color();
}

void TSPieSlice::setLabelArmColor(const QColor& color)
{
    // Compares with the stored colour, not with the one labelArmColor returns. Setting the label's
    // present colour explicitly is therefore a change and ends the following; an invalid QColor
    // starts it again.
    if (data_.labelArmColor == color)
        return;
    data_.labelArmColor = color;
    emit labelArmColorChanged();
}

void TSPieSlice::setExplodeDistanceFactor(double factor)
{
    if (tspie::fuzzyEqual(data_.explodeDistanceFactor, factor))
        return;
    data_.explodeDistanceFactor = factor;
    emit explodeDistanceFactorChanged();
}

void TSPieSlice::setBrushFilename(const QString& filename)
{
    const QImage image(filename);
    // A file that cannot be loaded gives a null image, which equals the texture of a brush that
    // has none, so such a slice stays as it is.
    if (data_.sliceBrush.textureImage() == image)
        return;
    QBrush brush = data_.sliceBrush;
    brush.setTextureImage(image);
    // The new brush goes in before the new name, so handleBrushChanged first
    // forgets the old file.
    setBrush(brush);
    brushFilename_ = filename;
    // Kept as the reference for handleBrushChanged: the file name stays valid as long as the brush
    // still carries this image.
    brushImage_ = image;
    emit brushFilenameChanged(filename);
}

void TSPieSlice::handleBrushChanged()
{
    // The name is dropped only when the texture differs. A brush that changed its colour but kept
    // the texture keeps the file name too.
    if (!brushFilename_.isEmpty() && data_.sliceBrush.textureImage() != brushImage_) {
        brushFilename_.clear();
        emit brushFilenameChanged(QString());
    }
}

void TSPieSlice::setPercentage(double percentage)
{
    if (tspie::fuzzyEqual(data_.percentage, percentage))
        return;
    data_.percentage = percentage;
    emit percentageChanged();
}

void TSPieSlice::setStartAngle(double angle)
{
    if (tspie::fuzzyEqual(data_.startAngle, angle))
        return;
    data_.startAngle = angle;
    emit startAngleChanged();
}

void TSPieSlice::setAngleSpan(double span)
{
    if (tspie::fuzzyEqual(data_.angleSpan, span))
        return;
    data_.angleSpan = span;
    emit angleSpanChanged();
}

// ---------------------------------------------------------------- series

TSPieSeries::TSPieSeries(QObject* parent)
    : TSSeries(parent)
{
    // Done before any slice can exist in this series.
    tspie::registerPieMetaTypes();
    // First receivers of added/removed, so sliceAdded/sliceRemoved come
    // before anyone else sees the list.
    connect(this, &TSPieSeries::added, this, &TSPieSeries::handleAdded);
    connect(this, &TSPieSeries::removed, this, &TSPieSeries::handleRemoved);
}

TSPieSeries::~TSPieSeries()
{
    // Clearing here sends removed and countChanged while the object is still a TSPieSeries and
    // slices_ still exists; QObject's own deletion of children would come too late for both.
    clear();
}

void TSPieSeries::createChartItem(QGraphicsItem* parent)
{
    setChartItem(new TSPieChartItem(this, parent));
    linkDomainToItem();
}

void TSPieSeries::setupAnimations(TSChartInfo::AnimationOptions options, int duration, const QEasingCurve& curve)
{
    auto* item = qobject_cast<TSPieChartItem*>(chartItem());
    if (!item)
        return;
    // The old animation is stopped before the item gets its successor or null, so two pie
    // animations do not drive the same item.
    if (TSChartAnimation* animation = item->animation())
        animation->stopAndDiscard();
    // Slice animations already made stay with their items.
    if (options.testFlag(TSChartInfo::SeriesAnimations))
        item->setAnimation(new TSPieAnimation(item, duration, curve));
    else
        item->setAnimation(nullptr);
}

void TSPieSeries::componentComplete()
{
    // Iterates over a copy, because append emits signals whose receivers may add or remove
    // children of the series.
    const QObjectList children = this->children();
    for (QObject* child : children) {
        // Each slice is appended on its own, so added and countChanged come once per slice.
        // Children of other types are skipped, and append refuses slices that are already in the
        // series.
        if (auto* slice = qobject_cast<TSPieSlice*>(child))
            append(slice);
    }
}

void TSPieSeries::setHorizontalPosition(double position)
{
    // Clamped before the comparison: 1.5 on a series already at 1.0 emits nothing.
    position = std::clamp(position, 0.0, 1.0);
    if (tspie::fuzzyEqual(horizontalPosition_, position))
        return;
    horizontalPosition_ = position;
    emit horizontalPositionChanged();
}

void TSPieSeries::setVerticalPosition(double position)
{
    position = std::clamp(position, 0.0, 1.0);
    if (tspie::fuzzyEqual(verticalPosition_, position))
        return;
    verticalPosition_ = position;
    emit verticalPositionChanged();
}

void TSPieSeries::setPieSize(double size)
{
    // std::clamp would let NaN through, so it is turned away first.
    if (std::isnan(size))
        return;
    size = std::clamp(size, 0.0, 1.0);
    // The hole gives way to the pie: with a hole of 0.5, a new size of 0.3 sets both to 0.3.
    setHoleAndSize(std::min(holeSize_, size), size);
}

void TSPieSeries::setHoleSize(double holeSize)
{
    if (std::isnan(holeSize))
        return;
    holeSize = std::clamp(holeSize, 0.0, 1.0);
    // Here the pie gives way to the hole: with a size of 0.7, a hole of 0.9 raises the size to
    // 0.9.
    setHoleAndSize(holeSize, std::max(size_, holeSize));
}

// Stores both values before the single signal, so a receiver does not see the new hole with the
// old size.
void TSPieSeries::setHoleAndSize(double holeSize, double size)
{
    bool changed = false;
    if (!tspie::fuzzyEqual(holeSize_, holeSize)) {
        holeSize_ = holeSize;
        changed = true;
    }
    if (!tspie::fuzzyEqual(size_, size)) {
        size_ = size;
        changed = true;
    }
    if (changed)
        emit pieSizeChanged();
}

void TSPieSeries::setPieStartAngle(double angle)
{
    if (tspie::fuzzyEqual(startAngle_, angle))
        return;
    startAngle_ = angle;
    // Runs before the signal, so receivers of pieStartAngleChanged read slices that already have
    // their new angles.
    recalculateSlices();
    emit pieStartAngleChanged();
}

void TSPieSeries::setPieEndAngle(double angle)
{
    if (tspie::fuzzyEqual(endAngle_, angle))
        return;
    endAngle_ = angle;
    recalculateSlices();
    emit pieEndAngleChanged();
}

QQmlListProperty<QObject> TSPieSeries::seriesChildren()
{
    // Only the append function is given; without count, at and clear, QML can add to the list but
    // not read or empty it.
    return QQmlListProperty<QObject>(this, nullptr, &TSPieSeries::appendSeriesChildren, nullptr, nullptr, nullptr);
}

void TSPieSeries::appendSeriesChildren(QQmlListProperty<QObject>* list, QObject* element)
{
    // The engine makes each child an object child of the series already;
    // componentComplete reads them from there.
    Q_UNUSED(list)
    Q_UNUSED(element)
}

TSPieSlice* TSPieSeries::at(int index) const
{
    if (index < 0 || index >= slices_.size())
        return nullptr;
    return slices_.at(index);
}

TSPieSlice* TSPieSeries::find(const QString& label) const
{
    for (TSPieSlice* slice : slices_) {
        // Compares the whole label text, markup included, and the first match in slice order wins
        // when labels repeat.
        if (slice->label() == label)
            return slice;
    }
    return nullptr;
}

TSPieSlice* TSPieSeries::append(const QString& label, double value)
{
    if (!TSChartElement::isFiniteValue(value))
        return nullptr;
    auto* slice = new TSPieSlice(label, value);
    if (!append(slice)) {
        delete slice;
        return nullptr;
    }
    return slice;
}

bool TSPieSeries::acceptable(TSPieSlice* slice) const
{
    // The null test must come first, as the others use the pointer. A slice of another series has
    // to be detached there before it is accepted here. The value is checked because a single NaN
    // in the sum would turn every share into NaN.
    return slice && !slices_.contains(slice) && !slice->series() && TSChartElement::isFiniteValue(slice->value());
}

void TSPieSeries::adopt(TSPieSlice* slice)
{
    // The series becomes the QObject parent and so the owner; series_ is what makes acceptable
    // refuse the slice elsewhere.
    slice->setParent(this);
    slice->series_ = this;
}

void TSPieSeries::connectSlice(TSPieSlice* slice)
{
    // Run once per adoption. These connections are not unique, so a second call would recalculate
    // and forward everything twice.
    connect(slice, &TSPieSlice::valueChanged, this, &TSPieSeries::sliceValueChanged);
    connect(slice, &TSPieSlice::clicked, this, &TSPieSeries::sliceClicked);
    connect(slice, &TSPieSlice::hovered, this, &TSPieSeries::sliceHovered);
    connect(slice, &TSPieSlice::pressed, this, &TSPieSeries::slicePressed);
    connect(slice, &TSPieSlice::released, this, &TSPieSeries::sliceReleased);
    connect(slice, &TSPieSlice::doubleClicked, this, &TSPieSeries::sliceDoubleClicked);
}

bool TSPieSeries::append(TSPieSlice* slice)
{
    return append(QList<TSPieSlice*>{slice});
}

bool TSPieSeries::append(const QList<TSPieSlice*>& slices)
{
    if (slices.isEmpty())
        return false;
    // All slices are checked before the first one is adopted, so a refused list leaves the series
    // and every slice untouched and still with the caller.
    for (TSPieSlice* slice : slices) {
        // A slice twice in the same list is refused too.
        if (!acceptable(slice) || slices.count(slice) > 1)
            return false;
    }
    for (TSPieSlice* slice : slices) {
        adopt(slice);
        slices_.append(slice);
    }
    // One recalculation for the whole list, after all slices are in, so that shares are not worked
    // out against a partial sum.
    recalculateSlices();
    for (TSPieSlice* slice : slices)
        connectSlice(slice);
    emit added(slices);
    emit countChanged();
    return true;
}

TSPieSeries& TSPieSeries::operator<<(TSPieSlice* slice)
{
    append(slice);
    return *this;
}

bool TSPieSeries::insertSlice(int index, TSPieSlice* slice)
{
    // An index equal to the count is allowed and puts the slice at the end.
    if (index < 0 || index > slices_.size() || !acceptable(slice))
        return false;
    adopt(slice);
    slices_.insert(index, slice);
    recalculateSlices();
    connectSlice(slice);
    emit added({slice});
    emit countChanged();
    return true;
}

bool TSPieSeries::remove(TSPieSlice* slice)
{
    if (!slice || !slices_.removeOne(slice))
        return false;
    recalculateSlices();
    // The slice is out of the list but still alive here, so receivers can use the pointer during
    // the signal and must drop it before the delete below.
    emit removed({slice});
    emit countChanged();
    delete slice;
    return true;
}

bool TSPieSeries::detachSlice(TSPieSlice* slice)
{
    if (!slice || !slices_.removeOne(slice))
        return false;
    // Lets acceptable take the slice again, in this series or another one.
    slice->series_ = nullptr;
    // Cuts only the connections to this series; other receivers of the slice stay connected.
    disconnect(slice, nullptr, this, nullptr);
    recalculateSlices();
    emit removed({slice});
    emit countChanged();
    return true;
}

void TSPieSeries::clear()
{
    if (slices_.isEmpty())
        return;
    // The list is emptied before any signal, so receivers see an empty series, while the copy
    // keeps the slices reachable for removed and for the deletion at the end.
    const QList<TSPieSlice*> copy = slices_;
    slices_.clear();
    recalculateSlices();
    emit removed(copy);
    emit countChanged();
    qDeleteAll(copy);
}

void TSPieSeries::setAllLabelsVisible(bool visible)
{
    for (TSPieSlice* slice : slices_)
        slice->setLabelVisible(visible);
}

void TSPieSeries::setAllLabelsPosition(TSChartInfo::LabelPosition position)
{
    for (TSPieSlice* slice : slices_)
        slice->setLabelPosition(position);
}

// Shares the sum out over the span from startAngle_ to endAngle_. With values 1 and 3 over 0 to
// 360, the sum is 4, the shares are 0.25 and 0.75, the starts 0 and 90, and the spans 90 and 270.
void TSPieSeries::recalculateSlices()
{
    double sum = 0.0;
    for (TSPieSlice* slice : slices_)
        sum += slice->value();
    // A sum of zero equals only zero, so it replaces any earlier sum and the test below can
    // compare exactly. sumChanged goes out before the slices have their new shares;
    // calculatedDataChanged is the signal that comes after all of them.
    if (!tspie::fuzzyEqual(sum_, sum)) {
        sum_ = sum;
        emit sumChanged();
    }
    // Nothing to share out: the slices keep their last shares and angles.
    if (sum_ == 0.0)
        return;
    double angle = startAngle_;
    for (TSPieSlice* slice : slices_) {
        const double percentage = slice->value() / sum_;
        slice->setPercentage(percentage);
        slice->setStartAngle(angle);
        slice->setAngleSpan(percentage * (endAngle_ - startAngle_));
        // Adds the span as the slice stores it, so the next slice starts from the same number that
        // readers of this one get.
        angle += slice->angleSpan();
    }
    emit calculatedDataChanged();
}

void TSPieSeries::sliceValueChanged()
{
    // One value changes the sum, so every slice needs a new share, not just the sender.
    recalculateSlices();
}

void TSPieSeries::sliceClicked()
{
    // The slice's signal does not name the slice, so sender() supplies it. That works only when a
    // signal runs this slot; after a direct call the cast gives null and nothing is emitted.
    if (auto* slice = qobject_cast<TSPieSlice*>(sender()))
        emit clicked(slice);
}

void TSPieSeries::slicePressed()
{
    if (auto* slice = qobject_cast<TSPieSlice*>(sender()))
        emit pressed(slice);
}

void TSPieSeries::sliceReleased()
{
    if (auto* slice = qobject_cast<TSPieSlice*>(sender()))
        emit released(slice);
}

void TSPieSeries::sliceDoubleClicked()
{
    if (auto* slice = qobject_cast<TSPieSlice*>(sender()))
        emit doubleClicked(slice);
}

void TSPieSeries::sliceHovered(bool state)
{
    // clear empties the list before the slices are deleted, so hover signals that still arrive
    // from them in between are dropped.
    if (slices_.isEmpty())
        return;
    if (auto* slice = qobject_cast<TSPieSlice*>(sender()))
        emit hovered(slice, state);
}

void TSPieSeries::handleAdded(const QList<TSPieSlice*>& slices)
{
    for (TSPieSlice* slice : slices)
        emit sliceAdded(slice);
}

void TSPieSeries::handleRemoved(const QList<TSPieSlice*>& slices)
{
    // The slices still exist at this point, because remove and clear delete them only after
    // removed has been delivered.
    for (TSPieSlice* slice : slices)
        emit sliceRemoved(slice);
}
