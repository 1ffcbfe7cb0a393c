#include "gui/tests/harness/RealBackEnd.h"

#include <QCoreApplication>
#include <QMap>
#include <QtEndian>
#include <QPrinter>
#include <QPainter>
#include <QImage>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFuture>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <zlib.h>

#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/main/TarvoLibData.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/shell/TSApplication.h"
#include "app/models/tests/WalletsMoreChains.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/SceneDevice.h"
#include "app/testing/SceneServices.h"
#include "app/testing/WorkerWaits.h"
#include "app/walletconnect/TSWalletConnect.h"
#include "app/walletconnect/tests/WalletConnectSite.h"
#include "devicelib/api/tests/BitcoinWalletFixtures.h"
#include "devicelib/api/tests/CborWalk.h"
#include "devicelib/api/tests/SimSigningDevice.h"
#include "devicelib/currency/tests/EvmSigningFixtures.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "shared/ed25519/Ed25519Point.h"
#include "shared/ed25519/Ed25519Scalar.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"
#include "shared/tools/tests/TestKeys.h"
#include "devicelib/webservice/tests/server/TestServer.h"

namespace realscene {
namespace {

using namespace apptest::wallets;
using apptest::LibraryEnvironment;

// How long the fixture waits for the library, and a stand-in for its scene.
constexpr int kWaitMs = 90000;
// Bounds the whole life of a child process in runAlone, its fixture's start included, so it has to
// be longer than one kWaitMs wait.
constexpr int kSceneRunMs = 240000;

// Both the interceptor and RunsAlone decide by this test, so a file swapped in a folder run is
// also accepted when the child gets it as -input. The comparison is case-sensitive:
// tst_send_real.qml passes, tst_send.qml does not.
bool EndsAsScene(const QString& fileName)
{
    return fileName.endsWith(QLatin1String("_real.qml"));
}

// ---------------------------------------------------------------------------
// The fixture: what the devices keep and the services answer
// ---------------------------------------------------------------------------

// The wallets device of the scenes (app/testing/SceneDevice.h) and the
// services' routes for its wallets (SceneServices.h). Ethereum's token 0X
// (a built-in ERC-20 token) is enabled beside the chains.
using scenefixture::kLockedPassword;
using scenefixture::kSceneWalletTypeCount;
using scenefixture::kSceneWalletTypes;
using scenefixture::kSceneWalletTypesWithPolygon;
using scenefixture::kWalletPassword;
using scenefixture::SigningDesk;
constexpr auto kToken = kZrx;

// The facts are made first because the scripting lambda reads them. The lambda refers to this
// function's locals, so it may be used only while plugDevice runs. An id of 0 in the result is
// what Fixture::start takes for a device that was not announced.
apptest::WalletDevice PlugSceneDevice(const std::string& uniqueId, const std::string& name, bool locked,
                                      const char* walletTypes = kSceneWalletTypes)
{
    apptest::WalletDevice plugged = scenefixture::SceneDeviceFacts(uniqueId, name, locked);
    plugged.id = LibraryEnvironment::plugDevice(
        [&](sim::SimDevice& d) { scenefixture::ScriptSceneDevice(d, plugged, walletTypes); }, &plugged.device);
    return plugged;
}

// Declared ahead because SceneNames needs it; the definition stands in a later block of the same
// unnamed namespace.
QString SceneFile();

// Whether the scene's text names `mark` (a scene asks for a variant of the
// fixture so).
bool SceneNames(const char* mark)
{
    // A plain byte search over the whole file, so a mark inside a QML comment counts as well.
    // Without -input the file name is empty, the open fails and the answer is false.
    QFile file(SceneFile());
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(mark);
}


// --- The WalletConnect scene: the relay and the site ---

// The relay on 127.0.0.1 and the site (app/walletconnect/tests/
// WalletConnectSite.h) as the program's own WalletConnect meets them, in a
// scene whose text names TS_SCENE_WALLETCONNECT: started after the local
// services (whose per-run authority signs the relay's certificate) and
// before the composition root, and handed to the root's TSWalletConnect as
// the relay and, with the local services, the attestation service its
// sessions use.
class WalletConnectSite : public apptest::WalletConnectSite {
public:
    // Before the composition root: the root's WalletConnect takes the TLS
    // trust of its connection when it is made.
    QString start()
    {
        // The relay's certificate is signed by the local services' authority, whose file the
        // server names, so the server has to be running before this call.
        if (LibraryEnvironment::server() == nullptr)
            return QStringLiteral("no local services for the relay");
        return apptest::WalletConnectSite::start(QString::fromStdString(LibraryEnvironment::server()->CaFile()));
    }

    // The root's TSWalletConnect goes to this relay and attestation service.
    bool use(TSWalletConnect* walletConnect)
    {
        // Null is what qobject_cast gives when the root's object is missing or of another type;
        // Fixture::start turns the false into its message.
        if (walletConnect == nullptr)
            return false;
        walletConnect->setVersion2Settings(settings(QString::fromStdString(LibraryEnvironment::server()->Url(""))));
        return true;
    }
};

}  // namespace

// The back end of one scene and the world around it, in the order they
// must start and end.
class Fixture {
public:
    // Also ends a fixture whose start returned early, so stop has to cope with parts that were
    // never made.
    ~Fixture() { stop(); }

