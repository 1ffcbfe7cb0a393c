// The transaction model's exchanges against the real library, with the local
// HTTPS server playing the node service's exchange and rate services and a
// simulated device that makes the exchange's device id: refusals at once,
// estimates, offers created with the addresses of the request they answer,
// failures of each step, fiat purchases converted between fiat currencies,
// the records of the service's exchange history and the linking of rows with
// them. A model tester watches the model throughout.
//
// The partner's signed block of a creation comes from the library's own
// fixture devicelib/api/tests/data/node_service_exports.json.

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "app/core/ExpandedNames.h"
#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSFiatCurrencies.h"
#include "app/models/TSTransactions.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletsMoreChains.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;
using namespace apptest::wallets;
using Record = TSTransactions::exchangeTransactionS;
using Row = TSTransactions::transactionInfo;

// The model's waiting requests, created exchanges and records.
struct TSTransactionsTestAccess {
    static const QList<TSTransactions::exchangeRequestS>& requests(const TSTransactions& model)
    {
        return model.pendingExchangeRequests_;
    }
    static const QHash<quint64, Record>& created(const TSTransactions& model) { return model.pendingExchanges_; }
    static const QList<Record>& records(const TSTransactions& model) { return model.exchangeRecords_; }
};
using Access = TSTransactionsTestAccess;

namespace {

constexpr int kWait = 90000;
constexpr const char* kFiatValuesPath = "/api-live/rates/CryptoFiatValueBatch";
constexpr const char* kDetailsPath = "/api-live/blockChain/exchange/getExchangeDetails";
constexpr const char* kOfferPath = "/api-live/blockChain/exchange/getExchangeOffer";
constexpr const char* kCreatePath = "/api-live/blockChain/exchange/createExchangeTransaction";
const QString kPartner = QStringLiteral("CHGNOW01");
const QString kOtherPartner = QStringLiteral("SWAPPER1");
// Bitcoin in millionths of a euro and of a US dollar.
constexpr unsigned long long kBtcEur = 37000000000ull;
constexpr unsigned long long kBtcUsd = 40000000000ull;

// The arguments of the model's exchangeDetailsFilled.
enum Arg {
    Err, ExchangeID, FromType, FromTypeExchange, FromPublicID, ToType, ToTypeExchange, ToPublicID, RefundPublicID,
    FromAmount, IsOffer, XDstAddr, XDstId, ToAmount, ExchangeTransactionID, ExchangeTxIdString, ValidUntil,
    KycRequired, KycAddress
};

template <class T>
T At(const QVariantList& call, Arg i)
{
    return call.at(i).value<T>();
}

TSInfo::WalletTypeE FiatWallet(TSInfo::FiatTypeE fiat)
{
    return static_cast<TSInfo::WalletTypeE>(TSInfo::BT_fiat | static_cast<quint32>(fiat));
}

QJsonObject Creation()
{
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../devicelib/api/tests/data/node_service_exports.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("creation")).toObject();
}

QJsonObject Body(const wstest::LoggedRequest& request)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
}

// Raw JSON texts are kept from moc, whose tokenizer does not read raw strings.
#ifndef Q_MOC_RUN
std::string Route(const std::string& method, const std::string& path, const std::string& replies)
{
    return R"({"method":")" + method + R"(","path":")" + path + R"(","replies":[)" + replies + "]}";
}

std::string Json(const std::string& json) { return R"({"json":)" + json + "}"; }
std::string Envelope(const std::string& body) { return R"({"errorCode":null,"responseBody":)" + body + "}"; }

// The rate service's prices of Bitcoin, in its thousandths of the fiat
// unit, kept in every script so that the fiat model's refreshes always find
// them.
std::string RateRoutes()
{
    return Route("GET", "/api-live/rates/SupportedCrypto", Json(R"({"currencies":["btc","eth"]})")) + ","
           + Route("GET", "/api-live/rates/SupportedFiat", Json(R"({"currencies":["usd","eur"]})")) + ","
           + Route("POST", kFiatValuesPath,
                   Json(R"([{"from":"BTC","to":[{"toFiat":"USD","fiatMilUnits":)" + std::to_string(kBtcUsd / 1000)
                        + R"(},{"toFiat":"EUR","fiatMilUnits":)" + std::to_string(kBtcEur / 1000)
                        + R"(}],"changes":{}}])"));
}

bool Script(const std::vector<std::string>& routes = {})
{
    std::string joined = RateRoutes();
    for (const std::string& route : routes)
        joined += "," + route;
    return LibraryEnvironment::script(R"({"routes":[)" + joined + R"(],"default":{"status":404,"body":"no"}})");
}

// One partner's binding offer (fixed rate: bound to its id), sent after
// `delayMs`.
std::string OfferReply(int delayMs = 0)
{
    return R"({"delayMs":)" + std::to_string(delayMs) + "," + Json(Envelope(R"({"offerId":"offer-9","amountFrom":"10000000","amountTo":"1510000000000000000",)"
                         R"("validUntil":1900000000,"signatureType":"CHGNOW01","txType":1})")).substr(1);
}

std::string EstimateReply(bool withOffers)
{
    if (!withOffers)
        return Json(Envelope(R"({"exchangeDetails":[]})"));
    return Json(Envelope(
        R"({"exchangeDetails":[{"exchangeId":"CHGNOW01","exchangeName":"ChangeNow","supportedConversions":[)"
        R"({"fromCurrency":"btc","toCurrency":"eth","toAmount":"1520000000000000000","minAmountFrom":"50000",)"
        R"("maxAmountFrom":"2000000000","signatureType":"CHGNOW01","txType":0}]}]})"));
}

