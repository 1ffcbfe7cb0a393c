// A site's signing request, whatever its bytes: as typed data (EIP-712) the
// encoder must end, stay within its nesting bound and either refuse without
// a signal or hand over exactly 64 bytes; as a personal message it is always
// announced, its bytes as the site's library reads them; the sign-in check,
// the host reader and the JSON writer take any text.

#include <QJsonArray>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

#include "app/walletconnect/WalletConnectBase.h"

namespace {

class FuzzProtocol : public WalletConnectBase {
public:
    FuzzProtocol() : WalletConnectBase(nullptr, nullptr, nullptr, nullptr)
    {
        confirmedWallets[TSInfo::WT_ethereum] = {QStringLiteral("9b2055d370f73ec7d8a03e965129118dc8f5bf83")};
    }
    void sessionProposeReply(const QVariant&, const QString&, bool, const NameSpaces&, const NameSpaces&) override {}
    void signDataReply(const QVariant&, const QString&, TSInfo::WalletTypeE, const QByteArray&) override {}
    void generateTransactionReply(const QVariant&, const QString&, TSInfo::WalletTypeE, const QByteArray&) override {}
    void sendTransactionReply(const QVariant&, const QString&, TSInfo::ErrorCodeE, const QString&) override {}
    void refuseRequest(const QVariant&, const QString&, RefusalE) override {}
    void onSocketConnected() override {}
    void onSocketDisconnected() override {}
    void onSocketMessageReceived(const QString&) override {}
    bool checkSessionParameters(const QString&, const QHash<QString, QString>&) const override { return false; }
    bool startSession(const QString&, const QHash<QString, QString>&) override { return false; }
    void endSession() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzProtocol protocol;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = QString::fromUtf8(bytes);
    const QString address = QStringLiteral("0x9b2055d370f73ec7d8a03e965129118dc8f5bf83");

    int signals_ = 0;
    QByteArray signedData;
    const auto c = QObject::connect(
        &protocol, &WalletConnectBase::signDataRequest,
        [&](const QVariant&, const QString&, TSInfo::WalletTypeE, const QString&, const QByteArray& toSign,
            TSInfo::SignDataTypeE, TSInfo::WalletConnectMessageStatusE, const QString&) {
            ++signals_;
            signedData = toSign;
        });
    const bool typed = protocol.processSessionRequest(1, QStringLiteral("t"), TSInfo::WT_ethereum,
                                                      QStringLiteral("eth_signTypedData_v4"),
                                                      QJsonArray{address, text});
    if (typed != (signals_ == 1) || (typed && signedData.size() != 64))
        __builtin_trap();
    signals_ = 0;
    if (!protocol.processSessionRequest(1, QStringLiteral("t"), TSInfo::WT_ethereum, QStringLiteral("personal_sign"),
                                        QJsonArray{text, address})
        || signals_ != 1)
        __builtin_trap();
    QObject::disconnect(c);

    protocol.setConnectedDomain(text.left(64));
    (void)protocol.checkMessage(bytes);
    (void)protocol.justDomain(text);
    (void)WalletConnectBase::toJSON(QJsonDocument::fromJson(bytes).toVariant());
    return 0;
}
