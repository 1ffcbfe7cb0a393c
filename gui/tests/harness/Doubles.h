#pragma once
// Small stand-ins for the back-end singletons whose states the QML tests
// need at once and the real classes reach only through the device and the
// services: one row model fed with JSON-like rows (it plays TSCurrencies,
// TSWallets, TSNFTs and TSFiatCurrencies), the application object's pure
// helpers and the device model's selection, each recording the calls the
// interface makes on it.

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QRecursiveMutex>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"
#include "app/core/TSItemModel.h"
#include "app/shell/Gradient.h"
#include "app/shell/Shadows.h"

class QQmlPropertyMap;
class TSApplication;
class TSFiatCurrencies;
class TSPassMan;
class TSSettings;

// Every recorder keeps its calls as {name, args} maps, oldest first.
class CallRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList calls READ calls NOTIFY callsChanged)

public:
    using QObject::QObject;
    QVariantList calls() const { return calls_; }
    Q_INVOKABLE void clearCalls();
    // The calls of one name, as their argument lists.
    Q_INVOKABLE QVariantList callsOf(const QString& name) const;

signals:
    void callsChanged();

protected:
    void record(const QString& name, const QVariantList& args = {});

private:
    QVariantList calls_;
};

// Rows are maps from role name to value; the roles are the union of the
// rows' keys, numbered in the order first seen.
class RowModelDouble : public TSItemModel {
    Q_OBJECT
    Q_PROPERTY(bool allBackedUp MEMBER allBackedUp_ NOTIFY allBackedUpChanged)
    Q_PROPERTY(QVariantList calls READ calls NOTIFY callsChanged)
    // TSCurrencies: the tokens a detection found, as the test sets them.
    Q_PROPERTY(QVariantList missingTokens MEMBER missingTokens_ NOTIFY missingTokensChanged)
    // TSCurrencies: what addMissingTokens answers when the test has set it;
    // otherwise every supported token given counts as added.
    Q_PROPERTY(QVariant addMissingTokensAnswer MEMBER addMissingTokensAnswer_)
    // TSWallets: the real model's bounty wallet address.
    Q_PROPERTY(QString bountyAddress READ bountyAddress CONSTANT)
    // TSCurrencies: whether exchange details are being fetched, as the test
    // sets it.
    Q_PROPERTY(bool refreshingExchangeDetails MEMBER refreshingExchangeDetails_ NOTIFY
                   refreshingExchangeDetailsChanged)
    // The roles, by name, that the proxies compare and filter as numbers
    // (amounts as 256-bit integers), as the real models list theirs (the
    // currencies' fiat and amount roles, the NFTs' wallet type): none until
    // a test names them, besides "walletType", numeric in the real wallet
    // model.
    Q_PROPERTY(QStringList numericRoles MEMBER numericRoles_)
    // The roles, by name, whose writes the model refuses (recorded, false
    // answered), as the real wallet model refuses a "hidden" the device
    // does not take.
    Q_PROPERTY(QStringList refusedRoles MEMBER refusedRoles_)

public:
    explicit RowModelDouble(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    Q_INVOKABLE void setRows(const QVariantList& rows);
    QList<int> numRoles() const override;
    // Finer changes than setRows' reset, announced as rowsInserted and
    // dataChanged; a key no row had before becomes a new role.
    Q_INVOKABLE void insertRow(int row, const QVariantMap& values);
    Q_INVOKABLE void setRow(int row, const QVariantMap& values);

    // TSCurrencies: the details object of a type (its row's values), a
    // placeholder for -1, null when no row has the type.
    Q_INVOKABLE QObject* currencyObject(int type);
    // Records the call; stamps the row's lastUsed with now when it has one.
    Q_INVOKABLE void selectCurrency(int type);
    // TSFiatCurrencies: a record of the fiat selected. A fiat that a row
    // has is also chosen, as the real model chooses only among its rows.
    // Amount texts come from a real model (its locale format and its
    // symbol of the fiat type), empty while the fiat has no row here.
    Q_INVOKABLE void selectFiat(int type);
    Q_INVOKABLE int fiatCurrency();
    Q_INVOKABLE QString valueWithSymbol(int type, double value);
    Q_INVOKABLE QString valueWithSymbol(double value) { return valueWithSymbol(fiatCurrency(), value); }
    // TSFiatCurrencies, for the transaction lists: a fiat amount (millionths)
    // as the real model writes it, "N/A" unless its balance state is normal.
    Q_INVOKABLE QString valueNAWithSymbolFromAmount(const TSAmount& amount, int numDecimals);
    Q_INVOKABLE QString currencyName(const QVariant& type) const;
    Q_INVOKABLE QString currencyShortName(const QVariant& type) const;

    // TSCurrencies: the "favorite" role written as the real model writes it
    // (the row and its details object change, dataChanged follows; true on
    // a valid index), recorded. TSWallets: the "hidden" role likewise, and
    // "userData" (a wallet's new name, which the real model stores on the
    // device).
    // Every other write is refused.
    using TSItemModel::setData;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // TSCustomNetworks: a row of the parent network of type whose rpcUrl,
    // explorerUrl or explorerApiKey is not empty.
    Q_INVOKABLE bool isCustomizedNetwork(TSInfo::WalletTypeE type) const;

    // TSWallets: the row of a wallet type's address, or -1. As in the real
    // model, any of a row's addresses (allAddressesRole, compared without
    // regard to case) names it too.
    Q_INVOKABLE int findAddress(const QVariant& walletType, const QString& address) const;
    Q_INVOKABLE bool walletExists(const QVariant& walletType, const QString& address) const;
    // TSWallets: the public address or the display name of the wallet
    // findAddress finds, the address unchanged otherwise (display names only
    // for the families that have them), as the real model answers.
    Q_INVOKABLE QString convertAddressToRole(const QVariant& walletType, const QString& address,
                                             const QString& role) const;
    // TSFiatCurrencies: the real model's conversion, which without rates
    // answers an unset 0.
    Q_INVOKABLE TSAmount fiatValue(TSInfo::WalletTypeE type, TSAmount amount);
    // TSWallets: a name lookup, recorded; refused at once for the type -1
    // as the real model refuses it, otherwise answered by the test
    // (addressResolved).
    Q_INVOKABLE void resolveAddress(TSInfo::WalletTypeE walletType, QString address);
    // TSWallets: a wallet password change, recorded with copies of the
    // passwords as the device would get them; a wallet not in the rows is
    // refused at once, as the real model refuses it, otherwise the test
    // answers (passwordChanged).
    Q_INVOKABLE void changeWalletPassword(TSInfo::WalletTypeE walletType, QString publicAddress, QString oldPassword,
                                          QString newPassword);

    // TSWallets: the device operations on one wallet, recorded with copies
    // of the passwords as the device would get them (what the interface
    // overwrites afterwards does not change the record); the test answers
    // with the signals below.
    Q_INVOKABLE void checkWalletPassword(TSInfo::WalletTypeE walletType, QString publicAddress, QString password)
    {
        record(QStringLiteral("checkWalletPassword"), {int(walletType), publicAddress, copyOf(password)});
    }
    Q_INVOKABLE void displayPrivateKey(TSInfo::WalletTypeE walletType, QString publicAddress, QString password)
    {
        record(QStringLiteral("displayPrivateKey"), {int(walletType), publicAddress, copyOf(password)});
    }
    Q_INVOKABLE void displayAddress(TSInfo::WalletTypeE walletType, QString publicAddress)
    {
        record(QStringLiteral("displayAddress"), {int(walletType), publicAddress});
    }
    Q_INVOKABLE void removeWallet(TSInfo::WalletTypeE walletType, QString publicAddress, QString password)
    {
        record(QStringLiteral("removeWallet"), {int(walletType), publicAddress, copyOf(password)});
    }
    Q_INVOKABLE void signData(TSInfo::WalletTypeE walletType, QByteArray srcData, QString sourcePublicID,
                              QString password, TSInfo::SignDataTypeE dataType)
    {
        record(QStringLiteral("signData"),
               {int(walletType), srcData, sourcePublicID, copyOf(password), int(dataType)});
    }

    // TSCurrencies: the token detection, recorded; the test answers by
    // setting missingTokens. clearMissingTokens empties the list.
    Q_INVOKABLE void findMissingTokens(TSInfo::WalletTypeE searchType, QStringList walletAdresses)
    {
        record(QStringLiteral("findMissingTokens"), {int(searchType), walletAdresses});
    }
    Q_INVOKABLE void findMissingTokens(TSInfo::WalletTypeE searchType) { findMissingTokens(searchType, {}); }
    Q_INVOKABLE QVariant addMissingTokens(QVariantList tokenList);
    Q_INVOKABLE QVariant addMissingTokens() { return addMissingTokens(missingTokens_); }
    Q_INVOKABLE void clearMissingTokens();

    // The transaction details' token look-ups. TSCurrencies: the row of the
    // first currency of that network (rows by "type") whose
    // "currencyAddress" equals the address in any letter case, an empty
    // address also finding forty zeros; -1 for none. The token search is
    // recorded with what it was given (a record of type and address).
    Q_INVOKABLE int findCurrencyIdx(const QVariant& parentType, const QString& contractAddress) const;
    Q_INVOKABLE void tokenSearch2(const QVariant& typeWithAddress)
    {
        record(QStringLiteral("tokenSearch2"), {typeWithAddress});
    }

    // TSWallets: the send pipeline's lookup of a typed name, recorded; the
    // test answers (nameResolved, where the send form handles it).
    Q_INVOKABLE void resolveName(TSInfo::WalletTypeE walletType, QString name)
    {
        record(QStringLiteral("resolveName"), {int(walletType), name});
    }

    // --- The wallet screens: creation, renames and NFT refreshes ---
    // TSWallets: a wallet's creation or import, recorded with copies of the
    // password and the key as the device would get them; the test answers
    // (walletCreated, or answerUserDataSet for a rename).
    Q_INVOKABLE void createWallet(QVariant walletType, QString password, QString userData, QVariantMap extraFields,
                                  QString uiId, QString privateKey)
    {
        record(QStringLiteral("createWallet"),
               {walletType, copyOf(password), userData, extraFields, uiId, copyOf(privateKey)});
    }
    Q_INVOKABLE void createWallet(QVariant walletType, QString password, QString userData, QVariantMap extraFields,
                                  QString uiId)
    {
        record(QStringLiteral("createWallet"), {walletType, copyOf(password), userData, extraFields, uiId});
    }
    // TSWallets: raises walletUserDataSet (its name argument is bytes).
    Q_INVOKABLE void answerUserDataSet(int err, int device, int walletType, const QString& address,
                                       const QString& name)
    {
        emit walletUserDataSet(TSInfo::ErrorCodeE(err), uchar(device), TSInfo::WalletTypeE(walletType), address,
                               name.toUtf8(), QVariantMap());
    }
    // TSNFTs: a refresh of the NFT holdings of some wallets, recorded.
    Q_INVOKABLE void fetchTokens(TSInfo::WalletTypeE walletType, QStringList toUpdateNft, bool shouldChange)
    {
        record(QStringLiteral("fetchTokens"), {int(walletType), toUpdateNft, shouldChange});
    }

    // --- The wallet actions: copies to another network, message signing ---
    // TSWallets: a copy to another network, recorded with a copy of the
    // password as the device would get it; the test answers
    // (answerWalletCopied).
    Q_INVOKABLE void copyWalletToType(TSInfo::WalletTypeE walletType, QString publicAddress, QString password,
                                      TSInfo::WalletTypeE newType)
    {
        record(QStringLiteral("copyWalletToType"), {int(walletType), publicAddress, copyOf(password), int(newType)});
    }
    Q_INVOKABLE void answerWalletCopied(int err, int device, int walletType, int newWalletType,
                                        const QString& address)
    {
        emit walletCopied(TSInfo::ErrorCodeE(err), uchar(device), TSInfo::WalletTypeE(walletType),
                          TSInfo::WalletTypeE(newWalletType), address, QString());
    }
    // TSWallets: an address in another form, recorded: the form the test
    // set for that address type (setAddressForm), the address unchanged
    // otherwise.
    Q_INVOKABLE QString addressToType(TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                      TSInfo::AddressTypeE toType)
    {
        record(QStringLiteral("addressToType"), {int(walletType), sourcePublicID, int(toType)});
        const QString key = QString::number(int(toType));
        return addressForms_.contains(key) ? addressForms_.value(key).toString() : sourcePublicID;
    }
    Q_INVOKABLE void setAddressForm(int toType, const QString& address)
    {
        addressForms_.insert(QString::number(toType), address);
    }

    QVariantList calls() const { return calls_; }
    // TSWallets: the real model's bounty wallet address.
    static QString bountyAddress();

    Q_INVOKABLE void clearCalls();
    Q_INVOKABLE QVariantList callsOf(const QString& name) const;

    // TSWallets: raises addressDisplayed for a wallet type and address (the
    // gadget QML cannot build).
    Q_INVOKABLE void answerAddressDisplayed(int err, int device, int walletType, const QString& publicID)
    {
        emit addressDisplayed(TSInfo::ErrorCodeE(err), uchar(device),
                              TSInfo::walletTypeWithAddressS{TSInfo::WalletTypeE(walletType), QString(), QString()},
                              publicID);
    }


signals:
    void missingTokensChanged();
    void refreshingExchangeDetailsChanged();
    // TSWallets: the answers to the device operations above.
    void passwordChecked(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address,
                         QString displayName);
    void privateKeyDisplayed(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                             QString sourcePublicID);
    void addressDisplayed(TSInfo::ErrorCodeE err, uchar device, TSInfo::walletTypeWithAddressS walletType,
                          QString publicID);
    void walletRemoved(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address);
    void allBackedUpChanged();
    void callsChanged();
    // TSWallets: a message-signing result, raised by the tests.
    void dataSigned(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QByteArray signedData,
                    QByteArray pubKey, QString sourcePublicID, int dataType);
    // TSCurrencies: a fee-range answer for the wallet types listed; raised
    // by the tests.
    void minMaxFeesFilled(TSInfo::ErrorCodeE err, QVariantList walletTypes);
    // TSWallets: the answer to resolveAddress; raised by the tests.
    void addressResolved(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString address,
                         QVariantList resolved);
    // TSWallets: the answer to a wallet's or the global password change
    // (wallet type 0 and an empty address); raised by the tests.
    void passwordChanged(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address,
                         QString displayName);
    // TSWallets: the answer to resolveName, as the real model raises it;
    // raised by the tests.
    void nameResolved(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString domainName, QString address);
    // TSWallets: the answers of the wallet screens' operations; raised by
    // the tests.
    void walletCreated(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address,
                       QString displayName, QString userData, QString uiId);
    void walletUserDataSet(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                           QString sourcePublicID, QByteArray userDataa, QVariantMap extraFields);
    // TSWallets: the answer of a copy to another network.
    void walletCopied(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                      TSInfo::WalletTypeE newWalletType, QString sourcePublicID, QString userData);

public:
    // --- The unlocked shell: wallet status, busy flags and refreshes ---
    // TSWallets: walletsStatus, refreshingBalance and fetchingWallets as the
    // test sets them; TSTransactions: refreshingTransactions; TSFiatCurrencies:
    // refreshingFiats. updateAllBalances and updateTransactionList are
    // recorded.
    Q_PROPERTY(TSInfo::ErrorCodeE walletsStatus MEMBER walletsStatus_ NOTIFY walletsStatusChanged)
    Q_PROPERTY(bool refreshingBalance MEMBER refreshingBalance_ NOTIFY refreshingBalanceChanged)
    Q_PROPERTY(bool fetchingWallets MEMBER fetchingWallets_ NOTIFY fetchingWalletsChanged)
    Q_PROPERTY(bool refreshingTransactions MEMBER refreshingTransactions_ NOTIFY refreshingTransactionsChanged)
    Q_PROPERTY(bool refreshingFiats MEMBER refreshingFiats_ NOTIFY refreshingFiatsChanged)
    Q_INVOKABLE void updateAllBalances() { record(QStringLiteral("updateAllBalances"), {}); }
    Q_INVOKABLE void updateTransactionList() { record(QStringLiteral("updateTransactionList"), {}); }

signals:
    void walletsStatusChanged();
    void refreshingBalanceChanged();
    void fetchingWalletsChanged();
    void refreshingTransactionsChanged();
    void refreshingFiatsChanged();

private:
    TSInfo::ErrorCodeE walletsStatus_ = TSInfo::EC_NO_ERROR;
    bool refreshingBalance_ = false;
    bool fetchingWallets_ = false;
    bool refreshingTransactions_ = false;
    bool refreshingFiats_ = false;

protected:
    void record(const QString& name, const QVariantList& args);
    // Writes one role of a row in place (a new role name joins the roles)
    // and announces it for that role alone; false for a row not there.
    bool writeRole(int row, const QString& role, const QVariant& value);
    static QString copyOf(const QString& text) { return QString(text.constData(), text.size()); }

private:
    int rowOfType(const QVariant& type) const;
    TSFiatCurrencies* realFiats();

    QList<QVariantMap> rows_;
    QHash<int, QPointer<QQmlPropertyMap>> details_;
    QQmlPropertyMap* placeholder_ = nullptr;
    bool allBackedUp_ = true;
    QVariantList calls_;
    TSFiatCurrencies* realFiats_ = nullptr;
    QVariantList missingTokens_;
    QVariant addMissingTokensAnswer_;
    bool refreshingExchangeDetails_ = false;
    // The wallet actions' address forms, by address type.
    QVariantMap addressForms_;
    QStringList numericRoles_;
    QStringList refusedRoles_;
};

// TSApplication: the wallet-type helpers of the real class (the same
// foundation table), the pure helpers of a real application object made
// without a device library (colour mapping, byte texts), the few constant
// properties the interface reads, a record of debugLog, address types a
// test scripts (the library's classification needs a device), and
// makeGradient drawing with the real filler into the store that the
// engine's "gradients" provider serves (each call recorded), the real
// clipboard property (the process's own clipboard under the offscreen
// platform, so a test writes it as another program would) and the
// platform's shortcut texts, which a test can replace.
class ApplicationDouble : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(bool capsEnabled MEMBER capsEnabled_ NOTIFY capsEnabledChanged)
    Q_PROPERTY(QString clipboard READ clipboard WRITE setClipboard NOTIFY clipboardChanged)
    Q_PROPERTY(TSInfo::NetworkStatusE networkStatus MEMBER networkStatus_ NOTIFY networkStatusChanged)
    Q_PROPERTY(QString versionNumber READ versionNumber CONSTANT)
    Q_PROPERTY(bool isRelease READ isRelease CONSTANT)
    // What isMobile() answers, false as on the desktop; a test sets it to
    // build the mobile layouts.
    Q_PROPERTY(bool mobile MEMBER mobile_)
    // What printerAvailable() answers; the PDF file print() writes, none
    // (the dialog declined) while empty.
    Q_PROPERTY(bool printers MEMBER printers_)
    Q_PROPERTY(QString printToPdf MEMBER printToPdf_)
    // Whether the build names an update server: true, as the test builds
    // do, unless a test says otherwise.
    Q_PROPERTY(bool updateServiceConfigured MEMBER updateServiceConfigured_)

public:
    using CallRecorder::CallRecorder;
    Q_INVOKABLE TSInfo::BaseTypeE baseType(TSInfo::WalletTypeE x) const;
    Q_INVOKABLE TSInfo::WalletTypeE parentType(TSInfo::WalletTypeE x) const;
    Q_INVOKABLE void debugLog(TSInfo::DebugLevelE level, const QString& message);
    Q_INVOKABLE bool makeGradient(int width, int height, double rotation, QString fromCol, QString toCol, bool dithered,
                                  QString id);
    Q_INVOKABLE bool makeGradient(int width, int height, double rotation, QString fromCol, QString toCol, bool dithered,
                                  QString id, double corner);
    // Blurs into the store the "backdrops" provider of the harness serves,
    // as the application object does.
    Q_INVOKABLE QString makeBackdrop(const QImage& picture, int radius);
    Q_INVOKABLE QString makeWindowBackdrop(QQuickWindow* window, int radius);
    Q_INVOKABLE bool isMobile() const { return mobile_; }
    GradientStore* gradients() { return &gradients_; }
    BackdropStore* backdropStore() { return &backdrops_; }
    Q_INVOKABLE QString cachedMapping(const QString& token, const QStringList& available);
    Q_INVOKABLE QString arrayToString(const QByteArray& array, TSInfo::TextEncodingTypeE encoding);
    // The real conversion, recorded with the text and the bytes it gave.
    Q_INVOKABLE QByteArray stringToArray(const QString& text, TSInfo::TextEncodingTypeE encoding);
    // The type an address is classified as, AT_errType unless scripted.
    Q_INVOKABLE TSInfo::AddressTypeE addressType(int device, TSInfo::WalletTypeE walletType, const QString& address);
    Q_INVOKABLE void setAddressType(const QString& address, int type) { addressTypes_.insert(address, type); }
    QString versionNumber() const { return QStringLiteral("3.303.2026.0720"); }
    bool isRelease() const { return false; }
    QString clipboard();
    void setClipboard(const QString& text);
    // The platform's text unless the test has set one for the key (an empty
    // text gives the platform's back).
    Q_INVOKABLE QString shortcutName(int standardKey);
    Q_INVOKABLE void setShortcutName(int standardKey, const QString& text) { shortcutNames_.insert(standardKey, text); }
    // The real class's: the modifiers of the input the test sent last.
    Q_INVOKABLE int keyboardModifiers();
    // The real overwrite in place, recorded with the length it was given
    // (-1 for a value that is not a string).
    Q_INVOKABLE void wipe(QVariant value);
    // The transaction lists: the real file write, recorded with the file as
    // given and the length of the data.
    Q_INVOKABLE bool writeToFile(const QString& file, const QByteArray& data);
    // The update server's checks, recorded; the tests raise alert.
    Q_INVOKABLE void alertsCheck(int updateCode) { record(QStringLiteral("alertsCheck"), {updateCode}); }
    Q_INVOKABLE void updateCheck(int updateCode) { record(QStringLiteral("updateCheck"), {updateCode}); }
    // The settings pages' check that names the version to compare with.
    Q_INVOKABLE void updateCheck(int updateCode, QVariantMap version)
    {
        record(QStringLiteral("updateCheck"), {updateCode, version});
    }
    // The real class's amount text of a base (10 or 16).
    Q_INVOKABLE QString amountToString(const TSAmount& amount, int base);
    // The real class's origin of a site's address.
    Q_INVOKABLE QString siteOrigin(const QString& address);
    // The real class's text as a search reads it.
    Q_INVOKABLE QString searchFolded(const QString& text);
    // The installer's download and the debug log's upload, recorded; the
    // tests raise what the real class reports (downloadPart, updateError,
    // debugLogSubmitted).
    Q_INVOKABLE void downloadUpdate(QString uri) { record(QStringLiteral("downloadUpdate"), {uri}); }
    Q_INVOKABLE void cancelUpdate() { record(QStringLiteral("cancelUpdate")); }
    Q_INVOKABLE void submitDebugLog(QString ticketId, QString description, bool onlyCheckTicket)
    {
        record(QStringLiteral("submitDebugLog"), {ticketId, description, onlyCheckTicket});
    }

