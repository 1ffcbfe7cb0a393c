// Prices and exchanges through the gateway, against the real library with
// the local HTTPS server playing the node service: the supported currencies,
// fiat values with market data, the partners' offers and the creation of an
// exchange with its entry in the pending-exchange table, which ages on a
// clock the test sets.
//
// The partner's signed block of a creation comes from the library's own
// fixture devicelib/api/tests/data/node_service_exports.json.

#include <QtTest>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/QueuedSpy.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;
using apptest::NoWorkerLeft;
using apptest::PermitsBack;

namespace {

// The same constants script the server's routes and pick requests out of its log, so both sides of
// a test agree on the path.
constexpr const char* kSupportedCryptoPath = "/api-live/rates/SupportedCrypto";
constexpr const char* kSupportedFiatPath = "/api-live/rates/SupportedFiat";
constexpr const char* kFiatValuesPath = "/api-live/rates/CryptoFiatValueBatch";
constexpr const char* kDetailsPath = "/api-live/blockChain/exchange/getExchangeDetails";
constexpr const char* kCreatePath = "/api-live/blockChain/exchange/createExchangeTransaction";

using FiatValues = QList<std::pair<std::pair<TSInfo::WalletTypeE, TSInfo::FiatTypeE>, TSInfo::CurrencyValuesS>>;
using MarketData = QHash<TSInfo::walletTypeWithAddressS, cryptoFiatDetailS>;

// The address defaults to empty and the last member always is. Since these values also serve as
// keys of MarketData, a lookup succeeds only with the same address the request used.
TSInfo::walletTypeWithAddressS Wallet(TSInfo::WalletTypeE type, const QString& address = QString())
{
    return TSInfo::walletTypeWithAddressS{type, address, QString()};
}

// A file that cannot be opened, text that is not JSON and an absent "creation" member all give an
// empty object, which initTestCase turns into one clear failure.
QJsonObject Creation()
{
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../devicelib/api/tests/data/node_service_exports.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("creation")).toObject();
}

// Builds an amount from up to four 64-bit words written as decimal text; a JSON number read as a
// double would lose digits above 2^53. Absent words stay 0 and further ones are ignored, so an
// empty value gives the amount 0.
uint256_t Words(const QJsonValue& words)
{
    const QJsonArray list = words.toArray();
    uint64_t w[4] = {};
    for (int i = 0; i < 4 && i < list.size(); ++i)
        w[i] = list[i].toString().toULongLong();
    return AmountFromWords(w);
}

// The path is applied after the log has been fetched, so atLeastInLog counts requests to any path.
// A test that causes several requests and looks for a late one has to raise it.
std::vector<wstest::LoggedRequest> RequestsTo(const std::string& path, size_t atLeastInLog = 1)
{
    std::vector<wstest::LoggedRequest> found;
    for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(atLeastInLog, 5000))
        if (request.path == path)
            found.push_back(request);
    return found;
}

// A body that is not a JSON object gives an empty one, whose values read as empty text, so the
// comparisons in the tests fail for a malformed request too.
QJsonObject Body(const wstest::LoggedRequest& request)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
}

// A value that cannot be converted to T comes back as a default T, not as an error, so T must
// match the signal's parameter. The list must hold index i, which is why callers first check that
// create() returned something.
template <class T>
T Arg(const QVariantList& call, int i)
{
    return call.at(i).value<T>();
}

// Raw JSON texts are kept from moc, whose tokenizer does not read raw strings.
#ifndef Q_MOC_RUN
std::string Envelope(const std::string& body) { return R"({"errorCode":null,"responseBody":)" + body + "}"; }

// The replies are one string of comma-separated JSON objects, so a route can hold several. All
// parts are inserted as they are, without escaping.
std::string Route(const std::string& method, const std::string& path, const std::string& replies)
{
    return R"({"method":")" + method + R"(","path":")" + path + R"(","replies":[)" + replies + "]}";
}

// Puts a comma before every route but the first: routes A and B become {"routes":[A,B]}. The
// result tells whether the script was accepted, so callers wrap it in QVERIFY.
bool Script(const std::vector<std::string>& routes)
{
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return LibraryEnvironment::script(R"({"routes":[)" + joined + "]}");
}

