/*
 * Seals passwords through a biometric encryptor, keeps the sealed bytes in memory and, when asked
 * to, in the settings, and gives a password back only while its recorded id equals the one the
 * device or wallet model reports. A store or a request fills pending_ and calls the encryptor; the
 * answering slot copies pending_, clears it and ends in passStored, passAvailable or
 * passCancelled. Within a store key, records are told apart by storage type and address hash.
 * Biometry has to be reported available before a store or request can succeed, and that first
 * report also loads the saved records.
 */
#include "app/models/TSPassMan.h"

#include <QJSEngine>

#include <mbedtls/platform_util.h>

#include "app/core/ExpandedNames.h"
#include "app/core/TSSettings.h"
#include "app/models/SettingsText.h"
#include "app/models/TSBiometrics.h"
#include "app/models/TSBiometricsLinux.h"
#include "app/models/TSDevices.h"
#include "app/models/TSWallets.h"

TSPassMan* TSPassMan::instance_ = nullptr;

namespace {

// removeAllStoredPasswords drops the whole tree below this name, so nothing that must outlive the
// passwords may be filed under it.
const QString kRoot = QStringLiteral("programSettings.managedCredentials");

// Zeros over the bytes of `bytes` where they are kept. A copy shares the
// buffer it was made from, and writing through data() would detach it and
// leave the shared bytes where they were; here the shared buffer itself is
// overwritten, which every holder of it is done with.
void WipeBytes(const QByteArray& bytes)
{
    // A plain memset of a buffer about to be released may be optimised away; the zeroize call is
    // made to survive that.
    if (!bytes.isEmpty())
        mbedtls_platform_zeroize(const_cast<char*>(bytes.constData()), static_cast<size_t>(bytes.size()));
}

QString StoreKeyName(const QByteArray& key)
{
    // The URL-safe alphabet has no dot, so the key stays one segment of the dotted setting name.
    // The padding is kept: a 32-byte hash gives 44 characters, and readPasswords rejects lengths
    // that are not a multiple of four.
    return QString::fromLatin1(key.toBase64(QByteArray::Base64UrlEncoding));
}

// readPasswords turns this name back into a type with customTypeFromExpandedName, so both
// directions have to agree.
QString TypeName(TSInfo::WalletTypeE storageType)
{
    return expandedTypeFromCustomType({storageType, TSInfo::CCT_None, QString()});
}

}  // namespace

TSPassMan::TSPassMan(TSSettings* settings, TSCurrencies* currencies, TSWallets* wallets, TSDevices* devices,
                     QObject* parent)
    : TSPassMan(settings, currencies, wallets, devices, new TSBiometricsLinux(), parent)
{
}

// Takes ownership of the encryptor, which the destructor deletes.
TSPassMan::TSPassMan(TSSettings* settings, TSCurrencies* currencies, TSWallets* wallets, TSDevices* devices,
                     TSBiometrics* encryptor, QObject* parent)
    : QObject(parent),
      settings_(settings),
      currencies_(currencies),
      wallets_(wallets),
      devices_(devices),
      encryptor_(encryptor),
      globalHash_(addressToHash(QString()))
{
    // The first manager built stays the shared one; a later one works on its own and does not
    // replace it.
    if (instance_ == nullptr)
        instance_ = this;
    connectEncryptor();
}

TSPassMan::~TSPassMan()
{
    for (const auto& connection : answerConnections_)
        disconnect(connection);
    if (encryptor_ != nullptr) {
        // The availability connection is not in answerConnections_, so blocking the signals
        // silences that one too while the encryptor is being destroyed.
        encryptor_->blockSignals(true);
        delete encryptor_;
    }
    if (instance_ == this)
        instance_ = nullptr;
}

TSPassMan* TSPassMan::create(QQmlEngine*, QJSEngine*)
{
    // Without C++ ownership the QML engine could delete the object together with itself. With no
    // manager built yet, null is returned.
    if (instance_ != nullptr)
        QJSEngine::setObjectOwnership(instance_, QJSEngine::CppOwnership);
    return instance_;
}

