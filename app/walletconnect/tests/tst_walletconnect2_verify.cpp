// The site's attestation against the local HTTPS server playing the Verify
// service: the request (the digest of the proposal's UTF-8 text), and each
// answer's site state; a second proposal cancels the first's request.

#include <QCryptographicHash>
#include <QJsonArray>
#include <QtTest>

#include "app/models/tests/OwnSettingsMain.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/walletconnect/tests/WalletConnect2TestSupport.h"
#include "app/walletconnect/tests/WalletConnectTestSupport.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;
using apptest::TestWallet2;
using State = TSInfo::WalletConnectSiteStateE;

// Lets the enum travel in a QVariant, which the QTest column, QFETCH and value<State>() on
// recorded signal arguments need. The macro has to stand outside the namespaces and before those
// uses.
Q_DECLARE_METATYPE(State)

namespace {

// The returned string is both parsed for the proposal's params and hashed for the attestation's
// path, so a test has to use the same string for both. Proposals that differ in name or url get
// different digests and so separate routes on the server.
QString proposalText(const QString& name, const QString& url)
{
    const QJsonObject params{
        {"relays", QJsonArray{QJsonObject{{"protocol", "irn"}}}},
        {"proposer", QJsonObject{{"publicKey", QString(64, 'a')},
                                 {"metadata", QJsonObject{{"name", name}, {"url", url}}}}},
        {"requiredNamespaces", QJsonObject{{"eip155", QJsonObject{{"chains", QJsonArray{"eip155:1"}}}}}}};
    const QJsonObject request{{"id", 1}, {"jsonrpc", "2.0"}, {"method", "wc_sessionPropose"}, {"params", params}};
    return QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
}

// The digest is written as 64 lower-case hexadecimal digits. Hashing toLatin1() instead would turn
// a character such as U+2713 into a question mark and lead to another path.
QString attestationPath(const QString& text)
{
    return "/attestation/" +
           QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Replaces nothing in the wallet, only tells the server what to answer, so it has to run before
// the proposal is made. The default reply is a 404, which the wallet reports as unverified rather
// than as a failure.
bool script(const QJsonArray& routes)
{
    const QJsonObject doc{{"routes", routes}, {"default", QJsonObject{{"status", 404}, {"body", "no route"}}}};
    return LibraryEnvironment::script(QJsonDocument(doc).toJson(QJsonDocument::Compact).toStdString());
}

}  // namespace

// Each test scripts the server, makes a wallet of its own and reads the siteCheckState signals,
// whose argument 0 is the state and argument 1 the site. The models in world and the process-wide
// TLS default are shared by the tests, set up in initTestCase and undone in cleanupTestCase.
class TestWalletConnect2Verify : public QObject {
    Q_OBJECT

    QSslConfiguration systemDefault;
    // A proposal is shown only with a currency and wallets it may be granted.
    apptest::WalletConnectWorld world;

    // The caller owns the wallet, which holds raw pointers into world. The tests drop it when they
    // return, before cleanupTestCase stops world.
    std::unique_ptr<TestWallet2> wallet()
    {
        auto w = std::make_unique<TestWallet2>(world.lib.get(), world.currencies.get(), world.wallets.get(),
                                               world.parameters.get());
        WalletConnect2::Settings settings;
        // Set before the wallet is handed out, so that its first proposal already asks the local
        // server.
        settings.verifyUrl = QString::fromStdString(LibraryEnvironment::server()->Url(""));
        w->setSettings(settings);
        return w;
    }

