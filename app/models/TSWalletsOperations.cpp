// What the user does with the wallets of the current device: creating,
// importing and copying them (with a row for every enabled currency that
// shares the new key), removing them, their passwords, what the device shows
// on its own screen, signing data, and the reminder of the changes made since
// the last microSD backup.
//
// Each operation asks the gateway, which runs the device command on a worker
// and answers with a signal that arrives here on the interface thread; the
// rows change only on EC_NO_ERROR, and the model's own signal follows in
// every case. Passwords and private keys are handed to the gateway as they
// came from QML: the gateway copies them into buffers of its own, which it
// wipes after the device command. The model never keeps, logs or converts
// them, nor puts them in any variant.

#include <QMutexLocker>

#include <algorithm>

#include "app/core/TSLib.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSWallets.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr uchar kNoDevice = 255;

bool IsEos(TSInfo::WalletTypeE type)
{
    return TSTools::BaseType(FoundationType(type)) == static_cast<walletTypeE>(TSInfo::BT_eos);
}

TSInfo::WalletTypeE Parent(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(type)));
}

}  // namespace

uchar TSWallets::currentDevice() const
{
    return lib_ != nullptr ? lib_->currentDevice() : kNoDevice;
}

int TSWallets::walletRow(TSInfo::WalletTypeE walletType, const QString& address) const
{
    // The device answers with the address it was asked about, which QML may
    // have written in another case than the row: the row's own address in
    // its own case first, then in any case, then any of its forms. Another
    // wallet's form may equal this wallet's address (a key-hash wallet's
    // witness form is a witness wallet of its own), so the forms come last.
    int anyCase = -1;
    for (int r = 0; r < rows_.size(); ++r) {
        const walletInfo& row = rows_.at(r);
        if (row.walletType != walletType)
            continue;
        if (row.publicAddress == address)
            return r;
        if (anyCase < 0 && row.publicAddress.compare(address, Qt::CaseInsensitive) == 0)
            anyCase = r;
    }
    return anyCase >= 0 ? anyCase : findAddress(walletType, address);
}

// --- Requests ---

void TSWallets::createWallet(QVariant walletType, QString password, QString userData, QVariantMap extraFields,
                             QString uiId, QString privateKey)
{
    if (lib_ == nullptr)
        return;
    lib_->GenerateWallet(currentDevice(), static_cast<TSInfo::WalletTypeE>(walletType.toUInt()), password,
                         userData.toUtf8(), extraFields, uiId, privateKey);
}

void TSWallets::copyWalletToType(TSInfo::WalletTypeE walletType, QString publicAddress, QString password,
                                 TSInfo::WalletTypeE newType)
{
    if (lib_ == nullptr)
        return;
    if (findAddress(walletType, publicAddress) < 0) {
        emit walletCopied(TSInfo::EC_WRONG_PARAMETER_VALUE, currentDevice(), walletType, newType, publicAddress,
                          QString());
        return;
    }
    lib_->CopyWalletToType(currentDevice(), walletType, newType, publicAddress, password);
}

void TSWallets::removeWallet(TSInfo::WalletTypeE walletType, QString publicAddress, QString password)
{
    if (lib_ == nullptr)
        return;
    if (findAddress(walletType, publicAddress) < 0) {
        emit walletRemoved(TSInfo::EC_WRONG_PARAMETER_VALUE, currentDevice(), walletType, publicAddress);
        return;
    }
    lib_->RemoveWallet(currentDevice(), walletType, publicAddress, password);
}

void TSWallets::changeWalletPassword(TSInfo::WalletTypeE walletType, QString publicAddress, QString oldPassword,
                                     QString newPassword)
{
    if (lib_ == nullptr)
        return;
    if (!publicAddress.isEmpty() && findAddress(walletType, publicAddress) < 0) {
        emit passwordChanged(TSInfo::EC_WRONG_PARAMETER_VALUE, currentDevice(), walletType, publicAddress,
                             publicAddress);
        return;
    }
    lib_->ChangeWalletPassword(currentDevice(), walletType, publicAddress, oldPassword, newPassword);
}

