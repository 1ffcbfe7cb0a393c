// personal_sign, eth_sign and the typed-data methods: the bytes the device is
// to sign, handed to the interface with signDataRequest. The device adds the
// EIP-191 prefix itself (personal messages) or hashes "\x19\x01", the domain
// separator and the message hash (typed data); nothing is prefixed or hashed
// further here.

#include "app/walletconnect/WalletConnectBase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool IsHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// The bytes of a message as the sites' own libraries read it (EIP-191
// clients such as eth-sig-util and ethers): "0x" followed by hexadecimal
// digits only is those bytes (an odd count gets a leading zero digit); any
// other text is its UTF-8 bytes, so a site can verify what the device signs.
QByteArray MessageBytes(const QString& message)
{
    if (message.startsWith(QLatin1StringView("0x"))) {
        const QStringView digits = QStringView(message).mid(2);
        if (std::all_of(digits.begin(), digits.end(), IsHexDigit)) {
            QByteArray even = digits.toLatin1();
            if (even.size() % 2 != 0)
                even.prepend('0');
            return QByteArray::fromHex(even);
        }
    }
    return message.toUtf8();
}

// A domain member as the user reads it: a text as the site wrote it, a
// whole number (the encoder takes integers only up to 2^53 - 1) in all its
// decimal digits, never rounded or in exponent form; any other number as
// the shortest text that reads back as it.
QString DomainValueText(const QJsonValue& value)
{
    if (!value.isDouble())
        return value.toString();
    const double number = value.toDouble();
    if (std::trunc(number) == number && std::fabs(number) <= 9007199254740991.0)
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

}  // namespace

// The first array type ("Person[]", "uint256[2][]") among the fields of a
// struct type and the struct types it refers to, as the site wrote it;
// empty when there is none.
QString WalletConnectBase::firstArrayType(const QString& typeName, const QJsonObject& types) const
{
    QStringList found;
    for (const QString& name : eip712_dependencies(typeName, types, found))
        for (const QJsonValue field : types.value(name).toArray()) {
            const QString type = field.toObject().value(QLatin1StringView("type")).toString();
            if (type.contains(QLatin1Char('[')))
                return type;
        }
    return {};
}

bool WalletConnectBase::eth_sign(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                 const QJsonValue& params, bool addressFirst)
{
    if (!params.isArray())
        return false;
    const QJsonArray list = params.toArray();
    if (list.size() < 2)
        return false;
    const QJsonValue messageValue = list.at(addressFirst ? 1 : 0);
    const QString address = list.at(addressFirst ? 0 : 1).toString();
    const QString walletId = permittedWallet(walletType, address);
    if (walletId.isEmpty())
        return false;
    // A message is a text (its bytes in hexadecimal, or UTF-8 text): a
    // number, null or an object read as a text would be empty, and the
    // device would sign empty bytes as the site's message.
    if (!messageValue.isString()) {
        emit requestRefused(id, topic,
                            tr("It asked to sign a message that is not text, which this wallet cannot read. The "
                               "site was told so."));
        return refuseWith(RF_InvalidParams, QStringLiteral("Invalid params: message"));
    }
    const QString message = messageValue.toString();
    const QByteArray bytes = MessageBytes(message);
    const TSInfo::WalletConnectMessageStatusE status = checkMessage(bytes);
    emit signDataRequest(id, topic, walletType, walletId, bytes, TSInfo::SDT_Default, status,
                         shownMessage(bytes, status));
    return true;
}

