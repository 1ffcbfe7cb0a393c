#pragma once
// The test device's side of Ethereum: RLP written and split with its own code
// (Yellow Paper, appendix B), not the library's, and the secp256k1 key it
// signs with. The currency tests and the host program both stand in for the
// device with these, so this stays free of gtest and of the library's classes:
// the host program links only the built library and the foundation.

#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "shared/hash/Hashes.h"

namespace evmsigning {

using Bytes = std::vector<uint8_t>;

// Encodings are written as their parts one after the other.
inline Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// --- RLP ----------------------------------------------------------------------

inline Bytes RlpHeader(uint8_t base, size_t n)
{
    if (n <= 55)
        return {static_cast<uint8_t>(base + n)};
    Bytes length;
    for (size_t rest = n; rest; rest >>= 8)
        length.insert(length.begin(), static_cast<uint8_t>(rest));
    return Cat({{static_cast<uint8_t>(base + 55 + length.size())}, length});
}

inline Bytes RlpString(Bytes b)
{
    while (!b.empty() && b[0] == 0) // the device writes numbers minimally
        b.erase(b.begin());
    if (b.size() == 1 && b[0] < 0x80)
        return b;
    return Cat({RlpHeader(0x80, b.size()), b});
}

inline Bytes RlpNumber(uint64_t v)
{
    Bytes b;
    for (; v; v >>= 8)
        b.insert(b.begin(), static_cast<uint8_t>(v));
    return RlpString(b);
}

// The raw encoded items of the RLP list at `at` (behind a typed transaction's
// type byte, or 0); `end` gets the offset behind the list. Empty, rather than
// a read past the buffer, when there is no whole list there: the host program
// has no test framework to catch a throw.
inline std::vector<Bytes> RlpItems(const Bytes& data, size_t at, size_t* end)
{
    auto length = [&](size_t& p, uint8_t head, uint8_t shortBase, uint8_t longBase) -> size_t {
        if (head <= longBase)
            return head - shortBase;
        size_t n = 0;
        for (int i = 0; i < head - longBase && p < data.size(); ++i)
            n = (n << 8) | data[p++];
        return n;
    };
    *end = 0;
    if (data.size() <= at || data[at] < 0xC0)
        return {};
    size_t p = at + 1;
    const size_t listLength = length(p, data[at], 0xC0, 0xF7);
    const size_t listEnd = p + listLength;
    std::vector<Bytes> items;
    while (p < listEnd && p < data.size()) {
        const size_t start = p;
        const uint8_t h = data[p++];
        size_t n = 0;
        if (h >= 0xC0)
            n = length(p, h, 0xC0, 0xF7);
        else if (h >= 0x80)
            n = length(p, h, 0x80, 0xB7);
        p += n;
        if (p > data.size())
            return {};
        items.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(start), data.begin() + static_cast<std::ptrdiff_t>(p));
    }
    *end = listEnd;
    return items;
}

// --- secp256k1 ----------------------------------------------------------------

// The simulated Ethereum device's key: EIP-155's example key, 0x46 repeated.
inline const Bytes& DeviceKey()
{
    static const Bytes key(32, 0x46);
    return key;
}

// `key`'s recoverable signature over `digest`, as compact r || s (64 bytes)
// and the recovery id. Returns libsecp256k1's answer (1: signed) so that a
// caller with a test framework can check it; on a refusal `compact` and
// `recid` stay as they were.
inline int SignDigestWith(const uint8_t* key, const uint8_t digest[32], uint8_t compact[64], int* recid)
{
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    secp256k1_ecdsa_recoverable_signature sig;
    const int result = secp256k1_ecdsa_sign_recoverable(ctx, &sig, digest, key, nullptr, nullptr);
    if (result == 1)
        secp256k1_ecdsa_recoverable_signature_serialize_compact(ctx, compact, recid, &sig);
    secp256k1_context_destroy(ctx);
    return result;
}

// Compact r || s and the recovery id of the device key's signature over `digest`.
inline Bytes SignDigest(const uint8_t digest[32], int* recid)
{
    Bytes compact(64);
    SignDigestWith(DeviceKey().data(), digest, compact.data(), recid);
    return compact;
}

// The address (20 bytes) of the key that made an r, s signature with the
// recovery id (y parity) `parity` over `digest`; empty when none did.
inline Bytes RecoverAddress(const uint8_t digest[32], const Bytes& r, const Bytes& s, int parity)
{
    if (r.size() > 32 || s.size() > 32)
        return {};
    Bytes compact(64, 0);
    std::copy(r.begin(), r.end(), compact.begin() + static_cast<std::ptrdiff_t>(32 - r.size()));
    std::copy(s.begin(), s.end(), compact.begin() + static_cast<std::ptrdiff_t>(64 - s.size()));
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_VERIFY);
    secp256k1_ecdsa_recoverable_signature sig;
    secp256k1_pubkey key;
    Bytes address;
    if (secp256k1_ecdsa_recoverable_signature_parse_compact(ctx, &sig, compact.data(), parity) == 1
        && secp256k1_ecdsa_recover(ctx, &key, &sig, digest) == 1) {
        uint8_t raw[65];
        size_t rawLength = sizeof raw;
        secp256k1_ec_pubkey_serialize(ctx, raw, &rawLength, &key, SECP256K1_EC_UNCOMPRESSED);
        uint8_t hash[32];
        TSHash::Keccak256(raw + 1, 64, hash);
        address.assign(hash + 12, hash + 32);
    }
    secp256k1_context_destroy(ctx);
    return address;
}

} // namespace evmsigning
