// The signing check of tl_SignTransactionData for every chain family, against
// the simulated device: each row builds an unsigned transaction with the
// chain's own builder, and the device signs it the way the chain's device
// does (the stand-ins of devicelib/currency/tests, re-encoding with code of
// their own). Signed untouched, the transaction is accepted and comes back
// cut to the signed transaction, also when the device's attachment runs to
// the end of its reply and so carries the session cipher's padding. Signed
// with one field changed (the device signs another transaction than the one
// it was given: an amount, a destination, a memo or tag, a fee, whatever the
// chain's read-back shows), it is refused with 0x9D1A and the caller's
// output stays as it was.

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devicelib/api/tests/SigningTestSupport.h"
#include "devicelib/currency/CurrencyCardano.h"
#include "devicelib/currency/CurrencyCryptoOrg.h"
#include "devicelib/currency/CurrencyEthereum.h"
#include "devicelib/currency/CurrencyKusama.h"
#include "devicelib/currency/CurrencyPolkadot.h"
#include "devicelib/currency/CurrencyRipple.h"
#include "devicelib/currency/CurrencySolana.h"
#include "devicelib/currency/CurrencyStellar.h"
#include "devicelib/currency/CurrencyTon.h"
#include "devicelib/currency/CurrencyTron.h"
#include "devicelib/currency/tests/BitcoinTestSupport.h"
#include "devicelib/currency/tests/CardanoTestSupport.h"
#include "devicelib/currency/tests/EvmTestSupport.h"
#include "devicelib/currency/tests/PolkadotTestSupport.h"
#include "devicelib/currency/tests/SolanaTestSupport.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace {

using signtest::Bytes;
using signtest::SigningTest;

constexpr uint8_t kUntouched = 0xEE;

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// What the device answers, and where the signed transaction in it ends by
// the device's own writing.
struct Signed {
    Bytes reply;
    size_t length = 0;
};
using Signer = std::function<Signed(const Bytes& unsignedBytes)>;

// A device that answers `reply` instead of signing what it was given.
struct Change {
    std::string field;
    Bytes reply;
};

struct ChainCase {
    std::string name;
    walletTypeE type;
    uint256_t multiplier;
    const char* ticker;
    Bytes request;
    Signer sign;
    std::vector<Change> changes;
};

template <class T>
T& CurrencyOf(walletTypeE type)
{
    // The registry keeps its currency objects for the life of the process.
    T* currency = dynamic_cast<T*>(Wallet::Instance()->CurrencyFor(type).get());
    if (currency == nullptr)
        throw std::runtime_error("no currency object of the expected class");
    return *currency;
}

// The device answers in the whole buffer it was given: the signed bytes,
// then zeros.
Signed InBuffer(Bytes signedBytes, size_t bufferSize)
{
    const size_t length = signedBytes.size();
    if (signedBytes.size() < bufferSize)
        signedBytes.resize(bufferSize, 0);
    return {signedBytes, length};
}

// A change built by signing another request.
Change Changed(const std::string& field, const Signer& sign, const Bytes& request)
{
    EXPECT_FALSE(request.empty()) << field;
    return {field, request.empty() ? Bytes{} : sign(request).reply};
}

// --- Bitcoin family ----------------------------------------------------------------------

namespace btc {

const Bytes kKeyHash = btctest::FromHex("010966776006953d5567439e5e39f86a0d273bee");
const Bytes kPublicKey = btctest::FromHex("0250863ad64a87ae8a2fe83c1af1a8403cb53f53e486d8511dad8a04887e5b2352");

Bytes P2pkh(const Bytes& hash)
{
    return Cat({{0x76, 0xA9, 0x14}, hash, {0x88, 0xAC}});
}

// A coin of 100000 units on the source key, with the transaction that made
// it; its id by the coin's own hash (Groestlcoin's differs from Bitcoin's).
unspentOutputS Coin(CurrencyBitCoin& currency)
{
    btctest::Tx previous;
    previous.inputs.push_back({Bytes(32, 0x44), 7, {0x51}, 0xFFFFFFFF, {}});
    previous.outputs.push_back({100000, P2pkh(kKeyHash)});
    const Bytes raw = btctest::Serialize(previous, false);
    char id[65] = {};
    uint32_t idLength = sizeof id;
    EXPECT_EQ(currency.TransactionIdFromData(raw.data(), uint32_t(raw.size()), id, &idLength), EC_NO_ERROR);
    unspentOutputS coin;
    coin.txId = id;
    coin.outputIndex = 0;
    coin.amount = uint256_t(100000u);
    coin.addressType = AT_PKH;
    coin.script.assign(raw.begin(), raw.end());
    return coin;
}

Bytes Build(CurrencyBitCoin& coin, const std::vector<destinationS>& outputs)
{
    const std::string source = coin.AddressFromHash(kKeyHash.data(), 20, AT_PKH, true);
    Bytes out;
    EXPECT_EQ(coin.GenerateUtxoTransaction(source.c_str(), &out, outputs, {Coin(coin)}), EC_NO_ERROR);
    return out;
}

// btctest::SignLikeDevice writes the signature scripts of the P2PKH input;
// `tamper` may change the transaction before it is written.
Signer Sign(uint32_t hashType, std::function<void(btctest::Tx&)> tamper = {})
{
    return [hashType, tamper](const Bytes& unsignedBytes) {
        btctest::Tx tx = btctest::SignLikeDevice(unsignedBytes, {2}, kPublicKey, static_cast<uint8_t>(hashType));
        if (tamper)
            tamper(tx);
        return InBuffer(btctest::Serialize(tx, btctest::HasWitness(tx)), unsignedBytes.size());
    };
}

ChainCase Case(const std::string& name, walletTypeE type, const char* ticker, uint8_t destinationKind)
{
    CurrencyBitCoin& coin = CurrencyOf<CurrencyBitCoin>(type);
    const std::string change = coin.AddressFromHash(kKeyHash.data(), 20, AT_PKH, true);
    const auto destination = [&](uint8_t fill) {
        const Bytes hash(20, fill);
        return coin.AddressFromHash(hash.data(), 20, destinationKind, true);
    };
    const auto build = [&](const std::string& to, uint64_t amount, uint64_t changeAmount) {
        return Build(coin, {{to, uint256_t(amount)}, {change, uint256_t(changeAmount)}});
    };
    ChainCase c{name, type, uint256_t(100000000u), ticker, build(destination(0x5A), 40000, 50000),
                Sign(coin.SignatureHashType()), {}};
    c.changes = {Changed("amount", c.sign, build(destination(0x5A), 40001, 50000)),
                 Changed("destination", c.sign, build(destination(0x5B), 40000, 50000)),
                 Changed("change amount", c.sign, build(destination(0x5A), 40000, 49000))};
    return c;
}

}  // namespace btc

