#pragma once
// Arithmetic in GF(p), p = 2^255 - 19, for Ed25519 (RFC 8032, section 5.1).
//
// An element is ten signed 32-bit limbs of alternately 26 and 25 bits; limb i
// has the weight 2^ceil(25.5*i). Between operations a limb may exceed its
// nominal width: products and squares carry back to at most about 2^25 per
// limb, sums and differences do not carry, and a product accepts operands
// made of a few such sums (every caller keeps to at most four). Whatever
// needs one value (encoding, sign, zero test) reduces to the canonical number
// below p first.
//
// The result argument may alias any operand. Everything here runs without
// branches or memory indexes that depend on the values, so the functions are
// safe on secret data. Plain functions with C linkage; no state.

#include <stddef.h>
#include <stdint.h>

typedef int32_t fe[10];

#ifdef __cplusplus
extern "C" {
#endif

void fe_0(fe h);
void fe_1(fe h);
void fe_copy(fe h, const fe f);
void fe_add(fe h, const fe f, const fe g);
void fe_sub(fe h, const fe f, const fe g);
void fe_neg(fe h, const fe f);
// h = g when b == 1, unchanged when b == 0 (b must be 0 or 1).
void fe_cmov(fe h, const fe g, unsigned int b);
// Swaps f and g when b == 1, nothing when b == 0 (b must be 0 or 1).
void fe_cswap(fe f, fe g, unsigned int b);
void fe_mul(fe h, const fe f, const fe g);
void fe_sq(fe h, const fe f);
void fe_sq2(fe h, const fe f);
void fe_mul121666(fe h, const fe f);
// f^(p-2), the inverse; 0 gives 0.
void fe_invert(fe out, const fe z);
// f^((p-5)/8), the exponent of the square-root step of point decoding.
void fe_pow22523(fe out, const fe z);
// Bit 255 is ignored; 255-bit values from p up act as their value minus p.
void fe_frombytes(fe h, const uint8_t s[32]);
// The canonical value (below p), little-endian.
void fe_tobytes(uint8_t s[32], const fe h);
int fe_isnegative(const fe f);
int fe_isnonzero(const fe f);

#ifdef __cplusplus
}
#endif
