// The web services' data of the currency rows: market figures with the
// price history of each fiat currency, fee ranges, and each chain's account
// minimums, base fee, network id and chain-specific values; and the fee
// timer that asks again for fees and for information still missing.

#include "app/models/TSCurrencies.h"

#include <algorithm>
#include <cstring>

#include "app/core/TSLib.h"
#include "app/models/FoundationTypes.h"
#include "app/models/MarketUnits.h"
#include "shared/tools/TSTools.h"

namespace {

// The token-standard bits: a token has no minimum send amount of its own.
constexpr quint32 kTokenStandardBits = 0x1E000000;
// The BNB Beacon Chain's relay fee for a transfer out, whatever its record
// says.
constexpr unsigned long long kBeaconRelayFee = 400000;

// The Beacon Chain and BNB Smart Chain branches share this key. preparedCurrency seeds the same
// entry with a zero amount, so a comparison made before the first reply reads 0.
const QString kTransferRelayFee = QStringLiteral("transferRelayFee");

// The type is reduced to its base type before the comparison, so a Solana token matches BT_solana
// just as the chain does. A caller that must tell them apart has to test the address or the token
// bits as well.
bool BaseIs(TSInfo::WalletTypeE type, TSInfo::BaseTypeE base)
{
    return TSTools::BaseType(FoundationType(type)) == static_cast<walletTypeE>(base);
}

// An extraInfo entry as a number; 0 when it does not convert.
unsigned long long Number(const QVariantMap& map, const QString& name)
{
    // A missing entry gives an invalid variant, which also converts to 0, so an absent value and a
    // stored 0 compare alike.
    return map.value(name).toULongLong();
}

// An extraInfo entry held as an amount, by its low 64 bits.
unsigned long long AmountLow64(const QVariantMap& map, const QString& name)
{
    // Each lower() halves the width, from 256 to 128 to 64 bits. Nothing is lost for the amounts
    // this handler stores, since they are built from 64-bit values.
    return TSCurrencyDetails::amountFromVariant(map.value(name)).value().lower().lower();
}

// The search is linear and keeps the order of first appearance. The handlers collect row numbers
// with it, so a row that changes in several ways is still announced once.
template <class T>
void AddOnce(QList<T>& list, const T& value)
{
    if (!list.contains(value))
        list.append(value);
}

// The keys come out in the hash's own order, which is not fixed, so receivers of the list must not
// rely on it.
template <class Hash>
QVariantList TypesOf(const Hash& hash)
{
    QVariantList types;
    for (auto it = hash.constBegin(); it != hash.constEnd(); ++it)
        types.append(QVariant::fromValue(it.key()));
    return types;
}

}  // namespace

// Replaces the whole series and never appends to the old one, so an empty source leaves an empty
// series. A point at 5000 milliseconds with 1500 thousandths becomes (5.0, 1.5).
void TSCurrencies::rewriteHistory(const std::vector<historyPointS>& points, QList<QPointF>& out) const
{
    out.clear();
    out.reserve(static_cast<qsizetype>(points.size()));
    // Milliseconds to seconds; the library's thousandths to fiat units.
    for (const historyPointS& point : points)
        out.append(QPointF(static_cast<double>(point.updated) / 1000.0,
                           static_cast<double>(point.fiatMilUnits) / marketunits::kThousandthsPerUnit));
}

