// An EVM endpoint's answer to the chain list's probe, whatever its bytes:
// the reader ends, takes an answer only whose id is "<chain>_<send time>"
// of a time that had come, so that its response time is one that passed,
// and the endpoints ranked with it keep the ranking's order. The first
// eight bytes are the clock; the rest is the answer.

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/models/TSChainList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8)
        return 0;
    qint64 nowMs = 0;
    std::memcpy(&nowMs, data, sizeof nowMs);
    const QByteArray answer(reinterpret_cast<const char*>(data) + 8, qsizetype(size - 8));
    const TSChainList::probeAnswerS read = TSChainList::readProbeAnswer(answer, nowMs);
    if (read.chainId == -1)
        return 0;
    const QStringList parts =
        QJsonDocument::fromJson(answer).object().value(QStringLiteral("id")).toString().split(u'_');
    if (parts.size() != 2 || parts[0].toLongLong() != read.chainId || read.latency < 0 || read.latency > nowMs)
        __builtin_trap();

    std::vector<TSInfo::evmRpcInfoS> endpoints(3);
    endpoints[0].blockHeight = static_cast<qint64>(read.height);
    endpoints[0].latency = read.latency;
    endpoints[1].blockHeight = 1000;
    endpoints[1].latency = 40;
    TSChainList::sortRpcInfo(endpoints);
    for (size_t i = 1; i < endpoints.size(); ++i)
        if (endpoints[i - 1].status > endpoints[i].status
            || (endpoints[i - 1].status == endpoints[i].status && endpoints[i - 1].latency > endpoints[i].latency))
            __builtin_trap();
    return 0;
}
