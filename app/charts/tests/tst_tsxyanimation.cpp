// The animations of line and spline series: an added point grows out of its
// predecessor, a removed point shrinks into it, a new list is revealed from
// the left, a second change before the first frame starts from what is on
// screen, and a spline without a curve to move to is drawn at once. Each
// animation is started by one pass of the event loop and stepped with
// setCurrentTime; nothing waits for the animation timer.
#include "ChartTestDoubles.h"

#include "app/charts/TSCartesianChartLayout.h"
#include "app/charts/TSChartPresenter.h"
#include "app/charts/TSChartW.h"
#include "app/charts/TSLineSeries.h"
#include "app/charts/TSSplineAnimation.h"
#include "app/charts/TSXYChartItem.h"
#include "app/charts/TSXYDomain.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

void layOut(TSChartW& chart)
{
    chart.resize(QSizeF(400, 300));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    chart.presenter()->layout()->activate();
}

// A chart that animates series changes linearly over one second, so the
// time in ms is the progress in thousandths.
void animateLinearly(TSChartW& chart)
{
    chart.setAnimationEasingCurve(QEasingCurve::Linear);
    chart.setAnimationDuration(1000);
    chart.setAnimationOptions(TSChartInfo::SeriesAnimations);
}

TSXYAnimation* animationOf(TSXYSeries* series)
{
    return qobject_cast<TSXYAnimation*>(series->chartItem()->animation());
}

// Lets the queued start happen (one pass of the event loop), then steps.
void startAndStep(TSXYAnimation* animation, int msecs)
{
    QCoreApplication::processEvents();
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    animation->setCurrentTime(msecs);
}

// Plays whatever is queued to its end.
void settle(TSXYSeries* series)
{
    TSXYAnimation* animation = animationOf(series);
    QCoreApplication::processEvents();
    if (animation->state() == QAbstractAnimation::Running)
        animation->setCurrentTime(animation->duration());
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
}

QPointF at(TSXYSeries* series, QPointF value)
{
    // The plot area is 359 x 259 for a 400 x 300 chart.
    const TSXYDomain* d = series->domain();
    return QPointF((value.x() - d->minX()) / (d->maxX() - d->minX()) * 359,
        (d->maxY() - value.y()) / (d->maxY() - d->minY()) * 259);
}

QList<QPointF> mid(const QList<QPointF>& a, const QList<QPointF>& b)
{
    QList<QPointF> result;
    for (qsizetype i = 0; i < a.size(); ++i)
        result << (a[i] + b[i]) / 2;
    return result;
}

} // namespace

class TestXYAnimation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void seriesAnimationsFollowTheOptions();
    void addedPointGrowsOutOfItsPredecessor();
    void removedPointShrinksIntoItsPredecessor();
    void revealShowsTheFirstPoints();
    void secondQuickChangeStartsFromTheScreen();
    void singlePointSplineAppliesAtOnce();
};

void TestXYAnimation::initTestCase()
{
    charttest::useDejaVuSans();
}

void TestXYAnimation::seriesAnimationsFollowTheOptions()
{
    for (bool isSpline : {false, true}) {
        TSChartW chart;
        layOut(chart);
        TSLineSeries* series = isSpline ? new TSSplineSeries : new TSLineSeries;
        chart.addSeries(series);
        QVERIFY(!series->chartItem()->animation());

        chart.setAnimationOptions(TSChartInfo::SeriesAnimations);
        TSXYAnimation* animation = animationOf(series);
        QVERIFY(animation);
        QCOMPARE(bool(qobject_cast<TSSplineAnimation*>(animation)), isSpline);
        QCOMPARE(animation->parent(), series->chartItem());
        // The chart's defaults.
        QCOMPARE(animation->duration(), 1000);
        QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutQuart);

        // A new duration replaces the animation; the old one is discarded.
        QPointer<TSXYAnimation> old(animation);
        chart.setAnimationDuration(300);
        QVERIFY(old->isDiscarded());
        QCOMPARE(animationOf(series)->duration(), 300);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);

        chart.setAnimationOptions(TSChartInfo::NoAnimation);
        QVERIFY(!series->chartItem()->animation());
    }
}

