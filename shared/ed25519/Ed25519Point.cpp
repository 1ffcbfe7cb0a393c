// Point arithmetic of Ed25519 with the formulas of RFC 8032, section 5.1.4
// (a = -1). Additions and doublings produce the completed form
// (x = E/G, y = H/F), from which the projective and extended forms cost three
// or four multiplications.
#include "shared/ed25519/Ed25519Point.h"

#include "shared/ed25519/Ed25519BaseTable.h"
#include "shared/ed25519/Ed25519Constants.h"
#include "shared/ed25519/Ed25519OddMultiples.h"

namespace {

void PrecompNeutral(ge_precomp* h)
{
    fe_1(h->yplusx);
    fe_1(h->yminusx);
    fe_0(h->xy2d);
}

void PrecompCmov(ge_precomp* t, const ge_precomp* u, unsigned int b)
{
    fe_cmov(t->yplusx, u->yplusx, b);
    fe_cmov(t->yminusx, u->yminusx, b);
    fe_cmov(t->xy2d, u->xy2d, b);
}

// 1 when b == c, else 0, without a branch.
unsigned int Equal(int8_t b, int8_t c)
{
    const uint32_t x = uint8_t(b) ^ uint8_t(c);
    return (x - 1) >> 31;
}

// t = digit * 256^row * B for a digit in -8..8. All eight entries of the row
// are read and the negation is a conditional move, so neither the memory
// touched nor the branches taken depend on the digit.
void SelectBase(ge_precomp* t, int row, int8_t digit)
{
    const unsigned int negative = uint8_t(digit) >> 7;
    const int8_t magnitude = int8_t(digit - ((-int8_t(negative) & digit) * 2));
    PrecompNeutral(t);
    for (int j = 0; j < 8; ++j)
        PrecompCmov(t, &kEd25519BaseTable[row][j], Equal(magnitude, int8_t(j + 1)));
    ge_precomp minus;
    fe_copy(minus.yplusx, t->yminusx);
    fe_copy(minus.yminusx, t->yplusx);
    fe_neg(minus.xy2d, t->xy2d);
    PrecompCmov(t, &minus, negative);
}

// Width-5 non-adjacent form: every non-zero digit odd and within -15..15,
// r = sum digit[i] * 2^i. A 256-bit input needs up to 257 digits.
constexpr int kDigits = 257;

void Recode(int8_t digit[kDigits], const uint8_t s[32])
{
    uint64_t k[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 32; ++i)
        k[i / 8] |= uint64_t(s[i]) << (8 * (i % 8));
    for (int i = 0; i < kDigits; ++i) {
        int d = 0;
        if (k[0] & 1) {
            d = int(k[0] & 31);
            if (d >= 16)
                d -= 32;
            // k -= d, leaving a multiple of 32
            if (d > 0) {
                uint64_t borrow = uint64_t(d);
                for (int w = 0; w < 5 && borrow; ++w) {
                    const uint64_t before = k[w];
                    k[w] -= borrow;
                    borrow = k[w] > before ? 1 : 0;
                }
            } else {
                uint64_t carry = uint64_t(-d);
                for (int w = 0; w < 5 && carry; ++w) {
                    k[w] += carry;
                    carry = k[w] < carry ? 1 : 0;
                }
            }
        }
        digit[i] = int8_t(d);
        for (int w = 0; w < 5; ++w)
            k[w] = (k[w] >> 1) | (w < 4 ? k[w + 1] << 63 : 0);
    }
}

} // namespace

