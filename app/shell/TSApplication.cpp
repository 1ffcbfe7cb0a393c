#include "app/shell/TSApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QStyleHints>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <chrono>
#include <climits>
#include <cmath>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSSortFilterProxies.h"
#include "app/shell/FolderGate.h"
#include "app/shell/TSNativeEventFilter.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr qsizetype kLongestLink = 4096;
const QString kInactivityKey = QStringLiteral("programSettings.inactivityTimeoutMinutes");

// Percent-decoding as Python's urllib.parse.unquote_to_bytes does it: "%"
// and two hexadecimal digits (either case) give that byte, anything else
// stays as it is.
QByteArray percentDecoded(const QByteArray& text)
{
    const auto hexValue = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == '%' && i + 2 < text.size()) {
            const int high = hexValue(text.at(i + 1));
            const int low = hexValue(text.at(i + 2));
            if (high >= 0 && low >= 0) {
                bytes.append(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        bytes.append(text.at(i));
    }
    return bytes;
}

// The cache folder, made when it is missing; empty when it cannot be made.
QString cacheFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (path.isEmpty() || !QDir().mkpath(path))
        return QString();
    return path;
}

// The countdown's length: whole minutes, at most what a timer holds; none
// for 0 and for a negative setting.
qint64 clampedMinutes(qint64 minutes)
{
    return std::clamp<qint64>(minutes, 0, INT_MAX / 60000);
}

}  // namespace

