// What the currency model asks of the node service for its rows and what it
// makes of the answers, against the real library with a simulated device
// and the local HTTPS server as the node service: exchange and buy offers
// merged into each currency's offer model, the stake pools and delegated
// representatives of a staking currency, and token searches with the
// missing-token list they build. Offers priced in fiat money come as
// recorded replies, since the service is asked for them in the fiat model's
// currencies.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/core/tests/TokenTestReplies.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDelegatedReps.h"
#include "app/models/TSDevices.h"
#include "app/models/TSExchangeData.h"
#include "app/models/TSFiatCurrencies.h"
#include "app/models/TSStakePools.h"
#include "app/models/WalletModelInterface.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/SimDeviceFacts.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;
using apptest::SimDeviceFacts;
using Identity = TSInfo::walletTypeWithAddressS;
using Identities = QList<Identity>;

namespace {

constexpr int kWait = 90000;
constexpr const char* kDetailsPath = "/api-live/blockChain/exchange/getExchangeDetails";
constexpr const char* kPoolsPath = "/api-live/rates/StakePoolInfo";
constexpr const char* kDrepsPath = "/api-live/rates/DrepInfo";
constexpr const char* kSearchPath = "/api-live/blockChain/token/search";

constexpr auto kEur = static_cast<TSInfo::WalletTypeE>(0x1FE0000);
constexpr auto kUsd = static_cast<TSInfo::WalletTypeE>(0x1FE0001);
constexpr auto kGbp = static_cast<TSInfo::WalletTypeE>(0x1FE0010);
// The built-in "0X" token of Ethereum.
constexpr auto kZrx = static_cast<TSInfo::WalletTypeE>(0x23000002);
const QString kZrxAddress = QStringLiteral("e41d2489571d322189246dafa5ebde1f4699f498");

Identity Id(TSInfo::WalletTypeE type, const QString& address = QString())
{
    return Identity{type, address, QString()};
}

// Raw JSON texts are kept from moc, whose tokenizer does not read raw strings.
#ifndef Q_MOC_RUN
std::string Envelope(const std::string& body) { return R"({"errorCode":null,"responseBody":)" + body + "}"; }
std::string Json(const std::string& json) { return R"({"json":)" + json + "}"; }

std::string Route(const std::string& path, const std::string& replies)
{
    return R"({"method":"POST","path":")" + path + R"(","replies":[)" + replies + "]}";
}

bool Script(const std::vector<std::string>& routes)
{
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return LibraryEnvironment::script(R"({"routes":[)" + joined + "]}");
}

std::string Conversion(const std::string& to, const std::string& toAmount, const std::string& signature)
{
    return R"({"fromCurrency":"btc","toCurrency":")" + to + R"(","toAmount":")" + toAmount
           + R"(","minAmountFrom":"50000","maxAmountFrom":"2000000000","signatureType":")" + signature
           + R"(","txType":0})";
}

// Bitcoin into Ethereum and Litecoin through Changelly, which the device
// signs for; the same through ChangeNOW, which it does not; and a currency
// the program does not know.
std::string SellOffers()
{
    return R"({"exchangeDetails":[{"exchangeId":"CHANGE01","exchangeName":"Changelly","supportedConversions":[)"
           + Conversion("eth", "1520000000000000000", "CHANGE01") + ","
           + Conversion("ltc", "300000000", "CHANGE01") + "," + Conversion("zzzunknown", "1", "CHANGE01")
           + R"(]},{"exchangeId":"CHGNOW01","exchangeName":"ChangeNow","supportedConversions":[)"
           + Conversion("eth", "1510000000000000000", "CHGNOW01") + "]}]}";
}

std::string Pool(const std::string& id)
{
    return R"({"currency":"ADA","details":{"id":")" + id + R"(","name":"Pool )" + id
           + R"(","description":"d","ticker":"TSR","hash":"h-)" + id
           + R"(","fixedCost":"340000000","margin":2500,"pledge":"100","retirement":null,)"
             R"("activeStake":"123456789012","saturationLevel":87000}})";
}

std::string Reps()
{
    return R"([{"currency":"ADA","details":[{"id":"drep1one","hash":"0a0b","isScript":0,"active":1,"deposit":5,)"
           R"("amount":7,"paymentAddress":"p","givenName":"One","objectives":"","motivations":"",)"
           R"("qualifications":"","imageUrl":null}]}])";
}

std::string Delayed(const std::string& json, int delayMs)
{
    return R"({"json":)" + json + R"(,"delayMs":)" + std::to_string(delayMs) + "}";
}

