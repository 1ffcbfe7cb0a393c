#pragma once
// The transaction history of the current device's wallets, one row per
// transaction and own wallet involved, and the object through which QML sends
// transactions. Rows come from the library's history records (parsed by the
// functions of TSTransactionsParsing.cpp, which need no device), from the
// transactions this program sent or the user annotated (kept per device in
// the settings, TSTransactionsSaved.cpp) and are linked with the exchange
// records.
//
// Everything runs on the interface thread; the library calls run on the
// gateway's workers and answer with queued signals. The rows are guarded by
// a recursive lock of the model's own, the saved transactions by a second
// recursive lock taken inside it, the exchange records by a plain lock that
// the slots changing them hold.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"
#include "app/core/TSItemModel.h"
#include "app/models/AwaitedRequests.h"
#include "shared/bigint/uint256_t.h"

class QJSEngine;
class QQmlEngine;
class TSCurrencies;
class TSFiatCurrencies;
class TSLib;
class TSNFTs;
class TSPassMan;
class TSSettings;
class TSTransactionParameters;
class TSWallets;
struct transactionDataS;

class TSTransactions : public TSItemModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Provided by C++ backend")

    Q_PROPERTY(QVariantMap sourceInfo READ sourceInfo NOTIFY sourceInfoChanged FINAL)
    Q_PROPERTY(bool refreshingTransactions READ refreshingTransactions NOTIFY refreshingTransactionsChanged FINAL)

