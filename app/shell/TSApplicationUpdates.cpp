// Updates for the interface: the update and alert checks through the
// gateway, the firmware update of a device with the file the user chose,
// application installers downloaded, checked against the maker's signature
// and handed to the desktop, and the debug log written and sent to support.
//
// Everything here runs on the interface thread; the gateway's reports arrive
// queued, the downloader's on this thread.

#include "app/shell/TSApplication.h"

#include <QDesktopServices>
#include <QFile>
#include <QMetaObject>

#include <cstdint>

#include "app/core/Downloader.h"
#include "app/core/TSLib.h"
#include "app/shell/TSNativeEventFilter.h"
#include "config/MakerConfig.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace {

// The key with which the maker signs its installers; the placeholder of an
// unconfigured build is all zeros, no curve point, and verifies nothing.
constexpr uint8_t kUpdateSigningKey[33] = {MAKER_UPDATE_PUBKEY_BYTES};
// A detached signature: r then s, 32 bytes each, of ECDSA over secp256k1 of
// the installer's SHA-256 digest.
constexpr qsizetype kSignatureLength = 64;
const QString kSignatureSuffix = QStringLiteral(".sig");
// The one installer format the Linux build opens.
const QString kInstallerSuffix = QStringLiteral(".deb");

struct Component {
    TSInfo::UpdateCodeE code;
    const char* name;
};
constexpr Component kComponents[] = {
    {TSInfo::UC_firmware, "tarvo_fmwr_TarvoUSB"},
    {TSInfo::UC_cApi, "tarvo_capi_TarvoUSB"},
    {TSInfo::UC_app, "tarvo_appl_TarvoUSB"},
    {TSInfo::UC_daemon, "tarvo_daem_TarvoUSB"},
};

// The name under which the installer at `url` is saved, or empty when the
// address is no https address of a Debian package. The name is the last
// piece of the decoded path, so it holds no "/"; a name that is only the
// suffix, or that holds a control character or a backslash, is none.
QString installerName(const QUrl& url)
{
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QString();
    const QString name = url.fileName();
    if (name.size() <= kInstallerSuffix.size() || !name.endsWith(kInstallerSuffix, Qt::CaseSensitive))
        return QString();
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return QString();
    }
    return name;
}

// The maker's signature over exactly these bytes.
// The installer is held in memory whole before it is saved: larger than any
// installer of the program, small enough that a server cannot exhaust the
// memory with an endless body.
constexpr qint64 kInstallerSizeLimit = qint64(512) << 20;

bool signedByMaker(const QByteArray& installer, const QByteArray& signature)
{
    if (signature.size() != kSignatureLength)
        return false;
    uint8_t digest[32];
    TSHash::Sha256(reinterpret_cast<const uint8_t*>(installer.constData()), static_cast<size_t>(installer.size()),
                   digest);
    return TSTools::VerifySecp256k1(kUpdateSigningKey, sizeof kUpdateSigningKey, digest,
                                    reinterpret_cast<const uint8_t*>(signature.constData()));
}

TSInfo::ErrorCodeE networkFailure(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::OperationCanceledError: return TSInfo::EC_USER_CANCELLED_AUTH;
    case QNetworkReply::TimeoutError: return TSInfo::EC_COMMAND_TIMEOUT;
    default: return TSInfo::EC_FILE_INVALID;
    }
}

}  // namespace

void TSApplication::setUpUpdates()
{
    downloader_ = new Downloader(this);
    openInstaller_ = [](const QUrl& file) { return QDesktopServices::openUrl(file); };
    // The signature's fetch is no part of the download the interface shows.
    connect(downloader_, &Downloader::downloadPart, this, [this](qlonglong received, qlonglong total) {
        if (installerStage_ == InstallerStage::Installer)
            emit downloadPart(received, total);
    });
    connect(downloader_, &Downloader::downloadDone, this, &TSApplication::downloadAppDone);
    if (lib_) {
        connect(lib_, &TSLib::firmwareUpdated, this,
                [this](TSInfo::ErrorCodeE err, uchar device, QByteArray*) { onFirmwareUpdated(err, device); });
        connect(lib_, &TSLib::alert, this,
                [this](QString component, uint severity, QString message, QDateTime date) {
                    emit alert(updateCodeOf(component), severity, message, date);
                });
    }
}

void TSApplication::tearDownUpdates()
{
    if (lib_)
        disconnect(lib_, &TSLib::firmwareUpdated, this, nullptr);
    disconnect(downloader_, nullptr, this, nullptr);
    downloader_->cancel();
}

