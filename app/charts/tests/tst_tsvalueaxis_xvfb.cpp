// Value axes on screen: a real window with OpenGL (llvmpipe under Xvfb)
// shows a chart with the price-history screen's axes, declared in QML.
// Pixels are probed on grid lines, in a shade band, beside it, on the
// labels and in the margin. TS_SHOT_DIR, when set, keeps the picture as
// value_axes.png.
#include "ChartTestDoubles.h"

#include "app/charts/TSCartesianChartLayout.h"
#include "app/charts/TSChart.h"
#include "app/charts/TSChartAxisElement.h"
#include "app/charts/TSChartPresenter.h"
#include "app/charts/TSChartW.h"
#include "app/charts/TSValueAxis.h"

#include <QGraphicsItemGroup>
#include <QQuickItem>
#include <QTest>

using charttest::near;

class TestValueAxisPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void axesShowOnScreen();
};

void TestValueAxisPicture::axesShowOnScreen()
{
    QQuickView view;
    const QString shown = charttest::showGallery(view, QFINDTESTDATA("tests/pictures/AxesGallery.qml"));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));

    auto* chart = view.rootObject()->findChild<TSChart*>(QStringLiteral("chart"));
    auto* axisY = view.rootObject()->findChild<TSValueAxis*>(QStringLiteral("axisY"));
    auto* axisX = view.rootObject()->findChild<TSValueAxis*>(QStringLiteral("axisX"));
    QVERIFY(chart && axisY && axisX);
    chart->setLocale(QLocale(QLocale::German, QLocale::Germany));
    TSChartW* widget = chart->chartWidget();
    QTRY_COMPARE_WITH_TIMEOUT(widget->size(), QSizeF(480, 300), 90000);

    // The price series: days 0..30, prices 1000..1400.
    auto* series = new charttest::FakeSeries(QRectF(0, 1000, 30, 400));
    widget->addSeries(series);
    widget->addAxis(axisY, Qt::AlignLeft);
    widget->addAxis(axisX, Qt::AlignBottom);
    QVERIFY(series->bindAxis(axisY));
    QVERIFY(series->bindAxis(axisX));
    QCOMPARE(axisY->min(), 1000.0);
    QCOMPARE(axisY->max(), 1400.0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    widget->presenter()->layout()->activate();

    TSChartAxisElement* y = axisY->element();
    QVERIFY(y);
    QStringList texts;
    for (QGraphicsItem* item : y->labelGroup()->childItems())
        texts.append(static_cast<QGraphicsTextItem*>(item)->toPlainText());
    QCOMPARE(texts, QStringList({"1.000,00 USD", "1.100,00 USD", "1.200,00 USD", "1.300,00 USD", "1.400,00 USD"}));
    const QRectF plot = chart->plotArea();
    const QList<double> ticks = y->tickPositions();
    QCOMPARE(ticks.size(), 5);
    QCOMPARE(ticks.first(), plot.bottom());
    QCOMPARE(ticks.last(), plot.top());
    // Room for the widest label and the title beside the plot.
    QVERIFY(plot.left() > 90);

    QTRY_VERIFY_WITH_TIMEOUT(chart->image(), 90000);
    QImage shot;
    const double r = view.effectiveDevicePixelRatio();
    const auto at = [&](double x, double yy) { return shot.pixelColor(int(x * r), int(yy * r)); };
    const QColor shade(0xff, 0xf2, 0xcc);
    const double x = plot.center().x() + 3.5;
    // The band between the second and third tick is shaded.
    QTRY_VERIFY_WITH_TIMEOUT((shot = view.grabWindow(), near(at(x, (ticks.at(1) + ticks.at(2)) / 2), shade)), 90000);

    QVERIFY(charttest::keepShot(shot, QStringLiteral("value_axes.png")));

    const QColor grid(0x99, 0x99, 0x99);
    const double beside = (ticks.at(0) + ticks.at(1)) / 2;
    QVERIFY2(near(at(x, beside), Qt::white), qPrintable(at(x, beside).name()));         // beside the band
    QVERIFY2(near(at(x, ticks.at(2)), grid, 60), qPrintable(at(x, ticks.at(2)).name()));   // on a grid line
    QVERIFY2(near(at(5, 5), Qt::white), qPrintable(at(5, 5).name()));                   // in the margin
    QVERIFY2(near(at(470, 290), Qt::white), qPrintable(at(470, 290).name()));           // in the margin
    // The top label's text is dark, right beside its tick.
    bool dark = false;
    for (int px = int(plot.left() - 60); px < int(plot.left() - 4) && !dark; ++px) {
        for (int py = int(ticks.last() - 8); py < int(ticks.last() + 8) && !dark; ++py)
            dark = at(px, py).lightness() < 90;
    }
    QVERIFY(dark);
    // The hidden X axis draws no labels below the plot.
    for (int px = int(plot.left()); px < int(plot.right()); px += 3)
        QVERIFY(near(at(px, plot.bottom() + 10), Qt::white));
}

TS_CHART_PICTURE_TEST_MAIN(TestValueAxisPicture)

#include "tst_tsvalueaxis_xvfb.moc"
