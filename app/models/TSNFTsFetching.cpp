// Learning what the wallets hold: the holdings requests and their count
// behind `refreshing`, the 16-second window that keeps a burst of new
// wallets from asking one address twice, the watch that asks every 10
// seconds after a transaction until the holdings change, and merging the
// holdings and the collection details into the rows.
//
// All on the interface thread: the gateway's replies arrive queued.

#include <QMutexLocker>
#include <QTimer>

#include <algorithm>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSNFTs.h"
#include "app/models/TSWallets.h"
#include "shared/tools/TSTools.h"

struct TSNFTs::HoldingsReply {
    QHash<QString, QList<TSLib::nftItemS>> items;
};

namespace {

constexpr int kWindowSeconds = 16;
// A transaction's change shows within minutes; a watch that saw none by
// then would otherwise ask every 10 seconds for as long as the program runs.
constexpr qint64 kWatchSeconds = 10 * 60;

TSInfo::WalletTypeE Parent(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(type)));
}

bool IsEvm(TSInfo::WalletTypeE type)
{
    const auto base = static_cast<quint32>(TSTools::BaseType(FoundationType(type)));
    return base == static_cast<quint32>(TSInfo::BT_ethereum) || base == static_cast<quint32>(TSInfo::BT_ethereumCustom);
}

}  // namespace

QString TSNFTs::replyKey(const CollectionKey& key, const QStringList& addresses)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(QString::number(static_cast<quint32>(key.type), 16), key.address.toLower(), key.chainId.toLower(),
             addresses.join(QLatin1Char(',')));
}

void TSNFTs::sendHoldingsRequest(const CollectionKey& key, const QStringList& addresses)
{
    if (lib_ == nullptr)
        return;
    // The gateway turns away a request equal to one still waiting in its
    // queue (that one's reply answers both) and every request while it
    // stops: such a request is never answered, so it is not counted.
    if (!lib_->WalletBalance(key, addresses))
        return;
    ++awaitedReplies_[replyKey(key, addresses)];
    updateRefreshing(true);
}

void TSNFTs::holdingsReplyArrived(const CollectionKey& key, const QStringList& addresses)
{
    // A reply to nothing counted (asked for another device, or answered
    // already) leaves the count alone.
    const auto found = awaitedReplies_.find(replyKey(key, addresses));
    if (found == awaitedReplies_.end())
        return;
    if (--found.value() <= 0)
        awaitedReplies_.erase(found);
    updateRefreshing(false);
}

void TSNFTs::forgetAwaitedReplies()
{
    awaitedReplies_.clear();
    if (refreshCount_.exchange(0) != 0)
        emit refreshingChanged();
}

void TSNFTs::fetchTokens(TSInfo::WalletTypeE walletType, QStringList toUpdateNft, bool shouldChange)
{
    const TSInfo::WalletTypeE type = nftType(walletType);
    if (type == TSInfo::WT_err_walletType)
        return;
    CollectionKey key;
    key.type = type;
    {
        QMutexLocker lock(&pendingMutex_);
        if (shouldChange) {
            const QDateTime now = clock_();
            bool known = false;
            for (PendingChange& change : pending_) {
                if (change.key == key && change.addresses == toUpdateNft) {
                    // Another transaction touched the same holdings: the
                    // watch runs its full time again from now.
                    change.since = now;
                    known = true;
                    break;
                }
            }
            if (!known)
                pending_.append({key, toUpdateNft, now});
        }
        if (pending_.size() == 1)
            pendingTimer_->start(10000);
    }
    sendHoldingsRequest(key, toUpdateNft);
}

void TSNFTs::onPendingTimeout()
{
    QMutexLocker lock(&pendingMutex_);
    const QDateTime now = clock_();
    for (qsizetype i = 0; i < pending_.size();) {
        if (pending_.at(i).since.secsTo(now) >= kWatchSeconds)
            pending_.removeAt(i);
        else
            ++i;
    }
    if (pending_.isEmpty()) {
        pendingTimer_->stop();
        return;
    }
    // The gateway only queues the request, so the lock is held across.
    for (const PendingChange& change : std::as_const(pending_))
        sendHoldingsRequest(change.key, change.addresses);
}