// Makes a body into a reply object for Route. CreatedReply already does this itself, so its result
// must not be wrapped again.
std::string Json(const std::string& json) { return R"({"json":)" + json + "}"; }

// Uneven on purpose of the checks: ETH has no EUR price, so two currencies and two fiats give
// three values, not four. The two entries also carry different market figures, which shows up any
// mix-up between them.
std::string FiatReply()
{
    return R"([{"from":"BTC","to":[{"toFiat":"USD","fiatMilUnits":81250,"min24hMilUnits":80000,"max24hMilUnits":83000},)"
           R"({"toFiat":"EUR","fiatMilUnits":75000}],"changes":{"milPercent1h":-120},"extraInfo":{"totalSupply":84000000}},)"
           R"({"from":"ETH","to":[{"toFiat":"USD","fiatMilUnits":150}],"changes":{"milPercent24h":2350},)"
           R"("extraInfo":{"circulatingSupply":140000000000}}])";
}

// Three conversions from two partners, one of them into a currency the program cannot map. The
// others differ in txType, 0 and 1, which come back as floating and fixed offers.
std::string OffersReply()
{
    return R"({"exchangeDetails":[{"exchangeId":"CHGNOW01","exchangeName":"ChangeNow","supportedConversions":[)"
           R"({"fromCurrency":"btc","toCurrency":"eth","toAmount":"1520000000000000000","minAmountFrom":"50000",)"
           R"("maxAmountFrom":"2000000000","signatureType":"CHGNOW01","txType":0},)"
           R"({"fromCurrency":"btc","toCurrency":"zzzunknown","toAmount":"1","minAmountFrom":"1",)"
           R"("maxAmountFrom":"2","signatureType":"CHGNOW01","txType":0}]},)"
           R"({"exchangeId":"SWAP01","exchangeName":"Swapper","supportedConversions":[)"
           R"({"fromCurrency":"btc","toCurrency":"eth","toAmount":"1510000000000000000","minAmountFrom":"60000",)"
           R"("maxAmountFrom":"3000000000","signatureType":"SWAP01","txType":1}]}]})";
}

// A creation answer with the fixture's signed block, under `bundle` (the
// library names the exchange by the first 8 bytes of its hash).
std::string CreatedReply(const QJsonObject& creation, const std::string& bundle)
{
    // The signature and payload are inserted between quotes as they stand, so the fixture's texts
    // must need no JSON escaping. Creations that must be told apart need different bundles,
    // because equal ones would give the same id.
    return Json(Envelope(
        R"({"signatureType":"CHGNOW01","expectedTo":"1498000000000000000",)"
        R"("destination":{"publicAddress":"bc1qdeposit-node-exports","extraId":"memo-7"},)"
        R"("providedSignature":{"signature":")" + creation.value("signature").toString().toStdString()
        + R"(","binaryPayload":")" + creation.value("binaryPayload").toString().toStdString()
        + R"("},"validUntil":1900000600,"kycRequired":true,"kycAddress":"https://kyc.example/ex-1",)"
          R"("exchangeTxString":"ex-1","txInfoBundle":")" + bundle + R"("})"));
}
#endif

// The gateway with its pending-exchange table and clock in reach.
class ExchangeLib : public TSLib {
public:
    // The table's lock also guards the clock, since a creation may be running on a worker while a
    // test sets it. The time is captured by value, so the clock stands still until the next call.
    void setClock(QDateTime now)
    {
        QMutexLocker lock(&pendingExchangesLock);
        exchangeClock = [now] { return now; };
    }
    // The keys are copied under the lock, so the caller's list does not change when entries come
    // or go later.
    QList<quint64> pendingIds() const
    {
        QMutexLocker lock(&pendingExchangesLock);
        return pendingExchanges.keys();
    }
    // Gives no value for an id that is not in the table, such as one that has expired.
    std::optional<pendingExchangeS> pending(quint64 id) const { return pendingExchange(id); }
};

