// The device list: reading devices, following the library's device events,
// and the device-level operations of the lock and settings screens.

#include "app/models/TSDevices.h"

#include <QAbstractItemModel>
#include <QJSEngine>

#include <cstring>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "shared/tools/TSTools.h"

namespace {

// The wallet type under which the device itself keeps its name and password.
constexpr TSInfo::WalletTypeE kDeviceLevel = static_cast<TSInfo::WalletTypeE>(-1);

// deviceID's number of the answer to the unique id's query.
int Identity(TSInfo::ErrorCodeE status, const QByteArray& unique)
{
    // A failed query ends here, so the only -1 this function gives means "no id"; the bytes are
    // not looked at then.
    if (status != TSInfo::EC_NO_ERROR)
        return -1;
    // Little-endian, from the bytes there are.
    uint32_t value = 0;
    // Bytes 01 02 00 00 give 0x0201, which is 513. An id shorter than four bytes counts its absent
    // high bytes as zero, and an empty one gives 0.
    for (int i = 0; i < 4 && i < unique.size(); ++i)
        value |= uint32_t(uchar(unique.at(i))) << (8 * i);
    // Four bytes of FF become -1 in the signed type, the one value that has to be moved aside.
    const int result = static_cast<int>(value);
    // -1 would read as "no id".
    return result == -1 ? 0 : result;
}

}  // namespace

TSDevices::TSDevices(TSLib* lib, QObject* parent) : TSItemModel(parent), lib_(lib)
{
    m_roleNames = {
        {IdRole, "id"},
        {UserDataRole, "userData"},
        {VersionRole, "version"},
        {AvailableSpaceRole, "availableSpace"},
        {ExchangeSignatureTypesRole, "exchangeSignatureTypes"},
        {ViewOnlyRole, "viewOnly"},
        {ViewOnlyIdRole, "viewOnlyId"},
        {PassIdRole, "passId"},
    };
    // A QML singleton that the engine must never delete.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);

    // Answers that change a row go through a slot of this model, which updates the row first; the
    // seed and forget answers touch no row and are passed on signal to signal.
    connect(lib_, &TSLib::globalPinEntered, this, &TSDevices::onGlobalPinEntered);
    connect(lib_, &TSLib::walletUserDataset, this, &TSDevices::onWalletUserDataSet);
    connect(lib_, &TSLib::passwordChanged, this, &TSDevices::onPasswordChanged);
    connect(lib_, &TSLib::walletTypesFilled, this, &TSDevices::onWalletTypesFilled);
    connect(lib_, &TSLib::addressTypesFilled, this, &TSDevices::onAddressTypesFilled);
    connect(lib_, &TSLib::rNGSeedReset, this, &TSDevices::rNGSeedReset);
    connect(lib_, &TSLib::globalPinForgotten, this, &TSDevices::globalPinForgotten);
    connect(lib_, &TSLib::deviceIDRead, this, &TSDevices::onDeviceIDRead);

    // Comes after the connections because it asks for wallet types, and those answers arrive
    // through walletTypesFilled.
    updateDevices();
}

TSDevices::~TSDevices()
{
    // The futures are moved out under their mutex and waited for without any lock. A job reads
    // rows under mutex_, so waiting while holding that mutex could block for ever.
    QList<QFuture<TSInfo::ErrorCodeE>> running;
    {
        std::lock_guard<std::mutex> guard(jobsMutex_);
        running.swap(jobs_);
    }
    for (QFuture<TSInfo::ErrorCodeE>& job : running)
        job.waitForFinished();
}

int TSDevices::rowCount(const QModelIndex&) const
{
    Lock lock(mutex_);
    return static_cast<int>(rows_.size());
}

QVariant TSDevices::data(const QModelIndex& index, int role) const
{
    Lock lock(mutex_);
    // The range check and the read share one lock, so the row cannot go between them. An index
    // kept from before a removal gives an invalid value.
    if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size())
        return {};
    const deviceInfoS& row = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case UserDataRole:
        return row.name;
    case IdRole:
        return int(row.id);
    case VersionRole:
        return row.version;
    case AvailableSpaceRole:
        return row.availableSpace;
    case LockedRole:
        return row.locked;
    case DeviceIdRole:
        return QString::fromLatin1(row.deviceId.toHex());
    case ExchangeSignatureTypesRole:
        return row.exchangeSignatureTypes;
    case ViewOnlyRole:
        return row.viewOnly;
    case ViewOnlyIdRole:
        return int(row.viewOnlyId);
    case PassIdRole:
        return int(row.passId);
    default:
        return {};
    }
}

