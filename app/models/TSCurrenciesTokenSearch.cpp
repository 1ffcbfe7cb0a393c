// The currency model's token searches: searches the interface starts are
// passed back to it; internal searches record where a token's funds can be
// transferred to and detect tokens the user holds that are no currency yet
// (the missing tokens), which the interface offers to add in one step.

#include <QSignalBlocker>

#include <algorithm>

#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSCurrencies.h"
#include "app/models/WalletModelInterface.h"
#include "shared/tools/TSTools.h"

namespace {

// The same key names the list in a search answer and the entry written to a row's extra info, so
// both sides have to change together.
const QString kCanTransferTo = QStringLiteral("canTransferTo");

// The token standard a wallet type carries: bits 25 to 29 when bit 29 and
// one of bits 25 to 28 are set.
TSInfo::CustomizableCurrencyTypeE StandardOf(TSInfo::WalletTypeE type)
{
    // Working on the unsigned value keeps the masks free of sign trouble. A type of 0x22000005
    // passes both tests and gives 0x22000000; 0x20000005 has bit 29 but none of bits 25 to 28, and
    // gives CCT_None.
    const quint32 bits = static_cast<quint32>(type);
    if ((bits & 0x20000000u) != 0 && (bits & 0x1E000000u) != 0)
        return static_cast<TSInfo::CustomizableCurrencyTypeE>(bits & 0x3E000000u);
    return TSInfo::CCT_None;
}

// Puts an identity into the form used here to look up rows: the address loses its hex prefix,
// while type and chain id stay as they are. Without this step a token whose address came with the
// prefix could be taken for one without a row.
TSInfo::walletTypeWithAddressS AsRow(const TSInfo::walletTypeWithAddressS& identity)
{
    return TSInfo::walletTypeWithAddressS{identity.type, WithoutHexPrefix(identity.address), identity.chainId};
}

// Goes through the core's own wallet type enum, because the parent table in TSTools is written for
// that one; the number is the same on both sides.
TSInfo::WalletTypeE ParentOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(static_cast<walletTypeE>(type)));
}

}  // namespace

// Two finds are one token when chain, standard and address agree. Name, ticker, decimals and
// support play no part, and neither do letter case or a hex prefix in the address, since sources
// write the same address differently.
bool TSCurrencies::foundTokenS::sameToken(const foundTokenS& other) const
{
    return parentType == other.parentType && customType == other.customType
           && WithoutHexPrefix(address).compare(WithoutHexPrefix(other.address), Qt::CaseInsensitive) == 0;
}

// Counts a search that was not started through startTokenSearch. Its answer lowers the counter
// like any other, so an uncounted search would push the counter off balance and
// updateMissingTokens would miss the zero it waits for.
void TSCurrencies::noteInternalTokenSearch()
{
    ++tokenSearchCount_;
}

// The common way out for the searches of this model. It hands the request to the library and
// counts it, so callers must not count it again with noteInternalTokenSearch.
void TSCurrencies::startTokenSearch(const TSInfo::fullCustomTypeS& type, const QStringList& contractAddresses,
                                    const QStringList& addresses, const QString& nameContains, bool internal)
{
    lib_->TokenSearch(TSInfo::fullCustomTypeS{type.parentType, type.customType, QString()}, contractAddresses,
                      addresses, nameContains, internal);
    ++tokenSearchCount_;
}

// A search for the interface: with the internal flag false, onTokenSearchFilled passes the answer
// on as a signal and leaves the found and missing lists alone.
void TSCurrencies::tokenSearch(TSInfo::WalletTypeE parentType, TSInfo::CustomizableCurrencyTypeE customType,
                               QString contractAddress, QStringList addresses, QString nameContains)
{
    // Also an empty address goes as a list of one text.
    startTokenSearch(TSInfo::fullCustomTypeS{parentType, customType, QString()}, QStringList{contractAddress},
                     addresses, nameContains, false);
}

// Here the caller decides where the answer goes. With internal true the tokens are merged into
// those found so far, because only findMissingTokens empties that list before it starts.
void TSCurrencies::tokenSearchInt(TSInfo::WalletTypeE parentType, TSInfo::CustomizableCurrencyTypeE customType,
                                  QStringList contractAddress, QStringList addresses, QString nameContains,
                                  bool internal)
{
    startTokenSearch(TSInfo::fullCustomTypeS{parentType, customType, QString()}, contractAddress, addresses,
                     nameContains, internal);
}