void TSApplication::setInstallerOpener(std::function<bool(const QUrl&)> opener)
{
    openInstaller_ = std::move(opener);
}

QString TSApplication::updateComponent(TSInfo::UpdateCodeE updateCode)
{
    for (const Component& component : kComponents) {
        if (component.code == updateCode)
            return QString::fromLatin1(component.name);
    }
    return QString();
}

TSInfo::UpdateCodeE TSApplication::updateCodeOf(const QString& component)
{
    for (const Component& known : kComponents) {
        if (component == QLatin1String(known.name))
            return known.code;
    }
    return TSInfo::UC_app;
}

// --- Firmware ---

void TSApplication::updateFirmware(uchar device)
{
    updateFirmware(device, QString());
}

void TSApplication::updateFirmware(uchar device, QString path)
{
    const auto refuse = [this, device](TSInfo::ErrorCodeE err) {
        QMetaObject::invokeMethod(this, [this, device, err] { emit firmwareUpdated(err, device); },
                                  Qt::QueuedConnection);
    };
    // The device worker reads the running update's image until its report:
    // a second update would change it under the first, and the device runs
    // one update at a time anyway.
    if (firmwareRunning_) {
        refuse(TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED);
        return;
    }
    firmwareBuffer_.clear();
    if (!path.isEmpty()) {
        // A file the user chose and that cannot be read must not turn into
        // an update with whatever firmware the library fetches.
        const QUrl url(path);
        const QString local = url.isLocalFile() ? url.toLocalFile() : url.scheme().isEmpty() ? path : QString();
        QFile file(local);
        if (local.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            refuse(TSInfo::EC_FILE_INVALID);
            return;
        }
        firmwareBuffer_ = file.readAll();
        if (firmwareBuffer_.isEmpty() || file.error() != QFileDevice::NoError) {
            firmwareBuffer_.clear();
            refuse(TSInfo::EC_FILE_INVALID);
            return;
        }
    }
    if (!lib_) {
        refuse(TSInfo::EC_FILE_INVALID);
        return;
    }
    firmwareRunning_ = true;
    lib_->UpdateFirmware(device, firmwareBuffer_.isEmpty() ? nullptr : &firmwareBuffer_);
}

void TSApplication::onFirmwareUpdated(TSInfo::ErrorCodeE err, uchar device)
{
    firmwareRunning_ = false;
    emit firmwareUpdated(err, device);
}

// --- Update and alert checks ---

bool TSApplication::updateServiceConfigured()
{
    return MAKER_UPDATE_SERVER_URL[0] != '\0';
}

void TSApplication::updateCheck(TSInfo::UpdateCodeE updateCode, QVariantMap version, QString url) const
{
    const QString component = updateComponent(updateCode);
    if (component == updateComponent(TSInfo::UC_app) && filter_->inAppUpdateHandler()) {
        filter_->checkForUpdate();
        return;
    }
    if (lib_)
        lib_->UpdateCheck(component, version, url, false);
}

void TSApplication::updateCheck(TSInfo::UpdateCodeE updateCode, QVariantMap version) const
{
    updateCheck(updateCode, version, QString());
}

void TSApplication::updateCheck(TSInfo::UpdateCodeE updateCode) const
{
    updateCheck(updateCode, QVariantMap(), QString());
}

void TSApplication::updateCheck() const
{
    updateCheck(TSInfo::UC_firmware, QVariantMap(), QString());
}

void TSApplication::alertsCheck(TSInfo::UpdateCodeE updateCode, QVariantMap version) const
{
    if (lib_)
        lib_->UpdateCheck(updateComponent(updateCode), version, QString(), true);
}

void TSApplication::alertsCheck(TSInfo::UpdateCodeE updateCode) const
{
    alertsCheck(updateCode, QVariantMap());
}

void TSApplication::alertsCheck() const
{
    alertsCheck(TSInfo::UC_firmware, QVariantMap());
}

// --- Installers ---

