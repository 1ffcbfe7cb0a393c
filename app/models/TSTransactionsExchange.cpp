// Exchanges: asking the partners for an estimate or an offer, creating the
// exchange of an offer at once with the addresses of the request it answers,
// buying crypto with fiat money, remembering created exchanges until their
// deposit goes out, and the exchange records of the service's history that
// turn the rows of their transactions into exchange rows.

#include "app/models/TSTransactions.h"

#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSFiatCurrencies.h"
#include "app/models/TSWallets.h"
#include "shared/tools/TSTools.h"

namespace {

// The exchange history's entries carry exactly this many texts.
constexpr int kHistoryTexts = 16;
// The chain-family bits of a fiat wallet type; the rest names the fiat.
constexpr quint32 kFamilyBits = 0x1FE0000;

TSInfo::BaseTypeE baseOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::BaseTypeE>(TSTools::BaseType(FoundationType(type)));
}

// A fiat type marks a purchase with money. Both the asking and the reply side branch on this,
// because a purchase skips the offer step and has no stored request.
bool isFiat(TSInfo::WalletTypeE type) { return baseOf(type) == TSInfo::BT_fiat; }

// Ids are kept in upper case, except Solana's, whose case is part of them.
QString idOf(const QString& text, TSInfo::WalletTypeE type)
{
    return baseOf(type) == TSInfo::BT_solana ? text : text.toUpper();
}

// The services name a Polkadot transaction "<block>-<index>"; the rows
// match it by the block alone.
QString matchingId(const QString& id, TSInfo::WalletTypeE type)
{
    if (baseOf(type) != TSInfo::BT_polkadot)
        return id;
    // For example "1234567-2" becomes "1234567", while an id without a dash is kept whole.
    const qsizetype dash = id.indexOf(QLatin1Char('-'));
    return dash < 0 ? id : id.left(dash);
}

// A price that can convert an amount: known and not zero.
bool usablePrice(const TSAmount& price)
{
    // Zero has to be ruled out on both sides of the conversion: one price is the divisor, and a
    // zero in the other would turn the entered amount into nothing.
    return price.state() == TSAmount::BS_Normal && price.value() != uint256_t(0);
}

}  // namespace

TSInfo::walletTypeWithAddressS TSTransactions::exchangeTypeWithAddress(TSInfo::WalletTypeE type) const
{
    // The type -1 stands for "no such currency". getExchangeDetails tests for it before it stores
    // or sends anything.
    if (currencies_ == nullptr)
        return TSInfo::walletTypeWithAddressS{static_cast<TSInfo::WalletTypeE>(-1), QString(), QString()};
    return currencies_->typeWithAddress(type);
}

TSInfo::WalletTypeE TSTransactions::exchangeTypeWithoutAddress(const TSInfo::walletTypeWithAddressS& id) const
{
    return currencies_ != nullptr ? currencies_->typeWithoutAddress(id) : static_cast<TSInfo::WalletTypeE>(-1);
}

QString TSTransactions::exchangeDisplayAddress(TSInfo::WalletTypeE type, const QString& publicID) const
{
    // Without the wallet model the id goes out unchanged.
    return wallets_ != nullptr ? wallets_->convertAddressToRole(type, publicID, QStringLiteral("displayName"))
                               : publicID;
}

uint256_t TSTransactions::exchangeMultiplier(TSInfo::WalletTypeE type) const
{
    return currencies_ != nullptr ? currencies_->walletMultiplier(type) : uint256_t(0);
}

// ---------------------------------------------------------------------------
// Asking
// ---------------------------------------------------------------------------

