/*
 * Keeps the networks a user has added or given their own endpoints, and the built-in ones of the
 * currency model, as rows of one item model. An edit goes to the library first, then to the rows
 * and the settings store, and for a user network also to the currency model, which holds its coin
 * and tokens. Built-in rows follow the currency model's own signals instead. User networks are
 * registered anew at each start, so their types may differ between runs and the store identifies
 * them by chain id. The row mutex is taken again by findDetails while callers hold it, so it must
 * be recursive; calls that register or drop a network are made without it.
 */
#include "app/models/TSCustomNetworks.h"

#include <QJSEngine>
#include <QJsonValue>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>

#include <algorithm>

#include "app/core/ExpandedNames.h"
#include "app/core/TSAmount.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/FoundationTypes.h"
#include "app/models/SettingsText.h"
#include "app/models/TSCurrencies.h"
#include "shared/tools/TSTools.h"

namespace {

const QString kGroup = QStringLiteral("programSettings.customNetworks");
// The type field of a user network: the library gives its type anew at each
// start. It is the wallet type -1 read as unsigned.
constexpr quint32 kUserNetworkType = 0xFFFFFFFFu;
// Has the same 32 bits as kUserNetworkType, so a type must be compared with the constant that fits
// its meaning at that point: no type found, or a stored user network.
constexpr TSInfo::WalletTypeE kNoType = static_cast<TSInfo::WalletTypeE>(-1);

// Gives the family of a wallet type, used to decide which rules apply to it; ParentOf gives the
// network itself, as a wallet type.
TSInfo::BaseTypeE BaseOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::BaseTypeE>(TSTools::BaseType(FoundationType(type)));
}

// The result is what a row keeps in its baseType field: despite that field's name it holds a
// wallet type, not a TSInfo::BaseTypeE.
TSInfo::WalletTypeE ParentOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(type)));
}

// The currency model gives decimal places as an amount.
int DecimalPlaces(const QVariant& value)
{
    // Only the lowest 64 bits of the 256-bit amount are taken, which is ample for a count of
    // decimals such as 18.
    if (value.typeId() == qMetaTypeId<TSAmount>())
        return static_cast<int>(value.value<TSAmount>().value().lower().lower());
    return value.toInt();
}

// Both built-in and user EVM networks count, since they share one space of chain ids and must not
// collide in it.
bool IsEvm(TSInfo::WalletTypeE type)
{
    const TSInfo::BaseTypeE base = BaseOf(type);
    return base == TSInfo::BT_ethereum || base == TSInfo::BT_ethereumCustom;
}

// A name taken from the store or an import names exactly one entry only when
// it is one key part: an empty one would name the whole group, and the store
// splits at "." and "/" (and reads "\" as a separator on some systems).
bool IsOneKeyPart(const QString& part)
{
    // For example "a.b" is refused, because as part of a key it would address an entry b inside a
    // group a.
    return !part.isEmpty() && !part.contains(QLatin1Char('.')) && !part.contains(QLatin1Char('/'))
           && !part.contains(QLatin1Char('\\'));
}

}  // namespace

// The order of the steps matters: stored networks are read before the currency model is connected,
// so that a built-in row with the user's endpoints already exists when its currency is met, and is
// then only refreshed.
TSCustomNetworks::TSCustomNetworks(TSLib* lib, TSSettings* settings, TSCurrencies* currencies, QObject* parent)
    : TSItemModel(parent), m_lib(lib), m_settings(settings), m_currencies(currencies)
{
    m_roleNames = {
        {NameRole, "name"},
        {RpcUrlRole, "rpcUrl"},
        {TickerRole, "ticker"},
        {ChainIdRole, "chainId"},
        {DecimalPlacesRole, "decimalPlaces"},
        {ExplorerUrlRole, "explorerUrl"},
        {ExplorerApiKeyRole, "explorerApiKey"},
        {BaseTypeRole, "baseType"},
        {TypeRole, "type"},
        {IsInternalRole, "isInternal"},
        {IsCustomizedRole, "isCustomized"},
    };
    // A QML singleton that the engine must never delete.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);

    // Networks come before tokens, because this read registers the user networks, gives them their
    // types for this run and adds their coins to the currency model.
    readNetworks();
    readNetworkTokens();

    // Queued, so the answer to a check reaches listeners through this object's event loop,
    // whichever thread the library emits from.
    if (m_lib != nullptr)
        connect(m_lib, &TSLib::providerInfoChecked, this, &TSCustomNetworks::networkInfoChecked,
                Qt::QueuedConnection);
    if (m_currencies != nullptr) {
        m_currencyConnections = {
            connect(m_currencies, &QAbstractItemModel::rowsInserted, this, &TSCustomNetworks::onCurrenciesInserted),
            // Direct, so that the rows about to go can still be read.
            connect(m_currencies, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    &TSCustomNetworks::onCurrenciesToBeRemoved, Qt::DirectConnection),
            connect(m_currencies, &QAbstractItemModel::dataChanged, this,
                    &TSCustomNetworks::onCurrenciesDataChanged),
        };
        // Currencies already shown when the model is made have announced
        // their rows before anyone listened.
        if (m_currencies->rowCount() > 0)
            onCurrenciesInserted(QModelIndex(), 0, m_currencies->rowCount() - 1);
    }
}

