#pragma once
// Helpers of the Bitcoin-family tests: fixture files, coins by name, a small
// transaction writer and a stand-in for the device, which turns the unsigned
// buffer into a signed transaction the way the device does (signature scripts
// and witnesses with a dummy DER-shaped signature and the public key).

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "devicelib/currency/CurrencyBitCoin.h"
#include "devicelib/currency/CurrencyBitCoinCash.h"
#include "devicelib/currency/CurrencyDash.h"
#include "devicelib/currency/CurrencyDogeCoin.h"
#include "devicelib/currency/CurrencyGroestlCoin.h"
#include "devicelib/currency/CurrencyLiteCoin.h"
#include "shared/hash/Hashes.h"

namespace btctest {

using Bytes = std::vector<uint8_t>;

inline Bytes FromHex(const std::string& hex)
{
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

inline std::string ToHex(const uint8_t* data, size_t n)
{
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += digits[data[i] >> 4];
        s += digits[data[i] & 15];
    }
    return s;
}
inline std::string ToHex(const Bytes& b) { return ToHex(b.data(), b.size()); }

inline std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Whitespace-separated fields of every line of a fixture in tests/data.
inline std::vector<std::vector<std::string>> ReadFixture(const std::string& name)
{
    std::ifstream in("data/" + name);
    if (!in)
        throw std::runtime_error("missing fixture data/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<std::string> row;
        for (std::string f; fields >> f;)
            row.push_back(f);
        if (!row.empty())
            rows.push_back(row);
    }
    return rows;
}

inline std::unique_ptr<CurrencyBitCoin> MakeCoin(const std::string& coin, bool test = false)
{
    if (coin == "BTC")
        return std::make_unique<CurrencyBitCoin>(test, coin);
    if (coin == "BCH")
        return std::make_unique<CurrencyBitCoinCash>(test, coin);
    if (coin == "LTC")
        return std::make_unique<CurrencyLiteCoin>(test, coin);
    if (coin == "DASH")
        return std::make_unique<CurrencyDash>(test, coin);
    if (coin == "DOGE")
        return std::make_unique<CurrencyDogeCoin>(test, coin);
    if (coin == "GRS")
        return std::make_unique<CurrencyGroestlCoin>(test, coin);
    throw std::runtime_error("unknown coin " + coin);
}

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
inline void PutScript(Bytes* out, const Bytes& s)
{
    PutCompact(out, s.size());
    out->insert(out->end(), s.begin(), s.end());
}
inline uint32_t GetU32(const Bytes& b, size_t at)
{
    return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | static_cast<uint32_t>(b.at(at + 3)) << 24;
}
inline uint64_t GetCompact(const Bytes& b, size_t* at)
{
    const uint8_t first = b.at((*at)++);
    if (first < 0xFD)
        return first;
    const uint64_t v = b.at(*at) | b.at(*at + 1) << 8;
    *at += 2;
    return v;
}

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
};