    // Empty when all is in place; otherwise what is missing.
    QString start(QQmlEngine* engine, TSInfo::DebugLevelE level = TSInfo::DL_None)
    {
        // Each step that fails returns at once with its message. The Fixture stays alive all the
        // same, because Install hands it to the scene together with the problem, and the
        // destructor takes down whatever was started.
        if (!LibraryEnvironment::start())
            return QStringLiteral("the library or the local services did not start");
        if (SceneNames("TS_SCENE_WALLETCONNECT")) {
            wcSite_ = std::make_unique<WalletConnectSite>();
            if (const QString problem = wcSite_->start(); !problem.isEmpty())
                return problem;
        }
        // The program's composition root, handed the runner's engine. The
        // runner's application is a QGuiApplication: nothing takes the
        // program's input filter.
        root_ = std::make_unique<TarvoLibData>(nullptr, engine, level);
        // root_ stays set even when the root reports a failure. Code that runs later, stop
        // included, can therefore meet a root without a library.
        if (root_->initResult != 0)
            return QStringLiteral("tl_Init answered %1").arg(root_->initResult);
        TSDevices* devices = root_->devices();
        // The root's objects are taken by position. qobject_cast gives null when the object at a
        // position has another type, so a changed order ends in the message below instead of a
        // call on the wrong object. customTokensAfterRestart relies on position 1 too.
        auto* settings = qobject_cast<TSSettings*>(root_->backEnd().value(1));
        auto* currencies = qobject_cast<TSCurrencies*>(root_->backEnd().value(3));
        if (settings == nullptr || currencies == nullptr)
            return QStringLiteral("the root built no settings or currencies");
        if (wcSite_ && !wcSite_->use(qobject_cast<TSWalletConnect*>(root_->backEnd().value(13))))
            return QStringLiteral("the root built no TSWalletConnect");

        // The chains a user of these wallets has switched on.
        for (const auto type : {kBtc, kEth, kToken, kAda, kXrp, kSol}) {
            // The switch for a currency is a settings key made of a fixed prefix and the expanded
            // name, which takes the currency's custom address as well as its type. The switches
            // are written before any device is plugged in.
            const QString name = expandedNameFromTypeWithAddress({type, currencies->customAddress(type), QString()});
            settings->writeSetting(QStringLiteral("programSettings.availableCurrencies.") + name, true);
        }

        // One mark decides two things that must agree: the wallet types both devices are scripted
        // with, and the number of types awaited below. Changing one without the other makes the
        // wait run out.
        const bool polygon = SceneNames("TS_SCENE_KNOWS_POLYGON");
        const char* const types = polygon ? kSceneWalletTypesWithPolygon : kSceneWalletTypes;
        wallets_ = PlugSceneDevice("TS-scene-wallets", "Scene wallets", false, types);
        locked_ = PlugSceneDevice("TS-scene-locked", "Scene locked", true, types);
        if (wallets_.id == 0 || locked_.id == 0 || !locked_.device)
            return QStringLiteral("a simulated device was not announced");
        // The locked device gets two different passwords: kLockedPassword as its global one and
        // kWalletPassword for signing. Each device signs through its own desk, so a scene can
        // refuse or hold signatures on one while the other goes on.
        scenefixture::KeepGlobalPassword(*locked_.device, locked_.facts, kLockedPassword);
        scenefixture::KeepWalletPassword(*wallets_.device, kWalletPassword);
        scenefixture::KeepDisplayedAddresses(*wallets_.device, displayed_);
        scenefixture::KeepSigning(*wallets_.device, kWalletPassword, walletsSigning_);
        scenefixture::KeepSigning(*locked_.device, kWalletPassword, lockedSigning_);
        scenefixture::KeepCreatedWallets(*wallets_.device, wallets_.book);
        scenefixture::KeepWalletCopies(*wallets_.device, wallets_.book, kWalletPassword);
        // The wait runs the event loop, so signals queued for this thread are delivered meanwhile;
        // a plain sleep would keep them back. The number of wallet types must match exactly, one
        // more with Polygon, so a surplus type also ends in the timeout. The locked device has
        // only to appear in the model, since its wallet types are not awaited.
        const bool known = QTest::qWaitFor(
            [&] {
                return devices->knownWalletTypes(wallets_.id).size() == kSceneWalletTypeCount + (polygon ? 1 : 0)
                       && devices->findById(locked_.id) >= 0;
            },
            kWaitMs);
        if (!known)
            return QStringLiteral("the device model did not read the devices");

        // The view-only copy of the wallets device, made from what the
        // device lists, as the settings import makes one.
        TSLib* lib = root_->lib();
        // Asked of the library and not of the device model, because the copy needs every wallet's
        // address, user data, extra fields and status.
        const TSLib::libWalletDetailsWithErrS listed = lib->WalletsOfTypes(wallets_.id, {TSInfo::WT_any_walletType});
        if (listed.err != TSInfo::EC_NO_ERROR)
            return QStringLiteral("the wallets device listed nothing");
        TSDevices::devFullDetailsS details;
        details.name = QByteArrayLiteral("Scene copy");
        details.deviceId = QByteArray::fromStdString(std::string(wallets_.facts->uniqueId.begin(),
                                                                 wallets_.facts->uniqueId.end()));
        for (const TSLib::libWalletDetailsS& wallet : listed.wallets)
            details.wallets.append({wallet.type, wallet.address, wallet.userData,
                                    lib->extraFieldsToJson(wallet.extraFields).toUtf8(), wallet.status});
        // The test's order matters: result() on an unfinished future blocks this thread, so it is
        // asked only after isFinished. Until then qWaitFor keeps the event loop turning for
        // anything the work posts to this thread.
        QFuture<TSInfo::ErrorCodeE> copy =
            devices->createViewOnly(QStringLiteral("scene-copy"), QStringLiteral("view only password"), details);
        if (!QTest::qWaitFor([&] { return copy.isFinished(); }, kWaitMs) || copy.result() != TSInfo::EC_NO_ERROR)
            return QStringLiteral("the view-only copy was not made");
        // A finished future does not yet prove that the model has the new row, so the rows are
        // walked again at each poll. viewOnly_ starts at 0, which stands for not found, and takes
        // the ID of the last view-only row.
        const bool copied = QTest::qWaitFor(
            [&] {
                for (int row = 0; row < devices->rowCount(); ++row) {
                    const QModelIndex index = devices->index(row, 0);
                    if (devices->data(index, TSDevices::ViewOnlyRole).toBool())
                        viewOnly_ = devices->data(index, TSDevices::IdRole).toInt();
                }
                return viewOnly_ != 0;
            },
            kWaitMs);
        if (!copied)
            return QStringLiteral("the device model did not see the view-only copy");

        const QString ada = lib->AddressToType(wallets_.id, kAda, kAdaKey, TSInfo::AT_CardanoShelley, QString());
        // The end-to-end tests' device script their services without the
        // library at hand: they take the address the library derives.
        if (ada != QLatin1String(scenefixture::kSceneAdaAddress))
            return QStringLiteral("the Cardano wallet's address is now %1").arg(ada);
        // Kept as a member because addRoutes builds on it later. That method expects the text to
        // begin exactly with {"routes":[ and refuses to splice if the beginning ever changes, even
        // by a space.
        servicesScript_ = scenefixture::ServicesScript(ada);
        if (!LibraryEnvironment::script(servicesScript_))
            return QStringLiteral("the local services took no script");
        return {};
    }

    // --- The update and support popups' scenes ---

    // The scene's routes answer first; the fixture's stay behind them.
    bool addRoutes(const std::string& routes)
    {
        // Splices text instead of parsing JSON. With the scene's [A] and the fixture's
        // {"routes":[B]} the result is {"routes":[A,B]}. servicesScript_ itself is not changed, so
        // a second call starts from the fixture's script again and does not carry the routes of
        // the first. The size is tested before front() and back(), which must not be called on an
        // empty string.
        const std::string head = R"({"routes":[)";
        if (servicesScript_.compare(0, head.size(), head) != 0 || routes.size() < 2 || routes.front() != '['
            || routes.back() != ']')
            return false;
        const std::string inner = routes.substr(1, routes.size() - 2);
        // An empty list, as "[]" or "[ ]", would leave a comma with nothing before it, so the
        // fixture's script goes out alone. A scene can use this to drop the routes it added.
        if (inner.find_first_not_of(" \t\r\n") == std::string::npos)
            return LibraryEnvironment::script(servicesScript_);
        return LibraryEnvironment::script(head + inner + "," + servicesScript_.substr(head.size()));
    }

