#pragma once

#include "TSChartFwd.h"

#include <QObject>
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

Q_SIGNALS:
    // --- Axis model: change signals (TSAxis.cpp) ---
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
};
