// The NFT list: its rows, roles and collection records, the row operations
// the fetching merges replies with, and the reactions to the wallet list and
// the hidden-wallet setting.

#include "app/models/TSNFTs.h"

#include <QJSEngine>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QTimer>

#include <algorithm>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSWallets.h"
#include "shared/tools/TSTools.h"

TSNFTs* TSNFTs::instance_ = nullptr;

namespace {

// Compared without regard to letter case in onSettingChanged.
const QString kCountHiddenKey = QStringLiteral("programSettings.countHiddenWalletBalance");
// The Velas EVM chain keeps no NFTs the services know of.
constexpr quint32 kVelasEvm = 0xC0000;

// Wallets and NFT rows carry different full types; both are reduced to this parent before they are
// compared or grouped by chain.
TSInfo::WalletTypeE Parent(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(type)));
}

}  // namespace

TSNFTs::TSNFTs(TSLib* lib, TSSettings* settings, TSWallets* wallets, QObject* parent)
    : TSItemModel(parent), lib_(lib), settings_(settings), wallets_(wallets)
{
    m_roleNames = {
        {WalletTypeRole, "walletType"},
        {FullTypeRole, "fullType"},
        {CollectionHashRole, "collectionHash"},
        {CollectionNameRole, "collectionName"},
        {CollectionDescriptionRole, "collectionDescription"},
        {CollectionImageUrlRole, "collectionImageUrl"},
        {CollectionProjectUrlRole, "collectionProjectUrl"},
        {CollectionSourceInfoRole, "collectionSourceInfo"},
        {ItemOwnerRole, "itemOwner"},
        {ItemTokenIdRole, "itemTokenId"},
        {ItemNameRole, "itemName"},
        {ItemDescriptionRole, "itemDescription"},
        {ItemImageUrlRole, "itemImageUrl"},
        {ItemSourceInfoRole, "itemSourceInfo"},
    };
    // Matches the still empty collections_, so updatePropertyChanges first signals when a
    // collection has arrived.
    isEmpty_ = true;
    clock_ = [] { return QDateTime::currentDateTimeUtc(); };
    // Repeats every 10 seconds once started; the constructor only sets it up.
    pendingTimer_ = std::make_unique<QTimer>();
    pendingTimer_->setSingleShot(false);
    pendingTimer_->setInterval(10000);
    // A QML singleton that the engine must never delete.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    // The first object built becomes the one create hands to QML; a later one leaves it in place.
    if (instance_ == nullptr)
        instance_ = this;

    if (lib_ != nullptr) {
        connectGateway();
    }
    if (wallets_ != nullptr) {
        connections_ << connect(wallets_, &QAbstractItemModel::rowsInserted, this, &TSNFTs::onWalletsInserted);
        // Direct: the leaving rows must still be there to be read.
        connections_ << connect(wallets_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                &TSNFTs::onWalletsAboutToBeRemoved, Qt::DirectConnection);
        connections_ << connect(wallets_, &QAbstractItemModel::modelReset, this, &TSNFTs::onWalletModelRest);
        connections_ << connect(wallets_, &QAbstractItemModel::dataChanged, this, &TSNFTs::onWalletDataChanged);
    }
    if (settings_ != nullptr)
        connections_ << connect(settings_, &TSSettings::settingChanged, this, &TSNFTs::onSettingChanged);
    connect(pendingTimer_.get(), &QTimer::timeout, this, &TSNFTs::onPendingTimeout);

    // The gateway announces the device from its own thread; replies still on
    // their way for the old device are no longer waited for.
    if (lib_ != nullptr)
        connections_ << connect(lib_, &TSLib::currentDeviceChanged, this, [this](uchar) { forgetAwaitedReplies(); });
}

TSNFTs::~TSNFTs()
{
    // Only the timer is stopped: the destructor neither announces the rows
    // going nor runs the event loop, where other objects' queued work would
    // run inside this object's destruction.
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        disconnect(connection);
    pendingTimer_->stop();
    // An object that never became the shared instance must not clear the pointer to the one that
    // did.
    if (instance_ == this)
        instance_ = nullptr;
}

// Hands out the object built in C++ and never builds one itself, so it returns null when none
// exists. Ownership is set again before the engine receives the pointer.
TSNFTs* TSNFTs::create(QQmlEngine*, QJSEngine*)
{
    if (instance_ != nullptr)
        QJSEngine::setObjectOwnership(instance_, QJSEngine::CppOwnership);
    return instance_;
}

