// EVM message and typed-data signing over the real library, device, currency
// and wallet models: what personal_sign and eth_sign hand the device (the
// bytes a site's own library signs, eth-sig-util's fixture), and the EIP-712
// hashes of typed data (EIP-712's own example, typed data hashed by an
// encoder of our own and by eth-sig-util, the type string's order, and every
// value that cannot be encoded exactly refused).

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QJsonDocument>
#include <QtTest>

#include "app/models/tests/OwnSettingsMain.h"
#include "app/walletconnect/tests/WalletConnectTestSupport.h"
#include "shared/hash/Hashes.h"

using apptest::RequestSpies;
using apptest::walletconnect::kEip55Address;
using apptest::walletconnect::kRefAddress;

namespace {

constexpr auto kEth = apptest::wallets::kEth;

// The buffer has its 32 bytes before the call, because the hash is written through a raw pointer
// and cannot grow it.
QByteArray Keccak(const QByteArray& data)
{
    QByteArray out(32, '\0');
    TSHash::Keccak256(reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size()),
                      reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

// EIP-191 version 0x45: what the device hashes for a personal message.
QByteArray PersonalDigest(const QByteArray& message)
{
    // The literal is split after \x19 because a hexadecimal escape takes in every hexadecimal
    // digit that follows, and the E of Ethereum is one. The length is the number of bytes in
    // decimal: for "Hello" the hashed text ends in "Message:\n5Hello".
    return Keccak("\x19" "Ethereum Signed Message:\n" + QByteArray::number(message.size()) + message);
}

// A file that is missing or holds no JSON array gives an empty array, and a loop over that would
// pass without testing anything. Callers therefore check the size or the first entry's name before
// they rely on it.
QJsonArray Fixture(const char* name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("tests/data/") + QLatin1StringView(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

// Turns a changed object back into the text that a typed-data request carries as its second
// parameter.
QString Text(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Typed data with one field `v` of `type` in the primary type T; `value` is
// the JSON text of its value, empty for a missing one.
QString OneField(const QString& type, const QString& value)
{
    // The value is pasted in as JSON text, so a string has to bring its own quotes, and a number
    // such as 9007199254740993 reaches the parser digit for digit. For example, uint8 and 255 give
    // the message {"v":255}, and an empty value gives {}. Both places are filled by one arg()
    // call, so a percent sign in the type is not taken for a place.
    return QStringLiteral("{\"types\":{\"EIP712Domain\":[{\"name\":\"name\",\"type\":\"string\"}],"
                          "\"T\":[{\"name\":\"v\",\"type\":\"%1\"}]},"
                          "\"primaryType\":\"T\",\"domain\":{\"name\":\"x\"},\"message\":{%2}}")
        .arg(type, value.isEmpty() ? QString() : QStringLiteral("\"v\":") + value);
}

}  // namespace

// The tests take a protocol object from world, attach spies and call processSessionRequest, which
// returns true when the request was announced for signing and false when it was refused. The sign
// signal's arguments, by position: 0 the request's id, 1 the topic, 2 the chain's wallet type, 3
// the wallet's address, 4 the bytes for the device, 5 the kind of data, 6 the message's status, 7
// the text shown. The typed-data tests also call the eip712_ methods directly to check single
// steps of the hashing.
class TestWalletConnectEvmSigning : public QObject {
    Q_OBJECT

    apptest::WalletConnectWorld world;

    // Runs a typed-data request for the reference address; the data signed,
    // or empty when it was refused (and then nothing was announced).
    QByteArray SignTyped(const QString& typedData, const char* method = "eth_signTypedData_v4")
    {
        // A new protocol object for each call, so that the spies count the signals of this request
        // alone.
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        const bool accepted = p->processSessionRequest(
            7, QStringLiteral("topic"), kEth, QString::fromLatin1(method),
            QJsonArray{QStringLiteral("0x") + kRefAddress, typedData});
        if (!accepted) {
            // The lambda gives QCOMPARE a void function to return from; see the return type here.
            [&] { QCOMPARE(spies.total(), 0); }();
            return {};
        }
        // A wrong outcome is returned as a short text instead of failing here. It is neither
        // empty, as for a refusal, nor 64 bytes long, as for signed data, so a caller's exact
        // comparison fails and prints it.
        if (spies.sign.count() != 1 || spies.total() != 1)
            return QByteArray("wrong signals");
        const QList<QVariant> args = spies.sign.first();
        if (args.at(5).value<TSInfo::SignDataTypeE>() != TSInfo::SDT_Eip712
            || args.at(6).value<TSInfo::WalletConnectMessageStatusE>() != TSInfo::WCMS_Normal)
            return QByteArray("wrong kind");
        // For typed data these are the 32 bytes of the domain separator followed by the 32 bytes
        // of the message hash, without the "\x19\x01" that the final digest puts in front.
        return args.at(4).toByteArray();
    }

private slots:
    void initTestCase() { world.Start(); }
    void cleanupTestCase() { world.Stop(); }

    // The WalletConnect Ethereum RPC reference's examples: personal_sign
    // (message, address) and eth_sign (address, message) ask the same.
    void signsTheReferenceExamples()
    {
        auto p = world.Protocol();
        // The spies go on collecting over the whole test, so the counts below cover the three
        // requests together.
        RequestSpies spies(p.get());
        const QString address = QStringLiteral("0x9b2055d370f73ec7d8a03e965129118dc8f5bf83");
        QVERIFY(p->processSessionRequest(1, "topic", kEth, "personal_sign", QJsonArray{"0xdeadbeaf", address}));
        QVERIFY(p->processSessionRequest(1, "topic", kEth, "eth_sign", QJsonArray{address, "0xdeadbeaf"}));
        // An address in capitals, with more elements after the two.
        QVERIFY(p->processSessionRequest(1, "topic", kEth, "eth_sign",
                                         QJsonArray{"0x" + kRefAddress.toUpper(), "0xdeadbeaf", "extra"}));
        QCOMPARE(spies.sign.count(), 3);
        QCOMPARE(spies.total(), 3);
        for (const QList<QVariant>& args : std::as_const(spies.sign)) {
            QCOMPARE(args.at(0), QVariant(1));
            QCOMPARE(args.at(1).toString(), QStringLiteral("topic"));
            QCOMPARE(args.at(2).value<TSInfo::WalletTypeE>(), kEth);
            // The address comes back without 0x and in the stored spelling, also for the request
            // that wrote it in capitals.
            QCOMPARE(args.at(3).toString(), kRefAddress);  // as the wallet model keeps it
            QCOMPARE(args.at(4).toByteArray(), QByteArray::fromHex("deadbeaf"));
            QCOMPARE(args.at(5).value<TSInfo::SignDataTypeE>(), TSInfo::SDT_Default);
            // The bytes de ad form a UTF-8 character, but be cannot start one, so the four bytes
            // together are no valid text.
            QCOMPARE(args.at(6).value<TSInfo::WalletConnectMessageStatusE>(), TSInfo::WCMS_NonText);
            // Shown and copied as the bytes the device signs, not as
            // replacement characters.
            QCOMPARE(args.at(7).toString(), QStringLiteral("0xdeadbeaf"));
        }
        // The other permitted wallet answers under its own stored form.
        QVERIFY(p->processSessionRequest("a", "t", kEth, "personal_sign",
                                         QJsonArray{"0x48656c6c6f", "0x" + kEip55Address.toLower()}));
        // The request wrote the address in lower case, and the signal carries the mixed-case form
        // the wallet is kept under. The id of this request is a string, where those above were
        // numbers.
        QCOMPARE(spies.sign.last().at(3).toString(), kEip55Address);
        QCOMPARE(spies.sign.last().at(6).value<TSInfo::WalletConnectMessageStatusE>(), TSInfo::WCMS_Normal);
        // The bytes 48 65 6c 6c 6f are the letters of Hello, so here the text is shown and not the
        // hexadecimal form.
        QCOMPARE(spies.sign.last().at(7).toString(), QStringLiteral("Hello"));
    }

    void refusesMalformedMessageRequests()
    {
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        const QString address = QStringLiteral("0x") + kRefAddress;
        const QString stranger = QStringLiteral("0x1111111111111111111111111111111111111111");
        for (const char* method : {"personal_sign", "eth_sign"}) {
            const QString m = QString::fromLatin1(method);
            // The first four requests are wrong in shape: one element, none, a bare string and an
            // object in place of the list.
            QVERIFY(!p->processSessionRequest(1, "t", kEth, m, QJsonArray{"0xdeadbeaf"}));
            QVERIFY(!p->processSessionRequest(1, "t", kEth, m, QJsonArray{}));
            QVERIFY(!p->processSessionRequest(1, "t", kEth, m, QJsonValue("0xdeadbeaf")));
            QVERIFY(!p->processSessionRequest(1, "t", kEth, m, QJsonObject{{"message", "0xdeadbeaf"}}));
            // The unpermitted address is tried in both places, so each method meets it once where
            // it expects the address.
            QVERIFY(!p->processSessionRequest(1, "t", kEth, m, QJsonArray{"0xdeadbeaf", stranger}));
            QVERIFY(!p->processSessionRequest(1, "t", kEth, m, QJsonArray{stranger, "0xdeadbeaf"}));
            // A permitted address of another chain only.
            QVERIFY(!p->processSessionRequest(1, "t", TSInfo::WT_polygon, m, QJsonArray{"0xdeadbeaf", address}));
        }
        // The address where the message belongs.
        QVERIFY(!p->processSessionRequest(1, "t", kEth, "personal_sign", QJsonArray{address, "0xdeadbeaf"}));
        // Checked once at the end, since a signal from any of the requests above would still be
        // counted.
        QCOMPARE(spies.total(), 0);
    }

    // A message that is not a text (a number, null, an object, a list) has
    // no bytes the site meant: refused with "Invalid params" naming it, the
    // user told which site asked, rather than the device signing empty
    // bytes as "The message is empty".
    void refusesMessagesThatAreNoText()
    {
        const QString address = QStringLiteral("0x") + kRefAddress;
        for (const QJsonValue& message : {QJsonValue(123), QJsonValue(QJsonValue::Null),
                                          QJsonValue(QJsonObject{{"a", 1}}), QJsonValue(QJsonArray{"0x48"}),
                                          QJsonValue(true)}) {
            // Each method gets its parameters in its own order, so that the message is the one
            // thing wrong with the request.
            for (const bool addressFirst : {false, true}) {
                auto p = world.Protocol();
                RequestSpies spies(p.get());
                // The signal's arguments are the request's id, the topic and the sentence for the
                // user. The short detail that names the parameter goes to the site and is read
                // from lastRefusalDetail().
                QSignalSpy refused(p.get(), &WalletConnectBase::requestRefused);
                const QJsonArray params = addressFirst ? QJsonArray{address, message} : QJsonArray{message, address};
                QVERIFY(!p->processSessionRequest(4, "t", kEth, addressFirst ? "eth_sign" : "personal_sign", params));
                QCOMPARE(p->lastRefusal(), WalletConnectBase::RF_InvalidParams);
                QCOMPARE(p->lastRefusalDetail(), QStringLiteral("Invalid params: message"));
                QCOMPARE(refused.count(), 1);
                QCOMPARE(refused.at(0).at(2).toString(),
                         QStringLiteral("It asked to sign a message that is not text, which this wallet cannot read. "
                                        "The site was told so."));
                QCOMPARE(spies.total(), 0);
            }
        }
    }

    // The bytes eth-sig-util signs for each message (legacyToBuffer), and the
    // EIP-191 digest it verifies against, which the device computes over the
    // bytes handed to it.
    void readsMessagesAsSitesDo()
    {
        const QJsonArray vectors = Fixture("personal_sign_vectors.json");
        // Guards against a fixture that did not load, with which the loop below would pass
        // untested.
        QVERIFY(vectors.size() >= 10);
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        for (const QJsonValue entry : vectors) {
            const QJsonObject v = entry.toObject();
            const QString message = v.value("message").toString();
            const QByteArray bytes = QByteArray::fromHex(v.value("bytes").toString().toLatin1());
            QVERIFY(p->processSessionRequest(1, "t", kEth, "personal_sign", QJsonArray{message, "0x" + kRefAddress}));
            QVERIFY(p->processSessionRequest(1, "t", kEth, "eth_sign", QJsonArray{"0x" + kRefAddress, message}));
            // The two newest signals belong to this vector: counted from the end, 2 is that of
            // personal_sign and 1 that of eth_sign.
            for (int last : {2, 1}) {
                const QByteArray toSign = spies.sign.at(spies.sign.count() - last).at(4).toByteArray();
                // Compared with QVERIFY2 so that a failure names the message it happened on.
                QVERIFY2(toSign == bytes, qPrintable(message));
                QCOMPARE(PersonalDigest(toSign).toHex(), v.value("digest").toString().toLatin1());
            }
        }
        // Two announcements for each vector and no signal of another kind.
        QCOMPARE(spies.total(), 2 * vectors.size());
    }

    // EIP-712, "Example": the type hash, domain separator and message hash
    // its Example.js prints; the device signs Keccak-256 of "\x19\x01" and
    // the 64 bytes handed to it.
    void hashesTheEip712Example()
    {
        // The example has to stay the first entry of the fixture, since several tests read it by
        // its index; the next line notices when it moves.
        const QJsonObject mail = Fixture("eip712_vectors.json").at(0).toObject();
        QCOMPARE(mail.value("name").toString(), QStringLiteral("EIP-712 example (Mail)"));
        const QString typedData = mail.value("typedData").toString();
        const QJsonObject types = QJsonDocument::fromJson(typedData.toUtf8()).object().value("types").toObject();
        auto p = world.Protocol();
        // Person is used by two fields but defined once, after the primary type.
        QCOMPARE(p->eip712_encodeType("Mail", types),
                 QStringLiteral("Mail(Person from,Person to,string contents)Person(string name,address wallet)"));
        // The type hash is the hash of the type string alone, before any value is involved.
        QCOMPARE(p->eip712_hash(p->eip712_encodeType("Mail", types).toUtf8()).toHex(),
                 QByteArray("a0cedeb2dc280ba39b857546d74f5549c3a1d7bdc2dd96bf881f76108e23dac2"));

        for (const char* method : {"eth_signTypedData", "eth_signTypedData_v4"}) {
            const QByteArray toSign = SignTyped(typedData, method);
            // The first line of digits is the domain separator, the second the hash of the
            // message.
            QCOMPARE(toSign.toHex(), QByteArray("f2cee375fa42b42143804025fc449deafd50cc031ca257e0b194a650a912090f"
                                                "c52c0ee5d84264471806290a3f2c4cecfc5490626bf912d01f240d7a274b371e"));
            // With the two-byte prefix in front, the 66 bytes hash to the digest that is finally
            // signed.
            QCOMPARE(Keccak("\x19\x01" + toSign).toHex(),
                     QByteArray("be609aee343fb3c4b28e1df9e632fca64fcfaede20f02e86244efddf30957bd2"));
        }

        // The announced request: the stored wallet.
        auto q = world.Protocol();
        RequestSpies spies(q.get());
        // Only the digits are put in capitals here; the 0x stays as it is.
        QVERIFY(q->processSessionRequest(9, "topic", kEth, "eth_signTypedData_v4",
                                         QJsonArray{"0x" + kRefAddress.toUpper(), typedData}));
        QCOMPARE(spies.sign.count(), 1);
        const QList<QVariant> args = spies.sign.first();
        QCOMPARE(args.at(0), QVariant(9));
        QCOMPARE(args.at(3).toString(), kRefAddress);
    }

    // The text the user approves: the primary type and the domain's name,
    // chain and contract that the domain's type signs, exactly as the site
    // wrote them, above the message as indented JSON.
    void showsWhatTypedDataApproves_data()
    {
        QTest::addColumn<QString>("typedData");
        // The lines expected above the message. A line appears for a domain member only when the
        // domain's type declares it.
        QTest::addColumn<QString>("head");
        const QString mail = Fixture("eip712_vectors.json").at(0).toObject().value("typedData").toString();
        QTest::newRow("EIP-712's Mail") << mail
            << "Type: Mail\nName: Ether Mail\nChain ID: 1\nContract: 0xCcCCccccCCCCcCCCCCCcCcCccCcCCCcCcccccccC\n";
        // USD Coin's own domain on Ethereum, as its permits carry it.
        const auto permit = [](const QString& domainType, const QString& domain) {
            // Builds a permit around a given domain type and domain, both as JSON text, with the
            // reference address as owner. The value is 2^256 - 1 and is written as a string,
            // because a JSON number of that size would lose its digits.
            return QStringLiteral(
                       "{\"types\":{\"EIP712Domain\":%1,\"Permit\":[{\"name\":\"owner\",\"type\":\"address\"},"
                       "{\"name\":\"spender\",\"type\":\"address\"},{\"name\":\"value\",\"type\":\"uint256\"},"
                       "{\"name\":\"nonce\",\"type\":\"uint256\"},{\"name\":\"deadline\",\"type\":\"uint256\"}]},"
                       "\"primaryType\":\"Permit\",\"domain\":%2,\"message\":{\"owner\":\"0x%3\","
                       "\"spender\":\"0x1111111254EEB25477B68fb85Ed929f73A960582\","
                       "\"value\":\"115792089237316195423570985008687907853269984665640564039457584007913129639935\","
                       "\"nonce\":0,\"deadline\":1767225600}}")
                .arg(domainType, domain, kRefAddress);
        };
        // The version is declared and so is hashed with the domain, yet the expected text has no
        // line for it.
        const QString fullType = QStringLiteral(
            "[{\"name\":\"name\",\"type\":\"string\"},{\"name\":\"version\",\"type\":\"string\"},"
            "{\"name\":\"chainId\",\"type\":\"uint256\"},{\"name\":\"verifyingContract\",\"type\":\"address\"}]");
        QTest::newRow("EIP-2612 permit of USD Coin")
            << permit(fullType, "{\"name\":\"USD Coin\",\"version\":\"2\",\"chainId\":1,"
                                "\"verifyingContract\":\"0xA0b86991c6218b36c1d19D4a2e9Eb0cE3606eB48\"}")
            << "Type: Permit\nName: USD Coin\nChain ID: 1\nContract: 0xA0b86991c6218b36c1d19D4a2e9Eb0cE3606eB48\n";
        // A chain written as text, as the site wrote it.
        QTest::newRow("chain as hexadecimal text")
            << permit(fullType, "{\"name\":\"T\",\"version\":\"1\",\"chainId\":\"0x01\","
                                "\"verifyingContract\":\"0x0000000000000000000000000000000000000001\"}")
            << "Type: Permit\nName: T\nChain ID: 0x01\nContract: 0x0000000000000000000000000000000000000001\n";
        // Members the domain's type leaves out are not signed and not shown.
        QTest::newRow("domain type of the name alone")
            << permit("[{\"name\":\"name\",\"type\":\"string\"}]",
                      "{\"name\":\"T\",\"chainId\":5,\"verifyingContract\":\"0x0000000000000000000000000000000000000001\"}")
            << "Type: Permit\nName: T\n";
        // Without a domain type nothing in the domain is signed, so its name must not be shown as
        // if it were approved.
        QTest::newRow("no domain type")
            << QStringLiteral("{\"types\":{\"T\":[{\"name\":\"v\",\"type\":\"uint8\"}]},\"primaryType\":\"T\","
                              "\"domain\":{\"name\":\"unsigned\"},\"message\":{\"v\":1}}")
            << "Type: T\n";
    }

    void showsWhatTypedDataApproves()
    {
        QFETCH(QString, typedData);
        QFETCH(QString, head);
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        QVERIFY(p->processSessionRequest(9, "topic", kEth, "eth_signTypedData_v4",
                                         QJsonArray{"0x" + kRefAddress, typedData}));
        QCOMPARE(spies.sign.count(), 1);
        const QJsonObject message = QJsonDocument::fromJson(typedData.toUtf8()).object().value("message").toObject();
        // The message is expected as Qt writes it again after parsing, so its members stand in
        // Qt's sorted order and not in the site's. For the last row the whole text is "Type: T",
        // an empty line, and then {"v": 1} spread over three lines.
        QCOMPARE(spies.sign.first().at(7).toString(),
                 head + "\n" + QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Indented)));
    }

    // A domain that signs another chain than the request's (Ethereum, 1)
    // is refused as an unsupported chain, whatever form the chain takes,
    // and one whose chain no uint256 holds as data that cannot be encoded;
    // the request's own chain in any form is signed, and a chain the
    // domain's type leaves out is not looked at.
    void refusesTypedDataForAnotherChain_data()
    {
        QTest::addColumn<QString>("domainType");
        QTest::addColumn<QString>("chainId");
        QTest::addColumn<bool>("shown");
        // The refusal is kept as an int, so that the column needs no registered enum type.
        QTest::addColumn<int>("refusal");
        const int chain = WalletConnectBase::RF_UnsupportedChain;
        const int unreadable = WalletConnectBase::RF_SigningError;
        const QString withChain = QStringLiteral(
            "[{\"name\":\"name\",\"type\":\"string\"},{\"name\":\"chainId\",\"type\":\"uint256\"}]");
        QTest::newRow("Polygon as a number") << withChain << "137" << false << chain;
        // 0x89 is 8 * 16 + 9 = 137, the chain of the row above. The quotes are part of the value,
        // because the text is pasted into the JSON as it stands.
        QTest::newRow("Polygon in hexadecimal") << withChain << "\"0x89\"" << false << chain;
        QTest::newRow("Polygon in decimal text") << withChain << "\"137\"" << false << chain;
        // 2^53 - 1 can still be read exactly, so the data is refused for its chain and not as
        // unreadable.
        QTest::newRow("largest exact number") << withChain << "9007199254740991" << false << chain;
        // No uint256 holds 1.5, so there is no chain to compare and the refusal is a signing error
        // instead.
        QTest::newRow("a fraction") << withChain << "1.5" << false << unreadable;
        QTest::newRow("a name") << withChain << "\"mainnet\"" << false << unreadable;
        // For the rows that are signed the refusal is a placeholder that the test does not
        // compare.
        QTest::newRow("Ethereum as a number") << withChain << "1" << true << 0;
        QTest::newRow("Ethereum in hexadecimal") << withChain << "\"0x1\"" << true << 0;
        QTest::newRow("Ethereum in decimal text") << withChain << "\"1\"" << true << 0;
        QTest::newRow("chain not in the domain's type")
            << QStringLiteral("[{\"name\":\"name\",\"type\":\"string\"}]") << "137" << true << 0;
    }

    void refusesTypedDataForAnotherChain()
    {
        QFETCH(QString, domainType);
        QFETCH(QString, chainId);
        QFETCH(bool, shown);
        QFETCH(int, refusal);
        const QString typedData =
            QStringLiteral("{\"types\":{\"EIP712Domain\":%1,\"T\":[{\"name\":\"v\",\"type\":\"uint8\"}]},"
                           "\"primaryType\":\"T\",\"domain\":{\"name\":\"x\",\"chainId\":%2},\"message\":{\"v\":1}}")
                .arg(domainType, chainId);
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        // The return value and the number of sign signals have to agree: a signed row announces
        // one request, a refused one none.
        QCOMPARE(p->processSessionRequest(9, "topic", kEth, "eth_signTypedData_v4",
                                          QJsonArray{"0x" + kRefAddress, typedData}),
                 shown);
        QCOMPARE(spies.sign.count(), shown ? 1 : 0);
        if (!shown)
            QCOMPARE(int(p->lastRefusal()), refusal);
    }

    // Typed data with arrays is not signed: the user reads, with no prompt,
    // which type it held, and the refusal names it for the site. EIP-712's
    // own example (Mail's "to" as Person[] and Person's wallets), a batch of
    // amounts, nested arrays, an array in a referenced struct and in the
    // domain.
    void refusesArrayTypesSaying_data()
    {
        QTest::addColumn<QString>("types");
        QTest::addColumn<QString>("primaryType");
        QTest::addColumn<QString>("arrayType");
        const QString domain = QStringLiteral("\"EIP712Domain\":[{\"name\":\"name\",\"type\":\"string\"}]");
        // Two array types are present here: Person[] in Mail itself and address[] inside Person.
        // The refusal has to name Person[], although the field of type Person comes before it.
        QTest::newRow("EIP-712's example")
            << domain + ",\"Person\":[{\"name\":\"name\",\"type\":\"string\"},{\"name\":\"wallets\","
                        "\"type\":\"address[]\"}],\"Mail\":[{\"name\":\"from\",\"type\":\"Person\"},"
                        "{\"name\":\"to\",\"type\":\"Person[]\"},{\"name\":\"contents\",\"type\":\"string\"}]"
            << "Mail" << "Person[]";
        QTest::newRow("batch of amounts")
            << domain + ",\"Batch\":[{\"name\":\"amounts\",\"type\":\"uint256[]\"}]" << "Batch" << "uint256[]";
        // The type is named in full, with both pairs of brackets, and not by its element type.
        QTest::newRow("nested arrays")
            << domain + ",\"Grid\":[{\"name\":\"cells\",\"type\":\"uint8[3][]\"}]" << "Grid" << "uint8[3][]";
        QTest::newRow("in a referenced struct")
            << domain + ",\"Order\":[{\"name\":\"item\",\"type\":\"Item\"}],\"Item\":[{\"name\":\"ids\","
                        "\"type\":\"bytes32[]\"}]"
            << "Order" << "bytes32[]";
        // The primary type T holds no array, so this row shows that the domain's definition is
        // examined as well.
        QTest::newRow("in the domain")
            << QStringLiteral("\"EIP712Domain\":[{\"name\":\"salts\",\"type\":\"bytes32[]\"}],"
                              "\"T\":[{\"name\":\"v\",\"type\":\"uint8\"}]")
            << "T" << "bytes32[]";
    }

    void refusesArrayTypesSaying()
    {
        QFETCH(QString, types);
        QFETCH(QString, primaryType);
        QFETCH(QString, arrayType);
        // The message is empty and the domain has just a name, so the declared fields have no
        // values. That the refusal still names the array type shows that the definitions are
        // examined before a missing value can end the encoding.
        const QString typedData = QStringLiteral("{\"types\":{%1},\"primaryType\":\"%2\",\"domain\":{\"name\":\"x\"},"
                                                 "\"message\":{}}")
                                      .arg(types, primaryType);
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        QSignalSpy refused(p.get(), &WalletConnectBase::requestRefused);
        QVERIFY(!p->processSessionRequest(9, "topic", kEth, "eth_signTypedData_v4",
                                          QJsonArray{"0x" + kRefAddress, typedData}));
        QCOMPARE(spies.total(), 0);
        QCOMPARE(int(p->lastRefusal()), int(WalletConnectBase::RF_SigningError));
        // This sentence is for the site; the one for the user, checked below, carries the type in
        // brackets.
        QCOMPARE(p->lastRefusalDetail(), "Typed data with the array type " + arrayType + " is not supported.");
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().at(0), QVariant(9));
        QCOMPARE(refused.first().at(1).toString(), QStringLiteral("topic"));
        QVERIFY2(refused.first().at(2).toString().contains("(" + arrayType + ")"),
                 qPrintable(refused.first().at(2).toString()));
    }

    // Typed data hashed by the encoder of eip712_vectors.py (pycryptodome's
    // Keccak) and checked by eth-sig-util: every atomic kind, negative signed
    // integers, a domain without its type, referenced types in name order.
    void hashesTypedDataAsReferences()
    {
        const QJsonArray vectors = Fixture("eip712_vectors.json");
        // Without entries the loop would pass without having compared a single hash.
        QVERIFY(vectors.size() >= 3);
        for (const QJsonValue entry : vectors) {
            const QJsonObject v = entry.toObject();
            const QString typedData = v.value("typedData").toString();
            const QJsonObject parsed = QJsonDocument::fromJson(typedData.toUtf8()).object();
            auto p = world.Protocol();
            QCOMPARE(p->eip712_encodeType(parsed.value("primaryType").toString(), parsed.value("types").toObject()),
                     v.value("encodeType").toString());
            // Both hashes are kept as hexadecimal text, so joining them gives the same 64 bytes
            // that a signed request hands over.
            const QByteArray expected =
                (v.value("domainSeparator").toString() + v.value("messageHash").toString()).toLatin1();
            const QJsonValue chain = parsed.value("domain").toObject().value("chainId");
            // A domain without a chain, or with chain 1, passes the check of an Ethereum request
            // and can be tested through the whole path.
            if (chain.isUndefined() || chain == QJsonValue(1)) {
                QCOMPARE(SignTyped(typedData).toHex(), expected);
                continue;
            }
            // Another chain's data is hashed as the reference does, and an
            // Ethereum request for it refused.
            QJsonObject types = parsed.value("types").toObject();
            QByteArray domainData;
            QByteArray messageData;
            // encodeData writes the type hash and the encoded fields into its last argument and
            // returns false when a value cannot be encoded. Hashing that buffer gives the struct's
            // hash, which is the domain separator for the domain and the message hash for the
            // message.
            QVERIFY(p->eip712_encodeData("EIP712Domain", parsed.value("domain").toObject(), types, domainData));
            QVERIFY(p->eip712_encodeData(parsed.value("primaryType").toString(), parsed.value("message").toObject(),
                                         types, messageData));
            QCOMPARE((p->eip712_hash(domainData) + p->eip712_hash(messageData)).toHex(), expected);
            // The same data sent as a request comes back empty, because the refusal depends on the
            // chain and not on the hashing.
            QCOMPARE(SignTyped(typedData), QByteArray());
        }
    }

    // Without a domain type the domain is the struct "EIP712Domain()" (as
    // eth_signTypedData_v4 clients hash it), whatever the domain holds.
    void hashesAMissingDomainTypeAsAnEmptyStruct()
    {
        const QString typedData = QStringLiteral(
            "{\"types\":{\"T\":[{\"name\":\"v\",\"type\":\"uint8\"}]},\"primaryType\":\"T\","
            "\"domain\":{\"name\":\"ignored\"},\"message\":{\"v\":1}}");
        const QByteArray toSign = SignTyped(typedData);
        QCOMPARE(toSign.size(), 64);
        // A struct without fields is the hash of its type hash alone, with no words after it. The
        // name in the domain would change this value if it were taken in.
        QCOMPARE(toSign.left(32).toHex(), Keccak(Keccak("EIP712Domain()")).toHex());
        QByteArray one(32, '\0');
        // Numbers are encoded with the highest byte first, so the 1 goes into the last of the 32
        // bytes.
        one[31] = 1;
        QCOMPARE(toSign.mid(32), Keccak(Keccak("T(uint8 v)") + one));
    }

    void ordersTheTypeString_data()
    {
        QTest::addColumn<QString>("types");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("encoded");
        // Person is reached through two fields and must still be listed once.
        QTest::newRow("two fields of one struct and a string")
            << "{\"Mail\":[{\"name\":\"from\",\"type\":\"Person\"},{\"name\":\"to\",\"type\":\"Person\"},"
               "{\"name\":\"contents\",\"type\":\"string\"}],"
               "\"Person\":[{\"name\":\"name\",\"type\":\"string\"},{\"name\":\"wallet\",\"type\":\"address\"}]}"
            << "Mail" << "Mail(Person from,Person to,string contents)Person(string name,address wallet)";
        // Ant comes before Zebra in the tail, while the fields inside P keep the order in which
        // they were declared.
        QTest::newRow("referenced types in name order, not field order")
            << "{\"P\":[{\"name\":\"z\",\"type\":\"Zebra\"},{\"name\":\"a\",\"type\":\"Ant\"}],"
               "\"Zebra\":[{\"name\":\"n\",\"type\":\"uint8\"}],\"Ant\":[{\"name\":\"n\",\"type\":\"uint8\"}]}"
            << "P" << "P(Zebra z,Ant a)Ant(uint8 n)Zebra(uint8 n)";
        // The names are ordered by character code: B is 0x42 and b is 0x62. A struct without
        // fields is still listed, with empty brackets.
        QTest::newRow("capitals before lower case")
            << "{\"P\":[{\"name\":\"a\",\"type\":\"b\"},{\"name\":\"b\",\"type\":\"B\"}],"
               "\"b\":[],\"B\":[]}"
            << "P" << "P(b a,B b)B()b()";
        // A is found through X, but the types found at any depth are sorted as one list, which
        // puts A ahead of X.
        QTest::newRow("type reached only through another")
            << "{\"P\":[{\"name\":\"x\",\"type\":\"X\"}],\"X\":[{\"name\":\"a\",\"type\":\"A\"}],"
               "\"A\":[{\"name\":\"n\",\"type\":\"bool\"}]}"
            << "P" << "P(X x)A(bool n)X(A a)";
        // Z and A refer to each other. The search has to end, and Z must not appear a second time
        // among the referenced types.
        QTest::newRow("primary type listed first even when it sorts later")
            << "{\"Z\":[{\"name\":\"a\",\"type\":\"A\"}],\"A\":[{\"name\":\"z\",\"type\":\"Z\"}]}"
            << "Z" << "Z(A a)A(Z z)";
        // Three entries are dropped here: one without a type, the bare number 7 and one without a
        // name.
        QTest::newRow("entries without name or type left out")
            << "{\"P\":[{\"name\":\"a\",\"type\":\"uint8\"},{\"name\":\"b\"},7,{\"type\":\"bool\"}]}"
            << "P" << "P(uint8 a)";
        // A primary type with no definition gives an empty string and not "Q()".
        QTest::newRow("undefined primary type") << "{\"P\":[]}" << "Q" << "";
    }

    void ordersTheTypeString()
    {
        QFETCH(QString, types);
        QFETCH(QString, primary);
        QFETCH(QString, encoded);
        auto p = world.Protocol();
        QCOMPARE(p->eip712_encodeType(primary, QJsonDocument::fromJson(types.toUtf8()).object()), encoded);
    }

    // Values encoded exactly: the 32-byte word of field v.
    void encodesValues_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("word");
        // Pads with zero bytes on the left, as numbers and addresses are encoded: 0f4241 becomes
        // 29 zero bytes followed by 0f 42 41.
        const auto word = [](const char* hex) { return QByteArray::fromHex(hex).rightJustified(32, '\0'); };
        const QByteArray ones(32, '\xff');
        // Qt writes a floating-point number with six significant digits by default, which would
        // make 1e+06 of 1000001. The value is therefore just large enough to show a lost digit.
        QTest::newRow("uint256 above a million") << "uint256" << "1000001" << word("0f4241");
        QTest::newRow("uint256 from hex text") << "uint256" << "\"0x0f4241\"" << word("0f4241");
        QTest::newRow("uint256 from decimal text") << "uint256" << "\"1000001\"" << word("0f4241");
        // 2^53 - 1 is the last whole number before neighbouring ones start to share a
        // floating-point value. The type stays "uint" in the type string, though its word is that
        // of a uint256.
        QTest::newRow("uint largest safe number") << "uint" << "9007199254740991" << word("1fffffffffffff");
        QTest::newRow("uint256 max text")
            << "uint256" << "\"115792089237316195423570985008687907853269984665640564039457584007913129639935\""
            << ones;
        QTest::newRow("uint8 255") << "uint8" << "255" << word("ff");
        // Negative numbers are two's complement over the whole word and not over the type's own
        // width, so -1 is 32 bytes of ff even for int8.
        QTest::newRow("int8 -1") << "int8" << "-1" << ones;
        QTest::newRow("int8 -128") << "int8" << "\"-128\"" << QByteArray(31, '\xff') + QByteArray("\x80", 1);
        QTest::newRow("int8 127") << "int8" << "127" << word("7f");
        QTest::newRow("int256 -2") << "int256" << "\"-2\"" << QByteArray(31, '\xff') + QByteArray("\xfe", 1);
        // This is -2^255: the top bit alone is set, which gives the byte 80 followed by 31 zero
        // bytes.
        QTest::newRow("int256 lowest")
            << "int256"
            << "\"-57896044618658097711785492504343953926634992332820282019728792003956564819968\""
            << QByteArray("\x80", 1) + QByteArray(31, '\0');
        QTest::newRow("bool true") << "bool" << "true" << word("01");
        // The numbers 0 and 1 can stand for a bool, but a 2 or the text "false" is refused in the
        // test below.
        QTest::newRow("bool 0") << "bool" << "0" << word("00");
        // The 20 bytes of an address are preceded by 12 zero bytes; the capitals in the text do
        // not affect them.
        QTest::newRow("address") << "address" << "\"0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed\""
                                 << word("5aaeb6053f3e94c9b9a09f33669435e7ef1beaed");
        // Fixed-size bytes are padded on the right, the opposite of numbers, so the four bytes
        // come first and 28 zero bytes follow.
        QTest::newRow("bytes4 of 8 digits") << "bytes4" << "\"0x01020304\""
                                            << QByteArray::fromHex("01020304") + QByteArray(28, '\0');
        QTest::newRow("bytes32 of 64 digits") << "bytes32" << "\"0x" + QString(64, 'a') + "\""
                                              << QByteArray(32, '\xaa');
    }

