// Speed-up: the replacement of a pending transaction this program sent, with
// a higher fee. The Bitcoin family spends the same inputs again (plus what
// the higher fee needs); EVM chains reuse the replaced nonce, whose details
// come from the service. The result is built unsigned and travels on the
// send road (TSTransactionsSend.cpp): signed, then broadcast with the
// replaced id, which extends the replacement chain.

#include "app/models/TSTransactions.h"

#include <QMutexLocker>
#include <QSet>

#include <algorithm>
#include <optional>

#include "app/core/TSLib.h"
#include "app/core/TSTransactionParameters.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSWallets.h"
#include "devicelib/api/TLRecords.h"
#include "shared/tools/TSTools.h"

namespace {

using spentInputS = TSTransactions::spentInputS;

TSInfo::BaseTypeE speedupBaseOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::BaseTypeE>(TSTools::BaseType(FoundationType(type)));
}

bool isEvmBase(TSInfo::BaseTypeE base)
{
    return base == TSInfo::BT_ethereum || base == TSInfo::BT_ethereumCustom;
}

// An output as it is named across services: id letter case aside.
QString outputKey(const QString& txHash, quint32 index)
{
    return txHash.toUpper() + QLatin1Char(':') + QString::number(index);
}

// The order in which the library spends the coins it is given: by the text
// of the id as given followed by the index in decimal, compared byte by
// byte, ties by id and index.
bool spentBefore(const spentInputS& a, const spentInputS& b)
{
    const QString keyA = a.hash + QString::number(a.index);
    const QString keyB = b.hash + QString::number(b.index);
    if (keyA != keyB)
        return keyA < keyB;
    return a.hash != b.hash ? a.hash < b.hash : a.index < b.index;
}

}  // namespace

void TSTransactions::connectSpeedup()
{
    if (lib_ != nullptr)
        connect(lib_, &TSLib::transactionDetailsFilled, this, &TSTransactions::onTransactionDetailsFilled);
}

void TSTransactions::generateUnsignedSpeedupTransaction(uchar device, TSInfo::WalletTypeE walletType, QString txHash,
                                                        bool skipAutoParameters)
{
    QMutexLocker lock(&rowsMutex_);
    const transactionInfo* found = nullptr;
    for (const transactionInfo& row : std::as_const(rows_)) {
        if (row.walletType == walletType && row.direction == TSInfo::TD_Sent && row.hash == txHash) {
            found = &row;
            break;
        }
    }
    QString source;
    TSInfo::ErrorCodeE result = TSInfo::EC_NO_ERROR;
    if (found == nullptr) {
        result = TSInfo::EC_RECORD_NOT_FOUND;
    } else {
        const int walletRow = wallets_ != nullptr ? wallets_->findAddress(walletType, found->from) : -1;
        if (walletRow < 0)
            result = TSInfo::EC_RECORD_NOT_FOUND;
        else
            source = wallets_->data(wallets_->index(walletRow, 0), TSWallets::PublicAddressRole).toString();
    }
    if (result == TSInfo::EC_NO_ERROR && !found->canSpeedup)
        result = TSInfo::EC_COMMAND_NOT_ALLOWED;
    const TSInfo::BaseTypeE base = speedupBaseOf(walletType);
    if (result == TSInfo::EC_NO_ERROR && base != TSInfo::BT_bitcoin && !isEvmBase(base))
        result = TSInfo::EC_COMMAND_NOT_ALLOWED;
    if (result != TSInfo::EC_NO_ERROR) {
        lock.unlock();
        emit unsignedTransactionGenerated(result, device, walletType, QByteArray(), source);
        return;
    }

    if (base == TSInfo::BT_bitcoin) {
        result = prepareBitcoinSpeedup(*found, source);
        lock.unlock();
        if (result != TSInfo::EC_NO_ERROR) {
            emit unsignedTransactionGenerated(result, device, walletType, QByteArray(), source);
            return;
        }
        if (!skipAutoParameters)
            prepareAutoParameters(walletType);
        lib_->GenerateUnsignedTransaction(device, walletType, source, parameters_);
        return;
    }

    // EVM: what the row knows now, the rest from the service's details.
    if (parameters_ != nullptr) {
        TPEthereum& eth = *parameters_->ethereum();
        eth.setDestination(found->to);
        eth.setNonce(TSAmount(static_cast<unsigned long long>(found->nonce)));
        eth.setChainId(found->chainId);
        eth.setCallFunction(found->function);
    }
    lock.unlock();
    lib_->TransactionDetails(walletType, txHash, speedupContext(source, device, skipAutoParameters));
}

