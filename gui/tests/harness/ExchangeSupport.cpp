// TestSupport's exchange offers (Harness.h): the currency model's real
// offer list, filled as the exchange flow fills it.

#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"
#include "app/models/TSExchangeData.h"
#include "gui/tests/harness/Harness.h"

namespace harness {

namespace {

// An amount given as decimal digits (or a number), or as an amount QML holds.
TSAmount AmountOf(const QVariant& value)
{
    // A variant that already wraps a TSAmount is unpacked as it is; anything else goes through its
    // text, so the number 250 and the string "250" give the same amount.
    if (value.metaType() == QMetaType::fromType<TSAmount>())
        return value.value<TSAmount>();
    // Going through text keeps every digit of a long amount. Pass values above 2^53 as strings,
    // because a JavaScript number can't hold them all exactly.
    return TSAmount(uint256_t(value.toString().toStdString()));
}

QList<TSExchangeData::exchangeDetailsS> OfferRecords(const QVariantList& offers)
{
    QList<TSExchangeData::exchangeDetailsS> records;
    for (const QVariant& entry : offers) {
        const QVariantMap m = entry.toMap();
        TSExchangeData::exchangeDetailsS offer;
        // An absent toType converts to 0. The cast doesn't check the number, so pass a real
        // enumerator value.
        offer.to.type = static_cast<TSInfo::WalletTypeE>(m.value(QStringLiteral("toType")).toLongLong());
        offer.to.address = m.value(QStringLiteral("toAddress")).toString();
        offer.toName = m.value(QStringLiteral("toName")).toString();
        offer.value = AmountOf(m.value(QStringLiteral("value")));
        offer.minAmount = AmountOf(m.value(QStringLiteral("minAmount")));
        offer.maxAmount = AmountOf(m.value(QStringLiteral("maxAmount")));
        offer.exchangeId = m.value(QStringLiteral("exchangeId")).toString();
        offer.exchangeName = m.value(QStringLiteral("exchangeName")).toString();
        // The default applies only when the key is absent: {} gives EOT_Floating, while a key
        // present with an undefined value converts to 0. The same goes for the fields below.
        offer.offerType = static_cast<TSInfo::ExchangeOfferTypeE>(
            m.value(QStringLiteral("offerType"), int(TSInfo::EOT_Floating)).toInt());
        offer.direction = static_cast<TSInfo::ExchangeDirectionE>(
            m.value(QStringLiteral("direction"), int(TSInfo::ED_Sell)).toInt());
        offer.exchangeSigType = static_cast<TSInfo::ExchangeSigTypeE>(
            m.value(QStringLiteral("exchangeSigType"), 0).toInt());
        offer.valueFiatType = static_cast<TSInfo::FiatTypeE>(
            m.value(QStringLiteral("valueFiatType"), int(TSInfo::FT_unknown)).toLongLong());
        records.append(offer);
    }
    return records;
}

// Gives null for a null pointer or an object of another class, which turns the calls below into
// no-ops.
TSExchangeData* Offers(QObject* model)
{
    return qobject_cast<TSExchangeData*>(model);
}

}  // namespace

QObject* TestSupport::exchangeData(const QVariantList& offers, QObject* parent) const
{
    // With a null parent, deleting the model is left to whoever receives it.
    auto* model = new TSExchangeData(QStringLiteral("test"), parent);
    // An empty list leaves the model as constructed, with no AddDetails call.
    if (!offers.isEmpty())
        model->AddDetails(OfferRecords(offers));
    return model;
}

void TestSupport::addExchangeOffers(QObject* model, const QVariantList& offers) const
{
    // Unlike exchangeData, this hands even an empty list to AddDetails.
    if (auto* data = Offers(model))
        data->AddDetails(OfferRecords(offers));
}

void TestSupport::setExchangeRefreshing(QObject* model, bool refreshing) const
{
    // Changes only the refreshing state; no offers are passed along, so a test can set it before
    // or after adding them.
    if (auto* data = Offers(model))
        data->updateRefreshing(refreshing);
}

void TestSupport::setExchangeError(QObject* model, bool error) const
{
    if (auto* data = Offers(model))
        data->setError(error);
}

}  // namespace harness
