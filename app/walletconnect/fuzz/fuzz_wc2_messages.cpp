// What a site sends over a version 2 relay, once opened, whatever its
// bytes: the JSON-RPC envelope and each method's parameters on the pairing
// topic and on a settled session's topic, and the relay's own frames around
// them. Nothing faults, and the session's own topic is never left with
// another topic's key. The first byte picks the path: 0, the rest is the
// relay's frame; 1, the opened message on the session's topic; 2, on the
// pairing's; 3, the parameters of a session request whose method and chain
// the first byte's upper bits pick (a chain the session permits). The
// currency model knows two chains: Ethereum (chain 1, 18 decimals, "ETH")
// and a user network on chain 1 with 9 ("FZ9"); the other chains it knows
// none of, and their requests stop there. A raw transaction handed on for
// broadcast is the site's bytes, read as a node reads them: an amount of 32
// bytes at most without leading zeros, told as exactly that amount.

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

#include "app/core/TSLib.h"
#include "app/core/TSTransactionParameters.h"
#include "app/models/TSCurrencies.h"
#include "app/walletconnect/EvmSigner.h"
#include "app/walletconnect/WalletConnect2.h"
#include "shared/tools/TSTools.h"

namespace {

const QString kPairing = QStringLiteral("7c3d0f1a9b8e4d2c6a5f3e1d0c9b8a7f6e5d4c3b2a1908f7e6d5c4b3a2918f7e");
const QString kSession = QStringLiteral("1f2e3d4c5b6a79880796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0");
const QString kAddress = QStringLiteral("9b2055d370f73ec7d8a03e965129118dc8f5bf83");
// A user network's type as the library gives one.
const auto kUserNetwork = static_cast<TSInfo::WalletTypeE>(0x1020001);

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
        confirmedWallets[kUserNetwork] = {kAddress};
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
                                      TSInfo::WT_polkadot, kUserNetwork};

// Ethereum's row and a user network's, each on chain 1, as the model holds
// them once a device names them: the chain id, multiplier and ticker a raw
// transaction's amount is told with.
void AddChains(TSCurrencies& currencies)
{
    const auto add = [&currencies](TSInfo::WalletTypeE type, const char* name, const char* ticker, int places) {
        if (currencies.addCustomCurrencyInt(type, TSInfo::CCT_None, QString::fromLatin1(name),
                                            QString::fromLatin1(ticker), QString(), places, true,
                                            QStringLiteral("1"), QDateTime(), false)
                != TSInfo::EC_NO_ERROR
            || currencies.chainId(type) != 1 || currencies.customTicker(type) != QLatin1StringView(ticker))
            __builtin_trap();
    };
    add(TSInfo::WT_ethereum, "Ethereum", "ETH", 18);
    add(kUserNetwork, "Fuzz network", "FZ9", 9);
}

// What was handed on for broadcast by the last request.
struct Handed {
    bool sent = false;
    TSInfo::WalletTypeE type = TSInfo::WT_ethereum;
    QByteArray bytes;
    QString shown;
};

// The raw transaction handed on is the one the site sent, of an amount a
// node reads, told as that amount in the chain's unit.
void CheckHanded(const Handed& handed, const QJsonValue& params, const TSCurrencies& currencies)
{
    const QString given = params.toArray().at(0).toString();
    const QString digits = given.startsWith(QLatin1StringView("0x")) || given.startsWith(QLatin1StringView("0X"))
                               ? given.mid(2)
                               : given;
    const std::optional<evmsigner::TransactionSummary> read = evmsigner::readTransaction(handed.bytes);
    if (handed.bytes != QByteArray::fromHex(digits.toLatin1()) || !read)
        __builtin_trap();
    // The amount's bytes: 32 at most, none of them a leading zero.
    const QString value = read->value.mid(2);
    const QByteArray amountBytes = QByteArray::fromHex(value.toLatin1());
    if (!read->value.startsWith(QLatin1StringView("0x"))
        || (value != QLatin1StringView("0")
            && (value.size() != 2 * amountBytes.size() || amountBytes.size() > 32 || amountBytes.at(0) == '\0')))
        __builtin_trap();
    const QString prefix = QStringLiteral("Amount: ");
    const qsizetype at = handed.shown.indexOf(QLatin1Char('\n') + prefix);
    const QString ticker = QLatin1Char(' ') + currencies.customTicker(handed.type);
    if (at < 0)
        __builtin_trap();
    QString amount = handed.shown.mid(at + 1 + prefix.size());
    amount.truncate(amount.indexOf(QLatin1Char('\n')));
    if (!amount.endsWith(ticker))
        __builtin_trap();
    amount.chop(ticker.size());
    if (TSTools::denominatedAmount(amount.toStdString(), currencies.walletMultiplier(handed.type))
        != uint256_t(read->value.toStdString()))
        __builtin_trap();
}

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
    static TSCurrencies currencies(&lib, nullptr, nullptr);
    static TSTransactionParameters parameters;
    static FuzzWallet wallet(&lib, &currencies, &parameters);
    static Handed handed;
    static const bool ready = [] {
        qInstallMessageHandler(Quiet);
        AddChains(currencies);
        QObject::connect(&wallet, &WalletConnectBase::sendTransactionRequest,
                         [](const QVariant&, const QString&, TSInfo::WalletTypeE type, const QByteArray& bytes,
                            const QString& shown) { handed = {true, type, bytes, shown}; });
        return true;
    }();
    (void)ready;
    if (size == 0)
        return 0;
    wallet.Reset();
    handed = {};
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
        const QJsonValue params = AnyValue(bytes);
        wallet.Request(kTypes[pick / std::size(kMethods) % std::size(kTypes)], kMethods[pick % std::size(kMethods)],
                       params);
        if (handed.sent)
            CheckHanded(handed, params, currencies);
        break;
    }
    }
    if (!wallet.SessionKeyKept())
        __builtin_trap();
    return 0;
}
