// The chains, methods and events this wallet supports; the site's
// namespaces read into records for the user, and the settlement's
// namespaces written from the records the user returns. The chain table
// follows the currency model's EVM networks, custom ones included.

#include "app/walletconnect/WalletConnect2.h"

#include <QJsonArray>
#include <QJsonObject>

#include "app/models/TSCurrencies.h"
#include "app/models/TSWallets.h"
#include "shared/tools/TSTools.h"

namespace {

// Keeps one table, chainTypes, that maps a chain id to a wallet type, and uses it in both
// directions. A proposal goes through parseNamespaces, which turns chain ids into types and
// filters methods and events. The user's chosen addresses come back through addToNamespaces, which
// turns types into chain ids again. The fixed chains come from fillTables, while the eip155
// entries come and go with the currency model's rows through the three onCurrencies slots. A type
// should therefore stand under one chain id at a time, or the reverse lookup becomes ambiguous.
walletTypeE raw(TSInfo::WalletTypeE type)
{
    return static_cast<walletTypeE>(static_cast<uint32_t>(type));
}

// Compares base types, so a network the user added counts as EVM just as a built-in one does.
bool isEvm(TSInfo::WalletTypeE type)
{
    const auto base = static_cast<uint32_t>(TSTools::BaseType(raw(type)));
    return base == static_cast<uint32_t>(TSInfo::BT_ethereum) || base == static_cast<uint32_t>(TSInfo::BT_ethereumCustom);
}

// Reduces a namespace key to the part the method and event tables are keyed by: "eip155:1" gives
// "eip155", and a key without a colon is returned whole.
QString namespaceName(const QString& key)
{
    const qsizetype colon = key.indexOf(QLatin1Char(':'));
    return colon < 0 ? key : key.left(colon);
}

}  // namespace

void WalletConnect2::fillTables()
{
    // The assignment replaces the whole table, including eip155 entries the currency slots have
    // added, so it has to come before those rows are reported. No EVM chain is listed here because
    // their ids are read from the model.
    chainTypes = {
        {QStringLiteral("bip122:000000000019d6689c085ae165831e93"), TSInfo::WT_bitCoin},
        {QStringLiteral("bip122:00000ffd590b1485b3caadc19b22e637"), TSInfo::WT_dash},
        {QStringLiteral("bip122:1a91e3dace36e2be3bf030a65679fe82"), TSInfo::WT_dogeCoin},
        {QStringLiteral("bip122:00000ac5927c594d49cc0bdb81759d0d"), TSInfo::WT_groestlCoin},
        {QStringLiteral("bip122:12a765e31ffd4059bada1e25190f6e98"), TSInfo::WT_liteCoin},
        {QStringLiteral("tron:0x2b6653dc"), TSInfo::WT_tron},
        {QStringLiteral("solana:5eykt4UsFv8P8NJdTREpY1vzqKqZKvdp"), TSInfo::WT_solana},
        {QStringLiteral("polkadot:91b171bb158e2d3848fa23a9f1c25182"), TSInfo::WT_polkadot},
        {QStringLiteral("polkadot:b0a8d493285c2df73290dfb7e61f870f"), TSInfo::WT_kusama},
        {QStringLiteral("eosio:aca376f206b8fc25a6ed44dbdc66547c36c6c33e3a119ffbeaef943642f0e906"), TSInfo::WT_eos},
    };
    supportedMethods = {
        {QStringLiteral("eip155"),
         {QStringLiteral("eth_sendTransaction"), QStringLiteral("eth_signTransaction"), QStringLiteral("eth_sign"),
          QStringLiteral("personal_sign"), QStringLiteral("eth_signTypedData"), QStringLiteral("eth_signTypedData_v4"),
          QStringLiteral("eth_sendRawTransaction")}},
        {QStringLiteral("solana"), {QStringLiteral("solana_signTransaction"), QStringLiteral("solana_signMessage")}},
        {QStringLiteral("polkadot"),
         {QStringLiteral("polkadot_signTransaction"), QStringLiteral("polkadot_signMessage")}},
        {QStringLiteral("stellar"), {QStringLiteral("stellar_signAndSubmitXDR"), QStringLiteral("stellar_signXDR")}},
        {QStringLiteral("xrpl"), {QStringLiteral("xrpl_signTransaction")}},
        {QStringLiteral("tron"), {QStringLiteral("tron_signTransaction"), QStringLiteral("tron_signMessage")}},
    };
    // A namespace without a row here supports no event, so a required "solana" namespace that
    // lists one is refused with 5102.
    supportedEvents = {
        {QStringLiteral("eip155"),
         {QStringLiteral("chainChanged"), QStringLiteral("accountsChanged"), QStringLiteral("connect"),
          QStringLiteral("disconnect")}},
    };
}

