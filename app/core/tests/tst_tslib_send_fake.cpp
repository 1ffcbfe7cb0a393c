// Building, signing and broadcast through the gateway against the fake
// library, for what the real one cannot be made to show on demand: what the
// gateway itself puts into each request (the wallet type's form per
// operation, the source as Latin-1, the password's bytes, the room made for
// the transaction, the exchange record, the unit and ticker of a signing,
// the size-estimate record per chain family), the statuses chosen here with
// the exact order of the signals behind a broadcast, the write-backs that
// reach the parameter objects ahead of the result, the values a build takes
// when it is launched, the passwords wiped in the very buffers the library
// read, and the request queue of the unspent outputs.

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/core/TSLib.h"
#include "app/core/tests/FakeGatewaySupport.h"
#include "app/core/tests/SendTestSupport.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "app/testing/fakelib/FakeSend.h"
#include "devicelib/api/tarvolib.h"
#include "shared/tools/TSTools.h"

using apptest::NoWorkerLeft;
using apptest::StartFake;
using apptest::FreshGateway;
using apptest::EndGateway;
using fakelib::send::Seen;
using sendtest::Trail;

namespace {

using Bytes = std::vector<uint8_t>;
using WT = TSInfo::WalletTypeE;
using Setup = std::function<void(TSTransactionParameters&)>;

WT Type(uint32_t bits) { return static_cast<WT>(bits); }

Bytes BytesOf(const QByteArray& array) { return Bytes(array.cbegin(), array.cend()); }

// 2^200 + 2^64 + 5: one bit in every half and word order that a copy of
// uint256_t's own layout would get wrong.
const uint256_t kWide("0x100000000000000000000000000000000010000000000000005");
const std::array<uint64_t, 4> kWideWords = {5, 1, 0, 0x100};

// A password beyond Latin-1, and its UTF-8 bytes.
const QString kPassword = QStringLiteral("Pässwort-7€");
const QByteArray kPasswordUtf8 = QByteArray::fromHex("50c3a47373776f72742d37e282ac");
// A source address with a Latin-1 letter, as the library receives it.
const QString kSource = QStringLiteral("addr-ä");
const std::string kSourceLatin1 = "addr-\xe4";

// The last capture of the export.
fakelib::Secret LastCapture(const std::string& name)
{
    const auto all = fakelib::secrets();
    const auto it = std::find_if(all.rbegin(), all.rend(), [&](const fakelib::Secret& s) { return s.name == name; });
    return it != all.rend() ? *it : fakelib::Secret{};
}

Seen LastSeen(const std::string& name)
{
    const auto all = fakelib::send::seen(name);
    return all.empty() ? Seen{} : all.back();
}

// What a password's buffer held when the library was called, and when the
// worker reported: read by a slot that runs on the worker as it emits,
// while the worker still holds the buffer.
struct WipeProbe {
    std::mutex mutex;
    Bytes atCall;
    Bytes atResult;
    bool captured = false;

    template <class Signal>
    void watch(TSLib* lib, Signal signal, const std::string& exportName)
    {
        QObject::connect(
            lib, signal, lib,
            [this, exportName] {
                std::lock_guard<std::mutex> lock(mutex);
                const fakelib::Secret secret = LastCapture(exportName);
                captured = secret.data != nullptr;
                atCall = secret.atCall;
                if (captured)
                    atResult = secret.now();
            },
            Qt::DirectConnection);
    }
};

// The gateway with its table of pending exchanges and its unspent-output
// queue open to the test.
class Gateway : public sendtest::ExchangeGateway {
public:
    qsizetype unspentWaiting()
    {
        std::lock_guard<std::mutex> lock(unspentQueue->mutex);
        return unspentQueue->pending.size();
    }
};

}  // namespace

class TestTSLibSendFake : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartFake()); }

    void init() { lib = FreshGateway<Gateway>(); }

    void cleanup() { QVERIFY(EndGateway(lib)); }

    void nothingStartsWhenStopping();
    void buildRequest_data();
    void buildRequest();
    void buildRefused_data();
    void buildRefused();
    void exchangeRecord_data();
    void exchangeRecord();
    void writeBackBeforeResult();
    void valuesTakenAtLaunch();
    void signingUnit_data();
    void signingUnit();
    void spentCoins_data();
    void spentCoins();
    void passwordsWiped_data();
    void passwordsWiped();
    void signData_data();
    void signData();
    void broadcast_data();
    void broadcast();
    void unspentResults();
    void unspentFailures_data();
    void unspentFailures();
    void unspentQueue();
    void transactionSize_data();
    void transactionSize();
    void transactionId_data();
    void transactionId();
    void decode();

private:
    std::unique_ptr<Gateway> lib;
};

// Once the shut-down has begun no launcher starts a worker, calls the
// library or emits anything.
void TestTSLibSendFake::nothingStartsWhenStopping()
{
    Gateway gateway;
    gateway.stop();
    int emitted = 0;
    const auto count = [&] { ++emitted; };
    connect(&gateway, &TSLib::transactionGenerated, this, count, Qt::DirectConnection);
    connect(&gateway, &TSLib::unsignedTransactionGenerated, this, count, Qt::DirectConnection);
    connect(&gateway, &TSLib::dataSigned, this, count, Qt::DirectConnection);
    connect(&gateway, &TSLib::transactionSent, this, count, Qt::DirectConnection);
    connect(&gateway, &TSLib::unspentTransactionsFilled, this, count, Qt::DirectConnection);
    TSTransactionParameters parameters;
    gateway.GenerateTransaction(1, TSInfo::WT_bitCoin, kSource, kPassword, &parameters);
    gateway.GenerateUnsignedTransaction(1, TSInfo::WT_bitCoin, kSource, &parameters);
    gateway.SignTransactionData(1, TSInfo::WT_bitCoin, QByteArray("tx"), kSource, kPassword, &parameters, 0,
                                uint256_t(1u));
    gateway.SignData(1, TSInfo::WT_ethereum, QByteArray("data"), kSource, kPassword, TSInfo::SDT_Default);
    gateway.SendTransaction(TSInfo::WT_bitCoin, QByteArray("tx"), 0, false, QString(), QString());
    gateway.UnspentTransactions(TSInfo::WT_bitCoin, kSource, false);
    QCOMPARE(gateway.runningWorkerCount(), 0);
    QCOMPARE(gateway.unspentWaiting(), qsizetype(0));
    QCoreApplication::processEvents();
    QCOMPARE(emitted, 0);
    QVERIFY(fakelib::send::seen().empty());
}

