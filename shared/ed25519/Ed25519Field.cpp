// GF(2^255 - 19) in ten limbs of 26 and 25 bits.
#include "shared/ed25519/Ed25519Field.h"

namespace {

constexpr int kWidth[10] = {26, 25, 26, 25, 26, 25, 26, 25, 26, 25};
constexpr int kOffset[10] = {0, 26, 51, 77, 102, 128, 153, 179, 204, 230};

// Rounding carry of every limb into the next one, the top limb's carry
// coming back into limb 0 times 19 (2^255 = 19 mod p); a second carry out of
// limb 0 leaves every limb within about 2^(width-1).
void CarryWide(fe h, int64_t t[10])
{
    for (int i = 0; i < 10; ++i) {
        const int w = kWidth[i];
        const int64_t c = (t[i] + (int64_t(1) << (w - 1))) >> w;
        t[i] -= c * (int64_t(1) << w);
        if (i < 9)
            t[i + 1] += c;
        else
            t[0] += c * 19;
    }
    const int64_t c = (t[0] + (int64_t(1) << 25)) >> 26;
    t[0] -= c * (int64_t(1) << 26);
    t[1] += c;
    for (int i = 0; i < 10; ++i)
        h[i] = int32_t(t[i]);
}

// Schoolbook product into 64-bit sums. Limb i times limb j has the weight of
// limb i+j, doubled when both are odd (25.5-bit radix); weights of 2^255 and
// above fold back times 19. With operands below 2^27 per limb each sum stays
// below 2^63.
void MulWide(int64_t t[10], const fe f, const fe g)
{
    for (int k = 0; k < 10; ++k)
        t[k] = 0;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            int64_t product = int64_t(f[i]) * g[j];
            if ((i & 1) && (j & 1))
                product *= 2;
            int k = i + j;
            if (k >= 10) {
                product *= 19;
                k -= 10;
            }
            t[k] += product;
        }
    }
}

void SquareTimes(fe h, const fe f, int count)
{
    fe_sq(h, f);
    for (int i = 1; i < count; ++i)
        fe_sq(h, h);
}

} // namespace

