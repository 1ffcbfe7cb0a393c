// Device queries and wallet lookups: which devices are connected, what a
// device is and can do, the wallets it holds, and the library's checks of
// addresses and inputs. All but the address-type queue run on the caller's
// thread; none logs or reports a network status.

#include "app/core/TSLib.h"

#include <QDate>

#include <algorithm>
#include <vector>

#include "app/core/LibraryBuffers.h"
#include "app/core/WalletRecords.h"
#include "devicelib/api/tarvolib.h"

#include <mbedtls/platform_util.h>

namespace {

// Room for every device id the library hands out (1 to 254).
constexpr uint8_t kDeviceRoom = 255;
// First sizes of the list queries, and of the wallet list in bytes.
constexpr uint16_t kListRoom = 2048;
// A 32-bit size, because 65536 is one more than a uint16_t can hold; that is why this one query
// passes its size as uint32_t.
constexpr uint32_t kWalletListRoom = 65536;
// Asks for every part of each listed wallet: user data, extra fields, status.
constexpr uint32_t kAllWalletDetails = 0xFFFFFFFF;

// Relies on the public error enum carrying the library's own status numbers: the word is cast, not
// translated.
TSInfo::ErrorCodeE Status(uint16_t word) { return static_cast<TSInfo::ErrorCodeE>(word); }

// Changes only the C++ type and keeps the number, so both wallet type enums must stay numbered
// alike.
walletTypeE Library(TSInfo::WalletTypeE type) { return static_cast<walletTypeE>(static_cast<uint32_t>(type)); }

// Used where the library works on an address or input itself: conversion, validity checks, input
// limits. Lookups of wallets held on the device go through StorageForm instead.
walletTypeE LibraryForm(TSInfo::WalletTypeE type) { return Library(TSInfo::libraryForm(type)); }

// Used by the calls that find wallets on the device: listing them, reading their status and
// setting it.
walletTypeE StorageForm(TSInfo::WalletTypeE type) { return Library(TSInfo::storageForm(type)); }

// A code outside the switch gives a null string. ExchangeSignatureTypes appends it all the same,
// so its list keeps one entry per code, in the device's order.
QString ExchangeSignatureName(uint32_t code)
{
    switch (code) {
    case TSInfo::EST_changelly:
        return QStringLiteral("CHANGE01");
    case TSInfo::EST_changeNow:
        return QStringLiteral("CHGNOW01");
    case TSInfo::EST_changeHero:
        return QStringLiteral("CHGHER01");
    case TSInfo::EST_refLink1:
        return QStringLiteral("URL_REF1");
    default:
        return QString();
    }
}

// The address types of a wallet type, empty when the device does not answer
// them: what WalletAddressTypes answers, also on a queue worker.
QList<TSInfo::AddressTypeE> AddressTypesOf(uchar device, TSInfo::WalletTypeE walletType)
{
    std::vector<uint8_t> bytes;
    // The lambda may run twice, the second time with a larger buffer, so it must hold no state of
    // its own. Afterwards bytes.size() is taken as the number of types, one byte each.
    const uint16_t status = callWithBufferRetry(bytes, kListRoom, [&](uint8_t* data, uint16_t* count) {
        return tl_WalletAddressTypes(device, Library(walletType), data, count);
    });
    QList<TSInfo::AddressTypeE> types;
    if (status != EC_NO_ERROR)
        return types;
    types.reserve(static_cast<qsizetype>(bytes.size()));
    for (uint8_t byte : bytes)
        types.append(static_cast<TSInfo::AddressTypeE>(byte));
    return types;
}

// The device's unique id into `id` (emptied first): what DeviceID answers,
// also on a worker.
TSInfo::ErrorCodeE UniqueIdOf(uchar device, QByteArray* id)
{
    // Emptied before the query, so a failed call cannot leave an earlier device's id with the
    // caller.
    id->clear();
    std::vector<uint8_t> bytes;
    const uint16_t status = tl_DeviceID(device, &bytes);
    // The constructor copies the bytes, so this must come before the wipe below. The wipe also
    // runs after a failed call, whenever the library left bytes behind.
    if (status == EC_NO_ERROR)
        *id = QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    // The identity keys the device's settings: no second copy stays behind.
    if (!bytes.empty())
        mbedtls_platform_zeroize(bytes.data(), bytes.size());
    return Status(status);
}

}  // namespace

// Complete only in this source file, which is why the queue is created by makeAddressTypeQueue
// here. The shared_ptr remembers how to delete it, so its holder can do without the definition.
struct TSLib::AddressTypeQueue : TSLib::RequestQueue<TSLib::AddressTypeRequest> {};

