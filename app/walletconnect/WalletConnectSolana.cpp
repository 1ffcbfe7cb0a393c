// Solana requests: solana_signMessage and solana_signTransaction (legacy and
// version 0 messages, filling TPSolana).
//
// Not built yet: until these handlers are, the methods reach them through the
// dispatch table and are refused (false, no signal).

#include "app/walletconnect/WalletConnectBase.h"

bool WalletConnectBase::solana_signMessage(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                           const QJsonValue& params)
{
    Q_UNUSED(id) Q_UNUSED(topic) Q_UNUSED(walletType) Q_UNUSED(params)
    return false;
}

bool WalletConnectBase::solana_signTransaction(const QVariant& id, const QString& topic,
                                               TSInfo::WalletTypeE walletType, const QJsonValue& params)
{
    Q_UNUSED(id) Q_UNUSED(topic) Q_UNUSED(walletType) Q_UNUSED(params)
    return false;
}
