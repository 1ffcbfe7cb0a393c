// The animations of pie and ring charts: the first show fans out from 12
// o'clock, a later slice grows out of its middle angle, a removed slice
// shrinks towards its clockwise edge and goes, colours blend channel by
// channel, a change while one runs continues from the screen, and without
// animations everything is immediate. Each animation is started by one pass
// of the event loop and stepped with setCurrentTime over a linear second, so
// the time in ms is the progress in thousandths; nothing waits for the
// animation timer.
#include "ChartTestDoubles.h"

#include "app/charts/TSCartesianChartLayout.h"
#include "app/charts/TSChartPresenter.h"
#include "app/charts/TSChartW.h"
#include "app/charts/TSPieAnimation.h"
#include "app/charts/TSPieChartItem.h"
#include "app/charts/TSPieSeries.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

using charttest::PieWorld;

// The order against append matters: items that already exist when this is called have no slice
// animation until their slice next changes, so a test that watches the first show calls it before
// adding slices.
void animate(PieWorld& world)
{
    world.series->setupAnimations(TSChartInfo::SeriesAnimations, 1000, QEasingCurve(QEasingCurve::Linear));
}

// Null in two cases: the pie has no animation at all, or it has one that knows no slice animation
// for this item, as after the slice was removed.
TSPieSliceAnimation* animationOf(const PieWorld& world, TSPieSliceItem* item)
{
    return world.item->pieAnimation() ? world.item->pieAnimation()->sliceAnimation(item) : nullptr;
}

// Lets the queued starts happen (one pass of the event loop), then steps
// every given animation to the same time.
void startAndStep(const QList<TSPieSliceAnimation*>& animations, int msecs)
{
    // A change only queues the start, so before this pass the animations are still stopped and the
    // check for Running below would fail.
    QCoreApplication::processEvents();
    for (TSPieSliceAnimation* animation : animations) {
        // A failed check here leaves this helper only; the calling test runs on to its own checks.
        QVERIFY(animation);
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        animation->setCurrentTime(msecs);
    }
}

// In slice order, so entry i belongs to itemAt(i), and entries may be null. The animation of a
// removed slice is no longer among them; a test that needs it fetches it before the removal.
QList<TSPieSliceAnimation*> allAnimations(const PieWorld& world)
{
    QList<TSPieSliceAnimation*> result;
    for (int i = 0; i < world.series->count(); ++i)
        result << animationOf(world, world.itemAt(i));
    return result;
}

// Plays every slice animation of the pie to its end.
void settle(const PieWorld& world)
{
    // The queued starts have to happen first, otherwise the loop would find nothing running and
    // leave the items at their old state.
    QCoreApplication::processEvents();
    for (TSPieSliceAnimation* animation : allAnimations(world)) {
        // Reaching the full duration also stops the animation, so the next change starts from a
        // picture at rest.
        if (animation && animation->state() == QAbstractAnimation::Running)
            animation->setCurrentTime(animation->duration());
    }
}

// Start angle, span and radius of what an item shows.
struct Wedge
{
    // Angles are degrees, clockwise from 12 o'clock: shares 1 : 1 : 2 start at 0, 90 and 180.
    double start;
    double span;
    double radius;
};

// Reads the item's data, which holds the values of the current animation step, and not the slice's
// data, which holds the target.
Wedge wedgeOf(TSPieSliceItem* item)
{
    const TSPieSliceData& d = item->sliceData();
    return {d.startAngle, d.angleSpan, d.radius};
}

// The small tolerance takes up the rounding of interpolated doubles; it is far below any step the
// tests tell apart.
bool sameWedge(const Wedge& a, const Wedge& b)
{
    return std::abs(a.start - b.start) < 1e-9 && std::abs(a.span - b.span) < 1e-9
        && std::abs(a.radius - b.radius) < 1e-9;
}

QString text(const Wedge& w)
{
    return QStringLiteral("start %1 span %2 radius %3").arg(w.start).arg(w.span).arg(w.radius);
}

// A macro, so that a failure returns from the test itself and reports the test's line. `expected`
// is evaluated more than once, and a braced Wedge needs parentheses around it, because the
// preprocessor would split it at its commas.
#define COMPARE_WEDGE(item, expected)                                                                             \
    QVERIFY2(sameWedge(wedgeOf(item), expected),                                                                   \
        qPrintable(text(wedgeOf(item)) + QStringLiteral(" instead of ") + text(expected)))

// QColor keeps 16 bits for each channel, so a blended value may be a rounding step away from the
// expected one. Two steps are allowed; one step of an 8-bit channel is 257 of them and still
// fails.
bool nearF(float a, float b)
{
    return std::abs(a - b) <= 2.0f / 65535.0f;
}