    void encodesValues()
    {
        QFETCH(QString, type);
        QFETCH(QString, value);
        QFETCH(QByteArray, word);
        const QByteArray toSign = SignTyped(OneField(type, value));
        QCOMPARE(toSign.size(), 64);
        // The second half of the signed data is the hash of the type hash and the one word. For
        // uint8 and 255 that is the hash of "T(uint8 v)", hashed, then 31 zero bytes and ff.
        QCOMPARE(toSign.mid(32).toHex(), Keccak(Keccak(("T(" + type + " v)").toUtf8()) + word).toHex());
    }

    // Every value a site's library could read otherwise refuses the request:
    // the device would sign another message than the site means.
    void refusesValuesThatDoNotEncodeExactly_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        QTest::newRow("negative uint number") << "uint256" << "-1";
        QTest::newRow("negative uint text") << "uint256" << "\"-5\"";
        QTest::newRow("fraction") << "uint256" << "1.5";
        QTest::newRow("fraction as text") << "uint256" << "\"1.5\"";
        QTest::newRow("exponent as text") << "uint256" << "\"1e3\"";
        // This is 2^53 + 1, which a floating-point number cannot hold and rounds to 2^53. A site's
        // JavaScript would sign the rounded number.
        QTest::newRow("number past 2^53") << "uint256" << "9007199254740993";
        // Refused although it is exact in itself, because 2^53 + 1 is read as the same number and
        // the two cannot be told apart.
        QTest::newRow("2^53") << "uint256" << "9007199254740992";
        QTest::newRow("large number") << "uint256" << "1e30";
        QTest::newRow("letters after digits") << "uint256" << "\"12abc\"";
        QTest::newRow("empty text") << "uint256" << "\"\"";
        QTest::newRow("0x without digits") << "uint256" << "\"0x\"";
        QTest::newRow("capital 0X") << "uint256" << "\"0X10\"";
        QTest::newRow("spaces") << "uint256" << "\" 1\"";
        QTest::newRow("past 256 bits")
            << "uint256" << "\"115792089237316195423570985008687907853269984665640564039457584007913129639936\"";
        // The largest uint8 is 255; cutting 256 down to eight bits would sign a 0.
        QTest::newRow("uint8 256") << "uint8" << "256";
        // int8 runs from -128 to 127, so this row and the next are the nearest values outside it.
        QTest::newRow("int8 128") << "int8" << "128";
        QTest::newRow("int8 -129") << "int8" << "\"-129\"";
        QTest::newRow("null") << "uint256" << "null";
        QTest::newRow("object") << "uint256" << "{}";
        // An empty value leaves the field out of the message altogether, which must not be encoded
        // as zero.
        QTest::newRow("missing uint") << "uint256" << "";
        QTest::newRow("missing string") << "string" << "";
        QTest::newRow("number for a string") << "string" << "5";
        // In JavaScript a text that is not empty counts as true, so "false" could be signed as its
        // opposite.
        QTest::newRow("bool as text") << "bool" << "\"false\"";
        QTest::newRow("bool 2") << "bool" << "2";
        // An address is 40 digits. The 42 digits here must not be cut to size, nor the 39 of the
        // next row filled up.
        QTest::newRow("address of 21 bytes") << "address" << "\"0x" + QString(42, '1') + "\"";
        QTest::newRow("address with odd digits") << "address" << "\"0x" + QString(39, '1') + "\"";
        QTest::newRow("address not hex") << "address" << "\"0x" + QString(38, '1') + "zz\"";
        QTest::newRow("address number") << "address" << "5";
        QTest::newRow("bytes not hex") << "bytes" << "\"0xzz\"";
        QTest::newRow("bytes odd digits") << "bytes" << "\"0xabc\"";
        QTest::newRow("bytes4 of 5 bytes") << "bytes4" << "\"0x0102030405\"";
        QTest::newRow("bytes32 of 33 bytes") << "bytes32" << "\"0x" + QString(66, 'a') + "\"";
        // The fixed sizes run from bytes1 to bytes32, so 33 and 0 are no types at all, whatever
        // their value.
        QTest::newRow("bytes33 type") << "bytes33" << "\"0x01\"";
        QTest::newRow("bytes0 type") << "bytes0" << "\"0x\"";
        // Widths of whole numbers go in steps of 8 bits up to 256, which rules out both 7 and 264.
        QTest::newRow("uint7 type") << "uint7" << "1";
        QTest::newRow("uint264 type") << "uint264" << "1";
        // OneField defines no Person, so the name refers to neither an atomic type nor a struct.
        QTest::newRow("unknown type") << "Person" << "{}";
        // Arrays are not supported.
        QTest::newRow("array of uint") << "uint256[]" << "[1,2]";
        QTest::newRow("fixed array") << "uint256[2]" << "[1,2]";
        QTest::newRow("array of strings") << "string[]" << "[\"a\"]";
    }

    void refusesValuesThatDoNotEncodeExactly()
    {
        QFETCH(QString, type);
        QFETCH(QString, value);
        // Shows first that the text is valid JSON, so that the refusal comes from the type or the
        // value and not from a slip in the row.
        QVERIFY(QJsonDocument::fromJson(OneField(type, value).toUtf8()).isObject());
        QCOMPARE(SignTyped(OneField(type, value)), QByteArray());
    }

    // A struct field that is missing or no object, an array of a struct, a
    // bad value in the domain or deep inside: the whole request is refused.
    void refusesBadStructs()
    {
        const QString person = QStringLiteral("\"Person\":[{\"name\":\"name\",\"type\":\"string\"}]");
        // Takes the field's type, then the message, then the domain. The template has the domain
        // before the message, which is why arg() receives them the other way round.
        const auto typed = [&](const QString& fieldType, const QString& message, const QString& domain) {
            return QStringLiteral("{\"types\":{\"EIP712Domain\":[{\"name\":\"chainId\",\"type\":\"uint256\"}],%1,"
                                  "\"T\":[{\"name\":\"p\",\"type\":\"%2\"}]},\"primaryType\":\"T\","
                                  "\"domain\":%3,\"message\":%4}")
                .arg(person, fieldType, domain, message);
        };
        // The accepted request comes first: it shows that the template itself is sound, so each
        // refusal below comes from the one thing changed.
        QVERIFY(!SignTyped(typed("Person", "{\"p\":{\"name\":\"Bob\"}}", "{\"chainId\":1}")).isEmpty());
        QVERIFY(SignTyped(typed("Person", "{}", "{\"chainId\":1}")).isEmpty());
        QVERIFY(SignTyped(typed("Person", "{\"p\":\"Bob\"}", "{\"chainId\":1}")).isEmpty());
        QVERIFY(SignTyped(typed("Person", "{\"p\":{\"name\":7}}", "{\"chainId\":1}")).isEmpty());
        QVERIFY(SignTyped(typed("Person[]", "{\"p\":[{\"name\":\"Bob\"}]}", "{\"chainId\":1}")).isEmpty());
        // The message is good here; the domain's chain is a negative number where the type asks
        // for a uint256.
        QVERIFY(SignTyped(typed("Person", "{\"p\":{\"name\":\"Bob\"}}", "{\"chainId\":-1}")).isEmpty());
        // The domain's type declares a chainId, so leaving it out is a missing value and not an
        // optional one.
        QVERIFY(SignTyped(typed("Person", "{\"p\":{\"name\":\"Bob\"}}", "{}")).isEmpty());
    }

    // A type that refers to itself can only nest as deep as its value; the
    // encoding ends, and the request is refused.
    void endsSelfReferencingTypes()
    {
        // Node refers to itself, and A and B refer to each other. JSON text is finite, so at some
        // depth the next struct has to be missing, and that is what refuses these requests.
        const QString types = QStringLiteral(
            "\"types\":{\"Node\":[{\"name\":\"next\",\"type\":\"Node\"},{\"name\":\"v\",\"type\":\"uint8\"}],"
            "\"A\":[{\"name\":\"b\",\"type\":\"B\"}],\"B\":[{\"name\":\"a\",\"type\":\"A\"}]}");
        const auto typed = [&](const QString& primary, const QString& message) {
            return QStringLiteral("{%1,\"primaryType\":\"%2\",\"domain\":{},\"message\":%3}")
                .arg(types, primary, message);
        };
        // The innermost Node has no next. After the loop 200 more levels surround it, each with
        // its own v, so the encoder has to descend to the bottom to find the gap.
        QString deep = QStringLiteral("{\"v\":1}");
        for (int i = 0; i < 200; ++i)
            deep = QStringLiteral("{\"v\":1,\"next\":%1}").arg(deep);
        // The innermost value is an A without its b. Each turn adds an A and a B, so the loop
        // builds 400 levels.
        QString mutual = QStringLiteral("{}");
        for (int i = 0; i < 200; ++i)
            mutual = QStringLiteral("{\"b\":{\"a\":%1}}").arg(mutual);
        for (const QString& data : {typed("Node", "{\"v\":1}"), typed("Node", deep), typed("A", "{}"),
                                    typed("A", mutual)}) {
            // Makes sure that the parser accepts this depth; otherwise the empty result would say
            // nothing about the encoder.
            QVERIFY(QJsonDocument::fromJson(data.toUtf8()).isObject());
            QCOMPARE(SignTyped(data), QByteArray());
        }
        auto p = world.Protocol();
        // Names already collected are passed along in this list. It starts empty, and it is what
        // lets the search stop when B leads back to A.
        QStringList found;
        QCOMPARE(p->eip712_dependencies("A", QJsonDocument::fromJson(("{" + types + "}").toUtf8())
                                                  .object().value("types").toObject(), found),
                 QStringList({"A", "B"}));
        // Node refers to itself and must not be listed again behind its own definition.
        QCOMPARE(p->eip712_encodeType("Node", QJsonDocument::fromJson(("{" + types + "}").toUtf8())
                                                  .object().value("types").toObject()),
                 QStringLiteral("Node(Node next,uint8 v)"));
    }

    void refusesMalformedTypedDataRequests()
    {
        const QString mail = Fixture("eip712_vectors.json").at(0).toObject().value("typedData").toString();
        const QJsonObject parsed = QJsonDocument::fromJson(mail.toUtf8()).object();
        const QString address = QStringLiteral("0x") + kRefAddress;
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        // Copies the valid example and removes one member, so that the request is wrong in that
        // respect alone.
        const auto without = [&](const char* key) {
            QJsonObject o = parsed;
            o.remove(QLatin1StringView(key));
            return Text(o);
        };
        // Replaces one member of the valid example in the same way, mostly with a value of the
        // wrong kind.
        const auto with = [&](const char* key, const QJsonValue& value) {
            QJsonObject o = parsed;
            o.insert(QLatin1StringView(key), value);
            return Text(o);
        };
        // Covers the parameters first (their number, kind and order, and the address), then
        // members of the typed data that are missing or of the wrong kind, then definitions that
        // are missing or not a list. The last entry is the bare text without the list around it.
        const QList<QJsonValue> refused = {
            QJsonArray{address},
            QJsonArray{address, parsed},  // an object instead of its text
            QJsonArray{address, "not json"},
            QJsonArray{address, "[1,2]"},
            QJsonArray{"0x1111111111111111111111111111111111111111", mail},
            QJsonArray{mail, address},
            QJsonArray{QJsonValue(7), mail},
            QJsonArray{address, without("types")},
            QJsonArray{address, without("primaryType")},
            QJsonArray{address, without("domain")},
            QJsonArray{address, without("message")},
            QJsonArray{address, with("types", QJsonArray())},
            QJsonArray{address, with("primaryType", 5)},
            QJsonArray{address, with("domain", "x")},
            QJsonArray{address, with("message", QJsonArray())},
            // A primary type or domain type without a definition, and the
            // domain as the primary type (clients sign the domain alone).
            QJsonArray{address, with("primaryType", "Letter")},
            QJsonArray{address, with("types", QJsonObject{{"Mail", parsed.value("types")["Mail"]},
                                                          {"Person", parsed.value("types")["Person"]},
                                                          {"EIP712Domain", 5}})},
            QJsonArray{address, with("types", QJsonObject{{"Mail", parsed.value("types")["Mail"]},
                                                          {"Person", 5},
                                                          {"EIP712Domain", parsed.value("types")["EIP712Domain"]}})},
            QJsonArray{address, with("primaryType", "EIP712Domain")},
            QJsonValue(mail),
        };
        // On a failure the start of the parameters is printed. They are wrapped in an array for
        // that, since a JSON document holds an array or an object but not a bare string.
        for (const QJsonValue& params : refused)
            QVERIFY2(!p->processSessionRequest(1, "t", kEth, "eth_signTypedData_v4", params),
                     qPrintable(QString::fromUtf8(QJsonDocument(QJsonArray{params}).toJson()).left(120)));
        // One count for the whole list: no refused request may have announced anything.
        QCOMPARE(spies.total(), 0);
        // The unchanged example is accepted by the same object, so the refusals above come from
        // the changes made to it and leave nothing behind that blocks a later request.
        QVERIFY(p->processSessionRequest(1, "t", kEth, "eth_signTypedData", QJsonArray{address, mail}));
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestWalletConnectEvmSigning>(argc, argv);
}

#include "tst_walletconnect_evmsigning.moc"
