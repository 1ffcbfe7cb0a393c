// The send road end to end, as the send form drives it through the model:
// the outputs, the fee table and the check, the build (unsigned for review,
// or built and signed in one device call), the device's signature, the
// broadcast of exactly the signed bytes, the record under the transaction's
// id (computed independently by tests/data/make_send_ids.py), the pending
// row, its first status request and the final status. Bitcoin, Ethereum and
// Cardano (with change, and a delegation), against the real library with the
// simulated device signing and the local services playing the node service;
// then refused, test and foreign broadcasts, a device refusal, the device
// pulled out while it signs, the password,
// and what a broadcast settles for an exchange and a replacement; the
// speed-ups of Bitcoin (A, B, C) and Ethereum, the coins a Bitcoin
// replacement is given, and every refusal before a build. The status
// tick is the model's own timer, fired by the test on the test's clock. A
// model tester watches every change.

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/core/TSTransactionParameters.h"
#include "app/models/SettingsText.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSCurrencyDetails.h"
#include "app/models/TSDevices.h"
#include "app/models/TSTransactions.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletsTestSupport.h"
#include "app/testing/DeviceSignalRelay.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"
#include "devicelib/api/tests/BitcoinWalletFixtures.h"
#include "devicelib/api/tests/CborWalk.h"
#include "devicelib/api/tests/SimSigningDevice.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using namespace apptest::wallets;
using apptest::DeviceSignalRelay;
using apptest::LibraryEnvironment;

struct TSTransactionsTestAccess {
    static bool tick(TSTransactions& model) { return QMetaObject::invokeMethod(&model.statusTimer_, "timeout"); }
    // No periodic refresh of every balance, which would ask for the one a
    // test looks for on a clock of its own.
    static void holdRefreshes(TSTransactions& model) { model.updateTimer_.stop(); }
    static int held(TSTransactions& model) { return static_cast<int>(model.signedHold_.size()); }
    static void hold(TSTransactions& model, const QString& key, const TSTransactions::savedTxInfo& record)
    {
        model.signedHold_.insert(key, record);
    }
    static void addRow(TSTransactions& model, const TSTransactions::transactionInfo& row)
    {
        const int first = static_cast<int>(model.rows_.size());
        model.beginInsertRows(QModelIndex(), first, first);
        model.rows_.append(row);
        model.endInsertRows();
    }
    static QHash<quint64, TSTransactions::exchangeTransactionS>& pendingExchanges(TSTransactions& model)
    {
        return model.pendingExchanges_;
    }
    static QList<TSTransactions::exchangeTransactionS>& exchangeRecords(TSTransactions& model)
    {
        return model.exchangeRecords_;
    }
    static QList<QStringList>& replacements(TSTransactions& model) { return model.replacements_; }
};
using Access = TSTransactionsTestAccess;

namespace {

constexpr int kWait = 90000;
const QString kSavedRoot = QStringLiteral("curDevice.transactions");
const std::string kBtcBase = "/api-live/blockChain/BTC/";
const QString kPassword = QStringLiteral("correct horse battery staple");
const std::string kEthBase = "/api-live/blockChain/ETH/";
// An Ethereum wallet, and EIP-155's example transaction ("Example": nonce 9,
// gas price 20 gwei, gas limit 21000, 1 ether to 0x3535...35, chain id 1)
// as the device signs it.
const QString kEvmSource = QStringLiteral("9858EfFD232B4033E47d90003D41EC34EcaEda94");
const QString kEip155To = QStringLiteral("0x3535353535353535353535353535353535353535");
// The CIP-19 mainnet base address example.
const QString kAdaRecipient = QStringLiteral(
    "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x");
const QString kPoolHash = QStringLiteral("0f292fcaa02b8b2f9b3c8f9fd8e0bb21abedb692a6d5058df3ef2735");
// The id of a row the refusal cases list.
const QString kRowHash = QStringLiteral("AB12000000000000000000000000000000000000000000000000000000000077");
const char* const kEip155SigningData =
    "ec098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a764000080018080";

using Bytes = btcwallet::Bytes;

std::string Route(const std::string& path, const std::string& reply)
{
    return R"({"method":"POST","path":")" + path + R"(","replies":[)" + reply + "]}";
}

std::string NodeReply(const std::string& responseBody)
{
    return R"({"json":{"errorCode":null,"responseBody":)" + responseBody + R"(,"metadata":{"providedBy":"node"}}})";
}

// The node service refusing a broadcast as it does for a spent input.
std::string RefusedReply()
{
    return R"({"json":{"errorCode":-25,"responseBody":"bad-txns-inputs-missingorspent",)"
           R"("metadata":{"providedBy":"node"}}})";
}

// The routes replace all others (anything else is a 404) and the log starts
// anew.
bool Script(const std::vector<std::string>& routes)
{
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return LibraryEnvironment::script(R"({"routes":[)" + joined + R"(],"default":{"status":404,"body":"no route"}})");
}

std::vector<std::string> BodiesOn(const std::string& path)
{
    std::vector<std::string> bodies;
    for (const auto& entry : LibraryEnvironment::requests(0))
        if (entry.path == path)
            bodies.push_back(entry.body);
    return bodies;
}

std::string SendBody(const QByteArray& signedBytes)
{
    return R"({"hexStr":")" + signedBytes.toHex().toUpper().toStdString() + R"(","version":30303})";
}

// The signed bytes of a node service "sendTransaction" body.
constexpr char kQuote = 0x22;

QByteArray NodeSentBytes(const std::string& body)
{
    const std::string key = "{\"hexStr\":\"";
    if (body.rfind(key, 0) != 0)
        return {};
    const size_t end = body.find(kQuote, key.size());
    if (end == std::string::npos)
        return {};
    return QByteArray::fromHex(QByteArray::fromStdString(body.substr(key.size(), end - key.size())));
}

// What the device answers for an unsigned Bitcoin buffer: a key-hash input
// gets <signature> <public key> as its script, a segwit one the two as its
// witness.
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

// A transaction that pays the wallet `amount` at output `index`.
btcwallet::Tx Previous(uint8_t seed, uint32_t index, uint64_t amount)
{
    btcwallet::Tx tx;
    tx.inputs.push_back({Bytes(32, seed), seed, {0x51}, 0xFFFFFFFF, {}});
    for (uint32_t i = 0; i <= index; ++i)
        tx.outputs.push_back(
            {i == index ? amount : 1000, btcwallet::P2pkh(i == index ? btcwallet::kKeyHash : Bytes(20, seed))});
    return tx;
}

// The device's answer to an unsigned Cardano buffer (the body, then what
// the device reads besides): [body, {0: [[key, signature], ...]}, true,
// null], a vkey witness for each of `keys` keys (the payment key's first,
// then the stake key's, which a body with certificates or a withdrawal
// needs).
Bytes SignCardano(const Bytes& unsignedData, uint8_t keys = 1)
{
    cborwalk::Cbor c{unsignedData};
    if (!c.Skip())
        return {};
    Bytes out = {0x84};
    out.insert(out.end(), unsignedData.begin(), unsignedData.begin() + static_cast<std::ptrdiff_t>(c.at));
    out.insert(out.end(), {0xA1, 0x00, static_cast<uint8_t>(0x80 + keys)});
    for (uint8_t key = 0; key < keys; ++key) {
        out.insert(out.end(), {0x82, 0x58, 0x20});
        out.insert(out.end(), 32, static_cast<uint8_t>(0x5C + key));
        out.insert(out.end(), {0x58, 0x40});
        out.insert(out.end(), 64, 0xA7);
    }
    out.insert(out.end(), {0xF5, 0xF6});
    return out;
}

// The signed transactions and the ids tests/data/make_send_ids.py computed
// for them, by chain.
QJsonObject SendIds()
{
    QFile file(QStringLiteral("tests/data/send_ids.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString ExpectedId(const char* chain)
{
    return SendIds().value(QLatin1String(chain)).toObject().value(QStringLiteral("id")).toString();
}

// The node service's status reply for one transaction.
std::string StatusReply(const QString& id, const std::string& state)
{
    return NodeReply("[{\"id\":\"" + id.toStdString() + "\",\"txStatus\":\"" + state + "\"}]");
}

// One unspent output of the wallet as the node service lists it.
std::string UnspentElement(const std::string& id, uint32_t index, uint64_t amount)
{
    return "{\"address\":\"" + btcwallet::kSource + "\",\"txHash\":\"" + id + "\",\"vOut\":"
           + std::to_string(index) + ",\"amount\":\"" + std::to_string(amount) + "\",\"type\":16}";
}

std::string HexOf(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()))
        .toHex()
        .toStdString();
}

// The node service's raw previous transactions of the coins spent, in the
// library's key order, which is how it asks for them (ids whose letter case
// does not change that order).
std::string RawList(std::vector<btcwallet::Tx> txs)
{
    std::sort(txs.begin(), txs.end(), [](const btcwallet::Tx& x, const btcwallet::Tx& y) {
        return btcwallet::Lower(btcwallet::DisplayId(x)) < btcwallet::Lower(btcwallet::DisplayId(y));
    });
    std::string joined;
    for (const btcwallet::Tx& tx : txs)
        joined += (joined.empty() ? "" : ",") + std::string("{\"txHash\":\"")
                  + btcwallet::Lower(btcwallet::DisplayId(tx)) + "\",\"hexStr\":\""
                  + HexOf(btcwallet::Serialize(tx, false)) + "\"}";
    return "[" + joined + "]";
}

QString IdOf(const btcwallet::Tx& tx)
{
    return QString::fromStdString(btcwallet::DisplayId(tx)).toUpper();
}

// "<display id>:<index>" of every input of a transaction body, sorted.
QStringList InputsOf(const QByteArray& data)
{
    QStringList keys;
    for (const btcwallet::TxInput& in : btcwallet::ReadBody(Bytes(data.cbegin(), data.cend())).inputs) {
        Bytes id = in.previousId;
        std::reverse(id.begin(), id.end());
        keys.append(QString::fromStdString(HexOf(id)).toUpper() + QLatin1Char(':') + QString::number(in.index));
    }
    keys.sort();
    return keys;
}

// The Bitcoin wallet's two coins and the node service's routes for the
// build, the broadcast (`sendReply`) and the status.
std::vector<std::string> BitcoinRoutes(const std::string& sendReply, const std::string& status = std::string())
{
    const btcwallet::Tx a = Previous(0x11, 0, 60000);
    const btcwallet::Tx b = Previous(0x22, 1, 50000);
    const std::string unspent = "[" + UnspentElement(btcwallet::Lower(btcwallet::DisplayId(a)), 0, 60000) + ","
                                + UnspentElement(btcwallet::Lower(btcwallet::DisplayId(b)), 1, 50000) + "]";
    std::vector<std::string> routes = {
        Route(kBtcBase + "getUnspent", NodeReply(unspent)),
        Route(kBtcBase + "getRawTransaction", NodeReply(RawList({a, b}))),
        Route(kBtcBase + "sendTransaction", sendReply),
    };
    if (!status.empty())
        routes.push_back(Route(kBtcBase + "getTransactionStatus", status));
    return routes;
}

}  // namespace

class TestTSTransactionsSend : public QObject {
    Q_OBJECT

    struct Model {
        explicit Model(TestTSTransactionsSend& t)
            : model(t.lib.get(), t.settings.get(), nullptr, t.wallets.get(), t.currencies.get(), &parameters,
                    nullptr, nullptr),
              tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
        {
            model.setClock(clock.hook());
        }
        TSTransactionParameters parameters;
        apptest::TestClock clock;
        TSTransactions model;
        QAbstractItemModelTester tester;

