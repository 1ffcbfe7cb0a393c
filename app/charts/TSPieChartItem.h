#pragma once

#include "TSChartElement.h"
#include "TSPieAnimation.h"
#include "TSPieSeries.h"

#include <QHash>
#include <QPainterPath>
#include <QPointer>

class TSLabel;

// Draws one slice (or ring segment), its label inside the slice or outside
// at the end of an arm, and reports hover and clicks on the slice itself.
class TSPieSliceItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit TSPieSliceItem(QGraphicsItem* parent = nullptr);
    ~TSPieSliceItem() override;

    // Takes the slice's look and geometry (from the chart item, or from the
    // slice animation on every step).
    void setSliceData(const TSPieSliceData& data);
    const TSPieSliceData& sliceData() const { return data_; }

    QRectF boundingRect() const override { return boundingRect_; }
    QPainterPath shape() const override { return slicePath_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    TSLabel* labelItem() const { return labelItem_; }
    QPainterPath armPath() const { return armPath_; }
    QRectF labelTextRect() const { return labelTextRect_; }

    // Geometry shared with the pie animations: the point `length` away from
    // (0, 0) at `angle` degrees clockwise from 12 o'clock.
    static QPointF pointAtAngle(double angle, double length);
    // The slice outline (a ring segment when the hole radius is above 0);
    // gives back the middle angle and the arm's start 5 px outside the edge.
    static QPainterPath buildSlicePath(const QPointF& centre, double radius, double startAngle, double angleSpan,
        double holeRadius, double* centreAngle, QPointF* armStart);
    // The arm from `start` at angle `angle` (kept off the bottom by up to 10
    // degrees) and the centre of a label of size `labelSize` at its end.
    static QPainterPath buildLabelArmPath(const QSizeF& labelSize, const QPointF& start, double angle, double length,
        QPointF* labelCentre);

Q_SIGNALS:
    void clicked(Qt::MouseButtons buttons);
    void hovered(bool state);
    void pressed(Qt::MouseButtons buttons);
    void released(Qt::MouseButtons buttons);
    void doubleClicked(Qt::MouseButtons buttons);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void updateShapes();

    TSPieSliceData data_;
    QRectF boundingRect_;
    QPainterPath slicePath_;
    QPainterPath armPath_;
    QRectF labelTextRect_;
    bool hovered_ = false;
    TSLabel* labelItem_ = nullptr;
    bool pressed_ = false;
};

// The pie series' chart item: the pie's centre and radii from the plot area
// and the series' position and sizes, and one slice item per slice.
class TSPieChartItem : public TSChartItem
{
    Q_OBJECT

public:
    TSPieChartItem(TSPieSeries* series, QGraphicsItem* parent = nullptr);
    ~TSPieChartItem() override;

    TSChartAnimation* animation() const override;
    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QPointF pieCentre() const { return pieCentre_; }
    double pieRadius() const { return pieRadius_; }
    double holeRadius() const { return holeRadius_; }
    TSPieSliceItem* itemFor(TSPieSlice* slice) const { return sliceItems_.value(slice); }
    int itemCount() const { return int(sliceItems_.size()); }

public Q_SLOTS:
    void handleDomainUpdated() override;
    void updateLayout();
    void handleSlicesAdded(const QList<TSPieSlice*>& slices);
    void handleSlicesRemoved(const QList<TSPieSlice*>& slices);
    void handleSliceChanged();
    void handleSeriesVisibleChanged();
    void handleOpacityChanged();
    // The pie animation made by the series' setupAnimations; null switches
    // animation off and every change is drawn at once.
    void setAnimation(TSPieAnimation* animation);
    TSPieAnimation* pieAnimation() const { return animation_; }
    void setSeries(TSSeries* series) override;
    void cleanup() override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    TSPieSliceData sliceDataFor(TSPieSlice* slice);
    static QPointF explodedCentre(const TSPieSlice* slice, const QPointF& centre, double radius);
    // The three places a slice item's data changes: through a slice
    // animation while the pie has an animation, at once otherwise.
    void applySliceChange(TSPieSliceItem* item, const TSPieSliceData& data);
    void applyNewSlice(TSPieSliceItem* item, const TSPieSliceData& data, bool firstShow);
    void dropSliceItem(TSPieSliceItem* item);

    QHash<TSPieSlice*, TSPieSliceItem*> sliceItems_;
    QRectF rect_;
    QPointF pieCentre_;
    double pieRadius_ = 0.0;
    double holeRadius_ = 0.0;
    TSPieAnimation* animation_ = nullptr;
    TSPieSeries* pieSeries_ = nullptr;
};
