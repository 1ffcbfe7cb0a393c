#pragma once
// An encryptor whose answers the test chooses: the availability it reports,
// whether an operation is answered at once or held until the test releases
// it, and a failure code instead of a result. Its "sealing" is a visible
// transformation (a prefix and every byte XOR 0x5A) so that tests know the
// stored bytes. It keeps a shared reference to each buffer it was handed and
// to each plaintext it answered with, so a test can see whether the caller
// wiped them: the caller may wipe what it handed over once the call returns,
// and the receiver of a plaintext wipes it when done with it.

#include <QByteArray>
#include <QList>
#include <QMetaObject>

#include "app/models/TSBiometrics.h"

class ScriptedBiometrics : public TSBiometrics {
public:
    struct Call {
        QByteArray handed;  // shares the caller's buffer
        QByteArray copy;    // the bytes as they were at the call
        bool isEncryption = false;
        bool persist = false;
    };

    static QByteArray Seal(const QByteArray& plain)
    {
        QByteArray out = QByteArrayLiteral("sealed:");
        for (const char c : plain)
            out.append(static_cast<char>(c ^ 0x5A));
        return out;
    }
    static QByteArray Open(const QByteArray& sealed)
    {
        QByteArray out;
        for (const char c : sealed.mid(7))
            out.append(static_cast<char>(c ^ 0x5A));
        return out;
    }

    void Availability() const override
    {
        auto* self = const_cast<ScriptedBiometrics*>(this);
        const auto value = availability;
        QMetaObject::invokeMethod(
            self, [self, value] { emit self->bioAvailability(value); }, Qt::QueuedConnection);
    }

    void processData(const QByteArray& data, bool isEncryption, bool persist) const override
    {
        auto* self = const_cast<ScriptedBiometrics*>(this);
        self->calls.append({data, QByteArray(data.constData(), data.size()), isEncryption, persist});
        if (!hold)
            QMetaObject::invokeMethod(self, [self] { self->answer(self->calls.size() - 1); }, Qt::QueuedConnection);
    }

    // Answers call `index` now (on the calling thread, queued to receivers
    // on other threads).
    void answer(qsizetype index)
    {
        const Call& call = calls.at(index);
        if (failWith != TSInfo::BE_NoError) {
            emit cancelled(failWith);
        } else if (call.isEncryption) {
            emit encrypted(Seal(call.copy));
        } else {
            QByteArray plain = Open(call.copy);
            answeredPlain.append(plain);
            emit decrypted(plain);
        }
    }

    static bool AllZero(const QByteArray& bytes)
    {
        return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return c == 0; });
    }

    TSInfo::BiometricsAvailability availability = TSInfo::BA_Available;
    bool hold = false;
    TSInfo::BiometricsError failWith = TSInfo::BE_NoError;
    QList<Call> calls;
    QList<QByteArray> answeredPlain;  // shares each plaintext answered
};
