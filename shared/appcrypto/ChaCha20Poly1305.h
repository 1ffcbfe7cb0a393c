#pragma once
// ChaCha20-Poly1305 AEAD as RFC 8439 defines it: a 32-byte key, a 12-byte
// nonce, a 32-bit block counter; the Poly1305 one-time key from block 0, the
// payload from block 1; a 16-byte tag right after the ciphertext.
//
// Plain functions with C linkage over caller-owned buffers: they allocate
// nothing, keep no global state and never throw. The AEAD functions refuse
// overlapping input and output (they do not work in place);
// chacha20_xor_stream does.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Poly1305 state between poly1305_init and poly1305_finish. r and h are held
// in limbs of 44, 44 and 42 bits.
typedef struct poly1305_context {
    uint64_t r[3];             // the clamped key part r
    uint64_t h[3];             // the accumulator
    uint64_t pad[2];           // s, key bytes 16 to 31
    size_t leftover;           // bytes waiting in buffer
    unsigned char buffer[16];  // a partial block
    unsigned char final;       // the padded last block is being processed
} poly1305_context;

// XORs length bytes of source with the ChaCha20 key stream into destination,
// starting at block `counter` (then counter + 1, ... modulo 2^32).
// destination may equal source.
void chacha20_xor_stream(uint8_t* destination, const uint8_t* source, size_t length,
                         const uint8_t key[32], const uint8_t nonce[12], uint32_t counter);

// The Poly1305 one-time key: the first 32 bytes of ChaCha20 block 0.
void rfc8439_keygen(uint8_t poly_key[32], const uint8_t key[32], const uint8_t nonce[12]);

void poly1305_init(poly1305_context* ctx, const uint8_t key[32]);
void poly1305_update(poly1305_context* ctx, const uint8_t* data, size_t length);
// Writes the tag, then clears r, h and s in the context.
void poly1305_finish(poly1305_context* ctx, uint8_t tag[16]);
// 1 when the two 16-byte tags are equal, 0 otherwise, in constant time.
int poly1305_verify(const uint8_t tag1[16], const uint8_t tag2[16]);

// Writes plaintext_length bytes of ciphertext and the 16-byte tag to output;
// returns plaintext_length + 16, or (size_t)-1 without writing anything when
// the input and the output range overlap.
size_t portable_chacha20_poly1305_encrypt(uint8_t* output, const uint8_t key[32],
                                          const uint8_t nonce[12], const uint8_t* ad,
                                          size_t ad_length, const uint8_t* plaintext,
                                          size_t plaintext_length);

// input holds the ciphertext followed by its tag. Writes input_length - 16
// bytes of plaintext and returns that count; returns (size_t)-1 without
// touching output when the ranges overlap, the input is shorter than a tag or
// the tag does not verify.
size_t portable_chacha20_poly1305_decrypt(uint8_t* output, const uint8_t key[32],
                                          const uint8_t nonce[12], const uint8_t* ad,
                                          size_t ad_length, const uint8_t* input,
                                          size_t input_length);

#ifdef __cplusplus
}
#endif
