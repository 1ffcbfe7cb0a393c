// Balances of addresses, the NFTs they hold and the token allowances of
// spenders.

#include "app/core/TSLib.h"

#include <QMutex>
#include <QRecursiveMutex>

#include <cstring>
#include <semaphore>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/core/ExpandedNames.h"
#include "devicelib/api/tarvolib.h"
#include "shared/tools/TSTools.h"

// The NFT requests waiting for the dispatcher, the dispatcher's presence and
// the bound on NFT workers running at once. `lock` guards `pending` and
// `dispatching`; the permits are taken without it.
struct TSLib::NftQueue {
    QRecursiveMutex lock;
    QList<walletBalanceS> pending;
    bool dispatching = false;
    std::counting_semaphore<48> permits{48};
};

std::shared_ptr<TSLib::NftQueue> TSLib::makeNftQueue() { return std::make_shared<NftQueue>(); }

namespace {

constexpr uint32_t kCustomBit = 0x20000000;
constexpr uint32_t kStandardBits = 0x1E000000;
constexpr uint32_t kCustomStandard = 0x3E000000;
// The first list of an NFT request; a holder of more costs a second call.
constexpr uint64_t kNftCapacity = 10000;

TSInfo::ErrorCodeE Status(uint16_t word) { return static_cast<TSInfo::ErrorCodeE>(word); }

uint32_t customStandard(TSInfo::WalletTypeE walletType)
{
    const uint32_t type = static_cast<uint32_t>(walletType);
    if ((type & kCustomBit) == 0 || (type & kStandardBits) == 0)
        return 0;
    return type & kCustomStandard;
}

bool isNftStandard(uint32_t standard)
{
    return standard == static_cast<uint32_t>(TSInfo::CCT_Erc721)
           || standard == static_cast<uint32_t>(TSInfo::CCT_SplNft)
           || standard == static_cast<uint32_t>(TSInfo::CCT_NativeNft);
}

walletTypeE libraryForm(TSInfo::WalletTypeE walletType)
{
    return static_cast<walletTypeE>(TSInfo::libraryForm(walletType));
}

// A text field of a record: up to its first zero byte, or the whole field.
QByteArray field(const char* data, size_t size) { return QByteArray(data, qsizetype(strnlen(data, size))); }

// One failed balance request: the network's state and the log record.
void reportFailure(TSLib* lib, uint16_t status, const TSInfo::walletTypeWithAddressS& walletType,
                   const QStringList& addresses, const char* text)
{
    emit lib->networkStatus(TSInfo::NS_Failed, Status(status), QString(), walletType.type);
    emit lib->logIt(TSInfo::DL_Warning, QString::fromLatin1(text).arg(expandedNameFromTypeWithAddress(walletType),
                                                                      addresses.join(QLatin1Char(','))));
}

void reportSuccess(TSLib* lib)
{
    emit lib->networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
}

constexpr const char* kBalanceFailed = "Wallet balance failed for %1 : %2";
constexpr const char* kSpenderFailed = "Spender balance failed for %1 : %2";

}  // namespace

bool TSLib::WalletBalance(TSInfo::walletTypeWithAddressS walletType, QStringList sourcePublicID)
{
    if (stopping())
        return false;

    if (isNftStandard(customStandard(walletType.type))) {
        const std::shared_ptr<NftQueue> queue = nftQueue_;
        const walletBalanceS request{walletType, sourcePublicID};
        bool queued = false;
        bool start = false;
        {
            QMutexLocker locker(&queue->lock);
            queued = !queue->pending.contains(request);
            if (queued)
                queue->pending.append(request);
            start = !queue->dispatching;
            queue->dispatching = true;
        }
        // The permit is waited for without the queue's lock: the new
        // dispatcher needs it to start, and other callers to queue.
        if (start)
            launch(QStringLiteral("WalletBalanceDispatcher"),
                   [this, life = life_, queue](ObjThread*) { dispatchNftRequests(life, queue); });
        return queued;
    }

    std::vector<std::string> addresses;
    addresses.reserve(size_t(sourcePublicID.size()));
    for (const QString& address : sourcePublicID)
        if (!address.isEmpty())
            addresses.push_back(address.toStdString());
    const std::string contract =
        customStandard(walletType.type) != 0 ? walletType.address.toStdString() : std::string();

    // Set once the library has answered through the completion: a refusal
    // that comes with no answer is reported here, or the caller, counting
    // the request as pending, would wait for it for ever.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    const auto finish = [this, walletType, sourcePublicID](uint16_t status, QHash<QString, balanceReply> balances) {
        emit walletBalanceFinished(Status(status), walletType, sourcePublicID, balances);
        if (status == EC_NO_ERROR)
            reportSuccess(this);
        else
            reportFailure(this, status, walletType, sourcePublicID, kBalanceFailed);
    };
    const uint16_t status = tl_WalletBalance(
        libraryForm(walletType.type), &addresses, &contract,
        [life = life_, answered, finish](uint16_t status, const std::unordered_map<std::string, balanceReply>& reply) {
            answered->store(true);
            QHash<QString, balanceReply> balances;
            if (status == EC_NO_ERROR)
                for (const auto& [address, record] : reply)
                    balances.insert(QString::fromStdString(address).toLower(), record);
            if (Access access{life})
                finish(status, balances);
        });
    if (status != EC_NO_ERROR && !answered->load())
        finish(status, {});
    return true;
}

