// The currency rows' web-service data against the real library with a
// simulated device and the local HTTPS server playing the node service:
// market figures and price histories per fiat currency (announced only on a
// change), fee ranges shared by a chain and its tokens, each chain's
// information (account minimums, extra values, chain ids), the fee timer,
// and a row's history following the fiat currency chosen.

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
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
#include "shared/tools/TSTools.h"

using apptest::LibraryEnvironment;
using apptest::Plug;
using apptest::Plugged;
using Types = QList<TSInfo::WalletTypeE>;

namespace {

constexpr int kWait = 90000;
constexpr const char* kFeesPath = "/api-live/rates/feeRecommendation";
constexpr const char* kInfoPath = "/api-live/rates/CryptoInfoBatch";

// The market roles in the order they are announced.
const QList<int> kMarketRoles = {273, 274, 275, 276, 277, 278, 279, 280, 281, 283, 284, 285, 286, 287, 288, 289, 282};

// Raw JSON texts are kept from moc, whose tokenizer does not read raw strings.
#ifndef Q_MOC_RUN
std::string Route(const std::string& method, const std::string& path, const std::string& reply)
{
    return R"({"method":")" + method + R"(","path":")" + path + R"(","replies":[)" + reply + "]}";
}

bool Script(const std::vector<std::string>& routes)
{
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return LibraryEnvironment::script(R"({"routes":[)" + joined + R"(],"default":{"status":404,"body":"no route"}})");
}

// The node service's envelope around `body`.
std::string NodeReply(const std::string& body)
{
    return R"({"status":200,"json":{"errorCode":null,"responseBody":)" + body + "}}";
}

// The rate service's prices with market figures and histories (no envelope).
std::vector<std::string> RateRoutes()
{
    const std::string history =
        R"("history":{"day":[{"fiatMilUnits":2400,"updated":1699990000000},)"
        R"({"fiatMilUnits":2500,"updated":1700000000000}],"week":[{"fiatMilUnits":2300,"updated":1699400000000}],)"
        R"("month":[{"fiatMilUnits":2000,"updated":1697400000000}],"year":[]})";
    const std::string prices =
        R"([{"from":"BTC","to":[{"toFiat":"USD","fiatMilUnits":2500,)" + history
        + R"(},{"toFiat":"EUR","fiatMilUnits":2300,"history":{"day":[{"fiatMilUnits":2300,)"
          R"("updated":1700000000000}],"week":[],"month":[],"year":[]}}],)"
          R"("changes":{"milPercent1h":-120,"milPercent24h":1500,"milPercent7d":2,"milPercent30d":3,)"
          R"("milPercentBtc24h":0},"extraInfo":{"milTradingVol24h":5000,"totalSupply":21000000,)"
          R"("circulatingSupply":19000000,"milBtcValue":1000}}])";
    return {Route("GET", "/api-live/rates/SupportedCrypto", R"({"json":{"currencies":["btc","eth"]}})"),
            Route("GET", "/api-live/rates/SupportedFiat", R"({"json":{"currencies":["usd","eur"]}})"),
            Route("POST", "/api-live/rates/CryptoFiatValueBatch", R"({"json":)" + prices + "}")};
}

// The rate service's supported currencies, then Ether alone in Swiss francs,
// and Bitcoin alone when Bitcoin and Ether are asked in pounds.
std::vector<std::string> LeftOutRoutes()
{
    const auto quote = [](const char* ticker, const char* fiat, int change24h) {
        return std::string(R"({"from":")") + ticker + R"(","to":[{"toFiat":")" + fiat
               + R"(","fiatMilUnits":2500,"history":{"day":[{"fiatMilUnits":2500,"updated":1700000000000}],)"
                 R"("week":[],"month":[],"year":[]}}],"changes":{"milPercent1h":10,"milPercent24h":)"
               + std::to_string(change24h) + R"(,"milPercent7d":30,"milPercent30d":40,"milPercentBtc24h":50},)"
                 R"("extraInfo":{"milTradingVol24h":6000,"totalSupply":120000000,"circulatingSupply":110000000,)"
                 R"("milBtcValue":50}})";
    };
    std::vector<std::string> routes = RateRoutes();
    routes.pop_back();  // its prices: Bitcoin's in dollars and euros
    const std::string path = "/api-live/rates/CryptoFiatValueBatch";
    routes.push_back(R"({"method":"POST","path":")" + path + R"(","bodyContains":"CHF","replies":[{"json":[)"
                     + quote("ETH", "CHF", 2500) + "]}]}");
    routes.push_back(R"({"method":"POST","path":")" + path + R"(","bodyContains":"GBP","replies":[{"json":[)"
                     + quote("BTC", "GBP", -700) + "]}]}");
    return routes;
}
#endif

std::vector<wstest::LoggedRequest> RequestsTo(const std::string& path, size_t atLeastInLog)
{
    std::vector<wstest::LoggedRequest> found;
    for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(atLeastInLog, 5000))
        if (request.path == path)
            found.push_back(request);
    return found;
}

