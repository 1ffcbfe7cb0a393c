#include "app/main/TarvoLibData.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqml.h>

#include <algorithm>
#include <initializer_list>
#include <mutex>
#include <shared_mutex>

#include <unistd.h>

#include "app/core/MetaTypes.h"
#include "app/core/TSAmount.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/core/TSTransactionParameters.h"
#include "app/core/TSAmountValidator.h"
#include "app/core/TSByteLimitValidator.h"
#include "app/core/TSValue.h"
#include "app/main/StartupHelpers.h"
#include "app/shell/BoundedNetworkAccess.h"
#include "app/models/TSChainList.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSCurrencyDetails.h"
#include "app/models/TSCustomNetworks.h"
#include "app/models/TSDelegatedReps.h"
#include "app/models/TSDevices.h"
#include "app/models/TSExchangeData.h"
#include "app/models/TSFiatCurrencies.h"
#include "app/models/TSNFTs.h"
#include "app/models/TSPassMan.h"
#include "app/models/TSStakePools.h"
#include "app/models/TSTransactions.h"
#include "app/models/TSWallets.h"
#include "app/shell/TSApplication.h"
#include "app/shell/TSBackupModel.h"
#include "app/shell/TSBanners.h"
#include "app/shell/TSLanguages.h"
#include "app/shell/TSQRProcessors.h"
#include "app/shell/TSThemes.h"
#include "app/shell/quick/TSQuickTypes.h"
#include "app/walletconnect/TSWalletConnect.h"
#include "shared/tools/TSTools.h"

void qml_register_types_com_quennic_tessaro_tscharts();

