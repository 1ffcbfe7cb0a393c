// The value axis' graphics element: one set of items per tick as the tick
// count changes, the label texts (plain numbers, formats, localized,
// dynamic ticks), formats that printf could misread, dynamic ticks that
// could never end, the placement of a vertical axis' ticks and labels, the
// size hints the layout reads, and the title.
#include "ChartTestDoubles.h"

#include "app/charts/TSCartesianChartAxis.h"
#include "app/charts/TSChartPresenter.h"
#include "app/charts/TSChartValueAxis.h"
#include "app/charts/TSChartW.h"
#include "app/charts/TSValueAxis.h"

#include <QApplication>
#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <limits>

using charttest::FakeSeries;

namespace {

// Drives the graphics element of a value axis through its ticks, label texts, placement, size
// hints, title and looks. Each test adds an axis to a fresh chart; where items are needed, the
// element gets an axis area and a grid area through setAreas(), and before that it has none.
// Results are read from the child items of the element's groups, or for texts alone from
// valueLabels(). Child k of the grid and label groups belongs to tick k, while child 0 of the line
// group is the axis line. The text helper returns every label's text, hidden labels included.
QStringList visibleTexts(const QGraphicsItemGroup* group)
{
    QStringList texts;
    const QList<QGraphicsItem*> items = group->childItems();
    for (QGraphicsItem* item : items)
        texts.append(static_cast<QGraphicsTextItem*>(item)->toPlainText());
    return texts;
}

} // namespace

class TestChartAxisElement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Label widths, and with them the cutting and hiding of labels, depend on the font, so it is
    // fixed before any test runs.
    void initTestCase() { charttest::useDejaVuSans(); }
    void init();
    void cleanup();
    void oneItemSetPerTick();
    void valueLabels_data();
    void valueLabels();
    void formatsPrintfCouldMisread_data();
    void formatsPrintfCouldMisread();
    void dynamicTicksThatCannotEnd_data();
    void dynamicTicksThatCannotEnd();
    void dynamicTicksAndMinorTicks();
    void verticalTicksAndLabels();
    void extendedGridRunsUnderTheLabels();
    void crowdedHorizontalLabels();
    void sizeHints();
    void degenerateAreasKeepTheItems();
    void emptyRangeDrawsNoLabels();
    void title();
    void pressOnTheAxisLine();
    void looksReachTheItems();

private:
    TSValueAxis* addAxis(Qt::Alignment alignment);

    TSChartW* chart = nullptr;
    FakeSeries* series = nullptr;
};

void TestChartAxisElement::init()
{
    chart = new TSChartW;
    series = new FakeSeries;
    chart->addSeries(series);
}

void TestChartAxisElement::cleanup()
{
    // The chart must not be in a scene any more at this point, or the scene would still hold it;
    // pressOnTheAxisLine() takes it out first.
    delete chart;
    chart = nullptr;
}

TSValueAxis* TestChartAxisElement::addAxis(Qt::Alignment alignment)
{
    auto* axis = new TSValueAxis;
    chart->addAxis(axis, alignment);
    // Adding the axis to the chart is what creates its element, and the tests use it without a
    // null check.
    Q_ASSERT(axis->element());
    return axis;
}

