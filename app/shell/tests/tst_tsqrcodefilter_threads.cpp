// The QR scanner: camera frames made from image files in the pixel formats a
// camera delivers, fed through a QVideoSink as the video output does; image
// files one at a time and on a worker; the codes reaching the processor. The
// fixtures under data/scanner were made by make-fixtures.sh there with the
// qrencode CLI, each beside the exact bytes it encodes. The camera frame's
// hand-off, the decoding task and the image workers cross threads: built into
// the threaded set, so that it also runs under ThreadSanitizer.

#include <QCameraDevice>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <QtTest>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <semaphore>

#include "app/shell/QRProcessor.h"
#include "app/shell/media/TSQRCodeFilter.h"
#include "app/testing/PlantedRace.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/tests/data/scanner/") + name;
}

QByteArray fixtureBytes(const QString& name)
{
    QFile file(fixture(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Records what the scanner hands over, and on which thread.
class RecordingProcessor : public QRProcessor {
public:
    void onCodeDetected(QByteArray data) override
    {
        codes.append(data);
        threads.append(QThread::currentThread());
    }
    QList<QByteArray> codes;
    QList<QThread*> threads;
};

// The luminance pictures the decoding task makes; holds the first `hold`
// of them until released, with the frame still in flight. Standard
// primitives, which ThreadSanitizer sees.
struct PictureLog {
    std::mutex mutex;
    QList<QByteArray> pictures;
    QList<QSize> sizes;
    int hold = 0;
    std::counting_semaphore<> entered{0};
    std::counting_semaphore<> proceed{0};

    bool waitEntered() { return entered.try_acquire_for(std::chrono::seconds(20)); }

    TSQRCodeFilter::PictureHook hook()
    {
        return [this](const QByteArray& picture, int width, int height) {
            bool holdThis = false;
            {
                std::lock_guard<std::mutex> lock(mutex);
                pictures.append(picture);
                sizes.append(QSize(width, height));
                if (hold > 0) {
                    --hold;
                    holdThis = true;
                }
            }
            if (holdThis) {
                entered.release();
                proceed.acquire();
            }
        };
    }
    qsizetype count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return pictures.size();
    }
    QByteArray at(qsizetype i)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return pictures.at(i);
    }
    QSize sizeAt(qsizetype i)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return sizes.at(i);
    }
};

// Byte positions of alpha (-1: a filler byte the reader must ignore), red,
// green and blue in a 4-byte pixel of each packed format.
struct PackedLayout {
    int alpha, red, green, blue;
    bool premultiplied;
};

bool packedLayout(QVideoFrameFormat::PixelFormat format, PackedLayout* layout)
{
    switch (format) {
    case QVideoFrameFormat::Format_ARGB8888: *layout = {0, 1, 2, 3, false}; return true;
    case QVideoFrameFormat::Format_XRGB8888: *layout = {-1, 1, 2, 3, false}; return true;
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied: *layout = {0, 1, 2, 3, true}; return true;
    case QVideoFrameFormat::Format_BGRA8888: *layout = {3, 2, 1, 0, false}; return true;
    case QVideoFrameFormat::Format_BGRX8888: *layout = {-1, 2, 1, 0, false}; return true;
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied: *layout = {3, 2, 1, 0, true}; return true;
    case QVideoFrameFormat::Format_RGBA8888: *layout = {3, 0, 1, 2, false}; return true;
    default: return false;
    }
}

