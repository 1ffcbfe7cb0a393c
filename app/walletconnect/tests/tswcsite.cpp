// This program exists for the end-to-end tests only (a test build's tool;
// no release build has it): the WalletConnect site of the QML scenes
// (WalletConnectSite.h), its relay on 127.0.0.1 and its Python site, in a
// process of its own, so that the real program can pair with it.
//
//   tswcsite [--ca-file FILE] [--verify-url URL]
//
// --ca-file: an authority in testserver.py's layout (its trusted leaf and
// key beside it), such as the walk's own local services', whose leaf the
// relay then presents; without it the tool starts local services of its
// own (testserver.py) whose authority signs the relay and which answer as
// the attestation service. --verify-url: the attestation service to name;
// needed with --ca-file.
//
// The first line on stdout is the ready line, {"relayUrl", "projectId",
// "verifyUrl", "caFile"}: the settings that lead a wallet to this site and
// the authority it has to trust for the relay. Then one JSON request per
// line on stdin, {"id": n, "op": "...", ...}, each answered on one line,
// {"id": n, "ok": true, "result": ...} or {"id": n, "ok": false, "error"}:
//
//   pairingLink                          a fresh pairing's link text
//   propose {rpcId, name, url, icon}     the site proposes a session on it
//   settle                               {reply, settle}; {} when no answer came
//   request {rpcId, method, params}      a session request (params: JSON
//                                        text, or the array or object itself)
//   nextAnswer {timeoutMs}               {tag, topic, message}; {} when none came
//   sessionTopic                         the session's topic; "" before settle
//   siteEvents {event, count, timeoutMs} the site's events of that kind
//   complaints                           deletes the site could not match
//   publishedTags {topic}                the tags of every message published
//                                        on the topic, client by client
//   deliverAgain {topic, tag}            the relay delivers the last message
//                                        with that tag on that topic once
//                                        more; the number of clients it reached
//   dropWallet                           the relay stops taking connections
//                                        and drops the wallet's without a
//                                        close; the number dropped
//   listenAgain                          the relay takes connections again
//   refuseWallet {ms, how}               for ms milliseconds the relay
//                                        refuses the wallet: it drops its
//                                        connection without a close and
//                                        closes each new one before
//                                        answering anything on it, with
//                                        1013 at once (how "1013") or by a
//                                        drop once its first request came
//                                        (how "drop"); the number dropped
//   keccak {hex}                         Keccak-256 of the bytes, hex
//   recoverPersonalSigner {message, signature}
//                                        the signer's 40 hex digits
//   stop                                 answered, then the tool ends
//
// It also ends when its stdin closes. Qt's and the site's messages go to
// stderr; stdout carries nothing but the lines above.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "app/walletconnect/tests/WalletConnectSite.h"
#include "devicelib/webservice/tests/server/TestServer.h"