void TestChartAxisElement::oneItemSetPerTick()
{
    TSValueAxis* axis = addAxis(Qt::AlignBottom);
    axis->setRange(0, 100);
    TSChartAxisElement* element = axis->element();
    // Nothing before the first areas.
    QVERIFY(element->lineGroup()->childItems().isEmpty());
    element->setAreas(QRectF(20, 240, 460, 40), QRectF(80, 30, 370, 210));

    // Read again after each change of the tick count. Going from 5 to 7 and back to 5 shows that
    // items are added and that surplus ones are removed, not just left over.
    const auto counts = [element] {
        return QList<qsizetype>({element->lineGroup()->childItems().size(), element->gridGroup()->childItems().size(),
            element->labelGroup()->childItems().size(), element->shadeGroup()->childItems().size()});
    };
    // Tick marks plus the axis line, grid lines, labels, shade bands.
    QCOMPARE(counts(), QList<qsizetype>({6, 5, 5, 3}));
    axis->setTickCount(7);
    element->setAreas(QRectF(20, 240, 460, 40), QRectF(80, 30, 370, 210));
    // Seven tick marks and the axis line make 8. The shade bands follow (ticks + 1) / 2: 3 for
    // five ticks, 4 for seven.
    QCOMPARE(counts(), QList<qsizetype>({8, 7, 7, 4}));
    axis->setTickCount(5);
    element->setAreas(QRectF(20, 240, 460, 40), QRectF(80, 30, 370, 210));
    QCOMPARE(counts(), QList<qsizetype>({6, 5, 5, 3}));
    QCOMPARE(visibleTexts(element->labelGroup()),
        QStringList({"0.0", "25.0", "50.0", "75.0", "100.0"}));
    // Four gaps share the grid's width of 370, so ticks lie 92.5 apart, from 80 to 450.
    QCOMPARE(element->tickPositions(), QList<double>({80, 172.5, 265, 357.5, 450}));

    // A range change places the ticks again at once.
    axis->setMinorTickCount(2);
    axis->setRange(0, 1);
    // Without a format the places follow the tick step: 25 gives one, 0.25 gives two. setAreas()
    // is not called again, so the range change alone has to renew the texts.
    QCOMPARE(visibleTexts(element->labelGroup()), QStringList({"0.00", "0.25", "0.50", "0.75", "1.00"}));
    // Two minor ticks in each of the four gaps between five major ticks.
    QCOMPARE(element->minorGridGroup()->childItems().size(), 8);
    QCOMPARE(element->minorTickGroup()->childItems().size(), 8);
}

void TestChartAxisElement::valueLabels_data()
{
    // Columns are filled by position, so each row below has to keep this order; valueLabels()
    // fetches them by these names.
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("localize");
    QTest::addColumn<QStringList>("labels");

    const int fixed = TSValueAxis::TicksFixed;
    const int dynamic = TSValueAxis::TicksDynamic;
    QTest::newRow("0..1000") << 0.0 << 1000.0 << 5 << fixed << QString() << false
                             << QStringList({"0.0", "250.0", "500.0", "750.0", "1000.0"});
    QTest::newRow("0..1") << 0.0 << 1.0 << 5 << fixed << QString() << false
                          << QStringList({"0.00", "0.25", "0.50", "0.75", "1.00"});
    QTest::newRow("0..80 step 20") << 0.0 << 80.0 << 5 << fixed << QString() << false
                                   << QStringList({"0.0", "20.0", "40.0", "60.0", "80.0"});
    // Localized output takes both the decimal comma and the grouping point from the German locale,
    // and keeps the text after the number.
    QTest::newRow("German") << 0.0 << 1234.5 << 2 << fixed << QStringLiteral("%.2f USD") << true
                            << QStringList({"0,00 USD", "1.234,50 USD"});
    QTest::newRow("German integer") << 0.0 << 1234.5 << 2 << fixed << QStringLiteral("%.0d pcs") << true
                                    << QStringList({"0 pcs", "1.234 pcs"});
    // Localized formats need the precision to be written out: "%.0d" in the row above is accepted,
    // "%d" is not and leaves each label empty.
    QTest::newRow("German no match") << 0.0 << 1.0 << 2 << fixed << QStringLiteral("%d items") << true
                                     << QStringList({"", ""});
    QTest::newRow("C locale") << 0.0 << 1234.5 << 2 << fixed << QStringLiteral("%.2f USD") << false
                              << QStringList({"0.00 USD", "1234.50 USD"});
    // 2.9 is cut to 2 for an integer conversion, not rounded to 3.
    QTest::newRow("items") << 0.0 << 2.9 << 2 << fixed << QStringLiteral("%d items") << false
                           << QStringList({"0 items", "2 items"});
    QTest::newRow("hex") << 0.0 << 255.0 << 2 << fixed << QStringLiteral("0x%04X") << false
                         << QStringList({"0x0000", "0x00FF"});
    // The value is converted as a 64-bit integer, so -1 read as unsigned is 2^64 - 1.
    QTest::newRow("negative unsigned") << -1.0 << 0.0 << 2 << fixed << QStringLiteral("%u") << false
                                       << QStringList({"18446744073709551615", "0"});
    QTest::newRow("percent") << 0.0 << 50.0 << 2 << fixed << QStringLiteral("%.0f%%") << false
                             << QStringList({"0%", "50%"});
    // Three ticks still give three entries, each empty. A refused format never shortens the list,
    // so labels and ticks stay paired.
    QTest::newRow("no conversion") << 0.0 << 1.0 << 3 << fixed << QStringLiteral("plain") << false
                                   << QStringList({"", "", ""});
    // A price chart's seven ticks 0.005 apart (Cardano's prices) at two
    // places read 0.34, 0.34, 0.35, 0.35, ...: each label takes a third.
    QTest::newRow("ticks closer than the places, German")
        << 0.34 << 0.37 << 7 << fixed << QStringLiteral("%.2f €") << true
        << QStringList({"0,340 €", "0,345 €", "0,350 €", "0,355 €", "0,360 €", "0,365 €", "0,370 €"});
    // The step is 0.03 / 6 = 0.005. Two places would print neighbours alike, so the precision in
    // the format is raised to three here too, without localisation.
    QTest::newRow("ticks closer than the places, C locale")
        << 0.34 << 0.37 << 7 << fixed << QStringLiteral("%.2f €") << false
        << QStringList({"0.340 €", "0.345 €", "0.350 €", "0.355 €", "0.360 €", "0.365 €", "0.370 €"});
    // With a step of 0.01 one place becomes two. The sign flag stays, and "+0.34" is still padded
    // to the width of 8.
    QTest::newRow("a width and flags kept") << 0.34 << 0.37 << 4 << fixed << QStringLiteral("[%+8.1f]") << false
                                            << QStringList({"[   +0.34]", "[   +0.35]", "[   +0.36]", "[   +0.37]"});
    // A step of 0.1 is already distinct at two places, so the format is used as written; places
    // are not taken away either.
    QTest::newRow("ticks far enough apart keep the places") << 0.3 << 0.6 << 4 << fixed << QStringLiteral("%.2f €")
                                                           << true << QStringList({"0,30 €", "0,40 €", "0,50 €", "0,60 €"});
    // The anchor lies inside the range and ticks run from it both ways: 5 - 2 x 2 = 1 is the first
    // one inside 0 to 10, 5 + 2 x 2 = 9 the last.
    QTest::newRow("dynamic") << 0.0 << 10.0 << 5 << dynamic << QStringLiteral("%.0f") << false
                             << QStringList({"1", "3", "5", "7", "9"});
    // A range without width gives an empty list, not five empty texts as a refused format would.
    QTest::newRow("empty range") << 1.0 << 1.0 << 5 << fixed << QString() << false << QStringList();
    QTest::newRow("no ticks") << 0.0 << 1.0 << 0 << fixed << QString() << false << QStringList();
}

