// The image providers: store pages served by exact id and stretched to the
// asked size; icons recoloured from the id, faded by the token mask, cached
// per id and size, and never read from outside their folder.
//
// The icons are the small hand-drawn ones of tests/data/icons, built into the
// test at the currency icons' resource folder, where the token mask is looked
// up. Each draws on a 10 x 10 grid, so at 10 x 10 pixels every shape covers
// whole pixels.

#include <QtTest>

#include <QPainter>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <memory>

#include "app/shell/ImageProviders.h"
#include "app/shell/Shadows.h"

namespace {

const QString iconFolder = QStringLiteral(":/cryptoIcons/Images/crypto/");
const QSize untouched(-7, -7);

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray squareSvg(const char* fill)
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">"
                      "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"")
           + fill + "\"/></svg>";
}

// What the SVG renderer makes of a text, on the same transparent 10 x 10
// ARGB image the provider draws on.
QImage renderReference(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, 10, 10));
    return image;
}

QString hex(QRgb p)
{
    return QStringLiteral("%1").arg(p, 8, 16, QLatin1Char('0'));
}

}  // namespace

class TestImageProviders : public QObject
{
    Q_OBJECT

private slots:
    void backupPages();
    void backupStoreChanges();
    void iconColour();
    void iconOpacity();
    void iconDefaultsToWhite();
    void tokenMask();
    void missingOrBrokenFilesAreNotCached();
    void iconsFromSeveralThreads();
    void idsStayInsideTheFolder_data();
    void idsStayInsideTheFolder();
    void blurKeepsItsWeight();
    void shadowPicture();
    void shadowIds_data();
    void shadowIds();
    void handedOverTexture();
    void backdrops();
};

void TestImageProviders::backupPages()
{
    // A 20 x 10 page, red on the left half and blue on the right.
    QImage page(20, 10, QImage::Format_ARGB32);
    page.fill(Qt::blue);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            page.setPixel(x, y, qRgb(255, 0, 0));

    QHash<QString, QImage> store{{QStringLiteral("0"), page}};
    QRecursiveMutex lock;
    BackupImageProvider provider(&store, &lock);
    QCOMPARE(provider.imageType(), QQmlImageProviderBase::Image);
    QVERIFY(provider.flags() & QQmlImageProviderBase::ForceAsynchronousImageLoading);

    // Stretched to exactly the asked size, ignoring the aspect ratio, with
    // nearest pixels; the page's own size is reported.
    QSize size = untouched;
    const QImage stretched = provider.requestImage(QStringLiteral("0"), &size, QSize(100, 50));
    QCOMPARE(size, QSize(20, 10));
    QCOMPARE(stretched.size(), QSize(100, 50));
    QCOMPARE(stretched.pixel(49, 25), qRgb(255, 0, 0));
    QCOMPARE(stretched.pixel(50, 25), qRgb(0, 0, 255));
    QCOMPARE(stretched.pixel(0, 49), qRgb(255, 0, 0));
    QCOMPARE(stretched.pixel(99, 0), qRgb(0, 0, 255));

    // No asked size (either side negative): the page as it is.
    for (const QSize asked : {QSize(), QSize(-1, -1), QSize(100, -1), QSize(-1, 50)}) {
        size = untouched;
        QCOMPARE(provider.requestImage(QStringLiteral("0"), &size, asked), page);
        QCOMPARE(size, QSize(20, 10));
    }
    QCOMPARE(provider.requestImage(QStringLiteral("0"), nullptr, QSize(4, 2)).size(), QSize(4, 2));

    // Ids are exact: an unknown one, or one differing in case or by spaces,
    // gives nothing and reports no size.
    for (const QString& id : {QStringLiteral("1"), QStringLiteral(""), QStringLiteral(" 0"), QStringLiteral("00")}) {
        size = untouched;
        QVERIFY(provider.requestImage(id, &size, QSize(100, 50)).isNull());
        QCOMPARE(size, untouched);
    }
    store.insert(QStringLiteral("Page"), page);
    QVERIFY(provider.requestImage(QStringLiteral("page"), &size, QSize()).isNull());
    QVERIFY(!provider.requestImage(QStringLiteral("Page"), &size, QSize()).isNull());
}

