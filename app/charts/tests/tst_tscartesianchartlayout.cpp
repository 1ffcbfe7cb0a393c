// The chart layout: axes stacked outward from the plot area by their size
// hints inside the chart margins, the 40 % cap per axis, the minimum size,
// and what does not lay the chart out again.
#include "ChartTestDoubles.h"

#include "app/charts/TSCartesianChartLayout.h"
#include "app/charts/TSChartPresenter.h"
#include "app/charts/TSChartW.h"

#include <QApplication>
#include <QTest>

using charttest::FakeAxis;
using charttest::FakeSeries;

// Checks how the size hints of axes become a plot area and the rectangles handed to each axis.
// init() builds a chart with one series for every test, addAxis() attaches a fake axis with chosen
// hints, and layOut() forces a complete layout pass at a given size. The tests then compare the
// areas and call counts recorded by the fake elements, so a layout pass has to come before those
// are read.
class TestCartesianChartLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void workedExample();
    void wideAxisIsCapped();
    void axesOnOneSideStackOutward();
    void minimumSize();
    void preferredSizeIsUnset();
    void sameMarginsDoNotLayOutAgain();
    void emptyGeometryIsIgnored();
    void hiddenChartPlacesNothing();
    void axisOffTheSidesTakesNoSpace();
    void fixedPlotAreaWins();

private:
    FakeAxis* addAxis(Qt::Alignment alignment, QSizeF preferred, QSizeF minimum = QSizeF(1, 1));
    void layOut(QSizeF size);

    TSChartW* chart = nullptr;
    // Handed to the chart in init(). cleanup() deletes just the chart, and the next init() sets
    // this pointer anew.
    FakeSeries* series = nullptr;
};

void TestCartesianChartLayout::init()
{
    chart = new TSChartW;
    series = new FakeSeries;
    chart->addSeries(series);
}

void TestCartesianChartLayout::cleanup()
{
    delete chart;
    chart = nullptr;
}

FakeAxis* TestCartesianChartLayout::addAxis(Qt::Alignment alignment, QSizeF preferred, QSizeF minimum)
{
    auto* axis = new FakeAxis(preferred, minimum);
    chart->addAxis(axis, alignment);
    // The element has to exist as soon as the axis is added: the tests use fakeElement() without a
    // null check.
    Q_ASSERT(axis->element());
    return axis;
}

void TestCartesianChartLayout::layOut(QSizeF size)
{
    chart->resize(size);
    // Qt lays the widget out on the next pass of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Does the layout now if it is still pending and nothing if it is already done, so the areas
    // are final on return.
    chart->presenter()->layout()->activate();
}

void TestCartesianChartLayout::workedExample()
{
    FakeAxis* left = addAxis(Qt::AlignLeft, QSizeF(60, 10), QSizeF(10, 10));
    FakeAxis* bottom = addAxis(Qt::AlignBottom, QSizeF(30, 40), QSizeF(30, 10));
    layOut(QSizeF(500, 300));

    QCOMPARE(chart->presenter()->layout()->contentRect(QRectF(0, 0, 500, 300)), QRectF(20, 20, 460, 260));
    // Left edge 20 + 60 = 80, bottom edge 280 - 40 = 240. The two sides without an axis still give
    // way to the crossing axis' other extent: 10 at the top for the left axis, 30 at the right for
    // the bottom one.
    QCOMPARE(chart->plotArea(), QRectF(80, 30, 370, 210));
    // An axis area spans the whole content side, here 260 high, and not just the plot's 210. The
    // grid area is the plot itself.
    QCOMPARE(left->fakeElement()->axisArea(), QRectF(20, 20, 60, 260));
    QCOMPARE(bottom->fakeElement()->axisArea(), QRectF(20, 240, 460, 40));
    QCOMPARE(left->fakeElement()->gridArea(), QRectF(80, 30, 370, 210));
    QCOMPARE(bottom->fakeElement()->gridArea(), QRectF(80, 30, 370, 210));
}

void TestCartesianChartLayout::wideAxisIsCapped()
{
    FakeAxis* left = addAxis(Qt::AlignLeft, QSizeF(300, 10));
    layOut(QSizeF(440, 300)); // content 400 wide
    // trunc(0.4 x 400 / 1) = 160
    QCOMPARE(left->fakeElement()->axisArea(), QRectF(20, 20, 160, 260));
    QCOMPARE(chart->plotArea().left(), 180.0);
}

void TestCartesianChartLayout::axesOnOneSideStackOutward()
{
    FakeAxis* first = addAxis(Qt::AlignLeft, QSizeF(50, 10));
    FakeAxis* second = addAxis(Qt::AlignLeft, QSizeF(70, 10));
    FakeAxis* right = addAxis(Qt::AlignRight, QSizeF(25, 10));
    layOut(QSizeF(800, 300));

    const QRectF plot = chart->plotArea();
    QCOMPARE(plot.left(), 20.0 + 120.0);
    // The axis added first lies next to the plot (90 to 140), the second outside it (20 to 90).
    QCOMPARE(first->fakeElement()->axisArea().left(), plot.left() - 50);
    QCOMPARE(second->fakeElement()->axisArea().left(), plot.left() - 120);
    QCOMPARE(second->fakeElement()->axisArea().width(), 70.0);
    QCOMPARE(right->fakeElement()->axisArea(), QRectF(plot.right(), 20, 25, 260));
    QCOMPARE(plot.right(), 800.0 - 20 - 25);
}

