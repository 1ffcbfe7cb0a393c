// Transaction histories and statuses through the gateway: the history of a
// set of addresses, one transaction's details, the states of transactions
// the transaction model watches, an address's outbound count and the
// exchange records of the maker's node service.
//
// Histories and details are asked for again and again before the first
// answer arrives, so they wait in queues that drop an equal request still
// waiting. Each answer is followed by its network report; what counts as a
// failure differs per operation, as the services answer differently: a
// history service without history (0x6D00) or a user-defined EVM network
// without an explorer is no network failure, and a details query is a
// network failure only when the service could not be reached or read.

#include "app/core/TSLib.h"

#include <QCoreApplication>

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/core/ExpandedNames.h"
#include "devicelib/api/tarvolib.h"

namespace {

TSInfo::ErrorCodeE Status(uint16_t word) { return static_cast<TSInfo::ErrorCodeE>(word); }

walletTypeE libraryForm(TSInfo::WalletTypeE walletType)
{
    return static_cast<walletTypeE>(TSInfo::libraryForm(walletType));
}

uint32_t familyOf(TSInfo::WalletTypeE walletType) { return static_cast<uint32_t>(walletType) & 0x1FE0000u; }

constexpr uint32_t kEosFamily = 0x60000;
constexpr uint32_t kSolanaFamily = 0x120000;
constexpr uint32_t kUserEvmFamily = 0x1020000;

// A wallet type in the log texts: its 32-bit value in lower-case hex.
QString hexType(TSInfo::WalletTypeE walletType) { return QString::number(static_cast<uint32_t>(walletType), 16); }

QString joined(const QStringList& list) { return list.join(QLatin1Char(',')); }

QString textOf(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool sameEntries(const std::vector<transactionEntryS>& first, const std::vector<transactionEntryS>& second)
{
    if (first.size() != second.size())
        return false;
    for (size_t i = 0; i < first.size(); ++i) {
        const transactionEntryS& a = first[i];
        const transactionEntryS& b = second[i];
        if (a.address != b.address || a.amount != b.amount || a.operation != b.operation || a.memo != b.memo)
            return false;
    }
    return true;
}

TSInfo::metaTransactionS exchangeRecord(const metaTransactionDetailS& detail)
{
    TSInfo::metaTransactionS record;
    // The library hands over exchange records only.
    record.kind = 0;
    record.status = static_cast<int32_t>(detail.status);
    record.time = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(detail.timestamp), Qt::UTC);
    for (const std::string* text :
         {&detail.fromCurrency, &detail.toCurrency, &detail.fromAmount, &detail.toAmount, &detail.payinTxId,
          &detail.payoutTxId, &detail.fromAddress.publicAddress, &detail.fromAddress.extraId,
          &detail.toAddress.publicAddress, &detail.toAddress.extraId, &detail.refundAddress.publicAddress,
          &detail.refundAddress.extraId, &detail.exchangeTxString, &detail.exchangeId, &detail.txType,
          &detail.kycAddress})
        record.values.append(textOf(*text));
    return record;
}

}  // namespace

bool TSLib::sameHistoryRecord(TSInfo::WalletTypeE walletType, const transactionDataS& first,
                              const transactionDataS& second)
{
    if (first.txId != second.txId || !sameEntries(first.inputs, second.inputs)
        || !sameEntries(first.outputs, second.outputs))
        return false;
    // EOS lists one action per record: two actions of one transaction share
    // its id and differ in size, and the same action listed twice does not.
    return familyOf(walletType) != kEosFamily || first.size != second.size;
}

QString TSLib::historySourceText(const QString& source, TSInfo::ErrorCodeE err, bool recordsLeftOut)
{
    const QString named = source.isEmpty() ? QCoreApplication::translate("TSLib", "the service") : source;
    QString text = source;
    if (recordsLeftOut)
        text = named + QCoreApplication::translate("TSLib", ", but some records could not be read");
    if (err == TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED)
        text += QCoreApplication::translate("TSLib", " - rate limit reached!");
    // The history screen shows the source under the list, which is all it
    // would show of a history it got none of: the service answered, and the
    // words say why nothing is listed. The service's name is in the reply
    // it could not read.
    if (err == TSInfo::EC_MEMORY_FAILURE)
        text = named + QCoreApplication::translate("TSLib", ", but it is too large to show");
    return text;
}

