#pragma once

#include "TSChartFwd.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPen>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QGraphicsItem;

// Base of the chart's axes. This part is what the chart, its presenter, its
// layout and the XY domain rely on: where the chart placed the axis (its
// alignment and the orientation that follows from it), the graphics element
// the axis makes, the chart and series it belongs to, and the range handshake
// with a domain (rangeChanged out, handleRangeChanged in).
class TSAxis : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Qt::Orientation orientation READ orientation CONSTANT)
    Q_PROPERTY(Qt::Alignment alignment READ alignment CONSTANT)
    // --- Axis model: properties ---
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool lineVisible READ isLineVisible WRITE setLineVisible NOTIFY lineVisibleChanged)
    Q_PROPERTY(QPen linePen READ linePen WRITE setLinePen NOTIFY linePenChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool labelsVisible READ labelsVisible WRITE setLabelsVisible NOTIFY labelsVisibleChanged)
    Q_PROPERTY(QBrush labelsBrush READ labelsBrush WRITE setLabelsBrush NOTIFY labelsBrushChanged)
    Q_PROPERTY(int labelsAngle READ labelsAngle WRITE setLabelsAngle NOTIFY labelsAngleChanged)
    Q_PROPERTY(QFont labelsFont READ labelsFont WRITE setLabelsFont NOTIFY labelsFontChanged)
    Q_PROPERTY(QColor labelsColor READ labelsColor WRITE setLabelsColor NOTIFY labelsColorChanged)
    Q_PROPERTY(Qt::Alignment labelsAlignment READ labelsAlignment WRITE setLabelsAlignment NOTIFY
            labelsAlignmentChanged)
    Q_PROPERTY(bool gridVisible READ isGridLineVisible WRITE setGridLineVisible NOTIFY gridVisibleChanged)
    Q_PROPERTY(QPen gridLinePen READ gridLinePen WRITE setGridLinePen NOTIFY gridLinePenChanged)
    Q_PROPERTY(bool minorGridVisible READ isMinorGridLineVisible WRITE setMinorGridLineVisible NOTIFY
            minorGridVisibleChanged)
    Q_PROPERTY(QPen minorGridLinePen READ minorGridLinePen WRITE setMinorGridLinePen NOTIFY
            minorGridLinePenChanged)
    Q_PROPERTY(QColor gridLineColor READ gridLineColor WRITE setGridLineColor NOTIFY gridLineColorChanged)
    Q_PROPERTY(QColor minorGridLineColor READ minorGridLineColor WRITE setMinorGridLineColor NOTIFY
            minorGridLineColorChanged)
    Q_PROPERTY(bool extendedGrid READ extendedGrid WRITE setExtendedGrid NOTIFY extendedGridChanged)
    Q_PROPERTY(bool shadesVisible READ shadesVisible WRITE setShadesVisible NOTIFY shadesVisibleChanged)
    Q_PROPERTY(QColor shadesColor READ shadesColor WRITE setShadesColor NOTIFY shadesColorChanged)
    Q_PROPERTY(QColor shadesBorderColor READ shadesBorderColor WRITE setShadesBorderColor NOTIFY
            shadesBorderColorChanged)
    Q_PROPERTY(QPen shadesPen READ shadesPen WRITE setShadesPen NOTIFY shadesPenChanged)
    Q_PROPERTY(QBrush shadesBrush READ shadesBrush WRITE setShadesBrush NOTIFY shadesBrushChanged)
    // Label and title texts are rich text (HTML) by design: markup in them
    // is interpreted. Callers escape text that comes from outside.
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY titleTextChanged)
    Q_PROPERTY(QBrush titleBrush READ titleBrush WRITE setTitleBrush NOTIFY titleBrushChanged)
    Q_PROPERTY(bool titleVisible READ isTitleVisible WRITE setTitleVisible NOTIFY titleVisibleChanged)
    Q_PROPERTY(QFont titleFont READ titleFont WRITE setTitleFont NOTIFY titleFontChanged)

