// Gradients: the filler's bytes against references made from the integer
// arithmetic alone (tests/data/gradients/make_gradients.py, exact Python
// integers), the colour texts QML hands in, and the turn and cut of a
// rotated gradient.

#include <QtTest>

#include <cmath>
#include <limits>

#include "app/shell/Gradient.h"

namespace {

// Pixels as the reference writes them: alpha, red, green, blue, row by row.
QByteArray argbBytes(const QImage& image)
{
    QByteArray bytes;
    bytes.reserve(image.width() * image.height() * 4);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            bytes.append(char(qAlpha(p))).append(char(qRed(p))).append(char(qGreen(p))).append(char(qBlue(p)));
        }
    }
    return bytes;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

const QString dataDir = QStringLiteral("tests/data/gradients/");

}  // namespace

class TestGradient : public QObject
{
    Q_OBJECT

private slots:
    void fillMatchesReference_data();
    void fillMatchesReference();
    void partCases();
    void colourTexts_data();
    void colourTexts();
    void rotation();
    void storeKeepsRequests();
    void roundedCorners();
};

void TestGradient::fillMatchesReference_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<uint>("from");
    QTest::addColumn<uint>("to");
    QTest::addColumn<bool>("dithered");
    QTest::addColumn<QByteArray>("sha256");

    const QByteArray list = readFile(dataDir + QStringLiteral("gradients.txt"));
    QVERIFY(!list.isEmpty());
    int row = 0;
    for (const QByteArray& line : list.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> f = line.split(' ');
        QCOMPARE(f.size(), 7);
        const QString file = f[0] == "-" ? QString() : QString::fromLatin1(f[0]);
        QTest::addRow("%d %s %sx%s", row++, f[0].constData(), f[1].constData(), f[2].constData())
            << file << f[1].toInt() << f[2].toInt() << f[3].toUInt(nullptr, 16) << f[4].toUInt(nullptr, 16)
            << (f[5] == "1") << QByteArray::fromHex(f[6]);
    }
    QVERIFY(row >= 9);
}

void TestGradient::fillMatchesReference()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(uint, from);
    QFETCH(uint, to);
    QFETCH(bool, dithered);
    QFETCH(QByteArray, sha256);

    const QImage image = fillGradient(width, height, from, to, dithered);
    QCOMPARE(image.size(), QSize(width, height));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    const QByteArray bytes = argbBytes(image);
    if (!file.isEmpty()) {
        const QByteArray expected = readFile(dataDir + file);
        QCOMPARE(expected.size(), width * height * 4);
        // Name the first differing pixel rather than dump both arrays.
        for (int i = 0; i < expected.size(); ++i) {
            if (bytes[i] != expected[i])
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) channel %3: %4, expected %5")
                                     .arg(i / 4 % width).arg(i / 4 / width).arg(i % 4)
                                     .arg(uchar(bytes[i])).arg(uchar(expected[i]))));
        }
    }
    QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(), sha256.toHex());

    // No random part: the same request gives the same bytes.
    QCOMPARE(argbBytes(fillGradient(width, height, from, to, dithered)), bytes);
}

void TestGradient::partCases()
{
    // One row holds the start colour alone.
    const QImage oneRow = makeGradientImage(100, 1, 0, QStringLiteral("#123456"), QStringLiteral("#abcdef"), true);
    QCOMPARE(oneRow.size(), QSize(100, 1));
    for (int x = 0; x < 100; ++x)
        QCOMPARE(oneRow.pixel(x, 0), 0xFF123456u);

    // Black to white over 3 rows without dithering: 0, 127, 255.
    const QImage three = makeGradientImage(5, 3, 0, QStringLiteral("black"), QStringLiteral("white"), false);
    QCOMPARE(three.size(), QSize(5, 3));
    const QRgb rows[] = {0xFF000000u, 0xFF7F7F7Fu, 0xFFFFFFFFu};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            QCOMPARE(three.pixel(x, y), rows[y]);

    // Sizes that are not positive are refused, by the filler too.
    const QString c = QStringLiteral("red");
    QVERIFY(makeGradientImage(0, 10, 0, c, c, true).isNull());
    QVERIFY(makeGradientImage(10, 0, 0, c, c, true).isNull());
    QVERIFY(makeGradientImage(-5, 10, 45, c, c, true).isNull());
    QVERIFY(makeGradientImage(10, -1, 90, c, c, false).isNull());
    QVERIFY(fillGradient(0, 3, 0xFF000000u, 0xFFFFFFFFu, false).isNull());
    QVERIFY(fillGradient(3, -3, 0xFF000000u, 0xFFFFFFFFu, true).isNull());
}

