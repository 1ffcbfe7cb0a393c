// Sending from the coin chains as the send screen does it: Bitcoin (address
// kinds from the device, coins and their previous transactions from the node
// service, the build, the device's signature and its read-back check, the
// broadcast, the id, size and decoding of the result, the address checks of
// the recipient field), a Litecoin send from coins the caller picked, and a
// Cardano send with change.
//
// The wallet of the Bitcoin family and the serialiser the transactions are
// written and read back with are those of BitcoinWalletFixtures.h, so the
// checks do not go through the library's own reader.

#include "devicelib/api/tests/host/HostHarness.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include "devicelib/api/tests/BitcoinWalletFixtures.h"
#include "devicelib/api/tests/CborWalk.h"
#include "devicelib/api/tests/SimSigningDevice.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace hosttest {
namespace {

using namespace btcwallet;

constexpr uint8_t kInsMaxInputs = 0x0D;
constexpr uint8_t kInsAddressKinds = 0x12;
constexpr uint64_t kAllOnes = 0xFFFFFFFFFFFFFFFFULL;
constexpr uint16_t kOk = EC_NO_ERROR;

// --- The wallet's scripts and the device's signature --------------------------------

Bytes P2wpkh(const Bytes& hash)
{
    Bytes script = {0x00, 0x14};
    script.insert(script.end(), hash.begin(), hash.end());
    return script;
}

Bytes P2sh(const Bytes& hash)
{
    Bytes script = {0xA9, 0x14};
    script.insert(script.end(), hash.begin(), hash.end());
    script.push_back(0x87);
    return script;
}

Bytes Hash160(const Bytes& data) { return TSHash::Ripemd160(TSHash::Sha256(data)); }

// A transaction that pays the wallet `amount` at output `index` (the other
// outputs pay 1000 units elsewhere); `seed` makes it unique.
Tx Previous(uint8_t seed, uint32_t index, uint64_t amount, const Bytes& script)
{
    Tx tx;
    tx.inputs.push_back({Bytes(32, seed), seed, {0x51}, 0xFFFFFFFF, {}});
    for (uint32_t i = 0; i <= index; ++i)
        tx.outputs.push_back({i == index ? amount : 1000, i == index ? script : P2pkh(Bytes(20, seed))});
    return tx;
}

// What the device sends back for an unsigned buffer: a P2PKH input gets
// <signature> <public key> as its script, a native segwit one an empty
// script and the two as its witness. `tamper` may change the result.
Bytes SignLikeDevice(const Bytes& unsignedData, const std::function<void(Tx&)>& tamper = {})
{
    Tx tx = ReadBody(unsignedData);
    bool witness = false;
    for (TxInput& in : tx.inputs) {
        const bool keyHash = !in.script.empty() && in.script[0] == 0x76;
        in.script.clear();
        if (keyHash) {
            PutScript(&in.script, DummySignature());
            PutScript(&in.script, kPublicKey);
        } else {
            in.witness = {DummySignature(), kPublicKey};
            witness = true;
        }
    }
    if (tamper)
        tamper(tx);
    return Serialize(tx, witness);
}

// --- The node service ---------------------------------------------------------------

std::string NodeReply(const std::string& responseBody)
{
    return R"({"json":{"errorCode":null,"responseBody":)" + responseBody + R"(,"metadata":{"providedBy":"node"}}})";
}

std::string Route(const std::string& path, const std::string& reply)
{
    return R"({"method":"POST","path":")" + path + R"(","replies":[)" + reply + "]}";
}

std::string Routes(const std::vector<std::string>& routes)
{
    return R"({"routes":[)" + TSTools::JoinWithSeparator(routes, ",", false) + "]}";
}

std::string UnspentElement(const std::string& address, const std::string& txId, uint32_t index, uint64_t amount,
                           int type)
{
    return R"({"address":")" + address + R"(","txHash":")" + txId + R"(","vOut":)" + std::to_string(index)
           + R"(,"amount":")" + std::to_string(amount) + R"(","type":)" + std::to_string(type) + "}";
}

std::vector<std::string> BodiesOn(const std::string& path)
{
    std::vector<std::string> bodies;
    for (const auto& entry : Server().Log(0, 0))
        if (entry.path == path && entry.method == "POST")
            bodies.push_back(entry.body);
    return bodies;
}

std::string SendBody(const Bytes& signedBytes)
{
    return R"({"hexStr":")" + Upper(Hex(signedBytes)) + R"(","version":30303})";
}

// A device that knows the wallet's address kinds and signs as `signtest`
// scripts it.
uint8_t PlugSigner(std::shared_ptr<sim::SimDevice>* device, const std::string& kinds)
{
    return PlugAndWait(device, [&kinds](sim::SimDevice& d) {
        d.SetReply(0x00, sim::SimReply::Ok(FirmwareJson(3, 1)));
        d.SetReply(kInsAddressKinds, sim::SimReply::Ok(kinds));
        d.SetReply(signtest::kInsSignTransaction, sim::SimReply::Ok());
        d.SetReply(signtest::kInsExchangeSignatureTypes, sim::SimReply::Ok(signtest::kOfferedExchanges));
        d.SetHandler(signtest::kInsAttachments, signtest::Answer);
    });
}

uint16_t Sign(uint8_t device, walletTypeE type, const Bytes& data, Bytes* signedData, uint64_t multiplier,
              const char* ticker)
{
    const uint64_t words[4] = {multiplier, 0, 0, 0};
    return TL(tl_SignTransactionData, device, type, kSource.c_str(), signtest::Password(), signtest::PasswordLength(),
              &data, signedData, words, ticker, nullptr);
}

std::string TransactionId(walletTypeE type, const Bytes& data)
{
    std::vector<char> id;
    const uint16_t status = GrowAndRetry<char, uint16_t>(id, [&](char* buffer, uint16_t* capacity) {
        return TL(tl_TransactionIdFromData, type, data.data(), static_cast<uint32_t>(data.size()), buffer, capacity);
    });
    HT_CHECK_EQ(status, kOk);
    return std::string(id.data(), strnlen(id.data(), id.size()));
}

std::string AddressToType(uint8_t device, walletTypeE type, const std::string& source, uint8_t newType)
{
    std::vector<char> text;
    const uint16_t status = GrowAndRetry<char, uint16_t>(text, [&](char* buffer, uint16_t* capacity) {
        return TL(tl_AddressToType, device, type, source.c_str(), newType, buffer, capacity, nullptr);
    });
    if (status != kOk)
        return "status " + Show(status);
    HT_CHECK(!text.empty() && text.back() == '\0');
    return std::string(text.data(), strnlen(text.data(), text.size()));
}

}  // namespace

