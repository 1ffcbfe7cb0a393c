#include "gui/tests/harness/RealBackEnd.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFuture>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

#include <cstdio>
#include <string>
#include <vector>

#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/main/TarvoLibData.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/tests/WalletsMoreChains.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/webservice/tests/server/TestServer.h"

namespace realscene {
namespace {

using namespace apptest::wallets;
using apptest::LibraryEnvironment;

// How long the fixture waits for the library, and a stand-in for its scene.
constexpr int kWaitMs = 20000;
constexpr int kSceneRunMs = 240000;

bool EndsAsScene(const QString& fileName)
{
    return fileName.endsWith(QLatin1String("_real.qml"));
}

// ---------------------------------------------------------------------------
// The fixture: what the devices keep and the services answer
// ---------------------------------------------------------------------------

// The wallets device keeps one wallet of each of these chains; Ethereum's
// token 0X (a built-in ERC-20 token) is enabled beside them.
const char* const kSceneWalletTypes = R"(["BitCoin1","Ethereum","Cardano1","Ripple01","Solana_1"])";
constexpr int kSceneWalletTypeCount = 5;
constexpr auto kToken = kZrx;

std::vector<apptest::StoredWallet> SceneWallets()
{
    const auto s = [](const QString& text) { return text.toStdString(); };
    return {
        {"BitCoin1", s(kBtcKeyHash), 0, 1, 1, "Savings", ""},
        {"Ethereum", s(kEthAddress), 0, 1, 1, "Ether", ""},
        {"Cardano1", s(kAdaKey), 0, 1, 1, "Stake", ""},
        {"Ripple01", s(kXrpAddress), 0, 1, 1, "Ripple", ""},
        {"Solana_1", s(kSolAddress), 0, 1, 1, "Sol", ""},
    };
}

apptest::WalletDevice PlugSceneDevice(const std::string& uniqueId, const std::string& name, bool locked)
{
    apptest::WalletDevice plugged;
    plugged.facts->uniqueId.assign(uniqueId.begin(), uniqueId.end());
    plugged.facts->name = name;
    plugged.facts->locked = locked;
    plugged.book->wallets = SceneWallets();
    plugged.book->addressTypes = apptest::MoreChainsAddressTypes();
    plugged.id = LibraryEnvironment::plugDevice(
        [&](sim::SimDevice& d) {
            apptest::ScriptWalletDevice(d, plugged.facts, plugged.book);
            d.SetReply(0x05, sim::SimReply::Ok(std::string(R"({"walletTypes":)") + kSceneWalletTypes + "}"));
        },
        &plugged.device);
    return plugged;
}

// The node service's answer around `body`.
std::string Node(const std::string& body)
{
    return R"({"json":{"errorCode":null,"responseBody":)" + body + R"(,"metadata":{"providedBy":"scene"}}})";
}

std::string Route(const std::string& path, const std::string& reply, const std::string& bodyContains = {})
{
    std::string route = R"({"method":"POST","path":")" + path + R"(",)";
    if (!bodyContains.empty())
        route += R"("bodyContains":")" + bodyContains + R"(",)";
    return route + R"("replies":[)" + reply + "]}";
}

std::string Balance(const QString& address, const char* total)
{
    return R"({"address":")" + address.toStdString() + R"(","totalBalance":")" + total + R"("})";
}

// The balances in the chains' smallest units (README.md lists them in
// coins), the fiat values and the fee ranges of the node service.
std::string ServicesScript(const QString& adaAddress)
{
    const std::string node = "/api-live/blockChain/";
    const std::vector<std::string> routes = {
        Route(node + "BTC/getBalances", Node("[" + Balance(kBtcKeyHash, "150000000") + "]")),
        // The token's request names its contract; the chain's does not.
        Route(node + "ETH/getBalances", Node("[" + Balance(kEthAddress, "42000000000000000000") + "]"),
              "contractAddress"),
        Route(node + "ETH/getBalances", Node("[" + Balance(kEthAddress, "2500000000000000000") + "]")),
        Route(node + "ADA/getBalances", Node("[" + Balance(adaAddress, "12345678") + "]")),
        Route(node + "XRP/getBalances", Node("[" + Balance(kXrpAddress, "250000000") + "]")),
        Route(node + "SOL/getBalances", Node("[" + Balance(kSolAddress, "3500000000") + "]")),
    };
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return R"({"routes":[)" + joined + R"(],"default":{"status":404,"body":"no route"}})";
}

}  // namespace

// The back end of one scene and the world around it, in the order they
// must start and end.
class Fixture {
public:
    ~Fixture() { stop(); }

