/*
 * Gathers the eleven chain objects into one snapshot, clears them together, and passes changes
 * made on other threads through the event loop of the thread this object lives on.
 */
#include "app/core/TSTransactionParameters.h"

#include <QMetaObject>
#include <QThread>

TSTransactionParameters::TSTransactionParameters(QObject* parent) : QObject(parent) {}

TSTransactionParameters::~TSTransactionParameters() = default;

TSTransactionParameters::Values TSTransactionParameters::values() const
{
    // The initialisers are positional, so their order must follow the members of Values.
    return Values{m_bitcoin.values(), m_stellar.values(),  m_ripple.values(),   m_ethereum.values(),
                  m_eos.values(),     m_bnb.values(),      m_tron.values(),     m_cardano.values(),
                  m_polkadot.values(), m_solana.values(),  m_cryptoOrg.values()};
}

void TSTransactionParameters::applyOnOwnThread(std::function<void(TSTransactionParameters&)> change)
{
    if (!change)
        return;
    if (QThread::currentThread() == thread()) {
        change(*this);
        return;
    }
    // With this object as the context, a change still queued when it is destroyed is dropped.
    QMetaObject::invokeMethod(
        this, [this, change = std::move(change)] { change(*this); }, Qt::QueuedConnection);
}

void TSTransactionParameters::resetAll()
{
    m_bitcoin.reset();
    m_stellar.reset();
    m_ripple.reset();
    m_ethereum.reset();
    m_eos.reset();
    m_bnb.reset();
    m_tron.reset();
    m_cardano.reset();
    m_polkadot.reset();
    m_solana.reset();
    m_cryptoOrg.reset();
}
