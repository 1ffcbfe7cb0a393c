#pragma once
// What the send-path tests of the gateway share: one trail of the signals a
// send emits, in the order the interface thread receives them, and a
// gateway whose pending exchanges a test can fill.

#include <QObject>
#include <QStringList>
#include <QTest>

#include "app/core/TSLib.h"

namespace sendtest {

inline QString hex(qint64 value) { return QString::number(static_cast<quint32>(value), 16); }

// The signals of building, signing and broadcast, and the network reports
// and log lines behind them, each as one line. They are queued to the
// test's thread, where the events of one emitting thread arrive in the
// order it emitted them, as the program's models receive them.
class Trail : public QObject {
public:
    explicit Trail(TSLib* lib)
    {
        connect(
            lib, &TSLib::transactionSent, this,
            [this](TSInfo::ErrorCodeE err, TSInfo::WalletTypeE type, QByteArray, qulonglong exchange, bool testOnly,
                   QString replacing, QString context) {
                entries << QStringLiteral("transactionSent %1 %2 %3 %4 %5 %6")
                               .arg(hex(err), hex(type), QString::number(exchange, 16),
                                    testOnly ? QStringLiteral("test") : QStringLiteral("live"), replacing, context);
            },
            Qt::QueuedConnection);
        connect(
            lib, &TSLib::networkStatus, this,
            [this](TSInfo::NetworkStatusE status, TSInfo::ErrorCodeE err, QString description,
                   TSInfo::WalletTypeE type) {
                entries << QStringLiteral("networkStatus %1 %2 '%3' %4")
                               .arg(status == TSInfo::NS_OK       ? QStringLiteral("OK")
                                    : status == TSInfo::NS_Failed ? QStringLiteral("Failed")
                                                                  : QString::number(status),
                                    hex(err), description, hex(type));
            },
            Qt::QueuedConnection);
        connect(
            lib, &TSLib::logIt, this,
            [this](TSInfo::DebugLevelE level, QString message) {
                entries << QStringLiteral("logIt %1 %2").arg(QString::number(level), message);
            },
            Qt::QueuedConnection);
        connect(
            lib, &TSLib::unspentTransactionsFilled, this,
            [this](TSInfo::ErrorCodeE err, TSInfo::WalletTypeE type, QString address, QList<TSLib::unspentTxS> list,
                   QString source) {
                entries << QStringLiteral("unspentTransactionsFilled %1 %2 %3 %4 %5")
                               .arg(hex(err), hex(type), address, QString::number(list.size()), source);
            },
            Qt::QueuedConnection);
    }

    // Waits for `count` lines in all; false after `milliseconds`.
    bool wait(qsizetype count, int milliseconds = 90000)
    {
        return QTest::qWaitFor([&] { return entries.size() >= count; }, milliseconds);
    }

    QStringList entries;
};

// The exchange table is filled when an exchange is created; here a test
// fills it itself.
class ExchangeGateway : public TSLib {
public:
    void addPendingExchange(quint64 id, const pendingExchangeS& entry)
    {
        QMutexLocker lock(&pendingExchangesLock);
        pendingExchanges.insert(id, entry);
    }
    bool hasPendingExchange(quint64 id) const
    {
        QMutexLocker lock(&pendingExchangesLock);
        return pendingExchanges.contains(id);
    }
    // Begins the shut-down as far as the launchers can tell.
    void stop() { life_->stopFlag = 1; }
};

}  // namespace sendtest
