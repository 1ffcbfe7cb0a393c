#pragma once
// The wallets of the device in use: one row for every enabled currency that
// shares a wallet the device keeps (a chain's coin and its tokens, or every
// user-defined EVM network), each with the wallet's address forms, display
// name, amounts and chain-specific extras. Loaded on a thread of its own and
// kept on the interface thread; the other models find wallets through it by
// address and read the totals of a type.
//
// The rows change on the interface thread only. A load asks the library on
// its own thread and hands everything it found to the interface thread in one
// queued call, where the currency lookups and the row lookups are made.

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"
#include "app/core/TSItemModel.h"
#include "app/core/TSValue.h"
#include "app/models/WalletModelInterface.h"

class QJSEngine;
class QQmlEngine;
class TSCurrencies;
class TSFiatCurrencies;
class TSLib;
class TSSettings;
struct balanceReply;

class TSWallets : public TSItemModel, public WalletModelInterface {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Provided by C++ backend")

    Q_PROPERTY(bool allBackedUp READ allBackedUp NOTIFY allBackedUpChanged)
    Q_PROPERTY(bool refreshingBalance READ refreshingBalance NOTIFY refreshingBalanceChanged)
    Q_PROPERTY(bool fetchingWallets READ fetchingWallets NOTIFY fetchingWalletsChanged)
    Q_PROPERTY(TSInfo::ErrorCodeE walletsStatus READ walletsStatus NOTIFY walletsStatusChanged)
    // The bounty wallet's address, for the wallet views' copy warning and
    // trade check.
    Q_PROPERTY(QString bountyAddress READ bountyAddress CONSTANT)

public:
    enum TSWalletsRoles {
        WalletTypeRole = Qt::UserRole + 1,  // 257
        DisplayNameRole,                    // 258
        DomainNamesRole,                    // 259
        PublicAddressRole,                  // 260
        UserDataRole,                       // 261
        HiddenRole,                         // 262
        SecureRole,                         // 263
        BackedUpRole,                       // 264
        FullAmountRole,                     // 265
        AvailableAmountRole,                // 266
        FullFiatRole,                       // 267
        AvailableFiatRole,                  // 268
        LastUsedRole,                       // 269
        PrevFullAmountRole,                 // 270
        PrevAvailableAmountRole,            // 271
        AllAddressesRole,                   // 272
        BalanceAddressesRole,               // 273, no name: for the back end only
        AddressListRole,                    // 274
        ExtraBalancesRole,                  // 275
        ExtraFieldsRole,                    // 276
        ExistsRole,                         // 277
        ValidRole,                          // 278
        PassIdRole,                         // 279
        // The time of the last balance the services gave while the figure
        // shown is older than a refresh should leave it; null otherwise.
        BalanceOldSinceRole,                // 280
    };
    Q_ENUM(TSWalletsRoles)

    // One row: one wallet type at one address.
    struct walletInfo {
        TSInfo::WalletTypeE walletType = static_cast<TSInfo::WalletTypeE>(-1);
        QString displayName;
        QVariantList domainNames;
        QString publicAddress;
        QString userData;
        bool hidden = false;
        bool secure = true;
        bool backedUp = true;
        TSAmount fullAmount;
        TSAmount availableAmount;
        QDateTime lastUsed;
        TSAmount prevFullAmount;
        TSAmount prevAvailableAmount;
        QHash<TSInfo::AddressTypeE, QString> allAddresses;
        QVariantMap extraBalances;
        QVariantMap extraFields;
        bool exists = false;
        bool valid = true;
        bool domainNamesRequested = false;
        quint8 passId = 0;
        // The last time the services answered the balance, and whether a
        // request for it failed since; balanceMarked is what
        // BalanceOldSinceRole last announced.
        QDateTime balanceTime;
        bool balanceFailed = false;
        bool balanceMarked = false;

        bool operator==(const walletInfo& other) const
        {
            return walletType == other.walletType && publicAddress == other.publicAddress;
        }
    };