namespace {
constexpr const char* kUri = "com.quennic.tessaro";
// The same back end once more, in a module that holds no QML singletons, for
// the module's own singletons (Globals, AppSettings, ...): importing
// com.quennic.tessaro makes every QML singleton of the module a load-time
// dependency of the importer, so two singletons importing it depend on each
// other, and Qt warns of each such cycle at every start. They find their
// siblings through their own folders instead, where the module's import has
// already made each of them a singleton.
constexpr const char* kBackEndUri = "com.quennic.tessaro.backend";

// Each message is one line of the log, whatever the texts from outside in
// it hold (a link, a server's answer, a site's name): a line break in one
// would start a line of its own making, dated as the program dates its own.
// Control characters, and the line and paragraph separators that editors
// break lines at, are written as \xHH or \uHHHH.
QString logLine(const QString& message)
{
    const auto escaped = [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
    };
    if (std::none_of(message.begin(), message.end(), escaped))
        return message;
    QString line;
    line.reserve(message.size() + 16);
    for (const QChar c : message) {
        if (!escaped(c))
            line.append(c);
        else if (c.unicode() < 0x100)
            line.append(QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0')));
        else
            line.append(QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0')));
    }
    return line;
}

// The WalletConnect relay, its project id and the attestation service are
// settings a deployment may change. A stored value not of the right form is
// passed over for the built-in one: the program's sessions must not go to an
// address nobody meant.
WalletConnect2::Settings walletConnectSettings(TSSettings& store)
{
    WalletConnect2::Settings settings;
    const auto read = [&store](const char* key) {
        return store.readSetting(QString::fromLatin1(key)).toString().trimmed();
    };
    const auto isService = [](const QString& text, std::initializer_list<const char*> schemes) {
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() ||
            url.hasFragment() || !(url.path().isEmpty() || url.path() == QLatin1String("/")))
            return false;
        for (const char* scheme : schemes)
            if (url.scheme() == QLatin1String(scheme))
                return true;
        return false;
    };
    if (const QString relay = read("programSettings.walletConnectRelay"); isService(relay, {"wss", "https"}))
        settings.relayUrl = relay.endsWith(QLatin1Char('/')) ? relay.chopped(1) : relay;
    static const QRegularExpression projectForm(QStringLiteral("^[0-9a-f]{32}$"));
    if (const QString project = read("programSettings.walletConnectProjectId"); projectForm.match(project).hasMatch())
        settings.projectId = project;
    if (const QString verify = read("programSettings.walletConnectVerify"); isService(verify, {"https"}))
        settings.verifyUrl = verify.endsWith(QLatin1Char('/')) ? verify.chopped(1) : verify;
    return settings;
}
}  // namespace

// What the library's callback reaches. The library keeps calling every host
// callback it was given for the process's life, from any thread; the link is
// never freed, and from the destructor's start it leads nowhere. A call
// running when the destructor starts is waited for.
struct TarvoLibData::CallbackLink {
    std::atomic<bool> alive{true};
    std::shared_mutex mutex;
    TarvoLibData* owner = nullptr;  // under mutex
};

TarvoLibData::TarvoLibData(QApplication* application, QQmlEngine* engine, TSInfo::DebugLevelE level,
                           std::optional<LinkSocket> links)
    : debugLevel(level), eventServer(new QLocalServer)
{
    link = new CallbackLink;
    link->owner = this;
    initResult = tl_Init(&TarvoLibData::deviceCallback, link, 1, int(debugLevel), 0);
    if (initResult != 0) {
        // The program ends: nothing is taken there.
        if (links && links->descriptor >= 0)
            ::close(links->descriptor);
        // A library that did not start keeps no callback, so the link can go.
        delete link;
        link = nullptr;
        onLogData(TSInfo::DL_Error, QStringLiteral("Error initializing library"));
        return;
    }
    loadIconFonts();
    registerTypes();
    buildBackEnd(application, engine);
    registerSingletons();
    if (links) {
        listen(*links);
        return;
    }
    LinkSocket made;
    made.descriptor = startup::runFolder().listen(QStringLiteral("tsrevent"), &made.problem);
    listen(made);
}

TarvoLibData::~TarvoLibData()
{
    // From here on the library's callback does nothing.
    if (link) {
        link->alive.store(false);
        std::unique_lock<std::shared_mutex> lock(link->mutex);
        link->owner = nullptr;
    }

    for (const LinkServer& server : std::as_const(linkServers))
        server.server->disconnect(this);
    linkServers.clear();
    eventServer->close();
    // Links still arriving are dropped unheard.
    const QList<QLocalSocket*> arriving = pendingLinks.keys();
    pendingLinks.clear();
    for (QLocalSocket* socket : arriving) {
        socket->disconnect(this);
        delete socket;
    }
    delete eventServer;
    eventServer = nullptr;

    for (const auto& connection : std::as_const(wiring))
        disconnect(connection);
    wiring.clear();

    auto remove = [](auto*& object) {
        delete object;
        object = nullptr;
    };
    remove(tsCustomNetworks);
    remove(tsNFTs);
    remove(tsWalletConnect);
    remove(tsChainList);
    remove(tsBanners);
    remove(tsThemes);
    remove(tsLanguages);
    // TSApplication's own last words would otherwise come back to a log
    // whose provider is going.
    if (logConnection)
        disconnect(logConnection);
    remove(tsApplication);
    remove(tsTransactions);
    remove(tsTransactionParameters);
    remove(tsPassMan);
    remove(tsWallets);
    remove(tsFiatCurrencies);
    remove(tsCurrencies);
    remove(tsDevices);
    remove(tsSettings);
    delete tsLib.exchange(nullptr);

    QMutexLocker lock(&logMutex);
    if (logFile.isOpen())
        logFile.close();
}

void TarvoLibData::deviceCallback(void* user, uint32_t message, void* data)
{
    auto* link = static_cast<CallbackLink*>(user);
    if (link == nullptr || !link->alive.load())
        return;
    std::shared_lock<std::shared_mutex> lock(link->mutex);
    if (link->owner == nullptr)
        return;
    link->owner->thisDeviceCallback(static_cast<callbackMsgE>(message), data);
}

void TarvoLibData::thisDeviceCallback(callbackMsgE message, void* data)
{
    if (message == CM_LogMessage) {
        TSLib* lib = tsLib.load();
        if (lib == nullptr || data == nullptr)
            return;
        const auto* record = static_cast<const logMessageS*>(data);
        const QString text = record->text != nullptr ? QString::fromUtf8(record->text) : QString();
        emit lib->logIt(static_cast<TSInfo::DebugLevelE>(record->level), text);
        return;
    }
    if (message == CM_ServiceLimited) {
        // Told at the service's first refusal, while the request still
        // waits: its failure, when the retries are spent, may be minutes
        // away, and the network entry read "Connected" all that time.
        TSLib* lib = tsLib.load();
        if (lib == nullptr || data == nullptr)
            return;
        const auto* notice = static_cast<const serviceLimitS*>(data);
        emit lib->networkStatus(TSInfo::NS_Failed, TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED, QString(),
                                static_cast<TSInfo::WalletTypeE>(notice->walletType));
        return;
    }
    if (message == CM_ServiceSlow) {
        // A request that hangs fails only at its time-out, half a minute or
        // more away: meanwhile the entry tells the delay, with the network
        // the request is for.
        TSLib* lib = tsLib.load();
        if (lib == nullptr || data == nullptr)
            return;
        const auto* notice = static_cast<const serviceSlowS*>(data);
        // A request for no network (a firmware image, the update check) is
        // long for its size, not for a late service: no delay of the entry.
        if (notice->walletType == static_cast<uint32_t>(TSInfo::WT_err_walletType))
            return;
        emit lib->networkStatus(TSInfo::NS_Limited, TSInfo::EC_COMMAND_TIMEOUT, QString(),
                                static_cast<TSInfo::WalletTypeE>(notice->walletType));
        return;
    }
    if (message == CM_ServiceAnswered) {
        // The entry follows a service's first good answer, not the minute
        // its failures stay counted: it read "Delay" or failed for a minute
        // more after the services came back.
        TSLib* lib = tsLib.load();
        if (lib == nullptr || data == nullptr)
            return;
        const auto* notice = static_cast<const serviceAnswerS*>(data);
        if (notice->walletType == static_cast<uint32_t>(TSInfo::WT_err_walletType))
            return;
        emit lib->serviceAnswered(static_cast<TSInfo::WalletTypeE>(notice->walletType));
        return;
    }
    QByteArray parameters;
    if ((message == CM_DeviceAdded || message == CM_DeviceRemoved) && data != nullptr)
        parameters.append(char(*static_cast<const uint8_t*>(data)));
    emit deviceSignal(message, parameters);
}

void TarvoLibData::loadIconFonts()
{
    const auto family = startup::addResourceFont;
    const QString regular = family(QStringLiteral(":/Fonts/Common/Fonts/fa-regular.ttf"));
    const QString solid = family(QStringLiteral(":/Fonts/Common/Fonts/fa-solid.ttf"));
    const QString light = family(QStringLiteral(":/Fonts/Common/Fonts/fa-light.ttf"));
    // A glyph missing in one icon face is taken from the others.
    QFont::insertSubstitutions(regular, {solid, light});
    QFont::insertSubstitutions(solid, {regular, light});
    QFont::insertSubstitutions(light, {solid, regular});
}

void TarvoLibData::registerTypes()
{
    registerSharedMetaTypes();
    // The module takes its types once per process: after its first import
    // it is closed to more.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterTypesAndRevisions<TSInfo, TSValue, TSAmount, TSAmountValidator, TSByteLimitValidator,
                                 TSQRBackupProcessor, TSMobileQRProcessor>(kUri, 1);
    qmlRegisterTypesAndRevisions<TSInfo, TSValue>(kBackEndUri, 1);
    // Models the screens reach through another object's property: named to
    // QML, so that a screen may declare one, and never made by it.
    qmlRegisterUncreatableType<TSCurrencyDetails>(kUri, 1, 0, "TSCurrencyDetails", TSCurrencyDetails::kUncreatableReason);
    qmlRegisterUncreatableType<TSExchangeData>(kUri, 1, 0, "TSExchangeData", TSExchangeData::kUncreatableReason);
    qmlRegisterUncreatableType<TSStakePools>(kUri, 1, 0, "TSStakePools", TSStakePools::kUncreatableReason);
    qmlRegisterUncreatableType<TSDelegatedReps>(kUri, 1, 0, "TSDelegatedReps", TSDelegatedReps::kUncreatableReason);
    qmlRegisterUncreatableType<TSBackupModel>(kUri, 1, 0, "TSBackupModel", TSBackupModel::kUncreatableReason);
    registerQuickTypes(kUri);
    qml_register_types_com_quennic_tessaro_tscharts();
}

void TarvoLibData::buildBackEnd(QApplication* application, QQmlEngine* engine)
{
    // Pictures from outside: every download of the interface is bounded
    // (BoundedNetworkAccess). An engine that brings its own access (the
    // tests' recorder, bounded the same way) keeps it.
    static BoundedAccessFactory boundedAccess;
    if (engine && !engine->networkAccessManagerFactory())
        engine->setNetworkAccessManagerFactory(&boundedAccess);
    TSLib* lib = new TSLib;
    tsLib.store(lib);
    tsSettings = new TSSettings(lib);
    tsDevices = new TSDevices(lib);
    tsCurrencies = new TSCurrencies(lib, tsSettings, tsDevices);
    tsFiatCurrencies = new TSFiatCurrencies(lib, tsSettings, tsCurrencies);
    tsCurrencies->setFiatCurrencies(tsFiatCurrencies);
    tsCustomNetworks = new TSCustomNetworks(lib, tsSettings, tsCurrencies, nullptr);
    tsApplication = new TSApplication(lib, application, engine, tsSettings, tsDevices, tsCurrencies,
                                      tsCustomNetworks, this, nullptr);
    logConnection = connect(lib, &TSLib::logIt, this, &TarvoLibData::onLogData);
    tsWallets = new TSWallets(lib, tsFiatCurrencies, tsCurrencies, tsApplication, tsSettings);
    tsPassMan = new TSPassMan(tsSettings, tsCurrencies, tsWallets, tsDevices);
    tsCurrencies->setWallets(tsWallets);
    tsDevices->setWallets(tsWallets);
    tsTransactionParameters = new TSTransactionParameters;
    tsNFTs = new TSNFTs(lib, tsSettings, tsWallets, nullptr);
    tsTransactions = new TSTransactions(lib, tsSettings, tsFiatCurrencies, tsWallets, tsCurrencies,
                                        tsTransactionParameters, tsNFTs, tsPassMan);
    tsLanguages = new TSLanguages(engine, tsSettings);
    tsThemes = new TSThemes(lib, engine, nullptr);
    tsBanners = new TSBanners(lib, tsSettings, engine, nullptr);
    tsChainList = new TSChainList(lib, nullptr);
    tsWalletConnect = new TSWalletConnect(lib, tsCurrencies, tsWallets, tsTransactionParameters, nullptr);
    tsWalletConnect->setVersion2Settings(walletConnectSettings(*tsSettings));

    wiring << connect(this, &TarvoLibData::deviceSignal, tsDevices, &TSDevices::onDeviceSignal)
           << connect(tsDevices, &TSDevices::currentRemoved, tsCurrencies, &TSCurrencies::onClear,
                      Qt::DirectConnection)
           << connect(tsDevices, &TSDevices::refreshNeeded, tsCurrencies, &TSCurrencies::onRefresh,
                      Qt::DirectConnection)
           << connect(tsDevices, &TSDevices::currentRemoved, tsWallets, &TSWallets::clear, Qt::DirectConnection)
           << connect(tsDevices, &TSDevices::refreshNeeded, tsWallets, &TSWallets::refresh, Qt::DirectConnection)
           << connect(this, &TarvoLibData::urlOpened, tsApplication, &TSApplication::onUrlOpened)
           << connect(tsLanguages, &TSLanguages::languageChanged, tsApplication, &TSApplication::onLanguageChanged)
           << connect(tsLanguages, &TSLanguages::languageChanged, tsFiatCurrencies, &TSFiatCurrencies::retranslate)
           << connect(tsLanguages, &TSLanguages::languageChanged, tsThemes, &TSThemes::retranslate)
           << connect(tsLanguages, &TSLanguages::languageChanged, tsTransactions, &TSTransactions::retranslate);
}

void TarvoLibData::registerSingletons()
{
    // One composition root per process offers its objects; the module is
    // closed to more after its first import.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (const char* uri : {kUri, kBackEndUri}) {
        qmlRegisterSingletonInstance(uri, 1, 0, "TSSettings", tsSettings);
        qmlRegisterSingletonInstance(uri, 1, 0, "TSDevices", tsDevices);
        qmlRegisterSingletonInstance(uri, 1, 0, "TSCurrencies", tsCurrencies);
        qmlRegisterSingletonInstance(uri, 1, 0, "TSFiatCurrencies", tsFiatCurrencies);
        qmlRegisterSingletonInstance(uri, 1, 0, "TSPassMan", tsPassMan);
        qmlRegisterSingletonInstance(uri, 1, 0, "TSWallets", tsWallets);
        qmlRegisterSingletonInstance(uri, 1, 0, "TSTransactions", tsTransactions);
        qmlRegisterSingletonInstance(uri, 1, 0, "TSApplication", tsApplication);
        qmlRegisterSingletonInstance(uri, 1, 0, "TSLanguages", tsLanguages);
        qmlRegisterSingletonInstance(uri, 1, 0, "TSTransactionParameters", tsTransactionParameters);
        qmlRegisterSingletonInstance(uri, 1, 0, "TSThemes", tsThemes);
        qmlRegisterSingletonInstance(uri, 1, 0, "TSBanners", tsBanners);
        qmlRegisterSingletonInstance(uri, 1, 0, "TSChainList", tsChainList);
        qmlRegisterSingletonInstance(uri, 1, 0, "TSWalletConnect", tsWalletConnect);
        qmlRegisterSingletonInstance(uri, 1, 0, "TSNFTs", tsNFTs);
        qmlRegisterSingletonInstance(uri, 1, 0, "TSCustomNetworks", tsCustomNetworks);
    }
}

