#pragma once
// The devices the library knows: hardware on USB and view-only copies kept in
// files, one row each in the order they came. Device events of the library
// enter the program's models here; the rows carry each device's fixed facts,
// and the lock and settings screens reach the device-level operations (PIN,
// name, seed, current device) through this model. It also makes view-only
// copies of the current device or of exported device data
// (TSDevicesViewOnly.cpp).
//
// The model lives on the interface thread. The view-only job reads rows from
// a thread of the global pool, so every reader and writer of the rows takes
// the rows' recursive mutex; rows change and are announced on the model's
// own thread only.

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <mutex>
#include <set>

#include "app/core/TSInfo.h"
#include "app/core/TSItemModel.h"
#include "devicelib/api/TLRecords.h"

class QAbstractItemModel;
class TSLib;

class TSDevices : public TSItemModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Provided by C++ backend")

public:
    enum TSDevicesRoles {
        IdRole = Qt::UserRole + 1,   // 257
        UserDataRole,                // 258, the name
        VersionRole,                 // 259
        AvailableSpaceRole,          // 260
        LockedRole,                  // 261, no name
        DeviceIdRole,                // 262, lower-case hex, no name
        ExchangeSignatureTypesRole,  // 263
        ViewOnlyRole,                // 264
        ViewOnlyIdRole,              // 265
        PassIdRole,                  // 266
    };
    Q_ENUM(TSDevicesRoles)

    // One device as the library described it when it was last read.
    struct deviceInfoS {
        uchar id = 0;
        QString name;                // device-level user data as UTF-8
        QVariantMap version;         // "major" ... "protoMinor", no "viewOnly"
        QVariantMap availableSpace;  // "available", "complete"
        bool locked = true;          // the name query answered 0x6982
        QByteArray deviceId;         // unique id; empty when the query failed
        QStringList exchangeSignatureTypes;
        QList<TSInfo::WalletTypeE> walletTypes;
        QHash<TSInfo::WalletTypeE, QList<TSInfo::AddressTypeE>> addressTypes;  // cache
        bool viewOnly = false;
        // A view-only row's own id; for a hardware row the id of its view-only
        // copy, -1 when it has none.
        qint32 viewOnlyId = -1;
        uchar passId = 0;            // changes with the global password
    };

    // A device's public data, as a view-only copy holds it.
    struct devWalletDetailsS {
        TSInfo::WalletTypeE type = TSInfo::WT_err_walletType;
        QString address;
        QByteArray userData;
        QByteArray extraData;  // extra fields as JSON text, UTF-8
        int status = 0;        // 16-bit status word
    };
    struct devFullDetailsS {
        QByteArray name;  // UTF-8
        QByteArray deviceId;
        bool viewOnly = false;
        QList<devWalletDetailsS> wallets;  // parent networks only, library order
    };

    // Reads every device the library holds.
    explicit TSDevices(TSLib* lib, QObject* parent = nullptr);
    // Waits for the view-only jobs still running, which use the model.
    ~TSDevices() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Renames the device (roles 0, 2 and 258); the new name reaches the row
    // when the device has taken it.
    Q_INVOKABLE bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Q_INVOKABLE void setData(int idx, const QString& role, const QVariant& value)
    {
        TSItemModel::setData(idx, role, value);
    }
    QList<int> numRoles() const override { return {IdRole}; }

    Q_INVOKABLE void enterGlobalPin(uchar id, QString pin);
    Q_INVOKABLE void changeGlobalPin(uchar id, QString oldPassword, QString newPassword);
    Q_INVOKABLE void resetRNGSeed(uchar id);
    Q_INVOKABLE void forgetGlobalPin(uchar id);
    // The first four bytes of the unique id, little-endian (-1 read as 0);
    // -1 when the id query fails.
    Q_INVOKABLE int deviceID(uchar id);
    // The same, asked on a worker and answered with deviceIDAnswered: the
    // interface thread never waits for a device that another operation
    // holds (a signature on its screen).
    Q_INVOKABLE void askDeviceID(uchar id);
    Q_INVOKABLE void terminateCurrentAction(uchar id);
    // Copies the current device; the result comes with viewOnlyDeviceCreated.
    Q_INVOKABLE void createViewOnly(QString fileName, QString newPassword);
    Q_INVOKABLE TSInfo::ErrorCodeE removeViewOnly(uchar id) const;
    Q_INVOKABLE int findById(uchar id) const;
    // -1 selects no device (255).
    Q_INVOKABLE void selectDevice(int id) const;

    uchar currentDevice() const;
    void setWallets(QAbstractItemModel* wallets);
    // SHA-256 of the unique id: names the device's stored passwords. Empty
    // when no row has the id, and when the id query failed, so that devices
    // without an id share no stored passwords.
    QByteArray deviceHash(uchar id) const;
    QList<TSInfo::WalletTypeE> knownWalletTypes(uchar id) const;
    QList<TSInfo::AddressTypeE> knownAddressTypes(uchar id, TSInfo::WalletTypeE type);
    std::set<TSInfo::ExchangeSigTypeE> exchangeSignatureTypes(uchar id) const;

    // Reads the whole device set again and announces the change.
    void updateDevices();
    // Links each hardware row to the first view-only row with its unique id.
    void updateViewOnlyIds();
    // Reads one device on the calling thread.
    deviceInfoS getDeviceInfo(uchar id);

    // View-only copies and device-data transfer (TSDevicesViewOnly.cpp).

    // Starts the creation job on the global thread pool. Empty details copy
    // the current device and report through viewOnlyDeviceCreated; details
    // with a unique id are imported and report through the future only.
    QFuture<TSInfo::ErrorCodeE> createViewOnly(QString fileName, QString newPassword, devFullDetailsS details);
    devFullDetailsS getDeviceFullDetails() const;
    // The device members of the device-data JSON; empty without a unique id.
    QJsonObject deviceData() const;
    // Makes a view-only copy from the device members of imported data and
    // waits for it; EC_WRONG_DATA when the data carries no unique id.
    TSInfo::ErrorCodeE deviceImport(const QJsonObject& json, QString fileName, QString password);

