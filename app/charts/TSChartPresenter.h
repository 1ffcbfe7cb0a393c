#pragma once

#include "TSChartFwd.h"
#include "TSChartInfo.h"

#include <QEasingCurve>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QRectF>

class QAbstractAnimation;
class QFont;
class QGraphicsTextItem;

// The chart widget's bookkeeping: makes the series' chart item and the axes'
// elements and keeps lists of them, holds the animation settings, the number
// locale and the plot area, and pushes a new plot area to every chart item.
// Also the text and number helpers that axis, point and pie labels share.
class TSChartPresenter : public QObject
{
    Q_OBJECT

public:
    explicit TSChartPresenter(TSChartW* chart);

    TSChartW* chartWidget() const { return chart_; }
    TSCartesianChartLayout* layout() const { return layout_; }

    QList<TSChartItem*> seriesItemList() const { return chartItems_; }
    QList<TSChartAxisElement*> axisElementList() const { return axisElements_; }

    // From the layout: the plot area it computed.
    void setGeometry(const QRectF& rect);
    // A rectangle of non-zero width or height fixes the plot area; a zero one
    // hands it back to the layout.
    void setPlotArea(const QRectF& rect);
    QRectF plotArea() const;
    bool isPlotAreaFixed() const { return fixedPlotArea_.width() != 0 || fixedPlotArea_.height() != 0; }
    void applyPlotArea(const QRectF& rect);

    void setAnimationOptions(int options);
    int animationOptions() const { return animationOptions_; }
    void setAnimationDuration(int msecs);
    int animationDuration() const { return animationDuration_; }
    void setAnimationEasingCurve(const QEasingCurve& curve);
    QEasingCurve animationEasingCurve() const { return animationCurve_; }

    void setLocalizeNumbers(bool localize);
    bool localizeNumbers() const { return localizeNumbers_; }
    void setLocale(const QLocale& locale);
    QLocale locale() const { return locale_; }

    // The chart's number text: its locale's when it localizes numbers, the
    // plain C text otherwise.
    QString formatNumber(double value, char format, int precision) const;
    QString formatNumber(int value) const;

    void setVisible(bool visible);

    // Label and title texts are rich text (HTML) by design: markup in them is
    // interpreted. Text that comes from outside the program (token names,
    // tickers) must be escaped by the caller before it gets here.
    //
    // The bounding rectangle of `text` in `font`, turned by `angle` degrees.
    // Measured with one text item shared by the whole process (GUI thread
    // only); it is destroyed before the application object.
    static QRectF labelBounds(const QFont& font, const QString& text, double angle = 0.0);
    // The shared measuring item, made on first use.
    static QGraphicsTextItem* labelMeasuringItem();
    // `text` cut at the end, with "...", so that it fits maxWidth x maxHeight;
    // an entity or a tag at the end goes in one cut. Never empty: the
    // shortest answer is "...".
    static QString shortenedLabel(const QFont& font, const QString& text, double angle, double maxWidth,
        double maxHeight, QRectF& boundingRect);
    // Restarts an animation on the next pass of the event loop.
    static void queueAnimationStart(QAbstractAnimation* animation);

Q_SIGNALS:
    void plotAreaChanged(const QRectF& plotArea);

public Q_SLOTS:
    void handleSeriesAdded(TSSeries* series);
    void handleSeriesRemoved(TSSeries* series);
    void handleAxisAdded(TSAxis* axis);
    void handleAxisRemoved(TSAxis* axis);

private:
    void invalidateLayout();

    TSChartW* chart_;
    QList<TSChartItem*> chartItems_;
    QList<TSChartAxisElement*> axisElements_;
    TSSeries* series_ = nullptr;
    QList<TSAxis*> axes_;
    int animationOptions_ = TSChartInfo::NoAnimation;
    int animationDuration_ = 1000;
    QEasingCurve animationCurve_{QEasingCurve::OutQuart};
    TSCartesianChartLayout* layout_;
    QRectF geometry_;
    bool localizeNumbers_ = false;
    QLocale locale_;
    QRectF fixedPlotArea_;
};
