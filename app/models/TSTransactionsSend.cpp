// Building, signing and sending: the send form's builds (unsigned for review,
// or built and signed in one device call), the signing of reviewed data, the
// broadcast, and what a successful broadcast leaves behind: the stored
// record, the replacement chain of a speed-up, the rows, the exchange it
// paid, the staking mark of a Cardano delegation and the first status check.
//
// A signed transaction is held in memory only (signedHold_) until its
// broadcast succeeds; a refused or test broadcast leaves it held, so that the
// same bytes sent again are still recorded. Passwords pass straight to the
// gateway: nothing of them is kept, copied into a map or logged here.

#include "app/models/TSTransactions.h"

#include <QMutexLocker>

#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/core/TSTransactionParameters.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDelegatedReps.h"
#include "app/models/TSWallets.h"
#include "shared/tools/TSTools.h"

namespace {

// The context that marks a broadcast as this model's.
const QString kSendContext = QStringLiteral("TSTransactions");
// The first status check of a sent transaction is due this long after the
// broadcast.
constexpr unsigned kFirstStatusCheckMs = 20000;
// Cardano delegation tasks that change the staking of the wallet: register,
// unregister, delegate, delegate to a representative.
constexpr int kStakingTasks = 0x17;

// Narrows a wallet type to its chain family. The record switch, the key format and the staking
// test all branch on this result, so wallet types of one family share a branch.
TSInfo::BaseTypeE baseOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::BaseTypeE>(TSTools::BaseType(FoundationType(type)));
}


// Keeps the lowest 64 bits of the amount and drops the rest without an error: 2^64 + 5 comes out
// as 5. Use it only for values that fit, such as fees, nonces and exchange ids; transfer amounts
// are stored in the record without it.
quint64 low64(const TSAmount& amount)
{
    return static_cast<quint64>(amount.value().lower().lower());
}

// An EVM address as the records keep it: lower case, without "0x".
QString evmRecordAddress(const QString& address)
{
    QString text = address;
    if (text.startsWith(QLatin1String("0x")))
        text.remove(0, 2);
    return text.toLower();
}

// Picks one type for the record by testing the fields in a fixed order: new account, NET, CPU,
// RAM, then plain transfer. The first match wins, so a form with both NET and CPU stakes is filed
// under NET. The sign gives the direction: netStake 0 with cpuStake -5 yields TT_CpuUnstake.
TSInfo::TransactionTypeE eosType(const TPEos& eos)
{
    if (!eos.destinationOwner().isEmpty())
        return TSInfo::TT_CreateAccount;
    if (eos.netStake() != 0)
        return eos.netStake() > 0 ? TSInfo::TT_NetStake : TSInfo::TT_NetUnstake;
    if (eos.cpuStake() != 0)
        return eos.cpuStake() > 0 ? TSInfo::TT_CpuStake : TSInfo::TT_CpuUnstake;
    if (eos.ramBytesValue() != 0)
        return eos.ramBytesValue() > 0 ? TSInfo::TT_BuyRamBytes : TSInfo::TT_SellRam;
    return TSInfo::TT_Transfer;
}

}  // namespace

// Call this once per object: a second call would connect the slots again and run them twice for
// one signal. A device change drops the held records, because they belong to signatures made
// before the switch.
void TSTransactions::connectSending()
{
    if (lib_ == nullptr)
        return;
    connect(lib_, &TSLib::transactionGenerated, this, &TSTransactions::onTransactionGenerated);
    connect(lib_, &TSLib::transactionSent, this, &TSTransactions::onTransactionSent);
    connect(lib_, &TSLib::currentDeviceChanged, this, [this] { resetSendState(); });
}

// Forgets the signed records that have not been broadcast. If their bytes are sent afterwards,
// onTransactionSent finds no record and passes the result on without storing anything.
void TSTransactions::resetSendState()
{
    QMutexLocker lock(&savedMutex_);
    signedHold_.clear();
}

// Holding and looking up a record must both use this key. Solana ids are base58, where case
// carries meaning, so they stay untouched; for the other chains "ab12" and "AB12" become the same
// key.
QString TSTransactions::sentKey(TSInfo::WalletTypeE walletType, const QString& id)
{
    return baseOf(walletType) == TSInfo::BT_solana ? id : id.toUpper();
}

// ---------------------------------------------------------------------------
// Builds and signing
// ---------------------------------------------------------------------------