void TSTransactions::getExchangeDetails(uchar device, QString exchangeID, TSInfo::WalletTypeE fromType,
                                        QString fromPublicID, TSInfo::WalletTypeE toType, QString toPublicID,
                                        TSAmount fromAmount, TSInfo::ExchangeOfferTypeE offerType, bool getOffer,
                                        QString refundPublicID)
{
    // The amount is a by-value copy, so this leaves the caller's amount alone. The request, the
    // stored entry and a refusal all carry it in the normal state, however the form came by the
    // number.
    fromAmount.setState(TSAmount::BS_Normal);
    // The refusal echoes the ids and the amount of the call, so the form can tell which question
    // was turned down. The lambda captures by reference and therefore reports the amount as it
    // stands when it is called.
    const auto refuse = [&](TSInfo::ErrorCodeE err, bool isOffer) {
        emit exchangeDetailsFilled(err, exchangeID, fromType, QString(), fromPublicID, toType, QString(), toPublicID,
                                   refundPublicID, fromAmount, isOffer, QString(), QString(), TSAmount(), TSAmount(),
                                   QString(), now(), false, QString());
    };

    // A purchase is created at once: getOffer and offerType play no part here, and no pending
    // request is stored. The reply is handled by the fiat branch of onExchangeTransactionFilled,
    // which works from the reply alone.
    if (isFiat(fromType)) {
        // The amount is entered in the selected fiat currency; the purchase
        // is paid in its own.
        const auto fiat = static_cast<TSInfo::FiatTypeE>(static_cast<qint32>(quint32(fromType) & ~kFamilyBits));
        const TSInfo::FiatTypeE current = fiat_ != nullptr ? fiat_->fiatCurrency() : TSInfo::FT_unknown;
        // When the purchase is paid in the selected currency, the amount is already right and no
        // price is needed.
        if (fiat != current) {
            // Both prices are those of the coin being bought, once in the purchase's fiat and once
            // in the selected one. Their ratio is the rate between the two fiats.
            const TSAmount toPrice = fiat_ != nullptr
                                         ? fiat_->cryptoFiatValue(toType, fiat, TSFiatCurrencies::FVT_Current)
                                         : TSAmount();
            const TSAmount fromPrice = fiat_ != nullptr
                                           ? fiat_->cryptoFiatValue(toType, current, TSFiatCurrencies::FVT_Current)
                                           : TSAmount();
            // Without both prices the amount cannot be converted; sending it
            // unconverted would buy for a sum the user never entered.
            if (!usablePrice(toPrice) || !usablePrice(fromPrice)) {
                refuse(TSInfo::EC_WRONG_DATA, false);
                return;
            }
            // If the coin costs 90 in the purchase's fiat and 100 in the selected one, an entered
            // 200 becomes 200 * 90 / 100 = 180. Multiplying first matters with whole numbers: 90 /
            // 100 on its own would give 0.
            fromAmount = fromAmount * toPrice / fromPrice;
        }
        if (lib_ == nullptr)
            return;
        TSInfo::cetParametersS params;
        params.exchangeID = exchangeID;
        // The fiat type is sent as it is, with no contract, instead of being looked up in the
        // currency table. The reply's source type is likewise read back without a conversion.
        params.fromCurrency = TSInfo::walletTypeWithAddressS{fromType, QString(), QString()};
        params.toCurrency = exchangeTypeWithAddress(toType);
        params.fromAmount = fromAmount.value();
        params.toAddress = exchangeDisplayAddress(toType, toPublicID);
        params.refundAddress = refundPublicID;
        params.fromMultiplier = exchangeMultiplier(fromType);
        params.toMultiplier = exchangeMultiplier(toType);
        lib_->CreateExchangeTransaction(params);
        return;
    }

    const TSInfo::walletTypeWithAddressS from = exchangeTypeWithAddress(fromType);
    const TSInfo::walletTypeWithAddressS to = exchangeTypeWithAddress(toType);
    // This comes before the request is stored, so a refused one leaves no entry behind. An empty
    // partner id must stop here because onExchangeDetailsFilled ignores replies without a partner,
    // and the form would get no answer.
    if (from.type == static_cast<TSInfo::WalletTypeE>(-1) || to.type == static_cast<TSInfo::WalletTypeE>(-1)
        || exchangeID.isEmpty()) {
        refuse(TSInfo::EC_WRONG_PARAMETER_VALUE, getOffer);
        return;
    }
    // Only an offer leads on to a creation that needs the device and the addresses later. An
    // estimate is answered without them and leaves no entry.
    if (getOffer) {
        // The last field is the device transaction id. It stays empty until an offer has arrived,
        // and an entry with an empty id is not matched by onExchangeTransactionFilled.
        const exchangeRequestS request{device,     exchangeID, fromType,       fromPublicID, toType,
                                       toPublicID, fromAmount, refundPublicID, offerType,    QString()};
        // The user asked again for the same exchange, maybe with other
        // addresses: the earlier request must not be the one an offer is
        // created for.
        const int waiting = findPendingExchange(fromType, toType, fromAmount);
        // The search names no partner, so asking partner Y for the same pair and amount takes over
        // the entry of partner X. A late offer from X then finds no request and is refused. The
        // new entry's empty device id also detaches it from a creation already under way for the
        // old one. A different amount gets an entry of its own.
        if (waiting >= 0)
            pendingExchangeRequests_[waiting] = request;
        else
            pendingExchangeRequests_.append(request);
    }
    // The library is given the pair, the amount and the partner, but no addresses. Those wait in
    // the stored request until the offer comes back.
    if (lib_ != nullptr)
        lib_->ExchangeDetails({from}, {to}, fromAmount, offerType, exchangeID, getOffer);
}

