// X25519 over the byte-limb field of F25519.cpp.
#include "shared/appcrypto/X25519.h"

#include <string.h>

#include "shared/appcrypto/F25519.h"
#include "shared/appcrypto/Sha2Hmac.h"

namespace {

constexpr uint32_t kA = 486662; // Curve25519's Montgomery coefficient A

void Clamp(uint8_t* k)
{
    k[0] &= 0xF8;
    k[31] &= 0x3F;
    k[31] |= 0x40;
}

// Differential addition: with A, B from P and C, D from Q,
// X(P+Q) = zDiff*(DA + CB)^2 and Z(P+Q) = xDiff*(DA - CB)^2, where
// (xDiff : zDiff) is P - Q.
void DiffAdd(uint8_t* x, uint8_t* z, const uint8_t* xp, const uint8_t* zp, const uint8_t* xq, const uint8_t* zq,
             const uint8_t* xDiff, const uint8_t* zDiff)
{
    uint8_t a[32], b[32], c[32], d[32], da[32], cb[32], s[32], t[32];
    f25519_add(a, xp, zp);
    f25519_sub(b, xp, zp);
    f25519_add(c, xq, zq);
    f25519_sub(d, xq, zq);
    f25519_mul__distinct(da, d, a);
    f25519_mul__distinct(cb, c, b);
    f25519_add(s, da, cb);
    f25519_mul__distinct(t, s, s);
    f25519_mul__distinct(x, zDiff, t);
    f25519_sub(s, da, cb);
    f25519_mul__distinct(t, s, s);
    f25519_mul__distinct(z, xDiff, t);
    uint8_t* temporaries[] = {a, b, c, d, da, cb, s, t};
    for (uint8_t* v : temporaries)
        wipe(v, 32);
}

} // namespace

extern "C" {

const uint8_t c25519_base_x[32] = {9};

void wipe(void* buffer, size_t length)
{
    volatile uint8_t* p = static_cast<volatile uint8_t*>(buffer);
    for (size_t i = 0; i < length; ++i)
        p[i] = 0;
}

void c25519_smult(uint8_t* result, const uint8_t* q, const uint8_t* e)
{
    // (xm : zm) = m*Q and (xm1 : zm1) = (m-1)*Q, starting from m = 1 (bit 254).
    uint8_t xm[32], zm[32], xm1[32], zm1[32];
    uint8_t newXm1[32], newZm1[32], newXm[32], newZm[32], xms[32], zms[32];
    uint8_t x2[32], z2[32], xz[32], t[32], u[32];
    memcpy(xm, q, 32);
    f25519_load(zm, 1);
    f25519_load(xm1, 1);
    f25519_load(zm1, 0);

    for (int i = 253; i >= 0; --i) {
        const uint8_t bit = uint8_t((e[i >> 3] >> (i & 7)) & 1);

        // (2m-1)*Q = m*Q + (m-1)*Q, whose difference is Q = (q : 1).
        DiffAdd(newXm1, newZm1, xm, zm, xm1, zm1, q, f25519_one);

        // 2m*Q: X = (x^2 - z^2)^2, Z = 4xz(x^2 + A*xz + z^2).
        f25519_mul__distinct(x2, xm, xm);
        f25519_mul__distinct(z2, zm, zm);
        f25519_mul__distinct(xz, xm, zm);
        f25519_sub(t, x2, z2);
        f25519_mul__distinct(newXm, t, t);
        f25519_mul_c(t, xz, kA);
        f25519_add(t, t, x2);
        f25519_add(t, t, z2);
        f25519_mul__distinct(u, xz, t);
        f25519_mul_c(newZm, u, 4);

        // (2m+1)*Q = 2m*Q + Q, whose difference is (2m-1)*Q.
        DiffAdd(xms, zms, newXm, newZm, q, f25519_one, newXm1, newZm1);

        // bit 1: (m, m-1) -> (2m+1, 2m); bit 0: -> (2m, 2m-1).
        f25519_select(xm1, newXm1, newXm, bit);
        f25519_select(zm1, newZm1, newZm, bit);
        f25519_select(xm, newXm, xms, bit);
        f25519_select(zm, newZm, zms, bit);
    }

    f25519_inv__distinct(t, zm);
    f25519_mul__distinct(result, t, xm);
    f25519_normalize(result);

    uint8_t* secrets[] = {xm, zm, xm1, zm1, newXm1, newZm1, newXm, newZm, xms, zms, x2, z2, xz, t, u};
    for (uint8_t* s : secrets)
        wipe(s, 32);
}

void x25519_keygen(uint8_t* private_key, uint8_t* public_key, const uint8_t* random)
{
    memmove(private_key, random, 32);
    Clamp(private_key);
    c25519_smult(public_key, c25519_base_x, private_key);
}

void x25519_shared(uint8_t* shared, const uint8_t* private_key, const uint8_t* peer_public)
{
    uint8_t key[32], peer[32];
    memcpy(key, private_key, 32);
    Clamp(key);
    // RFC 7748, section 5: the top bit of a received u-coordinate is masked.
    memcpy(peer, peer_public, 32);
    peer[31] &= 0x7F;
    c25519_smult(shared, peer, key);
    wipe(key, sizeof key);
}

int x25519_hkdf(const uint8_t* ikm, int ikm_len, const uint8_t* salt, int salt_len, const uint8_t* info,
                int info_len, uint8_t* out, int out_len)
{
    // Checked here as well as in the HKDF functions, so that no length is
    // ever read past what the caller said.
    if (!out || out_len <= 0 || out_len > 255 * SHA256HashSize || ikm_len < 0 || (!ikm && ikm_len))
        return 1;
    static const uint8_t kNoSalt[SHA256HashSize] = {0};
    if (!salt) {
        salt = kNoSalt;
        salt_len = SHA256HashSize;
    }
    if (salt_len < 0)
        return 1;
    static const uint8_t kNoInfo[1] = {0};
    if (!info) {
        info = kNoInfo;
        info_len = 0;
    }
    if (info_len < 0)
        return 1;
    static const uint8_t kEmpty[1] = {0};
    if (!ikm)
        ikm = kEmpty;

    uint8_t prk[USHAMaxHashSize];
    int failed = hkdfExtract(SHA256, salt, salt_len, ikm, ikm_len, prk) != shaSuccess;
    if (!failed)
        failed = hkdfExpand(SHA256, prk, SHA256HashSize, info, info_len, out, out_len) != shaSuccess;
    wipe(prk, sizeof prk);
    return failed ? 1 : 0;
}

} // extern "C"