// Alpha counts as well, since it is blended like the other channels.
bool sameColour(const QColor& a, const QColor& b)
{
    return nearF(a.redF(), b.redF()) && nearF(a.greenF(), b.greenF()) && nearF(a.blueF(), b.blueF())
        && nearF(a.alphaF(), b.alphaF());
}

} // namespace

class TestPieAnimation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { charttest::useDejaVuSans(); }
    void animationFollowsTheChartsOptions();
    void firstShowFansOutFromTwelve_data();
    void firstShowFansOutFromTwelve();
    void laterSliceGrowsFromItsMiddle();
    void removedSliceShrinksAway_data();
    void removedSliceShrinksAway();
    void coloursBlendChannelByChannel();
    void changeWhileRunningStartsFromTheScreen();
    void withoutAnimationEverythingIsImmediate_data();
    void withoutAnimationEverythingIsImmediate();
    void removedItemWithoutSliceAnimationGoesAtOnce();
};

// Uses a whole chart instead of PieWorld, because the way from the chart's options through the
// series to the item is what is tested here.
void TestPieAnimation::animationFollowsTheChartsOptions()
{
    TSChartW chart;
    chart.resize(QSizeF(400, 300));
    auto* series = new TSPieSeries;
    chart.addSeries(series);
    auto* item = qobject_cast<TSPieChartItem*>(series->chartItem());
    QVERIFY(item);
    QVERIFY(!item->animation());

    chart.setAnimationOptions(TSChartInfo::AllAnimations);
    // A QPointer becomes null when its object is deleted, which lets the test tell a discarded
    // animation from one that is gone.
    QPointer<TSPieAnimation> animation = item->pieAnimation();
    QVERIFY(animation);
    QCOMPARE(item->animation(), animation.data());
    QCOMPARE(animation->parent(), item);
    QCOMPARE(animation->chartItem(), item);
    // The chart's defaults, handed on to every slice animation.
    QCOMPARE(animation->duration(), 1000);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutQuart);
    TSPieSlice* slice = series->append(QStringLiteral("a"), 1);
    // Slice items are made only once the pie has a size, so the layout is run here rather than
    // left to a later pass of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    chart.presenter()->layout()->activate();
    TSPieSliceItem* sliceItem = item->itemFor(slice);
    QVERIFY(sliceItem);
    TSPieSliceAnimation* sliceAnimation = animation->sliceAnimation(sliceItem);
    QVERIFY(sliceAnimation);
    QCOMPARE(sliceAnimation->parent(), sliceItem);
    QCOMPARE(sliceAnimation->duration(), 1000);
    QCOMPARE(sliceAnimation->easingCurve().type(), QEasingCurve::OutQuart);

    // A new duration replaces the pie animation; the old one is discarded.
    chart.setAnimationDuration(300);
    QVERIFY(animation->isDiscarded());
    QVERIFY(item->pieAnimation() && item->pieAnimation() != animation);
    QCOMPARE(item->pieAnimation()->duration(), 300);
    // The old animation is deleted through a deferred delete, which is delivered explicitly here.
    // Until then the object exists, so isDiscarded can still be asked above.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(animation.isNull());

    // Off: no pie animation; the slice animation made stays with its item.
    QPointer<TSPieAnimation> second = item->pieAnimation();
    chart.setAnimationOptions(TSChartInfo::AnimationOptions::fromInt(1));
    QVERIFY(!item->animation());
    QVERIFY(second->isDiscarded());
    QCOMPARE(sliceAnimation->parent(), sliceItem);
}

void TestPieAnimation::firstShowFansOutFromTwelve_data()
{
    QTest::addColumn<double>("holeSize");
    QTest::addColumn<bool>("sizedFirst");
    // The radius the slices grow from: the edge of the hole. With a base radius of 100, a hole
    // size of 0.5 gives 50; a pie without a hole starts at 0.
    QTest::addColumn<double>("fromRadius");
    QTest::newRow("pie, slices appended at once") << 0.0 << true << 0.0;
    QTest::newRow("ring, slices appended at once") << 0.5 << true << 50.0;
    QTest::newRow("pie, slices waiting for a size") << 0.0 << false << 0.0;
    QTest::newRow("ring, slices waiting for a size") << 0.5 << false << 50.0;
}

