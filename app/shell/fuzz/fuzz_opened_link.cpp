// A link handed in, whatever its bytes: from the desktop's command line, or
// from a second start over the instance's socket, whose reader hands on the
// bytes it read (at most 4096 and one) as they came. The link reader ends,
// refuses a link longer than 4096 bytes or with a byte outside 0x09..0x7F,
// and what it takes is never longer than the link and no longer starts with
// the link's own "tessaro://".

#include <cstddef>
#include <cstdint>

#include "app/shell/TSApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray link(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QString> text = TSApplication::linkText(link);
    bool plain = link.size() <= 4096;
    for (const char c : link)
        plain = plain && static_cast<uchar>(c) >= 0x09 && static_cast<uchar>(c) <= 0x7F;
    if (text.has_value() != plain)
        __builtin_trap();
    if (!text)
        return 0;
    if (text->size() > link.size() || (link.startsWith("tessaro://") && text->size() > link.size() - 10))
        __builtin_trap();
    return 0;
}
