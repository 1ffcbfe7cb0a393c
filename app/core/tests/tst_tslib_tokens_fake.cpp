// Token details, token search, name resolution and the EVM chain list
// against the fake library, for what the real one cannot be made to show:
// a request refused at once with a status chosen here, search statuses and
// records the local services cannot produce (a Solana token of type 3,
// destination lists with empty entries), and a gateway that is stopping.

#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

#include "app/core/TSLib.h"
#include "app/core/tests/FakeGatewaySupport.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "app/testing/fakelib/FakeTokens.h"
#include "devicelib/api/tarvolib.h"

using apptest::StartFake;
using apptest::FreshGateway;
using apptest::EndGateway;

namespace {

// A gateway whose shut-down has begun.
class StoppingGateway : public TSLib {
public:
    void stop() { life_->stopFlag = 1; }
};

constexpr auto kErc721 = static_cast<TSInfo::WalletTypeE>(0x2B000005);  // an ERC-721 token, index 5
using NameHash = QHash<QString, QString>;
const TSInfo::walletTypeWithAddressS kEth{TSInfo::WT_ethereum, QString(), QString()};

tokenInfoS Token(const std::string& expandedName, int32_t type, const std::string& canTransferTo = {})
{
    tokenInfoS token;
    token.contractAddress = expandedName;
    token.name = "Token";
    token.shortName = "TKN";
    token.decimals = 6;
    token.type = type;
    token.canTransferTo = canTransferTo;
    return token;
}

}  // namespace