void TSLib::Transactions(TSInfo::walletTypeWithAddressS walletType, QStringList sourcePublicID)
{
    if (stopping())
        return;
    enqueue(historyQueue, walletBalanceS{walletType, sourcePublicID}, true, QStringLiteral("Transactions"),
            [this, life = life_](const walletBalanceS& request) {
                const TSInfo::WalletTypeE type = request.walletType.type;
                const QByteArray addresses = joined(request.addresses).toLatin1();
                const QByteArray contract = request.walletType.address.toLatin1();
                std::vector<transactionDataS> records;
                std::string source;
                size_t leftOut = 0;
                const uint16_t status = tl_Transactions(libraryForm(type), addresses.constData(), &records,
                                                        contract.constData(), &source, &leftOut);
                // On a rate limit the records fetched before it still count.
                QList<transactionDataS> list;
                if (status == EC_NO_ERROR || status == EC_PREVIOUS_COMMAND_NOT_COMPLETED) {
                    // Only records of one id can be the same: each is held
                    // against those alone, so a long history is not compared
                    // with itself record by record.
                    std::unordered_map<std::string, std::vector<qsizetype>> byId;
                    byId.reserve(records.size());
                    list.reserve(static_cast<qsizetype>(records.size()));
                    for (transactionDataS& record : records) {
                        std::vector<qsizetype>& same = byId[record.txId];
                        const bool listed = std::any_of(same.cbegin(), same.cend(), [&](qsizetype held) {
                            return sameHistoryRecord(type, list.at(held), record);
                        });
                        if (listed)
                            continue;
                        same.push_back(list.size());
                        list.append(std::move(record));
                    }
                }
                const QString sourceInfo = textOf(source);
                // Records the library could not read exactly are left out
                // of the list: the line under it says so.
                const bool recordsLeftOut =
                    leftOut > 0 && (status == EC_NO_ERROR || status == EC_PREVIOUS_COMMAND_NOT_COMPLETED);
                // A history longer than a reply may be came from a service
                // that answered: no connection failed.
                const bool reached = status == EC_NO_ERROR || status == EC_INS_NOT_SUPPORTED
                                     || status == EC_MEMORY_FAILURE
                                     || (familyOf(type) == kUserEvmFamily
                                         && status != EC_PREVIOUS_COMMAND_NOT_COMPLETED);
                if (Access access{life}) {
                    emit transactionsFilled(Status(status), request.walletType, request.addresses, list, sourceInfo,
                                            recordsLeftOut);
                    if (reached) {
                        emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
                        if (status == EC_MEMORY_FAILURE)
                            emit logIt(TSInfo::DL_Warning,
                                       QStringLiteral("Transactions history of %1 is larger than a reply may be: %2")
                                           .arg(hexType(type), joined(request.addresses)));
                    } else {
                        emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), type);
                        emit logIt(TSInfo::DL_Warning, QStringLiteral("Transactions history failed for %1 : %2")
                                                           .arg(hexType(type), joined(request.addresses)));
                    }
                }
            });
}

void TSLib::TransactionDetails(TSInfo::WalletTypeE walletType, QString txID, QString context)
{
    if (stopping())
        return;
    enqueue(detailsQueue, transactionDetailsRequestS{walletType, txID, context}, true,
            QStringLiteral("TransactionDetails"), [this, life = life_](const transactionDetailsRequestS& request) {
                transactionDataS record;
                char source[128] = {};
                const QByteArray id = request.txID.toLatin1();
                const uint16_t status =
                    tl_TransactionDetails(libraryForm(request.walletType), id.constData(), &record, source);
                const QString sourceInfo =
                    QString::fromUtf8(source, static_cast<qsizetype>(qstrnlen(source, sizeof source)));
                if (Access access{life}) {
                    emit transactionDetailsFilled(Status(status), request.walletType, request.txID, record, sourceInfo,
                                                  request.context);
                    // A time-out or a refused connection is no answer: told
                    // as one, it counted as the services working.
                    if (exchangeFailed(status)) {
                        emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), request.walletType);
                        emit logIt(TSInfo::DL_Warning, QStringLiteral("Transaction details failed for %1 : %2")
                                                           .arg(hexType(request.walletType), request.txID));
                    } else {
                        // The service answered, whatever it made of the id.
                        emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
                    }
                }
            });
}

TSInfo::TransactionStatusE TSLib::transactionStatusFromLibrary(uint8_t state)
{
    // The services' states: 0 not known, 1 in the chain, 2 in the mempool,
    // 3 failed or rejected. Read as the program's numbers, a transaction in
    // the mempool would show as rejected and one the chain never saw as
    // finished.
    switch (state) {
    case 0:
        return TSInfo::TS_NonExistant;
    case 1:
        return TSInfo::TS_Finished;
    case 3:
        return TSInfo::TS_Rejected;
    default:
        // In the mempool, or a state no service defines: still to be watched.
        return TSInfo::TS_Pending;
    }
}

