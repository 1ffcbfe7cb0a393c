/*
 * Turns seven of a TSLib's signals into lines of text that a test can compare as one list. The
 * connections are queued, so a line is added only when the trail's thread handles its events, as
 * it does inside wait(). Records that a line merely counts or leaves out are kept whole in
 * separate lists beside it. A trail has to be made before the operation it is to follow, since it
 * catches only what is emitted after its construction.
 */
#pragma once
// What the history tests of the gateway share: one trail of the signals the
// history operations emit, with the network reports and log lines behind
// them, each as one line in the order the interface thread receives them.

#include <QObject>
#include <QStringList>
#include <QTest>

#include <algorithm>

#include "app/core/TSLib.h"

namespace historytest {

// The cast keeps the low 32 bits, so a negative value prints as its two's complement and not with
// a minus sign: -1 gives ffffffff, 0x6A83 gives 6a83.
inline QString hex(qint64 value) { return QString::number(static_cast<quint32>(value), 16); }

class Trail : public QObject {
public:
    explicit Trail(TSLib* lib)
    {
        // With the trail as context object the lambda runs in the trail's thread, so the lists
        // need no lock, and the connection ends when the trail goes.
        connect(
            lib, &TSLib::transactionsFilled, this,
            [this](TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS type, QStringList addresses,
                   QList<transactionDataS> records, QString source, bool recordsLeftOut) {
                // Added whatever the error code, so this list keeps step with the
                // transactionsFilled lines.
                histories.append(records);
                // The line as the history screen words it.
                source = TSLib::historySourceText(source, err, recordsLeftOut);
                // One arg() call with all the texts fills the places in a single pass, so a %
                // sequence inside an address or a source stays as it is. This form takes only
                // strings, hence QString::number for the count.
                entries << QStringLiteral("transactionsFilled %1 %2 '%3' [%4] %5 '%6'")
                               .arg(hex(err), hex(type.type), type.address, addresses.join(QLatin1Char('|')),
                                    QString::number(records.size()), source);
            },
            Qt::QueuedConnection);
        connect(
            lib, &TSLib::transactionDetailsFilled, this,
            [this](TSInfo::ErrorCodeE err, TSInfo::WalletTypeE type, QString txID, transactionDataS record,
                   QString source, QString context) {
                details.append(record);
                entries << QStringLiteral("transactionDetailsFilled %1 %2 %3 '%4' '%5'")
                               .arg(hex(err), hex(type), txID, source, context);
            },
            Qt::QueuedConnection);
        connect(
            lib, &TSLib::transactionStatusFilled, this,
            [this](TSInfo::ErrorCodeE err, TSInfo::WalletTypeE type, QHash<QString, TSInfo::TransactionStatusE> stats) {
                QStringList pairs;
                for (auto it = stats.cbegin(); it != stats.cend(); ++it)
                    pairs << QStringLiteral("%1=%2").arg(it.key()).arg(int(it.value()));
                // QHash gives its keys in no fixed order; sorting makes equal statuses give equal
                // lines.
                std::sort(pairs.begin(), pairs.end());
                entries << QStringLiteral("transactionStatusFilled %1 %2 {%3}")
                               .arg(hex(err), hex(type), pairs.join(QLatin1Char(' ')));
            },
            Qt::QueuedConnection);
        connect(
            lib, &TSLib::outboundTransactionsCountFilled, this,
            [this](TSInfo::ErrorCodeE err, TSInfo::WalletTypeE type, QString address, qulonglong count) {
                entries << QStringLiteral("outboundTransactionsCountFilled %1 %2 %3 %4")
                               .arg(hex(err), hex(type), address, QString::number(count));
            },
            Qt::QueuedConnection);
        connect(
            lib, &TSLib::metaTransactionsFilled, this,
            [this](TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS type, QStringList addresses,
                   QList<TSInfo::metaTransactionS> records) {
                exchanges.append(records);
                entries << QStringLiteral("metaTransactionsFilled %1 %2 '%3' [%4] %5")
                               .arg(hex(err), hex(type.type), type.address, addresses.join(QLatin1Char('|')),
                                    QString::number(records.size()));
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
    }

    // Waits for `count` lines in all; false after `milliseconds`.
    bool wait(qsizetype count, int milliseconds = 90000)
    {
        // qWaitFor handles events while it waits, which lets the queued lambdas run. The count
        // covers all lines since the trail was made: with three lines present, wait(3) returns at
        // once and wait(5) needs two more. More than `count` may be there on return.
        return QTest::qWaitFor([&] { return entries.size() >= count; }, milliseconds);
    }

    QStringList entries;
    QList<QList<transactionDataS>> histories;
    QList<transactionDataS> details;
    QList<QList<TSInfo::metaTransactionS>> exchanges;
};

}  // namespace historytest
