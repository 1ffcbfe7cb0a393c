// Device maintenance through the gateway against the real library, with
// simulated devices: backups to the host and to the card and back, the
// card's listing, erasing and formatting, the global PIN and the random seed,
// view-only devices made and removed, and a firmware upload whose image the
// caller drops as soon as the update has started.
//
// Secrets reach a protocol 1.2 device only as Base58(SHA-256(Base58(UTF-8
// bytes))); the hashes and Base58 texts below were computed with Python's
// hashlib and a Base58 encoder written from the definition, independently
// of the library's codecs.

#include <QtTest>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/QueuedSpy.h"
#include "devicelib/api/tarvolib.h"
#include "devicelib/device/simulator/SimDevice.h"

using apptest::LibraryEnvironment;
using apptest::NoWorkerLeft;
using apptest::PermitsBack;
using sim::SimReply;
using sim::SimRequest;

namespace {

using Infos = QList<TSLib::bkpInfoS>;
using Erased = QHash<QString, TSInfo::FileOperationResultE>;

// A host backup as the device hands it out: a little-endian length, the
// data, then the first four bytes of SHA-256(SHA-256(data)) (made with
// Python's hashlib for the 46 bytes of text).
const char* const kHostBackupHex =
    "2e0000005465737361726f20686f7374206261636b75703a2074687265652077616c6c6574732c206f6e6520646576696365be9f1894";

// The backup name "Zürich 2024" as UTF-8 bytes in Base58, as the card's
// file names carry it.
const char* const kCardNameBase58 = "2iLt1yJMcMvnCZB4F";

// PIN "Pässwort-7" (UTF-8): Base58 "M2bX2QG5aJeAFRx", hashed as the device sees it.
const char* const kPinHash = "3m2hxrNC8557RUqJo7YyQqaE56wXUmgB4FgwRbXHaXh3";
// The device's own "wrong PIN, two tries left".
constexpr uint16_t kWrongPin = 0x63C2;

rapidjson::Document Json(const SimRequest& request)
{
    rapidjson::Document json;
    json.Parse(request.Text().c_str());
    return json;
}

QString Member(const rapidjson::Document& json, const char* name)
{
    if (!json.IsObject() || !json.HasMember(name) || !json[name].IsString())
        return QStringLiteral("<missing>");
    return QString::fromUtf8(json[name].GetString());
}

// The firmware upload requests after the empty opening one, joined, without
// the cipher's padding.
QByteArray Uploaded(const sim::SimDevice& device, qsizetype length)
{
    QByteArray image;
    const auto requests = device.RequestsFor(0x20);
    for (size_t i = 1; i < requests.size() && image.size() < length; ++i) {
        const auto& data = requests[i].data;
        const qsizetype take = std::min<qsizetype>(length - image.size(), static_cast<qsizetype>(data.size()));
        image.append(reinterpret_cast<const char*>(data.data()), take);
    }
    return image;
}

}  // namespace