    // Makes downloads from the local services possible and records installers instead of opening
    // them. It needs the root's application and the running server, and answers false without
    // either.
    bool takeInstallers()
    {
        if (!root_ || root_->application() == nullptr || LibraryEnvironment::server() == nullptr)
            return false;
        // Adds the local services' authority to a copy of the default configuration and makes that
        // copy the new default. The change holds for the whole process and reaches connections set
        // up after it, so a scene has to call this before the download begins.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        if (!tls.addCaCertificates(QString::fromStdString(LibraryEnvironment::server()->CaFile())))
            return false;
        QSslConfiguration::setDefaultConfiguration(tls);
        // The opener writes to installers_ through this, so it may be called only while the
        // Fixture lives. A file that cannot be read is still recorded, with empty bytes, and the
        // answer is true in both cases. Base64 carries the bytes to QML unchanged, which a plain
        // string would not.
        root_->application()->setInstallerOpener([this](const QUrl& file) {
            QFile opened(file.toLocalFile());
            const QByteArray bytes = opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
            installers_.append(QVariantMap{{QStringLiteral("file"), file.toString()},
                                           {QStringLiteral("bytes"), QString::fromLatin1(bytes.toBase64())}});
            return true;
        });
        return true;
    }

    QVariantList openedInstallers() const { return installers_; }

    // The WalletConnect scene's relay and site; null in other scenes.
    WalletConnectSite* walletConnectSite() const { return wcSite_.get(); }
    QString debugLog() const { return root_ ? QString::fromUtf8(root_->currentLog()) : QString(); }

    // Builds a second currencies model over the same library, settings and devices and lets it
    // read the custom currencies. It shares none of the running model's rows, so a token that
    // exists only in the running model's memory does not show up here.
    QStringList customTokensAfterRestart() const
    {
        QStringList names;
        if (!root_)
            return names;
        auto* settings = qobject_cast<TSSettings*>(root_->backEnd().value(1));
        TSCurrencies fresh(root_->lib(), settings, root_->devices());
        fresh.readCustomCurrencies();
        for (int row = 0; row < fresh.rowCount(); ++row) {
            const QVariant customType = fresh.dataFromRow(row, QStringLiteral("customType"));
            // A missing or non-numeric customType converts to 0, so such rows drop out together
            // with the ordinary currencies. Rows of the group WG_Token are left out too, and the
            // names come in the model's row order.
            if (customType.toLongLong() != 0
                && fresh.dataFromRow(row, QStringLiteral("group")).toInt() != int(TSInfo::WG_Token))
                names.append(fresh.dataFromRow(row, QStringLiteral("name")).toString());
        }
        return names;
    }

    int walletsDevice() const { return wallets_.id; }
    int lockedDevice() const { return locked_.id; }
    int viewOnlyDevice() const { return viewOnly_; }

    // Answers -1 for an ID that belongs to neither device, so a scene can tell it from 0, a known
    // device that was not asked. The test against 0 is needed because a device that was never
    // announced keeps the ID 0 and would match a caller passing 0.
    int pinRequests(int id) const
    {
        for (const apptest::WalletDevice* plugged : {&wallets_, &locked_}) {
            if (plugged->id != 0 && plugged->id == id && plugged->device)
                return static_cast<int>(plugged->device->RequestsFor(0x51).size());
        }
        return -1;
    }

    // The wallets, as "<type> <wallet>", of the wallets device's requests of
    // one command, in order; empty for any other id.
    QStringList walletsAsked(int id, uint8_t command) const
    {
        // An unknown ID gives the same empty list as a device without such requests. The locked
        // device's requests are not looked at.
        QStringList wallets;
        if (wallets_.id == 0 || wallets_.id != id || !wallets_.device)
            return wallets;
        for (const sim::SimRequest& request : wallets_.device->RequestsFor(command)) {
            rapidjson::Document json;
            json.Parse(request.Text().c_str());
            // rapidjson asserts when a missing member is read with [], so the presence and the
            // kind of both members are tested first. Text that does not parse leaves no object,
            // and that request is skipped without a trace in the list.
            if (json.IsObject() && json.HasMember("wallet") && json["wallet"].IsString() && json.HasMember("type")
                && json["type"].IsString())
                wallets.append(QString::fromStdString(std::string(json["type"].GetString()) + ' '
                                                      + json["wallet"].GetString()));
        }
        return wallets;
    }

    // The entries read "<type> <wallet>" and repeat when a wallet is asked about more than once,
    // so a scene can count as well as compare.
    QStringList walletChecks(int id) const { return walletsAsked(id, 0x35); }

    // The addresses come from the object shared with the wallets device's handlers, not from the
    // request log. Any ID but the wallets device's gives an empty list.
    QStringList displayedAddresses(int id) const
    {
        QStringList addresses;
        if (id != 0 && id == wallets_.id) {
            for (const std::string& address : displayed_->list())
                addresses.append(QString::fromStdString(address));
        }
        return addresses;
    }

    QStringList walletReveals(int id) const { return walletsAsked(id, 0x33); }

    // --- The send pipeline's scene: the devices' signing ---

    const std::shared_ptr<SigningDesk>* deskOf(int id) const
    {
        // The desks exist from construction on, so a null answer depends on the ID and on whether
        // its device is there. The pointer leads to a member of this Fixture and gives the caller
        // no ownership.
        if (id != 0 && id == wallets_.id && wallets_.device)
            return &walletsSigning_;
        if (id != 0 && id == locked_.id && locked_.device)
            return &lockedSigning_;
        return nullptr;
    }

    int signRequests(int id) const
    {
        // Once deskOf has accepted the ID it belongs to one of the two devices, so below anything
        // but wallets_.id means the locked one. setSigningHeld and heldSignatures choose the
        // device in the same way and need the same test first.
        if (deskOf(id) == nullptr)
            return -1;
        const apptest::WalletDevice& plugged = id == wallets_.id ? wallets_ : locked_;
        return static_cast<int>(plugged.device->RequestsFor(signtest::kInsSignTransaction).size());
    }