void TSCurrencies::tokenSearch2(TSInfo::walletTypeWithAddressS type)
{
    // The standard is read from the type's own bits, so a type that carries none is searched with
    // CCT_None. No holder addresses or name are given; the contract address alone narrows the
    // search.
    tokenSearch(type.type, StandardOf(type.type), type.address, QStringList(), QString());
}

// Starts internal searches for the tokens held by the given addresses or, with an empty list, by
// the user's own wallets on that chain. Results come later through missingTokensChanged; a search
// that cannot begin is reported at once through tokenSearchFilled.
void TSCurrencies::findMissingTokens(TSInfo::WalletTypeE searchType, QStringList walletAdresses)
{
    const int row = findCurrency(searchType);
    if (wallets_ == nullptr || row < 0) {
        emit tokenSearchFilled(TSInfo::EC_CONDITIONS_NOT_SATISFIED, static_cast<TSInfo::WalletTypeE>(-1),
                               TSInfo::CCT_None, QVariantList());
        return;
    }
    const QVariantList standards = rows_.at(row)->availableCustomTypes();
    if (standards.isEmpty()) {
        emit tokenSearchFilled(TSInfo::EC_REFERENCED_DATA_NOT_FOUND, searchType, TSInfo::CCT_None, QVariantList());
        return;
    }
    // Finds of an earlier round must not mix with the new ones. Nothing is announced at this
    // point; the signal follows when the answers are in.
    foundTokens_.clear();
    missingTokens_.clear();

    // The addresses to search, per chain and standard.
    QList<TSInfo::fullCustomTypeS> groups;
    // Runs parallel to groups: the entry at an index holds the addresses for the group at that
    // index, so the two lists must grow together.
    QList<QStringList> groupAddresses;
    const auto add = [&](TSInfo::WalletTypeE parent, TSInfo::CustomizableCurrencyTypeE standard,
                         const QString& address) {
        // The third field stays empty in each group, which leaves chain and standard to tell
        // groups apart.
        const TSInfo::fullCustomTypeS group{parent, standard, QString()};
        qsizetype at = groups.indexOf(group);
        if (at < 0) {
            at = groups.size();
            groups.append(group);
            groupAddresses.append(QStringList());
        }
        groupAddresses[at].append(address);
    };
    for (const QVariant& standardValue : standards) {
        // The number may have been stored unsigned. Reading it as 64 bits and then narrowing to 32
        // keeps the bits either way: 4294967295 becomes -1.
        const auto standard =
            static_cast<TSInfo::CustomizableCurrencyTypeE>(static_cast<qint32>(standardValue.toLongLong()));
        // Given addresses replace the wallets altogether. Empty texts are dropped, so a list of
        // nothing but empty texts adds no group.
        if (!walletAdresses.isEmpty()) {
            for (const QString& address : std::as_const(walletAdresses))
                if (!address.isEmpty())
                    add(ParentOf(searchType), standard, address);
            continue;
        }
        // Token wallets are counted under their parent chain, so the address of one can be
        // searched for further tokens too. The wallet's display name serves as its address.
        for (int wallet = 0; wallet < wallets_->rowCount(); ++wallet) {
            const QModelIndex at = wallets_->index(wallet, 0);
            const auto type = static_cast<TSInfo::WalletTypeE>(
                static_cast<qint32>(wallets_->data(at, WalletModelInterface::WalletTypeRole).toLongLong()));
            if (ParentOf(type) == searchType)
                add(ParentOf(type), standard, wallets_->data(at, WalletModelInterface::DisplayNameRole).toString());
        }
    }
    // One request goes out per group, with all its addresses: two standards and three given
    // addresses make two searches of three addresses each. No contract address is named, as the
    // tokens are yet to be found.
    for (qsizetype i = 0; i < groups.size(); ++i)
        if (groups.at(i).customType != TSInfo::CCT_None)
            startTokenSearch(groups.at(i), QStringList(), groupAddresses.at(i), QString(), true);
}

