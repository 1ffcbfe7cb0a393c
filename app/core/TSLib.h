#pragma once
// The gateway through which the program's models reach libtarvolib. Each
// wrapped export is one method of the same name, in one of three shapes: a
// synchronous wrapper on the caller's thread, a worker operation on a thread
// of its own whose result comes back as a signal, or a completion operation
// whose signal the library's HTTP thread emits. Result signals are emitted on
// the thread that produced them; receivers on the interface thread get them
// queued. Their first argument is the status word.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "app/core/TSInfo.h"
#include "app/core/TSTransactionParameters.h"
#include "app/core/TSWorkers.h"
// The balance, NFT, fee, history and market records the signals carry whole.
#include "devicelib/api/TLRecords.h"

struct generateTransactionParameters;
// Only ever handed to DecodeTransaction from C++; QML never sees the record.
Q_DECLARE_OPAQUE_POINTER(transactionDataS*)
// The amounts of the transaction records and of the signing calls.
Q_DECLARE_METATYPE(uint256_t)
// The history and details records travel whole in their signals.
Q_DECLARE_METATYPE(transactionDataS)
// The market data of one currency, as the exchange-currency signal carries it.
Q_DECLARE_METATYPE(cryptoFiatDetailS)

class TSLib : public QObject {
    Q_OBJECT

public:
    // Outer locks of the models' multi-step updates; they exclude nothing.
    enum locksE { LK_Currencies = 1, LK_Wallets = 2, LK_Both = 3 };

    explicit TSLib(QObject* parent = nullptr);
    ~TSLib() override;

    Q_INVOKABLE uchar currentDevice() const { return currentDevice_.load(); }
    Q_INVOKABLE void setCurrentDevice(uchar deviceId);
    // How many times the current device has changed. It moves after
    // currentDevice() does: a reader that sees the count it saw when it took
    // something from the current device, after reading the same current
    // device, knows no change has happened in between, even one that went to
    // another device and back to the same id.
    quint64 currentDeviceChanges() const;
    // Asks the library to abandon the action in progress on the device; a
    // worker blocked in an export for it returns with the library's status.
    Q_INVOKABLE void TerminateCurrentAction(uchar device);

    Q_INVOKABLE void WalletTypes(uchar device);

    // Device queries and wallet lookups (TSLibDevices.cpp).

    // One wallet stored on a device, as the wallet list describes it.
    struct libWalletDetailsS {
        QString address;                                       // public address, 8-bit text
        TSInfo::WalletTypeE type = TSInfo::WT_err_walletType;  // in storage form
        quint16 status = 0;                                    // status word on the device
        uint8_t passId = 0;                                    // number of the password protecting it
        QByteArray userData;                                   // the program's data kept with it
        QVariantMap extraFields;                               // texts by name
    };
    // The answer of WalletsOfTypes: no wallets unless err is EC_NO_ERROR;
    // otherwise in the order in which the device listed them.
    struct libWalletDetailsWithErrS {
        TSInfo::ErrorCodeE err = TSInfo::EC_UNKNOWN;
        QList<libWalletDetailsS> wallets;
    };

    // Synchronous: on the caller's thread, blocking it for the device's
    // answer where the device is asked.
    Q_INVOKABLE QVariantMap FirmwareVersion(uchar device);
    Q_INVOKABLE QVariantMap AvailableSpace(uchar device);
    Q_INVOKABLE QList<int> Devices();
    Q_INVOKABLE QStringList ExchangeSignatureTypes(uchar device);
    Q_INVOKABLE QList<TSInfo::AddressTypeE> WalletAddressTypes(uchar device, TSInfo::WalletTypeE walletType);
    Q_INVOKABLE QString AddressToType(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                      TSInfo::AddressTypeE newType, QString extraData);
    Q_INVOKABLE QList<TSInfo::WalletTypeE> SavedWalletTypes(uchar device);
    Q_INVOKABLE libWalletDetailsWithErrS WalletsOfTypes(uchar device, QList<TSInfo::WalletTypeE> walletTypes);
    Q_INVOKABLE TSInfo::ErrorCodeE WalletStatus(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                                quint16* statusData);
    Q_INVOKABLE TSInfo::ErrorCodeE SetWalletStatus(uchar device, TSInfo::WalletTypeE walletType,
                                                   QString sourcePublicID, ushort statusData, ushort statusMask);
    Q_INVOKABLE TSInfo::ErrorCodeE MaxInputsForOutputs(uchar device, TSInfo::WalletTypeE walletType, uint outputs,
                                                       quint32* maxInputs);
    Q_INVOKABLE TSInfo::ErrorCodeE IsInputValid(uchar device, TSInfo::WalletTypeE walletType,
                                                TSInfo::InputTypeE type, QString input);
    Q_INVOKABLE TSInfo::AddressTypeE AddressType(uchar device, TSInfo::WalletTypeE walletType, QString address);
    Q_INVOKABLE TSInfo::ErrorCodeE DeviceID(uchar device, QByteArray* id);
    // DeviceID on a worker, answered with deviceIDRead: the device may be
    // held by another operation for as long as its user takes.
    Q_INVOKABLE void DeviceIDAsync(uchar device);
    // Queued by device and type; answered with addressTypesFilled, whose
    // status is always EC_NO_ERROR (a failed query gives an empty list).
    Q_INVOKABLE void WalletAddressTypesAsync(uchar device, TSInfo::WalletTypeE walletType);

private:
    // An address-type request names its device: a worker serves every
    // request for the device it names, whoever started the worker.
    struct AddressTypeRequest {
        uchar device = 0;
        TSInfo::WalletTypeE type = TSInfo::WT_err_walletType;
        bool operator==(const AddressTypeRequest&) const = default;
    };
    struct AddressTypeQueue;  // shared with its workers
    static std::shared_ptr<AddressTypeQueue> makeAddressTypeQueue();
    std::shared_ptr<AddressTypeQueue> addressTypeQueue_ = makeAddressTypeQueue();

public:

