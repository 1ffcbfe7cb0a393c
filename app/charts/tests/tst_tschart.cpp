// The chart view item: at most one render of the scene per pass of the
// event loop, the image's size, pointer input reaching the scene in order,
// margins and animation options, and the QML module's registration.
#include "ChartTestDoubles.h"

#include "app/charts/TSChart.h"
#include "app/charts/TSChartW.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

// Checks the chart view item from outside: scene changes must collapse into one repaint, pointer
// events must pass on to the scene, and setters must signal only for real changes. The render
// tests start from rendered(), which waits until a paint counter in the scene has been drawn and
// then zeroes it, so later counts belong to the test. needRender tells that a render was asked
// for, the counter's paints that it took place once the event loop ran. The pointer test calls the
// item's handlers directly through OpenChart and reads what a Recorder in the scene noted.
void qml_register_types_com_quennic_tessaro_tscharts();

using charttest::PaintCounter;

namespace {

// Opens the item's pointer handlers to the test.
class OpenChart : public TSChart
{
public:
    using TSChart::hoverMoveEvent;
    using TSChart::mouseDoubleClickEvent;
    using TSChart::mouseMoveEvent;
    using TSChart::mousePressEvent;
    using TSChart::mouseReleaseEvent;
};

// Records the pointer events the scene delivers to it.
class Recorder : public QGraphicsRectItem
{
public:
    struct Seen {
        QEvent::Type type;
        QPointF scenePos;
        QPointF buttonDownScenePos;
        Qt::MouseButton button;
    };

    // At 1000 x 1000 the item covers the whole 300 x 200 chart, so no position used in the test
    // misses it.
    explicit Recorder(QGraphicsItem* parent)
        : QGraphicsRectItem(0, 0, 1000, 1000, parent)
    {
        // Without this the scene sends the item no hover events.
        setAcceptHoverEvents(true);
    }

    QList<Seen> seen;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { record(event); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override { record(event); }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override { record(event); }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override { record(event); }
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override
    {
        // A hover has no button, so the press position stays null.
        seen.append({event->type(), event->scenePos(), {}, Qt::NoButton});
    }

private:
    void record(QGraphicsSceneMouseEvent* event)
    {
        // Accepting the press makes this item the mouse grabber, and that is what brings it the
        // release.
        event->accept();
        seen.append({event->type(), event->scenePos(), event->buttonDownScenePos(event->button()), event->button()});
    }
};

QMouseEvent mouse(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The global position is shifted by (1000, 500), so a handler that read it in place of the
    // local one would give plainly wrong scene positions.
    return QMouseEvent(type, pos, pos, pos + QPointF(1000, 500), button, buttons, Qt::NoModifier);
}

} // namespace

class TestChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void smallChangesDoNotRender();
    void changesInOnePassRenderOnce();
    void antialiasingRendersAgain();
    void imageSizeFollowsTheWidget();
    void zeroWidthKeepsTheWidgetSize();
    void pointerReachesTheSceneInOrder();
    void margins();
    void animationOptions();
    void propertiesSignalOnlyOnChange();
    void seriesManagement();
    void moduleRegistersItsTypes();

private:
    // Waits for the first image of a chart holding a paint counter.
    static PaintCounter* rendered(TSChart& chart)
    {
        chart.setSize(QSizeF(300, 200));
        auto* counter = new PaintCounter(50, 50, 20, 20, chart.chartWidget());
        // Gives null after 90 seconds without a paint; callers check for that before they use the
        // counter.
        if (!QTest::qWaitFor([&] { return counter->paints > 0; }, 90000))
            return nullptr;
        // Lets a render that is still queued happen now. If the count were zeroed first, that
        // paint would look like one caused by the test.
        QCoreApplication::processEvents();
        counter->paints = 0;
        return counter;
    }
};

void TestChart::initTestCase()
{
    charttest::useDejaVuSans();
}

