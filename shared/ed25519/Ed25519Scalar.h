#pragma once
// Scalars of Ed25519: 32-byte little-endian numbers modulo the group order
// L = 2^252 + 27742317777372353535851937790883648493 (RFC 8032, section 5.1).
// Both functions are constant-time (they handle the secret scalar and the
// nonce) and give the canonical value below L. C linkage; no state.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Reads s[0..63] as a little-endian number and writes its value mod L into
// s[0..31]; s[32..63] are left as they were.
void sc_reduce(uint8_t s[64]);
// s = (a*b + c) mod L. s may alias a, b or c.
void sc_muladd(uint8_t s[32], const uint8_t a[32], const uint8_t b[32], const uint8_t c[32]);

#ifdef __cplusplus
}
#endif