QList<QObject*> TarvoLibData::backEnd() const
{
    return {tsLib.load(), tsSettings, tsDevices, tsCurrencies, tsWallets, tsTransactions, tsApplication,
            tsLanguages, tsFiatCurrencies, tsTransactionParameters, tsThemes, tsBanners, tsChainList,
            tsWalletConnect, tsNFTs, tsCustomNetworks, tsPassMan};
}

QString TarvoLibData::eventServerName(QString* problem) const
{
    return startup::eventSocketName(problem);
}

void TarvoLibData::listen(const LinkSocket& links)
{
    // The update service's certificate is not added to the process-wide TLS
    // default: every host would then be trusted on its word. Requests to the
    // update service carry their own trust.
    eventServer->setMaxPendingConnections(kPendingLinks);
    addLinkServer({eventServer, nullptr, [this] {
                       QString problem;
                       const int listening = startup::runFolder().listen(QStringLiteral("tsrevent"), &problem);
                       if (listening < 0)
                           return false;
                       if (eventServer->listen(qintptr(listening)))
                           return true;
                       ::close(listening);
                       return false;
                   }});
    // Only this user may hand links over: the socket is made in the run's
    // folder through its descriptor (a socket left by a run that crashed
    // goes first), and the server takes it from there.
    QString problem = links.problem;
    if (links.descriptor >= 0) {
        if (eventServer->listen(qintptr(links.descriptor)))
            return;
        problem = QStringLiteral("%1: %2").arg(eventServerName(), eventServer->errorString());
    }
    // Told here once; tried again meanwhile.
    linkServers.first().down = true;
    // Links from the desktop then cannot reach this run; the second start
    // that brings one says so on its side.
    const QString line = QStringLiteral("Links cannot be handed over to this run: ") + problem;
    qWarning().noquote() << line;
    onLogData(TSInfo::DL_Error, line);
}

