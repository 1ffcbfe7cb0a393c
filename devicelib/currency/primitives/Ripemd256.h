#pragma once
// RIPEMD-256 (Dobbertin, Bosselaers, Preneel): the 256-bit extension of
// RIPEMD-128, two lines of four rounds that swap one register after each
// round and keep separate chaining halves. Plain functions over a context
// that the caller owns; nothing is allocated and nothing fails.

#include <cstddef>
#include <cstdint>

struct Ripemd256Context {
    uint32_t total[2];  // bytes absorbed: low word, then high word
    uint32_t state[8];  // chaining values
    uint8_t buffer[64]; // bytes of an incomplete block
};

// Zeroes the context; Ripemd256Starts must follow before the first update.
void Ripemd256Init(Ripemd256Context* ctx);
// Sets the counters to zero and the standard initial chaining values.
void Ripemd256Starts(Ripemd256Context* ctx);
void Ripemd256Update(Ripemd256Context* ctx, const uint8_t* data, size_t length);
// One application of the compression function to the chaining values.
void Ripemd256Process(Ripemd256Context* ctx, const uint8_t data[64]);
// Pads and writes the digest; the context is not wiped.
void Ripemd256Finish(Ripemd256Context* ctx, uint8_t digest[32]);
// Wipes the context byte by byte; a null context is ignored.
void Ripemd256Free(Ripemd256Context* ctx);
void Ripemd256Clone(Ripemd256Context* dst, const Ripemd256Context* src);
void Ripemd256Digest(const uint8_t* data, size_t length, uint8_t digest[32]);
