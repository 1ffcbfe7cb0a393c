#include "app/models/TSBiometricsLinux.h"

#include <QMetaObject>

#include <qt6keychain/keychain.h>

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <utility>

#include <mbedtls/platform_util.h>

#include "shared/appcrypto/ChaCha20Poly1305.h"

namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

// Fills `length` bytes from the system's secure source; false (and the
// bytes wiped) when it fails.
bool SystemRandom(uint8_t* out, size_t length)
{
    size_t filled = 0;
    while (filled < length) {
        const ssize_t n = getrandom(out + filled, length - filled, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            mbedtls_platform_zeroize(out, length);
            return false;
        }
        filled += static_cast<size_t>(n);
    }
    return true;
}

// The bytes a keychain job holds, wiped where the job keeps them: the copy
// shares the job's buffer, and the job is done with it.
void WipeShared(const QByteArray& bytes)
{
    if (!bytes.isEmpty())
        mbedtls_platform_zeroize(const_cast<char*>(bytes.constData()), static_cast<size_t>(bytes.size()));
}

}  // namespace

TSBiometricsLinux::TSBiometricsLinux(QObject* parent, QString service)
    : TSBiometrics(parent), service_(std::move(service))
{
}

TSBiometricsLinux::~TSBiometricsLinux() = default;

QString TSBiometricsLinux::defaultService() { return QStringLiteral("io.tessaro.desktop"); }

QString TSBiometricsLinux::keyLabel() { return QStringLiteral("PassKeyV2"); }

void TSBiometricsLinux::Availability() const
{
    // No key is bound to a biometric check here. Answered from the event
    // loop, like every answer, so the caller never sees it inside the call.
    QMetaObject::invokeMethod(
        const_cast<TSBiometricsLinux*>(this),
        [this] { emit bioAvailability(TSInfo::BA_Unavailable); }, Qt::QueuedConnection);
}

void TSBiometricsLinux::processData(const QByteArray& data, bool isEncryption, bool /*persist*/) const
{
    // The interface is const, as the callers see it; the queue is the
    // encryptor's own bookkeeping.
    auto* self = const_cast<TSBiometricsLinux*>(this);
    self->queue_.push_back({SecretBytes(data.constData(), static_cast<size_t>(data.size())), isEncryption});
    if (!running_)
        QMetaObject::invokeMethod(self, [self] { self->startNext(); }, Qt::QueuedConnection);
}

void TSBiometricsLinux::startNext()
{
    if (running_ || queue_.empty())
        return;
    running_ = true;
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(keyLabel());
    connect(job, &QKeychain::Job::finished, this, &TSBiometricsLinux::onKeyRead);
    job->start();
}

void TSBiometricsLinux::onKeyRead(QKeychain::Job* job)
{
    auto* read = static_cast<QKeychain::ReadPasswordJob*>(job);
    if (read->error() == QKeychain::NoError) {
        const QByteArray stored = read->binaryData();
        SecretBytes key(stored.constData(), static_cast<size_t>(stored.size()));
        WipeShared(stored);
        if (key.size() != kKeySize) {
            fail();
            return;
        }
        finishWithKey(key);
        return;
    }
    // Only an encryption makes the key: what a decryption would open was
    // sealed under a key that is gone, and a new one opens nothing.
    if (read->error() != QKeychain::EntryNotFound || !queue_.front().isEncryption) {
        fail();
        return;
    }
    SecretBytes key(nullptr, 0);
    {
        uint8_t fresh[kKeySize];
        if (!SystemRandom(fresh, sizeof fresh)) {
            fail();
            return;
        }
        key = SecretBytes(fresh, sizeof fresh);
        mbedtls_platform_zeroize(fresh, sizeof fresh);
    }
    auto* write = new QKeychain::WritePasswordJob(service_);
    write->setAutoDelete(true);
    write->setInsecureFallback(false);
    write->setKey(keyLabel());
    {
        QByteArray bytes(reinterpret_cast<const char*>(key.data()), static_cast<qsizetype>(key.size()));
        write->setBinaryData(bytes);
        // The job holds a copy of its own (it shares this buffer); wipe ours
        // once the job is done with it.
        connect(write, &QKeychain::Job::finished, this,
                [this, bytes, key = std::make_shared<SecretBytes>(std::move(key))](QKeychain::Job* done) mutable {
                    WipeShared(bytes);
                    onKeyWritten(done, std::move(*key));
                });
    }
    write->start();
}

void TSBiometricsLinux::onKeyWritten(QKeychain::Job* job, SecretBytes key)
{
    if (job->error() != QKeychain::NoError) {
        fail();
        return;
    }
    finishWithKey(key);
}

void TSBiometricsLinux::finishWithKey(const SecretBytes& key)
{
    Operation op = std::move(queue_.front());
    queue_.pop_front();
    const QByteArray ad = keyLabel().toUtf8();
    const auto* adBytes = reinterpret_cast<const uint8_t*>(ad.constData());
    if (op.isEncryption) {
        QByteArray sealed(static_cast<qsizetype>(kNonceSize + op.data.size() + kTagSize), '\0');
        auto* out = reinterpret_cast<uint8_t*>(sealed.data());
        if (!SystemRandom(out, kNonceSize)
            || portable_chacha20_poly1305_encrypt(out + kNonceSize, key.data(), out, adBytes,
                                                  static_cast<size_t>(ad.size()), op.data.data(), op.data.size())
                   != op.data.size() + kTagSize) {
            emit cancelled(TSInfo::BE_UnknownError);
        } else {
            emit encrypted(sealed);
        }
    } else {
        const size_t length = op.data.size();
        if (length < kNonceSize + kTagSize) {
            emit cancelled(TSInfo::BE_UnknownError);
        } else {
            const uint8_t* in = op.data.data();
            // The opening writes nothing unless the tag verifies.
            QByteArray plain(static_cast<qsizetype>(length - kNonceSize - kTagSize), '\0');
            const size_t opened = portable_chacha20_poly1305_decrypt(
                reinterpret_cast<uint8_t*>(plain.data()), key.data(), in, adBytes, static_cast<size_t>(ad.size()),
                in + kNonceSize, length - kNonceSize);
            if (opened != static_cast<size_t>(plain.size()))
                emit cancelled(TSInfo::BE_UnknownError);
            else
                emit decrypted(plain);
        }
    }
    next();
}

void TSBiometricsLinux::fail()
{
    queue_.pop_front();
    emit cancelled(TSInfo::BE_UnknownError);
    next();
}

void TSBiometricsLinux::next()
{
    running_ = false;
    if (!queue_.empty())
        QMetaObject::invokeMethod(this, [this] { startNext(); }, Qt::QueuedConnection);
}