// A creation answer with the fixture's signed block under `bundle`, sent
// after `delayMs`.
std::string CreatedReply(const QJsonObject& creation, const std::string& bundle, int delayMs = 0)
{
    return R"({"delayMs":)" + std::to_string(delayMs) + "," + Json(Envelope(
        R"({"signatureType":"CHGNOW01","expectedTo":"1498000000000000000",)"
        R"("destination":{"publicAddress":"bc1qdeposit-node-exports","extraId":"memo-7"},)"
        R"("providedSignature":{"signature":")" + creation.value("signature").toString().toStdString()
        + R"(","binaryPayload":")" + creation.value("binaryPayload").toString().toStdString()
        + R"("},"validUntil":1900000600,"kycRequired":true,"kycAddress":"https://kyc.example/ex-1",)"
          R"("exchangeTxString":"ex-1","txInfoBundle":")" + bundle + R"("})")).substr(1);
}
#endif

std::vector<wstest::LoggedRequest> RequestsTo(const std::string& path, size_t atLeastInLog = 0, int waitMs = 0)
{
    std::vector<wstest::LoggedRequest> found;
    for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(atLeastInLog, waitMs))
        if (request.path == path)
            found.push_back(request);
    return found;
}

// The device's answers to the exchange-id command: "dev-1", "dev-2", ...
// or a refusal, and the requests it saw.
struct DeviceIds {
    std::mutex mutex;
    int made = 0;
    uint16_t status = 0x9000;
    std::vector<std::string> requests;

    sim::SimReply answer(const sim::SimRequest& request)
    {
        std::lock_guard<std::mutex> lock(mutex);
        requests.push_back(request.Text());
        if (status != 0x9000)
            return sim::SimReply::Status(status);
        return sim::SimReply::Ok(R"({"exchangeTransactionID":"dev-)" + std::to_string(++made) + R"("})");
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return requests.size();
    }
    std::string member(size_t i, const char* name)
    {
        std::lock_guard<std::mutex> lock(mutex);
        rapidjson::Document json;
        json.Parse(requests.at(i).c_str());
        return json.IsObject() && json.HasMember(name) && json[name].IsString() ? json[name].GetString() : "";
    }
    void reset(uint16_t answerStatus = 0x9000)
    {
        std::lock_guard<std::mutex> lock(mutex);
        requests.clear();
        status = answerStatus;
    }
};

}  // namespace

class TestTSTransactionsExchange : public QObject {
    Q_OBJECT

    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    std::unique_ptr<TSFiatCurrencies> fiat;
    std::unique_ptr<TSWallets> wallets;
    std::unique_ptr<TSTransactions> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    apptest::WalletDevice device;
    std::shared_ptr<DeviceIds> deviceIds = std::make_shared<DeviceIds>();
    QJsonObject creation;
    QDateTime clock = QDateTime(QDate(2026, 4, 1), QTime(10, 0), Qt::UTC);

