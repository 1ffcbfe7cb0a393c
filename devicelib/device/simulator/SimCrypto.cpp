#include "devicelib/device/simulator/SimCrypto.h"

#include <mbedtls/aes.h>
#include <mbedtls/platform_util.h>
#include <mbedtls/sha256.h>
#include <secp256k1.h>
#include <secp256k1_ecdh.h>

namespace sim {

std::array<uint8_t, 32> SimSha256(std::span<const uint8_t> data)
{
    std::array<uint8_t, 32> out{};
    mbedtls_sha256_ret(data.data(), data.size(), out.data(), 0);
    return out;
}

namespace {

struct Context {
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN | SECP256K1_CONTEXT_VERIFY);
    ~Context() { secp256k1_context_destroy(ctx); }
};

} // namespace

std::optional<std::array<uint8_t, 33>> SimPublicKey(const SimKey& privateKey)
{
    Context c;
    secp256k1_pubkey pub;
    if (!secp256k1_ec_pubkey_create(c.ctx, &pub, privateKey.data()))
        return std::nullopt;
    std::array<uint8_t, 33> out{};
    size_t len = out.size();
    secp256k1_ec_pubkey_serialize(c.ctx, out.data(), &len, &pub, SECP256K1_EC_COMPRESSED);
    return out;
}

std::optional<SimKey> SimSessionKey(const SimKey& devicePrivateKey, std::span<const uint8_t> hostPublicKey)
{
    if (hostPublicKey.size() != 33)
        return std::nullopt;
    Context c;
    secp256k1_pubkey host;
    if (!secp256k1_ec_pubkey_parse(c.ctx, &host, hostPublicKey.data(), hostPublicKey.size()))
        return std::nullopt;
    uint8_t shared[32];
    // The default hash is SHA-256 over the compressed shared point.
    if (!secp256k1_ecdh(c.ctx, shared, &host, devicePrivateKey.data(), nullptr, nullptr))
        return std::nullopt;
    std::array<uint8_t, 32> once = SimSha256(shared);
    SimKey key = SimSha256(once);
    mbedtls_platform_zeroize(shared, sizeof shared);
    mbedtls_platform_zeroize(once.data(), once.size());
    return key;
}

namespace {

void Cbc(const SimKey& key, int mode, uint8_t* data, size_t length)
{
    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    if (mode == MBEDTLS_AES_ENCRYPT)
        mbedtls_aes_setkey_enc(&aes, key.data(), 256);
    else
        mbedtls_aes_setkey_dec(&aes, key.data(), 256);
    uint8_t iv[16] = {};
    if (length > 0)
        mbedtls_aes_crypt_cbc(&aes, mode, length, iv, data, data);
    mbedtls_aes_free(&aes);
}

} // namespace

std::vector<uint8_t> SimEncrypt(const SimKey& key, std::span<const uint8_t> data)
{
    std::vector<uint8_t> out(data.begin(), data.end());
    if (out.size() % 16 != 0)
        out.resize(out.size() + 16 - out.size() % 16, 0x20);
    Cbc(key, MBEDTLS_AES_ENCRYPT, out.data(), out.size());
    return out;
}

bool SimDecrypt(const SimKey& key, std::vector<uint8_t>& data)
{
    if (data.size() % 16 != 0)
        return false;
    Cbc(key, MBEDTLS_AES_DECRYPT, data.data(), data.size());
    return true;
}

} // namespace sim
