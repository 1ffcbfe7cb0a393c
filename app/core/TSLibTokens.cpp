// What the maker's node service tells about tokens, names and EVM chains:
// the details of NFT collections, token searches, domain names resolved in
// both directions, and the list of EVM chains. The token search waits for
// its reply on a worker of its own; the others hand the library a completion
// that converts the reply on the library's HTTP thread and emits there.
//
// A completion-based request that the library refuses at once never gets a
// completion; it is reported then and there as the failed reply would be,
// so that a model waiting for the answer hears one.

#include "app/core/TSLib.h"

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/ExpandedNames.h"
#include "devicelib/api/tarvolib.h"
#include "shared/tools/TSTools.h"

namespace {

TSInfo::ErrorCodeE Status(uint16_t word) { return static_cast<TSInfo::ErrorCodeE>(word); }

// Lower-case digits without a prefix: 0x120000 becomes 120000 in the log texts.
QString Hex(uint32_t value) { return QString::number(value, 16); }

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Makes owned UTF-8 copies in the same order; an empty list gives an empty vector.
std::vector<std::string> Utf8List(const QStringList& list)
{
    std::vector<std::string> texts;
    texts.reserve(size_t(list.size()));
    for (const QString& text : list)
        texts.push_back(text.toStdString());
    return texts;
}

// The bits of a wallet type that name its chain family. A type such as 0x2120000 masks to
// 0x120000, so bits outside the mask do not hide that it belongs to Solana.
constexpr uint32_t kFamilyMask = 0x1FE0000;
constexpr uint32_t kSolanaFamily = 0x120000;
// The service's type code of Solana tokens the program cannot send.
constexpr int32_t kUnsupportedSolanaToken = 3;

// The ids of EVM tokens come padded with pairs of zeros.
QString TrimmedId(const std::string& id, bool evm)
{
    QString text = Text(id);
    if (evm) {
        // Removes two characters at a time, so hexadecimal digits stay paired: 00000a becomes
        // 000a, then 0a, and stops there. An id made of nothing but zero pairs ends up empty.
        while (text.startsWith(QStringLiteral("00")))
            text.remove(0, 2);
    }
    return text;
}

// Copies the service's records with their items, in the order received. The evm flag affects the
// item ids alone; contract addresses are taken as they come.
QList<TSInfo::nftTokenInfoReplyS> Collections(const std::vector<nftTokenInfoReplyS>& records, bool evm)
{
    QList<TSInfo::nftTokenInfoReplyS> collections;
    for (const nftTokenInfoReplyS& record : records) {
        // The values are matched to the fields by position, so their order has to follow the
        // declaration of the struct. The last, empty braces are the item list, filled by the loop
        // below.
        TSInfo::nftTokenInfoReplyS collection{Text(record.contract),  Text(record.name),
                                              Text(record.description), Text(record.imageUrl),
                                              Text(record.projectUrl),  Text(record.sourceInfo),
                                              {}};
        for (const nftTokenItemS& item : record.items) {
            collection.items.append({TrimmedId(item.id, evm), Text(item.name), Text(item.description),
                                     Text(item.imageUrl), Text(item.sourceInfo)});
        }
        collections.append(std::move(collection));
    }
    return collections;
}

QList<TSInfo::evmChainInfoS> Chains(const std::vector<evmChainInfoS>& records)
{
    QList<TSInfo::evmChainInfoS> chains;
    for (const evmChainInfoS& record : records) {
        TSInfo::evmChainInfoS chain;
        chain.name = Text(record.name);
        chain.shortName = Text(record.shortName);
        chain.chainId = record.chainId;
        // The id is kept as a decimal text beside the number, so 137 is also held as the text 137.
        chain.chainIdString = QString::number(record.chainId);
        chain.decimals = record.decimals;
        chain.testnet = record.testnet;
        chain.status = record.status;
        for (const std::string& url : record.rpc) {
            // Only the address of the endpoint comes from the service; the other fields of the
            // entry keep their defaults.
            TSInfo::evmRpcInfoS rpc;
            rpc.url = Text(url);
            chain.rpc.push_back(rpc);
        }
        for (const auto& [name, address] : record.explorer)
            chain.explorer.emplace_back(Text(name), Text(address));
        chains.append(std::move(chain));
    }
    return chains;
}

// Turns search results into maps that are read by key name. The key strings are therefore an
// interface: renaming one here breaks whoever looks it up.
QVariantList Tokens(const std::vector<tokenInfoS>& records)
{
    QVariantList tokens;
    tokens.reserve(qsizetype(records.size()));
    for (const tokenInfoS& record : records) {
        // The service's contractAddress is an expanded name that holds both the wallet type and
        // the bare address. A name that does not decode is skipped, so the result can be shorter
        // than the reply.
        const TSInfo::walletTypeWithAddressS decoded = typeWithAddressFromExpandedName(Text(record.contractAddress));
        if (decoded.type == TSInfo::WT_err_walletType)
            continue;
        // Needed because the type code 3 matters for Solana only: such a token gets supported =
        // false, while a token of another family with the same code stays supported. Empty parts
        // of canTransferTo are dropped, so a,,b gives two entries and an empty text gives none.
        const bool solana = (static_cast<uint32_t>(decoded.type) & kFamilyMask) == kSolanaFamily;
        tokens.append(QVariantMap{
            {QStringLiteral("contractAddress"), decoded.address},
            {QStringLiteral("name"), Text(record.name)},
            {QStringLiteral("shortName"), Text(record.shortName)},
            {QStringLiteral("decimals"), static_cast<quint32>(record.decimals)},
            {QStringLiteral("isDeprecated"), record.isDeprecated},
            {QStringLiteral("supported"), !(solana && record.type == kUnsupportedSolanaToken)},
            {QStringLiteral("type"), static_cast<quint32>(record.type)},
            {QStringLiteral("canTransferTo"), Text(record.canTransferTo).split(QLatin1Char(','), Qt::SkipEmptyParts)},
        });
    }
    return tokens;
}

// The display name of a name service's code.
QString ProviderName(int provider)
{
    switch (provider) {
    case 0:
        return QStringLiteral("Unstoppable Domains");
    case 1:
        return QStringLiteral("Ethereum Name Service");
    default:
        // An unknown code gives an empty name rather than an error; ResolveAddress still keeps the
        // entry that carries it.
        return QString();
    }
}

// Whichever comes first of the completion and a refusal at once reports;
// the library never gives both, but a second report would be a second
// answer to one request.
using Once = std::shared_ptr<std::atomic<bool>>;
// The flag is shared, since the completion can outlive the function that made the request.
Once MakeOnce() { return std::make_shared<std::atomic<bool>>(false); }
// True for the first caller alone: exchange() sets the flag and returns what it held before, in
// one atomic step. Calling it uses up the right to report, so test the status before it where both
// are needed.
bool First(const Once& once) { return !once->exchange(true); }

}  // namespace