void TSApplication::downloadUpdate(QString uri)
{
    // The same reading of the address as the downloader's.
    const QUrl url = QUrl::fromEncoded(uri.toLocal8Bit(), QUrl::TolerantMode);
    const QString name = installerName(url);
    if (name.isEmpty()) {
        QMetaObject::invokeMethod(this, [this] { emit updateError(TSInfo::EC_FILE_INVALID); },
                                  Qt::QueuedConnection);
        return;
    }
    // The running download ends here, reported as cancelled.
    if (installerStage_ != InstallerStage::None || downloader_->isRunning()) {
        downloader_->cancel();
        filter_->cancelUpdate();
    }
    installerUrl_ = url;
    installerName_ = name;
    installerPath_.clear();
    installerStage_ = InstallerStage::Installer;
    downloader_->setSizeLimit(kInstallerSizeLimit);
    downloader_->download(uri, {}, {});
}

void TSApplication::cancelUpdate()
{
    downloader_->cancel();
    filter_->cancelUpdate();
}

void TSApplication::downloadAppDone(QNetworkReply::NetworkError error, QString)
{
    if (installerStage_ == InstallerStage::Signature) {
        onSignatureDone(error);
        return;
    }
    if (installerStage_ != InstallerStage::Installer)
        return;
    emit downloadFinished(error);
    if (error != QNetworkReply::NoError) {
        endInstaller(networkFailure(error));
        return;
    }
    if (!updateFolder_.isValid()) {
        endInstaller(TSInfo::EC_FILE_INVALID);
        return;
    }
    const QString path = updateFolder_.filePath(installerName_);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        endInstaller(TSInfo::EC_FILE_INVALID);
        return;
    }
    installerPath_ = path;
    const QByteArray& data = downloader_->downloadData();
    const bool written = file.write(data) == data.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        endInstaller(TSInfo::EC_FILE_INVALID);
        return;
    }
    // Nothing is opened before the maker's signature of it has been checked.
    installerStage_ = InstallerStage::Signature;
    QUrl signature = installerUrl_.adjusted(QUrl::RemoveFragment);
    signature.setPath(signature.path(QUrl::FullyEncoded) + kSignatureSuffix, QUrl::TolerantMode);
    // Anything longer than a signature is none; a few bytes more show that.
    downloader_->setSizeLimit(kSignatureLength + 1);
    downloader_->download(QString::fromLatin1(signature.toEncoded()), {}, {});
}

void TSApplication::onSignatureDone(QNetworkReply::NetworkError error)
{
    if (error != QNetworkReply::NoError) {
        endInstaller(networkFailure(error));
        return;
    }
    // The bytes checked are those read back from the saved file: what the
    // desktop is then given to open.
    QFile file(installerPath_);
    if (!file.open(QIODevice::ReadOnly)) {
        endInstaller(TSInfo::EC_FILE_INVALID);
        return;
    }
    const QByteArray installer = file.readAll();
    const bool whole = file.error() == QFileDevice::NoError;
    file.close();
    if (!whole || !signedByMaker(installer, downloader_->downloadData())) {
        endInstaller(TSInfo::EC_FILE_INVALID);
        return;
    }
    const QUrl saved = QUrl::fromLocalFile(installerPath_);
    installerStage_ = InstallerStage::None;
    installerPath_.clear();
    const bool opened = openInstaller_ && openInstaller_(saved);
    emit updateError(opened ? TSInfo::EC_NO_ERROR : TSInfo::EC_FILE_INVALID);
}

void TSApplication::endInstaller(TSInfo::ErrorCodeE err)
{
    if (!installerPath_.isEmpty())
        QFile::remove(installerPath_);
    installerPath_.clear();
    installerStage_ = InstallerStage::None;
    emit updateError(err);
}

// --- Debug log ---

void TSApplication::debugLog(TSInfo::DebugLevelE level, QString message) const
{
    if (lib_)
        emit lib_->logIt(level, message);
}

void TSApplication::submitDebugLog(QString ticketId, QString description, bool onlyCheckTicket) const
{
    if (!lib_)
        return;
    QByteArray log;
    if (!onlyCheckTicket && root_)
        QMetaObject::invokeMethod(root_, "currentLog", Qt::DirectConnection, Q_RETURN_ARG(QByteArray, log));
    lib_->SubmitDebugLog(ticketId, description, log);
}

TSInfo::DebugLevelE TSApplication::logLevel() const
{
    int level = TSInfo::DL_None;
    if (!root_
        || !QMetaObject::invokeMethod(root_, "logLevel", Qt::DirectConnection, Q_RETURN_ARG(int, level)))
        return TSInfo::DL_None;
    if (level < TSInfo::DL_None || level > TSInfo::DL_Extended)
        return TSInfo::DL_None;
    return static_cast<TSInfo::DebugLevelE>(level);
}
