#pragma once
// GF(2^255 - 19) for X25519 (RFC 7748) in 32 bytes, little-endian, 8-bit
// limbs: small and constant-time rather than fast. An element is any number
// below 2^256 standing for its value mod p; only f25519_normalize makes it
// canonical. Results may alias operands except in the functions named
// __distinct. No function branches on, or indexes memory by, the values.
// Plain functions with C linkage; no state.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define F25519_SIZE 32

extern const uint8_t f25519_one[F25519_SIZE];

// x = c (a 32-bit value).
void f25519_load(uint8_t* x, uint32_t c);
// Reduces x in place to its canonical value below p.
void f25519_normalize(uint8_t* x);
// dst = one when condition == 1, zero when condition == 0.
void f25519_select(uint8_t* dst, const uint8_t* zero, const uint8_t* one, uint8_t condition);
// 1 when x and y are byte for byte equal (normalise both first), else 0.
uint8_t f25519_eq(const uint8_t* x, const uint8_t* y);
void f25519_add(uint8_t* r, const uint8_t* a, const uint8_t* b);
void f25519_sub(uint8_t* r, const uint8_t* a, const uint8_t* b);
void f25519_neg(uint8_t* r, const uint8_t* a);
// r = a*b; r must not be a or b.
void f25519_mul__distinct(uint8_t* r, const uint8_t* a, const uint8_t* b);
// r = a*b for a small constant b (below 2^20).
void f25519_mul_c(uint8_t* r, const uint8_t* a, uint32_t b);
// r = x^(p-2), the inverse (0 for 0); r must not be x.
void f25519_inv__distinct(uint8_t* r, const uint8_t* x);
// A square root of x when x is a square (Atkin's method for p = 5 mod 8).
void f25519_sqrt(uint8_t* r, const uint8_t* x);

#ifdef __cplusplus
}
#endif
