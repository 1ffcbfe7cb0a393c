#include "TSAxis.h"

#include "TSChartAxisElement.h"
#include "TSChartUnset.h"

TSAxis::TSAxis(QObject* parent)
    : QObject(parent)
    , linePen_(unsetPen())
    , gridLinePen_(unsetPen())
    , minorGridLinePen_(unsetPen())
    , labelsBrush_(unsetBrush())
    , labelsFont_(unsetFont())
    , titleBrush_(unsetBrush())
    , titleFont_(unsetFont())
    , shadesPen_(unsetPen())
    , shadesBrush_(unsetBrush())
{
}

TSAxis::~TSAxis()
{
    delete element_;
}

void TSAxis::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    if (alignment == Qt::AlignLeft || alignment == Qt::AlignRight)
        orientation_ = Qt::Vertical;
    else if (alignment == Qt::AlignTop || alignment == Qt::AlignBottom)
        orientation_ = Qt::Horizontal;
}

void TSAxis::setElement(TSChartAxisElement* element)
{
    if (element == element_)
        return;
    delete element_;
    element_ = element;
}

TSChartAxisElement* TSAxis::takeElement()
{
    TSChartAxisElement* element = element_;
    element_ = nullptr;
    return element;
}

// --- Axis model: appearance, labels, title and shades ---

