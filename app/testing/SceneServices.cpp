// The local services of the real scenes (SceneServices.h); test builds only.

#include "app/testing/SceneServices.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <map>
#include <utility>

#include "app/models/tests/WalletsMoreChains.h"
#include "app/testing/SceneDevice.h"
#include "devicelib/api/tests/BitcoinWalletFixtures.h"
#include "devicelib/currency/tests/EvmSigningFixtures.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"
#include "shared/tools/tests/TestKeys.h"

namespace scenefixture {

using namespace apptest::wallets;

std::string Node(const std::string& body)
{
    return R"({"json":{"errorCode":null,"responseBody":)" + body + R"(,"metadata":{"providedBy":"scene"}}})";
}

std::string Route(const std::string& path, const std::string& reply, const std::string& bodyContains)
{
    std::string route = R"({"method":"*","path":")" + path + R"(",)";
    if (!bodyContains.empty())
        route += R"("bodyContains":")" + bodyContains + R"(",)";
    return route + R"("replies":[)" + reply + "]}";
}

namespace {

// A price in thousandths of a US dollar.
std::string Price(const std::string& ticker, uint64_t usdMils)
{
    return R"({"from":")" + ticker + R"(","to":[{"toFiat":"USD","fiatMilUnits":)" + std::to_string(usdMils)
           + R"(}],"changes":{"milPercent1h":0},"extraInfo":{}})";
}

// A price in US dollars and in euros (the fiat currency a new profile
// shows; thousandths of each), with its range and change over the last day
// and its history over a day, a week, a month and a year up to `now`
// (seconds; the service stamps points in milliseconds): a swell around the
// price that ends on it, of a phase of the ticker's own.
std::string PriceWithHistory(const std::string& ticker, uint64_t usdMils, uint64_t eurMils, int64_t now)
{
    const double phase = double(ticker.size() + ticker[0]);
    const auto at = [phase](uint64_t mils, int back) {
        const double swell = 0.04 * (std::sin(back * 0.45 + phase) - std::sin(phase))
                             + 0.015 * (std::sin(back * 1.3 + 2 * phase) - std::sin(2 * phase));
        return uint64_t(std::llround(double(mils) * (1 + swell)));
    };
    const auto fiat = [&](const char* code, uint64_t mils) {
        const auto points = [&](int count, int64_t step) {
            std::string out;
            for (int back = count - 1; back >= 0; --back)
                out += (out.empty() ? "" : ",") + std::string(R"({"fiatMilUnits":)") + std::to_string(at(mils, back))
                       + R"(,"updated":)" + std::to_string((now - back * step) * 1000) + "}";
            return "[" + out + "]";
        };
        uint64_t low = mils, high = mils;
        for (int back = 0; back < 24; ++back) {
            low = std::min(low, at(mils, back));
            high = std::max(high, at(mils, back));
        }
        return R"({"toFiat":")" + std::string(code) + R"(","fiatMilUnits":)" + std::to_string(mils)
               + R"(,"min24hMilUnits":)" + std::to_string(low) + R"(,"max24hMilUnits":)" + std::to_string(high)
               + R"(,"history":{"day":)" + points(24, 3600) + R"(,"week":)" + points(28, 6 * 3600)
               + R"(,"month":)" + points(30, 86400) + R"(,"year":)" + points(52, 7 * 86400) + "}}";
    };
    const double dayAgo = double(at(usdMils, 23));
    const int64_t dayChange = int64_t(std::llround(100000.0 * (double(usdMils) - dayAgo) / dayAgo));
    return R"({"from":")" + ticker + R"(","to":[)" + fiat("USD", usdMils) + "," + fiat("EUR", eurMils)
           + R"(],"changes":{"milPercent1h":0,"milPercent24h":)" + std::to_string(dayChange) + R"(},"extraInfo":{}})";
}

// The 0X token's ticker in the price service: its chain and contract.
constexpr char kSceneToken[] = "ETH~ERC20~E41D2489571D322189246DAFA5EBDE1F4699F498";

// The price routes of the five coins and the token. A reply may hold only
// the tickers asked for: the token alone when it is asked first (a wallet
// type switched on), the coins, and all six in the refresh that asks for
// every wallet type at once, the token last.
std::vector<std::string> PriceRoutes(const std::vector<std::string>& coins, const std::string& token)
{
    std::string joined;
    for (const std::string& coin : coins)
        joined += coin + ",";
    const std::string path = "/api-live/rates/CryptoFiatValueBatch";
    return {Route(path, "{\"json\":[" + token + "]}", std::string(R"({\"fromCrypto\":\")") + kSceneToken),
            Route(path, "{\"json\":[" + joined + token + "]}", kSceneToken),
            Route(path, "{\"json\":[" + joined.substr(0, joined.size() - 1) + "]}")};
}

std::string Balance(const QString& address, const char* total)
{
    return R"({"address":")" + address.toStdString() + R"(","totalBalance":")" + total + R"("})";
}

// One transaction of a UTXO chain (Bitcoin, Cardano): `in` from `from`,
// outputs of (address, amount).
std::string UtxoElement(const std::string& id, const std::string& from, uint64_t in,
                        const std::vector<std::pair<std::string, uint64_t>>& outputs, int64_t time,
                        int confirmations = 6)
{
    std::string outs;
    for (const auto& [address, amount] : outputs)
        outs += (outs.empty() ? "" : ",") + std::string(R"({"address":")") + address + R"(","amount":")"
                + std::to_string(amount) + R"(","type":16})";
    return R"({"id":")" + id + R"(","time":")" + std::to_string(time) + R"(","size":225,"confirmations":)"
           + std::to_string(confirmations) + ","
           + R"("inputs":[{"address":")" + from + R"(","amount":")" + std::to_string(in)
           + R"(","vOut":1,"type":16}],"outputs":[)" + outs + "]}";
}