    // Empty when all is in place; otherwise what is missing.
    QString start(QQmlEngine* engine)
    {
        if (!LibraryEnvironment::start())
            return QStringLiteral("the library or the local services did not start");
        // The program's composition root, handed the runner's engine. The
        // runner's application is a QGuiApplication: nothing takes the
        // program's input filter.
        root_ = std::make_unique<TarvoLibData>(nullptr, engine, TSInfo::DL_None);
        if (root_->initResult != 0)
            return QStringLiteral("tl_Init answered %1").arg(root_->initResult);
        TSDevices* devices = root_->devices();
        auto* settings = qobject_cast<TSSettings*>(root_->backEnd().value(1));
        auto* currencies = qobject_cast<TSCurrencies*>(root_->backEnd().value(3));
        if (settings == nullptr || currencies == nullptr)
            return QStringLiteral("the root built no settings or currencies");

        // The chains a user of these wallets has switched on.
        for (const auto type : {kBtc, kEth, kToken, kAda, kXrp, kSol}) {
            const QString name = expandedNameFromTypeWithAddress({type, currencies->customAddress(type), QString()});
            settings->writeSetting(QStringLiteral("programSettings.availableCurrencies.") + name, true);
        }

        wallets_ = PlugSceneDevice("TS-scene-wallets", "Scene wallets", false);
        locked_ = PlugSceneDevice("TS-scene-locked", "Scene locked", true);
        if (wallets_.id == 0 || locked_.id == 0)
            return QStringLiteral("a simulated device was not announced");
        const bool known = QTest::qWaitFor(
            [&] {
                return devices->knownWalletTypes(wallets_.id).size() == kSceneWalletTypeCount
                       && devices->findById(locked_.id) >= 0;
            },
            kWaitMs);
        if (!known)
            return QStringLiteral("the device model did not read the devices");

        // The view-only copy of the wallets device, made from what the
        // device lists, as the settings import makes one.
        TSLib* lib = root_->lib();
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
        QFuture<TSInfo::ErrorCodeE> copy =
            devices->createViewOnly(QStringLiteral("scene-copy"), QStringLiteral("view only password"), details);
        if (!QTest::qWaitFor([&] { return copy.isFinished(); }, kWaitMs) || copy.result() != TSInfo::EC_NO_ERROR)
            return QStringLiteral("the view-only copy was not made");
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
        if (!LibraryEnvironment::script(ServicesScript(ada)))
            return QStringLiteral("the local services took no script");
        return {};
    }

    int walletsDevice() const { return wallets_.id; }
    int lockedDevice() const { return locked_.id; }
    int viewOnlyDevice() const { return viewOnly_; }

private:
    // No device current and every worker ended before the back end goes; the
    // devices go before the gateway, which stops the library; then the
    // services and the data folder.
    void stop()
    {
        if (root_ && root_->lib() != nullptr) {
            root_->lib()->setCurrentDevice(255);
            apptest::NoWorkerLeft(*root_->lib());
        }
        if (qEnvironmentVariableIsSet("TS_SCENE_REQUESTS")) {
            for (const wstest::LoggedRequest& request : LibraryEnvironment::requests())
                std::fprintf(stderr, "scene request: %s %s %s -> %d\n", request.method.c_str(), request.path.c_str(),
                             request.body.c_str(), request.status);
        }
        for (const auto& device : sim::SimDevices::All())
            device->Unplug();
        root_.reset();
        LibraryEnvironment::stop();
    }

    std::unique_ptr<TarvoLibData> root_;
    apptest::WalletDevice wallets_;
    apptest::WalletDevice locked_;
    int viewOnly_ = 0;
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
    RealScene* scene_;
};

QMutex sceneLock;

}  // namespace

bool RunsAlone()
{
    static const bool alone = [] {
        const QStringList args = QCoreApplication::arguments();
        const qsizetype at = args.indexOf(QStringLiteral("-input"));
        if (at < 0 || at + 1 >= args.size())
            return false;
        const QFileInfo file(args.at(at + 1));
        return file.isFile() && EndsAsScene(file.fileName());
    }();
    return alone;
}

void Install(QQmlEngine* engine)
{
    auto* scene = new RealScene(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("realScene"), scene);
    if (!RunsAlone()) {
        auto* interceptor = new SceneInterceptor(scene);
        engine->addUrlInterceptor(interceptor);
        // The engine keeps asking it until it is gone.
        QObject::connect(engine, &QObject::destroyed, [interceptor] { delete interceptor; });
        return;
    }
    auto fixture = std::make_unique<Fixture>();
    const QString problem = fixture->start(engine);
    scene->setFixture(std::move(fixture));
    scene->setProblem(problem);
    if (!problem.isEmpty())
        qCritical("The scene's fixture is incomplete: %s", qPrintable(problem));
}

RealScene::RealScene(QObject* parent) : QObject(parent) {}

// The back end goes with the engine, after the engine's own end.
RealScene::~RealScene() = default;

int RealScene::walletsDevice() const { return fixture_ ? fixture_->walletsDevice() : 0; }
int RealScene::lockedDevice() const { return fixture_ ? fixture_->lockedDevice() : 0; }
int RealScene::viewOnlyDevice() const { return fixture_ ? fixture_->viewOnlyDevice() : 0; }

QString RealScene::sceneName() const
{
    QMutexLocker lock(&sceneLock);
    return QFileInfo(scene_.fileName()).completeBaseName();
}

void RealScene::setScene(const QUrl& file)
{
    {
        QMutexLocker lock(&sceneLock);
        scene_ = file;
    }
    QMetaObject::invokeMethod(this, [this] { emit sceneChanged(); }, Qt::QueuedConnection);
}

void RealScene::setFixture(std::unique_ptr<Fixture> fixture) { fixture_ = std::move(fixture); }

void RealScene::setProblem(const QString& problem) { problem_ = problem; }

int RealScene::runAlone()
{
    QUrl file;
    {
        QMutexLocker lock(&sceneLock);
        file = scene_;
    }
    if (!file.isLocalFile())
        return -1;
    // The child's lines follow this run's.
    std::fflush(stdout);
    std::fflush(stderr);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-input"), file.toLocalFile()});
    if (!child.waitForStarted(kWaitMs))
        return -1;
    if (!child.waitForFinished(kSceneRunMs)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

}  // namespace realscene
