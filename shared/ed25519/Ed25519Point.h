#pragma once
// The group of Ed25519: points of the twisted Edwards curve
// -x^2 + y^2 = 1 + d*x^2*y^2 over GF(2^255 - 19) (RFC 8032, section 5.1), in
// the representations of the extended-coordinate formulas of RFC 8032,
// section 5.1.4.
//
// ge_scalarmult_base is constant-time (it handles secret scalars); the
// functions named _vartime and the point decoding are for public data only.
// Plain functions with C linkage over caller-owned records; the tables are
// constant, so any thread may use them at once.

#include "shared/ed25519/Ed25519Field.h"

// Projective: x = X/Z, y = Y/Z.
typedef struct {
    fe X;
    fe Y;
    fe Z;
} ge_p2;

// Extended: as ge_p2 with X*Y = Z*T.
typedef struct {
    fe X;
    fe Y;
    fe Z;
    fe T;
} ge_p3;

// Completed: x = X/Z, y = Y/T.
typedef struct {
    fe X;
    fe Y;
    fe Z;
    fe T;
} ge_p1p1;

// Affine point as y+x, y-x, 2*d*x*y.
typedef struct {
    fe yplusx;
    fe yminusx;
    fe xy2d;
} ge_precomp;

// Y+X, Y-X, Z, 2*d*T.
typedef struct {
    fe YplusX;
    fe YminusX;
    fe Z;
    fe T2d;
} ge_cached;

#ifdef __cplusplus
extern "C" {
#endif

void ge_p2_0(ge_p2* h);
void ge_p3_0(ge_p3* h);
void ge_p3_to_p2(ge_p2* r, const ge_p3* p);
void ge_p3_to_cached(ge_cached* r, const ge_p3* p);
void ge_p1p1_to_p2(ge_p2* r, const ge_p1p1* p);
void ge_p1p1_to_p3(ge_p3* r, const ge_p1p1* p);
void ge_p2_dbl(ge_p1p1* r, const ge_p2* p);
void ge_p3_dbl(ge_p1p1* r, const ge_p3* p);
void ge_add(ge_p1p1* r, const ge_p3* p, const ge_cached* q);
void ge_sub(ge_p1p1* r, const ge_p3* p, const ge_cached* q);
void ge_madd(ge_p1p1* r, const ge_p3* p, const ge_precomp* q);
void ge_msub(ge_p1p1* r, const ge_p3* p, const ge_precomp* q);
// Encoding: canonical y, with the lowest bit of x in bit 255.
void ge_p3_tobytes(uint8_t s[32], const ge_p3* h);
void ge_tobytes(uint8_t s[32], const ge_p2* h);
// Decodes s into the NEGATED point -P. 0 on success, -1 when y has no
// matching x. y of p or more acts as y - p; x = 0 is taken with either sign.
int ge_frombytes_negate_vartime(ge_p3* h, const uint8_t s[32]);
// 0 when (X, Y, Z) satisfies the projective curve equation, non-zero when not.
int ge_is_on_curve(const ge_p2* p);
// h = a*B for a 32-byte little-endian scalar with a[31] <= 127, constant-time.
void ge_scalarmult_base(ge_p3* h, const uint8_t a[32]);
// r = a*A + b*B for public scalars, variable time.
void ge_double_scalarmult_vartime(ge_p2* r, const uint8_t a[32], const ge_p3* A, const uint8_t b[32]);

#ifdef __cplusplus
}
#endif
