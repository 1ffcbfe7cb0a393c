#pragma once
// Scenes on the real back end: a test file named tst_<name>_real.qml gets
// the back end the composition root builds (TarvoLibData and the singletons
// it registers, as in the program) on the library's test build, with the
// fixture's simulated devices plugged and the local HTTPS services
// answering. The library starts once per process (tl_Finish silences it for
// the rest of the process), so each scene runs in a process of its own, on
// a settings store and data folder of its own:
//
//   - run alone (tst_qml -input path/tst_<name>_real.qml), the runner builds
//     the real back end for that file's engine and takes it down, library
//     and services included, when the engine goes;
//   - in a run over a folder, the runner loads a stand-in in place of each
//     such file, whose one test runs the file alone in a child process and
//     passes when that run passes. Every other file keeps the harness's
//     doubles.
//
// QML reaches the fixture through the context property `realScene`
// (RealScene below).

#include <QObject>
#include <QStringList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class QQmlEngine;

namespace realscene {

// Whether this process was given one scene file to run on the real back end.
bool RunsAlone();
// Run alone: builds the back end and the fixture for `engine` (before the
// test file is read), owned by the engine. Otherwise: the stand-in for the
// scene files the engine meets.
void Install(QQmlEngine* engine);

class Fixture;

// The context property `realScene`.
class RealScene : public QObject {
    Q_OBJECT
    // The ids the library gave the fixture's devices; 0 when absent.
    Q_PROPERTY(int walletsDevice READ walletsDevice CONSTANT)
    Q_PROPERTY(int lockedDevice READ lockedDevice CONSTANT)
    Q_PROPERTY(int viewOnlyDevice READ viewOnlyDevice CONSTANT)
    // Empty when the fixture stands whole; otherwise what is missing.
    Q_PROPERTY(QString problem READ problem CONSTANT)
    // The scene file a stand-in runs, as a test name ("tst_wallets_real").
    Q_PROPERTY(QString sceneName READ sceneName NOTIFY sceneChanged)

public:
    explicit RealScene(QObject* parent = nullptr);
    ~RealScene() override;

    int walletsDevice() const;
    int lockedDevice() const;
    int viewOnlyDevice() const;
    QString problem() const { return problem_; }
    QString sceneName() const;

    // The global-password requests a fixture device has read so far (the
    // password's content is the device's own business); -1 for an id that
    // is no simulated device of the fixture.
    Q_INVOKABLE int pinRequests(int id) const;
    // The addresses the wallets device was asked to show on its screen, in
    // order; empty for any other id.
    Q_INVOKABLE QStringList displayedAddresses(int id) const;
    // Pulls a fixture device out; the library notices as it notices a
    // real removal. False for an id that is no simulated device.
    Q_INVOKABLE bool unplug(int id);
    // The wallets whose password and PIN the wallets device was asked to
    // check, as the device names them ("<type> <wallet>"), oldest first; every wallet there has
    // the password "scene wallet password". Empty for another id.
    Q_INVOKABLE QStringList walletChecks(int id) const;
    // The wallets whose private key the wallets device was asked to show
    // (0x33), named as above, oldest first; the device shows it for the
    // password "scene wallet password" and refuses any other. Empty for
    // another id.
    Q_INVOKABLE QStringList walletReveals(int id) const;

    // The send pipeline's scene. The sign requests (0x10) a fixture device
    // has read, -1 for an id that is no simulated device; every fixture
    // device signs a Bitcoin or Ethereum transaction for the password
    // "scene wallet password" and refuses any other. With signing refused
    // the device answers as when its user rejects the transaction
    // (0x9E01); with signing held it keeps the transaction on its screen
    // (heldSignatures counts those waiting) until it is released, when they
    // are answered. False for an id that is no simulated device.
    Q_INVOKABLE int signRequests(int id) const;
    Q_INVOKABLE bool setSigningRefused(int id, bool refused);
    Q_INVOKABLE bool setSigningHeld(int id, bool held);
    Q_INVOKABLE int heldSignatures(int id) const;
    // Scenes of the backup page. scriptBackups makes the wallets device
    // answer a card backup with 0x9000 and a host backup with a blob of its
    // own, which it answers in hexadecimal; backupRequests are the texts of
    // the device's backup requests; firmwareReceived is {chunks, hex}: the
    // firmware requests after the opening one and their data joined
    // (padding included). printToPdf makes the application's print dialog
    // accept into that PDF file (decline when empty). readBackupPages reads
    // printed or saved backup pages (PNG pictures of whole A4 pages) with
    // zbarimg, each code alone, working in `workFolder`: {error, count (of
    // the parts' headers), numbers (the part numbers read, in order),
    // empty (cells without a code), hex (the payloads joined in order)}.
    Q_INVOKABLE QString scriptBackups();
    Q_INVOKABLE QStringList backupRequests(int id) const;
    Q_INVOKABLE QVariantMap firmwareReceived(int id) const;
    Q_INVOKABLE void printToPdf(const QString& path);
    // Writes a firmware image the library accepts (its length record, a
    // payload of `payloadSize` bytes, its checksum record) to `path` and
    // answers its bytes in hexadecimal, empty when it cannot be written.
    Q_INVOKABLE QString writeFirmwareImage(const QString& path, int payloadSize) const;
    // The update server of the end-to-end tests' scene device
    // (app/testing/SceneServices.h): {routes (a JSON array for addRoutes:
    // a firmware check is offered a build, whose image the services hand
    // out), version (the offered build's), hex (its image's bytes)}.
    Q_INVOKABLE QVariantMap firmwareOffer() const;
    Q_INVOKABLE QVariantMap readBackupPages(const QStringList& pictures, const QString& workFolder) const;
    // Scenes of the backup and restore screens: the answer a fixture device
    // gives to every request of one command from now on (its status word
    // and data, as text or as hex bytes; false for an id that is no
    // simulated device), and the requests of a command it has read, oldest
    // first, as {text (the data as text), hex (the data's bytes)}. The
    // card's commands: 0x21 backup, 0x22 restore, 0x23 listing, 0x25 erase.
    Q_INVOKABLE bool scriptDeviceReply(int id, int command, int status, const QString& data);
    Q_INVOKABLE bool scriptDeviceReplyHex(int id, int command, int status, const QString& hex);
    Q_INVOKABLE QVariantList deviceRequests(int id, int command) const;