// The connections are cut here, while the members still exist; QObject's own disconnecting would
// come only after they have been destroyed.
TSCustomNetworks::~TSCustomNetworks()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_currencyConnections))
        disconnect(connection);
}

int TSCustomNetworks::rowCount(const QModelIndex& parent) const
{
    // The model is a flat list, so a row has no children.
    if (parent.isValid())
        return 0;
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_rows.size());
}

QVariant TSCustomNetworks::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    QMutexLocker lock(&m_mutex);
    // The range is tested under the lock, since an index made earlier may point past the end after
    // a removal.
    if (index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const CustomNetworkInfoS& row = m_rows.at(index.row());
    switch (role) {
    case NameRole: return row.name;
    case RpcUrlRole: return row.rpcUrl;
    case TickerRole: return row.ticker;
    case ChainIdRole: return row.chainId;
    case DecimalPlacesRole: return row.decimalPlaces;
    case ExplorerUrlRole: return row.explorerUrl;
    case ExplorerApiKeyRole: return row.explorerApiKey;
    // Both types leave as unsigned 32-bit numbers, so a type of -1 reads as 4294967295.
    case BaseTypeRole: return static_cast<quint32>(row.baseType);
    case TypeRole: return static_cast<quint32>(row.type);
    case IsInternalRole: return row.isInternal;
    case IsCustomizedRole: return isCustomized(row);
    default: return {};
    }
}

QList<int> TSCustomNetworks::numRoles() const { return {ChainIdRole}; }

// Derived from the endpoints on each call and never stored. One filled endpoint is enough; a
// changed name or ticker does not count.
bool TSCustomNetworks::isCustomized(const CustomNetworkInfoS& network)
{
    return !network.rpcUrl.isEmpty() || !network.explorerUrl.isEmpty() || !network.explorerApiKey.isEmpty();
}

// Registers a user network and returns the result of the last step, adding its coin to the
// currency model. The library must accept the network first, because it supplies the type the row,
// the signal and the coin are all known by.
TSInfo::ErrorCodeE TSCustomNetworks::addNetwork(TSInfo::WalletTypeE parentType, QString name, QString rpcUrl,
                                                QString ticker, qlonglong chainId, QString explorerUrl,
                                                QString explorerApiKey, int decimalPlaces)
{
    // The chain id must be free among all rows, whatever their parent type.
    if (findDetails(ChainIdRole, chainId) != -1)
        return TSInfo::EC_FILE_ALREADY_EXISTS;
    // Asks the currency model as well, which can know an EVM chain id that no row carries.
    if (IsEvm(parentType) && m_currencies != nullptr && m_currencies->typeFromEthChainId(chainId) != kNoType)
        return TSInfo::EC_FILE_ALREADY_EXISTS;

    TSInfo::WalletTypeE added = kNoType;
    if (m_lib->AddProvider(parentType, ticker, chainId, name, name, explorerUrl, explorerApiKey, rpcUrl, &added)
        != TSInfo::EC_NO_ERROR)
        return TSInfo::EC_UNKNOWN;

    // The final false marks a user network: it is stored under the user mark instead of its type,
    // and its row disappears on removal.
    const CustomNetworkInfoS network{parentType,  added,       name,           rpcUrl, ticker, chainId,
                                     decimalPlaces, explorerUrl, explorerApiKey, false};
    {
        QMutexLocker lock(&m_mutex);
        const int row = static_cast<int>(m_rows.size());
        beginInsertRows(QModelIndex(), row, row);
        m_rows.append(network);
        writeNetwork(network);
        endInsertRows();
    }
    // Sent after the lock is released, with the row already in place, so a listener can look the
    // new type up.
    emit networkAdded(added);
    return addNetworkCurrency(added, network, QDateTime());
}