void TSTransactions::generateUnsignedTransaction(uchar device, TSInfo::WalletTypeE walletType,
                                                 QString sourcePublicID, bool skipAutoParameters)
{
    // This has to come before the gateway call, which is handed parameters_ itself. Callers that
    // pass skipAutoParameters keep the parameters exactly as they stand.
    if (!skipAutoParameters)
        prepareAutoParameters(walletType);
    lib_->GenerateUnsignedTransaction(device, walletType, sourcePublicID, parameters_);
}

void TSTransactions::generateTransaction(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                         QString password, TSAmount exchangeTransactionID, bool skipAutoParameters)
{
    if (!skipAutoParameters)
        prepareAutoParameters(walletType);
    // The exchange id is cut to 64 bits here, the width in which onTransactionSent later receives
    // one and looks it up in pendingExchanges_.
    lib_->GenerateTransaction(device, walletType, sourcePublicID, std::move(password), parameters_,
                              low64(exchangeTransactionID));
}

// Signs data that was built earlier, so no automatic parameters are prepared. parameters_ must
// still describe the same transaction, since the held record is filled from it and not from the
// signed bytes.
void TSTransactions::signTransactionData(uchar device, TSInfo::WalletTypeE walletType, QByteArray data,
                                         QString sourcePublicID, QString password, TSAmount exchangeTransactionID)
{
    // The caller's id is turned into the wallet's public address for signing. Without a wallet
    // list it is used as given.
    const QString address = wallets_ != nullptr
                                ? wallets_->convertAddressToRole(walletType, sourcePublicID,
                                                                 QStringLiteral("publicAddress"))
                                : sourcePublicID;
    const uint256_t multiplier = currencies_ != nullptr ? currencies_->walletMultiplier(walletType) : uint256_t(0u);
    lib_->SignTransactionData(device, walletType, data, address, std::move(password), parameters_,
                              low64(exchangeTransactionID), multiplier);
}