void TestPieAnimation::firstShowFansOutFromTwelve()
{
    QFETCH(double, holeSize);
    QFETCH(bool, sizedFirst);
    QFETCH(double, fromRadius);
    // A 200 x 200 plot area: base radius 100, pie radius 70.
    PieWorld world(sizedFirst ? QSizeF(200, 200) : QSizeF(0, 0));
    animate(world);
    world.series->setHoleSize(holeSize);
    if (sizedFirst) {
        // One call for all three, so that they appear together as a first show. A slice that joins
        // slices already shown grows from its own middle instead, see
        // laterSliceGrowsFromItsMiddle.
        QVERIFY(world.series->append(QList<TSPieSlice*>{new TSPieSlice(QStringLiteral("a"), 1),
            new TSPieSlice(QStringLiteral("b"), 1), new TSPieSlice(QStringLiteral("c"), 2)}));
    } else {
        world.series->append(QStringLiteral("a"), 1);
        world.series->append(QStringLiteral("b"), 1);
        world.series->append(QStringLiteral("c"), 2);
        // Without a size the slices wait and no item is made; the resize then makes all three at
        // once, which must look the same as the single append.
        QCOMPARE(world.item->itemCount(), 0);
        world.resize(QSizeF(200, 200));
    }
    QCOMPARE(world.item->itemCount(), 3);
    const QList<TSPieSliceAnimation*> animations = allAnimations(world);
    // Shares 1 : 1 : 2 of 360 degrees are 90, 90 and 180.
    const QList<Wedge> targets{{0, 90, 70}, {90, 90, 70}, {180, 180, 70}};

    startAndStep(animations, 0);
    for (int i = 0; i < 3; ++i) {
        COMPARE_WEDGE(world.itemAt(i), (Wedge{0, 0, fromRadius}));
        QCOMPARE(world.itemAt(i)->sliceData().holeRadius, fromRadius);
    }
    for (TSPieSliceAnimation* animation : animations)
        animation->setCurrentTime(500);
    for (int i = 0; i < 3; ++i) {
        const Wedge& t = targets.at(i);
        // Start and span shrink by the same factor, so neighbours stay edge to edge while they fan
        // out: half-way the second slice starts at 45, where the first ends. The radius is 35 for
        // the pie and 60 for the ring.
        COMPARE_WEDGE(world.itemAt(i), (Wedge{t.start / 2, t.span / 2, (fromRadius + t.radius) / 2}));
    }
    for (TSPieSliceAnimation* animation : animations)
        animation->setCurrentTime(1000);
    for (int i = 0; i < 3; ++i) {
        COMPARE_WEDGE(world.itemAt(i), targets.at(i));
        QCOMPARE(animations.at(i)->state(), QAbstractAnimation::Stopped);
    }
    // The shown ring is the slice's own data.
    QCOMPARE(world.itemAt(2)->sliceData(), world.series->at(2)->data());
}

void TestPieAnimation::laterSliceGrowsFromItsMiddle()
{
    PieWorld world(QSizeF(200, 200));
    animate(world);
    world.series->append(QList<TSPieSlice*>{new TSPieSlice(QStringLiteral("a"), 1),
        new TSPieSlice(QStringLiteral("b"), 1), new TSPieSlice(QStringLiteral("c"), 2)});
    // The first show has to be over, or the next change would start from half-grown wedges and the
    // numbers below would not hold.
    settle(world);
    COMPARE_WEDGE(world.itemAt(2), (Wedge{180, 180, 70}));

    // Shares 1 : 1 : 2 : 4: the new slice takes 180 to 360.
    world.series->append(QStringLiteral("d"), 4);
    // The list is fetched again, because it now has a fourth animation.
    startAndStep(allAnimations(world), 0);
    // The middle of 180 to 360 is 270, so the new slice starts there with no span and no radius.
    COMPARE_WEDGE(world.itemAt(3), (Wedge{270, 0, 0}));
    COMPARE_WEDGE(world.itemAt(2), (Wedge{180, 180, 70}));
    for (TSPieSliceAnimation* animation : allAnimations(world))
        animation->setCurrentTime(500);
    // Half-way from 270 to 180 is 225, with a span of 90, so the middle stays at 270. Meanwhile
    // the third slice still covers 135 to 270, and the two overlap until the end.
    COMPARE_WEDGE(world.itemAt(3), (Wedge{225, 90, 35}));
    // The slice already shown moves from where it was to its new place.
    COMPARE_WEDGE(world.itemAt(2), (Wedge{135, 135, 70}));
    for (TSPieSliceAnimation* animation : allAnimations(world))
        animation->setCurrentTime(1000);
    COMPARE_WEDGE(world.itemAt(3), (Wedge{180, 180, 70}));
    COMPARE_WEDGE(world.itemAt(2), (Wedge{90, 90, 70}));
}