extern "C" {

void ge_p2_0(ge_p2* h)
{
    fe_0(h->X);
    fe_1(h->Y);
    fe_1(h->Z);
}

void ge_p3_0(ge_p3* h)
{
    fe_0(h->X);
    fe_1(h->Y);
    fe_1(h->Z);
    fe_0(h->T);
}

void ge_p3_to_p2(ge_p2* r, const ge_p3* p)
{
    fe_copy(r->X, p->X);
    fe_copy(r->Y, p->Y);
    fe_copy(r->Z, p->Z);
}

void ge_p3_to_cached(ge_cached* r, const ge_p3* p)
{
    fe_add(r->YplusX, p->Y, p->X);
    fe_sub(r->YminusX, p->Y, p->X);
    fe_copy(r->Z, p->Z);
    fe_mul(r->T2d, p->T, kEd25519D2);
}

void ge_p1p1_to_p2(ge_p2* r, const ge_p1p1* p)
{
    fe_mul(r->X, p->X, p->T);
    fe_mul(r->Y, p->Y, p->Z);
    fe_mul(r->Z, p->Z, p->T);
}

void ge_p1p1_to_p3(ge_p3* r, const ge_p1p1* p)
{
    fe_mul(r->X, p->X, p->T);
    fe_mul(r->Y, p->Y, p->Z);
    fe_mul(r->Z, p->Z, p->T);
    fe_mul(r->T, p->X, p->Y);
}

void ge_p2_dbl(ge_p1p1* r, const ge_p2* p)
{
    fe a, b, c, sum, sumSq;
    fe_sq(a, p->X);           // A = X1^2
    fe_sq(b, p->Y);           // B = Y1^2
    fe_sq2(c, p->Z);          // C = 2*Z1^2
    fe_add(sum, p->X, p->Y);
    fe_sq(sumSq, sum);        // (X1+Y1)^2
    fe_add(r->Y, a, b);       // H = A+B
    fe_sub(r->X, r->Y, sumSq); // E = H-(X1+Y1)^2
    fe_sub(r->Z, a, b);       // G = A-B
    fe_add(r->T, c, r->Z);    // F = C+G
}

void ge_p3_dbl(ge_p1p1* r, const ge_p3* p)
{
    ge_p2 q;
    ge_p3_to_p2(&q, p);
    ge_p2_dbl(r, &q);
}

// The additions share one shape: A = (Y1-X1)*m, B = (Y1+X1)*n, C = T1*t2d,
// D = 2*Z1*Z2; E = B-A, H = B+A, F = D-C, G = D+C. Subtracting a point swaps
// its y+x and y-x and negates C.
void ge_add(ge_p1p1* r, const ge_p3* p, const ge_cached* q)
{
    fe a, b, c, d, t;
    fe_sub(t, p->Y, p->X);
    fe_mul(a, t, q->YminusX);
    fe_add(t, p->Y, p->X);
    fe_mul(b, t, q->YplusX);
    fe_mul(c, p->T, q->T2d);
    fe_mul(d, p->Z, q->Z);
    fe_add(d, d, d);
    fe_sub(r->X, b, a); // E
    fe_add(r->Y, b, a); // H
    fe_add(r->Z, d, c); // G
    fe_sub(r->T, d, c); // F
}

void ge_sub(ge_p1p1* r, const ge_p3* p, const ge_cached* q)
{
    fe a, b, c, d, t;
    fe_sub(t, p->Y, p->X);
    fe_mul(a, t, q->YplusX);
    fe_add(t, p->Y, p->X);
    fe_mul(b, t, q->YminusX);
    fe_mul(c, p->T, q->T2d);
    fe_mul(d, p->Z, q->Z);
    fe_add(d, d, d);
    fe_sub(r->X, b, a);
    fe_add(r->Y, b, a);
    fe_sub(r->Z, d, c);
    fe_add(r->T, d, c);
}

void ge_madd(ge_p1p1* r, const ge_p3* p, const ge_precomp* q)
{
    fe a, b, c, d, t;
    fe_sub(t, p->Y, p->X);
    fe_mul(a, t, q->yminusx);
    fe_add(t, p->Y, p->X);
    fe_mul(b, t, q->yplusx);
    fe_mul(c, p->T, q->xy2d);
    fe_add(d, p->Z, p->Z); // Z2 = 1
    fe_sub(r->X, b, a);
    fe_add(r->Y, b, a);
    fe_add(r->Z, d, c);
    fe_sub(r->T, d, c);
}

void ge_msub(ge_p1p1* r, const ge_p3* p, const ge_precomp* q)
{
    fe a, b, c, d, t;
    fe_sub(t, p->Y, p->X);
    fe_mul(a, t, q->yplusx);
    fe_add(t, p->Y, p->X);
    fe_mul(b, t, q->yminusx);
    fe_mul(c, p->T, q->xy2d);
    fe_add(d, p->Z, p->Z);
    fe_sub(r->X, b, a);
    fe_add(r->Y, b, a);
    fe_sub(r->Z, d, c);
    fe_add(r->T, d, c);
}

void ge_tobytes(uint8_t s[32], const ge_p2* h)
{
    fe zInv, x, y;
    fe_invert(zInv, h->Z);
    fe_mul(x, h->X, zInv);
    fe_mul(y, h->Y, zInv);
    fe_tobytes(s, y);
    s[31] ^= uint8_t(fe_isnegative(x) << 7);
}

void ge_p3_tobytes(uint8_t s[32], const ge_p3* h)
{
    ge_p2 p;
    ge_p3_to_p2(&p, h);
    ge_tobytes(s, &p);
}

int ge_frombytes_negate_vartime(ge_p3* h, const uint8_t s[32])
{
    fe u, v, v3, vxx, check;
    fe_frombytes(h->Y, s);
    fe_1(h->Z);
    fe_sq(u, h->Y);
    fe_mul(v, u, kEd25519D);
    fe_sub(u, u, h->Z);       // u = y^2 - 1
    fe_add(v, v, h->Z);       // v = d*y^2 + 1

    // x = u*v^3 * (u*v^7)^((p-5)/8) (RFC 8032, section 5.1.3)
    fe_sq(v3, v);
    fe_mul(v3, v3, v);        // v^3
    fe_sq(h->X, v3);
    fe_mul(h->X, h->X, v);    // v^7
    fe_mul(h->X, h->X, u);    // u*v^7
    fe_pow22523(h->X, h->X);
    fe_mul(h->X, h->X, v3);
    fe_mul(h->X, h->X, u);

    fe_sq(vxx, h->X);
    fe_mul(vxx, vxx, v);
    fe_sub(check, vxx, u);    // v*x^2 - u
    if (fe_isnonzero(check)) {
        fe_add(check, vxx, u); // v*x^2 + u
        if (fe_isnonzero(check))
            return -1;
        fe_mul(h->X, h->X, kEd25519SqrtM1);
    }

    // Negated on purpose: the caller wants -P (verification computes k*(-A)).
    if (fe_isnegative(h->X) == (s[31] >> 7))
        fe_neg(h->X, h->X);
    fe_mul(h->T, h->X, h->Y);
    return 0;
}

int ge_is_on_curve(const ge_p2* p)
{
    // (Y^2 - X^2) * Z^2 == Z^4 + d * X^2 * Y^2
    fe x2, y2, z2, lhs, rhs, t;
    fe_sq(x2, p->X);
    fe_sq(y2, p->Y);
    fe_sq(z2, p->Z);
    fe_sub(lhs, y2, x2);
    fe_mul(lhs, lhs, z2);
    fe_mul(t, x2, y2);
    fe_mul(t, t, kEd25519D);
    fe_sq(rhs, z2);
    fe_add(rhs, rhs, t);
    fe_sub(t, lhs, rhs);
    return fe_isnonzero(t);
}

void ge_scalarmult_base(ge_p3* h, const uint8_t a[32])
{
    // Radix 16 with signed digits in -8..7 (the top one up to 8).
    int8_t e[64];
    for (int i = 0; i < 32; ++i) {
        e[2 * i] = int8_t(a[i] & 15);
        e[2 * i + 1] = int8_t((a[i] >> 4) & 15);
    }
    int8_t carry = 0;
    for (int i = 0; i < 63; ++i) {
        e[i] = int8_t(e[i] + carry);
        carry = int8_t((e[i] + 8) >> 4);
        e[i] = int8_t(e[i] - carry * 16);
    }
    e[63] = int8_t(e[63] + carry);

    // a*B = sum e[i] * 16^i * B; 16^i = 16 * 256^((i-1)/2) for odd i, so the
    // odd digits are summed from the table, multiplied by 16, then the even
    // ones are added.
    ge_p1p1 r;
    ge_p2 s;
    ge_precomp t;
    ge_p3_0(h);
    for (int i = 1; i < 64; i += 2) {
        SelectBase(&t, i / 2, e[i]);
        ge_madd(&r, h, &t);
        ge_p1p1_to_p3(h, &r);
    }
    ge_p3_dbl(&r, h);
    ge_p1p1_to_p2(&s, &r);
    ge_p2_dbl(&r, &s);
    ge_p1p1_to_p2(&s, &r);
    ge_p2_dbl(&r, &s);
    ge_p1p1_to_p2(&s, &r);
    ge_p2_dbl(&r, &s);
    ge_p1p1_to_p3(h, &r);
    for (int i = 0; i < 64; i += 2) {
        SelectBase(&t, i / 2, e[i]);
        ge_madd(&r, h, &t);
        ge_p1p1_to_p3(h, &r);
    }

    // The digits are the secret scalar in another form.
    volatile int8_t* wipe = e;
    for (int i = 0; i < 64; ++i)
        wipe[i] = 0;
}

void ge_double_scalarmult_vartime(ge_p2* r, const uint8_t a[32], const ge_p3* A, const uint8_t b[32])
{
    int8_t aDigit[kDigits], bDigit[kDigits];
    Recode(aDigit, a);
    Recode(bDigit, b);

    // A, 3A, 5A, ..., 15A
    ge_cached multiples[8];
    ge_p1p1 t;
    ge_p3 u, a2;
    ge_p3_to_cached(&multiples[0], A);
    ge_p3_dbl(&t, A);
    ge_p1p1_to_p3(&a2, &t);
    for (int i = 1; i < 8; ++i) {
        ge_add(&t, &a2, &multiples[i - 1]);
        ge_p1p1_to_p3(&u, &t);
        ge_p3_to_cached(&multiples[i], &u);
    }

    ge_p2_0(r);
    int i = kDigits - 1;
    while (i >= 0 && aDigit[i] == 0 && bDigit[i] == 0)
        --i;
    for (; i >= 0; --i) {
        ge_p2_dbl(&t, r);
        if (aDigit[i] > 0) {
            ge_p1p1_to_p3(&u, &t);
            ge_add(&t, &u, &multiples[aDigit[i] / 2]);
        } else if (aDigit[i] < 0) {
            ge_p1p1_to_p3(&u, &t);
            ge_sub(&t, &u, &multiples[-aDigit[i] / 2]);
        }
        if (bDigit[i] > 0) {
            ge_p1p1_to_p3(&u, &t);
            ge_madd(&t, &u, &kEd25519OddMultiples[bDigit[i] / 2]);
        } else if (bDigit[i] < 0) {
            ge_p1p1_to_p3(&u, &t);
            ge_msub(&t, &u, &kEd25519OddMultiples[-bDigit[i] / 2]);
        }
        ge_p1p1_to_p2(r, &t);
    }
}

} // extern "C"