    // QR codes, printing and files, for the receive popup and the other
    // screens that put an address on paper or in a file. makeQRCode draws
    // with the real encoder into the store the engine's "qr" provider
    // serves (each call recorded with its text, ink and slot), and answers
    // as the real one does (false for an empty text or one too long, the
    // slot then keeping its image). printerAvailable answers `printers`
    // (none unless the test says so). print hands the image to the real
    // printing with the print dialog played: accepted into the PDF file
    // `printToPdf` names, declined while that is empty, so no test ever
    // waits on a modal dialog. imageToFileData is the real one (writeToFile
    // above too).
    Q_INVOKABLE bool makeQRCode(QString text, QColor fgColor, int idx);
    Q_INVOKABLE bool makeQRCode(QString text, QColor fgColor) { return makeQRCode(text, fgColor, 0); }
    Q_INVOKABLE bool makeQRCode(QString text) { return makeQRCode(text, QColor(Qt::black), 0); }
    QHash<QString, QImage>* qrStore() { return &qrImages_; }
    QRecursiveMutex* qrLock() { return &qrImagesLock_; }
    Q_INVOKABLE bool printerAvailable();
    Q_INVOKABLE void print(QVariant image);
    Q_INVOKABLE QByteArray imageToFileData(QVariant image, QString format);

