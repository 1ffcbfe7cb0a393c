// The fee ranges and the chain information of networks.

#include "app/core/TSLib.h"

#include <unordered_map>
#include <vector>

#include "devicelib/api/tarvolib.h"
#include "shared/tools/TSTools.h"

namespace {

TSInfo::ErrorCodeE Status(uint16_t word) { return static_cast<TSInfo::ErrorCodeE>(word); }

// Each network once, in the order first asked: a token asks its network.
std::vector<walletTypeE> Networks(const QList<TSInfo::WalletTypeE>& walletTypes)
{
    std::vector<walletTypeE> networks;
    for (const TSInfo::WalletTypeE walletType : walletTypes) {
        const walletTypeE parent = TSTools::ParentType(static_cast<walletTypeE>(walletType));
        if (std::find(networks.begin(), networks.end(), parent) == networks.end())
            networks.push_back(parent);
    }
    return networks;
}

// Only the statuses of a service that did not answer, or answered garbled,
// are worth a log record; the others reach the caller with the signal.
void LogFailure(TSLib* lib, uint16_t status, const std::vector<walletTypeE>& networks)
{
    if (status != EC_SERVICE_NOT_AVAILABLE && status != EC_WRONG_CHECKSUM)
        return;
    QStringList types;
    for (const walletTypeE type : networks)
        types.append(QString::number(static_cast<uint32_t>(type)));
    emit lib->logIt(TSInfo::DL_Warning, QStringLiteral("Min max fees failed for %1").arg(types.join(QLatin1Char(','))));
}

// The library's answer keyed by wallet type; empty unless it succeeded.
template <class Record>
QHash<TSInfo::WalletTypeE, Record> Answer(uint16_t status, const std::unordered_map<walletTypeE, Record>& reply)
{
    QHash<TSInfo::WalletTypeE, Record> answer;
    if (status == EC_NO_ERROR)
        for (const auto& [type, record] : reply)
            answer.insert(static_cast<TSInfo::WalletTypeE>(type), record);
    return answer;
}

}  // namespace

void TSLib::MinMaxFees(QList<TSInfo::WalletTypeE> walletTypes)
{
    if (stopping())
        return;
    const std::vector<walletTypeE> networks = Networks(walletTypes);
    const auto finish = [this, networks](uint16_t status, const QHash<TSInfo::WalletTypeE, minMaxFeesS>& answer) {
        emit minMaxFeesFilled(Status(status), answer);
        LogFailure(this, status, networks);
    };
    const uint16_t status = tl_MinMaxFees(
        &networks, [life = life_, finish](uint16_t status, const std::unordered_map<walletTypeE, minMaxFeesS>& reply) {
            const auto answer = Answer(status, reply);
            if (Access access{life})
                finish(status, answer);
        });
    // A request refused outright has no completion coming: its refusal is
    // its answer, or the caller would wait for one for ever.
    if (status != EC_NO_ERROR)
        finish(status, {});
}

void TSLib::CurrencyExtraInfo(QList<TSInfo::WalletTypeE> walletTypes, bool onlyInternal)
{
    if (stopping())
        return;
    const std::vector<walletTypeE> networks = Networks(walletTypes);
    const auto finish = [this, networks](uint16_t status,
                                         const QHash<TSInfo::WalletTypeE, currencyExtraInfoS>& answer) {
        emit currencyExtraInfoFilled(Status(status), answer);
        LogFailure(this, status, networks);
    };
    const uint16_t status = tl_CurrencyInfo(
        &networks,
        [life = life_, finish](uint16_t status, const std::unordered_map<walletTypeE, currencyExtraInfoS>& reply) {
            const auto answer = Answer(status, reply);
            if (Access access{life})
                finish(status, answer);
        },
        onlyInternal);
    if (status != EC_NO_ERROR)
        finish(status, {});
}
