#pragma once
// Ed25519 signature verification (RFC 8032, pure Ed25519) and the public-key
// check: in the library for the exchange partners' signed deposit
// instructions and for Solana addresses, in the program for the Solana
// signatures the device hands back for a WalletConnect site. They sit in the
// foundation beside the arithmetic they use so that both deliverables carry
// the one verifier. Both only read their arguments, keep no state and
// allocate nothing; they run in variable time, as every input is public.

#include <cstddef>
#include <cstdint>

// signature: 64 bytes, R then S; public_key: 32 bytes. 1 when the signature
// is valid, 0 otherwise (a null argument included). The equation is the
// cofactorless S*B == R + k*A, compared as encodings; S must be below 2^253.
int Ed25519Verify(const uint8_t* signature, const uint8_t* message, size_t message_len,
                  const uint8_t* public_key);

// 1 when the 32 bytes decode to a curve point, else 0. Non-canonical
// encodings and points of small order count as valid.
int Ed25519IsValidPublicKey(const uint8_t* public_key);
