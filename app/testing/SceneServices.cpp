// The local services of the real scenes (SceneServices.h); test builds only.

#include "app/testing/SceneServices.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QtEndian>

#include <cstdint>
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

std::string Balance(const QString& address, const char* total)
{
    return R"({"address":")" + address.toStdString() + R"(","totalBalance":")" + total + R"("})";
}

// One transaction of a UTXO chain (Bitcoin, Cardano): `in` from `from`,
// outputs of (address, amount).
std::string UtxoElement(const std::string& id, const std::string& from, uint64_t in,
                        const std::vector<std::pair<std::string, uint64_t>>& outputs, int64_t time)
{
    std::string outs;
    for (const auto& [address, amount] : outputs)
        outs += (outs.empty() ? "" : ",") + std::string(R"({"address":")") + address + R"(","amount":")"
                + std::to_string(amount) + R"(","type":16})";
    return R"({"id":")" + id + R"(","time":")" + std::to_string(time) + R"(","size":225,"confirmations":6,)"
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

std::string RawElement(const btcwallet::Tx& tx)
{
    return R"({"txHash":")" + TxId(tx) + R"(","hexStr":")" + TSTools::MakeHex(btcwallet::Serialize(tx, false), true)
           + R"("})";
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

}  // namespace

// What the services answer (gui/tests/README.md lists it): the balances in the
// chains' smallest units, the histories of the Bitcoin, Ethereum (with the
// token), Cardano and Solana wallets, the prices in US dollars and two fee
// ranges. `adaAddress` is the
// Shelley address the library derives from the Cardano wallet's key.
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

        Route(node + "BTC/getTransactions",
              Node(List({UtxoElement(TxId(history.received), otherBtc, 200000000,
                                     {{btc, 150000000}, {otherBtc, 49990000}}, t),
                         UtxoElement(TxId(history.spent), btc, 150000000, {{otherBtc, 10000000}, {btc, 139990000}},
                                     t + 86400),
                         UtxoElement(TxId(history.receivedAgain), otherBtc, 30000000,
                                     {{btc, 10010000}, {otherBtc, 19980000}}, t + 2 * 86400)}))),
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
        // Prices; the token's request names it by its chain and contract, and
        // a reply may hold only the tickers asked for.
        Route("/api-live/rates/SupportedCrypto", R"({"json":{"currencies":["btc","eth","zrx","ada","xrp","sol"]}})"),
        Route("/api-live/rates/SupportedFiat", R"({"json":{"currencies":["usd","eur"]}})"),
        Route("/api-live/rates/CryptoFiatValueBatch",
              "{\"json\":[" + Price("ETH~ERC20~E41D2489571D322189246DAFA5EBDE1F4699F498", 500) + "]}", "ERC20"),
        Route("/api-live/rates/CryptoFiatValueBatch",
              "{\"json\":[" + Price("BTC", 60000000) + "," + Price("ETH", 3000000) + "," + Price("ADA", 400) + ","
                  + Price("XRP", 2000) + "," + Price("SOL", 150000) + "]}"),
        // Fee ranges of the two chains that have them.
        Route("/api-live/rates/feeRecommendation",
              Node(R"([{"tag":"BTC","fees":{"min":"2","avg":"5","max":"20"}},)"
                   R"({"tag":"ETH","fees":{"min":"1000000000","avg":"2000000000","max":"5000000000"}}])")),
    };
    routes.insert(routes.end(), moreRoutes.begin(), moreRoutes.end());
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return R"({"routes":[)" + joined + R"(],"default":{"status":404,"body":"no route"}})";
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
        // Other components are up to date; other requests to "/" (the
        // Solana node's JSON-RPC) find no route, as in the scenes.
        R"({"method":"POST","path":"/","bodyContains":"\"component\"","replies":[{"json":[]}]})",
        R"({"method":"POST","path":"/alerts","replies":[{"json":{"alerts":[]}}]})",
        R"({"method":"GET","path":")" + path + R"(","replies":[{"bodyBase64":")" + bytes.toStdString() + R"("}]})",
    };
}

}  // namespace scenefixture