    QString nameOf(TSInfo::WalletTypeE type) const
    {
        return expandedNameFromTypeWithAddress(currencies->typeWithAddress(type));
    }
    QString displayOf(TSInfo::WalletTypeE type, const QString& address) const
    {
        const int row = wallets->findAddress(type, address);
        return row < 0 ? QString() : wallets->data(wallets->index(row, 0), TSWallets::DisplayNameRole).toString();
    }
    // Asks for CHGNOW01's offer of 0.1 BTC in ETH.
    void askOffer(const QString& partner, const QString& to, const QString& refund)
    {
        model->getExchangeDetails(device.id, partner, kBtc, kBtcWitness, kEth, to, TSAmount(10000000ull),
                                  TSInfo::EOT_Fixed, true, refund);
    }
    // A history entry of 16 texts.
    QStringList entry(TSInfo::WalletTypeE from, TSInfo::WalletTypeE to, const QString& payin, const QString& payout,
                      const QString& fromAddress, const QString& toAddress, const QString& refundAddress) const
    {
        return {nameOf(from), nameOf(to), "1000", "2000", payin, payout, fromAddress, "", toAddress, "",
                refundAddress, "", "ex-h", "CHGNOW01", "1", "https://kyc.example/h"};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        creation = Creation();
        QVERIFY(!creation.isEmpty());
        device = apptest::PlugMoreChainsDevice("TS-exchange-A");
        QVERIFY(device.id != 0);
        auto ids = deviceIds;
        device.device->SetHandler(0x34, [ids](const sim::SimRequest& r) { return ids->answer(r); });
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(device.id).size(), apptest::kMoreChainsTypeCount, kWait);
        QVERIFY(settings->writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("EUR")));
        QVERIFY(Script());
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        fiat = std::make_unique<TSFiatCurrencies>(lib.get(), settings.get(), currencies.get());
        currencies->setFiatCurrencies(fiat.get());
        apptest::StoreMoreChainsEnabledSet(*settings, *currencies);
        lib->setCurrentDevice(device.id);
        QTRY_VERIFY_WITH_TIMEOUT(currencies->findCurrency(kDot) >= 0 && currencies->findCurrency(kSol) >= 0, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(fiat->cryptoFiatValue(kBtc, TSInfo::FT_Euro, TSFiatCurrencies::FVT_Current)
                                     == TSAmount(uint256_t(kBtcEur)),
                                 kWait);
        wallets = std::make_unique<TSWallets>(lib.get(), fiat.get(), currencies.get(), nullptr, settings.get());
        QSignalSpy loaded(wallets.get(), &TSWallets::walletsAdded);
        wallets->refresh();
        QVERIFY(loaded.wait(kWait));
        QVERIFY(wallets->findAddress(kDot, kDotAddress) >= 0);
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    void init()
    {
        model = std::make_unique<TSTransactions>(lib.get(), settings.get(), fiat.get(), wallets.get(),
                                                 currencies.get(), nullptr, nullptr, nullptr);
        model->setClock([this] { return clock; });
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        deviceIds->reset();
    }

    void cleanup()
    {
        QVERIFY(apptest::PermitsBack());
        QVERIFY(apptest::NoWorkerLeft(*lib));
        tester.reset();
        model.reset();
    }

    void cleanupTestCase()
    {
        wallets.reset();
        fiat.reset();
        currencies.reset();
        apptest::StopSession(lib, settings, devices);
    }

    // No partner, or a currency the device does not have: refused at once, with the
    // request's own offer flag and the model's time; nothing is asked or
    // remembered.
    void refusedAtOnce_data()
    {
        QTest::addColumn<QString>("partner");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("getOffer");
        QTest::newRow("empty exchange id, offer") << QString() << int(kEth) << true;
        QTest::newRow("empty exchange id, estimate") << QString() << int(kEth) << false;
        QTest::newRow("currency not on the device") << kPartner << int(TSInfo::WT_dogeCoin) << true;
    }
    void refusedAtOnce()
    {
        QFETCH(QString, partner);
        QFETCH(int, to);
        QFETCH(bool, getOffer);
        QVERIFY(Script());
        QSignalSpy filled(model.get(), &TSTransactions::exchangeDetailsFilled);
        model->getExchangeDetails(device.id, partner, kBtc, kBtcWitness, TSInfo::WalletTypeE(to), kEthAddress,
                                  TSAmount(5000ull), TSInfo::EOT_Floating, getOffer, kBtcKeyHash);
        QCOMPARE(filled.count(), 1);
        const QVariantList call = filled.at(0);
        QCOMPARE(At<TSInfo::ErrorCodeE>(call, Err), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QCOMPARE(At<QString>(call, ExchangeID), partner);
        QCOMPARE(At<TSInfo::WalletTypeE>(call, FromType), kBtc);
        QCOMPARE(At<QString>(call, FromPublicID), kBtcWitness);
        QCOMPARE(At<QString>(call, ToPublicID), kEthAddress);
        QCOMPARE(At<QString>(call, RefundPublicID), kBtcKeyHash);
        QCOMPARE(At<TSAmount>(call, FromAmount), TSAmount(5000ull));
        QCOMPARE(At<bool>(call, IsOffer), getOffer);
        QCOMPARE(At<TSAmount>(call, ToAmount).state(), TSAmount::BS_Unset);
        QCOMPARE(At<QDateTime>(call, ValidUntil), clock);
        QVERIFY(Access::requests(*model).isEmpty());
        QCOMPARE(lib->runningWorkerCount(), 0);
    }

    // An estimate passes on the first partner's amount, or an unset amount
    // when no partner answered; the addresses stay empty.
    void estimates_data()
    {
        QTest::addColumn<bool>("withOffers");
        QTest::newRow("with details") << true;
        QTest::newRow("without details") << false;
    }
    void estimates()
    {
        QFETCH(bool, withOffers);
        QVERIFY(Script({Route("POST", kDetailsPath, EstimateReply(withOffers))}));
        QSignalSpy filled(model.get(), &TSTransactions::exchangeDetailsFilled);
        model->getExchangeDetails(device.id, kPartner, kBtc, kBtcWitness, kEth, kEthAddress,
                                  TSAmount(10000000ull), TSInfo::EOT_Floating, false, kBtcKeyHash);
        QVERIFY(filled.wait(kWait));
        const QVariantList call = filled.at(0);
        QCOMPARE(At<TSInfo::ErrorCodeE>(call, Err), TSInfo::EC_NO_ERROR);
        QCOMPARE(At<QString>(call, ExchangeID), kPartner);
        QCOMPARE(At<TSInfo::WalletTypeE>(call, FromType), kBtc);
        QCOMPARE(At<TSInfo::WalletTypeE>(call, ToType), kEth);
        QVERIFY(At<QString>(call, FromPublicID).isEmpty());
        QVERIFY(!At<bool>(call, IsOffer));
        if (withOffers)
            QCOMPARE(At<TSAmount>(call, ToAmount), TSAmount(uint256_t(std::string("1520000000000000000"))));
        else
            QCOMPARE(At<TSAmount>(call, ToAmount), TSAmount());
        QVERIFY(Access::requests(*model).isEmpty());
        QVERIFY(RequestsTo(kCreatePath).empty());
    }

    // The main road: the offer arrives, the device makes the exchange's id
    // from the request's own addresses, the exchange is created with their
    // display forms and the offer's id, and the answer reaches the send form
    // with the deposit address while the exchange waits for its deposit.
    void offerCreated()
    {
        QVERIFY(Script({Route("POST", kOfferPath, OfferReply()),
                        Route("POST", kCreatePath, CreatedReply(creation, "bundle-main"))}));
        QSignalSpy filled(model.get(), &TSTransactions::exchangeDetailsFilled);
        askOffer(kPartner, kEthAddress, kBtcKeyHash);
        QCOMPARE(Access::requests(*model).size(), 1);
        QVERIFY(filled.wait(kWait));
        QCOMPARE(filled.count(), 1);
        const QVariantList call = filled.at(0);
        QCOMPARE(At<TSInfo::ErrorCodeE>(call, Err), TSInfo::EC_NO_ERROR);
        QCOMPARE(At<QString>(call, ExchangeID), kPartner);
        QCOMPARE(At<TSInfo::WalletTypeE>(call, FromType), kBtc);
        QCOMPARE(At<TSInfo::WalletTypeE>(call, ToType), kEth);
        const QStringList decoded = creation.value("decoded").toString().split(QStringLiteral(";;"));
        // The first signed line is the deposit address, no name of the sold
        // currency: the partner gives none.
        QCOMPARE(At<QString>(call, FromTypeExchange), QString());
        QCOMPARE(At<QString>(call, ToTypeExchange), decoded.at(7));
        QCOMPARE(At<QString>(call, FromPublicID), kBtcWitness);
        QCOMPARE(At<QString>(call, ToPublicID), kEthAddress);
        QCOMPARE(At<QString>(call, RefundPublicID), kBtcKeyHash);
        QCOMPARE(At<TSAmount>(call, FromAmount), TSAmount(10000000ull));
        QVERIFY(At<bool>(call, IsOffer));
        QCOMPARE(At<QString>(call, XDstAddr), QStringLiteral("bc1qdeposit-node-exports"));
        QCOMPARE(At<QString>(call, XDstId), QStringLiteral("memo-7"));
        QCOMPARE(At<TSAmount>(call, ToAmount), TSAmount(uint256_t(std::string("1498000000000000000"))));
        QCOMPARE(At<QString>(call, ExchangeTxIdString), QStringLiteral("ex-1"));
        QCOMPARE(At<QDateTime>(call, ValidUntil).toSecsSinceEpoch(), qint64(1900000600));
        QVERIFY(At<bool>(call, KycRequired));
        QCOMPARE(At<QString>(call, KycAddress), QStringLiteral("https://kyc.example/ex-1"));

        // The request is answered; the exchange waits under its id.
        QVERIFY(Access::requests(*model).isEmpty());
        const quint64 id = quint64(At<TSAmount>(call, ExchangeTransactionID).value());
        QVERIFY(id != 0);
        QCOMPARE(Access::created(*model).keys(), QList<quint64>{id});
        const Record record = Access::created(*model).value(id);
        QCOMPARE(record.walletType, kBtc);
        QVERIFY(record.hash.isEmpty());
        QCOMPARE(record.exchangeTxId, QStringLiteral("ex-1"));
        QCOMPARE(record.exchangeId, kPartner);
        QCOMPARE(record.status, TSInfo::ETS_Waiting);
        QCOMPARE(record.timeStamp, clock);
        QCOMPARE(record.toType, kEth);
        QCOMPARE(record.amountFrom, TSAmount(10000000ull));
        QCOMPARE(record.offerType, TSInfo::EOT_Fixed);
        QCOMPARE(record.toAddress, kEthAddress);
        QCOMPARE(record.refundAddress, displayOf(kBtc, kBtcKeyHash));

        // The device saw the wallets as the user chose them; the partner
        // their display forms, the offer and the device's id.
        QCOMPARE(deviceIds->count(), size_t(1));
        QCOMPARE(deviceIds->member(0, "exchangeID"), kPartner.toStdString());
        QCOMPARE(deviceIds->member(0, "fromAddress"), kBtcWitness.toStdString());
        QCOMPARE(deviceIds->member(0, "toAddress"), kEthAddress.toStdString());
        QCOMPARE(deviceIds->member(0, "refundAddress"), kBtcKeyHash.toStdString());
        const auto created = RequestsTo(kCreatePath, 1, 5000);
        QCOMPARE(created.size(), size_t(1));
        const QJsonObject body = Body(created[0]);
        QCOMPARE(body.value("offerId").toString(), QStringLiteral("offer-9"));
        QCOMPARE(body.value("fromAmount").toString(), QStringLiteral("10000000"));
        QCOMPARE(body.value("fromAddress").toObject().value("publicAddress").toString(), displayOf(kBtc, kBtcWitness));
        QCOMPARE(body.value("toAddress").toObject().value("publicAddress").toString(), kEthAddress);
        QCOMPARE(body.value("refundAddress").toObject().value("publicAddress").toString(),
                 displayOf(kBtc, kBtcKeyHash));
        QCOMPARE(body.value("providedInfo").toObject().value("device_transaction_id").toString(),
                 QStringLiteral("dev-1"));
    }

    // Failures end their request and pass the error on: the partner's
    // refusal of the offer, the device's refusal of an id (as EC_WRONG_DATA,
    // nothing created) and the service's refusal of the creation (nothing
    // remembered).
    void failuresEndTheRequest_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::newRow("offer") << "offer";
        QTest::newRow("device id") << "device";
        QTest::newRow("creation") << "creation";
    }
    void failuresEndTheRequest()
    {
        QFETCH(QString, failing);
        const std::string refused = R"({"status":500,"body":"down"})";
        QVERIFY(Script({Route("POST", kOfferPath, failing == "offer" ? refused : OfferReply()),
                        Route("POST", kCreatePath,
                              failing == "creation" ? refused : CreatedReply(creation, "bundle-fail"))}));
        if (failing == "device")
            deviceIds->reset(0x6985);
        QueuedSpy offers(lib.get(), &TSLib::exchangeDetailsFilled);
        QueuedSpy creations(lib.get(), &TSLib::exchangeTransactionFilled);
        QSignalSpy filled(model.get(), &TSTransactions::exchangeDetailsFilled);
        askOffer(kPartner, kEthAddress, kBtcKeyHash);
        QVERIFY(filled.wait(kWait));
        QCOMPARE(filled.count(), 1);
        const QVariantList call = filled.at(0);
        TSInfo::ErrorCodeE expected = TSInfo::EC_WRONG_DATA;
        if (failing == "offer") {
            QVERIFY(offers.wait());
            expected = offers.at(0).at(0).value<TSInfo::ErrorCodeE>();
        }
        if (failing == "creation") {
            QVERIFY(creations.wait());
            expected = creations.at(0).at(0).value<TSInfo::ErrorCodeE>();
        }
        QVERIFY(expected != TSInfo::EC_NO_ERROR);
        QCOMPARE(At<TSInfo::ErrorCodeE>(call, Err), expected);
        QCOMPARE(At<QString>(call, FromPublicID), kBtcWitness);
        QCOMPARE(At<QString>(call, ToPublicID), kEthAddress);
        QCOMPARE(At<QString>(call, RefundPublicID), kBtcKeyHash);
        QVERIFY(At<bool>(call, IsOffer));
        QVERIFY(At<QString>(call, XDstAddr).isEmpty());
        QVERIFY(Access::requests(*model).isEmpty());
        QVERIFY(Access::created(*model).isEmpty());
        QCOMPARE(deviceIds->count(), size_t(failing == "offer" ? 0 : 1));
        // (The library tries a failing service again.)
        QCOMPARE(RequestsTo(kCreatePath, 0, 0).empty(), failing != "creation");
    }

    // Another partner's offer for the same currencies and amount (asked by
    // someone else) answers no request: refused, nothing made on the device
    // or at the service, and the request keeps waiting for its own partner.
    void offerOfAnotherPartner()
    {
        QVERIFY(Script({Route("POST", kOfferPath, OfferReply()),
                        Route("POST", kCreatePath, CreatedReply(creation, "bundle-other"))}));
        model->getExchangeDetails(device.id, kPartner, kBtc, kBtcWitness, kEth, kEthAddress, TSAmount(10000000ull),
                                  TSInfo::EOT_Fixed, true, kBtcKeyHash);
        // The model's own request is answered too; only the other is looked at.
        QList<QVariantList> others;
        QList<QVariantList> ours;
        connect(model.get(), &TSTransactions::exchangeDetailsFilled, this,
                [&](TSInfo::ErrorCodeE err, QString exchangeID) {
                    (exchangeID == kOtherPartner ? others : ours).append({QVariant::fromValue(err), exchangeID});
                });
        // The two answers come in either order.
        lib->ExchangeDetails({currencies->typeWithAddress(kBtc)}, {currencies->typeWithAddress(kEth)},
                             TSAmount(10000000ull), TSInfo::EOT_Fixed, kOtherPartner, true);
        QTRY_COMPARE_WITH_TIMEOUT(others.size(), 1, kWait);
        QCOMPARE(others.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QTRY_COMPARE_WITH_TIMEOUT(ours.size(), 1, kWait);
        QCOMPARE(ours.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        // Only the model's own partner was asked for a device id.
        QCOMPARE(deviceIds->count(), size_t(1));
        QCOMPARE(deviceIds->member(0, "exchangeID"), kPartner.toStdString());
        QCOMPARE(RequestsTo(kCreatePath, 1, 5000).size(), size_t(1));
    }

    // The user asks again for the same exchange with other addresses, this
    // time of another partner, before any answer: the newer request takes the
    // older one's place, the older partner's offer finds nothing, and the
    // exchange is made with the newer addresses only.
    void newRequestReplacesWaiting()
    {
        QVERIFY(Script({Route("POST", kOfferPath, OfferReply()),
                        Route("POST", kCreatePath, CreatedReply(creation, "bundle-replaced"))}));
        QSignalSpy filled(model.get(), &TSTransactions::exchangeDetailsFilled);
        askOffer(kOtherPartner, kEthAddress, kBtcKeyHash);
        askOffer(kPartner, kEthAddress, kBtcWitness);
        QCOMPARE(Access::requests(*model).size(), 1);
        QCOMPARE(Access::requests(*model).at(0).exchangeId, kPartner);
        QCOMPARE(Access::requests(*model).at(0).refundPublicID, kBtcWitness);
        QTRY_COMPARE_WITH_TIMEOUT(filled.count(), 2, kWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(filled.count(), 2);
        int made = 0;
        for (const QVariantList& call : filled) {
            if (At<QString>(call, ExchangeID) == kOtherPartner) {
                QCOMPARE(At<TSInfo::ErrorCodeE>(call, Err), TSInfo::EC_WRONG_PARAMETER_VALUE);
                continue;
            }
            ++made;
            QCOMPARE(At<TSInfo::ErrorCodeE>(call, Err), TSInfo::EC_NO_ERROR);
            QCOMPARE(At<QString>(call, RefundPublicID), kBtcWitness);
        }
        QCOMPARE(made, 1);
        QCOMPARE(deviceIds->count(), size_t(1));
        QCOMPARE(deviceIds->member(0, "refundAddress"), kBtcWitness.toStdString());
        const auto created = RequestsTo(kCreatePath, 1, 5000);
        QCOMPARE(created.size(), size_t(1));
        QCOMPARE(Body(created[0]).value("refundAddress").toObject().value("publicAddress").toString(),
                 displayOf(kBtc, kBtcWitness));
    }

    // The user asks again for the same exchange, with another refund
    // address, while the first offer's exchange is being created, and that
    // creation is answered before the new offer: the exchange made with the
    // old address is not taken for the new request, which gets its own, made
    // with the new address.
    void creationOfAReplacedRequest()
    {
        QVERIFY(Script({Route("POST", kOfferPath, OfferReply() + "," + OfferReply(4000)),
                        Route("POST", kCreatePath, CreatedReply(creation, "bundle-slow", 1500) + ","
                                                       + CreatedReply(creation, "bundle-new"))}));
        QSignalSpy filled(model.get(), &TSTransactions::exchangeDetailsFilled);
        askOffer(kPartner, kEthAddress, kBtcKeyHash);
        QTRY_COMPARE_WITH_TIMEOUT(deviceIds->count(), size_t(1), kWait);
        QVERIFY(filled.isEmpty());
        askOffer(kPartner, kEthAddress, kBtcWitness);
        QCOMPARE(Access::requests(*model).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(filled.count(), 2, kWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(filled.count(), 2);
        QCOMPARE(deviceIds->count(), size_t(2));
        QCOMPARE(deviceIds->member(1, "refundAddress"), kBtcWitness.toStdString());

        QCOMPARE(Access::created(*model).size(), 1);
        const quint64 id = Access::created(*model).keys().first();
        QCOMPARE(Access::created(*model).value(id).refundAddress, displayOf(kBtc, kBtcWitness));
        int answered = 0;
        for (const QVariantList& call : filled) {
            if (At<TSInfo::ErrorCodeE>(call, Err) != TSInfo::EC_NO_ERROR) {
                QCOMPARE(At<TSInfo::ErrorCodeE>(call, Err), TSInfo::EC_WRONG_PARAMETER_VALUE);
                QCOMPARE(At<QString>(call, RefundPublicID), displayOf(kBtc, kBtcKeyHash));
                QVERIFY(At<QString>(call, ExchangeTxIdString).isEmpty());
                continue;
            }
            ++answered;
            QCOMPARE(At<QString>(call, RefundPublicID), kBtcWitness);
            QCOMPARE(quint64(At<TSAmount>(call, ExchangeTransactionID).value()), id);
        }
        QCOMPARE(answered, 1);
        QVERIFY(Access::requests(*model).isEmpty());
    }

    // A fiat purchase is created at once, nothing waits: 100 euros (the
    // selected fiat) bought in US dollars become 100 x 40,000 / 37,000
    // dollars; bought in euros they stay 100. The answer is the service's
    // (here a refusal), with the converted amount.
    void fiatPurchaseConverted_data()
    {
        QTest::addColumn<int>("payment");
        QTest::addColumn<QString>("sent");
        QTest::newRow("US dollars") << int(TSInfo::FT_USDollar) << QStringLiteral("108108108");
        QTest::newRow("euros") << int(TSInfo::FT_Euro) << QStringLiteral("100000000");
    }
    void fiatPurchaseConverted()
    {
        QFETCH(int, payment);
        QFETCH(QString, sent);
        QVERIFY(Script());
        const TSInfo::WalletTypeE from = FiatWallet(TSInfo::FiatTypeE(payment));
        QSignalSpy filled(model.get(), &TSTransactions::exchangeDetailsFilled);
        model->getExchangeDetails(device.id, QStringLiteral("BUYFIAT1"), from, QString(), kBtc, kBtcWitness,
                                  TSAmount(100000000ull), TSInfo::EOT_Floating, true, QString());
        QVERIFY(Access::requests(*model).isEmpty());
        QVERIFY(filled.wait(kWait));
        const QVariantList call = filled.at(0);
        QVERIFY(At<TSInfo::ErrorCodeE>(call, Err) != TSInfo::EC_NO_ERROR);
        QCOMPARE(At<QString>(call, ExchangeID), QStringLiteral("BUYFIAT1"));
        QCOMPARE(At<TSInfo::WalletTypeE>(call, FromType), from);
        QCOMPARE(At<TSInfo::WalletTypeE>(call, ToType), kBtc);
        QCOMPARE(At<TSAmount>(call, FromAmount).value(), uint256_t(sent.toStdString()));
        QVERIFY(!At<bool>(call, IsOffer));
        QCOMPARE(At<QString>(call, ToPublicID), displayOf(kBtc, kBtcWitness));
        // Every attempt of the library asks for the converted amount.
        const auto created = RequestsTo(kCreatePath, 1, 5000);
        QVERIFY(!created.empty());
        for (const wstest::LoggedRequest& request : created)
            QCOMPARE(Body(request).value("fromAmount").toString(), sent);
        QVERIFY(Access::created(*model).isEmpty());
        QCOMPARE(deviceIds->count(), size_t(0));
    }

    // A purchase in a fiat currency whose price is not known cannot be
    // converted: refused with EC_WRONG_DATA at once, nothing sent.
    void fiatPurchaseWithoutPrice()
    {
        QVERIFY(Script());
        const TSInfo::WalletTypeE from = FiatWallet(TSInfo::FT_SwissFranc);
        QVERIFY(fiat->cryptoFiatValue(kBtc, TSInfo::FT_SwissFranc, TSFiatCurrencies::FVT_Current).state()
                != TSAmount::BS_Normal);
        QSignalSpy filled(model.get(), &TSTransactions::exchangeDetailsFilled);
        model->getExchangeDetails(device.id, QStringLiteral("BUYFIAT1"), from, QString(), kBtc, kBtcWitness,
                                  TSAmount(100000000ull), TSInfo::EOT_Floating, true, QString());
        QCOMPARE(filled.count(), 1);
        QCOMPARE(At<TSInfo::ErrorCodeE>(filled.at(0), Err), TSInfo::EC_WRONG_DATA);
        QCOMPARE(At<TSInfo::WalletTypeE>(filled.at(0), FromType), from);
        QCOMPARE(At<TSAmount>(filled.at(0), FromAmount), TSAmount(100000000ull));
        QCOMPARE(At<QString>(filled.at(0), ToPublicID), kBtcWitness);
        QCOMPARE(lib->runningWorkerCount(), 0);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QVERIFY(RequestsTo(kCreatePath, 0, 0).empty());
    }

    // Entries of the service's exchange history become one record per own
    // transaction: the deposit under the source currency and the sending
    // address, the payout under the target and the receiving address, or,
    // refunded, under the source and the refund address; ids in upper case
    // except Solana's, Polkadot's cut before the first "-". Entries of 15
    // texts or without a deposit id are ignored.
    void historyEntries()
    {
        const auto add = [this](TSInfo::ExchangeTxStatusE status, const QStringList& texts) {
            TSInfo::metaTransactionS entry;
            entry.kind = 0;
            entry.status = status;
            entry.time = QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);
            entry.values = texts;
            return model->addExchangeMetaTransactions(entry);
        };
        const QString otherEth = QStringLiteral("0x0000000000000000000000000000000000000001");
        const QString otherBtc = QStringLiteral("bc1qsomeoneelse");

        QStringList fifteen = entry(kBtc, kEth, "ab1", "cd2", kBtcWitness, kEthAddress, kBtcKeyHash);
        fifteen.removeLast();
        QCOMPARE(add(TSInfo::ETS_Finished, fifteen), -1);
        QCOMPARE(add(TSInfo::ETS_Finished, entry(kBtc, kEth, "", "cd2", kBtcWitness, kEthAddress, kBtcKeyHash)), -1);
        QVERIFY(Access::records(*model).isEmpty());

        // Both sides ours: the deposit is the first record.
        QCOMPARE(add(TSInfo::ETS_Finished, entry(kBtc, kEth, "ab1", "cd2", kBtcWitness, kEthAddress, kBtcKeyHash)),
                 0);
        QCOMPARE(Access::records(*model).size(), 2);
        Record deposit = Access::records(*model).at(0);
        QCOMPARE(deposit.walletType, kBtc);
        QCOMPARE(deposit.hash, QStringLiteral("AB1"));
        QCOMPARE(deposit.payinTxId, QStringLiteral("AB1"));
        QCOMPARE(deposit.payoutTxId, QStringLiteral("CD2"));
        QCOMPARE(deposit.fromType, kBtc);
        QCOMPARE(deposit.toType, kEth);
        QCOMPARE(deposit.fromTypeFull.type, kBtc);
        QCOMPARE(deposit.amountFrom, TSAmount(1000ull));
        QCOMPARE(deposit.amountTo, TSAmount(2000ull));
        QCOMPARE(deposit.exchangeTxId, QStringLiteral("ex-h"));
        QCOMPARE(deposit.exchangeId, kPartner);
        QCOMPARE(deposit.offerType, TSInfo::EOT_Fixed);
        QCOMPARE(deposit.kycAddress, QStringLiteral("https://kyc.example/h"));
        QCOMPARE(deposit.status, TSInfo::ETS_Finished);
        QCOMPARE(deposit.timeStamp, QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QCOMPARE(Access::records(*model).at(1).walletType, kEth);
        QCOMPARE(Access::records(*model).at(1).hash, QStringLiteral("CD2"));

        // The same entry again changes nothing; a new status replaces both.
        QCOMPARE(add(TSInfo::ETS_Finished, entry(kBtc, kEth, "ab1", "cd2", kBtcWitness, kEthAddress, kBtcKeyHash)),
                 -1);
        QCOMPARE(add(TSInfo::ETS_Failed, entry(kBtc, kEth, "ab1", "cd2", kBtcWitness, kEthAddress, kBtcKeyHash)), 0);
        QCOMPARE(Access::records(*model).size(), 2);
        QCOMPARE(Access::records(*model).at(1).status, TSInfo::ETS_Failed);

        // Only the payout is ours: its index is the answer.
        QCOMPARE(add(TSInfo::ETS_Finished, entry(kBtc, kEth, "ef3", "0a4", otherBtc, kEthAddress, otherBtc)), 2);
        // Refunded: the payout pays the source back, to the refund address;
        // the target address is not looked at.
        QCOMPARE(add(TSInfo::ETS_Refunded, entry(kEth, kBtc, "0xb5", "c6", otherEth, kBtcWitness, kEthAddress)), 3);
        QCOMPARE(Access::records(*model).at(3).walletType, kEth);
        QCOMPARE(Access::records(*model).at(3).hash, QStringLiteral("C6"));
        QCOMPARE(Access::records(*model).at(3).payoutTxId, QStringLiteral("C6"));
        // Neither side ours.
        QCOMPARE(add(TSInfo::ETS_Finished, entry(kBtc, kEth, "d7", "e8", otherBtc, otherEth, otherBtc)), -1);
        QCOMPARE(Access::records(*model).size(), 4);

        // Polkadot both ways: ids cut before the first "-".
        QCOMPARE(add(TSInfo::ETS_Finished, entry(kDot, kBtc, "0xf9-2-1", "aa", kDotAddress, otherBtc, kDotAddress)),
                 4);
        QCOMPARE(Access::records(*model).at(4).walletType, kDot);
        QCOMPARE(Access::records(*model).at(4).hash, QStringLiteral("0XF9"));
        QCOMPARE(Access::records(*model).at(4).payinTxId, QStringLiteral("0XF9-2-1"));
        QCOMPARE(add(TSInfo::ETS_Finished, entry(kBtc, kDot, "bb", "0x1c-3", otherBtc, kDotAddress, otherBtc)), 5);
        QCOMPARE(Access::records(*model).at(5).walletType, kDot);
        QCOMPARE(Access::records(*model).at(5).hash, QStringLiteral("0X1C"));
        // Solana keeps the case of its ids.
        QCOMPARE(add(TSInfo::ETS_Finished, entry(kSol, kBtc, "5xYz", "dd", kSolAddress, otherBtc, kSolAddress)), 6);
        QCOMPARE(Access::records(*model).at(6).hash, QStringLiteral("5xYz"));
        QCOMPARE(Access::records(*model).at(6).payoutTxId, QStringLiteral("DD"));

        // An offer type that is no number, or does not fit 32 bits, is the
        // floating rate.
        for (const QString& offerType : {QStringLiteral("fixed"), QStringLiteral("4294967297")}) {
            QStringList texts = entry(kBtc, kEth, "f" + offerType, "", kBtcWitness, otherEth, kBtcWitness);
            texts[14] = offerType;
            const int added = add(TSInfo::ETS_Waiting, texts);
            QVERIFY(added > 6);
            QCOMPARE(Access::records(*model).at(added).offerType, TSInfo::EOT_Floating);
        }
    }

    // A transfer matching a record becomes an exchange row ([259, 280]); an
    // exchange row whose record changed status, or is among the changed
    // ones, changes its exchange information ([280]); Polkadot rows match by
    // their reference.
    void applyExchangeInfo()
    {
        TSInfo::metaTransactionS history;
        history.status = TSInfo::ETS_Exchanging;
        history.values = entry(kDot, kBtc, "0xf9-2", "", kDotAddress, kBtcWitness, kDotAddress);
        QCOMPARE(model->addExchangeMetaTransactions(history), 0);
        const QList<int> linked{TSTransactions::TransactionTypeRole, TSTransactions::ExchangeInfoRole};
        const QList<int> changed{TSTransactions::ExchangeInfoRole};

        Row row;
        row.walletType = kDot;
        row.type = TSInfo::TT_Transfer;
        row.hash = QStringLiteral("0XF9-2");
        row.chainToWrite().reference = QStringLiteral("0XF9");
        QCOMPARE(model->applyExchangeInfo(row, {}), linked);
        QCOMPARE(row.type, TSInfo::TT_Exchange);
        QCOMPARE(row.exchangeIndex, 0);
        QCOMPARE(row.exchangeStatus, TSInfo::ETS_Exchanging);
        QCOMPARE(model->applyExchangeInfo(row, {}), QList<int>());
        QCOMPARE(model->applyExchangeInfo(row, {0}), changed);

        history.status = TSInfo::ETS_Finished;
        QCOMPARE(model->addExchangeMetaTransactions(history), 0);
        QCOMPARE(model->applyExchangeInfo(row, {}), changed);
        QCOMPARE(row.exchangeStatus, TSInfo::ETS_Finished);
        QCOMPARE(model->applyExchangeInfo(row, {}), QList<int>());

        // The hash does not match a Polkadot row; a transfer without a
        // record and a row of another type are unlinked.
        Row byHash = row;
        byHash.type = TSInfo::TT_Transfer;
        byHash.chainToWrite().reference = QStringLiteral("0XF8");
        byHash.hash = QStringLiteral("0XF9");
        QCOMPARE(model->applyExchangeInfo(byHash, {}), QList<int>());
        QCOMPARE(byHash.exchangeIndex, -1);
        QCOMPARE(byHash.exchangeStatus, TSInfo::ETS_Invalid);
        Row fee = row;
        fee.type = TSInfo::TT_Unknown;
        QCOMPARE(model->applyExchangeInfo(fee, {0}), QList<int>());
        QCOMPARE(fee.exchangeIndex, -1);
        QCOMPARE(fee.exchangeStatus, TSInfo::ETS_Invalid);
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSTransactionsExchange>(argc, argv);
}

#include "tst_tstransactions_exchange.moc"