// All creations share these values and differ in the device's id. The multipliers are left at
// their defaults here; create() fills them from the fixture.
TSInfo::cetParametersS Request(const QString& deviceTxId)
{
    TSInfo::cetParametersS p;
    p.exchangeID = QStringLiteral("CHGNOW01");
    p.fromCurrency = Wallet(TSInfo::WT_bitCoin);
    p.toCurrency = Wallet(TSInfo::WT_ethereum);
    // Lies between the smallest and largest amounts in OffersReply, 50000 and 2000000000, and is
    // the amount the offers are asked for as well.
    p.fromAmount = uint256_t(10000000u);
    p.fromAddress = QStringLiteral("bc1qpayer");
    p.toAddress = QStringLiteral("0x52908400098527886E0F7030069857D2E4169EE7");
    p.refundAddress = QStringLiteral("bc1qrefund");
    p.offerId = QStringLiteral("offer-77");
    p.deviceTxId = deviceTxId;
    return p;
}

}  // namespace

// One gateway and one server serve all tests. A test scripts the server, sets up its spies, calls
// the gateway and waits, because the answers come as signals from workers. The clock and the
// pending table carry over from one test to the next.
class TestTSLibExchange : public QObject {
    Q_OBJECT

    std::unique_ptr<ExchangeLib> lib;
    // Read once in initTestCase and not changed afterwards; it supplies the multipliers of the
    // request, the signed block of the reply and the expected values.
    QJsonObject creation;

    // Creates the exchange of Request(deviceTxId) with the fixture's
    // multipliers; the signal's arguments.
    QVariantList create(const QString& deviceTxId, const uint256_t& amount = uint256_t(10000000u))
    {
        TSInfo::cetParametersS request = Request(deviceTxId);
        request.fromAmount = amount;
        // The multipliers belong to the signed block in CreatedReply, so request and answer have
        // to come from the same fixture entry.
        request.fromMultiplier = Words(creation.value("sourceWords"));
        request.toMultiplier = Words(creation.value("multiplierWords"));
        // Connected before the call, so the signal cannot slip by between the start of the worker
        // and the wait.
        QueuedSpy filled(lib.get(), &TSLib::exchangeTransactionFilled);
        lib->CreateExchangeTransaction(request);
        // An empty list stands for a timeout. A refusal still arrives as a signal, with its error
        // code as argument 0 and the result as argument 1.
        if (!filled.wait())
            return {};
        return filled.at(0);
    }

private slots:
    void initTestCase()
    {
        // Arguments of queued signals are copied through Qt's meta-type system, so the program's
        // own types are registered before anything can emit them.
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        creation = Creation();
        QVERIFY(!creation.isEmpty());
        lib = std::make_unique<ExchangeLib>();
    }

    void cleanupTestCase()
    {
        // The gateway goes first, so it does not outlive the environment it works with.
        lib.reset();
        LibraryEnvironment::stop();
    }

    // Qt Test runs this after every test function. A worker still running would deliver its
    // signals into the next test's spies or use up one of its scripted replies.
    void cleanup() { QVERIFY(NoWorkerLeft(*lib)); }