// True means that the request was passed on, not that the device has taken the name. The outcome
// comes with deviceUserDataSet.
bool TSDevices::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != UserDataRole)
        return false;
    uchar id = 0;
    bool same = false;
    {
        // Only the id and the comparison are taken under the lock; the signal and the library call
        // below run without it.
        Lock lock(mutex_);
        if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size())
            return false;
        id = rows_.at(index.row()).id;
        same = value.toString() == rows_.at(index.row()).name;
    }
    const QByteArray name = value.toString().toUtf8();
    // An unchanged name is reported as a success at once, without asking the device, so a caller
    // waiting for deviceUserDataSet still gets its answer.
    if (same)
        emit deviceUserDataSet(TSInfo::EC_NO_ERROR, id, kDeviceLevel, QString(), name);
    else
        lib_->SetWalletUserData(id, kDeviceLevel, QString(), name, QVariantMap());
    return true;
}

// The answer comes to onGlobalPinEntered, which reads the device again before it emits this
// model's own globalPinEntered.
void TSDevices::enterGlobalPin(uchar id, QString pin)
{
    lib_->EnterGlobalPin(id, pin);
}

void TSDevices::changeGlobalPin(uchar id, QString oldPassword, QString newPassword)
{
    // The global password is the password of wallet type 0 without an address.
    lib_->ChangeWalletPassword(id, TSInfo::WalletTypeE(0), QString(), oldPassword, newPassword);
}

void TSDevices::resetRNGSeed(uchar id)
{
    lib_->ResetRNGSeed(id);
}

void TSDevices::forgetGlobalPin(uchar id)
{
    lib_->ForgetGlobalPin(id);
}

int TSDevices::deviceID(uchar id)
{
    QByteArray unique;
    const TSInfo::ErrorCodeE status = lib_->DeviceID(id, &unique);
    return Identity(status, unique);
}

void TSDevices::askDeviceID(uchar id)
{
    lib_->DeviceIDAsync(id);
}

// Uses the same conversion as deviceID, so both ways of asking give the same number for the same
// device.
void TSDevices::onDeviceIDRead(TSInfo::ErrorCodeE err, uchar device, QByteArray unique)
{
    emit deviceIDAnswered(device, Identity(err, unique));
}

void TSDevices::terminateCurrentAction(uchar id)
{
    lib_->TerminateCurrentAction(id);
}

TSInfo::ErrorCodeE TSDevices::removeViewOnly(uchar id) const
{
    return lib_->RemoveViewOnlyDevice(id);
}

// The row number holds only until the rows next change; keep the id, not the row, across events.
int TSDevices::findById(uchar id) const
{
    Lock lock(mutex_);
    return rowOf(id);
}

void TSDevices::selectDevice(int id) const
{
    // The conversion wraps modulo 256, which is how -1 turns into 255.
    lib_->setCurrentDevice(static_cast<uchar>(id));
}

uchar TSDevices::currentDevice() const
{
    return lib_->currentDevice();
}

void TSDevices::setWallets(QAbstractItemModel* wallets)
{
    Lock lock(mutex_);
    // Set under the rows' mutex, so a thread that holds it sees either the old pointer or the new
    // one.
    wallets_ = wallets;
}

QByteArray TSDevices::deviceHash(uchar id) const
{
    QByteArray unique;
    {
        Lock lock(mutex_);
        const int row = rowOf(id);
        if (row < 0)
            return {};
        // Copied out so that the hashing runs without holding up other readers of the rows.
        unique = rows_.at(row).deviceId;
    }
    if (unique.isEmpty())
        return {};
    // MakeHash writes into this buffer, so it needs the full 32 bytes of a SHA-256 digest
    // beforehand. A failed hash gives an empty array, never the zero-filled buffer.
    QByteArray digest(32, '\0');
    if (!TSSettings::MakeHash(HA_sha2_256, reinterpret_cast<const uint8_t*>(unique.constData()),
                              static_cast<size_t>(unique.size()), reinterpret_cast<uint8_t*>(digest.data())))
        return {};
    return digest;
}

// An empty list can mean an unknown id as well as a device whose wallet types have not been
// answered yet.
QList<TSInfo::WalletTypeE> TSDevices::knownWalletTypes(uchar id) const
{
    Lock lock(mutex_);
    const int row = rowOf(id);
    return row < 0 ? QList<TSInfo::WalletTypeE>() : rows_.at(row).walletTypes;
}