    bool setSigningRefused(int id, bool refused)
    {
        const std::shared_ptr<SigningDesk>* desk = deskOf(id);
        if (desk == nullptr)
            return false;
        // The desk is shared with the signing handlers that KeepSigning put on the device, so its
        // flags change only under its mutex.
        std::lock_guard<std::mutex> guard((*desk)->mutex);
        (*desk)->refused = refused;
        return true;
    }

    bool setSigningHeld(int id, bool held)
    {
        const std::shared_ptr<SigningDesk>* desk = deskOf(id);
        if (desk == nullptr)
            return false;
        {
            // The inner block gives the mutex back before ReleasePending is called. std::mutex
            // cannot be taken twice by one thread, so releasing under the lock could hang if the
            // released work needs the desk. The flag is already false by the time the held replies
            // go.
            std::lock_guard<std::mutex> guard((*desk)->mutex);
            (*desk)->held = held;
        }
        if (!held)
            (id == wallets_.id ? wallets_ : locked_).device->ReleasePending();
        return true;
    }

    // Counts everything the device is holding back at this moment, so it falls again after
    // setSigningHeld(id, false). -1 stands for an unknown ID.
    int heldSignatures(int id) const
    {
        if (deskOf(id) == nullptr)
            return -1;
        return static_cast<int>((id == wallets_.id ? wallets_ : locked_).device->PendingCount());
    }

    // The ID and the device object are kept after unplugging, so the request counts and logs of
    // the device can still be read. Answers whether the ID was one of the two devices.
    bool unplug(int id)
    {
        for (apptest::WalletDevice* plugged : {&wallets_, &locked_}) {
            if (plugged->id != 0 && plugged->id == id && plugged->device) {
                plugged->device->Unplug();
                return true;
            }
        }
        return false;
    }

    // --- The backup and restore scenes ---

    sim::SimDevice* simDevice(int id) const
    {
        // The pointer is borrowed: the device stays owned by the fixture's record of it. Null
        // stands for an ID that belongs to neither device.
        for (const apptest::WalletDevice* plugged : {&wallets_, &locked_}) {
            if (plugged->id != 0 && plugged->id == id && plugged->device)
                return plugged->device.get();
        }
        return nullptr;
    }

    bool scriptReply(int id, int command, int status, const QByteArray& data)
    {
        sim::SimDevice* device = simDevice(id);
        // The ranges are tested before the casts because a cast would silently wrap: command 0x121
        // would script 0x21, and status 0x19000 would go out as 0x9000.
        if (device == nullptr || command < 0 || command > 0xFF || status < 0 || status > 0xFFFF)
            return false;
        device->SetReply(static_cast<uint8_t>(command),
                         sim::SimReply::Status(static_cast<uint16_t>(status), data.toStdString()));
        return true;
    }

    // Gives each request twice. The text is decoded as UTF-8 and can lose binary data, while the
    // hexadecimal form is exact. An unknown ID or a command outside one byte gives an empty list.
    QVariantList requestsOf(int id, int command) const
    {
        QVariantList requests;
        sim::SimDevice* device = simDevice(id);
        if (device == nullptr || command < 0 || command > 0xFF)
            return requests;
        for (const sim::SimRequest& request : device->RequestsFor(static_cast<uint8_t>(command))) {
            const QByteArray data(reinterpret_cast<const char*>(request.data.data()),
                                  static_cast<qsizetype>(request.data.size()));
            requests.append(QVariantMap{{QStringLiteral("text"), QString::fromStdString(request.Text())},
                                        {QStringLiteral("hex"), QString::fromLatin1(data.toHex())}});
        }
        return requests;
    }

    // The wallets device answers a card backup with 0x9000 and a host backup
    // with the blob a device hands out: a little-endian length, 3200 bytes
    // of data, then the first four bytes of SHA-256(SHA-256(data)). Answers
    // the blob in hexadecimal, empty without the device.
    QString scriptBackups()
    {
        if (!wallets_.device)
            return {};
        QByteArray data(3200, '\0');
        // A repeatable pattern without random input. It starts 7, 138, 13, since 2 * 131 + 7 = 269
        // and 269 - 256 = 13. As 131 is odd, any 256 bytes in a row hold every byte value once, so
        // zeros and high bytes are part of the test.
        for (qsizetype i = 0; i < data.size(); ++i)
            data[i] = char((i * 131 + 7) & 0xff);
        QByteArray blob(4, '\0');
        // 3200 is 0x0C80, so the blob begins 80 0c 00 00. With the data and the four check bytes
        // it is 3208 bytes long, and the answer has 6416 hexadecimal digits.
        qToLittleEndian(static_cast<quint32>(data.size()), blob.data());
        const QByteArray check = QCryptographicHash::hash(QCryptographicHash::hash(data, QCryptographicHash::Sha256),
                                                          QCryptographicHash::Sha256);
        blob += data + check.left(4);
        const std::string bytes = blob.toStdString();
        // The handler stays on the device after this method returns, so it holds its own copy of
        // the bytes. It picks the reply by looking for "host", quotes included, anywhere in the
        // request's text; a request without it gets an Ok with no data.
        wallets_.device->SetHandler(0x21, [bytes](const sim::SimRequest& request) {
            return request.Text().find("\"host\"") != std::string::npos ? sim::SimReply::Ok(bytes)
                                                                       : sim::SimReply::Ok();
        });
        return QString::fromLatin1(blob.toHex());
    }

    // A fixture device's requests of one command as texts, in order.
    QStringList requestTexts(int id, uint8_t command) const
    {
        QStringList texts;
        for (const QVariant& request : requestsOf(id, command))
            texts.append(request.toMap().value(QStringLiteral("text")).toString());
        return texts;
    }

    // The firmware the wallets device received: the data of its update
    // requests after the opening one, joined, in hexadecimal (the session's
    // padding included), and the number of those requests.
    QVariantMap firmwareReceived(int id) const
    {
        QByteArray sent;
        int chunks = 0;
        if (sim::SimDevice* device = simDevice(id)) {
            // The loop starts at 1 to leave out the opening request, so four logged requests give
            // three chunks, and none or one give 0 and an empty text. Only the very first request
            // in the log is left out, so the result describes a single update per plugged device.
            const auto requests = device->RequestsFor(0x20);
            for (size_t i = 1; i < requests.size(); ++i) {
                sent.append(reinterpret_cast<const char*>(requests[i].data.data()),
                            static_cast<qsizetype>(requests[i].data.size()));
                ++chunks;
            }
        }
        return {{QStringLiteral("chunks"), chunks}, {QStringLiteral("hex"), QString::fromLatin1(sent.toHex())}};
    }

private:
    // No device current and every worker ended before the back end goes; the
    // devices go before the gateway, which stops the library; then the
    // services and the data folder.
    void stop()
    {
        // start may have ended before the root existed, or with a root that has no library, hence
        // both tests. The workers are waited for while the library is still there, because they
        // run in it.
        if (root_ && root_->lib() != nullptr) {
            root_->lib()->setCurrentDevice(255);
            apptest::NoWorkerLeft(*root_->lib());
        }
        // The log belongs to the local services, so it is printed before they stop. Setting the
        // variable is enough, even to an empty value.
        if (qEnvironmentVariableIsSet("TS_SCENE_REQUESTS")) {
            for (const wstest::LoggedRequest& request : LibraryEnvironment::requests())
                std::fprintf(stderr, "scene request: %s %s %s -> %d\n", request.method.c_str(), request.path.c_str(),
                             request.body.c_str(), request.status);
        }
        // Goes through all simulated devices, not just the fixture's two, so one plugged in by
        // other means does not stay behind either.
        for (const auto& device : sim::SimDevices::All())
            device->Unplug();
        // The explicit resets set the order. Members are destroyed in reverse order of
        // declaration, which would end wcSite_ before root_ and take the relay from a
        // WalletConnect that still uses it.
        root_.reset();
        wcSite_.reset();
        LibraryEnvironment::stop();
    }