// Describes a signed transaction from the parameters as they stand at the moment of the call. It
// first sets defaults that suit any chain, then lets the chain's branch overwrite what it knows,
// so a field that a branch leaves alone keeps its default.
TSTransactions::savedTxInfo TSTransactions::signedRecord(TSInfo::WalletTypeE walletType,
                                                         const QString& sourcePublicID)
{
    savedTxInfo record;
    // The name is built from the type with its address variety, and onTransactionSent turns it
    // back into a wallet type. Without currencies_ it stays empty.
    if (currencies_ != nullptr)
        record.walletTypeName = expandedNameFromTypeWithAddress(currencies_->typeWithAddress(walletType));
    record.time = now();
    record.from = sourcePublicID;
    record.type = TSInfo::TT_Unknown;
    record.status = TSInfo::TS_Pending;
    record.callFunction = TSInfo::ETHC_Unknown;
    record.solType = TSInfo::SF_CustomInstructions;
    record.dotFunction = static_cast<TSInfo::DotFunctionE>(1);
    // A price of 1 leaves fee as the complete fee. The gas chains overwrite the pair: a limit of
    // 21000 at a price of 50 is stored as fee 21000 and feePrice 50, not multiplied out.
    record.feePrice = 1;
    if (parameters_ == nullptr) {
        record.feePrice = 0;
        return record;
    }
    TSTransactionParameters& p = *parameters_;
    switch (baseOf(walletType)) {
    case TSInfo::BT_bitcoin: {
        const TPBitcoin& o = *p.bitcoin();
        record.to = o.destination();
        record.amount = o.amount();
        record.fee = low64(o.fee());
        record.type = TSInfo::TT_Transfer;
        for (const TPBitcoin::unspentOutputS& spent : o.unspentOutputs())
            record.inputs.append({spent.txId, spent.outputIndex, spent.amount, spent.address, spent.addressType});
        break;
    }
    case TSInfo::BT_stellar: {
        const TPStellar& o = *p.stellar();
        record.to = o.destination();
        record.amount = o.amount();
        record.fee = low64(o.fee());
        record.memo = o.memo();
        record.type = TSInfo::TT_Transfer;
        break;
    }
    case TSInfo::BT_ripple: {
        const TPRipple& o = *p.ripple();
        record.to = o.destination();
        record.amount = o.amount();
        record.fee = low64(o.fee());
        // XRP Ledger payments carry a destination tag, which shares the memo field of the record.
        record.memo = o.destinationTag();
        record.type = TSInfo::TT_Transfer;
        break;
    }
    case TSInfo::BT_eos: {
        const TPEos& o = *p.eos();
        record.to = o.destination();
        record.amount = o.amount();
        // EOS pays for transfers with staked resources instead of a fee, hence the zero.
        record.fee = 0;
        record.memo = o.memo();
        record.type = eosType(o);
        record.netStake = o.netStake();
        record.cpuStake = o.cpuStake();
        record.ramBytesValue = o.ramBytesValue();
        record.ramValue = o.ramValue();
        break;
    }
    case TSInfo::BT_bnb: {
        const TPBnb& o = *p.bnb();
        record.to = o.destination();
        record.amount = o.amount();
        record.fee = getFixedFee(walletType);
        record.memo = o.memo();
        record.type = o.callFunction() == TSInfo::BNBC_TransferOut ? TSInfo::TT_TransferOut : TSInfo::TT_Transfer;
        break;
    }
    case TSInfo::BT_tron: {
        const TPTron& o = *p.tron();
        record.to = o.destination();
        record.amount = o.amount();
        record.fee = getFixedFee(walletType);
        record.type = TSInfo::TT_Transfer;
        break;
    }
    case TSInfo::BT_cardano: {
        const TPCardano& o = *p.cardano();
        record.to = o.destination();
        record.amount = o.amount();
        record.fee = low64(o.fee());
        record.type = TSInfo::TT_Transfer;
        // The tasks are kept as a bit mask, which onTransactionSent tests against kStakingTasks
        // after the broadcast.
        record.delegation = static_cast<int>(o.delegation());
        record.withdrawAmount = low64(o.withdrawAmount());
        record.delegatedTo = o.poolHash();
        const QModelIndex currency = currencyIndex(walletType);
        if (currency.isValid()) {
            // The deposit is held as an amount, which QVariant cannot turn into a number itself.
            record.registrationFee = low64(keyDeposit(walletType));
            const QString rep = o.delegatedRep();
            if (!rep.isEmpty()) {
                bool ok = false;
                // The first two characters are read as one hexadecimal byte giving the kind of
                // representative: "0a..." gives 10. If they do not parse, the kind keeps its
                // default.
                const uint kind = rep.left(2).toUInt(&ok, 16);
                if (ok)
                    record.delegatedRepresentativeType = static_cast<TSInfo::DRepTypeE>(kind);
                auto* reps = qobject_cast<TSDelegatedReps*>(
                    currencies_->data(currency, TSCurrencies::DelegatedRepDataRole).value<QObject*>());
                if (reps != nullptr) {
                    const int found = reps->findDetails(TSDelegatedReps::DelegatedRepresentativeRole, rep);
                    // A representative that is not in the loaded list leaves the id empty, while
                    // the kind read above is still recorded.
                    if (found >= 0)
                        record.delegatedRepresentativeId =
                            reps->data(reps->index(found, 0), TSDelegatedReps::IdRole).toString();
                }
            }
        }
        break;
    }
    case TSInfo::BT_polkadot: {
        const TPPolkadot& o = *p.polkadot();
        record.to = o.destination();
        record.amount = o.amount();
        // The fee recorded here is the tip alone; the tip also goes into its own field.
        record.fee = low64(o.tip());
        record.type = TSInfo::TT_Transfer;
        record.tip = o.tip();
        record.dotNonce = low64(o.nonce());
        record.dotFunction = o.type();
        break;
    }
    case TSInfo::BT_solana: {
        const TPSolana& o = *p.solana();
        record.to = o.destination();
        record.amount = o.amount();
        record.fee = getFixedFee(walletType);
        record.type = TSInfo::TT_Transfer;
        record.solType = o.type();
        record.refBlockHash = o.refBlockHash();
        break;
    }
    case TSInfo::BT_cryptoOrg: {
        const TPCryptoOrg& o = *p.cryptoOrg();
        record.to = o.destination();
        record.amount = o.amount();
        record.fee = low64(o.gasLimit());
        record.feePrice = low64(o.gasPrice());
        record.type = TSInfo::TT_Transfer;
        record.cryptoOrgNonce = low64(o.nonce());
        break;
    }
    case TSInfo::BT_ethereum:
    case TSInfo::BT_ethereumCustom: {
        const TPEthereum& o = *p.ethereum();
        // The conversion has to see the destination as entered; only its result is reduced to the
        // record form. Both ends are then written alike: "0xAbC1" becomes "abc1".
        record.to = lib_->AddressToType(lib_->currentDevice(), walletType, o.destination(), TSInfo::AT_PKH,
                                        QString());
        record.from = evmRecordAddress(record.from);
        record.to = evmRecordAddress(record.to);
        record.amount = o.amount();
        record.fee = low64(o.gasLimit());
        record.feePrice = low64(o.gasPrice());
        record.nonce = low64(o.nonce());
        record.chainId = o.chainId();
        record.callFunction = o.callFunction();
        // The contract call decides the type. The two NFT-style transfers also need the contract
        // address to tell which currency moved, and a function without a case of its own counts as
        // a transfer.
        switch (o.callFunction()) {
        case TSInfo::ETHC_Unknown: record.type = TSInfo::TT_Unknown; break;
        case TSInfo::ETHC_Approve: record.type = TSInfo::TT_Approve; break;
        case TSInfo::ETHC_TransferFrom:
        case TSInfo::ETHC_SafeTransferFrom:
            record.type = TSInfo::TT_TransferFunction;
            record.currencyAddress = o.currencyAddress();
            break;
        case TSInfo::ETHC_TransferOut: record.type = TSInfo::TT_TransferOut; break;
        default: record.type = TSInfo::TT_Transfer; break;
        }
        break;
    }
    default:
        // A chain this model cannot build for: nothing to record but who
        // sent it.
        record.feePrice = 0;
        break;
    }
    return record;
}

