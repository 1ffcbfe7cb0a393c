// HKDF (RFC 5869) over HMAC, with the RFC 6234 interface.
#include "shared/appcrypto/Sha2Hmac.h"

#include <cstring>

#include <mbedtls/platform_util.h>

extern "C" {

int hkdfExtract(SHAversion whichSha, const unsigned char* salt, int salt_len,
                const unsigned char* ikm, int ikm_len, uint8_t prk[USHAMaxHashSize])
{
    // RFC 5869, section 2.2: no salt is hash-size zero bytes.
    unsigned char nullSalt[USHAMaxHashSize] = {};
    if (!salt) {
        salt = nullSalt;
        salt_len = USHAHashSize(whichSha);
    } else if (salt_len < 0) {
        return shaBadParam;
    }
    return hmac(whichSha, ikm, ikm_len, salt, salt_len, prk);
}

int hkdfExpand(SHAversion whichSha, const uint8_t prk[], int prk_len, const unsigned char* info,
               int info_len, uint8_t okm[], int okm_len)
{
    if (!info) {
        info = reinterpret_cast<const unsigned char*>("");
        info_len = 0;
    } else if (info_len < 0) {
        return shaBadParam;
    }
    if (okm_len <= 0 || !okm)
        return shaBadParam;
    const int hashLen = USHAHashSize(whichSha);
    if (prk_len < hashLen)
        return shaBadParam;
    // RFC 5869, section 2.3: L <= 255 * HashLen.
    const int n = okm_len / hashLen + (okm_len % hashLen != 0);
    if (n > 255)
        return shaBadParam;

    uint8_t t[USHAMaxHashSize];
    int tLen = 0;
    int written = 0;
    int ret = shaSuccess;
    for (int i = 1; i <= n; ++i) {
        HMACContext context;
        const unsigned char counter = static_cast<unsigned char>(i);
        ret = hmacReset(&context, whichSha, prk, prk_len) ||
              hmacInput(&context, t, tLen) ||
              hmacInput(&context, info, info_len) ||
              hmacInput(&context, &counter, 1) ||
              hmacResult(&context, t);
        mbedtls_platform_zeroize(&context, sizeof context);
        if (ret)
            break;
        tLen = hashLen;
        const int take = okm_len - written < hashLen ? okm_len - written : hashLen;
        std::memcpy(okm + written, t, size_t(take));
        written += take;
    }
    mbedtls_platform_zeroize(t, sizeof t);
    return ret;
}

int hkdf(SHAversion whichSha, const unsigned char* salt, int salt_len, const unsigned char* ikm,
         int ikm_len, const unsigned char* info, int info_len, uint8_t okm[], int okm_len)
{
    uint8_t prk[USHAMaxHashSize];
    const int ret = hkdfExtract(whichSha, salt, salt_len, ikm, ikm_len, prk) ||
                    hkdfExpand(whichSha, prk, USHAHashSize(whichSha), info, info_len, okm, okm_len);
    mbedtls_platform_zeroize(prk, sizeof prk);
    return ret;
}

int hkdfReset(HKDFContext* context, SHAversion whichSha, const unsigned char* salt, int salt_len)
{
    if (!context)
        return shaNull;
    // A context may be reused: a new computation starts with a clean record.
    context->whichSha = whichSha;
    context->hashSize = USHAHashSize(whichSha);
    std::memset(context->prk, 0, sizeof context->prk);
    context->Computed = 0;
    context->Corrupted = shaSuccess;

    unsigned char nullSalt[USHAMaxHashSize] = {};
    if (!salt) {
        salt = nullSalt;
        salt_len = context->hashSize;
    } else if (salt_len < 0) {
        return context->Corrupted = shaBadParam;
    }
    return context->Corrupted = (hmacReset(&context->hmacContext, whichSha, salt, salt_len) != 0);
}

int hkdfInput(HKDFContext* context, const unsigned char* ikm, int ikm_len)
{
    if (!context)
        return shaNull;
    if (context->Corrupted)
        return context->Corrupted;
    if (context->Computed)
        return context->Corrupted = shaStateError;
    return context->Corrupted = hmacInput(&context->hmacContext, ikm, ikm_len);
}

int hkdfFinalBits(HKDFContext* context, uint8_t ikm_bits, unsigned int ikm_bit_count)
{
    if (!context)
        return shaNull;
    if (context->Corrupted)
        return context->Corrupted;
    if (context->Computed)
        return context->Corrupted = shaStateError;
    return context->Corrupted = hmacFinalBits(&context->hmacContext, ikm_bits, ikm_bit_count);
}

int hkdfResult(HKDFContext* context, uint8_t prk[USHAMaxHashSize], const unsigned char* info,
               int info_len, uint8_t okm[], int okm_len)
{
    if (!context)
        return shaNull;
    if (context->Corrupted)
        return context->Corrupted;
    if (context->Computed)
        return context->Corrupted = shaStateError;
    if (!okm)
        return context->Corrupted = shaBadParam;

    uint8_t key[USHAMaxHashSize];
    const int extracted = hmacResult(&context->hmacContext, key);
    if (!extracted && prk)
        std::memcpy(prk, key, size_t(context->hashSize));
    const int ret = extracted ||
                    hkdfExpand(SHAversion(context->whichSha), key, context->hashSize, info, info_len,
                               okm, okm_len);
    mbedtls_platform_zeroize(key, sizeof key);
    context->Computed = 1;
    return context->Corrupted = ret;
}

} // extern "C"