    // Device maintenance: firmware, backups, PIN, view-only devices
    // (TSLibMaintenance.cpp).

    // One backup on the device's card, read from its file name
    // (prefix_yyyyMMdd_hhmmss[_Base58 of the UTF-8 name][.extension]).
    struct bkpInfoS {
        QString name;      // empty when the file name carries none
        QDateTime time;    // local time; invalid when the file name gives none
        QString fileName;  // as the device listed it

        bool operator==(const bkpInfoS& other) const { return fileName == other.fileName; }
        bool operator!=(const bkpInfoS& other) const { return !(*this == other); }
    };

    // The image is copied when the update starts: the caller's array may
    // change or go at once. Without an image the library fetches the
    // firmware itself. The signal carries `firmwareData` back as given.
    Q_INVOKABLE void UpdateFirmware(uchar device, QByteArray* firmwareData = nullptr);
    Q_INVOKABLE void AvailableBackups(uchar device);
    Q_INVOKABLE void Backup(uchar device, TSInfo::BackupTypeE type, QString name);
    Q_INVOKABLE void FormatSDCard(uchar device);
    // For the card `data` is the backup's file name, for the host its data.
    Q_INVOKABLE void Restore(uchar device, TSInfo::BackupTypeE type, QByteArray data);
    Q_INVOKABLE void EraseBackups(uchar device, QStringList names);
    Q_INVOKABLE void EnterGlobalPin(uchar device, QString password);
    Q_INVOKABLE void ResetRNGSeed(uchar device);
    Q_INVOKABLE void ForgetGlobalPin(uchar device);
    // On the caller's thread: opens the view-only device kept in `fileName`
    // (or finds the one open from it), writes its id through `newId` and
    // gives it the password and the source device's unique id.
    TSInfo::ErrorCodeE InitViewOnlyDevice(QString fileName, QString newPassword, QByteArray uniqueId,
                                          uint8_t* newId) const;
    TSInfo::ErrorCodeE RemoveViewOnlyDevice(uchar id) const;
    bkpInfoS backupNameToInfo(QString fileName) const;

    // Wallet management (TSLibWallets.cpp).

    // Creates a wallet on the device, or imports one when a private key is
    // given; answered with walletCreated, which hands uiId back.
    Q_INVOKABLE void GenerateWallet(uchar device, TSInfo::WalletTypeE walletType, QString password,
                                    QByteArray userData, QVariantMap extraFields, QString uiId = QString(),
                                    QString privateKey = QString());
    // Synchronous, on the caller's thread. The outputs are written only on
    // EC_NO_ERROR; extraFields and passId may be null.
    Q_INVOKABLE TSInfo::ErrorCodeE WalletUserData(uchar device, TSInfo::WalletTypeE walletType,
                                                  QString sourcePublicID, QByteArray* userData,
                                                  QVariantMap* extraFields, uint8_t* passId);
    Q_INVOKABLE void SetWalletUserData(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                       QByteArray userData, QVariantMap extraFields);
    Q_INVOKABLE void RemoveWallet(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                  QString password);
    Q_INVOKABLE void ChangeWalletPassword(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                          QString oldPassword, QString newPassword);
    Q_INVOKABLE void CheckWalletPassword(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                         QString password);
    Q_INVOKABLE void CopyWalletToType(uchar device, TSInfo::WalletTypeE walletType,
                                      TSInfo::WalletTypeE newWalletType, QString sourcePublicID, QString password);
    Q_INVOKABLE void DisplayPrivateKey(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                       QString password);
    Q_INVOKABLE void DisplayAddress(uchar device, TSInfo::walletTypeWithAddressS walletType, QString publicID);
    // A wallet's extra fields as the JSON text the library carries, and back.
    Q_INVOKABLE QString extraFieldsToJson(const QVariantMap& extraFields) const;
    Q_INVOKABLE QVariantMap extraFieldsFromJson(const QString& json) const;

    // Transaction parameters (TSLibTransactions.cpp).
    //
    // A build's worker never reads or writes the parameter objects, which
    // belong to the interface thread:
    // - takeTransactionParameters copies their values when the build is
    //   launched, on the objects' thread (called from another thread it waits
    //   for that thread); nothing for a missing holder. A Solana mint makes
    //   the object's type SF_TransferToken there and then.
    // - prepareGenerateTransactionParameters, on the worker, fills the zeroed
    //   request from that copy; for the Bitcoin and Cardano families its
    //   `outputs` must already point to one output of the caller. The request
    //   then points into the three buffers and into the copy's Solana lists,
    //   which must all outlive the library call. False, with the request and
    //   the buffers as they were, for a family it does not handle and for a
    //   value it cannot carry exactly (a text or byte field that does not fit,
    //   a memo beyond ASCII, a number wider than its field): the build then
    //   reports EC_WRONG_PARAMETER_VALUE.
    // - returnGenerateTransactionParameters, after the library answered
    //   EC_NO_ERROR, queues what the library worked out to the objects'
    //   thread, where each property takes its value (and signals a real
    //   change) before a result signal that the worker emits afterwards
    //   arrives there.
    static std::optional<TSTransactionParameters::Values> takeTransactionParameters(
        TSInfo::WalletTypeE walletType, TSTransactionParameters* parameters);
    static bool prepareGenerateTransactionParameters(TSInfo::WalletTypeE walletType,
                                                     const TSTransactionParameters::Values& parameters,
                                                     generateTransactionParameters* record, QByteArray& texts,
                                                     QByteArray& inputs, QByteArray& callData);
    static void returnGenerateTransactionParameters(TSInfo::WalletTypeE walletType,
                                                    TSTransactionParameters* parameters,
                                                    const generateTransactionParameters& record);