namespace {

// The local services of the tool's own live as long as a walk may take.
constexpr int kServicesLifetimeSeconds = 4 * 3600;

void WriteLine(const QJsonObject& line)
{
    const QByteArray text = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
}

// One request: its result, or the error text in `error`.
QJsonValue Serve(apptest::WalletConnectSite& site, const QJsonObject& request, QString& error, bool& stop)
{
    const QString op = request.value("op").toString();
    const int timeoutMs = request.value("timeoutMs").toInt(20000);
    if (op == "pairingLink") {
        const QString link = site.pairingLink();
        if (link.isEmpty())
            error = QStringLiteral("the site could not listen on a pairing");
        return link;
    }
    if (op == "propose") {
        if (!request.value("rpcId").isDouble())
            error = QStringLiteral("propose needs a numeric rpcId");
        else if (!site.propose(qint64(request.value("rpcId").toDouble()), request.value("name").toString(),
                               request.value("url").toString(), request.value("icon").toString()))
            error = QStringLiteral("no pairing to propose on, or the site has no key pair");
        return true;
    }
    if (op == "settle")
        return QJsonObject::fromVariantMap(site.settle());
    if (op == "request") {
        const QJsonValue params = request.value("params");
        const QString paramsJson =
            params.isString() ? params.toString()
            : params.isArray()
                ? QString::fromUtf8(QJsonDocument(params.toArray()).toJson(QJsonDocument::Compact))
                : QString::fromUtf8(QJsonDocument(params.toObject()).toJson(QJsonDocument::Compact));
        if (!request.value("rpcId").isDouble())
            error = QStringLiteral("request needs a numeric rpcId");
        else if (!site.request(qint64(request.value("rpcId").toDouble()), request.value("method").toString(),
                               paramsJson))
            error = QStringLiteral("no session yet, or the params are no JSON array or object");
        return true;
    }
    if (op == "nextAnswer")
        return QJsonObject::fromVariantMap(site.next(timeoutMs));
    if (op == "sessionTopic")
        return site.sessionTopic();
    if (op == "siteEvents")
        return QJsonArray::fromVariantList(
            site.events(request.value("event").toString(), request.value("count").toInt(1), timeoutMs));
    if (op == "complaints")
        return QJsonArray::fromStringList(site.complaints());
    if (op == "publishedTags") {
        QJsonArray tags;
        for (const int tag : site.publishedTags(request.value("topic").toString()))
            tags.append(tag);
        return tags;
    }
    if (op == "deliverAgain")
        return site.deliverAgain(request.value("topic").toString(), request.value("tag").toInt());
    if (op == "dropWallet")
        return site.dropWallet();
    if (op == "refuseWallet") {
        const QString how = request.value("how").toString();
        if ((how != "1013" && how != "drop") || !request.value("ms").isDouble()) {
            error = QStringLiteral("refuseWallet needs ms and how (\"1013\" or \"drop\")");
            return {};
        }
        return site.refuseWallet(request.value("ms").toInt(), how == "1013"
                                                                  ? apptest::TestRelay::Refusal::TryAgainLater
                                                                  : apptest::TestRelay::Refusal::DropAfterRequests);
    }
    if (op == "listenAgain") {
        if (!site.listenAgain())
            error = QStringLiteral("the relay could not listen on its port again");
        return true;
    }
    if (op == "keccak") {
        const QString digest = site.keccak(request.value("hex").toString());
        if (digest.isEmpty())
            error = QStringLiteral("the site computed no digest (is the hex whole?)");
        return digest;
    }
    if (op == "recoverPersonalSigner") {
        const QString signer = apptest::WalletConnectSite::recoverPersonalSigner(
            request.value("message").toString(), request.value("signature").toString());
        static const QRegularExpression address(QStringLiteral("^[0-9a-f]{40}$"));
        if (!address.match(signer).hasMatch())
            error = signer.isEmpty() ? QStringLiteral("no signer recovered") : signer;
        return signer;
    }
    if (op == "stop") {
        stop = true;
        return true;
    }
    error = op.isEmpty() ? QStringLiteral("a request names its op") : QStringLiteral("unknown op: ") + op;
    return {};
}

// The requests on stdin, served one at a time: the notifier is off while
// one is served, since serving turns the event loop.
class Channel {
public:
    explicit Channel(apptest::WalletConnectSite& site) : site_(site), notifier_(STDIN_FILENO, QSocketNotifier::Read)
    {
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { onReadable(); });
    }

private:
    void onReadable()
    {
        notifier_.setEnabled(false);
        char chunk[4096];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            notifier_.setEnabled(true);
            return;
        }
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        buffer_.append(chunk, n);
        for (qsizetype end; (end = buffer_.indexOf('\n')) >= 0;) {
            const QByteArray line = buffer_.left(end).trimmed();
            buffer_.remove(0, end + 1);
            if (line.isEmpty())
                continue;
            if (serve(line)) {
                QCoreApplication::quit();
                return;
            }
        }
        notifier_.setEnabled(true);
    }

    // True when the tool is to end.
    bool serve(const QByteArray& line)
    {
        QJsonParseError parseError{};
        const QJsonDocument doc = QJsonDocument::fromJson(line, &parseError);
        if (!doc.isObject()) {
            WriteLine({{"id", QJsonValue()}, {"ok", false}, {"error", QStringLiteral("a request is one JSON object")}});
            return false;
        }
        const QJsonObject request = doc.object();
        QString error;
        bool stop = false;
        const QJsonValue result = Serve(site_, request, error, stop);
        if (error.isEmpty())
            WriteLine({{"id", request.value("id")}, {"ok", true}, {"result", result}});
        else
            WriteLine({{"id", request.value("id")}, {"ok", false}, {"error", error}});
        return stop;
    }

    apptest::WalletConnectSite& site_;
    QSocketNotifier notifier_;
    QByteArray buffer_;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The WalletConnect relay and site of the end-to-end tests."));
    parser.addHelpOption();
    const QCommandLineOption caOption(QStringLiteral("ca-file"),
                                      QStringLiteral("The authority whose trusted leaf the relay presents."),
                                      QStringLiteral("file"));
    const QCommandLineOption verifyOption(QStringLiteral("verify-url"),
                                          QStringLiteral("The attestation service to name."), QStringLiteral("url"));
    parser.addOption(caOption);
    parser.addOption(verifyOption);
    parser.process(app);

    QString caFile = parser.value(caOption);
    QString verifyUrl = parser.value(verifyOption);
    std::unique_ptr<wstest::TestServer> services;
    if (caFile.isEmpty()) {
        services = std::make_unique<wstest::TestServer>();
        wstest::TestServer::Options options;
        options.lifetimeSeconds = kServicesLifetimeSeconds;
        if (!services->Start(options)) {
            std::fprintf(stderr, "tswcsite: the local services did not start\n");
            return 1;
        }
        caFile = QString::fromStdString(services->CaFile());
        if (verifyUrl.isEmpty())
            verifyUrl = QString::fromStdString(services->Url(""));
    } else if (verifyUrl.isEmpty()) {
        std::fprintf(stderr, "tswcsite: --ca-file needs --verify-url\n");
        return 2;
    }

    int code = 0;
    {
        apptest::WalletConnectSite site;
        if (const QString problem = site.start(caFile); !problem.isEmpty()) {
            std::fprintf(stderr, "tswcsite: %s\n", qPrintable(problem));
            return 1;
        }
        // The relay takes any project; the id is one a wallet's settings
        // accept (32 lower-case hex digits).
        WriteLine({{"relayUrl", site.relayUrl()},
                   {"projectId", apptest::randomHex(16)},
                   {"verifyUrl", verifyUrl},
                   {"caFile", caFile}});
        Channel channel(site);
        code = QCoreApplication::exec();
    }
    if (services)
        services->Stop();
    return code;
}
