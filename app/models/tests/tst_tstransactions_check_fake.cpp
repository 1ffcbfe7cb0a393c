// What the send form asks before a build, against the fake library: the fee
// table of each chain family (UTXO sizes scripted as 10 + 148 per input + 34
// per output, expectations made by tests/data/make_utxo_fees.py), the
// unspent outputs behind it, the check of a planned transaction with the
// destination lookups answered in a chosen order, the currency details filled
// into the parameter objects, and the context a speed-up's details request
// carries. The fake is needed for the scripted sizes and failures and for
// holding the lookups while the test answers them itself.

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSTransactionParameters.h"
#include "app/models/SettingsText.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSTransactions.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/fakelib/FakeBalances.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "app/testing/fakelib/FakeOutputs.h"
#include "app/testing/fakelib/FakeProviders.h"
#include "app/testing/fakelib/FakeSend.h"

using apptest::LibraryEnvironment;

struct TSTransactionsTestAccess {
    static int pendingChecks(const TSTransactions& model)
    {
        return static_cast<int>(model.pendingAddressChecks_.size());
    }
    static bool cached(const TSTransactions& model, const QString& address)
    {
        return model.unspentCache_.contains(address);
    }
    static void deviceChanged(TSTransactions& model) { model.resetCheckState(); }
};
using Access = TSTransactionsTestAccess;

namespace {

constexpr uchar kDevice = 3;
constexpr auto kNoStatus = TSInfo::EC_NO_ERROR;
const std::string kSize = "tl_TransactionSize";
const std::string kExists = "tl_AddressExists";
const QString kBtcSource = QStringLiteral("1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH");
const QString kAdaSource = QStringLiteral("addr1qxsource");
const QString kAsset = QStringLiteral("f43a62fdc3965df486de8a0d32fe800963589c41b38946602a0dc53541474958");
const QString kOtherAsset = QStringLiteral("a0028f350aaabe0545fdcb56b039bfb08e4bb4d8c4d7c3c7d481c235484f534b59");
const QString kXrpDestination = QStringLiteral("rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh");
constexpr unsigned long long kXrpMinimum = 10000000;
constexpr unsigned long long kSolanaFee = 5000;
constexpr unsigned long long kLovelace = 1600000;

TSLib::unspentTxS Output(const QString& txId, quint32 index, unsigned long long amount, uchar addressType,
                         const QString& address = QStringLiteral("addr"))
{
    return {txId, index, uint256_t(amount), {{uint256_t(0u), address}}, addressType};
}

// The same as the model keeps it.
TSTransactions::unspentS Record(const QString& txId, quint32 index, unsigned long long amount, int addressType,
                                const QString& address = QStringLiteral("addr"))
{
    return {txId, index, uint256_t(amount), address, addressType};
}

QString Tx(char digit)
{
    return QString(64, QLatin1Char(digit));
}

TSAmount At(const QVariantMap& table, const char* key)
{
    return table.value(QString::fromLatin1(key)).value<TSAmount>();
}

// The sizes the fake's estimate reports: 10 + 148 per input + 34 per output,
// for both the fee size and the signed size.
void ScriptSizes()
{
    fakelib::setHook(kSize, [] {
        const fakelib::send::Seen last = fakelib::send::seen(kSize).back();
        const auto size = static_cast<uint32_t>(10 + 148 * last.inputTypes.size() + 34 * last.outputTypes.size());
        fakelib::send::setSizes(size, size);
    });
}

}  // namespace

class TestTSTransactionsCheckFake : public QObject {
    Q_OBJECT

    struct Model {
        explicit Model(TestTSTransactionsCheckFake& t)
            : model(t.lib.get(), nullptr, nullptr, nullptr, t.currencies.get(), &t.parameters, nullptr, nullptr),
              tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal),
              checks(&model, &TSTransactions::transactionCheckStatus),
              filled(&model, &TSTransactions::unspentTransactionsFilled)
        {
        }
        TSTransactions model;
        QAbstractItemModelTester tester;
        QSignalSpy checks;
        QSignalSpy filled;