void TSLib::dispatchNftRequests(const std::shared_ptr<Life>& life, const std::shared_ptr<NftQueue>& queue)
{
    QMutexLocker locker(&queue->lock);
    while (life->stopFlag.load() == 0 && !queue->pending.isEmpty()) {
        // Never wait for a permit with the queue locked: the callers that
        // queue requests, and the workers that end, would wait behind it.
        locker.unlock();
        queue->permits.acquire();
        locker.relock();
        const walletBalanceS request = queue->pending.takeFirst();
        locker.unlock();
        bool started = false;
        if (Access access{life}) {
            launch(QStringLiteral("WalletBalance"),
                   [this, life, queue](const walletBalanceS& request, ObjThread*) {
                       serveNftRequest(life, request);
                       queue->permits.release();
                   },
                   request);
            started = true;
        }
        if (!started)
            queue->permits.release();
        locker.relock();
    }
    queue->dispatching = false;
}

void TSLib::serveNftRequest(const std::shared_ptr<Life>& life, const walletBalanceS& request)
{
    const QByteArray addresses = request.addresses.join(QLatin1Char(',')).toLatin1();
    const walletTypeE type = libraryForm(request.walletType.type);
    std::vector<nftBalanceS> records(kNftCapacity);
    std::memset(records.data(), 0, records.size() * sizeof(nftBalanceS));
    uint64_t count = kNftCapacity;
    uint16_t status = tl_WalletNftBalance(type, addresses.constData(), records.data(), &count);
    records.resize(count);
    if (status == EC_WRONG_LENGTH) {
        // One more call with as many records as the library asked for.
        status = tl_WalletNftBalance(type, addresses.constData(), records.data(), &count);
        records.resize(count);
    }
    QHash<QString, QList<nftItemS>> nfts;
    if (status == EC_NO_ERROR)
        nfts = parseNftBalances(request.walletType.type, QList<nftBalanceS>(records.begin(), records.end()));

    if (Access access{life}) {
        emit walletNftBalanceFinished(Status(status), request.walletType, request.addresses, nfts);
        if (status == EC_NO_ERROR)
            reportSuccess(this);
        else
            reportFailure(this, status, request.walletType, request.addresses, kBalanceFailed);
    }
}

QHash<QString, QList<TSLib::nftItemS>> TSLib::parseNftBalances(TSInfo::WalletTypeE walletType,
                                                               const QList<nftBalanceS>& records) const
{
    QHash<QString, QList<nftItemS>> nfts;
    if (records.isEmpty())
        return nfts;
    const uint32_t base = static_cast<uint32_t>(TSTools::BaseType(static_cast<walletTypeE>(walletType)));
    for (const nftBalanceS& record : records) {
        nftItemS item;
        item.walletType = walletType;
        QString owner;
        if (base == BT_ethereum || base == BT_ethereumCustom) {
            owner = QString::fromUtf8(field(record.evm.owner, sizeof record.evm.owner));
            item.collection = QString::fromStdString(
                TSTools::MakeHex(std::vector<uint8_t>(std::begin(record.evm.contract), std::end(record.evm.contract)),
                                 true));
            const uint8_t* id = record.evm.tokenId;
            const uint8_t* end = id + sizeof record.evm.tokenId;
            while (id != end && *id == 0)
                ++id;
            item.tokenId = id == end ? QStringLiteral("00")
                                     : QString::fromStdString(TSTools::MakeHex(std::vector<uint8_t>(id, end), false));
        } else if (base == BT_solana) {
            owner = QString::fromUtf8(field(record.solana.owner, sizeof record.solana.owner));
            item.tokenId = QString::fromUtf8(field(record.solana.contract, sizeof record.solana.contract));
        } else if (base == BT_cardano) {
            owner = QString::fromUtf8(field(record.cardano.owner, sizeof record.cardano.owner));
            const QString unit = QString::fromLatin1(field(record.cardano.contract, sizeof record.cardano.contract));
            item.collection = unit.left(56);
            item.tokenId = unit.mid(56);
        } else {
            return {};
        }
        nfts[owner].append(item);
    }
    return nfts;
}

void TSLib::SpenderBalance(TSInfo::walletTypeWithAddressS walletType, QStringList sourcePublicID, QString spender)
{
    if (stopping())
        return;
    launch(QStringLiteral("SpenderBalance"),
           [this, life = life_](const TSInfo::walletTypeWithAddressS& walletType, const QStringList& owners,
                                const QString& spender, ObjThread*) {
               const uint32_t count = uint32_t(owners.size());
               std::vector<balanceReply> records(count);
               if (count != 0)
                   std::memset(records.data(), 0, records.size() * sizeof(balanceReply));
               const QByteArray ownerText = owners.join(QLatin1Char(',')).toLatin1();
               const QByteArray contract = walletType.address.toLatin1();
               const QByteArray spenderText = spender.toLatin1();
               const uint16_t status =
                   tl_SpenderBalance(libraryForm(walletType.type), ownerText.constData(), records.data(), count,
                                     contract.constData(), spenderText.constData());
               QList<balanceReply> balances;
               if (status == EC_NO_ERROR)
                   balances = QList<balanceReply>(records.begin(), records.end());
               if (Access access{life}) {
                   if (status == EC_NO_ERROR)
                       reportSuccess(this);
                   else
                       reportFailure(this, status, walletType, owners, kSpenderFailed);
                   emit spenderBalanceFinished(Status(status), walletType, owners, spender, balances);
               }
           },
           walletType, sourcePublicID, spender);
}