    // The tickers arrive split at the commas, the last without the NUL
    // that the library counts in its length.
    void supportedCurrencies()
    {
        // "btc" and "Eth" must come back as "BTC" and "ETH", so the spelling used by the service
        // does not reach the program.
        QVERIFY(Script({Route("GET", kSupportedCryptoPath, Json(R"({"currencies":["btc","Eth"]})"))}));
        QueuedSpy filled(lib.get(), &TSLib::exchangeSupportedCurrenciesFilled);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        lib->ExchangeSupportedCurrencies(TSInfo::XC_excCrypto);
        QVERIFY(filled.wait());
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(filled.at(0), 0), TSInfo::EC_NO_ERROR);
        QCOMPARE(Arg<TSInfo::ExchangeCurrencyTypeE>(filled.at(0), 1), TSInfo::XC_excCrypto);
        QCOMPARE(Arg<QStringList>(filled.at(0), 2), QStringList({"BTC", "ETH"}));
        // The network status is a signal of its own, so it gets its own wait instead of being
        // assumed to be there once the result is.
        QVERIFY(status.wait());
        QCOMPARE(Arg<TSInfo::NetworkStatusE>(status.at(0), 0), TSInfo::NS_OK);
    }

    // Values per wallet and requested fiat in request order, keyed by the
    // wallet type; market data per wallet. (The tickers are among those the
    // service listed as supported above.)
    void fiatValues()
    {
        // Scripts just the fiat list, not the crypto list. Qt Test runs the slots in the order of
        // their declaration, so this test has to stay behind supportedCurrencies.
        QVERIFY(Script({Route("GET", kSupportedFiatPath, Json(R"({"currencies":["usd","eur"]})")),
                        Route("POST", kFiatValuesPath, Json(FiatReply()))}));
        QueuedSpy values(lib.get(), &TSLib::exchangeFiatValueFilled);
        QueuedSpy market(lib.get(), &TSLib::exchangeCurrencyInfoFilled);
        // The wallet without a name stands in the middle, so a position counted wrongly when
        // skipping it would give Ethereum's values to another entry.
        lib->ExchangeFiatValue({Wallet(TSInfo::WT_bitCoin), Wallet(TSInfo::WT_err_walletType),
                                Wallet(TSInfo::WT_ethereum)},
                               {TSInfo::FT_USDollar, TSInfo::FT_Euro});
        QVERIFY(values.wait());
        QVERIFY(market.wait());
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(values.at(0), 0), TSInfo::EC_NO_ERROR);
        const FiatValues list = Arg<FiatValues>(values.at(0), 1);
        // Two values for Bitcoin and one for Ethereum: the pair Ethereum and euro, which the
        // service did not price, is left out instead of being filled with zero.
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0].first, std::make_pair(TSInfo::WT_bitCoin, TSInfo::FT_USDollar));
        QVERIFY(list[0].second.fiatValue == uint256_t(81250u));
        QVERIFY(list[0].second.fiatMin24h == uint256_t(80000u));
        QVERIFY(list[0].second.fiatMax24h == uint256_t(83000u));
        QCOMPARE(list[1].first, std::make_pair(TSInfo::WT_bitCoin, TSInfo::FT_Euro));
        QVERIFY(list[1].second.fiatValue == uint256_t(75000u));
        QCOMPARE(list[2].first, std::make_pair(TSInfo::WT_ethereum, TSInfo::FT_USDollar));
        QVERIFY(list[2].second.fiatValue == uint256_t(150u));
        const MarketData data = Arg<MarketData>(market.at(0), 1);
        QCOMPARE(data.size(), 2);
        QCOMPARE(data.value(Wallet(TSInfo::WT_bitCoin)).milPercent1h, -120);
        // 140000000000 is beyond the 32-bit range, so this would catch a narrowing on the way.
        QCOMPARE(data.value(Wallet(TSInfo::WT_ethereum)).circulatingSupply, quint64(140000000000));

        // The wallet without an expanded name is not asked about.
        const auto requests = RequestsTo(kFiatValuesPath);
        // Both wallets and both fiats go out in a single batch request.
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(Body(requests[0]).value("fromCrypto").toString(), QStringLiteral("BTC,ETH"));
    }

    // Nothing to ask: no request for an empty list; for wallets without
    // names the library's refusal, with the network still counted as up.
    void fiatValuesWithoutNames()
    {
        QueuedSpy values(lib.get(), &TSLib::exchangeFiatValueFilled);
        QueuedSpy market(lib.get(), &TSLib::exchangeCurrencyInfoFilled);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        lib->ExchangeFiatValue({}, {TSInfo::FT_USDollar});
        // Checked straight after the call: an empty list must not start a worker at all. The count
        // of 1 further down confirms that this call emitted no values either.
        QCOMPARE(lib->runningWorkerCount(), 0);
        lib->ExchangeFiatValue({Wallet(TSInfo::WT_err_walletType)}, {TSInfo::FT_USDollar});
        QVERIFY(values.wait());
        QVERIFY(market.wait());
        QVERIFY(status.wait());
        QCOMPARE(values.count(), 1);
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(values.at(0), 0), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QVERIFY(Arg<FiatValues>(values.at(0), 1).isEmpty());
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(market.at(0), 0), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QVERIFY(Arg<MarketData>(market.at(0), 1).isEmpty());
        // The error code is the same as for a refused creation in zeroAmount, but there the status
        // is NS_Failed: the status depends on the query, not on the code alone.
        QCOMPARE(Arg<TSInfo::NetworkStatusE>(status.at(0), 0), TSInfo::NS_OK);
    }

    // Offers with a currency the program does not know are left out; the
    // partner ids come back as text, a 6-character id without padding.
    void offers()
    {
        QVERIFY(Script({Route("POST", kDetailsPath, Json(Envelope(OffersReply())))}));
        QueuedSpy filled(lib.get(), &TSLib::exchangeDetailsFilled);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        const QList<TSInfo::walletTypeWithAddressS> from{Wallet(TSInfo::WT_bitCoin)};
        const QList<TSInfo::walletTypeWithAddressS> to{Wallet(TSInfo::WT_ethereum)};
        // Asks for floating offers, yet the fixed one of the second partner is expected below: an
        // offer's type comes from its own txType, not from the request.
        lib->ExchangeDetails(from, to, TSAmount(uint256_t(10000000u)), TSInfo::EOT_Floating, QString(), false);
        QVERIFY(filled.wait());
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(filled.at(0), 0), TSInfo::EC_NO_ERROR);
        QCOMPARE(Arg<QList<TSInfo::walletTypeWithAddressS>>(filled.at(0), 1), from);
        QVERIFY(!Arg<bool>(filled.at(0), 5));
        const auto details = Arg<QList<TSInfo::fullExchangeDetailsS>>(filled.at(0), 6);
        // Two of the three conversions remain; the one into "zzzunknown" is dropped without an
        // error and without taking its partner's other offer along.
        QCOMPARE(details.size(), 2);
        QCOMPARE(details[0].from, Wallet(TSInfo::WT_bitCoin));
        QCOMPARE(details[0].to, Wallet(TSInfo::WT_ethereum));
        // The reply holds no source amount, so this is the one from the request.
        QVERIFY(details[0].fromAmount == uint256_t(10000000u));
        QVERIFY(details[0].toAmount == uint256_t(std::string("1520000000000000000")));
        QVERIFY(details[0].minAmountFrom == uint256_t(50000u));
        QVERIFY(details[0].maxAmountFrom == uint256_t(2000000000u));
        QCOMPARE(details[0].exchangeId, QStringLiteral("CHGNOW01"));
        QCOMPARE(details[0].exchangeName, QStringLiteral("ChangeNow"));
        QCOMPARE(details[0].offerType, TSInfo::EOT_Floating);
        QCOMPARE(details[0].exchangeSigType, TSInfo::EST_changeNow);
        QCOMPARE(details[1].exchangeId, QStringLiteral("SWAP01"));
        QCOMPARE(details[1].offerType, TSInfo::EOT_Fixed);
        QVERIFY(status.wait());
        QCOMPARE(Arg<TSInfo::NetworkStatusE>(status.at(0), 0), TSInfo::NS_OK);
    }

    // A creation: the device's id reaches the partner, the answer fills the
    // result, and the partner's signed block waits in the pending table
    // (with its decoded lines) before the signal.
    void creation_()
    {
        // The trailing underscore in the slot's name is needed because a member function cannot
        // share a name with the field creation.
        QVERIFY(Script({Route("POST", kCreatePath, CreatedReply(creation, "bundle-created"))}));
        // Set before the creation, because the entry is stamped with this clock; the last check on
        // the entry expects exactly this time.
        lib->setClock(QDateTime(QDate(2026, 5, 1), QTime(9, 0)));
        const QVariantList call = create(QStringLiteral("dev-42"));
        QVERIFY(!call.isEmpty());
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(call, 0), TSInfo::EC_NO_ERROR);
        const auto result = Arg<TSInfo::fullExchangeTransactionS>(call, 1);
        QCOMPARE(result.exchangeID, QStringLiteral("CHGNOW01"));
        QCOMPARE(result.deviceTxId, QStringLiteral("dev-42"));
        QCOMPARE(result.offerId, QStringLiteral("offer-77"));
        // An id of 0 marks a creation that failed, as the refusals further down show.
        QVERIFY(result.exchangeTransactionID != 0);
        QCOMPARE(result.exchangeTxString, QStringLiteral("ex-1"));
        // The amount is the partner's expectedTo from the creation answer, not the slightly higher
        // one quoted in the offers.
        QVERIFY(result.toAmount == uint256_t(std::string("1498000000000000000")));
        QCOMPARE(result.xDstAddr, QStringLiteral("bc1qdeposit-node-exports"));
        QCOMPARE(result.xDstId, QStringLiteral("memo-7"));
        QCOMPARE(result.validUntil.toSecsSinceEpoch(), qint64(1900000600));
        QVERIFY(result.kycRequired);
        QCOMPARE(result.kycAddress, QStringLiteral("https://kyc.example/ex-1"));
        // The fixture joins the decoded lines with ";;". The checks below use index 7, so there
        // must be at least eight of them.
        const QStringList items = creation.value("decoded").toString().split(QStringLiteral(";;"));
        // The first line is the deposit address, which names no currency.
        QCOMPARE(items[0], result.xDstAddr);
        QCOMPARE(result.fromTypeExchange, QString());
        QCOMPARE(result.toTypeExchange, items[7]);

        const auto entry = lib->pending(result.exchangeTransactionID);
        // Has to come before the entry is used, as reading through an empty optional is undefined.
        QVERIFY(entry.has_value());
        QCOMPARE(entry->signatureType, quint32(TSInfo::EST_changeNow));
        // The stored block has a fixed size of 512 bytes. The fixture's data is compared with its
        // beginning, and what follows is not looked at.
        QCOMPARE(entry->signedInfo.size(), 512);
        const QByteArray sigData = QByteArray::fromHex(creation.value("sigData").toString().toLatin1());
        QCOMPARE(entry->signedInfo.left(sigData.size()), sigData);
        // The request was given the multiplier as words, while the expected value is read from the
        // fixture's decimal text, so a wrong word order would show.
        QVERIFY(entry->targetMultiplier == uint256_t(creation.value("multiplier").toString().toStdString()));
        QCOMPARE(entry->displayFields, items);
        QCOMPARE(entry->created, QDateTime(QDate(2026, 5, 1), QTime(9, 0)));

        const auto requests = RequestsTo(kCreatePath);
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(Body(requests[0]).value("providedInfo").toObject().value("device_transaction_id").toString(),
                 QStringLiteral("dev-42"));
    }

    // The device's id reaches the partner exactly as the device gave it,
    // whatever characters it holds: it cannot end the text early or add
    // members of its own.
    void deviceTxIdEscaped()
    {
        QVERIFY(Script({Route("POST", kCreatePath, CreatedReply(creation, "bundle-escaped"))}));
        // Without the C++ escapes the id reads dev"42\" , "x": "1, a tab and ä. Pasted in as it
        // is, its first quote would end the JSON text. Escaping quotes alone is not enough either:
        // \" would become \\", an escaped backslash followed by a closing quote.
        const QString awkward = QStringLiteral("dev\"42\\\" , \"x\": \"1\tä");
        const QVariantList call = create(awkward);
        QVERIFY(!call.isEmpty());
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(call, 0), TSInfo::EC_NO_ERROR);
        const auto requests = RequestsTo(kCreatePath);
        QCOMPARE(requests.size(), size_t(1));
        const QJsonObject info = Body(requests[0]).value("providedInfo").toObject();
        // Compared after parsing, so any valid way of escaping passes, while a broken body gives
        // an empty text and fails.
        QCOMPARE(info.value("device_transaction_id").toString(), awkward);
        QVERIFY(!info.contains("x"));
    }

    // An id too long for the partner's block is refused before any request
    // instead of being cut into another id.
    void deviceTxIdBounded()
    {
        // A good reply is ready although none should be fetched: if the id were cut or sent whole,
        // the creation would succeed and the checks below would notice.
        QVERIFY(Script({Route("POST", kCreatePath, CreatedReply(creation, "bundle-long"))}));
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        // The refusal still has to arrive through the usual signal, so a caller waiting for the
        // result is not left hanging.
        const QVariantList refused = create(QString(600, QLatin1Char('7')));
        QVERIFY(!refused.isEmpty());
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(refused, 0), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QCOMPARE(Arg<TSInfo::fullExchangeTransactionS>(refused, 1).exchangeTransactionID, quint64(0));
        QVERIFY(status.wait());
        QCOMPARE(Arg<TSInfo::NetworkStatusE>(status.at(0), 0), TSInfo::NS_Failed);
        // Asks for no minimum number of requests, since none is expected. It comes after both
        // signals, when the creation has already been decided.
        QVERIFY(LibraryEnvironment::requests(0, 0).empty());
    }

    // A zero amount is refused by the library without a request: the
    // result repeats the request and the failure names both currencies.
    void zeroAmount()
    {
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);
        // The request is the usual one apart from the amount, so the refusal can be put down to
        // the zero.
        const QVariantList call = create(QStringLiteral("dev-0"), uint256_t(0u));
        QVERIFY(!call.isEmpty());
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(call, 0), TSInfo::EC_WRONG_PARAMETER_VALUE);
        const auto result = Arg<TSInfo::fullExchangeTransactionS>(call, 1);
        // The request's own fields survive the failure, so the caller can tell which creation was
        // refused, while the fields a partner would fill stay empty.
        QCOMPARE(result.fromAddress, QStringLiteral("bc1qpayer"));
        QCOMPARE(result.deviceTxId, QStringLiteral("dev-0"));
        QCOMPARE(result.exchangeTransactionID, quint64(0));
        QVERIFY(!result.validUntil.isValid());
        QVERIFY(status.wait());
        QCOMPARE(Arg<TSInfo::NetworkStatusE>(status.at(0), 0), TSInfo::NS_Failed);
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(status.at(0), 1), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QCOMPARE(Arg<TSInfo::WalletTypeE>(status.at(0), 3), TSInfo::WT_bitCoin);
        QVERIFY(logged.wait());
        // The log text uses the tickers of source and target in that order, whereas argument 3 of
        // the status holds the source currency.
        QCOMPARE(Arg<QString>(logged.at(0), 1), QStringLiteral("Create exchange transaction failed for BTC ETH"));
    }

    // A pending exchange made at 10:00:00 is still there after a creation at
    // 10:04:59 and gone after one at 10:05:01; the newer ones stay.
    void pendingExchangesExpire()
    {
        // One route with three replies, one for each creation. The different bundles give
        // different ids; equal ones would make the entries share a key.
        QVERIFY(Script({Route("POST", kCreatePath,
                              CreatedReply(creation, "bundle-1") + "," + CreatedReply(creation, "bundle-2") + ","
                                  + CreatedReply(creation, "bundle-3"))}));
        // A day after the time set in creation_, so the clock moves forward and entries left by
        // earlier tests are long out of date.
        const QDate day(2026, 5, 2);
        lib->setClock(QDateTime(day, QTime(10, 0, 0)));
        const quint64 first = Arg<TSInfo::fullExchangeTransactionS>(create("dev-1"), 1).exchangeTransactionID;
        lib->setClock(QDateTime(day, QTime(10, 4, 59)));
        const quint64 second = Arg<TSInfo::fullExchangeTransactionS>(create("dev-2"), 1).exchangeTransactionID;
        // A failed creation would give id 0, which is not in the table and could pass for an
        // expired entry below.
        QVERIFY(first != 0 && second != 0 && first != second);
        QVERIFY(lib->pending(first).has_value());
        QVERIFY(lib->pending(second).has_value());
        // The first entry is now 301 seconds old, after 299 at the previous creation, and the
        // second is 2 seconds old. An age of exactly 300 seconds is not covered.
        lib->setClock(QDateTime(day, QTime(10, 5, 1)));
        const quint64 third = Arg<TSInfo::fullExchangeTransactionS>(create("dev-3"), 1).exchangeTransactionID;
        QVERIFY(third != 0);
        // Looked up after the third creation has finished, so both that creation's clean-up and
        // its new entry are in place.
        QVERIFY(!lib->pending(first).has_value());
        QVERIFY(lib->pending(second).has_value());
        QVERIFY(lib->pending(third).has_value());
    }
};

// Creates the application object before the tests run; queued signals need its event loop to be
// delivered while a spy waits.
QTEST_MAIN(TestTSLibExchange)
#include "tst_tslib_exchange.moc"