// --- Cardano -------------------------------------------------------------------------------

namespace ada {

// The test wallet's base address and the CIP-19 example addresses
// (devicelib/currency/tests/data/cardano_addresses.txt).
const std::string kOwn = "addr1qxw26qqr0yea946zvvusyukr3q5m9t8ktxu82r7zaucs95urdwf53ja99yn3kas5sdntxa4zqasj48swwjfnevlna2cqf0rkl9";
const std::string kBase = "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x";
const std::string kEnterprise = "addr1vx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzers66hrl8";

Bytes Build(const std::string& to, uint64_t amount, uint64_t change, uint64_t fee)
{
    CurrencyCardano& currency = CurrencyOf<CurrencyCardano>(WT_cardano);
    unspentOutputS coin;
    coin.txId = TSTools::MakeHex(CardanoTest::Sha256Of("Tessaro Cardano input 0"), true);
    coin.outputIndex = 1;
    coin.amount = uint256_t(5000000u);
    coin.address = kOwn;
    std::vector<transactionEntryS> outputs(2);
    outputs[0].address = to;
    outputs[0].amount = uint256_t(amount);
    outputs[1].address = kOwn;
    outputs[1].amount = uint256_t(change);
    cardanoParametersS parameters{};
    parameters.fee = fee;
    parameters.ttl = 123456789;
    Bytes out;
    EXPECT_EQ(currency.GenerateCardanoTransaction(CardanoTest::Wallet().KeyMaterial(), &out, outputs, {coin},
                                                  parameters, {}),
              EC_NO_ERROR);
    return out;
}

ChainCase Case()
{
    const Signer sign = [](const Bytes& unsignedBytes) {
        return InBuffer(CardanoTest::DeviceSign(unsignedBytes, false, false), unsignedBytes.size());
    };
    ChainCase c{"Cardano", WT_cardano, uint256_t(1000000u), "ADA", Build(kBase, 3000000, 1800000, 200000), sign, {}};
    c.changes = {Changed("amount", sign, Build(kBase, 3000001, 1799999, 200000)),
                 Changed("destination", sign, Build(kEnterprise, 3000000, 1800000, 200000)),
                 Changed("fee", sign, Build(kBase, 3000000, 1799000, 201000))};
    return c;
}

}  // namespace ada

// --- Crypto.org ----------------------------------------------------------------------------