// A failed reply leaves the rows untouched and sends no notice. Otherwise each record is matched
// to its row by type and address, the figures and then the histories are compared with what is
// stored, and the rows that differ are announced together at the end.
void TSCurrencies::onExchangeCurrencyInfoFilled(TSInfo::ErrorCodeE err,
                                                QHash<TSInfo::walletTypeWithAddressS, cryptoFiatDetailS> data)
{
    if (err != TSInfo::EC_NO_ERROR)
        return;
    QList<int> changed;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        // The reply may name a currency that the current device does not show; such a record is
        // dropped.
        const int row = findCurrency(it.key());
        if (row < 0)
            continue;
        TSCurrencyDetails* d = rows_.at(row);
        const cryptoFiatDetailS& record = it.value();
        // A currency the reply left out comes as a record without a price:
        // the library fills a record's figures only together with its first
        // price, so its zeros say nothing, and the figures shown stay, as the
        // prices do.
        if (record.fiatValues.empty())
            continue;
        // The rows keep the figures in millionths; the supplies are whole
        // coins.
        using marketunits::Millionths;
        const int64_t change1h = Millionths(record.milPercent1h);
        const int64_t change24h = Millionths(record.milPercent24h);
        const int64_t change7d = Millionths(record.milPercent7d);
        const int64_t change30d = Millionths(record.milPercent30d);
        const int64_t changeBtc24h = Millionths(record.milPercentBtc24h);
        const uint64_t tradingVol24h = Millionths(record.milTradingVol24h);
        const uint64_t btcValue = Millionths(record.milBtcValue);
        // The nine figures are treated as one group: a difference in one of them runs all the
        // setters, and a reply with the same figures leaves the row out of the notice.
        if (d->m_milChangePercent1h != change1h || d->m_milChangePercent24h != change24h
            || d->m_milChangePercent7d != change7d || d->m_milChangePercent30d != change30d
            || d->m_milChangePercentBtc24h != changeBtc24h || d->m_milTradingVol24h != tradingVol24h
            || d->m_totalSupply != record.totalSupply || d->m_circulatingSupply != record.circulatingSupply
            || d->m_milBtcValue != btcValue) {
            d->setMilChangePercent1h(change1h);
            d->setMilChangePercent24h(change24h);
            d->setMilChangePercent7d(change7d);
            d->setMilChangePercent30d(change30d);
            d->setMilChangePercentBtc24h(changeBtc24h);
            d->setMilTradingVol24h(tradingVol24h);
            d->setTotalSupply(record.totalSupply);
            d->setCirculatingSupply(record.circulatingSupply);
            d->setMilBtcValue(btcValue);
            AddOnce(changed, row);
        }
        // Fiats that the record does not name keep the history stored for them earlier.
        for (const auto& [fiat, values] : record.fiatValues) {
            TSCurrencyDetails::historyS fresh;
            rewriteHistory(values.day, fresh.day);
            rewriteHistory(values.week, fresh.week);
            rewriteHistory(values.month, fresh.month);
            rewriteHistory(values.year, fresh.year);
            // The subscript creates an empty history for a fiat seen for the first time. The
            // reference is used only within this pass of the loop, before another subscript can
            // move the stored entries.
            TSCurrencyDetails::historyS& stored = d->m_history[static_cast<TSInfo::FiatTypeE>(fiat)];
            // All four periods must match for the fiat to be skipped. A new fiat whose four series
            // are empty equals the entry just created and causes no notice.
            if (stored.day == fresh.day && stored.week == fresh.week && stored.month == fresh.month
                && stored.year == fresh.year)
                continue;
            stored = fresh;
            AddOnce(changed, row);
            // The selected currency's chart reads the object itself.
            if (d->selectedFiat() == static_cast<TSInfo::FiatTypeE>(fiat)) {
                // The map was written directly, with no setter to send these notices. They are
                // limited to the selected fiat; a history in another fiat is stored and still puts
                // its row in the list for the model's notice.
                emit d->historyDayChanged();
                emit d->historyWeekChanged();
                emit d->historyMonthChanged();
                emit d->historyYearChanged();
            }
        }
    }
    // One role list serves all changed rows, whether the figures or only a history changed. It
    // goes out after the loop, when every row already holds its new values.
    emitChanges(changed, {ChangePercent1hRole, ChangePercent24hRole, ChangePercent7dRole, ChangePercent30dRole,
                          ChangePercentBtc24hRole, HistoryDayRole, HistoryWeekRole, HistoryMonthRole,
                          HistoryYearRole, CurrentValueRole, Min24hRole, Max24hRole, TradingVol24hRole,
                          TotalSupplyRole, CirculatingSupplyRole, BtcValueRole, LastUpdateRole});
}

// Spreads each fee range over the rows of its chain. The closing signal goes out for a failure
// too, so a listener waiting for the reply learns that it ended.
void TSCurrencies::onMinMaxFeesFilled(TSInfo::ErrorCodeE err, QHash<TSInfo::WalletTypeE, minMaxFeesS> fees)
{
    if (err == TSInfo::EC_NO_ERROR) {
        QList<int> changed;
        for (auto it = fees.constBegin(); it != fees.constEnd(); ++it) {
            // The key is reduced to its chain first, so a range that came under a token's type
            // still reaches the chain's row and its other tokens.
            const auto parent = static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(it.key())));
            const minMaxFeesS& range = it.value();
            // The chain and its tokens pay the chain's fees.
            for (const int row : allOfParentType(parent)) {
                TSCurrencyDetails* d = rows_.at(row);
                // The row is skipped only when all three fees match. The timer repeats this
                // request, and unchanged fees would otherwise cause needless notices on each
                // reply.
                if (d->minFee() == range.minFee && d->avgFee() == range.avgFee && d->maxFee() == range.maxFee)
                    continue;
                d->setMinFee(range.minFee);
                d->setAvgFee(range.avgFee);
                d->setMaxFee(range.maxFee);
                AddOnce(changed, row);
            }
        }
        emitChanges(changed, {MinFeeRole, AvgFeeRole, MaxFeeRole});
    }
    // Sent after the rows are updated, so a listener that reads the fees now gets the new ones. On
    // a failure the type list is empty.
    emit minMaxFeesFilled(err, err == TSInfo::EC_NO_ERROR ? TypesOf(fees) : QVariantList());
}

