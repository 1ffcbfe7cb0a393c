// Tokens the user adds of the standards a chain accepts: each gets a wallet
// type for this run (its chain, its standard and an index in the low 12
// bits), is checked against the currencies of the same chain, gets its row
// and its entry in the settings store, and can be changed and removed. The
// stored entries are loaded at start and exported and imported as JSON. The
// same insert, given a complete type, adds a user-defined network's own row.
//
// A stored entry names its token by chain, standard and name, never by the
// run's wallet type:
//   programSettings.customCurrencies.<kind>.<escaped name> =
//       <escaped ticker>;;<contract address>;;<multiplier in decimal>
// where <kind> is the expanded type name ("ETH~ERC20"). Older versions kept
// Ethereum's ERC-20 tokens under the kind "erc20"; those entries are read the
// same way and go with their token.

#include "app/models/TSCurrencies.h"

#include <QJsonValue>
#include <QStringList>

#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/FoundationTypes.h"
#include "app/models/SettingsText.h"
#include "app/models/TSFiatCurrencies.h"
#include "app/models/WalletModelInterface.h"
#include "shared/tools/TSTools.h"

namespace {

const QString kCustomRoot = QStringLiteral("programSettings.customCurrencies");
const QString kEnabledRoot = QStringLiteral("programSettings.availableCurrencies");
const QString kFavoriteRoot = QStringLiteral("programSettings.favoriteCurrencies");
const QString kLegacyKind = QStringLiteral("erc20");
// Among the kinds, this one also has entries under the older name. Changing or removing a token
// compares its kind with this string to know whether the "erc20" entry must be deleted as well.
const QString kEthereumErc20Kind = QStringLiteral("ETH~ERC20");

// While this is the current device number, a newly added currency gets its record and row but no
// request for wallets.
constexpr uchar kNoDevice = 255;
// The token index: the low 12 bits of a custom token's wallet type.
constexpr quint32 kLastTokenIndex = 0xFFF;

// The type of the chain a wallet type belongs to. A type that is its own parent is a chain or
// network, not a token; removal and import both rely on that test.
TSInfo::WalletTypeE ParentOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(type)));
}

// True for Ethereum-based chains and user-defined networks. New tokens on these chains have their
// contract address stored without the hex prefix, so that "0xAB" and "ab" count as one contract.
bool IsEvmChain(TSInfo::WalletTypeE type)
{
    const walletTypeE base = TSTools::BaseType(FoundationType(type));
    return base == static_cast<walletTypeE>(TSInfo::BT_ethereum)
           || base == static_cast<walletTypeE>(TSInfo::BT_ethereumCustom);
}

bool IsCustomNetwork(TSInfo::WalletTypeE type)
{
    return TSTools::BaseType(FoundationType(type)) == static_cast<walletTypeE>(TSInfo::BT_ethereumCustom);
}

// The number of decimal places really used for a standard. For BEP-2 the caller's number is
// ignored: 18 passed in still gives 8.
int DecimalPlacesOf(TSInfo::CustomizableCurrencyTypeE standard, int decimalPlaces)
{
    // BEP-2 amounts always have 8 decimal places.
    return standard == TSInfo::CCT_Bep2 ? 8 : decimalPlaces;
}

// The group a new token or network row is listed under; WG_unknownGroup for
// chains that take no user tokens (test networks among them).
TSInfo::WalletGroupE GroupOf(TSInfo::WalletTypeE type)
{
    switch (ParentOf(type)) {
    case TSInfo::WT_bnb: return TSInfo::WG_BnbCustom;
    case TSInfo::WT_tron: return TSInfo::WG_TronCustom;
    case TSInfo::WT_velas: return TSInfo::WG_VelasCustom;
    case TSInfo::WT_cardano: return TSInfo::WG_CardanoCustom;
    case TSInfo::WT_solana: return TSInfo::WG_SolanaCustom;
    case TSInfo::WT_velasNative: return TSInfo::WG_VelasNativeCustom;
    case TSInfo::WT_ethereum: return TSInfo::WG_EthCustom;
    case TSInfo::WT_polygon: return TSInfo::WG_PolygonCustom;
    case TSInfo::WT_bsc: return TSInfo::WG_BscCustom;
    case TSInfo::WT_huobi: return TSInfo::WG_HuobiCustom;
    case TSInfo::WT_fantom: return TSInfo::WG_FantomCustom;
    case TSInfo::WT_cronos: return TSInfo::WG_CronosCustom;
    case TSInfo::WT_avalanche: return TSInfo::WG_AvalancheCustom;
    default: break;
    }
    // User-defined networks are numbered per run, so no fixed case above can match them. The bit
    // 0x20000000 of the type picks between their two groups.
    if (IsCustomNetwork(type))
        return (static_cast<quint32>(type) & 0x20000000u) != 0 ? TSInfo::WG_CustomNetworkCustom
                                                                : TSInfo::WG_CustomNetwork;
    return TSInfo::WG_unknownGroup;
}

