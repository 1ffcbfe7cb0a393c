// View-only copies: a software device that holds the public data of a
// hardware device (its unique id, name and wallets) and no keys, made from
// the current device or from exported device data; and the device members of
// the device-data JSON.

#include "app/models/TSDevices.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QMetaObject>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtConcurrent>

#include <string>

#include "app/core/TSLib.h"
#include "devicelib/api/tarvolib.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr TSInfo::WalletTypeE kDeviceLevel = static_cast<TSInfo::WalletTypeE>(-1);

// A software device keeps no keys: the import carries sixty-four zero digits
// in place of one.
const std::string kPlaceholderKey(64, '0');

bool IsNetworkWallet(TSInfo::WalletTypeE type)
{
    const auto library = static_cast<walletTypeE>(static_cast<uint32_t>(type));
    return TSTools::ParentType(library) == library;
}

bool IsUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text)
    return !decoder.hasError();
}

// The unique id of imported device members: "idHex" when it is whole
// hexadecimal, else "id" as UTF-8.
QByteArray ImportedId(const QJsonObject& json)
{
    const QString hex = json.value(QStringLiteral("idHex")).toString();
    static const QRegularExpression kHex(QStringLiteral("^([0-9a-fA-F]{2})+$"));
    if (kHex.match(hex).hasMatch())
        return QByteArray::fromHex(hex.toLatin1());
    return json.value(QStringLiteral("id")).toString().toUtf8();
}

uint16_t Length16(const QByteArray& bytes)
{
    return static_cast<uint16_t>(std::min<qsizetype>(bytes.size(), 0xFFFF));
}

}  // namespace

void TSDevices::createViewOnly(QString fileName, QString newPassword)
{
    createViewOnly(fileName, newPassword, devFullDetailsS());
}

QFuture<TSInfo::ErrorCodeE> TSDevices::createViewOnly(QString fileName, QString newPassword,
                                                      devFullDetailsS details)
{
    auto work = [this, fileName, newPassword, details = std::move(details)]() mutable {
        return runCreation(fileName, newPassword, std::move(details));
    };
    QFuture<TSInfo::ErrorCodeE> job = QtConcurrent::run(QThreadPool::globalInstance(), std::move(work));
    std::lock_guard<std::mutex> guard(jobsMutex_);
    jobs_.removeIf([](const QFuture<TSInfo::ErrorCodeE>& earlier) { return earlier.isFinished(); });
    jobs_.append(job);
    return job;
}

TSDevices::devFullDetailsS TSDevices::getDeviceFullDetails() const
{
    devFullDetailsS details;
    const uchar current = lib_->currentDevice();
    const TSLib::libWalletDetailsWithErrS list = lib_->WalletsOfTypes(current, {TSInfo::WT_any_walletType});
    Lock lock(mutex_);
    if (wallets_ == nullptr || list.err != TSInfo::EC_NO_ERROR)
        return details;
    const int row = rowOf(current);
    if (row >= 0) {
        details.name = rows_.at(row).name.toUtf8();
        details.deviceId = rows_.at(row).deviceId;
        details.viewOnly = rows_.at(row).viewOnly;
    }
    for (const TSLib::libWalletDetailsS& wallet : list.wallets) {
        if (!IsNetworkWallet(wallet.type))
            continue;
        devWalletDetailsS copy;
        copy.type = wallet.type;
        copy.address = wallet.address;
        copy.userData = wallet.userData;
        // UTF-8, so that names in any script survive the copy and the export.
        copy.extraData = lib_->extraFieldsToJson(wallet.extraFields).toUtf8();
        copy.status = wallet.status;
        details.wallets.append(copy);
    }
    return details;
}

QJsonObject TSDevices::deviceData() const
{
    const devFullDetailsS details = getDeviceFullDetails();
    QJsonObject json;
    if (details.deviceId.isEmpty())
        return json;
    json.insert(QStringLiteral("userData"), QString::fromUtf8(details.name));
    json.insert(QStringLiteral("id"), QString::fromUtf8(details.deviceId));
    // An id that is not UTF-8 would come back changed from its text: it also
    // travels as hex, which the reader prefers.
    if (!IsUtf8(details.deviceId))
        json.insert(QStringLiteral("idHex"), QString::fromLatin1(details.deviceId.toHex()));
    QJsonArray wallets;
    for (const devWalletDetailsS& wallet : details.wallets) {
        QJsonObject item;
        item.insert(QStringLiteral("type"), qint64(wallet.type));
        item.insert(QStringLiteral("addresses"), wallet.address);
        item.insert(QStringLiteral("userData"), QString::fromUtf8(wallet.userData));
        item.insert(QStringLiteral("extraData"), QString::fromUtf8(wallet.extraData));
        item.insert(QStringLiteral("status"), wallet.status);
        wallets.append(item);
    }
    json.insert(QStringLiteral("walletData"), wallets);
    return json;
}

