// The currency model's exchange offers: which exchanges lead from a currency
// into the other enabled currencies and which offers sell the selected
// currency for fiat money, merged into each currency's offer model; requests
// the service answered as not complete yet are asked again, one per tick.

#include <QMutexLocker>

#include <algorithm>
#include <set>

#include "app/core/TSLib.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSExchangeData.h"
#include "app/models/TSFiatCurrencies.h"
#include "shared/tools/TSTools.h"

namespace {

using Identity = TSInfo::walletTypeWithAddressS;

// Fiat money in an identity: the fiat family with the fiat number.
constexpr quint32 kFiatFamily = 0x1FE0000;
constexpr quint32 kFiatNumberMask = 0xFE01FFFF;

bool IsFiat(TSInfo::WalletTypeE type)
{
    return static_cast<quint32>(TSTools::BaseType(static_cast<walletTypeE>(type))) == kFiatFamily;
}

TSInfo::FiatTypeE FiatNumber(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::FiatTypeE>(static_cast<qint32>(static_cast<quint32>(type) & kFiatNumberMask));
}

Identity FiatIdentity(TSInfo::FiatTypeE fiat)
{
    return Identity{static_cast<TSInfo::WalletTypeE>(kFiatFamily | static_cast<quint32>(fiat)), QString(), QString()};
}

}  // namespace

void TSCurrencies::countExchangeRequest(bool started)
{
    if (started) {
        if (++exchangeRequestCount_ == 1)
            emit refreshingExchangeDetailsChanged();
    } else if (--exchangeRequestCount_ == 0) {
        emit refreshingExchangeDetailsChanged();
    }
}

bool TSCurrencies::askExchangeDetails(const QList<Identity>& from, const QList<Identity>& to)
{
    // A request waiting for a service (its Retry-After, a time-out) answers
    // for the same one asked again: each wallet switch and refresh sent one
    // more beside it, and they waited by the dozen against a limiting
    // service.
    const std::pair<QList<Identity>, QList<Identity>> asked{from, to};
    if (exchangeAsked_.contains(asked))
        return false;
    exchangeAsked_.append(asked);
    lib_->ExchangeDetails(from, to, TSAmount(), TSInfo::EOT_Invalid, QString(), false);
    countExchangeRequest(true);
    return true;
}

void TSCurrencies::refreshExchangeInfo(TSInfo::WalletTypeE walletType)
{
    const int row = findCurrency(walletType);
    if (row < 0)
        return;
    QList<Identity> targets;
    for (int other = 0; other < rows_.size(); ++other) {
        const TSCurrencyDetails* d = rows_.at(other);
        if (other != row && d->isEnabled())
            targets.append(Identity{d->type(), d->currencyAddress(), d->networkId()});
    }
    getExchangeDetails(row, targets);
}

void TSCurrencies::getExchangeDetails(int row, const QList<Identity>& targets)
{
    if (row < 0 || row >= rows_.size() || targets.isEmpty())
        return;
    TSCurrencyDetails* d = rows_.at(row);
    const Identity own{d->type(), d->currencyAddress(), d->networkId()};
    if (!(targets.size() == 1 && targets.first() == own)) {
        if (d->exchangeData() != nullptr)
            d->exchangeData()->updateRefreshing(true);
        askExchangeDetails({own}, targets);
    }

    if (!fiatAttached())
        return;
    const TSInfo::FiatTypeE selectedFiat = exchangeFiat();
    QList<Identity> fiats{FiatIdentity(selectedFiat)};
    if (selectedFiat != TSInfo::FT_USDollar)
        fiats.append(FiatIdentity(TSInfo::FT_USDollar));
    const int selected = findCurrency(selectedType_);
    if (selected < 0)
        return;
    const TSCurrencyDetails* bought = rows_.at(selected);
    // The bought currency's offer model waits for this answer: a failure,
    // which names only fiat money, is reported there too.
    if (bought->exchangeData() != nullptr)
        bought->exchangeData()->updateRefreshing(true);
    askExchangeDetails(fiats, {Identity{bought->type(), bought->currencyAddress(), bought->networkId()}});
}

void TSCurrencies::removeFromExchangePairs(const Identity& currency)
{
    for (TSCurrencyDetails* d : std::as_const(rows_))
        if (d->exchangeData() != nullptr)
            d->exchangeData()->RemoveDetails(currency);
}

void TSCurrencies::onExchangePairsFilled(TSInfo::ErrorCodeE err, QHash<Identity, QList<Identity>> pairs)
{
    // No pair request is ever made.
    Q_UNUSED(err)
    Q_UNUSED(pairs)
}

