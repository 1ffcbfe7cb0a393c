#pragma once
// The interface's application object: what the screens need and no model
// holds. Links handed in from outside, the clipboard, the caps-lock state,
// the inactivity lock, the writable folder, camera permission, the colours
// of tokens, address checks through the gateway, 256-bit arithmetic on
// amounts (TSApplicationAmounts.cpp) and the header's network status
// (TSApplicationNetwork.cpp). The QML module knows the one instance as the
// singleton TSApplication.
//
// It lives on the interface thread; only the network-status handler runs on
// the threads that report outcomes, under its own lock.

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QKeySequence>
#include <QNetworkReply>
#include <QObject>
#include <QPrinter>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>

#include <qrencode.h>

#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"

class QApplication;
class QClipboard;
class QQmlApplicationEngine;
class QTimer;
class TSCurrencies;
class TSCustomNetworks;
class TSDevices;
class TSLib;
class TSNativeEventFilter;
class TSSettings;

class TSApplication : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString clipboard READ clipboard WRITE setClipboard NOTIFY clipboardChanged FINAL)
    Q_PROPERTY(QVariant availableBackups READ availableBackups NOTIFY availableBackupsChanged FINAL)
    Q_PROPERTY(bool isRelease READ isRelease CONSTANT FINAL)
    Q_PROPERTY(QString writableLocation READ writableLocation NOTIFY writableLocationChanged FINAL)
    Q_PROPERTY(TSInfo::NetworkStatusE networkStatus READ networkStatus NOTIFY networkStatusChanged FINAL)
    Q_PROPERTY(QVariantList failedCurrencies READ failedCurrencies NOTIFY failedCurrenciesChanged FINAL)
    Q_PROPERTY(QString versionNumber READ versionNumber CONSTANT FINAL)
    Q_PROPERTY(bool capsEnabled READ capsEnabled NOTIFY capsEnabledChanged FINAL)
    Q_PROPERTY(QString openedLinkUrl READ openedLinkUrl WRITE setOpenedLinkUrl NOTIFY openedLinkUrlChanged FINAL)
    Q_PROPERTY(TSInfo::OSTypeE currentOS READ currentOS CONSTANT FINAL)

