// Device maintenance through the gateway: firmware updates, backups on the
// device's card or kept by the program, the global PIN, the random seed, and
// view-only devices. Every operation but the two view-only ones runs on a
// worker of its own and answers with a signal; none starts once the gateway
// is stopping.

#include "app/core/TSLib.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "app/core/SecretBytes.h"
#include "devicelib/api/tarvolib.h"
#include "shared/tools/TSTools.h"

#include <mbedtls/platform_util.h>

namespace {

TSInfo::ErrorCodeE Status(uint16_t word) { return static_cast<TSInfo::ErrorCodeE>(word); }

// A host backup of up to this size takes one call; a larger one a second
// call with the size the library asks for.
constexpr uint32_t kBackupBufferSize = 524288;

TSLib::bkpInfoS BackupInfo(const QString& fileName)
{
    TSLib::bkpInfoS info;
    info.fileName = fileName;
    const QStringList fields = fileName.split(QLatin1Char('.')).first().split(QLatin1Char('_'));
    // Without the three fields the whole name is read as the time, which
    // does not parse: the time stays invalid.
    const QString when = fields.size() < 3 ? fileName : fields.at(1) + fields.at(2);
    if (fields.size() > 3) {
        std::vector<uint8_t> decoded;
        if (TSTools::DecodeBase58(fields.at(3).toUtf8().toStdString(), &decoded, B58_bitcoin))
            info.name = QString::fromUtf8(reinterpret_cast<const char*>(decoded.data()),
                                          static_cast<qsizetype>(decoded.size()));
    }
    info.time = QDateTime::fromString(when, QStringLiteral("yyyyMMddhhmmss"));
    return info;
}

QList<TSLib::bkpInfoS> BackupInfos(const std::vector<std::string>& names)
{
    QList<TSLib::bkpInfoS> list;
    list.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names)
        list.append(BackupInfo(QString::fromStdString(name)));
    return list;
}

}  // namespace

TSLib::bkpInfoS TSLib::backupNameToInfo(QString fileName) const
{
    return BackupInfo(fileName);
}

void TSLib::UpdateFirmware(uchar device, QByteArray* firmwareData)
{
    if (stopping())
        return;
    // A deep copy, not a shared one: an array made over foreign bytes
    // (fromRawData) would otherwise still point at the caller's buffer.
    QByteArray image;
    if (firmwareData != nullptr && !firmwareData->isEmpty())
        image = QByteArray(firmwareData->constData(), firmwareData->size());
    launch(QStringLiteral("UpdateFirmware"),
           [this, life = life_](uchar id, QByteArray* given, QByteArray& copy, ObjThread*) {
               const bool none = copy.isEmpty();
               const uint16_t status = tl_UpdateFirmware(
                   id, none ? nullptr : reinterpret_cast<const uint8_t*>(copy.constData()),
                   none ? 0u : static_cast<uint32_t>(copy.size()));
               if (Access access{life})
                   emit firmwareUpdated(Status(status), id, given);
           },
           device, firmwareData, image);
}

void TSLib::AvailableBackups(uchar device)
{
    if (stopping())
        return;
    launch(QStringLiteral("AvailableBackups"), [this, life = life_](uchar id, ObjThread*) {
        std::vector<std::string> names;
        const uint16_t status = tl_AvailableBackups(id, &names);
        const QList<bkpInfoS> list = status == EC_NO_ERROR ? BackupInfos(names) : QList<bkpInfoS>();
        if (Access access{life})
            emit availableBackups(Status(status), id, list);
    }, device);
}

void TSLib::Backup(uchar device, TSInfo::BackupTypeE type, QString name)
{
    if (stopping())
        return;
    launch(QStringLiteral("Backup"), [this, life = life_](uchar id, TSInfo::BackupTypeE kind, QByteArray& label,
                                                          ObjThread*) {
        const bool card = kind == TSInfo::BT_microSD;
        // The card's backup goes by its name, which must fit whatever its length.
        const auto first = card ? std::max<uint32_t>(kBackupBufferSize, static_cast<uint32_t>(label.size()))
                                : kBackupBufferSize;
        std::vector<uint8_t> buffer(first, 0);
        uint32_t length = first;
        if (card) {
            std::copy(label.cbegin(), label.cend(), buffer.begin());
            length = static_cast<uint32_t>(label.size());
        }
        uint16_t status = tl_Backup(id, static_cast<uint8_t>(kind), buffer.data(), &length);
        if (status == EC_WRONG_LENGTH) {
            buffer.resize(length, 0);
            status = tl_Backup(id, static_cast<uint8_t>(kind), buffer.data(), &length);
        }
        QByteArray data;
        if (status == EC_NO_ERROR)
            data = QByteArray(reinterpret_cast<const char*>(buffer.data()),
                              static_cast<qsizetype>(std::min<size_t>(length, buffer.size())));
        if (Access access{life}) {
            emit backupData(Status(status), id, kind, data);
            // The card now holds one more backup: its listing is read anew.
            if (card && status == EC_NO_ERROR)
                AvailableBackups(id);
        }
    }, device, type, name.toUtf8());
}