// Drops the network from the library and registers it again with the new values, for the library
// is not asked to edit in place. A user network's coin and tokens are taken out and put back
// around this; a built-in network only has its endpoints set. The row and the stored entry change
// last, once the library has accepted, so a refusal leaves both as they were.
TSInfo::ErrorCodeE TSCustomNetworks::changeNetwork(TSInfo::WalletTypeE type, TSInfo::WalletTypeE parentType,
                                                   QString name, QString rpcUrl, QString ticker, qlonglong chainId,
                                                   QString explorerUrl, QString explorerApiKey, int decimalPlaces)
{
    const int r = findDetails(TypeRole, static_cast<qlonglong>(type));
    if (r == -1)
        return TSInfo::EC_RECORD_NOT_FOUND;
    if (IsEvm(type)) {
        const int sameChain = findDetails(ChainIdRole, chainId);
        // Finding the network itself is no conflict: an edit that keeps the chain id must pass.
        if (sameChain != -1 && sameChain != r)
            return TSInfo::EC_FILE_ALREADY_EXISTS;
    }

    // Read now because a user network's currency is removed below, and its time of last use would
    // go with it.
    QDateTime lastUsed;
    if (m_currencies != nullptr) {
        const int currency = m_currencies->findCurrency(type);
        if (currency >= 0)
            lastUsed = currencyData(currency, TSCurrencies::LastUsedRole).toDateTime();
    }

    CustomNetworkInfoS copy;
    {
        QMutexLocker lock(&m_mutex);
        copy = m_rows.at(r);
    }
    // Holds the old values to the end: they are needed to restore the network after a refusal and
    // to find the old settings key.
    const CustomNetworkInfoS before = copy;

    // The network's tokens and choices come back under the type the library
    // hands back.
    QList<TSCurrencies::keptCurrencyS> kept;
    // Must run before removeNetworkCurrency, while the currency model still has the tokens to hand
    // over.
    if (!copy.isInternal && m_currencies != nullptr)
        kept = m_currencies->keptNetworkCurrencies(type);
    if (!copy.isInternal) {
        const TSInfo::ErrorCodeE removed = removeNetworkCurrency(type);
        if (removed != TSInfo::EC_NO_ERROR)
            return removed;
    }
    const TSInfo::ErrorCodeE forgotten = m_lib->RemoveProvider(type);
    if (forgotten != TSInfo::EC_NO_ERROR)
        return forgotten;

    // A user network the library refuses in its new form has been forgotten
    // by the library, and its currency and tokens by the currency model: all
    // of it comes back as it was. The library may hand back another type,
    // which the row then takes, as after an edit it accepts.
    const auto restoreUserNetwork = [&] {
        // The restored type starts as none and is filled by the library, which may choose a
        // different one from before.
        TSInfo::WalletTypeE restored = kNoType;
        if (m_lib->AddProvider(before.baseType, before.ticker, before.chainId, before.name, before.name,
                               before.explorerUrl, before.explorerApiKey, before.rpcUrl, &restored)
            != TSInfo::EC_NO_ERROR) {
            emit m_lib->logIt(TSInfo::DL_Warning,
                              QStringLiteral("Custom network with chain id %1 could not be registered again")
                                  .arg(before.chainId));
            return;
        }
        // The coin goes in before its tokens, as in the successful path, and with its former time
        // of last use.
        addNetworkCurrency(restored, before, lastUsed);
        if (m_currencies != nullptr)
            m_currencies->restoreNetworkCurrencies(restored, kept);
        if (restored == type)
            return;
        {
            QMutexLocker lock(&m_mutex);
            const int row = findDetails(TypeRole, static_cast<qlonglong>(type));
            if (row != -1) {
                m_rows[row].type = restored;
                emit dataChanged(index(row, 0), index(row, 0), {TypeRole});
            }
        }
        // Both signals are sent without the lock. Whoever follows networks by type drops the old
        // one first and then takes up the new one.
        emit networkRemoved(type);
        emit networkAdded(restored);
    };

    TSInfo::WalletTypeE newType = type;
    // Carries the new values under the old type. That type is right for a built-in network, which
    // keeps it; a user network gets the library's new type below.
    CustomNetworkInfoS wanted{parentType, type, name, rpcUrl, ticker, chainId, decimalPlaces, explorerUrl,
                              explorerApiKey, copy.isInternal};
    if (copy.isInternal) {
        if (setBuiltInEndpoints(wanted) != TSInfo::EC_NO_ERROR) {
            // The library went back to the default service when the old
            // endpoints were dropped; the row and the stored entry still
            // hold the user's, and so does the library again.
            if (isCustomized(before))
                setBuiltInEndpoints(before);
            return TSInfo::EC_UNKNOWN;
        }
    } else {
        if (m_lib->AddProvider(parentType, ticker, chainId, name, name, explorerUrl, explorerApiKey, rpcUrl, &newType)
            != TSInfo::EC_NO_ERROR) {
            restoreUserNetwork();
            return TSInfo::EC_UNKNOWN;
        }
        wanted.type = newType;
        const TSInfo::ErrorCodeE created = addNetworkCurrency(newType, wanted, lastUsed);
        if (created != TSInfo::EC_NO_ERROR)
            return created;
        // The tokens are attached to the type just handed out, which need not be the one they were
        // kept under.
        if (m_currencies != nullptr)
            m_currencies->restoreNetworkCurrencies(newType, kept);
    }

    QList<int> roles;
    {
        QMutexLocker lock(&m_mutex);
        // Works on the local copy, not on the row, and notes the role of each field that differs.
        // If only the ticker changes, the list ends as TickerRole, and IsCustomizedRole joins it
        // below.
        const auto take = [&](auto& field, const auto& value, int role) {
            if (field != value) {
                field = value;
                roles.append(role);
            }
        };
        take(copy.baseType, parentType, BaseTypeRole);
        take(copy.name, name, NameRole);
        take(copy.rpcUrl, rpcUrl, RpcUrlRole);
        take(copy.ticker, ticker, TickerRole);
        take(copy.chainId, static_cast<qint64>(chainId), ChainIdRole);
        take(copy.decimalPlaces, decimalPlaces, DecimalPlacesRole);
        take(copy.explorerUrl, explorerUrl, ExplorerUrlRole);
        take(copy.explorerApiKey, explorerApiKey, ExplorerApiKeyRole);
        // The library gives a re-registered network the smallest free type,
        // which need not be its old one: the row, and whoever follows it by
        // type, go on under the type the library now knows it by.
        take(copy.type, newType, TypeRole);
    }

    // Uses the old values, because the key is made of parent and chain id: after a change from
    // chain 5 to chain 6 the entry for 5 would otherwise stay and come back as a second network at
    // the next start. It must precede the write below, which uses the same key when neither has
    // changed.
    removeStoredNetwork(before);
    {
        QMutexLocker lock(&m_mutex);
        // Found again: the rows may have moved while the library was asked.
        const int row = findDetails(TypeRole, static_cast<qlonglong>(type));
        if (row != -1) {
            m_rows[row] = copy;
            writeNetwork(copy);
            // Added whatever changed, as this role is computed from the endpoints. It also keeps
            // the list from being empty, which Qt views take to mean that every role changed.
            roles.append(IsCustomizedRole);
            emit dataChanged(index(row, 0), index(row, 0), roles);
        }
    }
    if (newType != type) {
        emit networkRemoved(type);
        emit networkAdded(newType);
    }
    return TSInfo::EC_NO_ERROR;
}