void TSWallets::checkWalletPassword(TSInfo::WalletTypeE walletType, QString publicAddress, QString password)
{
    if (lib_ == nullptr)
        return;
    if (!publicAddress.isEmpty() && findAddress(walletType, publicAddress) < 0) {
        emit passwordChecked(TSInfo::EC_WRONG_PARAMETER_VALUE, currentDevice(), walletType, publicAddress,
                             publicAddress);
        return;
    }
    lib_->CheckWalletPassword(currentDevice(), walletType, publicAddress, password);
}

void TSWallets::displayPrivateKey(TSInfo::WalletTypeE walletType, QString publicAddress, QString password)
{
    if (lib_ != nullptr)
        lib_->DisplayPrivateKey(currentDevice(), walletType, publicAddress, password);
}

void TSWallets::displayAddress(TSInfo::WalletTypeE walletType, QString publicAddress)
{
    if (lib_ == nullptr)
        return;
    const TSInfo::walletTypeWithAddressS type = currencies_ != nullptr
                                                    ? currencies_->typeWithAddress(walletType)
                                                    : TSInfo::walletTypeWithAddressS{walletType, {}, {}};
    lib_->DisplayAddress(currentDevice(), type, publicAddress);
}

void TSWallets::signData(TSInfo::WalletTypeE walletType, QByteArray srcData, QString sourcePublicID,
                         QString password, TSInfo::SignDataTypeE dataType)
{
    if (lib_ != nullptr)
        lib_->SignData(currentDevice(), walletType, srcData, sourcePublicID, password, dataType);
}

bool TSWallets::needsBackup() const
{
    return std::any_of(rows_.cbegin(), rows_.cend(), [](const walletInfo& row) { return !row.backedUp; });
}

// --- Replies ---

void TSWallets::createAllAssociatedWallets(uchar device, TSInfo::WalletTypeE walletType, const QString& address,
                                           const QByteArray& userData, const QVariantMap& extraFields)
{
    QList<TSInfo::WalletTypeE> kept;
    if (currencies_ != nullptr) {
        for (const TSInfo::WalletTypeE type : currencies_->allOfType(walletType))
            if (currencies_->isEnabled(type, false) && findAddress(type, address) < 0 && !kept.contains(type))
                kept.append(type);
    }
    if (!kept.isEmpty()) {
        quint16 status = 0;
        lib_->WalletStatus(device, walletType, address, &status);
        QList<walletInfo> added;
        for (const TSInfo::WalletTypeE type : std::as_const(kept)) {
            walletInfo row;
            row.walletType = type;
            row.publicAddress = address;
            row.userData = QString::fromUtf8(userData);
            row.extraFields = extraFields;
            setStatusBits(row, status);
            row.exists = false;
            row.passId = 0;
            row.valid = savedAddressValid(type, address);
            initExtraBalances(device, row);
            fillAllAddresses(device, row);
            added.append(row);
        }
        const int first = static_cast<int>(rows_.size());
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(added.size()) - 1);
        rows_.append(added);
        endInsertRows();
        // Asked once the rows are in place, where the replies look for them.
        for (const walletInfo& row : std::as_const(added)) {
            updateBalance(row.walletType, {address});
            checkWalletExists(row.walletType, address);
            if (!row.valid)
                adressesVerify(row.walletType, {address});
        }
    }
    const bool wasEmpty = backupChangesEmpty();
    appendBackupChange({Parent(walletType), address, BCK_Created, QString()});
    if (wasEmpty)
        emit allBackedUpChanged();
}