// What a build hands the library besides the marshalled values: the
// builder's form of the wallet type, the source in Latin-1, the password's
// UTF-8 bytes (signed builds), 5 MiB of room for the transaction, no
// exchange record without an exchange, and for the coin-spending families
// the one output the destination goes into. The library's status and bytes
// come back as they were, with the type the caller gave.
void TestTSLibSendFake::buildRequest_data()
{
    QTest::addColumn<bool>("signing");
    QTest::addColumn<int>("walletType");
    QTest::addColumn<int>("libraryType");
    QTest::addColumn<bool>("output");
    QTest::addColumn<int>("status");
    const auto rows = [](const char* name, bool signing) {
        const auto row = [&](const char* what, uint32_t type, uint32_t library, bool output, int status = 0x9000) {
            QTest::addRow("%s, %s", name, what) << signing << int(type) << int(library) << output << status;
        };
        row("Bitcoin", 0x0, 0x0, true);
        row("Litecoin", 0x3, 0x3, true);
        row("Cardano", 0xE0000, 0xE0000, true);
        // A custom token loses its program index only.
        row("Cardano token", 0x260E0005, 0x260E0000, true);
        row("Solana token", 0x28120007, 0x28120000, false);
        row("Stellar", 0x7, 0x7, false);
        // Tron's and the EVM chains' builders take the network.
        row("Tron TRC-10 token", 0x2E0A0003, 0xA0000, false);
        row("Ethereum", 0x1000000, 0x1000000, false);
        row("ERC-20 token on Polygon", 0x23002007, 0x1002000, false);
        row("Velas", 0xC0000, 0xC0000, false);
        row("user network", 0x1021000, 0x1021000, false);
        row("token on a user network", 0x23021005, 0x1021000, false);
        row("declined on the device", 0x1000000, 0x1000000, false, 0x9E01);
    };
    rows("signed", true);
    rows("unsigned", false);
}

void TestTSLibSendFake::buildRequest()
{
    QFETCH(bool, signing);
    QFETCH(int, walletType);
    QFETCH(int, libraryType);
    QFETCH(bool, output);
    QFETCH(int, status);
    const char* exportName = signing ? "tl_GenerateTransaction" : "tl_GenerateUnsignedTransaction";
    fakelib::setStatuses(exportName, {uint16_t(status)});
    const Bytes transaction = {0xDE, 0xAD, 0xBE, 0xEF};
    fakelib::send::setTransaction(transaction);
    TSTransactionParameters parameters;
    parameters.bitcoin()->setDestination(QStringLiteral("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"));
    parameters.cardano()->setDestination(QStringLiteral("addr1vxq0nckg3ekgzuqg7w5p9mvgnd9ym28qh5grlph8xd2z92s"));

    QueuedSpy generated(lib.get(), &TSLib::transactionGenerated);
    QueuedSpy unsignedGenerated(lib.get(), &TSLib::unsignedTransactionGenerated);
    if (signing)
        lib->GenerateTransaction(4, Type(walletType), kSource, kPassword, &parameters);
    else
        lib->GenerateUnsignedTransaction(4, Type(walletType), kSource, &parameters);
    auto& result = signing ? generated : unsignedGenerated;
    QVERIFY(result.wait());
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE((signing ? unsignedGenerated : generated).count(), qsizetype(0));
    QCOMPARE(result.at(0).at(0).toInt(), status);
    QCOMPARE(result.at(0).at(1).value<uchar>(), uchar(4));
    QCOMPARE(result.at(0).at(2).value<WT>(), Type(walletType));
    QCOMPARE(BytesOf(result.at(0).at(3).toByteArray()), status == 0x9000 ? transaction : Bytes{});
    QCOMPARE(result.at(0).at(4).toString(), kSource);
    QCOMPARE(result.threads.at(0), QThread::currentThread());

    const auto calls = fakelib::send::seen(exportName);
    QCOMPARE(calls.size(), size_t(1));
    const Seen& call = calls.front();
    QCOMPARE(call.device, uint8_t(4));
    QCOMPARE(call.walletType, uint32_t(libraryType));
    QCOMPARE(call.text, kSourceLatin1);
    QVERIFY(call.capacity >= 0x500000);
    QVERIFY(call.outputWasEmpty);
    QVERIFY(!call.hasExchange);
    QCOMPARE(call.hasOutput, output);
    if (output) {
        const uint32_t family = TSTools::BaseType(static_cast<walletTypeE>(walletType));
        const QString destination = family == BT_cardano
                                        ? parameters.cardano()->destination()
                                        : parameters.bitcoin()->destination();
        QCOMPARE(QString::fromLatin1(call.output.address), destination);
    }
    if (signing) {
        QCOMPARE(call.passwordLength, uint16_t(kPasswordUtf8.size()));
        QCOMPARE(LastCapture(exportName).atCall, BytesOf(kPasswordUtf8));
    } else {
        QCOMPARE(fakelib::secrets().size(), size_t(0));
    }
}

// A build the request cannot carry, or one without a parameter holder or
// with a password of more than 65535 bytes, answers 0x6AF0 with no data and
// never reaches the library.
void TestTSLibSendFake::buildRefused_data()
{
    QTest::addColumn<bool>("signing");
    QTest::addColumn<int>("walletType");
    QTest::addColumn<bool>("holder");
    QTest::addColumn<QString>("password");
    QTest::newRow("no such family (fiat)") << true << int(0x1FE0001) << true << kPassword;
    QTest::newRow("no such family, unsigned") << false << int(0x1FE0001) << true << QString();
    QTest::newRow("no type") << true << int(TSInfo::WT_err_walletType) << true << kPassword;
    QTest::newRow("no parameter holder") << true << int(TSInfo::WT_ethereum) << false << kPassword;
    QTest::newRow("no parameter holder, unsigned") << false << int(TSInfo::WT_bitCoin) << false << QString();
    QTest::newRow("a memo that cannot be carried") << true << int(TSInfo::WT_stellar) << true << kPassword;
    QTest::newRow("password of 65536 bytes") << true << int(TSInfo::WT_ethereum) << true
                                              << QString(65536, QLatin1Char('7'));
}

void TestTSLibSendFake::buildRefused()
{
    QFETCH(bool, signing);
    QFETCH(int, walletType);
    QFETCH(bool, holder);
    QFETCH(QString, password);
    TSTransactionParameters parameters;
    parameters.stellar()->setMemo(QStringLiteral("caf\u00e9"));
    QueuedSpy generated(lib.get(), &TSLib::transactionGenerated);
    QueuedSpy unsignedGenerated(lib.get(), &TSLib::unsignedTransactionGenerated);
    if (signing)
        lib->GenerateTransaction(2, Type(walletType), kSource, password, holder ? &parameters : nullptr, 77);
    else
        lib->GenerateUnsignedTransaction(2, Type(walletType), kSource, holder ? &parameters : nullptr);
    auto& result = signing ? generated : unsignedGenerated;
    QVERIFY(result.wait());
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(result.count(), qsizetype(1));
    QCOMPARE(result.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_PARAMETER_VALUE);
    QCOMPARE(result.at(0).at(2).value<WT>(), Type(walletType));
    QVERIFY(result.at(0).at(3).toByteArray().isEmpty());
    QVERIFY(fakelib::send::seen().empty());
}

// An exchange's entry becomes the record the library takes last: its
// signature type, at most 512 bytes of its signed block, its target type
// and multiplier. An id without an entry passes no record at all; so does
// the id 0.
void TestTSLibSendFake::exchangeRecord_data()
{
    QTest::addColumn<bool>("signing");
    QTest::addColumn<qulonglong>("exchangeId");
    QTest::addColumn<bool>("record");
    for (const bool signing : {true, false}) {
        const char* name = signing ? "build and sign" : "sign";
        QTest::addRow("%s, entry", name) << signing << 0x1122334455667788ULL << true;
        QTest::addRow("%s, id without an entry", name) << signing << 0x99ULL << false;
        QTest::addRow("%s, no exchange", name) << signing << 0ULL << false;
    }
}