void TestGradient::colourTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<uint>("argb");

    // The forms QML writes and QColor's parser takes.
    QTest::newRow("#rgb") << "#abc" << true << 0xFFAABBCCu;
    QTest::newRow("#rrggbb") << "#1a2B3c" << true << 0xFF1A2B3Cu;
    QTest::newRow("#aarrggbb") << "#80ffa500" << true << 0x80FFA500u;
    QTest::newRow("#rrrgggbbb") << "#fff000fff" << true << 0xFFFF00FFu;
    QTest::newRow("#rrrrggggbbbb") << "#80808080ffff" << true << 0xFF8080FFu;
    QTest::newRow("svg name") << "orange" << true << 0xFFFFA500u;
    QTest::newRow("svg name 2") << "cornflowerblue" << true << 0xFF6495EDu;
    QTest::newRow("transparent") << "transparent" << true << 0x00000000u;

    for (const char* garbage : {"", "#", "#ab", "#abcd", "#12345", "#1234567", "#1234567890", "#gggggg", "#ff0000ff00",
                                "notacolour", "red;", "fill=\"red\"", "##ff0000"})
        QTest::addRow("refused %s", garbage) << QString::fromLatin1(garbage) << false << 0u;
}

void TestGradient::colourTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(uint, argb);

    const QImage image = makeGradientImage(2, 2, 0, text, text, false);
    QCOMPARE(!image.isNull(), valid);
    if (valid)
        QCOMPARE(image.pixel(1, 1), QRgb(argb));
    // Either colour alone spoils the request.
    QCOMPARE(!makeGradientImage(2, 2, 0, QStringLiteral("red"), text, false).isNull(), valid);
    QCOMPARE(!makeGradientImage(2, 2, 0, text, QStringLiteral("red"), false).isNull(), valid);
}

void TestGradient::rotation()
{
    // A quarter turn clockwise of a 40 x 20 rectangle fills its 20 x 40
    // bounding box (the reference dithered_20x40.bin) and turns it: the
    // fill's top row becomes the right column, nothing to cut.
    const QImage turned = makeGradientImage(40, 20, 90, QStringLiteral("#ff102030"), QStringLiteral("#c0f0e0d0"), true);
    QCOMPARE(turned.size(), QSize(40, 20));
    const QByteArray fill = readFile(dataDir + QStringLiteral("dithered_20x40.bin"));
    QCOMPARE(fill.size(), 20 * 40 * 4);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int i = ((39 - x) * 20 + y) * 4;  // fill pixel (y, 39 - x)
            const QRgb expected = qRgba(uchar(fill[i + 1]), uchar(fill[i + 2]), uchar(fill[i + 3]), uchar(fill[i]));
            if (turned.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("(%1, %2): %3, expected %4").arg(x).arg(y)
                                     .arg(turned.pixel(x, y), 8, 16).arg(expected, 8, 16)));
        }
    }

    // 200 x 100 turned by 90: the start colour runs down the right edge,
    // the stop colour down the left one.
    const QImage wide = makeGradientImage(200, 100, 90, QStringLiteral("black"), QStringLiteral("white"), false);
    QCOMPARE(wide.size(), QSize(200, 100));
    for (int y = 0; y < 100; ++y) {
        QCOMPARE(wide.pixel(199, y), 0xFF000000u);
        QCOMPARE(wide.pixel(0, y), 0xFFFFFFFFu);
        QCOMPARE(wide.pixel(100, y), wide.pixel(100, 0));
    }

    // A slanted turn is cut back to the asked size around the centre: the
    // centre pixel keeps the middle row's colour of the larger fill.
    const QImage slanted = makeGradientImage(101, 61, 45, QStringLiteral("black"), QStringLiteral("white"), false);
    QCOMPARE(slanted.size(), QSize(101, 61));
    const QRect box = QTransform().rotate(45).mapRect(QRect(0, 0, 101, 61));
    const QImage slantedFill = fillGradient(box.width(), box.height(), 0xFF000000u, 0xFFFFFFFFu, false);
    QVERIFY(qAbs(qRed(slanted.pixel(50, 30)) - qRed(slantedFill.pixel(box.width() / 2, box.height() / 2))) <= 2);
    // Turned clockwise, the rows run down to the right and the colour
    // changes down to the left.
    QVERIFY(qAbs(qRed(slanted.pixel(50, 30)) - qRed(slanted.pixel(55, 35))) <= 2);
    QVERIFY(qRed(slanted.pixel(45, 35)) > qRed(slanted.pixel(55, 25)) + 10);

    // A turn that is no number has no bounding box: refused, not drawn
    // from the overflowing edges of one. So is a box no image can hold.
    for (const double turn : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()})
        QVERIFY(makeGradientImage(30, 10, turn, QStringLiteral("red"), QStringLiteral("blue"), true).isNull());
    QVERIFY(makeGradientImage(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 45,
                              QStringLiteral("red"), QStringLiteral("blue"), true).isNull());
    QVERIFY(makeGradientImage(1 << 30, 1, 0, QStringLiteral("red"), QStringLiteral("blue"), true).isNull());
    // Whole turns and large angles stay ordinary turns.
    QCOMPARE(makeGradientImage(30, 10, 720, QStringLiteral("red"), QStringLiteral("blue"), true).size(), QSize(30, 10));
    QCOMPARE(makeGradientImage(30, 10, -1e12, QStringLiteral("red"), QStringLiteral("blue"), true).size(), QSize(30, 10));
}