// ---------------------------------------------------------------------------
// Bitcoin: the recipient field and the address kinds
// ---------------------------------------------------------------------------

HOST_SCENARIO(70, "tx utxo: Bitcoin addresses, kinds, input checks and size estimates", UtxoBitcoinAddresses)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugAndWait(&device, [](sim::SimDevice& d) {
        d.SetReply(0x00, sim::SimReply::Ok(FirmwareJson(3, 1)));
        d.SetReply(kInsMaxInputs, sim::SimReply::Ok(R"({"MaxInputs":12})"));
    });
    HT_REQUIRE(id != 0);

    // BIP 173 and BIP 350 examples, the Bitcoin wiki's Base58Check ones.
    struct Case {
        walletTypeE type;
        const char* address;
        uint16_t kind;
    };
    const Case cases[] = {
        {WT_bitCoin, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2", AT_PKH},
        {WT_bitCoin, "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy", AT_PSH},
        {WT_bitCoin, "BC1QW508D6QEJXTDG4Y5R3ZARVARY0C5XW7KV8F3T4", AT_P2WPKH},
        {WT_bitCoin, "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", AT_P2WPKH},
        {WT_bitCoin, "bc1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3qccfmv3", AT_P2WSH},
        {WT_bitCoin, kSource.c_str(), AT_PKH},
        {WT_bitCoin, kNested.c_str(), AT_PSH},
        {WT_bitCoin, kNative.c_str(), AT_P2WPKH},
        // BIP 173 invalid: mixed case, wrong checksum, a test-network prefix.
        {WT_bitCoin, "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3T4", AT_errType},
        {WT_bitCoin, "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t5", AT_errType},
        {WT_bitCoin, "tb1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3q0sl5k7", AT_errType},
        // BIP 350 invalid: a version 0 program under a Bech32m checksum.
        {WT_bitCoin, "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kemeawh", AT_errType},
        // The wiki's address with its last character changed.
        {WT_bitCoin, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN3", AT_errType},
        {WT_liteCoin, kLtcSource.c_str(), AT_PKH},
        {WT_liteCoin, kLtcNative.c_str(), AT_P2WPKH},
        {WT_liteCoin, kSource.c_str(), AT_errType},
        {WT_bitCoin, kLtcSource.c_str(), AT_errType},
    };
    for (const Case& c : cases) {
        const uint16_t kind = TL(tl_AddressType, id, c.type, c.address);
        if (!HT_CHECK_EQ(kind, c.kind))
            Fail(__FILE__, __LINE__, std::string("  address ") + c.address);
        // What the recipient field accepts is what classifies as a
        // destination kind of the chain.
        const uint16_t valid = TL(tl_IsInputValid, id, c.type, 0, c.address);
        HT_CHECK_EQ(valid, static_cast<uint16_t>(c.kind == AT_errType ? EC_WRONG_DATA : EC_NO_ERROR));
    }
    // A key in wallet import format (the Bitcoin wiki's example) is a
    // private key, not an address; a token contract has no meaning here.
    const char* wif = "5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ";
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_bitCoin, 1, wif), kOk);
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_bitCoin, 0, wif), static_cast<uint16_t>(EC_WRONG_DATA));
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_bitCoin, 2, kSource.c_str()), static_cast<uint16_t>(EC_WRONG_DATA));
    HT_CHECK_EQ(TL(tl_AddressType, 0xEE, WT_bitCoin, kSource.c_str()), static_cast<uint16_t>(AT_errType));

    // The other forms of the wallet's key, as the receive screen shows them.
    HT_CHECK_EQ(AddressToType(id, WT_bitCoin, kSource, AT_PSH), kNested);
    HT_CHECK_EQ(AddressToType(id, WT_bitCoin, kSource, AT_P2WPKH), kNative);
    HT_CHECK_EQ(AddressToType(id, WT_bitCoin, kNative, AT_PKH), kSource);
    HT_CHECK_EQ(AddressToType(id, WT_liteCoin, kLtcSource, AT_P2WPKH), kLtcNative);

    // The device's limit of inputs for the number of outputs.
    uint32_t maxInputs = 0;
    HT_CHECK_EQ(TL(tl_MaxInputsForOutputs, id, WT_bitCoin, 2, &maxInputs), kOk);
    HT_CHECK_EQ(maxInputs, 12u);
    const auto requests = device->RequestsFor(kInsMaxInputs);
    HT_REQUIRE_EQ(requests.size(), 1u);
    HT_CHECK_EQ(requests[0].Text(), std::string(R"({"type":"BitCoin1","outputs":2})"));

    // Size estimates of the send screen's fee field.
    auto size = [&](std::vector<uint8_t> in, std::vector<uint8_t> out) {
        transactionSizeParameters p{};
        uint32_t second = 0;
        p.bitcoin.inputCount = static_cast<uint32_t>(in.size());
        p.bitcoin.outputCount = static_cast<uint32_t>(out.size());
        p.bitcoin.sizeFlag = 1;
        p.bitcoin.inputTypes = in.data();
        p.bitcoin.outputTypes = out.data();
        p.bitcoin.sizeResult = &second;
        uint32_t value = 0;
        HT_CHECK_EQ(TL(tl_TransactionSize, id, WT_bitCoin, &p, &value), kOk);
        return value;
    };
    const uint32_t one = size({AT_PKH}, {AT_PKH, AT_PKH});
    const uint32_t two = size({AT_PKH, AT_PKH}, {AT_PKH, AT_PKH});
    const uint32_t segwit = size({AT_PKH, AT_P2WPKH}, {AT_PKH, AT_PKH});
    // The textbook 1-in 2-out P2PKH transaction is 226 bytes (10 + 148 + 2 x 34).
    // The estimate is the room the unsigned buffer is given, so it covers
    // the textbook signed size (10 + 148 per input + 34 per output).
    HT_CHECK(one >= 226);
    HT_CHECK(two >= 374 && two > one);
    HT_CHECK(segwit <= two);

    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

