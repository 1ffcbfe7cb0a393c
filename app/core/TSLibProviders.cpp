// How the program shapes the library's view of the block-chain services:
// user-defined EVM networks added, probed and removed, the web services of a
// wallet type listed, selected and given endpoint settings, and the two
// address checks that ask those services. The bookkeeping calls run on the
// caller's thread; the probe and the checks wait for the network and run on
// workers of their own.

#include "app/core/TSLib.h"

#include <algorithm>
#include <string>
#include <vector>

#include "devicelib/api/tarvolib.h"
#include "shared/tools/TSTools.h"

namespace {

// The cast relies on the library's status words and the enum using the same numbers; there is no
// table in between.
TSInfo::ErrorCodeE Status(uint16_t word) { return static_cast<TSInfo::ErrorCodeE>(word); }

// Serves the service list, the selection and both address checks. The add, remove and
// default-service calls hand over the type's number unchanged, so the two routes cannot be swapped
// where TSInfo::libraryForm alters a value.
walletTypeE LibraryForm(TSInfo::WalletTypeE type)
{
    return static_cast<walletTypeE>(static_cast<uint32_t>(TSInfo::libraryForm(type)));
}

QString Hex(uint32_t value) { return QString::number(value, 16); }

// The texts of `list`, exactly `count` of them: missing ones empty, surplus
// ones dropped.
QStringList Exactly(QStringList list, qsizetype count)
{
    // QStringList::mid clamps to the list's end, so a short list passes through whole and is then
    // padded. With a count of 4, five texts lose the last one and two texts gain two empty ones.
    list = list.mid(0, count);
    while (list.size() < count)
        list.append(QString());
    return list;
}

// Selects bits 17 to 24 of a wallet type. Two types that differ only in bits 0 to 16 give the same
// result under this mask.
constexpr uint32_t kFamilyMask = 0x1FE0000;

}  // namespace

// Waits for the library on the caller's thread. A null addedCryptoType is accepted when the caller
// does not need the new type.
TSInfo::ErrorCodeE TSLib::AddProvider(TSInfo::WalletTypeE parentCryptoType, QString ticker, qlonglong chainId,
                                      QString wsName, QString wsSource, QString endpoint, QString wsApiKey,
                                      QString rpcUrl, TSInfo::WalletTypeE* addedCryptoType)
{
    // The library gets the addresses of these copies, so they must be named locals that live until
    // the call returns. An empty argument still arrives as a pointer to an empty string, not as
    // null.
    const std::string tickerText = ticker.toStdString();
    const std::string name = wsName.toStdString();
    const std::string source = wsSource.toStdString();
    const std::string explorer = endpoint.toStdString();
    const std::string key = wsApiKey.toStdString();
    const std::string rpc = rpcUrl.toStdString();
    walletTypeE added = WT_err_walletType;
    const uint16_t status =
        tl_AddProvider(static_cast<walletTypeE>(static_cast<uint32_t>(parentCryptoType)), &tickerText,
                       static_cast<int64_t>(chainId), &name, &source, &explorer, &key, &rpc, &added);
    // On failure the caller's variable keeps its old value, so the status has to be checked before
    // the type is read.
    if (status == EC_NO_ERROR && addedCryptoType != nullptr)
        *addedCryptoType = static_cast<TSInfo::WalletTypeE>(static_cast<uint32_t>(added));
    return Status(status);
}

TSInfo::ErrorCodeE TSLib::RemoveProvider(TSInfo::WalletTypeE type)
{
    return Status(tl_RemoveProvider(static_cast<walletTypeE>(static_cast<uint32_t>(type))));
}