void TarvoLibData::serveLinks(QLocalServer* server, std::function<bool(qintptr)> takes,
                              std::function<bool()> listenAgain)
{
    server->setMaxPendingConnections(kPendingLinks);
    addLinkServer({server, std::move(takes), std::move(listenAgain)});
    // The server listened from the start on: what it took before this
    // told no one.
    QMetaObject::invokeMethod(this, &TarvoLibData::takeAllLinks, Qt::QueuedConnection);
}

void TarvoLibData::addLinkServer(LinkServer server)
{
    QLocalServer* const taken = server.server;
    linkServers.append(std::move(server));
    const qsizetype index = linkServers.size() - 1;
    connect(taken, &QLocalServer::newConnection, this, [this, index] { takeLinks(linkServers[index]); });
    if (listenCheck == nullptr) {
        listenCheck = new QTimer(this);
        connect(listenCheck, &QTimer::timeout, this, &TarvoLibData::checkListening);
        listenCheck->start(kListenCheckMs);
    }
}

void TarvoLibData::takeLinks(LinkServer& server)
{
    // The connections not taken wait in the server's queue, and it takes
    // no more from the system until there is room again.
    while (pendingLinks.size() < kLinkReaders) {
        QLocalSocket* socket = server.server->nextPendingConnection();
        if (socket == nullptr)
            return;
        if (!server.takes || server.takes(socket->socketDescriptor())) {
            takeLinkFrom(socket);
        } else {
            socket->abort();
            socket->deleteLater();
        }
    }
}

