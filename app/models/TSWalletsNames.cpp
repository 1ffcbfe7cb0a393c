// Names of addresses: a name typed as a recipient turned into its address, the
// names behind an address shown in a transaction, and the names of the
// device's own wallets kept in their rows' domainNames. Every lookup goes to
// the node service through the gateway, and none leaves the program while
// the user keeps "programSettings.addressDomainLookup" off.
//
// All on the interface thread: QML and the currency model ask here, and the
// gateway's replies arrive queued (a request refused at once answers before
// the gateway returns).

#include <QMap>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSWallets.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr auto kNoType = static_cast<TSInfo::WalletTypeE>(-1);

// The names of one address in the form of the domainNames role, in the
// service's order.
QVariantList ResolvedAddressesToList(const QList<TSLib::resolvedAddressS>& names)
{
    QVariantList list;
    list.reserve(names.size());
    for (const TSLib::resolvedAddressS& entry : names)
        list.append(QVariantMap{{QStringLiteral("name"), entry.name}, {QStringLiteral("provider"), entry.provider}});
    return list;
}

// The library hands EVM addresses back without their "0x": the key under
// which a reply holds an address as the program wrote it.
QString ReplyKey(const QString& address)
{
    return address.startsWith(QLatin1String("0x")) ? address.mid(2) : address;
}

}  // namespace

void TSWallets::connectNames()
{
    if (lib_ == nullptr)
        return;
    connect(lib_, &TSLib::resolveNameFilled, this,
            [this](TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType, QStringList requested,
                   QHash<QString, QString> resolved) { onResolveNameFilled(err, walletType, requested, resolved); });
    connect(lib_, &TSLib::resolveAddressFilled, this,
            [this](TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType, QStringList requested,
                   QHash<QString, QList<TSLib::resolvedAddressS>> resolved, bool ownCall) {
                QHash<QString, QVariantList> names;
                for (auto it = resolved.constBegin(); it != resolved.constEnd(); ++it)
                    names.insert(it.key(), ResolvedAddressesToList(it.value()));
                onResolveAddressFilled(err, walletType, requested, names, ownCall);
            });
}

bool TSWallets::nameLookupAllowed() const
{
    return settings_ == nullptr || settings_->addressDomainLookup();
}

void TSWallets::resolveName(TSInfo::WalletTypeE walletType, QString name)
{
    if (lib_ != nullptr && nameLookupAllowed()) {
        TSInfo::walletTypeWithAddressS typed;
        typed.type = walletType;
        lib_->ResolveName(currencies_ != nullptr ? currencies_->typeWithAddress(walletType) : typed, {name});
        return;
    }
    emit nameResolved(TSInfo::EC_COMMAND_NOT_ALLOWED, walletType, name, QString());
}

void TSWallets::resolveAddress(TSInfo::WalletTypeE walletType, QString address)
{
    if (lib_ != nullptr && walletType != kNoType && nameLookupAllowed()) {
        TSInfo::walletTypeWithAddressS typed;
        typed.type = walletType;
        lib_->ResolveAddress(currencies_ != nullptr ? currencies_->typeWithAddress(walletType) : typed, {address},
                             false);
        return;
    }
    emit addressResolved(TSInfo::EC_COMMAND_NOT_ALLOWED, walletType, address, {});
}

void TSWallets::onSelectedCurrencyChanged(TSInfo::WalletTypeE walletType)
{
    if (walletType == kNoType || lib_ == nullptr || currencies_ == nullptr)
        return;
    // The user's choice covers the wallets' own addresses too. No row is
    // marked, so that a selection after the setting is back on asks.
    if (!nameLookupAllowed())
        return;
    // A token's selection looks up its network's wallets too.
    const auto parent = static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(walletType)));
    QMap<TSInfo::WalletTypeE, QStringList> byType;
    for (walletInfo& row : rows_) {
        if (row.domainNamesRequested || (row.walletType != walletType && row.walletType != parent))
            continue;
        const QStringList addresses = balanceAddresses(row);
        if (addresses.isEmpty())
            continue;
        byType[row.walletType].append(addresses);
        row.domainNamesRequested = true;
    }
    for (auto it = byType.begin(); it != byType.end(); ++it) {
        QStringList& list = it.value();
        list.removeDuplicates();
        list.removeOne(QString());
        if (!list.isEmpty())
            lib_->ResolveAddress(currencies_->typeWithAddress(it.key()), list, true);
    }
}

void TSWallets::onResolveNameFilled(TSInfo::ErrorCodeE err, const TSInfo::walletTypeWithAddressS& walletType,
                                    const QStringList& requested, const QHash<QString, QString>& resolved)
{
    const TSInfo::WalletTypeE type =
        currencies_ != nullptr ? currencies_->typeWithoutAddress(walletType) : walletType.type;
    const QString name = requested.isEmpty() ? QString() : requested.first();
    if (err != TSInfo::EC_NO_ERROR || requested.isEmpty()) {
        emit nameResolved(err, type, name, QString());
        return;
    }
    const auto found = resolved.constFind(name);
    if (found != resolved.constEnd())
        emit nameResolved(err, type, name, found.value());
    else
        emit nameResolved(TSInfo::EC_REFERENCED_DATA_NOT_FOUND, type, name, QString());
}

void TSWallets::onResolveAddressFilled(TSInfo::ErrorCodeE err, const TSInfo::walletTypeWithAddressS& walletType,
                                       const QStringList& requested, const QHash<QString, QVariantList>& resolved,
                                       bool ownCall)
{
    const TSInfo::WalletTypeE type =
        currencies_ != nullptr ? currencies_->typeWithoutAddress(walletType) : walletType.type;
    if (!ownCall) {
        // QML hears of the address as it wrote it.
        const QString address = requested.isEmpty() ? QString() : requested.first();
        if (err != TSInfo::EC_NO_ERROR || requested.isEmpty()) {
            emit addressResolved(err, type, address, {});
            return;
        }
        const auto found = resolved.constFind(ReplyKey(address));
        if (found != resolved.constEnd())
            emit addressResolved(err, type, address, found.value());
        else
            emit addressResolved(TSInfo::EC_REFERENCED_DATA_NOT_FOUND, type, address, {});
        return;
    }

    // The wallets' own names: a chain's reply also names its token wallets
    // that have none yet, and renews those of exactly the replied type.
    const walletTypeE parent = TSTools::ParentType(FoundationType(type));
    QList<int> changed;
    if (err == TSInfo::EC_NO_ERROR && !resolved.isEmpty()) {
        for (int r = 0; r < rows_.size(); ++r) {
            walletInfo& row = rows_[r];
            if (TSTools::ParentType(FoundationType(row.walletType)) != parent)
                continue;
            for (const QString& address : balanceAddresses(row)) {
                auto found = resolved.constFind(address);
                if (found == resolved.constEnd())
                    found = resolved.constFind(ReplyKey(address));
                if (found == resolved.constEnd() || found.value().isEmpty())
                    continue;
                if (row.walletType != type && !row.domainNames.isEmpty())
                    continue;
                row.domainNames = found.value();
                changed.append(r);
                break;
            }
        }
    }
    if (err != TSInfo::EC_NO_ERROR) {
        // Asked again at the next selection.
        for (const QString& address : requested) {
            const int r = findAddress(type, address);
            if (r >= 0)
                rows_[r].domainNamesRequested = false;
        }
    }
    emitChanges(changed, {DomainNamesRole});
}