// Copies each chain's record to all rows under that chain, value by value, noting only the roles
// that really changed. Some values depend on the kind of chain and go into the row's extraInfo
// map. A failure changes no row but is still reported by the closing signal.
void TSCurrencies::onCurrencyExtraInfoFilled(TSInfo::ErrorCodeE err,
                                             QHash<TSInfo::WalletTypeE, currencyExtraInfoS> info)
{
    if (err == TSInfo::EC_NO_ERROR) {
        QList<int> changedRows;
        QList<int> changedRoles;
        for (auto it = info.constBegin(); it != info.constEnd(); ++it) {
            const currencyExtraInfoS& record = it.value();
            // The id is a fixed-size array that may be filled to its last byte without a
            // terminator. strnlen stops at the array's size, where a plain conversion could read
            // past it.
            const QString recordNetworkId =
                QString::fromUtf8(record.networkId, static_cast<qsizetype>(strnlen(record.networkId,
                                                                                   sizeof record.networkId)));
            // The key is taken as the parent type as it stands, which fits the requests: they are
            // made with parent types.
            for (const int row : allOfParentType(it.key())) {
                TSCurrencyDetails* d = rows_.at(row);
                const TSInfo::WalletTypeE type = d->type();
                QList<int> roles;
                // The id also goes into the currency table. preparedCurrency copies its rows from
                // there, so the id survives a rebuild after a device change instead of waiting for
                // the next reply.
                const auto setNetworkId = [&](const QString& id) {
                    if (d->networkId() == id)
                        return;
                    d->setInfoNetworkId(id);
                    const auto entry = currencyTable_.find(type);
                    if (entry != currencyTable_.end())
                        entry->networkId = id;
                    roles.append(NetworkIdRole);
                };
                const bool evm = BaseIs(type, TSInfo::BT_ethereum) || BaseIs(type, TSInfo::BT_ethereumCustom);

                // A Solana token's account minimum is the token account's,
                // not the chain's.
                if (!(BaseIs(type, TSInfo::BT_solana) && !d->currencyAddress().isEmpty())
                    && d->minAccountBalance() != record.minAccountBalance) {
                    d->setMinAccountBalance(record.minAccountBalance);
                    roles.append(MinAccountBalanceRole);
                }
                if (d->accountCreationFee() != record.accountCreationFee) {
                    d->setAccountCreationFee(record.accountCreationFee);
                    roles.append(AccountCreationFeeRole);
                }
                // The mask covers bits 25 to 28. For a type of 0x02000001 the result is
                // 0x02000000, so the row counts as a token and keeps its own value; for 0x00000001
                // it is 0 and the chain's minimum applies.
                if ((static_cast<quint32>(type) & kTokenStandardBits) == 0
                    && d->minSendAmount() != record.minSendAmount) {
                    d->setMinSendAmount(record.minSendAmount);
                    roles.append(MinSendAmountRole);
                }
                // An EVM chain is named by its chain id, below.
                if (!evm)
                    setNetworkId(recordNetworkId);
                if (d->baseFee() != record.baseFee) {
                    d->setBaseFee(record.baseFee);
                    roles.append(BaseFeeRole);
                }

                // A reference to the row's own map, so the inserts below change it in place and
                // notify nobody. extraChanged remembers that a notice is due.
                QVariantMap& extra = d->m_extraInfo;
                bool extraChanged = false;
                if (BaseIs(type, TSInfo::BT_cardano)) {
                    // keyDeposit is held as an amount and the other three as plain numbers, hence
                    // the two readers. If one differs, all four are written, so the entries always
                    // stem from the same record.
                    if (AmountLow64(extra, QStringLiteral("keyDeposit")) != record.cardano.keyDeposit
                        || Number(extra, QStringLiteral("poolDeposit")) != record.cardano.poolDeposit
                        || Number(extra, QStringLiteral("minPoolCost")) != record.cardano.minPoolCost
                        || Number(extra, QStringLiteral("curEpoch")) != record.cardano.curEpoch) {
                        extra.insert(QStringLiteral("keyDeposit"),
                                     QVariant::fromValue(TSAmount(static_cast<unsigned long long>(
                                         record.cardano.keyDeposit))));
                        extra.insert(QStringLiteral("poolDeposit"), QVariant::fromValue(record.cardano.poolDeposit));
                        extra.insert(QStringLiteral("minPoolCost"), QVariant::fromValue(record.cardano.minPoolCost));
                        extra.insert(QStringLiteral("curEpoch"), QVariant::fromValue(record.cardano.curEpoch));
                        extraChanged = true;
                    }
                } else if (BaseIs(type, TSInfo::BT_eos)) {
                    // The same table drives the comparison and the writing, so a value added here
                    // is covered by both. The names must equal the keys seeded in
                    // preparedCurrency.
                    const std::pair<const char*, uint64_t> values[] = {
                        {"eosNetPriceKB", record.eos.eosNetPriceKB},   {"eosCpuPriceMS", record.eos.eosCpuPriceMS},
                        {"eosRamPriceKB", record.eos.eosRamPriceKB},   {"recommendedRAM", record.eos.recommendedRAM},
                        {"recommendedCPU", record.eos.recommendedCPU}, {"recommendedNetwork", record.eos.recommendedNetwork},
                    };
                    const bool differs = std::any_of(std::begin(values), std::end(values), [&](const auto& value) {
                        return Number(extra, QString::fromLatin1(value.first)) != value.second;
                    });
                    if (differs) {
                        for (const auto& [name, value] : values)
                            extra.insert(QString::fromLatin1(name), QVariant::fromValue(value));
                        extraChanged = true;
                    }
                } else if (evm) {
                    // The chain id becomes decimal text, for example 56 gives "56". The record's
                    // own network id was passed over above for these rows, so the two sources
                    // never overwrite each other.
                    setNetworkId(QString::number(record.evm.chainId));
                    // The chain is compared through ParentNonTest and not by the row's own type,
                    // so its tokens carry the relay fee as well. Rows of other EVM chains keep the
                    // seeded zero.
                    if (TSTools::ParentNonTest(FoundationType(type)) == FoundationType(TSInfo::WT_bsc)
                        && AmountLow64(extra, kTransferRelayFee) != record.evm.relayFee) {
                        extra.insert(kTransferRelayFee, QVariant::fromValue(TSAmount(
                                                            static_cast<unsigned long long>(record.evm.relayFee))));
                        extraChanged = true;
                    }
                } else if (BaseIs(type, TSInfo::BT_bnb)) {
                    // The seeded entry is 0, so the first reply writes the constant and announces
                    // it; later replies find 400000 already there and change nothing.
                    if (AmountLow64(extra, kTransferRelayFee) != kBeaconRelayFee) {
                        extra.insert(kTransferRelayFee, QVariant::fromValue(TSAmount(kBeaconRelayFee)));
                        extraChanged = true;
                    }
                }
                if (extraChanged) {
                    emit d->extraInfoChanged();
                    roles.append(ExtraInfoRole);
                }
                // Set even if every value was already equal. needsRefresh tests this flag first,
                // so from now on the fee timer stops asking for this row; after a failed reply the
                // flag stays as it was and the timer asks again.
                d->setHasCurrencyInfo(true);
                if (!roles.isEmpty()) {
                    // Roles are pooled over all rows, so a row may be announced with a role that
                    // changed only on another one. Views then just read an unchanged value again.
                    AddOnce(changedRows, row);
                    for (const int role : std::as_const(roles))
                        AddOnce(changedRoles, role);
                }
            }
        }
        // The records were visited in hash order, so the roles were gathered in no fixed order.
        // Sorting gives the same list for the same set of changes.
        std::sort(changedRoles.begin(), changedRoles.end());
        emitChanges(changedRows, changedRoles);
    }
    emit currencyInfoRefreshed(err, err == TSInfo::EC_NO_ERROR ? TypesOf(info) : QVariantList());
}

// Fees change all the time, so they are asked for every enabled chain on each tick, while
// information is asked only for chains with a row that still lacks it. Rows that are not enabled
// cause no traffic here.
void TSCurrencies::onFeeUpdaterTimeout()
{
    QList<TSInfo::WalletTypeE> fees;
    QList<TSInfo::WalletTypeE> information;
    for (const TSCurrencyDetails* d : std::as_const(rows_)) {
        if (!d->isEnabled())
            continue;
        const auto parent = static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(d->type())));
        // A chain with five enabled tokens is asked for once, because each of them adds the same
        // parent. The reply is spread over the tokens again by the handlers.
        AddOnce(fees, parent);
        if (needsRefresh(d))
            AddOnce(information, parent);
    }
    if (!fees.isEmpty())
        lib_->MinMaxFees(fees);
    // Only the chains still lacking information are named here, whereas sendFirstRequests asks for
    // all enabled ones. Once every row has its information, this request is no longer sent.
    if (!information.isEmpty())
        lib_->CurrencyExtraInfo(information, false);
}
