#pragma once

#include "TSDeclarativeXYPoint.h"
#include "TSXYSeries.h"

#include <QQmlListProperty>
#include <QQmlParserStatus>

// A series drawn as a polyline (QML TSLineSeries). Its pen's width, style
// and cap style are properties of their own; TSXYPoint children become its
// first points when the component is complete.
class TSLineSeries : public TSXYSeries, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(double vLineWidth READ vLineWidth WRITE setVLineWidth NOTIFY vLineWidthChanged)
    Q_PROPERTY(Qt::PenStyle style READ style WRITE setStyle NOTIFY styleChanged)
    Q_PROPERTY(Qt::PenCapStyle capStyle READ capStyle WRITE setCapStyle NOTIFY capStyleChanged)
    Q_PROPERTY(QQmlListProperty<QObject> declarativeChildren READ declarativeChildren)
    Q_CLASSINFO("DefaultProperty", "declarativeChildren")

public:
    explicit TSLineSeries(QObject* parent = nullptr);

    TSChartInfo::SeriesType type() const override { return TSChartInfo::SeriesTypeLine; }
    void createChartItem(QGraphicsItem* parent) override;

    void classBegin() override {}
    void componentComplete() override;

    double width() const { return pen().widthF(); }
    void setWidth(double width);
    double vLineWidth() const { return vLinePen().widthF(); }
    void setVLineWidth(double width);
    Qt::PenStyle style() const { return pen().style(); }
    void setStyle(Qt::PenStyle style);
    Qt::PenCapStyle capStyle() const { return pen().capStyle(); }
    void setCapStyle(Qt::PenCapStyle capStyle);

    QQmlListProperty<QObject> declarativeChildren();

Q_SIGNALS:
    void countChanged(int count);
    void widthChanged(double width);
    void vLineWidthChanged(double width);
    void styleChanged(Qt::PenStyle style);
    void capStyleChanged(Qt::PenCapStyle capStyle);

public Q_SLOTS:
    // The QML engine already makes each child an object child of the
    // series; componentComplete reads them from there.
    static void appendDeclarativeChildren(QQmlListProperty<QObject>* list, QObject* element);
    void handleCountChanged(int index);
};

// A line series drawn as a smooth curve through its points (QML
// TSSplineSeries); its item also draws the hover line.
class TSSplineSeries : public TSLineSeries
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TSSplineSeries(QObject* parent = nullptr) : TSLineSeries(parent) {}

    TSChartInfo::SeriesType type() const override { return TSChartInfo::SeriesTypeSpline; }
    void createChartItem(QGraphicsItem* parent) override;
    void setupAnimations(TSChartInfo::AnimationOptions options, int duration, const QEasingCurve& curve) override;
};