public slots:
    void onDeviceSignal(callbackMsgE message, QByteArray parameters);

signals:
    void globalPinEntered(TSInfo::ErrorCodeE err, uchar device);
    void deviceUserDataSet(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                           QString sourcePublicID, QByteArray userData);
    void rNGSeedReset(TSInfo::ErrorCodeE err, uchar device);
    void globalPinForgotten(TSInfo::ErrorCodeE err, uchar device);
    void currentRemoved();
    void deviceConnectionChange(TSInfo::DeviceConnectionChangeE change, uchar device);
    void refreshNeeded();
    void viewOnlyDeviceCreated(TSInfo::ErrorCodeE err, QString fileName, int newId);
    // deviceID's answer to askDeviceID.
    void deviceIDAnswered(uchar device, int identity);

private slots:
    void onGlobalPinEntered(TSInfo::ErrorCodeE err, uchar device);
    void onDeviceIDRead(TSInfo::ErrorCodeE err, uchar device, QByteArray unique);
    void onWalletUserDataSet(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                             QString sourcePublicID, QByteArray userData, QVariantMap extraFields);
    void onPasswordChanged(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType, QString address);
    void onWalletTypesFilled(TSInfo::ErrorCodeE err, uchar device, QList<TSInfo::WalletTypeE> types);
    void onAddressTypesFilled(TSInfo::ErrorCodeE err, uchar device, TSInfo::WalletTypeE walletType,
                              QList<TSInfo::AddressTypeE> addressTypes);

private:
    using Lock = std::lock_guard<std::recursive_mutex>;

    // The row of `id`, -1 when none; the caller holds the lock.
    int rowOf(uchar id) const;
    // Carries over the wallet and address types a listed row collected,
    // which a fresh read of the device does not ask; under the lock.
    void keepCollected(deviceInfoS& fresh) const;
    void addDevice(uchar id);
    void removeDevice(uchar id);
    // Gives the row of `id` its new name and announces it; on the model's
    // thread.
    void setRowName(uchar id, const QString& name);
    // A copy made: its row takes the unique id given to it and its name,
    // and the hardware rows their links; on the model's thread.
    void completeCopy(uchar id, const QByteArray& uniqueId, const QString& name);
    TSInfo::ErrorCodeE runCreation(const QString& fileName, const QString& password, devFullDetailsS details);

    TSLib* lib_;
    QAbstractItemModel* wallets_ = nullptr;
    QList<deviceInfoS> rows_;
    // A standard mutex, so that ThreadSanitizer sees the view-only job and
    // the interface thread take it.
    mutable std::recursive_mutex mutex_;
    // The view-only jobs started and not yet seen finished.
    std::mutex jobsMutex_;
    QList<QFuture<TSInfo::ErrorCodeE>> jobs_;
};
