// Signed blobs of the maker's service: a CBOR map {0: payload, 1: signature}
// whose signature is ECDSA over secp256k1 of the payload's Keccak-256 digest.
#include "shared/tools/TSTools.h"

#include <secp256k1.h>

#include "config/MakerConfig.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSToolsInternal.h"

// Generated from the maker configuration; the placeholder of an unconfigured
// build is all zeros, which is no valid key and so verifies nothing.
constinit const uint8_t TSTools::serverBlobsPubkey[33] = {MAKER_SERVER_BLOBS_PUBKEY_BYTES};

namespace {

constexpr size_t kSignatureLength = 65; // r, s, and a recovery byte that is not read

bool IsUnsigned(const cbPairS& head, uint64_t value) { return head.type == 0x00 && head.value == value; }

} // namespace

bool TSTools::VerifySecp256k1(const uint8_t* publicKey, size_t publicKeyLength, const uint8_t digest[32],
                              const uint8_t compact[64])
{
    // The context lives only for this call, so nothing is shared between
    // threads.
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_VERIFY);
    if (!ctx)
        return false;
    secp256k1_pubkey key;
    secp256k1_ecdsa_signature sig;
    bool ok = secp256k1_ec_pubkey_parse(ctx, &key, publicKey, publicKeyLength) == 1
        && secp256k1_ecdsa_signature_parse_compact(ctx, &sig, compact) == 1;
    if (ok) {
        secp256k1_ecdsa_signature_normalize(ctx, &sig, &sig);
        ok = secp256k1_ecdsa_verify(ctx, &sig, digest, &key) == 1;
    }
    secp256k1_context_destroy(ctx);
    return ok;
}

std::vector<uint8_t> TSTools::ParseSignedBlob(const std::vector<uint8_t>& blob)
{
    const unsigned char* cursor = blob.data();
    const unsigned char* end = cursor + blob.size();

    const cbPairS map = TSTools::ParseCbor(&cursor, end);
    if (map.type != 0xa0 || map.value != 2)
        return {};
    if (!IsUnsigned(ParseCbor(&cursor, end), 0))
        return {};
    const cbPairS payloadHead = TSTools::ParseCbor(&cursor, end);
    if (payloadHead.type != 0x40 || payloadHead.value > static_cast<uint64_t>(end - cursor))
        return {};
    std::vector<uint8_t> payload(cursor, cursor + payloadHead.value);
    cursor += payloadHead.value;

    if (!IsUnsigned(ParseCbor(&cursor, end), 1))
        return {};
    const cbPairS signatureHead = TSTools::ParseCbor(&cursor, end);
    if (signatureHead.type != 0x40 || signatureHead.value != kSignatureLength
        || static_cast<uint64_t>(end - cursor) < kSignatureLength)
        return {};

    uint8_t digest[32];
    TSHash::Keccak256(payload.data(), payload.size(), digest);
    if (!VerifySecp256k1(serverBlobsPubkey, sizeof serverBlobsPubkey, digest, cursor))
        return {};
    return payload;
}

bool TSTools::DecodeBlob(const std::vector<uint8_t>& blob, signedBlobS* out)
{
    if (!out)
        return false;
    const std::vector<uint8_t> payload = ParseSignedBlob(blob);
    if (payload.empty())
        return false;
    return TSToolsInternal::DecodeBlobPayload(payload, out);
}

bool TSToolsInternal::DecodeBlobPayload(const std::vector<uint8_t>& payload, signedBlobS* out)
{
    const unsigned char* cursor = payload.data();
    const unsigned char* end = cursor + payload.size();

    const cbPairS map = TSTools::ParseCbor(&cursor, end);
    if (map.type != 0xa0)
        return false;
    // The count is only a loop bound: every entry consumes bytes or fails.
    for (uint64_t i = 0; i < map.value; ++i) {
        const cbPairS key = TSTools::ParseCbor(&cursor, end);
        if (key.type != 0x00)
            return false;
        switch (key.value) {
        case 8:
        case 9:
        case 11: {
            std::vector<uint8_t>& field = key.value == 8 ? out->tokenId : key.value == 9 ? out->tokenName : out->extraBytes;
            if (!TSTools::CborDataArray(&cursor, end, &field))
                return false;
            break;
        }
        case 10:
        case 12: {
            const cbPairS value = TSTools::ParseCbor(&cursor, end);
            if (value.type != 0x00)
                return false;
            (key.value == 10 ? out->decimals : out->kind) = static_cast<uint32_t>(value.value);
            break;
        }
        default:
            return false;
        }
    }
    return true;
}
