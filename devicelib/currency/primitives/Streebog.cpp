#include "devicelib/currency/primitives/Streebog.h"

#include <array>
#include <cstring>

namespace {

// RFC 6986, section 6.2: the substitution pi.
constexpr uint8_t kPi[256] = {
    252, 238, 221, 17, 207, 110, 49, 22, 251, 196, 250, 218, 35, 197, 4, 77,
    233, 119, 240, 219, 147, 46, 153, 186, 23, 54, 241, 187, 20, 205, 95, 193,
    249, 24, 101, 90, 226, 92, 239, 33, 129, 28, 60, 66, 139, 1, 142, 79,
    5, 132, 2, 174, 227, 106, 143, 160, 6, 11, 237, 152, 127, 212, 211, 31,
    235, 52, 44, 81, 234, 200, 72, 171, 242, 42, 104, 162, 253, 58, 206, 204,
    181, 112, 14, 86, 8, 12, 118, 18, 191, 114, 19, 71, 156, 183, 93, 135,
    21, 161, 150, 41, 16, 123, 154, 199, 243, 145, 120, 111, 157, 158, 178, 177,
    50, 117, 25, 61, 255, 53, 138, 126, 109, 84, 198, 128, 195, 189, 13, 87,
    223, 245, 36, 169, 62, 168, 67, 201, 215, 121, 214, 246, 124, 34, 185, 3,
    224, 15, 236, 222, 122, 148, 176, 188, 220, 232, 40, 80, 78, 51, 10, 74,
    167, 151, 96, 115, 30, 0, 98, 68, 26, 184, 56, 130, 100, 159, 38, 65,
    173, 69, 70, 146, 39, 94, 85, 47, 140, 163, 165, 125, 105, 213, 149, 59,
    7, 88, 179, 64, 134, 172, 29, 247, 48, 55, 107, 228, 136, 217, 231, 137,
    225, 27, 131, 73, 76, 63, 248, 254, 141, 83, 170, 144, 202, 216, 133, 97,
    32, 113, 103, 164, 45, 43, 9, 91, 203, 155, 37, 208, 190, 229, 108, 82,
    89, 166, 116, 210, 230, 244, 180, 192, 209, 102, 175, 194, 57, 75, 99, 182,
};

// RFC 6986, section 6.4: the rows of matrix A of the linear map l; bit i
// of a 64-bit lane (bit 0 the lowest) selects row 63 - i.
constexpr uint64_t kA[64] = {
    0x8e20faa72ba0b470ULL, 0x47107ddd9b505a38ULL, 0xad08b0e0c3282d1cULL, 0xd8045870ef14980eULL,
    0x6c022c38f90a4c07ULL, 0x3601161cf205268dULL, 0x1b8e0b0e798c13c8ULL, 0x83478b07b2468764ULL,
    0xa011d380818e8f40ULL, 0x5086e740ce47c920ULL, 0x2843fd2067adea10ULL, 0x14aff010bdd87508ULL,
    0x0ad97808d06cb404ULL, 0x05e23c0468365a02ULL, 0x8c711e02341b2d01ULL, 0x46b60f011a83988eULL,
    0x90dab52a387ae76fULL, 0x486dd4151c3dfdb9ULL, 0x24b86a840e90f0d2ULL, 0x125c354207487869ULL,
    0x092e94218d243cbaULL, 0x8a174a9ec8121e5dULL, 0x4585254f64090fa0ULL, 0xaccc9ca9328a8950ULL,
    0x9d4df05d5f661451ULL, 0xc0a878a0a1330aa6ULL, 0x60543c50de970553ULL, 0x302a1e286fc58ca7ULL,
    0x18150f14b9ec46ddULL, 0x0c84890ad27623e0ULL, 0x0642ca05693b9f70ULL, 0x0321658cba93c138ULL,
    0x86275df09ce8aaa8ULL, 0x439da0784e745554ULL, 0xafc0503c273aa42aULL, 0xd960281e9d1d5215ULL,
    0xe230140fc0802984ULL, 0x71180a8960409a42ULL, 0xb60c05ca30204d21ULL, 0x5b068c651810a89eULL,
    0x456c34887a3805b9ULL, 0xac361a443d1c8cd2ULL, 0x561b0d22900e4669ULL, 0x2b838811480723baULL,
    0x9bcf4486248d9f5dULL, 0xc3e9224312c8c1a0ULL, 0xeffa11af0964ee50ULL, 0xf97d86d98a327728ULL,
    0xe4fa2054a80b329cULL, 0x727d102a548b194eULL, 0x39b008152acb8227ULL, 0x9258048415eb419dULL,
    0x492c024284fbaec0ULL, 0xaa16012142f35760ULL, 0x550b8e9e21f7a530ULL, 0xa48b474f9ef5dc18ULL,
    0x70a6a56e2440598eULL, 0x3853dc371220a247ULL, 0x1ca76e95091051adULL, 0x0edd37c48a08a6d8ULL,
    0x07e095624504536cULL, 0x8d70c431ac02a736ULL, 0xc83862965601dd1bULL, 0x641c314b2b8ee083ULL,
};

// RFC 6986, section 6.5: the iteration constants C_1 .. C_12, each as eight
// 64-bit lanes, most significant lane first (the printed order).
constexpr uint64_t kC[12][8] = {
    {0xb1085bda1ecadae9ULL, 0xebcb2f81c0657c1fULL, 0x2f6a76432e45d016ULL, 0x714eb88d7585c4fcULL,
     0x4b7ce09192676901ULL, 0xa2422a08a460d315ULL, 0x05767436cc744d23ULL, 0xdd806559f2a64507ULL},
    {0x6fa3b58aa99d2f1aULL, 0x4fe39d460f70b5d7ULL, 0xf3feea720a232b98ULL, 0x61d55e0f16b50131ULL,
     0x9ab5176b12d69958ULL, 0x5cb561c2db0aa7caULL, 0x55dda21bd7cbcd56ULL, 0xe679047021b19bb7ULL},
    {0xf574dcac2bce2fc7ULL, 0x0a39fc286a3d8435ULL, 0x06f15e5f529c1f8bULL, 0xf2ea7514b1297b7bULL,
     0xd3e20fe490359eb1ULL, 0xc1c93a376062db09ULL, 0xc2b6f443867adb31ULL, 0x991e96f50aba0ab2ULL},
    {0xef1fdfb3e81566d2ULL, 0xf948e1a05d71e4ddULL, 0x488e857e335c3c7dULL, 0x9d721cad685e353fULL,
     0xa9d72c82ed03d675ULL, 0xd8b71333935203beULL, 0x3453eaa193e837f1ULL, 0x220cbebc84e3d12eULL},
    {0x4bea6bacad474799ULL, 0x9a3f410c6ca92363ULL, 0x7f151c1f1686104aULL, 0x359e35d7800fffbdULL,
     0xbfcd1747253af5a3ULL, 0xdfff00b723271a16ULL, 0x7a56a27ea9ea63f5ULL, 0x601758fd7c6cfe57ULL},
    {0xae4faeae1d3ad3d9ULL, 0x6fa4c33b7a3039c0ULL, 0x2d66c4f95142a46cULL, 0x187f9ab49af08ec6ULL,
     0xcffaa6b71c9ab7b4ULL, 0x0af21f66c2bec6b6ULL, 0xbf71c57236904f35ULL, 0xfa68407a46647d6eULL},
    {0xf4c70e16eeaac5ecULL, 0x51ac86febf240954ULL, 0x399ec6c7e6bf87c9ULL, 0xd3473e33197a93c9ULL,
     0x0992abc52d822c37ULL, 0x06476983284a0504ULL, 0x3517454ca23c4af3ULL, 0x8886564d3a14d493ULL},
    {0x9b1f5b424d93c9a7ULL, 0x03e7aa020c6e4141ULL, 0x4eb7f8719c36de1eULL, 0x89b4443b4ddbc49aULL,
     0xf4892bcb929b0690ULL, 0x69d18d2bd1a5c42fULL, 0x36acc2355951a8d9ULL, 0xa47f0dd4bf02e71eULL},
    {0x378f5a541631229bULL, 0x944c9ad8ec165fdeULL, 0x3a7d3a1b25894224ULL, 0x3cd955b7e00d0984ULL,
     0x800a440bdbb2ceb1ULL, 0x7b2b8a9aa6079c54ULL, 0x0e38dc92cb1f2a60ULL, 0x7261445183235adbULL},
    {0xabbedea680056f52ULL, 0x382ae548b2e4f3f3ULL, 0x8941e71cff8a78dbULL, 0x1fffe18a1b336103ULL,
     0x9fe76702af69334bULL, 0x7a1e6c303b7652f4ULL, 0x3698fad1153bb6c3ULL, 0x74b4c7fb98459cedULL},
    {0x7bcd9ed0efc889fbULL, 0x3002c6cd635afe94ULL, 0xd8fa6bbbebab0761ULL, 0x2001802114846679ULL,
     0x8a1d71efea48b9caULL, 0xefbacd1d7d476e98ULL, 0xdea2594ac06fd85dULL, 0x6bcaa4cd81f32d1bULL},
    {0x378ee767f11631baULL, 0xd21380b00449b17aULL, 0xcda43c32bcdf1d77ULL, 0xf82012d430219f9bULL,
     0x5d80ef9d1891cc86ULL, 0xe71da4aa88e12852ULL, 0xfaf417d5d9b21b99ULL, 0x48bc924af11bd720ULL},
};

// S, P and L folded into eight tables: entry [k][x] is l() of a lane whose
// byte k (0 the most significant) is pi(x) and whose other bytes are zero.
constexpr std::array<std::array<uint64_t, 256>, 8> MakeTables()
{
    std::array<std::array<uint64_t, 256>, 8> t{};
    for (int k = 0; k < 8; ++k) {
        for (int x = 0; x < 256; ++x) {
            const uint64_t lane = static_cast<uint64_t>(kPi[x]) << (8 * (7 - k));
            uint64_t r = 0;
            for (int bit = 0; bit < 64; ++bit) {
                if ((lane >> bit) & 1)
                    r ^= kA[63 - bit];
            }
            t[k][x] = r;
        }
    }
    return t;
}

constexpr auto kLps = MakeTables();

// A 512-bit vector as eight lanes, lane 0 holding bytes 0-7 (the most
// significant) big-endian.
using Lanes = uint64_t[8];

void Load(Lanes v, const uint8_t* bytes)
{
    for (int j = 0; j < 8; ++j) {
        uint64_t w = 0;
        for (int i = 0; i < 8; ++i)
            w = (w << 8) | bytes[8 * j + i];
        v[j] = w;
    }
}

void Store(uint8_t* bytes, const Lanes v)
{
    for (int j = 0; j < 8; ++j) {
        for (int i = 0; i < 8; ++i)
            bytes[8 * j + i] = static_cast<uint8_t>(v[j] >> (8 * (7 - i)));
    }
}

// out = LPS(a ^ b). The byte transposition tau sends byte 8k + j to 8j + k,
// so output lane j gathers byte j of every input lane.
void XorLps(Lanes out, const Lanes a, const Lanes b)
{
    Lanes x;
    for (int j = 0; j < 8; ++j)
        x[j] = a[j] ^ b[j];
    for (int j = 0; j < 8; ++j) {
        const int shift = 8 * (7 - j);
        uint64_t r = 0;
        for (int k = 0; k < 8; ++k)
            r ^= kLps[k][static_cast<uint8_t>(x[k] >> shift)];
        out[j] = r;
    }
}

// g_N(h, m) = E(LPS(h ^ N), m) ^ h ^ m, RFC 6986, section 8.
void Compress(uint8_t hBytes[64], const uint8_t mBytes[64], uint64_t n)
{
    Lanes h;
    Lanes m;
    Lanes counter = {0, 0, 0, 0, 0, 0, 0, n};
    Load(h, hBytes);
    Load(m, mBytes);

    Lanes k;
    Lanes t;
    XorLps(k, h, counter);
    XorLps(t, m, k);
    for (int i = 0; i < 12; ++i) {
        XorLps(k, k, kC[i]);
        if (i < 11)
            XorLps(t, t, k);
    }
    for (int j = 0; j < 8; ++j)
        h[j] ^= t[j] ^ k[j] ^ m[j];
    Store(hBytes, h);
}

// a = a + b modulo 2^512, byte 63 the lowest.
void Add512(uint8_t a[64], const uint8_t b[64])
{
    unsigned carry = 0;
    for (int i = 63; i >= 0; --i) {
        const unsigned sum = a[i] + b[i] + carry;
        a[i] = static_cast<uint8_t>(sum);
        carry = sum >> 8;
    }
}

void Wipe(StreebogContext* ctx)
{
    volatile uint8_t* p = reinterpret_cast<volatile uint8_t*>(ctx);
    for (size_t i = 0; i < sizeof *ctx; ++i)
        p[i] = 0;
}

} // namespace