    // Building, signing and broadcast (TSLibSend.cpp).
    //
    // The builds and signings take the parameter objects' values when they
    // are launched, and what the library worked out (and, for a signed
    // Bitcoin-family transaction, the coins it spends) reaches the objects on
    // their own thread ahead of the result signal. Passwords travel as UTF-8
    // bytes in a buffer of the worker's own, wiped as soon as the library has
    // returned. A sent exchange transaction is reported to the exchange
    // service only once its broadcast has succeeded.

    // An address of an unspent output with its share (always 0 here).
    struct unspentAddressS {
        uint256_t value;
        QString address;
    };
    // One unspent output of an address, as the web service listed it.
    struct unspentTxS {
        QString txId;           // the transaction that created the output
        quint32 outputIndex = 0;
        uint256_t amount;       // smallest units, the library's low 64 bits
        QList<unspentAddressS> addresses;  // one entry: value 0 and the address
        uchar addressType = 0;  // TSInfo::AddressTypeE of the address

        // The same output: the same transaction and index.
        bool operator==(const unspentTxS& other) const
        {
            return txId == other.txId && outputIndex == other.outputIndex;
        }
        bool operator!=(const unspentTxS& other) const { return !(*this == other); }
    };
    // An exchange transaction created since the program started, until the
    // exchange service has been told that its transaction went out. What is
    // looked up and not found reads as this default.
    struct pendingExchangeS {
        QDateTime created;            // local time the entry was made
        quint32 signatureType = 4;    // TSInfo::ExchangeSigTypeE; EST_unknown: none
        QByteArray signedInfo;        // the partner's 512-byte block as the library gave it
        qint32 targetType = -1;       // wallet type of the bought currency; -1: unknown
        uint256_t targetMultiplier{1u};
        QStringList displayFields;
    };

    // The size estimate of the send screen's fee field: the library writes
    // the fee size through `feeSize` and the signed size through `signedSize`.
    Q_INVOKABLE TSInfo::ErrorCodeE TransactionSize(uchar device, TSInfo::WalletTypeE walletType, uint numInputs,
                                                   uint numOutputs, bool signedData,
                                                   QList<TSInfo::AddressTypeE> inputTypes,
                                                   QList<TSInfo::AddressTypeE> outputTypes, TSAmount amount,
                                                   TSInfo::DelegationTaskE delegation, quint32* feeSize,
                                                   quint32* signedSize) const;
    // Built and signed on the device in one step; `exchangeTransactionID`
    // (0: none) names the exchange the transaction pays.
    Q_INVOKABLE void GenerateTransaction(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                         QString password, TSTransactionParameters* parameters,
                                         qulonglong exchangeTransactionID = 0);
    Q_INVOKABLE void GenerateUnsignedTransaction(uchar device, TSInfo::WalletTypeE walletType,
                                                 QString sourcePublicID, TSTransactionParameters* parameters);
    // Signs a transaction built before; the device shows its amounts in
    // `defaultMultiplier` units unless the family's parameters name others.
    Q_INVOKABLE void SignTransactionData(uchar device, TSInfo::WalletTypeE walletType, QByteArray data,
                                         QString sourcePublicID, QString password,
                                         TSTransactionParameters* parameters, qulonglong exchangeTransactionID,
                                         uint256_t defaultMultiplier);
    Q_INVOKABLE TSInfo::ErrorCodeE DecodeTransaction(uchar device, TSInfo::WalletTypeE walletType,
                                                     QByteArray inputData, bool isSigned,
                                                     transactionDataS* outputData) const;
    Q_INVOKABLE void SignData(uchar device, TSInfo::WalletTypeE walletType, QByteArray srcData,
                              QString sourcePublicID, QString password, TSInfo::SignDataTypeE dataType);
    // The id of a signed transaction; the empty text unless EC_NO_ERROR.
    Q_INVOKABLE TSInfo::ErrorCodeE TransactionIdFromData(TSInfo::WalletTypeE walletType, QByteArray data,
                                                         QString* transactionID) const;
    // `replacingTxHash` and `context` come back unread in transactionSent.
    Q_INVOKABLE void SendTransaction(TSInfo::WalletTypeE walletType, QByteArray data,
                                     qulonglong exchangeTransactionID, bool testOnly, QString replacingTxHash,
                                     QString context);
    // The unspent outputs of one address or several joined with ",". A
    // request equal to one still waiting (same type and addresses) is dropped.
    Q_INVOKABLE void UnspentTransactions(TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                         bool includeUnconfirmed);

    void outerLock(locksE, const QString&) const {}
    void outerUnlock(locksE, const QString&) const {}
    bool outerTryLock(locksE, const QString&) const { return true; }

    // Workers between their launch and their end.
    int runningWorkerCount() const;
    // The thread whose event loop deletes the workers' thread objects when
    // they finish, whoever launched them: the application's, which runs
    // until the program ends, so that a worker that outlives the gateway is
    // still cleaned up.
    static QThread* workerOwner();
    // Whether a web operation's status tells of a failed exchange with a
    // service: no reply (a time-out or a refused connection among them), an
    // empty reply or one that does not read, or the service's refusal to
    // answer until later (its rate limit). Only these are a failure of the
    // network; any other status is the service's own answer or the
    // library's refusal before it asked anything.
    static bool exchangeFailed(uint16_t status);

