// The encoding of device entries. Names and values are encrypted with the
// device key under a zero IV, so the same name always gives the same stored
// text: entries are found, overwritten and removed by their encrypted name.
// The check is a plain digest, not a MAC: it tells a wrong key or a damaged
// entry from a good one, nothing more.

#include "app/core/TSSettings.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <mbedtls/platform_util.h>

#include "shared/crypto/Aes256.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr size_t kCheckLength = 4;
constexpr size_t kLengthWord = 4;

// The first 32 bytes of the key, zero-padded when shorter.
struct PaddedKey {
    explicit PaddedKey(const QByteArray& key)
    {
        std::memcpy(bytes, key.constData(), std::min<size_t>(sizeof bytes, static_cast<size_t>(key.size())));
    }
    ~PaddedKey() { mbedtls_platform_zeroize(bytes, sizeof bytes); }
    PaddedKey(const PaddedKey&) = delete;
    PaddedKey& operator=(const PaddedKey&) = delete;

    uint8_t bytes[AES_KEYLEN] = {};
};

// The first 4 bytes of SHA-256(SHA-256(data)).
void Check(const uint8_t* data, size_t length, uint8_t out[kCheckLength])
{
    uint8_t digest[32];
    TSHash::Sha256(data, length, digest);
    TSHash::Sha256(digest, sizeof digest, digest);
    std::memcpy(out, digest, kCheckLength);
}

void Cbc(const PaddedKey& key, uint8_t* buffer, size_t length, bool encrypt)
{
    static constexpr uint8_t kZeroIv[AES_BLOCKLEN] = {};
    AES_ctx context;
    AES_init_ctx_iv(&context, key.bytes, kZeroIv);
    if (encrypt)
        AES_CBC_encrypt_buffer(&context, buffer, static_cast<uint32_t>(length));
    else
        AES_CBC_decrypt_buffer(&context, buffer, static_cast<uint32_t>(length));
    mbedtls_platform_zeroize(&context, sizeof context);
}

}  // namespace

std::vector<uint8_t> TSSettings::encrypt(const QByteArray& data, const QByteArray& key)
{
    const size_t length = static_cast<size_t>(data.size());
    // The length word is 32 bits and the cipher's length too.
    if (length > static_cast<size_t>(std::numeric_limits<int32_t>::max()) - kLengthWord - AES_BLOCKLEN)
        return {};
    const size_t padded = (kLengthWord + length + AES_BLOCKLEN - 1) / AES_BLOCKLEN * AES_BLOCKLEN;
    std::vector<uint8_t> blob(padded + kCheckLength, 0);
    for (size_t i = 0; i < kLengthWord; ++i)
        blob[i] = static_cast<uint8_t>(length >> (8 * i));
    if (length > 0)
        std::memcpy(blob.data() + kLengthWord, data.constData(), length);
    Check(blob.data(), padded, blob.data() + padded);
    Cbc(PaddedKey(key), blob.data(), padded, true);
    return blob;
}

QByteArray TSSettings::decrypt(const std::vector<uint8_t>& blob, const QByteArray& key)
{
    if (blob.size() <= kCheckLength - 1)
        return {};
    const size_t body = blob.size() - kCheckLength;
    if (body == 0 || body % AES_BLOCKLEN != 0)
        return {};
    std::vector<uint8_t> plain(blob.begin(), blob.begin() + static_cast<std::ptrdiff_t>(body));
    Cbc(PaddedKey(key), plain.data(), body, false);
    uint8_t check[kCheckLength];
    Check(plain.data(), body, check);
    QByteArray result;
    if (std::memcmp(check, blob.data() + body, kCheckLength) == 0) {
        uint32_t word = 0;
        for (size_t i = 0; i < kLengthWord; ++i)
            word |= static_cast<uint32_t>(plain[i]) << (8 * i);
        const auto length = static_cast<int32_t>(word);
        if (length >= 0 && static_cast<size_t>(length) <= body - kLengthWord)
            result = QByteArray(reinterpret_cast<const char*>(plain.data() + kLengthWord), length);
    }
    mbedtls_platform_zeroize(plain.data(), plain.size());
    return result;
}

QString TSSettings::encodeData(const QByteArray& data, const QByteArray& key)
{
    return QString::fromLatin1(TSTools::Base32Encode(encrypt(data, key)));
}

QByteArray TSSettings::decodeString(const QString& text, const QByteArray& key)
{
    return decrypt(TSTools::Base32Decode(text.toUtf8().toStdString()), key);
}

bool TSSettings::MakeHash(hashingAlgorithmE algorithm, const uint8_t* data, size_t length, uint8_t* digest)
{
    if (algorithm != HA_sha2_256 || digest == nullptr || (data == nullptr && length > 0))
        return false;
    TSHash::Sha256(data, length, digest);
    return true;
}
