// Balances and fee ranges through the gateway, against the real library with
// the local HTTPS server playing the node service: the answers as the models
// receive them, the reports of success and failure, the answers that come
// before the call returns, and a request the library refuses outright.

#include <QtTest>

#include <atomic>
#include <string>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/QueuedSpy.h"
#include "devicelib/api/tarvolib.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;
using apptest::NoWorkerLeft;
using apptest::PermitsBack;

namespace {

using Balances = QHash<QString, balanceReply>;
using Nfts = QHash<QString, QList<TSLib::nftItemS>>;
using Fees = QHash<TSInfo::WalletTypeE, minMaxFeesS>;
using Infos = QHash<TSInfo::WalletTypeE, currencyExtraInfoS>;

constexpr const char* kBtcBalances = "/api-live/blockChain/BTC/getBalances";
constexpr const char* kFeesPath = "/api-live/rates/feeRecommendation";
constexpr const char* kInfoPath = "/api-live/rates/CryptoInfoBatch";
// The genesis block's reward address (mixed case) and a BIP 173 example.
constexpr const char* kBtcA = "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa";
constexpr const char* kBtcB = "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4";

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
    return R"({"status":200,"json":{"errorCode":null,"responseBody":)" + body
           + R"(,"metadata":{"providedBy":"node-source"}}})";
}

// A reply that is not the service's JSON: the library answers 0x6602.
std::string Garbled() { return R"({"status":200,"body":"<html>maintenance</html>"})"; }

std::vector<wstest::LoggedRequest> RequestsTo(const std::string& path, size_t atLeastInLog = 1)
{
    std::vector<wstest::LoggedRequest> found;
    for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(atLeastInLog, 5000))
        if (request.path == path)
            found.push_back(request);
    return found;
}

// The node service's balances of the two addresses, and the request for them.
std::string BtcBalancesReply()
{
    return std::string(R"([{"address":")") + kBtcA
           + R"(","totalBalance":"5000000000","availableBalance":"4999000000"},)" + R"({"address":")" + kBtcB
           + R"(","totalBalance":"148000"}])";
}
std::string BtcBalancesBody()
{
    return std::string(R"({"address":")") + kBtcA + "," + kBtcB + R"(","includeUnconfirmed":false})";
}
std::string MaticFeesReply()
{
    return R"([{"tag":"MATIC","fees":{"min":"30000000000","avg":"45000000000","max":"90000000000"}}])";
}
std::string MaticInfoReply() { return R"([{"currency":"MATIC","baseFee":"29000000000"}])"; }
std::string MaticBody() { return R"({"crypto":"MATIC"})"; }

// The Polygon explorer's NFT transfers of a holder: token 7 came in and is
// still held, token 9 came in and went out again.
constexpr const char* kExplorerPath = "/v2/api";
constexpr const char* kNftHolder = "71c7656ec7ab88b098defb751b7401b5f6d8976f";
constexpr const char* kNftPeer = "ab5801a7d398351b8be11c439e05c5b3259aec9b";
constexpr const char* kNftContract = "2953399124f0cbb46d2cbacd8a89cf0599974963";

// Older transfers have more confirmations.
std::string NftTransfer(const std::string& from, const std::string& to, const std::string& tokenId, char hashDigit,
                        const std::string& confirmations)
{
    return R"({"blockNumber":"50000000","timeStamp":"1700000000","hash":"0x)" + std::string(64, hashDigit)
           + R"(","nonce":"1","from":"0x)" + from + R"(","contractAddress":"0x)" + kNftContract + R"(","to":"0x)" + to
           + R"(","tokenID":")" + tokenId + R"(","tokenName":"Shared","tokenSymbol":"SHR","gas":"90000",)"
           + R"("gasPrice":"30000000000","gasUsed":"60000","confirmations":")" + confirmations + R"("})";
}

std::string NftTransfers()
{
    return R"({"status":200,"json":{"status":"1","message":"OK","result":[)"
           + NftTransfer(std::string(40, '0'), kNftHolder, "7", '1', "300") + ","
           + NftTransfer(kNftPeer, kNftHolder, "9", '2', "200") + ","
           + NftTransfer(kNftHolder, kNftPeer, "9", '3', "100") + "]}}";
}

TSInfo::walletTypeWithAddressS Type(TSInfo::WalletTypeE type, const QString& address = QString())
{
    TSInfo::walletTypeWithAddressS record;
    record.type = type;
    record.address = address;
    return record;
}

}  // namespace

class TestTSLibBalances : public QObject {
    Q_OBJECT

