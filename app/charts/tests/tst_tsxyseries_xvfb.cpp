// Line and spline series on screen: a real window with OpenGL (llvmpipe
// under Xvfb) shows both charts; the pixels are probed on the strokes,
// beside them and in the margin, and a pointer moved over the spline chart
// draws the hover line, whose crossing point lies on the curve.
// TS_SHOT_DIR, when set, keeps the picture as xy_series.png.
#include "ChartTestDoubles.h"

#include "app/charts/TSCartesianChartLayout.h"
#include "app/charts/TSChart.h"
#include "app/charts/TSChartPresenter.h"
#include "app/charts/TSChartW.h"
#include "app/charts/TSLineSeries.h"
#include "app/charts/TSXYDomain.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using charttest::near;

class TestSeriesPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seriesShowOnScreen();
};

void TestSeriesPicture::seriesShowOnScreen()
{
    QQuickView view;
    const QString shown = charttest::showGallery(view, QFINDTESTDATA("tests/pictures/SeriesGallery.qml"));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));

    auto* lineChart = view.rootObject()->findChild<TSChart*>(QStringLiteral("lineChart"));
    auto* splineChart = view.rootObject()->findChild<TSChart*>(QStringLiteral("splineChart"));
    QVERIFY(lineChart && splineChart);
    // The chart's widget holds the series (it became the series' parent).
    auto* spline = qobject_cast<TSSplineSeries*>(splineChart->chartWidget()->series());
    QVERIFY(spline);
    auto* line = qobject_cast<TSLineSeries*>(lineChart->chartWidget()->series());
    QVERIFY(line);
    QCOMPARE(spline->count(), 6);
    // As the price-history screen does: the axes take the data's range,
    // the vertical one padded by a tenth of its height on each side. (The
    // axes here are the tests' stand-ins, which draw nothing.)
    auto* axisX = new charttest::FakeAxis;
    auto* axisY = new charttest::FakeAxis;
    splineChart->setAxisX(axisX, spline);
    splineChart->setAxisY(axisY, spline);
    const QRectF area = spline->pointsArea();
    axisX->setRange(area.left(), area.right());
    axisY->setRange(area.top() - area.height() / 10, area.bottom() + area.height() / 10);
    QCOMPARE(spline->domain()->maxY(), 48.5);
    // The line chart's default value axes make way for stand-ins over its
    // data, so both plot areas are the same.
    auto* lineX = new charttest::FakeAxis;
    auto* lineY = new charttest::FakeAxis;
    lineChart->setAxisX(lineX, line);
    lineChart->setAxisY(lineY, line);
    lineX->setRange(0, 10);
    lineY->setRange(0, 100);
    QTRY_COMPARE_WITH_TIMEOUT(splineChart->chartWidget()->size(), QSizeF(300, 200), 90000);
    splineChart->chartWidget()->presenter()->layout()->activate();
    lineChart->chartWidget()->presenter()->layout()->activate();
    QCOMPARE(splineChart->plotArea(), QRectF(20.5, 20.5, 259, 159));

    const QColor lineColour(0x1f, 0x77, 0xb4);
    const QColor splineColour(0x2c, 0xa0, 0x2c);
    const QColor hoverColour(0xd6, 0x27, 0x28);
    const double r = view.effectiveDevicePixelRatio();
    QImage shot;
    const auto at = [&](double x, double y) { return shot.pixelColor(int(x * r), int(y * r)); };

    // The line runs from the plot area's bottom-left to its top-right.
    QTRY_VERIFY_WITH_TIMEOUT((shot = view.grabWindow(), near(at(150, 100), lineColour, 40)), 90000);
    QVERIFY2(near(at(150, 130), Qt::white, 40), qPrintable(at(150, 130).name()));   // beside the line
    QVERIFY2(near(at(8, 8), Qt::white, 40), qPrintable(at(8, 8).name()));           // in the margin
    QVERIFY2(near(at(308, 190), Qt::white, 40), qPrintable(at(308, 190).name()));   // the spline chart's margin

    // The pointer over the spline chart: the hover line crosses the curve
    // where the signal says, and the value there lies on the data's range.
    QSignalSpy hovered(spline, &TSXYSeries::hoveredVLine);
    QTest::mouseMove(&view, QPoint(450, 100));
    QTRY_VERIFY_WITH_TIMEOUT(!hovered.isEmpty(), 90000);
    const QPointF crossing = hovered.last().at(0).toPointF();
    const QPointF value = hovered.last().at(1).toPointF();
    QVERIFY(hovered.last().at(2).toBool());
    QCOMPARE(crossing.x(), 150.0);
    QVERIFY2(value.x() > 149 && value.x() < 151, qPrintable(QString::number(value.x())));
    QVERIFY2(value.y() > 18 && value.y() < 40, qPrintable(QString::number(value.y())));
    const double crossY = crossing.y();
    QTRY_VERIFY_WITH_TIMEOUT((shot = view.grabWindow(), near(at(300 + 149.5, crossY > 100 ? 40 : 160), hoverColour, 40)), 90000);
    QVERIFY(charttest::keepShot(shot, QStringLiteral("xy_series.png")));
    // Just beside the hover line the curve passes within a few pixels of
    // the crossing's height (it is 3 wide and rises at most about 2 pixels
    // per pixel there).
    bool onCurve = false;
    for (double dy = -8; dy <= 8 && !onCurve; ++dy)
        onCurve = near(at(300 + crossing.x() + 3, crossY + dy), splineColour, 40);
    QString seen;
    for (double dy = -8; dy <= 8; ++dy)
        seen += at(300 + crossing.x() + 3, crossY + dy).name() + QLatin1Char(' ');
    QVERIFY2(onCurve, qPrintable(QStringLiteral("crossing %1, %2: %3").arg(crossing.x()).arg(crossY).arg(seen)));
    QVERIFY2(near(at(300 + 100, crossY > 100 ? 40 : 160), Qt::white, 40), qPrintable(at(400, 40).name()));

    // Leaving the plot area takes the hover line away.
    const qsizetype before = hovered.size();
    QTest::mouseMove(&view, QPoint(305, 5));
    QTRY_COMPARE_WITH_TIMEOUT(hovered.size(), before + 1, 90000);
    QCOMPARE(hovered.last().at(2).toBool(), false);
    QTRY_VERIFY_WITH_TIMEOUT((shot = view.grabWindow(), near(at(300 + 149.5, crossY > 100 ? 40 : 160), Qt::white, 40)), 90000);
}

TS_CHART_PICTURE_TEST_MAIN(TestSeriesPicture)

#include "tst_tsxyseries_xvfb.moc"