// Combines the chain's parent bits with the token standard its NFTs use. A Cardano wallet type
// gives its parent with CCT_NativeNft, a Solana one its parent with CCT_SplNft.
TSInfo::WalletTypeE TSNFTs::nftType(TSInfo::WalletTypeE walletType)
{
    if (walletType == TSInfo::WT_err_walletType)
        return TSInfo::WT_err_walletType;
    const walletTypeE type = FoundationType(walletType);
    const quint32 parent = static_cast<quint32>(TSTools::ParentType(type));
    const quint32 base = static_cast<quint32>(TSTools::BaseType(type));
    const bool evm = base == static_cast<quint32>(TSInfo::BT_ethereum)
                     || base == static_cast<quint32>(TSInfo::BT_ethereumCustom);
    // Zero means that no standard was found. Chains outside the three families, and Velas EVM
    // among the Ethereum ones, keep it and end as WT_err_walletType.
    quint32 standard = 0;
    if (base == static_cast<quint32>(TSInfo::BT_cardano))
        standard = static_cast<quint32>(TSInfo::CCT_NativeNft);
    else if (base == static_cast<quint32>(TSInfo::BT_solana))
        standard = static_cast<quint32>(TSInfo::CCT_SplNft);
    else if (evm && static_cast<quint32>(TSTools::ParentNonTest(type)) != kVelasEvm)
        standard = static_cast<quint32>(TSInfo::CCT_Erc721);
    if (standard == 0)
        return TSInfo::WT_err_walletType;
    return static_cast<TSInfo::WalletTypeE>(parent | standard);
}

int TSNFTs::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // The mutex has to be recursive: row operations such as setItems hold it while they call
    // findToken, removeItemRows and addItemDetails, which lock it again, and views answer the
    // signals sent meanwhile by calling back into rowCount and data.
    QMutexLocker lock(&mutex_);
    return static_cast<int>(rows_.size());
}

QVariant TSNFTs::data(const QModelIndex& index, int role) const
{
    QMutexLocker lock(&mutex_);
    // The bounds are checked under the lock, so the row cannot disappear between the check and the
    // read. Indexes of another model, such as a proxy's, are refused.
    if (index.row() < 0 || index.column() < 0 || index.model() != this || index.row() >= rows_.size())
        return {};
    const nftDetailsS& row = rows_.at(index.row());
    // Collection texts are stored once per collection in collections_, not in the rows. A row
    // whose collection has no record yet shows empty text for them.
    const auto collectionText = [&](QString NFTCollectionS::*field) {
        const auto found = collections_.constFind(row.collection);
        return found == collections_.constEnd() ? QString() : (*found).*field;
    };
    switch (role) {
    case WalletTypeRole: return static_cast<uint>(Parent(row.collection.type));
    case FullTypeRole: return QVariant::fromValue(row.collection);
    case CollectionHashRole: return row.collection.address;
    case CollectionNameRole: return collectionText(&NFTCollectionS::collectionName);
    case CollectionDescriptionRole: return collectionText(&NFTCollectionS::collectionDescription);
    case CollectionImageUrlRole: return collectionText(&NFTCollectionS::collectionImageUrl);
    case CollectionProjectUrlRole: return collectionText(&NFTCollectionS::collectionProjectUrl);
    case CollectionSourceInfoRole: return collectionText(&NFTCollectionS::collectionSourceInfo);
    case ItemOwnerRole: return row.itemOwner;
    case ItemTokenIdRole: return row.itemTokenId;
    case ItemNameRole: return row.itemName;
    case ItemDescriptionRole: return row.itemDescription;
    case ItemImageUrlRole: return row.itemImageUrl;
    case ItemSourceInfoRole: return row.itemSourceInfo;
    default: return {};
    }
}

// --- Row operations ---

int TSNFTs::findToken(const CollectionKey& collection, const QString& tokenId) const
{
    // The collection must match exactly, while token ids match in any letter case. The row number
    // found holds only until rows are next removed, so callers that go on to use it keep the lock.
    QMutexLocker lock(&mutex_);
    for (int r = 0; r < rows_.size(); ++r) {
        const nftDetailsS& row = rows_.at(r);
        if (row.collection == collection && row.itemTokenId.compare(tokenId, Qt::CaseInsensitive) == 0)
            return r;
    }
    return -1;
}