void TSWallets::onWalletCreated(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                                QString address, QByteArray userData, QVariantMap extraFields, QString uiId)
{
    if (err == TSInfo::EC_NO_ERROR && !address.isEmpty())
        createAllAssociatedWallets(device, walletType, address, userData, extraFields);
    walletInfo named;
    named.walletType = walletType;
    named.publicAddress = address;
    named.extraFields = extraFields;
    setDisplayName(named);
    emit walletCreated(err, device, walletType, address, named.displayName, QString::fromUtf8(userData), uiId);
}

void TSWallets::onWalletCopied(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                               TSInfo::WalletTypeE newWalletType, QString, QString newAddress, QByteArray userData,
                               QVariantMap extraFields)
{
    if (err == TSInfo::EC_NO_ERROR && !newAddress.isEmpty())
        createAllAssociatedWallets(device, newWalletType, newAddress, userData, extraFields);
    emit walletCopied(err, device, walletType, newWalletType, newAddress, QString::fromUtf8(userData));
}

void TSWallets::onWalletRemoved(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                                QString address)
{
    if (err == TSInfo::EC_NO_ERROR) {
        // One row per currency that showed the wallet, found as the request
        // was checked: in any case.
        const QList<TSInfo::WalletTypeE> types =
            currencies_ != nullptr ? currencies_->allOfType(walletType) : QList<TSInfo::WalletTypeE>{walletType};
        for (const TSInfo::WalletTypeE type : types) {
            const int at = walletRow(type, address);
            if (at < 0)
                continue;
            beginRemoveRows(QModelIndex(), at, at);
            rows_.removeAt(at);
            endRemoveRows();
        }

        // A wallet made since the last backup and gone again leaves the
        // backup as it was: its creation and whatever followed it are
        // forgotten. Otherwise the backup lacks the removal.
        bool wasEmpty = false;
        bool isEmpty = false;
        {
            QMutexLocker lock(&backupMutex_);
            wasEmpty = backupChanges_.isEmpty();
            bool creationMet = false;
            bool removed = false;
            for (qsizetype i = 0; i < backupChanges_.size();) {
                const BackupChange& change = backupChanges_.at(i);
                if (change.walletType == walletType
                    && change.address.compare(address, Qt::CaseInsensitive) == 0
                    && (creationMet || change.kind == BCK_Created)) {
                    creationMet = true;
                    removed = true;
                    backupChanges_.removeAt(i);
                    continue;
                }
                ++i;
            }
            if (!removed)
                backupChanges_.append({walletType, address, BCK_Removed, QString()});
            isEmpty = backupChanges_.isEmpty();
        }
        if (wasEmpty != isEmpty)
            emit allBackedUpChanged();
    }
    emit walletRemoved(err, device, walletType, address);
}

void TSWallets::onPasswordChanged(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                                  QString address)
{
    const int found = address.isEmpty() ? -1 : walletRow(walletType, address);
    const QString displayName = found >= 0 ? rows_.at(found).displayName : address;
    if (err == TSInfo::EC_NO_ERROR) {
        // An empty address is the device's global password: every wallet's
        // backup is out of date.
        QList<int> affected;
        if (address.isEmpty()) {
            for (int r = 0; r < rows_.size(); ++r)
                affected.append(r);
        } else if (found >= 0) {
            affected.append(found);
        }
        const bool wasEmpty = backupChangesEmpty();
        QList<int> changed;
        {
            QMutexLocker lock(&backupMutex_);
            for (const int r : std::as_const(affected)) {
                walletInfo& row = rows_[r];
                if (row.backedUp) {
                    row.backedUp = false;
                    changed.append(r);
                }
                backupChanges_.append({row.walletType, row.publicAddress, BCK_PasswordChanged, QString()});
            }
        }
        // The stored passwords compare against the wallet's new password id.
        if (lib_ != nullptr) {
            uint8_t passId = 0;
            if (lib_->WalletUserData(device, walletType, address, nullptr, nullptr, &passId) == TSInfo::EC_NO_ERROR
                && found >= 0)
                rows_[found].passId = passId;
        }
        emitChanges(changed, {BackedUpRole});
        if (wasEmpty && !backupChangesEmpty())
            emit allBackedUpChanged();
    }
    emit passwordChanged(err, device, walletType, address, displayName);
}