void TestTSLibSendFake::exchangeRecord()
{
    QFETCH(bool, signing);
    QFETCH(qulonglong, exchangeId);
    QFETCH(bool, record);
    QByteArray block(600, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i % 251);
    TSLib::pendingExchangeS entry;
    entry.created = QDateTime::currentDateTime();
    entry.signatureType = TSInfo::EST_changeNow;
    entry.signedInfo = block;
    entry.targetType = TSInfo::WT_ethereum;
    entry.targetMultiplier = kWide;
    lib->addPendingExchange(0x1122334455667788ULL, entry);
    // An entry under 0, which no exchange has: the id 0 means none.
    lib->addPendingExchange(0, entry);

    TSTransactionParameters parameters;
    QueuedSpy generated(lib.get(), &TSLib::transactionGenerated);
    if (signing)
        lib->GenerateTransaction(3, TSInfo::WT_bitCoin, kSource, kPassword, &parameters, exchangeId);
    else
        lib->SignTransactionData(3, TSInfo::WT_bitCoin, QByteArray("unsigned"), kSource, kPassword, &parameters,
                                 exchangeId, uint256_t(100000000u));
    QVERIFY(generated.wait());
    QVERIFY(NoWorkerLeft(*lib));
    const Seen call = LastSeen(signing ? "tl_GenerateTransaction" : "tl_SignTransactionData");
    QCOMPARE(call.name, std::string(signing ? "tl_GenerateTransaction" : "tl_SignTransactionData"));
    QCOMPARE(call.hasExchange, record);
    if (record) {
        QCOMPARE(call.exchange.sigType, uint32_t(1));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(call.exchange.sigData), 512), block.left(512));
        QCOMPARE(call.exchange.sigDestType, uint32_t(0x1000000));
        QVERIFY(call.exchange.sigDestMultiplier == kWide);
    }
    // Building and signing leave the entry for the broadcast.
    QVERIFY(lib->hasPendingExchange(0x1122334455667788ULL));
}

// What the library worked out is in the parameter objects, set on their
// own thread, when the result arrives there; nothing comes back from a
// build the library refused.
void TestTSLibSendFake::writeBackBeforeResult()
{
    fakelib::send::setWriteBack([](generateTransactionParameters& r) { r.evm.nonce = 42; });
    TSTransactionParameters parameters;
    TPEthereum& ethereum = *parameters.ethereum();
    QList<QThread*> signalThreads;
    connect(&ethereum, &TPEthereum::nonceChanged, this, [&] { signalThreads << QThread::currentThread(); },
            Qt::DirectConnection);
    QList<TSAmount> atResult;
    QObject receiver;
    connect(lib.get(), &TSLib::transactionGenerated, &receiver, [&] { atResult << ethereum.nonce(); },
            Qt::QueuedConnection);
    connect(lib.get(), &TSLib::unsignedTransactionGenerated, &receiver, [&] { atResult << ethereum.nonce(); },
            Qt::QueuedConnection);

    lib->GenerateTransaction(1, TSInfo::WT_ethereum, kSource, kPassword, &parameters);
    QVERIFY(QTest::qWaitFor([&] { return atResult.size() == 1; }, 90000));
    QCOMPARE(atResult.at(0), TSAmount(42ULL));
    QCOMPARE(atResult.at(0).state(), TSAmount::BS_Normal);
    QCOMPARE(signalThreads, QList<QThread*>{QThread::currentThread()});

    ethereum.setNonce(TSAmount(UINT64_MAX));
    signalThreads.clear();
    lib->GenerateUnsignedTransaction(1, TSInfo::WT_ethereum, kSource, &parameters);
    QVERIFY(QTest::qWaitFor([&] { return atResult.size() == 2; }, 90000));
    QCOMPARE(atResult.at(1), TSAmount(42ULL));

    fakelib::setStatuses("tl_GenerateTransaction", {0x9403});
    ethereum.setNonce(TSAmount(UINT64_MAX));
    signalThreads.clear();
    lib->GenerateTransaction(1, TSInfo::WT_ethereum, kSource, kPassword, &parameters);
    QVERIFY(QTest::qWaitFor([&] { return atResult.size() == 3; }, 90000));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(atResult.at(2), TSAmount(UINT64_MAX));
    QVERIFY(signalThreads.isEmpty());
}

// A build carries the values the objects held when it was launched: each
// build here is followed at once, on the objects' thread, by a change that
// none of the requests may show, however soon its worker runs.
void TestTSLibSendFake::valuesTakenAtLaunch()
{
    TSTransactionParameters parameters;
    TPEthereum& ethereum = *parameters.ethereum();
    constexpr int kBuilds = 24;
    QueuedSpy generated(lib.get(), &TSLib::unsignedTransactionGenerated);
    for (int i = 0; i < kBuilds; ++i) {
        ethereum.setGasLimit(TSAmount(static_cast<unsigned long long>(21000 + i)));
        ethereum.setDestination(QStringLiteral("0x%1").arg(i, 40, 10, QLatin1Char('0')));
        lib->GenerateUnsignedTransaction(1, TSInfo::WT_ethereum, kSource, &parameters);
        ethereum.setGasLimit(TSAmount(1ULL));
        ethereum.setDestination(QStringLiteral("changed"));
    }
    QVERIFY(generated.wait(kBuilds));
    QVERIFY(NoWorkerLeft(*lib));
    std::vector<std::pair<uint64_t, std::string>> requests;
    for (const Seen& call : fakelib::send::seen("tl_GenerateUnsignedTransaction"))
        requests.emplace_back(call.request.evm.gasLimit, std::string(call.request.evm.destination.address));
    std::sort(requests.begin(), requests.end());
    QCOMPARE(requests.size(), size_t(kBuilds));
    for (int i = 0; i < kBuilds; ++i) {
        QCOMPARE(requests[i].first, uint64_t(21000 + i));
        QCOMPARE(QString::fromStdString(requests[i].second), QStringLiteral("0x%1").arg(i, 40, 10, QLatin1Char('0')));
    }
}

