/*
 * Plays the site's half of a WalletConnect session against a wallet, using a test relay and a
 * scripted peer that both live in world_. The usual order is start, pairingLink, propose, settle,
 * then request, because each step uses a topic or key left by an earlier one: pairing_ carries the
 * proposal and session_ the later requests. Answers are read through next, which walks the peer's
 * deliveries one at a time and keeps the latest in last_. Other methods cut or refuse the wallet's
 * connections, and a Python script recovers a signer independently of the C++ code.
 */
#include "app/walletconnect/tests/WalletConnectSite.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTimer>

namespace apptest {

namespace {
// How long Python may take to recover a signer.
constexpr int kRecoverWaitMs = 90000;
}  // namespace

WalletConnectSite::~WalletConnectSite()
{
    if (started_)
        world_.Stop();
}

QString WalletConnectSite::start(const QString& caFile)
{
    if (caFile.isEmpty())
        return QStringLiteral("no authority for the relay's certificate");
    // Set before Start runs, so the destructor also stops a world whose start failed. The early
    // return above leaves it unset.
    started_ = true;
    return world_.Start(caFile) ? QString() : QStringLiteral("the relay or the site did not start");
}

QString WalletConnectSite::relayUrl() const { return world_.relay.Url(); }

QList<int> WalletConnectSite::publishedTags(const QString& topic) const
{
    // A refused connection published nothing: the relay took none of it.
    QList<int> tags;
    // clients and refused share an index, one per connection, so tags from before and after a
    // reconnect end up in one list.
    for (int client = 0; client < int(world_.relay.clients.size()); ++client)
        if (!world_.relay.refused.at(client))
            tags += world_.relay.PublishedTags(client, topic);
    return tags;
}

int WalletConnectSite::dropWallet()
{
    // Listening ends before the connections drop, otherwise a wallet that reconnects at once could
    // get back in. listenAgain opens the relay again.
    world_.relay.StopListening();
    return dropWalletConnections();
}

int WalletConnectSite::refuseWallet(int ms, TestRelay::Refusal refusal)
{
    TestRelay& relay = world_.relay;
    // In place before the drop below, so the wallet's reconnection already meets the refusal.
    relay.refuseEvery = refusal;
    // A later refusal's time is its own: this one's end leaves it alone.
    const int generation = ++refusalGeneration_;
    // With refusals of 5000 ms at 0 and at 3000, the first timer fires at 5000 holding generation
    // 1, finds 2 and does nothing; the second clears the refusal at 8000. The relay is the timer's
    // context, so its destruction cancels the callback.
    QTimer::singleShot(ms, &relay, [this, generation] {
        if (generation == refusalGeneration_)
            world_.relay.refuseEvery.reset();
    });
    return dropWalletConnections();
}

int WalletConnectSite::dropWalletConnections()
{
    int dropped = 0;
    for (int client = 0; client < int(world_.relay.clients.size()); ++client) {
        if (world_.relay.clients.at(client) == nullptr || !world_.relay.IsWallet(client))
            continue;
        world_.relay.Drop(client);
        ++dropped;
    }
    return dropped;
}

bool WalletConnectSite::listenAgain() { return world_.relay.ListenAgain(); }

int WalletConnectSite::deliverAgain(const QString& topic, int tag) { return world_.relay.DeliverAgain(topic, tag); }

WalletConnect2::Settings WalletConnectSite::settings(const QString& verifyUrl) const
{
    WalletConnect2::Settings settings;
    settings.relayUrl = world_.relay.Url();
    settings.verifyUrl = verifyUrl;
    return settings;
}

QString WalletConnectSite::pairingLink()
{
    pairing_ = randomHex(32);
    const QString key = randomHex(32);
    // The peer gets the key before it subscribes, so it already holds it when something arrives on
    // the topic.
    world_.peer.Call({{"op", "key"}, {"topic", pairing_}, {"key", key}});
    if (!world_.peer.Call({{"op", "subscribe"}, {"topic", pairing_}}).contains("subscription"))
        return {};
    return "wc:" + pairing_ + "@2?relay-protocol=irn&symKey=" + key;
}

bool WalletConnectSite::propose(qint64 id, const QString& name, const QString& url, const QString& icon)
{
    if (pairing_.isEmpty())
        return false;
    // The public half travels in the proposal; settle later has the peer combine this pair with
    // the wallet's key.
    const QString peerPublic = world_.peer.Call({{"op", "keypair"}}).value("public").toString();
    if (peerPublic.isEmpty())
        return false;
    const QJsonObject proposal{
        {"relays", QJsonArray{QJsonObject{{"protocol", "irn"}}}},
        {"proposer",
         QJsonObject{{"publicKey", peerPublic},
                     {"metadata", QJsonObject{{"name", name},
                                              {"url", url},
                                              {"description", "scene site"},
                                              {"icons", icon.isEmpty() ? QJsonArray() : QJsonArray{icon}}}}}},
        {"requiredNamespaces",
         QJsonObject{{"eip155", QJsonObject{{"chains", QJsonArray{"eip155:1"}},
                                            {"methods", QJsonArray{"personal_sign", "eth_signTypedData_v4",
                                                                   "eth_sendTransaction"}},
                                            {"events", QJsonArray{"chainChanged", "accountsChanged"}}}}}},
    };
    world_.Publish(pairing_, apptest::request(id, "wc_sessionPropose", proposal), 1100);
    return true;
}

// Reads up to two deliveries: the answer to the proposal, then the settlement. The map is empty if
// no answer came, holds "reply" alone if the session went no further, and holds "settle" as well
// on success.
QVariantMap WalletConnectSite::settle()
{
    if (next().isEmpty())
        return {};
    // Copied because the second next() below overwrites last_.
    const QJsonObject reply = last_;
    const QString responder = reply.value("result").toObject().value("responderPublicKey").toString();
    // A reply with no responder key, such as a rejection, is handed back as it is and session_
    // keeps its value.
    if (responder.isEmpty())
        return {{"reply", reply.toVariantMap()}};
    session_ = world_.peer.Call({{"op", "agree"}, {"responder", responder}}).value("topic").toString();
    // The wait for the settlement starts after the subscription succeeds; a failed one skips
    // next() and consumes nothing.
    if (!world_.peer.Call({{"op", "subscribe"}, {"topic", session_}}).contains("subscription") || next().isEmpty())
        return {{"reply", reply.toVariantMap()}};
    return {{"reply", reply.toVariantMap()}, {"settle", last_.toVariantMap()}};
}

bool WalletConnectSite::request(qint64 id, const QString& method, const QString& paramsJson)
{
    const QJsonDocument params = QJsonDocument::fromJson(paramsJson.toUtf8());
    if (session_.isEmpty() || params.isNull())
        return false;
    // Keeps the shape the caller wrote: ["a","b"] is sent as an array, {"a":1} as an object.
    const QJsonValue value = params.isArray() ? QJsonValue(params.array()) : QJsonValue(params.object());
    world_.Publish(session_,
                   apptest::request(id, "wc_sessionRequest",
                                    QJsonObject{{"chainId", "eip155:1"},
                                                {"request", QJsonObject{{"method", method}, {"params", value}}}}),
                   1108);
    return true;
}

QVariantMap WalletConnectSite::next(int timeoutMs)
{
    // The count is a running total, not a number of new messages. After two reads consumed_ is 2,
    // so this waits for three and takes index 2. On a timeout consumed_ and last_ stay unchanged,
    // and a later call can still pick the message up.
    const QList<QJsonObject> heard = world_.peer.Deliveries(consumed_ + 1, timeoutMs);
    if (heard.size() <= consumed_)
        return {};
    const QJsonObject delivery = heard.at(consumed_++);
    last_ = parsed(delivery.value("message").toString());
    return {{"tag", delivery.value("tag").toInt()},
            {"topic", delivery.value("topic").toString()},
            {"message", last_.toVariantMap()}};
}

QString WalletConnectSite::sessionTopic() const { return session_; }

QVariantList WalletConnectSite::events(const QString& event, int count, int timeoutMs)
{
    QVariantList out;
    // Reading events leaves consumed_ alone, so it doesn't disturb the sequence next follows.
    for (const QJsonObject& e : world_.peer.Await(event, count, timeoutMs))
        out.append(e.toVariantMap());
    return out;
}

QStringList WalletConnectSite::complaints() { return world_.peer.TakeErrors(); }

QString WalletConnectSite::keccak(const QString& hex)
{
    return world_.peer.Call({{"op", "keccak"}, {"hex", hex}}).value("digest").toString();
}

// secp256k1 written out, Keccak-256 from pycryptodome.
QString WalletConnectSite::recoverPersonalSigner(const QString& message, const QString& signatureHex)
{
    // Rebuilds the curve point from r, with v choosing between the two y values: 27 becomes 0 and
    // takes the even y, 28 becomes 1 and takes the odd one. The power (P + 1) // 4 gives a square
    // root because P % 4 is 3. The public key is then (s*R - z*G) / r, and the last 20 bytes of
    // its hash are printed as 40 lowercase hex digits without 0x. The length in the signed prefix
    // counts UTF-8 bytes, not characters.
    static const char* const script = R"PY(
import sys
from Cryptodome.Hash import keccak
P = 2**256 - 2**32 - 977
N = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141
G = (0x79BE667EF9DCBBAC55A06295CE870B07029BFCDB2DCE28D959F2815B16F81798,
     0x483ADA7726A3C4655DA4FBFC0E1108A8FD17B448A68554199C47D08FFB10D4B8)
def add(a, b):
    if a is None: return b
    if b is None: return a
    if a[0] == b[0] and (a[1] + b[1]) % P == 0: return None
    if a == b: l = 3 * a[0] * a[0] * pow(2 * a[1], -1, P) % P
    else: l = (b[1] - a[1]) * pow(b[0] - a[0], -1, P) % P
    x = (l * l - a[0] - b[0]) % P
    return (x, (l * (a[0] - x) - a[1]) % P)
def mul(k, a):
    r = None
    while k:
        if k & 1: r = add(r, a)
        a = add(a, a); k >>= 1
    return r
def k256(b):
    h = keccak.new(digest_bits=256); h.update(b); return h.digest()
msg = sys.argv[1].encode()
sig = bytes.fromhex(sys.argv[2][2:] if sys.argv[2].startswith("0x") else sys.argv[2])
if len(sig) != 65: sys.exit("signature of %d bytes" % len(sig))
r, s, v = int.from_bytes(sig[:32], "big"), int.from_bytes(sig[32:64], "big"), sig[64]
if v >= 27: v -= 27
z = int.from_bytes(k256(b"\x19Ethereum Signed Message:\n" + str(len(msg)).encode() + msg), "big")
x = r
y = pow((x * x * x + 7) % P, (P + 1) // 4, P)
if y % 2 != v % 2: y = P - y
q = mul(pow(r, -1, N), add(mul(s, (x, y)), mul((-z) % N, G)))
print(k256(q[0].to_bytes(32, "big") + q[1].to_bytes(32, "big"))[12:].hex())
)PY";
    QProcess python;
    // The message and signature go in as arguments, not as part of the script text, so quotes and
    // newlines in them need no escaping.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(script), message, signatureHex});
    // Also false when the interpreter can't be started, so that case gives the same text as a
    // timeout.
    if (!python.waitForFinished(kRecoverWaitMs))
        return QStringLiteral("python did not answer");
    const QString out = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    // With nothing printed, the caller gets the error text in place of an address, for example
    // "signature of 64 bytes", so a failed comparison shows its cause.
    return out.isEmpty() ? QString::fromUtf8(python.readAllStandardError()).trimmed() : out;
}

}  // namespace apptest