    // Proposes `text` (whose site is `url`) and waits for the final state.
    QList<QList<QVariant>> propose(TestWallet2& w, const QString& text, int states)
    {
        // The spy is connected before the proposal, because a state may be emitted while
        // wc_sessionPropose is still running.
        QSignalSpy spy(&w, &WalletConnectBase::siteCheckState);
        const QJsonObject request = QJsonDocument::fromJson(text.toUtf8()).object();
        // QCOMPARE leaves its function with a plain return, which a function returning a list
        // cannot have, so it sits in a void lambda. A failure marks the test as failed, but
        // propose() still goes on.
        [&] { QCOMPARE(w.wc_sessionPropose(1, "pairing", request.value("params"), text), 0); }();
        (void)QTest::qWaitFor([&] { return spy.count() >= states; }, 90000);
        // Leaves time for a surplus signal, which the caller's comparison of the size then
        // catches.
        QTest::qWait(50);
        // After a timeout this list is shorter than asked for, so callers compare its size before
        // they index it.
        return QList<QList<QVariant>>(spy.begin(), spy.end());
    }

private slots:
    void initTestCase()
    {
        world.Start();
        // Saved before anything can fail below, so that cleanupTestCase has the real default to
        // put back.
        systemDefault = QSslConfiguration::defaultConfiguration();
        QSslConfiguration tls = systemDefault;
        // The server's authority is added to the system's own, not put in their place. False means
        // that no certificate was read from the file.
        QVERIFY(tls.addCaCertificates(QString::fromStdString(LibraryEnvironment::server()->CaFile())));
        // The default applies to connections made afterwards, so it is set before any test creates
        // a wallet.
        QSslConfiguration::setDefaultConfiguration(tls);
    }
    void cleanupTestCase()
    {
        QSslConfiguration::setDefaultConfiguration(systemDefault);
        world.Stop();
    }

    void answers_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<State>("state");
        const auto json = [](const QJsonObject& body) { return QJsonObject{{"status", 200}, {"json", body}}; };
        // isScam is a QJsonValue so that a row can send null as well as true or false.
        const auto answer = [&](const QString& origin, const QJsonValue& isScam) {
            return json({{"attestationId", "a"}, {"origin", origin}, {"isScam", isScam}});
        };
        const QString site = "https://site.example";
        QTest::newRow("same origin") << site << answer(site, false) << TSInfo::WCSS_DomainMatched;
        // The host is site.example on both sides, and nothing else in the two addresses counts.
        QTest::newRow("scheme, port and path differ")
            << site << answer("http://site.example:8443/other/path", false) << TSInfo::WCSS_DomainMatched;
        QTest::newRow("host case differs") << site << answer("https://Site.Example", false)
                                           << TSInfo::WCSS_DomainMismatched;
        QTest::newRow("other host") << site << answer("https://evil.example", false) << TSInfo::WCSS_DomainMismatched;
        // Neither text yields a host. Two empty hosts must not pass as equal ones, or an answer
        // without an origin would vouch for such a site.
        QTest::newRow("no host on either side") << "://site.example" << answer("", false)
                                                << TSInfo::WCSS_DomainMismatched;
        // The scam mark outranks the matching host.
        QTest::newRow("isScam true, hosts match") << site << answer(site, true) << TSInfo::WCSS_KnownMalicious;
        // Null counts as not marked, while the next row, with the member left out, is a malformed
        // answer.
        QTest::newRow("isScam null") << site << answer(site, QJsonValue::Null) << TSInfo::WCSS_DomainMatched;
        QTest::newRow("isScam missing") << site << json({{"attestationId", "a"}, {"origin", site}})
                                        << TSInfo::WCSS_NetworkError;
        QTest::newRow("origin not a string")
            << site << json({{"attestationId", "a"}, {"origin", 1}, {"isScam", false}}) << TSInfo::WCSS_NetworkError;
        // A 404 says that the service has no attestation; the other failing answers below say
        // nothing about the site and end as network errors.
        QTest::newRow("404") << site << QJsonObject{{"status", 404}, {"body", "none"}} << TSInfo::WCSS_Unverified;
        QTest::newRow("500") << site << QJsonObject{{"status", 500}, {"body", "busy"}} << TSInfo::WCSS_NetworkError;
        QTest::newRow("not JSON") << site << QJsonObject{{"status", 200}, {"body", "<html>"}}
                                  << TSInfo::WCSS_NetworkError;
        // The digest is of the UTF-8 bytes: a name beyond Latin-1 still
        // finds its attestation.
        QTest::newRow("non-Latin-1 name") << site << answer(site, false) << TSInfo::WCSS_DomainMatched;
    }
    void answers()
    {
        QFETCH(QString, site);
        QFETCH(QJsonObject, reply);
        QFETCH(State, state);
        // The name is chosen by the row's tag, so the two have to be renamed together; otherwise
        // the row would quietly run with the plain name. U+00E9 is within Latin-1, the other two
        // characters are not.
        const QString name = QString::fromLatin1(QTest::currentDataTag()) == "non-Latin-1 name"
                                 ? QStringLiteral("S\u00e9te \u2713 \u4e2d")
                                 : QStringLiteral("Site");
        const QString text = proposalText(name, site);
        QVERIFY(script({QJsonObject{{"path", attestationPath(text)}, {"replies", QJsonArray{reply}}}}));
        auto w = wallet();
        const auto states = propose(*w, text, 2);
        QCOMPARE(states.size(), 2);
        QCOMPARE(states.at(0).at(0).value<State>(), TSInfo::WCSS_Checking);
        QCOMPARE(states.at(0).at(1).toString(), site);
        QCOMPARE(states.at(1).at(0).value<State>(), state);
        QCOMPARE(states.at(1).at(1).toString(), site);
        // A GET of the attestation (the network layer may send it again on
        // a fresh connection); the library's own traffic aside.
        int asked = 0;
        for (const auto& request : LibraryEnvironment::requests(1)) {
            // Searching from position 0 for a match at 0 tests whether the path starts with the
            // prefix.
            if (request.path.rfind("/attestation/", 0) != 0)
                continue;
            ++asked;
            QCOMPARE(QString::fromStdString(request.method), "GET");
            QCOMPARE(QString::fromStdString(request.path), attestationPath(text));
            QCOMPARE(QString::fromStdString(request.body), QString());
        }
        // Without this the loop would also pass when no attestation was asked for.
        QVERIFY(asked >= 1);
    }