// The unit and ticker the device shows a signed transaction's amounts in,
// and the form of the wallet type, by family: the EVM chains' from the
// Ethereum object (ticker cut to 8) under the type the device stores the
// wallet under; Tron's (39), Solana's and Cardano's (32) from their objects;
// the caller's unit and no ticker for the others and without parameters. A
// multiplier that holds no value leaves the caller's. The unsigned bytes
// are decoded first, under the library form, as unsigned.
void TestTSLibSendFake::signingUnit_data()
{
    QTest::addColumn<int>("walletType");
    QTest::addColumn<bool>("holder");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("signingType");
    QTest::addColumn<QByteArray>("words");
    QTest::addColumn<QByteArray>("ticker");
    const auto words = [](const std::array<uint64_t, 4>& w) {
        return QByteArray(reinterpret_cast<const char*>(w.data()), sizeof(uint64_t) * 4);
    };
    const QByteArray caller = words({1000000, 0, 0, 0});
    const QString longTicker = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrs");  // 45
    const Setup all = [longTicker](TSTransactionParameters& p) {
        p.ethereum()->setMultiplier(TSAmount(kWide));
        p.ethereum()->setCurrencyTicker(QStringLiteral("ETHEREUMS"));
        p.tron()->setMultiplier(TSAmount(kWide));
        p.tron()->setCurrencyTicker(longTicker);
        p.solana()->setMultiplier(TSAmount(kWide));
        p.solana()->setCurrencyTicker(longTicker);
        p.cardano()->setMultiplier(TSAmount(kWide));
        p.cardano()->setCurrencyTicker(longTicker);
    };
    const Setup none = [](TSTransactionParameters&) {};
    const QByteArray wide = words(kWideWords);
    const QByteArray cut8 = "ETHEREUM";
    const QByteArray cut39 = longTicker.left(39).toLatin1();
    const QByteArray cut32 = longTicker.left(32).toLatin1();
    QTest::newRow("Ethereum") << int(0x1000000) << true << all << int(0x1000000) << wide << cut8;
    QTest::newRow("ERC-20 token") << int(0x23000005) << true << all << int(0x1000000) << wide << cut8;
    QTest::newRow("Velas") << int(0xC0000) << true << all << int(0xC0000) << wide << cut8;
    QTest::newRow("token on a user network") << int(0x23021005) << true << all << int(0x1020000) << wide << cut8;
    QTest::newRow("Tron token") << int(0x2E0A0003) << true << all << int(0x2E0A0000) << wide << cut39;
    QTest::newRow("Solana token") << int(0x28120007) << true << all << int(0x28120000) << wide << cut32;
    QTest::newRow("Cardano token") << int(0x260E0005) << true << all << int(0x260E0000) << wide << cut32;
    QTest::newRow("Cardano, no unit set") << int(0xE0000) << true << none << int(0xE0000) << caller << QByteArray();
    QTest::newRow("Solana, no unit set") << int(0x120000) << true << none << int(0x120000) << caller << QByteArray();
    QTest::newRow("Bitcoin") << int(0x0) << true << all << int(0x0) << caller << QByteArray();
    QTest::newRow("XRP") << int(0x6) << true << all << int(0x6) << caller << QByteArray();
    QTest::newRow("Ethereum without parameters") << int(0x1000000) << false << none << int(0x1000000) << caller
                                                 << QByteArray();
    QTest::newRow("ERC-20 token without parameters") << int(0x23000005) << false << none << int(0x1000000) << caller
                                                     << QByteArray();
}

void TestTSLibSendFake::signingUnit()
{
    QFETCH(int, walletType);
    QFETCH(bool, holder);
    QFETCH(Setup, setup);
    QFETCH(int, signingType);
    QFETCH(QByteArray, words);
    QFETCH(QByteArray, ticker);
    const Bytes signedBytes = {0x51, 0x52};
    fakelib::send::setTransaction(signedBytes);
    TSTransactionParameters parameters;
    setup(parameters);
    const QByteArray data = QByteArray::fromHex("0100ff00");
    QueuedSpy generated(lib.get(), &TSLib::transactionGenerated);
    lib->SignTransactionData(6, Type(walletType), data, kSource, kPassword, holder ? &parameters : nullptr, 0,
                             uint256_t(1000000u));
    QVERIFY(generated.wait());
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(generated.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
    QCOMPARE(generated.at(0).at(1).value<uchar>(), uchar(6));
    QCOMPARE(generated.at(0).at(2).value<WT>(), Type(walletType));
    QCOMPARE(BytesOf(generated.at(0).at(3).toByteArray()), signedBytes);
    QCOMPARE(generated.at(0).at(4).toString(), kSource);

    const Seen decoded = LastSeen("tl_DecodeTransaction");
    QCOMPARE(decoded.walletType, uint32_t(TSInfo::libraryForm(Type(walletType))));
    QCOMPARE(decoded.device, uint8_t(6));
    QCOMPARE(decoded.data, BytesOf(data));
    QCOMPARE(decoded.flag, false);
    const auto calls = fakelib::send::seen("tl_SignTransactionData");
    QCOMPARE(calls.size(), size_t(1));
    const Seen& call = calls.front();
    QCOMPARE(call.walletType, uint32_t(signingType));
    QCOMPARE(call.device, uint8_t(6));
    QCOMPARE(call.text, kSourceLatin1);
    QCOMPARE(call.data, BytesOf(data));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(call.multiplier.data()), 32), words);
    QVERIFY(!call.tickerNull);
    QCOMPARE(QByteArray::fromStdString(call.ticker), ticker);
    QVERIFY(!call.hasExchange);
    QCOMPARE(call.passwordLength, uint16_t(kPasswordUtf8.size()));
}

// A signed Bitcoin-family transaction's inputs, as the library decoded the
// unsigned bytes, replace the coins of the Bitcoin object before the result
// arrives, whatever the device answered; bytes the library cannot decode
// are still signed and leave the coins alone, as does any other family.
void TestTSLibSendFake::spentCoins_data()
{
    QTest::addColumn<int>("walletType");
    QTest::addColumn<int>("decodeStatus");
    QTest::addColumn<int>("signStatus");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("signed") << int(TSInfo::WT_bitCoin) << 0x9000 << 0x9000 << true;
    QTest::newRow("declined on the device") << int(TSInfo::WT_bitCoin) << 0x9000 << 0x9E01 << true;
    QTest::newRow("Litecoin") << int(TSInfo::WT_liteCoin) << 0x9000 << 0x9000 << true;
    QTest::newRow("not decoded") << int(TSInfo::WT_bitCoin) << 0x6A80 << 0x9000 << false;
    QTest::newRow("Ethereum") << int(TSInfo::WT_ethereum) << 0x9000 << 0x9000 << false;
}