void TSNFTs::FetchTokensRateLimited(TSInfo::WalletTypeE type, const QStringList& addresses)
{
    const TSInfo::WalletTypeE nft = nftType(type);
    if (nft == TSInfo::WT_err_walletType || addresses.isEmpty())
        return;
    const QStringList balance =
        wallets_ != nullptr ? wallets_->BalanceAddresses(Parent(type), addresses) : QStringList();
    const QDateTime now = clock_();
    QStringList toAsk;
    const auto found = rateLimits_.find(nft);
    if (found != rateLimits_.end() && found->time.secsTo(now) < kWindowSeconds) {
        for (const QString& address : balance)
            if (!found->addresses.contains(address))
                toAsk.append(address);
        found->addresses.append(toAsk);
        // Every call opens a new window, also one that asks nothing.
        found->time = now;
    } else {
        toAsk = balance;
        rateLimits_.insert(nft, {balance, now});
    }
    if (!toAsk.isEmpty())
        fetchTokens(nft, toAsk, false);
}

void TSNFTs::updateType(TSInfo::WalletTypeE type)
{
    if (wallets_ == nullptr)
        return;
    const QStringList addresses = wallets_->AddressesOfType(type);
    if (!addresses.isEmpty()
        && static_cast<quint32>(TSTools::BaseType(FoundationType(type))) == static_cast<quint32>(TSInfo::BT_ethereum))
        fetchTokens(type, addresses, false);
}

bool TSNFTs::ownerShown(TSInfo::WalletTypeE nftType, const QString& owner) const
{
    if (settings_ == nullptr || settings_->countHiddenWalletBalance())
        return true;
    if (wallets_ == nullptr)
        return false;
    const int row = wallets_->findAddress(Parent(nftType), owner);
    return row >= 0 && !wallets_->data(wallets_->index(row, 0), TSWallets::HiddenRole).toBool();
}

void TSNFTs::connectGateway()
{
    connections_ << connect(lib_, &TSLib::walletNftBalanceFinished, this,
                            [this](TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType,
                                   QStringList addresses, QHash<QString, QList<TSLib::nftItemS>> balances) {
                                onWalletNftBalanceFinished(err, walletType, addresses, HoldingsReply{balances});
                            });
    connections_ << connect(lib_, &TSLib::nftCollectionsFilled, this, &TSNFTs::onNftCollectionsFilled);
}

