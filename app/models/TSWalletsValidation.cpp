// EOS accounts against their keys, and whether the wallets' accounts exist
// on their chains. An EOS wallet is a pair of keys on the device; the account
// name the user gave it must carry those keys on the chain, which the
// services check once. The accounts that passed are kept per device in the
// settings (in the device's own encrypted group), so that a later load need
// not ask again; a change of device reads that device's own set.
//
// Everything here runs on the interface thread; only the queue of addresses
// to send is guarded, since loads hand addresses to it.

#include <QMutexLocker>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSWallets.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr uchar kNoDevice = 255;
const QString kValidatedRoot = QStringLiteral("curDevice.validatedAddresses");
const QString kSeparator = QStringLiteral(";;");

bool IsEos(TSInfo::WalletTypeE type)
{
    return TSTools::BaseType(FoundationType(type)) == static_cast<walletTypeE>(TSInfo::BT_eos);
}

}  // namespace

bool TSWallets::needsValidation(TSInfo::WalletTypeE walletType, const QStringList&) const
{
    return IsEos(walletType);
}

bool TSWallets::savedAddressValid(TSInfo::WalletTypeE walletType, const QString& address) const
{
    // Only EOS accounts are validated; the others are valid as they are.
    if (!IsEos(walletType))
        return true;
    return validatedAddresses_.value(walletType).contains(address);
}

void TSWallets::adressesVerify(TSInfo::WalletTypeE walletType, const QStringList& addresses)
{
    if (!IsEos(walletType))
        return;
    {
        QMutexLocker lock(&verifyMutex_);
        QStringList& queued = pendingVerifications_[walletType];
        queued.append(addresses);
        queued.removeDuplicates();
    }
    emit validateAddressesSignal();
}

void TSWallets::onValidateAddresses()
{
    QHash<TSInfo::WalletTypeE, QStringList> taken;
    {
        QMutexLocker lock(&verifyMutex_);
        taken.swap(pendingVerifications_);
    }
    for (auto it = taken.constBegin(); it != taken.constEnd(); ++it)
        adressesValidate(it.key(), it.value());
}

bool TSWallets::adressesValidate(TSInfo::WalletTypeE walletType, const QStringList& addresses)
{
    if (lib_ == nullptr || !IsEos(walletType) || addresses.isEmpty())
        return false;
    QList<QMap<QString, QString>> entries;
    VerifyRequest request{walletType, {}, lib_->currentDeviceChanges()};
    for (const QString& address : addresses) {
        QMap<QString, QString> entry;
        const int at = findAddress(walletType, address);
        if (at >= 0) {
            const walletInfo& row = rows_.at(at);
            const auto form = [&](TSInfo::AddressTypeE type, const char* name) {
                if (row.allAddresses.contains(type))
                    entry.insert(QString::fromLatin1(name), row.allAddresses.value(type));
            };
            form(TSInfo::AT_EOSAccount, "account");
            form(TSInfo::AT_EOSOwner, "owner");
            form(TSInfo::AT_EOSActive, "active");
        }
        // The reply names each entry by its account, empty for none.
        request.accounts.insert(entry.value(QStringLiteral("account")));
        entries.append(entry);
    }
    if (entries.isEmpty())
        return false;
    verifyRequests_.append(request);
    lib_->AddressesVerify(walletType, entries);
    return true;
}

