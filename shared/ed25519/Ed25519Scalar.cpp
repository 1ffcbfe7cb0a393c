// Arithmetic modulo L in 21-bit limbs: 2^252 = -(L - 2^252) mod L, so a limb
// at 2^(21*(12+k)) folds into the six limbs from 2^(21*k) up, times the signed
// digits of -(L - 2^252). No branch or index depends on the values.
#include "shared/ed25519/Ed25519Scalar.h"

namespace {

constexpr int kBits = 21;
constexpr int64_t kLimb = int64_t(1) << kBits;

// -(L - 2^252) in signed base-2^21 digits.
constexpr int64_t kFold[6] = {666643, 470296, 654183, -997805, 136657, -683901};
// L in base-2^21 digits.
constexpr int64_t kL[13] = {1430509, 1626855, 1442968, 997804, 1960495, 683900, 0, 0, 0, 0, 0, 0, 1};

// Limbs of 21 bits from a little-endian number of `bytes` bytes; the last
// limb takes every remaining bit.
void Load(int64_t* limb, int count, const uint8_t* s, int bytes)
{
    for (int i = 0; i < count; ++i) {
        const int offset = i * kBits;
        const int first = offset / 8;
        uint64_t window = 0;
        for (int k = 0; k < 8 && first + k < bytes; ++k)
            window |= uint64_t(s[first + k]) << (8 * k);
        window >>= offset % 8;
        if (i + 1 < count)
            window &= uint64_t(kLimb - 1);
        limb[i] = int64_t(window);
    }
}

// Floor carries from limb `from` up to limb `to`, which takes the last carry.
void Carry(int64_t* s, int from, int to)
{
    for (int i = from; i < to; ++i) {
        const int64_t c = s[i] >> kBits;
        s[i] -= c * kLimb;
        s[i + 1] += c;
    }
}

void Fold(int64_t* s, int top, int bottom)
{
    for (int i = top; i >= bottom; --i) {
        for (int j = 0; j < 6; ++j)
            s[i - 12 + j] += s[i] * kFold[j];
        s[i] = 0;
    }
}

// s[0..23], any signed limbs whose value is below 2^512 in magnitude after
// the first carry, to the canonical residue in 32 bytes.
void Reduce(int64_t s[24], uint8_t out[32])
{
    Carry(s, 0, 23);
    Fold(s, 23, 18);
    Carry(s, 6, 17);
    Fold(s, 17, 12);
    Carry(s, 0, 12);
    // Limb 12 is now a modest carry; two more folds bring the value W into
    // (-L, 2L) with limb 12 in -1..1.
    for (int round = 0; round < 2; ++round) {
        Fold(s, 12, 12);
        Carry(s, 0, 12);
    }

    // Canonical: W + L when W < 0, W - L when W >= L, else W.
    int64_t plus[13], minus[13];
    for (int i = 0; i < 13; ++i) {
        plus[i] = s[i] + kL[i];
        minus[i] = s[i] - kL[i];
    }
    Carry(plus, 0, 12);
    Carry(minus, 0, 12);
    const int64_t negative = -((s[12] >> 63) & 1);           // all ones when W < 0
    const int64_t atLeastL = ~negative & ~(minus[12] >> 63); // all ones when W >= L
    for (int i = 0; i < 13; ++i) {
        int64_t v = s[i];
        v ^= atLeastL & (v ^ minus[i]);
        v ^= negative & (v ^ plus[i]);
        s[i] = v;
    }

    uint64_t acc = 0;
    int bits = 0, n = 0;
    for (int i = 0; i < 12; ++i) {
        acc |= uint64_t(s[i]) << bits;
        bits += kBits;
        while (bits >= 8) {
            out[n++] = uint8_t(acc);
            acc >>= 8;
            bits -= 8;
        }
    }
    // 31 bytes are out, 4 bits wait; limb 12 (0 or 1) is bit 252.
    out[n] = uint8_t(acc | (uint64_t(s[12]) << bits));
}

void Wipe(int64_t* p, int count)
{
    volatile int64_t* v = p;
    for (int i = 0; i < count; ++i)
        v[i] = 0;
}

} // namespace

extern "C" {

void sc_reduce(uint8_t s[64])
{
    int64_t limb[24];
    Load(limb, 24, s, 64);
    Reduce(limb, s);
    Wipe(limb, 24);
}

void sc_muladd(uint8_t s[32], const uint8_t a[32], const uint8_t b[32], const uint8_t c[32])
{
    int64_t x[12], y[12], z[12], t[24];
    Load(x, 12, a, 32);
    Load(y, 12, b, 32);
    Load(z, 12, c, 32);
    for (int k = 0; k < 24; ++k)
        t[k] = k < 12 ? z[k] : 0;
    // Limbs below 2^25 give products below 2^50 and sums below 2^54.
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            t[i + j] += x[i] * y[j];
    Reduce(t, s);
    Wipe(x, 12);
    Wipe(y, 12);
    Wipe(z, 12);
    Wipe(t, 24);
}

} // extern "C"
