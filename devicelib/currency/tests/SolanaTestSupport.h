#pragma once
// Helpers of the Solana tests: the python-made fixtures of
// data/solana_vectors.txt, build requests, and a stand-in for the device,
// which signs the message of an unsigned buffer with Ed25519 (RFC 8032,
// section 5.1.6) and answers the signed form: the signature count, the
// signature, the message and the wallet's records, in the room the 65 zero
// bytes left.

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "devicelib/currency/CurrencySolana.h"
#include "shared/ed25519/Ed25519Point.h"
#include "shared/ed25519/Ed25519Scalar.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace soltest {

using Bytes = std::vector<uint8_t>;

inline Bytes FromHex(const std::string& hex) { return TSTools::DecodeHex(hex); }
inline std::string ToHex(const Bytes& b) { return TSTools::MakeHex(b, true); }
inline Bytes From58(const std::string& text)
{
    Bytes out;
    if (!TSTools::DecodeBase58(text, &out, B58_bitcoin))
        throw std::runtime_error("bad Base58 in a fixture: " + text);
    return out;
}
inline std::string To58(const Bytes& b) { return TSTools::EncodeBase58(b, B58_bitcoin); }

struct AtaRow {
    std::string wallet, mint, account;
    int bump = 0;
};

// data/solana_vectors.txt, read once.
struct Vectors {
    std::vector<std::pair<uint64_t, Bytes>> shortvec;
    std::vector<std::pair<Bytes, bool>> curve;
    std::map<std::string, std::string> keys; // Base58 texts (sourceSeed: hex)
    std::vector<AtaRow> ata;
    std::map<std::string, Bytes> blobs;
    std::map<std::string, Bytes> tx;

    static const Vectors& Get()
    {
        static const Vectors v = Load();
        return v;
    }
    const std::string& Key(const std::string& name) const { return keys.at(name); }
    const Bytes& Tx(const std::string& name) const { return tx.at(name); }
    const Bytes& Blob(const std::string& name) const { return blobs.at(name); }

private:
    static Vectors Load()
    {
        std::ifstream in("data/solana_vectors.txt");
        if (!in)
            throw std::runtime_error("missing fixture data/solana_vectors.txt");
        Vectors v;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream f(line);
            std::string kind, a, b, c, d;
            f >> kind >> a >> b >> c >> d;
            if (kind == "shortvec")
                v.shortvec.emplace_back(std::stoull(a), FromHex(b));
            else if (kind == "curve")
                v.curve.emplace_back(FromHex(a), b == "1");
            else if (kind == "key")
                v.keys[a] = b;
            else if (kind == "ata")
                v.ata.push_back({a, b, c, std::stoi(d)});
            else if (kind == "blob")
                v.blobs[a] = FromHex(b);
            else if (kind == "tx")
                v.tx[a] = FromHex(b);
        }
        return v;
    }
};

// RFC 8032, section 5.1.6, over the library's own curve arithmetic: the
// signatures are compared with python3-cryptography's in the fixtures.
inline Bytes Ed25519Sign(const Bytes& seed, const uint8_t* message, size_t length)
{
    uint8_t h[64];
    TSHash::Sha512(seed.data(), seed.size(), h);
    h[0] &= 248;
    h[31] &= 127;
    h[31] |= 64;
    ge_p3 A;
    ge_scalarmult_base(&A, h);
    uint8_t publicKey[32];
    ge_p3_tobytes(publicKey, &A);

    uint8_t r[64];
    {
        TSHash::Sha512Context ctx;
        ctx.update(h + 32, 32);
        ctx.update(message, length);
        ctx.finish(r);
    }
    sc_reduce(r);
    ge_p3 R;
    ge_scalarmult_base(&R, r);
    Bytes signature(64);
    ge_p3_tobytes(signature.data(), &R);

    uint8_t k[64];
    {
        TSHash::Sha512Context ctx;
        ctx.update(signature.data(), 32);
        ctx.update(publicKey, 32);
        ctx.update(message, length);
        ctx.finish(k);
    }
    sc_reduce(k);
    sc_muladd(signature.data() + 32, k, h, r);
    return signature;
}

// The device: the unsigned buffer ends in 65 zero bytes of room; the signed
// answer fills it with the count byte and the signature in front of the
// message and the records. messageLength comes from the caller's own reading
// of the buffer.
inline Bytes DeviceSign(const Bytes& seed, const Bytes& unsignedData, size_t messageLength)
{
    if (unsignedData.size() < 65 + messageLength)
        throw std::runtime_error("no room for the signature");
    const Bytes signature = Ed25519Sign(seed, unsignedData.data(), messageLength);
    Bytes out{1};
    out.insert(out.end(), signature.begin(), signature.end());
    out.insert(out.end(), unsignedData.begin(), unsignedData.end() - 65);
    return out;
}

// A Solana build request; the pointers refer to the caller's lists.
inline generateTransactionParameters Request(uint8_t kind, const std::string& destination, uint64_t amount,
                                             const Bytes& mint, const Bytes& blockhash, uint8_t create = 0)
{
    generateTransactionParameters request{};
    solanaParametersS& p = request.solana;
    std::strncpy(p.destination.address, destination.c_str(), sizeof p.destination.address - 1);
    p.destination.amount[0] = amount;
    p.type = kind;
    if (mint.size() == 32)
        std::memcpy(p.mint, mint.data(), 32);
    if (blockhash.size() == 32)
        std::memcpy(p.refBlockHash, blockhash.data(), 32);
    p.createAccount = create;
    return request;
}

inline sizeParametersS SizeRecord(uint8_t isSigned, uint8_t create, uint8_t token, uint32_t* result)
{
    const solanaSizeParametersS form{isSigned, create, token, result};
    sizeParametersS record{};
    std::memcpy(&record, &form, sizeof form);
    return record;
}

} // namespace soltest