public:
    // Nothing is owned but the native filter. `root` is the composition
    // root; the engine (may be null) only takes the image providers and the
    // application only the native filter. The currency model may be null:
    // the network outcomes then go nowhere but the header.
    TSApplication(TSLib* lib, QApplication* application, QQmlApplicationEngine* engine, TSSettings* settings,
                  TSDevices* devices, TSCurrencies* currencies, TSCustomNetworks* customNetworks, QObject* root,
                  QObject* parent = nullptr);
    ~TSApplication() override;

    // Property readers and writers.
    QString clipboard() const;
    void setClipboard(const QString& text);
    QVariant availableBackups() const;
    bool isRelease() const { return true; }
    QString writableLocation();
    TSInfo::NetworkStatusE networkStatus() const;
    QVariantList failedCurrencies() const;
    QString versionNumber() const;
    QString openedLinkUrl() const { return openedLinkUrl_; }
    void setOpenedLinkUrl(const QString& url);
    TSInfo::OSTypeE currentOS() const { return TSInfo::OST_Linux; }

    // Called once by the composition root when the main window exists, with
    // the link of the command line (may be empty).
    void appLoaded(QByteArray url);

    // The time against which the network outcomes age, in milliseconds of a
    // monotonic clock; tests set their own before any outcome arrives.
    void setNetworkClock(std::function<qint64()> clock);

    // Small services.
    Q_INVOKABLE void wipe(QVariant value) const;
    Q_INVOKABLE QString shortcutName(QKeySequence::StandardKey shortcut) const;
    Q_INVOKABLE TSInfo::BaseTypeE baseType(TSInfo::WalletTypeE x) const;
    Q_INVOKABLE TSInfo::WalletTypeE parentType(TSInfo::WalletTypeE x) const;
    Q_INVOKABLE bool isInputValid(TSInfo::WalletTypeE walletType, TSInfo::InputTypeE type, QString input) const;
    Q_INVOKABLE TSInfo::AddressTypeE addressType(uchar device, TSInfo::WalletTypeE walletType, QString address) const;
    Q_INVOKABLE QString addressToType(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                      TSInfo::AddressTypeE newType, QString extraData) const;
    Q_INVOKABLE QString cachedMapping(QString token, QStringList available);
    Q_INVOKABLE void terminateCurrentAction() const;
    Q_INVOKABLE QString amountToString(TSAmount amount, int base) const;
    Q_INVOKABLE void suspendInactiveTimeout(bool suspend);
    Q_INVOKABLE bool isMobile() const { return false; }
    Q_INVOKABLE void keepAppAlive(bool) const {}
    Q_INVOKABLE void getNewWritableLocation();
    Q_INVOKABLE bool capsEnabled() const { return caps_; }
    Q_INVOKABLE void refreshCaps();
    Q_INVOKABLE void fakeEvent() const {}
    Q_INVOKABLE Qt::KeyboardModifiers keyboardModifiers() const;
    Q_INVOKABLE void requestCameraPermision();
    Q_INVOKABLE QVariantMap safeAreaMargins() const;

    // Amount arithmetic (TSApplicationAmounts.cpp).
    Q_INVOKABLE TSAmount add256(TSAmount left, TSAmount right) const;
    Q_INVOKABLE TSAmount add256(TSAmount left, qulonglong right) const;
    Q_INVOKABLE TSAmount sub256(TSAmount left, TSAmount right) const;
    Q_INVOKABLE TSAmount sub256(TSAmount left, qulonglong right) const;
    Q_INVOKABLE TSAmount mul256(TSAmount left, TSAmount right) const;
    Q_INVOKABLE TSAmount mul256(TSAmount left, qulonglong right) const;
    Q_INVOKABLE TSAmount div256(TSAmount left, TSAmount right) const;
    Q_INVOKABLE TSAmount div256(TSAmount left, qulonglong right) const;
    Q_INVOKABLE int compare256(TSAmount left, TSAmount right) const;
    Q_INVOKABLE int compare256(TSAmount left, qulonglong right) const;
    Q_INVOKABLE TSAmount min256(TSAmount left, TSAmount right) const;
    Q_INVOKABLE TSAmount max256(TSAmount left, TSAmount right) const;
    Q_INVOKABLE TSAmount abs256(TSAmount val) const;
    Q_INVOKABLE bool isNegative256(TSAmount value) const;
    Q_INVOKABLE bool isValidAmount(TSAmount value) const;

    // --- QR codes, gradients and the image stores (TSApplicationImages.cpp) ---
    // The QR code of the text under "image://qr/<idx>", idx 0 to 50; false
    // when nothing was stored.
    Q_INVOKABLE bool makeQRCode(QString text, QColor fgColor, int idx);
    Q_INVOKABLE bool makeQRCode(QString text, QColor fgColor);
    Q_INVOKABLE bool makeQRCode(QString text);
    Q_INVOKABLE bool makeGradient(int width, int height, double rotation, QString fromCol, QString toCol, bool dithered,
                                  QString id);
    // The QR part writer: the data as parts of `type`, one image each in
    // `store` ("0", "1", ...), or as the one-part file form in `fileForm`.
    // The caller holds the lock of the store it passes.
    int generateBackupParts(const QByteArray& data, QHash<QString, QImage>& store, unsigned int type,
                            QByteArray* fileForm = nullptr);
    QImage QRCodetoQImage(QRcode* code, const QColor& colour) const;

    // --- Backups, restore, files and printing (TSApplicationBackups.cpp) ---
    // The device commands go through the gateway and answer with
    // backupDataFinished, restoreDataFinished, formatSDCardFinished,
    // availableBackupsDone and backupsErased. A card backup carries `name`;
    // a host backup comes back as QR pages under "image://backup/<i>".
    Q_INVOKABLE void backup(uchar device, TSInfo::BackupTypeE type, QString name) const;
    Q_INVOKABLE void backup(uchar device, TSInfo::BackupTypeE type) const;
    Q_INVOKABLE void restore(uchar device, TSInfo::BackupTypeE type, QByteArray backupData) const;
    Q_INVOKABLE void restoreFromSD(uchar device, QString fileName) const;
    Q_INVOKABLE void formatSDCard(uchar device) const;
    Q_INVOKABLE void eraseBackups(uchar device, QVariantList fileNames) const;
    Q_INVOKABLE void rescanBackups(uchar device) const;
    // {"name", "time", "fileName"} of one backup file name on the card.
    Q_INVOKABLE QVariantMap backupNameToInfo(QString bkpName) const;
    // Printing: one image per page, each scaled to the page's width at its
    // top, with margins of at least 10 mm; the user chooses the pages.
    Q_INVOKABLE bool printerAvailable() const;
    Q_INVOKABLE void print(QVariant image) const;
    Q_INVOKABLE void clearImageArray();
    Q_INVOKABLE void appendToImageArray(QVariant image);
    Q_INVOKABLE void printImageArray() const;
    // Files named by URL text ("file:", and for reading "qrc:"); a plain
    // path names no file.
    Q_INVOKABLE bool writeToFile(QString file, QByteArray data) const;
    Q_INVOKABLE QByteArray readFromFile(QString file) const;
    Q_INVOKABLE void selectAndWriteToFiles(QVariantMap files) const;
    Q_INVOKABLE QByteArray imageToFileData(QVariant image, QString format) const;
    Q_INVOKABLE QByteArray stringToArray(QString text, TSInfo::TextEncodingTypeE encoding) const;
    Q_INVOKABLE QString arrayToString(QByteArray array, TSInfo::TextEncodingTypeE encoding) const;

    // What the user chose in the print dialog.
    struct PrintChoice {
        bool accepted = false;
        QPrinter::PrintRange range = QPrinter::AllPages;
        int fromPage = 0;  // of a page range; 0 for none
        int toPage = 0;    // of a page range; 0: to the last page
    };
    // The print dialog: shown for `printer` with the pages `firstPage` to
    // `lastPage` to choose from (preset on the printer); it may change the
    // printer's output and page layout. Tests put their own in place of the
    // platform's dialog (an empty function restores it); interface thread.
    using PrintDialog = std::function<PrintChoice(QPrinter& printer, int firstPage, int lastPage)>;
    static void setPrintDialog(PrintDialog dialog);