std::shared_ptr<TSLib::AddressTypeQueue> TSLib::makeAddressTypeQueue()
{
    return std::make_shared<AddressTypeQueue>();
}

QVariantMap TSLib::FirmwareVersion(uchar device)
{
    const firmwareVersionS version = tl_FirmwareVersion(device);
    // The call returns no status, so the map is built from whatever the struct holds. A protocol
    // byte of 0xFF becomes -1, and viewOnly looks at bit 0 alone: 3 gives true, 2 gives false.
    return {
        {QStringLiteral("major"), int(version.major)},
        {QStringLiteral("minor"), int(version.minor)},
        {QStringLiteral("revision"), int(version.revision)},
        {QStringLiteral("date"), QDate(version.year, version.month, version.day)},
        // The protocol numbers are signed bytes.
        {QStringLiteral("protoMajor"), int(static_cast<int8_t>(version.protoMajor))},
        {QStringLiteral("protoMinor"), int(static_cast<int8_t>(version.protoMinor))},
        {QStringLiteral("viewOnly"), (version.viewOnly & 1) != 0},
    };
}

QVariantMap TSLib::AvailableSpace(uchar device)
{
    const availableSpaceS space = tl_AvailableSpace(device);
    return {
        {QStringLiteral("available"), qint64(space.available)},
        {QStringLiteral("complete"), qint64(space.complete)},
    };
}

QList<int> TSLib::Devices()
{
    uint8_t ids[kDeviceRoom] = {};
    // Goes in as the room in ids and comes back as the number of devices. An empty result can mean
    // either that none is connected or that the query failed.
    uint8_t count = kDeviceRoom;
    QList<int> devices;
    if (tl_Devices(ids, &count) != EC_NO_ERROR)
        return devices;
    // The second bound keeps the index inside ids whatever count comes back, and it ends the loop
    // before the 8-bit index could wrap to 0.
    for (uint8_t i = 0; i < count && i < kDeviceRoom; ++i)
        devices.append(ids[i]);
    return devices;
}

QStringList TSLib::ExchangeSignatureTypes(uchar device)
{
    std::vector<uint32_t> codes;
    const uint16_t status = callWithBufferRetry(codes, kListRoom, [&](uint32_t* data, uint16_t* count) {
        return tl_ExchangeSignatureTypes(device, data, count);
    });
    QStringList names;
    if (status != EC_NO_ERROR)
        return names;
    for (uint32_t code : codes)
        names.append(ExchangeSignatureName(code));
    return names;
}

QList<TSInfo::AddressTypeE> TSLib::WalletAddressTypes(uchar device, TSInfo::WalletTypeE walletType)
{
    return AddressTypesOf(device, walletType);
}

void TSLib::WalletAddressTypesAsync(uchar device, TSInfo::WalletTypeE walletType)
{
    if (stopping())
        return;
    const std::shared_ptr<RequestQueue<AddressTypeRequest>> queue = addressTypeQueue_;
    // The worker asks through the free function and touches this object only once Access has
    // confirmed it is still alive; the captured life outlasts the object. A query the device did
    // not answer arrives as an empty list with EC_NO_ERROR.
    enqueue(queue, AddressTypeRequest{device, walletType}, true, QStringLiteral("WalletAddressTypes"),
            [this, life = life_](const AddressTypeRequest& request) {
                const QList<TSInfo::AddressTypeE> types = AddressTypesOf(request.device, request.type);
                if (Access access{life})
                    emit addressTypesFilled(TSInfo::EC_NO_ERROR, request.device, request.type, types);
            });
}

void TSLib::DeviceIDAsync(uchar device)
{
    if (stopping())
        return;
    launch(QStringLiteral("DeviceID"), [this, life = life_](uchar id, ObjThread*) {
        // The id is read into a local, so nothing of this object is needed during the device call.
        // Unlike the address type signal, this one carries the device's real status.
        QByteArray unique;
        const TSInfo::ErrorCodeE status = UniqueIdOf(id, &unique);
        if (Access access{life})
            emit deviceIDRead(status, id, unique);
    }, device);
}