// ---------------------------------------------------------------------------
// Bitcoin: one send from the node service's coins to the network
// ---------------------------------------------------------------------------

HOST_SCENARIO(71, "tx utxo: Bitcoin send: coins, build, fee, device signature, broadcast, id, decode", UtxoBitcoinSend)
{
    // The hash the ids are checked with answers the FIPS 180-2 example.
    HT_REQUIRE_EQ(Hex(TSHash::Sha256(Bytes{'a', 'b', 'c'})),
                  std::string("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    HT_REQUIRE(Hash160(kPublicKey) == kKeyHash);

    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device, R"({"addressTypes":["PubKeyHa","ScriptHa","WPubKeyH"]})");
    HT_REQUIRE(id != 0);

    // Three coins of the wallet: 60 000 on the P2PKH address, 50 000 on the
    // segwit address, 5 000 more on the P2PKH address.
    struct Coin {
        Tx previous;
        uint32_t index;
        uint64_t amount;
        std::string address;
        int type;
        std::string txId;
    };
    std::vector<Coin> coins = {
        {Previous(0x11, 0, 60000, P2pkh(kKeyHash)), 0, 60000, kSource, AT_PKH, {}},
        {Previous(0x22, 1, 50000, P2wpkh(kKeyHash)), 1, 50000, kNative, AT_P2WPKH, {}},
        {Previous(0x33, 2, 5000, P2pkh(kKeyHash)), 2, 5000, kSource, AT_PKH, {}},
    };
    for (Coin& c : coins)
        c.txId = Lower(DisplayId(c.previous));
    std::vector<std::string> unspent;
    for (const Coin& c : coins)
        // The node service names the kinds by its own numbers.
        unspent.push_back(UnspentElement(c.address, c.txId, c.index, c.amount, c.type == AT_PKH ? 16 : 21));

    // 70 000 to the recipient with a fee of 2 000: the coins are spent in
    // the order of their key (id text, then index) until 72 000 are covered.
    std::vector<const Coin*> order;
    for (const Coin& c : coins)
        order.push_back(&c);
    std::sort(order.begin(), order.end(), [](const Coin* a, const Coin* b) {
        return a->txId + std::to_string(a->index) < b->txId + std::to_string(b->index);
    });
    std::vector<const Coin*> chosen;
    uint64_t totalIn = 0;
    for (const Coin* c : order) {
        if (totalIn >= 72000)
            break;
        chosen.push_back(c);
        totalIn += c->amount;
    }
    HT_REQUIRE(totalIn >= 72000);
    const uint64_t change = totalIn - 72000; // far above the dust limit of 546
    std::vector<std::string> rawItems;
    std::vector<std::string> chosenIds;
    for (const Coin* c : chosen) {
        rawItems.push_back(R"({"txHash":")" + c->txId + R"(","hexStr":")" + Hex(Serialize(c->previous, false))
                           + R"("})");
        chosenIds.push_back(c->txId);
    }

    const std::string base = "/api-live/blockChain/BTC/";
    HT_REQUIRE(Script(Routes({
        Route(base + "getUnspent", NodeReply("[" + TSTools::JoinWithSeparator(unspent, ",", false) + "]")),
        Route(base + "getRawTransaction", NodeReply("[" + TSTools::JoinWithSeparator(rawItems, ",", false) + "]")),
        Route(base + "sendTransaction", NodeReply(R"("accepted")")),
    })));

    // The coins as the send screen lists them, with their source.
    const std::string addresses = kSource + ", " + kNested + "," + kNative;
    std::vector<unspentOutputS> listed;
    char sourceInfo[128] = {0};
    HT_CHECK_EQ(TL(tl_UnspentTransactions, WT_bitCoin, addresses.c_str(), &listed, false, sourceInfo), kOk);
    HT_REQUIRE_EQ(listed.size(), coins.size());
    for (size_t i = 0; i < coins.size(); ++i) {
        HT_CHECK_EQ(listed[i].txId, coins[i].txId);
        HT_CHECK_EQ(listed[i].outputIndex, coins[i].index);
        HT_CHECK(listed[i].amount == uint256_t(coins[i].amount));
        HT_CHECK_EQ(listed[i].address, coins[i].address);
        HT_CHECK_EQ(listed[i].addressType, static_cast<uint32_t>(coins[i].type));
    }
    HT_CHECK_EQ(std::string(sourceInfo), std::string("node"));
    // The list is split at the commas and trimmed; the service gets it joined.
    HT_CHECK(BodiesOn(base + "getUnspent")
             == std::vector<std::string>{R"({"address":")" + kSource + "," + kNested + "," + kNative + R"("})"});

    // The build: the address map from the device's kinds (the source in
    // each form), the change to the nested-segwit form.
    HT_REQUIRE(Script(Routes({
        Route(base + "getUnspent", NodeReply("[" + TSTools::JoinWithSeparator(unspent, ",", false) + "]")),
        Route(base + "getRawTransaction", NodeReply("[" + TSTools::JoinWithSeparator(rawItems, ",", false) + "]")),
        Route(base + "sendTransaction", NodeReply(R"("accepted")")),
    })));
    transactionOutputS outputs[] = {Output(kRecipient, 70000)};
    generateTransactionParameters parameters{};
    parameters.bitcoin.outputs = outputs;
    parameters.bitcoin.outputCount = 1;
    parameters.bitcoin.fee = 2000;
    parameters.bitcoin.fetchPreviousTransactions = 1;
    Bytes built;
    HT_REQUIRE_EQ(TL(tl_GenerateUnsignedTransaction, id, WT_bitCoin, &built, kSource.c_str(), &parameters), kOk);
    HT_CHECK_EQ(parameters.bitcoin.fee, 2000u);
    HT_CHECK(BodiesOn(base + "getUnspent")
             == std::vector<std::string>{R"({"address":")" + kSource + "," + kNested + "," + kNative + R"("})"});
    HT_CHECK(BodiesOn(base + "getRawTransaction")
             == std::vector<std::string>{R"({"txHash":")" + TSTools::JoinWithSeparator(chosenIds, ",", false)
                                         + R"("})"});
    const auto kinds = device->RequestsFor(kInsAddressKinds);
    HT_REQUIRE(!kinds.empty());
    HT_CHECK(kinds[0].Text().find("\"BitCoin1\"") != std::string::npos);

    std::vector<Tx> previous;
    const Tx body = ReadBody(built, nullptr, &previous);
    HT_REQUIRE_EQ(body.inputs.size(), chosen.size());
    for (size_t i = 0; i < chosen.size(); ++i) {
        Bytes internal = FromHex(chosen[i]->txId);
        std::reverse(internal.begin(), internal.end());
        HT_CHECK(body.inputs[i].previousId == internal);
        HT_CHECK_EQ(body.inputs[i].index, chosen[i]->index);
    }
    // The previous transactions travel with it, for the device to check
    // the amounts it spends.
    HT_CHECK_EQ(previous.size(), chosen.size());
    for (size_t i = 0; i < previous.size() && i < chosen.size(); ++i)
        HT_CHECK_EQ(Lower(DisplayId(previous[i])), chosen[i]->txId);
    HT_REQUIRE_EQ(body.outputs.size(), 2u);
    HT_CHECK_EQ(body.outputs[0].amount, 70000u);
    Bytes inverted = kKeyHash;
    for (uint8_t& b : inverted)
        b ^= 0xFF;
    HT_CHECK(body.outputs[0].script == P2pkh(inverted));
    HT_CHECK_EQ(body.outputs[1].amount, change);
    HT_CHECK(body.outputs[1].script == P2sh(Hash160(P2wpkh(kKeyHash))));

    // The fee of the build, asked of the node service: it has none for
    // Bitcoin (the fee ranges give it), and says so after the build.
    uint256_t fee(7u);
    generateTransactionParameters feeParameters = parameters;
    feeParameters.bitcoin.fee = 2000;
    HT_CHECK_EQ(TL(tl_FeeForTransaction, id, WT_bitCoin, kSource.c_str(), &feeParameters, &fee),
                static_cast<uint16_t>(EC_BAD_CURRENCY));
    HT_CHECK(fee == uint256_t(7u));

    // A device that signs what it was given: accepted, the device saw the
    // unsigned buffer exactly.
    signtest::DeviceAnswers([](const Bytes& data) { return SignLikeDevice(data); });
    Bytes signedTx;
    HT_CHECK_EQ(Sign(id, WT_bitCoin, built, &signedTx, 100000000, "BTC"), kOk);
    const auto received = signtest::DeviceReceived();
    HT_REQUIRE_EQ(received.size(), 1u);
    HT_CHECK(received[0] == built);
    const Bytes expectedSigned = SignLikeDevice(built);
    HT_CHECK(signedTx == expectedSigned);

    // A device that pays the recipient one unit more is refused, and the
    // caller's unsigned bytes stay as they were.
    const Bytes keep = built;
    signtest::DeviceAnswers([](const Bytes& data) {
        return SignLikeDevice(data, [](Tx& tx) { tx.outputs[0].amount += 1; });
    });
    Bytes refused;
    HT_CHECK_EQ(Sign(id, WT_bitCoin, built, &refused, 100000000, "BTC"), static_cast<uint16_t>(EC_INVALID_SIGNATURE));
    HT_CHECK(built == keep);
    // One that redirects the change likewise.
    signtest::DeviceAnswers([](const Bytes& data) {
        return SignLikeDevice(data, [](Tx& tx) { tx.outputs[1].script = P2pkh(Bytes(20, 0x66)); });
    });
    HT_CHECK_EQ(Sign(id, WT_bitCoin, built, &refused, 100000000, "BTC"), static_cast<uint16_t>(EC_INVALID_SIGNATURE));

    // Build and sign in one call, as the send button does: the same bytes.
    signtest::DeviceAnswers([](const Bytes& data) { return SignLikeDevice(data); });
    generateTransactionParameters again{};
    again.bitcoin.outputs = outputs;
    again.bitcoin.outputCount = 1;
    again.bitcoin.fee = 2000;
    again.bitcoin.fetchPreviousTransactions = 1;
    Bytes oneCall;
    HT_CHECK_EQ(TL(tl_GenerateTransaction, id, WT_bitCoin, &oneCall, kSource.c_str(), signtest::Password(),
                   signtest::PasswordLength(), &again, nullptr),
                kOk);
    HT_CHECK(oneCall == expectedSigned);

    // The id: double SHA-256 of the witness-free serialisation.
    const Tx signedBody = ReadBody(signedTx);
    HT_CHECK_EQ(signedBody.length, signedTx.size());
    const std::string txId = TransactionId(WT_bitCoin, signedTx);
    HT_CHECK_EQ(Lower(txId), Lower(DisplayId(signedBody)));

    // The broadcast: the node service's shape, with exactly the signed bytes.
    Server().Log(0, 0);
    const Bytes before = signedTx;
    HT_CHECK_EQ(TL(tl_SendTransaction, WT_bitCoin, signedTx.data(), signedTx.size(), false), kOk);
    HT_CHECK(signedTx == before);
    HT_CHECK(BodiesOn(base + "sendTransaction") == std::vector<std::string>{SendBody(signedTx)});
    for (const auto& entry : Server().Log(0, 0))
        if (entry.path == base + "sendTransaction")
            for (const auto& [name, value] : entry.headers)
                if (Lower(name) == "content-type")
                    HT_CHECK_EQ(value, std::string("application/json"));
    // The node service has no test mode: a test-only broadcast reaches nobody.
    const size_t sent = BodiesOn(base + "sendTransaction").size();
    HT_CHECK_EQ(TL(tl_SendTransaction, WT_bitCoin, signedTx.data(), signedTx.size(), true),
                static_cast<uint16_t>(EC_SERVICE_NOT_AVAILABLE));
    HT_CHECK_EQ(BodiesOn(base + "sendTransaction").size(), sent);

    // Decoding for the confirmation screen, before the device signs: the
    // spent coins with their amounts (from the previous transactions), the
    // two outputs and the fee.
    transactionDataS decoded;
    HT_CHECK_EQ(TL(tl_DecodeTransaction, id, WT_bitCoin, built.data(), static_cast<uint32_t>(built.size()), false,
                   &decoded),
                kOk);
    HT_REQUIRE_EQ(decoded.outputs.size(), 2u);
    HT_CHECK_EQ(decoded.outputs[0].address, kRecipient);
    HT_CHECK(decoded.outputs[0].amount == uint256_t(70000u));
    HT_CHECK_EQ(decoded.outputs[1].address, kNested);
    HT_CHECK(decoded.outputs[1].amount == uint256_t(change));
    HT_REQUIRE_EQ(decoded.inputs.size(), chosen.size());
    for (size_t i = 0; i < chosen.size(); ++i) {
        HT_CHECK_EQ(Lower(decoded.inputs[i].operation), chosen[i]->txId);
        HT_CHECK_EQ(decoded.inputs[i].reserved2, static_cast<int32_t>(chosen[i]->index));
        HT_CHECK_EQ(decoded.inputs[i].address, chosen[i]->address);
        HT_CHECK(decoded.inputs[i].amount == uint256_t(chosen[i]->amount));
    }
    HT_CHECK_EQ(decoded.feeUnits, 2000u);
    transactionSizeParameters shape{};
    std::vector<uint8_t> inKinds;
    for (const Coin* c : chosen)
        inKinds.push_back(static_cast<uint8_t>(c->type));
    const uint8_t outKinds[] = {AT_PKH, AT_PSH};
    shape.bitcoin.inputCount = static_cast<uint32_t>(inKinds.size());
    shape.bitcoin.outputCount = 2;
    shape.bitcoin.sizeFlag = 1;
    shape.bitcoin.inputTypes = inKinds.data();
    shape.bitcoin.outputTypes = outKinds;
    uint32_t estimate = 0;
    HT_CHECK_EQ(TL(tl_TransactionSize, id, WT_bitCoin, &shape, &estimate), kOk);
    HT_CHECK(estimate >= signedTx.size());
    const Bytes garbage = {0x01, 0x02, 0x03};
    HT_CHECK_EQ(TL(tl_DecodeTransaction, id, WT_bitCoin, garbage.data(), 3u, false, &decoded),
                static_cast<uint16_t>(EC_WRONG_DATA));

    // More than the coins hold: refused before anything is built.
    transactionOutputS tooMuch[] = {Output(kRecipient, 200000)};
    generateTransactionParameters short_{};
    short_.bitcoin.outputs = tooMuch;
    short_.bitcoin.outputCount = 1;
    short_.bitcoin.fee = 2000;
    Bytes none;
    HT_CHECK_EQ(TL(tl_GenerateUnsignedTransaction, id, WT_bitCoin, &none, kSource.c_str(), &short_),
                static_cast<uint16_t>(EC_CANDIDATE_AMOUNT_TOO_LOW));
    HT_CHECK(none.empty());

    signtest::DeviceAnswers({});
    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

