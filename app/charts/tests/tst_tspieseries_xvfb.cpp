// The portfolio ring on screen: a real window with OpenGL (llvmpipe under
// Xvfb) shows the pie series' slices through the chart view. Half-way
// through the first show's fan-out, each slice is probed at its middle
// angle of the moment on the ring grown so far, and the rest of the circle
// still shows the page; at the end each slice's colour is probed at its
// middle angle half-way across the ring, and the centre shows the page
// behind the chart. TS_SHOT_DIR, when set, keeps the pictures as
// portfolio_fan_out.png and portfolio_ring.png.
#include "ChartTestDoubles.h"

#include "app/charts/TSChart.h"
#include "app/charts/TSChartW.h"
#include "app/charts/TSPieAnimation.h"
#include "app/charts/TSPieChartItem.h"
#include "app/charts/TSPieSeries.h"

#include <QQuickItem>
#include <QTest>

using charttest::near;

class TestPiePicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ringOnScreen();
};

void TestPiePicture::ringOnScreen()
{
    QQuickView view;
    const QString shown = charttest::showGallery(view, QFINDTESTDATA("tests/pictures/PortfolioGallery.qml"));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));

    auto* chart = view.rootObject()->findChild<TSChart*>(QStringLiteral("chart"));
    QVERIFY(chart);
    auto* series = qobject_cast<TSPieSeries*>(chart->chartWidget()->series());
    QVERIFY(series);
    QCOMPARE(series->count(), 3);
    auto* item = qobject_cast<TSPieChartItem*>(series->chartItem());
    QVERIFY(item);
    QTRY_VERIFY_WITH_TIMEOUT(item->pieRadius() > 0, 90000);
    QTRY_COMPARE_WITH_TIMEOUT(item->itemCount(), 3, 90000);
    const double outer = item->pieRadius();
    const double hole = item->holeRadius();
    QCOMPARE(hole, outer * 0.5 / 0.7);
    const QPointF origin = chart->plotArea().topLeft();
    const QPointF centre = origin + item->pieCentre();
    const QList<TSPieSlice*> slices = series->sliceList();
    TSPieAnimation* pie = item->pieAnimation();
    QVERIFY(pie);

    QImage shot;
    const auto at = [&shot](QPointF p) { return shot.pixelColor(p.toPoint()); };
    const QColor page(QStringLiteral("#dde3ea"));

    // Half-way through the fan-out (in eased progress), held there: every
    // slice has half its span and starts at half its angle, and the ring
    // has grown from the hole's edge half-way to its outer radius.
    QList<TSPieSliceAnimation*> fanOut;
    for (TSPieSlice* slice : slices) {
        TSPieSliceAnimation* animation = pie->sliceAnimation(item->itemFor(slice));
        QVERIFY(animation);
        fanOut << animation;
    }
    QTRY_VERIFY_WITH_TIMEOUT(fanOut.first()->state() != QAbstractAnimation::Stopped || fanOut.first()->currentTime() > 0, 90000);
    QEasingCurve curve = fanOut.first()->easingCurve();
    int halfWay = 0;
    while (curve.valueForProgress(halfWay / 1000.0) < 0.5)
        ++halfWay;
    const double progress = curve.valueForProgress(halfWay / 1000.0);
    for (TSPieSliceAnimation* animation : fanOut) {
        QCOMPARE(animation->duration(), 1000);
        // One that already ended plays again from the start.
        if (animation->state() == QAbstractAnimation::Stopped)
            animation->start(QAbstractAnimation::KeepWhenStopped);
        animation->pause();
        animation->setCurrentTime(halfWay);
    }
    const double grown = hole + (outer - hole) * progress;
    const double onGrown = (hole + grown) / 2.0;
    const auto middleNow = [&](TSPieSlice* slice, double radius) {
        return centre
            + TSPieSliceItem::pointAtAngle((slice->startAngle() + slice->angleSpan() / 2.0) * progress, radius);
    };
    QTRY_VERIFY_WITH_TIMEOUT((shot = view.grabWindow(), near(at(middleNow(slices.at(2), onGrown)), slices.at(2)->color())), 90000);
    for (TSPieSlice* slice : slices)
        QVERIFY2(near(at(middleNow(slice, onGrown)), slice->color()),
            qPrintable(slice->label() + QLatin1Char(' ') + at(middleNow(slice, onGrown)).name()));
    // Where the last slice will end, nothing yet; nor beyond the grown ring.
    const QPointF notYet = centre + TSPieSliceItem::pointAtAngle(270, onGrown);
    QVERIFY2(near(at(notYet), page, 8), qPrintable(at(notYet).name()));
    const QPointF beyond = middleNow(slices.at(0), (grown + outer) / 2.0);
    QVERIFY2(near(at(beyond), page, 8), qPrintable(at(beyond).name()));
    QVERIFY(charttest::keepShot(shot, QStringLiteral("portfolio_fan_out.png")));

    // To the end: the whole ring.
    for (TSPieSliceAnimation* animation : fanOut) {
        animation->setCurrentTime(animation->duration());
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    }
    const double ring = (hole + outer) / 2.0;
    const auto middleOf = [&](TSPieSlice* slice) {
        return centre + TSPieSliceItem::pointAtAngle(slice->startAngle() + slice->angleSpan() / 2.0, ring);
    };
    QTRY_VERIFY_WITH_TIMEOUT((shot = view.grabWindow(), near(at(middleOf(slices.at(2))), slices.at(2)->color())), 90000);
    for (TSPieSlice* slice : slices)
        QVERIFY2(near(at(middleOf(slice)), slice->color()),
            qPrintable(slice->label() + QLatin1Char(' ') + at(middleOf(slice)).name()));
    // The hole shows the page.
    QVERIFY2(near(at(centre), page, 8), qPrintable(at(centre).name()));
    // Outside the ring too.
    QVERIFY2(near(at(QPointF(10, 10)), page, 8), qPrintable(at(QPointF(10, 10)).name()));
    QVERIFY(charttest::keepShot(shot, QStringLiteral("portfolio_ring.png")));
}

TS_CHART_PICTURE_TEST_MAIN(TestPiePicture)

#include "tst_tspieseries_xvfb.moc"
