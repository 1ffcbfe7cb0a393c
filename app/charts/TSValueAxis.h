#pragma once

#include "TSAxis.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// A numeric axis (TSValueAxis in QML): its range, its ticks (fixed: the
// range in tickCount - 1 equal steps; dynamic: every tickInterval from
// tickAnchor) and the format of its labels. Every change of the range ends
// in setRange, which announces rangeChanged to the bound domain.
class TSValueAxis : public TSAxis
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double min READ min WRITE setMinValue NOTIFY minChanged)
    Q_PROPERTY(double max READ max WRITE setMaxValue NOTIFY maxChanged)
    Q_PROPERTY(int tickCount READ tickCount WRITE setTickCount NOTIFY tickCountChanged)
    Q_PROPERTY(int minorTickCount READ minorTickCount WRITE setMinorTickCount NOTIFY minorTickCountChanged)
    // A printf-like format with one conversion, e.g. "%.2f USD". Label texts
    // are rich text: callers escape text that comes from outside.
    Q_PROPERTY(QString labelFormat READ labelFormat WRITE setLabelFormat NOTIFY labelFormatChanged)
    Q_PROPERTY(double tickInterval READ tickInterval WRITE setTickInterval NOTIFY tickIntervalChanged)
    Q_PROPERTY(double tickAnchor READ tickAnchor WRITE setTickAnchor NOTIFY tickAnchorChanged)
    Q_PROPERTY(TickType tickType READ tickType WRITE setTickType NOTIFY tickTypeChanged)

public:
    enum TickType {
        TicksDynamic = 0,
        TicksFixed = 1
    };
    Q_ENUM(TickType)

    explicit TSValueAxis(QObject* parent = nullptr);
    // An axis still in a chart leaves it first.
    ~TSValueAxis() override;

    int axisType() const override { return 1; }
    void syncWithDomain(TSXYDomain* domain) override;
    void createElement(QGraphicsItem* parent) override;
    void setMin(const QVariant& min) override;
    void setMax(const QVariant& max) override;
    void setRange(const QVariant& min, const QVariant& max) override;
    void setRange(double min, double max) override;
    double min() const override { return min_; }
    double max() const override { return max_; }

    // The property writes: the other end follows when the range would
    // turn over.
    void setMinValue(double min);
    void setMaxValue(double max);

    int tickCount() const { return tickCount_; }
    void setTickCount(int count);
    int minorTickCount() const { return minorTickCount_; }
    void setMinorTickCount(int count);
    QString labelFormat() const { return labelFormat_; }
    void setLabelFormat(const QString& format);
    double tickInterval() const { return tickInterval_; }
    void setTickInterval(double interval);
    double tickAnchor() const { return tickAnchor_; }
    void setTickAnchor(double anchor);
    TickType tickType() const { return tickType_; }
    void setTickType(TickType type);

Q_SIGNALS:
    void minChanged(double min);
    void maxChanged(double max);
    void tickCountChanged(int tickCount);
    void minorTickCountChanged(int tickCount);
    void labelFormatChanged(const QString& format);
    void tickIntervalChanged(double interval);
    void tickAnchorChanged(double anchor);
    void tickTypeChanged(TSValueAxis::TickType type);

public Q_SLOTS:
    // Widens the range to whole multiples of a nice step and sets the tick
    // count to match; leaves an empty or unmanageable range alone.
    void applyNiceNumbers();

private:
    double min_ = 0.0;
    double max_ = 0.0;
    int tickCount_ = 5;
    int minorTickCount_ = 0;
    QString labelFormat_;
    bool applying_ = false;
    double tickInterval_ = 0.0;
    double tickAnchor_ = 0.0;
    TickType tickType_ = TicksFixed;
};
