// Tron requests: tron_signTransaction has the library decode the transaction
// the site built, fills TPTron from it (with the token's details for token
// calls) and keeps the site's transaction object for the reply;
// tron_signMessage hands a text message to the device.
//
// The token search waits for the node service, so it runs on a pool thread,
// never on the GUI thread. Transaction requests are announced one at a time
// in the order they came: a request waits until the ones before it are
// announced, TPTron is filled in one go right before its announcement, and so
// one request's search can never write into another request's parameters.

#include "app/walletconnect/WalletConnectBase.h"

#include <QCryptographicHash>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <string>
#include <vector>

#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/core/TSTransactionParameters.h"
#include "app/models/TSCurrencies.h"
#include "devicelib/api/tarvolib.h"
#include "shared/tools/TSTools.h"

namespace {

// What the token search said about the contract of a token call.
struct TronTokenS {
    bool searched = false;      // the service answered EC_NO_ERROR
    bool found = false;         // with at least one token
    QString ticker;             // of the first token
    TSAmount multiplier{1ULL};  // 10 to the first token's decimals
    bool collection = false;    // the first token is a non-fungible collection
};

// 10^77 is the largest power of ten a 256-bit amount holds.
constexpr int kMaxDecimals = 77;

// Runs on a pool thread: only values go in and out.
TronTokenS SearchToken(const QByteArray& typeName, const QByteArray& contract)
{
    const tokenSearchRequestS request{contract.constData(), nullptr, nullptr, false};
    std::vector<tokenInfoS> records;
    TronTokenS token;
    if (tl_TokenSearch(typeName.constData(), &request, &records) != TSInfo::EC_NO_ERROR)
        return token;
    if (records.empty()) {
        token.searched = true;
        return token;
    }
    const tokenInfoS& first = records.front();
    // A unit the amount cannot hold would wrap round, and the device would
    // show the amount in a unit that is not the token's: such an answer is
    // as good as none.
    if (first.decimals < 0 || first.decimals > kMaxDecimals)
        return token;
    token.searched = true;
    token.found = true;
    token.ticker = QString::fromStdString(first.shortName);
    for (int32_t i = 0; i < first.decimals; ++i)
        token.multiplier *= 10ULL;
    token.collection = first.type == 2;
    return token;
}

bool IsCustomToken(uint32_t type)
{
    return (type & 0x20000000U) != 0 && type != 0xFFFFFFFEU;
}

}  // namespace

struct WalletConnectBase::tronRequestS {
    QVariant id;
    QString topic;
    TSInfo::WalletTypeE walletType = TSInfo::WT_err_walletType;
    QString address;   // as the request gave it
    QString walletId;  // the permitted form of it
    QJsonObject transaction;

    // The decoded transaction.
    QString destination;
    TSAmount amount{0ULL};
    TSAmount timeStamp{0ULL};
    TSAmount expiration{0ULL};
    quint32 refBlockBytes = 0;
    TSAmount refBlockHash{0ULL};
    qint64 feeLimit = -1;
    TSInfo::EthCallE callFunction = TSInfo::ETHC_None;
    QByteArray customData;
    bool setsCurrencyAddress = false;  // the transfer kinds: the second input's address
    QString currencyAddress;
    QString tokenContract;  // empty: no token involved

    bool searchDone = false;
    TronTokenS token;
};