// Waits for the service to have been asked at `path` since the last script.
std::vector<wstest::LoggedRequest> AskedAt(const std::string& path)
{
    std::vector<wstest::LoggedRequest> found;
    (void)QTest::qWaitFor([&] {
        found = RequestsTo(path, 0);
        return !found.empty();
    }, kWait);
    return found;
}

QStringList Cryptos(const wstest::LoggedRequest& request)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(request.body))
        .object()
        .value("crypto")
        .toString()
        .split(QLatin1Char(','));
}

// The announcements of one model: first row, last row, roles.
struct Announcements {
    explicit Announcements(QAbstractItemModel* model)
    {
        connection = QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                                      [this](const QModelIndex& a, const QModelIndex& b, const QList<int>& roles) {
                                          seen.append({a.row(), b.row(), roles});
                                      });
    }
    ~Announcements() { QObject::disconnect(connection); }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;
    struct One {
        int first;
        int last;
        QList<int> roles;
    };
    QList<int> rowsWith(int role) const
    {
        QList<int> rows;
        for (const One& one : seen)
            if (one.roles.contains(role))
                for (int row = one.first; row <= one.last; ++row)
                    rows.append(row);
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    QList<One> seen;
    QMetaObject::Connection connection;
};

TSInfo::walletTypeWithAddressS Id(TSInfo::WalletTypeE type)
{
    return TSInfo::walletTypeWithAddressS{type, QString(), QString()};
}

unsigned long long Low64(const QVariant& amount)
{
    return amount.value<TSAmount>().value().lower().lower();
}

}  // namespace

