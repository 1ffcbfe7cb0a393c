// HMAC (RFC 2104) over the version layer, with the RFC 6234 interface.
#include "shared/appcrypto/Sha2Hmac.h"

#include <mbedtls/platform_util.h>

extern "C" {

int hmacReset(HMACContext* context, SHAversion whichSha, const unsigned char* key, int key_len)
{
    if (!context)
        return shaNull;
    context->Computed = 0;
    context->Corrupted = shaSuccess;
    context->whichSha = whichSha;
    const int blockSize = context->blockSize = USHABlockSize(whichSha);
    const int hashSize = context->hashSize = USHAHashSize(whichSha);

    // A negative length would otherwise pass for an empty key, and a null key
    // with a length would be read.
    if (key_len < 0)
        return context->Corrupted = shaBadParam;
    if (!key && key_len > 0)
        return context->Corrupted = shaNull;

    unsigned char hashedKey[USHAMaxHashSize];
    if (key_len > blockSize) {
        USHAContext keyContext;
        const int err = USHAReset(&keyContext, whichSha) ||
                        USHAInput(&keyContext, key, unsigned(key_len)) ||
                        USHAResult(&keyContext, hashedKey);
        mbedtls_platform_zeroize(&keyContext, sizeof keyContext);
        if (err) {
            mbedtls_platform_zeroize(hashedKey, sizeof hashedKey);
            return context->Corrupted = err;
        }
        key = hashedKey;
        key_len = hashSize;
    }

    unsigned char k_ipad[USHA_Max_Message_Block_Size];
    for (int i = 0; i < blockSize; ++i) {
        const unsigned char k = i < key_len ? key[i] : 0;
        k_ipad[i] = k ^ 0x36;
        context->k_opad[i] = k ^ 0x5c;
    }
    const int ret = USHAReset(&context->shaContext, whichSha) ||
                    USHAInput(&context->shaContext, k_ipad, unsigned(blockSize));
    mbedtls_platform_zeroize(k_ipad, sizeof k_ipad);
    mbedtls_platform_zeroize(hashedKey, sizeof hashedKey);
    return context->Corrupted = ret;
}

int hmacInput(HMACContext* context, const unsigned char* text, int text_len)
{
    if (!context)
        return shaNull;
    if (context->Corrupted)
        return context->Corrupted;
    if (context->Computed)
        return context->Corrupted = shaStateError;
    // A negative length would reach the hash as an enormous unsigned count.
    if (text_len < 0)
        return context->Corrupted = shaBadParam;
    return context->Corrupted = USHAInput(&context->shaContext, text, unsigned(text_len));
}

int hmacFinalBits(HMACContext* context, uint8_t bits, unsigned int bit_count)
{
    if (!context)
        return shaNull;
    if (context->Corrupted)
        return context->Corrupted;
    if (context->Computed)
        return context->Corrupted = shaStateError;
    return context->Corrupted = USHAFinalBits(&context->shaContext, bits, bit_count);
}

int hmacResult(HMACContext* context, uint8_t digest[USHAMaxHashSize])
{
    if (!context)
        return shaNull;
    if (context->Corrupted)
        return context->Corrupted;
    if (context->Computed)
        return context->Corrupted = shaStateError;

    uint8_t inner[USHAMaxHashSize];
    const int ret = USHAResult(&context->shaContext, inner) ||
                    USHAReset(&context->shaContext, SHAversion(context->whichSha)) ||
                    USHAInput(&context->shaContext, context->k_opad, unsigned(context->blockSize)) ||
                    USHAInput(&context->shaContext, inner, unsigned(context->hashSize)) ||
                    USHAResult(&context->shaContext, digest);
    mbedtls_platform_zeroize(inner, sizeof inner);
    context->Computed = 1;
    return context->Corrupted = ret;
}

int hmac(SHAversion whichSha, const unsigned char* text, int text_len, const unsigned char* key,
         int key_len, uint8_t digest[USHAMaxHashSize])
{
    HMACContext context;
    const int ret = hmacReset(&context, whichSha, key, key_len) ||
                    hmacInput(&context, text, text_len) ||
                    hmacResult(&context, digest);
    mbedtls_platform_zeroize(&context, sizeof context);
    return ret;
}

} // extern "C"