    // The entry the price service's outcomes are counted under in the
    // network status: the fiat family, which names no currency of a device.
    static constexpr TSInfo::WalletTypeE kPriceServiceType = static_cast<TSInfo::WalletTypeE>(TSInfo::BT_fiat);
    // The one the exchange service's are counted under (its offers and the
    // exchange histories): the next of that family, for the service answers
    // for no chain, and a wallet's type would name a chain that answers. The
    // library tags the service's requests with the same type.
    static constexpr TSInfo::WalletTypeE kExchangeServiceType =
        static_cast<TSInfo::WalletTypeE>(TSInfo::BT_fiat + 1);

    // Update check, events, banners and debug log (TSLibUpdates.cpp).
    //
    // An empty `version` is filled with the component's running version:
    // the current device's firmware for "tarvo_fmwr_TarvoUSB", the program's
    // own for "tarvo_appl_TarvoUSB". With `checkAlerts` the server's alerts
    // come as `alert` signals and no `updateChecked` follows.
    Q_INVOKABLE void UpdateCheck(QString component = QString(), QVariantMap version = QVariantMap(),
                                 QString url = QString(), bool checkAlerts = false);
    Q_INVOKABLE void FetchEvents();
    Q_INVOKABLE void FetchBanners();
    // The log goes gzip-packed and Base64-encoded; an empty log is a test
    // upload. A log that cannot be packed whole is not sent at all.
    Q_INVOKABLE void SubmitDebugLog(QString ticketId, QString description, QByteArray debugLog);
    // One gzip stream (RFC 1952) of `data`; empty for empty data or when the
    // packer cannot be set up, what was packed so far when packing fails.
    QByteArray gzipCompress(const QByteArray& data) const;

    // Balances and NFT balances (TSLibBalances.cpp).

    // One queued NFT balance (or history) request, as the caller gave it.
    // Equal: the same wallet type record and the same addresses in the same
    // order.
    struct walletBalanceS {
        TSInfo::walletTypeWithAddressS walletType;
        QStringList addresses;  // empty entries included

        bool operator==(const walletBalanceS& other) const
        {
            return walletType == other.walletType && addresses == other.addresses;
        }
        bool operator!=(const walletBalanceS& other) const { return !(*this == other); }
    };
    // One NFT held by an address.
    struct nftItemS {
        TSInfo::WalletTypeE walletType = TSInfo::WT_err_walletType;
        QString collection;  // EVM: contract, 40 lower-case digits; Cardano: policy id
        QString info;
        QString tokenId;     // EVM: upper-case hex of the id; Cardano: asset name; Solana: mint
    };

    // Ordinary balances go to the library at once and come back with
    // walletBalanceFinished from its HTTP thread (or before the call returns
    // when the library refuses the request). NFT holdings wait in a queue
    // (a request equal to one still waiting is not queued again: false) and
    // come back with walletNftBalanceFinished. False also once stopping.
    Q_INVOKABLE bool WalletBalance(TSInfo::walletTypeWithAddressS walletType, QStringList sourcePublicID);
    // How much `spender` may spend of each owner's token.
    Q_INVOKABLE void SpenderBalance(TSInfo::walletTypeWithAddressS walletType, QStringList sourcePublicID,
                                    QString spender);
    // The library's NFT records by owner address, in record order within one.
    QHash<QString, QList<TSLib::nftItemS>> parseNftBalances(TSInfo::WalletTypeE walletType,
                                                           const QList<nftBalanceS>& records) const;

    // Fees and currency information (TSLibFees.cpp).
    //
    // Each network of the request is asked once (a token asks its network);
    // the library may answer in several parts, each its own signal, one of
    // them possibly before the call returns.
    Q_INVOKABLE void MinMaxFees(QList<TSInfo::WalletTypeE> walletTypes);
    Q_INVOKABLE void CurrencyExtraInfo(QList<TSInfo::WalletTypeE> walletTypes, bool onlyInternal);

    // Providers, web services and address checks (TSLibProviders.cpp).
    //
    // The synchronous ones return the library's status at once; the checks
    // that ask a network run on workers and answer with a signal.

    // Registers a user-defined EVM network; its new wallet type is written
    // through `addedCryptoType` on EC_NO_ERROR.
    Q_INVOKABLE TSInfo::ErrorCodeE AddProvider(TSInfo::WalletTypeE parentCryptoType, QString ticker,
                                               qlonglong chainId, QString wsName, QString wsSource,
                                               QString endpoint, QString wsApiKey, QString rpcUrl,
                                               TSInfo::WalletTypeE* addedCryptoType);
    Q_INVOKABLE TSInfo::ErrorCodeE RemoveProvider(TSInfo::WalletTypeE type);
    // Probes an RPC address, an explorer address and an API key; answered
    // with providerInfoChecked, whose chain id is the one the RPC reported.
    Q_INVOKABLE void CheckProviderInfo(TSInfo::BaseTypeE baseType, QString rpcAddr, QString explorerAddr,
                                       QString apiKey, qlonglong chainId);
    // explorerInfo: address, provider name, API key, chain id; rpcInfo: the
    // first three. Missing texts are empty, surplus ones dropped.
    Q_INVOKABLE TSInfo::ErrorCodeE SetWebServiceInfo(TSInfo::WalletTypeE walletType,
                                                     TSInfo::WebServiceTypeE serviceType, QStringList explorerInfo,
                                                     QStringList rpcInfo);
    Q_INVOKABLE TSInfo::ErrorCodeE SetDefaultWebService(TSInfo::WalletTypeE walletType);
    // Empty on any failure.
    Q_INVOKABLE QList<TSInfo::WebServiceDescS> WebServices(TSInfo::WalletTypeE walletType);
    Q_INVOKABLE TSInfo::ErrorCodeE SelectWebService(TSInfo::WalletTypeE walletType,
                                                    TSInfo::WebServiceTypeE serviceType);
    // The two flags come back unread in addressExistsFilled.
    Q_INVOKABLE void AddressExists(TSInfo::WalletTypeE walletType, QString sourcePublicID, bool explicitCall,
                                   bool internalCall);
    // EOS accounts against their keys: one map per account with "account",
    // "owner" and "active".
    Q_INVOKABLE void AddressesVerify(TSInfo::WalletTypeE walletType, QList<QMap<QString, QString>> addresessData);

