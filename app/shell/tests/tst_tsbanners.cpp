// The banner model against the real library, with the local HTTPS server
// playing the node service from recorded, signed replies
// (data/event_banner_fixtures.json, made by
// data/make_event_banner_fixtures.py): the first fetch at start, the bundle
// rules, the hourly refresh driven through the model's timer instead of an
// hour's wait, and the pictures kept for the "banners" image provider.
// Every model is watched by Qt's model tester.

#include <QQmlApplicationEngine>
#include <QQuickImageProvider>
#include <QtTest>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <string>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WatchedModel.h"
#include "app/shell/TSBanners.h"
#include "app/testing/JsonFixtures.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;
using apptest::WatchedModel;

namespace {

constexpr const char* kBannersPath = "/api-live/blockChain/application/bannersInfo";

QJsonObject Fixtures()
{
    return apptest::ReadJsonObject(QStringLiteral("tests/data/event_banner_fixtures.json"));
}

std::string Compact(const QJsonValue& value)
{
    return apptest::CompactJson(value);
}

// The banner route answering with these replies in turn (the last one
// again after that).
bool ScriptBanners(const std::vector<std::string>& replies)
{
    std::string joined;
    for (const std::string& reply : replies)
        joined += (joined.empty() ? "" : ",") + reply;
    return LibraryEnvironment::script(R"({"routes":[{"method":"POST","path":")" + std::string(kBannersPath)
                                      + R"(","replies":[)" + joined + "]}]}");
}

std::string Json(const QJsonValue& reply)
{
    return R"({"json":)" + Compact(reply) + "}";
}

size_t BannerRequests(size_t atLeast)
{
    size_t count = 0;
    for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(atLeast, 5000))
        count += request.path == kBannersPath;
    return count;
}

}  // namespace

class TestTSBanners : public QObject {
    Q_OBJECT

    TSLib* lib = nullptr;
    TSSettings* settings = nullptr;
    QJsonObject fixtures;

    QJsonValue set(const char* name) const { return fixtures["banners"].toObject()[name].toObject()["reply"]; }
    QString idOf(const char* name) const
    {
        return fixtures["banners"].toObject()[name].toObject()["id"].toString();
    }
    QColor color(const char* name) const
    {
        return QColor::fromRgba(fixtures["colors"].toObject()[name].toString().toUInt(nullptr, 16));
    }

    // A model and a spy on the gateway's replies, listening before the
    // model asks so that a quick first reply is not missed. The spy hears a
    // reply before the model handles it: a test knows a reply handled by
    // the model's own signals (refreshing going back to false).
    struct Started {
        std::unique_ptr<QueuedSpy<TSLib, TSInfo::ErrorCodeE, QList<TSInfo::bannerInfoS>, QString>> replies;
        std::unique_ptr<WatchedModel<TSBanners>> watched;
    };
    Started start()
    {
        Started started;
        started.replies = std::make_unique<QueuedSpy<TSLib, TSInfo::ErrorCodeE, QList<TSInfo::bannerInfoS>, QString>>(
            lib, &TSLib::bannersFetched);
        started.watched = std::make_unique<WatchedModel<TSBanners>>(new TSBanners(lib, settings, nullptr));
        return started;
    }