// A token transfer goes to the token's contract, which it names, and
// carries the call (`input`).
std::string EvmElement(const std::string& id, const std::string& from, const std::string& to, const char* value,
                       int64_t time, const std::string& contract = {}, const std::string& input = {})
{
    std::string element = R"({"txHash":"0x)" + id + R"(","from":")" + from + R"(","to":")" + to
                          + R"(","gas":"60000","gasPrice":"1000000000","nonce":"7","confirmations":"12","time":")"
                          + std::to_string(time) + R"(","value":")" + value + R"(")";
    if (!contract.empty())
        element += R"(,"contractAddress":")" + contract + R"(","input":")" + input + R"(")";
    return element + "}";
}

std::string SolanaElement(const std::string& id, const std::string& from, const std::string& to, const char* value,
                          int64_t time)
{
    return R"({"txHash":")" + id + R"(","time":")" + std::to_string(time)
           + R"(","fee":"5000","txStatus":"inBlockchain","instructions":[{"instruction":"TRANSFER","parameters":[")"
           + from + R"(",")" + to + R"(",")" + value + R"("]}]})";
}

std::string List(const std::vector<std::string>& elements)
{
    std::string out;
    for (const std::string& element : elements)
        out += (out.empty() ? "" : ",") + element;
    return "[" + out + "]";
}

// The key hash of a key-hash address (Base58Check: version, 20 bytes, check).
btcwallet::Bytes KeyHashOf(const std::string& address)
{
    std::vector<uint8_t> decoded;
    if (!TSTools::DecodeBase58(address, &decoded, B58_bitcoin) || decoded.size() != 25)
        return {};
    return btcwallet::Bytes(decoded.begin() + 1, decoded.begin() + 21);
}

// The Bitcoin wallet's three transactions as serialised transactions, so
// that each id is the double SHA-256 of what the node service hands out
// for it: a receipt, a payment from it with the change back (output 1),
// and a second receipt (output 0). The two unspent outputs are that change
// and that receipt.
struct BitcoinHistory {
    btcwallet::Tx received, spent, receivedAgain;
};

BitcoinHistory SceneBitcoinHistory(const std::string& own, const std::string& other)
{
    const btcwallet::Bytes ownScript = btcwallet::P2pkh(KeyHashOf(own));
    const btcwallet::Bytes otherScript = btcwallet::P2pkh(KeyHashOf(other));
    btcwallet::Bytes signedScript;
    btcwallet::PutScript(&signedScript, btcwallet::DummySignature());
    btcwallet::PutScript(&signedScript, btcwallet::kPublicKey);
    BitcoinHistory history;
    history.received.inputs.push_back({btcwallet::Bytes(32, 0xA0), 1, signedScript, 0xFFFFFFFF, {}});
    history.received.outputs = {{150000000, ownScript}, {49990000, otherScript}};
    history.spent.inputs.push_back(
        {TSHash::Sha256(TSHash::Sha256(btcwallet::Serialize(history.received, false))), 0, signedScript, 0xFFFFFFFF,
         {}});
    history.spent.outputs = {{10000000, otherScript}, {139990000, ownScript}};
    history.receivedAgain.inputs.push_back({btcwallet::Bytes(32, 0xC0), 0, signedScript, 0xFFFFFFFF, {}});
    history.receivedAgain.outputs = {{10010000, ownScript}, {19980000, otherScript}};
    return history;
}

std::string TxId(const btcwallet::Tx& tx) { return btcwallet::Lower(btcwallet::DisplayId(tx)); }

// The history's three transactions as the node service lists them, from
// `t` a day apart.
std::vector<std::string> BitcoinElements(const BitcoinHistory& history, const std::string& own,
                                         const std::string& other, int64_t t)
{
    return {UtxoElement(TxId(history.received), other, 200000000, {{own, 150000000}, {other, 49990000}}, t),
            UtxoElement(TxId(history.spent), own, 150000000, {{other, 10000000}, {own, 139990000}}, t + 86400),
            UtxoElement(TxId(history.receivedAgain), other, 30000000, {{own, 10010000}, {other, 19980000}},
                        t + 2 * 86400)};
}

std::string RawElement(const btcwallet::Tx& tx)
{
    return R"({"txHash":")" + TxId(tx) + R"(","hexStr":")" + TSTools::MakeHex(btcwallet::Serialize(tx, false), true)
           + R"("})";
}