void TSCurrencies::onExchangeDetailsFilled(TSInfo::ErrorCodeE err, QList<Identity> from, QList<Identity> to,
                                           TSAmount fromAmount, QString exchangeID, bool isOffer,
                                           QList<TSInfo::fullExchangeDetailsS> offers)
{
    Q_UNUSED(fromAmount)
    Q_UNUSED(isOffer)
    // A firm offer of one exchange: asked by the transaction model.
    if (!exchangeID.isEmpty())
        return;

    // The model the answer is about: a single crypto source, else a single
    // crypto target (a buy request names fiat money as its sources).
    const auto answeredModel = [&]() -> TSExchangeData* {
        const QList<Identity>* side = nullptr;
        if (from.size() == 1 && !IsFiat(from.first().type))
            side = &from;
        else if (to.size() == 1 && !IsFiat(to.first().type))
            side = &to;
        if (side == nullptr)
            return nullptr;
        const int row = findCurrency(side->first());
        return row < 0 ? nullptr : rows_.at(row)->exchangeData();
    };

    if (err == TSInfo::EC_NO_ERROR || err == TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED) {
        const std::set<TSInfo::ExchangeSigTypeE> supported =
            devices_ != nullptr ? devices_->exchangeSignatureTypes(lib_->currentDevice())
                                : std::set<TSInfo::ExchangeSigTypeE>();
        const TSInfo::FiatTypeE selectedFiat = exchangeFiat();

        if (offers.isEmpty()) {
            if (TSExchangeData* model = answeredModel()) {
                model->updateRefreshing(false);
                model->setError(false);
            }
        }

        QList<int> targetRows;
        QList<QList<TSExchangeData::exchangeDetailsS>> kept;
        for (const TSInfo::fullExchangeDetailsS& offer : std::as_const(offers)) {
            TSExchangeData::exchangeDetailsS r;
            r.value = TSAmount(offer.toAmount);
            r.minAmount = TSAmount(offer.minAmountFrom);
            r.maxAmount = TSAmount(offer.maxAmountFrom);
            r.exchangeId = offer.exchangeId;
            r.exchangeName = offer.exchangeName;
            r.offerType = offer.offerType;
            r.exchangeSigType = offer.exchangeSigType;
            int target = -1;
            if (IsFiat(offer.from.type)) {
                target = findCurrency(offer.to);
                const TSInfo::FiatTypeE fiat = FiatNumber(offer.from.type);
                if (target < 0 || !fiatListed(fiat))
                    continue;
                r.direction = TSInfo::ED_Buy;
                r.to = offer.from;
                if (fiat != selectedFiat) {
                    // Priced in the other fiat: into the selected one by the
                    // ratio of the bought currency's prices; 0 when unknown.
                    const TSInfo::WalletTypeE boughtType = rows_.at(target)->type();
                    const TSAmount divisor = fiatPrice(boughtType, selectedFiat);
                    r.value = divisor.value() == uint256_t(0)
                                  ? TSAmount(uint256_t(0))
                                  : r.value * fiatPrice(boughtType, fiat) / divisor;
                }
                r.toName = fiatCode(fiat);
                r.valueFiatType = selectedFiat;
            } else {
                target = findCurrency(offer.from);
                const int other = findCurrency(offer.to);
                if (target < 0 || other < 0)
                    continue;
                r.direction = TSInfo::ED_Sell;
                r.to = Identity{rows_.at(other)->type(), offer.to.address, QString()};
                r.toName = rows_.at(other)->name();
                r.valueFiatType = TSInfo::FT_unknown;
            }
            if (supported.count(r.exchangeSigType) == 0)
                continue;

            qsizetype at = targetRows.indexOf(target);
            if (at < 0) {
                at = targetRows.size();
                targetRows.append(target);
                kept.append(QList<TSExchangeData::exchangeDetailsS>());
            }
            QList<TSExchangeData::exchangeDetailsS>& list = kept[at];
            if (r.direction != TSInfo::ED_Buy) {
                list.append(r);
                continue;
            }
            // One exchange's offer in two fiats: the one priced in the
            // selected fiat wins, whichever came first.
            bool overwrote = false;
            bool dropped = false;
            for (TSExchangeData::exchangeDetailsS& known : list) {
                if (known.direction != r.direction || known.exchangeId != r.exchangeId)
                    continue;
                if (FiatNumber(known.to.type) == selectedFiat) {
                    dropped = true;
                    break;
                }
                known = r;
                overwrote = true;
            }
            if (!dropped && !overwrote)
                list.append(r);
        }

        for (qsizetype i = 0; i < targetRows.size(); ++i) {
            TSExchangeData* model = rows_.at(targetRows.at(i))->exchangeData();
            if (model == nullptr)
                continue;
            model->AddDetails(kept.at(i));
            model->updateRefreshing(false);
            model->setError(false);
        }

        if (err == TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED && !from.isEmpty()) {
            QMutexLocker lock(&pendingExchangesLock_);
            // Once: a request answered so again while its entry waits would
            // add one more each time, and each tick would ask one more.
            const pendingExchangeS entry = IsFiat(from.first().type) && !to.isEmpty()
                                               ? pendingExchangeS{to.first(), {to.first()}}
                                               : pendingExchangeS{from.first(), to};
            if (!pendingExchanges_.contains(entry))
                pendingExchanges_.append(entry);
        }
    } else {
        bool sourceModel = false;
        for (const Identity& source : std::as_const(from)) {
            const int row = findCurrency(source);
            if (row < 0 || rows_.at(row)->exchangeData() == nullptr)
                continue;
            rows_.at(row)->exchangeData()->setError(true);
            rows_.at(row)->exchangeData()->updateRefreshing(false);
            sourceModel = true;
        }
        // A failed buy request names fiat money alone: the bought currency's
        // model, raised when it was asked, learns of the failure.
        if (!sourceModel && !to.isEmpty() && std::all_of(from.cbegin(), from.cend(), [](const Identity& source) {
                return IsFiat(source.type);
            })) {
            if (TSExchangeData* model = answeredModel()) {
                model->setError(true);
                model->updateRefreshing(false);
            }
        }
    }

    // Any answer, also one to another model's request, is news of the
    // pair: it may be asked again.
    const qsizetype answered = exchangeAsked_.indexOf(std::pair<QList<Identity>, QList<Identity>>{from, to});
    if (answered >= 0)
        exchangeAsked_.removeAt(answered);
    countExchangeRequest(false);
}