    // Token details, token search, name resolution and EVM chain list
    // (TSLibTokens.cpp).
    //
    // All but the token search complete on the library's HTTP thread. A
    // request the library refuses at once is reported as failed with the
    // library's status, as a failed reply would be.

    // One name found for an address, with the name service it came from.
    struct resolvedAddressS {
        QString name;
        QString provider;  // "Unstoppable Domains", "Ethereum Name Service" or empty
    };

    // Each pair: a contract address and the token ids wanted of it.
    Q_INVOKABLE void TokenDetailsInfo(TSInfo::WalletTypeE walletType,
                                      QList<std::pair<QString, QStringList>> requestInfo);
    Q_INVOKABLE void TokenSearch(TSInfo::fullCustomTypeS type, QStringList contractAddress, QStringList addresses,
                                 QString nameContains, bool internalCall);
    Q_INVOKABLE void ResolveName(TSInfo::walletTypeWithAddressS walletType, QStringList names);
    Q_INVOKABLE void ResolveAddress(TSInfo::walletTypeWithAddressS walletType, QStringList addresses,
                                    bool ownCall);
    Q_INVOKABLE void EvmChainList(QString testnets);
    Q_INVOKABLE void EvmChainList() { EvmChainList(QString()); }
    // The display name of a name service's code (0 or 1); empty otherwise.
    Q_INVOKABLE QString resolveProviderFromType(int provider) const;

    // Transaction histories and statuses (TSLibHistories.cpp).
    //
    // Histories and details go through queues that drop a request equal to
    // one still waiting; statuses and outbound counts run one worker per
    // call; exchange records come back through a completion. Every answer is
    // followed by networkStatus and, on a failure, a log record. Their
    // requests are walletBalanceS records, as the NFT balances' are.

    Q_INVOKABLE void Transactions(TSInfo::walletTypeWithAddressS walletType, QStringList sourcePublicID);
    // `context` comes back unread in transactionDetailsFilled.
    Q_INVOKABLE void TransactionDetails(TSInfo::WalletTypeE walletType, QString txID, QString context);
    // Duplicate and empty ids are asked once and not at all.
    Q_INVOKABLE void TransactionStatus(TSInfo::WalletTypeE walletType, QStringList txID);
    // A state byte of the library's status query as the program's status.
    static TSInfo::TransactionStatusE transactionStatusFromLibrary(uint8_t state);
    Q_INVOKABLE void OutboundTransactionsCount(TSInfo::WalletTypeE walletType, QString sourcePublicID);
    // A request the library refuses at once is answered at once with the
    // library's status and no records.
    Q_INVOKABLE void MetaTransactions(TSInfo::walletTypeWithAddressS walletType, QStringList sourcePublicID);
    // Whether two records of one history answer are the same transaction:
    // the same id, inputs and outputs (address, amount and both texts of
    // each entry, in order), and, for the EOS family, different sizes.
    static bool sameHistoryRecord(TSInfo::WalletTypeE walletType, const transactionDataS& first,
                                  const transactionDataS& second);
    // The line under a history naming where it came from, in the
    // interface's language as it is now: the service's name (`source`, as
    // transactionsFilled gives it) and what went wrong with the answer
    // (records left out, a rate limit, a history too large to show).
    static QString historySourceText(const QString& source, TSInfo::ErrorCodeE err, bool recordsLeftOut);

    // Staking pools, DReps and staking information (TSLibStaking.cpp).
    //
    // Cardano staking data of the node service, answered on the library's
    // HTTP thread. The ids only name the request in a failure message: the
    // service is asked for the currency's whole list. A request the library
    // refuses at once is answered at once with its status.
    Q_INVOKABLE void StakePoolInfo(TSInfo::WalletTypeE walletType, QString poolId);
    Q_INVOKABLE void DrepInfo(TSInfo::WalletTypeE walletType, QString drepId);
    // The staking state of each stake address in `sourcePublicID`.
    Q_INVOKABLE void WalletStakingInfo(TSInfo::WalletTypeE walletType, QStringList sourcePublicID);
    // The library's records as the program's; the empty record for a type
    // outside the Cardano family.
    TSInfo::stakePoolInfoS parseStakepoolInfo(TSInfo::WalletTypeE walletType, const ::stakePoolInfoS& info) const;
    TSInfo::dRepInfoS parseDrepInfo(TSInfo::WalletTypeE walletType, const ::dRepInfoS& info) const;
    TSInfo::walletStakingInfoS parseWalletStakingInfo(TSInfo::WalletTypeE walletType,
                                                      const ::walletStakingInfoS& info) const;

    // Exchange and fiat values (TSLibExchange.cpp).
    //
    // Exchange partners are named by 8-character ids; a shorter id means
    // none. Currencies go to the library by their expanded names.

