// The pie series and its slices: shares and angles, the clamped setters,
// what append, insert, remove, detach and clear accept and announce, and
// the slice's look properties.
#include "app/charts/TSPieSeries.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

// Drives the series and its slices as plain objects, with no chart, scene or window, and checks
// both the stored values and the signals. A slice's value feeds the series' sum, and from the sum
// come each slice's percentage, start angle and span, so one change can move every slice. Spies
// are mostly created after the set-up, so their counts cover just the step under test. Ownership
// is part of what is checked: a series becomes the parent of a slice it accepts, leaves a refused
// one untouched, deletes on remove and clear, and lets go without deleting on detach.
class TestPieSeries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sharesAndAngles();
    void endAngleHalvesTheSpans();
    void allZeroKeepsTheLastAngles();
    void clampedSetters_data();
    void clampedSetters();
    void appendRefusals();
    void listWithOneBadSliceAppendsNone();
    void insertSliceBounds();
    void clearOrderOfSignals();
    void clearOnEmptyEmitsNothing();
    void removeAndDetach();
    void atAndFindEdges();
    void sliceLookProperties();
    void brushFilenameSwitchesTwice();
    void inputPassesThroughWithTheSlice();
    void newSeriesMakesAPie();
};

void TestPieSeries::sharesAndAngles()
{
    TSPieSeries series;
    QSignalSpy calculated(&series, &TSPieSeries::calculatedDataChanged);
    QVERIFY(series.append(QStringLiteral("a"), 1));
    QVERIFY(series.append(QStringLiteral("b"), 1));
    QVERIFY(series.append(QStringLiteral("c"), 2));
    QCOMPARE(series.sum(), 4.0);
    const double percentages[] = {0.25, 0.25, 0.5};
    const double starts[] = {0, 90, 180};
    const double spans[] = {90, 90, 180};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(series.at(i)->percentage(), percentages[i]);
        QCOMPARE(series.at(i)->startAngle(), starts[i]);
        QCOMPARE(series.at(i)->angleSpan(), spans[i]);
    }
    // One recalculation for each append, none of them put off or merged.
    QCOMPARE(calculated.count(), 3);

    // A value change recalculates.
    QSignalSpy percentage(series.at(2), &TSPieSlice::percentageChanged);
    // The sum becomes 1 + 1 + 6 = 8. The slice's share rises to 6 / 8, and its start falls back
    // from 180 to 2 / 8 x 360 = 90, although the slices before it kept their values.
    series.at(2)->setValue(-6); // stored as 6
    QCOMPARE(series.at(2)->value(), 6.0);
    QCOMPARE(series.sum(), 8.0);
    QCOMPARE(series.at(2)->percentage(), 0.75);
    QCOMPARE(series.at(2)->startAngle(), 90.0);
    QCOMPARE(percentage.count(), 1);
}

// Angles are shares of the distance from start to end, not of a full turn. With an end of 180 a
// quarter share spans 45 degrees. Writing the same end again is not announced.
void TestPieSeries::endAngleHalvesTheSpans()
{
    TSPieSeries series;
    series.append(QStringLiteral("a"), 1);
    series.append(QStringLiteral("b"), 1);
    series.append(QStringLiteral("c"), 2);
    QSignalSpy endChanged(&series, &TSPieSeries::pieEndAngleChanged);
    series.setPieEndAngle(180);
    QCOMPARE(endChanged.count(), 1);
    QCOMPARE(series.at(0)->angleSpan(), 45.0);
    QCOMPARE(series.at(1)->startAngle(), 45.0);
    QCOMPARE(series.at(2)->startAngle(), 90.0);
    QCOMPARE(series.at(2)->angleSpan(), 90.0);
    series.setPieEndAngle(180);
    QCOMPARE(endChanged.count(), 1);

    // An end below the start runs counter-clockwise.
    series.setPieStartAngle(360);
    // From 360 to 180 the whole distance is -180, so a quarter share spans -45. Code that reads a
    // span must therefore expect negative values.
    QCOMPARE(series.at(0)->startAngle(), 360.0);
    QCOMPARE(series.at(0)->angleSpan(), -45.0);
}

