// SCALE compact integers, the chain-info payload, and the two written forms of
// a Polkadot extrinsic with the reader that takes both back.
//
// Every reader works on a cursor and an end pointer and compares a length
// with what remains before it reads or copies anything.
#include <algorithm>
#include <cstring>

#include "devicelib/currency/CurrencyPolkadot.h"

namespace {

constexpr uint8_t kSignedVersion = 0x84;    // extrinsic version 4, signed
constexpr uint8_t kAccountIdForm = 0x00;    // multi-address: the 32-byte account id
constexpr size_t kKeyLength = 32;
constexpr size_t kSignatureLength = 65;     // signature type and 64 bytes
constexpr uint32_t kMetadataHashVersion = 14; // above it the metadata-hash fields are present
// 0x84, 0x00, signer, signature, and one byte each of era, nonce and tip.
constexpr size_t kSignedMinimum = 2 + kKeyLength + kSignatureLength + 3;
// Spec version, transaction version, genesis hash and block hash.
constexpr size_t kVersionsAndHashes = 4 + 4 + 32 + 32;

size_t Remaining(const uint8_t* cursor, const uint8_t* end) { return cursor < end ? size_t(end - cursor) : 0; }

void AppendLe32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t ReadLe32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

bool HasMetadataHash(uint32_t transactionVersion) { return transactionVersion > kMetadataHashVersion; }

// The extension part shared by both forms: era, nonce, tip, extra bytes and
// the metadata-hash mode byte (disabled).
void AppendExtensions(std::vector<uint8_t>& out, const dotExtrinsicS& ex)
{
    out.push_back(static_cast<uint8_t>(ex.era));
    if (ex.era != 0)
        out.push_back(static_cast<uint8_t>(ex.era >> 8));
    PolkadotDetail::AppendCompact(out, uint256_t(ex.nonce));
    PolkadotDetail::AppendCompact(out, uint256_t(ex.tip));
    out.insert(out.end(), ex.extra.begin(), ex.extra.end());
    if (HasMetadataHash(ex.transactionVersion))
        out.push_back(0x00);
}

// A CBOR array of one-byte unsigned integers (each below 24) taken as bytes.
bool ReadByteList(const uint8_t** cursor, const uint8_t* end, std::vector<uint8_t>* out)
{
    const cbPairS head = TSTools::ParseCbor(cursor, end);
    if (head.type != 0x80 || head.value > Remaining(*cursor, end))
        return false;
    const uint8_t* p = *cursor;
    for (uint64_t i = 0; i < head.value; ++i)
        if (p[i] >= 24)
            return false;
    out->assign(p, p + head.value);
    *cursor = p + head.value;
    return true;
}

// Key 1 of the payload: function -> {0: call prefix, other: argument kinds}.
bool ReadCallTable(const uint8_t** cursor, const uint8_t* end, dotChainInfoS* info)
{
    const cbPairS table = TSTools::ParseCbor(cursor, end);
    if (table.type != 0xa0)
        return false;
    // The counts only bound the loops: every entry consumes bytes or fails.
    for (uint64_t i = 0; i < table.value; ++i) {
        const cbPairS function = TSTools::ParseCbor(cursor, end);
        if (function.type != 0x00 || function.value > 0xff)
            return false;
        const cbPairS entry = TSTools::ParseCbor(cursor, end);
        if (entry.type != 0xa0 || entry.value != 2)
            return false;
        std::pair<std::vector<uint8_t>, std::vector<uint8_t>> call;
        for (int j = 0; j < 2; ++j) {
            const cbPairS key = TSTools::ParseCbor(cursor, end);
            if (key.type != 0x00)
                return false;
            if (!ReadByteList(cursor, end, key.value == 0 ? &call.first : &call.second))
                return false;
        }
        info->calls[static_cast<uint8_t>(function.value)] = std::move(call);
    }
    return true;
}

// Key 0 of the payload; false ends the reading (what was read is kept).
bool ReadVersions(const uint8_t** cursor, const uint8_t* end, dotChainInfoS* info)
{
    const cbPairS map = TSTools::ParseCbor(cursor, end);
    if (map.type != 0xa0)
        return false;
    for (uint64_t i = 0; i < map.value; ++i) {
        const cbPairS key = TSTools::ParseCbor(cursor, end);
        const cbPairS value = TSTools::ParseCbor(cursor, end);
        if (key.type != 0x00 || value.type != 0x00)
            return false;
        if (key.value == 0 && value.value <= UINT32_MAX)
            info->transactionVersion = static_cast<uint32_t>(value.value);
        else if (key.value == 1 && value.value <= 0xff)
            info->secondNumber = static_cast<uint8_t>(value.value);
        else
            return false;
    }
    return true;
}

} // namespace