// The address an output pays: Base58Check of a key hash (version 0) or a
// script hash (version 5); empty for a script of another kind.
std::string AddressOf(const btcwallet::Bytes& script)
{
    btcwallet::Bytes payload;
    if (script.size() == 25 && script[0] == 0x76 && script[1] == 0xA9 && script[2] == 20 && script[23] == 0x88
        && script[24] == 0xAC)
        payload.push_back(0x00), payload.insert(payload.end(), script.begin() + 3, script.begin() + 23);
    else if (script.size() == 23 && script[0] == 0xA9 && script[1] == 20 && script[22] == 0x87)
        payload.push_back(0x05), payload.insert(payload.end(), script.begin() + 2, script.begin() + 22);
    else
        return {};
    const std::vector<uint8_t> check = TSHash::Sha256(TSHash::Sha256(payload));
    payload.insert(payload.end(), check.begin(), check.begin() + 4);
    return TSTools::EncodeBase58(payload, B58_bitcoin);
}

// The try-out's Bitcoin wallet as a node service sees it: the scene's three
// transactions, a send of 0.05 BTC that no block holds yet, and what the
// program broadcast since (`sent`, raw transactions in hex). Each
// transaction that spends coins of the wallet's leaves them spent, and its
// outputs to the wallet's addresses become coins (the key's own and its
// wrapped witness address, where the library sends a change); the balance
// is what the coins hold, mempool included, each address's apart. The unspent outputs leave out coins that a
// transaction not yet in a block spends, unless the request ignores the
// mempool (a speed-up, which spends them again).
std::vector<std::string> TryOutBitcoinRoutes(const std::string& own, const std::string& other, int64_t t, int64_t now,
                                             const std::vector<std::string>& sent)
{
    const std::string node = "/api-live/blockChain/BTC/";
    const BitcoinHistory history = SceneBitcoinHistory(own, other);
    struct Coin {
        std::string id;
        uint32_t index;
        uint64_t amount;
        bool spent;
        std::string address;
    };
    std::vector<Coin> coins = {{TxId(history.spent), 1, 139990000, false, own},
                               {TxId(history.receivedAgain), 0, 10010000, false, own}};
    std::map<std::string, btcwallet::Tx> raw = {{TxId(history.spent), history.spent},
                                                {TxId(history.receivedAgain), history.receivedAgain}};
    std::vector<std::string> elements = BitcoinElements(history, own, other, t);
    const btcwallet::Bytes ownScript = btcwallet::P2pkh(KeyHashOf(own));
    // The same key's witness program inside a script hash (BIP 141's
    // P2SH-P2WPKH): OP_HASH160 <HASH160(0 <key hash>)> OP_EQUAL.
    btcwallet::Bytes witnessProgram = {0x00, 0x14};
    const btcwallet::Bytes keyHash = KeyHashOf(own);
    witnessProgram.insert(witnessProgram.end(), keyHash.begin(), keyHash.end());
    btcwallet::Bytes wrappedScript = {0xA9, 0x14};
    const std::vector<uint8_t> scriptHash = TSHash::Ripemd160(TSHash::Sha256(witnessProgram));
    wrappedScript.insert(wrappedScript.end(), scriptHash.begin(), scriptHash.end());
    wrappedScript.push_back(0x87);
    const auto take = [&](const btcwallet::Tx& tx, int64_t time) {
        uint64_t in = 0;
        for (const btcwallet::TxInput& input : tx.inputs) {
            const std::string id =
                btcwallet::Lower(TSTools::MakeHex(btcwallet::Bytes(input.previousId.rbegin(), input.previousId.rend()), true));
            for (Coin& coin : coins)
                if (!coin.spent && coin.id == id && coin.index == input.index) {
                    coin.spent = true;
                    in += coin.amount;
                }
        }
        if (in == 0)
            return;  // none of the wallet's coins
        std::vector<std::pair<std::string, uint64_t>> outputs;
        for (size_t i = 0; i < tx.outputs.size(); ++i) {
            const std::string address = AddressOf(tx.outputs[i].script);
            outputs.emplace_back(address, tx.outputs[i].amount);
            if (tx.outputs[i].script == ownScript || tx.outputs[i].script == wrappedScript)
                coins.push_back({TxId(tx), uint32_t(i), tx.outputs[i].amount, false, address});
        }
        elements.push_back(UtxoElement(TxId(tx), own, in, outputs, time, 0));
        raw[TxId(tx)] = tx;
    };
    btcwallet::Bytes signedScript;
    btcwallet::PutScript(&signedScript, btcwallet::DummySignature());
    btcwallet::PutScript(&signedScript, btcwallet::kPublicKey);
    btcwallet::Tx pending;
    pending.inputs.push_back(
        {TSHash::Sha256(TSHash::Sha256(btcwallet::Serialize(history.receivedAgain, false))), 0, signedScript,
         0xFFFFFFFF, {}});
    pending.outputs = {{5000000, btcwallet::P2pkh(KeyHashOf(other))}, {5000000, ownScript}};
    take(pending, t + 3 * 86400);
    for (const std::string& hex : sent) {
        const btcwallet::Bytes bytes = TSTools::DecodeHex(hex);
        btcwallet::WireReader reader{bytes};
        const btcwallet::Tx tx = btcwallet::ReadTx(reader);
        if (reader.ok)
            take(tx, now);
    }

    // The key's own address first, with or without coins.
    std::vector<std::pair<std::string, uint64_t>> balances = {{own, 0}};
    std::string unspent, all;
    for (const Coin& coin : coins) {
        const std::string element = R"({"address":")" + coin.address + R"(","txHash":")" + coin.id
                                    + R"(","amount":")" + std::to_string(coin.amount) + R"(","vOut":)"
                                    + std::to_string(coin.index) + R"(,"type":16})";
        all += (all.empty() ? "" : ",") + element;
        if (!coin.spent) {
            auto held = std::find_if(balances.begin(), balances.end(),
                                     [&coin](const auto& entry) { return entry.first == coin.address; });
            if (held == balances.end())
                held = balances.insert(balances.end(), {coin.address, 0});
            held->second += coin.amount;
            unspent += (unspent.empty() ? "" : ",") + element;
        }
    }
    std::string balance;
    for (const auto& [address, amount] : balances)
        balance += (balance.empty() ? "" : ",") + Balance(QString::fromStdString(address), std::to_string(amount).c_str());
    std::vector<std::string> routes = {
        Route(node + "getBalances", Node("[" + balance + "]")),
        Route(node + "getTransactions", Node(List(elements))),
        Route(node + "getUnspent", Node("[" + all + "]"), "ignoreMempoolFilter"),
        Route(node + "getUnspent", Node("[" + unspent + "]")),
    };
    // The previous transactions of the coins a build spends, asked for in
    // the order of the coins and answered in it: one route for each set of
    // the coins a build may spend.
    std::vector<const Coin*> spendable;
    for (const Coin& coin : coins)
        spendable.push_back(&coin);
    std::sort(spendable.begin(), spendable.end(), [](const Coin* a, const Coin* b) {
        return a->id != b->id ? a->id < b->id : a->index < b->index;
    });
    if (spendable.size() > 10)
        spendable.resize(10);
    for (uint32_t set = 1; set < (1u << spendable.size()); ++set) {
        std::string ids;
        std::vector<std::string> replies;
        for (size_t i = 0; i < spendable.size(); ++i)
            if (set & (1u << i)) {
                ids += (ids.empty() ? "" : ",") + spendable[i]->id;
                replies.push_back(RawElement(raw.at(spendable[i]->id)));
            }
        routes.push_back(Route(node + "getRawTransaction", Node(List(replies)), "\\\"" + ids + "\\\""));
    }
    return routes;
}