signals:
    void clipboardChanged();
    void availableBackupsChanged();
    void firmwareUpdated(TSInfo::ErrorCodeE err, uchar device);
    void updateChecked(TSInfo::ErrorCodeE err, QString updatePath, QString component, QVariantMap version,
                       QStringList releaseNotes);
    void alert(TSInfo::UpdateCodeE updateCode, uint severity, QString message, QDateTime date);
    void backupDataFinished(TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type, int numImages);
    void restoreDataFinished(TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type);
    void formatSDCardFinished(TSInfo::ErrorCodeE err, uchar device);
    void downloadFinished(QNetworkReply::NetworkError err);
    void updateError(TSInfo::ErrorCodeE err);
    void availableBackupsDone(TSInfo::ErrorCodeE err, uchar device);
    void backupsErased(TSInfo::ErrorCodeE err, uchar device, QVariantMap results);
    void networkStatusChanged();
    void failedCurrenciesChanged();
    void writableLocationChanged();
    void capsEnabledChanged();
    void openedLinkUrlChanged();
    void downloadPart(qlonglong received, qlonglong total);
    void mobileQrFinished(TSInfo::ErrorCodeE err, int numImages);
    void deviceDataFinished(TSInfo::ErrorCodeE err, QByteArray data);
    void deviceDataImported(TSInfo::ErrorCodeE err);
    void appInactiveTimeout();
    void cameraPermitted(bool permitted);
    void debugLogSubmitted(TSInfo::ErrorCodeE err, QString ticketId, bool testOnly);
    void selectAndWriteToFilesResult(QStringList files, bool success);

public slots:
    void onUrlOpened(QByteArray url);
    void onLanguageChanged();