// ---------------------------------------------------------------------------
// Litecoin: coins the caller picked
// ---------------------------------------------------------------------------

HOST_SCENARIO(72, "tx utxo: Litecoin send from chosen coins, signed and broadcast", UtxoLitecoinSend)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device, R"({"addressTypes":["PubKeyHa","WPubKeyH"]})");
    HT_REQUIRE(id != 0);
    const std::string base = "/api-live/blockChain/LTC/";
    // One coin of 1 000 000 litoshi on the P2PKH address, picked by the
    // caller: no unspent-output request, only its previous transaction.
    // 400 000 out, fee 10 000, change 590 000 back to the source (the device
    // offers no script-hash kind).
    const Tx previous = Previous(0x44, 3, 1000000, P2pkh(kKeyHash));
    const std::string coinId = Lower(DisplayId(previous));
    HT_REQUIRE(Script(Routes({
        Route(base + "getRawTransaction", NodeReply(R"([{"txHash":")" + Upper(coinId) + R"(","hexStr":")"
                                                    + Hex(Serialize(previous, false)) + R"("}])")),
        Route(base + "sendTransaction", NodeReply(R"("accepted")")),
    })));
    transactionInputS inputs[1] = {};
    SetText(inputs[0].txId, coinId);
    inputs[0].outputIndex = 3;
    inputs[0].amount = 1000000;
    SetText(inputs[0].address, kLtcSource);
    inputs[0].addressType = AT_PKH;
    const std::string recipient = AddressToType(id, WT_liteCoin, kLtcSource, AT_P2WPKH);
    HT_CHECK_EQ(recipient, kLtcNative);
    transactionOutputS outputs[] = {Output(kLtcNative, 400000)};
    generateTransactionParameters parameters{};
    parameters.bitcoin.outputs = outputs;
    parameters.bitcoin.outputCount = 1;
    parameters.bitcoin.fee = 10000;
    parameters.bitcoin.inputs = inputs;
    parameters.bitcoin.inputCount = 1;
    parameters.bitcoin.fetchPreviousTransactions = 1;
    Bytes built;
    HT_REQUIRE_EQ(TL(tl_GenerateUnsignedTransaction, id, WT_liteCoin, &built, kLtcSource.c_str(), &parameters), kOk);
    HT_CHECK(BodiesOn(base + "getUnspent").empty());
    HT_CHECK(BodiesOn(base + "getRawTransaction") == std::vector<std::string>{R"({"txHash":")" + coinId + R"("})"});
    const Tx body = ReadBody(built);
    HT_REQUIRE_EQ(body.inputs.size(), 1u);
    Bytes internal = FromHex(coinId);
    std::reverse(internal.begin(), internal.end());
    HT_CHECK(body.inputs[0].previousId == internal);
    HT_CHECK_EQ(body.inputs[0].index, 3u);
    HT_REQUIRE_EQ(body.outputs.size(), 2u);
    HT_CHECK_EQ(body.outputs[0].amount, 400000u);
    HT_CHECK(body.outputs[0].script == P2wpkh(kKeyHash));
    HT_CHECK_EQ(body.outputs[1].amount, 590000u);
    HT_CHECK(body.outputs[1].script == P2pkh(kKeyHash));

    // Signed in place: the unsigned bytes are replaced by the signed ones.
    signtest::DeviceAnswers([](const Bytes& data) { return SignLikeDevice(data); });
    const Bytes expected = SignLikeDevice(built);
    const uint64_t words[4] = {100000000, 0, 0, 0};
    HT_CHECK_EQ(TL(tl_SignTransactionData, id, WT_liteCoin, kLtcSource.c_str(), signtest::Password(),
                   signtest::PasswordLength(), &built, &built, words, "LTC", nullptr),
                kOk);
    HT_CHECK(built == expected);
    HT_CHECK_EQ(Lower(TransactionId(WT_liteCoin, built)), Lower(DisplayId(ReadBody(built))));
    HT_CHECK_EQ(TL(tl_SendTransaction, WT_liteCoin, built.data(), built.size(), false), kOk);
    HT_CHECK(BodiesOn(base + "sendTransaction") == std::vector<std::string>{SendBody(built)});

    signtest::DeviceAnswers({});
    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

