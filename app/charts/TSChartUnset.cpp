/*
 * Each function builds its object on the first call, as a function-local static, and then returns
 * a reference to that same object.
 */
#include "TSChartUnset.h"

const QPen& unsetPen()
{
    static const QPen pen(QBrush(QColor(1, 2, 0)), 0.93247536, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

const QBrush& unsetBrush()
{
    static const QBrush brush(QColor(1, 2, 0), Qt::Dense7Pattern);
    return brush;
}

const QFont& unsetFont()
{
    static const QFont font = [] {
        QFont f;
        f.setPointSizeF(8.34563465);
        return f;
    }();
    return font;
}
