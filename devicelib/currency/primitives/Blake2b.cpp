#include "devicelib/currency/primitives/Blake2b.h"

#include <cstring>

#include <mbedtls/platform_util.h>

namespace {

constexpr size_t kBlockBytes = 128;
constexpr size_t kMaxOut = 64;
constexpr size_t kMaxKey = 64;
constexpr size_t kPersonalBytes = 16;

// RFC 7693, section 2.6: the SHA-512 initial hash value.
constexpr uint64_t kIv[8] = {
    0x6a09e667f3bcc908ULL, 0xbb67ae8584caa73bULL, 0x3c6ef372fe94f82bULL, 0xa54ff53a5f1d36f1ULL,
    0x510e527fade682d1ULL, 0x9b05688c2b3e6c1fULL, 0x1f83d9abfb41bd6bULL, 0x5be0cd19137e2179ULL,
};

// RFC 7693, section 2.7: the message schedule; rounds 10 and 11 reuse rows 0 and 1.
constexpr uint8_t kSigma[12][16] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3},
    {11, 8, 12, 0, 5, 2, 15, 13, 10, 14, 3, 6, 7, 1, 9, 4},
    {7, 9, 3, 1, 13, 12, 11, 14, 2, 6, 5, 10, 4, 0, 15, 8},
    {9, 0, 5, 7, 2, 4, 10, 15, 14, 1, 11, 12, 6, 8, 3, 13},
    {2, 12, 6, 10, 0, 11, 8, 3, 4, 13, 7, 5, 15, 14, 1, 9},
    {12, 5, 1, 15, 14, 13, 4, 10, 0, 7, 6, 3, 9, 2, 8, 11},
    {13, 11, 7, 14, 12, 1, 3, 9, 5, 0, 15, 4, 8, 6, 2, 10},
    {6, 15, 14, 9, 11, 3, 0, 8, 12, 2, 13, 7, 1, 4, 10, 5},
    {10, 2, 8, 4, 7, 6, 1, 5, 15, 11, 9, 14, 3, 12, 13, 0},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3},
};

