#pragma once
// Ed25519 key pairs and signing (RFC 8032, pure Ed25519: no context, no
// pre-hash) for WalletConnect's relay authentication token.
//
// The private key is the 64-byte expanded form: SHA-512(seed) with the first
// half clamped into the secret scalar (byte 0 AND 0xF8; byte 31 AND 0x3F,
// OR 0x40) and the second half kept as the nonce prefix. The seed cannot be
// computed back from it.
//
// Plain functions with C linkage; no state, so any thread may sign at once.

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void ed25519_create_keypair(unsigned char* public_key, unsigned char* private_key, const unsigned char* seed);

// Deterministic signature (R || S, 64 bytes). public_key goes into the hash
// as given: it must be the one made from the same seed as private_key.
void ed25519_sign(unsigned char* signature, const unsigned char* message, size_t message_len,
                  const unsigned char* public_key, const unsigned char* private_key);

#ifdef __cplusplus
}
#endif
