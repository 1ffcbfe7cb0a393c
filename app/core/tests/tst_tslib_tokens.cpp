// Token details, token search, name resolution and the EVM chain list
// through the gateway, against the real library with the local HTTPS server
// playing the maker's node service: the requests as they reach the service,
// its replies converted into the program's records, and the status reports.

#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/core/tests/TokenTestReplies.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;

namespace {

// The path constants serve twice in each test: Script routes the reply by them and RequestsTo
// filters the request log by them. A path spelled differently in one of the two places would leave
// the count of requests at zero.
constexpr const char* kTokenDetailsPath = "/api-live/blockChain/token/tokenDetailsInfo";
constexpr const char* kTokenSearchPath = "/api-live/blockChain/token/search";
constexpr const char* kResolveNamePath = "/api-live/blockChain/CRYPTO/resolveName";
constexpr const char* kResolveAddressPath = "/api-live/blockChain/CRYPTO/resolveAddress";
constexpr const char* kChainsPath = "/api-live/blockChain/crypto/evmChainList";

// The index matters to the tests. The answer has to come back under this full value, and the log
// line prints it whole, as 2b000005.
constexpr auto kErc721 = static_cast<TSInfo::WalletTypeE>(0x2B000005);      // ERC-721 on Ethereum, index 5
constexpr auto kCardanoNft = static_cast<TSInfo::WalletTypeE>(0x300E0000);  // Cardano native NFTs
// The name tests pass this record in, and resolveAddress compares it with the one that comes back
// as argument 1 of the signal.
const TSInfo::walletTypeWithAddressS kEth{TSInfo::WT_ethereum, QString(), QString()};

using Collections = QHash<TSInfo::WalletTypeE, QList<TSInfo::nftTokenInfoReplyS>>;
using Names = QHash<QString, QString>;
using Reverse = QHash<QString, QList<TSLib::resolvedAddressS>>;

// Both arguments are pasted into the JSON unescaped, so the path must hold no quotes and the reply
// must be one complete JSON value. For example, path "/p" and reply {} give
// {"routes":[{"method":"POST","path":"/p","replies":[{}]}]}.
bool Script(const std::string& path, const std::string& reply)
{
    return LibraryEnvironment::script(R"({"routes":[{"method":"POST","path":")" + path + R"(","replies":[)" + reply
                                      + "]}]}");
}

// Keeps the order of the log and returns an empty vector when nothing matches, so callers check
// the size before they read requests[0]. tokenDetails runs once per data row and expects exactly
// one request each time, so the tests count on a log without the requests of earlier rows.
std::vector<wstest::LoggedRequest> RequestsTo(const std::string& path)
{
    std::vector<wstest::LoggedRequest> found;
    for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(1, 5000))
        if (request.path == path)
            found.push_back(request);
    return found;
}
}  // namespace

