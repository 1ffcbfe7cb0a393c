#pragma once
// The encryptor of stored passwords: turns a password into bytes that only
// this computer turns back, and says whether the biometric check that guards
// them can be used. One implementation per operating system derives from
// this base; the stored-password service creates one and owns it.
//
// Calls come on the interface thread and return at once. Each processData
// call is followed by exactly one of encrypted, decrypted or cancelled, and
// each Availability call by one bioAvailability, unless the encryptor goes
// first; an implementation may answer from another thread, so receivers
// connect with the automatic type.
//
// The bytes handed to processData stay the caller's: an implementation
// copies what it keeps past the call, so the caller may wipe them as soon as
// the call returns. The plaintext that decrypted carries is the receiver's to
// wipe when it is done with it.

#include <QByteArray>
#include <QObject>

#include "app/core/TSInfo.h"

class TSBiometrics : public QObject {
    Q_OBJECT

public:
    explicit TSBiometrics(QObject* parent = nullptr) : QObject(parent) {}
    ~TSBiometrics() override = default;

    // Starts an availability check; the answer is bioAvailability.
    virtual void Availability() const = 0;
    // Starts an encryption (isEncryption true) or a decryption; the answer
    // is encrypted, decrypted or cancelled.
    virtual void processData(const QByteArray& data, bool isEncryption, bool persist) const = 0;

    void Encrypt(const QByteArray& data, bool persist) const { processData(data, true, persist); }
    void Decrypt(const QByteArray& data) const { processData(data, false, false); }

signals:
    void encrypted(QByteArray data) const;
    void decrypted(QByteArray data) const;
    void cancelled(TSInfo::BiometricsError errorCode) const;
    void bioAvailability(TSInfo::BiometricsAvailability availability) const;
};
