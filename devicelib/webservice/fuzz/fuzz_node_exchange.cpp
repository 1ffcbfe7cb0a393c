// Reply bodies of the node service's exchange calls, as outside input: the
// offer list and single offer, the creation of an exchange (signed deposit
// instructions included) and the report. The first byte picks the partner
// and the request's flags; the rest is the body, which also stands in for
// the caller's sigData text.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "shared/tools/TSTools.h"

namespace {

uint64_t IdOf(const char* text)
{
    uint64_t id = 0;
    for (size_t i = 0; i < 8 && text[i]; ++i)
        id |= static_cast<uint64_t>(static_cast<uint8_t>(text[i])) << (8 * i);
    return id;
}

constexpr const char* kPartners[] = {"CHANGE01", "CHGNOW01", "CHGHER01", "URL_REF1", "SWAPZONE", ""};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint64_t partner = IdOf(kPartners[data[0] % std::size(kPartners)]);
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = 200;

    WebServiceQuennic::ExchangeOffers offers;
    WebServiceQuennic::ReadExchangeDetailsReply(&reply, {"btc", "ETH"}, {"ltc"}, uint256_t(7u), partner,
                                                1700000000, &offers);

    exchangeTransactionReplyS record;
    std::memset(record.sigInfo.sigData, 0x5A, sizeof record.sigInfo.sigData);
    const size_t text = std::min(size - 1, sizeof record.sigInfo.sigData);
    if (text)
        std::memcpy(record.sigInfo.sigData, data + 1, text);
    // The caller's text need not end inside the field.
    WebServiceQuennic::DeviceTransactionId(partner, record.sigInfo);

    const exchangeTransactionReplyS before = record;
    std::string bundle;
    bool hasBundle = false;
    const char* toCurrency = (data[0] & 0x80) ? "NOTACOIN" : "ETH";
    const uint16_t status = WebServiceQuennic::ReadExchangeCreationReply(&reply, partner, toCurrency, uint256_t(1u),
                                                                         &record, &bundle, &hasBundle);
    if (status != 0x9000) {
        // A refused reply leaves the caller's record alone.
        if (hasBundle || std::memcmp(record.sigInfo.sigData, before.sigInfo.sigData, sizeof record.sigInfo.sigData)
            || record.sigInfo.sigType != before.sigInfo.sigType || record.id != before.id)
            __builtin_trap();
    } else if (record.sigInfo.sigType <= 2) {
        // A partner's signature reaches the device whole.
        const std::vector<uint8_t> signedInfo(std::begin(record.sigInfo.sigData), std::end(record.sigInfo.sigData));
        if (TSTools::RLPDecode(signedInfo).size() != 2)
            __builtin_trap();
    } else if (record.sigInfo.sigType != 3 && record.sigInfo.sigType != 4) {
        __builtin_trap();
    }

    WebServiceQuennic::ReadExchangeSentReply(&reply);
    return 0;
}