// Holds the record before passing the signal on, so a listener that broadcasts straight from its
// slot will find it. The lock ends with the inner block, so listeners do not run with savedMutex_
// held. After an error, or when no id can be derived, nothing is held and the signal still goes
// out.
void TSTransactions::onTransactionGenerated(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                                            QByteArray data, QString sourcePublicID)
{
    if (err == TSInfo::EC_NO_ERROR) {
        QString id;
        if (lib_->TransactionIdFromData(walletType, data, &id) == TSInfo::EC_NO_ERROR && !id.isEmpty()) {
            const savedTxInfo record = signedRecord(walletType, sourcePublicID);
            QMutexLocker lock(&savedMutex_);
            signedHold_.insert(sentKey(walletType, id), record);
        }
    }
    emit transactionGenerated(err, device, walletType, data, sourcePublicID);
}

// ---------------------------------------------------------------------------
// Broadcast
// ---------------------------------------------------------------------------

void TSTransactions::sendTransaction(TSInfo::WalletTypeE walletType, QByteArray data, TSAmount exchangeTransactionID,
                                     bool testOnly, QString replacingTxHash)
{
    lib_->SendTransaction(walletType, data, low64(exchangeTransactionID), testOnly, replacingTxHash, kSendContext);
}

// The context is not consulted: a broadcast counts as this model's when its id is in signedHold_.
// savedMutex_ stays locked from that test until the bookkeeping is complete, so the record, chain,
// rows and exchange change as one step.
void TSTransactions::onTransactionSent(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QByteArray data,
                                       qulonglong exchangeTransactionID, bool testOnly, QString replacingTxHash,
                                       QString context)
{
    Q_UNUSED(context);
    QString id;
    const bool known = lib_->TransactionIdFromData(walletType, data, &id) == TSInfo::EC_NO_ERROR && !id.isEmpty();
    const QString key = sentKey(walletType, id);

    QMutexLocker savedLock(&savedMutex_);
    // A refused or test broadcast keeps the signed record held, so that the
    // same bytes sent again are recorded; a broadcast of bytes this model
    // never signed is passed on without bookkeeping.
    if (err != TSInfo::EC_NO_ERROR || testOnly || !known || !signedHold_.contains(key)) {
        savedLock.unlock();
        emit transactionSent(err, walletType, data, testOnly);
        return;
    }
    // Taking the record out makes the bookkeeping happen once: a second success report for the
    // same bytes finds nothing held and is only passed on.
    savedTxInfo record = signedHold_.take(key);

    QStringList chain{key};
    if (!replacingTxHash.isEmpty()) {
        const auto replaced = savedTransactions_.constFind(replacingTxHash);
        if (replaced != savedTransactions_.constEnd()) {
            // A speed-up is the same payment to the user, so the label and tag of the replaced
            // transaction carry over.
            record.description = replaced->description;
            record.tag = replaced->tag;
        }
        chain = QStringList{replacingTxHash};
        for (int i = 0; i < replacements_.size(); ++i) {
            if (replacements_.at(i).contains(replacingTxHash, Qt::CaseInsensitive)) {
                // The old chain is removed because the longer one is appended below. If B replaces
                // A the chain is [A, B]; if C then replaces B, that list is taken out and returns
                // as [A, B, C], leaving one list per payment.
                chain = replacements_.takeAt(i);
                break;
            }
        }
        chain.append(key);
        replacements_.append(chain);
        writeReplacement(chain);
    }

    const TSInfo::WalletTypeE recordType =
        currencies_ != nullptr ? currencies_->typeWithoutAddress(typeWithAddressFromExpandedName(record.walletTypeName))
                               : walletType;
    const TSInfo::BaseTypeE recordBase = baseOf(recordType);
    if ((recordBase == TSInfo::BT_eos || recordBase == TSInfo::BT_cardano || recordBase == TSInfo::BT_cryptoOrg)
        && wallets_ != nullptr) {
        // For these three chains the sender is stored under the wallet's display name. This must
        // precede the insert and the write, so that memory, storage and the row agree. An unknown
        // address stays as it is.
        const int walletRow = wallets_->findAddress(recordType, record.from);
        if (walletRow >= 0)
            record.from = wallets_->data(wallets_->index(walletRow, 0), TSWallets::DisplayNameRole).toString();
    }
    savedTransactions_.insert(key, record);
    writeTransaction(key, record);

    QStringList own{record.from};
    if (wallets_ != nullptr) {
        QString destination = record.to;
        // The converted address serves only to search the wallets. What joins the own addresses is
        // record.to in its stored form, and only when the payment goes to one of the user's
        // wallets.
        if (recordBase == TSInfo::BT_ripple)
            destination = lib_->AddressToType(lib_->currentDevice(), recordType, record.to, TSInfo::AT_PKH, QString());
        if (wallets_->findAddress(recordType, destination) >= 0)
            own.append(record.to);
    }
    transactionInfo row = transactionFromSaved(record, key, own);
    row.setHashes(chain);
    // A replacement yields a single row, as it updates an entry already listed; a new payment may
    // expand into several rows.
    const QList<transactionInfo> rows =
        replacingTxHash.isEmpty() ? createAllTransactions(row, &record, 0) : QList<transactionInfo>{row};
    QHash<QString, QList<transactionInfo>> cached;
    {
        QMutexLocker cacheLock(&cacheMutex_);
        // Rows already cached for the address are copied first, so the list handed to
        // updateCachedTransactions holds them followed by the new ones. cacheMutex_ is released
        // before that call.
        const auto it = cache_.constFind(qMakePair(static_cast<int>(walletType), row.ownAddress));
        if (it != cache_.constEnd())
            cached.insert(row.ownAddress, it->rows);
    }
    cached[row.ownAddress].append(rows);
    updateCachedTransactions(row.walletType, cached);
    {
        // rowsMutex_ is taken while savedMutex_ is held. Code that needs both must lock in this
        // order or risk a deadlock.
        QMutexLocker rowsLock(&rowsMutex_);
        if (replacingTxHash.isEmpty())
            addTransactions(rows, true);
        else
            updateListedTransaction(rows_, chain, row, true);
    }

    if (replacingTxHash.isEmpty()) {
        const auto exchange = pendingExchanges_.constFind(exchangeTransactionID);
        if (exchange != pendingExchanges_.constEnd()) {
            // Worked on as a copy, since the pending entry is removed below. Removing it ties the
            // exchange to one payment, and a speed-up skips this block altogether.
            exchangeTransactionS paid = *exchange;
            paid.hash = key;
            paid.payinTxId = key;
            addExchangeMetaTransaction(paid, paid.fromAddress);
            applyMetaTransactions(false, {});
            pendingExchanges_.remove(exchangeTransactionID);
        }
    }
    // One matching bit is enough: a mask of 0x10 marks the wallet as busy, while 0x08 lies outside
    // 0x17 and does not.
    if (recordBase == TSInfo::BT_cardano && (row.chain().delegation & kStakingTasks) != 0 && wallets_ != nullptr)
        wallets_->setWalletBusyStaking(row.walletType, row.from, true);
    addToTxStatusCheck(walletType, {key}, kFirstStatusCheckMs);
    balancesAfterSend_.insert(statusKey(walletType, key), own);
    // Unlocked before the refresh and the signal, so that slots calling back into this model do
    // not meet a lock held here.
    savedLock.unlock();
    refreshBalancesAfterSend(walletType, own);
    emit transactionSent(err, walletType, data, testOnly);
}