public:
    enum TSTransactionsRoles {
        WalletTypeRole = Qt::UserRole + 1,  // 257
        TransactionDirectionRole,           // 258
        TransactionTypeRole,                // 259
        FromRole,                           // 260
        ToRole,                             // 261
        FeeRole,                            // 262
        FeePriceRole,                       // 263
        FeePriceFiatRole,                   // 264
        TotalFeeRole,                       // 265
        TotalFeeFiatRole,                   // 266
        AmountRole,                         // 267
        AmountFiatRole,                     // 268
        TimeRole,                           // 269
        HashRole,                           // 270
        AllHashesRole,                      // 271
        DescriptionRole,                    // 272
        ConfirmationsRole,                  // 273
        SizeBytesRole,                      // 274
        NonceRole,                          // 275
        StatusRole,                         // 276
        MemoRole,                           // 277
        CanSpeedupRole,                     // 278
        IsSpeedupRole,                      // 279
        ExchangeInfoRole,                   // 280
        ExtraInfoRole,                      // 281
        TagRole,                            // 282
    };
    Q_ENUM(TSTransactionsRoles)

    // One output a UTXO transaction spends, kept with its row for a speed-up.
    struct spentInputS {
        QString hash;  // the transaction whose output is spent
        quint32 index = 0;
        uint256_t amount;
        QString address;
        quint8 addressType = 0;

        bool operator==(const spentInputS& other) const
        {
            return hash == other.hash && index == other.index && amount == other.amount && address == other.address
                   && addressType == other.addressType;
        }
    };

    // The fields of a row only some chains fill: Cardano's certificates and
    // token, Polkadot's call, tip and block, an EVM call's contract and data,
    // BNB's transfer kind. Most rows of a long history have none, so they
    // are held apart, made for the rows that do and shared by a row's
    // copies: a row of a Bitcoin history is about a fifth smaller.
    struct chainFieldsS : QSharedData {
        QString reference;  // the service's second reference (Polkadot: the block), matched with exchanges
        int delegation = 0;  // TSInfo::DelegationTaskE bits
        quint64 registrationFee = 0;
        QString registrationAddress;
        QString delegatedTo;
        QString delegatedRepresentativeId;
        TSInfo::DRepTypeE delegatedRepresentativeType = TSInfo::DRT_None;
        quint64 withdrawAmount = 0;
        QString tokenAddress;
        TSInfo::DotFunctionE dotFunction = TSInfo::DF_BalanceSendKeepAlive;
        TSAmount tip;
        QString contract;
        QByteArray callData;
        TSInfo::BnbCallE bnbFunction = TSInfo::BNBC_Transfer;

        bool operator==(const chainFieldsS& other) const
        {
            return reference == other.reference && delegation == other.delegation
                   && registrationFee == other.registrationFee && registrationAddress == other.registrationAddress
                   && delegatedTo == other.delegatedTo && delegatedRepresentativeId == other.delegatedRepresentativeId
                   && delegatedRepresentativeType == other.delegatedRepresentativeType
                   && withdrawAmount == other.withdrawAmount && tokenAddress == other.tokenAddress
                   && dotFunction == other.dotFunction && tip == other.tip && contract == other.contract
                   && callData == other.callData && bnbFunction == other.bnbFunction;
        }
    };
    // The fields few rows fill, whatever their chain: the user's
    // description and tag, a memo, a speed-up's chain of ids (the first id
    // sent first; empty for a row that is no speed-up, whose ids are its own
    // alone).
    struct notesS : QSharedData {
        QString description;
        QString tag;
        QString memo;
        QStringList allHashes;

        bool operator==(const notesS& other) const
        {
            return description == other.description && tag == other.tag && memo == other.memo
                   && allHashes == other.allHashes;
        }
    };
    // A part of a row held apart, made for the rows that fill it and shared
    // by a row's copies, by value: equal when their fields are, whether made
    // or not.
    template <typename Fields>
    class sharedPartS {
    public:
        const Fields& read() const { return d_ ? *d_.constData() : none(); }
        Fields& write()
        {
            if (!d_)
                d_ = new Fields;
            return *d_.data();
        }
        bool made() const { return d_; }
        bool operator==(const sharedPartS& other) const { return d_ == other.d_ || read() == other.read(); }

    private:
        static const Fields& none()
        {
            static const Fields fields;
            return fields;
        }
        QSharedDataPointer<Fields> d_;
    };
    using chainPartS = sharedPartS<chainFieldsS>;
    using notesPartS = sharedPartS<notesS>;

    // One row. An id is held in upper case except a Solana id, which keeps
    // its case. The fields are ordered so that none leaves a gap: a long
    // history holds many rows.
    struct transactionInfo {
        TSInfo::WalletTypeE walletType = static_cast<TSInfo::WalletTypeE>(-1);
        TSInfo::TransactionDirectionE direction = TSInfo::TD_None;
        TSInfo::TransactionTypeE type = TSInfo::TT_Unknown;
        TSInfo::TransactionStatusE status = TSInfo::TS_NonExistant;
        QString from;
        QString to;
        quint64 fee = 0;
        quint64 feePrice = 0;  // the total fee is fee times feePrice (Crypto.org: feePrice alone)
        TSAmount amount;
        QDateTime time;
        QString hash;
        quint64 confirmations = 0;
        quint64 sizeBytes = 0;
        quint64 nonce = 0;  // all bits set: unknown
        qint64 chainId = 0;
        QString ownAddress;       // the own address the row is shown from
        QStringList ownReceivers; // own addresses receiving, other than the sending wallet's
        QList<spentInputS> inputs;
        int exchangeIndex = -1;   // -1 or a valid index into the exchange records
        TSInfo::ExchangeTxStatusE exchangeStatus = TSInfo::ETS_Invalid;
        TSInfo::EthCallE function = TSInfo::ETHC_None;
        bool canSpeedup = false;
        chainPartS chainPart;
        notesPartS notesPart;

        // Every id the row stands for: the speed-up's chain or its own.
        QStringList hashes() const
        {
            const QStringList& chain = notesPart.read().allHashes;
            return chain.isEmpty() ? QStringList{hash} : chain;
        }
        bool isSpeedup() const { return notesPart.read().allHashes.size() >= 2; }
        // A chain of fewer than two ids is the row's own id alone.
        void setHashes(const QStringList& ids) { setNote(&notesS::allHashes, ids.size() >= 2 ? ids : QStringList()); }

        const QString& description() const { return notesPart.read().description; }
        const QString& tag() const { return notesPart.read().tag; }
        const QString& memo() const { return notesPart.read().memo; }
        void setDescription(const QString& text) { setNote(&notesS::description, text); }
        void setTag(const QString& text) { setNote(&notesS::tag, text); }
        void setMemo(const QString& text) { setNote(&notesS::memo, text); }

        // The chain's own fields; a row without them reads the defaults.
        const chainFieldsS& chain() const { return chainPart.read(); }
        // Made on the first write, and copied first while another row
        // shares it.
        chainFieldsS& chainToWrite() { return chainPart.write(); }

        bool operator==(const transactionInfo& other) const = default;

        // An empty value leaves a row without notes as it is. (No access
        // label here: moc reads one in a nested struct as the model's own,
        // and the model's invokables after it would be hidden from QML.)
        template <typename Value>
        void setNote(Value notesS::*field, const Value& value)
        {
            if (notesPart.made() ? notesPart.read().*field != value : !value.isEmpty())
                notesPart.write().*field = value;
        }
    };

    // A transaction this program sent or the user annotated, kept per device
    // under "curDevice.transactions.<id>". Every chain's fields are present.
    struct savedTxInfo {
        QString walletTypeName;  // expanded name of the wallet's currency
        QString description;
        QDateTime time;
        QString from;
        QString to;
        TSAmount amount;
        quint64 fee = 0;
        quint64 feePrice = 0;
        QString memo;
        TSInfo::TransactionTypeE type = TSInfo::TT_Unknown;
        TSInfo::TransactionStatusE status = TSInfo::TS_Finished;
        // EOS: stake changes (negative: unstake), RAM bytes bought (negative:
        // sold) and the amount spent on RAM.
        qint64 netStake = 0;
        qint64 cpuStake = 0;
        qint64 ramBytesValue = 0;
        qint64 ramValue = 0;
        // EVM
        quint64 nonce = 0;  // all bits set: unknown
        qint64 chainId = 0;
        TSInfo::EthCallE callFunction = TSInfo::ETHC_Unknown;
        QString currencyAddress;
        // UTXO coins
        QList<spentInputS> inputs;
        // Cardano (the registration address is kept in memory only)
        int delegation = 0;
        quint64 registrationFee = 0;
        QString registrationAddress;
        QString delegatedTo;
        QString delegatedRepresentativeId;
        TSInfo::DRepTypeE delegatedRepresentativeType = TSInfo::DRT_None;
        quint64 withdrawAmount = 0;
        // Polkadot
        TSAmount tip;
        quint64 dotNonce = 0;
        TSInfo::DotFunctionE dotFunction = TSInfo::DF_BalanceSendKeepAlive;
        // Solana
        TSInfo::SolFunctionE solType = TSInfo::SF_CustomInstructions;
        QString refBlockHash;
        // Crypto.org
        quint64 cryptoOrgNonce = 0;

        QString tag;
    };

    // One wallet whose history the model shows. Equal by type and address.
    struct updaterItemS {
        TSInfo::WalletTypeE walletType = static_cast<TSInfo::WalletTypeE>(-1);
        QString address;
        QStringList balanceAddresses;

        bool operator==(const updaterItemS& other) const
        {
            return walletType == other.walletType && address == other.address;
        }
    };

    // One exchange as seen from one of its transactions.
    struct exchangeTransactionS {
        TSInfo::WalletTypeE walletType = static_cast<TSInfo::WalletTypeE>(0);
        QString hash;  // the transaction's id, matched against rows
        QString exchangeTxId;
        QString exchangeId;
        TSInfo::ExchangeTxStatusE status = TSInfo::ETS_Waiting;
        QDateTime timeStamp;
        TSInfo::WalletTypeE fromType = static_cast<TSInfo::WalletTypeE>(0);
        TSInfo::WalletTypeE toType = static_cast<TSInfo::WalletTypeE>(0);
        TSAmount amountFrom;
        TSAmount amountTo;
        QString payinTxId;
        QString payoutTxId;
        QString fromAddress;
        QString fromID;
        QString toAddress;
        QString toID;
        QString refundAddress;
        QString refundID;
        TSInfo::ExchangeOfferTypeE offerType = TSInfo::EOT_Floating;
        TSInfo::walletTypeWithAddressS fromTypeFull;  // type -1 until known
        TSInfo::walletTypeWithAddressS toTypeFull;
        QString kycAddress;
    };

    // Any collaborator but the gateway may be null in tests; the model owns
    // none of them.
    TSTransactions(TSLib* lib, TSSettings* settings, TSFiatCurrencies* fiatCurrencies, TSWallets* wallets,
                   TSCurrencies* currencies, TSTransactionParameters* parameters, TSNFTs* nfts, TSPassMan* passMan,
                   QObject* parent = nullptr);
    ~TSTransactions() override;

    // The QML engine's singleton: the instance the composition root made.
    static TSTransactions* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The list base's index() asks rowCount(), under the model lock; a sort
    // asks for two indexes at each of its n log2(n) comparisons. The rows
    // are only written on this thread, where the views ask, so the count is
    // read without the lock.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index) const { return data(index, Qt::DisplayRole); }
    // Only the description and the tag may be written; the answer is whether
    // the settings store kept the saved record that carries them.
    Q_INVOKABLE bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Q_INVOKABLE bool setData(const QModelIndex& index, const QVariant& value)
    {
        return setData(index, value, Qt::EditRole);
    }
    Q_INVOKABLE void setData(int idx, const QString& role, const QVariant& value)
    {
        TSItemModel::setData(idx, role, value);
    }

    QList<int> numRoles() const override;
    QList<int> dateTimeRoles() const override;

    // Wallet type (decimal text) to the line naming the service that
    // supplied its history, in the interface's language as it is now.
    QVariantMap sourceInfo() const;
    bool refreshingTransactions() const { return outstandingRequests_.load() != 0; }

    // Moves the count of unanswered history, exchange-history and status
    // requests; refreshingTransactionsChanged when it becomes or leaves 0.
    void updateOutstandingRequests(int delta);

    // Tests only: the clock every time rule of the model reads.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    QDateTime now() const { return clock_(); }

    // --- Parsing library records (TSTransactionsParsing.cpp) ---
    // The parsing rules are pure functions of the record and what the model
    // knows, so that they can be checked without a device; the members below
    // feed them the model's replacement chains, tracked wallets and
    // confirmation threshold.

    // One history record as a row seen from `walletType` and its own
    // addresses (EVM addresses in lower case), before exchange linking.
    static transactionInfo parseRecord(const transactionDataS& record, TSInfo::WalletTypeE walletType,
                                       const QStringList& ownAddresses, const QList<QStringList>& replacements,
                                       const QList<updaterItemS>& trackedWallets, quint64 confirmationsForConfirmed);
    static TSInfo::TransactionTypeE setTransactionType(const transactionInfo& row, const transactionDataS& record);
    static TSInfo::TransactionTypeE typeFromFunction(TSInfo::EthCallE call);
    static TSInfo::TransactionTypeE fixCardanoTransactionType(const transactionInfo& row);
    static TSInfo::TransactionStatusE txConfirmationsStatus(const transactionInfo& row,
                                                            quint64 confirmationsForConfirmed);
    static bool canSpeedup(const transactionInfo& row);
    // A status the service does not know yet counts as pending for 1800 s
    // after the transaction's time, then as rejected.
    static TSInfo::TransactionStatusE timedStatusAt(const TSInfo::TransactionStatusE& status, const QDateTime& time,
                                                    const QDateTime& now);
    // The first chain holding `hash`, letter case aside; empty when none.
    static QStringList replacementsIn(const QList<QStringList>& chains, const QString& hash);

    // The same rules on the model's own state and clock.
    transactionInfo parseTransaction(const transactionDataS& record, TSInfo::WalletTypeE walletType,
                                     const QStringList& ownAddresses);
    TSInfo::TransactionStatusE txConfirmationsStatus(const transactionInfo& row) const;
    TSInfo::TransactionStatusE timedStatus(const TSInfo::TransactionStatusE& status, const QDateTime& time) const;
    quint64 confirmationsForConfirmed() const;

    // --- Saved transactions and replacements (TSTransactionsSaved.cpp) ---
    bool writeTransaction(const QString& id, const savedTxInfo& record);
    bool writeTransactions(const QHash<QString, savedTxInfo>& records);
    void readTransactions(QHash<QString, savedTxInfo>& records);
    void removeSavedTransactions(const QStringList& ids);
    void readReplacements();
    bool writeReplacement(QStringList chain);
    bool removeReplacement(const QString& id);
    QStringList replacementsOf(const QString& hash) const;
    savedTxInfo savedFromTx(const transactionInfo& row) const;
    transactionInfo transactionFromSaved(const savedTxInfo& record, const QString& id,
                                         const QStringList& ownAddresses);
    // The rows one transaction is shown as; `record` may be null.
    QList<transactionInfo> createAllTransactions(const transactionInfo& row, const savedTxInfo* record,
                                                 quint64 secondStake) const;
    // One stored value read back, and the wallet type its chain fields were
    // read for.
    savedTxInfo readSavedValue(const QString& value, TSInfo::WalletTypeE* familyType = nullptr) const;
    // The stored value of a record; empty when its wallet-type name names no
    // currency.
    QString savedValueText(const savedTxInfo& record) const;

    // --- History updates (TSTransactionsHistory.cpp) ---
    // What a balance refresh asks for.
    enum fetchBalanceTypeE { FBT_Balance = 0, FBT_TokenBalance = 1, FBT_Nfts = 2 };
    // The kinds of library requests the model awaits answers to.
    enum awaitedKindE { AK_History = 0, AK_Meta = 1 };

    // Asks for the history and exchange records of the batch's wallets, one
    // request of each per wallet type with all its addresses, after showing
    // what the cache holds for them; `clear` empties the rows and the tracked
    // wallets first. The batch's addresses are unified in case in place.
    void updateTransactions(QList<updaterItemS>& batch, bool clear);
    // The wallets of rows `first` to `last` of a wallet model (TSWallets or a
    // proxy over it).
    static QList<updaterItemS> updaterItems(const QAbstractItemModel* model, int first, int last);
    void fillFromCache(TSInfo::WalletTypeE type, const QStringList& addresses);
    // The rows listed and to be added, by id: per id its first and last
    // entry, per entry the next one of the same id (-1 after the last), in
    // the order they were named. Entry e below `listed` is listed row e;
    // entry `listed` + p is place p of the rows to add. The ids are named by
    // their hash, so that the index holds no string and compares none: the
    // rare ids of one hash share a chain, and whoever walks one compares
    // the rows' ids itself.
    struct rowIndexS {
        struct entriesS {
            int first = -1;
            int last = -1;
        };
        QHash<size_t, entriesS> ids;
        QList<int> next;
        int listed = 0;

        static size_t keyOf(const QString& id);
        void add(const QString& id, int entry);
        // The first entry named by `id`'s hash, or -1.
        int first(const QString& id) const;
    };
    // The listed rows by id, with room for `more` rows to be named (a long
    // reply's index is then made once, not made again as it grows).
    rowIndexS rowIndexById(qsizetype more = 0) const;
    // Merges one row: a listed transaction takes the fields that changed
    // (noted in `changes`), a new one goes to `toAdd`. Answers the own address
    // whose balance a status change calls for, or an empty text. `index`
    // (rowIndexById, then kept up to date here) names the rows listed and to
    // add by id, so that a long reply is merged without a scan per row.
    QString addUpdateTransaction(const transactionInfo& row, QList<transactionInfo>* toAdd,
                                 QHash<TSTransactionsRoles, QList<int>>* changes, QStringList* transferOutAddresses,
                                 QStringList* nftAddresses, rowIndexS& index);
    // Appends rows; with `collectAddresses`, answers one own address per
    // wallet the rows touch. Rows the caller gives up are moved in (or,
    // shared with the cache, taken over as they are while the list is
    // empty).
    QStringList addTransactions(const QList<transactionInfo>& rows, bool collectAddresses);
    QStringList addTransactions(QList<transactionInfo>&& rows, bool collectAddresses);
    bool updateListedTransaction(QList<transactionInfo>& list, const QStringList& replacedHashes,
                                 const transactionInfo& row, bool notify);
    void updateCachedTransactions(TSInfo::WalletTypeE type, QHash<QString, QList<transactionInfo>>& perAddress);
    void updateTransactionChanges(QHash<TSTransactionsRoles, QList<int>>& changes);
    // The balances (or, for FBT_Nfts, the NFT holdings) of the own wallets
    // among `addresses`, one address per wallet; `force` has the NFT model
    // keep asking until the holdings change. The one balance refresh of the
    // history, the status tracker and the send form.
    void refreshSingleWalletBalance(TSInfo::WalletTypeE type, QStringList addresses, fetchBalanceTypeE kind,
                                    bool force) const;
    void updateSourceInfo(TSInfo::WalletTypeE type, const QString& source, TSInfo::ErrorCodeE err,
                          bool recordsLeftOut);
    QStringList savedTxIDsOfType(TSInfo::WalletTypeE type);
    bool listContainsAddress(const QList<updaterItemS>& list, TSInfo::WalletTypeE type, const QString& address) const;
    // EVM addresses in lower case, every other as it is.
    static QString unifiedCase(TSInfo::WalletTypeE type, const QString& address);

    // --- Status tracking (TSTransactionsStatus.cpp) ---
    // Asks the services for the status of `ids` at the first status tick
    // `delay` ms after now on the model's clock; nothing for no ids.
    void addToTxStatusCheck(TSInfo::WalletTypeE walletType, const QStringList& ids, unsigned delay);

    // --- Following wallets, devices and settings (TSTransactionsFollowing.cpp) ---
    void customCurrencyChange(const TSInfo::WalletTypeE& removedType, const TSInfo::walletTypeWithAddressS& addedType,
                              bool removed);
    // The wallet model followed, or null (also once it is destroyed).
    QAbstractItemModel* followedWallets() const { return followed_.data(); }

    // --- Meta transactions (TSTransactionsMeta.cpp) ---
    // Links the rows with the exchange records; `locked`: the caller holds
    // the model lock.
    void applyMetaTransactions(bool locked, const QList<int>& indexes);

    // --- Exchange (TSTransactionsExchange.cpp) ---
    // Links a row with the exchange records (the caller holds the exchange
    // lock or runs where no one changes them) and answers the roles that
    // changed.
    QList<int> applyExchangeInfo(transactionInfo& row, const QList<int>& changedIndexes) const;
    // What linking makes of a row's type and exchange fields, and the roles
    // it names, without touching the row: a listed row shared with the
    // cache is copied only when it changes.
    struct exchangeLinkS {
        TSInfo::TransactionTypeE type = TSInfo::TT_Unknown;
        int exchangeIndex = -1;
        TSInfo::ExchangeTxStatusE exchangeStatus = TSInfo::ETS_Invalid;
        QList<int> roles;
    };
    exchangeLinkS exchangeLinkOf(const transactionInfo& row, const QList<int>& changedIndexes) const;

    // A request for offers that waits for its answer.
    struct exchangeRequestS {
        uchar device = 0;
        QString exchangeId;
        TSInfo::WalletTypeE fromType = static_cast<TSInfo::WalletTypeE>(-1);
        QString fromPublicID;
        TSInfo::WalletTypeE toType = static_cast<TSInfo::WalletTypeE>(-1);
        QString toPublicID;
        TSAmount fromAmount;
        QString refundPublicID;
        TSInfo::ExchangeOfferTypeE offerType = TSInfo::EOT_Floating;
        // The device's id of the exchange once its creation was asked: the
        // creation's answer belongs to this request only.
        QString deviceTxId;
    };

    // Asks for the partners' estimate or, with getOffer, for one partner's
    // offer, which is then created at once with the request's addresses; a
    // fiat fromType buys toType with that fiat money (the amount is entered
    // in the selected fiat currency). Answered with exchangeDetailsFilled.
    Q_INVOKABLE void getExchangeDetails(uchar device, QString exchangeID, TSInfo::WalletTypeE fromType,
                                        QString fromPublicID, TSInfo::WalletTypeE toType, QString toPublicID,
                                        TSAmount fromAmount, TSInfo::ExchangeOfferTypeE offerType, bool getOffer,
                                        QString refundPublicID);
    Q_INVOKABLE void getExchangeDetails(uchar device, QString exchangeID, TSInfo::WalletTypeE fromType,
                                        QString fromPublicID, TSInfo::WalletTypeE toType, QString toPublicID,
                                        TSAmount fromAmount, TSInfo::ExchangeOfferTypeE offerType, bool getOffer)
    {
        getExchangeDetails(device, exchangeID, fromType, fromPublicID, toType, toPublicID, fromAmount, offerType,
                           getOffer, QString());
    }
    // The first waiting request with these currencies and amount (and, when
    // exchangeId is not empty, this partner); -1 when none.
    int findPendingExchange(TSInfo::WalletTypeE fromType, TSInfo::WalletTypeE toType, const TSAmount& fromAmount,
                            const QString& exchangeId = QString()) const;
    // Adds or replaces the record of one transaction of an exchange; the
    // record's index, or -1 when nothing changed or `address` is no wallet
    // of the record's type. The caller holds the exchange lock or runs where
    // no one else changes the records.
    int addExchangeMetaTransaction(const exchangeTransactionS& record, const QString& address);
    // The records of one entry of the service's exchange history (its
    // deposit and its payout); the index of the first added or changed, or
    // -1. Same locking as above.
    int addExchangeMetaTransactions(const TSInfo::metaTransactionS& entry);

    // --- Check and fees (TSTransactionsCheck.cpp) ---
    // One unspent output as the library listed it. A Cardano output comes
    // once for its ADA and once per native token it holds: a token record
    // has address type 19 (AT_CardanoToken), the asset id as its address and
    // the token quantity as its amount.
    struct unspentS {
        QString txHash;  // the transaction that created the output
        quint32 outputIndex = 0;
        uint256_t amount;
        QString address;
        int addressType = 0;  // TSInfo::AddressTypeE
    };
    // One native token an unspent Cardano output holds.
    struct unspentTokenS {
        uint256_t quantity;
        QString assetId;
    };
    // One unspent output as the fee estimate spends it (a Cardano output's
    // records merged into one).
    struct feeInputS {
        QString txHash;
        quint32 outputIndex = 0;
        uint256_t amount;
        QList<unspentTokenS> tokens;
        int addressType = 0;  // TSInfo::AddressTypeE
    };
    // One destination check waiting for the reply of its existence lookup.
    struct addressCheckS {
        int checkKind = 0;  // 0: the destination of checkTransaction, the only kind replies settle
        TSInfo::WalletTypeE walletType = static_cast<TSInfo::WalletTypeE>(-1);
        QString address;
        TSAmount amount;
    };
    // What the context of a speed-up's details request carries back.
    struct speedupContextS {
        QString source;
        uchar device = 0;
        bool skipAutoParameters = false;
    };

    // The unspent outputs of a wallet, kept for the fee estimate; answered
    // by unspentTransactionsFilled (at once for chains without outputs).
    Q_INVOKABLE void fillUnspentTransactions(TSInfo::WalletTypeE walletType, QString address,
                                             bool includeUnconfirmed);
    // The fee table of the send form: "low", "recommended", "high", "base"
    // and, for UTXO chains, "baseNFTFee" (TSAmount each), and "valid" (1 or
    // 0). Computed at once from the currency's fee values and, for UTXO
    // chains, from the cached outputs and the library's size estimate.
    Q_INVOKABLE QVariantMap feeForAmount(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                         TSAmount amount, TSInfo::DelegationTaskE delegation);
    // The fee of one level for a UTXO chain: inputs are taken in the list's
    // order until they cover the amount, the fee, the lovelace that ride
    // with token outputs and a Cardano registration's deposit, less an
    // unregistration's refund (with DT_FixByron: all of them). Unset when
    // the library cannot size the transaction.
    TSAmount feeForCurrentAmount(uchar device, TSInfo::WalletTypeE walletType, const TSAmount& amount,
                                 const TSAmount& baseFee, const TSAmount& perUnitFee, QList<feeInputS> inputs,
                                 TSInfo::DelegationTaskE delegation, TSAmount* tokenReserve = nullptr,
                                 TSAmount* tokenOutputMinimum = nullptr) const;
    // The spending order of the cached outputs: the Bitcoin family by key
    // text (id, then the index in decimal); Cardano merged per output, the
    // outputs without tokens first, each group by key text.
    static QList<feeInputS> bitcoinFeeInputs(const QList<unspentS>& outputs);
    static QList<feeInputS> cardanoFeeInputs(const QList<unspentS>& outputs);
    // The fee of chains whose fee the form does not set: the currency's
    // recommended fee; 0 without a currency row.
    quint64 getFixedFee(TSInfo::WalletTypeE walletType) const;
    // The stake-key deposit of a Cardano network, from the currency's
    // information; unset while it is not known.
    TSAmount keyDeposit(TSInfo::WalletTypeE walletType) const;
    // Checks a planned transaction; answered by one transactionCheckStatus,
    // at once or after the lookup of whether the destination exists.
    // device, sourcePublicID and changePublicID are not read.
    Q_INVOKABLE void checkTransaction(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                      TSAmount amount, QString destinationPublicID, TSAmount fee);
    Q_INVOKABLE void checkTransaction(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                      TSAmount amount, QString destinationPublicID, TSAmount fee,
                                      TSAmount feePrice);
    Q_INVOKABLE void checkTransaction(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                      TSAmount amount, QString destinationPublicID, TSAmount fee,
                                      TSAmount feePrice, QString changePublicID);
    // Fills the currency's details into the chain's parameter object before
    // a build (each property only when it differs).
    void prepareAutoParameters(TSInfo::WalletTypeE walletType);
    // The context of a speed-up's details request and its reading; a device
    // part that is no device number reads as device 0, a request without the
    // "txSpeedup" mark or with fewer than four parts reads as nothing.
    static QString speedupContext(const QString& source, uchar device, bool skipAutoParameters);
    static std::optional<speedupContextS> readSpeedupContext(const QString& context);

    // --- Building, signing and sending (TSTransactionsSend.cpp) ---
    // The send form's two roads: built unsigned for review and then signed
    // (signTransactionData), or built and signed in one device call; both
    // answer with transactionGenerated, and the signed bytes go out with
    // sendTransaction. A password is handed to the gateway and kept nowhere
    // here. The lowest 64 bits of exchangeTransactionID name the exchange the
    // transaction pays (0: none).
    Q_INVOKABLE void generateUnsignedTransaction(uchar device, TSInfo::WalletTypeE walletType,
                                                 QString sourcePublicID, bool skipAutoParameters);
    Q_INVOKABLE void generateTransaction(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                         QString password, TSAmount exchangeTransactionID,
                                         bool skipAutoParameters);
    Q_INVOKABLE void signTransactionData(uchar device, TSInfo::WalletTypeE walletType, QByteArray data,
                                         QString sourcePublicID, QString password,
                                         TSAmount exchangeTransactionID);
    // A replacingTxHash names the transaction a speed-up replaces.
    Q_INVOKABLE void sendTransaction(TSInfo::WalletTypeE walletType, QByteArray data,
                                     TSAmount exchangeTransactionID, bool testOnly, QString replacingTxHash);
    // The saved record of a signed transaction, built from the chain's
    // parameter object as it is after the signing.
    savedTxInfo signedRecord(TSInfo::WalletTypeE walletType, const QString& sourcePublicID);
    // The key a transaction id is kept under: upper case, Solana's as it is.
    static QString sentKey(TSInfo::WalletTypeE walletType, const QString& id);

    // --- Speed-up (TSTransactionsSpeedup.cpp) ---
    // Builds, unsigned, the replacement of a pending sent transaction with
    // a higher fee: the Bitcoin family spends every input of the replaced
    // one plus what the fee set in the form needs; EVM chains reuse the
    // replaced nonce, with the details asked from the service. Answered by
    // unsignedTransactionGenerated (with an error and empty data when it
    // cannot be built).
    Q_INVOKABLE void generateUnsignedSpeedupTransaction(uchar device, TSInfo::WalletTypeE walletType, QString txHash,
                                                        bool skipAutoParameters);