void TestPieAnimation::removedSliceShrinksAway_data()
{
    QTest::addColumn<double>("holeSize");
    // A ring's slice shrinks to the edge of the hole, 0.5 of the base radius 100, and not to the
    // centre.
    QTest::addColumn<double>("toRadius");
    QTest::newRow("pie") << 0.0 << 0.0;
    QTest::newRow("ring") << 0.5 << 50.0;
}

void TestPieAnimation::removedSliceShrinksAway()
{
    QFETCH(double, holeSize);
    QFETCH(double, toRadius);
    PieWorld world(QSizeF(200, 200));
    animate(world);
    world.series->setHoleSize(holeSize);
    // Shares 3 : 2 : 7 of 360: the middle slice starts at 90 and spans 60.
    world.series->append(QList<TSPieSlice*>{new TSPieSlice(QStringLiteral("a"), 3),
        new TSPieSlice(QStringLiteral("b"), 2), new TSPieSlice(QStringLiteral("c"), 7)});
    world.series->setAllLabelsVisible(true);
    settle(world);
    // Item and animation are fetched before the removal; afterwards index 1 is the next slice and
    // the pie animation no longer knows this item.
    QPointer<TSPieSliceItem> removed = world.itemAt(1);
    COMPARE_WEDGE(removed, (Wedge{90, 60, 70}));
    QVERIFY(removed->labelItem()->isVisible());
    TSPieSliceAnimation* animation = animationOf(world, removed);

    QVERIFY(world.series->remove(world.series->at(1)));
    QCOMPARE(world.item->itemCount(), 2);
    QVERIFY(!world.item->pieAnimation()->sliceAnimation(removed));
    // The label does not shrink with the slice: it is hidden from the first step on.
    startAndStep({animation}, 1);
    QVERIFY(!removed->sliceData().labelVisible);
    QVERIFY(!removed->labelItem()->isVisible());
    animation->setCurrentTime(500);
    // The end edge stays at 150 while the start moves from 90 towards it: half-way it is at 120,
    // which leaves a span of 30.
    COMPARE_WEDGE(removed, (Wedge{120, 30, (70 + toRadius) / 2}));
    // Delivering deferred deletes in mid-run shows that the deletion is not asked for before the
    // animation ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(removed);
    animation->setCurrentTime(1000);
    // Checked before the deferred delete is delivered below, while the item still exists.
    COMPARE_WEDGE(removed, (Wedge{150, 0, toRadius}));
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(removed.isNull());
}

void TestPieAnimation::coloursBlendChannelByChannel()
{
    PieWorld world(QSizeF(200, 200));
    world.series->append(QStringLiteral("a"), 1);
    TSPieSlice* slice = world.series->at(0);
    slice->setColor(QColor::fromRgbF(1.0f, 0.0f, 0.4f, 1.0f));
    slice->setBorderColor(QColor::fromRgbF(0.0f, 0.2f, 1.0f, 0.2f));
    // Switched on only now, so that the starting colours above are in place at once and are not
    // blended themselves.
    animate(world);

    slice->setColor(QColor::fromRgbF(0.0f, 1.0f, 0.8f, 0.5f));
    // Both changes come before the event loop runs, so a single run blends brush and pen together.
    slice->setBorderColor(QColor::fromRgbF(1.0f, 0.6f, 0.0f, 1.0f));
    TSPieSliceAnimation* animation = animationOf(world, world.itemAt(0));
    startAndStep({animation}, 250);
    const TSPieSliceData& shown = world.itemAt(0)->sliceData();
    // A quarter of the way, each channel on its own: red 1 to 0 gives 0.75, green 0 to 1 gives
    // 0.25, blue 0.4 to 0.8 gives 0.5, alpha 1 to 0.5 gives 0.875.
    QVERIFY2(sameColour(shown.sliceBrush.color(), QColor::fromRgbF(0.75f, 0.25f, 0.5f, 0.875f)),
        qPrintable(shown.sliceBrush.color().name(QColor::HexArgb)));
    QVERIFY2(sameColour(shown.slicePen.color(), QColor::fromRgbF(0.25f, 0.3f, 0.75f, 0.4f)),
        qPrintable(shown.slicePen.color().name(QColor::HexArgb)));
    QCOMPARE(shown.sliceBrush.style(), Qt::SolidPattern);
    animation->setCurrentTime(1000);
    // The end is compared exactly: the last step must show the slice's own colours, without
    // rounding left from the blend.
    QCOMPARE(world.itemAt(0)->sliceData().sliceBrush.color(), slice->color());
    QCOMPARE(world.itemAt(0)->sliceData().slicePen.color(), slice->borderColor());
}

