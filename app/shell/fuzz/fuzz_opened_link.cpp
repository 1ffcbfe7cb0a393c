// A link handed in, whatever its bytes: from the desktop's command line, or
// from a second start over the instance's socket, whose reader hands on the
// bytes it read (at most 4096 and one) as they came. The link reader ends,
// refuses a link longer than 4096 bytes or with a byte outside 0x09..0x7F
// (as handed in, or once percent-decoded), and what it takes holds no such
// character, is never longer than the link and no longer starts with the
// link's own "tessaro://".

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
    if (text.has_value() && !plain)
        __builtin_trap();
    if (!text)
        return 0;
    for (const QChar c : *text) {
        if (c.unicode() < 0x09 || c.unicode() > 0x7F)
            __builtin_trap();
    }
    if (text->size() > link.size() || (link.startsWith("tessaro://") && text->size() > link.size() - 10))
        __builtin_trap();
    return 0;
}