// Returns the wallet type as an int, or -1 when the chain is malformed, not in the table, or of a
// currency the model does not list. A result of 0 or more also proves that currencies is not null,
// which parseNamespaces and servesType rely on.
int WalletConnect2::typeFromChain(const QString& chain) const
{
    if (!chain.contains(QLatin1Char(':')))
        return -1;
    const auto found = chainTypes.constFind(chain);
    if (found == chainTypes.cend())
        return -1;
    if (currencies == nullptr || currencies->findCurrency(*found) < 0)
        return -1;
    return int(*found);
}

bool WalletConnect2::isMethodSupported(const QString& method, const QString& key) const
{
    return supportedMethods.value(namespaceName(key)).contains(method);
}

bool WalletConnect2::isEventSupported(const QString& event, const QString& key) const
{
    return supportedEvents.value(namespaceName(key)).contains(event);
}

// Returns 0, or the code to refuse the proposal with: 1005, 1001 and 1002 for malformed input,
// 5100 for a chain, 5101 for a method, 5102 for an event. With optional set, unknown chains,
// methods and events are left out instead of refused, but malformed input still fails the whole
// set.
int WalletConnect2::parseNamespaces(const QJsonObject& object, NameSpaces& set, bool optional)
{
    NameSpaces built;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString key = it.key();
        if (!it.value().isObject())
            return 1005;
        const QJsonObject value = it.value().toObject();
        nameSpaceInfoS record;
        const auto addChain = [&](const QString& chain) {
            const int type = typeFromChain(chain);
            // The address list starts empty and stands for "no wallet chosen yet"; addToNamespaces
            // skips a type whose list is still empty.
            if (type >= 0)
                record.wallets.insert(TSInfo::WalletTypeE(type), {});
            // What the session will leave out is named on the proposal's
            // screen; a required chain not served refuses the proposal.
            if (optional && !record.unservedChains.contains(chain) &&
                (type < 0 || !servesType(TSInfo::WalletTypeE(type))))
                record.unservedChains.append(chain);
            if (type >= 0 || optional)
                return true;
            // A chain of a currency the wallet knows but does not list (no
            // wallet of it on the device) is no unknown currency: the user
            // reads which one the wallet holds none of.
            const auto known = chainTypes.constFind(chain);
            const QString name = known == chainTypes.cend() || currencies == nullptr
                                     ? QString()
                                     : currencies->currencyName(QVariant::fromValue(int(*known)));
            if (name.isEmpty())
                emit sessionError(tr("Connection request contains an unknown currency"));
            else
                emit sessionError(tr("No wallets for required currency %1").arg(name));
            return false;
        };
        // A key such as "eip155:1" is itself a chain and may come without a "chains" array. A
        // plain "eip155" takes its chains from that array alone.
        if (key.contains(QLatin1Char(':')) && !addChain(key))
            return 5100;
        if (value.value(QStringLiteral("chains")).isArray()) {
            for (const QJsonValue chain : value.value(QStringLiteral("chains")).toArray()) {
                if (!chain.isString())
                    return 1005;
                if (!addChain(chain.toString()))
                    return 5100;
            }
        }
        // Being listed in the model is not enough for a required chain: its currency must also be
        // enabled and have at least one address. The loop can use currencies unchecked, since a
        // wallet is recorded only after typeFromChain found the model present.
        if (!optional) {
            for (auto wallet = record.wallets.cbegin(); wallet != record.wallets.cend(); ++wallet) {
                const QString name = currencies->currencyName(QVariant::fromValue(int(wallet.key())));
                if (!currencies->isEnabled(wallet.key(), false)) {
                    emit sessionError(tr("Required currency %1 is not enabled").arg(name));
                    return 5100;
                }
                if (walletModel == nullptr || walletModel->AddressesOfType(wallet.key()).isEmpty()) {
                    emit sessionError(tr("No wallets for required currency %1").arg(name));
                    return 5100;
                }
            }
        }
        // Methods and events follow the same steps and differ only in these columns. The rows
        // point into this pass's record, so the table has to be built anew for each namespace.
        const struct {
            QLatin1StringView member;
            int formatCode;
            int unsupportedCode;
            QStringList* into;
            bool (WalletConnect2::*supported)(const QString&, const QString&) const;
        } lists[] = {
            {QLatin1StringView("methods"), 1001, 5101, &record.methods, &WalletConnect2::isMethodSupported},
            {QLatin1StringView("events"), 1002, 5102, &record.events, &WalletConnect2::isEventSupported},
        };
        for (const auto& list : lists) {
            const QJsonValue entries = value.value(list.member);
            if (!entries.isArray())
                continue;
            for (const QJsonValue entry : entries.toArray()) {
                if (!entry.isString())
                    return list.formatCode;
                // For "eip155" entries "personal_sign" and "foo_bar", an optional namespace keeps
                // the first and drops the second, while a required one returns 5101.
                if ((this->*list.supported)(entry.toString(), key))
                    list.into->append(entry.toString());
                else if (!optional)
                    return list.unsupportedCode;
            }
        }
        built.insert(key, record);
    }
    // The caller's set is replaced only here, so a refusal on the way leaves it as it was.
    set = built;
    return 0;
}

