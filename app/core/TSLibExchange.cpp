// Prices and currency exchange through the gateway: the currencies the
// exchange service supports, fiat values with market data, the partners'
// offers, the device's id of a planned exchange and the exchange's creation
// with the partner, whose signed description waits in the pending-exchange
// table until the payment is built and sent.

#include "app/core/TSLib.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/ExpandedNames.h"
#include "app/core/LibraryBuffers.h"
#include "devicelib/api/tarvolib.h"

namespace {

TSInfo::ErrorCodeE Status(uint16_t word) { return static_cast<TSInfo::ErrorCodeE>(word); }

QString Hex(uint32_t value) { return QString::number(value, 16); }

// First answers sized for the usual reply; a larger one costs one more call.
constexpr uint32_t kSupportedCurrenciesSize = 16384;
// Counts offer records, not bytes, unlike the sizes around it.
constexpr uint32_t kOfferCount = 128;
constexpr uint32_t kDeviceTxIdSize = 256;
constexpr uint64_t kDecodedInfoSize = 1024;
// The least room given to the second decoding attempt; a larger length reported by the library
// wins over it.
constexpr uint64_t kDecodedInfoRetrySize = 2048;
// Pending exchanges older than this are dropped at the next creation.
constexpr qint64 kPendingExchangeMs = 300 * 1000;

// A partner's id as the library carries it: the first 8 Latin-1 bytes in
// memory order; a shorter text names no partner.
uint64_t ExchangeIdValue(const QString& text)
{
    // The length check must come before the copy, which always reads 8 bytes. "abcdefghij" keeps
    // "abcdefgh", while "abc" gives 0.
    const QByteArray bytes = text.toLatin1();
    if (bytes.size() < 8)
        return 0;
    uint64_t value = 0;
    // Copied without changing the byte order; ExchangeIdText copies back the same way, so an
    // 8-character id survives the round trip on any machine.
    std::memcpy(&value, bytes.constData(), sizeof value);
    return value;
}

// The library's id as text: up to 8 characters, ending at the first NUL.
QString ExchangeIdText(uint64_t value)
{
    char bytes[8];
    std::memcpy(bytes, &value, sizeof bytes);
    // A full id fills all 8 bytes and leaves no room for a NUL, so the scan has to be bounded by
    // the array.
    return QString::fromLatin1(bytes, qsizetype(strnlen(bytes, sizeof bytes)));
}

// Holds a 256-bit amount as four 64-bit words, the form the library takes by pointer. The object
// must be a named local that outlives the call, since only the address of words is passed.
struct AmountWords {
    uint64_t words[4] = {};
    explicit AmountWords(const uint256_t& value) { AmountToWords(value, words); }
};

QByteArray ExpandedName(const TSInfo::walletTypeWithAddressS& type)
{
    // The caller has to keep the returned array in a variable: the library gets a pointer into it.
    return expandedNameFromTypeWithAddress(type).toLatin1();
}

QByteArray JoinedNames(const QList<TSInfo::walletTypeWithAddressS>& types)
{
    QStringList names;
    names.reserve(types.size());
    // No wallet is dropped here, unlike in serveFiatValue: one without a name leaves an empty
    // part, as in "a,,b".
    for (const TSInfo::walletTypeWithAddressS& type : types)
        names.append(expandedNameFromTypeWithAddress(type));
    return names.join(QLatin1Char(',')).toLatin1();
}

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The one-line JSON object that carries the device's exchange id to the
// partner inside the signed-information block, with its terminating NUL.
// The id is escaped as a JSON string: quotes, backslashes or control
// characters in it would otherwise break the object or add members to it.
// Nothing when the object does not fit the block whole: a cut id would name
// another exchange.
std::optional<QByteArray> DeviceTxIdObject(const QString& deviceTxId)
{
    // Wrapping the id in an array lets Qt do the escaping. For the id AB12 this gives ["AB12"],
    // the next line cuts it to "AB12" with its quotes, and the object becomes { "deviceTxId":
    // "AB12" }, 24 characters and a NUL.
    QByteArray quoted = QJsonDocument(QJsonArray{deviceTxId}).toJson(QJsonDocument::Compact);
    quoted = quoted.mid(1, quoted.size() - 2);  // the string without the array's brackets
    QByteArray object = "{ \"deviceTxId\": " + quoted + " }";
    object.append('\0');
    // The size includes the NUL, so an object that exactly fills the block still passes.
    // CreateExchangeTransaction relies on this limit when it copies the object without a check of
    // its own.
    if (size_t(object.size()) > sizeof(exchangeSigInfoS::sigData))
        return std::nullopt;
    return object;
}

}  // namespace

