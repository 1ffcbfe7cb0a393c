// Device data from another device, whatever its bytes: a file the user
// picks or the text of a scanned settings code. The reader ends, and what
// it takes is a JSON object: the bytes themselves when they are one, else
// the settings code's one part joined.

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

#include "app/shell/TSApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QJsonObject root = TSApplication::deviceDataFromBytes(bytes);
    const QJsonDocument plain = QJsonDocument::fromJson(bytes);
    if (plain.isObject() && root != plain.object())
        __builtin_trap();
    return 0;
}