signals:
    void transactionGenerated(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QByteArray data,
                              QString sourcePublicID);
    void unsignedTransactionGenerated(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                                      QByteArray data, QString sourcePublicID);
    void transactionSent(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QByteArray data, bool testOnly);
    void unspentTransactionsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString address,
                                   int numTransactions, QString sourceInfo);
    void refreshingTransactionsChanged();
    void transactionCheckStatus(TSInfo::TransactionErrorE status);
    void sourceInfoChanged();
    void transactionsCutoff(TSInfo::WalletTypeE walletType);
    void addressExistsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString address, bool exists);
    void addressVerifiedFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                               QHash<QString, TSInfo::AddressVerifiedE> results);
    void exchangeDetailsFilled(TSInfo::ErrorCodeE err, QString exchangeID, TSInfo::WalletTypeE fromType,
                               QString fromTypeExchange, QString fromPublicID, TSInfo::WalletTypeE toType,
                               QString toTypeExchange, QString toPublicID, QString refundPublicID,
                               TSAmount fromAmount, bool isOffer, QString xDstAddr, QString xDstId, TSAmount toAmount,
                               TSAmount exchangeTransactionID, QString exchangeTxIdString, QDateTime validUntil,
                               bool kycRequired, QString kycAddress);

public slots:
    // --- Following wallets, devices and settings (TSTransactionsFollowing.cpp) ---
    void selectWallets(QAbstractItemModel* model, bool forceUpdate = false);
    void updateTransactionList();
    void addressExists(TSInfo::WalletTypeE walletType, QString sourcePublicID);
    // The lines naming the histories' services follow the interface's
    // language.
    void retranslate();