// A frame of the image in the pixel format, written as a camera would: rows
// from the bottom up when bottomToTop. YUV frames carry the image's grey
// levels as luminance and neutral chroma.
QVideoFrame makeFrame(const QImage& image, QVideoFrameFormat::PixelFormat pixelFormat, bool bottomToTop = false)
{
    QVideoFrameFormat format(image.size(), pixelFormat);
    if (bottomToTop)
        format.setScanLineDirection(QVideoFrameFormat::BottomToTop);
    QVideoFrame frame(format);
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    const int width = image.width();
    const int height = image.height();
    const auto destinationRow = [&](int plane, int y) {
        return frame.bits(plane) + qsizetype(bottomToTop ? height - 1 - y : y) * frame.bytesPerLine(plane);
    };
    PackedLayout layout{};
    if (packedLayout(pixelFormat, &layout)) {
        const QImage source = image.convertToFormat(layout.premultiplied ? QImage::Format_RGBA8888_Premultiplied
                                                                         : QImage::Format_RGBA8888);
        for (int y = 0; y < height; ++y) {
            const uchar* in = source.constScanLine(y);
            uchar* out = destinationRow(0, y);
            for (int x = 0; x < width; ++x, in += 4, out += 4) {
                out[layout.red] = in[0];
                out[layout.green] = in[1];
                out[layout.blue] = in[2];
                if (layout.alpha >= 0)
                    out[layout.alpha] = in[3];
                else
                    out[layout.red == 1 ? 0 : 3] = 0x5A;
            }
        }
    } else {
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < height; ++y)
            std::memcpy(destinationRow(0, y), grey.constScanLine(y), size_t(width));
        for (int plane = 1; plane < frame.planeCount(); ++plane)
            std::memset(frame.bits(plane), 128, size_t(frame.mappedBytes(plane)));
    }
    frame.unmap();
    return frame;
}

}  // namespace

class TestTSQRCodeFilter : public QObject {
    Q_OBJECT

    // Waits until the decoding task has put the frame in flight behind it,
    // then delivers what it emitted meanwhile.
    static bool idle(const TSQRCodeFilter& filter)
    {
        const bool done = QTest::qWaitFor([&] { return !filter.frameInFlight(); }, 90000);
        QCoreApplication::processEvents();
        return done;
    }

private slots:
    void initTestCase()
    {
        // The program raises the pool at start; every filter keeps one
        // thread of it.
        QThreadPool* pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(std::max(32, pool->maxThreadCount()));
        text = fixtureBytes("text.bin");
        binary = fixtureBytes("binary.bin");
        QVERIFY(!text.isEmpty());
        QVERIFY(binary.contains('\0'));
        QVERIFY(!QImage(fixture("text.png")).isNull());
    }

    // The pool thread of the last filter's task is back in the pool before
    // the next filter starts one, so the pool reuses it rather than making
    // another: two of its threads would update its list of idle threads
    // under Qt's own lock, which ThreadSanitizer does not see.
    void cleanup() { QThreadPool::globalInstance()->waitForDone(); }

