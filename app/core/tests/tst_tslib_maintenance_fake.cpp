// Device maintenance through the gateway against the fake library, for what
// the real one cannot be made to show: that nothing starts once the gateway
// is stopping, that every PIN and password handed to the library is zeros
// afterwards in the very buffer the library read, that the firmware image
// the library reads is the worker's own copy, and the buffer rule of the
// backups with the sizes and statuses chosen here.

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include <mbedtls/platform_util.h>

#include "app/core/TSLib.h"
#include "app/core/tests/FakeGatewaySupport.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "devicelib/api/tarvolib.h"

using apptest::PermitsBack;
using apptest::StartFake;
using apptest::FreshGateway;
using apptest::EndGateway;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes BytesOf(const QByteArray& array) { return Bytes(array.cbegin(), array.cend()); }

// The last capture of the export.
fakelib::Secret LastCapture(const std::string& name)
{
    const auto all = fakelib::secrets();
    const auto it = std::find_if(all.rbegin(), all.rend(), [&](const fakelib::Secret& s) { return s.name == name; });
    return it != all.rend() ? *it : fakelib::Secret{};
}

// What the view-only password's buffer held each time the program wiped
// the region it lies in (see mbedtls_platform_zeroize below).
struct WipeLog {
    std::mutex mutex;
    std::vector<Bytes> readings;
};

WipeLog& Wipes()
{
    static WipeLog log;
    return log;
}

}  // namespace

// The program's wipes, seen from this test: the program's calls bind to this
// definition (the executable's own comes before the shared mbedcrypto's). It
// zeroes as the original does, then reads the caller buffers that the fake's
// tl_InitViewOnlyDevice captured within the wiped region, while they still
// exist: a synchronous operation frees its buffer when it returns, so they
// cannot be read after it.
extern "C" void mbedtls_platform_zeroize(void* buffer, size_t length)
{
    if (buffer == nullptr || length == 0)
        return;
    auto* bytes = static_cast<volatile unsigned char*>(buffer);
    for (size_t i = 0; i < length; ++i)
        bytes[i] = 0;
    const auto* begin = static_cast<const uint8_t*>(buffer);
    for (const fakelib::Secret& secret : fakelib::secrets()) {
        if (secret.name != "tl_InitViewOnlyDevice" || secret.size == 0)
            continue;
        if (secret.data >= begin && secret.data + secret.size <= begin + length) {
            std::lock_guard<std::mutex> lock(Wipes().mutex);
            Wipes().readings.push_back(secret.now());
        }
    }
}

// A gateway whose shut-down has begun.
class StoppingGateway : public TSLib {
public:
    void stop() { life_->stopFlag = 1; }
};

