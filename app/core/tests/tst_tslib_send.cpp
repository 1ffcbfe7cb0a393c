// Sending funds through the gateway against the real library, with a
// simulated device that signs and the local HTTPS services playing the node
// service: a wallet's coins listed, a Bitcoin transaction built (the change
// too small for an output swept into the fee, which comes back to the
// parameter objects ahead of the result), signed on the device in one step
// and separately (the coins it spends coming back to the objects), its id,
// decoding and size, and its broadcast; an Ethereum transaction built with
// the nonce left to the node service, signed, its id, a message signed, and
// broadcasts that fail, are refused and succeed for an exchange, which the
// exchange service hears of only after the broadcast that succeeded.
//
// The Bitcoin wallet, its coins and the device's signature come from
// devicelib/api/tests/BitcoinWalletFixtures.h (written and read without the
// library's own reader); the Ethereum transaction is EIP-155's example.

#include <QtTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/tests/SendTestSupport.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/QueuedSpy.h"
#include "devicelib/api/tarvolib.h"
#include "devicelib/api/tests/BitcoinWalletFixtures.h"
#include "devicelib/api/tests/SimSigningDevice.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;
using apptest::NoWorkerLeft;
using apptest::PermitsBack;
using sendtest::Trail;

namespace {

using btcwallet::Bytes;

const QString kPassword = QString::fromUtf8(signtest::kPassword);
// The device's firmware answer: protocol 1.2, which takes the data to sign as
// an attachment.
const char* const kFirmware =
    R"({"type":"SIM","major":3,"minor":1,"revision":1,"protoVer":"1.2","date":"2024-05-17"})";

// --- The services --------------------------------------------------------------------

wstest::TestServer& Server() { return *LibraryEnvironment::server(); }

std::string NodeReply(const std::string& body)
{
    return R"({"errorCode":null,"responseBody":)" + body + R"(,"metadata":{"providedBy":"node"}})";
}

// A POST route answering `replies` (reply objects of the test server) in turn.
std::string Route(const std::string& path, const std::vector<std::string>& replies)
{
    std::string joined;
    for (const std::string& reply : replies)
        joined += (joined.empty() ? "" : ",") + reply;
    return R"({"method":"POST","path":")" + path + R"(","replies":[)" + joined + "]}";
}

std::string Json(const std::string& json) { return R"({"json":)" + json + "}"; }

// The routes replace all others, and the log starts anew.
bool Script(const std::vector<std::string>& routes)
{
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return Server().Script(R"({"routes":[)" + joined + "]}") && Server().Reset();
}

std::vector<std::string> BodiesOn(const std::string& path)
{
    std::vector<std::string> bodies;
    for (const auto& entry : Server().Log(0, 0))
        if (entry.path == path && entry.method == "POST")
            bodies.push_back(entry.body);
    return bodies;
}

// --- The device ----------------------------------------------------------------------

// A device that knows the wallet's address kinds and signs as
// signtest::DeviceAnswers scripts it.
uint8_t PlugSigner(std::shared_ptr<sim::SimDevice>* device, const std::string& kinds = {})
{
    signtest::DeviceAnswers({});
    return LibraryEnvironment::plugDevice(
        [&kinds](sim::SimDevice& d) {
            d.SetReply(0x00, sim::SimReply::Ok(kFirmware));
            if (!kinds.empty())
                d.SetReply(0x12, sim::SimReply::Ok(kinds));
            d.SetReply(signtest::kInsSignTransaction, sim::SimReply::Ok());
            d.SetReply(signtest::kInsSignData, sim::SimReply::Ok());
            d.SetReply(signtest::kInsExchangeSignatureTypes, sim::SimReply::Ok(signtest::kOfferedExchanges));
            d.SetHandler(signtest::kInsAttachments, signtest::Answer);
        },
        device);
}

// --- Bitcoin -------------------------------------------------------------------------

Bytes P2wpkh(const Bytes& hash)
{
    Bytes script = {0x00, 0x14};
    script.insert(script.end(), hash.begin(), hash.end());
    return script;
}

// A transaction that pays the wallet `amount` at output `index`; `seed`
// makes it unique.
btcwallet::Tx Previous(uint8_t seed, uint32_t index, uint64_t amount, const Bytes& script)
{
    btcwallet::Tx tx;
    tx.inputs.push_back({Bytes(32, seed), seed, {0x51}, 0xFFFFFFFF, {}});
    for (uint32_t i = 0; i <= index; ++i)
        tx.outputs.push_back({i == index ? amount : 1000, i == index ? script : btcwallet::P2pkh(Bytes(20, seed))});
    return tx;
}

// What the device sends back for an unsigned buffer: a P2PKH input gets
// <signature> <public key> as its script, a native segwit one the two as
// its witness.
Bytes SignLikeDevice(const Bytes& unsignedData)
{
    btcwallet::Tx tx = btcwallet::ReadBody(unsignedData);
    bool witness = false;
    for (btcwallet::TxInput& in : tx.inputs) {
        const bool keyHash = !in.script.empty() && in.script[0] == 0x76;
        in.script.clear();
        if (keyHash) {
            btcwallet::PutScript(&in.script, btcwallet::DummySignature());
            btcwallet::PutScript(&in.script, btcwallet::kPublicKey);
        } else {
            in.witness = {btcwallet::DummySignature(), btcwallet::kPublicKey};
            witness = true;
        }
    }
    return btcwallet::Serialize(tx, witness);
}

struct Coin {
    btcwallet::Tx previous;
    uint32_t index;
    uint64_t amount;
    std::string address;
    TSInfo::AddressTypeE type;
    std::string txId;  // lower case, display order
};

// --- Ethereum ------------------------------------------------------------------------

// EIP-155, "Example": nonce 9, gas price 20 gwei, gas limit 21000, to
// 0x3535...35, 1 ether, chain id 1; its signing data and signed transaction.
const char* const kEip155To = "0x3535353535353535353535353535353535353535";
const char* const kEip155SigningData =
    "ec098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a764000080018080";
const char* const kEip155Signed =
    "f86c098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a76400008025a028ef61340bd939bc2195fe"
    "537567866003e1a15d3c71ff63e1590620aa636276a067cbe9d8997f761aecb703304b3800ccf555c9f3dc64214b297fb1966a3b6d83";
// Keccak-256 of the signed transaction, its id.
const char* const kEip155Id = "33469b22e9f636356c4160a87eb19df52b7412e8eac32a4a55ffe88ea8350788";
// The sending wallet (BIP-44 account of the "abandon ... about" phrase).
const char* const kEvmSource = "0x9858EfFD232B4033E47d90003D41EC34EcaEda94";
const unsigned long long kOneEther = 1000000000000000000ULL;

std::string NodePath(const std::string& ticker, const std::string& call)
{
    return "/api-live/blockChain/" + ticker + "/" + call;
}

QByteArray FromHex(const char* hex) { return QByteArray::fromHex(hex); }

Bytes BytesOf(const QByteArray& array) { return Bytes(array.cbegin(), array.cend()); }

// The first 8 characters of a partner's name, first one in the low byte.
quint64 ExchangeId(const std::string& text)
{
    quint64 id = 0;
    for (size_t i = 0; i < 8 && i < text.size(); ++i)
        id |= static_cast<quint64>(static_cast<uint8_t>(text[i])) << (8 * i);
    return id;
}

}  // namespace