    // The log folder and the run's log level. writableLocation is what the
    // test sets (a file URL text, empty for none); every read is counted in
    // writableLocationReads, since reading it empty makes the real class
    // ask the user. getNewWritableLocation is recorded and, like the real
    // modal dialog, has announced the test's nextWritableLocation (when not
    // empty) by the time it returns. logLevel answers logLevelAnswer.
    // isOwnFolder judges with the real check against writableLocation.
    Q_PROPERTY(QString writableLocation READ writableLocation WRITE setWritableLocation NOTIFY writableLocationChanged)
    Q_PROPERTY(int writableLocationReads MEMBER writableLocationReads_)
    Q_PROPERTY(QString nextWritableLocation MEMBER nextWritableLocation_)
    Q_PROPERTY(int logLevelAnswer MEMBER logLevel_)
    QString writableLocation()
    {
        ++writableLocationReads_;
        return writableLocation_;
    }
    void setWritableLocation(const QString& location);
    Q_INVOKABLE void getNewWritableLocation();
    Q_INVOKABLE int logLevel() const { return logLevel_; }
    Q_INVOKABLE bool isOwnFolder(const QString& url) const;

    // The send form's amount arithmetic: the real class's, unrecorded.
    Q_INVOKABLE TSAmount add256(TSAmount left, TSAmount right);
    Q_INVOKABLE TSAmount add256(TSAmount left, qulonglong right);
    Q_INVOKABLE TSAmount sub256(TSAmount left, TSAmount right);
    Q_INVOKABLE TSAmount sub256(TSAmount left, qulonglong right);
    Q_INVOKABLE TSAmount mul256(TSAmount left, TSAmount right);
    Q_INVOKABLE TSAmount mul256(TSAmount left, qulonglong right);
    Q_INVOKABLE TSAmount div256(TSAmount left, TSAmount right);
    Q_INVOKABLE TSAmount div256(TSAmount left, qulonglong right);
    Q_INVOKABLE int compare256(TSAmount left, TSAmount right);
    Q_INVOKABLE int compare256(TSAmount left, qulonglong right);
    Q_INVOKABLE TSAmount min256(TSAmount left, TSAmount right);
    Q_INVOKABLE bool isNegative256(TSAmount value);
    // The derived address the library would give (a Solana token account),
    // recorded; the test sets the answer (empty unless set).
    Q_INVOKABLE QString addressToType(int device, TSInfo::WalletTypeE walletType, const QString& sourcePublicID,
                                      int newType, const QString& extraData)
    {
        record(QStringLiteral("addressToType"), {device, int(walletType), sourcePublicID, newType, extraData});
        return addressToTypeAnswer_;
    }
    Q_INVOKABLE void setAddressToTypeAnswer(const QString& answer) { addressToTypeAnswer_ = answer; }