TSInfo::ErrorCodeE TSTransactions::prepareBitcoinSpeedup(const transactionInfo& row, const QString& source)
{
    if (parameters_ == nullptr)
        return TSInfo::EC_NO_INFORMATION_GIVEN;
    TPBitcoin& btc = *parameters_->bitcoin();
    QList<unspentS> available = unspentCache_.value(source);
    const uint256_t needed = btc.amount().value() + btc.fee().value();
    QList<spentInputS> inputs = row.inputs;
    uint256_t total = 0;
    if (inputs.isEmpty())
        return TSInfo::EC_NO_INFORMATION_GIVEN;

    // A replacement may not spend what it replaces (BIP 125): with the
    // unconfirmed outputs listed, the outputs of the replaced transaction
    // and of every transaction of its chain (its change above all) would
    // otherwise be offered as funds.
    QSet<QString> chainIds;
    chainIds.insert(row.hash.toUpper());
    for (const QString& id : row.hashes())
        chainIds.insert(id.toUpper());
    for (const QString& id : replacementsOf(row.hash))
        chainIds.insert(id.toUpper());

    QSet<QString> spent;
    for (const spentInputS& input : std::as_const(inputs)) {
        if (input.hash.isEmpty())
            return TSInfo::EC_NO_INFORMATION_GIVEN;
        total += input.amount;
        spent.insert(outputKey(input.hash, input.index));
    }
    available.removeIf([&](const unspentS& output) {
        return spent.contains(outputKey(output.txHash, output.outputIndex))
               || chainIds.contains(output.txHash.toUpper());
    });
    if (needed > total) {
        // The library spends the coins it is given in its own order until
        // amount and fee are covered and leaves the rest. An added output
        // that sorts before a replaced input and, with what sorts before
        // it too, covers them would be spent in its place; with every
        // replaced input left out the replacement would conflict with
        // nothing (BIP 125) and both could confirm. Outputs are added in
        // the order the library listed them, each only while what sorts
        // before the guarded input stays below the need: the last replaced
        // input, so that all of them are spent, or else the first, so that
        // at least one is.
        QList<spentInputS> sorted = inputs;
        std::sort(sorted.begin(), sorted.end(), spentBefore);
        const auto choose = [&](const spentInputS& guarded) -> std::optional<QList<spentInputS>> {
            QList<spentInputS> chosen = inputs;
            uint256_t sum = total;
            uint256_t before = 0;
            for (const spentInputS& input : std::as_const(inputs))
                if (spentBefore(input, guarded))
                    before += input.amount;
            // A service may list an output under two addresses; the
            // library counts it once, and so does this count.
            QSet<QString> taken = spent;
            for (const unspentS& output : std::as_const(available)) {
                if (sum >= needed)
                    break;
                if (taken.contains(outputKey(output.txHash, output.outputIndex)))
                    continue;
                const spentInputS added{output.txHash, output.outputIndex, output.amount, QString(),
                                        static_cast<quint8>(output.addressType)};
                const bool precedes = spentBefore(added, guarded);
                if (precedes && before + added.amount >= needed)
                    continue;
                if (precedes)
                    before += added.amount;
                taken.insert(outputKey(added.hash, added.index));
                chosen.append(added);
                sum += added.amount;
            }
            if (sum < needed)
                return std::nullopt;
            return chosen;
        };
        std::optional<QList<spentInputS>> chosen = choose(sorted.last());
        if (!chosen)
            chosen = choose(sorted.first());
        if (!chosen)
            return TSInfo::EC_CANDIDATE_AMOUNT_TOO_LOW;
        inputs = *chosen;
    }

    btc.setDestination(row.to);
    btc.setChangeAddress(QString());
    QList<TPBitcoin::unspentOutputS> outputs;
    outputs.reserve(inputs.size());
    for (const spentInputS& input : std::as_const(inputs))
        outputs.append({input.hash, input.index, input.amount, input.address, input.addressType});
    btc.setUnspentOutputs(outputs);
    return TSInfo::EC_NO_ERROR;
}

void TSTransactions::onTransactionDetailsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                                QString txID, transactionDataS transaction, QString sourceInfo,
                                                QString context)
{
    Q_UNUSED(txID);
    Q_UNUSED(sourceInfo);
    const std::optional<speedupContextS> read = readSpeedupContext(context);
    if (!read)
        return;
    if (err != TSInfo::EC_NO_ERROR) {
        emit unsignedTransactionGenerated(err, read->device, walletType, QByteArray(), read->source);
        return;
    }
    if (!isEvmBase(speedupBaseOf(walletType))) {
        emit unsignedTransactionGenerated(TSInfo::EC_COMMAND_NOT_ALLOWED, read->device, walletType, QByteArray(),
                                          read->source);
        return;
    }
    const transactionInfo row = parseTransaction(transaction, walletType, {read->source.toLower()});
    if (parameters_ != nullptr) {
        TPEthereum& eth = *parameters_->ethereum();
        eth.setDestination(row.to);
        eth.setNonce(TSAmount(static_cast<unsigned long long>(transaction.nonce)));
        eth.setChainId(row.chainId);
        eth.setCallFunction(row.function);
        if (*eth.customData() != row.chain().callData)
            eth.setCustomData(row.chain().callData);
    }
    if (!read->skipAutoParameters)
        prepareAutoParameters(walletType);
    lib_->GenerateUnsignedTransaction(read->device, walletType, read->source, parameters_);
}