    enum BackupChangeKind : quint8 { BCK_Created = 0, BCK_Removed = 1, BCK_Changed = 2, BCK_PasswordChanged = 3 };
    // A wallet change not yet contained in a backup.
    struct BackupChange {
        TSInfo::WalletTypeE walletType = static_cast<TSInfo::WalletTypeE>(-1);
        QString address;
        BackupChangeKind kind = BCK_Changed;
        QString text;
    };

    // `application` is the application object, whose backup news the wallet
    // operations follow; any of the collaborators but the gateway may be null
    // in tests.
    TSWallets(TSLib* lib, TSFiatCurrencies* fiatCurrencies, TSCurrencies* currencies, QObject* application,
              TSSettings* settings, QObject* parent = nullptr);
    ~TSWallets() override;

    // The QML engine's singleton: the instance the composition root made,
    // which stays the program's.
    static TSWallets* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index) const { return data(index, Qt::DisplayRole); }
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
    QList<int> boolRoles() const override;
    QList<int> dateTimeRoles() const override;

    bool allBackedUp() const;
    bool refreshingBalance() const { return outstandingRequests_.load() != 0; }
    bool fetchingWallets() const { return loadsRunning_.load() != 0; }
    TSInfo::ErrorCodeE walletsStatus() const { return walletsStatus_.load(); }

    // Announces a wholesale change of the row count.
    void changeCompleteModel(int oldCount, int newCount);

    // --- Loading (TSWalletsLoading.cpp) ---
    // Loads, in the background, the listed types that have no row yet.
    void addWalletsOfTypesEx(QList<TSInfo::WalletTypeE> types) override;
    void removeWalletsOfTypes(QList<TSInfo::WalletTypeE> types) override;
    bool typeExists(TSInfo::WalletTypeE walletType) const override;
    // Starts one load of the device's wallets of `types`.
    void addWalletsOfTypes(uchar device, QList<TSInfo::WalletTypeE> types, bool fanOut, bool includeDisabled,
                           bool disconnectWhenDone);

    // --- Lookups and balance queries (TSWalletsLookups.cpp) ---
    Q_INVOKABLE int findAddress(TSInfo::WalletTypeE walletType, QString address) const;
    Q_INVOKABLE QList<int> findAddresses(TSInfo::WalletTypeE walletType, QStringList addresses) const;
    Q_INVOKABLE bool walletExists(TSInfo::WalletTypeE walletType, QString publicAddress) const;
    Q_INVOKABLE QString convertAddressToRole(TSInfo::WalletTypeE walletType, QString address, QString role) const;
    Q_INVOKABLE QString addressToType(TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                      TSInfo::AddressTypeE toType) const;
    Q_INVOKABLE bool getBalance(TSInfo::WalletTypeE walletType, QString publicAddress, TSValue* fullBalance,
                                TSValue* availableBalance) const;
    Q_INVOKABLE uint MaxInputsForOutputs(TSInfo::WalletTypeE walletType, uint outputs) const;
    QStringList AddressesOfType(TSInfo::WalletTypeE walletType) const;
    QStringList BalanceAddresses(TSInfo::WalletTypeE walletType, QStringList addresses) const;
    std::pair<TSAmount, TSAmount> TotalAmountOfType(TSInfo::WalletTypeE walletType, quint64 reserve) const override;

    // --- Balances (TSWalletsBalances.cpp) ---
    // Asks for the balances of the wallets of `walletType` that hold any of
    // `publicAddresses`; the last argument changes nothing in the request.
    Q_INVOKABLE void updateBalance(TSInfo::WalletTypeE walletType, QStringList publicAddresses,
                                   bool updateSpenderBalance = false);
    // One request per wallet type of the rows.
    Q_INVOKABLE void updateAllBalances();
    // Moves the count of unanswered requests behind refreshingBalance.
    void updateOutstandingRequests(int delta);

    // --- Staking (TSWalletsStaking.cpp) ---
    // Marks a Cardano wallet busy while a delegation of it is under way.
    void setWalletBusyStaking(TSInfo::WalletTypeE walletType, QString address, bool busy);

    // The address the wallet views mark as the bounty wallet (its legacy
    // form, from the maker configuration; empty when there is none); its
    // row counts in no total.
    static const QString& bountyAddress();
    // All the bounty wallet's addresses the configuration names (legacy,
    // script-hash, bech32), none empty: the histories leave them out.
    static const QStringList& bountyAddresses();

    // Tests only: the clock the model reads for its time windows.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    // --- Names (TSWalletsNames.cpp) ---
    // The address a name points to on the type's chain, answered by
    // nameResolved; refused at once while the user keeps name lookups off.
    Q_INVOKABLE void resolveName(TSInfo::WalletTypeE walletType, QString name);
    // The names of an address, answered by addressResolved; refused at once
    // while the user keeps name lookups off, and for the type -1.
    Q_INVOKABLE void resolveAddress(TSInfo::WalletTypeE walletType, QString address);

    // --- Operations (TSWalletsOperations.cpp) ---
    // What the user does with the wallets of the current device. Each asks
    // the gateway and answers with the model's signal of the same name; a
    // local check that fails answers at once with EC_WRONG_PARAMETER_VALUE
    // through that signal. Passwords and keys go straight to the gateway:
    // the model neither keeps, logs nor converts them.
    Q_INVOKABLE void createWallet(QVariant walletType, QString password, QString userData, QVariantMap extraFields,
                                  QString uiId, QString privateKey);
    Q_INVOKABLE void createWallet(QVariant walletType, QString password, QString userData, QVariantMap extraFields,
                                  QString uiId)
    {
        createWallet(walletType, password, userData, extraFields, uiId, QString());
    }
    Q_INVOKABLE void createWallet(QVariant walletType, QString password, QString userData, QVariantMap extraFields)
    {
        createWallet(walletType, password, userData, extraFields, QString(), QString());
    }
    Q_INVOKABLE void createWallet(QVariant walletType, QString password, QString userData)
    {
        createWallet(walletType, password, userData, QVariantMap(), QString(), QString());
    }
    Q_INVOKABLE void copyWalletToType(TSInfo::WalletTypeE walletType, QString publicAddress, QString password,
                                      TSInfo::WalletTypeE newType);
    Q_INVOKABLE void removeWallet(TSInfo::WalletTypeE walletType, QString publicAddress, QString password);
    // An empty address names the device's global password.
    Q_INVOKABLE void changeWalletPassword(TSInfo::WalletTypeE walletType, QString publicAddress,
                                          QString oldPassword, QString newPassword);
    Q_INVOKABLE void checkWalletPassword(TSInfo::WalletTypeE walletType, QString publicAddress, QString password);
    Q_INVOKABLE void displayPrivateKey(TSInfo::WalletTypeE walletType, QString publicAddress, QString password);
    Q_INVOKABLE void displayAddress(TSInfo::WalletTypeE walletType, QString publicAddress);
    Q_INVOKABLE void signData(TSInfo::WalletTypeE walletType, QByteArray srcData, QString sourcePublicID,
                              QString password, TSInfo::SignDataTypeE dataType);
    // Whether any row is not in the device's last backup.
    Q_INVOKABLE bool needsBackup() const;

    // --- Validation (TSWalletsValidation.cpp) ---
    // Whether the wallets of `walletType` need their accounts checked (the
    // EOS family only).
    bool needsValidation(TSInfo::WalletTypeE walletType, const QStringList& addresses) const;
    // Builds and sends one check of `addresses`; true when one was sent.
    bool adressesValidate(TSInfo::WalletTypeE walletType, const QStringList& addresses);
    // The current device's checked addresses, from and to the settings.
    void readValidated();
    void saveValidated();
    // A row's account changed: its keys are no longer checked for it.
    void forgetValidation(int row);

