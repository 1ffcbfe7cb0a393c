// The fiat currencies against the real library with simulated devices and
// the local HTTPS server playing the node service's rate service: the 18
// rows, the stored choice, the prices asked for the currency rows (in the
// chosen fiat currency and in US dollars, at most once per 6 seconds on a
// clock the test sets), fiatChanged once every answer is in, and the
// conversions to fiat amounts and texts that the currency rows show.

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSFiatCurrencies.h"
#include "app/models/tests/CurrenciesTestSupport.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;
using apptest::Plug;
using apptest::Plugged;
using apptest::SmallWallets;
using Kind = TSFiatCurrencies::FiatValueType;

namespace {

constexpr int kWait = 90000;
constexpr const char* kFiatValuesPath = "/api-live/rates/CryptoFiatValueBatch";

// The rate service quotes prices in thousandths of the fiat unit (its
// "fiatMilUnits"); the fiat model holds them, and every fiat amount, in
// millionths. Bitcoin at 40,000 US dollars, 37,000 euros, 35,000 Swiss
// francs; Litecoin at fractions of a unit, so that one of its smallest units
// is worth less than a millionth.
constexpr unsigned long long kBtcUsd = 40000000000ull;
constexpr unsigned long long kBtcEur = 37000000000ull;
constexpr unsigned long long kBtcCirculating = 19000000ull;

// Raw JSON texts are kept from moc, whose tokenizer does not read raw strings.
#ifndef Q_MOC_RUN
std::string Route(const std::string& method, const std::string& path, const std::string& reply)
{
    return R"({"method":")" + method + R"(","path":")" + path + R"(","replies":[)" + reply + "]}";
}

// The rate service answers without the node service's envelope.
std::string RateServiceScript()
{
    const std::string prices =
        R"([{"from":"BTC","to":[{"toFiat":"USD","fiatMilUnits":40000000,"min24hMilUnits":39000000,)"
        R"("max24hMilUnits":41000000},{"toFiat":"EUR","fiatMilUnits":37000000},)"
        R"({"toFiat":"CHF","fiatMilUnits":35000000}],"changes":{"milPercent24h":1500},)"
        R"("extraInfo":{"circulatingSupply":19000000,"totalSupply":21000000}},)"
        R"({"from":"LTC","to":[{"toFiat":"USD","fiatMilUnits":500},{"toFiat":"EUR","fiatMilUnits":400},)"
        R"({"toFiat":"CHF","fiatMilUnits":300}],"changes":{}}])";
    return R"({"routes":[)"
           + Route("GET", "/api-live/rates/SupportedCrypto", R"({"json":{"currencies":["btc","ltc"]}})") + ","
           + Route("GET", "/api-live/rates/SupportedFiat", R"({"json":{"currencies":["usd","eur","chf"]}})") + ","
           + Route("POST", kFiatValuesPath, R"({"json":)" + prices + "}")
           + R"(],"default":{"status":404,"body":"no route"}})";
}

// The rate service knows its currencies, but every attempt of a price
// request waits `delayMs` and then loses its connection, as one that times
// out does.
std::string FailingPricesScript(int delayMs)
{
    return R"({"routes":[)"
           + Route("GET", "/api-live/rates/SupportedCrypto", R"({"json":{"currencies":["btc","ltc"]}})") + ","
           + Route("GET", "/api-live/rates/SupportedFiat", R"({"json":{"currencies":["usd","eur","chf"]}})") + ","
           + Route("POST", kFiatValuesPath, R"({"delayMs":)" + std::to_string(delayMs) + R"(,"close":true})")
           + R"(],"default":{"status":404,"body":"no route"}})";
}
#endif

QJsonObject Body(const wstest::LoggedRequest& request)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
}

std::vector<wstest::LoggedRequest> FiatRequests(size_t atLeastInLog)
{
    std::vector<wstest::LoggedRequest> found;
    for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(atLeastInLog, 5000))
        if (request.path == kFiatValuesPath)
            found.push_back(request);
    return found;
}

TSAmount Amount(unsigned long long value)
{
    return TSAmount(uint256_t(value));
}

QString UsText(double value, const QString& symbol)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toCurrencyString(value, symbol);
}

}  // namespace