TSApplication::TSApplication(TSLib* lib, QApplication* application, QQmlEngine* engine,
                             TSSettings* settings, TSDevices* devices, TSCurrencies* currencies,
                             TSCustomNetworks* customNetworks, QObject* root, QObject* parent)
    : QObject(parent),
      lib_(lib),
      application_(application),
      engine_(engine),
      settings_(settings),
      devices_(devices),
      currencies_(currencies),
      customNetworks_(customNetworks),
      root_(root),
      networkClock_([] {
          return std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      })
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        clipboard_ = QGuiApplication::clipboard();

    inactivityTimer_ = new QTimer(this);
    inactivityTimer_->setObjectName(QStringLiteral("inactivityTimer"));
    inactivityTimer_->setSingleShot(true);
    networkExpiry_ = new QTimer(this);
    networkExpiry_->setObjectName(QStringLiteral("networkExpiry"));
    networkExpiry_->setSingleShot(true);
    connect(networkExpiry_, &QTimer::timeout, this, &TSApplication::expireNetworkOutcomes);

    if (lib_) {
        connect(lib_, &TSLib::updateChecked, this, &TSApplication::updateChecked);
        connect(lib_, &TSLib::formatSDCardFinished, this, &TSApplication::formatSDCardFinished);
        connect(
            lib_, &TSLib::networkStatus, this,
            [this, gate = reportGate_](TSInfo::NetworkStatusE status, TSInfo::ErrorCodeE errorCode,
                                       QString description, TSInfo::WalletTypeE walletType) {
                gate->pass([&] { onNetworkStatus(status, errorCode, description, walletType); });
            },
            Qt::DirectConnection);
        connect(
            lib_, &TSLib::serviceAnswered, this,
            [this, gate = reportGate_](TSInfo::WalletTypeE walletType) {
                gate->pass([&] { onServiceAnswered(walletType); });
            },
            Qt::DirectConnection);
    }
    if (clipboard_)
        connect(clipboard_, &QClipboard::changed, this,
                [this](QClipboard::Mode mode) { onClipboardChanged(mode); });
    connect(inactivityTimer_, &QTimer::timeout, this, &TSApplication::appInactiveTimeout);

    registerImageProviders();

    filter_ = new TSNativeEventFilter(this);
    if (application_)
        application_->installEventFilter(filter_);
    caps_ = filter_->capsEnabled();
    connect(filter_, &TSNativeEventFilter::updateChecked, this, &TSApplication::updateChecked);
    connect(filter_, &TSNativeEventFilter::updateDownloadPart, this, &TSApplication::downloadPart);
    connect(filter_, &TSNativeEventFilter::capsPressed, this, &TSApplication::onCapsLockPressed,
            Qt::DirectConnection);
    connect(filter_, &TSNativeEventFilter::powerResumed, this, &TSApplication::onPowerResumed);
    connect(filter_, &TSNativeEventFilter::urlOpened, this, &TSApplication::onUrlOpened);
    connect(filter_, &TSNativeEventFilter::selectAndWriteToFilesResult, this,
            &TSApplication::selectAndWriteToFilesResult);
    connect(filter_, &TSNativeEventFilter::appStillActive, this, &TSApplication::onStillActive);
    if (application_) {
        caretRestTimer_ = new QTimer(this);
        caretRestTimer_->setObjectName(QStringLiteral("caretRestTimer"));
        caretRestTimer_->setSingleShot(true);
        connect(caretRestTimer_, &QTimer::timeout, this, [this] {
            QStyleHints* hints = QGuiApplication::styleHints();
            if (hints->cursorFlashTime() == 0)
                return;
            restedFlashTime_ = hints->cursorFlashTime();
            hints->setCursorFlashTime(0);
        });
        caretRestTimer_->start(kCaretRestMs);
    }
    // Queued even on this thread: reading the property may ask the filter,
    // and a reader must not see the change signal from inside its read.
    connect(filter_, &TSNativeEventFilter::writableLocation, this, &TSApplication::onWritableLocation,
            Qt::QueuedConnection);

    const QString cache = cacheFolder();
    if (!cache.isEmpty())
        writableLocation_ = QUrl::fromLocalFile(cache).toString();

    if (settings_)
        connect(settings_, &TSSettings::settingChanged, this, &TSApplication::onSettingChanged);
    if (lib_) {
        connect(lib_, &TSLib::globalPinEntered, this, &TSApplication::onGlobalPinEntered);
        connect(lib_, &TSLib::debugLogSubmitted, this, &TSApplication::debugLogSubmitted);
        connect(lib_, &TSLib::currentDeviceChanged, this, &TSApplication::onCurrentDeviceChanged);
    }

    // --- Updates, firmware and the debug log: the downloader and the
    // gateway's firmware and alert reports (TSApplicationUpdates.cpp).
    setUpUpdates();
    // --- Backups, restore, files and printing ---
    // A host backup's pages are made on the worker that read it; the list
    // and the erase results come to the interface thread.
    if (lib_) {
        connect(
            lib_, &TSLib::backupData, this,
            [this, gate = reportGate_](TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type,
                                       QByteArray bkpData) {
                gate->pass([&] { onBackupData(err, device, type, bkpData); });
            },
            Qt::DirectConnection);
        connect(
            lib_, &TSLib::restoreData, this,
            [this, gate = reportGate_](TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type) {
                gate->pass([&] { onRestoreData(err, device, type); });
            },
            Qt::DirectConnection);
        connect(lib_, &TSLib::availableBackups, this,
                [this](TSInfo::ErrorCodeE err, uchar device, QList<TSLib::bkpInfoS> backups) {
                    QStringList fileNames;
                    fileNames.reserve(backups.size());
                    for (const TSLib::bkpInfoS& backup : backups)
                        fileNames.append(backup.fileName);
                    onAvailableBackups(err, device, fileNames);
                });
        connect(lib_, &TSLib::backupsErased, this,
                [this](TSInfo::ErrorCodeE err, uchar device, QHash<QString, TSInfo::FileOperationResultE> results) {
                    QVariantMap map;
                    for (auto it = results.cbegin(); it != results.cend(); ++it)
                        map.insert(it.key(), static_cast<int>(it.value()));
                    onBackupsErased(err, device, map);
                });
    }
}

