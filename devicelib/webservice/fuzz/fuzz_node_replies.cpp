// Reply bodies of the node service, as outside input: the envelope, the
// balance reader for every chain family, the unspent-output reader and the
// three rate readers (bare replies without the envelope). The first byte
// picks the wallet type; the rest is the body.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr uint32_t kTypes[] = {
    WT_bitCoin, WT_ripple, WT_stellar, WT_groestlCoin, WT_eos, WT_cardano, WT_polkadot,
    WT_solana,  WT_cryptoOrg, WT_ethereum, WT_velas, WT_ton, WT_ethErc20Custom, 0x40000000,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static WebServiceQuennic node(nullptr, {}, "");
    const auto walletType = static_cast<walletTypeE>(kTypes[data[0] % std::size(kTypes)]);
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = 200;

    for (const auto kind : {WebServiceQuennic::BodyKind::Any, WebServiceQuennic::BodyKind::Array,
                            WebServiceQuennic::BodyKind::Object, WebServiceQuennic::BodyKind::String}) {
        rapidjson::Document d;
        WebServiceQuennic::ReadEnvelope(&reply, kind, d, (data[0] & 0x80) != 0);
    }

    std::unordered_map<std::string, balanceReply> balances;
    WebServiceQuennic::ReadBalanceReply(walletType, &reply, balances);

    std::vector<unspentOutputS> outputs;
    char source[WebServiceQuennic::kSourceTextMax + 1];
    std::memset(source, 0, sizeof source);
    node.ReadUnspentReply(walletType, &reply, &outputs, source);
    // The source text always ends within its buffer.
    if (std::memchr(source, 0, sizeof source) == nullptr)
        __builtin_trap();

    std::vector<std::string> currencies;
    WebServiceQuennic::ReadSupportedCurrencies(&reply, &currencies);
    // Requested tickers that differ only in case, as callers may send them.
    static const std::vector<std::string> tickers = {"BTC", "eth", "Eth", ""};
    std::vector<cryptoFiatDetailS> values((data[0] & 0x40) != 0 ? 6 : 1);
    WebServiceQuennic::ReadFiatValues(&reply, tickers, &values);
    // Once a reply passes the shared check there is one record per
    // requested ticker, whatever the reply goes on to say.
    rapidjson::Document checked;
    if (WebServiceQuennic::ReadRatesDocument(&reply, checked) == EC_NO_ERROR && values.size() != tickers.size())
        __builtin_trap();
    std::unordered_map<std::string, uint64_t> caps;
    WebServiceQuennic::ReadMarketCap(&reply, &caps);
    return 0;
}
