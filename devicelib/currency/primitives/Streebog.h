#pragma once
// Streebog, the hash of GOST R 34.11-2012 (RFC 6986), with 256- and 512-bit
// digests. Message bytes are taken least significant first (the first byte
// is the lowest byte of the standard's message number, as in RFC 6986's
// examples); the digest is written most significant byte first, exactly as
// RFC 6986 prints its hash values, which is the byte reversal of what most
// other libraries emit.

#include <cstddef>
#include <cstdint>

// Every 64-byte vector is held most significant byte first (byte 0 is the
// top byte).
struct StreebogContext {
    uint8_t h[64];     // chaining value: all 0x01 for the 256-bit digest, all zero for 512
    uint8_t m[64];     // message block, filled from byte 63 downwards
    uint8_t sigma[64]; // sum of the message blocks modulo 2^512
    int32_t index;     // where the next message byte goes; 63 when m is empty
    int32_t size;      // digest size in bytes, 32 or 64
    uint64_t n;        // message bits compressed so far (messages stay below 2^64 bits)
};

// 1 for size 32 or 64; 0 for any other size, the context untouched.
int StreebogInit(StreebogContext* ctx, int size);
int StreebogUpdate(StreebogContext* ctx, const uint8_t* data, size_t length);
// h = g_N(h, block)
void StreebogCompress(StreebogContext* ctx, const uint8_t block[64], uint64_t n);
// Writes size bytes, then clears the whole context; StreebogInit must run
// again before the next message. Note the output comes first.
int StreebogFinal(uint8_t* out, StreebogContext* ctx);
// One-shot; the output pointer, or null (nothing written) for a size other
// than 32 or 64.
uint8_t* StreebogDigest(const uint8_t* data, size_t length, uint8_t* out, int size);