    // White, black, green, green at half alpha, transparent; then two rows
    // that tell the direction. Every format the task converts itself gives
    // the same picture, top-down, whichever way the camera's rows run.
    void luminanceOfPixels_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("bottomToTop");
        const QList<QVideoFrameFormat::PixelFormat> formats = {
            QVideoFrameFormat::Format_ARGB8888,  QVideoFrameFormat::Format_XRGB8888,
            QVideoFrameFormat::Format_BGRA8888,  QVideoFrameFormat::Format_BGRX8888,
            QVideoFrameFormat::Format_ARGB8888_Premultiplied, QVideoFrameFormat::Format_BGRA8888_Premultiplied};
        for (QVideoFrameFormat::PixelFormat format : formats) {
            for (bool upwards : {false, true}) {
                const QByteArray name = QVideoFrameFormat::pixelFormatToString(format).toLatin1() +
                                        (upwards ? " bottom to top" : " top down");
                QTest::newRow(name.constData()) << int(format) << upwards;
            }
        }
    }
    void luminanceOfPixels()
    {
        QFETCH(int, format);
        QFETCH(bool, bottomToTop);
        QImage image(5, 3, QImage::Format_RGBA8888);
        const std::array<QRgb, 15> pixels = {
            qRgba(255, 255, 255, 255), qRgba(0, 0, 0, 255),   qRgba(0, 255, 0, 255), qRgba(0, 255, 0, 128),
            qRgba(0, 0, 0, 0),         qRgba(10, 20, 30, 255), qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 255),
            qRgba(40, 40, 40, 255),    qRgba(200, 100, 50, 255), qRgba(0, 0, 0, 255), qRgba(0, 0, 0, 255),
            qRgba(255, 255, 255, 255), qRgba(0, 0, 0, 255),   qRgba(0, 0, 0, 255)};
        for (int i = 0; i < 15; ++i)
            image.setPixel(i % 5, i / 5, pixels[size_t(i)]);
        // (306 R + 601 G + 117 B + 512) >> 10 for each pixel.
        const QByteArray expected("\xff\x00\x96\x96\x00"
                                  "\x12\x4c\x1d\x28\x7c"
                                  "\x00\x00\xff\x00\x00",
                                  15);

        TSQRCodeFilter filter;
        PictureLog log;
        filter.setPictureHook(log.hook());
        QVideoSink sink;
        filter.selectVideoSink(&sink);
        sink.setVideoFrame(makeFrame(image, QVideoFrameFormat::PixelFormat(format), bottomToTop));
        QVERIFY(idle(filter));
        QCOMPARE(log.count(), 1);
        QCOMPARE(log.sizeAt(0), QSize(5, 3));
        QCOMPARE(log.at(0).toHex(' '), expected.toHex(' '));
        QCOMPARE(filter.error(), 0);
    }

    // A QR code's picture in each format a camera delivers reaches the
    // processor once, with exactly the bytes encoded: zbar and zxing-cpp
    // both read it, and the code is delivered once.
    void decodesFramesOfEveryFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("bottomToTop");
        const QList<QVideoFrameFormat::PixelFormat> formats = {
            QVideoFrameFormat::Format_ARGB8888, QVideoFrameFormat::Format_BGRA8888,
            QVideoFrameFormat::Format_ARGB8888_Premultiplied, QVideoFrameFormat::Format_BGRA8888_Premultiplied,
            QVideoFrameFormat::Format_NV12, QVideoFrameFormat::Format_NV21, QVideoFrameFormat::Format_RGBA8888};
        for (QVideoFrameFormat::PixelFormat format : formats) {
            QTest::newRow(QVideoFrameFormat::pixelFormatToString(format).toLatin1().constData())
                << int(format) << false;
        }
        QTest::newRow("NV12 bottom to top") << int(QVideoFrameFormat::Format_NV12) << true;
        QTest::newRow("RGBA8888 bottom to top") << int(QVideoFrameFormat::Format_RGBA8888) << true;
    }
    void decodesFramesOfEveryFormat()
    {
        QFETCH(int, format);
        QFETCH(bool, bottomToTop);
        TSQRCodeFilter filter;
        RecordingProcessor processor;
        filter.setProcessor(&processor);
        QueuedSpy detected(&filter, &TSQRCodeFilter::codeDetected);
        QVideoSink sink;
        filter.selectVideoSink(&sink);
        sink.setVideoFrame(makeFrame(QImage(fixture("binary.png")), QVideoFrameFormat::PixelFormat(format), bottomToTop));
        QVERIFY(idle(filter));
        QCOMPARE(processor.codes, QList<QByteArray>{binary});
        QCOMPARE(processor.threads, QList<QThread*>{QThread::currentThread()});
        QCOMPARE(detected.count(), 1);
        QCOMPARE(filter.error(), 0);
    }

    // A format the task cannot read is reported by its number plus one and
    // decodes nothing; a frame it reads itself leaves the report; one read
    // through QImage clears it.
    void unreadableFormatReported()
    {
        TSQRCodeFilter filter;
        RecordingProcessor processor;
        filter.setProcessor(&processor);
        QueuedSpy errors(&filter, &TSQRCodeFilter::errorChanged);
        QVideoSink sink;
        filter.selectVideoSink(&sink);
        const QImage image(fixture("text.png"));

        sink.setVideoFrame(makeFrame(image, QVideoFrameFormat::Format_YUV420P));
        QVERIFY(idle(filter));
        QCOMPARE(filter.error(), 14);
        QCOMPARE(errors.count(), 1);
        QVERIFY(processor.codes.isEmpty());

        sink.setVideoFrame(makeFrame(image, QVideoFrameFormat::Format_ARGB8888));
        QVERIFY(idle(filter));
        QCOMPARE(processor.codes, QList<QByteArray>{text});
        QCOMPARE(filter.error(), 14);

        sink.setVideoFrame(makeFrame(image, QVideoFrameFormat::Format_RGBA8888));
        QVERIFY(idle(filter));
        QCOMPARE(processor.codes, (QList<QByteArray>{text, text}));
        QCOMPARE(filter.error(), 0);
        QCOMPARE(errors.count(), 2);
    }

    // A frame that arrives while one is being decoded is dropped; the next
    // one after the task is done is decoded.
    void oneFrameInFlight()
    {
        TSQRCodeFilter filter;
        RecordingProcessor processor;
        filter.setProcessor(&processor);
        PictureLog log;
        log.hold = 1;
        filter.setPictureHook(log.hook());
        QVideoSink sink;
        filter.selectVideoSink(&sink);
        const QImage textImage(fixture("text.png"));
        const QImage binaryImage(fixture("binary.png"));

        sink.setVideoFrame(makeFrame(textImage, QVideoFrameFormat::Format_BGRA8888));
        QVERIFY(log.waitEntered());
        QVERIFY(filter.frameInFlight());
        sink.setVideoFrame(makeFrame(binaryImage, QVideoFrameFormat::Format_BGRA8888));
        log.proceed.release();
        QVERIFY(idle(filter));
        QCOMPARE(processor.codes, QList<QByteArray>{text});
        QCOMPARE(log.count(), 1);

        sink.setVideoFrame(makeFrame(binaryImage, QVideoFrameFormat::Format_BGRA8888));
        QVERIFY(idle(filter));
        QCOMPARE(processor.codes, (QList<QByteArray>{text, binary}));
        QCOMPARE(log.count(), 2);
    }

    // Frames are taken but not decoded while the filter is off; the property
    // signals only a change. Only the selected sink's frames count.
    void enabledAndSink()
    {
        TSQRCodeFilter filter;
        RecordingProcessor processor;
        filter.setProcessor(&processor);
        PictureLog log;
        filter.setPictureHook(log.hook());
        QSignalSpy enabledChanges(&filter, &TSQRCodeFilter::enabledChanged);
        QVideoSink sink;
        QVideoSink other;
        filter.selectVideoSink(&sink);
        const QImage image(fixture("text.png"));

        QVERIFY(filter.enabled());
        filter.setEnabled(false);
        filter.setEnabled(false);
        QCOMPARE(enabledChanges.count(), 1);
        sink.setVideoFrame(makeFrame(image, QVideoFrameFormat::Format_ARGB8888));
        QVERIFY(idle(filter));
        QCOMPARE(log.count(), 0);
        QVERIFY(processor.codes.isEmpty());

        filter.setEnabled(true);
        QCOMPARE(enabledChanges.count(), 2);
        other.setVideoFrame(makeFrame(image, QVideoFrameFormat::Format_ARGB8888));
        QVERIFY(idle(filter));
        QCOMPARE(log.count(), 0);
        filter.selectVideoSink(&other);
        sink.setVideoFrame(makeFrame(image, QVideoFrameFormat::Format_ARGB8888));
        QVERIFY(idle(filter));
        QCOMPARE(log.count(), 0);
        other.setVideoFrame(makeFrame(image, QVideoFrameFormat::Format_ARGB8888));
        QVERIFY(idle(filter));
        QCOMPARE(log.count(), 1);
        QCOMPARE(processor.codes, QList<QByteArray>{text});

        filter.selectVideoSink(nullptr);
        other.setVideoFrame(makeFrame(image, QVideoFrameFormat::Format_ARGB8888));
        QVERIFY(idle(filter));
        QCOMPARE(log.count(), 1);
    }

    // Binary parts (a zero byte, bytes from 0x80, no UTF-8) come out of both
    // decoders as the very bytes encoded, so the code is delivered once and
    // no text conversion of it reaches the processor.
    void binaryCodeOnceFromBothDecoders()
    {
        TSQRCodeFilter filter;
        const QImage image(fixture("binary.png"));
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        QByteArray picture;
        for (int y = 0; y < grey.height(); ++y)
            picture.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());
        QCOMPARE(filter.decodeZbar(picture, grey.width(), grey.height()), QList<QByteArray>{binary});
        QCOMPARE(TSQRCodeFilter::decodeZXing(picture, grey.width(), grey.height()), QList<QByteArray>{binary});

        QSignalSpy detected(&filter, &TSQRCodeFilter::codeDetected);
        QVERIFY(filter.addImageFromPath(fixture("binary.png")));
        QCOMPARE(detected.count(), 1);
        QCOMPARE(detected.at(0).at(0).toByteArray(), binary);
    }

    // White modules on a transparent ground, seen over a dark background: a
    // transparent pixel reads as black, and the light-on-dark symbol is read
    // from the negative picture.
    void whiteOnTransparentOnDarkGround_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("ARGB premultiplied") << int(QVideoFrameFormat::Format_ARGB8888_Premultiplied);
        QTest::newRow("BGRA premultiplied") << int(QVideoFrameFormat::Format_BGRA8888_Premultiplied);
    }
    void whiteOnTransparentOnDarkGround()
    {
        QFETCH(int, format);
        TSQRCodeFilter filter;
        RecordingProcessor processor;
        filter.setProcessor(&processor);
        PictureLog log;
        filter.setPictureHook(log.hook());
        QVideoSink sink;
        filter.selectVideoSink(&sink);
        sink.setVideoFrame(makeFrame(QImage(fixture("white-on-transparent.png")), QVideoFrameFormat::PixelFormat(format)));
        QVERIFY(idle(filter));
        QCOMPARE(processor.codes, QList<QByteArray>{text});
        // The corner is ground: transparent, so black.
        QCOMPARE(log.count(), 1);
        QCOMPARE(uchar(log.at(0).at(0)), uchar(0));
    }

    // Each image file is reported in order, a file that does not load with
    // `detected` false; the codes reach the processor.
    void imagesAddedInOrder()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QImage blank(64, 64, QImage::Format_RGB32);
        blank.fill(Qt::white);
        const QString blankPath = folder.filePath("blank.png");
        QVERIFY(blank.save(blankPath));

        TSQRCodeFilter filter;
        RecordingProcessor processor;
        filter.setProcessor(&processor);
        QueuedSpy added(&filter, &TSQRCodeFilter::imagesAdded);
        filter.addImagesFromPath({fixture("text.png"), folder.filePath("missing.png"),
                                  QUrl::fromLocalFile(fixture("binary.png")), blankPath});
        QVERIFY(added.wait(4));
        QVERIFY(apptest::PermitsBack());
        QCoreApplication::processEvents();
        const QList<QVariantList> expected = {
            {0, 4, true}, {1, 4, false}, {2, 4, true}, {3, 4, false}};
        QCOMPARE(added.calls, expected);
        QCOMPARE(processor.codes, (QList<QByteArray>{text, binary}));
        QVERIFY(added.threads.at(0) == QThread::currentThread());
    }

    // One file at once, by path or URL; what does not load or holds no code
    // gives false.
    void addImageFromPath()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QImage blank(64, 64, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY(blank.save(folder.filePath("blank.png")));
        QFile::copy(fixture("text.png"), folder.filePath("text.png"));

        TSQRCodeFilter filter;
        QSignalSpy detected(&filter, &TSQRCodeFilter::codeDetected);
        QVERIFY(filter.addImageFromPath(folder.filePath("text.png")));
        QVERIFY(filter.addImageFromPath(QUrl::fromLocalFile(fixture("binary.png")).toString()));
        QVERIFY(!filter.addImageFromPath(folder.filePath("blank.png")));
        QVERIFY(!filter.addImageFromPath(folder.filePath("missing.png")));
        QVERIFY(!filter.addImageFromPath(QString()));
        QVERIFY(!filter.addImageFromPath(QStringLiteral("https://example.invalid/text.png")));
        QCOMPARE(detected.count(), 2);
        QCOMPARE(detected.at(0).at(0).toByteArray(), text);
        QCOMPARE(detected.at(1).at(0).toByteArray(), binary);
    }

    // Codes go, queued and in order, to the processor set last; setting the
    // same one again changes nothing.
    void processorSwitch()
    {
        TSQRCodeFilter filter;
        RecordingProcessor first;
        RecordingProcessor second;
        QSignalSpy changes(&filter, &TSQRCodeFilter::processorChanged);
        filter.setProcessor(&first);
        filter.setProcessor(&first);
        QCOMPARE(changes.count(), 1);
        QVERIFY(filter.processor() == &first);
        QVERIFY(filter.addImageFromPath(fixture("text.png")));
        QVERIFY(first.codes.isEmpty());  // queued, even from this thread
        QCoreApplication::processEvents();
        QCOMPARE(first.codes, QList<QByteArray>{text});

        filter.setProcessor(&second);
        QCOMPARE(changes.count(), 2);
        QVERIFY(filter.addImageFromPath(fixture("binary.png")));
        QVERIFY(filter.addImageFromPath(fixture("text.png")));
        QCoreApplication::processEvents();
        QCOMPARE(first.codes, QList<QByteArray>{text});
        QCOMPARE(second.codes, (QList<QByteArray>{binary, text}));

        filter.setProcessor(nullptr);
        QCOMPARE(changes.count(), 3);
        QVERIFY(filter.addImageFromPath(fixture("text.png")));
        QCoreApplication::processEvents();
        QCOMPARE(second.codes.size(), 2);
    }

    // The decoding task and the image workers end with the filter, even in
    // the middle of a picture; nothing of the filter is used after it is
    // gone.
    void destroyedWhileDecoding()
    {
        QVideoSink sink;
        PictureLog log;
        log.hold = 1;
        auto filter = std::make_unique<TSQRCodeFilter>();
        filter->setPictureHook(log.hook());
        filter->selectVideoSink(&sink);
        sink.setVideoFrame(makeFrame(QImage(fixture("text.png")), QVideoFrameFormat::Format_ARGB8888));
        QVERIFY(log.waitEntered());
        log.proceed.release();
        filter.reset();
        sink.setVideoFrame(makeFrame(QImage(fixture("text.png")), QVideoFrameFormat::Format_ARGB8888));

        PictureLog images;
        images.hold = 1;
        filter = std::make_unique<TSQRCodeFilter>();
        filter->setPictureHook(images.hook());
        QueuedSpy added(filter.get(), &TSQRCodeFilter::imagesAdded);
        filter->addImagesFromPath({fixture("text.png"), fixture("binary.png"), fixture("text.png")});
        QVERIFY(images.waitEntered());
        images.proceed.release();
        filter.reset();
        QVERIFY(apptest::PermitsBack());
        QCoreApplication::processEvents();
        QVERIFY(added.count() >= 1 && added.count() <= 3);
        QCOMPARE(added.at(0), (QVariantList{0, 3, true}));
    }

    // The camera format nearest in width to the preferred one, which is never
    // below 1440; the first of equals; none further than 100000 away.
    void optimalFormat_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<double>("preferred");
        QTest::addColumn<int>("index");
        const QList<int> camera = {640, 1280, 1920, 1280};
        QTest::newRow("800: at least 1440, first 1280") << camera << 800.0 << 1;
        QTest::newRow("2000: 1920") << camera << 2000.0 << 2;
        QTest::newRow("1700.9 truncated: 1920") << camera << 1700.9 << 2;
        QTest::newRow("1599.9 truncated: first 1280") << camera << 1599.9 << 1;
        QTest::newRow("NaN: as 1440") << camera << std::nan("") << 1;
        QTest::newRow("huge: none near enough") << camera << 1e300 << -1;
        QTest::newRow("no formats") << QList<int>{} << 800.0 << -1;
        QTest::newRow("too far") << QList<int>{200000} << 800.0 << -1;
        QTest::newRow("equal distance: first") << QList<int>{1340, 1540} << 1440.0 << 0;
    }
    void optimalFormat()
    {
        QFETCH(QList<int>, widths);
        QFETCH(double, preferred);
        QFETCH(int, index);
        QCOMPARE(TSQRCodeFilter::optimalFormatIndex(widths, preferred), index);
    }
    void optimalFormatOfNoDevice()
    {
        TSQRCodeFilter filter;
        QVERIFY(filter.optimalFormat(QCameraDevice(), 800).isNull());
    }

    // The race every threaded test plays on request alone
    // (app/testing/PlantedRace.h).
    void plantedRace()
    {
        if (!apptest::PlantedRaceAsked())
            QSKIP("Played on request only");
        QVERIFY(apptest::RunPlantedRace());
    }

private:
    QByteArray text;
    QByteArray binary;
};

QTEST_MAIN(TestTSQRCodeFilter)
#include "tst_tsqrcodefilter_threads.moc"