// The import accepts a key only if it splits at '.' into exactly two parts, kind and name. The
// name is therefore escaped here and unescaped when it is read back.
QString EntryKey(const QString& kind, const QString& name)
{
    return kCustomRoot + QLatin1Char('.') + kind + QLatin1Char('.') + escapeSettingsText(name);
}

// The network id is part of the kind, which lets the import find a user-defined network again by
// its chain id although its wallet type may differ in the next run.
QString KindOf(TSInfo::WalletTypeE parentType, TSInfo::CustomizableCurrencyTypeE standard, const QString& networkId)
{
    return expandedTypeFromCustomType({parentType, standard, networkId});
}

bool HasTransferTargets(const TSCurrencyDetails* d)
{
    return d != nullptr && !d->extraInfo().value(QStringLiteral("canTransferTo")).toList().isEmpty();
}

}  // namespace

// Takes the icon name from the main network's record, so a test network shows the same icon, and
// falls back to the lower-case expanded name when the table has no such record. With an address
// the result is a token icon: "eth" becomes "eth_token".
QString TSCurrencies::tokenFontTicker(TSInfo::WalletTypeE parentType, const QString& address) const
{
    const auto main = static_cast<TSInfo::WalletTypeE>(TSTools::ParentNonTest(FoundationType(parentType)));
    const auto found = currencyTable_.constFind(main);
    const QString icon = found != currencyTable_.constEnd()
                             ? found->fontTicker
                             : expandedNameFromTypeWithAddress({main, QString(), QString()}).toLower();
    return address.isEmpty() ? icon : icon + QStringLiteral("_token");
}

TSInfo::ErrorCodeE TSCurrencies::addCustomCurrency(TSInfo::WalletTypeE parentType,
                                                   TSInfo::CustomizableCurrencyTypeE customType, QString name,
                                                   QString shortName, QString address, int decimalPlaces)
{
    return addCustomCurrencyInt(parentType, customType, name, shortName, address, decimalPlaces, false, QString(),
                                QDateTime(), false);
}

TSInfo::ErrorCodeE TSCurrencies::changeCustomCurrency(TSInfo::WalletTypeE walletType, QString name,
                                                      QString shortName, QString address, int decimalPlaces)
{
    return changeCustomCurrencyInt(walletType, name, shortName, address, decimalPlaces);
}

TSInfo::ErrorCodeE TSCurrencies::removeCustomCurrency(TSInfo::WalletTypeE walletType)
{
    return removeCustomCurrencyInt(walletType, false);
}