// Returns whether the whole list is empty afterwards, not whether anything was removed. Owner
// addresses match in any letter case.
bool TSNFTs::removeOwners(const CollectionKey& collection, const QStringList& owners)
{
    QMutexLocker lock(&mutex_);
    QList<int> leaving;
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_.at(r).collection == collection && owners.contains(rows_.at(r).itemOwner, Qt::CaseInsensitive))
            leaving.append(r);
    removeItemRows(leaving);
    return rows_.isEmpty();
}

// Makes the rows of these owners in one collection equal to a reply. If they hold tokens 1, 2 and
// 3 and the reply lists 2, 3 and 4, row 1 is removed, rows 2 and 3 are updated in place and 4 is
// appended. The items must carry the same collection as the argument, because addItemDetails files
// them by their own.
bool TSNFTs::setItems(const CollectionKey& collection, const QStringList& owners, const QList<nftDetailsS>& items)
{
    QMutexLocker lock(&mutex_);
    QList<int> leaving;
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_.at(r).collection == collection && owners.contains(rows_.at(r).itemOwner, Qt::CaseInsensitive))
            leaving.append(r);
    // Tokens still listed are spared, so their rows keep the details already fetched and views
    // keep their place. A token found under an owner not in the list was never marked, and
    // removeOne then does nothing.
    for (const nftDetailsS& item : items) {
        const int kept = findToken(collection, item.itemTokenId);
        if (kept >= 0)
            leaving.removeOne(kept);
    }
    const bool removed = !leaving.isEmpty();
    // Removal comes before the merge because the numbers in the list were taken from the rows as
    // they stand now.
    removeItemRows(leaving);
    const bool changed = addItemDetails(items);
    updatePropertyChanges();
    return changed || removed;
}

// Merges records into the rows with the same collection and token id and appends the unknown ones
// that name an owner. Returns true when a role changed or a row was added; a record that merely
// sets hasDetails does not count.
bool TSNFTs::addItemDetails(const QList<nftDetailsS>& items)
{
    QMutexLocker lock(&mutex_);
    bool changed = false;
    QList<nftDetailsS> added;
    for (const nftDetailsS& item : items) {
        const int r = findToken(item.collection, item.itemTokenId);
        if (r < 0) {
            // A record without an owner only carries details.
            if (!item.itemOwner.isEmpty())
                added.append(item);
            continue;
        }
        nftDetailsS& row = rows_[r];
        QList<int> roles;
        // Copies a text when it is filled and different, and notes its role for the signal. An
        // empty text in a record leaves the known one alone, so partial replies can arrive in any
        // order.
        const auto take = [&](QString nftDetailsS::*field, int role) {
            const QString& fresh = item.*field;
            if (!fresh.isEmpty() && fresh != row.*field) {
                row.*field = fresh;
                roles.append(role);
            }
        };
        take(&nftDetailsS::itemOwner, ItemOwnerRole);
        take(&nftDetailsS::itemName, ItemNameRole);
        take(&nftDetailsS::itemDescription, ItemDescriptionRole);
        // The row was found by this id in any letter case, so what can change here is its
        // spelling, which then follows the newest record.
        take(&nftDetailsS::itemTokenId, ItemTokenIdRole);
        take(&nftDetailsS::itemImageUrl, ItemImageUrlRole);
        take(&nftDetailsS::itemSourceInfo, ItemSourceInfoRole);
        // The flag is raised and never lowered here: a later record without details must not bring
        // the token back into missingItemDetailIds.
        if (item.hasDetails)
            row.hasDetails = true;
        if (!roles.isEmpty()) {
            const QModelIndex at = index(r, 0);
            emit dataChanged(at, at, roles);
            changed = true;
        }
    }
    // New rows go in as one block at the end. With 5 rows and 2 new ones, rows 5 to 6 are
    // announced before they are appended, as the model protocol demands.
    if (!added.isEmpty()) {
        const int count = static_cast<int>(rows_.size());
        beginInsertRows(QModelIndex(), count, count + static_cast<int>(added.size()) - 1);
        rows_.append(added);
        endInsertRows();
        changed = true;
    }
    updatePropertyChanges();
    return changed;
}

