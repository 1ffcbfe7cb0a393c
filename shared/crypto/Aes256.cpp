// AES-256 (FIPS 197) with ECB, CBC and CTR (NIST SP 800-38A).
// The state is the 16-byte block in FIPS 197 input order: byte r + 4c is
// row r of column c.
#include "shared/crypto/Aes256.h"

#include <array>
#include <cstring>

namespace {

constexpr int Nk = 8;   // key words
constexpr int Nr = 14;  // rounds

constexpr uint8_t xtime(uint8_t x) { return uint8_t((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

constexpr uint8_t gmul(uint8_t a, uint8_t b)
{
    uint8_t product = 0;
    while (b) {
        if (b & 1)
            product ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return product;
}

constexpr uint8_t rotl8(uint8_t x, int n) { return uint8_t((x << n) | (x >> (8 - n))); }

// FIPS 197, section 5.1.1: the multiplicative inverse in GF(2^8) (0 for 0)
// followed by the affine transformation.
constexpr std::array<uint8_t, 256> makeSbox()
{
    std::array<uint8_t, 256> box{};
    for (int x = 0; x < 256; ++x) {
        uint8_t inverse = 0;
        if (x != 0) {
            // x^254 = x^-1
            uint8_t power = uint8_t(x);
            inverse = 1;
            for (int e = 254; e; e >>= 1) {
                if (e & 1)
                    inverse = gmul(inverse, power);
                power = gmul(power, power);
            }
        }
        box[size_t(x)] = uint8_t(inverse ^ rotl8(inverse, 1) ^ rotl8(inverse, 2) ^ rotl8(inverse, 3) ^
                                 rotl8(inverse, 4) ^ 0x63);
    }
    return box;
}

constexpr std::array<uint8_t, 256> makeInvSbox(const std::array<uint8_t, 256>& box)
{
    std::array<uint8_t, 256> inv{};
    for (int x = 0; x < 256; ++x)
        inv[box[size_t(x)]] = uint8_t(x);
    return inv;
}

constexpr std::array<uint8_t, 256> sbox = makeSbox();
constexpr std::array<uint8_t, 256> invSbox = makeInvSbox(sbox);

// Entries of FIPS 197, figures 7 and 14.
static_assert(sbox[0x00] == 0x63 && sbox[0x01] == 0x7c && sbox[0x53] == 0xed && sbox[0xff] == 0x16);
static_assert(invSbox[0x00] == 0x52 && invSbox[0x63] == 0x00 && invSbox[0xff] == 0x7d);

// FIPS 197, section 5.2: x^(i-1) in GF(2^8); AES-256 uses the first seven.
constexpr uint8_t Rcon[8] = {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40};

void wipe(void* p, size_t n)
{
    volatile uint8_t* v = static_cast<volatile uint8_t*>(p);
    while (n--)
        *v++ = 0;
}

void keyExpansion(uint8_t* roundKey, const uint8_t* key)
{
    std::memcpy(roundKey, key, 4 * Nk);
    uint8_t temp[4];
    for (int i = Nk; i < 4 * (Nr + 1); ++i) {
        std::memcpy(temp, roundKey + 4 * (i - 1), 4);
        if (i % Nk == 0) {
            const uint8_t first = temp[0];
            temp[0] = uint8_t(sbox[temp[1]] ^ Rcon[i / Nk]);
            temp[1] = sbox[temp[2]];
            temp[2] = sbox[temp[3]];
            temp[3] = sbox[first];
        } else if (i % Nk == 4) {
            for (uint8_t& b : temp)
                b = sbox[b];
        }
        for (int j = 0; j < 4; ++j)
            roundKey[4 * i + j] = roundKey[4 * (i - Nk) + j] ^ temp[j];
    }
    wipe(temp, sizeof temp);
}

void addRoundKey(uint8_t* state, const uint8_t* roundKey, int round)
{
    for (int i = 0; i < 16; ++i)
        state[i] ^= roundKey[16 * round + i];
}

// SubBytes and ShiftRows in one step: row r moves r columns to the left.
void subShift(uint8_t* state)
{
    uint8_t out[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            out[r + 4 * c] = sbox[state[r + 4 * ((c + r) % 4)]];
    std::memcpy(state, out, 16);
}

// InvShiftRows and InvSubBytes: row r moves r columns to the right.
void invShiftSub(uint8_t* state)
{
    uint8_t out[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            out[r + 4 * c] = invSbox[state[r + 4 * ((c - r + 4) % 4)]];
    std::memcpy(state, out, 16);
}

void mixColumns(uint8_t* state)
{
    for (int c = 0; c < 4; ++c) {
        uint8_t* a = state + 4 * c;
        const uint8_t a0 = a[0], a1 = a[1], a2 = a[2], a3 = a[3];
        const uint8_t all = a0 ^ a1 ^ a2 ^ a3;
        // 2a0 + 3a1 + a2 + a3 = a0 + all + 2(a0 + a1), and so on round the column.
        a[0] = uint8_t(a0 ^ all ^ xtime(a0 ^ a1));
        a[1] = uint8_t(a1 ^ all ^ xtime(a1 ^ a2));
        a[2] = uint8_t(a2 ^ all ^ xtime(a2 ^ a3));
        a[3] = uint8_t(a3 ^ all ^ xtime(a3 ^ a0));
    }
}

void invMixColumns(uint8_t* state)
{
    for (int c = 0; c < 4; ++c) {
        uint8_t* a = state + 4 * c;
        const uint8_t a0 = a[0], a1 = a[1], a2 = a[2], a3 = a[3];
        a[0] = gmul(a0, 14) ^ gmul(a1, 11) ^ gmul(a2, 13) ^ gmul(a3, 9);
        a[1] = gmul(a0, 9) ^ gmul(a1, 14) ^ gmul(a2, 11) ^ gmul(a3, 13);
        a[2] = gmul(a0, 13) ^ gmul(a1, 9) ^ gmul(a2, 14) ^ gmul(a3, 11);
        a[3] = gmul(a0, 11) ^ gmul(a1, 13) ^ gmul(a2, 9) ^ gmul(a3, 14);
    }
}

// FIPS 197, section 5.1.
void cipher(uint8_t* state, const uint8_t* roundKey)
{
    addRoundKey(state, roundKey, 0);
    for (int round = 1; round < Nr; ++round) {
        subShift(state);
        mixColumns(state);
        addRoundKey(state, roundKey, round);
    }
    subShift(state);
    addRoundKey(state, roundKey, Nr);
}

// FIPS 197, section 5.3.
void invCipher(uint8_t* state, const uint8_t* roundKey)
{
    addRoundKey(state, roundKey, Nr);
    for (int round = Nr - 1; round > 0; --round) {
        invShiftSub(state);
        addRoundKey(state, roundKey, round);
        invMixColumns(state);
    }
    invShiftSub(state);
    addRoundKey(state, roundKey, 0);
}

void xorBlock(uint8_t* target, const uint8_t* with)
{
    for (int i = 0; i < AES_BLOCKLEN; ++i)
        target[i] ^= with[i];
}

} // namespace

void AES_init_ctx(AES_ctx* ctx, const uint8_t* key) { keyExpansion(ctx->RoundKey, key); }

void AES_init_ctx_iv(AES_ctx* ctx, const uint8_t* key, const uint8_t* iv)
{
    keyExpansion(ctx->RoundKey, key);
    std::memcpy(ctx->Iv, iv, AES_BLOCKLEN);
}

void AES_ctx_set_iv(AES_ctx* ctx, const uint8_t* iv) { std::memcpy(ctx->Iv, iv, AES_BLOCKLEN); }

void AES_ECB_encrypt(const AES_ctx* ctx, uint8_t* block) { cipher(block, ctx->RoundKey); }

void AES_ECB_decrypt(const AES_ctx* ctx, uint8_t* block) { invCipher(block, ctx->RoundKey); }

void AES_CBC_encrypt_buffer(AES_ctx* ctx, uint8_t* buffer, uint32_t length)
{
    for (uint32_t at = 0; length - at >= AES_BLOCKLEN; at += AES_BLOCKLEN) {
        uint8_t* block = buffer + at;
        xorBlock(block, ctx->Iv);
        cipher(block, ctx->RoundKey);
        std::memcpy(ctx->Iv, block, AES_BLOCKLEN);
    }
}

void AES_CBC_decrypt_buffer(AES_ctx* ctx, uint8_t* buffer, uint32_t length)
{
    uint8_t kept[AES_BLOCKLEN];
    for (uint32_t at = 0; length - at >= AES_BLOCKLEN; at += AES_BLOCKLEN) {
        uint8_t* block = buffer + at;
        std::memcpy(kept, block, AES_BLOCKLEN);
        invCipher(block, ctx->RoundKey);
        xorBlock(block, ctx->Iv);
        std::memcpy(ctx->Iv, kept, AES_BLOCKLEN);
    }
}

void AES_CTR_xcrypt_buffer(AES_ctx* ctx, uint8_t* buffer, uint32_t length)
{
    uint8_t stream[AES_BLOCKLEN];
    while (length > 0) {
        std::memcpy(stream, ctx->Iv, AES_BLOCKLEN);
        cipher(stream, ctx->RoundKey);
        // The counter block is one 128-bit big-endian number.
        for (int i = AES_BLOCKLEN - 1; i >= 0 && ++ctx->Iv[i] == 0; --i) {
        }
        const uint32_t n = length < AES_BLOCKLEN ? length : uint32_t(AES_BLOCKLEN);
        for (uint32_t i = 0; i < n; ++i)
            buffer[i] ^= stream[i];
        buffer += n;
        length -= n;
    }
    wipe(stream, sizeof stream);
}
