// Wallet management: creating and importing wallets, their user data and
// extra fields, removal, passwords, copies, and what the device shows on its
// own screen. Every operation but WalletUserData and the two conversions runs
// on a worker of its own and answers with a signal; none logs or reports a
// network status.
//
// Passwords and private keys travel to the worker as SecretBytes, moved, not
// copied: the worker wipes them as soon as the library call returns, before
// it emits, so a receiver never runs while they are still readable.

#include "app/core/TSLib.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/core/SecretBytes.h"
#include "app/core/WalletRecords.h"
#include "devicelib/api/tarvolib.h"
#include "shared/tools/TSTools.h"

namespace {

// User data the device keeps with a wallet: its name, at most this long.
constexpr qsizetype kUserDataRoom = 32;
// Room for the public id of a new, imported or copied wallet.
constexpr uint16_t kPublicIdRoom = 512;
// First room for a wallet's user data and extra fields.
constexpr uint16_t kUserDataReplyRoom = 2048;
constexpr uint32_t kTestNetworkBit = 0x40000000;

TSInfo::ErrorCodeE Status(uint16_t word) { return static_cast<TSInfo::ErrorCodeE>(word); }

walletTypeE StorageForm(TSInfo::WalletTypeE type)
{
    return static_cast<walletTypeE>(static_cast<uint32_t>(TSInfo::storageForm(type)));
}

const uint8_t* Bytes(const QByteArray& bytes) { return reinterpret_cast<const uint8_t*>(bytes.constData()); }

uint16_t Length16(const QByteArray& bytes) { return static_cast<uint16_t>(std::min<qsizetype>(bytes.size(), 0xFFFF)); }

// The first `length` bytes of a public id the library wrote, without one
// terminating zero byte (only one).
QByteArray PublicId(const std::vector<char>& buffer, uint16_t length)
{
    size_t used = std::min<size_t>(length, buffer.size());
    if (used > 0 && buffer[used - 1] == '\0')
        --used;
    return QByteArray(buffer.data(), static_cast<qsizetype>(used));
}

// What a new wallet's worker holds.
struct NewWallet {
    uchar device = 0;
    TSInfo::WalletTypeE type = TSInfo::WT_err_walletType;
    SecretBytes password;
    QByteArray userData;
    QByteArray extraFields;  // the JSON text's bytes
    QString uiId;
    SecretBytes privateKey;
};

// The user data and extra fields of a wallet, read on the calling thread.
TSInfo::ErrorCodeE ReadUserData(uchar device, TSInfo::WalletTypeE walletType, const QString& sourcePublicID,
                                QByteArray* userData, QVariantMap* extraFields, uint8_t* passId)
{
    const QByteArray source = sourcePublicID.toLatin1();
    std::vector<uint8_t> buffer(kUserDataReplyRoom);
    uint16_t bufferLength = kUserDataReplyRoom;
    uint16_t userLength = 0;
    uint16_t status = tl_WalletUserData(device, StorageForm(walletType), source.constData(), buffer.data(),
                                        &bufferLength, &userLength, passId);
    if (status == EC_WRONG_LENGTH) {
        buffer.resize(bufferLength, 0);
        status = tl_WalletUserData(device, StorageForm(walletType), source.constData(), buffer.data(), &bufferLength,
                                   &userLength, passId);
    }
    if (status != EC_NO_ERROR)
        return Status(status);
    // Never past the buffer, whatever lengths come back.
    const size_t total = std::min<size_t>(bufferLength, buffer.size());
    const size_t user = std::min<size_t>(userLength, total);
    const auto* bytes = reinterpret_cast<const char*>(buffer.data());
    if (userData != nullptr)
        *userData = QByteArray(bytes, static_cast<qsizetype>(user));
    if (extraFields != nullptr)
        *extraFields = walletrecords::fromJson(
            walletrecords::textFromDevice(QByteArrayView(bytes + user, static_cast<qsizetype>(total - user))));
    return Status(status);
}

}  // namespace

QString TSLib::extraFieldsToJson(const QVariantMap& extraFields) const { return walletrecords::toJson(extraFields); }

QVariantMap TSLib::extraFieldsFromJson(const QString& json) const { return walletrecords::fromJson(json); }

