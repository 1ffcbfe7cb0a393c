// Reply bodies of the name and address resolution, events and banners calls,
// as outside input: the four readers over the same bytes. Signatures in the
// input will rarely verify; the point is that no shape of reply reads past
// a buffer, throws, or leaves a result that breaks its own promises.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AsioReplyS reply;
    reply.data.assign(data, data + size);
    reply.statusCode = 200;

    WebServiceQuennic::ResolvedNames names;
    if (WebServiceQuennic::ReadResolveNameReply(&reply, &names) != EC_NO_ERROR && !names.empty())
        __builtin_trap();

    std::vector<resolveAddressS> addresses;
    if (WebServiceQuennic::ReadResolveAddressReply(&reply, &addresses) != EC_NO_ERROR && !addresses.empty())
        __builtin_trap();
    for (const resolveAddressS& a : addresses)
        if (a.provider < -1 || a.provider > 1)
            __builtin_trap();

    eventsInfoS events;
    if (WebServiceQuennic::ReadEventsReply(&reply, &events) != EC_NO_ERROR && !events.empty())
        __builtin_trap();
    for (const eventInfoS& event : events) {
        if (event.first.size() != 2)
            __builtin_trap();
        for (const auto& element : event.second)
            if (element.size() != 8)
                __builtin_trap();
    }

    bannersInfoS banners;
    const uint16_t status = WebServiceQuennic::ReadBannersReply(&reply, &banners);
    // An id only with a verified bundle: 64 digits, else none.
    if (!banners.id.empty() && (status != EC_NO_ERROR || banners.id.size() != 64))
        __builtin_trap();
    if (status != EC_NO_ERROR && status != EC_INTEGRITY_ERROR && !banners.banners.empty())
        __builtin_trap();
    return 0;
}
