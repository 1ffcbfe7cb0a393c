// ChaCha20, Poly1305 and their AEAD construction, from RFC 8439.
#include "shared/appcrypto/ChaCha20Poly1305.h"

#include <cstring>

#include <mbedtls/platform_util.h>

namespace {

// The padding of the tag input (RFC 8439, section 2.8): the only shared data.
const uint8_t zeros16[16] = {};

constexpr uint64_t mask44 = (uint64_t(1) << 44) - 1;
constexpr uint64_t mask42 = (uint64_t(1) << 42) - 1;

using u128 = unsigned __int128;

uint32_t load32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint64_t load64(const uint8_t* p) { return uint64_t(load32(p)) | (uint64_t(load32(p + 4)) << 32); }

void store32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

void store64(uint8_t* p, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

inline uint32_t rotl32(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

inline void quarterRound(uint32_t* x, int a, int b, int c, int d)
{
    x[a] += x[b]; x[d] = rotl32(x[d] ^ x[a], 16);
    x[c] += x[d]; x[b] = rotl32(x[b] ^ x[c], 12);
    x[a] += x[b]; x[d] = rotl32(x[d] ^ x[a], 8);
    x[c] += x[d]; x[b] = rotl32(x[b] ^ x[c], 7);
}

// RFC 8439, section 2.3: one 64-byte key-stream block.
void chachaBlock(uint8_t out[64], const uint8_t key[32], const uint8_t nonce[12], uint32_t counter)
{
    uint32_t input[16];
    input[0] = 0x61707865; // "expand 32-byte k"
    input[1] = 0x3320646e;
    input[2] = 0x79622d32;
    input[3] = 0x6b206574;
    for (int i = 0; i < 8; ++i)
        input[4 + i] = load32(key + 4 * i);
    input[12] = counter;
    for (int i = 0; i < 3; ++i)
        input[13 + i] = load32(nonce + 4 * i);

    uint32_t x[16];
    std::memcpy(x, input, sizeof x);
    for (int i = 0; i < 10; ++i) {
        quarterRound(x, 0, 4, 8, 12);
        quarterRound(x, 1, 5, 9, 13);
        quarterRound(x, 2, 6, 10, 14);
        quarterRound(x, 3, 7, 11, 15);
        quarterRound(x, 0, 5, 10, 15);
        quarterRound(x, 1, 6, 11, 12);
        quarterRound(x, 2, 7, 8, 13);
        quarterRound(x, 3, 4, 9, 14);
    }
    for (int i = 0; i < 16; ++i)
        store32(out + 4 * i, x[i] + input[i]);
    mbedtls_platform_zeroize(x, sizeof x);
    mbedtls_platform_zeroize(input, sizeof input);
}

// Absorbs whole 16-byte blocks: h = (h + block + hibit) * r mod 2^130 - 5.
// The padded last block of poly1305_finish goes without the 2^128 bit.
void polyBlocks(poly1305_context* ctx, const uint8_t* m, size_t bytes)
{
    const uint64_t hibit = ctx->final ? 0 : (uint64_t(1) << 40); // 2^128 in the top limb
    const uint64_t r0 = ctx->r[0], r1 = ctx->r[1], r2 = ctx->r[2];
    // 2^132 = 4 * 2^130 = 4 * 5 (mod 2^130 - 5): products that reach bit 132
    // come back at bit 0 multiplied by 20.
    const uint64_t s1 = r1 * 20, s2 = r2 * 20;
    uint64_t h0 = ctx->h[0], h1 = ctx->h[1], h2 = ctx->h[2];

    while (bytes >= 16) {
        const uint64_t t0 = load64(m), t1 = load64(m + 8);
        h0 += t0 & mask44;
        h1 += ((t0 >> 44) | (t1 << 20)) & mask44;
        h2 += ((t1 >> 24) & mask42) | hibit;

        const u128 d0 = u128(h0) * r0 + u128(h1) * s2 + u128(h2) * s1;
        u128 d1 = u128(h0) * r1 + u128(h1) * r0 + u128(h2) * s2;
        u128 d2 = u128(h0) * r2 + u128(h1) * r1 + u128(h2) * r0;

        h0 = uint64_t(d0) & mask44;
        d1 += uint64_t(d0 >> 44);
        h1 = uint64_t(d1) & mask44;
        d2 += uint64_t(d1 >> 44);
        h2 = uint64_t(d2) & mask42;
        h0 += uint64_t(d2 >> 42) * 5; // 2^130 = 5
        h1 += h0 >> 44;
        h0 &= mask44;

        m += 16;
        bytes -= 16;
    }
    ctx->h[0] = h0;
    ctx->h[1] = h1;
    ctx->h[2] = h2;
}

void pad16(poly1305_context* ctx, size_t length)
{
    if (length % 16)
        poly1305_update(ctx, zeros16, 16 - length % 16);
}

// RFC 8439, section 2.8: the tag over the padded associated data, the padded
// ciphertext and both lengths.
void computeTag(uint8_t tag[16], const uint8_t key[32], const uint8_t nonce[12], const uint8_t* ad,
                size_t adLength, const uint8_t* ciphertext, size_t length)
{
    uint8_t polyKey[32];
    rfc8439_keygen(polyKey, key, nonce);
    poly1305_context ctx;
    poly1305_init(&ctx, polyKey);
    mbedtls_platform_zeroize(polyKey, sizeof polyKey);

    if (ad && adLength) {
        poly1305_update(&ctx, ad, adLength);
        pad16(&ctx, adLength);
    }
    poly1305_update(&ctx, ciphertext, length);
    pad16(&ctx, length);
    uint8_t lengths[16];
    store64(lengths, uint64_t(adLength));
    store64(lengths + 8, uint64_t(length));
    poly1305_update(&ctx, lengths, sizeof lengths);
    poly1305_finish(&ctx, tag);
}

bool overlap(const uint8_t* a, size_t aLength, const uint8_t* b, size_t bLength)
{
    const uintptr_t a0 = reinterpret_cast<uintptr_t>(a), b0 = reinterpret_cast<uintptr_t>(b);
    return aLength && bLength && a0 < b0 + bLength && b0 < a0 + aLength;
}

constexpr size_t failed = size_t(-1);

} // namespace

extern "C" {

void chacha20_xor_stream(uint8_t* destination, const uint8_t* source, size_t length,
                         const uint8_t key[32], const uint8_t nonce[12], uint32_t counter)
{
    uint8_t block[64];
    while (length > 0) {
        chachaBlock(block, key, nonce, counter++);
        const size_t n = length < 64 ? length : 64;
        for (size_t i = 0; i < n; ++i)
            destination[i] = source[i] ^ block[i];
        destination += n;
        source += n;
        length -= n;
    }
    mbedtls_platform_zeroize(block, sizeof block);
}

void rfc8439_keygen(uint8_t poly_key[32], const uint8_t key[32], const uint8_t nonce[12])
{
    uint8_t block[64];
    chachaBlock(block, key, nonce, 0);
    std::memcpy(poly_key, block, 32);
    mbedtls_platform_zeroize(block, sizeof block);
}

void poly1305_init(poly1305_context* ctx, const uint8_t key[32])
{
    // RFC 8439, section 2.5.1: r &= 0x0ffffffc0ffffffc0ffffffc0fffffff.
    const uint64_t t0 = load64(key) & 0x0ffffffc0fffffffULL;
    const uint64_t t1 = load64(key + 8) & 0x0ffffffc0ffffffcULL;
    ctx->r[0] = t0 & mask44;
    ctx->r[1] = ((t0 >> 44) | (t1 << 20)) & mask44;
    ctx->r[2] = (t1 >> 24) & mask42;
    ctx->h[0] = ctx->h[1] = ctx->h[2] = 0;
    ctx->pad[0] = load64(key + 16);
    ctx->pad[1] = load64(key + 24);
    ctx->leftover = 0;
    std::memset(ctx->buffer, 0, sizeof ctx->buffer);
    ctx->final = 0;
}

void poly1305_update(poly1305_context* ctx, const uint8_t* data, size_t length)
{
    if (length == 0)
        return;
    if (ctx->leftover) {
        const size_t want = 16 - ctx->leftover < length ? 16 - ctx->leftover : length;
        std::memcpy(ctx->buffer + ctx->leftover, data, want);
        ctx->leftover += want;
        data += want;
        length -= want;
        if (ctx->leftover < 16)
            return;
        polyBlocks(ctx, ctx->buffer, 16);
        ctx->leftover = 0;
    }
    const size_t whole = length & ~size_t(15);
    if (whole) {
        polyBlocks(ctx, data, whole);
        data += whole;
        length -= whole;
    }
    if (length) {
        std::memcpy(ctx->buffer, data, length);
        ctx->leftover = length;
    }
}

void poly1305_finish(poly1305_context* ctx, uint8_t tag[16])
{
    if (ctx->leftover) {
        // The 1 byte stands in for the 2^(8 * leftover) bit of a short block.
        ctx->buffer[ctx->leftover] = 1;
        std::memset(ctx->buffer + ctx->leftover + 1, 0, 16 - ctx->leftover - 1);
        ctx->final = 1;
        polyBlocks(ctx, ctx->buffer, 16);
        ctx->leftover = 0;
    }

    // Carry h fully into 44/44/42 bits.
    uint64_t h0 = ctx->h[0], h1 = ctx->h[1], h2 = ctx->h[2];
    for (int pass = 0; pass < 2; ++pass) {
        h2 += h1 >> 44;
        h1 &= mask44;
        h0 += (h2 >> 42) * 5;
        h2 &= mask42;
        h1 += h0 >> 44;
        h0 &= mask44;
    }

    // h is now below 2^130; take h - p = h + 5 - 2^130 when that is not negative.
    uint64_t g0 = h0 + 5;
    uint64_t g1 = h1 + (g0 >> 44);
    g0 &= mask44;
    uint64_t g2 = h2 + (g1 >> 44) - (uint64_t(1) << 42);
    g1 &= mask44;
    const uint64_t useG = (g2 >> 63) - 1; // all ones when g2 did not go below zero
    h0 = (h0 & ~useG) | (g0 & useG);
    h1 = (h1 & ~useG) | (g1 & useG);
    h2 = (h2 & ~useG) | (g2 & useG & mask42);

    // tag = (h + s) mod 2^128
    const u128 h = u128(h0) | (u128(h1) << 44) | (u128(h2) << 88);
    const u128 s = u128(ctx->pad[0]) | (u128(ctx->pad[1]) << 64);
    const u128 t = h + s;
    store64(tag, uint64_t(t));
    store64(tag + 8, uint64_t(t >> 64));

    mbedtls_platform_zeroize(ctx->r, sizeof ctx->r);
    mbedtls_platform_zeroize(ctx->h, sizeof ctx->h);
    mbedtls_platform_zeroize(ctx->pad, sizeof ctx->pad);
}

int poly1305_verify(const uint8_t tag1[16], const uint8_t tag2[16])
{
    unsigned diff = 0;
    for (int i = 0; i < 16; ++i)
        diff |= unsigned(tag1[i] ^ tag2[i]);
    return int(1 & ((diff - 1) >> 8));
}

size_t portable_chacha20_poly1305_encrypt(uint8_t* output, const uint8_t key[32],
                                          const uint8_t nonce[12], const uint8_t* ad,
                                          size_t ad_length, const uint8_t* plaintext,
                                          size_t plaintext_length)
{
    if (overlap(plaintext, plaintext_length, output, plaintext_length + 16))
        return failed;
    chacha20_xor_stream(output, plaintext, plaintext_length, key, nonce, 1);
    computeTag(output + plaintext_length, key, nonce, ad, ad_length, output, plaintext_length);
    return plaintext_length + 16;
}

size_t portable_chacha20_poly1305_decrypt(uint8_t* output, const uint8_t key[32],
                                          const uint8_t nonce[12], const uint8_t* ad,
                                          size_t ad_length, const uint8_t* input,
                                          size_t input_length)
{
    if (input_length < 16)
        return failed;
    const size_t length = input_length - 16;
    if (overlap(input, input_length, output, length))
        return failed;
    uint8_t tag[16];
    computeTag(tag, key, nonce, ad, ad_length, input, length);
    // No plaintext leaves before the tag is known to be good.
    if (!poly1305_verify(tag, input + length))
        return failed;
    chacha20_xor_stream(output, input, length, key, nonce, 1);
    return length;
}

} // extern "C"