private slots:
    // --- History updates (TSTransactionsHistory.cpp) ---
    void onTransactionsFilled(TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType,
                              QStringList addresses, QList<transactionDataS> filledTransactions, QString sourceInfo,
                              bool recordsLeftOut = false);

    // --- Status tracking (TSTransactionsStatus.cpp) ---
    // The status timer: every check entry that is due sends its request.
    void onTxStatusAutoUpdatesTimeout();
    // The gateway's status reply, keyed by transaction id.
    void onTransactionStatusFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                   QHash<QString, TSInfo::TransactionStatusE> stats);

    // --- Following wallets, devices and settings (TSTransactionsFollowing.cpp) ---
    void onWalletsInserted(const QModelIndex& parent, int first, int last);
    void onWalletsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onWalletBalanceChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                const QList<int>& balanceRoles);
    void onWalletsReset();
    void onCurrentDeviceChanged(uchar id);
    void onFiatChanged(TSInfo::FiatTypeE newType);
    void onSettingChanged(QString key, QVariant value);
    void onCustomCurrencyRemoved(TSInfo::WalletTypeE walletType);
    void onCustomCurrencyAdded(TSInfo::walletTypeWithAddressS walletType);

    // --- Meta transactions (TSTransactionsMeta.cpp) ---
    void onMetaTransactionsFilled(TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType,
                                  QStringList address, QList<TSInfo::metaTransactionS> filledTransactions);

    // --- Exchange (TSTransactionsExchange.cpp) ---
    void onExchangeDetailsFilled(TSInfo::ErrorCodeE err, QList<TSInfo::walletTypeWithAddressS> from,
                                 QList<TSInfo::walletTypeWithAddressS> to, TSAmount fromAmount, QString exchangeID,
                                 bool isOffer, QList<TSInfo::fullExchangeDetailsS> details);
    void onExchangeTransactionFilled(TSInfo::ErrorCodeE err, TSInfo::fullExchangeTransactionS offer);

    // --- Check and fees (TSTransactionsCheck.cpp) ---
    void onAddressExistsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                               bool exists, bool explicitCall, bool internalCall);

    // --- Building, signing and sending (TSTransactionsSend.cpp) ---
    void onTransactionGenerated(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                                QByteArray data, QString sourcePublicID);
    void onTransactionSent(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QByteArray data,
                           qulonglong exchangeTransactionID, bool testOnly, QString replacingTxHash,
                           QString context);

    // --- Speed-up (TSTransactionsSpeedup.cpp) ---
    void onTransactionDetailsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString txID,
                                    transactionDataS transaction, QString sourceInfo, QString context);

