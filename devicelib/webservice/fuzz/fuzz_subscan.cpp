// Subscan replies as outside input: the envelope, one history page, one
// extrinsic's transfer and status, and an account search. The first byte
// picks the wallet type (Polkadot's ten or Kusama's twelve places) and the
// reader; the rest is the body.

#include "devicelib/webservice/WebServiceSubScan.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static WebServiceSubScan client(
        nullptr,
        {{WT_polkadot, endpointSettingS{"https://127.0.0.1:1", "Subscan", "", ""}},
         {WT_kusama, endpointSettingS{"https://127.0.0.1:1", "Subscan", "", ""}}},
        {});
    const walletTypeE walletType = (data[0] & 1) ? WT_kusama : WT_polkadot;
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = 200;

    switch ((data[0] >> 1) % 4) {
    case 0: {
        // The same page twice: the second adds nothing, so paging would end.
        std::set<std::string> seen;
        std::vector<transactionDataS> records;
        WebServiceSubScan::PageResult page;
        const uint16_t status = client.ReadHistoryPage(walletType, reply, seen, &records, &page);
        if (status != EC_NO_ERROR) {
            if (!records.empty())
                __builtin_trap();
            break;
        }
        if (page.elements > WebServiceSubScan::kPageRows || records.size() > page.elements)
            __builtin_trap();
        for (const transactionDataS& record : records) {
            if (record.inputs.size() != 1 || record.outputs.size() != 1 || (record.status != 1 && record.status != 3)
                || record.inputs[0].amount != record.outputs[0].amount || record.time < 0 || record.nonce < 0)
                __builtin_trap();
        }
        const size_t before = records.size();
        if (client.ReadHistoryPage(walletType, reply, seen, &records, &page) != EC_NO_ERROR || page.addedNew
            || records.size() != before)
            __builtin_trap();
        break;
    }
    case 1: {
        transactionDataS record;
        record.txId = "untouched";
        bool apiError = false;
        const uint16_t status = client.ReadDetails(walletType, reply, &record, &apiError);
        if (status != EC_NO_ERROR && record.txId != "untouched")
            __builtin_trap();
        break;
    }
    case 2: {
        uint8_t state = 9;
        bool apiError = false;
        const uint16_t status = WebServiceSubScan::ReadStatus(reply, &state, &apiError);
        if (state > 3 || (status != EC_NO_ERROR && state != 0))
            __builtin_trap();
        break;
    }
    default: {
        uint64_t nonce = 0;
        bool apiError = false;
        WebServiceSubScan::ReadNonce(reply, &nonce, &apiError);
        // The amount reader on the body as text, with the type's places.
        uint256_t amount;
        WebServiceSubScan::AmountFromText(std::string(data + 1, data + size), client.DecimalPlaces(walletType),
                                          &amount);
        break;
    }
    }
    return 0;
}
