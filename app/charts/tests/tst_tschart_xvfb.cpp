// The chart view's image on screen: a real window with OpenGL (llvmpipe
// under Xvfb) shows the rendered scene through the item's scene-graph node.
// The page draws a plot background, a grid line, a stroke and a label into
// the chart's scene and probes the window's pixels on the stroke, beside
// it, on the grid line and in the margin. TS_SHOT_DIR, when set, keeps the
// picture as chart_view.png.
#include "ChartTestDoubles.h"

#include "app/charts/TSCartesianChartLayout.h"
#include "app/charts/TSChart.h"
#include "app/charts/TSChartPresenter.h"
#include "app/charts/TSChartW.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QQuickItem>
#include <QTest>

using charttest::near;

class TestChartPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sceneShowsOnScreen();
};

void TestChartPicture::sceneShowsOnScreen()
{
    QQuickView view;
    const QString shown = charttest::showGallery(view, QFINDTESTDATA("tests/pictures/ChartGallery.qml"));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));

    auto* chart = view.rootObject()->findChild<TSChart*>(QStringLiteral("chart"));
    QVERIFY(chart);
    chart->setLocale(QLocale(QLocale::German, QLocale::Germany));
    TSChartW* widget = chart->chartWidget();
    QTRY_COMPARE_WITH_TIMEOUT(widget->size(), QSizeF(300, 200), 90000);
    widget->presenter()->layout()->activate();
    const QRectF plot = chart->plotArea();
    QCOMPARE(plot, QRectF(20.5, 20.5, 259, 159));

    const QColor plotColour(0xee, 0xee, 0xee);
    const QColor gridColour(0x99, 0x99, 0x99);
    const QColor strokeColour(0x1f, 0x77, 0xb4);
    auto* background = new QGraphicsRectItem(plot, widget);
    background->setPen(Qt::NoPen);
    background->setBrush(plotColour);
    auto* grid = new QGraphicsLineItem(plot.left(), 60.5, plot.right(), 60.5, widget);
    grid->setPen(QPen(gridColour, 1));
    QPainterPath path(plot.bottomLeft());
    path.lineTo(plot.topRight());
    auto* stroke = new QGraphicsPathItem(path, widget);
    stroke->setPen(QPen(strokeColour, 3));
    // The page localises numbers, as the price-history screen does.
    auto* label = new QGraphicsSimpleTextItem(
        widget->presenter()->formatNumber(1234.5, 'f', 2) + QStringLiteral(" USD"), widget);
    QCOMPARE(label->text(), QStringLiteral("1.234,50 USD"));
    label->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    label->setPos(plot.left() + 6, plot.bottom() - 24);

    QTRY_VERIFY_WITH_TIMEOUT(chart->image(), 90000);
    QTRY_VERIFY_WITH_TIMEOUT(!chart->image()->isNull(), 90000);
    QImage shot;
    // The first frames may still show the image from before the items came.
    QTRY_VERIFY_WITH_TIMEOUT((shot = view.grabWindow(), near(shot.pixelColor(150, 100), strokeColour)), 90000);

    QVERIFY(charttest::keepShot(shot, QStringLiteral("chart_view.png")));

    QCOMPARE(shot.size(), QSize(300, 200) * view.effectiveDevicePixelRatio());
    const double r = view.effectiveDevicePixelRatio();
    const auto at = [&](double x, double y) { return shot.pixelColor(int(x * r), int(y * r)); };
    QVERIFY2(near(at(150, 100), strokeColour), qPrintable(at(150, 100).name()));       // on the stroke
    QVERIFY2(near(at(150, 120), plotColour), qPrintable(at(150, 120).name()));         // beside it
    QVERIFY2(near(at(40, 60), gridColour, 40), qPrintable(at(40, 60).name()));         // on the grid line
    QVERIFY2(near(at(8, 8), Qt::white), qPrintable(at(8, 8).name()));                  // in the margin
    QVERIFY2(near(at(290, 190), Qt::white), qPrintable(at(290, 190).name()));          // in the margin
    // Some of the label's text is dark.
    bool dark = false;
    for (int x = int(plot.left() + 6); x < int(plot.left() + 90) && !dark; ++x) {
        for (int y = int(plot.bottom() - 24); y < int(plot.bottom() - 8) && !dark; ++y)
            dark = at(x, y).lightness() < 90;
    }
    QVERIFY(dark);
}

TS_CHART_PICTURE_TEST_MAIN(TestChartPicture)

#include "tst_tschart_xvfb.moc"