// With a sum of 0 there are no shares to compute. The series announces the new sum but skips the
// recalculation, so the slices keep their last percentages and angles and calculatedDataChanged
// stays silent.
void TestPieSeries::allZeroKeepsTheLastAngles()
{
    TSPieSeries series;
    series.append(QStringLiteral("a"), 1);
    series.append(QStringLiteral("b"), 3);
    QSignalSpy sum(&series, &TSPieSeries::sumChanged);
    QSignalSpy calculated(&series, &TSPieSeries::calculatedDataChanged);
    QSignalSpy span(series.at(1), &TSPieSlice::angleSpanChanged);
    // The sum drops from 4 to 3, which leaves b with 3 / 3 of the pie. These are the values that
    // have to outlast the next step.
    series.at(0)->setValue(0);
    QCOMPARE(calculated.count(), 1);
    series.at(1)->setValue(0);
    QCOMPARE(series.sum(), 0.0);
    QCOMPARE(sum.count(), 2);
    QCOMPARE(calculated.count(), 1);
    // From the first change (b became the whole pie), not from the second.
    QCOMPARE(series.at(1)->percentage(), 1.0);
    QCOMPARE(series.at(1)->angleSpan(), 360.0);
    QCOMPARE(span.count(), 1);
}

void TestPieSeries::clampedSetters_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("startSize");
    QTest::addColumn<double>("startHole");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("hole");
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("emitted");

    QTest::newRow("size lowers the hole") << "size" << 0.3 << 0.7 << 0.5 << 0.3 << 0.3 << 0.5 << 1;
    QTest::newRow("hole raises the size") << "holeSize" << 0.9 << 0.7 << 0.0 << 0.9 << 0.9 << 0.5 << 1;
    QTest::newRow("size above 1") << "size" << 1.5 << 0.7 << 0.0 << 1.0 << 0.0 << 0.5 << 1;
    // One pieSizeChanged is expected although the size stays 0.7: a change of the hole is
    // announced through the same signal. When both values change, it still comes once.
    QTest::newRow("hole below 0") << "holeSize" << -2.0 << 0.7 << 0.5 << 0.7 << 0.0 << 0.5 << 1;
    QTest::newRow("same size") << "size" << 0.7 << 0.7 << 0.0 << 0.7 << 0.0 << 0.5 << 0;
    QTest::newRow("NaN size") << "size" << std::numeric_limits<double>::quiet_NaN() << 0.7 << 0.0 << 0.7 << 0.0 << 0.5 << 0;
    QTest::newRow("horizontal -1") << "horizontalPosition" << -1.0 << 0.7 << 0.0 << 0.7 << 0.0 << 0.0 << 1;
    QTest::newRow("vertical 2") << "verticalPosition" << 2.0 << 0.7 << 0.0 << 0.7 << 0.0 << 1.0 << 1;
    QTest::newRow("vertical same") << "verticalPosition" << 0.5 << 0.7 << 0.0 << 0.7 << 0.0 << 0.5 << 0;
}

void TestPieSeries::clampedSetters()
{
    QFETCH(QString, property);
    QFETCH(double, written);
    QFETCH(double, startSize);
    QFETCH(double, startHole);
    QFETCH(double, size);
    QFETCH(double, hole);
    QFETCH(double, position);
    QFETCH(int, emitted);

    TSPieSeries series;
    // Sets the starting point before the spies exist, so this call is not counted.
    series.setHoleAndSize(startHole, startSize);
    QSignalSpy sizeSpy(&series, &TSPieSeries::pieSizeChanged);
    QSignalSpy hSpy(&series, &TSPieSeries::horizontalPositionChanged);
    QSignalSpy vSpy(&series, &TSPieSeries::verticalPositionChanged);
    // Writes by property name, the way QML does. setProperty() returns false for a name the class
    // does not declare, so a renamed property fails here.
    QVERIFY(series.setProperty(property.toLatin1(), written));
    QCOMPARE(series.pieSize(), size);
    QCOMPARE(series.holeSize(), hole);
    if (property == QLatin1String("horizontalPosition")) {
        QCOMPARE(series.horizontalPosition(), position);
        QCOMPARE(hSpy.count(), emitted);
    } else if (property == QLatin1String("verticalPosition")) {
        QCOMPARE(series.verticalPosition(), position);
        QCOMPARE(vSpy.count(), emitted);
    } else {
        QCOMPARE(sizeSpy.count(), emitted);
    }
}