class TestTSLibSend : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        QVERIFY(LibraryEnvironment::server() != nullptr);
        lib = std::make_unique<sendtest::ExchangeGateway>();
    }

    void cleanupTestCase()
    {
        signtest::DeviceAnswers({});
        lib.reset();
        LibraryEnvironment::stop();
    }

    void bitcoinSend();
    void ethereumSend();
    void broadcastForExchange();

private:
    std::unique_ptr<sendtest::ExchangeGateway> lib;
};

// The send screen's road on Bitcoin: the coins, the build, the signing
// (in one step and separately), id, decoding, size and broadcast.
void TestTSLibSend::bitcoinSend()
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device, R"({"addressTypes":["PubKeyHa","ScriptHa","WPubKeyH"]})");
    QVERIFY(id != 0);

    using btcwallet::kKeyHash;
    std::vector<Coin> coins = {
        {Previous(0x11, 0, 60000, btcwallet::P2pkh(kKeyHash)), 0, 60000, btcwallet::kSource, TSInfo::AT_PKH, {}},
        {Previous(0x22, 1, 50000, P2wpkh(kKeyHash)), 1, 50000, btcwallet::kNative, TSInfo::AT_P2WPKH, {}},
        {Previous(0x33, 2, 5000, btcwallet::P2pkh(kKeyHash)), 2, 5000, btcwallet::kSource, TSInfo::AT_PKH, {}},
    };
    std::vector<std::string> unspent;
    for (Coin& c : coins) {
        c.txId = btcwallet::Lower(btcwallet::DisplayId(c.previous));
        // The node service names the kinds by its own numbers.
        unspent.push_back(R"({"address":")" + c.address + R"(","txHash":")" + c.txId + R"(","vOut":)"
                          + std::to_string(c.index) + R"(,"amount":")" + std::to_string(c.amount)
                          + R"(","type":)" + std::to_string(c.type == TSInfo::AT_PKH ? 16 : 21) + "}");
    }
    // The library spends the coins in the order of their key (id text,
    // then index); the first covers the send, and what it leaves over,
    // 300, is too little for an output and goes to the fee.
    const Coin& first = *std::min_element(coins.begin(), coins.end(), [](const Coin& a, const Coin& b) {
        return a.txId + std::to_string(a.index) < b.txId + std::to_string(b.index);
    });
    const uint64_t amount = first.amount - 2000 - 300;
    const std::string base = "/api-live/blockChain/BTC/";
    std::string joinedCoins;
    for (const std::string& element : unspent)
        joinedCoins += (joinedCoins.empty() ? "" : ",") + element;
    QVERIFY(Script({
        Route(base + "getUnspent", {Json(NodeReply("[" + joinedCoins + "]"))}),
        Route(base + "getRawTransaction",
              {Json(NodeReply(R"([{"txHash":")" + first.txId + R"(","hexStr":")"
                              + TSTools::MakeHex(btcwallet::Serialize(first.previous, false), true) + R"("}])"))}),
        Route(base + "sendTransaction", {Json(NodeReply(R"("accepted")"))}),
    }));

    // The coins as the send screen lists them, and the network report
    // behind them.
    const QString addresses = QString::fromStdString(btcwallet::kSource + "," + btcwallet::kNative);
    {
        Trail trail(lib.get());
        QueuedSpy filled(lib.get(), &TSLib::unspentTransactionsFilled);
        lib->UnspentTransactions(TSInfo::WT_bitCoin, addresses, false);
        QVERIFY(filled.wait());
        QVERIFY(NoWorkerLeft(*lib));
        QCOMPARE(trail.entries,
                 (QStringList{QStringLiteral("unspentTransactionsFilled 9000 0 %1 3 node").arg(addresses),
                              QStringLiteral("networkStatus OK 9000 '' ffffffff")}));
        const auto list = filled.at(0).at(3).value<QList<TSLib::unspentTxS>>();
        QCOMPARE(list.size(), qsizetype(coins.size()));
        for (size_t i = 0; i < coins.size(); ++i) {
            const TSLib::unspentTxS& u = list.at(static_cast<qsizetype>(i));
            QCOMPARE(u.txId, QString::fromStdString(coins[i].txId));
            QCOMPARE(u.outputIndex, coins[i].index);
            QVERIFY(u.amount == uint256_t(coins[i].amount));
            QCOMPARE(u.addresses.size(), qsizetype(1));
            QVERIFY(u.addresses.at(0).value == uint256_t(0u));
            QCOMPARE(u.addresses.at(0).address, QString::fromStdString(coins[i].address));
            QCOMPARE(u.addressType, uchar(coins[i].type));
        }
        QCOMPARE(BodiesOn(base + "getUnspent"),
                 std::vector<std::string>{R"({"address":")" + addresses.toStdString() + R"("})"});
    }

    TSTransactionParameters parameters;
    TPBitcoin& bitcoin = *parameters.bitcoin();
    bitcoin.setDestination(QString::fromStdString(btcwallet::kRecipient));
    bitcoin.setAmount(TSAmount(static_cast<unsigned long long>(amount)));
    bitcoin.setFee(TSAmount(2000ULL));
    // What the objects hold when a result arrives, and where their change
    // signals were emitted.
    TSAmount feeAtResult;
    QList<TPBitcoin::unspentOutputS> spentAtResult;
    QList<QThread*> feeSignalThreads;
    connect(&bitcoin, &TPBitcoin::feeChanged, this, [&] { feeSignalThreads << QThread::currentThread(); },
            Qt::DirectConnection);
    const auto atResult = [&] {
        feeAtResult = bitcoin.fee();
        spentAtResult = bitcoin.unspentOutputs();
    };
    QObject receiver;
    connect(lib.get(), &TSLib::unsignedTransactionGenerated, &receiver, atResult, Qt::QueuedConnection);
    connect(lib.get(), &TSLib::transactionGenerated, &receiver, atResult, Qt::QueuedConnection);

    // The unsigned build: one coin, one output, the change swept into
    // the fee, which is back in the object before the result.
    QueuedSpy unsignedBuilt(lib.get(), &TSLib::unsignedTransactionGenerated);
    lib->GenerateUnsignedTransaction(id, TSInfo::WT_bitCoin, QString::fromStdString(btcwallet::kSource), &parameters);
    QVERIFY(unsignedBuilt.wait(1, 20000));
    QCOMPARE(unsignedBuilt.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
    QCOMPARE(unsignedBuilt.at(0).at(1).value<uchar>(), id);
    QCOMPARE(unsignedBuilt.at(0).at(2).value<TSInfo::WalletTypeE>(), TSInfo::WT_bitCoin);
    QCOMPARE(unsignedBuilt.at(0).at(4).toString(), QString::fromStdString(btcwallet::kSource));
    const QByteArray builtBytes = unsignedBuilt.at(0).at(3).toByteArray();
    const Bytes built = BytesOf(builtBytes);
    const btcwallet::Tx body = btcwallet::ReadBody(built);
    QCOMPARE(body.inputs.size(), size_t(1));
    Bytes internal = TSTools::DecodeHex(first.txId);
    std::reverse(internal.begin(), internal.end());
    QVERIFY(body.inputs[0].previousId == internal);
    QCOMPARE(body.inputs[0].index, first.index);
    QCOMPARE(body.outputs.size(), size_t(1));
    QCOMPARE(body.outputs[0].amount, amount);
    QCOMPARE(feeAtResult, TSAmount(2300ULL));
    QCOMPARE(feeAtResult.state(), TSAmount::BS_Normal);
    QCOMPARE(feeSignalThreads, QList<QThread*>{QThread::currentThread()});
    QCOMPARE(BodiesOn(base + "getRawTransaction"), std::vector<std::string>{R"({"txHash":")" + first.txId + R"("})"});

    // Built and signed in one step, as the send button does it: the
    // device signs exactly that transaction.
    signtest::DeviceAnswers([](const Bytes& data) { return SignLikeDevice(data); });
    const Bytes expectedSigned = SignLikeDevice(built);
    QueuedSpy generated(lib.get(), &TSLib::transactionGenerated);
    lib->GenerateTransaction(id, TSInfo::WT_bitCoin, QString::fromStdString(btcwallet::kSource), kPassword,
                             &parameters);
    QVERIFY(generated.wait(1, 20000));
    QCOMPARE(generated.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
    QVERIFY(BytesOf(generated.at(0).at(3).toByteArray()) == expectedSigned);
    QCOMPARE(signtest::DeviceReceived().size(), size_t(1));
    QVERIFY(signtest::DeviceReceived().front() == built);

    // Signed separately: the caller's unit reaches the device, and the
    // coins the signed transaction spends are in the object before the
    // result.
    signtest::DeviceAnswers([](const Bytes& data) { return SignLikeDevice(data); });
    device->ClearRequests();
    QueuedSpy signedSpy(lib.get(), &TSLib::transactionGenerated);
    lib->SignTransactionData(id, TSInfo::WT_bitCoin, builtBytes, QString::fromStdString(btcwallet::kSource),
                             kPassword, &parameters, 0, uint256_t(100000000u));
    QVERIFY(signedSpy.wait(1, 20000));
    QCOMPARE(signedSpy.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
    const QByteArray signedTx = signedSpy.at(0).at(3).toByteArray();
    QVERIFY(BytesOf(signedTx) == expectedSigned);
    const auto commands = device->RequestsFor(signtest::kInsSignTransaction);
    QCOMPARE(commands.size(), size_t(1));
    QVERIFY2(commands[0].Text().find(R"("multiplier":100000000,)") != std::string::npos, commands[0].Text().c_str());
    QVERIFY(commands[0].Text().find(R"("type":"BitCoin1")") != std::string::npos);
    QCOMPARE(spentAtResult.size(), qsizetype(1));
    QCOMPARE(spentAtResult.at(0).txId.toLower(), QString::fromStdString(first.txId));
    QCOMPARE(spentAtResult.at(0).outputIndex, first.index);
    QVERIFY(spentAtResult.at(0).amount == uint256_t(first.amount));
    QCOMPARE(spentAtResult.at(0).address, QString::fromStdString(first.address));
    QCOMPARE(spentAtResult.at(0).addressType, quint8(first.type));

    // Its id, its decoding and the size estimate that covers it.
    QString txId = QStringLiteral("stale");
    QCOMPARE(lib->TransactionIdFromData(TSInfo::WT_bitCoin, signedTx, &txId), TSInfo::EC_NO_ERROR);
    const std::string displayId = btcwallet::DisplayId(btcwallet::ReadBody(expectedSigned));
    QCOMPARE(txId.toLower(), QString::fromStdString(btcwallet::Lower(displayId)));
    // The confirmation screen decodes the transaction before it is signed.
    transactionDataS decoded;
    QCOMPARE(lib->DecodeTransaction(id, TSInfo::WT_bitCoin, builtBytes, false, &decoded), TSInfo::EC_NO_ERROR);
    QCOMPARE(decoded.inputs.size(), size_t(1));
    QVERIFY(decoded.inputs[0].amount == uint256_t(first.amount));
    QCOMPARE(decoded.outputs.size(), size_t(1));
    QCOMPARE(decoded.outputs[0].address, btcwallet::kRecipient);
    QVERIFY(decoded.outputs[0].amount == uint256_t(amount));
    QCOMPARE(lib->DecodeTransaction(id, TSInfo::WT_bitCoin, QByteArray("\x01\x02\x03"), true, &decoded),
             TSInfo::EC_WRONG_DATA);
    quint32 feeSize = 0;
    quint32 signedSize = 0;
    QCOMPARE(lib->TransactionSize(id, TSInfo::WT_bitCoin, 1, 1, true, {first.type}, {TSInfo::AT_PKH}, TSAmount(),
                                  TSInfo::DT_None, &feeSize, &signedSize),
             TSInfo::EC_NO_ERROR);
    QVERIFY2(signedSize >= quint32(signedTx.size()), qPrintable(QString::number(signedSize)));

    // The broadcast: the node service gets exactly the signed bytes, and
    // the network report follows the result.
    Trail trail(lib.get());
    lib->SendTransaction(TSInfo::WT_bitCoin, signedTx, 0, false, QString(), QStringLiteral("TSTransactions"));
    QVERIFY(trail.wait(2, 20000));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(trail.entries, (QStringList{QStringLiteral("transactionSent 9000 0 0 live  TSTransactions"),
                                         QStringLiteral("networkStatus OK 9000 '' ffffffff")}));
    QCOMPARE(BodiesOn(base + "sendTransaction"),
             std::vector<std::string>{R"({"hexStr":")" + signedTx.toHex().toUpper().toStdString()
                                      + R"(","version":30303})"});
    signtest::DeviceAnswers({});
}

// The EIP-155 example: the nonce left to the node service comes back to
// the object ahead of the result; the device sees the signing data and
// the caller's unit and ticker; the id; a message signed for a token of
// the chain with the chain's own wallet.
void TestTSLibSend::ethereumSend()
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device);
    QVERIFY(id != 0);
    QVERIFY(Script({Route(NodePath("ETH", "getNonce"),
                          {Json(NodeReply(R"([{"from":"x","nonce":"9"}])"))})}));

    TSTransactionParameters parameters;
    TPEthereum& ethereum = *parameters.ethereum();
    ethereum.setDestination(QString::fromLatin1(kEip155To));
    ethereum.setAmount(TSAmount(kOneEther));
    ethereum.setGasLimit(TSAmount(21000ULL));
    ethereum.setGasPrice(TSAmount(20000000000ULL));
    ethereum.setMultiplier(TSAmount(kOneEther));
    ethereum.setCurrencyTicker(QStringLiteral("ETH"));
    QCOMPARE(ethereum.nonce(), TSAmount(UINT64_MAX));
    TSAmount nonceAtResult;
    QObject receiver;
    connect(lib.get(), &TSLib::unsignedTransactionGenerated, &receiver, [&] { nonceAtResult = ethereum.nonce(); },
            Qt::QueuedConnection);

    QueuedSpy unsignedBuilt(lib.get(), &TSLib::unsignedTransactionGenerated);
    lib->GenerateUnsignedTransaction(id, TSInfo::WT_ethereum, QString::fromLatin1(kEvmSource), &parameters);
    QVERIFY(unsignedBuilt.wait(1, 20000));
    QCOMPARE(unsignedBuilt.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
    const QByteArray built = unsignedBuilt.at(0).at(3).toByteArray();
    QVERIFY2(built.toHex().startsWith(kEip155SigningData), built.toHex().constData());
    QCOMPARE(nonceAtResult, TSAmount(9ULL));
    QCOMPARE(nonceAtResult.state(), TSAmount::BS_Normal);

    signtest::DeviceAnswers([](const Bytes&) { return BytesOf(FromHex(kEip155Signed)); });
    QueuedSpy signedSpy(lib.get(), &TSLib::transactionGenerated);
    lib->SignTransactionData(id, TSInfo::WT_ethereum, built, QString::fromLatin1(kEvmSource), kPassword,
                             &parameters, 0, uint256_t(1u));
    QVERIFY(signedSpy.wait(1, 20000));
    QCOMPARE(signedSpy.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
    const QByteArray signedTx = signedSpy.at(0).at(3).toByteArray();
    QCOMPARE(signedTx.toHex(), QByteArray(kEip155Signed));
    QVERIFY(signtest::DeviceReceived().front() == BytesOf(built));
    const auto commands = device->RequestsFor(signtest::kInsSignTransaction);
    QVERIFY(!commands.empty());
    const std::string command = commands.back().Text();
    const std::string ticker = TSTools::EncodeBase58(Bytes{'E', 'T', 'H'}, B58_bitcoin);
    QVERIFY2(command.find(R"("multiplier":1000000000000000000,"ticker":")" + ticker + "\"") != std::string::npos,
             command.c_str());
    QVERIFY(command.find(R"("type":"Ethereum")") != std::string::npos);
    QVERIFY(command.find(signtest::kPassword) == std::string::npos);

    // Built and signed at once, the nonce now the object's own.
    QueuedSpy generated(lib.get(), &TSLib::transactionGenerated);
    lib->GenerateTransaction(id, TSInfo::WT_ethereum, QString::fromLatin1(kEvmSource), kPassword, &parameters);
    QVERIFY(generated.wait(1, 20000));
    QCOMPARE(generated.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
    QCOMPARE(generated.at(0).at(3).toByteArray().toHex(), QByteArray(kEip155Signed));

    QString txId;
    QCOMPARE(lib->TransactionIdFromData(TSInfo::WT_ethereum, signedTx, &txId), TSInfo::EC_NO_ERROR);
    QCOMPARE(txId.toLower(), QString::fromLatin1(kEip155Id));

    // A message signed for a token of Ethereum goes to the device under
    // Ethereum, where the wallet is.
    const QByteArray message("Sign in to Tessaro, nonce 42");
    const Bytes signature(65, 0x5A);
    signtest::DeviceAnswers([&](const Bytes&) { return signature; });
    device->ClearRequests();
    QueuedSpy dataSigned(lib.get(), &TSLib::dataSigned);
    const auto token = static_cast<TSInfo::WalletTypeE>(TSInfo::WT_ethErc20Custom | 5);
    lib->SignData(id, token, message, QString::fromLatin1(kEvmSource), kPassword, TSInfo::SDT_Default);
    QVERIFY(dataSigned.wait(1, 20000));
    const QVariantList& result = dataSigned.at(0);
    QCOMPARE(result.at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
    QCOMPARE(result.at(2).value<TSInfo::WalletTypeE>(), token);
    QVERIFY(BytesOf(result.at(3).toByteArray()) == signature);
    QVERIFY(result.at(4).toByteArray().isEmpty());
    QCOMPARE(result.at(5).toString(), QString::fromLatin1(kEvmSource));
    QCOMPARE(result.at(6).value<TSInfo::SignDataTypeE>(), TSInfo::SDT_Default);
    QVERIFY(signtest::DeviceReceived().back() == BytesOf(message));
    const auto signCommands = device->RequestsFor(signtest::kInsSignData);
    QCOMPARE(signCommands.size(), size_t(1));
    QVERIFY2(signCommands[0].Text().find(R"("type":"Ethereum","signatureType":"SDTDefau")") != std::string::npos,
             signCommands[0].Text().c_str());
    signtest::DeviceAnswers({});
}

// Broadcasts of a transaction that pays an exchange: an unreadable
// answer and a refusal leave the exchange service untold and the entry
// in place; the broadcast that succeeds is reported, then the entry goes.
// Each with its signals in the order the interface receives them.
void TestTSLibSend::broadcastForExchange()
{
    const std::string sent = "/api-live/blockChain/exchange/exchangeTransactionSent";
    const std::string bundle = "tessaro-bundle-7";
    const std::string created = R"({"errorCode":null,"responseBody":{"signatureType":"NONE0000",)"
                                R"("expectedTo":"1500000","destination":{"publicAddress":"bc1qdeposit",)"
                                R"("extraId":null},"providedSignature":{},"validUntil":1900000600,)"
                                R"("kycRequired":false,"exchangeTxString":"ex-9","txInfoBundle":")"
                                + bundle + R"("}})";
    QVERIFY(Script({
        Route("/api-live/blockChain/exchange/createExchangeTransaction", {Json(created)}),
        Route(sent, {Json(R"({"errorCode":null,"responseBody":"OK"})")}),
        Route(NodePath("ETH", "sendTransaction"),
              {R"({"body":"not the node service"})",
               Json(R"({"errorCode":3007,"responseBody":null,"metadata":{"providedBy":"node"}})"),
               Json(NodeReply(std::string("\"0x") + kEip155Id + "\""))}),
    }));
    // The exchange as the exchange model creates it; the gateway's table
    // gets its entry.
    const uint64_t amountWords[4] = {kOneEther, 0, 0, 0};
    const uint64_t multiplierWords[4] = {100000000, 0, 0, 0};
    exchangeTransactionReplyS record;
    QCOMPARE(tl_CreateExchangeTransaction(ExchangeId("OTHERX01"), "ETH", "BTC", amountWords, kEvmSource,
                                          btcwallet::kSource.c_str(), "", "", "", "", multiplierWords, &record),
             uint16_t(EC_NO_ERROR));
    QVERIFY(record.id != 0);
    TSLib::pendingExchangeS entry;
    entry.created = QDateTime::currentDateTime();
    lib->addPendingExchange(record.id, entry);
    const QString exchange = QString::number(record.id, 16);
    const QByteArray signedTx = FromHex(kEip155Signed);

    struct Round {
        const char* what;
        QStringList entries;
        size_t reports;
        bool pending;
    };
    const Round rounds[] = {
        {"unreadable answer",
         {QStringLiteral("transactionSent 6602 1000000 %1 live 0xabc TSWalletConnect").arg(exchange),
          QStringLiteral("networkStatus Failed 6602 '' ffffffff"),
          QStringLiteral("logIt 2 Send transaction failed for 1000000")},
         0, true},
        {"refused",
         {QStringLiteral("transactionSent 9403 1000000 %1 live 0xabc TSWalletConnect").arg(exchange),
          QStringLiteral("networkStatus OK 9000 '' ffffffff")},
         0, true},
        {"accepted",
         {QStringLiteral("transactionSent 9000 1000000 %1 live 0xabc TSWalletConnect").arg(exchange),
          QStringLiteral("networkStatus OK 9000 '' ffffffff"), QStringLiteral("networkStatus OK 9000 '' ffffffff")},
         1, false},
    };
    for (const Round& round : rounds) {
        Trail trail(lib.get());
        lib->SendTransaction(TSInfo::WT_ethereum, signedTx, record.id, false, QStringLiteral("0xabc"),
                             QStringLiteral("TSWalletConnect"));
        QVERIFY2(trail.wait(round.entries.size(), 20000), round.what);
        QVERIFY(NoWorkerLeft(*lib));
        QCOMPARE(trail.entries, round.entries);
        QCOMPARE(BodiesOn(sent).size(), round.reports);
        QCOMPARE(lib->hasPendingExchange(record.id), round.pending);
    }
    QCOMPARE(BodiesOn(sent), std::vector<std::string>{R"({"txInfoBundle": ")" + bundle + "\"}"});
    QCOMPARE(BodiesOn(NodePath("ETH", "sendTransaction")).size(), size_t(3));
}

QTEST_GUILESS_MAIN(TestTSLibSend)
#include "tst_tslib_send.moc"
