/*
 * Gives QML and C++ one object to fill with points, style and tie to axes. QML works through the
 * properties and the invokable overloads that take plain numbers, which pass on to the QPointF
 * versions where the checks and signals are. Listeners follow the data by index from the point
 * signals, or reread the whole list after pointsReplaced(). The axes are not kept here: the axis
 * accessors forward to a TSAxes object made in the constructor.
 */
#pragma once

#include "TSAxis.h"
#include "TSSeries.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// A series of data points drawn as a line (or a curve): the points in the
// order given (never sorted), the line pen, the pen of the hover line,
// point labels, and the pointer signals its chart item forwards. Invalid
// points (NaN, infinities) are dropped without a word; operations with an
// index outside the list do nothing. GUI thread only.
class TSXYSeries : public TSSeries
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool pointsVisible READ pointsVisible WRITE setPointsVisible)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor vLineColor READ vLineColor WRITE setVLineColor NOTIFY vLineColorChanged)
    Q_PROPERTY(QString pointLabelsFormat READ pointLabelsFormat WRITE setPointLabelsFormat NOTIFY
            pointLabelsFormatChanged)
    Q_PROPERTY(bool pointLabelsVisible READ pointLabelsVisible WRITE setPointLabelsVisible NOTIFY
            pointLabelsVisibilityChanged)
    Q_PROPERTY(QFont pointLabelsFont READ pointLabelsFont WRITE setPointLabelsFont NOTIFY pointLabelsFontChanged)
    Q_PROPERTY(QColor pointLabelsColor READ pointLabelsColor WRITE setPointLabelsColor NOTIFY
            pointLabelsColorChanged)
    Q_PROPERTY(bool pointLabelsClipping READ pointLabelsClipping WRITE setPointLabelsClipping NOTIFY
            pointLabelsClippingChanged)
    Q_PROPERTY(TSAxis* axisX READ axisX WRITE setAxisX NOTIFY axisXChanged)
    Q_PROPERTY(TSAxis* axisY READ axisY WRITE setAxisY NOTIFY axisYChanged)
    Q_PROPERTY(TSAxis* axisXTop READ axisXTop WRITE setAxisXTop NOTIFY axisXTopChanged)
    Q_PROPERTY(TSAxis* axisYRight READ axisYRight WRITE setAxisYRight NOTIFY axisYRightChanged)

public:
    explicit TSXYSeries(QObject* parent = nullptr);

    void setupDomain() override;
    void setupAnimations(TSChartInfo::AnimationOptions options, int duration, const QEasingCurve& curve) override;
    void onAxisBound() override {}
    int defaultAxisKind(Qt::Orientation orientation) const override;
    TSAxis* newDefaultAxis(Qt::Orientation orientation) override;

    // An override of these setters has to call the base version: the fields are private, and only
    // the base stores the value and emits the signals.
    virtual void setPen(const QPen& pen);
    virtual void setVLinePen(const QPen& pen);
    virtual void setBrush(const QBrush& brush);
    virtual void setColor(const QColor& color);
    virtual QColor color() const;
    virtual void setVLineColor(const QColor& color);
    virtual QColor vLineColor() const;

    // The stored pen, or a plain QPen while none is set.
    QPen pen() const;
    // Returned as stored, without the check for a marker that pen() and brush() make, since the
    // constructor already gives this pen a colour.
    QPen vLinePen() const { return vLinePen_; }
    QBrush brush() const;

    // A copy that shares its data until one side changes, so later edits of the series do not show
    // in it.
    QList<QPointF> points() const { return points_; }
    // Narrowed to int to match the indexes that the signals and the invokable methods carry.
    int count() const { return int(points_.size()); }

    Q_INVOKABLE void append(double x, double y) { append(QPointF(x, y)); }
    Q_INVOKABLE void append(const QList<QPointF>& points);
    // Replaces every point (pointsRemoved for the old ones, then pointAdded
    // for each new valid one).
    Q_INVOKABLE void set(const QList<QPointF>& points);
    Q_INVOKABLE void replace(double oldX, double oldY, double newX, double newY);
    Q_INVOKABLE void replace(int index, double newX, double newY) { replace(index, QPointF(newX, newY)); }
    Q_INVOKABLE void remove(double x, double y) { remove(QPointF(x, y)); }
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void removePoints(int index, int count);
    Q_INVOKABLE void insert(int index, double x, double y) { insert(index, QPointF(x, y)); }
    Q_INVOKABLE void clear();
    // The data's bounding rectangle (all 0 without points).
    Q_INVOKABLE QRectF pointsArea() const;
    // (0, 0) for an index outside the list.
    Q_INVOKABLE QPointF at(int index) const;

    // The QPointF overloads from here on are not invokable; QML reaches them through the versions
    // with separate x and y.
    void append(const QPointF& point);
    void replace(const QPointF& oldPoint, const QPointF& newPoint);
    void replace(int index, const QPointF& point);
    void remove(const QPointF& point);
    void insert(int index, const QPointF& point);
    // Stores the list as it is (no checks) and announces pointsReplaced().
    void replaceAll(const QList<QPointF>& points);
    TSXYSeries& operator<<(const QPointF& point);
    TSXYSeries& operator<<(const QList<QPointF>& points);

    bool pointsVisible() const { return pointsVisible_; }
    void setPointsVisible(bool visible);
    QString pointLabelsFormat() const { return pointLabelsFormat_; }
    void setPointLabelsFormat(const QString& format);
    bool pointLabelsVisible() const { return pointLabelsVisible_; }
    void setPointLabelsVisible(bool visible);
    QFont pointLabelsFont() const { return pointLabelsFont_; }
    void setPointLabelsFont(const QFont& font);
    QColor pointLabelsColor() const;
    void setPointLabelsColor(const QColor& color);
    bool pointLabelsClipping() const { return pointLabelsClipping_; }
    void setPointLabelsClipping(bool clipping);

    // Set once in the constructor and not replaced afterwards, which is why the accessors below
    // use it without a null check.
    TSAxes* axisHolder() const { return axisHolder_; }
    TSAxis* axisX() const { return axisHolder_->axisX(); }
    void setAxisX(TSAxis* axis) { axisHolder_->setAxisX(axis); }
    TSAxis* axisY() const { return axisHolder_->axisY(); }
    void setAxisY(TSAxis* axis) { axisHolder_->setAxisY(axis); }
    TSAxis* axisXTop() const { return axisHolder_->axisXTop(); }
    void setAxisXTop(TSAxis* axis) { axisHolder_->setAxisXTop(axis); }
    TSAxis* axisYRight() const { return axisHolder_->axisYRight(); }
    void setAxisYRight(TSAxis* axis) { axisHolder_->setAxisYRight(axis); }

    // Draws the point labels centred above the given item positions (one
    // per point), `offset` above each.
    void drawPointLabels(QPainter* painter, const QList<QPointF>& positions, int offset);