void TestCartesianChartLayout::minimumSize()
{
    TSCartesianChartLayout* layout = chart->presenter()->layout();
    // Without axes the 40 of margins and three times -1 make 37.
    QCOMPARE(layout->sizeHint(Qt::MinimumSize), QSizeF(37, 37));

    addAxis(Qt::AlignLeft, QSizeF(60, 10), QSizeF(12, 30));
    addAxis(Qt::AlignBottom, QSizeF(30, 40), QSizeF(50, 8));
    // 40 + max(-1, 50) - 1 + 12 ... each sum starts at -1.
    QCOMPARE(layout->sizeHint(Qt::MinimumSize), QSizeF(40 + 50 + (12 - 1) - 1, 40 + 30 + (8 - 1) - 1));
}

void TestCartesianChartLayout::preferredSizeIsUnset()
{
    addAxis(Qt::AlignLeft, QSizeF(60, 10));
    QCOMPARE(chart->presenter()->layout()->sizeHint(Qt::PreferredSize), QSizeF(-1, -1));
    QCOMPARE(chart->presenter()->layout()->sizeHint(Qt::MaximumSize), QSizeF(-1, -1));
}

void TestCartesianChartLayout::sameMarginsDoNotLayOutAgain()
{
    FakeAxis* left = addAxis(Qt::AlignLeft, QSizeF(60, 10));
    layOut(QSizeF(500, 300));
    const int placed = left->fakeElement()->setAreasCalls;
    // Guards the comparison below: an unchanged count means something only if the axis was placed
    // before.
    QVERIFY(placed > 0);

    chart->setMargins(QMargins(20, 20, 20, 20));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(left->fakeElement()->setAreasCalls, placed);

    chart->setMargins(QMargins(30, 20, 20, 20));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(left->fakeElement()->setAreasCalls > placed);
    QCOMPARE(left->fakeElement()->axisArea().left(), 30.0);
}

void TestCartesianChartLayout::emptyGeometryIsIgnored()
{
    FakeAxis* left = addAxis(Qt::AlignLeft, QSizeF(60, 10));
    layOut(QSizeF(500, 300));
    const QRectF plot = chart->plotArea();
    const int placed = left->fakeElement()->setAreasCalls;

    // Each call has one bad extent, a zero width and then a negative height. Either is enough to
    // leave everything as it was.
    chart->presenter()->layout()->setGeometry(QRectF(0, 0, 0, 300));
    chart->presenter()->layout()->setGeometry(QRectF(0, 0, 500, -1));
    QCOMPARE(chart->plotArea(), plot);
    QCOMPARE(left->fakeElement()->setAreasCalls, placed);
}

void TestCartesianChartLayout::hiddenChartPlacesNothing()
{
    FakeAxis* left = addAxis(Qt::AlignLeft, QSizeF(60, 10));
    layOut(QSizeF(500, 300));
    const QRectF plot = chart->plotArea();
    const int placed = left->fakeElement()->setAreasCalls;

    chart->hide();
    // Called directly and with a new size, so the hidden state alone can keep the areas unchanged.
    chart->presenter()->layout()->setGeometry(QRectF(0, 0, 700, 400));
    QCOMPARE(chart->plotArea(), plot);
    QCOMPARE(left->fakeElement()->setAreasCalls, placed);
}

void TestCartesianChartLayout::axisOffTheSidesTakesNoSpace()
{
    // AlignHCenter names none of the four sides, so the element is never given any areas.
    FakeAxis* odd = addAxis(Qt::AlignHCenter, QSizeF(60, 60));
    layOut(QSizeF(500, 300));
    QCOMPARE(odd->fakeElement()->setAreasCalls, 0);
    // Only the minimum spacing: (0 + 1) / 2 on every side.
    QCOMPARE(chart->plotArea(), QRectF(20.5, 20.5, 459, 259));
}

void TestCartesianChartLayout::fixedPlotAreaWins()
{
    FakeAxis* left = addAxis(Qt::AlignLeft, QSizeF(60, 10));
    // The axis follows the fixed area: its left edge is 100 - 60 = 40, while its top and height
    // still come from the margins.
    chart->setPlotArea(QRectF(100, 50, 200, 100));
    layOut(QSizeF(500, 300));
    QCOMPARE(chart->plotArea(), QRectF(100, 50, 200, 100));
    QCOMPARE(left->fakeElement()->axisArea(), QRectF(40, 20, 60, 260));
    QCOMPARE(left->fakeElement()->gridArea(), QRectF(100, 50, 200, 100));
}

QTEST_MAIN(TestCartesianChartLayout)
#include "tst_tscartesianchartlayout.moc"
