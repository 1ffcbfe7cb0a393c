// The program's own HTTPS client against the local test server: GET and POST
// with the caller's headers and bytes, the body whole when the end is
// reported whatever way it travelled, certificates that do not chain to a
// trusted authority or do not name the host refused before a byte is sent,
// a new download or a cancel ending the running one, a request that stops
// moving ending at the idle limit, and a downloader destroyed mid-download
// saying nothing, progress notices without bytes not counted as activity,
// and a body beyond the size limit ending the request with no data.
//
// The server's authority is trusted the way the program trusts its own: added
// to the application's default TLS configuration at start.

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslError>
#include <QtTest>

#include <chrono>
#include <memory>
#include <string>

#include "app/core/Downloader.h"
#include "devicelib/webservice/tests/server/TestServer.h"

namespace {

using Headers = QHash<QString, QString>;

// Bytes that show a body passes untouched: NUL, high bytes, line ends.
const QByteArray kBinary = QByteArray("\x00\x01\xff\xfe\r\n{\"id\":1}\n", 16);

QByteArray pattern(qsizetype size)
{
    QByteArray out(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        out[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return out;
}

QJsonObject route(const QString& path, const QJsonObject& reply)
{
    return QJsonObject{{"path", path}, {"replies", QJsonArray{reply}}};
}

QJsonObject bodyReply(const QByteArray& body, const QJsonObject& extra = {})
{
    QJsonObject reply = extra;
    reply.insert("bodyBase64", QString::fromLatin1(body.toBase64()));
    return reply;
}

// "gzip" of "hello, packed body\n" (RFC 1952), made once with Python's gzip
// module: gzip.compress(data, mtime=0).
const QByteArray kGzipBody = QByteArray::fromBase64(
    "H4sIAAAAAAACA8tIzcnJ11EoSEzOTk1RSMpPqeQCADOCOuETAAAA");
const QByteArray kGzipPlain = "hello, packed body\n";

// Ten bytes of a body announced as a hundred, on a connection the server
// keeps open: the download stays running with part of its body in hand. The
// delay lets the network layer's progress notice (at most one per 100 ms)
// report those first bytes.
const QByteArray kStalledPart = "0123456789";
QJsonObject stalledReply()
{
    return QJsonObject{{"body", QString::fromLatin1(kStalledPart)},
                       {"delayMs", 300},
                       {"headers", QJsonObject{{"Content-Length", "100"}}}};
}

QString url(const wstest::TestServer& server, const char* path)
{
    return QString::fromStdString(server.Url(path));
}

// The TLS errors the running reply of `downloader` meets; the reply is the
// manager's child.
std::shared_ptr<QList<QSslError::SslError>> watchTlsErrors(Downloader& downloader)
{
    auto errors = std::make_shared<QList<QSslError::SslError>>();
    auto* reply = downloader.findChild<QNetworkReply*>();
    if (reply != nullptr) {
        QObject::connect(reply, &QNetworkReply::sslErrors, reply, [errors](const QList<QSslError>& list) {
            for (const auto& e : list)
                errors->append(e.error());
        });
    }
    return errors;
}

} // namespace

class TestDownloader : public QObject {
    Q_OBJECT

    wstest::TestServer server;
    QSslConfiguration systemDefault;

    bool script(const QJsonArray& routes)
    {
        const QJsonObject doc{{"routes", routes}, {"default", QJsonObject{{"status", 404}, {"body", "no route"}}}};
        return server.Script(QJsonDocument(doc).toJson(QJsonDocument::Compact).toStdString()) && server.Reset();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.Start());
        systemDefault = QSslConfiguration::defaultConfiguration();
        QSslConfiguration tls = systemDefault;
        QVERIFY(tls.addCaCertificates(QString::fromStdString(server.CaFile())));
        QSslConfiguration::setDefaultConfiguration(tls);
    }

    void cleanupTestCase()
    {
        QSslConfiguration::setDefaultConfiguration(systemDefault);
        server.Stop();
    }

    // An empty body is a GET whatever the headers; any other body is a POST
    // of exactly those bytes. Header names and values go as UTF-8.
    void methodHeadersAndBody_data()
    {
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("method");

        const Headers json{{"Content-Type", "application/json"}};
        const Headers named{{"X-Wallet-Note", QStringLiteral("caf\u00e9 \u20ac")}};
        QTest::newRow("no headers, no body: GET") << Headers{} << QByteArray() << "GET";
        QTest::newRow("headers, no body: still GET") << json << QByteArray() << "GET";
        QTest::newRow("headers and a body: POST")
            << json << QByteArray(R"({"jsonrpc":"2.0","method":"eth_blockNumber","params":[],"id":1})") << "POST";
        QTest::newRow("binary body: POST, bytes unchanged") << json << kBinary << "POST";
        QTest::newRow("UTF-8 header value") << named << QByteArray() << "GET";
    }

    void methodHeadersAndBody()
    {
        QFETCH(Headers, headers);
        QFETCH(QByteArray, body);
        QFETCH(QString, method);
        const QByteArray answer = "answer " + method.toLatin1();
        QVERIFY(script({route("/rpc", bodyReply(answer))}));

        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        const QString address = url(server, "/rpc");
        downloader.download(address, headers, body);
        QVERIFY(downloader.isRunning());
        QVERIFY(done.wait(90000));
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
        QCOMPARE(done.at(0).at(1).toString(), address);
        QCOMPARE(downloader.downloadData(), answer);
        QVERIFY(!downloader.isRunning());

        const auto log = server.Log(1);
        QCOMPARE(log.size(), size_t(1));
        QCOMPARE(QString::fromStdString(log[0].method), method);
        QCOMPARE(QByteArray::fromStdString(log[0].body), body);
        for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
            // The server reads header bytes as Latin-1, so its text turned
            // back into Latin-1 gives the bytes that went on the wire.
            const QString seen = QString::fromStdString(log[0].Header(it.key().toStdString()));
            QCOMPARE(seen.toLatin1(), it.value().toUtf8());
        }
    }

