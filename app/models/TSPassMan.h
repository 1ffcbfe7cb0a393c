#pragma once
// Stored passwords: the device's global password and wallet passwords kept on
// the computer, sealed by the biometric encryptor (TSBiometrics), so that the
// password screens can fill them after a biometric check. A stored password
// is offered only while it belongs to the password set on the device: each
// record keeps the password id the device reported when it was stored.
//
// Records are grouped by a store key: the device's hash for a wallet
// password, and the hash of the empty text for the global password, which is
// filed under no device. In the settings store (not encrypted by the store;
// the password itself is sealed):
//
//   programSettings.managedCredentials.<store key, URL-safe Base64 with "=">
//       .<expanded type name of the storage type>.<address hash, 64 hex digits>
//   = "<password id>;;<sealed bytes in hex>"
//
// On Linux the encryptor always reports biometry unavailable, so nothing is
// stored or offered there (every store and request answers BE_DontUse).
//
// Everything runs on the interface thread; the encryptor's answers arrive
// queued there. One store or request is pending at a time: a second one is
// refused, not queued. Passwords pass through in buffers that are wiped when
// done with, and are never logged.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>

#include "app/core/TSInfo.h"

class QJSEngine;
class QQmlEngine;
class TSBiometrics;
class TSCurrencies;
class TSDevices;
class TSSettings;
class TSWallets;

class TSPassMan : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Provided by C++ backend")

public:
    struct savedPassS {
        TSInfo::WalletTypeE walletType = TSInfo::WT_err_walletType;  // storage type
        QByteArray addressHash;                                       // SHA-256 of the address
        QByteArray encrypted;                                         // the sealed password
        quint8 passId = 0;
    };

    // Creates the platform's encryptor. Any collaborator may be null in
    // tests; then nothing is found for it.
    TSPassMan(TSSettings* settings, TSCurrencies* currencies, TSWallets* wallets, TSDevices* devices,
              QObject* parent = nullptr);
    // Takes `encryptor` (may be null: biometry is then unavailable) instead
    // of the platform's.
    TSPassMan(TSSettings* settings, TSCurrencies* currencies, TSWallets* wallets, TSDevices* devices,
              TSBiometrics* encryptor, QObject* parent = nullptr);
    // No answer of the encryptor is delivered after this.
    ~TSPassMan() override;

    static TSPassMan* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    Q_INVOKABLE void biometricsAvailability() const;
    Q_INVOKABLE bool isPassAvailable(uchar deviceId, TSInfo::WalletTypeE walletType, QString walletAddress) const;
    Q_INVOKABLE void storePassword(uchar deviceId, TSInfo::WalletTypeE walletType, QString publicAddress,
                                   QString password, bool persist);
    Q_INVOKABLE void requestPassword(uchar deviceId, TSInfo::WalletTypeE walletType, QString walletAddress);
    Q_INVOKABLE bool removeAllStoredPasswords();
    Q_INVOKABLE bool isGlobalPassStored() const;

    // SHA-256 of the address text's UTF-8 bytes; of the empty text for the
    // global password.
    static QByteArray addressToHash(const QString& address);

signals:
    void passAvailable(TSInfo::WalletTypeE walletType, QString walletAddress, QString password);
    void passStored(TSInfo::WalletTypeE walletType, QString walletAddress);
    void passCancelled(TSInfo::BiometricsError errorCode, TSInfo::WalletTypeE walletType, QString walletAddress);
    void bioAvailability(TSInfo::BiometricsAvailability availability);

private slots:
    void onBioEncrypted(QByteArray data);
    void onBioDecrypted(QByteArray data);
    void onBioCancelled(TSInfo::BiometricsError errorCode);

private:
    // The one store or request in progress; walletType -1 when none. The
    // device is the one the request named: the answer is filed under it even
    // when another device has become current meanwhile.
    struct Pending {
        qint64 walletType = -1;
        uchar deviceId = 255;
        QString address;
        int passId = -1;
        bool persist = false;
    };

    void connectEncryptor();
    void onBioAvailability(TSInfo::BiometricsAvailability availability);
    // The password id the device reports now for the wallet (or, with an
    // empty address, for the device); -1 when no row has it.
    int passId(uchar deviceId, TSInfo::WalletTypeE walletType, const QString& address) const;
    // The key the record of `addressHash` is filed under for `deviceId`:
    // empty when the device has no hash (no row, or no unique id), so that
    // devices without an id share nothing.
    QByteArray storeKey(uchar deviceId, const QByteArray& addressHash) const;
    savedPassS* findPassword(uchar deviceId, TSInfo::WalletTypeE walletType, const QByteArray& addressHash);
    const savedPassS* findPassword(uchar deviceId, TSInfo::WalletTypeE walletType,
                                   const QByteArray& addressHash) const;
    bool writePassword(const QByteArray& key, const savedPassS& record);
    void readPasswords();
    void clearPending() { pending_ = Pending{}; }

    TSSettings* settings_ = nullptr;
    TSCurrencies* currencies_ = nullptr;
    TSWallets* wallets_ = nullptr;
    TSDevices* devices_ = nullptr;
    TSBiometrics* encryptor_ = nullptr;
    QList<QMetaObject::Connection> answerConnections_;

    QByteArray globalHash_;
    std::map<QByteArray, QList<savedPassS>> store_;
    Pending pending_;
    bool bioReady_ = false;

    static TSPassMan* instance_;
};