class TestTSFiatCurrencies : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        first = Plug("TS-fiat-A", R"(["BitCoin1","LiteCoi1"])");
        second = Plug("TS-fiat-B", R"(["BitCoin1"])");
        QVERIFY(first.id != 0 && second.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(first.id).size(), 2, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(second.id).size(), 1, kWait);
        QVERIFY(LibraryEnvironment::script(RateServiceScript()));
    }

    void cleanup() { QVERIFY(apptest::NoWorkerLeft(*lib)); }

    void cleanupTestCase()
    {
        apptest::StopSession(lib, settings, devices);
    }

    // The 18 rows with their codes and signs, read by role and by name.
    void rowsAndRoles()
    {
        TSCurrencies currencies(lib.get(), settings.get(), devices.get());
        TSFiatCurrencies fiat(lib.get(), settings.get(), &currencies);
        QAbstractItemModelTester tester(&fiat, QAbstractItemModelTester::FailureReportingMode::Fatal);
        struct Row {
            const char* name;
            const char* code;
            const char* symbol;
        };
        const QList<Row> table = {
            {"Euro", "EUR", "€"},
            {"US dollar", "USD", "$"},
            {"Japanese yen", "JPY", "¥"},
            {"Chinese yuan", "CNY", "¥"},
            {"Russian ruble", "RUB", "₽"},
            {"Swiss franc", "CHF", "CHF"},
            {"Australian dollar", "AUD", "$"},
            {"Canadian dollar", "CAD", "$"},
            {"Indian rupee", "INR", "₹"},
            {"Hong Kong dollar", "HKD", "$"},
            {"South Korean won", "KRW", "₩"},
            {"South African rand", "ZAR", "R"},
            {"Mexican peso", "MXN", "$"},
            {"Singapore dollar", "SGD", "$"},
            {"Turkish lira", "TRY", "₺"},
            {"Brazilian real", "BRL", "R$"},
            {"Pound sterling", "GBP", "£"},
            {"New Zealand dollar", "NZD", "$"},
        };
        QCOMPARE(fiat.rowCount(), 18);
        for (int row = 0; row < table.size(); ++row) {
            const QModelIndex at = fiat.index(row, 0);
            QCOMPARE(fiat.data(at, 257), QVariant(uint(row)));
            QCOMPARE(fiat.data(at).toString(), QString::fromUtf8(table.at(row).name));
            QCOMPARE(fiat.data(at, 258).toString(), QString::fromUtf8(table.at(row).name));
            QCOMPARE(fiat.data(at, 259).toString(), QString::fromUtf8(table.at(row).code));
            QCOMPARE(fiat.data(at, 260).toString(), QString::fromUtf8(table.at(row).symbol));
            QCOMPARE(fiat.data(at, 261).value<TSAmount>(), Amount(1000000));
            QVERIFY(!fiat.data(at, 262).toDateTime().isValid());
            QCOMPARE(fiat.data(row, QStringLiteral("shortName")), fiat.data(at, 259));
            QCOMPARE(fiat.findFiat(QString::fromUtf8(table.at(row).code).toLower()), row);
            QCOMPARE(fiat.findFiat(static_cast<TSInfo::FiatTypeE>(row)), row);
        }
        QVERIFY(!fiat.data(fiat.index(0, 0), 263).isValid());
        QVERIFY(!fiat.data(0, QStringLiteral("nonsense")).isValid());
        QCOMPARE(fiat.roleNames().size(), 6);
        QCOMPARE(fiat.numRoles(), (QList<int>{257, 261}));
        QCOMPARE(fiat.dateTimeRoles(), QList<int>{262});
        QVERIFY(fiat.boolRoles().isEmpty());
        QCOMPARE(fiat.lastUsedIndex(), -1);
        QCOMPARE(fiat.findFiat(QStringLiteral("XYZ")), -1);
        QCOMPARE(fiat.findFiat(TSInfo::FT_unknown), -1);
        QCOMPARE(fiat.valueWithSymbol(TSInfo::FT_unknown, 1.0), QString());
        // The default locale's currency, as the settings store kept it.
        QCOMPARE(fiat.fiatCurrency(), TSInfo::FT_USDollar);
        QVERIFY(!fiat.refreshingFiats());
    }

    // A stored code in another letter case selects its row; one no row has
    // is replaced by the euro's.
    void storedChoice()
    {
        TSCurrencies currencies(lib.get(), settings.get(), devices.get());
        QVERIFY(settings->writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("chf")));
        {
            TSFiatCurrencies fiat(lib.get(), settings.get(), &currencies);
            QCOMPARE(fiat.fiatCurrency(), TSInfo::FT_SwissFranc);
        }
        QVERIFY(settings->writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("XYZ")));
        TSFiatCurrencies fiat(lib.get(), settings.get(), &currencies);
        QCOMPARE(fiat.fiatCurrency(), TSInfo::FT_Euro);
        QCOMPARE(settings->fiat(), QStringLiteral("EUR"));
        QCOMPARE(settings->readSetting(QStringLiteral("AppSettings.Fiat")).toString(), QStringLiteral("EUR"));
        // A later change of the setting selects its row.
        QSignalSpy changed(&fiat, &TSFiatCurrencies::fiatChanged);
        QVERIFY(settings->writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("Usd")));
        QCOMPARE(fiat.fiatCurrency(), TSInfo::FT_USDollar);
        // No currency rows: nothing to ask, the change shows at once.
        QCOMPARE(changed.count(), 1);
        QVERIFY(settings->writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("EUR")));
        QCOMPARE(fiat.fiatCurrency(), TSInfo::FT_Euro);
        // A fiat currency without a row cannot be chosen.
        fiat.selectFiat(TSInfo::FT_unknown, true);
        QCOMPARE(fiat.fiatCurrency(), TSInfo::FT_Euro);
    }

    // The euro chosen: the currency rows' prices asked in euros and US
    // dollars; a currency asked again only 6 seconds later; fiatChanged once
    // all answers are in, at once when a selection asks nothing; a device
    // switch drops the removed rows' prices in the chosen fiat only.
    void requestsAndSelection()
    {
        QVERIFY(settings->writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("EUR")));
        lib->setCurrentDevice(255);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        TSCurrencies currencies(lib.get(), settings.get(), devices.get());
        TSFiatCurrencies fiat(lib.get(), settings.get(), &currencies);
        currencies.setFiatCurrencies(&fiat);
        QAbstractItemModelTester currencyTester(&currencies, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester fiatTester(&fiat, QAbstractItemModelTester::FailureReportingMode::Fatal);
        const QDateTime start(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        QDateTime now = start;
        fiat.setClock([&now] { return now; });
        QSignalSpy changed(&fiat, &TSFiatCurrencies::fiatChanged);
        QSignalSpy refreshing(&fiat, &TSFiatCurrencies::refreshingFiatsChanged);
        QSignalSpy announced(&currencies, &QAbstractItemModel::dataChanged);
        // After the models' own connections: an answer counted here has
        // reached them.
        QueuedSpy answers(lib.get(), &TSLib::exchangeFiatValueFilled);
        QVERIFY(LibraryEnvironment::script(RateServiceScript()));

        lib->setCurrentDevice(first.id);
        QTRY_COMPARE_WITH_TIMEOUT(currencies.rowCount(), 2, kWait);
        QVERIFY(fiat.refreshingFiats());
        QCOMPARE(refreshing.count(), 1);
        QVERIFY(answers.wait(1, kWait));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<TSInfo::FiatTypeE>(), TSInfo::FT_Euro);
        QVERIFY(!fiat.refreshingFiats());
        QCOMPARE(refreshing.count(), 2);
        const auto requests = FiatRequests(1);
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(Body(requests[0]).value("toFiat").toString(), QStringLiteral("EUR,USD"));
        QCOMPARE(Body(requests[0]).value("fromCrypto").toString(), QStringLiteral("BTC,LTC"));
        QCOMPARE(fiat.cryptoFiatValue(TSInfo::WT_bitCoin, TSInfo::FT_Euro, Kind::FVT_Current), Amount(kBtcEur));
        QCOMPARE(fiat.cryptoFiatValue(TSInfo::WT_bitCoin, TSInfo::FT_USDollar, Kind::FVT_Min24h),
                 Amount(39000000000ull));
        QCOMPARE(fiat.cryptoFiatValue(TSInfo::WT_bitCoin, TSInfo::FT_USDollar, Kind::FVT_Max24h),
                 Amount(41000000000ull));
        QCOMPARE(fiat.cryptoFiatValue(TSInfo::WT_bitCoin, TSInfo::FT_SwissFranc, Kind::FVT_Current), TSAmount());
        QCOMPARE(fiat.cryptoFiatValue(TSInfo::WT_bitCoin, TSInfo::FT_Euro, static_cast<Kind>(3)), TSAmount());
        // The currency model re-announced its fiat values.
        QVERIFY(std::any_of(announced.begin(), announced.end(), [](const QVariantList& args) {
            return args.at(2).value<QList<int>>().contains(TSCurrencies::CurrentValueRole);
        }));
        QCOMPARE(currencies.currencyObject(TSInfo::WT_bitCoin)->currentValue(), Amount(kBtcEur));

        // Five seconds on: every price of the choice was asked a moment ago,
        // nothing is sent and nothing is on its way, so the choice shows at
        // once.
        now = start.addSecs(5);
        fiat.selectFiat(TSInfo::FT_Euro, true);
        QVERIFY(!fiat.refreshingFiats());
        QCOMPARE(changed.count(), 2);
        // Choosing the chosen one again without force does nothing.
        fiat.selectFiat(TSInfo::FT_Euro);
        QCOMPARE(changed.count(), 2);

        // Six seconds on: asked again; the change shows with the answer,
        // though the prices are the same.
        now = start.addSecs(6);
        fiat.selectFiat(TSInfo::FT_Euro, true);
        QVERIFY(fiat.refreshingFiats());
        QCOMPARE(changed.count(), 2);
        QVERIFY(answers.wait(2, kWait));
        QCOMPARE(changed.count(), 3);

        // Two answers outstanding: one fiatChanged, after the second.
        now = start.addSecs(20);
        fiat.selectFiat(TSInfo::FT_USDollar);
        fiat.selectFiat(TSInfo::FT_Euro);
        QVERIFY(fiat.refreshingFiats());
        QVERIFY(answers.wait(4, kWait));
        QCOMPARE(changed.count(), 4);
        QCOMPARE(changed.at(3).at(0).value<TSInfo::FiatTypeE>(), TSInfo::FT_Euro);
        QVERIFY(!fiat.refreshingFiats());

        // Another device: the removed rows lose their euro prices only, and
        // Bitcoin, asked a moment ago, is not asked again.
        lib->setCurrentDevice(second.id);
        QTRY_COMPARE_WITH_TIMEOUT(currencies.rowCount(), 1, kWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(fiat.cryptoFiatValue(TSInfo::WT_liteCoin, TSInfo::FT_Euro, Kind::FVT_Current), TSAmount());
        QCOMPARE(fiat.cryptoFiatValue(TSInfo::WT_liteCoin, TSInfo::FT_USDollar, Kind::FVT_Current), Amount(500000));
        QVERIFY(!fiat.refreshingFiats());
        // And back, later: the prices come again.
        now = start.addSecs(40);
        lib->setCurrentDevice(first.id);
        QTRY_COMPARE_WITH_TIMEOUT(currencies.rowCount(), 2, kWait);
        QVERIFY(answers.wait(5, kWait));
        QCOMPARE(fiat.cryptoFiatValue(TSInfo::WT_liteCoin, TSInfo::FT_Euro, Kind::FVT_Current), Amount(400000));
    }

    // Amounts to fiat amounts at the chosen fiat's price, the currency
    // rows' totals and market values following it, and fiat amounts as text.
    void conversions()
    {
        QVERIFY(settings->writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("EUR")));
        TSCurrencies currencies(lib.get(), settings.get(), devices.get());
        TSFiatCurrencies fiat(lib.get(), settings.get(), &currencies);
        currencies.setFiatCurrencies(&fiat);
        QAbstractItemModelTester currencyTester(&currencies, QAbstractItemModelTester::FailureReportingMode::Fatal);
        SmallWallets wallets;
        wallets.add(TSInfo::WT_bitCoin, QStringLiteral("bc1qfiat"), 200000000);
        currencies.setWallets(&wallets);
        QueuedSpy answers(lib.get(), &TSLib::exchangeFiatValueFilled);
        QueuedSpy market(lib.get(), &TSLib::exchangeCurrencyInfoFilled);
        lib->setCurrentDevice(first.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        currencies.onRefresh();
        QVERIFY(answers.wait(1, kWait));
        QVERIFY(market.wait(1, kWait));

        // One smallest unit of a coin worth less than a millionth per unit:
        // one millionth, never nothing.
        QCOMPARE(fiat.fiatValue(TSInfo::WT_liteCoin, Amount(1)), Amount(1));
        QCOMPARE(fiat.fiatValue(TSInfo::WT_liteCoin, Amount(0)), Amount(0));
        QCOMPARE(fiat.fiatValue(TSInfo::WT_bitCoin, Amount(100000000)), Amount(kBtcEur));
        QCOMPARE(fiat.fiatValue(TSInfo::WT_bitCoin, Amount(150000000)), Amount(kBtcEur + kBtcEur / 2));
        QCOMPARE(fiat.fiatValue(TSInfo::WT_bitCoin, TSAmount(uint256_t(100000000), TSAmount::BS_Partial)),
                 TSAmount(uint256_t(kBtcEur), TSAmount::BS_Partial));
        QCOMPARE(fiat.variantFiatValue(TSInfo::WT_bitCoin, Amount(100000000)).value<TSAmount>(), Amount(kBtcEur));
        // No price: no value.
        QCOMPARE(fiat.fiatValue(TSInfo::WT_dash, Amount(100000000)), TSAmount());

        // The rows' totals and market values at the chosen price, and at
        // the other's when the choice changes.
        const TSCurrencyDetails* bitcoin = currencies.currencyObject(TSInfo::WT_bitCoin);
        QCOMPARE(bitcoin->fiatFullAmount(), Amount(2 * kBtcEur));
        QCOMPARE(bitcoin->marketCap(), Amount(kBtcEur) * kBtcCirculating);
        QCOMPARE(bitcoin->dilutedValuation(), Amount(kBtcEur) * 21000000ull);
        QSignalSpy fullChanged(bitcoin, &TSCurrencyDetails::fiatFullAmountChanged);
        fiat.selectFiat(TSInfo::FT_USDollar);
        QTRY_COMPARE_WITH_TIMEOUT(bitcoin->fiatFullAmount(), Amount(2 * kBtcUsd), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!fiat.refreshingFiats(), kWait);
        QCOMPARE(fullChanged.count(), 1);
        QCOMPARE(bitcoin->marketCap(), Amount(kBtcUsd) * kBtcCirculating);
        QCOMPARE(currencies.data(currencies.index(currencies.findCurrency(TSInfo::WT_bitCoin), 0),
                                 TSCurrencies::FiatFullAmountRole)
                     .value<TSAmount>(),
                 Amount(2 * kBtcUsd));
        QCOMPARE(bitcoin->currentValue(), Amount(kBtcUsd));
        QCOMPARE(bitcoin->min24h(), Amount(39000000000ull));

        // A balance that comes after the prices: each worth says it changed,
        // and reads the new total when it does.
        QList<TSAmount> fullHeard;
        QList<TSAmount> availableHeard;
        QObject context;
        connect(bitcoin, &TSCurrencyDetails::fiatFullAmountChanged, &context,
                [&] { fullHeard << bitcoin->fiatFullAmount(); });
        connect(bitcoin, &TSCurrencyDetails::fiatAvailableAmountChanged, &context,
                [&] { availableHeard << bitcoin->fiatAvailableAmount(); });
        wallets.setFull(0, 300000000);
        wallets.announce(0, {WalletModelInterface::FullAmountRole});
        QCOMPARE(fullHeard, QList<TSAmount>{Amount(3 * kBtcUsd)});
        QCOMPARE(availableHeard, QList<TSAmount>{Amount(3 * kBtcUsd)});
        // The same balance again changes nothing.
        wallets.announce(0, {WalletModelInterface::FullAmountRole});
        QCOMPARE(fullHeard.size(), 1);
        QCOMPARE(availableHeard.size(), 1);

        // Text at the default locale (en_US for this run): cut, not rounded,
        // to the decimals asked.
        QCOMPARE(fiat.valueWithSymbol(TSInfo::FT_Euro, 1234.5), UsText(1234.5, QStringLiteral("€")));
        QCOMPARE(fiat.valueWithSymbol(12.0), UsText(12.0, QStringLiteral("$")));
        QCOMPARE(fiat.valueNAWithSymbolFromAmount(Amount(1234567), 2), UsText(1.23, QStringLiteral("$")));
        QCOMPARE(fiat.valueNAWithSymbolFromAmount(Amount(1239999), 2), UsText(1.23, QStringLiteral("$")));
        QCOMPARE(fiat.valueNAWithSymbolFromAmount(Amount(1239999), 0), UsText(1.0, QStringLiteral("$")));
        QCOMPARE(fiat.valueNAWithSymbolFromAmount(TSAmount(), 2), QStringLiteral("N/A"));
        QCOMPARE(fiat.valueNAWithSymbolFromAmount(TSAmount(uint256_t(5), TSAmount::BS_Partial), 2),
                 QStringLiteral("N/A"));
    }

    // Prices as the gateway hands them on, in the library's thousandths of
    // the fiat unit, kept and converted in millionths, the unit of every fiat
    // amount the interface shows. The local services' prices of the scene
    // fixture, with its balances.
    void libraryPrices_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qulonglong>("quoted");     // thousandths of a dollar per coin
        QTest::addColumn<qulonglong>("perCoin");    // millionths of a dollar per coin
        QTest::addColumn<qulonglong>("balance");    // the coin's smallest units
        QTest::addColumn<qulonglong>("worth");      // millionths of a dollar
        QTest::newRow("1.5 BTC at $60,000") << int(TSInfo::WT_bitCoin) << 60000000ull << 60000000000ull
                                            << 150000000ull << 90000000000ull;
        QTest::newRow("2.5 ETH at $3,000") << int(TSInfo::WT_ethereum) << 3000000ull << 3000000000ull
                                           << 2500000000000000000ull << 7500000000ull;
        // $4.9382712: the price is in millionths before the product, so the
        // worth is cut at the millionth, not at the thousandth.
        QTest::newRow("12.345678 ADA at $0.40") << int(TSInfo::WT_cardano) << 400ull << 400000ull << 12345678ull
                                                << 4938271ull;
        QTest::newRow("1 BTC at two thousandths of a dollar")
            << int(TSInfo::WT_bitCoin) << 2ull << 2000ull << 100000000ull << 2000ull;
    }

    void libraryPrices()
    {
        QFETCH(int, type);
        QFETCH(qulonglong, quoted);
        QFETCH(qulonglong, perCoin);
        QFETCH(qulonglong, balance);
        QFETCH(qulonglong, worth);
        QVERIFY(settings->writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("USD")));
        TSCurrencies currencies(lib.get(), settings.get(), devices.get());
        TSFiatCurrencies fiat(lib.get(), settings.get(), &currencies);
        const auto coin = static_cast<TSInfo::WalletTypeE>(type);
        // The 24-hour range from half the price to twice it.
        emit lib->exchangeFiatValueFilled(
            TSInfo::EC_NO_ERROR,
            {{{coin, TSInfo::FT_USDollar},
              TSInfo::CurrencyValuesS{uint256_t(quoted), uint256_t(quoted / 2), uint256_t(2 * quoted)}}});
        QCOMPARE(fiat.cryptoFiatValue(coin, TSInfo::FT_USDollar, Kind::FVT_Current), Amount(perCoin));
        QCOMPARE(fiat.cryptoFiatValue(coin, TSInfo::FT_USDollar, Kind::FVT_Min24h), Amount(perCoin / 2));
        QCOMPARE(fiat.cryptoFiatValue(coin, TSInfo::FT_USDollar, Kind::FVT_Max24h), Amount(2 * perCoin));
        QCOMPARE(fiat.fiatValue(coin, Amount(balance)), Amount(worth));
        // The same quote again is no news.
        QSignalSpy changed(&fiat, &TSFiatCurrencies::fiatChanged);
        emit lib->exchangeFiatValueFilled(
            TSInfo::EC_NO_ERROR,
            {{{coin, TSInfo::FT_USDollar},
              TSInfo::CurrencyValuesS{uint256_t(quoted), uint256_t(quoted / 2), uint256_t(2 * quoted)}}});
        QCOMPARE(changed.count(), 0);
    }

    // The timer asks again for every tracked currency, but only once a
    // device's currencies are tracked; an answer with the same prices shows
    // nothing new. After a failed answer the next good network report asks
    // again. A change of language renames every row.
    void timerRetryAndLanguage()
    {
        QVERIFY(settings->writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("EUR")));
        lib->setCurrentDevice(first.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        TSCurrencies currencies(lib.get(), settings.get(), devices.get());
        TSFiatCurrencies fiat(lib.get(), settings.get(), &currencies);
        currencies.setFiatCurrencies(&fiat);
        const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
        QDateTime now = start;
        fiat.setClock([&now] { return now; });
        QSignalSpy changed(&fiat, &TSFiatCurrencies::fiatChanged);
        QSignalSpy refreshing(&fiat, &TSFiatCurrencies::refreshingFiatsChanged);
        QueuedSpy answers(lib.get(), &TSLib::exchangeFiatValueFilled);

        // Nothing tracked yet: the timer sends nothing.
        QVERIFY(QMetaObject::invokeMethod(&fiat, "fiatAutoUpdate"));
        QVERIFY(!fiat.refreshingFiats());
        QCOMPARE(refreshing.count(), 0);

        currencies.onRefresh();
        QVERIFY(answers.wait(1, kWait));
        QCOMPARE(changed.count(), 1);

        // The timer: asked again, the same prices, nothing to show.
        QVERIFY(QMetaObject::invokeMethod(&fiat, "fiatAutoUpdate"));
        QVERIFY(fiat.refreshingFiats());
        QVERIFY(answers.wait(2, kWait));
        QVERIFY(!fiat.refreshingFiats());
        QCOMPARE(changed.count(), 1);

        // A failed answer (handed over as the gateway would: the library
        // answers these currencies from its own copy for two minutes) keeps
        // the prices; nothing was pending, so nothing is counted below it.
        refreshing.clear();
        emit lib->exchangeFiatValueFilled(TSInfo::EC_SERVICE_NOT_AVAILABLE, {});
        QVERIFY(!fiat.refreshingFiats());
        QCOMPARE(refreshing.count(), 0);
        QCOMPARE(fiat.cryptoFiatValue(TSInfo::WT_bitCoin, TSInfo::FT_Euro, Kind::FVT_Current),
                 Amount(kBtcEur));
        // The network is back: asked again (past the spacing), and the
        // change shows with the answer.
        now = start.addSecs(30);
        emit lib->networkStatus(TSInfo::NS_OK);
        QVERIFY(fiat.refreshingFiats());
        // The spy counts the failed answer too.
        QVERIFY(answers.wait(4, kWait));
        QCOMPARE(changed.count(), 2);
        // Once answered, a good report asks nothing more.
        now = start.addSecs(60);
        emit lib->networkStatus(TSInfo::NS_OK);
        QVERIFY(!fiat.refreshingFiats());

        QSignalSpy renamed(&fiat, &QAbstractItemModel::dataChanged);
        QVERIFY(settings->writeSetting(QStringLiteral("AppSettings.selectedLanguage"), QStringLiteral("de")));
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(renamed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(renamed.at(0).at(1).toModelIndex().row(), 17);
        QCOMPARE(renamed.at(0).at(2).value<QList<int>>(), QList<int>{258});
    }

    // A price service that fails every request: one price request at a
    // time, and none at once after a failure. What the timer, a new choice
    // of fiat currency and the tracking ask meanwhile waits for the request
    // on its way; its failure is told as the price service's (not as a
    // success, which started the prices again at once, nor under the first
    // currency asked); a good report of another service asks once more, and
    // the timer's next round once more.
    void oneRequestAtATimeWhileThePricesFail()
    {
        // Fiat currencies whose prices the library holds from no test
        // before: every request goes to the service.
        QVERIFY(settings->writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("GBP")));
        lib->setCurrentDevice(first.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        TSCurrencies currencies(lib.get(), settings.get(), devices.get());
        TSFiatCurrencies fiat(lib.get(), settings.get(), &currencies);
        currencies.setFiatCurrencies(&fiat);
        const QDateTime start(QDate(2026, 3, 3), QTime(9, 0), Qt::UTC);
        QDateTime now = start;
        fiat.setClock([&now] { return now; });
        QVERIFY(LibraryEnvironment::script(FailingPricesScript(300)));
        QueuedSpy answers(lib.get(), &TSLib::exchangeFiatValueFilled);
        QueuedSpy reports(lib.get(), &TSLib::networkStatus);
        const auto settle = [&](qsizetype answered) {
            return answers.wait(answered, kWait) && apptest::NoWorkerLeft(*lib)
                   && QTest::qWaitFor([&] { return !fiat.refreshingFiats(); }, kWait);
        };

        currencies.onRefresh();
        QVERIFY(fiat.refreshingFiats());
        now = start.addSecs(30);
        QVERIFY(QMetaObject::invokeMethod(&fiat, "fiatAutoUpdate"));
        fiat.selectFiat(TSInfo::FT_Yen);
        QVERIFY(QMetaObject::invokeMethod(&fiat, "fiatAutoUpdate"));
        QVERIFY(settle(1));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
        // The currency model's own requests report too: the prices' report
        // is the one under the price service.
        const auto priceReports = [&reports] {
            QList<QVariantList> found;
            for (const QVariantList& report : std::as_const(reports.calls))
                if (report.at(3).value<TSInfo::WalletTypeE>() == TSLib::kPriceServiceType)
                    found.append(report);
            return found;
        };
        QCOMPARE(priceReports().size(), 1);
        QCOMPARE(priceReports().at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(priceReports().at(0).at(1).value<TSInfo::ErrorCodeE>(), TSInfo::EC_SECURED_TRANSMISSION_NOT_SUPPORTED);

        // Another service answers: asked once more, in the new choice.
        now = start.addSecs(60);
        emit lib->networkStatus(TSInfo::NS_OK);
        QVERIFY(fiat.refreshingFiats());
        emit lib->networkStatus(TSInfo::NS_OK);
        QVERIFY(settle(2));
        QCOMPARE(answers.count(), 2);
        const std::vector<wstest::LoggedRequest> asked = FiatRequests(1);
        QVERIFY(!asked.empty());
        QVERIFY(Body(asked.back()).value(QStringLiteral("toFiat")).toString().startsWith(QStringLiteral("JPY")));
        // Failed again: good news of others asks nothing before the timer.
        now = start.addSecs(90);
        emit lib->networkStatus(TSInfo::NS_OK);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QVERIFY(!fiat.refreshingFiats());
        QVERIFY(QMetaObject::invokeMethod(&fiat, "fiatAutoUpdate"));
        QVERIFY(settle(3));
        QCOMPARE(answers.count(), 3);
        QCOMPARE(priceReports().size(), 3);
        QVERIFY(LibraryEnvironment::script(RateServiceScript()));
    }

    // The names follow the catalogue installed when the language has
    // changed, whatever the store said before: the preferences store the
    // choice first, and a name made then would keep the language before.
    void namesInTheLanguageInstalled()
    {
        class Names : public QTranslator {
        public:
            QString translate(const char* context, const char* source, const char*, int) const override
            {
                return QLatin1String(context) == QLatin1String("TSFiatCurrencies")
                           ? QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">")
                           : QString();
            }
            bool isEmpty() const override { return false; }
        };
        TSCurrencies currencies(lib.get(), settings.get(), devices.get());
        TSFiatCurrencies fiat(lib.get(), settings.get(), &currencies);
        QVERIFY(settings->writeSetting(QStringLiteral("AppSettings.selectedLanguage"), QStringLiteral("other")));
        QCOMPARE(fiat.dataFromRow(1, QStringLiteral("name")).toString(), QStringLiteral("US dollar"));

        Names names;
        QCoreApplication::installTranslator(&names);
        QSignalSpy renamed(&fiat, &QAbstractItemModel::dataChanged);
        fiat.retranslate();
        QCoreApplication::removeTranslator(&names);
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(renamed.at(0).at(2).value<QList<int>>(), QList<int>{258});
        QCOMPARE(fiat.dataFromRow(0, QStringLiteral("name")).toString(), QStringLiteral("<Euro>"));
        QCOMPARE(fiat.dataFromRow(17, QStringLiteral("name")).toString(), QStringLiteral("<New Zealand dollar>"));
    }

    // The clock set back a day: the prices asked "later" are asked again at
    // once, not a day on.
    void clockSetBack()
    {
        QVERIFY(settings->writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("EUR")));
        lib->setCurrentDevice(255);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        TSCurrencies currencies(lib.get(), settings.get(), devices.get());
        TSFiatCurrencies fiat(lib.get(), settings.get(), &currencies);
        currencies.setFiatCurrencies(&fiat);
        const QDateTime start(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        QDateTime now = start;
        fiat.setClock([&now] { return now; });
        QueuedSpy answers(lib.get(), &TSLib::exchangeFiatValueFilled);
        QVERIFY(LibraryEnvironment::script(RateServiceScript()));
        lib->setCurrentDevice(first.id);
        QTRY_COMPARE_WITH_TIMEOUT(currencies.rowCount(), 2, kWait);
        QVERIFY(answers.wait(1, kWait));
        QVERIFY(!fiat.refreshingFiats());

        now = start.addDays(-1);
        fiat.selectFiat(TSInfo::FT_Euro, true);
        QVERIFY(fiat.refreshingFiats());
        QVERIFY(answers.wait(2, kWait));
        // Stamped anew on the clock as it stands: spaced from there.
        now = now.addSecs(5);
        fiat.selectFiat(TSInfo::FT_Euro, true);
        QVERIFY(!fiat.refreshingFiats());
    }

private:
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    Plugged first;
    Plugged second;

};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSFiatCurrencies>(argc, argv, QLocale(QLocale::English, QLocale::UnitedStates));
}
#include "tst_tsfiatcurrencies.moc"
