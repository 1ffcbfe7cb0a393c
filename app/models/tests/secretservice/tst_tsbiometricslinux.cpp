// The Linux encryptor against a real Secret Service: gnome-keyring-daemon in
// a private D-Bus session that scripts/secret-service-test.sh starts for this
// program alone (the program refuses to run anywhere else, so that no user's
// keyring is touched). Biometry is always unavailable; called directly, the
// encryptor answers once per call, seals each time with a fresh nonce under
// one key that lives only in the Secret Service, refuses what was tampered
// with, and answers BE_UnknownError without a Secret Service. The sealed form
// is checked against python3-cryptography's ChaCha20-Poly1305 with the key
// secret-tool reads back.

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <mutex>

#include "app/core/TSSettings.h"
#include "app/models/TSBiometricsLinux.h"
#include "app/models/TSPassMan.h"

namespace {

constexpr int kWait = 90000;
const QString kPassword = QStringLiteral("Zürich-pw-7f3a");

// Every message the program writes while the test runs.
struct LogCapture {
    static std::mutex mutex;
    static QStringList messages;
    static QtMessageHandler previous;
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            messages.append(message);
        }
        if (previous != nullptr)
            previous(type, context, message);
    }
    static QStringList all()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return messages;
    }
};
std::mutex LogCapture::mutex;
QStringList LogCapture::messages;
QtMessageHandler LogCapture::previous = nullptr;

// The answers of one encryptor, in the order they came.
struct Answers {
    struct Answer {
        QString kind;  // "encrypted", "decrypted", "cancelled" or "availability"
        QByteArray data;
        int code = -1;
    };
    explicit Answers(const TSBiometrics* encryptor)
    {
        // The connections end with this object, not with the encryptor.
        const QObject* context = &this->context;
        QObject::connect(encryptor, &TSBiometrics::encrypted, context,
                         [this](QByteArray data) { list.append({QStringLiteral("encrypted"), data, -1}); });
        QObject::connect(encryptor, &TSBiometrics::decrypted, context,
                         [this](QByteArray data) { list.append({QStringLiteral("decrypted"), data, -1}); });
        QObject::connect(encryptor, &TSBiometrics::cancelled, context, [this](TSInfo::BiometricsError code) {
            list.append({QStringLiteral("cancelled"), {}, static_cast<int>(code)});
        });
        QObject::connect(encryptor, &TSBiometrics::bioAvailability, context,
                         [this](TSInfo::BiometricsAvailability code) {
                             list.append({QStringLiteral("availability"), {}, static_cast<int>(code)});
                         });
    }
    QObject context;
    QList<Answer> list;
};

QString RunTool(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                int* exitCode = nullptr)
{
    QProcess process;
    // secret-tool writes an item's attributes to its error channel.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(kWait))
        return {};
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(kWait);
    if (exitCode != nullptr)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

}  // namespace

class TestTSBiometricsLinux : public QObject {
    Q_OBJECT

    std::unique_ptr<TSBiometricsLinux> encryptor;
    QList<QByteArray> sealedTexts;  // two sealings of kPassword

    static bool inSession() { return qgetenv("TS_SECRET_SERVICE_SESSION") == "private"; }
    static bool inMissingChild() { return qgetenv("TS_SECRET_SERVICE_SESSION") == "missing"; }

    // Waits for `count` answers in all.
    static bool waitFor(const Answers& answers, int count)
    {
        return QTest::qWaitFor([&] { return answers.list.size() >= count; }, kWait) && answers.list.size() == count;
    }

private slots:
    void initTestCase()
    {
        if (!inSession() && !inMissingChild())
            QSKIP("runs only inside the private Secret Service of scripts/secret-service-test.sh");
        LogCapture::previous = qInstallMessageHandler(&LogCapture::handler);
        encryptor = std::make_unique<TSBiometricsLinux>();
    }

    void cleanupTestCase()
    {
        encryptor.reset();
        qInstallMessageHandler(LogCapture::previous);
    }

    // Linux binds no key to a biometric check: each availability call gets
    // its own answer, never inside the call, and it is always unavailable.
    void availabilityIsUnavailable()
    {
        if (inMissingChild())
            QSKIP("the parent run covers it");
        Answers answers(encryptor.get());
        encryptor->Availability();
        encryptor->Availability();
        QCOMPARE(answers.list.size(), 0);
        QVERIFY(waitFor(answers, 2));
        for (const auto& answer : answers.list) {
            QCOMPARE(answer.kind, QStringLiteral("availability"));
            QCOMPARE(answer.code, static_cast<int>(TSInfo::BA_Unavailable));
        }
    }