// Gives callers the same names that ResolveAddress puts into its results.
QString TSLib::resolveProviderFromType(int provider) const { return ProviderName(provider); }

// Asks for the details of NFTs, given as pairs of a contract and the token ids wanted from it.
// Success emits nftCollectionsFilled; a failure is told through networkStatus and the log only.
void TSLib::TokenDetailsInfo(TSInfo::WalletTypeE walletType, QList<std::pair<QString, QStringList>> requestInfo)
{
    if (stopping())
        return;
    tlTokenDetailsRequest request;
    request.reserve(size_t(requestInfo.size()));
    for (const auto& [contract, ids] : requestInfo)
        request.emplace_back(contract.toStdString(), Utf8List(ids));
    // Holds the bare this pointer, so the completion may call it only under a granted Access.
    const auto failed = [this, walletType](uint16_t status) {
        emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), walletType);
        emit logIt(TSInfo::DL_Warning, QStringLiteral("Token details info failed for %1")
                                           .arg(Hex(static_cast<uint32_t>(walletType))));
    };
    // Made before the request goes out, because the completion can run before the export has
    // returned.
    const Once once = MakeOnce();
    const uint16_t status = tl_TokenDetailsInfo(
        static_cast<walletTypeE>(static_cast<uint32_t>(TSInfo::libraryForm(walletType))), &request,
        [this, life = life_, walletType, failed, once](uint16_t status,
                                                       const std::vector<nftTokenInfoReplyS>& records) {
            // From here on, status means the reply's own status; it hides the one the export
            // returns.
            if (!First(once))
                return;
            // Keyed by the wallet type the caller asked with, not the library's form of it. A
            // successful reply without collections leaves the hash empty, with no key for the
            // type.
            QHash<TSInfo::WalletTypeE, QList<TSInfo::nftTokenInfoReplyS>> collections;
            if (status == EC_NO_ERROR) {
                // The base type decides whether ids are trimmed, so tokens of an EVM chain are
                // treated like the chain itself; custom EVM networks have a base type of their own
                // and are tested for separately.
                const uint32_t base = static_cast<uint32_t>(
                    TSTools::BaseType(static_cast<walletTypeE>(static_cast<uint32_t>(walletType))));
                const bool evm = base == static_cast<uint32_t>(TSInfo::BT_ethereum)
                                 || base == static_cast<uint32_t>(TSInfo::BT_ethereumCustom);
                // The temporary list lives until the loop ends, so its elements can be moved out
                // instead of copied.
                for (TSInfo::nftTokenInfoReplyS& collection : Collections(records, evm))
                    collections[walletType].append(std::move(collection));
            }
            // Conversion is finished by now and used no member, so Access is held just for the
            // signals.
            if (Access access{life}) {
                if (status != EC_NO_ERROR) {
                    failed(status);
                    return;
                }
                emit nftCollectionsFilled(collections);
                emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
            }
        });
    // The status is tested first: an accepted request must not set the flag here, or its
    // completion would find it taken and report nothing.
    if (status != EC_NO_ERROR && First(once))
        failed(status);
}