// Found tokens as the node service lists them: Dai (not a currency of the
// model), the built-in "0X" token with its address in upper case, a token
// with neither name nor ticker, and Tether.
// Dai and "0X" can be moved to Ethereum, the BNB Beacon Chain and Polygon.
std::string FoundTokens()
{
    return tokentest::Node(
        R"([{"contractAddress":"ETH~ERC20~0x6B175474E89094C44Da98b954EedeAC495271d0F","name":"Dai",)"
        R"("shortName":"DAI","decimals":18,"isDeprecated":false,"supported":true,)"
        R"("canTransferTo":["ETH","BNB"],"type":1},)"
        R"({"contractAddress":"ETH~ERC20~0xE41D2489571D322189246DAFA5EBDE1F4699F498","name":"0X","shortName":"ZRX",)"
        R"("decimals":18,"supported":true,"canTransferTo":["ETH","BNB","MATIC"],"type":1},)"
        R"({"contractAddress":"ETH~ERC20~0x1111111111111111111111111111111111111111","name":"","shortName":"",)"
        R"("decimals":6,"supported":true,"type":1},)"
        R"({"contractAddress":"ETH~ERC20~0xdAC17F958D2ee523a2206206994597C13D831ec7","name":"Tether USD",)"
        R"("shortName":"USDT","decimals":6,"supported":false,"type":1}])");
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

// A wallet model of the shape the currency model reads.
class SmallWallets : public QStandardItemModel, public WalletModelInterface {
public:
    void add(TSInfo::WalletTypeE type, const QString& address)
    {
        auto* item = new QStandardItem;
        item->setData(static_cast<int>(type), WalletTypeRole);
        item->setData(address, DisplayNameRole);
        item->setData(address, PublicAddressRole);
        item->setData(false, HiddenRole);
        appendRow(item);
    }
    std::pair<TSAmount, TSAmount> TotalAmountOfType(TSInfo::WalletTypeE, quint64) const override { return {}; }
    bool typeExists(TSInfo::WalletTypeE) const override { return false; }
    void addWalletsOfTypesEx(QList<TSInfo::WalletTypeE>) override {}
    void removeWalletsOfTypes(QList<TSInfo::WalletTypeE>) override {}
};

// The fiat model's answers: euros or US dollars selected, the euro, the US
// dollar and the pound listed, Bitcoin's prices known, Ethereum's not.
struct Fiat {
    TSInfo::FiatTypeE selected = TSInfo::FT_Euro;
    TSCurrencies::FiatLookup lookup()
    {
        TSCurrencies::FiatLookup l;
        l.selected = [this] { return selected; };
        l.listed = [](TSInfo::FiatTypeE f) { return f == TSInfo::FT_Euro || f == TSInfo::FT_USDollar; };
        l.code = [](TSInfo::FiatTypeE f) {
            return f == TSInfo::FT_Euro ? QStringLiteral("EUR") : QStringLiteral("USD");
        };
        l.price = [](TSInfo::WalletTypeE type, TSInfo::FiatTypeE f) {
            if (type != TSInfo::WT_bitCoin)
                return TSAmount(uint256_t(0));
            return TSAmount(uint256_t(f == TSInfo::FT_Euro ? 75000u : 81250u));
        };
        return l;
    }
};

// One request as the gateway echoed it in its answer: sources and targets.
struct Asked {
    Identities from;
    Identities to;
    bool operator<(const Asked& other) const { return from.first().type < other.from.first().type; }
};

template <class Spy>
QList<Asked> Answered(const Spy& filled)
{
    QList<Asked> asked;
    for (qsizetype i = 0; i < filled.count(); ++i) {
        const QVariantList& call = filled.at(i);
        asked.append({call.at(1).value<Identities>(), call.at(2).value<Identities>()});
    }
    std::sort(asked.begin(), asked.end());
    return asked;
}

TSInfo::fullExchangeDetailsS BuyOffer(TSInfo::WalletTypeE fiat, TSInfo::WalletTypeE bought, const QString& exchange,
                                      quint64 toAmount, TSInfo::ExchangeSigTypeE sig = TSInfo::EST_changelly)
{
    TSInfo::fullExchangeDetailsS offer;
    offer.from = Id(fiat);
    offer.to = Id(bought);
    offer.toAmount = uint256_t(toAmount);
    offer.minAmountFrom = uint256_t(20u);
    offer.maxAmountFrom = uint256_t(5000u);
    offer.exchangeId = exchange;
    offer.exchangeName = exchange;
    offer.offerType = TSInfo::EOT_Floating;
    offer.exchangeSigType = sig;
    return offer;
}

struct OfferRow {
    TSInfo::WalletTypeE to;
    QString toName;
    quint64 value;
    int direction;
    int fiat;
};

QList<OfferRow> Rows(const TSExchangeData* model)
{
    QList<OfferRow> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex at = model->index(row, 0);
        rows.append({static_cast<TSInfo::WalletTypeE>(model->data(at, TSExchangeData::ToTypeRole).toLongLong()),
                     model->data(at, TSExchangeData::ToNameRole).toString(),
                     model->data(at, TSExchangeData::ValueRole).value<TSAmount>().value().lower().lower(),
                     model->data(at, TSExchangeData::DirectionRole).toInt(),
                     model->data(at, TSExchangeData::FiatTypeRole).toInt()});
    }
    return rows;
}

}  // namespace


class TestTSCurrenciesServices : public QObject {
    Q_OBJECT

    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::shared_ptr<SimDeviceFacts> facts = std::make_shared<SimDeviceFacts>();
    std::shared_ptr<SimDeviceFacts> plainFacts = std::make_shared<SimDeviceFacts>();
    std::shared_ptr<sim::SimDevice> device;
    std::shared_ptr<sim::SimDevice> plainDevice;
    uchar id = 0;
    uchar plainId = 0;

    uchar plug(const std::shared_ptr<SimDeviceFacts>& with, const std::string& uniqueId, const std::string& types,
               std::shared_ptr<sim::SimDevice>* out)
    {
        with->uniqueId.assign(uniqueId.begin(), uniqueId.end());
        with->name = uniqueId;
        return LibraryEnvironment::plugDevice(
            [&](sim::SimDevice& d) {
                SimDeviceFacts::Script(d, with);
                d.SetReply(0x05, sim::SimReply::Ok(R"({"walletTypes":)" + types + "}"));
            },
            out);
    }