// Adds a token, or with typeGiven a user-defined network whose complete type the caller supplies.
// The order is: pick the type, reject duplicates, build the record, then insert record and row,
// and only then store the entry and ask for wallets, fees and prices. Each error return comes
// before the insert, so a refused call leaves neither record nor row. With updateExisting, a token
// with a known address is changed instead of refused.
TSInfo::ErrorCodeE TSCurrencies::addCustomCurrencyInt(TSInfo::WalletTypeE type,
                                                      TSInfo::CustomizableCurrencyTypeE customType, QString name,
                                                      QString shortName, QString address, int decimalPlaces,
                                                      bool typeGiven, const QString& networkId,
                                                      const QDateTime& lastUsed, bool updateExisting)
{
    // For a token this is the chain it is added to; for a network it is the network's own type,
    // the same as newType.
    const TSInfo::WalletTypeE parent = type;
    TSInfo::WalletTypeE newType = type;
    if (!typeGiven) {
        const auto found = currencyTable_.constFind(parent);
        if (found == currencyTable_.constEnd()
            || !found->availableCustomTypes.contains(QVariant::fromValue(customType)))
            return TSInfo::EC_BAD_CURRENCY;
        newType = createNewTypeOf({parent, customType, QString()});
        // One index further would run into the chain's own bits.
        const quint32 first = static_cast<quint32>(ParentOf(parent)) | static_cast<quint32>(customType);
        // The subtraction is unsigned. Index 0xFFF still passes and 0x1000 is refused, and a type
        // below first would wrap round to a huge number and be refused too.
        if (static_cast<quint32>(newType) - first > kLastTokenIndex)
            return TSInfo::EC_WRONG_DATA;
    }
    // A copy, not a reference, because the table is inserted into further down while these values
    // are still needed. A network has no record of its own yet and borrows Ethereum's fee handling
    // and token standards.
    const Info templateInfo = currencyTable_.value(typeGiven ? TSInfo::WT_ethereum : parent);
    // The address as the caller wrote it is kept next to the stripped one: the transfer targets
    // may hold either form, and the token search is given the caller's form.
    const QString passedAddress = address;
    if (IsEvmChain(parent))
        address = WithoutHexPrefix(address);
    decimalPlaces = DecimalPlacesOf(customType, decimalPlaces);

    // Only tokens are checked for duplicates, and only against records with the same parent, so
    // the same contract address on two chains makes two separate tokens.
    if (!typeGiven) {
        const TSInfo::WalletTypeE parentType = ParentOf(parent);
        for (auto it = currencyTable_.constBegin(); it != currencyTable_.constEnd(); ++it) {
            if (ParentOf(it.key()) != parentType)
                continue;
            if (it->currencyAddress.compare(address, Qt::CaseInsensitive) == 0) {
                // The change writes to the table being walked here, so the loop must end with this
                // call; the iterator may not be used afterwards.
                if (updateExisting)
                    return changeCustomCurrencyInt(it.key(), name, shortName, passedAddress, decimalPlaces);
                return TSInfo::EC_DF_NAME_ALREADY_EXISTS;
            }
            // Both texts must match, ignoring case. A second "Gold" with the ticker "GLD" is
            // refused, while "Gold" with the ticker "GOLDX" and another address is accepted.
            if (it->name.compare(name, Qt::CaseInsensitive) == 0
                && it->shortName.compare(shortName, Qt::CaseInsensitive) == 0)
                return TSInfo::EC_FILE_ALREADY_EXISTS;
        }
    }

    Info info;
    info.name = name;
    info.shortName = shortName;
    info.fontTicker = tokenFontTicker(parent, address);
    info.currencyAddress = address;
    // Negative input is raised to 0 before the cast, since -1 as an unsigned long long would be
    // 18446744073709551615 decimal places.
    info.multiplier = TSTools::DecimalPlacesToMultiplier(static_cast<unsigned long long>(qMax(0, decimalPlaces)));
    info.hasGasLimit = templateInfo.hasGasLimit;
    info.feeType = templateInfo.feeType;
    info.isEnabled = true;
    info.newEnabled = true;
    info.isRemoved = false;
    info.needsMinBalance = false;
    info.supportsStaking = false;
    info.childrenNewEnabled = false;
    info.favorite = false;
    info.customType = customType;
    info.group = GroupOf(newType);
    if (typeGiven) {
        // A user-defined network takes the standards Ethereum takes.
        info.availableCustomTypes = templateInfo.availableCustomTypes;
        info.networkId = networkId;
    } else {
        // A token takes the chain id from its chain's record; the networkId argument counts only
        // for a network.
        info.networkId = templateInfo.networkId;
    }
    // This has to stay ahead of the insert: a chain that takes no user tokens must not leave a
    // record behind.
    if (info.group == TSInfo::WG_unknownGroup)
        return TSInfo::EC_RECORD_NOT_FOUND;
    // The record goes in before the row is built, because preparedCurrency is handed just the type
    // and the date and has to find the rest by type.
    currencyTable_.insert(newType, info);

    const QHash<TSInfo::WalletTypeE, QDateTime> dates{{newType, lastUsed}};
    TSCurrencyDetails* details = preparedCurrency(newType, &dates);
    details->m_info.childrenNewEnabled = false;
    // The new row goes to the end, so its index is the size before the append. Qt requires the
    // append to happen between the begin and end calls, or attached views lose track of the rows.
    const int row = static_cast<int>(rows_.size());
    beginInsertRows(QModelIndex(), row, row);
    rows_.append(details);
    endInsertRows();

    // Rows whose funds may move to this token now know its type.
    if (!IsCustomNetwork(parent)) {
        for (int other = 0; other < rows_.size(); ++other) {
            TSCurrencyDetails* d = rows_.at(other);
            QVariantMap extra = d->extraInfo();
            QVariantList targets = extra.value(QStringLiteral("canTransferTo")).toList();
            bool named = false;
            for (QVariant& target : targets) {
                // toMap() and toList() return copies. The changed map must be put back into the
                // list, the list into extra, and extra into the row, or the new type is lost.
                QVariantMap map = target.toMap();
                const QString targetAddress = map.value(QStringLiteral("address")).toString();
                if (static_cast<TSInfo::WalletTypeE>(map.value(QStringLiteral("parentType")).toUInt()) != parent
                    || static_cast<TSInfo::CustomizableCurrencyTypeE>(map.value(QStringLiteral("customType")).toUInt())
                           != customType
                    || (targetAddress.compare(address, Qt::CaseInsensitive) != 0
                        && targetAddress.compare(passedAddress, Qt::CaseInsensitive) != 0))
                    continue;
                map.insert(QStringLiteral("type"), static_cast<quint32>(newType));
                target = map;
                named = true;
            }
            if (!named)
                continue;
            extra.insert(QStringLiteral("canTransferTo"), targets);
            d->setExtraInfo(extra);
            emitChanges({other}, {ExtraInfoRole});
        }
    }

    // A network's own row is not a token entry and is not written under the custom currencies. An
    // imported token is written again here, under the kind derived from its record.
    if (!typeGiven)
        writeCustomCurrency(ParentOf(parent), details->info());

    const TSInfo::walletTypeWithAddressS id{newType, address, info.networkId};
    if (lib_->currentDevice() != kNoDevice && walletApi_ != nullptr)
        walletApi_->addWalletsOfTypesEx({newType});
    lib_->MinMaxFees({newType});
    lib_->CurrencyExtraInfo({newType}, false);
    getExchangeDetails(findCurrency(selectedType_), {id});

    const int parentRow = findCurrency(parent);
    // When the parent currency names transfer targets, a token search is started for the new
    // address, and noteInternalTokenSearch records that it came from here and not from the user.
    if (parentRow >= 0 && HasTransferTargets(rows_.at(parentRow))) {
        lib_->TokenSearch({parent, customType, QString()}, {passedAddress}, {}, QString(), true);
        noteInternalTokenSearch();
    }

    // Tokens loaded at start or imported arrive with updateExisting set and are added without this
    // signal.
    if (!updateExisting)
        emit customCurrencyAdded(id);
    return TSInfo::EC_NO_ERROR;
}