uint64_t Load64(const uint8_t* p)
{
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

void Store64(uint8_t* p, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

constexpr uint64_t Rotr64(uint64_t x, unsigned n)
{
    return (x >> n) | (x << (64 - n));
}

void G(uint64_t v[16], int a, int b, int c, int d, uint64_t x, uint64_t y)
{
    v[a] = v[a] + v[b] + x;
    v[d] = Rotr64(v[d] ^ v[a], 32);
    v[c] = v[c] + v[d];
    v[b] = Rotr64(v[b] ^ v[c], 24);
    v[a] = v[a] + v[b] + y;
    v[d] = Rotr64(v[d] ^ v[a], 16);
    v[c] = v[c] + v[d];
    v[b] = Rotr64(v[b] ^ v[c], 63);
}

void AddToCounter(Blake2bState* state, uint64_t inc)
{
    state->t[0] += inc;
    if (state->t[0] < inc)
        ++state->t[1];
}

bool ValidOutlen(size_t outlen)
{
    return outlen >= 1 && outlen <= kMaxOut;
}

// The block every initialisation starts from: sequential mode, no key, no
// salt, no personalisation.
void DefaultParam(Blake2bParam* param, size_t outlen)
{
    param->digest_length = static_cast<uint8_t>(outlen);
    param->key_length = 0;
    param->fanout = 1;
    param->depth = 1;
    mbedtls_platform_zeroize(param->leaf_length, sizeof param->leaf_length);
    mbedtls_platform_zeroize(param->node_offset, sizeof param->node_offset);
    param->node_depth = 0;
    param->inner_length = 0;
    mbedtls_platform_zeroize(param->reserved, sizeof param->reserved);
    mbedtls_platform_zeroize(param->salt, sizeof param->salt);
    mbedtls_platform_zeroize(param->personal, sizeof param->personal);
}

} // namespace

int Blake2bInitParam(Blake2bState* state, const Blake2bParam* param)
{
    std::memset(state, 0, sizeof *state);
    const auto* bytes = reinterpret_cast<const uint8_t*>(param);
    for (int i = 0; i < 8; ++i)
        state->h[i] = kIv[i] ^ Load64(bytes + 8 * i);
    state->outlen = param->digest_length;
    return 0;
}

int Blake2bInit(Blake2bState* state, size_t outlen)
{
    if (!ValidOutlen(outlen))
        return -1;
    Blake2bParam param;
    DefaultParam(&param, outlen);
    return Blake2bInitParam(state, &param);
}

int Blake2bInitKey(Blake2bState* state, size_t outlen, const void* key, size_t keylen)
{
    if (!ValidOutlen(outlen) || key == nullptr || keylen == 0 || keylen > kMaxKey)
        return -1;
    Blake2bParam param;
    DefaultParam(&param, outlen);
    param.key_length = static_cast<uint8_t>(keylen);
    Blake2bInitParam(state, &param);

    // RFC 7693, section 3.3: the key, zero-padded, is the first data block.
    uint8_t block[kBlockBytes] = {};
    std::memcpy(block, key, keylen);
    Blake2bUpdate(state, block, sizeof block);
    mbedtls_platform_zeroize(block, sizeof block);
    return 0;
}

int Blake2bInitPersonal(Blake2bState* state, size_t outlen, const void* personal, size_t personal_len)
{
    if (!ValidOutlen(outlen) || personal == nullptr || personal_len != kPersonalBytes)
        return -1;
    Blake2bParam param;
    DefaultParam(&param, outlen);
    std::memcpy(param.personal, personal, kPersonalBytes);
    return Blake2bInitParam(state, &param);
}

void Blake2bCompress(Blake2bState* state, const uint8_t block[128])
{
    uint64_t m[16];
    uint64_t v[16];
    for (int i = 0; i < 16; ++i)
        m[i] = Load64(block + 8 * i);
    for (int i = 0; i < 8; ++i) {
        v[i] = state->h[i];
        v[i + 8] = kIv[i];
    }
    v[12] ^= state->t[0];
    v[13] ^= state->t[1];
    v[14] ^= state->f[0];
    v[15] ^= state->f[1];
    for (const auto& s : kSigma) {
        G(v, 0, 4, 8, 12, m[s[0]], m[s[1]]);
        G(v, 1, 5, 9, 13, m[s[2]], m[s[3]]);
        G(v, 2, 6, 10, 14, m[s[4]], m[s[5]]);
        G(v, 3, 7, 11, 15, m[s[6]], m[s[7]]);
        G(v, 0, 5, 10, 15, m[s[8]], m[s[9]]);
        G(v, 1, 6, 11, 12, m[s[10]], m[s[11]]);
        G(v, 2, 7, 8, 13, m[s[12]], m[s[13]]);
        G(v, 3, 4, 9, 14, m[s[14]], m[s[15]]);
    }
    for (int i = 0; i < 8; ++i)
        state->h[i] ^= v[i] ^ v[i + 8];
}

int Blake2bUpdate(Blake2bState* state, const void* data, size_t len)
{
    if (len == 0)
        return 0;
    const auto* in = static_cast<const uint8_t*>(data);
    // The last block is always held back: it may be the final one, which
    // must be compressed with the finalisation flag set.
    const size_t fill = kBlockBytes - state->buflen;
    if (len > fill) {
        std::memcpy(state->buf + state->buflen, in, fill);
        AddToCounter(state, kBlockBytes);
        Blake2bCompress(state, state->buf);
        state->buflen = 0;
        in += fill;
        len -= fill;
        while (len > kBlockBytes) {
            AddToCounter(state, kBlockBytes);
            Blake2bCompress(state, in);
            in += kBlockBytes;
            len -= kBlockBytes;
        }
    }
    std::memcpy(state->buf + state->buflen, in, len);
    state->buflen += len;
    return 0;
}

int Blake2bFinal(Blake2bState* state, void* out, size_t outlen)
{
    // A state set up from a parameter block with a digest length above 64
    // has no digest to give: refuse rather than copy past the 64-byte value.
    if (out == nullptr || outlen < state->outlen || state->outlen > kMaxOut || state->f[0] != 0)
        return -1;
    AddToCounter(state, state->buflen);
    if (state->last_node)
        state->f[1] = ~0ULL;
    state->f[0] = ~0ULL;
    std::memset(state->buf + state->buflen, 0, kBlockBytes - state->buflen);
    Blake2bCompress(state, state->buf);

    uint8_t digest[kMaxOut];
    for (int i = 0; i < 8; ++i)
        Store64(digest + 8 * i, state->h[i]);
    std::memcpy(out, digest, state->outlen);
    mbedtls_platform_zeroize(digest, sizeof digest);
    return 0;
}

int Blake2b(const void* message, uint32_t message_len, void* out, size_t outlen)
{
    if (!ValidOutlen(outlen))
        return -1;
    Blake2bState state;
    if (Blake2bInit(&state, outlen) != 0)
        return -1;
    Blake2bUpdate(&state, message, message_len);
    return Blake2bFinal(&state, out, outlen);
}

int Blake2bKeyed(const void* message, uint32_t message_len, const void* key, size_t keylen, void* out,
                 size_t outlen)
{
    Blake2bState state;
    if (Blake2bInitKey(&state, outlen, key, keylen) != 0)
        return -1;
    Blake2bUpdate(&state, message, message_len);
    const int result = Blake2bFinal(&state, out, outlen);
    // The chaining value after the key block is key material.
    mbedtls_platform_zeroize(&state, sizeof state);
    return result;
}
