// The update check, the node service's events and banners and the upload of
// the debug log through the gateway, against the real library with the local
// HTTPS server playing the maker's update server ("/" and "/alerts") and the
// node service, and a simulated device for the firmware's running version.
//
// The signed events and banners, their pictures and the gzip reference come
// from data/update_fixtures.json, made by data/make_update_fixtures.py with
// Python's zlib, a PNG writer following the PNG standard (W3C, ISO/IEC 15948) and
// python3-cryptography, independently of the code under test.

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/testing/JsonFixtures.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/QueuedSpy.h"
#include "devicelib/api/tarvolib.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;
using apptest::NoWorkerLeft;
using apptest::PermitsBack;


namespace {

const QString kProgram = QStringLiteral("tarvo_appl_TarvoUSB");
const QString kFirmware = QStringLiteral("tarvo_fmwr_TarvoUSB");
const QString kDaemon = QStringLiteral("tarvo_daem_TarvoUSB");
constexpr const char* kEventsPath = "/api-live/blockChain/application/eventsInfo";
constexpr const char* kBannersPath = "/api-live/blockChain/application/bannersInfo";
constexpr const char* kDebugLogPath = "/api-live/blockChain/application/submitDebugLog";
// 2023-11-14 22:13:20 UTC.
constexpr qint64 kReleaseDate = 1700000000;

QJsonObject Fixtures()
{
    return apptest::ReadJsonObject(QStringLiteral("tests/data/update_fixtures.json"));
}

std::string Compact(const QJsonValue& value)
{
    return apptest::CompactJson(value);
}

// One route with one reply (a JSON object of the server's reply form).
std::string Route(const std::string& method, const std::string& path, const std::string& reply)
{
    return R"({"method":")" + method + R"(","path":")" + path + R"(","replies":[)" + reply + "]}";
}

bool Script(const std::vector<std::string>& routes)
{
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return LibraryEnvironment::script(R"({"routes":[)" + joined + "]}");
}

std::string Json(const std::string& json) { return R"({"json":)" + json + "}"; }

std::vector<wstest::LoggedRequest> RequestsTo(const std::string& path, size_t atLeastInLog = 1)
{
    std::vector<wstest::LoggedRequest> found;
    for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(atLeastInLog, 5000))
        if (request.path == path)
            found.push_back(request);
    return found;
}

rapidjson::Document Parsed(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.c_str());
    return document;
}

std::string Member(const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject() || !object.HasMember(name) || !object[name].IsString())
        return "<missing>";
    return std::string(object[name].GetString(), object[name].GetStringLength());
}

QVariantMap Version(int major, int minor, int revision, QDate date, int protoMajor, int protoMinor)
{
    return {{"major", major},   {"minor", minor},           {"revision", revision},
            {"date", date},     {"protoMajor", protoMajor}, {"protoMinor", protoMinor}};
}

// The order in which a receiver on this thread hears the gateway's signals.
// A spy of the same signal may hear it first: the worker posts to each
// receiver in turn, so the order is read once this receiver has heard all.
class Heard : public QObject {
public:
    template <class... Args>
    void follow(TSLib* lib, void (TSLib::*signal)(Args...), const QString& name)
    {
        connect(lib, signal, this, [this, name](Args...) { order.append(name); }, Qt::QueuedConnection);
    }
    // Waits until `count` signals have arrived; false after `milliseconds`.
    bool wait(qsizetype count, int milliseconds = 90000)
    {
        return QTest::qWaitFor([&] { return order.size() >= count; }, milliseconds);
    }
    QStringList order;
};

// A gzip member as RFC 1952 defines it, read with zlib's inflate: the header
// fields, the data, and whether the member is the whole input and its
// trailer (CRC-32 and size of the data) agrees.
struct GzipMember {
    bool whole = false;
    uint8_t flags = 0xFF;
    uint32_t mtime = 0xFFFFFFFF;
    uint8_t extraFlags = 0;
    uint8_t system = 0;
    QByteArray data;
};