namespace cro {

// Keys and addresses of devicelib/currency/tests/data/cryptoorg_vectors.txt.
const std::string kSourceKey = "Anm+Zn753LusVaBilc6HCwcCm/zbLc4o2VnygVsW+BeY";
const std::string kTo = "cro1q6hag67dl53wl99vzg42z8eyzfz2xlkvgcw92a";
const std::string kOther = "cro1w508d6qejxtdg4y5r3zarvary0c5xw7kzxlrnf";
const std::string kChain = "crypto-org-chain-mainnet-1";

Bytes Build(const std::string& to, uint64_t amount, uint64_t fee, const std::string& memo)
{
    generateTransactionParameters r{};
    std::strncpy(r.cryptoOrg.destination.address, to.c_str(), sizeof r.cryptoOrg.destination.address - 1);
    r.cryptoOrg.destination.amount[0] = amount;
    r.cryptoOrg.accountNumber = 12;
    r.cryptoOrg.nonce = 3;
    r.cryptoOrg.gasLimit = 200000;
    r.cryptoOrg.gasPrice = fee;
    r.cryptoOrg.memo = memo.c_str();
    r.cryptoOrg.chainId = kChain.c_str();
    Bytes out;
    EXPECT_EQ(CurrencyOf<CurrencyCryptoOrg>(WT_cryptoOrg).GenerateUnsignedTransaction(kSourceKey.c_str(), &out, &r, {}),
              EC_NO_ERROR);
    return out;
}

// Protocol Buffers encoding guide: a length-delimited field.
Bytes Ld(int field, const Bytes& payload)
{
    Bytes out{static_cast<uint8_t>(field << 3 | 2)};
    for (size_t n = payload.size(); ; n >>= 7) {
        out.push_back(static_cast<uint8_t>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
        if (n < 0x80)
            break;
    }
    return Cat({out, payload});
}

// The device's TxRaw: the SignDoc's body and auth-info fields as they are,
// then the 64-byte signature.
Signed Sign(const Bytes& unsignedBytes)
{
    size_t p = 0;
    for (int field = 0; field < 2; ++field) {
        ++p;
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t b = unsignedBytes.at(p++);
            length |= size_t(b & 0x7F) << shift;
            if (!(b & 0x80))
                break;
        }
        p += length;
    }
    return InBuffer(Cat({Bytes(unsignedBytes.begin(), unsignedBytes.begin() + static_cast<std::ptrdiff_t>(p)),
                         Ld(3, Bytes(64, 0x11))}),
                    unsignedBytes.size());
}

ChainCase Case()
{
    ChainCase c{"Crypto.org", WT_cryptoOrg, uint256_t(100000000u), "CRO", Build(kTo, 123456789, 5000, "invoice 42"),
                Sign, {}};
    c.changes = {Changed("amount", Sign, Build(kTo, 123456788, 5000, "invoice 42")),
                 Changed("destination", Sign, Build(kOther, 123456789, 5000, "invoice 42")),
                 Changed("memo", Sign, Build(kTo, 123456789, 5000, "invoice 43")),
                 Changed("fee", Sign, Build(kTo, 123456789, 5001, "invoice 42"))};
    return c;
}

}  // namespace cro

// --- EVM families --------------------------------------------------------------------------

namespace evm {

const std::string kDest = "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed";   // EIP-55
const std::string kOther = "fB6916095ca1df60bB79Ce92cE3Ea74c37c5d359";  // EIP-55
const std::string kVelasLegacy = "V9GV7Q9Qiec8kf14w4Kq7KAeMyuKyNjxJi";  // kDest in Velas's legacy form

struct Fields {
    std::string to = kDest;
    uint64_t amount = 1000000000000000000ull;
    uint64_t gasLimit = 21000;
    uint64_t gasPrice = 20000000000ull;
    uint64_t maxPriorityFee = UINT64_MAX;
};

Bytes Build(walletTypeE type, const Fields& f)
{
    CurrencyEthereum& currency = CurrencyOf<CurrencyEthereum>(type);
    generateTransactionParameters p = evmtest::Request(f.to, f.amount);
    // As the assembly export does before every build.
    p.evm.destination.addressType = currency.AddressType(f.to);
    p.evm.gasLimit = f.gasLimit;
    p.evm.gasPrice = f.gasPrice;
    p.evm.maxPriorityFee = f.maxPriorityFee;
    Bytes out;
    EXPECT_EQ(currency.GenerateUnsignedTransaction("", &out, &p, {}), EC_NO_ERROR);
    return out;
}

Signed Sign(const Bytes& unsignedBytes)
{
    const Bytes reply = evmtest::DeviceSign(unsignedBytes);
    size_t end = 0;
    evmtest::RlpItems(reply, reply.at(0) == 0x02 ? 1 : 0, &end);
    return {reply, end};
}

ChainCase Case(const std::string& name, walletTypeE type, const char* ticker, Fields base, const std::string& other)
{
    ChainCase c{name, type, uint256_t(1000000000000000000ull), ticker, Build(type, base), Sign, {}};
    Fields f = base;
    f.amount += 1;
    c.changes.push_back(Changed("amount", Sign, Build(type, f)));
    f = base;
    f.to = other;
    c.changes.push_back(Changed("destination", Sign, Build(type, f)));
    f = base;
    f.gasPrice += 1;
    c.changes.push_back(Changed("gas price", Sign, Build(type, f)));
    f = base;
    f.gasLimit += 1;
    c.changes.push_back(Changed("gas limit", Sign, Build(type, f)));
    if (base.maxPriorityFee != UINT64_MAX) {
        f = base;
        f.maxPriorityFee += 1;
        c.changes.push_back(Changed("priority fee", Sign, Build(type, f)));
    }
    return c;
}

}  // namespace evm

// --- Tron ----------------------------------------------------------------------------------

namespace trx {

// Addresses of devicelib/currency/tests/data/tron_transactions.txt.
const std::string kOwner = "TF6SxEf2uXjSk44RWx6CFwWGW6DiJpWyNx";
const std::string kTo = "TYUs4wDsrnA4UfJHzw4VasgYHZpUBEm8FQ";
const std::string kOther = "THRk67cG3Fmu9TPUrHFyUqPqAXcQt4R49d";

Bytes Build(const std::string& to, uint64_t amount)
{
    generateTransactionParameters request{};
    tronParametersS& p = request.tron;
    std::strncpy(p.destination.address, to.c_str(), sizeof p.destination.address - 1);
    p.destination.amount[0] = amount;
    p.timeStamp = 1700000000000ull;
    p.expiration = 1700000600000ull;
    p.refBlockBytes = 0x3C1A;
    const uint8_t hash[8] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77};
    std::memcpy(&p.refBlockHash, hash, 8);
    p.callFunction = ETHC_None;
    p.tokenKind = kTronKindTrx;
    p.currencyType = UINT64_MAX;
    Bytes out;
    EXPECT_EQ(CurrencyOf<CurrencyTron>(WT_tron).GenerateUnsignedTransaction(kOwner.c_str(), &out, &request, {}),
              EC_NO_ERROR);
    return out;
}