namespace {

QPen readPen(const QPen& stored)
{
    return stored == unsetPen() ? QPen() : stored;
}

QBrush readBrush(const QBrush& stored)
{
    return stored == unsetBrush() ? QBrush() : stored;
}

QFont readFont(const QFont& stored)
{
    return stored == unsetFont() ? QFont() : stored;
}

// Stores `value` and answers true when it differs from the stored one.
template <typename T> bool store(T& stored, const T& value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

} // namespace

namespace {

// Writes a colour into a pen or brush carrier: the first colour on a carrier
// still at its marker turns it into a real pen or brush, and the colour
// signal is announced whenever something was written.
template <typename Carrier, typename CarrierSignal, typename ColourSignal>
void writeCarrierColour(Carrier copy, const Carrier& marker, Carrier& stored, const QColor& color,
    CarrierSignal carrierChanged, ColourSignal colourChanged)
{
    if (copy.color() == color && !(stored == marker))
        return;
    copy.setColor(color);
    if (!(copy == stored)) {
        stored = copy;
        carrierChanged(copy);
    }
    colourChanged(color);
}

} // namespace

void TSAxis::setVisible(bool visible)
{
    if (store(visible_, visible))
        emit visibleChanged(visible);
}

void TSAxis::setLineVisible(bool visible)
{
    if (store(lineVisible_, visible))
        emit lineVisibleChanged(visible);
}

QPen TSAxis::linePen() const
{
    return readPen(linePen_);
}

void TSAxis::setLinePen(const QPen& pen)
{
    if (store(linePen_, pen))
        emit linePenChanged(pen);
}

void TSAxis::setColor(QColor color)
{
    writeCarrierColour(linePen(), unsetPen(), linePen_, color,
        [this](const auto& v) { emit linePenChanged(v); }, [this](const QColor& c) { emit colorChanged(c); });
}

void TSAxis::setLabelsVisible(bool visible)
{
    if (store(labelsVisible_, visible))
        emit labelsVisibleChanged(visible);
}

QBrush TSAxis::labelsBrush() const
{
    return readBrush(labelsBrush_);
}

void TSAxis::setLabelsBrush(const QBrush& brush)
{
    if (store(labelsBrush_, brush))
        emit labelsBrushChanged(brush);
}

void TSAxis::setLabelsAngle(int angle)
{
    if (store(labelsAngle_, angle))
        emit labelsAngleChanged(angle);
}

QFont TSAxis::labelsFont() const
{
    return readFont(labelsFont_);
}

void TSAxis::setLabelsFont(const QFont& font)
{
    if (store(labelsFont_, font))
        emit labelsFontChanged(font);
}

void TSAxis::setLabelsColor(QColor color)
{
    writeCarrierColour(labelsBrush(), unsetBrush(), labelsBrush_, color,
        [this](const auto& v) { emit labelsBrushChanged(v); }, [this](const QColor& c) { emit labelsColorChanged(c); });
}

void TSAxis::setLabelsAlignment(Qt::Alignment alignment)
{
    if (store(labelsAlignment_, alignment))
        emit labelsAlignmentChanged(alignment);
}

void TSAxis::setGridLineVisible(bool visible)
{
    if (store(gridVisible_, visible))
        emit gridVisibleChanged(visible);
}

QPen TSAxis::gridLinePen() const
{
    return readPen(gridLinePen_);
}

void TSAxis::setGridLinePen(const QPen& pen)
{
    if (store(gridLinePen_, pen))
        emit gridLinePenChanged(pen);
}

void TSAxis::setMinorGridLineVisible(bool visible)
{
    if (store(minorGridVisible_, visible))
        emit minorGridVisibleChanged(visible);
}

QPen TSAxis::minorGridLinePen() const
{
    return readPen(minorGridLinePen_);
}

void TSAxis::setMinorGridLinePen(const QPen& pen)
{
    if (store(minorGridLinePen_, pen))
        emit minorGridLinePenChanged(pen);
}

void TSAxis::setGridLineColor(QColor color)
{
    writeCarrierColour(gridLinePen(), unsetPen(), gridLinePen_, color,
        [this](const auto& v) { emit gridLinePenChanged(v); }, [this](const QColor& c) { emit gridLineColorChanged(c); });
}

void TSAxis::setMinorGridLineColor(QColor color)
{
    writeCarrierColour(minorGridLinePen(), unsetPen(), minorGridLinePen_, color,
        [this](const auto& v) { emit minorGridLinePenChanged(v); }, [this](const QColor& c) { emit minorGridLineColorChanged(c); });
}

void TSAxis::setExtendedGrid(bool extended)
{
    if (store(extendedGrid_, extended))
        emit extendedGridChanged(extended);
}

void TSAxis::setShadesVisible(bool visible)
{
    if (store(shadesVisible_, visible))
        emit shadesVisibleChanged(visible);
}

QPen TSAxis::shadesPen() const
{
    return readPen(shadesPen_);
}

void TSAxis::setShadesPen(const QPen& pen)
{
    if (store(shadesPen_, pen))
        emit shadesPenChanged(pen);
}

QBrush TSAxis::shadesBrush() const
{
    // Shades are filled solid until the user says otherwise.
    return shadesBrush_ == unsetBrush() ? QBrush(Qt::SolidPattern) : shadesBrush_;
}

void TSAxis::setShadesBrush(const QBrush& brush)
{
    if (store(shadesBrush_, brush))
        emit shadesBrushChanged(brush);
}

void TSAxis::setShadesColor(QColor color)
{
    writeCarrierColour(shadesBrush(), unsetBrush(), shadesBrush_, color,
        [this](const auto& v) { emit shadesBrushChanged(v); }, [this](const QColor& c) { emit shadesColorChanged(c); });
}

void TSAxis::setShadesBorderColor(QColor color)
{
    writeCarrierColour(shadesPen(), unsetPen(), shadesPen_, color,
        [this](const auto& v) { emit shadesPenChanged(v); }, [this](const QColor& c) { emit shadesBorderColorChanged(c); });
}

void TSAxis::setTitleText(const QString& title)
{
    if (store(titleText_, title))
        emit titleTextChanged(title);
}

QBrush TSAxis::titleBrush() const
{
    return readBrush(titleBrush_);
}

void TSAxis::setTitleBrush(const QBrush& brush)
{
    if (store(titleBrush_, brush))
        emit titleBrushChanged(brush);
}

void TSAxis::setTitleVisible(bool visible)
{
    if (store(titleVisible_, visible))
        emit titleVisibleChanged(visible);
}

QFont TSAxis::titleFont() const
{
    return readFont(titleFont_);
}

void TSAxis::setTitleFont(const QFont& font)
{
    if (store(titleFont_, font))
        emit titleFontChanged(font);
}