    // When downloadDone arrives, downloadData holds the whole body, however
    // it travelled and however the request ended.
    void bodyWholeAtTheEnd_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<qlonglong>("lastTotal");

        const QByteArray big = pattern(4 * 1024 * 1024 + 17);
        QTest::newRow("small, with length")
            << bodyReply("small body") << QByteArray("small body") << QNetworkReply::NoError << 10LL;
        QTest::newRow("4 MiB, progress thinned out by the network layer")
            << bodyReply(big) << big << QNetworkReply::NoError << qlonglong(big.size());
        QTest::newRow("4 MiB chunked, length unknown until the end")
            << bodyReply(big, {{"chunkBytes", 65521}}) << big << QNetworkReply::NoError << qlonglong(big.size());
        QTest::newRow("gzip content coding, unpacked")
            << bodyReply(kGzipBody, {{"headers", QJsonObject{{"Content-Encoding", "gzip"}}}}) << kGzipPlain
            << QNetworkReply::NoError << qlonglong(kGzipPlain.size());
        QTest::newRow("HTTP error keeps its body")
            << bodyReply("not here", {{"status", 404}}) << QByteArray("not here")
            << QNetworkReply::ContentNotFoundError << 8LL;
        QTest::newRow("connection closed early: the bytes that came")
            << bodyReply("0123456789", {{"headers", QJsonObject{{"Content-Length", "100"}, {"Connection", "close"}}}})
            << QByteArray("0123456789") << QNetworkReply::RemoteHostClosedError << 100LL;
    }

    void bodyWholeAtTheEnd()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QByteArray, expected);
        QFETCH(QNetworkReply::NetworkError, error);
        QFETCH(qlonglong, lastTotal);
        QVERIFY(script({route("/file", reply)}));

        Downloader downloader;
        QByteArray atDone;
        QList<QNetworkReply::NetworkError> errors;
        connect(&downloader, &Downloader::downloadDone, this, [&](QNetworkReply::NetworkError e, const QString&) {
            errors.append(e);
            atDone = downloader.downloadData();
        });
        QSignalSpy parts(&downloader, &Downloader::downloadPart);
        downloader.download(url(server, "/file"), {}, {});
        QVERIFY(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 90000));
        QCOMPARE(errors, QList<QNetworkReply::NetworkError>{error});
        QCOMPARE(atDone.size(), expected.size());
        QVERIFY(atDone == expected);

        // Progress as the network layer counts it, never going back.
        QVERIFY(!parts.isEmpty());
        qlonglong previous = 0;
        for (const auto& part : parts) {
            QVERIFY(part.at(0).toLongLong() >= previous);
            previous = part.at(0).toLongLong();
        }
        QCOMPARE(parts.last().at(1).toLongLong(), lastTotal);
    }

    // A certificate from an unknown authority, or one that does not name the
    // host asked for, ends the request with the TLS error before any request
    // reaches the server: no body out, no data in.
    void certificateRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QSslError::SslError>("reason");

        QTest::newRow("unknown authority") << QString::fromStdString(server.UntrustedUrl("/secret"))
                                           << QSslError::UnableToGetLocalIssuerCertificate;
        // The same listener reached by an address its certificate does not
        // list (it names 127.0.0.1 and localhost).
        QTest::newRow("host not in certificate")
            << QStringLiteral("https://[::ffff:127.0.0.1]:%1/secret").arg(server.Port()) << QSslError::HostNameMismatch;
    }

    void certificateRefused()
    {
        QFETCH(QString, address);
        QFETCH(QSslError::SslError, reason);
        QVERIFY(script({route("/secret", bodyReply("must not be read"))}));

        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        downloader.download(address, {{"Content-Type", "application/json"}}, kBinary);
        const auto tlsErrors = watchTlsErrors(downloader);
        QVERIFY(done.wait(90000));
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::SslHandshakeFailedError);
        QCOMPARE(done.at(0).at(1).toString(), address);
        QVERIFY(downloader.downloadData().isEmpty());
        QVERIFY2(tlsErrors->contains(reason), qPrintable(QString::number(tlsErrors->size())));
        QCOMPARE(server.Log(0).size(), size_t(0));

        // The trusted listener under its own name answers.
        downloader.download(url(server, "/secret"), {}, {});
        QVERIFY(done.wait(90000));
        QCOMPARE(done.at(1).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
        QCOMPARE(downloader.downloadData(), QByteArray("must not be read"));
    }

    // Peer verification holds even when something has loosened the
    // application's default configuration.
    void verificationNotLoosened()
    {
        QVERIFY(script({route("/secret", bodyReply("must not be read"))}));
        const QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        QSslConfiguration loose = trusted;
        loose.setPeerVerifyMode(QSslSocket::VerifyNone);
        QSslConfiguration::setDefaultConfiguration(loose);
        const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(trusted); });

        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        downloader.download(QString::fromStdString(server.UntrustedUrl("/secret")),
                            {{"Content-Type", "application/json"}}, kBinary);
        QVERIFY(done.wait(90000));
        QCOMPARE(done.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::SslHandshakeFailedError);
        QVERIFY(downloader.downloadData().isEmpty());
        QCOMPARE(server.Log(0).size(), size_t(0));
    }

    // A second download aborts the first at once: the first ends cancelled,
    // the data holds only the second's bytes, and the downloader runs until
    // the second ends.
    void secondDownloadAbortsFirst()
    {
        QVERIFY(script({route("/stalled", stalledReply()), route("/second", bodyReply("second body"))}));

        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        QSignalSpy parts(&downloader, &Downloader::downloadPart);
        const QString first = url(server, "/stalled");
        const QString second = url(server, "/second");
        downloader.download(first, {}, {});
        QVERIFY(parts.wait(90000));
        QCOMPARE(downloader.downloadData(), kStalledPart);

        downloader.download(second, {}, {});
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::OperationCanceledError);
        QVERIFY(downloader.isRunning());
        QVERIFY(downloader.downloadData().isEmpty());

        QVERIFY(done.wait(90000));
        QCOMPARE(done.count(), 2);
        QCOMPARE(done.at(1).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
        QCOMPARE(done.at(1).at(1).toString(), second);
        QCOMPARE(downloader.downloadData(), QByteArray("second body"));
        QVERIFY(!downloader.isRunning());
    }

    // Cancel while idle does nothing; while running it ends the reply through
    // the usual end, with the cancellation error, keeping what had arrived.
    void cancel()
    {
        QVERIFY(script({route("/stalled", stalledReply())}));

        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        QSignalSpy parts(&downloader, &Downloader::downloadPart);
        downloader.cancel();
        QCoreApplication::processEvents();
        QVERIFY(done.isEmpty());
        QVERIFY(parts.isEmpty());
        QVERIFY(!downloader.isRunning());

        const QString address = url(server, "/stalled");
        downloader.download(address, {}, {});
        QVERIFY(parts.wait(90000));
        downloader.cancel();
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::OperationCanceledError);
        QCOMPARE(done.at(0).at(1).toString(), address);
        QVERIFY(!downloader.isRunning());
        QCOMPARE(downloader.downloadData(), kStalledPart);

        downloader.cancel();
        QCoreApplication::processEvents();
        QCOMPARE(done.count(), 1);
    }

    // A request that moves no byte for the idle limit ends as a time-out
    // with what had come, whether the server never answers or stops
    // mid-body, and the downloader takes the next request at once.
    void idleRequestTimesOut_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QByteArray>("partial");

        QTest::newRow("no answer") << bodyReply("too late", {{"delayMs", 30000}}) << QByteArray();
        QTest::newRow("stalled mid-body") << stalledReply() << kStalledPart;
    }

    void idleRequestTimesOut()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QByteArray, partial);
        QVERIFY(script({route("/idle", reply), route("/next", bodyReply("next body"))}));

        Downloader downloader;
        // Well above what a loaded machine takes to connect and the stalled
        // reply's delay before its first bytes.
        constexpr std::chrono::milliseconds limit{4000};
        downloader.setIdleLimit(limit);
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        QElapsedTimer clock;
        clock.start();
        const QString address = url(server, "/idle");
        downloader.download(address, {}, {});
        QVERIFY(done.wait(90000));
        QVERIFY(clock.elapsed() >= limit.count());
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::TimeoutError);
        QCOMPARE(done.at(0).at(1).toString(), address);
        QCOMPARE(downloader.downloadData(), partial);
        QVERIFY(!downloader.isRunning());

        downloader.download(url(server, "/next"), {}, {});
        QVERIFY(done.wait(90000));
        QCOMPARE(done.at(1).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
        QCOMPARE(downloader.downloadData(), QByteArray("next body"));
    }

    // Progress notices alone are no bytes: a server that sends nothing ends
    // at the idle limit however often the network layer reports, while a
    // slow body that keeps coming is never cut.
    void idleMeansNoBytes_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("notice");  // 0 none, 1 download progress, 2 upload progress
        QTest::addColumn<QNetworkReply::NetworkError>("error");

        const QByteArray slow = pattern(20);
        QTest::newRow("download progress without bytes")
            << bodyReply("too late", {{"delayMs", 30000}}) << QByteArray() << 1 << QNetworkReply::TimeoutError;
        QTest::newRow("upload progress that does not grow")
            << bodyReply("too late", {{"delayMs", 30000}}) << QByteArray("posted") << 2 << QNetworkReply::TimeoutError;
        QTest::newRow("a byte every 300 ms for 6 s")
            << bodyReply(slow, {{"chunkBytes", 1}, {"chunkDelayMs", 300}}) << QByteArray() << 0
            << QNetworkReply::NoError;
    }

    void idleMeansNoBytes()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QByteArray, body);
        QFETCH(int, notice);
        QFETCH(QNetworkReply::NetworkError, error);
        QVERIFY(script({route("/idle", reply)}));

        Downloader downloader;
        constexpr std::chrono::milliseconds limit{4000};
        downloader.setIdleLimit(limit);
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        downloader.download(url(server, "/idle"), {}, body);
        QPointer<QNetworkReply> running = downloader.findChild<QNetworkReply*>();
        QVERIFY(running);
        // What the network layer may report when nothing moved, far more
        // often than the limit.
        QTimer noticer;
        connect(&noticer, &QTimer::timeout, this, [&] {
            if (!running)
                return;
            if (notice == 1)
                emit running->downloadProgress(0, -1);
            else if (notice == 2)
                emit running->uploadProgress(0, 0);
        });
        noticer.start(limit / 8);
        QVERIFY(done.wait(90000));
        QCOMPARE(done.at(0).at(0).value<QNetworkReply::NetworkError>(), error);
        if (error == QNetworkReply::NoError)
            QCOMPARE(downloader.downloadData(), pattern(20));
    }

    // A body beyond the downloader's limit, announced or as it comes, and
    // after unpacking, ends the request with no data; one at the limit is
    // whole. The next request runs as ever.
    void sizeLimit_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<qlonglong>("limit");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QNetworkReply::NetworkError>("error");

        const QByteArray body = pattern(256 * 1024);
        const qlonglong size = body.size();
        const QByteArray none;
        QTest::newRow("at the limit, with length") << bodyReply(body) << size << body << QNetworkReply::NoError;
        QTest::newRow("at the limit, chunked")
            << bodyReply(body, {{"chunkBytes", 4099}}) << size << body << QNetworkReply::NoError;
        QTest::newRow("one byte over, announced")
            << bodyReply(body) << size - 1 << none << QNetworkReply::UnknownContentError;
        QTest::newRow("one byte over, chunked")
            << bodyReply(body, {{"chunkBytes", 4099}}) << size - 1 << none << QNetworkReply::UnknownContentError;
        QTest::newRow("far over, chunked")
            << bodyReply(body, {{"chunkBytes", 65521}}) << 1000LL << none << QNetworkReply::UnknownContentError;
        QTest::newRow("gzip, unpacked at the limit")
            << bodyReply(kGzipBody, {{"headers", QJsonObject{{"Content-Encoding", "gzip"}}}})
            << qlonglong(kGzipPlain.size()) << kGzipPlain << QNetworkReply::NoError;
        QTest::newRow("gzip, unpacked over the limit")
            << bodyReply(kGzipBody, {{"headers", QJsonObject{{"Content-Encoding", "gzip"}}}})
            << qlonglong(kGzipPlain.size() - 1) << none << QNetworkReply::UnknownContentError;
    }

    void sizeLimit()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(qlonglong, limit);
        QFETCH(QByteArray, expected);
        QFETCH(QNetworkReply::NetworkError, error);
        QVERIFY(script({route("/big", reply), route("/next", bodyReply("next body"))}));

        Downloader downloader;
        downloader.setSizeLimit(limit);
        QByteArray atDone;
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        connect(&downloader, &Downloader::downloadDone, this,
                [&](QNetworkReply::NetworkError, const QString&) { atDone = downloader.downloadData(); });
        downloader.download(url(server, "/big"), {}, {});
        QVERIFY(done.wait(90000));
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).value<QNetworkReply::NetworkError>(), error);
        QCOMPARE(atDone.size(), expected.size());
        QVERIFY(atDone == expected);
        QVERIFY(!downloader.isRunning());

        downloader.download(url(server, "/next"), {}, {});
        QVERIFY(done.wait(90000));
        QCOMPARE(done.at(1).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
        QCOMPARE(downloader.downloadData(), QByteArray("next body"));
    }

    // Destroyed mid-download: no signal at all, and the destructor returns
    // only after the aborted reply has finished.
    void destroyedMidDownloadSaysNothing()
    {
        QVERIFY(script({route("/stalled", stalledReply())}));

        auto downloader = std::make_unique<Downloader>();
        QSignalSpy done(downloader.get(), &Downloader::downloadDone);
        QSignalSpy parts(downloader.get(), &Downloader::downloadPart);
        downloader->download(url(server, "/stalled"), {}, {});
        QVERIFY(parts.wait(90000));
        const qsizetype partsBefore = parts.count();

        QPointer<QNetworkReply> reply = downloader->findChild<QNetworkReply*>();
        QVERIFY(reply);
        bool replyFinished = false;
        connect(reply, &QNetworkReply::finished, this, [&] { replyFinished = true; });
        downloader.reset();
        QVERIFY(replyFinished);
        QVERIFY(!reply);
        QCoreApplication::processEvents();
        QCOMPARE(done.count(), 0);
        QCOMPARE(parts.count(), partsBefore);
    }

    // An address that is no URL is not refused up front: the network layer
    // ends the request with its error, and the downloader is ready again.
    void addressThatIsNoUrl()
    {
        QVERIFY(script({route("/after", bodyReply("after"))}));

        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        downloader.download(QStringLiteral("::not a url::"), {}, {});
        QVERIFY(done.wait(90000));
        QVERIFY(done.at(0).at(0).value<QNetworkReply::NetworkError>() != QNetworkReply::NoError);
        QCOMPARE(done.at(0).at(1).toString(), QStringLiteral("::not a url::"));
        QVERIFY(!downloader.isRunning());
        downloader.cancel();

        downloader.download(url(server, "/after"), {}, {});
        QVERIFY(done.wait(90000));
        QCOMPARE(done.at(1).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
        QCOMPARE(downloader.downloadData(), QByteArray("after"));
    }
};

QTEST_GUILESS_MAIN(TestDownloader)
#include "tst_downloader.moc"