bool WalletConnectBase::eth_signTypedData(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                          const QJsonValue& params)
{
    if (!params.isArray())
        return false;
    const QJsonArray list = params.toArray();
    if (list.size() < 2 || !list.at(0).isString() || !list.at(1).isString())
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(list.at(1).toString().toUtf8());
    if (!document.isObject())
        return false;
    const QString walletId = permittedWallet(walletType, list.at(0).toString());
    if (walletId.isEmpty())
        return false;
    const QJsonObject typedData = document.object();
    const QJsonValue types = typedData.value(QLatin1StringView("types"));
    const QJsonValue primaryType = typedData.value(QLatin1StringView("primaryType"));
    const QJsonValue domain = typedData.value(QLatin1StringView("domain"));
    const QJsonValue message = typedData.value(QLatin1StringView("message"));
    if (!types.isObject() || !primaryType.isString() || !domain.isObject() || !message.isObject())
        return false;
    // Clients sign the domain alone for this primary type; the device always
    // signs domain and message, which the site could not verify.
    if (primaryType.toString() == QLatin1StringView("EIP712Domain"))
        return false;

    // Without a domain type the domain is the struct "EIP712Domain()" with no
    // fields, as eth_signTypedData_v4 clients hash it, so that the site can
    // verify the signature.
    QJsonObject allTypes = types.toObject();
    if (!allTypes.contains(QLatin1StringView("EIP712Domain")))
        allTypes.insert(QLatin1StringView("EIP712Domain"), QJsonArray());

    // Arrays are not encoded: the user, who sees no prompt, reads what was
    // asked and why it went unsigned, and the site which type it was.
    for (const QString& root : {QStringLiteral("EIP712Domain"), primaryType.toString()}) {
        const QString listType = firstArrayType(root, allTypes);
        if (!listType.isEmpty()) {
            emit requestRefused(id, topic,
                                tr("It asked to sign typed data holding a list (%1), which this wallet cannot "
                                   "sign. The site was told so.")
                                    .arg(listType));
            return refuseWith(RF_SigningError,
                              QStringLiteral("Typed data with the array type %1 is not supported.").arg(listType));
        }
    }

    // Structs nested past the limit are told as arrays are: the user reads
    // what was asked and why it went unsigned, the site the limit.
    const auto notEncoded = [&] {
        if (!eip712TooDeep_)
            return false;
        emit requestRefused(id, topic,
                            tr("It asked to sign typed data nested deeper than %1 levels, which this wallet cannot "
                               "sign. The site was told so.")
                                .arg(kMaxStructDepth));
        return refuseWith(RF_SigningError,
                          QStringLiteral("Typed data nested deeper than %1 levels is not supported.")
                              .arg(kMaxStructDepth));
    };
    QStringList signedDomain;
    for (const QJsonValue& field : allTypes.value(QLatin1StringView("EIP712Domain")).toArray())
        signedDomain.append(field.toObject().value(QLatin1StringView("name")).toString());
    const QJsonObject domainObject = domain.toObject();
    QByteArray domainData;
    if (!eip712_encodeData(QStringLiteral("EIP712Domain"), domainObject, allTypes, domainData))
        return notEncoded();
    QByteArray messageData;
    if (!eip712_encodeData(primaryType.toString(), message.toObject(), allTypes, messageData))
        return notEncoded();
    // A signature over another chain's domain is valid there, not on the
    // chain the site asked for (EIP-712 has a wallet refuse it). A chain
    // the domain's type leaves out is not signed.
    if (signedDomain.contains(QLatin1StringView("chainId"))
        && !onRequestChain(walletType, domainObject.value(QLatin1StringView("chainId"))))
        return false;
    const QByteArray toSign = eip712_hash(domainData) + eip712_hash(messageData);
    // What is approved is more than the message: a permit's message names an
    // amount, the domain whose token and chain it is for. The shown text
    // leads with the primary type and the domain's name, chain and contract,
    // those the domain's type signs, then the message as indented JSON.
    QString shown = tr("Type: %1").arg(primaryType.toString()) + QLatin1Char('\n');
    for (const auto& [member, label] : {std::pair{QLatin1StringView("name"), tr("Name: %1")},
                                         std::pair{QLatin1StringView("chainId"), tr("Chain ID: %1")},
                                         std::pair{QLatin1StringView("verifyingContract"), tr("Contract: %1")}})
        if (signedDomain.contains(member) && domainObject.contains(member))
            shown += label.arg(DomainValueText(domainObject.value(member))) + QLatin1Char('\n');
    shown += QLatin1Char('\n') + QString::fromUtf8(QJsonDocument(message.toObject()).toJson(QJsonDocument::Indented));
    emit signDataRequest(id, topic, walletType, walletId, toSign, TSInfo::SDT_Eip712, TSInfo::WCMS_Normal, shown);
    return true;
}