class TestTSLibMaintenance : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
    }

    void cleanupTestCase()
    {
        lib.reset();
        LibraryEnvironment::stop();
    }

    // File names of the card's backups: prefix_yyyyMMdd_hhmmss, optionally
    // _ and the name in Base58, optionally an extension.
    void backupNameToInfo_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDateTime>("time");
        const QDateTime lastSecond(QDate(2024, 1, 31), QTime(23, 59, 59));
        const QDateTime noon(QDate(2024, 1, 31), QTime(12, 0));
        QTest::newRow("no name") << "BKP_20240131_235959.bkp" << QString() << lastSecond;
        QTest::newRow("name in Base58") << QStringLiteral("tessaro_20240131_120000_%1.bkp").arg(kCardNameBase58)
                                        << QStringLiteral("Zürich 2024") << noon;
        QTest::newRow("name not Base58 (0 is outside the alphabet)") << "BKP_20240131_120000_n0tB58.bkp" << QString()
                                                                     << noon;
        // "x" is digit 55 of the alphabet: the one byte 0x37, "7".
        QTest::newRow("only the fourth field is the name") << "A_20240131_120000_x_y.bkp" << QStringLiteral("7")
                                                           << noon;
        QTest::newRow("no underscore") << "backup.bkp" << QString() << QDateTime();
        QTest::newRow("two fields") << "BKP_20240131.bkp" << QString() << QDateTime();
        QTest::newRow("time of four digits") << "tessaro_20240517_1200.bkp" << QString() << QDateTime();
        QTest::newRow("no extension") << "BKP_20240131_235959" << QString() << lastSecond;
        QTest::newRow("empty name field") << "BKP_20240131_120000_.bkp" << QString() << noon;
    }
    void backupNameToInfo()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, name);
        QFETCH(QDateTime, time);
        const TSLib::bkpInfoS info = lib->backupNameToInfo(fileName);
        QCOMPARE(info.fileName, fileName);
        QCOMPARE(info.name, name);
        QCOMPARE(info.time.isValid(), time.isValid());
        if (time.isValid()) {
            QCOMPARE(info.time, time);
            QCOMPARE(info.time.timeSpec(), Qt::LocalTime);
        }
    }

    // A backup to the host and back, one to the card and back, the card's
    // listing, erasing and formatting, as the application object drives
    // them.
    void backups()
    {
        const QByteArray hostBackup = QByteArray::fromHex(kHostBackupHex);
        const QString cardFile = QStringLiteral("tessaro_20240517_120000_%1.bkp").arg(kCardNameBase58);
        std::shared_ptr<sim::SimDevice> device;
        const uint8_t id = LibraryEnvironment::plugDevice(
            [&](sim::SimDevice& d) {
                d.SetHandler(0x21, [hostBackup](const SimRequest& r) {
                    if (Member(Json(r), "type") == QStringLiteral("host"))
                        return SimReply::Ok(hostBackup.toStdString());
                    return SimReply::Ok();
                });
                d.SetReply(0x22, SimReply::Ok());
                d.SetReply(0x23, SimReply::Ok(R"({"backups":[")" + cardFile.toStdString()
                                              + R"(","BKP_20240601_093000.bkp"]})"));
                d.SetReply(0x24, SimReply::Pending(2, SimReply::Ok()));
                d.SetReply(0x25, SimReply::Ok(R"([{"name":"BKP_20240601_093000.bkp","status":0},)"
                                              R"({"name":"gone.bkp","status":1}])"));
            },
            &device);
        QVERIFY(id != 0);

        // Which worker each listing came from.
        std::mutex mutex;
        QStringList listingWorkers;
        QObject context;
        connect(lib.get(), &TSLib::availableBackups, &context,
                [&] {
                    std::lock_guard<std::mutex> lock(mutex);
                    listingWorkers.append(QThread::currentThread()->objectName());
                },
                Qt::DirectConnection);

        // To the host: the backup's data come back whole (the session
        // cipher's space padding included, as the library keeps them).
        QueuedSpy backedUp(lib.get(), &TSLib::backupData);
        QueuedSpy listed(lib.get(), &TSLib::availableBackups);
        lib->Backup(id, TSInfo::BT_host, QString());
        QVERIFY(backedUp.wait());
        QCOMPARE(backedUp.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(backedUp.at(0).at(1).value<uchar>(), id);
        QCOMPARE(backedUp.at(0).at(2).value<TSInfo::BackupTypeE>(), TSInfo::BT_host);
        const QByteArray data = backedUp.at(0).at(3).toByteArray();
        QVERIFY(data.startsWith(hostBackup));
        QCOMPARE(data.size() % 16, 0);
        QCOMPARE(data.mid(hostBackup.size()), QByteArray(data.size() - hostBackup.size(), ' '));
        QCOMPARE(Member(Json(device->RequestsFor(0x21).back()), "type"), QStringLiteral("host"));

        // Back from the host: the data as they were kept.
        QueuedSpy restored(lib.get(), &TSLib::restoreData);
        device->ClearRequests();
        lib->Restore(id, TSInfo::BT_host, data);
        QVERIFY(restored.wait());
        QCOMPARE(restored.at(0), (QVariantList{QVariant::fromValue(TSInfo::EC_NO_ERROR), QVariant::fromValue(id),
                                               QVariant::fromValue(TSInfo::BT_host)}));
        {
            const auto requests = device->RequestsFor(0x22);
            QCOMPARE(requests.size(), size_t(2));
            const auto& part = requests[1].data;
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(part.data()), data.size()), data);
        }

        // To the card under a name the device gets as Base58 of its UTF-8
        // bytes; the data are the name's bytes, and the card's listing
        // follows from a worker of its own.
        lib->Backup(id, TSInfo::BT_microSD, QStringLiteral("Zürich 2024"));
        QVERIFY(backedUp.wait(2));
        QCOMPARE(backedUp.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(backedUp.at(1).at(2).value<TSInfo::BackupTypeE>(), TSInfo::BT_microSD);
        QCOMPARE(backedUp.at(1).at(3).toByteArray(), QStringLiteral("Zürich 2024").toUtf8());
        {
            const auto json = Json(device->RequestsFor(0x21).back());
            QCOMPARE(Member(json, "type"), QStringLiteral("microSD"));
            QCOMPARE(Member(json, "name"), QString::fromLatin1(kCardNameBase58));
        }
        QVERIFY(listed.wait());
        QCOMPARE(listed.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(listed.at(0).at(1).value<uchar>(), id);
        const Infos infos = listed.at(0).at(2).value<Infos>();
        QCOMPARE(infos.size(), 2);
        QCOMPARE(infos[0].fileName, cardFile);
        QCOMPARE(infos[0].name, QStringLiteral("Zürich 2024"));
        QCOMPARE(infos[0].time, QDateTime(QDate(2024, 5, 17), QTime(12, 0)));
        QCOMPARE(infos[1].fileName, QStringLiteral("BKP_20240601_093000.bkp"));
        QCOMPARE(infos[1].name, QString());
        QCOMPARE(infos[1].time, QDateTime(QDate(2024, 6, 1), QTime(9, 30)));

        // Back from the card: the file name, as the listing gave it.
        device->ClearRequests();
        lib->Restore(id, TSInfo::BT_microSD, infos[0].fileName.toUtf8());
        QVERIFY(restored.wait(2));
        QCOMPARE(restored.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(restored.at(1).at(2).value<TSInfo::BackupTypeE>(), TSInfo::BT_microSD);
        {
            const auto requests = device->RequestsFor(0x22);
            QCOMPARE(requests.size(), size_t(1));
            const QByteArray expected = QByteArray(1, '\x01') + cardFile.toUtf8() + QByteArray(1, '\0');
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(requests[0].data.data()), expected.size()), expected);
        }

        // Erasing: one result per name as the device reports it.
        QueuedSpy erased(lib.get(), &TSLib::backupsErased);
        lib->EraseBackups(id, {QStringLiteral("BKP_20240601_093000.bkp"), QStringLiteral("gone.bkp")});
        QVERIFY(erased.wait());
        QCOMPARE(erased.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(erased.at(0).at(2).value<Erased>(),
                 (Erased{{QStringLiteral("BKP_20240601_093000.bkp"), TSInfo::FOR_Success},
                         {QStringLiteral("gone.bkp"), TSInfo::FOR_NotFound}}));

        // Formatting empties the card's listing, in that order.
        QueuedSpy formatted(lib.get(), &TSLib::formatSDCardFinished);
        QList<QString> order;
        QObject orderWatcher;
        connect(lib.get(), &TSLib::formatSDCardFinished, &orderWatcher,
                [&] { order.append(QStringLiteral("formatted")); });
        connect(lib.get(), &TSLib::availableBackups, &orderWatcher, [&] { order.append(QStringLiteral("listed")); });
        lib->FormatSDCard(id);
        QVERIFY(formatted.wait());
        QVERIFY(listed.wait(2));
        QCOMPARE(formatted.at(0), (QVariantList{QVariant::fromValue(TSInfo::EC_NO_ERROR), QVariant::fromValue(id)}));
        QCOMPARE(listed.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(listed.at(1).at(1).value<uchar>(), id);
        QVERIFY(listed.at(1).at(2).value<Infos>().isEmpty());
        QCOMPARE(order, (QList<QString>{QStringLiteral("formatted"), QStringLiteral("listed")}));

        // A card the device cannot format: no listing follows.
        device->SetReply(0x24, SimReply::Status(EC_MEMORY_FAILURE));
        lib->FormatSDCard(id);
        QVERIFY(formatted.wait(2));
        QCOMPARE(formatted.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_MEMORY_FAILURE);
        QVERIFY(NoWorkerLeft(*lib));
        QCOMPARE(listed.count(), 2);
        std::lock_guard<std::mutex> lock(mutex);
        QCOMPARE(listingWorkers, (QStringList{QStringLiteral("AvailableBackups"), QStringLiteral("FormatSDCard")}));
    }

    // The device's refusals reach the signals as it gave them, with empty
    // results; a failed card backup is not followed by a listing.
    void backupRefusals()
    {
        std::shared_ptr<sim::SimDevice> device;
        const uint8_t id = LibraryEnvironment::plugDevice(
            [&](sim::SimDevice& d) {
                d.SetReply(0x21, SimReply::Status(EC_SECURITY_CONDITION_NOT_SATISFIED));
                d.SetReply(0x23, SimReply::Status(EC_SECURITY_CONDITION_NOT_SATISFIED));
            },
            &device);
        QVERIFY(id != 0);
        QueuedSpy backedUp(lib.get(), &TSLib::backupData);
        QueuedSpy listed(lib.get(), &TSLib::availableBackups);
        lib->Backup(id, TSInfo::BT_microSD, QStringLiteral("refused"));
        lib->Backup(id, TSInfo::BT_host, QString());
        QVERIFY(backedUp.wait(2));
        for (const auto& call : backedUp.calls) {
            QCOMPARE(call.at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_SECURITY_CONDITION_NOT_SATISFIED);
            QVERIFY(call.at(3).toByteArray().isEmpty());
        }
        QVERIFY(NoWorkerLeft(*lib));
        QCOMPARE(listed.count(), 0);

        lib->AvailableBackups(id);
        lib->AvailableBackups(200);
        QVERIFY(listed.wait(2));
        QList<int> statuses;
        for (const auto& call : listed.calls) {
            statuses.append(call.at(0).toInt());
            QVERIFY(call.at(2).value<Infos>().isEmpty());
        }
        std::sort(statuses.begin(), statuses.end());
        QCOMPARE(statuses, (QList<int>{EC_SECURITY_CONDITION_NOT_SATISFIED, EC_WRONG_PARAMETER_VALUE}));
    }

    // A locked device takes its PIN as the UTF-8 bytes of the text; a wrong
    // one is the device's answer; the seed is renewed; forgetting the PIN
    // locks the device again.
    void globalPin()
    {
        struct Lock {
            std::mutex mutex;
            bool locked = true;
        };
        auto lock = std::make_shared<Lock>();
        std::shared_ptr<sim::SimDevice> device;
        const uint8_t id = LibraryEnvironment::plugDevice(
            [lock](sim::SimDevice& d) {
                d.SetHandler(0x51, [lock](const SimRequest& request) {
                    std::lock_guard<std::mutex> guard(lock->mutex);
                    if (Member(Json(request), "passwordHash") != QString::fromLatin1(kPinHash))
                        return SimReply::Status(kWrongPin);
                    lock->locked = false;
                    return SimReply::Ok();
                });
                d.SetHandler(0x53, [lock](const SimRequest&) {
                    std::lock_guard<std::mutex> guard(lock->mutex);
                    return lock->locked ? SimReply::Status(EC_SECURITY_CONDITION_NOT_SATISFIED) : SimReply::Ok();
                });
                d.SetHandler(0x54, [lock](const SimRequest&) {
                    std::lock_guard<std::mutex> guard(lock->mutex);
                    lock->locked = true;
                    return SimReply::Ok();
                });
            },
            &device);
        QVERIFY(id != 0);
        QueuedSpy entered(lib.get(), &TSLib::globalPinEntered);
        QueuedSpy reset(lib.get(), &TSLib::rNGSeedReset);
        QueuedSpy forgotten(lib.get(), &TSLib::globalPinForgotten);

        lib->ResetRNGSeed(id);
        QVERIFY(reset.wait());
        QCOMPARE(reset.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_SECURITY_CONDITION_NOT_SATISFIED);

        // The same letters in Latin-1 would hash differently.
        lib->EnterGlobalPin(id, QStringLiteral("Passwort-7"));
        QVERIFY(entered.wait());
        QCOMPARE(entered.at(0).at(0).toInt(), int(kWrongPin));
        QCOMPARE(entered.at(0).at(1).value<uchar>(), id);
        lib->EnterGlobalPin(id, QStringLiteral("Pässwort-7"));
        QVERIFY(entered.wait(2));
        QCOMPARE(entered.at(1), (QVariantList{QVariant::fromValue(TSInfo::EC_NO_ERROR), QVariant::fromValue(id)}));
        QCOMPARE(Member(Json(device->RequestsFor(0x51).back()), "passwordHash"), QString::fromLatin1(kPinHash));

        lib->ResetRNGSeed(id);
        QVERIFY(reset.wait(2));
        QCOMPARE(reset.at(1), (QVariantList{QVariant::fromValue(TSInfo::EC_NO_ERROR), QVariant::fromValue(id)}));

        lib->ForgetGlobalPin(id);
        QVERIFY(forgotten.wait());
        QCOMPARE(forgotten.at(0), (QVariantList{QVariant::fromValue(TSInfo::EC_NO_ERROR), QVariant::fromValue(id)}));
        lib->ResetRNGSeed(id);
        QVERIFY(reset.wait(3));
        QCOMPARE(reset.at(2).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_SECURITY_CONDITION_NOT_SATISFIED);

        // An unknown device.
        lib->EnterGlobalPin(200, QStringLiteral("Pässwort-7"));
        QVERIFY(entered.wait(3));
        QCOMPARE(entered.at(2).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_PARAMETER_VALUE);
    }

    // A view-only device made the way the device model's creation job makes
    // one: announced, carrying the source's identity, opened by the new
    // password (UTF-8, the same bytes the PIN entry sends); then removed.
    void viewOnlyDevice()
    {
        const QString password = QStringLiteral("Schlüssel ✓ 42");
        QByteArray identity(32, '\0');
        for (int i = 0; i < identity.size(); ++i)
            identity[i] = char(0xA0 + i);
        const size_t eventsBefore = LibraryEnvironment::host().DeviceEvents().size();

        uint8_t id = 255;
        QCOMPARE(lib->InitViewOnlyDevice(QStringLiteral("maintenanceCopy"), password, identity, &id),
                 TSInfo::EC_NO_ERROR);
        QVERIFY(id != 0 && id != 255);
        {
            const auto events = LibraryEnvironment::host().DeviceEvents();
            QCOMPARE(events.size(), eventsBefore + 1);
            QCOMPARE(events.back().message, uint32_t(CM_DeviceAdded));
            QCOMPARE(events.back().device, id);
        }
        QVERIFY(tl_FirmwareVersion(id).viewOnly & 1);
        std::vector<uint8_t> readBack;
        QCOMPARE(tl_DeviceID(id, &readBack), uint16_t(EC_NO_ERROR));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(readBack.data()), qsizetype(readBack.size())), identity);

        // The same file name again: the same device, nothing announced.
        uint8_t again = 255;
        QCOMPARE(lib->InitViewOnlyDevice(QStringLiteral("maintenanceCopy"), password, identity, &again),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(again, id);
        QCOMPARE(LibraryEnvironment::host().DeviceEvents().size(), eventsBefore + 1);

        QueuedSpy forgotten(lib.get(), &TSLib::globalPinForgotten);
        QueuedSpy entered(lib.get(), &TSLib::globalPinEntered);
        lib->ForgetGlobalPin(id);
        QVERIFY(forgotten.wait());
        QCOMPARE(forgotten.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        lib->EnterGlobalPin(id, QStringLiteral("Schlussel ✓ 42"));
        QVERIFY(entered.wait());
        QCOMPARE(entered.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_SECURITY_CONDITION_NOT_SATISFIED);
        lib->EnterGlobalPin(id, password);
        QVERIFY(entered.wait(2));
        QCOMPARE(entered.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);

        QCOMPARE(lib->RemoveViewOnlyDevice(id), TSInfo::EC_NO_ERROR);
        {
            const auto events = LibraryEnvironment::host().DeviceEvents();
            QCOMPARE(events.size(), eventsBefore + 2);
            QCOMPARE(events.back().message, uint32_t(CM_DeviceRemoved));
            QCOMPARE(events.back().device, id);
        }
        QCOMPARE(lib->RemoveViewOnlyDevice(id), TSInfo::EC_WRONG_PARAMETER_VALUE);
    }

    // The image the user chose is uploaded whole although the caller's
    // array went away as soon as the update had started; the signal hands
    // back the pointer it was given. A damaged image is refused before any
    // upload.
    void firmwareUpdate()
    {
        // Made by devicelib/api/tests/data/make_firmware_images.py with
        // Python's hashlib: a length record, a 5-byte record, the checksum
        // record and one more record: 48 bytes, one upload part.
        QFile file(QFINDTESTDATA("../../devicelib/api/tests/data/firmware_image_trailing.bin"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray image = file.readAll();
        QCOMPARE(image.size(), 48);

        std::shared_ptr<sim::SimDevice> device;
        const uint8_t id = LibraryEnvironment::plugDevice({}, &device);
        QVERIFY(id != 0);
        QueuedSpy updated(lib.get(), &TSLib::firmwareUpdated);

        QByteArray bad = image;
        bad[20] = char(bad[20] ^ 0x80);
        lib->UpdateFirmware(id, &bad);
        QVERIFY(updated.wait());
        QCOMPARE(updated.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_CHECKSUM);
        QCOMPARE(updated.at(0).at(2).value<QByteArray*>(), &bad);
        QVERIFY(device->RequestsFor(0x20).empty());

        auto* given = new QByteArray(image);
        const auto place = reinterpret_cast<quintptr>(given);
        lib->UpdateFirmware(id, given);
        given->fill('\xEE');
        delete given;
        QVERIFY(updated.wait(2));
        QCOMPARE(updated.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(updated.at(1).at(1).value<uchar>(), id);
        QCOMPARE(reinterpret_cast<quintptr>(updated.at(1).at(2).value<QByteArray*>()), place);
        QCOMPARE(device->RequestsFor(0x20).size(), size_t(2));
        QCOMPARE(Uploaded(*device, image.size()), image);
    }

private:
    std::unique_ptr<TSLib> lib;
};

QTEST_MAIN(TestTSLibMaintenance)
#include "tst_tslib_maintenance.moc"
