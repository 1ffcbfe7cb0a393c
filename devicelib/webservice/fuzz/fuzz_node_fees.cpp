// Fee-recommendation and currency-information replies of the node service,
// as outside input: the fee reader, the currency reader for a request of
// several families, and the element reader for one family picked by the
// first byte. The rest of the input is the reply body.

#include "devicelib/webservice/WebServiceQuennic.h"
#include "shared/tools/TSTools.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr uint32_t kTypes[] = {
    WT_bitCoin, WT_eos,     WT_cardano, WT_cardanoNativeCustom, WT_polkadot, WT_kusama,  WT_solana,
    WT_velasNative, 0x28120000, WT_ethereum, WT_bsc,     WT_bscErc20Custom, WT_velas,   WT_ripple, 0x40000000,
};

// A field that must end within its bytes.
bool Terminated(const char* text, size_t size)
{
    return std::memchr(text, 0, size) != nullptr;
}

void Check(walletTypeE walletType, const currencyExtraInfoS& info)
{
    if (!Terminated(info.networkId, sizeof info.networkId))
        __builtin_trap();
    const uint32_t family = static_cast<uint32_t>(TSTools::BaseType(walletType));
    if (family == 0x100000 && info.polkadot.runtimeDataLength > sizeof info.polkadot.runtimeData)
        __builtin_trap();
    // The chain id is never the reply's to set.
    if ((family == 0x1000000 || family == 0x1020000) && info.evm.chainId != 0)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto walletType = static_cast<walletTypeE>(kTypes[data[0] % std::size(kTypes)]);
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = 200;

    std::unordered_map<walletTypeE, minMaxFeesS> fees;
    if (WebServiceQuennic::ReadMinMaxFeesReply(&reply, &fees) != EC_NO_ERROR && !fees.empty())
        __builtin_trap();

    std::vector<walletTypeE> request;
    for (const uint32_t t : kTypes)
        request.push_back(static_cast<walletTypeE>(t));
    std::unordered_map<std::string, walletTypeE> firstTypes;
    WebServiceQuennic::RequestTickers(request, &firstTypes);
    std::unordered_map<walletTypeE, currencyExtraInfoS> info;
    const uint16_t status = WebServiceQuennic::ReadCurrencyInfoReply(&reply, firstTypes, &info);
    if (status != EC_NO_ERROR && !info.empty())
        __builtin_trap();
    for (const auto& [type, record] : info) {
        // Only requested types get entries.
        bool requested = false;
        for (const auto& entry : firstTypes)
            requested = requested || entry.second == type;
        if (!requested)
            __builtin_trap();
        Check(type, record);
    }

    // Every element of the body read for the one family of the first byte.
    rapidjson::Document document;
    if (WebServiceQuennic::ReadEnvelope(&reply, WebServiceQuennic::BodyKind::Array, document, true) == EC_NO_ERROR) {
        for (const rapidjson::Value& element : document["responseBody"].GetArray()) {
            currencyExtraInfoS record;
            std::memset(&record, 0xAA, sizeof record);
            if (WebServiceQuennic::ReadCurrencyInfoElement(walletType, element, &record)
                == replyjson::ElementE::taken)
                Check(walletType, record);
        }
    }
    return 0;
}