void TestChartAxisElement::valueLabels()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, ticks);
    QFETCH(int, type);
    QFETCH(QString, format);
    QFETCH(bool, localize);
    QFETCH(QStringList, labels);

    TSValueAxis* axis = addAxis(Qt::AlignLeft);
    // Set for every row, also for those that expect "1234.50". The localize flag alone decides
    // whether the locale is used.
    chart->setLocale(QLocale(QLocale::German, QLocale::Germany));
    chart->setLocalizeNumbers(localize);
    // Dynamic rows: anchor 5, interval 2.
    QCOMPARE(axis->element()->valueLabels(min, max, ticks, type, format, 2.0, 5.0), labels);
}

// Without localisation the user's format goes to printf: only one number
// conversion, fed an argument of its own type; anything that would read
// another argument gives empty labels.
void TestChartAxisElement::formatsPrintfCouldMisread_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    // printf would take the number for a pointer to text.
    QTest::newRow("%s") << QStringLiteral("%s") << QString();
    // %n makes printf write through a pointer argument, so it is refused even after a valid %d.
    QTest::newRow("%n") << QStringLiteral("%d%n") << QString();
    // A star reads the width from an additional int argument, and only the value is passed.
    QTest::newRow("star width") << QStringLiteral("%*d") << QString();
    QTest::newRow("star precision") << QStringLiteral("%.*f") << QString();
    QTest::newRow("two conversions") << QStringLiteral("%d of %d") << QString();
    QTest::newRow("second is a string") << QStringLiteral("%.1f %s") << QString();
    QTest::newRow("pointer") << QStringLiteral("%p") << QString();
    // The last percent sign starts a conversion that never ends, unlike "%%".
    QTest::newRow("trailing percent") << QStringLiteral("%d %") << QString();
    // With the length taken literally, 300 would be reduced to a char, 300 - 256 = 44. The full
    // 300 shows that the length is replaced by one that fits the argument.
    QTest::newRow("short length") << QStringLiteral("%hhd items") << QStringLiteral("300 items");
    QTest::newRow("long length") << QStringLiteral("%ld") << QStringLiteral("300");
    QTest::newRow("long double length") << QStringLiteral("%Lf") << QStringLiteral("300.000000");
    // The minus flag pads on the right, up to the width of 6.
    QTest::newRow("width and flags") << QStringLiteral("[%-6d]") << QStringLiteral("[300   ]");
    // Text outside ASCII on both sides of the conversion has to come through unchanged.
    QTest::newRow("text around") << QStringLiteral("≈ %.1e €") << QStringLiteral("≈ 3.0e+02 €");
}

