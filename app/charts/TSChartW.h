#pragma once

#include "TSChartFwd.h"
#include "TSChartInfo.h"

#include <QEasingCurve>
#include <QGraphicsView>
#include <QGraphicsWidget>
#include <QLocale>
#include <QMargins>

// The chart inside the QML item's private scene. Holds one series (or none)
// and hands all bookkeeping to its presenter; its layout places the axes and
// computes the plot area from the widget's geometry.
class TSChartW : public QGraphicsWidget
{
    Q_OBJECT
    Q_PROPERTY(TSChartInfo::AnimationOptions animationOptions READ animationOptions WRITE setAnimationOptions)
    Q_PROPERTY(int animationDuration READ animationDuration WRITE setAnimationDuration)
    Q_PROPERTY(QEasingCurve animationEasingCurve READ animationEasingCurve WRITE setAnimationEasingCurve)
    Q_PROPERTY(QMargins margins READ margins WRITE setMargins)
    Q_PROPERTY(bool localizeNumbers READ localizeNumbers WRITE setLocalizeNumbers)
    Q_PROPERTY(QLocale locale READ locale WRITE setLocale)
    Q_PROPERTY(QRectF plotArea READ plotArea WRITE setPlotArea NOTIFY plotAreaChanged)

public:
    explicit TSChartW(QGraphicsItem* parent = nullptr, Qt::WindowFlags flags = {});
    // Deletes the held series.
    ~TSChartW() override;

    TSChartPresenter* presenter() const { return presenter_; }

    void addSeries(TSSeries* series);
    void removeAllSeries();
    TSSeries* series() const { return series_; }

    // A series' bound axes of the given orientations, or (without a series)
    // the held series' adopted ones.
    QList<TSAxis*> axes(Qt::Orientations orientations, TSSeries* series = nullptr) const;
    void addAxis(TSAxis* axis, Qt::Alignment alignment);
    void removeAxis(TSAxis* axis);
    void makeDefaultAxes();

    QMargins margins() const;
    void setMargins(const QMargins& margins);
    QRectF plotArea() const;
    void setPlotArea(const QRectF& rect);

    TSChartInfo::AnimationOptions animationOptions() const;
    void setAnimationOptions(TSChartInfo::AnimationOptions options);
    int animationDuration() const;
    void setAnimationDuration(int msecs);
    QEasingCurve animationEasingCurve() const;
    void setAnimationEasingCurve(const QEasingCurve& curve);
    bool localizeNumbers() const;
    void setLocalizeNumbers(bool localize);
    QLocale locale() const;
    void setLocale(const QLocale& locale);

Q_SIGNALS:
    void plotAreaChanged(const QRectF& plotArea);

private:
    TSChartPresenter* presenter_;
    TSSeries* series_ = nullptr;
};

// Shows a chart widget in a plain graphics view, outside Qt Quick (for
// trying a chart in a widget program; the program itself uses the QML item).
class TSChartView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit TSChartView(QWidget* parent = nullptr);

    void setChart(QGraphicsWidget* chart);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitChart();

    QGraphicsScene scene_;
    QGraphicsWidget* chart_ = nullptr;
};
