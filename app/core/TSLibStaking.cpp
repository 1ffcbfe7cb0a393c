// Cardano staking through the gateway: the stake pools and delegated
// representatives of the node service, and the staking state of stake
// addresses. The library answers on its HTTP completion thread (or on the
// caller's, from local data, before the export returns); the records are
// converted there and the signals emitted from there.

#include "app/core/TSLib.h"

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "devicelib/api/tarvolib.h"

namespace {

// The cast keeps the number and checks nothing, so the library's codes and ErrorCodeE have to
// share one numbering.
TSInfo::ErrorCodeE Status(uint16_t word) { return static_cast<TSInfo::ErrorCodeE>(word); }

// Only the bits under the mask decide; the others are ignored. 0x20E0000 masks to 0xE0000 and
// counts as Cardano, while 0x120000 stays 0x120000 and does not.
bool IsCardano(TSInfo::WalletTypeE type) { return (static_cast<uint32_t>(type) & 0x1FE0000u) == 0xE0000u; }

// The length comes from the string, so a zero byte inside does not cut the text.
QString Text(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QByteArray Bytes(const std::vector<uint8_t>& bytes)
{
    // This constructor copies the bytes, so the result outlives the library's record.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Hands a request's answer to `answer` exactly once: from the completion, or
// from the caller when the library refused the request at once and so never
// runs the completion. Whichever comes first answers; a model waiting for the
// answer is never left waiting. `asked` tells the two apart: a refusal was
// never sent to the service.
template <class Records>
class OneAnswer {
public:
    using Answer = std::function<void(uint16_t status, const Records&, bool asked)>;
    explicit OneAnswer(Answer answer) : answer_(std::move(answer)) {}

    void give(uint16_t status, const Records& records) { answerOnce(status, records, true); }
    // The export's own status: only a refusal is an answer.
    void refused(uint16_t status)
    {
        // Success from the export only means the request was accepted; its records come through
        // give(), perhaps before this call is made.
        if (status != EC_NO_ERROR)
            answerOnce(status, Records(), false);
    }

private:
    void answerOnce(uint16_t status, const Records& records, bool asked)
    {
        // exchange() returns the old value: the first caller gets false and answers, a later one
        // gets true and does nothing. It has to be one atomic step, since give() can run on the
        // completion thread while refused() runs on the caller's.
        if (!given_.exchange(true))
            answer_(status, records, asked);
    }

    Answer answer_;
    std::atomic<bool> given_{false};
};

// Only a failed exchange with the service is a network failure. A request
// the library refused before sending it says nothing of the network and is
// only logged; any other answer came from the service, which was reached.
void ReportStatus(TSLib* lib, uint16_t status, bool asked, TSInfo::WalletTypeE walletType, const QString& failure)
{
    if (!asked) {
        // No networkStatus goes out on this path, so the last reported state of the network
        // stands.
        emit lib->logIt(TSInfo::DL_Warning, failure);
        return;
    }
    if (TSLib::exchangeFailed(status)) {
        emit lib->networkStatus(TSInfo::NS_Failed, Status(status), QString(), walletType);
        emit lib->logIt(TSInfo::DL_Warning, failure);
        return;
    }
    // Reached for success and also for an error that is no failed exchange; that error itself
    // travels in the request's own filled signal.
    emit lib->networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
}

}  // namespace

// A type outside Cardano gives a default record; its empty id makes StakePoolInfo leave it out of
// the list.
TSInfo::stakePoolInfoS TSLib::parseStakepoolInfo(TSInfo::WalletTypeE walletType, const ::stakePoolInfoS& info) const
{
    TSInfo::stakePoolInfoS pool;
    if (!IsCardano(walletType))
        return pool;
    pool.id = Text(info.id);
    pool.name = Text(info.name);
    pool.description = Text(info.description);
    pool.ticker = Text(info.ticker);
    pool.hash = Text(info.hash);
    pool.fixedCost = info.fixedCost;
    pool.margin = info.margin;
    pool.pledge = info.pledge;
    pool.retirementAnnounced = info.retirementAnnounced;
    pool.retirementEffective = info.retirementEffectiveFrom;
    pool.activeStake = info.activeStake;
    pool.saturationLevel = info.saturationLevel;
    return pool;
}

// As with the pools, a type outside Cardano gives a record with an empty id, which DrepInfo drops.
TSInfo::dRepInfoS TSLib::parseDrepInfo(TSInfo::WalletTypeE walletType, const ::dRepInfoS& info) const
{
    TSInfo::dRepInfoS rep;
    if (!IsCardano(walletType))
        return rep;
    rep.id = Text(info.id);
    rep.delegatedRepresentative = Bytes(info.hash);
    rep.paymentAddress = Text(info.paymentAddress);
    rep.givenName = Text(info.givenName);
    rep.objectives = Text(info.objectives);
    rep.motivations = Text(info.motivations);
    rep.qualifications = Text(info.qualifications);
    rep.imageUrl = Text(info.imageUrl);
    rep.deposit = info.deposit;
    rep.power = info.amount;
    rep.active = info.active;
    return rep;
}

TSInfo::walletStakingInfoS TSLib::parseWalletStakingInfo(TSInfo::WalletTypeE walletType,
                                                         const ::walletStakingInfoS& info) const
{
    TSInfo::walletStakingInfoS state;
    if (!IsCardano(walletType)) {
        // The early return sets both epochs itself, because the assignments from the record below
        // are skipped.
        state.curDelegatedEpoch = 0;
        state.nextDelegatedEpoch = 0;
        return state;
    }
    state.registered = info.stakeAddressRegistered;
    state.curDelegatedPoolHash = Text(info.currentlyDelegatedTo.poolHash);
    state.curDelegatedEpoch = info.currentlyDelegatedTo.epoch;
    state.nextDelegatedPoolHash = Text(info.nextDelegatedTo.poolHash);
    state.nextDelegatedEpoch = info.nextDelegatedTo.epoch;
    state.stakeReward = uint256_t(info.stakeReward);
    state.delegatedRepresentative = Bytes(info.delegatedRepresentative);
    state.delegatedRepresentativeId = Text(info.dRepId);
    return state;
}

// poolId is used only in the failure text; on success the emitted list carries every record that
// has an id.
void TSLib::StakePoolInfo(TSInfo::WalletTypeE walletType, QString poolId)
{
    if (stopping())
        return;
    using Records = std::vector<::stakePoolInfoS>;
    // Shared because two parties hold it: the completion inside the library, and this function
    // until refused() returns. The object lives until the last of them lets go.
    auto answer = std::make_shared<OneAnswer<Records>>(
        [this, life = life_, walletType, poolId](uint16_t status, const Records& records, bool asked) {
            // life is captured by copy, so the check can be made without touching the library
            // object; members and signals are used only after it passes.
            Access access{life};
            if (!access)
                return;
            QList<TSInfo::stakePoolInfoS> pools;
            if (status == EC_NO_ERROR) {
                pools.reserve(qsizetype(records.size()));
                for (const ::stakePoolInfoS& record : records) {
                    TSInfo::stakePoolInfoS pool = parseStakepoolInfo(walletType, record);
                    if (!pool.id.isEmpty())
                        pools.append(std::move(pool));
                }
            }
            // Emitted on failure too, with an empty list, so that a waiting model gets its answer;
            // the network report follows.
            emit stakePoolInfoFilled(Status(status), walletType, pools);
            ReportStatus(this, status, asked, walletType,
                         QStringLiteral("StakePool Info failed for %1 : %2").arg(int(walletType)).arg(poolId));
        });
    // The export's return value goes straight into refused(). The completion may already have
    // answered by then, and the flag in OneAnswer settles which one counts.
    answer->refused(tl_StakePoolInfo(static_cast<walletTypeE>(TSInfo::libraryForm(walletType)), nullptr,
                                     [answer](uint16_t status, const Records& records) {
                                         answer->give(status, records);
                                     }));
}

void TSLib::DrepInfo(TSInfo::WalletTypeE walletType, QString drepId)
{
    if (stopping())
        return;
    using Records = std::vector<::dRepInfoS>;
    // Follows the same path as StakePoolInfo: one shared answer, the Access check, conversion, the
    // filled signal, then the network report.
    auto answer = std::make_shared<OneAnswer<Records>>(
        [this, life = life_, walletType, drepId](uint16_t status, const Records& records, bool asked) {
            Access access{life};
            if (!access)
                return;
            QList<TSInfo::dRepInfoS> reps;
            if (status == EC_NO_ERROR) {
                reps.reserve(qsizetype(records.size()));
                for (const ::dRepInfoS& record : records) {
                    TSInfo::dRepInfoS rep = parseDrepInfo(walletType, record);
                    if (!rep.id.isEmpty())
                        reps.append(std::move(rep));
                }
            }
            emit dRepInfoFilled(Status(status), walletType, reps);
            ReportStatus(this, status, asked, walletType,
                         QStringLiteral("Drep Info failed for %1 : %2").arg(int(walletType)).arg(drepId));
        });
    answer->refused(tl_DrepInfo(static_cast<walletTypeE>(TSInfo::libraryForm(walletType)), nullptr,
                                [answer](uint16_t status, const Records& records) { answer->give(status, records); }));
}

void TSLib::WalletStakingInfo(TSInfo::WalletTypeE walletType, QStringList sourcePublicID)
{
    if (stopping())
        return;
    using Records = std::vector<::walletStakingInfoS>;
    // One comma-separated text serves both as the request and as the log entry; addresses a and b
    // give a,b.
    const QString addresses = sourcePublicID.join(QLatin1Char(','));
    auto answer = std::make_shared<OneAnswer<Records>>(
        [this, life = life_, walletType, addresses](uint16_t status, const Records& records, bool asked) {
            Access access{life};
            if (!access)
                return;
            // Keyed by the address the service returns. A second record for the same address
            // replaces the first, and an address with no record has no entry.
            QHash<QString, TSInfo::walletStakingInfoS> states;
            states.reserve(qsizetype(records.size()));
            if (status == EC_NO_ERROR) {
                for (const ::walletStakingInfoS& record : records)
                    states.insert(Text(record.address), parseWalletStakingInfo(walletType, record));
            }
            emit walletStakingInfoFilled(Status(status), walletType, states);
            ReportStatus(this, status, asked, walletType,
                         QStringLiteral("WalletStakingInfo failed for %1 : %2")
                             .arg(QString::number(uint32_t(walletType), 16), addresses));
        });
    // The request carries a raw pointer into this array, which stays valid until the function
    // returns.
    const QByteArray latin = addresses.toLatin1();
    answer->refused(tl_WalletStakingInfo(static_cast<walletTypeE>(TSInfo::libraryForm(walletType)), latin.constData(),
                                         [answer](uint16_t status, const Records& records) {
                                             answer->give(status, records);
                                         }));
}
