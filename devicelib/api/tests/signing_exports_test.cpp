// The signing and broadcast exports around the read-back check (the check
// itself per chain: signing_chains_test.cpp): the gate, the argument checks
// made before the device is asked, the exchange signature type against the
// device's list, statuses of the device passed on, signing in place, message
// signatures split or cut by their own form, transaction ids with the size
// protocol, and the broadcast of a read-only buffer through the node service
// on the local test server.
//
// The binary is named apart from the device layer's signing_test.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devicelib/api/tests/SigningTestSupport.h"
#include "devicelib/currency/CurrencyBitCoin.h"
#include "devicelib/currency/CurrencyEthereum.h"
#include "devicelib/currency/tests/BitcoinTestSupport.h"
#include "devicelib/currency/tests/EvmTestSupport.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "shared/tools/TSTools.h"

namespace {

using signtest::Bytes;
using signtest::Lib;
using signtest::SigningTest;

constexpr uint8_t kUntouched = 0xEE;
constexpr uint8_t kUnknownDevice = 200;
// A fiat code: no currency object, no web service.
const walletTypeE kNoCurrency = static_cast<walletTypeE>(0x1FE0001);
const uint256_t kWei(1000000000000000000ull);

// An Ethereum transfer built by the library (evmtest::Request names the
// destination as the assembly export does, by its address type).
Bytes EthRequest(uint64_t amount = 1000)
{
    generateTransactionParameters p = evmtest::Request("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", amount);
    Bytes out;
    EXPECT_EQ(Wallet::Instance()->CurrencyFor(WT_ethereum)->GenerateUnsignedTransaction("", &out, &p, {}),
              EC_NO_ERROR);
    return out;
}

// The Ethereum test device of the currency tests.
Bytes EthDevice(const Bytes& unsignedBytes)
{
    return evmtest::DeviceSign(unsignedBytes);
}

// The signed transaction at the front of the device's answer.
Bytes SignedPart(const Bytes& reply)
{
    size_t end = 0;
    evmtest::RlpItems(reply, reply.at(0) == 0x02 ? 1 : 0, &end);
    return Bytes(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(end));
}

// ---------------------------------------------------------------------------
// Before tl_Init: runs first in this process.
// ---------------------------------------------------------------------------

TEST(SigningGate, EveryExportAnswers6985BeforeInit)
{
    ASSERT_FALSE(Wallet::Initialised());
    const Bytes data(8, 1);
    Bytes out{kUntouched};
    const uint64_t words[4] = {1, 0, 0, 0};
    char id[80] = {};
    uint16_t idLength = sizeof id;
    EXPECT_EQ(tl_SignTransactionData(1, WT_bitCoin, "a", nullptr, 0, &data, &out, words, "BTC", nullptr),
              EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_SignData(1, WT_bitCoin, 0, "a", nullptr, 0, &data, &out, nullptr), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_SendTransaction(WT_bitCoin, data.data(), data.size(), false), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_TransactionIdFromData(WT_bitCoin, data.data(), 8, id, &idLength), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(out, Bytes{kUntouched});
    EXPECT_EQ(idLength, sizeof id);
}

// ---------------------------------------------------------------------------
// tl_SignTransactionData
// ---------------------------------------------------------------------------

class SigningExports : public SigningTest {};

TEST_F(SigningExports, ArgumentsAreCheckedBeforeTheDevice)
{
    const Bytes request = EthRequest();
    const Bytes garbage(40, 0x5A);
    const auto words = signtest::Words(kWei);
    const struct {
        const char* why;
        uint8_t device;
        walletTypeE type;
        const Bytes* data;
        bool output;
        const uint64_t* multiplier;
        uint16_t status;
    } cases[] = {
        {"unknown device", kUnknownDevice, WT_ethereum, &request, true, words.data(), EC_WRONG_PARAMETER_VALUE},
        {"type without a currency", id, kNoCurrency, &request, true, words.data(), EC_WRONG_PARAMETER_VALUE},
        {"no data", id, WT_ethereum, nullptr, true, words.data(), EC_WRONG_PARAMETER_VALUE},
        {"no multiplier", id, WT_ethereum, &request, true, nullptr, EC_WRONG_PARAMETER_VALUE},
        {"no output", id, WT_ethereum, &request, false, words.data(), EC_WRONG_PARAMETER_VALUE},
        {"not a transaction of the chain", id, WT_ethereum, &garbage, true, words.data(), EC_WRONG_DATA},
        {"another chain's transaction", id, WT_bitCoin, &request, true, words.data(), EC_WRONG_DATA},
    };
    signtest::DeviceAnswers(EthDevice);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Bytes out{kUntouched};
        EXPECT_EQ(tl_SignTransactionData(c.device, c.type, signtest::kWallet, signtest::Password(),
                                         signtest::PasswordLength(), c.data, c.output ? &out : nullptr, c.multiplier,
                                         "ETH", nullptr),
                  c.status);
        EXPECT_EQ(out, Bytes{kUntouched});
        EXPECT_EQ(SigningRequests(), 0u) << "nothing goes to the device";
    }
}

TEST_F(SigningExports, DeviceStatusIsPassedOnAndTheOutputKept)
{
    const Bytes request = EthRequest();
    signtest::DeviceAnswers(EthDevice);
    // The user refuses on the device; then a result that reads as nothing.
    Lib().device->PushReply(signtest::kInsSignTransaction, sim::SimReply::Status(0x9E01));
    Bytes out{kUntouched};
    EXPECT_EQ(Sign(WT_ethereum, request, &out, kWei, "ETH"), 0x9E01);
    EXPECT_EQ(out, Bytes{kUntouched});

    signtest::DeviceAnswers([](const Bytes&) { return Bytes(90, 0x20); });
    EXPECT_EQ(Sign(WT_ethereum, request, &out, kWei, "ETH"), EC_WRONG_DATA);
    EXPECT_EQ(out, Bytes{kUntouched});
}

// data and signedData may be one vector: on success it holds the signed
// transaction, on a refusal still the unsigned one.
TEST_F(SigningExports, SigningInPlace)
{
    const Bytes request = EthRequest();
    const Bytes expected = SignedPart(evmtest::DeviceSign(request));
    signtest::DeviceAnswers(EthDevice);
    Bytes inPlace = request;
    EXPECT_EQ(Sign(WT_ethereum, inPlace, &inPlace, kWei, "ETH"), EC_NO_ERROR);
    EXPECT_EQ(inPlace, expected);

    const Bytes other = evmtest::DeviceSign(EthRequest(1001));
    signtest::DeviceAnswers([&](const Bytes&) { return other; });
    inPlace = request;
    EXPECT_EQ(Sign(WT_ethereum, inPlace, &inPlace, kWei, "ETH"), EC_INVALID_SIGNATURE);
    EXPECT_EQ(inPlace, request);
}

// The exchange argument is the caller's exchange record; type 4 means none.
TEST_F(SigningExports, ExchangeSignatureTypeAgainstTheDevice)
{
    const Bytes request = EthRequest();
    const Bytes expected = SignedPart(evmtest::DeviceSign(request));
    signtest::DeviceAnswers(EthDevice);

    // None: whatever the device offers, and no exchange member in the request.
    exchangeSigInfoS none{};
    none.sigType = EST_unknown;
    Bytes out;
    EXPECT_EQ(Sign(WT_ethereum, request, &out, kWei, "ETH", reinterpret_cast<int*>(&none)), EC_NO_ERROR);
    EXPECT_EQ(out, expected);
    const auto sent = Lib().device->RequestsFor(signtest::kInsSignTransaction);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Text().find("exchangeSigInfo"), std::string::npos);
    // A lone value 4 is read as far as that value and no further.
    int lone = EST_unknown;
    out.clear();
    EXPECT_EQ(Sign(WT_ethereum, request, &out, kWei, "ETH", &lone), EC_NO_ERROR);
    EXPECT_EQ(out, expected);