// A refused append returns null or false, emits nothing and leaves the count alone. A negative
// value is not refused but stored without its sign.
void TestPieSeries::appendRefusals()
{
    TSPieSeries series;
    QSignalSpy added(&series, &TSPieSeries::added);
    QSignalSpy count(&series, &TSSeries::countChanged);
    QCOMPARE(series.append(QStringLiteral("nan"), std::numeric_limits<double>::quiet_NaN()), nullptr);
    QCOMPARE(series.append(QStringLiteral("inf"), std::numeric_limits<double>::infinity()), nullptr);
    QVERIFY(!series.append(QList<TSPieSlice*>{}));
    // The cast picks the overload for a single slice, since a bare nullptr does not say which one
    // is meant.
    QVERIFY(!series.append(static_cast<TSPieSlice*>(nullptr)));
    QCOMPARE(added.count(), 0);
    QCOMPARE(series.count(), 0);

    TSPieSlice* negative = series.append(QStringLiteral("x"), -5);
    QVERIFY(negative);
    QCOMPARE(negative->value(), 5.0);
    QCOMPARE(negative->parent(), &series);
    QCOMPARE(negative->series(), &series);
    QVERIFY(!series.append(negative));

    TSPieSeries other;
    TSPieSlice* foreign = other.append(QStringLiteral("y"), 1);
    // A slice that belongs to another series is not moved over. It has to be detached there first.
    QVERIFY(!series.append(foreign));
    QCOMPARE(foreign->series(), &other);
    QCOMPARE(series.count(), 1);
    QCOMPARE(added.count(), 1);
    QCOMPARE(count.count(), 1);

    // sliceAdded comes before anyone else sees added.
    QStringList order;
    QObject receiver; // goes before order: the series' destructor emits too
    // Connected in a different order from the one expected, so the result shows the order of
    // emission and not that of the connections.
    connect(&series, &TSPieSeries::added, &receiver, [&] { order << QStringLiteral("added"); });
    connect(&series, &TSPieSeries::sliceAdded, &receiver, [&] { order << QStringLiteral("sliceAdded"); });
    connect(&series, &TSSeries::countChanged, &receiver, [&] { order << QStringLiteral("count"); });
    series.append(QStringLiteral("z"), 2);
    QCOMPARE(order, (QStringList{"sliceAdded", "added", "count"}));
}

// A list is taken whole or not at all. One slice already in the series, one with a NaN value or
// the same slice twice stops it before the good slices are touched, so fresh1 still has no series
// and no parent and can be used again below.
void TestPieSeries::listWithOneBadSliceAppendsNone()
{
    TSPieSeries series;
    TSPieSlice* inSeries = series.append(QStringLiteral("in"), 1);
    auto* fresh1 = new TSPieSlice(QStringLiteral("f1"), 1);
    auto* fresh2 = new TSPieSlice(QStringLiteral("f2"), 1);
    auto* notANumber = new TSPieSlice(QStringLiteral("nan"), 1);
    notANumber->setValue(std::numeric_limits<double>::quiet_NaN());
    QSignalSpy added(&series, &TSPieSeries::added);
    QVERIFY(!series.append(QList<TSPieSlice*>{fresh1, inSeries, fresh2}));
    QVERIFY(!series.append(QList<TSPieSlice*>{fresh1, notANumber}));
    QVERIFY(!series.append(QList<TSPieSlice*>{fresh1, fresh1}));
    QCOMPARE(added.count(), 0);
    QCOMPARE(series.count(), 1);
    QCOMPARE(fresh1->series(), nullptr);
    QCOMPARE(fresh1->parent(), nullptr);

    QVERIFY(series.append(QList<TSPieSlice*>{fresh1, fresh2}));
    // The whole list is announced by one signal that carries both slices, not by one signal for
    // each.
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).value<QList<TSPieSlice*>>(), (QList<TSPieSlice*>{fresh1, fresh2}));
    QCOMPARE(series.sliceList(), (QList<TSPieSlice*>{inSeries, fresh1, fresh2}));
    // No series took this slice, so the test still owns it. The two fresh ones now belong to the
    // series.
    delete notANumber;
}

// With one slice in the series, the indexes -1 and 2 are out of range. A refused slice stays free,
// so the same object can go in at 0 afterwards. There it takes 3 / 4 of the circle and pushes the
// old first slice to 270.
void TestPieSeries::insertSliceBounds()
{
    TSPieSeries series;
    series.append(QStringLiteral("a"), 1);
    auto* slice = new TSPieSlice(QStringLiteral("b"), 3);
    QVERIFY(!series.insertSlice(-1, slice));
    QVERIFY(!series.insertSlice(2, slice));
    QVERIFY(!series.insertSlice(0, nullptr));
    QVERIFY(series.insertSlice(0, slice));
    QCOMPARE(series.at(0), slice);
    QCOMPARE(slice->startAngle(), 0.0);
    QCOMPARE(series.at(1)->startAngle(), 270.0);
    // The index is valid now that there are two slices; the call fails because the slice is
    // already in this series.
    QVERIFY(!series.insertSlice(1, slice));
}