// Edits a token in place under the same wallet type. All checks, including the one for a shown
// row, come before the first write, so a refused change leaves table, row and store as they were.
TSInfo::ErrorCodeE TSCurrencies::changeCustomCurrencyInt(TSInfo::WalletTypeE type, QString name, QString shortName,
                                                         QString address, int decimalPlaces)
{
    const auto found = currencyTable_.constFind(type);
    if (found == currencyTable_.constEnd())
        return TSInfo::EC_RECORD_NOT_FOUND;
    const TSInfo::WalletTypeE parent = ParentOf(type);
    const auto parentFound = currencyTable_.constFind(parent);
    // The record must be of a token standard, and its chain must still accept tokens. A currency
    // with CCT_None, such as a chain's main one, cannot be edited here.
    if (found->customType == TSInfo::CCT_None || parentFound == currencyTable_.constEnd()
        || parentFound->availableCustomTypes.isEmpty())
        return TSInfo::EC_BAD_CURRENCY;
    address = WithoutHexPrefix(address);

    for (auto it = currencyTable_.constBegin(); it != currencyTable_.constEnd(); ++it) {
        // The token itself is left out of the comparison; otherwise saving it with an unchanged
        // address would be reported as a duplicate.
        if (it.key() == type || ParentOf(it.key()) != parent)
            continue;
        if (it->currencyAddress.compare(address, Qt::CaseInsensitive) == 0)
            return TSInfo::EC_DF_NAME_ALREADY_EXISTS;
        if (it->name.compare(name, Qt::CaseInsensitive) == 0
            && it->shortName.compare(shortName, Qt::CaseInsensitive) == 0)
            return TSInfo::EC_FILE_ALREADY_EXISTS;
    }

    const int row = findCurrency(type);
    if (row < 0)
        return TSInfo::EC_RECORD_NOT_FOUND;
    TSCurrencyDetails* d = rows_.at(row);

    // Only what the user typed changes: the token keeps its fee handling,
    // chain id, group and choices.
    Info info = *found;
    // The store's key contains the name, so the old name is needed to delete the old entry.
    // Renaming "Gold" to "Gold2" without it would leave both, and both would be read at the next
    // start.
    const QString storedName = info.name;
    info.name = name;
    info.shortName = shortName;
    info.currencyAddress = address;
    info.multiplier = TSTools::DecimalPlacesToMultiplier(
        static_cast<unsigned long long>(qMax(0, DecimalPlacesOf(info.customType, decimalPlaces))));
    info.fontTicker = tokenFontTicker(parent, address);
    currencyTable_.insert(type, info);

    // Collects only the roles whose values really differ, so views get one notice with exactly
    // those, or none if nothing changed.
    QList<int> roles;
    if (d->name() != info.name) {
        d->setInfoName(info.name);
        roles.append(NameRole);
    }
    if (d->shortName() != info.shortName) {
        d->setInfoShortName(info.shortName);
        roles.append(ShortNameRole);
    }
    if (d->fontTicker() != info.fontTicker) {
        d->setInfoFontTicker(info.fontTicker);
        roles.append(FontTickerRole);
    }
    if (d->currencyAddress() != info.currencyAddress) {
        // The old id has to be built before the row's address is overwritten on the next line.
        const TSInfo::walletTypeWithAddressS oldId{type, d->currencyAddress(), d->networkId()};
        d->setInfoCurrencyAddress(info.currencyAddress);
        roles.append(CurrencyAddressRole);
        const TSInfo::walletTypeWithAddressS newId{type, info.currencyAddress, d->networkId()};
        removeFromExchangePairs(newId);
        getExchangeDetails(findCurrency(selectedType_), {newId});
        // Prices follow the contract: the old one's are no longer asked for.
        if (fiat_ != nullptr)
            fiat_->updateFiatValues({newId}, {oldId});
    }
    if (!(d->info().multiplier == info.multiplier)) {
        d->setInfoMultiplier(info.multiplier);
        roles.append(MultiplierRole);
    }

    if (settings_ != nullptr) {
        const QString kind = KindOf(parent, d->customType(), d->networkId());
        // Deleting comes before writing. With an unchanged name both use the same key, and the
        // reverse order would erase the entry just written.
        settings_->removeSetting(EntryKey(kind, storedName));
        // An older entry of the same token would bring the old values back
        // at the next start.
        if (kind == kEthereumErc20Kind)
            settings_->removeSetting(EntryKey(kLegacyKind, storedName));
    }
    writeCustomCurrency(parent, d->info());
    if (!roles.isEmpty())
        emitChanges({row}, roles);
    return TSInfo::EC_NO_ERROR;
}