    // A model over the staking device's rows; the staking requests of its
    // refresh are answered at once by the scripted routes.
    std::unique_ptr<TSCurrencies> rowsOf(uchar deviceId)
    {
        if (lib->currentDevice() != deviceId) {
            lib->setCurrentDevice(deviceId);
            QTest::qWait(0);
        }
        auto model = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        model->onRefresh();
        return model;
    }

    // Waits until every staking answer of the model's refresh is in.
    static bool Settled(const TSCurrencies& model)
    {
        return QTest::qWaitFor([&] { return !model.refreshingStakePools(); }, kWait);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        id = plug(facts, "TS-services-A", R"(["BitCoin1","Ethereum","LiteCoi1","Cardano1","Bnb____1"])", &device);
        plainId = plug(plainFacts, "TS-services-B", R"(["BitCoin1","LiteCoi1"])", &plainDevice);
        QVERIFY(id != 0 && plainId != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(id).size(), 5, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(plainId).size(), 2, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!devices->exchangeSignatureTypes(id).empty(), kWait);
    }

    void cleanup() { QVERIFY(apptest::NoWorkerLeft(*lib)); }

    void cleanupTestCase()
    {
        apptest::StopSession(lib, settings, devices);
    }

    // The service's exchange offers: those the device signs for become
    // rows of the source's offer model, named after their target's row;
    // those of other exchanges and of unknown currencies are left out. The
    // library keeps the pairs it was answered for, so this runs before any
    // other test asks for Bitcoin's offers.
    void sellOffers()
    {
        QVERIFY(Script({Route(kDetailsPath, Json(Envelope(SellOffers())))}));
        const auto model = rowsOf(id);
        QVERIFY(Settled(*model));
        const int btc = model->findCurrency(TSInfo::WT_bitCoin);
        TSExchangeData* offers = model->currencyObject(TSInfo::WT_bitCoin)->exchangeData();
        QAbstractItemModelTester tester(offers, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QueuedSpy filled(lib.get(), &TSLib::exchangeDetailsFilled);
        model->getExchangeDetails(btc, {Id(TSInfo::WT_ethereum), Id(TSInfo::WT_liteCoin)});
        QVERIFY(filled.wait());
        QTRY_VERIFY_WITH_TIMEOUT(!model->refreshingExchangeDetails(), kWait);
        const QList<OfferRow> rows = Rows(offers);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].to, TSInfo::WT_ethereum);
        QCOMPARE(rows[0].toName, QStringLiteral("Ethereum"));
        QCOMPARE(rows[0].direction, int(TSInfo::ED_Sell));
        QCOMPARE(rows[0].fiat, int(TSInfo::FT_unknown));
        QVERIFY(offers->data(offers->index(0, 0), TSExchangeData::ValueRole).value<TSAmount>()
                == TSAmount(uint256_t(std::string("1520000000000000000"))));
        QCOMPARE(rows[1].to, TSInfo::WT_liteCoin);
        QCOMPARE(rows[1].toName, QStringLiteral("Litecoin"));
        QVERIFY(!offers->refreshing());
        QVERIFY(!offers->errorFetching());
        QVERIFY(offers->canExchange());

        // A firm offer of one exchange belongs to the transaction model:
        // nothing changes, not even the count of requests.
        QSignalSpy refreshing(model.get(), &TSCurrencies::refreshingExchangeDetailsChanged);
        TSInfo::fullExchangeDetailsS firm;
        firm.from = Id(TSInfo::WT_bitCoin);
        firm.to = Id(TSInfo::WT_liteCoin);
        firm.toAmount = uint256_t(1u);
        firm.exchangeId = QStringLiteral("CHANGE01");
        firm.exchangeSigType = TSInfo::EST_changelly;
        emit lib->exchangeDetailsFilled(TSInfo::EC_NO_ERROR, {Id(TSInfo::WT_bitCoin)}, {Id(TSInfo::WT_liteCoin)},
                                        TSAmount(), QStringLiteral("CHANGE01"), true, {firm});
        QCOMPARE(Rows(offers).size(), 2);
        QCOMPARE(refreshing.count(), 0);
        QVERIFY(!model->refreshingExchangeDetails());

