#include "app/core/TSSettings.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <mbedtls/platform_util.h>

#include "app/core/TSLib.h"
#include "devicelib/api/tarvolib.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr uchar kNoDevice = 255;
constexpr qsizetype kDeviceKeyLength = 32;

// Device values are written and read at the stream version of Qt 6.0 (20),
// set explicitly: stored files hold that form, whichever Qt runs.
constexpr QDataStream::Version kValueStreamVersion = QDataStream::Qt_6_0;

const QString kDeviceRoot = QStringLiteral("curDevice");
const QString kDeviceGroupPrefix = QStringLiteral("device_");

QStringList SplitKey(const QString& key)
{
    return key.split(QLatin1Char('.'), Qt::KeepEmptyParts);
}

// False for a value of a type that has no stream form: what would be
// stored could never be read back.
bool Serialise(const QVariant& value, QByteArray& bytes)
{
    // QVariant only warns about such a type and goes on with the stream.
    if (value.isValid() && !value.metaType().hasRegisteredDataStreamOperators())
        return false;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kValueStreamVersion);
    stream << value;
    return stream.status() == QDataStream::Ok;
}

QVariant Deserialise(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(kValueStreamVersion);
    QVariant value;
    stream >> value;
    return stream.status() == QDataStream::Ok ? value : QVariant();
}

// A stored number of minutes may be any real number; out of range counts as
// the nearest int, not as undefined behaviour.
int TruncatedInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

QVariant Converted(const QVariant& value, TSInfo::SettingTypeE type)
{
    if (!value.isValid())
        return {};
    switch (type) {
    case TSInfo::ST_Int:
        return value.toInt();
    case TSInfo::ST_Bool:
        return value.toBool();
    case TSInfo::ST_String:
        return value.toString();
    case TSInfo::ST_Uint64:
        return value.toULongLong();
    case TSInfo::ST_Float:
        return value.toFloat();
    case TSInfo::ST_Double:
        return value.toDouble();
    case TSInfo::ST_Default:
    default:
        return value;
    }
}

void Wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        mbedtls_platform_zeroize(bytes.data(), static_cast<size_t>(bytes.size()));
    bytes.clear();
}

}  // namespace

// ---------------------------------------------------------------------------
// The settings file
// ---------------------------------------------------------------------------

TSSettings::PlatformStore::PlatformStore(QMutex* lock) : QSettings(), lock_(lock)
{
    // Only ever a whole new file renamed over the old one, never a rewrite
    // in place (which QSettings falls back to when this is off and the
    // folder is not writable).
    setAtomicSyncRequired(true);
    // Qt reports an access error from the start when the application names
    // no organisation (the store then lives under "Unknown Organization"),
    // and when the file exists and cannot be read: neither is a failed
    // write, and either would hide every later one.
    const bool openError = status() == QSettings::AccessError;
    const QFileInfo file(fileName());
    errorsAreWrites_ = !QCoreApplication::organizationName().isEmpty() &&
                       !(openError && file.exists() && !file.isReadable());
    // Every other access error of the opening is a write: the stores of one
    // file in a process share its unwritten changes, and the first read of
    // this one wrote those an earlier store of the run left (the program
    // entry's, that removed its one-shot key), and failed.
    failedAtOpen_ = errorsAreWrites_ && openError;
}

void TSSettings::PlatformStore::syncLocked()
{
    sync();
    restrictFile();
    checkWritten();
}

void TSSettings::PlatformStore::checkWritten()
{
    // The status keeps the first error met, and reading meets none (a
    // damaged file was rewritten before it): an error here is a write that
    // failed, now or at the opening (told then already).
    if (errorsAreWrites_ && status() == QSettings::AccessError && writeFailed)
        writeFailed();
}