void TestChart::smallChangesDoNotRender()
{
    TSChart chart;
    PaintCounter* counter = rendered(chart);
    QVERIFY(counter);
    QSignalSpy renders(&chart, &TSChart::needRender);

    // 0.05 x 0.1: an area of 0.005.
    emit chart.scene()->changed({QRectF(3, 3, 0.05, 0.1)});
    // An empty list adds no area at all. Running the loop afterwards shows that no render was
    // merely put off.
    emit chart.scene()->changed({});
    QCoreApplication::processEvents();
    QCOMPARE(renders.count(), 0);
    QCOMPARE(counter->paints, 0);

    // Two of 0.006 each reach 0.01 together.
    emit chart.scene()->changed({QRectF(3, 3, 0.06, 0.1), QRectF(9, 9, 0.1, 0.06)});
    // needRender is emitted while changed() is being handled, but the paint waits for the event
    // loop, hence the order of the two checks.
    QCOMPARE(renders.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(counter->paints, 1);
}

void TestChart::changesInOnePassRenderOnce()
{
    TSChart chart;
    PaintCounter* counter = rendered(chart);
    QVERIFY(counter);
    QSignalSpy renders(&chart, &TSChart::needRender);

    // The first change asks for a render and the next two join it, so needRender comes once before
    // the loop runs.
    for (int i = 0; i < 3; ++i)
        emit chart.scene()->changed({QRectF(0, 0, 10, 10)});
    QCOMPARE(renders.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(counter->paints, 1);

    // Items that move three times before the loop runs: one render.
    counter->setPos(1, 0);
    counter->setPos(2, 0);
    counter->setPos(3, 0);
    // One paint from the part above plus one for the three moves. The two extra passes below would
    // expose a further render that came late.
    QTRY_COMPARE_WITH_TIMEOUT(counter->paints, 2, 90000);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(counter->paints, 2);
    QCOMPARE(renders.count(), 2);
}

void TestChart::antialiasingRendersAgain()
{
    TSChart chart;
    PaintCounter* counter = rendered(chart);
    QVERIFY(counter);
    // Starts from whatever the default is and flips it twice. Each flip is a real change and costs
    // one render.
    const bool before = chart.antialiasing();
    chart.setAntialiasing(!before);
    QCoreApplication::processEvents();
    QCOMPARE(counter->paints, 1);
    chart.setAntialiasing(before);
    QCoreApplication::processEvents();
    QCOMPARE(counter->paints, 2);
}

void TestChart::imageSizeFollowsTheWidget()
{
    TSChart chart;
    PaintCounter* counter = rendered(chart);
    QVERIFY(counter);
    QVERIFY(chart.image());
    QCOMPARE(chart.image()->size(), QSize(300, 200));
    QCOMPARE(chart.image()->devicePixelRatio(), 1.0); // no window
    QCOMPARE(chart.image()->format(), QImage::Format_ARGB32);
    // Kept to compare addresses: the same pointer later on stands for a reused image.
    const QImage* first = chart.image();

    // The same size again: the image is reused.
    emit chart.scene()->changed({QRectF(0, 0, 10, 10)});
    QCoreApplication::processEvents();
    QCOMPARE(counter->paints, 1);
    QCOMPARE(chart.image(), first);

    // A fractional size renders at the nearest whole size.
    chart.setSize(QSizeF(300.4, 199.6));
    // The widget keeps the exact fractions, while the image rounds 300.4 x 199.6 to 300 x 200, the
    // size it already has.
    QCOMPARE(chart.chartWidget()->size(), QSizeF(300.4, 199.6));
    emit chart.scene()->changed({QRectF(0, 0, 10, 10)});
    QCoreApplication::processEvents();
    QCOMPARE(chart.image()->size(), QSize(300, 200));

    chart.setSize(QSizeF(320, 200));
    QTRY_COMPARE_WITH_TIMEOUT(chart.image()->size(), QSize(320, 200), 90000);
}

void TestChart::zeroWidthKeepsTheWidgetSize()
{
    TSChart chart;
    chart.setSize(QSizeF(300, 200));
    chart.setWidth(0);
    QCOMPARE(chart.chartWidget()->size(), QSizeF(300, 200));
    // The width of 250 would be fine by itself, but one bad extent drops the whole resize, so the
    // widget does not end up at 250 x 200.
    chart.setSize(QSizeF(250, -4));
    QCOMPARE(chart.chartWidget()->size(), QSizeF(300, 200));
}

void TestChart::pointerReachesTheSceneInOrder()
{
    OpenChart chart;
    chart.setSize(QSizeF(300, 200));
    auto* recorder = new Recorder(chart.chartWidget());
    QList<int> seenAtHover;
    // Notes how many events the recorder held when the signal came, which shows whether the scene
    // was served first.
    connect(&chart, &TSChart::chartHovered, this, [&](QHoverEvent* event) {
        QVERIFY(event);
        seenAtHover.append(int(recorder->seen.size()));
    });

    auto hoverAt = [&](QPointF pos) {
        QHoverEvent event(QEvent::HoverMove, pos, pos + QPointF(1000, 500), pos, Qt::NoModifier);
        chart.hoverMoveEvent(&event);
    };

    hoverAt(QPointF(10.4, 20.6));
    QCOMPARE(seenAtHover.size(), 1);
    QVERIFY(seenAtHover.at(0) >= 1); // after the scene handled it
    auto press = mouse(QEvent::MouseButtonPress, QPointF(40.6, 50.2), Qt::LeftButton, Qt::LeftButton);
    chart.mousePressEvent(&press);
    // Dragging with the button held sends nothing.
    auto drag = mouse(QEvent::MouseMove, QPointF(80, 90), Qt::NoButton, Qt::LeftButton);
    chart.mouseMoveEvent(&drag);
    auto release = mouse(QEvent::MouseButtonRelease, QPointF(70.2, 60.7), Qt::LeftButton, Qt::NoButton);
    chart.mouseReleaseEvent(&release);
    hoverAt(QPointF(90, 95));

    // The scene turns moves without a button into hover events for the
    // item under the pointer (and hovers at a press or release as well);
    // presses and releases come as they are.
    const QList<Recorder::Seen>& seen = recorder->seen;
    // In order: 0 the first hover, 1 a hover made by the press, 2 the press, 3 the release, 4 a
    // hover made by the release, 5 the last hover. Had the drag been passed on, there would be
    // more than six.
    QCOMPARE(seen.size(), 6);
    QCOMPARE(seen.at(0).type, QEvent::GraphicsSceneHoverMove);
    QCOMPARE(seen.at(0).scenePos, QPointF(10, 21)); // rounded
    QCOMPARE(seen.at(2).type, QEvent::GraphicsSceneMousePress);
    QCOMPARE(seen.at(2).scenePos, QPointF(41, 50));
    QCOMPARE(seen.at(2).buttonDownScenePos, QPointF(41, 50));
    QCOMPARE(seen.at(3).type, QEvent::GraphicsSceneMouseRelease);
    QCOMPARE(seen.at(3).scenePos, QPointF(70, 61));
    QCOMPARE(seen.at(3).buttonDownScenePos, QPointF(41, 50)); // the press position
    QCOMPARE(seen.at(3).button, Qt::LeftButton);
    QCOMPARE(seen.at(5).type, QEvent::GraphicsSceneHoverMove);
    QCOMPARE(seen.at(5).scenePos, QPointF(90, 95));
    // chartHovered follows the scene's handling of each move.
    QCOMPARE(seenAtHover.size(), 2);
    QVERIFY(seenAtHover.at(0) >= 1);
    // All six events were recorded before the second signal came.
    QCOMPARE(seenAtHover.at(1), int(recorder->seen.size()));

    // A double click arrives as one.
    auto twice = mouse(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::RightButton, Qt::RightButton);
    chart.mouseDoubleClickEvent(&twice);
    // seen refers to the recorder's own list, so the new entry shows up here without fetching it
    // again.
    QCOMPARE(seen.last().type, QEvent::GraphicsSceneMouseDoubleClick);
    QCOMPARE(seen.last().button, Qt::RightButton);
}

void TestChart::margins()
{
    TSChart chart;
    TSMargins* margins = chart.margins();
    QCOMPARE(margins->left(), 20);
    QCOMPARE(margins->top(), 20);
    QCOMPARE(margins->right(), 20);
    QCOMPARE(margins->bottom(), 20);

    QSignalSpy top(margins, &TSMargins::topChanged);
    QSignalSpy changed(&chart, &TSChart::marginsChanged);

    // A negative margin is refused and 20 is the current value, so neither call may signal.
    margins->setTop(-5);
    margins->setTop(20);
    QCOMPARE(top.count(), 0);
    QCOMPARE(changed.count(), 0);
    margins->setTop(30);
    QCOMPARE(top.count(), 1);
    QCOMPARE(top.at(0), (QVariantList{30, 20, 20, 20})); // top, bottom, left, right
    QCOMPARE(changed.count(), 1);
    // QMargins takes left, top, right, bottom, which is not the order of the signal's arguments
    // above.
    QCOMPARE(chart.chartWidget()->margins(), QMargins(20, 30, 20, 20));
}

void TestChart::animationOptions()
{
    TSChart chart;
    QCOMPARE(chart.animationOptions(), TSChartInfo::NoAnimation);
    // The value 1 is not accepted by itself, so the option stays as it was.
    chart.setAnimationOptions(TSChartInfo::AnimationOption(1));
    QCOMPARE(chart.animationOptions(), TSChartInfo::NoAnimation);
    chart.setAnimationOptions(TSChartInfo::SeriesAnimations);
    QCOMPARE(chart.animationOptions(), TSChartInfo::SeriesAnimations);
    chart.setAnimationOptions(TSChartInfo::AllAnimations);
    QCOMPARE(chart.animationOptions(), TSChartInfo::AllAnimations);
}

void TestChart::propertiesSignalOnlyOnChange()
{
    TSChart chart;
    QSignalSpy duration(&chart, &TSChart::animationDurationChanged);
    QSignalSpy curve(&chart, &TSChart::animationEasingCurveChanged);
    QSignalSpy localize(&chart, &TSChart::localizeNumbersChanged);
    QSignalSpy locale(&chart, &TSChart::localeChanged);

    // A new chart starts with these four values, so setting them again must stay silent.
    chart.setAnimationDuration(1000);
    chart.setAnimationEasingCurve(QEasingCurve::OutQuart);
    chart.setLocalizeNumbers(false);
    chart.setLocale(QLocale());
    QCOMPARE(duration.count() + curve.count() + localize.count() + locale.count(), 0);

    chart.setAnimationDuration(300);
    chart.setAnimationEasingCurve(QEasingCurve::Linear);
    chart.setLocalizeNumbers(true);
    chart.setLocale(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(duration.count(), 1);
    QCOMPARE(duration.at(0).at(0).toInt(), 300);
    QCOMPARE(curve.count(), 1);
    QCOMPARE(localize.count(), 1);
    QCOMPARE(locale.count(), 1);
    QCOMPARE(chart.chartWidget()->locale(), QLocale(QLocale::German, QLocale::Germany));
}

void TestChart::seriesManagement()
{
    TSChart chart;
    QCOMPARE(chart.count(), 0);
    QCOMPARE(chart.series(0), nullptr);
    QCOMPARE(chart.createSeries(5), nullptr);
    QCOMPARE(chart.axisX(), nullptr);
    QCOMPARE(chart.axisY(), nullptr);

    // A series given to the item as a child is taken by the chart.
    auto* series = new charttest::FakeSeries;
    // Reparenting alone adds the series, at once and without a pass of the event loop.
    series->setParent(&chart);
    QCOMPARE(chart.count(), 1);
    // 7 lies beyond the one series held and still returns it. The null further up came from an
    // empty chart.
    QCOMPARE(chart.series(7), series);

    auto* axisY = new charttest::FakeAxis;
    // Nothing takes the axis here, so the same object can be attached together with a series in
    // the next step.
    chart.setAxisY(axisY); // no series: nothing
    QCOMPARE(chart.axisY(), nullptr);
    chart.setAxisY(axisY, series);
    QCOMPARE(chart.axisY(), axisY);
    QCOMPARE(chart.axisY(series), axisY);
    QCOMPARE(axisY->alignment(), Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(axisY->max(), 100.0);

    // A second vertical axis replaces the first.
    auto* other = new charttest::FakeAxis;
    // Turns null when the axis is destroyed. axisY itself must not be used after the replacement.
    QPointer<TSAxis> first = axisY;
    chart.setAxisY(other, series);
    QVERIFY(!first);
    QCOMPARE(chart.axisY(series), other);

    chart.removeSeries(nullptr);
    QCOMPARE(chart.count(), 1);
    // Removing a series does not delete it, so the test has to do that at the end.
    chart.removeSeries(series);
    QCOMPARE(chart.count(), 0);
    delete series;
}

void TestChart::moduleRegistersItsTypes()
{
    // Registers the module's types before the engine has to resolve the import below.
    qml_register_types_com_quennic_tessaro_tscharts();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import com.quennic.tessaro.tscharts 1.0
        TSChartView {
            width: 300; height: 200
            property int all: TSChartInfo.AllAnimations
            property int line: TSChartInfo.XYLINE_ITEM
            property int inside: TSChartInfo.LabelInsideNormal
            animationOptions: TSChartInfo.AllAnimations
            localizeNumbers: true
        })",
        QUrl());
    // create() returns null on failure and otherwise an object that the caller owns.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* chart = qobject_cast<TSChart*>(object.get());
    QVERIFY(chart);
    // Read back as plain integers, so a changed enum value fails here even if its name stays the
    // same.
    QCOMPARE(object->property("all").toInt(), 3);
    QCOMPARE(object->property("line").toInt(), 65538);
    QCOMPARE(object->property("inside").toInt(), 3);
    QCOMPARE(chart->animationOptions(), TSChartInfo::AllAnimations);
    QVERIFY(chart->localizeNumbers());
    QCOMPARE(chart->margins()->left(), 20);
    QCOMPARE(chart->chartWidget()->size(), QSizeF(300, 200));

    // The module knows both types but does not let QML create them. Checking the message tells
    // this refusal apart from a failed import or an unknown name, which would be errors too.
    for (const char* type : {"TSMargins", "TSChartInfo"}) {
        QQmlComponent uncreatable(&engine);
        uncreatable.setData(QByteArray("import com.quennic.tessaro.tscharts 1.0\n") + type + " {}\n", QUrl());
        QVERIFY(uncreatable.isError());
        QVERIFY2(uncreatable.errorString().contains(QStringLiteral("Can only use existing")),
            qPrintable(uncreatable.errorString()));
    }
}

QTEST_MAIN(TestChart)
#include "tst_tschart.moc"
