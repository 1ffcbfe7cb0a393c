// CurrencyBitCoin: coin parameters, script kinds and the size estimate. The
// address forms are in CurrencyBitCoinAddress.cpp, the builder in
// CurrencyBitCoinBuild.cpp, the reader in CurrencyBitCoinParse.cpp.

#include "devicelib/currency/CurrencyBitCoin.h"

#include <algorithm>

namespace {

// Per-kind sizes of the fee estimate, indexed by addressTypeE 0-9; 0 marks a
// kind that cannot stand there.
constexpr uint32_t kInputSize[10] = {0, 149, 149, 93, 68, 93, 0, 0, 149, 93};
constexpr uint32_t kOutputSize[10] = {0, 34, 34, 32, 31, 43, 43, 0, 34, 32};

// 4 version bytes and the input count's compact size.
uint64_t InputCountSize(uint64_t n) { return n <= 252 ? 5 : n <= 0xFFFF ? 7 : 9; }
uint64_t OutputCountSize(uint64_t n) { return n <= 252 ? 1 : n <= 0xFFFF ? 3 : 5; }

} // namespace

CurrencyBitCoin::CurrencyBitCoin(bool testNetwork, const std::string& name) : Currency(testNetwork, name, true) {}

CurrencyBitCoin::~CurrencyBitCoin() = default;

bool CurrencyBitCoin::IsUtxoCoin() const { return true; }

bool CurrencyBitCoin::IsAccountCoin() const { return false; }

std::vector<uint8_t> CurrencyBitCoin::WalletAddressTypes() const { return {AT_PKH, AT_PSH, AT_P2WPKH}; }

std::vector<uint8_t> CurrencyBitCoin::DestinationAddressTypes() const { return {AT_PKH, AT_PSH, AT_P2WPKH, AT_P2WSH, 6}; }

uint8_t CurrencyBitCoin::PubKeyHashVersion() const { return testNetwork_ ? 111 : 0; }

uint8_t CurrencyBitCoin::ScriptHashVersion() const { return testNetwork_ ? 196 : 5; }

// BIP 173, "Segwit address format": "bc" for the main network, "tb" for testnet.
std::string CurrencyBitCoin::AddressPrefix() const { return testNetwork_ ? "tb" : "bc"; }

std::string CurrencyBitCoin::CoinName() const { return "Bitcoin"; }

uint32_t CurrencyBitCoin::SignatureHashType() const { return 1; } // SIGHASH_ALL

bool CurrencyBitCoin::SupportsSegwit() const { return true; }

bool CurrencyBitCoin::SignalsReplaceByFee() const { return true; }

bool CurrencyBitCoin::UsesWitnessDigest(uint8_t addressType) const
{
    return SupportsSegwit() && (addressType == AT_PSH || addressType == AT_P2WPKH || addressType == AT_P2WSH);
}

void CurrencyBitCoin::FinishTransactionHash(mbedtls_sha256_context* context, uint8_t* output, size_t capacity) const
{
    uint8_t first[32];
    mbedtls_sha256_finish_ret(context, first);
    mbedtls_sha256_free(context);
    if (output && capacity >= 32)
        mbedtls_sha256_ret(first, sizeof first, output, 0);
}

bool CurrencyBitCoin::DoubleHashesDigestParts() const { return true; }

uint8_t CurrencyBitCoin::InputScriptKind(const uint8_t* s, size_t n)
{
    if (!s)
        return AT_errType;
    if (n == 25 && s[0] == 0x76 && s[1] == 0xA9 && s[2] == 0x14 && s[23] == 0x88 && s[24] == 0xAC)
        return AT_PKH;
    if (n == 22 && s[0] == 0x00 && s[1] == 0x14)
        return AT_PSH; // the nested-segwit redeem script stands in the input
    if (n == 23 && s[0] == 0x00 && s[1] == 0x00 && s[2] == 0x14)
        return AT_P2WPKH;
    return AT_errType;
}

uint8_t CurrencyBitCoin::OutputScriptKind(const uint8_t* s, size_t n)
{
    if (!s)
        return AT_errType;
    if (n == 25 && s[0] == 0x76 && s[1] == 0xA9 && s[2] == 0x14 && s[23] == 0x88 && s[24] == 0xAC)
        return AT_PKH;
    if (n == 23 && s[0] == 0xA9 && s[1] == 0x14 && s[22] == 0x87)
        return AT_PSH;
    if (n == 22 && s[0] == 0x00 && s[1] == 0x14)
        return AT_P2WPKH;
    if (n == 34 && s[0] == 0x00 && s[1] == 0x20)
        return AT_P2WSH;
    if (n == 34 && s[0] == 0x51 && s[1] == 0x20)
        return 6; // segwit version 1
    return AT_errType;
}

uint32_t CurrencyBitCoin::TransactionSize(const sizeParametersS& p) const
{
    const uint64_t in = p.inputCount;
    const uint64_t out = p.outputCount;
    if (in == 0 || out == 0)
        return 0;
    if (p.sizeResult)
        *p.sizeResult = 0;

    const uint64_t counts = InputCountSize(in) + OutputCountSize(out);
    if (p.inputTypes && p.outputTypes && p.sizeResult) {
        uint64_t fee = counts + 8;
        for (uint64_t i = 0; i < in; ++i) {
            const uint8_t kind = p.inputTypes[i];
            if (kind >= std::size(kInputSize) || kInputSize[kind] == 0)
                return 0;
            fee += kInputSize[kind];
        }
        for (uint64_t i = 0; i < out; ++i) {
            const uint8_t kind = p.outputTypes[i];
            if (kind >= std::size(kOutputSize) || kOutputSize[kind] == 0)
                return 0;
            fee += kOutputSize[kind];
        }
        // Counts are 32-bit, so 64-bit sums cannot overflow; a size past 32
        // bits has no answer.
        if (fee > UINT32_MAX)
            return 0;
        *p.sizeResult = static_cast<uint32_t>(fee);
    }

    uint64_t size = counts + 66 * in + 34 * out + 8;
    if (p.sizeFlag != 0) {
        size += 97 * in;
        if (p.sizeFlag == 1 && SupportsSegwit())
            size += 105 * in;
    } else {
        size += 8 * in + 4 + 4 * out + 4;
    }
    return size > UINT32_MAX ? 0 : static_cast<uint32_t>(size);
}