TSApplication::~TSApplication()
{
    // Device-data jobs use the models and the "mobileQr" store to their end.
    endDataJobs();
    if (lib_) {
        disconnect(lib_, &TSLib::globalPinEntered, this, nullptr);
        disconnect(lib_, &TSLib::updateChecked, this, nullptr);
        disconnect(lib_, &TSLib::networkStatus, this, nullptr);
        disconnect(lib_, &TSLib::serviceAnswered, this, nullptr);
        // --- Backups, restore, files and printing ---
        disconnect(lib_, &TSLib::backupData, this, nullptr);
        disconnect(lib_, &TSLib::restoreData, this, nullptr);
    }
    if (settings_)
        disconnect(settings_, &TSSettings::settingChanged, this, nullptr);
    // A worker may be reporting right now, or about to call in through a
    // connection it chose before the disconnection: the first finishes with
    // this object before anything of it goes, the second finds the gate shut.
    reportGate_->close();
    // --- Updates: the downloader stops unheard.
    tearDownUpdates();
    // --- Backups, restore, files and printing ---
    disconnect(filter_, nullptr, this, nullptr);
    filter_->cancelUpdate();
    delete filter_;
    filter_ = nullptr;
}

QString TSApplication::clipboard() const
{
    return clipboard_ ? clipboard_->text() : QString();
}

void TSApplication::setClipboard(const QString& text)
{
    if (clipboard_ && clipboard_->text() != text)
        clipboard_->setText(text);
}

void TSApplication::onClipboardChanged(int mode)
{
    if (mode != QClipboard::Clipboard || !clipboard_)
        return;
    const QString text = clipboard_->text();
    if (text == cachedClipboard_)
        return;
    cachedClipboard_ = text;
    emit clipboardChanged();
}

QString TSApplication::writableLocation()
{
    if (writableLocation_.isEmpty() && writableLocationRequested_.exchange(1) == 0)
        filter_->getWritableLocation(settings_, false);
    return writableLocation_;
}

void TSApplication::getNewWritableLocation()
{
    filter_->getWritableLocation(settings_, true);
}

bool TSApplication::isOwnFolder(QString url) const
{
    // The member, not the property's reader: an empty location stays empty
    // here instead of bringing up the folder dialog.
    return foldergate::isSameOrBelow(writableLocation_, url);
}

void TSApplication::onWritableLocation(const QString& location)
{
    writableLocationRequested_.exchange(1);
    if (location == writableLocation_)
        return;
    writableLocation_ = location;
    emit writableLocationChanged();
}

QString TSApplication::versionNumber() const
{
    return QStringLiteral(TS_PROGRAM_VERSION);
}

void TSApplication::setOpenedLinkUrl(const QString& url)
{
    openedLinkUrl_ = url;
    emit openedLinkUrlChanged();
}

void TSApplication::appLoaded(QByteArray url)
{
    filter_->startListening();
    openLink(url);
}

void TSApplication::onUrlOpened(QByteArray url)
{
    openLink(url);
}

std::optional<QString> TSApplication::linkText(const QByteArray& url)
{
    if (url.size() > kLongestLink)
        return std::nullopt;
    // The bytes are weighed as they are handed in and again as decoded:
    // "%00" or "%C2%85" is what those bytes are.
    const auto allowed = [](const QByteArray& bytes) {
        return std::all_of(bytes.begin(), bytes.end(), [](char c) {
            const auto byte = static_cast<uchar>(c);
            return byte >= 0x09 && byte <= 0x7F;
        });
    };
    const QByteArray decoded = percentDecoded(url);
    if (!allowed(url) || !allowed(decoded))
        return std::nullopt;
    // ASCII alone from here on.
    QString text = QString::fromLatin1(decoded);
    static const QString prefix = QStringLiteral("tessaro://");
    if (text.startsWith(prefix, Qt::CaseSensitive))
        text.remove(0, prefix.size());
    return text;
}