int StreebogInit(StreebogContext* ctx, int size)
{
    if (size != 32 && size != 64)
        return 0;
    std::memset(ctx, 0, sizeof *ctx);
    if (size == 32)
        std::memset(ctx->h, 0x01, sizeof ctx->h);
    ctx->index = 63;
    ctx->size = size;
    return 1;
}

void StreebogCompress(StreebogContext* ctx, const uint8_t block[64], uint64_t n)
{
    Compress(ctx->h, block, n);
}

int StreebogUpdate(StreebogContext* ctx, const uint8_t* data, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        ctx->m[ctx->index] = data[i];
        if (ctx->index > 0) {
            --ctx->index;
            continue;
        }
        Compress(ctx->h, ctx->m, ctx->n);
        ctx->n += 512;
        Add512(ctx->sigma, ctx->m);
        ctx->index = 63;
    }
    return 1;
}

int StreebogFinal(uint8_t* out, StreebogContext* ctx)
{
    const int index = ctx->index;
    // Padding 0...01 in front of the message part (bytes index+1 to 63).
    ctx->m[index] = 0x01;
    std::memset(ctx->m, 0, static_cast<size_t>(index));
    Compress(ctx->h, ctx->m, ctx->n);
    Add512(ctx->sigma, ctx->m);
    ctx->n += 8 * static_cast<uint64_t>(63 - index);

    uint8_t length[64] = {};
    for (int i = 0; i < 8; ++i)
        length[63 - i] = static_cast<uint8_t>(ctx->n >> (8 * i));
    Compress(ctx->h, length, 0);
    Compress(ctx->h, ctx->sigma, 0);

    // MSB_256 for the short digest: the most significant half, which comes
    // first in our byte order.
    if (ctx->size == 32 || ctx->size == 64)
        std::memcpy(out, ctx->h, static_cast<size_t>(ctx->size));
    Wipe(ctx);
    return 1;
}

uint8_t* StreebogDigest(const uint8_t* data, size_t length, uint8_t* out, int size)
{
    StreebogContext ctx;
    if (StreebogInit(&ctx, size) != 1)
        return nullptr;
    StreebogUpdate(&ctx, data, length);
    StreebogFinal(out, &ctx);
    return out;
}
