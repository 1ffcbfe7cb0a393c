#include "devicelib/currency/primitives/Isaac.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>

#include <mbedtls/platform_util.h>

namespace {

constexpr uint32_t kGoldenRatio = 0x9e3779b9;

void Mix(uint32_t h[8])
{
    h[0] ^= h[1] << 11; h[3] += h[0]; h[1] += h[2];
    h[1] ^= h[2] >> 2;  h[4] += h[1]; h[2] += h[3];
    h[2] ^= h[3] << 8;  h[5] += h[2]; h[3] += h[4];
    h[3] ^= h[4] >> 16; h[6] += h[3]; h[4] += h[5];
    h[4] ^= h[5] << 10; h[7] += h[4]; h[5] += h[6];
    h[5] ^= h[6] >> 4;  h[0] += h[5]; h[6] += h[7];
    h[6] ^= h[7] << 8;  h[1] += h[6]; h[7] += h[0];
    h[7] ^= h[0] >> 9;  h[2] += h[7]; h[0] += h[1];
}

// One pass over memory in groups of eight, optionally adding a source first.
void Spread(IsaacContext* ctx, uint32_t h[8], const uint32_t* source)
{
    for (int i = 0; i < 256; i += 8) {
        if (source != nullptr) {
            for (int k = 0; k < 8; ++k)
                h[k] += source[i + k];
        }
        Mix(h);
        for (int k = 0; k < 8; ++k)
            ctx->memory[i + k] = h[k];
    }
}

} // namespace

void IsaacInit(IsaacContext* ctx, bool seedFlag)
{
    ctx->a = 0;
    ctx->b = 0;
    ctx->c = 0;
    uint32_t h[8];
    for (auto& w : h)
        w = kGoldenRatio;
    for (int i = 0; i < 4; ++i)
        Mix(h);
    if (seedFlag) {
        Spread(ctx, h, ctx->results);
        // The second pass lets every seed word reach every memory word.
        Spread(ctx, h, ctx->memory);
    } else {
        Spread(ctx, h, nullptr);
    }
    IsaacGenerate(ctx);
    ctx->count = 256;
}

void IsaacGenerate(IsaacContext* ctx)
{
    ctx->c += 1;
    ctx->b += ctx->c;
    uint32_t a = ctx->a;
    uint32_t b = ctx->b;
    for (uint32_t i = 0; i < 256; ++i) {
        const uint32_t x = ctx->memory[i];
        switch (i & 3) {
        case 0:
            a ^= a << 13;
            break;
        case 1:
            a ^= a >> 6;
            break;
        case 2:
            a ^= a << 2;
            break;
        default:
            a ^= a >> 16;
            break;
        }
        a += ctx->memory[(i + 128) & 0xff];
        const uint32_t y = ctx->memory[(x >> 2) & 0xff] + a + b;
        ctx->memory[i] = y;
        b = ctx->memory[(y >> 10) & 0xff] + x;
        ctx->results[i] = b;
    }
    ctx->a = a;
    ctx->b = b;
}

uint32_t IsaacNext(IsaacContext* ctx)
{
    // A count above 256 can only come from a record that never went through
    // IsaacInit; start a fresh block rather than read past the table.
    if (ctx->count == 0 || ctx->count > 256) {
        IsaacGenerate(ctx);
        ctx->count = 255;
        return ctx->results[255];
    }
    --ctx->count;
    return ctx->results[ctx->count];
}

bool IsaacSeedFromSystem(IsaacContext* ctx)
{
    auto* out = reinterpret_cast<unsigned char*>(ctx->results);
    size_t filled = 0;
    while (filled < sizeof ctx->results) {
        const ssize_t n = getrandom(out + filled, sizeof ctx->results - filled, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            IsaacWipe(ctx);
            return false;
        }
        filled += static_cast<size_t>(n);
    }
    IsaacInit(ctx, true);
    return true;
}

void IsaacWipe(IsaacContext* ctx)
{
    mbedtls_platform_zeroize(ctx, sizeof *ctx);
}