QList<TSInfo::AddressTypeE> TSDevices::knownAddressTypes(uchar id, TSInfo::WalletTypeE type)
{
    // User-defined EVM networks have Ethereum's addresses.
    if (TSTools::BaseType(static_cast<walletTypeE>(type)) == static_cast<walletTypeE>(TSInfo::BT_ethereumCustom))
        type = TSInfo::WT_ethereum;
    Lock lock(mutex_);
    const int row = rowOf(id);
    if (row < 0)
        return {};
    // A copy, not a reference, so it stays valid whatever happens to the row. A type that was
    // never stored also reads as an empty list. User-defined EVM networks share the one entry kept
    // under WT_ethereum.
    const QList<TSInfo::AddressTypeE> cached = rows_.at(row).addressTypes.value(type);
    if (!cached.isEmpty())
        return cached;
    // An empty answer is asked again next time.
    const QList<TSInfo::AddressTypeE> read = lib_->WalletAddressTypes(id, type);
    // The row is looked up afresh because the mutex is recursive: it does not stop code run on
    // this same thread during the library call from moving or removing rows.
    const int again = rowOf(id);
    if (again >= 0)
        rows_[again].addressTypes.insert(type, read);
    return read;
}

std::set<TSInfo::ExchangeSigTypeE> TSDevices::exchangeSignatureTypes(uchar id) const
{
    // A set, so two names that convert to the same type count once.
    std::set<TSInfo::ExchangeSigTypeE> types;
    Lock lock(mutex_);
    const int row = rowOf(id);
    if (row < 0)
        return types;
    for (const QString& name : rows_.at(row).exchangeSignatureTypes)
        types.insert(static_cast<TSInfo::ExchangeSigTypeE>(TSTools::ExchangeSignatureType(name.toStdString())));
    return types;
}

// Fills everything except the wallet and address types, which stay empty. Callers that replace a
// listed row therefore use keepCollected first.
TSDevices::deviceInfoS TSDevices::getDeviceInfo(uchar id)
{
    deviceInfoS info;
    info.id = id;
    QVariantMap version = lib_->FirmwareVersion(id);
    // Taking the entry also removes it from the map, which leaves only version fields in what
    // VersionRole shows.
    info.viewOnly = version.take(QStringLiteral("viewOnly")).toBool();
    info.version = version;
    info.availableSpace = lib_->AvailableSpace(id);
    if (lib_->DeviceID(id, &info.deviceId) != TSInfo::EC_NO_ERROR)
        info.deviceId.clear();
    QByteArray name;
    uint8_t passId = 0;
    // One query serves three fields: the name, the password's passId and, through its status,
    // whether the device is locked.
    const TSInfo::ErrorCodeE status = lib_->WalletUserData(id, kDeviceLevel, QString(), &name, nullptr, &passId);
    info.name = QString::fromUtf8(name);
    info.passId = passId;
    // Only this status marks the device as locked; any other failure leaves it shown as unlocked.
    info.locked = status == TSInfo::EC_SECURITY_CONDITION_NOT_SATISFIED;
    info.exchangeSignatureTypes = lib_->ExchangeSignatureTypes(id);
    // A hardware row starts without a link, even if it had one before this read. updateViewOnlyIds
    // has to run after the record is stored to restore it.
    info.viewOnlyId = info.viewOnly ? id : -1;
    return info;
}

void TSDevices::updateDevices()
{
    // Held through the announcements too. Views answer them by calling rowCount and data on this
    // same thread, which lock again; a plain mutex would deadlock there.
    Lock lock(mutex_);
    QList<deviceInfoS> fresh;
    const QList<int> ids = lib_->Devices();
    for (int id : ids)
        fresh.append(getDeviceInfo(static_cast<uchar>(id)));

    // Each change is announced around the change itself: the views read the
    // old rows before a removal and the new rows after an insertion.
    const int oldCount = static_cast<int>(rows_.size());
    const int newCount = static_cast<int>(fresh.size());
    if (newCount < oldCount) {
        // The row count shrinks from the end, whichever device went: from 3 rows to 1, rows 1 to 2
        // are announced as removed. The rows left are overwritten below.
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
        rows_.resize(newCount);
        endRemoveRows();
    }
    // A device still listed keeps the types its row collected until its
    // own answer replaces them: read meanwhile, they would be none, and a
    // device chosen then would show no currency.
    for (deviceInfoS& info : fresh)
        keepCollected(info);
    for (int row = 0; row < std::min(oldCount, newCount); ++row)
        rows_[row] = fresh.at(row);
    if (newCount > oldCount) {
        // From 1 row to 3, rows 1 to 2 are announced as inserted.
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
        for (int row = oldCount; row < newCount; ++row)
            rows_.append(fresh.at(row));
        endInsertRows();
    }
    // The empty role list tells views that every role may have changed. With no rows there is no
    // valid index to announce.
    if (newCount > 0)
        emit dataChanged(index(0, 0), index(newCount - 1, 0), {});
    // Each answer reaches onWalletTypesFilled, which then asks for the address types of every
    // wallet type.
    for (int id : ids)
        lib_->WalletTypes(static_cast<uchar>(id));
    updateViewOnlyIds();
}