void TSLib::TokenSearch(TSInfo::fullCustomTypeS type, QStringList contractAddress, QStringList addresses,
                        QString nameContains, bool internalCall)
{
    if (stopping())
        return;
    // The values listed after the lambda are handed to the worker as its arguments, so the search
    // does not depend on the caller's variables staying alive.
    launch(QStringLiteral("TokenSearch"),
           [this, life = life_](const TSInfo::fullCustomTypeS& kind, const QStringList& contracts,
                                const QStringList& holders, const QString& part, bool internalFlag, ObjThread*) {
               const QString typeText = expandedTypeFromCustomType(kind);
               // The request below holds bare pointers into these byte arrays. They are named
               // variables so that they last through the blocking library call.
               const QByteArray typeName = typeText.toLatin1();
               const QString contractText = contracts.join(QLatin1Char(','));
               const QString holderText = holders.join(QLatin1Char(','));
               const QByteArray contractBytes = contractText.toLatin1();
               const QByteArray holderBytes = holderText.toUtf8();
               const QByteArray partBytes = part.toUtf8();
               const tokenSearchRequestS request{contractBytes.constData(), holderBytes.constData(),
                                                 partBytes.constData(), false};
               std::vector<tokenInfoS> records;
               // Blocks this worker until the reply is there. Access is not held meanwhile, which
               // is why it is asked for only afterwards.
               const uint16_t status = tl_TokenSearch(typeName.constData(), &request, &records);
               const QVariantList tokens = status == EC_NO_ERROR ? Tokens(records) : QVariantList();
               if (Access access{life}) {
                   // Goes out for failures too, with an empty token list; kind and internalFlag
                   // are handed back unchanged so that a listener can tell which search was
                   // answered.
                   emit tokenSearchFilled(Status(status), kind, tokens, internalFlag);
                   // Only a failed exchange with the service (no reply, a
                   // garbled one, its limit) is a network failure; other
                   // refusals (no service for the type) are not.
                   if (exchangeFailed(status)) {
                       emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), TSInfo::WT_err_walletType);
                       emit logIt(TSInfo::DL_Warning, QStringLiteral("Token search failed for %1 : %2 - %3 : %4")
                                                          .arg(typeText, contractText, holderText, part));
                   } else {
                       // Also reached by a refusal that is no failed exchange; its error code is
                       // in tokenSearchFilled.
                       emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
                   }
               }
           },
           type, contractAddress, addresses, nameContains, internalCall);
}

