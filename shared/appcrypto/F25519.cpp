// GF(2^255 - 19) in bytes. 2^255 = 19 and 2^256 = 38 (mod p): whatever a
// sum or product carries past bit 254 folds back times 19.
#include "shared/appcrypto/F25519.h"

#include <string.h>

namespace {

// Folds bits 255 and up (`top`, the value above bit 255 counted in units of
// 2^255) back into x times 19; the result is below 2^256.
void FoldTop(uint8_t* x, uint32_t top)
{
    uint32_t c = top * 19;
    for (int i = 0; i < F25519_SIZE; ++i) {
        c += x[i];
        x[i] = uint8_t(c);
        c >>= 8;
    }
}

// x^(2^250 - 1), the common head of the inverse and the square root chains.
void Pow2_250_1(uint8_t* r, const uint8_t* x)
{
    uint8_t s[F25519_SIZE];
    memcpy(r, x, F25519_SIZE);
    for (int i = 0; i < 249; ++i) {
        f25519_mul__distinct(s, r, r);
        f25519_mul__distinct(r, s, x);
    }
}

void Square(uint8_t* r, const uint8_t* x)
{
    uint8_t s[F25519_SIZE];
    f25519_mul__distinct(s, x, x);
    memcpy(r, s, F25519_SIZE);
}

void Multiply(uint8_t* r, const uint8_t* a, const uint8_t* b)
{
    uint8_t s[F25519_SIZE];
    f25519_mul__distinct(s, a, b);
    memcpy(r, s, F25519_SIZE);
}

} // namespace

extern "C" {

const uint8_t f25519_one[F25519_SIZE] = {1};

void f25519_load(uint8_t* x, uint32_t c)
{
    for (int i = 0; i < F25519_SIZE; ++i) {
        x[i] = uint8_t(c);
        c = i < 3 ? c >> 8 : 0;
    }
}

void f25519_normalize(uint8_t* x)
{
    // Two folds of bit 255 leave a value below 2^255 (after the first a
    // carry into bit 255 means the rest is below 38).
    for (int round = 0; round < 2; ++round) {
        const uint32_t top = x[31] >> 7;
        x[31] &= 127;
        FoldTop(x, top);
    }
    // Then subtract p once when x + 19 reaches 2^255.
    uint8_t minusP[F25519_SIZE];
    uint32_t c = 19;
    for (int i = 0; i < F25519_SIZE; ++i) {
        c += x[i];
        minusP[i] = uint8_t(c);
        c >>= 8;
    }
    const uint8_t reachesP = uint8_t(minusP[31] >> 7);
    minusP[31] &= 127;
    f25519_select(x, x, minusP, reachesP);
}

void f25519_select(uint8_t* dst, const uint8_t* zero, const uint8_t* one, uint8_t condition)
{
    const uint8_t mask = uint8_t(-int(condition));
    for (int i = 0; i < F25519_SIZE; ++i)
        dst[i] = uint8_t(zero[i] ^ (mask & (one[i] ^ zero[i])));
}

uint8_t f25519_eq(const uint8_t* x, const uint8_t* y)
{
    uint32_t sum = 0;
    for (int i = 0; i < F25519_SIZE; ++i)
        sum |= uint32_t(x[i] ^ y[i]);
    return uint8_t(((sum - 1) >> 8) & 1);
}

void f25519_add(uint8_t* r, const uint8_t* a, const uint8_t* b)
{
    uint32_t c = 0;
    for (int i = 0; i < F25519_SIZE; ++i) {
        c += uint32_t(a[i]) + b[i];
        r[i] = uint8_t(c);
        c >>= 8;
    }
    // c is bit 256; with bit 255 that is the value above 2^255.
    const uint32_t top = (r[31] >> 7) | (c << 1);
    r[31] &= 127;
    FoldTop(r, top);
}

void f25519_sub(uint8_t* r, const uint8_t* a, const uint8_t* b)
{
    // a - b + 4p stays positive for any a, b below 2^256;
    // 4p = 2^257 - 76: bytes 0xb4, 0xff x 31, then 1 above.
    int32_t c = 0;
    for (int i = 0; i < F25519_SIZE; ++i) {
        c += int32_t(a[i]) - int32_t(b[i]) + (i == 0 ? 0xb4 : 0xff);
        r[i] = uint8_t(c);
        c >>= 8;
    }
    c += 1;
    const uint32_t top = uint32_t(r[31] >> 7) | (uint32_t(c) << 1);
    r[31] &= 127;
    FoldTop(r, top);
}

void f25519_neg(uint8_t* r, const uint8_t* a)
{
    const uint8_t zero[F25519_SIZE] = {0};
    f25519_sub(r, zero, a);
}

void f25519_mul__distinct(uint8_t* r, const uint8_t* a, const uint8_t* b)
{
    // Schoolbook: byte i of the product takes a[j]*b[i-j], and the high half
    // (bytes 32 and up) folds in times 38.
    uint32_t c = 0;
    for (int i = 0; i < F25519_SIZE; ++i) {
        c >>= 8;
        for (int j = 0; j <= i; ++j)
            c += uint32_t(a[j]) * b[i - j];
        for (int j = i + 1; j < F25519_SIZE; ++j)
            c += uint32_t(a[j]) * b[i + F25519_SIZE - j] * 38;
        r[i] = uint8_t(c);
    }
    // c holds byte 31 and everything above: bit 255 and up fold times 19.
    r[31] &= 127;
    FoldTop(r, c >> 7);
}

void f25519_mul_c(uint8_t* r, const uint8_t* a, uint32_t b)
{
    uint32_t c = 0;
    for (int i = 0; i < F25519_SIZE; ++i) {
        c >>= 8;
        c += b * a[i];
        r[i] = uint8_t(c);
    }
    r[31] &= 127;
    FoldTop(r, c >> 7);
}

void f25519_inv__distinct(uint8_t* r, const uint8_t* x)
{
    // p - 2 = 2^255 - 21 = (2^250 - 1) * 2^5 + 0b01011.
    Pow2_250_1(r, x);
    Square(r, r);       // 0
    Square(r, r);
    Multiply(r, r, x);  // 1
    Square(r, r);       // 0
    Square(r, r);
    Multiply(r, r, x);  // 1
    Square(r, r);
    Multiply(r, r, x);  // 1
}

void f25519_sqrt(uint8_t* r, const uint8_t* x)
{
    // Atkin: v = (2x)^((p-5)/8), i = 2x*v^2, root = x*v*(i - 1).
    // (p - 5) / 8 = 2^252 - 3 = (2^250 - 1) * 4 + 1.
    uint8_t twoX[F25519_SIZE], v[F25519_SIZE], i[F25519_SIZE], t[F25519_SIZE];
    f25519_mul_c(twoX, x, 2);
    Pow2_250_1(v, twoX);
    Square(v, v);
    Square(v, v);
    Multiply(v, v, twoX);
    Square(i, v);
    Multiply(i, i, twoX);
    f25519_sub(i, i, f25519_one);
    Multiply(t, v, i);
    f25519_mul__distinct(i, x, t);
    memcpy(r, i, F25519_SIZE);
}

} // extern "C"