// Hardware row 3 and copy 200 with equal unique ids give row 3 the link 200. A hardware row
// without a match keeps its present link; resetting it to -1 is left to removeDevice and to a
// fresh read.
void TSDevices::updateViewOnlyIds()
{
    Lock lock(mutex_);
    for (int row = 0; row < rows_.size(); ++row) {
        deviceInfoS& hardware = rows_[row];
        if (hardware.viewOnly)
            continue;
        // The const view keeps the loop from detaching the list while `hardware` refers into it.
        for (const deviceInfoS& copy : std::as_const(rows_)) {
            if (!copy.viewOnly || copy.deviceId != hardware.deviceId)
                continue;
            // Announced only on a real change, so calling this after every event costs the views
            // nothing.
            if (hardware.viewOnlyId != copy.id) {
                hardware.viewOnlyId = copy.id;
                emitChanges({row}, {ViewOnlyIdRole});
            }
            // The first match in row order wins, even when its link was already set; without this
            // a later copy of the same device would take over.
            break;
        }
    }
}

void TSDevices::onDeviceSignal(callbackMsgE message, QByteArray parameters)
{
    switch (message) {
    case CM_DeviceAdded:
        // The first byte is the device's id; a notice without it is dropped.
        if (!parameters.isEmpty())
            addDevice(static_cast<uchar>(parameters.at(0)));
        break;
    case CM_DeviceRemoved:
        if (!parameters.isEmpty())
            removeDevice(static_cast<uchar>(parameters.at(0)));
        break;
    case CM_DevicesChanged:
        updateDevices();
        emit refreshNeeded();
        // 255 stands for no single device, as the whole set was read again.
        emit deviceConnectionChange(TSInfo::DCC_Changed, 255);
        break;
    default:
        break;
    }
}

void TSDevices::addDevice(uchar id)
{
    {
        Lock lock(mutex_);
        // Read before the insertion begins, so that a view never sees a row
        // counted that is not there yet.
        deviceInfoS info = getDeviceInfo(id);
        const int listed = rowOf(id);
        if (listed >= 0) {
            // A notice of a device already read (the whole set read while
            // its notice was on its way): one row per device, with what the
            // device says now and the types its row has collected.
            keepCollected(info);
            rows_[listed] = info;
            emitChanges({listed}, {});
        } else {
            const int row = static_cast<int>(rows_.size());
            beginInsertRows(QModelIndex(), row, row);
            rows_.append(info);
            endInsertRows();
            // Asked for a new row only; a listed row has just kept the types it collected.
            lib_->WalletTypes(id);
        }
    }
    updateViewOnlyIds();
    // Emitted last, so listeners find the row and its links already in place.
    emit deviceConnectionChange(TSInfo::DCC_Added, id);
}

void TSDevices::removeDevice(uchar id)
{
    // Read before anything changes, because listeners of the signals below may select another
    // device.
    const uchar current = lib_->currentDevice();
    {
        Lock lock(mutex_);
        // The links to the removed device go; a view-only row keeps its own
        // id.
        for (int row = 0; row < rows_.size(); ++row) {
            deviceInfoS& info = rows_[row];
            if (!info.viewOnly && info.viewOnlyId == id) {
                info.viewOnlyId = -1;
                emitChanges({row}, {ViewOnlyIdRole});
            }
        }
        const int row = rowOf(id);
        if (row >= 0) {
            // Emitted while the row still exists and the device is still selected, so listeners
            // can read it one last time.
            if (id == current)
                emit currentRemoved();
            beginRemoveRows(QModelIndex(), row, row);
            rows_.removeAt(row);
            endRemoveRows();
        }
    }
    // With copies 200 and 201 of the same device, removing 200 links the hardware row to 201.
    updateViewOnlyIds();
    if (id == current)
        lib_->setCurrentDevice(255);
    emit deviceConnectionChange(TSInfo::DCC_Removed, id);
}

