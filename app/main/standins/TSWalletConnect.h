#pragma once
// Stands in for the WalletConnect service until its class lands: the object
// the composition root builds and offers to QML as "TSWalletConnect", with
// the constructor the real one will have and nothing else. The real class's
// arrival deletes this folder.

#include <QObject>

class TSLib;
class TSCurrencies;
class TSWallets;
class TSTransactionParameters;

class TSWalletConnect : public QObject {
    Q_OBJECT

public:
    TSWalletConnect(TSLib* lib, TSCurrencies* currencies, TSWallets* wallets, TSTransactionParameters* parameters,
                    QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};