// Removes a currency with its wallets, record, row, exchange pairs and stored entries; for a
// network, its tokens are removed first. Without force, a record with CCT_None is refused. With
// force these checks are skipped and a currency without a row is accepted, as long as it has a
// record.
TSInfo::ErrorCodeE TSCurrencies::removeCustomCurrencyInt(TSInfo::WalletTypeE type, bool force)
{
    const TSInfo::WalletTypeE parent = ParentOf(type);
    if (!force) {
        const auto found = currencyTable_.constFind(type);
        const auto parentFound = currencyTable_.constFind(parent);
        if (found == currencyTable_.constEnd() || found->customType == TSInfo::CCT_None
            || parentFound == currencyTable_.constEnd() || parentFound->availableCustomTypes.isEmpty())
            return TSInfo::EC_BAD_CURRENCY;
    }
    if (parent == type) {
        // A user-defined network goes with its tokens, shown or not.
        QList<TSInfo::WalletTypeE> tokens;
        for (auto it = currencyTable_.constBegin(); it != currencyTable_.constEnd(); ++it)
            if (it.key() != type && ParentOf(it.key()) == type)
                tokens.append(it.key());
        for (const TSCurrencyDetails* d : std::as_const(rows_))
            if (d->type() != type && ParentOf(d->type()) == type && !tokens.contains(d->type()))
                tokens.append(d->type());
        for (const TSInfo::WalletTypeE token : std::as_const(tokens))
            removeCustomCurrencyInt(token, force);
    }

    // Looked up only after the tokens are gone, because their removal shifts row numbers and may
    // invalidate table iterators.
    const int row = findCurrency(type);
    const auto record = currencyTable_.constFind(type);
    // A forced removal (the network is already gone from the library and the
    // store) also takes a currency no device shows: its record would
    // otherwise outlive it, and its tokens' entries with it.
    if (row < 0 && (!force || record == currencyTable_.constEnd()))
        return TSInfo::EC_RECORD_NOT_FOUND;
    const TSCurrencyDetails* d = row >= 0 ? rows_.at(row) : nullptr;
    // Everything needed later is copied out now. Once the row and the record are removed, neither
    // d nor record may be used. The row's values are preferred, with the record standing in when
    // there is no row.
    const QString address = d != nullptr ? d->currencyAddress() : record->currencyAddress;
    const QString networkId = d != nullptr ? d->networkId() : record->networkId;
    const TSInfo::CustomizableCurrencyTypeE standard = d != nullptr ? d->customType() : record->customType;
    const TSInfo::walletTypeWithAddressS id{type, address, networkId};
    const QString kind = KindOf(parent, standard, networkId);
    const QString name = currencyTable_.value(type).name;
    const QString expanded = d != nullptr ? expandedNameOfRow(d) : expandedNameFromTypeWithAddress(id);

    // The wallets go first, while the row can still take their notices.
    if (walletApi_ != nullptr)
        walletApi_->removeWalletsOfTypes({type});
    if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        currencyTable_.remove(type);
        // takeAt removes the pointer from the list at once, but the object lives until control
        // returns to the event loop, so code further up the call stack can still hold it.
        rows_.takeAt(row)->deleteLater();
        endRemoveRows();
    } else {
        currencyTable_.remove(type);
    }

    removeFromExchangePairs(id);

    if (settings_ != nullptr) {
        settings_->removeSetting(EntryKey(kind, name));
        if (kind == kEthereumErc20Kind)
            settings_->removeSetting(EntryKey(kLegacyKind, name));
        // The enabled and favorite choices are stored by expanded name. Left behind, they would
        // apply again to the same token if it were added later.
        settings_->removeSetting(kEnabledRoot + QLatin1Char('.') + expanded);
        settings_->removeSetting(kFavoriteRoot + QLatin1Char('.') + expanded);
    }

    emit customCurrencyRemoved(type);
    // A network that is its own parent has no record any more, so only the removal of a token
    // leaves a parent to update.
    if (parent != type)
        applyNewEnabledParents({parent});
    return TSInfo::EC_NO_ERROR;
}