// Resolves domain names to addresses on the network given by walletType.
void TSLib::ResolveName(TSInfo::walletTypeWithAddressS walletType, QStringList names)
{
    if (stopping())
        return;
    const std::vector<std::string> list = Utf8List(names);
    const std::string network = expandedNameFromTypeWithAddress(walletType).toStdString();
    // Emitted from the completion (under its Access) or on the caller's
    // thread for a refusal at once.
    const auto report = [this, walletType, names](uint16_t status, const QHash<QString, QString>& resolved) {
        // The requested names go back with the result, so a listener can match the answer to its
        // request and see which names have no entry in resolved.
        emit resolveNameFilled(Status(status), walletType, names, resolved);
        if (status == EC_NO_ERROR) {
            emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
            return;
        }
        // Here every status other than success is reported as a network failure, a refusal at once
        // included; TokenSearch separates the two with exchangeFailed().
        emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), walletType.type);
        emit logIt(TSInfo::DL_Warning,
                   QStringLiteral("Resolve name failed with error %1 for %2 to %3")
                       .arg(Hex(status), expandedNameFromTypeWithAddress(walletType), names.join(QLatin1Char(','))));
    };
    const Once once = MakeOnce();
    // The completion gets its own copy of report, and with it copies of the wallet type and the
    // names, so nothing it needs is lost when this function returns.
    const uint16_t status = tl_ResolveName(
        &network, &list,
        [life = life_, report, once](uint16_t status, const std::vector<std::pair<std::string, std::string>>& pairs) {
            if (!First(once))
                return;
            // One address for each name: should the reply repeat a name, the later address
            // replaces the earlier.
            QHash<QString, QString> resolved;
            if (status == EC_NO_ERROR) {
                for (const auto& [name, address] : pairs)
                    resolved.insert(Text(name), Text(address));
            }
            // report uses the library object, so it runs only when Access is granted; otherwise
            // the reply is dropped silently.
            if (Access access{life})
                report(status, resolved);
        });
    if (status != EC_NO_ERROR && First(once))
        report(status, {});
}

// The reverse of ResolveName, with the same course of completion, refusal and report. ownCall
// plays no part in the request and is only returned with the signal.
void TSLib::ResolveAddress(TSInfo::walletTypeWithAddressS walletType, QStringList addresses, bool ownCall)
{
    if (stopping())
        return;
    const std::vector<std::string> list = Utf8List(addresses);
    const std::string network = expandedNameFromTypeWithAddress(walletType).toStdString();
    const auto report = [this, walletType, addresses, ownCall](
                            uint16_t status, const QHash<QString, QList<TSLib::resolvedAddressS>>& resolved) {
        emit resolveAddressFilled(Status(status), walletType, addresses, resolved, ownCall);
        if (status == EC_NO_ERROR) {
            emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
            return;
        }
        emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), walletType.type);
        emit logIt(TSInfo::DL_Warning, QStringLiteral("Resolve address failed with error %1 for %2 to %3")
                                           .arg(Hex(status), expandedNameFromTypeWithAddress(walletType),
                                                addresses.join(QLatin1Char(','))));
    };
    const Once once = MakeOnce();
    const uint16_t status = tl_ResolveAddress(
        &network, &list,
        [life = life_, report, once](uint16_t status, const std::vector<resolveAddressS>& records) {
            if (!First(once))
                return;
            // One address can have several names, so each entry is a list. Two records for the
            // same address with providers 0 and 1 give one key with two names, in reply order.
            QHash<QString, QList<TSLib::resolvedAddressS>> resolved;
            if (status == EC_NO_ERROR) {
                for (const resolveAddressS& record : records)
                    resolved[Text(record.address)].append(
                        {Text(record.name), ProviderName(record.provider)});
            }
            if (Access access{life})
                report(status, resolved);
        });
    if (status != EC_NO_ERROR && First(once))
        report(status, {});
}

// Fetches the list of EVM chains; the testnets text is passed to the library as it is, without a
// check here.
void TSLib::EvmChainList(QString testnets)
{
    if (stopping())
        return;
    const std::string filter = testnets.toStdString();
    const auto report = [this](uint16_t status, const QList<TSInfo::evmChainInfoS>& chains) {
        emit evmChainListFetched(Status(status), chains);
        if (status == EC_NO_ERROR) {
            emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
            return;
        }
        emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), TSInfo::WT_err_walletType);
        emit logIt(TSInfo::DL_Warning, QStringLiteral("EvmChainList failed with error %1").arg(Hex(status)));
    };
    const Once once = MakeOnce();
    const uint16_t status = tl_EvmChainList(
        &filter, [life = life_, report, once](uint16_t status, const std::vector<evmChainInfoS>& records) {
            if (!First(once))
                return;
            // A failed request reports an empty list, so listeners should look at the status
            // before replacing a list they already have.
            const QList<TSInfo::evmChainInfoS> chains =
                status == EC_NO_ERROR ? Chains(records) : QList<TSInfo::evmChainInfoS>();
            if (Access access{life})
                report(status, chains);
        });
    if (status != EC_NO_ERROR && First(once))
        report(status, {});
}