void TestTSLibSendFake::spentCoins()
{
    QFETCH(int, walletType);
    QFETCH(int, decodeStatus);
    QFETCH(int, signStatus);
    QFETCH(bool, replaced);
    transactionDataS decoded;
    decoded.txId = "ignored";
    const auto input = [](const char* id, int32_t index, uint64_t amount, const char* address, uint8_t type) {
        transactionEntryS entry;
        entry.address = address;
        entry.amount = uint256_t(amount);
        entry.operation = id;
        entry.memo = "ignored";
        entry.reserved1 = 77;
        entry.reserved2 = index;
        entry.addressType = type;
        return entry;
    };
    decoded.inputs = {
        input("F4184FC596403B9D638783CF57ADFE4C75C605F6356FBC91338530E9831E9E16", 1, 1000000000,
              "12cbQLTFMXRnSzktFkuoG3eHoMeFtpTu3S", TSInfo::AT_PKH),
        input("0437CD7F8525CEED2324359C2D0BA26006D92D856A9C20FA0241106EE5A597C9", 0, 5000000000,
              "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", TSInfo::AT_P2WPKH),
    };
    decoded.outputs = {input("out", 9, 1, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2", TSInfo::AT_PKH)};
    fakelib::send::setDecoded(decoded);
    fakelib::setStatuses("tl_DecodeTransaction", {uint16_t(decodeStatus)});
    fakelib::setStatuses("tl_SignTransactionData", {uint16_t(signStatus)});

    TSTransactionParameters parameters;
    const QList<TPBitcoin::unspentOutputS> before = {
        {QStringLiteral("aa"), 3, uint256_t(7u), QStringLiteral("chosen before"), quint8(TSInfo::AT_PKH)}};
    parameters.bitcoin()->setUnspentOutputs(before);
    QList<TPBitcoin::unspentOutputS> atResult;
    QObject receiver;
    connect(lib.get(), &TSLib::transactionGenerated, &receiver,
            [&] { atResult = parameters.bitcoin()->unspentOutputs(); }, Qt::QueuedConnection);
    QueuedSpy generated(lib.get(), &TSLib::transactionGenerated);
    lib->SignTransactionData(1, Type(walletType), QByteArray("unsigned"), kSource, kPassword, &parameters, 0,
                             uint256_t(100000000u));
    QVERIFY(generated.wait());
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(generated.at(0).at(0).toInt(), signStatus);
    QCOMPARE(fakelib::callCount("tl_SignTransactionData"), size_t(1));
    const QList<TPBitcoin::unspentOutputS> spent = {
        {QStringLiteral("F4184FC596403B9D638783CF57ADFE4C75C605F6356FBC91338530E9831E9E16"), 1,
         uint256_t(1000000000u), QStringLiteral("12cbQLTFMXRnSzktFkuoG3eHoMeFtpTu3S"), quint8(TSInfo::AT_PKH)},
        {QStringLiteral("0437CD7F8525CEED2324359C2D0BA26006D92D856A9C20FA0241106EE5A597C9"), 0,
         uint256_t(5000000000ULL), QStringLiteral("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4"),
         quint8(TSInfo::AT_P2WPKH)},
    };
    QCOMPARE(atResult, replaced ? spent : before);
    QCOMPARE(parameters.bitcoin()->unspentOutputs(), replaced ? spent : before);
}

// Every password handed to the library is its UTF-8 bytes with their
// length, and those very bytes are zeros when the worker reports, whatever
// the device answered.
void TestTSLibSendFake::passwordsWiped_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("answer");
    for (const char* operation : {"GenerateTransaction", "SignTransactionData", "SignData"}) {
        QTest::addRow("%s, accepted", operation) << QString::fromLatin1(operation) << 0x9000;
        QTest::addRow("%s, declined", operation) << QString::fromLatin1(operation) << 0x9E01;
    }
}

void TestTSLibSendFake::passwordsWiped()
{
    QFETCH(QString, operation);
    QFETCH(int, answer);
    const std::string exportName = "tl_" + operation.toStdString();
    fakelib::setStatuses(exportName, {uint16_t(answer)});
    TSTransactionParameters parameters;
    WipeProbe probe;
    QueuedSpy generated(lib.get(), &TSLib::transactionGenerated);
    QueuedSpy signedData(lib.get(), &TSLib::dataSigned);
    if (operation == QLatin1String("SignData")) {
        probe.watch(lib.get(), &TSLib::dataSigned, exportName);
        lib->SignData(1, TSInfo::WT_ethereum, QByteArray("message"), kSource, kPassword, TSInfo::SDT_Default);
        QVERIFY(signedData.wait());
    } else {
        probe.watch(lib.get(), &TSLib::transactionGenerated, exportName);
        if (operation == QLatin1String("GenerateTransaction"))
            lib->GenerateTransaction(1, TSInfo::WT_ethereum, kSource, kPassword, &parameters);
        else
            lib->SignTransactionData(1, TSInfo::WT_ethereum, QByteArray("unsigned"), kSource, kPassword,
                                     &parameters, 0, uint256_t(1u));
        QVERIFY(generated.wait());
    }
    QVERIFY(NoWorkerLeft(*lib));
    std::lock_guard<std::mutex> lock(probe.mutex);
    QVERIFY(probe.captured);
    QCOMPARE(probe.atCall, BytesOf(kPasswordUtf8));
    QCOMPARE(probe.atResult, Bytes(size_t(kPasswordUtf8.size()), 0));
}

// Data is signed under the chain's own type (a token's network, a user
// network with its chain), with the kind as a byte; the signature and the
// public key come back with the type and kind given.
void TestTSLibSendFake::signData_data()
{
    QTest::addColumn<int>("walletType");
    QTest::addColumn<int>("parentType");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<int>("status");
    QTest::newRow("Ethereum, typed data") << int(0x1000000) << int(0x1000000) << int(TSInfo::SDT_Eip712) << 0x9000;
    QTest::newRow("ERC-20 token on Polygon") << int(0x23002007) << int(0x1002000) << int(TSInfo::SDT_Default)
                                             << 0x9000;
    QTest::newRow("token on a user network") << int(0x23021005) << int(0x1021000) << int(TSInfo::SDT_Default)
                                             << 0x9000;
    QTest::newRow("Cardano token, staking key") << int(0x260E0005) << int(0xE0000)
                                                << int(TSInfo::SDT_CardanoStaking) << 0x9000;
    QTest::newRow("Bitcoin, segwit") << int(0x0) << int(0x0) << int(TSInfo::SDT_BtcWPKH) << 0x9000;
    QTest::newRow("declined") << int(0x1000000) << int(0x1000000) << int(TSInfo::SDT_Default) << 0x9E01;
}

void TestTSLibSendFake::signData()
{
    QFETCH(int, walletType);
    QFETCH(int, parentType);
    QFETCH(int, dataType);
    QFETCH(int, status);
    fakelib::setStatuses("tl_SignData", {uint16_t(status)});
    fakelib::send::setSignature(Bytes(65, 0x5A), Bytes{0x02, 0x03});
    const QByteArray message("Sign in to Tessaro, nonce 42");
    QueuedSpy signedData(lib.get(), &TSLib::dataSigned);
    lib->SignData(8, Type(walletType), message, kSource, kPassword, static_cast<TSInfo::SignDataTypeE>(dataType));
    QVERIFY(signedData.wait());
    QVERIFY(NoWorkerLeft(*lib));
    const QVariantList& result = signedData.at(0);
    QCOMPARE(result.at(0).toInt(), status);
    QCOMPARE(result.at(1).value<uchar>(), uchar(8));
    QCOMPARE(result.at(2).value<WT>(), Type(walletType));
    QCOMPARE(BytesOf(result.at(3).toByteArray()), status == 0x9000 ? Bytes(65, 0x5A) : Bytes{});
    QCOMPARE(BytesOf(result.at(4).toByteArray()), status == 0x9000 ? Bytes({0x02, 0x03}) : Bytes{});
    QCOMPARE(result.at(5).toString(), kSource);
    QCOMPARE(result.at(6).value<TSInfo::SignDataTypeE>(), static_cast<TSInfo::SignDataTypeE>(dataType));
    const Seen call = LastSeen("tl_SignData");
    QCOMPARE(call.walletType, uint32_t(parentType));
    QCOMPARE(call.device, uint8_t(8));
    QCOMPARE(call.number, uint32_t(dataType));
    QCOMPARE(call.text, kSourceLatin1);
    QCOMPARE(call.data, BytesOf(message));
    QCOMPARE(call.passwordLength, uint16_t(kPasswordUtf8.size()));
}

// The signals of a broadcast in the order the interface receives them. The
// result comes first, whatever the status. A service that cannot be reached
// or answers unreadably is a network failure, logged; any other answer
// reached the network. The exchange service hears of an exchange's payment
// only when its broadcast succeeded (not for a refused or a test-only one),
// and the entry goes only when it has heard.
void TestTSLibSendFake::broadcast_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("reportStatus");
    QTest::addColumn<qulonglong>("exchangeId");
    QTest::addColumn<bool>("testOnly");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<bool>("pendingAfter");
    const qulonglong exchange = 0x1122334455667788ULL;
    const QString sent = QStringLiteral("transactionSent %1 23000005 %2 %3 0xold TSTransactions");
    const QString ok = QStringLiteral("networkStatus OK 9000 '' ffffffff");
    const QString live = QStringLiteral("live");
    const QString x = QString::number(exchange, 16);
    QTest::newRow("accepted, exchange told")
        << 0x9000 << 0x9000 << exchange << false << QStringList{sent.arg("9000", x, live), ok, ok} << true << false;
    QTest::newRow("accepted, exchange service fails")
        << 0x9000 << 0x9789 << exchange << false
        << QStringList{sent.arg("9000", x, live), ok, QStringLiteral("networkStatus Failed 9789 '' 23000005"),
                       QStringLiteral("logIt 2 ExchangeTransactionSent failed for txID 1122334455667788")}
        << true << true;
    QTest::newRow("accepted, no exchange") << 0x9000 << 0x9000 << 0ULL << false
                                           << QStringList{sent.arg("9000", "0", live), ok} << false << true;
    QTest::newRow("accepted as a test") << 0x9000 << 0x9000 << exchange << true
                                        << QStringList{sent.arg("9000", x, QStringLiteral("test")), ok} << false
                                        << true;
    QTest::newRow("refused by the network") << 0x6A80 << 0x9000 << exchange << false
                                            << QStringList{sent.arg("6a80", x, live), ok} << false << true;
    QTest::newRow("nonce used") << 0x6A89 << 0x9000 << exchange << false
                                << QStringList{sent.arg("6a89", x, live), ok} << false << true;
    QTest::newRow("unreadable answer")
        << 0x6602 << 0x9000 << exchange << false
        << QStringList{sent.arg("6602", x, live), QStringLiteral("networkStatus Failed 6602 '' ffffffff"),
                       QStringLiteral("logIt 2 Send transaction failed for 23000005")}
        << false << true;
    QTest::newRow("service not available")
        << 0x9789 << 0x9000 << exchange << false
        << QStringList{sent.arg("9789", x, live), QStringLiteral("networkStatus Failed 9789 '' ffffffff"),
                       QStringLiteral("logIt 2 Send transaction failed for 23000005")}
        << false << true;
}

