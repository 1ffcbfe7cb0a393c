#pragma once
// The device side of the session cryptography. It is written against
// mbedtls (AES, SHA-256) and libsecp256k1 (ECDH), apart from the host's
// cipher and hash code, so that the two sides check each other.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sim {

using SimKey = std::array<uint8_t, 32>;

std::array<uint8_t, 32> SimSha256(std::span<const uint8_t> data);

// Compressed public key of a private key; nothing for an invalid scalar.
std::optional<std::array<uint8_t, 33>> SimPublicKey(const SimKey& privateKey);

// The session key the device derives from the host's compressed public key:
// SHA-256(SHA-256(SHA-256(compressed shared point))). Nothing when the point
// does not parse or the private key is not a valid scalar.
std::optional<SimKey> SimSessionKey(const SimKey& devicePrivateKey, std::span<const uint8_t> hostPublicKey);

// Space padding to a multiple of 16 (none for empty data or a multiple of
// 16), then AES-256-CBC from a zero IV.
std::vector<uint8_t> SimEncrypt(const SimKey& key, std::span<const uint8_t> data);
// AES-256-CBC from a zero IV; the padding stays. False for a length that is
// not a multiple of 16.
bool SimDecrypt(const SimKey& key, std::vector<uint8_t>& data);

} // namespace sim