// One gateway serves all tests here. Qt Test runs the private slots in the order of declaration,
// with initTestCase first and cleanupTestCase last. Each test scripts the server, then creates its
// spies, then makes the call, and only after that waits and reads the request log.
class TestTSLibTokens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The signals carry the program's own types as arguments, and queued delivery needs those
        // types known to Qt's meta-type system. So they are registered before the gateway exists.
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = new TSLib;
    }

    void cleanupTestCase()
    {
        // The gateway must not be deleted while a worker still uses it. If workers remain after
        // the waiting time, QVERIFY leaves the function here and the delete below is not reached.
        // The environment stops last, since the gateway works against it.
        QVERIFY(QTest::qWaitFor([&] { return lib->runningWorkerCount() == 0; }, 90000));
        delete lib;
        LibraryEnvironment::stop();
    }

    // The ids of EVM tokens lose their leading pairs of zeros, others stay as
    // the service sent them; the library is asked for the type without the
    // program's token index, and the answer comes under the caller's type.
    void tokenDetails_data()
    {
        // Both rows ask for 000a, 0000 and 00ff00. Without leading 00 pairs the ERC-721 row
        // expects 0a, an empty text (both pairs of 0000 go) and ff00. The type travels as an int
        // and is cast back in the test.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("ERC-721") << int(kErc721) << QStringList{"0a", "", "ff00"};
        QTest::newRow("Cardano native NFT") << int(kCardanoNft) << QStringList{"000a", "0000", "00ff00"};
    }

    void tokenDetails()
    {
        QFETCH(int, type);
        QFETCH(QStringList, ids);
        QVERIFY(Script(kTokenDetailsPath, tokentest::kCatsCollection));
        // The spies have to exist before the call, because a spy records only what is emitted
        // after it has been connected.
        QueuedSpy filled(lib, &TSLib::nftCollectionsFilled);
        QueuedSpy status(lib, &TSLib::networkStatus);
        const auto walletType = static_cast<TSInfo::WalletTypeE>(type);
        const QStringList asked{QStringLiteral("000a"), QStringLiteral("0000"), QStringLiteral("00ff00")};
        lib->TokenDetailsInfo(walletType, {{QStringLiteral("0xAbC0000000000000000000000000000000000001"), asked}});
        QVERIFY(filled.wait() && status.wait());
        const auto collections = filled.at(0).at(0).value<Collections>();
        // Comparing the whole key list shows two things at once: there is a single entry, and its
        // key is the caller's type with the token index still in it.
        QCOMPARE(collections.keys(), QList<TSInfo::WalletTypeE>{walletType});
        const QList<TSInfo::nftTokenInfoReplyS> list = collections.value(walletType);
        QCOMPARE(list.size(), 1);
        const TSInfo::nftTokenInfoReplyS& cats = list[0];
        QCOMPARE(cats.contract, QStringLiteral("0xAbC0000000000000000000000000000000000001"));
        QCOMPARE(cats.name, QStringLiteral("Cats"));
        QCOMPARE(cats.description, QStringLiteral("A collection"));
        QCOMPARE(cats.imageUrl, QStringLiteral("https://img/c"));
        QCOMPARE(cats.projectUrl, QStringLiteral("https://cats"));
        QCOMPARE(cats.sourceInfo, QStringLiteral("src"));
        QCOMPARE(cats.items.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(cats.items[i].id, ids[i]);
        QCOMPARE(cats.items[0].name, QStringLiteral("Cat a"));
        QCOMPARE(cats.items[0].description, QStringLiteral("ten"));
        QCOMPARE(cats.items[0].imageUrl, QStringLiteral("https://img/a"));
        QCOMPARE(cats.items[0].sourceInfo, QStringLiteral("sa"));
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        // Argument 3 of the status report is a wallet type. A success carries the "no type" value
        // even though the call named one; the failure in tokenDetailsEmptyAndFailed carries the
        // caller's type.
        QCOMPARE(status.at(0).at(3).value<TSInfo::WalletTypeE>(), TSInfo::WT_err_walletType);

        const auto requests = RequestsTo(kTokenDetailsPath);
        QCOMPARE(requests.size(), size_t(1));
        // The contract is searched as a substring, so the layout of the rest of the body does not
        // matter. QVERIFY2 prints the body when the search fails.
        if (walletType == kErc721)
            QVERIFY2(requests[0].body.find(tokentest::kErc721Contract) != std::string::npos, requests[0].body.c_str());
    }

    // Success without records: an empty hash. Failure: no result signal,
    // only the failed status report under the caller's type and a log line.
    void tokenDetailsEmptyAndFailed()
    {
        QVERIFY(Script(kTokenDetailsPath, tokentest::Node("[]")));
        QueuedSpy filled(lib, &TSLib::nftCollectionsFilled);
        QueuedSpy status(lib, &TSLib::networkStatus);
        QueuedSpy logged(lib, &TSLib::logIt);
        lib->TokenDetailsInfo(kErc721, {{QStringLiteral("0xAbC0000000000000000000000000000000000001"), {"1"}}});
        QVERIFY(filled.wait() && status.wait());
        QVERIFY(filled.at(0).at(0).value<Collections>().isEmpty());

        QVERIFY(Script(kTokenDetailsPath, tokentest::NotFound()));
        lib->TokenDetailsInfo(kErc721, {{QStringLiteral("0xAbC0000000000000000000000000000000000001"), {"1"}}});
        // The spies live through both calls and their counts add up: status entry 0 belongs to the
        // empty success and entry 1 to the failure. The log spy is read at index 0, which holds
        // the failure's line only as long as the successful call logs nothing.
        QVERIFY(status.wait(2) && logged.wait());
        QCOMPARE(status.at(1).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(1).at(1).value<TSInfo::ErrorCodeE>(), TSInfo::EC_RECORD_NOT_FOUND);
        QCOMPARE(status.at(1).at(3).value<TSInfo::WalletTypeE>(), kErc721);
        QCOMPARE(logged.at(0).at(1).toString(), QStringLiteral("Token details info failed for 2b000005"));
        // Lets a result signal that may still be queued arrive before the count is taken. Without
        // this the check could pass too early; the 1 is the signal of the first call.
        QCoreApplication::processEvents();
        QCOMPARE(filled.count(), 1);
    }

    // One address with two names keeps both in the service's order; a
    // service the program does not know gives an empty provider text.
    void resolveAddress()
    {
        QVERIFY(Script(kResolveAddressPath, tokentest::kTwoNamesForOneAddress));
        QueuedSpy filled(lib, &TSLib::resolveAddressFilled);
        QueuedSpy status(lib, &TSLib::networkStatus);
        const QStringList asked{"0xd8dA6BF26964aF9D7eEd9e03E53415D37aA96045",
                                "0x8aaD44321A86b170879d7A244c1e8d360c99DdA8"};
        lib->ResolveAddress(kEth, asked, true);
        QVERIFY(filled.wait() && status.wait());
        QCOMPARE(filled.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(filled.at(0).at(1).value<TSInfo::walletTypeWithAddressS>(), kEth);
        QCOMPARE(filled.at(0).at(2).toStringList(), asked);
        QCOMPARE(filled.at(0).at(4).toBool(), true);
        const auto resolved = filled.at(0).at(3).value<Reverse>();
        QCOMPARE(resolved.size(), 2);
        QList<TSLib::resolvedAddressS> both;
        QList<TSLib::resolvedAddressS> one;
        // A QHash has no defined order, so the two lists are told apart by length: two entries go
        // to "both", anything else to "one". The conditional yields one of the two variables
        // itself, which is why it can be assigned to. If no list had two entries, the size check
        // below would fail before both[0] is read.
        for (auto it = resolved.begin(); it != resolved.end(); ++it)
            (it.value().size() == 2 ? both : one) = it.value();
        QCOMPARE(both.size(), 2);
        QCOMPARE(both[0].name, QStringLiteral("vitalik.eth"));
        QCOMPARE(both[0].provider, QStringLiteral("Ethereum Name Service"));
        QCOMPARE(both[1].name, QStringLiteral("vitalik.crypto"));
        // A null QString equals an empty one in Qt, so this accepts either.
        QCOMPARE(both[1].provider, QString());
        QCOMPARE(one.size(), 1);
        QCOMPARE(one[0].provider, QStringLiteral("Unstoppable Domains"));
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        // The same names for the codes the interface asks about.
        QCOMPARE(lib->resolveProviderFromType(0), QStringLiteral("Unstoppable Domains"));
        QCOMPARE(lib->resolveProviderFromType(1), QStringLiteral("Ethereum Name Service"));
        QCOMPARE(lib->resolveProviderFromType(2), QString());

        const auto requests = RequestsTo(kResolveAddressPath);
        QCOMPARE(requests.size(), size_t(1));
        // The body is compared as exact text, so member order and spacing count too. The addresses
        // go as one string joined by commas: A and B end the body as A,B"}.
        const std::string expected = tokentest::kAddressBodyStart + asked.join(',').toStdString() + "\"}";
        QCOMPARE(requests[0].body, expected);
    }

    // A name that comes twice keeps the later address; a refusal of the
    // service comes with an empty hash, the failed report and the log line.
    void resolveName()
    {
        QVERIFY(Script(kResolveNamePath, tokentest::kOneNameTwice));
        QueuedSpy filled(lib, &TSLib::resolveNameFilled);
        QueuedSpy status(lib, &TSLib::networkStatus);
        QueuedSpy logged(lib, &TSLib::logIt);
        lib->ResolveName(kEth, {QStringLiteral("a.eth")});
        QVERIFY(filled.wait() && status.wait());
        QCOMPARE(filled.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const auto names = filled.at(0).at(3).value<Names>();
        QCOMPARE(names.size(), 1);
        // The last ten digits are enough to tell which of the two entries was kept. A missing key
        // would give an empty text and fail here as well.
        QVERIFY(names.value(QStringLiteral("a.eth")).endsWith(QStringLiteral("2222222222")));
        const auto requests = RequestsTo(kResolveNamePath);
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests[0].body, tokentest::kNameBody);

        QVERIFY(Script(kResolveNamePath, tokentest::NotFound()));
        lib->ResolveName(kEth, {QStringLiteral("a.eth"), QStringLiteral("b.eth")});
        // Unlike the token details, a failed name request also emits its result signal, so a
        // second entry is awaited in that spy too.
        QVERIFY(filled.wait(2) && status.wait(2) && logged.wait());
        QCOMPARE(filled.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_RECORD_NOT_FOUND);
        QVERIFY(filled.at(1).at(3).value<Names>().isEmpty());
        QCOMPARE(status.at(1).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(1).at(1).value<TSInfo::ErrorCodeE>(), TSInfo::EC_RECORD_NOT_FOUND);
        QCOMPARE(status.at(1).at(3).value<TSInfo::WalletTypeE>(), TSInfo::WT_ethereum);
        // The line holds the status in hexadecimal without a prefix, the short name of the wallet
        // type and the asked names joined by a comma.
        QCOMPARE(logged.at(0).at(1).toString(),
                 QStringLiteral("Resolve name failed with error 6a83 for ETH to a.eth,b.eth"));
    }

    // The chain id also as decimal text, every RPC endpoint unprobed, the
    // explorers as pairs; an empty filter sends no "testnet".
    void evmChainList()
    {
        QVERIFY(Script(kChainsPath, tokentest::kBnbChain));
        QueuedSpy fetched(lib, &TSLib::evmChainListFetched);
        QueuedSpy status(lib, &TSLib::networkStatus);
        lib->EvmChainList();
        QVERIFY(fetched.wait() && status.wait());
        QCOMPARE(fetched.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const auto chains = fetched.at(0).at(1).value<QList<TSInfo::evmChainInfoS>>();
        QCOMPARE(chains.size(), 1);
        const TSInfo::evmChainInfoS& bsc = chains[0];
        QCOMPARE(bsc.name, QStringLiteral("BNB Smart Chain"));
        QCOMPARE(bsc.shortName, QStringLiteral("bnb"));
        QCOMPARE(bsc.chainId, qint64(56));
        QCOMPARE(bsc.chainIdString, QStringLiteral("56"));
        QCOMPARE(bsc.decimals, 18);
        QCOMPARE(bsc.testnet, false);
        QCOMPARE(bsc.status, 1);
        // This container counts in size_t, and QCOMPARE generally wants both sides to have the
        // same type, hence the cast of the expected number.
        QCOMPARE(bsc.rpc.size(), size_t(2));
        // These are the values an endpoint has straight from the list: height 0, latency -1 and
        // unresponsive. They say nothing about the endpoint itself.
        for (const TSInfo::evmRpcInfoS& rpc : bsc.rpc) {
            QCOMPARE(rpc.blockHeight, qint64(0));
            QCOMPARE(rpc.latency, qint64(-1));
            QCOMPARE(rpc.status, TSInfo::ERS_Unresponsive);
        }
        QCOMPARE(bsc.rpc[1].url, QStringLiteral("https://bsc.drpc.org"));
        QCOMPARE(bsc.explorer.size(), size_t(1));
        QCOMPARE(bsc.explorer[0].first, QStringLiteral("bscscan"));
        QCOMPARE(bsc.explorer[0].second, QStringLiteral("https://bscscan.com"));
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        const auto requests = RequestsTo(kChainsPath);
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests[0].body, std::string("{}"));
    }

    // A failed list and a list the library refuses at once (a filter that is
    // no JSON text): both come back with their status and an empty list, and
    // are reported failed without a wallet type.
    void evmChainListFailures_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("expected");
        QTest::newRow("service refuses") << QString() << int(TSInfo::EC_RECORD_NOT_FOUND);
        QTest::newRow("library refuses at once")
            << QStringLiteral("{not json") << int(TSInfo::EC_WRONG_PARAMETER_VALUE);
    }

    void evmChainListFailures()
    {
        QFETCH(QString, filter);
        QFETCH(int, expected);
        // The service is scripted to refuse in both rows. In the second row the expected status
        // differs from the service's "record not found", which shows that the answer did not come
        // from there.
        QVERIFY(Script(kChainsPath, tokentest::NotFound()));
        QueuedSpy fetched(lib, &TSLib::evmChainListFetched);
        QueuedSpy status(lib, &TSLib::networkStatus);
        QueuedSpy logged(lib, &TSLib::logIt);
        lib->EvmChainList(filter);
        QVERIFY(fetched.wait() && status.wait() && logged.wait());
        QCOMPARE(fetched.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::ErrorCodeE(expected));
        QVERIFY(fetched.at(0).at(1).value<QList<TSInfo::evmChainInfoS>>().isEmpty());
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(0).at(1).value<TSInfo::ErrorCodeE>(), TSInfo::ErrorCodeE(expected));
        QCOMPARE(status.at(0).at(3).value<TSInfo::WalletTypeE>(), TSInfo::WT_err_walletType);
        // The status is written in hexadecimal, so the first row expects "EvmChainList failed with
        // error 6a83", the same code as in the log line of resolveName.
        QCOMPARE(logged.at(0).at(1).toString(),
                 QStringLiteral("EvmChainList failed with error %1").arg(QString::number(expected, 16)));
    }

    // A search by contract: the request names the kind of token and the
    // contracts; each found token becomes a map with the contract address
    // of its expanded name.
    void tokenSearch()
    {
        QVERIFY(Script(kTokenSearchPath, tokentest::kDai));
        QueuedSpy filled(lib, &TSLib::tokenSearchFilled);
        QueuedSpy status(lib, &TSLib::networkStatus);
        const TSInfo::fullCustomTypeS type{TSInfo::WT_ethereum, TSInfo::CCT_Erc20, QString()};
        // Only the contract list is filled; the second list and the name text stay empty. The last
        // argument comes back as argument 3 of the signal.
        lib->TokenSearch(type, {QStringLiteral("0x6B175474E89094C44Da98b954EedeAC495271d0F")}, {}, QString(), false);
        QVERIFY(filled.wait() && status.wait());
        QCOMPARE(filled.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(filled.at(0).at(1).value<TSInfo::fullCustomTypeS>(), type);
        QCOMPARE(filled.at(0).at(3).toBool(), false);
        const QVariantList tokens = filled.at(0).at(2).toList();
        QCOMPARE(tokens.size(), 1);
        const QVariantMap dai = tokens[0].toMap();
        QCOMPARE(dai.value("contractAddress").toString(), QStringLiteral("0x6B175474E89094C44Da98b954EedeAC495271d0F"));
        QCOMPARE(dai.value("name").toString(), QStringLiteral("Dai"));
        QCOMPARE(dai.value("shortName").toString(), QStringLiteral("DAI"));
        QCOMPARE(dai.value("decimals").toUInt(), 18u);
        // The token is deprecated and still supported: the two flags are independent, and a
        // deprecated token is not dropped from the result.
        QCOMPARE(dai.value("isDeprecated").toBool(), true);
        QCOMPARE(dai.value("supported").toBool(), true);
        QCOMPARE(dai.value("type").toUInt(), 1u);
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // braced list at its comma into two macro arguments.
        QCOMPARE(dai.value("canTransferTo").toStringList(), (QStringList{"ETH", "MATIC"}));
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);

        const auto requests = RequestsTo(kTokenSearchPath);
        QCOMPARE(requests.size(), size_t(1));
        // The body is parsed here instead of being compared as text, so the order of members and
        // any further ones do not matter.
        rapidjson::Document body;
        body.Parse(requests[0].body.c_str());
        QVERIFY2(!body.HasParseError() && body.IsObject(), requests[0].body.c_str());
        QCOMPARE(std::string(body["type"].GetString()), std::string("ETH~ERC20"));
        QCOMPARE(std::string(body["contractAddress"].GetString()),
                 std::string("0x6B175474E89094C44Da98b954EedeAC495271d0F"));
        // The member may be absent or false, but not true. The presence test comes first because
        // RapidJSON asserts when a missing member is read.
        QVERIFY(!body.HasMember("signedBlob") || body["signedBlob"].IsFalse());
    }

private:
    // Owned by this class: created in initTestCase and deleted by hand in cleanupTestCase, so that
    // it is gone before the environment stops.
    TSLib* lib = nullptr;
};

// Supplies main() with the Qt application object that queued signals and the waits depend on. The
// moc output is included below because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(TestTSLibTokens)
#include "tst_tslib_tokens.moc"
