#include "devicelib/currency/CurrencyGroestlCoin.h"

#include <algorithm>

#include "devicelib/currency/primitives/Groestl512.h"

CurrencyGroestlCoin::CurrencyGroestlCoin(bool testNetwork, const std::string& name)
    : CurrencyBitCoin(testNetwork, name)
{
}

// Groestl-512 of the data, then Groestl-512 of those 64 bytes in place.
void CurrencyGroestlCoin::ChecksumHash(const uint8_t* data, size_t length, uint8_t* output, size_t capacity) const
{
    if (!output || capacity < 64)
        return;
    Groestl512Context ctx;
    Groestl512Init(&ctx);
    Groestl512Update(&ctx, data, length);
    Groestl512Close(&ctx, output);
    uint8_t first[64];
    std::copy(output, output + 64, first);
    Groestl512Init(&ctx);
    Groestl512Update(&ctx, first, sizeof first);
    Groestl512Close(&ctx, output);
}

uint8_t CurrencyGroestlCoin::PubKeyHashVersion() const { return testNetwork_ ? 111 : 36; }

uint8_t CurrencyGroestlCoin::ScriptHashVersion() const { return testNetwork_ ? 196 : 5; }

std::string CurrencyGroestlCoin::AddressPrefix() const { return testNetwork_ ? "tgrs" : "grs"; }

std::string CurrencyGroestlCoin::CoinName() const { return "GroestlCoin"; }

// Groestlcoin's transaction ids are a single SHA-256.
void CurrencyGroestlCoin::FinishTransactionHash(mbedtls_sha256_context* context, uint8_t* output,
                                                size_t capacity) const
{
    uint8_t digest[32];
    mbedtls_sha256_finish_ret(context, digest);
    mbedtls_sha256_free(context);
    if (output && capacity >= 32)
        std::copy(digest, digest + 32, output);
}

bool CurrencyGroestlCoin::DoubleHashesDigestParts() const { return false; }