    // Scenes of the exports. readQrPictures reads PNG pictures holding one
    // QR code each with zbarimg (binary): {error, count (of the parts'
    // headers), numbers (the part numbers read, in order), types (the part
    // types), hex (the payloads joined in part order, in hexadecimal), text
    // (the same as UTF-8)}.
    Q_INVOKABLE QVariantMap readQrPictures(const QStringList& pictures) const;

    // Scenes of the update and support popups. The address of a path on
    // the local services; routes of the scene's own (a JSON array in the
    // script format of testserver.py) put before the fixture's, which
    // starts the request log afresh; the requests logged since, as
    // {method, path, body, status}; the installer, its signature and one
    // by another key as the application's update tests sign them
    // (app/shell/tests/data/updates), Base64; takeInstallers() makes the
    // application's downloads trust the local services and records each
    // installer it opens ({file, bytes} in Base64) in place of handing it
    // to the desktop; the text a Base64 gzip stream unpacks to (null when
    // it is no whole stream); and the composition root's debug log.
    Q_INVOKABLE QString serviceUrl(const QString& path) const;
    Q_INVOKABLE bool addRoutes(const QString& routesJson);
    Q_INVOKABLE QVariantList serviceRequests() const;
    Q_INVOKABLE QVariantMap installerFixture() const;
    Q_INVOKABLE bool takeInstallers();
    Q_INVOKABLE QVariantList openedInstallers() const;
    Q_INVOKABLE QVariant gunzipBase64(const QString& text) const;
    Q_INVOKABLE QString debugLog() const;

    // The custom token scene: the names of the custom tokens a currency
    // model built afresh on the root's settings store reads back, as a
    // restart of the program finds them.
    Q_INVOKABLE QStringList customTokensAfterRestart() const;

    // The WalletConnect scene (its text names TS_SCENE_WALLETCONNECT): a
    // relay on 127.0.0.1 and a site (the Python peer of the WalletConnect
    // tests), started before the composition root and given to the root's
    // TSWalletConnect as its relay and attestation service. wcStart: empty
    // when they run, otherwise what is missing. wcPairingLink: a fresh
    // pairing the site listens on, as the link a user pastes. wcPropose:
    // the site asks on it for a session on Ethereum's main network
    // (personal_sign, eth_sendTransaction) under its name, address and icon
    // (none when empty). wcSettle, once the program answered: {reply (the
    // answer to the proposal), settle (the settlement)} as the site read
    // them. wcRequest: a session request of the site (its params as JSON
    // text). wcNextAnswer: the next message the site heard, {tag, topic,
    // message}; empty when none came in time. wcSiteEvents: the site's
    // events of a kind ("session_deleted"), waiting for `count`.
    // wcSiteComplaints: deletes the site could not match, taken. wcKeccak:
    // Keccak-256 of bytes (hex) as the site computes it, in hex.
    Q_INVOKABLE QString wcStart();
    Q_INVOKABLE QString wcPairingLink();
    Q_INVOKABLE bool wcPropose(double id, const QString& name, const QString& url, const QString& icon);
    Q_INVOKABLE QVariantMap wcSettle();
    Q_INVOKABLE bool wcRequest(double id, const QString& method, const QString& paramsJson);
    Q_INVOKABLE QVariantMap wcNextAnswer(int timeoutMs = 90000);
    Q_INVOKABLE QString wcSessionTopic();
    Q_INVOKABLE QVariantList wcSiteEvents(const QString& event, int count, int timeoutMs = 90000);
    Q_INVOKABLE QStringList wcSiteComplaints();
    Q_INVOKABLE QString wcKeccak(const QString& hex);
    // An EIP-191 personal message's signer as a site recovers it (Python,
    // from the signature alone): 40 lower-case hex digits, or what failed.
    // personalSignatureHex: the simulated Ethereum device key's signature
    // of the message, r || s || v (27 or 28), as a device answers it.
    Q_INVOKABLE QString recoverPersonalSigner(const QString& message, const QString& signatureHex) const;
    Q_INVOKABLE QString personalSignatureHex(const QString& message) const;

    // Stand-in only: runs the scene file in a child process of this runner
    // and answers its exit code (the number of failed tests; -1 when it did
    // not end by itself).
    Q_INVOKABLE int runAlone();

    // From any thread.
    void setScene(const QUrl& file);
    void setFixture(std::unique_ptr<Fixture> fixture);
    void setProblem(const QString& problem);

signals:
    void sceneChanged();

private:
    QUrl scene_;
    QString problem_;
    std::unique_ptr<Fixture> fixture_;
};

}  // namespace realscene