    // Answered with exchangeSupportedCurrenciesFilled.
    Q_INVOKABLE void ExchangeSupportedCurrencies(TSInfo::ExchangeCurrencyTypeE currencyType);
    // Every request is answered, in the order asked, with its own
    // exchangeFiatValueFilled and exchangeCurrencyInfoFilled; nothing for an
    // empty wallet list.
    Q_INVOKABLE void ExchangeFiatValue(QList<TSInfo::walletTypeWithAddressS> walletTypes,
                                       QList<TSInfo::FiatTypeE> fiatID);
    // The partners' conditions for the pairs, or with `getOffer` one
    // partner's binding offer.
    Q_INVOKABLE void ExchangeDetails(QList<TSInfo::walletTypeWithAddressS> from,
                                     QList<TSInfo::walletTypeWithAddressS> to, TSAmount fromAmount,
                                     TSInfo::ExchangeOfferTypeE offerType, QString exchangeID, bool getOffer);
    // On the caller's thread, waiting for the device: the device's id of the
    // planned exchange, empty on failure.
    Q_INVOKABLE QString CreateExchangeTransactionID(uchar device, QString exchangeID,
                                                    TSInfo::walletTypeWithAddressS fromCurrency,
                                                    TSInfo::walletTypeWithAddressS toCurrency, TSAmount fromAmount,
                                                    QString fromAddress, QString toAddress, QString refundAddress);
    Q_INVOKABLE QString CreateExchangeTransactionID(uchar device, QString exchangeID,
                                                    TSInfo::walletTypeWithAddressS fromCurrency,
                                                    TSInfo::walletTypeWithAddressS toCurrency, TSAmount fromAmount,
                                                    QString fromAddress, QString toAddress);
    // Registers the exchange with the partner; on success the partner's
    // signed description waits in the pending-exchange table for the
    // payment's build, which finds it by the exchange transaction id.
    // Entries older than five minutes go at each later creation.
    Q_INVOKABLE void CreateExchangeTransaction(TSInfo::cetParametersS params);

signals:
    void logIt(TSInfo::DebugLevelE level, QString message);
    void networkStatus(TSInfo::NetworkStatusE status, TSInfo::ErrorCodeE errorCode = TSInfo::EC_NO_ERROR,
                       QString description = QString(), TSInfo::WalletTypeE walletType = TSInfo::WT_err_walletType);
    // A service answered a request for `walletType` (a network, the prices'
    // or the exchange's entry) with a success, before that request's own
    // outcome is reported: what failed or was late for it before is over.
    // On the library's thread.
    void serviceAnswered(TSInfo::WalletTypeE walletType);
    void alert(QString component, uint severity, QString message, QDateTime date);
    void currentDeviceChanged(uchar newId);

    void walletTypesFilled(TSInfo::ErrorCodeE err, uchar device, QList<TSInfo::WalletTypeE> types);

    // Device queries and wallet lookups.
    void addressTypesFilled(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                            QList<TSInfo::AddressTypeE> addressTypes);
    // The unique id as DeviceID gives it; empty unless err is EC_NO_ERROR.
    void deviceIDRead(TSInfo::ErrorCodeE err, uchar device, QByteArray id);

    // Device maintenance.
    void firmwareUpdated(TSInfo::ErrorCodeE err, uchar device, QByteArray* firmwareData);
    void availableBackups(TSInfo::ErrorCodeE err, uchar device, QList<TSLib::bkpInfoS> backups);
    void backupData(TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type, QByteArray bkpData);
    void formatSDCardFinished(TSInfo::ErrorCodeE err, uchar device);
    void restoreData(TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type);
    void backupsErased(TSInfo::ErrorCodeE err, uchar device, QHash<QString, TSInfo::FileOperationResultE> results);
    void globalPinEntered(TSInfo::ErrorCodeE err, uchar device);
    void rNGSeedReset(TSInfo::ErrorCodeE err, uchar device);
    void globalPinForgotten(TSInfo::ErrorCodeE err, uchar device);

    // Wallet management.
    void walletCreated(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address,
                       QByteArray userData, QVariantMap extraFields, QString uiId);
    void walletUserDataset(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                           QString sourcePublicID, QByteArray userData, QVariantMap extraFields);
    void walletRemoved(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address);
    void passwordChanged(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address);
    void passwordChecked(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address);
    void walletCopied(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                      TSInfo::WalletTypeE newWalletType, QString oldAddress, QString newAddress, QByteArray userData,
                      QVariantMap extraFields);
    void privateKeyDisplayed(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                             QString sourcePublicID);
    void addressDisplayed(TSInfo::ErrorCodeE err, uchar device, TSInfo::walletTypeWithAddressS walletType,
                          QString publicID);