void TestImageProviders::backupStoreChanges()
{
    // The provider reads the store it was given, as it is at the request:
    // pages written after its creation are served, replaced ones anew.
    QHash<QString, QImage> store;
    QRecursiveMutex lock;
    BackupImageProvider provider(&store, &lock);
    QSize size = untouched;
    QVERIFY(provider.requestImage(QStringLiteral("1"), &size, QSize()).isNull());

    QImage first(3, 3, QImage::Format_ARGB32);
    first.fill(Qt::green);
    QImage second(5, 4, QImage::Format_ARGB32);
    second.fill(Qt::yellow);
    {
        QMutexLocker locker(&lock);
        store.insert(QStringLiteral("1"), first);
    }
    QCOMPARE(provider.requestImage(QStringLiteral("1"), &size, QSize()), first);
    {
        QMutexLocker locker(&lock);
        store.insert(QStringLiteral("1"), second);
    }
    QCOMPARE(provider.requestImage(QStringLiteral("1"), &size, QSize()), second);
    QCOMPARE(size, QSize(5, 4));

    // A writer holding the store's mutex keeps a request waiting until its
    // change is whole.
    QImage third(7, 7, QImage::Format_ARGB32);
    third.fill(Qt::cyan);
    lock.lock();
    QImage served;
    QThread* reader = QThread::create([&] { served = provider.requestImage(QStringLiteral("2"), nullptr, QSize()); });
    reader->start();
    QVERIFY(!reader->wait(50));  // blocked on the held mutex, not a timing assumption about speed
    store.insert(QStringLiteral("2"), third);
    lock.unlock();
    QVERIFY(reader->wait());
    delete reader;
    QCOMPARE(served, third);
}

void TestImageProviders::iconColour()
{
    CryptoImageProvider provider(iconFolder, true);
    QCOMPARE(provider.imageType(), QQmlImageProviderBase::Image);
    QCOMPARE(int(provider.flags()), 0);

    // Orange as QML writes it, with upper-case digits: the white fill and
    // stroke take it, the green square and the upper-case "#FFF" bar keep
    // their colours.
    QSize size = untouched;
    const QImage upper = provider.requestImage(QStringLiteral("copy##FFA500"), &size, QSize(10, 10));
    QCOMPARE(size, QSize(10, 10));
    QCOMPARE(upper.size(), QSize(10, 10));
    QCOMPARE(upper.format(), QImage::Format_ARGB32);
    QCOMPARE(hex(upper.pixel(2, 2)), hex(0xFFFFA500u));  // fill="#fff"
    QCOMPARE(hex(upper.pixel(7, 2)), hex(0xFF00FF00u));  // fill="#00ff00"
    QCOMPARE(hex(upper.pixel(2, 6)), hex(0xFFFFFFFFu));  // fill="#FFF"
    QCOMPARE(hex(upper.pixel(2, 8)), hex(0xFFFFA500u));  // stroke="#fff"
    QCOMPARE(hex(upper.pixel(8, 8)), hex(0xFFFFA500u));
    QCOMPARE(hex(upper.pixel(7, 6)), hex(0x00000000u));  // nothing drawn

    // The same id in lower case is the same icon: served from the cache,
    // so the size is not reported again.
    size = untouched;
    const QImage lower = provider.requestImage(QStringLiteral("copy##ffa500"), &size, QSize(10, 10));
    QCOMPARE(size, untouched);
    QCOMPARE(lower, upper);

    // Another size is another icon.
    size = untouched;
    QCOMPARE(provider.requestImage(QStringLiteral("copy##ffa500"), &size, QSize(20, 20)).size(), QSize(20, 20));
    QCOMPARE(size, QSize(20, 20));
    QCOMPARE(hex(provider.requestImage(QStringLiteral("COPY##FFA500"), &size, QSize(20, 20)).pixel(5, 5)),
             hex(0xFFFFA500u));

    // A colour name works as well.
    const QImage named = provider.requestImage(QStringLiteral("copy#red"), &size, QSize(10, 10));
    QCOMPARE(hex(named.pixel(2, 2)), hex(0xFFFF0000u));
}

