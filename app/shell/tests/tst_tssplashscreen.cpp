// The splash screen draws its one message inside its rectangle, in its
// colour, wrapped and centred as its flags say. Pictures are taken with
// grab(), which paints the window as the screen would; with
// TS_SCREENSHOT_DIR set (under Xvfb, QT_QPA_PLATFORM=xcb) the program's own
// splash is also saved there as seen on the screen, for a person to look at.

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "app/shell/TSSplashScreen.h"

namespace {

// The program entry's rectangle and flags (Qt::AlignHCenter | Qt::TextWordWrap).
const QRect kEntryRect(QPoint(46, 97), QPoint(412, 136));
constexpr int kEntryFlags = 0x1004;

QPixmap blackPicture(int width = 460, int height = 180)
{
    QPixmap picture(width, height);
    picture.fill(Qt::black);
    return picture;
}

// A pixel lit by the message drawn on a black picture.
bool lit(QRgb pixel)
{
    return qRed(pixel) > 96 || qGreen(pixel) > 96 || qBlue(pixel) > 96;
}

// The bounding box of the lit pixels, and how many lie outside `inside`.
struct Ink {
    QRect box;
    int outside = 0;
    int count = 0;
};

Ink inkOf(const QImage& image, const QRect& inside, bool (*isInk)(QRgb) = lit)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isInk(image.pixel(x, y)))
                continue;
            ++ink.count;
            ink.box |= QRect(x, y, 1, 1);
            if (!inside.contains(x, y))
                ++ink.outside;
        }
    }
    return ink;
}

// The lit rows of the image, grouped into runs: one run per line of text.
QList<QPair<int, int>> textLines(const QImage& image)
{
    QList<QPair<int, int>> lines;
    int start = -1;
    for (int y = 0; y <= image.height(); ++y) {
        bool any = false;
        for (int x = 0; y < image.height() && x < image.width() && !any; ++x)
            any = lit(image.pixel(x, y));
        if (any && start < 0)
            start = y;
        if (!any && start >= 0) {
            lines.append({start, y - 1});
            start = -1;
        }
    }
    return lines;
}

