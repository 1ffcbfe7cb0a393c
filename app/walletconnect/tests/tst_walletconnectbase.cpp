// The protocol base over the real library, device, currency and wallet
// models: which handler each method name reaches (exactly those twelve
// names), the JSON writer, the permitted-wallet lookup over the wallet
// model's addresses, the classification of messages to sign (Sign-In with
// Ethereum, EIP-4361), the host of a URL and the connection state.

#include <QJsonArray>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>

#include "app/models/tests/OwnSettingsMain.h"
#include "app/walletconnect/tests/WalletConnectTestSupport.h"

using apptest::RequestSpies;
using apptest::walletconnect::kEip55Address;
using apptest::walletconnect::kRefAddress;
using Status = TSInfo::WalletConnectMessageStatusE;

// The enum travels through QVariant as a test data column, and addColumn and QFETCH need it known
// as a metatype. The macro has to stand at global scope, ahead of the first use of the type in
// such a column.
Q_DECLARE_METATYPE(WalletConnectBase::RequestHandlerE)

namespace {

// EIP-4361, "Example message" (its domain service.invalid).
const QString kSignIn = QStringLiteral(
    "service.invalid wants you to sign in with your Ethereum account:\n"
    "0xC02aaA39b223FE8D0A0e5C4F27eAD9083C756Cc2\n"
    "\n"
    "I accept the ServiceOrg Terms of Service: https://service.invalid/tos\n"
    "\n"
    "URI: https://service.invalid/login\n"
    "Version: 1\n"
    "Chain ID: 1\n"
    "Nonce: 32891756\n"
    "Issued At: 2021-09-30T16:25:24Z\n"
    "Resources:\n"
    "- ipfs://bafybeiemxf5abjwjbikoz4mc3a3dla6ual3jsgpdr4cjr3oz3evfyavhwq/\n"
    "- https://example.com/my-web2-claim.json");

// The text comes by value, so the shared constant stays as it is. Every occurrence is replaced:
// "service.invalid" stands three times in the sign-in message, so callers add the word " wants" to
// reach the first line alone. A pattern that is not found returns the text unchanged, and the row
// would then quietly test the unaltered message.
QString Replaced(QString text, const QString& from, const QString& to)
{
    return text.replace(from, to);
}

}  // namespace

// QtTest runs the private slots by name and calls the slot with the suffix _data first to fill the
// rows for its partner. The world is shared by all tests, while each test or data row that needs a
// protocol object takes a new one from it, so signals, domain and connection state do not carry
// over.
class TestWalletConnectBase : public QObject {
    Q_OBJECT

    apptest::WalletConnectWorld world;

private slots:
    // Runs once before the other tests. A failed check here keeps them from running, which is
    // wanted because the lookups below build on these wallets.
    void initTestCase()
    {
        world.Start();
        // The device keeps its Ethereum wallets without "0x"; the wallet
        // model gives them as it keeps them.
        QCOMPARE(world.wallets->AddressesOfType(apptest::wallets::kEth).size(), 2);
        // The bare form matters later: findsPermittedWallets expects this very string back when it
        // asks with "0x" in front.
        QVERIFY(world.wallets->AddressesOfType(apptest::wallets::kEth).contains(kRefAddress));
    }

    // Runs once, after the last test function.
    void cleanupTestCase() { world.Stop(); }