// Finds the first waiting request for the pair and amount, or returns -1. An empty exchangeId
// accepts any partner, which is what storing a request needs; an arriving offer passes its partner
// to be matched exactly.
int TSTransactions::findPendingExchange(TSInfo::WalletTypeE fromType, TSInfo::WalletTypeE toType,
                                        const TSAmount& fromAmount, const QString& exchangeId) const
{
    for (int i = 0; i < pendingExchangeRequests_.size(); ++i) {
        const exchangeRequestS& request = pendingExchangeRequests_.at(i);
        // Amounts are compared by value because the state of an amount may differ between the
        // stored request and the reply.
        if (request.fromType == fromType && request.toType == toType
            && request.fromAmount.value() == fromAmount.value()
            && (exchangeId.isEmpty() || request.exchangeId == exchangeId))
            return i;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Offers arriving
// ---------------------------------------------------------------------------

void TSTransactions::onExchangeDetailsFilled(TSInfo::ErrorCodeE err, QList<TSInfo::walletTypeWithAddressS> from,
                                             QList<TSInfo::walletTypeWithAddressS> to, TSAmount fromAmount,
                                             QString exchangeID, bool isOffer,
                                             QList<TSInfo::fullExchangeDetailsS> details)
{
    // The currency model's own requests (lists of pairs, no partner) are
    // not ours.
    if (exchangeID.isEmpty() || from.size() != 1 || to.size() != 1)
        return;
    // The library speaks of currencies by type and contract, while requests are stored under the
    // local wallet types. The pair has to be converted back before the lookup below can match.
    const TSInfo::WalletTypeE fromType = exchangeTypeWithoutAddress(from.first());
    const TSInfo::WalletTypeE toType = exchangeTypeWithoutAddress(to.first());

    // An estimate belongs to no stored request, so the address fields of its answer stay empty.
    // With no details in the reply the target amount is left unset, and the error code is passed
    // on as received.
    if (!isOffer) {
        const TSAmount toAmount = details.isEmpty() ? TSAmount() : TSAmount(details.first().toAmount);
        emit exchangeDetailsFilled(err, exchangeID, fromType, QString(), QString(), toType, QString(), QString(),
                                   QString(), fromAmount, false, QString(), QString(), toAmount, TSAmount(),
                                   QString(), now(), false, QString());
        return;
    }

    // Another partner's offer for the same currencies and amount does not
    // answer this request.
    const int i = findPendingExchange(fromType, toType, fromAmount, exchangeID);
    if (i < 0) {
        // With no request found there are no addresses to report, so they go out empty.
        emit exchangeDetailsFilled(TSInfo::EC_WRONG_PARAMETER_VALUE, exchangeID, fromType, QString(), QString(),
                                   toType, QString(), QString(), QString(), fromAmount, true, QString(), QString(),
                                   TSAmount(), TSAmount(), QString(), now(), false, QString());
        return;
    }
    // A copy, since a receiver of the failure signal may ask again and append to the list, which
    // can move its entries in memory.
    const exchangeRequestS request = pendingExchangeRequests_.at(i);
    const auto fail = [&](TSInfo::ErrorCodeE code) {
        emit exchangeDetailsFilled(code, exchangeID, fromType, QString(), request.fromPublicID, toType, QString(),
                                   request.toPublicID, request.refundPublicID, fromAmount, true, QString(), QString(),
                                   TSAmount(), TSAmount(), QString(), now(), false, QString());
        // A failed request is dropped, so another offer for it would be refused as unknown. The
        // form has to ask anew.
        pendingExchangeRequests_.removeAt(i);
    };
    if (err != TSInfo::EC_NO_ERROR) {
        fail(err);
        return;
    }
    if (lib_ == nullptr)
        return;
    // The id is made from the request's own device and addresses, which ties the exchange to
    // exactly the request it is created for.
    const QString txId =
        lib_->CreateExchangeTransactionID(request.device, exchangeID, from.first(), to.first(), fromAmount,
                                          request.fromPublicID, request.toPublicID, request.refundPublicID);
    // Going on without an id would be pointless: the created exchange is matched by it, and an
    // empty one does not match.
    if (txId.isEmpty()) {
        fail(TSInfo::EC_WRONG_DATA);
        return;
    }
    // Written to the list entry, not to the local copy, and before the creation is asked for: the
    // reply is recognised by this id.
    pendingExchangeRequests_[i].deviceTxId = txId;

    TSInfo::cetParametersS params;
    params.exchangeID = exchangeID;
    params.fromCurrency = from.first();
    params.toCurrency = to.first();
    params.fromAmount = fromAmount.value();
    params.fromAddress = exchangeDisplayAddress(from.first().type, request.fromPublicID);
    params.toAddress = exchangeDisplayAddress(to.first().type, request.toPublicID);
    params.refundAddress = exchangeDisplayAddress(from.first().type, request.refundPublicID);
    // The offer's id arrives in the field exchangeName.
    params.offerId = details.isEmpty() ? QString() : details.first().exchangeName;
    params.deviceTxId = txId;
    params.fromMultiplier = exchangeMultiplier(fromType);
    params.toMultiplier = exchangeMultiplier(toType);
    lib_->CreateExchangeTransaction(params);
}

// ---------------------------------------------------------------------------
// Exchange created
// ---------------------------------------------------------------------------

void TSTransactions::onExchangeTransactionFilled(TSInfo::ErrorCodeE err, TSInfo::fullExchangeTransactionS offer)
{
    const TSAmount fromAmount(offer.fromAmount);
    const TSAmount toAmount(offer.toAmount);
    const TSAmount transactionId(uint256_t(offer.exchangeTransactionID));
    // Purchases have no pending request, so everything reported comes from the reply, and nothing
    // is put into pendingExchanges_.
    if (isFiat(offer.fromCurrency.type)) {
        emit exchangeDetailsFilled(err, offer.exchangeID, offer.fromCurrency.type, offer.fromTypeExchange,
                                   offer.fromAddress, exchangeTypeWithoutAddress(offer.toCurrency),
                                   offer.toTypeExchange, offer.toAddress, offer.refundAddress, fromAmount, false,
                                   offer.xDstAddr, offer.xDstId, toAmount, transactionId, QString(), offer.validUntil,
                                   offer.kycRequired, offer.kycAddress);
        return;
    }

    const TSInfo::WalletTypeE fromType = exchangeTypeWithoutAddress(offer.fromCurrency);
    const TSInfo::WalletTypeE toType = exchangeTypeWithoutAddress(offer.toCurrency);
    // Only the request whose creation was asked with this device id: one
    // that replaced it since must not take over an exchange made with the
    // addresses it replaced.
    int i = -1;
    for (int n = 0; n < pendingExchangeRequests_.size(); ++n) {
        const exchangeRequestS& request = pendingExchangeRequests_.at(n);
        // The check for an empty id keeps a reply that carries none from matching a request whose
        // offer is still awaited.
        if (request.fromType == fromType && request.toType == toType
            && request.fromAmount.value() == offer.fromAmount && request.exchangeId == offer.exchangeID
            && !request.deviceTxId.isEmpty() && request.deviceTxId == offer.deviceTxId) {
            i = n;
            break;
        }
    }
    if (i < 0) {
        // The refusal carries the reply's own addresses, since there is no request to take them
        // from, and leaves the exchange's text id empty.
        emit exchangeDetailsFilled(TSInfo::EC_WRONG_PARAMETER_VALUE, offer.exchangeID, fromType,
                                   offer.fromTypeExchange, offer.fromAddress, toType, offer.toTypeExchange,
                                   offer.toAddress, offer.refundAddress, fromAmount, true, offer.xDstAddr,
                                   offer.xDstId, toAmount, transactionId, QString(), offer.validUntil,
                                   offer.kycRequired, offer.kycAddress);
        return;
    }
    // The request is taken out whether the creation succeeded or not, so a second reply with the
    // same device id finds nothing.
    const exchangeRequestS request = pendingExchangeRequests_.takeAt(i);
    if (err == TSInfo::EC_NO_ERROR) {
        // The record has no transaction hash yet, because the deposit has not been sent. Its time
        // is the local moment of creation, and the offer type comes from the request.
        exchangeTransactionS record;
        record.walletType = fromType;
        record.exchangeTxId = offer.exchangeTxString;
        record.exchangeId = offer.exchangeID;
        record.status = TSInfo::ETS_Waiting;
        record.timeStamp = now();
        record.fromType = fromType;
        record.toType = toType;
        record.amountFrom = fromAmount;
        record.amountTo = toAmount;
        record.fromAddress = offer.fromAddress;
        record.toAddress = offer.toAddress;
        record.toID = offer.toExtraId;
        record.refundAddress = offer.refundAddress;
        record.refundID = offer.refundExtraId;
        record.offerType = request.offerType;
        record.kycAddress = offer.kycAddress;
        // The key is the same number the signal below passes as transactionId. Storing comes first
        // so that a receiver of the signal can already rely on the record.
        pendingExchanges_.insert(offer.exchangeTransactionID, record);
    }
    // The addresses are the ids the form asked with, not the reply's, because the creation was
    // sent their display form.
    emit exchangeDetailsFilled(err, request.exchangeId, fromType, offer.fromTypeExchange, request.fromPublicID,
                               toType, offer.toTypeExchange, request.toPublicID, request.refundPublicID,
                               request.fromAmount, true, offer.xDstAddr, offer.xDstId, toAmount, transactionId,
                               offer.exchangeTxString, offer.validUntil, offer.kycRequired, offer.kycAddress);
}

// ---------------------------------------------------------------------------
// Exchange records
// ---------------------------------------------------------------------------

int TSTransactions::addExchangeMetaTransaction(const exchangeTransactionS& record, const QString& address)
{
    // A record is identified by wallet type, transaction hash and exchange id together. The
    // deposit and the payout of one exchange are therefore stored separately.
    for (int i = 0; i < exchangeRecords_.size(); ++i) {
        exchangeTransactionS& stored = exchangeRecords_[i];
        if (stored.walletType != record.walletType || stored.hash != record.hash
            || stored.exchangeTxId != record.exchangeTxId)
            continue;
        // The same status and pair count as no news: the stored record stays, even where other
        // fields of the new one differ, and -1 tells the caller that nothing changed.
        if (stored.status == record.status && stored.fromType == record.fromType && stored.toType == record.toType)
            return -1;
        // Replaced in place, because rows refer to a record by its index in this list.
        stored = record;
        return i;
    }
    // Only exchanges of the user's own wallets.
    if (wallets_ == nullptr || wallets_->findAddress(record.walletType, address) < 0)
        return -1;
    // Appending leaves the earlier indexes valid for the rows that hold them.
    exchangeRecords_.append(record);
    return static_cast<int>(exchangeRecords_.size()) - 1;
}

// Turns one history entry into up to two records, one for the deposit and one for the payout.
// Returns the index of a record added or changed, or -1.
int TSTransactions::addExchangeMetaTransactions(const TSInfo::metaTransactionS& entry)
{
    const QStringList& texts = entry.values;
    // The count is checked first, as the texts are read by fixed position up to 15. An entry
    // without a deposit id is skipped.
    if (texts.size() != kHistoryTexts || texts.at(4).isEmpty())
        return -1;
    exchangeTransactionS record;
    record.status = static_cast<TSInfo::ExchangeTxStatusE>(entry.status);
    record.timeStamp = entry.time;
    record.fromTypeFull = typeWithAddressFromExpandedName(texts.at(0));
    record.toTypeFull = typeWithAddressFromExpandedName(texts.at(1));
    record.fromType = exchangeTypeWithoutAddress(record.fromTypeFull);
    record.toType = exchangeTypeWithoutAddress(record.toTypeFull);
    record.amountFrom = TSAmount(uint256_t(texts.at(2).toStdString()));
    record.amountTo = TSAmount(uint256_t(texts.at(3).toStdString()));
    // A refund pays the source currency back.
    const bool refunded = record.status == TSInfo::ETS_Refunded;
    // The payout's currency decides how its id is normalised. In a refunded exchange from Ethereum
    // to Solana the payout is an Ethereum transaction, so its id goes to upper case; going by the
    // target would keep the case as sent and could miss the row.
    const TSInfo::WalletTypeE payoutType = refunded ? record.fromType : record.toType;
    // Rows are matched by plain, case-sensitive equality, so the id has to be in its kept form
    // before it is stored.
    record.payinTxId = idOf(texts.at(4), record.fromType);
    record.payoutTxId = idOf(texts.at(5), payoutType);
    record.fromAddress = texts.at(6);
    record.fromID = texts.at(7);
    record.toAddress = texts.at(8);
    record.toID = texts.at(9);
    record.refundAddress = texts.at(10);
    record.refundID = texts.at(11);
    record.exchangeTxId = texts.at(12);
    record.exchangeId = texts.at(13);
    bool number = false;
    const int offerType = texts.at(14).toInt(&number);
    // An offer type that is not a number reads as 0.
    record.offerType = static_cast<TSInfo::ExchangeOfferTypeE>(number ? offerType : 0);
    record.kycAddress = texts.at(15);

    int result = -1;
    if (!record.payinTxId.isEmpty()) {
        exchangeTransactionS deposit = record;
        deposit.walletType = record.fromType;
        // The hash is the part rows are matched by, for Polkadot the block alone. payinTxId keeps
        // the full id.
        deposit.hash = matchingId(record.payinTxId, record.fromType);
        result = addExchangeMetaTransaction(deposit, record.fromAddress);
    }
    if (!record.payoutTxId.isEmpty()) {
        exchangeTransactionS payout = record;
        payout.walletType = payoutType;
        payout.hash = matchingId(record.payoutTxId, payoutType);
        // The address decides whether a new record is kept: it must belong to one of the user's
        // wallets of the payout type. A refund arrives at the refund address, so that one is
        // looked up instead of the target.
        const int added = addExchangeMetaTransaction(payout, refunded ? record.refundAddress : record.toAddress);
        // The deposit's index takes precedence; the payout's is returned when the deposit brought
        // nothing new.
        if (result == -1)
            result = added;
    }
    return result;
}

// ---------------------------------------------------------------------------
// Linking rows
// ---------------------------------------------------------------------------

QList<int> TSTransactions::applyExchangeInfo(transactionInfo& row, const QList<int>& changedIndexes) const
{
    // Works out the link first and then writes it into the row. The returned roles are those whose
    // data changed; an empty list means there is nothing to notify.
    exchangeLinkS link = exchangeLinkOf(row, changedIndexes);
    row.type = link.type;
    row.exchangeIndex = link.exchangeIndex;
    row.exchangeStatus = link.exchangeStatus;
    // A member of a local object is not moved on return by itself, so the move spares a copy of
    // the list.
    return std::move(link.roles);
}

// Decides a row's link without touching the row. A plain transfer is searched for among the
// records, a row already linked is refreshed from its record, and other types get no link.
TSTransactions::exchangeLinkS TSTransactions::exchangeLinkOf(const transactionInfo& row,
                                                             const QList<int>& changedIndexes) const
{
    const bool polkadot = baseOf(row.walletType) == TSInfo::BT_polkadot;
    // The Polkadot history names a transaction by its block reference.
    const QString& matching = polkadot ? row.chain().reference : row.hash;
    if (row.type == TSInfo::TT_Transfer) {
        for (int n = 0; n < exchangeRecords_.size(); ++n) {
            const exchangeTransactionS& record = exchangeRecords_.at(n);
            if (record.walletType != row.walletType || record.hash != matching)
                continue;
            // The first match wins. Both roles are reported because the row changes its type as
            // well as gaining exchange details.
            return {TSInfo::TT_Exchange, n, record.status, {TransactionTypeRole, ExchangeInfoRole}};
        }
        return {row.type, -1, TSInfo::ETS_Invalid, {}};
    }
    if (row.type != TSInfo::TT_Exchange)
        return {row.type, -1, TSInfo::ETS_Invalid, {}};
    // An index outside the list is kept as it is, together with the last known status, and nothing
    // is reported.
    if (row.exchangeIndex < 0 || row.exchangeIndex >= exchangeRecords_.size())
        return {row.type, row.exchangeIndex, row.exchangeStatus, {}};
    const TSInfo::ExchangeTxStatusE status = exchangeRecords_.at(row.exchangeIndex).status;
    // The status alone is not enough: a record can be replaced with the same status but another
    // currency pair, and then only changedIndexes shows it. The type stays an exchange, so just
    // the details are reported.
    if (status != row.exchangeStatus || changedIndexes.contains(row.exchangeIndex))
        return {row.type, row.exchangeIndex, status, {ExchangeInfoRole}};
    return {row.type, row.exchangeIndex, row.exchangeStatus, {}};
}