void TestXYAnimation::addedPointGrowsOutOfItsPredecessor()
{
    for (bool isSpline : {false, true}) {
        TSChartW chart;
        layOut(chart);
        animateLinearly(chart);
        TSLineSeries* series = isSpline ? new TSSplineSeries : new TSLineSeries;
        series->append(QList<QPointF>{{0, 0}, {10, 100}, {2, 20}, {4, 40}});
        chart.addSeries(series);
        settle(series);
        auto* item = qobject_cast<TSXYChartItem*>(series->chartItem());
        const QList<QPointF> before = item->plotPoints();
        QCOMPARE(before.size(), 4);

        series->append(6, 60);
        TSXYAnimation* animation = animationOf(series);
        QCOMPARE(animation->kind(), int(TSXYAnimation::PointAdded));
        QCOMPARE(animation->index(), 4);
        const QList<QPointF> after = before + QList<QPointF>{at(series, {6, 60})};

        startAndStep(animation, 0);
        QCOMPARE(item->plotPoints(), before + QList<QPointF>{before[3]});
        animation->setCurrentTime(500);
        QCOMPARE(item->plotPoints(), mid(before + QList<QPointF>{before[3]}, after));
        if (isSpline) {
            // The control points move with the points: the new segment's
            // two start on the fourth point.
            auto* splineItem = static_cast<TSSplineChartItem*>(item);
            QCOMPARE(splineItem->controlPoints().size(), 8);
        }
        animation->setCurrentTime(1000);
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
        QCOMPARE(item->plotPoints(), after);
        if (isSpline)
            QCOMPARE(static_cast<TSSplineChartItem*>(item)->controlPoints(), TSSplineChartItem::controlPointsFor(after));
    }
}

void TestXYAnimation::removedPointShrinksIntoItsPredecessor()
{
    for (bool isSpline : {false, true}) {
        TSChartW chart;
        layOut(chart);
        animateLinearly(chart);
        TSLineSeries* series = isSpline ? new TSSplineSeries : new TSLineSeries;
        // The range stays when the first point goes.
        series->append(QList<QPointF>{{0, 0}, {10, 100}, {0, 50}});
        chart.addSeries(series);
        settle(series);
        auto* item = qobject_cast<TSXYChartItem*>(series->chartItem());
        const QList<QPointF> before = item->plotPoints();

        series->remove(0);
        TSXYAnimation* animation = animationOf(series);
        QCOMPARE(animation->kind(), int(TSXYAnimation::PointRemoved));
        const QList<QPointF> after{at(series, {10, 100}), at(series, {0, 50})};
        startAndStep(animation, 500);
        // The first point moves onto the new first point, beside the copy
        // standing in for the removed one.
        QCOMPARE(item->plotPoints(), mid(before, QList<QPointF>{after[0], after[0], after[1]}));
        animation->setCurrentTime(1000);
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
        QCOMPARE(item->plotPoints(), after);
        if (isSpline)
            QCOMPARE(static_cast<TSSplineChartItem*>(item)->controlPoints().size(), 2);

        // The next change maps every point again and finds them all.
        series->append(5, 75);
        settle(series);
        QCOMPARE(item->plotPoints(), after + QList<QPointF>{at(series, {5, 75})});
    }
}