        QList<TSInfo::TransactionErrorE> statuses() const
        {
            QList<TSInfo::TransactionErrorE> all;
            for (const QVariantList& call : checks)
                all.append(call.at(0).value<TSInfo::TransactionErrorE>());
            return all;
        }
    };

    // The outputs of `source` as the gateway's reply hands them over.
    void deliverOutputs(TSInfo::WalletTypeE type, const QString& source, const QList<TSLib::unspentTxS>& outputs,
                        TSInfo::ErrorCodeE err = kNoStatus)
    {
        emit lib->unspentTransactionsFilled(err, type, source, outputs, QStringLiteral("svc"));
    }
    void lookupReply(const QString& address, bool exists, TSInfo::ErrorCodeE err = kNoStatus,
                     bool explicitCall = false, bool internalCall = true)
    {
        emit lib->addressExistsFilled(err, TSInfo::WT_ripple, address, exists, explicitCall, internalCall);
    }
    TSAmount currencyValue(TSInfo::WalletTypeE type, int role) const
    {
        return currencies->data(currencies->index(currencies->findCurrency(type), 0), role).value<TSAmount>();
    }

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
        fakelib::reset();
        fakelib::resetOutputs();
        fakelib::resetFees();
        fakelib::resetProviders();
        fakelib::send::reset();
        fakelib::setOutput("tl_Devices", {kDevice});
        fakelib::setWalletTypes({WT_bitCoin, WT_ethereum, WT_cardano, WT_polkadot, WT_solana, WT_ripple, WT_tron});
        // The fee values of each currency, per 1024 size units for the UTXO
        // chains; the same answer for every request.
        fakelib::FeeAnswer fees;
        fees.fees = {{WT_bitCoin, {10000, 40000, 60000000}},
                     {WT_ethereum, {1000000000, 2000000000, 5000000000}},
                     {WT_cardano, {45056, 45056, 90112}},
                     {WT_polkadot, {7, 8, 9}},
                     {WT_solana, {kSolanaFee, kSolanaFee, kSolanaFee}},
                     {WT_ripple, {10, 12, 20}}};
        fakelib::setFeeAnswers({fees});
        fakelib::InfoAnswer info;
        currencyExtraInfoS bitcoin{}, cardano{}, polkadot{}, ripple{};
        bitcoin.baseFee = 1000;
        cardano.baseFee = 155381;
        polkadot.baseFee = 100;
        ripple.minAccountBalance = kXrpMinimum;
        info.info = {{WT_bitCoin, bitcoin}, {WT_cardano, cardano}, {WT_polkadot, polkadot}, {WT_ripple, ripple}};
        fakelib::setInfoAnswers({info});

        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(kDevice).size(), 7, 90000);
        currencies = std::make_unique<TSCurrencies>(lib.get(), nullptr, devices.get());
        lib->setCurrentDevice(kDevice);
        QTRY_COMPARE_WITH_TIMEOUT(fakelib::infoCalls().size(), size_t(2), 90000);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QTRY_COMPARE_WITH_TIMEOUT(currencyValue(TSInfo::WT_bitCoin, TSCurrencies::BaseFeeRole).value(), uint256_t(1000), 90000);
        QCOMPARE(currencyValue(TSInfo::WT_ethereum, TSCurrencies::MaxFeeRole).value(), uint256_t(5000000000ull));
        QCOMPARE(currencyValue(TSInfo::WT_ripple, TSCurrencies::MinAccountBalanceRole).value(),
                 uint256_t(kXrpMinimum));
        QVERIFY(currencies->findCurrency(TSInfo::WT_liteCoin) < 0);
        QCOMPARE(currencies->addCustomCurrency(TSInfo::WT_cardano, TSInfo::CCT_Native, QStringLiteral("Tango"),
                                               QStringLiteral("TNG"), kAsset, 0),
                 TSInfo::EC_NO_ERROR);
        adaToken = currencies->findCurrency(TSInfo::WT_cardano, kAsset);
        QVERIFY(adaToken != TSInfo::WalletTypeE(-1) && adaToken != TSInfo::WT_cardano);
    }

    void init()
    {
        fakelib::send::reset();
        fakelib::setHook(kSize, nullptr);
        fakelib::setStatuses(kSize, {});
        fakelib::setStatuses("tl_UnspentTransactions", {});
        fakelib::setStatuses(kExists, {});
    }

    void cleanup()
    {
        fakelib::release(kExists);
        fakelib::release("tl_UnspentTransactions");
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    void cleanupTestCase()
    {
        QVERIFY(apptest::NoWorkerLeft(*lib));
        currencies.reset();
        devices.reset();
        lib.reset();
        fakelib::reset();
        fakelib::resetOutputs();
        fakelib::resetFees();
        fakelib::resetProviders();
        fakelib::send::reset();
    }

    // --- Fee tables ---

    // Account chains give the currency's three fees as they are, with no
    // base; Polkadot gives 0, 0, half its unit, and its base fee plus the
    // per-byte fee times the signed size (just the base when the size fails).
    void accountChainTables()
    {
        Model m(*this);
        const QVariantMap eth = m.model.feeForAmount(kDevice, TSInfo::WT_ethereum, QStringLiteral("0xabc"),
                                                     TSAmount(5ull), TSInfo::DT_None);
        QCOMPARE(eth.value(QStringLiteral("valid")).toInt(), 1);
        QCOMPARE(At(eth, "low"), currencyValue(TSInfo::WT_ethereum, TSCurrencies::MinFeeRole));
        QCOMPARE(At(eth, "recommended"), currencyValue(TSInfo::WT_ethereum, TSCurrencies::AvgFeeRole));
        QCOMPARE(At(eth, "high"), TSAmount(5000000000ull));
        QCOMPARE(At(eth, "base").state(), TSAmount::BS_Unset);
        QVERIFY(!eth.contains(QStringLiteral("baseNFTFee")));
        QVERIFY(fakelib::send::seen(kSize).empty());

        fakelib::send::setSizes(30, 77);
        const QVariantMap dot = m.model.feeForAmount(kDevice, TSInfo::WT_polkadot, QStringLiteral("1dot"),
                                                     TSAmount(5ull), TSInfo::DT_None);
        QCOMPARE(dot.value(QStringLiteral("valid")).toInt(), 1);
        QCOMPARE(At(dot, "low"), TSAmount(0ull));
        QCOMPARE(At(dot, "recommended"), TSAmount(0ull));
        QCOMPARE(At(dot, "high").value(), uint256_t(5000000000ull));  // ten decimals, halved
        QCOMPARE(At(dot, "base").value(), uint256_t(100 + 7 * 77));
        QCOMPARE(fakelib::send::seen(kSize).size(), size_t(1));
        QCOMPARE(fakelib::send::seen(kSize).back().device, kDevice);

        fakelib::setStatuses(kSize, {TSInfo::EC_WRONG_DATA});
        const QVariantMap failed = m.model.feeForAmount(kDevice, TSInfo::WT_polkadot, QStringLiteral("1dot"),
                                                        TSAmount(5ull), TSInfo::DT_None);
        QCOMPARE(failed.value(QStringLiteral("valid")).toInt(), 1);
        QCOMPARE(At(failed, "base").value(), uint256_t(100));

        // A currency the device does not have: the initial table.
        const QVariantMap none = m.model.feeForAmount(kDevice, TSInfo::WT_liteCoin, QStringLiteral("L1"),
                                                      TSAmount(5ull), TSInfo::DT_None);
        QCOMPARE(none.value(QStringLiteral("valid")).toInt(), 0);
        QCOMPARE(At(none, "low").state(), TSAmount::BS_Unset);
    }

    // UTXO tables against the script's expectations: the outputs are spent
    // in key order (delivered out of it) until they cover amount and fee,
    // one size estimate per pass and level; with DT_FixByron all of them.
    void utxoTablesAgainstPython_data()
    {
        QTest::addColumn<QJsonObject>("fixture");
        QFile file(QStringLiteral("tests/data/utxo_fees.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray cases = QJsonDocument::fromJson(file.readAll()).array();
        QVERIFY(!cases.isEmpty());
        for (const QJsonValue& c : cases)
            QTest::newRow(qPrintable(c.toObject().value(QStringLiteral("name")).toString())) << c.toObject();
    }
    void utxoTablesAgainstPython()
    {
        QFETCH(QJsonObject, fixture);
        const bool cardano = fixture.value(QStringLiteral("family")).toString() == QStringLiteral("cardano");
        const auto type = cardano ? TSInfo::WT_cardano : TSInfo::WT_bitCoin;
        const QString source = cardano ? kAdaSource : kBtcSource;
        for (const char* key : {"baseFee", "minFee", "avgFee", "maxFee"}) {
            const int role = QByteArray(key) == "baseFee"  ? TSCurrencies::BaseFeeRole
                             : QByteArray(key) == "minFee" ? TSCurrencies::MinFeeRole
                             : QByteArray(key) == "avgFee" ? TSCurrencies::AvgFeeRole
                                                           : TSCurrencies::MaxFeeRole;
            QCOMPARE(currencyValue(type, role).value(),
                     uint256_t(static_cast<unsigned long long>(fixture.value(QLatin1String(key)).toDouble())));
        }
        // Key order is the order of the fixture's outputs: ids of '1', '2',
        // '3' digits, handed over as 3, 1, 2.
        const QJsonArray amounts = fixture.value(QStringLiteral("outputs")).toArray();
        QCOMPARE(amounts.size(), 3);
        const auto amountAt = [&amounts](int n) { return static_cast<unsigned long long>(amounts.at(n).toDouble()); };
        Model m(*this);
        deliverOutputs(type, source,
                       {Output(Tx('3'), 0, amountAt(2), TSInfo::AT_PKH),
                        Output(Tx('1'), 7, amountAt(0), TSInfo::AT_PKH),
                        Output(Tx('2'), 1, amountAt(1), TSInfo::AT_PKH)});
        QCOMPARE(m.filled.size(), 1);
        QCOMPARE(m.filled.at(0).at(3).toInt(), 3);
        ScriptSizes();
        const bool spendAll = fixture.value(QStringLiteral("spendAll")).toBool();
        const QVariantMap table = m.model.feeForAmount(
            kDevice, type, source,
            TSAmount(uint256_t(static_cast<unsigned long long>(fixture.value(QStringLiteral("amount")).toDouble()))),
            spendAll ? TSInfo::DT_FixByron : TSInfo::DT_None);

        QCOMPARE(table.value(QStringLiteral("valid")).toInt(), 1);
        QCOMPARE(At(table, "baseNFTFee").value(), uint256_t(cardano ? kLovelace : 0ull));
        QCOMPARE(At(table, "base").value(), uint256_t(0u));
        QCOMPARE(At(table, "base").state(), TSAmount::BS_Normal);
        const std::vector<fakelib::send::Seen> sizes = fakelib::send::seen(kSize);
        size_t call = 0;
        for (const auto& [name, key] : {std::pair{"low", "minFee"}, {"recommended", "avgFee"}, {"high", "maxFee"}}) {
            const QString expected = fixture.value(QLatin1String(key) + QLatin1String("Expected")).toString();
            QCOMPARE(At(table, name).value(), uint256_t(expected.toStdString()));
            QCOMPARE(At(table, name).state(), TSAmount::BS_Normal);
            // One estimate per pass: with no input, then after each added one.
            const int inputs = fixture.value(QLatin1String(key) + QLatin1String("Inputs")).toInt();
            for (int n = 0; n <= inputs; ++n, ++call) {
                QVERIFY(call < sizes.size());
                QCOMPARE(sizes.at(call).inputTypes.size(), size_t(n));
                QCOMPARE(sizes.at(call).outputTypes, (std::vector<uint8_t>{1, 1}));
                QCOMPARE(sizes.at(call).device, kDevice);
            }
        }
        QCOMPARE(sizes.size(), call);
    }

    // A size estimate that fails leaves that level unset (and, for the high
    // level, the base); the levels before it keep their fee.
    void sizeFailureGivesAnUnsetLevel()
    {
        Model m(*this);
        deliverOutputs(TSInfo::WT_bitCoin, kBtcSource,
                       {Output(Tx('1'), 0, 30000000, TSInfo::AT_PKH), Output(Tx('2'), 0, 50000000, TSInfo::AT_PKH)});
        ScriptSizes();
        // The low level takes three estimates (0, 1 and 2 inputs).
        fakelib::setStatuses(kSize, {kNoStatus, kNoStatus, kNoStatus, TSInfo::EC_WRONG_DATA});
        const QVariantMap table =
            m.model.feeForAmount(kDevice, TSInfo::WT_bitCoin, kBtcSource, TSAmount(60000000ull), TSInfo::DT_None);
        QCOMPARE(At(table, "low").value(), uint256_t(4652));
        QCOMPARE(At(table, "recommended").state(), TSAmount::BS_Unset);
        QCOMPARE(At(table, "high").state(), TSAmount::BS_Unset);
        QCOMPARE(At(table, "base").state(), TSAmount::BS_Unset);
        QCOMPARE(table.value(QStringLiteral("valid")).toInt(), 1);
    }

    // Cardano tokens: a token transfer reserves the lovelace of its token
    // output ("base"); the token's outputs are taken first, and another
    // token they hold, like the token change, goes back with its own
    // lovelace, needed but not reserved. An input the main loop adds that
    // carries a token adds an output and its lovelace to both.
    void cardanoTokenReserve()
    {
        Model m(*this);
        ScriptSizes();
        // Output 2 holds ADA, the token sent (25) and another token; output
        // 1 only ADA.
        TSAmount reserve;
        TSAmount minimum;
        const auto inputs = TSTransactions::cardanoFeeInputs({Record(Tx('2'), 1, 25, TSInfo::AT_CardanoToken, kAsset),
                                                              Record(Tx('1'), 0, 5000000, TSInfo::AT_Base),
                                                              Record(Tx('2'), 1, 2000000, TSInfo::AT_Base),
                                                              Record(Tx('2'), 1, 7, TSInfo::AT_CardanoToken,
                                                                     kOtherAsset)});
        QCOMPARE(inputs.size(), 2);
        QCOMPARE(inputs.at(0).txHash, Tx('1'));  // outputs without tokens first
        QCOMPARE(inputs.at(1).amount, uint256_t(2000000));
        QCOMPARE(inputs.at(1).tokens.size(), 2);
        QCOMPARE(inputs.at(1).tokens.at(0).quantity, uint256_t(25));
        QCOMPARE(inputs.at(1).tokens.at(1).assetId, kOtherAsset);

        // 10 of the token: output 2 first (token phase), then output 1.
        const TSAmount fee = m.model.feeForCurrentAmount(kDevice, adaToken, TSAmount(10ull), TSAmount(155381ull),
                                                         TSAmount(45056ull), inputs, TSInfo::DT_None, &reserve,
                                                         &minimum);
        QCOMPARE(reserve.value(), uint256_t(kLovelace));
        QCOMPARE(minimum.value(), uint256_t(kLovelace));
        std::vector<fakelib::send::Seen> sizes = fakelib::send::seen(kSize);
        QCOMPARE(sizes.size(), size_t(2));
        // Recipient, token output, the other token back, the token change.
        QCOMPARE(sizes.at(0).outputTypes, (std::vector<uint8_t>{1, 19, 19, 19}));
        QCOMPARE(sizes.at(0).inputTypes, (std::vector<uint8_t>{19}));
        QCOMPARE(sizes.at(1).inputTypes, (std::vector<uint8_t>{19, 1}));
        QCOMPARE(fee.value(), uint256_t(155381 + 45056ull * (10 + 2 * 148 + 4 * 34) / 1024));

        // ADA sent from outputs 1 and 4: the second carries another token.
        deliverOutputs(TSInfo::WT_cardano, kAdaSource,
                       {Output(Tx('4'), 0, 3000000, TSInfo::AT_Base),
                        Output(Tx('4'), 0, 9, TSInfo::AT_CardanoToken, kOtherAsset),
                        Output(Tx('1'), 0, 5000000, TSInfo::AT_Base)});
        fakelib::send::reset();
        const QVariantMap table =
            m.model.feeForAmount(kDevice, TSInfo::WT_cardano, kAdaSource, TSAmount(7000000ull), TSInfo::DT_None);
        QCOMPARE(At(table, "base").value(), uint256_t(kLovelace));
        QCOMPARE(At(table, "baseNFTFee").value(), uint256_t(kLovelace));
        sizes = fakelib::send::seen(kSize);
        QCOMPARE(sizes.back().outputTypes, (std::vector<uint8_t>{1, 1, 19}));
    }

    // Plain outputs of different address types are spent in key order, as
    // the library spends them: ordering them as equal is no order to sort by.
    void cardanoPlainOutputsInKeyOrder()
    {
        QList<TSTransactions::unspentS> outputs;
        const char digits[] = "9182736450";
        for (int n = 0; n < 10; ++n)
            outputs.append({Tx(digits[n]), 0, uint256_t(1000000u), QStringLiteral("a"),
                            n % 2 == 0 ? TSInfo::AT_Base : TSInfo::AT_CardanoShelley});
        outputs.append({Tx('5'), 1, uint256_t(3u), kAsset, TSInfo::AT_CardanoToken});
        const auto inputs = TSTransactions::cardanoFeeInputs(outputs);
        QCOMPARE(inputs.size(), 11);
        for (int n = 0; n < 10; ++n)
            QCOMPARE(inputs.at(n).txHash, Tx(char('0' + n)));
        QCOMPARE(inputs.at(10).tokens.size(), 1);
    }

    // A service that lists one output under two addresses: it is spent once,
    // as the library spends it, so the fee is that of two inputs.
    void bitcoinOutputListedTwice()
    {
        Model m(*this);
        deliverOutputs(TSInfo::WT_bitCoin, kBtcSource,
                       {Output(Tx('1'), 0, 30000000, TSInfo::AT_PKH, QStringLiteral("1A")),
                        Output(Tx('1'), 0, 30000000, TSInfo::AT_PKH, QStringLiteral("1B")),
                        Output(Tx('2'), 0, 50000000, TSInfo::AT_PKH)});
        ScriptSizes();
        const QVariantMap table =
            m.model.feeForAmount(kDevice, TSInfo::WT_bitCoin, kBtcSource, TSAmount(60000000ull), TSInfo::DT_None);
        QCOMPARE(At(table, "low").value(), uint256_t(4652));
        QCOMPARE(fakelib::send::seen(kSize).at(2).inputTypes.size(), size_t(2));
    }

    // --- Unspent outputs ---

    // A form that asks before its wallet's address is known asks the
    // library nothing (it would refuse, or a service would be asked for no
    // wallet) and hears the refusal at once; no entry is kept for it.
    void unspentWithoutAddress_data()
    {
        QTest::addColumn<TSInfo::WalletTypeE>("type");
        QTest::newRow("Bitcoin") << TSInfo::WT_bitCoin;
        QTest::newRow("Cardano") << TSInfo::WT_cardano;
    }

    void unspentWithoutAddress()
    {
        QFETCH(TSInfo::WalletTypeE, type);
        Model m(*this);
        m.model.fillUnspentTransactions(type, QString(), false);
        QCOMPARE(m.filled.size(), 1);
        QCOMPARE(m.filled.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QCOMPARE(m.filled.at(0).at(1).value<TSInfo::WalletTypeE>(), type);
        QCOMPARE(m.filled.at(0).at(2).toString(), QString());
        QCOMPARE(m.filled.at(0).at(3).toInt(), 0);
        QVERIFY(!Access::cached(m.model, QString()));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QVERIFY(fakelib::send::seen("tl_UnspentTransactions").empty());
        QCOMPARE(m.filled.size(), 1);
    }

    // Chains without outputs answer at once; a UTXO request empties the
    // wallet's entry until its reply, which fills it even when it failed.
    void unspentOutputs()
    {
        Model m(*this);
        m.model.fillUnspentTransactions(TSInfo::WT_ethereum, QStringLiteral("0xabc"), false);
        QCOMPARE(m.filled.size(), 1);
        QCOMPARE(m.filled.at(0).at(2).toString(), QStringLiteral("0xabc"));
        QCOMPARE(m.filled.at(0).at(3).toInt(), 0);
        QVERIFY(fakelib::send::seen("tl_UnspentTransactions").empty());

        std::vector<unspentOutputS> outputs(2);
        outputs[0].txId = Tx('1').toStdString();
        outputs[0].amount = uint256_t(30000000u);
        outputs[0].addressType = TSInfo::AT_PKH;
        outputs[1].txId = Tx('2').toStdString();
        outputs[1].amount = uint256_t(50000000u);
        fakelib::send::setUnspent(outputs, "explorer");
        m.model.fillUnspentTransactions(TSInfo::WT_bitCoin, kBtcSource, true);
        QTRY_COMPARE_WITH_TIMEOUT(m.filled.size(), 2, 90000);
        QCOMPARE(m.filled.at(1).at(0).value<TSInfo::ErrorCodeE>(), kNoStatus);
        QCOMPARE(m.filled.at(1).at(2).toString(), kBtcSource);
        QCOMPARE(m.filled.at(1).at(3).toInt(), 2);
        QCOMPARE(m.filled.at(1).at(4).toString(), QStringLiteral("explorer"));
        const auto asked = fakelib::send::seen("tl_UnspentTransactions");
        QCOMPARE(asked.size(), size_t(1));
        QCOMPARE(asked.at(0).text, kBtcSource.toStdString());
        QVERIFY(asked.at(0).flag);
        ScriptSizes();
        QCOMPARE(m.model.feeForAmount(kDevice, TSInfo::WT_bitCoin, kBtcSource, TSAmount(1ull), TSInfo::DT_None)
                     .value(QStringLiteral("valid"))
                     .toInt(),
                 1);

        // While the next request runs, the old outputs are gone.
        fakelib::hold("tl_UnspentTransactions");
        fakelib::setStatuses("tl_UnspentTransactions", {TSInfo::EC_SERVICE_NOT_AVAILABLE});
        m.model.fillUnspentTransactions(TSInfo::WT_bitCoin, kBtcSource, false);
        QVERIFY(fakelib::waitHeld("tl_UnspentTransactions", 1));
        QVERIFY(Access::cached(m.model, kBtcSource));
        QCOMPARE(m.model.feeForAmount(kDevice, TSInfo::WT_bitCoin, kBtcSource, TSAmount(1ull), TSInfo::DT_None)
                     .value(QStringLiteral("valid"))
                     .toInt(),
                 0);
        fakelib::release("tl_UnspentTransactions");
        QTRY_COMPARE_WITH_TIMEOUT(m.filled.size(), 3, 90000);
        QCOMPARE(m.filled.at(2).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_SERVICE_NOT_AVAILABLE);
        QCOMPARE(m.filled.at(2).at(3).toInt(), 0);

        // Outputs never asked for: no inputs, not valid.
        const QVariantMap unknown =
            m.model.feeForAmount(kDevice, TSInfo::WT_bitCoin, QStringLiteral("1Other"), TSAmount(1ull),
                                 TSInfo::DT_None);
        QCOMPARE(unknown.value(QStringLiteral("valid")).toInt(), 0);
        QVERIFY(!Access::cached(m.model, QStringLiteral("1Other")));

        // A device change forgets the outputs.
        Access::deviceChanged(m.model);
        QVERIFY(!Access::cached(m.model, kBtcSource));
    }

    // --- Checks ---

    void checksAnsweredAtOnce_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<TSAmount>("fee");
        QTest::addColumn<TSAmount>("feePrice");
        QTest::addColumn<int>("expected");
        const TSAmount none(0ull);
        QTest::newRow("unknown currency") << int(TSInfo::WT_liteCoin) << none << none
                                          << int(TSInfo::TE_unknownCurrency);
        QTest::newRow("no minimum balance") << int(TSInfo::WT_ethereum) << TSAmount(1ull) << none
                                            << int(TSInfo::TE_noError);
        QTest::newRow("fixed fee") << int(TSInfo::WT_solana) << TSAmount(kSolanaFee) << none << int(TSInfo::TE_noError);
        QTest::newRow("fixed fee times price") << int(TSInfo::WT_solana) << TSAmount(kSolanaFee / 2)
                                               << TSAmount(2ull) << int(TSInfo::TE_noError);
        QTest::newRow("fixed fee, partial state") << int(TSInfo::WT_solana)
                                                  << TSAmount(uint256_t(kSolanaFee), TSAmount::BS_Partial) << none
                                                  << int(TSInfo::TE_noError);
        QTest::newRow("fixed fee mismatch") << int(TSInfo::WT_solana) << TSAmount(kSolanaFee - 1) << none
                                            << int(TSInfo::TE_incorrectFixedFee);
        QTest::newRow("fixed fee times price mismatch") << int(TSInfo::WT_solana) << TSAmount(kSolanaFee)
                                                        << TSAmount(2ull) << int(TSInfo::TE_incorrectFixedFee);
    }
    void checksAnsweredAtOnce()
    {
        QFETCH(int, type);
        QFETCH(TSAmount, fee);
        QFETCH(TSAmount, feePrice);
        QFETCH(int, expected);
        Model m(*this);
        m.model.checkTransaction(kDevice, TSInfo::WalletTypeE(type), QStringLiteral("src"), TSAmount(100ull),
                                 QStringLiteral("dst"), fee, feePrice, QStringLiteral("change"));
        QCOMPARE(m.statuses(), QList<TSInfo::TransactionErrorE>{TSInfo::TransactionErrorE(expected)});
        QVERIFY(fakelib::addressExistsCalls().empty());
        QCOMPARE(Access::pendingChecks(m.model), 0);
    }

    // A destination check waits for its lookup; one reply settles every
    // check of that address; exactly the minimum passes for a new account and
    // one unit below fails; a failure clears the open checks and a reply that
    // comes after it passes.
    void destinationChecks()
    {
        Model m(*this);
        const size_t before = fakelib::addressExistsCalls().size();
        fakelib::hold(kExists);
        m.model.checkTransaction(kDevice, TSInfo::WT_ripple, QStringLiteral("src"), TSAmount(kXrpMinimum),
                                 kXrpDestination, TSAmount(12ull));
        m.model.checkTransaction(kDevice, TSInfo::WT_ripple, QStringLiteral("src"), TSAmount(kXrpMinimum * 3),
                                 kXrpDestination, TSAmount(12ull), TSAmount(1ull));
        QVERIFY(m.checks.isEmpty());
        QCOMPARE(Access::pendingChecks(m.model), 2);
        QVERIFY(fakelib::waitHeld(kExists, 2));
        const auto calls = fakelib::addressExistsCalls();
        QCOMPARE(calls.size(), before + 2);
        QCOMPARE(calls.back().text, kXrpDestination.toStdString());
        QCOMPARE(calls.back().walletType, uint32_t(WT_ripple));

        lookupReply(kXrpDestination, false);
        QCOMPARE(m.statuses(), QList<TSInfo::TransactionErrorE>{TSInfo::TE_noError});
        QCOMPARE(Access::pendingChecks(m.model), 0);

        // One unit below the minimum to an account that does not exist.
        m.model.checkTransaction(kDevice, TSInfo::WT_ripple, QStringLiteral("src"), TSAmount(kXrpMinimum - 1),
                                 kXrpDestination, TSAmount(12ull));
        m.model.checkTransaction(kDevice, TSInfo::WT_ripple, QStringLiteral("src"), TSAmount(1ull),
                                 QStringLiteral("rOther"), TSAmount(12ull));
        QCOMPARE(m.checks.size(), 1);
        lookupReply(kXrpDestination, false);
        QCOMPARE(m.statuses().last(), TSInfo::TE_amountTooLow);
        QCOMPARE(Access::pendingChecks(m.model), 0);
        // The other destination's reply comes late: nothing is open.
        lookupReply(QStringLiteral("rOther"), false);
        QCOMPARE(m.statuses().last(), TSInfo::TE_noError);
        QCOMPARE(m.checks.size(), 3);

        // A reply for a wallet type without a currency row: the minimum is
        // not known, so the transfer does not pass.
        m.model.checkTransaction(kDevice, TSInfo::WT_ripple, QStringLiteral("src"), TSAmount(1ull), kXrpDestination,
                                 TSAmount(12ull));
        emit lib->addressExistsFilled(kNoStatus, TSInfo::WT_liteCoin, kXrpDestination, false, false, true);
        QCOMPARE(m.statuses().last(), TSInfo::TE_unknownCurrency);
        QCOMPARE(m.checks.size(), 4);
        QCOMPARE(Access::pendingChecks(m.model), 0);

        // To an account that exists any amount passes.
        m.model.checkTransaction(kDevice, TSInfo::WT_ripple, QStringLiteral("src"), TSAmount(1ull), kXrpDestination,
                                 TSAmount(12ull));
        lookupReply(kXrpDestination, true);
        QCOMPARE(m.statuses().last(), TSInfo::TE_noError);
        QCOMPARE(m.checks.size(), 5);

        // The lookups the test held answer now, each when nothing is open.
        fakelib::release(kExists);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QTRY_COMPARE_WITH_TIMEOUT(m.checks.size(), 5 + 6, 90000);
        for (int n = 5; n < m.checks.size(); ++n)
            QCOMPARE(m.statuses().at(n), TSInfo::TE_noError);
    }

    // Checks of two destinations: a reply settles its own and waits for the
    // other's; a failed lookup of an open destination clears every check; a
    // failed lookup of no open destination is ignored.
    void repliesOfSeveralDestinations()
    {
        Model m(*this);
        fakelib::hold(kExists);
        m.model.checkTransaction(kDevice, TSInfo::WT_ripple, {}, TSAmount(kXrpMinimum), QStringLiteral("rA"), {});
        m.model.checkTransaction(kDevice, TSInfo::WT_ripple, {}, TSAmount(kXrpMinimum), QStringLiteral("rB"), {});
        lookupReply(QStringLiteral("rA"), false);
        QVERIFY(m.checks.isEmpty());
        QCOMPARE(Access::pendingChecks(m.model), 1);
        lookupReply(QStringLiteral("rB"), false);
        QCOMPARE(m.statuses(), QList<TSInfo::TransactionErrorE>{TSInfo::TE_noError});

        m.model.checkTransaction(kDevice, TSInfo::WT_ripple, {}, TSAmount(kXrpMinimum), QStringLiteral("rA"), {});
        m.model.checkTransaction(kDevice, TSInfo::WT_ripple, {}, TSAmount(kXrpMinimum), QStringLiteral("rB"), {});
        lookupReply(QStringLiteral("rZ"), false, TSInfo::EC_SERVICE_NOT_AVAILABLE);
        QCOMPARE(m.checks.size(), 1);
        QCOMPARE(Access::pendingChecks(m.model), 2);
        lookupReply(QStringLiteral("rB"), false, TSInfo::EC_SERVICE_NOT_AVAILABLE);
        QCOMPARE(m.statuses().last(), TSInfo::TE_errorFetchingData);
        QCOMPARE(Access::pendingChecks(m.model), 0);

        // A device change drops the open checks.
        m.model.checkTransaction(kDevice, TSInfo::WT_ripple, {}, TSAmount(kXrpMinimum), QStringLiteral("rA"), {});
        QCOMPARE(Access::pendingChecks(m.model), 1);
        Access::deviceChanged(m.model);
        QCOMPARE(Access::pendingChecks(m.model), 0);
    }

    // An explicit lookup is passed on and never touches the checks; replies
    // flagged both ways or neither are ignored.
    void explicitLookups()
    {
        Model m(*this);
        QSignalSpy exists(&m.model, &TSTransactions::addressExistsFilled);
        fakelib::hold(kExists);
        m.model.checkTransaction(kDevice, TSInfo::WT_ripple, {}, TSAmount(1ull), kXrpDestination, {});
        lookupReply(kXrpDestination, false, kNoStatus, true, false);
        QCOMPARE(exists.size(), 1);
        QCOMPARE(exists.at(0).at(2).toString(), kXrpDestination);
        QCOMPARE(exists.at(0).at(3).toBool(), false);
        lookupReply(kXrpDestination, false, kNoStatus, true, true);
        lookupReply(kXrpDestination, false, kNoStatus, false, false);
        QVERIFY(m.checks.isEmpty());
        QCOMPARE(exists.size(), 1);
        QCOMPARE(Access::pendingChecks(m.model), 1);
        lookupReply(kXrpDestination, false);
        QCOMPARE(m.statuses(), QList<TSInfo::TransactionErrorE>{TSInfo::TE_amountTooLow});
    }

    // --- Parameters filled before a build ---

    void autoParameters()
    {
        Model m(*this);
        TPCardano* cardano = parameters.cardano();
        TPEthereum* ethereum = parameters.ethereum();
        TPTron* tron = parameters.tron();

        // Cardano follows the wallet type: a coin clears a token left there.
        cardano->setCurrencyAddress(kAsset);
        QSignalSpy cardanoAddress(cardano, &TPCardano::currencyAddressChanged);
        m.model.prepareAutoParameters(TSInfo::WT_cardano);
        QVERIFY(cardano->currencyAddress().isEmpty());
        QCOMPARE(cardano->multiplier(), TSAmount(1000000ull));
        QCOMPARE(cardano->currencyTicker(), QStringLiteral("ADA"));
        m.model.prepareAutoParameters(TSInfo::WT_cardano);
        QCOMPARE(cardanoAddress.size(), 1);
        m.model.prepareAutoParameters(adaToken);
        QCOMPARE(cardano->currencyAddress(), kAsset);
        QCOMPARE(cardano->multiplier(), TSAmount(1ull));
        QCOMPARE(cardano->currencyTicker(), QStringLiteral("TNG"));

        // A type the currency table does not know changes nothing.
        const auto unknownToken = static_cast<TSInfo::WalletTypeE>(adaToken + 1);
        QCOMPARE(currencies->walletMultiplier(unknownToken), uint256_t(0u));
        m.model.prepareAutoParameters(unknownToken);
        QCOMPARE(cardano->currencyAddress(), kAsset);
        QCOMPARE(cardano->multiplier(), TSAmount(1ull));
        QCOMPARE(cardano->currencyTicker(), QStringLiteral("TNG"));

        // An EVM coin keeps a contract already set; a token fills an empty one.
        const QString contract = QStringLiteral("dac17f958d2ee523a2206206994597c13d831ec7");
        ethereum->setCurrencyAddress(contract);
        m.model.prepareAutoParameters(TSInfo::WT_ethereum);
        QCOMPARE(ethereum->currencyAddress(), contract);
        QCOMPARE(ethereum->multiplier().value(), currencies->walletMultiplier(TSInfo::WT_ethereum));
        QCOMPARE(ethereum->currencyTicker(), QStringLiteral("ETH"));
        QCOMPARE(ethereum->chainId(), currencies->chainId(TSInfo::WT_ethereum));
        ethereum->setCurrencyAddress(QString());
        const auto zrx = currencies->findCurrency(TSInfo::WT_ethereum,
                                                  QStringLiteral("e41d2489571d322189246dafa5ebde1f4699f498"));
        QVERIFY(zrx != TSInfo::WalletTypeE(-1));
        m.model.prepareAutoParameters(zrx);
        QCOMPARE(ethereum->currencyAddress(), currencies->customAddress(zrx));
        QCOMPARE(ethereum->currencyTicker(), QStringLiteral("ZRX"));

        // Tron with a decentralised application's request: untouched.
        tron->setAutoParameters(false);
        QSignalSpy tronChanges(tron, &TPTron::multiplierChanged);
        m.model.prepareAutoParameters(TSInfo::WT_tron);
        QCOMPARE(tron->multiplier(), TSAmount(1ull));
        QVERIFY(tron->currencyTicker().isEmpty());
        QCOMPARE(tronChanges.size(), 0);
        tron->reset();
        QVERIFY(tron->autoParameters());
        m.model.prepareAutoParameters(TSInfo::WT_tron);
        QCOMPARE(tron->multiplier(), TSAmount(1000000ull));
        QCOMPARE(tron->currencyTicker(), QStringLiteral("TRX"));

        // The Bitcoin family has nothing to fill.
        QSignalSpy bitcoin(parameters.bitcoin(), &TPBitcoin::feeChanged);
        m.model.prepareAutoParameters(TSInfo::WT_bitCoin);
        QCOMPARE(bitcoin.size(), 0);
        parameters.resetAll();
    }

    // The context a speed-up's details request carries, and its reading.
    void speedupContext()
    {
        const QString source = QStringLiteral("0xAb;;c~~d\\e");
        const QString context = TSTransactions::speedupContext(source, 3, false);
        QCOMPARE(context, QStringLiteral("txSpeedup;;") + escapeSettingsText(source) + QStringLiteral(";;3;;false"));
        const auto read = TSTransactions::readSpeedupContext(context);
        QVERIFY(read.has_value());
        QCOMPARE(read->source, source);
        QCOMPARE(read->device, uchar(3));
        QCOMPARE(read->skipAutoParameters, false);
        QCOMPARE(TSTransactions::readSpeedupContext(TSTransactions::speedupContext(source, 255, true))->device,
                 uchar(255));
        QVERIFY(
            TSTransactions::readSpeedupContext(TSTransactions::speedupContext(source, 1, true))->skipAutoParameters);

        // A device part that is no device number reads as device 0, never as
        // another device.
        for (const char* device : {"x", "", "300", "-1", "2147483648"}) {
            const auto odd = TSTransactions::readSpeedupContext(QStringLiteral("txSpeedup;;a;;%1;;true")
                                                                     .arg(QLatin1String(device)));
            QVERIFY2(odd.has_value(), device);
            QCOMPARE(odd->device, uchar(0));
            QVERIFY(odd->skipAutoParameters);
        }
        QVERIFY(!TSTransactions::readSpeedupContext(QStringLiteral("txSpeedup;;a;;3")).has_value());
        QVERIFY(!TSTransactions::readSpeedupContext(QStringLiteral("TSTransactions;;a;;3;;false")).has_value());
        QVERIFY(!TSTransactions::readSpeedupContext(QStringLiteral("txspeedup;;a;;3;;false")).has_value());
    }

private:
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    TSTransactionParameters parameters;
    TSInfo::WalletTypeE adaToken = TSInfo::WalletTypeE(-1);
};

QTEST_GUILESS_MAIN(TestTSTransactionsCheckFake)
#include "tst_tstransactions_check_fake.moc"