// Receivers of sliceRemoved and removed may still read the slices, which are deleted before
// clear() returns. Receivers of countChanged already find the series empty.
void TestPieSeries::clearOrderOfSignals()
{
    TSPieSeries series;
    TSPieSlice* a = series.append(QStringLiteral("a"), 1);
    TSPieSlice* b = series.append(QStringLiteral("b"), 2);
    QPointer<TSPieSlice> guardA(a);
    QStringList order;
    connect(&series, &TSPieSeries::sumChanged, &series, [&] { order << QStringLiteral("sum"); });
    connect(&series, &TSPieSeries::sliceRemoved, &series, [&](TSPieSlice* s) { order << "sliceRemoved " + s->label(); });
    connect(&series, &TSPieSeries::removed, &series, [&](const QList<TSPieSlice*>& slices) {
        // A failing check in here leaves just the lambda. The entry "removed" is then missing, so
        // the comparison of the order fails as well.
        QCOMPARE(slices, (QList<TSPieSlice*>{a, b}));
        QVERIFY(guardA); // still alive while announced
        order << QStringLiteral("removed");
    });
    connect(&series, &TSSeries::countChanged, &series, [&] {
        QCOMPARE(series.count(), 0);
        order << QStringLiteral("count");
    });
    series.clear();
    QCOMPARE(order, (QStringList{"sum", "sliceRemoved a", "sliceRemoved b", "removed", "count"}));
    QVERIFY(!guardA);
    QCOMPARE(series.sum(), 0.0);
}

void TestPieSeries::clearOnEmptyEmitsNothing()
{
    TSPieSeries series;
    QSignalSpy removed(&series, &TSPieSeries::removed);
    QSignalSpy count(&series, &TSSeries::countChanged);
    QSignalSpy sum(&series, &TSPieSeries::sumChanged);
    series.clear();
    // Adding the counts is enough: none can be negative, so a sum of 0 means that each is 0.
    QCOMPARE(removed.count() + count.count() + sum.count(), 0);
}

void TestPieSeries::removeAndDetach()
{
    TSPieSeries series;
    TSPieSlice* a = series.append(QStringLiteral("a"), 1);
    TSPieSlice* b = series.append(QStringLiteral("b"), 1);
    QPointer<TSPieSlice> guardA(a);
    QVERIFY(series.remove(a));
    // remove() deletes the slice at once, so the pointer a must not be used from here on.
    QVERIFY(!guardA);
    QCOMPARE(series.at(0)->percentage(), 1.0);

    QVERIFY(series.detachSlice(b));
    QCOMPARE(b->series(), nullptr);
    // Detaching ends the membership but not the parenthood. Until another owner takes the slice,
    // it would still be deleted together with this series.
    QCOMPARE(b->parent(), &series);
    QVERIFY(!series.detachSlice(b));
    QVERIFY(!series.remove(b));
    // A detached slice no longer reaches the series.
    QSignalSpy sum(&series, &TSPieSeries::sumChanged);
    b->setValue(10);
    QCOMPARE(sum.count(), 0);

    TSPieSeries other;
    QVERIFY(other.append(b));
    // Appending to the second series passes the ownership on, so the slice no longer depends on
    // the lifetime of the first.
    QCOMPARE(b->parent(), &other);
}

// An index outside the list gives null instead of an assertion. find() takes the first of several
// equal labels and distinguishes upper and lower case.
void TestPieSeries::atAndFindEdges()
{
    TSPieSeries series;
    TSPieSlice* first = series.append(QStringLiteral("same"), 1);
    series.append(QStringLiteral("same"), 2);
    QCOMPARE(series.at(-1), nullptr);
    QCOMPARE(series.at(series.count()), nullptr);
    QCOMPARE(series.find(QStringLiteral("same")), first);
    QCOMPARE(series.find(QStringLiteral("Same")), nullptr);
}

