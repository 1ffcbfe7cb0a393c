#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

// One point written in QML (TSXYPoint { x: 1; y: 2 }) inside a line or
// spline series.
class TSDeclarativeXYPoint : public QObject, public QPointF
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TSXYPoint)
    Q_PROPERTY(double x READ x WRITE setX)
    Q_PROPERTY(double y READ y WRITE setY)

public:
    explicit TSDeclarativeXYPoint(QObject* parent = nullptr) : QObject(parent) {}
};
