// The fake's exchange exports: each answers its scripted status (0x6700 with
// the scripted size) and writes back nothing else, except that a successful
// creation numbers its exchange after the creation calls so far (1, 2, ...).

#include "app/testing/fakelib/FakeCore.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "devicelib/api/tarvolib.h"

namespace {

// Answers the exchange calls from the scripts behind Enter and NeededSize; this file holds no
// state and does not note the arguments. Exports that report a length share Sized: 0x6700 stores
// the scripted size, 0x9000 stores 0 because no data is written, and another status leaves the
// length alone. A null length skips the write and still answers the status.
template <class Size>
uint16_t Sized(const char* name, Size* length)
{
    // The capacity is read before the length is overwritten below, and a 64-bit length is narrowed
    // to 32 bits for the log.
    const uint16_t status = fakelib::Enter(name, 0, length != nullptr ? uint32_t(*length) : 0);
    if (length == nullptr)
        return status;
    if (status == EC_WRONG_LENGTH)
        *length = Size(fakelib::NeededSize(name));
    else if (status == EC_NO_ERROR)
        *length = 0;
    return status;
}

}  // namespace

TL_EXPORT uint16_t tl_ExchangeSupportedCurrencies(uint8_t, char*, uint32_t* length)
{
    return Sized("tl_ExchangeSupportedCurrencies", length);
}

TL_EXPORT uint16_t tl_ExchangeFiatValue(const char*, const std::vector<fiatTypeE>*, std::vector<cryptoFiatDetailS>*)
{
    // The list of values stays untouched, even on 0x9000.
    return fakelib::Enter("tl_ExchangeFiatValue", 0);
}

TL_EXPORT uint16_t tl_ExchangeDetails(const char*, const char*, const uint256_t*, uint32_t, uint64_t, bool,
                                      exchangeOfferS*, uint32_t* count)
{
    return Sized("tl_ExchangeDetails", count);
}

TL_EXPORT uint16_t tl_CreateExchangeTransactionID(uint8_t device, uint64_t, const char*, const char*,
                                                  const uint64_t*, const char*, const char*, const char*, char*,
                                                  uint32_t* length)
{
    // Repeats the steps of Sized because that one enters with device 0, while this call has a real
    // device to log.
    const uint16_t status = fakelib::Enter("tl_CreateExchangeTransactionID", device, length != nullptr ? *length : 0);
    if (length != nullptr && status == EC_WRONG_LENGTH)
        *length = fakelib::NeededSize("tl_CreateExchangeTransactionID");
    else if (length != nullptr && status == EC_NO_ERROR)
        *length = 0;
    return status;
}

TL_EXPORT uint16_t tl_CreateExchangeTransaction(uint64_t, const char*, const char*, const uint64_t*, const char*,
                                                const char*, const char*, const char*, const char*, const char*,
                                                const uint64_t*, exchangeTransactionReplyS* reply)
{
    const uint16_t status = fakelib::Enter("tl_CreateExchangeTransaction", 0);
    if (status == EC_NO_ERROR && reply != nullptr)
        reply->id = fakelib::callCount("tl_CreateExchangeTransaction");
    return status;
}

TL_EXPORT uint16_t tl_DecodeExchangeInfo(const exchangeSigInfoS*, const uint64_t*, char*, uint64_t* length)
{
    return Sized("tl_DecodeExchangeInfo", length);
}
