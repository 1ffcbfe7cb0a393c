// The price-history chart on screen, as the screen declares it in QML: two
// value axes, a spline filled with set() and its hover line, drawn in a real
// window with OpenGL (llvmpipe under Xvfb). Pixels are probed on the
// stroke, beside it, on a grid line, in a shade band and in the margin.
// TS_SHOT_DIR, when set, keeps the picture as price_history.png.
#include "ChartTestDoubles.h"

#include "app/charts/TSCartesianChartLayout.h"
#include "app/charts/TSChart.h"
#include "app/charts/TSChartAxisElement.h"
#include "app/charts/TSChartPresenter.h"
#include "app/charts/TSChartW.h"
#include "app/charts/TSLineSeries.h"
#include "app/charts/TSValueAxis.h"
#include "app/charts/TSXYDomain.h"

#include <QGraphicsItemGroup>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using charttest::near;

class TestPriceHistoryPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void priceHistoryOnScreen();
};

void TestPriceHistoryPicture::priceHistoryOnScreen()
{
    QQuickView view;
    const QString shown = charttest::showGallery(view, QFINDTESTDATA("tests/pictures/PriceHistoryGallery.qml"));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));

    auto* chart = view.rootObject()->findChild<TSChart*>(QStringLiteral("chart"));
    QVERIFY(chart);
    chart->setLocale(QLocale(QLocale::German, QLocale::Germany));
    TSChartW* widget = chart->chartWidget();
    auto* prices = qobject_cast<TSSplineSeries*>(widget->series());
    QVERIFY(prices);
    QCOMPARE(prices->count(), 6);
    auto* axisY = qobject_cast<TSValueAxis*>(prices->axisY());
    auto* axisX = qobject_cast<TSValueAxis*>(prices->axisX());
    QVERIFY(axisY && axisX);
    QCOMPARE(prices->domain()->minY(), 1000.0);
    QCOMPARE(prices->domain()->maxY(), 1400.0);
    QTRY_COMPARE_WITH_TIMEOUT(widget->size(), QSizeF(480, 300), 90000);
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

    // Where the data puts a price on screen.
    const auto toScreen = [&](double day, double price) {
        return QPointF(plot.left() + plot.width() * day / 30.0,
                       plot.bottom() - plot.height() * (price - 1000.0) / 400.0);
    };
    const QColor stroke(0x1f, 0x77, 0xb4);
    const QColor shade(0xff, 0xf2, 0xcc);
    const QColor grid(0x99, 0x99, 0x99);
    const QColor hover(0xd6, 0x27, 0x28);
    const double r = view.effectiveDevicePixelRatio();
    QImage shot;
    const auto at = [&](QPointF p) { return shot.pixelColor(int(p.x() * r), int(p.y() * r)); };
    // A spline passes through its points: the one at day 18 is on the stroke.
    const QPointF onStroke = toScreen(18, 1320);
    QTRY_VERIFY_WITH_TIMEOUT((shot = view.grabWindow(), near(at(onStroke), stroke, 40)), 90000);
    const QPointF below = onStroke + QPointF(0, 25);                 // under the stroke, between grid lines
    QVERIFY2(!near(at(below), stroke, 60), qPrintable(at(below).name()));
    const double gridX = plot.left() + 5.5;
    QVERIFY2(near(at(QPointF(gridX, ticks.at(2))), grid, 60), qPrintable(at(QPointF(gridX, ticks.at(2))).name()));
    const QPointF band(gridX, (ticks.at(1) + ticks.at(2)) / 2);       // the shaded band left of the curve
    QVERIFY2(near(at(band), shade), qPrintable(at(band).name()));
    QVERIFY2(near(at(QPointF(5, 5)), Qt::white), qPrintable(at(QPointF(5, 5)).name()));      // the margin
    QVERIFY2(near(at(QPointF(470, 292)), Qt::white), qPrintable(at(QPointF(470, 292)).name()));

    // The pointer over the plot: the hover line is drawn at its x.
    QSignalSpy hovered(prices, &TSXYSeries::hoveredVLine);
    const QPoint pointer = toScreen(9, 1100).toPoint();
    QTest::mouseMove(&view, pointer);
    QTRY_VERIFY_WITH_TIMEOUT(!hovered.isEmpty(), 90000);
    const QPointF lineAt(hovered.last().at(0).toPointF().x() + 0.5, plot.top() + 12);
    QTRY_VERIFY_WITH_TIMEOUT((shot = view.grabWindow(), near(at(lineAt), hover, 60)), 90000);

    QVERIFY(charttest::keepShot(shot, QStringLiteral("price_history.png")));
}

TS_CHART_PICTURE_TEST_MAIN(TestPriceHistoryPicture)

#include "tst_pricehistory_xvfb.moc"