void TestXYAnimation::revealShowsTheFirstPoints()
{
    QList<QPointF> values;
    for (int i = 0; i < 10; ++i)
        values << QPointF(i, i * i);
    for (bool isSpline : {false, true}) {
        TSChartW chart;
        layOut(chart);
        animateLinearly(chart);
        TSLineSeries* series = isSpline ? new TSSplineSeries : new TSLineSeries;
        series->append(values);
        chart.addSeries(series);
        auto* item = qobject_cast<TSXYChartItem*>(series->chartItem());
        QList<QPointF> all;
        for (const QPointF& value : values)
            all << at(series, value);

        TSXYAnimation* animation = animationOf(series);
        QCOMPARE(animation->kind(), int(TSXYAnimation::Reveal));
        startAndStep(animation, 250);
        if (isSpline) {
            // Whole segments only: 2 of 10 points and the one segment's two
            // control points.
            QCOMPARE(item->plotPoints(), all.mid(0, 2));
            QCOMPARE(static_cast<TSSplineChartItem*>(item)->controlPoints(),
                TSSplineChartItem::controlPointsFor(all).mid(0, 2));
        } else {
            QCOMPARE(item->plotPoints(), all.mid(0, 3));
        }
        animation->setCurrentTime(0);
        QVERIFY(item->plotPoints().isEmpty());
        animation->setCurrentTime(1000);
        QCOMPARE(item->plotPoints(), all);
    }
}

void TestXYAnimation::secondQuickChangeStartsFromTheScreen()
{
    for (bool isSpline : {false, true}) {
        TSChartW chart;
        layOut(chart);
        animateLinearly(chart);
        TSLineSeries* series = isSpline ? new TSSplineSeries : new TSLineSeries;
        series->append(QList<QPointF>{{0, 0}, {10, 100}, {5, 50}});
        chart.addSeries(series);
        settle(series);
        auto* item = qobject_cast<TSXYChartItem*>(series->chartItem());
        const QList<QPointF> onScreen = item->plotPoints();

        // Two additions before the first frame: the frames start from the
        // three points shown, the first addition grows out of the last of
        // them and the second out of the first addition.
        series->append(2, 20);
        series->append(8, 80);
        TSXYAnimation* animation = animationOf(series);
        QCOMPARE(animation->kind(), int(TSXYAnimation::PointAdded));
        startAndStep(animation, 0);
        QCOMPARE(item->plotPoints(), onScreen + QList<QPointF>({onScreen[2], at(series, {2, 20})}));
        animation->setCurrentTime(1000);
        QCOMPARE(item->plotPoints(), onScreen + QList<QPointF>({at(series, {2, 20}), at(series, {8, 80})}));

        // Two moves before the first frame: the frames start from the
        // geometry shown before the first move.
        settle(series);
        const QList<QPointF> shown = item->plotPoints();
        series->replace(1, 10, 0);
        series->replace(2, 5, 100);
        QCOMPARE(animation->kind(), int(TSXYAnimation::SameCount));
        startAndStep(animation, 0);
        QCOMPARE(item->plotPoints(), shown);
        animation->setCurrentTime(1000);
        QCOMPARE(item->plotPoints()[1], at(series, {10, 0}));
        QCOMPARE(item->plotPoints()[2], at(series, {5, 100}));
    }
}

void TestXYAnimation::singlePointSplineAppliesAtOnce()
{
    TSChartW chart;
    layOut(chart);
    animateLinearly(chart);
    auto* series = new TSSplineSeries;
    series->append(QList<QPointF>{{0, 0}, {10, 100}, {5, 50}});
    chart.addSeries(series);
    settle(series);
    auto* item = qobject_cast<TSSplineChartItem*>(series->chartItem());
    QVERIFY(!item->curve().isEmpty());

    series->replaceAll({{5, 50}});
    // Drawn before any frame: one point, no control points, no curve.
    QCOMPARE(item->plotPoints(), QList<QPointF>{at(series, {5, 50})});
    QVERIFY(item->controlPoints().isEmpty());
    QVERIFY(item->curve().isEmpty());
    QVERIFY(!item->isStale());
    auto* animation = qobject_cast<TSSplineAnimation*>(item->animation());
    QVERIFY(!animation->isValid());
    // The queued start stops at once and draws nothing of its own.
    QCoreApplication::processEvents();
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    QCOMPARE(item->plotPoints(), QList<QPointF>{at(series, {5, 50})});
    QVERIFY(item->controlPoints().isEmpty());
}

QTEST_MAIN(TestXYAnimation)
#include "tst_tsxyanimation.moc"