    std::unique_ptr<TarvoLibData> root_;
    std::unique_ptr<WalletConnectSite> wcSite_;
    // The fixture's own script without a scene's additions. It is empty until start reaches the
    // services, and addRoutes answers false as long as it is.
    std::string servicesScript_;
    QVariantList installers_;
    apptest::WalletDevice wallets_;
    apptest::WalletDevice locked_;
    // 0 as long as the device model has shown no view-only copy.
    int viewOnly_ = 0;
    // This object and the two desks are made with the Fixture, so the pointers are not null even
    // when start ends early. They are shared because both the fixture's methods and the handlers
    // on the devices work with them.
    std::shared_ptr<scenefixture::DisplayedAddresses> displayed_ =
        std::make_shared<scenefixture::DisplayedAddresses>();
    std::shared_ptr<SigningDesk> walletsSigning_ = std::make_shared<SigningDesk>();
    std::shared_ptr<SigningDesk> lockedSigning_ = std::make_shared<SigningDesk>();
};

namespace {

// Swaps each scene file a folder run meets for the stand-in, telling the
// stand-in which file it stands for. The type loader may ask from its own
// thread.
class SceneInterceptor : public QQmlAbstractUrlInterceptor {
public:
    explicit SceneInterceptor(RealScene* scene) : scene_(scene) {}

    QUrl intercept(const QUrl& url, DataType type) override
    {
        const QString name = url.fileName();
        if (type != QmlFile || !name.startsWith(QLatin1String("tst_")) || !EndsAsScene(name))
            return url;
        scene_->setScene(url);
        return QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/harness/RealSceneAlone.qml"));
    }

private:
    // Not owned. The scene is a child of the engine, and the interceptor is deleted on the
    // engine's destroyed signal, which QObject sends before it deletes its children, so the
    // pointer stays valid for the interceptor's whole life.
    RealScene* scene_;
};

// Guards RealScene's scene_, which the interceptor may write from the type loader's thread while
// the scene's own thread reads it.
QMutex sceneLock;

}  // namespace

namespace {

// The scene file run alone.
QString SceneFile()
{
    // Takes the argument after the first -input. When there is none, the empty name makes every
    // later open fail, which leaves SceneNames at false and SceneDebugLevel at DL_None.
    const QStringList args = QCoreApplication::arguments();
    const qsizetype at = args.indexOf(QStringLiteral("-input"));
    return at < 0 || at + 1 >= args.size() ? QString() : args.at(at + 1);
}

// A scene that needs the debug log names the level its run logs at in its
// text, as "TS_SCENE_DEBUG_LEVEL=<digit>"; the others run without a log, as
// the program does by default.
TSInfo::DebugLevelE SceneDebugLevel()
{
    QFile file(SceneFile());
    if (!file.open(QIODevice::ReadOnly))
        return TSInfo::DL_None;
    // The first match in the file counts, and one digit is read: "=3" gives level 3, while "=7"
    // does not match and leaves the log off. The range in the pattern also bounds the number that
    // is cast to the enum.
    const QRegularExpressionMatch named =
        QRegularExpression(QStringLiteral("TS_SCENE_DEBUG_LEVEL=([0-5])")).match(QString::fromUtf8(file.readAll()));
    return named.hasMatch() ? static_cast<TSInfo::DebugLevelE>(named.captured(1).toInt()) : TSInfo::DL_None;
}

}  // namespace

bool RunsAlone()
{
    // Worked out once and kept for the process. The first call therefore has to come after the
    // application object exists: before that the argument list is empty, and the answer would stay
    // false for good.
    static const bool alone = [] {
        const QStringList args = QCoreApplication::arguments();
        const qsizetype at = args.indexOf(QStringLiteral("-input"));
        if (at < 0 || at + 1 >= args.size())
            return false;
        const QFileInfo file(args.at(at + 1));
        // A folder after -input, or a path that does not exist, counts as a folder run. A relative
        // path is taken from the working directory.
        return file.isFile() && EndsAsScene(file.fileName());
    }();
    return alone;
}

void Install(QQmlEngine* engine)
{
    // The engine is the parent and deletes the scene. The property is set before the fixture
    // starts, and until setFixture below the scene's methods answer as if there were no back end.
    auto* scene = new RealScene(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("realScene"), scene);
    if (!RunsAlone()) {
        // An interceptor is no QObject and the engine takes no ownership of it, so it cannot
        // become a child as the scene does and has to be deleted by hand.
        auto* interceptor = new SceneInterceptor(scene);
        engine->addUrlInterceptor(interceptor);
        // The engine keeps asking it until it is gone.
        QObject::connect(engine, &QObject::destroyed, [interceptor] { delete interceptor; });
        return;
    }
    auto fixture = std::make_unique<Fixture>();
    const QString problem = fixture->start(engine, SceneDebugLevel());
    // Handed over even when start reported a problem. What was started then ends with the scene,
    // and the problem is kept beside it for the scene to report.
    scene->setFixture(std::move(fixture));
    scene->setProblem(problem);
    if (!problem.isEmpty())
        qCritical("The scene's fixture is incomplete: %s", qPrintable(problem));
}

// Constructor and destructor are defined here, below Fixture, because deleting through the
// unique_ptr member needs the complete type.
RealScene::RealScene(QObject* parent) : QObject(parent) {}

// The back end goes with the engine, after the engine's own end.
RealScene::~RealScene() = default;

// Without a fixture the IDs are 0, which the fixture's lookups refuse as well, and the counts
// further down are -1, so neither can be mistaken for a real device or for a count of no requests.
int RealScene::walletsDevice() const { return fixture_ ? fixture_->walletsDevice() : 0; }
int RealScene::lockedDevice() const { return fixture_ ? fixture_->lockedDevice() : 0; }
int RealScene::viewOnlyDevice() const { return fixture_ ? fixture_->viewOnlyDevice() : 0; }
int RealScene::pinRequests(int id) const { return fixture_ ? fixture_->pinRequests(id) : -1; }
QStringList RealScene::displayedAddresses(int id) const
{
    return fixture_ ? fixture_->displayedAddresses(id) : QStringList();
}
bool RealScene::unplug(int id) { return fixture_ && fixture_->unplug(id); }
QStringList RealScene::walletChecks(int id) const { return fixture_ ? fixture_->walletChecks(id) : QStringList(); }
QStringList RealScene::walletReveals(int id) const { return fixture_ ? fixture_->walletReveals(id) : QStringList(); }
int RealScene::signRequests(int id) const { return fixture_ ? fixture_->signRequests(id) : -1; }
bool RealScene::setSigningRefused(int id, bool refused) { return fixture_ && fixture_->setSigningRefused(id, refused); }
bool RealScene::setSigningHeld(int id, bool held) { return fixture_ && fixture_->setSigningHeld(id, held); }
int RealScene::heldSignatures(int id) const { return fixture_ ? fixture_->heldSignatures(id) : -1; }

// The backup scene.
QString RealScene::scriptBackups() { return fixture_ ? fixture_->scriptBackups() : QString(); }
// Reads the log of the same command that scriptBackups puts its handler on, so it shows which kind
// of backup was asked for and in what order.
QStringList RealScene::backupRequests(int id) const
{
    return fixture_ ? fixture_->requestTexts(id, 0x21) : QStringList();
}
QVariantMap RealScene::firmwareReceived(int id) const
{
    return fixture_ ? fixture_->firmwareReceived(id) : QVariantMap();
}

// Answers the written image in hexadecimal, two digits per byte, for comparison with what a device
// received. An existing file is overwritten. Empty means that the file could not be opened or took
// fewer bytes than the image has.
QString RealScene::writeFirmwareImage(const QString& path, int payloadSize) const
{
    const QByteArray image = QByteArray::fromStdString(scenefixture::FirmwareImage(payloadSize));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        return {};
    return QString::fromLatin1(image.toHex());
}

QVariantMap RealScene::firmwareOffer() const
{
    // One image serves both the routes and the returned hex, so a scene can compare what the
    // device received with what the server offered.
    const std::string image = scenefixture::FirmwareImage(20000);
    std::string routes;
    // Joins the routes into a JSON array by hand: "[" goes before the first and "," before each
    // later one, so A and B become [A,B]. This is the form addRoutes takes.
    for (const std::string& route : scenefixture::UpdateServerRoutes(image))
        routes += (routes.empty() ? "[" : ",") + route;
    return {{QStringLiteral("routes"), QString::fromStdString(routes + "]")},
            {QStringLiteral("version"), QString::fromLatin1(scenefixture::kOfferedFirmware)},
            {QStringLiteral("hex"), QString::fromLatin1(QByteArray::fromStdString(image).toHex())}};
}

void RealScene::printToPdf(const QString& path)
{
    // The print dialog is set for the whole program and stays until the next call. An empty path
    // puts in one that answers a PrintChoice left at its defaults and does not touch the printer.
    if (path.isEmpty()) {
        TSApplication::setPrintDialog([](QPrinter&, int, int) { return TSApplication::PrintChoice(); });
        return;
    }
    // The path is captured by value because the dialog is called after this method has returned.
    // The printer is set up before the choice is answered, so the pages go into the file.
    TSApplication::setPrintDialog([path](QPrinter& printer, int, int) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        TSApplication::PrintChoice choice;
        choice.accepted = true;
        return choice;
    });
}