public slots:
    void clear();
    void refresh();

    // --- Operations (TSWalletsOperations.cpp) ---
    // The application's news of a finished backup: a microSD backup holds
    // every change made so far.
    void onBackupDataFinished(TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type, int numImages);

signals:
    void allBackedUpChanged();
    void refreshingBalanceChanged();
    void fetchingWalletsChanged();
    void walletsStatusChanged();
    void walletUserDataSet(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                           QString sourcePublicID, QByteArray userDataa, QVariantMap extraFields);
    void dataSigned(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QByteArray signedData,
                    QByteArray pubKey, QString sourcePublicID, TSInfo::SignDataTypeE dataType);
    void addressDisplayed(TSInfo::ErrorCodeE err, uchar device, TSInfo::walletTypeWithAddressS walletType,
                          QString publicID);
    // Emitted on the interface thread when a load has ended, with or without
    // rows; refresh's end-of-load handler follows it.
    void walletsAdded(bool disconnectWhenDone);
    void validateAddressesSignal();

    // --- Names (TSWalletsNames.cpp) ---
    void nameResolved(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString domainName, QString address);
    // `resolved`: one map {"name", "provider"} per name, in the service's
    // order.
    void addressResolved(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString address,
                         QVariantList resolved);

    // --- Operations (TSWalletsOperations.cpp) ---
    void walletCreated(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address,
                       QString displayName, QString userData, QString uiId);
    void walletCopied(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                      TSInfo::WalletTypeE newWalletType, QString sourcePublicID, QString userData);
    void walletRemoved(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address);
    void passwordChanged(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address,
                         QString displayName);
    void passwordChecked(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address,
                         QString displayName);
    void privateKeyDisplayed(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                             QString sourcePublicID);