    // --- The send pipeline's address check ---
    // isInputValid is recorded and answers false only for the texts the test
    // named invalid (setInvalidInputs), true for every other.
    Q_INVOKABLE bool isInputValid(int walletType, int inputType, const QString& text)
    {
        record(QStringLiteral("isInputValid"), {walletType, inputType, text});
        return !invalidInputs_.contains(text);
    }
    Q_INVOKABLE void setInvalidInputs(const QStringList& texts) { invalidInputs_ = texts; }

    // --- The transaction review's offer expiry ---
    // The abandon request for the current device's pending operation,
    // recorded.
    Q_INVOKABLE void terminateCurrentAction() { record(QStringLiteral("terminateCurrentAction")); }

    // --- Backups, the SD card, firmware files and the print list ---
    // backup (with or without a name), formatSDCard, rescanBackups,
    // updateFirmware and suspendInactiveTimeout are recorded; the tests
    // raise what the device answers (backupDataFinished,
    // formatSDCardFinished, availableBackupsDone, firmwareUpdated).
    // availableBackups is what the test writes (the real class's maps:
    // name, time, fileName); writing it announces availableBackupsChanged
    // as a changed listing does.
    // setBackupPages(n) draws n QR codes with the real encoder, "backup part
    // <i>", into the store the engine's "backup" provider serves, in place
    // of what was there; dropBackupPage(i) takes one out, so that its image
    // fails. The print list is the real one: clearImageArray and
    // appendToImageArray are recorded (with the image's size), and
    // printImageArray prints it with the print dialog played as print()
    // plays it, into `printToPdf`, declined while that is empty; it answers
    // as the real one.
    Q_PROPERTY(QVariantList availableBackups MEMBER availableBackups_ NOTIFY availableBackupsChanged)
    Q_INVOKABLE void backup(int device, int type, QString name)
    {
        record(QStringLiteral("backup"), {device, type, name});
    }
    Q_INVOKABLE void backup(int device, int type) { record(QStringLiteral("backup"), {device, type}); }
    Q_INVOKABLE void formatSDCard(int device) { record(QStringLiteral("formatSDCard"), {device}); }
    Q_INVOKABLE void rescanBackups(int device) { record(QStringLiteral("rescanBackups"), {device}); }
    Q_INVOKABLE void updateFirmware(int device, QString path) { record(QStringLiteral("updateFirmware"), {device, path}); }
    // --- Restore and erasing backups ---
    // The calls are recorded (restore with its bytes as text, hex-encoded,
    // in a third argument); the tests raise what the real class reports.
    // backupNameToInfo answers the written entry of that file name, or one
    // with only the file name (no name, no time).
    Q_INVOKABLE void requestCameraPermision() { record(QStringLiteral("requestCameraPermision")); }
    Q_INVOKABLE void suspendInactiveTimeout(bool suspend)
    {
        record(QStringLiteral("suspendInactiveTimeout"), {suspend});
    }
    Q_INVOKABLE void setBackupPages(int count);
    Q_INVOKABLE void dropBackupPage(int index);
    QHash<QString, QImage>* backupStore() { return &backupImages_; }
    QRecursiveMutex* backupLock() { return &backupImagesLock_; }
    Q_INVOKABLE void clearImageArray();
    Q_INVOKABLE void appendToImageArray(QVariant image);
    Q_INVOKABLE bool printImageArray();
    // The real class's folder.
    Q_INVOKABLE QString picturesFolder();
    Q_INVOKABLE void restore(uchar device, TSInfo::BackupTypeE type, QByteArray backupData)
    {
        record(QStringLiteral("restore"), {int(device), int(type), QString::fromLatin1(backupData.toHex())});
    }
    Q_INVOKABLE void restoreFromSD(uchar device, QString fileName)
    {
        record(QStringLiteral("restoreFromSD"), {int(device), fileName});
    }
    Q_INVOKABLE void eraseBackups(uchar device, QVariantList fileNames)
    {
        record(QStringLiteral("eraseBackups"), {int(device), fileNames});
    }
    Q_INVOKABLE QVariantMap backupNameToInfo(QString bkpName) const;
    // Paper backup pages for the restore tests: the bytes `hex` names cut
    // into backup parts by the real QR part writer, each code drawn black
    // on white (6 pixels a module, a quiet zone of 4 modules), `perImage`
    // codes side by side in one PNG file in `folder`; the files' paths in
    // part order, empty when the writer made nothing.
    // partType 2 writes settings export parts in place of backup parts.
    Q_INVOKABLE QStringList writeBackupPages(const QString& hex, const QString& folder, int perImage,
                                             int partType = 1);

signals:
    void restoreDataFinished(TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type);
    void backupsErased(TSInfo::ErrorCodeE err, uchar device, QVariantMap results);

public:
    // --- Settings and wallet exports ---
    // generateDeviceData and generateMobileQR are recorded (with the kinds
    // as a number); the tests raise what the worker answers
    // (deviceDataFinished, mobileQrFinished). setMobileQrPages(n) draws n QR
    // codes with the real encoder, "mobile part <i>", into the store the
    // engine's "mobileQr" provider serves, in place of what was there.
    // deviceDataType is the real one.
    Q_INVOKABLE void generateDeviceData(TSInfo::MobileDeviceDataTypeE dataType)
    {
        record(QStringLiteral("generateDeviceData"), {int(dataType)});
    }
    Q_INVOKABLE void generateMobileQR(TSInfo::MobileDeviceDataTypeE dataType)
    {
        record(QStringLiteral("generateMobileQR"), {int(dataType)});
    }
    Q_INVOKABLE TSInfo::MobileDeviceDataTypeE deviceDataType(QByteArray data);
    Q_INVOKABLE void setMobileQrPages(int count);
    QHash<QString, QImage>* mobileQrStore() { return &mobileQrImages_; }
    QRecursiveMutex* mobileQrLock() { return &mobileQrImagesLock_; }