Q_SIGNALS:
    void clicked(const QPointF& point);
    void hovered(const QPointF& point, const QPointF& coor, bool state);
    void hoveredVLine(const QPointF& point, const QPointF& value, bool state);
    void pressed(const QPointF& point);
    void released(const QPointF& point);
    void doubleClicked(const QPointF& point);
    // Sent after the list has changed, so at(index) already gives the new point and the old one
    // can no longer be read.
    void pointReplaced(int index);
    // The index is where the point used to be. By now at(index) gives the point that followed it,
    // or (0, 0) if it was the last.
    void pointRemoved(int index);
    void pointAdded(int index);
    void colorChanged(const QColor& color);
    void vLineColorChanged(const QColor& color);
    // The number of points may have changed too, so indexes and positions kept from before no
    // longer hold.
    void pointsReplaced();
    void pointLabelsFormatChanged(const QString& format);
    void pointLabelsVisibilityChanged(bool visible);
    void pointLabelsFontChanged(const QFont& font);
    void pointLabelsColorChanged(const QColor& color);
    void pointLabelsClippingChanged(bool clipping);
    // Index and count describe the list before the removal; clear() reports 0 and the old count.
    void pointsRemoved(int index, int count);
    void penChanged(const QPen& pen);
    void vLinePenChanged(const QPen& pen);
    // Covers changes of the pens, the brush and the visibility of points. Edits of points and
    // labels do not emit it.
    void updated();
    // These four notify for the axis properties. The setters above only forward to axisHolder_ and
    // emit nothing themselves.
    void axisXChanged(TSAxis* axis);
    void axisYChanged(TSAxis* axis);
    void axisXTopChanged(TSAxis* axis);
    void axisYRightChanged(TSAxis* axis);

private:
    // True when both coordinates are finite. Checked by append, insert and replace, but not by
    // replaceAll().
    static bool isValid(const QPointF& point);

    QList<QPointF> points_;
    // Holds the marker from unsetPen() until a pen is set, so read it through pen() unless the
    // marker itself matters.
    QPen pen_;
    QPen vLinePen_;
    QBrush brush_;
    bool pointsVisible_ = false;
    QString pointLabelsFormat_;
    bool pointLabelsVisible_ = false;
    QFont pointLabelsFont_;
    QColor pointLabelsColor_;
    // drawPointLabels() reads neither this nor pointLabelsVisible_; clipping the painter and
    // skipping hidden labels are left to its caller.
    bool pointLabelsClipping_ = true;
    TSAxes* axisHolder_;
};