void TestImageProviders::iconOpacity()
{
    // The alpha digits 80 in front of the colour: the same colour, with fill
    // and stroke opacity 128 / 255 written as 0.502. The reference is
    // copy.svg with those attributes written in by hand.
    CryptoImageProvider provider(iconFolder, false);
    QSize size = untouched;
    const QImage faded = provider.requestImage(QStringLiteral("copy##80FFA500"), &size, QSize(10, 10));
    QCOMPARE(size, QSize(10, 10));
    const QImage reference = renderReference(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">"
        "<rect x=\"0\" y=\"0\" width=\"5\" height=\"5\""
        " fill=\"#ffa500\" fill-opacity=\"0.502\" stroke-opacity=\"0.502\"/>"
        "<rect x=\"5\" y=\"0\" width=\"5\" height=\"5\" fill=\"#00ff00\"/>"
        "<rect x=\"0\" y=\"5\" width=\"5\" height=\"2\" fill=\"#FFF\"/>"
        "<path d=\"M0 8.5 H10\" fill=\"none\""
        " stroke=\"#ffa500\" fill-opacity=\"0.502\" stroke-opacity=\"0.502\" stroke-width=\"1\"/></svg>");
    QCOMPARE(faded, reference);
    // Half opacity, in the colour asked for (the renderer makes 0.502 of 255
    // into 127 or 128).
    for (const QPoint p : {QPoint(2, 2), QPoint(2, 8)}) {
        QCOMPARE(hex(faded.pixel(p) | 0xFF000000u), hex(0xFFFFA500u));
        QVERIFY2(qAbs(qAlpha(faded.pixel(p)) - 128) <= 1, qPrintable(hex(faded.pixel(p))));
    }
    // The other colours keep their full opacity: they carry no #fff.
    QCOMPARE(hex(faded.pixel(7, 2)), hex(0xFF00FF00u));
    QCOMPARE(hex(faded.pixel(2, 6)), hex(0xFFFFFFFFu));

    // Alpha 00 hides the coloured parts; an opaque alpha draws them fully.
    QCOMPARE(qAlpha(provider.requestImage(QStringLiteral("copy##00ffa500"), &size, QSize(10, 10)).pixel(2, 2)), 0);
    QCOMPARE(hex(provider.requestImage(QStringLiteral("copy##ffffa500"), &size, QSize(10, 10)).pixel(2, 2)),
             hex(0xFFFFA500u));
}

void TestImageProviders::iconDefaultsToWhite()
{
    // No "#": the white parts stay white; no asked size: 300 x 300.
    CryptoImageProvider provider(iconFolder, true);
    QSize size = untouched;
    const QImage plain = provider.requestImage(QStringLiteral("copy"), &size, QSize(10, 10));
    QCOMPARE(hex(plain.pixel(2, 2)), hex(0xFFFFFFFFu));
    QCOMPARE(hex(plain.pixel(7, 2)), hex(0xFF00FF00u));

    size = untouched;
    const QImage large = provider.requestImage(QStringLiteral("copy"), &size, QSize(-1, -1));
    QCOMPARE(size, QSize(300, 300));
    QCOMPARE(large.size(), QSize(300, 300));
    QCOMPARE(provider.requestImage(QStringLiteral("copy"), &size, QSize(40, -1)).size(), QSize(300, 300));
}