    void dispatchesMethodNamesExactly_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<WalletConnectBase::RequestHandlerE>("handler");
        using W = WalletConnectBase;
        // The method name doubles as the row name, so a failure names the method. The two
        // typed-data names have handlers of their own, and a match by prefix would send the _v4
        // name to the wrong one.
        QTest::newRow("personal_sign") << "personal_sign" << W::RH_PersonalSign;
        QTest::newRow("eth_sign") << "eth_sign" << W::RH_EthSign;
        QTest::newRow("eth_signTypedData") << "eth_signTypedData" << W::RH_EthSignTypedData;
        QTest::newRow("eth_signTypedData_v4") << "eth_signTypedData_v4" << W::RH_EthSignTypedDataV4;
        QTest::newRow("eth_sendTransaction") << "eth_sendTransaction" << W::RH_EthSendTransaction;
        QTest::newRow("eth_signTransaction") << "eth_signTransaction" << W::RH_EthSignTransaction;
        QTest::newRow("eth_sendRawTransaction") << "eth_sendRawTransaction" << W::RH_EthSendRawTransaction;
        QTest::newRow("tron_signTransaction") << "tron_signTransaction" << W::RH_TronSignTransaction;
        QTest::newRow("solana_signMessage") << "solana_signMessage" << W::RH_SolanaSignMessage;
        QTest::newRow("solana_signTransaction") << "solana_signTransaction" << W::RH_SolanaSignTransaction;
        QTest::newRow("polkadot_signMessage") << "polkadot_signMessage" << W::RH_PolkadotSignMessage;
        QTest::newRow("tron_signMessage") << "tron_signMessage" << W::RH_TronSignMessage;
        // Other spellings reach no handler.
        QTest::newRow("_v3") << "eth_signTypedData_v3" << W::RH_None;
        // Differs from an accepted name only in the case of one letter, as several rows below do,
        // so a comparison that ignores case would fail here.
        QTest::newRow("_V4") << "eth_signTypedData_V4" << W::RH_None;
        QTest::newRow("Personal_sign") << "Personal_sign" << W::RH_None;
        QTest::newRow("ETH_SIGN") << "ETH_SIGN" << W::RH_None;
        QTest::newRow("eth_signtypeddata") << "eth_signtypeddata" << W::RH_None;
        QTest::newRow("eth_sendtransaction") << "eth_sendtransaction" << W::RH_None;
        QTest::newRow("Tron_signMessage") << "Tron_signMessage" << W::RH_None;
        QTest::newRow("solana_signmessage") << "solana_signmessage" << W::RH_None;
        // The name is not trimmed before it is compared.
        QTest::newRow("trailing space") << "personal_sign " << W::RH_None;
        QTest::newRow("empty") << "" << W::RH_None;
        // A genuine Ethereum method, but not one that is served: it must end at RH_None like a
        // misspelled one.
        QTest::newRow("eth_accounts") << "eth_accounts" << W::RH_None;
    }

    void dispatchesMethodNamesExactly()
    {
        QFETCH(QString, method);
        QFETCH(WalletConnectBase::RequestHandlerE, handler);
        QCOMPARE(WalletConnectBase::requestHandler(method), handler);
        // For the accepted names the mapping is all that is checked here;
        // dispatchReachesTheHandlers sends real requests. The refused names go on to a full
        // request.
        if (handler != WalletConnectBase::RH_None)
            return;
        // Parameters that every message handler would accept under its own
        // name: another spelling is still refused, and nothing is announced.
        auto p = world.Protocol();
        // The spies must be attached before the request is made, since a signal sent earlier would
        // not be counted.
        RequestSpies spies(p.get());
        const QJsonArray params = {QStringLiteral("0xdeadbeaf"), QStringLiteral("0x") + kRefAddress};
        QVERIFY(!p->processSessionRequest(1, QStringLiteral("t"), apptest::wallets::kEth, method, params));
        // The total covers the spied signals together, so an announcement of the wrong kind would
        // show as well.
        QCOMPARE(spies.total(), 0);
    }

    // The built message handlers accept and announce under their names; the
    // methods whose handlers are still hooks reach them and are refused
    // without a signal.
    void dispatchReachesTheHandlers()
    {
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        const QString address = QStringLiteral("0x") + kRefAddress;
        const auto eth = apptest::wallets::kEth;
        // personal_sign carries the message first and the address second; eth_sign below carries
        // them the other way round. Both end in the same signal, hence the count of two.
        QVERIFY(p->processSessionRequest(1, "t", eth, "personal_sign", QJsonArray{"0xdeadbeaf", address}));
        QVERIFY(p->processSessionRequest(2, "t", eth, "eth_sign", QJsonArray{address, "0xdeadbeaf"}));
        QCOMPARE(spies.sign.count(), 2);
        // A coin transfer names no token: announced without a search.
        const QJsonObject coin{{"from", address}, {"to", address}, {"value", "0x1"}};
        // The object has no data field and a value of 0x1, which makes it a plain transfer of the
        // chain's coin.
        QVERIFY(p->processSessionRequest(3, "t", eth, "eth_sendTransaction", QJsonArray{coin}));
        QVERIFY(p->processSessionRequest(4, "t", eth, "eth_signTransaction", QJsonArray{coin}));
        QCOMPARE(spies.transaction.count(), 2);
        // Both methods share one signal, and its fifth argument tells them apart: true for
        // eth_sendTransaction, false for eth_signTransaction. Swapping the two would still give a
        // count of two, so the flag is checked for each.
        QCOMPARE(spies.transaction.at(0).at(4).toBool(), true);
        QCOMPARE(spies.transaction.at(1).at(4).toBool(), false);
        // EIP-155's signed example, a transaction of the request's chain.
        QVERIFY(p->processSessionRequest(
            5, "t", eth, "eth_sendRawTransaction",
            QJsonArray{"0xf86c098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a76400008025a0"
                       "28ef61340bd939bc2195fe537567866003e1a15d3c71ff63e1590620aa636276a067cbe9d8997f761aecb70330"
                       "4b3800ccf555c9f3dc64214b297fb1966a3b6d83"}));
        // An already signed transaction is announced by a signal of its own and adds nothing to
        // the transaction count.
        QCOMPARE(spies.send.count(), 1);
        // The Solana and Polkadot handlers take an object, never a list.
        for (const char* method : {"solana_signMessage", "solana_signTransaction", "polkadot_signMessage"})
            QVERIFY2(!p->processSessionRequest(6, "t", eth, QString::fromLatin1(method), QJsonArray{address, "0x00"}),
                     method);
        // Two messages, two transactions and one raw transaction make five; the three refused
        // calls added none.
        QCOMPARE(spies.total(), 5);
    }

    void writesJson_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("json");
        // The keys go in backwards, but a QVariantMap keeps them sorted, so the text must come out
        // as alpha, beta, zeta whatever the order of insertion.
        QVariantMap reversed;
        reversed.insert(QStringLiteral("zeta"), 1);
        reversed.insert(QStringLiteral("beta"), true);
        reversed.insert(QStringLiteral("alpha"), QStringLiteral("a"));
        QTest::newRow("map keys in key order") << QVariant(reversed) << "{\"alpha\":\"a\",\"beta\":true,\"zeta\":1}";
        // An empty container must keep its kind: a list gives [] and a map gives {}, never null.
        QTest::newRow("empty list of values") << QVariant(QVariantList()) << "[]";
        QTest::newRow("empty list of texts") << QVariant(QStringList()) << "[]";
        QTest::newRow("empty map") << QVariant(QVariantMap()) << "{}";
        QTest::newRow("empty hash") << QVariant(QVariantHash()) << "{}";
        // A default-constructed QVariant holds no value, and that is what becomes null.
        QTest::newRow("null") << QVariant() << "null";
        QTest::newRow("false") << QVariant(false) << "false";
        QTest::newRow("negative int") << QVariant(-42) << "-42";
        // Above the range of a signed 32-bit int: written through one, it would come out as -1.
        QTest::newRow("uint max") << QVariant(4294967295u) << "4294967295";
        // Version 2's request ids: 19 digits, written exactly (a double
        // would make 1700000000000000000 of the first one).
        QTest::newRow("19-digit id") << QVariant(qint64(1700000000000123457)) << "1700000000000123457";
        // Above the range of a signed 64-bit integer, so unsigned values need a path of their own;
        // through qint64 this would read -1.
        QTest::newRow("uint64 max") << QVariant(quint64(18446744073709551615ull)) << "18446744073709551615";
        // The expected doubles use the fewest digits that give the value back, with an exponent
        // when the decimal exponent is below -4 or not below the number of digits. 1.7e9 has two
        // digits and exponent 9, so it becomes 1.7e+09; 123456.5 has seven digits and exponent 5,
        // so it stays decimal.
        QTest::newRow("1.7e+09") << QVariant(1.7e9) << "1.7e+09";
        QTest::newRow("0.1") << QVariant(0.1) << "0.1";
        QTest::newRow("1e-05") << QVariant(0.00001) << "1e-05";
        // Exponent -4 is the last one still written out; 0.00001 in the row above has -5 and
        // switches form.
        QTest::newRow("0.0001") << QVariant(0.0001) << "0.0001";
        QTest::newRow("123456.5") << QVariant(123456.5) << "123456.5";
        QTest::newRow("whole double") << QVariant(3.0) << "3";
        // One significant digit and exponent 2 give 1e+02, while 3.0 above has exponent 0 and
        // stays a plain 3. Both are valid JSON numbers.
        QTest::newRow("100") << QVariant(100.0) << "1e+02";
        QTest::newRow("-2.5e-07") << QVariant(-2.5e-7) << "-2.5e-07";
        QTest::newRow("1e+100") << QVariant(1e100) << "1e+100";
        // JSON has no notation for infinity.
        QTest::newRow("non-finite") << QVariant(qInf()) << "null";
        // RFC 8259, section 7.
        QTest::newRow("quotation mark") << QVariant(QStringLiteral("say \"hi\"")) << "\"say \\\"hi\\\"\"";
        QTest::newRow("reverse solidus") << QVariant(QStringLiteral("a\\b")) << "\"a\\\\b\"";
        QTest::newRow("short escapes") << QVariant(QStringLiteral("\b\f\n\r\t")) << "\"\\b\\f\\n\\r\\t\"";
        QTest::newRow("other controls") << QVariant(QString(QChar(0x01)) + QChar(0x1f) + QChar(0))
                                        << "\"\\u0001\\u001f\\u0000\"";
        QTest::newRow("solidus and non-ASCII as they are") << QVariant(QStringLiteral("a/ü✓")) << "\"a/ü✓\"";
        QTest::newRow("list of texts") << QVariant(QStringList{"a", "\"b\""}) << "[\"a\",\"\\\"b\\\"\"]";
        // A type the writer does not handle yields an empty text, which differs from null and from
        // an empty JSON string in quotes. The date below behaves the same.
        QTest::newRow("byte array") << QVariant(QByteArray("bytes")) << "";
        QTest::newRow("date") << QVariant(QDate(2026, 1, 1)) << "";
        // The hash has a single key because QVariantHash has no fixed order, and two keys could
        // come out either way round.
        QVariantHash hash;
        hash.insert(QStringLiteral("k\"ey"), QVariantList{1, QVariant(), QStringLiteral("x")});
        QTest::newRow("hash with escaped key") << QVariant(hash) << "{\"k\\\"ey\":[1,null,\"x\"]}";
        // Keys are sorted on each level by itself: id, jsonrpc, method, params outside and prompt,
        // tag, ttl inside. The 19-digit id must stay exact within a map as well.
        QVariantMap message{{"id", qint64(1700000000000123457)},
                            {"jsonrpc", "2.0"},
                            {"method", "irn_publish"},
                            {"params", QVariantMap{{"tag", 1109}, {"ttl", 86400}, {"prompt", false}}}};
        QTest::newRow("nested message")
            << QVariant(message)
            << "{\"id\":1700000000000123457,\"jsonrpc\":\"2.0\",\"method\":\"irn_publish\","
               "\"params\":{\"prompt\":false,\"tag\":1109,\"ttl\":86400}}";
    }

    void writesJson()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, json);
        // Compares the whole text, so added spaces or line breaks would fail too.
        QCOMPARE(WalletConnectBase::toJSON(value), json);
    }

    // The stored form is what the request carries; "0x" is dropped from the
    // asked address only in lower case.
    void findsPermittedWallets()
    {
        auto p = world.Protocol();
        const auto eth = apptest::wallets::kEth;
        const auto bsc = TSInfo::WT_bsc;
        // Permits two wallets for this chain directly, one stored with "0X" and one with "0x". The
        // Ethereum cases use the entries the protocol object already has.
        p->confirmedWallets[bsc] = {QStringLiteral("0Xabcdef0123456789abcdef0123456789abcdef01"),
                                    QStringLiteral("0x1111111111111111111111111111111111111111")};
        // An asked address loses one leading "0x" and is then compared without regard to case; the
        // stored spelling is returned, or an empty text. So "0X1111..." keeps its prefix and
        // matches the stored "0x1111...", while "0x1111..." is cut to 40 digits and no longer
        // equals the 42 stored characters. "0x0x..." loses only the first prefix.
        struct Case {
            TSInfo::WalletTypeE type;
            QString asked, found;
        } cases[] = {
            {eth, "0x" + kRefAddress, kRefAddress},
            {eth, "0x" + kRefAddress.toUpper(), kRefAddress},
            {eth, kRefAddress.toUpper(), kRefAddress},
            {eth, "0x" + kEip55Address.toLower(), kEip55Address},
            {eth, "0X" + kRefAddress, ""},  // keeps its prefix: no stored entry has one
            {eth, "0x0x" + kRefAddress, ""},
            {eth, "", ""},
            {bsc, "0Xabcdef0123456789ABCDEF0123456789abcdef01", "0Xabcdef0123456789abcdef0123456789abcdef01"},
            {bsc, "0XABCDEF0123456789abcdef0123456789abcdef01", "0Xabcdef0123456789abcdef0123456789abcdef01"},
            {bsc, "0X1111111111111111111111111111111111111111", "0x1111111111111111111111111111111111111111"},
            {bsc, "0xabcdef0123456789abcdef0123456789abcdef01", ""},
            {bsc, "0x1111111111111111111111111111111111111111", ""},
            {TSInfo::WT_polygon, "0x" + kRefAddress, ""},  // no wallets permitted for the chain
            {apptest::wallets::kBtc, apptest::wallets::kBtcKeyHash, ""},
        };
        // A failing case is reported by the address asked for, and the loop ends there.
        for (const Case& c : cases)
            QVERIFY2(p->confirmedWallet(c.type, c.asked) == c.found, qPrintable(c.asked));
    }

    void classifiesMessages_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("connected");
        QTest::addColumn<Status>("status");
        const QByteArray signIn = kSignIn.toUtf8();
        QTest::newRow("own host") << signIn << "https://service.invalid" << TSInfo::WCMS_Normal;
        // Only the host counts: scheme, port and path are dropped and case is ignored, so this
        // reduces to service.invalid.
        QTest::newRow("own host, other case, port and path")
            << signIn << "HTTPS://Service.Invalid:8443/app" << TSInfo::WCMS_Normal;
        QTest::newRow("message host in capitals")
            << Replaced(kSignIn, "service.invalid wants", "SERVICE.INVALID wants").toUtf8() << "service.invalid"
            << TSInfo::WCMS_Normal;
        // The message side is reduced to its host in the same way, so its scheme and port do not
        // matter either.
        QTest::newRow("message with scheme and port")
            << Replaced(kSignIn, "service.invalid wants", "https://service.invalid:3000 wants").toUtf8()
            << "https://service.invalid" << TSInfo::WCMS_Normal;
        QTest::newRow("another host") << signIn << "https://evil.invalid" << TSInfo::WCMS_MismatchedDomain;
        // The hosts must be equal; sharing an ending is not enough.
        QTest::newRow("a subdomain is another host")
            << signIn << "https://app.service.invalid" << TSInfo::WCMS_MismatchedDomain;
        QTest::newRow("empty connected domain") << signIn << "" << TSInfo::WCMS_MismatchedDomain;
        // Both hosts are empty and therefore equal, yet this must not pass as a match.
        QTest::newRow("no host in the message, none connected")
            << Replaced(kSignIn, "service.invalid wants", " wants").toUtf8() << "" << TSInfo::WCMS_MismatchedDomain;
        // The sign-in phrase is there but a required line is not. The host matches, so the warning
        // comes from the form of the message alone.
        QTest::newRow("no Nonce line")
            << Replaced(kSignIn, "Nonce: 32891756\n", "").toUtf8() << "https://service.invalid"
            << TSInfo::WCMS_WarnSignIn;
        // Eight hex digits in place of 40 also break the form.
        QTest::newRow("short address")
            << Replaced(kSignIn, "0xC02aaA39b223FE8D0A0e5C4F27eAD9083C756Cc2", "0xC02aaA39").toUtf8()
            << "https://service.invalid" << TSInfo::WCMS_WarnSignIn;
        // EIP-4361: without the optional statement three line feeds follow
        // the address.
        QTest::newRow("no statement, own host")
            << Replaced(kSignIn, "I accept the ServiceOrg Terms of Service: https://service.invalid/tos\n", "")
                   .toUtf8()
            << "https://service.invalid" << TSInfo::WCMS_Normal;
        // Shows that a message without a statement still goes through the host comparison and is
        // not merely let through as ordinary text.
        QTest::newRow("no statement, another host")
            << Replaced(kSignIn, "I accept the ServiceOrg Terms of Service: https://service.invalid/tos\n", "")
                   .toUtf8()
            << "https://evil.invalid" << TSInfo::WCMS_MismatchedDomain;
        // The same message is normal without the added byte, so the test for text takes precedence
        // over the sign-in result.
        QTest::newRow("zero byte in a sign-in") << QByteArray(signIn).append('\0') << "https://service.invalid"
                                                << TSInfo::WCMS_NonText;
        // The length is given because the constructor would otherwise stop at the zero byte: 5 + 1
        // + 5 = 11.
        QTest::newRow("zero byte in words") << QByteArray("Hello\0world", 11) << "" << TSInfo::WCMS_NonText;
        // The byte 0xff occurs nowhere in valid UTF-8.
        QTest::newRow("lone invalid UTF-8 byte") << QByteArray("\xff") << "" << TSInfo::WCMS_NonText;
        // 0xc3 opens a two-byte sequence whose second byte is absent.
        QTest::newRow("truncated UTF-8") << QByteArray("caf\xc3") << "" << TSInfo::WCMS_NonText;
        // Controls draw as nothing or as boxes: the message is shown as its
        // bytes. Tabs and line breaks belong to text.
        QTest::newRow("C0 control") << QByteArray("pay\x01\x02 now") << "" << TSInfo::WCMS_NonText;
        QTest::newRow("escape") << QByteArray("\x1b[2Jok") << "" << TSInfo::WCMS_NonText;
        QTest::newRow("delete") << QByteArray("a\x7f") << "" << TSInfo::WCMS_NonText;
        // c2 85 is valid UTF-8 for U+0085, so decoding succeeds and the control test has to catch
        // it. The literal is split because "b" would otherwise be read as another hex digit of the
        // escape.
        QTest::newRow("C1 control") << QByteArray("a\xc2\x85" "b") << "" << TSInfo::WCMS_NonText;
        // c0 af spells "/" in two bytes where one is enough, which UTF-8 forbids.
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf" "b") << "" << TSInfo::WCMS_NonText;
        // ed a0 80 would decode to U+D800, half of a surrogate pair and not a character.
        QTest::newRow("encoded surrogate") << QByteArray("a\xed\xa0\x80" "b") << "" << TSInfo::WCMS_NonText;
        QTest::newRow("32-byte hash")
            << QByteArray::fromHex("1c8aff950685c2ed4bc3174f3472287b56d9517b9c948127319a09a7a36deac8") << ""
            << TSInfo::WCMS_NonText;
        QTest::newRow("tabs and line breaks") << QByteArray("one\ttwo\r\nthree\n") << "" << TSInfo::WCMS_Normal;
        QTest::newRow("plain words") << QByteArray("Hello, world") << "" << TSInfo::WCMS_Normal;
        QTest::newRow("UTF-8 words") << QString("Grüße ✓").toUtf8() << "" << TSInfo::WCMS_Normal;
        // The phrase alone is enough for the warning, even though the word before it equals the
        // connected domain.
        QTest::newRow("phrase alone") << QByteArray("x wants you to sign in with your Ethereum account")
                                      << "x" << TSInfo::WCMS_WarnSignIn;
        // No bytes means nothing unreadable, so an empty message counts as normal text.
        QTest::newRow("empty") << QByteArray() << "" << TSInfo::WCMS_Normal;
    }

    void classifiesMessages()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, connected);
        QFETCH(Status, status);
        auto p = world.Protocol();
        // Must come before checkMessage, which compares the sign-in host with this domain.
        p->setConnectedDomain(connected);
        QCOMPARE(p->getConnectedDomain(), connected);
        QCOMPARE(p->checkMessage(message), status);
    }

    void findsTheHost_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        QTest::newRow("empty") << "" << "";
        // The scheme goes first and the rest is cut at the first separator:
        // app.example.org:8443/path?q=1 ends at the colon.
        QTest::newRow("scheme, host, port, path") << "https://app.example.org:8443/path?q=1" << "app.example.org";
        QTest::newRow("host and port") << "example.org:3000" << "example.org";
        QTest::newRow("bare host") << "example.org" << "example.org";
        QTest::newRow("host and path") << "example.org/login" << "example.org";
        // The scheme may hold characters other than letters, here a plus sign.
        QTest::newRow("other scheme") << "wc+app://dapp.example" << "dapp.example";
        // A line feed ends the host, so the URL on the second line has no say.
        QTest::newRow("second line ignored") << "example.org\nhttps://other.org" << "example.org";
        // Only a leading scheme is dropped: a URL further on is no host.
        QTest::newRow("URL in the query") << "evil.com/?u=https://good.com" << "evil.com";
        QTest::newRow("URL in the query after a scheme") << "https://evil.com/?u=https://good.com" << "evil.com";
        QTest::newRow("URL in the path") << "evil.com/https://good.com" << "evil.com";
        // Nothing stands before the separator, so the host is empty; checkMessage treats an empty
        // host as a mismatch.
        QTest::newRow("only a separator") << "/path" << "";
    }

    void findsTheHost()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        auto p = world.Protocol();
        QCOMPARE(p->justDomain(text), host);
    }

    void changesStateOnlyWhenItDiffers()
    {
        auto p = world.Protocol();
        QSignalSpy changed(p.get(), &WalletConnectBase::connectionStateChanged);
        QCOMPARE(p->getConnectionState(), TSInfo::WC_Disconnected);
        // A new object is already disconnected, so setting that state again must not signal.
        p->setConnectionState(TSInfo::WC_Disconnected);
        QCOMPARE(changed.count(), 0);
        p->setConnectionState(TSInfo::WC_StartConnecting);
        p->setConnectionState(TSInfo::WC_StartConnecting);
        p->setConnectionState(TSInfo::WC_Connected);
        // Three calls but two changes: the repeated WC_StartConnecting is silent.
        QCOMPARE(changed.count(), 2);
        // The signal carries the new state, and the two arrive in the order in which they were
        // set.
        QCOMPARE(changed.at(0).at(0).value<TSInfo::WalletConnectStateE>(), TSInfo::WC_StartConnecting);
        QCOMPARE(changed.at(1).at(0).value<TSInfo::WalletConnectStateE>(), TSInfo::WC_Connected);
        QCOMPARE(p->getConnectionState(), TSInfo::WC_Connected);
    }

    // The socket's three signals reach the protocol class while it lives; a
    // connected socket is closed normally when the object goes, without the
    // protocol class (already gone) hearing of it.
    void closesItsSocketWhenDestroyed()
    {
        QWebSocketServer server(QStringLiteral("relay"), QWebSocketServer::NonSecureMode);
        // No port is named, so the system picks a free one; serverUrl() below supplies it to the
        // client.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // Set up before the client opens its socket, so the arrival cannot be missed.
        QSignalSpy arrived(&server, &QWebSocketServer::newConnection);
        auto p = world.Protocol();
        QCOMPARE(p->webSocket().state(), QAbstractSocket::UnconnectedState);
        p->webSocket().open(server.serverUrl());
        QVERIFY(arrived.wait(apptest::walletconnect::kWait));
        // The server's signal and the client's own one come separately, so the client side needs a
        // wait of its own.
        QTRY_COMPARE_WITH_TIMEOUT(p->socketConnected, 1, apptest::walletconnect::kWait);
        // The server creates this socket as its child. The pointer is declared after the server
        // and so deletes the socket first, which also takes it off the server's list of children.
        std::unique_ptr<QWebSocket> peer(server.nextPendingConnection());
        QVERIFY(peer);
        peer->sendTextMessage(QStringLiteral("{\"id\":1}"));
        QTRY_COMPARE_WITH_TIMEOUT(p->received, QStringList{QStringLiteral("{\"id\":1}")},
                                  apptest::walletconnect::kWait);
        // Guards the next step: the connection must still be up for the closing to prove anything.
        QCOMPARE(p->socketDisconnected, 0);

        // The closing is watched from the peer, because the object that owns the other end is
        // about to be gone.
        QSignalSpy closed(peer.get(), &QWebSocket::disconnected);
        p.reset();
        QVERIFY(closed.wait(apptest::walletconnect::kWait));
        // The code comes from the peer's side, so it shows that a proper close frame arrived and
        // the connection was not just dropped.
        QCOMPARE(peer->closeCode(), QWebSocketProtocol::CloseCodeNormal);

        // An object whose socket never connected goes quietly.
        auto quiet = world.Protocol();
        // The destructor must also cope with a socket that was never opened and has nothing to
        // close.
        quiet.reset();
    }
};

// The runner takes the place of Qt's usual test main macro. The moc file is included below because
// a class with Q_OBJECT defined in a .cpp file needs its generated code in the same translation
// unit.
int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestWalletConnectBase>(argc, argv);
}

#include "tst_walletconnectbase.moc"
