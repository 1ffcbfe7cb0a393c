// Key records per topic and the type-0 envelope: type byte 0x00, a 12-byte
// random nonce, then the ChaCha20-Poly1305 ciphertext and its 16-byte tag
// under the topic's symmetric key, without additional data; the whole as
// standard Base64.

#include "app/walletconnect/WalletConnect2.h"

#include "shared/appcrypto/ChaCha20Poly1305.h"
#include "shared/appcrypto/X25519.h"

namespace {

constexpr qsizetype kKeySize = 32;
constexpr qsizetype kNonceSize = 12;
constexpr qsizetype kTagSize = 16;
// Adds up to 29 bytes, so a 5-byte text becomes a 34-byte envelope before Base64.
constexpr qsizetype kOverhead = 1 + kNonceSize + kTagSize;

}  // namespace

// Wipes the old secrets before taking the new ones. The self-check matters: without it, assigning
// a record to itself would wipe the very keys it is about to copy.
WalletConnect2::topicKeyS& WalletConnect2::topicKeyS::operator=(const topicKeyS& other)
{
    if (this != &other) {
        wipe();
        symKey = other.symKey;
        peerPublicKey = other.peerPublicKey;
        privateKey = other.privateKey;
        publicKey = other.publicKey;
    }
    return *this;
}

WalletConnect2::topicKeyS::~topicKeyS()
{
    wipe();
}

// Clears only the two secrets; the public keys stay readable in a wiped record.
void WalletConnect2::topicKeyS::wipe()
{
    wipeIfOwned(symKey);
    wipeIfOwned(privateKey);
    symKey.clear();
    privateKey.clear();
}

// The record must not be a reference into topicKeys, since the old entry is destroyed before the
// new one is copied in.
void WalletConnect2::setTopicKey(const QString& topic, const topicKeyS& record)
{
    topicKeys.remove(topic);
    topicKeys.insert(topic, record);
}

void WalletConnect2::clearTopicKeys()
{
    for (topicKeyS& record : topicKeys)
        record.wipe();
    topicKeys.clear();
    sessionTopics.clear();
}

QString WalletConnect2::encryptedPayload(const QString& topic, const QString& message) const
{
    const QByteArray plain = message.toUtf8();
    const auto found = topicKeys.constFind(topic);
    // Without a full key the result is an empty string, so callers must check for it.
    if (found == topicKeys.cend() || found->symKey.size() < kKeySize)
        return {};
    QByteArray envelope(plain.size() + kOverhead, '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(envelope.data());
    bytes[0] = 0x00;
    // Each message needs a fresh nonce: repeating one under the same key would expose both texts
    // and allow forged tags.
    fillRandom(bytes + 1, size_t(kNonceSize));
    const size_t written = portable_chacha20_poly1305_encrypt(
        bytes + 1 + kNonceSize, reinterpret_cast<const uint8_t*>(found->symKey.constData()), bytes + 1, nullptr, 0,
        reinterpret_cast<const uint8_t*>(plain.constData()), size_t(plain.size()));
    if (written != size_t(plain.size() + kTagSize))
        return {};
    return QString::fromLatin1(envelope.toBase64());
}

QString WalletConnect2::decodedMessage(const QString& envelope, const QString& topic) const
{
    // Qt skips characters outside the alphabet here, so damaged input shows up only in the length,
    // type or tag checks.
    const QByteArray bytes = QByteArray::fromBase64(envelope.toLatin1());
    const auto found = topicKeys.constFind(topic);
    if (bytes.size() < kOverhead || found == topicKeys.cend() || bytes.at(0) != '\0' ||
        found->symKey.size() < kKeySize)
        return {};
    const auto* raw = reinterpret_cast<const uint8_t*>(bytes.constData());
    QByteArray plain(bytes.size() - kOverhead, '\0');
    // An empty plaintext still needs a place to write nothing to.
    uint8_t empty = 0;
    uint8_t* out = plain.isEmpty() ? &empty : reinterpret_cast<uint8_t*>(plain.data());
    // The input length includes the tag: a 34-byte envelope passes 21 bytes and yields 5.
    const size_t opened = portable_chacha20_poly1305_decrypt(
        out, reinterpret_cast<const uint8_t*>(found->symKey.constData()), raw + 1, nullptr, 0,
        raw + 1 + kNonceSize, size_t(bytes.size() - 1 - kNonceSize));
    // A failed tag and an empty text both return an empty string, which parseReceived drops
    // without an acknowledgement.
    if (opened == size_t(-1) || opened == 0)
        return {};
    return QString::fromUtf8(plain);
}