void TestPieSeries::sliceLookProperties()
{
    TSPieSlice slice;
    QSignalSpy color(&slice, &TSPieSlice::colorChanged);
    slice.setColor(Qt::red);
    // Writing a colour also has to make the brush solid, since a brush without a style paints
    // nothing.
    QCOMPARE(slice.brush().style(), Qt::SolidPattern);
    QCOMPARE(slice.color(), QColor(Qt::red));
    QCOMPARE(color.count(), 1);

    QSignalSpy labelColor(&slice, &TSPieSlice::labelColorChanged);
    QCOMPARE(slice.labelArmColor(), slice.labelColor());
    slice.setLabelColor(Qt::red);
    // Unlike the fill, the label brush keeps its style: the colour is stored in it and read back
    // although the style is still NoBrush.
    QCOMPARE(slice.labelBrush().style(), Qt::NoBrush);
    QCOMPARE(slice.labelColor(), QColor(Qt::red));
    QCOMPARE(labelColor.count(), 1);
    // Until a valid colour is written, the arm follows the label colour.
    QCOMPARE(slice.labelArmColor(), QColor(Qt::red));
    QSignalSpy arm(&slice, &TSPieSlice::labelArmColorChanged);
    slice.setLabelArmColor(Qt::red); // compared with what is stored (invalid)
    // The visible colour was red before and after, yet the signal comes because the stored colour
    // went from invalid to red. From then on the arm no longer follows the label.
    QCOMPARE(arm.count(), 1);
    slice.setLabelColor(Qt::blue);
    QCOMPARE(slice.labelArmColor(), QColor(Qt::red));

    QSignalSpy pen(&slice, &TSPieSlice::penChanged);
    QSignalSpy border(&slice, &TSPieSlice::borderWidthChanged);
    QSignalSpy borderColor(&slice, &TSPieSlice::borderColorChanged);
    slice.setBorderWidth(3);
    slice.setBorderWidth(3);
    QCOMPARE(slice.pen().width(), 3);
    QCOMPARE(pen.count(), 1);
    QCOMPARE(border.count(), 1);
    // The width is part of the pen, so penChanged goes with borderWidthChanged, but the colour
    // signal must stay silent. The second, equal write adds nothing.
    QCOMPARE(borderColor.count(), 0);

    QSignalSpy factor(&slice, &TSPieSlice::explodeDistanceFactorChanged);
    // Differs from the default 0.15 by about 1.5e-15. The setter compares with a tolerance and
    // takes this as no change.
    slice.setExplodeDistanceFactor(0.15 * (1 + 1e-14));
    QCOMPARE(factor.count(), 0);
    slice.setExplodeDistanceFactor(0.2);
    QCOMPARE(factor.count(), 1);
}

void TestPieSeries::brushFilenameSwitchesTwice()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString red = dir.filePath(QStringLiteral("red.png"));
    const QString green = dir.filePath(QStringLiteral("green.png"));
    QImage image(4, 4, QImage::Format_ARGB32);
    // PNG keeps colours exactly, so one pixel of the brush's texture is enough to tell which file
    // was loaded.
    image.fill(Qt::red);
    QVERIFY(image.save(red));
    image.fill(Qt::green);
    QVERIFY(image.save(green));

    TSPieSlice slice;
    QSignalSpy filename(&slice, &TSPieSlice::brushFilenameChanged);
    slice.setBrushFilename(red);
    QCOMPARE(filename.count(), 1);
    QCOMPARE(filename.at(0).at(0).toString(), red);
    QCOMPARE(slice.brush().textureImage().pixelColor(0, 0), QColor(Qt::red));
    slice.setBrushFilename(red);
    QCOMPARE(filename.count(), 1);
    slice.setBrushFilename(green);
    // Going from one file to another emits twice, first with an empty name and then with the new
    // one. A receiver has to cope with the empty name in between.
    QCOMPARE(filename.count(), 3);
    QCOMPARE(filename.at(1).at(0).toString(), QString());
    QCOMPARE(filename.at(2).at(0).toString(), green);
    QCOMPARE(slice.brushFilename(), green);
    // A brush without the picture forgets the file.
    slice.setBrush(QBrush(Qt::blue));
    QCOMPARE(slice.brushFilename(), QString());
    QCOMPARE(filename.count(), 4);
}

void TestPieSeries::inputPassesThroughWithTheSlice()
{
    TSPieSeries series;
    TSPieSlice* slice = series.append(QStringLiteral("a"), 1);
    QSignalSpy clicked(&series, &TSPieSeries::clicked);
    QSignalSpy hovered(&series, &TSPieSeries::hovered);
    // Emits the slice's own signals, so no mouse event is needed. The series passes them on with
    // the slice put in front, which is why the hover state is argument 1 and not 0.
    emit slice->clicked(Qt::LeftButton);
    emit slice->hovered(true);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<TSPieSlice*>(), slice);
    QCOMPARE(hovered.count(), 1);
    QCOMPARE(hovered.at(0).at(1).toBool(), true);
}

void TestPieSeries::newSeriesMakesAPie()
{
    // Covered by the chart view's createSeries: see tst_tspiechartitem.
    TSPieSeries series;
    QCOMPARE(series.type(), TSChartInfo::SeriesTypePie);
    // A pie has no axes: the kind is 0, and asking for a default axis gives null, which a caller
    // has to expect.
    QCOMPARE(series.defaultAxisKind(Qt::Horizontal), 0);
    QCOMPARE(series.newDefaultAxis(Qt::Vertical), nullptr);
}

QTEST_MAIN(TestPieSeries)
#include "tst_tspieseries.moc"
