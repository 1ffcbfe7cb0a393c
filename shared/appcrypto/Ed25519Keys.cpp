// Key generation and signing of RFC 8032, sections 5.1.5 and 5.1.6.
#include "shared/appcrypto/Ed25519Keys.h"

#include <mbedtls/platform_util.h>

#include "shared/ed25519/Ed25519Point.h"
#include "shared/ed25519/Ed25519Scalar.h"
#include "shared/hash/Hashes.h"

extern "C" {

void ed25519_create_keypair(unsigned char* public_key, unsigned char* private_key, const unsigned char* seed)
{
    TSHash::Sha512(seed, 32, private_key);
    private_key[0] &= 0xF8;
    private_key[31] &= 0x3F;
    private_key[31] |= 0x40;

    ge_p3 A;
    ge_scalarmult_base(&A, private_key);
    ge_p3_tobytes(public_key, &A);
    mbedtls_platform_zeroize(&A, sizeof A); // a*B is public, but its limbs are a function of a
}

void ed25519_sign(unsigned char* signature, const unsigned char* message, size_t message_len,
                  const unsigned char* public_key, const unsigned char* private_key)
{
    // r = SHA-512(prefix || M) mod L: the secret nonce.
    unsigned char r[64];
    {
        TSHash::Sha512Context hash;
        hash.update(private_key + 32, 32);
        hash.update(message, message_len);
        hash.finish(r);
    }
    sc_reduce(r);

    ge_p3 R;
    ge_scalarmult_base(&R, r);
    ge_p3_tobytes(signature, &R);

    // k = SHA-512(R || A || M) mod L
    unsigned char k[64];
    {
        TSHash::Sha512Context hash;
        hash.update(signature, 32);
        hash.update(public_key, 32);
        hash.update(message, message_len);
        hash.finish(k);
    }
    sc_reduce(k);

    // S = (k*a + r) mod L
    sc_muladd(signature + 32, k, private_key, r);

    mbedtls_platform_zeroize(r, sizeof r);
    mbedtls_platform_zeroize(&R, sizeof R);
}

} // extern "C"