// Needs currencies to be set. Callers pass types that typeFromChain has accepted, which guarantees
// it.
bool WalletConnect2::servesType(TSInfo::WalletTypeE type) const
{
    return currencies->isEnabled(type, false) && walletModel != nullptr && !walletModel->AddressesOfType(type).isEmpty();
}

// An empty set gives false, so a proposal with neither required nor optional chains is refused by
// wc_sessionPropose.
bool WalletConnect2::grantsAnyWallet(const NameSpaces& set) const
{
    for (const nameSpaceInfoS& record : set)
        for (auto wallet = record.wallets.cbegin(); wallet != record.wallets.cend(); ++wallet)
            if (servesType(wallet.key()))
                return true;
    return false;
}

// Merges into what namespaces already holds, so it can run for the required set and then the
// optional one. If both name "eip155", the second call adds its accounts, methods and events to
// the first's entry without duplicates. The keys "eip155" and "eip155:1" remain separate entries.
void WalletConnect2::addToNamespaces(const NameSpaces& set, QVariantMap& namespaces,
                                     QHash<TSInfo::WalletTypeE, QStringList>& confirmed) const
{
    const auto appendNew = [](QStringList& list, const QString& text) {
        if (!list.contains(text))
            list.append(text);
    };
    for (auto it = set.cbegin(); it != set.cend(); ++it) {
        const QVariantMap entry = namespaces.value(it.key()).toMap();
        QStringList accounts = entry.value(QStringLiteral("accounts")).toStringList();
        QStringList methods = entry.value(QStringLiteral("methods")).toStringList();
        QStringList events = entry.value(QStringLiteral("events")).toStringList();
        QHash<TSInfo::WalletTypeE, QStringList> granted;
        for (auto wallet = it->wallets.cbegin(); wallet != it->wallets.cend(); ++wallet) {
            // Reverse lookup by value: the chain id is not kept in the record, only the type is.
            const QString chain = chainTypes.key(wallet.key());
            if (chain.isEmpty() || wallet.value().isEmpty())
                continue;
            granted[wallet.key()].append(wallet.value());
            // An account is written as chain, colon, address. EVM addresses are expected without
            // their 0x, so address 52ab on chain 1 becomes "eip155:1:0x52ab"; other chains take
            // the address as it stands.
            const QString prefix = chain + (isEvm(wallet.key()) ? QStringLiteral(":0x") : QStringLiteral(":"));
            for (const QString& address : wallet.value())
                appendNew(accounts, prefix + address);
        }
        // A namespace without an account of the wallet is not settled: the
        // site would take the chain as served and every request of it would
        // be refused. Its chains were named on the proposal's screen as
        // left out.
        if (accounts.isEmpty())
            continue;
        for (auto wallet = granted.cbegin(); wallet != granted.cend(); ++wallet)
            confirmed[wallet.key()].append(wallet.value());
        for (const QString& method : it->methods)
            appendNew(methods, method);
        for (const QString& event : it->events)
            appendNew(events, event);
        // The lists above are copies, so the merged entry has to be written back whole.
        namespaces.insert(it.key(), QVariantMap{{QStringLiteral("accounts"), accounts},
                                                {QStringLiteral("events"), events},
                                                {QStringLiteral("methods"), methods}});
    }
}