namespace {

// The bytes zbarimg reads in a picture file holding one QR code, without
// the line break it ends them with; empty when it reads none.
QByteArray ZbarFile(const QString& file)
{
    QProcess zbar;
    // --raw leaves out the code type that zbarimg otherwise prints before the data, -q its
    // messages, and -Sbinary keeps the bytes from being converted as text.
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), file});
    // waitForFinished is also false when the program could not be started, so a machine without
    // zbarimg gives the same empty result as a picture without a code.
    if (!zbar.waitForFinished(90000) || zbar.exitCode() != 0)
        return {};
    QByteArray bytes = zbar.readAllStandardOutput();
    // At most one line break goes, so one that stands before it as part of the data is kept.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    return bytes;
}

// The number keeps the cells' files apart; they stay in the folder afterwards. A picture that
// cannot be saved counts as one without a code.
QByteArray ZbarBytes(const QImage& image, const QString& folder, int n)
{
    const QString file = folder + QStringLiteral("/cell-%1.png").arg(n);
    return image.save(file) ? ZbarFile(file) : QByteArray();
}

// Backup and export parts as read back: "TESSARO\0", the part's type, number
// and count (32-bit little-endian at bytes 8, 12 and 16), and from byte 28
// its payload; joined in part-number order.
struct ReadParts {
    // QMap sorts by key, so the pictures may come in any order. A part number read twice keeps the
    // later payload, while types still gets an entry for each part.
    QMap<quint32, QByteArray> payloads;
    QVariantList types;
    // The value from the last part added. It is not compared with the parts at hand; result gives
    // it next to the numbers so that the scene can do so.
    quint32 count = 0;

    bool add(const QByteArray& part)
    {
        // The length 8 is given because the marker ends in a zero byte, at which a plain C string
        // would stop after seven. The size is tested before the fixed offsets are read. A part of
        // exactly 28 bytes is accepted with an empty payload.
        if (part.size() < 28 || !part.startsWith(QByteArray("TESSARO\0", 8)))
            return false;
        types.append(qFromLittleEndian<quint32>(part.constData() + 8));
        count = qFromLittleEndian<quint32>(part.constData() + 16);
        payloads.insert(qFromLittleEndian<quint32>(part.constData() + 12), part.mid(28));
        return true;
    }

    // An empty error stands for success. The joined payload is given twice, because the UTF-8 text
    // is of use only for text exports while the hexadecimal form is exact for every kind.
    QVariantMap result() const
    {
        QByteArray joined;
        QVariantList numbers;
        for (auto it = payloads.cbegin(); it != payloads.cend(); ++it) {
            joined += it.value();
            numbers.append(it.key());
        }
        return {{QStringLiteral("error"), QString()},
                {QStringLiteral("count"), count},
                {QStringLiteral("numbers"), numbers},
                {QStringLiteral("types"), types},
                {QStringLiteral("hex"), QString::fromLatin1(joined.toHex())},
                {QStringLiteral("text"), QString::fromUtf8(joined)}};
    }
};

}  // namespace

