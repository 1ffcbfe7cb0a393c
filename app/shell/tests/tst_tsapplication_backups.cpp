// The application object's backups, printing and file helpers against the
// real library with simulated devices: a paper backup end to end (the
// device's host backup becomes QR pages, printed to a PDF that poppler
// counts and renders, zbarimg reads each page back as its part, the scanner
// and the backup processor join them again, and a second device receives
// them as its restore), which pages a print choice prints and the margins it
// keeps, the list of the card's backups and when it is announced, the card
// commands, backup file names, files by URL, and the text encodings.
//
// Outside tools: pdfinfo, pdftoppm and pdfimages (Debian poppler-utils) and zbarimg
// (Debian zbar-tools); scripts/install-deps.sh installs them.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickImageProvider>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>
#include <QtTest>
#include <csignal>
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <string>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSDevices.h"
#include "app/models/tests/LibrarySession.h"
#include "app/shell/QRParts.h"
#include "app/shell/TSApplication.h"
#include "app/shell/media/TSQRCodeFilter.h"
#include "app/shell/TSQRProcessors.h"
#include "app/shell/tests/ApplicationTestMain.h"
#include "app/shell/tests/QrTestSupport.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"

using apptest::LibraryEnvironment;
using sim::SimReply;
using sim::SimRequest;

namespace {

using Choice = TSApplication::PrintChoice;

// The backup name "Zürich 2024" as UTF-8 bytes in Base58, as the card's
// file names carry it (Python: a Base58 encoder written from the definition).
const char* const kCardNameBase58 = "2iLt1yJMcMvnCZB4F";

// A host backup as the device hands it out: a little-endian length, the
// data, then the first four bytes of SHA-256(SHA-256(data)), hashed here by
// Qt.
QByteArray HostBlob(const QByteArray& data)
{
    QByteArray blob(4, '\0');
    qToLittleEndian(static_cast<quint32>(data.size()), blob.data());
    return blob + data + qrtest::check(data);
}

// The data a request to the device carried after its opening one, joined.
QByteArray Sent(const sim::SimDevice& device, uchar ins)
{
    QByteArray sent;
    const auto requests = device.RequestsFor(ins);
    for (size_t i = 1; i < requests.size(); ++i)
        sent.append(reinterpret_cast<const char*>(requests[i].data.data()),
                    static_cast<qsizetype>(requests[i].data.size()));
    return sent;
}

// The print dialog of these tests: prints to a PDF file on the page size
// and with the margins given (in millimetres; none: the printer's own),
// answers the choice, and notes what it was shown. A PDF printer reports
// 1200 dpi, at which the pages are painted: the tests that do not print
// backups use a small page, which paints and renders many times faster.
struct PdfDialog {
    QString file;
    QPageSize page{QPageSize::A4};
    std::optional<QMarginsF> margins;
    Choice choice{true, QPrinter::AllPages, 0, 0};
    int shown = 0;
    int firstPage = 0;
    int lastPage = 0;
    int presetFrom = 0;
    int presetTo = 0;

    TSApplication::PrintDialog dialog()
    {
        return [this](QPrinter& printer, int first, int last) {
            ++shown;
            firstPage = first;
            lastPage = last;
            presetFrom = printer.fromPage();
            presetTo = printer.toPage();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageSize(page);
            if (margins)
                printer.setPageMargins(*margins, QPageLayout::Millimeter);
            return choice;
        };
    }
};

// 60 × 80 mm.
const QPageSize kSmallPage(QSizeF(60, 80), QPageSize::Millimeter, QStringLiteral("small"), QPageSize::ExactMatch);

// Empty when the outside tools are there; else what is missing.
QString MissingTools()
{
    QStringList missing;
    for (const char* tool : {"pdfinfo", "pdftoppm", "pdfimages", "zbarimg"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            missing << QLatin1String(tool);
    if (missing.isEmpty())
        return {};
    return QStringLiteral("missing: %1 (Debian poppler-utils, zbar-tools); scripts/install-deps.sh installs them")
        .arg(missing.join(QStringLiteral(", ")));
}

// The page count pdfinfo reads; -1 when it reads none.
int PdfPages(const QString& pdf)
{
    QByteArray info;
    if (!qrtest::runTool(QStringLiteral("pdfinfo"), {pdf}, {}, &info))
        return -1;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(info));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The pages pdftoppm renders at 150 dpi, in page order, as PNG files in
// `folder`.
QStringList RenderPdf(const QString& pdf, const QString& folder)
{
    if (!qrtest::runTool(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdf,
                          QDir(folder).filePath(QStringLiteral("page"))},
                         {}, nullptr))
        return {};
    QStringList pages;
    QDir dir(folder);
    // pdftoppm pads the page numbers to one width, so the names sort.
    for (const QString& name : dir.entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name))
        pages << dir.filePath(name);
    return pages;
}

// The pixel sizes of the images embedded in a PDF, in page order, as
// pdfimages lists them.
QList<QSize> PdfImageSizes(const QString& pdf)
{
    QByteArray list;
    if (!qrtest::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}, {}, &list))
        return {};
    QList<QSize> sizes;
    // page num type width height ...; two heading lines. The images' alpha
    // masks ("smask") are left out.
    const QList<QByteArray> lines = list.split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
        if (fields.size() > 4 && fields.at(2) == "image")
            sizes << QSize(fields.at(3).toInt(), fields.at(4).toInt());
    }
    return sizes;
}