void TestImageProviders::tokenMask()
{
    CryptoImageProvider masked(iconFolder, true);
    CryptoImageProvider unmasked(iconFolder, false);
    QSize size = untouched;

    // usdt_eth in red draws usdt.svg; the mask keeps the left half and
    // clears the alpha of the right half, whose colour stays.
    const QImage token = masked.requestImage(QStringLiteral("usdt_eth##ff0000"), &size, QSize(10, 10));
    QCOMPARE(size, QSize(10, 10));
    for (int y = 0; y < 10; ++y) {
        QCOMPARE(hex(token.pixel(2, y)), hex(0xFFFF0000u));
        QCOMPARE(hex(token.pixel(8, y)), hex(0x00FF0000u));
    }

    // The provider without the mask draws the same id whole.
    const QImage whole = unmasked.requestImage(QStringLiteral("usdt_eth##ff0000"), &size, QSize(10, 10));
    QCOMPARE(hex(whole.pixel(2, 5)), hex(0xFFFF0000u));
    QCOMPARE(hex(whole.pixel(8, 5)), hex(0xFFFF0000u));

    // A coin's own icon (no "_") is not masked.
    QCOMPARE(hex(masked.requestImage(QStringLiteral("usdt##ff0000"), &size, QSize(10, 10)).pixel(8, 5)),
             hex(0xFFFF0000u));

    // The mask multiplies the alpha the colour asked for.
    const QImage faded = masked.requestImage(QStringLiteral("usdt_trx##800000ff"), &size, QSize(10, 10));
    const QImage fadedWhole = unmasked.requestImage(QStringLiteral("usdt_trx##800000ff"), &size, QSize(10, 10));
    QVERIFY(qAbs(qAlpha(fadedWhole.pixel(2, 5)) - 128) <= 1);
    QCOMPARE(hex(faded.pixel(2, 5)), hex(fadedWhole.pixel(2, 5)));
    QCOMPARE(hex(faded.pixel(8, 5)), hex(fadedWhole.pixel(8, 5) & 0x00FFFFFFu));
}

void TestImageProviders::missingOrBrokenFilesAreNotCached()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CryptoImageProvider provider(dir.path() + QLatin1Char('/'), false);
    const QString path = dir.filePath(QStringLiteral("later.svg"));

    // Missing: nothing, every time, and no size reported.
    for (int i = 0; i < 2; ++i) {
        QSize size = untouched;
        QVERIFY(provider.requestImage(QStringLiteral("later##ff0000"), &size, QSize(10, 10)).isNull());
        QCOMPARE(size, untouched);
    }
    // Not valid SVG: nothing either.
    QVERIFY(writeFile(path, "this is not an svg"));
    QSize size = untouched;
    QVERIFY(provider.requestImage(QStringLiteral("later##ff0000"), &size, QSize(10, 10)).isNull());
    QCOMPARE(size, untouched);

    // Once the file is there and sound, the same id draws it: no failure was
    // kept.
    QVERIFY(writeFile(path, squareSvg("#fff")));
    const QImage drawn = provider.requestImage(QStringLiteral("later##ff0000"), &size, QSize(10, 10));
    QCOMPARE(size, QSize(10, 10));
    QCOMPARE(hex(drawn.pixel(5, 5)), hex(0xFFFF0000u));

    // A drawn icon is kept for the run, whatever happens to its file.
    QVERIFY(QFile::remove(path));
    QCOMPARE(provider.requestImage(QStringLiteral("later##ff0000"), &size, QSize(10, 10)), drawn);
}

