// Polkadot requests: polkadot_signMessage.
//
// Not built yet: until this handler is, the method reaches it through the
// dispatch table and is refused (false, no signal).

#include "app/walletconnect/WalletConnectBase.h"

bool WalletConnectBase::polkadot_signMessage(const QVariant& id, const QString& topic,
                                             TSInfo::WalletTypeE walletType, const QJsonValue& params)
{
    Q_UNUSED(id) Q_UNUSED(topic) Q_UNUSED(walletType) Q_UNUSED(params)
    return false;
}
