#pragma once
// Groestl-512, the final (tweaked) Groestl of the SHA-3 competition's last
// round: wide pipe with a 1024-bit state, 128-byte blocks and 14 rounds of
// the permutations P and Q. Plain functions over a context that the caller
// owns; nothing is allocated and nothing fails.

#include <cstddef>
#include <cstdint>

struct Groestl512Context {
    uint8_t buf[128];    // the block being collected
    size_t ptr;          // bytes held in buf, 0 to 127 between calls
    uint8_t state[128];  // chaining value H as Groestl's byte string: bytes 8j..8j+7 are column j
    uint64_t count;      // 128-byte blocks compressed so far
};

// Sets ptr, count and the initial chaining value; buf is left as it is.
void Groestl512Init(Groestl512Context* ctx);
void Groestl512Update(Groestl512Context* ctx, const void* data, size_t len);
void Groestl512Core(Groestl512Context* ctx, const void* data, size_t len);
// Pads, writes the 64-byte digest and leaves the context initialised again.
void Groestl512Close(Groestl512Context* ctx, void* out);
