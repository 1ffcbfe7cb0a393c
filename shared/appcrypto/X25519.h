#pragma once
// X25519 key agreement (RFC 7748) and the HKDF-SHA-256 step (RFC 5869) that
// turns the shared secret into WalletConnect's session key.
//
// All values are 32-byte little-endian strings. The private key is clamped
// (byte 0 AND 0xF8; byte 31 AND 0x3F, OR 0x40). The shared secret of a peer
// key of small order is all zero and is not refused: the key functions accept
// any 32 bytes and never fail. Plain functions with C linkage; no state.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// The base point's u-coordinate, 9.
extern const uint8_t c25519_base_x[32];

// Montgomery ladder: result = u-coordinate of e*Q for Q with u-coordinate q
// (taken as a 256-bit number mod p). Bit 254 of e is taken as set and bit 255
// is not read; e is not clamped here. Constant-time in e.
void c25519_smult(uint8_t* result, const uint8_t* q, const uint8_t* e);

// private_key = random clamped; public_key = private_key * base point.
void x25519_keygen(uint8_t* private_key, uint8_t* public_key, const uint8_t* random);

// shared = clamped private_key * peer_public. Bit 255 of peer_public is
// ignored, as RFC 7748, section 5 prescribes.
void x25519_shared(uint8_t* shared, const uint8_t* private_key, const uint8_t* peer_public);

// HKDF-SHA-256: PRK = HMAC(salt, ikm), with 32 zero bytes as salt when salt
// is null; output = expansion of the PRK with info (empty when null) to
// out_len bytes. 0 on success, 1 for a null output, a length that is
// negative, an output length that is not positive or more than 255 * 32.
int x25519_hkdf(const uint8_t* ikm, int ikm_len, const uint8_t* salt, int salt_len, const uint8_t* info,
                int info_len, uint8_t* out, int out_len);

// Zeroes length bytes through volatile stores, which the compiler keeps.
void wipe(void* buffer, size_t length);

#ifdef __cplusplus
}
#endif
