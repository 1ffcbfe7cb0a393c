#include "devicelib/currency/primitives/Ripemd256.h"

#include <cstring>

namespace {

// Word selection and rotation amounts of the four rounds (shared with
// RIPEMD-128 and the first four rounds of RIPEMD-160), left line then right.
constexpr uint8_t kWordLeft[64] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
    7, 4, 13, 1, 10, 6, 15, 3, 12, 0, 9, 5, 2, 14, 11, 8,
    3, 10, 14, 4, 9, 15, 8, 1, 2, 7, 0, 6, 13, 11, 5, 12,
    1, 9, 11, 10, 0, 8, 12, 4, 13, 3, 7, 15, 14, 5, 6, 2,
};
constexpr uint8_t kWordRight[64] = {
    5, 14, 7, 0, 9, 2, 11, 4, 13, 6, 15, 8, 1, 10, 3, 12,
    6, 11, 3, 7, 0, 13, 5, 10, 14, 15, 8, 12, 4, 9, 1, 2,
    15, 5, 1, 3, 7, 14, 6, 9, 11, 8, 12, 2, 10, 0, 4, 13,
    8, 6, 4, 1, 3, 11, 15, 0, 5, 12, 2, 13, 9, 7, 10, 14,
};
constexpr uint8_t kRotLeft[64] = {
    11, 14, 15, 12, 5, 8, 7, 9, 11, 13, 14, 15, 6, 7, 9, 8,
    7, 6, 8, 13, 11, 9, 7, 15, 7, 12, 15, 9, 11, 7, 13, 12,
    11, 13, 6, 7, 14, 9, 13, 15, 14, 8, 13, 6, 5, 12, 7, 5,
    11, 12, 14, 15, 14, 15, 9, 8, 9, 14, 5, 6, 8, 6, 5, 12,
};
constexpr uint8_t kRotRight[64] = {
    8, 9, 9, 11, 13, 15, 15, 5, 7, 7, 8, 11, 14, 14, 12, 6,
    9, 13, 15, 7, 12, 8, 9, 11, 7, 7, 12, 7, 6, 15, 13, 11,
    9, 7, 15, 11, 8, 6, 6, 14, 12, 13, 5, 14, 13, 13, 7, 5,
    15, 5, 8, 11, 14, 14, 6, 14, 6, 9, 12, 9, 12, 5, 15, 8,
};
constexpr uint32_t kConstLeft[4] = {0x00000000, 0x5a827999, 0x6ed9eba1, 0x8f1bbcdc};
constexpr uint32_t kConstRight[4] = {0x50a28be6, 0x5c4dd124, 0x6d703ef3, 0x00000000};

constexpr uint32_t kInitial[8] = {
    0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0x76543210, 0xfedcba98, 0x89abcdef, 0x01234567,
};

constexpr uint32_t Rotl(uint32_t x, unsigned n)
{
    return (x << n) | (x >> (32 - n));
}

// The boolean functions f1..f4; the left line uses them in rounds 1 to 4,
// the right line in the reverse order.
constexpr uint32_t F(int which, uint32_t x, uint32_t y, uint32_t z)
{
    switch (which) {
    case 0:
        return x ^ y ^ z;
    case 1:
        return (x & y) | (~x & z);
    case 2:
        return (x | ~y) ^ z;
    default:
        return (x & z) | (y & ~z);
    }
}

void PutLe32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

} // namespace

void Ripemd256Init(Ripemd256Context* ctx)
{
    std::memset(ctx, 0, sizeof *ctx);
}

void Ripemd256Starts(Ripemd256Context* ctx)
{
    ctx->total[0] = 0;
    ctx->total[1] = 0;
    std::memcpy(ctx->state, kInitial, sizeof kInitial);
}

