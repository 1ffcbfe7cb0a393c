#include "devicelib/device/DevSession.h"

#include <cstring>

#include <mbedtls/platform_util.h>
#include <secp256k1.h>
#include <secp256k1_ecdh.h>

#include "config/MakerConfig.h"
#include "devicelib/currency/primitives/Isaac.h"
#include "shared/crypto/Aes256.h"
#include "shared/hash/Hashes.h"

namespace {

constexpr uint8_t kFamilyPubkey[kSessionPubkeySize] = {MAKER_DEVICE_FAMILY_PUBKEY_BYTES};
constexpr char kChallenge[] = MAKER_DEVICE_SESSION_CHALLENGE;
constexpr char kAnswer[] = MAKER_DEVICE_SESSION_ANSWER;
static_assert(sizeof kChallenge == kSessionTextSize + 1 && sizeof kAnswer == kSessionTextSize + 1,
              "the session texts are one AES block each");

constexpr uint8_t kZeroIv[AES_BLOCKLEN] = {};

// Runs one direction of the session cipher over whole blocks, wiping the key
// schedule afterwards: it is as secret as the session key.
void CbcInPlace(const uint8_t key[kSessionKeySize], uint8_t* data, size_t length, bool encrypt)
{
    AES_ctx ctx;
    AES_init_ctx_iv(&ctx, key, kZeroIv);
    if (encrypt)
        AES_CBC_encrypt_buffer(&ctx, data, static_cast<uint32_t>(length));
    else
        AES_CBC_decrypt_buffer(&ctx, data, static_cast<uint32_t>(length));
    mbedtls_platform_zeroize(&ctx, sizeof ctx);
}

} // namespace

std::span<const uint8_t, kSessionPubkeySize> DeviceFamilyPubkey()
{
    return std::span<const uint8_t, kSessionPubkeySize>(kFamilyPubkey);
}

std::span<const uint8_t, kSessionTextSize> SessionChallengeText()
{
    return std::span<const uint8_t, kSessionTextSize>(reinterpret_cast<const uint8_t*>(kChallenge),
                                                      kSessionTextSize);
}

std::span<const uint8_t, kSessionTextSize> SessionAnswerText()
{
    return std::span<const uint8_t, kSessionTextSize>(reinterpret_cast<const uint8_t*>(kAnswer),
                                                      kSessionTextSize);
}

bool SessionRandomBytes(uint8_t* out, size_t length)
{
    IsaacContext isaac;
    if (!IsaacSeedFromSystem(&isaac)) {
        mbedtls_platform_zeroize(out, length);
        return false;
    }
    for (size_t i = 0; i < length; i += 4) {
        const uint32_t word = IsaacNext(&isaac);
        for (size_t j = 0; j < 4 && i + j < length; ++j)
            out[i + j] = static_cast<uint8_t>(word >> (8 * j));
    }
    IsaacWipe(&isaac);
    return true;
}

bool SessionAgree(const uint8_t secret[32], std::span<const uint8_t, kSessionPubkeySize> devicePubkey,
                  uint8_t key[kSessionKeySize], uint8_t hostPubkey[kSessionPubkeySize])
{
    mbedtls_platform_zeroize(key, kSessionKeySize);
    mbedtls_platform_zeroize(hostPubkey, kSessionPubkeySize);

    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    if (ctx == nullptr)
        return false;

    bool ok = false;
    secp256k1_pubkey device;
    secp256k1_pubkey host;
    uint8_t shared[32];
    uint8_t once[32];
    size_t hostLength = kSessionPubkeySize;
    if (secp256k1_ec_pubkey_parse(ctx, &device, devicePubkey.data(), devicePubkey.size()) == 1
        && secp256k1_ec_pubkey_create(ctx, &host, secret) == 1
        && secp256k1_ec_pubkey_serialize(ctx, hostPubkey, &hostLength, &host, SECP256K1_EC_COMPRESSED) == 1
        && hostLength == kSessionPubkeySize
        && secp256k1_ecdh(ctx, shared, &device, secret, nullptr, nullptr) == 1) {
        // The session key is the shared secret hashed twice more, as the
        // device firmware derives it.
        TSHash::Sha256(shared, sizeof shared, once);
        TSHash::Sha256(once, sizeof once, key);
        ok = true;
    }
    if (!ok) {
        mbedtls_platform_zeroize(key, kSessionKeySize);
        mbedtls_platform_zeroize(hostPubkey, kSessionPubkeySize);
    }
    mbedtls_platform_zeroize(shared, sizeof shared);
    mbedtls_platform_zeroize(once, sizeof once);
    mbedtls_platform_zeroize(&host, sizeof host);
    secp256k1_context_destroy(ctx);
    return ok;
}

void SessionEncrypt(const uint8_t key[kSessionKeySize], std::vector<uint8_t>& data)
{
    const size_t rest = data.size() % AES_BLOCKLEN;
    if (rest != 0) {
        const size_t padded = data.size() + (AES_BLOCKLEN - rest);
        if (data.capacity() < padded) {
            // Grow by hand so that no freed buffer keeps the plain text
            // (requests carry passwords and keys).
            std::vector<uint8_t> grown;
            grown.reserve(padded);
            grown.assign(data.begin(), data.end());
            mbedtls_platform_zeroize(data.data(), data.size());
            data.swap(grown);
        }
        data.resize(padded, kSessionPadByte);
    }
    if (!data.empty())
        CbcInPlace(key, data.data(), data.size(), true);
}

bool SessionDecrypt(const uint8_t key[kSessionKeySize], std::vector<uint8_t>& data)
{
    if (data.size() % AES_BLOCKLEN != 0)
        return false;
    if (!data.empty())
        CbcInPlace(key, data.data(), data.size(), false);
    return true;
}