void TarvoLibData::takeAllLinks()
{
    for (LinkServer& server : linkServers)
        takeLinks(server);
}

void TarvoLibData::checkListening()
{
    for (LinkServer& server : linkServers) {
        if (server.server->isListening() || !server.listenAgain)
            continue;
        // Qt closes a server whose accept failed (no descriptor left, for
        // one) and removes its socket: the links of later starts would go
        // nowhere for the rest of the run.
        const bool first = !server.down;
        server.down = !server.listenAgain();
        if (server.down && first)
            onLogData(TSInfo::DL_Error, QStringLiteral("Links cannot be handed over to this run for now: ") +
                                            server.server->errorString());
        else if (!server.down)
            onLogData(TSInfo::DL_Info, QStringLiteral("Links are taken again after a failed connection"));
    }
}

void TarvoLibData::onNewEventConnection()
{
    takeAllLinks();
}

void TarvoLibData::takeLinkFrom(QLocalSocket* socket)
{
    // Read as the bytes come, never waiting on the GUI thread; the link is
    // complete when the other side closes.
    socket->setParent(nullptr);
    pendingLinks.insert(socket, QByteArray());
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        auto it = pendingLinks.find(socket);
        if (it == pendingLinks.end())
            return;
        it->append(socket->read(kLinkLimit + 1 - it->size()));
        if (it->size() > kLinkLimit) {
            // Longer than any link: dropped unheard.
            it->clear();
            finishLink(socket);
        }
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
        if (pendingLinks.contains(socket)) {
            pendingLinks[socket].append(socket->readAll().left(kLinkLimit + 1 - pendingLinks[socket].size()));
            if (pendingLinks[socket].size() > kLinkLimit)
                pendingLinks[socket].clear();
        }
        finishLink(socket);
    });
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, socket] { finishLink(socket); });
    timer->start(kLinkWaitMs);
    if (socket->state() != QLocalSocket::ConnectedState || socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(socket, "readyRead", Qt::QueuedConnection);
    if (socket->state() != QLocalSocket::ConnectedState)
        QMetaObject::invokeMethod(socket, "disconnected", Qt::QueuedConnection);
}