private slots:
    void onSettingChanged(QString key, QVariant value);
    void onFiatChanged();
    void onNetworkStatus(TSInfo::NetworkStatusE status);
    // The user selected a currency: the names of its wallets' addresses are
    // looked up once per row.
    void onSelectedCurrencyChanged(TSInfo::WalletTypeE walletType);

    // --- Balances (TSWalletsBalances.cpp) ---
    void onRecheckPendingTimeout();
    // Marks, and unmarks, the figures older than a refresh should leave
    // them, and wakes up for the next one to come of age.
    void updateBalanceMarks();

    // --- Staking (TSWalletsStaking.cpp) ---
    void onWalletStakingInfoFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                   QHash<QString, TSInfo::walletStakingInfoS> walletStakingInfoS);
    void onStakePoolsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType);

    // --- Operations (TSWalletsOperations.cpp) ---
    void onWalletCreated(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address,
                         QByteArray userData, QVariantMap extraFields, QString uiId);
    void onWalletCopied(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                        TSInfo::WalletTypeE newWalletType, QString oldAddress, QString newAddress,
                        QByteArray userData, QVariantMap extraFields);
    void onWalletRemoved(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address);
    void onPasswordChanged(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address);
    void onPasswordChecked(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address);
    void onWalletUserDataSet(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                             QString sourcePublicID, QByteArray userData, QVariantMap extraFields);
    void onPrivateKeyDisplayed(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                               QString sourcePublicID);

    // --- Validation (TSWalletsValidation.cpp) ---
    void onValidateAddresses();
    void onAddressVerifiedFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                 QHash<QString, TSInfo::AddressVerifiedE> results);
    void onAddressExistsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                               bool exists, bool explicitCall, bool internalCall);
    // The current device changed: its own checked addresses replace the
    // last one's.
    void onValidationDeviceChanged(uchar newId);

public:
    // Internal to the loads (public only for the loader's own functions).
    // What a load finds, handed to the interface thread in one piece: every
    // record of every enabled currency at launch (the interface thread checks
    // them again), the changes of wallets that get no row, and the load's
    // device, generation and flags.
    struct LoadResult {
        uchar device = 255;
        quint64 generation = 0;
        bool counted = false;  // raised the count of running loads
        bool asked = false;    // the device was asked: `err` is its answer
        bool disconnectWhenDone = false;
        TSInfo::ErrorCodeE err = TSInfo::EC_NO_ERROR;
        QList<walletInfo> records;
        QList<BackupChange> unshown;
    };
    // The model as the running loads see it: null once it is gone.
    struct LoadLink {
        QMutex mutex;
        TSWallets* model = nullptr;
    };