private slots:
    // Network status (TSApplicationNetwork.cpp): runs on the reporting thread.
    void onNetworkStatus(TSInfo::NetworkStatusE status, TSInfo::ErrorCodeE errorCode, QString description,
                         TSInfo::WalletTypeE walletType);
    void onCapsLockPressed(bool isPressed);
    void onPowerResumed() {}
    void onSettingChanged(QString key, QVariant value);
    void onGlobalPinEntered(TSInfo::ErrorCodeE err, uchar device);

    // --- Backups, restore, files and printing (TSApplicationBackups.cpp) ---
    // Run on the gateway's worker threads.
    void onBackupData(TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type, QByteArray bkpData);
    void onRestoreData(TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type);

private:
    // Hands the engine (when there is one) the providers of the four image
    // stores and of the icons; the engine owns them from then on.
    void registerImageProviders();
    // The one routine of every link handed in.
    void openLink(const QByteArray& url);
    void onClipboardChanged(int mode);
    void onStillActive();
    void onWritableLocation(const QString& location);
    void onCurrentDeviceChanged(uchar newId);
    QString keepAliveReason() const;
    // Starts the countdown for `minutes` (restarting it), or stops it for 0.
    void restartInactivity(qint64 minutes);

    TSLib* lib_ = nullptr;
    QApplication* application_ = nullptr;
    QQmlApplicationEngine* engine_ = nullptr;
    TSSettings* settings_ = nullptr;
    TSDevices* devices_ = nullptr;
    TSCurrencies* currencies_ = nullptr;
    TSCustomNetworks* customNetworks_ = nullptr;
    QObject* root_ = nullptr;
    QClipboard* clipboard_ = nullptr;

    TSNativeEventFilter* filter_ = nullptr;

    QString cachedClipboard_;
    QString openedLinkUrl_;
    QString writableLocation_;
    std::atomic<uchar> writableLocationRequested_{0};
    bool caps_ = false;
    QTimer* inactivityTimer_ = nullptr;
    QHash<QString, QString> colourMapping_;
    qint64 colourIndex_ = 0;

    // --- Backups, restore, files and printing (TSApplicationBackups.cpp) ---
    // The backup-list and erase-result handlers, on the interface thread.
    void onAvailableBackups(TSInfo::ErrorCodeE err, uchar device, const QStringList& fileNames);
    void onBackupsErased(TSInfo::ErrorCodeE err, uchar device, const QVariantMap& results);
    void printImages(const QVariantList& images) const;
    // The backups on the card as the gateway last listed them, by file name
    // (everything shown of a backup is read from its file name). Interface
    // thread only.
    QStringList backupFiles_;
    // The images printImageArray prints.
    QVariantList printImages_;
    // Backup and restore handlers running now, which the destructor waits for.
    std::atomic<int> backupCalls_{0};

    // The pictures served to QML by the "backup", "qr", "gradients" and
    // "mobileQr" providers; each store's lock is held by its writers while
    // they change it and by its provider while it reads.
    QHash<QString, QImage> backupImages_;
    QRecursiveMutex backupImagesLock_;
    QHash<QString, QImage> qrImages_;
    QRecursiveMutex qrImagesLock_;
    QHash<QString, QImage> gradientImages_;
    QRecursiveMutex gradientImagesLock_;
    QHash<QString, QImage> mobileQrImages_;
    QRecursiveMutex mobileQrImagesLock_;

    // Network status: the outcomes of the last 60 seconds by the monotonic
    // time of their arrival, the currencies that failed among them, and the
    // status they give. One lock for the three.
    struct NetworkEvent {
        TSInfo::NetworkStatusE status = TSInfo::NS_OK;
        TSInfo::ErrorCodeE errorCode = TSInfo::EC_NO_ERROR;
        TSInfo::WalletTypeE walletType = TSInfo::WT_err_walletType;
    };
    mutable std::recursive_mutex networkLock_;
    TSInfo::NetworkStatusE networkStatus_ = TSInfo::NS_OK;
    std::multimap<qint64, NetworkEvent> networkLog_;
    std::map<quint32, quint32> failedCurrencies_;
    std::function<qint64()> networkClock_;
    // Handlers running now, which the destructor waits for.
    std::atomic<int> networkCalls_{0};
};
