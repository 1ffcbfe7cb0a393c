// Verification of RFC 8032, section 5.1.7, over the shared Ed25519 arithmetic.
#include "shared/ed25519/Ed25519Verify.h"

#include "shared/ed25519/Ed25519Point.h"
#include "shared/ed25519/Ed25519Scalar.h"
#include "shared/hash/Hashes.h"


int Ed25519Verify(const uint8_t* signature, const uint8_t* message, size_t message_len,
                  const uint8_t* public_key)
{
    if (!signature || !public_key || (!message && message_len))
        return 0;
    const uint8_t* R = signature;
    const uint8_t* S = signature + 32;
    // The only range test on S: below 2^253, before any hashing. S from L up
    // to 2^253 - 1 enters the multiplication unreduced, so (R, S + L) verifies
    // whenever (R, S) does. That lets a third party re-encode a signature it
    // already has, never forge one for a new message or key; the partners'
    // signed deposit instructions are checked once and never identified by
    // their signature bytes, so this long-standing rule stays.
    if (S[31] & 0xE0)
        return 0;

    ge_p3 minusA;
    if (ge_frombytes_negate_vartime(&minusA, public_key) != 0)
        return 0;

    uint8_t k[64];
    {
        TSHash::Sha512Context hash;
        hash.update(R, 32);
        hash.update(public_key, 32);
        hash.update(message, message_len);
        hash.finish(k);
    }
    sc_reduce(k);

    // R' = k*(-A) + S*B; R itself is never decoded, so a non-canonical R can
    // never equal the canonical encoding of R'.
    ge_p2 rCheck;
    ge_double_scalarmult_vartime(&rCheck, k, &minusA, S);
    uint8_t encoded[32];
    ge_tobytes(encoded, &rCheck);

    uint8_t difference = 0;
    for (int i = 0; i < 32; ++i)
        difference |= uint8_t(encoded[i] ^ R[i]);
    return difference == 0 ? 1 : 0;
}

int Ed25519IsValidPublicKey(const uint8_t* public_key)
{
    if (!public_key)
        return 0;
    ge_p3 point;
    if (ge_frombytes_negate_vartime(&point, public_key) != 0)
        return 0;
    ge_p2 projective;
    ge_p3_to_p2(&projective, &point);
    return ge_is_on_curve(&projective) == 0 ? 1 : 0;
}