// Enters a network's own row, for example id 137 as "eip155:137". Rows with a currency address are
// passed over, because they would overwrite the network's type under the same key.
void WalletConnect2::onCurrenciesInserted(const QModelIndex& parent, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = currencies->index(row, 0, parent);
        const auto type = TSInfo::WalletTypeE(index.data(TSCurrencies::TypeRole).toInt());
        if (!isEvm(type) || !index.data(TSCurrencies::CurrencyAddressRole).toString().isEmpty())
            continue;
        const QString network = index.data(TSCurrencies::NetworkIdRole).toString();
        if (!network.isEmpty())
            chainTypes.insert(QStringLiteral("eip155:") + network, type);
    }
}

// Has to run before the rows leave the model, since the network id is read from them. The filter
// matches the one used on insertion, so removing a row with a currency address does not take its
// network's chain away.
void WalletConnect2::onCurrenciesAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = currencies->index(row, 0, parent);
        const auto type = TSInfo::WalletTypeE(index.data(TSCurrencies::TypeRole).toInt());
        if (!isEvm(type) || !index.data(TSCurrencies::CurrencyAddressRole).toString().isEmpty())
            continue;
        chainTypes.remove(QStringLiteral("eip155:") + index.data(TSCurrencies::NetworkIdRole).toString());
    }
}

void WalletConnect2::onCurrenciesDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                             const QList<int>& walletRoles)
{
    // An empty role list is Qt's way of saying that any role may have changed, so it must not be
    // taken as "nothing to do".
    if (!walletRoles.isEmpty() && !walletRoles.contains(TSCurrencies::NetworkIdRole))
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = currencies->index(row, 0);
        const auto type = TSInfo::WalletTypeE(index.data(TSCurrencies::TypeRole).toInt());
        // A type that is its own parent is the network itself; others would put their own type
        // under the network's key.
        if (!isEvm(type) || TSTools::ParentType(raw(type)) != raw(type))
            continue;
        // The row already shows the new id, so the old entry can be found only by its type. If an
        // id changes from 5 to 10, "eip155:5" goes before "eip155:10" is added; otherwise the type
        // would stand under two chains.
        const QString old = chainTypes.key(type);
        if (!old.isEmpty())
            chainTypes.remove(old);
        chainTypes.insert(QStringLiteral("eip155:") + index.data(TSCurrencies::NetworkIdRole).toString(), type);
    }
}
