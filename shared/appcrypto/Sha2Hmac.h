#pragma once
// SHA-224 and SHA-256 (FIPS 180-4), HMAC (RFC 2104) and HKDF (RFC 5869) with
// the function interface, context records and return codes of the reference
// code of RFC 6234, cut down to one hash: the version layer computes SHA-256
// only (version 2); every other version is refused by the hashing calls and
// answered as SHA-512 by the size and name queries.
//
// Plain functions with C linkage over caller-owned contexts and buffers: they
// allocate nothing, keep no global state and never throw, so any thread may
// use them at once.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Return codes shared by every function.
enum {
    shaSuccess = 0,
    shaNull = 1,         // a null context or data pointer; any inner failure of a combined call
    shaInputTooLong = 2, // the message length in bits no longer fits in 64 bits
    shaStateError = 3,   // input or a result asked for after the result was computed
    shaBadParam = 4      // a parameter out of range
};

enum {
    SHA224_Message_Block_Size = 64,
    SHA256_Message_Block_Size = 64,
    USHA_Max_Message_Block_Size = 128, // room for a SHA-512 block

    SHA224HashSize = 28,
    SHA256HashSize = 32,
    USHAMaxHashSize = 64, // room for a SHA-512 digest

    SHA224HashSizeBits = 224,
    SHA256HashSizeBits = 256
};

// The hash version, an integer: 2 selects SHA-256 as in RFC 6234's
// numbering. Any other value is refused by the hashing calls. (A plain int
// rather than an enumeration, so that every value a caller passes is a
// valid one.)
typedef int SHAversion;
enum { SHA256 = 2 };

typedef struct SHA256Context {
    uint32_t Intermediate_Hash[SHA256HashSize / 4]; // chaining words
    uint32_t Length_High;                           // message length in bits, high half
    uint32_t Length_Low;                            // message length in bits, low half
    int_least16_t Message_Block_Index;              // bytes waiting in Message_Block
    uint8_t Message_Block[SHA256_Message_Block_Size];
    int Computed;  // the digest is final
    int Corrupted; // the first failure code, returned by every later call
} SHA256Context;

typedef SHA256Context SHA224Context;

typedef struct USHAContext {
    int whichSha;
    union {
        SHA256Context sha256Context;
        // A SHA-512 state: 8 + 2 64-bit words, the index, a 128-byte block,
        // the two flags. The record keeps that size whatever it holds.
        uint64_t sha512Room[28];
    } ctx;
} USHAContext;

typedef struct HMACContext {
    int whichSha;
    int hashSize;
    int blockSize;
    USHAContext shaContext;
    unsigned char k_opad[USHA_Max_Message_Block_Size]; // key XOR 0x5c, for the outer hash
    int Computed;
    int Corrupted;
} HMACContext;

typedef struct HKDFContext {
    int whichSha;
    HMACContext hmacContext;
    int hashSize;
    // Room for the pseudorandom key; hkdfResult works in a local buffer that
    // it wipes, so this stays zero.
    unsigned char prk[USHAMaxHashSize];
    int Computed;
    int Corrupted;
} HKDFContext;

// SHA-224 and SHA-256.
int SHA224Reset(SHA224Context* context);
int SHA224Input(SHA224Context* context, const uint8_t* bytes, unsigned int bytecount);
int SHA224FinalBits(SHA224Context* context, uint8_t bits, unsigned int bit_count);
int SHA224Result(SHA224Context* context, uint8_t Message_Digest[SHA224HashSize]);

int SHA256Reset(SHA256Context* context);
int SHA256Input(SHA256Context* context, const uint8_t* bytes, unsigned int bytecount);
int SHA256FinalBits(SHA256Context* context, uint8_t bits, unsigned int bit_count);
int SHA256Result(SHA256Context* context, uint8_t Message_Digest[SHA256HashSize]);

// Version layer.
int USHAReset(USHAContext* context, SHAversion whichSha);
int USHAInput(USHAContext* context, const uint8_t* bytes, unsigned int bytecount);
int USHAFinalBits(USHAContext* context, uint8_t bits, unsigned int bit_count);
int USHAResult(USHAContext* context, uint8_t Message_Digest[USHAMaxHashSize]);
int USHABlockSize(SHAversion whichSha);
int USHAHashSize(SHAversion whichSha);
int USHAHashSizeBits(SHAversion whichSha);
const char* USHAHashName(SHAversion whichSha);

// HMAC (RFC 2104).
int hmac(SHAversion whichSha, const unsigned char* text, int text_len, const unsigned char* key,
         int key_len, uint8_t digest[USHAMaxHashSize]);
int hmacReset(HMACContext* context, SHAversion whichSha, const unsigned char* key, int key_len);
int hmacInput(HMACContext* context, const unsigned char* text, int text_len);
int hmacFinalBits(HMACContext* context, uint8_t bits, unsigned int bit_count);
int hmacResult(HMACContext* context, uint8_t digest[USHAMaxHashSize]);

// HKDF (RFC 5869).
int hkdf(SHAversion whichSha, const unsigned char* salt, int salt_len, const unsigned char* ikm,
         int ikm_len, const unsigned char* info, int info_len, uint8_t okm[], int okm_len);
int hkdfExtract(SHAversion whichSha, const unsigned char* salt, int salt_len,
                const unsigned char* ikm, int ikm_len, uint8_t prk[USHAMaxHashSize]);
int hkdfExpand(SHAversion whichSha, const uint8_t prk[], int prk_len, const unsigned char* info,
               int info_len, uint8_t okm[], int okm_len);
int hkdfReset(HKDFContext* context, SHAversion whichSha, const unsigned char* salt, int salt_len);
int hkdfInput(HKDFContext* context, const unsigned char* ikm, int ikm_len);
int hkdfFinalBits(HKDFContext* context, uint8_t ikm_bits, unsigned int ikm_bit_count);
int hkdfResult(HKDFContext* context, uint8_t prk[USHAMaxHashSize], const unsigned char* info,
               int info_len, uint8_t okm[], int okm_len);

#ifdef __cplusplus
}
#endif