void TSLib::FormatSDCard(uchar device)
{
    if (stopping())
        return;
    launch(QStringLiteral("FormatSDCard"), [this, life = life_](uchar id, ObjThread*) {
        const uint16_t status = tl_FormatSDCard(id);
        if (Access access{life}) {
            emit formatSDCardFinished(Status(status), id);
            // A formatted card holds no backups.
            if (status == EC_NO_ERROR)
                emit availableBackups(TSInfo::EC_NO_ERROR, id, {});
        }
    }, device);
}

void TSLib::Restore(uchar device, TSInfo::BackupTypeE type, QByteArray data)
{
    if (stopping())
        return;
    launch(QStringLiteral("Restore"), [this, life = life_](uchar id, TSInfo::BackupTypeE kind, QByteArray& bytes,
                                                           ObjThread*) {
        const uint16_t status = tl_Restore(id, static_cast<uint8_t>(kind),
                                           reinterpret_cast<const uint8_t*>(bytes.constData()),
                                           static_cast<uint32_t>(bytes.size()));
        if (Access access{life})
            emit restoreData(Status(status), id, kind);
    }, device, type, data);
}

void TSLib::EraseBackups(uchar device, QStringList names)
{
    if (stopping())
        return;
    launch(QStringLiteral("EraseBackups"), [this, life = life_](uchar id, QStringList& files, ObjThread*) {
        std::vector<std::string> list;
        list.reserve(static_cast<size_t>(files.size()));
        for (const QString& file : files)
            list.push_back(file.toStdString());
        std::vector<backupEraseResultS> results;
        const uint16_t status = tl_EraseBackups(id, &list, &results);
        // Whatever the library reports, also beside a failure.
        QHash<QString, TSInfo::FileOperationResultE> outcome;
        for (const backupEraseResultS& result : results)
            outcome.insert(QString::fromStdString(result.name),
                           static_cast<TSInfo::FileOperationResultE>(result.result));
        if (Access access{life})
            emit backupsErased(Status(status), id, outcome);
    }, device, names);
}

void TSLib::EnterGlobalPin(uchar device, QString password)
{
    if (stopping())
        return;
    launch(QStringLiteral("EnterGlobalPin"), [this, life = life_](uchar id, SecretBytes& pin, ObjThread*) {
        // A length that does not fit 16 bits would hand the device a
        // different, cut password.
        const uint16_t status = pin.size() > std::numeric_limits<uint16_t>::max()
                                    ? uint16_t(EC_WRONG_PARAMETER_VALUE)
                                    : tl_EnterGlobalPin(id, pin.data(), static_cast<uint16_t>(pin.size()));
        pin.wipe();
        if (Access access{life})
            emit globalPinEntered(Status(status), id);
    }, device, SecretBytes::fromUtf8(password));
}

void TSLib::ResetRNGSeed(uchar device)
{
    if (stopping())
        return;
    launch(QStringLiteral("ResetRNGSeed"), [this, life = life_](uchar id, ObjThread*) {
        const uint16_t status = tl_ResetRNGSeed(id);
        if (Access access{life})
            emit rNGSeedReset(Status(status), id);
    }, device);
}

void TSLib::ForgetGlobalPin(uchar device)
{
    if (stopping())
        return;
    launch(QStringLiteral("ForgetGlobalPin"), [this, life = life_](uchar id, ObjThread*) {
        const uint16_t status = tl_ForgetGlobalPin(id);
        if (Access access{life})
            emit globalPinForgotten(Status(status), id);
    }, device);
}

TSInfo::ErrorCodeE TSLib::InitViewOnlyDevice(QString fileName, QString newPassword, QByteArray uniqueId,
                                             uint8_t* newId) const
{
    const std::string name = fileName.toStdString();
    SecretBytes password = SecretBytes::fromUtf8(newPassword);
    const std::vector<uint8_t> identity(uniqueId.cbegin(), uniqueId.cend());
    // The export takes the password as a vector: a buffer of its own, wiped
    // as soon as the call returns.
    std::vector<uint8_t> passwordBytes(password.data(), password.data() + password.size());
    const uint16_t status = tl_InitViewOnlyDevice(&name, &passwordBytes, &identity, newId);
    if (!passwordBytes.empty())
        mbedtls_platform_zeroize(passwordBytes.data(), passwordBytes.size());
    password.wipe();
    return Status(status);
}

TSInfo::ErrorCodeE TSLib::RemoveViewOnlyDevice(uchar id) const
{
    return Status(tl_RemoveViewOnlyDevice(id));
}