namespace PolkadotDetail {

void AppendCompact(std::vector<uint8_t>& out, const uint256_t& value)
{
    if (value < 64u) {
        out.push_back(static_cast<uint8_t>(static_cast<unsigned>(value) << 2));
    } else if (value <= 0x3fffu) {
        const unsigned v = static_cast<unsigned>(value) << 2 | 1u;
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    } else if (value < (1u << 30)) {
        AppendLe32(out, static_cast<uint32_t>(value) << 2 | 2u);
    } else {
        std::vector<uint8_t> bytes;
        for (uint256_t v = value; v; v >>= 8)
            bytes.push_back(static_cast<uint8_t>(static_cast<unsigned>(v & 0xffu)));
        out.push_back(static_cast<uint8_t>((bytes.size() - 4) << 2 | 3u));
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
}

size_t CompactLength(uint64_t value)
{
    if (value < 64)
        return 1;
    if (value <= 0x3fff)
        return 2;
    if (value < (1u << 30))
        return 4;
    size_t bytes = 0;
    for (uint64_t v = value; v; v >>= 8)
        ++bytes;
    return 1 + bytes;
}

bool ReadCompact(const uint8_t** cursor, const uint8_t* end, size_t maxBytes, bool exactBytes, uint256_t* value)
{
    const uint8_t* p = *cursor;
    if (p >= end)
        return false;
    const uint8_t head = *p;
    uint256_t v;
    switch (head & 3) {
    case 0:
        v = uint256_t(head >> 2);
        p += 1;
        break;
    case 1: {
        if (Remaining(p, end) < 2)
            return false;
        const unsigned raw = unsigned(p[0]) | unsigned(p[1]) << 8;
        if ((raw >> 2) < 64)
            return false;
        v = uint256_t(raw >> 2);
        p += 2;
        break;
    }
    case 2: {
        if (Remaining(p, end) < 4)
            return false;
        const uint32_t raw = ReadLe32(p);
        if ((raw >> 2) <= 0x3fff)
            return false;
        v = uint256_t(raw >> 2);
        p += 4;
        break;
    }
    default: {
        const size_t bytes = size_t(head >> 2) + 4;
        if (bytes > maxBytes || (exactBytes && bytes != maxBytes) || Remaining(p + 1, end) < bytes)
            return false;
        // The shortest form: no zero top byte, and a value that the four-byte
        // mode could not hold.
        if (p[bytes] == 0)
            return false;
        for (size_t i = bytes; i > 0; --i)
            v = (v << 8) | uint256_t(p[i]);
        if (v < (1u << 30))
            return false;
        p += 1 + bytes;
        break;
    }
    }
    *value = v;
    *cursor = p;
    return true;
}

dotChainInfoS ReadChainInfoPayload(const std::vector<uint8_t>& payload)
{
    const uint8_t* cursor = payload.data();
    const uint8_t* end = cursor + payload.size();
    dotChainInfoS info;
    const cbPairS map = TSTools::ParseCbor(&cursor, end);
    if (map.type != 0xa0 || map.value < 2)
        return {};
    for (uint64_t i = 0; i < map.value; ++i) {
        const cbPairS key = TSTools::ParseCbor(&cursor, end);
        if (key.type != 0x00)
            return info;
        if (key.value == 0) {
            if (!ReadVersions(&cursor, end, &info))
                return info;
        } else if (key.value == 1) {
            if (!ReadCallTable(&cursor, end, &info))
                return {};
        } else if (key.value == 2) {
            if (!ReadByteList(&cursor, end, &info.extra))
                return {};
        } else {
            return info;
        }
    }
    return info;
}

uint16_t MortalEra(uint32_t period, uint32_t blockNumber)
{
    if (period == 0)
        return 0;
    // Periods below 4 take the shortest mortal era. Above 4096 the chain
    // quantises the phase, so the era would begin at an earlier block than
    // the one whose hash the transaction carries; the longest unquantised
    // era is taken instead.
    period = std::clamp<uint32_t>(period, 4, 4096);
    unsigned k = 0;
    while ((2u << k) <= period)
        ++k;
    const uint32_t phase = blockNumber % (1u << k);
    return static_cast<uint16_t>((k - 1) + 16 * phase);
}

} // namespace PolkadotDetail

dotChainInfoS CurrencyPolkadot::ReadChainInfo(const std::vector<uint8_t>& blob)
{
    const std::vector<uint8_t> payload = TSTools::ParseSignedBlob(blob);
    if (payload.empty())
        return {};
    return PolkadotDetail::ReadChainInfoPayload(payload);
}

std::vector<uint8_t> CurrencyPolkadot::SerializeExtrinsic(dotExtrinsicS& ex)
{
    if (ex.call.empty())
        return {};
    std::vector<uint8_t> out;
    if (ex.signature.empty()) {
        PolkadotDetail::AppendCompact(out, uint256_t(ex.call.size()));
        out.insert(out.end(), ex.call.begin(), ex.call.end());
        AppendExtensions(out, ex);
        AppendLe32(out, ex.specVersion);
        AppendLe32(out, ex.transactionVersion);
        out.insert(out.end(), ex.genesisHash, ex.genesisHash + 32);
        out.insert(out.end(), ex.blockHash, ex.blockHash + 32);
        if (HasMetadataHash(ex.transactionVersion))
            out.push_back(0x00); // no metadata hash
    } else {
        if (ex.signature.size() != kSignatureLength || ex.signer.size() != kKeyLength)
            return {};
        std::vector<uint8_t> body{kSignedVersion, kAccountIdForm};
        body.insert(body.end(), ex.signer.begin(), ex.signer.end());
        body.insert(body.end(), ex.signature.begin(), ex.signature.end());
        AppendExtensions(body, ex);
        body.insert(body.end(), ex.call.begin(), ex.call.end());
        PolkadotDetail::AppendCompact(out, uint256_t(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    }
    ex.payloadLength = out.size();
    AppendLe32(out, PolkadotDetail::kBlobMarker);
    PolkadotDetail::AppendCompact(out, uint256_t(ex.chainInfo.size()));
    out.insert(out.end(), ex.chainInfo.begin(), ex.chainInfo.end());
    return out;
}

bool CurrencyPolkadot::ReadExtrinsic(const uint8_t* data, size_t length, bool isSigned, const dotChainInfoS& chainInfo,
                                     dotExtrinsicS* out)
{
    if (!data || !out)
        return false;
    const uint8_t* p = data;
    const uint8_t* const end = data + length;
    dotExtrinsicS ex;

    uint256_t itemLength;
    if (!PolkadotDetail::ReadCompact(&p, end, 4, true, &itemLength))
        return false;
    // The item must end before the data does.
    if (itemLength >= uint256_t(Remaining(p, end)))
        return false;
    const uint8_t* const itemEnd = p + static_cast<size_t>(itemLength);
    const uint8_t* limit = end;

    if (isSigned) {
        if (size_t(itemEnd - p) < kSignedMinimum || p[0] != kSignedVersion || p[1] != kAccountIdForm)
            return false;
        ex.signer.assign(p + 2, p + 2 + kKeyLength);
        ex.signature.assign(p + 2 + kKeyLength, p + 2 + kKeyLength + kSignatureLength);
        p += 2 + kKeyLength + kSignatureLength;
        limit = itemEnd;
    } else {
        ex.call.assign(p, itemEnd);
        p = itemEnd;
        if (Remaining(p, end) < 3)
            return false;
    }

    if (p >= limit)
        return false;
    ex.era = *p++;
    if (ex.era != 0) {
        if (p >= limit)
            return false;
        ex.era = static_cast<uint16_t>(ex.era | (*p++ << 8));
    }
    uint256_t nonce, tip;
    if (!PolkadotDetail::ReadCompact(&p, limit, 8, false, &nonce)
        || !PolkadotDetail::ReadCompact(&p, limit, 8, false, &tip))
        return false;
    ex.nonce = static_cast<uint64_t>(nonce);
    ex.tip = static_cast<uint64_t>(tip);

    // The extension layout is the chain information's, byte for byte.
    const size_t extraLength = chainInfo.extra.size();
    if (Remaining(p, limit) < extraLength || !std::equal(chainInfo.extra.begin(), chainInfo.extra.end(), p))
        return false;
    ex.extra = chainInfo.extra;
    p += extraLength;
    const bool metadataHash = HasMetadataHash(chainInfo.transactionVersion);
    if (metadataHash) {
        if (p >= limit || *p != 0x00)
            return false;
        ++p;
    }

    if (isSigned) {
        if (p >= itemEnd)
            return false;
        ex.call.assign(p, itemEnd);
        ex.transactionVersion = chainInfo.transactionVersion;
        p = itemEnd;
    } else {
        if (Remaining(p, end) < kVersionsAndHashes)
            return false;
        ex.specVersion = ReadLe32(p);
        ex.transactionVersion = ReadLe32(p + 4);
        std::memcpy(ex.genesisHash, p + 8, 32);
        std::memcpy(ex.blockHash, p + 40, 32);
        p += kVersionsAndHashes;
        // Another transaction version would call for another layout.
        if (ex.transactionVersion != chainInfo.transactionVersion)
            return false;
        if (metadataHash) {
            if (p >= end || *p != 0x00)
                return false;
            ++p;
        }
    }

    ex.payloadLength = static_cast<uint64_t>(p - data);
    if (Remaining(p, end) >= 5 && ReadLe32(p) == PolkadotDetail::kBlobMarker) {
        p += 4;
        uint256_t blobLength;
        if (!PolkadotDetail::ReadCompact(&p, end, 4, true, &blobLength) || blobLength > uint256_t(Remaining(p, end)))
            return false;
        ex.chainInfo.assign(p, p + static_cast<size_t>(blobLength));
    }
    *out = std::move(ex);
    return true;
}