    // --- Settings import ---
    // readFromFile is the real one; importDeviceData is recorded with the
    // data as hex, the kinds as a number, the name and a copy of the
    // password (null stays null); the tests raise deviceDataImported.
    Q_INVOKABLE QByteArray readFromFile(QString file);
    Q_INVOKABLE void importDeviceData(QByteArray data, TSInfo::MobileDeviceDataTypeE dataType, QString fileName,
                                      QString newPassword)
    {
        record(QStringLiteral("importDeviceData"),
               {QString::fromLatin1(data.toHex()), int(dataType), fileName,
                newPassword.isNull() ? QVariant() : QVariant(QString(newPassword.constData(), newPassword.size()))});
    }

signals:
    void alert(TSInfo::UpdateCodeE updateCode, uint severity, QString message, QDateTime date);
    void downloadPart(qlonglong received, qlonglong total);
    void updateError(TSInfo::ErrorCodeE err);
    void debugLogSubmitted(TSInfo::ErrorCodeE err, QString ticketId, bool testOnly);
    void capsEnabledChanged();
    void networkStatusChanged();
    void clipboardChanged();
    void writableLocationChanged();
    // The backup block.
    void availableBackupsChanged();
    void backupDataFinished(TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type, int numImages);
    void formatSDCardFinished(TSInfo::ErrorCodeE err, uchar device);
    void availableBackupsDone(TSInfo::ErrorCodeE err, uchar device);
    void firmwareUpdated(TSInfo::ErrorCodeE err, uchar device);
    // The exports block.
    void mobileQrFinished(TSInfo::ErrorCodeE err, int numImages);
    void deviceDataFinished(TSInfo::ErrorCodeE err, QByteArray data);
    // The import block.
    void deviceDataImported(TSInfo::ErrorCodeE err);
    // The WalletConnect block: the camera permission's answer, raised by
    // the tests (requestCameraPermision only records).
    void cameraPermitted(bool permitted);

public:
    // --- The unlocked shell: links from outside, inactivity, update results ---
    // openedLinkUrl as the program keeps a link handed to it (the test
    // writes it, as the screen does); failedCurrencies as the test sets it;
    // refreshCaps and the firmware update without a file recorded. The
    // tests raise appInactiveTimeout and updateChecked.
    Q_PROPERTY(QString openedLinkUrl MEMBER openedLinkUrl_ NOTIFY openedLinkUrlChanged)
    Q_PROPERTY(QVariantList failedCurrencies MEMBER failedCurrencies_ NOTIFY failedCurrenciesChanged)
    Q_INVOKABLE void refreshCaps() { record(QStringLiteral("refreshCaps")); }
    Q_INVOKABLE void updateFirmware(int device) { record(QStringLiteral("updateFirmware"), {device}); }

signals:
    void openedLinkUrlChanged();
    void failedCurrenciesChanged();
    void appInactiveTimeout();
    void updateChecked(TSInfo::ErrorCodeE err, QString updatePath, QString component, QVariantMap version,
                       QStringList releaseNotes);

private:
    QString openedLinkUrl_;
    QVariantList failedCurrencies_;

private:
    TSApplication* real();
    void playPrintDialog();

