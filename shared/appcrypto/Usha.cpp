// The version layer of the RFC 6234 interface, cut down to SHA-256 (version
// 2). The size and name queries answer for any other version as for SHA-512,
// the largest hash the context records have room for.
#include "shared/appcrypto/Sha2Hmac.h"

extern "C" {

int USHAReset(USHAContext* context, SHAversion whichSha)
{
    if (!context)
        return shaNull;
    context->whichSha = whichSha;
    return whichSha == SHA256 ? SHA256Reset(&context->ctx.sha256Context) : shaBadParam;
}

int USHAInput(USHAContext* context, const uint8_t* bytes, unsigned int bytecount)
{
    if (!context)
        return shaNull;
    return context->whichSha == SHA256 ? SHA256Input(&context->ctx.sha256Context, bytes, bytecount)
                                       : shaBadParam;
}

int USHAFinalBits(USHAContext* context, uint8_t bits, unsigned int bit_count)
{
    if (!context)
        return shaNull;
    return context->whichSha == SHA256 ? SHA256FinalBits(&context->ctx.sha256Context, bits, bit_count)
                                       : shaBadParam;
}

int USHAResult(USHAContext* context, uint8_t Message_Digest[USHAMaxHashSize])
{
    if (!context)
        return shaNull;
    return context->whichSha == SHA256 ? SHA256Result(&context->ctx.sha256Context, Message_Digest)
                                       : shaBadParam;
}

int USHABlockSize(SHAversion whichSha) { return whichSha == SHA256 ? 64 : 128; }

int USHAHashSize(SHAversion whichSha) { return whichSha == SHA256 ? 32 : 64; }

int USHAHashSizeBits(SHAversion whichSha) { return whichSha == SHA256 ? 256 : 512; }

const char* USHAHashName(SHAversion whichSha) { return whichSha == SHA256 ? "SHA256" : "SHA512"; }

} // extern "C"