// ---------------------------------------------------------------------------
// Supported currencies
// ---------------------------------------------------------------------------

void TSLib::ExchangeSupportedCurrencies(TSInfo::ExchangeCurrencyTypeE currencyType)
{
    if (stopping())
        return;
    launch(QStringLiteral("ExchangeSupportedCurrencies"), [this, life = life_, currencyType](ObjThread*) {
        std::vector<char> buffer;
        const uint16_t status =
            callWithBufferRetry<char, uint32_t>(buffer, kSupportedCurrenciesSize, [&](char* data, uint32_t* length) {
                return tl_ExchangeSupportedCurrencies(uint8_t(currencyType), data, length);
            });
        QString text;
        if (status == EC_NO_ERROR) {
            // The length counts the terminating NUL.
            size_t length = buffer.size();
            // Only one trailing NUL is taken off: "a,b" reported with length 4 becomes 3
            // characters.
            if (length > 0 && buffer[length - 1] == '\0')
                --length;
            text = QString::fromUtf8(buffer.data(), qsizetype(length));
        }
        // Splitting an empty text gives a list with one empty string, not an empty list. After a
        // failure receivers therefore have to go by the status, not by the list's size.
        const QStringList ids = text.split(QLatin1Char(','));
        // Taken only after the network call, because this object may have been destroyed while the
        // worker waited. It stays in scope to the end of the lambda and so covers all the signals.
        Access access{life};
        if (!access)
            return;
        emit exchangeSupportedCurrenciesFilled(Status(status), currencyType, ids);
        if (status == EC_NO_ERROR) {
            emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
        } else {
            emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), TSInfo::WT_err_walletType);
            emit logIt(TSInfo::DL_Warning,
                       QStringLiteral("Exchange supported currencies failed for %1").arg(Hex(uint32_t(currencyType))));
        }
    });
}

// ---------------------------------------------------------------------------
// Fiat values
// ---------------------------------------------------------------------------

void TSLib::ExchangeFiatValue(QList<TSInfo::walletTypeWithAddressS> walletTypes, QList<TSInfo::FiatTypeE> fiatID)
{
    // An empty wallet list ends here without any signal, so a caller must not wait for an answer
    // to it.
    if (stopping() || walletTypes.isEmpty())
        return;
    enqueue(fiatValueQueue, fiatValueRequestS{walletTypes, fiatID}, false, QStringLiteral("ExchangeFiatValue"),
            [this, life = life_](const fiatValueRequestS& request) { serveFiatValue(this, life, request); });
}