GzipMember ReadGzip(const QByteArray& packed)
{
    GzipMember member;
    if (packed.size() < 18 || uint8_t(packed[0]) != 0x1F || uint8_t(packed[1]) != 0x8B || packed[2] != 8)
        return member;
    const auto byte = [&](int i) { return static_cast<uint8_t>(packed[i]); };
    const auto word = [&](qsizetype at) {
        return uint32_t(byte(at)) | uint32_t(byte(at + 1)) << 8 | uint32_t(byte(at + 2)) << 16
               | uint32_t(byte(at + 3)) << 24;
    };
    member.flags = byte(3);
    member.mtime = word(4);
    member.extraFlags = byte(8);
    member.system = byte(9);
    z_stream stream{};
    if (inflateInit2(&stream, 16 + 15) != Z_OK)
        return member;
    QByteArray out(1 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = static_cast<uInt>(packed.size());
    int result = Z_OK;
    while (result == Z_OK) {
        if (stream.avail_out == 0)
            out.resize(out.size() * 2);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
        stream.avail_out = static_cast<uInt>(out.size() - static_cast<qsizetype>(stream.total_out));
        result = inflate(&stream, Z_NO_FLUSH);
    }
    out.resize(static_cast<qsizetype>(stream.total_out));
    const bool ended = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    member.data = out;
    const uint32_t crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(out.constData()), static_cast<uInt>(out.size())));
    member.whole = ended && word(packed.size() - 8) == crc && word(packed.size() - 4) == uint32_t(out.size());
    return member;
}

QString Argb(QRgb pixel) { return QStringLiteral("%1").arg(pixel, 8, 16, QLatin1Char('0')); }

// The picture's size and its pixels, row by row, as "aarrggbb".
QJsonObject Picture(const QImage& image)
{
    QJsonArray pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.append(Argb(image.pixel(x, y)));
    return {{"width", image.width()}, {"height", image.height()}, {"pixels", pixels}};
}

}  // namespace