void TSWallets::onPasswordChecked(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                                  QString address)
{
    const int found = address.isEmpty() ? -1 : walletRow(walletType, address);
    emit passwordChecked(err, device, walletType, address, found >= 0 ? rows_.at(found).displayName : QString());
}

void TSWallets::onWalletUserDataSet(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                                    QString sourcePublicID, QByteArray userData, QVariantMap extraFields)
{
    if (err == TSInfo::EC_NO_ERROR) {
        const int at = sourcePublicID.isEmpty() ? -1 : walletRow(walletType, sourcePublicID);
        bool accountMayHaveChanged = false;
        QString oldAccount;
        if (at >= 0) {
            walletInfo& row = rows_[at];
            oldAccount = row.allAddresses.value(TSInfo::AT_EOSAccount);
            row.userData = QString::fromUtf8(userData);
            if (row.extraFields != extraFields) {
                row.extraFields = extraFields;
                accountMayHaveChanged = IsEos(row.walletType);
            }
            // The address forms (an EOS wallet's account among them) and
            // the name follow the new fields before anyone is told.
            fillAllAddresses(device, row);
            emit dataChanged(index(at, 0), index(at, 0), {UserDataRole, ExtraFieldsRole, DisplayNameRole});
            updateReferencedWallets(at, UserDataRole);
            if (accountMayHaveChanged) {
                const walletInfo& changed = rows_.at(at);
                const TSInfo::WalletTypeE type = changed.walletType;
                const QString publicAddress = changed.publicAddress;
                // The check held for the keys under the old account.
                if (changed.allAddresses.value(TSInfo::AT_EOSAccount) != oldAccount)
                    forgetValidation(at);
                checkWalletExists(type, sourcePublicID);
                adressesVerify(type, {sourcePublicID});
                updateBalance(type, {publicAddress});
            }
        }
        if (!sourcePublicID.isEmpty()) {
            const bool wasEmpty = backupChangesEmpty();
            appendBackupChange({walletType, sourcePublicID, BCK_Changed, QString()});
            if (wasEmpty)
                emit allBackedUpChanged();
        }
    }
    emit walletUserDataSet(err, device, walletType, sourcePublicID, userData, extraFields);
}

void TSWallets::onPrivateKeyDisplayed(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                                      QString sourcePublicID)
{
    if (err == TSInfo::EC_NO_ERROR && lib_ != nullptr) {
        // Showing the key makes the device count the wallet as no longer
        // secure.
        quint16 status = 0;
        const TSInfo::ErrorCodeE read = lib_->WalletStatus(device, walletType, sourcePublicID, &status);
        const int at = walletRow(walletType, sourcePublicID);
        if (read == TSInfo::EC_NO_ERROR && at >= 0) {
            walletInfo& row = rows_[at];
            const bool wasSecure = row.secure;
            setStatusBits(row, status);
            if (row.secure != wasSecure)
                emit dataChanged(index(at, 0), index(at, 0), {SecureRole});
        }
    }
    emit privateKeyDisplayed(err, device, walletType, sourcePublicID);
}

void TSWallets::onBackupDataFinished(TSInfo::ErrorCodeE err, uchar, TSInfo::BackupTypeE type, int)
{
    // A host backup becomes QR images the user may never keep: only a
    // backup the device wrote itself holds the changes.
    if (err != TSInfo::EC_NO_ERROR || type != TSInfo::BT_microSD || backupChangesEmpty())
        return;
    for (walletInfo& row : rows_)
        row.backedUp = true;
    {
        QMutexLocker lock(&backupMutex_);
        backupChanges_.clear();
    }
    emit allBackedUpChanged();
    if (!rows_.isEmpty())
        emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, 0), {BackedUpRole});
}