// Runs on a queue worker. The lib pointer may already be dangling when this starts, so the request
// is served from its own copy and lib is used only after Access succeeds.
void TSLib::serveFiatValue(TSLib* lib, const std::shared_ptr<Life>& life, const fiatValueRequestS& request)
{
    // Wallets without an expanded name are not asked about.
    QList<TSInfo::walletTypeWithAddressS> kept;
    QStringList names;
    for (const TSInfo::walletTypeWithAddressS& wallet : request.walletTypes) {
        const QString name = expandedNameFromTypeWithAddress(wallet);
        if (name.isEmpty())
            continue;
        // kept and names grow together, so that record i of the reply belongs to kept[i]. With
        // wallets A, B and C where B has no name, the library is asked for A and C, and records[1]
        // is C's.
        kept.append(wallet);
        names.append(name);
    }
    std::vector<fiatTypeE> fiats;
    fiats.reserve(size_t(request.fiats.size()));
    for (TSInfo::FiatTypeE fiat : request.fiats)
        fiats.push_back(static_cast<fiatTypeE>(fiat));
    const QByteArray joined = names.join(QLatin1Char(',')).toLatin1();
    std::vector<cryptoFiatDetailS> records;
    const uint16_t status = tl_ExchangeFiatValue(joined.constData(), &fiats, &records);

    QList<std::pair<std::pair<TSInfo::WalletTypeE, TSInfo::FiatTypeE>, TSInfo::CurrencyValuesS>> values;
    QHash<TSInfo::walletTypeWithAddressS, cryptoFiatDetailS> market;
    // The reply carries no names to match by, only positions. With a different number of records
    // any pairing could put one currency's price on another, so both results then stay empty.
    if (status == EC_NO_ERROR && !kept.isEmpty() && records.size() == size_t(kept.size())) {
        for (qsizetype i = 0; i < kept.size(); ++i) {
            const cryptoFiatDetailS& record = records[size_t(i)];
            market.insert(kept[i], record);
            // Values are listed wallet by wallet, in the order of the requested fiats. A fiat the
            // record lacks is skipped: two wallets and three fiats give at most six entries,
            // possibly fewer.
            for (TSInfo::FiatTypeE fiat : request.fiats) {
                const auto it = record.fiatValues.find(static_cast<fiatTypeE>(fiat));
                if (it == record.fiatValues.end())
                    continue;
                const TSInfo::CurrencyValuesS value{uint256_t(it->second.fiatMilUnits),
                                                    uint256_t(it->second.min24hMilUnits),
                                                    uint256_t(it->second.max24hMilUnits)};
                values.append({{kept[i].type, fiat}, value});
            }
        }
    }
    Access access{life};
    if (!access)
        return;
    // Both signals go out whatever the status, with empty results after a failure, so a receiver
    // waiting for prices always hears back while the object lives.
    emit lib->exchangeFiatValueFilled(Status(status), values);
    emit lib->exchangeCurrencyInfoFilled(Status(status), market);
    // A failed exchange with the rate service (no reply, a time-out among
    // them, a garbled one) or its limit reached is a failure of the prices,
    // counted under the price service's own entry, not under whichever
    // currency came first in the list; told as a success, it made the prices
    // ask again at once. Any other status is the service's own answer or the
    // library's refusal before it asked anything.
    if (exchangeFailed(status)) {
        emit lib->networkStatus(TSInfo::NS_Failed, Status(status), QString(), TSLib::kPriceServiceType);
        // value(0) gives an empty string when no wallet had a name, and the fiat is tested for an
        // empty list before first(), so the message can be built for any request.
        emit lib->logIt(TSInfo::DL_Warning,
                   QStringLiteral("Exchange fiat value failed for %1 : %2 - %3 : %4")
                       .arg(names.value(0))
                       .arg(kept.size())
                       .arg(Hex(request.fiats.isEmpty() ? 0u : uint32_t(request.fiats.first())))
                       .arg(request.fiats.size()));
    } else {
        emit lib->networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
    }
}

// ---------------------------------------------------------------------------
// Offers
// ---------------------------------------------------------------------------