// The serialisation; with segwit the marker, flag and witnesses are written.
inline Bytes Serialize(const Tx& tx, bool segwit)
{
    Bytes out;
    PutU32(&out, tx.version);
    if (segwit) {
        out.push_back(0x00);
        out.push_back(0x01);
    }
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

// Double SHA-256 of the serialisation without witness data, in display order.
inline std::string DisplayId(const Tx& tx)
{
    const Bytes stripped = Serialize(tx, false);
    uint8_t first[32];
    uint8_t second[32];
    TSHash::Sha256(stripped.data(), stripped.size(), first);
    TSHash::Sha256(first, 32, second);
    std::string hex;
    for (int i = 31; i >= 0; --i)
        hex += ToHex(second + i, 1);
    for (char& c : hex)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hex;
}

// Reads the body of an unsigned buffer (after any prefix of previous
// transactions): returns the transaction and where the body starts.
inline Tx ReadBody(const Bytes& data, size_t* bodyAt = nullptr)
{
    size_t at = 0;
    auto readTx = [&data](size_t* p) {
        Tx tx;
        tx.version = GetU32(data, *p);
        *p += 4;
        uint64_t n = GetCompact(data, p);
        bool segwit = false;
        if (n == 0) {
            segwit = true;
            ++*p;
            n = GetCompact(data, p);
        }
        for (uint64_t i = 0; i < n; ++i) {
            TxInput in;
            in.previousId.assign(data.begin() + *p, data.begin() + *p + 32);
            in.index = GetU32(data, *p + 32);
            *p += 36;
            const uint64_t len = GetCompact(data, p);
            in.script.assign(data.begin() + *p, data.begin() + *p + len);
            *p += len;
            in.sequence = GetU32(data, *p);
            *p += 4;
            tx.inputs.push_back(in);
        }
        const uint64_t outs = GetCompact(data, p);
        for (uint64_t i = 0; i < outs; ++i) {
            TxOutput o;
            o.amount = GetU32(data, *p) | static_cast<uint64_t>(GetU32(data, *p + 4)) << 32;
            *p += 8;
            const uint64_t len = GetCompact(data, p);
            o.script.assign(data.begin() + *p, data.begin() + *p + len);
            *p += len;
            tx.outputs.push_back(o);
        }
        if (segwit) {
            for (uint64_t i = 0; i < n; ++i) {
                const uint64_t items = GetCompact(data, p);
                for (uint64_t k = 0; k < items; ++k)
                    *p += GetCompact(data, p);
            }
        }
        tx.lockTime = GetU32(data, *p);
        *p += 4;
        return tx;
    };
    if (GetU32(data, 0) == 0xFEED0001) {
        const uint32_t count = GetU32(data, 8);
        at = 12;
        for (uint32_t i = 0; i < count; ++i) {
            at += 4;
            readTx(&at);
        }
    }
    if (bodyAt)
        *bodyAt = at;
    return readTx(&at);
}

// A DER-shaped signature of 71 bytes (SEQUENCE of two INTEGERs, r with its
// leading zero) and the signature-hash type byte behind it.
inline Bytes DummySignature(uint8_t hashType)
{
    Bytes sig = {0x30, 0x45, 0x02, 0x21, 0x00};
    sig.insert(sig.end(), 32, 0x81);
    sig.insert(sig.end(), {0x02, 0x20});
    sig.insert(sig.end(), 32, 0x22);
    sig.push_back(hashType);
    return sig;
}

// What the device returns for an unsigned buffer whose inputs spend coins of
// the given kinds (2 P2PKH, 3 nested segwit, 4 native segwit).
inline Tx SignLikeDevice(const Bytes& unsignedData, const std::vector<uint8_t>& kinds, const Bytes& publicKey,
                         uint8_t hashType = 1)
{
    Tx tx = ReadBody(unsignedData);
    const Bytes sig = DummySignature(hashType);
    for (size_t i = 0; i < tx.inputs.size(); ++i) {
        TxInput& in = tx.inputs[i];
        const Bytes unsignedScript = in.script;
        in.script.clear();
        switch (kinds.at(i)) {
        case 2: // <sig> <pubkey>
            PutScript(&in.script, sig);
            PutScript(&in.script, publicKey);
            break;
        case 3: // a push of the redeem script 0x00 0x14 <key hash>; witness <sig> <pubkey>
            PutScript(&in.script, unsignedScript);
            in.witness = {sig, publicKey};
            break;
        case 4: // empty script; witness <sig> <pubkey>
            in.witness = {sig, publicKey};
            break;
        default:
            throw std::runtime_error("kind the device cannot sign");
        }
    }
    return tx;
}

inline bool HasWitness(const Tx& tx)
{
    for (const TxInput& in : tx.inputs) {
        if (!in.witness.empty())
            return true;
    }
    return false;
}

} // namespace btctest
