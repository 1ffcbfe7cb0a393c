// personal_sign, eth_sign and the typed-data methods: the bytes the device is
// to sign, handed to the interface with signDataRequest. The device adds the
// EIP-191 prefix itself (personal messages) or hashes "\x19\x01", the domain
// separator and the message hash (typed data); nothing is prefixed or hashed
// further here.

#include "app/walletconnect/WalletConnectBase.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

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

}  // namespace

bool WalletConnectBase::eth_sign(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                 const QJsonValue& params, bool addressFirst)
{
    if (!params.isArray())
        return false;
    const QJsonArray list = params.toArray();
    if (list.size() < 2)
        return false;
    const QString message = list.at(addressFirst ? 1 : 0).toString();
    const QString address = list.at(addressFirst ? 0 : 1).toString();
    const QString walletId = permittedWallet(walletType, address);
    if (walletId.isEmpty())
        return false;
    const QByteArray bytes = MessageBytes(message);
    emit signDataRequest(id, topic, walletType, walletId, bytes, TSInfo::SDT_Default, checkMessage(bytes),
                         QString::fromUtf8(bytes));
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

    QByteArray domainData;
    if (!eip712_encodeData(QStringLiteral("EIP712Domain"), domain.toObject(), allTypes, domainData))
        return false;
    QByteArray messageData;
    if (!eip712_encodeData(primaryType.toString(), message.toObject(), allTypes, messageData))
        return false;
    const QByteArray toSign = eip712_hash(domainData) + eip712_hash(messageData);
    emit signDataRequest(id, topic, walletType, walletId, toSign, TSInfo::SDT_Eip712, TSInfo::WCMS_Normal,
                         QString::fromUtf8(QJsonDocument(message.toObject()).toJson(QJsonDocument::Indented)));
    return true;
}