TSInfo::ErrorCodeE TSDevices::deviceImport(const QJsonObject& json, QString fileName, QString password)
{
    devFullDetailsS details;
    details.name = json.value(QStringLiteral("userData")).toString().toUtf8();
    details.deviceId = ImportedId(json);
    details.viewOnly = true;
    // Without the source's id the job would copy the current device instead.
    if (details.deviceId.isEmpty())
        return TSInfo::EC_WRONG_DATA;
    const QJsonValue list = json.value(QStringLiteral("walletData"));
    if (list.isArray()) {
        for (const QJsonValue& element : list.toArray()) {
            if (!element.isObject())
                continue;
            const QJsonObject item = element.toObject();
            devWalletDetailsS wallet;
            wallet.type = static_cast<TSInfo::WalletTypeE>(item.value(QStringLiteral("type")).toInteger(-1));
            wallet.address = item.value(QStringLiteral("addresses")).toString();
            wallet.userData = item.value(QStringLiteral("userData")).toString().toUtf8();
            wallet.extraData = item.value(QStringLiteral("extraData")).toString().toUtf8();
            wallet.status = static_cast<int>(item.value(QStringLiteral("status")).toInteger(0));
            details.wallets.append(wallet);
        }
    }
    QFuture<TSInfo::ErrorCodeE> job = createViewOnly(fileName, password, std::move(details));
    return job.result();
}

TSInfo::ErrorCodeE TSDevices::runCreation(const QString& fileName, const QString& password,
                                          devFullDetailsS details)
{
    const bool imported = !details.deviceId.isEmpty();
    if (!imported) {
        details = getDeviceFullDetails();
        if (details.deviceId.isEmpty()) {
            emit viewOnlyDeviceCreated(TSInfo::EC_WRONG_DATA, fileName, -1);
            return TSInfo::EC_WRONG_DATA;
        }
    }

    // The library reuses the device it keeps under the same file name, so a
    // second copy keeps its id; a new device is announced through the host
    // callback.
    uint8_t newId = 255;
    const TSInfo::ErrorCodeE status = lib_->InitViewOnlyDevice(fileName, password, details.deviceId, &newId);
    {
        // Readers of the list wait while the copy fills.
        Lock lock(mutex_);
        if (status != TSInfo::EC_NO_ERROR) {
            if (!imported)
                emit viewOnlyDeviceCreated(status, fileName, -1);
            return status;
        }
        for (const devWalletDetailsS& wallet : std::as_const(details.wallets)) {
            if (!IsNetworkWallet(wallet.type))
                continue;
            QByteArray publicId = wallet.address.toUtf8();
            uint16_t publicIdLength = Length16(publicId);
            const QByteArray extra = wallet.extraData;
            uint16_t result = tl_ImportWallet(
                newId, static_cast<walletTypeE>(static_cast<uint32_t>(wallet.type)), nullptr, 0,
                reinterpret_cast<const uint8_t*>(wallet.userData.constData()), Length16(wallet.userData),
                kPlaceholderKey.data(), static_cast<uint16_t>(kPlaceholderKey.size()), publicId.data(),
                &publicIdLength, extra.isEmpty() ? nullptr : extra.constData());
            if (result == EC_NO_ERROR) {
                lib_->SetWalletStatus(newId, wallet.type, wallet.address, static_cast<ushort>(wallet.status), 0xFFFF);
                continue;
            }
            // A half copy is no copy: the device and its file go.
            tl_RemoveViewOnlyDevice(newId);
            const auto refused = static_cast<TSInfo::ErrorCodeE>(result);
            if (!imported)
                emit viewOnlyDeviceCreated(refused, fileName, -1);
            return refused;
        }
        if (!details.name.isEmpty())
            tl_SetWalletUserData(newId, static_cast<walletTypeE>(static_cast<uint32_t>(kDeviceLevel)), "",
                                 reinterpret_cast<const uint8_t*>(details.name.constData()), Length16(details.name),
                                 nullptr);
    }
    // The row changes on the model's own thread, where its views are. Queued
    // behind the library's announcement of a new device, so its row is there.
    const QString name = QString::fromUtf8(details.name);
    QMetaObject::invokeMethod(
        this, [this, newId, uniqueId = details.deviceId, name] { completeCopy(newId, uniqueId, name); },
        Qt::QueuedConnection);
    if (!imported)
        emit viewOnlyDeviceCreated(TSInfo::EC_NO_ERROR, fileName, newId);
    return TSInfo::EC_NO_ERROR;
}
