// A paper backup read back as a user would: the writer's QR pages saved as
// PNG files, some shown to the camera (frames made from the files), the rest
// chosen as image files, in a scrambled order with one page shown twice; the
// backup processor behind the scanner must give back the exact bytes.

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <QtTest>

#include <algorithm>
#include <random>
#include <cstring>

#include "app/shell/QRParts.h"
#include "app/shell/media/TSQRCodeFilter.h"
#include "app/shell/TSQRProcessors.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"

namespace {

// A page as the interface prints or saves it: 8 pixels a module over white,
// with a quiet zone of 4 modules.
QImage printedPage(const QImage& symbol)
{
    const int scale = 8, quiet = 4;
    QImage page((symbol.width() + 2 * quiet) * scale, (symbol.height() + 2 * quiet) * scale, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawImage(QRect(quiet * scale, quiet * scale, symbol.width() * scale, symbol.height() * scale), symbol);
    return page;
}

// A camera frame in ARGB8888 (alpha, red, green, blue bytes) of a picture.
QVideoFrame cameraFrame(const QImage& picture)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QVideoFrame frame(QVideoFrameFormat(rgba.size(), QVideoFrameFormat::Format_ARGB8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar* in = rgba.constScanLine(y);
        uchar* out = frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0);
        for (int x = 0; x < rgba.width(); ++x, in += 4, out += 4) {
            out[0] = in[3];
            out[1] = in[0];
            out[2] = in[1];
            out[3] = in[2];
        }
    }
    frame.unmap();
    return frame;
}

}  // namespace

class TestQRRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(std::max(32, pool->maxThreadCount()));
    }

    void paperBackupReadBack()
    {
        QRandomGenerator random(20261217);
        QByteArray data(3000, Qt::Uninitialized);
        for (char& byte : data)
            byte = char(random.bounded(256));

        QHash<QString, QImage> store;
        const int parts = qrparts::generateBackupParts(data, store, 1);
        QCOMPARE(parts, 12);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QStringList files;
        for (int i = 0; i < parts; ++i) {
            files.append(folder.filePath(QStringLiteral("page-%1.png").arg(i + 1)));
            QVERIFY(printedPage(store.value(QString::number(i))).save(files.last()));
        }
        std::shuffle(files.begin(), files.end(), std::mt19937(7));
        files.append(files.first());  // shown twice: ignored the second time

        TSQRBackupProcessor processor;
        QueuedSpy refused(&processor, &TSQRBackupProcessor::errorDetected);
        TSQRCodeFilter filter;
        filter.setProcessor(&processor);
        QVideoSink sink;
        filter.selectVideoSink(&sink);

        // The first half to the camera, one frame at a time, each decoded
        // before the next arrives.
        const qsizetype toCamera = files.size() / 2;
        for (qsizetype i = 0; i < toCamera; ++i) {
            sink.setVideoFrame(cameraFrame(QImage(files.at(i))));
            QVERIFY(QTest::qWaitFor([&] { return !filter.frameInFlight(); }, 90000));
            QTRY_COMPARE_WITH_TIMEOUT(processor.available().size(), int(std::min<qsizetype>(i + 1, parts)), 90000);
        }
        QVERIFY(!processor.complete());

        // The rest chosen as files.
        QueuedSpy added(&filter, &TSQRCodeFilter::imagesAdded);
        QVariantList chosen;
        for (qsizetype i = toCamera; i < files.size(); ++i)
            chosen.append(QUrl::fromLocalFile(files.at(i)).toString());
        filter.addImagesFromPath(chosen);
        QVERIFY(added.wait(int(chosen.size())));
        QVERIFY(apptest::PermitsBack());
        for (const QVariantList& call : added.calls)
            QVERIFY2(call.at(2).toBool(), qPrintable(QStringLiteral("page %1 not read").arg(call.at(0).toInt())));

        QTRY_VERIFY_WITH_TIMEOUT(processor.complete(), 90000);
        QCOMPARE(processor.size(), parts);
        QCOMPARE(processor.backupData(), data);
        QCOMPARE(refused.count(), 0);
    }
};

QTEST_MAIN(TestQRRoundTrip)
#include "tst_qrroundtrip.moc"