void TSLib::GenerateWallet(uchar device, TSInfo::WalletTypeE walletType, QString password, QByteArray userData,
                           QVariantMap extraFields, QString uiId, QString privateKey)
{
    if (stopping())
        return;
    NewWallet wallet;
    wallet.device = device;
    wallet.type = walletType;
    wallet.password = SecretBytes::fromUtf8(password);
    wallet.userData = userData;
    wallet.extraFields = walletrecords::toJson(extraFields).toLatin1();
    wallet.uiId = uiId;
    wallet.privateKey = SecretBytes::fromLatin1(privateKey);
    launch(QStringLiteral("GenerateWallet"), [this, life = life_](NewWallet& wallet, ObjThread*) {
        const QByteArray userData = walletrecords::cutUserData(wallet.userData, kUserDataRoom);
        const walletTypeE type = StorageForm(wallet.type);
        std::vector<char> publicId(kPublicIdRoom, 0);
        uint16_t length = kPublicIdRoom;
        // A 0x6700 is not asked again: the device may have made the wallet
        // already, and a second call would make a second one.
        const uint16_t status =
            wallet.privateKey.isEmpty()
                ? tl_GenerateWallet(wallet.device, type, wallet.password.data(), wallet.password.length16(),
                                    Bytes(userData), Length16(userData), publicId.data(), &length,
                                    wallet.extraFields.constData())
                : tl_ImportWallet(wallet.device, type, wallet.password.data(), wallet.password.length16(),
                                  Bytes(userData), Length16(userData), wallet.privateKey.text(),
                                  wallet.privateKey.length16(), publicId.data(), &length,
                                  wallet.extraFields.constData());
        wallet.password.wipe();
        wallet.privateKey.wipe();
        const QString address = status == EC_NO_ERROR ? QString::fromLatin1(PublicId(publicId, length)) : QString();
        // What was sent, read back: every value a text.
        const QVariantMap extraFields = walletrecords::fromJson(walletrecords::textFromDevice(wallet.extraFields));
        if (Access access{life})
            emit walletCreated(Status(status), wallet.device, wallet.type, address, userData, extraFields,
                               wallet.uiId);
    }, std::move(wallet));
}

TSInfo::ErrorCodeE TSLib::WalletUserData(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                         QByteArray* userData, QVariantMap* extraFields, uint8_t* passId)
{
    return ReadUserData(device, walletType, sourcePublicID, userData, extraFields, passId);
}

void TSLib::SetWalletUserData(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                              QByteArray userData, QVariantMap extraFields)
{
    if (stopping())
        return;
    launch(QStringLiteral("SetWalletUserData"),
           [this, life = life_](uchar id, TSInfo::WalletTypeE type, const QString& address, const QByteArray& data,
                                const QVariantMap& fields, ObjThread*) {
               const QByteArray source = address.toLatin1();
               const QByteArray json = walletrecords::toJson(fields).toLatin1();
               const uint16_t status = tl_SetWalletUserData(id, StorageForm(type), source.constData(), Bytes(data),
                                                            Length16(data), json.constData());
               if (Access access{life})
                   emit walletUserDataset(Status(status), id, type, address, data, fields);
           },
           device, walletType, sourcePublicID, walletrecords::cutUserData(userData, kUserDataRoom), extraFields);
}

void TSLib::RemoveWallet(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID, QString password)
{
    if (stopping())
        return;
    launch(QStringLiteral("RemoveWallet"),
           [this, life = life_](uchar id, TSInfo::WalletTypeE type, const QString& address, SecretBytes& secret,
                                ObjThread*) {
               const QByteArray source = address.toLatin1();
               const uint16_t status =
                   tl_RemoveWallet(id, StorageForm(type), source.constData(), secret.data(), secret.length16());
               secret.wipe();
               if (Access access{life})
                   emit walletRemoved(Status(status), id, type, address);
           },
           device, walletType, sourcePublicID, SecretBytes::fromUtf8(password));
}

void TSLib::ChangeWalletPassword(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                 QString oldPassword, QString newPassword)
{
    if (stopping())
        return;
    launch(QStringLiteral("ChangeWalletPassword"),
           [this, life = life_](uchar id, TSInfo::WalletTypeE type, const QString& address, SecretBytes& oldSecret,
                                SecretBytes& newSecret, ObjThread*) {
               const QByteArray source = address.toLatin1();
               const uint16_t status =
                   tl_ChangeWalletPassword(id, StorageForm(type), source.constData(), oldSecret.data(),
                                           oldSecret.length16(), newSecret.data(), newSecret.length16());
               oldSecret.wipe();
               newSecret.wipe();
               if (Access access{life})
                   emit passwordChanged(Status(status), id, type, address);
           },
           device, walletType, sourcePublicID, SecretBytes::fromUtf8(oldPassword), SecretBytes::fromUtf8(newPassword));
}