// The maker's signed information about a token, as the token search hands
// it out: a CBOR map (RFC 8949) {0: payload, 1: signature} whose payload
// {8: contract, 9: name, 10: decimals, 12: kind} is signed over its
// Keccak-256 with the test builds' blob key.
std::string SignedTokenBlob(const btcwallet::Bytes& contract, const std::string& name, uint64_t decimals)
{
    using evmsigning::Bytes;
    using evmsigning::Cat;
    const auto head = [](uint8_t major, uint64_t value) {
        const uint8_t type = static_cast<uint8_t>(major << 5);
        if (value < 24)
            return Bytes{static_cast<uint8_t>(type | value)};
        Bytes out{static_cast<uint8_t>(type | 24)};
        out.push_back(static_cast<uint8_t>(value));
        return out;
    };
    const auto bytes = [&head](const Bytes& b) { return Cat({head(2, b.size()), b}); };
    const Bytes payload = Cat({head(5, 4), head(0, 8), bytes(contract), head(0, 9), head(3, name.size()),
                               Bytes(name.begin(), name.end()), head(0, 10), head(0, decimals), head(0, 12),
                               head(0, 0)});
    uint8_t digest[32];
    TSHash::Keccak256(payload.data(), payload.size(), digest);
    Bytes signature(64);
    int recid = 0;
    if (evmsigning::SignDigestWith(TestKeys::kBlobSigningPrivateKey, digest, signature.data(), &recid) != 1)
        return {};
    signature.push_back(static_cast<uint8_t>(27 + recid));
    return TSTools::MakeHex(Cat({head(5, 2), head(0, 0), bytes(payload), head(0, 1), bytes(signature)}), true);
}

// The application's banners as the node service hands them out when it has
// none: the bundle's signature over the Keccak-256 of no banner's
// signature, by the test builds' node-service key (its private half is
// SHA-256 of "Tessaro node-service test key", config/test-maker.cmake).
std::string NoBanners()
{
    const std::string seed = "Tessaro node-service test key";
    uint8_t key[32], digest[32];
    TSHash::Sha256(reinterpret_cast<const uint8_t*>(seed.data()), seed.size(), key);
    TSHash::Keccak256(nullptr, 0, digest);
    uint8_t signature[64];
    int recid = 0;
    if (evmsigning::SignDigestWith(key, digest, signature, &recid) != 1)
        return {};
    return R"({"signature":")" + TSTools::MakeHex(std::vector<uint8_t>(signature, signature + 64), true)
           + R"(","banners":[]})";
}

}  // namespace