Bytes Field(uint8_t key, const Bytes& value)
{
    Bytes out{key};
    for (size_t n = value.size();; n >>= 7) {
        out.push_back(static_cast<uint8_t>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
        if (n < 0x80)
            break;
    }
    return Cat({out, value});
}

// The device walks the raw data's fields (1, 4, 8, 11, 14, 18) by wire type
// and answers the Transaction message: raw data and one 65-byte signature.
Signed Sign(const Bytes& u)
{
    size_t i = 0;
    const auto varint = [&] {
        uint64_t value = 0;
        for (int shift = 0; i < u.size(); shift += 7) {
            const uint8_t b = u[i++];
            value |= uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80))
                break;
        }
        return value;
    };
    while (i < u.size()) {
        const uint8_t key = u[i];
        if (key == 0x0A || key == 0x22 || key == 0x5A) {
            ++i;
            i += varint();
        } else if (key == 0x40 || key == 0x70) {
            ++i;
            varint();
        } else if (key == 0x90 && i + 1 < u.size() && u[i + 1] == 0x01) {
            i += 2;
            varint();
        } else {
            break;
        }
    }
    Bytes signature(65);
    for (size_t k = 0; k < signature.size(); ++k)
        signature[k] = static_cast<uint8_t>(7 * k + 1);
    return InBuffer(Cat({Field(0x0A, Bytes(u.begin(), u.begin() + static_cast<std::ptrdiff_t>(i))),
                         Field(0x12, signature)}),
                    u.size());
}

ChainCase Case()
{
    ChainCase c{"Tron", WT_tron, uint256_t(1000000u), "TRX", Build(kTo, 1000000), Sign, {}};
    c.changes = {Changed("amount", Sign, Build(kTo, 1000001)), Changed("destination", Sign, Build(kOther, 1000000))};
    return c;
}

}  // namespace trx

// --- Polkadot and Kusama -------------------------------------------------------------------

namespace dot {

// The Alice and Bob keys of the Substrate documentation.
const Bytes kAlice = btctest::FromHex("d43593c715fdd31c61141abd04a99fd6822c8558854ccde39a5684e7a56da27d");
const Bytes kBob = btctest::FromHex("8eaf04151687736326c9fea17e25fc5287613693c912909cb226aa4794f26a48");

const Bytes& Blob()
{
    static const Bytes blob = dottest::SignBlob(dottest::ChainInfoPayload(26, dottest::PolkadotTable(), {}));
    return blob;
}

Bytes Build(walletTypeE type, const Bytes& to, uint64_t amount, uint64_t tip)
{
    CurrencyPolkadot& currency = CurrencyOf<CurrencyPolkadot>(type);
    const Bytes genesis(32, 0x91);
    const Bytes block(32, 0x53);
    const generateTransactionParameters request =
        dottest::Request(currency.AddressFromPublicKey(to), amount, DF_BalanceSendKeepAlive, tip, 64, 3);
    Bytes out;
    EXPECT_EQ(currency.GenerateExtrinsic(currency.AddressFromPublicKey(kAlice).c_str(), &out, request, Blob(), 1003000,
                                         std::span<const uint8_t, 32>(genesis.data(), 32),
                                         std::span<const uint8_t, 32>(block.data(), 32), 1000),
              EC_NO_ERROR);
    return out;
}

// SCALE compact length of the signed extrinsic (single-, two- and four-byte
// modes of the SCALE codec documentation) and the bytes of that prefix.
size_t ExtrinsicLength(const Bytes& b)
{
    switch (b.at(0) & 3) {
    case 0: return 1 + (b[0] >> 2);
    case 1: return 2 + ((b[0] | b.at(1) << 8) >> 2);
    default: return 4 + ((b[0] | b.at(1) << 8 | b.at(2) << 16 | uint32_t(b.at(3)) << 24) >> 2);
    }
}

Signed Sign(const Bytes& u)
{
    // Payload, marker (4 bytes), the blob's compact length and the blob, 32 zeros.
    const size_t payload = u.size() - 32 - Blob().size() - dottest::Compact(Blob().size()).size() - 4;
    const Bytes reply = dottest::DeviceSign(u, kAlice, true, payload);
    return {reply, ExtrinsicLength(reply)};
}

ChainCase Case(const std::string& name, walletTypeE type, const char* ticker)
{
    const Bytes other(32, 0x77);
    ChainCase c{name, type, uint256_t(10000000000ull), ticker, Build(type, kBob, 5000, 0), Sign, {}};
    c.changes = {Changed("amount", Sign, Build(type, kBob, 5001, 0)),
                 Changed("destination", Sign, Build(type, other, 5000, 0)),
                 Changed("tip", Sign, Build(type, kBob, 5000, 1))};
    return c;
}

}  // namespace dot

// --- XRP -----------------------------------------------------------------------------------