void TestChartAxisElement::formatsPrintfCouldMisread()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);

    TSValueAxis* axis = addAxis(Qt::AlignLeft);
    // Two ticks over 0 to 300 put the second label at 300, the value in the expected texts. The
    // range is passed in directly, so the axis' own range plays no part.
    const QStringList labels =
        axis->element()->valueLabels(0, 300, 2, TSValueAxis::TicksFixed, format, 0, 0);
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(1), expected);
}

// An interval that is not a positive finite number, or one so small that
// the axis would carry more than a thousand ticks, gives no dynamic ticks
// (the walk would never end, or take forever); so do quotients beyond 32
// bits.
void TestChartAxisElement::dynamicTicksThatCannotEnd_data()
{
    QTest::addColumn<double>("interval");
    QTest::addColumn<double>("anchor");

    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("negative") << -1.0 << 0.0;
    // Every ordered comparison with NaN is false, so a check for "interval <= 0" alone would let
    // it pass.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0.0;
    // 10 / 0.001 would be about 10000 ticks.
    QTest::newRow("too many") << 0.001 << 0.0;
    // Positive and finite, but 10 divided by it overflows to infinity.
    QTest::newRow("denormal") << std::numeric_limits<double>::denorm_min() << 0.0;
    // The interval is fine here. It is the distance to the anchor, 1e12 steps, that does not fit
    // into 32 bits.
    QTest::newRow("far anchor") << 1.0 << 1e12;
}

void TestChartAxisElement::dynamicTicksThatCannotEnd()
{
    QFETCH(double, interval);
    QFETCH(double, anchor);

    // The calculation is checked by itself first, then the same values go through an axis and its
    // items.
    QVERIFY(TSChartAxisElement::dynamicTickValues(0, 10, interval, anchor).isEmpty());

    TSValueAxis* axis = addAxis(Qt::AlignBottom);
    axis->setRange(0, 10);
    axis->setTickType(TSValueAxis::TicksDynamic);
    axis->setTickInterval(interval);
    axis->setTickAnchor(anchor);
    // Minor ticks are placed relative to major ones, so asking for three must still give none when
    // there are no major ticks.
    axis->setMinorTickCount(3);
    TSChartAxisElement* element = axis->element();
    QVERIFY(element->valueLabels(0, 10, 5, TSValueAxis::TicksDynamic, QString(), interval, anchor).isEmpty());
    element->setAreas(QRectF(20, 240, 460, 40), QRectF(80, 30, 370, 210));
    QVERIFY(element->tickPositions().isEmpty());
    QVERIFY(element->labelGroup()->childItems().isEmpty());
    QVERIFY(element->minorGridGroup()->childItems().isEmpty());
    // The layout reads this hint whatever the ticks are, so it has to stay valid without any
    // labels.
    QVERIFY(element->effectiveSizeHint(Qt::PreferredSize).isValid());
}