    bool capsEnabled_ = false;
    bool mobile_ = false;
    TSInfo::NetworkStatusE networkStatus_ = TSInfo::NS_OK;
    GradientStore gradients_;
    BackdropStore backdrops_;
    QHash<QString, int> addressTypes_;
    QHash<int, QString> shortcutNames_;
    TSApplication* real_ = nullptr;
    QHash<QString, QImage> qrImages_;
    QRecursiveMutex qrImagesLock_;
    bool printers_ = false;
    QString printToPdf_;
    bool updateServiceConfigured_ = true;
    // The log folder block.
    QString writableLocation_;
    QString nextWritableLocation_;
    int writableLocationReads_ = 0;
    int logLevel_ = TSInfo::DL_Error;
    QString addressToTypeAnswer_;
    QStringList invalidInputs_;
    // The backup block.
    QVariantList availableBackups_;
    QHash<QString, QImage> backupImages_;
    QRecursiveMutex backupImagesLock_;
    // The exports block.
    QHash<QString, QImage> mobileQrImages_;
    QRecursiveMutex mobileQrImagesLock_;
};

// TSDevices: rows the test gives (setRows, insertRow, setRow) read through
// dataFromRow as the real model's; a record of selectDevice, enterGlobalPin,
// forgetGlobalPin and changeGlobalPin; deviceID (and askDeviceID, at once)
// answers the identity the test gave a device id, -1 (no answer) for any
// other; tests raise
// globalPinEntered,
// viewOnlyDeviceCreated, deviceConnectionChange and currentRemoved.
class DevicesDouble : public RowModelDouble {
    Q_OBJECT

public:
    using RowModelDouble::RowModelDouble;
    Q_INVOKABLE void selectDevice(int id) { record(QStringLiteral("selectDevice"), {id}); }
    Q_INVOKABLE int deviceID(uchar id)
    {
        record(QStringLiteral("deviceID"), {int(id)});
        return identities_.value(id, -1);
    }
    // deviceID's answer, recorded as deviceID is, and given at once.
    Q_INVOKABLE void askDeviceID(uchar id)
    {
        record(QStringLiteral("askDeviceID"), {int(id)});
        emit deviceIDAnswered(id, identities_.value(id, -1));
    }
    // identity -1 makes the device stop answering.
    Q_INVOKABLE void setIdentity(int id, int identity)
    {
        if (identity == -1)
            identities_.remove(id);
        else
            identities_.insert(id, identity);
    }
    // Copies of the passwords, as the device would get them: what the
    // interface overwrites afterwards does not change the record. The test
    // answers with TSWallets.passwordChanged.
    Q_INVOKABLE void changeGlobalPin(uchar id, QString oldPassword, QString newPassword)
    {
        record(QStringLiteral("changeGlobalPin"), {int(id), QString(oldPassword.constData(), oldPassword.size()),
                                                   QString(newPassword.constData(), newPassword.size())});
    }
    // The password is recorded as a copy of its own: the tests follow which
    // device got which password, after the caller has wiped its text.
    Q_INVOKABLE void enterGlobalPin(uchar id, QString pin)
    {
        record(QStringLiteral("enterGlobalPin"), {int(id), QString(pin.constData(), pin.size())});
    }
    Q_INVOKABLE void forgetGlobalPin(uchar id) { record(QStringLiteral("forgetGlobalPin"), {int(id)}); }
    // The settings screen: the row whose "id" is the device id, -1 for
    // none; the id is a byte, as the real model's.
    Q_INVOKABLE int findById(uchar id) const
    {
        for (int row = 0; row < rowCount(); ++row) {
            const QVariant rowId = dataFromRow(row, QStringLiteral("id"));
            if (rowId.isValid() && rowId.toInt() == int(id))
                return row;
        }
        return -1;
    }
    // The send pipeline ends the device's pending action (recorded).
    Q_INVOKABLE void terminateCurrentAction(int id) { record(QStringLiteral("terminateCurrentAction"), {id}); }
    // The backup page's view-only refresh, recorded with a copy of the
    // password; the test answers with viewOnlyDeviceCreated. The settings
    // screen's rename is the model's setData ("userData", recorded); the
    // test answers with deviceUserDataSet, as the real model does for
    // device and wallet names alike.
    Q_INVOKABLE void createViewOnly(QString fileName, QString newPassword)
    {
        record(QStringLiteral("createViewOnly"), {fileName, QString(newPassword.constData(), newPassword.size())});
    }
    // The view-only page's removal, recorded; it answers removeViewOnlyAnswer
    // (0x9000 unless the test sets another).
    Q_PROPERTY(int removeViewOnlyAnswer MEMBER removeViewOnlyAnswer_)
    Q_INVOKABLE int removeViewOnly(uchar id)
    {
        record(QStringLiteral("removeViewOnly"), {int(id)});
        return removeViewOnlyAnswer_;
    }

signals:
    void globalPinEntered(TSInfo::ErrorCodeE err, uchar device);
    void viewOnlyDeviceCreated(int err, QString fileName, int newId);
    void currentRemoved();
    void deviceConnectionChange(TSInfo::DeviceConnectionChangeE change, uchar device);
    void deviceIDAnswered(uchar device, int identity);
    void deviceUserDataSet(TSInfo::ErrorCodeE err, uchar device, int walletType, QString sourcePublicID,
                           QByteArray userData);

private:
    QHash<int, int> identities_;
    int removeViewOnlyAnswer_ = TSInfo::EC_NO_ERROR;
};

// TSTransactions: the history rows a test gives, read as the real model's;
// the screens' writes (setData by row and role name, as the real model
// takes them from QML) are recorded and change the row in place.
class TransactionsDouble : public RowModelDouble {
    Q_OBJECT

public:
    using RowModelDouble::RowModelDouble;
    using RowModelDouble::setData;
    Q_INVOKABLE void setData(int idx, const QString& role, const QVariant& value);
    // The wallet list panel hands its proxy over (recorded by the proxy's
    // object name: a record must not outlive the proxy it names).
    Q_INVOKABLE void selectWallets(QObject* model, bool forceUpdate)
    {
        record(QStringLiteral("selectWallets"), {model ? model->objectName() : QString(), forceUpdate});
    }