void TSLib::ExchangeDetails(QList<TSInfo::walletTypeWithAddressS> from, QList<TSInfo::walletTypeWithAddressS> to,
                            TSAmount fromAmount, TSInfo::ExchangeOfferTypeE offerType, QString exchangeID,
                            bool getOffer)
{
    if (stopping())
        return;
    launch(QStringLiteral("ExchangeDetails"), [this, life = life_, from, to, fromAmount, offerType, exchangeID,
                                               getOffer](ObjThread*) {
        const QByteArray fromNames = JoinedNames(from);
        const QByteArray toNames = JoinedNames(to);
        // A named copy, because the library takes the amount by address and may be called twice.
        const uint256_t amount = fromAmount.value();
        const uint64_t exchangeId = ExchangeIdValue(exchangeID);
        // Not the shared retry: offers also come with 0x91CA, and the count
        // written back says how many of them there are.
        std::vector<exchangeOfferS> offers(kOfferCount);
        uint32_t count = kOfferCount;
        // Captures by reference, so a second call picks up the reallocated offers and the count
        // the first one wrote back.
        const auto call = [&] {
            return tl_ExchangeDetails(fromNames.constData(), toNames.constData(), &amount, uint32_t(offerType),
                                      exchangeId, getOffer, offers.data(), &count);
        };
        uint16_t status = call();
        if (status == EC_WRONG_LENGTH) {
            // count now holds the number of records needed. assign replaces all of them with fresh
            // ones, so nothing written by the first call is left over. There is one retry only; a
            // second EC_WRONG_LENGTH is reported as a failure.
            offers.assign(count, exchangeOfferS{});
            status = call();
        }
        // Can only shrink the list: a count of 3 in a room of 128 leaves 3 offers, and a count
        // beyond the room does not add blank ones.
        offers.resize(std::min(offers.size(), size_t(count)));
        // EC_PREVIOUS_COMMAND_NOT_COMPLETED still brings usable offers. The signal below passes on
        // the raw status, so receivers have to accept this word as well as EC_NO_ERROR.
        const bool delivered = status == EC_NO_ERROR || status == EC_PREVIOUS_COMMAND_NOT_COMPLETED;
        QList<TSInfo::fullExchangeDetailsS> details;
        if (delivered) {
            for (const exchangeOfferS& offer : offers) {
                const TSInfo::walletTypeWithAddressS sold = typeWithAddressFromExpandedName(Utf8(offer.fromCurrency));
                const TSInfo::walletTypeWithAddressS bought = typeWithAddressFromExpandedName(Utf8(offer.toCurrency));
                // An offer is left out when either currency has no known wallet type, so details
                // may be shorter than the library's list, or empty after a success.
                if (sold.type == TSInfo::WT_err_walletType || bought.type == TSInfo::WT_err_walletType)
                    continue;
                TSInfo::fullExchangeDetailsS detail;
                detail.from = sold;
                detail.to = bought;
                detail.fromAmount = offer.fromAmount;
                detail.toAmount = offer.toAmount;
                detail.minAmountFrom = offer.minAmountFrom;
                detail.maxAmountFrom = offer.maxAmountFrom;
                detail.exchangeId = ExchangeIdText(offer.exchangeId);
                detail.exchangeName = Utf8(offer.exchangeName);
                detail.offerType = static_cast<TSInfo::ExchangeOfferTypeE>(offer.txType);
                detail.exchangeSigType = static_cast<TSInfo::ExchangeSigTypeE>(offer.signatureType);
                details.append(detail);
            }
        }
        Access access{life};
        if (!access)
            return;
        // The request's own arguments are sent back with the result, so that a receiver can tell
        // which of several requests this answers.
        emit exchangeDetailsFilled(Status(status), from, to, fromAmount, exchangeID, getOffer, details);
        if (delivered) {
            emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
        } else {
            // The exchange service failed, not the chain of the sold wallet.
            emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), kExchangeServiceType);
            emit logIt(TSInfo::DL_Warning, QStringLiteral("Exchange details failed with error %1 for %2 to %3")
                                               .arg(Hex(status), QString::fromLatin1(fromNames),
                                                    QString::fromLatin1(toNames)));
        }
    });
}

// ---------------------------------------------------------------------------
// The device's exchange id
// ---------------------------------------------------------------------------

QString TSLib::CreateExchangeTransactionID(uchar device, QString exchangeID,
                                           TSInfo::walletTypeWithAddressS fromCurrency,
                                           TSInfo::walletTypeWithAddressS toCurrency, TSAmount fromAmount,
                                           QString fromAddress, QString toAddress)
{
    // Forwards an empty refund address, so both overloads build the id in one place.
    return CreateExchangeTransactionID(device, exchangeID, fromCurrency, toCurrency, fromAmount, fromAddress,
                                       toAddress, QString());
}