void TSNFTs::onWalletNftBalanceFinished(TSInfo::ErrorCodeE err, const TSInfo::walletTypeWithAddressS& walletType,
                                        const QStringList& addresses, const HoldingsReply& reply)
{
    const QHash<QString, QList<TSLib::nftItemS>>& balances = reply.items;
    const TSInfo::WalletTypeE type = walletType.type;
    int watched = -1;
    {
        QMutexLocker lock(&pendingMutex_);
        for (int i = 0; i < pending_.size(); ++i) {
            if (pending_.at(i).key == walletType && pending_.at(i).addresses == addresses) {
                watched = i;
                break;
            }
        }
    }

    if (err == TSInfo::EC_NO_ERROR) {
        // The items of owners that are shown, by collection.
        QHash<CollectionKey, QList<nftDetailsS>> fresh;
        QHash<CollectionKey, QStringList> owners;
        for (auto it = balances.constBegin(); it != balances.constEnd(); ++it) {
            const QString& owner = it.key();
            for (const TSLib::nftItemS& item : it.value()) {
                if (!ownerShown(type, owner))
                    continue;
                nftDetailsS record;
                record.collection.type = type;
                record.collection.address = item.collection;
                record.itemOwner = owner;
                record.itemTokenId = item.tokenId;
                fresh[record.collection].append(record);
                owners[record.collection].append(owner);
            }
        }

        // Requested owners that no longer hold anything of a known
        // collection leave it; this runs on the collections known before
        // this reply.
        bool changed = false;
        QList<CollectionKey> known;
        {
            QMutexLocker lock(&mutex_);
            for (auto it = collections_.constBegin(); it != collections_.constEnd(); ++it)
                if (it.key().type == type)
                    known.append(it.key());
        }
        for (const CollectionKey& key : std::as_const(known)) {
            QStringList left = addresses;
            for (const QString& owner : owners.value(key))
                left.removeOne(owner);
            if (!left.isEmpty()) {
                changed = true;
                removeOwners(key, left);
            }
        }

        // The reply's items, and what is still to be described.
        QList<std::pair<QString, QStringList>> requests;
        for (auto it = fresh.constBegin(); it != fresh.constEnd(); ++it) {
            const CollectionKey& key = it.key();
            bool hasName = false;
            {
                QMutexLocker lock(&mutex_);
                const auto found = collections_.constFind(key);
                if (found == collections_.constEnd())
                    collections_.insert(key, NFTCollectionS());
                else
                    hasName = !found->collectionName.isEmpty();
            }
            if (setItems(key, addresses, it.value()))
                changed = true;
            const QStringList missing = missingItemDetailIds(key);
            if (!hasName || !missing.isEmpty())
                requests.append({key.address, missing});
        }

        // Collections of this type left without rows go.
        {
            QMutexLocker lock(&mutex_);
            for (auto it = collections_.begin(); it != collections_.end();) {
                const bool used = std::any_of(rows_.cbegin(), rows_.cend(),
                                              [&](const nftDetailsS& row) { return row.collection == it.key(); });
                if (it.key().type == type && !used)
                    it = collections_.erase(it);
                else
                    ++it;
            }
        }
        updatePropertyChanges();

        if (!requests.isEmpty() && lib_ != nullptr)
            lib_->TokenDetailsInfo(type, requests);

        if (watched >= 0 && changed) {
            QMutexLocker lock(&pendingMutex_);
            for (qsizetype i = 0; i < pending_.size(); ++i) {
                if (pending_.at(i).key == walletType && pending_.at(i).addresses == addresses) {
                    pending_.removeAt(i);
                    break;
                }
            }
            if (pending_.isEmpty())
                pendingTimer_->stop();
        }
    }

    holdingsReplyArrived(walletType, addresses);
}

void TSNFTs::onNftCollectionsFilled(QHash<TSInfo::WalletTypeE, QList<TSInfo::nftTokenInfoReplyS>> collections)
{
    QHash<CollectionKey, QList<int>> changed;
    QList<nftDetailsS> details;
    {
        QMutexLocker lock(&mutex_);
        for (auto it = collections.constBegin(); it != collections.constEnd(); ++it) {
            const TSInfo::WalletTypeE type = it.key();
            for (const TSInfo::nftTokenInfoReplyS& reply : it.value()) {
                CollectionKey key;
                key.type = type;
                // The service writes EVM contracts with "0x", the holdings
                // without.
                key.address = IsEvm(type) ? WithoutHexPrefix(reply.contract) : reply.contract;
                const NFTCollectionS fresh{reply.name, reply.description, reply.imageUrl, reply.projectUrl,
                                           reply.sourceInfo};
                changed[key] = updateNFTCollectionsData(fresh, collections_[key]);
                for (const TSInfo::nftTokenItemS& item : reply.items) {
                    nftDetailsS record;
                    record.collection = key;
                    record.itemTokenId = item.id;
                    record.itemName = item.name;
                    record.itemDescription = item.description;
                    record.itemImageUrl = item.imageUrl;
                    record.itemSourceInfo = item.sourceInfo;
                    record.hasDetails = true;
                    details.append(record);
                }
            }
        }
    }
    addItemDetails(details);
    for (auto it = changed.constBegin(); it != changed.constEnd(); ++it)
        if (!it.value().isEmpty())
            emitChanges(collectionItems(it.key()), it.value());
}