// A panel asks for its gradient whenever it shows. The store keeps the
// latest request of each id, drawn only as the provider takes it (off the
// interface thread), each take the same bytes again; a request that makes
// no image leaves the id's request as it was.
void TestGradient::storeKeepsRequests()
{
    GradientStore store;
    const QString red = QStringLiteral("red"), blue = QStringLiteral("blue");
    const QString id = QStringLiteral("5");
    QVERIFY(store.take(id).isNull());

    struct Change {
        int width, height;
        double rotation;
        QString from, to;
        bool dithered;
        double corner;
    };
    const Change changes[] = {{40, 30, 45, red, blue, true, 0},  {41, 30, 45, red, blue, true, 0},
                              {40, 31, 45, red, blue, true, 0},  {40, 30, 46, red, blue, true, 0},
                              {40, 30, 45, blue, blue, true, 0}, {40, 30, 45, red, red, true, 0},
                              {40, 30, 45, red, blue, false, 0}, {40, 30, 45, red, blue, true, 6}};
    QImage last;
    for (const Change& c : changes) {
        QVERIFY(store.make(id, c.width, c.height, c.rotation, c.from, c.to, c.dithered, c.corner));
        const QImage drawn =
            ::roundedCorners(makeGradientImage(c.width, c.height, c.rotation, c.from, c.to, c.dithered), c.corner);
        std::function<QImage()> redraw;
        const QImage taken = store.take(id, &redraw);
        QCOMPARE(taken, drawn);
        QVERIFY(taken != last);
        QCOMPARE(store.take(id), drawn);
        QVERIFY(redraw);
        QCOMPARE(redraw(), drawn);
        last = taken;
    }
    // Another id keeps a request of its own.
    QVERIFY(store.make(QStringLiteral("6"), 10, 10, 0, red, red, false));
    QCOMPARE(store.take(id), last);
    QCOMPARE(store.take(QStringLiteral("6")).size(), QSize(10, 10));

    // Refused requests: the id's picture stays the last one asked.
    QVERIFY(!store.make(id, 0, 30, 45, red, blue, true));
    QVERIFY(!store.make(id, 40, -1, 45, red, blue, true));
    QVERIFY(!store.make(id, 40, 30, 45, QStringLiteral("no colour"), blue, true));
    QVERIFY(!store.make(id, 40, 30, 45, red, QStringLiteral("#12"), true));
    QVERIFY(!store.make(id, 40, 30, std::numeric_limits<double>::quiet_NaN(), red, blue, true));
    QVERIFY(!store.make(id, 1 << 30, 1, 0, red, blue, true));
    QVERIFY(!store.make(QStringLiteral("7"), 0, 0, 0, red, blue, true));
    QCOMPARE(store.take(id), last);
    QVERIFY(store.take(QStringLiteral("7")).isNull());
}

// The panel's rounded corners are cut into its picture: outside the curve
// transparent, on it partly covered, inside the pixels as they were (as
// premultiplied ARGB, which the renderer takes as it is).
void TestGradient::roundedCorners()
{
    const QImage square = makeGradientImage(40, 30, 0, QStringLiteral("#ff204080"), QStringLiteral("#ff80a0c0"), true);
    const QImage rounded = ::roundedCorners(square, 10);
    QCOMPARE(rounded.size(), square.size());
    QCOMPARE(rounded.format(), QImage::Format_ARGB32_Premultiplied);
    for (const QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 29), QPoint(39, 29), QPoint(1, 1)})
        QCOMPARE(qAlpha(rounded.pixel(corner)), 0);
    // On the curve, half way round the top left corner.
    const int edge = qAlpha(rounded.pixel(2, 2));
    QVERIFY2(edge > 0 && edge < 255, qPrintable(QString::number(edge)));
    for (const QPoint inside : {QPoint(20, 15), QPoint(0, 15), QPoint(20, 0), QPoint(10, 10), QPoint(39, 15)})
        QCOMPARE(rounded.pixel(inside), square.pixel(inside));
    // Held to half the shorter side: a pill, not a corner larger than the panel.
    const QImage pill = ::roundedCorners(square, 100);
    QCOMPARE(qAlpha(pill.pixel(20, 0)), qAlpha(pill.pixel(20, 29)));
    QCOMPARE(pill.pixel(20, 15), square.pixel(20, 15));
    QCOMPARE(qAlpha(pill.pixel(0, 15)) > 0, true);
    QCOMPARE(::roundedCorners(square, 0), square);
}

QTEST_MAIN(TestGradient)
#include "tst_gradient.moc"