// Removal means two things. A user network loses its row, its stored entry and its currency; a
// built-in one stays listed and only loses the endpoints the user gave it.
TSInfo::ErrorCodeE TSCustomNetworks::removeNetwork(TSInfo::WalletTypeE type)
{
    const int r = findDetails(TypeRole, static_cast<qlonglong>(type));
    if (r == -1)
        return TSInfo::EC_RECORD_NOT_FOUND;
    const TSInfo::ErrorCodeE status = m_lib->RemoveProvider(type);
    if (status != TSInfo::EC_NO_ERROR)
        return status;

    QMutexLocker lock(&m_mutex);
    // Searched again, since the lock was not held during the library call and the row number may
    // have moved. A row that has gone by then counts as removed.
    const int row = findDetails(TypeRole, static_cast<qlonglong>(type));
    if (row == -1)
        return TSInfo::EC_NO_ERROR;
    // Must come before the row is cleared or taken out, because the settings key is built from the
    // row.
    removeStoredNetwork(m_rows.at(row));
    if (m_rows.at(row).isInternal) {
        CustomNetworkInfoS& network = m_rows[row];
        network.rpcUrl.clear();
        network.explorerUrl.clear();
        network.explorerApiKey.clear();
        emit dataChanged(index(row, 0), index(row, 0), {RpcUrlRole, ExplorerUrlRole, ExplorerApiKeyRole});
        return TSInfo::EC_NO_ERROR;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    // Released by hand so that neither the listeners nor the currency model, whose own signals
    // lead back into this class, run under the lock.
    lock.unlock();
    emit networkRemoved(type);
    return removeNetworkCurrency(type);
}

// The answer always arrives through networkInfoChecked. For the families listed it comes later
// from the library; for the others there is nothing to ask, and success is signalled at once,
// before this method returns.
void TSCustomNetworks::checkNetworkInfo(TSInfo::BaseTypeE baseType, qlonglong chainId, QString rpcUrl,
                                        QString explorerUrl, QString apiKey)
{
    switch (baseType) {
    case TSInfo::BT_ripple:
    case TSInfo::BT_solana:
    case TSInfo::BT_ethereum:
    case TSInfo::BT_ethereumCustom:
        m_lib->CheckProviderInfo(baseType, rpcUrl, explorerUrl, apiKey, chainId);
        return;
    default:
        emit networkInfoChecked(TSInfo::EC_NO_ERROR, rpcUrl, explorerUrl, apiKey, chainId);
    }
}

bool TSCustomNetworks::isCustomizedNetwork(TSInfo::WalletTypeE type) const
{
    QMutexLocker lock(&m_mutex);
    // The type is first mapped to its parent, so asking about a token answers for the network it
    // runs on.
    const int row = findDetails(TypeRole, static_cast<qlonglong>(ParentOf(type)));
    return row != -1 && isCustomized(m_rows.at(row));
}

// Returns the first matching row or -1, and searches by chain id or type only. The number is valid
// only as long as the rows stay put, so callers that release the lock in between search again.
int TSCustomNetworks::findDetails(TSCustomNetworksRoles role, const QVariant& value) const
{
    QMutexLocker lock(&m_mutex);
    if (role != ChainIdRole && role != TypeRole)
        return -1;
    const qint64 wanted = value.toLongLong();
    for (int row = 0; row < m_rows.size(); ++row) {
        const CustomNetworkInfoS& network = m_rows.at(row);
        // Types are compared as 32-bit values, so -1 and 4294967295 are the same type even though
        // the 64-bit numbers differ.
        if (role == ChainIdRole ? network.chainId == wanted
                                : static_cast<quint32>(network.type) == static_cast<quint32>(wanted))
            return row;
    }
    return -1;
}

// The key has the form group, parent name, chain id, joined by dots, and so ends in ".137" for
// chain 137. Name, ticker and endpoints are not part of it, so editing them overwrites the same
// entry.
QString TSCustomNetworks::settingsKey(const CustomNetworkInfoS& network) const
{
    return kGroup + QLatin1Char('.') + expandedTypeFromCustomType({network.baseType, TSInfo::CCT_None, QString()})
           + QLatin1Char('.') + QString::number(network.chainId);
}

namespace {

// The type a stored network is kept under: a built-in one's own, the mark of
// a user network for the others (the library gives it a type at each start).
QString StoredType(const TSCustomNetworks::CustomNetworkInfoS& network)
{
    // A user network is always written as "4294967295", never under its current type, which would
    // mean nothing after a restart.
    return network.isInternal ? QString::number(static_cast<quint32>(network.type))
                              : QString::number(kUserNetworkType);
}

}  // namespace

// Seven fields in a fixed order, read back by position in customNetworksImport; a new field can
// only go at the end. The texts are escaped so that a separator inside a name does not split it.
QString TSCustomNetworks::storedValue(const CustomNetworkInfoS& network) const
{
    return joinSettingsFields({escapeSettingsText(network.name), escapeSettingsText(network.rpcUrl),
                               escapeSettingsText(network.ticker), escapeSettingsText(network.explorerUrl),
                               escapeSettingsText(network.explorerApiKey),
                               QString::number(network.decimalPlaces), StoredType(network)});
}

// Overwrites the entry of the same parent and chain id. An entry under an earlier key is left
// alone, so a caller that changes either part removes the old one itself.
bool TSCustomNetworks::writeNetwork(const CustomNetworkInfoS& network)
{
    const QString parentName = expandedTypeFromCustomType({network.baseType, TSInfo::CCT_None, QString()});
    // The URLs as they were given, each a word of its own, so that the log's
    // redaction reads them as URLs (the stored form escapes their slashes);
    // the explorer's API key is not written at all.
    if (m_lib != nullptr)
        emit m_lib->logIt(TSInfo::DL_Verbose,
                          QStringLiteral("Custom network %1 stored: \"%2\", chain %3, ticker %4, %5 decimals, RPC %6 , "
                                         "explorer %7 , type %8")
                              .arg(parentName, network.name, QString::number(network.chainId), network.ticker,
                                   QString::number(network.decimalPlaces), network.rpcUrl, network.explorerUrl,
                                   StoredType(network)));
    return m_settings->writeSetting(settingsKey(network), storedValue(network));
}

void TSCustomNetworks::removeStoredNetwork(const CustomNetworkInfoS& network)
{
    const QString parentName = expandedTypeFromCustomType({network.baseType, TSInfo::CCT_None, QString()});
    // The chain id is a plain number, so the parent name is the only part that could make the key
    // reach beyond one entry.
    if (IsOneKeyPart(parentName))
        m_settings->removeSetting(settingsKey(network));
}

// Hands the explorer and the RPC service over as two descriptions. Only the explorer's carries a
// key and the chain id.
TSInfo::ErrorCodeE TSCustomNetworks::setBuiltInEndpoints(const CustomNetworkInfoS& network)
{
    return m_lib->SetWebServiceInfo(
        network.type, TSInfo::WS_err_webServiceType,
        {network.explorerUrl, network.name, network.explorerApiKey, QString::number(network.chainId)},
        {network.rpcUrl, network.name, QString()});
}

// Gives the stored entries as they are, still escaped, under names such as parent name, dot, 137.
// This is the form customNetworksImport takes, so the result serves both the start-up read and an
// export.
QJsonObject TSCustomNetworks::customNetworksData()
{
    QJsonObject result;
    const QStringList groups = m_settings->enumerateKeys(kGroup, true);
    for (const QString& group : groups) {
        // A group this version does not know is left in the store untouched.
        if (!IsOneKeyPart(group) || typeWithAddressFromExpandedName(group).type == kNoType)
            continue;
        const QString prefix = kGroup + QLatin1Char('.') + group;
        for (const QString& key : m_settings->enumerateKeys(prefix, false))
            result.insert(group + QLatin1Char('.') + key,
                          m_settings->readSetting(prefix + QLatin1Char('.') + key).toString());
    }
    return result;
}

// Nothing is saved, as the values have just come from the store.
void TSCustomNetworks::readNetworks() { customNetworksImport(customNetworksData(), false); }

// Adds or updates networks from stored or imported entries. An entry that cannot be read or that
// the library refuses is passed over, and the others go on. With save set, newly added networks
// are written to the store; known ones go through changeNetwork, which writes by itself.
void TSCustomNetworks::customNetworksImport(const QJsonObject& json, bool save)
{
    // The rows and their notifications belong to the model's thread; the
    // device-data import calls from the thread pool.
    if (QThread::currentThread() != thread()) {
        // The call blocks until the model's thread is done, which is why json may be captured by
        // reference.
        QMetaObject::invokeMethod(
            this, [this, &json, save] { customNetworksImport(json, save); }, Qt::BlockingQueuedConnection);
        return;
    }

    QList<CustomNetworkInfoS> added;
    for (auto member = json.constBegin(); member != json.constEnd(); ++member) {
        if (!member.value().isString())
            continue;
        // Empty parts are kept so that a name with a doubled dot gives three parts and is refused,
        // instead of passing as two.
        const QStringList nameParts = member.key().split(QLatin1Char('.'), Qt::KeepEmptyParts);
        if (nameParts.size() != 2)
            continue;
        const TSInfo::WalletTypeE parsed = typeWithAddressFromExpandedName(nameParts.at(0)).type;
        if (parsed == kNoType)
            continue;

        CustomNetworkInfoS network;
        network.baseType = ParentOf(parsed);
        network.chainId = nameParts.at(1).toLongLong();  // 0 when not a number
        const QStringList fields = splitSettingsFields(member.value().toString());
        // A short entry is accepted: a text field that is missing reads as empty.
        const auto text = [&](int i) { return i < fields.size() ? unescapeSettingsText(fields.at(i)) : QString(); };
        network.name = text(0);
        network.rpcUrl = text(1);
        network.ticker = text(2);
        network.explorerUrl = text(3);
        network.explorerApiKey = text(4);
        if (fields.size() > 5)
            network.decimalPlaces = fields.at(5).toInt();  // 0 when not a number or out of range
        if (fields.size() > 6) {
            bool ok = false;
            const quint64 type = fields.at(6).toULongLong(&ok);
            // The stored user mark 4294967295 passes through unchanged, and the next test
            // recognises it. Text that is not a number gives type 0, which counts as built-in.
            network.type = static_cast<TSInfo::WalletTypeE>(ok ? static_cast<quint32>(type) : 0u);
        }
        network.isInternal = static_cast<quint32>(network.type) != kUserNetworkType;

        // A user network has no lasting type, so its chain id is what identifies it; a built-in
        // one is found by its own type.
        const int row = network.isInternal ? findDetails(TypeRole, static_cast<qlonglong>(network.type))
                                           : findDetails(ChainIdRole, network.chainId);
        if (row != -1) {
            TSInfo::WalletTypeE rowType = kNoType;
            {
                QMutexLocker lock(&m_mutex);
                rowType = m_rows.at(row).type;
            }
            // Called with the lock released, since changeNetwork goes to the library and the
            // currency model.
            changeNetwork(rowType, network.baseType, network.name, network.rpcUrl, network.ticker, network.chainId,
                          network.explorerUrl, network.explorerApiKey, network.decimalPlaces);
            continue;
        }

        if (network.isInternal) {
            if (setBuiltInEndpoints(network) != TSInfo::EC_NO_ERROR)
                continue;
        } else {
            TSInfo::WalletTypeE type = kNoType;
            if (m_lib->AddProvider(network.baseType, network.ticker, network.chainId, network.name, network.name,
                                   network.explorerUrl, network.explorerApiKey, network.rpcUrl, &type)
                != TSInfo::EC_NO_ERROR)
                continue;
            // Replaces the stored mark with the type for this run, before the row, the currency
            // and later lookups use it.
            network.type = type;
        }
        added.append(network);
        if (save)
            writeNetwork(network);
        if (!network.isInternal)
            addNetworkCurrency(network.type, network, QDateTime());
    }

    // Without additions the range below would end before it begins, which beginInsertRows does not
    // accept.
    if (added.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    const int count = static_cast<int>(m_rows.size());
    // All new rows are announced as one block: 3 networks added to 4 rows become rows 4 to 6.
    beginInsertRows(QModelIndex(), count, count + static_cast<int>(added.size()) - 1);
    m_rows.append(added);
    endInsertRows();
}

// Needs a currency model; callers check for that first.
QVariant TSCustomNetworks::currencyData(int row, int role) const
{
    return m_currencies->data(m_currencies->index(row, 0), role);
}

// Makes or refreshes the built-in row for each network coin among the new currencies. Tokens are
// skipped through HasParentRole, and so are families without configurable endpoints.
// BT_ethereumCustom is not in the list, so a coin of that family is not turned into a built-in
// row.
void TSCustomNetworks::onCurrenciesInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid() || m_currencies == nullptr)
        return;
    QList<CustomNetworkInfoS> fresh;
    QMutexLocker lock(&m_mutex);
    for (int currency = first; currency <= last; ++currency) {
        const auto type =
            static_cast<TSInfo::WalletTypeE>(currencyData(currency, TSCurrencies::TypeRole).toUInt());
        const TSInfo::BaseTypeE base = BaseOf(type);
        if (currencyData(currency, TSCurrencies::HasParentRole).toBool()
            || (base != TSInfo::BT_tron && base != TSInfo::BT_solana && base != TSInfo::BT_ethereum
                && base != TSInfo::BT_ripple))
            continue;
        const int row = findDetails(TypeRole, static_cast<qlonglong>(type));
        // An existing row is brought up to date without an announcement; its
        // endpoints stay.
        CustomNetworkInfoS scratch;
        // Refers either to the row itself, changed in place, or to the scratch entry. New entries
        // wait in a separate list, so the rows do not move while the loop runs.
        CustomNetworkInfoS& network = row != -1 ? m_rows[row] : scratch;
        network.type = type;
        network.baseType = ParentOf(type);
        network.chainId = m_currencies->chainId(type);
        network.name = currencyData(currency, TSCurrencies::NameRole).toString();
        network.ticker = currencyData(currency, TSCurrencies::ShortNameRole).toString();
        network.decimalPlaces = DecimalPlaces(currencyData(currency, TSCurrencies::DecimalPlacesRole));
        network.isInternal = true;
        if (row == -1)
            fresh.append(scratch);
    }
    if (fresh.isEmpty())
        return;
    const int count = static_cast<int>(m_rows.size());
    beginInsertRows(QModelIndex(), count, count + static_cast<int>(fresh.size()) - 1);
    m_rows.append(fresh);
    endInsertRows();
}