class TestTSCurrenciesMarket : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        device = Plug("TS-market-A", R"(["BitCoin1","Ethereum","Bnb____1","BnbBsc_1","Cardano1","Solana_1",)"
                                     R"("Polygon1","Velas__1","Huobi__1","Fantom_1","Cronos_1","Avalan_1"])");
        QVERIFY(device.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(device.id).size(), 12, kWait);
        QVERIFY(Script({}));
        lib->setCurrentDevice(device.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    void cleanup() { QVERIFY(apptest::NoWorkerLeft(*lib)); }

    void cleanupTestCase()
    {
        apptest::StopSession(lib, settings, devices);
    }

    // The fee timer's interval from the setting in minutes, at least one.
    void feeTimerInterval()
    {
        {
            TSCurrencies model(lib.get(), settings.get(), devices.get());
            QCOMPARE(model.feeUpdateIntervalMs(), 300000);
        }
        for (const int minutes : {0, 1}) {
            QVERIFY(settings->writeSetting(QStringLiteral("programSettings.feeUpdateInterval"), minutes));
            TSCurrencies model(lib.get(), settings.get(), devices.get());
            QCOMPARE(model.feeUpdateIntervalMs(), 60000);
        }
        QVERIFY(settings->writeSetting(QStringLiteral("programSettings.feeUpdateInterval"), 5));
    }

    // Market figures and histories: the rate service's figures come in
    // thousandths (of a percent, of a coin, of a bitcoin, of the fiat unit);
    // a history point in milliseconds and thousandths becomes a chart point
    // in seconds and units; the same
    // figures again announce nothing; a fiat currency's changed series
    // announce the market roles once.
    void marketData()
    {
        TSCurrencies model(lib.get(), settings.get(), devices.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        refreshQuietly(model);
        QVERIFY(Script(RateRoutes()));
        QueuedSpy market(lib.get(), &TSLib::exchangeCurrencyInfoFilled);
        Announcements announced(&model);
        const int bitcoin = model.findCurrency(TSInfo::WT_bitCoin);
        const TSCurrencyDetails* d = model.currencyObject(TSInfo::WT_bitCoin);

        lib->ExchangeFiatValue({Id(TSInfo::WT_bitCoin)}, {TSInfo::FT_USDollar});
        QVERIFY(market.wait(1, kWait));
        QCOMPARE(announced.seen.size(), 1);
        QCOMPARE(announced.seen.at(0).first, bitcoin);
        QCOMPARE(announced.seen.at(0).last, bitcoin);
        QCOMPARE(announced.seen.at(0).roles, kMarketRoles);
        const TSCurrencyDetails::historyS usd = d->history().value(TSInfo::FT_USDollar);
        QCOMPARE(usd.day, (QList<QPointF>{QPointF(1699990000.0, 2.4), QPointF(1700000000.0, 2.5)}));
        QCOMPARE(usd.day.last().x(), 1700000000.0);
        QCOMPARE(usd.day.last().y(), 2.5);
        QCOMPARE(usd.week, QList<QPointF>{QPointF(1699400000.0, 2.3)});
        QCOMPARE(usd.month, QList<QPointF>{QPointF(1697400000.0, 2.0)});
        QVERIFY(usd.year.isEmpty());
        QVERIFY(!d->history().contains(TSInfo::FT_Euro));
        QCOMPARE(d->changePercent1h(), -0.12);
        QCOMPARE(d->changePercent24h(), 1.5);
        QCOMPARE(d->changePercent7d(), 0.002);
        QCOMPARE(d->circulatingSupply(), 19000000ull);
        QCOMPARE(d->btcValue(), 1.0);

        // The same figures (the library's own copy, within its window).
        lib->ExchangeFiatValue({Id(TSInfo::WT_bitCoin)}, {TSInfo::FT_USDollar});
        QVERIFY(market.wait(2, kWait));
        QCOMPARE(announced.seen.size(), 1);

        // Another fiat currency's series: the same figures, a new history.
        lib->ExchangeFiatValue({Id(TSInfo::WT_bitCoin)}, {TSInfo::FT_Euro});
        QVERIFY(market.wait(3, kWait));
        QCOMPARE(announced.seen.size(), 2);
        QCOMPARE(announced.seen.at(1).roles, kMarketRoles);
        QCOMPARE(d->history().value(TSInfo::FT_Euro).day, QList<QPointF>{QPointF(1700000000.0, 2.3)});
        QCOMPARE(d->history().value(TSInfo::FT_USDollar).day, usd.day);

        // Only the weekly series of one fiat currency changes (the library
        // keeps its answers for two minutes, so this one is handed to the
        // model as the gateway would): all four of its lists are replaced,
        // the other fiat's kept, the market roles announced once.
        cryptoFiatDetailS record;
        record.milPercent1h = -120;
        record.milPercent24h = 1500;
        record.milPercent7d = 2;
        record.milPercent30d = 3;
        record.milPercentBtc24h = 0;
        record.milTradingVol24h = 5000;
        record.totalSupply = 21000000;
        record.circulatingSupply = 19000000;
        record.milBtcValue = 1000;
        fiatValueDetailS values;
        values.fiatMilUnits = 2500;
        values.day = {{2400, 1699990000000}, {2500, 1700000000000}};
        values.week = {{2300, 1699400000000}, {2350, 1699500000000}};
        values.month = {{2000, 1697400000000}};
        record.fiatValues[FT_USDollar] = values;
        QHash<TSInfo::walletTypeWithAddressS, cryptoFiatDetailS> data{{Id(TSInfo::WT_bitCoin), record}};
        // A currency without a row is passed over.
        data.insert(Id(TSInfo::WT_liteCoin), record);
        emit lib->exchangeCurrencyInfoFilled(TSInfo::EC_NO_ERROR, data);
        QCOMPARE(announced.seen.size(), 3);
        QCOMPARE(announced.seen.at(2).first, bitcoin);
        QCOMPARE(announced.seen.at(2).roles, kMarketRoles);
        QCOMPARE(d->history().value(TSInfo::FT_USDollar).week,
                 (QList<QPointF>{QPointF(1699400000.0, 2.3), QPointF(1699500000.0, 2.35)}));
        QCOMPARE(d->history().value(TSInfo::FT_USDollar).day, usd.day);
        QCOMPARE(d->history().value(TSInfo::FT_Euro).day, QList<QPointF>{QPointF(1700000000.0, 2.3)});
        // Once more: nothing new.
        emit lib->exchangeCurrencyInfoFilled(TSInfo::EC_NO_ERROR, data);
        QCOMPARE(announced.seen.size(), 3);
        // A failed answer changes nothing.
        data[Id(TSInfo::WT_bitCoin)].milPercent1h = 7;
        emit lib->exchangeCurrencyInfoFilled(TSInfo::EC_SERVICE_NOT_AVAILABLE, data);
        QCOMPARE(announced.seen.size(), 3);
        QCOMPARE(d->changePercent1h(), -0.12);

        // Figures beyond what millionths can hold are unknown, not wrapped.
        data[Id(TSInfo::WT_bitCoin)].milPercent1h = -120;
        data[Id(TSInfo::WT_bitCoin)].milPercent7d = std::numeric_limits<int64_t>::min();
        data[Id(TSInfo::WT_bitCoin)].milPercent30d = std::numeric_limits<int64_t>::max() / 1000 + 1;
        data[Id(TSInfo::WT_bitCoin)].milBtcValue = std::numeric_limits<uint64_t>::max();
        emit lib->exchangeCurrencyInfoFilled(TSInfo::EC_NO_ERROR, data);
        QCOMPARE(announced.seen.size(), 4);
        QCOMPARE(d->changePercent1h(), -0.12);
        QCOMPARE(d->changePercent7d(), 0.0);
        QCOMPARE(d->changePercent30d(), 0.0);
        QVERIFY(std::isnan(d->btcValue()));
    }

    // A price reply that leaves a currency out (here the second, asked in
    // pounds with Bitcoin and answered for Bitcoin alone) changes nothing of
    // it: its changes, supplies and histories stay, and its row is not
    // announced; the currency it answers for takes its figures.
    void replyLeavingACurrencyOut()
    {
        TSCurrencies model(lib.get(), settings.get(), devices.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        refreshQuietly(model);
        const std::string path = "/api-live/rates/CryptoFiatValueBatch";
        const std::vector<std::string> routes = LeftOutRoutes();
        QVERIFY(Script(routes));
        QueuedSpy market(lib.get(), &TSLib::exchangeCurrencyInfoFilled);
        const TSCurrencyDetails* ether = model.currencyObject(TSInfo::WT_ethereum);
        const TSCurrencyDetails* bitcoin = model.currencyObject(TSInfo::WT_bitCoin);
        QVERIFY(ether != nullptr && bitcoin != nullptr);

        lib->ExchangeFiatValue({Id(TSInfo::WT_ethereum)}, {TSInfo::FT_SwissFranc});
        QVERIFY(market.wait(1, kWait));
        QCOMPARE(ether->changePercent24h(), 2.5);

        Announcements announced(&model);
        lib->ExchangeFiatValue({Id(TSInfo::WT_bitCoin), Id(TSInfo::WT_ethereum)}, {TSInfo::FT_BritishPound});
        QVERIFY(market.wait(2, kWait));
        QCOMPARE(RequestsTo(path, 2).size(), size_t(2));
        QCOMPARE(bitcoin->changePercent24h(), -0.7);
        QCOMPARE(announced.rowsWith(274), QList<int>{model.findCurrency(TSInfo::WT_bitCoin)});
        QCOMPARE(ether->changePercent24h(), 2.5);
        QCOMPARE(ether->changePercent1h(), 0.01);
        QCOMPARE(ether->changePercentBtc24h(), 0.05);
        QCOMPARE(ether->circulatingSupply(), 110000000ull);
        QCOMPARE(ether->history().value(TSInfo::FT_SwissFranc).day, QList<QPointF>{QPointF(1700000000.0, 2.5)});
    }

    // A chain's fee range is its tokens' too; the same range again is no
    // change, but the signal follows every reply, a failed one with no
    // wallet types.
    void feeReplies()
    {
        TSCurrencies model(lib.get(), settings.get(), devices.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        refreshQuietly(model);
        QVERIFY(Script({Route("POST", kFeesPath,
                              NodeReply(R"([{"tag":"ETH","fees":{"min":"1000000000","avg":"2000000000",)"
                                        R"("max":"5000000000"}}])"))}));
        QSignalSpy filled(&model, &TSCurrencies::minMaxFeesFilled);
        Announcements announced(&model);
        lib->MinMaxFees({TSInfo::WT_ethereum});
        QTRY_COMPARE_WITH_TIMEOUT(filled.count(), 1, kWait);
        QCOMPARE(filled.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(filled.at(0).at(1).toList(), QVariantList{QVariant::fromValue(TSInfo::WT_ethereum)});
        const QList<int> ethereumRows = model.allOfParentType(TSInfo::WT_ethereum);
        QCOMPARE(ethereumRows.size(), 10);
        QCOMPARE(announced.rowsWith(TSCurrencies::MinFeeRole), ethereumRows);
        for (const One& one : announced.seen)
            QCOMPARE(one.roles, (QList<int>{292, 293, 294}));
        for (const int row : ethereumRows) {
            QCOMPARE(model.data(model.index(row, 0), 292).value<TSAmount>(), TSAmount(1000000000ull));
            QCOMPARE(model.data(model.index(row, 0), 293).value<TSAmount>(), TSAmount(2000000000ull));
            QCOMPARE(model.data(model.index(row, 0), 294).value<TSAmount>(), TSAmount(5000000000ull));
        }
        QCOMPARE(model.currencyObject(TSInfo::WT_bitCoin)->maxFee(), 0ull);

        announced.seen.clear();
        lib->MinMaxFees({TSInfo::WT_ethereum});
        QTRY_COMPARE_WITH_TIMEOUT(filled.count(), 2, kWait);
        QVERIFY(announced.seen.isEmpty());

        QVERIFY(Script({Route("POST", kFeesPath, R"({"status":200,"body":"<html>maintenance</html>"})")}));
        lib->MinMaxFees({TSInfo::WT_ethereum});
        QTRY_COMPARE_WITH_TIMEOUT(filled.count(), 3, kWait);
        QVERIFY(filled.at(2).at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR);
        QVERIFY(filled.at(2).at(1).toList().isEmpty());
        QVERIFY(announced.seen.isEmpty());
        QCOMPARE(model.currencyObject(TSInfo::WT_ethereum)->avgFee(), 2000000000ull);
    }

    // Each chain's information: Solana's account minimum is not its
    // tokens', a token has no minimum send amount of its own, Cardano's
    // deposits go to the extra values, the BNB Beacon Chain's relay fee is
    // its fixed one whatever the record says; a chain with its information
    // is not asked for it again by the fee timer.
    void informationReplies()
    {
        TSCurrencies model(lib.get(), settings.get(), devices.get());
        // A Solana token, as a user would add one.
        TSCurrencyDetails::currencyInfo token;
        token.name = QStringLiteral("Wrapped SOL");
        token.shortName = QStringLiteral("WSOL");
        token.fontTicker = QStringLiteral("wsol");
        token.currencyAddress = QStringLiteral("So11111111111111111111111111111111111111112");
        token.multiplier = TSTools::DecimalPlacesToMultiplier(9);
        token.customType = TSInfo::CCT_Spl;
        token.group = TSInfo::WG_Token;
        const TSInfo::WalletTypeE tokenType =
            model.createNewTypeOf({TSInfo::WT_solana, TSInfo::CCT_Spl, QString()});
        model.currencyTable_.insert(tokenType, token);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        refreshQuietly(model);
        QVERIFY(model.findCurrency(tokenType) >= 0);

        // Before the information: the fee timer asks it for the chains that
        // need it.
        QVERIFY(Script({}));
        QSignalSpy refreshed(&model, &TSCurrencies::currencyInfoRefreshed);
        QVERIFY(QMetaObject::invokeMethod(&model, "onFeeUpdaterTimeout"));
        std::vector<wstest::LoggedRequest> asked = AskedAt(kInfoPath);
        QCOMPARE(asked.size(), size_t(1));
        QVERIFY(Cryptos(asked[0]).contains(QStringLiteral("SOL")));
        QVERIFY(Cryptos(asked[0]).contains(QStringLiteral("ADA")));
        QVERIFY(!Cryptos(asked[0]).contains(QStringLiteral("BNB")));
        QVERIFY(Cryptos(AskedAt(kFeesPath).at(0)).contains(QStringLiteral("BNB")));
        QTRY_VERIFY_WITH_TIMEOUT(refreshed.count() >= 1, kWait);

        QVERIFY(Script({Route(
            "POST", kInfoPath,
            NodeReply(R"([{"currency":"SOL","minAccountBalance":"890880","minSendAmount":1,"networkId":"solana-main"},)"
                      R"({"currency":"BNB","minAccountBalance":"0","accountCreationFee":"7"},)"
                      R"({"currency":"ADA","keyDeposit":2000000,"poolDeposit":500000000,"minPoolCost":170000000,)"
                      R"("curEpoch":450,"baseFee":"44"}])"))}));
        refreshed.clear();
        Announcements announced(&model);
        lib->CurrencyExtraInfo({TSInfo::WT_solana, TSInfo::WT_bnb, TSInfo::WT_cardano}, false);
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 1, kWait);
        QCOMPARE(refreshed.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(refreshed.at(0).at(1).toList().size(), 3);

        const TSCurrencyDetails* solana = model.currencyObject(TSInfo::WT_solana);
        const TSCurrencyDetails* wrapped = model.currencyObject(tokenType);
        QCOMPARE(solana->minAccountBalance(), 890880ull);
        QCOMPARE(solana->minSendAmount(), 1ull);
        QCOMPARE(solana->networkId(), QStringLiteral("solana-main"));
        QVERIFY(solana->hasCurrencyInfo());
        QCOMPARE(wrapped->minAccountBalance(), 0ull);
        QCOMPARE(wrapped->minSendAmount(), 0ull);
        QVERIFY(wrapped->hasCurrencyInfo());

        const TSCurrencyDetails* beacon = model.currencyObject(TSInfo::WT_bnb);
        QCOMPARE(Low64(beacon->extraInfo().value("transferRelayFee")), 400000ull);
        QCOMPARE(beacon->extraInfo().value("transferRelayFee").value<TSAmount>().state(), TSAmount::BS_Normal);
        QCOMPARE(beacon->accountCreationFee(), 7ull);

        const TSCurrencyDetails* cardano = model.currencyObject(TSInfo::WT_cardano);
        const QVariantMap extra = cardano->extraInfo();
        QCOMPARE(extra.value("keyDeposit").value<TSAmount>(), TSAmount(2000000ull));
        QCOMPARE(extra.value("poolDeposit").toULongLong(), 500000000ull);
        QCOMPARE(extra.value("minPoolCost").toULongLong(), 170000000ull);
        QCOMPARE(extra.value("curEpoch").toULongLong(), 450ull);
        QCOMPARE(cardano->baseFee(), 44ull);

        // Every changed row once, for every role any of them changed.
        QList<int> rows = {model.findCurrency(TSInfo::WT_solana), model.findCurrency(tokenType),
                           model.findCurrency(TSInfo::WT_bnb), model.findCurrency(TSInfo::WT_cardano)};
        std::sort(rows.begin(), rows.end());
        QCOMPARE(announced.rowsWith(TSCurrencies::ExtraInfoRole), rows);
        QCOMPARE(announced.seen.at(0).roles, (QList<int>{295, 296, 297, 298, 309, 310}));

        // The next tick asks information only of those still without it.
        QVERIFY(Script({}));
        QVERIFY(QMetaObject::invokeMethod(&model, "onFeeUpdaterTimeout"));
        asked = AskedAt(kInfoPath);
        QCOMPARE(asked.size(), size_t(1));
        QVERIFY(Cryptos(asked[0]).contains(QStringLiteral("BTC")));
        QVERIFY(!Cryptos(asked[0]).contains(QStringLiteral("SOL")));
        QVERIFY(!Cryptos(asked[0]).contains(QStringLiteral("ADA")));
        QTRY_VERIFY_WITH_TIMEOUT(refreshed.count() >= 2, kWait);
    }

    // The EVM rows are named by the chain ids the chains publish, also when
    // the record's own text is empty, and found by them.
    void evmChainIds()
    {
        TSCurrencies model(lib.get(), settings.get(), devices.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        refreshQuietly(model);
        struct Chain {
            TSInfo::WalletTypeE type;
            qint64 chainId;
        };
        // From each chain's own documentation (and chainlist.org).
        const QList<Chain> chains = {
            {TSInfo::WT_ethereum, 1},   {TSInfo::WT_bsc, 56},     {TSInfo::WT_polygon, 137},
            {TSInfo::WT_velas, 106},    {TSInfo::WT_huobi, 128},  {TSInfo::WT_fantom, 250},
            {TSInfo::WT_cronos, 25},    {TSInfo::WT_avalanche, 43114},
        };
        Types types;
        for (const Chain& chain : chains)
            types.append(chain.type);
        QSignalSpy refreshed(&model, &TSCurrencies::currencyInfoRefreshed);
        lib->CurrencyExtraInfo(types, true);
        QTRY_VERIFY_WITH_TIMEOUT(refreshed.count() >= 1, kWait);
        for (const Chain& chain : chains) {
            QCOMPARE(model.currencyObject(chain.type)->networkId(), QString::number(chain.chainId));
            QCOMPARE(model.chainId(chain.type), chain.chainId);
            QCOMPARE(model.typeFromEthChainId(chain.chainId), chain.type);
        }
        // The tokens share their chain's id.
        QCOMPARE(model.currencyObject(static_cast<TSInfo::WalletTypeE>(0x23000004))->networkId(),
                 QStringLiteral("1"));
        QCOMPARE(model.typeFromEthChainId(2), static_cast<TSInfo::WalletTypeE>(-1));
    }

    // A currency's history lists are those of the fiat currency chosen:
    // none without a record for it, that fiat's after switching to one.
    void detailsHistoryFollowsFiat()
    {
        TSCurrencies model(lib.get(), settings.get(), devices.get());
        TSFiatCurrencies fiat(lib.get(), settings.get(), &model);
        model.setFiatCurrencies(&fiat);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QVERIFY(Script(RateRoutes()));
        QueuedSpy market(lib.get(), &TSLib::exchangeCurrencyInfoFilled);
        model.onRefresh();
        QVERIFY(market.wait(1, kWait));
        lib->ExchangeFiatValue({Id(TSInfo::WT_bitCoin)}, {TSInfo::FT_Euro});
        QVERIFY(market.wait(2, kWait));
        QTRY_VERIFY_WITH_TIMEOUT(!fiat.refreshingFiats(), kWait);
        const TSCurrencyDetails* d = model.currencyObject(TSInfo::WT_bitCoin);
        QVERIFY(d->history().contains(TSInfo::FT_Euro));

        fiat.selectFiat(TSInfo::FT_Yen);
        QVERIFY(d->historyDay().isEmpty());
        QVERIFY(d->historyWeek().isEmpty());
        QVERIFY(d->historyMonth().isEmpty());
        QVERIFY(d->historyYear().isEmpty());
        QVERIFY(!d->lastUpdate().isValid());

        fiat.selectFiat(TSInfo::FT_Euro);
        QCOMPARE(d->historyDay(), QList<QPointF>{QPointF(1700000000.0, 2.3)});
        QCOMPARE(d->historyDay(), d->history().value(TSInfo::FT_Euro).day);
        QCOMPARE(d->lastUpdate(), QDateTime::fromSecsSinceEpoch(1700000000));

        // A new history of the chosen fiat reaches a view bound to the
        // object itself; another fiat's does not concern it.
        QSignalSpy dayChanged(d, &TSCurrencyDetails::historyDayChanged);
        cryptoFiatDetailS record;
        record.milPercent1h = -120;
        record.milPercent24h = 1500;
        record.milPercent7d = 2;
        record.milPercent30d = 3;
        record.milTradingVol24h = 5000;
        record.totalSupply = 21000000;
        record.circulatingSupply = 19000000;
        record.milBtcValue = 1000;
        fiatValueDetailS values;
        values.day = {{2300, 1700000000000}, {2310, 1700000600000}};
        record.fiatValues[FT_USDollar] = values;
        emit lib->exchangeCurrencyInfoFilled(TSInfo::EC_NO_ERROR, {{Id(TSInfo::WT_bitCoin), record}});
        QCOMPARE(dayChanged.count(), 0);
        record.fiatValues[FT_Euro] = values;
        emit lib->exchangeCurrencyInfoFilled(TSInfo::EC_NO_ERROR, {{Id(TSInfo::WT_bitCoin), record}});
        QCOMPARE(dayChanged.count(), 1);
        QCOMPARE(d->historyDay().size(), 2);
        QCOMPARE(d->lastUpdate(), QDateTime::fromSecsSinceEpoch(1700000600));
        QTRY_VERIFY_WITH_TIMEOUT(!fiat.refreshingFiats(), kWait);
    }

private:
    using One = Announcements::One;

    // Rebuilds the rows and waits for the answers to the requests every
    // rebuild sends (fees, and information of which Bitcoin's always goes
    // to the service), here all refused, so that no late answer meets the
    // test's own.
    void refreshQuietly(TSCurrencies& model)
    {
        QVERIFY(Script({}));
        QSignalSpy fees(&model, &TSCurrencies::minMaxFeesFilled);
        QSignalSpy information(&model, &TSCurrencies::currencyInfoRefreshed);
        model.onRefresh();
        QTRY_VERIFY_WITH_TIMEOUT(fees.count() >= 1 && std::any_of(information.begin(), information.end(),
                                                                  [](const QVariantList& args) {
                                                                      return args.at(0).value<TSInfo::ErrorCodeE>()
                                                                             != TSInfo::EC_NO_ERROR;
                                                                  }),
                                 kWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    Plugged device;
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSCurrenciesMarket>(argc, argv, QLocale(QLocale::English, QLocale::UnitedStates));
}
#include "tst_tscurrencies_market.moc"