QString TSLib::CreateExchangeTransactionID(uchar device, QString exchangeID,
                                           TSInfo::walletTypeWithAddressS fromCurrency,
                                           TSInfo::walletTypeWithAddressS toCurrency, TSAmount fromAmount,
                                           QString fromAddress, QString toAddress, QString refundAddress)
{
    // An exchange id shorter than 8 characters becomes 0 here and is still passed to the library,
    // whose status then decides.
    const uint64_t exchangeId = ExchangeIdValue(exchangeID);
    const QByteArray fromName = ExpandedName(fromCurrency);
    const QByteArray toName = ExpandedName(toCurrency);
    const QByteArray from = fromAddress.toLatin1();
    const QByteArray to = toAddress.toLatin1();
    const QByteArray refund = refundAddress.toLatin1();
    const AmountWords amount(fromAmount.value());
    std::vector<char> buffer;
    const uint16_t status =
        callWithBufferRetry<char, uint32_t>(buffer, kDeviceTxIdSize, [&](char* data, uint32_t* length) {
            return tl_CreateExchangeTransactionID(device, exchangeId, fromName.constData(), toName.constData(),
                                                  amount.words, from.constData(), to.constData(), refund.constData(),
                                                  data, length);
        });
    if (status != EC_NO_ERROR)
        return QString();
    // Ends at the first NUL, or at the buffer's end if there is none, so no terminator is assumed.
    return QString::fromLatin1(buffer.data(), qsizetype(strnlen(buffer.data(), buffer.size())));
}

// ---------------------------------------------------------------------------
// Creating an exchange
// ---------------------------------------------------------------------------

void TSLib::purgePendingExchanges(const QDateTime& now)
{
    // The caller must hold pendingExchangesLock. The iterator moves on either through erase, which
    // returns the next entry, or through the increment, never both. An entry exactly 300000 ms old
    // stays; at 300001 ms it goes.
    for (auto it = pendingExchanges.begin(); it != pendingExchanges.end();) {
        if (it->created.msecsTo(now) > kPendingExchangeMs)
            it = pendingExchanges.erase(it);
        else
            ++it;
    }
}

