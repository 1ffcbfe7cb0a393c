// What the library worked out during a build, back in the parameter objects:
// which request field goes to which property, in which order, with which
// change signals, and how it travels from the build's worker thread to the
// objects' thread ahead of the build's result.

#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "devicelib/api/TLRecords.h"

namespace {

using WT = TSInfo::WalletTypeE;

// Records the change signals of the parameter objects as they are emitted,
// and whether one came from another thread (one probe per signal, since a
// slot called from another thread has no sender()).
class ChangeLog;

class Probe : public QObject {
    Q_OBJECT
public:
    QString label;
    ChangeLog* log = nullptr;
public slots:
    void hit();
};

class ChangeLog {
public:
    explicit ChangeLog(TSTransactionParameters& parameters)
    {
        const QMetaObject& container = TSTransactionParameters::staticMetaObject;
        for (int i = container.propertyOffset(); i < container.propertyCount(); ++i) {
            const QMetaProperty member = container.property(i);
            QObject* object = member.read(&parameters).value<QObject*>();
            const QMetaObject* meta = object->metaObject();
            for (int p = meta->propertyOffset(); p < meta->propertyCount(); ++p) {
                auto probe = std::make_unique<Probe>();
                probe->label = QString::fromLatin1(member.name()) + QLatin1Char('.')
                               + QString::fromLatin1(meta->property(p).name());
                probe->log = this;
                QObject::connect(object, meta->property(p).notifySignal(), probe.get(),
                                 Probe::staticMetaObject.method(Probe::staticMetaObject.indexOfSlot("hit()")),
                                 Qt::DirectConnection);
                probes.push_back(std::move(probe));
            }
        }
    }

    QStringList entries;
    // Signals emitted on a thread other than the one that made the log.
    int elsewhere = 0;
    QThread* const home = QThread::currentThread();

private:
    std::vector<std::unique_ptr<Probe>> probes;
};

void Probe::hit()
{
    log->entries.append(label);
    if (QThread::currentThread() != log->home)
        ++log->elsewhere;
}

// The build's result signal, emitted by its worker after the copy-back.
class Build : public QObject {
    Q_OBJECT
signals:
    void finished();
};

// Runs the copy-back on a thread of its own, as a build's worker does, and
// emits `build`'s result right after it.
void copyBackOnWorker(WT walletType, TSTransactionParameters* parameters, const generateTransactionParameters& record,
                      Build* build = nullptr)
{
    std::unique_ptr<QThread> worker(QThread::create([=, &record] {
        TSLib::returnGenerateTransactionParameters(walletType, parameters, record);
        if (build != nullptr)
            emit build->finished();
    }));
    worker->start();
    worker->wait();
}

QString amountText(const TSAmount& amount)
{
    return QString::fromStdString(amount.value().str(10)) + (amount.state() == TSAmount::BS_Normal ? "" : "?");
}

} // namespace

