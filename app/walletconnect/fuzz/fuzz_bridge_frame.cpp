// What a bridge sends to a version 1 session, whatever its bytes: the frame
// reader ends without a fault on any frame text; the same bytes sealed as a
// payload under the session key reach the JSON-RPC dispatch of session
// messages and must open to exactly the text that was sealed. The first
// byte picks the path: even, the bytes are the frame; odd, the rest is the
// payload's text.

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

#include "app/walletconnect/WalletConnect1.h"

namespace {

// No model, library or connection: requests other than the session's own
// are refused for want of permitted wallets, and nothing leaves.
class FuzzWallet : public WalletConnect1 {
public:
    FuzzWallet() : WalletConnect1(nullptr, nullptr, nullptr, nullptr) {}
    void Reset()
    {
        key = QByteArray(32, '\x5a');
        topic = QStringLiteral("6f1c2a34-8e0b-4f6a-9d2e-3c7b5a1e0f99");
        clientId = QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
        confirmedWallets.clear();
        chainId = 1;
    }
    void Frame(const QString& text) { onSocketMessageReceived(text); }
    QString Seal(const QString& text) const { return encryptedPayload(text); }
    QString Open(const QString& data, const QString& mac, const QString& iv) const
    {
        return decryptedPayload(data, mac, iv);
    }
    QString Pub(const QString& payload) const { return makeMessage(clientId, QStringLiteral("pub"), payload); }
};

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzWallet wallet;
    static const bool quiet = (qInstallMessageHandler(Quiet), true);
    (void)quiet;
    if (size == 0)
        return 0;
    wallet.Reset();
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    if ((data[0] & 1) == 0) {
        wallet.Frame(text);
        return 0;
    }
    const QString sealed = wallet.Seal(text);
    const QJsonObject payload = QJsonDocument::fromJson(sealed.toUtf8()).object();
    if (wallet.Open(payload.value(QStringLiteral("data")).toString(), payload.value(QStringLiteral("hmac")).toString(),
                    payload.value(QStringLiteral("iv")).toString()) != text)
        __builtin_trap();
    wallet.Frame(wallet.Pub(sealed));
    return 0;
}