// ---------------------------------------------------------------------------
// Cardano: a simple send with change
// ---------------------------------------------------------------------------

namespace {

using cborwalk::Cbor;

// The body map's members: key -> [start, end) of the value.
std::map<uint64_t, std::pair<size_t, size_t>> BodyMembers(const Bytes& tx, size_t* bodyEnd)
{
    std::map<uint64_t, std::pair<size_t, size_t>> members;
    Cbor c{tx};
    uint8_t major = 0;
    uint64_t count = 0;
    if (!c.Head(&major, &count) || major != 5)
        return members;
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t key = 0;
        if (!c.Head(&major, &key))
            return {};
        const size_t start = c.at;
        if (!c.Skip())
            return {};
        members[key] = {start, c.at};
    }
    *bodyEnd = c.at;
    return members;
}

uint64_t UintAt(const Bytes& tx, size_t at)
{
    Cbor c{tx, at};
    uint8_t major = 0;
    uint64_t value = 0;
    return c.Head(&major, &value) && major == 0 ? value : kAllOnes;
}

// The data part of a Bech32 text (BIP 173) as bytes: the 5-bit groups after
// the last "1", without the six checksum characters, regrouped into bytes.
Bytes Bech32Bytes(const std::string& text)
{
    static const std::string charset = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";
    const size_t separator = text.rfind('1');
    if (separator == std::string::npos || text.size() < separator + 7)
        return {};
    Bytes out;
    uint32_t accumulator = 0;
    int bits = 0;
    for (size_t i = separator + 1; i < text.size() - 6; ++i) {
        const size_t value = charset.find(text[i]);
        if (value == std::string::npos)
            return {};
        accumulator = accumulator << 5 | static_cast<uint32_t>(value);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>(accumulator >> bits));
        }
    }
    return out;
}

