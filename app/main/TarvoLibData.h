#pragma once
// The composition root: starts libtarvolib, builds the back end in a fixed
// order, offers sixteen of its objects to QML, relays the library's device
// notifications, writes the debug log and hears the links a second start of
// the program hands over. Lives on the GUI thread; only the library's
// callback runs elsewhere.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

#include "app/core/TSInfo.h"
#include "devicelib/api/tarvolib.h"

class QApplication;
class QLocalServer;
class QLocalSocket;
class QQmlEngine;
class QTimer;

class TSLib;
class TSSettings;
class TSDevices;
class TSCurrencies;
class TSWallets;
class TSTransactions;
class TSApplication;
class TSLanguages;
class TSFiatCurrencies;
class TSTransactionParameters;
class TSThemes;
class TSBanners;
class TSChainList;
class TSWalletConnect;
class TSNFTs;
class TSCustomNetworks;
class TSPassMan;

class TarvoLibData : public QObject {
    Q_OBJECT

public:
    // The debug log stops growing at this size; the run goes on.
    static constexpr qint64 kLogSizeLimit = 64 * 1024 * 1024;
    // A second start's link is at most this long.
    static constexpr qint64 kLinkLimit = 4096;
    // A second start that sends nothing for this long is dropped.
    static constexpr int kLinkWaitMs = 5000;
    // Links read at the same time, and connections each server holds
    // taken but not yet read: the rest wait in the system's queue, so that
    // a flood of connections cannot use up the descriptors the program has.
    static constexpr int kLinkReaders = 32;
    static constexpr int kPendingLinks = 8;
    // How often a server closed by a failed accept is looked for.
    static constexpr int kListenCheckMs = 1000;

    // The socket second starts hand their links to, listened on by the
    // start before anything slow (RuntimeFolder::listen's descriptor, -1
    // with why not), so that a link handed over meanwhile waits there;
    // without it, the socket is made here, once the back end is built.
    struct LinkSocket {
        int descriptor = -1;
        QString problem;
    };
    TarvoLibData(QApplication* application, QQmlEngine* engine, TSInfo::DebugLevelE level,
                 std::optional<LinkSocket> links = std::nullopt);
    ~TarvoLibData() override;

    int initResult = 0;

    // The function handed to tl_Init; `user` is this object's link, which
    // outlives it, so a call after the destructor has started does nothing.
    static void deviceCallback(void* user, uint32_t message, void* data);

    // The debug log so far (empty before the first line).
    Q_INVOKABLE QByteArray currentLog();
    // The log threshold, as TSApplication asks for it.
    Q_INVOKABLE int logLevel() const { return int(debugLevel); }
    // Hands the command line's link to TSApplication once the window exists.
    void appLoaded(QByteArray url);

    // The name the second start connects to (per user).
    QString eventServerName(QString* problem = nullptr) const;
    // Links handed over on `server` as well, from the clients `takes`
    // admits (given the connection's descriptor); `server` must outlive
    // this object or be closed first. A server that a failed accept closed
    // (Qt closes it then, and removes its socket) is made to listen again
    // by `listenAgain`, which answers whether it does.
    void serveLinks(QLocalServer* server, std::function<bool(qintptr)> takes,
                    std::function<bool()> listenAgain = nullptr);
    // The back end, for the program's start and its tests.
    TSApplication* application() const { return tsApplication; }
    TSDevices* devices() const { return tsDevices; }
    TSLib* lib() const { return tsLib.load(); }
    // The seventeen objects in member order (TSLib first), null where not built.
    QList<QObject*> backEnd() const;
    void setLogSizeLimit(qint64 bytes) { logSizeLimit = bytes; }
    // The user pointer tl_Init was given: what deviceCallback expects.
    void* callbackContext() const { return link; }

signals:
    void deviceSignal(callbackMsgE message, QByteArray parameters);
    void urlOpened(QByteArray url);

public slots:
    void onLogData(TSInfo::DebugLevelE level, QString message);
    void onNewEventConnection();

private:
    struct CallbackLink;

    void thisDeviceCallback(callbackMsgE message, void* data);
    void loadIconFonts();
    void registerTypes();
    void buildBackEnd(QApplication* application, QQmlEngine* engine);
    void registerSingletons();
    void listen(const LinkSocket& links);
    struct LinkServer {
        QLocalServer* server = nullptr;
        std::function<bool(qintptr)> takes;  // null: every client
        std::function<bool()> listenAgain;
        bool down = false;
    };
    void addLinkServer(LinkServer server);
    void takeLinks(LinkServer& server);
    void takeAllLinks();
    void checkListening();
    void takeLinkFrom(QLocalSocket* socket);
    void finishLink(QLocalSocket* socket);

    CallbackLink* link = nullptr;  // never freed: the library may call it for the process's life
    std::atomic<TSLib*> tsLib{nullptr};
    TSSettings* tsSettings = nullptr;
    TSDevices* tsDevices = nullptr;
    TSCurrencies* tsCurrencies = nullptr;
    TSWallets* tsWallets = nullptr;
    TSTransactions* tsTransactions = nullptr;
    TSApplication* tsApplication = nullptr;
    TSLanguages* tsLanguages = nullptr;
    TSFiatCurrencies* tsFiatCurrencies = nullptr;
    TSTransactionParameters* tsTransactionParameters = nullptr;
    TSThemes* tsThemes = nullptr;
    TSBanners* tsBanners = nullptr;
    TSChainList* tsChainList = nullptr;
    TSWalletConnect* tsWalletConnect = nullptr;
    TSNFTs* tsNFTs = nullptr;
    TSCustomNetworks* tsCustomNetworks = nullptr;
    TSPassMan* tsPassMan = nullptr;

    TSInfo::DebugLevelE debugLevel = TSInfo::DL_None;
    QFile logFile;
    QRecursiveMutex logMutex;
    qint64 logSizeLimit = kLogSizeLimit;
    bool logFull = false;
    QLocalServer* eventServer = nullptr;
    QHash<QLocalSocket*, QByteArray> pendingLinks;
    QList<LinkServer> linkServers;
    QTimer* listenCheck = nullptr;
    QList<QMetaObject::Connection> wiring;  // the connections the destructor undoes
    QMetaObject::Connection logConnection;
};