void TSDevices::onGlobalPinEntered(TSInfo::ErrorCodeE err, uchar device)
{
    if (err == TSInfo::EC_NO_ERROR) {
        // The device is read again because a locked one did not give its name. This is done before
        // taking the lock, so readers of the rows do not wait for the device.
        deviceInfoS fresh = getDeviceInfo(device);
        // A device pulled out after it took the PIN answers no more: the
        // library has let it go (its removal may still be on its way here),
        // and its unlock unlocks nothing, nor does its empty answer replace
        // what its row said.
        const bool present = lib_->Devices().contains(int(device));
        bool listed = false;
        {
            Lock lock(mutex_);
            const int row = rowOf(device);
            listed = row >= 0;
            if (listed && present) {
                keepCollected(fresh);
                rows_[row] = fresh;
            }
        }
        // The success is turned into an error, so listeners do not treat a device that has gone as
        // unlocked.
        if (!listed || !present)
            err = TSInfo::EC_WRITE_ERROR;
        else
            updateViewOnlyIds();
    }
    // Comes after the row is replaced, so a screen that reacts to it reads the unlocked device's
    // data.
    emit globalPinEntered(err, device);
}

void TSDevices::onWalletUserDataSet(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                                    QString sourcePublicID, QByteArray userData, QVariantMap)
{
    // An answer with a source public id concerns a wallet, not the device, and leaves the row's
    // name alone. Failures and wallet answers are still passed on below.
    if (err == TSInfo::EC_NO_ERROR && sourcePublicID.isEmpty())
        setRowName(device, QString::fromUtf8(userData));
    emit deviceUserDataSet(err, device, walletType, sourcePublicID, userData);
}

void TSDevices::onPasswordChanged(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                                  QString address)
{
    // A password that belongs to an address does not touch the device's passId.
    if (err != TSInfo::EC_NO_ERROR || !address.isEmpty())
        return;
    uint8_t passId = 0;
    // The two null pointers leave out the name and the extra fields; only the new passId is
    // wanted. If the query fails, the row keeps its old one.
    if (lib_->WalletUserData(device, walletType, address, nullptr, nullptr, &passId) != TSInfo::EC_NO_ERROR)
        return;
    Lock lock(mutex_);
    const int row = rowOf(device);
    if (row >= 0)
        rows_[row].passId = passId;
}

void TSDevices::onWalletTypesFilled(TSInfo::ErrorCodeE err, uchar device, QList<TSInfo::WalletTypeE> types)
{
    if (err != TSInfo::EC_NO_ERROR)
        return;
    {
        Lock lock(mutex_);
        const int row = rowOf(device);
        if (row >= 0)
            rows_[row].walletTypes = types;
    }
    // Sent after the lock is released. The answers fill the cache that knownAddressTypes looks in
    // first, which spares it a read that waits for the device.
    for (TSInfo::WalletTypeE type : types)
        lib_->WalletAddressTypesAsync(device, type);
}

void TSDevices::onAddressTypesFilled(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                                     QList<TSInfo::AddressTypeE> addressTypes)
{
    if (err != TSInfo::EC_NO_ERROR)
        return;
    Lock lock(mutex_);
    const int row = rowOf(device);
    // Replaces any earlier list for this type. An answer for a device removed meanwhile finds no
    // row and is dropped.
    if (row >= 0)
        rows_[row].addressTypes.insert(walletType, addressTypes);
}

void TSDevices::keepCollected(deviceInfoS& fresh) const
{
    // The old row is the source, so this has to run before that row is overwritten. A device
    // without a row keeps its empty lists.
    const int row = rowOf(fresh.id);
    if (row < 0)
        return;
    fresh.walletTypes = rows_.at(row).walletTypes;
    fresh.addressTypes = rows_.at(row).addressTypes;
}

int TSDevices::rowOf(uchar id) const
{
    // Ids and row numbers are unrelated: with ids 7 and 3 in that order, id 3 is in row 1.
    for (int row = 0; row < rows_.size(); ++row) {
        if (rows_.at(row).id == id)
            return row;
    }
    return -1;
}

void TSDevices::completeCopy(uchar id, const QByteArray& uniqueId, const QString& name)
{
    {
        // The library announces a new copy before it gives it the unique id:
        // the row its notice made may hold none, and no hardware row links
        // to it then.
        Lock lock(mutex_);
        const int row = rowOf(id);
        // The copy may have been removed before its creation was reported; there is then nothing
        // to name or link.
        if (row < 0)
            return;
        if (rows_.at(row).deviceId != uniqueId) {
            rows_[row].deviceId = uniqueId;
            emitChanges({row}, {DeviceIdRole});
        }
    }
    setRowName(id, name);
    // Has to follow the assignment of the unique id, which is what hardware rows are matched by.
    updateViewOnlyIds();
}

void TSDevices::setRowName(uchar id, const QString& name)
{
    Lock lock(mutex_);
    const int row = rowOf(id);
    if (row < 0)
        return;
    rows_[row].name = name;
    emitChanges({row}, {UserDataRole});
}