QVariantMap RealScene::readBackupPages(const QStringList& pictures, const QString& workFolder) const
{
    // Found on the page by its upper rule, the first row with a dark run
    // longer than half the picture: the page is 21 cm wide, its rule 1 cm
    // below its top; the codes stand 5.8 cm square on a grid 0.3 cm from the
    // page's left and 1.6 cm from its top, 1.5 cm apart across and 1 cm
    // down. Each cell, cut out with white around it, goes to zbarimg alone,
    // so that binary codes are read whole.
    ReadParts parts;
    // Runs on across all pictures, since it names the cell files: starting again at each page
    // would overwrite those of the page before.
    int cells = 0;
    // Counts cells without a readable code, whether blank or damaged. A page has 12 cells, so one
    // with five codes adds 7, and a scene that knows its number of parts can spot a missing one.
    int unreadable = 0;
    for (const QString& picture : pictures) {
        // With one byte per pixel the threshold below applies directly: under 128 is dark. A
        // picture that did not load stays null through the conversion and is caught by the next
        // test.
        const QImage page = QImage(picture).convertToFormat(QImage::Format_Grayscale8);
        if (page.isNull())
            return {{QStringLiteral("error"), QStringLiteral("no picture ") + picture}};
        int ruleTop = -1, left = 0, right = 0;
        for (int y = 0; y < page.height() && ruleTop < 0; ++y) {
            const uchar* line = page.constScanLine(y);
            int run = 0, start = 0;
            for (int x = 0; x < page.width(); ++x) {
                if (line[x] < 128) {
                    if (run == 0)
                        start = x;
                    if (++run > page.width() / 2) {
                        ruleTop = y;
                        left = start;
                        right = x;
                        // The run was noticed as soon as it passed half the width, so its right
                        // end has yet to be found. The rule's full length sets the scale for
                        // everything below.
                        while (right + 1 < page.width() && line[right + 1] < 128)
                            ++right;
                        break;
                    }
                } else {
                    run = 0;
                }
            }
        }
        if (ruleTop < 0)
            return {{QStringLiteral("error"), QStringLiteral("no rule on ") + picture}};
        // Example: a rule from pixel 0 to 2099 gives 2100 / 21 = 100 pixels per centimetre, and if
        // it lies in row 100 the page's top is row 0. Measuring from the rule makes the result
        // independent of the picture's resolution and margins.
        const double cm = (right - left + 1) / 21.0;
        const double top = ruleTop - 1.0 * cm;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column) {
                // 7.3 is a code's 5.8 cm plus the gap of 1.5, and 6.8 is 5.8 plus 1. At 100 pixels
                // per centimetre the second code of the second row starts at x 760, y 840, and its
                // cell is 640 by 620 pixels from 730, 810. That leaves 0.3 cm around the code
                // left, right and above, and 0.1 cm below.
                const double x = left + (0.3 + column * 7.3) * cm;
                const double y = top + (1.6 + row * 6.8) * cm;
                const QRect cell(qRound(x - 0.3 * cm), qRound(y - 0.3 * cm), qRound(6.4 * cm), qRound(6.2 * cm));
                QImage cut(cell.size(), QImage::Format_Grayscale8);
                cut.fill(255);
                QPainter painter(&cut);
                painter.drawImage(QPoint(0, 0), page.copy(cell));
                // The painter has to be done with the image before the image is saved.
                painter.end();
                const QByteArray part = ZbarBytes(cut, workFolder, cells++);
                // A cell without a code is no error, because the last page need not be full. A
                // code that reads but is no part ends the whole reading with an error that names
                // the picture.
                if (part.isEmpty()) {
                    ++unreadable;
                    continue;
                }
                if (!parts.add(part))
                    return {{QStringLiteral("error"), QStringLiteral("no backup part on ") + picture}};
            }
        }
    }
    QVariantMap read = parts.result();
    read.insert(QStringLiteral("empty"), unreadable);
    return read;
}

bool RealScene::scriptDeviceReply(int id, int command, int status, const QString& data)
{
    return fixture_ && fixture_->scriptReply(id, command, status, data.toUtf8());
}

// For replies that are not valid text: "ff00" sends the two bytes FF 00, which scriptDeviceReply
// could not, as it encodes its text as UTF-8. QByteArray::fromHex skips characters that are no
// hexadecimal digits.
bool RealScene::scriptDeviceReplyHex(int id, int command, int status, const QString& hex)
{
    return fixture_ && fixture_->scriptReply(id, command, status, QByteArray::fromHex(hex.toLatin1()));
}

QVariantList RealScene::deviceRequests(int id, int command) const
{
    return fixture_ ? fixture_->requestsOf(id, command) : QVariantList();
}

// Expects one code in each picture and stops at the first that has none, unlike readBackupPages,
// which counts such cells. The two errors tell a picture without a code from a code that is no
// part.
QVariantMap RealScene::readQrPictures(const QStringList& pictures) const
{
    ReadParts parts;
    for (const QString& picture : pictures) {
        const QByteArray part = ZbarFile(picture);
        if (part.isEmpty())
            return {{QStringLiteral("error"), QStringLiteral("no code read in ") + picture}};
        if (!parts.add(part))
            return {{QStringLiteral("error"), QStringLiteral("no part in ") + picture}};
    }
    return parts.result();
}

// Asks the library environment and not the fixture, so it depends only on the local services
// running. Empty without them.
QString RealScene::serviceUrl(const QString& path) const
{
    wstest::TestServer* server = LibraryEnvironment::server();
    return server ? QString::fromStdString(server->Url(path.toStdString())) : QString();
}

bool RealScene::addRoutes(const QString& routesJson)
{
    return fixture_ && fixture_->addRoutes(routesJson.toStdString());
}

QVariantList RealScene::serviceRequests() const
{
    QVariantList out;
    for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(0, 0))
        out.append(QVariantMap{{QStringLiteral("method"), QString::fromStdString(request.method)},
                               {QStringLiteral("path"), QString::fromStdString(request.path)},
                               {QStringLiteral("body"), QString::fromStdString(request.body)},
                               {QStringLiteral("status"), request.status}});
    return out;
}