// Also covers the upper limit: 0 to 999 in steps of 1 is exactly 1000 ticks with both ends
// counted.
void TestChartAxisElement::dynamicTicksAndMinorTicks()
{
    // A thousand ticks is still drawn.
    QCOMPARE(TSChartAxisElement::dynamicTickValues(0, 999, 1, 0).size(), 1000);

    TSValueAxis* axis = addAxis(Qt::AlignBottom);
    axis->setRange(0, 10);
    axis->setTickType(TSValueAxis::TicksDynamic);
    axis->setTickInterval(2);
    axis->setTickAnchor(5);
    axis->setMinorTickCount(1);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    TSChartAxisElement* element = axis->element();
    element->setAreas(QRectF(0, 110, 100, 30), QRectF(0, 0, 100, 100));
    // The grid is 100 wide for a range of 10, so one unit is 10 pixels and the tick at 1 lies at x
    // = 10.
    QCOMPARE(element->tickPositions(), QList<double>({10, 30, 50, 70, 90}));
    QCOMPARE(visibleTexts(element->labelGroup()), QStringList({"1", "3", "5", "7", "9"}));
    // One minor tick halfway between the major ones, from the major tick
    // below the range on: 0, 2, 4, 6, 8, 10.
    QCOMPARE(element->minorOffsets(), QList<double>({0, 2, 4, 6, 8, 10}));
    // The offsets are in units of the axis, the lines in pixels: offset 2 is drawn at x = 20, over
    // the full height of the grid.
    const QList<QGraphicsItem*> minorGrid = element->minorGridGroup()->childItems();
    QCOMPARE(minorGrid.size(), 6);
    QCOMPARE(static_cast<QGraphicsLineItem*>(minorGrid.at(1))->line(), QLineF(20, 0, 20, 100));
}

void TestChartAxisElement::verticalTicksAndLabels()
{
    TSValueAxis* axis = addAxis(Qt::AlignLeft);
    axis->setRange(0, 600);
    axis->setTickCount(7);
    axis->setLabelsAlignment(Qt::AlignTop);
    TSChartAxisElement* element = axis->element();
    const QRectF grid(80, 30, 370, 300);
    element->setAreas(QRectF(20, 20, 60, 320), grid);
    // Screen y grows downward, so the value 0 sits at the grid's bottom edge, 330. Each step of
    // 100 moves 300 / 6 = 50 up.
    QCOMPARE(element->tickPositions(), QList<double>({330, 280, 230, 180, 130, 80, 30}));

    // Child 0 is the axis line along the grid's left edge. The marks follow from index 1, which is
    // why tick k is read at k + 1 below; each is 4 long, from 76 to 80.
    const QList<QGraphicsItem*> lines = element->lineGroup()->childItems();
    QCOMPARE(static_cast<QGraphicsLineItem*>(lines.at(0))->line(), QLineF(80, 30, 80, 330));
    const QList<QGraphicsItem*> grids = element->gridGroup()->childItems();
    const QList<QGraphicsItem*> labels = element->labelGroup()->childItems();
    for (int k = 0; k < 7; ++k) {
        const double y = 330 - 50 * k;
        QCOMPARE(static_cast<QGraphicsLineItem*>(grids.at(k))->line(), QLineF(80, y, 450, y));
        QCOMPARE(static_cast<QGraphicsLineItem*>(lines.at(k + 1))->line(), QLineF(76, y, 80, y));
        // AlignTop: the label's bottom edge sits on its grid line.
        auto* label = static_cast<QGraphicsTextItem*>(labels.at(k));
        QVERIFY(std::abs(label->pos().y() + label->boundingRect().height() - y) <= 0.5);
        // Right-aligned against the tick mark.
        QVERIFY(std::abs(label->pos().x() + label->boundingRect().width() - 76) <= 0.5);
        QVERIFY(label->isVisible());
    }

    // Ticks closer than a label is tall: only some labels stay.
    axis->setTickCount(61);
    // 61 ticks over a height of 300 lie 5 apart.
    element->setAreas(QRectF(20, 20, 60, 320), grid);
    // Counts by visibility, because labels that do not fit are hidden and keep their place in the
    // group.
    qsizetype shown = 0;
    for (QGraphicsItem* label : element->labelGroup()->childItems())
        shown += label->isVisible() ? 1 : 0;
    QVERIFY(shown > 1 && shown < 61);
}