namespace xrp {

// devicelib/currency/tests/data/ripple_vectors.txt and XLS-5d's examples.
const std::string kSource = "rnbFJHJJTRi88tjmARfHCS87WRojtfU5MD";
const std::string kGenesis = "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh";
const std::string kClassic = "rGWrZyQqhTp9Xu7G5Pkayo7bXjH4k4QYpf";
const std::string kXNoTag = "XVLhHMPHU98es4dbozjVtdWzVrDjtV5fdx1mHp98tDMoQXb";
const std::string kXTag2 = "XVLhHMPHU98es4dbozjVtdWzVrDjtV8zpDURx7DzBCkrQE7";
const Bytes kPublicKey = btctest::FromHex("02A0057EF02E551A43D2B102B0EC7F6170CB0EFAE707FF760B025227A41D1BB060");
const Bytes kSignature = btctest::FromHex(
    "3044022020734273E6F8833C4F2E4DFEE4D5557EB4A1B7F687CD110456F19A2B21B044C202200D6007E5BD8703FBD17C038E222D96233A9B"
    "304E69E880B01F15F5AB202F6244");
const Bytes kTrailer = {0xFE, 0xED, 0x00, 0x01, 0x12, 0x00};

Bytes Build(const std::string& to, uint64_t amount, uint64_t fee, const char* tag)
{
    generateTransactionParameters request{};
    std::strncpy(request.ripple.destination.address, to.c_str(), sizeof request.ripple.destination.address - 1);
    request.ripple.destination.amount[0] = amount;
    request.ripple.fee = fee;
    request.ripple.nonce = 1;
    request.ripple.destinationTag = tag;
    Bytes out;
    EXPECT_EQ(CurrencyOf<CurrencyRipple>(WT_ripple).GenerateUnsignedTransaction(kSource.c_str(), &out, &request, {}),
              EC_NO_ERROR);
    return out;
}

// The zero key of the unsigned Payment becomes the signer's key, the
// signature (field 7/4) follows it, then account and destination; the zero
// padding goes and other bytes follow.
Signed Sign(const Bytes& u)
{
    Bytes zeroKey = {0x73, 0x21};
    zeroKey.insert(zeroKey.end(), 33, 0x00);
    const auto at = std::search(u.begin(), u.end(), zeroKey.begin(), zeroKey.end());
    if (at == u.end() || u.end() - at < static_cast<std::ptrdiff_t>(zeroKey.size() + 44))
        return {};
    Bytes out(u.begin(), at);
    out.push_back(0x73);
    out.push_back(static_cast<uint8_t>(kPublicKey.size()));
    out.insert(out.end(), kPublicKey.begin(), kPublicKey.end());
    out.push_back(0x74);
    out.push_back(static_cast<uint8_t>(kSignature.size()));
    out.insert(out.end(), kSignature.begin(), kSignature.end());
    const auto rest = at + static_cast<std::ptrdiff_t>(zeroKey.size());
    out.insert(out.end(), rest, rest + 44);
    const size_t length = out.size();
    out.insert(out.end(), kTrailer.begin(), kTrailer.end());
    return {out, length};
}

std::vector<ChainCase> Cases()
{
    ChainCase classic{"XRP", WT_ripple, uint256_t(1000000u), "XRP", Build(kGenesis, 1000000, 12, "7"), Sign, {}};
    classic.changes = {Changed("amount", Sign, Build(kGenesis, 1000001, 12, "7")),
                       Changed("destination", Sign, Build(kClassic, 1000000, 12, "7")),
                       Changed("destination tag", Sign, Build(kGenesis, 1000000, 12, "8")),
                       Changed("fee", Sign, Build(kGenesis, 1000000, 13, "7"))};
    // The X-address with tag 2; the same account without the tag is
    // another payment.
    ChainCase xAddress{"XRP to an X-address", WT_ripple, uint256_t(1000000u), "XRP", Build(kXTag2, 250, 10, nullptr),
                       Sign, {}};
    xAddress.changes = {Changed("destination tag", Sign, Build(kXNoTag, 250, 10, nullptr))};
    return {classic, xAddress};
}

}  // namespace xrp

// --- Stellar -------------------------------------------------------------------------------

