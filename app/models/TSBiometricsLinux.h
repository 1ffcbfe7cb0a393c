#pragma once
// The encryptor on Linux. Linux binds no key to a biometric check, so
// Availability always answers BA_Unavailable and the stored-password service
// stores and offers nothing. Called directly, it still seals and opens data:
// a 32-byte key of random bytes (getrandom) kept only in the Secret Service
// through QtKeychain, never in a file of the program and never in plain text
// (the keychain's plain-text fallback is off); each sealing is
// ChaCha20-Poly1305 under that key with a fresh random nonce.
//
// Sealed form: nonce (12 bytes) || ciphertext || tag (16 bytes), the key's
// label as associated data.
//
// The key is created by the first encryption that finds none. Operations run
// one after another on the interface thread, in the order they were asked,
// so that two first encryptions never create two keys (the second would
// replace the first, and what the first sealed would never open again).
// Every failure of the key store or of the opening answers BE_UnknownError.

#include <QByteArray>
#include <QString>

#include <deque>

#include "app/core/SecretBytes.h"
#include "app/models/TSBiometrics.h"

namespace QKeychain {
class Job;
}

class TSBiometricsLinux : public TSBiometrics {
    Q_OBJECT

public:
    // `service` names the key's entry in the Secret Service together with
    // the key's label.
    explicit TSBiometricsLinux(QObject* parent = nullptr, QString service = defaultService());
    ~TSBiometricsLinux() override;

    void Availability() const override;
    void processData(const QByteArray& data, bool isEncryption, bool persist) const override;

    static QString defaultService();
    // The key's label (its account name in the Secret Service).
    static QString keyLabel();

private:
    struct Operation {
        SecretBytes data;
        bool isEncryption = false;
    };

    // Starts the first queued operation when none is running.
    void startNext();
    void onKeyRead(QKeychain::Job* job);
    void onKeyWritten(QKeychain::Job* job, SecretBytes key);
    // Seals or opens the running operation's data under `key` and answers.
    void finishWithKey(const SecretBytes& key);
    // Answers the running operation with a failure and goes on.
    void fail();
    void next();

    QString service_;
    std::deque<Operation> queue_;
    bool running_ = false;
};
