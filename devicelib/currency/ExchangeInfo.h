#pragma once
// Exchange partners' signed deposit instructions: the partner's signature is
// checked with its built-in key and the protobuf payload becomes thirteen
// texts, which the program shows and the transaction readers hold a payment
// against. Pure functions of their arguments and the built-in keys; any
// thread may call them at once.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "devicelib/api/TLRecords.h"
#include "shared/bigint/uint256_t.h"

// The texts of a checked instruction, by index:
//   0 deposit address, 1 deposit memo or extra id, 2-7 further partner texts,
//   8 amount sent in base units of the sending currency, 9 amount received in
//   base units of the receiving currency, 10 further partner text, 11 the
//   partner's web domain name, 12 the destination multiplier in decimal.
inline constexpr size_t kExchangeInfoTextCount = 13;

// No record, or signature type 4 (none): true, and *texts (when given) empty.
// Otherwise true only when the partner's signature verified and the payload
// read; *texts then holds exactly kExchangeInfoTextCount texts (a field the
// payload lacks gives an empty text). On false *texts must not be used.
// sourceMultiplier: base units per coin of the currency sent.
bool DecodeExchangeInfo(const exchangeSigInfoS* info, const uint256_t& sourceMultiplier,
                        std::vector<std::string>* texts);

// Decimal digits only, at most 256 bits. The exchange texts and the chains'
// own decimal fields are read with it, so that bad text never reads as a zero
// amount and large text never wraps (as the uint256_t text constructor would).
bool ParseDecimalAmount(const std::string& text, uint256_t* value);

class Currency;
struct parsedTransactionS;

// The exchange rule of the account chains whose transaction pays one output:
// true without a record (or with signature type 4); otherwise the partner's
// signature must verify and the single output must pay the deposit address
// (texts[0], compared in the currency's normalised form) the amount sent
// (texts[8]) with the deposit memo (texts[1]).
bool CheckSingleOutputExchange(const Currency& currency, const exchangeSigInfoS* exchange,
                               const uint256_t& multiplier, const parsedTransactionS& parsed);

// The two steps of DecodeExchangeInfo, open to the tests and the fuzz target
// (a fuzzer cannot sign, so it reaches the payload reader only through here).
namespace ExchangeInfoDetail {

// The partner's signature over the payload under publicKey: compact ECDSA
// (r, s) over SHA-256 of the payload for Changelly and ChangeNow, Ed25519
// for ChangeHero. Only the first 64 bytes of signature are read; it must
// have them. A key of all zeros (an unconfigured build) verifies nothing.
bool VerifyPartnerSignature(uint32_t sigType, std::span<const uint8_t> publicKey,
                            std::span<const uint8_t> signature, std::span<const uint8_t> payload);

// The kExchangeInfoTextCount texts of a payload whose signature verified.
// False when the payload is not a protobuf message, when an amount does not
// fit in 256 bits, or when a ChangeHero amount is not a decimal number or has
// no multiplier to convert it with.
bool PayloadTexts(uint32_t sigType, const std::vector<uint8_t>& payload, const uint256_t& sourceMultiplier,
                  const uint256_t& destinationMultiplier, std::vector<std::string>* texts);

} // namespace ExchangeInfoDetail