namespace xlm {

// devicelib/currency/tests/data/stellar_vectors.txt.
const std::string kSource = "GCEMDXUSAS5QSKG2CPKIBGMBQGVDPQPH3XKCBV7NN3ZDRJ6PAMQ6ZTYA";
const std::string kTo = "GA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJVSGZ";
const std::string kOther = "GAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAWHF";

Bytes Build(const std::string& to, uint64_t amount, uint64_t fee, const char* memo)
{
    generateTransactionParameters request{};
    std::strncpy(request.stellar.destination.address, to.c_str(), sizeof request.stellar.destination.address - 1);
    request.stellar.destination.amount[0] = amount;
    request.stellar.fee = fee;
    request.stellar.nonce = 1;
    request.stellar.createDestination = 0;
    request.stellar.memo = memo;
    Bytes out;
    EXPECT_EQ(CurrencyOf<CurrencyStellar>(WT_stellar).GenerateUnsignedTransaction(kSource.c_str(), &out, &request, {}),
              EC_NO_ERROR);
    return out;
}

uint32_t BigU32(const Bytes& b, size_t at)
{
    return uint32_t(b.at(at)) << 24 | uint32_t(b.at(at + 1)) << 16 | uint32_t(b.at(at + 2)) << 8 | b.at(at + 3);
}

void PutU32(Bytes& out, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The Transaction at `at`, walked by the XDR definitions: source, fee,
// sequence, no preconditions, memo, operations (payment or create account),
// extension.
size_t WalkTransaction(const Bytes& b, size_t at)
{
    size_t p = at + 4 + 32 + 4 + 8 + 4;
    const uint32_t memo = BigU32(b, p);
    p += 4;
    if (memo == 1)
        p += 4 + (BigU32(b, p) + 3) / 4 * 4;
    else if (memo == 2)
        p += 8;
    const uint32_t ops = BigU32(b, p);
    p += 4;
    for (uint32_t i = 0; i < ops; ++i) {
        const uint32_t type = BigU32(b, p + 4);
        p += 12 + 32 + (type == 1 ? 4 : 0) + 8;
    }
    return p + 4 - at;
}

// The network id and envelope type go; one decorated signature (hint: the
// key's last four bytes) follows the transaction, other bytes follow that.
Signed Sign(const Bytes& u)
{
    const Bytes key = CurrencyStellar::DecodeAccount(kSource);
    const size_t length = WalkTransaction(u, 36);
    Bytes out(u.begin() + 36, u.begin() + 36 + static_cast<std::ptrdiff_t>(length));
    PutU32(out, 1);
    out.insert(out.end(), key.end() - 4, key.end());
    PutU32(out, 64);
    out.insert(out.end(), 64, 0x3C);
    const size_t signedLength = out.size();
    out.insert(out.end(), {0xFE, 0xED, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01});
    return {out, signedLength};
}

ChainCase Case()
{
    ChainCase c{"Stellar", WT_stellar, uint256_t(10000000u), "XLM", Build(kTo, 10000000, 100, "hello"), Sign, {}};
    c.changes = {Changed("amount", Sign, Build(kTo, 10000001, 100, "hello")),
                 Changed("destination", Sign, Build(kOther, 10000000, 100, "hello")),
                 Changed("memo", Sign, Build(kTo, 10000000, 100, "hullo")),
                 Changed("fee", Sign, Build(kTo, 10000000, 101, "hello"))};
    return c;
}

}  // namespace xlm

// --- Solana --------------------------------------------------------------------------------

namespace sol {

// Keys of devicelib/currency/tests/data/solana_vectors.txt.
const std::string kSource = "C5xdFCPS9HLmz8oVLRJg53UdVFfLKsgemXx8QRRd1hcQ";
const std::string kTo = "Bfsj58E5JX6YvU5UoPvid4EpaY2St427AiKHHSAUJxB3";
const std::string kOther = "Y6MtjtRnXhDhddeb1YBaf5LzsghzoUMKA5brDVM6LSK";
const std::string kBlockhash = "8xSc3EQ9kQYd5TqcnGoGsX7vC9f7H9A6QVdLRA98Xiec";
const std::string kSeed = "945b2b75f53d1230a02b971d828cf8cc527b54f6f42073a225ba0be25068af67";

Bytes Build(walletTypeE type, const std::string& to, uint64_t amount)
{
    generateTransactionParameters request =
        soltest::Request(TSInfo::SF_Transfer, to, amount, {}, soltest::From58(kBlockhash));
    Bytes out;
    EXPECT_EQ(CurrencyOf<CurrencySolana>(type).GenerateUnsignedTransaction(kSource.c_str(), &out, &request, {}),
              EC_NO_ERROR);
    return out;
}

Signed Sign(const Bytes& u)
{
    SolanaTransaction tx;
    if (!CurrencySolana::ParseSolanaTransaction(u.data(), static_cast<uint32_t>(u.size()), &tx, false))
        return {};
    return {soltest::DeviceSign(soltest::FromHex(kSeed), u, tx.messageLength), 1 + 64 + tx.messageLength};
}

ChainCase Case(const std::string& name, walletTypeE type, const char* ticker)
{
    ChainCase c{name, type, uint256_t(1000000000u), ticker, Build(type, kTo, 1234567890), Sign, {}};
    c.changes = {Changed("amount", Sign, Build(type, kTo, 1234567891)),
                 Changed("destination", Sign, Build(type, kOther, 1234567890))};
    return c;
}

}  // namespace sol

// --- TON -----------------------------------------------------------------------------------

namespace ton {

// CRC-32C, bit by bit (RFC 3720, B.4).
uint32_t Crc32c(const uint8_t* data, size_t length)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int b = 0; b < 8; ++b)
            crc = (crc >> 1) ^ ((crc & 1u) ? 0x82F63B78u : 0u);
    }
    return ~crc;
}

// Offsets in this wallet's bag of cells, and the bits of its root's body.
constexpr size_t kRootData = 13;
constexpr size_t kReference = kRootData + 112;
constexpr size_t kMessage = kReference + 3;
constexpr size_t kSignatureBit = 7 + 8 + 256 + 4 + 2;
constexpr size_t kHeaderBit = kSignatureBit + 512;

uint8_t ByteAtBit(const Bytes& data, size_t at)
{
    uint8_t v = 0;
    for (unsigned i = 0; i < 8; ++i, ++at)
        v = static_cast<uint8_t>(v << 1 | ((data.at(at / 8) >> (7 - at % 8)) & 1u));
    return v;
}