    // Building, signing and broadcast.
    void transactionGenerated(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QByteArray data,
                              QString sourcePublicID);
    void unsignedTransactionGenerated(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                                      QByteArray data, QString sourcePublicID);
    void dataSigned(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QByteArray signedData,
                    QByteArray pubKey, QString sourcePublicID, TSInfo::SignDataTypeE dataType);
    void transactionSent(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QByteArray data,
                         qulonglong exchangeTransactionID, bool testOnly, QString replacingTxHash, QString context);
    void unspentTransactionsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString address,
                                   QList<TSLib::unspentTxS> unspentTransactions, QString sourceInfo);

    // Update check, events, banners and debug log.
    void updateChecked(TSInfo::ErrorCodeE err, QString updatePath, QString component, QVariantMap version,
                       QStringList releaseNotes);
    void eventsFetched(TSInfo::ErrorCodeE err, QList<TSInfo::eventInfoS> events);
    void bannersFetched(TSInfo::ErrorCodeE err, QList<TSInfo::bannerInfoS> banners, QString bundleId);
    void debugLogSubmitted(TSInfo::ErrorCodeE err, QString ticketId, bool testOnly);

    // Balances and NFT balances.
    void walletBalanceFinished(TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType, QStringList address,
                               QHash<QString, balanceReply> balances);
    void walletNftBalanceFinished(TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType,
                                  QStringList address, QHash<QString, QList<TSLib::nftItemS>> balances);
    void spenderBalanceFinished(TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType, QStringList address,
                                QString spender, QList<balanceReply> balances);

    // Fees and currency information.
    void minMaxFeesFilled(TSInfo::ErrorCodeE err, QHash<TSInfo::WalletTypeE, minMaxFeesS> reply);
    void currencyExtraInfoFilled(TSInfo::ErrorCodeE err, QHash<TSInfo::WalletTypeE, currencyExtraInfoS> reply);

    // Providers, web services and address checks.
    void providerInfoChecked(TSInfo::ErrorCodeE err, QString rpcAddr, QString explorerAddr, QString apiKey,
                             qlonglong chainId);
    void addressExistsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                             bool exists, bool explicitCall, bool internalCall);
    void addressVerifiedFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                               QHash<QString, TSInfo::AddressVerifiedE> results);

    // Token details, token search, name resolution and EVM chain list.
    // nftCollectionsFilled carries no status: it comes only on success.
    void nftCollectionsFilled(QHash<TSInfo::WalletTypeE, QList<TSInfo::nftTokenInfoReplyS>> collections);
    void tokenSearchFilled(TSInfo::ErrorCodeE err, TSInfo::fullCustomTypeS type, QVariantList tokenData,
                           bool internalCall);
    void resolveNameFilled(TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType, QStringList requested,
                           QHash<QString, QString> resolved);
    void resolveAddressFilled(TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType,
                              QStringList requested, QHash<QString, QList<TSLib::resolvedAddressS>> resolved,
                              bool ownCall);
    void evmChainListFetched(TSInfo::ErrorCodeE err, QList<TSInfo::evmChainInfoS> chainInfo);

    // Transaction histories and statuses.
    // `sourceInfo` is the service's name as it gave it; `recordsLeftOut`
    // whether records it sent could not be read (historySourceText says it
    // in words).
    void transactionsFilled(TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType, QStringList address,
                            QList<transactionDataS> filledTransactions, QString sourceInfo, bool recordsLeftOut);
    void transactionDetailsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString txID,
                                  transactionDataS transaction, QString sourceInfo, QString context);
    void transactionStatusFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                 QHash<QString, TSInfo::TransactionStatusE> stats);
    void outboundTransactionsCountFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                         QString sourcePublicID, qulonglong count);
    void metaTransactionsFilled(TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType, QStringList address,
                                QList<TSInfo::metaTransactionS> filledTransactions);

    // Staking pools, DReps and staking information.
    void stakePoolInfoFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                             QList<TSInfo::stakePoolInfoS> poolInfo);
    void dRepInfoFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QList<TSInfo::dRepInfoS> poolInfo);
    // Keyed by stake address.
    void walletStakingInfoFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                 QHash<QString, TSInfo::walletStakingInfoS> walletStakingInfoS);

    // Exchange and fiat values.
    void exchangeSupportedCurrenciesFilled(TSInfo::ErrorCodeE err, TSInfo::ExchangeCurrencyTypeE currencyType,
                                           QStringList ids);
    void exchangeFiatValueFilled(
        TSInfo::ErrorCodeE err,
        QList<std::pair<std::pair<TSInfo::WalletTypeE, TSInfo::FiatTypeE>, TSInfo::CurrencyValuesS>> values);
    void exchangeCurrencyInfoFilled(TSInfo::ErrorCodeE err,
                                    QHash<TSInfo::walletTypeWithAddressS, cryptoFiatDetailS> exchangeCurrencyInfo);
    void exchangeDetailsFilled(TSInfo::ErrorCodeE err, QList<TSInfo::walletTypeWithAddressS> from,
                               QList<TSInfo::walletTypeWithAddressS> to, TSAmount fromAmount, QString exchangeID,
                               bool isOffer, QList<TSInfo::fullExchangeDetailsS> details);
    void exchangeTransactionFilled(TSInfo::ErrorCodeE err, TSInfo::fullExchangeTransactionS offer);
    // Declared for the models' connections; never emitted.
    void exchangePairsFilled();


