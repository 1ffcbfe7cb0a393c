// A theme file's bytes, whatever a user drops into the Themes folder: the
// reader must stay within its size and nesting limits, and where it reports
// a syntax error, report the one rapidjson's default parser reports for the
// same bytes (the message theme authors look up), at the same offset.

#include <cstddef>
#include <cstdint>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>

#include "app/shell/TSThemes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TSInfo::ThemeErrorE error = TSInfo::THE_NoError;
    QString info;
    const QVariantMap content = TSThemes::readThemeContent(bytes, &error, &info);
    if (error != TSInfo::THE_NoError && !content.isEmpty())
        __builtin_trap();
    if (error != TSInfo::THE_ParseError || info.startsWith(QLatin1String("Objects and arrays nested"))
        || info.startsWith(QLatin1String("The theme file is larger")))
        return 0;

    // Below the limits the reference parser recurses no deeper than the
    // reader's own limit before it stops.
    qsizetype skipped = 0;
    for (const char mark : {'\xEF', '\xBB', '\xBF'})
        if (skipped < bytes.size() && bytes.at(skipped) == mark)
            ++skipped;
    // rapidjson reading the bytes after the mark as they are, with its
    // default flags and no byte-order-mark handling of its own.
    rapidjson::Document reference;
    rapidjson::MemoryStream stream(bytes.constData() + skipped, size_t(bytes.size() - skipped));
    reference.ParseStream(stream);
    QString expected = QStringLiteral("The document root must be an object., offset %1").arg(skipped);
    if (reference.HasParseError())
        expected = QStringLiteral("%1, offset %2")
                       .arg(QString::fromLatin1(rapidjson::GetParseError_En(reference.GetParseError())))
                       .arg(reference.GetErrorOffset() + size_t(skipped));
    if (info != expected)
        __builtin_trap();
    return 0;
}
