// How a backup ends, against the fake library, which answers the statuses
// and host backup sizes chosen here, empty backups included, which no
// device hands over through the real library: the pages a host backup
// leaves in the "backup" store, and what a refused, empty or card backup
// reports and leaves there.

#include <QQmlApplicationEngine>
#include <QQuickImageProvider>
#include <QtTest>

#include <memory>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/shell/TSApplication.h"
#include "app/shell/tests/ApplicationTestMain.h"
#include "app/shell/tests/QrTestSupport.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "devicelib/api/tarvolib.h"

using apptest::LibraryEnvironment;

namespace {

constexpr uchar kDevice = 3;

}  // namespace

class TestTSApplicationBackupsFake : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
        engine = std::make_unique<QQmlApplicationEngine>();
        app = std::make_unique<TSApplication>(lib.get(), qApp, engine.get(), nullptr, nullptr, nullptr, nullptr,
                                              nullptr);
        pages = static_cast<QQuickImageProvider*>(engine->imageProvider(QStringLiteral("backup")));
        QVERIFY(pages != nullptr);
    }

    void cleanup()
    {
        QVERIFY(apptest::NoWorkerLeft(*lib));
        fakelib::reset();
    }

    void cleanupTestCase()
    {
        app.reset();
        engine.reset();
        lib.reset();
        QVERIFY(apptest::PermitsBack());
        LibraryEnvironment::stop();
    }

    // Every backup ends with one report, made on the worker: a host backup
    // with its page count and its pages, anything else with no pages and
    // the store as it was, except an empty host backup, which is a failure
    // (it backed nothing up) and leaves no pages of an earlier one to print.
    void howBackupsEnd_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("reported");
        QTest::addColumn<int>("images");
        QTest::addColumn<QString>("store");
        const int host = TSInfo::BT_host;
        const int card = TSInfo::BT_microSD;
        QTest::newRow("host, 257 bytes: 2 pages") << host << 0x9000 << 257 << 0x9000 << 2 << "new";
        QTest::newRow("host, empty: wrong data, no pages") << host << 0x9000 << 0 << int(TSInfo::EC_WRONG_DATA) << 0
                                                           << "none";
        QTest::newRow("host, refused") << host << 0x6982 << 600 << 0x6982 << 0 << "kept";
        QTest::newRow("card") << card << 0x9000 << 0 << 0x9000 << 0 << "kept";
        QTest::newRow("card, refused") << card << 0x6982 << 0 << 0x6982 << 0 << "kept";
    }
    void howBackupsEnd()
    {
        QFETCH(int, type);
        QFETCH(int, status);
        QFETCH(int, size);
        QFETCH(int, reported);
        QFETCH(int, images);
        QFETCH(QString, store);
        const auto kind = static_cast<TSInfo::BackupTypeE>(type);

        // Pages of an earlier backup: 600 bytes, 3 pages.
        QueuedSpy finished(app.get(), &TSApplication::backupDataFinished);
        fakelib::setNeededSize("tl_Backup", 600);
        app->backup(kDevice, TSInfo::BT_host);
        QVERIFY(finished.wait());
        QCOMPARE(finished.at(0).at(3).toInt(), 3);
        QSize given;
        QList<QImage> earlier;
        for (int i = 0; i < 3; ++i)
            earlier << pages->requestImage(QString::number(i), &given, QSize());

        fakelib::setStatuses("tl_Backup", {uint16_t(status)});
        fakelib::setNeededSize("tl_Backup", uint32_t(size));
        std::atomic<bool> onWorker{false};
        QObject context;
        connect(app.get(), &TSApplication::backupDataFinished, &context,
                [&] { onWorker = QThread::currentThread() != qApp->thread(); }, Qt::DirectConnection);
        app->backup(kDevice, kind, QStringLiteral("named"));
        QVERIFY(finished.wait(2));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished.at(1), (QVariantList{QVariant::fromValue(TSInfo::ErrorCodeE(reported)),
                                               QVariant::fromValue(kDevice), QVariant::fromValue(kind), images}));
        QVERIFY(onWorker);

        QList<QImage> now;
        for (int i = 0; i < 4; ++i)
            now << pages->requestImage(QString::number(i), &given, QSize());
        if (store == QLatin1String("kept")) {
            QCOMPARE(now.mid(0, 3), earlier);
            QVERIFY(now.at(3).isNull());
        } else if (store == QLatin1String("none")) {
            for (const QImage& page : now)
                QVERIFY(page.isNull());
        } else {
            // The writer's pages of the data the fake wrote (its pattern),
            // as zbarimg reads them.
            const QByteArray data = qrtest::pattern(size);
            for (int i = 0; i < 4; ++i) {
                if (i >= images) {
                    QVERIFY(now.at(i).isNull());
                    continue;
                }
                QCOMPARE(qrtest::zbarRead(now.at(i)),
                         qrtest::craft(1, quint32(i + 1), quint32(images), qrtest::check(data), data.mid(i * 256, 256)));
            }
        }
    }

private:
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<TSApplication> app;
    QQuickImageProvider* pages = nullptr;
};

int main(int argc, char** argv)
{
    return apptest::RunApplicationTest<TestTSApplicationBackupsFake>(argc, argv);
}

#include "tst_tsapplication_backups_fake.moc"