        QVariant value(int r, int role) const { return model.data(model.index(r, 0), role); }
    };

    // The review road up to the unsigned bytes: outputs, fee table, check,
    // unsigned build. Empty on any failure.
    QByteArray BuildBitcoin(Model& m)
    {
        QSignalSpy outputs(&m.model, &TSTransactions::unspentTransactionsFilled);
        m.model.fillUnspentTransactions(kBtc, source, false);
        if (!outputs.wait(kWait) || outputs.at(0).at(3).toInt() != 2)
            return {};
        const QVariantMap fees = m.model.feeForAmount(device.id, kBtc, source, TSAmount(70000ull), TSInfo::DT_None);
        if (fees.value(QStringLiteral("valid")).toInt() != 1)
            return {};

        TPBitcoin& btc = *m.parameters.bitcoin();
        btc.setDestination(QString::fromStdString(btcwallet::kRecipient));
        btc.setAmount(TSAmount(70000ull));
        btc.setFee(TSAmount(2000ull));
        QSignalSpy checked(&m.model, &TSTransactions::transactionCheckStatus);
        m.model.checkTransaction(device.id, kBtc, source, TSAmount(70000ull),
                                 QString::fromStdString(btcwallet::kRecipient), TSAmount(2000ull));
        if (checked.count() != 1 || checked.at(0).at(0).value<TSInfo::TransactionErrorE>() != TSInfo::TE_noError)
            return {};

        QSignalSpy built(&m.model, &TSTransactions::unsignedTransactionGenerated);
        m.model.generateUnsignedTransaction(device.id, kBtc, source, false);
        if (!built.wait(kWait) || built.at(0).at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR)
            return {};
        return built.at(0).at(3).toByteArray();
    }

    // The review road up to the signed bytes: the unsigned build, then the
    // device's signature. Empty on any failure.
    QByteArray SignBitcoin(Model& m)
    {
        const QByteArray unsignedData = BuildBitcoin(m);
        if (unsignedData.isEmpty())
            return {};
        signtest::DeviceAnswers([](const Bytes& data) { return SignLikeDevice(data); });
        QSignalSpy generated(&m.model, &TSTransactions::transactionGenerated);
        m.model.signTransactionData(device.id, kBtc, unsignedData, source, kPassword, TSAmount(0ull));
        if (!generated.wait(kWait) || generated.at(0).at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR)
            return {};
        // The device was handed exactly the reviewed bytes.
        const auto received = signtest::DeviceReceived();
        if (received.size() != 1 || received[0] != Bytes(unsignedData.cbegin(), unsignedData.cend()))
            return {};
        return generated.at(0).at(3).toByteArray();
    }

    // The wallet's outputs with the unconfirmed ones, as the speed-up form
    // lists them. The library answers a listing asked again within the same
    // second from its memory of the last one, so a round that follows the
    // previous one that closely would be handed that round's outputs; a
    // listing of another kind in between (the confirmed outputs, as the
    // plain send form asks) moves that memory on. True when the listing with
    // the unconfirmed outputs reached the service and its answer the model.
    bool ListWithUnconfirmed(Model& m)
    {
        const auto list = [&](bool includeUnconfirmed) {
            QSignalSpy outputs(&m.model, &TSTransactions::unspentTransactionsFilled);
            m.model.fillUnspentTransactions(kBtc, source, includeUnconfirmed);
            // Other wallets of the key may be answered first: wait for the
            // source's own listing.
            const auto listed = [&] {
                for (const QList<QVariant>& reply : std::as_const(outputs))
                    if (reply.at(2).toString() == source)
                        return true;
                return false;
            };
            while (!listed())
                if (!outputs.wait(kWait))
                    return false;
            return true;
        };
        if (!list(false) || !list(true))
            return false;
        const std::vector<std::string> asked = BodiesOn(kBtcBase + "getUnspent");
        return !asked.empty() && asked.back().find("\"ignoreMempoolFilter\":true") != std::string::npos;
    }

    // Broadcasts and answers the transactionSent arguments.
    static QVariantList Send(Model& m, TSInfo::WalletTypeE type, const QByteArray& data, bool testOnly)
    {
        QSignalSpy sent(&m.model, &TSTransactions::transactionSent);
        m.model.sendTransaction(type, data, TSAmount(0ull), testOnly, QString());
        if (!sent.wait(kWait))
            return {};
        return sent.at(0);
    }

    QStringList SavedKeys() const { return settings->enumerateKeys(kSavedRoot, false); }

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        source = QString::fromStdString(btcwallet::kSource);
        // The library carries EVM addresses without "0x".
        device = apptest::PlugWalletDevice("TS-send-A", {{"BitCoin1", btcwallet::kSource, 0, 1, 1, "spend", ""},
                                                         {"Ethereum", kEvmSource.toStdString(), 0, 1, 1, "ether", ""},
                                                         {"Cardano1", kAdaKey.toStdString(), 0, 1, 1, "ada", ""}});
        QVERIFY(device.id != 0);
        device.device->SetReply(signtest::kInsSignTransaction, sim::SimReply::Ok());
        device.device->SetReply(signtest::kInsExchangeSignatureTypes,
                                sim::SimReply::Ok(signtest::kOfferedExchanges));
        device.device->SetHandler(signtest::kInsAttachments, signtest::Answer);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(device.id).size(), 9, kWait);
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        apptest::StoreEnabledSet(*settings, *currencies);
        lib->setCurrentDevice(device.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QTRY_VERIFY_WITH_TIMEOUT(currencies->findCurrency(kBtc) >= 0, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(settings->writeSetting(QStringLiteral("curDevice.probe"), 1), kWait);
        QVERIFY(Script({}));
        wallets = std::make_unique<TSWallets>(lib.get(), nullptr, currencies.get(), nullptr, settings.get());
        QSignalSpy loaded(wallets.get(), &TSWallets::walletsAdded);
        wallets->refresh();
        QVERIFY(loaded.wait(kWait));
        QTRY_VERIFY_WITH_TIMEOUT(!wallets->refreshingBalance(), kWait);
        QVERIFY(wallets->findAddress(kBtc, source) >= 0);
        shelley = lib->AddressToType(device.id, kAda, kAdaKey, TSInfo::AT_CardanoShelley, QString());
        QVERIFY(wallets->findAddress(kAda, shelley) >= 0);
    }

    void cleanup()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!wallets->refreshingBalance(), kWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        for (const QString& key : SavedKeys())
            settings->removeSetting(kSavedRoot + QLatin1Char('.') + key);
        // A failed replacement test leaves no chain for the next one.
        const QString chains = QStringLiteral("curDevice.txReplacements");
        for (const QString& key : settings->enumerateKeys(chains, false))
            settings->removeSetting(chains + QLatin1Char('.') + key);
    }

    void cleanupTestCase()
    {
        wallets.reset();
        currencies.reset();
        apptest::StopSession(lib, settings, devices);
    }