    // Two sealings asked back to back before any key exists: the first
    // makes the key and the second waits for it, so both open; each has a
    // nonce of its own. One answer per call, in the order asked.
    void sealsAndOpensOncePerCall()
    {
        if (inMissingChild())
            QSKIP("the parent run covers it");
        Answers answers(encryptor.get());
        const QByteArray text = kPassword.toUtf8();
        encryptor->Encrypt(text, true);
        encryptor->Encrypt(text, false);
        QVERIFY(waitFor(answers, 2));
        QCOMPARE(answers.list[0].kind, QStringLiteral("encrypted"));
        QCOMPARE(answers.list[1].kind, QStringLiteral("encrypted"));
        const QByteArray first = answers.list[0].data;
        const QByteArray second = answers.list[1].data;
        QCOMPARE(first.size(), 12 + text.size() + 16);
        QCOMPARE(second.size(), first.size());
        QVERIFY(first != second);
        QVERIFY(first.left(12) != second.left(12));
        QVERIFY(!first.contains(text) && !second.contains(text));
        sealedTexts = {first, second};

        encryptor->Decrypt(first);
        encryptor->Decrypt(second);
        // An availability answer between them changes nothing in the order
        // of the data answers.
        QVERIFY(waitFor(answers, 4));
        QCOMPARE(answers.list[2].kind, QStringLiteral("decrypted"));
        QCOMPARE(answers.list[2].data, text);
        QCOMPARE(answers.list[3].kind, QStringLiteral("decrypted"));
        QCOMPARE(answers.list[3].data, text);

        // A last call answered means no earlier one is still to answer again.
        encryptor->Encrypt(QByteArray("x"), false);
        QVERIFY(waitFor(answers, 5));
        QCOMPARE(answers.list[4].kind, QStringLiteral("encrypted"));
    }

    // Any change to the sealed bytes (nonce, ciphertext, tag, length) and an
    // empty or too short input: BE_UnknownError, one answer each.
    void tamperedDataIsRefused()
    {
        if (inMissingChild())
            QSKIP("the parent run covers it");
        QVERIFY(!sealedTexts.isEmpty());
        const QByteArray good = sealedTexts.first();
        QList<QByteArray> bad;
        for (const int at : {0, 11, 12, static_cast<int>(good.size()) - 17, static_cast<int>(good.size()) - 1}) {
            QByteArray copy = good;
            copy[at] = static_cast<char>(copy[at] ^ 0x01);
            bad.append(copy);
        }
        bad.append(good.left(good.size() - 1));
        bad.append(good + QByteArray(1, '\0'));
        bad.append(good.left(27));
        bad.append(QByteArray());
        Answers answers(encryptor.get());
        for (const QByteArray& data : bad)
            encryptor->Decrypt(data);
        encryptor->Decrypt(good);
        QVERIFY(waitFor(answers, static_cast<int>(bad.size()) + 1));
        for (int i = 0; i < bad.size(); ++i) {
            QCOMPARE(answers.list[i].kind, QStringLiteral("cancelled"));
            QCOMPARE(answers.list[i].code, static_cast<int>(TSInfo::BE_UnknownError));
        }
        QCOMPARE(answers.list.last().kind, QStringLiteral("decrypted"));
        QCOMPARE(answers.list.last().data, kPassword.toUtf8());
    }

