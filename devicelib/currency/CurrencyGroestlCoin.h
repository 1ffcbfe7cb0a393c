#pragma once
// Groestlcoin: Base58Check checksums (addresses and private keys) with
// Groestl-512 applied twice, transaction ids with a single SHA-256.

#include "devicelib/currency/CurrencyBitCoin.h"

class CurrencyGroestlCoin : public CurrencyBitCoin {
public:
    CurrencyGroestlCoin(bool testNetwork, const std::string& name);

    void ChecksumHash(const uint8_t* data, size_t length, uint8_t* output, size_t capacity) const override;
    uint8_t PubKeyHashVersion() const override;
    uint8_t ScriptHashVersion() const override;
    std::string AddressPrefix() const override;
    std::string CoinName() const override;
    void FinishTransactionHash(mbedtls_sha256_context* context, uint8_t* output, size_t capacity) const override;
    bool DoubleHashesDigestParts() const override;
};