void TSApplication::openLink(const QByteArray& url)
{
    const std::optional<QString> read = linkText(url);
    if (!read)
        return;
    const QString text = *read;
    openedLinkUrl_ = text;
    // The query and fragment stay out of the log, which goes with bug
    // reports: a WalletConnect pairing link carries the session's key there.
    // A start without a link hands in an empty one, which is not logged.
    if (!text.isEmpty()) {
        qsizetype end = text.size();
        for (const QChar stop : {QLatin1Char('?'), QLatin1Char('#')}) {
            const qsizetype at = text.indexOf(stop);
            if (at >= 0)
                end = std::min(end, at);
        }
        debugLog(TSInfo::DL_Info, QStringLiteral("Link opened: ") + text.left(end));
    }
    emit openedLinkUrlChanged();
}

void TSApplication::onLanguageChanged()
{
    if (lib_ && lib_->currentDevice() != 255)
        TSNativeEventFilter::updateKeepAlive(keepAliveReason());
}

QString TSApplication::keepAliveReason() const
{
    return tr("Keeping your crypto fresh and your quorle in sync");
}

void TSApplication::onCurrentDeviceChanged(uchar newId)
{
    if (newId == 255) {
        TSNativeEventFilter::stopKeepAlive();
        backupFiles_.clear();
        return;
    }
    TSNativeEventFilter::startKeepAlive(keepAliveReason());
    lib_->AvailableBackups(newId);
}

void TSApplication::onCapsLockPressed(bool isPressed)
{
    if (isPressed == caps_)
        return;
    caps_ = isPressed;
    emit capsEnabledChanged();
}

void TSApplication::refreshCaps()
{
    onCapsLockPressed(filter_->capsEnabled());
}

void TSApplication::restartInactivity(qint64 minutes)
{
    minutes = clampedMinutes(minutes);
    if (minutes == 0) {
        inactivityTimer_->stop();
        return;
    }
    inactivityTimer_->start(static_cast<int>(minutes * 60000));
}

void TSApplication::onGlobalPinEntered(TSInfo::ErrorCodeE err, uchar)
{
    if (err != TSInfo::EC_NO_ERROR || !settings_)
        return;
    restartInactivity(settings_->inactivityTimeoutMinutes());
}

void TSApplication::onSettingChanged(QString key, QVariant value)
{
    if (key.compare(kInactivityKey, Qt::CaseInsensitive) != 0)
        return;
    const double minutes = std::trunc(value.toDouble());
    // NaN and values beyond any timer read as what they are nearest to.
    restartInactivity(std::isnan(minutes) ? 0 : static_cast<qint64>(std::clamp(minutes, -1.0, 1e9)));
}

void TSApplication::onStillActive()
{
    if (inactivityTimer_->isActive())
        inactivityTimer_->start();
    if (caretRestTimer_) {
        if (restedFlashTime_ != 0) {
            QGuiApplication::styleHints()->setCursorFlashTime(restedFlashTime_);
            restedFlashTime_ = 0;
        }
        caretRestTimer_->start(kCaretRestMs);
    }
}

void TSApplication::suspendInactiveTimeout(bool suspend)
{
    if (suspend) {
        inactivityTimer_->stop();
        return;
    }
    if (settings_ && clampedMinutes(settings_->inactivityTimeoutMinutes()) != 0)
        restartInactivity(settings_->inactivityTimeoutMinutes());
}

void TSApplication::requestCameraPermision()
{
    switch (TSPermissions::camera()) {
    case TSPermissions::Status::Granted: emit cameraPermitted(true); break;
    case TSPermissions::Status::Denied: emit cameraPermitted(false); break;
    case TSPermissions::Status::Undetermined:
        TSPermissions::requestCamera(this, [this] { requestCameraPermision(); });
        break;
    }
}