        // A pair no longer offered leaves every row's offers.
        model->removeFromExchangePairs(Id(TSInfo::WT_ethereum));
        QCOMPARE(Rows(offers).size(), 1);
        QCOMPARE(Rows(offers)[0].to, TSInfo::WT_liteCoin);
    }

    // Selecting Bitcoin asks for its exchanges into every other enabled
    // currency and for the offers to buy it in euros and US dollars; its own
    // identity alone as the target asks only for the buy offers; with US
    // dollars selected the buy request names them alone. The refreshing flag
    // rises at the first request and falls at the last answer only.
    void requestComposition()
    {
        QVERIFY(Script({Route(kDetailsPath, Json(Envelope(R"({"exchangeDetails":[]})")))}));
        const auto model = rowsOf(id);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QVERIFY(Settled(*model));
        Fiat fiat;
        model->setFiatLookup(fiat.lookup());
        QSignalSpy refreshing(model.get(), &TSCurrencies::refreshingExchangeDetailsChanged);
        const int btc = model->findCurrency(TSInfo::WT_bitCoin);
        TSExchangeData* offers = model->currencyObject(TSInfo::WT_bitCoin)->exchangeData();

        {
            QueuedSpy filled(lib.get(), &TSLib::exchangeDetailsFilled);
            model->selectCurrency(TSInfo::WT_bitCoin);
            QVERIFY(model->refreshingExchangeDetails());
            QVERIFY(offers->refreshing());
            QCOMPARE(refreshing.count(), 1);
            QVERIFY(filled.wait(2));
            QTRY_VERIFY_WITH_TIMEOUT(!model->refreshingExchangeDetails(), kWait);
            QCOMPARE(refreshing.count(), 2);
            const QList<Asked> asked = Answered(filled);
            QCOMPARE(asked.size(), 2);
            // The enabled rows other than Bitcoin, in row order (the tokens
            // are not enabled).
            Identities others;
            for (int row = 0; row < model->rowCount(); ++row) {
                const auto type = static_cast<TSInfo::WalletTypeE>(
                    model->data(model->index(row, 0), TSCurrencies::TypeRole).toUInt());
                const TSCurrencyDetails* d = model->currencyObject(type);
                if (row != btc && d->isEnabled())
                    others.append(Identity{d->type(), d->currencyAddress(), d->networkId()});
            }
            QCOMPARE(others.size(), 4);
            QCOMPARE(asked[0].from, Identities{Id(TSInfo::WT_bitCoin)});
            QCOMPARE(asked[0].to, others);
            QCOMPARE(asked[1].from, (Identities{Id(kEur), Id(kUsd)}));
            QCOMPARE(asked[1].to, Identities{Id(TSInfo::WT_bitCoin)});
            QVERIFY(!offers->refreshing());
        }
        {
            QueuedSpy filled(lib.get(), &TSLib::exchangeDetailsFilled);
            model->getExchangeDetails(btc, {Id(TSInfo::WT_bitCoin)});
            QVERIFY(filled.wait(1));
            QVERIFY(apptest::NoWorkerLeft(*lib));
            QCOMPARE(filled.count(), 1);
            QCOMPARE(filled.at(0).at(1).value<Identities>(), (Identities{Id(kEur), Id(kUsd)}));
        }
        {
            fiat.selected = TSInfo::FT_USDollar;
            QueuedSpy filled(lib.get(), &TSLib::exchangeDetailsFilled);
            model->getExchangeDetails(btc, {Id(TSInfo::WT_ethereum)});
            QVERIFY(filled.wait(2));
            const QList<Asked> asked = Answered(filled);
            QCOMPARE(asked[0].from, Identities{Id(TSInfo::WT_bitCoin)});
            QCOMPARE(asked[0].to, Identities{Id(TSInfo::WT_ethereum)});
            QCOMPARE(asked[1].from, Identities{Id(kUsd)});
        }
        QTRY_VERIFY_WITH_TIMEOUT(!model->refreshingExchangeDetails(), kWait);
        QCOMPARE(refreshing.count(), 6);
        // Nothing is asked outside the rows or without targets.
        QSignalSpy none(model.get(), &TSCurrencies::refreshingExchangeDetailsChanged);
        model->getExchangeDetails(model->rowCount(), {Id(TSInfo::WT_ethereum)});
        model->getExchangeDetails(btc, {});
        QCOMPARE(none.count(), 0);
    }

    // Offers to buy with fiat money, as the service answers a buy request:
    // one exchange's offer in euros and in US dollars leaves the euro one,
    // whichever comes first; an offer in US dollars alone is converted into
    // euros by the ratio of the bought currency's prices, or 0 when its
    // price is unknown; fiat money the fiat model does not list and
    // exchanges the device does not sign for are left out.
    void buyOffers_data()
    {
        QTest::addColumn<int>("bought");
        QTest::addColumn<QList<TSInfo::fullExchangeDetailsS>>("reply");
        QTest::addColumn<QList<quint64>>("values");
        QTest::addColumn<QList<int>>("fiats");

        const auto btc = TSInfo::WT_bitCoin;
        const auto eth = TSInfo::WT_ethereum;
        const QString ex = QStringLiteral("CHANGE01");
        const QString other = QStringLiteral("CHANGE02");
        const int eur = TSInfo::FT_Euro;
        const int usd = TSInfo::FT_USDollar;
        QTest::newRow("euro then dollar")
            << int(btc) << QList{BuyOffer(kEur, btc, ex, 1000), BuyOffer(kUsd, btc, ex, 1100)}
                                          << QList<quint64>{1000} << QList<int>{eur};
        QTest::newRow("dollar then euro")
            << int(btc) << QList{BuyOffer(kUsd, btc, ex, 1100), BuyOffer(kEur, btc, ex, 1000)}
                                          << QList<quint64>{1000} << QList<int>{eur};
        // 1,000,000 × 81,250 ÷ 75,000.
        QTest::newRow("dollar alone") << int(btc) << QList{BuyOffer(kUsd, btc, ex, 1000000)} << QList<quint64>{1083333}
                                      << QList<int>{usd};
        QTest::newRow("two exchanges")
            << int(btc) << QList{BuyOffer(kUsd, btc, ex, 1000000), BuyOffer(kEur, btc, other, 5)}
                                       << QList<quint64>{1083333, 5} << QList<int>{usd, eur};
        QTest::newRow("price unknown") << int(eth) << QList{BuyOffer(kUsd, eth, ex, 1000000)} << QList<quint64>{0}
                                       << QList<int>{usd};
        QTest::newRow("fiat not listed") << int(btc) << QList{BuyOffer(kGbp, btc, ex, 1000)} << QList<quint64>{}
                                         << QList<int>{};
        QTest::newRow("exchange not signed for")
            << int(btc) << QList{BuyOffer(kEur, btc, ex, 1000, TSInfo::EST_changeNow)} << QList<quint64>{}
            << QList<int>{};
    }

    void buyOffers()
    {
        QFETCH(int, bought);
        QFETCH(QList<TSInfo::fullExchangeDetailsS>, reply);
        QFETCH(QList<quint64>, values);
        QFETCH(QList<int>, fiats);
        const auto model = rowsOf(id);
        QVERIFY(Settled(*model));
        Fiat fiat;
        model->setFiatLookup(fiat.lookup());
        const auto type = static_cast<TSInfo::WalletTypeE>(bought);
        TSExchangeData* offers = model->currencyObject(type)->exchangeData();
        QAbstractItemModelTester tester(offers, QAbstractItemModelTester::FailureReportingMode::Fatal);
        emit lib->exchangeDetailsFilled(TSInfo::EC_NO_ERROR, {Id(kEur), Id(kUsd)}, {Id(type)}, TSAmount(), QString(),
                                        false, reply);
        const QList<OfferRow> rows = Rows(offers);
        QCOMPARE(rows.size(), values.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].value, values[i]);
            QCOMPARE(rows[i].to, static_cast<TSInfo::WalletTypeE>(0x1FE0000 | fiats[i]));
            QCOMPARE(rows[i].toName, fiats[i] == TSInfo::FT_Euro ? QStringLiteral("EUR") : QStringLiteral("USD"));
            QCOMPARE(rows[i].direction, int(TSInfo::ED_Buy));
            QCOMPARE(rows[i].fiat, fiats[i]);
        }
    }

    // With the fiat model attached and no lookup set, the buy offers take
    // its listed fiat money, codes and prices: a US-dollar offer is shown in
    // the chosen euros by the ratio of Bitcoin's two prices there, a pound
    // offer (listed there, unlike in the lookup above) is kept, and a
    // price it lacks converts to 0.
    void buyOffersWithTheFiatModel()
    {
        QVERIFY(settings->writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("EUR")));
        const auto model = rowsOf(id);
        QVERIFY(Settled(*model));
        TSFiatCurrencies fiat(lib.get(), settings.get(), model.get());
        model->setFiatCurrencies(&fiat);
        QCOMPARE(fiat.fiatCurrency(), TSInfo::FT_Euro);
        const auto price = [](TSInfo::FiatTypeE f, unsigned value) {
            return std::pair{std::pair{TSInfo::WT_bitCoin, f}, TSInfo::CurrencyValuesS{uint256_t(value), {}, {}}};
        };
        // €75 and $81.25 as the library quotes them, in thousandths.
        emit lib->exchangeFiatValueFilled(TSInfo::EC_NO_ERROR,
                                          {price(TSInfo::FT_Euro, 75000u), price(TSInfo::FT_USDollar, 81250u)});
        QCOMPARE(fiat.cryptoFiatValue(TSInfo::WT_bitCoin, TSInfo::FT_USDollar, TSFiatCurrencies::FVT_Current),
                 TSAmount(uint256_t(81250000u)));

        const QString ex = QStringLiteral("CHANGE01");
        const auto offersOf = [&](TSInfo::WalletTypeE bought, const QList<TSInfo::fullExchangeDetailsS>& reply) {
            TSExchangeData* offers = model->currencyObject(bought)->exchangeData();
            emit lib->exchangeDetailsFilled(TSInfo::EC_NO_ERROR, {Id(kEur), Id(kUsd)}, {Id(bought)}, TSAmount(),
                                            QString(), false, reply);
            return Rows(offers);
        };
        const QString other = QStringLiteral("CHANGE02");
        const QList<OfferRow> btcRows = offersOf(TSInfo::WT_bitCoin, {BuyOffer(kUsd, TSInfo::WT_bitCoin, ex, 1000000),
                                                                      BuyOffer(kGbp, TSInfo::WT_bitCoin, other, 1000)});
        QCOMPARE(btcRows.size(), 2);
        // 1,000,000 × 81,250 ÷ 75,000.
        QCOMPARE(btcRows[0].value, quint64(1083333));
        QCOMPARE(btcRows[0].toName, QStringLiteral("USD"));
        QCOMPARE(btcRows[0].fiat, int(TSInfo::FT_USDollar));
        QCOMPARE(btcRows[0].direction, int(TSInfo::ED_Buy));
        // No pound price of Bitcoin.
        QCOMPARE(btcRows[1].value, quint64(0));
        QCOMPARE(btcRows[1].toName, QStringLiteral("GBP"));
        QCOMPARE(btcRows[1].fiat, int(TSInfo::FT_BritishPound));

        const QList<OfferRow> ethRows =
            offersOf(TSInfo::WT_ethereum, {BuyOffer(kUsd, TSInfo::WT_ethereum, ex, 1000000)});
        QCOMPARE(ethRows.size(), 1);
        QCOMPARE(ethRows[0].value, quint64(0));
        model->setFiatCurrencies(nullptr);
        settings->removeSetting(QStringLiteral("AppSettings.Fiat"));
    }

    // An empty answer ends the wait of the currency it is about: the source
    // of an exchange request, the bought currency of a buy request.
    void emptyAnswers()
    {
        const auto model = rowsOf(id);
        QVERIFY(Settled(*model));
        TSExchangeData* btc = model->currencyObject(TSInfo::WT_bitCoin)->exchangeData();
        TSExchangeData* eth = model->currencyObject(TSInfo::WT_ethereum)->exchangeData();
        for (TSExchangeData* offers : {btc, eth}) {
            offers->updateRefreshing(true);
            offers->setError(true);
        }
        emit lib->exchangeDetailsFilled(TSInfo::EC_NO_ERROR, {Id(TSInfo::WT_bitCoin)}, {Id(TSInfo::WT_ethereum)},
                                        TSAmount(), QString(), false, {});
        QVERIFY(!btc->refreshing() && !btc->errorFetching());
        QVERIFY(eth->refreshing() && eth->errorFetching());
        emit lib->exchangeDetailsFilled(TSInfo::EC_NO_ERROR, {Id(kEur), Id(kUsd)}, {Id(TSInfo::WT_ethereum)},
                                        TSAmount(), QString(), false, {});
        QVERIFY(!eth->refreshing() && !eth->errorFetching());
    }

    // One refresh of a device with Cardano asks once for its pools and once
    // for its representatives; `refreshingStakePools` rises once and falls
    // once whichever answer comes first. The pools give their ids by hash.
    void stakingReplies_data()
    {
        QTest::addColumn<int>("poolDelay");
        QTest::addColumn<int>("repDelay");
        QTest::newRow("pools first") << 0 << 400;
        QTest::newRow("representatives first") << 400 << 0;
    }

    void stakingReplies()
    {
        QFETCH(int, poolDelay);
        QFETCH(int, repDelay);
        const std::string twoPools = Envelope("[" + Pool("pool1a") + "," + Pool("pool1b") + "]");
        QVERIFY(Script({Route(kPoolsPath, Delayed(twoPools, poolDelay)),
                        Route(kDrepsPath, Delayed(Envelope(Reps()), repDelay))}));
        lib->setCurrentDevice(id);
        QTest::qWait(0);
        TSCurrencies model(lib.get(), settings.get(), devices.get());
        QSignalSpy refreshing(&model, &TSCurrencies::refreshingStakePoolsChanged);
        QSignalSpy pools(&model, &TSCurrencies::stakePoolsFilled);
        QStringList order;
        connect(&model, &TSCurrencies::stakePoolsFilled, &model, [&] { order.append(QStringLiteral("pools")); });
        connect(lib.get(), &TSLib::dRepInfoFilled, &model, [&] { order.append(QStringLiteral("representatives")); });
        model.onRefresh();
        QVERIFY(model.refreshingStakePools());
        QCOMPARE(refreshing.count(), 1);
        QVERIFY(Settled(model));
        QCOMPARE(refreshing.count(), 2);
        // The library signals from its own thread, so the model's slot and
        // this test's each get their own queued call: the model may have
        // settled on the last answer before the test's call for it ran.
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, kWait);
        QCOMPARE(order.first(), poolDelay < repDelay ? QStringLiteral("pools") : QStringLiteral("representatives"));
        QCOMPARE(RequestsTo(kPoolsPath, 2).size(), size_t(1));
        QCOMPARE(RequestsTo(kDrepsPath, 2).size(), size_t(1));

        QCOMPARE(pools.count(), 1);
        QCOMPARE(pools.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(pools.at(0).at(1).value<TSInfo::WalletTypeE>(), TSInfo::WT_cardano);
        const TSCurrencyDetails* ada = model.currencyObject(TSInfo::WT_cardano);
        QCOMPARE(ada->stakePoolData()->rowCount(), 2);
        QCOMPARE(ada->delegatedRepData()->rowCount(), 1);
        QCOMPARE(model.poolIdFromHash(TSInfo::WT_cardano, QStringLiteral("h-pool1b")), QStringLiteral("pool1b"));
        QCOMPARE(model.poolIdFromHash(TSInfo::WT_cardano, QStringLiteral("h-none")), QString());
        QCOMPARE(model.poolIdFromHash(TSInfo::WT_cardano, QString()), QString());
        QCOMPARE(model.poolIdFromHash(TSInfo::WT_bitCoin, QStringLiteral("h-pool1b")), QString());
    }

    // A failed pool answer is reported with its status and leaves the pool
    // list as it was; a device without a staking currency asks nothing.
    void stakingFailureAndNoStaking()
    {
        QVERIFY(Script({Route(kPoolsPath, R"({"status":500,"body":"down"})"),
                        Route(kDrepsPath, Json(Envelope(Reps())))}));
        {
            const auto model = rowsOf(id);
            QSignalSpy pools(model.get(), &TSCurrencies::stakePoolsFilled);
            QVERIFY(Settled(*model));
            QCOMPARE(pools.count(), 1);
            QVERIFY(pools.at(0).at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR);
            QCOMPARE(model->currencyObject(TSInfo::WT_cardano)->stakePoolData()->rowCount(), 0);
            QCOMPARE(model->currencyObject(TSInfo::WT_cardano)->delegatedRepData()->rowCount(), 1);
        }
        QVERIFY(Script({Route(kPoolsPath, Json(Envelope("[" + Pool("pool1a") + "]")))}));
        const auto plain = rowsOf(plainId);
        QVERIFY(plain->rowCount() > 0);
        QVERIFY(!plain->refreshingStakePools());
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(RequestsTo(kPoolsPath, 0).size(), size_t(0));
        QCOMPARE(RequestsTo(kDrepsPath, 0).size(), size_t(0));
    }

    // Two detections started back to back: the second empties the lists,
    // the results of both fill them, and the missing list is announced once,
    // after the last result. A token found twice is listed once; a token
    // that is a currency of the model in any letter case, or that has
    // neither name nor ticker, is not missing. Transfer targets are stored
    // on the token's row, never on the BNB Beacon Chain nor on a chain
    // without a row.
    void missingTokens()
    {
        QVERIFY(Script({Route(kSearchPath, FoundTokens())}));
        const auto model = rowsOf(id);
        QVERIFY(Settled(*model));
        SmallWallets wallets;
        wallets.add(TSInfo::WT_ethereum, QStringLiteral("0xholderA"));
        wallets.add(TSInfo::WT_bitCoin, QStringLiteral("bc1qholder"));
        model->setWallets(&wallets);
        QSignalSpy changed(model.get(), &TSCurrencies::missingTokensChanged);
        QSignalSpy answered(model.get(), &TSCurrencies::tokenSearchFilled);
        QSignalSpy rowChanges(model.get(), &QAbstractItemModel::dataChanged);

        model->findMissingTokens(TSInfo::WT_ethereum, {QStringLiteral("0xholderB"), QString()});
        model->findMissingTokens(TSInfo::WT_ethereum);
        QVERIFY(changed.wait(kWait));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QTest::qWait(0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(answered.count(), 0);

        const QVariantList missing = model->missingTokens();
        QCOMPARE(missing.size(), 2);
        const QVariantMap dai = missing[0].toMap();
        QCOMPARE(dai.value("parentType").toUInt(), quint32(TSInfo::WT_ethereum));
        QCOMPARE(dai.value("customType").toUInt(), quint32(TSInfo::CCT_Erc20));
        QCOMPARE(dai.value("name").toString(), QStringLiteral("Dai"));
        QCOMPARE(dai.value("shortName").toString(), QStringLiteral("DAI"));
        QVERIFY(dai.value("address").toString().endsWith(QStringLiteral("6B175474E89094C44Da98b954EedeAC495271d0F"),
                                                         Qt::CaseInsensitive));
        QCOMPARE(dai.value("decimalPlaces").toInt(), 18);
        QCOMPARE(dai.value("supported").toBool(), true);
        QCOMPARE(missing[1].toMap().value("shortName").toString(), QStringLiteral("USDT"));

        // Each detection asked once for Ethereum's tokens, with the given
        // address or with the addresses of Ethereum's wallets.
        const auto requests = RequestsTo(kSearchPath, 2);
        QCOMPARE(requests.size(), size_t(2));
        QStringList holders;
        for (const auto& request : requests) {
            rapidjson::Document body;
            body.Parse(request.body.c_str());
            QVERIFY2(!body.HasParseError() && body.IsObject(), request.body.c_str());
            QCOMPARE(std::string(body["type"].GetString()), std::string("ETH~ERC20"));
            QVERIFY(!body.HasMember("contractAddress"));
            holders.append(QString::fromStdString(body["address"].GetString()));
        }
        holders.sort();
        QCOMPARE(holders, (QStringList{"0xholderA", "0xholderB"}));

        const int zrx = model->findCurrency(kZrx);
        const QVariantList targets = model->data(model->index(zrx, 0), TSCurrencies::ExtraInfoRole)
                                         .toMap()
                                         .value(QStringLiteral("canTransferTo"))
                                         .toList();
        QCOMPARE(targets.size(), 1);
        const QVariantMap ethereum = targets[0].toMap();
        QCOMPARE(ethereum.value("parentType").toUInt(), quint32(TSInfo::WT_ethereum));
        QCOMPARE(ethereum.value("customType").toUInt(), 0u);
        QCOMPARE(ethereum.value("address").toString(), QString());
        QCOMPARE(ethereum.value("type").toUInt(), quint32(TSInfo::WT_ethereum));
        bool announced = false;
        for (const QVariantList& change : rowChanges)
            announced = announced
                        || (change.at(0).toModelIndex().row() == zrx
                            && change.at(2).value<QList<int>>().contains(TSCurrencies::ExtraInfoRole));
        QVERIFY(announced);

        // A refresh starts the detection afresh.
        changed.clear();
        model->onRefresh();
        QCOMPARE(model->missingTokens(), QVariantList());
        QCOMPARE(changed.count(), 1);
        QVERIFY(Settled(*model));
        model->findMissingTokens(TSInfo::WT_ethereum, {QStringLiteral("0xholderB")});
        QVERIFY(changed.wait(kWait));
        QCOMPARE(model->missingTokens().size(), 2);

        // Refusals leave the lists as they are; clearing announces once.
        answered.clear();
        model->findMissingTokens(TSInfo::WT_bitCoin);
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_REFERENCED_DATA_NOT_FOUND);
        QCOMPARE(answered.at(0).at(1).value<TSInfo::WalletTypeE>(), TSInfo::WT_bitCoin);
        QCOMPARE(answered.at(0).at(2).value<TSInfo::CustomizableCurrencyTypeE>(), TSInfo::CCT_None);
        QCOMPARE(answered.at(0).at(3).toList(), QVariantList());
        QCOMPARE(model->missingTokens().size(), 2);
        changed.clear();
        model->clearMissingTokens();
        model->clearMissingTokens();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model->missingTokens(), QVariantList());

        // Only supported tokens are tried; one added and one already there
        // is a partial success, all of them already there a failure. The
        // lists stay as they are.
        const QVariantMap none = model->addMissingTokens({}).toMap();
        QCOMPARE(none.value("err").toUInt(), 0x9000u);
        QCOMPARE(none.value("added").toStringList(), QStringList());
        QVariantMap tether = missing[1].toMap();
        tether.insert(QStringLiteral("supported"), false);
        const QVariantMap unsupported = model->addMissingTokens({tether, QVariantMap()}).toMap();
        QCOMPARE(unsupported.value("err").toUInt(), 0x9000u);
        QCOMPARE(unsupported.value("added").toStringList(), QStringList());
        const QVariantMap first = model->addMissingTokens({missing[0]}).toMap();
        QCOMPARE(first.value("err").toUInt(), 0x9000u);
        QCOMPARE(first.value("added").toStringList(), QStringList{missing[0].toMap().value("name").toString()});
        const QVariantMap partly = model->addMissingTokens(missing).toMap();
        QCOMPARE(partly.value("err").toUInt(), 0x6A83u);
        QCOMPARE(partly.value("added").toStringList(), QStringList{missing[1].toMap().value("name").toString()});
        const QVariantMap refused = model->addMissingTokens(missing).toMap();
        QCOMPARE(refused.value("err").toUInt(), 0x6A80u);
        QCOMPARE(refused.value("added").toStringList(), QStringList());


        // Tokens once added are no longer missing.
        model->onRefresh();
        QVERIFY(Settled(*model));
        model->findMissingTokens(TSInfo::WT_ethereum, {QStringLiteral("0xholderB")});
        QVERIFY(Settled(*model));
        QCOMPARE(model->missingTokens(), QVariantList());
    }

    // Without a wallet model, or for a currency without a row, a detection
    // is refused at once; a detection with no address to search asks nothing.
    void detectionRefused()
    {
        QVERIFY(Script({Route(kSearchPath, FoundTokens())}));
        const auto model = rowsOf(id);
        QVERIFY(Settled(*model));
        QSignalSpy answered(model.get(), &TSCurrencies::tokenSearchFilled);
        QSignalSpy changed(model.get(), &TSCurrencies::missingTokensChanged);
        model->findMissingTokens(TSInfo::WT_ethereum);
        SmallWallets wallets;
        model->setWallets(&wallets);
        model->findMissingTokens(TSInfo::WT_polygon);
        QCOMPARE(answered.count(), 2);
        for (const QVariantList& refusal : answered) {
            QCOMPARE(refusal.at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_CONDITIONS_NOT_SATISFIED);
            QCOMPARE(refusal.at(1).value<TSInfo::WalletTypeE>(), static_cast<TSInfo::WalletTypeE>(-1));
        }
        model->findMissingTokens(TSInfo::WT_ethereum);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QTest::qWait(0);
        QCOMPARE(RequestsTo(kSearchPath, 0).size(), size_t(0));
        QCOMPARE(changed.count(), 0);
    }

    // The interface's own searches come back to it unchanged, and do not
    // announce the missing list; a failed internal search still does, once
    // none is outstanding.
    void searchesPassedOn()
    {
        QVERIFY(Script({Route(kSearchPath, FoundTokens())}));
        const auto model = rowsOf(id);
        QVERIFY(Settled(*model));
        QSignalSpy answered(model.get(), &TSCurrencies::tokenSearchFilled);
        QSignalSpy changed(model.get(), &TSCurrencies::missingTokensChanged);
        model->tokenSearch(TSInfo::WT_ethereum, TSInfo::CCT_Erc20,
                           QStringLiteral("0x6B175474E89094C44Da98b954EedeAC495271d0F"));
        QVERIFY(answered.wait(kWait));
        QCOMPARE(answered.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(answered.at(0).at(1).value<TSInfo::WalletTypeE>(), TSInfo::WT_ethereum);
        QCOMPARE(answered.at(0).at(2).value<TSInfo::CustomizableCurrencyTypeE>(), TSInfo::CCT_Erc20);
        QCOMPARE(answered.at(0).at(3).toList().size(), 4);
        const auto requests = RequestsTo(kSearchPath, 1);
        QCOMPARE(requests.size(), size_t(1));
        QVERIFY(requests[0].body.find("0x6B175474E89094C44Da98b954EedeAC495271d0F") != std::string::npos);

        // The standard of the token's own type.
        answered.clear();
        model->tokenSearch2(Id(kZrx, kZrxAddress));
        QVERIFY(answered.wait(kWait));
        QCOMPARE(answered.at(0).at(2).value<TSInfo::CustomizableCurrencyTypeE>(), TSInfo::CCT_Erc20);
        QCOMPARE(changed.count(), 0);

        QVERIFY(Script({Route(kSearchPath, R"({"status":500,"body":"down"})")}));
        SmallWallets wallets;
        model->setWallets(&wallets);
        model->findMissingTokens(TSInfo::WT_ethereum, {QStringLiteral("0xholderC")});
        QVERIFY(changed.wait(kWait));
        QCOMPARE(model->missingTokens(), QVariantList());
        QCOMPARE(answered.count(), 1);
    }
};

// A settings file of this run's own, not the account's, which every run of
// this program on the machine shares and which kept its tokens between runs.
int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSCurrenciesServices>(argc, argv);
}

#include "tst_tscurrencies_services.moc"
