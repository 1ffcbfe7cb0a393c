// Providers, web services and address checks through the gateway, against
// the real library with the local HTTPS server playing an RPC node and the
// maker's node service.

#include <QtTest>

#include <string>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/tests/ProviderTestReplies.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;

namespace {

constexpr const char* kRpcPath = "/net-rpc";
constexpr const char* kApiPath = "/net/api";
constexpr const char* kExistsPath = "/api-live/blockChain/EOS/accountExists";
constexpr const char* kVerifyPath = "/api-live/blockChain/EOS/verifyAccounts";

bool Script(const std::string& path, const std::string& reply)
{
    return LibraryEnvironment::script(R"({"routes":[{"method":"POST","path":")" + path + R"(","replies":[)" + reply
                                      + "]}]}");
}

std::vector<wstest::LoggedRequest> RequestsTo(const std::string& path)
{
    std::vector<wstest::LoggedRequest> found;
    for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(1, 5000))
        if (request.path == path)
            found.push_back(request);
    return found;
}

QString Url(const char* path) { return QString::fromStdString(LibraryEnvironment::server()->Url(path)); }

using Verified = QHash<QString, TSInfo::AddressVerifiedE>;
using Account = QMap<QString, QString>;

}  // namespace

class TestTSLibProviders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = new TSLib;
    }

    void cleanupTestCase()
    {
        QVERIFY(QTest::qWaitFor([&] { return lib->runningWorkerCount() == 0; }, 90000));
        delete lib;
        LibraryEnvironment::stop();
    }

    // Each new network takes the first free type of the user-defined
    // networks; a parent outside the EVM kind makes none, and a type no
    // currency has cannot be removed.
    void addAndRemoveProviders()
    {
        const auto add = [&](TSInfo::WalletTypeE parent, qlonglong chainId, TSInfo::WalletTypeE* added) {
            return lib->AddProvider(parent, QStringLiteral("TST"), chainId, QStringLiteral("Test network"),
                                    QStringLiteral("Test network"), Url(kApiPath), QStringLiteral("KEY"), QString(),
                                    added);
        };
        TSInfo::WalletTypeE added = TSInfo::WT_err_walletType;
        QCOMPARE(add(TSInfo::WT_bitCoin, 31337, &added), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QCOMPARE(added, TSInfo::WT_err_walletType);
        // The library's own table may already hold the first types of the
        // form; from the first free one on, each network takes the next.
        TSInfo::WalletTypeE first = TSInfo::WT_err_walletType;
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(add(TSInfo::WT_ethereum, 31337 + k, &added), TSInfo::EC_NO_ERROR);
            if (k == 0)
                first = added;
            QCOMPARE(int(added), int(first) + k * 0x1000);
        }
        QVERIFY(int(first) >= int(TSInfo::WT_ethCustom));
        QCOMPARE((int(first) - int(TSInfo::WT_ethCustom)) % 0x1000, 0);
        QCOMPARE(lib->RemoveProvider(added), TSInfo::EC_NO_ERROR);
        QCOMPARE(lib->RemoveProvider(TSInfo::WalletTypeE(int(TSInfo::WT_ethCustom) + 0x7000)), TSInfo::EC_BAD_CURRENCY);
    }

    // The services of a wallet type with their names; one of them can be
    // selected and the default restored. A type that no service serves
    // lists none.
    void webServices()
    {
        const QList<TSInfo::WebServiceDescS> services = lib->WebServices(TSInfo::WT_bitCoin);
        QVERIFY(!services.isEmpty());
        for (const TSInfo::WebServiceDescS& service : services)
            QVERIFY(!service.name.isEmpty());
        QCOMPARE(lib->SelectWebService(TSInfo::WT_bitCoin, services.last().serviceType), TSInfo::EC_NO_ERROR);
        QCOMPARE(lib->SetDefaultWebService(TSInfo::WT_bitCoin), TSInfo::EC_NO_ERROR);
        QVERIFY(lib->WebServices(TSInfo::WalletTypeE(0x0FFE0000)).isEmpty());
    }

    // An RPC address of another chain: the probe says so and hands back the
    // chain id the node reported, with the texts as the caller gave them.
    void checkProviderOnAnotherChain()
    {
        QVERIFY(Script(kRpcPath, providertest::kChain56));
        QueuedSpy checked(lib, &TSLib::providerInfoChecked);
        QueuedSpy status(lib, &TSLib::networkStatus);
        lib->CheckProviderInfo(TSInfo::BT_ethereum, Url(kRpcPath), Url(kApiPath), QStringLiteral("KEY"), 31337);
        QVERIFY(checked.wait());
        QCOMPARE(checked.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_CANDIDATE_S2_INVALID);
        QCOMPARE(checked.at(0).at(1).toString(), Url(kRpcPath));
        QCOMPARE(checked.at(0).at(2).toString(), Url(kApiPath));
        QCOMPARE(checked.at(0).at(3).toString(), QStringLiteral("KEY"));
        QCOMPARE(checked.at(0).at(4).toLongLong(), 56LL);
        QCOMPARE(RequestsTo(kRpcPath).size(), size_t(1));
        // The probe reports through its signal only.
        QCoreApplication::processEvents();
        QCOMPARE(status.count(), 0);
    }

    // An address the service does not know: the answer says so and the
    // network works; a refusal is reported three ways.
    void addressExists()
    {
        QVERIFY(Script(kExistsPath, providertest::Node(R"({"exists":false})")));
        QueuedSpy filled(lib, &TSLib::addressExistsFilled);
        QueuedSpy status(lib, &TSLib::networkStatus);
        QueuedSpy logged(lib, &TSLib::logIt);
        lib->AddressExists(TSInfo::WT_eos, QStringLiteral("alice"), true, false);
        QVERIFY(filled.wait() && status.wait());
        const QVariantList& answer = filled.at(0);
        QCOMPARE(answer.at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(answer.at(1).value<TSInfo::WalletTypeE>(), TSInfo::WT_eos);
        QCOMPARE(answer.at(2).toString(), QStringLiteral("alice"));
        QCOMPARE(answer.at(3).toBool(), false);
        QCOMPARE(answer.at(4).toBool(), true);
        QCOMPARE(answer.at(5).toBool(), false);
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        QCOMPARE(status.at(0).at(1).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(status.at(0).at(3).value<TSInfo::WalletTypeE>(), TSInfo::WT_err_walletType);
        const auto requests = RequestsTo(kExistsPath);
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests[0].body, std::string(R"({"address":"alice"})"));

        QVERIFY(Script(kExistsPath, providertest::NotFound("{}")));
        lib->AddressExists(TSInfo::WT_eos, QStringLiteral("alice"), true, true);
        QVERIFY(filled.wait(2) && status.wait(2) && logged.wait());
        QCOMPARE(filled.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_RECORD_NOT_FOUND);
        QCOMPARE(status.at(1).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(1).at(1).value<TSInfo::ErrorCodeE>(), TSInfo::EC_RECORD_NOT_FOUND);
        QCOMPARE(status.at(1).at(3).value<TSInfo::WalletTypeE>(), TSInfo::WT_eos);
        QCOMPARE(logged.at(0).at(1).toString(), QStringLiteral("Address exists failed for 60000 alice"));
    }

    // EOS accounts against their keys: the service's verdict per account.
    void addressesVerify()
    {
        QVERIFY(Script(kVerifyPath, providertest::kVerified));
        QueuedSpy filled(lib, &TSLib::addressVerifiedFilled);
        QueuedSpy status(lib, &TSLib::networkStatus);
        lib->AddressesVerify(TSInfo::WT_eos, {Account{{"account", "alice"}, {"owner", "EOS6o"}, {"active", "EOS6a"}},
                                              Account{{"account", "bob"}}});
        QVERIFY(filled.wait() && status.wait());
        QCOMPARE(filled.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(filled.at(0).at(1).value<TSInfo::WalletTypeE>(), TSInfo::WT_eos);
        const Verified results = filled.at(0).at(2).value<Verified>();
        QCOMPARE(results.size(), 2);
        QCOMPARE(results.value("alice"), TSInfo::AV_OK);
        QCOMPARE(results.value("bob"), TSInfo::AV_Mismatched);
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        const auto requests = RequestsTo(kVerifyPath);
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests[0].body, providertest::kVerifyBody);
    }

    // Outside the EOS family no keys go: the library refuses the empty text
    // and the failure is reported with an empty key list.
    void addressesVerifyOutsideEos()
    {
        QueuedSpy filled(lib, &TSLib::addressVerifiedFilled);
        QueuedSpy status(lib, &TSLib::networkStatus);
        QueuedSpy logged(lib, &TSLib::logIt);
        lib->AddressesVerify(TSInfo::WT_bitCoin, {Account{{"account", "alice"}}});
        QVERIFY(filled.wait() && status.wait() && logged.wait());
        QCOMPARE(filled.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QVERIFY(filled.at(0).at(2).value<Verified>().isEmpty());
        QCOMPARE(status.at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(0).at(3).value<TSInfo::WalletTypeE>(), TSInfo::WT_bitCoin);
        QCOMPARE(logged.at(0).at(1).toString(), QStringLiteral("Address Verified failed for 0 "));
    }

private:
    TSLib* lib = nullptr;
};

QTEST_MAIN(TestTSLibProviders)
#include "tst_tslib_providers.moc"