// What the services answer (gui/tests/README.md lists it): the balances in the
// chains' smallest units, the histories of the Bitcoin, Ethereum (with the
// token), Cardano and Solana wallets, the prices in US dollars and two fee
// ranges, and an answer of nothing to tell to the rest the program asks.
// `adaAddress` is the Shelley address the library derives from the Cardano
// wallet's key.
std::string ServicesScript(const QString& adaAddress, const std::vector<std::string>& moreRoutes)
{
    const std::string node = "/api-live/blockChain/";
    const QString ethAddress = QString::fromLatin1(kEthereumAddress);
    const std::string btc = kBtcKeyHash.toStdString(), eth = kEthereumAddress,
                      ada = adaAddress.toStdString(), sol = kSolAddress.toStdString();
    // Counterparts: the genesis reward address, EIP-55's second example, a
    // Cardano address of CIP-19 and the Solana system program's id.
    const std::string otherBtc = "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa";
    const std::string otherEth = "0xfB6916095ca1df60bB79Ce92cE3Ea74c37c5d359";
    const std::string otherAda =
        "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x";
    const std::string otherSol = "11111111111111111111111111111111";
    const std::string zrx = "0xe41d2489571d322189246dafa5ebde1f4699f498";
    const int64_t t = 1767225600;  // 2026-01-01
    const BitcoinHistory history = SceneBitcoinHistory(btc, otherBtc);
    const bool changeFirst = TxId(history.spent) < TxId(history.receivedAgain);
    const btcwallet::Tx& firstCoin = changeFirst ? history.spent : history.receivedAgain;
    const btcwallet::Tx& secondCoin = changeFirst ? history.receivedAgain : history.spent;
    std::vector<std::string> routes = {
        Route(node + "BTC/getBalances", Node("[" + Balance(kBtcKeyHash, "150000000") + "]")),
        // The token's requests name its contract; the chain's do not.
        Route(node + "ETH/getBalances", Node("[" + Balance(ethAddress, "42000000000000000000") + "]"),
              "contractAddress"),
        Route(node + "ETH/getBalances", Node("[" + Balance(ethAddress, "2500000000000000000") + "]")),
        Route(node + "ADA/getBalances", Node("[" + Balance(adaAddress, "12345678") + "]")),
        Route(node + "XRP/getBalances", Node("[" + Balance(kXrpAddress, "250000000") + "]")),
        Route(node + "SOL/getBalances", Node("[" + Balance(kSolAddress, "3500000000") + "]")),

        Route(node + "BTC/getTransactions", Node(List(BitcoinElements(history, btc, otherBtc, t)))),
        // The Bitcoin wallet's two unspent outputs, the change of its
        // second transaction and the receipt of its third (150000000 sat).
        Route(node + "BTC/getUnspent",
              Node(List({R"({"address":")" + btc + R"(","txHash":")" + TxId(history.spent)
                             + R"(","amount":"139990000","vOut":1,"type":16})",
                         R"({"address":")" + btc + R"(","txHash":")" + TxId(history.receivedAgain)
                             + R"(","amount":"10010000","vOut":0,"type":16})"}))),
        // The previous transactions of the coins a build spends, asked for
        // in the order of their ids and answered in it.
        Route(node + "BTC/getRawTransaction", Node(List({RawElement(firstCoin), RawElement(secondCoin)})),
              TxId(firstCoin) + "," + TxId(secondCoin)),
        Route(node + "BTC/getRawTransaction", Node(List({RawElement(history.spent)})), TxId(history.spent)),
        Route(node + "BTC/getRawTransaction", Node(List({RawElement(history.receivedAgain)})),
              TxId(history.receivedAgain)),
        // Broadcasts are taken; the next nonce of the Ethereum wallet
        // follows its sent transaction's (7).
        Route(node + "BTC/sendTransaction", Node(R"("accepted")")),
        Route(node + "ETH/sendTransaction", Node(R"("accepted")")),
        Route(node + "ETH/getNonce", Node(R"([{"from":")" + eth + R"(","nonce":"8"}])")),
        // The XRP account's next sequence, for a Payment built to be signed.
        Route(node + "XRP/getNonce", Node(R"([{"from":")" + kXrpAddress.toStdString() + R"(","nonce":"5"}])")),
        // The token's record with its signed information, which a transfer
        // hands to the device.
        Route(node + "token/search",
              Node(R"([{"contractAddress":")" + zrx.substr(2) + R"(","name":"0x Protocol Token","shortName":"ZRX",)"
                   R"("decimals":18,"signedBlob":")"
                   + SignedTokenBlob(TSTools::DecodeHex(zrx.substr(2)), "0x Protocol Token", 18) + R"("}])"),
              zrx.substr(2)),
        Route(node + "ETH/getTransactions",
              // transfer(own address, 42 tokens of 18 decimals) on the 0X contract.
              Node(List({EvmElement(std::string(64, '4'), otherEth, zrx, "0", t + 5400, zrx,
                                    "0xa9059cbb000000000000000000000000" + ethAddress.toLower().toStdString()
                                        + "00000000000000000000000000000000000000000000000246ddf97976680000")})),
              "contractAddress"),
        Route(node + "ETH/getTransactions",
              Node(List({EvmElement(std::string(64, '1'), otherEth, eth, "3000000000000000000", t + 3600),
                         EvmElement(std::string(64, '2'), eth, otherEth, "500000000000000000", t + 90000)}))),
        Route(node + "ADA/getTransactions",
              Node(List({UtxoElement(std::string(64, 'd'), otherAda, 20000000, {{ada, 12345678}, {otherAda, 7480000}},
                                     t + 7200),
                         UtxoElement(std::string(64, 'e'), otherAda, 5000000, {{ada, 1000000}, {otherAda, 3800000}},
                                     t + 93600)}))),
        Route(node + "SOL/getTransactions",
              Node(List({SolanaElement(std::string(43, '2') + "A", otherSol, sol, "4000000000", t + 10800),
                         SolanaElement(std::string(43, '3') + "B", sol, otherSol, "500000000", t + 97200)}))),
        Route("/api-live/rates/SupportedCrypto", R"({"json":{"currencies":["btc","eth","zrx","ada","xrp","sol"]}})"),
        Route("/api-live/rates/SupportedFiat", R"({"json":{"currencies":["usd","eur"]}})"),
    };
    const std::vector<std::string> prices = PriceRoutes(
        {Price("BTC", 60000000), Price("ETH", 3000000), Price("ADA", 400), Price("XRP", 2000), Price("SOL", 150000)},
        Price(kSceneToken, 500));
    routes.insert(routes.end(), prices.begin(), prices.end());
    routes.insert(routes.end(), {
        // Fee ranges of the chains that have them (XRP's in drops).
        Route("/api-live/rates/feeRecommendation",
              Node(R"([{"tag":"BTC","fees":{"min":"2","avg":"5","max":"20"}},)"
                   R"({"tag":"ETH","fees":{"min":"1000000000","avg":"2000000000","max":"5000000000"}},)"
                   R"({"tag":"XRP","fees":{"min":"10","avg":"12","max":"20"}}])")),
        // What the program asks beside, each answered in the service's own
        // shape with nothing to tell where the scene has nothing: each
        // chain's figures, the Cardano wallet's staking (its stake address
        // not registered), whether the XRP account exists, names for the
        // addresses and the addresses of names (none: an unknown name is
        // not found, no failure), tokens and Cardano's native NFTs beyond
        // the 0X token,
        // stake pools and DReps, past exchanges and exchange partners, the
        // states of sent transactions (none known yet: pending), the
        // application's signed endpoints, the EVM chains a user's network
        // may be, the application's events and banners, the Ethereum
        // explorer's NFT transfers and the Solana node's token accounts.
        Route("/api-live/rates/CryptoInfoBatch",
              Node(R"([{"currency":"BTC"},{"currency":"ETH"},{"currency":"ADA"},{"currency":"XRP"},)"
                   R"({"currency":"SOL"}])")),
        Route(node + "ADA/getStakingInfo",
              Node(R"([{"address":")" + ada
                   + R"(","stakeAddressRegistered":false,"stakeReward":"0","currentlyDelegatedTo":null,)"
                     R"("nextDelegatedTo":null,"delegatedRepresentative":null}])")),
        Route(node + "XRP/accountExists", Node(R"({"exists":true})")),
        Route(node + "CRYPTO/resolveAddress", Node("[]")),
        Route(node + "CRYPTO/resolveName", Node("[]")),
        Route(node + "token/search", Node("[]")),
        Route("/api-live/rates/StakePoolInfo", Node("[]")),
        Route("/api-live/rates/DrepInfo", Node("[]")),
        Route(node + "exchange/getMetaTransactions", Node("[]")),
        Route(node + "exchange/getExchangeDetails", Node(R"({"exchangeDetails":[]})")),
        Route(node + "BTC/getTransactionStatus", Node("[]")),
        Route(node + "ETH/getTransactionStatus", Node("[]")),
        Route(node + "ADA/getTransactionStatus", Node("[]")),
        Route(node + "application/endpointsInfo", Node("[]")),
        Route(node + "crypto/evmChainList", Node("[]")),
        Route(node + "application/eventsInfo", Node("[]")),
        Route(node + "application/bannersInfo", Node(NoBanners())),
        R"({"method":"GET","path":"/v2/api","replies":[{"json":{"status":"0","message":"No transactions found",)"
        R"("result":[]}}]})",
        R"({"method":"POST","path":"/","bodyContains":"getTokenAccountsByOwner","replies":[{"json":{"jsonrpc":"2.0",)"
        R"("id":1,"result":{"context":{"slot":1},"value":[]}}}]})",
    });
    routes.insert(routes.end(), moreRoutes.begin(), moreRoutes.end());
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return R"({"routes":[)" + joined + R"(],"default":{"status":404,"body":"no route"}})";
}

