// The relay authentication token: a JSON Web Token signed with Ed25519 by
// this wallet's relay identity, whose public key the issuer names as a
// did:key ("z" + Base58 of the multicodec prefix 0xED 0x01 and the key).

#include "app/walletconnect/WalletConnect2.h"

#include <vector>

#include "shared/appcrypto/Ed25519Keys.h"
#include "shared/appcrypto/X25519.h"
#include "shared/tools/TSTools.h"

namespace {

// Token parts use the URL-safe alphabet without padding: the 64-byte signature becomes 86
// characters, not 88 ending in "==".
QByteArray base64Url(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

}  // namespace

QString WalletConnect2::authorizationString(const QString& audience)
{
    // The pair is made on the first call and kept in the members, so later tokens from this object
    // name the same issuer.
    if (relayPublicKey.size() != 32 || relayPrivateKey.size() != 64) {
        uint8_t seed[32];
        fillRandom(seed, sizeof seed);
        relayPublicKey = QByteArray(32, '\0');
        relayPrivateKey = QByteArray(64, '\0');
        ed25519_create_keypair(reinterpret_cast<unsigned char*>(relayPublicKey.data()),
                               reinterpret_cast<unsigned char*>(relayPrivateKey.data()), seed);
        // The seed alone is enough to derive the private key again, so it must not linger on the
        // stack.
        wipe(seed, sizeof seed);
    }
    uint8_t id[32];
    // A fresh subject for each call makes tokens differ even within one second.
    fillRandom(id, sizeof id);
    const QString subject =
        QString::fromStdString(TSTools::MakeHex(std::vector<uint8_t>(id, id + sizeof id), true));

    std::vector<uint8_t> multikey = {0xED, 0x01};
    multikey.insert(multikey.end(), relayPublicKey.cbegin(), relayPublicKey.cend());
    const QString issuer =
        QStringLiteral("did:key:z") + QString::fromStdString(TSTools::EncodeBase58(multikey, B58_bitcoin));

    // JWT times count whole seconds: 1700000000999 ms gives iat 1700000000 and exp 1700086400, one
    // day later.
    const qint64 issuedAt = currentMs() / 1000;
    // The texts go in unescaped, so the audience must hold no quote, backslash or percent marker.
    const QString claims = QStringLiteral("{\"iss\":\"%1\",\"sub\":\"%2\",\"aud\":\"%3\",\"iat\":%4,\"exp\":%5}")
                               .arg(issuer, subject, audience)
                               .arg(issuedAt)
                               .arg(issuedAt + 86400);
    // The signature covers exactly these bytes, dot included, so the same buffer is signed and
    // then sent.
    const QByteArray input = base64Url(QByteArrayLiteral("{\"alg\":\"EdDSA\",\"typ\":\"JWT\"}")) + '.' +
                             base64Url(claims.toUtf8());
    QByteArray signature(64, '\0');
    ed25519_sign(reinterpret_cast<unsigned char*>(signature.data()),
                 reinterpret_cast<const unsigned char*>(input.constData()), size_t(input.size()),
                 reinterpret_cast<const unsigned char*>(relayPublicKey.constData()),
                 reinterpret_cast<const unsigned char*>(relayPrivateKey.constData()));
    return QString::fromLatin1(input + '.' + base64Url(signature));
}