void TSPassMan::connectEncryptor()
{
    if (encryptor_ == nullptr)
        return;
    // Automatic connections: an encryptor answering from another thread
    // reaches this object queued, on its own thread.
    answerConnections_ = {
        connect(encryptor_, &TSBiometrics::encrypted, this, &TSPassMan::onBioEncrypted),
        connect(encryptor_, &TSBiometrics::decrypted, this, &TSPassMan::onBioDecrypted),
        connect(encryptor_, &TSBiometrics::cancelled, this, &TSPassMan::onBioCancelled),
    };
    connect(encryptor_, &TSBiometrics::bioAvailability, this, &TSPassMan::onBioAvailability);
}

QByteArray TSPassMan::addressToHash(const QString& address)
{
    const QByteArray text = address.toUtf8();
    // Sized before the call, because MakeHash writes through the raw pointer. Empty text still
    // yields 32 bytes, so globalHash_ is not empty and cannot be mistaken for storeKey's "no key"
    // answer.
    QByteArray digest(32, '\0');
    TSSettings::MakeHash(HA_sha2_256, reinterpret_cast<const uint8_t*>(text.constData()),
                         static_cast<size_t>(text.size()), reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}

int TSPassMan::passId(uchar deviceId, TSInfo::WalletTypeE walletType, const QString& address) const
{
    if (address.isEmpty()) {
        if (devices_ == nullptr)
            return -1;
        const int row = devices_->findById(deviceId);
        if (row < 0)
            return -1;
        return devices_->data(devices_->index(row, 0), TSDevices::PassIdRole).toInt();
    }
    if (wallets_ == nullptr)
        return -1;
    const int row = wallets_->findAddress(walletType, address);
    if (row < 0)
        return -1;
    return wallets_->data(wallets_->index(row, 0), TSWallets::PassIdRole).toInt();
}

QByteArray TSPassMan::storeKey(uchar deviceId, const QByteArray& addressHash) const
{
    // The global hash is its own key whatever the device, so a global record is separated from
    // other devices only by the password id check, not by its place in store_.
    if (addressHash == globalHash_)
        return globalHash_;
    return devices_ != nullptr ? devices_->deviceHash(deviceId) : QByteArray();
}

const TSPassMan::savedPassS* TSPassMan::findPassword(uchar deviceId, TSInfo::WalletTypeE walletType,
                                                     const QByteArray& addressHash) const
{
    const QByteArray key = storeKey(deviceId, addressHash);
    if (key.isEmpty())
        return nullptr;
    const auto found = store_.find(key);
    if (found == store_.end())
        return nullptr;
    // Records hold the storage form of a type, so the type asked for is reduced the same way
    // before comparing.
    const TSInfo::WalletTypeE type = TSInfo::storageForm(walletType);
    for (const savedPassS& record : found->second)
        if (record.walletType == type && record.addressHash == addressHash)
            return &record;
    return nullptr;
}

TSPassMan::savedPassS* TSPassMan::findPassword(uchar deviceId, TSInfo::WalletTypeE walletType,
                                               const QByteArray& addressHash)
{
    // as_const selects the const overload; without it this method would call itself endlessly. The
    // pointer is good only until store_ or the list it points into changes.
    return const_cast<savedPassS*>(std::as_const(*this).findPassword(deviceId, walletType, addressHash));
}

void TSPassMan::biometricsAvailability() const
{
    if (encryptor_ == nullptr) {
        emit const_cast<TSPassMan*>(this)->bioAvailability(TSInfo::BA_Unavailable);
        return;
    }
    encryptor_->Availability();
}

void TSPassMan::onBioAvailability(TSInfo::BiometricsAvailability availability)
{
    // Only the change to available loads the saved records, and only into an empty store, because
    // readPasswords appends without looking for duplicates. Losing biometry later keeps the
    // records but blocks their use through bioReady_.
    if (availability == TSInfo::BA_Available && !bioReady_) {
        bioReady_ = true;
        if (store_.empty())
            readPasswords();
    } else {
        bioReady_ = availability == TSInfo::BA_Available;
    }
    emit bioAvailability(availability);
}

bool TSPassMan::isPassAvailable(uchar deviceId, TSInfo::WalletTypeE walletType, QString walletAddress) const
{
    const int id = passId(deviceId, walletType, walletAddress);
    const savedPassS* record = findPassword(deviceId, walletType, addressToHash(walletAddress));
    // A record stored under id 4 is not offered once the device reports 5. The -1 of an unknown
    // row can never equal the unsigned passId.
    return id != -1 && record != nullptr && record->passId == id;
}

bool TSPassMan::isGlobalPassStored() const
{
    // Looks for a record only; the password id is not compared here, so isPassAvailable is the one
    // to ask whether it can still be used.
    const auto found = store_.find(globalHash_);
    return found != store_.end() && !found->second.isEmpty();
}

void TSPassMan::storePassword(uchar deviceId, TSInfo::WalletTypeE walletType, QString publicAddress,
                              QString password, bool persist)
{
    const int id = passId(deviceId, walletType, publicAddress);
    // All refusals come before pending_ is touched, so a refused call leaves the operation in
    // progress as it was. An empty store key is caught here to avoid a biometric prompt whose
    // result could not be filed.
    if (id == -1 || !bioReady_ || pending_.walletType != -1 || encryptor_ == nullptr
        || storeKey(deviceId, addressToHash(publicAddress)).isEmpty()) {
        emit passCancelled(TSInfo::BE_DontUse, walletType, publicAddress);
        return;
    }
    // Set before Encrypt, because an encryptor on this thread may answer during the call, and the
    // slots ignore answers while nothing is pending.
    pending_ = {static_cast<qint64>(walletType), deviceId, publicAddress, id, persist};
    const QByteArray bytes = password.toUtf8();
    // The encryptor copies what it keeps; these bytes are done with.
    encryptor_->Encrypt(bytes, persist);
    WipeBytes(bytes);
}

void TSPassMan::requestPassword(uchar deviceId, TSInfo::WalletTypeE walletType, QString walletAddress)
{
    const int id = passId(deviceId, walletType, walletAddress);
    const savedPassS* record = findPassword(deviceId, walletType, addressToHash(walletAddress));
    // The null test has to come first, as the id test reads the record.
    if (record != nullptr && bioReady_ && id == record->passId && pending_.walletType == -1
        && encryptor_ != nullptr) {
        pending_ = {static_cast<qint64>(walletType), deviceId, walletAddress, id, false};
        encryptor_->Decrypt(record->encrypted);
        return;
    }
    emit passCancelled(TSInfo::BE_DontUse, walletType, walletAddress);
}

void TSPassMan::onBioEncrypted(QByteArray data)
{
    if (pending_.walletType == -1)
        return;
    // Copied and cleared before any signal goes out, so that a receiver can start the next store
    // or request from its handler instead of being refused.
    const Pending request = pending_;
    clearPending();
    const auto walletType = static_cast<TSInfo::WalletTypeE>(request.walletType);
    savedPassS record;
    record.walletType = TSInfo::storageForm(walletType);
    record.addressHash = addressToHash(request.address);
    record.encrypted = data;
    record.passId = static_cast<quint8>(request.passId);

    // Filed under the device the request named, which may no longer be the
    // current one.
    const QByteArray key = storeKey(request.deviceId, record.addressHash);
    if (key.isEmpty()) {
        emit passCancelled(TSInfo::BE_UnknownError, walletType, request.address);
        return;
    }
    // Replacing in place keeps one record per type and address under a key, so findPassword cannot
    // return an older one first.
    if (savedPassS* known = findPassword(request.deviceId, walletType, record.addressHash))
        *known = record;
    else
        store_[key].append(record);

    // Without persist the record lives in memory only, and that counts as stored.
    if (!request.persist || writePassword(key, record))
        emit passStored(walletType, request.address);
    else
        emit passCancelled(TSInfo::BE_UnknownError, walletType, request.address);
}

void TSPassMan::onBioDecrypted(QByteArray data)
{
    // Nobody is waiting for this password, yet the plain bytes still have to be wiped.
    if (pending_.walletType == -1) {
        WipeBytes(data);
        return;
    }
    const Pending request = pending_;
    clearPending();
    // fromUtf8 makes its own copy, so the decoded text outlasts the wiping of the bytes it came
    // from.
    const QString password = QString::fromUtf8(data);
    WipeBytes(data);
    emit passAvailable(static_cast<TSInfo::WalletTypeE>(request.walletType), request.address, password);
}

void TSPassMan::onBioCancelled(TSInfo::BiometricsError errorCode)
{
    if (pending_.walletType == -1)
        return;
    const Pending request = pending_;
    clearPending();
    emit passCancelled(errorCode, static_cast<TSInfo::WalletTypeE>(request.walletType), request.address);
}

bool TSPassMan::writePassword(const QByteArray& key, const savedPassS& record)
{
    if (settings_ == nullptr)
        return false;
    // The three parts after the root are the levels readPasswords walks: store key, type name,
    // address hash. A second write for the same three goes to the same name.
    const QString name = kRoot + QLatin1Char('.') + StoreKeyName(key) + QLatin1Char('.') + TypeName(record.walletType)
                         + QLatin1Char('.') + QString::fromLatin1(record.addressHash.toHex());
    const QString value = joinSettingsFields(
        {QString::number(record.passId), escapeSettingsText(QString::fromLatin1(record.encrypted.toHex()))});
    return settings_->writeSetting(name, value);
}

void TSPassMan::readPasswords()
{
    if (!bioReady_ || settings_ == nullptr)
        return;
    for (const QString& group : settings_->enumerateKeys(kRoot, true)) {
        const QString groupKey = kRoot + QLatin1Char('.') + group;
        const auto decoded = QByteArray::fromBase64Encoding(
            group.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
        // A group whose name is not a full Base64 key could never match a storeKey result, so it
        // is removed from the settings instead of being read again at each load.
        if (group.size() % 4 != 0 || !decoded || decoded.decoded.isEmpty()) {
            settings_->removeSetting(groupKey);
            continue;
        }
        for (const QString& typeName : settings_->enumerateKeys(groupKey, true)) {
            const QString typeKey = groupKey + QLatin1Char('.') + typeName;
            const TSInfo::WalletTypeE walletType = customTypeFromExpandedName(typeName).parentType;
            for (const QString& hashName : settings_->enumerateKeys(typeKey, false)) {
                const QStringList parts =
                    splitSettingsFields(settings_->readSetting(typeKey + QLatin1Char('.') + hashName).toString());
                // Unreadable entries are skipped one by one and stay in the settings; the others
                // still load.
                if (parts.size() < 2)
                    continue;
                bool ok = false;
                const uint id = parts.at(0).toUInt(&ok);
                if (!ok)
                    continue;
                savedPassS record;
                record.walletType = walletType;
                record.addressHash = QByteArray::fromHex(hashName.toLatin1());
                // Only the low byte is kept, as the field is 8 bits wide: a written 258 would load
                // as 2.
                record.passId = static_cast<quint8>(id & 0xFF);
                record.encrypted = QByteArray::fromHex(unescapeSettingsText(parts.at(1)).toLatin1());
                store_[decoded.decoded].append(record);
            }
        }
    }
}

bool TSPassMan::removeAllStoredPasswords()
{
    // Memory is emptied even when there are no settings to clear; the result speaks only for the
    // settings.
    store_.clear();
    return settings_ != nullptr && settings_->removeSetting(kRoot);
}