    // The transaction lists: the real model's numeric and date-time roles,
    // by name (the rows decide the role numbers), so the proxies compare as
    // on the real model; and the services that supplied each wallet type's
    // list, as the test sets them.
    Q_PROPERTY(QVariantMap sourceInfo MEMBER sourceInfo_ NOTIFY sourceInfoChanged)
    QList<int> numRoles() const override;
    QList<int> dateTimeRoles() const override;

signals:
    void sourceInfoChanged();

private:
    QList<int> rolesNamed(const QStringList& names) const;
    QVariantMap sourceInfo_;

public:
    // --- The send flow's requests (each recorded) and their answers ---
    // feeForAmount answers the map the test set (feeAnswer). The test raises
    // the answer signals below; checkTransaction and the speed-up build
    // answer inside the call when the test set immediateCheckStatus or
    // immediateUnsignedError (-1: no answer in the call), as the real model
    // does for a currency it does not know or a transaction it did not save.
    Q_PROPERTY(QVariantMap feeAnswer MEMBER feeAnswer_)
    Q_PROPERTY(int immediateCheckStatus MEMBER immediateCheckStatus_)
    Q_PROPERTY(int immediateUnsignedError MEMBER immediateUnsignedError_)

public:
    Q_INVOKABLE QVariantMap feeForAmount(int device, int walletType, const QString& sourcePublicID,
                                         TSAmount amount, int delegation);
    Q_INVOKABLE void fillUnspentTransactions(int walletType, const QString& address, bool includeUnconfirmed)
    {
        record(QStringLiteral("fillUnspentTransactions"), {walletType, address, includeUnconfirmed});
    }
    Q_INVOKABLE void checkTransaction(int device, int walletType, const QString& sourcePublicID, TSAmount amount,
                                      const QString& destinationPublicID, TSAmount fee, TSAmount feePrice,
                                      const QString& changePublicID);
    Q_INVOKABLE void addressExists(int walletType, const QString& address)
    {
        record(QStringLiteral("addressExists"), {walletType, address});
    }
    Q_INVOKABLE void getExchangeDetails(int device, const QString& exchangeID, int fromType,
                                        const QString& fromPublicID, int toType, const QString& toPublicID,
                                        TSAmount fromAmount, int offerType, bool getOffer,
                                        const QString& refundPublicID);
    Q_INVOKABLE void generateUnsignedTransaction(int device, int walletType, const QString& sourcePublicID,
                                                 bool skipAutoParameters)
    {
        record(QStringLiteral("generateUnsignedTransaction"), {device, walletType, sourcePublicID, skipAutoParameters});
    }
    Q_INVOKABLE void generateUnsignedSpeedupTransaction(int device, int walletType, const QString& txHash,
                                                        bool skipAutoParameters);
    // The password is recorded as a copy, as the device would get it.
    Q_INVOKABLE void signTransactionData(int device, int walletType, const QByteArray& data,
                                         const QString& sourcePublicID, const QString& password,
                                         TSAmount exchangeTransactionID);
    Q_INVOKABLE void generateTransaction(int device, int walletType, const QString& sourcePublicID,
                                         const QString& password, TSAmount exchangeTransactionID,
                                         bool skipAutoParameters);
    Q_INVOKABLE void sendTransaction(int walletType, const QByteArray& data, TSAmount exchangeTransactionID,
                                     bool testOnly, const QString& replacingTxHash);

signals:
    void unsignedTransactionGenerated(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                                      QByteArray data, QString sourcePublicID);
    void transactionGenerated(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QByteArray data,
                              QString sourcePublicID);
    void transactionSent(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QByteArray data, bool testOnly);
    void unspentTransactionsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString address,
                                   int numTransactions, QString sourceInfo);
    void transactionCheckStatus(TSInfo::TransactionErrorE status);
    void addressExistsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString address, bool exists);
    void exchangeDetailsFilled(TSInfo::ErrorCodeE err, QString exchangeID, TSInfo::WalletTypeE fromType,
                               QString fromTypeExchange, QString fromPublicID, TSInfo::WalletTypeE toType,
                               QString toTypeExchange, QString toPublicID, QString refundPublicID,
                               TSAmount fromAmount, bool isOffer, QString xDstAddr, QString xDstId, TSAmount toAmount,
                               TSAmount exchangeTransactionID, QString exchangeTxIdString, QDateTime validUntil,
                               bool kycRequired, QString kycAddress);

private:
    QVariantMap feeAnswer_;
    int immediateCheckStatus_ = -1;
    int immediateUnsignedError_ = -1;
};

// TSPassMan scripted: records the requests; isPassAvailable answers what the
// test set; the tests raise the answers the password manager would send.
// With useReal(true) every request goes to a real password manager on this
// platform's biometric back end instead, whose answers are passed on.
class PassManDouble : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(bool stored MEMBER stored_)
    Q_PROPERTY(bool globalStored MEMBER globalStored_)

public:
    explicit PassManDouble(TSSettings* settings, QObject* parent = nullptr)
        : CallRecorder(parent), settings_(settings) {}
    Q_INVOKABLE void useReal(bool real);
    Q_INVOKABLE void biometricsAvailability();
    Q_INVOKABLE bool isPassAvailable(int deviceId, TSInfo::WalletTypeE walletType, const QString& walletAddress);
    Q_INVOKABLE void requestPassword(int deviceId, TSInfo::WalletTypeE walletType, const QString& walletAddress);
    Q_INVOKABLE void storePassword(int deviceId, TSInfo::WalletTypeE walletType, const QString& publicAddress,
                                   const QString& password, bool persist);
    // Whether the global password is stored: what the test set.
    Q_INVOKABLE bool isGlobalPassStored()
    {
        record(QStringLiteral("isGlobalPassStored"));
        return globalStored_;
    }
    // Forgetting every kept password: recorded, answering removeAllAnswer
    // (true unless the test sets it).
    Q_PROPERTY(bool removeAllAnswer MEMBER removeAllAnswer_)
    Q_INVOKABLE bool removeAllStoredPasswords()
    {
        record(QStringLiteral("removeAllStoredPasswords"));
        return removeAllAnswer_;
    }

signals:
    void passAvailable(TSInfo::WalletTypeE walletType, QString walletAddress, QString password);
    void passStored(TSInfo::WalletTypeE walletType, QString walletAddress);
    void passCancelled(TSInfo::BiometricsError errorCode, TSInfo::WalletTypeE walletType, QString walletAddress);
    void bioAvailability(TSInfo::BiometricsAvailability availability);

private:
    TSSettings* settings_ = nullptr;
    TSPassMan* real_ = nullptr;
    bool stored_ = false;
    bool globalStored_ = false;
    bool removeAllAnswer_ = true;
};

// --- The custom networks page ---

// TSChainList: the chains a test gives (setRows, setRow), with the real
// model's numeric roles "chainId" and "decimals" and its bool role
// "testnet" named by their role names, so that the proxies sort and test
// them as on the real model; `refreshing` as the test sets it; the fetch
// and the choice of the probed chain recorded.
class ChainListDouble : public RowModelDouble {
    Q_OBJECT
    Q_PROPERTY(bool refreshing MEMBER refreshing_ NOTIFY refreshingChanged)

public:
    using RowModelDouble::RowModelDouble;
    QList<int> numRoles() const override;
    QList<int> boolRoles() const override;
    Q_INVOKABLE void refreshChainList() { record(QStringLiteral("refreshChainList"), {}); }
    Q_INVOKABLE void autoRefreshRpcInfo(qlonglong chainId, bool enable)
    {
        record(QStringLiteral("autoRefreshRpcInfo"), {chainId, enable});
    }

signals:
    void refreshingChanged();

private:
    bool refreshing_ = false;
};

// TSCustomNetworks: the rows a test gives, with the real model's numeric
// role "chainId"; the check, adding, changing and removing recorded. A
// check of a family the real model does not probe (any but the EVM ones,
// XRP and Solana) is answered inside the call with the texts it was given,
// as the real model answers it; the test answers the others by raising
// networkInfoChecked. Adding, changing and removing answer what the test
// set under the call's name in `answers` (0x9000 otherwise); a removal that
// succeeds drops a user network's row and clears a predefined one's
// endpoints, which stays, as the real model does.
class CustomNetworksDouble : public RowModelDouble {
    Q_OBJECT
    Q_PROPERTY(QVariantMap answers MEMBER answers_)

public:
    using RowModelDouble::RowModelDouble;
    QList<int> numRoles() const override;
    Q_INVOKABLE void checkNetworkInfo(TSInfo::BaseTypeE baseType, qlonglong chainId, QString rpcUrl,
                                      QString explorerUrl, QString apiKey);
    Q_INVOKABLE TSInfo::ErrorCodeE addNetwork(TSInfo::WalletTypeE parentType, QString name, QString rpcUrl,
                                              QString ticker, qlonglong chainId, QString explorerUrl,
                                              QString explorerApiKey, int decimalPlaces);
    Q_INVOKABLE TSInfo::ErrorCodeE changeNetwork(TSInfo::WalletTypeE type, TSInfo::WalletTypeE parentType,
                                                 QString name, QString rpcUrl, QString ticker, qlonglong chainId,
                                                 QString explorerUrl, QString explorerApiKey, int decimalPlaces);
    Q_INVOKABLE TSInfo::ErrorCodeE removeNetwork(TSInfo::WalletTypeE type);

signals:
    void networkInfoChecked(TSInfo::ErrorCodeE err, QString rpcAddr, QString explorerAddr, QString apiKey,
                            qlonglong chainId);

private:
    TSInfo::ErrorCodeE answerOf(const QString& call) const;
    QVariantMap answers_;
};