public:
    explicit TSAxis(QObject* parent = nullptr);
    // Deletes the element the axis still owns.
    ~TSAxis() override;

    // 1 for a value axis.
    virtual int axisType() const = 0;
    // Called when a series binds the axis to its domain: an axis without a
    // range takes the domain's, otherwise the domain takes the axis'.
    virtual void syncWithDomain(TSXYDomain* domain) = 0;
    // Makes the axis' graphics element under `parent` (see setElement).
    virtual void createElement(QGraphicsItem* parent) = 0;
    virtual void setMin(const QVariant& min) = 0;
    virtual void setMax(const QVariant& max) = 0;
    virtual void setRange(const QVariant& min, const QVariant& max) = 0;
    virtual void setRange(double min, double max) = 0;
    virtual double min() const = 0;
    virtual double max() const = 0;

    // Left or right make the axis vertical, top or bottom horizontal; any
    // other value leaves the orientation as it was. No signal.
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return alignment_; }
    Qt::Orientation orientation() const { return orientation_; }

    // The owned element. setElement replaces (and deletes) the old one;
    // takeElement hands it over without deleting it (the presenter disposes
    // of the element of an axis that leaves the chart).
    TSChartAxisElement* element() const { return element_; }
    void setElement(TSChartAxisElement* element);
    TSChartAxisElement* takeElement();

    TSChartW* chart() const { return chart_; }
    void setChart(TSChartW* chart) { chart_ = chart; }
    TSSeries* series() const { return series_; }
    void setSeries(TSSeries* series) { series_ = series; }

    // --- Axis model: appearance, labels, title and shades (TSAxis.cpp) ---
    // Pens, brushes and fonts not set by the user read back as Qt's plain
    // defaults; the shades brush as a solid black brush. The colour
    // properties read and write the colour of one pen or brush each.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible = true);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isLineVisible() const { return lineVisible_; }
    void setLineVisible(bool visible = true);
    QPen linePen() const;
    void setLinePen(const QPen& pen);
    QColor color() const { return linePen().color(); }
    void setColor(QColor color);

    bool labelsVisible() const { return labelsVisible_; }
    void setLabelsVisible(bool visible = true);
    QBrush labelsBrush() const;
    void setLabelsBrush(const QBrush& brush);
    int labelsAngle() const { return labelsAngle_; }
    void setLabelsAngle(int angle);
    QFont labelsFont() const;
    void setLabelsFont(const QFont& font);
    QColor labelsColor() const { return labelsBrush().color(); }
    void setLabelsColor(QColor color);
    Qt::Alignment labelsAlignment() const { return labelsAlignment_; }
    void setLabelsAlignment(Qt::Alignment alignment);

    bool isGridLineVisible() const { return gridVisible_; }
    void setGridLineVisible(bool visible = true);
    QPen gridLinePen() const;
    void setGridLinePen(const QPen& pen);
    bool isMinorGridLineVisible() const { return minorGridVisible_; }
    void setMinorGridLineVisible(bool visible = true);
    QPen minorGridLinePen() const;
    void setMinorGridLinePen(const QPen& pen);
    QColor gridLineColor() const { return gridLinePen().color(); }
    void setGridLineColor(QColor color);
    QColor minorGridLineColor() const { return minorGridLinePen().color(); }
    void setMinorGridLineColor(QColor color);
    bool extendedGrid() const { return extendedGrid_; }
    void setExtendedGrid(bool extended);

    bool shadesVisible() const { return shadesVisible_; }
    void setShadesVisible(bool visible = true);
    QPen shadesPen() const;
    void setShadesPen(const QPen& pen);
    QBrush shadesBrush() const;
    void setShadesBrush(const QBrush& brush);
    QColor shadesColor() const { return shadesBrush().color(); }
    void setShadesColor(QColor color);
    QColor shadesBorderColor() const { return shadesPen().color(); }
    void setShadesBorderColor(QColor color);

    QString titleText() const { return titleText_; }
    void setTitleText(const QString& title);
    QBrush titleBrush() const;
    void setTitleBrush(const QBrush& brush);
    bool isTitleVisible() const { return titleVisible_; }
    void setTitleVisible(bool visible = true);
    QFont titleFont() const;
    void setTitleFont(const QFont& font);