void TSCurrencies::writeCustomCurrency(TSInfo::WalletTypeE parentType, const TSCurrencyDetails::currencyInfo& info)
{
    if (settings_ == nullptr)
        return;
    // A token "Gold" with ticker GLD, address ab12 and 6 decimal places is stored as
    // "GLD;;ab12;;1000000". The ticker is free text and is escaped; the name is in the key, not in
    // the value.
    const QString value = joinSettingsFields({escapeSettingsText(info.shortName), info.currencyAddress,
                                              QString::fromStdString(info.multiplier.str(10))});
    settings_->writeSetting(EntryKey(KindOf(parentType, info.customType, info.networkId), info.name), value);
}

// Loading at start is an import of the program's own export, so both follow the same rules and an
// entry for a known address updates that token.
void TSCurrencies::readCustomCurrencies()
{
    customCurrencyImport(customCurrencyData(), false);
}

// Builds a flat object with keys such as "ETH~ERC20.Gold" and the stored strings as values, the
// very form customCurrencyImport splits again. Names stay escaped. Kinds that name no token
// standard are left out, and without a settings store the object is empty.
QJsonObject TSCurrencies::customCurrencyData() const
{
    QJsonObject tokens;
    if (settings_ == nullptr)
        return tokens;
    const QStringList kinds = settings_->enumerateKeys(kCustomRoot, true);
    for (const QString& kind : kinds) {
        if (customTypeFromExpandedName(kind).customType == TSInfo::CCT_None)
            continue;
        const QString group = kCustomRoot + QLatin1Char('.') + kind;
        const QStringList names = settings_->enumerateKeys(group, false);
        for (const QString& name : names)
            tokens.insert(kind + QLatin1Char('.') + name,
                          settings_->readSetting(group + QLatin1Char('.') + name, TSInfo::ST_String).toString());
    }
    return tokens;
}

