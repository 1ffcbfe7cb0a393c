// The update check, events, banners and the debug-log upload against the fake
// library, for what the real one cannot be made to show: that nothing starts
// once the gateway is stopping, the exact version record the library is
// handed, the buffer rule with sizes and statuses chosen here, decorations
// whose numbers are not plain integers, completions that never come, the
// upload's size limit at its very edge, and a packer that fails.
//
// The packer's failures are made here: the program's calls of zlib's
// deflateInit2_ and deflate bind to this test's definitions (the
// executable's own come before the shared libz's), which pass each call on
// to zlib unless the test has asked for a failure.

#include <QtTest>

#include <dlfcn.h>
#include <zlib.h>

#include <atomic>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/core/TSLib.h"
#include "app/core/tests/FakeGatewaySupport.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "app/testing/fakelib/FakeUpdates.h"
#include "devicelib/api/tarvolib.h"

using apptest::NoWorkerLeft;
using apptest::StartFake;
using apptest::FreshGateway;
using apptest::EndGateway;

namespace {

std::atomic<bool> failPackerSetUp{false};
// The number of deflate calls that go through before one fails; -1: none fails.
std::atomic<int> deflateCallsBeforeFailure{-1};

const QString kProgram = QStringLiteral("tarvo_appl_TarvoUSB");

// A 1x1 PNG, one opaque red pixel (RGB, 8 bits), written with Python's zlib
// and struct from the PNG standard (W3C, ISO/IEC 15948).
const char* const kPngBase64 =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC";

std::string PngUrl() { return std::string("data:image/png;base64,") + kPngBase64; }

QVariantMap Version(int major, int minor, int revision, QDate date, int protoMajor, int protoMinor)
{
    return {{"major", major},   {"minor", minor},           {"revision", revision},
            {"date", date},     {"protoMajor", protoMajor}, {"protoMinor", protoMinor}};
}

firmwareVersionS Record(int major, int minor, int revision, int day, int month, int year, int protoMajor,
                        int protoMinor)
{
    firmwareVersionS record{};
    record.major = uint8_t(major);
    record.minor = uint8_t(minor);
    record.revision = uint16_t(revision);
    record.day = uint8_t(day);
    record.month = uint8_t(month);
    record.year = uint16_t(year);
    record.protoMajor = uint8_t(protoMajor);
    record.protoMinor = uint8_t(protoMinor);
    return record;
}

QString RecordText(const firmwareVersionS& r)
{
    return QStringLiteral("%1.%2.%3 %4-%5-%6 %7.%8")
        .arg(r.major)
        .arg(r.minor)
        .arg(r.revision)
        .arg(r.year)
        .arg(r.month)
        .arg(r.day)
        .arg(r.protoMajor)
        .arg(r.protoMinor);
}

// Bytes that do not pack: a packed size follows the input's size closely.
QByteArray Noise(qsizetype size, uint32_t seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    std::mt19937 random(seed);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(random() & 0xFF);
    return bytes;
}

// A prefix of `noise` whose gzip packing is exactly `packedSize` bytes long.
QByteArray PackingTo(const TSLib& lib, const QByteArray& noise, qsizetype packedSize)
{
    qsizetype length = packedSize - 2048;
    for (int round = 0; round < 64 && length > 0 && length <= noise.size(); ++round) {
        const qsizetype packed = lib.gzipCompress(noise.left(length)).size();
        if (packed == packedSize)
            return noise.left(length);
        const qsizetype step = packedSize - packed;
        length += step > 0 ? std::max<qsizetype>(1, step / 2) : std::min<qsizetype>(-1, step / 2);
    }
    return {};
}

// A gateway whose shut-down has begun.
class StoppingGateway : public TSLib {
public:
    void stop() { life_->stopFlag = 1; }
};

}  // namespace

extern "C" int deflateInit2_(z_streamp stream, int level, int method, int windowBits, int memLevel, int strategy,
                             const char* version, int streamSize)
{
    using Real = int (*)(z_streamp, int, int, int, int, int, const char*, int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "deflateInit2_"));
    if (failPackerSetUp)
        return Z_MEM_ERROR;
    return real(stream, level, method, windowBits, memLevel, strategy, version, streamSize);
}