private:
    bool validRow(const QModelIndex& index) const;

    TSLib* lib_ = nullptr;
    TSSettings* settings_ = nullptr;
    TSFiatCurrencies* fiat_ = nullptr;
    TSWallets* wallets_ = nullptr;
    TSCurrencies* currencies_ = nullptr;
    TSTransactionParameters* parameters_ = nullptr;
    TSNFTs* nfts_ = nullptr;
    TSPassMan* passMan_ = nullptr;

    // The rows, under the model lock.
    mutable QRecursiveMutex rowsMutex_;
    QList<transactionInfo> rows_;
    // Saved transactions by id, under the saved-transactions lock (taken
    // inside the model lock when both are needed).
    mutable QRecursiveMutex savedMutex_;
    QHash<QString, savedTxInfo> savedTransactions_;
    // Speed-up chains: the first id sent, then every id that replaced it.
    QList<QStringList> replacements_;
    // Exchange records, under the exchange lock while slots change them.
    mutable QMutex exchangeMutex_;
    QList<exchangeTransactionS> exchangeRecords_;
    // The wallets whose history is shown.
    QList<updaterItemS> trackedWallets_;
    // Wallet type (decimal text) to the service that supplied its history
    // and how it answered, kept as data: the line is worded when read.
    struct historySourceS {
        QString source;
        TSInfo::ErrorCodeE err = TSInfo::EC_NO_ERROR;
        bool recordsLeftOut = false;
        bool operator==(const historySourceS&) const = default;
    };
    QHash<QString, historySourceS> historySources_;
    std::atomic<int> outstandingRequests_{0};
    QTimer updateTimer_;
    QTimer statusTimer_;
    std::function<QDateTime()> clock_;

    // --- History updates ---
    // Sends a history or exchange-record request unless the same one is
    // awaited already; counts it while it is awaited.
    void requestAwaited(awaitedKindE kind, const TSInfo::walletTypeWithAddressS& currency,
                        const QStringList& addresses);
    // True when the answer was awaited (it no longer is, and the count goes
    // down); an answer not awaited is to be ignored.
    bool takeAwaited(awaitedKindE kind, const TSInfo::walletTypeWithAddressS& currency, const QStringList& addresses);
    // Forgets every awaited request of the device that went.
    void forgetAwaited();
    // The wallet type a reply names, as the rows hold it.
    TSInfo::WalletTypeE rowTypeOf(const TSInfo::walletTypeWithAddressS& currency) const;
    // addUpdateTransaction's merge: true when the row needs no place of its
    // own (already to be added, replaced, or listed: the listed rows take
    // its changes and `address` the own address whose balance a status
    // change calls for); false for a new row, which noteNewTransaction then
    // names in the index (at `place` of the add list) and the NFT list.
    bool mergeListedTransaction(const transactionInfo& row, std::span<const transactionInfo> toAdd,
                                QHash<TSTransactionsRoles, QList<int>>* changes, QStringList* transferOutAddresses,
                                QStringList* nftAddresses, const rowIndexS& index, QString* address);
    void noteNewTransaction(const transactionInfo& row, int place, QStringList* nftAddresses,
                            rowIndexS& index) const;

    struct cachedRowsS {
        QDateTime stored;
        QList<transactionInfo> rows;
    };
    AwaitedRequests awaited_;
    // History rows by (wallet type, own address), under the cache lock. A
    // reply of one wallet leaves its cached list and the rows one shared
    // list: whatever only reads either reads it as const, so that neither
    // is copied until one of them really changes.
    mutable QMutex cacheMutex_;
    QHash<QPair<int, QString>, cachedRowsS> cache_;

    // --- Status tracking ---
    // A status request to send once `due` has passed, or at once when the
    // clock stands before `queued` (set back since).
    struct statusCheckS {
        TSInfo::WalletTypeE walletType = static_cast<TSInfo::WalletTypeE>(-1);
        QStringList ids;
        QDateTime due;
        QDateTime queued;
    };
    // A status request sent and not answered yet: its ids in the form the
    // reply keys them (see statusKey), sorted and without duplicates.
    struct awaitedStatusS {
        TSInfo::WalletTypeE walletType = static_cast<TSInfo::WalletTypeE>(-1);
        QStringList ids;
    };
    // A transaction id in the form the gateway's status reply keys it: upper
    // case, except Solana's, whose ids are case-sensitive.
    static QString statusKey(TSInfo::WalletTypeE walletType, const QString& id);
    static QStringList statusKeys(TSInfo::WalletTypeE walletType, const QStringList& ids);
    // Takes the awaited request a reply answers; false when it answers none.
    bool takeAwaitedStatus(TSInfo::WalletTypeE walletType, const QStringList& replyKeys);
    // A new device: the watched ids and the requests sent for the old one
    // are forgotten (their count leaves refreshingTransactions); the check
    // entries stay. To be called on every change of the current device.
    void resetStatusTracking();
    // A new confirmation threshold: finished rows below it become pending,
    // pending rows at or above it finished; rejected and unknown rows stay.
    void regradeConfirmations(quint64 confirmationsForConfirmed);
    // After a final status: the histories of the followed wallets, or every
    // balance when none is followed.
    void refreshAfterFinalStatus();

    // The balances of the wallets a broadcast moved, asked once the
    // services have answered the broadcast and once more at the send's first
    // status check, whatever its status: a service takes a broadcast a
    // moment after it answers it, and the history shows the send at once.
    void refreshBalancesAfterSend(TSInfo::WalletTypeE walletType, const QStringList& addresses) const;

    // Under the saved-transactions lock.
    QList<statusCheckS> statusChecks_;
    QHash<TSInfo::WalletTypeE, QStringList> watchedIds_;
    QList<awaitedStatusS> awaitedStatus_;
    // The own addresses a send moved, by its status key, until its first
    // status reply.
    QHash<QString, QStringList> balancesAfterSend_;

    // --- Following wallets, devices and settings ---
    // The update timer's period for a setting's value: whole seconds, never
    // below a minute (0 and text included).
    static int updateIntervalMs(const QVariant& seconds);
    // A model made while a device is current takes it up as if just chosen.
    void followCurrentDevice();

    QPointer<QAbstractItemModel> followed_;
    QList<QMetaObject::Connection> followedConnections_;
    QMetaObject::Connection historyConnection_;

    // --- Meta transactions ---

    // --- Exchange ---
    // The currency as the library names it (type -1 when unknown) and back.
    TSInfo::walletTypeWithAddressS exchangeTypeWithAddress(TSInfo::WalletTypeE type) const;
    TSInfo::WalletTypeE exchangeTypeWithoutAddress(const TSInfo::walletTypeWithAddressS& id) const;
    QString exchangeDisplayAddress(TSInfo::WalletTypeE type, const QString& publicID) const;
    uint256_t exchangeMultiplier(TSInfo::WalletTypeE type) const;

    // Requests for offers awaiting their answers, oldest first.
    QList<exchangeRequestS> pendingExchangeRequests_;
    // Created exchanges by exchange transaction id, until their deposit is
    // broadcast.
    QHash<quint64, exchangeTransactionS> pendingExchanges_;

    // --- Check and fees ---
    // Connects the gateway's replies of this part (from the constructor).
    void connectCheckAndFees();
    void onUnspentTransactionsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString address,
                                     QList<unspentS> unspentTransactions, QString sourceInfo);
    // The device changed: the outputs and the open checks were the old
    // device's wallets'. The device-change handler calls it.
    void resetCheckState();
    // The currency row of `walletType` (invalid when there is none) and one
    // of its values.
    QModelIndex currencyIndex(TSInfo::WalletTypeE walletType) const;
    TSAmount currencyAmount(const QModelIndex& index, int role) const;

    // The last outputs received per wallet, by its public address (GUI
    // thread only).
    QHash<QString, QList<unspentS>> unspentCache_;
    // Destination checks waiting for their lookup (GUI thread only).
    QList<addressCheckS> pendingAddressChecks_;

    // --- Building, signing and sending ---
    // Connects the gateway's build and broadcast replies (from the
    // constructor).
    void connectSending();
    // The device changed: what the old device signed and was never sent is
    // dropped (connected to the gateway's device change).
    void resetSendState();

    // Signed transactions by key, in memory only, until their broadcast
    // succeeds: never listed, never written. A failed or test broadcast
    // leaves the record here, so that a later broadcast of the same bytes is
    // still stored, shown and tracked. Under the saved-transactions lock.
    QHash<QString, savedTxInfo> signedHold_;

    // --- Speed-up ---
    // Connects the details replies of the EVM road (from the constructor).
    void connectSpeedup();
    // The Bitcoin road under the model lock: fills TPBitcoin with the
    // replacement's inputs and answers EC_NO_ERROR, or the error to emit.
    TSInfo::ErrorCodeE prepareBitcoinSpeedup(const transactionInfo& row, const QString& source);

    static TSTransactions* instance_;

    // Tests reach the rows and records through it.
    friend struct TSTransactionsTestAccess;
};

// A row holds only Qt's implicitly shared values, amounts and plain numbers,
// none of which points into itself: a long list of rows grows by moving its
// memory rather than by moving each row into fresh pages.
Q_DECLARE_TYPEINFO(TSTransactions::spentInputS, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(TSTransactions::chainPartS, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(TSTransactions::notesPartS, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(TSTransactions::transactionInfo, Q_RELOCATABLE_TYPE);
