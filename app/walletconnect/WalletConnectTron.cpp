// Tron requests: tron_signTransaction (decoded through TSLib, filling TPTron
// and pendingTronTransactions) and tron_signMessage.
//
// Not built yet: until these handlers are, the methods reach them through the
// dispatch table and are refused (false, no signal).

#include "app/walletconnect/WalletConnectBase.h"

bool WalletConnectBase::tron_signTransaction(const QVariant& id, const QString& topic,
                                             TSInfo::WalletTypeE walletType, const QJsonValue& params)
{
    Q_UNUSED(id) Q_UNUSED(topic) Q_UNUSED(walletType) Q_UNUSED(params)
    return false;
}

bool WalletConnectBase::tron_signMessage(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                         const QJsonValue& params)
{
    Q_UNUSED(id) Q_UNUSED(topic) Q_UNUSED(walletType) Q_UNUSED(params)
    return false;
}