void TSWallets::onAddressVerifiedFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                        QHash<QString, TSInfo::AddressVerifiedE> results)
{
    // The request this reply answers: the first of its type that named
    // exactly these accounts (a refused one names none).
    const QList<QString> answered = results.keys();
    const QSet<QString> accounts(answered.cbegin(), answered.cend());
    qsizetype which = -1;
    for (qsizetype i = 0; i < verifyRequests_.size() && which < 0; ++i) {
        const VerifyRequest& request = verifyRequests_.at(i);
        if (request.walletType != walletType)
            continue;
        if (err != TSInfo::EC_NO_ERROR || request.accounts == accounts)
            which = i;
    }
    const bool sameDevice =
        which >= 0 && lib_ != nullptr && verifyRequests_.at(which).deviceChanges == lib_->currentDeviceChanges();
    if (which >= 0)
        verifyRequests_.removeAt(which);
    // A check made for the last device's wallets proves nothing about this
    // one's, whose accounts may have the same names; nor does a check some
    // other view asked for.
    if (err != TSInfo::EC_NO_ERROR || !sameDevice)
        return;

    QList<int> changed;
    for (auto it = results.constBegin(); it != results.constEnd(); ++it) {
        if (it.value() != TSInfo::AV_OK)
            continue;
        const int at = findAddress(walletType, it.key());
        if (at >= 0 && !rows_.at(at).valid) {
            walletInfo& row = rows_[at];
            row.valid = true;
            validatedAddresses_[walletType].append(row.publicAddress);
            changed.append(at);
        }
        QMutexLocker lock(&verifyMutex_);
        auto queued = pendingVerifications_.find(walletType);
        if (queued != pendingVerifications_.end()) {
            queued->removeOne(it.key());
            if (queued->isEmpty())
                pendingVerifications_.erase(queued);
        }
    }
    if (changed.isEmpty())
        return;
    emitChanges(changed, {ValidRole});
    saveValidated();
}

void TSWallets::forgetValidation(int at)
{
    walletInfo& row = rows_[at];
    const bool stored = validatedAddresses_[row.walletType].removeAll(row.publicAddress) > 0;
    if (row.valid) {
        row.valid = false;
        emit dataChanged(index(at, 0), index(at, 0), {ValidRole});
    }
    if (stored)
        saveValidated();
}

void TSWallets::readValidated()
{
    if (settings_ == nullptr)
        return;
    const QStringList keys = settings_->enumerateKeys(kValidatedRoot, false);
    for (const QString& key : keys) {
        const QVariant value = settings_->readSetting(kValidatedRoot + QLatin1Char('.') + key, TSInfo::ST_Default);
        if (!value.isValid())
            continue;
        const QStringList addresses = value.toString().split(kSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
        bool ok = false;
        const uint type = key.toUInt(&ok, 10);
        if (ok && !addresses.isEmpty())
            validatedAddresses_.insert(static_cast<TSInfo::WalletTypeE>(type), addresses);
    }
}

void TSWallets::saveValidated()
{
    if (settings_ == nullptr)
        return;
    for (auto it = validatedAddresses_.constBegin(); it != validatedAddresses_.constEnd(); ++it) {
        const QString key = kValidatedRoot + QLatin1Char('.') + QString::number(static_cast<uint>(it.key()));
        // A type whose last checked address was dropped keeps no record,
        // which would otherwise read back as one empty address.
        if (it.value().isEmpty())
            settings_->removeSetting(key);
        else
            settings_->writeSetting(key, it.value().join(kSeparator));
    }
}

void TSWallets::onValidationDeviceChanged(uchar newId)
{
    // What was checked belongs to the device it was checked on; what was
    // queued for it is not sent for another.
    validatedAddresses_.clear();
    verifyRequests_.clear();
    {
        QMutexLocker lock(&verifyMutex_);
        pendingVerifications_.clear();
    }
    if (newId != kNoDevice)
        readValidated();
}

void TSWallets::onAddressExistsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                      QString sourcePublicID, bool exists, bool explicitCall, bool internalCall)
{
    // Only the model's own checks ask with both flags; the transaction
    // views' checks are theirs.
    if (err != TSInfo::EC_NO_ERROR || !explicitCall || !internalCall)
        return;
    const int at = findAddress(walletType, sourcePublicID);
    if (at < 0 || rows_.at(at).exists == exists)
        return;
    rows_[at].exists = exists;
    emit dataChanged(index(at, 0), index(at, 0), {ExistsRole});
}