void TSSettings::PlatformStore::restrictFile()
{
    // A sync writes a temporary file that takes the permissions of the file
    // it replaces, or the umask's when there is none: a file made here first
    // is never readable by others, not even until the first change of mode.
    const QString path = fileName();
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            file.close();
    }
    if (QFileInfo::exists(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

bool TSSettings::PlatformStore::event(QEvent* event)
{
    // QSettings writes its pending changes when this event comes back to
    // its thread; other threads may be inside a group of the same object.
    if (event->type() != QEvent::UpdateRequest)
        return QSettings::event(event);
    QMutexLocker locker(lock_);
    const bool handled = QSettings::event(event);
    restrictFile();
    checkWritten();
    return handled;
}

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

TSSettings::TSSettings(TSLib* lib) : damage_(setAsideDamagedFile()), settings_(&lock_), lib_(lib)
{
    settings_.writeFailed = [this] { notWritable(); };
    // Told from the start, not at the first change the user makes: a store
    // that cannot write keeps every change of the run in memory only.
    if (settings_.failedAtOpen() || !settings_.isWritable())
        notWritable();
    // The C locale (and some others) names no currency.
    cache_.fiat = QLocale().currencySymbol(QLocale::CurrencyIsoCode);
    if (cache_.fiat.isEmpty())
        cache_.fiat = QStringLiteral("USD");
    {
        QMutexLocker locker(&lock_);
        settings_.restrictFile();
    }
    loadCache();
    if (lib_ != nullptr)
        connect(lib_, &TSLib::currentDeviceChanged, this, &TSSettings::onCurrentDeviceChanged, Qt::QueuedConnection);
    convertOldSettings();
    if (!damage_.copy.isEmpty())
        announceProblem(SP_Damaged, damage_.copy, damage_.unread);
}

TSSettings::~TSSettings()
{
    QMutexLocker locker(&lock_);
    settings_.syncLocked();
    Wipe(devPass_);
}

void TSSettings::loadCache()
{
    Cache loaded = cache_;
    const auto read = [this](const char* key) { return readSetting(QString::fromLatin1(key)); };
    QVariant value;
    if ((value = read("programSettings.confirmationsForConfirmed")).isValid())
        loaded.confirmationsForConfirmed = value.toUInt();
    if ((value = read("programSettings.transactionsCacheSecs")).isValid())
        loaded.transactionsCacheSecs = value.toInt();
    if ((value = read("programSettings.transactionsUpdateInterval")).isValid())
        loaded.transactionsUpdateInterval = std::max(60, value.toInt());
    if ((value = read("programSettings.fiatUpdateInterval")).isValid())
        loaded.fiatUpdateInterval = std::max(60u, value.toUInt());
    if ((value = read("programSettings.feeUpdateInterval")).isValid())
        loaded.feeUpdateInterval = std::max(1, value.toInt());
    if ((value = read("programSettings.countHiddenWalletBalance")).isValid())
        loaded.countHiddenWalletBalance = value.toBool();
    if ((value = read("programSettings.blockChainRejectedTime")).isValid())
        loaded.blockChainRejectedTime = value.toUInt();
    bool writeDomainLookup = false;
    if ((value = read("programSettings.addressDomainLookup")).isValid())
        loaded.addressDomainLookup = value.toBool();
    else
        writeDomainLookup = true;
    if ((value = read("AppSettings.Fiat")).isValid())
        loaded.fiat = value.toString();
    if ((value = read("programSettings.inactivityTimeoutMinutes")).isValid())
        loaded.inactivityTimeoutMinutes = TruncatedInt(value.toDouble());
    bool writeAddressType = false;
    if ((value = read("programSettings.bitcoinDisplayAddressType")).isValid())
        loaded.bitcoinDisplayAddressType = value.toUInt();
    else
        writeAddressType = true;
    {
        QMutexLocker locker(&lock_);
        cache_ = loaded;
    }
    // Equal to the cache: stored without a change notice.
    if (writeDomainLookup)
        writeSetting(QStringLiteral("programSettings.addressDomainLookup"), true);
    if (writeAddressType)
        writeSetting(QStringLiteral("programSettings.bitcoinDisplayAddressType"), 2u);
}

// ---------------------------------------------------------------------------
// The device key
// ---------------------------------------------------------------------------

void TSSettings::setDeviceKey(QByteArray key, uchar device, quint64 changes)
{
    Wipe(devPass_);
    if (!key.isEmpty() && key.size() < kDeviceKeyLength)
        key.append(kDeviceKeyLength - key.size(), '\0');
    devPass_ = std::move(key);
    devPassDevice_ = device;
    devPassChanges_ = changes;
}

void TSSettings::onCurrentDeviceChanged(uchar newId)
{
    if (lib_ == nullptr)
        return;
    // The count first: a change after it makes the key we read here stale
    // before anyone can use it.
    const quint64 changes = lib_->currentDeviceChanges();
    // Notices come from the gateway's threads and may overtake each other;
    // the notice of the device that is current now is still to come.
    if (lib_->currentDevice() != newId)
        return;
    // A failed query leaves the key empty: the device's entries stay
    // unreachable rather than going to a group of a key that is not its own.
    QByteArray key;
    if (newId != kNoDevice)
        lib_->DeviceID(newId, &key);
    QMutexLocker locker(&lock_);
    setDeviceKey(key, newId, changes);
}

bool TSSettings::updateDevPass(uchar device)
{
    if (lib_ == nullptr)
        return false;
    const quint64 changes = lib_->currentDeviceChanges();
    QByteArray key;
    const bool read = lib_->DeviceID(device, &key) == TSInfo::EC_NO_ERROR;
    QMutexLocker locker(&lock_);
    setDeviceKey(read ? key : QByteArray(), device, changes);
    return read;
}

bool TSSettings::fixCurDevice(uchar& device, QStringList& parts) const
{
    if (lib_ == nullptr)
        return true;
    if (parts.isEmpty())
        return false;
    if (parts.first().compare(kDeviceRoot, Qt::CaseInsensitive) != 0)
        return true;
    device = lib_->currentDevice();
    if (device == kNoDevice || devPass_.isEmpty())
        return false;
    // The current device first, then the count (see currentDeviceChanges).
    if (device != devPassDevice_ || lib_->currentDeviceChanges() != devPassChanges_)
        return false;
    uint8_t digest[32];
    TSHash::Sha256(reinterpret_cast<const uint8_t*>(devPass_.constData()), static_cast<size_t>(devPass_.size()),
                   digest);
    parts.first() = kDeviceGroupPrefix +
                    QString::fromLatin1(TSTools::Base32Encode(std::vector<uint8_t>(digest, digest + sizeof digest)));
    return true;
}

// ---------------------------------------------------------------------------
// Access by key
// ---------------------------------------------------------------------------

void TSSettings::enterGroups(const QStringList& parts)
{
    for (const QString& part : parts)
        settings_.beginGroup(part);
}

void TSSettings::leaveGroups(const QStringList& parts)
{
    for (qsizetype i = 0; i < parts.size(); ++i)
        settings_.endGroup();
}

QVariant TSSettings::readSetting(const QString& key, TSInfo::SettingTypeE type)
{
    if (key.isEmpty())
        return {};
    QVariant value;
    {
        QMutexLocker locker(&lock_);
        QStringList parts = SplitKey(key);
        uchar device = kNoDevice;
        if (!fixCurDevice(device, parts))
            return {};
        QString name = parts.takeLast();
        const bool deviceKey = device != kNoDevice;
        if (deviceKey)
            name = encodeData(name.toUtf8(), devPass_);
        enterGroups(parts);
        value = settings_.value(name);
        if (deviceKey && value.isValid())
            value = Deserialise(decodeString(value.toString(), devPass_));
        leaveGroups(parts);
    }
    return Converted(value, type);
}

bool TSSettings::writeSetting(const QString& key, const QVariant& value)
{
    if (key.isEmpty())
        return false;
    bool announce = false;
    {
        QMutexLocker locker(&lock_);
        if (!settings_.isWritable()) {
            notWritable();
            return false;
        }
        QStringList parts = SplitKey(key);
        uchar device = kNoDevice;
        if (!fixCurDevice(device, parts))
            return false;
        const QString name = parts.takeLast();
        const bool deviceKey = device != kNoDevice;
        // QSettings stores nothing under an empty name.
        if (!deviceKey && name.isEmpty())
            return false;
        QByteArray serialised;
        if (deviceKey && !Serialise(value, serialised))
            return false;
        enterGroups(parts);
        if (deviceKey)
            settings_.setValue(encodeData(name.toUtf8(), devPass_), encodeData(serialised, devPass_));
        else
            settings_.setValue(name, value);
        leaveGroups(parts);
        announce = updateCacheLocked(key, value);
    }
    if (announce)
        emit settingChanged(key, value);
    return true;
}

bool TSSettings::removeSetting(const QString& key)
{
    if (key.isEmpty())
        return false;
    QMutexLocker locker(&lock_);
    QStringList parts = SplitKey(key);
    uchar device = kNoDevice;
    if (!fixCurDevice(device, parts))
        return false;
    QString name = parts.takeLast();
    const bool deviceKey = device != kNoDevice;
    // An empty name would make QSettings remove everything in the group: a
    // key built from a prefix and an empty name must not wipe the prefix.
    if (!deviceKey && name.isEmpty())
        return false;
    if (deviceKey)
        name = encodeData(name.toUtf8(), devPass_);
    enterGroups(parts);
    settings_.remove(name);
    leaveGroups(parts);
    return true;
}

QStringList TSSettings::enumerateKeys(const QString& root, bool groups)
{
    if (root.isEmpty())
        return {};
    QMutexLocker locker(&lock_);
    QStringList parts = SplitKey(root);
    uchar device = kNoDevice;
    if (!fixCurDevice(device, parts))
        return {};
    enterGroups(parts);
    QStringList names = groups ? settings_.childGroups() : settings_.childKeys();
    leaveGroups(parts);
    if (device != kNoDevice && !groups) {
        for (QString& name : names)
            name = QString::fromUtf8(decodeString(name, devPass_));
    }
    return names;
}

// ---------------------------------------------------------------------------
// Cached program settings
// ---------------------------------------------------------------------------

void TSSettings::updateProgramSettings(const QString& key, const QVariant& value)
{
    bool announce = false;
    {
        QMutexLocker locker(&lock_);
        announce = updateCacheLocked(key, value);
    }
    if (announce)
        emit settingChanged(key, value);
}

bool TSSettings::updateCacheLocked(const QString& key, const QVariant& value)
{
    const auto is = [&key](const char* cached) {
        return key.compare(QLatin1String(cached), Qt::CaseInsensitive) == 0;
    };
    const auto take = [](auto& field, const auto& held) {
        if (field == held)
            return false;
        field = held;
        return true;
    };
    // The rejected time is read once at start: a write leaves the cache as
    // it was.
    if (is("programSettings.confirmationsForConfirmed"))
        return take(cache_.confirmationsForConfirmed, value.toUInt());
    if (is("programSettings.transactionsCacheSecs"))
        return take(cache_.transactionsCacheSecs, value.toInt());
    if (is("programSettings.transactionsUpdateInterval"))
        return take(cache_.transactionsUpdateInterval, value.toInt());
    if (is("programSettings.feeUpdateInterval"))
        return take(cache_.feeUpdateInterval, value.toInt());
    if (is("programSettings.fiatUpdateInterval"))
        return take(cache_.fiatUpdateInterval, value.toUInt());
    if (is("programSettings.countHiddenWalletBalance"))
        return take(cache_.countHiddenWalletBalance, value.toBool());
    if (is("programSettings.addressDomainLookup"))
        return take(cache_.addressDomainLookup, value.toBool());
    if (is("programSettings.inactivityTimeoutMinutes"))
        return take(cache_.inactivityTimeoutMinutes, TruncatedInt(value.toDouble()));
    if (is("programSettings.bitcoinDisplayAddressType"))
        return take(cache_.bitcoinDisplayAddressType, value.toUInt());
    if (is("AppSettings.Fiat"))
        return take(cache_.fiat, value.toString());
    return true;
}

uint TSSettings::confirmationsForConfirmed() const
{
    QMutexLocker locker(&lock_);
    return cache_.confirmationsForConfirmed;
}

int TSSettings::transactionsCacheSecs() const
{
    QMutexLocker locker(&lock_);
    return cache_.transactionsCacheSecs;
}

int TSSettings::transactionsUpdateInterval() const
{
    QMutexLocker locker(&lock_);
    return cache_.transactionsUpdateInterval;
}

uint TSSettings::fiatUpdateInterval() const
{
    QMutexLocker locker(&lock_);
    return cache_.fiatUpdateInterval;
}

int TSSettings::feeUpdateInterval() const
{
    QMutexLocker locker(&lock_);
    return cache_.feeUpdateInterval;
}

bool TSSettings::countHiddenWalletBalance() const
{
    QMutexLocker locker(&lock_);
    return cache_.countHiddenWalletBalance;
}

uint TSSettings::blockChainRejectedTime() const
{
    QMutexLocker locker(&lock_);
    return cache_.blockChainRejectedTime;
}

bool TSSettings::addressDomainLookup() const
{
    QMutexLocker locker(&lock_);
    return cache_.addressDomainLookup;
}

QString TSSettings::fiat() const
{
    QMutexLocker locker(&lock_);
    return cache_.fiat;
}

int TSSettings::inactivityTimeoutMinutes() const
{
    QMutexLocker locker(&lock_);
    return cache_.inactivityTimeoutMinutes;
}

uint TSSettings::bitcoinDisplayAddressType() const
{
    QMutexLocker locker(&lock_);
    return cache_.bitcoinDisplayAddressType;
}