void TestChartAxisElement::extendedGridRunsUnderTheLabels()
{
    TSValueAxis* left = addAxis(Qt::AlignLeft);
    left->setRange(0, 1);
    left->setExtendedGrid(true);
    TSChartAxisElement* element = left->element();
    element->setAreas(QRectF(20, 20, 60, 320), QRectF(80, 30, 370, 300));
    // The line starts at 20, the left edge of the axis area, and not at the grid's 80. With the
    // option off, the second check finds it back at 80.
    QCOMPARE(static_cast<QGraphicsLineItem*>(element->gridGroup()->childItems().at(0))->line(),
        QLineF(20, 330, 450, 330));
    left->setExtendedGrid(false);
    element->setAreas(QRectF(20, 20, 60, 320), QRectF(80, 30, 370, 300));
    QCOMPARE(static_cast<QGraphicsLineItem*>(element->gridGroup()->childItems().at(0))->line(),
        QLineF(80, 330, 450, 330));
}

// Ticks too close for their labels: each label is cut down to "...", and
// one that would run into the last shown label is hidden.
void TestChartAxisElement::crowdedHorizontalLabels()
{
    TSValueAxis* axis = addAxis(Qt::AlignBottom);
    axis->setRange(0, 1000000);
    axis->setTickCount(21);
    TSChartAxisElement* element = axis->element();
    // 21 ticks over a width of 180 lie 9 apart, far too close for numbers up to 1000000.
    element->setAreas(QRectF(0, 110, 200, 30), QRectF(10, 0, 180, 100));
    const QList<QGraphicsItem*> labels = element->labelGroup()->childItems();
    QCOMPARE(labels.size(), 21);
    // Far to the left, so that the first shown label passes the overlap check.
    double end = -1e9;
    int shown = 0;
    for (QGraphicsItem* item : labels) {
        auto* label = static_cast<QGraphicsTextItem*>(item);
        QCOMPARE(label->toPlainText(), QStringLiteral("..."));
        if (!label->isVisible())
            continue;
        ++shown;
        // No shown label may begin before the last shown one ends. Hidden labels are skipped and
        // do not move the end.
        QVERIFY(label->pos().x() >= end);
        end = label->pos().x() + label->boundingRect().width();
    }
    QVERIFY(labels.first()->isVisible());
    QVERIFY(shown > 1 && shown < 21);
}

void TestChartAxisElement::sizeHints()
{
    TSValueAxis* x = addAxis(Qt::AlignBottom);
    x->setRange(0, 10);
    const QFont font = x->labelsFont();
    // For 0 to 10 with five ticks the step is 2.5, so the outermost labels read "0.0" and "10.0".
    const QRectF first = TSChartPresenter::labelBounds(font, QStringLiteral("0.0"));
    const QRectF last = TSChartPresenter::labelBounds(font, QStringLiteral("10.0"));
    const QRectF dots = TSChartPresenter::labelBounds(font, QStringLiteral("..."));
    // Labels, the gap and one unit: with 12-unit labels 12 + 4 + 1 = 17.
    const QSizeF preferred = x->element()->effectiveSizeHint(Qt::PreferredSize);
    // Half the wider end label is asked for across the axis, since a label centred on the last
    // tick reaches that far beyond it.
    QCOMPARE(preferred, QSizeF(std::max(first.width(), last.width()) / 2, last.height() + 4 + 1));
    // At the minimum every label may shrink to "...", so the range has no influence on this size.
    QCOMPARE(x->element()->effectiveSizeHint(Qt::MinimumSize), QSizeF(dots.width() / 2, dots.height() + 5));

    TSValueAxis* y = addAxis(Qt::AlignLeft);
    y->setRange(0, 10);
    // The vertical axis swaps the roles: full label width, half label height. It adds 2 after the
    // gap of 4, where its minimum below adds 1, 4 + 1 = 5.
    QCOMPARE(y->element()->effectiveSizeHint(Qt::PreferredSize),
        QSizeF(last.width() + 4 + 2, std::max(first.height(), last.height()) / 2));
    QCOMPARE(y->element()->effectiveSizeHint(Qt::MinimumSize), QSizeF(dots.width() + 5, dots.height() / 2));

    // A title adds its height (and the gaps around it).
    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPixelSize(20);
    x->setTitleFont(titleFont);
    x->setTitleText(QStringLiteral("Time"));
    const QRectF title = TSChartPresenter::labelBounds(titleFont, QStringLiteral("Time"));
    // The title contributes its own height and a further 4; the label part, last.height() + 5, is
    // the same as before.
    QCOMPARE(x->element()->effectiveSizeHint(Qt::PreferredSize).height(), title.height() + 4 + last.height() + 5);
}