Q_SIGNALS:
    // --- Axis model: change signals (TSAxis.cpp) ---
    void visibleChanged(bool visible);
    void linePenChanged(const QPen& pen);
    void lineVisibleChanged(bool visible);
    void labelsVisibleChanged(bool visible);
    void labelsBrushChanged(const QBrush& brush);
    void labelsFontChanged(const QFont& font);
    void labelsAngleChanged(int angle);
    void labelsAlignmentChanged(Qt::Alignment alignment);
    void gridLinePenChanged(const QPen& pen);
    void gridVisibleChanged(bool visible);
    void minorGridVisibleChanged(bool visible);
    void minorGridLinePenChanged(const QPen& pen);
    void gridLineColorChanged(const QColor& color);
    void minorGridLineColorChanged(const QColor& color);
    void extendedGridChanged(bool extended);
    void colorChanged(QColor color);
    void labelsColorChanged(QColor color);
    void titleTextChanged(const QString& title);
    void titleBrushChanged(const QBrush& brush);
    void titleVisibleChanged(bool visible);
    void titleFontChanged(const QFont& font);
    void shadesVisibleChanged(bool visible);
    void shadesColorChanged(QColor color);
    void shadesBorderColorChanged(QColor color);
    void shadesPenChanged(const QPen& pen);
    void shadesBrushChanged(const QBrush& brush);
    void rangeChanged(double min, double max);

public Q_SLOTS:
    void handleRangeChanged(double min, double max) { setRange(min, max); }

private:
    TSChartW* chart_ = nullptr;
    TSChartAxisElement* element_ = nullptr;
    TSSeries* series_ = nullptr;
    Qt::Alignment alignment_;
    Qt::Orientation orientation_ = Qt::Orientation(0);

    // --- Axis model: stored settings (TSAxis.cpp) ---
    Qt::Alignment labelsAlignment_;
    bool visible_ = true;
    bool lineVisible_ = true;
    QPen linePen_;
    bool gridVisible_ = true;
    QPen gridLinePen_;
    bool minorGridVisible_ = true;
    QPen minorGridLinePen_;
    bool extendedGrid_ = false;
    bool labelsVisible_ = true;
    QBrush labelsBrush_;
    QFont labelsFont_;
    int labelsAngle_ = 0;
    bool titleVisible_ = true;
    QBrush titleBrush_;
    QFont titleFont_;
    QString titleText_;
    bool shadesVisible_ = false;
    QPen shadesPen_;
    QBrush shadesBrush_;
};

// The four axes an XY series points at (not owned). Every write announces
// the axis, even the same one again; the notify calls re-announce the
// current one (the chart attaches axes from these announcements).
class TSAxes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TSAxis* axisX READ axisX WRITE setAxisX NOTIFY axisXChanged)
    Q_PROPERTY(TSAxis* axisY READ axisY WRITE setAxisY NOTIFY axisYChanged)
    Q_PROPERTY(TSAxis* axisXTop READ axisXTop WRITE setAxisXTop NOTIFY axisXTopChanged)
    Q_PROPERTY(TSAxis* axisYRight READ axisYRight WRITE setAxisYRight NOTIFY axisYRightChanged)

public:
    explicit TSAxes(QObject* parent = nullptr) : QObject(parent) {}

    TSAxis* axisX() const { return axisX_; }
    void setAxisX(TSAxis* axis) { axisX_ = axis; emit axisXChanged(axis); }
    TSAxis* axisY() const { return axisY_; }
    void setAxisY(TSAxis* axis) { axisY_ = axis; emit axisYChanged(axis); }
    TSAxis* axisXTop() const { return axisXTop_; }
    void setAxisXTop(TSAxis* axis) { axisXTop_ = axis; emit axisXTopChanged(axis); }
    TSAxis* axisYRight() const { return axisYRight_; }
    void setAxisYRight(TSAxis* axis) { axisYRight_ = axis; emit axisYRightChanged(axis); }

    void notifyAxisX() { emit axisXChanged(axisX_); }
    void notifyAxisY() { emit axisYChanged(axisY_); }
    void notifyAxisXTop() { emit axisXTopChanged(axisXTop_); }
    void notifyAxisYRight() { emit axisYRightChanged(axisYRight_); }

Q_SIGNALS:
    void axisXChanged(TSAxis* axis);
    void axisYChanged(TSAxis* axis);
    void axisXTopChanged(TSAxis* axis);
    void axisYRightChanged(TSAxis* axis);

private:
    TSAxis* axisX_ = nullptr;
    TSAxis* axisY_ = nullptr;
    TSAxis* axisXTop_ = nullptr;
    TSAxis* axisYRight_ = nullptr;
};