class TestTSLibTokensFake : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartFake()); }

    void init() { lib = FreshGateway(); }

    void cleanup() { QVERIFY(EndGateway(lib)); }

    // A request the library refuses at once gets no completion: the gateway
    // reports the refusal itself, as the failed reply would be reported, so
    // that the model waiting for the answer hears one.
    void refusedAtOnceIsReported()
    {
        QueuedSpy names(lib.get(), &TSLib::resolveNameFilled);
        QueuedSpy addresses(lib.get(), &TSLib::resolveAddressFilled);
        QueuedSpy chains(lib.get(), &TSLib::evmChainListFetched);
        QueuedSpy collections(lib.get(), &TSLib::nftCollectionsFilled);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);
        for (const char* name : {"tl_ResolveName", "tl_ResolveAddress", "tl_EvmChainList", "tl_TokenDetailsInfo"})
            fakelib::setStatuses(name, {TSInfo::EC_CONDITIONS_NOT_SATISFIED});

        lib->ResolveName(kEth, {QStringLiteral("a.eth")});
        lib->ResolveAddress(kEth, {QStringLiteral("0xabc")}, true);
        lib->EvmChainList();
        lib->TokenDetailsInfo(kErc721, {{QStringLiteral("0xc"), {QStringLiteral("1")}}});

        QVERIFY(names.wait() && addresses.wait() && chains.wait() && status.wait(4) && logged.wait(4));
        QCOMPARE(names.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_CONDITIONS_NOT_SATISFIED);
        QVERIFY((names.at(0).at(3).value<QHash<QString, QString>>().isEmpty()));
        QCOMPARE(addresses.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_CONDITIONS_NOT_SATISFIED);
        QCOMPARE(addresses.at(0).at(4).toBool(), true);
        QCOMPARE(chains.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_CONDITIONS_NOT_SATISFIED);
        QVERIFY(chains.at(0).at(1).value<QList<TSInfo::evmChainInfoS>>().isEmpty());
        const TSInfo::WalletTypeE types[] = {TSInfo::WT_ethereum, TSInfo::WT_ethereum, TSInfo::WT_err_walletType,
                                             kErc721};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(status.at(i).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
            QCOMPARE(status.at(i).at(1).value<TSInfo::ErrorCodeE>(), TSInfo::EC_CONDITIONS_NOT_SATISFIED);
            QCOMPARE(status.at(i).at(3).value<TSInfo::WalletTypeE>(), types[i]);
        }
        QCOMPARE(logged.at(3).at(1).toString(), QStringLiteral("Token details info failed for 2b000005"));
        // The token details have no result signal for a failure.
        QCoreApplication::processEvents();
        QCOMPARE(collections.count(), 0);
    }

    // Only an unreachable (no reply: a time-out, a refused connection),
    // garbled or limiting service counts as a network failure;
    // another refusal comes back in the signal and reads as a working
    // network. The request goes as built from the caller's lists.
    void tokenSearchStatuses_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("failed");
        QTest::newRow("no service for the type") << int(TSInfo::EC_REFERENCED_DATA_NOT_FOUND) << false;
        QTest::newRow("service not available") << int(TSInfo::EC_SERVICE_NOT_AVAILABLE) << true;
        QTest::newRow("garbled reply") << int(TSInfo::EC_WRONG_CHECKSUM) << true;
        QTest::newRow("no reply") << int(TSInfo::EC_SECURED_TRANSMISSION_NOT_SUPPORTED) << true;
        QTest::newRow("rate limit") << int(TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED) << true;
    }

    void tokenSearchStatuses()
    {
        QFETCH(int, answer);
        QFETCH(bool, failed);
        fakelib::setStatuses("tl_TokenSearch", {uint16_t(answer)});
        fakelib::setTokenSearchReply({Token("ETH~ERC20~0x01", 1)});
        QueuedSpy filled(lib.get(), &TSLib::tokenSearchFilled);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);
        const TSInfo::fullCustomTypeS type{TSInfo::WT_ethereum, TSInfo::CCT_Erc20, QString()};
        lib->TokenSearch(type, {QStringLiteral("0xa"), QStringLiteral("0xb")},
                         {QStringLiteral("0xh1"), QStringLiteral("0xh2")}, QStringLiteral("Dai"), true);
        QVERIFY(filled.wait() && status.wait());
        QCOMPARE(filled.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::ErrorCodeE(answer));
        QCOMPARE(filled.at(0).at(1).value<TSInfo::fullCustomTypeS>(), type);
        QVERIFY(filled.at(0).at(2).toList().isEmpty());
        QCOMPARE(filled.at(0).at(3).toBool(), true);
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), failed ? TSInfo::NS_Failed : TSInfo::NS_OK);
        QCOMPARE(status.at(0).at(1).value<TSInfo::ErrorCodeE>(),
                 failed ? TSInfo::ErrorCodeE(answer) : TSInfo::EC_NO_ERROR);
        QCOMPARE(status.at(0).at(3).value<TSInfo::WalletTypeE>(), TSInfo::WT_err_walletType);
        if (failed) {
            QVERIFY(logged.wait());
            QCOMPARE(logged.at(0).at(1).toString(), QStringLiteral("Token search failed for ETH~ERC20 : 0xa,0xb - "
                                                                   "0xh1,0xh2 : Dai"));
        }
        QCoreApplication::processEvents();
        QCOMPARE(logged.count(), failed ? 1 : 0);

        const auto calls = fakelib::tokenSearchCalls();
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0].typeName, std::string("ETH~ERC20"));
        QCOMPARE(calls[0].contractAddress, std::string("0xa,0xb"));
        QCOMPARE(calls[0].address, std::string("0xh1,0xh2"));
        QCOMPARE(calls[0].nameContains, std::string("Dai"));
        QCOMPARE(calls[0].signedBlob, false);
    }

    // Each record as a map: the contract from the decoded expanded name,
    // Solana tokens of type 3 unsupported, destinations without empty
    // entries, and a record whose name decodes to nothing left out.
    void tokenSearchRecords()
    {
        fakelib::setTokenSearchReply({
            Token("SOL~SPL~EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v", 3, "SOL,,BSC,"),
            Token("ETH~ERC20~0xdAC17F958D2ee523a2206206994597C13D831ec7", 3),
            Token("not an expanded name", 1),
        });
        QueuedSpy filled(lib.get(), &TSLib::tokenSearchFilled);
        lib->TokenSearch({TSInfo::WT_solana, TSInfo::CCT_Spl, QString()}, {}, {}, QString(), false);
        QVERIFY(filled.wait());
        QCOMPARE(filled.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const QVariantList tokens = filled.at(0).at(2).toList();
        QCOMPARE(tokens.size(), 2);
        const QVariantMap sol = tokens[0].toMap();
        QCOMPARE(sol.value("contractAddress").toString(),
                 QStringLiteral("EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v"));
        QCOMPARE(sol.value("supported").toBool(), false);
        QCOMPARE(sol.value("type").toUInt(), 3u);
        QCOMPARE(sol.value("decimals").toUInt(), 6u);
        QCOMPARE(sol.value("name").toString(), QStringLiteral("Token"));
        QCOMPARE(sol.value("shortName").toString(), QStringLiteral("TKN"));
        QCOMPARE(sol.value("isDeprecated").toBool(), false);
        QCOMPARE(sol.value("canTransferTo").toStringList(), (QStringList{"SOL", "BSC"}));
        const QVariantMap eth = tokens[1].toMap();
        QCOMPARE(eth.value("supported").toBool(), true);
        QVERIFY(eth.value("canTransferTo").toStringList().isEmpty());
    }

    // Once the shut-down has begun nothing reaches the library and nothing
    // is emitted.
    void nothingStartsWhenStopping()
    {
        StoppingGateway gateway;
        gateway.stop();
        std::atomic<int> emitted{0};
        const auto count = [&] { ++emitted; };
        connect(&gateway, &TSLib::nftCollectionsFilled, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::tokenSearchFilled, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::resolveNameFilled, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::resolveAddressFilled, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::evmChainListFetched, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::networkStatus, this, count, Qt::DirectConnection);
        gateway.TokenDetailsInfo(kErc721, {});
        gateway.TokenSearch({TSInfo::WT_ethereum, TSInfo::CCT_Erc20, QString()}, {}, {}, QString(), false);
        gateway.ResolveName(kEth, {});
        gateway.ResolveAddress(kEth, {}, false);
        gateway.EvmChainList();
        QCOMPARE(gateway.runningWorkerCount(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(emitted.load(), 0);
        QVERIFY(fakelib::calls().empty());
    }

private:
    std::unique_ptr<TSLib> lib;
};

QTEST_MAIN(TestTSLibTokensFake)
#include "tst_tslib_tokens_fake.moc"