// TSCurrencies for the custom token and show/hide pages: the rows a test
// gives (numeric roles as the test names them, as on RowModelDouble). The
// token lookup is recorded; the
// test answers with answerTokenSearch (tokenSearchFilled). Adding, changing
// and removing a custom token are recorded and answer what the test set
// under the call's name in `answers` (0x9000 otherwise). "newEnabled" is
// written as the real model writes it (the parent's "childrenNewEnabled"
// worked out again); applying makes every pending state effective, a token
// switched on switching its network on; resetting drops them.
class CurrenciesDouble : public RowModelDouble {
    Q_OBJECT
    Q_PROPERTY(QVariantMap answers MEMBER answers_)

public:
    using RowModelDouble::RowModelDouble;
    using RowModelDouble::setData;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Q_INVOKABLE void applyNewEnabled();
    Q_INVOKABLE void resetNewEnabled();
    Q_INVOKABLE void tokenSearch(TSInfo::WalletTypeE parentType, TSInfo::CustomizableCurrencyTypeE customType,
                                 QString contractAddress)
    {
        record(QStringLiteral("tokenSearch"), {int(parentType), int(customType), contractAddress});
    }
    Q_INVOKABLE void answerTokenSearch(int err, int parentType, int customType, const QVariantList& tokenData)
    {
        emit tokenSearchFilled(TSInfo::ErrorCodeE(err), TSInfo::WalletTypeE(parentType),
                               TSInfo::CustomizableCurrencyTypeE(customType), tokenData);
    }
    Q_INVOKABLE TSInfo::ErrorCodeE addCustomCurrency(TSInfo::WalletTypeE parentType,
                                                     TSInfo::CustomizableCurrencyTypeE customType, QString name,
                                                     QString shortName, QString address, int decimalPlaces);
    Q_INVOKABLE TSInfo::ErrorCodeE changeCustomCurrency(TSInfo::WalletTypeE walletType, QString name,
                                                        QString shortName, QString address, int decimalPlaces);
    Q_INVOKABLE TSInfo::ErrorCodeE removeCustomCurrency(TSInfo::WalletTypeE walletType);

    // --- The offers popup's fetch after a failure (recorded) ---
    Q_INVOKABLE void refreshExchangeInfo(int walletType)
    {
        record(QStringLiteral("refreshExchangeInfo"), {walletType});
    }

signals:
    void tokenSearchFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE parentType,
                           TSInfo::CustomizableCurrencyTypeE customType, QVariantList tokenData);

private:
    TSInfo::ErrorCodeE answerOf(const QString& call) const;
    void updateChildrenNewEnabled();
    QVariantMap answers_;
};

// --- The WalletConnect popup ---

// TSWalletConnect: every call of the popup recorded. addressValid takes a
// text of the pairing link's form ("wc:" topic "@" version "?" key=value
// pairs joined by "&", version 1 or 2); connectTo answers `connectAnswer`
// and, for such a text, sets `version` from it, which protocolVersion
// reads. The tests raise the real class's signals; the data arguments are
// variants, so that a test hands texts where the real class hands bytes.
class WalletConnectDouble : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(bool connectAnswer MEMBER connectAnswer_)
    Q_PROPERTY(int version MEMBER version_)
    // Set, a signature or signed transaction is held back as the real back
    // end holds back one of another account: the reply answers false after
    // sessionError with this text.
    Q_PROPERTY(QString withheldReason MEMBER withheldReason_)
    // The requests the back end answered itself (their session ended), as
    // "<sessionId> <topic>": requestOpen is false for them.
    Q_PROPERTY(QStringList closedRequests MEMBER closedRequests_)
    // The lock screen's state, as the shell sets it.
    Q_PROPERTY(bool locked MEMBER locked_)

public:
    using CallRecorder::CallRecorder;
    // Recorded: the shell checks links from outside through it.
    Q_INVOKABLE bool addressValid(const QString& address);
    Q_INVOKABLE bool connectTo(const QString& address);
    Q_INVOKABLE void endSession() { record(QStringLiteral("endSession")); }
    Q_INVOKABLE void deviceRemoved() { record(QStringLiteral("deviceRemoved")); }
    Q_INVOKABLE bool declineLink(const QString& address)
    {
        record(QStringLiteral("declineLink"), {address});
        return true;
    }
    Q_INVOKABLE int protocolVersion() const { return version_; }
    Q_INVOKABLE void sessionProposeReply(const QVariant& sessionId, const QString& topic, bool confirmed,
                                         const QVariantMap& requiredNS, const QVariantMap& optionalNS)
    {
        record(QStringLiteral("sessionProposeReply"), {sessionId, topic, confirmed, requiredNS, optionalNS});
    }
    Q_INVOKABLE bool signDataReply(const QVariant& sessionId, const QString& topic, int currency,
                                   const QVariant& signature)
    {
        record(QStringLiteral("signDataReply"), {sessionId, topic, currency, signature});
        return released(signature);
    }
    Q_INVOKABLE bool generateTransactionReply(const QVariant& sessionId, const QString& topic, int currency,
                                              const QVariant& txData, bool sendAfter)
    {
        record(QStringLiteral("generateTransactionReply"), {sessionId, topic, currency, txData, sendAfter});
        return released(txData);
    }
    Q_INVOKABLE bool signingFailed(const QVariant& sessionId, const QString& topic, int status)
    {
        record(QStringLiteral("signingFailed"), {sessionId, topic, status});
        return true;
    }
    Q_INVOKABLE bool requestOpen(const QVariant& sessionId, const QString& topic) const
    {
        return !closedRequests_.contains(sessionId.toString() + QLatin1Char(' ') + topic);
    }

signals:
    void sessionError(const QString& reason);
    void connectionStateChanged(int state);
    void sessionProposeRequest(const QVariant& sessionId, const QString& topic, const QString& name,
                               const QString& url, const QStringList& icons, const QVariantMap& requiredNS,
                               const QVariantMap& optionalNS);
    void signDataRequest(const QVariant& sessionId, const QString& topic, int currency, const QString& walletId,
                         const QVariant& toSign, int dataType, int messageStatus, const QString& message);
    void generateTransactionRequest(const QVariant& sessionId, const QString& topic, int currency,
                                    const QString& walletId, bool sendAfter);
    void transactionSent(int err, int walletType, const QVariant& txData, const QString& shown);
    void requestClosed(const QVariant& sessionId, const QString& topic);
    void requestRefused(const QVariant& sessionId, const QString& topic, const QString& reason);
    void siteCheckState(int state, const QString& url);

private:
    // A refusal (no bytes) always goes.
    bool released(const QVariant& bytes)
    {
        const bool empty = bytes.isNull() || bytes.toByteArray().isEmpty();
        if (withheldReason_.isEmpty() || empty)
            return true;
        emit sessionError(withheldReason_);
        return false;
    }

    bool connectAnswer_ = true;
    int version_ = -1;
    QString withheldReason_;
    QStringList closedRequests_;
    bool locked_ = false;
};