// Goes by the hasDetails flag, not by the texts, so a token whose details arrived empty is not
// listed again.
QStringList TSNFTs::missingItemDetailIds(const CollectionKey& collection) const
{
    QMutexLocker lock(&mutex_);
    QStringList ids;
    for (const nftDetailsS& row : rows_)
        if (row.collection == collection && !row.hasDetails)
            ids.append(row.itemTokenId);
    return ids;
}

// The row numbers are in ascending order and hold only until rows are next removed.
QList<int> TSNFTs::collectionItems(const CollectionKey& collection) const
{
    QMutexLocker lock(&mutex_);
    QList<int> found;
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_.at(r).collection == collection)
            found.append(r);
    return found;
}

// Changes the record passed as `stored` and sends no signal; the roles returned tell the caller
// what to announce for the rows of that collection.
QList<int> TSNFTs::updateNFTCollectionsData(const NFTCollectionS& fresh, NFTCollectionS& stored) const
{
    QList<int> roles;
    const auto take = [&](QString NFTCollectionS::*field, int role) {
        // An empty text in a reply never clears a known one.
        if (!(fresh.*field).isEmpty() && fresh.*field != stored.*field) {
            stored.*field = fresh.*field;
            roles.append(role);
        }
    };
    take(&NFTCollectionS::collectionName, CollectionNameRole);
    take(&NFTCollectionS::collectionDescription, CollectionDescriptionRole);
    take(&NFTCollectionS::collectionImageUrl, CollectionImageUrlRole);
    take(&NFTCollectionS::collectionProjectUrl, CollectionProjectUrlRole);
    take(&NFTCollectionS::collectionSourceInfo, CollectionSourceInfoRole);
    return roles;
}

void TSNFTs::removeCollections()
{
    QMutexLocker lock(&mutex_);
    // An empty list is skipped because beginRemoveRows needs at least one row. The records are
    // cleared after the rows, so a listener that reads a leaving row still finds its collection
    // texts.
    if (!rows_.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(rows_.size()) - 1);
        rows_.clear();
        endRemoveRows();
    }
    collections_.clear();
}

void TSNFTs::removeItemRows(QList<int> rows)
{
    if (rows.isEmpty())
        return;
    QMutexLocker lock(&mutex_);
    // The input may come in any order and with duplicates. Both are settled first, since the loop
    // below recognises a run by each number being exactly one less than the one before.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Runs of consecutive rows, the highest first, so that the numbers of
    // the runs still to go stay valid.
    qsizetype at = 0;
    // Rows 2, 7, 3 and 6 are sorted to 7, 6, 3, 2 and leave as two blocks, 6 to 7 and then 2 to 3,
    // each with its own signal pair.
    while (at < rows.size()) {
        const int high = rows.at(at);
        int low = high;
        ++at;
        while (at < rows.size() && rows.at(at) == low - 1) {
            low = rows.at(at);
            ++at;
        }
        // A run that reaches outside the list is skipped whole, and the runs after it are still
        // handled.
        if (low < 0 || high >= rows_.size())
            continue;
        beginRemoveRows(QModelIndex(), low, high);
        rows_.remove(low, high - low + 1);
        endRemoveRows();
    }
}

// Counts the refreshes under way, so overlapping ones show as a single busy period: the signal is
// sent when the count leaves 0 and when it returns to 0.
void TSNFTs::updateRefreshing(bool up)
{
    if (up) {
        if (refreshCount_.fetch_add(1) + 1 == 1)
            emit refreshingChanged();
        return;
    }
    // The loop lowers the count without letting it fall below 0, even when threads race; a failed
    // exchange reloads `now`. Afterwards `now` holds the value before the decrement, so 1 means
    // the last refresh ended, and 0 means there was nothing to end.
    int now = refreshCount_.load();
    while (now > 0 && !refreshCount_.compare_exchange_weak(now, now - 1)) {
    }
    if (now == 1)
        emit refreshingChanged();
}

void TSNFTs::updatePropertyChanges()
{
    bool empty = false;
    {
        QMutexLocker lock(&mutex_);
        // Emptiness is judged by the collection records, not by the rows.
        empty = collections_.isEmpty();
    }
    if (empty != isEmpty_) {
        isEmpty_ = empty;
        emit isEmptyChanged();
    }
}

// --- Following the wallets ---