std::vector<std::string> TryOutRoutes(const std::string& serviceUrl, const std::vector<std::string>& sent)
{
    const std::string node = "/api-live/blockChain/";
    const std::string btc = kBtcKeyHash.toStdString(), sol = kSolAddress.toStdString();
    const std::string eth = QString::fromLatin1(kEthereumAddress).toLower().toStdString();
    // ServicesScript's counterpart and first day.
    const std::string otherBtc = "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa";
    const int64_t t = 1767225600;
    // The NFTs' contract and mint, and two 32 x 32 pictures.
    const std::string contract = "2953399124f0cbb46d2cbacd8a89cf0599974963";
    const std::string mint = "So1NftMint1111111111111111111111111111111111";
    const std::string violet =
        "iVBORw0KGgoAAAANSUhEUgAAACAAAAAgCAIAAAD8GO2jAAAAXUlEQVR42mN4/ewrTRHDqAVDxoIKmxNoiDoWYJpLqk0MFJpO0A4G"
        "yk3HbwcDVUzHYwcDtUzHZcfws4AS07HaMWrBCLRgNKMNisKOHsU1PSocelSZ9Kj0Rxtew8ECAExFKYiwB+QAAAAAAElFTkSuQmCC";
    const std::string sun =
        "iVBORw0KGgoAAAANSUhEUgAAACAAAAAgCAIAAAD8GO2jAAAAWElEQVR42mPQiFpFU8QwasGoBTD0a5UcGqKaBZhGk2QNA9lG"
        "E2kNA+Wm47djgCwg1XQ8dgyEBeSZjsuOUQtGpgVDPx8Mi7KIHsU1PSocOlWZo82WUQsIIQAiyWl0Xzv8YgAAAABJRU5ErkJggg==";
    const auto picture = [](const std::string& base64) {
        return R"({"bodyBase64":")" + base64 + R"(","headers":{"Content-Type":"image/png"}})";
    };
    const auto pool = [](const std::string& id, const std::string& name, const std::string& hash,
                         const char* fixedCost, int margin, const char* stake, int saturation) {
        const std::string ticker = TSTools::AsciiUpper(name);
        return R"({"currency":"ADA","details":{"name":")" + name + R"(","description":")" + name
               + R"( pool","ticker":")" + ticker + R"(","id":")" + id + R"(","hash":")" + hash
               + R"(","fixedCost":")" + fixedCost
               + R"(","pledge":"1000000000","margin":)" + std::to_string(margin)
               + R"(,"retirement":{"announced":0,"effectiveFrom":0},"activeStake":")" + stake
               + R"(","saturationLevel":)" + std::to_string(saturation) + "}}";
    };
    const auto representative = [](const std::string& id, const std::string& name, uint64_t amount, bool active) {
        return R"({"id":")" + id + R"(","hash":")" + std::string(56, 'a') + R"(","isScript":0,"active":)"
               + (active ? "1" : "0") + R"(,"deposit":500000000,"amount":)" + std::to_string(amount)
               + R"(,"paymentAddress":"","givenName":")" + name
               + R"(","objectives":"","motivations":"","qualifications":"","imageUrl":""})";
    };
    // The exchange's deposit instructions for 0.01 BTC into 25 ETH, signed
    // with the test builds' Changelly key (gui/tests/pickers/data/make_exchange_creation.py).
    const std::string creation =
        R"({"signatureType":"CHANGE01","expectedTo":"25000000000000000000",)"
        R"("destination":{"publicAddress":")" + otherBtc + R"(","extraId":null},)"
        R"("providedSignature":{"signature":")"
        "a82b8b81ce34b4a634f856ac7371c0ad219c8e416c074169be24cf7f7978cfab"
        "56ab238a5d980b1454cd51be2e248361a4f3de08d2630d04e136c672d975d7d7"
        R"(","binaryPayload":")"
        "0a223141317a5031655035514765666932444d505466544c35534c6d7637446976664e61"
        "4a030f42405209015af1d78b58c40000"
        R"("},"validUntil":4102444800,"kycRequired":false,"exchangeTxString":"try-out-exchange",)"
        R"("txInfoBundle":"try-out-bundle"})";
    const int64_t now = int64_t(std::time(nullptr));
    // The prices as the scenes give them and in euros at 0.85 a dollar, each
    // with its range and history up to now.
    std::vector<std::string> routes = PriceRoutes(
        {PriceWithHistory("BTC", 60000000, 51000000, now), PriceWithHistory("ETH", 3000000, 2550000, now),
         PriceWithHistory("ADA", 400, 340, now), PriceWithHistory("XRP", 2000, 1700, now),
         PriceWithHistory("SOL", 150000, 127500, now)},
        PriceWithHistory(kSceneToken, 500, 425, now));
    // The Bitcoin wallet with a send no block holds yet, and those the
    // program made since.
    const std::vector<std::string> bitcoin = TryOutBitcoinRoutes(btc, otherBtc, t, now, sent);
    routes.insert(routes.end(), bitcoin.begin(), bitcoin.end());
    routes.insert(routes.end(), {
        // The fee walk's Bitcoin range (per 1024 units), in which a send's
        // fee shows in whole satoshis; XRP's in drops.
        Route("/api-live/rates/feeRecommendation",
              Node(R"([{"tag":"BTC","fees":{"min":"2048","avg":"5120","max":"20480"}},)"
                   R"({"tag":"ETH","fees":{"min":"1000000000","avg":"2000000000","max":"5000000000"}},)"
                   R"({"tag":"XRP","fees":{"min":"10","avg":"12","max":"20"}}])")),
        // Cardano's stake pools and DReps.
        Route("/api-live/rates/StakePoolInfo",
              Node(List({pool("pool1alpha", "alpha", "aa01", "340000000", 2500, "50000000000000", 95000),
                         pool("pool1bravo", "Bravo", "bb02", "170500000", 1000, "20000000000000", 40000),
                         pool("pool1charlie", "charlie", "cc03", "340000000", 0, "0", 0)}))),
        Route("/api-live/rates/DrepInfo",
              Node(R"([{"currency":"ADA","details":)"
                   + List({representative("drep1alice", "alice", 3000000, true),
                           representative("drep1bob", "Bob", 12500000, true),
                           representative("drep1carol", "carol", 2000000, false)})
                   + "}]")),
        // The Ethereum wallet's NFT from the explorer's transfers, the
        // Solana wallet's from its token accounts; their collections from
        // the node service (Solana's under one collection without an
        // address, the mint being the token), and the pictures.
        R"({"method":"GET","path":"/v2/api","replies":[{"json":{"status":"1","message":"OK","result":[{)"
        R"("blockNumber":"50000000","timeStamp":"1767300000","hash":"0x)" + std::string(64, '5')
            + R"(","nonce":"1","from":"0x)" + std::string(40, '0') + R"(","contractAddress":"0x)" + contract
            + R"(","to":"0x)" + eth + R"(","tokenID":"7","tokenName":"Cats","tokenSymbol":"CAT","gas":"90000",)"
              R"("gasPrice":"30000000000","gasUsed":"60000","confirmations":"300"}]}}]})",
        R"({"method":"POST","path":"/","bodyContains":"getTokenAccountsByOwner","replies":[{"json":{"jsonrpc":"2.0",)"
        R"("id":1,"result":{"context":{"slot":1},"value":[{"pubkey":"acct1","account":{"data":{"parsed":{"info":{)"
        R"("mint":")" + mint + R"(","owner":")" + sol
            + R"(","tokenAmount":{"amount":"1","decimals":0}}}}}}]}}}]})",
        Route(node + "token/tokenDetailsInfo",
              Node(R"([{"contract":"","name":"Suns","description":"Solana suns","imageUrl":")" + serviceUrl
                   + R"(/nft/suns.png","projectUrl":"https://suns.test","sourceInfo":"scene","items":[{"id":")" + mint
                   + R"(","name":"Sun 1","description":"The first sun","imageUrl":")" + serviceUrl
                   + R"(/nft/sun1.png","sourceInfo":"scene"}]}])"),
              mint),
        Route(node + "token/tokenDetailsInfo",
              Node(R"([{"contract":"0x)" + QString::fromStdString(contract).toUpper().toStdString()
                   + R"(","name":"Cats","description":"A collection","imageUrl":")" + serviceUrl
                   + R"(/nft/cats.png","projectUrl":"https://cats.test","sourceInfo":"scene","items":[{"id":"0007",)"
                     R"("name":"Cat 7","description":"The seventh cat","imageUrl":")"
                   + serviceUrl + R"(/nft/cat7.png","sourceInfo":"scene"}]}])")),
        R"({"method":"GET","path":"/nft/cat7.png","replies":[)" + picture(violet) + "]}",
        R"({"method":"GET","path":"/nft/cats.png","replies":[)" + picture(violet) + "]}",
        R"({"method":"GET","path":"/nft/sun1.png","replies":[)" + picture(sun) + "]}",
        R"({"method":"GET","path":"/nft/suns.png","replies":[)" + picture(sun) + "]}",
        // Changelly exchanges Bitcoin into Ether (a partner the device can
        // verify): its offer, the exchange's creation and the note of the
        // deposit sent.
        Route(node + "exchange/getExchangeDetails",
              Node(R"({"exchangeDetails":[{"exchangeId":"CHANGE01","exchangeName":"Changelly",)"
                   R"("supportedConversions":[{"fromCurrency":"btc","toCurrency":"eth",)"
                   R"("toAmount":"25000000000000000000","minAmountFrom":"100000","maxAmountFrom":"100000000",)"
                   R"("txType":0,"signatureType":"CHANGE01"}]}]})")),
        Route(node + "exchange/getExchangeOffer",
              Node(R"({"offerId":"try-out-offer","amountFrom":"1000000","amountTo":"25000000000000000000",)"
                   R"("validUntil":4102444800,"signatureType":"CHANGE01","txType":0})")),
        Route(node + "exchange/createExchangeTransaction", Node(creation)),
        Route(node + "exchange/exchangeTransactionSent", Node(R"("OK")")),
    });
    return routes;
}