    // Bitcoin's review road: the unsigned build, the device's signature of
    // exactly those bytes, the broadcast of exactly the signed ones, the
    // record under the transaction's id, the pending row and its first
    // status request at the first tick 20 s after the broadcast.
    void bitcoinReviewRoad()
    {
        const QString expectedId = ExpectedId("bitcoin");
        QVERIFY(!expectedId.isEmpty());
        QVERIFY(Script(BitcoinRoutes(NodeReply(R"("accepted")"), StatusReply(expectedId, "inBlockchain"))));
        Model m(*this);
        const QByteArray signedData = SignBitcoin(m);
        QVERIFY(!signedData.isEmpty());
        QCOMPARE(QString::fromLatin1(signedData.toHex()),
                 SendIds().value(QStringLiteral("bitcoin")).toObject().value(QStringLiteral("signed")).toString());
        // Signed, held, neither listed nor written.
        QCOMPARE(m.model.rowCount(), 0);
        QVERIFY(SavedKeys().isEmpty());

        const QVariantList sent = Send(m, kBtc, signedData, false);
        QCOMPARE(sent.value(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(BodiesOn(kBtcBase + "sendTransaction"), std::vector<std::string>{SendBody(signedData)});
        QCOMPARE(SavedKeys(), QStringList{expectedId});
        const TSTransactions::savedTxInfo stored =
            m.model.readSavedValue(settings->readSetting(kSavedRoot + QLatin1Char('.') + expectedId).toString());
        QCOMPARE(stored.from, source);
        QCOMPARE(stored.to, QString::fromStdString(btcwallet::kRecipient));
        QCOMPARE(stored.amount.value(), uint256_t(70000u));
        QCOMPARE(stored.fee, 2000u);
        QCOMPARE(stored.feePrice, 1u);
        QCOMPARE(stored.type, TSInfo::TT_Transfer);
        QCOMPARE(stored.status, TSInfo::TS_Pending);
        QCOMPARE(stored.time, m.clock.now);
        // The coins the library chose: the signed transaction's inputs.
        const btcwallet::Tx body = btcwallet::ReadBody(Bytes(signedData.cbegin(), signedData.cend()));
        QCOMPARE(stored.inputs.size(), qsizetype(body.inputs.size()));
        quint64 spent = 0;
        for (const auto& input : stored.inputs)
            spent += static_cast<quint64>(input.amount.lower().lower());
        QVERIFY(spent >= 72000);

        QCOMPARE(m.model.rowCount(), 1);
        QCOMPARE(m.value(0, TSTransactions::HashRole).toString(), expectedId);
        QCOMPARE(m.value(0, TSTransactions::StatusRole).toUInt(), uint(TSInfo::TS_Pending));
        QCOMPARE(m.value(0, TSTransactions::TransactionDirectionRole).toUInt(), uint(TSInfo::TD_Sent));
        QCOMPARE(Access::held(m.model), 0);

        // No status request before 20 s have passed; the first tick after.
        const std::string statusPath = kBtcBase + "getTransactionStatus";
        m.clock.now = m.clock.now.addSecs(19);
        QVERIFY(Access::tick(m.model));
        QVERIFY(!m.model.refreshingTransactions());
        QVERIFY(BodiesOn(statusPath).empty());
        m.clock.now = m.clock.now.addSecs(1);
        QVERIFY(Access::tick(m.model));
        QVERIFY(m.model.refreshingTransactions());
        QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingTransactions(), kWait);
        QCOMPARE(BodiesOn(statusPath), std::vector<std::string>{R"({"txHash":")" + expectedId.toStdString() + R"("})"});
        // In the block chain but without its confirmations yet: a Bitcoin
        // transaction stays pending until the history counts them.
        QCOMPARE(m.value(0, TSTransactions::StatusRole).toUInt(), uint(TSInfo::TS_Pending));
    }

    // After a broadcast the sending wallet's balance is asked at once, and
    // once more at the send's first status check though the transaction is
    // still pending (a service takes a broadcast a moment after it answers
    // it), so that the balance soon agrees with the history, which shows the
    // send at once; later checks of a pending send ask nothing.
    void balanceAskedAfterTheBroadcast()
    {
        const QString expectedId = ExpectedId("bitcoin");
        QVERIFY(!expectedId.isEmpty());
        std::vector<std::string> routes = BitcoinRoutes(NodeReply(R"("accepted")"), StatusReply(expectedId, "inMempool"));
        // Answered, so that each time the balance is asked shows once.
        routes.push_back(Route(kBtcBase + "getBalances",
                               NodeReply(R"([{"address":")" + btcwallet::kSource + R"(","totalBalance":"110000"}])")));
        QVERIFY(Script(routes));
        Model m(*this);
        Access::holdRefreshes(m.model);
        const auto asks = [this] {
            size_t asked = 0;
            for (const std::string& b : BodiesOn(kBtcBase + "getBalances"))
                asked += b.find(source.toStdString()) != std::string::npos ? 1 : 0;
            return asked;
        };
        const auto settled = [&] { return !wallets->refreshingBalance() && !m.model.refreshingTransactions(); };
        const QByteArray signedData = SignBitcoin(m);
        QVERIFY(!signedData.isEmpty());
        const size_t before = asks();
        QCOMPARE(Send(m, kBtc, signedData, false).value(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QTRY_VERIFY_WITH_TIMEOUT(asks() > before, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), kWait);
        const size_t afterSend = asks();

        // Asked as the status reply is taken: a balance request is under way
        // by the time the check has ended, apart from the wallets' own
        // refreshes of balances they could not get.
        QSignalSpy balanceAsked(wallets.get(), &TSWallets::refreshingBalanceChanged);
        m.clock.now = m.clock.now.addSecs(20);
        QVERIFY(Access::tick(m.model));
        QVERIFY(m.model.refreshingTransactions());
        QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingTransactions(), kWait);
        QVERIFY(balanceAsked.count() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(asks() > afterSend, kWait);
        QCOMPARE(m.value(0, TSTransactions::StatusRole).toUInt(), uint(TSInfo::TS_Pending));
        QTRY_VERIFY_WITH_TIMEOUT(settled(), kWait);

        // The pending send is watched on; its next checks ask no balance.
        for (int check = 0; check < 2; ++check) {
            balanceAsked.clear();
            m.clock.now = m.clock.now.addSecs(600);
            QVERIFY(Access::tick(m.model));
            QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingTransactions(), kWait);
            QCOMPARE(balanceAsked.count(), 0);
        }
    }

    // Bitcoin speed-up end to end: A (the review road's transaction) is
    // replaced by B, which spends every input of A plus a further coin for
    // its higher amount and fee. The unconfirmed outputs are
    // listed, A's change first: a replacement never spends an output of the
    // transaction it replaces or of its chain, so the coin of a third
    // transaction is taken instead. The chain is written once under A and
    // the one listed row becomes B, with B's inputs. B replaced in turn by C
    // (B's inputs plus a fourth coin, neither change) extends the chain
    // under A to [A, B, C] and the row becomes C.
    void bitcoinSpeedupChain()
    {
        const QString idA = ExpectedId("bitcoin");
        QVERIFY(!idA.isEmpty());
        QVERIFY(Script(BitcoinRoutes(NodeReply(R"("accepted")"))));
        Model m(*this);
        const QByteArray signedA = SignBitcoin(m);
        QVERIFY(!signedA.isEmpty());
        QCOMPARE(Send(m, kBtc, signedA, false).value(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(m.model.rowCount(), 1);
        QVERIFY(m.value(0, TSTransactions::CanSpeedupRole).toBool());

        // The wallet's outputs with the unconfirmed ones: A's change (38000
        // at A:1), then a coin of an unrelated transaction.
        const btcwallet::Tx a = Previous(0x11, 0, 60000);
        const btcwallet::Tx b = Previous(0x22, 1, 50000);
        const btcwallet::Tx c = Previous(0x33, 0, 40000);

        // One replacement: outputs listed, amount and fee set by the form,
        // the unsigned build, the device's signature and the broadcast with
        // the replaced id. Answers the signed bytes (empty on a failure).
        const auto replace = [&](const std::string& unspent, const std::string& raw, const QString& replaced,
                                 quint64 amount, quint64 fee, QStringList* inputs) -> QByteArray {
            const auto failed = [](int step) { qWarning("replacement failed at step %d", step); return QByteArray(); };
            // The balance refresh the broadcast started ends before the
            // routes change.
            if (!QTest::qWaitFor([&] { return !wallets->refreshingBalance(); }, kWait) || !apptest::NoWorkerLeft(*lib))
                return failed(0);
            if (!Script({Route(kBtcBase + "getUnspent", NodeReply(unspent)),
                         Route(kBtcBase + "getRawTransaction", NodeReply(raw)),
                         Route(kBtcBase + "sendTransaction", NodeReply("\"accepted\""))}))
                return failed(1);
            if (!ListWithUnconfirmed(m))
                return failed(2);
            TPBitcoin& btc = *m.parameters.bitcoin();
            btc.setAmount(TSAmount(amount));
            btc.setFee(TSAmount(fee));
            QSignalSpy built(&m.model, &TSTransactions::unsignedTransactionGenerated);
            m.model.generateUnsignedSpeedupTransaction(device.id, kBtc, replaced, false);
            // A speed-up refused at once answers before it returns.
            if (built.isEmpty() && !built.wait(kWait))
                return failed(3);
            if (built.at(0).at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR)
                return failed(3);
            if (built.at(0).at(4).toString() != source)
                return failed(4);
            const QByteArray unsignedData = built.at(0).at(3).toByteArray();
            *inputs = InputsOf(unsignedData);
            signtest::DeviceAnswers([](const Bytes& data) { return SignLikeDevice(data); });
            QSignalSpy generated(&m.model, &TSTransactions::transactionGenerated);
            m.model.signTransactionData(device.id, kBtc, unsignedData, source, kPassword, TSAmount(0ull));
            if (!generated.wait(kWait) || generated.at(0).at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR)
                return failed(5);
            const QByteArray signedData = generated.at(0).at(3).toByteArray();
            QSignalSpy sent(&m.model, &TSTransactions::transactionSent);
            m.model.sendTransaction(kBtc, signedData, TSAmount(0ull), false, replaced);
            if (!sent.wait(kWait) || sent.at(0).at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR)
                return failed(6);
            if (BodiesOn(kBtcBase + "sendTransaction") != std::vector<std::string>{SendBody(signedData)})
                return failed(7);
            return signedData;
        };

        const std::string lowerA = idA.toLower().toStdString();
        const std::string lowerC = btcwallet::Lower(btcwallet::DisplayId(c));
        const QStringList inputsOfA = InputsOf(signedA);
        QCOMPARE(inputsOfA, (QStringList{IdOf(a) + QStringLiteral(":0"), IdOf(b) + QStringLiteral(":1")}));

        // 100000 + 20000 exceeds A's 110000 of inputs: one more coin.
        QStringList inputsOfB;
        const QByteArray signedB =
            replace("[" + UnspentElement(lowerA, 1, 38000) + "," + UnspentElement(lowerC, 0, 40000) + "]",
                    RawList({a, b, c}), idA, 100000, 20000, &inputsOfB);
        QVERIFY(!signedB.isEmpty());
        QCOMPARE(inputsOfB, (QStringList{inputsOfA + QStringList{IdOf(c) + QStringLiteral(":0")}}));
        const QString idB = QString::fromStdString(
            btcwallet::DisplayId(btcwallet::ReadBody(Bytes(signedB.cbegin(), signedB.cend())))).toUpper();
        const QString replacementsRoot = QStringLiteral("curDevice.txReplacements");
        QCOMPARE(settings->enumerateKeys(replacementsRoot, false), QStringList{idA});
        QCOMPARE(settings->readSetting(replacementsRoot + QLatin1Char('.') + idA).toString(),
                 escapeSettingsText(idB));
        QCOMPARE(m.model.rowCount(), 1);
        QCOMPARE(m.value(0, TSTransactions::HashRole).toString(), idB);
        QCOMPARE(m.value(0, TSTransactions::AllHashesRole).toStringList(), (QStringList{idA, idB}));
        QVERIFY(m.value(0, TSTransactions::IsSpeedupRole).toBool());

        // B replaced in turn. The listing still shows A's change beside
        // B's (30000 at B:1) and a coin of a fourth transaction; 160000
        // exceeds B's 150000 of inputs, and neither change may pay for it.
        const btcwallet::Tx d = Previous(0x44, 2, 30000);
        const std::string lowerB = idB.toLower().toStdString();
        const std::string lowerD = btcwallet::Lower(btcwallet::DisplayId(d));
        QStringList inputsOfC;
        const QByteArray signedC = replace("[" + UnspentElement(lowerB, 1, 30000) + ","
                                               + UnspentElement(lowerA, 1, 38000) + ","
                                               + UnspentElement(lowerD, 2, 30000) + "]",
                                           RawList({a, b, c, d}), idB, 100000, 60000, &inputsOfC);
        QVERIFY(!signedC.isEmpty());
        QStringList expectedOfC = inputsOfB + QStringList{IdOf(d) + QStringLiteral(":2")};
        expectedOfC.sort();
        QCOMPARE(inputsOfC, expectedOfC);
        const QString idC = QString::fromStdString(
            btcwallet::DisplayId(btcwallet::ReadBody(Bytes(signedC.cbegin(), signedC.cend())))).toUpper();
        QCOMPARE(settings->enumerateKeys(replacementsRoot, false), QStringList{idA});
        QCOMPARE(settings->readSetting(replacementsRoot + QLatin1Char('.') + idA).toString(),
                 escapeSettingsText(idB + QStringLiteral(";;") + idC));
        QCOMPARE(m.model.rowCount(), 1);
        QCOMPARE(m.value(0, TSTransactions::HashRole).toString(), idC);
        QCOMPARE(m.value(0, TSTransactions::AllHashesRole).toStringList(), (QStringList{idA, idB, idC}));

        settings->removeSetting(replacementsRoot + QLatin1Char('.') + idA);
    }

    // A Bitcoin replacement must spend at least one input of what it
    // replaces (BIP 125: it conflicts with it), and is meant to spend them
    // all. The library spends the coins it is given in the order of their
    // ids, until amount and fee are covered, and leaves the rest: a listed
    // coin whose id sorts before the replaced inputs and covers the rest
    // alone would be spent instead of them, and the "replacement" would
    // conflict with nothing - both transactions could confirm and the
    // recipient be paid twice. Coins are named by where their ids sort
    // (role 0 first, 3 last); the form asks for `needed` (amount plus a fee
    // of 5000).
    void bitcoinSpeedupSpendsTheReplacedInputs_data()
    {
        QTest::addColumn<QString>("replaced");  // "<role>:<amount>" of the row's inputs
        QTest::addColumn<QString>("listed");    // the listing, in delivery order
        QTest::addColumn<quint64>("needed");
        QTest::addColumn<QString>("spent");     // the roles the build spends
        QTest::addColumn<uint>("status");

        QTest::newRow("a coin sorting first would pay alone: a later one is taken")
            << "1:20000" << "0:200000 2:100000" << quint64(75000) << "1 2" << uint(TSInfo::EC_NO_ERROR);
        QTest::newRow("only a coin between the replaced inputs pays: the first replaced input stays")
            << "0:20000 3:30000" << "1:200000" << quint64(75000) << "0 1" << uint(TSInfo::EC_NO_ERROR);
        QTest::newRow("only coins sorting before every replaced input: refused")
            << "2:20000 3:30000" << "0:200000 1:100000" << quint64(75000) << QString()
            << uint(TSInfo::EC_CANDIDATE_AMOUNT_TOO_LOW);
        QTest::newRow("a coin listed twice counts once")
            << "0:20000" << "2:40000 2:40000 3:50000" << quint64(95000) << "0 2 3" << uint(TSInfo::EC_NO_ERROR);
        QTest::newRow("the replaced inputs cover: the first of them suffices and still conflicts")
            << "1:50000 2:60000" << "0:200000" << quint64(45000) << "1" << uint(TSInfo::EC_NO_ERROR);
    }

    void bitcoinSpeedupSpendsTheReplacedInputs()
    {
        QFETCH(QString, replaced);
        QFETCH(QString, listed);
        QFETCH(quint64, needed);
        QFETCH(QString, spent);
        QFETCH(uint, status);
        // A previous transaction paying `amount` whose display id begins
        // with a digit of the role's range; digits keep the order of the ids
        // the same whatever their letter case.
        const auto coin = [](int role, uint64_t amount) {
            const char low = "0368"[role];
            for (int seed = 1; seed < 256; ++seed) {
                btcwallet::Tx tx = Previous(static_cast<uint8_t>(seed), 0, amount);
                const char first = btcwallet::DisplayId(tx).front();
                if (first == low || first == low + 1)
                    return tx;
            }
            return btcwallet::Tx{};
        };
        QHash<int, btcwallet::Tx> byRole;
        const auto read = [&](const QString& list) {
            QList<QPair<int, btcwallet::Tx>> coins;
            for (const QString& item : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const int role = item.section(QLatin1Char(':'), 0, 0).toInt();
                byRole.insert(role, coin(role, item.section(QLatin1Char(':'), 1).toULongLong()));
                coins.append({role, byRole.value(role)});
            }
            return coins;
        };
        const auto replacedCoins = read(replaced);
        const auto listedCoins = read(listed);
        std::string unspent;
        for (const auto& [role, tx] : listedCoins)
            unspent += (unspent.empty() ? "" : ",")
                       + UnspentElement(btcwallet::Lower(btcwallet::DisplayId(tx)), 0, tx.outputs.at(0).amount);
        std::vector<btcwallet::Tx> spentTxs;
        QStringList expected;
        for (const QString& role : spent.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            spentTxs.push_back(byRole.value(role.toInt()));
            expected.append(IdOf(spentTxs.back()) + QStringLiteral(":0"));
        }
        expected.sort();
        QVERIFY(Script({Route(kBtcBase + "getUnspent", NodeReply("[" + unspent + "]")),
                        Route(kBtcBase + "getRawTransaction", NodeReply(RawList(spentTxs)))}));

        Model m(*this);
        TSTransactions::transactionInfo row;
        row.walletType = kBtc;
        row.direction = TSInfo::TD_Sent;
        row.hash = kRowHash;
        row.setHashes({kRowHash});
        row.from = source;
        row.ownAddress = source;
        row.to = QString::fromStdString(btcwallet::kRecipient);
        row.canSpeedup = true;
        row.status = TSInfo::TS_Pending;
        // The inputs as a record keeps them: ids in upper case.
        for (const auto& [role, tx] : replacedCoins)
            row.inputs.append({IdOf(tx), 0, uint256_t(tx.outputs.at(0).amount), source, quint8(TSInfo::AT_PKH)});
        Access::addRow(m.model, row);
        QVERIFY(ListWithUnconfirmed(m));
        TPBitcoin& btc = *m.parameters.bitcoin();
        btc.setAmount(TSAmount(static_cast<unsigned long long>(needed - 5000)));
        btc.setFee(TSAmount(5000ull));
        QSignalSpy built(&m.model, &TSTransactions::unsignedTransactionGenerated);
        m.model.generateUnsignedSpeedupTransaction(device.id, kBtc, kRowHash, false);
        if (built.isEmpty())
            QVERIFY(built.wait(kWait));
        // The coins the library chose, by the previous transactions it
        // fetched for them.
        std::string chosen;
        for (const QString& key : expected)
            chosen += (chosen.empty() ? "" : ",") + key.section(QLatin1Char(':'), 0, 0).toLower().toStdString();
        QCOMPARE(BodiesOn(kBtcBase + "getRawTransaction"),
                 expected.isEmpty() ? std::vector<std::string>{}
                                    : std::vector<std::string>{"{\"txHash\":\"" + chosen + "\"}"});
        QCOMPARE(uint(built.at(0).at(0).value<TSInfo::ErrorCodeE>()), status);
        if (status != TSInfo::EC_NO_ERROR) {
            QVERIFY(built.at(0).at(3).toByteArray().isEmpty());
            return;
        }
        QCOMPARE(InputsOf(built.at(0).at(3).toByteArray()), expected);
    }

    // Ethereum in one step: the nonce from the node service, the chain id
    // from the currency, the device's signature, the broadcast of exactly
    // the signed bytes, and the record under the Keccak-256 of them with
    // both addresses in lower case without "0x".
    void ethereumOneStep()
    {
        const QJsonObject eth = SendIds().value(QStringLiteral("ethereum")).toObject();
        const QString expectedId = eth.value(QStringLiteral("id")).toString();
        const QByteArray expectedSigned =
            QByteArray::fromHex(eth.value(QStringLiteral("signed")).toString().toLatin1());
        QVERIFY(!expectedId.isEmpty() && !expectedSigned.isEmpty());
        QVERIFY(Script({Route(kEthBase + "getNonce", NodeReply(R"([{"from":"x","nonce":"9"}])")),
                        Route(kEthBase + "sendTransaction",
                              NodeReply("\"0x" + expectedId.toLower().toStdString() + "\"")),
                        Route(kEthBase + "getTransactionStatus", StatusReply(expectedId, "inMempool"))}));
        Model m(*this);
        QSignalSpy outputs(&m.model, &TSTransactions::unspentTransactionsFilled);
        m.model.fillUnspentTransactions(kEth, kEvmSource, false);
        QCOMPARE(outputs.count(), 1);
        const QVariantMap fees = m.model.feeForAmount(device.id, kEth, kEvmSource, TSAmount(1000000000000000000ull),
                                                      TSInfo::DT_None);
        QCOMPARE(fees.value(QStringLiteral("valid")).toInt(), 1);
        QSignalSpy checked(&m.model, &TSTransactions::transactionCheckStatus);
        m.model.checkTransaction(device.id, kEth, kEvmSource, TSAmount(1000000000000000000ull), kEip155To,
                                 TSAmount(21000ull), TSAmount(20000000000ull));
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, kWait);
        QCOMPARE(checked.at(0).at(0).value<TSInfo::TransactionErrorE>(), TSInfo::TE_noError);

        TPEthereum& ether = *m.parameters.ethereum();
        ether.setDestination(kEip155To);
        ether.setAmount(TSAmount(1000000000000000000ull));
        ether.setGasPrice(TSAmount(20000000000ull));
        ether.setGasLimit(TSAmount(21000ull));
        signtest::DeviceAnswers([expectedSigned](const Bytes&) {
            return Bytes(expectedSigned.cbegin(), expectedSigned.cend());
        });
        QSignalSpy generated(&m.model, &TSTransactions::transactionGenerated);
        m.model.generateTransaction(device.id, kEth, kEvmSource, kPassword, TSAmount(0ull), false);
        QVERIFY(generated.wait(kWait));
        QCOMPARE(generated.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const QByteArray signedData = generated.at(0).at(3).toByteArray();
        QCOMPARE(signedData, expectedSigned);
        // The device was given the transaction EIP-155 signs.
        const auto received = signtest::DeviceReceived();
        QCOMPARE(received.size(), size_t(1));
        QVERIFY(QByteArray(reinterpret_cast<const char*>(received[0].data()), qsizetype(received[0].size()))
                    .toHex()
                    .startsWith(kEip155SigningData));
        QCOMPARE(ether.chainId(), qint64(1));
        QCOMPARE(ether.nonce().value(), uint256_t(9u));

        const QVariantList sent = Send(m, kEth, signedData, false);
        QCOMPARE(sent.value(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const std::vector<std::string> bodies = BodiesOn(kEthBase + "sendTransaction");
        QCOMPARE(bodies.size(), size_t(1));
        QCOMPARE(NodeSentBytes(bodies[0]), signedData);
        QCOMPARE(SavedKeys(), QStringList{expectedId});
        const TSTransactions::savedTxInfo stored =
            m.model.readSavedValue(settings->readSetting(kSavedRoot + QLatin1Char('.') + expectedId).toString());
        QCOMPARE(stored.from, kEvmSource.toLower());
        QCOMPARE(stored.to, kEip155To.mid(2));
        QCOMPARE(stored.amount.value(), uint256_t(1000000000000000000ull));
        QCOMPARE(stored.fee, 21000u);
        QCOMPARE(stored.feePrice, 20000000000u);
        QCOMPARE(stored.nonce, 9u);
        QCOMPARE(stored.chainId, qint64(1));
        QCOMPARE(stored.status, TSInfo::TS_Pending);

        QCOMPARE(m.model.rowCount(), 1);
        QCOMPARE(m.value(0, TSTransactions::HashRole).toString(), expectedId);
        QCOMPARE(m.value(0, TSTransactions::StatusRole).toUInt(), uint(TSInfo::TS_Pending));
        const std::string statusPath = kEthBase + "getTransactionStatus";
        m.clock.now = m.clock.now.addSecs(19);
        QVERIFY(Access::tick(m.model));
        QVERIFY(BodiesOn(statusPath).empty());
        m.clock.now = m.clock.now.addSecs(1);
        QVERIFY(Access::tick(m.model));
        QVERIFY(m.model.refreshingTransactions());
        QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingTransactions(), kWait);
        QCOMPARE(BodiesOn(statusPath).size(), size_t(1));
        QVERIFY(QString::fromStdString(BodiesOn(statusPath)[0]).contains(expectedId, Qt::CaseInsensitive));
    }

    // Ethereum speed-up end to end. A (EIP-155's example, nonce 9 at 20 gwei)
    // is broadcast and listed pending; the form opens afresh (no nonce, no
    // chain id) and sets the higher gas price. The replaced transaction's
    // details come from the node service; the replacement keeps nonce 9
    // (the service's next nonce, 10, is never asked for), its destination,
    // amount and chain id, and carries 30 gwei: the device is given exactly
    // the EIP-155 payload tests/data/make_send_ids.py encodes. Broadcast with
    // A's id, the chain [A, B] is written under A and the listed row becomes
    // B, recorded under the Keccak-256 of its signed bytes.
    void ethereumSpeedup()
    {
        const QJsonObject eth = SendIds().value(QStringLiteral("ethereum")).toObject();
        const QJsonObject speedup = SendIds().value(QStringLiteral("ethereumSpeedup")).toObject();
        const QString idA = eth.value(QStringLiteral("id")).toString();
        const QString idB = speedup.value(QStringLiteral("id")).toString();
        const QByteArray signedA = QByteArray::fromHex(eth.value(QStringLiteral("signed")).toString().toLatin1());
        const QByteArray signedB =
            QByteArray::fromHex(speedup.value(QStringLiteral("signed")).toString().toLatin1());
        const QByteArray unsignedB =
            QByteArray::fromHex(speedup.value(QStringLiteral("unsigned")).toString().toLatin1());
        QVERIFY(!idA.isEmpty() && !idB.isEmpty() && !unsignedB.isEmpty());
        // The node service's record of A, its addresses as the library
        // carries them, without "0x".
        const std::string details = "[{\"txHash\":\"0x" + idA.toLower().toStdString() + "\",\"from\":\""
                                    + kEvmSource.toStdString() + "\",\"to\":\"" + kEip155To.mid(2).toStdString()
                                    + "\",\"gas\":\"21000\",\"gasPrice\":\"20000000000\","
                                      "\"value\":\"1000000000000000000\",\"time\":\"1700000000\","
                                      "\"confirmations\":\"0\",\"nonce\":\"9\",\"v\":\"37\",\"input\":\"0x\"}]";
        QVERIFY(Script({Route(kEthBase + "getNonce", NodeReply(R"([{"from":"x","nonce":"9"}])")),
                        Route(kEthBase + "sendTransaction", NodeReply("\"accepted\""))}));
        Model m(*this);
        TPEthereum& ether = *m.parameters.ethereum();
        ether.setDestination(kEip155To);
        ether.setAmount(TSAmount(1000000000000000000ull));
        ether.setGasPrice(TSAmount(20000000000ull));
        ether.setGasLimit(TSAmount(21000ull));
        signtest::DeviceAnswers([signedA](const Bytes&) { return Bytes(signedA.cbegin(), signedA.cend()); });
        QSignalSpy generatedA(&m.model, &TSTransactions::transactionGenerated);
        m.model.generateTransaction(device.id, kEth, kEvmSource, kPassword, TSAmount(0ull), false);
        QVERIFY(generatedA.wait(kWait));
        QCOMPARE(generatedA.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(Send(m, kEth, signedA, false).value(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(m.model.rowCount(), 1);
        QCOMPARE(m.value(0, TSTransactions::HashRole).toString(), idA);
        QVERIFY(m.value(0, TSTransactions::CanSpeedupRole).toBool());

        // The form opens for the speed-up with nothing of A but the fee it
        // raises.
        QTRY_VERIFY_WITH_TIMEOUT(!wallets->refreshingBalance(), kWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QVERIFY(Script({Route(kEthBase + "getTransactionDetails", NodeReply(details)),
                        Route(kEthBase + "getNonce", NodeReply(R"([{"from":"x","nonce":"10"}])")),
                        Route(kEthBase + "sendTransaction", NodeReply("\"accepted\""))}));
        ether.setNonce(TSAmount(static_cast<unsigned long long>(UINT64_MAX)));
        ether.setChainId(0);
        ether.setDestination(QString());
        ether.setGasPrice(TSAmount(30000000000ull));
        QSignalSpy built(&m.model, &TSTransactions::unsignedTransactionGenerated);
        m.model.generateUnsignedSpeedupTransaction(device.id, kEth, idA, false);
        QVERIFY(built.wait(kWait));
        QCOMPARE(built.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(built.at(0).at(4).toString(), kEvmSource);
        const QByteArray unsignedData = built.at(0).at(3).toByteArray();
        // The payload, then the library's own records for the device.
        QCOMPARE(unsignedData.left(unsignedB.size()).toHex(), unsignedB.toHex());
        QCOMPARE(BodiesOn(kEthBase + "getTransactionDetails"),
                 std::vector<std::string>{R"({"txHash":")" + idA.toStdString() + R"("})"});
        QVERIFY(BodiesOn(kEthBase + "getNonce").empty());
        QCOMPARE(ether.nonce().value(), uint256_t(9u));
        QCOMPARE(ether.chainId(), qint64(1));

        signtest::DeviceAnswers([signedB](const Bytes&) { return Bytes(signedB.cbegin(), signedB.cend()); });
        QSignalSpy generatedB(&m.model, &TSTransactions::transactionGenerated);
        m.model.signTransactionData(device.id, kEth, unsignedData, kEvmSource, kPassword, TSAmount(0ull));
        QVERIFY(generatedB.wait(kWait));
        QCOMPARE(generatedB.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(generatedB.at(0).at(3).toByteArray(), signedB);
        const auto received = signtest::DeviceReceived();
        QCOMPARE(received.size(), size_t(1));
        QVERIFY(QByteArray(reinterpret_cast<const char*>(received[0].data()), qsizetype(received[0].size()))
                    .startsWith(unsignedB));

        QSignalSpy sent(&m.model, &TSTransactions::transactionSent);
        m.model.sendTransaction(kEth, signedB, TSAmount(0ull), false, idA);
        QVERIFY(sent.wait(kWait));
        QCOMPARE(sent.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const std::vector<std::string> bodies = BodiesOn(kEthBase + "sendTransaction");
        QCOMPARE(bodies.size(), size_t(1));
        QCOMPARE(NodeSentBytes(bodies[0]), signedB);
        const QString replacementsRoot = QStringLiteral("curDevice.txReplacements");
        QCOMPARE(settings->enumerateKeys(replacementsRoot, false), QStringList{idA});
        QCOMPARE(settings->readSetting(replacementsRoot + QLatin1Char('.') + idA).toString(), escapeSettingsText(idB));
        QVERIFY(SavedKeys().contains(idB));
        const TSTransactions::savedTxInfo stored =
            m.model.readSavedValue(settings->readSetting(kSavedRoot + QLatin1Char('.') + idB).toString());
        QCOMPARE(stored.from, kEvmSource.toLower());
        QCOMPARE(stored.to, kEip155To.mid(2));
        QCOMPARE(stored.nonce, 9u);
        QCOMPARE(stored.feePrice, 30000000000u);
        QCOMPARE(stored.fee, 21000u);
        QCOMPARE(stored.chainId, qint64(1));
        QCOMPARE(m.model.rowCount(), 1);
        QCOMPARE(m.value(0, TSTransactions::HashRole).toString(), idB);
        QCOMPARE(m.value(0, TSTransactions::AllHashesRole).toStringList(), (QStringList{idA, idB}));
        QVERIFY(m.value(0, TSTransactions::IsSpeedupRole).toBool());
    }

    // Every way a speed-up refuses before anything is built, with the status
    // word and the source it answers through unsignedTransactionGenerated
    // (empty data): no sent row of that id (an id in another case, a
    // received row of the same id), a sender that is no wallet of the
    // device, a row that may not be sped up, a chain without speed-up, a
    // Bitcoin row without inputs or with an input without id, funds that do
    // not cover the new amount and fee when the outputs were never listed
    // (the parameter object left as the form set it), a failing details
    // request (its status passed on), and details that answer for a chain
    // other than EVM. The device is never asked, no coin's previous
    // transaction is fetched, and a reply of another context is ignored.
    void speedupRefusals_data()
    {
        QTest::addColumn<int>("walletType");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("canSpeedup");
        QTest::addColumn<int>("inputs");  // 0 none, 1 one with its id, 2 one without id
        QTest::addColumn<QString>("context");  // empty: the speed-up is started; else the details reply's
        QTest::addColumn<uint>("status");  // 0: the library's own verdict
        QTest::addColumn<QString>("expectedSource");
        QTest::addColumn<int>("expectedDevice");  // -1: the test device

        const QString h = kRowHash;
        const QString btcFrom = source;
        const QString evmFrom = kEvmSource.toLower();
        const auto sent = int(TSInfo::TD_Sent);
        const auto status = [](TSInfo::ErrorCodeE code) { return uint(code); };
        const QString speedup = TSTransactions::speedupContext(kEvmSource, 3, false);
        QTest::newRow("no such id") << int(kBtc) << sent << QStringLiteral("0BAD") << btcFrom << true << 1
                                    << QString() << status(TSInfo::EC_RECORD_NOT_FOUND) << QString() << -1;
        QTest::newRow("id in another case") << int(kBtc) << sent << h.toLower() << btcFrom << true << 1
                                            << QString() << status(TSInfo::EC_RECORD_NOT_FOUND) << QString() << -1;
        QTest::newRow("received row") << int(kBtc) << int(TSInfo::TD_Received) << h << btcFrom << true << 1
                                      << QString() << status(TSInfo::EC_RECORD_NOT_FOUND) << QString() << -1;
        QTest::newRow("sender no wallet") << int(kBtc) << sent << h << QString::fromStdString(btcwallet::kRecipient)
                                          << true << 1 << QString() << status(TSInfo::EC_RECORD_NOT_FOUND)
                                          << QString() << -1;
        QTest::newRow("may not be sped up") << int(kBtc) << sent << h << btcFrom << false << 1 << QString()
                                            << status(TSInfo::EC_COMMAND_NOT_ALLOWED) << source << -1;
        QTest::newRow("chain without speed-up") << int(kAda) << sent << h << shelley << true << 1 << QString()
                                                << status(TSInfo::EC_COMMAND_NOT_ALLOWED) << kAdaKey << -1;
        QTest::newRow("no inputs") << int(kBtc) << sent << h << btcFrom << true << 0 << QString()
                                   << status(TSInfo::EC_NO_INFORMATION_GIVEN) << source << -1;
        QTest::newRow("input without id") << int(kBtc) << sent << h << btcFrom << true << 2 << QString()
                                          << status(TSInfo::EC_NO_INFORMATION_GIVEN) << source << -1;
        QTest::newRow("funds too low, outputs never listed")
            << int(kBtc) << sent << h << btcFrom << true << 1 << QString()
            << status(TSInfo::EC_CANDIDATE_AMOUNT_TOO_LOW) << source << -1;
        QTest::newRow("details request fails") << int(kEth) << sent << h << evmFrom << true << 0 << QString() << 0u
                                               << kEvmSource << -1;
        QTest::newRow("details of another chain") << int(kBtc) << sent << h << btcFrom << true << 1 << speedup
                                                  << status(TSInfo::EC_COMMAND_NOT_ALLOWED) << kEvmSource << 3;
        QTest::newRow("device part no number")
            << int(kBtc) << sent << h << btcFrom << true << 1
            << QString(QStringLiteral("txSpeedup;;") + escapeSettingsText(kEvmSource) + QStringLiteral(";;x;;true"))
            << status(TSInfo::EC_COMMAND_NOT_ALLOWED) << kEvmSource << 0;
    }

    void speedupRefusals()
    {
        QFETCH(int, walletType);
        QFETCH(int, direction);
        QFETCH(QString, asked);
        QFETCH(QString, from);
        QFETCH(bool, canSpeedup);
        QFETCH(int, inputs);
        QFETCH(QString, context);
        QFETCH(uint, status);
        QFETCH(QString, expectedSource);
        QFETCH(int, expectedDevice);
        const auto type = static_cast<TSInfo::WalletTypeE>(walletType);
        // The node service knows no such transaction.
        QVERIFY(Script({Route(kEthBase + "getTransactionDetails",
                              R"({"json":{"errorCode":-5,"responseBody":"No such transaction","metadata":{}}})")}));
        signtest::DeviceAnswers([](const Bytes& data) { return data; });
        Model m(*this);
        TSTransactions::transactionInfo row;
        row.walletType = type;
        row.direction = static_cast<TSInfo::TransactionDirectionE>(direction);
        row.hash = kRowHash;
        row.setHashes({kRowHash});
        row.from = from;
        row.ownAddress = from;
        row.to = QString::fromStdString(btcwallet::kRecipient);
        row.canSpeedup = canSpeedup;
        row.status = TSInfo::TS_Pending;
        row.nonce = 9;
        if (inputs == 1)
            row.inputs = {{QStringLiteral("C0FFEE00000000000000000000000000000000000000000000000000000000AA"), 0,
                           uint256_t(1000u), source, quint8(TSInfo::AT_PKH)}};
        else if (inputs == 2)
            row.inputs = {{QString(), 0, uint256_t(1000u), source, quint8(TSInfo::AT_PKH)}};
        Access::addRow(m.model, row);
        // What the form set: none of it may change on a refusal.
        TPBitcoin& btc = *m.parameters.bitcoin();
        btc.setDestination(QStringLiteral("form destination"));
        btc.setChangeAddress(QStringLiteral("form change"));
        btc.setAmount(TSAmount(100000ull));
        btc.setFee(TSAmount(2000ull));
        const QList<TPBitcoin::unspentOutputS> formInputs{
            {QStringLiteral("DD"), 3, uint256_t(5u), QStringLiteral("form input"), 0}};
        btc.setUnspentOutputs(formInputs);

        QueuedSpy details(lib.get(), &TSLib::transactionDetailsFilled);
        QSignalSpy built(&m.model, &TSTransactions::unsignedTransactionGenerated);
        if (context.isEmpty()) {
            m.model.generateUnsignedSpeedupTransaction(device.id, type, asked, false);
        } else {
            transactionDataS record;
            record.txId = kRowHash.toStdString();
            emit lib->transactionDetailsFilled(TSInfo::EC_NO_ERROR, type, kRowHash, record, QString(),
                                               QStringLiteral("TSTransactions"));
            emit lib->transactionDetailsFilled(TSInfo::EC_NO_ERROR, type, kRowHash, record, QString(), context);
        }
        if (built.isEmpty())
            QVERIFY(built.wait(kWait));
        QCOMPARE(built.count(), 1);
        const QVariantList answer = built.at(0);
        if (status == 0) {
            QVERIFY(details.wait(1, kWait));
            const auto verdict = details.at(0).at(0).value<TSInfo::ErrorCodeE>();
            QVERIFY(verdict != TSInfo::EC_NO_ERROR);
            QCOMPARE(answer.at(0).value<TSInfo::ErrorCodeE>(), verdict);
            QCOMPARE(BodiesOn(kEthBase + "getTransactionDetails"),
                     std::vector<std::string>{R"({"txHash":")" + kRowHash.toStdString() + R"("})"});
        } else {
            QCOMPARE(uint(answer.at(0).value<TSInfo::ErrorCodeE>()), status);
        }
        QCOMPARE(int(answer.at(1).value<uchar>()), expectedDevice < 0 ? int(device.id) : expectedDevice);
        QCOMPARE(answer.at(2).value<TSInfo::WalletTypeE>(), type);
        QVERIFY(answer.at(3).toByteArray().isEmpty());
        QCOMPARE(answer.at(4).toString(), expectedSource);
        QCOMPARE(btc.destination(), QStringLiteral("form destination"));
        QCOMPARE(btc.changeAddress(), QStringLiteral("form change"));
        QCOMPARE(btc.unspentOutputs(), formInputs);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCoreApplication::processEvents();
        QCOMPARE(built.count(), 1);
        QVERIFY(signtest::DeviceReceived().empty());
        QVERIFY(BodiesOn(kBtcBase + "getRawTransaction").empty());
    }

    // Cardano in one step with change: the outputs, the build and signature
    // in one device call, the broadcast, the record under the BLAKE2b-256 of
    // the body sent from the wallet's Shelley address, and the service's
    // final status that finishes the row and asks for the wallet's balance.
    void cardanoOneStepWithChange()
    {
        const std::string base = "/api-live/blockChain/ADA/";
        const QJsonObject ada = SendIds().value(QStringLiteral("cardano")).toObject();
        const QString expectedId = ada.value(QStringLiteral("id")).toString();
        const auto coin = [this](const std::string& id, int index, int amount) {
            return "{\"address\":\"" + shelley.toStdString() + "\",\"txHash\":\"" + id + "\",\"vOut\":"
                   + std::to_string(index) + ",\"amount\":\"" + std::to_string(amount) + "\",\"type\":129}";
        };
        // Coins A (3 ADA) and B (4 ADA); A's key sorts first.
        const std::string unspent =
            "[" + coin(std::string(64, 0x62), 1, 4000000) + "," + coin(std::string(64, 0x61), 0, 3000000) + "]";
        QVERIFY(Script({Route("/api-live/rates/CryptoInfoBatch",
                              NodeReply(R"([{"currency":"ADA","keyDeposit":2000000,"headBlockNumber":50000000}])")),
                        Route(base + "getUnspent", NodeReply(unspent)),
                        Route(base + "sendTransaction", NodeReply(R"("accepted")")),
                        Route(base + "getTransactionStatus", StatusReply(expectedId, "inBlockchain"))}));
        Model m(*this);
        QSignalSpy outputs(&m.model, &TSTransactions::unspentTransactionsFilled);
        m.model.fillUnspentTransactions(kAda, shelley, false);
        QVERIFY(outputs.wait(kWait));
        QCOMPARE(outputs.at(0).at(3).toInt(), 2);
        // The outputs come back under the wallet's public address, its key.
        QCOMPARE(outputs.at(0).at(2).toString(), kAdaKey);
        const QVariantMap fees = m.model.feeForAmount(device.id, kAda, kAdaKey, TSAmount(1500000ull), TSInfo::DT_None);
        QCOMPARE(fees.value(QStringLiteral("valid")).toInt(), 1);

        TPCardano& cardano = *m.parameters.cardano();
        cardano.setDestination(kAdaRecipient);
        cardano.setAmount(TSAmount(1500000ull));
        cardano.setFee(TSAmount(200000ull));
        signtest::DeviceAnswers([](const Bytes& data) { return SignCardano(data); });
        QSignalSpy generated(&m.model, &TSTransactions::transactionGenerated);
        m.model.generateTransaction(device.id, kAda, kAdaKey, kPassword, TSAmount(0ull), false);
        QVERIFY(generated.wait(kWait));
        QCOMPARE(generated.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const QByteArray signedData = generated.at(0).at(3).toByteArray();
        const auto received = signtest::DeviceReceived();
        QCOMPARE(received.size(), size_t(1));
        const Bytes expectedSigned = SignCardano(received[0]);
        QCOMPARE(Bytes(signedData.cbegin(), signedData.cend()), expectedSigned);
        QCOMPARE(QString::fromLatin1(signedData.toHex()), ada.value(QStringLiteral("signed")).toString());

        const QVariantList sent = Send(m, kAda, signedData, false);
        QCOMPARE(sent.value(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const std::vector<std::string> bodies = BodiesOn(base + "sendTransaction");
        QCOMPARE(bodies.size(), size_t(1));
        QCOMPARE(NodeSentBytes(bodies[0]), signedData);
        QCOMPARE(SavedKeys(), QStringList{expectedId});
        const TSTransactions::savedTxInfo stored =
            m.model.readSavedValue(settings->readSetting(kSavedRoot + QLatin1Char('.') + expectedId).toString());
        QCOMPARE(stored.from, shelley);
        QCOMPARE(stored.to, kAdaRecipient);
        QCOMPARE(stored.amount.value(), uint256_t(1500000u));
        QCOMPARE(stored.fee, 200000u);
        QCOMPARE(stored.feePrice, 1u);
        QCOMPARE(stored.type, TSInfo::TT_Transfer);
        QCOMPARE(stored.delegation, 0);

        QCOMPARE(m.model.rowCount(), 1);
        QCOMPARE(m.value(0, TSTransactions::StatusRole).toUInt(), uint(TSInfo::TS_Pending));
        m.clock.now = m.clock.now.addSecs(19);
        QVERIFY(Access::tick(m.model));
        QVERIFY(BodiesOn(base + "getTransactionStatus").empty());
        m.clock.now = m.clock.now.addSecs(1);
        QVERIFY(Access::tick(m.model));
        QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingTransactions(), kWait);
        QCOMPARE(BodiesOn(base + "getTransactionStatus").size(), size_t(1));
        QCOMPARE(m.value(0, TSTransactions::StatusRole).toUInt(), uint(TSInfo::TS_Finished));
        const auto balanceAsked = [&] {
            for (const std::string& b : BodiesOn(base + "getBalances"))
                if (b.find(shelley.toStdString()) != std::string::npos)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(balanceAsked(), kWait);
    }

    // A Cardano stake registration with a delegation: the wallet shows a
    // staking change under way from the broadcast until the service's final
    // status.
    void cardanoDelegationMarksTheWalletUntilFinal()
    {
        const std::string base = "/api-live/blockChain/ADA/";
        const QJsonObject ada = SendIds().value(QStringLiteral("cardanoDelegation")).toObject();
        const QString expectedId = ada.value(QStringLiteral("id")).toString();
        const auto coin = [this](const std::string& id, int index, int amount) {
            return "{\"address\":\"" + shelley.toStdString() + "\",\"txHash\":\"" + id + "\",\"vOut\":"
                   + std::to_string(index) + ",\"amount\":\"" + std::to_string(amount) + "\",\"type\":129}";
        };
        const std::string unspent =
            "[" + coin(std::string(64, 0x62), 1, 4000000) + "," + coin(std::string(64, 0x61), 0, 3000000) + "]";
        QVERIFY(Script({Route("/api-live/rates/CryptoInfoBatch",
                              NodeReply(R"([{"currency":"ADA","keyDeposit":2000000,"headBlockNumber":50000000}])")),
                        Route(base + "getUnspent", NodeReply(unspent)),
                        Route(base + "sendTransaction", NodeReply(R"("accepted")")),
                        Route(base + "getTransactionStatus", StatusReply(expectedId, "inBlockchain"))}));
        const auto busy = [this] {
            const int r = wallets->findAddress(kAda, shelley);
            return wallets->data(wallets->index(r, 0), TSWallets::ExtraBalancesRole)
                .toMap()
                .value(QStringLiteral("delegationBusy"))
                .toBool();
        };
        QVERIFY(!busy());
        // The stake-key deposit as the gateway hands it over.
        currencyExtraInfoS info{};
        info.cardano.keyDeposit = 2000000;
        emit lib->currencyExtraInfoFilled(TSInfo::EC_NO_ERROR, {{kAda, info}});
        Model m(*this);
        TPCardano& cardano = *m.parameters.cardano();
        cardano.setDestination(QString());
        cardano.setAmount(TSAmount(0ull));
        cardano.setFee(TSAmount(200000ull));
        cardano.setDelegation(static_cast<TSInfo::DelegationTaskE>(TSInfo::DT_Register | TSInfo::DT_Delegate));
        cardano.setPoolHash(kPoolHash);
        signtest::DeviceAnswers([](const Bytes& data) { return SignCardano(data); });
        QSignalSpy generated(&m.model, &TSTransactions::transactionGenerated);
        m.model.generateTransaction(device.id, kAda, kAdaKey, kPassword, TSAmount(0ull), false);
        QVERIFY(generated.wait(kWait));
        QCOMPARE(generated.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const QByteArray signedData = generated.at(0).at(3).toByteArray();
        QCOMPARE(QString::fromLatin1(signedData.toHex()), ada.value(QStringLiteral("signed")).toString());
        QVERIFY(!busy());

        const QVariantList sent = Send(m, kAda, signedData, false);
        QCOMPARE(sent.value(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(NodeSentBytes(BodiesOn(base + "sendTransaction").at(0)), signedData);
        QCOMPARE(SavedKeys(), QStringList{expectedId});
        const TSTransactions::savedTxInfo stored =
            m.model.readSavedValue(settings->readSetting(kSavedRoot + QLatin1Char('.') + expectedId).toString());
        QCOMPARE(stored.delegation, int(TSInfo::DT_Register | TSInfo::DT_Delegate));
        QCOMPARE(stored.delegatedTo, kPoolHash);
        // The registration's deposit, as the services gave it.
        QCOMPARE(stored.registrationFee, quint64(2000000));
        QVERIFY(busy());

        m.clock.now = m.clock.now.addSecs(20);
        QVERIFY(Access::tick(m.model));
        QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingTransactions(), kWait);
        QCOMPARE(m.value(0, TSTransactions::StatusRole).toUInt(), uint(TSInfo::TS_Finished));
        QVERIFY(!busy());
    }

    // A staking transaction's fee from the fee table covers the transaction
    // the library builds with it, signed as the device signs a body with
    // certificates (the payment key's and the stake key's witnesses): the
    // ledger's minimum fee, a x size + b, with the currency's rates (155381
    // lovelace and 44 a byte, given per 1024 bytes). The fee is asked for
    // what the transaction sends, nothing. The wallet holds 300 coins of
    // 0.09 ADA at output indexes of three bytes each, so the stake-key
    // deposit of a registration decides how many of them the build takes
    // (more than a one-byte array head counts), and an unregistration's
    // refund how few.
    void cardanoStakingFeeCoversTheSignedTransaction_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("rep");
        QTest::addColumn<int>("leastInputs");
        const QString abstain = QStringLiteral("02");
        const QString keyHashRep = QStringLiteral("00") + QStringLiteral("ab").repeated(28);
        QTest::newRow("pool delegation, the key registered first, an abstention")
            << int(TSInfo::DT_Register | TSInfo::DT_Delegate | TSInfo::DT_DelegateRep) << abstain << 24;
        QTest::newRow("vote for a DRep, the key registered first")
            << int(TSInfo::DT_Register | TSInfo::DT_DelegateRep) << keyHashRep << 24;
        QTest::newRow("pool delegation of a registered key, a vote for a DRep")
            << int(TSInfo::DT_Delegate | TSInfo::DT_DelegateRep) << keyHashRep << 1;
        QTest::newRow("unregistration") << int(TSInfo::DT_Unregister) << QString() << 1;
    }
    void cardanoStakingFeeCoversTheSignedTransaction()
    {
        QFETCH(int, task);
        QFETCH(QString, rep);
        QFETCH(int, leastInputs);
        constexpr int kCoins = 300;
        constexpr unsigned long long kPerByte = 44;
        constexpr unsigned long long kBase = 155381;
        constexpr unsigned long long kDeposit = 2000000;
        const std::string base = "/api-live/blockChain/ADA/";
        std::string unspent;
        for (int i = 0; i < kCoins; ++i) {
            // Ids in the order of their numbers, which is the key order.
            char id[9];
            std::snprintf(id, sizeof id, "%08x", static_cast<unsigned>(i));
            unspent += std::string(unspent.empty() ? "[" : ",") + "{\"address\":\"" + shelley.toStdString()
                       + "\",\"txHash\":\"" + id + std::string(56, 'c') + "\",\"vOut\":" + std::to_string(300 + i)
                       + ",\"amount\":\"90000\",\"type\":129}";
        }
        unspent += "]";
        QVERIFY(Script({Route("/api-live/rates/CryptoInfoBatch",
                              NodeReply(R"([{"currency":"ADA","keyDeposit":2000000,"headBlockNumber":50000000}])")),
                        Route(base + "getUnspent", NodeReply(unspent))}));
        // The currency's rates and deposit as the gateway hands them over.
        minMaxFeesS rates{};
        rates.minFee = rates.avgFee = rates.maxFee = 45056;
        emit lib->minMaxFeesFilled(TSInfo::EC_NO_ERROR, {{kAda, rates}});
        currencyExtraInfoS info{};
        info.baseFee = kBase;
        info.cardano.keyDeposit = kDeposit;
        emit lib->currencyExtraInfoFilled(TSInfo::EC_NO_ERROR, {{kAda, info}});
        const QModelIndex ada = currencies->index(currencies->findCurrency(kAda), 0);
        QCOMPARE(currencies->data(ada, TSCurrencies::AvgFeeRole).value<TSAmount>(), TSAmount(45056ull));
        QCOMPARE(currencies->data(ada, TSCurrencies::BaseFeeRole).value<TSAmount>(), TSAmount(kBase));

        Model m(*this);
        // The unconfirmed listing first, so that the plain one is asked of
        // the service whatever the library answered within this second.
        for (const bool unconfirmed : {true, false}) {
            QSignalSpy outputs(&m.model, &TSTransactions::unspentTransactionsFilled);
            m.model.fillUnspentTransactions(kAda, shelley, unconfirmed);
            QVERIFY(outputs.wait(kWait));
            QCOMPARE(outputs.at(0).at(3).toInt(), kCoins);
        }
        const auto delegation = static_cast<TSInfo::DelegationTaskE>(task);
        const QVariantMap fees = m.model.feeForAmount(device.id, kAda, kAdaKey, TSAmount(0ull), delegation);
        QCOMPARE(fees.value(QStringLiteral("valid")).toInt(), 1);
        const TSAmount fee = fees.value(QStringLiteral("recommended")).value<TSAmount>();
        QCOMPARE(fee.state(), TSAmount::BS_Normal);

        TPCardano& cardano = *m.parameters.cardano();
        cardano.setDestination(QString());
        cardano.setAmount(TSAmount(0ull));
        cardano.setFee(fee);
        cardano.setDelegation(delegation);
        cardano.setPoolHash((task & TSInfo::DT_Delegate) != 0 ? kPoolHash : QString());
        cardano.setDelegatedRep(rep);
        signtest::DeviceAnswers([](const Bytes& data) { return SignCardano(data, 2); });
        QSignalSpy generated(&m.model, &TSTransactions::transactionGenerated);
        m.model.generateTransaction(device.id, kAda, kAdaKey, kPassword, TSAmount(0ull), false);
        QVERIFY(generated.wait(kWait));
        QCOMPARE(generated.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const QByteArray signedData = generated.at(0).at(3).toByteArray();
        const Bytes signedBytes(signedData.cbegin(), signedData.cend());
        cborwalk::Cbor whole{signedBytes};
        QVERIFY(whole.Skip());
        QCOMPARE(whole.at, signedBytes.size());
        // What the body carries: its inputs, certificates and fee.
        cborwalk::Cbor body{signedBytes};
        body.at = 1;
        uint8_t major = 0;
        uint64_t entries = 0;
        QVERIFY(body.Head(&major, &entries));
        uint64_t inputs = 0;
        uint64_t certificates = 0;
        uint64_t bodyFee = 0;
        for (uint64_t i = 0; i < entries; ++i) {
            uint64_t key = 0;
            QVERIFY(body.Head(&major, &key));
            const size_t at = body.at;
            if (key == 0 || key == 2 || key == 4) {
                uint64_t value = 0;
                QVERIFY(body.Head(&major, &value));
                (key == 0 ? inputs : key == 2 ? bodyFee : certificates) = value;
            }
            body.at = at;
            QVERIFY(body.Skip());
        }
        const int registration = (task & (TSInfo::DT_Register | TSInfo::DT_Unregister)) != 0 ? 1 : 0;
        const int pool = (task & TSInfo::DT_Delegate) != 0 ? 1 : 0;
        const int vote = (task & TSInfo::DT_DelegateRep) != 0 ? 1 : 0;
        QCOMPARE(certificates, uint64_t(registration + pool + vote));
        QVERIFY2(inputs >= uint64_t(leastInputs), qPrintable(QString::number(inputs)));
        const unsigned long long minimum = kBase + kPerByte * signedBytes.size();
        QVERIFY2(fee.value() >= uint256_t(minimum),
                 qPrintable(QStringLiteral("fee %1 below the minimum %2 of %3 bytes with %4 inputs")
                                .arg(QString::fromStdString(fee.value().str()))
                                .arg(minimum)
                                .arg(signedBytes.size())
                                .arg(inputs)));
        // The build only adds to the fee (a change too small to keep).
        QVERIFY(uint256_t(bodyFee) >= fee.value());
    }

    // What a successful broadcast settles besides the record: the exchange
    // it paid takes the transaction as its deposit and leaves the created
    // exchanges; a replacement extends the chain of the replaced id, written
    // once under its first id, and takes the replaced row's place. The
    // gateway's answer is emitted as the library would give it.
    void broadcastSettlesExchangeAndReplacement()
    {
        const QJsonObject eth = SendIds().value(QStringLiteral("ethereum")).toObject();
        const QString id = eth.value(QStringLiteral("id")).toString();
        const QByteArray signedData = QByteArray::fromHex(eth.value(QStringLiteral("signed")).toString().toLatin1());
        const QString replacementsRoot = QStringLiteral("curDevice.txReplacements");
        Model m(*this);
        TPEthereum& ether = *m.parameters.ethereum();
        ether.setDestination(kEip155To);
        ether.setAmount(TSAmount(1000000000000000000ull));
        const TSTransactions::savedTxInfo record = m.model.signedRecord(kEth, kEvmSource);

        TSTransactions::exchangeTransactionS exchange;
        exchange.walletType = kEth;
        exchange.exchangeTxId = QStringLiteral("exchange-77");
        exchange.fromAddress = kEvmSource;
        Access::pendingExchanges(m.model).insert(77, exchange);
        QSignalSpy sent(&m.model, &TSTransactions::transactionSent);
        // Bytes this model never signed are passed on without bookkeeping.
        emit lib->transactionSent(TSInfo::EC_NO_ERROR, kEth, signedData, 77, false, QString(),
                                  QStringLiteral("TSTransactions"));
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, kWait);
        QCOMPARE(sent.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QVERIFY(SavedKeys().isEmpty());
        QCOMPARE(m.model.rowCount(), 0);
        QCOMPARE(Access::pendingExchanges(m.model).size(), 1);

        Access::hold(m.model, id, record);
        emit lib->transactionSent(TSInfo::EC_NO_ERROR, kEth, signedData, 77, false, QString(),
                                  QStringLiteral("TSTransactions"));
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 2, kWait);
        QVERIFY(Access::pendingExchanges(m.model).isEmpty());
        QCOMPARE(Access::exchangeRecords(m.model).size(), 1);
        QCOMPARE(Access::exchangeRecords(m.model).at(0).hash, id);
        QCOMPARE(Access::exchangeRecords(m.model).at(0).payinTxId, id);
        QCOMPARE(m.model.rowCount(), 1);
        for (const QString& key : SavedKeys())
            settings->removeSetting(kSavedRoot + QLatin1Char('.') + key);

        // The same bytes as the replacement of B, itself the replacement of
        // A, whose row is listed.
        Model r(*this);
        const QString a = QStringLiteral("AAAA000000000000000000000000000000000000000000000000000000000001");
        const QString b = QStringLiteral("BBBB000000000000000000000000000000000000000000000000000000000002");
        Access::replacements(r.model) = {{a, b}};
        TSTransactions::transactionInfo listed = r.model.transactionFromSaved(record, b, {record.from});
        listed.setHashes({a, b});
        Access::addRow(r.model, listed);
        Access::hold(r.model, id, record);
        QSignalSpy replaced(&r.model, &TSTransactions::transactionSent);
        emit lib->transactionSent(TSInfo::EC_NO_ERROR, kEth, signedData, 0, false, b.toLower(),
                                  QStringLiteral("TSTransactions"));
        QTRY_COMPARE_WITH_TIMEOUT(replaced.count(), 1, kWait);
        QCOMPARE(Access::replacements(r.model), (QList<QStringList>{{a, b, id}}));
        QCOMPARE(settings->enumerateKeys(replacementsRoot, false), QStringList{a});
        QCOMPARE(settings->readSetting(replacementsRoot + QLatin1Char('.') + a).toString(),
                 escapeSettingsText(b + QStringLiteral(";;") + id));
        QCOMPARE(r.model.rowCount(), 1);
        QCOMPARE(r.value(0, TSTransactions::HashRole).toString(), id);
        QCOMPARE(r.value(0, TSTransactions::AllHashesRole).toStringList(), (QStringList{a, b, id}));
        QCOMPARE(SavedKeys(), QStringList{id});
        settings->removeSetting(replacementsRoot + QLatin1Char('.') + a);
    }

    // The record of a signed transaction, from the chain's parameter object:
    // XRP and Crypto.org take their fee fields, EOS pays no fee and is typed
    // by its stake changes, an EVM source keeps no "0x" nor upper case.
    void signedRecordPerChain()
    {
        Model m(*this);
        TSTransactionParameters& p = m.parameters;
        p.ripple()->setDestination(kXrpAddress);
        p.ripple()->setAmount(TSAmount(5000000ull));
        p.ripple()->setFee(TSAmount(12ull));
        p.ripple()->setDestinationTag(QStringLiteral("7"));
        const TSTransactions::savedTxInfo xrp = m.model.signedRecord(kXrp, kXrpAddress);
        QCOMPARE(xrp.to, kXrpAddress);
        QCOMPARE(xrp.fee, 12u);
        QCOMPARE(xrp.feePrice, 1u);
        QCOMPARE(xrp.memo, QStringLiteral("7"));
        QCOMPARE(xrp.type, TSInfo::TT_Transfer);
        QCOMPARE(xrp.status, TSInfo::TS_Pending);
        QCOMPARE(xrp.time, m.clock.now);

        p.eos()->setDestination(kEosAccount);
        p.eos()->setCpuStake(-4000);
        const TSTransactions::savedTxInfo eos = m.model.signedRecord(kEos, kEosAccount);
        QCOMPARE(eos.fee, 0u);
        QCOMPARE(eos.feePrice, 1u);
        QCOMPARE(eos.type, TSInfo::TT_CpuUnstake);
        QCOMPARE(eos.cpuStake, qint64(-4000));
        p.eos()->setNetStake(1000);
        QCOMPARE(m.model.signedRecord(kEos, kEosAccount).type, TSInfo::TT_NetStake);
        p.eos()->setDestinationOwner(kEosOwner);
        QCOMPARE(m.model.signedRecord(kEos, kEosAccount).type, TSInfo::TT_CreateAccount);

        p.cryptoOrg()->setGasLimit(TSAmount(200000ull));
        p.cryptoOrg()->setGasPrice(TSAmount(5000ull));
        p.cryptoOrg()->setNonce(TSAmount(42ull));
        const TSTransactions::savedTxInfo cro = m.model.signedRecord(kCro, kCroKey);
        QCOMPARE(cro.fee, 200000u);
        QCOMPARE(cro.feePrice, 5000u);
        QCOMPARE(cro.cryptoOrgNonce, 42u);

        p.ethereum()->setDestination(QStringLiteral("0x3535353535353535353535353535353535353535"));
        p.ethereum()->setCallFunction(TSInfo::ETHC_Approve);
        const TSTransactions::savedTxInfo evm =
            m.model.signedRecord(kEth, QStringLiteral("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"));
        QCOMPARE(evm.from, QStringLiteral("5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"));
        QCOMPARE(evm.to, QStringLiteral("3535353535353535353535353535353535353535"));
        QCOMPARE(evm.type, TSInfo::TT_Approve);
        QCOMPARE(evm.callFunction, TSInfo::ETHC_Approve);
    }

    // A broadcast the node service refuses, and a test broadcast: the
    // library's verdict is passed on, nothing is written, listed or
    // tracked, and the signed transaction stays held, so that the same
    // bytes sent again successfully are stored, shown and tracked.
    void refusedAndTestBroadcastsKeepTheSignedTransaction()
    {
        const QString expectedId = ExpectedId("bitcoin");
        QVERIFY(Script(BitcoinRoutes(RefusedReply())));
        Model m(*this);
        const QByteArray signedData = SignBitcoin(m);
        QVERIFY(!signedData.isEmpty());

        QueuedSpy fromLibrary(lib.get(), &TSLib::transactionSent);
        const QVariantList refused = Send(m, kBtc, signedData, false);
        QVERIFY(fromLibrary.wait(1, kWait));
        const auto err = refused.value(0).value<TSInfo::ErrorCodeE>();
        QVERIFY(err != TSInfo::EC_NO_ERROR);
        QCOMPARE(err, fromLibrary.at(0).at(0).value<TSInfo::ErrorCodeE>());
        QCOMPARE(refused.value(2).toByteArray(), signedData);
        QCOMPARE(refused.value(3).toBool(), false);
        QCOMPARE(BodiesOn(kBtcBase + "sendTransaction"), std::vector<std::string>{SendBody(signedData)});
        QVERIFY(SavedKeys().isEmpty());
        QCOMPARE(m.model.rowCount(), 0);

        // The node service has no test mode: a test broadcast reaches no one
        // and writes nothing.
        const QVariantList tested = Send(m, kBtc, signedData, true);
        QCOMPARE(tested.value(3).toBool(), true);
        QVERIFY(SavedKeys().isEmpty());
        QCOMPARE(m.model.rowCount(), 0);
        QCOMPARE(Access::held(m.model), 1);
        // Nor does a test broadcast the library would call a success.
        emit lib->transactionSent(TSInfo::EC_NO_ERROR, kBtc, signedData, 0, true, QString(),
                                  QStringLiteral("TSTransactions"));
        QTRY_COMPARE_WITH_TIMEOUT(Access::held(m.model), 1, kWait);
        QVERIFY(SavedKeys().isEmpty());
        QCOMPARE(m.model.rowCount(), 0);

        // The user tries again and the service takes it.
        QVERIFY(Script(BitcoinRoutes(NodeReply(R"("accepted")"))));
        const QVariantList retried = Send(m, kBtc, signedData, false);
        QCOMPARE(retried.value(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(SavedKeys(), QStringList{expectedId});
        QCOMPARE(m.model.rowCount(), 1);
        QCOMPARE(m.value(0, TSTransactions::HashRole).toString(), expectedId);
        QCOMPARE(m.value(0, TSTransactions::StatusRole).toUInt(), uint(TSInfo::TS_Pending));
        m.clock.now = m.clock.now.addSecs(20);
        QVERIFY(Access::tick(m.model));
        QVERIFY(m.model.refreshingTransactions());
        QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingTransactions(), kWait);
    }

    // The device refusing to sign in the one-step road: its status word
    // reaches the form, and nothing is held.
    void deviceRefusalPassesItsStatusOn()
    {
        QVERIFY(Script(BitcoinRoutes(NodeReply(R"("accepted")"))));
        Model m(*this);
        device.device->SetReply(signtest::kInsSignTransaction, sim::SimReply::Status(0x6985));
        QueuedSpy fromLibrary(lib.get(), &TSLib::transactionGenerated);
        QSignalSpy generated(&m.model, &TSTransactions::transactionGenerated);
        TPBitcoin& btc = *m.parameters.bitcoin();
        btc.setDestination(QString::fromStdString(btcwallet::kRecipient));
        btc.setAmount(TSAmount(70000ull));
        btc.setFee(TSAmount(2000ull));
        m.model.generateTransaction(device.id, kBtc, source, kPassword, TSAmount(0ull), false);
        const bool answered = generated.wait(kWait);
        device.device->SetReply(signtest::kInsSignTransaction, sim::SimReply::Ok());
        QVERIFY(answered);
        QVERIFY(fromLibrary.wait(1, kWait));
        const auto err = generated.at(0).at(0).value<TSInfo::ErrorCodeE>();
        QCOMPARE(err, fromLibrary.at(0).at(0).value<TSInfo::ErrorCodeE>());
        QCOMPARE(uint(err), 0x6985u);
        QCOMPARE(Access::held(m.model), 0);
    }

    // The password goes to the device through the gateway and nowhere
    // else: no log line, no signal argument and no property of the model
    // carries it.
    void passwordReachesOnlyTheGateway()
    {
        QVERIFY(Script(BitcoinRoutes(NodeReply(R"("accepted")"))));
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { logged.append(text); });
        Model m(*this);
        QSignalSpy generated(&m.model, &TSTransactions::transactionGenerated);
        const QByteArray signedData = SignBitcoin(m);
        qInstallMessageHandler(previous);
        QVERIFY(!signedData.isEmpty());
        for (const QString& line : std::as_const(logged))
            QVERIFY(!line.contains(kPassword));
        for (const QVariant& argument : generated.at(0))
            QVERIFY(!argument.toString().contains(kPassword));
        for (const QByteArray& name : m.model.dynamicPropertyNames())
            QVERIFY(!m.model.property(name).toString().contains(kPassword));
        const QMetaObject* meta = m.model.metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QVariant value = meta->property(i).read(&m.model);
            QVERIFY(!value.toString().contains(kPassword));
            const QVariantMap map = value.toMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                QVERIFY(!it.value().toString().contains(kPassword));
        }
    }

    // The device in use pulled out while it shows the transaction: the
    // device list has announced the removal before the signing's failure
    // reaches the form (the library's re-scan would come up to a second
    // later), so that the form can tell the removal from the user's
    // time-out, whose status word the vanished device's failure carries.
    // The last case: the session's device is gone after it.
    void deviceGoneWhileSigningIsRemovedFirst()
    {
        QVERIFY(Script(BitcoinRoutes(NodeReply(R"("accepted")"))));
        Model m(*this);
        const QByteArray unsignedData = BuildBitcoin(m);
        QVERIFY(!unsignedData.isEmpty());

        DeviceSignalRelay relay;
        connect(&relay, &DeviceSignalRelay::deviceSignal, devices.get(), &TSDevices::onDeviceSignal);
        QCOMPARE(lib->currentDevice(), device.id);
        // The device takes the transaction and keeps it on its screen; it
        // is pulled out on every way out of this case, since a signing left
        // held would keep its worker, which the cleanup waits for.
        device.device->SetHandler(signtest::kInsAttachments,
                                  [](const sim::SimRequest&) { return sim::SimReply::Held(sim::SimReply::Ok()); });
        const auto pullOut = qScopeGuard([&] { device.device->Unplug(); });

        QStringList heard;
        connect(devices.get(), &TSDevices::currentRemoved, &m.model, [&] { heard << QStringLiteral("removed"); });
        connect(&m.model, &TSTransactions::transactionGenerated, &m.model,
                [&](TSInfo::ErrorCodeE err) { heard << QStringLiteral("signed %1").arg(uint(err), 0, 16); });
        m.model.signTransactionData(device.id, kBtc, unsignedData, source, kPassword, TSAmount(0ull));
        QTRY_VERIFY_WITH_TIMEOUT(device.device->PendingCount() > 0, kWait);
        // Pulled out just after the library's notifier has looked at the
        // devices (it found a second device gone), as a device may be pulled
        // at any time between two looks: the next look is a second away, and
        // the signing fails within a poll of the device.
        apptest::WalletDevice other = apptest::PlugWalletDevice("TS-send-B", {});
        QVERIFY(other.id != 0);
        QTRY_VERIFY_WITH_TIMEOUT(devices->findById(other.id) >= 0, kWait);
        other.device->Unplug();
        QTRY_VERIFY_WITH_TIMEOUT(devices->findById(other.id) < 0, kWait);
        device.device->Unplug();
        QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 2, kWait);
        QCOMPARE(heard, (QStringList{QStringLiteral("removed"), QStringLiteral("signed 6401")}));
        QCOMPARE(lib->currentDevice(), uchar(255));
        QCOMPARE(devices->findById(device.id), -1);
        QCOMPARE(Access::held(m.model), 0);
    }

private:
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    std::unique_ptr<TSWallets> wallets;
    apptest::WalletDevice device;
    QString source;
    QString shelley;
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSTransactionsSend>(argc, argv);
}

#include "tst_tstransactions_send.moc"