// Takes out the built-in rows whose currencies are about to go. User rows are left alone, because
// changeNetwork removes and re-adds their currency while the row has to stay.
void TSCustomNetworks::onCurrenciesToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid() || m_currencies == nullptr)
        return;
    QMutexLocker lock(&m_mutex);
    QList<int> going;
    for (int currency = first; currency <= last; ++currency) {
        const auto type = currencyData(currency, TSCurrencies::TypeRole).toUInt();
        for (int row = 0; row < m_rows.size(); ++row)
            if (m_rows.at(row).isInternal && static_cast<quint32>(m_rows.at(row).type) == type
                && !going.contains(row))
                going.append(row);
    }
    // Highest row first, so that a removal does not shift the ones still to come: with rows 2 and
    // 5, removing 2 first would move row 5 to 4.
    std::sort(going.begin(), going.end(), std::greater<int>());
    for (const int row : std::as_const(going)) {
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }
}

void TSCustomNetworks::onCurrenciesDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                               const QList<int>& roles)
{
    // An empty role list means in Qt that anything may have changed, so it is handled like a
    // change of the network id.
    if (m_currencies == nullptr || !topLeft.isValid() || !bottomRight.isValid()
        || (!roles.isEmpty() && !roles.contains(TSCurrencies::NetworkIdRole)))
        return;
    QMutexLocker lock(&m_mutex);
    for (int currency = topLeft.row(); currency <= bottomRight.row(); ++currency) {
        const auto type =
            static_cast<TSInfo::WalletTypeE>(currencyData(currency, TSCurrencies::TypeRole).toUInt());
        // Only the network coins of the built-in EVM family take their chain id from the currency
        // model here; tokens share their network's row.
        if (currencyData(currency, TSCurrencies::HasParentRole).toBool() || BaseOf(type) != TSInfo::BT_ethereum)
            continue;
        const int row = findDetails(TypeRole, static_cast<qlonglong>(type));
        if (row == -1)
            continue;
        m_rows[row].chainId = m_currencies->chainId(type);
        emit dataChanged(index(row, 0), index(row, 0), {ChainIdRole});
    }
}