QImage picture(TSSplashScreen& splash)
{
    return splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestTSSplashScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A font that every machine has, so the measures below hold.
        QFont font = QApplication::font();
        font.setPixelSize(17);
        QApplication::setFont(font);
    }

    void messageInsideItsRectangle_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("message");

        QTest::newRow("the entry's band, centred") << kEntryRect << kEntryFlags << "safe by default";
        QTest::newRow("top left corner") << QRect(10, 10, 200, 30) << int(Qt::AlignLeft | Qt::AlignTop) << "vroom vroom";
        QTest::newRow("bottom right") << QRect(250, 120, 200, 50) << int(Qt::AlignRight | Qt::AlignBottom)
                                      << "brace yourselves";
    }

    void messageInsideItsRectangle()
    {
        QFETCH(QRect, rect);
        QFETCH(int, flags);
        QFETCH(QString, message);

        TSSplashScreen splash(blackPicture());
        splash.setMessageRect(rect, flags);
        splash.showStatusMessage(message, Qt::white);
        const QImage image = picture(splash);
        QCOMPARE(image.size(), QSize(460, 180));
        const Ink ink = inkOf(image, rect);
        QVERIFY(ink.count > 50);
        QCOMPARE(ink.outside, 0);
        if (flags & Qt::AlignHCenter)
            QVERIFY2(qAbs(ink.box.center().x() - rect.center().x()) <= 3, qPrintable(QString::number(ink.box.center().x())));
        if (flags & Qt::AlignRight)
            QVERIFY(rect.right() - ink.box.right() <= 3);
        if (flags & Qt::AlignBottom)
            QVERIFY(rect.bottom() - ink.box.bottom() <= 6);
        if (flags & Qt::AlignLeft)
            QVERIFY(ink.box.left() - rect.left() <= 3);
    }

    // Too long for one line: with Qt::TextWordWrap it takes further lines
    // inside the rectangle, each centred on its own.
    void longMessageWraps()
    {
        const QRect rect(100, 20, 260, 150);
        const QString message = QStringLiteral("please insert floppy disk #5 to continue please wait rewinding tape");
        TSSplashScreen splash(blackPicture());
        splash.setMessageRect(rect, kEntryFlags);
        splash.showStatusMessage(message, Qt::white);
        const QImage image = picture(splash);

        QCOMPARE(inkOf(image, rect).outside, 0);
        const QList<QPair<int, int>> lines = textLines(image);
        QVERIFY2(lines.size() >= 3, qPrintable(QString::number(lines.size())));
        QList<int> widths;
        for (const auto& [top, bottom] : lines) {
            const QImage band = image.copy(0, top, image.width(), bottom - top + 1);
            const Ink ink = inkOf(band, QRect(rect.left(), 0, rect.width(), band.height()));
            QVERIFY2(qAbs(ink.box.center().x() - rect.center().x()) <= 3, qPrintable(QString::number(ink.box.center().x())));
            widths.append(ink.box.width());
        }
        // Centred line by line: lines of different lengths, all about the centre.
        std::sort(widths.begin(), widths.end());
        QVERIFY(widths.last() - widths.first() > 10);

        // Without the flag the same text stays on one line.
        splash.setMessageRect(rect, Qt::AlignHCenter);
        splash.showStatusMessage(message, Qt::white);
        QCOMPARE(textLines(picture(splash)).size(), 1);
    }

    // A second message replaces the first, text and colour, and is painted
    // at once.
    void secondMessageReplacesTheFirst()
    {
        TSSplashScreen splash(blackPicture());
        splash.setMessageRect(kEntryRect, kEntryFlags);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash, 90000));
        PaintCounter counter;
        splash.installEventFilter(&counter);

        splash.showStatusMessage(QStringLiteral("safe by default"), Qt::white);
        const int afterFirst = counter.paints;
        QVERIFY(afterFirst > 0);
        const Ink white = inkOf(picture(splash), kEntryRect);

        splash.showStatusMessage(QStringLiteral("vroom"), QColor(Qt::red));
        QVERIFY(counter.paints > afterFirst);
        const QImage image = picture(splash);
        const Ink red = inkOf(image, kEntryRect, [](QRgb p) { return qRed(p) > 96 && qGreen(p) < 64 && qBlue(p) < 64; });
        const Ink notRed = inkOf(image, kEntryRect, [](QRgb p) { return qGreen(p) > 96 || qBlue(p) > 96; });
        QVERIFY(red.count > 20);
        QCOMPARE(notRed.count, 0);
        // The shorter text covers less than the first did.
        QVERIFY(red.box.width() < white.box.width());
    }

    // A new rectangle is kept without a repaint and used by the next one.
    void newRectangleAtTheNextRepaint()
    {
        const QRect top(20, 10, 420, 40);
        const QRect bottom(20, 130, 420, 40);
        TSSplashScreen splash(blackPicture());
        splash.setMessageRect(top, kEntryFlags);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash, 90000));
        splash.showStatusMessage(QStringLiteral("safe by default"), Qt::white);
        QCOMPARE(inkOf(picture(splash), top).outside, 0);

        PaintCounter counter;
        splash.installEventFilter(&counter);
        splash.setMessageRect(bottom, kEntryFlags);
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);

        const Ink ink = inkOf(picture(splash), bottom);
        QVERIFY(ink.count > 50);
        QCOMPARE(ink.outside, 0);
    }

    // As the program entry shows it: its picture at half width, its band,
    // white text.
    void programSplash()
    {
        const QPixmap original(QStringLiteral(":/splash/Images/plsholdon.png"));
        QVERIFY(!original.isNull());
        const QPixmap scaled = original.scaledToWidth(int(original.width() * 0.5), Qt::FastTransformation);
        QVERIFY(scaled.width() >= kEntryRect.right() + 1 && scaled.height() >= kEntryRect.bottom() + 1);

        TSSplashScreen splash(scaled);
        splash.setMessageRect(kEntryRect, kEntryFlags);
        splash.showStatusMessage(QStringLiteral("please insert floppy disk #5 to continue"), Qt::white);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash, 90000));
        QImage image = picture(splash);

        // White text over the picture: white pixels lie in the band only.
        const Ink white = inkOf(image, kEntryRect, [](QRgb p) { return qRed(p) > 248 && qGreen(p) > 248 && qBlue(p) > 248; });
        QVERIFY(white.count > 50);
        QCOMPARE(white.outside, 0);

        const QByteArray folder = qgetenv("TS_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(folder));
            QVERIFY(image.save(QString::fromLocal8Bit(folder) + QStringLiteral("/splash-grab.png")));
            const QPixmap screen = splash.screen()->grabWindow(0);
            QVERIFY(screen.save(QString::fromLocal8Bit(folder) + QStringLiteral("/splash-screen.png")));
        }
    }
};

QTEST_MAIN(TestTSSplashScreen)
#include "tst_tssplashscreen.moc"