// Handles each entry on its own: a malformed one is skipped, and the result of the add is not
// looked at, so a refused token does not stop the ones after it.
void TSCurrencies::customCurrencyImport(const QJsonObject& tokens, bool flag)
{
    Q_UNUSED(flag)
    for (auto it = tokens.constBegin(); it != tokens.constEnd(); ++it) {
        if (!it.value().isString())
            continue;
        const QStringList nameParts = it.key().split(QLatin1Char('.'), Qt::KeepEmptyParts);
        if (nameParts.size() != 2)
            continue;
        const TSInfo::fullCustomTypeS kind = customTypeFromExpandedName(nameParts.at(0));
        if (kind.customType == TSInfo::CCT_None)
            continue;
        TSInfo::WalletTypeE parent = kind.parentType;
        if (IsCustomNetwork(parent)) {
            // The user-defined network as it is numbered in this run.
            for (auto net = currencyTable_.constBegin(); net != currencyTable_.constEnd(); ++net) {
                // Tokens carry their network's id too, so the test that the key is its own parent
                // is needed to hit the network and not one of its tokens. If no network has this
                // chain id, parent keeps the type read from the name, and the add refuses it when
                // the table has no record of that type.
                if (IsCustomNetwork(net.key()) && ParentOf(net.key()) == net.key()
                    && net->networkId == kind.chainId) {
                    parent = net.key();
                    break;
                }
            }
        }
        const QString value = it.value().toString();
        if (value.isEmpty())
            continue;
        const QStringList fields = splitSettingsFields(value);
        // The multiplier is required: without it the amounts mean nothing.
        if (fields.size() < 3)
            continue;
        const uint256_t multiplier(fields.at(2).toStdString());
        // The store holds a multiplier but the add takes decimal places, so it is converted back:
        // 1000000 becomes 6. The last-used time is set to now, as the entry holds none.
        addCustomCurrencyInt(parent, kind.customType, unescapeSettingsText(nameParts.at(1)),
                             unescapeSettingsText(fields.at(0)), WithoutHexPrefix(fields.at(1)),
                             static_cast<int>(TSTools::MultiplierToDecimalPlaces(multiplier)), false, kind.chainId,
                             QDateTime::currentDateTime(), true);
    }
}