void Ripemd256Process(Ripemd256Context* ctx, const uint8_t data[64])
{
    uint32_t x[16];
    for (int i = 0; i < 16; ++i) {
        x[i] = static_cast<uint32_t>(data[4 * i]) | static_cast<uint32_t>(data[4 * i + 1]) << 8 |
               static_cast<uint32_t>(data[4 * i + 2]) << 16 | static_cast<uint32_t>(data[4 * i + 3]) << 24;
    }
    uint32_t left[4] = {ctx->state[0], ctx->state[1], ctx->state[2], ctx->state[3]};
    uint32_t right[4] = {ctx->state[4], ctx->state[5], ctx->state[6], ctx->state[7]};

    for (int round = 0; round < 4; ++round) {
        for (int j = 16 * round; j < 16 * (round + 1); ++j) {
            // A, B, C, D = D, rol(A + f(B, C, D) + X + K, s), B, C
            uint32_t t = Rotl(left[0] + F(round, left[1], left[2], left[3]) + x[kWordLeft[j]] + kConstLeft[round],
                              kRotLeft[j]);
            left[0] = left[3];
            left[3] = left[2];
            left[2] = left[1];
            left[1] = t;

            t = Rotl(right[0] + F(3 - round, right[1], right[2], right[3]) + x[kWordRight[j]] + kConstRight[round],
                     kRotRight[j]);
            right[0] = right[3];
            right[3] = right[2];
            right[2] = right[1];
            right[1] = t;
        }
        // The exchange that makes RIPEMD-256: A after round 1, B after
        // round 2, C after round 3, D after round 4.
        const uint32_t swap = left[round];
        left[round] = right[round];
        right[round] = swap;
    }
    for (int i = 0; i < 4; ++i) {
        ctx->state[i] += left[i];
        ctx->state[4 + i] += right[i];
    }
}

void Ripemd256Update(Ripemd256Context* ctx, const uint8_t* data, size_t length)
{
    if (length == 0)
        return;
    size_t left = ctx->total[0] & 0x3f;
    const size_t fill = 64 - left;

    const uint32_t low = static_cast<uint32_t>(length);
    ctx->total[0] += low;
    if (ctx->total[0] < low)
        ++ctx->total[1];
    // Lengths beyond 32 bits carry their upper part into the high word too.
    ctx->total[1] += static_cast<uint32_t>(static_cast<uint64_t>(length) >> 32);

    if (left != 0 && length >= fill) {
        std::memcpy(ctx->buffer + left, data, fill);
        Ripemd256Process(ctx, ctx->buffer);
        data += fill;
        length -= fill;
        left = 0;
    }
    while (length >= 64) {
        Ripemd256Process(ctx, data);
        data += 64;
        length -= 64;
    }
    if (length > 0)
        std::memcpy(ctx->buffer + left, data, length);
}

void Ripemd256Finish(Ripemd256Context* ctx, uint8_t digest[32])
{
    static constexpr uint8_t kPadding[64] = {0x80};
    const uint32_t high = (ctx->total[0] >> 29) | (ctx->total[1] << 3);
    const uint32_t low = ctx->total[0] << 3;
    uint8_t lengthBytes[8];
    PutLe32(lengthBytes, low);
    PutLe32(lengthBytes + 4, high);

    const uint32_t last = ctx->total[0] & 0x3f;
    const uint32_t padn = (last < 56) ? (56 - last) : (120 - last);
    Ripemd256Update(ctx, kPadding, padn);
    Ripemd256Update(ctx, lengthBytes, 8);

    for (int i = 0; i < 8; ++i)
        PutLe32(digest + 4 * i, ctx->state[i]);
}

void Ripemd256Free(Ripemd256Context* ctx)
{
    if (ctx == nullptr)
        return;
    // Byte by byte through a volatile pointer, so the clearing stays.
    volatile uint8_t* p = reinterpret_cast<volatile uint8_t*>(ctx);
    for (size_t i = 0; i < sizeof *ctx; ++i)
        p[i] = 0;
}

void Ripemd256Clone(Ripemd256Context* dst, const Ripemd256Context* src)
{
    *dst = *src;
}

void Ripemd256Digest(const uint8_t* data, size_t length, uint8_t digest[32])
{
    Ripemd256Context ctx{};
    Ripemd256Starts(&ctx);
    Ripemd256Update(&ctx, data, length);
    Ripemd256Finish(&ctx, digest);
    Ripemd256Free(&ctx);
}
