#pragma once
// The WalletConnect tests' world against the real library: a simulated device
// that keeps two Ethereum wallets in the library's own form (no "0x"; one of
// them the address of the WalletConnect Ethereum RPC reference's examples),
// the real device, currency and wallet models over it (the wallet fixture of
// app/models/tests), the transaction parameter sets, and a protocol object
// whose session permits the wallet model's addresses, as an approved session
// would.

#include <QFile>
#include <QHash>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/core/TSTransactionParameters.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/WalletsTestSupport.h"
#include "app/walletconnect/WalletConnectBase.h"

namespace apptest {

namespace walletconnect {

constexpr int kWait = 90000;
// The WalletConnect Ethereum RPC reference's example address, and EIP-55's
// first example in its checksummed case.
inline const QString kRefAddress = QStringLiteral("9b2055d370f73ec7d8a03e965129118dc8f5bf83");
inline const QString kEip55Address = QStringLiteral("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed");

inline std::vector<StoredWallet> EthereumWallets()
{
    return {
        {"Ethereum", kRefAddress.toStdString(), 0, 1, 1, "reference", ""},
        {"Ethereum", kEip55Address.toStdString(), 0, 1, 1, "eip55", ""},
        {"BitCoin1", wallets::kBtcKeyHash.toStdString(), 0, 1, 1, "savings", ""},
    };
}

}  // namespace walletconnect

// One line of the library's Tron transaction fixtures: the fields of the
// case (name=value, space-separated); empty when there is no such case.
inline QHash<QString, QString> TronCase(const QString& name,
                                        const QString& path = QStringLiteral(
                                            TS_SOURCE_DIR "/devicelib/currency/tests/data/tron_transactions.txt"))
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!file.atEnd()) {
        QHash<QString, QString> fields;
        for (const QString& field : QString::fromLatin1(file.readLine()).trimmed().split(QLatin1Char(' '))) {
            const qsizetype equals = field.indexOf(QLatin1Char('='));
            if (equals > 0)
                fields.insert(field.left(equals), field.mid(equals + 1));
        }
        if (fields.value(QStringLiteral("case")) == name)
            return fields;
    }
    return {};
}

// A transaction of the library's Solana vectors, as bytes.
inline QByteArray SolanaTransaction(const QString& name)
{
    QFile file(QStringLiteral(TS_SOURCE_DIR "/devicelib/currency/tests/data/solana_vectors.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString prefix = QStringLiteral("tx ") + name + QLatin1Char(' ');
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.startsWith(prefix))
            return QByteArray::fromHex(line.mid(prefix.size()).toLatin1());
    }
    return {};
}


// A protocol object with no transport: the tests call the dispatcher and the
// helpers directly.
class TestProtocol : public WalletConnectBase {
public:
    using WalletConnectBase::WalletConnectBase;
    using WalletConnectBase::confirmedWallets;
    using WalletConnectBase::eip712_dependencies;
    using WalletConnectBase::eip712_encodeData;
    using WalletConnectBase::eip712_encodeType;
    using WalletConnectBase::eip712_hash;
    using WalletConnectBase::pendingTronTransactions;

    void sessionProposeReply(const QVariant&, const QString&, bool, const NameSpaces&, const NameSpaces&) override {}
    void signDataReply(const QVariant&, const QString&, TSInfo::WalletTypeE, const QByteArray&) override {}
    void generateTransactionReply(const QVariant&, const QString&, TSInfo::WalletTypeE, const QByteArray&) override {}
    void sendTransactionReply(const QVariant&, const QString&, TSInfo::ErrorCodeE, const QString&) override {}
    void refuseRequest(const QVariant&, const QString&, RefusalE) override {}
    void onSocketConnected() override { ++socketConnected; }
    void onSocketDisconnected() override { ++socketDisconnected; }
    void onSocketMessageReceived(const QString& message) override { received.append(message); }
    bool checkSessionParameters(const QString&, const QHash<QString, QString>&) const override { return false; }
    bool startSession(const QString&, const QHash<QString, QString>&) override { return false; }
    void endSession() override {}

    QWebSocket& webSocket() { return socket; }
    int socketConnected = 0;
    int socketDisconnected = 0;
    QStringList received;
};

// Every request signal of a protocol object.
struct RequestSpies {
    explicit RequestSpies(WalletConnectBase* p)
        : sign(p, &WalletConnectBase::signDataRequest),
          transaction(p, &WalletConnectBase::generateTransactionRequest),
          send(p, &WalletConnectBase::sendTransactionRequest),
          error(p, &WalletConnectBase::sessionError)
    {
    }
    int total() const { return sign.count() + transaction.count() + send.count() + error.count(); }
    QSignalSpy sign, transaction, send, error;
};

// The library session, the device and the models; Start in initTestCase,
// Stop in cleanupTestCase.
struct WalletConnectWorld {
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    std::unique_ptr<TSWallets> wallets;
    std::unique_ptr<TSTransactionParameters> parameters;
    WalletDevice device;

    // `plug` plugs the device and `enable` stores the enabled currencies
    // (the handlers of other chains may take the wallet fixture's second
    // configuration, PlugMoreChainsDevice and StoreMoreChainsEnabledSet of
    // WalletsMoreChains.h); `walletTypes` is how many wallet types the
    // device knows.
    void Start(const std::function<WalletDevice()>& plug =
                   [] { return PlugWalletDevice("TS-walletconnect", walletconnect::EthereumWallets()); },
               int walletTypes = 9,
               const std::function<void(TSSettings&, const TSCurrencies&)>& enable = StoreEnabledSet)
    {
        QVERIFY(StartSession(lib, settings));
        device = plug();
        QVERIFY(device.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(device.id).size(), walletTypes, walletconnect::kWait);
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        enable(*settings, *currencies);
        lib->setCurrentDevice(device.id);
        QVERIFY(NoWorkerLeft(*lib));
        QTRY_VERIFY_WITH_TIMEOUT(currencies->findCurrency(wallets::kEth) >= 0, walletconnect::kWait);
        wallets = std::make_unique<TSWallets>(lib.get(), nullptr, currencies.get(), nullptr, settings.get());
        QSignalSpy loaded(wallets.get(), &TSWallets::walletsAdded);
        wallets->refresh();
        QVERIFY(loaded.wait(walletconnect::kWait));
        QVERIFY(PermitsBack());
        parameters = std::make_unique<TSTransactionParameters>();
    }

    // A protocol object whose session permits every Ethereum address of the
    // wallet model.
    std::unique_ptr<TestProtocol> Protocol()
    {
        auto p = std::make_unique<TestProtocol>(lib.get(), currencies.get(), wallets.get(), parameters.get());
        p->confirmedWallets[wallets::kEth] = wallets->AddressesOfType(wallets::kEth);
        return p;
    }

    void Stop()
    {
        parameters.reset();
        wallets.reset();
        currencies.reset();
        StopSession(lib, settings, devices);
    }
};

}  // namespace apptest
