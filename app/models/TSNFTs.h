#pragma once
// The NFTs the wallets of the device in use hold: one row per item (one token
// of one collection, held by one owner address) and one details record per
// collection. The model follows the wallet list: wallets that appear are
// asked for, wallets that go take their items with them, and a change of a
// wallet's hidden flag or of the hidden-wallet setting asks the EVM chains
// again.
//
// Everything runs on the interface thread: the gateway's replies arrive
// queued. The rows are guarded by the model's recursive mutex, the list of
// watched changes by one of its own; no operation holds both.

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include "app/core/TSInfo.h"
#include "app/core/TSItemModel.h"

class QJSEngine;
class QQmlEngine;
class QTimer;
class TSLib;
class TSSettings;
class TSWallets;

class TSNFTs : public TSItemModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Provided by C++ backend")

    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    enum TSNFTsRoles {
        WalletTypeRole = Qt::UserRole + 1,  // 257
        FullTypeRole,                       // 258
        CollectionHashRole,                 // 259
        CollectionNameRole,                 // 260
        CollectionDescriptionRole,          // 261
        CollectionImageUrlRole,             // 262
        CollectionProjectUrlRole,           // 263
        CollectionSourceInfoRole,           // 264
        ItemOwnerRole,                      // 265
        ItemTokenIdRole,                    // 266
        ItemNameRole,                       // 267
        ItemDescriptionRole,                // 268
        ItemImageUrlRole,                   // 269
        ItemSourceInfoRole,                 // 270
    };
    Q_ENUM(TSNFTsRoles)

    // One item: a row, and the unit in which holdings and item details are
    // merged into the rows. A record with no owner only carries details.
    struct nftDetailsS {
        TSInfo::walletTypeWithAddressS collection;  // NFT type, collection address, no chain id
        QString itemOwner;
        QString itemTokenId;
        QString itemName;
        QString itemDescription;
        QString itemImageUrl;
        QString itemSourceInfo;
        bool hasDetails = false;  // the details reply supplied this item; never returns to false
    };

    // The details of one collection.
    struct NFTCollectionS {
        QString collectionName;
        QString collectionDescription;
        QString collectionImageUrl;
        QString collectionProjectUrl;
        QString collectionSourceInfo;
    };

    // Any collaborator but the gateway may be null in tests.
    TSNFTs(TSLib* lib, TSSettings* settings, TSWallets* wallets, QObject* parent = nullptr);
    ~TSNFTs() override;

    // The QML engine's singleton: the instance the composition root made.
    static TSNFTs* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // The type NFTs of `walletType`'s chain are filed under: the chain's
    // parent type with the token standard of its family (ERC-721 for the EVM
    // chains but Velas, SPL NFTs for Solana, native NFTs for Cardano);
    // WT_err_walletType for a chain without one.
    static TSInfo::WalletTypeE nftType(TSInfo::WalletTypeE walletType);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index) const { return data(index, Qt::DisplayRole); }
    QList<int> numRoles() const override { return {WalletTypeRole}; }

    bool refreshing() const { return refreshCount_.load() != 0; }
    bool isEmpty() const { return isEmpty_; }

    // --- Fetching (TSNFTsFetching.cpp) ---
    // Asks for the holdings of `toUpdateNft` on walletType's chain; with
    // shouldChange also watches them until a reply shows a change (for at
    // most ten minutes).
    Q_INVOKABLE void fetchTokens(TSInfo::WalletTypeE walletType, QStringList toUpdateNft, bool shouldChange);
    // The request for wallets that appeared: an address asked for within the
    // last 16 seconds of its type is not asked again.
    void FetchTokensRateLimited(TSInfo::WalletTypeE type, const QStringList& addresses);
    // Asks a plain EVM chain again after a hidden flag or the hidden-wallet
    // setting changed.
    void updateType(TSInfo::WalletTypeE type);

    // Tests only: the clock the time windows read.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

signals:
    void refreshingChanged();
    void errorFetchingChanged();
    void isEmptyChanged();

