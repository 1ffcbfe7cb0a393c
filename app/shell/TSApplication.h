#pragma once
// The interface's application object: what the screens need and no model
// holds. Links handed in from outside, the clipboard, the caps-lock state,
// the inactivity lock, the carets' rest, the writable folder, camera permission, the colours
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
#include <QJsonObject>
#include <QKeySequence>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QPrinter>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include <qrencode.h>

#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"
#include "app/shell/CallGate.h"
#include "app/shell/Gradient.h"
#include "app/shell/Shadows.h"
#include "app/shell/OwnedFolder.h"

class QApplication;
class QClipboard;
class QQmlEngine;
class QQuickWindow;
class QTimer;
class Downloader;
class TSCurrencies;
class TSCustomNetworks;
class TSDevices;
class TSLib;
class TSNativeEventFilter;
class TSSettings;

class TSApplication : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Provided by C++ backend")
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
    // Whether the build names an update server. Without one the library
    // answers every update and alert check with "service not available"
    // and asks nobody, so the interface starts none.
    Q_PROPERTY(bool updateServiceConfigured READ updateServiceConfigured CONSTANT FINAL)

public:
    // Nothing is owned but the native filter. `root` is the composition
    // root; the engine (may be null) only takes the image providers and the
    // application only the native filter. The currency model may be null:
    // the network outcomes then go nowhere but the header.
    TSApplication(TSLib* lib, QApplication* application, QQmlEngine* engine, TSSettings* settings,
                  TSDevices* devices, TSCurrencies* currencies, TSCustomNetworks* customNetworks, QObject* root,
                  QObject* parent = nullptr);
    ~TSApplication() override;

    // The text a link handed in (from the command line or a second start)
    // stands for; nothing for a link that is refused.
    static std::optional<QString> linkText(const QByteArray& url);
    // The device-data JSON object in plain JSON or in a one-part settings
    // file; an empty object for anything else.
    static QJsonObject deviceDataFromBytes(const QByteArray& data);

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
    static bool updateServiceConfigured();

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
    // The origin of an address a site gave, as the user is to read it: its
    // scheme and host (and the port it names), the host in its ASCII form
    // (IDNA), so that letters of another script cannot pass for those of a
    // known name. Empty when the address names no scheme and valid host.
    Q_INVOKABLE QString siteOrigin(QString address) const;
    // A text as the list proxies' searches read it with letter case aside
    // (SearchFolded), for a search the interface makes over its own copy.
    Q_INVOKABLE QString searchFolded(QString text) const;
    Q_INVOKABLE void suspendInactiveTimeout(bool suspend);
    Q_INVOKABLE bool isMobile() const { return false; }
    Q_INVOKABLE void keepAppAlive(bool) const {}
    Q_INVOKABLE void getNewWritableLocation();
    // Whether `url` names the log folder (writableLocation) or a folder below
    // it on the disk, after ".." and symbolic links; the interface hands a
    // folder to the file manager only then. Never asks for a folder.
    Q_INVOKABLE bool isOwnFolder(QString url) const;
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
    // The same, its corners rounded to `corner` pixels.
    Q_INVOKABLE bool makeGradient(int width, int height, double rotation, QString fromCol, QString toCol, bool dithered,
                                  QString id, double corner);
    // A popup's backdrop: `picture` (the screens behind it) blurred by
    // `radius` pixels, as the "image://backdrops/..." address that shows it;
    // empty for no picture.
    Q_INVOKABLE QString makeBackdrop(const QImage& picture, int radius);
    // The same from what `window` shows at this moment, read back from the
    // window itself at a quarter of its size; empty where nothing could be
    // read.
    Q_INVOKABLE QString makeWindowBackdrop(QQuickWindow* window, int radius);
    // The QR part writer: the data as parts of `type`, one image each in
    // `store` ("0", "1", ...), or as the one-part file form in `fileForm`.
    // The caller holds the lock of the store it passes.
    int generateBackupParts(const QByteArray& data, QHash<QString, QImage>& store, unsigned int type,
                            QByteArray* fileForm = nullptr);
    QImage QRCodetoQImage(QRcode* code, const QColor& colour) const;

    // --- Updates, firmware and the debug log (TSApplicationUpdates.cpp) ---
    // Loads the chosen firmware file (a URL text; empty: the library fetches
    // the firmware itself) and starts the device update; ends with
    // firmwareUpdated. One update at a time: another call while one runs
    // ends at once with EC_PREVIOUS_COMMAND_NOT_COMPLETED, and a chosen file
    // that cannot be read with EC_FILE_INVALID, starting nothing.
    Q_INVOKABLE void updateFirmware(uchar device, QString path);
    Q_INVOKABLE void updateFirmware(uchar device);
    // Asks the update server about a component; ends with updateChecked. An
    // empty version map is the installed one, an empty url the built-in
    // server.
    Q_INVOKABLE void updateCheck(TSInfo::UpdateCodeE updateCode, QVariantMap version, QString url) const;
    Q_INVOKABLE void updateCheck(TSInfo::UpdateCodeE updateCode, QVariantMap version) const;
    Q_INVOKABLE void updateCheck(TSInfo::UpdateCodeE updateCode) const;
    Q_INVOKABLE void updateCheck() const;
    // Asks for the server's alerts; each comes as an alert signal.
    Q_INVOKABLE void alertsCheck(TSInfo::UpdateCodeE updateCode, QVariantMap version) const;
    Q_INVOKABLE void alertsCheck(TSInfo::UpdateCodeE updateCode) const;
    Q_INVOKABLE void alertsCheck() const;
    // Downloads an installer, saves it in the temporary folder under its
    // name, checks its detached signature ("<uri>.sig") with the maker's
    // update key and only then opens it. Only https addresses of a Debian
    // package (".deb") are taken. Progress comes as downloadPart, the end as
    // downloadFinished and then updateError (EC_NO_ERROR once opened).
    Q_INVOKABLE void downloadUpdate(QString uri);
    Q_INVOKABLE void cancelUpdate();
    Q_INVOKABLE void debugLog(TSInfo::DebugLevelE level, QString message) const;
    // Sends the debug log with the ticket, or only checks the ticket (no
    // log); ends with debugLogSubmitted.
    Q_INVOKABLE void submitDebugLog(QString ticketId, QString description, bool onlyCheckTicket) const;
    // The debug level the program was started with, as the composition root
    // answers it (its invokable `int logLevel()`); DL_None without one.
    Q_INVOKABLE TSInfo::DebugLevelE logLevel() const;
    // What opens a verified installer: the desktop's handler for the file's
    // URL unless a test puts its own; true when the platform took it.
    void setInstallerOpener(std::function<bool(const QUrl&)> opener);
    // The update server's name of a component ("" for a code outside the
    // table), and the code of a name (UC_app for any other name).
    static QString updateComponent(TSInfo::UpdateCodeE updateCode);
    static TSInfo::UpdateCodeE updateCodeOf(const QString& component);

    // --- Device-data export and import (TSApplicationDeviceData.cpp) ---
    // Each starts a job on the global thread pool that ends with its signal:
    // the QR pages into the "mobileQr" store (mobileQrFinished), the bytes of
    // a ".tsrSettings" file (deviceDataFinished), the import of the chosen
    // kinds (deviceDataImported). dataType combines MobileDeviceDataTypeE bits.
    Q_INVOKABLE void generateMobileQR(TSInfo::MobileDeviceDataTypeE dataType);
    Q_INVOKABLE void generateDeviceData(TSInfo::MobileDeviceDataTypeE dataType);
    // The kinds present in a settings file or in scanned data; MDDT_error
    // when the bytes hold no JSON object or an empty one.
    Q_INVOKABLE TSInfo::MobileDeviceDataTypeE deviceDataType(QByteArray data) const;
    Q_INVOKABLE void importDeviceData(QByteArray data, TSInfo::MobileDeviceDataTypeE dataType, QString fileName,
                                      QString newPassword);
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
    // printImageArray answers whether pages went to the printer: false when
    // the list is empty, the dialog was cancelled, no page was chosen or the
    // printer could not be opened, so a backup is never reported printed
    // when it was not.
    Q_INVOKABLE bool printerAvailable() const;
    Q_INVOKABLE void print(QVariant image) const;
    Q_INVOKABLE void clearImageArray();
    Q_INVOKABLE void appendToImageArray(QVariant image);
    Q_INVOKABLE bool printImageArray() const;
    // Files named by URL text ("file:", and for reading "qrc:"); a plain
    // path names no file.
    Q_INVOKABLE bool writeToFile(QString file, QByteArray data) const;
    Q_INVOKABLE QByteArray readFromFile(QString file) const;
    // The user's pictures folder as a file URL text, where the QR import
    // dialog opens and saved backup pages start; the home folder when the
    // system names none.
    Q_INVOKABLE QString picturesFolder() const;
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
    // A service's good answer for `walletType`: its failures and delays
    // before it leave the window. Runs on the reporting thread.
    void onServiceAnswered(TSInfo::WalletTypeE walletType);
    void onCapsLockPressed(bool isPressed);
    void onPowerResumed() {}
    void onSettingChanged(QString key, QVariant value);
    void onGlobalPinEntered(TSInfo::ErrorCodeE err, uchar device);
    // --- Updates, firmware and the debug log ---
    void downloadAppDone(QNetworkReply::NetworkError error, QString address);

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
    QQmlEngine* engine_ = nullptr;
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
    // The carets stop blinking, lit, after kCaretRestMs without a key or a
    // click, as GTK desktops' do (gtk-cursor-blink-timeout): each blink
    // redraws the whole window, and a field left with the focus (the lock
    // screen's password, unattended) kept a software renderer at work twice
    // a second for nobody. The platform's flash time comes back at the next
    // key or click. Only with the application's events watched.
    static constexpr int kCaretRestMs = 10000;
    QTimer* caretRestTimer_ = nullptr;
    // The flash time the carets rest from; 0 while they blink.
    int restedFlashTime_ = 0;
    QHash<QString, QString> colourMapping_;
    qint64 colourIndex_ = 0;

    // --- Backups, restore, files and printing (TSApplicationBackups.cpp) ---
    // The backup-list and erase-result handlers, on the interface thread.
    void onAvailableBackups(TSInfo::ErrorCodeE err, uchar device, const QStringList& fileNames);
    void onBackupsErased(TSInfo::ErrorCodeE err, uchar device, const QVariantMap& results);
    bool printImages(const QVariantList& images) const;
    // The backups on the card as the gateway last listed them, by file name
    // (everything shown of a backup is read from its file name). Interface
    // thread only.
    QStringList backupFiles_;
    // The images printImageArray prints.
    QVariantList printImages_;

    // The pictures served to QML by the "backup", "qr", "gradients",
    // "backdrops" and "mobileQr" providers; each store's lock is held by its writers while
    // they change it and by its provider while it reads.
    QHash<QString, QImage> backupImages_;
    QRecursiveMutex backupImagesLock_;
    QHash<QString, QImage> qrImages_;
    QRecursiveMutex qrImagesLock_;
    GradientStore gradients_;
    BackdropStore backdrops_;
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
    // Fires when the window's first outcome leaves it (interface thread).
    QTimer* networkExpiry_ = nullptr;
    // What a count changed, announced once the lock is let go.
    struct NetworkChange {
        bool status = false;
        bool failed = false;
    };
    // Under networkLock_: drops the outcomes before cutOff, noting their
    // currencies in `changes`; counts the window into the status, the failed
    // currencies and each currency's outcomes, which the rows receive.
    using NetworkChanges = QMap<TSInfo::WalletTypeE, QList<std::pair<TSInfo::NetworkStatusE, TSInfo::ErrorCodeE>>>;
    void dropNetworkOutcomes(qint64 cutOff, NetworkChanges& changes);
    NetworkChange recountNetwork(NetworkChanges& changes);
    void emitNetworkChange(const NetworkChange& changed);
    // On the interface thread: the expiry's timeout, and its timing.
    void expireNetworkOutcomes();
    void armNetworkExpiry();
    friend struct TSApplicationTestAccess;
    // The library's reports that come on its threads (network outcomes,
    // backup and restore data) pass through this gate, which the destructor
    // closes before anything goes.
    std::shared_ptr<CallGate> reportGate_ = std::make_shared<CallGate>();

    // --- Updates, firmware and the debug log (TSApplicationUpdates.cpp) ---
    // Made and connected by the constructor; undone by the destructor.
    void setUpUpdates();
    void tearDownUpdates();
    void onFirmwareUpdated(TSInfo::ErrorCodeE err, uchar device);
    void onSignatureDone(QNetworkReply::NetworkError error);
    // Ends the installer path with `err`, removing a saved installer that
    // was not opened.
    void endInstaller(TSInfo::ErrorCodeE err);
    // The bytes of the last firmware file chosen; unchanged while its update
    // runs (firmwareRunning_), which the gateway's report ends.
    QByteArray firmwareBuffer_;
    bool firmwareRunning_ = false;
    Downloader* downloader_ = nullptr;
    // Where installers are saved; removed with its contents when the object
    // goes. The claim marks it as this live run's, so that a later start
    // removes it only once this run has ended without removing it.
    QTemporaryDir updateFolder_;
    ownedfolder::Claim updateFolderClaim_{updateFolder_.path()};
    std::function<bool(const QUrl&)> openInstaller_;
    // The installer download under way: its address, the name it is saved
    // under, and whether its signature is being fetched (the installer is
    // then saved at installerPath_).
    enum class InstallerStage { None, Installer, Signature };
    InstallerStage installerStage_ = InstallerStage::None;
    QUrl installerUrl_;
    QString installerName_;
    QString installerPath_;

    // --- Device-data export and import (TSApplicationDeviceData.cpp) ---
    // The device-data JSON of the chosen kinds; empty when bit 1 is asked
    // for and there is no device data.
    QJsonObject deviceDataObject(int dataType);
    // That object as compact JSON; empty bytes for an empty object.
    QByteArray deviceDataText(int dataType);
    // Runs `job` on the global pool, counted so that the destructor waits
    // for it; nothing runs once the object is going.
    void startDataJob(std::function<void()> job);
    // Runs `work` on this object's thread and waits for it. False, without
    // running it, when the object is going: the destructor cancels every
    // call still waiting, so a job never waits for a thread that waits for
    // the job.
    bool onOwnThread(const std::function<void()>& work);
    // Called first by the destructor: cancels the waiting calls and waits
    // for every job to end.
    void endDataJobs();
    // Whether the destructor has begun: a job then reports nothing.
    bool dataJobsEnding();
    struct OwnThreadCall;
    std::mutex dataJobsLock_;
    std::condition_variable dataJobsChanged_;
    int dataJobs_ = 0;
    bool dataJobsEnding_ = false;
    QList<std::shared_ptr<OwnThreadCall>> ownThreadCalls_;
};