void TestChartAxisElement::degenerateAreasKeepTheItems()
{
    TSValueAxis* axis = addAxis(Qt::AlignBottom);
    axis->setRange(0, 10);
    TSChartAxisElement* element = axis->element();
    element->setAreas(QRectF(20, 240, 460, 40), QRectF(80, 30, 370, 210));
    const QList<double> before = element->tickPositions();
    // An axis area of zero width is ignored, so the five ticks and their lines stay where the last
    // usable areas put them.
    element->setAreas(QRectF(20, 240, 0, 40), QRectF(80, 30, 370, 210));
    QCOMPARE(element->tickPositions(), before);
    QCOMPARE(element->gridGroup()->childItems().size(), 5);
}

void TestChartAxisElement::emptyRangeDrawsNoLabels()
{
    TSValueAxis* axis = addAxis(Qt::AlignLeft);
    axis->setLabelFormat(QStringLiteral("%.2f $"));
    axis->setTickCount(7);
    axis->setRange(90, 210);
    TSChartAxisElement* element = axis->element();
    element->setAreas(QRectF(0, 30, 60, 210), QRectF(60, 30, 370, 210));
    QCOMPARE(visibleTexts(element->labelGroup()).size(), 7);
    // A flat price line: the range has no width, and nothing of the last
    // range's ticks stays, whether the range or the areas change first.
    axis->setRange(120, 120);
    // The range change alone has to clear everything; setAreas() comes only afterwards and must
    // not bring anything back.
    QCOMPARE(element->tickLabels(), QStringList());
    QVERIFY(element->labelGroup()->childItems().isEmpty());
    QVERIFY(element->gridGroup()->childItems().isEmpty());
    element->setAreas(QRectF(0, 30, 60, 210), QRectF(60, 30, 370, 210));
    QVERIFY(element->labelGroup()->childItems().isEmpty());
    // A range with a width brings them back.
    axis->setRange(0, 60);
    // Seven ticks over 60 are 10 apart. They return with the range change, placed in the areas set
    // last.
    QCOMPARE(visibleTexts(element->labelGroup()),
        QStringList({"0.00 $", "10.00 $", "20.00 $", "30.00 $", "40.00 $", "50.00 $", "60.00 $"}));
}

void TestChartAxisElement::title()
{
    TSValueAxis* axis = addAxis(Qt::AlignBottom);
    axis->setRange(0, 10);
    TSChartAxisElement* element = axis->element();
    axis->setTitleText(QStringLiteral("A title far too long to fit across a grid only eighty units wide"));
    element->setAreas(QRectF(0, 110, 100, 60), QRectF(10, 0, 80, 100));
    const QString shown = element->titleItem()->toPlainText();
    QVERIFY2(shown.endsWith(QLatin1String("...")) && shown.size() < 40, qPrintable(shown));
    // The limit is the grid's width of 80, not the axis area's 100.
    QVERIFY(element->titleItem()->boundingRect().width() <= 80);
    // Centred over the grid.
    const QRectF placed = element->titleItem()->mapRectToParent(element->titleItem()->boundingRect());
    QVERIFY(std::abs(placed.center().x() - 50) <= 0.5);

    // An empty title is cleared at once.
    axis->setTitleText(QString());
    QCOMPARE(element->titleItem()->toPlainText(), QString());
}

