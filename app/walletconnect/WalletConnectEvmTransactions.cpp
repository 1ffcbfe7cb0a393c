// EVM transaction requests: eth_sendTransaction and eth_signTransaction fill
// TPEthereum (with tl_TokenSearch for token calls) and emit
// generateTransactionRequest; eth_sendRawTransaction hands signed bytes to
// sendTransactionRequest.
//
// Not built yet: until these handlers are, the methods reach them through the
// dispatch table and are refused (false, no signal), so the protocol class
// answers the site with its failure reply.

#include "app/walletconnect/WalletConnectBase.h"

bool WalletConnectBase::eth_sendTransaction(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                            const QJsonValue& params, bool sendAfter)
{
    Q_UNUSED(id) Q_UNUSED(topic) Q_UNUSED(walletType) Q_UNUSED(params) Q_UNUSED(sendAfter)
    return false;
}

bool WalletConnectBase::eth_sendRawTransaction(const QVariant& id, const QString& topic,
                                               TSInfo::WalletTypeE walletType, const QJsonValue& params)
{
    Q_UNUSED(id) Q_UNUSED(topic) Q_UNUSED(walletType) Q_UNUSED(params)
    return false;
}