void TSCurrencies::onPendingExchangesTimeout()
{
    pendingExchangeS entry;
    bool taken = false;
    {
        QMutexLocker lock(&pendingExchangesLock_);
        if (!pendingExchanges_.isEmpty()) {
            entry = pendingExchanges_.takeFirst();
            taken = true;
        }
    }
    if (!taken || entry.targets.isEmpty())
        return;
    const int row = findCurrency(entry.currency);
    if (row >= 0)
        getExchangeDetails(row, entry.targets);
}

// The fiat model, once it is attached, answers these; until then nothing
// fiat is known: no buy request is made and every buy offer is dropped.
// The fiat model answers; a lookup set in its place (tests) takes over.
bool TSCurrencies::fiatAttached() const
{
    return static_cast<bool>(fiatLookup_.selected) || fiat_ != nullptr;
}

TSInfo::FiatTypeE TSCurrencies::exchangeFiat() const
{
    if (fiatLookup_.selected)
        return fiatLookup_.selected();
    return fiat_ != nullptr ? fiat_->fiatCurrency() : TSInfo::FT_unknown;
}

bool TSCurrencies::fiatListed(TSInfo::FiatTypeE fiat) const
{
    if (fiatLookup_.listed)
        return fiatLookup_.listed(fiat);
    return fiat_ != nullptr && fiat_->findFiat(fiat) >= 0;
}

QString TSCurrencies::fiatCode(TSInfo::FiatTypeE fiat) const
{
    if (fiatLookup_.code)
        return fiatLookup_.code(fiat);
    if (fiat_ == nullptr)
        return QString();
    const int row = fiat_->findFiat(fiat);
    return row < 0 ? QString() : fiat_->dataFromRow(row, QStringLiteral("shortName")).toString();
}

TSAmount TSCurrencies::fiatPrice(TSInfo::WalletTypeE type, TSInfo::FiatTypeE fiat) const
{
    if (fiatLookup_.price)
        return fiatLookup_.price(type, fiat);
    if (fiat_ == nullptr)
        return TSAmount(uint256_t(0));
    // An unknown price converts to nothing rather than to an unset amount.
    const TSAmount price = fiat_->cryptoFiatValue(type, fiat, TSFiatCurrencies::FVT_Current);
    return price.state() == TSAmount::BS_Normal ? price : TSAmount(uint256_t(0));
}