void TestTSLibSendFake::broadcast()
{
    QFETCH(int, status);
    QFETCH(int, reportStatus);
    QFETCH(qulonglong, exchangeId);
    QFETCH(bool, testOnly);
    QFETCH(QStringList, entries);
    QFETCH(bool, reported);
    QFETCH(bool, pendingAfter);
    fakelib::setStatuses("tl_SendTransaction", {uint16_t(status)});
    fakelib::setStatuses("tl_ExchangeTransactionSent", {uint16_t(reportStatus)});
    TSLib::pendingExchangeS entry;
    entry.signatureType = TSInfo::EST_changeNow;
    lib->addPendingExchange(0x1122334455667788ULL, entry);

    Trail trail(lib.get());
    QueuedSpy sentSpy(lib.get(), &TSLib::transactionSent);
    const QByteArray data = QByteArray::fromHex("02000000aabb");
    const auto token = Type(0x23000005);
    lib->SendTransaction(token, data, exchangeId, testOnly, QStringLiteral("0xold"), QStringLiteral("TSTransactions"));
    QVERIFY(trail.wait(entries.size()));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(trail.entries, entries);
    QCOMPARE(sentSpy.at(0).at(2).toByteArray(), data);

    const Seen call = LastSeen("tl_SendTransaction");
    QCOMPARE(call.walletType, uint32_t(0x23000000));
    QCOMPARE(call.data, BytesOf(data));
    QCOMPARE(call.flag, testOnly);
    const auto reports = fakelib::send::seen("tl_ExchangeTransactionSent");
    QCOMPARE(reports.size(), size_t(reported ? 1 : 0));
    if (reported)
        QCOMPARE(reports.front().exchangeId, uint64_t(exchangeId));
    QCOMPARE(lib->hasPendingExchange(0x1122334455667788ULL), pendingAfter);
}

// The unspent outputs as the send screen gets them: ids and addresses read
// as UTF-8, the amount's low 64 bits, one address entry of value 0, the
// source text; then the network report.
void TestTSLibSendFake::unspentResults()
{
    unspentOutputS wide;
    wide.txId = "f4184fc596403b9d638783cf57adfe4c75c605f6356fbc91338530e9831e9e16";
    wide.outputIndex = 4;
    wide.amount = uint256_t("0x10000000000000005");
    wide.address = "addr1-\xc3\xbc";
    wide.addressType = TSInfo::AT_CardanoShelley;
    unspentOutputS plain;
    plain.txId = "0437cd7f8525ceed2324359c2d0ba26006d92d856a9c20fa0241106ee5a597c9";
    plain.outputIndex = 0;
    plain.amount = uint256_t(2000000u);
    plain.address = "addr1-plain";
    plain.addressType = TSInfo::AT_CardanoByron;
    fakelib::send::setUnspent({wide, plain}, "node-test");
    const auto token = Type(0x260E0005);
    const QString addresses = QStringLiteral("addr1-ü,addr1-plain");

    {
        Trail trail(lib.get());
        QueuedSpy filled(lib.get(), &TSLib::unspentTransactionsFilled);
        lib->UnspentTransactions(token, addresses, true);
        QVERIFY(trail.wait(2));
        QVERIFY(NoWorkerLeft(*lib));
        QCOMPARE(trail.entries,
                 (QStringList{QStringLiteral("unspentTransactionsFilled 9000 260e0005 %1 2 node-test").arg(addresses),
                              QStringLiteral("networkStatus OK 9000 '' ffffffff")}));
        const auto list = filled.at(0).at(3).value<QList<TSLib::unspentTxS>>();
        QCOMPARE(list.size(), qsizetype(2));
        QCOMPARE(list.at(0).txId, QString::fromStdString(wide.txId));
        QCOMPARE(list.at(0).outputIndex, quint32(4));
        QVERIFY(list.at(0).amount == uint256_t(5u));
        QCOMPARE(list.at(0).addresses.size(), qsizetype(1));
        QVERIFY(list.at(0).addresses.at(0).value == uint256_t(0u));
        QCOMPARE(list.at(0).addresses.at(0).address, QStringLiteral("addr1-ü"));
        QCOMPARE(list.at(0).addressType, uchar(TSInfo::AT_CardanoShelley));
        QVERIFY(list.at(1).amount == uint256_t(2000000u));
        QCOMPARE(list.at(1).addressType, uchar(TSInfo::AT_CardanoByron));
        const Seen call = LastSeen("tl_UnspentTransactions");
        QCOMPARE(call.walletType, uint32_t(0x260E0000));
        QCOMPARE(call.text, std::string("addr1-\xfc,addr1-plain"));
        QCOMPARE(call.flag, true);
    }
}