QString TSLib::AddressToType(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                             TSInfo::AddressTypeE newType, QString extraData)
{
    // Both texts are converted once, outside the lambda, so the pointers stay valid and equal if
    // the call is repeated with a larger buffer.
    const QByteArray address = sourcePublicID.toLatin1();
    const QByteArray extra = extraData.toLatin1();
    std::vector<char> text;
    const uint16_t status = callWithBufferRetry(text, kListRoom, [&](char* data, uint16_t* count) {
        return tl_AddressToType(device, LibraryForm(walletType), address.constData(), static_cast<uint8_t>(newType),
                                data, count, extra.constData());
    });
    // The status is not passed on: callers see a failure only as a null string.
    if (status != EC_NO_ERROR)
        return QString();
    // The length may count the text's terminating zero.
    if (!text.empty() && text.back() == '\0')
        text.pop_back();
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QList<TSInfo::WalletTypeE> TSLib::SavedWalletTypes(uchar device)
{
    std::vector<uint32_t> types;
    const uint16_t status = callWithBufferRetry(types, kListRoom, [&](uint32_t* data, uint16_t* count) {
        return tl_SavedWalletTypes(device, data, count);
    });
    QList<TSInfo::WalletTypeE> list;
    if (status != EC_NO_ERROR)
        return list;
    for (uint32_t type : types)
        list.append(static_cast<TSInfo::WalletTypeE>(type));
    return list;
}

TSLib::libWalletDetailsWithErrS TSLib::WalletsOfTypes(uchar device, QList<TSInfo::WalletTypeE> walletTypes)
{
    std::vector<uint32_t> request;
    for (TSInfo::WalletTypeE type : walletTypes) {
        // Duplicates are removed after the mapping, not before: two requested types that share one
        // storage form are asked for once. The order of first appearance is kept.
        const uint32_t stored = StorageForm(type);
        if (std::find(request.begin(), request.end(), stored) == request.end())
            request.push_back(stored);
    }
    std::vector<uint8_t> reply;
    const uint16_t status = callWithBufferRetry(reply, kWalletListRoom, [&](uint8_t* data, uint32_t* size) {
        return tl_WalletsOfTypes(device, request.data(), static_cast<uint16_t>(request.size()), kAllWalletDetails,
                                 data, size);
    });
    libWalletDetailsWithErrS result;
    result.err = Status(status);
    // The records are parsed only after a success. On a failure err tells why and wallets keeps
    // its default.
    if (status == EC_NO_ERROR)
        result.wallets = walletrecords::read(
            QByteArrayView(reinterpret_cast<const char*>(reply.data()), static_cast<qsizetype>(reply.size())));
    return result;
}

TSInfo::ErrorCodeE TSLib::WalletStatus(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                       quint16* statusData)
{
    const QByteArray address = sourcePublicID.toLatin1();
    return Status(tl_WalletStatus(device, StorageForm(walletType), address.constData(), statusData));
}

TSInfo::ErrorCodeE TSLib::SetWalletStatus(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                          ushort statusData, ushort statusMask)
{
    // Value and mask go to the library as given; the old status is not read first.
    const QByteArray address = sourcePublicID.toLatin1();
    return Status(tl_SetWalletStatus(device, StorageForm(walletType), address.constData(), statusData, statusMask));
}

TSInfo::ErrorCodeE TSLib::MaxInputsForOutputs(uchar device, TSInfo::WalletTypeE walletType, uint outputs,
                                              quint32* maxInputs)
{
    return Status(tl_MaxInputsForOutputs(device, LibraryForm(walletType), outputs, maxInputs));
}

TSInfo::ErrorCodeE TSLib::IsInputValid(uchar device, TSInfo::WalletTypeE walletType, TSInfo::InputTypeE type,
                                       QString input)
{
    // UTF-8 here, where address lookups use Latin-1: characters outside Latin-1 reach the check as
    // typed and are not replaced.
    const QByteArray text = input.toUtf8();
    return Status(tl_IsInputValid(device, LibraryForm(walletType), static_cast<uint8_t>(type), text.constData()));
}

TSInfo::AddressTypeE TSLib::AddressType(uchar device, TSInfo::WalletTypeE walletType, QString address)
{
    const QByteArray text = address.toUtf8();
    // The library's answer is the type itself, with no separate status, so a failure can show only
    // as one of the returned values.
    return static_cast<TSInfo::AddressTypeE>(tl_AddressType(device, LibraryForm(walletType), text.constData()));
}

TSInfo::ErrorCodeE TSLib::DeviceID(uchar device, QByteArray* id)
{
    // UniqueIdOf clears the target straight away, so a null pointer has to be turned down before
    // it. The device is not asked in this case.
    if (id == nullptr)
        return TSInfo::EC_WRONG_DATA;
    return UniqueIdOf(device, id);
}