class TestParameterCopyBack : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerSharedMetaTypes(); }

    // Per family: the record as the library left it, the properties after
    // the copy-back, and their signals in order.
    void copiedBack_data()
    {
        QTest::addColumn<int>("walletType");
        QTest::addColumn<std::function<void(generateTransactionParameters&)>>("library");
        QTest::addColumn<std::function<QStringList(TSTransactionParameters&)>>("read");
        QTest::addColumn<QStringList>("expectedValues");
        QTest::addColumn<QStringList>("expectedSignals");
        using R = generateTransactionParameters&;
        using P = TSTransactionParameters&;
        const auto row = [](const char* name, int type, std::function<void(R)> library,
                            std::function<QStringList(P)> read, QStringList values, QStringList signalNames) {
            QTest::newRow(name) << type << library << read << values << signalNames;
        };

        // The change swept into the fee.
        row("Bitcoin", TSInfo::WT_bitCoin, [](R r) { r.bitcoin.fee = 2806; },
            [](P p) { return QStringList{amountText(p.bitcoin()->fee())}; }, {"2806"}, {"bitcoin.fee"});
        row("Cardano", TSInfo::WT_cardano, [](R r) {
            r.cardano.ttl = 7200;
            r.cardano.fee = 171573;
        }, [](P p) { return QStringList{QString::number(p.cardano()->ttl()), amountText(p.cardano()->fee())}; },
            {"7200", "171573"}, {"cardano.ttl", "cardano.fee"});
        row("Stellar", TSInfo::WT_stellar, [](R r) {
            r.stellar.nonce = 103720918407102568;
            r.stellar.createDestination = 1;
        }, [](P p) {
            return QStringList{amountText(p.stellar()->nonce()), QString::number(p.stellar()->createDestination())};
        }, {"103720918407102568", "1"}, {"stellar.nonce", "stellar.createDestination"});
        row("XRP", TSInfo::WT_ripple, [](R r) { r.ripple.nonce = 71; },
            [](P p) { return QStringList{amountText(p.ripple()->nonce())}; }, {"71"}, {"ripple.nonce"});
        row("EOS", TSInfo::WT_eos, [](R r) {
            r.eos.expiration = 1700000600;
            r.eos.refBlockNum = 0xBEEF;
            r.eos.refBlockPrefix = 0x11223344;
        }, [](P p) {
            return QStringList{amountText(p.eos()->expiration()), QString::number(p.eos()->refBlockNum()),
                               amountText(p.eos()->refBlockPrefix())};
        }, {"1700000600", "48879", "287454020"}, {"eos.expiration", "eos.refBlockNum", "eos.refBlockPrefix"});
        row("BNB", TSInfo::WT_bnb, [](R r) {
            r.bnb.nonce = 12;
            r.bnb.accountNumber = 34;
        }, [](P p) { return QStringList{amountText(p.bnb()->nonce()), amountText(p.bnb()->accountNumber())}; },
            {"12", "34"}, {"bnb.nonce", "bnb.accountNumber"});
        row("Tron", TSInfo::WT_tron, [](R r) {
            r.tron.timeStamp = 1700000000000;
            r.tron.expiration = 1700000600000;
            r.tron.refBlockBytes = 0x1234;
            r.tron.refBlockHash = 0x0102030405060708;
        }, [](P p) {
            return QStringList{amountText(p.tron()->expiration()), amountText(p.tron()->timeStamp()),
                               QString::number(p.tron()->refBlockBytes()), amountText(p.tron()->refBlockHash())};
        }, {"1700000600000", "1700000000000", "4660", "72623859790382856"},
            {"tron.expiration", "tron.timeStamp", "tron.refBlockBytes", "tron.refBlockHash"});
        row("EVM", TSInfo::WT_polygon, [](R r) { r.evm.nonce = 9; },
            [](P p) { return QStringList{amountText(p.ethereum()->nonce())}; }, {"9"}, {"ethereum.nonce"});
        row("Velas EVM", TSInfo::WT_velas, [](R r) { r.evm.nonce = 10; },
            [](P p) { return QStringList{amountText(p.ethereum()->nonce())}; }, {"10"}, {"ethereum.nonce"});
        row("Kusama", TSInfo::WT_kusama, [](R r) { r.polkadot.nonce = 4; },
            [](P p) { return QStringList{amountText(p.polkadot()->nonce())}; }, {"4"}, {"polkadot.nonce"});
        // Base58 of bytes 1 to 32 (written with an independent encoder).
        row("Solana", TSInfo::WT_solana, [](R r) {
            for (uint8_t i = 0; i < 32; ++i)
                r.solana.refBlockHash[i] = uint8_t(i + 1);
        }, [](P p) { return QStringList{p.solana()->refBlockHash()}; },
            {"4wBqpZM9xaSheZzJSMawUKKwhdpChKbZ5eu5ky4Vigw"}, {"solana.refBlockHash"});
        row("Crypto.org", TSInfo::WT_cryptoOrg, [](R r) {
            r.cryptoOrg.nonce = 5;
            r.cryptoOrg.timeOutBlock = 12345678;
        }, [](P p) {
            return QStringList{amountText(p.cryptoOrg()->nonce()), amountText(p.cryptoOrg()->timeOutBlock())};
        }, {"5", "12345678"}, {"cryptoOrg.nonce", "cryptoOrg.timeOutBlock"});
        row("unhandled family", 0x160000, [](R r) { std::memset(&r, 0x11, sizeof r); },
            [](P p) { return QStringList{amountText(p.ethereum()->nonce())}; }, {"18446744073709551615"}, {});
    }

    void copiedBack()
    {
        QFETCH(int, walletType);
        QFETCH(std::function<void(generateTransactionParameters&)>, library);
        QFETCH(std::function<QStringList(TSTransactionParameters&)>, read);
        QFETCH(QStringList, expectedValues);
        QFETCH(QStringList, expectedSignals);

        TSTransactionParameters parameters;
        parameters.resetAll();
        generateTransactionParameters record{};
        library(record);
        ChangeLog log(parameters);
        copyBackOnWorker(WT(walletType), &parameters, record);
        QCoreApplication::processEvents();
        QCOMPARE(read(parameters), expectedValues);
        QCOMPARE(log.entries, expectedSignals);
        QCOMPARE(log.elsewhere, 0);

        // The same values again change nothing.
        log.entries.clear();
        copyBackOnWorker(WT(walletType), &parameters, record);
        QCoreApplication::processEvents();
        QCOMPARE(log.entries, QStringList());
    }

    // Amounts compare with their state: a nonce with no value takes the
    // library's even when the numbers agree.
    void unsetNonceTakesTheValue()
    {
        TSTransactionParameters parameters;
        parameters.ethereum()->setNonce(TSAmount(uint256_t(9ULL), TSAmount::BS_Unset));
        generateTransactionParameters record{};
        record.evm.nonce = 9;
        ChangeLog log(parameters);
        TSLib::returnGenerateTransactionParameters(TSInfo::WT_ethereum, &parameters, record);
        QCOMPARE(log.entries, QStringList{"ethereum.nonce"});
        QCOMPARE(parameters.ethereum()->nonce(), TSAmount(9ULL));
        QCOMPARE(parameters.ethereum()->nonce().state(), TSAmount::BS_Normal);
    }

    // The worker does not write the objects: the values reach them on their
    // own thread, with their signals, before the build's result does.
    void writeBackArrivesBeforeTheResult()
    {
        TSTransactionParameters parameters;
        generateTransactionParameters record{};
        record.ripple.nonce = 71;
        Build build;
        TSAmount nonceAtResult;
        int results = 0;
        connect(&build, &Build::finished, this, [&] {
            nonceAtResult = parameters.ripple()->nonce();
            ++results;
        }, Qt::QueuedConnection);
        ChangeLog log(parameters);

        copyBackOnWorker(TSInfo::WT_ripple, &parameters, record, &build);
        // The worker has ended; nothing has been touched yet.
        QCOMPARE(parameters.ripple()->nonce(), TSAmount(UINT64_MAX));
        QCOMPARE(log.entries, QStringList());

        QVERIFY(QTest::qWaitFor([&] { return results == 1; }, 90000));
        QCOMPARE(nonceAtResult, TSAmount(71ULL));
        QCOMPARE(log.entries, QStringList{"ripple.nonce"});
        QCOMPARE(log.elsewhere, 0);
    }
};

QTEST_MAIN(TestParameterCopyBack)
#include "tst_parametercopyback.moc"
