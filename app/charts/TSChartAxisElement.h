#pragma once

#include "TSChartElement.h"

#include <QGraphicsLayoutItem>
#include <QGraphicsTextItem>
#include <QList>
#include <QStringList>

class QGraphicsItemGroup;

// Base of the axes' graphics elements. This part is what the chart layout
// and the presenter rely on: an element reports size hints as a layout item
// (effectiveSizeHint), and receives the rectangle it owns beside the plot
// area and the plot area itself (setAreas). The element draws nothing
// itself; its line, ticks, grid, shades, labels and title are items of its
// own that it places in setAreas.
class TSChartAxisElement : public TSChartElement, public QGraphicsLayoutItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsLayoutItem)

public:
    TSChartAxisElement(TSAxis* axis, QGraphicsItem* parent);
    // Deletes the item groups and the title it made.
    ~TSChartAxisElement() override;

    TSAxis* axis() const { return axis_; }

    virtual QRectF gridArea() const = 0;
    virtual void setAreas(const QRectF& axisArea, const QRectF& gridArea) = 0;
    virtual bool isDegenerate() const = 0;

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    // --- Axis element: item groups, tick bookkeeping, value labels (TSChartAxisElement.cpp) ---
    // The space between the axis line and the labels (also the tick
    // length), and the space on each side of the title.
    static constexpr double labelGap = 4.0;
    static constexpr double titleGap = 2.0;

    virtual QRectF reservedArea() const { return {}; }
    virtual void reservedHook() {}
    virtual QList<double> computeTickPositions() = 0;
    virtual void applyTickPositions(const QList<double>& positions) = 0;

    QList<double> tickPositions() const { return tickPositions_; }
    void setTickPositions(const QList<double>& positions) { tickPositions_ = positions; }
    QList<double> minorOffsets() const { return minorOffsets_; }
    void setMinorOffsets(const QList<double>& offsets) { minorOffsets_ = offsets; }
    QStringList tickLabels() const { return tickLabels_; }
    void setTickLabels(const QStringList& labels) { tickLabels_ = labels; }
    QRectF axisArea() const { return axisArea_; }
    void setAxisArea(const QRectF& area) { axisArea_ = area; }
    Qt::Alignment labelsAlignment() const { return Qt::Alignment(labelsAlignment_); }
    bool extendedGrid() const { return extendedGrid_; }

    QGraphicsItemGroup* gridGroup() const { return grid_; }
    QGraphicsItemGroup* lineGroup() const { return line_; }
    QGraphicsItemGroup* minorGridGroup() const { return minorGrid_; }
    QGraphicsItemGroup* minorTickGroup() const { return minorArrow_; }
    QGraphicsItemGroup* shadeGroup() const { return shades_; }
    QGraphicsItemGroup* labelGroup() const { return labels_; }
    QGraphicsTextItem* titleItem() const { return title_; }

    // One label text per tick of a value axis. Fixed ticks split min..max
    // in ticks - 1 steps; dynamic ones run every `interval` from `anchor`.
    // An empty format gives numbers with one precision for all labels; a
    // format gives the text it makes of each value, or empty labels when it
    // is not a format with exactly one number conversion. Where two ticks
    // side by side would read alike at the format's places, every label
    // takes the fewest more places that tell them apart.
    QStringList valueLabels(double min, double max, int ticks, int tickType, const QString& format,
        double interval, double anchor) const;
    // The values of dynamic ticks within min..max. None when the interval is
    // not a positive finite number or there would be more than maxDynamicTicks.
    static QList<double> dynamicTickValues(double min, double max, double interval, double anchor);
    static constexpr int maxDynamicTicks = 1000;

Q_SIGNALS:
    void clicked();

public Q_SLOTS:
    void handleVisibleChanged(bool visible);
    void handleArrowVisibleChanged(bool visible);
    void handleGridVisibleChanged(bool visible);
    void handleLabelsVisibleChanged(bool visible);
    void handleShadesVisibleChanged(bool visible);
    void handleLabelsAngleChanged(int angle);
    void handleLabelsAlignmentChanged(Qt::Alignment alignment);
    virtual void handleShadesBrushChanged(const QBrush& brush) = 0;
    virtual void handleShadesPenChanged(const QPen& pen) = 0;
    virtual void handleArrowPenChanged(const QPen& pen) = 0;
    virtual void handleGridPenChanged(const QPen& pen) = 0;
    virtual void handleMinorArrowPenChanged(const QPen& pen) = 0;
    virtual void handleMinorGridPenChanged(const QPen& pen) = 0;
    virtual void handleMinorGridLineColorChanged(const QColor& color) = 0;
    virtual void handleGridLineColorChanged(const QColor& color) = 0;
    void handleExtendedGridChanged(bool extended);
    void handleLabelsBrushChanged(const QBrush& brush);
    void handleLabelsFontChanged(const QFont& font);
    void handleTitleBrushChanged(const QBrush& brush);
    void handleTitleFontChanged(const QFont& font);
    void handleTitleTextChanged(const QString& title);
    void handleTitleVisibleChanged(bool visible);
    void handleRangeChanged(double min, double max);
    void handleMinorArrowVisibleChanged(bool visible);
    void handleMinorGridVisibleChanged(bool visible);
    void handleLabelsPositionChanged();

protected:
    // Marks the size hints stale and has the chart laid out again.
    void refresh();
    // The size hints as QGraphicsLayoutItem keeps them; a fresh one is
    // sizeHint().
    bool preferredHintChanged() const;
    // An axis whose range has no width (a flat or one-point series) shows
    // no ticks, labels or grid lines: those of the range before it are
    // taken away, so that none of its labels stays on. Items of a range
    // that still has a width are kept.
    void dropTicksOfEmptyRange();

private:
    TSAxis* axis_;

    // --- Axis element: stored state (TSChartAxisElement.cpp) ---
    QList<double> tickPositions_;
    QList<double> minorOffsets_;
    QStringList tickLabels_;
    QRectF axisArea_;
    int labelsAlignment_ = 0;
    bool extendedGrid_ = false;
    QGraphicsItemGroup* grid_;
    QGraphicsItemGroup* line_;
    QGraphicsItemGroup* minorGrid_;
    QGraphicsItemGroup* minorArrow_;
    QGraphicsItemGroup* shades_;
    QGraphicsItemGroup* labels_;
    QGraphicsTextItem* title_;
};

// The axis line. Its hit area reaches 8 units below a horizontal line (to
// the right of a vertical one); a press announces the element's clicked().
class TSLineArrowItem : public QGraphicsLineItem
{
public:
    TSLineArrowItem(TSChartAxisElement* element, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    TSChartAxisElement* element_;
    Qt::Orientation orientation_;
};

// A tick label. Painted as a filled outline of its plain text, so its
// markup and text width shape only its bounding rectangle.
class TSLabel : public QGraphicsTextItem
{
public:
    explicit TSLabel(QGraphicsItem* parent = nullptr);
    TSLabel(const QString& text, QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