void TSLib::TransactionStatus(TSInfo::WalletTypeE walletType, QStringList txID)
{
    if (stopping())
        return;
    launch(QStringLiteral("TransactionStatus"),
           [this, life = life_](TSInfo::WalletTypeE type, QStringList& ids, ObjThread*) {
               ids.removeDuplicates();
               ids.removeOne(QString());
               std::vector<uint8_t> states(static_cast<size_t>(ids.size()), 0);
               const QByteArray text = joined(ids).toLatin1();
               const uint16_t status =
                   tl_TransactionStatus(libraryForm(type), text.constData(), states.data(),
                                        static_cast<int>(ids.size()));
               QHash<QString, TSInfo::TransactionStatusE> stats;
               if (status == EC_NO_ERROR) {
                   // Solana's ids are case-sensitive; the others are hex.
                   const bool keepCase = familyOf(type) == kSolanaFamily;
                   for (qsizetype i = 0; i < ids.size(); ++i)
                       stats.insert(keepCase ? ids.at(i) : ids.at(i).toUpper(),
                                    transactionStatusFromLibrary(states[static_cast<size_t>(i)]));
               }
               if (Access access{life}) {
                   emit transactionStatusFilled(Status(status), type, stats);
                   if (status == EC_NO_ERROR) {
                       emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
                   } else {
                       emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), type);
                       emit logIt(TSInfo::DL_Warning,
                                  QStringLiteral("Transaction status failed for %1 : %2")
                                      .arg(hexType(type), joined(ids)));
                   }
               }
           },
           walletType, txID);
}

void TSLib::OutboundTransactionsCount(TSInfo::WalletTypeE walletType, QString sourcePublicID)
{
    if (stopping())
        return;
    launch(QStringLiteral("OutboundTransactionsCount"),
           [this, life = life_](TSInfo::WalletTypeE type, QString& address, ObjThread*) {
               uint64_t count = 0;
               const QByteArray text = address.toLatin1();
               const uint16_t status = tl_OutboundTransactionsCount(libraryForm(type), text.constData(), &count);
               if (Access access{life}) {
                   emit outboundTransactionsCountFilled(Status(status), type, address, count);
                   if (status == EC_NO_ERROR) {
                       emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
                   } else {
                       emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), type);
                       emit logIt(TSInfo::DL_Warning, QStringLiteral("Outbound transactions count failed for %1 : %2")
                                                          .arg(hexType(type), address));
                   }
               }
           },
           walletType, sourcePublicID);
}

void TSLib::MetaTransactions(TSInfo::walletTypeWithAddressS walletType, QStringList sourcePublicID)
{
    if (stopping())
        return;
    std::vector<std::string> addresses;
    addresses.reserve(static_cast<size_t>(sourcePublicID.size()));
    for (const QString& address : sourcePublicID)
        addresses.push_back(address.toStdString());
    const std::string name = expandedNameFromTypeWithAddress(walletType).toStdString();
    const std::vector<std::string> unused;

    // The completion may run on the library's HTTP thread after the gateway
    // has gone; it touches the gateway only under an Access.
    const auto answered = std::make_shared<std::atomic<bool>>(false);
    const auto report = [this, life = life_, walletType,
                         sourcePublicID](uint16_t status, const std::vector<metaTransactionDetailS>& details) {
        QList<TSInfo::metaTransactionS> list;
        if (status == EC_NO_ERROR) {
            list.reserve(static_cast<qsizetype>(details.size()));
            for (const metaTransactionDetailS& detail : details)
                list.append(exchangeRecord(detail));
        }
        if (Access access{life}) {
            emit metaTransactionsFilled(Status(status), walletType, sourcePublicID, list);
            // A user-defined EVM network has no exchange service behind it.
            if (status == EC_NO_ERROR || familyOf(walletType.type) == kUserEvmFamily) {
                emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
            } else {
                // The exchange service failed, not the wallet's chain.
                emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), kExchangeServiceType);
                emit logIt(TSInfo::DL_Warning, QStringLiteral("Meta transactions history failed for %1 : %2")
                                                   .arg(hexType(walletType.type), joined(sourcePublicID)));
            }
        }
    };
    const uint16_t status = tl_MetaTransactions(
        &name, &addresses, &unused,
        [report, answered](uint16_t result, const std::vector<metaTransactionDetailS>& details) {
            answered->store(true);
            report(result, details);
        });
    // A refused request never reaches the completion: without an answer
    // here the transaction model would wait for it for ever.
    if (status != EC_NO_ERROR && !answered->load())
        report(status, {});
}