    // The site is reported once, as unverified, with no checking state before it. A 404 would end
    // in the same state, so the server's request list has to show that nothing was asked.
    void unknownSiteAsksNothing()
    {
        QVERIFY(script({}));
        auto w = wallet();
        const auto states = propose(*w, proposalText("Site", "unknown"), 1);
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.at(0).at(0).value<State>(), TSInfo::WCSS_Unverified);
        QCOMPARE(states.at(0).at(1).toString(), "unknown");
        // Gives a request sent late the time to reach the server before the list is read.
        QTest::qWait(300);
        for (const auto& request : LibraryEnvironment::requests(0, 0))
            QVERIFY(request.path.rfind("/attestation/", 0) != 0);
    }

    // A second proposal while the first is being checked: the first is
    // cancelled and reported as a network error, then the second is checked.
    void secondProposalCancelsTheFirst()
    {
        const QString first = proposalText("First", "https://first.example");
        const QString second = proposalText("Second", "https://second.example");
        // The delay keeps the first request open while the second proposal arrives.
        const QJsonObject slow{{"status", 200},
                               {"delayMs", 5000},
                               {"json", QJsonObject{{"attestationId", "a"}, {"origin", "https://first.example"},
                                                    {"isScam", false}}}};
        const QJsonObject fast{{"status", 200},
                               {"json", QJsonObject{{"attestationId", "b"}, {"origin", "https://second.example"},
                                                    {"isScam", false}}}};
        QVERIFY(script({QJsonObject{{"path", attestationPath(first)}, {"replies", QJsonArray{slow}}},
                        QJsonObject{{"path", attestationPath(second)}, {"replies", QJsonArray{fast}}}}));
        auto w = wallet();
        // One spy covers both proposals, since the order of their signals is what is tested;
        // propose() would record each alone.
        QSignalSpy spy(w.get(), &WalletConnectBase::siteCheckState);
        const auto params = [](const QString& text) {
            return QJsonDocument::fromJson(text.toUtf8()).object().value("params");
        };
        QCOMPARE(w->wc_sessionPropose(1, "pairing", params(first), first), 0);
        // Waits until the server holds a request, so that the second proposal cancels one under
        // way and not one still to be sent.
        QTRY_VERIFY_WITH_TIMEOUT(LibraryEnvironment::server()->InFlight(0, 0) >= 1, 90000);
        QCOMPARE(w->wc_sessionPropose(2, "pairing", params(second), second), 0);
        // Two signals for each proposal: checking and network error for the first, then checking
        // and domain matched for the second.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 4, 90000);
        QCOMPARE(spy.at(0).at(0).value<State>(), TSInfo::WCSS_Checking);
        QCOMPARE(spy.at(1).at(0).value<State>(), TSInfo::WCSS_NetworkError);
        QCOMPARE(spy.at(2).at(0).value<State>(), TSInfo::WCSS_Checking);
        QCOMPARE(spy.at(2).at(1).toString(), "https://second.example");
        QCOMPARE(spy.at(3).at(0).value<State>(), TSInfo::WCSS_DomainMatched);
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestWalletConnect2Verify>(argc, argv);
}
#include "tst_walletconnect2_verify.moc"