// Takes a snapshot of a network and its tokens for restoreNetworkCurrencies. It must be taken
// before the network is removed, because removal deletes the records and the stored choices read
// here.
QList<TSCurrencies::keptCurrencyS> TSCurrencies::keptNetworkCurrencies(TSInfo::WalletTypeE network) const
{
    QList<keptCurrencyS> kept;
    for (auto it = currencyTable_.constBegin(); it != currencyTable_.constEnd(); ++it) {
        if (ParentOf(it.key()) != network)
            continue;
        keptCurrencyS one{it.value(), QDateTime(), QVariant(), QVariant()};
        if (const TSCurrencyDetails* d = rowOfType(it.key()))
            one.lastUsed = d->lastUsed();
        if (settings_ != nullptr) {
            const QString expanded =
                expandedNameFromTypeWithAddress({it.key(), it->currencyAddress, it->networkId});
            // Kept as raw variants so that a choice never stored stays distinct from a stored
            // false; the restore skips invalid ones.
            one.enabled = settings_->readSetting(kEnabledRoot + QLatin1Char('.') + expanded);
            one.favorite = settings_->readSetting(kFavoriteRoot + QLatin1Char('.') + expanded);
        }
        kept.append(one);
    }
    return kept;
}

// Puts a snapshot back under a network whose record must already exist; otherwise nothing happens.
// The network may have another wallet type than before, so tokens are added anew and get new
// types.
void TSCurrencies::restoreNetworkCurrencies(TSInfo::WalletTypeE network, const QList<keptCurrencyS>& kept)
{
    const auto record = currencyTable_.constFind(network);
    if (record == currencyTable_.constEnd())
        return;
    // Copied out before the loop, since the adds insert into the same table and the iterator may
    // not outlive them.
    const QString networkId = record->networkId;
    for (const keptCurrencyS& one : kept) {
        TSInfo::WalletTypeE type = network;
        // The entry with CCT_None is the network itself, which is already in the table; only its
        // choices are restored.
        if (one.info.customType != TSInfo::CCT_None) {
            // The add below works out the type itself and does not return it. The same request is
            // made here beforehand, with nothing inserted in between, so that both arrive at the
            // same type.
            type = createNewTypeOf({network, one.info.customType, QString()});
            const int decimals = static_cast<int>(TSTools::MultiplierToDecimalPlaces(one.info.multiplier));
            if (addCustomCurrencyInt(network, one.info.customType, one.info.name, one.info.shortName,
                                     one.info.currencyAddress, decimals, false, networkId, one.lastUsed, false)
                != TSInfo::EC_NO_ERROR)
                continue;
        }
        // The choices as the user left them: on the record for the next
        // refresh, on a shown row at once, and in the store.
        const QString expanded =
            expandedNameFromTypeWithAddress({type, currencyTable_.value(type).currencyAddress, networkId});
        // The operator would create an empty record for an unknown type. That cannot happen here:
        // the network was found above, and a token whose add failed has been skipped.
        Info& record = currencyTable_[type];
        TSCurrencyDetails* d = rowOfType(type);
        QList<int> roles;
        if (one.enabled.isValid()) {
            const bool enabled = one.enabled.toBool();
            record.isEnabled = enabled;
            record.newEnabled = enabled;
            // The row may be missing, for instance for a currency that is not shown; the record
            // and the store are updated all the same.
            if (d != nullptr && d->isEnabled() != enabled) {
                d->setInfoIsEnabled(enabled);
                d->setInfoNewEnabled(enabled);
                roles.append({IsEnabledRole, NewEnabledRole});
                // The insert asked for the wallets of a currency shown as
                // enabled.
                if (!enabled && walletApi_ != nullptr)
                    walletApi_->removeWalletsOfTypes({type});
            }
            if (settings_ != nullptr)
                settings_->writeSetting(kEnabledRoot + QLatin1Char('.') + expanded, enabled);
        }
        if (one.favorite.isValid()) {
            const bool favorite = one.favorite.toBool();
            record.favorite = favorite;
            if (d != nullptr && d->favorite() != favorite) {
                d->setInfoFavorite(favorite);
                roles.append(FavoriteRole);
            }
            if (settings_ != nullptr)
                settings_->writeSetting(kFavoriteRoot + QLatin1Char('.') + expanded, favorite);
        }
        // Roles are collected only when there is a row, so findCurrency has one to find here.
        if (!roles.isEmpty())
            emitChanges({findCurrency(type)}, roles);
    }
}