// A failed request: an empty list and a log line naming the type and the
// addresses. Only a failed exchange with the service (no reply, an empty or
// an unreadable one) reports the network as failed; a refusal of the
// library before it asked, or the service's own answer, reports nothing of
// it. The log line comes last, so a report would show before it.
void TestTSLibSendFake::unspentFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("networkFailed");
    QTest::newRow("no reply") << 0x6385 << true;
    QTest::newRow("unreadable reply") << 0x6602 << true;
    QTest::newRow("empty reply") << 0x9789 << true;
    QTest::newRow("refused: no address") << 0x6AF0 << false;
    QTest::newRow("refused: no service for the type") << 0x6A88 << false;
    QTest::newRow("refused: type not supported") << 0x9407 << false;
    QTest::newRow("the service's malformed list") << 0x6A80 << false;
}

void TestTSLibSendFake::unspentFailures()
{
    QFETCH(int, status);
    QFETCH(bool, networkFailed);
    fakelib::setStatuses("tl_UnspentTransactions", {uint16_t(status)});
    const auto token = Type(0x260E0005);
    const QString addresses = QStringLiteral("addr1-a,addr1-b");
    const QString code = QString::number(status, 16);
    QStringList entries{QStringLiteral("unspentTransactionsFilled %1 260e0005 %2 0 ").arg(code, addresses)};
    if (networkFailed)
        entries << QStringLiteral("networkStatus Failed %1 '' 260e0005").arg(code);
    entries << QStringLiteral("logIt 2 Unspent transactions failed for 260e0005 : %1").arg(addresses);

    Trail trail(lib.get());
    lib->UnspentTransactions(token, addresses, false);
    QVERIFY(trail.wait(entries.size()));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(trail.entries, entries);
}

// A request equal to one still waiting (the same type and addresses,
// whether unconfirmed outputs are wanted or not) is not asked again: one
// library call, one signal. Here every worker permit is taken, so that the
// launchers wait with their requests queued.
void TestTSLibSendFake::unspentQueue()
{
    threadLimiter().acquire(kWorkerPermits);
    QueuedSpy filled(lib.get(), &TSLib::unspentTransactionsFilled);
    std::thread first([&] { lib->UnspentTransactions(TSInfo::WT_bitCoin, QStringLiteral("addr-a"), false); });
    QVERIFY(QTest::qWaitFor([&] { return lib->runningWorkerCount() == 1; }, 90000));
    QCOMPARE(lib->unspentWaiting(), qsizetype(1));
    // Equal: dropped, though it starts a further worker.
    std::thread twin([&] { lib->UnspentTransactions(TSInfo::WT_bitCoin, QStringLiteral("addr-a"), true); });
    QVERIFY(QTest::qWaitFor([&] { return lib->runningWorkerCount() == 2; }, 90000));
    // Not equal: another type, other addresses.
    lib->UnspentTransactions(TSInfo::WT_liteCoin, QStringLiteral("addr-a"), false);
    lib->UnspentTransactions(TSInfo::WT_bitCoin, QStringLiteral("addr-b"), false);
    QCOMPARE(lib->unspentWaiting(), qsizetype(3));
    threadLimiter().release(kWorkerPermits);
    first.join();
    twin.join();

    QVERIFY(filled.wait(3));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(filled.count(), qsizetype(3));
    std::vector<std::pair<uint32_t, std::string>> asked;
    for (const Seen& call : fakelib::send::seen("tl_UnspentTransactions")) {
        asked.emplace_back(call.walletType, call.text);
        // The first request's flag is the one served.
        if (call.walletType == 0 && call.text == "addr-a")
            QCOMPARE(call.flag, false);
    }
    std::sort(asked.begin(), asked.end());
    QCOMPARE(asked, (std::vector<std::pair<uint32_t, std::string>>{{0, "addr-a"}, {0, "addr-b"}, {3, "addr-a"}}));
}

// The size-estimate record per chain family, field by field against a
// record written out here, the kinds as one byte each (none: a null
// pointer), the fee size through the record's pointer and the signed size
// through the last argument.
void TestTSLibSendFake::transactionSize_data()
{
    QTest::addColumn<int>("walletType");
    QTest::addColumn<int>("libraryType");
    QTest::addColumn<QList<TSInfo::AddressTypeE>>("inputTypes");
    QTest::addColumn<QList<TSInfo::AddressTypeE>>("outputTypes");
    // Fills the expected record; the fee pointer is given, the kind
    // arrays are compared apart and left null.
    QTest::addColumn<std::function<void(transactionSizeParameters&, uint32_t*)>>("expected");
    using R = transactionSizeParameters&;
    const QList<TSInfo::AddressTypeE> in = {TSInfo::AT_PKH, TSInfo::AT_P2WPKH, TSInfo::AT_PSH};
    const QList<TSInfo::AddressTypeE> out = {TSInfo::AT_B32, TSInfo::AT_PKH};
    const QList<TSInfo::AddressTypeE> none;
    QTest::newRow("Bitcoin") << 0x0 << 0x0 << in << out << std::function([](R r, uint32_t* fee) {
        r.bitcoin.inputCount = 3;
        r.bitcoin.outputCount = 2;
        r.bitcoin.sizeFlag = 1;
        r.bitcoin.sizeResult = fee;
    });
    QTest::newRow("Dogecoin without kinds") << 0x5 << 0x5 << none << none << std::function([](R r, uint32_t* fee) {
        r.bitcoin.inputCount = 3;
        r.bitcoin.outputCount = 2;
        r.bitcoin.sizeFlag = 1;
        r.bitcoin.sizeResult = fee;
    });
    QTest::newRow("Stellar") << 0x7 << 0x7 << in << out << std::function([](R r, uint32_t* fee) {
        r.stellar.inputCount = 3;
        r.stellar.outputCount = 2;
        r.stellar.sizeFlag = 1;
        r.stellar.sizeResult = fee;
    });
    const auto flag = std::function([](R r, uint32_t* fee) {
        r.flag.sizeFlag = 1;
        r.flag.sizeResult = fee;
    });
    QTest::newRow("XRP") << 0x6 << 0x6 << in << out << flag;
    QTest::newRow("EOS") << 0x60000 << 0x60000 << in << out << flag;
    QTest::newRow("Tron token") << 0x2E0A0003 << 0x2E0A0000 << in << out << flag;
    QTest::newRow("Solana") << 0x120000 << 0x120000 << in << out << flag;
    QTest::newRow("BNB") << 0x80000 << 0x80000 << in << out
                         << std::function([](R r, uint32_t* fee) { r.bnb.sizeResult = fee; });
    QTest::newRow("Cardano token") << 0x260E0005 << 0x260E0000 << in << out << std::function([](R r, uint32_t* fee) {
        r.cardano.inputCount = 3;
        r.cardano.outputCount = 2;
        r.cardano.delegation = TSInfo::DT_Register | TSInfo::DT_Delegate;
        r.cardano.sizeFlag = 1;
        r.cardano.sizeResult = fee;
    });
    QTest::newRow("Polkadot") << 0x100000 << 0x100000 << in << out << std::function([](R r, uint32_t* fee) {
        std::copy(kWideWords.begin(), kWideWords.end(), r.polkadot.amount);
        r.polkadot.sizeResult = fee;
    });
    const auto nothing = std::function([](R, uint32_t*) {});
    QTest::newRow("Ethereum") << 0x1000000 << 0x1000000 << in << out << nothing;
    QTest::newRow("Velas") << 0xC0000 << 0xC0000 << in << out << nothing;
    QTest::newRow("Crypto.org") << 0x140000 << 0x140000 << in << out << nothing;
}