extern "C" {

void fe_0(fe h)
{
    for (int i = 0; i < 10; ++i)
        h[i] = 0;
}

void fe_1(fe h)
{
    fe_0(h);
    h[0] = 1;
}

void fe_copy(fe h, const fe f)
{
    for (int i = 0; i < 10; ++i)
        h[i] = f[i];
}

void fe_add(fe h, const fe f, const fe g)
{
    for (int i = 0; i < 10; ++i)
        h[i] = f[i] + g[i];
}

void fe_sub(fe h, const fe f, const fe g)
{
    for (int i = 0; i < 10; ++i)
        h[i] = f[i] - g[i];
}

void fe_neg(fe h, const fe f)
{
    for (int i = 0; i < 10; ++i)
        h[i] = -f[i];
}

void fe_cmov(fe h, const fe g, unsigned int b)
{
    const int32_t mask = -int32_t(b);
    for (int i = 0; i < 10; ++i)
        h[i] ^= mask & (h[i] ^ g[i]);
}

void fe_cswap(fe f, fe g, unsigned int b)
{
    const int32_t mask = -int32_t(b);
    for (int i = 0; i < 10; ++i) {
        const int32_t x = mask & (f[i] ^ g[i]);
        f[i] ^= x;
        g[i] ^= x;
    }
}

void fe_mul(fe h, const fe f, const fe g)
{
    int64_t t[10];
    MulWide(t, f, g);
    CarryWide(h, t);
}

void fe_sq(fe h, const fe f)
{
    fe_mul(h, f, f);
}

void fe_sq2(fe h, const fe f)
{
    // Doubling the wide sums could pass 2^63, so the square is carried first.
    fe s;
    fe_sq(s, f);
    int64_t t[10];
    for (int i = 0; i < 10; ++i)
        t[i] = 2 * int64_t(s[i]);
    CarryWide(h, t);
}

void fe_mul121666(fe h, const fe f)
{
    int64_t t[10];
    for (int i = 0; i < 10; ++i)
        t[i] = int64_t(f[i]) * 121666;
    CarryWide(h, t);
}

void fe_invert(fe out, const fe z)
{
    // p - 2 = 2^255 - 21: the usual chain over z^(2^k - 1) blocks.
    fe z2, z9, z11, z_5_0, z_10_0, z_20_0, z_50_0, z_100_0, t;
    fe_sq(z2, z);                  // z^2
    SquareTimes(t, z2, 2);         // z^8
    fe_mul(z9, t, z);              // z^9
    fe_mul(z11, z9, z2);           // z^11
    fe_sq(t, z11);                 // z^22
    fe_mul(z_5_0, t, z9);          // z^(2^5 - 1)
    SquareTimes(t, z_5_0, 5);
    fe_mul(z_10_0, t, z_5_0);      // z^(2^10 - 1)
    SquareTimes(t, z_10_0, 10);
    fe_mul(z_20_0, t, z_10_0);     // z^(2^20 - 1)
    SquareTimes(t, z_20_0, 20);
    fe_mul(t, t, z_20_0);          // z^(2^40 - 1)
    SquareTimes(t, t, 10);
    fe_mul(z_50_0, t, z_10_0);     // z^(2^50 - 1)
    SquareTimes(t, z_50_0, 50);
    fe_mul(z_100_0, t, z_50_0);    // z^(2^100 - 1)
    SquareTimes(t, z_100_0, 100);
    fe_mul(t, t, z_100_0);         // z^(2^200 - 1)
    SquareTimes(t, t, 50);
    fe_mul(t, t, z_50_0);          // z^(2^250 - 1)
    SquareTimes(t, t, 5);          // z^(2^255 - 32)
    fe_mul(out, t, z11);           // z^(2^255 - 21)
}

void fe_pow22523(fe out, const fe z)
{
    // (p - 5) / 8 = 2^252 - 3.
    fe z2, z9, z11, z_5_0, z_10_0, z_20_0, z_50_0, z_100_0, t;
    fe_sq(z2, z);
    SquareTimes(t, z2, 2);
    fe_mul(z9, t, z);
    fe_mul(z11, z9, z2);
    fe_sq(t, z11);
    fe_mul(z_5_0, t, z9);
    SquareTimes(t, z_5_0, 5);
    fe_mul(z_10_0, t, z_5_0);
    SquareTimes(t, z_10_0, 10);
    fe_mul(z_20_0, t, z_10_0);
    SquareTimes(t, z_20_0, 20);
    fe_mul(t, t, z_20_0);
    SquareTimes(t, t, 10);
    fe_mul(z_50_0, t, z_10_0);
    SquareTimes(t, z_50_0, 50);
    fe_mul(z_100_0, t, z_50_0);
    SquareTimes(t, z_100_0, 100);
    fe_mul(t, t, z_100_0);
    SquareTimes(t, t, 50);
    fe_mul(t, t, z_50_0);          // z^(2^250 - 1)
    SquareTimes(t, t, 2);          // z^(2^252 - 4)
    fe_mul(out, t, z);             // z^(2^252 - 3)
}

void fe_frombytes(fe h, const uint8_t s[32])
{
    for (int i = 0; i < 10; ++i) {
        const int first = kOffset[i] / 8;
        uint64_t window = 0;
        for (int k = 0; k < 5 && first + k < 32; ++k)
            window |= uint64_t(s[first + k]) << (8 * k);
        // The top limb ends at bit 254, so bit 255 never enters.
        h[i] = int32_t((window >> (kOffset[i] % 8)) & ((uint64_t(1) << kWidth[i]) - 1));
    }
}

void fe_tobytes(uint8_t s[32], const fe h)
{
    int64_t t[10];
    for (int i = 0; i < 10; ++i)
        t[i] = h[i];
    // Two floor-carry passes leave every limb in [0, 2^width) and the value
    // in [0, 2^255): the second pass only moves a carry of -1, 0 or 1.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 10; ++i) {
            const int w = kWidth[i];
            const int64_t c = t[i] >> w;
            t[i] -= c * (int64_t(1) << w);
            if (i < 9)
                t[i + 1] += c;
            else
                t[0] += c * 19;
        }
    }
    // q = 1 exactly when value + 19 reaches 2^255, i.e. value >= p.
    int64_t q = 19;
    for (int i = 0; i < 10; ++i)
        q = (t[i] + q) >> kWidth[i];
    t[0] += 19 * q;
    for (int i = 0; i < 9; ++i) {
        const int64_t c = t[i] >> kWidth[i];
        t[i] -= c * (int64_t(1) << kWidth[i]);
        t[i + 1] += c;
    }
    t[9] &= (int64_t(1) << 25) - 1; // drops the 2^255 of value + 19 - 2^255

    uint64_t acc = 0;
    int bits = 0, out = 0;
    for (int i = 0; i < 10; ++i) {
        acc |= uint64_t(t[i]) << bits;
        bits += kWidth[i];
        while (bits >= 8) {
            s[out++] = uint8_t(acc);
            acc >>= 8;
            bits -= 8;
        }
    }
    s[out] = uint8_t(acc); // the last 7 bits; bit 255 is zero
}

int fe_isnegative(const fe f)
{
    uint8_t s[32];
    fe_tobytes(s, f);
    return s[0] & 1;
}

int fe_isnonzero(const fe f)
{
    uint8_t s[32];
    fe_tobytes(s, f);
    uint32_t acc = 0;
    for (int i = 0; i < 32; ++i)
        acc |= s[i];
    return int(1 - ((acc - 1) >> 31));
}

} // extern "C"