QString TSApplication::cachedMapping(QString token, QStringList available)
{
    const auto found = colourMapping_.constFind(token);
    if (found != colourMapping_.constEnd())
        return found.value();
    if (available.isEmpty())
        return QString();
    const qint64 index = colourIndex_ % available.size();
    const QString colour = available.at(index);
    colourMapping_.insert(token, colour);
    colourIndex_ = index + 1;
    return colour;
}

void TSApplication::wipe(QVariant value) const
{
    if (value.typeId() != QMetaType::QString)
        return;
    // The variant's text shares its storage with every holder of the same
    // string. Only storage that the heap owns is written: a literal or a
    // text over someone else's bytes (no header) may be read-only memory,
    // and is not ours to change.
    QString text = value.toString();
    QString::DataPointer& storage = text.data_ptr();
    if (!storage.d_ptr() || storage.size == 0)
        return;
    std::fill_n(storage.data(), storage.size, u'\0');
}

QString TSApplication::siteOrigin(QString address) const
{
    const QUrl url(address, QUrl::TolerantMode);
    // EncodeUnicode gives the host in its ACE ("xn--") form whatever its
    // top-level domain; a host the IDNA rules refuse comes back empty.
    const QString host = url.host(QUrl::EncodeUnicode);
    if (!url.isValid() || url.scheme().isEmpty() || host.isEmpty())
        return QString();
    QString origin = url.scheme() + QStringLiteral("://") +
                     (host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host);
    if (url.port() != -1)
        origin += QLatin1Char(':') + QString::number(url.port());
    return origin;
}

QString TSApplication::searchFolded(QString text) const
{
    return SearchFolded(std::move(text));
}

QString TSApplication::shortcutName(QKeySequence::StandardKey shortcut) const
{
    return QKeySequence(shortcut).toString(QKeySequence::NativeText);
}

TSInfo::BaseTypeE TSApplication::baseType(TSInfo::WalletTypeE x) const
{
    return static_cast<TSInfo::BaseTypeE>(static_cast<quint32>(TSTools::BaseType(FoundationType(x))));
}

TSInfo::WalletTypeE TSApplication::parentType(TSInfo::WalletTypeE x) const
{
    return static_cast<TSInfo::WalletTypeE>(static_cast<quint32>(TSTools::ParentType(FoundationType(x))));
}

bool TSApplication::isInputValid(TSInfo::WalletTypeE walletType, TSInfo::InputTypeE type, QString input) const
{
    return lib_ && lib_->IsInputValid(lib_->currentDevice(), walletType, type, input) == TSInfo::EC_NO_ERROR;
}

TSInfo::AddressTypeE TSApplication::addressType(uchar device, TSInfo::WalletTypeE walletType, QString address) const
{
    return lib_ ? lib_->AddressType(device, walletType, address) : TSInfo::AT_errType;
}

QString TSApplication::addressToType(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                     TSInfo::AddressTypeE newType, QString extraData) const
{
    return lib_ ? lib_->AddressToType(device, walletType, sourcePublicID, newType, extraData) : QString();
}

void TSApplication::terminateCurrentAction() const
{
    if (lib_)
        lib_->TerminateCurrentAction(lib_->currentDevice());
}

QString TSApplication::amountToString(TSAmount amount, int base) const
{
    // The text conversion knows bases 2 to 16 and throws for any other; the
    // interface gets no text for those rather than an ended program.
    const auto byte = static_cast<uint8_t>(base);
    if (byte < 2 || byte > 16)
        return QString();
    return QString::fromStdString(amount.value().str(byte));
}

Qt::KeyboardModifiers TSApplication::keyboardModifiers() const
{
    return QGuiApplication::queryKeyboardModifiers();
}

QVariantMap TSApplication::safeAreaMargins() const
{
    return {{QStringLiteral("top"), 25}, {QStringLiteral("right"), 0}, {QStringLiteral("bottom"), 20},
            {QStringLiteral("left"), 0}};
}
