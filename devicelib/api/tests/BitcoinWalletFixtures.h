#pragma once
// The Bitcoin-family wallet the send tests spend from, and the small wire
// format they write and read transactions with, so their checks never go
// through the library's own reader.
//
// The wallet key is the Bitcoin wiki's example of "Technical background of
// version 1 Bitcoin addresses": public key 0250863a...2352, HASH160
// f54a5851...6e31, 1PMycacnJaSqwwJqjawXBErnLsZ7RkXUAs. Its nested-segwit
// (BIP 141 in BIP 16) and BIP 173 forms, and those of Litecoin, come from
// devicelib/api/tests/data/coin_selection_addresses.py.
//
// The host program includes this too: it links only the built library, the
// foundation and the simulator, so nothing here may need more than shared/
// (the API records are named, never included).

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

struct transactionOutputS;

namespace btcwallet {

using Bytes = std::vector<uint8_t>;

// --- The wallet's key and its addresses --------------------------------------

inline const Bytes kPublicKey =
    TSTools::DecodeHex("0250863ad64a87ae8a2fe83c1af1a8403cb53f53e486d8511dad8a04887e5b2352");
inline const Bytes kKeyHash = TSTools::DecodeHex("f54a5851e9372b87810a8e60cdd2e7cfd80b6e31");
inline const std::string kSource = "1PMycacnJaSqwwJqjawXBErnLsZ7RkXUAs";
inline const std::string kNested = "3BxwGNjvG4CP14tAZodgYyZ7UTjruYDyAM";
inline const std::string kNative = "bc1q7499s50fxu4c0qg23esvm5h8elvqkm33r2tdza";
inline const std::string kLtcSource = "LhavsnvcPEguCjzzuivpTFvYZ5vPWWHpbx";
inline const std::string kLtcNative = "ltc1q7499s50fxu4c0qg23esvm5h8elvqkm338k3f6d";
// The key hash with every byte inverted: someone else's P2PKH address.
inline const std::string kRecipient = "1ydNXgWQc22sVqFHqPoJtR1HdhqKPW28x";

// --- Text and the API's records ------------------------------------------------

inline std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

inline std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A text field of a record: cut to fit, zero-terminated, the rest zeroed.
template <size_t N>
void SetText(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// One recipient of `amount` base units. A template only so that this header
// needs no API header: the record is complete wherever it is called.
template <class Record = transactionOutputS>
Record Output(const std::string& address, uint64_t amount)
{
    Record output{};
    SetText(output.address, address);
    output.amount[0] = amount;
    return output;
}

// --- The Bitcoin wire format ------------------------------------------------

struct TxInput {
    Bytes previousId; // 32 bytes, internal order
    uint32_t index = 0;
    Bytes script;
    uint32_t sequence = 0xFFFFFFFF;
    std::vector<Bytes> witness;
};
struct TxOutput {
    uint64_t amount = 0;
    Bytes script;
};
struct Tx {
    uint32_t version = 1;
    std::vector<TxInput> inputs;
    std::vector<TxOutput> outputs;
    uint32_t lockTime = 0;
    size_t length = 0; // bytes read
};

inline void PutU32(Bytes* out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void PutU64(Bytes* out, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void PutCompact(Bytes* out, uint64_t n)
{
    if (n < 0xFD) {
        out->push_back(static_cast<uint8_t>(n));
    } else {
        out->push_back(0xFD);
        out->push_back(static_cast<uint8_t>(n));
        out->push_back(static_cast<uint8_t>(n >> 8));
    }
}
// A compact length, then the bytes: scripts, pushes and witness items.
inline void PutScript(Bytes* out, const Bytes& s)
{
    PutCompact(out, s.size());
    out->insert(out->end(), s.begin(), s.end());
}

// The serialisation; with segwit the marker, flag and witnesses are written.
inline Bytes Serialize(const Tx& tx, bool segwit)
{
    Bytes out;
    PutU32(&out, tx.version);
    if (segwit)
        out.insert(out.end(), {0x00, 0x01});
    PutCompact(&out, tx.inputs.size());
    for (const TxInput& in : tx.inputs) {
        out.insert(out.end(), in.previousId.begin(), in.previousId.end());
        PutU32(&out, in.index);
        PutScript(&out, in.script);
        PutU32(&out, in.sequence);
    }
    PutCompact(&out, tx.outputs.size());
    for (const TxOutput& o : tx.outputs) {
        PutU64(&out, o.amount);
        PutScript(&out, o.script);
    }
    if (segwit) {
        for (const TxInput& in : tx.inputs) {
            PutCompact(&out, in.witness.size());
            for (const Bytes& item : in.witness)
                PutScript(&out, item);
        }
    }
    PutU32(&out, tx.lockTime);
    return out;
}

// Reads little-endian fields; running past the end clears `ok` instead of
// throwing, so a scenario can report a short buffer as a failed check.
struct WireReader {
    const Bytes& data;
    size_t at = 0;
    bool ok = true;
    uint64_t Le(int bytes)
    {
        if (at + bytes > data.size()) {
            ok = false;
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= static_cast<uint64_t>(data[at + i]) << (8 * i);
        at += bytes;
        return v;
    }
    uint64_t Compact()
    {
        const uint64_t first = Le(1);
        return first == 0xFD ? Le(2) : first == 0xFE ? Le(4) : first == 0xFF ? Le(8) : first;
    }
    Bytes Take(uint64_t n)
    {
        if (at + n > data.size()) {
            ok = false;
            return {};
        }
        Bytes out(data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        return out;
    }
};

// One transaction from `r`; a marker 00 01 after the version reads witnesses.
inline Tx ReadTx(WireReader& r)
{
    const size_t start = r.at;
    Tx tx;
    tx.version = static_cast<uint32_t>(r.Le(4));
    uint64_t inputs = r.Compact();
    bool witness = false;
    if (inputs == 0) {
        witness = r.Le(1) == 1;
        inputs = r.Compact();
    }
    for (uint64_t i = 0; i < inputs && r.ok; ++i) {
        TxInput in;
        in.previousId = r.Take(32);
        in.index = static_cast<uint32_t>(r.Le(4));
        in.script = r.Take(r.Compact());
        in.sequence = static_cast<uint32_t>(r.Le(4));
        tx.inputs.push_back(in);
    }
    const uint64_t outputs = r.Compact();
    for (uint64_t i = 0; i < outputs && r.ok; ++i) {
        TxOutput o;
        o.amount = r.Le(8);
        o.script = r.Take(r.Compact());
        tx.outputs.push_back(o);
    }
    if (witness)
        for (TxInput& in : tx.inputs) {
            const uint64_t items = r.Compact();
            for (uint64_t k = 0; k < items && r.ok; ++k)
                in.witness.push_back(r.Take(r.Compact()));
        }
    tx.lockTime = static_cast<uint32_t>(r.Le(4));
    tx.length = r.at - start;
    return tx;
}

// The transaction of a buffer, unsigned or signed. With the previous
// transactions asked for, the builder puts them in front (FEED0001 header,
// then a count and each transaction behind a 4-byte field): `bodyAt` gets
// where the body starts, `previous` the transactions in front. A buffer cut
// short gives a transaction without inputs and outputs.
inline Tx ReadBody(const Bytes& data, size_t* bodyAt = nullptr, std::vector<Tx>* previous = nullptr)
{
    WireReader r{data};
    if (data.size() >= 12 && r.Le(4) == 0xFEED0001) {
        r.Le(4);
        const uint64_t count = r.Le(4);
        for (uint64_t i = 0; i < count && r.ok; ++i) {
            r.Le(4);
            const Tx tx = ReadTx(r);
            if (previous)
                previous->push_back(tx);
        }
    } else {
        r.at = 0;
    }
    if (bodyAt)
        *bodyAt = r.at;
    Tx tx = ReadTx(r);
    if (!r.ok)
        tx.inputs.clear(), tx.outputs.clear(), tx.length = 0;
    return tx;
}

// Double SHA-256 of the serialisation without witness data, in display
// order and upper case, as the library shows ids.
inline std::string DisplayId(const Tx& tx)
{
    Bytes id = TSHash::Sha256(TSHash::Sha256(Serialize(tx, false)));
    std::reverse(id.begin(), id.end());
    return TSTools::MakeHex(id, false);
}

inline Bytes P2pkh(const Bytes& hash)
{
    Bytes script = {0x76, 0xA9, 0x14};
    script.insert(script.end(), hash.begin(), hash.end());
    script.insert(script.end(), {0x88, 0xAC});
    return script;
}

// A DER-shaped signature of 71 bytes (SEQUENCE of two INTEGERs, r with its
// leading zero) and the signature-hash type byte behind it.
inline Bytes DummySignature(uint8_t hashType = 0x01)
{
    Bytes sig = {0x30, 0x45, 0x02, 0x21, 0x00};
    sig.insert(sig.end(), 32, 0x81);
    sig.insert(sig.end(), {0x02, 0x20});
    sig.insert(sig.end(), 32, 0x22);
    sig.push_back(hashType);
    return sig;
}

} // namespace btcwallet
