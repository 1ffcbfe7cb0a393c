#pragma once

#include "TSAxis.h"
#include "TSChartFwd.h"

#include <QObject>

// The four axis pointers an XY series names (its axisX, axisY, axisXTop and
// axisYRight in QML). Owns none of the axes. Every write announces the
// pointer, even an unchanged one, and the notify functions announce the
// current one again: the chart attaches an axis when it hears of it.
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
    TSAxis* axisY() const { return axisY_; }
    TSAxis* axisXTop() const { return axisXTop_; }
    TSAxis* axisYRight() const { return axisYRight_; }

    void setAxisX(TSAxis* axis)
    {
        axisX_ = axis;
        emit axisXChanged(axis);
    }
    void setAxisY(TSAxis* axis)
    {
        axisY_ = axis;
        emit axisYChanged(axis);
    }
    void setAxisXTop(TSAxis* axis)
    {
        axisXTop_ = axis;
        emit axisXTopChanged(axis);
    }
    void setAxisYRight(TSAxis* axis)
    {
        axisYRight_ = axis;
        emit axisYRightChanged(axis);
    }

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
