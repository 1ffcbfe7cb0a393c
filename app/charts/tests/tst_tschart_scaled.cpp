// The chart's image on a screen of device pixel ratio 2: twice the pixels
// of the item, marked with the ratio, and reused while the size stays.
#include "ChartTestDoubles.h"

#include "app/charts/TSChart.h"
#include "app/charts/TSChartW.h"

#include <QApplication>
#include <QQuickWindow>
#include <QTest>

class TestChartScaled : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imageHasTheWindowsPixelRatio();
};

void TestChartScaled::imageHasTheWindowsPixelRatio()
{
    QQuickWindow window;
    QCOMPARE(window.effectiveDevicePixelRatio(), 2.0);
    TSChart chart(window.contentItem());
    chart.setSize(QSizeF(300, 200));
    auto* counter = new charttest::PaintCounter(10, 10, 20, 20, chart.chartWidget());
    counter->setBrush(Qt::black);
    QTRY_VERIFY_WITH_TIMEOUT(chart.image(), 90000);
    QTRY_COMPARE_WITH_TIMEOUT(counter->paints, 1, 90000);

    const QImage* image = chart.image();
    QCOMPARE(image->size(), QSize(600, 400));
    QCOMPARE(image->devicePixelRatio(), 2.0);
    // The item's pixels are drawn at the screen's density: the 20 x 20
    // rectangle covers 40 x 40 pixels.
    QCOMPARE(image->pixelColor(29 * 2 + 1, 29 * 2 + 1), QColor(Qt::black));
    QCOMPARE(image->pixelColor(31 * 2, 31 * 2).alpha(), 0);
    QCOMPARE(image->pixelColor(9 * 2, 9 * 2).alpha(), 0);

    counter->setPos(1, 1);
    QTRY_COMPARE_WITH_TIMEOUT(counter->paints, 2, 90000);
    QCOMPARE(chart.image(), image);
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    charttest::useDejaVuSans();
    TestChartScaled test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tschart_scaled.moc"