void TSCurrencies::onTokenSearchFilled(TSInfo::ErrorCodeE err, TSInfo::fullCustomTypeS type, QVariantList tokenData,
                                       bool internalCall)
{
    // Lowered before anything else and for failed answers too, so that the last answer finds the
    // counter at zero when updateMissingTokens looks at it.
    --tokenSearchCount_;
    if (!internalCall) {
        emit tokenSearchFilled(err, type.parentType, type.customType, tokenData);
        return;
    }
    // A failed internal search adds nothing but still reaches the update at the end; otherwise a
    // failure arriving last would leave the earlier finds unannounced.
    if (err == TSInfo::EC_NO_ERROR) {
        const QString typeName = expandedTypeFromCustomType(type);
        for (const QVariant& tokenValue : std::as_const(tokenData)) {
            const QVariantMap token = tokenValue.toMap();
            // The answer gives only a contract address. Joined to the expanded type name with a
            // tilde, it can be parsed by the same function as the full names in the transfer list,
            // which yields type, address and chain id.
            const TSInfo::walletTypeWithAddressS identity = typeWithAddressFromExpandedName(
                typeName + QLatin1Char('~') + token.value(QStringLiteral("contractAddress")).toString());

            QVariantList targets;
            const QStringList names = token.value(kCanTransferTo).toStringList();
            for (const QString& name : names) {
                const TSInfo::walletTypeWithAddressS target = typeWithAddressFromExpandedName(name);
                // Funds never move back to the retired BNB Beacon Chain.
                if (TSTools::ParentNonTest(static_cast<walletTypeE>(target.type))
                        == static_cast<walletTypeE>(TSInfo::WT_bnb)
                    || findCurrency(ParentOf(target.type)) < 0)
                    continue;
                // Describes the target by chain, standard and address, enough to identify it even
                // when it has no row of its own.
                QVariantMap entry{
                    {QStringLiteral("parentType"), static_cast<quint32>(ParentOf(target.type))},
                    {QStringLiteral("customType"), static_cast<quint32>(StandardOf(target.type))},
                    {QStringLiteral("address"), target.address},
                };
                // The type is added only when the target already is a currency here, so a reader
                // can tell the two cases apart by whether the key exists.
                if (findCurrency(AsRow(target)) >= 0)
                    entry.insert(QStringLiteral("type"), static_cast<quint32>(target.type));
                targets.append(entry);
            }
            // Transfer targets are kept only for a token that has a row. An empty list of targets
            // leaves what an earlier answer recorded.
            const int row = findCurrency(AsRow(identity));
            if (!targets.isEmpty() && row >= 0) {
                TSCurrencyDetails* d = rows_.at(row);
                // Works on the whole map so that the other entries survive, as setExtraInfo
                // replaces everything.
                QVariantMap extra = d->extraInfo();
                extra.insert(kCanTransferTo, targets);
                {
                    // Announced once below, changed or not.
                    const QSignalBlocker quiet(d);
                    d->setExtraInfo(extra);
                }
                // The blocker is gone by now, so both views hear of it: those that use the model
                // through the role, and those bound to the row object through its signal.
                emitChanges({row}, {ExtraInfoRole});
                emit d->extraInfoChanged();
            }

            foundTokenS found;
            found.parentType = type.parentType;
            found.customType = type.customType;
            found.name = token.value(QStringLiteral("name")).toString();
            found.shortName = token.value(QStringLiteral("shortName")).toString();
            found.address = identity.address;
            found.decimalPlaces = token.value(QStringLiteral("decimals")).toInt();
            found.supported = token.value(QStringLiteral("supported")).toBool();
            // A token with neither name nor ticker cannot be offered to the user. Its transfer
            // targets have been recorded above all the same.
            if (found.name.isEmpty() && found.shortName.isEmpty())
                continue;
            // The first find stays; a repeat from another group or answer does not overwrite its
            // details.
            if (std::none_of(foundTokens_.cbegin(), foundTokens_.cend(),
                             [&](const foundTokenS& known) { return known.sameToken(found); }))
                foundTokens_.append(found);
        }
    }
    updateMissingTokens();
}