void TestImageProviders::iconsFromSeveralThreads()
{
    // The engine's loading threads and the GUI thread ask at once: every
    // caller gets the same picture, drawn or cached.
    CryptoImageProvider provider(iconFolder, true);
    const QStringList ids{QStringLiteral("copy##ffa500"), QStringLiteral("usdt_eth##ff0000"),
                          QStringLiteral("copy##80ffa500"), QStringLiteral("usdt##00ff00")};
    constexpr int threads = 6;
    QList<QList<QImage>> results(threads);
    QList<QThread*> workers;
    for (int t = 0; t < threads; ++t) {
        workers.append(QThread::create([&, t] {
            for (int round = 0; round < 20; ++round)
                for (const QString& id : ids)
                    results[t].append(provider.requestImage(id, nullptr, QSize(16, 16)));
        }));
        workers.last()->start();
    }
    for (QThread* worker : workers) {
        QVERIFY(worker->wait());
        delete worker;
    }
    QSize size;
    for (int i = 0; i < ids.size(); ++i) {
        const QImage expected = provider.requestImage(ids[i], &size, QSize(16, 16));
        QVERIFY(!expected.isNull());
        for (const QList<QImage>& got : results)
            for (int round = 0; round < 20; ++round)
                QCOMPARE(got[round * ids.size() + i], expected);
    }
}

void TestImageProviders::idsStayInsideTheFolder_data()
{
    QTest::addColumn<QString>("id");

    // The id comes from QML, which builds it from a ticker or an icon name.
    QTest::newRow("parent") << "../secret";
    QTest::newRow("parent with colour") << "../secret##ff0000";
    QTest::newRow("parent token") << "../secret_eth##ff0000";
    QTest::newRow("deeper") << "x/../../secret";
    QTest::newRow("absolute") << "/tmp/secret";
    QTest::newRow("backslash") << "..\\secret";
    QTest::newRow("dots only") << "..";
    QTest::newRow("empty name") << "##ff0000";
    QTest::newRow("nul") << QStringLiteral("secret") + QChar(0) + QStringLiteral("x");
    // The colour goes into the SVG text as an attribute value: nothing that
    // would close the attribute or add markup.
    QTest::newRow("colour quote") << "inside##fff\" fill-opacity=\"0";
    QTest::newRow("colour markup") << "inside#red\"/><rect width=\"10\" height=\"10\" fill=\"blue";
    QTest::newRow("colour space") << "inside#dark red";
    QTest::newRow("colour percent") << "inside#%1";
}

void TestImageProviders::idsStayInsideTheFolder()
{
    QFETCH(QString, id);

    // <tmp>/secret.svg beside the provider's folder <tmp>/icons/, which
    // holds inside.svg.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("icons")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("secret.svg")), squareSvg("#fff")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("icons/inside.svg")), squareSvg("#fff")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("icons/.svg")), squareSvg("#fff")));
    CryptoImageProvider provider(dir.filePath(QStringLiteral("icons/")), false);

    QSize size = untouched;
    QVERIFY(provider.requestImage(id, &size, QSize(10, 10)).isNull());
    QCOMPARE(size, untouched);
    // The folder's own icon is served.
    QVERIFY(!provider.requestImage(QStringLiteral("inside##ff0000"), &size, QSize(10, 10)).isNull());
}

// The blur spreads a pixel over the kernel without gaining or losing any of
// it (the weights sum to one), symmetrically, widest at the middle; with
// edges clamped a flat picture stays flat.
void TestImageProviders::blurKeepsItsWeight()
{
    QImage dot(1, 1, QImage::Format_ARGB32_Premultiplied);
    dot.setPixel(0, 0, qRgba(255, 255, 255, 255));
    const QImage spread = gaussianBlurred(dot, 8, true);
    QCOMPARE(spread.size(), QSize(17, 17));
    int sum = 0;
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x) {
            sum += qAlpha(spread.pixel(x, y));
            QCOMPARE(spread.pixel(x, y), spread.pixel(16 - x, y));
            QCOMPARE(spread.pixel(x, y), spread.pixel(y, x));
        }
    // 289 pixels each rounded: the total stays within their rounding.
    QVERIFY2(qAbs(sum - 255) <= 289 / 2, qPrintable(QString::number(sum)));
    QVERIFY(qAlpha(spread.pixel(8, 8)) > qAlpha(spread.pixel(7, 8)));
    QVERIFY(qAlpha(spread.pixel(8, 8)) > qAlpha(spread.pixel(9, 9)));

    QImage flat(30, 20, QImage::Format_ARGB32_Premultiplied);
    flat.fill(qRgba(40, 80, 120, 200));
    const QImage same = gaussianBlurred(flat, 12, false);
    QCOMPARE(same.size(), flat.size());
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            QVERIFY(qAbs(qRed(same.pixel(x, y)) - 40) <= 1 && qAbs(qAlpha(same.pixel(x, y)) - 200) <= 1);
    QCOMPARE(gaussianBlurred(flat, 0, true), flat);
}