// The path is built from the source folder fixed at compile time, so the test needs its source
// tree at hand. A missing file and one that is not a JSON object both give an empty map.
QVariantMap RealScene::installerFixture() const
{
    QFile file(QStringLiteral(QUICK_TEST_SOURCE_DIR "/../../app/shell/tests/data/updates/installer_fixture.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
}

bool RealScene::takeInstallers() { return fixture_ && fixture_->takeInstallers(); }

QVariantList RealScene::openedInstallers() const { return fixture_ ? fixture_->openedInstallers() : QVariantList(); }

QString RealScene::debugLog() const { return fixture_ ? fixture_->debugLog() : QString(); }

QStringList RealScene::customTokensAfterRestart() const
{
    return fixture_ ? fixture_->customTokensAfterRestart() : QStringList();
}

QVariant RealScene::gunzipBase64(const QString& text) const
{
    const QByteArray packed = QByteArray::fromBase64(text.toLatin1());
    // zlib reads the allocator fields and the input pointer during initialisation, so the
    // structure has to start zeroed, which selects zlib's own allocator.
    z_stream stream{};
    // 16 + 15: a gzip header (RFC 1952) around a deflate stream of any window.
    if (packed.isEmpty() || inflateInit2(&stream, 16 + 15) != Z_OK)
        return QVariant();
    QByteArray out;
    char chunk[16384];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = static_cast<uInt>(packed.size());
    int result = Z_OK;
    // Unpacks up to 16384 bytes a round; what a round wrote is the chunk's size less the room
    // left. Input that was cut off ends the loop too, because inflate answers Z_BUF_ERROR once it
    // can make no progress.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
    }
    // Demands both the stream's end and that no input is left, so data that was cut short and data
    // with bytes behind the first gzip member are refused alike. An invalid QVariant reaches QML
    // as undefined, which tells a failure from an archive that holds an empty text.
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole ? QVariant(QString::fromUtf8(out)) : QVariant();
}

// Starts nothing: the relay has to run before the composition root is made, so Fixture::start has
// already done it. This just tells whether the scene asked for it, with an empty text for yes.
QString RealScene::wcStart()
{
    return fixture_ && fixture_->walletConnectSite() ? QString()
                                                     : QStringLiteral("the scene names no TS_SCENE_WALLETCONNECT");
}

QString RealScene::wcPairingLink()
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site ? site->pairingLink() : QString();
}

// The ID comes as a double because QML numbers are doubles. Whole numbers up to 2^53 survive the
// conversion to qint64 unchanged; larger ones may already have been rounded. wcRequest takes its
// ID in the same way.
bool RealScene::wcPropose(double id, const QString& name, const QString& url, const QString& icon)
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site && site->propose(qint64(id), name, url, icon);
}

QVariantMap RealScene::wcSettle()
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site ? site->settle() : QVariantMap();
}

bool RealScene::wcRequest(double id, const QString& method, const QString& paramsJson)
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site && site->request(qint64(id), method, paramsJson);
}

QVariantMap RealScene::wcNextAnswer(int timeoutMs)
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site ? site->next(timeoutMs) : QVariantMap();
}

QString RealScene::wcSessionTopic()
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site ? site->sessionTopic() : QString();
}

QVariantList RealScene::wcSiteEvents(const QString& event, int count, int timeoutMs)
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site ? site->events(event, count, timeoutMs) : QVariantList();
}

QStringList RealScene::wcSiteComplaints()
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site ? site->complaints() : QStringList();
}

QString RealScene::wcKeccak(const QString& hex)
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site ? site->keccak(hex) : QString();
}

// A static helper of the site does the work, so this answers in every scene, even one without a
// relay.
QString RealScene::recoverPersonalSigner(const QString& message, const QString& signatureHex) const
{
    return apptest::WalletConnectSite::recoverPersonalSigner(message, signatureHex);
}

QString RealScene::personalSignatureHex(const QString& message) const
{
    const QByteArray text = message.toUtf8();
    // The literal is split after \x19 because a hexadecimal escape takes every digit that follows
    // and would swallow the E of Ethereum. The length counts UTF-8 bytes, not characters: a
    // message of one é is prefixed with 2.
    const QByteArray prefixed = QByteArray("\x19" "Ethereum Signed Message:\n") + QByteArray::number(text.size()) + text;
    uint8_t digest[32];
    TSHash::Keccak256(reinterpret_cast<const uint8_t*>(prefixed.constData()), size_t(prefixed.size()), digest);
    uint8_t compact[64];
    int recid = 0;
    if (evmsigning::SignDigestWith(evmsigning::DeviceKey().data(), digest, compact, &recid) != 1)
        return {};
    // Appends the recovery byte to the 64 signature bytes: recid 0 gives 27, written 1b, and recid
    // 1 gives 1c. The result is 130 hexadecimal digits without 0x in front, and empty when signing
    // fails.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(compact), 64).toHex())
           + QStringLiteral("%1").arg(27 + recid, 2, 16, QLatin1Char('0'));
}

QString RealScene::sceneName() const
{
    QMutexLocker lock(&sceneLock);
    // Drops only the last suffix, so tst_send_real.qml becomes tst_send_real.
    return QFileInfo(scene_.fileName()).completeBaseName();
}

void RealScene::setScene(const QUrl& file)
{
    {
        QMutexLocker lock(&sceneLock);
        scene_ = file;
    }
    // The interceptor may call this on the type loader's thread. The queued call sends the signal
    // on the thread this object lives in, where QML may handle it.
    QMetaObject::invokeMethod(this, [this] { emit sceneChanged(); }, Qt::QueuedConnection);
}

void RealScene::setFixture(std::unique_ptr<Fixture> fixture) { fixture_ = std::move(fixture); }

void RealScene::setProblem(const QString& problem) { problem_ = problem; }

// Blocks the calling thread until the child has ended, for kSceneRunMs at the longest after its
// start. Answers the child's exit code, or -1 when there is no scene, the child did not start, ran
// too long or crashed.
int RealScene::runAlone()
{
    QUrl file;
    {
        // Copied under the lock and used after it, so the lock is not held while the child runs.
        QMutexLocker lock(&sceneLock);
        file = scene_;
    }
    if (!file.isLocalFile())
        return -1;
    // The child's lines follow this run's.
    std::fflush(stdout);
    std::fflush(stderr);
    QProcess child;
    // The child writes straight to this process's output, past its stdio buffers, which is why
    // they are flushed first.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Passes on the platform plugin in use, so the child gets the same one even if it was chosen
    // on this run's command line and not in the environment.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
    child.setProcessEnvironment(environment);
    // With a single scene file after -input the child's RunsAlone is true, so it builds a fixture
    // of its own instead of intercepting and starting yet another child. Each scene thus has a
    // fresh library, services and devices.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-input"), file.toLocalFile()});
    if (!child.waitForStarted(kWaitMs))
        return -1;
    if (!child.waitForFinished(kSceneRunMs)) {
        // A killed child does not run its fixture's stop. The second wait lets the process end
        // before the QProcess object goes.
        child.kill();
        child.waitForFinished();
        return -1;
    }
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

}  // namespace realscene
