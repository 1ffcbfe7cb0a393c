#include "devicelib/currency/primitives/Groestl512.h"

#include <array>
#include <cstring>

namespace {

constexpr int kColumns = 16;
constexpr int kRounds = 14;
constexpr size_t kBlockBytes = 128;

// SubBytes uses the AES S-box (FIPS 197, Figure 7).
constexpr uint8_t kSbox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};

// First row of MixBytes' circulant matrix B = circ(02, 02, 03, 04, 05, 03, 05, 07).
constexpr uint8_t kMix[8] = {2, 2, 3, 4, 5, 3, 5, 7};

// ShiftBytes of the large permutations: row i moves left by these many columns.
constexpr int kShiftP[8] = {0, 1, 2, 3, 4, 5, 6, 11};
constexpr int kShiftQ[8] = {1, 3, 5, 11, 0, 2, 4, 6};

constexpr uint8_t GfMul(uint8_t a, uint8_t b)
{
    uint8_t r = 0;
    while (b != 0) {
        if (b & 1)
            r ^= a;
        a = static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
        b >>= 1;
    }
    return r;
}

// A column of the state is two 32-bit words: rows 0-3 (row 0 in the top
// byte) and rows 4-7. Table 2*i + half maps the byte x found in row i of
// the shifted state to that half of B * (0, .., S(x), .., 0): one output
// column is the XOR of sixteen entries.
constexpr std::array<std::array<uint32_t, 256>, 16> MakeTables()
{
    std::array<std::array<uint32_t, 256>, 16> t{};
    for (int row = 0; row < 8; ++row) {
        for (int x = 0; x < 256; ++x) {
            for (int half = 0; half < 2; ++half) {
                uint32_t word = 0;
                for (int r = 4 * half; r < 4 * half + 4; ++r)
                    word = (word << 8) | GfMul(kSbox[x], kMix[(row - r + 8) % 8]);
                t[2 * row + half][x] = word;
            }
        }
    }
    return t;
}

constexpr auto kTables = MakeTables();

using Words = uint32_t[2 * kColumns];

uint8_t ByteAt(const Words w, int row, int column)
{
    return row < 4 ? static_cast<uint8_t>(w[2 * column] >> (24 - 8 * row))
                   : static_cast<uint8_t>(w[2 * column + 1] >> (56 - 8 * row));
}

void Permute(Words w, bool q)
{
    const int* shift = q ? kShiftQ : kShiftP;
    for (uint32_t round = 0; round < kRounds; ++round) {
        // AddRoundConstant: P touches row 0, Q inverts every byte and
        // touches row 7.
        for (uint32_t j = 0; j < kColumns; ++j) {
            const uint32_t c = (j << 4) ^ round;
            if (q) {
                w[2 * j] ^= 0xffffffffu;
                w[2 * j + 1] ^= 0xffffffffu ^ c;
            } else {
                w[2 * j] ^= c << 24;
            }
        }
        // SubBytes, ShiftBytes and MixBytes through the tables.
        Words out;
        for (int j = 0; j < kColumns; ++j) {
            uint32_t hi = 0;
            uint32_t lo = 0;
            for (int row = 0; row < 8; ++row) {
                const uint8_t x = ByteAt(w, row, (j + shift[row]) % kColumns);
                hi ^= kTables[2 * row][x];
                lo ^= kTables[2 * row + 1][x];
            }
            out[2 * j] = hi;
            out[2 * j + 1] = lo;
        }
        std::memcpy(w, out, sizeof out);
    }
}

void Load(Words w, const uint8_t* bytes)
{
    for (int i = 0; i < 2 * kColumns; ++i) {
        w[i] = static_cast<uint32_t>(bytes[4 * i]) << 24 | static_cast<uint32_t>(bytes[4 * i + 1]) << 16 |
               static_cast<uint32_t>(bytes[4 * i + 2]) << 8 | bytes[4 * i + 3];
    }
}

void Store(uint8_t* bytes, const Words w)
{
    for (int i = 0; i < 2 * kColumns; ++i) {
        bytes[4 * i] = static_cast<uint8_t>(w[i] >> 24);
        bytes[4 * i + 1] = static_cast<uint8_t>(w[i] >> 16);
        bytes[4 * i + 2] = static_cast<uint8_t>(w[i] >> 8);
        bytes[4 * i + 3] = static_cast<uint8_t>(w[i]);
    }
}

// f(H, m) = P(H ^ m) ^ Q(m) ^ H
void Compress(Groestl512Context* ctx)
{
    Words h;
    Words m;
    Words p;
    Load(h, ctx->state);
    Load(m, ctx->buf);
    for (int i = 0; i < 2 * kColumns; ++i)
        p[i] = h[i] ^ m[i];
    Permute(p, false);
    Permute(m, true);
    for (int i = 0; i < 2 * kColumns; ++i)
        h[i] ^= p[i] ^ m[i];
    Store(ctx->state, h);
}

} // namespace

void Groestl512Init(Groestl512Context* ctx)
{
    ctx->ptr = 0;
    ctx->count = 0;
    // The IV is the output length, 512, as a number in the last bytes.
    std::memset(ctx->state, 0, sizeof ctx->state);
    ctx->state[kBlockBytes - 2] = 0x02;
}

void Groestl512Update(Groestl512Context* ctx, const void* data, size_t len)
{
    Groestl512Core(ctx, data, len);
}

void Groestl512Core(Groestl512Context* ctx, const void* data, size_t len)
{
    if (len == 0)
        return;
    const auto* in = static_cast<const uint8_t*>(data);
    if (len < kBlockBytes - ctx->ptr) {
        std::memcpy(ctx->buf + ctx->ptr, in, len);
        ctx->ptr += len;
        return;
    }
    // Unlike BLAKE2, a full block is compressed at once: Groestl's padding
    // always adds at least one byte, so no block has to be held back.
    while (len > 0) {
        size_t chunk = kBlockBytes - ctx->ptr;
        if (chunk > len)
            chunk = len;
        std::memcpy(ctx->buf + ctx->ptr, in, chunk);
        ctx->ptr += chunk;
        in += chunk;
        len -= chunk;
        if (ctx->ptr == kBlockBytes) {
            Compress(ctx);
            ++ctx->count;
            ctx->ptr = 0;
        }
    }
}

void Groestl512Close(Groestl512Context* ctx, void* out)
{
    // 0x80, zeros and the 64-bit big-endian number of blocks including the
    // padding: one block when the count fits behind the data, two otherwise.
    uint8_t pad[2 * kBlockBytes] = {0x80};
    size_t padLen;
    uint64_t blocks;
    if (ctx->ptr < kBlockBytes - 8) {
        padLen = kBlockBytes - ctx->ptr;
        blocks = ctx->count + 1;
    } else {
        padLen = 2 * kBlockBytes - ctx->ptr;
        blocks = ctx->count + 2;
    }
    for (int i = 0; i < 8; ++i)
        pad[padLen - 1 - i] = static_cast<uint8_t>(blocks >> (8 * i));
    Groestl512Core(ctx, pad, padLen);

    // Output transformation: the right half of P(H) ^ H.
    Words h;
    Words p;
    Load(h, ctx->state);
    std::memcpy(p, h, sizeof h);
    Permute(p, false);
    for (int i = 0; i < 2 * kColumns; ++i)
        h[i] ^= p[i];
    uint8_t result[kBlockBytes];
    Store(result, h);
    std::memcpy(out, result + kBlockBytes / 2, kBlockBytes / 2);

    Groestl512Init(ctx);
}