// A white card's shadow: the blur margin on every side, nothing under the
// card itself (the card is drawn over it), the tint at the shadow's alpha,
// and the offset moving the shadow, not the cut-out.
void TestImageProviders::shadowPicture()
{
    ShadowShape card;
    card.width = 40;
    card.height = 30;
    card.corner = 6;
    card.blur = 8;
    card.colour = QColor(0, 0, 255, 128);
    card.dy = 4;
    const QImage shadow = makeShadowImage(card);
    QCOMPARE(shadow.size(), QSize(56, 46));
    QCOMPARE(shadow.format(), QImage::Format_ARGB32_Premultiplied);
    // The card covers picture pixels (8, 4) to (47, 33).
    QCOMPARE(qAlpha(shadow.pixel(28, 20)), 0);
    QCOMPARE(qAlpha(shadow.pixel(0, 0)), 0);
    const QRgb below = shadow.pixel(28, 36);
    QVERIFY(qAlpha(below) > 30 && qAlpha(below) <= 128);
    QCOMPARE(qRed(below), 0);
    QVERIFY(qAbs(qBlue(below) - qAlpha(below)) <= 1);
    // Shifted down: more shadow below the card than above it.
    QVERIFY(qAlpha(shadow.pixel(28, 38)) > qAlpha(shadow.pixel(28, 2)));
    // Left and right alike.
    for (int y = 0; y < 46; ++y)
        for (int x = 0; x < 56; ++x)
            QCOMPARE(shadow.pixel(x, y), shadow.pixel(55 - x, y));

    // A frame (no fill, a border) lets its shadow show inside.
    ShadowShape frame = card;
    frame.fillAlpha = 0;
    frame.border = 1;
    frame.borderAlpha = 1;
    frame.dy = 0;
    const QImage ring = makeShadowImage(frame);
    QVERIFY(qAlpha(ring.pixel(12, 23)) > 0);
    QCOMPARE(qAlpha(ring.pixel(8, 23)), 0);
}

void TestImageProviders::shadowIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("size");
    QTest::newRow("a button") << "69,33,16.5,0,1,0,16,#1a000000,0,4" << QSize(101, 65);
    QTest::newRow("no blur") << "10,10,0,0,1,0,0,#000000,0,0" << QSize(10, 10);
    QTest::newRow("too few parts") << "10,10,0,0,1,0,4,#000000,0" << QSize();
    QTest::newRow("not a number") << "ten,10,0,0,1,0,4,#000000,0,0" << QSize();
    QTest::newRow("no size") << "0,10,0,0,1,0,4,#000000,0,0" << QSize();
    QTest::newRow("too large") << "4097,10,0,0,1,0,4,#000000,0,0" << QSize();
    QTest::newRow("blur too large") << "10,10,0,0,1,0,65,#000000,0,0" << QSize();
    QTest::newRow("offset too large") << "10,10,0,0,1,0,4,#000000,65,0" << QSize();
    QTest::newRow("negative corner") << "10,10,-1,0,1,0,4,#000000,0,0" << QSize();
    QTest::newRow("alpha over one") << "10,10,0,0,1.5,0,4,#000000,0,0" << QSize();
    QTest::newRow("not a number alpha") << "10,10,0,0,nan,0,4,#000000,0,0" << QSize();
    QTest::newRow("no colour") << "10,10,0,0,1,0,4,nocolour,0,0" << QSize();
}