bool WalletConnectBase::tron_signTransaction(const QVariant& id, const QString& topic,
                                             TSInfo::WalletTypeE walletType, const QJsonValue& params)
{
    if (!params.isObject())
        return false;
    const QJsonObject object = params.toObject();
    const QJsonValue address = object.value(QLatin1StringView("address"));
    const QJsonValue outer = object.value(QLatin1StringView("transaction"));
    if (!address.isString() || !outer.isObject())
        return false;
    const QJsonValue inner = outer.toObject().value(QLatin1StringView("transaction"));
    if (!inner.isObject())
        return false;
    const QJsonValue rawHex = inner.toObject().value(QLatin1StringView("raw_data_hex"));
    if (!rawHex.isString())
        return false;
    const QString walletId = permittedWallet(walletType, address.toString());
    if (walletId.isEmpty())
        return false;
    // An optional "0x" is dropped; an odd number of digits or a character
    // that is not one gives no bytes.
    const std::vector<uint8_t> raw = TSTools::DecodeHex(rawHex.toString().toLatin1().toStdString());
    if (raw.empty())
        return false;
    const QByteArray bytes(reinterpret_cast<const char*>(raw.data()), static_cast<qsizetype>(raw.size()));

    // Sites hand over the unsigned raw data, some the signed transaction.
    transactionDataS decoded;
    TSInfo::ErrorCodeE status = lib->DecodeTransaction(lib->currentDevice(), walletType, bytes, false, &decoded);
    const bool whole = status != TSInfo::EC_NO_ERROR;
    if (whole) {
        decoded = transactionDataS();
        status = lib->DecodeTransaction(lib->currentDevice(), walletType, bytes, true, &decoded);
    }
    const auto undecodable = [this] {
        emit sessionError(tr("Error decoding transaction data"));
        return false;
    };
    if (status != TSInfo::EC_NO_ERROR || decoded.outputs.empty())
        return undecodable();
    // The site's transaction object goes back with the signature, its id
    // as the site wrote it: an id that is not the one of the raw data the
    // device signs would have the site broadcast, or look up, another
    // transaction than the signed one.
    const QJsonValue txId = inner.toObject().value(QLatin1StringView("txID"));
    if (!txId.isUndefined() && (!txId.isString() || !tronIdOf(walletType, bytes, whole, txId.toString()))) {
        emit requestRefused(id, topic,
                            tr("It asked to sign a Tron transaction whose txID (%1) is not the hash of its raw "
                               "data, which this wallet does not sign. The site was told so.")
                                .arg(txId.isString() ? txId.toString() : tr("not a text")));
        return refuseWith(RF_TransactionError, QStringLiteral("The txID is not the SHA-256 of raw_data_hex."));
    }

    auto request = std::make_shared<tronRequestS>();
    request->id = id;
    request->topic = topic;
    request->walletType = walletType;
    request->address = address.toString();
    request->walletId = walletId;
    request->transaction = inner.toObject();

    const transactionEntryS& first = decoded.outputs.front();
    request->destination = QString::fromStdString(first.address);
    request->amount = TSAmount(first.amount);
    request->timeStamp = TSAmount(static_cast<unsigned long long>(decoded.time));
    request->expiration = TSAmount(static_cast<unsigned long long>(decoded.confirmations));
    request->refBlockBytes = static_cast<quint32>(decoded.feePrice);
    request->refBlockHash = TSAmount(static_cast<unsigned long long>(decoded.nonce));
    // All ones (no fee limit in the transaction) reads as -1, the default.
    request->feeLimit = static_cast<qint64>(decoded.feeUnits);

    const QString contract = QString::fromStdString(first.operation);
    const auto kind = static_cast<TSInfo::EthCallE>(first.reserved2);
    switch (kind) {
    case TSInfo::ETHC_Unknown:
        request->callFunction = TSInfo::ETHC_Unknown;
        request->customData = QByteArray::fromHex(QByteArray::fromStdString(first.memo));
        break;
    case TSInfo::ETHC_Approve:
        request->callFunction = TSInfo::ETHC_Approve;
        request->tokenContract = contract;
        break;
    case TSInfo::ETHC_Transfer:
    case TSInfo::ETHC_TransferFrom:
    case TSInfo::ETHC_SafeTransferFrom:
        // The decoder reports the call's parties as the second input; a
        // transfer without them is not what it claims to be.
        if (decoded.inputs.size() < 2)
            return undecodable();
        request->callFunction = kind;
        request->tokenContract = contract;
        request->setsCurrencyAddress = true;
        request->currencyAddress = QString::fromStdString(decoded.inputs[1].address);
        break;
    case TSInfo::ETHC_errCall:
        request->callFunction = TSInfo::ETHC_errCall;
        break;
    default:
        // No call, or a kind TPTron does not take: ETHC_None.
        break;
    }

    tronWaiting_.append(request);
    tronServeWaiting();
    return true;
}

bool WalletConnectBase::tronIdOf(TSInfo::WalletTypeE walletType, const QByteArray& bytes, bool whole,
                                 const QString& id) const
{
    // A transaction's id is the SHA-256 of its raw data; the library reads
    // it out of a whole signed transaction.
    QString expected;
    if (!whole)
        expected = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    else if (lib->TransactionIdFromData(walletType, bytes, &expected) != TSInfo::EC_NO_ERROR)
        return false;
    return !expected.isEmpty() && id.compare(expected, Qt::CaseInsensitive) == 0;
}