void TSLib::CreateExchangeTransaction(TSInfo::cetParametersS params)
{
    if (stopping())
        return;
    launch(QStringLiteral("CreateExchangeTransaction"), [this, life = life_, params](ObjThread*) {
        // Starts from the request, so the signal carries the caller's parameters on every path;
        // the partner's data is added only after a success.
        TSInfo::fullExchangeTransactionS result(params);
        const QByteArray fromName = ExpandedName(params.fromCurrency);
        const QByteArray toName = ExpandedName(params.toCurrency);

        // Both input and output of the creation call: sigInfo goes in with these defaults and the
        // device's id, and comes back with what is decoded and stored below.
        exchangeTransactionReplyS record;
        record.sigInfo.sigType = EST_unknown;
        // All bits set; stored as a signed targetType further down, this value reads as -1.
        record.sigInfo.sigDestType = uint32_t(-1);
        record.sigInfo.sigDestMultiplier = uint256_t(1u);

        // Stands when the device's id does not fit the signed block. The partner is then not
        // contacted, and the failure leaves through the same signals as any other.
        uint16_t status = EC_WRONG_PARAMETER_VALUE;
        const std::optional<QByteArray> carried = DeviceTxIdObject(params.deviceTxId);
        if (carried) {
            std::memcpy(record.sigInfo.sigData, carried->constData(), size_t(carried->size()));
            // Each text and amount gets a local of its own, because the library receives bare
            // pointers that must stay valid until it returns.
            const QByteArray fromAddress = params.fromAddress.toLatin1();
            const QByteArray toAddress = params.toAddress.toLatin1();
            const QByteArray toExtraId = params.toExtraId.toLatin1();
            const QByteArray refundAddress = params.refundAddress.toLatin1();
            const QByteArray refundExtraId = params.refundExtraId.toLatin1();
            const QByteArray offerId = params.offerId.toLatin1();
            const AmountWords fromAmount(params.fromAmount);
            const AmountWords toMultiplier(params.toMultiplier);
            status = tl_CreateExchangeTransaction(ExchangeIdValue(params.exchangeID), fromName.constData(),
                                                  toName.constData(), fromAmount.words, fromAddress.constData(),
                                                  toAddress.constData(), toExtraId.constData(),
                                                  refundAddress.constData(), refundExtraId.constData(),
                                                  offerId.constData(), toMultiplier.words, &record);
        }

        if (status == EC_NO_ERROR) {
            result.exchangeTransactionID = record.id;
            result.exchangeTxString = Utf8(record.exchangeTxString);
            result.toAmount = record.expectedTo;
            result.xDstAddr = Utf8(record.destination.publicAddress);
            result.xDstId = Utf8(record.destination.extraId);
            result.validUntil = QDateTime::fromSecsSinceEpoch(qint64(record.validUntil));
            result.kycRequired = record.kycRequired;
            result.kycAddress = Utf8(record.kycAddress);

            // Needed already here, because the clock, the mutex and the table belong to this
            // object. The scope ends with this block, before the second Access further down.
            Access access{life};
            if (!access)
                return;
            // Declared after access, so it is released first, while the object is still held. It
            // is also released before any signal goes out, so a directly connected slot can lock
            // the table itself.
            QMutexLocker lock(&pendingExchangesLock);
            // Read once, so the purge and the new entry's age count from the same moment.
            const QDateTime now = exchangeClock();
            purgePendingExchanges(now);

            const AmountWords fromMultiplier(params.fromMultiplier);
            std::vector<char> decoded;
            std::vector<char> buffer(kDecodedInfoSize, '\0');
            uint64_t length = kDecodedInfoSize;
            // From here status tells how the decoding went, and that is what the signals report: a
            // created exchange whose information cannot be decoded is announced as a failure.
            status = tl_DecodeExchangeInfo(&record.sigInfo, fromMultiplier.words, buffer.data(), &length);
            if (status == EC_WRONG_LENGTH) {
                // The room is the larger of the reported length and 2048: a length of 1500 gives
                // 2048 bytes, one of 3000 gives 3000. length is then set to the real room for the
                // second call.
                buffer.resize(size_t(std::max(length, kDecodedInfoRetrySize)), '\0');
                length = buffer.size();
                status = tl_DecodeExchangeInfo(&record.sigInfo, fromMultiplier.words, buffer.data(), &length);
            }
            QStringList items;
            if (status == EC_NO_ERROR) {
                // Bounds the text by the buffer, whatever length the library wrote back.
                const size_t size = std::min(buffer.size(), size_t(length));
                // Empty fields are kept, so each line holds its position: "a;;;;c" gives "a", an
                // empty string and "c". Reading item 7 by its index depends on this.
                items = QString::fromLatin1(buffer.data(), qsizetype(size)).split(QStringLiteral(";;"));
                // Line 7 is the partner's name of the bought currency. The
                // first line is the deposit address (xDstAddr) the library
                // checks a payment against, not a name, and no line names the
                // sold currency: fromTypeExchange stays empty.
                if (items.size() > 7)
                    result.toTypeExchange = items[7];
            }

            // Stored even when the decoding failed; displayFields is then empty while the signed
            // data is complete.
            pendingExchangeS entry;
            entry.created = now;
            entry.signatureType = record.sigInfo.sigType;
            // The whole fixed-size block is copied, not just the text up to a NUL, since record
            // ends with this task while the entry has to outlive it.
            entry.signedInfo = QByteArray(reinterpret_cast<const char*>(record.sigInfo.sigData),
                                          qsizetype(sizeof record.sigInfo.sigData));
            entry.targetType = qint32(record.sigInfo.sigDestType);
            entry.targetMultiplier = record.sigInfo.sigDestMultiplier;
            entry.displayFields = items;
            // The key is the same id the result carries as exchangeTransactionID. The entry is in
            // place before the signal below, so a receiver can look it up at once.
            pendingExchanges.insert(record.id, entry);
        }

        // Taken anew for every outcome, since the first Access covered only the block above and a
        // failed creation never took one.
        Access access{life};
        if (!access)
            return;
        emit exchangeTransactionFilled(Status(status), result);
        if (status == EC_NO_ERROR) {
            emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
        } else {
            emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), params.fromCurrency.type);
            emit logIt(TSInfo::DL_Warning, QStringLiteral("Create exchange transaction failed for %1")
                                               .arg(QString::fromLatin1(fromName + ' ' + toName)));
        }
    });
}