void PutByteAtBit(Bytes& data, size_t at, uint8_t value)
{
    for (unsigned i = 0; i < 8; ++i, ++at) {
        const uint8_t mask = static_cast<uint8_t>(0x80u >> (at % 8));
        data.at(at / 8) = static_cast<uint8_t>((value >> (7 - i)) & 1u ? data.at(at / 8) | mask
                                                                         : data.at(at / 8) & ~mask);
    }
}

// The device signs the wallet header and the internal message (SHA-512 of
// them stands in for the signature, which the library does not check),
// writes it into the root cell and closes the bag with a fresh CRC-32C.
Signed Sign(const Bytes& u)
{
    if (u.size() < CurrencyTon::kTransactionSize)
        return {};
    Bytes buffer = u;
    const Bytes root(buffer.begin() + kRootData, buffer.begin() + kReference);
    Bytes payload;
    for (size_t i = 0; i < 13; ++i)
        payload.push_back(ByteAtBit(root, kHeaderBit + 8 * i));
    const size_t messageLength = buffer.at(kMessage - 1) / 2;
    payload.insert(payload.end(), buffer.begin() + kMessage,
                   buffer.begin() + static_cast<std::ptrdiff_t>(kMessage + messageLength));
    uint8_t signature[64];
    TSHash::Sha512(payload.data(), payload.size(), signature);
    Bytes signedRoot = root;
    for (size_t i = 0; i < 64; ++i)
        PutByteAtBit(signedRoot, kSignatureBit + 8 * i, signature[i]);
    std::copy(signedRoot.begin(), signedRoot.end(), buffer.begin() + kRootData);
    const size_t end = 11 + buffer.at(9);
    const uint32_t crc = Crc32c(buffer.data(), end);
    for (int i = 0; i < 4; ++i)
        buffer.at(end + i) = static_cast<uint8_t>(crc >> (8 * i));
    return {buffer, CurrencyTon::kTransactionSize};
}

ChainCase Case()
{
    generateTransactionParameters p{};
    std::snprintf(p.ton.destination.address, sizeof p.ton.destination.address, "%s",
                  "EQDKbjIcfM6ezt8KjKJJLshZJJSqX7XOA4ff-W72r5gqPrHF");
    p.ton.destination.amount[0] = 1000000000;
    p.ton.validUntil = 1700000000;
    p.ton.sequence = 7;
    p.ton.sendMode = 3;
    p.ton.comment = "hi";
    Bytes out;
    EXPECT_EQ(CurrencyOf<CurrencyTon>(WT_ton).GenerateUnsignedTransaction("", &out, &p, {}), EC_NO_ERROR);
    // The read-back of a TON transaction lists no output: there is no field
    // for the comparison to hold against.
    return {"TON", WT_ton, uint256_t(1000000000u), "TON", out, Sign, {}};
}

}  // namespace ton

// ---------------------------------------------------------------------------

std::vector<ChainCase> Cases()
{
    std::vector<ChainCase> cases;
    cases.push_back(btc::Case("Bitcoin", WT_bitCoin, "BTC", AT_PKH));
    cases.push_back(btc::Case("Bitcoin to a segwit address", WT_bitCoin, "BTC", AT_P2WPKH));
    cases.push_back(btc::Case("Litecoin", WT_liteCoin, "LTC", AT_PKH));
    cases.push_back(btc::Case("Dogecoin", WT_dogeCoin, "DOGE", AT_PKH));
    cases.push_back(btc::Case("Dash", WT_dash, "DASH", AT_PKH));
    cases.push_back(btc::Case("Groestlcoin", WT_groestlCoin, "GRS", AT_PKH));
    // CashAddr in the request, the legacy form of the same key in the
    // device's outputs: they match after conversion.
    cases.push_back(btc::Case("Bitcoin Cash to a CashAddr", WT_bitCoinCash, "BCH", AT_BCHPKH));
    cases.push_back(ada::Case());
    cases.push_back(cro::Case());
    cases.push_back(evm::Case("Ethereum", WT_ethereum, "ETH", {}, evm::kOther));
    evm::Fields feeMarket;
    feeMarket.maxPriorityFee = 1000000000;
    cases.push_back(evm::Case("Ethereum, fee market", WT_ethereum, "ETH", feeMarket, evm::kOther));
    cases.push_back(evm::Case("BNB Smart Chain", WT_bsc, "BNB", {}, evm::kOther));
    cases.push_back(evm::Case("Polygon", WT_polygon, "MATIC", {}, evm::kOther));
    evm::Fields velas;
    velas.to = evm::kVelasLegacy;
    cases.push_back(evm::Case("Velas to a legacy address", WT_velas, "VLX", velas, "0x" + evm::kOther));
    cases.push_back(trx::Case());
    cases.push_back(dot::Case("Polkadot", WT_polkadot, "DOT"));
    cases.push_back(dot::Case("Kusama", WT_kusama, "KSM"));
    for (ChainCase& c : xrp::Cases())
        cases.push_back(std::move(c));
    cases.push_back(xlm::Case());
    cases.push_back(sol::Case("Solana", WT_solana, "SOL"));
    cases.push_back(sol::Case("Velas native", WT_velasNative, "VLX"));
    cases.push_back(ton::Case());
    return cases;
}

class SigningChains : public SigningTest {};

