#pragma once
// The hash back end of both deliverables: SHA-256 and SHA-512 through mbedtls,
// SHA3-256 and RIPEMD-160 through librhash, and Keccak-256 of our own (the
// original Keccak padding 0x01, as Ethereum uses it; librhash has none).
// All functions are pure and thread-safe.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <mbedtls/sha512.h>

namespace TSHash {

void Sha256(const uint8_t* data, size_t length, uint8_t out[32]);
void Sha512(const uint8_t* data, size_t length, uint8_t out[64]);
void Sha3_256(const uint8_t* data, size_t length, uint8_t out[32]);
void Ripemd160(const uint8_t* data, size_t length, uint8_t out[20]);
void Keccak256(const uint8_t* data, size_t length, uint8_t out[32]);

std::vector<uint8_t> Sha256(std::span<const uint8_t> data);
std::vector<uint8_t> Sha512(std::span<const uint8_t> data);
std::vector<uint8_t> Sha3_256(std::span<const uint8_t> data);
std::vector<uint8_t> Ripemd160(std::span<const uint8_t> data);
std::vector<uint8_t> Keccak256(std::span<const uint8_t> data);

// Incremental SHA-512 (Ed25519 hashes several pieces into one digest).
class Sha512Context {
public:
    Sha512Context();
    ~Sha512Context();
    Sha512Context(const Sha512Context&) = delete;
    Sha512Context& operator=(const Sha512Context&) = delete;
    void update(const uint8_t* data, size_t length);
    void update(std::span<const uint8_t> data) { update(data.data(), data.size()); }
    void finish(uint8_t out[64]);

private:
    mbedtls_sha512_context ctx_;
};

} // namespace TSHash
