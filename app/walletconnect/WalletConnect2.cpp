/*
 * Wires up a version 2 session object, takes it down again, and supplies its clocks and random
 * bytes. The constructor ties single-shot timers, socket errors, downloads and changes in the
 * currency model to their handlers, then feeds in the currencies already present. The destructor
 * undoes this in order: signals first, then timers, then keys. The clock and random functions are
 * virtual, so the rest of the class can run on replaced ones.
 */
#include "app/walletconnect/WalletConnect2.h"

#include <QDateTime>

#include <time.h>

#include "app/models/TSCurrencies.h"
#include "config/MakerConfig.h"
#include "shared/appcrypto/X25519.h"

WalletConnect2::Settings::Settings()
    : makerUrl(QStringLiteral(MAKER_SITE_URL)), makerIcon(QStringLiteral(MAKER_ICON_URL))
{
}

WalletConnect2::WalletConnect2(TSLib* lib, TSCurrencies* currencies, TSWallets* wallets,
                               TSTransactionParameters* parameters, QObject* parent)
    : WalletConnectBase(lib, currencies, wallets, parameters, parent)
{
    limitIncomingMessages();
    connect(&downloader, &Downloader::downloadDone, this, &WalletConnect2::onDownloadDone);
    reconnectTimer_.setSingleShot(true);
    connect(&reconnectTimer_, &QTimer::timeout, this, &WalletConnect2::reconnect);
    expiryTimer_.setSingleShot(true);
    connect(&expiryTimer_, &QTimer::timeout, this, &WalletConnect2::onExpiryTimer);
    heldTimer_.setSingleShot(true);
    connect(&heldTimer_, &QTimer::timeout, this, [this] { dropHeld(false); });
    proposalTimer_.setSingleShot(true);
    connect(&proposalTimer_, &QTimer::timeout, this, &WalletConnect2::onProposalExpired);
    sessionExpiryTimer_.setSingleShot(true);
    connect(&sessionExpiryTimer_, &QTimer::timeout, this, &WalletConnect2::onSessionExpiryTimer);
    closeTimer_.setSingleShot(true);
    // A timeout that arrives once closing_ has been reset does nothing.
    connect(&closeTimer_, &QTimer::timeout, this, [this] {
        if (closing_)
            closeSocket();
    });
    // An attempt that fails before it connects reports no disconnection.
    connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this](QAbstractSocket::SocketError) {
        // An error on a socket that is not yet unconnected starts no new attempt here.
        if (socket.state() == QAbstractSocket::UnconnectedState)
            scheduleReconnect();
    });
    fillTables();
    if (currencies != nullptr) {
        connect(currencies, &QAbstractItemModel::rowsInserted, this, &WalletConnect2::onCurrenciesInserted);
        connect(currencies, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &WalletConnect2::onCurrenciesAboutToBeRemoved);
        connect(currencies, &QAbstractItemModel::dataChanged, this, &WalletConnect2::onCurrenciesDataChanged);
        const int rows = currencies->rowCount(QModelIndex());
        // Rows already in the model emit no rowsInserted, so they are passed by hand: five rows
        // give 0 to 4. An empty model is skipped, as its last row would be -1.
        if (rows > 0)
            onCurrenciesInserted(QModelIndex(), 0, rows - 1);
    }
}

WalletConnect2::~WalletConnect2()
{
    // The base class closes the socket after this part is gone: nothing of
    // it may hear that.
    socket.disconnect(this);
    disconnect(&downloader, nullptr, this, nullptr);
    reconnectTimer_.stop();
    closeTimer_.stop();
    expiryTimer_.stop();
    proposalTimer_.stop();
    sessionExpiryTimer_.stop();
    heldTimer_.stop();
    keepConnected = false;
    clearTopicKeys();
    ::wipe(relayPrivateKey.data(), size_t(relayPrivateKey.size()));
}

// Jumps when the wall clock is set, so it must not be mixed with steadyMs values.
qint64 WalletConnect2::currentMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

qint64 WalletConnect2::steadyMs() const
{
    // CLOCK_BOOTTIME runs on while the computer sleeps, as the site's time
    // does; CLOCK_MONOTONIC would stand still then.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // Widened before multiplying, so the product is computed in 64 bits. 12 s and 345678901 ns
    // give 12345 ms.
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void WalletConnect2::fillRandom(uint8_t* buffer, size_t length) const
{
    secureRandom(buffer, length);
}