// The answer comes back through providerInfoChecked, which repeats the addresses and the key so
// that a receiver can match it to the values it asked about.
void TSLib::CheckProviderInfo(TSInfo::BaseTypeE baseType, QString rpcAddr, QString explorerAddr, QString apiKey,
                              qlonglong chainId)
{
    // Nothing is emitted on this path, so a caller must not wait for the signal without a way out.
    if (stopping())
        return;
    // The worker keeps its own copy of life_, and touches the object through `this` only inside an
    // Access that tested true. Anything added to the lambda that uses a member belongs inside that
    // block.
    launch(QStringLiteral("RpcChainId"),
           [this, life = life_](TSInfo::BaseTypeE base, const QString& rpc, const QString& explorer,
                                const QString& key, qlonglong id, ObjThread*) {
               const std::string rpcText = rpc.toStdString();
               const std::string explorerText = explorer.toStdString();
               const std::string keyText = key.toStdString();
               // Goes in holding the caller's chain id and comes out holding whatever the library
               // left there. If the call does not write it, the signal carries the caller's own
               // id, so the status must be read first.
               uint64_t reported = static_cast<uint64_t>(id);
               const uint16_t status = tl_CheckProviderInfo(static_cast<uint32_t>(base), &rpcText, &explorerText,
                                                            &keyText, &reported);
               if (Access access{life})
                   emit providerInfoChecked(Status(status), rpc, explorer, key, static_cast<qlonglong>(reported));
           },
           baseType, rpcAddr, explorerAddr, apiKey, chainId);
}

// Runs on the caller's thread and, unlike the launched checks, tells the caller with a status when
// the gateway is stopping.
TSInfo::ErrorCodeE TSLib::SetWebServiceInfo(TSInfo::WalletTypeE walletType, TSInfo::WebServiceTypeE serviceType,
                                            QStringList explorerInfo, QStringList rpcInfo)
{
    if (stopping())
        return TSInfo::EC_COMMAND_NOT_ACCEPTED;
    // Fixing the lengths first is what makes the constant indexes below valid. An explorer list
    // holding just an address yields that address plus an empty name, key and chain id.
    const QStringList explorerTexts = Exactly(explorerInfo, 4);
    const QStringList rpcTexts = Exactly(rpcInfo, 3);
    // The settings go to the library under the parent type, so wallet types that share a parent
    // also share one set of endpoints.
    const walletTypeE parent = TSTools::ParentType(static_cast<walletTypeE>(static_cast<uint32_t>(walletType)));
    // In order: address, provider name (the service source), API key, and
    // the chain id, which only the explorer of a user-defined network has.
    const endpointSettingS explorer{explorerTexts[0].toStdString(), explorerTexts[1].toStdString(),
                                    explorerTexts[2].toStdString(), explorerTexts[3].toStdString()};
    // The fourth field stays empty because the RPC list has three texts and no chain id.
    const endpointSettingS rpc{rpcTexts[0].toStdString(), rpcTexts[1].toStdString(), rpcTexts[2].toStdString(),
                               std::string()};
    return Status(tl_SetWebServiceInfo(parent, static_cast<uint32_t>(serviceType), &explorer, &rpc));
}

TSInfo::ErrorCodeE TSLib::SetDefaultWebService(TSInfo::WalletTypeE walletType)
{
    return Status(tl_SetDefaultWebService(static_cast<walletTypeE>(static_cast<uint32_t>(walletType))));
}

// Asks twice: once without an array to learn the count, then with an array of that size. A failure
// also returns an empty list, so the caller cannot tell it from a type that has no services.
QList<TSInfo::WebServiceDescS> TSLib::WebServices(TSInfo::WalletTypeE walletType)
{
    const walletTypeE type = LibraryForm(walletType);
    uint16_t count = 0;
    // Just the count is used from this call. If it stays 0, the second call is made with a null
    // array, and that call's status decides the result.
    tl_WebServices(type, nullptr, &count);
    // Names start as null, so an entry the library leaves unwritten becomes an empty text in the
    // loop below.
    std::vector<webServiceDescriptionS> descriptions(count, webServiceDescriptionS{0, nullptr});
    const uint16_t status = tl_WebServices(type, descriptions.empty() ? nullptr : descriptions.data(), &count);
    QList<TSInfo::WebServiceDescS> services;
    if (status != EC_NO_ERROR)
        return services;
    // The library may describe fewer than it counted first, never more than
    // the array holds.
    const size_t described = std::min<size_t>(count, descriptions.size());
    for (size_t i = 0; i < described; ++i) {
        const webServiceDescriptionS& description = descriptions[i];
        // QString::fromUtf8 copies the name, so the returned list holds no pointer into the
        // library's memory.
        services.append({static_cast<TSInfo::WebServiceTypeE>(static_cast<int32_t>(description.serviceType)),
                         description.name != nullptr ? QString::fromUtf8(description.name) : QString()});
    }
    return services;
}