std::string FirmwareImage(int payloadSize)
{
    // Records of a little-endian tag and size: the image's length first,
    // the payload, then the first four bytes of SHA-256(SHA-256) of all
    // before the checksum record.
    const auto word = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    QByteArray payload(payloadSize, '\0');
    for (int i = 0; i < payloadSize; ++i)
        payload[i] = char((i * 29 + 3) & 0xff);
    const quint32 length = quint32(12 + 8 + payload.size() + 12);
    QByteArray image = word(0) + word(4) + word(length) + word(1) + word(quint32(payload.size())) + payload;
    const QByteArray check = QCryptographicHash::hash(QCryptographicHash::hash(image, QCryptographicHash::Sha256),
                                                      QCryptographicHash::Sha256);
    image += word(0xF001) + word(4) + check.left(4);
    return image.toStdString();
}

std::vector<std::string> UpdateServerRoutes(const std::string& image)
{
    // The update server's address in the test builds is https://127.0.0.1,
    // which the library takes to the local services: checks go to "/", the
    // alerts to "/alerts", and the offered build is fetched from its path.
    const std::string path = "/firmware/tarvo-" + std::string(kOfferedFirmware) + ".bin";
    const QByteArray bytes = QByteArray::fromStdString(image).toBase64();
    return {
        R"({"method":"POST","path":"/","bodyContains":"tarvo_fmwr_TarvoUSB","replies":[{"json":[{"major":3,"minor":5,)"
        R"("revision":0,"date":1767225600,"path":"https://127.0.0.1)"
            + path + R"(","releaseNotesHtml":"<p>Scene firmware</p>"}]}]})",
        // Other components are up to date; the Solana node's JSON-RPC,
        // also posted to "/", has its routes in the scenes'.
        R"({"method":"POST","path":"/","bodyContains":"\"component\"","replies":[{"json":[]}]})",
        R"({"method":"POST","path":"/alerts","replies":[{"json":{"alerts":[]}}]})",
        R"({"method":"GET","path":")" + path + R"(","replies":[{"bodyBase64":")" + bytes.toStdString() + R"("}]})",
    };
}

}  // namespace scenefixture