TEST_F(SigningChains, UntouchedIsAcceptedAndCutChangedIsRefused)
{
    const std::vector<ChainCase> cases = Cases();
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Signed expected = c.request.empty() ? Signed{} : c.sign(c.request);
        EXPECT_GT(expected.length, 0u);
        if (expected.length == 0)
            continue;
        const Bytes signedTransaction(expected.reply.begin(),
                                      expected.reply.begin() + static_cast<std::ptrdiff_t>(expected.length));

        // Both forms of the reply: with the exact length, and running to its
        // end with the cipher's padding behind the device's bytes.
        for (const bool rest : {false, true}) {
            SCOPED_TRACE(rest ? "attachment to the end of the reply" : "attachment of its own length");
            signtest::DeviceAnswers([&c](const Bytes& got) { return c.sign(got).reply; }, rest);
            Bytes out{kUntouched};
            EXPECT_EQ(Sign(c.type, c.request, &out, c.multiplier, c.ticker), EC_NO_ERROR);
            EXPECT_EQ(TSTools::MakeHex(out, false), TSTools::MakeHex(signedTransaction, false));
            const auto received = signtest::DeviceReceived();
            EXPECT_EQ(received, std::vector<Bytes>{c.request}) << "the device signs the request as built";

            // What comes back is a whole transaction of the chain.
            char id[128] = {};
            uint16_t idLength = sizeof id;
            EXPECT_EQ(tl_TransactionIdFromData(c.type, out.data(), static_cast<uint32_t>(out.size()), id, &idLength),
                      EC_NO_ERROR);
        }

        for (const Change& change : c.changes) {
            SCOPED_TRACE(change.field);
            EXPECT_FALSE(change.reply.empty());
            EXPECT_NE(change.reply, expected.reply) << "the change must show in the signed bytes";
            signtest::DeviceAnswers([&change](const Bytes&) { return change.reply; });
            Bytes out{kUntouched};
            EXPECT_EQ(Sign(c.type, c.request, &out, c.multiplier, c.ticker), EC_INVALID_SIGNATURE);
            EXPECT_EQ(out, Bytes{kUntouched}) << "refused bytes never reach the caller";
        }
    }
}

// A device that swaps an output's script for one the coin has no address
// for (a segwit program on Dash): the signed output reads back without an
// address and with the script in its memo, and is held against the request's
// address and empty memo.
TEST_F(SigningChains, OutputWithoutAddressIsNoMatch)
{
    CurrencyBitCoin& dash = CurrencyOf<CurrencyBitCoin>(WT_dash);
    const std::string source = dash.AddressFromHash(btc::kKeyHash.data(), 20, AT_PKH, true);
    const Bytes request = btc::Build(dash, {{source, uint256_t(90000u)}});
    const Signer swapped = btc::Sign(dash.SignatureHashType(), [](btctest::Tx& tx) {
        tx.outputs[0].script = Cat({{0x00, 0x14}, btc::kKeyHash});
    });
    signtest::DeviceAnswers([&](const Bytes& got) { return swapped(got).reply; });
    Bytes out{kUntouched};
    EXPECT_EQ(Sign(WT_dash, request, &out, uint256_t(100000000u), "DASH"), EC_INVALID_SIGNATURE);
    EXPECT_EQ(out, Bytes{kUntouched});

    // The same on both sides: accepted.
    const Signer plain = btc::Sign(dash.SignatureHashType());
    signtest::DeviceAnswers([&](const Bytes& got) { return plain(got).reply; });
    EXPECT_EQ(Sign(WT_dash, request, &out, uint256_t(100000000u), "DASH"), EC_NO_ERROR);
}

// An EVM transaction built without the destination's address type reads
// back without a destination on either side: two empty readings are no
// evidence that the device pays whom it was asked to, so even the untouched
// transaction is refused.
TEST_F(SigningChains, EmptyReadingsOnBothSidesAreNoMatch)
{
    generateTransactionParameters p = evmtest::Request(evm::kDest, 1000);
    p.evm.destination.addressType = 0;
    Bytes request;
    ASSERT_EQ(CurrencyOf<CurrencyEthereum>(WT_ethereum).GenerateUnsignedTransaction("", &request, &p, {}),
              EC_NO_ERROR);
    signtest::DeviceAnswers([](const Bytes& got) { return evm::Sign(got).reply; });
    Bytes out{kUntouched};
    EXPECT_EQ(Sign(WT_ethereum, request, &out, uint256_t(1000000000000000000ull), "ETH"), EC_INVALID_SIGNATURE);
    EXPECT_EQ(out, Bytes{kUntouched});
}

// Chains whose transactions the library does not read: nothing goes to the
// device.
TEST_F(SigningChains, ChainsWithoutReadBackRefuseBeforeTheDevice)
{
    for (const walletTypeE type : {WT_eos, WT_bnb}) {
        SCOPED_TRACE(type);
        signtest::DeviceAnswers([](const Bytes& got) { return got; });
        Bytes out{kUntouched};
        EXPECT_EQ(Sign(type, Bytes(64, 0x01), &out, uint256_t(10000u), nullptr), EC_WRONG_DATA);
        EXPECT_EQ(out, Bytes{kUntouched});
        EXPECT_EQ(SigningRequests(), 0u);
    }
}

}  // namespace