TSInfo::ErrorCodeE TSLib::SelectWebService(TSInfo::WalletTypeE walletType, TSInfo::WebServiceTypeE serviceType)
{
    return Status(tl_SelectWebService(LibraryForm(walletType), static_cast<uint32_t>(serviceType)));
}

// The two flags do not influence the check; they travel with the request and come back unchanged
// in addressExistsFilled, so that the receiver can tell what kind of call it was.
void TSLib::AddressExists(TSInfo::WalletTypeE walletType, QString sourcePublicID, bool explicitCall,
                          bool internalCall)
{
    if (stopping())
        return;
    launch(QStringLiteral("AddressExists"),
           [this, life = life_](TSInfo::WalletTypeE type, const QString& address, bool explicitFlag,
                                bool internalFlag, ObjThread*) {
               // Must stay a named local, since constData points into it for the length of the
               // call.
               const QByteArray text = address.toLatin1();
               // Starting at 0 means a failed call that writes nothing is reported as false. Only
               // the status separates an absent address from an unanswered question.
               uint8_t exists = 0;
               const uint16_t status = tl_AddressExists(LibraryForm(type), text.constData(), &exists);
               if (Access access{life}) {
                   emit addressExistsFilled(Status(status), type, address, exists != 0, explicitFlag, internalFlag);
                   if (status == EC_NO_ERROR) {
                       // Success is reported without a wallet type, while a failure names the one
                       // that was asked about.
                       emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
                   } else {
                       emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), type);
                       emit logIt(TSInfo::DL_Warning, QStringLiteral("Address exists failed for %1 %2")
                                                          .arg(Hex(static_cast<uint32_t>(type)), address));
                   }
               }
           },
           walletType, sourcePublicID, explicitCall, internalCall);
}

// The text for the library is built for the EOS family alone. Other families send an empty text
// and get an empty result map.
void TSLib::AddressesVerify(TSInfo::WalletTypeE walletType, QList<QMap<QString, QString>> addresessData)
{
    if (stopping())
        return;
    launch(QStringLiteral("AddressVerify"),
           [this, life = life_](TSInfo::WalletTypeE type, const QList<QMap<QString, QString>>& maps, ObjThread*) {
               // One zeroed slot for each map, in the order of the maps, which the library fills
               // by position.
               std::vector<uint32_t> verified(static_cast<size_t>(maps.size()), 0);
               QStringList accounts;
               QStringList keys;
               if ((static_cast<uint32_t>(type) & kFamilyMask) == static_cast<uint32_t>(TSInfo::WT_eos)) {
                   for (const QMap<QString, QString>& map : maps) {
                       const QString account = map.value(QStringLiteral("account"));
                       accounts.append(account);
                       // Gives account:owner:active, and the entries are then joined by commas, as
                       // in bob:K1:K2,amy:K3:K4. A field missing from the map leaves its place
                       // empty, as in bob::K2, so the positions hold.
                       keys.append(QStringList{account, map.value(QStringLiteral("owner")),
                                               map.value(QStringLiteral("active"))}
                                       .join(QLatin1Char(':')));
                   }
               }
               const QString joined = keys.join(QLatin1Char(','));
               const QByteArray text = joined.toUtf8();
               const uint16_t status = tl_VerifyAddress(LibraryForm(type), text.constData(),
                                                        verified.empty() ? nullptr : verified.data(),
                                                        static_cast<int>(verified.size()));
               QHash<QString, TSInfo::AddressVerifiedE> results;
               if (status == EC_NO_ERROR) {
                   // Accounts and slots match by index because both follow the order of the maps,
                   // so the loop above must not skip a map. If an account occurs twice, the later
                   // result replaces the earlier one.
                   for (qsizetype i = 0; i < accounts.size(); ++i)
                       results.insert(accounts[i], static_cast<TSInfo::AddressVerifiedE>(verified[size_t(i)]));
               }
               if (Access access{life}) {
                   // Emitted for failures too, with an empty map.
                   emit addressVerifiedFilled(Status(status), type, results);
                   if (status == EC_NO_ERROR) {
                       emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
                   } else {
                       emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), type);
                       emit logIt(TSInfo::DL_Warning, QStringLiteral("Address Verified failed for %1 %2")
                                                          .arg(Hex(static_cast<uint32_t>(type)), joined));
                   }
               }
           },
           walletType, addresessData);
}
