// The label measuring item that every chart shares holds fonts and a text
// document: it must be gone before the application object is, so that the
// program exits cleanly. Exits 0 when it was destroyed with the
// application, 1 when it outlived it.
#include "app/charts/TSChartPresenter.h"

#include <QApplication>
#include <QFont>
#include <QGraphicsTextItem>
#include <QPointer>
#include <cstdio>

int main(int argc, char** argv)
{
    QPointer<QGraphicsTextItem> measurer;
    {
        QApplication app(argc, argv);
        const QRectF bounds = TSChartPresenter::labelBounds(QFont(QStringLiteral("DejaVu Sans")), QStringLiteral("x"));
        if (bounds.isEmpty()) {
            std::fputs("no label size measured\n", stderr);
            return 2;
        }
        measurer = TSChartPresenter::labelMeasuringItem();
    }
    if (measurer) {
        std::fputs("the label measuring item outlived the application\n", stderr);
        return 1;
    }
    return 0;
}