void TestTSLibSendFake::transactionSize()
{
    QFETCH(int, walletType);
    QFETCH(int, libraryType);
    QFETCH(QList<TSInfo::AddressTypeE>, inputTypes);
    QFETCH(QList<TSInfo::AddressTypeE>, outputTypes);
    using Filler = std::function<void(transactionSizeParameters&, uint32_t*)>;
    QFETCH(Filler, expected);
    fakelib::send::setSizes(140, 226);
    quint32 feeSize = 0;
    quint32 signedSize = 0;
    QCOMPARE(lib->TransactionSize(5, Type(walletType), 3, 2, true, inputTypes, outputTypes, TSAmount(kWide),
                                  static_cast<TSInfo::DelegationTaskE>(TSInfo::DT_Register | TSInfo::DT_Delegate),
                                  &feeSize, &signedSize),
             TSInfo::EC_NO_ERROR);
    const Seen call = LastSeen("tl_TransactionSize");
    QCOMPARE(call.device, uint8_t(5));
    QCOMPARE(call.walletType, uint32_t(libraryType));
    QCOMPARE(call.signedSize, static_cast<const void*>(&signedSize));
    QCOMPARE(signedSize, quint32(226));

    transactionSizeParameters want;
    std::memset(&want, 0, sizeof want);
    expected(want, &feeSize);
    transactionSizeParameters got = call.size;
    const uint32_t family = TSTools::BaseType(static_cast<walletTypeE>(walletType));
    const bool kinds = family == BT_bitcoin || family == BT_cardano;
    if (kinds) {
        const auto bytes = [](const QList<TSInfo::AddressTypeE>& list) {
            Bytes b;
            for (TSInfo::AddressTypeE kind : list)
                b.push_back(uint8_t(kind));
            return b;
        };
        const uint8_t*& gotIn = family == BT_bitcoin ? got.bitcoin.inputTypes : got.cardano.inputTypes;
        const uint8_t*& gotOut = family == BT_bitcoin ? got.bitcoin.outputTypes : got.cardano.outputTypes;
        QCOMPARE(gotIn == nullptr, inputTypes.isEmpty());
        QCOMPARE(gotOut == nullptr, outputTypes.isEmpty());
        QCOMPARE(call.inputTypes, bytes(inputTypes));
        QCOMPARE(call.outputTypes, bytes(outputTypes));
        gotIn = nullptr;
        gotOut = nullptr;
    }
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&got), sizeof got).toHex(),
             QByteArray(reinterpret_cast<const char*>(&want), sizeof want).toHex());
    const bool hasFee = call.sizeResult != nullptr;
    QCOMPARE(feeSize, quint32(hasFee ? 140 : 0));
}

// The id is asked with no room first; a library that needs room gets
// exactly the length it asked for, once; trailing zero bytes go; any status
// but 0x9000 gives the empty text.
void TestTSLibSendFake::transactionId_data()
{
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<int>("needed");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<uint>>("capacities");
    const QByteArray hash = "33469b22e9f636356c4160a87eb19df52b7412e8eac32a4a55ffe88ea8350788";
    QTest::newRow("first answer is the id (empty)") << QList<int>{0x9000} << 0 << QByteArray() << 0x9000 << QString()
                                                    << QList<uint>{0};
    QTest::newRow("asks for room") << QList<int>{0x6700, 0x9000} << 66 << hash + QByteArray(2, '\0') << 0x9000
                                   << QString::fromLatin1(hash) << QList<uint>{0, 66};
    QTest::newRow("asks twice") << QList<int>{0x6700, 0x6700} << 66 << hash << 0x6700 << QString()
                                << QList<uint>{0, 66};
    QTest::newRow("no currency") << QList<int>{0x6985} << 0 << hash << 0x6985 << QString() << QList<uint>{0};
}

void TestTSLibSendFake::transactionId()
{
    QFETCH(QList<int>, statuses);
    QFETCH(int, needed);
    QFETCH(QByteArray, id);
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(QList<uint>, capacities);
    std::vector<uint16_t> words;
    for (int s : statuses)
        words.push_back(uint16_t(s));
    fakelib::setStatuses("tl_TransactionIdFromData", words);
    fakelib::setNeededSize("tl_TransactionIdFromData", uint32_t(needed));
    fakelib::send::setTransactionId(id.toStdString());
    const QByteArray data = QByteArray::fromHex("f86c09");
    QString result = QStringLiteral("stale");
    QCOMPARE(int(lib->TransactionIdFromData(Type(0x23000005), data, &result)), status);
    QCOMPARE(result, text);
    std::vector<uint32_t> expected(capacities.begin(), capacities.end());
    QCOMPARE(fakelib::capacities("tl_TransactionIdFromData"), expected);
    for (const Seen& call : fakelib::send::seen("tl_TransactionIdFromData")) {
        QCOMPARE(call.walletType, uint32_t(0x23000000));
        QCOMPARE(call.data, BytesOf(data));
    }
}

// Decoding goes to the library under the library form with the caller's
// bytes and flag, and answers the library's status.
void TestTSLibSendFake::decode()
{
    transactionDataS scripted;
    scripted.txId = "abc";
    scripted.size = 321;
    fakelib::send::setDecoded(scripted);
    transactionDataS out;
    const QByteArray data = QByteArray::fromHex("0102");
    QCOMPARE(lib->DecodeTransaction(7, Type(0x28120007), data, true, &out), TSInfo::EC_NO_ERROR);
    QCOMPARE(out.txId, std::string("abc"));
    QCOMPARE(out.size, uint64_t(321));
    const Seen call = LastSeen("tl_DecodeTransaction");
    QCOMPARE(call.device, uint8_t(7));
    QCOMPARE(call.walletType, uint32_t(0x28120000));
    QCOMPARE(call.data, BytesOf(data));
    QCOMPARE(call.flag, true);
    fakelib::setStatuses("tl_DecodeTransaction", {0x6A80});
    QCOMPARE(lib->DecodeTransaction(7, TSInfo::WT_bitCoin, data, false, &out), TSInfo::EC_WRONG_DATA);
    QCOMPARE(LastSeen("tl_DecodeTransaction").flag, false);
}

QTEST_GUILESS_MAIN(TestTSLibSendFake)
#include "tst_tslib_send_fake.moc"