// --- Currency entries of user networks ---
// A user network's own coin is a custom currency of the currency model, which
// also keeps the tokens stored for each network.

TSInfo::ErrorCodeE TSCustomNetworks::addNetworkCurrency(TSInfo::WalletTypeE type, const CustomNetworkInfoS& network,
                                                        const QDateTime& lastUsed)
{
    // Without a currency model there is nothing to add, and the network itself still counts as set
    // up.
    if (m_currencies == nullptr)
        return TSInfo::EC_NO_ERROR;
    // The chain id goes along in decimal as the currency's network id. An invalid lastUsed stands
    // for a coin not used yet, as with a newly added network.
    return m_currencies->addCustomCurrencyInt(type, TSInfo::CCT_None, network.name, network.ticker, QString(),
                                              network.decimalPlaces, true, QString::number(network.chainId),
                                              lastUsed, false);
}

TSInfo::ErrorCodeE TSCustomNetworks::removeNetworkCurrency(TSInfo::WalletTypeE type)
{
    if (m_currencies == nullptr)
        return TSInfo::EC_NO_ERROR;
    return m_currencies->removeCustomCurrencyInt(type, true);
}

// The currency model reads its own stored tokens; this only sets the moment, after the user
// networks have been registered.
void TSCustomNetworks::readNetworkTokens()
{
    if (m_currencies != nullptr)
        m_currencies->readCustomCurrencies();
}
