#pragma once
// AES with 256-bit keys (FIPS 197) and its ECB, CBC and CTR modes (NIST
// SP 800-38A) over caller buffers, in place. No padding is added or removed:
// that is the callers' business. The functions cannot fail and do not check
// their arguments; a context owns no memory beyond itself and nothing in it
// is wiped here.

#include <cstdint>

constexpr int AES_BLOCKLEN = 16;       // block length in bytes
constexpr int AES_KEYLEN = 32;         // key length in bytes (Nk = 8)
constexpr int AES_keyExpSize = 240;    // 15 round keys of 16 bytes (14 rounds)

struct AES_ctx {
    uint8_t RoundKey[AES_keyExpSize]; // the expanded key
    uint8_t Iv[AES_BLOCKLEN];         // the chaining value: CBC vector or CTR counter block
};

// Expands the 32-byte key; the iv is left as it was.
void AES_init_ctx(AES_ctx* ctx, const uint8_t* key);
// Expands the 32-byte key, then copies the 16-byte iv.
void AES_init_ctx_iv(AES_ctx* ctx, const uint8_t* key, const uint8_t* iv);
void AES_ctx_set_iv(AES_ctx* ctx, const uint8_t* iv);

// One 16-byte block in place.
void AES_ECB_encrypt(const AES_ctx* ctx, uint8_t* block);
void AES_ECB_decrypt(const AES_ctx* ctx, uint8_t* block);

// CBC in place. The context's iv ends as the last ciphertext block, so a
// second call continues the chain. Only whole blocks are processed: bytes
// after the last multiple of 16 within length are left untouched, and
// nothing beyond length is read or written.
void AES_CBC_encrypt_buffer(AES_ctx* ctx, uint8_t* buffer, uint32_t length);
void AES_CBC_decrypt_buffer(AES_ctx* ctx, uint8_t* buffer, uint32_t length);

// CTR in place, any length. Every 16 bytes of key stream (a partial last
// piece included) consume one counter block, which is then increased as a
// 128-bit big-endian number; the key stream does not carry over to the next
// call.
void AES_CTR_xcrypt_buffer(AES_ctx* ctx, uint8_t* buffer, uint32_t length);