void TSLib::CheckWalletPassword(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                QString password)
{
    if (stopping())
        return;
    launch(QStringLiteral("CheckWalletPassword"),
           [this, life = life_](uchar id, TSInfo::WalletTypeE type, const QString& address, SecretBytes& secret,
                                ObjThread*) {
               const QByteArray source = address.toLatin1();
               const uint16_t status =
                   tl_CheckWalletPassword(id, StorageForm(type), source.constData(), secret.data(), secret.length16());
               secret.wipe();
               if (Access access{life})
                   emit passwordChecked(Status(status), id, type, address);
           },
           device, walletType, sourcePublicID, SecretBytes::fromUtf8(password));
}

void TSLib::CopyWalletToType(uchar device, TSInfo::WalletTypeE walletType, TSInfo::WalletTypeE newWalletType,
                             QString sourcePublicID, QString password)
{
    if (stopping())
        return;
    launch(QStringLiteral("CopyWalletToType"),
           [this, life = life_](uchar id, TSInfo::WalletTypeE type, TSInfo::WalletTypeE newType,
                                const QString& address, SecretBytes& secret, ObjThread*) {
               const QByteArray source = address.toLatin1();
               std::vector<char> publicId(kPublicIdRoom, 0);
               uint16_t length = kPublicIdRoom;
               // The copy is a new wallet, made on the device whatever the
               // room for its id: a 0x6700 is not asked again, or the device
               // would copy it twice.
               const uint16_t status =
                   tl_CopyWalletToType(id, StorageForm(type), StorageForm(newType), source.constData(), secret.data(),
                                       secret.length16(), publicId.data(), &length);
               secret.wipe();
               QString newAddress = address;
               QByteArray userData;
               QVariantMap extraFields;
               if (status == EC_NO_ERROR) {
                   newAddress = QString::fromUtf8(PublicId(publicId, length));
                   // Its status is not looked at: a failed read leaves both empty.
                   ReadUserData(id, newType, newAddress, &userData, &extraFields, nullptr);
               }
               if (Access access{life})
                   emit walletCopied(Status(status), id, type, newType, address, newAddress, userData, extraFields);
           },
           device, walletType, newWalletType, sourcePublicID, SecretBytes::fromUtf8(password));
}

void TSLib::DisplayPrivateKey(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID, QString password)
{
    if (stopping())
        return;
    launch(QStringLiteral("DisplayPrivateKey"),
           [this, life = life_](uchar id, TSInfo::WalletTypeE type, const QString& address, SecretBytes& secret,
                                ObjThread*) {
               const QByteArray source = address.toLatin1();
               const uint16_t status =
                   tl_DisplayPrivateKey(id, StorageForm(type), source.constData(), secret.data(), secret.length16());
               secret.wipe();
               if (Access access{life})
                   emit privateKeyDisplayed(Status(status), id, type, address);
           },
           device, walletType, sourcePublicID, SecretBytes::fromUtf8(password));
}

void TSLib::DisplayAddress(uchar device, TSInfo::walletTypeWithAddressS walletType, QString publicID)
{
    if (stopping())
        return;
    launch(QStringLiteral("DisplayAddress"),
           [this, life = life_](uchar id, const TSInfo::walletTypeWithAddressS& record, const QString& address,
                                ObjThread*) {
               // An SPL token's address is shown with its mint.
               const auto parent = static_cast<uint32_t>(
                   TSTools::ParentType(static_cast<walletTypeE>(static_cast<uint32_t>(record.type))));
               QByteArray extra;
               if ((parent & ~kTestNetworkBit) == static_cast<uint32_t>(TSInfo::WT_solana) && !record.address.isEmpty())
                   extra = record.address.toUtf8();
               const QByteArray source = address.toLatin1();
               const uint16_t status =
                   tl_DisplayAddress(id, StorageForm(record.type), source.constData(), extra.constData());
               if (Access access{life})
                   emit addressDisplayed(Status(status), id, record, address);
           },
           device, walletType, publicID);
}
