#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The chart module's enumerations for QML. Nothing creates an instance: the
// type only carries the names (TSChartInfo.AllAnimations, ...).
class TSChartInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Can only use existing")

public:
    // 1 has no name: only the series bit (2) switches animations on.
    enum AnimationOption {
        NoAnimation = 0x0,
        SeriesAnimations = 0x2,
        AllAnimations = 0x3
    };
    Q_ENUM(AnimationOption)
    Q_DECLARE_FLAGS(AnimationOptions, AnimationOption)

    enum LabelPosition {
        LabelOutside = 0,
        LabelInsideHorizontal = 1,
        LabelInsideTangential = 2,
        LabelInsideNormal = 3
    };
    Q_ENUM(LabelPosition)

    enum SeriesType {
        SeriesTypeLine = 0,
        SeriesTypePie = 1,
        SeriesTypeSpline = 2
    };
    Q_ENUM(SeriesType)

    // QGraphicsItem::type() codes of the chart's own items.
    enum ChartItemTypes {
        AXIS_ITEM = 65536 + 1,
        XYLINE_ITEM = 65536 + 2
    };
    Q_ENUM(ChartItemTypes)

    explicit TSChartInfo(QObject* parent = nullptr) : QObject(parent) {}
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TSChartInfo::AnimationOptions)
