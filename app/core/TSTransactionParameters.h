#pragma once
// The details of the transaction being prepared, one parameter object per
// chain family. The send screens fill them through QML (always through a
// property of this object, for example cardano.delegation) and call resetAll
// when a new transaction starts; the transaction model and the WalletConnect
// request handlers fill them from the back end.
//
// The objects belong to the thread that made them (the interface thread) and
// have no lock: a transaction build takes a copy of their values when it is
// launched (values()), and what the library worked out comes back through
// applyOnOwnThread, so that worker threads never touch the objects.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "app/core/TransactionParameterClassesAccounts.h"
#include "app/core/TransactionParameterClassesCoins.h"
#include "app/core/TransactionParameterClassesContracts.h"

class TSTransactionParameters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Provided by C++ backend")
    Q_PROPERTY(TPBitcoin* bitcoin READ bitcoin CONSTANT FINAL)
    Q_PROPERTY(TPStellar* stellar READ stellar CONSTANT FINAL)
    Q_PROPERTY(TPRipple* ripple READ ripple CONSTANT FINAL)
    Q_PROPERTY(TPEthereum* ethereum READ ethereum CONSTANT FINAL)
    Q_PROPERTY(TPEos* eos READ eos CONSTANT FINAL)
    Q_PROPERTY(TPBnb* bnb READ bnb CONSTANT FINAL)
    Q_PROPERTY(TPTron* tron READ tron CONSTANT FINAL)
    Q_PROPERTY(TPCardano* cardano READ cardano CONSTANT FINAL)
    Q_PROPERTY(TPPolkadot* polkadot READ polkadot CONSTANT FINAL)
    Q_PROPERTY(TPSolana* solana READ solana CONSTANT FINAL)
    Q_PROPERTY(TPCryptoOrg* cryptoOrg READ cryptoOrg CONSTANT FINAL)

public:
    // A copy of everything the eleven objects hold.
    struct Values {
        TPBitcoin::Values bitcoin;
        TPStellar::Values stellar;
        TPRipple::Values ripple;
        TPEthereum::Values ethereum;
        TPEos::Values eos;
        TPBnb::Values bnb;
        TPTron::Values tron;
        TPCardano::Values cardano;
        TPPolkadot::Values polkadot;
        TPSolana::Values solana;
        TPCryptoOrg::Values cryptoOrg;
    };

    explicit TSTransactionParameters(QObject* parent = nullptr);
    ~TSTransactionParameters() override;

    TPBitcoin* bitcoin() { return &m_bitcoin; }
    TPStellar* stellar() { return &m_stellar; }
    TPRipple* ripple() { return &m_ripple; }
    TPEthereum* ethereum() { return &m_ethereum; }
    TPEos* eos() { return &m_eos; }
    TPBnb* bnb() { return &m_bnb; }
    TPTron* tron() { return &m_tron; }
    TPCardano* cardano() { return &m_cardano; }
    TPPolkadot* polkadot() { return &m_polkadot; }
    TPSolana* solana() { return &m_solana; }
    TPCryptoOrg* cryptoOrg() { return &m_cryptoOrg; }

    // On the objects' thread.
    Values values() const;

    // Runs `change` on the objects' thread: at once when called there,
    // otherwise queued to it, so that it is applied before any signal that
    // the caller emits afterwards reaches a receiver on that thread.
    void applyOnOwnThread(std::function<void(TSTransactionParameters&)> change);

    Q_INVOKABLE void resetAll();

private:
    // Constructed in this order, destroyed in the reverse.
    TPBitcoin m_bitcoin;
    TPStellar m_stellar;
    TPRipple m_ripple;
    TPEthereum m_ethereum;
    TPEos m_eos;
    TPBnb m_bnb;
    TPTron m_tron;
    TPCardano m_cardano;
    TPPolkadot m_polkadot;
    TPSolana m_solana;
    TPCryptoOrg m_cryptoOrg;
};
