// The network entry of the composition root through the library's real test
// build and the local services: a service that answers again takes its
// failures and delays out of the entry at its first good answer. One root
// for the whole program: a gateway that goes finishes the library, whose
// notices then stop for the rest of the process.

#include <QtTest>

#include <memory>
#include <optional>
#include <string>

#include "app/core/TSLib.h"
#include "app/main/tests/TarvoLibDataSupport.h"
#include "app/shell/TSApplication.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"

using apptest::LibraryEnvironment;

class TestTarvoLibDataNetwork : public QObject {
    Q_OBJECT

    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<TarvoLibData> root;

private slots:
    void initTestCase()
    {
        QVERIFY(LibraryEnvironment::start());
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath(QStringLiteral(":/"));
        root = std::make_unique<TarvoLibData>(qApp, engine.get(), TSInfo::DL_Info);
        QCOMPARE(root->initResult, 0);
    }

    void cleanupTestCase()
    {
        root.reset();
        engine.reset();
        LibraryEnvironment::stop();
    }

    // Through the real library and the local services: the Bitcoin balance
    // service drops the connection, or holds its answer past five seconds;
    // the network entry lists Bitcoin, failed or late. Once the service
    // answers, Bitcoin has left the list by the time its balance arrives,
    // where it stayed for the rest of the minute.
    void entryBackAtTheServicesAnswer_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("late");
        // Dropped more than once: libcurl tries a pooled connection that
        // died again on a fresh one, which would take the answer.
        QTest::newRow("dropped, then answered")
            << QStringLiteral("{\"close\":true},{\"close\":true},{\"close\":true}") << false;
        QTest::newRow("late, then answered") << QStringLiteral("{\"delayMs\":7500,\"status\":503}") << true;
    }

    void entryBackAtTheServicesAnswer()
    {
        QFETCH(QString, fault);
        QFETCH(bool, late);
        constexpr const char* kPath = "/api-live/blockChain/BTC/getBalances";
        const QString address = QStringLiteral("1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa");
        // The node service's balance of the address.
        const std::string answer = "{\"status\":200,\"json\":{\"errorCode\":null,\"responseBody\":[{\"address\":\""
                                   + address.toStdString()
                                   + "\",\"totalBalance\":\"5000000000\"}],"
                                     "\"metadata\":{\"providedBy\":\"node-source\"}}}";
        const auto script = [&](const std::string& replies) {
            return LibraryEnvironment::script(std::string("{\"routes\":[{\"method\":\"POST\",\"path\":\"") + kPath
                                              + "\",\"replies\":[" + replies
                                              + "]}],\"default\":{\"status\":404,\"body\":\"no route\"}}");
        };
        TSLib* lib = root->lib();
        TSApplication* app = root->application();
        QVERIFY(lib != nullptr && app != nullptr);
        TSInfo::walletTypeWithAddressS bitcoin;
        bitcoin.type = TSInfo::WT_bitCoin;
        const auto bitcoinShown = [app]() -> std::optional<quint32> {
            for (const QVariant& entry : app->failedCurrencies()) {
                const QVariantMap map = entry.toMap();
                if (map.value(QStringLiteral("walletType")).toUInt() == quint32(TSInfo::WT_bitCoin))
                    return map.value(QStringLiteral("errorCode")).toUInt();
            }
            return std::nullopt;
        };

        // The fault's first attempt: the retries after a late answer are
        // answered at once; a dropped one is asked again below.
        QVERIFY(script(late ? fault.toStdString() + "," + answer : fault.toStdString()));
        QueuedSpy finished(lib, &TSLib::walletBalanceFinished);
        QVERIFY(lib->WalletBalance(bitcoin, {address}));
        const auto shownAsFaulty = [&] {
            const std::optional<quint32> code = bitcoinShown();
            return code && (*code == quint32(TSInfo::EC_COMMAND_TIMEOUT)) == late;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shownAsFaulty(), 90000);
        QVERIFY(finished.wait());
        if (!late) {
            // Asked again, answered.
            QVERIFY(script(answer));
            QVERIFY(lib->WalletBalance(bitcoin, {address}));
            QVERIFY(finished.wait(2));
        }
        QCOMPARE(finished.calls.last().at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(bitcoinShown(), std::nullopt);
    }
};

int main(int argc, char** argv)
{
    return roottest::RunOwnFolders<TestTarvoLibDataNetwork>(argc, argv);
}
#include "tst_tarvolibdata_network.moc"
