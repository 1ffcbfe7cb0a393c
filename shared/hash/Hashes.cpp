// SHA-256 and SHA-512 through mbedtls, SHA3-256 and RIPEMD-160 through librhash.
#include "shared/hash/Hashes.h"

#include <mbedtls/sha256.h>
#include <rhash.h>

namespace TSHash {
namespace {

// librhash keeps global tables that must be set up once before the first
// call; a function-local static gives that once, thread-safely.
void EnsureRhash()
{
    static const bool ready = [] {
        rhash_library_init();
        return true;
    }();
    (void)ready;
}

void RhashOneShot(unsigned id, const uint8_t* data, size_t length, uint8_t* out)
{
    EnsureRhash();
    // An empty message may come with a null pointer; librhash wants a valid one.
    static const uint8_t kNothing = 0;
    rhash_msg(id, length ? data : &kNothing, length, out);
}

std::vector<uint8_t> Into(size_t size, void (*fn)(const uint8_t*, size_t, uint8_t*), std::span<const uint8_t> data)
{
    std::vector<uint8_t> out(size);
    fn(data.data(), data.size(), out.data());
    return out;
}

} // namespace

void Sha256(const uint8_t* data, size_t length, uint8_t out[32])
{
    mbedtls_sha256_context ctx;
    mbedtls_sha256_init(&ctx);
    mbedtls_sha256_starts_ret(&ctx, 0);
    mbedtls_sha256_update_ret(&ctx, data, length);
    mbedtls_sha256_finish_ret(&ctx, out);
    mbedtls_sha256_free(&ctx);
}

void Sha512(const uint8_t* data, size_t length, uint8_t out[64])
{
    Sha512Context ctx;
    ctx.update(data, length);
    ctx.finish(out);
}

void Sha3_256(const uint8_t* data, size_t length, uint8_t out[32])
{
    RhashOneShot(RHASH_SHA3_256, data, length, out);
}

void Ripemd160(const uint8_t* data, size_t length, uint8_t out[20])
{
    RhashOneShot(RHASH_RIPEMD160, data, length, out);
}

std::vector<uint8_t> Sha256(std::span<const uint8_t> data) { return Into(32, Sha256, data); }
std::vector<uint8_t> Sha512(std::span<const uint8_t> data) { return Into(64, Sha512, data); }
std::vector<uint8_t> Sha3_256(std::span<const uint8_t> data) { return Into(32, Sha3_256, data); }
std::vector<uint8_t> Ripemd160(std::span<const uint8_t> data) { return Into(20, Ripemd160, data); }
std::vector<uint8_t> Keccak256(std::span<const uint8_t> data) { return Into(32, Keccak256, data); }

Sha512Context::Sha512Context()
{
    mbedtls_sha512_init(&ctx_);
    mbedtls_sha512_starts_ret(&ctx_, 0);
}

Sha512Context::~Sha512Context()
{
    mbedtls_sha512_free(&ctx_); // wipes the state, which may hold key material
}

void Sha512Context::update(const uint8_t* data, size_t length)
{
    if (length)
        mbedtls_sha512_update_ret(&ctx_, data, length);
}

void Sha512Context::finish(uint8_t out[64])
{
    mbedtls_sha512_finish_ret(&ctx_, out);
}

} // namespace TSHash