protected:
    // What every worker shares with the gateway, and outlives it: a worker
    // whose export returns after the gateway has gone finds `alive` false and
    // drops its result instead of touching a destroyed object.
    struct Life {
        std::mutex mutex;
        std::condition_variable changed;
        bool alive = true;
        int users = 0;                    // workers touching the gateway now
        int running = 0;                  // workers from launch to end
        std::vector<ObjThread*> threads;  // their threads, in launch order
        std::atomic<int> stopFlag{0};     // set once, when destruction begins
    };

    // Held by a worker while it touches the gateway (emits, reads members);
    // false when the gateway is gone or going.
    class Access {
    public:
        explicit Access(const std::shared_ptr<Life>& life);
        ~Access();
        Access(const Access&) = delete;
        Access& operator=(const Access&) = delete;
        explicit operator bool() const { return granted_; }

    private:
        std::shared_ptr<Life> life_;
        bool granted_ = false;
    };

    // Starts `work(args..., thread)` on a worker named `name`. The worker is
    // counted from here, so the destructor waits also for one that has not
    // begun; `work` runs on the worker thread and must touch the gateway only
    // under an Access.
    template <class Work, class... Args>
    void launch(const QString& name, Work work, Args... args)
    {
        auto life = life_;
        {
            std::lock_guard<std::mutex> lock(life->mutex);
            ++life->running;
        }
        auto body = [life, work = std::move(work)](Args&... values, ObjThread* thread) mutable {
            work(values..., thread);
            std::lock_guard<std::mutex> lock(life->mutex);
            auto& threads = life->threads;
            const auto it = std::find(threads.begin(), threads.end(), thread);
            if (it != threads.end())
                threads.erase(it);
            --life->running;
            life->changed.notify_all();
        };
        // The thread objects belong to the gateway's own thread, whose event
        // loop deletes them when they finish, whoever launched them.
        const auto made = [life](ObjThread* thread) {
            std::lock_guard<std::mutex> lock(life->mutex);
            life->threads.push_back(thread);
        };
        startWorker(name, workerOwner(), made, std::move(body), std::move(args)...);
    }

    bool stopping() const { return life_->stopFlag.load() != 0; }

    // Requests that callers fire often wait in a queue drained by one worker
    // at a time, which serves them one after the other. The queue is shared
    // with its workers, so a worker that outlives the gateway still finds it.
    template <class Request>
    struct RequestQueue {
        std::mutex mutex;
        QList<Request> pending;
    };

    // Adds `request` (unless `dropEqual` and an equal one is waiting) and,
    // when the queue holds exactly one request, starts a worker named `name`
    // that drains it with `serve(request)`. The worker's permit is taken
    // after the queue's lock is released: a launcher waiting for a permit
    // with the lock held would keep the running drainers, which need the lock
    // to end, from ever giving theirs back.
    template <class Request, class Serve>
    void enqueue(const std::shared_ptr<RequestQueue<Request>>& queue, const Request& request, bool dropEqual,
                 const QString& name, Serve serve)
    {
        bool start = false;
        {
            std::lock_guard<std::mutex> lock(queue->mutex);
            if (!dropEqual || !queue->pending.contains(request))
                queue->pending.append(request);
            start = queue->pending.size() == 1;
        }
        if (!start)
            return;
        launch(name, [queue, serve = std::move(serve), life = life_](ObjThread*) mutable {
            std::unique_lock<std::mutex> lock(queue->mutex);
            while (life->stopFlag.load() == 0 && !queue->pending.isEmpty()) {
                const qsizetype waiting = queue->pending.size();
                const Request next = queue->pending.takeFirst();
                lock.unlock();
                serve(next);
                lock.lock();
                if (waiting == 1)
                    break;
            }
        });
    }


    std::shared_ptr<Life> life_ = std::make_shared<Life>();

    // Building, signing and broadcast (TSLibSend.cpp).
    struct genTxParamS;
    struct SignParams;
    // One request of unspentQueue; equal when for the same type and addresses.
    struct unspentRequestS {
        TSInfo::WalletTypeE walletType = TSInfo::WT_err_walletType;
        QString sourcePublicID;
        bool includeUnconfirmed = false;

        bool operator==(const unspentRequestS& other) const
        {
            return walletType == other.walletType && sourcePublicID == other.sourcePublicID;
        }
    };
    // The exchange transactions created and not yet reported as sent, by
    // exchange transaction id; pendingExchangesLock is held only to look up,
    // insert and remove, never across a library call.
    QHash<quint64, pendingExchangeS> pendingExchanges;
    mutable QMutex pendingExchangesLock;
    std::shared_ptr<RequestQueue<unspentRequestS>> unspentQueue =
        std::make_shared<RequestQueue<unspentRequestS>>();

    // Exchange and fiat values (TSLibExchange.cpp).
    struct fiatValueRequestS {
        QList<TSInfo::walletTypeWithAddressS> walletTypes;
        QList<TSInfo::FiatTypeE> fiats;
        bool operator==(const fiatValueRequestS&) const = default;
    };
    // Every request waits its turn: none is merged with another.
    std::shared_ptr<RequestQueue<fiatValueRequestS>> fiatValueQueue =
        std::make_shared<RequestQueue<fiatValueRequestS>>();
    // The time against which pending exchanges age; the local time unless a
    // test sets another. Read and set under pendingExchangesLock.
    std::function<QDateTime()> exchangeClock = [] { return QDateTime::currentDateTime(); };
    // Serves one request on a drainer; touches the gateway only to emit.
    static void serveFiatValue(TSLib* lib, const std::shared_ptr<Life>& life, const fiatValueRequestS& request);
    // Drops the entries made more than five minutes before `now`; the
    // caller holds pendingExchangesLock.
    void purgePendingExchanges(const QDateTime& now);

    // The entry of `exchangeTransactionID`, or nothing.
    std::optional<pendingExchangeS> pendingExchange(qulonglong exchangeTransactionID) const;
    // The library calls of the build and signing workers, which touch
    // nothing of the gateway: status and transaction bytes.
    static std::pair<uint16_t, QByteArray> buildTransaction(genTxParamS& pack);
    static std::pair<uint16_t, QByteArray> signTransaction(SignParams& pack,
                                                           const std::optional<pendingExchangeS>& exchange);

    // Balances and NFT balances (TSLibBalances.cpp). Shared with the
    // dispatcher and the NFT workers, which may outlive the gateway.
    struct NftQueue;
    static std::shared_ptr<NftQueue> makeNftQueue();
    std::shared_ptr<NftQueue> nftQueue_ = makeNftQueue();
    // The dispatcher starts one worker per request, in queue order, while
    // fewer than 48 run; it ends when it finds the queue empty.
    void dispatchNftRequests(const std::shared_ptr<Life>& life, const std::shared_ptr<NftQueue>& queue);
    void serveNftRequest(const std::shared_ptr<Life>& life, const walletBalanceS& request);

    // Transaction histories and statuses (TSLibHistories.cpp).
    // One request of detailsQueue; equal when all three texts are equal.
    struct transactionDetailsRequestS {
        TSInfo::WalletTypeE walletType = TSInfo::WT_err_walletType;
        QString txID;
        QString context;

        bool operator==(const transactionDetailsRequestS&) const = default;
    };
    std::shared_ptr<RequestQueue<walletBalanceS>> historyQueue = std::make_shared<RequestQueue<walletBalanceS>>();
    std::shared_ptr<RequestQueue<transactionDetailsRequestS>> detailsQueue =
        std::make_shared<RequestQueue<transactionDetailsRequestS>>();

private:
    QThread* libThread_ = nullptr;
    std::atomic<uchar> currentDevice_{255};
    std::atomic<quint64> currentDeviceChanges_{0};
};
