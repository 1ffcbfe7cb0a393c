#pragma once
// BLAKE2b (RFC 7693): 64-bit words, 12 rounds, 128-byte blocks, digests of 1
// to 64 bytes, sequential mode with the full 64-byte parameter block so that
// keyed and personalised hashing are available. Free functions over a state
// that the caller owns; nothing is allocated. Every function but
// Blake2bCompress answers 0 for success and -1 for a rejected argument.

#include <cstddef>
#include <cstdint>

struct Blake2bState {
    uint64_t h[8];     // chaining value
    uint64_t t[2];     // bytes compressed so far, 128-bit, low word first
    uint64_t f[2];     // finalisation flags (f[1] only for a last node)
    uint8_t buf[128];  // the block being collected
    size_t buflen;     // bytes held in buf, 0 to 128
    size_t outlen;     // digest length fixed at initialisation, 1 to 64
    uint8_t last_node; // tree mode's last-node flag; never set by our initialisations
};

// The parameter block of RFC 7693, section 2.5, byte for byte; multi-byte
// fields are little-endian.
struct Blake2bParam {
    uint8_t digest_length;
    uint8_t key_length;
    uint8_t fanout;
    uint8_t depth;
    uint8_t leaf_length[4];
    uint8_t node_offset[8];
    uint8_t node_depth;
    uint8_t inner_length;
    uint8_t reserved[14];
    uint8_t salt[16];
    uint8_t personal[16];
};
static_assert(sizeof(Blake2bParam) == 64, "the BLAKE2b parameter block is 64 bytes");

int Blake2bInitParam(Blake2bState* state, const Blake2bParam* param);
int Blake2bInit(Blake2bState* state, size_t outlen);
int Blake2bInitKey(Blake2bState* state, size_t outlen, const void* key, size_t keylen);
int Blake2bInitPersonal(Blake2bState* state, size_t outlen, const void* personal, size_t personal_len);
int Blake2bUpdate(Blake2bState* state, const void* data, size_t len);
void Blake2bCompress(Blake2bState* state, const uint8_t block[128]);
// Writes exactly the state's outlen bytes; outlen here is the room in out.
int Blake2bFinal(Blake2bState* state, void* out, size_t outlen);

// One-shot forms. The message length is 32-bit: longer messages go through
// the three-step form. Blake2bKeyed needs a key of 1 to 64 bytes.
int Blake2b(const void* message, uint32_t message_len, void* out, size_t outlen);
int Blake2bKeyed(const void* message, uint32_t message_len, const void* key, size_t keylen, void* out,
                 size_t outlen);