void TSNFTs::balanceAddresses(int first, int last, QHash<TSInfo::WalletTypeE, QStringList>* toUpdate)
{
    if (wallets_ == nullptr || toUpdate == nullptr)
        return;
    for (int r = first; r <= last; ++r) {
        const QModelIndex at = wallets_->index(r, 0);
        const QStringList addresses = wallets_->data(at, TSWallets::BalanceAddressesRole).toStringList();
        const auto type = static_cast<TSInfo::WalletTypeE>(wallets_->data(at, TSWallets::WalletTypeRole).toUInt());
        // Wallets of one parent type share one list, in which an address held by two of them
        // appears once. The entry is created even when a wallet has no addresses, so its type
        // still reaches the caller.
        QStringList& list = (*toUpdate)[Parent(type)];
        for (const QString& address : addresses)
            if (!address.isEmpty() && !list.contains(address))
                list.append(address);
    }
}

void TSNFTs::onWalletsInserted(const QModelIndex&, int first, int last)
{
    // Gathering the addresses first gives one request per parent type, however many wallets were
    // inserted together.
    QHash<TSInfo::WalletTypeE, QStringList> map;
    balanceAddresses(first, last, &map);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        FetchTokensRateLimited(it.key(), it.value());
}

void TSNFTs::onWalletsAboutToBeRemoved(const QModelIndex&, int first, int last)
{
    QHash<TSInfo::WalletTypeE, QStringList> map;
    balanceAddresses(first, last, &map);
    QList<int> leaving;
    {
        QMutexLocker lock(&mutex_);
        for (int r = 0; r < rows_.size(); ++r) {
            const nftDetailsS& row = rows_.at(r);
            const auto found = map.constFind(Parent(row.collection.type));
            // The owner must belong to a leaving wallet of the same parent type, since one address
            // can be in use on several chains.
            if (found != map.constEnd() && found->contains(row.itemOwner, Qt::CaseInsensitive))
                leaving.append(r);
        }
    }
    removeItemRows(leaving);
    // Their items are gone: a wallet that comes back within the window of
    // its last request (a reload of the list) is asked for again.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // The windows are kept by NFT type, while the map is keyed by parent type, hence the
        // conversion. A type without a window has nothing to forget.
        const auto window = rateLimits_.find(nftType(it.key()));
        if (window == rateLimits_.end())
            continue;
        for (const QString& address : it.value())
            window->addresses.removeAll(address);
    }
}

void TSNFTs::onWalletModelRest()
{
    if (wallets_ == nullptr)
        return;
    // A reset that leaves no wallets returns here, with the rows, the records and the rate limits
    // unchanged.
    const int count = wallets_->rowCount();
    if (count == 0)
        return;
    removeCollections();
    // Every item is gone, so every wallet is asked for, however recently.
    rateLimits_.clear();
    // The reloaded list is handled as if all its wallets had just been inserted. This must follow
    // the clearing above, because the requests pass through the rate limit.
    onWalletsInserted(QModelIndex(), 0, count - 1);
}

void TSNFTs::onWalletDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QList<int>& walletRoles)
{
    if (wallets_ == nullptr)
        return;
    // Other wallet changes, such as a new balance, do not concern the NFTs. An empty role list
    // means anything may have changed, so it is let through.
    if (!walletRoles.isEmpty() && !walletRoles.contains(TSWallets::HiddenRole))
        return;
    QList<TSInfo::WalletTypeE> types;
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
        const auto type = static_cast<TSInfo::WalletTypeE>(
            wallets_->data(wallets_->index(r, 0), TSWallets::WalletTypeRole).toUInt());
        const TSInfo::WalletTypeE parent = Parent(type);
        if (!types.contains(parent))
            types.append(parent);
    }
    // The types are gathered first so that updateType runs once for each, even when many wallets
    // of one chain changed together.
    for (const TSInfo::WalletTypeE type : std::as_const(types))
        updateType(type);
}

void TSNFTs::onSettingChanged(QString key, QVariant)
{
    if (key.compare(kCountHiddenKey, Qt::CaseInsensitive) != 0)
        return;
    // The types come from the NFT rows, not from the wallets, so chains without items are left
    // out. They are copied under the lock, which is released before updateType is called.
    QList<TSInfo::WalletTypeE> types;
    {
        QMutexLocker lock(&mutex_);
        for (const nftDetailsS& row : std::as_const(rows_)) {
            const TSInfo::WalletTypeE parent = Parent(row.collection.type);
            if (!types.contains(parent))
                types.append(parent);
        }
    }
    for (const TSInfo::WalletTypeE type : std::as_const(types))
        updateType(type);
}