void TestPieAnimation::changeWhileRunningStartsFromTheScreen()
{
    // As a hover does: the colour darkens, and the pointer leaves half-way.
    PieWorld world(QSizeF(200, 200));
    world.series->append(QStringLiteral("a"), 1);
    TSPieSlice* slice = world.series->at(0);
    slice->setColor(QColor(200, 100, 0));
    animate(world);
    slice->setColor(QColor(0, 100, 200));
    TSPieSliceAnimation* animation = animationOf(world, world.itemAt(0));
    startAndStep({animation}, 500);
    const QColor reached = world.itemAt(0)->sliceData().sliceBrush.color();
    QVERIFY(sameColour(reached, QColor(100, 100, 100)));

    slice->setColor(QColor(200, 100, 0));
    // The change stops the running animation and queues a new start of the same object, so it
    // stands still until the next pass of the event loop.
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    QCOMPARE(animationOf(world, world.itemAt(0)), animation);
    startAndStep({animation}, 0);
    // Exact, because the new run must begin with the very colour on the screen; a jump back to
    // either end colour would show as a flicker.
    QCOMPARE(world.itemAt(0)->sliceData().sliceBrush.color(), reached);
    animation->setCurrentTime(500);
    // Reckoned from the colour reached, which may be a rounding step off 100. The result is about
    // 150, 100, 50; green is the same at both ends and stays.
    QVERIFY(sameColour(world.itemAt(0)->sliceData().sliceBrush.color(), QColor::fromRgbF(
        (reached.redF() + 200 / 255.0f) / 2, 100 / 255.0f, reached.blueF() / 2, 1.0f)));
    animation->setCurrentTime(1000);
    QCOMPARE(world.itemAt(0)->sliceData().sliceBrush.color(), QColor(200, 100, 0));
}

void TestPieAnimation::withoutAnimationEverythingIsImmediate_data()
{
    QTest::addColumn<bool>("switchedOff");
    QTest::newRow("never on") << false;
    QTest::newRow("switched off") << true;
}

void TestPieAnimation::withoutAnimationEverythingIsImmediate()
{
    QFETCH(bool, switchedOff);
    PieWorld world(QSizeF(200, 200));
    if (switchedOff) {
        animate(world);
        world.series->setupAnimations(TSChartInfo::NoAnimation, 1000, QEasingCurve(QEasingCurve::Linear));
    }
    QVERIFY(!world.item->animation());
    world.series->append(QStringLiteral("a"), 1);
    world.series->append(QStringLiteral("b"), 1);
    COMPARE_WEDGE(world.itemAt(1), (Wedge{180, 180, 70}));
    world.series->at(1)->setColor(Qt::red);
    QCOMPARE(world.itemAt(1)->sliceData().sliceBrush.color(), QColor(Qt::red));
    QPointer<TSPieSliceItem> gone = world.itemAt(0);
    world.series->remove(world.series->at(0));
    // No deferred delete is delivered here: without an animation the item is deleted within remove
    // itself.
    QVERIFY(gone.isNull());
    COMPARE_WEDGE(world.itemAt(0), (Wedge{0, 360, 70}));
    // A slice animation would be a child of its item, so no children means that none was made.
    QCOMPARE(world.itemAt(0)->children().size(), 0);
}

void TestPieAnimation::removedItemWithoutSliceAnimationGoesAtOnce()
{
    // Animations switched on after the items were made: the items have no
    // slice animation to shrink with.
    PieWorld world(QSizeF(200, 200));
    world.series->append(QStringLiteral("a"), 1);
    world.series->append(QStringLiteral("b"), 1);
    // Has to come after the appends; the other way round both items would have slice animations
    // and the removed one would shrink.
    animate(world);
    QPointer<TSPieSliceItem> gone = world.itemAt(0);
    QVERIFY(!animationOf(world, gone));
    world.series->remove(world.series->at(0));
    QVERIFY(gone.isNull());
    QCOMPARE(world.item->itemCount(), 1);
    // The other slice's change is animated as usual.
    TSPieSliceAnimation* animation = animationOf(world, world.itemAt(0));
    startAndStep({animation}, 500);
    // The remaining slice goes from 180 with span 180 to 0 with span 360, so half-way it starts at
    // 90 and spans 270.
    COMPARE_WEDGE(world.itemAt(0), (Wedge{90, 270, 70}));
}

QTEST_MAIN(TestPieAnimation)
#include "tst_tspieanimation.moc"