void TestChartAxisElement::pressOnTheAxisLine()
{
    QGraphicsScene scene;
    // The scene takes over the chart, which has to go back to the test before the scene is
    // destroyed.
    scene.addItem(chart);
    TSValueAxis* axis = addAxis(Qt::AlignBottom);
    axis->setRange(0, 10);
    TSChartAxisElement* element = axis->element();
    element->setAreas(QRectF(20, 240, 460, 40), QRectF(80, 30, 370, 210));
    QSignalSpy clicks(element, &TSChartAxisElement::clicked);

    // Sent straight to the scene, which finds the item under the point itself, so no view or
    // window is needed.
    const auto press = [&scene](QPointF at) {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setScenePos(at);
        event.setButton(Qt::LeftButton);
        event.setButtons(Qt::LeftButton);
        QCoreApplication::sendEvent(&scene, &event);
    };
    // The line runs along y = 240; up to 8 below it counts.
    press(QPointF(200, 247));
    // 247 is 7 below the line and counts. The next press at 200 lies 40 above it, inside the grid,
    // and must not raise the count.
    QCOMPARE(clicks.count(), 1);
    press(QPointF(200, 200));
    QCOMPARE(clicks.count(), 1);
    // Gives the chart back, so that cleanup() deletes it and not the scene.
    scene.removeItem(chart);
}

void TestChartAxisElement::looksReachTheItems()
{
    TSValueAxis* axis = addAxis(Qt::AlignBottom);
    axis->setRange(0, 10);
    axis->setMinorTickCount(1);
    TSChartAxisElement* element = axis->element();
    // Areas come before the pens and colours, so the items already exist and each setter has to
    // reach them without another layout.
    element->setAreas(QRectF(20, 240, 460, 40), QRectF(80, 30, 370, 210));
    axis->setGridLinePen(QPen(Qt::black, 2));
    // Has to follow setGridLinePen(): the colour is changed in the pen just set, whose width of 2
    // must survive.
    axis->setGridLineColor(Qt::red);
    axis->setShadesPen(QPen(Qt::yellow, 2));
    axis->setShadesColor(Qt::blue);
    axis->setLinePen(QPen(Qt::darkCyan, 3));
    axis->setMinorGridLinePen(QPen(Qt::black, 2));
    axis->setMinorGridLineColor(Qt::magenta);
    axis->setShadesVisible(true);
    axis->setLabelsColor(Qt::darkGreen);
    axis->setGridLineVisible(false);
    const auto lines = [](QGraphicsItemGroup* group) {
        QList<QGraphicsLineItem*> result;
        for (QGraphicsItem* item : group->childItems())
            result << static_cast<QGraphicsLineItem*>(item);
        return result;
    };
    // The loops below would pass without checking anything if a group were empty.
    QVERIFY(!element->gridGroup()->childItems().isEmpty() && !element->minorGridGroup()->childItems().isEmpty());
    QVERIFY(!element->shadeGroup()->childItems().isEmpty() && !element->minorTickGroup()->childItems().isEmpty());
    // A colour keeps the pen's width.
    for (QGraphicsLineItem* line : lines(element->gridGroup()))
        QCOMPARE(line->pen(), QPen(Qt::red, 2));
    for (QGraphicsLineItem* line : lines(element->minorGridGroup()))
        QCOMPARE(line->pen(), QPen(Qt::magenta, 2));
    // The axis line, the tick marks and the minor tick marks share the one line pen.
    for (QGraphicsLineItem* line : lines(element->lineGroup()) + lines(element->minorTickGroup()))
        QCOMPARE(line->pen(), QPen(Qt::darkCyan, 3));
    for (QGraphicsItem* item : element->shadeGroup()->childItems()) {
        QCOMPARE(static_cast<QGraphicsRectItem*>(item)->brush(), QBrush(Qt::blue, Qt::SolidPattern));
        QCOMPARE(static_cast<QGraphicsRectItem*>(item)->pen(), QPen(Qt::yellow, 2));
    }
    for (QGraphicsItem* item : element->labelGroup()->childItems())
        QCOMPARE(static_cast<QGraphicsTextItem*>(item)->defaultTextColor(), QColor(Qt::darkGreen));
    QVERIFY(element->shadeGroup()->isVisible());
    QVERIFY(!element->gridGroup()->isVisible());
    axis->hide();
    QVERIFY(!element->isVisible());
    // The groups have to follow the axis, including the shades that were switched on separately.
    QVERIFY(!element->shadeGroup()->isVisible() && !element->labelGroup()->isVisible());
    axis->show();
    // Showing the axis again does not override the grid's own setting: the labels return, while
    // the grid stays hidden.
    QVERIFY(element->labelGroup()->isVisible() && !element->gridGroup()->isVisible());
}

QTEST_MAIN(TestChartAxisElement)
#include "tst_tschartaxiselement.moc"