private slots:
    // --- Fetching (TSNFTsFetching.cpp) ---
    void onNftCollectionsFilled(QHash<TSInfo::WalletTypeE, QList<TSInfo::nftTokenInfoReplyS>> collections);
    void onPendingTimeout();

    // --- Following the wallets (TSNFTs.cpp) ---
    void onWalletsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onWalletDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QList<int>& walletRoles = QList<int>());
    void onWalletsInserted(const QModelIndex& parent, int first, int last);
    void onSettingChanged(QString key, QVariant value);
    void balanceAddresses(int first, int last, QHash<TSInfo::WalletTypeE, QStringList>* toUpdate);
    void onWalletModelRest();

private:
    using CollectionKey = TSInfo::walletTypeWithAddressS;

    // --- Row operations ---
    bool removeOwners(const CollectionKey& collection, const QStringList& owners);
    bool setItems(const CollectionKey& collection, const QStringList& owners, const QList<nftDetailsS>& items);
    bool addItemDetails(const QList<nftDetailsS>& items);
    QStringList missingItemDetailIds(const CollectionKey& collection) const;
    QList<int> collectionItems(const CollectionKey& collection) const;
    QList<int> updateNFTCollectionsData(const NFTCollectionS& fresh, NFTCollectionS& stored) const;
    void removeCollections();
    void removeItemRows(QList<int> rows);
    void updateRefreshing(bool up);
    void updatePropertyChanges();
    // The first row of `collection` whose token id equals `tokenId`, ignoring
    // case; -1 when there is none.
    int findToken(const CollectionKey& collection, const QString& tokenId) const;

    // --- Fetching (TSNFTsFetching.cpp) ---
    // One holdings reply of the gateway (connected in the constructor): the
    // items each owner holds. Wrapped, since the gateway's header stays out
    // of the models' headers.
    struct HoldingsReply;
    void connectGateway();
    void onWalletNftBalanceFinished(TSInfo::ErrorCodeE err, const TSInfo::walletTypeWithAddressS& walletType,
                                    const QStringList& addresses, const HoldingsReply& balances);
    // One holdings request, counted only when the gateway took it.
    void sendHoldingsRequest(const CollectionKey& key, const QStringList& addresses);
    // Lowers the count once for a reply whose request was counted.
    void holdingsReplyArrived(const CollectionKey& key, const QStringList& addresses);
    // A new device: what was asked for the old one is no longer waited for.
    void forgetAwaitedReplies();
    static QString replyKey(const CollectionKey& key, const QStringList& addresses);
    bool ownerShown(TSInfo::WalletTypeE nftType, const QString& owner) const;

    TSLib* lib_ = nullptr;
    TSSettings* settings_ = nullptr;
    TSWallets* wallets_ = nullptr;

    QList<nftDetailsS> rows_;
    QHash<CollectionKey, NFTCollectionS> collections_;
    std::atomic<int> refreshCount_{0};
    bool isEmpty_ = true;
    mutable QRecursiveMutex mutex_;

    // A watch for a change of holdings: its request and when it began.
    struct PendingChange {
        CollectionKey key;
        QStringList addresses;
        QDateTime since;
    };
    QList<PendingChange> pending_;
    mutable QRecursiveMutex pendingMutex_;
    std::unique_ptr<QTimer> pendingTimer_;

    // The addresses fetched for an NFT type in its current window.
    struct RateWindow {
        QStringList addresses;
        QDateTime time;
    };
    QHash<TSInfo::WalletTypeE, RateWindow> rateLimits_;

    // The counted holdings requests not yet answered, by the key their
    // replies carry; refreshCount_ is their sum.
    QHash<QString, int> awaitedReplies_;

    std::function<QDateTime()> clock_;
    QList<QMetaObject::Connection> connections_;

    static TSNFTs* instance_;

    friend struct TSNFTsTestAccess;
};

Q_DECLARE_METATYPE(TSNFTs::nftDetailsS)
Q_DECLARE_METATYPE(TSNFTs::NFTCollectionS)