void TarvoLibData::finishLink(QLocalSocket* socket)
{
    auto it = pendingLinks.find(socket);
    if (it == pendingLinks.end())
        return;
    const QByteArray url = *it;
    pendingLinks.erase(it);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    // Room for one more: those waiting are taken, not from within this
    // socket's own signal.
    if (pendingLinks.size() == kLinkReaders - 1)
        QMetaObject::invokeMethod(this, &TarvoLibData::takeAllLinks, Qt::QueuedConnection);
    if (!url.isEmpty())
        emit urlOpened(url);
}

void TarvoLibData::onLogData(TSInfo::DebugLevelE level, QString message)
{
    if (uint(level) > uint(debugLevel))
        return;
    if (tsApplication == nullptr)
        return;
    if (!logFile.isOpen()) {
        const QString location = tsApplication->writableLocation();
        if (location.isEmpty())
            return;
        const QString path = QUrl(location).toLocalFile() + QStringLiteral("/TS_DebugLog.txt");
        QMutexLocker lock(&logMutex);
        logFile.setFileName(path);
        // The log is the user's alone.
        const auto userOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (!logFile.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Text, userOnly))
            return;
        logFile.setPermissions(userOnly);
        logFull = false;
    }
    QMutexLocker lock(&logMutex);
    if (!message.isEmpty() && !logFull) {
        QByteArray line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz ")).toUtf8();
        // Whatever wrote the line, and at whatever level: a log handed to
        // support carries no key, token or password a URL, a header or a
        // request held.
        const QString redacted = QString::fromStdString(TSTools::RedactLogText(message.toStdString()));
        line += logLine(redacted).toUtf8();
        line += '\n';
        logFile.seek(logFile.size());
        // The log stops rather than fill the disk; room is kept for the line
        // that says so.
        const QByteArray last = line.left(24) + "debug log size limit reached\n";
        if (logFile.size() + line.size() + last.size() > logSizeLimit) {
            logFull = true;
            logFile.write(last);
        } else {
            logFile.write(line);
        }
    }
    logFile.flush();
}

QByteArray TarvoLibData::currentLog()
{
    QMutexLocker lock(&logMutex);
    if (!logFile.isOpen())
        return {};
    logFile.seek(0);
    const QByteArray all = logFile.readAll();
    logFile.seek(logFile.size());
    return all;
}

void TarvoLibData::appLoaded(QByteArray url)
{
    if (tsApplication != nullptr)
        tsApplication->appLoaded(url);
}
