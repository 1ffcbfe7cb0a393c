// What a site sends over a version 2 relay, once opened, whatever its
// bytes: the JSON-RPC envelope and each method's parameters on the pairing
// topic and on a settled session's topic, and the relay's own frames around
// them. Nothing faults, and the session's own topic is never left with
// another topic's key. The first byte picks the path: 0, the rest is the
// relay's frame; 1, the opened message on the session's topic; 2, on the
// pairing's; 3, the parameters of a session request whose method and chain
// the first byte's upper bits pick (a chain the session permits: the
// requests above meet a currency model without currencies and stop at
// their chain).

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "app/core/TSLib.h"
#include "app/core/TSTransactionParameters.h"
#include "app/models/TSCurrencies.h"
#include "app/walletconnect/WalletConnect2.h"

namespace {

const QString kPairing = QStringLiteral("7c3d0f1a9b8e4d2c6a5f3e1d0c9b8a7f6e5d4c3b2a1908f7e6d5c4b3a2918f7e");
const QString kSession = QStringLiteral("1f2e3d4c5b6a79880796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0");
const QString kAddress = QStringLiteral("9b2055d370f73ec7d8a03e965129118dc8f5bf83");

class FuzzWallet : public WalletConnect2 {
public:
    FuzzWallet(TSLib* lib, TSCurrencies* currencies, TSTransactionParameters* parameters)
        : WalletConnect2(lib, currencies, nullptr, parameters)
    {
    }
    qint64 currentMs() const override { return 1700000000000; }
    void Reset()
    {
        endSession();
        pairingTopic = kPairing;
        topicKeyS pairing;
        pairing.symKey = QByteArray(32, '\x11');
        setTopicKey(kPairing, pairing);
        topicKeyS session;
        session.symKey = QByteArray(32, '\x22');
        setTopicKey(kSession, session);
        sessionTopics = {kSession};
        subscriptions = {{QStringLiteral("s1"), kSession}, {QStringLiteral("s2"), kPairing}};
        confirmedWallets.clear();
        confirmedWallets[TSInfo::WT_ethereum] = {kAddress};
        confirmedWallets[TSInfo::WT_solana] = {QStringLiteral("9xQeWvG816bUx9EPjHmaT23yvVM2ZWbrrpZb9PusVFin")};
        confirmedWallets[TSInfo::WT_tron] = {QStringLiteral("TJRabPrwbZy45sbavfcjinPJC18kjpRTv8")};
        confirmedWallets[TSInfo::WT_polkadot] = {QStringLiteral("15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5")};
        approvedMethods_ = {{QStringLiteral("eip155"),
                             {QStringLiteral("personal_sign"), QStringLiteral("eth_sign"),
                              QStringLiteral("eth_signTypedData"), QStringLiteral("eth_signTypedData_v4"),
                              QStringLiteral("eth_sendTransaction"), QStringLiteral("eth_signTransaction")}}};
    }
    void Frame(const QByteArray& text) { parseReceived(QJsonDocument::fromJson(text)); }
    void Opened(const QString& topic, const QString& text)
    {
        parseReceivedPayload(QVariant(quint64(1)), topic, text, messageTagE(0));
    }
    void Request(TSInfo::WalletTypeE type, const QString& method, const QJsonValue& params)
    {
        (void)processSessionRequest(QVariant(quint64(2)), kSession, type, method, params);
    }
    bool SessionKeyKept() const
    {
        return !topicKeys.contains(kSession) || topicKeys.value(kSession).symKey == QByteArray(32, '\x22');
    }
};

const QString kMethods[] = {
    QStringLiteral("personal_sign"),        QStringLiteral("eth_sign"),
    QStringLiteral("eth_signTypedData"),    QStringLiteral("eth_signTypedData_v4"),
    QStringLiteral("eth_sendTransaction"),  QStringLiteral("eth_signTransaction"),
    QStringLiteral("eth_sendRawTransaction"), QStringLiteral("tron_signTransaction"),
    QStringLiteral("solana_signMessage"),   QStringLiteral("solana_signTransaction"),
    QStringLiteral("polkadot_signMessage"), QStringLiteral("tron_signMessage"),
};
const TSInfo::WalletTypeE kTypes[] = {TSInfo::WT_ethereum, TSInfo::WT_solana, TSInfo::WT_tron,
                                      TSInfo::WT_polkadot};

// Any JSON value: a document's array or object, else the bytes as a string.
QJsonValue AnyValue(const QByteArray& bytes)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (doc.isArray())
        return doc.array();
    if (doc.isObject())
        return doc.object();
    return QString::fromUtf8(bytes);
}

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TSLib lib;
    // A currency model without currencies: the chains it knows none of.
    static TSCurrencies currencies(&lib, nullptr, nullptr);
    static TSTransactionParameters parameters;
    static FuzzWallet wallet(&lib, &currencies, &parameters);
    static const bool quiet = (qInstallMessageHandler(Quiet), true);
    (void)quiet;
    if (size == 0)
        return 0;
    wallet.Reset();
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    switch (data[0] % 4) {
    case 0:
        wallet.Frame(bytes);
        break;
    case 1:
        wallet.Opened(kSession, QString::fromUtf8(bytes));
        break;
    case 2:
        wallet.Opened(kPairing, QString::fromUtf8(bytes));
        break;
    default: {
        const unsigned pick = data[0] / 4;
        wallet.Request(kTypes[pick / std::size(kMethods) % std::size(kTypes)], kMethods[pick % std::size(kMethods)],
                       AnyValue(bytes));
        break;
    }
    }
    if (!wallet.SessionKeyKept())
        __builtin_trap();
    return 0;
}