class TestTSLibMaintenanceFake : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartFake()); }

    void init() { lib = FreshGateway(); }

    void cleanup() { QVERIFY(EndGateway(lib)); }

    // Once the shut-down has begun no launcher starts a worker, calls the
    // library or emits anything.
    void nothingStartsWhenStopping()
    {
        StoppingGateway gateway;
        gateway.stop();
        std::atomic<int> emitted{0};
        const auto count = [&] { ++emitted; };
        connect(&gateway, &TSLib::firmwareUpdated, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::availableBackups, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::backupData, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::formatSDCardFinished, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::restoreData, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::backupsErased, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::globalPinEntered, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::rNGSeedReset, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::globalPinForgotten, this, count, Qt::DirectConnection);
        QByteArray image("image");
        gateway.UpdateFirmware(1, &image);
        gateway.UpdateFirmware(1);
        gateway.AvailableBackups(1);
        gateway.Backup(1, TSInfo::BT_host, QString());
        gateway.Backup(1, TSInfo::BT_microSD, QStringLiteral("card"));
        gateway.FormatSDCard(1);
        gateway.Restore(1, TSInfo::BT_host, QByteArray("data"));
        gateway.EraseBackups(1, {QStringLiteral("a.bkp")});
        gateway.EnterGlobalPin(1, QStringLiteral("1234"));
        gateway.ResetRNGSeed(1);
        gateway.ForgetGlobalPin(1);
        QCOMPARE(gateway.runningWorkerCount(), 0);
        QCOMPARE(threadLimiter().available(), kWorkerPermits);
        QCoreApplication::processEvents();
        QCOMPARE(emitted.load(), 0);
        QVERIFY(fakelib::calls().empty());
    }

    // The PIN reaches the library as its UTF-8 bytes with their 16-bit
    // length; when the worker reports, the buffer the library read holds
    // zeros, whatever the device answered. A PIN whose length does not fit
    // 16 bits is refused, never cut.
    void pinWiped_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("accepted") << QStringLiteral("Pässwort-7") << 0x9000 << 0x9000;
        QTest::newRow("wrong PIN") << QStringLiteral("Pässwort-7") << 0x63C2 << 0x63C2;
        QTest::newRow("empty: length 0") << QString() << 0x9000 << 0x9000;
        QTest::newRow("65535 bytes") << QString(65535, QLatin1Char('7')) << 0x9000 << 0x9000;
        QTest::newRow("65536 bytes: refused") << QString(65536, QLatin1Char('7')) << 0x9000 << 0x6AF0;
    }
    void pinWiped()
    {
        QFETCH(QString, pin);
        QFETCH(int, answer);
        QFETCH(int, status);
        fakelib::setStatuses("tl_EnterGlobalPin", {uint16_t(answer)});
        std::mutex mutex;
        fakelib::Secret seen;
        Bytes afterwards;
        // Runs on the worker as it reports: after the wipe, while the
        // worker still holds the buffer.
        connect(lib.get(), &TSLib::globalPinEntered, lib.get(),
                [&] {
                    std::lock_guard<std::mutex> lock(mutex);
                    seen = LastCapture("tl_EnterGlobalPin");
                    if (seen.data != nullptr)
                        afterwards = seen.now();
                },
                Qt::DirectConnection);
        QueuedSpy entered(lib.get(), &TSLib::globalPinEntered);
        lib->EnterGlobalPin(9, pin);
        QVERIFY(entered.wait());
        QCOMPARE(entered.at(0).at(0).toInt(), status);
        QCOMPARE(entered.at(0).at(1).value<uchar>(), uchar(9));

        std::lock_guard<std::mutex> lock(mutex);
        const Bytes utf8 = BytesOf(pin.toUtf8());
        if (status == 0x6AF0) {
            QCOMPARE(fakelib::callCount("tl_EnterGlobalPin"), size_t(0));
            return;
        }
        QCOMPARE(fakelib::capacities("tl_EnterGlobalPin"), std::vector<uint32_t>{uint32_t(utf8.size())});
        QCOMPARE(seen.atCall, utf8);
        QCOMPARE(afterwards, Bytes(utf8.size(), 0));
    }

    // The view-only creation hands the library the password's UTF-8 bytes
    // and wipes them before it returns.
    void viewOnlyPasswordWiped()
    {
        {
            std::lock_guard<std::mutex> lock(Wipes().mutex);
            Wipes().readings.clear();
        }
        const QString password = QStringLiteral("Schlüssel ✓ 42");
        const Bytes utf8 = BytesOf(password.toUtf8());
        uint8_t id = 0;
        QCOMPARE(lib->InitViewOnlyDevice(QStringLiteral("copy"), password, QByteArray(32, '\x5A'), &id),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(fakelib::capacities("tl_InitViewOnlyDevice"), std::vector<uint32_t>{32});
        QCOMPARE(LastCapture("tl_InitViewOnlyDevice").atCall, utf8);
        std::vector<Bytes> readings;
        {
            std::lock_guard<std::mutex> lock(Wipes().mutex);
            readings = Wipes().readings;
        }
        QVERIFY2(!readings.empty(), "the password's buffer was never wiped");
        for (const Bytes& reading : readings)
            QCOMPARE(reading, Bytes(utf8.size(), 0));

        fakelib::setStatuses("tl_InitViewOnlyDevice", {0x6AF0});
        QCOMPARE(lib->InitViewOnlyDevice(QStringLiteral("copy"), password, QByteArray(), &id),
                 TSInfo::EC_WRONG_PARAMETER_VALUE);
        fakelib::setStatuses("tl_RemoveViewOnlyDevice", {0x6A80});
        QCOMPARE(lib->RemoveViewOnlyDevice(4), TSInfo::EC_WRONG_DATA);
        QCOMPARE(fakelib::calls().back().device, uint8_t(4));
    }

    // The library reads the worker's own copy of the image: the caller's
    // array, changed right after the update started, does not reach it.
    void firmwareImageCopied()
    {
        const QByteArray original("tessaro firmware image, 48 bytes long, as given");
        QByteArray given = original;
        given.detach();
        const auto* callerBuffer = reinterpret_cast<const uint8_t*>(given.constData());
        QueuedSpy updated(lib.get(), &TSLib::firmwareUpdated);
        lib->UpdateFirmware(3, &given);
        std::fill(given.begin(), given.end(), '\xEE');
        QVERIFY(updated.wait());
        QCOMPARE(updated.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(updated.at(0).at(2).value<QByteArray*>(), &given);
        const fakelib::Secret image = LastCapture("tl_UpdateFirmware");
        QCOMPARE(image.atCall, BytesOf(original));
        // Not even the caller's buffer shared: an array over foreign bytes
        // would leave those bytes in the caller's hands.
        QVERIFY(image.data != callerBuffer);
    }

    // Without an image, or with an empty one, the library gets none and
    // fetches the firmware itself.
    void firmwareWithoutImage()
    {
        QueuedSpy updated(lib.get(), &TSLib::firmwareUpdated);
        QByteArray empty;
        lib->UpdateFirmware(3);
        lib->UpdateFirmware(3, &empty);
        QVERIFY(updated.wait(2));
        for (const fakelib::Secret& image : fakelib::secrets()) {
            QCOMPARE(image.name, std::string("tl_UpdateFirmware"));
            QVERIFY(image.data == nullptr);
        }
        QCOMPARE(fakelib::capacities("tl_UpdateFirmware"), (std::vector<uint32_t>{0, 0}));
        QList<QByteArray*> pointers;
        for (const auto& call : updated.calls)
            pointers.append(call.at(2).value<QByteArray*>());
        std::sort(pointers.begin(), pointers.end());
        QCOMPARE(pointers, (QList<QByteArray*>{nullptr, &empty}));
    }

    // A host backup larger than the first buffer costs one more call with
    // the size the library asked for, never a third; the data are exactly
    // what the library wrote back.
    void hostBackupBuffer_data()
    {
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QList<int>>("capacities");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("size");
        QTest::newRow("fits") << QList<int>{0x9000} << QList<int>{524288} << 0x9000 << 600000;
        QTest::newRow("needs 600000") << QList<int>{0x6700, 0x9000} << QList<int>{524288, 600000} << 0x9000
                                      << 600000;
        QTest::newRow("too small twice") << QList<int>{0x6700, 0x6700, 0x9000} << QList<int>{524288, 600000}
                                         << 0x6700 << 0;
        QTest::newRow("integrity check failed") << QList<int>{0x6A80} << QList<int>{524288} << 0x6A80 << 0;
    }
    void hostBackupBuffer()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(QList<int>, capacities);
        QFETCH(int, status);
        QFETCH(int, size);
        fakelib::setStatuses("tl_Backup", std::vector<uint16_t>(statuses.begin(), statuses.end()));
        fakelib::setNeededSize("tl_Backup", 600000);
        QueuedSpy backedUp(lib.get(), &TSLib::backupData);
        lib->Backup(2, TSInfo::BT_host, QString());
        QVERIFY(backedUp.wait());
        QCOMPARE(backedUp.at(0).at(0).toInt(), status);
        QCOMPARE(backedUp.at(0).at(2).value<TSInfo::BackupTypeE>(), TSInfo::BT_host);
        const QByteArray data = backedUp.at(0).at(3).toByteArray();
        const int expected = status == 0x9000 ? std::min(size, capacities.last()) : 0;
        QCOMPARE(data.size(), expected);
        for (int i = 0; i < data.size(); i += 4099)
            QCOMPARE(uint8_t(data[i]), uint8_t(i * 7 + 3));
        const auto given = fakelib::capacities("tl_Backup");
        QCOMPARE(QList<int>(given.begin(), given.end()), capacities);
        QVERIFY(PermitsBack());
        QCOMPARE(fakelib::callCount("tl_AvailableBackups"), size_t(0));
    }

    // A card backup passes its name (however long) and gets it back as its
    // data; the card's listing is read again only after a success.
    void cardBackup_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("status");
        QTest::newRow("a name") << 12 << 0x9000;
        QTest::newRow("a name longer than the buffer") << 600000 << 0x9000;
        QTest::newRow("refused") << 12 << 0x6982;
    }
    void cardBackup()
    {
        QFETCH(int, length);
        QFETCH(int, status);
        fakelib::setStatuses("tl_Backup", {uint16_t(status)});
        const QString name(length, QLatin1Char('n'));
        QueuedSpy backedUp(lib.get(), &TSLib::backupData);
        QueuedSpy listed(lib.get(), &TSLib::availableBackups);
        lib->Backup(2, TSInfo::BT_microSD, name);
        QVERIFY(backedUp.wait());
        QCOMPARE(backedUp.at(0).at(0).toInt(), status);
        QCOMPARE(backedUp.at(0).at(3).toByteArray(), status == 0x9000 ? name.toUtf8() : QByteArray());
        QCOMPARE(fakelib::capacities("tl_Backup"), std::vector<uint32_t>{uint32_t(length)});
        if (status == 0x9000) {
            QVERIFY(listed.wait());
            QCOMPARE(listed.at(0).at(1).value<uchar>(), uchar(2));
        }
        QVERIFY(PermitsBack());
        QCOMPARE(fakelib::callCount("tl_AvailableBackups"), size_t(status == 0x9000 ? 1 : 0));
    }

    // A restore passes the whole length of its data, also beyond 16 bits.
    void restoreLength()
    {
        QueuedSpy restored(lib.get(), &TSLib::restoreData);
        lib->Restore(5, TSInfo::BT_host, QByteArray(70000, '\x42'));
        QVERIFY(restored.wait());
        QCOMPARE(fakelib::capacities("tl_Restore"), std::vector<uint32_t>{70000});
    }

    // The entries the library returned come with a failure too.
    void erasedWithFailure()
    {
        fakelib::setStatuses("tl_EraseBackups", {0x6581});
        QueuedSpy erased(lib.get(), &TSLib::backupsErased);
        lib->EraseBackups(6, {QStringLiteral("a.bkp"), QStringLiteral("b.bkp"), QStringLiteral("c.bkp")});
        QVERIFY(erased.wait());
        QCOMPARE(erased.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_MEMORY_FAILURE);
        using Erased = QHash<QString, TSInfo::FileOperationResultE>;
        QCOMPARE(erased.at(0).at(2).value<Erased>(),
                 (Erased{{QStringLiteral("a.bkp"), TSInfo::FOR_Success},
                         {QStringLiteral("b.bkp"), TSInfo::FOR_NotFound},
                         {QStringLiteral("c.bkp"), TSInfo::FOR_WriteError}}));
    }

private:
    std::unique_ptr<TSLib> lib;
};

QTEST_MAIN(TestTSLibMaintenanceFake)
#include "tst_tslib_maintenance_fake.moc"
