#pragma once
// The encrypted session of a device channel: the key agreement with the
// device family's static key, the session cipher (AES-256-CBC from a zero
// IV on every message, space padding) and the random bytes behind the
// host's ephemeral key. Plain functions over caller buffers; nothing here
// keeps state, so any thread may use them at once.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr size_t kSessionKeySize = 32;     // AES-256 key
inline constexpr size_t kSessionPubkeySize = 33;  // compressed secp256k1 point
inline constexpr size_t kSessionTextSize = 16;    // challenge and answer: one AES block
inline constexpr uint8_t kSessionSetUpMode = 0x01;
inline constexpr uint8_t kSessionPadByte = 0x20;  // the device reads JSON, so padding is white space

// The device family's constants as the build configures them. The texts are
// exactly kSessionTextSize bytes, without a terminating zero.
std::span<const uint8_t, kSessionPubkeySize> DeviceFamilyPubkey();
std::span<const uint8_t, kSessionTextSize> SessionChallengeText();
std::span<const uint8_t, kSessionTextSize> SessionAnswerText();

// Fills out with bytes of an ISAAC generator seeded from getrandom(2); the
// generator's state is wiped before returning. Fails closed: false, with out
// zeroed, when the system source cannot deliver.
bool SessionRandomBytes(uint8_t* out, size_t length);

// The agreement for one ephemeral secret: hostPubkey = secret x G (compressed),
// shared = SHA-256(compressed(secret x devicePubkey)) (libsecp256k1's default
// ECDH hash), key = SHA-256(SHA-256(shared)). False, with key and hostPubkey
// zeroed, when the device key does not parse, the secret is not a valid
// scalar or the ECDH fails. Every intermediate is wiped.
bool SessionAgree(const uint8_t secret[32], std::span<const uint8_t, kSessionPubkeySize> devicePubkey,
                  uint8_t key[kSessionKeySize], uint8_t hostPubkey[kSessionPubkeySize]);

// Pads data with kSessionPadByte up to the next multiple of 16 (none when it
// already is one, or empty) and encrypts it in place under key, zero IV.
void SessionEncrypt(const uint8_t key[kSessionKeySize], std::vector<uint8_t>& data);
// Decrypts in place under key, zero IV; the padding stays. False, with data
// untouched, when its length is not a multiple of 16.
bool SessionDecrypt(const uint8_t key[kSessionKeySize], std::vector<uint8_t>& data);