    // Changelly is not among the device's types (ChangeNOW only).
    Lib().device->ClearRequests();
    exchangeSigInfoS changelly{};
    changelly.sigType = EST_changelly;
    out = {kUntouched};
    EXPECT_EQ(Sign(WT_ethereum, request, &out, kWei, "ETH", reinterpret_cast<int*>(&changelly)),
              EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(out, Bytes{kUntouched});
    EXPECT_EQ(SigningRequests(), 0u);

    // ChangeNOW is: its record goes on to the reader, which refuses an
    // instruction whose signature does not verify.
    exchangeSigInfoS changeNow{};
    changeNow.sigType = EST_changeNow;
    std::fill(std::begin(changeNow.sigData), std::end(changeNow.sigData), 0x42);
    EXPECT_EQ(Sign(WT_ethereum, request, &out, kWei, "ETH", reinterpret_cast<int*>(&changeNow)), EC_WRONG_DATA);
    EXPECT_EQ(out, Bytes{kUntouched});
    EXPECT_EQ(SigningRequests(), 0u);
    // The device was asked for its types once; the module keeps its answer.
    EXPECT_EQ(Lib().device->RequestsFor(signtest::kInsExchangeSignatureTypes).size(), 1u);
}

// ---------------------------------------------------------------------------
// tl_SignData
// ---------------------------------------------------------------------------

Bytes Sequence(size_t n, uint8_t first)
{
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<uint8_t>(first + 3 * i);
    return b;
}

// The library's length-prefixed list: a compact-size count, then each item
// with its compact-size length.
Bytes List(const std::vector<Bytes>& items)
{
    Bytes out{static_cast<uint8_t>(items.size())};
    for (const Bytes& item : items) {
        out.push_back(static_cast<uint8_t>(item.size()));
        out.insert(out.end(), item.begin(), item.end());
    }
    return out;
}

uint16_t SignMessage(uint8_t device, walletTypeE type, uint8_t kind, Bytes* signature, Bytes* publicKey)
{
    const Bytes message = signtest::Bytes{'h', 'e', 'l', 'l', 'o'};
    return tl_SignData(device, type, kind, signtest::kWallet, signtest::Password(), signtest::PasswordLength(),
                       &message, signature, publicKey);
}

TEST_F(SigningExports, MessageSignaturesByTheirOwnForm)
{
    const Bytes signature64 = Sequence(64, 1);
    const Bytes signature65 = Sequence(65, 2);

    // The reply runs to the end of the device's message: the module hands on
    // the cipher's spaces behind the 65 bytes (12 + 65 = 77 bytes, padded to
    // 80), which a signature must not keep.
    signtest::DeviceAnswers([&](const Bytes&) { return signature65; });
    Bytes raw;
    const Bytes message{'m'};
    EXPECT_EQ(Wallet::Instance()->Device(id)->SignData(WT_ethereum, 0, signtest::kWallet, signtest::Password(),
                                                       signtest::PasswordLength(), &message, &raw),
              EC_NO_ERROR);
    ASSERT_EQ(raw.size(), 68u);
    EXPECT_EQ(Bytes(raw.end() - 3, raw.end()), Bytes(3, 0x20));

    const struct {
        const char* why;
        walletTypeE type;
        uint8_t kind;
        Bytes reply;
        bool restOfReply;
        Bytes signature;
    } cases[] = {
        {"Ethereum, signed message", WT_ethereum, 0, signature65, true, signature65},
        {"Ethereum, typed data", WT_ethereum, 1, signature65, true, signature65},
        {"Tron", WT_tron, 0, signature65, true, signature65},
        {"Bitcoin, P2WPKH", WT_bitCoin, 4, signature65, true, signature65},
        {"Solana", WT_solana, 0, signature64, true, signature64},
        {"Stellar", WT_stellar, 0, signature64, true, signature64},
        // More than padding behind the scheme's size: the device's form, kept.
        {"Ethereum, a longer form", WT_ethereum, 0, Sequence(70, 2), false, Sequence(70, 2)},
        // No size fixed by the scheme: kept as sent.
        {"XRP", WT_ripple, 0, Sequence(71, 5), false, Sequence(71, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        signtest::DeviceAnswers([&](const Bytes&) { return c.reply; }, c.restOfReply);
        Bytes signature{kUntouched};
        Bytes key{kUntouched};
        EXPECT_EQ(SignMessage(id, c.type, c.kind, &signature, &key), EC_NO_ERROR);
        EXPECT_EQ(signature, c.signature);
        EXPECT_EQ(key, Bytes{kUntouched}) << "only Cardano answers a public key";
    }
}

TEST_F(SigningExports, CardanoMessageSignatureAndKey)
{
    const Bytes signature = Sequence(64, 1);
    const Bytes publicKey = Sequence(32, 9);
    signtest::DeviceAnswers([&](const Bytes&) { return List({signature, publicKey}); });
    for (const uint8_t kind : {5, 6, 7}) {
        SCOPED_TRACE(int(kind));
        Bytes outSignature{kUntouched};
        Bytes outKey{kUntouched};
        EXPECT_EQ(SignMessage(id, WT_cardano, kind, &outSignature, &outKey), EC_NO_ERROR);
        EXPECT_EQ(outSignature, signature);
        EXPECT_EQ(outKey, publicKey);
    }
    Bytes onlySignature;
    EXPECT_EQ(SignMessage(id, WT_cardano, 5, &onlySignature, nullptr), EC_NO_ERROR);
    EXPECT_EQ(onlySignature, signature);

    for (const Bytes& reply : {List({signature}), List({signature, publicKey, publicKey}), Bytes{0x02, 0x40, 0x01}}) {
        signtest::DeviceAnswers([&](const Bytes&) { return reply; });
        Bytes outSignature{kUntouched};
        Bytes outKey{kUntouched};
        EXPECT_EQ(SignMessage(id, WT_cardano, 5, &outSignature, &outKey), EC_WRONG_CHECKSUM);
        EXPECT_EQ(outSignature, Bytes{kUntouched});
        EXPECT_EQ(outKey, Bytes{kUntouched});
    }
}

TEST_F(SigningExports, MessageSigningRefusals)
{
    signtest::DeviceAnswers([](const Bytes&) { return Sequence(65, 1); });
    Bytes signature{kUntouched};
    EXPECT_EQ(SignMessage(kUnknownDevice, WT_ethereum, 0, &signature, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(SignMessage(id, WT_ethereum, 0, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Lib().device->RequestsFor(signtest::kInsSignData).size(), 0u);

    Lib().device->PushReply(signtest::kInsSignData, sim::SimReply::Status(0x6982));
    EXPECT_EQ(SignMessage(id, WT_ethereum, 0, &signature, nullptr), 0x6982);
    EXPECT_EQ(signature, Bytes{kUntouched});
}

// ---------------------------------------------------------------------------
// tl_TransactionIdFromData
// ---------------------------------------------------------------------------

TEST_F(SigningExports, TransactionIdWithTheSizeProtocol)
{
    // A one-input P2PKH transaction; its id is the double SHA-256 of its
    // serialisation in display order, as the test helper computes it.
    btctest::Tx tx;
    tx.inputs.push_back({Bytes(32, 0x31), 1, Bytes(107, 0x42), 0xFFFFFFFF, {}});
    tx.outputs.push_back({40000, btctest::FromHex("76a914010966776006953d5567439e5e39f86a0d273bee88ac")});
    const Bytes data = btctest::Serialize(tx, false);
    const std::string expected = btctest::DisplayId(tx);

    char id[65];
    uint16_t length = sizeof id;
    EXPECT_EQ(tl_TransactionIdFromData(WT_bitCoin, data.data(), uint32_t(data.size()), id, &length), EC_NO_ERROR);
    EXPECT_EQ(std::string(id), expected);
    EXPECT_EQ(length, 65u);

    char small[64];
    length = sizeof small;
    EXPECT_EQ(tl_TransactionIdFromData(WT_bitCoin, data.data(), uint32_t(data.size()), small, &length),
              EC_WRONG_LENGTH);
    EXPECT_EQ(length, 65u);
    length = 0;
    EXPECT_EQ(tl_TransactionIdFromData(WT_bitCoin, data.data(), uint32_t(data.size()), nullptr, &length),
              EC_WRONG_LENGTH);
    EXPECT_EQ(length, 65u);

    length = sizeof id;
    EXPECT_EQ(tl_TransactionIdFromData(WT_bitCoin, nullptr, 0, id, &length), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_TransactionIdFromData(WT_bitCoin, data.data(), uint32_t(data.size()), id, nullptr),
              EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_TransactionIdFromData(kNoCurrency, data.data(), uint32_t(data.size()), id, &length),
              EC_CONDITIONS_NOT_SATISFIED);
}

// ---------------------------------------------------------------------------
// tl_SendTransaction
// ---------------------------------------------------------------------------

// A page the process may read but not write: a write into it ends the test
// with a fault.
class ReadOnlyBytes {
public:
    explicit ReadOnlyBytes(const Bytes& bytes)
    {
        size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        page = static_cast<uint8_t*>(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        if (page == MAP_FAILED) {
            page = nullptr;
            return;
        }
        std::copy(bytes.begin(), bytes.end(), page);
        length = bytes.size();
        mprotect(page, size, PROT_READ);
    }
    ~ReadOnlyBytes()
    {
        if (page != nullptr)
            munmap(page, size);
    }
    const uint8_t* data() const { return page; }
    Bytes Copy() const { return Bytes(page, page + length); }

    size_t length = 0;

private:
    uint8_t* page = nullptr;
    size_t size = 0;
};

TEST_F(SigningExports, BroadcastLeavesTheCallersBytesAlone)
{
    wstest::TestServer server;
    ASSERT_TRUE(server.Start());
    HttpAsioClientTesting::SetCaFile(server.CaFile());
    Wallet::Instance()->NodeService()->SetBaseAddress(server.Url(""));

    // The node service writes its reply text back into the buffer it is
    // given; the answer here is longer than the transaction.
    const std::string replyText(120, 'F');
    ASSERT_TRUE(server.Script(R"({"routes":[{"method":"POST","path":"/api-live/blockChain/BTC/sendTransaction",)"
                              R"("replies":[{"json":{"errorCode":null,"responseBody":")"
                              + replyText + R"(","metadata":{"providedBy":"node-test"}}}]}]})"));
    const Bytes transaction = Sequence(96, 7);
    const ReadOnlyBytes caller(transaction);
    ASSERT_NE(caller.data(), nullptr);
    EXPECT_EQ(tl_SendTransaction(WT_bitCoin, caller.data(), caller.length, false), EC_NO_ERROR);
    EXPECT_EQ(caller.Copy(), transaction);

    const auto log = server.Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "/api-live/blockChain/BTC/sendTransaction");
    EXPECT_NE(log[0].body.find(TSTools::MakeHex(transaction, false)), std::string::npos) << log[0].body;

    EXPECT_EQ(tl_SendTransaction(kNoCurrency, caller.data(), caller.length, false), EC_REFERENCED_DATA_NOT_FOUND);
    EXPECT_EQ(tl_SendTransaction(WT_bitCoin, nullptr, 10, false), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(server.Log().size(), 1u) << "no further request";

    Wallet::Instance()->NodeService()->SetBaseAddress("");
    HttpAsioClientTesting::SetCaFile("");
}

}  // namespace