extern "C" int deflate(z_streamp stream, int flush)
{
    using Real = int (*)(z_streamp, int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "deflate"));
    if (deflateCallsBeforeFailure.load() == 0)
        return Z_STREAM_ERROR;
    if (deflateCallsBeforeFailure.load() > 0)
        --deflateCallsBeforeFailure;
    return real(stream, flush);
}

class TestTSLibUpdatesFake : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartFake()); }

    void init() { lib = FreshGateway(); }

    void cleanup()
    {
        failPackerSetUp = false;
        deflateCallsBeforeFailure = -1;
        QVERIFY(EndGateway(lib));
    }

    // Once the shut-down has begun nothing reaches the library (not even the
    // device for a running version) and nothing is emitted.
    void nothingStartsWhenStopping()
    {
        StoppingGateway gateway;
        gateway.stop();
        std::atomic<int> emitted{0};
        const auto count = [&] { ++emitted; };
        connect(&gateway, &TSLib::updateChecked, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::alert, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::eventsFetched, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::bannersFetched, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::debugLogSubmitted, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::networkStatus, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::logIt, this, count, Qt::DirectConnection);
        gateway.UpdateCheck(QStringLiteral("tarvo_fmwr_TarvoUSB"));
        gateway.UpdateCheck(kProgram, {}, {}, true);
        gateway.FetchEvents();
        gateway.FetchBanners();
        gateway.SubmitDebugLog(QStringLiteral("T-1"), QStringLiteral("d"), QByteArray("log"));
        gateway.SubmitDebugLog(QStringLiteral("T-1"), QStringLiteral("d"), QByteArray());
        QCOMPARE(gateway.runningWorkerCount(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(emitted.load(), 0);
        QVERIFY(fakelib::calls().empty());
    }

    // The version record the library is handed, field by field, from the
    // running version or the caller's map; the component and the url as
    // given, none when empty; the first buffer of 1 MiB.
    void versionRecordSent_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QVariantMap>("version");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("alerts");
        QTest::addColumn<QString>("record");
        QTest::newRow("the program's own version") << kProgram << QVariantMap() << QString() << false
                                                   << QStringLiteral("3.3.3 2026-7-20 1.0");
        QTest::newRow("a given map for the program")
            << kProgram << Version(2, 9, 300, QDate(2024, 12, 31), 2, 5) << QStringLiteral("https://u.example/c")
            << true << QStringLiteral("2.9.300 2024-12-31 2.5");
        QTest::newRow("a partial map: the rest is 0")
            << QStringLiteral("tarvo_daem_TarvoUSB") << QVariantMap({{"major", 4}, {"date", QDate(2025, 2, 3)}})
            << QString() << false << QStringLiteral("4.0.0 2025-2-3 0.0");
        QTest::newRow("nothing given") << QString() << QVariantMap() << QString() << false
                                       << QStringLiteral("0.0.0 0-0-0 0.0");
    }

    void versionRecordSent()
    {
        QFETCH(QString, component);
        QFETCH(QVariantMap, version);
        QFETCH(QString, url);
        QFETCH(bool, alerts);
        QFETCH(QString, record);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        lib->UpdateCheck(component, version, url, alerts);
        QVERIFY(status.wait());
        QVERIFY(NoWorkerLeft(*lib));
        const auto calls = fakelib::updateCheckCalls();
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(RecordText(calls[0].version), record);
        QCOMPARE(calls[0].component.has_value(), !component.isEmpty());
        QCOMPARE(QString::fromStdString(calls[0].component.value_or("")), component);
        QCOMPARE(calls[0].url.has_value(), !url.isEmpty());
        QCOMPARE(QString::fromStdString(calls[0].url.value_or("")), url);
        QCOMPARE(calls[0].checkAlerts, alerts);
        QCOMPARE(calls[0].capacity, 0x100000u);
        QCOMPARE(fakelib::callCount("tl_FirmwareVersion"), size_t(0));
    }

    // After a failure the map is the one the check built: the keys that were
    // missing are there without a value.
    void failedCheckKeepsBuiltMap()
    {
        fakelib::setStatuses("tl_UpdateCheck", {0x6385});
        QueuedSpy checked(lib.get(), &TSLib::updateChecked);
        lib->UpdateCheck(kProgram, {{"major", 4}, {"date", QDate(2025, 2, 3)}});
        QVERIFY(checked.wait());
        QCOMPARE(checked.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
        const QVariantMap map = checked.at(0).at(3).toMap();
        QCOMPARE(map.size(), 6);
        QCOMPARE(map.value("major"), QVariant(4));
        QCOMPARE(map.value("date"), QVariant(QDate(2025, 2, 3)));
        for (const char* key : {"minor", "revision", "protoMajor", "protoMinor"}) {
            QVERIFY2(map.contains(key), key);
            QVERIFY2(!map.value(key).isValid(), key);
        }
    }

    // A reply beyond the first buffer: one more call with exactly the size
    // asked for. The notes end at the zero byte; the path and the server's
    // version come back.
    void largeReplyReadOnRetry()
    {
        fakelib::setStatuses("tl_UpdateCheck", {0x6700, 0x6996});
        fakelib::setNeededSize("tl_UpdateCheck", 1500000);
        fakelib::UpdateCheckReply reply;
        reply.bytes = std::string("<p>one</p>\n<p>two</p>\n") + '\0' + "left over";
        reply.path = "https://updates.example/tessaro-3.4.0.tar";
        reply.version = Record(3, 4, 0, 2, 1, 2027, 1, 0);
        fakelib::setUpdateCheckReply(reply);
        QueuedSpy checked(lib.get(), &TSLib::updateChecked);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);

        lib->UpdateCheck(kProgram);
        QVERIFY(checked.wait());
        QCOMPARE(fakelib::capacities("tl_UpdateCheck"), (std::vector<uint32_t>{0x100000, 1500000}));
        QCOMPARE(checked.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_DATA_MUST_BE_UPDATED);
        QCOMPARE(checked.at(0).at(1).toString(), QStringLiteral("https://updates.example/tessaro-3.4.0.tar"));
        QCOMPARE(checked.at(0).at(3).toMap(), Version(3, 4, 0, QDate(2027, 1, 2), 1, 0));
        QCOMPARE(checked.at(0).at(4).toStringList(), QStringList({"<p>one</p>", "<p>two</p>", QString()}));
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        // The second call was handed the running version again.
        const auto calls = fakelib::updateCheckCalls();
        QCOMPARE(calls.size(), size_t(2));
        QCOMPARE(RecordText(calls[1].version), RecordText(calls[0].version));
    }

    // A second 0x6700 is final: a failure, never a third call.
    void secondWrongLengthIsFinal()
    {
        fakelib::setStatuses("tl_UpdateCheck", {0x6700});
        fakelib::setNeededSize("tl_UpdateCheck", 1500000);
        QueuedSpy checked(lib.get(), &TSLib::updateChecked);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);

        lib->UpdateCheck(kProgram);
        QVERIFY(checked.wait());
        QCOMPARE(fakelib::callCount("tl_UpdateCheck"), size_t(2));
        QCOMPARE(checked.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_LENGTH);
        QCOMPARE(checked.at(0).at(1).toString(), QString());
        QCOMPARE(checked.at(0).at(4).toStringList(), QStringList({QString()}));
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(0).at(1).value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_LENGTH);
        QCOMPARE(logged.at(0).at(1).toString(), QStringLiteral("Update check failed for tarvo_appl_TarvoUSB"));
    }

    // A decoration's numbers: the leading decimal integer of their text, 0
    // for none or one beyond 32 bits. Its picture: a data URL of Base64
    // bytes, or the decoration goes.
    void decorationNumbers_data()
    {
        QTest::addColumn<QString>("text");  // null: the member is absent
        QTest::addColumn<int>("value");
        QTest::newRow("integer") << "42" << 42;
        QTest::newRow("negative") << "-7" << -7;
        QTest::newRow("plus sign") << "+3" << 3;
        QTest::newRow("number then letters") << "12px" << 12;
        QTest::newRow("letters only") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("absent") << QString() << 0;
        QTest::newRow("fraction") << "2.75" << 2;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
        QTest::newRow("beyond 32 bits") << "2147483648" << 0;
        QTest::newRow("far beyond") << "99999999999999999999999" << 0;
    }

    void decorationNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        std::unordered_map<std::string, std::string> decoration{{"qmlId", "logo"}, {"image", PngUrl()}};
        if (!text.isNull())
            for (const char* key : {"marginLeft", "marginRight", "marginTop", "marginBottom", "rotation"})
                decoration[key] = text.toStdString();
        fakelib::setEventsReply(0x9000, {{{{"name", "Winter"}}, {decoration}}});
        QueuedSpy fetched(lib.get(), &TSLib::eventsFetched);
        lib->FetchEvents();
        QVERIFY(fetched.wait());
        const auto events = fetched.at(0).at(1).value<QList<TSInfo::eventInfoS>>();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].description, QString());
        QCOMPARE(events[0].items.size(), 1);
        const TSInfo::eventItemS& item = events[0].items[0];
        QCOMPARE(item.qmlId, QStringLiteral("logo"));
        QCOMPARE(item.baseTheme, QString());
        QCOMPARE(QList<int>({item.marginLeft, item.marginRight, item.marginTop, item.marginBottom, item.rotation}),
                 QList<int>(5, value));
        QCOMPARE(item.image.size(), QSize(1, 1));
        QCOMPARE(item.image.pixel(0, 0), qRgb(255, 0, 0));
    }

    void decorationPictures_data()
    {
        QTest::addColumn<QString>("image");  // null: the member is absent
        QTest::addColumn<bool>("kept");
        const QString data = QString::fromLatin1(kPngBase64);
        QTest::newRow("PNG") << "data:image/png;base64," + data << true;
        QTest::newRow("format in capitals") << "data:image/PNG;base64," + data << true;
        QTest::newRow("any separator") << "data:image/png;base64:" + data << true;
        QTest::newRow("absent") << QString() << false;
        QTest::newRow("without base64") << "data:image/png," + data << false;
        QTest::newRow("base64 not at once") << "data:image/png; base64," + data << false;
        QTest::newRow("no data") << "data:image/png;base64" << false;
        QTest::newRow("prefix in capitals") << "DATA:IMAGE/png;base64," + data << false;
        QTest::newRow("no format end") << "data:image/png" << false;
        QTest::newRow("not Base64") << "data:image/png;base64,!!" + data << false;
        QTest::newRow("not a picture") << "data:image/png;base64,QUJD" << false;
    }

    void decorationPictures()
    {
        QFETCH(QString, image);
        QFETCH(bool, kept);
        std::unordered_map<std::string, std::string> decoration{{"qmlId", "logo"}, {"marginTop", "1"}};
        if (!image.isNull())
            decoration["image"] = image.toStdString();
        bannerItemS banner{"Sale", "d", image.toStdString(), "https://example.com"};
        fakelib::setEventsReply(0x9000, {{{{"name", "Winter"}, {"description", "d"}}, {decoration}}});
        fakelib::setBannersReply(0x9000, {{banner}, "ID"});
        QueuedSpy events(lib.get(), &TSLib::eventsFetched);
        QueuedSpy banners(lib.get(), &TSLib::bannersFetched);
        lib->FetchEvents();
        lib->FetchBanners();
        QVERIFY(events.wait());
        QVERIFY(banners.wait());
        const auto eventList = events.at(0).at(1).value<QList<TSInfo::eventInfoS>>();
        QCOMPARE(eventList.size(), 1);
        QCOMPARE(eventList[0].items.size(), kept ? 1 : 0);
        QCOMPARE(banners.at(0).at(1).value<QList<TSInfo::bannerInfoS>>().size(), kept ? 1 : 0);
        QCOMPARE(banners.at(0).at(2).toString(), QStringLiteral("ID"));
    }

    // A failing status empties the lists whatever the reply held; the
    // banners' bundle id comes as the library gave it.
    void failedFetchesEmpty()
    {
        std::unordered_map<std::string, std::string> decoration{{"qmlId", "logo"}, {"image", PngUrl()}};
        fakelib::setEventsReply(0x6602, {{{{"name", "Winter"}}, {decoration}}});
        fakelib::setBannersReply(0x6A88, {{bannerItemS{"Sale", "d", PngUrl(), "l"}}, "BUNDLE"});
        QueuedSpy events(lib.get(), &TSLib::eventsFetched);
        QueuedSpy banners(lib.get(), &TSLib::bannersFetched);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);
        lib->FetchEvents();
        lib->FetchBanners();
        QVERIFY(events.wait());
        QVERIFY(banners.wait());
        QVERIFY(logged.wait(2));
        QCOMPARE(events.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_CHECKSUM);
        QVERIFY(events.at(0).at(1).value<QList<TSInfo::eventInfoS>>().isEmpty());
        QCOMPARE(banners.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_REFERENCED_DATA_NOT_FOUND);
        QVERIFY(banners.at(0).at(1).value<QList<TSInfo::bannerInfoS>>().isEmpty());
        QCOMPARE(banners.at(0).at(2).toString(), QStringLiteral("BUNDLE"));
        QCOMPARE(status.count(), 2);
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(1).at(1).value<TSInfo::ErrorCodeE>(), TSInfo::EC_REFERENCED_DATA_NOT_FOUND);
        QCOMPARE(logged.at(0).at(1).toString(), QStringLiteral("FetchEvents failed with error 6602"));
        QCOMPARE(logged.at(1).at(1).toString(), QStringLiteral("FetchBanners failed with error 6a88"));
    }

    // A library that answers without calling the completion: nothing follows.
    void noCompletionNoSignal()
    {
        for (const char* name : {"tl_FetchEvents", "tl_FetchBanners"})
            fakelib::setStatuses(name, {0x6985});
        std::atomic<int> emitted{0};
        const auto count = [&] { ++emitted; };
        connect(lib.get(), &TSLib::eventsFetched, this, count, Qt::DirectConnection);
        connect(lib.get(), &TSLib::bannersFetched, this, count, Qt::DirectConnection);
        connect(lib.get(), &TSLib::networkStatus, this, count, Qt::DirectConnection);
        lib->FetchEvents();
        lib->FetchBanners();
        QCOMPARE(fakelib::calls().size(), size_t(2));
        QCOMPARE(emitted.load(), 0);
    }

    // An upload or ticket check the library refuses at once (before its
    // start, the HTTP client taking no request, no node-service address, a
    // log it cannot redact) gets no completion: the refusal is its answer,
    // once, as a failure reported and logged, where the support popup
    // waited for an answer that never came, busy and unclosable.
    void debugLogRefusedAtOnce_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("check");
        QTest::newRow("not initialised, upload") << 0x6985 << false;
        QTest::newRow("not initialised, ticket check") << 0x6985 << true;
        QTest::newRow("no node-service address") << int(TSInfo::EC_BAD_CURRENCY) << true;
        QTest::newRow("a log it cannot redact") << int(TSInfo::EC_WRONG_PARAMETER_VALUE) << false;
    }

    void debugLogRefusedAtOnce()
    {
        QFETCH(int, status);
        QFETCH(bool, check);
        fakelib::setStatuses("tl_SubmitDebugLog", {uint16_t(status)});
        QueuedSpy submitted(lib.get(), &TSLib::debugLogSubmitted);
        QueuedSpy reported(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);
        lib->SubmitDebugLog(QStringLiteral("T-3"), QStringLiteral("d"), check ? QByteArray() : QByteArray("log"));
        QCoreApplication::processEvents();
        QCOMPARE(fakelib::debugLogCalls().size(), size_t(1));
        QCOMPARE(submitted.count(), 1);
        QCOMPARE(submitted.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::ErrorCodeE(status));
        QCOMPARE(submitted.at(0).at(1).toString(), QStringLiteral("T-3"));
        QCOMPARE(submitted.at(0).at(2).toBool(), check);
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(reported.at(0).at(1).value<TSInfo::ErrorCodeE>(), TSInfo::ErrorCodeE(status));
        QCOMPARE(logged.count(), 1);
        QCOMPARE(logged.at(0).at(0).value<TSInfo::DebugLevelE>(), TSInfo::DL_Warning);
        QCOMPARE(logged.at(0).at(1).toString(), QStringLiteral("SubmitDebugLog failed with error %1 - refused at once")
                                                     .arg(QString::number(status, 16)));
    }

    // The upload's limit is on the Base64 text of the packed log: 19,500,000
    // characters go, the next possible length (19,500,004) is refused at
    // once with 0x6700, without the library, a report or a log line.
    void debugLogSizeLimit()
    {
        const QByteArray noise = Noise(14700000, 7);
        const QByteArray fits = PackingTo(*lib, noise, 14625000);
        QVERIFY(!fits.isEmpty());
        const QByteArray beyond = PackingTo(*lib, noise, 14625001);
        QVERIFY(!beyond.isEmpty());
        QueuedSpy submitted(lib.get(), &TSLib::debugLogSubmitted);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);

        lib->SubmitDebugLog(QStringLiteral("T-big"), QStringLiteral("d"), fits);
        QVERIFY(submitted.wait());
        QCOMPARE(submitted.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        auto calls = fakelib::debugLogCalls();
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0].debugLog.size(), size_t(19500000));
        QCOMPARE(calls[0].ticketId, std::string("T-big"));

        lib->SubmitDebugLog(QStringLiteral("T-big"), QStringLiteral("d"), beyond);
        QCoreApplication::processEvents();
        QCOMPARE(submitted.count(), 2);
        QCOMPARE(submitted.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_LENGTH);
        QCOMPARE(submitted.at(1).at(1).toString(), QStringLiteral("T-big"));
        QCOMPARE(submitted.at(1).at(2).toBool(), false);
        QCOMPARE(fakelib::debugLogCalls().size(), size_t(1));
        QCOMPARE(status.count(), 1);
        QCOMPARE(logged.count(), 0);
    }

    // A packer that cannot be set up, or that stops with an error part-way:
    // gzipCompress gives nothing or what it had, but the upload fails as a
    // whole, reported and logged; no shorter or empty log is sent as if it
    // were the log.
    void packingFailureFailsUpload_data()
    {
        QTest::addColumn<bool>("setUpFails");
        QTest::addColumn<int>("packedFirst");  // bytes gzipCompress still gives
        QTest::newRow("set-up fails") << true << 0;
        QTest::newRow("fails after the first piece") << false << 8192;
    }

    void packingFailureFailsUpload()
    {
        QFETCH(bool, setUpFails);
        QFETCH(int, packedFirst);
        const QByteArray log = Noise(100000, 11);
        QueuedSpy submitted(lib.get(), &TSLib::debugLogSubmitted);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);
        const auto fail = [&] {
            if (setUpFails)
                failPackerSetUp = true;
            else
                deflateCallsBeforeFailure = 1;
        };

        fail();
        QCOMPARE(lib->gzipCompress(log).size(), qsizetype(packedFirst));
        fail();
        lib->SubmitDebugLog(QStringLiteral("T-5"), QStringLiteral("d"), log);
        failPackerSetUp = false;
        deflateCallsBeforeFailure = -1;
        QVERIFY(submitted.wait());
        QVERIFY(fakelib::debugLogCalls().empty());
        QCOMPARE(submitted.count(), 1);
        QCOMPARE(submitted.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_UNKNOWN);
        QCOMPARE(submitted.at(0).at(1).toString(), QStringLiteral("T-5"));
        QCOMPARE(submitted.at(0).at(2).toBool(), false);
        QVERIFY(status.wait());
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(0).at(1).value<TSInfo::ErrorCodeE>(), TSInfo::EC_UNKNOWN);
        QVERIFY(logged.wait());
        QCOMPARE(logged.at(0).at(0).value<TSInfo::DebugLevelE>(), TSInfo::DL_Warning);
        QCOMPARE(logged.at(0).at(1).toString(),
                 QStringLiteral("SubmitDebugLog failed with error 6f00 - the log could not be packed"));

        // With zlib itself again, the same log goes whole.
        lib->SubmitDebugLog(QStringLiteral("T-5"), QStringLiteral("d"), log);
        QVERIFY(submitted.wait(2));
        QCOMPARE(submitted.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const auto calls = fakelib::debugLogCalls();
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(QByteArray::fromBase64(QByteArray::fromStdString(calls[0].debugLog)), lib->gzipCompress(log));
    }

private:
    std::unique_ptr<TSLib> lib;
};

QTEST_MAIN(TestTSLibUpdatesFake)
#include "tst_tslib_updates_fake.moc"