// Brings the missing list in line with the rows: finds that have become currencies leave it, the
// others are listed once. It can be run repeatedly, since foundTokens_ itself is not changed.
void TSCurrencies::updateMissingTokens()
{
    for (const foundTokenS& found : std::as_const(foundTokens_)) {
        const bool known = std::any_of(rows_.cbegin(), rows_.cend(), [&](const TSCurrencyDetails* d) {
            return WithoutHexPrefix(d->currencyAddress()).compare(WithoutHexPrefix(found.address), Qt::CaseInsensitive) == 0;
        });
        const auto listed = std::find_if(missingTokens_.begin(), missingTokens_.end(),
                                         [&](const foundTokenS& missing) { return missing.sameToken(found); });
        if (known) {
            if (listed != missingTokens_.end())
                missingTokens_.erase(listed);
        } else if (listed == missingTokens_.end()) {
            missingTokens_.append(found);
        }
    }
    // Held back while searches are still running, so that the interface sees the list when it is
    // complete and not after each answer.
    if (tokenSearchCount_.load() == 0)
        emit missingTokensChanged();
}

// The keys and number forms here are those addMissingTokens reads back, so the interface can
// return the entries as it got them.
QVariantList TSCurrencies::missingTokens() const
{
    QVariantList list;
    for (const foundTokenS& token : missingTokens_)
        list.append(QVariantMap{
            {QStringLiteral("parentType"), static_cast<quint32>(token.parentType)},
            {QStringLiteral("customType"), static_cast<quint32>(token.customType)},
            {QStringLiteral("name"), token.name},
            {QStringLiteral("shortName"), token.shortName},
            {QStringLiteral("address"), token.address},
            {QStringLiteral("decimalPlaces"), token.decimalPlaces},
            {QStringLiteral("supported"), token.supported},
        });
    return list;
}

// Adds the chosen tokens one after another; a failure does not stop the rest. The answer carries
// one error code for the whole list and the names of the tokens that were added.
QVariant TSCurrencies::addMissingTokens(QVariantList tokenList)
{
    QStringList added;
    int succeeded = 0;
    int failed = 0;
    for (const QVariant& element : std::as_const(tokenList)) {
        const QVariantMap map = element.toMap();
        // An unsupported token is passed over and counts neither as added nor as failed.
        if (!map.value(QStringLiteral("supported")).toBool())
            continue;
        foundTokenS token;
        token.parentType =
            static_cast<TSInfo::WalletTypeE>(static_cast<qint32>(map.value(QStringLiteral("parentType")).toLongLong()));
        token.customType = static_cast<TSInfo::CustomizableCurrencyTypeE>(
            static_cast<qint32>(map.value(QStringLiteral("customType")).toLongLong()));
        token.name = map.value(QStringLiteral("name")).toString();
        token.shortName = map.value(QStringLiteral("shortName")).toString();
        token.address = map.value(QStringLiteral("address")).toString();
        token.decimalPlaces = map.value(QStringLiteral("decimalPlaces")).toInt();
        token.supported = true;
        if (addFoundToken(token) == TSInfo::EC_NO_ERROR) {
            added.append(token.name);
            ++succeeded;
        } else {
            ++failed;
        }
    }
    TSInfo::ErrorCodeE err = TSInfo::EC_NO_ERROR;
    // One added and one failed gives EC_RECORD_NOT_FOUND, two failed and none added gives
    // EC_WRONG_DATA. An empty list, or one of unsupported tokens alone, ends as EC_NO_ERROR.
    if (failed > 0)
        err = succeeded > 0 ? TSInfo::EC_RECORD_NOT_FOUND : TSInfo::EC_WRONG_DATA;
    return QVariantMap{
        {QStringLiteral("err"), static_cast<quint32>(err)},
        {QStringLiteral("added"), added},
    };
}

// Empties the offer but not the finds behind it: a later updateMissingTokens lists them again
// unless findMissingTokens has started a new round.
void TSCurrencies::clearMissingTokens()
{
    if (missingTokens_.isEmpty())
        return;
    missingTokens_.clear();
    emit missingTokensChanged();
}

// The missing list is not touched here. The token leaves it at the next updateMissingTokens, once
// a row carries its address.
TSInfo::ErrorCodeE TSCurrencies::addFoundToken(const foundTokenS& token)
{
    return addCustomCurrencyInt(token.parentType, token.customType, token.name, token.shortName, token.address,
                                token.decimalPlaces, false, QString(), QDateTime(), false);
}
