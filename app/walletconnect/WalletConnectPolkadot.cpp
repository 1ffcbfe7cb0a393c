// Polkadot requests: polkadot_signMessage, the message in Base58 signed by
// the permitted wallet named under "address" (the Solana message handler's
// reading, with another member name).

#include "app/walletconnect/WalletConnectBase.h"

bool WalletConnectBase::polkadot_signMessage(const QVariant& id, const QString& topic,
                                             TSInfo::WalletTypeE walletType, const QJsonValue& params)
{
    return signBase58Message(id, topic, walletType, params, QLatin1StringView("address"));
}