private:
    void setStatusBits(walletInfo& row, quint16 status) const;
    void updateReferencedWallets(int row, int role);
    bool validRow(const QModelIndex& index) const;

    // --- Loading (TSWalletsLoading.cpp) ---
    void onWalletInfoToAdd(const std::shared_ptr<LoadResult>& result);
    void onWalletsAdded(bool disconnectWhenDone);
    void fillAllAddresses(uchar device, walletInfo& row) const;
    void setDisplayName(walletInfo& row) const;
    void initExtraBalances(uchar device, walletInfo& row) const;
    void checkWalletExists(TSInfo::WalletTypeE walletType, const QString& address);
    void appendBackupChange(const BackupChange& change);
    bool backupChangesEmpty() const;

    // --- Lookups (TSWalletsLookups.cpp) ---
    QStringList addressSet(const walletInfo& row) const;

    // --- Hooks of the balances, staking and validation (TSWalletsBalances.cpp) ---
    // Asks for the balances of `addresses` of `walletType`.
    void requestBalances(TSInfo::WalletTypeE walletType, const QStringList& addresses);
    // The addresses whose balances a row's balance is made of.
    QStringList balanceAddresses(const walletInfo& row) const;
    // Whether the validation kept for the device holds the address.
    bool savedAddressValid(TSInfo::WalletTypeE walletType, const QString& address) const;
    // Hands addresses to the validation of EOS accounts.
    void adressesVerify(TSInfo::WalletTypeE walletType, const QStringList& addresses);

    // --- Balances (TSWalletsBalances.cpp) ---
    // The gateway's balance replies (connected in the constructor); an NFT
    // reply arrives as the number of items each address holds.
    void onWalletBalanceFinished(TSInfo::ErrorCodeE err, const TSInfo::walletTypeWithAddressS& walletType,
                                 const QStringList& addresses, const QHash<QString, balanceReply>& balances);
    void onWalletNftBalanceFinished(TSInfo::ErrorCodeE err, const TSInfo::walletTypeWithAddressS& walletType,
                                    const QStringList& address, const QHash<QString, int>& itemCounts);
    // Sends one balance request (and the staking request of a staking
    // currency) and counts what the gateway took.
    void sendBalanceRequest(TSInfo::WalletTypeE walletType, const QStringList& addresses);
    // The failed requests waiting for the recheck, one per wallet type: a
    // failure joins the one waiting, a request sent takes its addresses out.
    void parkBalanceRequest(const TSInfo::walletTypeWithAddressS& walletType, const QStringList& addresses);
    void unparkBalanceRequest(const TSInfo::walletTypeWithAddressS& walletType, const QStringList& addresses);
    // Counts one accepted request under the key its reply will carry, and
    // lowers the count once for a reply whose request was counted.
    void awaitReply(const QString& key);
    void replyArrived(const QString& key);
    // A new device: what was asked for the old one no longer counts.
    void forgetAwaitedReplies();
    static QString balanceReplyKey(const TSInfo::walletTypeWithAddressS& walletType, const QStringList& addresses);
    // True when requests of the type on their way ask for all `addresses`.
    bool balanceRequestOnItsWay(const TSInfo::walletTypeWithAddressS& walletType, const QStringList& addresses) const;
    static QString stakingReplyKey(TSInfo::WalletTypeE walletType);

    // --- Operations (TSWalletsOperations.cpp) ---
    // The rows of a new or copied wallet: one per enabled currency that
    // shares its key, inserted together.
    void createAllAssociatedWallets(uchar device, TSInfo::WalletTypeE walletType, const QString& address,
                                    const QByteArray& userData, const QVariantMap& extraFields);
    uchar currentDevice() const;
    // The row of the wallet a device reply names: by its own address, in
    // its own case or any, before any other form of it.
    int walletRow(TSInfo::WalletTypeE walletType, const QString& address) const;

    TSLib* lib_ = nullptr;
    TSFiatCurrencies* fiat_ = nullptr;
    TSCurrencies* currencies_ = nullptr;
    QObject* application_ = nullptr;
    TSSettings* settings_ = nullptr;

    QList<walletInfo> rows_;

    QList<std::pair<TSInfo::walletTypeWithAddressS, QStringList>> pendingBalanceRequests_;
    quint32 pendingRequestCount_ = 0;
    mutable QMutex pendingMutex_;
    QList<BackupChange> backupChanges_;
    mutable QMutex backupMutex_;
    std::atomic<int> outstandingRequests_{0};
    std::atomic<int> loadsRunning_{0};
    // Shared with the gateway's direct connection, which may still run on a
    // reporting thread while this object is being destroyed.
    std::shared_ptr<std::atomic<bool>> networkOk_ = std::make_shared<std::atomic<bool>>(true);
    QMetaObject::Connection networkStatusLink_;
    QHash<TSInfo::WalletTypeE, QStringList> validatedAddresses_;
    bool lastAllBackedUp_ = true;
    std::atomic<TSInfo::ErrorCodeE> walletsStatus_{TSInfo::EC_NO_ERROR};
    QTimer validateTimer_;
    // Each recheck comes after a random part of the minute, not on the
    // minute: a network that drops at a steady period would otherwise meet
    // every recheck in the same half of its cycle, and no balance came back.
    static int nextRecheckMs();
    QTimer recheckTimer_;
    // A figure whose balance failed since its last answer is old once that
    // answer is older than a refresh and the recheck's longest wait.
    qint64 balanceMaxAgeSecs() const;
    bool balanceOld(const walletInfo& row, const QDateTime& now) const;
    // Wakes up when the next failed figure comes of age.
    QTimer balanceAgeTimer_;
    mutable QMutex verifyMutex_;
    QHash<TSInfo::WalletTypeE, QStringList> pendingVerifications_;
    // --- Balances ---
    // The counted requests not yet answered, by the key their replies
    // carry; outstandingRequests_ is their sum.
    QHash<QString, int> awaitedReplies_;
    // --- Validation ---
    // A check on its way: the accounts it names and the device change it
    // was sent under. A reply that comes after the device changed belongs to
    // another device's wallets.
    struct VerifyRequest {
        TSInfo::WalletTypeE walletType;
        QSet<QString> accounts;
        quint64 deviceChanges = 0;
    };
    QList<VerifyRequest> verifyRequests_;

    // Each refresh starts a new generation: a load of an older one, or for
    // another device, adds nothing when it ends.
    quint64 generation_ = 0;
    // Loads started by refresh that have not ended: each one's end runs the
    // end-of-load handler once, and the loads of newly enabled currencies
    // reach it only while one of them runs.
    int refreshLoadsRunning_ = 0;
    // Shared with the running loads; cut when the model goes.
    std::shared_ptr<LoadLink> link_;
    std::function<QDateTime()> clock_;

    static TSWallets* instance_;

    // Tests reach the rows through it, to give them amounts of their own.
    friend struct TSWalletsTestAccess;

    // --- Names (TSWalletsNames.cpp) ---
    // Connects the gateway's name replies (from the constructor).
    void connectNames();
    // Whether addresses and names may leave the program for a lookup.
    bool nameLookupAllowed() const;
    // The gateway's name replies, on the interface thread; the names of an
    // address already in the form of the domainNames role.
    void onResolveNameFilled(TSInfo::ErrorCodeE err, const TSInfo::walletTypeWithAddressS& walletType,
                             const QStringList& requested, const QHash<QString, QString>& resolved);
    void onResolveAddressFilled(TSInfo::ErrorCodeE err, const TSInfo::walletTypeWithAddressS& walletType,
                                const QStringList& requested, const QHash<QString, QVariantList>& resolved,
                                bool ownCall);
};

Q_DECLARE_METATYPE(TSWallets::walletInfo)
