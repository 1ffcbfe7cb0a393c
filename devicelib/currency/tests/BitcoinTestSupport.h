#pragma once
// Helpers of the Bitcoin-family tests: fixture files, coins by name, the
// transaction writer and reader of BitcoinWalletFixtures.h and a stand-in
// for the device, which turns the unsigned buffer into a signed transaction
// the way the device does (signature scripts and witnesses with a dummy
// DER-shaped signature and the public key).

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "devicelib/api/tests/BitcoinWalletFixtures.h"
#include "devicelib/currency/CurrencyBitCoin.h"
#include "devicelib/currency/CurrencyBitCoinCash.h"
#include "devicelib/currency/CurrencyDash.h"
#include "devicelib/currency/CurrencyDogeCoin.h"
#include "devicelib/currency/CurrencyGroestlCoin.h"
#include "devicelib/currency/CurrencyLiteCoin.h"
#include "shared/hash/Hashes.h"

namespace btctest {

using Bytes = std::vector<uint8_t>;

// The transaction writer and reader are the ones the send tests of the
// exports use, so both read a buffer the same way; named here unqualified.
using btcwallet::DisplayId;
using btcwallet::DummySignature;
using btcwallet::PutScript;
using btcwallet::PutU32;
using btcwallet::ReadBody;
using btcwallet::Serialize;
using btcwallet::Tx;
using btcwallet::TxInput;
using btcwallet::Upper;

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

inline uint32_t GetU32(const Bytes& b, size_t at)
{
    return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | static_cast<uint32_t>(b.at(at + 3)) << 24;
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