    static void fire(QTimer* timer)
    {
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    }

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        fixtures = Fixtures();
        QVERIFY(!fixtures.isEmpty());
        lib = new TSLib;
        settings = new TSSettings(lib);
    }

    void cleanupTestCase()
    {
        QVERIFY(QTest::qWaitFor([&] { return lib->runningWorkerCount() == 0; }, 90000));
        delete settings;
        delete lib;
        LibraryEnvironment::stop();
    }

    // Refreshing from the start until the first reply is handled, whatever
    // its outcome; the set taken over with its bundle id and pictures.
    void firstFetch()
    {
        QVERIFY(ScriptBanners({Json(set("five"))}));
        Started started = start();
        TSBanners& banners = *started.watched->model;
        QSignalSpy refreshing(&banners, &TSBanners::refreshingChanged);
        QSignalSpy blockId(&banners, &TSBanners::blockIdChanged);
        QVERIFY(banners.refreshing());
        QCOMPARE(banners.blockId(), QString());
        QCOMPARE(banners.rowCount(), 0);

        QTRY_VERIFY_WITH_TIMEOUT(!banners.refreshing(), 90000);
        QCOMPARE(refreshing.count(), 1);
        QCOMPARE(blockId.count(), 1);
        QCOMPARE(banners.blockId(), idOf("five"));
        QCOMPARE(banners.rowCount(), 5);
        QCOMPARE(banners.columnCount(), 1);
        const char* colors[] = {"red", "green", "blue", "yellow", "cyan"};
        for (int row = 0; row < 5; ++row) {
            const QString n = QString::number(row + 1);
            QCOMPARE(started.watched->at(row, TSBanners::NameRole).toString(), "B" + n);
            QCOMPARE(started.watched->at(row, TSBanners::DescriptionRole).toString(), "Banner " + n);
            QCOMPARE(started.watched->at(row, TSBanners::ImageRole).toString(), "image://banners/" + n);
            QCOMPARE(started.watched->at(row, TSBanners::LinkRole).toString(), "https://example.com/" + n);
            QCOMPARE(started.watched->at(row, 261), QVariant());
            QMutexLocker lock(banners.bannerLock());
            QCOMPARE(banners.bannerImages()->value(n).pixelColor(0, 0), color(colors[row]));
        }
        QCOMPARE(banners.bannerImages()->size(), 5);
        QCOMPARE(started.watched->at(5, TSBanners::NameRole), QVariant());
        QCOMPARE(banners.roleNames().value(TSBanners::ImageRole), QByteArray("image"));

        // Refreshing ends on a failed first fetch too.
        QVERIFY(ScriptBanners({R"({"status":503,"body":"maintenance"})"}));
        Started failing = start();
        QVERIFY(failing.watched->model->refreshing());
        QTRY_VERIFY_WITH_TIMEOUT(!failing.watched->model->refreshing(), 90000);
        QCOMPARE(failing.replies->count(), 1);
        QVERIFY(failing.replies->at(0).at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR);
        QCOMPARE(failing.watched->model->rowCount(), 0);
        QCOMPARE(failing.watched->model->blockId(), QString());
    }

    // The pictures reach QML through the "banners" provider on the engine.
    void picturesServedToQml()
    {
        QVERIFY(ScriptBanners({Json(set("five"))}));
        QQmlApplicationEngine engine;
        TSBanners banners(lib, settings, &engine);
        QTRY_VERIFY_WITH_TIMEOUT(!banners.refreshing(), 90000);
        auto* provider = static_cast<QQuickImageProvider*>(engine.imageProvider(QStringLiteral("banners")));
        QVERIFY(provider != nullptr);
        QSize size;
        QCOMPARE(provider->requestImage(QStringLiteral("3"), &size, QSize()).pixelColor(0, 0), color("blue"));
        QVERIFY(provider->requestImage(QStringLiteral("6"), &size, QSize()).isNull());
    }

    // The same bundle again changes nothing; a new one replaces the rows
    // (all removed, then the new ones inserted); an empty new set empties
    // the model and still names its bundle; a failure keeps the set.
    void bundleRules()
    {
        // A failure the library does not retry: the five banners under the
        // bundle signature of the three.
        QJsonObject forged = set("five").toObject();
        QJsonObject body = forged["responseBody"].toObject();
        body["signature"] = set("three").toObject()["responseBody"].toObject()["signature"];
        forged["responseBody"] = body;
        QVERIFY(ScriptBanners({Json(set("five")), Json(set("five")), Json(set("three")), Json(forged),
                               Json(set("empty"))}));
        Started started = start();
        TSBanners& banners = *started.watched->model;
        QTRY_VERIFY_WITH_TIMEOUT(!banners.refreshing(), 90000);
        QCOMPARE(banners.rowCount(), 5);

        QSignalSpy refreshing(&banners, &TSBanners::refreshingChanged);
        QSignalSpy blockId(&banners, &TSBanners::blockIdChanged);
        QSignalSpy removed(&banners, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&banners, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&banners, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&banners, &QAbstractItemModel::modelReset);
        const auto tick = [&](qsizetype replies) {
            refreshing.clear();
            blockId.clear();
            removed.clear();
            inserted.clear();
            fire(banners.updateTimer());
            // Up as the fetch starts, down once its reply is handled.
            QTRY_COMPARE_WITH_TIMEOUT(refreshing.count(), 2, 90000);
            QVERIFY(!banners.refreshing());
            QCOMPARE(started.replies->count(), replies);
        };

        tick(2);  // the same bundle
        QCOMPARE(blockId.count(), 0);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(banners.rowCount(), 5);

        tick(3);  // three replace five
        QCOMPARE(blockId.count(), 1);
        QCOMPARE(banners.blockId(), idOf("three"));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        QCOMPARE(removed.at(0).at(2).toInt(), 4);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 2);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(started.watched->at(row, TSBanners::ImageRole).toString(),
                     "image://banners/" + QString::number(row + 1));
        QCOMPARE(started.watched->at(0, TSBanners::NameRole).toString(), QStringLiteral("C1"));
        {
            QMutexLocker lock(banners.bannerLock());
            QCOMPARE(banners.bannerImages()->size(), 3);
            QCOMPARE(banners.bannerImages()->value("1").pixelColor(0, 0), color("magenta"));
            QCOMPARE(banners.bannerImages()->value("3").pixelColor(0, 0), color("white"));
        }

        tick(4);  // a failure
        QVERIFY(started.replies->at(3).at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR);
        QCOMPARE(blockId.count(), 0);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(banners.rowCount(), 3);
        QCOMPARE(banners.blockId(), idOf("three"));

        tick(5);  // an empty new set
        QCOMPARE(blockId.count(), 1);
        QCOMPARE(banners.blockId(), idOf("empty"));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(banners.rowCount(), 0);
        QCOMPARE(banners.bannerImages()->size(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(reset.count(), 0);
    }

    // The refresh runs hourly on a repeating timer; a tick while a fetch is
    // under way asks nothing more.
    void hourlyRefresh()
    {
        QCOMPARE(settings->bannerRefreshInterval(), 3600);
        // The first reply waits a while at the server, so the ticks below
        // come while the fetch is under way.
        QVERIFY(ScriptBanners({R"({"json":)" + Compact(set("five")) + R"(,"delayMs":1500})", Json(set("three"))}));
        Started started = start();
        TSBanners& banners = *started.watched->model;
        QTimer* timer = banners.updateTimer();
        QVERIFY(timer->isActive());
        QVERIFY(!timer->isSingleShot());
        QCOMPARE(timer->intervalAsDuration(), std::chrono::milliseconds(3600 * 1000));

        fire(timer);
        fire(timer);
        QTRY_VERIFY_WITH_TIMEOUT(!banners.refreshing(), 90000);
        QCOMPARE(BannerRequests(1), size_t(1));
        QCOMPARE(banners.blockId(), idOf("five"));

        // Idle again: the next tick fetches.
        QSignalSpy refreshing(&banners, &TSBanners::refreshingChanged);
        fire(timer);
        QTRY_COMPARE_WITH_TIMEOUT(refreshing.count(), 2, 90000);
        QCOMPARE(BannerRequests(2), size_t(2));
        QCOMPARE(banners.blockId(), idOf("three"));
        QVERIFY(!banners.refreshing());
    }

    // A reply this model did not ask for (another caller of the shared
    // gateway) is taken over, but leaves the model idle: the next tick
    // still fetches.
    void unaskedReply()
    {
        QVERIFY(ScriptBanners({Json(set("five")), Json(set("three")), Json(set("empty"))}));
        Started started = start();
        TSBanners& banners = *started.watched->model;
        QTRY_VERIFY_WITH_TIMEOUT(!banners.refreshing(), 90000);
        QSignalSpy refreshing(&banners, &TSBanners::refreshingChanged);

        lib->FetchBanners();
        QTRY_COMPARE_WITH_TIMEOUT(banners.blockId(), idOf("three"), 90000);
        QVERIFY(!banners.refreshing());
        QCOMPARE(refreshing.count(), 0);

        fire(banners.updateTimer());
        QTRY_COMPARE_WITH_TIMEOUT(refreshing.count(), 2, 90000);
        QCOMPARE(banners.blockId(), idOf("empty"));
        QVERIFY(!banners.refreshing());
        QCOMPARE(BannerRequests(3), size_t(3));
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSBanners>(argc, argv);
}
#include "tst_tsbanners.moc"