// What zbarimg reads from an image file, as raw bytes; empty for nothing.
QByteArray ZbarFile(const QString& png)
{
    QByteArray read;
    if (!qrtest::runTool(QStringLiteral("zbarimg"),
                         {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), png}, {}, &read))
        return {};
    return read;
}

// The blank border of a rendered page: the distance of the first dark pixel
// from each edge, in pixels.
QMargins DarkBounds(const QImage& page)
{
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) >= 128)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return QMargins(left, top, page.width() - 1 - right, page.height() - 1 - bottom);
}

// Millimetres at the 150 dpi pages are rendered with.
double Millimetres(int pixels)
{
    return pixels * 25.4 / 150.0;
}

}  // namespace

class TestTSApplicationBackups : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        engine = std::make_unique<QQmlApplicationEngine>();
        app = std::make_unique<TSApplication>(lib.get(), qApp, engine.get(), settings.get(), nullptr, nullptr,
                                              nullptr, nullptr);
        pages = static_cast<QQuickImageProvider*>(engine->imageProvider(QStringLiteral("backup")));
        QVERIFY(pages != nullptr);
    }

    void cleanup()
    {
        TSApplication::setPrintDialog({});
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    void cleanupTestCase()
    {
        app.reset();
        engine.reset();
        apptest::StopSession(lib, settings, devices);
    }

    // The QR import dialog opens in the pictures folder the desktop's
    // folder list names, as a file URL.
    void picturesFolder()
    {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        QFile dirs(config.filePath(QStringLiteral("user-dirs.dirs")));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder und Fotos\"\n");
        dirs.close();
        const QByteArray before = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QString folder = app->picturesFolder();
        qputenv("XDG_CONFIG_HOME", before);
        QCOMPARE(folder, QUrl::fromLocalFile(QDir::homePath() + QStringLiteral("/Bilder und Fotos")).toString());
        QVERIFY(folder.startsWith(QLatin1String("file:///")));
    }

    // A paper backup end to end: the device's host backup becomes one page
    // per part, the pages print to a PDF of as many pages, each rendered
    // page reads back as its part, the scanner and the processor join them
    // to the device's bytes, and a second device receives those bytes as
    // its restore.
    void paperBackupEndToEnd()
    {
        const QString missing = MissingTools();
        if (!missing.isEmpty())
            QFAIL(qPrintable(missing));

        QByteArray secret(700, '\0');
        for (int i = 0; i < secret.size(); ++i)
            secret[i] = char((i * 131 + 7) & 0xFF);
        const QByteArray blob = HostBlob(secret);
        std::shared_ptr<sim::SimDevice> source;
        const uchar sourceId = LibraryEnvironment::plugDevice(
            [&](sim::SimDevice& d) { d.SetReply(0x21, SimReply::Ok(blob.toStdString())); }, &source);
        QVERIFY(sourceId != 0);
        std::shared_ptr<sim::SimDevice> target;
        const uchar targetId =
            LibraryEnvironment::plugDevice([&](sim::SimDevice& d) { d.SetReply(0x22, SimReply::Ok()); }, &target);
        QVERIFY(targetId != 0);

        // The backup: what the library handed over, and the pages made of it
        // on the worker that read it.
        QueuedSpy handed(lib.get(), &TSLib::backupData);
        QueuedSpy finished(app.get(), &TSApplication::backupDataFinished);
        std::atomic<bool> onWorker{false};
        QObject context;
        connect(app.get(), &TSApplication::backupDataFinished, &context,
                [&] { onWorker = QThread::currentThread() != qApp->thread(); }, Qt::DirectConnection);
        app->backup(sourceId, TSInfo::BT_host);
        QVERIFY(finished.wait());
        QVERIFY(handed.wait());
        const QByteArray deviceBytes = handed.at(0).at(3).toByteArray();
        // The session cipher's padding stays with the data, as the library
        // keeps them.
        QVERIFY(deviceBytes.startsWith(blob));
        const int parts = int((deviceBytes.size() + 255) / 256);
        QCOMPARE(parts, 3);
        QCOMPARE(finished.at(0), (QVariantList{QVariant::fromValue(TSInfo::EC_NO_ERROR), QVariant::fromValue(sourceId),
                                               QVariant::fromValue(TSInfo::BT_host), parts}));
        QVERIFY(onWorker);

        // The interface shows the pages, grabs them into the print list and
        // prints them.
        QSize size;
        app->clearImageArray();
        for (int i = 0; i < parts; ++i) {
            const QImage page = pages->requestImage(QString::number(i), &size, QSize());
            QVERIFY(!page.isNull());
            app->appendToImageArray(QVariant::fromValue(page));
        }
        QVERIFY(pages->requestImage(QString::number(parts), &size, QSize()).isNull());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PdfDialog dialog;
        dialog.file = folder.filePath(QStringLiteral("backup.pdf"));
        TSApplication::setPrintDialog(dialog.dialog());
        QVERIFY(app->printImageArray());
        QCOMPARE(dialog.shown, 1);
        QCOMPARE(PdfPages(dialog.file), parts);

        // Each rendered page reads back as its part: the header made here
        // from the part's place and the data, the payload the data's share.
        const QStringList rendered = RenderPdf(dialog.file, folder.path());
        QCOMPARE(rendered.size(), parts);
        const QByteArray setCheck = qrtest::check(deviceBytes);
        for (int i = 0; i < parts; ++i) {
            const QByteArray payload = deviceBytes.mid(i * 256, 256);
            QCOMPARE(ZbarFile(rendered.at(i)), qrtest::craft(1, quint32(i + 1), quint32(parts), setCheck, payload));
        }

        // The scanner reads the rendered pages (last first) and the
        // processor joins them to the device's bytes.
        TSQRCodeFilter filter;
        TSQRBackupProcessor processor;
        filter.setProcessor(&processor);
        QVariantList files;
        for (int i = parts - 1; i >= 0; --i)
            files << rendered.at(i);
        QueuedSpy added(&filter, &TSQRCodeFilter::imagesAdded);
        filter.addImagesFromPath(files);
        QVERIFY(added.wait(parts));
        for (const QVariantList& call : added.calls)
            QVERIFY(call.at(2).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(processor.complete(), 90000);
        QCOMPARE(processor.backupData(), deviceBytes);

        // The second device receives them whole.
        QueuedSpy restored(app.get(), &TSApplication::restoreDataFinished);
        app->restore(targetId, TSInfo::BT_host, processor.backupData());
        QVERIFY(restored.wait());
        QCOMPARE(restored.at(0), (QVariantList{QVariant::fromValue(TSInfo::EC_NO_ERROR), QVariant::fromValue(targetId),
                                               QVariant::fromValue(TSInfo::BT_host)}));
        const auto opening = target->RequestsFor(0x22);
        QVERIFY(!opening.empty());
        QCOMPARE(opening.front().data.at(0), uint8_t(0));
        QVERIFY(Sent(*target, 0x22).startsWith(deviceBytes));
        QVERIFY(apptest::PermitsBack());
    }

    // Which images a choice prints, one per page and in order: each image
    // is the QR code of its own number, which zbarimg reads from the
    // rendered page. The dialog is offered the pages 1 to 5, preset to all.
    void printedPages_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("printed");
        const QStringList all{"image 1", "image 2", "image 3", "image 4", "image 5"};
        QTest::newRow("all pages") << int(QPrinter::AllPages) << 0 << 0 << all;
        QTest::newRow("2 to 3") << int(QPrinter::PageRange) << 2 << 3 << QStringList{"image 2", "image 3"};
        QTest::newRow("4 to 0: to the last") << int(QPrinter::PageRange) << 4 << 0
                                             << QStringList{"image 4", "image 5"};
        QTest::newRow("7 to 9: the last only") << int(QPrinter::PageRange) << 7 << 9 << QStringList{"image 5"};
        QTest::newRow("5 to 5") << int(QPrinter::PageRange) << 5 << 5 << QStringList{"image 5"};
        QTest::newRow("1 to 99") << int(QPrinter::PageRange) << 1 << 99 << all;
        QTest::newRow("4 to 2: nothing") << int(QPrinter::PageRange) << 4 << 2 << QStringList{};
        QTest::newRow("selection: the first") << int(QPrinter::Selection) << 3 << 4 << QStringList{"image 1"};
        QTest::newRow("current page: the first") << int(QPrinter::CurrentPage) << 0 << 0 << QStringList{"image 1"};
    }
    void printedPages()
    {
        QFETCH(int, range);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, printed);
        const QString missing = MissingTools();
        if (!missing.isEmpty())
            QFAIL(qPrintable(missing));

        app->clearImageArray();
        for (int i = 1; i <= 5; ++i)
            app->appendToImageArray(qrparts::textToQrImage(QStringLiteral("image %1").arg(i), QColor(Qt::black)));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PdfDialog dialog;
        dialog.page = kSmallPage;
        dialog.file = folder.filePath(QStringLiteral("pages.pdf"));
        dialog.choice = Choice{true, QPrinter::PrintRange(range), from, to};
        TSApplication::setPrintDialog(dialog.dialog());
        // Printed only when some page went to the printer.
        QCOMPARE(app->printImageArray(), !printed.isEmpty());
        QCOMPARE(dialog.shown, 1);
        QCOMPARE(dialog.firstPage, 1);
        QCOMPARE(dialog.lastPage, 5);
        QCOMPARE(dialog.presetFrom, 1);
        QCOMPARE(dialog.presetTo, 5);
        if (printed.isEmpty()) {
            QVERIFY(!QFile::exists(dialog.file));
            return;
        }
        QCOMPARE(PdfPages(dialog.file), printed.size());
        QStringList read;
        for (const QString& page : RenderPdf(dialog.file, folder.path()))
            read << QString::fromLatin1(ZbarFile(page));
        QCOMPARE(read, printed);
    }

    // One image prints alone; the print list stays after printing; nothing
    // to print shows no dialog; a dialog the user leaves prints nothing.
    void printList()
    {
        const QString missing = MissingTools();
        if (!missing.isEmpty())
            QFAIL(qPrintable(missing));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PdfDialog dialog;
        dialog.page = kSmallPage;
        TSApplication::setPrintDialog(dialog.dialog());

        dialog.file = folder.filePath(QStringLiteral("one.pdf"));
        app->print(qrparts::textToQrImage(QStringLiteral("alone"), QColor(Qt::black)));
        QCOMPARE(dialog.lastPage, 1);
        QCOMPARE(PdfPages(dialog.file), 1);

        app->clearImageArray();
        app->appendToImageArray(qrparts::textToQrImage(QStringLiteral("first"), QColor(Qt::black)));
        app->appendToImageArray(qrparts::textToQrImage(QStringLiteral("second"), QColor(Qt::black)));
        dialog.file = folder.filePath(QStringLiteral("twice-1.pdf"));
        QVERIFY(app->printImageArray());
        dialog.file = folder.filePath(QStringLiteral("twice-2.pdf"));
        QVERIFY(app->printImageArray());
        QCOMPARE(PdfPages(folder.filePath(QStringLiteral("twice-1.pdf"))), 2);
        QCOMPARE(PdfPages(folder.filePath(QStringLiteral("twice-2.pdf"))), 2);

        dialog.file = folder.filePath(QStringLiteral("left.pdf"));
        dialog.choice.accepted = false;
        // A cancelled dialog is no printed backup.
        QVERIFY(!app->printImageArray());
        QVERIFY(!QFile::exists(dialog.file));

        const int shown = dialog.shown;
        app->clearImageArray();
        QVERIFY(!app->printImageArray());
        QCOMPARE(dialog.shown, shown);
    }

    // Every margin below 10 mm prints as 10 mm, wider ones stay: read from
    // the blank border of the rendered pages. A black square fills the
    // page's width from its top; a tall black bar fills its height, centred.
    void printMargins_data()
    {
        QTest::addColumn<QMarginsF>("given");
        QTest::addColumn<QMarginsF>("printed");
        QTest::newRow("5 mm: 10 mm") << QMarginsF(5, 5, 5, 5) << QMarginsF(10, 10, 10, 10);
        QTest::newRow("15 mm stay") << QMarginsF(15, 15, 15, 15) << QMarginsF(15, 15, 15, 15);
        QTest::newRow("each on its own") << QMarginsF(5, 15, 9.5, 0) << QMarginsF(10, 15, 10, 10);
        QTest::newRow("exactly 10 mm") << QMarginsF(10, 10, 10, 10) << QMarginsF(10, 10, 10, 10);
    }
    void printMargins()
    {
        QFETCH(QMarginsF, given);
        QFETCH(QMarginsF, printed);
        const QString missing = MissingTools();
        if (!missing.isEmpty())
            QFAIL(qPrintable(missing));
        QImage square(50, 50, QImage::Format_RGB32);
        square.fill(Qt::black);
        QImage bar(10, 500, QImage::Format_RGB32);
        bar.fill(Qt::black);
        app->clearImageArray();
        app->appendToImageArray(square);
        app->appendToImageArray(bar);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PdfDialog dialog;
        dialog.page = kSmallPage;
        dialog.file = folder.filePath(QStringLiteral("margins.pdf"));
        dialog.margins = given;
        TSApplication::setPrintDialog(dialog.dialog());
        app->printImageArray();
        const QStringList rendered = RenderPdf(dialog.file, folder.path());
        QCOMPARE(rendered.size(), 2);

        // Painted at the printer's own resolution (a PDF printer's is 1200
        // dpi), each image scaled to fill the paintable width or height.
        const QList<QSize> embedded = PdfImageSizes(dialog.file);
        QCOMPARE(embedded.size(), 2);
        // (Qt reckons the paintable area in whole points.)
        const QSize paintable =
            QPageLayout(kSmallPage, QPageLayout::Portrait, printed, QPageLayout::Millimeter).paintRectPixels(1200).size();
        QVERIFY2(qAbs(embedded.at(0).width() - paintable.width()) <= 1,
                 qPrintable(QString::number(embedded.at(0).width())));
        QCOMPARE(embedded.at(0).height(), embedded.at(0).width());
        QVERIFY2(qAbs(embedded.at(1).height() - paintable.height()) <= 1,
                 qPrintable(QString::number(embedded.at(1).height())));

        // Within a pixel at 96 dpi, where the page is painted.
        const double tolerance = 25.4 / 96 + 0.2;
        const QMargins first = DarkBounds(QImage(rendered.at(0)));
        QVERIFY2(qAbs(Millimetres(first.left()) - printed.left()) < tolerance, qPrintable(QString::number(first.left())));
        QVERIFY2(qAbs(Millimetres(first.top()) - printed.top()) < tolerance, qPrintable(QString::number(first.top())));
        QVERIFY2(qAbs(Millimetres(first.right()) - printed.right()) < tolerance,
                 qPrintable(QString::number(first.right())));
        const QMargins second = DarkBounds(QImage(rendered.at(1)));
        QVERIFY2(qAbs(Millimetres(second.top()) - printed.top()) < tolerance, qPrintable(QString::number(second.top())));
        QVERIFY2(qAbs(Millimetres(second.bottom()) - printed.bottom()) < tolerance,
                 qPrintable(QString::number(second.bottom())));
        // Centred between the left and right margins.
        const double middle = (printed.left() + (kSmallPage.size(QPageSize::Millimeter).width() - printed.right())) / 2;
        const double barMiddle = Millimetres(second.left() + (QImage(rendered.at(1)).width() - second.right())) / 2;
        QVERIFY2(qAbs(barMiddle - middle) < 2 * tolerance, qPrintable(QString::number(barMiddle)));
    }

    // The card's list: announced when the names or their order change, a
    // failed scan empties it, a new device is asked for its list, no device
    // empties it without a word.
    void backupList()
    {
        const QString first = QStringLiteral("tessaro_20240517_120000_%1.bkp").arg(QLatin1String(kCardNameBase58));
        const QString second = QStringLiteral("BKP_20240601_093000.bkp");
        const auto listing = [](const QStringList& names) {
            QStringList quoted;
            for (const QString& name : names)
                quoted << QLatin1Char('"') + name + QLatin1Char('"');
            return SimReply::Ok(QStringLiteral("{\"backups\":[%1]}").arg(quoted.join(QLatin1Char(','))).toStdString());
        };
        std::shared_ptr<sim::SimDevice> device;
        const uchar id = LibraryEnvironment::plugDevice(
            [&](sim::SimDevice& d) { d.SetReply(0x23, listing({first, second})); }, &device);
        QVERIFY(id != 0);

        QSignalSpy changed(app.get(), &TSApplication::availableBackupsChanged);
        QSignalSpy done(app.get(), &TSApplication::availableBackupsDone);
        const auto scan = [&](int doneCount) {
            app->rescanBackups(id);
            return QTest::qWaitFor([&] { return done.count() >= doneCount; }, 90000);
        };
        const auto names = [&] {
            QStringList list;
            for (const QVariant& entry : app->property("availableBackups").toList())
                list << entry.toMap().value(QStringLiteral("fileName")).toString();
            return list;
        };

        QVERIFY(scan(1));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(done.at(0), (QVariantList{QVariant::fromValue(TSInfo::EC_NO_ERROR), QVariant::fromValue(id)}));
        const QVariantList entries = app->property("availableBackups").toList();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).toMap(),
                 (QVariantMap{{"name", QStringLiteral("Zürich 2024")},
                              {"time", QDateTime(QDate(2024, 5, 17), QTime(12, 0))},
                              {"fileName", first}}));
        QCOMPARE(entries.at(1).toMap().value("fileName").toString(), second);
        QCOMPARE(entries.at(1).toMap().value("name").toString(), QString());

        // The same names again: done, not changed.
        QVERIFY(scan(2));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(done.count(), 2);

        // The same names in another order: changed.
        device->SetReply(0x23, listing({second, first}));
        QVERIFY(scan(3));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(names(), (QStringList{second, first}));

        // A failed scan empties the list; a second one changes nothing.
        device->SetReply(0x23, SimReply::Status(EC_SECURITY_CONDITION_NOT_SATISFIED));
        QVERIFY(scan(4));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(done.at(3).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_SECURITY_CONDITION_NOT_SATISFIED);
        QCOMPARE(app->property("availableBackups").toList(), QVariantList());
        QVERIFY(scan(5));
        QCOMPARE(changed.count(), 3);

        // A device becomes the current one: its list is asked for.
        device->SetReply(0x23, listing({first}));
        device->ClearRequests();
        lib->setCurrentDevice(id);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 6, 90000);
        QCOMPARE(device->RequestsFor(0x23).size(), size_t(1));
        QCOMPARE(changed.count(), 4);
        QCOMPARE(names(), QStringList{first});

        // No device: the list goes, unannounced.
        lib->setCurrentDevice(255);
        QTRY_VERIFY_WITH_TIMEOUT(app->property("availableBackups").toList().isEmpty(), 90000);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 4);
        QCOMPARE(done.count(), 6);
    }

    // The card's commands as the settings pages start them: a card backup
    // ends with no pages and its list follows, a restore from the card by
    // file name, erasing with a result per name and a new scan, formatting
    // and its empty list.
    void cardCommands()
    {
        const QString kept = QStringLiteral("BKP_20240601_093000.bkp");
        std::shared_ptr<sim::SimDevice> device;
        const uchar id = LibraryEnvironment::plugDevice(
            [&](sim::SimDevice& d) {
                d.SetReply(0x21, SimReply::Ok());
                d.SetReply(0x22, SimReply::Ok());
                d.SetReply(0x23, SimReply::Ok("{\"backups\":[\"" + kept.toStdString() + "\"]}"));
                d.SetReply(0x24, SimReply::Ok());
                d.SetReply(0x25, SimReply::Ok(R"([{"name":"BKP_20240601_093000.bkp","status":0},)"
                                              R"({"name":"gone.bkp","status":1}])"));
            },
            &device);
        QVERIFY(id != 0);
        QSignalSpy done(app.get(), &TSApplication::availableBackupsDone);
        QSignalSpy changed(app.get(), &TSApplication::availableBackupsChanged);

        // A card backup: no pages, the store of pages as it was.
        QSize size;
        const QImage before = pages->requestImage(QStringLiteral("0"), &size, QSize());
        QueuedSpy finished(app.get(), &TSApplication::backupDataFinished);
        app->backup(id, TSInfo::BT_microSD, QStringLiteral("Zürich 2024"));
        QVERIFY(finished.wait());
        QCOMPARE(finished.at(0), (QVariantList{QVariant::fromValue(TSInfo::EC_NO_ERROR), QVariant::fromValue(id),
                                               QVariant::fromValue(TSInfo::BT_microSD), 0}));
        QCOMPARE(pages->requestImage(QStringLiteral("0"), &size, QSize()), before);
        QVERIFY(device->RequestsFor(0x21).back().Text().find(kCardNameBase58) != std::string::npos);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 90000);
        QCOMPARE(app->property("availableBackups").toList().size(), 1);

        // Restore from the card by file name.
        device->ClearRequests();
        QueuedSpy restored(app.get(), &TSApplication::restoreDataFinished);
        app->restoreFromSD(id, kept);
        QVERIFY(restored.wait());
        QCOMPARE(restored.at(0), (QVariantList{QVariant::fromValue(TSInfo::EC_NO_ERROR), QVariant::fromValue(id),
                                               QVariant::fromValue(TSInfo::BT_microSD)}));
        {
            const auto requests = device->RequestsFor(0x22);
            QCOMPARE(requests.size(), size_t(1));
            const QByteArray expected = QByteArray(1, '\x01') + kept.toUtf8() + QByteArray(1, '\0');
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(requests[0].data.data()), expected.size()), expected);
        }

        // Erasing: the results by name, then the card is read again.
        device->ClearRequests();
        QSignalSpy erased(app.get(), &TSApplication::backupsErased);
        const int doneBefore = int(done.count());
        app->eraseBackups(id, {kept, QStringLiteral("gone.bkp")});
        QTRY_COMPARE_WITH_TIMEOUT(erased.count(), 1, 90000);
        QCOMPARE(erased.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(erased.at(0).at(1).value<uchar>(), id);
        const QVariantMap results = erased.at(0).at(2).toMap();
        QCOMPARE(results.keys(), (QStringList{kept, QStringLiteral("gone.bkp")}));
        QCOMPARE(results.value(kept).toInt(), int(TSInfo::FOR_Success));
        QCOMPARE(results.value(QStringLiteral("gone.bkp")).toInt(), int(TSInfo::FOR_NotFound));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), doneBefore + 1, 90000);
        QCOMPARE(device->RequestsFor(0x23).size(), size_t(1));

        // Formatting, passed on; the card's list is then empty.
        QSignalSpy formatted(app.get(), &TSApplication::formatSDCardFinished);
        const int changedBefore = int(changed.count());
        app->formatSDCard(id);
        QTRY_COMPARE_WITH_TIMEOUT(formatted.count(), 1, 90000);
        QCOMPARE(formatted.at(0), (QVariantList{QVariant::fromValue(TSInfo::EC_NO_ERROR), QVariant::fromValue(id)}));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), changedBefore + 1, 90000);
        QVERIFY(app->property("availableBackups").toList().isEmpty());
    }

    // File names on the card: the date and time from fields 2 and 3, the
    // name from field 4 in Base58, the file name whole.
    void backupNameToInfo_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDateTime>("time");
        const QDateTime lastSecond(QDate(2024, 1, 31), QTime(23, 59, 59));
        QTest::newRow("date and time") << "BKP_20240131_235959.bkp" << QString() << lastSecond;
        QTest::newRow("named") << QStringLiteral("x_20240131_235959_%1.bkp").arg(QLatin1String(kCardNameBase58))
                               << QStringLiteral("Zürich 2024") << lastSecond;
        QTest::newRow("two fields") << "BKP_20240131.bkp" << QString() << QDateTime();
        QTest::newRow("name not Base58 (l is outside the alphabet)") << "BKP_20240131_235959_lll.bkp" << QString()
                                                                     << lastSecond;
        QTest::newRow("no fields") << "20240131235959" << QString() << QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59));
    }
    // A printed file is the user's alone, as an export is, whatever the
    // umask and whatever mode an earlier file of that name had.
    void printedFileIsTheUsersAlone_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::newRow("a new file") << false;
        QTest::newRow("over a file every account may read") << true;
    }
    void printedFileIsTheUsersAlone()
    {
        QFETCH(bool, earlier);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PdfDialog dialog;
        dialog.page = kSmallPage;
        dialog.file = folder.filePath(QStringLiteral("print.pdf"));
        if (earlier) {
            QFile file(dialog.file);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier pages");
            file.close();
            QVERIFY(QFile::setPermissions(dialog.file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                           | QFile::ReadOther));
        }
        TSApplication::setPrintDialog(dialog.dialog());
        app->clearImageArray();
        app->appendToImageArray(qrparts::textToQrImage(QStringLiteral("page"), QColor(Qt::black)));
        const mode_t before = umask(022);
        const bool printed = app->printImageArray();
        umask(before);
        QVERIFY(printed);
        QVERIFY(QFileInfo(dialog.file).size() > 0);
        QCOMPARE(QFile::permissions(dialog.file) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner);
    }

    // A file swapped for a link to another file of the user's between the
    // program's look at the name and its writing (another account's plant
    // in a shared folder, played by the preloaded libtsswaplink.so) is not
    // written through: the file the link names stays as it was, and the
    // export or the print is refused.
    void swappedLinkNotWrittenThrough_data()
    {
        QTest::addColumn<bool>("print");
        QTest::newRow("export") << false;
        QTest::newRow("print to file") << true;
    }
    void swappedLinkNotWrittenThrough()
    {
        QFETCH(bool, print);
        QVERIFY2(dlsym(RTLD_DEFAULT, "ts_swap_link_loaded") != nullptr, "libtsswaplink.so is not preloaded");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString victim = folder.filePath(QStringLiteral("victim.txt"));
        const QString chosen = folder.filePath(print ? QStringLiteral("print.pdf") : QStringLiteral("export.csv"));
        for (const QString& path : {victim, chosen}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the user's own");
        }
        qputenv("TS_SWAP_LINK_PATH", QFile::encodeName(chosen));
        qputenv("TS_SWAP_LINK_TO", QFile::encodeName(victim));
        bool written = false;
        if (print) {
            PdfDialog dialog;
            dialog.page = kSmallPage;
            dialog.file = chosen;
            TSApplication::setPrintDialog(dialog.dialog());
            app->clearImageArray();
            app->appendToImageArray(qrparts::textToQrImage(QStringLiteral("page"), QColor(Qt::black)));
            written = app->printImageArray();
        } else {
            written = app->writeToFile(QUrl::fromLocalFile(chosen).toString(), "exported");
        }
        qunsetenv("TS_SWAP_LINK_PATH");
        qunsetenv("TS_SWAP_LINK_TO");
        QVERIFY2(QFileInfo(chosen).isSymLink(), "the file was never swapped for a link");
        QFile file(victim);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the user's own"));
        QVERIFY(!written);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
                 (QStringList{QFileInfo(chosen).fileName(), "victim.txt"}));
    }

    void backupNameToInfo()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, name);
        QFETCH(QDateTime, time);
        const QVariantMap info = app->backupNameToInfo(fileName);
        QCOMPARE(info.keys(), (QStringList{"fileName", "name", "time"}));
        QCOMPARE(info.value("fileName").toString(), fileName);
        QCOMPARE(info.value("name").toString(), name);
        const QDateTime read = info.value("time").toDateTime();
        QCOMPARE(read.isValid(), time.isValid());
        if (time.isValid()) {
            QCOMPARE(read, time);
            QCOMPARE(read.timeSpec(), Qt::LocalTime);
        }
    }

    // Files by URL text: written whole and truncated, read back; resources
    // for reading; a plain path names no file; a file cut short is no saved
    // file.
    void files()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Zürich backup.txt"));
        const QUrl url = QUrl::fromLocalFile(path);
        const QByteArray data("\x00\x01 two lines\nand more", 22);

        QVERIFY(app->writeToFile(url.toString(), data));
        QCOMPARE(app->readFromFile(url.toString()), data);
        QCOMPARE(app->readFromFile(QString::fromLatin1(url.toEncoded())), data);
        // Truncated when written again.
        QVERIFY(app->writeToFile(QString::fromLatin1(url.toEncoded()), "short"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("short"));
        file.close();

        // A plain path names no file.
        const QString plain = folder.filePath(QStringLiteral("plain.txt"));
        QVERIFY(!app->writeToFile(plain, data));
        QVERIFY(!QFile::exists(plain));
        QVERIFY(app->readFromFile(path).isEmpty());
        QVERIFY(app->readFromFile(QString()).isEmpty());

        // Built-in resources, for reading only.
        QCOMPARE(app->readFromFile(QStringLiteral("qrc:/backups-test/hello.txt")), QByteArray("hello from qrc\n"));
        QVERIFY(!app->writeToFile(QStringLiteral("qrc:/backups-test/hello.txt"), data));
        QVERIFY(app->readFromFile(QStringLiteral("qrc:/backups-test/none.txt")).isEmpty());

        // What cannot be opened or written.
        QVERIFY(app->readFromFile(QUrl::fromLocalFile(folder.filePath("missing.txt")).toString()).isEmpty());
        QVERIFY(!app->writeToFile(QUrl::fromLocalFile(folder.filePath("no/such/folder.txt")).toString(), data));
        QVERIFY(!app->writeToFile(QStringLiteral("file:///dev/full"), data));
        // A device under the name is left in place, never renamed over.
        QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists());
        QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    }

    // A file is replaced whole or not at all: a write that fails half way
    // (here the process's file size limit) leaves the earlier file as it
    // was and no stray file beside it; a written file is the user's only.
    void filesWholeOrNothing()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("export.tsrSettings"));
        const QString url = QUrl::fromLocalFile(path).toString();
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier export");
        }
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));

        struct rlimit before {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = before;
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = app->writeToFile(url, QByteArray(64 * 1024, 'x'));
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, oldHandler);
        QVERIFY(!written);
        QCOMPARE(app->readFromFile(url), QByteArray("earlier export"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"export.tsrSettings"});

        QVERIFY(app->writeToFile(url, "new export"));
        QCOMPARE(app->readFromFile(url), QByteArray("new export"));
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        const QString fresh = folder.filePath(QStringLiteral("fresh.tsrSettings"));
        QVERIFY(app->writeToFile(QUrl::fromLocalFile(fresh).toString(), "fresh"));
        QCOMPARE(QFile::permissions(fresh) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner);
    }

    // Several files go to the platform, which saves nothing on the desktop.
    void selectAndWriteToFiles()
    {
        QSignalSpy result(app.get(), &TSApplication::selectAndWriteToFilesResult);
        app->selectAndWriteToFiles({{"a.png", QByteArray("png")}, {"b.txt", QStringLiteral("text")}});
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.at(0), (QVariantList{QStringList(), false}));
    }

    // An image as the bytes of an image file of the named format.
    void imageToFileData()
    {
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        image.setPixel(1, 1, qRgba(10, 20, 30, 255));
        const QByteArray png = app->imageToFileData(image, QStringLiteral("PNG"));
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        QCOMPARE(QImage::fromData(png).convertToFormat(QImage::Format_ARGB32), image);
        QVERIFY(app->imageToFileData(image, QStringLiteral("jpg")).startsWith("\xff\xd8\xff"));
        QVERIFY(app->imageToFileData(image, QStringLiteral("no such format")).isEmpty());
        QVERIFY(app->imageToFileData(QImage(), QStringLiteral("PNG")).isEmpty());
        QVERIFY(app->imageToFileData(QStringLiteral("not an image"), QStringLiteral("PNG")).isEmpty());
    }

    // Text to bytes and back in each encoding; the Base64 rows are RFC 4648's
    // test vectors. One-way rows go from text to bytes only.
    void textEncodings_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("both");
        QTest::newRow("hex") << int(TSInfo::TET_Hex) << "01ab" << QByteArray("\x01\xab") << true;
        QTest::newRow("hex, capitals and a blank") << int(TSInfo::TET_Hex) << "01 AB" << QByteArray("\x01\xab") << false;
        QTest::newRow("hex, nothing") << int(TSInfo::TET_Hex) << "" << QByteArray() << true;
        QTest::newRow("hex, every byte value's digits") << int(TSInfo::TET_Hex) << "00ff7f80"
                                                       << QByteArray("\x00\xff\x7f\x80", 4) << true;
        for (const auto& [plain, coded] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}})
            QTest::addRow("base64 %s", coded) << int(TSInfo::TET_Base64) << coded << QByteArray(plain) << true;
        QTest::newRow("base64, bytes above 0x7f") << int(TSInfo::TET_Base64) << "/+8=" << QByteArray("\xff\xef") << true;
        const QByteArray zurich("Z\xc3\xbcrich \xe2\x82\xac");
        QTest::newRow("utf-8") << int(TSInfo::TET_Utf8) << QStringLiteral("Zürich €") << zurich << true;
        QTest::newRow("another value: utf-8") << 7 << QStringLiteral("Zürich €") << zurich << true;
        QTest::newRow("negative value: utf-8") << -1 << QStringLiteral("Zürich €") << zurich << true;
    }
    void textEncodings()
    {
        QFETCH(int, encoding);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, both);
        const auto kind = static_cast<TSInfo::TextEncodingTypeE>(encoding);
        QCOMPARE(app->stringToArray(text, kind), bytes);
        if (both)
            QCOMPARE(app->arrayToString(bytes, kind), text);
    }

private:
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<TSApplication> app;
    QQuickImageProvider* pages = nullptr;
};

int main(int argc, char** argv)
{
    return apptest::RunApplicationTest<TestTSApplicationBackups>(argc, argv);
}

#include "tst_tsapplication_backups.moc"