    std::unique_ptr<TSLib> lib;

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
    }

    void cleanupTestCase()
    {
        lib.reset();
        LibraryEnvironment::stop();
    }

    void cleanup() { QVERIFY(NoWorkerLeft(*lib)); }

    // Two addresses with an empty entry between them: the service is asked
    // for the two, the model hears its own list back, each balance under
    // its address in lower case, and the success report follows.
    void balancesOfAddresses()
    {
        QVERIFY(Script({Route("POST", kBtcBalances, NodeReply(BtcBalancesReply()))}));
        QueuedSpy finished(lib.get(), &TSLib::walletBalanceFinished);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy log(lib.get(), &TSLib::logIt);
        const QStringList asked{QString::fromLatin1(kBtcA), QString(), QString::fromLatin1(kBtcB)};

        QVERIFY(lib->WalletBalance(Type(TSInfo::WT_bitCoin), asked));
        QVERIFY(finished.wait());
        QVERIFY(status.wait());

        const auto requests = RequestsTo(kBtcBalances);
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests[0].body, BtcBalancesBody());
        const QVariantList& call = finished.at(0);
        QCOMPARE(call[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(call[1].value<TSInfo::walletTypeWithAddressS>().type, TSInfo::WT_bitCoin);
        QCOMPARE(call[2].toStringList(), asked);
        const auto balances = call[3].value<Balances>();
        QCOMPARE(balances.size(), 2);
        QVERIFY(balances.contains(QString::fromLatin1(kBtcA).toLower()));
        QVERIFY(!balances.contains(QString::fromLatin1(kBtcA)));
        QCOMPARE(balances.value(QString::fromLatin1(kBtcA).toLower()).basic.balance, 5000000000u);
        QCOMPARE(balances.value(QString::fromLatin1(kBtcA).toLower()).basic.available, 4999000000u);
        QCOMPARE(balances.value(QString::fromLatin1(kBtcB)).basic.balance, 148000u);
        QCOMPARE(status.at(0)[0].value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        QCOMPARE(status.at(0)[1].value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(status.at(0)[3].value<TSInfo::WalletTypeE>(), TSInfo::WT_err_walletType);
        QCOMPARE(log.count(), 0);
    }

    // A garbled answer: the status with no balances, whatever the library
    // had, the failure report for the type and the log record with the
    // caller's list.
    void balanceServiceFails()
    {
        QVERIFY(Script({Route("POST", kBtcBalances, Garbled())}));
        QueuedSpy finished(lib.get(), &TSLib::walletBalanceFinished);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy log(lib.get(), &TSLib::logIt);
        const QStringList asked{QString::fromLatin1(kBtcA), QString()};

        QVERIFY(lib->WalletBalance(Type(TSInfo::WT_bitCoin), asked));
        QVERIFY(finished.wait(1, 30000));
        QVERIFY(status.wait());
        QVERIFY(log.wait());

        const QVariantList& call = finished.at(0);
        QCOMPARE(call[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_CHECKSUM);
        QCOMPARE(call[2].toStringList(), asked);
        QVERIFY(call[3].value<Balances>().isEmpty());
        QCOMPARE(status.at(0)[0].value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(0)[1].value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_CHECKSUM);
        QCOMPARE(status.at(0)[3].value<TSInfo::WalletTypeE>(), TSInfo::WT_bitCoin);
        QCOMPARE(log.at(0)[0].value<TSInfo::DebugLevelE>(), TSInfo::DL_Warning);
        QCOMPARE(log.at(0)[1].toString(), QStringLiteral("Wallet balance failed for BTC : %1,").arg(kBtcA));
        QCOMPARE(finished.count(), 1);
    }

    // A request the library refuses at once (no address to ask for) has no
    // completion coming: the refusal is its answer, before the call returns,
    // with the failure report, so that the model counting it as pending
    // hears the end of it.
    void refusedBalanceIsAnswered()
    {
        QVERIFY(Script({}));
        std::atomic<int> beforeReturn{0};
        bool inCall = false;
        QObject context;
        connect(lib.get(), &TSLib::walletBalanceFinished, &context,
                [&](TSInfo::ErrorCodeE, TSInfo::walletTypeWithAddressS, QStringList, QHash<QString, balanceReply>) {
                    if (inCall)
                        ++beforeReturn;
                },
                Qt::DirectConnection);
        QueuedSpy finished(lib.get(), &TSLib::walletBalanceFinished);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy log(lib.get(), &TSLib::logIt);

        inCall = true;
        QVERIFY(lib->WalletBalance(Type(TSInfo::WT_bitCoin), QStringList{QString()}));
        inCall = false;
        QCOMPARE(beforeReturn.load(), 1);
        QVERIFY(finished.wait());
        QVERIFY(status.wait());
        const QVariantList& call = finished.at(0);
        QCOMPARE(call[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QCOMPARE(call[2].toStringList(), QStringList{QString()});
        QVERIFY(call[3].value<Balances>().isEmpty());
        QCOMPARE(status.at(0)[0].value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(0)[1].value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QVERIFY(log.wait());
        QCOMPARE(log.at(0)[1].toString(), QStringLiteral("Wallet balance failed for BTC : "));
        QVERIFY(LibraryEnvironment::requests(0, 0).empty());
    }

    // The NFTs of a holder through the queue and a worker of its own: the
    // token still held, under the holder's address as the library wrote it,
    // with its contract in lower case and its id in hexadecimal.
    void nftHoldings()
    {
        QVERIFY(Script({Route("GET", kExplorerPath, NftTransfers())}));
        QueuedSpy finished(lib.get(), &TSLib::walletNftBalanceFinished);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        const auto type = Type(TSInfo::WT_polygonErc721Custom);
        const QStringList asked{QString::fromLatin1(kNftHolder)};

        QVERIFY(lib->WalletBalance(type, asked));
        QVERIFY(finished.wait());
        QVERIFY(status.wait());
        QCOMPARE(finished.at(0)[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(finished.at(0)[1].value<TSInfo::walletTypeWithAddressS>().type, TSInfo::WT_polygonErc721Custom);
        QCOMPARE(finished.at(0)[2].toStringList(), asked);
        const auto nfts = finished.at(0)[3].value<Nfts>();
        QCOMPARE(nfts.keys(), asked);
        const QList<TSLib::nftItemS> held = nfts.value(QString::fromLatin1(kNftHolder));
        QCOMPARE(held.size(), 1);
        QCOMPARE(held[0].walletType, TSInfo::WT_polygonErc721Custom);
        QCOMPARE(held[0].collection, QString::fromLatin1(kNftContract));
        QCOMPARE(held[0].tokenId, QStringLiteral("07"));
        QVERIFY(held[0].info.isEmpty());
        QCOMPARE(status.at(0)[0].value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        QCOMPARE(RequestsTo(kExplorerPath).size(), size_t(1));
    }

    // A token and its network, asked twice over, are one entry of one
    // request: the network's. The answer comes keyed by the network.
    void feesAskEachNetworkOnce()
    {
        QVERIFY(Script({Route("POST", kFeesPath, NodeReply(MaticFeesReply()))}));
        QueuedSpy filled(lib.get(), &TSLib::minMaxFeesFilled);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);

        lib->MinMaxFees({TSInfo::WT_polygonErc20Custom, TSInfo::WT_polygon, TSInfo::WT_polygon});
        QVERIFY(filled.wait());
        const auto requests = RequestsTo(kFeesPath);
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests[0].body, MaticBody());
        QCOMPARE(filled.at(0)[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const auto fees = filled.at(0)[1].value<Fees>();
        QCOMPARE(fees.size(), 1);
        const minMaxFeesS range = fees.begin().value();
        QCOMPARE(range.minFee, 30000000000u);
        QCOMPARE(range.avgFee, 45000000000u);
        QCOMPARE(range.maxFee, 90000000000u);
        // Fees report no network state of their own.
        QCoreApplication::processEvents();
        QCOMPARE(status.count(), 0);
    }

    // A garbled fee answer for Bitcoin and Ethereum: the status, no fees,
    // and the log record naming the whole request in decimal.
    void feeServiceFails()
    {
        QVERIFY(Script({Route("POST", kFeesPath, Garbled())}));
        QueuedSpy filled(lib.get(), &TSLib::minMaxFeesFilled);
        QueuedSpy log(lib.get(), &TSLib::logIt);

        lib->MinMaxFees({TSInfo::WT_bitCoin, TSInfo::WT_ethereum});
        QVERIFY(filled.wait(1, 30000));
        QVERIFY(log.wait());
        QCOMPARE(filled.at(0)[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_CHECKSUM);
        QVERIFY(filled.at(0)[1].value<Fees>().isEmpty());
        QCOMPARE(log.at(0)[0].value<TSInfo::DebugLevelE>(), TSInfo::DL_Warning);
        QCOMPARE(log.at(0)[1].toString(), QStringLiteral("Min max fees failed for 0,16777216"));
    }

    // Information the library holds already (a built-in chain answered
    // locally) arrives before the call returns, once, and nothing follows.
    void currencyInfoBeforeReturn()
    {
        QVERIFY(Script({Route("POST", kInfoPath, NodeReply(MaticInfoReply()))}));
        int beforeReturn = 0;
        bool inCall = false;
        QObject context;
        connect(lib.get(), &TSLib::currencyExtraInfoFilled, &context,
                [&](TSInfo::ErrorCodeE, QHash<TSInfo::WalletTypeE, currencyExtraInfoS>) {
                    if (inCall)
                        ++beforeReturn;
                },
                Qt::DirectConnection);
        QueuedSpy filled(lib.get(), &TSLib::currencyExtraInfoFilled);

        inCall = true;
        lib->CurrencyExtraInfo({TSInfo::WT_polygon}, true);
        inCall = false;
        QCOMPARE(beforeReturn, 1);
        QVERIFY(filled.wait());
        QCOMPARE(filled.at(0)[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const auto info = filled.at(0)[1].value<Infos>();
        QCOMPARE(info.size(), 1);
        QVERIFY(info.contains(TSInfo::WT_polygon));
        QCOMPARE(info.value(TSInfo::WT_polygon).evm.chainId, 137u);
        QCoreApplication::processEvents();
        QCOMPARE(filled.count(), 1);
        QVERIFY(RequestsTo(kInfoPath, 0).empty());
    }
};

QTEST_MAIN(TestTSLibBalances)
#include "tst_tslib_balances.moc"
