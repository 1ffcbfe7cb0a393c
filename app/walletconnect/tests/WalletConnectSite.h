#pragma once
// A site that pairs with the program's WalletConnect over a relay of its
// own: the version 2 tests' relay on 127.0.0.1 and their Python site
// (peer/wc2_peer.py), driven as a person at a site's page drives it. The
// real QML scenes hold one in their process (gui/tests/harness/RealBackEnd),
// the end-to-end walk in a process of its own (tswcsite.cpp); both use this
// one.
//
// Every call waits for the site with Qt's event loop turning, so the relay
// keeps serving the wallet in the meantime; call it from the thread that
// started it.

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "app/walletconnect/WalletConnect2.h"
#include "app/walletconnect/tests/WalletConnect2TestSupport.h"

namespace apptest {

class WalletConnectSite {
public:
    ~WalletConnectSite();

    // Starts the relay, its certificate the leaf that testserver.py writes
    // beside its authority `caFile`, and the site, which trusts that
    // authority. The authority is added to the process's default TLS trust
    // until the site goes, so a wallet made afterwards in this process
    // trusts the relay too. Empty when both run; otherwise what failed.
    QString start(const QString& caFile);

    // The relay's "wss://" address.
    QString relayUrl() const;
    // Version 2 settings that lead to this relay and to `verifyUrl` as the
    // attestation service.
    WalletConnect2::Settings settings(const QString& verifyUrl) const;

    // A fresh pairing of the site, listened to; the link the user pastes.
    // Empty when the site could not listen.
    QString pairingLink();
    // The site asks on the latest pairing for a session on Ethereum's main
    // network (personal_sign, eth_signTypedData_v4 and eth_sendTransaction)
    // under its name, address and icon (none when empty).
    bool propose(qint64 id, const QString& name, const QString& url, const QString& icon);
    // Once the wallet answered the proposal: the session key agreed from
    // the answer, its topic listened to, and the settlement heard.
    // {reply, settle} as the site read them; without settle when the answer
    // was a refusal or no settlement came; empty when no answer came.
    QVariantMap settle();
    // A request of the site in the session, on Ethereum's main network;
    // false without a session or when `paramsJson` is no JSON array or object.
    bool request(qint64 id, const QString& method, const QString& paramsJson);
    // The next message the site heard: {tag, topic, message}; empty when
    // none came in time.
    QVariantMap next(int timeoutMs = 90000);
    // The session's topic; empty before settle().
    QString sessionTopic() const;
    // The site's events of one kind (such as "session_deleted"), waiting up
    // to `timeoutMs` for `count` of them.
    QVariantList events(const QString& event, int count, int timeoutMs = 90000);
    // Deletes the site could not match, taken: each is told once.
    QStringList complaints();
    // The relay delivers the last message with `tag` on `topic` once more,
    // as a relay may; the number of clients it went to.
    int deliverAgain(const QString& topic, int tag);
    // The tags of every message published on `topic`, client by client.
    QList<int> publishedTags(const QString& topic) const;
    // The relay goes away from the wallet: it stops taking connections and
    // drops the wallet's without a close, as a relay that fails or a
    // network that is gone does; the sites' connections stay. The number
    // of connections dropped.
    int dropWallet();
    // The relay refuses the wallet for `ms` milliseconds, as one that
    // restarts or sheds load does: it drops the wallet's connection
    // without a close and refuses each new one as `refusal` says, then
    // takes them again. The number of connections dropped.
    int refuseWallet(int ms, TestRelay::Refusal refusal);
    // The relay takes connections again, on the same port.
    bool listenAgain();
    // Keccak-256 of bytes (hex) as the site computes it, in hex.
    QString keccak(const QString& hex);

    // The address that signed an EIP-191 personal message, recovered by
    // Python from the signature alone (r || s || v, hex) as a site recovers
    // it: 40 lower-case hex digits, or what failed.
    static QString recoverPersonalSigner(const QString& message, const QString& signatureHex);

private:
    // Drops each open connection of the wallet without a close; how many.
    int dropWalletConnections();

    RelayWorld world_;
    int refusalGeneration_ = 0;
    bool started_ = false;
    QString pairing_, session_;
    int consumed_ = 0;
    QJsonObject last_;
};

}  // namespace apptest