// The device's answer to an unsigned Cardano buffer (the body, the marker
// 01 00 ED FE and a kind byte per input): [body, {0: [[key, signature]]},
// true, null].
Bytes SignCardano(const Bytes& unsignedData)
{
    size_t bodyEnd = 0;
    if (BodyMembers(unsignedData, &bodyEnd).empty())
        return {};
    Bytes out = {0x84};
    out.insert(out.end(), unsignedData.begin(), unsignedData.begin() + static_cast<std::ptrdiff_t>(bodyEnd));
    out.insert(out.end(), {0xA1, 0x00, 0x81, 0x82, 0x58, 0x20});
    out.insert(out.end(), 32, 0x5C);
    out.insert(out.end(), {0x58, 0x40});
    out.insert(out.end(), 64, 0xA7);
    out.insert(out.end(), {0xF5, 0xF6});
    return out;
}

}  // namespace

HOST_SCENARIO(73, "tx utxo: Cardano send with change, signed and broadcast", UtxoCardanoSend)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device, R"({"addressTypes":["AdaShell"]})");
    HT_REQUIRE(id != 0);

    // The wallet as the device reports it: its key material (payment key,
    // chain code, stake key); its addresses follow by hashing.
    Bytes key(96);
    for (size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<uint8_t>(0x40 + 3 * i);
    const std::string source = TSTools::Base64Encode(key);
    const std::string shelley = AddressToType(id, WT_cardano, source, AT_CardanoShelley);
    HT_REQUIRE(shelley.rfind("addr1", 0) == 0);
    HT_CHECK_EQ(TL(tl_AddressType, id, WT_cardano, shelley.c_str()), static_cast<uint16_t>(AT_CardanoShelley));
    // The CIP-19 mainnet base address example as the recipient.
    const std::string recipient =
        "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x";
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_cardano, 0, recipient.c_str()), kOk);
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_cardano, 0, (recipient.substr(0, recipient.size() - 1) + "y").c_str()),
                static_cast<uint16_t>(EC_WRONG_DATA));
    // A token's asset id: a 28-byte policy id and a short name, in hex.
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_cardano, 2, (std::string(56, 'a') + "545352").c_str()), kOk);

    // Coins A (3 ADA) and B (4 ADA); the key of A sorts first. 1.5 ADA with
    // a fee of 0.2 ADA: A alone, a change of 1.3 ADA (over the 1 ADA limit).
    const std::string coinA(64, 'a');
    const std::string coinB(64, 'b');
    const std::string base = "/api-live/blockChain/ADA/";
    const std::string unspent = "[" + UnspentElement(shelley, coinB, 1, 4000000, 129) + ","
                                + UnspentElement(shelley, coinA, 0, 3000000, 129) + "]";
    HT_REQUIRE(Script(Routes({
        Route("/api-live/rates/CryptoInfoBatch",
              NodeReply(R"([{"currency":"ADA","keyDeposit":2000000,"headBlockNumber":50000000}])")),
        Route(base + "getUnspent", NodeReply(unspent)),
        Route(base + "sendTransaction", NodeReply(R"("accepted")")),
    })));

    std::vector<unspentOutputS> listed;
    HT_CHECK_EQ(TL(tl_UnspentTransactions, WT_cardano, shelley.c_str(), &listed, true, nullptr), kOk);
    HT_REQUIRE_EQ(listed.size(), 2u);
    HT_CHECK_EQ(listed[0].txId, coinB);
    HT_CHECK(listed[1].amount == uint256_t(3000000u));
    HT_CHECK(BodiesOn(base + "getUnspent")
             == std::vector<std::string>{R"({"address":")" + shelley + R"(","ignoreMempoolFilter":true})"});

    transactionOutputS outputs[] = {Output(recipient, 1500000)};
    generateTransactionParameters parameters{};
    parameters.cardano.outputs = outputs;
    parameters.cardano.outputCount = 1;
    parameters.cardano.fee = 200000;
    parameters.cardano.ttl = kAllOnes;
    Bytes built;
    HT_REQUIRE_EQ(TL(tl_GenerateUnsignedTransaction, id, WT_cardano, &built, source.c_str(), &parameters), kOk);
    HT_CHECK_EQ(parameters.cardano.ttl, 3600u);
    HT_CHECK_EQ(parameters.cardano.fee, 200000u);
    HT_CHECK_EQ(parameters.cardano.deposit, 0u);
    // The coins of the one address the device offers, without unconfirmed ones.
    const auto asked = BodiesOn(base + "getUnspent");
    HT_REQUIRE(!asked.empty());
    HT_CHECK_EQ(asked.back(), R"({"address":")" + shelley + R"("})");

    // The body, read here: input A:0, fee 0.2 ADA, validity up to slot
    // 50 000 000 + 3 600.
    size_t bodyEnd = 0;
    const auto members = BodyMembers(built, &bodyEnd);
    HT_REQUIRE(members.count(0) && members.count(1) && members.count(2) && members.count(3));
    HT_CHECK_EQ(UintAt(built, members.at(2).first), 200000u);
    HT_CHECK_EQ(UintAt(built, members.at(3).first), 50003600u);
    Bytes inputA = {0x81, 0x82, 0x58, 0x20};
    const Bytes idA = FromHex(coinA);
    inputA.insert(inputA.end(), idA.begin(), idA.end());
    inputA.push_back(0x00);
    const Bytes inputsField(built.begin() + static_cast<std::ptrdiff_t>(members.at(0).first),
                            built.begin() + static_cast<std::ptrdiff_t>(members.at(0).second));
    // A set of inputs may carry the tag 258 in front.
    HT_CHECK(inputsField == inputA
             || (inputsField.size() == inputA.size() + 3 && std::equal(inputA.begin(), inputA.end(), inputsField.begin() + 3)));
    // The outputs: the recipient's 1.5 ADA, then the change to the wallet's
    // Shelley address; each is [address bytes, lovelace].
    const auto outputsAt = members.at(1);
    Cbor c{built, outputsAt.first};
    uint8_t major = 0;
    uint64_t count = 0;
    HT_REQUIRE(c.Head(&major, &count) && major == 4);
    HT_REQUIRE_EQ(count, 2u);
    const std::pair<std::string, uint64_t> expected[] = {{recipient, 1500000}, {shelley, 1300000}};
    for (const auto& [address, lovelace] : expected) {
        uint64_t length = 0;
        HT_REQUIRE(c.Head(&major, &length) && major == 4 && length == 2);
        HT_REQUIRE(c.Head(&major, &length) && major == 2);
        const Bytes bytes(built.begin() + static_cast<std::ptrdiff_t>(c.at),
                          built.begin() + static_cast<std::ptrdiff_t>(c.at + length));
        c.at += length;
        HT_CHECK_EQ(Hex(bytes), Hex(Bech32Bytes(address)));
        uint64_t amount = 0;
        HT_REQUIRE(c.Head(&major, &amount) && major == 0);
        HT_CHECK_EQ(amount, lovelace);
    }
    // A Cardano transaction has no display decoding.
    transactionDataS decoded;
    HT_CHECK_EQ(TL(tl_DecodeTransaction, id, WT_cardano, built.data(), static_cast<uint32_t>(built.size()), false,
                   &decoded),
                static_cast<uint16_t>(EC_WRONG_DATA));

    // Signed, read back, broadcast.
    signtest::DeviceAnswers([](const Bytes& data) { return SignCardano(data); });
    Bytes signedTx;
    const uint64_t words[4] = {1000000, 0, 0, 0};
    HT_CHECK_EQ(TL(tl_SignTransactionData, id, WT_cardano, source.c_str(), signtest::Password(),
                   signtest::PasswordLength(), &built, &signedTx, words, "ADA", nullptr),
                kOk);
    HT_CHECK(signedTx == SignCardano(built));
    const auto received = signtest::DeviceReceived();
    HT_REQUIRE_EQ(received.size(), 1u);
    HT_CHECK(received[0] == built);
    // A device that sends less change back is refused.
    signtest::DeviceAnswers([](const Bytes& data) {
        Bytes changed = SignCardano(data);
        // 1 300 000 is 1A 00 13 D6 20; 1 200 000 is 1A 00 12 4F 80.
        const Bytes from = {0x1A, 0x00, 0x13, 0xD6, 0x20};
        const auto at = std::search(changed.begin(), changed.end(), from.begin(), from.end());
        if (at != changed.end())
            std::copy_n(Bytes{0x1A, 0x00, 0x12, 0x4F, 0x80}.begin(), 5, at);
        return changed;
    });
    Bytes refused;
    HT_CHECK_EQ(TL(tl_SignTransactionData, id, WT_cardano, source.c_str(), signtest::Password(),
                   signtest::PasswordLength(), &built, &refused, words, "ADA", nullptr),
                static_cast<uint16_t>(EC_INVALID_SIGNATURE));

    const std::string txId = TransactionId(WT_cardano, signedTx);
    HT_CHECK_EQ(txId.size(), 64u);
    HT_CHECK_EQ(TL(tl_SendTransaction, WT_cardano, signedTx.data(), signedTx.size(), false), kOk);
    HT_CHECK(BodiesOn(base + "sendTransaction") == std::vector<std::string>{SendBody(signedTx)});

    // Its size estimate: one Shelley input, two outputs, with witnesses.
    transactionSizeParameters size{};
    const uint8_t inTypes[] = {AT_CardanoShelley};
    const uint8_t outTypes[] = {AT_CardanoShelley, AT_CardanoShelley};
    size.cardano.inputCount = 1;
    size.cardano.outputCount = 2;
    size.cardano.sizeFlag = 1;
    size.cardano.inputTypes = inTypes;
    size.cardano.outputTypes = outTypes;
    uint32_t estimate = 0;
    HT_CHECK_EQ(TL(tl_TransactionSize, id, WT_cardano, &size, &estimate), kOk);
    HT_CHECK(estimate >= signedTx.size() - 40 && estimate <= signedTx.size() + 120);

    signtest::DeviceAnswers({});
    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

}  // namespace hosttest