void WalletConnectBase::tronServeWaiting()
{
    while (!tronSearching_ && !tronWaiting_.isEmpty()) {
        const std::shared_ptr<tronRequestS> next = tronWaiting_.first();
        if (!next->tokenContract.isEmpty() && !next->searchDone) {
            // The search type: the network's (a custom token's parent) with
            // any kind of token and no contract of its own.
            uint32_t type = static_cast<uint32_t>(next->walletType);
            if (IsCustomToken(type))
                type &= ~0xFFFU;
            const TSInfo::fullCustomTypeS search{static_cast<TSInfo::WalletTypeE>(type), TSInfo::CCT_ANY, QString()};
            const QByteArray typeName = expandedTypeFromCustomType(search).toLatin1();
            const QByteArray contract = next->tokenContract.toLatin1();
            tronSearching_ = true;
            // The watcher is the protocol object's child: when the object
            // goes first, the search ends on its own and nothing hears it.
            auto* watcher = new QFutureWatcher<TronTokenS>(this);
            connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, next] {
                next->token = watcher->result();
                next->searchDone = true;
                watcher->deleteLater();
                tronSearching_ = false;
                tronServeWaiting();
            });
            watcher->setFuture(QtConcurrent::run(SearchToken, typeName, contract));
            return;
        }
        tronWaiting_.removeFirst();
        tronAnnounce(*next);
    }
}

void WalletConnectBase::tronAnnounce(const tronRequestS& request)
{
    // A session that ended while the request waited permits nothing.
    if (confirmedWallet(request.walletType, request.address).isEmpty())
        return;
    TPTron* tron = parameters->tron();
    tron->reset();
    tron->setDestination(request.destination);
    tron->setAmount(request.amount);
    tron->setTimeStamp(request.timeStamp);
    tron->setExpiration(request.expiration);
    tron->setRefBlockBytes(request.refBlockBytes);
    tron->setRefBlockHash(request.refBlockHash);
    tron->setFeeLimit(request.feeLimit);
    tron->setCallFunction(request.callFunction);
    tron->setCustomData(request.customData);
    if (request.setsCurrencyAddress)
        tron->setCurrencyAddress(request.currencyAddress);

    TSInfo::CustomizableCurrencyTypeE currencyType = TSInfo::CCT_None;
    if (!request.tokenContract.isEmpty()) {
        tron->setCurrencyAddress(request.tokenContract);
        if (request.token.found) {
            tron->setCurrencyTicker(request.token.ticker);
            tron->setMultiplier(request.token.multiplier);
            currencyType = request.token.collection ? TSInfo::CCT_Erc721 : TSInfo::CCT_Erc20;
        } else {
            if (request.token.searched) {
                tron->setCurrencyTicker(QString());
                tron->setMultiplier(TSAmount(1ULL));
            }
            currencyType = TSInfo::CCT_Erc20;
        }
        // The request brought its own token: the transaction model must not
        // replace its ticker and unit with the network's before the build.
        tron->setAutoParameters(false);
    } else {
        tron->setCurrencyTicker(currencies->customTicker(request.walletType));
        tron->setMultiplier(TSAmount(currencies->walletMultiplier(request.walletType)));
    }
    tron->setCurrencyType(currencyType);

    pendingTronTransactions.insert(request.id.toString() + request.topic, request.transaction);
    emit generateTransactionRequest(request.id, request.topic, request.walletType, request.walletId, false);
}

bool WalletConnectBase::tron_signMessage(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                         const QJsonValue& params)
{
    if (!params.isObject())
        return false;
    const QJsonObject object = params.toObject();
    const QJsonValue message = object.value(QLatin1StringView("message"));
    const QJsonValue address = object.value(QLatin1StringView("address"));
    if (!message.isString() || !address.isString())
        return false;
    const QString walletId = permittedWallet(walletType, address.toString());
    if (walletId.isEmpty())
        return false;
    const QByteArray data = message.toString().toUtf8();
    const TSInfo::WalletConnectMessageStatusE status = checkMessage(data);
    emit signDataRequest(id, topic, walletType, walletId, data, TSInfo::SDT_Default, status,
                         shownMessage(data, status));
    return true;
}