    // The key is one Secret Service item that secret-tool finds; it opens
    // the sealed bytes with another implementation of the cipher; and it is
    // in no file of the settings or data folders, in any usual spelling.
    void keyLivesOnlyInTheSecretService()
    {
        if (inMissingChild())
            QSKIP("the parent run covers it");
        QVERIFY(!sealedTexts.isEmpty());
        const QStringList attributes = {QStringLiteral("user"), TSBiometricsLinux::keyLabel(),
                                        QStringLiteral("server"), TSBiometricsLinux::defaultService()};
        const QString found = RunTool(QStringLiteral("secret-tool"), QStringList{QStringLiteral("search"),
                                                                                 QStringLiteral("--all")} + attributes);
        QVERIFY2(found.count(QStringLiteral("attribute.user = PassKeyV2")) == 1, qPrintable(found));
        QVERIFY(found.contains(QStringLiteral("attribute.server = ") + TSBiometricsLinux::defaultService()));

        const QString stored = RunTool(QStringLiteral("secret-tool"), QStringList{QStringLiteral("lookup")} + attributes);
        // QtKeychain keeps binary data in its Base64 form.
        const QByteArray key = QByteArray::fromBase64(stored.trimmed().toLatin1());
        QCOMPARE(key.size(), 32);

        // python3-cryptography opens both sealings: nonce || ciphertext || tag,
        // the label as associated data.
        for (const QByteArray& sealed : sealedTexts) {
            const QString script = QStringLiteral(
                "import sys\n"
                "from cryptography.hazmat.primitives.ciphers.aead import ChaCha20Poly1305\n"
                "key, sealed = (bytes.fromhex(x) for x in sys.stdin.read().split())\n"
                "sys.stdout.write(ChaCha20Poly1305(key).decrypt(sealed[:12], sealed[12:], b'PassKeyV2').hex())\n");
            int exitCode = -1;
            const QString opened = RunTool(QStringLiteral("python3"), {QStringLiteral("-c"), script},
                                           key.toHex() + ' ' + sealed.toHex(), &exitCode);
            QCOMPARE(exitCode, 0);
            QCOMPARE(QByteArray::fromHex(opened.toLatin1()), kPassword.toUtf8());
        }

        // The settings store writes its file in the private home too.
        {
            TSSettings settings(nullptr);
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.fiat"), QStringLiteral("CHF")));
        }
        const QList<QByteArray> spellings = {key,
                                             key.toHex(),
                                             key.toHex().toUpper(),
                                             key.toBase64(),
                                             key.toBase64(QByteArray::Base64UrlEncoding),
                                             key.toBase64(QByteArray::OmitTrailingEquals)};
        int files = 0;
        for (const QByteArray& folder : {qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_DATA_HOME")}) {
            QVERIFY(!folder.isEmpty());
            QDirIterator it(QString::fromLocal8Bit(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
                const QByteArray content = file.readAll();
                ++files;
                for (const QByteArray& spelling : spellings)
                    QVERIFY2(!content.contains(spelling), qPrintable(file.fileName()));
            }
        }
        // The settings file and the keyring's own files were looked at.
        QVERIFY(files >= 2);

        for (const QString& message : LogCapture::all())
            for (const QByteArray& spelling : spellings)
                QVERIFY(!message.contains(QString::fromLatin1(spelling)));
    }

    // The stored-password service over the Linux encryptor: biometry is
    // reported unavailable, so nothing is stored or offered.
    void passwordServiceOffersNothing()
    {
        if (inMissingChild())
            QSKIP("the parent run covers it");
        TSSettings settings(nullptr);
        TSPassMan passMan(&settings, nullptr, nullptr, nullptr);
        QSignalSpy availability(&passMan, &TSPassMan::bioAvailability);
        QSignalSpy cancelled(&passMan, &TSPassMan::passCancelled);
        passMan.biometricsAvailability();
        QVERIFY(availability.wait(kWait));
        QCOMPARE(availability.first().at(0).value<TSInfo::BiometricsAvailability>(), TSInfo::BA_Unavailable);
        passMan.storePassword(1, TSInfo::WT_bitCoin, QString(), kPassword, true);
        passMan.requestPassword(1, TSInfo::WT_bitCoin, QString());
        QCOMPARE(cancelled.size(), 2);
        for (const auto& arguments : cancelled)
            QCOMPARE(arguments.at(0).value<TSInfo::BiometricsError>(), TSInfo::BE_DontUse);
        QVERIFY(!passMan.isPassAvailable(1, TSInfo::WT_bitCoin, QString()));
        QVERIFY(!passMan.isGlobalPassStored());
        QVERIFY(settings.enumerateKeys(QStringLiteral("programSettings.managedCredentials"), true).isEmpty());
        for (const QString& message : LogCapture::all())
            QVERIFY(!message.contains(kPassword));
    }

    // Without a Secret Service (a session bus address that leads nowhere, in
    // a child run of this program, since a process keeps its first bus):
    // every call answers BE_UnknownError, once.
    void missingSecretService()
    {
        if (inMissingChild())
            QSKIP("the parent run covers it");
        QTemporaryDir nowhere;
        QVERIFY(nowhere.isValid());
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + nowhere.filePath(QStringLiteral("no-bus")));
        environment.insert(QStringLiteral("TS_SECRET_SERVICE_SESSION"), QStringLiteral("missing"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("missingServiceChild")});
        QVERIFY(child.waitForFinished(kWait * 2));
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("PASS   : TestTSBiometricsLinux::missingServiceChild")),
                 qPrintable(output));
    }

    void missingServiceChild()
    {
        if (!inMissingChild())
            QSKIP("the child run of missingSecretService");
        Answers answers(encryptor.get());
        encryptor->Encrypt(kPassword.toUtf8(), true);
        encryptor->Decrypt(QByteArray(40, 'x'));
        QVERIFY(waitFor(answers, 2));
        for (const auto& answer : answers.list) {
            QCOMPARE(answer.kind, QStringLiteral("cancelled"));
            QCOMPARE(answer.code, static_cast<int>(TSInfo::BE_UnknownError));
        }
    }
};

QTEST_GUILESS_MAIN(TestTSBiometricsLinux)
#include "tst_tsbiometricslinux.moc"