class TestTSLibUpdates : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        fixtures = Fixtures();
        QVERIFY(!fixtures.isEmpty());
        lib = std::make_unique<TSLib>();
    }

    void cleanupTestCase()
    {
        lib.reset();
        LibraryEnvironment::stop();
    }

    void cleanup() { QVERIFY(NoWorkerLeft(*lib)); }

    // The program's own version goes to the server as 3.3.3; an offer of
    // 3.4.0 comes back with its path, the server's version and the notes of
    // every offered build, the report of success before the result.
    void programUpdateOffered()
    {
        const std::string offer =
            R"([{"major":3,"minor":4,"revision":0,"date":1700000000,"path":"https://127.0.0.1/app/tessaro-3.4.0.tar",)"
            R"("releaseNotesHtml":"<p>Faster signing</p>"},)"
            R"({"major":3,"minor":3,"revision":9,"date":1690000000,"path":"https://127.0.0.1/app/tessaro-3.3.9.tar",)"
            R"("releaseNotesHtml":"<p>Cardano governance</p>"}])";
        QVERIFY(Script({Route("POST", "/", Json(offer))}));
        QueuedSpy checked(lib.get(), &TSLib::updateChecked);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        Heard heard;
        heard.follow(lib.get(), &TSLib::networkStatus, "networkStatus");
        heard.follow(lib.get(), &TSLib::updateChecked, "updateChecked");

        lib->UpdateCheck(kProgram);
        QVERIFY(checked.wait());
        const QVariantList& result = checked.at(0);
        QCOMPARE(result.at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_DATA_MUST_BE_UPDATED);
        QCOMPARE(result.at(1).toString(), QStringLiteral("https://127.0.0.1/app/tessaro-3.4.0.tar"));
        QCOMPARE(result.at(2).toString(), kProgram);
        QCOMPARE(result.at(3).toMap(),
                 Version(3, 4, 0, QDateTime::fromSecsSinceEpoch(kReleaseDate).date(), 1, 0));
        QCOMPARE(result.at(4).toStringList(),
                 QStringList({"<p>Faster signing</p>", "<p>Cardano governance</p>", QString()}));
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        QCOMPARE(status.at(0).at(1).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QVERIFY(heard.wait(2));
        QCOMPARE(heard.order, QStringList({"networkStatus", "updateChecked"}));

        const auto requests = RequestsTo("/");
        QCOMPARE(requests.size(), size_t(1));
        const rapidjson::Document body = Parsed(requests[0].body);
        QCOMPARE(Member(body, "component"), std::string("tarvo_appl_TarvoUSB"));
        QCOMPARE(Member(body, "version"), std::string("3.3.3"));
    }

    // The firmware's running version comes from the current device; with
    // nothing to offer the map comes back as the device's own. A map given
    // by the caller goes as it is, and the device is not asked.
    void firmwareVersionOfCurrentDevice()
    {
        std::shared_ptr<sim::SimDevice> device;
        const std::string firmware =
            R"({"type":"SIM","major":3,"minor":1,"revision":1,"protoVer":"1.2","date":"2024-05-17"})";
        const uint8_t id = LibraryEnvironment::plugDevice(
            [&](sim::SimDevice& d) { d.SetReply(0x00, sim::SimReply::Ok(firmware)); }, &device);
        QVERIFY(id != 0);
        lib->setCurrentDevice(id);
        QVERIFY(Script({Route("POST", "/", Json("[]"))}));
        QueuedSpy checked(lib.get(), &TSLib::updateChecked);

        lib->UpdateCheck(kFirmware);
        QVERIFY(checked.wait());
        QCOMPARE(checked.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(checked.at(0).at(1).toString(), QString());
        QCOMPARE(checked.at(0).at(3).toMap(), Version(3, 1, 1, QDate(2024, 5, 17), 1, 2));
        QCOMPARE(checked.at(0).at(4).toStringList(), QStringList({QString()}));
        auto requests = RequestsTo("/");
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(Member(Parsed(requests[0].body), "component"), std::string("tarvo_fmwr_TarvoUSB"));
        QCOMPARE(Member(Parsed(requests[0].body), "version"), std::string("3.1.1"));

        const size_t queried = device->RequestsFor(0x00).size();
        QVERIFY(Script({Route("POST", "/", Json("[]"))}));
        lib->UpdateCheck(kFirmware, Version(5, 6, 7, QDate(2025, 1, 2), 1, 2));
        QVERIFY(checked.wait(2));
        requests = RequestsTo("/");
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(Member(Parsed(requests[0].body), "version"), std::string("5.6.7"));
        QCOMPARE(device->RequestsFor(0x00).size(), queried);
        QCOMPARE(checked.at(1).at(3).toMap(), Version(5, 6, 7, QDate(2025, 1, 2), 1, 2));

        lib->setCurrentDevice(255);
    }

    // A server that fails: the failure's report and log line, then the
    // result with the status, no path, one empty note, and the map as the
    // check built it (a component without a running version of its own
    // gets every key, without a value).
    void updateCheckFails()
    {
        QVERIFY(Script({Route("POST", "/", R"({"status":500,"body":"busy"})")}));
        QueuedSpy checked(lib.get(), &TSLib::updateChecked);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);
        Heard heard;
        heard.follow(lib.get(), &TSLib::networkStatus, "networkStatus");
        heard.follow(lib.get(), &TSLib::logIt, "logIt");
        heard.follow(lib.get(), &TSLib::updateChecked, "updateChecked");

        lib->UpdateCheck(kDaemon);
        QVERIFY(checked.wait(1, 30000));
        const auto failure = checked.at(0).at(0).value<TSInfo::ErrorCodeE>();
        QVERIFY(failure != TSInfo::EC_NO_ERROR && failure != TSInfo::EC_DATA_MUST_BE_UPDATED);
        QCOMPARE(checked.at(0).at(1).toString(), QString());
        QCOMPARE(checked.at(0).at(2).toString(), kDaemon);
        const QVariantMap map = checked.at(0).at(3).toMap();
        QCOMPARE(map.keys(), QStringList({"date", "major", "minor", "protoMajor", "protoMinor", "revision"}));
        for (const QVariant& value : map)
            QVERIFY(!value.isValid());
        QCOMPARE(checked.at(0).at(4).toStringList(), QStringList({QString()}));
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(0).at(1).value<TSInfo::ErrorCodeE>(), failure);
        QCOMPARE(status.at(0).at(2).toString(), QString());
        QCOMPARE(status.at(0).at(3).value<TSInfo::WalletTypeE>(), TSInfo::WT_err_walletType);
        QCOMPARE(logged.count(), 1);
        QCOMPARE(logged.at(0).at(0).value<TSInfo::DebugLevelE>(), TSInfo::DL_Warning);
        QCOMPARE(logged.at(0).at(1).toString(), QStringLiteral("Update check failed for tarvo_daem_TarvoUSB"));
        QVERIFY(heard.wait(3));
        QCOMPARE(heard.order, QStringList({"networkStatus", "logIt", "updateChecked"}));
        const auto requests = RequestsTo("/");
        QVERIFY(!requests.empty());
        QCOMPARE(Member(Parsed(requests[0].body), "version"), std::string("0.0.0"));
    }

    // Alerts: each element with all three members, in order; anything else
    // is skipped, and a reply that is no array gives none. The check reports
    // success either way and gives no update result.
    void alerts_data()
    {
        QTest::addColumn<QString>("reply");  // the server's body, Base64
        QTest::addColumn<QStringList>("expected");  // "severity|message|date"
        const auto body = [](const QByteArray& text) { return QString::fromLatin1(text.toBase64()); };
        QTest::newRow("complete ones kept, in order")
            << body(R"([{"severity":2,"message":"Ünïcode: update before Friday","date":1700000000},)"
                    R"({"severity":1,"message":"no date"},)"
                    R"({"severity":"high","message":"severity a text","date":1},)"
                    R"({"severity":-1,"message":"negative severity","date":1},)"
                    R"({"severity":3,"message":"date a text","date":"tomorrow"},)"
                    R"(5,)"
                    R"({"message":"second","date":4102444800,"severity":4294967295}])")
            << QStringList({"2|Ünïcode: update before Friday|1700000000", "4294967295|second|4102444800"});
        QTest::newRow("empty array") << body("[]") << QStringList();
        QTest::newRow("not JSON") << body("<html>maintenance</html>") << QStringList();
        QTest::newRow("an object") << body(R"({"severity":1,"message":"m","date":1})") << QStringList();
        QTest::newRow("byte-order mark first")
            << body("\xEF\xBB\xBF" R"([{"severity":7,"message":"marked","date":86400}])")
            << QStringList({"7|marked|86400"});
    }

    void alerts()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, expected);
        QVERIFY(Script({Route("POST", "/alerts", "{\"bodyBase64\":\"" + reply.toStdString() + "\"}")}));
        QueuedSpy alerts(lib.get(), &TSLib::alert);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy checked(lib.get(), &TSLib::updateChecked);

        lib->UpdateCheck(kProgram, {}, {}, true);
        QVERIFY(status.wait());
        QVERIFY(NoWorkerLeft(*lib));
        QStringList heard;
        for (const QVariantList& one : alerts.calls) {
            QCOMPARE(one.at(0).toString(), kProgram);
            heard.append(QStringLiteral("%1|%2|%3")
                             .arg(one.at(1).toUInt())
                             .arg(one.at(2).toString())
                             .arg(one.at(3).toDateTime().toSecsSinceEpoch()));
        }
        QCOMPARE(heard, expected);
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        QCOMPARE(checked.count(), 0);
        const auto requests = RequestsTo("/alerts");
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests[0].method, std::string("POST"));
    }

    // A reply beyond the first buffer is read with a second call of the
    // size the library asks for; a given url is where the check goes.
    void largeAlertsReplyAtGivenUrl()
    {
        const QString message = QString(1100000, QLatin1Char('w'));
        const std::string reply =
            "[{\"severity\":9,\"message\":\"" + message.toStdString() + "\",\"date\":1700000000}]";
        QVERIFY(Script({Route("POST", "/custom/alerts", Json(reply))}));
        QueuedSpy alerts(lib.get(), &TSLib::alert);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        const QString port = QString::fromLatin1(qgetenv("TESSARO_TEST_LOOPBACK_PORT"));
        const QString url = QStringLiteral("https://127.0.0.1:%1/custom/alerts").arg(port);

        lib->UpdateCheck(kProgram, Version(3, 3, 3, QDate(2026, 7, 20), 1, 0), url, true);
        QVERIFY(status.wait(1, 30000));
        QVERIFY(NoWorkerLeft(*lib));
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(alerts.at(0).at(1).toUInt(), 9u);
        QCOMPARE(alerts.at(0).at(2).toString(), message);
        QCOMPARE(RequestsTo("/custom/alerts", 2).size(), size_t(2));
    }

    // The signed events: the decorations whose picture decodes, with their
    // margins read as 32-bit numbers (0 beyond); the application named as
    // "TSR_DESKTOP_V2".
    void events()
    {
        const QJsonObject events = fixtures.value("events").toObject();
        QVERIFY(Script({Route("POST", kEventsPath, Json(Compact(events.value("reply"))))}));
        QueuedSpy fetched(lib.get(), &TSLib::eventsFetched);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        Heard heard;
        heard.follow(lib.get(), &TSLib::eventsFetched, "eventsFetched");
        heard.follow(lib.get(), &TSLib::networkStatus, "networkStatus");

        lib->FetchEvents();
        QVERIFY(fetched.wait());
        QVERIFY(status.wait());
        QCOMPARE(fetched.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QJsonArray got;
        for (const TSInfo::eventInfoS& event : fetched.at(0).at(1).value<QList<TSInfo::eventInfoS>>()) {
            QJsonArray items;
            for (const TSInfo::eventItemS& item : event.items)
                items.append(QJsonObject{
                    {"qmlId", item.qmlId},
                    {"baseTheme", item.baseTheme},
                    {"margins", QJsonArray{item.marginLeft, item.marginRight, item.marginTop, item.marginBottom}},
                    {"rotation", item.rotation},
                    {"picture", Picture(item.image)}});
            got.append(QJsonObject{{"name", event.name}, {"description", event.description}, {"items", items}});
        }
        QCOMPARE(got, events.value("expected").toArray());
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        QVERIFY(heard.wait(2));
        QCOMPARE(heard.order, QStringList({"eventsFetched", "networkStatus"}));
        const auto requests = RequestsTo(kEventsPath);
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(Member(Parsed(requests[0].body), "application"), std::string("TSR_DESKTOP_V2"));
    }

    // The signed banners whose picture decodes, and the bundle's id; a
    // bundle whose signature fails gives no banners, its failure reported.
    void banners()
    {
        const QJsonObject banners = fixtures.value("banners").toObject();
        QVERIFY(Script({Route("POST", kBannersPath, Json(Compact(banners.value("reply"))))}));
        QueuedSpy fetched(lib.get(), &TSLib::bannersFetched);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);

        lib->FetchBanners();
        QVERIFY(fetched.wait());
        QVERIFY(status.wait());
        QCOMPARE(fetched.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QJsonArray got;
        for (const TSInfo::bannerInfoS& banner : fetched.at(0).at(1).value<QList<TSInfo::bannerInfoS>>())
            got.append(QJsonObject{{"name", banner.name},
                                   {"description", banner.description},
                                   {"link", banner.link},
                                   {"picture", Picture(banner.image)}});
        const QJsonObject expected = banners.value("expected").toObject();
        QCOMPARE(got, expected.value("banners").toArray());
        QCOMPARE(fetched.at(0).at(2).toString(), expected.value("id").toString());
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        QCOMPARE(Member(Parsed(RequestsTo(kBannersPath).at(0).body), "application"), std::string("TSR_DESKTOP_V2"));

        QVERIFY(Script({Route("POST", kBannersPath, Json(Compact(banners.value("badBundleReply"))))}));
        lib->FetchBanners();
        QVERIFY(fetched.wait(2));
        QVERIFY(status.wait(2));
        QCOMPARE(fetched.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_INTEGRITY_ERROR);
        QVERIFY(fetched.at(1).at(1).value<QList<TSInfo::bannerInfoS>>().isEmpty());
        QCOMPARE(fetched.at(1).at(2).toString(), QString());
        QCOMPARE(status.at(1).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(1).at(1).value<TSInfo::ErrorCodeE>(), TSInfo::EC_INTEGRITY_ERROR);
        QVERIFY(logged.wait());
        QCOMPARE(logged.at(0).at(1).toString(), QStringLiteral("FetchBanners failed with error 9301"));
    }

    // A service that fails: an empty list with its status, then the failure
    // reported and logged with the status in hexadecimal.
    void eventsFail()
    {
        QVERIFY(Script({Route("POST", kEventsPath, R"({"status":503,"body":"maintenance"})")}));
        QueuedSpy fetched(lib.get(), &TSLib::eventsFetched);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);

        lib->FetchEvents();
        QVERIFY(fetched.wait(1, 30000));
        QVERIFY(logged.wait());
        const auto failure = fetched.at(0).at(0).value<TSInfo::ErrorCodeE>();
        QVERIFY(failure != TSInfo::EC_NO_ERROR);
        QVERIFY(fetched.at(0).at(1).value<QList<TSInfo::eventInfoS>>().isEmpty());
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(0).at(1).value<TSInfo::ErrorCodeE>(), failure);
        QCOMPARE(logged.at(0).at(0).value<TSInfo::DebugLevelE>(), TSInfo::DL_Warning);
        QCOMPARE(logged.at(0).at(1).toString(),
                 QStringLiteral("FetchEvents failed with error %1").arg(uint(failure) & 0xFFFF, 0, 16));
    }

    // The packing itself: byte for byte what Python's zlib makes with the
    // same parameters; nothing for nothing.
    void gzipMatchesReference()
    {
        const QJsonObject gzip = fixtures.value("gzip").toObject();
        const QByteArray input = QByteArray::fromBase64(gzip.value("inputBase64").toString().toLatin1());
        const QByteArray packed = QByteArray::fromBase64(gzip.value("packedBase64").toString().toLatin1());
        QVERIFY(!input.isEmpty());
        QCOMPARE(lib->gzipCompress(input).toHex(), packed.toHex());
        QCOMPARE(lib->gzipCompress(QByteArray()), QByteArray());
    }

    // The log leaves as the Base64 of one whole gzip member (RFC 1952) that
    // inflates back to the log and ends where the text ends; the ticket and
    // the description beside it, nothing else. A log whose packing is more
    // than one output piece long takes several draws from the packer.
    void debugLogUploaded_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::newRow("short") << QByteArray("2024-05-17 10:00:01 [info] Tessaro started\n"
                                             "2024-05-17 10:00:02 [info] device 1 connected, firmware 3.1.1\n");
        QByteArray varied;
        quint32 seed = 12345;
        for (int i = 0; i < 6000; ++i) {
            seed = seed * 1103515245u + 12345u;
            varied += QByteArray::number(i) + " [info] refresh " + QByteArray::number(seed, 36) + "\n";
        }
        QTest::newRow("several pieces") << varied;
    }

    void debugLogUploaded()
    {
        QFETCH(QByteArray, log);
        QVERIFY(Script({Route("POST", kDebugLogPath, Json(R"({"errorCode":null,"responseBody":"stored"})"))}));
        QueuedSpy submitted(lib.get(), &TSLib::debugLogSubmitted);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);

        lib->SubmitDebugLog(QStringLiteral("T-1234"), QStringLiteral("Balance does not refresh"), log);
        QVERIFY(submitted.wait());
        QVERIFY(status.wait());
        QCOMPARE(submitted.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(submitted.at(0).at(1).toString(), QStringLiteral("T-1234"));
        QCOMPARE(submitted.at(0).at(2).toBool(), false);
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);

        const auto requests = RequestsTo(kDebugLogPath);
        QCOMPARE(requests.size(), size_t(1));
        const rapidjson::Document body = Parsed(requests[0].body);
        QVERIFY(body.IsObject());
        QCOMPARE(body.MemberCount(), 3u);
        QCOMPARE(Member(body, "ticketId"), std::string("T-1234"));
        QCOMPARE(Member(body, "description"), std::string("Balance does not refresh"));
        const QByteArray text = QByteArray::fromStdString(Member(body, "debugLog"));
        const auto packed = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        QVERIFY(packed);
        QCOMPARE(packed.decoded.toBase64(), text);
        const GzipMember member = ReadGzip(packed.decoded);
        QVERIFY(member.whole);
        QCOMPARE(member.flags, uint8_t(0));
        QCOMPARE(member.mtime, 0u);
        QCOMPARE(member.extraFlags, uint8_t(2));  // the strongest packing
        QCOMPARE(member.data, log);
        if (log.size() > 20000)
            QVERIFY(packed.decoded.size() > 8192);
    }

    // Keys, tokens and passwords in the log do not leave the machine: the
    // library can read the packed log, and what arrives holds none of them.
    void debugLogCarriesNoSecret()
    {
        const QByteArray log =
            "2024-05-17 10:00:03 [info] GET https://api.example.com/v1/balance?apiKey=K3yS3cr3t9 200\n"
            "2024-05-17 10:00:04 [info] header Authorization: Bearer T0k3nS3cr3t7\n"
            "2024-05-17 10:00:05 [info] {\"password\":\"Pa55S3cr3t1\"}\n";
        QVERIFY(Script({Route("POST", kDebugLogPath, Json(R"({"errorCode":null,"responseBody":"stored"})"))}));
        QueuedSpy submitted(lib.get(), &TSLib::debugLogSubmitted);

        lib->SubmitDebugLog(QStringLiteral("T-77"), QStringLiteral("Upload with keys"), log);
        QVERIFY(submitted.wait());
        QCOMPARE(submitted.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const auto requests = RequestsTo(kDebugLogPath);
        QCOMPARE(requests.size(), size_t(1));
        const auto packed = QByteArray::fromBase64Encoding(
            QByteArray::fromStdString(Member(Parsed(requests[0].body), "debugLog")));
        QVERIFY(packed);
        const GzipMember member = ReadGzip(packed.decoded);
        QVERIFY(member.whole);
        QVERIFY(member.data.contains("[info] GET https://api.example.com/v1/balance"));
        for (const char* secret : {"K3yS3cr3t9", "T0k3nS3cr3t7", "Pa55S3cr3t1"}) {
            QVERIFY2(!member.data.contains(secret), secret);
            QVERIFY2(!QByteArray::fromStdString(requests[0].body).contains(secret), secret);
        }
    }

    // An empty log is a test upload of an empty text.
    void emptyDebugLogIsTest()
    {
        QVERIFY(Script({Route("POST", kDebugLogPath, Json(R"({"errorCode":null,"responseBody":"test"})"))}));
        QueuedSpy submitted(lib.get(), &TSLib::debugLogSubmitted);

        lib->SubmitDebugLog(QStringLiteral("T-0"), QStringLiteral("test"), QByteArray());
        QVERIFY(submitted.wait());
        QCOMPARE(submitted.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(submitted.at(0).at(2).toBool(), true);
        const auto requests = RequestsTo(kDebugLogPath);
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(Member(Parsed(requests[0].body), "debugLog"), std::string());
    }

    // The service refuses: its status and explanation in the log line.
    void debugLogRefused()
    {
        QVERIFY(Script({Route("POST", kDebugLogPath, Json(R"({"errorCode":1004,"responseBody":"unknown ticket"})"))}));
        QueuedSpy submitted(lib.get(), &TSLib::debugLogSubmitted);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);

        lib->SubmitDebugLog(QStringLiteral("T-9"), QStringLiteral("x"), QByteArray("log line\n"));
        QVERIFY(submitted.wait(1, 30000));
        QVERIFY(logged.wait());
        const auto failure = submitted.at(0).at(0).value<TSInfo::ErrorCodeE>();
        QVERIFY(failure != TSInfo::EC_NO_ERROR);
        QCOMPARE(submitted.at(0).at(1).toString(), QStringLiteral("T-9"));
        QCOMPARE(submitted.at(0).at(2).toBool(), false);
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(0).at(1).value<TSInfo::ErrorCodeE>(), failure);
        QCOMPARE(logged.at(0).at(1).toString(), QStringLiteral("SubmitDebugLog failed with error %1 - unknown ticket")
                                                    .arg(uint(failure) & 0xFFFF, 0, 16));
    }

private:
    std::unique_ptr<TSLib> lib;
    QJsonObject fixtures;
};

QTEST_MAIN(TestTSLibUpdates)
#include "tst_tslib_updates.moc"
