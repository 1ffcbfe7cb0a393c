// SHA-224 and SHA-256 (FIPS 180-4) behind the RFC 6234 function interface.
#include "shared/appcrypto/Sha2Hmac.h"

#include <cstring>

namespace {

// FIPS 180-4, section 4.2.2.
constexpr uint32_t K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// FIPS 180-4, sections 5.3.2 (SHA-224) and 5.3.3 (SHA-256).
constexpr uint32_t H0_224[8] = {0xc1059ed8, 0x367cd507, 0x3070dd17, 0xf70e5939,
                                0xffc00b31, 0x68581511, 0x64f98fa7, 0xbefa4fa4};
constexpr uint32_t H0_256[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

inline uint32_t rotr(uint32_t x, unsigned n) { return (x >> n) | (x << (32 - n)); }

void processBlock(SHA256Context* c)
{
    uint32_t w[64];
    for (int t = 0; t < 16; ++t) {
        const uint8_t* p = c->Message_Block + 4 * t;
        w[t] = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
    for (int t = 16; t < 64; ++t) {
        const uint32_t s0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const uint32_t s1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    uint32_t a = c->Intermediate_Hash[0], b = c->Intermediate_Hash[1], cc = c->Intermediate_Hash[2],
             d = c->Intermediate_Hash[3], e = c->Intermediate_Hash[4], f = c->Intermediate_Hash[5],
             g = c->Intermediate_Hash[6], h = c->Intermediate_Hash[7];
    for (int t = 0; t < 64; ++t) {
        const uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[t] + w[t];
        const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & cc) ^ (b & cc));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = cc;
        cc = b;
        b = a;
        a = t1 + t2;
    }
    c->Intermediate_Hash[0] += a;
    c->Intermediate_Hash[1] += b;
    c->Intermediate_Hash[2] += cc;
    c->Intermediate_Hash[3] += d;
    c->Intermediate_Hash[4] += e;
    c->Intermediate_Hash[5] += f;
    c->Intermediate_Hash[6] += g;
    c->Intermediate_Hash[7] += h;
    c->Message_Block_Index = 0;
}

// Adds bits to the message length, or answers false (changing nothing) when
// the length would no longer fit in 64 bits.
bool addLength(SHA256Context* c, uint64_t bits)
{
    const uint64_t length = (uint64_t(c->Length_High) << 32) | c->Length_Low;
    if (bits > UINT64_MAX - length)
        return false;
    const uint64_t sum = length + bits;
    c->Length_High = uint32_t(sum >> 32);
    c->Length_Low = uint32_t(sum);
    return true;
}

int reset(SHA256Context* c, const uint32_t* h0)
{
    if (!c)
        return shaNull;
    std::memcpy(c->Intermediate_Hash, h0, sizeof c->Intermediate_Hash);
    c->Length_High = 0;
    c->Length_Low = 0;
    c->Message_Block_Index = 0;
    std::memset(c->Message_Block, 0, sizeof c->Message_Block);
    c->Computed = 0;
    c->Corrupted = shaSuccess;
    return shaSuccess;
}

int input(SHA256Context* c, const uint8_t* bytes, unsigned int count)
{
    if (!c)
        return shaNull;
    if (count == 0)
        return shaSuccess;
    if (!bytes)
        return shaNull;
    if (c->Corrupted)
        return c->Corrupted;
    if (c->Computed)
        return c->Corrupted = shaStateError;
    // The whole input is refused before any of it is absorbed, so a failed
    // call leaves the block buffer as it was.
    if (!addLength(c, uint64_t(count) * 8))
        return c->Corrupted = shaInputTooLong;
    while (count > 0) {
        const unsigned room = SHA256_Message_Block_Size - unsigned(c->Message_Block_Index);
        const unsigned take = count < room ? count : room;
        std::memcpy(c->Message_Block + c->Message_Block_Index, bytes, take);
        c->Message_Block_Index = int_least16_t(c->Message_Block_Index + take);
        bytes += take;
        count -= take;
        if (c->Message_Block_Index == SHA256_Message_Block_Size)
            processBlock(c);
    }
    return shaSuccess;
}

// Appends padByte (the final bits with the 1 bit behind them), the zeros and
// the 64-bit big-endian length; then forgets the message.
void finalize(SHA256Context* c, uint8_t padByte)
{
    c->Message_Block[c->Message_Block_Index++] = padByte;
    if (c->Message_Block_Index > SHA256_Message_Block_Size - 8) {
        std::memset(c->Message_Block + c->Message_Block_Index, 0,
                    SHA256_Message_Block_Size - c->Message_Block_Index);
        processBlock(c);
    }
    std::memset(c->Message_Block + c->Message_Block_Index, 0,
                SHA256_Message_Block_Size - 8 - c->Message_Block_Index);
    for (int i = 0; i < 4; ++i) {
        c->Message_Block[56 + i] = uint8_t(c->Length_High >> (24 - 8 * i));
        c->Message_Block[60 + i] = uint8_t(c->Length_Low >> (24 - 8 * i));
    }
    processBlock(c);
    std::memset(c->Message_Block, 0, sizeof c->Message_Block);
    c->Length_High = 0;
    c->Length_Low = 0;
    c->Computed = 1;
}

int finalBits(SHA256Context* c, uint8_t bits, unsigned int count)
{
    if (!c)
        return shaNull;
    if (count == 0)
        return shaSuccess;
    if (c->Corrupted)
        return c->Corrupted;
    if (c->Computed)
        return c->Corrupted = shaStateError;
    if (count >= 8)
        return c->Corrupted = shaBadParam;
    if (!addLength(c, count))
        return c->Corrupted = shaInputTooLong;
    const uint8_t keep = uint8_t(0xFF00u >> count);  // the high-order count bits
    const uint8_t mark = uint8_t(0x80u >> count);    // the 1 bit of the padding
    finalize(c, uint8_t((bits & keep) | mark));
    return shaSuccess;
}

int result(SHA256Context* c, uint8_t* digest, int size)
{
    if (!c || !digest)
        return shaNull;
    if (c->Corrupted)
        return c->Corrupted;
    if (!c->Computed)
        finalize(c, 0x80);
    for (int i = 0; i < size; ++i)
        digest[i] = uint8_t(c->Intermediate_Hash[i >> 2] >> (8 * (3 - (i & 3))));
    return shaSuccess;
}

} // namespace

extern "C" {

int SHA224Reset(SHA224Context* context) { return reset(context, H0_224); }
int SHA224Input(SHA224Context* context, const uint8_t* bytes, unsigned int bytecount)
{
    return input(context, bytes, bytecount);
}
int SHA224FinalBits(SHA224Context* context, uint8_t bits, unsigned int bit_count)
{
    return finalBits(context, bits, bit_count);
}
int SHA224Result(SHA224Context* context, uint8_t Message_Digest[SHA224HashSize])
{
    return result(context, Message_Digest, SHA224HashSize);
}

int SHA256Reset(SHA256Context* context) { return reset(context, H0_256); }
int SHA256Input(SHA256Context* context, const uint8_t* bytes, unsigned int bytecount)
{
    return input(context, bytes, bytecount);
}
int SHA256FinalBits(SHA256Context* context, uint8_t bits, unsigned int bit_count)
{
    return finalBits(context, bits, bit_count);
}
int SHA256Result(SHA256Context* context, uint8_t Message_Digest[SHA256HashSize])
{
    return result(context, Message_Digest, SHA256HashSize);
}

} // extern "C"