// The provider serves any id QML builds: a malformed one gives no picture.
void TestImageProviders::shadowIds()
{
    QFETCH(QString, id);
    QFETCH(QSize, size);
    ShadowImageProvider provider;
    QSize reported;
    const QImage image = provider.requestImage(id, &reported, QSize());
    QCOMPARE(image.size(), size.isValid() ? size : QSize(0, 0));
    QCOMPARE(reported, image.size());
    // The renderer asks for the same picture as a texture to keep.
    QCOMPARE(provider.imageType(), QQmlImageProviderBase::Texture);
    std::unique_ptr<QQuickTextureFactory> texture(provider.requestTexture(id, &reported, QSize()));
    QCOMPARE(bool(texture), size.isValid());
    if (texture) {
        QCOMPARE(reported, size);
        QCOMPARE(texture->textureSize(), size);
        QCOMPARE(texture->image(), image);
    }
}

// A picture handed to the renderer is let go once its texture is made:
// asked for again (a texture made anew, or its picture read), it is drawn
// again, never served empty.
void TestImageProviders::handedOverTexture()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 90000));
    QTRY_VERIFY_WITH_TIMEOUT(window.rendererInterface() && window.isSceneGraphInitialized(), 90000);

    QImage picture(8, 6, QImage::Format_ARGB32_Premultiplied);
    picture.fill(qRgba(10, 20, 30, 255));
    int redrawn = 0;
    const HandedOverTexture factory(picture, [&] {
        ++redrawn;
        return picture;
    });
    QCOMPARE(factory.textureSize(), QSize(8, 6));
    QCOMPARE(factory.textureByteCount(), 8 * 6 * 4);
    QCOMPARE(factory.image(), picture);
    QCOMPARE(redrawn, 0);
    for (int made = 1; made <= 2; ++made) {
        std::unique_ptr<QSGTexture> texture(factory.createTexture(&window));
        QVERIFY(texture);
        QCOMPARE(texture->textureSize(), QSize(8, 6));
        QCOMPARE(redrawn, made - 1);
    }
    QCOMPARE(factory.image(), picture);
    QCOMPARE(redrawn, 2);
}

// A backdrop is the picture halved and blurred, its edges continued (no
// dark rim); each showing gets an id of its own, and only the last two are
// kept.
void TestImageProviders::backdrops()
{
    QImage halves(80, 40, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            halves.setPixel(x, y, x < 40 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    BackdropStore store;
    QVERIFY(store.make(QImage(), 7).isEmpty());
    const QString first = store.make(halves, 7);
    const QString second = store.make(halves, 7);
    QVERIFY(!first.isEmpty() && first != second);
    BackupImageProvider provider(store.images(), store.lock(), false);
    QSize size;
    const QImage blurred = provider.requestImage(second, &size, QSize());
    QCOMPARE(size, QSize(40, 20));
    // Softened across the edge, untouched far from it, white to the border.
    QVERIFY(qRed(blurred.pixel(19, 10)) > 40 && qRed(blurred.pixel(20, 10)) < 215);
    QCOMPARE(qRed(blurred.pixel(0, 10)), 0);
    QCOMPARE(blurred.pixel(39, 0), qRgb(255, 255, 255));
    QVERIFY(!provider.requestImage(first, &size, QSize()).isNull());
    store.make(halves, 7);
    QVERIFY(provider.requestImage(first, &size, QSize()).isNull());
    QVERIFY(!provider.requestImage(second, &size, QSize()).isNull());
}

QTEST_MAIN(TestImageProviders)
#include "tst_imageproviders.moc"
